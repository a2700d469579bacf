#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a text must say in a language, for the test of the installed program
under Wine, read from where its translators and NSIS keep it:

    expected_text.py ts CATALOGUE CONTEXT SOURCE [INDEX]
        The translation of SOURCE in CONTEXT of the program's catalogue (the
        INDEXth of that source, from 0, where one context has it twice). A
        SOURCE that ends in * is any source that begins with the rest.
    expected_text.py po PO_FILE MSGID
        The translation of MSGID in a package po file.
    expected_text.py nsis LANGUAGE_FILE NAME
        NSIS's own text NAME (^SetupCaption of a .nlf file, or a
        LangFileString such as MUI_UNTEXT_CONFIRM_TITLE of a .nsh file).

Each printed on one line (line breaks as \\n), with the product's name in
place of the placeholder that stands for it.
"""

import ast
import re
import sys
import xml.etree.ElementTree as ElementTree

PRODUCT = "Plexidor English"


def from_ts(catalogue, context, source, index=0):
    found = []
    for element in ElementTree.parse(catalogue).getroot().iter("context"):
        if element.findtext("name") != context:
            continue
        for message in element.iter("message"):
            text = message.findtext("source")
            if text == source or (source.endswith("*") and text.startswith(source[:-1])):
                translation = message.find("translation")
                numerus = translation.findall("numerusform")
                found.append(numerus[0].text if numerus else translation.text)
    return found[index]


def from_po(po, msgid):
    # A po file's strings, joined across their lines.
    entries = {}
    key = None
    current = None
    for line in open(po, encoding="utf-8"):
        line = line.strip()
        for field in ("msgid", "msgstr"):
            if line.startswith(field + " "):
                if field == "msgid":
                    key = ""
                current = field
                line = line[len(field) + 1:]
        if line.startswith('"') and current:
            # A C string's escapes, which Python's are too.
            text = ast.literal_eval(line)
            if current == "msgid":
                key += text
            else:
                entries[key] = entries.get(key, "") + text
    return entries[msgid].replace("{product}", PRODUCT)


def from_nsis(language_file, name):
    lines = open(language_file, encoding="utf-8-sig").read().splitlines()
    if language_file.endswith(".nlf"):
        text = lines[lines.index("# " + name) + 1]
    else:
        pattern = re.compile(r'\s*\$\{LangFileString\}\s+' + re.escape(name) + r'\s+"(.*)"\s*$')
        text = next(match.group(1) for match in map(pattern.match, lines) if match)
    text = text.replace("$\\r$\\n", "\n").replace("$\\n", "\n").replace('$\\"', '"')
    return text.replace("$(^NameDA)", PRODUCT).replace("$(^Name)", PRODUCT)


def main(arguments):
    kind, *rest = arguments
    if kind == "ts":
        text = from_ts(rest[0], rest[1], rest[2], int(rest[3]) if len(rest) > 3 else 0)
    elif kind == "po":
        text = from_po(*rest)
    elif kind == "nsis":
        text = from_nsis(*rest)
    else:
        raise SystemExit(__doc__)
    print(text.replace("\n", "\\n"))


if __name__ == "__main__":
    main(sys.argv[1:])
