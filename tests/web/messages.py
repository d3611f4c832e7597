# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The page's own German lines: while the game loads, on a slow line, a line says so; a
browser that cannot run the game gets a sentence that says why, never a blank page:
one without WebAssembly, and one without WebGL; a page whose code cannot be fetched
says that it could not be loaded, and why, and one opened from a file, which no browser
lets fetch its code, that it plays only from a web server; a server that names the
code's type with a character set, as some do, still serves a game that plays.
    messages.py PAGE"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402

# Each browser: its switches, a script run before the page's own, and what it is told.
# Chromium cannot be started without WebAssembly: the page is kept from seeing it.
BROWSERS = [
    ("without WebAssembly", [], "delete window.WebAssembly;", "Dieser Browser kann kein WebAssembly ausführen"),
    ("without WebGL", ["--disable-webgl", "--disable-3d-apis"], "", "Dieser Browser zeichnet kein WebGL"),
]


def loading(server, checks):
    with page.browser() as driver:
        # About 5 seconds for the game's 9 MB.
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 20, "downloadThroughput": 2_000_000, "uploadThroughput": 2_000_000})
        game = page.Game(driver, server.address, until_loaded=False)
        said = page.wait_for(lambda: game.message().startswith("Zielfeld wird geladen"), 30)
        checks.check(said, "while the game loads, the page says so", repr(game.message()))
        checks.check(page.wait_for(game.shown, 120), "and then the window is drawn")


def unable(server, checks):
    for name, switches, script, sentence in BROWSERS:
        with page.browser(switches) as driver:
            if script:
                driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})
            game = page.Game(driver, server.address)
            said = page.wait_for(lambda: sentence in game.message() and game.message(), 30)
            checks.check(said and not game.canvas.is_displayed(), f"a browser {name} is told so", repr(game.message()))


def not_fetched(folder, checks):
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(folder, copy, dirs_exist_ok=True)
        os.remove(os.path.join(copy, "zielfeld.wasm"))
        server = page.Server(copy)
        with page.browser() as driver:
            game = page.Game(driver, server.address)
            said = page.wait_for(lambda: "nicht laden" in game.message() and game.message(), 30)
            checks.check(said and said.startswith("Zielfeld ließ sich nicht laden: der Server liefert zielfeld.wasm nicht (404).")
                         and not game.canvas.is_displayed(), "a page whose code is missing says it could not load it",
                         repr(game.message()))
        server.close()


def from_file(folder, checks):
    with page.browser() as driver:
        game = page.Game(driver, "file://" + os.path.join(os.path.abspath(folder), "index.html"))
        said = page.wait_for(lambda: "Webserver" in game.message() and game.message(), 30)
        checks.check(said and said.startswith("Zielfeld läuft nur von einem Webserver aus, nicht aus einer Datei")
                     and not game.canvas.is_displayed(), "a page opened from a file says it plays only from a web server",
                     repr(game.message()))


def typed_with_charset(folder, checks):
    server = page.Server(folder, types={".wasm": "application/wasm; charset=utf-8"})
    with page.browser() as driver:
        game = page.Game(driver, server.address)
        checks.check(page.wait_for(game.shown, 60), "code served as application/wasm; charset=utf-8 plays all the same",
                     repr(game.message()))
    server.close()


def main(folder):
    return page.run(folder, loading, unable, lambda server, checks: not_fetched(folder, checks),
                    lambda server, checks: from_file(folder, checks),
                    lambda server, checks: typed_with_charset(folder, checks))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
