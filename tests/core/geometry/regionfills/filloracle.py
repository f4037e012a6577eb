#!/usr/bin/env python3
"""Regions bounded by figures, built with shapely and rasterised.

One scene per line on standard input, in device pixels (y downwards):

    region|path L T R B CX CY ; FIGURE ; FIGURE ...

with the box (L, T)-(R, B), the click (CX, CY) and figures

    circle X Y RADIUS
    polygon X1 Y1 X2 Y2 ...
    line X1 Y1 X2 Y2
    arc X1 Y1 X2 Y2 MX MY      (from the first end through M to the second)

A region scene keeps, of the box, what lies on the click's side of every
figure: inside or outside a closed figure, the click's half-plane of an
(infinite) line. A path scene fills the outline chained from its lines
and arcs in order: each piece starts at its end nearer to where the last
one ended.

One answer per scene: the pixels of the box row by row, '1' inside, '0'
outside, '?' within 1.5 pixels of the region's outline. Pixel (x, y) is
the point (x, y). Exit code 77 when shapely is missing (python3-shapely).
"""
import math
import sys

try:
    import numpy
    from shapely import vectorized
    from shapely.geometry import Point, Polygon, box as make_box
except ImportError:
    sys.exit(77)

FAR = 1.0e6


def half_plane(x1, y1, x2, y2, cx, cy):
    """The half-plane of the line through the two points holding (cx, cy)."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy, ux
    if (cx - x1) * nx + (cy - y1) * ny < 0:
        nx, ny = -nx, -ny
    a = (x1 - ux * FAR, y1 - uy * FAR)
    b = (x1 + ux * FAR, y1 + uy * FAR)
    return Polygon([a, b, (b[0] + nx * FAR, b[1] + ny * FAR), (a[0] + nx * FAR, a[1] + ny * FAR)])


def circle_through(p, q, m):
    (ax, ay), (bx, by), (cx, cy) = p, q, m
    d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by))
    ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) + (cx * cx + cy * cy) * (ay - by)) / d
    uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) + (cx * cx + cy * cy) * (bx - ax)) / d
    return ux, uy, math.hypot(ax - ux, ay - uy)


def arc_points(start, end, middle):
    """Points along the circular arc from start through middle to end."""
    ux, uy, r = circle_through(start, end, middle)
    angle = lambda p: math.atan2(p[1] - uy, p[0] - ux)
    a0, a1, am = angle(start), angle(end), angle(middle)
    turn = lambda a: (a - a0) % (2 * math.pi)
    span = turn(a1)
    if turn(am) > span:  # the other way round
        span -= 2 * math.pi
    steps = max(8, int(abs(span) * r))
    return [(ux + r * math.cos(a0 + span * i / steps), uy + r * math.sin(a0 + span * i / steps))
            for i in range(1, steps + 1)]


def path_polygon(figures):
    outline = []
    for kind, values in figures:
        s, e = (values[0], values[1]), (values[2], values[3])
        if outline and math.dist(e, outline[-1]) < math.dist(s, outline[-1]):
            s, e = e, s
        if not outline:
            outline.append(s)
        if kind == "arc":
            outline.extend(arc_points(s, e, (values[4], values[5])))
        else:
            outline.append(e)
    return Polygon(outline).buffer(0)


def region_of(kind, box, click, figures):
    if kind == "path":
        return path_polygon(figures)
    region = box
    cx, cy = click
    for name, v in figures:
        if name == "line":
            region = region.intersection(half_plane(v[0], v[1], v[2], v[3], cx, cy))
            continue
        shape = Point(v[0], v[1]).buffer(v[2], 256) if name == "circle" else \
            Polygon(list(zip(v[0::2], v[1::2])))
        region = region.intersection(shape) if shape.contains(Point(cx, cy)) else region.difference(shape)
    return region


def answer(line):
    parts = [p.split() for p in line.split(";")]
    head = parts[0]
    kind = head[0]
    left, top, right, bottom, cx, cy = (float(v) for v in head[1:7])
    figures = [(p[0], [float(v) for v in p[1:]]) for p in parts[1:] if p]
    box = make_box(left, top, right, bottom)
    region = region_of(kind, box, (cx, cy), figures)
    xs, ys = numpy.meshgrid(numpy.arange(left, right + 1), numpy.arange(top, bottom + 1))
    inside = vectorized.contains(region, xs, ys)
    near = vectorized.contains(region.boundary.buffer(1.5, 16), xs, ys)
    cells = numpy.where(near, "?", numpy.where(inside, "1", "0"))
    return "".join(cells.ravel())


def main():
    for line in sys.stdin:
        if line.strip():
            print(answer(line.strip()))


if __name__ == "__main__":
    main()
