#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The browser edition's size and start-up against the floor, in headless
Chromium: each site served on 127.0.0.1, loaded in turns with a fresh
profile each time (a first visit: nothing cached, no service worker), and
timed from the navigation to the main window's first frame drawn and to the
word list shown in its grid; the bytes of every file the page fetched, as
sent plain and as a server sends them with gzip and with brotli.

With --accessibility, each page is loaded a second time in every round
with Qt's accessibility layer switched on from the first window: its
"Enable Screen Reader" button pressed as soon as Qt puts it in the page,
before the first frame, as a screen-reader user would press it first.

With --latency MS, every request waits that many milliseconds more for its
answer (the DevTools protocol's network emulation), as over a real network,
where a request made only after another one's answer costs a round trip.

Usage: web_bench.py --site DIR --floor DIR [--rounds N] [--accessibility] [--latency MS]
"""

import argparse
import functools
import gzip
import http.server
import os
import statistics
import sys
import threading
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import cdp  # noqa: E402

try:
    import brotli
except ImportError:  # the table then says so
    brotli = None

# Every frame from the document's start: the first one in which the main
# window's canvas holds pixels (Qt has drawn it), and the first in which its
# grid (at the form's place: x 8, y 56, 665 × 289) holds dark text.
WATCH = """
window.benchMarks = {};
const watch = () => {
    const canvases = [];
    const buttons = [];
    const walk = node => {
        for (const element of node.querySelectorAll('*')) {
            if (element.tagName === 'CANVAS' && element.classList.contains('qt-window-content'))
                canvases.push(element);
            if (element.tagName === 'BUTTON')
                buttons.push(element);
            if (element.shadowRoot)
                walk(element.shadowRoot);
        }
    };
    walk(document);
    // Qt's button that switches its accessibility layer on, pressed once.
    if (window.benchAccessibility && !benchMarks.accessibility) {
        const button = buttons.find(b => b.classList.contains('hidden-visually-read-by-screen-reader'));
        if (button) {
            button.click();
            benchMarks.accessibility = performance.now();
        }
    }
    const canvas = canvases.find(c => c.width >= 300);
    if (canvas) {
        const scale = canvas.width / canvas.getBoundingClientRect().width;
        const context = canvas.getContext('2d');
        if (!benchMarks.frame) {
            const row = context.getImageData(0, Math.round(20 * scale), canvas.width, 1).data;
            for (let i = 3; i < row.length; i += 4)
                if (row[i]) { benchMarks.frame = performance.now(); break; }
        }
        if (benchMarks.frame && !benchMarks.words) {
            const box = context.getImageData(Math.round(10 * scale), Math.round(58 * scale),
                                             Math.round(150 * scale), Math.round(280 * scale)).data;
            let dark = 0;
            for (let i = 0; i < box.length; i += 4)
                if (box[i + 3] && box[i] + box[i + 1] + box[i + 2] < 200) ++dark;
            if (dark > 200 * scale * scale) benchMarks.words = performance.now();
        }
    }
    if (!benchMarks.words || (window.benchAccessibility && !benchMarks.accessibility))
        requestAnimationFrame(watch);
};
requestAnimationFrame(watch);
"""


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


def serve(folder):
    handler = functools.partial(Quiet, directory=folder)
    handler.extensions_map = {**Quiet.extensions_map, ".wasm": "application/wasm"}
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


@functools.lru_cache(maxsize=None)
def sizes(path):
    with open(path, "rb") as file:
        data = file.read()
    return (len(data), len(gzip.compress(data, 9)), len(brotli.compress(data, quality=11)) if brotli else 0)


def one_run(url, folder, words, accessibility=False, latency=0):
    with cdp.Browser() as browser:
        page = browser.page(width=1024, height=768)
        if latency:
            page.send("Network.emulateNetworkConditions", offline=False, latency=latency,
                      downloadThroughput=-1, uploadThroughput=-1)
        page.add_script_on_load(("window.benchAccessibility = true;\n" if accessibility else "") + WATCH)
        page.navigate(url)
        mark = "words" if words else "frame"
        page.wait_for(f"window.benchMarks && window.benchMarks.{mark}", what=f"the {mark}")
        if accessibility:
            page.wait_for("window.benchMarks.accessibility", what="the accessibility layer switched on")
        marks = page.evaluate("window.benchMarks")
        # The page's own requests, not the service worker's copy of the site
        # once the program runs.
        paths = {urllib.parse.urlsplit(event["params"]["request"]["url"]).path for event in page.events
                 if event["method"] == "Network.requestWillBeSent" and "sessionId" not in event
                 and event["params"]["request"]["url"].startswith(url)}
        files = [os.path.join(folder, "index.html" if path == "/" else path.lstrip("/")) for path in paths]
        total = [sum(sizes(file)[i] for file in files if os.path.isfile(file)) for i in range(3)]
        return marks, total


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--accessibility", action="store_true")
    parser.add_argument("--latency", type=float, default=0)
    arguments = parser.parse_args()

    # name: (folder, whether it shows the word list, accessibility layer on)
    sites = {"program": (arguments.site, True, False), "floor": (arguments.floor, False, False)}
    if arguments.accessibility:
        sites.update({"program+a11y": (arguments.site, True, True), "floor+a11y": (arguments.floor, False, True)})
    servers = {folder: serve(folder) for folder, _, _ in sites.values()}
    results = {name: {"frame": [], "words": [], "bytes": None} for name in sites}
    # Each round's own ratios of a program to a floor: (program, floor) pairs.
    pairs = [("program", "floor")]
    if arguments.accessibility:
        pairs += [("program+a11y", "floor"), ("program+a11y", "floor+a11y")]
    ratios = {pair: {"frame": [], "words": []} for pair in pairs}
    for round_number in range(arguments.rounds + 1):
        measured = {}
        for name, (folder, words, accessibility) in sites.items():
            port = servers[folder].server_address[1]
            marks, total = one_run(f"http://127.0.0.1:{port}/", folder, words, accessibility, arguments.latency)
            measured[name] = marks
            if round_number == 0:
                continue  # the first round warms the machine's file cache
            results[name]["frame"].append(marks["frame"])
            if words:
                results[name]["words"].append(marks["words"])
            results[name]["bytes"] = total
        if round_number:
            for program, floor in pairs:
                ratios[program, floor]["frame"].append(measured[program]["frame"] / measured[floor]["frame"])
                ratios[program, floor]["words"].append(measured[program]["words"] / measured[floor]["frame"])
        print(f"round {round_number}: " + ", ".join(f"{name} {marks}" for name, marks in measured.items()), flush=True)

    def spread(values):
        return f"{statistics.median(values):8.0f} ({min(values):.0f}-{max(values):.0f})"

    print()
    latency = f", {arguments.latency:g} ms more for each request's answer" if arguments.latency else ""
    print(f"first visit in headless Chromium, medians (min-max) of {arguments.rounds} rounds in turns, "
          f"ms from navigation{latency}")
    print(f"{'site':<13} {'first frame':>24} {'word list shown':>24} {'bytes':>10} {'gzip':>10} {'brotli':>10}")
    for name in sites:
        r = results[name]
        words = spread(r["words"]) if r["words"] else f"{'-':>8}"
        print(f"{name:<13} {spread(r['frame']):>24} {words:>24} {r['bytes'][0]:>10} {r['bytes'][1]:>10} {r['bytes'][2]:>10}")
    for program, floor in pairs:
        p, f, r = results[program], results[floor], ratios[program, floor]
        print(f"ratio {program}/{floor}: first frame {statistics.median(p['frame']) / statistics.median(f['frame']):.3f} "
              f"(per round {statistics.median(r['frame']):.3f}), word list shown/floor's first frame "
              f"{statistics.median(p['words']) / statistics.median(f['frame']):.3f} (per round {statistics.median(r['words']):.3f})")
    p, f = results["program"], results["floor"]
    print(f"ratio program/floor: bytes {p['bytes'][0] / f['bytes'][0]:.3f}, gzip {p['bytes'][1] / f['bytes'][1]:.3f}"
          + (f", brotli {p['bytes'][2] / f['bytes'][2]:.3f}" if brotli else ", brotli: no python3-brotli"))
    print("targets: time at most 1.10x the floor, transfer at most 1.15x")


if __name__ == "__main__":
    main()
