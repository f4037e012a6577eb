#!/usr/bin/python3
"""Independent answers for the tests, from Python's own libraries.

Reads one case per line on standard input and writes one answer per line:

  triangle: "method x y z" with the entries of the method (0: sides a b c;
      1: sides a c and angle B; 2: side a and angles B C) -> "fail", or
      "ok a b c A B C" with the whole triangle (mm, degrees), by the laws
      of cosines and sines.
  measure: "Ax Ay Bx By Cx Cy" (0.01 mm) -> "a b c A B C", the sides in mm
      and the angles in degrees, with the conventions for degenerate
      triangles (a side of 0: the opposite angle 0, the others 90; an angle
      with no cosine strictly inside (-1, 1): 180).
  column: "n" (0-based) -> the column's letters (openpyxl).
  gbk: "text" -> the hexadecimal GBK bytes, or "-" when it has none.
"""
import math
import sys


def triangle(method, x, y, z):
    if method == 0:
        a, b, c = x, y, z
        if min(a, b, c) <= 0 or not (a + b > c and a + c > b and b + c > a):
            return None
        A = math.degrees(math.acos((b * b + c * c - a * a) / (2 * b * c)))
        B = math.degrees(math.acos((a * a + c * c - b * b) / (2 * a * c)))
        return a, b, c, A, B, 180 - A - B
    if method == 1:
        a, c, B = x, y, z
        if a <= 0 or c <= 0 or not 0 < B < 180:
            return None
        b = math.sqrt(a * a + c * c - 2 * a * c * math.cos(math.radians(B)))
        # The angle opposite the longer of a and c by the law of sines is
        # ambiguous; take A from the cosines of the whole triangle.
        A = math.degrees(math.acos((b * b + c * c - a * a) / (2 * b * c)))
        return a, b, c, A, B, 180 - A - B
    if method == 2:
        a, B, C = x, y, z
        if a <= 0 or not 0 < B < 180 or not 0 < C < 180 or B + C >= 180:
            return None
        A = 180 - B - C
        k = a / math.sin(math.radians(A))
        return a, k * math.sin(math.radians(B)), k * math.sin(math.radians(C)), A, B, C
    return None


def measure(ax, ay, bx, by, cx, cy):
    a = math.dist((bx, by), (cx, cy))
    b = math.dist((ax, ay), (cx, cy))
    c = math.dist((ax, ay), (bx, by))
    if a == 0:
        angles = (0, 90, 90)
    elif b == 0:
        angles = (90, 0, 90)
    elif c == 0:
        angles = (90, 90, 0)
    else:
        def angle(opposite, s, t):
            cosine = (s * s + t * t - opposite * opposite) / (2 * s * t)
            return math.degrees(math.acos(cosine)) if -1 < cosine < 1 else 180.0
        angles = (angle(a, b, c), angle(b, a, c), angle(c, a, b))
    return (a / 100, b / 100, c / 100) + tuple(angles)


def main():
    command = sys.argv[1]
    for line in sys.stdin.read().splitlines():
        if command == "triangle":
            parts = line.split()
            answer = triangle(int(parts[0]), *map(float, parts[1:]))
            print("fail" if answer is None else "ok " + " ".join(repr(v) for v in answer))
        elif command == "measure":
            print(" ".join(repr(v) for v in measure(*map(int, line.split()))))
        elif command == "column":
            from openpyxl.utils import get_column_letter
            print(get_column_letter(int(line) + 1))
        elif command == "gbk":
            try:
                print(line.encode("gbk").hex())
            except UnicodeEncodeError:
                print("-")


if __name__ == "__main__":
    main()
