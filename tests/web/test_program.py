# SPDX-License-Identifier: MIT
"""The program itself in the browser, driven as a learner drives it: the
main window with its caption and its grid, the practice window opened above
it, a wrong answer judged in red with the pie drawn red, Finish, the Help and
About boxes after it, and Exit, after which the page says the program has
ended and starts it again. In English, German, Arabic (mirrored) and
Japanese, at a device pixel ratio of 1 and 2. Then the same by keyboard
alone on one page, practice again after the boxes, and a right answer judged
in green, its question read as a screen reader reads it and its answer
taken from the word files. The captions come from the catalogues, the
colours are the program's: green (0, 128, 0) and red (255, 0, 0)."""

import os
import unittest

from program import MAIN_SIZE, PRACTICE, PRACTICE_SIZE, enable_screen_reader, focused_control, start
from webtest import ROOT, RUNNING, URL, WORDS, BrowserTest, page_text

RED = (255, 0, 0)
GREEN = (0, 128, 0)
LANGUAGES = ["en", "de", "ar", "ja"]
# The main window's boxes: the button that opens each, and its title.
BOXES = (("Button4", ("TForm1", "Help", "box title")), ("Button3", ("TForm1", "About %1", None)))


SHIFT = 8
# A site of a word folder that lacks a file, and that folder.
FIXTURE_URL = os.environ.get("PLEXIDOR_WEB_FIXTURE_URL")
FIXTURE_WORDS = os.path.join(ROOT, "tests", "web", "words-missing")
# What a question asks for, by its prompt: the word file and the form.
QUESTIONS = (("Past Tense of\n%1", "verbs.pxd", 1), ("Past Participle of\n%1", "verbs.pxd", 2),
             ("Plural of\n%1", "nouns.pxd", 1), ("Comparative of\n%1", "adjadv.pxd", 1),
             ("Superlative of\n%1", "adjadv.pxd", 2))


def program_title(program, title):
    return program.tr(*title).replace("%1", "Plexidor English")


def right_answer(program, question):
    """The right answer to a question as a screen reader reads it (its line
    break a space), from the site's word files: the first accepted form."""
    for source, name, form in QUESTIONS:
        before, _, after = program.tr("TForm2", source).replace("\n", " ").partition("%1")
        if question.startswith(before) and question.endswith(after):
            word = question[len(before):len(question) - len(after)]
            with open(os.path.join(WORDS, name), encoding="ascii") as lines:
                for line in lines:
                    forms = line.split()
                    if forms and forms[0] == word:
                        return forms[form].split("/")[0]
    raise AssertionError(f"no word file answers {question!r}")


def wait_grid_lines(page, program, wanted):
    """The lines of text the main window's grid shows, one a word: runs of
    pixel rows with dark pixels in them. Waits a while for the number
    wanted."""
    grid = program.box(program.main(), "StringGrid1")
    for _ in range(100):
        image = page.screenshot(clip=grid)
        dark = [any(sum(image.pixel(x, y)) < 200 for x in range(0, image.width, 2)) for y in range(image.height)]
        lines = sum(1 for y in range(image.height) if dark[y] and (y == 0 or not dark[y - 1]))
        if lines == wanted:
            break
        page.pump(0.05)
    return lines


def tinted(image, box, colour):
    """How many pixels of the box lean to the colour's one channel (red or
    green) by 40 or more: the text of the verdict, smoothed against the
    panel's grey, has few pixels of the pure colour."""
    channel = colour.index(max(colour))
    x0, y0, w, h = box
    found = 0
    for y in range(max(0, y0), min(image.height, y0 + h)):
        for x in range(max(0, x0), min(image.width, x0 + w)):
            pixel = image.pixel(x, y)
            if pixel[channel] - max(pixel[c] for c in range(3) if c != channel) >= 40:
                found += 1
    return found


