#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Plays a whole game through the desktop's accessibility bus, as a screen reader or a
switch-access tool would, started after the game: finds the game in the tree, presses
Start, hits all eighteen targets through their actions, reads the count, watches the
win picture blink, presses Stop, Retry and Close, and checks that the program ends with
exit code 0. The game runs with its events view open (--ereignisse), which a screen
reader reads too: its buttons and check box by their German names, its table of
bindings cell by cell, and its status line, held and going on again by its buttons.

Usage: accessibility_game.py PROGRAM (on an X server and a session whose accessibility
bus comes up when this script first asks for it)."""

import subprocess
import sys

from atspitree import named, press, skip_without_tools, the_game, wait_for

skip_without_tools()
pyatspi = None


def sensitive(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def print_tree(root, depth=0):
    print("  " * depth + f"{root.getRoleName()} \"{root.name}\"")
    for index in range(root.childCount):
        child = root.getChildAtIndex(index)
        if child is not None:
            print_tree(child, depth + 1)


def main(program):
    global pyatspi
    game = subprocess.Popen([program, "--ereignisse"], stderr=subprocess.PIPE, text=True)
    try:
        # Only once the game's window is up does the screen reader start, and with it
        # the accessibility bus: the game must come into the tree all the same.
        subprocess.run(["xdotool", "search", "--sync", "--name", "allerhand mit Ereignissen"],
                       stdout=subprocess.DEVNULL, timeout=30, check=True)
        import pyatspi
        return play(game)
    except Exception as error:
        print(f"FAIL: {error!r}")
        return 1
    finally:
        if game.poll() is None:
            game.kill()
            print("FAIL: the game was still running; its error output:", game.communicate()[1])


def cell(table, source, column):
    """The text of the table's cell in the row of source, under the column's title. A
    source is named with what the class sees of it: "Button1 – „… und Los geht's!!!“"."""
    grid = table.queryTable()
    titles = [grid.getColumnDescription(index) for index in range(grid.nColumns)]
    for row in range(grid.nRows):
        name = grid.getAccessibleAt(row, 0).name
        if name == source or name.startswith(source + " – "):
            return grid.getAccessibleAt(row, titles.index(column)).name
    raise AssertionError(f"no row of {source} among {grid.nRows}, columns {titles}")


def read_view(application):
    view = wait_for("the events view", lambda: next(
        (application.getChildAtIndex(index) for index in range(application.childCount)
         if application.getChildAtIndex(index).name == "Ereignisse – Zielfeld"), None))
    for name in ("Anhalten", "Weiter", "Einzelschritt", "Protokoll speichern …", "Fensterskizze zeigen"):
        named(view, name)
    table = named(view, "Bindungen")
    wait_for("Start counted in the table", lambda: cell(table, "Button1", "Anzahl") == "1", 5)
    print("ok the events view reads, in German, its buttons and its table; Button1's row:",
          cell(table, "Button1", "Ereignisbehandler"), cell(table, "Button1", "Anzahl"), cell(table, "Button1", "Zuletzt"))
    status = named(view, "Läuft.")
    press(named(view, "Anhalten"))
    wait_for("the status held", lambda: status.name.startswith("Angehalten. Nächstes Ereignis: "), 5)
    print(f"ok Anhalten holds the game, and the status line says \"{status.name}\"")
    press(named(view, "Weiter"))
    wait_for("the status going on", lambda: status.name == "Läuft.", 5)
    print("ok Weiter lets it go on: \"Läuft.\"")


def play(game):
    application = wait_for("the game in the accessibility tree", the_game)
    window = application.getChildAtIndex(0)
    named(window, "Huhn 18")
    print_tree(application)

    # A button's action clicks it a moment later, as Qt animates the press.
    start = named(window, "... und Los geht's!!!")
    press(start)
    wait_for("Start disabled", lambda: not sensitive(start), 5)
    read_view(application)
    counter = named(window, "Trefferzahl")
    count = lambda: counter.queryText().getText(0, -1)
    for number in range(1, 19):
        press(named(window, f"Huhn {number}"))
        wait_for(f"the count {number}", lambda: count() == str(number), 5)
    print("ok all eighteen targets hit through their actions; Trefferzahl reads", count())

    flags = named(window, "Zielflaggen")
    seen = set()
    wait_for("the win picture shown and hidden", lambda: seen.add(showing(flags)) or seen == {True, False}, 3)
    print("ok Zielflaggen blinks: seen showing and hidden")

    retry = named(window, "Wiederholen")
    press(named(window, "OK - fertsch!!!"))
    wait_for("Retry enabled", lambda: sensitive(retry), 5)
    press(retry)
    wait_for("the count reset", lambda: count() == "0", 5)
    print("ok Stop and Retry pressed; Trefferzahl reads 0")
    press(named(window, "Schließen"))
    code = game.wait(timeout=20)
    if code != 0:
        print(f"FAIL: exit code {code}; error output:", game.stderr.read())
        return 1
    print("ok the game ended with exit code 0")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
