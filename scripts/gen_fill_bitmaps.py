#!/usr/bin/env python3
"""Writes the tiles of the bitmap fills (core/resources/images/*.png).

Each tile repeats seamlessly; the drawing is plain geometry so that the
files can be made again without any image library.
"""
import math
import os

from pngwrite import write_png

SIZE = 24
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "core", "resources", "images")


def tile(paint, background=(255, 255, 255, 255)):
    return [[paint(x, y) or background for x in range(SIZE)] for y in range(SIZE)]


def circle(x, y):
    d = math.hypot((x % 12) - 5.5, (y % 12) - 5.5)
    return (0, 0, 0, 255) if 3.5 <= d <= 4.6 else None


def lever(x, y):
    return (0, 0, 0, 255) if y % 6 == 0 else None


def bevel(x, y):
    return (0, 0, 0, 255) if (x + y) % 8 == 0 else None


def brick(x, y):
    mortar = (200, 200, 200, 255)
    if y % 12 == 0:
        return mortar
    offset = 0 if (y // 12) % 2 == 0 else 12
    if (x + offset) % 24 == 0:
        return mortar
    return (178, 34, 34, 255)


def ice(x, y):
    if (x - y) % 12 == 0 or (x + y) % 12 == 6:
        return (120, 170, 220, 255)
    return (225, 240, 255, 255)


def grass(x, y):
    for base in (3, 11, 19):
        lean = (SIZE - 1 - y) // 4
        if y % 12 >= 4 and x == (base + lean) % SIZE:
            return (34, 139, 34, 255)
    return None


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, paint in (("Circle", circle), ("Lever", lever), ("Bevel", bevel),
                        ("brick", brick), ("Ice", ice), ("Grass", grass)):
        write_png(os.path.join(OUT, name + ".png"), tile(paint))


if __name__ == "__main__":
    main()
