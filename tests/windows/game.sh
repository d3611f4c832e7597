#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# Plays the zip's zielfeld.exe under Wine on the X server that scripts/xserver.sh gives
# it, with nothing but what the zip holds: its window with its title and a client area
# of 972 x 607; Start, and the speed bar set to 1 ms with its Home key; jumps seen;
# Stop, so the chickens hold still; the field as the jumps left it on the screen equals
# the field drawn anew whole (the window made smaller and as large again), so no jump
# left a chicken drawn in part; a click on each chicken seen on the screen hides it and
# changes the count; the eighteenth makes the flags blink; C closes the game with exit
# code 0. Screenshots of the start, the game and the win are left in WINDOWS/screenshots.
#   game.sh WINDOWS
set -u
windows=$1
source "$(dirname "$0")/wine.sh"
require_windows
wine_ready
screen() { python3 "$(dirname "$0")/screen.py" "$@"; }
shots="$windows/screenshots"
mkdir -p "$shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(version_name)
(cd "$work" && cmake -E tar xf "$windows/build/$name.zip")

# Places in the window's client area, as the layout has them.
title='... allerhand mit Ereignissen programmiertes'
start=(864 52) stop=(864 84) retry=(776 104 177 25) speed_thumb=(800 304)
field=(2 30 741 553) count=(792 424 33 30) flags=(792 464 161 105)
wing=a86b33 flag_black=111111

(cd "$work/$name" && exec wine zielfeld.exe) >"$work/log" 2>&1 &
game=$!
window=$(await_window 'allerhand mit Ereignissen')
[ -n "$window" ] || { echo "FAIL: no window appeared; the program said:"; cat "$work/log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ "$(xdotool getwindowname "$window")" = "$title" ] && echo "ok the window's title: $title" \
    || fail "the window's title is \"$(xdotool getwindowname "$window")\""
[ "$WIDTH x $HEIGHT" = "972 x 607" ] && echo "ok the client area is 972 x 607" \
    || fail "the client area is $WIDTH x $HEIGHT"

# Asks screen.py about a rectangle of the client area, given last as X Y WIDTH HEIGHT:
# look QUESTION [COLOUR] X Y WIDTH HEIGHT; and waits for what it shows to change.
look() {
    local rectangle=("${@: -4}")
    screen "${@:1:$#-4}" $((X + rectangle[0])) $((Y + rectangle[1])) "${rectangle[@]:2}"
}
until_changed() {
    local before=$1; shift
    for _ in $(seq 100); do
        [ "$(look digest "$@")" != "$before" ] && return 0
        sleep 0.1
    done
    return 1
}
click() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }

# Drawn completely before anything is done: the eighteen chickens at their places.
for _ in $(seq 100); do
    [ "$(look count $wing "${field[@]}")" -gt 0 ] && break
    sleep 0.1
done
import -silent -window "$window" "$shots/start.png"
retry_greyed=$(look digest "${retry[@]}")
placed=$(look digest "${field[@]}")
click "${start[@]}"
click "${speed_thumb[@]}"
xdotool key Home
until_changed "$placed" "${field[@]}" || fail "the chickens did not jump"
click "${stop[@]}"
# Stop enables Retry; drawn with it is the chickens' last jump, and they hold still.
until_changed "$retry_greyed" "${retry[@]}" || fail "Stop did not enable Retry"
import -silent -window "$window" "$shots/playing.png"

left=$(look digest "${field[@]}")
xdotool windowsize "$window" 900 500
until_changed "$left" "${field[@]}" || fail "the window did not become smaller"
xdotool windowsize "$window" 972 607
redrawn=
for _ in $(seq 100); do
    [ "$(look digest "${field[@]}")" = "$left" ] && { redrawn=yes; break; }
    sleep 0.1
done
if [ -n "$redrawn" ]; then
    echo "ok the field the jumps left on the screen is the field drawn anew"
else
    import -silent -window "$window" "$shots/redrawn.png"
    fail "the field drawn anew differs from what the jumps left (playing.png, redrawn.png)"
fi

hits=0
for _ in $(seq 40); do
    spot=$(look first $wing "${field[@]}") || break
    read -r spot_x spot_y <<<"$spot"
    shown=$(look digest "${count[@]}")
    xdotool mousemove --sync "$spot_x" "$spot_y" click 1
    until_changed "$shown" "${count[@]}" || { fail "a click on a chicken at $spot did not change the count"; break; }
    hits=$((hits + 1))
done
[ "$hits" -eq 18 ] && echo "ok eighteen clicks on the chickens seen hid them, each changing the count" \
    || fail "$hits chickens hit, not 18"

# The flags blink: shown, and hidden again.
blinks=
for _ in $(seq 100); do
    if [ "$(look count $flag_black "${flags[@]}")" -gt 0 ]; then
        [ -z "$blinks" ] && import -silent -window "$window" "$shots/won.png"
        blinks=shown
    elif [ "$blinks" = shown ]; then
        blinks=hidden; break
    fi
    sleep 0.1
done
[ "$blinks" = hidden ] && echo "ok the flags blink after the eighteenth hit" || fail "the flags do not blink ($blinks)"

xdotool key c
if timeout 20 tail --pid=$game -f /dev/null; then
    wait $game
    code=$?
    [ $code -eq 0 ] && echo "ok C closes the game: exit code 0" || fail "exit code $code; the program said: $(cat "$work/log")"
else
    fail "the game still runs 20 s after C"; kill $game
fi
exit $failures
