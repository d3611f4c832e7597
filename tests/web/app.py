# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The page as an app, in headless Chromium, off the happy path too: Chromium finds it
installable, with its manifest's name, language and icons; after one visit it plays
with the server gone, its events panel too (?ereignisse), and a second visit asks the
server for nothing but the worker's script; with a server that takes connections and
never answers, the kept game is drawn all the same; a newer build put in place runs at the load after the next (the
next runs the kept one at once and says the newer is loaded), and only its cache of
its scope is left; a half-finished upload (the newer page and worker, the older
program) is never kept nor served, and once complete the newer build runs; two copies
on one site keep their offline copies each through an update of one; and a page given
the program of another build never runs it: it loads anew once, then says the game is
being renewed. Served under a host name of its own over plain HTTP, no secure context,
it starts all the same, checks the program it loads, and says once that it cannot be
kept offline nor installed there.
    app.py PAGE LAYOUT"""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from gamescreen import Places  # noqa: E402

OFFLINE_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "web")
KEPT = ["./", "index.html", "zielfeld.js", "eventspanel.js", "changespanel.js", "zielfeld.wasm", "icon.svg", "icon-192.png",
        "icon-512.png", "manifest.webmanifest"]


def caches(driver):
    return driver.execute_async_script("caches.keys().then(arguments[arguments.length - 1])")


def kept_files(driver):
    """How many files the page's worker keeps for its scope, once it controls the page."""
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready
            .then(registration => navigator.serviceWorker.controller ? caches.keys().then(names =>
                names.filter(name => name.startsWith(`zielfeld ${registration.scope} `))) : [])
            .then(names => names.length === 1 ? caches.open(names[0]).then(cache => cache.keys()) : [])
            .then(requests => done(requests.length), () => done(0));""")


def settled_update(driver):
    """Has the page's worker registration look for a newer worker, waits until that one
    is installed and has taken over, or has been refused, and returns the caches' names."""
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const settled = worker => worker && new Promise(ended => {
            const check = () => (worker.state === "activated" || worker.state === "redundant") && ended();
            worker.addEventListener("statechange", check);
            check();
        });
        navigator.serviceWorker.getRegistration()
            .then(registration => registration.update().catch(() => null).then(() => settled(registration.installing)))
            .then(() => caches.keys()).then(done, () => done(null));""")


def sha256(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()


def newer_program(folder, mark):
    """The program of a newer build: the same code with a custom section of its own at
    its end, so other bytes; returns its sum."""
    def leb(number):
        encoded = bytearray()
        while True:
            byte, number = number & 0x7F, number >> 7
            encoded.append(byte | (0x80 if number else 0))
            if not number:
                return bytes(encoded)
    name = b"zielfeld-test"
    body = leb(len(name)) + name + mark.encode()
    with open(os.path.join(folder, "zielfeld.wasm"), "ab") as program:
        program.write(b"\x00" + leb(len(body)) + body)
    return sha256(os.path.join(folder, "zielfeld.wasm"))


def newer_page(folder, old, new, title):
    """The page of a newer build, titled anew and bound to the program whose sum is new
    in place of old, with its worker made anew by the page's install step; returns the
    worker's cache version."""
    index = os.path.join(folder, "index.html")
    with open(index, encoding="utf-8") as text:
        html = text.read()
    html = html.replace(old, new).replace(old[:16], new[:16]).replace("<title>", f"<title>{title}")
    with open(index, "w", encoding="utf-8") as text:
        text.write(html)
    subprocess.run(["cmake", f"-DTEMPLATE={OFFLINE_SCRIPT}/service-worker.js.in", f"-DFOLDER={folder}",
                    "-DFILES=" + ";".join(KEPT), "-P", f"{OFFLINE_SCRIPT}/offline.cmake"], check=True)
    with open(os.path.join(folder, "service-worker.js"), encoding="utf-8") as worker:
        return next(line.split('"')[1] for line in worker if line.startswith("const cacheName"))


def newer_build(built, folder, title="Neu: "):
    """A newer build of the page in built, made in folder: another title, another
    program, and its worker; returns the worker's cache version."""
    shutil.copytree(built, folder, dirs_exist_ok=True)
    old = sha256(os.path.join(folder, "zielfeld.wasm"))
    return newer_page(folder, old, newer_program(folder, title), title)


def visit(driver, address, places, checks, what):
    """Loads the page and waits until its worker keeps the whole build."""
    game = page.Game(driver, address)
    drawn = game.drawn(places.field)
    kept = drawn and page.wait_for(lambda: kept_files(driver) == len(KEPT), 60)
    checks.check(kept, f"{what}: the game is drawn and its worker keeps the {len(KEPT)} files it needs")
    return game


