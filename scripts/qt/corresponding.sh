#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Makes the complete corresponding source of a game built on a Qt of its own, to be
# passed on or served beside it, into FOLDER: the game's sources of this tree and Qt's
# as the build of Qt in QT_CACHE kept them (its German texts' included), listed with
# their sha256 sums in SOURCES.txt, which also records the Debian release and the
# versions of the Debian packages the build ran with (TOOL_PACKAGES).
#   corresponding.sh QT_CACHE FOLDER TOOL_PACKAGES...
set -euo pipefail
cd "$(dirname "$0")/../.."
qt_cache=$1 folder=$2
shift 2
tools=("$@")
if [ ! -d "$qt_cache/sources" ] || [ -z "$(ls -A "$qt_cache/sources")" ]; then
    echo "Qt's sources, which go with the game, are not kept in $qt_cache/sources;" >&2
    echo "remove $qt_cache to build that Qt again with them." >&2
    exit 1
fi
rm -rf "$folder"
mkdir -p "$folder"
# The tree as it is built, with the time the build recorded (packaging/sourcedate.cmake)
# in SOURCE_DATE, so that the tree unpacked where no repository dates it builds the same.
time=$(cmake -DZIELFELD_SOURCE_DIR="$PWD" -P packaging/sourcedate.cmake 2>&1)
[[ $time =~ ^[0-9]+$ ]] || { echo "$time" >&2; exit 1; }
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    # In a repository of its own: its last commit with every change not yet committed,
    # files not yet added included, ignored ones (build folders) not; made into a commit
    # of its own, dated with that time, which no branch keeps.
    index=$(mktemp)
    trap 'rm -f "$index"' EXIT
    GIT_INDEX_FILE=$index git read-tree HEAD
    GIT_INDEX_FILE=$index git add -A
    date_blob=$(echo "$time" | git hash-object -w --stdin)
    GIT_INDEX_FILE=$index git update-index --add --cacheinfo "100644,$date_blob,SOURCE_DATE"
    tree=$(GIT_INDEX_FILE=$index git write-tree)
    commit=$(echo "The sources as built" | GIT_AUTHOR_NAME=Zielfeld GIT_AUTHOR_EMAIL=authors@zielfeld.invalid \
        GIT_COMMITTER_NAME=Zielfeld GIT_COMMITTER_EMAIL=authors@zielfeld.invalid \
        GIT_AUTHOR_DATE="@$time +0000" GIT_COMMITTER_DATE="@$time +0000" git commit-tree "$tree" -p HEAD)
    git archive --format=tar --prefix=zielfeld/ "$commit" | gzip -9n >"$folder/zielfeld-src.tar.gz"
    if [ -z "$(git status --porcelain)" ]; then
        built="of commit $(git rev-parse HEAD)"
    else
        built="of commit $(git rev-parse HEAD) with the changes not yet committed, new files included"
    fi
else
    # Elsewhere, the files as they are, without build folders.
    dated=$(mktemp -d)
    trap 'rm -rf "$dated"' EXIT
    echo "$time" >"$dated/SOURCE_DATE"
    tar --exclude='./build*' --exclude=./SOURCE_DATE --sort=name --mtime="@$time" --owner=0 --group=0 \
        --numeric-owner --transform 's|^\.|zielfeld|' -cf "$dated/sources.tar" .
    tar -C "$dated" --mtime="@$time" --owner=0 --group=0 --numeric-owner --transform 's|^|zielfeld/|' \
        -rf "$dated/sources.tar" SOURCE_DATE
    gzip -9n <"$dated/sources.tar" >"$folder/zielfeld-src.tar.gz"
    built="as they were built"
fi
cp "$qt_cache"/sources/* "$folder/"
sums=$(cd "$folder" && LC_ALL=C sha256sum -- *)
{
    echo "The complete corresponding source of Zielfeld built on a Qt of its own:"
    echo "the game's sources ($built), with the scripts"
    echo "that build Qt and the game and the patches they apply to Qt (scripts/qt/patches/);"
    echo "Debian's source package qt6-base (dpkg-source -x qt6-base_*.dsc unpacks it with"
    echo "Debian's patches); Qt SVG's release archive; and the release archive of Qt's"
    echo "translations, whose translations/qtbase_de.ts Qt's German texts (qtbase_de.qm)"
    echo "are made from with lrelease (qt6-l10n-tools)."
    echo
    echo "$sums"
    echo
    echo "Built on Debian $(cat /etc/debian_version) ($(dpkg --print-architecture)) with these of its packages:"
    dpkg-query -W -f='    ${Package} ${Version}\n' "${tools[@]}"
} >"$folder/SOURCES.txt"
