#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The page's folder and its zip are the same, byte for byte, when the same sources are
# built for the web browser again elsewhere and later: a copy of the sources in another
# folder, its files newly dated, built with another umask, time zone and locale, under
# a clock a year ahead where faketime is installed, must give the folder and the zip of
# WEB/build.
#   reproducible.sh SOURCES WEB
set -u
sources=$1 web=$2
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/../sourcecopy.sh"
require_page
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy_sources "$sources" "$work/elsewhere/zielfeld-$RANDOM" || exit 1
build_copy 077 "$work/second.log" bash scripts/web.sh --build "$work/second" || exit 1

failures=0
first=$web/build/zielfeld-web second=$work/second/zielfeld-web
if diff -r "$first" "$second" >/dev/null; then
    echo "ok the same folder twice: $(cd "$first" && find . -type f | wc -l) files"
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
exit $failures
