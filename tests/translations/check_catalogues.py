# SPDX-License-Identifier: MIT
"""Checks the program's catalogues as a reviewer of a translation would.

Every text is translated (nothing unfinished or empty); a translation keeps
the English text's placeholders (%1..%9 as often as the English has them, %n
in a text with a count), its accelerator (&), its final punctuation and its
line breaks; a text with a count has as many plural forms as Qt gives the
language; the layout direction entry says RTL or LTR.

Usage: check_catalogues.py --lupdate LUPDATE CATALOGUE.ts...

Each fault is printed on a line of its own, naming the language, the
context, the English text and what is wrong; the exit status is 1 when
there is any.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

RIGHT_TO_LEFT = {"ar", "fa", "he", "ur"}

# A final stop, colon, question or exclamation mark as the languages write
# it: the ideographic full stop, the Devanagari danda, Arabic's question mark
# and comma-shaped colon are the same marks.
FINAL_MARKS = {
    ".": {".", "。", "।", "．"},
    ":": {":", "：", "׃"},
    "?": {"?", "？", "؟"},
    "!": {"!", "！"},
}
ALL_MARKS = set().union(*FINAL_MARKS.values())

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")
# An accelerator: one & before a letter; && is a literal ampersand.
ACCELERATOR = re.compile(r"(?<!&)&(?!&)(?=\S)")


def placeholders(text):
    found = {}
    for match in PLACEHOLDER.findall(text):
        found[match] = found.get(match, 0) + 1
    return found


def describe(counts):
    return ", ".join(f"{name}×{count}" for name, count in sorted(counts.items())) or "none"


def final_mark(text):
    """The final punctuation of a sentence: None for none, or the English
    mark it stands for. A stop that ends an abbreviation ("adj./adv.") is
    part of the word, not of a sentence."""
    stripped = text.rstrip()
    if not stripped:
        return None
    last = stripped[-1]
    if last == "." and "." in stripped.split()[-1][:-1]:
        return None
    for mark, equals in FINAL_MARKS.items():
        if last in equals:
            return mark
    return None


def line_shape(text):
    """What the line breaks of a text must keep: its paragraphs, the breaks
    at its start and end, and, in a text of one paragraph, its lines."""
    lead = len(text) - len(text.lstrip("\n"))
    trail = len(text) - len(text.rstrip("\n"))
    body = text.strip("\n")
    paragraphs = len(re.split(r"\n\s*\n", body)) if body else 0
    lines = body.count("\n") + 1 if paragraphs == 1 else None
    return lead, trail, paragraphs, lines


def qt_plural_counts(lupdate, languages):
    """How many plural forms Qt gives each language: the number of forms
    lupdate writes for a text with a count."""
    counts = {}
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "count.cpp")
        with open(source, "w", encoding="utf-8") as out:
            out.write('void f() { QCoreApplication::translate("Count", "%n thing(s)", nullptr, 2); }\n')
        for language in sorted(languages):
            catalogue = os.path.join(scratch, f"count_{language}.ts")
            subprocess.run([lupdate, "-silent", "-locations", "none", "-source-language", "en",
                            "-target-language", language, source, "-ts", catalogue],
                           check=True, stdout=subprocess.DEVNULL)
            forms = ET.parse(catalogue).getroot().findall(".//message[@numerus='yes']/translation/numerusform")
            counts[language] = len(forms)
    return counts


def check_text(fault, source, translation, what):
    """The checks that hold between an English text and one translation of
    it; what names the plural form, if any."""
    where = f" ({what})" if what else ""
    want, got = placeholders(source), placeholders(translation)
    want_numbered = {k: v for k, v in want.items() if k != "%n"}
    got_numbered = {k: v for k, v in got.items() if k != "%n"}
    if want_numbered != got_numbered:
        fault(f"placeholders{where} differ: the English has {describe(want_numbered)}, "
              f"the translation {describe(got_numbered)}")
    if got.get("%n", 0) > want.get("%n", 0):
        fault(f"%n{where} appears {got['%n']} times, the English has it {want.get('%n', 0)}")

    want_keys, got_keys = len(ACCELERATOR.findall(source)), len(ACCELERATOR.findall(translation))
    if want_keys != got_keys:
        fault(f"accelerators{where} differ: the English marks {want_keys} letter(s) with &, "
              f"the translation {got_keys}")

    mark = final_mark(source)
    ends = translation.rstrip()[-1:] if translation.strip() else ""
    if mark and ends not in FINAL_MARKS[mark]:
        fault(f"final punctuation{where}: the English ends with '{mark}', the translation with '{ends}'")
    elif not mark and final_mark(translation) and source.rstrip()[-1:] not in ALL_MARKS:
        fault(f"final punctuation{where}: the English ends with no stop, the translation with '{ends}'")

    want_shape, got_shape = line_shape(source), line_shape(translation)
    if want_shape != got_shape:
        names = ("line breaks before the text", "line breaks after it", "paragraphs", "lines")
        differences = [f"{name} {w} in English, {g} here"
                       for name, w, g in zip(names, want_shape, got_shape) if w != g]
        fault(f"line breaks{where} differ: " + "; ".join(differences))


def check_catalogue(path, plural_counts, report):
    root = ET.parse(path).getroot()
    language = root.get("language") or os.path.basename(path)
    faults = 0
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            comment = message.findtext("comment")
            shown = source.replace("\n", "\\n")
            if len(shown) > 60:
                shown = shown[:57] + "..."
            label = f"{context_name} \"{shown}\"" + (f" [{comment}]" if comment else "")

            def fault(text):
                nonlocal faults
                faults += 1
                report(f"{language}: {label}: {text}")

            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "missing"):
                fault("not translated (unfinished)")
                continue
            if kind in ("obsolete", "vanished"):
                fault(f"a text no longer in the program ({kind}): run bash scripts/translations.sh update")
                continue

            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.findall("numerusform")]
                want = plural_counts.get(language)
                if want is not None and len(forms) != want:
                    fault(f"has {len(forms)} plural form(s), Qt's rules for {language} need {want}")
                for index, form in enumerate(forms):
                    if not form.strip():
                        fault(f"plural form {index + 1} is empty")
                    else:
                        check_text(fault, source, form, f"plural form {index + 1}")
                # A form for a single number (Arabic's for one or two) may say
                # the number in words; the general form, the last, must show it.
                if forms and forms[-1].strip() and "%n" not in forms[-1]:
                    fault(f"the last plural form lacks %n: \"{forms[-1]}\"")
                continue

            text = translation.text or ""
            if not text.strip():
                fault("the translation is empty")
                continue
            if context_name == "QGuiApplication" and source == "QT_LAYOUT_DIRECTION":
                want = "RTL" if language.split("_")[0] in RIGHT_TO_LEFT else "LTR"
                if text != want:
                    fault(f"says '{text}', {language} is written {want}")
                continue
            check_text(fault, source, text, None)
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True, help="Qt's lupdate, which knows each language's plural forms")
    parser.add_argument("catalogues", nargs="+")
    arguments = parser.parse_args()

    languages = {ET.parse(path).getroot().get("language") for path in arguments.catalogues}
    plural_counts = qt_plural_counts(arguments.lupdate, languages)
    total = 0
    for path in arguments.catalogues:
        faults = check_catalogue(path, plural_counts, print)
        language = ET.parse(path).getroot().get("language")
        if faults:
            print(f"-- {language}: {faults} fault(s) in {os.path.basename(path)}")
        total += faults
    if total:
        print(f"{total} fault(s) in the catalogues")
        return 1
    print(f"{len(arguments.catalogues)} catalogues complete and consistent with the English")
    return 0


if __name__ == "__main__":
    sys.exit(main())
