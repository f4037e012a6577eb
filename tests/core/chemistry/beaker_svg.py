#!/usr/bin/env python3
"""Draws the beaker's outline and fill region for a frame of 250 x 300
pixels from its geometry (rim, pouring lip of radius 2u, walls, bottom
corners of radius u, u = width / 25) as an SVG, has rsvg-convert paint it,
and compares the pictures the editor draws (written by tst_chemistryvessels
beakerPictures): dark pixels may differ only along edges, by at most one
pixel. Exits 77 (skipped) without rsvg-convert."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

W, H, MARGIN = 250, 300, 10


def beaker_path():
    u = W // 25
    x0, y0, x1, y2 = 0, 0, W, H
    return ("M {x0} {y0} L {a} {y0} A {r2} {r2} 0 0 1 {x1} {b} "
            "L {a} {c} L {a} {d} A {u} {u} 0 0 1 {e} {y2} L {f} {y2} "
            "A {u} {u} 0 0 1 {g} {d} L {g} {b} Z").format(
        x0=x0, y0=y0, x1=x1, y2=y2, u=u, r2=2 * u, a=x1 - 2 * u, b=y0 + 2 * u, c=y0 + 4 * u,
        d=y2 - u, e=x1 - 3 * u, f=x0 + 2 * u, g=x0 + u)


def svg(outline):
    style = 'fill="none" stroke="black" stroke-width="1"' if outline else 'fill="black"'
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">'
            '<rect width="100%" height="100%" fill="white"/>'
            '<path transform="translate({m} {m})" d="{d}" {s}/></svg>').format(
        w=W + 2 * MARGIN, h=H + 2 * MARGIN, m=MARGIN, d=beaker_path(), s=style)


def read_png(path):
    """Dark (True) pixels of an 8-bit RGB or RGBA PNG, row by row."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and kind in (2, 6) and interlace == 0, (depth, kind, interlace)
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    bpp = 3 if kind == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([sum(line[x * bpp:x * bpp + 3]) < 3 * 160 for x in range(width)])
        prev = line
    return rows


def compare(mine, theirs, what):
    h, w = len(theirs), len(theirs[0])
    assert (len(mine), len(mine[0])) == (h, w), "sizes differ"
    near = lambda img, x, y, v: any(img[j][i] == v for j in range(max(0, y - 1), min(h, y + 2))
                                    for i in range(max(0, x - 1), min(w, x + 2)))
    far = [(x, y) for y in range(h) for x in range(w)
           if mine[y][x] != theirs[y][x] and not near(theirs, x, y, mine[y][x])]
    dark = sum(v for row in theirs for v in row)
    assert dark > 100, "%s: nothing drawn" % what
    assert not far, "%s: %d pixels differ by more than one pixel, first %s" % (what, len(far), far[:5])
    print("ok", what, "(%d dark pixels)" % dark)


def main():
    if not shutil.which("rsvg-convert"):
        print("rsvg-convert is not installed (librsvg2-bin)")
        sys.exit(77)
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, DRAVIX_BEAKER_OUT=tmp, QT_QPA_PLATFORM="offscreen")
        subprocess.run([sys.argv[1], "beakerPictures"], check=True, env=env, stdout=subprocess.DEVNULL)
        for name, outline in (("outline", True), ("fill", False)):
            source = os.path.join(tmp, name + ".svg")
            open(source, "w").write(svg(outline))
            drawn = os.path.join(tmp, name + "_svg.png")
            subprocess.run(["rsvg-convert", "-o", drawn, source], check=True)
            compare(read_png(os.path.join(tmp, name + ".png")), read_png(drawn), name)


if __name__ == "__main__":
    main()
