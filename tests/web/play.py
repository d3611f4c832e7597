# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Plays the page in headless Chromium, served from its folder on 127.0.0.1, as a player
would: the page's title and icon; the window's client area whole and centred in the
page, with the page's line of links beneath it; then a whole game to the blinking flags, as on Windows (gamescreen.py), with the
count on the screen read at 0, 1 and 9 hits; C ends the game, and the page says so,
with a link that starts it again. Screenshots of the start, the game, the win and the
end are left in SHOTS.
    play.py PAGE SHOTS LAYOUT
LAYOUT is the game's stored layout, which gives the places of the controls."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from gamescreen import Places, play_to_the_win  # noqa: E402


def hits_shown(game, places):
    # Inside the box's frame, which would read as a digit.
    x, y, width, height = places.count
    return page.read_text(game.region((x + 3, y + 3, width - 6, height - 6)), digits=True)


def play(game, checks, shots, places):
    driver = game.driver
    checks.check(driver.title == places.title, f"the page's title is the window's: {places.title}", driver.title)
    icon = driver.execute_script("return document.querySelector('link[rel=icon]').href")
    checks.check(icon.endswith("/icon.svg"), "the page's icon is the game's", icon)

    if not checks.check(game.drawn(places.field), "the window is drawn",
                        f"the page shows \"{game.message()}\""):
        return
    size = game.canvas.size
    checks.check((size["width"], size["height"]) == places.client_size, "the client area is 972 x 607", str(size))
    x, y = game.origin()
    width, height, links = driver.execute_script(
        "return [innerWidth, innerHeight, document.getElementById('links').getBoundingClientRect()]")
    beneath = links["top"] >= y + places.client_size[1] and links["bottom"] <= height
    below = links["height"]
    centred = abs(x - (width - places.client_size[0]) / 2) <= 1 and abs(y - (height - places.client_size[1] - below) / 2) <= 1
    checks.check(centred and beneath, "the client area is centred in the page, the page's links beneath it",
                 f"at {x}, {y} of {width} x {height}, the links at {links}")
    checks.check(hits_shown(game, places) == "0", "the count shows 0", hits_shown(game, places))

    def count_read(hits):
        if hits in (1, 9):
            shown = page.wait_for(lambda: hits_shown(game, places) == str(hits), 5)
            checks.check(shown, f"the count shows {hits} after {hits} hits", hits_shown(game, places))

    play_to_the_win(game, checks, places, shots, after_hit=count_read)

    game.keys("c")
    ended = page.wait_for(game.message, 20)
    checks.check(ended and ended.startswith("Das Spiel ist beendet."), "C ends the game and the page says so",
                 repr(ended))
    driver.save_screenshot(os.path.join(shots, "ended.png"))
    link = driver.find_elements("css selector", "#message a")
    checks.check(link and link[0].text == "Noch einmal spielen", "a link starts the game again")
    if link:
        link[0].click()
        checks.check(game.drawn(places.field), "after the link the window is drawn again")


def main(folder, shots, layout):
    os.makedirs(shots, exist_ok=True)
    places = Places(layout)

    def test(server, checks):
        with page.browser() as driver:
            play(page.Game(driver, server.address), checks, shots, places)

    return page.run(folder, test)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
