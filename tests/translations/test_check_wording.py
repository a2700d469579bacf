# SPDX-License-Identifier: MIT
"""The wording check and the pofilter check against a small language of
their own, a fault planted in each case: the report must name it, and the
same texts worded well must pass."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
WORDING = os.path.join(HERE, "check_wording.py")
POFILTER = os.path.join(HERE, "check_pofilter.py")

QUESTIONS = {"Past Tense of\n%1": "Prétérit de\n%1", "Past Participle of\n%1": "Participe passé de\n%1",
             "Plural of\n%1": "Pluriel de\n%1", "Comparative of\n%1": "Comparatif de\n%1",
             "Superlative of\n%1": "Superlatif de\n%1"}
GOOD_TEXTS = {"past tense": "prétérit", "%1: unknown option '%2'": "%1\u00a0: option inconnue «\u00a0%2\u00a0»"}
GOOD_PACKAGE = {"Look up irregular verbs and their past tense": "Consulter les verbes irréguliers et leur prétérit"}
GLOSSARY = """# Glossary: French (fr)

## In the English classroom

| English | Texts say | Not | Checked |
|---|---|---|---|
| past tense | prétérit | passé simple | the classroom's term |

## The questions, as a screen reader hears them

| English | Heard |
|---|---|
| Past Tense of go | Prétérit de go |
| Past Participle of go | Participe passé de go |
| Plural of mouse | Pluriel de mouse |
| Comparative of good | Comparatif de good |
| Superlative of good | Superlatif de good |
"""


def write_language(folder, texts, package):
    os.makedirs(os.path.join(folder, "glossary"))
    with open(os.path.join(folder, "glossary", "fr.md"), "w", encoding="utf-8") as out:
        out.write(GLOSSARY)
    messages = "".join(f"<message><source>{escape(s)}</source><translation>{escape(t)}</translation></message>"
                       for s, t in texts.items())
    with open(os.path.join(folder, "plexidor-english_fr.ts"), "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="fr">'
                  f"<context><name>TForm2</name>{messages}</context></TS>\n")
    with open(os.path.join(folder, "fr.po"), "w", encoding="utf-8") as out:
        out.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n')
        for source, translation in package.items():
            out.write(f'msgid "{source}"\nmsgstr "{translation}"\n\n')


def wording(texts, package):
    with tempfile.TemporaryDirectory() as folder:
        write_language(folder, texts, package)
        result = subprocess.run([sys.executable, WORDING, "--glossaries", os.path.join(folder, "glossary"),
                                 "--catalogues", folder, "--packaging", folder],
                                capture_output=True, text=True)
        return result.returncode, result.stdout


# (case, catalogue texts changed, package texts changed, what the report must say)
CASES = [
    ("a term the glossary puts aside", {"past tense": "passé simple"}, {},
     'says "passé simple", which the glossary puts aside for "past tense"'),
    ("the term missing from a package text", {}, {"Look up irregular verbs and their past tense":
                                                  "Consulter les verbes irréguliers et leur passé"},
     'package texts "Look up irregular verbs and their past tense" has "past tense" but says none of prétérit'),
    ("a question heard as a heading", {"Plural of\n%1": "Pluriel\n%1"}, {},
     '"Plural of mouse" is heard as "Pluriel mouse", the glossary says "Pluriel de mouse"'),
    ("the English word not last", {"Plural of\n%1": "%1 au\npluriel"}, {},
     "the English word must come last and alone"),
    ("a plain space before a colon", {"%1: unknown option '%2'": "%1 : option inconnue «\u00a0%2\u00a0»"}, {},
     "a plain space before ':'"),
    ("no space after «", {"%1: unknown option '%2'": "%1\u00a0: option inconnue «%2\u00a0»"}, {},
     "« without a no-break space after it"),
    ("ASCII quotes", {"%1: unknown option '%2'": "%1\u00a0: option inconnue '%2'"}, {}, "an ASCII single quote"),
    ("another language's quotes", {"%1: unknown option '%2'": "%1\u00a0: option inconnue „%2“"}, {},
     "'„' is not one of fr's quotation marks"),
]


class TestCheckWording(unittest.TestCase):
    def test_well_worded_texts_pass(self):
        status, report = wording({**QUESTIONS, **GOOD_TEXTS}, GOOD_PACKAGE)
        self.assertEqual(status, 0, report)

    def test_each_planted_fault_is_named(self):
        for case, texts, package, expected in CASES:
            with self.subTest(case):
                status, report = wording({**QUESTIONS, **GOOD_TEXTS, **texts}, {**GOOD_PACKAGE, **package})
                self.assertEqual(status, 1, report)
                self.assertIn(expected, report)


@unittest.skipUnless(shutil.which("pofilter"), "translate-toolkit's pofilter is not installed")
class TestCheckPofilter(unittest.TestCase):
    """A lost placeholder and a waiver: the finding is a fault until it is
    waived, and a waiver that matches nothing is one too."""

    def run_check(self, waivers):
        with tempfile.TemporaryDirectory() as folder:
            po = os.path.join(folder, "de.po")
            with open(po, "w", encoding="utf-8") as out:
                out.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
                          '#, python-brace-format\nmsgid "{product} is running."\nmsgstr "{produkt} läuft."\n')
            listed = os.path.join(folder, "waivers.txt")
            with open(listed, "w", encoding="utf-8") as out:
                out.write(waivers)
            result = subprocess.run([sys.executable, POFILTER, "--lconvert", "lconvert", "--waivers", listed, po],
                                    capture_output=True, text=True)
            return result.returncode, result.stdout

    def test_a_finding_is_a_fault_until_waived(self):
        status, report = self.run_check("")
        self.assertEqual(status, 1, report)
        self.assertIn('de (package texts): pythonbraceformat: "{product} is running."', report)
        status, report = self.run_check("de pythonbraceformat {product} | a reason\n")
        self.assertEqual(status, 0, report)

    def test_a_stale_waiver_is_a_fault(self):
        status, report = self.run_check("de pythonbraceformat {product} | a reason\n"
                                        "de brackets Kept {file} | no longer true\n")
        self.assertEqual(status, 1, report)
        self.assertIn("waives nothing any more (brackets", report)


if __name__ == "__main__":
    unittest.main()
