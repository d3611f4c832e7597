# shellcheck shell=bash disable=SC2034
# (the variables are for the scripts that source this one)
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Where the web build keeps Qt for WebAssembly, and the environment Debian's Emscripten
# runs in, for the scripts that build it and the tests that use it. Sourced, not run.
qt_version=6.4.2
qt_target=wasm32-emscripten
# Named after how it is built too (the script that builds it and the patches it applies),
# so that a changed recipe builds Qt anew instead of using a cache built otherwise.
qt_recipe=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." \
    && sed -n 's|^ *apply_patch \([a-z0-9-]*\) .*|qt/patches/\1.patch|p' web/qt.sh | xargs cat web/qt.sh | sha256sum | cut -c1-8)
qt_cache="${ZIELFELD_WEB_QT:-${XDG_CACHE_HOME:-$HOME/.cache}/zielfeld/qt-$qt_version-$qt_target-$qt_recipe}"
qt_prefix="$qt_cache/prefix"
# Written last, so that an interrupted build is never taken for a finished one.
qt_ready="$qt_cache/ready"

# Qt's toolchain looks for Emscripten inside an emsdk, which Debian does not have: a
# folder of the same shape in the cache, linked to Debian's Emscripten, stands in.
export EMSDK="$qt_cache/emsdk"
export EMSCRIPTEN=/usr/share/emscripten
# Debian's Emscripten uses its own prebuilt, read-only library cache: a cache of one's
# own would be built anew, from sources Debian does not ship.
unset EM_CACHE
# Emscripten's optimiser loads Debian's JavaScript modules, where a node that is not
# Debian's own does not look.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Makes the emsdk stand-in, if it is not there.
make_emsdk() {
    local emscripten="$EMSDK/upstream/emscripten"
    mkdir -p "$emscripten/cmake/Modules/Platform"
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$EMSDK/.emscripten"
    ln -sfn /usr/share/emscripten/wrapper "$emscripten/emcc"
    ln -sfn /usr/share/emscripten/wrapper "$emscripten/em++"
    ln -sfn "$EMSCRIPTEN/cmake/Modules/Platform/Emscripten.cmake" "$emscripten/cmake/Modules/Platform/Emscripten.cmake"
}

# Configures the build in FOLDER of the sources in SOURCES for the web, with Qt's toolchain
# file for this Qt (which goes on to Emscripten's) and the CMake options given. A build
# made with another Qt for WebAssembly (one built otherwise) starts anew, as CMake keeps
# using the Qt it found first: configure_web SOURCES FOLDER [OPTION...].
configure_web() {
    local sources=$1 folder=$2
    shift 2
    if [ -f "$folder/CMakeCache.txt" ] && ! grep -qxF "Qt6_DIR:PATH=$qt_prefix/lib/cmake/Qt6" "$folder/CMakeCache.txt"; then
        rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
    fi
    cmake -S "$sources" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" "$@"
}
