# SPDX-License-Identifier: MIT
"""The catalogue check against small catalogues of one text each, a fault
planted in each: it must name the language, the text and that fault, and
pass the same text translated well."""

import os
import subprocess
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_catalogues.py")
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")


def catalogue(language, context, source, translation, forms=None):
    if forms is None:
        body = f"<translation>{escape(translation)}</translation>" if translation is not None \
            else '<translation type="unfinished"></translation>'
        numerus = ""
    else:
        body = "<translation>" + "".join(f"<numerusform>{escape(f)}</numerusform>" for f in forms) \
            + "</translation>"
        numerus = ' numerus="yes"'
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}" sourcelanguage="en">\n'
            f"<context><name>{context}</name><message{numerus}><source>{escape(source)}</source>"
            f"{body}</message></context>\n</TS>\n")


# (case, language, context, English, translation or None for unfinished,
#  plural forms or None, what the report must say; None when it must pass)
CASES = [
    ("unfinished", "de", "TForm1", "Search", None, None, 'de: TForm1 "Search": not translated'),
    ("empty", "fr", "TForm1", "Search", "  ", None, 'fr: TForm1 "Search": the translation is empty'),
    ("placeholder lost", "es", "TForm2", "Plural of\n%1", "Plural de\n", None,
     'es: TForm2 "Plural of\\n%1": placeholders differ: the English has %1×1, the translation none'),
    ("placeholder doubled", "tr", "TForm2", "Right: %1.", "Doğru: %1 %1.", None, "the translation %1×2"),
    ("placeholders kept in another order", "ja", "TForm2", "Right: %1 or %2.", "正解：%2 または %1。", None, None),
    ("accelerator lost", "ru", "QLineEdit", "&Undo", "Отменить", None,
     "accelerators differ: the English marks 1 letter(s) with &, the translation 0"),
    ("accelerator in brackets", "ko", "QLineEdit", "&Undo", "실행 취소(&U)", None, None),
    ("literal ampersand is no accelerator", "de", "TForm1", "Search && find", "Suchen && finden", None, None),
    ("final stop lost", "id", "TForm2", "Wrong.", "Salah", None,
     "final punctuation: the English ends with '.', the translation with 'h'"),
    ("ideographic stop", "zh_CN", "TForm2", "Wrong.", "错误。", None, None),
    ("danda", "hi", "TForm2", "Wrong.", "गलत।", None, None),
    ("stop added", "vi", "TForm1", "No words found", "Không tìm thấy từ nào.", None,
     "the English ends with no stop, the translation with '.'"),
    ("abbreviation's stop", "ja", "TForm1", "adj./adv.", "形容詞/副詞", None, None),
    ("line break lost", "pt_BR", "TForm2", "Plural of\n%1", "Plural de %1", None,
     "line breaks differ: lines 2 in English, 1 here"),
    ("final line break lost", "uk", "CommandLine", "More in the manual page: man %1\n",
     "Більше в довідці: man %1", None, "line breaks after it 1 in English, 0 here"),
    ("too few plural forms", "ru", "TForm1", "%n word(s) found", None, ["%n слово", "%n слов"],
     "has 2 plural form(s), Qt's rules for ru need 3"),
    ("empty plural form", "uk", "TForm1", "%n word(s) found", None, ["%n слово", "", "%n слів"],
     "plural form 2 is empty"),
    ("general plural form without %n", "de", "TForm1", "%n word(s) found", None, ["ein Wort", "Wörter"],
     "the last plural form lacks %n"),
    ("Arabic's one spelt out", "ar", "TForm1", "%n word(s) found", None,
     ["لم يُعثر على كلمات", "كلمة واحدة", "كلمتان", "%n كلمات", "%n كلمة", "%n كلمة"], None),
    ("right to left said wrong", "fa", "QGuiApplication", "QT_LAYOUT_DIRECTION", "LTR", None,
     "says 'LTR', fa is written RTL"),
    ("left to right", "de", "QGuiApplication", "QT_LAYOUT_DIRECTION", "LTR", None, None),
]


class CheckCatalogues(unittest.TestCase):
    def test_cases(self):
        with tempfile.TemporaryDirectory() as scratch:
            for name, language, context, source, translation, forms, expected in CASES:
                with self.subTest(name):
                    path = os.path.join(scratch, f"case_{language}.ts")
                    with open(path, "w", encoding="utf-8") as out:
                        out.write(catalogue(language, context, source, translation, forms))
                    run = subprocess.run([sys.executable, CHECKER, "--lupdate", LUPDATE, path],
                                         capture_output=True, text=True)
                    if expected is None:
                        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                    else:
                        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                        self.assertIn(expected, run.stdout)
                        self.assertIn(f"{language}: ", run.stdout)


if __name__ == "__main__":
    unittest.main()
