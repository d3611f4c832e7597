#!/usr/bin/env bash
# Builds the game and measures, on a private X server, the game at its fastest speed
# against a bare window with a bare 1 ms timer, and the game at its default speed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null

display=:$(( 300 + RANDOM % 600 ))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display QT_QPA_PLATFORM=xcb

echo "10 seconds each; the game's frames are those of its target field."
build/bench/tickbench bare 2>/dev/null
build/bench/tickbench game 2>/dev/null
build/bench/tickbench idle 2>/dev/null
