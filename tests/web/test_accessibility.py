# SPDX-License-Identifier: MIT
"""What a screen reader finds in the browser: Chromium's accessibility tree,
read through the DevTools protocol after each step of the walk a learner
takes by keyboard on the desktop (tests/e2e/hear_with_orca.py). The way in
(Qt's button that mirrors the windows into the page, in the learner's
language), the named controls, the announcements in a live region while the
focus stays where it was, the practice window and the About, Help and File
error boxes as modal dialogs named by their captions, and the focus given
back when they close; the word grid as a grid, each cell named by the form
it holds and described by what form that is, a search that rewrites the grid
rewriting its rows, and the current cell followed as the arrow keys move it;
in English, German and Arabic. The expected texts come from the catalogues
and the word files (the grid's, worked out in listing.py), the word in a
question from the page itself."""

import base64
import re
import time
import unittest
import xml.etree.ElementTree as ET

import listing
from webtest import RUNNING, ROOT, URL, WORDS, BrowserTest, catalogue

MAIN = "Plexidor English"


def plural_form(language, n):
    """Which of a catalogue's plural forms Qt takes for the count n."""
    if language == "ar":
        rest = n % 100
        return 0 if n == 0 else 1 if n == 1 else 2 if n == 2 else 3 if 3 <= rest <= 10 \
            else 4 if 11 <= rest <= 99 else 5
    return 0 if n == 1 else 1


class Catalogue:
    """A language's translations, English's being its source texts."""

    def __init__(self, language):
        self.language = language
        self.texts = {}
        tree = ET.parse(f"{ROOT}/translations/plexidor-english_{language}.ts").getroot()
        for context in tree.iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                forms = [form.text or "" for form in translation.findall("numerusform")]
                self.texts[(context.findtext("name"), message.findtext("source"))] = forms or translation.text

    def tr(self, context, source, n=None):
        text = self.texts.get((context, source))
        if self.language == "en" and (text is None or not text):
            text = [source.replace("(s)", ""), source.replace("(s)", "s")] if n is not None else source
        self.assertion(text, context, source)
        if n is None:
            return text
        return text[plural_form(self.language, n)].replace("%n", str(n))

    def forms(self, context, source):
        """Every plural form of a text with a count."""
        text = self.texts.get((context, source))
        if self.language == "en" and not text:
            return [source.replace("(s)", ""), source.replace("(s)", "s")]
        self.assertion(text, context, source)
        return text

    def assertion(self, text, context, source):
        if not text:
            raise AssertionError(f"{self.language} has no translation of {context} '{source}'")


def compose(template, *parts):
    """A regular expression of a text with placeholders: %1, %2 each the
    part given for it, %n a number."""
    def part(match):
        return r"(\d+)" if match.group(1) == "n" else f"(?:{parts[int(match.group(1)) - 1]})"
    return re.sub(r"%([1-9n])", part, re.escape(template))


def pattern(template):
    """A regular expression of a text with placeholders %1, %2, %n."""
    return compose(template, ".+?", ".+?")


class Mirror:
    """One reading of the page's accessibility tree."""

    def __init__(self, page):
        self.nodes = [node for node in page.accessibility_tree()]
        self.by_id = {node["nodeId"]: node for node in self.nodes}

    @staticmethod
    def role(node):
        return node.get("role", {}).get("value")

    @staticmethod
    def name(node):
        return node.get("name", {}).get("value", "")

    @staticmethod
    def description(node):
        return node.get("description", {}).get("value", "")

    @staticmethod
    def properties(node):
        return {p["name"]: p["value"].get("value") for p in node.get("properties", [])}

    def shown(self, under=None):
        """The nodes a screen reader finds, in reading order."""
        start = [under] if under else [n for n in self.nodes if "parentId" not in n]
        order = []

        def walk(node):
            if not node.get("ignored"):
                order.append(node)
            for child in node.get("childIds", []):
                if child in self.by_id:
                    walk(self.by_id[child])
        for node in start:
            walk(node)
        return order

    def find(self, role, name=None, under=None):
        return [n for n in self.shown(under) if self.role(n) == role and (name is None or self.name(n) == name)]

    def focused(self):
        found = [n for n in self.shown() if self.properties(n).get("focused") and self.role(n) != "RootWebArea"]
        return found[-1] if found else None

    def text(self, node):
        return " ".join(self.name(n) for n in self.shown(node) if self.role(n) == "StaticText").strip()

    def live_texts(self, under=None):
        """The assertive live regions' texts, under a node or anywhere."""
        return [self.text(n) for n in self.shown(under) if self.properties(n).get("live") == "assertive"]


