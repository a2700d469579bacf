#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Measures a picture of the program's window, for the test of the Windows
program at 100, 150 and 200 %: the pie of the practice window, the lines
of the word grid, the size of the text and its contrast. Reads any picture
ImageMagick reads. Where a command looks for a control, it takes the
control's rectangle from the window's form (app/Unit1.ui, the main window,
and app/Unit2.ui, the practice window), scaled by the percent; a picture of
a window is of its inside, the form's own rectangle.

    pictures.py pie PICTURE [dark]
        The pie drawn in pure red (one wrong answer), the largest patch
        of that red: prints its width,
        height and area in pixels of exactly that red, and fails unless it
        is round (width and height one apart at most, the area that of the
        circle, with only the anti-aliased rim off the colour). With dark,
        on a dark face, the red is the program's lightened one, and it must
        stand 4.5:1 against the face.
    pictures.py verdict PICTURE
        On a dark face, after a right answer: the pie all in the program's
        lightened green, and the verdict under it written in the same green.
        Prints the green and its contrast, and fails unless the verdict's
        text stands 4.5:1 against the panel's face (the colour of the
        corners of the pie's square) and the pie 3:1.
    pictures.py wedges PICTURE
        On a dark face, with a right and a wrong answer: the pie's green
        and red wedges, each the program's lightened colour. Prints each
        one's contrast against the panel's face and against the other,
        and fails unless each stands 3:1 against the face.
    pictures.py focus FOCUSED UNFOCUSED X0 Y0 X1 Y1
        The mark of the focus of the control within the rectangle: the
        pixels there that differ between two pictures of the window, with
        the focus on that control and elsewhere. Prints the least contrast
        of a marked pixel against itself unfocused and against the unmarked
        pixels among its eight neighbours, and the share of the mark that
        stands 3:1 against itself unfocused; fails unless the mark stands
        3:1 against the pixels beside it.
    pictures.py fonts PERCENT MAIN PRACTICE [MAIN_100 PRACTICE_100]
        The text of the pictures of the main and the practice window at
        PERCENT: each button's caption, and the grid's fourth column, which
        names each word's kind. Prints the height and width in pixels of
        each one's ink (the pixels at least half-way from the background to
        the text's colour), and of a caption's capital alone, with the
        design's: the size in points the form sets, at 96 dpi, of the font
        the program draws it in (Liberation Sans, whose letters' sizes are
        below). Fails unless each height is within a pixel of the design's
        (two for a text with a descender: its top and its bottom each round
        to whole pixels), each width within half a pixel a letter, no
        caption shows the hollow box of a missing letter or the gap where a
        letter drawn as nothing is (one as narrow as an i at 150 % and
        above); given the pictures at 100 %, also
        unless each height is within as much of the one there times the
        scale.
    pictures.py legible PERCENT FORM=PICTURE...
        In the dark, each text in each picture of a window at PERCENT (FORM
        main or practice) against its own background: the search box's, the
        captions of the buttons and each cell of the grid in the main
        window, the question, the answer box's text, the captions and the
        verdict under the pie in the practice window. Prints the contrast
        of each (the least of the grid's cells), text colour and
        background, or that a text box is blank or shows its cursor alone;
        fails unless each stands 4.5:1. A text's background is the commonest
        colour of its rectangle, its colour the one that stands out most
        from that.
    pictures.py lines PICTURE X0 Y0 X1 Y1
        The grid's lines within the rectangle: prints the widths of its
        horizontal and vertical lines and fails unless all are one width.
        A line is a row (or column) with no pixel of the cells' own colour
        from end to end: one colour, but darker where it crosses another
        when the style's line colour is translucent (Windows 11's is). A
        colour within two levels a channel of the cells' is theirs: the
        Windows 11 style leaves such a row, which no eye tells from the
        cells, beside some lines at 150 %.
