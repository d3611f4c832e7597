# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The faults a player must be told of in the page, played with a program of the tests'
own in the game's page (fixtures/faultpage.cpp): a start that fails (the window's
layout missing) is said in the page's own line, in German, with its reason, and the
canvas gives way to it; a handler that fails (Stop's) shows the error box with its
text while the game goes on behind it, the chickens still jumping, and the box closes
with Enter. Screenshots of both are left in SHOTS. With the events panel open, a click
that is the layout's first binding is told to a screen reader as any other.
    faults.py PAGE LAYOUT SHOTS"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from gamescreen import Places  # noqa: E402

FAILED_START = "Zielfeld ließ sich nicht starten: Das Layout :/layouts/UnreadableForm.xml fehlt."
# Where the error box stands: the middle of the window, which it is centred on.
BOX = (286, 223, 400, 160)


def failed_start(server, checks, shots):
    with page.browser() as driver:
        game = page.Game(driver, server.address + "?start=unreadable")
        said = page.wait_for(lambda: FAILED_START in game.message() and game.message(), 60)
        driver.save_screenshot(os.path.join(shots, "failed-start.png"))
        checks.check(said == FAILED_START, "a failed start is said in the page's line, with its reason",
                     repr(game.message()))
        checks.check(not game.canvas.is_displayed(), "and the canvas gives way to it")


def failed_handler(server, checks, places, shots):
    with page.browser() as driver:
        game = page.Game(driver, server.address)
        if not checks.check(game.drawn(places.field), "the window is drawn"):
            return
        placed = game.digest(places.field)
        game.click(*places.start)
        game.click(*places.speed_thumb)
        game.key("Home")
        checks.check(game.until_changed(places.field, placed), "Start makes the chickens jump")
        before = game.digest(BOX)
        game.click(*places.stop)
        opened = game.until_changed(BOX, before)
        # Read until the box is drawn whole, which a busy machine takes frames to do.
        read = opened and page.wait_for(lambda: (text := page.read_text(game.region(BOX))) and
                                        "Kein Timer mehr frei." in text and text, 60)
        game.save(os.path.join(shots, "failed-handler.png"))
        checks.check(read, "a failing handler shows its text in the error box",
                     repr(page.read_text(game.region(BOX))))
        jumping = game.digest(places.field)
        checks.check(game.until_changed(places.field, jumping), "while the box shows, the chickens go on jumping")
        game.key("Enter")
        checks.check(page.wait_for(lambda: "Kein Timer" not in page.read_text(game.region(BOX)), 10),
                     "Enter closes the box")


def first_binding_told(server, checks, places):
    with page.browser() as driver:
        game = page.Game(driver, server.address + "?ereignisse")
        if not checks.check(game.drawn(places.field), "the window is drawn"):
            return
        # Where no other chicken lies over the first one.
        x, y, width, height = places.chickens[0]
        game.click(x + 4, y + height // 2)
        said = page.wait_for(lambda: (text := driver.find_element("id", "events-said").get_attribute("textContent"))
                             and "Image1 – OnClick – Image1Click" in text and text, 30)
        checks.check(said, "a click that is the layout's first binding is told like any other",
                     repr(driver.find_element("id", "events-said").get_attribute("textContent")))


def main(folder, layout, shots):
    os.makedirs(shots, exist_ok=True)
    places = Places(layout)
    return page.run(folder, lambda server, checks: failed_start(server, checks, shots),
                    lambda server, checks: failed_handler(server, checks, places, shots),
                    lambda server, checks: first_binding_told(server, checks, places))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
