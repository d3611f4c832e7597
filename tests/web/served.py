# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""The page served by nginx with the settings it brings (scripts/web/serve.sh and the
page's nginx.conf), as a school serves it: each file in the encoding a browser asks for
(brotli, gzip or none), the same bytes once decoded, with its type, and, where it has
compressed copies, saying so (Vary: Accept-Encoding) to the caches on the way; the
addresses that carry a version kept for a year, every other file asked about again; in
headless Chromium a game played through it, and a second visit that downloads nothing;
the server ended by Ctrl+C, leaving nothing running. Then over HTTPS with a certificate of
the test's own for a host name of the page's own, as a school's server with its own
certificate: a secure context, where the page says nothing of what plain HTTP lacks, can
be installed, and plays on once the server has stopped.
    served.py PAGE LAYOUT"""

import contextlib
import gzip
import os
import signal
import subprocess
import sys
import tempfile
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page  # noqa: E402
from app import KEPT, PLAIN_HTTP, SCHOOL, kept_files  # noqa: E402
from gamescreen import Places  # noqa: E402

# Each file: its type, whether it has compressed copies, whether it is asked for by a
# versioned address.
FILES = {
    "": ("text/html; charset=utf-8", True, False),
    "index.html": ("text/html; charset=utf-8", True, False),
    "zielfeld.wasm?v=1": ("application/wasm", True, True),
    "zielfeld.js?v=1": ("text/javascript; charset=utf-8", True, True),
    "eventspanel.js?v=1": ("text/javascript; charset=utf-8", True, True),
    "changespanel.js?v=1": ("text/javascript; charset=utf-8", True, True),
    "service-worker.js": ("text/javascript; charset=utf-8", True, False),
    "manifest.webmanifest": ("application/manifest+json; charset=utf-8", True, False),
    "icon.svg": ("image/svg+xml", True, False),
    "icon-192.png": ("image/png", False, False),
    "licenses/README.txt": ("text/plain; charset=utf-8", False, False),
}
YEAR = "public, max-age=31536000, immutable"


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
                         decoded(body, encoding) == on_disk, got.get("Vary")))
        # A cache between the server and the browser keeps each encoding apart only where
        # the answer says that it depends on what the browser takes.
        right = all(encoding == (wanted if compressed else None) and same and content == kind
                    and cache == (YEAR if versioned else "no-cache")
                    and (vary == "Accept-Encoding" or not compressed)
                    for (_, encoding, content, cache, same, vary), wanted in zip(seen, ("br", "gzip", None)))
        checks.check(right, f"/{name} as {kind}, {'compressed as asked, ' if compressed else ''}"
                     f"{'kept for a year' if versioned else 'asked about again'}, the same bytes"
                     f"{', each answer saying that it depends on the encodings taken' if compressed else ''}",
                     repr(seen))


def visits(address, checks, places):
    with page.browser() as driver:
        game = page.Game(driver, address)
        drawn = game.drawn(places.field)
        if not checks.check(drawn, "through nginx the game is drawn"):
            return
        page.taps(game, checks, places, by="click")
        # Once the page's worker keeps the game, a second visit downloads nothing.
        page.wait_for(lambda: driver.execute_script("return !!navigator.serviceWorker.controller"), 60)
        game = page.Game(driver, address)
        game.drawn(places.field)
        fetched = driver.execute_script("""
            return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
                .filter(entry => entry.transferSize > 0 && entry.encodedBodySize > 0).map(entry => entry.name);""")
        checks.check(fetched == [], "a second visit downloads nothing", repr(fetched))


@contextlib.contextmanager
def serving(folder, address, checks, *options):
    """Runs scripts/web/serve.sh on folder with the options given until the block ends,
    then ends it by Ctrl+C; yields whether it answers at address."""
    server = subprocess.Popen(["bash", page.SERVE, folder, *options], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, start_new_session=True)
    try:
        yield checks.check(page.wait_for(lambda: page.answers(address), 30), f"scripts/web/serve.sh serves the page at {address}")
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


def certificate(work):
    """A certificate of the test's own for SCHOOL, its key, and the digest of its public
    key that Chromium is told to trust."""
    cert, key = os.path.join(work, "cert.pem"), os.path.join(work, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                    "-days", "2", "-subj", f"/CN={SCHOOL}", "-addext", f"subjectAltName=DNS:{SCHOOL}"],
                   check=True, capture_output=True)
    public = subprocess.run(["openssl", "x509", "-in", cert, "-pubkey", "-noout"], check=True, capture_output=True).stdout
    der = subprocess.run(["openssl", "pkey", "-pubin", "-outform", "der"], input=public, check=True,
                         capture_output=True).stdout
    digest = subprocess.run(["openssl", "dgst", "-sha256", "-binary"], input=der, check=True, capture_output=True).stdout
    spki = subprocess.run(["base64"], input=digest, check=True, capture_output=True).stdout.decode().strip()
    return cert, key, spki


def secure(folder, checks, places):
    port = page.free_port()
    address = f"https://{SCHOOL}:{port}/"
    with tempfile.TemporaryDirectory(prefix="zielfeld-https-") as work:
        cert, key, spki = certificate(work)
        switches = (f"--host-resolver-rules=MAP {SCHOOL} 127.0.0.1", f"--ignore-certificate-errors-spki-list={spki}")
        with page.browser(switches=switches) as driver:
            with serving(folder, f"https://127.0.0.1:{port}/", checks, "--port", str(port),
                         "--certificate", cert, key) as served:
                if not served:
                    return
                game = page.Game(driver, address)
                drawn = game.drawn(places.field)
                context = driver.execute_script("return window.isSecureContext && !!window.crypto.subtle")
                said = driver.find_element("id", "news").text
                checks.check(drawn and context and PLAIN_HTTP not in said,
                             f"served as {address} with the school's certificate, a secure context: the game starts and "
                             "nothing is said of plain HTTP", f"{repr(game.message())}, said {said!r}")
                errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
                checks.check(errors == [], "there Chromium finds the page installable", repr(errors))
                kept = page.wait_for(lambda: kept_files(driver) == len(KEPT), 60)
            driver.refresh()
            checks.check(kept and game.drawn(places.field),
                         "with its server stopped, a reload plays the game there", repr(game.message()))


def main(folder, layout):
    page.require_browser()
    places = Places(layout)
    checks = page.Checks()
    port = page.free_port()
    address = f"http://127.0.0.1:{port}/"
    with serving(folder, address, checks, "--port", str(port)) as served:
        if served:
            headers(folder, address, checks)
            visits(address, checks, places)
    secure(folder, checks, places)
    return checks.failures


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
