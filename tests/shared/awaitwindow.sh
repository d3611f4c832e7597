# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# For the tests that wait for a program's window on an X server. Sourced.

# The first shown window whose name matches PATTERN, waited for up to a minute, or only
# while the process PID runs, if given: await_window PATTERN [PID]. Where no window
# comes, it says on the error output what it waited for and why it stopped. xdotool's
# own wait (--sync) gives up on an X error when a window goes away while it looks, as a
# message box closed just then does, and waits on after the program has ended. Wine
# names a window before it maps it, and a window not yet mapped cannot take the focus
# (X answers BadMatch), so only shown ones count.
await_window() {
    local pattern=$1 pid=${2:-} window
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
        [ -n "$window" ] && { echo "$window"; return 0; }
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before a window named \"$pattern\" was shown" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "no window named \"$pattern\" was shown within a minute" >&2
    return 1
}
