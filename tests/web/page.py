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
import signal
import socket
import socketserver
import ssl
import subprocess
import sys
import tempfile
import threading
import urllib.request

from gamescreen import WING, Checks, Screen, wait_for  # noqa: E402,F401 (for the tests that import them from here)

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "web", "serve.sh")
# The keys the tests press, as WebDriver names them.
KEYS = {"Home": "\ue011", "Escape": "\ue00c", "Up": "\ue013", "Down": "\ue015", "Enter": "\ue007"}


# Notes when Qt first draws on the page's canvas, in window.firstDraw: the window's first
# frame. A screenshot could tell only to within the time it takes, a tenth of a second
# or more. A script to run before the page's own.
FIRST_DRAW = """
for (const kind of [window.WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean)) {
    for (const name of ["drawArrays", "drawElements"]) {
        const draw = kind.prototype[name];
        kind.prototype[name] = function (...args) {
            if (this.canvas.id === "screen" && window.firstDraw === undefined)
                window.firstDraw = performance.now();
            return draw.apply(this, args);
        };
    }
}"""


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(77)


def require_browser():
    try:
        import selenium  # noqa: F401
        import PIL  # noqa: F401
    except ImportError:
        skip("python3-selenium or python3-pil is missing (bash scripts/setup.sh web-test installs them)")
    for tool in ("chromium", "chromedriver", "tesseract", "nginx"):
        if not shutil.which(tool):
            skip(f"{tool} is missing (bash scripts/setup.sh web-test installs it)")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Answers quietly, noting each path it is asked for in its server's list, and each
    connection it holds open."""

    def log_message(self, *_):
        pass

    def setup(self):
        super().setup()
        self.server.connections.add(self.connection)

    def finish(self):
        super().finish()
        self.server.connections.discard(self.connection)

    def send_head(self):
        self.server.asked.append(self.path)
        return super().send_head()

    def end_headers(self):
        if not self.server.cached:
            self.send_header("Cache-Control", "no-store")
        super().end_headers()


class ReusingServer(socketserver.ThreadingTCPServer):
    # A port just left by another server of the test's is taken again at once.
    allow_reuse_address = True
    daemon_threads = True


class Server:
    """Serves a folder on 127.0.0.1 as no school's server does, for the tests that need
    a server that misbehaves or tells what it was asked: at a port the system chooses or
    at the one given, keeping the paths it was asked for (asked). Not cached, it has the browser keep
    nothing of what it serves, so that only the page's worker keeps the page. Types maps
    file extensions to the Content-Type sent for them, where it differs."""

    def __init__(self, folder, port=0, cached=True, types=None):
        kind = type("TypedHandler", (QuietHandler,), {"extensions_map": {**QuietHandler.extensions_map, **types}}) \
            if types else QuietHandler
        handler = functools.partial(kind, directory=folder)
        self.httpd = ReusingServer(("127.0.0.1", port), handler)
        self.httpd.asked = self.asked = []
        self.httpd.connections = set()
        self.httpd.cached = cached
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    @property
    def port(self):
        return self.httpd.server_address[1]

    @property
    def address(self):
        return f"http://127.0.0.1:{self.port}/"

    def close(self):
        """Stops serving, also on the connections the browser opened ahead and has not
        asked on yet, as a server that is gone answers on none."""
        self.httpd.shutdown()
        self.httpd.server_close()
        for connection in list(self.httpd.connections):
            with contextlib.suppress(OSError):
                connection.shutdown(socket.SHUT_RDWR)


class Nginx:
    """Serves a page's folder as a school does (scripts/web/serve.sh: nginx with the
    settings the page brings) on 127.0.0.1, at a free port, until closed, as Ctrl+C
    ends it."""

    def __init__(self, folder):
        self.port = free_port()
        self.address = f"http://127.0.0.1:{self.port}/"
        self.process = subprocess.Popen(["bash", SERVE, folder, "--port", str(self.port)], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True, start_new_session=True)
        if not wait_for(lambda: answers(self.address) or self.process.poll() is not None, 30) \
                or self.process.poll() is not None:
            self.close()
            raise RuntimeError(f"scripts/web/serve.sh did not serve {folder}: {self.process.stderr.read()}")

    def close(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGINT)
        self.process.wait()


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def answers(address):
    """Whether a server answers at address at all; over HTTPS whatever its certificate,
    which the browser judges."""
    unchecked = ssl._create_unverified_context() if address.startswith("https:") else None
    try:
        with urllib.request.urlopen(address, timeout=30, context=unchecked) as answer:
            return answer.status == 200
    except OSError:
        return False


class SilentServer:
    """Takes every connection at a port and never answers, as a server that hangs or a
    captive portal does; counts the connections (taken)."""

    def __init__(self, port):
        import socket

        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", port))
        self.listener.listen(64)
        self.held, self.taken = [], 0
        threading.Thread(target=self._take, daemon=True).start()

    def _take(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            self.held.append(connection)
            self.taken += 1

    def close(self):
        self.listener.close()
        for connection in self.held:
            connection.close()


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
    """Serves the page in folder as a school does and runs each test, a function of the
    server and the checks, against it; the number of failures."""
    require_browser()
    server = Nginx(folder)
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


class Game(Screen):
    """The game in the page: where its canvas is, what it shows, and input on it."""

    def __init__(self, driver, address=None, until_loaded=True):
        """The game at address, or in the page the browser shows already."""
        self.driver = driver
        if address is None:
            return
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

    def shown(self, field=None):
        """Whether the canvas is shown and Qt has drawn the window on it: a chicken's
        wing in the field, or anywhere on the canvas."""
        if not self.driver.find_elements("id", "screen") or not self.canvas.is_displayed():
            return False
        image = self.client()
        return self.shows(WING, field or (0, 0, image.width, image.height))

    def drawn(self, field=None, seconds=60):
        """Whether Qt draws the window within the time, as shown() tells; false as soon as
        the page says that the game could not start."""
        gave_up = ("ließ sich nicht", "unerwartet beendet", "läuft nur", "Dieser Browser")
        wait_for(lambda: self.shown(field) or any(words in self.message() for words in gave_up), seconds)
        return self.shown(field)

    def origin(self):
        rect = self.canvas.rect
        return round(rect["x"]), round(rect["y"])

    def screenshot(self):
        from PIL import Image

        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def client(self):
        """The window's client area as the page shows it."""
        x, y = self.origin()
        rect = self.canvas.rect
        return self.screenshot().crop((x, y, x + round(rect["width"]), y + round(rect["height"])))

    def save(self, path):
        self.client().save(path)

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

    def key(self, name):
        self.keys(KEYS.get(name, name))

    def keys(self, *keys):
        self._pointer().send_keys(*keys).perform()

    def touch(self, kind, x, y):
        """A finger's touch of a kind (touchStart, touchMove, touchEnd) at a place of the
        client area, through Chromium's touch emulation."""
        left, top = self.origin()
        point = {"x": left + x, "y": top + y, "radiusX": 1, "radiusY": 1, "force": 1, "id": 0}
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": kind, "touchPoints": [] if kind == "touchEnd" else [point]})

    def tap(self, x, y):
        """A finger's tap, as a touch screen gives it."""
        self.touch("touchStart", x, y)
        self.touch("touchEnd", x, y)

    def message(self):
        """The page's own line, when it shows one instead of the canvas; none where the
        browser shows a page of its own (an error's)."""
        from selenium.common.exceptions import StaleElementReferenceException, WebDriverException

        elements = self.driver.find_elements("id", "message")
        try:
            return elements[0].text if elements and elements[0].is_displayed() else ""
        except StaleElementReferenceException:
            # Gone with the page, which has loaded anew meanwhile.
            return ""
        except WebDriverException as error:
            # The same, where the page loaded anew between finding the line and reading it.
            if "does not belong to the document" in str(error):
                return ""
            raise


def taps(game, checks, places, by="tap"):
    """A finger's taps on a screen of the game (a Game, or a device's), or the mouse's
    clicks (by "click"): on Start, which starts the game, on Stop, and on a chicken seen,
    which it hits."""
    press = getattr(game, by)
    placed = game.digest(places.field)
    press(*places.start)
    checks.check(game.until_changed(places.field, placed), f"a {by} on Start starts the game")
    retry_greyed = game.digest(places.retry)
    press(*places.stop)
    checks.check(game.until_changed(places.retry, retry_greyed), f"a {by} on Stop stops it")
    spot = game.first(WING, places.field)
    before = game.digest(places.count)
    press(*spot)
    checks.check(game.until_changed(places.count, before), f"a {by} on the chicken at {spot} hits it")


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
