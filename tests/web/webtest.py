# SPDX-License-Identifier: MIT
"""What the browser tests share: the address of the site under test
(PLEXIDOR_WEB_URL, which scripts/web-test.sh serves), the catalogues and
word files the expected texts come from, and a browser per test class."""

import os
import re
import unittest
import xml.etree.ElementTree as ET

import cdp

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
URL = os.environ.get("PLEXIDOR_WEB_URL", "http://127.0.0.1:8000/").rstrip("/") + "/"
# The folder the site's word lists came from (web.sh --words), and pictures.
WORDS = os.environ.get("PLEXIDOR_WEB_WORDS", os.path.join(ROOT, "data"))
PICTURES = os.environ.get("PLEXIDOR_WEB_PICTURES")

RUNNING = "document.body.dataset.state === 'running'"


def catalogue(language):
    """The program's catalogue of a language: {(context, English, comment):
    text}, the comment None where the English needs none."""
    root = ET.parse(os.path.join(ROOT, "translations", f"plexidor-english_{language}.ts")).getroot()
    texts = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.text:
                texts[(name, message.findtext("source"), message.findtext("comment"))] = translation.text
    return texts


def languages():
    """The languages the program has catalogues of, English aside."""
    found = []
    for name in os.listdir(os.path.join(ROOT, "translations")):
        match = re.fullmatch(r"plexidor-english_(\w+)\.ts", name)
        if match and match.group(1) != "en":
            found.append(match.group(1))
    return sorted(found)


def page_english():
    """The page's own English texts by key, from texts.js."""
    with open(os.path.join(ROOT, "packaging", "web", "texts.js"), encoding="utf-8") as source:
        return dict(re.findall(r'(\w+): QT_TRANSLATE_NOOP\("WebPage", "((?:[^"\\]|\\.)*)"\)', source.read()))


def page_text(language, key):
    english = page_english()[key]
    if language == "en":
        return english
    return catalogue(language)[("WebPage", english, None)]


class BrowserTest(unittest.TestCase):
    """A test class with one browser of its own for all its tests."""

    @classmethod
    def setUpClass(cls):
        cls.browser = cdp.Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def page(self, **viewport):
        page = self.browser.page(**viewport)
        self.addCleanup(page.close)
        return page

    def picture(self, page, name):
        """Keeps a screenshot where the run asked for pictures."""
        if PICTURES:
            os.makedirs(PICTURES, exist_ok=True)
            page.screenshot().save(os.path.join(PICTURES, name + ".png"))
