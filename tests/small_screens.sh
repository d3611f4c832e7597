#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The window on screens of several sizes, each a private X server of that size: where
# the screen holds the window at its stored place (256, 189), it stands there; where it
# does not, it stands whole on the screen, moved as little as that takes, at its size.
#   small_screens.sh PROGRAM
set -u
program=$1
source "$(dirname "$0")/awaitwindow.sh"
xserver="$(dirname "$0")/../scripts/xserver.sh"

# The window on the screen it is shown on: "x y width height". Run on each screen's
# own server, through bash -c.
# shellcheck disable=SC2317
placed() {
    "$program" >/dev/null 2>&1 &
    local game=$! window
    window=$(await_window 'allerhand mit Ereignissen' "$game") || { kill "$game" 2>/dev/null; return 1; }
    xdotool getwindowgeometry --shell "$window" | sed -n 's/^[XYWIDTHEG]*=//p' | paste -sd ' '
    kill "$game"; wait "$game" 2>/dev/null
}
export program
export -f placed await_window

failures=0
# screen, where the window stands on it
while read -r screen expected; do
    got=$(ZIELFELD_SCREEN=$screen bash "$xserver" bash -c placed)
    if [ "$got" = "$expected" ]; then
        read -r x y width height <<<"$got"
        echo "ok on a $screen screen the window stands at $x, $y, $width x $height"
    else
        echo "FAIL: on a $screen screen the window stands at \"$got\", not \"$expected\""
        failures=$((failures + 1))
    fi
done <<'CASES'
1280x1024 256 189 972 607
1244x832 256 189 972 607
1024x768 52 161 972 607
1366x768 256 161 972 607
800x600 0 0 972 607
CASES
exit $failures
