# SPDX-License-Identifier: MIT
"""A word from a Windows-1252 word file, as older lists are written, beside
one from a UTF-8 file: both found by what is typed and the answer accepted,
on a real desktop with real key presses; files in UTF-16 and a very long
line of UTF-8 listed as the text they are."""

import unittest

from desktop import DesktopTest, ROLE, wait_until

# A noun in Windows-1252, a verb in UTF-8 with its mark, and one in ASCII for
# the search to leave out.
WORDS = dict(verbs=b"\xef\xbb\xbfsaut\xc3\xa9 saut\xc3\xa9ed saut\xc3\xa9ed\ngo went gone\n",
             nouns=b"caf\xe9 caf\xe9s\n")
MAIN = "Plexidor English"


class TestWordEncodings(DesktopTest):
    def type_into(self, program, title, box, text):
        """Types the text into the focused box of that window and waits until
        the box holds it. Once: é has a key of its own, so a letter that
        goes missing is the program's fault, not the keyboard map's."""
        self.desktop.type(program, title, text)

        def holds():
            content = box.queryText()
            return content.getText(0, content.characterCount) == text
        wait_until(holds, what=f"the box to hold {text!r}")

    def grid_rows(self, program):
        table = program.find(ROLE.TABLE, "Words").queryTable()
        return [table.getAccessibleAt(row, 0).name for row in range(table.nRows)]

    def test_words_of_either_encoding_are_found_and_answered_as_typed(self):
        d = self.desktop
        # A key of its own for é, as on a keyboard that has it.
        d.give_keys_to("eacute")
        program = self.start_program(**WORDS)
        self.assertEqual(self.grid_rows(program), ["café", "go", "sauté"])

        self.type_into(program, MAIN, program.find(ROLE.TEXT, "Search for"), "é")
        d.keys(program, MAIN, "Return")
        wait_until(lambda: self.grid_rows(program) == ["café", "sauté"], what="the search for é to list two words")

        # The drill asks about a random word: answer every question, each to
        # be judged right as typed, until it has asked for the plural of café
        # and one more.
        d.keys(program, MAIN, "Tab", "Tab", "space")  # Practice
        practice = program.top_level("Practice")
        answers = {"Past Tense of go": "went", "Past Participle of go": "gone", "Plural of café": "cafés",
                   "Past Tense of sauté": "sautéed", "Past Participle of sauté": "sautéed"}
        result = program.find(None, "Result", root=practice)
        answer_box = program.find(ROLE.TEXT, "Answer", root=practice)
        asked_for_cafe = False
        for count in range(1, 41):  # never asked in 40: a chance of 1 in 10 million
            question = program.find(ROLE.LABEL, root=practice).name.replace("\n", " ")
            self.assertIn(question, answers)
            asked_for_cafe = asked_for_cafe or question == "Plural of café"
            self.type_into(program, "Practice", answer_box, answers[question])
            d.keys(program, "Practice", "Return")
            verdict = wait_until(lambda: result.description.endswith(f" of {count} correct.") and result.description,
                                 what=f"answer {count} to be judged")
            self.assertEqual(verdict, f"Right: {answers[question]}. {count} of {count} correct.")
            if asked_for_cafe and count >= 2:
                break
        self.assertTrue(asked_for_cafe, "the drill never asked for the plural of café")

    def test_utf16_files_and_a_long_line_of_utf8_are_listed_as_their_text(self):
        """Files as Notepad saves "Unicode", little and big endian with the
        byte-order mark, give their words; a line of 21850 euro signs in
        UTF-8, longer than the parts the reader decides the encoding in,
        gives 277 pieces of them and not a character of Windows-1252."""
        program = self.start_program(verbs="\ufeffgo went gone\r\n".encode("utf-16-be"),
                                     nouns="\ufeffcafé cafés\r\nmouse mice\r\n".encode("utf-16-le"),
                                     adjadv="€".encode() * 21850 + b"\n")
        rows = self.grid_rows(program)
        # Ordered by their bytes: a piece that is the start of another first.
        self.assertEqual(rows[:3], ["café", "go", "mouse"])
        self.assertEqual(rows[3:], ["€" * 46] + ["€" * 79] * 276)


if __name__ == "__main__":
    unittest.main()
