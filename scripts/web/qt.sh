#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds Qt for WebAssembly once, base and SVG, static and without threads, into a cache
# outside the repository that later runs reuse (the time it takes is in docs/packaging.md):
#   qt.sh [QTSVG_ARCHIVE]
# With Debian's Emscripten, from the same sources as Qt for Windows (scripts/qt/crossbuild.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web/paths.sh
source scripts/qt/crossbuild.sh

qtsvg_archive="${1:-${ZIELFELD_QTSVG_ARCHIVE:-}}"
begin_qt_build WebAssembly web-build "$qtsvg_archive"
make_emsdk

# Only what the game uses, without the faces Qt would embed for programs that bring none;
# smaller code rather than faster (-optimize-size), as every byte travels to each
# player. Threads would need pages served with cross-origin isolation, which no plain
# static web server gives. Left out besides, as the program would carry them for nothing:
# the MIME types' database (330 kB, compressed already), the styles but the page's own
# (Fusion), the widgets that only Qt's accessibility and style code name (item views,
# dialogs, ...), the calendars but the Gregorian one, time zones, and SHA-3 unrolled for
# speed. (Qt 6.4.2 does not build without its graphics view, the main window its tool
# bar needs, or the XPM images its drag and drop needs: some files take them for granted;
# without the item views and the file system model it builds with a patch.)
build_qtbase() {
    apply_patch qtbase-wasm-without-faces "$qtbase_src"
    apply_patch qtbase-wasm-decorations-only-with-frame "$qtbase_src"
    apply_patch qtbase-wasm-antialias-on-request "$qtbase_src"
    apply_patch qtbase-without-item-views "$qtbase_src"
    local unused=(mimetype-database sha3-fast hijricalendar jalalicalendar timezone
        movie imageformat_ppm imageformat_xbm ico picture standarditemmodel filesystemmodel
        undocommand undostack undogroup systemtrayicon
        style-windows style-stylesheet graphicseffect itemviews filedialog fontdialog colordialog
        inputdialog errormessage progressdialog wizard calendarwidget datetimeedit mdiarea dockwidget
        toolbox tabwidget tabbar fontcombobox combobox keysequenceedit lcdnumber dial splashscreen
        commandlinkbutton textbrowser syntaxhighlighter undoview splitter)
    mkdir -p "$work/qtbase-build"
    (cd "$work/qtbase-build" && logged_step "$work/qtbase-configure.log" "Configuring Qt's base" \
        "$qtbase_src/configure" -prefix "$qt_prefix" \
        -xplatform wasm-emscripten -qt-host-path /usr -release -static -optimize-size \
        -no-feature-thread -nomake tests -nomake examples -no-dbus -no-icu \
        -qt-zlib -qt-pcre -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz \
        -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent \
        -no-feature-printsupport -no-feature-vulkan -no-feature-pdf -no-feature-textodfwriter \
        -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-gif \
        -no-feature-sessionmanager "${unused[@]/#/-no-feature-}" \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$EMSCRIPTEN/cmake/Modules/Platform/Emscripten.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR="$qt_host_cmake_dir")
    logged_step "$work/qtbase-build.log" "Building Qt's base" cmake --build "$work/qtbase-build" --parallel "$(nproc)"
    logged_step "$work/qtbase-install.log" "Installing Qt's base" cmake --install "$work/qtbase-build"
}

fetch_qtbase
build_qtbase
build_qtsvg "$qtsvg_archive"
keep_licences "$qtsvg_archive" "${not_built[@]}" src/3rdparty/libjpeg src/3rdparty/md4c src/3rdparty/wasm
keep_markings base:src/corelib base:src/gui base:src/widgets base:src/plugins/platforms/wasm \
    svg:src/svg svg:src/plugins/imageformats/svg svg:src/plugins/iconengines/svgiconengine
keep_translations
end_qt_build WebAssembly
