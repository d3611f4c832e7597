# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The page's events panel pressed as a player presses the desktop's view, in headless
Chromium: Start shows Button1Click's code with the lines that changed state lit, what
each did beside it, and the state it changed; "Anhalten" holds the game (its timer's
count stands still over the panel's updates) and shows the code of the event that runs
next; a click on Stop made meanwhile waits, and two steps run the waiting tick, then
Stop, in that order, the code of Stop shown while it waits and once it ran, with the
state it changed; Stop's light stays while held and fades once "Weiter" goes on; a row
chosen shows its
handler's code; "Protokoll speichern …" hands over the CSV with its header; and on a
tablet a finger's taps on "Anhalten" and "Weiter" hold the game and let it go on. The
panel's first update fills every value of the state. The rows are chosen by the keys as
by the mouse: one row at a time takes the focus, the arrows move it, Enter and Space
choose, and the row chosen says so. A screen reader is told the player's events, never
the timer's ticks; a click made just before "Anhalten" with it; nothing heard before the
panel closed once it opens again; and the log reads the oldest line first, as the eye
reads it. For a class: a lit line bold on a strong ground with a bar; Ctrl+Plus and
Ctrl+Minus zoom all of the panel's type and drawing together, up to three times; the
presentation shows the code of the moment with what it changed, the tables one click
away; and the drawing's labels never run together.
    events.py PAGE LAYOUT"""

import csv
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from gamescreen import Places  # noqa: E402

# Counts the panel's updates, which the game sends four times a second, and notes each
# box the drawing of the window fills with its light, in the form's pixels, with how
# strongly, and each label of its latest drawing, with its middle and its width as
# drawn.
WATCH_PANEL = """
    const update = window.zielfeldEventsUpdate;
    window.panelUpdates = 0;
    window.zielfeldEventsUpdate = changes => { ++window.panelUpdates; update(changes); };
    window.litBoxes = [];
    const fill = CanvasRenderingContext2D.prototype.fillRect;
    CanvasRenderingContext2D.prototype.fillRect = function (...box) {
        if (this.canvas.id === "events-outline" && this.fillStyle !== "#ffffff")
            window.litBoxes.push([...box, this.globalAlpha]);
        else if (this.canvas.id === "events-outline")
            window.labels = [];
        return fill.apply(this, box);
    };
    window.labels = [];
    const write = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (text, x, y, room) {
        if (this.canvas.id === "events-outline")
            window.labels.push([text, x, y, Math.min(this.measureText(text).width, room ?? Infinity)]);
        return write.call(this, text, x, y, room);
    };"""


# Beside the drawing, the control that raised the latest event, as the class sees it.
STOP_LIT = "Zuletzt: Button2 – „OK - fertsch!!!“"


def shown(driver):
    """The panel's code title, lit lines (their code, and what each did), changed state
    rows, status and Timer1's count."""
    return driver.execute_script("""
        const text = element => element.textContent;
        const timer = Array.from(document.querySelectorAll('#events-table tbody tr'))
            .find(row => (row.cells[2].querySelector('select')?.value ?? row.cells[2].textContent) === 'Timer1Timer');
        return {title: text(document.getElementById('events-code-title')),
                lit: Array.from(document.querySelectorAll('#events-code .lit'), line => Array.from(line.childNodes)
                    .filter(piece => !piece.matches || !piece.matches('.mark, .gloss')).map(text).join('').trim()),
                glosses: Array.from(document.querySelectorAll('#events-code .lit .gloss'), text),
                state: Array.from(document.querySelectorAll('#events-state tr.changed'),
                                  row => Array.from(row.cells, text).join(' ')),
                status: text(document.getElementById('events-status')),
                ticks: timer ? timer.cells[3].textContent : null,
                updates: window.panelUpdates};""")


def lit(driver, places, name):
    """Whether the panel's drawing of the window shows the control name lit now, in any
    pixel of its box (its line and filling light up, its name is drawn over it), and
    what the line beside the drawing says."""
    return driver.execute_script("""
        const outline = document.getElementById('events-outline'), scale = outline.width / arguments[4];
        const box = outline.getContext('2d').getImageData(Math.floor(arguments[0] * scale),
            Math.floor(arguments[1] * scale), Math.ceil(arguments[2] * scale), Math.ceil(arguments[3] * scale)).data;
        let lit = false;
        for (let at = 0; at < box.length; at += 4)
            lit = lit || box[at + 2] > box[at] + 40;
        return [lit, document.getElementById('events-latest').textContent];""",
                                 *places.frame(name), places.client_size[0])


def until(driver, what, seconds=30):
    """Waits until what, a function of what the panel shows, holds; the last seen."""
    seen = {}

    def look():
        seen.update(shown(driver))
        return what(seen)
    page.wait_for(look, seconds)
    return seen


def press(driver, name):
    driver.find_element("id", "events-" + name).click()


def opened(driver, game, places):
    ready = page.wait_for(lambda: game.canvas.is_displayed() and game.shown(places.field) and driver.execute_script(
        "return document.querySelectorAll('#events-table tbody tr').length === 26"), 60)
    if ready:
        driver.execute_script(WATCH_PANEL)
    return ready


def said(driver):
    """What the panel has told a screen reader, one announcement a line."""
    return driver.execute_script("return Array.from(document.querySelectorAll('#events-said p'), line => line.textContent)")


def state_values(driver):
    return driver.execute_script(
        "return Array.from(document.querySelectorAll('#events-state tbody tr'), row => row.cells[1].textContent)")


def keys(server, checks, places):
    with page.browser() as driver:
        game = page.Game(driver, server.address + "?ereignisse")
        if not checks.check(opened(driver, game, places), "the panel opens"):
            return
        values = state_values(driver)
        checks.check(values and all(values), "the panel's first update fills every value of the state", repr(values))
        handlers = driver.execute_script(
            "return Array.from(document.querySelectorAll('#events-table tbody tr'), row => (row.cells[2].querySelector('select')?.value ?? row.cells[2].textContent))")
        chosen = handlers.index("Image7Click")
        driver.execute_script("document.querySelector('#events-table tbody tr').focus()")
        game.keys(*[page.KEYS["Down"]] * chosen, page.KEYS["Enter"])
        rows = """return Array.from(document.querySelectorAll('#events-table tbody tr'), row =>
                      [row.getAttribute('aria-selected'), row.tabIndex, row === document.activeElement])"""
        seen = until(driver, lambda seen: seen["title"].endswith("Image7Click"))
        marks = page.wait_for(lambda: (marks := driver.execute_script(rows))[chosen][0] == "true" and marks, 10) \
            or driver.execute_script(rows)
        others = [mark for index, mark in enumerate(marks) if index != chosen]
        checks.check(seen["title"].startswith("Ausgewählt:") and marks[chosen] == ["true", 0, True]
                     and all(mark == ["false", -1, False] for mark in others),
                     "Down to Image7Click and Enter choose its row: it has the focus, alone of the rows, "
                     "and says it is chosen; its code is shown", f"{seen['title']!r}, {marks}")
        game.keys(page.KEYS["Up"], " ")
        seen = until(driver, lambda seen: seen["title"].endswith("Image6Click"))
        checks.check(seen["title"].startswith("Ausgewählt:") and driver.execute_script(rows)[chosen - 1][0] == "true",
                     "Up and Space choose the row above", repr(seen["title"]))


def told(server, checks, places):
    with page.browser() as driver:
        game = page.Game(driver, server.address + "?ereignisse")
        if not checks.check(opened(driver, game, places), "the panel opens"):
            return
        game.click(*places.start)
        # The timer ticks once a second: two of its ticks counted.
        until(driver, lambda seen: seen["ticks"] not in (None, "0", "1"), 10)
        heard = said(driver)
        checks.check(any("Button1Click" in line for line in heard) and not any("Timer1Timer" in line for line in heard),
                     "Start is told to a screen reader, the timer's ticks after it never", repr(heard))

        before = len(said(driver))
        # Stop, and "Anhalten" a moment later, in one go: both read by the same refresh.
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        left, top = game.origin()
        hold_x, hold_y = driver.execute_script("const box = document.getElementById('events-hold')"
                                               ".getBoundingClientRect(); return [box.x + box.width / 2, box.y + box.height / 2]")
        actions = ActionBuilder(driver, duration=0)
        actions.pointer_action.move_to_location(left + places.stop[0], top + places.stop[1]).pointer_down().pointer_up()
        actions.pointer_action.move_to_location(round(hold_x), round(hold_y)).pointer_down().pointer_up()
        actions.perform()
        heard = page.wait_for(lambda: (text := " ".join(said(driver)[before:])) and "Angehalten." in text
                              and "Button2Click" in text and text, 5) or " ".join(said(driver)[before:])
        checks.check("Button2Click" in heard and "Angehalten." in heard,
                     "a click on Stop just before \"Anhalten\" is told with it", repr(heard))

        press(driver, "resume")
        page.wait_for(lambda: any("Weiter." in line for line in said(driver)), 5)
        logged = lambda: driver.execute_script("return document.getElementById('events-log-lines').innerText")
        lines = logged().splitlines()
        numbers = [int(line.split()[0]) for line in lines if line.split() and line.split()[0].isdigit()]
        checks.check(len(numbers) > 1 and numbers == sorted(numbers), "the log reads the oldest line first",
                     repr(lines[:3]))

        # Retry, heard at the next refresh and told only a second after "Weiter." was: the
        # panel closes meanwhile, and opens again.
        count = lambda: driver.execute_script("""return Array.from(document.querySelectorAll('#events-table tbody tr'))
            .find(row => (row.cells[2].querySelector('select')?.value ?? row.cells[2].textContent) === 'BitBtn1Click').cells[3].textContent""")
        before = count()
        x, y, width, height = places.retry
        game.click(x + width // 2, y + height // 2)
        page.wait_for(lambda: count() != before, 5)
        link = driver.find_element("id", "events-link")
        link.click()
        link.click()
        opened(driver, game, places)
        late = page.wait_for(lambda: [line for line in said(driver) if "BitBtn1Click" in line], 3)
        checks.check(count() != before and not late,
                     "a click heard just before the panel closed is not told once it opens again", repr(late))


def sizes(driver):
    """The code's, the log's and the lit line's type, and the drawing's width, in CSS pixels."""
    return driver.execute_script("""
        const size = id => parseFloat(getComputedStyle(document.getElementById(id)).fontSize);
        return [size('events-code'), size('events-log'), parseFloat(getComputedStyle(document.querySelector(
            '#events-code .lit')).fontSize), document.getElementById('events-outline').getBoundingClientRect().width];""")


def presented(server, checks, places):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys

    with page.browser() as driver:
        game = page.Game(driver, server.address + "?ereignisse")
        if not checks.check(opened(driver, game, places), "the panel opens"):
            return
        game.click(*places.start)
        until(driver, lambda seen: seen["title"].endswith("Button1Click") and len(seen["lit"]) == 3)
        look = driver.execute_script("""const style = getComputedStyle(document.querySelector('#events-code .lit'));
            return [style.backgroundColor, style.borderLeftColor, style.fontWeight];""")
        checks.check(look == ["rgb(255, 216, 59)", "rgb(176, 48, 0)", "700"],
                     "a lit line is bold on a strong yellow with a dark bar", repr(look))

        smallest = sizes(driver)
        driver.execute_script("document.getElementById('events-code').focus()")
        zoom = lambda *keys: ActionChains(driver).key_down(Keys.CONTROL).send_keys(*keys).key_up(Keys.CONTROL).perform()
        zoomed = lambda: driver.find_element("id", "events-zoom").text
        zoom(*"+" * 9)
        largest = sizes(driver)
        checks.check(zoomed() == "300 %" and all(abs(big - 3 * small) <= 0.01 * big for big, small in zip(largest, smallest)),
                     "Ctrl+Plus while the panel has the focus zooms all of its type and drawing together, to 300 % "
                     "at most", f"{zoomed()}: {smallest} to {largest}")
        zoom("-")
        checks.check(zoomed() == "275 %", "and Ctrl+Minus back by a step", zoomed())

        driver.find_element("id", "events-presenting").click()
        displayed = lambda: {name: driver.find_element("id", "events-" + name).is_displayed()
                             for name in ("table-box", "log", "state-box", "code", "changes")}
        teaching = displayed()
        changes = driver.find_element("id", "events-changes").text
        checks.check(teaching == {"table-box": False, "log": False, "state-box": False, "code": True, "changes": True}
                     and "Button1.Enabled" in changes,
                     "for a class the code of the moment shows with what it changed, the tables are put away",
                     f"{teaching}, {changes!r}")
        driver.find_element("id", "events-show-tables").click()
        checks.check(displayed()["table-box"] and displayed()["log"], "and are one click away", repr(displayed()))

        drawn = driver.execute_script("return window.labels")
        written = {}
        for text, middle, line, width in drawn:
            written[(text, line)] = (middle - width / 2, middle + width / 2)
        apart = all(first[1] <= second[0] or second[1] <= first[0]
                    for one, first in written.items() for other, second in written.items()
                    if one != other and one[1] == other[1])
        checks.check(drawn and apart, "the drawing's labels never run together", repr(written))


def played(server, checks, places):
    with tempfile.TemporaryDirectory(prefix="zielfeld-events-") as saved, page.browser() as driver:
        driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": saved})
        game = page.Game(driver, server.address + "?ereignisse")
        if not checks.check(opened(driver, game, places), "the panel opens with a row for each of the 25 bindings and one for Schließen"):
            return
        game.click(*places.start)
        started = ["Button1.Enabled false (nein) true (ja) → false (nein)",
                   "Button2.Enabled true (ja) false (nein) → true (ja)", "Timer1.Enabled true (ja) false (nein) → true (ja)"]
        seen = until(driver, lambda seen: seen["title"].endswith("Button1Click") and seen["state"] == started)
        checks.check(seen["title"] == "Zuletzt ausgeführt: Button1 – „... und Los geht's!!!“ – OnClick – Button1Click"
                     and seen["lit"] == ["Button1->setEnabled(false);", "Button2->setEnabled(true);",
                                         "Timer1->setEnabled(true);"] and seen["state"] == started
                     and len(seen["glosses"]) == 3 and all(seen["glosses"]),
                     "Start shows Button1Click's code, the lines that changed state lit with what each did, and the "
                     "state it changed", repr(seen))

        press(driver, "hold")
        # The timer ticks once a second: its tick comes, and waits.
        seen = until(driver, lambda seen: seen["title"] == "Als Nächstes: Timer1 – OnTimer – Timer1Timer")
        held, counted = seen["ticks"], seen["updates"]
        later = until(driver, lambda seen: seen["updates"] >= counted + 3)
        checks.check(seen["status"].startswith("Angehalten.") and later["ticks"] == held and not seen["lit"],
                     "Anhalten holds the game, the timer's count standing still, and shows the code that runs next",
                     f"{seen!r}, then {later!r}")

        game.click(*places.stop)
        stop_waits = "Als Nächstes: Button2 – „OK - fertsch!!!“ – OnClick – Button2Click"
        until(driver, lambda seen: seen["title"] == stop_waits)
        press(driver, "step")
        tick = until(driver, lambda seen: seen["ticks"] != held)
        press(driver, "step")
        stop = until(driver, lambda seen: seen["title"].startswith("Zuletzt") and seen["title"].endswith("Button2Click"))
        stopped = ["BitBtn1.Enabled true (ja) false (nein) → true (ja)",
                   "Timer1.Enabled false (nein) true (ja) → false (nein)"]
        checks.check(tick["ticks"] == str(int(held) + 1) and tick["title"] == stop_waits,
                     "a step runs the waiting tick first, and then shows the code of the click on Stop that waits",
                     repr(tick))
        checks.check(stop["title"] == "Zuletzt ausgeführt: Button2 – „OK - fertsch!!!“ – OnClick – Button2Click"
                     and stop["lit"] == ["BitBtn1->setEnabled(true);", "Timer1->setEnabled(false);"]
                     and stop["state"] == stopped,
                     "the next step runs the click on Stop made while held, with its code and state", repr(stop))
        # The light on Stop stays while the game is held, longer than a light lasts; once it
        # goes on, and raises nothing more, the light fades, in steps, each drawn less
        # strongly.
        box = list(places.frame("Button2"))
        strengths = lambda: {fill[4] for fill in driver.execute_script("return window.litBoxes") if fill[:4] == box}
        filled = page.wait_for(lambda: strengths() and lit(driver, places, "Button2")[1] == STOP_LIT, 10)
        gone = page.wait_for(lambda: not lit(driver, places, "Button2")[0], 2)
        checks.check(filled and not gone, "the step lights Stop in the drawing, named beside it, and the light stays "
                     "while the game is held", f"{lit(driver, places, 'Button2')!r}")

        press(driver, "resume")
        seen = until(driver, lambda seen: seen["status"] == "Läuft.")
        checks.check(seen["status"] == "Läuft.", "Weiter lets the game go on", repr(seen))
        faded = page.wait_for(lambda: lit(driver, places, "Button2") == [False, STOP_LIT], 10)
        checks.check(faded and len(strengths()) > 2, "then the light fades in steps",
                     f"{lit(driver, places, 'Button2')!r}, drawn at {sorted(strengths())}")

        driver.execute_script("""
            Array.from(document.querySelectorAll('#events-table tbody tr'))
                .find(row => (row.cells[2].querySelector('select')?.value ?? row.cells[2].textContent) === 'Image7Click').click();""")
        seen = until(driver, lambda seen: seen["title"].endswith("Image7Click"))
        checks.check(seen["title"] == "Ausgewählt: Image7 – Huhn 7 – OnClick – Image7Click",
                     "a row chosen shows its handler's code", repr(seen))

        press(driver, "save")
        handed = os.path.join(saved, "ereignisse.csv")
        page.wait_for(lambda: os.path.exists(handed) and os.path.getsize(handed) > 0, 30)
        data = open(handed, "rb").read() if os.path.exists(handed) else b""
        rows = list(csv.reader(data.decode("utf-8-sig").splitlines(), delimiter=";"))
        checks.check(data.startswith(b"\xef\xbb\xbf") and rows[:1] == [["Nr.", "Zeit (s)", "Quelle", "Ereignis",
                                                                        "Ereignisbehandler", "Anzahl", "Wirkung"]]
                     and any(row[4:6] == ["Button2Click", "1"] for row in rows),
                     "Protokoll speichern hands over the CSV as a German spreadsheet reads it, with its header and "
                     "the events", repr(data[:200]))


def tapped(server, checks, places):
    with page.browser(["--touch-events=enabled"]) as driver:
        game = page.Game(driver, server.address + "?ereignisse")
        if not checks.check(opened(driver, game, places), "on a tablet the panel opens"):
            return
        for name, status in (("hold", "Angehalten."), ("resume", "Läuft.")):
            left, top, width, height = driver.execute_script(
                "const box = document.getElementById(arguments[0]).getBoundingClientRect();"
                "return [box.left, box.top, box.width, box.height]", "events-" + name)
            point = {"x": left + width / 2, "y": top + height / 2, "radiusX": 1, "radiusY": 1, "force": 1, "id": 1}
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
            seen = until(driver, lambda seen, status=status: seen["status"].startswith(status))
            checks.check(seen["status"].startswith(status), f"a tap on {name} makes the panel say \"{status}\"",
                         repr(seen["status"]))


def main(folder, layout):
    places = Places(layout)
    return page.run(folder, lambda server, checks: played(server, checks, places),
                    lambda server, checks: tapped(server, checks, places),
                    lambda server, checks: keys(server, checks, places),
                    lambda server, checks: presented(server, checks, places),
                    lambda server, checks: told(server, checks, places))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
