#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# A build for Windows or for the web that fails is never tested as if it had passed:
# in a copy of the sources whose game does not compile, the platform's tests are run
# as the suite runs them, and none but the build's own runs; its failure is the one
# reported. Each platform is tried where its Qt has been built.
#   failed_builds.sh SOURCES
set -u
sources=$1
source require.sh
source sourcecopy.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tried=0
failures=0
# Why each platform that was not tried was not.
skipped=()

# Runs the tests labelled LABEL in the broken copy and checks that BUILD alone ran:
# try_platform LABEL BUILD.
try_platform() {
    local label=$1 build=$2 report ran others
    # All but this test itself, which would try again in a copy of the copy.
    local tests=(--test-dir "$copy/build" -L "^$label\$" -E '^failed_builds$')
    report=$(ctest "${tests[@]}" 2>&1)
    ran=$(sed -n 's/^[[:space:]]*[0-9]* - \([a-z_]*\) (Failed)$/\1/p' <<<"$report" | paste -sd ' ')
    others=$(ctest "${tests[@]}" -N | sed -n 's/^ *Test *#[0-9]*: //p' | grep -vx "$build" | paste -sd ' ')
    if [ "$ran" != "$build" ]; then
        echo "FAIL: with the game broken, the $label tests that failed were \"$ran\", not $build alone:"
        echo "$report" | tail -n 20
        failures=$((failures + 1))
    elif [ "$(grep -c '(Not Run)$' <<<"$report")" -ne "$(wc -w <<<"$others")" ]; then
        echo "FAIL: with $build failed, not all of $others were left unrun:"
        echo "$report" | tail -n 20
        failures=$((failures + 1))
    else
        echo "ok with the game broken, $build fails and $(wc -w <<<"$others") tests of its build are not run"
    fi
}

copy_sources "$sources" "$work/sources" >/dev/null || exit 1
# Every source of the game, so that the build fails with its first file.
for file in "$copy"/src/*.cpp "$copy"/src/*/*.cpp "$copy"/src/*/*/*.cpp; do
    echo '#error "broken on purpose"' >>"$file"
done
cmake -S "$copy" -B "$copy/build" -DBUILD_TESTING=ON -DZIELFELD_PACKAGING=OFF >"$work/configure.log" 2>&1 \
    || { echo "FAIL: the copy did not configure:"; tail -n 20 "$work/configure.log"; exit 1; }

# Each platform with the name its Qt goes by.
for platform in windows:Windows web:WebAssembly; do
    qt="Qt for ${platform#*:}" platform=${platform%:*}
    # shellcheck disable=SC2016  # for the inner shell
    bash -c 'source "$1" && [ -e "$qt_ready" ]' _ "$sources/scripts/$platform/paths.sh" || {
        skipped+=("$qt is not built (bash scripts/$platform.sh QTSVG_ARCHIVE QTTRANSLATIONS_ARCHIVE builds it)")
        continue
    }
    missing=$(bash "$sources/scripts/setup.sh" "$platform-test") \
        || { skipped+=("for $platform: $missing"); continue; }
    tried=$((tried + 1))
    try_platform "$platform" "${platform}_build"
done
# One line, as a skip's reason is read.
said=$(printf '%s; ' "${skipped[@]}")
said=${said%; }
if [ "$tried" -eq 0 ]; then
    echo "SKIP: $said"
    exit 77
fi
[ -z "$said" ] || echo "not tried: $said"
exit $failures
