#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The page's folder and its zip are the same, byte for byte, when the source the page
# ships is built for the web browser again elsewhere and later: its zielfeld-src.tar.gz
# unpacked in another folder where no repository is, its files newly dated, built with
# the README's command, another umask, time zone and locale, under a clock a year ahead
# where faketime is installed, must give the folder and the zip of WEB/build. The same
# unpacked source builds the game for Linux too, whose unit tests pass there.
#   reproducible.sh WEB
set -u
web=$1
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/../sourcecopy.sh"
require_page
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unpack_shipped "$web/build/zielfeld-web-source/zielfeld-src.tar.gz" "$work/elsewhere/zielfeld-$RANDOM" || exit 1
build_copy 077 "$work/second.log" bash scripts/web.sh --build "$work/second" || exit 1

failures=0
first=$web/build/zielfeld-web second=$work/second/zielfeld-web
if diff -r "$first" "$second" >/dev/null; then
    echo "ok the same folder twice, the second built from the shipped source: $(cd "$first" && find . -type f | wc -l) files"
    for file in zielfeld.wasm index.html; do
        echo "    $file: $(sha256sum <"$first/$file" | cut -c1-16) here, $(sha256sum <"$second/$file" | cut -c1-16) from the shipped source"
    done
else
    echo "FAIL: the two builds' folders differ:"; diff -rq "$first" "$second"
    failures=$((failures + 1))
fi
zip=$(ls "$web"/build/zielfeld-*-web.zip)
if cmp -s "$zip" "$work/second/$(basename "$zip")"; then
    echo "ok the same $(basename "$zip") twice$later: $(sha256sum "$zip" | cut -d' ' -f1)"
else
    echo "FAIL: the two builds' $(basename "$zip") differ:"; sha256sum "$zip" "$work/second/$(basename "$zip")"
    command -v diffoscope >/dev/null && diffoscope --text - "$zip" "$work/second/$(basename "$zip")" | head -n 80
    failures=$((failures + 1))
fi

# The game for Linux from the same unpacked source, as the README builds it.
native="$work/native"
if (cd "$copy" && cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release && cmake --build "$native" --parallel "$(nproc)" \
    && cd "$native" && QT_QPA_PLATFORM=offscreen ctest -L unit --output-on-failure) >"$work/native.log" 2>&1; then
    echo "ok the shipped source builds the game for Linux, and its unit tests pass: $(grep -o '[0-9]*% tests passed.*' "$work/native.log")"
else
    echo "FAIL: the shipped source does not build the game for Linux, or its unit tests fail:"; tail -n 30 "$work/native.log"
    failures=$((failures + 1))
fi
exit $failures
