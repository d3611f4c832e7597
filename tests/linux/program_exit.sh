#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Starts the built program on the X server that scripts/xserver.sh gives it, checks its
# window's title and icon, closes it as a player would, by keys and by a click on
# Schließen, and checks that it ends with exit code 0 (in the sanitized build, with
# nothing read or written where it must not be).
#   program_exit.sh PROGRAM LAYOUT
set -u
program=$1 layout=$2
source "$(dirname "$0")/closegame.sh"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# The window as the desktop sees it: its title, and the program's icon at 32 by 32.
check_window() {
    local window properties
    window=$(await_window 'allerhand mit Ereignissen' "$game") || { echo "FAIL: no window to check"; return 1; }
    properties=$(xprop -id "$window" _NET_WM_NAME _NET_WM_ICON)
    grep -q '"... allerhand mit Ereignissen programmiertes"' <<< "$properties" \
        || { echo "FAIL: the window's title is wrong"; return 1; }
    grep -q 'Icon (32 x 32)' <<< "$properties" \
        || { echo "FAIL: the window has no 32 x 32 icon"; return 1; }
    echo "ok the window's title and icon"
}

failures=0
# The wait for a window gives up as soon as the program it waits for ends without one,
# which every test here relies on to fail fast and say why.
sh -c 'exit 3' &
gone=$!
started=$SECONDS
if ! await_window 'allerhand mit Ereignissen' $gone 2>/dev/null && [ $((SECONDS - started)) -lt 20 ]; then
    echo "ok the wait for a window ends with the program that would show it"
else
    echo "FAIL: the wait for a window went on $((SECONDS - started)) s after its program had ended"
    failures=$((failures + 1))
fi

"$program" >"$log" 2>&1 &
game=$!
check_window || failures=$((failures + 1))
kill $game 2>/dev/null; wait $game 2>/dev/null

close_game "Enter right after the start" "$log" key Return || failures=$((failures + 1))
close_game "Alt+C" "$log" key alt+c || failures=$((failures + 1))
close_game "C alone on the focused Close button" "$log" key c || failures=$((failures + 1))
close_game "Alt+C while a game runs" "$log" key Tab Return alt+c || failures=$((failures + 1))
read -r x y < <(python3 -m gamescreen "$layout" close)
close_game "a click on Schließen" "$log" search --onlyvisible --name 'allerhand mit Ereignissen' \
    mousemove --window %1 "$x" "$y" click 1 || failures=$((failures + 1))
exit $failures
