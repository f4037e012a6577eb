#!/usr/bin/env python3
"""The plane-geometry helpers against exact arithmetic.

Draws random integer cases (feet of perpendiculars, intersections of two
lines, circles through three points, crossings of a line and a circle),
computes each exactly with sympy, truncates toward zero and compares the
answers of the probe program (geometryprobe, the library's functions).
Where the exact value lies within a rounding error of an integer the
floating-point answer may fall on either side: both neighbours are taken
and such cases are counted.

Usage: exactgeometry.py PROBE [CASES]
"""
import math
import random
import subprocess
import sys

try:
    import sympy
    from sympy import Rational as Q
except ImportError:
    print("sympy is not installed (python3-sympy)")
    sys.exit(77)

INT_MIN = -2147483648
NO_POINT = (INT_MIN, INT_MIN)
boundary = 0


def trunc(v):
    """Truncation toward zero of an exact value."""
    if v >= 0:
        return int(sympy.floor(v))
    return int(sympy.ceiling(v))


def allowed(v):
    """The integers a floating-point computation of v may truncate to."""
    global boundary
    t = trunc(v)
    f = float(v)
    if abs(f - round(f)) <= 1e-7 * max(1.0, abs(f)):
        boundary += 1
        return {t, math.trunc(f - 1e-6 * max(1.0, abs(f))), math.trunc(f + 1e-6 * max(1.0, abs(f)))}
    return {t}


def foot(p, a, b):
    if a[1] == b[1]:
        return (Q(p[0]), Q(a[1]))
    if a[0] == b[0]:
        return (Q(a[0]), Q(p[1]))
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = Q((p[0] - a[0]) * dx + (p[1] - a[1]) * dy, dx * dx + dy * dy)
    return (a[0] + t * dx, a[1] + t * dy)


def check_foot(r, got):
    p, a, b = (r[0], r[1]), (r[2], r[3]), (r[4], r[5])
    f = foot(p, a, b)
    return got[0] in allowed(f[0]) and got[1] in allowed(f[1])


def check_lines(r, got):
    a1, a2, b1, b2 = (r[0], r[1]), (r[2], r[3]), (r[4], r[5]), (r[6], r[7])
    av, bv = a1[0] == a2[0], b1[0] == b2[0]
    if av and bv:
        return got == [0, INT_MIN, INT_MIN]
    ka = None if av else Q(a2[1] - a1[1], a2[0] - a1[0])
    kb = None if bv else Q(b2[1] - b1[1], b2[0] - b1[0])
    if av:
        x, y = Q(a1[0]), b1[1] + kb * (a1[0] - b1[0])
    elif bv:
        x, y = Q(b1[0]), a1[1] + ka * (b1[0] - a1[0])
    elif ka == kb:
        return got == [0, INT_MIN, INT_MIN]
    else:
        x = (ka * a1[0] - a1[1] - kb * b1[0] + b1[1]) / (ka - kb)
        y = ka * (x - a1[0]) + a1[1]
    limit = 2 ** 31
    if not (-limit - 1 < x < limit and -limit - 1 < y < limit):
        # Beyond the int range: no intersection (a value right at the edge
        # may come out either way).
        if abs(abs(float(x)) - limit) < 2 or abs(abs(float(y)) - limit) < 2:
            return True
        return got == [0, INT_MIN, INT_MIN]
    return got[0] == 1 and got[1] in allowed(x) and got[2] in allowed(y)


def check_circle(r, got):
    a, b, c = [(r[i], r[i + 1]) for i in (0, 2, 4)]
    # The collinearity test is the function's own threshold on the angle at
    # a, taken in floating point as it takes it.
    lb, lc, la = math.dist(c, a), math.dist(a, b), math.dist(b, c)
    alpha = 0.0
    if lb != 0 and lc != 0:
        alpha = math.acos(max(-1.0, min(1.0, (lb * lb + lc * lc - la * la) / (2 * lb * lc))))
    half = alpha / 2
    if abs(half - 0.01) < 1e-9 or abs(abs(half - math.pi / 2) - 0.01) < 1e-9:
        return True
    if half < 0.01 or abs(half - math.pi / 2) < 0.01:
        return got == [float(a[0]), float(a[1]), 0.0]
    d = 2 * (a[0] * (b[1] - c[1]) + b[0] * (c[1] - a[1]) + c[0] * (a[1] - b[1]))
    s = [p[0] ** 2 + p[1] ** 2 for p in (a, b, c)]
    ux = Q(s[0] * (b[1] - c[1]) + s[1] * (c[1] - a[1]) + s[2] * (a[1] - b[1]), d)
    uy = Q(s[0] * (c[0] - b[0]) + s[1] * (a[0] - c[0]) + s[2] * (b[0] - a[0]), d)
    radius = sympy.sqrt((ux - a[0]) ** 2 + (uy - a[1]) ** 2)
    return (math.trunc(got[0]) in allowed(ux) and math.trunc(got[1]) in allowed(uy)
            and math.trunc(got[2]) in allowed(radius))


