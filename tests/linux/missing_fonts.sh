#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# On a machine without the Liberation fonts, the game says in one line on its error
# output which faces are missing, which package provides them and which faces stand in:
# the narrowest of the same pitch that has the captions' letters, so neither a wider
# face nor one without letters (a face of mathematical signs, say). It plays as always,
# and closes with exit code 0. Runs on the X server that scripts/xserver.sh gives it.
# Usage: missing_fonts.sh PROGRAM
set -u
program=$1
source "$(dirname "$0")/closegame.sh"
dejavu=/usr/share/fonts/truetype/dejavu
signs=/usr/share/fonts/truetype/lyx/esint10.ttf
# The narrowest face that stands in, DejaVu Sans Condensed, comes with DejaVu's extra faces.
[ -f $dejavu/DejaVuSansCondensed.ttf ] \
    || { echo "SKIP: the DejaVu fonts are missing (apt-get install fonts-dejavu-core fonts-dejavu-extra)"; exit 77; }
[ -f $signs ] || { echo "SKIP: a face without letters is missing (apt-get install fonts-lyx)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The machine's fonts: FONTS... as its only ones.
fonts_only() {
    {
        echo '<?xml version="1.0"?>'
        echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
        echo "<fontconfig><cachedir>$work/cache</cachedir>"
        for fonts in "$@"; do
            if [ -d "$fonts" ]; then echo "<dir>$fonts</dir>"; else echo "<dir>$(dirname "$fonts")</dir>"; fi
        done
        echo '</fontconfig>'
    } >"$work/fonts.conf"
    # A single file of a folder: the folder, less its other faces.
    for fonts in "$@"; do
        [ -f "$fonts" ] && sed -i "s|</fontconfig>|<selectfont><rejectfont><glob>$(dirname "$fonts")/*</glob></rejectfont><acceptfont><glob>$fonts</glob></acceptfont></selectfont></fontconfig>|" "$work/fonts.conf"
    done
    export FONTCONFIG_FILE="$work/fonts.conf"
}

failures=0
# HOW, then the machine's fonts.
try_fonts() {
    local how=$1; shift
    fonts_only "$@"
    close_game "a game played and closed with $how" "$work/log" key Tab Return alt+c \
        || { failures=$((failures + 1)); return; }
    local said expected
    said=$(cat "$work/log")
    expected='Liberation Sans (Paket fonts-liberation2), an ihrer Stelle steht DejaVu Sans Condensed; Liberation Mono (Paket fonts-liberation2), an ihrer Stelle steht DejaVu Sans Mono'
    if [ "$(wc -l <"$work/log")" -eq 1 ] && grep -qF "$expected" <<<"$said"; then
        echo "ok with $how, one line names the missing faces, their package and their stand-ins: $said"
    else
        echo "FAIL: with $how, the program said:"; echo "$said"; failures=$((failures + 1))
    fi
}
try_fonts "DejaVu's fonts alone" $dejavu
try_fonts "DejaVu's fonts and a face of signs without letters" $dejavu $signs
exit $failures
