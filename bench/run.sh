#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the game and measures, on a private X server, the game at its fastest speed
# against a bare window with a bare 1 ms timer, and the game at its default speed.
# "run.sh soak" instead runs the game at 1 ms for ten minutes and prints its resident
# memory every 30 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DZIELFELD_BUILD_BENCHMARK=ON -- --target tickbench >/dev/null

measure() {
    echo "10 seconds each; the game's frames are those of its target field."
    build/bench/tickbench bare 2>/dev/null
    build/bench/tickbench game 2>/dev/null
    build/bench/tickbench idle 2>/dev/null
}
soak() {
    build/bench/tickbench soak 2>/dev/null
}
export -f measure soak
bash scripts/xserver.sh bash -c "${1:-measure}"
