# SPDX-License-Identifier: MIT
"""The program in the learner's language on a real desktop, as a screen
reader hears it: the windows' titles and buttons, the Help box, a search and
its announcement, a practice with a wrong and a right answer and theirs.
The words and the answers stay English.

What each text must say is read from the language's committed catalogue
(translations/plexidor-english_<language>.ts), not from the program: so the
test holds whatever the translators wrote, and fails on a text they have not
translated yet."""

import os
import sys
import unittest
import xml.etree.ElementTree as ET

import desktop
from desktop import DesktopTest, ROLE, wait_until

CATALOGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
MAIN = "Plexidor English"
# "went" is the right answer whatever form is asked: both of this verb's are.
WEND = b"wend went went\n"


def plural_form(language, n):
    """Which of a catalogue's plural forms Qt takes for the count n, by the
    language's grammar: German's one and many; Arabic's zero, one, two, few
    (3 to 10 in the hundred), many (11 to 99) and the rest; Chinese has one
    form for every count."""
    base = language.split("_")[0]
    if base in ("zh", "ja", "ko", "vi", "id", "tr", "fa"):
        return 0
    if base == "ar":
        rest = n % 100
        return 0 if n == 0 else 1 if n == 1 else 2 if n == 2 else 3 if 3 <= rest <= 10 \
            else 4 if 11 <= rest <= 99 else 5
    if base in ("en", "de", "es", "pt", "fr", "hi"):
        return 0 if n == 1 else 1
    raise ValueError(f"no plural rule here for {language}")


class Catalogue:
    """A language's translations, as the translators committed them."""

    def __init__(self, language):
        self.language = language
        path = os.path.join(CATALOGUES, f"plexidor-english_{language}.ts")
        self.texts = {}
        for context in ET.parse(path).getroot().iter("context"):
            for message in context.iter("message"):
                key = (context.findtext("name"), message.findtext("source"), message.findtext("comment"))
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                    continue
                forms = translation.findall("numerusform")
                self.texts[key] = [f.text or "" for f in forms] if forms else translation.text or ""

    def tr(self, context, source, comment=None, n=None):
        text = self.texts.get((context, source, comment))
        if not text:
            raise AssertionError(f"{self.language} has no translation of {context} '{source}'")
        if n is None:
            return text
        return text[plural_form(self.language, n)].replace("%n", str(n))


def arg(text, *values):
    """Qt's arg(): each value into the lowest-numbered placeholder left."""
    for value in values:
        lowest = min(int(p) for p in "123456789" if f"%{p}" in text)
        text = text.replace(f"%{lowest}", value)
    return text


