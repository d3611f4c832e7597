#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds Qt for 64-bit Windows once, base and SVG, into a cache outside the repository
# that later runs reuse (the time it takes is in docs/packaging.md):
#   qt.sh [QTSVG_ARCHIVE]
# From the same sources as Qt for the web browser (scripts/qt/crossbuild.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/paths.sh
source scripts/qt/crossbuild.sh

qtsvg_archive="${1:-${ZIELFELD_QTSVG_ARCHIVE:-}}"
begin_qt_build Windows windows-build "$qtsvg_archive"
# Qt's configure records the toolchain file's path for whoever builds against this Qt:
# a copy inside the cache outlives the repository it came from.
cp cmake/mingw-w64-x86_64.cmake "$qt_cache/"
toolchain="$qt_cache/mingw-w64-x86_64.cmake"

build_qtbase() {
    mkdir -p "$work/qtbase-build"
    (cd "$work/qtbase-build" && logged_step "$work/qtbase-configure.log" "Configuring Qt's base" \
        "$qtbase_src/configure" -prefix "$qt_prefix" \
        -xplatform win32-g++ -device-option CROSS_COMPILE=$qt_target- -qt-host-path /usr \
        -release -shared -opengl no -no-dbus -no-icu -no-fontconfig \
        -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz \
        -nomake tests -nomake examples \
        -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent \
        -no-feature-printsupport -no-feature-vulkan \
        -no-feature-tabletevent -no-feature-androiddeployqt \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR="$qt_host_cmake_dir")
    logged_step "$work/qtbase-build.log" "Building Qt's base" cmake --build "$work/qtbase-build" --parallel "$(nproc)"
    logged_step "$work/qtbase-install.log" "Installing Qt's base" cmake --install "$work/qtbase-build" --strip
}

fetch_qtbase
build_qtbase
# Stripped once here, so that neither the zip nor the installer carries the debugging
# information, and no install of the game strips anything.
build_qtsvg "$qtsvg_archive" --strip
keep_licences "$qtsvg_archive" "${not_built[@]}" src/3rdparty/wasm src/gui/opengl
keep_markings base:src/corelib base:src/gui base:src/widgets base:src/plugins/platforms/windows \
    base:src/plugins/styles/windowsvista svg:src/svg svg:src/plugins/imageformats/svg svg:src/plugins/iconengines/svgiconengine
keep_translations
end_qt_build Windows
