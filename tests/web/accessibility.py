# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""What a screen reader finds in the page, read from Chromium's accessibility tree
(Accessibility.getFullAXTree) as a screen reader reads it: the window's caption as the
page's heading; the four buttons by their German names, enabled or not as the game
has them; the speed bar as a slider "Hühner-Geschwindigkeit" from 1 to 1000 at 500;
the chickens "Huhn 1" to "Huhn 18" as buttons; the count as a status that announces
its changes. Then a whole game played by pressing what the tree shows, as a screen
reader presses it: Start, the eighteen chickens, the count read from the tree at 0, 1
and 18, the flags present, Stop and Retry; and the slider moved to 250, which moves the
speed bar's thumb on the screen. The page is audited by axe-core (fetched by the
set-up) at the start, after the whole game, and with the events panel open while a
game runs: no violation of serious or critical impact. In the panel's code, the lines
that changed state are read as marked, each described by what it did, and no other.
    accessibility.py PAGE LAYOUT"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from gamescreen import Places  # noqa: E402

START, STOP, RETRY, CLOSE = "... und Los geht's!!!", "OK - fertsch!!!", "Wiederholen", "Schließen"
SPEED = "Hühner-Geschwindigkeit"


class Tree:
    """The page's accessibility tree as Chromium gives it to a screen reader: the nodes
    it does not ignore, each with its role, name, properties and children."""

    def __init__(self, driver):
        self.driver = driver
        nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        self.by_id = {node["nodeId"]: node for node in nodes}
        self.nodes = [node for node in nodes if not node.get("ignored")]

    @staticmethod
    def value(node, key):
        return (node.get(key) or {}).get("value")

    @staticmethod
    def property(node, name):
        for entry in node.get("properties", []):
            if entry["name"] == name:
                return entry["value"].get("value")
        return None

    def find(self, role, name=None):
        return [node for node in self.nodes
                if self.value(node, "role") == role and (name is None or self.value(node, "name") == name)]

    def one(self, role, name=None):
        found = self.find(role, name)
        return found[0] if len(found) == 1 else None

    def text(self, node):
        """The text under a node, as a screen reader reads a live region."""
        parts = []
        for child in node.get("childIds", []):
            child = self.by_id.get(child)
            if child is None or child.get("ignored"):
                continue
            if self.value(child, "role") in ("StaticText", "InlineTextBox"):
                parts.append(self.value(child, "name") or "")
            else:
                parts.append(self.text(child))
        return "".join(parts)

    def press(self, node):
        """Presses the element behind the node, as a screen reader's default action
        does: a click on it."""
        target = self.driver.execute_cdp_cmd("DOM.resolveNode", {"backendNodeId": node["backendDOMNodeId"]})
        self.driver.execute_cdp_cmd("Runtime.callFunctionOn", {
            "objectId": target["object"]["objectId"], "functionDeclaration": "function () { this.click(); }"})

    def set_value(self, node, value):
        """Sets a slider's value, as a screen reader does: the value, and the input event
        the page would get from the player."""
        target = self.driver.execute_cdp_cmd("DOM.resolveNode", {"backendNodeId": node["backendDOMNodeId"]})
        self.driver.execute_cdp_cmd("Runtime.callFunctionOn", {
            "objectId": target["object"]["objectId"], "arguments": [{"value": str(value)}],
            "functionDeclaration": "function (value) { this.value = value; this.dispatchEvent(new Event('input')); }"})


def tree_when(driver, condition, seconds=10):
    """The first tree for which condition holds, within the time, else None."""
    def holds():
        tree = Tree(driver)
        return tree if condition(tree) else None

    return page.wait_for(holds, seconds, 0.1)


def count_in(tree):
    status = tree.one("status")
    return tree.text(status) if status else None


def chickens_in(tree):
    return sum(1 for node in tree.find("button") if (Tree.value(node, "name") or "").startswith("Huhn "))


def read(driver, checks, places):
    tree = tree_when(driver, lambda tree: tree.one("heading", places.title) and len(tree.find("button")) >= 22, 30)
    if not checks.check(tree, f"the page's heading is the window's caption, \"{places.title}\", above its controls"):
        tree = Tree(driver)
        print("The tree:", sorted((Tree.value(n, "role"), Tree.value(n, "name")) for n in tree.nodes))
        return False
    buttons = {Tree.value(node, "name"): node for node in tree.find("button")}
    for name, enabled in ((START, True), (STOP, False), (RETRY, False), (CLOSE, True)):
        node = buttons.get(name)
        disabled = bool(node and Tree.property(node, "disabled"))
        checks.check(node and disabled != enabled, f"the button \"{name}\" is {'enabled' if enabled else 'disabled'}",
                     "missing" if not node else "the other way round")
    chickens = [name for name in buttons if name and name.startswith("Huhn ")]
    checks.check(sorted(chickens) == sorted(f"Huhn {number}" for number in range(1, 19)),
                 "the chickens are buttons \"Huhn 1\" to \"Huhn 18\"", str(chickens))
    slider = tree.one("slider", SPEED)
    shown = slider and (Tree.property(slider, "valuemin"), Tree.property(slider, "valuemax"),
                        str(Tree.value(slider, "value")))
    checks.check(shown == (1, 1000, "500"), f"the speed bar is a slider \"{SPEED}\" from 1 to 1000 at 500", str(shown))
    status = tree.one("status")
    live = status and Tree.property(status, "live")
    checks.check(live == "polite", "the count is a status that announces its changes", str(live))
    checks.check(count_in(tree) == "Trefferzahl: 0", "the count reads \"Trefferzahl: 0\"", str(count_in(tree)))
    return True


