#include "foundation/ellipticarc.h"

#include "foundation/geometryhelpers.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kPi314 = 3.14;
// Beyond any page at any zoom; keeps a corrupt rectangle from producing
// millions of path elements.
constexpr qint64 kMaxSemiAxis = 1 << 18;

double tanOfWholeDegrees(double angle)
{
    return std::tan(std::trunc(angle) * kPi314 / 180.0);
}

struct Ellipse
{
    int cx;
    int cy;
    int a;
    int b;

    bool usable() const { return a >= 1 && b >= 1 && a <= kMaxSemiAxis && b <= kMaxSemiAxis; }

    // Height above (or below) the centre at offset x.
    double yAt(double x) const
    {
        const double a2 = double(qint64(a) * a), b2 = double(qint64(b) * b);
        const double v = (1.0 - x * x / a2) * b2;
        return v > 0 ? std::sqrt(v) : 0.0;
    }
};

// One walk per quadrant code 1..8 (index code - 1).
struct WalkRule
{
    bool upper;     // upper half on the screen
    int step;       // +1 or -1 along x
    int shift;      // first x relative to x0
    int limit;      // last x of the range, in units of a (-1, 0 or 1)
    bool positive;  // range on the x >= 0 side (sign of y/x at x = 0)
    int entryX;     // entry point of complete and end pieces, units of a
    int entryY;     // units of b
    int completeX0; // x0 of complete and end pieces: units of a, or offset
    bool x0InA;
};

const WalkRule kWalks[8] = {
    // upper step shift limit positive entryX entryY completeX0 x0InA
    {true, -1, 0, 0, true, 1, 0, 1, true},      // 1 counter-clockwise
    {true, -1, -1, -1, false, 0, 1, -1, false}, // 2
    {false, 1, 0, 0, false, -1, 0, -1, true},   // 3
    {false, 1, 1, 1, true, 0, -1, 0, false},    // 4
    {true, 1, 0, 1, true, 0, 1, 0, false},      // 5 clockwise
    {true, 1, 0, 0, false, -1, 0, -1, true},    // 6
    {false, -1, 0, -1, false, 0, -1, -1, false}, // 7
    {false, -1, 0, 0, true, 1, 0, 1, true},     // 8
};

// Does the point at offset x (height y) lie past the end angle?
bool pastEnd(int code, double x, double y, double tanE, bool positiveSide)
{
    const double q = x != 0 ? y / x
                            : (positiveSide ? std::numeric_limits<double>::infinity()
                                            : -std::numeric_limits<double>::infinity());
    switch (code) {
    case 1:
    case 2: return tanE <= q;
    case 3: return -q > std::abs(tanE);
    case 4: return tanE <= -q;
    case 5:
    case 6: return tanE >= q;
    default: return tanE >= -q; // 7, 8
    }
}

enum class Stop { AtEnd, AtAxis };

// Appends line-tos from x0 (shifted by the code's rule) one unit at a time
// until the range ends or, for AtEnd, a point passes the end angle. AtAxis
// walks the whole range, where walks 1 and 8 stop short of x = 0.
void walk(QPainterPath &path, int code, double x0, Stop stop, double end, const Ellipse &e)
{
    if (code < 1 || code > 8 || !e.usable() || !std::isfinite(x0))
        return;
    const WalkRule &w = kWalks[code - 1];
    const double tanE = tanOfWholeDegrees(end);
    double limit = double(w.limit) * e.a;
    if (stop == Stop::AtAxis && (code == 1 || code == 8))
        limit = 1;
    double x = x0 + w.shift;
    // A start beyond the ellipse moves onto it first.
    if (w.step < 0 && x > e.a)
        x -= std::ceil(x - e.a);
    else if (w.step > 0 && x < -e.a)
        x += std::ceil(-e.a - x);
    for (; w.step < 0 ? x >= limit : x <= limit; x += w.step) {
        const double y = e.yAt(x);
        if (stop == Stop::AtEnd && pastEnd(code, x, y, tanE, w.positive))
            break;
        path.lineTo(DXTruncToInt(e.cx + x), DXTruncToInt(w.upper ? e.cy - y : e.cy + y));
    }
}

