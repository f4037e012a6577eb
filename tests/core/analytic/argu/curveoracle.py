#!/usr/bin/env python3
"""Values of the fixed-form curve equations at a sample, with mpmath.

One case per line on standard input: the kind, every field of its record
in order, then the sample s. One answer per line: the number of
values and the values (lower branch first), with 17 significant digits.
Exit code 77 when mpmath is missing (python3-mpmath).
"""
import sys

try:
    import mpmath
    from mpmath import mpf
except ImportError:
    sys.exit(77)

mpmath.mp.dps = 50
U = mpf("1.797693e308")


def line(form, a, b, c, d, limit_x, limit_y, x_lo, x_hi, y_lo, y_hi, s):
    form = int(form)
    if form == 1:
        A, B, G = a, -1, b
    elif form == 2:
        A, B, G = a, -1, c - a * b
    elif form == 3:
        A, B, G = d - b, a - c, (c - a) * b - (d - b) * a
    elif form == 4:
        A, B, G = b, a, -a * b
    else:
        A, B, G = a, b, c
    if B != 0:
        if abs(s) == U:
            return [-s if A / B > 0 else s]
        return [(-G - A * s) / B]
    if s == -G / A:
        return [0, 0]
    return []


def parabola(form, a, b, c, lo, hi, s):
    form = int(form)
    vertex = form in (2, 3)
    if abs(s) == U:
        return [U if (c if vertex else a) > 0 else -U]
    if vertex:
        return [(s - a) ** 2 / (2 * c) + b]
    return [a * s * s + b * s + c]


def ellipse(h, k, a, b, s):
    a = abs(a)
    if s < h - a or s > h + a:
        return []
    if s == h - a or s == h + a:
        return [k]
    r = mpmath.sqrt((1 - ((s - h) / a) ** 2) * b * b)
    return [k - r, k + r]


def hyperbola(form, h, k, a, b, lo, hi, s):
    a = abs(a)
    if h - a < s < h + a:
        return []
    if s == h - a or s == h + a:
        return [k]
    if abs(s) == U:
        return [-U, U]
    r = mpmath.sqrt((((s - h) / a) ** 2 - 1) * b * b)
    return [k - r, k + r]


def explog(kind, A, base, k, b, c, lo, hi, s):
    if s == U:
        return [U if A > 0 else -U]
    if int(kind) != 1:
        if s == -U:
            return [0]
        return [A * mpmath.power(base, k * s + b) + c]
    if s == -U:
        return []
    u = k * s + b
    if u < 0:
        return []
    if u == 0:
        return [-U if A > 0 else U]
    return [A * mpmath.log(u) / mpmath.log(base) + c]


def sincos(kind, A, F, P, D, pi, lo, hi, s):
    m = mpmath.pi if int(pi) else 1
    angle = (F * s + P) * m
    return [A * (mpmath.cos(angle) if int(kind) == 1 else mpmath.sin(angle)) + D]


def asin(kind, pi, lo, hi, s):
    lo, hi = max(lo, -1), min(hi, 1)
    if lo > hi or s < lo or s > hi:
        return []
    v = mpmath.acos(s) if int(kind) == 1 else mpmath.asin(s)
    return [v / mpmath.pi if int(pi) else v]


def tan(kind, pi, rlo, rhi, plo, phi, s):
    kind = int(kind)
    inverse = kind in (2, 3)
    lo, hi = (rlo, rhi) if inverse else (plo, phi)
    if s < lo or s > hi:
        return []
    m = mpmath.pi if int(pi) else 1
    if kind == 1:
        return [1 / mpmath.tan(s * m)]
    if kind == 2:
        return [mpmath.atan(s) / m]
    if kind == 3:
        return [(mpmath.pi / 2 - mpmath.atan(s)) / m]
    return [mpmath.tan(s * m)]


KINDS = {"point": lambda x, y, s: [y], "line": line, "parabola": parabola, "ellipse": ellipse,
         "hyperbola": hyperbola, "explog": explog, "sincos": sincos, "asin": asin, "tan": tan}

for text in sys.stdin:
    words = text.split()
    if not words:
        continue
    values = KINDS[words[0]](*[mpf(w) for w in words[1:]])
    print(" ".join([str(len(values))] + [mpmath.nstr(mpf(v), 17, strip_zeros=False) for v in values]))
