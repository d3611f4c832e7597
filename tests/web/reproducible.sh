#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The page's folder and its zip are the same, byte for byte, when the source the page
# ships is built for the web browser again elsewhere and later: its zielfeld-src.tar.gz
# unpacked in another folder where no repository is, its files newly dated, built with
# the README's command, another umask, time zone and locale, under a clock a year ahead
# where faketime is installed, must give the folder and the zip of WEB/build. It holds
# every file of SOURCES, the tree the suite built the game for Linux from, as it is
# there, so it builds that game as well; the suite need not build it a second time.
#   reproducible.sh SOURCES WEB
set -u
sources=$1 web=$2
source "$(dirname "$0")/common.sh"
source sourcecopy.sh
require_page
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unpack_shipped "$web/build/zielfeld-web-source/zielfeld-src.tar.gz" "$work/elsewhere/zielfeld-$RANDOM" || exit 1

failures=0
# The tree as git lists it (deleted files not, new ones not ignored too), or as it lies
# where no repository is, without build folders, as the build ships it.
if git -C "$sources" rev-parse 2>/dev/null; then
    tree=$(cd "$sources" && git ls-files -co --exclude-standard | while read -r file; do [ -e "$file" ] && echo "$file"; done | LC_ALL=C sort -u)
else
    tree=$(cd "$sources" && find . \( -path './build*' -prune \) -o \( \( -type f -o -type l \) -not -path ./SOURCE_DATE -print \) \
        | sed 's|^\./||' | LC_ALL=C sort)
fi
shipped=$(cd "$copy" && find . \( -type f -o -type l \) -not -path ./SOURCE_DATE | sed 's|^\./||' | LC_ALL=C sort)
if [ "$tree" != "$shipped" ]; then
    echo "FAIL: the shipped source and the tree built differ in their files:"; diff <(echo "$tree") <(echo "$shipped") | head -n 20
    failures=$((failures + 1))
elif ! (cd "$sources" && while read -r file; do cmp -s "$file" "$copy/$file" || { echo "$file"; exit 1; }; done <<<"$tree"); then
    echo "FAIL: a file of the shipped source differs from the tree built: above"
    failures=$((failures + 1))
else
    echo "ok the shipped source holds the tree the game was built from, its $(wc -l <<<"$tree") files as they are there"
fi

build_copy 077 "$work/second.log" bash scripts/web.sh --build "$work/second" || exit 1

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

exit $failures
