#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the game for 64-bit Windows and makes its zip and its installer:
#   windows.sh [--build DIR] [--tests] [QT_ARCHIVE...]
# into DIR (build-windows/ by default): zielfeld-<version>-win64.zip and
# zielfeld-<version>-win64.exe. The first run builds Qt for Windows into a cache outside
# the repository (scripts/windows/qt.sh) from the archives of Qt SVG's source and of
# Qt's translations, given here or in ZIELFELD_QTSVG_ARCHIVE and
# ZIELFELD_QTTRANSLATIONS_ARCHIVE; later runs reuse it (a Qt built before its German
# texts were made from their source takes the translations' archive once more).
# --tests builds the unit tests as well, to be run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/qt/archives.sh
usage() { echo "usage: windows.sh [--build DIR] [--tests] [QT_ARCHIVE...]" >&2; exit 2; }
build='build-windows'
testing=OFF
while [ $# -gt 0 ]; do
    case "$1" in
        --build) [ $# -ge 2 ] || usage; build=$2; shift 2 ;;
        --tests) testing=ON; shift ;;
        -*) usage ;;
        *) take_qt_archive "$1" || usage; shift ;;
    esac
done

bash scripts/setup.sh windows-build
bash scripts/windows/qt.sh
source scripts/windows/paths.sh
# A build that fails leaves no packages behind that could pass for its own.
rm -rf "$build"/zielfeld-*-win64.zip "$build"/zielfeld-*-win64.exe "$build/zielfeld-win64-source"
# Qt's toolchain file for this Qt, which goes on to the MinGW one it was built with.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$testing \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
# CPack gives the zip's members the modes of the umask.
(cd "$build" && umask 022 && cpack -G "ZIP;NSIS")
# What the licence of Qt's libraries asks to be passed on with them.
bash scripts/qt/corresponding.sh "$qt_cache" "$build/zielfeld-win64-source" \
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64 \
    nsis cmake qt6-base-dev-tools qt6-l10n-tools fonts-liberation2
