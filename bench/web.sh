#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the page and the benchmark for the web browser and measures, in headless
# Chromium on 127.0.0.1, each beside its goal: the bytes a player's browser fetches, raw
# and compressed with gzip and with brotli; the time from asking for the page until the
# window is drawn, on a first and on a later visit; and, each for N seconds (10 unless
# given), the game's ticks at 1 ms against a bare 1 ms timer and the anchor in the page,
# and with the events view open beside it, in its presentation at 200 % (the panel's own
# main-thread time from the DevTools protocol's Performance metrics), with the CPU the
# browser spends meanwhile, beside a page without Qt that draws its canvas anew each
# frame. With --cores N, the browser runs on the first N cores only: the browser's
# software WebGL works with as many threads as it finds cores, so its figures are those
# of a machine with that many. Then Lighthouse measures the start of the page served by
# nginx, on a tablet and on a desktop (bench/lighthouse.py).
#   web.sh [--seconds N] [--cores N]
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { echo "usage: web.sh [--seconds N] [--cores N]" >&2; exit 2; }
seconds=10
cores=()
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) [ $# -ge 2 ] || usage; seconds=$2; shift 2 ;;
        --cores) [ $# -ge 2 ] && [ "$2" -gt 0 ] 2>/dev/null || usage; cores=(taskset --cpu-list "0-$(($2 - 1))"); shift 2 ;;
        *) usage ;;
    esac
done
bash scripts/web.sh >/dev/null
bash scripts/setup.sh web-test
source scripts/web/paths.sh
configure_web . build-web-bench -DBUILD_TESTING=OFF -DZIELFELD_BUILD_BENCHMARK=ON >/dev/null
cmake --build build-web-bench --target tickbench >/dev/null
"${cores[@]}" /usr/bin/python3 bench/web.py build-web/zielfeld-web build-web-bench/bench "$seconds"
lighthouse=$(sed -n 's/^lighthouse_version=//p' scripts/setup.sh)
"${cores[@]}" /usr/bin/python3 bench/lighthouse.py build-web/zielfeld-web \
    "${XDG_CACHE_HOME:-$HOME/.cache}/zielfeld/lighthouse-$lighthouse"