class LanguageChecks:
    """The checks, run in the language the class names; its LANGUAGE value
    may list more than one."""

    language = None
    language_variable = None

    def test_the_main_window_its_help_and_its_searches_are_heard_in_the_language(self):
        d = self.desktop
        c = Catalogue(self.language)
        program = self.start_program(verbs=b"go went gone\nsee saw seen\n", nouns=b"mouse mice\n",
                                     language=self.language_variable)
        announcements = self.notifications(program)
        main = program.top_level(MAIN)  # the product's name stays
        search_box = program.find(ROLE.TEXT, c.tr("TForm1", "Search for"), root=main)
        for button in ("Search", "Practice", "About", "Help", "Exit"):
            program.find(ROLE.PUSH_BUTTON, c.tr("TForm1", button), root=main)
        program.find(ROLE.TABLE, c.tr("TForm1", "Words"), root=main)

        # The Help box: its title and its text.
        d.keys(program, MAIN, "Tab", "Tab", "Tab", "Tab", "space")
        help_title = c.tr("TForm1", "Help", "box title")
        help_box = program.top_level(help_title)
        self.assertEqual(program.find(ROLE.LABEL, root=help_box).name,
                         c.tr("TForm1", "Plexidor forms search\nType in a word or a group of letters, and then "
                                        "press Enter or Search.\n\nPractice\nEnter the required word (1 form only)."))
        d.keys(program, help_title, "Return")
        wait_until(lambda: not program.has_window(help_title), what="the Help box to close")

        # Searches for English letters, each heard as a count in the
        # language while the focus stays in the search box.
        d.keys(program, MAIN, "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
        wait_until(lambda: search_box.getState().contains(desktop.pyatspi.STATE_FOCUSED), what="the search box")
        for count, (keys, heard) in enumerate(((["e", "e", "Return"], c.tr("TForm1", "%n word(s) found", n=1)),
                                               (["ctrl+a", "o", "Return"], c.tr("TForm1", "%n word(s) found", n=2)),
                                               (["ctrl+a", "z", "Return"], c.tr("TForm1", "No words found")),
                                               (["ctrl+a", "BackSpace", "Return"],
                                                c.tr("TForm1", "%n word(s) found", n=3))), start=1):
            d.keys(program, MAIN, *keys)
            said = wait_until(lambda: len(announcements()) >= count and announcements(), what=f"'{heard}'")
            self.assertEqual(said[count - 1], heard)
            self.assertTrue(search_box.getState().contains(desktop.pyatspi.STATE_FOCUSED), f"after '{heard}'")
        print(f"\nheard in {self.language}: {[main.name, search_box.name]} {said}", file=sys.stderr)

    def test_a_practice_is_heard_in_the_language_and_takes_english_answers(self):
        d = self.desktop
        c = Catalogue(self.language)
        program = self.start_program(verbs=WEND, language=self.language_variable)
        announcements = self.notifications(program)
        d.keys(program, MAIN, "Tab", "Tab", "space")  # Practice
        title = c.tr("TForm2", "Practice")
        practice = program.top_level(title)
        answer_box = program.find(ROLE.TEXT, c.tr("TForm2", "Answer"), root=practice)
        for button in ("OK", "Finish"):
            program.find(ROLE.PUSH_BUTTON, c.tr("TForm2", button), root=practice)
        questions = [arg(c.tr("TForm2", q), "wend") for q in ("Past Tense of\n%1", "Past Participle of\n%1")]

        def question():
            text = program.find(ROLE.LABEL, root=practice).name
            self.assertIn(text, questions)
            return text.replace("\n", " ")
        question()

        # The verdict names the English answer, the score counts in the
        # language, the next question follows.
        for count, (answer, correct, right) in enumerate((("goed", False, 0), ("went", True, 1)), start=1):
            d.type(program, title, answer)
            d.keys(program, title, "Return")
            heard = wait_until(lambda: len(announcements()) >= count and announcements(),
                               what=f"the verdict on '{answer}'")
            verdict = arg(c.tr("TForm2", "Right: %1." if correct else "Wrong: %1."), "went")
            score = arg(c.tr("TForm2", "%1 of %n correct.", n=count), str(right))
            join = c.tr("TForm2", "%1 %2")
            self.assertEqual(heard[count - 1], arg(join, arg(join, verdict, score), question()))
            self.assertTrue(answer_box.getState().contains(desktop.pyatspi.STATE_FOCUSED))
        print(f"\nheard in {self.language}: {[practice.name, answer_box.name]} {heard}", file=sys.stderr)

    def notifications(self, program):
        """A function that gives the texts of the notifications that became
        showing so far, in order."""
        showing = self.listen(program, "object:state-changed:showing")
        return lambda: [name for shown, role, name in showing.received() if shown and role == ROLE.NOTIFICATION]


class TestGerman(LanguageChecks, DesktopTest):
    # German first, French after it: German is taken.
    language = "de"
    language_variable = "de:fr"


class TestArabic(LanguageChecks, DesktopTest):
    language = "ar"
    language_variable = "ar"


class TestChinese(LanguageChecks, DesktopTest):
    language = "zh_CN"
    language_variable = "zh_CN"


class TestUnknownLanguage(DesktopTest):
    def test_languages_without_a_catalogue_give_english(self):
        d = self.desktop
        program = self.start_program(verbs=WEND, language="sw_KE:eo")
        program.find(ROLE.PUSH_BUTTON, "Practice", root=program.top_level(MAIN))
        d.keys(program, MAIN, "Tab", "Tab", "space")
        practice = program.top_level("Practice")
        self.assertRegex(program.find(ROLE.LABEL, root=practice).name, r"^Past (Tense|Participle) of\nwend$")


if __name__ == "__main__":
    unittest.main()
