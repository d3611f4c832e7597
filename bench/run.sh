#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the game and measures, on a private X server, the game at its fastest speed
# against a bare window with a bare 1 ms timer, and the game at its default speed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DZIELFELD_BUILD_BENCHMARK=ON -- --target tickbench >/dev/null

measure() {
    echo "10 seconds each; the game's frames are those of its target field."
    build/bench/tickbench bare 2>/dev/null
    build/bench/tickbench game 2>/dev/null
    build/bench/tickbench idle 2>/dev/null
}
export -f measure
bash scripts/xserver.sh bash -c measure