"""

import collections
import math
import os
import subprocess
import sys
from xml.etree import ElementTree


def read(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    # P6, width, height, maximum, then the pixels.
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    return width, height, lambda x, y: pixels[3 * (y * width + x):3 * (y * width + x) + 3]


def luminance(colour):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def pie(path, dark=False):
    width, height, pixel = read(path)
    counts = collections.Counter(pixel(x, y) for y in range(height) for x in range(width))
    red = b"\xff\x00\x00"
    if dark:
        # On a dark face the red is lightened, its hue kept: the most
        # common colour of full red with equal green and blue.
        lightened = [c for c, _ in counts.most_common() if c[0] == 255 and 0 < c[1] == c[2] < 255]
        if not lightened:
            print("no pixel of a lightened red")
            return 1
        red = lightened[0]
    reds = {(x, y) for y in range(height) for x in range(width) if pixel(x, y) == red}
    if not reds:
        print("no pixel of the pie's red")
        return 1
    # The verdict under it is written in the same red: the pie is the
    # largest patch of red.
    points = []
    while reds:
        patch = [reds.pop()]
        for x, y in patch:
            for near in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if near in reds:
                    reds.remove(near)
                    patch.append(near)
        if len(patch) > len(points):
            points = patch
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    w, h = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
    disc = math.pi * w * h / 4
    # The face around it is the picture's most common colour. On a dark one
    # the verdict, written in the pie's colour, must reach the contrast of
    # text (on a light one the designed red stays as designed).
    face = counts.most_common(1)[0][0]
    ratio = contrast(red, face)
    print(f"pie {w} x {h} pixels, {len(points)} of its red ({len(points) / disc:.3f} of the disc), "
          f"#{bytes(red).hex()} at {ratio:.2f}:1 against #{bytes(face).hex()}")
    if dark and ratio < 4.5:
        print("the red is not legible against the face")
        return 1
    # The rim is anti-aliased: a ring a pixel wide, about 4/d of the disc,
    # is not exactly red.
    rim = 4.5 / min(w, h)
    if abs(w - h) > 1 or not 1 - rim - 0.02 <= len(points) / disc <= 1.03:
        print("the pie is not round")
        return 1
    return 0


def runs(flags):
    """The lengths of the runs of True."""
    lengths = []
    length = 0
    for flag in flags + [False]:
        if flag:
            length += 1
        elif length:
            lengths.append(length)
            length = 0
    return lengths


def grid_lines(pixel, x0, y0, x1, y1):
    """Which rows and which columns of the rectangle are the grid's lines."""
    counts = collections.Counter(pixel(x, y) for y in range(y0, y1) for x in range(x0, x1))
    cells = counts.most_common(1)[0][0]

    def is_line(values):
        return all(max(abs(a - b) for a, b in zip(value, cells)) > 2 for value in values)

    rows = [is_line([pixel(x, y) for x in range(x0, x1)]) for y in range(y0, y1)]
    columns = [is_line([pixel(x, y) for y in range(y0, y1)]) for x in range(x0, x1)]
    return rows, columns


def lines(path, x0, y0, x1, y1):
    _, _, pixel = read(path)
    rows, columns = grid_lines(pixel, x0, y0, x1, y1)
    across, down = runs(rows), runs(columns)
    print(f"grid lines: across {across}, down {down}")
    if not across or not down:
        print("found no grid lines")
        return 1
    if len(set(across + down)) != 1:
        print("the grid's lines are not of one width")
        return 1
    return 0


def lightened(counts, designed):
    """The colours of the picture, most common first, that keep the hue and
    the full saturation of the designed one, itself not among them: with
    the designed colour's strong channel c (red 0, green 1), the two others
    equal and below it, and c at 255 or the others at 0."""
    strong = designed.index(max(designed))
    weak = [i for i in range(3) if i != strong]
    return [c for c, _ in counts.most_common()
            if c != designed and c[weak[0]] == c[weak[1]] < c[strong] and (c[strong] == 255 or c[weak[0]] == 0)]


def largest_patch(points):
    points = set(points)
    largest = []
    while points:
        patch = [points.pop()]
        for x, y in patch:
            for near in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if near in points:
                    points.remove(near)
                    patch.append(near)
        if len(patch) > len(largest):
            largest = patch
    return largest


def panel_face(pixel, points):
    """The panel's face around a pie made of these points: the colour most
    of the corners of the pie's square have, which lie outside the disc."""
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    corners = [pixel(x, y) for x in (min(xs), max(xs)) for y in (min(ys), max(ys))]
    return collections.Counter(corners).most_common(1)[0][0]


