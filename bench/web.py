# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Measures the page and the game in it (bench/web.sh builds both and runs this):
    web.py PAGE BENCH SECONDS
PAGE is the page's folder, BENCH the folder of the benchmark built for the web."""

import base64
import gzip
import hashlib
import os
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The page's tests' driver of the browser, and the helpers it takes from the tests'
# shared ones.
for helpers in ("web", "shared"):
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / helpers))
import page  # noqa: E402

# What the browser fetches to show the game: the page, its icon, manifest and worker,
# the program's script and its code, the events panel's scripts.
FETCHED = ["index.html", "icon.svg", "manifest.webmanifest", "service-worker.js", "zielfeld.js", "eventspanel.js",
           "changespanel.js", "zielfeld.wasm"]
# The goals: the bytes of a first visit with gzip -9, the seconds until the window is
# drawn on a first and on a later visit, and the browser's CPU with the game at 1 ms.
GOAL_GZIP = 3_500_000
GOAL_FIRST = 2.0
GOAL_LATER = 1.0
GOAL_CPU = 0.9
# With the events view open beside the game, against the game alone; and the panel's
# own time on the page's main thread (script, style and layout), in ms a second. (The
# browser's CPU beside the game's is shown without a goal: where the browser draws in
# software it counts the drawing of the panel's canvas and text as well.)
GOAL_VIEW_TICKS = 0.95
GOAL_PANEL_MS = 20


def sizes(folder):
    print("bytes fetched           raw       gzip -9     brotli")
    totals = [0, 0, 0]
    for name in FETCHED:
        data = (folder / name).read_bytes()
        packed = (len(data), len(gzip.compress(data, 9)),
                  len(subprocess.run(["brotli", "-c", "--best"], input=data, capture_output=True, check=True).stdout))
        totals = [a + b for a, b in zip(totals, packed)]
        print(f"  {name:<16} {packed[0]:>10,} {packed[1]:>10,} {packed[2]:>10,}")
    print(f"  {'all':<16} {totals[0]:>10,} {totals[1]:>10,} {totals[2]:>10,}   goal: gzip -9 at most {GOAL_GZIP:,}")


def timed(times, goal, what):
    print(f"window drawn {what:<22} median {statistics.median(times):.2f} s of {len(times)} "
          f"(from {min(times):.2f} to {max(times):.2f} s)   goal: at most {goal:.1f} s")


def first_draw(driver, address):
    """Seconds from asking for the page until the window is drawn, or None."""
    driver.get(address)
    drawn = page.wait_for(lambda: driver.execute_script("return window.firstDraw"), 60, interval=0.05)
    game = page.Game(driver)
    return drawn / 1000 if drawn and page.wait_for(game.shown, 30) else None


def until_drawn(folder, runs=5):
    """Seconds from asking for the page until the window is drawn: on a first visit, each
    in a new browser; on later visits, in one browser that has been there before, with
    what its worker and its compiled-code cache keep."""
    server = page.Server(str(folder))
    first, later = [], []
    for _ in range(runs):
        with page.browser() as driver:
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": page.FIRST_DRAW})
            first.append(first_draw(driver, server.address))
    with page.browser() as driver:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": page.FIRST_DRAW})
        first_draw(driver, server.address)
        page.wait_for(lambda: driver.execute_script("return !!navigator.serviceWorker.controller"), 30)
        # The first load after it makes the browser's caches of compiled code, the rest
        # use them.
        later = [first_draw(driver, server.address) for _ in range(runs + 1)][1:]
    server.close()
    timed([time for time in first if time], GOAL_FIRST, "on a first visit")
    timed([time for time in later if time], GOAL_LATER, "on a later visit")


def browser_cpu_seconds():
    """The CPU time of every Chromium process, in seconds."""
    ticks = os.sysconf("SC_CLK_TCK")
    total = 0
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            stat = pathlib.Path(f"/proc/{pid}/stat").read_text()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        if name.startswith("chrom"):
            fields = stat[stat.rindex(")") + 2:].split()
            total += int(fields[11]) + int(fields[12])
    return total / ticks


# The least a page does to show a new picture with every frame of the screen: a WebGL
# canvas of the same size, without Qt, cleared to another colour sixty times a second.
# What the browser spends on it, any page that shows each jump of the game spends too.
LEAST = f"""<!doctype html><meta charset="utf-8"><body style="margin:0">
<canvas id="screen" width="972" height="607"></canvas><script>
const gl = document.getElementById("screen").getContext("webgl", {{alpha: false, antialias: false}});
window.frames = 0;
(function frame() {{
    gl.clearColor(window.frames % 2, 0.5, 0.5, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    ++window.frames;
    requestAnimationFrame(frame);
}})();
</script>"""


def least_page(seconds):
    """The frames a second of the least page, and the CPU seconds a second that the
    browser spent on it."""
    with tempfile.TemporaryDirectory() as folder:
        pathlib.Path(folder, "index.html").write_text(LEAST)
        server = page.Server(folder)
        with page.browser() as driver:
            driver.get(server.address)
            page.wait_for(lambda: driver.execute_script("return window.frames > 60"), 30, interval=0.05)
            frames, cpu, started = driver.execute_script("return window.frames"), browser_cpu_seconds(), time.monotonic()
            time.sleep(seconds)
            frames = driver.execute_script("return window.frames") - frames
            elapsed = time.monotonic() - started
            used = (browser_cpu_seconds() - cpu) / elapsed
        server.close()
    return frames / elapsed, used


