#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The game built from a layout file on the command line, on the X server that
# scripts/xserver.sh gives it: a variant of its own layout opens the game's window; a
# file the layout reader refuses, or none, starts no game: the message, naming the
# place and the fault, on the error output and in a box, and exit code 1 once the box is
# closed.
#   layout_option.sh PROGRAM LAYOUT
set -u
program=$1 layout=$2
source awaitwindow.sh
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

sed 's|<Interval>200</Interval>|<Interval>50</Interval>|' "$layout" >"$dir/variante.xml"
head -c 2000 "$layout" >"$dir/abgeschnitten.xml"
sed 's|<OnClick>Image7Click</OnClick>|<OnClick>Image77Click</OnClick>|' "$layout" >"$dir/behandler.xml"

# A file the game starts from: its window comes.
starts() {
    local name=$1 game
    "$program" --layout "$dir/$name" >"$dir/log" 2>&1 &
    game=$!
    if await_window 'allerhand mit Ereignissen' $game >/dev/null; then
        echo "ok $name: the game starts from it"
    else
        echo "FAIL: $name: no game; the program said:"; cat "$dir/log"
        failures=$((failures + 1))
    fi
    kill $game 2>/dev/null; wait $game 2>/dev/null
}

# A file refused: the message on the error output holds TEXT, and the program ends with
# exit code 1 once its box is closed.
refused() {
    local name=$1 text=$2 game box code
    "$program" --layout "$dir/$name" >"$dir/log" 2>&1 &
    game=$!
    if box=$(await_window '^Zielfeld$' $game); then
        xdotool windowfocus --sync "$box" key Return
    fi
    if ! timeout 20 tail --pid=$game -f /dev/null; then
        echo "FAIL: $name: the program is still running after 20 s"; kill $game; failures=$((failures + 1)); return
    fi
    wait $game
    code=$?
    if [ $code -eq 1 ] && grep -qF -- "$text" "$dir/log" && ! xdotool search --name 'allerhand mit Ereignissen' >/dev/null 2>&1; then
        echo "ok $name: refused with \"$text\", exit code 1"
    else
        echo "FAIL: $name: exit code $code, the program said:"; cat "$dir/log"
        failures=$((failures + 1))
    fi
}

starts variante.xml
refused abgeschnitten.xml "$dir/abgeschnitten.xml, Zeile "
refused behandler.xml "behandler.xml, Zeile 68: Image7.OnClick: TForm1 hat keinen Handler Image77Click"
refused fehlt.xml "Das Layout $dir/fehlt.xml lässt sich nicht öffnen"
exit $failures
