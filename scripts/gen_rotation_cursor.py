#!/usr/bin/env python3
"""Draws the rotation cursor: a black circular arrow with a white rim on a
transparent 24 x 24 square, written as an RGBA PNG.

Usage: gen_rotation_cursor.py [output.png]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngwrite import write_png  # noqa: E402

SIZE = 24
CENTRE = (SIZE - 1) / 2.0
RADIUS = 7.0
# The arc leaves a gap at the top right where the arrow head sits.
ARC_FROM, ARC_TO = math.radians(60), math.radians(360)


def on_arc(x, y, half_width):
    dx, dy = x - CENTRE, CENTRE - y
    r = math.hypot(dx, dy)
    a = math.atan2(dy, dx) % (2 * math.pi)
    return abs(r - RADIUS) <= half_width and ARC_FROM <= a <= ARC_TO


def head_points():
    # Arrow head at the start of the arc, pointing along the turn.
    a = ARC_FROM
    tip = (CENTRE + RADIUS * math.cos(a - 0.5), CENTRE - RADIUS * math.sin(a - 0.5))
    base = (CENTRE + RADIUS * math.cos(a), CENTRE - RADIUS * math.sin(a))
    nx, ny = math.cos(a), -math.sin(a)
    return [tip, (base[0] + 3.5 * nx, base[1] + 3.5 * ny), (base[0] - 3.5 * nx, base[1] - 3.5 * ny)]


def in_triangle(x, y, tri, grow):
    (x1, y1), (x2, y2), (x3, y3) = tri
    cx, cy = (x1 + x2 + x3) / 3, (y1 + y2 + y3) / 3
    pts = [(cx + (px - cx) * grow, cy + (py - cy) * grow) for px, py in tri]

    def side(p, q, r):
        return (r[0] - q[0]) * (p[1] - q[1]) - (p[0] - q[0]) * (r[1] - q[1])

    d1, d2, d3 = side((x, y), pts[0], pts[1]), side((x, y), pts[1], pts[2]), side((x, y), pts[2], pts[0])
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


def pixel(x, y):
    tri = head_points()
    if on_arc(x, y, 1.0) or in_triangle(x, y, tri, 1.0):
        return (0, 0, 0, 255)
    if on_arc(x, y, 2.2) or in_triangle(x, y, tri, 1.45):
        return (255, 255, 255, 255)
    return (0, 0, 0, 0)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "core/resources/images/RotationCursor.png"
    rows = [[pixel(x + 0.5, y + 0.5) for x in range(SIZE)] for y in range(SIZE)]
    write_png(out, rows)


if __name__ == "__main__":
    main()
