#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Builds the Debian package from the build folder, checks it with lintian, unpacks it,
# validates its desktop entry and AppStream metadata, and starts the unpacked game on
# the X server that scripts/xserver.sh gives it: its window must carry the desktop id
# as its class. Usage: package.sh BUILD_DIR APP_ID
set -u
build=$1
id=$2
source awaitwindow.sh

for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; echo "FAIL: cpack could not build the package"; exit 1; }
package=$(ls "$work"/zielfeld_*.deb)
echo "ok built $(basename "$package")"

lintian --fail-on error "$package" && echo "ok lintian: no errors" || fail "lintian reports errors"

root="$work/root"
dpkg-deb -x "$package" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" && echo "ok the desktop entry is valid" \
    || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$id.metainfo.xml" \
    && echo "ok the AppStream metadata is valid" || fail "appstreamcli validate"
for size in 16x16 32x32 48x48 64x64 128x128 256x256 scalable; do
    ls "$root/usr/share/icons/hicolor/$size/apps/$id".* >/dev/null 2>&1 || fail "no icon of size $size"
done

"$root/usr/games/zielfeld" >"$work/game.log" 2>&1 &
game=$!
if ! window=$(await_window 'allerhand mit Ereignissen' "$game" 2>&1); then
    fail "the unpacked game opened no window: $window"; cat "$work/game.log"
else
    class=$(xprop -id "$window" WM_CLASS)
    grep -q "\"$id\"" <<<"$class" && echo "ok the window's class is $id" || fail "window class: $class"
fi
kill "$game" 2>/dev/null
wait "$game" 2>/dev/null
exit $failures
