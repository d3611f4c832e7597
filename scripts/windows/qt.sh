#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds Qt for 64-bit Windows once, base and SVG, into a cache outside the repository
# that later runs reuse (about 70 CPU-minutes):
#   qt.sh [QTSVG_ARCHIVE]
# Qt's base comes from Debian's source package of the Qt this machine builds with, so the
# Linux host tools (moc, rcc) match it; Qt SVG of the same release from the archive
# given as argument or in ZIELFELD_QTSVG_ARCHIVE.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/paths.sh

qtsvg_name="qtsvg-everywhere-src-$qt_version.tar.xz"
qtsvg_sha256=b7f5c33044bc14926e9d7f3de46591e84ea943bb937592a5258fdfbd7f392cc6
qtsvg_archive="${1:-${ZIELFELD_QTSVG_ARCHIVE:-}}"

if [ -e "$qt_ready" ]; then
    echo "Qt $qt_version for Windows is built: $qt_prefix"
    exit 0
fi
if [ -z "$qtsvg_archive" ] || [ ! -f "$qtsvg_archive" ]; then
    echo "Building Qt for Windows needs Qt SVG's source, $qtsvg_name (sha256 $qtsvg_sha256)," >&2
    echo "which the Qt project publishes at https://download.qt.io/archive/qt/6.4/$qt_version/submodules/." >&2
    echo "Give its path as the argument or in ZIELFELD_QTSVG_ARCHIVE." >&2
    exit 2
fi
echo "$qtsvg_sha256  $qtsvg_archive" | sha256sum --quiet --check - \
    || { echo "$qtsvg_archive is not $qtsvg_name: its sha256 differs." >&2; exit 2; }

bash scripts/setup.sh windows-build
# The Qt whose host tools (moc, rcc) this machine has, so that they fit.
qtbase_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
work="$qt_cache/work"
rm -rf "$work" "$qt_prefix"
mkdir -p "$work"
# Qt's configure records the toolchain file's path for whoever builds against this Qt:
# a copy inside the cache outlives the repository it came from.
cp cmake/mingw-w64-x86_64.cmake "$qt_cache/"
toolchain="$qt_cache/mingw-w64-x86_64.cmake"

fetch_qtbase() {
    # The source entries that match the machine's own package entries, in a list of
    # apt's own here, so the machine's configuration stays as it is.
    local apt="$work/apt"
    mkdir -p "$apt/lists/partial" "$apt/sources.list.d"
    : >"$apt/sources.list"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        case "$file" in
            *.sources) sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources.list.d/${file##*/}" ;;
            *) sed -n 's/^deb /deb-src /p' "$file" >>"$apt/sources.list" ;;
        esac
    done
    local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                   -o "Dir::State::Lists=$apt/lists")
    apt-get "${options[@]}" update >"$work/apt-update.log" 2>&1 || true
    (cd "$work" && apt-get "${options[@]}" source --only-source "qt6-base=$qtbase_version" >"$work/apt-source.log" 2>&1) \
        || { echo "Could not fetch Debian's qt6-base $qtbase_version source:" >&2; tail -5 "$work/apt-source.log" >&2; exit 1; }
    qtbase_src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
}

build_qtbase() {
    mkdir -p "$work/qtbase-build"
    (cd "$work/qtbase-build" && "$qtbase_src/configure" -prefix "$qt_prefix" \
        -xplatform win32-g++ -device-option CROSS_COMPILE=$qt_target- -qt-host-path /usr \
        -release -shared -opengl no -no-dbus -no-icu -no-fontconfig \
        -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz \
        -nomake tests -nomake examples \
        -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent \
        -no-feature-printsupport -no-feature-vulkan \
        -no-feature-tabletevent -no-feature-androiddeployqt \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/qtbase-configure.log" 2>&1 \
        || { echo "Configuring Qt's base failed: $work/qtbase-configure.log" >&2; exit 1; }
    cmake --build "$work/qtbase-build" --parallel "$(nproc)" >"$work/qtbase-build.log" 2>&1 \
        || { echo "Building Qt's base failed: $work/qtbase-build.log" >&2; exit 1; }
    cmake --install "$work/qtbase-build" >"$work/qtbase-install.log" 2>&1
}

build_qtsvg() {
    tar -xf "$qtsvg_archive" -C "$work"
    cmake -S "$work/qtsvg-everywhere-src-$qt_version" -B "$work/qtsvg-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
        >"$work/qtsvg-configure.log" 2>&1 \
        || { echo "Configuring Qt SVG failed: $work/qtsvg-configure.log" >&2; exit 1; }
    cmake --build "$work/qtsvg-build" --parallel "$(nproc)" >"$work/qtsvg-build.log" 2>&1 \
        || { echo "Building Qt SVG failed: $work/qtsvg-build.log" >&2; exit 1; }
    cmake --install "$work/qtsvg-build" >"$work/qtsvg-install.log" 2>&1
}

# Qt is under the LGPL, version 3, which builds on the GPL, version 3: both texts go with
# every copy of its libraries, and so does where their source is, and the notices of the
# libraries its base bundles and builds into its own.
keep_licences() {
    local licences="$qt_prefix/licenses" library file
    mkdir -p "$licences"
    cp "$qtbase_src/LICENSES/LGPL-3.0-only.txt" "$qtbase_src/LICENSES/GPL-3.0-only.txt" "$licences/"
    printf '%s\n' "$qtbase_version" "$(basename "$qtsvg_archive" .tar.xz)" >"$licences/sources"
    for library in zlib pcre2 libpng libjpeg freetype harfbuzz-ng md4c double-conversion tinycbor easing \
                   sha3 rfc6234 blake2 icc; do
        for file in $(ls "$qtbase_src/src/3rdparty/$library" | grep -iE 'licen[cs]e|copying|copyright'); do
            printf '\n==== %s: %s ====\n\n' "$library" "$file"
            cat "$qtbase_src/src/3rdparty/$library/$file"
        done
    done >"$licences/Qt-third-party.txt"
}

# Qt's German texts, which Qt's own build leaves to a module of their own: Debian's, of
# the same release.
keep_translations() {
    mkdir -p "$qt_prefix/translations"
    cp /usr/share/qt6/translations/qtbase_de.qm "$qt_prefix/translations/"
}

echo "Building Qt $qt_version for Windows into $qt_cache (logs in $work)"
started=$(date +%s)
fetch_qtbase
build_qtbase
build_qtsvg
keep_licences
keep_translations
rm -rf "$work"
echo "$(( $(date +%s) - started )) s" >"$qt_ready"
echo "Qt $qt_version for Windows built in $(( $(date +%s) - started )) s: $qt_prefix"
