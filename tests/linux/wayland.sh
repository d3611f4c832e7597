#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Starts the program natively on Wayland, on a headless weston of its own, and reads
# from the protocol log that its window announces the desktop id as its app id, that its
# first frame is shown, and that nothing goes wrong. Usage: wayland.sh PROGRAM APP_ID
set -u
program=$1
id=$2

command -v weston >/dev/null || { echo "SKIP: weston is missing (apt-get install weston)"; exit 77; }
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null \
    || { echo "SKIP: Qt's Wayland platform is missing (apt-get install qt6-wayland)"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=wayland-zielfeld
weston --backend=headless-backend.so --socket=$socket --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill $compositor 2>/dev/null; wait $compositor 2>/dev/null; rm -rf "$runtime"' EXIT
# Waits, 20 s at the most, until the command succeeds.
await() { for _ in $(seq 200); do "$@" && return 0; sleep 0.1; done; return 1; }

await test -S "$runtime/$socket"
if ! kill -0 $compositor 2>/dev/null || [ ! -S "$runtime/$socket" ]; then
    echo "FAIL: weston did not start"; cat "$runtime/weston.log"; exit 1
fi

failures=0
log=$runtime/game.log
env -u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" >"$log" 2>&1 &
game=$!
# The first frame is shown when the compositor answers the frame callback that came
# with the window's first buffer.
# shellcheck disable=SC2317  # run by await
shown() {
    local callback
    callback=$(grep -m 1 -o 'wl_surface@[0-9]*\.frame(new id wl_callback@[0-9]*)' "$log" | grep -o '[0-9]*)$' | tr -d ')')
    [ -n "$callback" ] && grep -q "wl_callback@$callback\.done" "$log"
}
await shown && echo "ok the window's first frame is shown" || { echo "FAIL: no frame shown"; failures=1; }
running=yes
kill -0 $game 2>/dev/null || running=no
kill $game 2>/dev/null
wait $game 2>/dev/null

if grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$id\")" "$log"; then
    echo "ok the window announces the app id $id"
else
    echo "FAIL: no app id $id announced"; failures=$((failures + 1))
fi
[ $running = yes ] && echo "ok the game was still running" || { echo "FAIL: the game ended early"; failures=$((failures + 1)); }
# Protocol lines start with a time stamp in brackets; anything else is the program or
# Qt speaking, and a protocol error is an error event.
if grep -v '^\[' "$log" | grep -q . || grep -q '\.error(' "$log"; then
    echo "FAIL: messages on Wayland:"; grep -v '^\[' "$log"; grep '\.error(' "$log"; failures=$((failures + 1))
else
    echo "ok no error and no warning"
fi
exit $failures
