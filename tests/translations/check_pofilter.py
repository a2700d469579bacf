# SPDX-License-Identifier: MIT
"""translate-toolkit's pofilter over every translation: the program's
catalogues (converted to po files by Qt's lconvert) and the package's po
files (desktop entry, AppStream metainfo, Windows installer).

Only the checks that hold for this program's texts are run (CHECKS); each
finding must be mended or waived in pofilter-waivers.txt with its reason.
A waiver that no longer matches a finding is a fault too, so that the list
says only what is still true.

Usage: check_pofilter.py --lconvert LCONVERT [--pofilter POFILTER]
                         [--waivers FILE] TRANSLATION.ts|.po...

Prints each finding that is not waived, and the number of findings for
each language, waived or not; the exit status is 1 when a finding is not
waived or a waiver is stale.
"""

import argparse
import ast
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))

# The checks that fit: placeholders (Qt's %1 and %n, which --kde's variable
# rule knows, and the installer's {product}), accelerators (&), brackets,
# punctuation at the start and end and the spaces around it, doubled
# spaces and words, leading and trailing white space, line breaks, tabs,
# escapes, markup, options, numbers, addresses, and nothing left blank.
#
# Left out, because they count what a good translation changes:
# doublequoting and singlequoting compare the English ASCII quotes with the
# translation's, which must be the language's own (the quotation check in
# check_wording.py holds each language to its marks); printf takes Qt's %1
# and %n for printf formats and a suffix written next to them (Korean
# %1의) for part of one; sentencecount, startcaps, simplecaps, unchanged,
# acronyms, long and short measure style; nplurals reads the count from the
# po header lconvert writes, where Qt's own rule for the language is what
# the program uses (check_catalogues.py compares with Qt's); spellcheck
# needs a dictionary of each language.
CHECKS = ["accelerators", "variables", "pythonbraceformat", "brackets", "endpunc", "startpunc",
          "puncspacing", "doublespacing", "doublewords", "endwhitespace", "startwhitespace", "newlines",
          "tabs", "escapes", "xmltags", "options", "numbers", "urls", "emails", "purepunc", "blank",
          "untranslated"]


def language_of(path):
    if path.endswith(".ts"):
        return ET.parse(path).getroot().get("language")
    return os.path.splitext(os.path.basename(path))[0]


def po_string(block, keyword):
    match = re.search(r"^" + keyword + r" ((?:\".*\"\n?)+)", block + "\n", re.M)
    if not match:
        return ""
    return "".join(ast.literal_eval(part) for part in re.findall(r'"(?:[^"\\]|\\.)*"', match.group(1)))


def findings_in(output):
    """The (check, English text, translation) of each finding in pofilter's
    output file."""
    with open(output, encoding="utf-8") as text:
        blocks = text.read().split("\n\n")
    for block in blocks:
        checks = re.findall(r"^# \(pofilter\) (\w+):", block, re.M)
        if not checks:
            continue
        source = po_string(block, "msgid")
        translation = po_string(block, r"msgstr(?:\[\d\])?")
        for check in checks:
            yield check, source, translation


def run_pofilter(pofilter, lconvert, path, language, scratch):
    name = os.path.basename(path)
    po = path
    if path.endswith(".ts"):
        po = os.path.join(scratch, name + ".po")
        subprocess.run([lconvert, "-i", path, "-o", po], check=True)
    output = os.path.join(scratch, name + ".out.po")
    command = [pofilter, "--kde", "--progress=none", "--errorlevel=none",
               "--language=" + language.replace("_", "-"), "-i", po, "-o", output]
    for check in CHECKS:
        command += ["-t", check]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    if not os.path.exists(output):
        return []
    return list(findings_in(output))


def read_waivers(path):
    """Each line: languages (comma-separated, * for all), the check, the
    English text (its start, with \\n for a line break; * for every text),
    | and the reason. A check written with a ? after it is one that only
    some releases of translate-toolkit find there: its waiver is not stale
    when it matches nothing."""
    waivers = []
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            head, _, reason = line.partition(" | ")
            parts = head.split(None, 2)
            if len(parts) != 3 or not reason.strip():
                raise SystemExit(f"{path}:{number}: want 'languages check English text | reason'")
            languages, check, source = parts
            # "check?": a finding only some releases of translate-toolkit
            # make, so that the waiver may find nothing with another.
            optional = check.endswith("?")
            waivers.append({"line": number, "languages": set(languages.split(",")), "check": check.rstrip("?"),
                            "source": source.replace("\\n", "\n"), "used": optional})
    return waivers


def waiver_for(waivers, language, check, source):
    for waiver in waivers:
        if (("*" in waiver["languages"] or language in waiver["languages"]) and waiver["check"] == check
                and (waiver["source"] == "*" or source.startswith(waiver["source"]))):
            return waiver
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lconvert", required=True)
    parser.add_argument("--pofilter", default="pofilter")
    parser.add_argument("--waivers", default=os.path.join(HERE, "pofilter-waivers.txt"))
    parser.add_argument("translations", nargs="+")
    arguments = parser.parse_args()

    if not shutil.which(arguments.pofilter):
        print(f"{arguments.pofilter} not found: install translate-toolkit (bash scripts/setup.sh does)")
        return 1
    waivers = read_waivers(arguments.waivers)
    faults = 0
    counts = {}
    with tempfile.TemporaryDirectory() as scratch:
        for path in arguments.translations:
            language = language_of(path)
            if language == "en":
                continue
            kind = "catalogue" if path.endswith(".ts") else "package texts"
            for check, source, translation in run_pofilter(arguments.pofilter, arguments.lconvert, path,
                                                           language, scratch):
                found, waived = counts.get(language, (0, 0))
                waiver = waiver_for(waivers, language, check, source)
                if waiver:
                    waiver["used"] = True
                    counts[language] = (found + 1, waived + 1)
                    continue
                counts[language] = (found + 1, waived)
                faults += 1
                shown, said = (text.replace("\n", "\\n") for text in (source, translation))
                print(f"{language} ({kind}): {check}: \"{shown[:70]}\" -> \"{said[:70]}\"")
    for waiver in waivers:
        if not waiver["used"]:
            faults += 1
            print(f"{os.path.basename(arguments.waivers)}:{waiver['line']}: waives nothing any more "
                  f"({waiver['check']} on \"{waiver['source'][:50]}\"): remove it")
    total = sum(found for found, _ in counts.values())
    waived = sum(w for _, w in counts.values())
    print("pofilter findings by language (waived): " + ", ".join(
        f"{language} {found} ({w})" for language, (found, w) in sorted(counts.items())))
    print(f"{total} finding(s), {waived} waived, {faults} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
