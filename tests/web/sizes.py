# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The page drawn whole on every screen, in headless Chromium's device emulation: phones,
tablets and laptops at 1, 1.25, 1.5, 2, 2.625 and 3 device pixels a CSS pixel, held
upright and sideways (the laptops upright), with the events panel closed and open. On each, the window's
controls (the eighteen chickens, the four buttons, the speed bar, the count) are found
on the screenshot where the window shows them, as the page drawn at one pixel a pixel
shows them; the canvas holds as many pixels as the screen shows of it, or the window's
own where the screen shows fewer; and the open panel stands beside the window or below
it, whole across the screen, never over it. A screenshot of each screen the window was
not found whole on is left in SHOTS.
    sizes.py PAGE SHOTS LAYOUT"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from gamescreen import WING, Places  # noqa: E402
from screens import Device, box  # noqa: E402

# Each screen: its name, its size upright in CSS pixels, its device pixels a CSS pixel,
# and whether its browser is a phone's or a tablet's, which scales a page to fit, or a
# laptop's, which does not.
SCREENS = [
    ("laptop", (1280, 800), 1, False),
    ("laptop", (1536, 864), 1.25, False),
    ("laptop", (1280, 720), 1.5, False),
    ("laptop", (1440, 900), 2, False),
    ("tablet", (1280, 800), 1, True),
    ("tablet", (800, 1280), 1.5, True),
    ("tablet", (768, 1024), 2, True),
    ("phone", (375, 667), 2, True),
    ("phone", (412, 732), 2.625, True),
    ("phone", (390, 844), 3, True),
]
# How far, on average over a control's box, the screen may show it from the window
# drawn at one pixel a pixel, in levels of 255: what scaling the picture up or down
# blurs of its edges, and far less than a control drawn elsewhere or not at all.
LIKENESS = 24


def controls(places):
    names = [f"Image{number}" for number in range(1, 19)] + ["Button1", "Button2", "BitBtn1", "BitBtn2",
                                                             "ScrollBar1", "Edit1"]
    return {name: places.frame(name) for name in names}


def client_area(device):
    """The window's client area as the screen shows it, brought to the window's size."""
    from PIL import Image

    x, y, width, height = device.screen_rect((0, 0, 972, 607))
    return device.shot().crop((x, y, x + width, y + height)).resize((972, 607), Image.BOX)


def unlike(shown, drawn, frame):
    """The mean difference of a box between two pictures of the window, in levels of 255."""
    x, y, width, height = frame
    first, second = (picture.crop((x, y, x + width, y + height)).getdata() for picture in (shown, drawn))
    return sum(abs(a - b) for one, other in zip(first, second) for a, b in zip(one, other)) / (3 * width * height)


def reference(server, places):
    """The window as the page draws it at one pixel a pixel, before any play."""
    with page.browser() as driver:
        game = page.Game(driver, server.address)
        return game.client() if game.drawn(places.field) else None


def pixels(device):
    """The canvas's pixels, and those the screen shows of it."""
    return device.driver.execute_script("""
        const canvas = document.getElementById("screen"), box = canvas.getBoundingClientRect();
        const shown = visualViewport.scale * arguments[0];
        return [canvas.width, canvas.height, box.width * shown, box.height * shown];""", device.ratio)


def swept(server, checks, places, shots, drawn):
    frames = controls(places)
    with page.browser(["--touch-events=enabled"]) as driver:
        for name, upright, ratio, mobile in SCREENS:
            # A laptop's screen is not turned.
            for size in (upright, upright[::-1]) if mobile else (upright,):
                for query in ("", "?ereignisse"):
                    what = f"{name} of {size[0]} x {size[1]} at {ratio}{' with the panel' if query else ''}"
                    device = Device(driver, size, size, ratio, mobile)
                    page.Game(driver, server.address + query)
                    opened = lambda: not query or driver.execute_script(
                        "return document.querySelectorAll('#events-table tbody tr').length > 0"
                        " && !document.getElementById('events').hidden")
                    if not checks.check(page.wait_for(lambda: device.first(WING, places.field) and opened(), 60),
                                        f"on a {what} the window is drawn"):
                        continue
                    shown = client_area(device)
                    apart = [name for name, frame in frames.items() if unlike(shown, drawn, frame) > LIKENESS]
                    if not checks.check(not apart, f"on a {what} each of the window's controls is shown where the "
                                        "window has it", f"not {apart}"):
                        shown.save(os.path.join(shots, f"{name}-{size[0]}x{size[1]}-{ratio}{'-panel' if query else ''}.png"))
                    held_width, held_height, seen_width, seen_height = pixels(device)
                    expected = (max(972, round(seen_width)), max(607, round(seen_height)))
                    checks.check(abs(held_width - expected[0]) <= 1 and abs(held_height - expected[1]) <= 1,
                                 f"on a {what} the canvas holds the pixels the screen shows of it, or the window's",
                                 f"{held_width} x {held_height} shown in {seen_width:.0f} x {seen_height:.0f}")
                    if query:
                        placed(device, checks, what, size)


def placed(device, checks, what, size):
    """The panel beside the window or below it, whole across what the screen shows."""
    driver = device.driver
    window, panel = box(driver, "screen"), box(driver, "events")
    apart = panel[0] >= window[2] - 0.5 or panel[1] >= window[3] - 0.5
    across = panel[0] >= -0.5 and panel[2] <= size[0] + 0.5
    checks.check(apart and across, f"on a {what} the panel stands beside the window or below it, whole across "
                 "the screen", f"window {[round(edge) for edge in window]}, panel {[round(edge) for edge in panel]}")


def main(folder, shots, layout):
    os.makedirs(shots, exist_ok=True)
    places = Places(layout)

    def test(server, checks):
        drawn = reference(server, places)
        if checks.check(drawn, "the window is drawn at one pixel a pixel"):
            swept(server, checks, places, shots, drawn)

    return page.run(folder, test)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
