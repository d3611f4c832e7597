# SPDX-FileCopyrightText: 2026 The Zielfeld authors
# SPDX-License-Identifier: MIT

"""Measures the page and the game in it (bench/web.sh builds both and runs this):
    web.py PAGE BENCH SECONDS
PAGE is the page's folder, BENCH the folder of the benchmark built for the web."""

import gzip
import os
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import page  # noqa: E402

# What the browser fetches to show the game: the page, its icon, manifest and worker,
# Qt's loader, the program's script and its code.
FETCHED = ["index.html", "icon.svg", "manifest.webmanifest", "service-worker.js", "qtloader.js", "zielfeld.js",
           "zielfeld.wasm"]


def sizes(folder):
    print("bytes fetched           raw       gzip -9     brotli")
    totals = [0, 0, 0]
    for name in FETCHED:
        data = (folder / name).read_bytes()
        packed = (len(data), len(gzip.compress(data, 9)),
                  len(subprocess.run(["brotli", "-c"], input=data, capture_output=True, check=True).stdout))
        totals = [a + b for a, b in zip(totals, packed)]
        print(f"  {name:<16} {packed[0]:>10,} {packed[1]:>10,} {packed[2]:>10,}")
    print(f"  {'all':<16} {totals[0]:>10,} {totals[1]:>10,} {totals[2]:>10,}")


def until_drawn(folder, runs=5):
    """Seconds from asking for the page until the window shows, each in a new browser."""
    server = page.Server(str(folder))
    times = []
    for _ in range(runs):
        with page.browser() as driver:
            started = time.monotonic()
            game = page.Game(driver, server.address)
            if page.wait_for(game.shown, 60, interval=0.01):
                times.append(time.monotonic() - started)
    server.close()
    print(f"window drawn after      median {statistics.median(times):.2f} s of {len(times)} "
          f"(from {min(times):.2f} to {max(times):.2f} s), on 127.0.0.1")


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


def run_mode(folder, mode, seconds):
    """Runs one of the benchmark's modes in the page; its line of figures and the CPU
    seconds a second that the browser spent while it measured."""
    html = ('<!doctype html><meta charset="utf-8"><body style="margin:0">'
            '<canvas id="screen" style="width:1000px;height:700px"></canvas>'
            f'<script src="qtloader.js"></script><script>var zielfeldBench = "{mode} {seconds}";'
            'QtLoader({canvasElements: [document.getElementById("screen")]}).loadEmscriptenModule("tickbench");'
            '</script>')
    pathlib.Path(folder, "index.html").write_text(html)
    server = page.Server(folder)
    with page.browser() as driver:
        driver.get(server.address)
        canvas = driver.find_element("id", "screen")
        page.wait_for(canvas.is_displayed, 60)
        # The benchmark lets the window settle for a second, then measures.
        time.sleep(1)
        cpu, started = browser_cpu_seconds(), time.monotonic()
        line = page.wait_for(lambda: next((entry for entry in page.console(driver) if "ticks/s" in entry), None),
                             seconds + 30, interval=0.2)
        used = (browser_cpu_seconds() - cpu) / (time.monotonic() - started)
    server.close()
    figures = re.search(r"(\w+ +ticks/s.*?frames/s +[0-9.]+)", line or "")
    return (figures.group(1) if figures else f"{mode}: no figures"), used


def ticks(bench, seconds):
    with tempfile.TemporaryDirectory() as folder:
        for name in ("tickbench.js", "tickbench.wasm", "qtloader.js"):
            shutil.copy(bench / name, folder)
        for mode in ("bare", "game", "idle"):
            figures, used = run_mode(folder, mode, seconds)
            # The page cannot read its own CPU time: the browser's processes are read.
            print(f"  {re.sub(r'CPU s/s +[0-9.]+ +', '', figures)}   browser CPU s/s {used:.3f}")


def main(page_folder, bench_folder, seconds):
    folder, bench, seconds = pathlib.Path(page_folder), pathlib.Path(bench_folder), int(seconds)
    page.require_browser()
    sizes(folder)
    until_drawn(folder)
    print(f"{seconds} seconds each on {os.cpu_count()} cores, headless Chromium drawing WebGL in software:")
    ticks(bench, seconds)


if __name__ == "__main__":
    main(*sys.argv[1:])
