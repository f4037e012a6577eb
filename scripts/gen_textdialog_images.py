#!/usr/bin/env python3
"""Writes the pictures of the text and table dialogs (core/resources/images/):

- the nine buttons of the table border page, 28 x 28 (table_border_*.png,
  table_horz.png): a 3 x 3 grid of cells in light grey with the sides the
  button sets in black;
- the five diagonal-header styles, 120 x 110 (table_bias_head_1..5.png): a
  header cell with its lines drawn as the table draws them, and grey marks
  where the titles go;
- the five column presets of the columns dialog (columnpaiban_*.bmp): a page
  with its lines of text in one, two, three or two unequal columns;
- the seven text-wrap choices, 54 x 54 (object_text_relation_*.png): lines
  of text and a blue object standing in, over, under or beside them.

Needs python3-pil (a generator-only package). The output is the same on
every run.
"""
import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "core", "resources", "images")

WHITE = (255, 255, 255, 255)
CLEAR = (255, 255, 255, 0)
BLACK = (0, 0, 0, 255)
GRID = (178, 182, 190, 255)
TEXT = (138, 147, 160, 255)
EDGE = (85, 91, 102, 255)
OBJECT = (70, 130, 210, 255)
OBJECT_EDGE = (30, 80, 160, 255)
OBJECT_PALE = (190, 212, 240, 255)
SUB = 4  # supersampling of the pictures with slanted lines


def save(image, name):
    path = os.path.join(OUT, name)
    if name.endswith(".bmp"):
        image.convert("RGB").save(path, "BMP")
    else:
        image.save(path, "PNG", optimize=False)


# --- border buttons ---------------------------------------------------------

def border_button(sides):
    """A 28 x 28 button picture: the grid from (4, 4) to (23, 23) with two
    inner lines each way; the named sides in black, two pixels wide."""
    image = Image.new("RGBA", (28, 28), CLEAR)
    draw = ImageDraw.Draw(image)
    lo, mid, hi = 4, 13, 23
    for x in (lo, mid, hi):
        for y in range(lo, hi + 1, 2):
            draw.point((x, y), GRID)
    for y in (lo, mid, hi):
        for x in range(lo, hi + 1, 2):
            draw.point((x, y), GRID)
    lines = {
        "top": [(lo, lo, hi, lo)], "bottom": [(lo, hi, hi, hi)],
        "left": [(lo, lo, lo, hi)], "right": [(hi, lo, hi, hi)],
        "horz": [(lo, mid, hi, mid)], "vert": [(mid, lo, mid, hi)],
    }
    for side in sides:
        for x0, y0, x1, y1 in lines[side]:
            draw.line((x0, y0, x1, y1), BLACK, 2)
    return image


BORDER_BUTTONS = {
    "table_border_none.png": [],
    "table_border_outer.png": ["top", "bottom", "left", "right"],
    "table_border_inner.png": ["horz", "vert"],
    "table_border_top.png": ["top"],
    "table_horz.png": ["horz"],
    "table_border_bottom.png": ["bottom"],
    "table_border_left.png": ["left"],
    "table_border_vert.png": ["vert"],
    "table_border_right.png": ["right"],
}


# --- diagonal headers ---------------------------------------------------------

