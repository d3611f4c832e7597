# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Measures the page's start with Lighthouse, as a school serves it (scripts/web/serve.sh,
nginx with the page's own settings): the mobile preset (a tablet-class processor, four
times slower than this one, on a slow 4G line, both simulated) and the desktop preset,
each RUNS times, beside the goals, with the machine's load while it ran
(bench/web.sh runs this):
    lighthouse.py PAGE LIGHTHOUSE [RUNS]
PAGE is the page's folder, LIGHTHOUSE the folder Lighthouse is installed in
(scripts/setup.sh web-test)."""

import json
import os
import pathlib
import signal
import socket
import statistics
import subprocess
import sys
import time
import urllib.request

SERVE = pathlib.Path(__file__).resolve().parent.parent / "scripts" / "web" / "serve.sh"
# The goals: the performance score of each preset, and on a tablet the total blocking
# time and the speed index, in milliseconds.
GOALS = {"mobile": 90, "desktop": 95}
GOAL_BLOCKING = 600
GOAL_SPEED_INDEX = 3400
# What is reported of each run, in milliseconds but the score.
FIGURES = [("score", None), ("first paint", "first-contentful-paint"), ("speed index", "speed-index"),
           ("largest paint", "largest-contentful-paint"), ("blocking", "total-blocking-time"),
           ("interactive", "interactive")]


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def answers(address):
    try:
        with urllib.request.urlopen(address, timeout=5) as answer:
            return answer.status == 200
    except OSError:
        return False


def audit(lighthouse, address, preset):
    """One run of Lighthouse: its figures, as FIGURES names them."""
    command = [str(lighthouse / "node_modules" / ".bin" / "lighthouse"), address, "--quiet", "--output=json",
               "--output-path=stdout", "--only-categories=performance",
               "--chrome-flags=--headless=new --no-sandbox --disable-gpu"]
    if preset == "desktop":
        command.append("--preset=desktop")
    report = json.loads(subprocess.run(command, capture_output=True, check=True, text=True,
                                       env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"}).stdout)
    figures = {"score": round(100 * report["categories"]["performance"]["score"])}
    for name, key in FIGURES[1:]:
        figures[name] = report["audits"][key]["numericValue"]
    return figures


def measure(lighthouse, address, preset, runs):
    results = []
    for _ in range(runs):
        load = os.getloadavg()[0]
        results.append((audit(lighthouse, address, preset), load, os.getloadavg()[0]))
    print(f"  {preset}: " + ", ".join(f"{name}" + ("" if name == "score" else " (ms)") for name, _ in FIGURES)
          + ", load before and after")
    for figures, before, after in results:
        print("    " + "  ".join(f"{figures[name]:>8.0f}" for name, _ in FIGURES) + f"   {before:.1f} {after:.1f}")
    median = {name: statistics.median(run[0][name] for run in results) for name, _ in FIGURES}
    print("    median " + "  ".join(f"{median[name]:.0f}" for name, _ in FIGURES)
          + f"   goal: score at least {GOALS[preset]}"
          + (f", blocking at most {GOAL_BLOCKING}, speed index at most {GOAL_SPEED_INDEX}" if preset == "mobile" else ""))


def main(page_folder, lighthouse_folder, runs="3"):
    port = free_port()
    address = f"http://127.0.0.1:{port}/"
    server = subprocess.Popen(["bash", str(SERVE), page_folder, "--port", str(port)], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        deadline = time.monotonic() + 30
        while not answers(address):
            if time.monotonic() > deadline or server.poll() is not None:
                sys.exit(f"scripts/web/serve.sh did not serve {page_folder}")
            time.sleep(0.2)
        print(f"Lighthouse on the page served by nginx, {runs} runs a preset, {len(os.sched_getaffinity(0))} cores here:")
        for preset in ("mobile", "desktop"):
            measure(pathlib.Path(lighthouse_folder), address, preset, int(runs))
    finally:
        os.killpg(server.pid, signal.SIGINT)
        server.wait()


if __name__ == "__main__":
    main(*sys.argv[1:])
