#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The Debian package is the same, byte for byte, when the same sources are built again
# elsewhere and later: a copy of the sources in another folder, its files newly dated,
# is built in a folder beside it (out of the sources' tree, wherever the given build
# lies) with another umask, time zone, locale and number of jobs, under a clock a
# year ahead where faketime is installed, and packaged; its package must equal the one
# of the given build. On a difference, diffoscope tells where it lies. Then the copy
# gets a newer commit without a new configure: its package must carry the commit's time.
# Usage: reproducible.sh SOURCE_DIR BUILD_DIR BUILD_TYPE
set -u
source_dir=$1
build=$2
type=$3
for tool in cpack sha256sum git dpkg-deb; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# As Debian's own tools do; CPack gives the package's outer members the umask's modes.
umask 022

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/first" >"$work/first.log" 2>&1 \
    || { cat "$work/first.log"; echo "FAIL: cpack could not package $build"; exit 1; }

# The sources as they stand, in a repository of their own; both packages are of one time.
source sourcecopy.sh
copy_sources "$source_dir" "$work/elsewhere/zielfeld-$RANDOM" || exit 1
# shellcheck disable=SC2016  # expanded by the inner shell, from its arguments
build_copy 002 "$work/second.log" sh -c 'cmake -S . -B "$1" -DCMAKE_BUILD_TYPE="$2" -DBUILD_TESTING=OFF &&
    cmake --build "$1" --parallel 1' build "$copy-build" "$type" || exit 1
cpack -G DEB --config "$copy-build/CPackConfig.cmake" -B "$work/second" >>"$work/second.log" 2>&1 \
    || { tail -n 30 "$work/second.log"; echo "FAIL: cpack could not package the copy"; exit 1; }

first=$(ls "$work"/first/*.deb)
second=$(ls "$work"/second/*.deb)
if ! cmp -s "$first" "$second"; then
    echo "FAIL: the packages differ"
    sha256sum "$first" "$second"
    command -v diffoscope >/dev/null && diffoscope --text - "$first" "$second" | head -n 120
    exit 1
fi
echo "ok the same package twice$later: $(sha256sum "$first" | cut -d' ' -f1)"

# Whoever packages may set the time; here the commit is to give it.
later=$((epoch + 86400))
commit_copy "$later" && env -u SOURCE_DATE_EPOCH cpack -G DEB --config "$copy-build/CPackConfig.cmake" -B "$work/third" >"$work/third.log" 2>&1 \
    || { tail -n 30 "$work/third.log"; echo "FAIL: cpack could not package the newer commit"; exit 1; }
expected=$(TZ=UTC date -d "@$later" '+%Y-%m-%d %H:%M')
got=$(TZ=UTC dpkg-deb -c "$work"/third/*.deb | awk '$NF == "./usr/games/zielfeld" { print $4, $5 }')
[ "$got" = "$expected" ] || { echo "FAIL: packaged after a newer commit, the game is dated $got, the commit $expected"; exit 1; }
echo "ok a newer commit, the same build folder: the package carries the commit's time, $expected"
