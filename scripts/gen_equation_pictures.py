#!/usr/bin/python3
"""Draws the equation pictures of the curve pages as BMP files.

Each picture is black on white at the size its page shows it, written
into core/resources/images/ (the library's resources):

    scripts/gen_equation_pictures.py

Needs python3-pil and the fonts of fonts-stix (the letters and signs).
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "core", "resources", "images")
STIX = "/usr/share/fonts/opentype/stix"
ITALIC = os.path.join(STIX, "STIXGeneral-Italic.otf")
UPRIGHT = os.path.join(STIX, "STIXGeneral-Regular.otf")


def font(path, size):
    return ImageFont.truetype(path, size)


class Line:
    """A row of pieces: (text, italic, raised) or a fraction (numerator, denominator)."""

    def __init__(self, size):
        self.size = size
        self.italic = font(ITALIC, size)
        self.upright = font(UPRIGHT, size)
        self.small = font(UPRIGHT, int(size * 0.62))
        self.small_italic = font(ITALIC, int(size * 0.62))

    def piece_width(self, piece):
        kind = piece[0]
        if kind == "frac":
            return max(self.run_width(piece[1]), self.run_width(piece[2])) + 4
        return self.font_of(piece).getlength(piece[1])

    def font_of(self, piece):
        kind = piece[0]
        if kind in ("sup", "sub"):
            return self.small_italic if piece[2] else self.small
        return self.italic if kind == "i" else self.upright

    def run_width(self, run):
        return sum(self.piece_width(p) for p in run)

    def draw_run(self, draw, run, x, baseline):
        for piece in run:
            kind = piece[0]
            if kind == "frac":
                w = self.piece_width(piece)
                nw, dw = self.run_width(piece[1]), self.run_width(piece[2])
                bar = baseline - self.size * 0.3
                draw.line([(x, bar), (x + w, bar)], fill=0, width=1)
                self.draw_run(draw, piece[1], x + (w - nw) / 2, bar - self.size * 0.18)
                self.draw_run(draw, piece[2], x + (w - dw) / 2, bar + self.size * 0.78)
                x += w
                continue
            f = self.font_of(piece)
            shift = -self.size * 0.38 if kind == "sup" else (self.size * 0.18 if kind == "sub" else 0)
            draw.text((x, baseline + shift), piece[1], font=f, fill=0, anchor="ls")
            x += f.getlength(piece[1])
        return x


def picture(name, width, height, size, run, fractions=False):
    image = Image.new("L", (width, height), 255)
    draw = ImageDraw.Draw(image)
    # The largest size up to the given one that fits the width.
    line = Line(size)
    while size > 6 and line.run_width(run) > width - 4:
        size -= 1
        line = Line(size)
    x = max(1, (width - line.run_width(run)) / 2)
    baseline = height / 2 + size * (0.62 if fractions else 0.32)
    line.draw_run(draw, run, x, baseline)
    image.convert("RGB").save(os.path.join(OUT, name), "BMP")


def i(t):
    return ("i", t)


def u(t):
    return ("u", t)


def sup(t, italic=False):
    return ("sup", t, italic)


def sub(t, italic=True):
    return ("sub", t, italic)


def frac(top, bottom):
    return ("frac", top, bottom)


def main():
    if not os.path.isdir(STIX):
        sys.exit("fonts-stix is not installed")
    sq = sup("2")
    picture("equation_parabola1.bmp", 108, 24, 15,
            [i("y"), u(" = "), i("ax"), sq, u(" + "), i("bx"), u(" + "), i("c")])
    picture("equation_parabola2.bmp", 108, 24, 15,
            [i("x"), u(" = "), i("ay"), sq, u(" + "), i("by"), u(" + "), i("c")])
    picture("equation_parabola3.bmp", 108, 24, 15,
            [u("("), i("x"), u(" − "), i("h"), u(")"), sq, u(" = 2"), i("p"), u("("), i("y"), u(" − "), i("k"), u(")")])
    picture("equation_parabola4.bmp", 108, 24, 15,
            [u("("), i("y"), u(" − "), i("k"), u(")"), sq, u(" = 2"), i("p"), u("("), i("x"), u(" − "), i("h"), u(")")])
    xh = [u("("), i("x"), u(" − "), i("h"), u(")"), sq]
    yk = [u("("), i("y"), u(" − "), i("k"), u(")"), sq]
    picture("EQUATION_ELLIPSE.bmp", 201, 51, 17,
            [frac(xh, [i("a"), sq]), u(" + "), frac(yk, [i("b"), sq]), u(" = 1")], fractions=True)
    picture("equation_hyperbola1.bmp", 130, 41, 13,
            [frac(xh, [i("a"), sq]), u(" − "), frac(yk, [i("b"), sq]), u(" = 1")], fractions=True)
    picture("equation_hyperbola2.bmp", 130, 41, 13,
            [frac(yk, [i("b"), sq]), u(" − "), frac(xh, [i("a"), sq]), u(" = 1")], fractions=True)
    picture("equation_exp.bmp", 140, 50, 17,
            [i("y"), u(" = "), i("A"), u("·"), i("a"), sup("kx+b", True), u(" + "), i("c")])
    picture("equation_log.bmp", 140, 50, 17,
            [i("y"), u(" = "), i("A"), u("·log"), sub("a"), u("("), i("kx"), u(" + "), i("b"), u(") + "), i("c")])


if __name__ == "__main__":
    main()
