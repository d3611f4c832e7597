# shellcheck shell=bash disable=SC2034
# (later is for the tests that source this)
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# What the reproducibility tests share, sourced by them (and unpack_shipped, below):
#   copy_sources SOURCE_DIR COPY
# copies the sources as they stand, without any build folder, into COPY with new file
# times, and makes the copy a repository of its own whose one commit bears the time of
# the sources, which it leaves in $epoch; commit_copy TIME adds an empty commit.
commit_copy() {
    GIT_COMMITTER_DATE="@$1 +0000" git -C "$copy" -c user.name=test -c user.email=test@localhost \
        -c commit.gpgsign=false commit -q --allow-empty -m "at $1"
}

copy_sources() {
    local source_dir=$1
    copy=$2
    mkdir -p "$copy"
    if git -C "$source_dir" rev-parse 2>/dev/null; then
        git -C "$source_dir" ls-files -co --exclude-standard -z | tar -C "$source_dir" --null -T - -cf - | tar -C "$copy" --touch -xf -
    else
        tar -C "$source_dir" --exclude='./build*' -cf - . | tar -C "$copy" --touch -xf -
    fi
    epoch=$(cmake -DZIELFELD_SOURCE_DIR="$source_dir" -P "$source_dir/packaging/sourcedate.cmake" 2>&1)
    [[ $epoch =~ ^[0-9]+$ ]] || { echo "$epoch"; echo "FAIL: the sources have no time"; return 1; }
    git -C "$copy" init -q && git -C "$copy" add -A && commit_copy "$epoch" \
        || { echo "FAIL: could not make the copy a repository"; return 1; }
}

# Unpacks the game's sources as a build shipped them (zielfeld-src.tar.gz) into COPY,
# with new file times, where no repository is: unpack_shipped ARCHIVE COPY.
unpack_shipped() {
    copy=$2
    mkdir -p "$copy"
    tar -C "$copy" --strip-components=1 --touch -xzf "$1" || { echo "FAIL: $1 does not unpack"; return 1; }
    if git -C "$copy" rev-parse 2>/dev/null; then
        echo "FAIL: $copy lies inside a git repository, which would date the sources"; return 1
    fi
}

# Builds the copy as another machine would, elsewhere and later: with the umask MASK,
# another time zone and locale, under a clock a year ahead where faketime is installed,
# by COMMAND run in it, its output in LOG; leaves in $later how much later, for the
# test's report: build_copy MASK LOG COMMAND...
build_copy() {
    local mask=$1 log=$2 clock=()
    shift 2
    later=
    command -v faketime >/dev/null && { clock=(faketime -f +365d); later=", the second built a year later"; }
    (cd "$copy" && umask "$mask" && export TZ=Pacific/Auckland LC_ALL=C.UTF-8 && "${clock[@]}" "$@") >"$log" 2>&1 \
        || { tail -n 30 "$log"; echo "FAIL: the copy did not build"; return 1; }
}