def runs(driver, game, places, title):
    """Whether the page shown is titled title and draws the game."""
    return page.wait_for(lambda: driver.title == title and game.shown(places.field), 60)


def installable(server, checks, places):
    with page.browser() as driver:
        game = page.Game(driver, server.address)
        game.drawn(places.field)
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
        checks.check(not errors and not manifest.get("errors"), "Chromium finds the page installable",
                     f"{errors} {manifest.get('errors')}")
        parsed = driver.execute_script("return fetch('manifest.webmanifest').then(answer => answer.json())")
        icons = sorted(icon["sizes"] for icon in parsed["icons"])
        checks.check((parsed["name"], parsed["lang"], icons) == ("Zielfeld", "de", ["192x192", "512x512", "any"]),
                     "its manifest names it Zielfeld, in German, with its icon as a drawing and at 192 and 512 px",
                     str(parsed))


def offline(folder, checks, places):
    server = page.Server(folder, cached=False)
    with page.browser() as driver:
        game = visit(driver, server.address, places, checks, "a first visit")
        server.asked.clear()
        driver.refresh()
        drawn = game.drawn(places.field)
        asked = sorted(set(path.split("?")[0] for path in server.asked) - {"/service-worker.js"})
        checks.check(drawn and not asked, "a second visit asks the server for nothing but the worker's script",
                     str(server.asked))
        address = server.address
        server.close()
        # The page with its query first, which names no file the worker keeps.
        game = page.Game(driver, address + "?ereignisse")
        opened = game.drawn(places.field) and page.wait_for(lambda: driver.execute_script(
            "return document.querySelectorAll('#events-table tbody tr').length > 0"), 30)
        checks.check(opened, "with the server gone, the page with its events panel (?ereignisse) plays, the panel open",
                     repr(game.message()))
        game = page.Game(driver, address)
        checks.check(game.drawn(places.field), "and so does the page without it", repr(game.message()))


def silent_server(folder, checks, places):
    server = page.Server(folder, cached=False)
    with page.browser() as driver:
        game = visit(driver, server.address, places, checks, "before the server falls silent")
        address, port = server.address, server.port
        server.close()
        silent = page.SilentServer(port)
        try:
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": page.FIRST_DRAW})
            game = page.Game(driver, address, until_loaded=False)
            drawn = game.drawn(places.field)
            first = driver.execute_script("return window.firstDraw")
            checks.check(drawn, "with a server that never answers, the kept game is drawn all the same "
                         f"({first / 1000:.2f} s after it was asked for, {silent.taken} connections left unanswered)"
                         if first else "with a server that never answers, the kept game is drawn all the same",
                         repr(game.message()))
        finally:
            silent.close()


def update(folder, checks, places):
    with tempfile.TemporaryDirectory(prefix="zielfeld-update-") as work:
        served = os.path.join(work, "page")
        shutil.copytree(folder, served)
        server = page.Server(served)
        with page.browser() as driver:
            game = visit(driver, server.address, places, checks, "before the update")
            newer = newer_build(folder, served)
            driver.get(server.address)
            kept = runs(driver, game, places, places.title)
            settled_update(driver)
            told = page.wait_for(lambda: "neuere Fassung" in driver.find_element("id", "news").text, 10)
            checks.check(kept and told, "after a newer build is put in place, the next load runs the kept one at once "
                         "and says the newer one is loaded", driver.title)
            driver.get(server.address)
            checks.check(runs(driver, game, places, "Neu: " + places.title), "the load after it runs the newer one",
                         driver.title)
            left = page.wait_for(lambda: [name.split()[-1] for name in caches(driver)] == [newer], 10)
            checks.check(left, "and only its cache is left", str(caches(driver)))
        server.close()


