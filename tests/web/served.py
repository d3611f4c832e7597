# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The page served by nginx with the settings it brings (scripts/web/serve.sh and the
page's nginx.conf), as a school serves it: each file in the encoding a browser asks for
(brotli, gzip or none), the same bytes once decoded, with its type; the addresses that
carry a version kept for a year, every other file asked about again; in headless
Chromium a game played through it, and a second visit that downloads nothing; the
server ended by Ctrl+C, leaving nothing running.
    served.py PAGE LAYOUT"""

import gzip
import os
import signal
import socket
import subprocess
import sys
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from gamescreen import Places  # noqa: E402

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "web", "serve.sh")
# Each file: its type, whether it has compressed copies, whether it is asked for by a
# versioned address.
FILES = {
    "": ("text/html; charset=utf-8", True, False),
    "index.html": ("text/html; charset=utf-8", True, False),
    "zielfeld.wasm?v=1": ("application/wasm", True, True),
    "zielfeld.js?v=1": ("text/javascript; charset=utf-8", True, True),
    "service-worker.js": ("text/javascript; charset=utf-8", True, False),
    "manifest.webmanifest": ("application/manifest+json; charset=utf-8", True, False),
    "icon.svg": ("image/svg+xml", True, False),
    "icon-192.png": ("image/png", False, False),
    "licenses/README.txt": ("text/plain; charset=utf-8", False, False),
}
YEAR = "public, max-age=31536000, immutable"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def fetch(address, encodings):
    request = urllib.request.Request(address, headers={"Accept-Encoding": encodings} if encodings else {})
    with urllib.request.urlopen(request, timeout=30) as answer:
        return answer.headers, answer.read()


def decoded(body, encoding):
    if encoding == "gzip":
        return gzip.decompress(body)
    if encoding == "br":
        return subprocess.run(["brotli", "-d", "-c"], input=body, capture_output=True, check=True).stdout
    return body


def headers(folder, address, checks):
    for name, (kind, compressed, versioned) in FILES.items():
        on_disk = open(os.path.join(folder, name.split("?")[0] or "index.html"), "rb").read()
        seen = []
        for encodings, wanted in (("br, gzip", "br"), ("gzip", "gzip"), ("", None)):
            got, body = fetch(address + name, encodings)
            encoding = got.get("Content-Encoding")
            seen.append((encodings, encoding, got.get("Content-Type"), got.get("Cache-Control"),
                         decoded(body, encoding) == on_disk))
        right = all(encoding == (wanted if compressed else None) and same and content == kind
                    and cache == (YEAR if versioned else "no-cache")
                    for (_, encoding, content, cache, same), wanted in zip(seen, ("br", "gzip", None)))
        checks.check(right, f"/{name} as {kind}, {'compressed as asked, ' if compressed else ''}"
                     f"{'kept for a year' if versioned else 'asked about again'}, the same bytes", repr(seen))


def visits(address, checks, places):
    with page.browser() as driver:
        game = page.Game(driver, address)
        drawn = page.wait_for(lambda: game.shown(places.field), 60)
        if not checks.check(drawn, "through nginx the game is drawn"):
            return
        page.taps(game, checks, places, by="click")
        # Once the page's worker keeps the game, a second visit downloads nothing.
        page.wait_for(lambda: driver.execute_script("return !!navigator.serviceWorker.controller"), 60)
        game = page.Game(driver, address)
        page.wait_for(lambda: game.shown(places.field), 60)
        fetched = driver.execute_script("""
            return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
                .filter(entry => entry.transferSize > 0 && entry.encodedBodySize > 0).map(entry => entry.name);""")
        checks.check(fetched == [], "a second visit downloads nothing", repr(fetched))


def answers(address):
    try:
        return fetch(address, "")[0] is not None
    except OSError:
        return False


def main(folder, layout):
    page.require_browser()
    places = Places(layout)
    checks = page.Checks()
    port = free_port()
    server = subprocess.Popen(["bash", SERVE, folder, "--port", str(port)], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, start_new_session=True)
    address = f"http://127.0.0.1:{port}/"
    try:
        if checks.check(page.wait_for(lambda: answers(address), 30),
                        f"scripts/web/serve.sh serves the page at {address}"):
            headers(folder, address, checks)
            visits(address, checks, places)
    finally:
        # Ctrl+C reaches the script and its nginx alike.
        os.killpg(server.pid, signal.SIGINT)
        try:
            said, _ = server.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            os.killpg(server.pid, signal.SIGKILL)
            said, _ = server.communicate()
        left = subprocess.run(["pgrep", "-s", str(server.pid)], capture_output=True, text=True).stdout.split()
        checks.check(server.returncode is not None and not left, "Ctrl+C ends the server, leaving nothing running",
                     f"{said!r}, left {left}")
    return checks.failures


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
