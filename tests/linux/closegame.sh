# shellcheck shell=bash disable=SC2154
# ($program is the sourcing test's)
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# What the tests that close the game share, sourced by them:
#   close_game HOW LOG XDOTOOL_ARGUMENTS...
# starts $program with the caller's environment on the X server that scripts/xserver.sh
# gives it, its output in LOG, waits for its window to be shown (one not yet mapped
# cannot take the focus) while the program runs, focuses it, types or clicks as
# XDOTOOL_ARGUMENTS say, and expects it to end with exit code 0 within 20 seconds.
source awaitwindow.sh

close_game() {
    local how=$1 log=$2; shift 2
    # The program takes no command line: were Qt to read these options, no window
    # would open on this display.
    "$program" -platform offscreen -reverse >"$log" 2>&1 &
    local game=$! window
    if ! window=$(await_window 'allerhand mit Ereignissen' $game 2>&1); then
        echo "FAIL $how: $window; the program said:"; kill $game 2>/dev/null; cat "$log"; return 1
    fi
    # Keys go where the focus is; once the server has moved it, they queue up behind
    # the window's activation.
    xdotool windowfocus --sync "$window" && xdotool "$@"
    if ! timeout 20 tail --pid=$game -f /dev/null; then
        echo "FAIL $how: the program is still running after 20 s"; kill $game; return 1
    fi
    wait $game
    local code=$?
    [ $code -eq 0 ] || { echo "FAIL $how: exit code $code; the program said:"; cat "$log"; return 1; }
    echo "ok $how: exit code 0"
}
