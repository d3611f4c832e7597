# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Every way a player leaves the game in the page ends it properly: the page says "Das
Spiel ist beendet." with its link, never that the game ended unexpectedly, and the link
starts a fresh game. Each way in a page loaded anew: a click on Schließen with the
mouse, at once, after Start and Stop, and as a press and a release apart; a tap on it;
the keys C, Alt+C, and Enter at the start, where Schließen has the focus; and a press
on it in the accessibility tree, as a screen reader's.
    ends.py PAGE LAYOUT"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from accessibility import CLOSE, Tree, tree_when  # noqa: E402
from gamescreen import Places  # noqa: E402


def press_and_release_apart(game, places):
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.mouse_button import MouseButton

    left, top = game.origin()
    x, y = places.close
    for step in ("down", "up"):
        actions = ActionBuilder(game.driver, duration=0)
        actions.pointer_action.move_to_location(left + x, top + y)
        if step == "down":
            actions.pointer_action.pointer_down(MouseButton.LEFT)
        else:
            actions.pointer_action.pointer_up(MouseButton.LEFT)
        actions.perform()
        time.sleep(0.3)


def start_and_stop(game, places):
    started = game.digest(places.field)
    game.click(*places.start)
    page.wait_for(lambda: game.until_changed(places.field, started), 10)
    game.click(*places.stop)
    time.sleep(0.3)


def mirror_press(game, places):
    tree = tree_when(game.driver, lambda tree: tree.one("button", CLOSE), 20)
    if tree:
        tree.press(tree.one("button", CLOSE))


# How, and what comes before it.
WAYS = {
    "a click on Schließen": lambda game, places: game.click(*places.close),
    "a click on Schließen after Start and Stop": lambda game, places: (start_and_stop(game, places),
                                                                        game.click(*places.close)),
    "a press and a release on Schließen apart": press_and_release_apart,
    "a tap on Schließen": lambda game, places: game.tap(*places.close),
    "C": lambda game, places: game.keys("c"),
    "Alt+C": lambda game, places: game.keys("\ue00a", "c", "\ue00a"),
    "Enter at the start": lambda game, places: game.key("Enter"),
    "a press on Schließen in the accessibility tree": mirror_press,
}


def end(game, checks, places, way):
    if not checks.check(game.drawn(places.field), f"{way}: the window is drawn"):
        return
    WAYS[way](game, places)
    said = page.wait_for(game.message, 20)
    checks.check(said and said.startswith("Das Spiel ist beendet."), f"{way} ends the game and the page says so",
                 repr(said))
    link = game.driver.find_elements("css selector", "#message a")
    if checks.check(link and link[0].text == "Noch einmal spielen", f"{way}: a link starts the game again"):
        link[0].click()
        checks.check(game.drawn(places.field), f"{way}: after the link a fresh game is drawn")


def main(folder, layout):
    places = Places(layout)

    def test(server, checks):
        with page.browser() as driver:
            for way in WAYS:
                end(page.Game(driver, server.address), checks, places, way)

    return page.run(folder, test)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
