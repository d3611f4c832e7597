# shellcheck shell=bash disable=SC2154
# ($windows is the sourcing test's)
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

# What the Windows tests share, sourced by them with the folder of the Windows build
# in $windows: Qt for Windows and Wine, or a skip that says how to get them; Wine in a
# prefix of the tests' own, quiet, and without the helpers that would reach outside it
# (menu entries on this desktop, the .NET and HTML runtimes it would offer to download).
source require.sh
source awaitwindow.sh
# shellcheck source=scripts/windows/paths.sh
source "$zielfeld_sources/scripts/windows/paths.sh"

require_windows_qt() { require_qt Windows "bash scripts/windows.sh QTSVG_ARCHIVE QTTRANSLATIONS_ARCHIVE"; }
require_windows() {
    require_windows_qt
    require_tools windows-test
}

export WINEPREFIX="$windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

# Makes the prefix on first use, and waits until Wine has settled in it.
wine_ready() {
    wineboot --init >/dev/null 2>&1
    wineserver --wait
}

# The game's stored layout, and the place of a control in the window's client area as
# it gives it: place NAME prints "x y" of a button's centre (gamescreen.py).
layout="$zielfeld_sources/src/eventhandler.xml"
place() { python3 -m gamescreen "$layout" "$1"; }

# The unpacked zip, its program and the packages' names.
version_name() { basename "$(ls "$windows"/build/zielfeld-*-win64.zip)" .zip; }
version_number() { local name; name=$(version_name); name=${name#zielfeld-}; echo "${name%-win64}"; }

# The zip unpacked into a folder of the test's own, removed when the test ends: sets
# work, that folder, and name, the zip's name and its one folder's.
unpack_zip() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    name=$(version_name)
    (cd "$work" && cmake -E tar xf "$windows/build/$name.zip")
}
