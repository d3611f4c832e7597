# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""What the tests that play the game off a screen share, wherever the screen is (a page
in headless Chromium, Wine on a private X server): the places of the window's client
area as the stored layout gives them, the pixels of a screenshot, bounded waits, the
checks' report, and the play-through of a whole game to the blinking flags."""

import hashlib
import os
import sys
import time
from xml.etree import ElementTree

# A chicken's wing, and the black of the flags' squares.
WING = (0xA8, 0x6B, 0x33)
FLAG_BLACK = (0x11, 0x11, 0x11)
# A group box's frame and caption, around the room inside it: left, top, right, bottom.
BOX_FRAME = (2, 14, 2, 2)


class Places:
    """Where the controls stand in the window's client area, as the layout places them
    (each within its container): rectangles (x, y, width, height) and the centres of
    the buttons and of the speed bar's thumb at its stored position."""

    def __init__(self, layout):
        root = ElementTree.parse(layout).getroot()
        self.title = root.findtext("Caption")
        self.client_size = (int(root.findtext("ClientWidth")), int(root.findtext("ClientHeight")))
        self._frames = {}
        self._place(root, 0, 0)
        self.start = self.centre("Button1")
        self.stop = self.centre("Button2")
        self.retry = self.frame("BitBtn1")
        self.close = self.centre("BitBtn2")
        self.speed_bar = self.frame("ScrollBar1")
        self.speed_thumb = self.centre("ScrollBar1")
        self.count = self.frame("Edit1")
        self.flags = self.frame("Image19")
        x, y, width, height = self.frame("GroupBox1")
        left, top, right, bottom = BOX_FRAME
        self.field = (x + left, y + top, width - left - right, height - top - bottom)
        self.chickens = [self.frame(f"Image{number}") for number in range(1, 19)]

    def _place(self, element, x, y):
        for child in element.findall("object"):
            if child.findtext("Left") is None:
                continue  # no control: a timer
            left, top = x + int(child.findtext("Left")), y + int(child.findtext("Top"))
            self._frames[child.get("name")] = (left, top, int(child.findtext("Width")), int(child.findtext("Height")))
            self._place(child, left, top)

    def frame(self, name):
        return self._frames[name]

    def centre(self, name):
        x, y, width, height = self._frames[name]
        return x + width // 2, y + height // 2


def main(layout, name):
    """Prints the place of a control for a shell script: "x y" of the centre of a button
    or the speed bar's thumb (start, stop, close, speed_thumb), "x y width height" of a
    rectangle."""
    print(*getattr(Places(layout), name))


def wait_for(condition, seconds=30, interval=0.05):
    """The condition's first true value within the time, else None."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(interval)


def region(image, rectangle):
    x, y, width, height = rectangle
    return image.crop((x, y, x + width, y + height))


class Checks:
    """Counts and prints what a test found, as the suite's other tests do."""

    def __init__(self):
        self.failures = 0

    def check(self, passed, what, otherwise=""):
        if passed:
            print(f"ok {what}")
        else:
            print(f"FAIL: {what}" + (f": {otherwise}" if otherwise else ""))
            self.failures += 1
        return passed


class Screen:
    """The game's window as a screen shows it. A screen of a kind gives client(), the
    client area as an RGB image, and click(x, y) and key(name) at places of it."""

    def region(self, rectangle, image=None):
        return region(image or self.client(), rectangle)

    def count(self, colour, rectangle):
        return sum(1 for pixel in self.region(rectangle).getdata() if pixel == colour)

    def first(self, colour, rectangle):
        image = self.region(rectangle)
        for index, pixel in enumerate(image.getdata()):
            if pixel == colour:
                return rectangle[0] + index % image.width, rectangle[1] + index // image.width
        return None

    def digest(self, rectangle):
        return hashlib.sha256(self.region(rectangle).tobytes()).hexdigest()

    def until_changed(self, rectangle, before, seconds=10):
        return wait_for(lambda: self.digest(rectangle) != before, seconds)

    def shows(self, colour, rectangle):
        return any(pixel == colour for pixel in self.region(rectangle).getdata())


def play_to_the_win(screen, checks, places, shots, after_stop=None, after_hit=None):
    """Plays a whole game as a player would: the eighteen chickens at their places;
    Start, and the speed bar set to 1 ms with its Home key; jumps seen; Stop, which
    enables Retry, and the chickens hold still; a click on each chicken seen hides it
    and changes the count; the eighteenth makes the flags blink. after_stop(screen,
    checks) and after_hit(hits) add what a screen of a kind checks then. Screenshots of
    the start, the game and the win are left in shots. Whether it came to the win."""
    def drawn():
        image = screen.client()
        return image if any(pixel == WING for pixel in region(image, places.field).getdata()) else None

    client = wait_for(drawn, 60)
    if not checks.check(client, "the window is drawn"):
        return False
    client.save(os.path.join(shots, "start.png"))
    missing = [place for place in places.chickens if not any(pixel == WING for pixel in region(client, place).getdata())]
    checks.check(not missing, "the eighteen chickens stand at their places", f"none at {missing}")

    retry_greyed = screen.digest(places.retry)
    placed = screen.digest(places.field)
    screen.click(*places.start)
    screen.click(*places.speed_thumb)
    screen.key("Home")  # the bar to its top, 1 ms
    checks.check(screen.until_changed(places.field, placed), "Start makes the chickens jump")
    screen.click(*places.stop)
    checks.check(screen.until_changed(places.retry, retry_greyed), "Stop enables Retry")
    screen.client().save(os.path.join(shots, "playing.png"))
    held = screen.digest(places.field)
    checks.check(not screen.until_changed(places.field, held, seconds=1), "after Stop the chickens hold still")
    if after_stop:
        after_stop(screen, checks)

    hits = 0
    for _ in range(40):
        spot = screen.first(WING, places.field)
        if not spot:
            break
        before = screen.digest(places.count)
        screen.click(*spot)
        if not screen.until_changed(places.count, before):
            checks.check(False, f"a click on a chicken at {spot} changes the count")
            break
        hits += 1
        if after_hit:
            after_hit(hits)
    checks.check(hits == 18, "eighteen clicks on the chickens seen hid them, each changing the count", f"{hits} hit")

    seen = {"shown": False}

    def blinked():
        client = screen.client()
        black = any(pixel == FLAG_BLACK for pixel in region(client, places.flags).getdata())
        if black and not seen["shown"]:
            client.save(os.path.join(shots, "won.png"))
            seen["shown"] = True
        return seen["shown"] and not black

    return checks.check(wait_for(blinked, 10), "the flags blink after the eighteenth hit")


if __name__ == "__main__":
    main(*sys.argv[1:])