def axis_crossings(vertical, at, c, r):
    mid = c[0] if vertical else c[1]
    if mid - r > at or at > mid + r:
        return [0, *NO_POINT, *NO_POINT]
    h = math.isqrt(r * r - (at - mid) ** 2)
    if vertical:
        return [1, at, c[1] - h, at, c[1] + h]
    return [1, c[0] - h, at, c[0] + h, at]


def check_crossings(r, got):
    a, b, c, radius = (r[0], r[1]), (r[2], r[3]), (r[4], r[5]), r[6]
    if a[0] == b[0]:
        return got == axis_crossings(True, a[0], c, radius)
    if a[1] == b[1]:
        return got == axis_crossings(False, a[1], c, radius)
    f = foot(c, a, b)
    misses = set()
    for fx in allowed(f[0]):
        for fy in allowed(f[1]):
            misses.add((c[0] - fx) ** 2 + (c[1] - fy) ** 2 > radius * radius)
    if misses == {True}:
        return got == [0, *NO_POINT, *NO_POINT]
    if misses == {True, False}:
        return True
    k = Q(b[1] - a[1], b[0] - a[0])
    b0 = a[1] - a[0] * k
    steep = not (-1 <= k <= 1)
    g, c0 = (1 / k, -b0 / k) if steep else (None, None)
    if not steep:
        a2, a1, a0 = 1 + k * k, 2 * k * (b0 - c[1]) - 2 * c[0], c[0] ** 2 + (b0 - c[1]) ** 2 - radius ** 2
    else:
        a2, a1, a0 = 1 + g * g, 2 * g * (c0 - c[0]) - 2 * c[1], c[1] ** 2 + (c0 - c[0]) ** 2 - radius ** 2
    d = a1 * a1 - 4 * a2 * a0
    if abs(float(d)) <= 1e-9 * float(a1 * a1) + 1e-6:
        global boundary
        boundary += 1
        return True
    if d < 0:
        return got == [0, *NO_POINT, *NO_POINT]
    if got[0] != 1:
        return False
    roots = [(-a1 - sympy.sqrt(d)) / (2 * a2), (sympy.sqrt(d) - a1) / (2 * a2)]
    for i, root in enumerate(roots):
        along, across = (got[1 + 2 * i], got[2 + 2 * i]) if not steep else (got[2 + 2 * i], got[1 + 2 * i])
        if along not in allowed(root):
            return False
        other = along * k + b0 if not steep else along * g + c0
        if across not in allowed(other):
            return False
    return True


def cases(count, rng):
    span = 20000
    def p():
        return [rng.randint(-span, span), rng.randint(-span, span)]
    out = []
    for i in range(count):
        kind = "ULCX"[i % 4]
        if kind == "U":
            out.append(("U", p() + p() + p()))
        elif kind == "L":
            a, b = p(), p()
            if i % 16 == 1:
                # Nearly parallel: the second line one unit off in direction.
                d = [rng.randint(20000, 60000), rng.randint(-3, 3)]
                c = p()
                out.append(("L", a + [a[0] + d[0], a[1] + d[1]] + c + [c[0] + d[0] + 1, c[1] + d[1]]))
            else:
                out.append(("L", a + b + p() + p()))
        elif kind == "C":
            out.append(("C", p() + p() + p()))
        else:
            a = p()
            if i % 32 == 3:
                b = [a[0], a[1] + rng.randint(1, 5000)]
            elif i % 32 == 7:
                b = [a[0] + rng.randint(1, 5000), a[1]]
            else:
                b = p()
            out.append(("X", a + b + p() + [rng.randint(1, 15000)]))
    return out


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    rng = random.Random(20261227)
    todo = cases(count, rng)
    text = "".join("%s %s\n" % (k, " ".join(map(str, v))) for k, v in todo)
    answer = subprocess.run([sys.argv[1]], input=text, capture_output=True, text=True, check=True).stdout.split("\n")
    checks = {"U": check_foot, "L": check_lines, "C": check_circle, "X": check_crossings}
    failed = 0
    for (kind, values), line in zip(todo, answer):
        got = [float(x) for x in line.split()] if kind == "C" else [int(x) for x in line.split()]
        if not checks[kind](values, got):
            failed += 1
            if failed <= 20:
                print("MISMATCH %s %s -> %s" % (kind, values, line))
    print("%d cases, %d on a rounding boundary, %d mismatches" % (len(todo), boundary, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