class AccessibilityWalk:
    """The walk, in the language the class names."""

    language = None

    def setUp(self):
        self.c = Catalogue(self.language)
        self.page_ = self.page()
        self.page_.send("DOM.enable")
        self.page_.navigate(URL + f"?lang={self.language}")
        self.page_.wait_for(RUNNING, timeout=120, what="the program to run")

    def until(self, check, what, timeout=30):
        """Reads the tree until check(mirror) holds; returns what it gave."""
        deadline = time.monotonic() + timeout
        while True:
            mirror = Mirror(self.page_)
            value = check(mirror)
            if value:
                return value
            if time.monotonic() > deadline:
                focused = mirror.focused()
                self.fail(f"not within {timeout} s: {what}; focused: "
                          f"{focused and (Mirror.role(focused), Mirror.name(focused))}; tree: "
                          + " | ".join(f"{Mirror.role(n)} {Mirror.name(n)!r}" for n in mirror.shown()
                                       if Mirror.name(n))[:3000])
            self.page_.pump(0.1)

    def press_node(self, node):
        """Presses an element as a screen reader does: its default action."""
        element = self.page_.send("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])["object"]
        self.page_.send("Runtime.callFunctionOn", objectId=element["objectId"],
                        functionDeclaration="function () { this.click(); }", userGesture=True)

    def press_enable_button(self, node):
        """Presses Qt's button as the class's learner does: by its default
        action, or by the key that a screen reader's user presses on it
        once the reader has put the focus there."""
        if not self.enable_key:
            self.press_node(node)
            return
        self.page_.send("DOM.focus", backendNodeId=node["backendDOMNodeId"])
        self.page_.press(self.enable_key)

    def focus_is(self, role, name):
        def check(mirror):
            node = mirror.focused()
            return node if node and Mirror.role(node) == role and Mirror.name(node) == name else None
        return check

    def tr(self, context, source):
        return self.c.tr(context, source)

    def test_walk(self):
        enable = self.tr("QWasmAccessibility", "Enable Screen Reader")
        search_for = self.tr("TForm1", "Search for")

        # The way in: the first button, in the learner's language, and
        # nothing mirrored yet.
        button = self.until(lambda m: (m.find("button") or [None])[0], "a button in the page")
        self.assertEqual(Mirror.name(button), enable)
        self.assertFalse(Mirror(self.page_).find("textbox", search_for))
        # Nor does it meet the title bar's pictures, as unnamed images.
        self.assertEqual(len(Mirror(self.page_).find("image", "")), 0, "unnamed images")
        self.press_enable_button(button)

        # The main window's controls, named; the focus on the search box.
        self.until(self.focus_is("textbox", search_for), "the focus on the named search box")
        mirror = Mirror(self.page_)
        for caption in ("Search", "Practice", "Help", "About", "Exit"):
            with self.subTest(button=caption):
                self.assertEqual(len(mirror.find("button", self.tr("TForm1", caption))), 1)
        self.assertFalse(mirror.find("button", enable))
        self.assertFalse(mirror.find("textbox", ""), "a text field without a name")

        # Searches: each announcement in the live region, the focus staying.
        none_found = self.tr("TForm1", "No words found")
        self.page_.type("zz")
        self.page_.press("Enter")
        self.until(lambda m: none_found in m.live_texts(), f"'{none_found}' in a live region")
        for _ in "zz":
            self.page_.press("Backspace")
        self.page_.type("o")
        self.page_.press("Enter")
        counts = [re.compile(pattern(form)) for form in self.c.forms("TForm1", "%n word(s) found")]

        def count_said(mirror):
            for text in mirror.live_texts():
                for index, form in enumerate(counts):
                    match = form.fullmatch(text)
                    if match and plural_form(self.language, int(match.group(1))) == index:
                        return text
            return None
        self.until(count_said, "the count of words found in a live region")
        self.until(self.focus_is("textbox", search_for), "the focus kept in the search box")

        # Tab to Practice, Space: the practice window, a modal dialog named
        # by its caption, the focus on the answer box, described by the
        # question.
        self.page_.press("Tab")
        self.until(self.focus_is("button", self.tr("TForm1", "Search")), "the focus on Search")
        self.page_.press("Tab")
        self.until(self.focus_is("button", self.tr("TForm1", "Practice")), "the focus on Practice")
        self.page_.press("Space")
        practice = self.tr("TForm2", "Practice")
        dialog = self.until(lambda m: (m.find("dialog", practice) or [None])[0], "the practice dialog")
        self.assertEqual(len(Mirror(self.page_).find("image", "")), 0, "unnamed images with the dialog")
        self.assertTrue(Mirror.properties(dialog).get("modal"))
        answer = self.until(self.focus_is("textbox", self.tr("TForm2", "Answer")), "the focus on the answer box")
        prompts = [pattern(self.tr("TForm2", source).replace("\n", " "))
                   for source in ("Past Participle of\n%1", "Past Tense of\n%1", "Plural of\n%1",
                                  "Superlative of\n%1", "Comparative of\n%1")]
        question = "|".join(f"(?:{p})" for p in prompts)
        self.assertRegex(Mirror.description(answer), f"^(?:{question})$")
        mirror = Mirror(self.page_)
        self.assertIn(Mirror.description(answer), mirror.text(mirror.find("dialog", practice)[0]))

        # A wrong answer: the verdict, the score and the next question said
        # once in the dialog's live region, the focus staying in the box.
        self.page_.type("xyzzy")
        self.page_.press("Enter")
        wrong = "|".join(pattern(self.tr("TForm2", source)) for source in ("Wrong: %1.", "Wrong: %1 or %2."))
        score = compose(self.c.tr("TForm2", "%1 of %n correct.", n=1), "0")
        join = self.tr("TForm2", "%1 %2")
        said = compose(join, compose(join, wrong, score), question)

        def verdict_said(mirror):
            dialogs = mirror.find("dialog", practice)
            texts = mirror.live_texts(dialogs[0]) if dialogs else []
            return [t for t in texts if re.fullmatch(said, t)]
        self.assertEqual(len(self.until(verdict_said, "the verdict in the dialog's live region")), 1)
        self.until(self.focus_is("textbox", self.tr("TForm2", "Answer")), "the focus back in the answer box")

        # Tab, Tab to Finish, Space: the dialog gone, the focus back on Practice.
        self.page_.press("Tab")
        self.until(self.focus_is("button", self.tr("TForm2", "OK")), "the focus on OK")
        self.page_.press("Tab")
        self.until(self.focus_is("button", self.tr("TForm2", "Finish")), "the focus on Finish")
        self.page_.press("Space")
        self.until(lambda m: not m.find("dialog", practice), "the practice dialog gone")
        self.until(self.focus_is("button", self.tr("TForm1", "Practice")), "the focus back on Practice")

        # About, then Help: each an alert dialog, modal, named by its
        # caption, with its text, the focus on its button; closed by Enter,
        # the focus back on the button that opened it.
        texts = catalogue(self.language) if self.language != "en" else {}
        help_text = "Plexidor forms search\n"
        boxes = (("About", self.tr("TForm1", "About %1").replace("%1", MAIN), MAIN),
                 ("Help", texts.get(("TForm1", "Help", "box title"), "Help"),
                  next((text for (context, source, _), text in texts.items()
                        if context == "TForm1" and source.startswith(help_text)), help_text).split("\n")[0]))
        for button, caption, text in boxes:
            with self.subTest(box=button):
                name = texts.get(("TForm1", button, None), button)
                self.page_.press("Tab")
                self.until(self.focus_is("button", name), f"the focus on {button}")
                self.page_.press("Space")
                box = self.until(lambda m: (m.find("alertdialog", caption) or [None])[0], f"the {button} box as a dialog")
                self.assertTrue(Mirror.properties(box).get("modal"))
                self.assertIn(text, Mirror(self.page_).text(box))
                self.until(self.focus_is("button", self.tr("QPlatformTheme", "OK")), "the focus on the box's OK")
                self.page_.press("Enter")
                self.until(lambda m: not m.find("alertdialog", caption), f"the {button} box gone")
                self.until(self.focus_is("button", name), f"the focus back on {button}")

    def test_file_error_box(self):
        """A site without verbs.pxd: the program's script is served with the
        file left out of its package. The box at start, mirrored once its
        own enable button is pressed as an alert dialog named by its
        caption, with the file's name, the focus on its OK; closed by Enter,
        the focus in the search box."""
        page = self.page_
        # Asked of the network again, past the browser's cache and the
        # site's service worker, where it is caught.
        page.send("Network.setBypassServiceWorker", bypass=True)
        page.send("Network.setCacheDisabled", cacheDisabled=True)
        page.send("Fetch.enable", patterns=[{"urlPattern": "*/plexidor-english.js*", "requestStage": "Response"}])
        page.navigate(URL + f"?lang={self.language}", wait_load=False)
        paused = page.wait_event("Fetch.requestPaused")
        body = page.send("Fetch.getResponseBody", requestId=paused["requestId"])
        script = base64.b64decode(body["body"]) if body.get("base64Encoded") else body["body"].encode()
        self.assertIn(b'filename:"/verbs.pxd"', script, "the package's list of files")
        script = script.replace(b'filename:"/verbs.pxd"', b'filename:"/verbs.pxd.left-out"')
        page.send("Fetch.fulfillRequest", requestId=paused["requestId"], responseCode=200,
                  responseHeaders=[{"name": "Content-Type", "value": "text/javascript"}],
                  body=base64.b64encode(script).decode())
        page.wait_for(RUNNING, timeout=120, what="the program to run")

        enable = self.tr("QWasmAccessibility", "Enable Screen Reader")
        buttons = self.until(lambda m: len(m.find("button", enable)) == 2 and m.find("button", enable),
                             "an enable button for the main window and one for the box")
        self.press_node(buttons[-1])
        caption = self.tr("TForm1", "File error")
        box = self.until(lambda m: (m.find("alertdialog", caption) or [None])[0], "the File error box as a dialog")
        self.assertTrue(Mirror.properties(box).get("modal"))
        self.assertIn("verbs.pxd", Mirror(self.page_).text(box))
        self.until(self.focus_is("button", self.tr("QPlatformTheme", "OK")), "the focus on the box's OK")
        page.press("Enter")
        self.until(lambda m: not m.find("alertdialog", caption), "the File error box gone")
        self.until(self.focus_is("textbox", self.tr("TForm1", "Search for")), "the focus in the search box")

    def enable(self):
        """Presses Qt's button that mirrors the windows into the page; the
        focus then on the search box."""
        button = self.until(lambda m: (m.find("button") or [None])[0], "a button in the page")
        self.press_enable_button(button)
        self.until(self.focus_is("textbox", self.tr("TForm1", "Search for")), "the focus on the search box")

    def until_grid(self, rows, what):
        """Reads the tree until the mirrored grid holds these rows."""
        def check(mirror):
            return listing.mirrored_grid(mirror.nodes) == rows
        try:
            self.until(check, what)
        except AssertionError:
            shown = listing.mirrored_grid(Mirror(self.page_).nodes) or []
            wrong = next((i for i, (a, b) in enumerate(zip(shown, rows)) if a != b), min(len(shown), len(rows)))
            self.fail(f"{what}: {len(shown)} rows mirrored, {len(rows)} expected; row {wrong} is "
                      f"{shown[wrong:wrong + 1]}, expected {rows[wrong:wrong + 1]}")

    def current_cell(self, mirror):
        """The row and column of the focused cell of the grid, its name and
        description."""
        grid = mirror.find("grid")
        rows = mirror.find("row", under=grid[0]) if grid else []
        for r, row in enumerate(rows):
            for c, cell in enumerate(mirror.find("gridcell", under=row)):
                if Mirror.properties(cell).get("focused"):
                    return r, c, Mirror.name(cell), Mirror.description(cell)
        return None

    def test_grid(self):
        cells = listing.Cells(self.language)
        table = listing.read_folder(WORDS)
        rtl = self.page_.evaluate("document.documentElement.dir") == "rtl"
        self.enable()
        grid = self.until(lambda m: (m.find("grid") or [None])[0], "the grid")
        self.assertEqual(Mirror.name(grid), self.tr("TForm1", "Words"))
        self.assertTrue(Mirror.properties(grid).get("readonly"))

        # Every word at first; then searches that rewrite the grid with
        # fewer rows, none, and more again: no row or cell of an earlier
        # result stays.
        self.until_grid(cells.rows(table), "the whole list in the grid")
        typed = ""
        for text in ("o", "oo", "zz", "ea"):
            for _ in typed:
                self.page_.press("Backspace")
            self.page_.type(text)
            self.page_.press("Enter")
            typed = text
            self.until_grid(cells.rows(listing.search(table, text), rtl), f"the grid after a search for {text!r}")
        found = cells.rows(listing.search(table, typed), rtl)

        # Tab past the five buttons into the grid: the focus on the current
        # cell, the first, which the arrow keys move.
        for _ in range(6):
            self.page_.press("Tab")
        for key, (row, column) in ((None, (0, 0)), ("ArrowDown", (1, 0)), ("ArrowRight", (1, 1)),
                                   ("ArrowDown", (2, 1)), ("ArrowUp", (1, 1)), ("ArrowLeft", (1, 0))):
            if key:
                self.page_.press(key)
            expected = (row, column) + found[row][column]
            self.until(lambda m: self.current_cell(m) == expected, f"the focus on the cell {expected} after {key}")


class TestEnglish(AccessibilityWalk, BrowserTest):
    language = "en"
    # Space, the key a screen reader's user presses a button with: it clicks
    # when it comes up, Enter when it goes down.
    enable_key = "Space"


class TestGerman(AccessibilityWalk, BrowserTest):
    language = "de"
    enable_key = "Enter"


class TestArabic(AccessibilityWalk, BrowserTest):
    language = "ar"
    enable_key = None


if __name__ == "__main__":
    unittest.main()
