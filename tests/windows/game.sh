#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Plays the zip's zielfeld.exe under Wine on the X server that scripts/xserver.sh gives
# it, with nothing but what the zip holds, a whole game as game.py plays it, and C
# closes the game with exit code 0. Screenshots of the start, the game and the win are
# left in WINDOWS/screenshots.
#   game.sh WINDOWS
set -u
windows=$1
source "$(dirname "$0")/wine.sh"
require_windows
wine_ready
shots="$windows/screenshots"
mkdir -p "$shots"
unpack_zip

(cd "$work/$name" && exec wine zielfeld.exe) >"$work/log" 2>&1 &
game=$!
window=$(await_window 'allerhand mit Ereignissen' $game) || { echo "FAIL: no window; the program said:"; cat "$work/log"; exit 1; }
failures=0
# Debian's Python, which has the imaging library the setup installs.
/usr/bin/python3 "$(dirname "$0")/game.py" "$window" "$layout" "$shots"
case $? in
    0) ;;
    77) kill $game; exit 77 ;;
    *) failures=1 ;;
esac

# game.py ends with C, which closes the game.
if timeout 20 tail --pid=$game -f /dev/null; then
    wait $game
    code=$?
    [ $code -eq 0 ] && echo "ok C closes the game: exit code 0" \
        || { echo "FAIL: exit code $code; the program said:"; cat "$work/log"; failures=1; }
else
    echo "FAIL: the game still runs 20 s after C"; kill $game; failures=1
fi
exit $failures
