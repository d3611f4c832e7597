#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Makes the complete corresponding source of a game built on a Qt of its own, to be
# passed on or served beside it, into FOLDER: the game's sources of this tree, and Qt's
# as the build of Qt in QT_CACHE kept them, listed with their sha256 sums in SOURCES.txt.
#   corresponding.sh QT_CACHE FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
qt_cache=$1 folder=$2
if [ ! -d "$qt_cache/sources" ] || [ -z "$(ls -A "$qt_cache/sources")" ]; then
    echo "Qt's sources, which go with the game, are not kept in $qt_cache/sources;" >&2
    echo "remove $qt_cache to build that Qt again with them." >&2
    exit 1
fi
rm -rf "$folder"
mkdir -p "$folder"
# The tree as it is built: its last commit, with the changes not yet committed, if any;
# or, in sources that are no git repository, the files as they are, without build
# folders, dated with the sources' time.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    tree=$(git stash create)
    git archive --format=tar --prefix=zielfeld/ "${tree:-HEAD}" | gzip -9n >"$folder/zielfeld-src.tar.gz"
    built="of commit $(git rev-parse "${tree:-HEAD}")"
else
    time=$(cmake -DZIELFELD_SOURCE_DIR="$PWD" -P packaging/sourcedate.cmake 2>&1)
    tar --exclude='./build*' --sort=name --mtime="@$time" --owner=0 --group=0 --numeric-owner \
        --transform 's|^\.|zielfeld|' -cf - . | gzip -9n >"$folder/zielfeld-src.tar.gz"
    built="as they were built"
fi
cp "$qt_cache"/sources/* "$folder/"
sums=$(cd "$folder" && LC_ALL=C sha256sum -- *)
{
    echo "The complete corresponding source of Zielfeld built on a Qt of its own:"
    echo "the game's sources ($built), with the scripts"
    echo "that build Qt and the game and the patches they apply to Qt (scripts/qt/patches/);"
    echo "Debian's source package qt6-base (dpkg-source -x qt6-base_*.dsc unpacks it with"
    echo "Debian's patches); and Qt SVG's release archive."
    echo
    echo "$sums"
} >"$folder/SOURCES.txt"
