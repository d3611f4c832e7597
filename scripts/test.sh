#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the game and runs the whole test suite, then builds it again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests of the code there;
# no display is needed. The tests of the Windows build and of the page run where Qt for
# Windows, or for WebAssembly, has been built; their tools are set up here, as no test
# installs anything. At its end it says which tests each pass skipped, and why.
set -euo pipefail
cd "$(dirname "$0")/.."

# The passes run so far, each reporting, however the command ends, what it left unrun.
passes=()
# shellcheck disable=SC2317  # run by the trap
say_skipped() {
    local build
    for build in "${passes[@]}"; do
        [ -f "$build/Testing/tests.xml" ] && python3 scripts/skipped.py "$build/Testing/tests.xml" "$build"
    done
    return 0
}
trap say_skipped EXIT
# As many tests at once as there are cores: run_tests BUILD [CTEST_OPTIONS...]
run_tests() {
    local build=$1
    shift
    rm -f "$build/Testing/tests.xml"
    passes+=("$build")
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --output-junit "$PWD/$build/Testing/tests.xml" "$@"
}

bash scripts/build.sh test -DZIELFELD_BUILD_BENCHMARK=ON
(source scripts/windows/paths.sh && if [ -e "$qt_ready" ]; then bash scripts/setup.sh windows-test; fi)
(source scripts/web/paths.sh && if [ -e "$qt_ready" ]; then bash scripts/setup.sh web-test; fi)
# The benchmark runs alone (PROCESSORS).
run_tests build

cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=Debug -DZIELFELD_SANITIZE=ON -DZIELFELD_PACKAGING=OFF >/dev/null
cmake --build build-sanitized --parallel "$(nproc)"
# The package and its reproducibility (not made there), the licensing, the static
# analysis, and the Windows and web builds are the same whatever the build; they are
# checked above.
run_tests build-sanitized --exclude-regex '^(licensing|lint)$' --label-exclude 'windows|web'
