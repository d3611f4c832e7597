#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Started where no display can be reached, the program says so in one line on its error
# output and exits with code 1, whether no display is named or the named one is gone.
# Usage: no_display.sh PROGRAM
set -u
program=$1
failures=0
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

try() {
    local how=$1; shift
    local out err code
    out=$(mktemp); err=$(mktemp)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >"$out" 2>"$err"
    code=$?
    if [ $code -eq 1 ] && [ "$(wc -l <"$err")" -eq 1 ] && [ ! -s "$out" ] && grep -q "man 6 zielfeld" "$err"; then
        echo "ok $how: exit code 1, one line: $(cat "$err")"
    else
        echo "FAIL $how: exit code $code, error output:"; cat "$err"; failures=$((failures + 1))
    fi
    rm -f "$out" "$err"
}

try "no display named"
try "a display that is not there" DISPLAY=:1999
try "a Wayland socket that is not there" WAYLAND_DISPLAY=wayland-gone XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$runtime"
exit $failures
