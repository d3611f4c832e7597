#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The window on screens of several sizes, each a private X server of that size: where
# the screen holds the window at its stored place (256, 189), it stands there; where it
# does not, it stands whole on the screen, moved as little as that takes, at its size.
# Then the same under a window manager (openbox), whose frame, title bar included, is
# what must be whole and what stands at the stored place; and the events view opened
# with it, whole beside the game, over none of it, where the screen has room, leaving
# the game the keyboard.
#   small_screens.sh PROGRAM XSERVER, the script that runs a command on a private X server
set -u
program=$1 xserver=$2
source awaitwindow.sh

# The window on the screen it is shown on: "x y width height". Run on each screen's
# own server, through bash -c.
# shellcheck disable=SC2317
placed() {
    "$program" >/dev/null 2>&1 &
    local game=$! window
    window=$(await_window 'allerhand mit Ereignissen' "$game") || { kill "$game" 2>/dev/null; return 1; }
    xdotool getwindowgeometry --shell "$window" | sed -n 's/^[XYWIDTHEG]*=//p' | paste -sd ' '
    kill "$game"; wait "$game" 2>/dev/null
}

# A framed window's frame on the screen, "x y width height", from where X has its client
# area and the extents the window manager says its frame has.
# shellcheck disable=SC2317
frame_of() {
    local x y width height extents left right top bottom
    x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
    width=$(xwininfo -id "$1" | sed -n 's/.*Width: *//p')
    height=$(xwininfo -id "$1" | sed -n 's/.*Height: *//p')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
    [ -n "$extents" ] || return 1
    read -r left right top bottom <<<"$extents"
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Under openbox, leaving a band of $panel pixels free at the bottom of the screen where
# set, as a taskbar does: the game's frame, and with --ereignisse the view's after it, once each
# has stood still for a moment (the game fits itself again when it learns its frame),
# waited for up to 20 s. With the view, the game then moved by hand ("kept" where it
# stays), and Return, typed to whichever window has the focus once the view is open
# again: "ended" where it reached the game, which it closes.
# shellcheck disable=SC2317
framed() {
    local config=()
    if [ -n "${panel:-}" ]; then
        sed "s|<bottom>0</bottom>|<bottom>$panel</bottom>|" /etc/xdg/openbox/rc.xml >"$scratch/rc.xml"
        config=(--config-file "$scratch/rc.xml")
    fi
    openbox "${config[@]}" >/dev/null 2>&1 &
    local manager=$! game window view='' frames='' last=''
    # Ready once it names itself on the root window, as a window manager does.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    "$program" "$@" >/dev/null 2>&1 &
    game=$!
    window=$(await_window 'allerhand mit Ereignissen' "$game") || { kill "$game" "$manager" 2>/dev/null; return 1; }
    # The dash left out: in a locale without UTF-8, as a fresh machine's, Qt writes the
    # window's plain name (WM_NAME), which xdotool reads, with its bytes mangled.
    [ $# -gt 0 ] && view=$(await_window 'Ereignisse .*Zielfeld' "$game")
    for _ in $(seq 100); do
        frames="$(frame_of "$window") $( [ -z "$view" ] || frame_of "$view")"
        [ "$frames" = "$last" ] && break
        last=$frames
        sleep 0.2
    done
    if [ -n "$view" ]; then
        # Moved partly off the screen, as by its title bar, the game stays there: it fits
        # itself to the screen once, when it learns its frame, not at every move. F12 to
        # the game closes the view, after the game has taken in its move.
        local screen_width=${ZIELFELD_SCREEN%x*} left width kept=moved
        xdotool windowmove "$window" $((screen_width - 420)) 300
        for _ in $(seq 100); do
            read -r left _ <<<"$(frame_of "$window")"
            [ "${left:-0}" -gt $((screen_width - 500)) ] && break
            sleep 0.1
        done
        xdotool key F12
        for _ in $(seq 100); do
            xwininfo -id "$view" >/dev/null 2>&1 || break
            sleep 0.1
        done
        read -r left _ width _ <<<"$(frame_of "$window")"
        [ $((left + width)) -gt "$screen_width" ] && kept=kept
        # F12 opens it again, beside the game where it now stands.
        xdotool key F12
        await_window 'Ereignisse .*Zielfeld' "$game" >/dev/null
        xdotool key Return
        frames="$frames $kept"
        timeout 20 tail --pid="$game" -f /dev/null && frames="$frames ended"
    fi
    echo "$frames"
    kill "$game" "$manager" 2>/dev/null; wait "$game" "$manager" 2>/dev/null
}
export program scratch
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export -f placed framed frame_of await_window

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# screen, where the window stands on it
while read -r screen expected; do
    got=$(ZIELFELD_SCREEN=$screen bash "$xserver" bash -c placed)
    if [ "$got" = "$expected" ]; then
        read -r x y width height <<<"$got"
        echo "ok on a $screen screen the window stands at $x, $y, $width x $height"
    else
        fail "on a $screen screen the window stands at \"$got\", not \"$expected\""
    fi
done <<'CASES'
1280x1024 256 189 972 607
1244x832 256 189 972 607
1024x768 52 161 972 607
1366x768 256 161 972 607
800x600 0 0 972 607
CASES

if ! command -v openbox >/dev/null; then
    echo "SKIP: openbox is not installed (bash scripts/setup.sh test installs it): the window under a window manager is not tried"
    exit $failures
fi
# screen, and the band a taskbar takes at its bottom
while read -r screen panel; do
    IFS=x read -r screen_width screen_height <<<"$screen"
    got=$(ZIELFELD_SCREEN=$screen panel=$panel bash "$xserver" bash -c framed)
    screen_height=$((screen_height - panel))
    where="a $screen screen"
    [ "$panel" -eq 0 ] || where="$where with a taskbar of $panel px"
    read -r x y width height <<<"$got"
    if [ -z "$got" ] || [ "$width" -lt 972 ] || [ "$height" -le 607 ]; then
        fail "under openbox on $where no framed window was found: \"$got\""
        continue
    fi
    # The stored place is the frame's; moved as little as the screen asks.
    want_x=$((256 < screen_width - width ? 256 : screen_width - width)); want_x=$((want_x < 0 ? 0 : want_x))
    want_y=$((189 < screen_height - height ? 189 : screen_height - height)); want_y=$((want_y < 0 ? 0 : want_y))
    if [ "$x $y" = "$want_x $want_y" ]; then
        echo "ok under openbox on $where the framed window stands at $x, $y, $width x $height"
    else
        fail "under openbox on $where the framed window stands at $x, $y, $width x $height, not at $want_x, $want_y"
    fi
done <<'CASES'
1280x1024 0
1024x768 0
1366x768 0
1366x768 40
800x600 0
1920x1080 0
CASES

# The view beside the game, both whole, overlapping nothing, on a screen with room; the
# keys go on reaching the game.
got=$(ZIELFELD_SCREEN=1920x1080 bash "$xserver" bash -c 'framed --ereignisse')
read -r x y width height view_x view_y view_width view_height kept ended <<<"$got"
if [ -z "${view_height:-}" ]; then
    fail "with --ereignisse under openbox no events view was found beside the game: \"$got\""
elif [ "$view_x" -ge $((x + width)) ] && [ "$view_y" -ge 0 ] && [ $((view_x + view_width)) -le 1920 ] \
    && [ $((view_y + view_height)) -le 1080 ]; then
    echo "ok with --ereignisse the view stands whole beside the game: $view_x, $view_y, $view_width x $view_height"
else
    fail "with --ereignisse the view stands at $view_x, $view_y, $view_width x $view_height beside the game at $x, $y, $width x $height"
fi
if [ "${kept:-}" = kept ]; then
    echo "ok the game moved partly off the screen by hand stays where it was put"
else
    fail "the game moved partly off the screen by hand did not stay where it was put: \"$got\""
fi
if [ "${ended:-}" = ended ]; then
    echo "ok with the view open, Return right after the start reaches the game and closes it"
else
    fail "with the view open, Return right after the start did not close the game: the view took the focus"
fi
exit $failures
