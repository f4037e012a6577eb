#!/usr/bin/python3
"""Draws the pictures of the chart-kind and triangle-size pages.

core/resources/images/chart_line.bmp, chart_vertrect.bmp,
chart_vertrectadd.bmp, chart_pie.bmp: 80 x 80, 256 colours, one small
chart of each kind.
core/resources/images/triangle1.bmp to triangle3.bmp: 121 x 90, 256
colours, a triangle with A at the top, B lower left and C lower right;
what each construction method is given is drawn in red: the three sides,
sides a and c with the angle B, or side a with the angles B and C.

Needs Debian's python3-pil and fonts-dejavu-core (a tool; CI never runs
it). The output is committed.
"""
import math
import os

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "core", "resources", "images")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SERIF_ITALIC = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf"

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)
RED = (204, 0, 0)
GROUPS = [(51, 102, 204), (220, 57, 18), (255, 153, 0), (16, 150, 24)]


def save(image, name):
    # A palette of 256 entries, as the pages' bitmaps are.
    image.convert("P", palette=Image.ADAPTIVE, colors=256).save(os.path.join(OUT, name), format="BMP")


def axes(draw):
    draw.line([(10, 8), (10, 70), (74, 70)], fill=BLACK)
    for y in (22, 38, 54):
        draw.line([(11, y), (74, y)], fill=(210, 210, 210))


def chart_line():
    image = Image.new("RGB", (80, 80), WHITE)
    draw = ImageDraw.Draw(image)
    axes(draw)
    for values, colour in (([30, 10, 40, 20, 50], GROUPS[0]), ([20, 35, 25, 45, 30], GROUPS[1])):
        points = [(18 + 13 * i, 70 - v * 60 // 55) for i, v in enumerate(values)]
        draw.line(points, fill=colour, width=2)
        for x, y in points:
            draw.rectangle([x - 2, y - 2, x + 2, y + 2], fill=colour)
    save(image, "chart_line.bmp")


def chart_columns(stacked):
    image = Image.new("RGB", (80, 80), WHITE)
    draw = ImageDraw.Draw(image)
    axes(draw)
    first = [30, 10, 40, 20]
    second = [20, 25, 10, 30]
    for i in range(4):
        x = 15 + 15 * i
        if stacked:
            top1 = 70 - first[i]
            draw.rectangle([x, top1, x + 9, 69], fill=GROUPS[0], outline=BLACK)
            draw.rectangle([x, top1 - second[i], x + 9, top1], fill=GROUPS[1], outline=BLACK)
        else:
            draw.rectangle([x, 70 - first[i] * 3 // 2, x + 5, 69], fill=GROUPS[0], outline=BLACK)
            draw.rectangle([x + 5, 70 - second[i] * 3 // 2, x + 10, 69], fill=GROUPS[1], outline=BLACK)
    save(image, "chart_vertrectadd.bmp" if stacked else "chart_vertrect.bmp")


def chart_pie():
    image = Image.new("RGB", (80, 80), WHITE)
    draw = ImageDraw.Draw(image)
    values = [30, 10, 40, 20]
    start = -90.0
    for value, colour in zip(values, GROUPS):
        end = start + 360.0 * value / sum(values)
        draw.pieslice([10, 10, 70, 70], start, end, fill=colour, outline=BLACK)
        start = end
    save(image, "chart_pie.bmp")


A, B, C = (54, 18), (14, 72), (104, 72)


def arc(draw, vertex, towards, radius):
    """The mark of the angle at vertex between the rays to the two points."""
    angles = sorted(math.degrees(math.atan2(p[1] - vertex[1], p[0] - vertex[0])) for p in towards)
    start, end = angles
    if end - start > 180:
        start, end = end, start + 360
    box = [vertex[0] - radius, vertex[1] - radius, vertex[0] + radius, vertex[1] + radius]
    draw.arc(box, start, end, fill=RED, width=2)


def triangle(method):
    image = Image.new("RGB", (121, 90), WHITE)
    draw = ImageDraw.Draw(image)
    capital = ImageFont.truetype(FONT, 11)
    small = ImageFont.truetype(SERIF_ITALIC, 11)
    given_sides = {0: "abc", 1: "ac", 2: "a"}[method]
    given_angles = {0: "", 1: "B", 2: "BC"}[method]
    sides = {"a": (B, C), "b": (C, A), "c": (A, B)}
    for name, (p, q) in sides.items():
        draw.line([p, q], fill=RED if name in given_sides else BLACK, width=2 if name in given_sides else 1)
    if "B" in given_angles:
        arc(draw, B, (A, C), 12)
    if "C" in given_angles:
        arc(draw, C, (A, B), 12)
    draw.text((A[0] - 4, A[1] - 15), "A", font=capital, fill=BLACK)
    draw.text((B[0] - 11, B[1] + 1), "B", font=capital, fill=BLACK)
    draw.text((C[0] + 3, C[1] + 1), "C", font=capital, fill=BLACK)
    labels = {"a": (56, 74), "b": (82, 36), "c": (22, 36)}
    for name, place in labels.items():
        draw.text(place, name, font=small, fill=RED if name in given_sides else GREY)
    save(image, "triangle%d.bmp" % (method + 1))


def main():
    chart_line()
    chart_columns(False)
    chart_columns(True)
    chart_pie()
    for method in range(3):
        triangle(method)


if __name__ == "__main__":
    main()
