#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Runs a command on a private X server of its own, in a session with its own runtime
# folder where none is set, and ends the server afterwards:
#   bash scripts/xserver.sh COMMAND [ARGUMENTS...]
# The server picks a free display itself and tells which (-displayfd), so two runs
# never share one; the command's exit code is this script's. Exits 77 when Xvfb is
# missing, which the test suite counts as skipped. The screen is 1280 x 1024 unless
# ZIELFELD_SCREEN gives another size, as WIDTHxHEIGHT.
set -euo pipefail

command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is missing (apt-get install xvfb)"; exit 77; }

work=$(mktemp -d)
mkfifo "$work/display"
# An X server resets itself whenever its last client leaves, and refuses whoever
# connects meanwhile; the accessibility bus, for one, connects and leaves as it starts.
Xvfb -displayfd 3 -screen 0 "${ZIELFELD_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/log" &
server=$!
# shellcheck disable=SC2317  # run by the trap
stop() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT

number=
read -r -t 20 number <"$work/display" || true
if [ -z "$number" ] || ! kill -0 "$server" 2>/dev/null; then
    echo "FAIL: the private X server did not start:" >&2
    cat "$work/log" >&2
    exit 1
fi

export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
# A desktop session has a runtime folder of its own; without one, Qt complains.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
status=0
"$@" || status=$?
exit "$status"
