#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The zip's zielfeld.exe asked for its version and its help under Wine, on the X server
# that scripts/xserver.sh gives it, started as from the desktop, where no console takes
# its answer: each answer is a message box titled zielfeld, the version "zielfeld
# VERSION", the help German with the game's options; Return closes it, and the
# program ends with exit code 0 without opening its window. What the box says is read
# from Wine's trace of the message boxes it draws.
#   options.sh WINDOWS
set -u
windows=$1
source "$(dirname "$0")/wine.sh"
require_windows
wine_ready
unpack_zip
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Asks the program with OPTION, and checks that its box shows each of the TEXTS (as
# Wine writes them: \n for a new line, \00fc for ü).
answer() {
    local option=$1 box code said; shift
    # Wine's start opens the program as the desktop would, and waits for its exit code.
    WINEDEBUG=-all,trace+msgbox wine start /wait /unix "$work/$name/zielfeld.exe" "$option" >"$work/log" 2>&1 &
    local program=$!
    box=$(await_window '^zielfeld$')
    if [ -z "$box" ]; then
        fail "$option: no message box came up; it said: $(cat "$work/log")"; kill $program; return
    fi
    xdotool windowfocus --sync "$box" key Return
    if ! timeout 20 tail --pid=$program -f /dev/null; then
        fail "$option: the program is still running 20 s after Return"; kill $program; wineserver --kill; return
    fi
    wait $program
    code=$?
    said=$(grep -a -o 'MSGBOX_OnInit L".*"' "$work/log")
    local text missing=
    for text in "$@"; do
        grep -qF -- "$text" <<<"$said" || missing+=" \"$text\""
    done
    if [ -n "$said" ] && [ -z "$missing" ] && [ $code -eq 0 ] && ! xdotool search --name 'allerhand mit Ereignissen' >/dev/null; then
        echo "ok $option: a message box with$(printf ' "%s"' "$@"), closed with exit code 0"
    else
        fail "$option: exit code $code, missing$missing in the box, which said: ${said:-nothing}"
    fi
}

answer --version 'L"zielfeld '"$(version_number)"'\n"'
# Wine's trace cuts a long text short, here after the last option's name.
answer --help 'Achtzehn H\00fchner springen durch das Zielfeld' \
    '-h, --help, -?    Zeigt Hilfe zu den Kommandozeilenoptionen an.' '-v, --version'
exit $failures
