# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""What the browser tests share: the page served from its folder on 127.0.0.1, opened in
headless Chromium through its driver, the window's client area read off the screen, and
the player's mouse, keys and fingers on it. Every wait is for what the page shows, with
a bound."""

import contextlib
import functools
import http.server
import io
import os
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
from xml.etree import ElementTree

# Places in the window's client area, as the layout has them: (x, y) or (x, y, w, h).
START = (864, 52)
STOP = (864, 84)
CLOSE = (864, 148)
RETRY = (776, 104, 177, 25)
SPEED_THUMB = (800, 304)
FIELD = (2, 30, 741, 553)
COUNT = (792, 424, 33, 30)
FLAGS = (792, 464, 161, 105)
# A chicken's wing, and the black of the flags' squares.
WING = (0xA8, 0x6B, 0x33)
FLAG_BLACK = (0x11, 0x11, 0x11)
CLIENT_SIZE = (972, 607)
TITLE = "... allerhand mit Ereignissen programmiertes"


def chicken_places(layout):
    """The frames of Image1 to Image18 in the client area, as the stored layout places
    them in the field's box."""
    root = ElementTree.parse(layout).getroot()
    box = root.find(".//object[@name='GroupBox1']")
    left, top = int(box.findtext("Left")), int(box.findtext("Top"))
    frames = []
    for number in range(1, 19):
        image = box.find(f"object[@name='Image{number}']")
        frames.append((left + int(image.findtext("Left")), top + int(image.findtext("Top")),
                       int(image.findtext("Width")), int(image.findtext("Height"))))
    return frames


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(77)


def require_browser():
    try:
        import selenium  # noqa: F401
        import PIL  # noqa: F401
    except ImportError:
        skip("python3-selenium or python3-pil is missing (bash scripts/setup.sh web-test installs them)")
    for tool in ("chromium", "chromedriver", "tesseract"):
        if not shutil.which(tool):
            skip(f"{tool} is missing (bash scripts/setup.sh web-test installs it)")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


class Server:
    """Serves a folder on 127.0.0.1, at a port the system chooses, counting the bytes
    it sends."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self.httpd.daemon_threads = True
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    @property
    def address(self):
        return f"http://127.0.0.1:{self.httpd.server_address[1]}/"

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def chromium(width=1280, height=1024, switches=()):
    """Headless Chromium, as root, drawing WebGL in software, reaching nothing outside
    this machine, with the console's messages kept for the test, and the switches
    given."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    profile = tempfile.mkdtemp(prefix="zielfeld-chromium-")
    for argument in ("--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-quic", "--no-first-run", "--disable-dev-shm-usage", "--hide-scrollbars",
                     f"--window-size={width},{height}", f"--user-data-dir={profile}", *switches):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    driver.set_page_load_timeout(60)
    driver.profile = profile
    return driver


def quit_browser(driver):
    driver.quit()
    shutil.rmtree(driver.profile, ignore_errors=True)


@contextlib.contextmanager
def browser(switches=()):
    """A new headless Chromium for a with block, quit at its end."""
    driver = chromium(switches=switches)
    try:
        yield driver
    finally:
        quit_browser(driver)


def run(folder, *tests):
    """Serves the page in folder and runs each test, a function of the server and the
    checks, against it; the number of failures."""
    require_browser()
    server = Server(folder)
    checks = Checks()
    try:
        for test in tests:
            test(server, checks)
    finally:
        server.close()
    return checks.failures


def console(driver):
    """What the page has written to the browser's console since the last look."""
    return [entry["message"] for entry in driver.get_log("browser")]


def wait_for(condition, seconds=30, interval=0.05):
    """The condition's first true value within the time, else None."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(interval)


class Game:
    """The game in the page: where its canvas is, what it shows, and input on it."""

    def __init__(self, driver, address, until_loaded=True):
        self.driver = driver
        if until_loaded:
            driver.get(address)
        else:
            # Asked for without waiting until the page and all it fetches have loaded.
            driver.get("about:blank")
            driver.execute_script("location.href = arguments[0]", address)

    @property
    def canvas(self):
        # Found anew each time: a page loaded again has a canvas of its own.
        return self.driver.find_element("id", "screen")

    def shown(self):
        """Whether the canvas is shown and Qt has drawn the window on it."""
        if not self.canvas.is_displayed():
            return False
        return self.count(WING, FIELD) > 0

    def origin(self):
        rect = self.canvas.rect
        return round(rect["x"]), round(rect["y"])

    def screenshot(self):
        from PIL import Image

        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def client(self):
        """The window's client area as the page shows it."""
        x, y = self.origin()
        return self.screenshot().crop((x, y, x + CLIENT_SIZE[0], y + CLIENT_SIZE[1]))

    def save(self, path):
        self.client().save(path)

    def region(self, rectangle, image=None):
        x, y, width, height = rectangle
        return (image or self.client()).crop((x, y, x + width, y + height))

    def count(self, colour, rectangle):
        pixels = self.region(rectangle).getdata()
        return sum(1 for pixel in pixels if pixel == colour)

    def first(self, colour, rectangle):
        image = self.region(rectangle)
        width = image.width
        for index, pixel in enumerate(image.getdata()):
            if pixel == colour:
                return rectangle[0] + index % width, rectangle[1] + index // width
        return None

    def digest(self, rectangle):
        return self.region(rectangle).tobytes()

    def until_changed(self, rectangle, before, seconds=10):
        return wait_for(lambda: self.digest(rectangle) != before, seconds)

    def _pointer(self):
        from selenium.webdriver.common.action_chains import ActionChains

        return ActionChains(self.driver, duration=0)

    def click(self, x, y, button="left"):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.mouse_button import MouseButton

        left, top = self.origin()
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(left + x, top + y)
        pressed = MouseButton.RIGHT if button == "right" else MouseButton.LEFT
        actions.pointer_action.pointer_down(pressed).pointer_up(pressed)
        actions.perform()

    def keys(self, *keys):
        self._pointer().send_keys(*keys).perform()

    def tap(self, x, y):
        """A finger's tap, as a touch screen gives it, through Chromium's touch emulation."""
        left, top = self.origin()
        point = {"x": left + x, "y": top + y, "radiusX": 1, "radiusY": 1, "force": 1, "id": 0}
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def message(self):
        """The page's own line, when it shows one instead of the canvas."""
        element = self.driver.find_element("id", "message")
        return element.text if element.is_displayed() else ""



def read_text(image, digits=False):
    """The text tesseract reads in an image: enlarged smoothly, then black on white, for
    greyed and small letters read as well as black ones."""
    from PIL import Image

    grey = image.convert("L")
    grey = grey.resize((grey.width * 6, grey.height * 6), Image.LANCZOS)
    ink = grey.point(lambda value: 0 if value < 190 else 255)
    page = Image.new("L", (ink.width + 60, ink.height + 60), 255)
    page.paste(ink, (30, 30))
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "text.png")
        page.save(path)
        command = ["tesseract", path, "-", "--psm", "7" if digits else "6"]
        if digits:
            command += ["-c", "tessedit_char_whitelist=0123456789"]
        return subprocess.run(command, capture_output=True, text=True, check=True).stdout.strip()


class Checks:
    """Counts and prints what a test found, as the suite's other tests do."""

    def __init__(self):
        self.failures = 0

    def check(self, passed, what, otherwise=""):
        if passed:
            print(f"ok {what}")
        else:
            print(f"FAIL: {what}" + (f": {otherwise}" if otherwise else ""))
            self.failures += 1
        return passed
