# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The page answers the right mouse button and the finger as the desktop game answers
the mouse: a right click on the speed bar opens its menu, in German; Escape closes it,
and the game goes on (the menu froze the page when it waited in an event loop of its
own); its entry "Anfang", chosen with the keys, moves the bar; on a
touch screen a tap on Start starts the game and a tap on a chicken hits it, and a
finger's drag across the window neither pans nor zooms the page. A screenshot of the
open menu is left in SHOTS.
    input.py PAGE SHOTS LAYOUT
LAYOUT is the game's stored layout, which gives the places of the controls."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from gamescreen import WING, Places  # noqa: E402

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


def taps(game, checks, places):
    placed = game.digest(places.field)
    game.tap(*places.start)
    checks.check(game.until_changed(places.field, placed), "a tap on Start starts the game")
    retry_greyed = game.digest(places.retry)
    game.tap(*places.stop)
    checks.check(game.until_changed(places.retry, retry_greyed), "a tap on Stop stops it")
    spot = game.first(WING, places.field)
    before = game.digest(places.count)
    game.tap(*spot)
    checks.check(game.until_changed(places.count, before), f"a tap on the chicken at {spot} hits it")


def drag(game, checks, places):
    """A finger drawn across the field, from one corner to the other, on a page zoomed in
    to twice its size, where the browser would pan the page under a finger that the
    page does not keep for itself, and a second finger would zoom it."""
    driver = game.driver
    driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 2})
    view = "return [visualViewport.pageLeft, visualViewport.pageTop, visualViewport.scale, scrollX, scrollY]"
    before = driver.execute_script(view)
    x, y, width, height = places.field
    game.touch("touchStart", x + width // 2, y + height // 2)
    for step in range(1, 11):
        game.touch("touchMove", x + width // 2 - step * 20, y + height // 2 - step * 15)
    game.touch("touchEnd", x + width // 2 - 200, y + height // 2 - 150)

    def moved():
        now = driver.execute_script(view)
        return now if now != before else None

    after = page.wait_for(moved, 1)
    checks.check(after is None, "a finger's drag across the window neither pans nor zooms the page",
                 f"the view went from {before} to {after}")


def main(folder, shots, layout):
    os.makedirs(shots, exist_ok=True)
    places = Places(layout)

    # Each in a browser of its own, once the window is drawn.
    def drawn(name, test):
        def run(server, checks):
            with page.browser() as driver:
                game = page.Game(driver, server.address)
                if checks.check(page.wait_for(lambda: game.shown(places.field), 60), f"the window is drawn ({name})"):
                    test(game, checks, places)
        return run

    return page.run(folder, drawn("menu", lambda game, checks, places: menu(game, checks, places, shots)),
                    drawn("taps", taps), drawn("drag", drag))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
