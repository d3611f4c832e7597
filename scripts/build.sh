#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Sets up the machine for a purpose and builds into build/, configured for it:
#   build.sh play | test [CMAKE_OPTIONS...] [-- BUILD_OPTIONS...]
# play: the game, without the tests and without what installing it needs, whose tools
# are then neither installed nor looked for; test: everything, tests and packaging too.
# For example "build.sh play -- --target zielfeld" builds the game alone.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    play) configure=(-DBUILD_TESTING=OFF -DZIELFELD_PACKAGING=OFF) ;;
    test) configure=(-DBUILD_TESTING=ON -DZIELFELD_PACKAGING=ON) ;;
    *) echo "usage: build.sh play | test [CMAKE_OPTIONS...] [-- BUILD_OPTIONS...]" >&2; exit 2 ;;
esac
purpose=$1
shift
while [ $# -gt 0 ] && [ "$1" != "--" ]; do configure+=("$1"); shift; done
[ $# -gt 0 ] && shift
bash scripts/setup.sh "$purpose"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" >/dev/null
cmake --build build --parallel "$(nproc)" "$@"
