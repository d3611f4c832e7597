# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# What the tests of the builds on a Qt of their own share, sourced by them:
#   check_corresponding README SOURCE TEXTS WHAT PATTERN...
# checks that the licence README says WHAT, each PATTERN (a grep pattern) matching a
# line of it, and that the folder SOURCE beside the build holds the complete
# corresponding source its SOURCES.txt lists: the game's sources of this commit, and
# Qt's, every file with the sum listed, among them the source that Qt's German texts
# as the build carries them, the file TEXTS, are made from.
check_corresponding() {
    local readme=$1 source=$2 texts=$3 what=$4 pattern
    shift 4
    for pattern in "$@"; do
        grep -q -- "$pattern" "$readme" || { echo "FAIL: the licence README does not say $what ($pattern)"; return 1; }
    done
    echo "ok the licence README says $what"
    if [ ! -f "$source/SOURCES.txt" ]; then
        echo "FAIL: no complete corresponding source beside the build, in $source"; return 1
    fi
    (cd "$source" && sed -n 's/^\([0-9a-f]\{64\}\)  /\1  /p' SOURCES.txt | sha256sum --quiet --check -) \
        || { echo "FAIL: the source's files differ from the sums SOURCES.txt lists"; return 1; }
    local held
    held=$(cd "$source" && ls)
    for pattern in zielfeld-src.tar.gz 'qt6-base_.*\.dsc' 'qt6-base_.*\.orig\.tar\.xz' 'qt6-base_.*\.debian\.tar\.xz' \
                   'qtsvg-everywhere-src-.*\.tar\.xz' 'qttranslations-everywhere-src-.*\.tar\.xz'; do
        grep -qx -- "$pattern" <<<"$held" || { echo "FAIL: the source lacks $pattern"; return 1; }
    done
    tar -tzf "$source/zielfeld-src.tar.gz" zielfeld/scripts/qt/patches/qtsvg-CVE-2023-32573.patch >/dev/null 2>&1 \
        || { echo "FAIL: the game's sources lack the patches to Qt"; return 1; }
    grep -q "Built on Debian [0-9]" "$source/SOURCES.txt" && grep -q '^    cmake [0-9]' "$source/SOURCES.txt" \
        || { echo "FAIL: SOURCES.txt does not record the Debian release and the tools' versions"; return 1; }
    local made
    made=$(mktemp -d)
    tar -xJf "$source"/qttranslations-everywhere-src-*.tar.xz -C "$made" --strip-components=2 --wildcards '*/translations/qtbase_de.ts' \
        && /usr/lib/qt6/bin/lrelease -silent "$made/qtbase_de.ts" -qm "$made/qtbase_de.qm" && cmp -s "$made/qtbase_de.qm" "$texts"
    local same=$?
    rm -rf "$made"
    [ $same -eq 0 ] || { echo "FAIL: Qt's German texts, $texts, are not what lrelease makes of the translations' source"; return 1; }
    tar -tzf "$source/zielfeld-src.tar.gz" zielfeld/SOURCE_DATE >/dev/null 2>&1 \
        || { echo "FAIL: the game's sources lack SOURCE_DATE, their time where no repository dates them"; return 1; }
    echo "ok beside it, the complete corresponding source, each file with its sum, and what built it"
}
