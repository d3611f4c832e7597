#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the game and measures, on a private X server, the game at its fastest speed
# against a bare window with a bare 1 ms timer and against the least a program does to
# show the same (tickbench anchor), the game at that speed with its events view open
# beside it, against the game alone and beside its goals, the same with the view in its
# layout for a class, and the game at its default speed:
#   run.sh [--seconds N] [measure | soak]
# each for N seconds (10 unless given). "soak" instead runs the game at 1 ms for ten
# minutes (or N seconds) and prints its resident memory twenty times.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { echo "usage: run.sh [--seconds N] [measure | soak]" >&2; exit 2; }
seconds=
run=measure
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) [ $# -ge 2 ] || usage; seconds=$2; shift 2 ;;
        measure | soak) run=$1; shift ;;
        *) usage ;;
    esac
done
# The build the test suite uses, with the benchmark.
bash scripts/build.sh test -DZIELFELD_BUILD_BENCHMARK=ON -- --target tickbench >/dev/null

measure() {
    echo "${1:-10} seconds each on $(nproc) cores; the game's frames are those of its target field."
    local lines
    lines=$(for mode in bare anchor game view class idle; do build/bench/tickbench "$mode" "$@" 2>/dev/null; done)
    echo "$lines"
    # The events view beside the game alone, in both layouts: its ticks, frames and CPU
    # against the goals.
    local shown
    for shown in view class; do
        awk -v shown="$shown" '/^game  / { ticks = $3; cpu = $6 } $1 == "game" && $2 == "+" && $3 == shown { viewTicks = $5; viewCpu = $8; frames = $10 }
            END { if (ticks > 0 && cpu > 0)
                      printf "game + %s: ticks %.1f %% of the game'"'"'s (goal: at least 97 %%), frames %.1f/s (at least 58), " \
                             "CPU %.2f times the game'"'"'s (at most 1.25)\n", shown, 100 * viewTicks / ticks, frames, viewCpu / cpu }' <<<"$lines"
    done
}
soak() {
    build/bench/tickbench soak "$@" 2>/dev/null
}
export -f measure soak
# A screen with room for the events view beside the game's window.
ZIELFELD_SCREEN=1920x1080 bash scripts/xserver.sh bash -c "$run \"\$@\"" "$run" ${seconds:+"$seconds"}
