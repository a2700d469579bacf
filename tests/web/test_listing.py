# SPDX-License-Identifier: MIT
"""What the browser's grid lists, read where a screen reader reads it (the
grid mirrored into Chromium's accessibility tree), against what the word
files give by the rules that the desktop's list follows too (listing.py, an
oracle of its own, not the program's code): the whole list and a table of
searches, for the site's own word files and for a small folder of fixtures
(fixture-words/: CR LF line ends, runs of blanks, a blank line, a line with
four forms and one with two, alternatives, capitals, a base form in two
files, a noun with a third form that is neither shown nor searched).

The fixture reaches the program in the place of the site's word files: the
site's package of preloaded files is served with each word file's bytes
replaced by the fixture's and a Ctrl-Z, after which a word file holds
nothing, padded to the packaged size."""

import base64
import os
import re
import unittest
import urllib.request

import listing
from webtest import RUNNING, URL, WORDS, BrowserTest

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixture-words")
PROGRAM = "plexidor-english"

# Each a text typed into the search box; what it finds comes from the oracle.
SEARCHES = ["", "ea", "o", "ou", "/", "noun", "Z", " ", "o ", "zz", "en", "t/", "ea"]
FIXTURE_SEARCHES = ["", "e", "ee", "s/w", "/", "childs", "ren", "Z", "z", "went ", "fast", "r/f", "zz", "t"]

# Qt's button that mirrors the windows into the page, pressed as a screen
# reader presses it.
ENABLE = """(() => {
    const walk = node => {
        for (const element of node.querySelectorAll('*')) {
            if (element.tagName === 'BUTTON' && element.classList.contains('hidden-visually-read-by-screen-reader'))
                return element;
            const inner = element.shadowRoot && walk(element.shadowRoot);
            if (inner)
                return inner;
        }
        return null;
    };
    const button = walk(document);
    if (button)
        button.click();
    return !!button;
})()"""


def fetch(name):
    with urllib.request.urlopen(URL + name, timeout=30) as response:
        return response.read()


def package_with(folder):
    """The site's package of preloaded files with the word files of the
    folder in the place of its own; None when a word file is not in the
    package or the folder's does not fit into its place."""
    places = {name: (int(start), int(end)) for name, start, end in
              re.findall(r'\{filename:"/([^"/]+)",start:(\d+),end:(\d+)\}', fetch(PROGRAM + ".js").decode())}
    data = bytearray(fetch(PROGRAM + ".data"))
    for name in listing.FILES:
        if name not in places:
            return None
        start, end = places[name]
        with open(os.path.join(folder, name), "rb") as source:
            words = source.read() + b"\x1a"
        if len(words) > end - start:
            return None
        data[start:end] = words.ljust(end - start, b"\x1a")
    return bytes(data)


class TestListing(BrowserTest):
    def start(self, package=None):
        page = self.page(width=1024, height=768)
        if package is not None:
            # Asked of the network, past the browser's cache and the site's
            # service worker, where it is caught.
            page.send("Network.setBypassServiceWorker", bypass=True)
            page.send("Network.setCacheDisabled", cacheDisabled=True)
            page.send("Fetch.enable", patterns=[{"urlPattern": f"*{PROGRAM}.data*", "requestStage": "Response"}])
        page.navigate(URL + "?lang=en", wait_load=package is None)
        if package is not None:
            paused = page.wait_event("Fetch.requestPaused")
            page.send("Fetch.fulfillRequest", requestId=paused["requestId"], responseCode=200,
                      responseHeaders=[{"name": "Content-Type", "value": "application/octet-stream"},
                                       {"name": "Content-Length", "value": str(len(package))}],
                      body=base64.b64encode(package).decode())
        page.wait_for(RUNNING, what="the program to run")
        page.wait_for(ENABLE, what="Qt's button that mirrors the windows")
        return page

    def grid(self, page, rows, what):
        """Waits until the mirrored grid holds the rows; fails with the first
        row that differs."""
        shown = None
        for _ in range(600):
            shown = listing.mirrored_grid(page.accessibility_tree())
            if shown == rows:
                return
            page.pump(0.05)
        shown = shown or []
        wrong = next((i for i, (a, b) in enumerate(zip(shown, rows)) if a != b), min(len(shown), len(rows)))
        self.fail(f"{what}: {len(shown)} rows, {len(rows)} expected; row {wrong} is {shown[wrong:wrong + 1]}, "
                  f"expected {rows[wrong:wrong + 1]}")

    def compare(self, page, folder, searches):
        cells = listing.Cells("en")
        table = listing.read_folder(folder)
        self.assertTrue(table, f"no words in {folder}")
        self.grid(page, cells.rows(table), "the whole list")
        typed = ""
        for text in searches:
            with self.subTest(search=text):
                for _ in typed:
                    page.press("Backspace")
                page.type(text)
                page.press("Enter")
                typed = text
                self.grid(page, cells.rows(listing.search(table, text)), f"the search for {text!r}")

    def test_the_sites_words(self):
        missing = [name for name in listing.FILES if not os.path.exists(os.path.join(WORDS, name))]
        if missing:
            self.skipTest(f"the site lacks {', '.join(missing)}: its boxes come first")
        self.compare(self.start(), WORDS, SEARCHES)

    def test_a_folder_of_fixtures(self):
        package = package_with(FIXTURE)
        if package is None:
            self.skipTest("the site's word files leave no room for the fixtures")
        self.compare(self.start(package), FIXTURE, FIXTURE_SEARCHES)


if __name__ == "__main__":
    unittest.main()
