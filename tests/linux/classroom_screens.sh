#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# The events view for a class on the screens of a classroom's projectors, each a private
# X server of that size, without a window manager and under openbox
# (classroom_screens.py says what each is checked for). A screen of 768 lines leaves the
# view a band of 161 above the game, 125 with frames, where it shows a ticker.
#   classroom_screens.sh PROGRAM LAYOUT XSERVER, the script that runs a command on a
#   private X server
set -u
program=$1 layout=$2 xserver=$3
here=$(dirname "$0")
failures=0
skipped=0
for screen in 1280x720 1024x768 1920x1080; do
    for manager in '' --openbox; do
        ZIELFELD_SCREEN=$screen bash "$xserver" /usr/bin/python3 "$here/classroom_screens.py" "$program" "$layout" \
            $manager
        case $? in
            0) ;;
            77) skipped=$((skipped + 1)) ;;
            *) failures=$((failures + 1)) ;;
        esac
    done
done
# Skipped as a whole only where nothing could be tried.
[ "$failures" -eq 0 ] && [ "$skipped" -eq 6 ] && exit 77
exit $failures
