#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Runs the installers silently under Wine, in a fresh prefix, on the X server that
# scripts/xserver.sh gives it. An older version first: the build's installer made again
# as version 0.9 with a file of its own beside the game. While that version's game runs,
# the current installer stops with exit code 2 and leaves the folder as it was. With the
# game closed, it replaces the older version: the zip's files and an uninstaller under
# the user's programs folder, without administrator rights, the older version's own
# file gone; one uninstall entry, with the current version and the size; the Start menu
# has an entry "Zielfeld" with the game's icon; the installed game starts and closes
# with exit code 0; the silent uninstaller then leaves the drive and the registry as
# they were.
#   installer.sh WINDOWS
set -u
windows=$1
source "$(dirname "$0")/wine.sh"
require_windows
export WINEPREFIX="$windows/wine-installer"
rm -rf "$WINEPREFIX"
wine_ready
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
name=$(version_name)
version=$(version_number)
drive="$WINEPREFIX/drive_c"
user=
for folder in "$drive"/users/*/; do
    folder=$(basename "$folder")
    [ "$folder" = Public ] || { user=$folder; break; }
done
programs="$drive/users/$user/AppData/Local/Programs/Zielfeld"
entry="$drive/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zielfeld.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zielfeld'
# Everything on the drive but Windows' own folder and the temporary files, where the
# uninstaller runs from a copy of itself.
drive_listing() { (cd "$drive" && find . -path './windows' -prune -o -path './users/*/Temp' -prune -o -print | LC_ALL=C sort); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$windows/build/$name.zip")

# The installed game, started from its folder and closed with its Close button.
start_game() {
    (cd "$programs" && exec wine zielfeld.exe) >"$work/log" 2>&1 &
    game=$!
    window=$(await_window 'allerhand mit Ereignissen')
    [ -n "$window" ] || { fail "the installed game opened no window; it said: $(cat "$work/log")"; kill $game; return 1; }
}
close_game() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r close_x close_y < <(place close)
    xdotool mousemove --sync $((X + close_x)) $((Y + close_y)) click 1
    timeout 20 tail --pid=$game -f /dev/null && wait $game
}
files_of() { (cd "$1" 2>/dev/null && find . -type f | LC_ALL=C sort); }
version_entry() { wine reg query "$key" /v DisplayVersion 2>/dev/null | sed -n 's/.*REG_SZ\s*//p' | tr -d '\r'; }

before=$(drive_listing)
mkdir "$work/older-only"
echo "only in version 0.9" >"$work/older-only/older-only.txt"
cpack -G NSIS --config "$windows/build/CPackConfig.cmake" -B "$work/older" \
    -D CPACK_PACKAGE_VERSION=0.9 -D CPACK_PACKAGE_FILE_NAME=zielfeld-0.9-win64 \
    -D "CPACK_INSTALLED_DIRECTORIES=$work/older-only;." >"$work/older.log" 2>&1 \
    || { tail -n 30 "$work/older.log"; echo "FAIL: cpack could not make the installer of version 0.9"; exit 1; }
wine "$work/older/zielfeld-0.9-win64.exe" /S
wineserver --wait
if [ -f "$programs/older-only.txt" ] && [ "$(version_entry)" = 0.9 ]; then
    echo "ok version 0.9 installed, with its own file older-only.txt"
else
    fail "version 0.9 is not installed as it should be: $(files_of "$programs" | tr '\n' ' '), version \"$(version_entry)\""
    exit $failures
fi

older=$(files_of "$programs")
if start_game; then
    wine "$windows/build/$name.exe" /S
    code=$?
    left=$(files_of "$programs")
    if [ $code -eq 2 ] && [ "$left" = "$older" ] && [ "$(version_entry)" = 0.9 ]; then
        echo "ok while the game runs, the installer stops with exit code 2 and changes nothing"
    else
        fail "installing while the game runs: exit code $code, version \"$(version_entry)\", the folder holds $(tr '\n' ' ' <<<"$left")"
    fi
    close_game || fail "the older game did not close"
fi

wine "$windows/build/$name.exe" /S
code=$?
wineserver --wait
installed=$(files_of "$programs")
zipped=$( (cd "$work/$name" && find . -type f; echo ./Uninstall.exe) | LC_ALL=C sort)
if [ $code -eq 0 ] && [ -n "$installed" ] && [ "$installed" = "$zipped" ]; then
    echo "ok installed over version 0.9 for the user without asking: the zip's files and the uninstaller, $(wc -l <<<"$installed") in all, in $programs, older-only.txt gone"
else
    fail "exit code $code; installed in $programs: ${installed:-nothing}"
    exit $failures
fi
entries=$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | tr -d '\r' | grep -ci zielfeld)
size=$(wine reg query "$key" /v EstimatedSize 2>/dev/null | sed -n 's/.*REG_DWORD\s*//p' | tr -d '\r')
kib=$(find "$programs" -type f -printf '%s\n' | awk '{ bytes += $1 } END { print int(bytes / 1024) }')
if [ "$entries" = 1 ] && [ "$(version_entry)" = "$version" ] && [ -n "$size" ] \
    && [ $((size)) -ge $((kib - 64)) ] && [ $((size)) -le $((kib + 64)) ]; then
    echo "ok one uninstall entry, with version $version and a size of $((size)) KiB ($kib KiB of files)"
else
    fail "uninstall entries: $entries, version \"$(version_entry)\", size \"$size\" for $kib KiB of files"
fi
# The shortcut's target among its strings, in ANSI or UTF-16; its flags (a 32-bit field
# at byte 20) say whether it has an icon of its own (0x40).
if [ -f "$entry" ] && { strings -a "$entry"; strings -a -el "$entry"; } | grep -q 'Programs\\Zielfeld\\zielfeld.exe$' \
    && [ $(( $(od -An -tu1 -j20 -N1 "$entry") & 0x40 )) -ne 0 ]; then
    echo "ok the Start menu's entry \"Zielfeld\" starts the game and carries an icon"
else
    fail "no Start-menu entry \"Zielfeld\" for the game with its icon at $entry"
fi
wine reg query "$key" 2>/dev/null | grep -q 'DisplayName.*Zielfeld' \
    && echo "ok the game is listed among the user's installed programs" || fail "no uninstall entry $key"

if start_game; then
    if close_game; then
        echo "ok the installed game starts, and closes with exit code 0"
    else
        fail "the installed game did not close with exit code 0; it said: $(cat "$work/log")"; kill $game 2>/dev/null
    fi
fi

wine "$programs/Uninstall.exe" /S
wineserver --wait
after=$(drive_listing)
[ "$after" = "$before" ] && echo "ok the uninstaller leaves the drive as it was" \
    || fail "the uninstaller left behind: $(diff <(echo "$before") <(echo "$after") | sed -n 's/^> //p' | tr '\n' ' ')"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry $key is still there" \
    || echo "ok the uninstaller removes the game's entry from the registry"
exit $failures
