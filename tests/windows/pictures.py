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


def main(argv):
    if len(argv) in (3, 4) and argv[1] == "pie" and argv[3:] in ([], ["dark"]):
        return pie(argv[2], dark=argv[3:] == ["dark"])
    if len(argv) == 7 and argv[1] == "lines":
        return lines(argv[2], *map(int, argv[3:]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