def play(driver, checks):
    tree = Tree(driver)
    tree.press(tree.one("button", START))
    checks.check(tree_when(driver, lambda tree: Tree.property(tree.one("button", START), "disabled")),
                 "a press on Start in the tree starts the game: Start is disabled")
    for number in range(1, 19):
        tree = Tree(driver)
        chicken = tree.one("button", f"Huhn {number}")
        if chicken:
            tree.press(chicken)
        hit = chicken and tree_when(driver, lambda tree: count_in(tree) == f"Trefferzahl: {number}"
                                    and not tree.find("button", f"Huhn {number}"))
        if number in (1, 18) or not hit:
            if not checks.check(hit, f"a press on Huhn {number} hides it and the count reads {number}",
                                "not in the tree" if not chicken else str(count_in(Tree(driver)))):
                return
    flags = tree_when(driver, lambda tree: tree.find("image", "Zielflaggen"), 5)
    checks.check(flags and not tree_when(driver, lambda tree: tree.find("button", "Zielflaggen"), 0),
                 "after the eighteenth hit the flags are in the tree, as a picture, not a button that does nothing")
    tree = Tree(driver)
    tree.press(tree.one("button", STOP))
    enabled = tree_when(driver, lambda tree: not Tree.property(tree.one("button", RETRY), "disabled"))
    if checks.check(enabled, "a press on Stop enables Retry"):
        enabled.press(enabled.one("button", RETRY))
        checks.check(tree_when(driver, lambda tree: count_in(tree) == "Trefferzahl: 0" and chickens_in(tree) == 18),
                     "a press on Retry brings the eighteen chickens back and the count to 0")


def slide(game, driver, checks, places):
    thumb = game.digest(places.speed_bar)
    tree = Tree(driver)
    # A value between the ends, which a slider that wrote back either end would lose.
    tree.set_value(tree.one("slider", SPEED), 250)
    kept = tree_when(driver, lambda tree: str(Tree.value(tree.one("slider", SPEED), "value")) == "250")
    checks.check(kept, "the slider set to 250 in the tree stays at 250",
                 str(Tree.value(Tree(driver).one("slider", SPEED), "value")))
    checks.check(game.until_changed(places.speed_bar, thumb), "and moves the speed bar's thumb on the screen")


AXE = os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "zielfeld",
                   "axe-core-4.10.2", "axe.min.js")


def audited(driver, checks, when):
    """axe-core's audit of the page as it stands: no serious or critical violation."""
    with open(AXE, encoding="utf-8") as script:
        driver.execute_script(script.read())
    result = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document, {resultTypes: ['violations']}).then(done, error => done({error: String(error)}));")
    if "error" in result:
        return checks.check(False, f"axe-core audits the page {when}", result["error"])
    grave = [f"{violation['id']} ({violation['impact']}): {violation['help']}, "
             + "; ".join(node["html"][:80] for node in violation["nodes"][:3])
             for violation in result["violations"] if violation["impact"] in ("serious", "critical")]
    return checks.check(not grave, f"axe-core finds no serious or critical violation {when}",
                        " | ".join(grave))


def panel_audited(server, checks, places):
    with page.browser() as driver:
        game = page.Game(driver, server.address + "?ereignisse")
        if not checks.check(game.drawn(places.field), "the window is drawn beside its panel"):
            return
        tree = tree_when(driver, lambda tree: tree.one("button", START), 30)
        if checks.check(tree, "Start is in the tree"):
            tree.press(tree.one("button", START))
            tree_when(driver, lambda tree: Tree.property(tree.one("button", START), "disabled"))
        audited(driver, checks, "with the events panel open while a game runs")


def lit_lines_read(server, checks, places):
    with page.browser() as driver:
        game = page.Game(driver, server.address + "?ereignisse")
        if not checks.check(game.drawn(places.field), "the window is drawn beside its panel"):
            return
        game.click(*places.start)
        code = lambda tree: tree.one("region", "Quelltext")
        tree = tree_when(driver, lambda tree: code(tree) and "Button1Click" in tree.text(code(tree))
                         and len(tree.find("mark")) == 3, 30) or Tree(driver)
        marks = [(tree.text(node).strip(), Tree.value(node, "description")) for node in tree.find("mark")]
        checks.check([text for text, _ in marks] == ["Button1->setEnabled(false);", "Button2->setEnabled(true);",
                                                    "Timer1->setEnabled(true);"]
                     and all(described for _, described in marks),
                     "Start's three lines that changed state are read as marked, each described by what it did",
                     repr(marks))


def main(folder, layout):
    places = Places(layout)

    def test(server, checks):
        with page.browser() as driver:
            game = page.Game(driver, server.address)
            if not checks.check(game.drawn(places.field), "the window is drawn"):
                return
            if read(driver, checks, places):
                audited(driver, checks, "at the start")
                play(driver, checks)
                audited(driver, checks, "after a whole game")
                slide(game, driver, checks, places)

    return page.run(folder, test, lambda server, checks: panel_audited(server, checks, places),
                    lambda server, checks: lit_lines_read(server, checks, places))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
