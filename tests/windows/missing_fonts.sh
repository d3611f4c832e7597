#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The zip's game without its fonts folder, under Wine on a machine whose only fonts are
# DejaVu's, on the X server that scripts/xserver.sh gives it: a message box names the
# missing faces and where they come from, once, its line also on the error output; once
# it is closed, the game plays, and C closes it with exit code 0.
#   missing_fonts.sh WINDOWS
set -u
windows=$1
source "$(dirname "$0")/wine.sh"
require_windows
dejavu=/usr/share/fonts/truetype/dejavu
[ -d $dejavu ] || { echo "SKIP: the DejaVu fonts are missing (apt-get install fonts-dejavu-core)"; exit 77; }
unpack_zip
rm -r "$work/$name/fonts"
# Wine takes the machine's faces from fontconfig, and keeps those it has seen in its
# prefix: a prefix of its own, made anew.
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$dejavu</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$work/fonts.conf" WINEPREFIX="$windows/wine-dejavu"
rm -rf "$WINEPREFIX"
wine_ready
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$work/$name" && exec wine zielfeld.exe) >"$work/log" 2>&1 &
game=$!
box=$(await_window '^zielfeld$')
if [ -n "$box" ]; then
    echo "ok a message box comes up before the game"
    xdotool windowfocus --sync "$box" key Return
else
    fail "no message box came up"
fi
window=$(await_window 'allerhand mit Ereignissen')
[ -n "$window" ] || { fail "the game opened no window; it said: $(cat "$work/log")"; kill $game; exit $failures; }
said=$(grep -a 'zielfeld:' "$work/log")
if [ "$(wc -l <<<"$said")" -eq 1 ] && grep -qF 'Liberation Sans (Ordner fonts neben zielfeld.exe)' <<<"$said" \
    && grep -qF 'Liberation Mono (Ordner fonts neben zielfeld.exe)' <<<"$said"; then
    echo "ok one line names the missing faces and where they come from: $said"
else
    fail "the game said: $(cat "$work/log")"
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
# The Close button.
read -r close_x close_y < <(place close)
xdotool mousemove --sync $((X + close_x)) $((Y + close_y)) click 1
if timeout 20 tail --pid=$game -f /dev/null && wait $game; then
    echo "ok the game without its faces plays and closes with exit code 0"
else
    fail "the game did not close with exit code 0"; kill $game 2>/dev/null
fi
exit $failures
