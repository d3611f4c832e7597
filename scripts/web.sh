#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the game for the web browser and makes its page:
#   web.sh [--build DIR] [--serve [--network]] [QT_ARCHIVE...]
# into DIR (build-web/ by default): the folder zielfeld-web/, which any static web server
# serves as it is, and the same folder as zielfeld-<version>-web.zip. The first run
# builds Qt for WebAssembly into a cache outside the repository (scripts/web/qt.sh)
# from the archives of Qt SVG's source and of Qt's translations, given here or in
# ZIELFELD_QTSVG_ARCHIVE and ZIELFELD_QTTRANSLATIONS_ARCHIVE; later runs reuse it
# (a Qt built before its German texts were made from their source takes the
# translations' archive once more). --serve then serves the page with nginx (scripts/web/serve.sh) on this
# machine, or with --network on the school's network too, and prints its addresses.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/qt/archives.sh
usage() { echo "usage: web.sh [--build DIR] [--serve [--network]] [QT_ARCHIVE...]" >&2; exit 2; }
build='build-web'
serve=false
network=()
while [ $# -gt 0 ]; do
    case "$1" in
        --build) [ $# -ge 2 ] || usage; build=$2; shift 2 ;;
        --serve) serve=true; shift ;;
        --network) network=(--network); shift ;;
        -*) usage ;;
        *) take_qt_archive "$1" || usage; shift ;;
    esac
done

bash scripts/setup.sh web-build
bash scripts/web/qt.sh
source scripts/web/paths.sh
page="$build/zielfeld-web"
# A build that fails leaves no page behind that could pass for its own.
rm -rf "$page" "$build"/zielfeld-*-web.zip "$build/zielfeld-web-source"
configure_web . "$build" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

cmake --install "$build" --prefix "$page" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip="zielfeld-$version-web.zip"
# The same bytes from the same sources, packed with the time the packages record
# (packaging/sourcedate.cmake).
time=$(cmake -DZIELFELD_SOURCE_DIR="$PWD" -P packaging/sourcedate.cmake 2>&1)
python3 scripts/web/pack.py "$page" "$build/$zip" "$time"
# What the page's licence asks to be served beside it.
bash scripts/qt/corresponding.sh "$qt_cache" "$build/zielfeld-web-source" \
    emscripten cmake qt6-base-dev-tools qt6-l10n-tools fonts-liberation2 gzip brotli
echo "The page: $page, and as an archive: $build/$zip; its source, to serve beside it: $build/zielfeld-web-source"

if $serve; then
    exec bash scripts/web/serve.sh "$page" "${network[@]}"
fi
