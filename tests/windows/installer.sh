#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Runs the installer silently under Wine, in a fresh prefix, on the X server that
# scripts/xserver.sh gives it: the zip's files and an uninstaller land under the user's
# programs folder, without administrator rights; the Start menu has an entry "Zielfeld"
# with the game's icon; the installed game starts and closes with exit code 0; the
# silent uninstaller then leaves the drive and the registry as they were.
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

before=$(drive_listing)
wine "$windows/build/$name.exe" /S
wineserver --wait
installed=$(cd "$programs" 2>/dev/null && find . -type f | LC_ALL=C sort)
zipped=$( (cd "$work/$name" && find . -type f; echo ./Uninstall.exe) | LC_ALL=C sort)
if [ -n "$installed" ] && [ "$installed" = "$zipped" ]; then
    echo "ok installed for the user without asking: the zip's files and the uninstaller, $(wc -l <<<"$installed") in all, in $programs"
else
    fail "installed in $programs: ${installed:-nothing}"
    exit $failures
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

(cd "$programs" && exec wine zielfeld.exe) >"$work/log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --name 'allerhand mit Ereignissen' | head -n 1)
if [ -n "$window" ]; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The Close button.
    xdotool mousemove --sync $((X + 864)) $((Y + 148)) click 1
    if timeout 20 tail --pid=$game -f /dev/null && wait $game; then
        echo "ok the installed game starts, and closes with exit code 0"
    else
        fail "the installed game did not close with exit code 0; it said: $(cat "$work/log")"; kill $game 2>/dev/null
    fi
else
    fail "the installed game opened no window; it said: $(cat "$work/log")"; kill $game
fi

wine "$programs/Uninstall.exe" /S
wineserver --wait
after=$(drive_listing)
[ "$after" = "$before" ] && echo "ok the uninstaller leaves the drive as it was" \
    || fail "the uninstaller left behind: $(diff <(echo "$before") <(echo "$after") | sed -n 's/^> //p' | tr '\n' ' ')"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry $key is still there" \
    || echo "ok the uninstaller removes the game's entry from the registry"
exit $failures
