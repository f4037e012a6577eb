#!/usr/bin/env python3
"""Draws the pictures of the toolbox dock's fold button: three small red
chevrons stacked on a transparent 10 x 59 strip. ArrowRight.png (shown while
the dock is open) points left, ArrowLeft.png (shown while it is folded)
points right.

Usage: gen_dock_arrows.py [output folder]  (default core/resources/images)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngwrite import write_png  # noqa: E402

WIDTH, HEIGHT = 10, 59
RED = (204, 0, 0)
HALF_STROKE = 0.9
# Centre lines of the three chevrons and their half height.
CENTRES = (11.5, 29.5, 47.5)
HALF_HEIGHT = 6.0
# Tip and open end of a chevron pointing left.
TIP_X, END_X = 2.0, 7.5


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def coverage(x, y, pointing_left):
    # Four samples per pixel, so the strokes have smooth edges.
    hits = 0
    for sx in (0.25, 0.75):
        for sy in (0.25, 0.75):
            px, py = x + sx, y + sy
            if not pointing_left:
                px = WIDTH - px
            for cy in CENTRES:
                d = min(segment_distance(px, py, TIP_X, cy, END_X, cy - HALF_HEIGHT),
                        segment_distance(px, py, TIP_X, cy, END_X, cy + HALF_HEIGHT))
                if d <= HALF_STROKE:
                    hits += 1
                    break
    return hits / 4.0


def picture(pointing_left):
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            a = coverage(x, y, pointing_left)
            row.append(RED + (int(round(255 * a)),) if a > 0 else (0, 0, 0, 0))
        rows.append(row)
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "core", "resources", "images")
    write_png(os.path.join(out, "ArrowRight.png"), picture(True))
    write_png(os.path.join(out, "ArrowLeft.png"), picture(False))


if __name__ == "__main__":
    main()
