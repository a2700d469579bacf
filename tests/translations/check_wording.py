# SPDX-License-Identifier: MIT
"""Checks each language's wording against its glossary, as a translation
team's reviewer would:

* the same word for the same thing everywhere: each term of the glossary's
  "In the English classroom" table is said with one of the words its
  "Texts say" column gives in every text whose English has the term, in the
  program's catalogue and in the package texts (menu entry, software
  centre, Windows installer) alike; and none of the words its "Not" column
  names appears in any of them;
* every question of the practice window heard as the glossary's "The
  questions, as a screen reader hears them" table says: the line break
  dropped, as a screen reader reads the label, the English word last and
  standing alone;
* French puts a no-break space (U+00A0 or U+202F) before : ; ! ? and »
  and after «, never a plain one, and none is missing;
* each language's own quotation marks, in pairs, and no ASCII quote
  (nor the ASCII apostrophe where the language has a typographic one).

Usage: check_wording.py --glossaries DIR --catalogues DIR --packaging DIR

Each fault is printed on a line of its own; the exit status is 1 when there
is any.
"""

import argparse
import ast
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

# The questions and the English words the table's rows are heard with.
QUESTIONS = {
    "Past Tense of\n%1": "go",
    "Past Participle of\n%1": "go",
    "Plural of\n%1": "mouse",
    "Comparative of\n%1": "good",
    "Superlative of\n%1": "good",
}

# Each language's quotation marks, opening and closing, as its typography
# writes them; the first pair is the usual one, the second the inner one.
QUOTES = {
    "ar": ["«»"], "fa": ["«»"], "fr": ["«»"], "es": ["«»", "“”"], "ru": ["«»", "„“"], "uk": ["«»", "„“"],
    "de": ["„“", "‚‘"], "pt_BR": ["“”", "‘’"], "id": ["“”", "‘’"], "hi": ["“”", "‘’"], "vi": ["“”", "‘’"],
    "tr": ["“”", "‘’"], "zh_CN": ["“”", "‘’"], "ja": ["「」", "『』"], "ko": ["‘’", "“”"],
}
# Where the language writes the apostrophe as ’ (French l’option, Turkish
# Qt’nin), the ASCII one is a slip too.
TYPOGRAPHIC_APOSTROPHE = {"fr", "tr", "uk"}
ALL_QUOTES = set("«»„“”‚‘’「」『』")

# The package texts that are lists of search words: they may hold a
# synonym a user types, and are not held to the terms.
KEYWORDS = "English;grammar;irregular;"
# Qt's own texts, copied from Qt's catalogues.
QT_CONTEXTS = {"QLineEdit", "QPlatformTheme", "QGuiApplication"}


def catalogue_texts(path):
    """(English, [translations]) of each text of a catalogue."""
    for context in ET.parse(path).getroot().iter("context"):
        if context.findtext("name") in QT_CONTEXTS:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.findall("numerusform")]
            yield message.findtext("source") or "", forms or [translation.text or ""]


def po_texts(path):
    with open(path, encoding="utf-8") as text:
        blocks = text.read().split("\n\n")
    for block in blocks:
        strings = {}
        for keyword in ("msgid", "msgstr"):
            match = re.search(r"^" + keyword + r" ((?:\".*\"\n?)+)", block + "\n", re.M)
            if match:
                strings[keyword] = "".join(ast.literal_eval(part)
                                           for part in re.findall(r'"(?:[^"\\]|\\.)*"', match.group(1)))
        if strings.get("msgid") and "msgstr" in strings:
            yield strings["msgid"], [strings["msgstr"]]


def table(markdown, heading):
    """The rows of the table under a heading, as lists of cells."""
    match = re.search(r"^## " + re.escape(heading) + r"\s*$(.*?)(?=^## |\Z)", markdown, re.M | re.S)
    if not match:
        return None
    rows = []
    for line in match.group(1).splitlines():
        if line.startswith("|") and not re.match(r"^\|[-| ]+\|$", line):
            rows.append([cell.strip() for cell in line.strip().strip("|").split("|")])
    return rows[1:]  # without the header


def alternatives(cell):
    return [word.strip() for word in cell.split(" / ") if word.strip() and word.strip() != "—"]


def term_pattern(term):
    # The term as a word, also in the plural (verbs, plurals, comparisons).
    return re.compile(r"\b" + re.escape(term) + r"(?:s|es)?\b", re.I)


def check_terms(language, rows, texts, fault):
    for row in rows:
        english, says, never = row[0], alternatives(row[1]), alternatives(row[2])
        pattern = term_pattern(english)
        for where, source, translations in texts:
            if source.startswith(KEYWORDS):
                continue
            for translation in translations:
                lowered = translation.lower()
                if pattern.search(source) and says and not any(word.lower() in lowered for word in says):
                    fault(f"{where} \"{shown(source)}\" has \"{english}\" but says none of "
                          f"{' / '.join(says)}: \"{shown(translation)}\"")
                for word in never:
                    if word.lower() in lowered:
                        fault(f"{where} \"{shown(source)}\" says \"{word}\", which the glossary puts aside "
                              f"for \"{english}\": \"{shown(translation)}\"")


