# SPDX-License-Identifier: MIT
"""The browser's fonts (scripts/web_fonts.py) on catalogues of one text each:
a letter that no shipped font of the language has fails the build, naming
the language, the letter and the text; the letters the fonts have pass, and
the East Asian font is cut down to kilobytes."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "web_fonts.py"


def catalogue(language, source, translation):
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}" sourcelanguage="en">\n'
            f"<context><name>TForm1</name><message><source>{escape(source)}</source>"
            f"<translation>{escape(translation)}</translation></message></context>\n</TS>\n")


# (case, language, English, translation, what the report must say; None when
#  it must pass)
CASES = [
    ("Latin letters with accents", "de", "Search", "Über Straße", None),
    ("a Thai letter in German", "de", "Search", "Suche ก", "de: U+0E01 THAI CHARACTER KO KAI in the translation of 'Search'"),
    ("a private-use character", "fr", "Exit", "Quitter \ue000", "fr: U+E000 ? in the translation of 'Exit'"),
    ("Japanese in its own font", "ja", "Search", "検索", None),
    ("Devanagari in the Japanese catalogue", "ja", "Help", "ヘルプ क", "ja: U+0915 DEVANAGARI LETTER KA"),
]


class WebFontsTest(unittest.TestCase):
    def run_script(self, language, source, translation):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = pathlib.Path(folder.name)
        (root / "translations").mkdir()
        (root / "words").mkdir()
        (root / "words" / "verbs.pxd").write_text("go went gone\n")
        (root / "translations" / f"plexidor-english_{language}.ts").write_text(
            catalogue(language, source, translation), encoding="utf-8")
        result = subprocess.run([sys.executable, str(SCRIPT), "--catalogues", str(root / "translations"),
                                 "--words", str(root / "words"), "--out", str(root / "fonts")],
                                capture_output=True, text=True)
        return result, root / "fonts"

    def test_cases(self):
        for case, language, source, translation, report in CASES:
            with self.subTest(case):
                result, fonts = self.run_script(language, source, translation)
                if report is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertTrue((fonts / ".complete").exists())
                else:
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(report, result.stderr)
                    self.assertFalse((fonts / ".complete").exists())

    def test_east_asian_font_costs_kilobytes(self):
        result, fonts = self.run_script("ja", "Search", "検索")
        self.assertEqual(result.returncode, 0, result.stderr)
        cut = fonts / "NotoSansCJKJP.otf"
        self.assertLess(cut.stat().st_size, 100 * 1024)
        self.assertLess((fonts / "LiberationSans-Regular.ttf").stat().st_size, 300 * 1024)


if __name__ == "__main__":
    os.environ.setdefault("PYTHONDONTWRITEBYTECODE", "1")
    unittest.main()
