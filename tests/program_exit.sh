#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Starts the built program on the X server that scripts/xserver.sh gives it, checks its
# window's title and icon, closes it as a player would, and checks that it ends with
# exit code 0.
set -u
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# The window as the desktop sees it: its title, and the program's icon at 32 by 32.
check_window() {
    local properties
    properties=$(xprop -id "$1" _NET_WM_NAME _NET_WM_ICON)
    grep -q '"... allerhand mit Ereignissen programmiertes"' <<< "$properties" \
        || { echo "FAIL: the window's title is wrong"; return 1; }
    grep -q 'Icon (32 x 32)' <<< "$properties" \
        || { echo "FAIL: the window has no 32 x 32 icon"; return 1; }
    echo "ok the window's title and icon"
}

close_by() {
    local how=$1; shift
    # The program takes no command line: were Qt to read these options, no window
    # would open on this display.
    "$program" -platform offscreen -reverse >"$log" 2>&1 &
    local game=$!
    local window
    window=$(timeout 20 xdotool search --sync --name 'allerhand mit Ereignissen') || {
        echo "FAIL $how: no window appeared"; kill $game; return 1; }
    if [ "$how" = "Enter right after the start" ]; then
        check_window "$window" || { kill $game; return 1; }
    fi
    xdotool windowfocus --sync "$window" 2>/dev/null
    sleep 0.5
    xdotool "$@"
    local waited=0
    while kill -0 $game 2>/dev/null && [ $waited -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
    if kill -0 $game 2>/dev/null; then
        echo "FAIL $how: the program is still running"; kill $game; return 1
    fi
    wait $game
    local code=$?
    [ $code -eq 0 ] || { echo "FAIL $how: exit code $code; the program said:"; cat "$log"; return 1; }
    echo "ok $how: exit code 0"
}

failures=0
close_by "Enter right after the start" key Return || failures=$((failures + 1))
close_by "Alt+C" key alt+c || failures=$((failures + 1))
close_by "C alone on the focused Close button" key c || failures=$((failures + 1))
close_by "Alt+C while a game runs" key --delay 200 Tab Return alt+c || failures=$((failures + 1))
exit $failures
