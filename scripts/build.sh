#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Sets up the machine for a purpose (see setup.sh) and builds into build/:
#   build.sh PURPOSE [CMAKE_OPTIONS...] [-- BUILD_OPTIONS...]
# for example "build.sh play -DZIELFELD_PACKAGING=OFF -- --target zielfeld" to build
# the game alone.
set -euo pipefail
cd "$(dirname "$0")/.."
purpose=$1
shift
configure=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do configure+=("$1"); shift; done
[ $# -gt 0 ] && shift
bash scripts/setup.sh "$purpose"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" >/dev/null
cmake --build build --parallel "$(nproc)" "$@"