def check_questions(language, rows, catalogue, fault):
    heard = {row[0]: row[1] for row in rows}
    texts = {source: translations[0] for source, translations in catalogue_texts(catalogue)}
    for question, word in QUESTIONS.items():
        english = question.replace("\n", " ").replace("%1", word)
        if english not in heard:
            fault(f"the glossary does not say how \"{english}\" is heard")
            continue
        translation = texts.get(question, "")
        # The line break is dropped: the screen reader reads the lines on.
        said = " ".join(line.strip() for line in translation.replace("%1", word).split("\n"))
        if said != heard[english]:
            fault(f"\"{english}\" is heard as \"{said}\", the glossary says \"{heard[english]}\"")
        if not said.endswith(" " + word) or said.count(word) != 1:
            fault(f"\"{english}\": the English word must come last and alone, as it is typed: \"{said}\"")
        if not translation.endswith("\n%1"):
            fault(f"\"{shown(question)}\": the word must stand on its own last line: \"{shown(translation)}\"")


def check_french_spaces(where, source, translation, fault):
    for match in re.finditer(r"(.)([:;!?»])", translation):
        before, mark = match.groups()
        if before == " ":
            fault(f"{where} \"{shown(source)}\": a plain space before '{mark}', where French wants a "
                  f"no-break one: \"{shown(translation)}\"")
        elif before not in "\u00a0\u202f" and mark != "»" and not (mark == ":" and before == "%"):
            # A colon right after a word: a missing space; but "--help:" in
            # an option, a URL or the time is none of French's business.
            if before.isalnum() or before in ")»\"’":
                fault(f"{where} \"{shown(source)}\": no space before '{mark}': \"{shown(translation)}\"")
    for match in re.finditer(r"«(.)", translation):
        if match.group(1) not in "\u00a0\u202f":
            fault(f"{where} \"{shown(source)}\": « without a no-break space after it: \"{shown(translation)}\"")
    for match in re.finditer(r"(.)»", translation):
        if match.group(1) not in "\u00a0\u202f":
            fault(f"{where} \"{shown(source)}\": » without a no-break space before it: \"{shown(translation)}\"")


def check_quotes(language, where, source, translation, fault):
    pairs = QUOTES.get(language)
    if pairs is None:
        fault(f"no quotation marks named for {language} in check_wording.py's QUOTES")
        return
    if '"' in translation:
        fault(f"{where} \"{shown(source)}\": an ASCII double quote: \"{shown(translation)}\"")
    if "'" in translation and (language in TYPOGRAPHIC_APOSTROPHE or re.search(r"'[^']*'", translation)):
        fault(f"{where} \"{shown(source)}\": an ASCII single quote, where {language} writes "
              f"{pairs[0][0]}…{pairs[0][1]}: \"{shown(translation)}\"")
    own = set("".join(pairs)) | ({"’"} if language in TYPOGRAPHIC_APOSTROPHE else set())
    for mark in ALL_QUOTES & set(translation) - own:
        fault(f"{where} \"{shown(source)}\": '{mark}' is not one of {language}'s quotation marks "
              f"({' '.join(pairs)}): \"{shown(translation)}\"")
    for opening, closing in pairs:
        if opening != closing and closing != "’" and translation.count(opening) != translation.count(closing):
            fault(f"{where} \"{shown(source)}\": {opening} and {closing} do not pair: \"{shown(translation)}\"")


def shown(text, width=60):
    text = text.replace("\n", "\\n")
    return text if len(text) <= width else text[:width - 3] + "..."


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--glossaries", required=True)
    parser.add_argument("--catalogues", required=True)
    parser.add_argument("--packaging", required=True)
    arguments = parser.parse_args()

    faults = 0
    languages = sorted(os.path.basename(path)[len("plexidor-english_"):-3]
                       for path in glob.glob(os.path.join(arguments.catalogues, "plexidor-english_*.ts")))
    languages = [language for language in languages if language != "en"]
    for language in languages:
        def fault(text):
            nonlocal faults
            faults += 1
            print(f"{language}: {text}")

        catalogue = os.path.join(arguments.catalogues, f"plexidor-english_{language}.ts")
        texts = [("catalogue", source, forms) for source, forms in catalogue_texts(catalogue)]
        po = os.path.join(arguments.packaging, f"{language}.po")
        if os.path.exists(po):
            texts += [("package texts", source, forms) for source, forms in po_texts(po)]
        else:
            fault(f"no package texts {po}")

        glossary_path = os.path.join(arguments.glossaries, f"{language}.md")
        if not os.path.exists(glossary_path):
            fault(f"no glossary {glossary_path}")
            continue
        with open(glossary_path, encoding="utf-8") as text:
            glossary = text.read()
        terms = table(glossary, "In the English classroom")
        questions = table(glossary, "The questions, as a screen reader hears them")
        if not terms:
            fault(f"{glossary_path} has no table \"In the English classroom\"")
        else:
            check_terms(language, terms, texts, fault)
        if not questions:
            fault(f"{glossary_path} has no table \"The questions, as a screen reader hears them\"")
        else:
            check_questions(language, questions, catalogue, fault)

        for where, source, translations in texts:
            if source.startswith(KEYWORDS):
                continue  # words separated by semicolons, not a sentence
            for translation in translations:
                if language == "fr":
                    check_french_spaces(where, source, translation, fault)
                check_quotes(language, where, source, translation, fault)
    if faults:
        print(f"{faults} fault(s) in the wording")
        return 1
    print(f"{len(languages)} languages worded as their glossaries say")
    return 0


if __name__ == "__main__":
    sys.exit(main())
