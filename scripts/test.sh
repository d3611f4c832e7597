#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the game and runs the whole test suite, then builds it again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests of the code there;
# no display is needed. The tests of the Windows build and of the page run where Qt for
# Windows, or for WebAssembly, has been built; their tools are set up here, as no test
# installs anything.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh test -DZIELFELD_BUILD_BENCHMARK=ON
(source scripts/windows/paths.sh && if [ -e "$qt_ready" ]; then bash scripts/setup.sh windows-test; fi)
(source scripts/web/paths.sh && if [ -e "$qt_ready" ]; then bash scripts/setup.sh web-test; fi)
# As many tests at once as there are cores, the benchmark's alone (PROCESSORS).
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=Debug -DZIELFELD_SANITIZE=ON -DZIELFELD_PACKAGING=OFF >/dev/null
cmake --build build-sanitized --parallel "$(nproc)"
# The package and its reproducibility (not made there), the licensing, the static
# analysis, and the Windows and web builds are the same whatever the build; they are
# checked above.
ctest --test-dir build-sanitized --output-on-failure --parallel "$(nproc)" --exclude-regex '^(licensing|lint)$' \
    --label-exclude 'windows|web'
