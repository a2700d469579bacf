# SPDX-License-Identifier: MIT
"""What a screen reader meets on a real desktop: each window and box with the
role of a window, nothing inside one that claims to be a window, and after
every answer a notification with the verdict, the score and the next question
that becomes showing while the focus stays in the answer box; after every
search, one with how many words were found while the focus stays in the
search box, each as a new event, the same words again included; in the
grid, the focus on the cell under the cursor, and each cell saying which form
it holds; the question as the answer box's description."""

import unittest

import desktop
from desktop import DesktopTest, ROLE, find_accessible, wait_until

# One verb whose two asked forms agree: "taught" is right whatever is asked.
ONE_VERB = b"teach taught taught\n"
MAIN = "Plexidor English"
WINDOW_ROLES = ("FRAME", "DIALOG", "ALERT", "WINDOW")


class TestScreenReader(DesktopTest):
    def windows(self, program):
        """The roles and names of the program's showing top-level objects."""
        app = program.accessible()
        found = []
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child and child.getState().contains(desktop.pyatspi.STATE_SHOWING):
                found.append((child.getRole(), child.name))
        return found

    def assert_no_window_inside(self, window):
        # A screen reader takes the nearest frame above the focus for the
        # window; a panel that claims to be one silences all in it.
        for i in range(window.childCount):
            for role in WINDOW_ROLES:
                inner = find_accessible(window.getChildAtIndex(i), getattr(ROLE, role))
                self.assertIsNone(inner, f"a {role} inside '{window.name}': '{inner and inner.name}'")

    def test_windows_and_boxes_carry_their_roles(self):
        d = self.desktop
        program = self.start_program(verbs=ONE_VERB)
        self.assertEqual(self.windows(program), [(ROLE.FRAME, "Plexidor English")])
        self.assert_no_window_inside(program.top_level("Plexidor English"))
        self.assertEqual(program.find(ROLE.PANEL).childCount, 6, "the panel holds the search box and five buttons")

        d.keys(program, MAIN, "Tab", "Tab", "Tab", "Tab", "space")  # Help
        alert = program.top_level("Help")
        self.assertEqual(alert.getRole(), ROLE.ALERT)
        text = program.find(ROLE.LABEL, root=alert)
        self.assertTrue(text.name.startswith("Plexidor forms search\n"), text.name)
        d.keys(program, "Help", "space")
        wait_until(lambda: not program.has_window("Help"), what="the Help box to close")

        d.keys(program, MAIN, "shift+Tab", "shift+Tab", "space")  # Practice
        practice = program.top_level("Practice")
        self.assertEqual(practice.getRole(), ROLE.DIALOG)
        self.assert_no_window_inside(practice)

    def test_entering_the_grid_names_the_cell_under_the_cursor(self):
        d = self.desktop
        program = self.start_program(verbs=b"go went gone\n", nouns=b"mouse mice\n")
        focused = self.listen(program, "object:state-changed:focused")
        d.keys(program, MAIN, "Tab", "Tab", "Tab", "Tab", "Tab", "Tab")  # past the five buttons
        wait_until(lambda: (1, ROLE.TABLE_CELL, "go") in focused.received(), what="the focus on the first cell")
        d.keys(program, MAIN, "Down")
        wait_until(lambda: (1, ROLE.TABLE_CELL, "mouse") in focused.received(), what="the focus on the next row")

    def notifications(self, program):
        """A function that gives the texts of the notifications that became
        showing so far, in order."""
        showing = self.listen(program, "object:state-changed:showing")
        return lambda: [name for shown, role, name in showing.received() if shown and role == ROLE.NOTIFICATION]

    def test_every_search_is_announced_while_the_focus_stays_in_the_search_box(self):
        d = self.desktop
        program = self.start_program(verbs=b"go went gone\nsee saw seen\n", nouns=b"mouse mice\n")
        announcements = self.notifications(program)
        search_box = program.find(ROLE.TEXT, "Search for")
        for count, (keys, heard) in enumerate(((["o", "Return"], "2 words found"),
                                               (["ctrl+a", "z", "Return"], "No words found"),
                                               (["ctrl+a", "s", "e", "e", "n", "Return"], "1 word found"),
                                               (["ctrl+a", "BackSpace", "Return"], "3 words found")), start=1):
            d.keys(program, MAIN, *keys)
            said = wait_until(lambda: len(announcements()) >= count and announcements(), what=f"'{heard}'")
            self.assertEqual(said[count - 1], heard)
            self.assertTrue(search_box.getState().contains(desktop.pyatspi.STATE_FOCUSED), f"after '{heard}'")
        self.assertEqual(len(announcements()), 4, "one announcement a search")

    def test_every_announcement_becomes_showing_anew(self):
        """A screen reader speaks a notification as it becomes showing: each
        announcement hides the last one first, so that the second and the
        third, the same words again, reach it as new as the first did."""
        d = self.desktop
        program = self.start_program(verbs=b"go went gone\nsee saw seen\n", nouns=b"mouse mice\n")
        showing = self.listen(program, "object:state-changed:showing")

        def notifications():
            return [shown for shown, role, name in showing.received() if role == ROLE.NOTIFICATION]
        d.keys(program, MAIN, "o")
        for count in range(1, 4):  # "2 words found" each time
            d.keys(program, MAIN, "Return")
            wait_until(lambda: notifications().count(1) >= count, what=f"search {count} announced")
        self.assertEqual(notifications(), [1, 0, 1, 0, 1])

    def test_each_cell_says_which_form_it_holds(self):
        program = self.start_program(verbs=b"go went gone\n", nouns=b"mouse mice\n", adjadv=b"good better best\n")
        table = program.find(ROLE.TABLE, "Words").queryTable()
        heard = [[(table.getAccessibleAt(row, col).name, table.getAccessibleAt(row, col).description)
                  for col in range(table.nColumns)] for row in range(table.nRows)]
        self.assertEqual(heard, [
            [("go", "base form"), ("went", "past tense"), ("gone", "past participle"), ("verb", "kind")],
            [("good", "positive"), ("better", "comparative"), ("best", "superlative"), ("adj./adv.", "kind")],
            # A noun has no third form: the cell is empty, and heard so.
            [("mouse", "singular"), ("mice", "plural"), ("empty", ""), ("noun", "kind")],
        ])

        # No word found: the row holds no forms.
        self.desktop.keys(program, MAIN, "z", "Return")
        wait_until(lambda: table.nRows == 1 and table.getAccessibleAt(0, 0).name == "No words found",
                   what="the row 'No words found'")
        self.assertEqual([(table.getAccessibleAt(0, col).name, table.getAccessibleAt(0, col).description)
                          for col in range(table.nColumns)],
                         [("No words found", "")] + [("empty", "")] * 3)

    def test_the_question_describes_the_answer_box(self):
        d = self.desktop
        program = self.start_program(verbs=b"go went gone\n", nouns=b"mouse mice\n")
        d.keys(program, MAIN, "Tab", "Tab", "space")  # Practice
        practice = program.top_level("Practice")
        answer_box = program.find(ROLE.TEXT, "Answer", root=practice)
        announcements = self.notifications(program)

        def described():
            question = program.find(ROLE.LABEL, root=practice).name.replace("\n", " ")
            return answer_box.description == question and question
        questions = [wait_until(described, what="the first question as the answer box's description")]
        for answer in range(3):  # empty answers: wrong, and a new question each
            d.keys(program, "Practice", "Return")
            wait_until(lambda: len(announcements()) > answer, what=f"answer {answer + 1}")
            questions.append(wait_until(described, what="the next question as the answer box's description"))
        for question in questions:
            self.assertRegex(question, r"^(Past Tense|Past Participle) of go$|^Plural of mouse$")

    def test_every_answer_is_announced_while_the_focus_stays_in_the_answer_box(self):
        d = self.desktop
        program = self.start_program(verbs=ONE_VERB)
        showing = self.listen(program, "object:state-changed:showing")

        def announcements():
            return [name for shown, role, name in showing.received() if shown and role == ROLE.NOTIFICATION]

        d.keys(program, MAIN, "Tab", "Tab", "space")  # Practice
        practice = program.top_level("Practice")
        answer_box = program.find(ROLE.TEXT, "Answer", root=practice)
        for count, (answer, verdict) in enumerate((("teached", "Wrong: taught. 0 of 1 correct. "),
                                                   ("taught", "Right: taught. 1 of 2 correct. ")), start=1):
            d.type(program, "Practice", answer)
            d.keys(program, "Practice", "Return")
            heard = wait_until(lambda: len(announcements()) >= count and announcements(),
                               what=f"announcement {count}")
            question = program.find(ROLE.LABEL, root=practice).name.replace("\n", " ")
            self.assertEqual(heard[count - 1], verdict + question)
            self.assertTrue(question.endswith(" of teach"), question)
            self.assertTrue(answer_box.getState().contains(desktop.pyatspi.STATE_FOCUSED))
        self.assertEqual(len(announcements()), 2, "one announcement an answer")


if __name__ == "__main__":
    unittest.main()
