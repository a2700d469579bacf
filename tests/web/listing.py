# SPDX-License-Identifier: MIT
"""What the main window's grid lists for a folder of word files, worked out
from the files themselves by the rules of the word files, the table's order
and the search (not by the program's code), and what the grid's cells say to
a screen reader in a language (from its catalogue); and the grid as Chromium's
accessibility tree holds it once the browser's accessibility layer mirrors
it. For word files in ASCII or UTF-8: the other encodings are the desktop
tests' (tests/e2e/test_word_encodings.py).

A row is four (name, description) pairs, the cells from left to right."""

import os

from webtest import catalogue

FILES = ("verbs.pxd", "nouns.pxd", "adjadv.pxd")  # their kinds: 0, 1, 2
VERB, NOUN, ADJECTIVE = range(3)
PIECE = 79  # a line is read in pieces of at most this many characters


def entries(data):
    """The entries a word file's bytes give, in line order: their three
    forms (bytes), an absent form as the empty text. A piece of a line
    without a form (a blank line, a line of blanks, the line feed of a line
    of exactly 79 characters) gives none: the program makes no word of it,
    which would be an empty row and a question about nothing."""
    data = data.split(b"\x1a", 1)[0].replace(b"\r", b"")
    found = []
    lines = data.split(b"\n")
    for number, line in enumerate(lines):
        ended = number < len(lines) - 1
        if not ended and not line:
            break  # the end of the file
        # A line's pieces; when a line feed ends a line whose length is a
        # multiple of the piece's, it is read as a piece of its own.
        pieces = [line[i:i + PIECE] for i in range(0, len(line), PIECE)] or [b""]
        if ended and line and len(line) % PIECE == 0:
            pieces.append(b"")
        for piece in pieces:
            if piece.startswith(b"\0"):
                return found
            forms = [form for form in piece.split(b" ") if form][:3]
            if forms:
                found.append(forms + [b""] * (3 - len(forms)))
    return found


def read_folder(folder):
    """The table after the main window's first activation: every file's
    entries with their kinds, ordered by base form. A missing file gives
    none."""
    table = []
    for kind, name in enumerate(FILES):
        path = os.path.join(folder, name)
        if os.path.exists(path):
            with open(path, "rb") as source:
                table += [(forms, kind) for forms in entries(source.read())]
    return shell_sort(table)


def shell_sort(table):
    """The table's own order: a Shell sort on the base form's bytes with the
    gaps n/2, n/4, ..., 1, which decides where equal base forms end up."""
    table = list(table)
    gap = len(table) // 2
    while gap > 0:
        for i in range(gap, len(table)):
            j = i - gap
            while j >= 0 and table[j][0][0] > table[j + gap][0][0]:
                table[j], table[j + gap] = table[j + gap], table[j]
                j -= gap
        gap //= 2
    return table


def search(table, text):
    """The entries the search for text finds, in table order: those with the
    text in their first or second form, or in their third unless a noun."""
    wanted = text.encode("utf-8")
    return [(forms, kind) for forms, kind in table
            if any(wanted in form for form in (forms[:2] if kind == NOUN else forms))]


class Cells:
    """What the grid's cells say in a language: their names (a cell's text,
    or the catalogue's word for an empty cell) and descriptions (the form
    the column holds for the row's kind)."""

    DESCRIPTIONS = {VERB: ("base form", "past tense", "past participle"),
                    NOUN: ("singular", "plural", None),
                    ADJECTIVE: ("positive", "comparative", "superlative")}
    KINDS = {VERB: "verb", NOUN: "noun", ADJECTIVE: "adj./adv."}

    def __init__(self, language):
        self.texts = catalogue(language) if language != "en" else {}

    def tr(self, context, source):
        return self.texts.get((context, source, None), source)

    def name(self, text):
        return text or self.tr("TStringGrid", "empty")

    def rows(self, found, rtl=False):
        """The grid's rows after a search that found these entries."""
        if not found:
            # One row of no form; the message where a reader of the
            # window's direction starts, beside the search box.
            cells = [(self.name(""), "")] * 4
            cells[3 if rtl else 0] = (self.tr("TForm1", "No words found"), "")
            return [cells]
        rows = []
        for forms, kind in found:
            kind = kind if kind in (VERB, NOUN) else ADJECTIVE
            texts = [form.decode("utf-8") for form in forms]
            if kind == NOUN:
                texts[2] = ""  # never shown, whatever the line gave
            cells = [(self.name(text), self.tr("TForm1", description) if description else "")
                     for text, description in zip(texts, self.DESCRIPTIONS[kind])]
            cells.append((self.tr("TForm1", self.KINDS[kind]), self.tr("TForm1", "kind")))
            rows.append(cells)
        return rows


def mirrored_grid(nodes):
    """The grid in Chromium's accessibility tree (Accessibility.getFullAXTree):
    its rows of (name, description) pairs, or None while there is none."""
    by_id = {node["nodeId"]: node for node in nodes}

    def value(node, key):
        return node.get(key, {}).get("value", "")

    def below(node, role):
        found = []
        for child in node.get("childIds", []):
            if child in by_id:
                if value(by_id[child], "role") == role and not by_id[child].get("ignored"):
                    found.append(by_id[child])
                else:
                    found += below(by_id[child], role)
        return found

    grids = [node for node in nodes if value(node, "role") == "grid" and not node.get("ignored")]
    if not grids:
        return None
    return [[(value(cell, "name"), value(cell, "description")) for cell in below(row, "gridcell")]
            for row in below(grids[0], "row")]
