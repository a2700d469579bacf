#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The window icon's sizes as raw pixels, for the program to carry.

The program puts its icon at 16, 32, 48 and 64 pixels into its windows at
start-up. Decoding PNG there would map libpng, zlib and an image reader that
first scans every image format plugin; four small images of raw pixels need
none of them. The PNGs in packaging/icons stay the source (they are installed
for the menu entry): this script writes each size's pixels beside the code
that reads them, as app/icons/<size>x<size>.rgba, row by row from the top,
four bytes a pixel (red, green, blue, alpha; alpha not premultiplied),
exactly the PNG's own values.

Run it after changing an icon; tests/app/tst_desktopidentity.cpp fails while
the two disagree. Reads only 8-bit RGBA, non-interlaced PNG, which is what
the icons are; anything else stops it with a message.

Usage: python3 scripts/icon_pixels.py
"""

import pathlib
import struct
import sys
import zlib

SIZES = (16, 32, 48, 64)  # as in app/DesktopIdentity.cpp
ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = ROOT / "packaging" / "icons"
TARGET = ROOT / "app" / "icons"

SIGNATURE = b"\x89PNG\r\n\x1a\n"
BYTES_PER_PIXEL = 4  # 8-bit red, green, blue, alpha


def chunks(data):
    """Each chunk's type and contents, its checksum checked."""
    at = len(SIGNATURE)
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind = data[at + 4 : at + 8]
        body = data[at + 8 : at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length : at + 12 + length])
        if zlib.crc32(kind + body) != crc:
            raise ValueError(f"the {kind.decode('latin-1')} chunk's checksum is wrong")
        yield kind, body
        at += 12 + length


def paeth(left, up, up_left):
    estimate = left + up - up_left
    to_left, to_up, to_up_left = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if to_left <= to_up and to_left <= to_up_left:
        return left
    return up if to_up <= to_up_left else up_left


def rgba_pixels(path):
    """The PNG's pixels, undoing each row's filter; returns (width, height, bytes)."""
    data = path.read_bytes()
    if not data.startswith(SIGNATURE):
        raise ValueError("not a PNG file")
    header, compressed = None, bytearray()
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind in (b"gAMA", b"cHRM", b"sRGB", b"iCCP"):
            # A reader would correct the colours; the raw pixels would not.
            raise ValueError(f"has a {kind.decode('latin-1')} chunk, which this script does not apply")
    if header is None:
        raise ValueError("has no IHDR chunk")
    width, height, depth, colour_type, _, _, interlace = header
    if (depth, colour_type, interlace) != (8, 6, 0):
        raise ValueError(
            f"is depth {depth}, colour type {colour_type}, interlace {interlace}; "
            "only 8-bit RGBA (colour type 6), not interlaced, is read"
        )

    stride = width * BYTES_PER_PIXEL
    filtered = zlib.decompress(bytes(compressed))
    if len(filtered) != height * (1 + stride):
        raise ValueError("its image data has the wrong length")
    pixels = bytearray()
    previous = bytearray(stride)
    for y in range(height):
        start = y * (1 + stride)
        method, row = filtered[start], bytearray(filtered[start + 1 : start + 1 + stride])
        for x in range(stride):
            left = row[x - BYTES_PER_PIXEL] if x >= BYTES_PER_PIXEL else 0
            up = previous[x]
            up_left = previous[x - BYTES_PER_PIXEL] if x >= BYTES_PER_PIXEL else 0
            if method == 0:
                predicted = 0
            elif method == 1:
                predicted = left
            elif method == 2:
                predicted = up
            elif method == 3:
                predicted = (left + up) // 2
            elif method == 4:
                predicted = paeth(left, up, up_left)
            else:
                raise ValueError(f"row {y} has unknown filter {method}")
            row[x] = (row[x] + predicted) & 0xFF
        pixels += row
        previous = row
    return width, height, bytes(pixels)


def main():
    TARGET.mkdir(exist_ok=True)
    for size in SIZES:
        folder = SOURCE / f"{size}x{size}"
        pngs = sorted(folder.glob("*.png"))
        if len(pngs) != 1:
            sys.exit(f"icon_pixels: {folder} should hold one PNG, holds {len(pngs)}")
        try:
            width, height, pixels = rgba_pixels(pngs[0])
        except (ValueError, zlib.error) as error:
            sys.exit(f"icon_pixels: {pngs[0]} {error}")
        if (width, height) != (size, size):
            sys.exit(f"icon_pixels: {pngs[0]} is {width}x{height}, not {size}x{size}")
        target = TARGET / f"{size}x{size}.rgba"
        target.write_bytes(pixels)
        print(f"icon_pixels: {target.relative_to(ROOT)} from {pngs[0].relative_to(ROOT)}")


if __name__ == "__main__":
    main()
