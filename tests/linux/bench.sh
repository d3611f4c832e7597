#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The benchmark runs as the README shows it, a second a mode, and prints a line of
# figures for each; their values are not judged here.
#   bench.sh SOURCES
set -u
sources=$1
source require.sh
require_tools test
failures=0
check() {
    local what=$1 pattern=$2 output=$3 count=$4
    if [ "$(grep -cE "$pattern" <<<"$output")" -ge "$count" ]; then
        echo "ok $what"
    else
        echo "FAIL: $what: the benchmark printed:"; echo "$output"; failures=$((failures + 1))
    fi
}
figures='ticks/s +[0-9.]+ +CPU s/s +[0-9.]+ +frames/s +[0-9.]+ +peak memory +[0-9]+ KiB'
output=$(bash "$sources/bench/run.sh" --seconds 1 2>&1)
for mode in bare anchor game idle; do
    check "the $mode mode prints its figures" "^$mode +$figures\$" "$output" 1
done
output=$(bash "$sources/bench/run.sh" --seconds 1 soak 2>&1)
check "the soak prints the resident memory as it goes" '^soak +[0-9]+ s +resident +[0-9]+ KiB' "$output" 3
exit $failures