def half_upload(folder, checks, places):
    with tempfile.TemporaryDirectory(prefix="zielfeld-upload-") as work:
        served, complete = os.path.join(work, "page"), os.path.join(work, "complete")
        shutil.copytree(folder, served)
        server = page.Server(served)
        with page.browser() as driver:
            game = visit(driver, server.address, places, checks, "before the upload")
            before = caches(driver)
            newer = newer_build(folder, complete)
            # Uploaded in the order of the names, up to the program: the newer page and
            # worker, the older program.
            for name in ("index.html", "service-worker.js"):
                shutil.copy(os.path.join(complete, name), served)
            for load in ("next", "one after"):
                driver.get(server.address)
                kept = runs(driver, game, places, places.title)
                checks.check(kept, f"during a half-finished upload, the {load} load plays the kept build", driver.title)
                left = settled_update(driver)
                checks.check(left == before, f"and after it the half upload is not kept", str(left))
            shutil.copy(os.path.join(complete, "zielfeld.wasm"), served)
            driver.get(server.address)
            settled_update(driver)
            driver.get(server.address)
            checks.check(runs(driver, game, places, "Neu: " + places.title),
                         "once the upload is complete, the newer build runs", driver.title)
        server.close()


def scopes(folder, checks, places):
    with tempfile.TemporaryDirectory(prefix="zielfeld-scopes-") as work:
        for copy in ("a", "b"):
            shutil.copytree(folder, os.path.join(work, copy))
        server = page.Server(work, cached=False)
        with page.browser() as driver:
            for copy in ("a", "b"):
                visit(driver, f"{server.address}{copy}/", places, checks, f"the copy in /{copy}/")
            newer_build(folder, os.path.join(work, "a"))
            game = page.Game(driver, f"{server.address}a/")
            settled_update(driver)
            game = page.Game(driver, f"{server.address}a/")
            checks.check(runs(driver, game, places, "Neu: " + places.title), "the copy in /a/ is updated", driver.title)
            server.close()
            game = page.Game(driver, f"{server.address}b/")
            checks.check(runs(driver, game, places, places.title),
                         "after the copy in /a/ is updated, the one in /b/ still plays offline", repr(game.message()))


# A host name of the page's own, as a school's server has: over plain HTTP, no secure
# context, where the browser withholds its digests (crypto.subtle) and workers.
SCHOOL = "zielfeld.schule"
PLAIN_HTTP = "· Ohne HTTPS spielt Zielfeld nur mit Netz und lässt sich nicht installieren."


def school_browser():
    return page.browser(switches=(f"--host-resolver-rules=MAP {SCHOOL} 127.0.0.1",))


def plain_http(server, checks, places):
    with school_browser() as driver:
        game = page.Game(driver, f"http://{SCHOOL}:{server.port}/")
        drawn = runs(driver, game, places, places.title)
        insecure = driver.execute_script("return !window.isSecureContext && !window.crypto.subtle")
        checks.check(drawn and insecure, f"served as http://{SCHOOL}/, no secure context, the game starts",
                     repr(game.message()))
        said = driver.find_element("id", "news").text
        checks.check(said == PLAIN_HTTP, "the links' line says once what plain HTTP cannot give", repr(said))
    with page.browser() as driver:
        game = page.Game(driver, server.address)
        said = runs(driver, game, places, places.title) and driver.find_element("id", "news").text
        checks.check(said == "", "on this machine's own address it says nothing of it", repr(said))


def mixed(folder, checks, places):
    with tempfile.TemporaryDirectory(prefix="zielfeld-mixed-") as work:
        served, complete = os.path.join(work, "page"), os.path.join(work, "complete")
        shutil.copytree(folder, served)
        newer_build(folder, complete)
        server = page.Server(served)
        for where, host, browser in (("", "127.0.0.1", page.browser), (f" as http://{SCHOOL}/", SCHOOL, school_browser)):
            shutil.copy(os.path.join(folder, "zielfeld.wasm"), served)
            shutil.copy(os.path.join(complete, "index.html"), served)
            with browser() as driver:
                game = page.Game(driver, f"http://{host}:{server.port}/")
                said = page.wait_for(lambda: "gerade erneuert" in game.message() and game.message(), 60)
                loaded = driver.execute_script("return performance.getEntriesByType('navigation')[0].type")
                checks.check(said and not game.canvas.is_displayed() and loaded == "reload",
                             f"a page{where} given the program of another build never runs it: it loads anew once, "
                             "then says so", f"{game.message()!r}, the page's load a {loaded}")
                shutil.copy(os.path.join(complete, "zielfeld.wasm"), served)
                driver.refresh()
                checks.check(runs(driver, game, places, "Neu: " + places.title),
                             f"once its own program is there, the page{where} runs it", driver.title)
        server.close()


def main(folder, layout):
    places = Places(layout)
    return page.run(folder, lambda server, checks: installable(server, checks, places),
                    lambda server, checks: plain_http(server, checks, places),
                    *(lambda server, checks, test=test: test(folder, checks, places)
                      for test in (offline, silent_server, update, half_upload, scopes, mixed)))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