class TestProgram(BrowserTest):
    def run_through(self, language, scale):
        page = self.page(width=1024, height=768, scale=scale)
        program = start(page, URL + f"?lang={language}", language)
        main = program.main()
        self.picture(page, f"main-{language}-dpr{scale}")

        # The grid holds words: dark text on the white cells, a row a word.
        grid = program.box(main, "StringGrid1")
        image = page.screenshot(clip=grid)
        dark = sum(1 for y in range(image.height) for x in range(0, image.width, 2)
                   if sum(image.pixel(x, y)) < 200)
        self.assertGreater(dark, 500, "the grid lists words")

        # The practice window, framed, above the main window; a wrong answer
        # is judged in red and the pie is all red.
        program.click(main, "Button2")
        practice = program.practice()
        self.assertIn("has-title", practice["classes"])
        self.assertIn("blocked", program.window("Plexidor English")["classes"], "the practice window is modal")
        page.type("zzzz")
        page.press("Enter")
        for _ in range(100):
            # Where the window stands now: it is placed once shown.
            practice = program.practice()
            panel = program.box(practice, "PaintBox1", PRACTICE)
            image = page.screenshot(clip=panel)
            if image.count(RED, tolerance=8) * scale ** -2 > 3000:
                break
            page.pump(0.05)
        self.assertGreater(image.count(RED, tolerance=8) * scale ** -2, 3000, "the pie and the verdict in red")
        self.assertLess(image.count(GREEN, tolerance=8) * scale ** -2, 50, "nothing right yet")
        self.picture(page, f"practice-{language}-dpr{scale}")
        program.click(practice, "Button2", PRACTICE)
        program.wait_window(program.tr("TForm2", "Practice"), present=False)
        # Help, then About, right after: a box above the main window, closed
        # with Enter.
        for button, title in BOXES:
            program.click(main, button)
            program.wait_window(program_title(program, title))
            page.press("Enter")
            program.wait_window(program_title(program, title), present=False)

        # Both windows at their designed size in English, the main window
        # with its caption. In other languages each makes room for longer
        # texts (Arabic's questions, Japanese captions), as on the desktop,
        # and is never smaller than its design.
        self.assertDesignedSize(practice, PRACTICE_SIZE, language)
        self.assertIn("has-title", main["classes"])
        self.assertDesignedSize(main, MAIN_SIZE, language)

    def assertDesignedSize(self, window, designed, language):
        size = (round(window["width"]), round(window["height"]))
        if language == "en":
            self.assertEqual(size, designed)
        else:
            self.assertGreaterEqual(size[0], designed[0])
            self.assertGreaterEqual(size[1], designed[1])

    def test_languages_and_scales(self):
        for language in LANGUAGES:
            for scale in (1, 2):
                with self.subTest(language=language, scale=scale):
                    self.run_through(language, scale)

    def test_keyboard_alone(self):
        """Practice, Finish, About, Help and practice again, each by the
        keys the tab order gives, on one page, as fast as the keys come:
        every box takes the keyboard after the modal window before it."""
        page = self.page(width=1024, height=768)
        program = start(page, URL + "?lang=de", "de")
        practice_title = program.tr("TForm2", "Practice")
        help_title, about_title = (program_title(program, title) for _, title in BOXES)
        # The search box has the focus: Tab to Search, Tab to Practice.
        for opening in range(2):
            if opening == 0:
                page.press("Tab")
                page.press("Tab")
            else:
                # From Help back past About to Practice.
                page.press("Tab", SHIFT)
                page.press("Tab", SHIFT)
            page.press("Space")
            practice = program.practice()
            panel = program.box(practice, "PaintBox1", PRACTICE)
            # Each opening starts afresh: no pie and no verdict yet.
            image = page.screenshot(clip=panel)
            self.assertLess(image.count(RED, tolerance=8) + image.count(GREEN, tolerance=8), 50,
                            f"opening {opening + 1}: the result panel is empty")
            if opening == 1:
                # Opened again, the window gives the focus back to the
                # control that last had it, Finish: Space ends it at once.
                page.press("Space")
                program.wait_window(practice_title, present=False)
                break
            page.type("zzzz")
            page.press("Enter")
            self.wait_colours(page, program, practice_title, disc={RED: 6000})
            # Tab to OK, Tab to Finish; the focus goes back to Practice.
            page.press("Tab")
            page.press("Tab")
            page.press("Space")
            program.wait_window(practice_title, present=False)
            # Tab to About, Space; Enter closes it. Tab to Help, the same.
            for title in (about_title, help_title):
                page.press("Tab")
                page.press("Space")
                program.wait_window(title)
                page.press("Enter")
                program.wait_window(title, present=False)

    def test_right_answer_in_green(self):
        """A right answer: the right form in green under the pie and the
        disc all green; then a wrong one: red under it and the disc shared."""
        page = self.page(width=1024, height=768)
        program = start(page, URL + "?lang=en")
        enable_screen_reader(program)
        focused_control(program, program.tr("TForm1", "Search for"))
        page.press("Tab")
        page.press("Tab")
        page.press("Space")
        title = program.tr("TForm2", "Practice")
        program.practice()
        question = focused_control(program, program.tr("TForm2", "Answer"))["description"]
        page.type(right_answer(program, question))
        page.press("Enter")
        self.wait_colours(page, program, title, disc={GREEN: 6000}, verdict={GREEN: 50},
                          absent={RED: 50})
        self.picture(page, "practice-right-en")
        # The next question, answered wrongly: the disc half green, half red.
        focused_control(program, program.tr("TForm2", "Answer"))
        page.type("zzzz")
        page.press("Enter")
        self.wait_colours(page, program, title, disc={GREEN: 2500, RED: 2500}, verdict={RED: 50})

    def wait_colours(self, page, program, title, disc=None, verdict=None, absent=None):
        """Waits until the practice window's result panel shows at least so
        many pixels of each colour in the disc (rows 5 to 100 of the panel)
        and of its tint in the verdict under it (rows 107 to 119), and fewer
        than so many of each absent colour in the whole panel."""
        wanted = {"disc": (0, 0, PRACTICE["PaintBox1"][2], 103), "verdict": (0, 103, PRACTICE["PaintBox1"][2], 22)}
        for _ in range(100):
            practice = program.window(title)
            panel = program.box(practice, "PaintBox1", PRACTICE)
            image = page.screenshot(clip=panel)
            found = {}
            for part, minimum in (("disc", disc or {}), ("verdict", verdict or {})):
                for colour in minimum:
                    found[part, colour] = (image.count(colour, box=wanted[part], tolerance=8) if part == "disc"
                                           else tinted(image, wanted[part], colour))
            for colour in absent or {}:
                found["panel", colour] = image.count(colour, tolerance=8)
            if (all(found[part, colour] >= n for part, minimum in (("disc", disc or {}), ("verdict", verdict or {}))
                    for colour, n in minimum.items())
                    and all(found["panel", colour] < n for colour, n in (absent or {}).items())):
                return
            page.pump(0.05)
        self.fail(f"the result panel shows {found}; wanted disc {disc}, verdict {verdict}, fewer than {absent}")

    @unittest.skipUnless(FIXTURE_URL, "no site of tests/web/words-missing served (web.sh --test builds one)")
    def test_file_error_box(self):
        """A site built from a folder that lacks nouns.pxd: one "File error"
        box over the main window, closed by Enter; then the grid lists the
        five words of the other two files, and no more."""
        page = self.page(width=1024, height=768)
        program = start(page, FIXTURE_URL + "?lang=de", "de")
        title = program.tr("TForm1", "File error")
        program.wait_window(title)
        self.assertIn("blocked", program.main()["classes"], "the box is modal")
        page.press("Enter")
        program.wait_window(title, present=False)
        words = 0
        for name in os.listdir(FIXTURE_WORDS):
            with open(os.path.join(FIXTURE_WORDS, name), encoding="ascii") as lines:
                words += sum(1 for line in lines if line.split())
        self.assertEqual(wait_grid_lines(page, program, words), words,
                         "the words of the two files the folder has, and no more")
        self.assertEqual([w["title"] for w in program.windows()], ["Plexidor English"], "one box only")

    def test_input_method_text(self):
        """Text from an input method (an on-screen keyboard's, a finished
        composition's) reaches the search box, which has the focus at start,
        with no tap or click on it first: a search for "ough" lists the words
        of the word files that hold it in a searched form."""
        page = self.page(width=1024, height=768)
        program = start(page, URL + "?lang=en")
        found = 0
        for name, noun in (("verbs.pxd", False), ("nouns.pxd", True), ("adjadv.pxd", False)):
            with open(os.path.join(WORDS, name), encoding="ascii") as lines:
                for line in lines:
                    # A noun's third form is never searched.
                    forms = line.split()[:2 if noun else 3]
                    found += any("ough" in form for form in forms)
        self.assertTrue(0 < found < 15, "a search whose words the grid shows at once")
        page.send("Input.insertText", text="ough")
        page.press("Enter")
        self.assertEqual(wait_grid_lines(page, program, found), found)

    def test_exit_and_start_again(self):
        language = "de"
        page = self.page(width=1024, height=768)
        program = start(page, URL + f"?lang={language}", language)
        main = program.main()
        # Exit ends the program; the page says so and starts it again.
        program.click(main, "Button5")
        page.wait_for("document.body.dataset.state === 'stopped'")
        self.assertEqual(page.evaluate("document.getElementById('message').textContent"),
                         page_text(language, "ended"))
        self.assertEqual(page.evaluate("document.getElementById('again').textContent"),
                         page_text(language, "startAgain"))
        page.evaluate("document.getElementById('again').click()")
        page.wait_for(RUNNING)
        program.main()


if __name__ == "__main__":
    unittest.main()
