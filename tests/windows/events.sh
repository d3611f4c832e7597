#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The zip's zielfeld.exe started with --ereignisse under Wine, on the X server that
# scripts/xserver.sh gives it: the events view opens beside the game, and counts a
# click on Start in the row of Button1's OnClick, as the view's table reads (read with
# tesseract from a screenshot) before and after the click.
#   events.sh WINDOWS
set -u
windows=$1
source "$(dirname "$0")/wine.sh"
# ImageMagick and tesseract share each picture's work among as many threads as there
# are cores, which wait for one another by spinning: where the other tests keep the
# cores busy, each of the many reads below then took seconds more than one thread takes.
export OMP_THREAD_LIMIT=1
require_windows
wine_ready
unpack_zip

(cd "$work/$name" && exec wine zielfeld.exe --ereignisse) >"$work/log" 2>&1 &
game=$!
window=$(await_window 'allerhand mit Ereignissen' $game) || { echo "FAIL: no game window; the program said:"; cat "$work/log"; exit 1; }
# The dash left out, as a locale without UTF-8 mangles it in the name xdotool reads.
view=$(await_window '^Ereignisse .*Zielfeld$' $game) || { echo "FAIL: --ereignisse opened no events view"; kill $game; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

geometry() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^[XYWIDTHEG]*=//p' | paste -sd ' '; }
read -r x y width height < <(geometry "$window")
read -r view_x view_y view_width view_height < <(geometry "$view")
if [ "$view_x" -ge $((x + width)) ] || [ $((view_x + view_width)) -le "$x" ] \
    || [ "$view_y" -ge $((y + height)) ] || [ $((view_y + view_height)) -le "$y" ]; then
    echo "ok the view opens beside the game, over none of it"
else
    fail "the view at $view_x, $view_y, $view_width x $view_height covers the game at $x, $y, $width x $height"
fi

# The view as the screen shows it, read at twice its size.
shoot_view() {
    import -silent -window root "$work/root.png"
    convert "$work/root.png" -crop "${view_width}x${view_height}+$view_x+$view_y" +repage -resize 200% "$work/view.png"
}
# Button1's row as the view shows it, its caption between its name and its event;
# tesseract reads its 1 as ! or l at times.
row() {
    shoot_view
    tesseract "$work/view.png" - --psm 6 2>/dev/null | grep -oE 'Button[1lI!].{0,40}OnClick *Button *[1lI!] *Click *[0-9]+'
}
# The rows of the buttons' events lie below the chickens' in the table: the mouse's
# wheel turned over its first row, where tesseract finds it, brings them into view.
first_row() {
    local place
    for _ in $(seq 30); do
        shoot_view
        place=$(tesseract "$work/view.png" - --psm 6 tsv 2>/dev/null \
            | awk -F'\t' '$12 == "FormCreate" { print int(($7 + $9 / 2) / 2), int(($8 + $10 / 2) / 2); exit }')
        [ -n "$place" ] && { echo "$place"; return; }
        sleep 0.5
    done
}
read -r row_x row_y < <(first_row)
if [ -n "${row_y:-}" ]; then
    xdotool mousemove --sync $((view_x + row_x)) $((view_y + row_y)) click --repeat 8 5
else
    fail "the view's table shows no row of FormCreate"
fi
counted() {
    local said
    for _ in $(seq 30); do
        said=$(row)
        [ "${said##* }" = "$1" ] && return 0
        sleep 0.5
    done
    echo "${said:-no row of Button1}"
    return 1
}
said=$(counted 0) && echo "ok before Start the view counts no Start" || fail "before Start the view reads \"$said\""
read -r start_x start_y < <(place start)
xdotool mousemove --sync $((x + start_x)) $((y + start_y)) click 1
said=$(counted 1) && echo "ok a click on Start is counted once in its row" || fail "after a click on Start the view reads \"$said\""

kill $game 2>/dev/null
wineserver --kill
exit $failures
