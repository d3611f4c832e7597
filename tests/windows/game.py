# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Plays the game in its window on the X server, shown there by Wine, as a player would:
its title and a client area of 972 x 607; then a whole game to the blinking flags, as
in the page (gamescreen.py), where after Stop the field as the jumps left it on the
screen must equal the field drawn anew whole (the window made smaller and as large
again), so that no jump left a chicken drawn in part; and C at the end. Screenshots
are left in SHOTS.
    game.py WINDOW LAYOUT SHOTS
WINDOW is the X window of the game; LAYOUT the game's stored layout."""

import io
import os
import subprocess
import sys

from gamescreen import Checks, Places, Screen, play_to_the_win, wait_for  # noqa: E402


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True, check=True).stdout


class WineScreen(Screen):
    """The window's client area on the X server's screen, and the mouse and keys there."""

    def __init__(self, window):
        self.window = window
        geometry = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", window).split())
        self.x, self.y = int(geometry["X"]), int(geometry["Y"])
        self.size = int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def client(self):
        from PIL import Image

        png = subprocess.run(["import", "-silent", "-window", "root", "png:-"], capture_output=True, check=True).stdout
        width, height = self.size
        return Image.open(io.BytesIO(png)).convert("RGB").crop((self.x, self.y, self.x + width, self.y + height))

    def click(self, x, y):
        xdotool("mousemove", "--sync", self.x + x, self.y + y, "click", "1")

    def key(self, name):
        xdotool("key", name)


def redrawn_whole(screen, checks, field, shots):
    left = screen.digest(field)
    xdotool("windowsize", screen.window, 900, 500)
    checks.check(screen.until_changed(field, left), "the window becomes smaller")
    xdotool("windowsize", screen.window, *screen.size)
    same = wait_for(lambda: screen.digest(field) == left, 10)
    if not same:
        screen.client().save(os.path.join(shots, "redrawn.png"))
    checks.check(same, "the field the jumps left on the screen is the field drawn anew",
                 "it differs from what the jumps left (playing.png, redrawn.png)")


def main(window, layout, shots):
    try:
        import PIL  # noqa: F401
    except ImportError:
        print("SKIP: python3-pil is missing (bash scripts/setup.sh windows-test installs it)")
        return 77
    os.makedirs(shots, exist_ok=True)
    places = Places(layout)
    checks = Checks()
    screen = WineScreen(window)
    title = xdotool("getwindowname", window).strip()
    checks.check(title == places.title, f"the window's title: {places.title}", title)
    checks.check(screen.size == places.client_size, "the client area is 972 x 607", str(screen.size))
    play_to_the_win(screen, checks, places, shots,
                    after_stop=lambda screen, checks: redrawn_whole(screen, checks, places.field, shots))
    screen.key("c")
    return min(checks.failures, 1)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
