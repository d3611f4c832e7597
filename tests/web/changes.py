# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The page's changes by hand, pressed as a class presses them, in headless Chromium with
a finger's taps as a tablet gives them: a value out of its bounds refused with the
game's words, nothing changed, and then taken, typed by the keys; a flag toggled; a
binding to "(keiner)" marked as changed, which "Jetzt aufrufen" then has no handler to
call, and another chosen by the keys from its row; a call by hand that starts the game; a value changed while the game is held, one
step that lets no event go, taken back after the game changed it again; a breakpoint
that holds the game before the tick's handler; an experiment; the variant saved as a
layout (its file read) and opened again, a file that is none refused whole; a link that
carries the changes opened in a fresh page, a link refused with the game's words and the
game as built, and a link's markup shown as text, never run. A screen reader is told
each change once.
    changes.py PAGE"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402

# The value of a row of "Zustand", the answer to the latest change and what the panel
# told a screen reader, and Timer1's count of ticks.
SHOWN = """
    const state = name => Array.from(document.querySelectorAll('#events-state tbody tr'))
        .find(row => row.cells[0].textContent === name);
    const binding = source => Array.from(document.querySelectorAll('#events-table tbody tr'))
        .find(row => row.cells[0].textContent.startsWith(source));
    return {state: Object.fromEntries(Array.from(document.querySelectorAll('#events-state tbody tr'),
                                                 row => [row.cells[0].textContent, row.cells[1].textContent])),
            answer: document.getElementById('changes-answer').textContent,
            said: Array.from(document.querySelectorAll('#events-said p'), line => line.textContent),
            log: document.getElementById('events-log-lines').textContent,
            status: document.getElementById('events-status').textContent,
            title: document.getElementById('events-code-title').textContent,
            ticks: binding('Timer1').cells[3].textContent,
            undo: !document.getElementById('changes-undo').disabled};"""


def shown(driver):
    return driver.execute_script(SHOWN)


def until(driver, what, seconds=15):
    """What the panel shows once what holds of it, or as it is when the time is up."""
    return page.wait_for(lambda: (seen := shown(driver)) and what(seen) and seen, seconds) or shown(driver)


def part(driver, name):
    return driver.find_element("id", "changes-" + name)


def edit(driver, name):
    """The button that changes the row name of "Zustand", or its editor while it is open."""
    return driver.execute_script("""
        const row = Array.from(document.querySelectorAll('#events-state tbody tr'))
            .find(row => row.cells[0].textContent === arguments[0]);
        row.scrollIntoView({block: 'center'});
        return row.cells[1].querySelector('button, input');""", name)


def handler(driver, source):
    """The choice of handler in the row of "Bindungen" whose source starts so."""
    from selenium.webdriver.support.select import Select

    return Select(driver.execute_script("""
        return Array.from(document.querySelectorAll('#events-table tbody tr'))
            .find(row => row.cells[0].textContent.startsWith(arguments[0])).cells[2].querySelector('select');""", source))


def choose(driver, source):
    """Chooses the row of "Bindungen" whose source starts so, by a click on its source."""
    driver.execute_script("""
        Array.from(document.querySelectorAll('#events-table tbody tr'))
            .find(row => row.cells[0].textContent.startsWith(arguments[0])).cells[0].click();""", source)


def tap(driver, element):
    """A finger's tap on the middle of a control of the page."""
    box = driver.execute_script("const box = arguments[0].getBoundingClientRect();"
                                "return [box.left + box.width / 2, box.top + box.height / 2]", element)
    point = {"x": box[0], "y": box[1], "radiusX": 1, "radiusY": 1, "force": 1, "id": 1}
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def opened(driver, address):
    """Opens the page at address with the panel and its changes unfolded, once the game
    offers them."""
    # From another page, as a link that differs from the page shown in its fragment
    # alone would not load the page anew.
    driver.get("about:blank")
    driver.get(address)
    ready = page.wait_for(lambda: driver.execute_script(
        "return document.querySelectorAll('#events-table tbody tr select').length === 25"), 60)
    if ready:
        driver.execute_script("document.getElementById('changes').open = true")
    return ready