GREEN = b"\x00\x80\x00"
RED = b"\xff\x00\x00"


def verdict(path):
    width, height, pixel = read(path)
    counts = collections.Counter(pixel(x, y) for y in range(height) for x in range(width))
    greens = lightened(counts, GREEN)
    if not greens:
        print("no pixel of a lightened green")
        return 1
    green = greens[0]
    points = [(x, y) for y in range(height) for x in range(width) if pixel(x, y) == green]
    pie_points = largest_patch(points)
    face = panel_face(pixel, pie_points)
    # The verdict is the rest of that green, under the pie.
    bottom = max(y for _, y in pie_points)
    text = [p for p in points if p[1] > bottom]
    ratio = contrast(green, face)
    print(f"green #{bytes(green).hex()} at {ratio:.2f}:1 against the face #{bytes(face).hex()}: "
          f"pie {len(pie_points)} pixels, verdict {len(text)} pixels")
    if not text:
        print("no verdict in the green under the pie")
        return 1
    if ratio < 4.5:
        print("the green verdict is not legible against the face")
        return 1
    return 0


def wedges(path):
    width, height, pixel = read(path)
    counts = collections.Counter(pixel(x, y) for y in range(height) for x in range(width))
    found = {}
    for name, designed in (("green", GREEN), ("red", RED)):
        colours = lightened(counts, designed)
        if not colours:
            print(f"no pixel of a lightened {name}")
            return 1
        found[name] = colours[0]
    patches = {name: largest_patch((x, y) for y in range(height) for x in range(width) if pixel(x, y) == colour)
               for name, colour in found.items()}
    face = panel_face(pixel, patches["green"] + patches["red"])
    status = 0
    said = []
    for name, colour in found.items():
        ratio = contrast(colour, face)
        said.append(f"{name} wedge #{bytes(colour).hex()} ({len(patches[name])} pixels) at {ratio:.2f}:1")
        if ratio < 3:
            status = 1
    print(", ".join(said) + f" against the face #{bytes(face).hex()}; "
          f"{contrast(found['green'], found['red']):.2f}:1 against each other")
    if status:
        print("a wedge does not stand out from the face")
    return status


def focus(focused_path, unfocused_path, x0, y0, x1, y1):
    width, height, focused = read(focused_path)
    _, _, unfocused = read(unfocused_path)

    def marked(x, y):
        return focused(x, y) != unfocused(x, y)
    mark = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if marked(x, y)]
    if not mark:
        print("no mark of the focus")
        return 1
    def name(c):
        return f"#{bytes(c).hex()}"
    # The least of each, with where it is and the two colours.
    itself = min((contrast(focused(x, y), unfocused(x, y)), (x, y), name(focused(x, y)), name(unfocused(x, y)))
                 for x, y in mark)
    beside = (21.0,)
    for x, y in mark:
        for nx in (x - 1, x, x + 1):
            for ny in (y - 1, y, y + 1):
                if 0 <= nx < width and 0 <= ny < height and not marked(nx, ny):
                    beside = min(beside, (contrast(focused(x, y), focused(nx, ny)), (x, y), name(focused(x, y)),
                                          name(focused(nx, ny))))
    colours = collections.Counter(focused(x, y) for x, y in mark).most_common(3)
    print(f"focus mark {len(mark)} pixels, mostly " + ", ".join(name(c) for c, _ in colours)
          + f": at least {itself[0]:.2f}:1 against itself unfocused ({itself[2]} on {itself[3]} at {itself[1]}), "
          + f"{beside[0]:.2f}:1 against the pixels beside it"
          + (f" ({beside[2]} by {beside[3]} at {beside[1]})" if len(beside) > 1 else ""))
    changed = sum(contrast(focused(x, y), unfocused(x, y)) >= 3 for x, y in mark) / len(mark)
    print(f"{changed:.3f} of the mark at least 3:1 against itself unfocused")
    # What the eye needs is the frame told from what is around it. Where the
    # style's own frame was already light (the Windows 11 style's underline
    # of a text box in the dark), the frame drawn over it changes that pixel
    # less, which the figures above show.
    if beside[0] < 3:
        print("the mark of the focus does not stand out 3:1 against the pixels beside it")
        return 1
    return 0


