# SPDX-License-Identifier: MIT
"""The practice window on a real desktop: minimised and restored, covered and
uncovered, closed by the window manager; opened again, the focus it gives back
to Finish drawn as when Tab brought it there."""

import unittest

import desktop
from desktop import DesktopTest, ROLE, extents, greenish, reddish, wait_until

# One verb whose two asked forms agree: "taught" is right whatever is asked.
ONE_VERB = b"teach taught taught\n"
MAIN = "Plexidor English"


class TestPracticeWindow(DesktopTest):
    def open_practice(self, program):
        d = self.desktop
        # From the search box past Search to Practice, pressed with Space.
        d.keys(program, MAIN, "Tab", "Tab", "space")
        return d.wait_active(program, "Practice")

    def answer(self, program, text):
        self.desktop.type(program, "Practice", text)
        self.desktop.keys(program, "Practice", "Return")

    def panel(self, program):
        """A function that waits until the result panel on the screen shows
        what `shows(disc, text)` accepts, and returns (disc, text): each a
        pair of counts of green and red pixels, of the disc (above row 102)
        and of the feedback text (below it)."""
        x, y, width, height = extents(program.find(None, "Result"))
        self.assertEqual((width, height), (135, 125))

        def counts():
            shot = self.desktop.screenshot()
            disc = (shot.count(x, y, width, 102, greenish), shot.count(x, y, width, 102, reddish))
            text = (shot.count(x, y + 104, width, 20, greenish), shot.count(x, y + 104, width, 20, reddish))
            return disc, text

        def wait_for(shows, what):
            def seen():
                disc, text = counts()
                return (disc, text) if shows(disc, text) else None
            return wait_until(seen, what=what)
        return wait_for

    def test_minimise_and_restore_keep_the_practice_and_free_the_main_window_after(self):
        d = self.desktop
        program = self.start_program(verbs=ONE_VERB)
        main = program.window("Plexidor English")
        practice = self.open_practice(program)
        self.answer(program, "wrong")
        panel = self.panel(program)
        disc, text = panel(lambda disc, text: text[1] > 0, "the red feedback text")
        self.assertGreater(disc[1], 5000, "a wrong answer gives a red disc")
        question = self.question_text(program)

        d.minimise(practice)
        self.assertEqual(d.window_state(practice), "Iconic")
        d.activate(practice)
        wait_until(lambda: d.window_state(practice) == "Normal", what="the practice window restored")

        # The same practice goes on: same question, same score; the repaint
        # shows the pie alone, without the old feedback text.
        self.assertEqual(self.question_text(program), question)
        # Restoring repaints the panel: wait for the repaint's end, the pie
        # back and the text gone, not for a blank moment in between.
        panel(lambda disc, text: text == (0, 0) and disc[1] > 5000,
              "the red pie alone, the score kept and the feedback text gone, after restoring")
        self.assertTrue(program.has_window("Practice"))

        # Finish with the keyboard: the answer box, OK, Finish.
        d.keys(program, "Practice", "Tab", "Tab", "space")
        wait_until(lambda: not program.has_window("Practice"), what="the practice window to close")
        wait_until(lambda: d.active_window() == main, what="the main window to be active again")
        # The main window takes input again: About is one Tab on from Practice.
        d.keys(program, MAIN, "Tab", "space")
        d.keys(program, "About Plexidor English", "Return")
        wait_until(lambda: not program.has_window("About Plexidor English"), what="the About box to close")
        d.keys(program, MAIN, "alt+F4")
        self.assertEqual(program.wait_for_exit(), 0)

    def test_covering_and_uncovering_repaints_the_chart_alone(self):
        d = self.desktop
        program = self.start_program(verbs=ONE_VERB)
        practice = self.open_practice(program)
        self.answer(program, "taught")
        panel = self.panel(program)
        panel(lambda disc, text: text[0] > 0, "the green feedback text")

        x, y, width, height = d.frame_geometry(practice)
        cover = d._spawn(["xmessage", "-geometry", f"{width + 40}x{height + 40}+{x - 20}+{y - 20}",
                          "covering the practice window"], "xmessage")
        try:
            panel(lambda disc, text: disc[0] < 1000, "the cover to hide the disc")
        finally:
            cover.terminate()
            cover.wait()
        disc, text = panel(lambda disc, text: disc[0] > 5000, "the disc to come back")
        self.assertEqual(text, (0, 0), "the feedback text must not come back")

        # The window manager's close (Alt+F4) ends the practice like Finish.
        d.activate(practice)
        d.keys(program, "Practice", "alt+F4")
        wait_until(lambda: not program.has_window("Practice"), what="the practice window to close")
        self.assertIsNone(program.process.poll(), "closing the practice window leaves the program running")

    def test_the_focus_given_back_to_finish_looks_as_when_tab_brought_it(self):
        d = self.desktop
        program = self.start_program(verbs=ONE_VERB)
        self.open_practice(program)
        finish = program.find(ROLE.PUSH_BUTTON, "Finish")
        x, y, width, height = extents(finish)

        def looks():
            return d.screenshot().region(x - 2, y - 2, width + 4, height + 4)
        unfocused = looks()
        d.keys(program, "Practice", "Tab", "Tab")  # OK, Finish
        wait_until(lambda: finish.getState().contains(desktop.pyatspi.STATE_FOCUSED), what="Tab to bring the focus to Finish")

        def drawn_focused():  # and done drawing: two shots alike
            now = looks()
            return now if now != unfocused and now == looks() else None
        by_tab = wait_until(drawn_focused, what="Finish drawn with the focus")

        d.keys(program, "Practice", "space")  # Finish; the focus is back on Practice in the main window
        wait_until(lambda: not program.has_window("Practice"), what="the practice window to close")
        d.keys(program, MAIN, "space")  # Practice again
        d.wait_active(program, "Practice")
        finish = program.find(ROLE.PUSH_BUTTON, "Finish")
        wait_until(lambda: finish.getState().contains(desktop.pyatspi.STATE_FOCUSED), what="the focus given back to Finish")
        self.assertEqual(extents(finish), (x, y, width, height), "the window opened elsewhere")
        wait_until(lambda: looks() == by_tab, what="Finish drawn as when Tab brought the focus there")

    def question_text(self, program):
        return program.find(ROLE.LABEL, root=program.top_level("Practice")).name


if __name__ == "__main__":
    unittest.main()
