# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The page as an app on every screen, in headless Chromium: Chromium finds it
installable, with its manifest's name, language and icons; after one visit it plays
with the server gone; a newer build put in its place runs at the next load and the
next, and only its cache is left; and on a phone held either way and on a tablet
(390 x 844, 844 x 390, 768 x 1024, 1024 x 768 at 3 and 2 device pixels a CSS pixel,
with touch) the
whole window is in view, and a finger's tap on Start, on Stop and on a chicken acts on
what is under it. Screenshots of each screen are left in SHOTS.
    app.py PAGE SHOTS LAYOUT"""

import hashlib
import io
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from gamescreen import WING, Places  # noqa: E402

OFFLINE_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "web")
KEPT = ["./", "index.html", "zielfeld.js", "zielfeld.wasm", "icon.svg", "icon-192.png",
        "icon-512.png", "manifest.webmanifest"]


def caches(driver):
    return driver.execute_async_script("caches.keys().then(arguments[arguments.length - 1])")


def kept_files(driver):
    """How many files the page's worker keeps, once it controls the page."""
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready
            .then(() => navigator.serviceWorker.controller ? caches.keys() : [])
            .then(names => names.length === 1 ? caches.open(names[0]).then(cache => cache.keys()) : [])
            .then(requests => done(requests.length), () => done(0));""")


def installable(server, checks, places):
    with page.browser() as driver:
        game = page.Game(driver, server.address)
        page.wait_for(lambda: game.shown(places.field), 60)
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
    server = page.Server(folder)
    with page.browser() as driver:
        game = page.Game(driver, server.address)
        page.wait_for(lambda: game.shown(places.field), 60)
        checks.check(page.wait_for(lambda: kept_files(driver) == len(KEPT), 60),
                     f"after one visit the page's worker keeps the {len(KEPT)} files the game needs")
        server.close()
        driver.refresh()
        checks.check(page.wait_for(lambda: game.shown(places.field), 60), "with the server gone, a reload plays the game",
                     repr(game.message()))


def newer_build(folder):
    """The page as a newer build would make it: another title, and its worker made anew
    by the page's install step."""
    index = os.path.join(folder, "index.html")
    with open(index, encoding="utf-8") as text:
        html = text.read()
    with open(index, "w", encoding="utf-8") as text:
        text.write(html.replace("<title>", "<title>Neu: "))
    subprocess.run(["cmake", f"-DTEMPLATE={OFFLINE_SCRIPT}/service-worker.js.in", f"-DFOLDER={folder}",
                    "-DFILES=" + ";".join(KEPT), "-P", f"{OFFLINE_SCRIPT}/offline.cmake"], check=True)
    with open(os.path.join(folder, "service-worker.js"), encoding="utf-8") as worker:
        return next(line.split('"')[1] for line in worker if line.startswith("const cacheName"))


def update(folder, checks, places):
    work = tempfile.mkdtemp(prefix="zielfeld-update-")
    try:
        served = os.path.join(work, "page")
        shutil.copytree(folder, served)
        server = page.Server(served)
        with page.browser() as driver:
            game = page.Game(driver, server.address)
            page.wait_for(lambda: game.shown(places.field), 60)
            page.wait_for(lambda: kept_files(driver) == len(KEPT), 60)
            newer = newer_build(served)
            for load in ("first", "second"):
                driver.get(server.address)
                shown = page.wait_for(lambda: driver.title.startswith("Neu: ") and game.shown(places.field), 60)
                checks.check(shown, f"after a newer build is put in place, the {load} load runs it", driver.title)
            left = page.wait_for(lambda: caches(driver) == [newer] and caches(driver), 10)
            checks.check(left, "and only its cache is left", str(caches(driver)))
        server.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)