// A piece that begins at the quadrant's entry point on an axis.
void entryPiece(QPainterPath &path, int code, Stop stop, double end, const Ellipse &e)
{
    const WalkRule &w = kWalks[code - 1];
    path.moveTo(double(e.cx) + double(w.entryX) * e.a, double(e.cy) - double(w.entryY) * e.b);
    const double x0 = w.x0InA ? double(w.completeX0) * e.a : double(w.completeX0);
    walk(path, code, x0, stop, end, e);
}

QPainterPath standaloneWalk(int code, QPainterPath *path, double x0, double end, int cx, int cy, int a, int b)
{
    if (!path)
        return QPainterPath();
    walk(*path, code, x0, Stop::AtEnd, end, Ellipse{cx, cy, a, b});
    return *path;
}

int quadrantOfCode(int code)
{
    return (code - 1) % 4 + 1;
}

// The quadrant before q against the direction of the arc.
int previousQuadrant(int q, bool ccw)
{
    return ccw ? (q + 2) % 4 + 1 : q % 4 + 1;
}

// Brings a sweep into [-360, 360]; a whole number of turns stays one turn.
double foldSweep(double sweep)
{
    if (sweep > 360) {
        const double s = std::fmod(sweep, 360.0);
        return s == 0 ? 360.0 : s;
    }
    if (sweep < -360) {
        const double s = std::fmod(sweep, 360.0);
        return s == 0 ? -360.0 : s;
    }
    return sweep;
}

} // namespace

double pitoangle(int deg)
{
    return deg * kPi314 / 180.0;
}

int downcharheight(int len, int deg)
{
    return DXTruncToInt(len * std::tan(pitoangle(deg)));
}

int Quadrant(double angle)
{
    if (!std::isfinite(angle) || angle == 0)
        return 1;
    const double m = std::fmod(angle, 360.0);
    if (angle > 0) {
        if (m == 0)
            return 4; // a full turn closes quadrant 4
        if (m < 90)
            return 1;
        if (m <= 180)
            return 2;
        if (m <= 270)
            return 3;
        return 4;
    }
    if (m == 0)
        return 1;
    if (m > -90)
        return 4;
    if (m >= -180)
        return 3;
    if (m >= -270)
        return 2;
    return 1;
}

QPoint FindStartPoint(double angle, int a, int b, int quadrant)
{
    const Ellipse e{0, 0, a, b};
    if (!e.usable())
        return QPoint(0, 0);
    const double t = std::abs(tanOfWholeDegrees(angle));
    const bool strict = quadrant == 1 || quadrant == 4;
    int x = a;
    double y = 0;
    for (; x > 0; --x) {
        y = e.yAt(x);
        if (strict ? y / x > t : y / x >= t)
            break;
    }
    if (x == 0)
        y = e.yAt(0); // the top or bottom always ends the search
    const int ix = x, iy = DXTruncToInt(y);
    switch (quadrant) {
    case 2: return QPoint(-ix, iy);
    case 3: return QPoint(-ix, -iy);
    case 4: return QPoint(ix, -iy);
    default: return QPoint(ix, iy);
    }
}

QPainterPath QuadrantI(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b)
{
    return standaloneWalk(1, path, x0, end, cx, cy, a, b);
}

QPainterPath QuadrantII(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b)
{
    return standaloneWalk(2, path, x0, end, cx, cy, a, b);
}

QPainterPath QuadrantIII(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b)
{
    return standaloneWalk(3, path, x0, end, cx, cy, a, b);
}

QPainterPath QuadrantIV(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b)
{
    return standaloneWalk(4, path, x0, end, cx, cy, a, b);
}

QPainterPath NQuadrantI(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b)
{
    return standaloneWalk(5, path, x0, end, cx, cy, a, b);
}

QPainterPath NQuadrantII(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b)
{
    return standaloneWalk(6, path, x0, end, cx, cy, a, b);
}