def told(seen, words):
    """How often a screen reader was told words."""
    return sum(line.count(words) for line in seen["said"])


def values(server, checks, driver):
    """A value refused, then typed; a flag toggled, a binding to none, a call by hand."""
    from selenium.webdriver.common.keys import Keys

    if not checks.check(opened(driver, server.address + "?ereignisse"), "the panel opens with a choice of handler "
                        "for each of the 25 bindings"):
        return False
    edit(driver, "Timer1.Interval").send_keys(Keys.ENTER)
    editor = edit(driver, "Timer1.Interval")
    editor.send_keys(Keys.CONTROL, "a")
    editor.send_keys("-5", Keys.ENTER)
    refusal = "Timer1.Interval: -5 ist zu klein; erlaubt ist eine ganze Zahl von 0 bis 2147483647."
    seen = until(driver, lambda seen: told(seen, refusal))
    checks.check(seen["answer"] == refusal and seen["state"]["Timer1.Interval"] == "1000" and not seen["undo"]
                 and told(seen, refusal) == 1 and "von Hand" not in seen["log"].lower(),
                 "a value out of its bounds, typed by the keys, is refused on the spot with the game's words, told "
                 "once, and nothing changes", repr(seen))
    editor = edit(driver, "Timer1.Interval")
    editor.send_keys(Keys.CONTROL, "a")
    editor.send_keys("50", Keys.ENTER)
    seen = until(driver, lambda seen: seen["state"]["Timer1.Interval"] == "50" and told(seen, "Timer1.Interval = 50"))
    checks.check(seen["answer"] == "Timer1.Interval = 50" and seen["undo"] and told(seen, "Timer1.Interval = 50") == 1
                 and "Timer1.Interval = 50" in seen["log"],
                 "the value mended is taken: in the state, the log, told once, and to be taken back", repr(seen))

    edit(driver, "Button2.Enabled").click()
    seen = until(driver, lambda seen: seen["state"]["Button2.Enabled"].startswith("true"))
    checks.check(seen["state"]["Button2.Enabled"] == "true (ja)", "a click on a flag's ✎ toggles it", repr(seen))

    handler(driver, "Image3").select_by_visible_text("(keiner)")
    marked = driver.execute_script("""
        const cell = Array.from(document.querySelectorAll('#events-table tbody tr'))
            .find(row => row.cells[0].textContent.startsWith('Image3')).cells[2];
        return [cell.className, cell.firstChild.getAttribute('aria-description')]""")
    choose(driver, "Image3")
    part(driver, "call").click()
    seen = until(driver, lambda seen: "kein Behandler" in seen["answer"])
    checks.check(marked == ["rebound", "von Hand geändert, im Layout: Image3Click"]
                 and seen["answer"] == "An Image3.OnClick ist kein Behandler gebunden."
                 and "Image3.OnClick an (keiner) gebunden (vorher Image3Click)" in seen["log"],
                 "Image3 bound to \"(keiner)\" is marked as changed, and has no handler to call", f"{marked!r} {seen!r}")

    choose(driver, "Image9")
    driver.switch_to.active_element.send_keys(Keys.TAB)
    focused = driver.execute_script("return document.activeElement.getAttribute('aria-label')")
    driver.switch_to.active_element.send_keys("(")
    seen = until(driver, lambda seen: "Image9.OnClick an (keiner)" in seen["log"])
    checks.check(focused == "Behandler für Image9 – Huhn 9, OnClick" and "Image9.OnClick an (keiner)" in seen["log"],
                 "Tab from a binding's row reaches its named choice of handler, which the keys change",
                 f"{focused!r} {seen['answer']!r}")

    choose(driver, "Button1")
    part(driver, "call").click()
    seen = until(driver, lambda seen: seen["state"]["Timer1.Enabled"].startswith("true"))
    checks.check(seen["state"]["Button1.Enabled"] == "false (nein)" and seen["state"]["Timer1.Enabled"] == "true (ja)"
                 and "Button1Click aufgerufen wie von Button1.OnClick" in seen["log"],
                 "\"Jetzt aufrufen\" on Start's binding runs Button1Click, which starts the game", repr(seen))
    return True