APP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app")
FORMS = {"main": "Unit1.ui", "practice": "Unit2.ui"}
Control = collections.namedtuple("Control", "kind x y width height text points")


def controls(form):
    """The controls of a form as its .ui file designs them: each one's class,
    rectangle in the window at 100 % (the form's own at 0, 0), text, and the
    size in points of its font, its own or its parent's."""
    top = ElementTree.parse(os.path.join(APP, FORMS[form])).getroot().find("widget")
    found = {}

    def walk(widget, x, y, points):
        size = widget.find("property[@name='font']/font/pointsize")
        if size is not None:
            points = int(size.text)
        rect = widget.find("property[@name='geometry']/rect")
        left, down, width, height = (int(rect.find(k).text) for k in ("x", "y", "width", "height"))
        if widget is not top:
            x, y = x + left, y + down
        text = widget.find("property[@name='text']/string")
        found[widget.get("name")] = Control(widget.get("class"), x, y, width, height,
                                            None if text is None else text.text, points)
        for child in widget.findall("widget"):
            walk(child, x, y, points)
    walk(top, 0, 0, None)
    return found


def scaled(control, percent, inset):
    """The control's rectangle in the picture at that scale, inset by that
    many pixels of 100 % on each side."""
    return tuple(round(v * percent / 100) for v in (control.x + inset, control.y + inset,
                                                   control.x + control.width - inset,
                                                   control.y + control.height - inset))


def ink(pixel, box):
    """What is written in the rectangle: its background (the commonest
    colour there), the text's colour (the colour that stands out most from
    it) and the text's pixels, those at least half-way from the background
    to the text's colour; None when every pixel is the background's (within
    two levels a channel: nothing is drawn there)."""
    x0, y0, x1, y1 = box
    counts = collections.Counter(pixel(x, y) for y in range(y0, y1) for x in range(x0, x1))
    back = counts.most_common(1)[0][0]
    if all(max(abs(a - b) for a, b in zip(c, back)) <= 2 for c in counts):
        return None
    colour = max(counts, key=lambda c: contrast(c, back))
    towards = [a - b for a, b in zip(colour, back)]
    length = sum(v * v for v in towards)
    points = [(x, y) for y in range(y0, y1) for x in range(x0, x1)
              if 2 * sum((a - b) * v for a, b, v in zip(pixel(x, y), back, towards)) >= length]
    return back, colour, points


# Liberation Sans, the font the program draws the designs' "MS Sans Serif"
# and "Arial" in (the first of the substitutes it sets for both, which Wine
# has from the machine's own fonts): for each letter of the texts measured,
# its advance, and the left, bottom, right and top of its ink, in units of
# the font's em of 2048 (its hmtx and glyf tables). Its capitals stand 1409
# units, the letters with an ascender 1484 (i's dot too), the rounded ones
# reach 20 units below the baseline.
EM = 2048
GLYPHS = {
    ".": (569, 187, 0, 382, 219), "/": (569, 0, -20, 569, 1484), "A": (1366, 4, 0, 1362, 1409),
    "E": (1366, 168, 0, 1278, 1409), "F": (1251, 168, 0, 1169, 1409), "H": (1479, 168, 0, 1312, 1409),
    "K": (1366, 168, 0, 1343, 1409), "O": (1593, 97, -20, 1495, 1430), "P": (1366, 168, 0, 1258, 1409),
    "S": (1366, 93, -20, 1272, 1430), "a": (1139, 87, -20, 1139, 1102), "b": (1139, 132, -20, 1053, 1484),
    "c": (1024, 87, -20, 970, 1102), "d": (1139, 86, -20, 1007, 1484), "e": (1139, 87, -20, 1048, 1102),
    "h": (1139, 142, 0, 1006, 1484), "i": (455, 137, 0, 317, 1484), "j": (455, -50, -425, 317, 1484),
    "l": (455, 138, 0, 318, 1484), "n": (1139, 136, 0, 1006, 1102), "o": (1139, 86, -20, 1053, 1102),
    "p": (1139, 132, -425, 1053, 1101), "r": (682, 136, 0, 648, 1102), "s": (1024, 57, -20, 950, 1099),
    "t": (569, 31, -16, 554, 1324), "u": (1139, 133, -20, 1003, 1082), "v": (1024, 7, 0, 1017, 1082),
    "x": (1024, 23, 0, 1002, 1082),
}
# The kinds of word the grid's fourth column names.
KINDS = ("verb", "noun", "adj./adv.")