def bench_page(page_folder, folder):
    """The game's own page, around the benchmark's program in place of the game's: the
    window's canvas, the events panel (its scripts beside it), the loader with its checks
    of the code."""
    html = (page_folder / "index.html").read_text(encoding="utf-8")
    script = (folder / "tickbench.js").read_bytes()
    program = (folder / "tickbench.wasm").read_bytes()
    named = {
        "script": "tickbench.js",
        "scriptIntegrity": "sha256-" + base64.b64encode(hashlib.sha256(script).digest()).decode(),
        "program": "tickbench.wasm",
        "programDigest": hashlib.sha256(program).hexdigest(),
    }
    for key, value in named.items():
        html = re.sub(rf'{key}: "[^"]*"', f'{key}: "{value}"', html)
    (folder / "index.html").write_text(html, encoding="utf-8")


def run_mode(folder, mode, seconds):
    """Runs one of the benchmark's modes in the page, with the events view open for
    "view", in its presentation at 200 %; its line of figures and the CPU seconds a
    second that the browser spent while it measured."""
    server = page.Server(folder)
    with page.browser() as driver:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": f'window.zielfeldBench = "{mode} {seconds}";'})
        driver.get(server.address + ("?ereignisse" if mode == "view" else ""))
        # From when the benchmark starts to measure, the game running, to its figures.
        logged = []

        def line(words):
            logged.extend(page.console(driver))
            return next((entry for entry in logged if words in entry), None)

        driver.execute_cdp_cmd("Performance.enable", {})
        if mode == "view":
            # The panel as a class sees it: in its presentation, its type twice as large.
            page.wait_for(lambda: driver.execute_script(
                "return document.querySelectorAll('#events-table tbody tr').length > 0"), 60, interval=0.05)
            driver.execute_script("""document.getElementById('events-presenting').click();
                for (let step = 0; step < 4; ++step)
                    document.getElementById('events-zoom-in').click();""")
        page.wait_for(lambda: line("measuring"), 60, interval=0.05)
        cpu, started, busy = browser_cpu_seconds(), time.monotonic(), main_thread_seconds(driver)
        figures = page.wait_for(lambda: line("ticks/s"), seconds + 30, interval=0.2)
        elapsed = time.monotonic() - started
        used = (browser_cpu_seconds() - cpu) / elapsed
        main = (main_thread_seconds(driver) - busy) / elapsed
    server.close()
    figures = re.search(r"((?:game \+ view|\w+) +ticks/s.*?frames/s +[0-9.]+)", figures or "")
    return (figures.group(1) if figures else f"{mode}: no figures"), used, main


def main_thread_seconds(driver):
    """The seconds the page's main thread has spent on script, style and layout, as the
    DevTools protocol's Performance metrics count them."""
    metrics = {metric["name"]: metric["value"] for metric in driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
    return sum(metrics.get(name, 0) for name in ("ScriptDuration", "RecalcStyleDuration", "LayoutDuration"))


def ticks(page_folder, bench, seconds):
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        for name in ("tickbench.js", "tickbench.wasm"):
            shutil.copy(bench / name, folder)
        for name in ("eventspanel.js", "changespanel.js"):
            shutil.copy(page_folder / name, folder)
        bench_page(page_folder, folder)
        measured = {}
        for mode in ("bare", "anchor", "game", "view", "idle"):
            figures, used, main = run_mode(folder, mode, seconds)
            measured[mode] = (figures, used, main)
            goal = f"   goal: at most {GOAL_CPU:.2f}" if mode == "game" else ""
            if mode == "view":
                goal = "   goal: " + beside_game(measured["game"], measured["view"])
            # The page cannot read its own CPU time: the browser's processes are read.
            print(f"  {re.sub(r'CPU s/s +[0-9.]+ +', '', figures)}   browser CPU s/s {used:.3f}"
                  f"   main thread ms/s {1000 * main:.0f}{goal}")
    frames, used = least_page(seconds)
    print(f"  least  ticks/s       -   frames/s {frames:6.1f}   browser CPU s/s {used:.3f}"
          "   (a page without Qt, its canvas drawn anew each frame)")


def beside_game(game, view):
    """The events view's figures against the game's alone, beside their goals."""
    rate = lambda figures: float(re.search(r"ticks/s +([0-9.]+)", figures).group(1))
    try:
        ticks_kept = rate(view[0]) / rate(game[0])
    except (AttributeError, ZeroDivisionError):
        return "no figures to compare"
    return (f"ticks {100 * ticks_kept:.1f} % of the game's (at least {100 * GOAL_VIEW_TICKS:.0f} %), "
            f"browser CPU {view[1] / game[1]:.2f} times, "
            f"the panel's main thread {1000 * (view[2] - game[2]):.0f} ms/s (at most {GOAL_PANEL_MS})")


def main(page_folder, bench_folder, seconds):
    folder, bench, seconds = pathlib.Path(page_folder), pathlib.Path(bench_folder), int(seconds)
    page.require_browser()
    sizes(folder)
    until_drawn(folder)
    print(f"{seconds} seconds each on {len(os.sched_getaffinity(0))} cores, headless Chromium drawing WebGL in software:")
    ticks(folder, bench, seconds)


if __name__ == "__main__":
    main(*sys.argv[1:])
