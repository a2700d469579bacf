# SPDX-License-Identifier: MIT
"""The program itself in the browser, driven as a learner drives it: the
main window with its caption and its grid, the Help and About boxes, the
practice window opened above it, a wrong answer judged in red with the pie
drawn red, Finish, and Exit, after which the page says the program has ended
and starts it again. In English, German, Arabic (mirrored) and Japanese, at a
device pixel ratio of 1 and 2. The captions come from the catalogues, the
colours are the program's: green (0, 128, 0) and red (255, 0, 0)."""

import unittest

from program import MAIN_SIZE, PRACTICE, PRACTICE_SIZE, start
from webtest import RUNNING, URL, BrowserTest, page_text

RED = (255, 0, 0)
GREEN = (0, 128, 0)
LANGUAGES = ["en", "de", "ar", "ja"]
# The main window's boxes: the button that opens each, and its title.
BOXES = (("Button4", ("TForm1", "Help", "box title")), ("Button3", ("TForm1", "About %1", None)))


def program_title(program, title):
    return program.tr(*title).replace("%1", "Plexidor English")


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
        # The boxes are opened from a page of their own below: once a modal
        # window has closed, Qt 6.8's browser platform gives the keyboard to
        # no element of the page, and a box then opened takes neither Enter
        # nor its button's click. Not mended yet.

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

    def test_box_closes_with_enter(self):
        for button, title in BOXES:
            with self.subTest(box=title[1]):
                page = self.page(width=1024, height=768)
                program = start(page, URL + "?lang=de", "de")
                program.click(program.main(), button)
                program.wait_window(program_title(program, title))
                page.press("Enter")
                program.wait_window(program_title(program, title), present=False)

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