def held(server, checks, driver):
    """A change while held, a step, undo after the game changed the value again; a
    breakpoint; an experiment."""
    from selenium.webdriver.support.select import Select

    Select(part(driver, "setting")).select_by_visible_text("Image5.Left")
    driver.find_element("id", "events-show-places").click()
    # Where the panel shows chicken 5 now.
    place = lambda: driver.execute_script(
        "return (/Image5 \\((-?\\d+),/.exec(document.getElementById('events-places').textContent) || [])[1]")
    waiting = "Angehalten. Nächstes Ereignis: Timer1 – OnTimer – Timer1Timer"
    driver.find_element("id", "events-hold").click()
    seen = until(driver, lambda seen: seen["status"] == waiting)
    ticks, before = seen["ticks"], page.wait_for(place, 10)
    value = part(driver, "value")
    value.clear()
    value.send_keys("7", "\n")
    seen = until(driver, lambda seen: "Image5.Left = 7" in seen["log"] and place() == "7")
    checks.check(seen["status"] == waiting and seen["ticks"] == ticks and place() == "7",
                 "a change while held is made, and lets the waiting tick wait", repr(seen))
    driver.find_element("id", "events-step").click()
    seen = until(driver, lambda seen: seen["ticks"] != ticks and place() != "7")
    moved = place()
    tap(driver, part(driver, "undo"))
    seen = until(driver, lambda seen: "Rückgängig: Image5.Left" in seen["log"] and place() != moved)
    checks.check(moved not in ("7", before) and place() == before and seen["status"].startswith("Angehalten."),
                 "the step's tick moves the chicken again; a tap on Rückgängig puts it back where it was before the "
                 "change by hand", f"before {before}, moved {moved}, now {place()}; {seen!r}")
    driver.find_element("id", "events-resume").click()

    choose(driver, "Timer1")
    tap(driver, part(driver, "halt"))
    seen = until(driver, lambda seen: seen["status"].startswith("Angehalten."))
    checks.check(seen["title"] == "Als Nächstes: Timer1 – OnTimer – Timer1Timer"
                 and part(driver, "halt").get_attribute("aria-pressed") == "true",
                 "a breakpoint on Timer1's binding, set by a tap, holds the game just before Timer1Timer", repr(seen))
    part(driver, "halt").click()
    driver.find_element("id", "events-resume").click()

    part(driver, "experiment").send_keys("Noch ein Treffer bis zum Sieg")
    part(driver, "try").click()
    seen = until(driver, lambda seen: seen["state"]["HitCount"] == "17" and told(seen, "Noch ein Treffer bis zum Sieg"))
    checks.check(seen["answer"].startswith("Noch ein Treffer bis zum Sieg HitCount und die Trefferzahl stehen jetzt auf 17.")
                 and seen["state"]["Edit1.Text"] == '"17"' and told(seen, "Noch ein Treffer bis zum Sieg") == 1,
                 "the experiment sets HitCount and the count to 17, its question read out once", repr(seen))


def layouts(server, checks, driver, folder):
    """The variant saved and its file read; a file that is none, then the saved one, opened."""
    part(driver, "save").click()
    saved = os.path.join(folder, "variante.xml")
    page.wait_for(lambda: os.path.exists(saved) and os.path.getsize(saved) > 0, 30)
    text = open(saved, encoding="utf-8").read() if os.path.exists(saved) else ""
    seen = shown(driver)
    checks.check("<Interval>50</Interval>" in text and "Image3Click" not in text and 'class="TForm1"' in text
                 and "HitCount gehört nicht zum Layout" in seen["answer"],
                 "Als Layout speichern hands over the layout with the changes, saying that HitCount is none of it",
                 f"{seen['answer']!r} {text[:300]!r}")

    broken = os.path.join(folder, "falsch.xml")
    with open(broken, "w", encoding="utf-8") as file:
        file.write(text[:text.index("Image9")])
    before = seen["state"]
    part(driver, "file").send_keys(broken)
    seen = until(driver, lambda seen: seen["answer"].startswith("falsch.xml"))
    checks.check(seen["answer"].startswith("falsch.xml, Zeile ") and seen["answer"].endswith("Vorzeitiges Ende des Dokuments.")
                 and seen["state"]["HitCount"] == before["HitCount"] and seen["undo"],
                 "a truncated file is refused with its place and fault, and nothing changes", repr(seen["answer"]))
    part(driver, "file").send_keys(saved)
    seen = until(driver, lambda seen: seen["answer"].startswith("variante.xml"))
    checks.check(seen["answer"].startswith("variante.xml geöffnet: ") and seen["state"]["Timer1.Interval"] == "50",
                 "the saved layout opens again, its changes made by hand", repr(seen["answer"]))


