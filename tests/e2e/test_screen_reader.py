# SPDX-License-Identifier: MIT
"""What a screen reader meets on a real desktop: each window and box with the
role of a window, nothing inside one that claims to be a window, and after
every answer a notification with the verdict, the score and the next question
that becomes showing while the focus stays in the answer box; in the grid,
the focus on the cell under the cursor."""

import unittest

import desktop
from desktop import DesktopTest, find_accessible, wait_until

# One verb whose two asked forms agree: "taught" is right whatever is asked.
ONE_VERB = b"teach taught taught\n"
WINDOW_ROLES = ("frame", "dialog", "alert", "window")


class TestScreenReader(DesktopTest):
    def windows(self, program):
        """The roles and names of the program's showing top-level objects."""
        app = program.accessible()
        found = []
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child and child.getState().contains(desktop.pyatspi.STATE_SHOWING):
                found.append((child.getRoleName(), child.name))
        return found

    def assert_no_window_inside(self, window):
        # A screen reader takes the nearest frame above the focus for the
        # window; a panel that claims to be one silences all in it.
        for i in range(window.childCount):
            for role in WINDOW_ROLES:
                inner = find_accessible(window.getChildAtIndex(i), role)
                self.assertIsNone(inner, f"a {role} inside '{window.name}': '{inner and inner.name}'")

    def test_windows_and_boxes_carry_their_roles(self):
        d = self.desktop
        program = self.start_program(verbs=ONE_VERB)
        self.assertEqual(self.windows(program), [("frame", "Plexidor English")])
        self.assert_no_window_inside(program.top_level("Plexidor English"))
        self.assertEqual(program.find("panel").childCount, 6, "the panel holds the search box and five buttons")

        d.keys("Tab", "Tab", "Tab", "Tab", "space")  # Help
        alert = program.top_level("Help")
        self.assertEqual(alert.getRoleName(), "alert")
        text = program.find("label", root=alert)
        self.assertTrue(text.name.startswith("Plexidor forms search\n"), text.name)
        d.keys("space")
        wait_until(lambda: not program.has_window("Help"), what="the Help box to close")

        d.keys("shift+Tab", "shift+Tab", "space")  # Practice
        practice = program.top_level("Practice")
        self.assertEqual(practice.getRoleName(), "dialog")
        self.assert_no_window_inside(practice)

    def test_entering_the_grid_names_the_cell_under_the_cursor(self):
        d = self.desktop
        program = self.start_program(verbs=b"go went gone\n", nouns=b"mouse mice\n")
        focused = self.listen(program, "object:state-changed:focused")
        d.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab")  # past the five buttons
        wait_until(lambda: (1, "table cell", "go") in focused.received(), what="the focus on the first cell")
        d.keys("Down")
        wait_until(lambda: (1, "table cell", "mouse") in focused.received(), what="the focus on the next row")

    def test_every_answer_is_announced_while_the_focus_stays_in_the_answer_box(self):
        d = self.desktop
        program = self.start_program(verbs=ONE_VERB)
        showing = self.listen(program, "object:state-changed:showing")

        def announcements():
            return [name for shown, role, name in showing.received() if shown and role == "notification"]

        d.keys("Tab", "Tab", "space")  # Practice
        practice = program.top_level("Practice")
        answer_box = program.find("text", "Answer", root=practice)
        for count, (answer, verdict) in enumerate((("teached", "Wrong: taught. 0 of 1 correct. "),
                                                   ("taught", "Right: taught. 1 of 2 correct. ")), start=1):
            d.type(answer)
            d.keys("Return")
            heard = wait_until(lambda: len(announcements()) >= count and announcements(),
                               what=f"announcement {count}")
            question = program.find("label", root=practice).name.replace("\n", " ")
            self.assertEqual(heard[count - 1], verdict + question)
            self.assertTrue(question.endswith(" of teach"), question)
            self.assertTrue(answer_box.getState().contains(desktop.pyatspi.STATE_FOCUSED))
        self.assertEqual(len(announcements()), 2, "one announcement an answer")


if __name__ == "__main__":
    unittest.main()
