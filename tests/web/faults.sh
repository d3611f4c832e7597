#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the program of the tests' own that stands in for the game in its page
# (fixtures/faultpage.cpp) in the build that web_build made and configured for it,
# linking the game's libraries as they are there, puts it into a copy of that build's
# page, and plays the faults it has in headless Chromium (faults.py).
#   faults.sh SOURCES WEB
set -u
sources=$1 web=$2
source "$(dirname "$0")/common.sh"
require_page
build="$web/build"
cmake --build "$build" --parallel "$(nproc)" --target faultpage >"$web/faults.log" 2>&1 \
    || { echo "FAIL: the program with faults did not build:"; tail -n 30 "$web/faults.log"; exit 1; }
page="$web/faults"
rm -rf "$page"
cp -r "$build/zielfeld-web" "$page"
cp "$build"/tests/web/fixtures/zielfeld.js "$build"/tests/web/fixtures/zielfeld.wasm "$page/"
# The page is bound to the code it loads when installed; this one to the stand-in's, as
# the install binds the game's page to the game.
cp "$web/build/packaging/web/index.html" "$page/index.html"
cmake -DFOLDER="$page" -P "$sources/packaging/web/pagecode.cmake" \
    || { echo "FAIL: the page could not be bound to the program with faults"; exit 1; }
# The game's compressed copies would be served in their place.
rm -f "$page"/{index.html,zielfeld.js,zielfeld.wasm}.{br,gz}
exec /usr/bin/python3 "$(dirname "$0")/faults.py" "$page" "$sources/src/eventhandler.xml" "$web/screenshots"
