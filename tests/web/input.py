# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The page answers the right mouse button and the finger as the desktop game answers
the mouse: a right click on the speed bar opens its menu, in German; Escape closes it,
and the game goes on (the menu froze the page when it waited in an event loop of its
own); its entry "Anfang", chosen with the keys, moves the bar; on a
touch screen a tap on Start starts the game and a tap on a chicken hits it. A
screenshot of the open menu is left in SHOTS.
    input.py PAGE SHOTS"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from page import COUNT, FIELD, RETRY, SPEED_THUMB, START, STOP, WING  # noqa: E402

# Where Qt opens the menu: below and to the right of the click, within the client area;
# the speed bar, as the layout places it.
MENU = (SPEED_THUMB[0], SPEED_THUMB[1], 170, 190)
SPEED_BAR = (792, 216, 17, 177)
GERMAN = ["Hierher scrollen", "Anfang", "Ende", "Eine Seite nach oben", "Eine Seite nach unten",
          "Nach oben scrollen", "Nach unten scrollen"]


def menu(game, checks, shots):
    before = game.digest(MENU)
    game.click(*SPEED_THUMB, button="right")
    if not checks.check(game.until_changed(MENU, before), "a right click on the speed bar opens a menu"):
        return
    client = game.client()
    client.save(os.path.join(shots, "menu.png"))
    read = page.read_text(game.region(MENU, client))
    lines = [line.strip() for line in read.splitlines() if line.strip()]
    checks.check(all(entry in lines for entry in GERMAN), "the menu speaks German", f"read {lines}")

    game.keys("\ue00c")  # Escape
    closed = page.wait_for(lambda: game.digest(MENU) == before, 10)
    checks.check(closed, "Escape closes the menu")

    # Its second entry, "Anfang", chosen with the keys: the thumb goes to the top.
    bar = game.digest(SPEED_BAR)
    game.click(*SPEED_THUMB, button="right")
    game.until_changed(MENU, before)
    game.keys("\ue015", "\ue015", "\ue007")  # Down, Down, Enter
    checks.check(game.until_changed(SPEED_BAR, bar), "the menu's \"Anfang\" moves the speed bar")
    placed = game.digest(FIELD)
    game.click(*START)
    checks.check(game.until_changed(FIELD, placed), "after the menu the game goes on: Start makes the chickens jump")
    retry_greyed = game.digest(RETRY)
    game.click(*STOP)
    game.until_changed(RETRY, retry_greyed)


def taps(game, checks):
    placed = game.digest(FIELD)
    game.tap(*START)
    checks.check(game.until_changed(FIELD, placed), "a tap on Start starts the game")
    retry_greyed = game.digest(RETRY)
    game.tap(*STOP)
    checks.check(game.until_changed(RETRY, retry_greyed), "a tap on Stop stops it")
    spot = game.first(WING, FIELD)
    before = game.digest(COUNT)
    game.tap(*spot)
    checks.check(game.until_changed(COUNT, before), f"a tap on the chicken at {spot} hits it")


def main(folder, shots):
    os.makedirs(shots, exist_ok=True)

    # Each in a browser of its own, once the window is drawn.
    def drawn(name, test):
        def run(server, checks):
            with page.browser() as driver:
                game = page.Game(driver, server.address)
                if checks.check(page.wait_for(game.shown, 60), f"the window is drawn ({name})"):
                    test(game, checks)
        return run

    return page.run(folder, drawn("menu", lambda game, checks: menu(game, checks, shots)), drawn("taps", taps))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
