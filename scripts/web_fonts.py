#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The fonts the browser's program ships, cut down to the letters it shows.

A browser lends a page none of the machine's fonts, so the site carries its
own: Liberation Sans, the font the windows are designed in, and for the
languages whose letters it lacks the Noto font of their script (Arabic for
Arabic and Persian, Devanagari for Hindi, and the Chinese, Japanese and
Korean forms of Noto Sans CJK). Whole, these are tens of megabytes; each is
cut (fontTools' subsetter) to the characters that the program's catalogues
and the word files hold, with every layout feature kept, since Arabic and
Devanagari are shaped from them.

The cut fonts are checked: the run fails, naming the character and the
message, when a catalogue holds a character that neither Liberation Sans nor
its language's font has, since the program would draw it as an empty box.

Usage: web_fonts.py --catalogues DIR --words DIR --out DIR [--fonts DIR]
"""

import argparse
import pathlib
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

from fontTools import subset, ttLib

# Each language's font beside Liberation Sans: its file, and in a collection
# the family that is its face.
LANGUAGE_FONTS = {
    "ar": ("NotoSansArabic-Regular.ttf", None),
    "fa": ("NotoSansArabic-Regular.ttf", None),
    "hi": ("NotoSansDevanagari-Regular.ttf", None),
    "ja": ("NotoSansCJK-Regular.ttc", "Noto Sans CJK JP"),
    "ko": ("NotoSansCJK-Regular.ttc", "Noto Sans CJK KR"),
    "zh_CN": ("NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"),
}
DESIGN_FONT = "LiberationSans-Regular.ttf"
FONT_FOLDERS = [
    "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/truetype/liberation",
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/opentype/noto",
]
# What a learner may type or meet in a word file beyond the catalogues: the
# Latin letters with their accents, Greek and Cyrillic, general punctuation.
DESIGN_RANGES = [(0x20, 0x7E), (0xA0, 0x24F), (0x370, 0x3FF), (0x400, 0x4FF), (0x1E00, 0x1EFF), (0x2000, 0x206F),
                 (0x20AC, 0x20AC), (0x2122, 0x2122)]


def needs_glyph(character):
    """Whether a character is drawn: controls and line breaks are not."""
    return unicodedata.category(character) not in ("Cc", "Zl", "Zp")


def catalogue_messages(path):
    """The translations of a .ts catalogue: (source, translation) pairs."""
    messages = []
    for message in ElementTree.parse(path).getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            continue
        forms = translation.findall("numerusform") or [translation]
        for form in forms:
            messages.append((source, "".join(form.itertext())))
    return messages


def word_file_characters(folder):
    """The characters of the word files: each line UTF-8, or else Windows-1252,
    as the program reads them."""
    characters = set()
    for path in pathlib.Path(folder).glob("*.pxd"):
        for line in path.read_bytes().split(b"\n"):
            try:
                text = line.decode("utf-8")
            except UnicodeDecodeError:
                text = line.decode("cp1252", errors="replace")
            characters.update(text)
    return characters


def find_font(name, folders):
    for folder in folders:
        path = pathlib.Path(folder) / name
        if path.is_file():
            return path
    sys.exit(f"web_fonts: found no {name} in {', '.join(folders)} (Debian's fonts-liberation and fonts-noto)")


def open_face(path, family):
    """The font, or in a collection the face of the family."""
    if family is None:
        return ttLib.TTFont(path)
    collection = ttLib.TTCollection(path)
    for number, face in enumerate(collection.fonts):
        if face["name"].getDebugName(1) == family:
            return ttLib.TTFont(path, fontNumber=number)
    sys.exit(f"web_fonts: {path} has no face '{family}'")


def cut(font, characters, out_path):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables = [table for table in options.drop_tables if table != "DSIG"] + ["DSIG"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(character) for character in characters])
    subsetter.subset(font)
    font.save(out_path)
    return set(chr(code) for code in font.getBestCmap())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--catalogues", required=True)
    parser.add_argument("--words", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--fonts", action="append", help="where the fonts lie (default: Debian's folders)")
    args = parser.parse_args()
    folders = args.fonts or FONT_FOLDERS
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for old in out.iterdir():
        old.unlink()

    catalogues = {}
    for path in sorted(pathlib.Path(args.catalogues).glob("plexidor-english_*.ts")):
        catalogues[path.stem.split("_", 1)[1]] = catalogue_messages(path)
    if not catalogues:
        sys.exit(f"web_fonts: no catalogues in {args.catalogues}")

    # Liberation Sans: the designed ranges, the word files, and whatever the
    # catalogues hold that it has.
    wanted = set(chr(code) for start, end in DESIGN_RANGES for code in range(start, end + 1))
    wanted |= word_file_characters(args.words)
    for messages in catalogues.values():
        for source, translation in messages:
            wanted.update(source + translation)
    design = ttLib.TTFont(find_font(DESIGN_FONT, folders))
    design_has = set(chr(code) for code in design.getBestCmap())
    design_cut = cut(design, (wanted & design_has) | {" "}, out / DESIGN_FONT)

    # Each language's font: its catalogue's characters that Liberation Sans
    # lacks, and the digits and punctuation among them, since a run of the
    # script's text is drawn in its font.
    per_font = {}
    for language, (name, family) in LANGUAGE_FONTS.items():
        if language not in catalogues:
            continue
        characters = set()
        for _source, translation in catalogues[language]:
            characters.update(translation)
        per_font.setdefault((name, family), set()).update(characters)
    language_cut = {}
    for (name, family), characters in sorted(per_font.items(), key=lambda item: item[0][0] + (item[0][1] or "")):
        font = open_face(find_font(name, folders), family)
        has = set(chr(code) for code in font.getBestCmap())
        stem = (family or pathlib.Path(name).stem).replace(" ", "")
        suffix = ".otf" if "CFF " in font else ".ttf"
        language_cut[(name, family)] = cut(font, (characters & has) | {" "}, out / f"{stem}{suffix}")

    # The check: every drawn character of every catalogue in a font it ships.
    missing = []
    for language, messages in catalogues.items():
        shipped = set(design_cut)
        if language in LANGUAGE_FONTS:
            shipped |= language_cut[LANGUAGE_FONTS[language]]
        for source, translation in messages:
            for character in translation:
                if needs_glyph(character) and character not in shipped:
                    missing.append(f"{language}: U+{ord(character):04X} {unicodedata.name(character, '?')}"
                                   f" in the translation of {source!r}")
    if missing:
        print("web_fonts: letters that no font shipped for their language has:", file=sys.stderr)
        for line in sorted(set(missing)):
            print(f"  {line}", file=sys.stderr)
        return 1
    (out / ".complete").write_text("")
    for path in sorted(out.iterdir()):
        if path.suffix in (".ttf", ".otf"):
            print(f"web_fonts: {path.name} {path.stat().st_size // 1024} KiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