def bias_head(style):
    """The header cell filling 120 x 110 less a margin: style 0 the diagonal;
    1 two lines from the bottom-right corner to the middle of the left and
    top edges; 2 the diagonal and a line to the right edge at half height;
    3 the diagonal and a line to the bottom edge at half width; 4 both."""
    w, h = 120 * SUB, 110 * SUB
    image = Image.new("RGBA", (w, h), WHITE)
    draw = ImageDraw.Draw(image)
    L, T, R, B = 6 * SUB, 6 * SUB, w - 7 * SUB, h - 7 * SUB
    pen = 2 * SUB
    draw.rectangle((L, T, R, B), outline=EDGE, width=pen)
    lines = []
    if style == 1:
        lines = [((L, (T + B) // 2), (R, B)), ((R, B), ((L + R) // 2, T))]
    else:
        lines.append(((L, T), (R, B)))
        if style in (2, 4):
            lines.append(((L, T), (R, (T + B) // 2)))
        if style in (3, 4):
            lines.append(((L, T), ((L + R) // 2, B)))
    for a, b in lines:
        draw.line((a, b), BLACK, pen)
    # Title marks: row titles upper right, column titles lower left.
    marks = {
        0: [(0.62, 0.22), (0.20, 0.78)],
        1: [(0.58, 0.12), (0.12, 0.66), (0.70, 0.62)],
        2: [(0.62, 0.14), (0.70, 0.42), (0.20, 0.78)],
        3: [(0.62, 0.22), (0.08, 0.52), (0.36, 0.86)],
        4: [(0.62, 0.12), (0.72, 0.40), (0.08, 0.52), (0.36, 0.86)],
    }[style]
    for fx, fy in marks:
        x = L + int(fx * (R - L))
        y = T + int(fy * (B - T))
        draw.rectangle((x, y, x + 18 * SUB, y + 4 * SUB), fill=TEXT)
    return image.resize((120, 110), Image.LANCZOS)


# --- column presets -------------------------------------------------------------

def column_preset(widths):
    """A 40 x 48 page with a margin; its text width is split into columns
    of the given relative widths with a gap of 3 pixels, each filled with
    lines of text."""
    w, h = 40, 48
    image = Image.new("RGBA", (w, h), WHITE)
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 0, w - 1, h - 1), outline=EDGE)
    left, right, top, bottom = 4, w - 5, 4, h - 5
    gap = 3
    room = right - left + 1 - gap * (len(widths) - 1)
    total = sum(widths)
    x = left
    for i, part in enumerate(widths):
        cw = room - sum(round(room * p / total) for p in widths[:-1]) if i == len(widths) - 1 \
            else round(room * part / total)
        for y in range(top, bottom + 1, 3):
            draw.line((x, y, x + cw - 1, y), TEXT)
        x += cw + gap
    return image


COLUMN_PRESETS = {
    "columnpaiban_one.bmp": [1],
    "columnpaiban_two.bmp": [1, 1],
    "columnpaiban_three.bmp": [1, 1, 1],
    "columnpaiban_two_left.bmp": [2, 1],
    "columnpaiban_two_right.bmp": [1, 2],
}


# --- text wrap --------------------------------------------------------------------

def text_relation(kind):
    """54 x 54: lines of text every 4 pixels from y 5 to 49 and the object
    as a square of 18 pixels, placed and layered by the kind of wrap."""
    size = 54
    image = Image.new("RGBA", (size, size), WHITE)
    draw = ImageDraw.Draw(image)
    x0, x1 = 4, size - 5
    ys = list(range(5, 50, 4))
    box = {
        "embed": (21, 21, 32, 32),
        "float": (16, 16, 37, 37),
        "back": (16, 16, 37, 37),
        "line": (18, 17, 35, 34),
        "around": (18, 17, 35, 34),
        "left": (31, 17, 48, 34),
        "right": (5, 17, 22, 34),
    }[kind]
    bx0, by0, bx1, by1 = box
    if kind == "back":
        draw.rectangle(box, fill=OBJECT_PALE, outline=OBJECT_PALE)

    def text_line(y, a, b):
        if b > a:
            draw.line((a, y, b, y), TEXT, 2)

    if kind == "embed":
        # The object is one character of a taller line.
        for y in (5, 9, 13, 17, 37, 41, 45, 49):
            text_line(y, x0, x1)
        text_line(bx1 - 1, x0, bx0 - 2)
        text_line(bx1 - 1, bx1 + 2, x1)
        draw.rectangle(box, fill=OBJECT, outline=OBJECT_EDGE)
        return image
    for y in ys:
        beside = by0 - 2 <= y <= by1 + 2
        if kind in ("line",) and beside:
            continue
        if kind == "around" and beside:
            text_line(y, x0, bx0 - 3)
            text_line(y, bx1 + 3, x1)
            continue
        if kind == "left" and beside:
            text_line(y, x0, bx0 - 3)
            continue
        if kind == "right" and beside:
            text_line(y, bx1 + 3, x1)
            continue
        text_line(y, x0, x1)
    if kind != "back":
        draw.rectangle(box, fill=OBJECT, outline=OBJECT_EDGE)
    return image


TEXT_RELATIONS = ["embed", "float", "back", "line", "around", "left", "right"]


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, sides in BORDER_BUTTONS.items():
        save(border_button(sides), name)
    for style in range(5):
        save(bias_head(style), "table_bias_head_%d.png" % (style + 1))
    for name, widths in COLUMN_PRESETS.items():
        save(column_preset(widths), name)
    for kind in TEXT_RELATIONS:
        save(text_relation(kind), "object_text_relation_%s.png" % kind)


if __name__ == "__main__":
    main()
