#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Static analysis with clazy and clang-tidy of every source file a configured build
# compiles (its compile_commands.json), headers included, and with shellcheck of every
# shell script in the repository:
#   bash scripts/lint.sh [BUILD_DIR]        (build/ by default)
# The files that only the cross builds compile (a platform's own, the tests' programs
# for a page) are checked with those builds' compile commands, where the suite has made
# them in BUILD_DIR (web/build, windows/build), and named where it has not. Any
# warning fails. Exits 77 when clazy or clang-tidy is missing, which the test suite
# counts as skipped.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)

# The checks, and every one turned off with its reason; this is the only place.
#
# clazy, levels 0 and 1 (Qt's pitfalls), less:
#   qproperty-without-notify: the layer's properties are the stored layout's words,
#     written once by the reader; nothing binds to their changes, so none has a signal.
clazy_checks=level0,level1,no-qproperty-without-notify
# clang-tidy: likely bugs, needless copies and the static analyzer, less:
#   bugprone-easily-swappable-parameters: Qt's style puts values of one type side by
#     side (coordinates, a name and its text); the check flags every such function.
#   clang-analyzer-cplusplus.NewDeleteLeaks: Qt gives the slot object of a functor passed
#     to QTimer::singleShot or QMetaObject::invokeMethod to the event loop, which frees
#     it; the analyzer cannot follow that and reports every such call. Leaks are caught
#     where they happen instead, by LeakSanitizer in the sanitized test run.
#   bugprone-dynamic-static-initializers: it looks only where statics are initialised
#     without a guard for threads (Emscripten's -fno-threadsafe-statics), and there
#     flags the header's declarations of the game's globals, which initialise nothing;
#     a page runs the game on one thread.
tidy_checks='-*,bugprone-*,performance-*,clang-analyzer-*,-bugprone-easily-swappable-parameters'
tidy_checks+=',-clang-analyzer-cplusplus.NewDeleteLeaks,-bugprone-dynamic-static-initializers'
# and, in the page's own files alone:
#   bugprone-exception-escape: Emscripten's libc++ throws from its headers, where a
#     vector grows, so every main that keeps a container is flagged; the same paths are
#     checked in the Linux build, whose library throws out of line.
web_tidy_checks="$tidy_checks,-bugprone-exception-escape"
# Of clang's own warnings, beyond the build's:
#   gnu-zero-variadic-macro-arguments: QtTest's QSKIP takes an optional argument list,
#     which C++17 in pedantic mode flags when it is left empty, as C++20 allows.
clang_flags=(-Wno-gnu-zero-variadic-macro-arguments)
# The settings of shellcheck, and the one check it leaves out, are in .shellcheckrc.

for tool in clazy-standalone clang-tidy shellcheck; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (bash scripts/setup.sh test installs it)"; exit 77; }
done
[ -f "$build/compile_commands.json" ] || { echo "FAIL: no $build/compile_commands.json; configure the build first"; exit 1; }

# The project's own files a build compiles, not the code Qt's tools generate into the
# build folder: sources_of BUILD.
sources_of() {
    sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$1/compile_commands.json" | grep "^$top/" | grep -v "^$1/" | sort -u
}
mapfile -t files < <(sources_of "$build")
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no source files in $build/compile_commands.json"; exit 1; }
ours="^$top/(src|tests|bench)/"

log=$(mktemp)
shellcheck_log=$(mktemp)
listed=$(mktemp)
trap 'rm -f "$log" "$shellcheck_log" "$listed"' EXIT
# Checks the files given in FILES, one a line, with the compile commands of BUILD,
# clang-tidy's CHECKS and the compiler's arguments given:
# check BUILD FILES CHECKS [ARGUMENT...].
check() {
    local commands=$1 list=$2 checks=$3 arguments=()
    shift 3
    for argument in "${clang_flags[@]}" "$@"; do arguments+=("--extra-arg=$argument"); done
    xargs -a "$list" -P "$(nproc)" -I{} \
        clazy-standalone -p "$commands" --checks="$clazy_checks" --header-filter="$ours" "${arguments[@]}" {} >>"$log" 2>&1 || true
    xargs -a "$list" -P "$(nproc)" -I{} \
        clang-tidy -p "$commands" --quiet --checks="$checks" --header-filter="$ours" "${arguments[@]}" {} >>"$log" 2>&1 || true
}
printf '%s\n' "${files[@]}" >"$listed"
check "$build" "$listed" "$tidy_checks"

# The cross builds' own files, with the target and the system folders their compilers
# give clang: Emscripten's, as em++ names them; MinGW-w64's, as its compiler lists them,
# for the C++ library clang does not find itself for that target, less GCC's own
# headers of built-in functions, which clang has its own of.
cross_checked=()
for cross in web/build windows/build; do
    commands="$build/$cross"
    if [ ! -f "$commands/compile_commands.json" ]; then
        echo "note: no cross build in $commands; the files only it compiles are not checked here"
        continue
    fi
    mapfile -t own < <(comm -13 <(printf '%s\n' "${files[@]}") <(sources_of "$commands"))
    case "$cross" in
        web/*) checks=$web_tidy_checks
               read -r -a target < <(source "$top/scripts/web/paths.sh" && em++ --cflags 2>/dev/null) ;;
        windows/*) checks=$tidy_checks target=(--target=x86_64-w64-mingw32)
                   while read -r folder; do target+=(-isystem "$folder"); done < <(x86_64-w64-mingw32-g++-posix -E -x c++ -v - \
                       </dev/null 2>&1 | sed -n '/#include <...> search starts here:/,/End of search list./s/^ //p' \
                       | grep -v -E '/gcc/x86_64-w64-mingw32/[^/]+/include(-fixed)?$') ;;
    esac
    [ ${#own[@]} -gt 0 ] || continue
    printf '%s\n' "${own[@]}" >"$listed"
    check "$commands" "$listed" "$checks" "${target[@]}"
    cross_checked+=("${own[@]}")
done

# Every script the repository holds, as git lists them, or as find does in a copy of
# the sources without git's history.
mapfile -t scripts < <(cd "$top" && { git ls-files '*.sh' 2>/dev/null || find . -name '*.sh' -not -path './build*'; } | sort)
(cd "$top" && shellcheck --format=gcc "${scripts[@]}") >"$shellcheck_log" 2>&1 || true

# Every line of shellcheck's is a finding, its notes included.
findings=$(cat "$shellcheck_log"; grep -E '(warning|error): ' "$log" | sort -u || true)
if [ -n "$findings" ]; then
    echo "FAIL: $(wc -l <<<"$findings") findings in $(( ${#files[@]} + ${#cross_checked[@]} )) source files and ${#scripts[@]} scripts:"
    echo "$findings"
    exit 1
fi
echo "ok clazy ($clazy_checks) and clang-tidy ($tidy_checks): nothing found in ${#files[@]} files," \
    "and ${#cross_checked[@]} files of the cross builds"
echo "ok shellcheck: nothing found in ${#scripts[@]} scripts"
