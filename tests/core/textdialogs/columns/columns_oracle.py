#!/usr/bin/env python3
"""The columns dialog's arithmetic written again from its description, for
the expected values of tst_columnsdialog (W = 14650, 0.01 mm). Prints one
line per case: widths / spaces of the columns in use."""

W = 14650
MIN_WIDTH = 1300


def count(typed):
    """The column count of the count preset for a typed count."""
    n = max(typed, 1)
    if n > 1:
        n = min(n, 16, (W - 150) // 1450)
    return n


def equal(t):
    space = 500
    w = (W - 500 * (t - 1)) // t
    if w < 5500:
        space = 150 if w < 2000 else (w - 2000) // 10 + 150
        w = (W - space * (t - 1)) // t
    r = W - t * w - (t - 1) * space
    widths = [w + r // t] * t
    spaces = [space + (r % t) // (t - 1)] * t
    if t > 2:
        widths[-1] += (r % t) % (t - 1)
    return widths, spaces


def skewed(left):
    widths, spaces = equal(2)
    b = widths[0] // 3
    sign = 1 if left else -1
    return [widths[0] + sign * b, widths[1] - sign * b], spaces


def equal_width_edit(n, mm):
    e = max(int(mm * 100 + 0.5), MIN_WIDTH)
    w = min(e, W // n)
    g = (W - n * w) // (n - 1)
    widths = [w] * n
    widths[-1] = W - (n - 1) * (w + g)
    return widths, [g] * n


def unequal_edit(widths, spaces, k, mm):
    widths, spaces = list(widths), list(spaces)
    n = len(widths)
    new = max(int(mm * 100 + 0.5), MIN_WIDTH)
    old = widths[k]
    if new <= old:
        widths[-1] += old - new
        widths[k] = new
        return widths, spaces
    widths[k] = new
    s = sum(widths[i] + spaces[i] for i in range(k))
    for i in range(k, n):
        if s >= W:
            widths[i] = spaces[i] = 0
        elif s + widths[i] > W:
            widths[i], spaces[i], s = W - s, 0, W
        elif s + widths[i] + spaces[i] > W:
            spaces[i], s = W - s - widths[i], W
        else:
            s += widths[i] + spaces[i]
    return widths, spaces


def show(name, widths, spaces):
    n = len(widths)
    print("%-24s %s / %s" % (name, " ".join(map(str, widths)), " ".join(map(str, spaces[:n - 1]))))


if __name__ == "__main__":
    show("two", *equal(2))
    show("three", *equal(3))
    show("left", *skewed(True))
    show("right", *skewed(False))
    print("%-24s %d" % ("count 20", count(20)))
    show("count 20", *equal(count(20)))
    show("equal width 60.00", *equal_width_edit(2, 60.00))
    show("equal width 10.00", *equal_width_edit(2, 10.00))
    show("equal width 3 x 80.00", *equal_width_edit(3, 80.00))
    show("unequal first 80.00", *unequal_edit(*equal(2), 0, 80.00))
    show("unequal second 90.00", *unequal_edit(*equal(3), 1, 90.00))
