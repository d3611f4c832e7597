# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The page on phones and tablets, in headless Chromium, where the browser's address and
navigation bars take part of the screen: on a phone held either way and on a tablet
(390 x 844 and 844 x 390 at 3 device pixels a CSS pixel, 768 x 1024 and 1024 x 768 at
2, with touch, each showing the page in less than its screen) the whole window is in
view, as large as the shown part allows with the page's links beneath it, and a
finger's tap on Start, on Stop and on a chicken acts on what is under it; with the
events view open (?ereignisse) on the tablet, the panel stands beside the window or
below it, never over it, the window keeps its size and is whole in view, and taps still
land. Screenshots of each screen are left in SHOTS.
    screens.py PAGE SHOTS LAYOUT"""

import hashlib
import io
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from gamescreen import WING, Places  # noqa: E402


class Device:
    """The page on a device's screen: the part of it the page is shown in and the whole
    screen, in CSS pixels, its device pixels per CSS pixel, and touch; or, not mobile, a
    desktop browser's window of that size, which keeps its scale whatever the page asks."""

    def __init__(self, driver, shown, whole, ratio, mobile=True):
        self.driver, self.ratio = driver, ratio
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": shown[0], "height": shown[1], "deviceScaleFactor": ratio, "mobile": mobile,
            "screenWidth": whole[0], "screenHeight": whole[1]})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})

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


# Each screen: its name, the part of it the browser shows the page in (CSS pixels), the
# whole screen, and its device pixels per CSS pixel.
DEVICES = [
    ("phone held upright", (390, 664), (390, 844), 3),
    ("phone held sideways", (844, 300), (844, 390), 3),
    ("tablet held upright", (768, 954), (768, 1024), 2),
    ("tablet held sideways", (1024, 698), (1024, 768), 2),
]


def box(driver, element):
    """Where an element is shown on the screen, in the screen's CSS pixels: left, top,
    right, bottom."""
    return driver.execute_script("""
        const box = document.getElementById(arguments[0]).getBoundingClientRect();
        const view = visualViewport;
        return [box.left, box.top, box.right, box.bottom].map((edge, index) =>
            (edge - (index % 2 ? view.offsetTop : view.offsetLeft)) * view.scale);""", element)


def within(inner, outer):
    return (inner[0] >= outer[0] - 0.5 and inner[1] >= outer[1] - 0.5
            and inner[2] <= outer[2] + 0.5 and inner[3] <= outer[3] + 0.5)


def fitted(device, checks, shown):
    """The window whole in the shown part of the screen, and the page's content (the
    window, the panel if open, the links) as large as that part allows."""
    driver = device.driver
    width, height = shown
    window, links = box(driver, "screen"), box(driver, "links")
    content = [min(window[0], links[0]), min(window[1], links[1]), max(window[2], links[2]), max(window[3], links[3])]
    if not driver.find_element("id", "events").get_attribute("hidden"):
        panel = box(driver, "events")
        content = [min(content[0], panel[0]), min(content[1], panel[1]), max(content[2], panel[2]),
                   max(content[3], panel[3])]
    filled = abs(content[2] - content[0] - width) < 1.5 or abs(content[3] - content[1] - height) < 1.5
    scale = device.window()[4]
    return checks.check(within(window, (0, 0, width, height)) and within(content, (0, 0, width, height)) and filled,
                        f"the whole window is in view, and the page as large as the part shown allows (scale {scale:.2f})",
                        f"the window at {[round(edge) for edge in window]}, all at {[round(edge) for edge in content]}")


def screens(server, checks, places, shots):
    for name, shown, whole, ratio in DEVICES:
        with page.browser(["--touch-events=enabled"]) as driver:
            device = Device(driver, shown, whole, ratio)
            game = page.Game(driver, server.address)
            if not checks.check(page.wait_for(lambda: game.canvas.is_displayed() and device.first(WING, places.field), 60),
                                f"on a {name} ({shown[0]} x {shown[1]} shown of {whole[0]} x {whole[1]}) the window is drawn"):
                continue
            device.shot().save(os.path.join(shots, f"{name.replace(' ', '-')}.png"))
            fitted(device, checks, shown)
            page.taps(device, checks, places)


def panel(server, checks, places, shots):
    name, shown, whole, ratio = DEVICES[3]
    with page.browser(["--touch-events=enabled"]) as driver:
        device = Device(driver, shown, whole, ratio)
        game = page.Game(driver, server.address + "?ereignisse")
        opened = page.wait_for(lambda: game.canvas.is_displayed() and device.first(WING, places.field)
                               and driver.execute_script("return document.querySelectorAll('#events-table tbody tr').length"), 60)
        if not checks.check(opened == 26, f"on a {name} the events view opens beside the game with a row for each of its "
                            "25 bindings and one for Schließen", str(opened)):
            return
        window, events = box(driver, "screen"), box(driver, "events")
        apart = events[0] >= window[2] or events[1] >= window[3]
        size = driver.execute_script("const box = document.getElementById('screen').getBoundingClientRect();"
                                     "return [box.width, box.height]")
        checks.check(apart and size == list(places.client_size),
                     "the panel stands beside the window or below it, never over it, and the window keeps its size",
                     f"window {window}, panel {events}, window {size}")
        fitted(device, checks, shown)
        page.taps(device, checks, places)
        device.shot().save(os.path.join(shots, "tablet-with-events.png"))


def main(folder, shots, layout):
    os.makedirs(shots, exist_ok=True)
    places = Places(layout)
    return page.run(folder, lambda server, checks: screens(server, checks, places, shots),
                    lambda server, checks: panel(server, checks, places, shots))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
