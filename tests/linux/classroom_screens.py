#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The events view for a class on the screen of a projector, on the private X server
this runs on, with a window manager (openbox) or none: the game started with its view
(--ereignisse), the view turned to its teaching layout (Alt+R) and the game started by its button, then
the game's field covered by no window and the game whole on the screen, and the
capitals of the view's text on a screenshot, the code's the tallest, as tesseract
finds them, at least as tall as a class reads from the back row: 21 pixels, or a
sixtieth of a wider screen's width.

Usage: classroom_screens.py PROGRAM LAYOUT [--openbox]"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
from gamescreen import Checks, Places, wait_for  # noqa: E402

VIEW_TITLE = "Ereignisse – Zielfeld"
# Capitals without overshoot, whose box is the capital's height.
FLAT_CAPITALS = set("EFHILT")


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout


def window_named(pattern):
    found = run("xdotool", "search", "--onlyvisible", "--name", pattern).split()
    return found[0] if found else None


def client_of(window):
    """x, y, width, height of a window's client area on the screen."""
    values = {}
    for line in run("xwininfo", "-id", window).splitlines():
        name, _, value = line.strip().partition(":")
        values[name] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def frame_of(window):
    """The client area with the frame a window manager drew around it, if any."""
    x, y, width, height = client_of(window)
    extents = run("xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2]
    if not extents.strip():
        return x, y, width, height
    left, right, top, bottom = (int(part) for part in extents.split(","))
    return x - left, y - top, width + left + right, height + top + bottom


def overlap(first, second):
    x1, y1, w1, h1 = first
    x2, y2, w2, h2 = second
    return max(0, min(x1 + w1, x2 + w2) - max(x1, x2)) * max(0, min(y1 + h1, y2 + h2) - max(y1, y2))


def settled(window):
    """The window's frame once it stood still for half a second."""
    last = None
    for _ in range(100):
        now = frame_of(window)
        if now == last:
            return now
        last = now
        time.sleep(0.5)
    return last


def capitals(image):
    """The heights of the flat capitals tesseract reads in image: with one thread, as its
    threads wait for one another by spinning, which takes many times longer where the
    other tests keep the cores busy."""
    boxes = subprocess.run(["tesseract", image, "stdout", "makebox"], capture_output=True, text=True, check=False,
                           env=dict(os.environ, OMP_THREAD_LIMIT="1")).stdout
    heights = []
    for line in boxes.splitlines():
        parts = line.split()
        if len(parts) >= 5 and parts[0] in FLAT_CAPITALS:
            heights.append(int(parts[4]) - int(parts[2]))
    return heights


def main(program, layout, managed):
    checks = Checks()
    width, height = (int(part) for part in os.environ["ZIELFELD_SCREEN"].split("x"))
    wanted = max(21, width // 60)
    where = f"on a {width}x{height} screen " + ("under openbox" if managed else "without a window manager")
    manager = None
    if managed:
        manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"), 20)
    game = subprocess.Popen([program, "--ereignisse"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        places = Places(layout)
        game_window = wait_for(lambda: window_named(places.title), 60)
        view = wait_for(lambda: window_named(VIEW_TITLE), 60)
        if not checks.check(bool(game_window and view), f"{where} the game and its view are shown"):
            return checks.failures
        settled(view)
        # The key goes to the view once it has the focus, which a busy window manager
        # gives it a while after it was asked.
        run("xdotool", "windowactivate" if managed else "windowfocus", "--sync", view)
        wait_for(lambda: run("xdotool", "getwindowfocus").strip() == view, 20, 0.2)
        run("xdotool", "key", "--clearmodifiers", "alt+r")
        view_frame = settled(view)
        game_frame = settled(game_window)
        x, y, _, _ = client_of(game_window)
        field_x, field_y, field_width, field_height = places.frame("GroupBox1")
        field = (x + field_x, y + field_y, field_width, field_height)
        checks.check(overlap(field, view_frame) == 0, f"{where} the view covers none of the field",
                     f"the view at {view_frame}, the field at {field}")
        for name, (wx, wy, ww, wh) in (("game", game_frame), ("view", view_frame)):
            checks.check(wx >= 0 and wy >= 0 and wx + ww <= width and wy + wh <= height,
                         f"{where} the {name} is whole on the screen", f"at {(wx, wy, ww, wh)}")
        start_x, start_y = places.start
        run("xdotool", "mousemove", "--sync", str(x + start_x), str(y + start_y), "click", "1")
        with tempfile.TemporaryDirectory() as scratch:
            shot = os.path.join(scratch, "view.png")
            vx, vy, vw, vh = client_of(view)
            found = []

            # Until the view shows the code of the click, or of the ticks after it.
            def large_enough():
                run("import", "-silent", "-window", "root", "-crop", f"{vw}x{vh}+{vx}+{vy}", "+repage", shot)
                found[:] = capitals(shot)
                return max(found, default=0) >= wanted
            wait_for(large_enough, 60, 0.2)
            tallest = max(found, default=0)
            checks.check(tallest >= wanted, f"{where} the view's capitals are {tallest} px tall, at least {wanted}",
                         f"the capitals found: {sorted(found)}")
    finally:
        game.kill()
        game.wait()
        if manager:
            manager.kill()
            manager.wait()
    return checks.failures


if __name__ == "__main__":
    for tool in ("xdotool", "xwininfo", "xprop", "import", "tesseract"):
        if shutil.which(tool) is None:
            print(f"SKIP: {tool} is missing (apt-get install xdotool x11-utils imagemagick tesseract-ocr)")
            sys.exit(77)
    if "--openbox" in sys.argv and shutil.which("openbox") is None:
        print("SKIP: openbox is missing (bash scripts/setup.sh test installs it)")
        sys.exit(77)
    sys.exit(main(sys.argv[1], sys.argv[2], "--openbox" in sys.argv))