def links(server, checks, driver):
    """A link that carries the changes; a link refused; a link's markup only ever text."""
    part(driver, "link").click()
    link = part(driver, "link-text").get_attribute("value")
    checks.check(link.startswith(server.address + "?ereignisse#") and "Timer1.Interval=50" in link
                 and "Image3.OnClick=%28keiner%29" in link,
                 "Link zu diesem Versuch gives the page's address with the changes", link)
    if not checks.check(opened(driver, link), "the link opens the page"):
        return
    seen = until(driver, lambda seen: seen["answer"].startswith("Link"))
    checks.check(seen["answer"].startswith("Link geöffnet: ") and seen["state"]["Timer1.Interval"] == "50"
                 and handler(driver, "Image3").first_selected_option.text == "(keiner)" and seen["undo"],
                 "opened in a fresh page, the link makes its changes by hand", repr(seen))

    # Closed, the panel takes its changes by hand back: open again in the same page, not
    # a new one, it shows the game as built.
    driver.execute_script("window.stayed = true")
    to_panel = driver.find_element("id", "events-link")
    to_panel.click()
    page.wait_for(lambda: not driver.find_element("id", "events").is_displayed(), 15)
    to_panel.click()
    seen = until(driver, lambda seen: seen["state"].get("Timer1.Interval") == "1000")
    checks.check(seen["state"].get("Timer1.Interval") == "1000" and not seen["undo"]
                 and handler(driver, "Image3").first_selected_option.text == "Image3Click"
                 and driver.execute_script("return window.stayed === true"),
                 "closed, the panel takes back its changes by hand, and open again shows the game as built", repr(seen))

    opened(driver, server.address + "?ereignisse#Timer19.Enabled=true&Timer1.Interval=-1")
    seen = until(driver, lambda seen: seen["answer"].startswith("Link"))
    refusal = "Link, Teil 2: Timer1.Interval: -1 ist zu klein; erlaubt ist eine ganze Zahl von 0 bis 2147483647."
    checks.check(seen["answer"] == refusal and seen["state"]["Timer1.Interval"] == "1000"
                 and seen["state"]["Timer19.Enabled"] == "false (nein)" and not seen["undo"] and told(seen, refusal) == 1,
                 "a link out of bounds is refused whole with the game's words, the game as built", repr(seen))

    script = "%3Cscript%3Ewindow.ran%3D1%3C%2Fscript%3E%3Cimg%20src%3Dx%20onerror%3D%22window.ran%3D2%22%3E"
    for shape, address in (("refused", f"?ereignisse#{script}=1"), ("taken", f"?ereignisse#Edit1.Text={script}")):
        opened(driver, server.address + address)
        seen = until(driver, lambda seen: seen["answer"].startswith("Link"))
        inert = driver.execute_script("return [document.querySelectorAll('#events script, #events img').length, "
                                      "window.ran === undefined]")
        words = '<script>window.ran=1</script><img src=x onerror="window.ran=2">'
        checks.check(inert == [0, True] and (words in seen["answer"] if shape == "refused" else words in seen["log"]),
                     f"a link's markup, {shape}, is shown as text and never runs", f"{inert!r} {seen['answer']!r}")


def main(folder):
    def tried(server, checks):
        with tempfile.TemporaryDirectory(prefix="zielfeld-changes-") as saved, \
                page.browser(["--touch-events=enabled"]) as driver:
            driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": saved})
            if values(server, checks, driver):
                held(server, checks, driver)
                layouts(server, checks, driver, saved)
                links(server, checks, driver)
    return page.run(folder, tried)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