def em_pixels(points, percent):
    """The em in pixels at that scale of a font the forms set in points. A
    point is 1/72 inch, and the designs are drawn at 96 dpi: 8 points are
    10.67 pixels and 10 points 13.33, which Windows rounds to a whole em of
    11 and 13 pixels (as the height of a font it makes from points); at
    150 % the em is 1.5 times that whole one."""
    return round(points * 96 / 72) * percent / 100


def text_height(text):
    """The height of the text's ink, in units of the em."""
    return max(GLYPHS[c][4] for c in text) - min(GLYPHS[c][2] for c in text)


def text_width(text):
    """The width of the text's ink, in units of the em: from the first
    letter's ink to the last one's, each letter its advance on."""
    return sum(GLYPHS[c][0] for c in text) - GLYPHS[text[0]][1] - (GLYPHS[text[-1]][0] - GLYPHS[text[-1]][3])


def extent(points):
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def hollow_box(points, em):
    """Whether the text shows the hollow box a font draws for a letter it
    lacks, by itself or touching the letters beside it: an upright line as
    long as a capital is high (0.6 em or more: the box stands on the baseline
    as high as the capitals, 1409 units), then two columns or more with ink
    only at that line's two ends (the box's top and bottom, anti-aliased
    over two rows at most), then the same line again. No letter of the
    Latin alphabet is closed on all four sides so: an O's sides are round,
    and an o, which at 11 pixels may be drawn as a box, is not as high."""
    ink = set(points)
    xs = sorted({x for x, _ in points})

    def full(x, top, bottom):
        return sum((x, y) not in ink for y in range(top, bottom + 1)) <= 1

    # The box's top and bottom at the ends of its sides, not beyond them (as
    # an O's curves are, beyond the straight of its sides).
    def open_between(x, top, bottom):
        return any((x, y) in ink for y in (top, top + 1)) and any((x, y) in ink for y in (bottom, bottom - 1)) \
            and not any((x, y) in ink for y in [top - 1, bottom + 1] + list(range(top + 2, bottom - 1)))

    top = min(y for _, y in points)
    bottom = max(y for _, y in points)
    for x0 in xs:
        for start, size in runs_at([(x0, y) in ink for y in range(top, bottom + 1)]):
            if size >= max(5, 0.6 * em):
                first, last = top + start, top + start + size - 1
                x = x0 + 1
                while x <= x0 + 2 and full(x, first, last):
                    x += 1
                between = 0
                while open_between(x, first, last):
                    x += 1
                    between += 1
                if between >= 2 and full(x, first, last):
                    return True
    return False


