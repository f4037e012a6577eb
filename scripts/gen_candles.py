#!/usr/bin/env python3
"""Writes the candle pictures of the lens ray diagrams
(core/resources/images/lzl*.png): an upright candle with its flame, the
same candle as a virtual image (faint, its outline dashed), and both upside
down for inverted objects and images.

Plain geometry, standard library only, so the files can be made again.
"""
import math
import os

from pngwrite import write_png

WIDTH, HEIGHT = 40, 120
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "core", "resources", "images")
CLEAR = (0, 0, 0, 0)


def candle(x, y, faint):
    """The pixel at (x, y) of an upright candle; y = 0 is the flame's tip."""
    # Flame: a drop shape over the wick, rows 4 to 40.
    if 4 <= y <= 40:
        t = (y - 4) / 36.0
        half = 9.0 * math.sin(math.pi * min(1.0, t * 1.15)) * (0.35 + 0.65 * t)
        dx = abs(x + 0.5 - WIDTH / 2)
        if dx <= half:
            core = dx <= half * 0.45 and y > 18
            colour = (255, 230, 90) if core else (255, 140, 20)
            return colour + ((120,) if faint else (255,))
    # Wick.
    if 38 <= y <= 46 and abs(x + 0.5 - WIDTH / 2) <= 1:
        return (40, 40, 40, 110 if faint else 255)
    # Body: rows 46 to the foot, with an outline.
    if 46 <= y < HEIGHT and 8 <= x <= 31:
        edge = x in (8, 31) or y in (46, HEIGHT - 1)
        if edge:
            if faint and (x + y) % 6 >= 3:
                return CLEAR
            return (90, 60, 30, 160 if faint else 255)
        return (240, 220, 170, 70) if faint else (245, 225, 180, 255)
    return CLEAR


def picture(faint, inverted):
    rows = [[candle(x, y, faint) for x in range(WIDTH)] for y in range(HEIGHT)]
    return rows[::-1] if inverted else rows


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, faint, inverted in (("lzl", False, False), ("lzl0", True, False),
                                  ("lzl2", False, True), ("lzl20", True, True)):
        write_png(os.path.join(OUT, name + ".png"), picture(faint, inverted))


if __name__ == "__main__":
    main()
