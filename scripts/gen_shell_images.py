#!/usr/bin/env python3
"""Writes the shell's own images (app/resources/images/*.png).

Every image is plain geometry (segments, circles, rounded rectangles) drawn
with 4 x 4 supersampling, so the files can be made again without any image
library.
"""
import math
import os

from pngwrite import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "app", "resources", "images")
SUB = 4  # samples per pixel and axis

DARK = (0x44, 0x4B, 0x55)
BLUE = (0x00, 0x88, 0xFB)
TEAL = (0x1A, 0xBC, 0x9C)
WHITE = (0xFF, 0xFF, 0xFF)


# Shapes answer whether a point (in pixel units) lies inside them.
def segment(x0, y0, x1, y1, width):
    half = width / 2.0
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= half
    return inside


def ring(cx, cy, radius, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) <= width / 2.0


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) <= radius


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        qx = max(x0 + radius - x, 0.0, x - (x1 - radius))
        qy = max(y0 + radius - y, 0.0, y - (y1 - radius))
        return x0 <= x <= x1 and y0 <= y <= y1 and math.hypot(qx, qy) <= radius
    return inside


def outline(x0, y0, x1, y1, width):
    sides = [segment(x0, y0, x1, y0, width), segment(x1, y0, x1, y1, width),
             segment(x1, y1, x0, y1, width), segment(x0, y1, x0, y0, width)]
    return lambda x, y: any(s(x, y) for s in sides)


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def draw(width, height, layers):
    """layers: list of (colour, shape); later layers cover earlier ones."""
    pixels = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(SUB):
                for sx in range(SUB):
                    x = px + (sx + 0.5) / SUB
                    y = py + (sy + 0.5) / SUB
                    colour = None
                    for c, shape in layers:
                        if shape(x, y):
                            colour = c
                    if colour is not None:
                        a = colour[3] / 255.0 if len(colour) > 3 else 1.0
                        for k in range(3):
                            acc[k] += colour[k] * a
                        acc[3] += a
            n = SUB * SUB
            alpha = acc[3] / n
            if alpha <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(acc[k] / acc[3])) for k in range(3)) + (int(round(alpha * 255)),))
        pixels.append(row)
    return pixels


def cross(cx, cy, half, width):
    return [segment(cx - half, cy - half, cx + half, cy + half, width),
            segment(cx - half, cy + half, cx + half, cy - half, width)]


def images():
    # 64 x 64 application icon: a blue tile with a white triangle drawn in
    # a circle, the figure a teacher puts on a page.
    tile = rounded_rect(2, 2, 62, 62, 12)
    app = [(BLUE, tile),
           (WHITE, ring(32, 34, 19, 3.2)),
           (WHITE, segment(32, 15, 15.5, 43.5, 3.2)),
           (WHITE, segment(15.5, 43.5, 48.5, 43.5, 3.2)),
           (WHITE, segment(48.5, 43.5, 32, 15, 3.2)),
           (TEAL, disc(32, 15, 4)), (TEAL, disc(15.5, 43.5, 4)), (TEAL, disc(48.5, 43.5, 4))]
    yield "app.png", 64, 64, app

    # Title-bar buttons, 30 x 30.
    yield "max1.png", 30, 30, [(DARK, outline(9.5, 9.5, 20.5, 20.5, 1.6))]
    yield "min1.png", 30, 30, [(DARK, segment(9, 15, 21, 15, 1.6))]
    yield "close1.png", 30, 30, [(DARK, s) for s in cross(15, 15, 5.5, 1.6)]

    # Pop-up head buttons, 24 x 16.
    yield "close2.png", 24, 16, [(DARK, s) for s in cross(12, 8, 4, 1.5)]
    # Use once: a cursor arrow that leaves after one click.
    arrow = polygon([(7, 2.5), (7, 13), (9.6, 10.6), (11.6, 14.2), (13.2, 13.4), (11.2, 9.9), (14.8, 9.9)])
    yield "closeonce.png", 24, 16, [(DARK, arrow),
                                    (DARK, segment(15.5, 3, 19.5, 7, 1.3)),
                                    (DARK, segment(15.5, 7, 19.5, 3, 1.3))]
    # Keep open: a pushpin.
    pin = [(DARK, rounded_rect(8.5, 2, 15.5, 4, 0.8)),
           (DARK, polygon([(9.5, 4), (14.5, 4), (15.5, 9), (8.5, 9)])),
           (DARK, segment(6.5, 9.2, 17.5, 9.2, 1.4)),
           (DARK, segment(12, 9.5, 12, 14.5, 1.2))]
    yield "fixed.png", 24, 16, pin


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, width, height, layers in images():
        write_png(os.path.join(OUT, name), draw(width, height, layers))


if __name__ == "__main__":
    main()
