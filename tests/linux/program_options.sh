#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The command line answered as a Linux program answers it, in German and without a
# display: --help and --version print their answer on the output and exit with code 0,
# wherever they stand; the help offers the game's options alone, not Qt's. (Anything else
# is ignored, as program_exit shows.)
#   program_options.sh PROGRAM VERSION
set -u
program=$1 version=$2
failures=0

# A case: its name, the arguments, and a text that the output holds, or with ! before
# it, does not hold.
try() {
    local name=$1 arguments=$2 expected_text=$3 holds=yes
    local out err code found
    out=$(mktemp); err=$(mktemp)
    # shellcheck disable=SC2086 # the arguments are split as written
    env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 "$program" $arguments >"$out" 2>"$err"
    code=$?
    if [ "${expected_text:0:2}" = "! " ]; then
        holds=no
        expected_text=${expected_text:2}
    fi
    found=$(grep -qF -- "$expected_text" "$out" && echo yes || echo no)
    if [ $code -eq 0 ] && [ ! -s "$err" ] && [ "$found" = "$holds" ]; then
        echo "ok $name: exit code 0, \"$expected_text\" $([ "$holds" = yes ] && echo shown || echo not shown)"
    else
        echo "FAIL: $name: exit code $code, output:"; cat "$out"; echo "error output:"; cat "$err"
        failures=$((failures + 1))
    fi
    rm -f "$out" "$err"
}

try "--help" "--help" "Achtzehn Hühner springen durch das Zielfeld"
try "--help in German" "--help" "Zeigt Hilfe zu den Kommandozeilenoptionen an."
try "--help lists --version" "--help" "--version"
try "--help offers the events view" "--help" "--ereignisse      Zeigt neben dem Spiel jedes Ereignis"
try "--help offers a layout of one's own" "--help" "--layout <DATEI>  Baut das Spiel aus dem Layout in DATEI"
try "--help without Qt's options" "--help" "! --help-all"
try "-h after Qt's options" "-platform offscreen -reverse -h" "Achtzehn Hühner springen durch das Zielfeld"
try "--version" "--version" "zielfeld $version"
try "-v among other words" "huhn -v" "zielfeld $version"
exit $failures