QPainterPath NQuadrantIII(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b)
{
    return standaloneWalk(7, path, x0, end, cx, cy, a, b);
}

QPainterPath NQuadrantIV(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b)
{
    return standaloneWalk(8, path, x0, end, cx, cy, a, b);
}

QPainterPath FindEndPoint(QPainterPath *pPath, int startCode, int endCode, int sx, int sy, double end, double sweep,
                          int cx, int cy, int a, int b)
{
    if (!pPath)
        return QPainterPath();
    QPainterPath &path = *pPath;
    const Ellipse e{cx, cy, a, b};
    const bool ccw = startCode >= 1 && startCode <= 4;
    const bool sameDirection =
        ccw ? (endCode >= 1 && endCode <= 4) : (startCode >= 5 && startCode <= 8 && endCode >= 5 && endCode <= 8);
    if (!e.usable() || !sameDirection || !std::isfinite(sweep))
        return path;
    const double size = std::abs(foldSweep(sweep));
    const int startQ = quadrantOfCode(startCode), endQ = quadrantOfCode(endCode);
    const int offset = ccw ? 0 : 4;
    const auto startPiece = [&](Stop stop, double endAngle) {
        path.moveTo(double(cx) + sx, double(cy) - sy);
        walk(path, startCode, sx, stop, endAngle, e);
    };

    if (startCode == endCode && size < 100) {
        startPiece(Stop::AtEnd, end);
    } else if (startCode == endCode && size > 270) {
        int q = startQ;
        for (int k = 0; k < 3; ++k) {
            q = previousQuadrant(q, ccw);
            entryPiece(path, q + offset, Stop::AtAxis, 0, e);
        }
        startPiece(Stop::AtAxis, 0);
        entryPiece(path, startCode, Stop::AtEnd, ccw ? end - 360 : end + 360, e);
    } else if (startCode != endCode) {
        const bool nudged = startCode == 1 && (endCode == 2 || endCode == 4);
        entryPiece(path, endCode, Stop::AtEnd, nudged ? end + 1 : end, e);
        for (int q = previousQuadrant(endQ, ccw); q != startQ; q = previousQuadrant(q, ccw))
            entryPiece(path, q + offset, Stop::AtAxis, 0, e);
        startPiece(Stop::AtAxis, 0);
    }
    return path;
}

QPainterPath ArctoPolygon(QRect r, double start, double sweep)
{
    QPainterPath path;
    const qint64 a = (qint64(r.right()) - r.left() + 1) / 2;
    const qint64 b = (qint64(r.bottom()) - r.top() + 1) / 2;
    if (a < 1 || b < 1 || a > kMaxSemiAxis || b > kMaxSemiAxis || !std::isfinite(start) || !std::isfinite(sweep))
        return path;
    const Ellipse e{DXClampToInt(r.left() + a), DXClampToInt(r.top() + b), int(a), int(b)};
    if (start < 0)
        start += 360;
    const int q1 = Quadrant(start);
    if (sweep == 360 && start == 90)
        sweep = 359;
    const QPoint s = FindStartPoint(start, e.a, e.b, q1);
    if (Quadrant(start + sweep) == 2 && std::fmod(std::trunc(start + sweep), 90.0) == 0)
        sweep -= 1;
    const double end = start + sweep;
    const int q2 = Quadrant(end);
    if (sweep > 360 || sweep < -360) {
        // More than a turn: the whole ellipse from its right end.
        path.moveTo(double(e.cx) + e.a, e.cy);
        FindEndPoint(&path, 1, 4, e.a, 0, 360, sweep, e.cx, e.cy, e.a, e.b);
    } else {
        const int offset = sweep >= 0 ? 0 : 4;
        FindEndPoint(&path, q1 + offset, q2 + offset, s.x(), s.y(), end, sweep, e.cx, e.cy, e.a, e.b);
    }
    return path;
}

QPointF FindEllipsePoint(QRect r, double start, double sweep)
{
    return ArctoPolygon(r, start, sweep).currentPosition();
}
