#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Measures a picture of the program's window, for the test of the Windows
program at 100, 150 and 200 %: the pie of the practice window and the lines
of the word grid. Reads any picture ImageMagick reads.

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
import subprocess
import sys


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


def lines(path, x0, y0, x1, y1):
    _, _, pixel = read(path)
    counts = collections.Counter(pixel(x, y) for y in range(y0, y1) for x in range(x0, x1))
    cells = counts.most_common(1)[0][0]

    def is_line(values):
        return all(max(abs(a - b) for a, b in zip(value, cells)) > 2 for value in values)

    rows = [is_line([pixel(x, y) for x in range(x0, x1)]) for y in range(y0, y1)]
    columns = [is_line([pixel(x, y) for y in range(y0, y1)]) for x in range(x0, x1)]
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


def main(argv):
    if len(argv) in (3, 4) and argv[1] == "pie" and argv[3:] in ([], ["dark"]):
        return pie(argv[2], dark=argv[3:] == ["dark"])
    if len(argv) == 3 and argv[1] == "verdict":
        return verdict(argv[2])
    if len(argv) == 3 and argv[1] == "wedges":
        return wedges(argv[2])
    if len(argv) == 8 and argv[1] == "focus":
        return focus(argv[2], argv[3], *map(int, argv[4:]))
    if len(argv) == 7 and argv[1] == "lines":
        return lines(argv[2], *map(int, argv[3:]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
