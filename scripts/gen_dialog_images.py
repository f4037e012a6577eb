#!/usr/bin/env python3
"""Writes the core's dialog images (core/resources/images/): the page
orientation pictures of the page-setup dialog (pagevert.bmp, pagehorz.bmp,
32-bit BMPs with alpha), the customise dialog's buttons (help-dra.bmp, a
question mark; new-dra.bmp, a sheet; delete-dra.bmp, a cross; up-dra.bmp and
down-dra.bmp, arrows) and the program icon (QuilletProg.ico, the shell's
application picture as PNGs of 64 and 128 pixels in an ICO container).

Plain geometry, drawn with the shell image generator's shapes.
"""
import os
import struct

from gen_shell_images import cross, disc, draw, images, outline, polygon, ring, segment
from pngwrite import png_bytes

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "core", "resources", "images")

PAPER = (0xFF, 0xFF, 0xFF)
EDGE = (0x55, 0x5B, 0x66)
TEXT = (0x8A, 0x93, 0xA0)


def page(width, height):
    """A sheet with a folded top-right corner and lines of text, filling a
    width x height picture with a one-pixel margin."""
    x0, y0, x1, y1 = 1.5, 1.5, width - 1.5, height - 1.5
    fold = min(width, height) * 0.25
    sheet = [(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)]
    layers = [(PAPER, polygon(sheet))]
    for i, (xa, ya) in enumerate(sheet):
        xb, yb = sheet[(i + 1) % len(sheet)]
        layers.append((EDGE, segment(xa, ya, xb, yb, 1.2)))
    layers.append((EDGE, segment(x1 - fold, y0, x1 - fold, y0 + fold, 1.0)))
    layers.append((EDGE, segment(x1 - fold, y0 + fold, x1, y0 + fold, 1.0)))
    left, right = x0 + 4, x1 - 4
    y = y0 + fold + 3
    while y < y1 - 3:
        layers.append((TEXT, segment(left, y, right, y, 1.4)))
        y += 4
    return layers


MARK = (0x1E, 0x5A, 0xB4)
CROSS = (0xC8, 0x32, 0x28)


def question(size):
    """A question mark in a ring."""
    c = size / 2.0
    r = size / 2.0 - 1.5
    layers = [(MARK, ring(c, c, r, 1.4))]
    # The hook: three strokes round the top, then down to the stem.
    pts = [(c - 2.6, c - 2.2), (c - 1.6, c - 4.2), (c + 1.6, c - 4.2), (c + 2.6, c - 2.2), (c + 0.5, c - 0.4), (c + 0.5, c + 1.8)]
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        layers.append((MARK, segment(xa, ya, xb, yb, 1.6)))
    layers.append((MARK, disc(c + 0.5, c + 4.4, 1.1)))
    return layers


def arrow(width, height, up):
    """A filled arrow pointing up or down, centred."""
    cx = width / 2.0
    top, bottom = 2.5, height - 2.5
    head = (bottom - top) * 0.5
    if up:
        tip, base, tail = top, top + head, bottom
    else:
        tip, base, tail = bottom, bottom - head, top
    half = head * 0.9
    layers = [(MARK, polygon([(cx, tip), (cx + half, base), (cx - half, base)]))]
    layers.append((MARK, segment(cx, base, cx, tail, head * 0.55)))
    return layers


def bmp_bytes(pixels):
    """A 32-bit BMP (BITMAPV4HEADER with an alpha mask) of RGBA rows."""
    height = len(pixels)
    width = len(pixels[0])
    body = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    header = struct.pack("<IiiHHIIiiII", 108, width, height, 1, 32, 3, len(body), 2835, 2835, 0, 0)
    header += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    header += b"BGRs" + bytes(36) + struct.pack("<III", 0, 0, 0)
    offset = 14 + len(header)
    return struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset) + header + body


def ico_bytes(pictures):
    """An ICO file holding PNG pictures: (png bytes, width, height) each."""
    head = struct.pack("<HHH", 0, 1, len(pictures))
    offset = 6 + 16 * len(pictures)
    entries, data = b"", b""
    for png, width, height in pictures:
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    return head + entries + data


def scaled(layers, factor):
    """The layers drawn factor times larger."""
    return [(colour, (lambda shape: lambda x, y: shape(x / factor, y / factor))(shape)) for colour, shape in layers]


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "pagevert.bmp"), "wb") as f:
        f.write(bmp_bytes(draw(34, 44, page(34, 44))))
    with open(os.path.join(OUT, "pagehorz.bmp"), "wb") as f:
        f.write(bmp_bytes(draw(44, 34, page(44, 34))))
    buttons = {
        "help-dra.bmp": (20, 20, question(20)),
        "new-dra.bmp": (16, 18, page(16, 18)),
        "delete-dra.bmp": (18, 18, [(CROSS, stroke) for stroke in cross(9, 9, 6, 2.2)]),
        "up-dra.bmp": (18, 18, arrow(18, 18, True)),
        "down-dra.bmp": (18, 18, arrow(18, 18, False)),
    }
    for file, (width, height, layers) in buttons.items():
        with open(os.path.join(OUT, file), "wb") as f:
            f.write(bmp_bytes(draw(width, height, layers)))
    name, width, height, layers = next(i for i in images() if i[0] == "app.png")
    pictures = [(png_bytes(draw(width * k, height * k, scaled(layers, k))), width * k, height * k) for k in (1, 2)]
    with open(os.path.join(OUT, "QuilletProg.ico"), "wb") as f:
        f.write(ico_bytes(pictures))


if __name__ == "__main__":
    main()