class Device:
    """The page on a device's screen: its size in CSS pixels, its device pixels per CSS
    pixel, and touch."""

    def __init__(self, driver, width, height, ratio):
        self.driver, self.ratio = driver, ratio
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True,
            "screenWidth": width, "screenHeight": height})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def window(self):
        """Where the window's client area is: its left and top in the page's layout, in
        CSS pixels, and where the screen shows the layout from, and at which scale."""
        return self.driver.execute_script("""
            const box = document.getElementById("screen").getBoundingClientRect();
            return [box.left, box.top, visualViewport.offsetLeft, visualViewport.offsetTop, visualViewport.scale];""")

    def on_screen(self):
        """The client area on the screen, in the screen's CSS pixels: x, y, width, height."""
        left, top, view_left, view_top, scale = self.window()
        return (left - view_left) * scale, (top - view_top) * scale, 972 * scale, 607 * scale

    def screen_rect(self, rectangle):
        """A rectangle of the client area, in the screenshot's pixels."""
        left, top, view_left, view_top, scale = self.window()
        x, y, width, height = rectangle
        factor = scale * self.ratio
        return (round((left - view_left + x) * factor), round((top - view_top + y) * factor),
                max(1, round(width * factor)), max(1, round(height * factor)))

    def shot(self):
        from PIL import Image

        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def digest(self, rectangle):
        x, y, width, height = self.screen_rect(rectangle)
        return hashlib.sha256(self.shot().crop((x, y, x + width, y + height)).tobytes()).hexdigest()

    def until_changed(self, rectangle, before, seconds=10):
        return page.wait_for(lambda: self.digest(rectangle) != before, seconds)

    def tap(self, x, y):
        """A finger's tap at a place of the client area (the browser takes a touch's place
        in the page's layout)."""
        left, top = self.window()[:2]
        # Each touch has an id of its own, as a touch screen gives it.
        self.touches = getattr(self, "touches", 0) + 1
        point = {"x": left + x, "y": top + y, "radiusX": 1, "radiusY": 1, "force": 1, "id": self.touches}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def first(self, colour, rectangle):
        """Where in the client area the first pixel of colour is seen on the screen in the
        rectangle."""
        x, y, width, height = self.screen_rect(rectangle)
        image = self.shot().crop((x, y, x + width, y + height))
        left, top, view_left, view_top, scale = self.window()
        for index, pixel in enumerate(image.getdata()):
            if pixel == colour:
                seen_x, seen_y = (x + index % width) / self.ratio, (y + index // width) / self.ratio
                return round(seen_x / scale + view_left - left), round(seen_y / scale + view_top - top)
        return None


DEVICES = [
    ("phone held upright", 390, 844, 3),
    ("phone held sideways", 844, 390, 3),
    ("tablet held upright", 768, 1024, 2),
    ("tablet held sideways", 1024, 768, 2),
]


def screens(server, checks, places, shots):
    for name, width, height, ratio in DEVICES:
        with page.browser(["--touch-events=enabled"]) as driver:
            device = Device(driver, width, height, ratio)
            game = page.Game(driver, server.address)
            if not checks.check(page.wait_for(lambda: game.canvas.is_displayed() and device.first(WING, places.field), 60),
                                f"on a {name} ({width} x {height}) the window is drawn"):
                continue
            device.shot().save(os.path.join(shots, f"{name.replace(' ', '-')}.png"))
            left, top, shown_width, shown_height = device.on_screen()
            scale = device.window()[4]
            whole = left >= -0.5 and top >= -0.5 and left + shown_width <= width + 0.5 and top + shown_height <= height + 0.5
            checks.check(whole and (abs(shown_width - width) < 1 or abs(shown_height - height) < 1),
                         f"the whole window is in view, as large as the screen allows (scale {scale:.2f})",
                         f"at {left:.0f}, {top:.0f}, {shown_width:.0f} x {shown_height:.0f}")
            page.taps(device, checks, places)


def main(folder, shots, layout):
    os.makedirs(shots, exist_ok=True)
    places = Places(layout)
    return page.run(folder, lambda server, checks: installable(server, checks, places),
                    lambda server, checks: offline(folder, checks, places),
                    lambda server, checks: update(folder, checks, places),
                    lambda server, checks: screens(server, checks, places, shots))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
