# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Plays the page in headless Chromium, served from its folder on 127.0.0.1, as a player
would: the page's title and icon; the window's client area of 972 x 607, whole and
centred in the page; the eighteen chickens at their places; Start, and the speed bar
set to 1 ms with its Home key; jumps seen; Stop, so the chickens hold still; a click on
each chicken seen hides it and the count on the screen goes up by one; the eighteenth
makes the flags blink; C ends the game, and the page says so, with a link that starts
it again. Screenshots of the start, the game, the win and the end are left in SHOTS.
    play.py PAGE SHOTS LAYOUT
LAYOUT is the game's stored layout, which gives the chickens' places."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from page import CLIENT_SIZE, COUNT, FIELD, FLAG_BLACK, FLAGS, RETRY, START, STOP, SPEED_THUMB, WING  # noqa: E402


def hits_shown(game):
    # Inside the box's frame, which would read as a digit.
    x, y, width, height = COUNT
    return page.read_text(game.region((x + 3, y + 3, width - 6, height - 6)), digits=True)


def play(game, checks, shots, layout):
    driver = game.driver
    checks.check(driver.title == page.TITLE, f"the page's title is the window's: {page.TITLE}", driver.title)
    icon = driver.execute_script("return document.querySelector('link[rel=icon]').href")
    checks.check(icon.endswith("/icon.svg"), "the page's icon is the game's", icon)

    drawn = page.wait_for(game.shown, 60)
    if not checks.check(drawn, "the window is drawn", f"the page shows \"{game.message()}\""):
        return
    size = game.canvas.size
    checks.check((size["width"], size["height"]) == CLIENT_SIZE, "the client area is 972 x 607", str(size))
    x, y = game.origin()
    width, height = driver.execute_script("return [innerWidth, innerHeight]")
    centred = abs(x - (width - CLIENT_SIZE[0]) / 2) <= 1 and abs(y - (height - CLIENT_SIZE[1]) / 2) <= 1
    checks.check(centred, "the client area is centred in the page", f"at {x}, {y} of {width} x {height}")
    game.save(os.path.join(shots, "start.png"))

    # The eighteen chickens at the places of the layout, each showing its wing.
    client = game.client()
    missing = [place for place in page.chicken_places(layout)
               if not any(pixel == WING for pixel in game.region(place, client).getdata())]
    checks.check(not missing, "the eighteen chickens stand at their places", f"none at {missing}")
    checks.check(hits_shown(game) == "0", "the count shows 0", hits_shown(game))

    retry_greyed = game.digest(RETRY)
    placed = game.digest(FIELD)
    game.click(*START)
    game.click(*SPEED_THUMB)
    game.keys("\ue011")  # Home: the bar to its top, 1 ms
    checks.check(game.until_changed(FIELD, placed), "Start makes the chickens jump")
    game.click(*STOP)
    checks.check(game.until_changed(RETRY, retry_greyed), "Stop enables Retry")
    game.save(os.path.join(shots, "playing.png"))
    held = game.digest(FIELD)
    checks.check(not game.until_changed(FIELD, held, seconds=1), "after Stop the chickens hold still")

    hits = 0
    for _ in range(40):
        spot = game.first(WING, FIELD)
        if not spot:
            break
        before = game.digest(COUNT)
        game.click(*spot)
        if not game.until_changed(COUNT, before):
            checks.check(False, f"a click on a chicken at {spot} changes the count")
            break
        hits += 1
        if hits in (1, 9):
            shown = page.wait_for(lambda: hits_shown(game) == str(hits), 5)
            checks.check(shown, f"the count shows {hits} after {hits} hits", hits_shown(game))
    checks.check(hits == 18, "eighteen clicks on the chickens seen hid them, each changing the count", f"{hits} hit")

    state = {"shown": False}

    def blinked():
        client = game.client()
        black = any(pixel == FLAG_BLACK for pixel in game.region(FLAGS, client).getdata())
        if black and not state["shown"]:
            client.save(os.path.join(shots, "won.png"))
            state["shown"] = True
        return state["shown"] and not black

    checks.check(page.wait_for(blinked, 10), "the flags blink after the eighteenth hit")

    game.keys("c")
    ended = page.wait_for(game.message, 20)
    checks.check(ended and ended.startswith("Das Spiel ist beendet."), "C ends the game and the page says so",
                 repr(ended))
    driver.save_screenshot(os.path.join(shots, "ended.png"))
    link = driver.find_elements("css selector", "#message a")
    checks.check(link and link[0].text == "Noch einmal spielen", "a link starts the game again")
    if link:
        link[0].click()
        checks.check(page.wait_for(game.shown, 60), "after the link the window is drawn again")


def main(folder, shots, layout):
    os.makedirs(shots, exist_ok=True)

    def test(server, checks):
        with page.browser() as driver:
            play(page.Game(driver, server.address), checks, shots, layout)

    return page.run(folder, test)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
