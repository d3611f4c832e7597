#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The zip and the installer are the same, byte for byte, when the same sources are built
# for Windows again elsewhere and later: a copy of the sources in another folder, its
# files newly dated, built with another umask, time zone and locale, under a clock a
# year ahead where faketime is installed, must give the packages of WINDOWS/build.
#   reproducible.sh SOURCES WINDOWS
set -u
sources=$1 windows=$2
source "$(dirname "$0")/wine.sh"
source sourcecopy.sh
require_windows_qt
require_tools windows-build
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy_sources "$sources" "$work/elsewhere/zielfeld-$RANDOM" || exit 1
build_copy 002 "$work/second.log" bash scripts/windows.sh --build "$work/second" || exit 1

failures=0
for package in zip exe; do
    first=$(ls "$windows"/build/zielfeld-*-win64.$package)
    second="$work/second/$(basename "$first")"
    if cmp -s "$first" "$second"; then
        echo "ok the same $(basename "$first") twice$later: $(sha256sum "$first" | cut -d' ' -f1)"
    else
        echo "FAIL: the two builds' $(basename "$first") differ:"; sha256sum "$first" "$second"
        command -v diffoscope >/dev/null && diffoscope --text - "$first" "$second" | head -n 80
        failures=$((failures + 1))
    fi
done
exit $failures