def runs_at(flags):
    """The runs of True: where each starts, and its length."""
    found = []
    start = None
    for i, flag in enumerate(flags + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            found.append((start, i - start))
            start = None
    return found


def widest_gap(points):
    """The most columns side by side with no ink, between the text's first
    and last."""
    columns = {x for x, _ in points}
    return max(runs([x not in columns for x in range(min(columns), max(columns) + 1)]), default=0)


def letters_gap(text):
    """The widest gap the font leaves between the ink of two letters of the
    text side by side, in units of the em."""
    return max((GLYPHS[a][0] - GLYPHS[a][3] + GLYPHS[b][1] for a, b in zip(text, text[1:])), default=0)


def grid_cells(pixel, grid, percent):
    """The grid's cells in the picture, row by row: the rectangles between
    its lines, inside the grid's frame and clear of its scroll bar."""
    x0, y0, x1, y1 = scaled(grid, percent, 2)
    x1 -= round(18 * percent / 100)
    rows, columns = grid_lines(pixel, x0, y0, x1, y1)

    def spans(flags, start, closed):
        found, begin = [], None
        for i, flag in enumerate(flags + [not closed]):
            if not flag and begin is None:
                begin = i
            elif flag and begin is not None:
                found.append((start + begin, start + i))
                begin = None
        return found
    # Each row has its line under it; what lies under the last row's line is
    # no cell. The rectangle ends before the last column's line.
    return [[(left, top, right, bottom) for left, right in spans(columns, x0, False)]
            for top, bottom in spans(rows, y0, True)]


def measure(percent, main_path, practice_path):
    """The texts measured in the pictures of the two windows: each one's
    name, the height and width in pixels of its ink, and the design's; or a
    sentence saying what is wrong."""
    found = []

    def add(what, text, em, points, width=True):
        _, _, measured_width, height = extent(points)
        found.append((what, text, height, em * text_height(text) / EM,
                      *((measured_width, em * text_width(text) / EM) if width else (None, None))))

    for form, path in (("main", main_path), ("practice", practice_path)):
        _, _, pixel = read(path)
        parts = controls(form)
        for control in parts.values():
            if control.kind != "TButton":
                continue
            text = control.text
            written = ink(pixel, scaled(control, percent, 3))
            if written is None:
                return f"{form}: the button {text!r} shows no caption"
            em = em_pixels(control.points, percent)
            if hollow_box(written[2], em):
                return f"{form}: the button {text!r} shows the box of a missing letter"
            # A letter drawn as nothing leaves a gap of at least its advance,
            # wider than the font leaves between two letters by more than the
            # two pixels that rounding each letter's place and ink may add
            # (at 100 % an i's is not, at 150 % every letter's is).
            if widest_gap(written[2]) > em * letters_gap(text) / EM + 2:
                return f"{form}: the button {text!r} lacks a letter: a gap of {widest_gap(written[2])} pixels"
            add(repr(text), text, em, written[2])
            # Its capital alone, of a flat top and foot: the columns of the
            # capital's own ink, short of the gap to the next letter (which
            # anti-aliasing may fill).
            if text[0] in "EFHP":
                left = extent(written[2])[0]
                columns = range(left, left + int(em * (GLYPHS[text[0]][3] - GLYPHS[text[0]][1]) / EM))
                add(f"{text[0]!r} of {text!r}", text[0], em, [(x, y) for x, y in written[2] if x in columns],
                    width=False)
        if form == "main":
            grid = parts["StringGrid1"]
            em = em_pixels(grid.points, percent)
            kinds = collections.defaultdict(list)
            for row in grid_cells(pixel, grid, percent):
                written = ink(pixel, row[-1])
                if written is None:
                    continue
                if hollow_box(written[2], em):
                    return "main: the grid shows the box of a missing letter"
                # Which kind it names: the one whose width is nearest.
                width = extent(written[2])[2]
                kind = min(KINDS, key=lambda k: abs(width - em * text_width(k) / EM))
                if widest_gap(written[2]) > em * letters_gap(kind) / EM + 2:
                    return f"main: the grid's {kind!r} lacks a letter: a gap of {widest_gap(written[2])} pixels"
                kinds[kind].append(written[2])
            if not kinds:
                return "main: the grid shows no kind of word"
            for kind, cells in sorted(kinds.items()):
                # The cell of the commonest height and width.
                common = collections.Counter(extent(points)[2:] for points in cells).most_common(1)[0][0]
                add(f"grid {kind!r} ({len(cells)} cells)", kind, em,
                    next(points for points in cells if extent(points)[2:] == common))
                for points in cells:
                    if extent(points)[2:] != common:
                        add(f"grid {kind!r}", kind, em, points)
    return found


def fonts(percent, main_path, practice_path, base=None):
    """The heights and widths of the texts, against the design's, and
    against those at 100 % in the pictures base."""
    found = measure(percent, main_path, practice_path)
    if isinstance(found, str):
        print(found)
        return 1
    at_base = {}
    if base:
        measured = measure(100, *base)
        if isinstance(measured, str):
            print(f"at 100 %: {measured}")
            return 1
        at_base = {what: height for what, _, height, _, _, _ in measured}
    status = 0
    said = []
    for what, text, height, design, width, design_width in found:
        line = f"{what} {height}"
        # Drawn on whole pixels, each edge of the ink but the baseline lands
        # within a pixel of the design's: the top, and the bottom of a
        # letter that reaches below the baseline by more than the overshoot
        # of a round one.
        edges = 1 + (min(GLYPHS[c][2] for c in text) < -20)
        good = abs(height - design) < edges
        line += f" (design {design:.2f}"
        if what in at_base:
            line += f", {percent / 100:g} x {at_base[what]}"
            good = good and abs(height - at_base[what] * percent / 100) <= edges
        line += ")"
        if width is not None:
            line += f", {width} wide (design {design_width:.1f})"
            # Each letter's advance may be rounded to a whole pixel: the
            # width is within half a pixel a letter of the design's.
            good = good and abs(width - design_width) <= 1 + len(text) / 2
        if not good:
            line += " WRONG"
            status = 1
        said.append(line)
    print(f"text at {percent} %, ink in pixels: " + ", ".join(said))
    if status:
        print("a text is not drawn at the design's size")
    return status


# What of each form is written, with the pixels at 100 % by which the
# rectangle to look in lies inside the control: clear of the frames of the
# buttons and text boxes and of the focus frame around a text box. The
# result panel writes its verdict on its lowest rows, under the pie.
TEXTS = {
    "main": (("Edit1", "the search box", 4), ("Button1", "Search", 3), ("Button2", "Practice", 3),
             ("Button4", "Help", 3), ("Button3", "About", 3), ("Button5", "Exit", 3)),
    "practice": (("StaticText1", "the question", 1), ("Edit1", "the answer box", 4), ("Button1", "OK", 3),
                 ("Button2", "Finish", 3)),
}
VERDICT_TOP = 104


def legible(percent, pictures):
    """Each text in each picture against its own background."""
    status = 0
    for form, path in pictures:
        _, _, pixel = read(path)
        parts = controls(form)
        regions = [(what, [scaled(parts[name], percent, inset)]) for name, what, inset in TEXTS[form]]
        if form == "main":
            regions.append(("the grid", [cell for row in grid_cells(pixel, parts["StringGrid1"], percent)
                                         for cell in row]))
        else:
            box = parts["PaintBox1"]
            x0, _, x1, y1 = scaled(box, percent, 2)
            regions.append(("the verdict", [(x0, round((box.y + VERDICT_TOP) * percent / 100), x1, y1)]))
        said = []
        for what, boxes in regions:
            least = None
            written = 0
            for box in boxes:
                found = ink(pixel, box)
                if found is None:
                    continue
                written += 1
                back, colour, _ = found
                ratio = contrast(colour, back)
                if least is None or ratio < least[0]:
                    least = (ratio, colour, back, box)
            if least is None:
                said.append(f"{what} blank")
                continue
            ratio, colour, back, box = least
            line = f"{what} {ratio:.2f}:1"
            # An empty text box shows its cursor alone.
            if what.endswith(" box") and extent(ink(pixel, box)[2])[2] <= 2 * percent / 100:
                line = f"{what}'s cursor {ratio:.2f}:1"
            if len(boxes) > 1:
                line += f" at least ({written} cells)"
            line += f" (#{bytes(colour).hex()} on #{bytes(back).hex()})"
            if ratio < 4.5:
                line += f" TOO FAINT at {box}"
                status = 1
            said.append(line)
        print(f"{form} at {percent} %, {os.path.basename(path)}: " + ", ".join(said))
    if status:
        print("a text does not stand 4.5:1 against its background")
    return status


def main(argv):
    if len(argv) in (3, 4) and argv[1] == "pie" and argv[3:] in ([], ["dark"]):
        return pie(argv[2], dark=argv[3:] == ["dark"])
    if len(argv) == 3 and argv[1] == "verdict":
        return verdict(argv[2])
    if len(argv) == 3 and argv[1] == "wedges":
        return wedges(argv[2])
    if len(argv) == 8 and argv[1] == "focus":
        return focus(argv[2], argv[3], *map(int, argv[4:]))
    if len(argv) in (5, 7) and argv[1] == "fonts":
        return fonts(int(argv[2]), argv[3], argv[4], argv[5:])
    if len(argv) >= 4 and argv[1] == "legible" and all(a.partition("=")[0] in FORMS for a in argv[3:]):
        return legible(int(argv[2]), [a.partition("=")[::2] for a in argv[3:]])
    if len(argv) == 7 and argv[1] == "lines":
        return lines(argv[2], *map(int, argv[3:]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
