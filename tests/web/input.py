# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The page answers the right mouse button and the finger as the desktop game answers
the mouse: a right click on the speed bar opens its menu, in German; Escape closes it,
and the game goes on (the menu froze the page when it waited in an event loop of its
own); its entry "Anfang", chosen with the keys, moves the bar; on a
touch screen a tap on Start starts the game and a tap on a chicken hits it, and a
finger's drag across the window does not pan the page, which the page keeps the
browser from. A screenshot of the
open menu is left in SHOTS.
    input.py PAGE SHOTS LAYOUT
LAYOUT is the game's stored layout, which gives the places of the controls."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from gamescreen import Places  # noqa: E402

GERMAN = ["Hierher scrollen", "Anfang", "Ende", "Eine Seite nach oben", "Eine Seite nach unten",
          "Nach oben scrollen", "Nach unten scrollen"]


def menu(game, checks, places, shots):
    # Where Qt opens the menu: below and to the right of the click, within the client area.
    MENU = (*places.speed_thumb, 170, 190)
    before = game.digest(MENU)
    game.click(*places.speed_thumb, button="right")
    if not checks.check(game.until_changed(MENU, before), "a right click on the speed bar opens a menu"):
        return
    client = game.client()
    client.save(os.path.join(shots, "menu.png"))
    read = page.read_text(game.region(MENU, client))
    lines = [line.strip() for line in read.splitlines() if line.strip()]
    checks.check(all(entry in lines for entry in GERMAN), "the menu speaks German", f"read {lines}")

    game.key("Escape")
    closed = page.wait_for(lambda: game.digest(MENU) == before, 10)
    checks.check(closed, "Escape closes the menu")

    # Its second entry, "Anfang", chosen with the keys: the thumb goes to the top.
    bar = game.digest(places.speed_bar)
    game.click(*places.speed_thumb, button="right")
    game.until_changed(MENU, before)
    game.keys(page.KEYS["Down"], page.KEYS["Down"], page.KEYS["Enter"])
    checks.check(game.until_changed(places.speed_bar, bar), "the menu's \"Anfang\" moves the speed bar")
    placed = game.digest(places.field)
    game.click(*places.start)
    checks.check(game.until_changed(places.field, placed),
                 "after the menu the game goes on: Start makes the chickens jump")
    retry_greyed = game.digest(places.retry)
    game.click(*places.stop)
    game.until_changed(places.retry, retry_greyed)


def drag(game, checks, places):
    """A finger drawn across the window on a page zoomed in to twice its size, where the
    browser would pan the page under a finger that the page does not keep for itself."""
    driver = game.driver
    driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 2})
    view = "return [visualViewport.pageLeft, visualViewport.pageTop, visualViewport.scale, scrollX, scrollY]"
    before = driver.execute_script(view)
    # A place in the window's field as the finger finds it on the zoomed screen, where the
    # drag stays on the window.
    x, y = driver.execute_script("""
        const box = document.getElementById("screen").getBoundingClientRect();
        return [(box.left + box.width / 3 - visualViewport.offsetLeft) * visualViewport.scale,
                (box.top + box.height / 3 - visualViewport.offsetTop) * visualViewport.scale];""")

    def touch(kind, at):
        point = {"x": at[0], "y": at[1], "radiusX": 1, "radiusY": 1, "force": 1, "id": 0}
        driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                               {"type": kind, "touchPoints": [] if kind == "touchEnd" else [point]})

    touch("touchStart", (x, y))
    for step in range(1, 11):
        touch("touchMove", (x - step * 20, y - step * 15))
    touch("touchEnd", (x - 200, y - 150))

    def moved():
        now = driver.execute_script(view)
        return now if now != before else None

    after = page.wait_for(moved, 1)
    checks.check(after is None, "a finger's drag across the window does not pan the page",
                 f"the view went from {before} to {after}")


def main(folder, shots, layout):
    os.makedirs(shots, exist_ok=True)
    places = Places(layout)

    # Each in a browser of its own, once the window is drawn; a finger's, one that
    # takes touches as a touch screen gives them from the page's start.
    def drawn(name, test, fingers=False):
        def run(server, checks):
            with page.browser(["--touch-events=enabled"] if fingers else ()) as driver:
                if fingers:
                    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 2})
                game = page.Game(driver, server.address)
                if checks.check(game.drawn(places.field), f"the window is drawn ({name})"):
                    test(game, checks, places)
        return run

    return page.run(folder, drawn("menu", lambda game, checks, places: menu(game, checks, places, shots)),
                    drawn("taps", page.taps), drawn("drag", drag, fingers=True))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
