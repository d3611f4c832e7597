#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Changes the running game by hand through the desktop's accessibility bus, as a screen
reader's user would: opens the events view's panel of changes by hand, chooses Start's
row of bindings and calls its handler, types a value and takes it back by its button, in
sight in a window as narrow as the room beside the game, and types a value out of
bounds; each change is told once, with what it did, and the refusal once, with the range
allowed; the game shows what the call did.

Usage: accessibility_changes.py PROGRAM (on an X server and a session whose
accessibility bus comes up when this script first asks for it)."""

import subprocess
import sys
import time

from atspitree import named, press, skip_without_tools, the_game, wait_for

skip_without_tools()
pyatspi = None
GLib = None

# The description of the view's label that a screen reader is told by.
ANNOUNCEMENTS = "Was ein Bildschirmleser gesagt bekommt"


class Told:
    """What the view tells a screen reader: each name its announcements take."""

    def __init__(self):
        self.lines = []
        pyatspi.Registry.registerEventListener(self.heard, "object:property-change:accessible-name")

    def heard(self, event):
        if event.source is not None and event.source.description == ANNOUNCEMENTS:
            self.lines.append(event.source.name)

    def once(self, what, start):
        """The one line told that starts so, waited for; a second fails."""
        def found():
            # The bus's messages are read only while its loop runs.
            while GLib.MainContext.default().iteration(False):
                pass
            pyatspi.Registry.pumpQueuedEvents()
            return [line for line in self.lines if line.startswith(start)]
        wait_for(what, found, 5)
        # Another refresh of the view, which would tell it again.
        time.sleep(1.5)
        told = found()
        self.lines.clear()
        assert len(told) == 1, f"{what}: told {len(told)} times: {told}"
        return told[0]


def choose_row(table, source):
    grid = table.queryTable()
    for row in range(grid.nRows):
        if grid.getAccessibleAt(row, 0).name.startswith(source + " "):
            grid.addRowSelection(row)
            return
    raise AssertionError(f"no row of {source}")


def set_value(view, value):
    field = named(view, "Neuer Wert:", "text")
    editable = field.queryEditableText()
    editable.setTextContents(value)
    press(named(view, "Setzen"))


def play(application):
    window = application.getChildAtIndex(0)
    named(window, "Huhn 18")
    view = wait_for("the events view", lambda: next(
        (application.getChildAtIndex(index) for index in range(application.childCount)
         if application.getChildAtIndex(index).name == "Ereignisse – Zielfeld"), None))
    told = Told()
    press(named(view, "Von Hand ändern"))
    named(view, "Jetzt aufrufen")

    set_value(view, "50")
    line = told.once("the value set by hand told", "Von Hand: Image1.Left = 50")
    print(f"ok a value typed and set, told once: \"{line}\"")

    choose_row(named(view, "Bindungen"), "Button1")
    start = named(window, "... und Los geht's!!!")
    press(named(view, "Jetzt aufrufen"))
    line = told.once("the call by hand told", "Von Hand: Button1Click aufgerufen")
    assert "Button1 gesperrt" in line, line
    wait_for("Start disabled", lambda: not start.getState().contains(pyatspi.STATE_SENSITIVE), 5)
    print(f"ok a handler called by hand, told once: \"{line}\"")

    undo = named(view, "Rückgängig")
    assert undo.getState().contains(pyatspi.STATE_SHOWING), "Rückgängig is out of sight"
    # The call is an event of the game's, which stays: what is taken back is the value.
    assert undo.description == "Nimmt zurück: Image1.Left = 50", undo.description
    press(undo)
    # Back to where the chicken was before the change, which the running game's ticks chose.
    line = told.once("the change taken back told", "Von Hand: Rückgängig: Image1.Left = ")
    assert not start.getState().contains(pyatspi.STATE_SENSITIVE), "the call was taken back"
    print(f"ok the change named and taken back by its button, the call's effect kept, told once: \"{line}\"")
    set_value(view, "40000")
    line = told.once("the refusal told", "Image1.Left: 40000 ist zu groß")
    assert "von -32767 bis 32767" in line, line
    print(f"ok a value out of bounds refused, told once: \"{line}\"")
    return 0


def main(program):
    global pyatspi, GLib
    game = subprocess.Popen([program, "--ereignisse"], stderr=subprocess.PIPE, text=True)
    try:
        subprocess.run(["xdotool", "search", "--sync", "--name", "allerhand mit Ereignissen"],
                       stdout=subprocess.DEVNULL, timeout=30, check=True)
        import pyatspi
        from gi.repository import GLib
        return play(wait_for("the game in the accessibility tree", the_game))
    except Exception as error:
        print(f"FAIL: {error!r}")
        return 1
    finally:
        game.kill()
        game.wait()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
