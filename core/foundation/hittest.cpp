#include "foundation/hittest.h"

#include "foundation/geometryhelpers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxBezierSegments = 8192;

// The shared probing scheme: for step i = 1..5 probe at t + i, then t - i;
// offsetAt(probe) answers the integer offset between curve and point across
// the probing direction. The first probe with e*e below 2i + 2 grades i.
template <typename OffsetAt>
int probeGrade(int t, OffsetAt offsetAt)
{
    for (int i = 1; i <= 5; ++i) {
        const qint64 limit = 2 * i + 2;
        for (int sign : {1, -1}) {
            const qint64 e = offsetAt(double(t) + sign * i);
            if (e > -4 && e < 4 && e * e < limit) // |e| <= 3 at most; no overflow
                return i;
        }
    }
    return DX_HIT_MISS;
}

// Ellipse of a hit-test rectangle: right and bottom inclusive.
struct EllipseBox
{
    QPoint c;
    int a;
    int b;
};

EllipseBox ellipseOf(const QRect &r)
{
    const qint64 l = r.left(), t = r.top(), rr = r.right(), bb = r.bottom();
    return {QPoint(DXClampToInt((l + rr) / 2), DXClampToInt((t + bb) / 2)), DXClampToInt((rr - l) / 2),
            DXClampToInt((bb - t) / 2)};
}

// Grade against one half of the ellipse chosen by the point.
int ellipseGrade(QPoint p, const EllipseBox &e)
{
    const int quadrant = p.y() <= e.c.y() ? 1 : 3; // upper half on the screen
    return probeGrade(p.x(), [&](double x) {
        return qint64(DXTruncToInt(CalculateEllipseY(e.c, e.a, e.b, quadrant, x))) + e.c.y() - p.y();
    });
}

// x offset of the ellipse point at direction angle A (degrees).
double ellipseXAt(double A, int a, int b)
{
    const double a2 = double(a) * a, b2 = double(b) * b;
    const double t = std::tan(A * DX_PI / 180.0);
    const double den = a2 * t * t + b2;
    // A flat ellipse (b = 0) meets its own axis at x = +-a.
    double x = den > 0 ? std::sqrt(a2 * b2 / den) : double(std::max(a, 0));
    if (A > 90 && A < 270)
        x = -x;
    return x;
}

// a*d - b*c with the exact sign (Kahan's difference of products), so that
// nearly collinear points compare consistently.
double exactCross(double a, double d, double b, double c)
{
    const double w = b * c;
    const double e = std::fma(-b, c, w);
    const double f = std::fma(a, d, -w);
    return f + e;
}

// Offsets from a centre as the ordering uses them: non-finite values count
// as the centre and magnitudes are bounded so that products cannot overflow.
double orderable(double v)
{
    if (!std::isfinite(v))
        return 0.0;
    return std::max(-1.0e100, std::min(1.0e100, v));
}

// Counter-clockwise comparison of two offsets from one centre.
bool ccwLess(double ax, double ay, double bx, double by)
{
    ax = orderable(ax);
    ay = orderable(ay);
    bx = orderable(bx);
    by = orderable(by);
    const bool aRight = ax >= 0, bRight = bx >= 0;
    if (aRight != bRight)
        return aRight;
    if (ax == 0 && bx == 0)
        return ay > by;
    const double det = exactCross(ax, by, bx, ay);
    if (det < 0)
        return true;
    if (det > 0)
        return false;
    return ax * ax + ay * ay > bx * bx + by * by;
}

} // namespace

double CalculatePointToLineDistanceWithOutExtensionLine(QPoint p, QPoint a, QPoint b)
{
    const QPoint f = GetUprightPoint(p, a, b);
    const double da = Distance(f, a), db = Distance(f, b), len = Distance(a, b);
    if (da + db - 2 <= len) // 2 pixels absorb the truncated foot
        return Distance(p, f);
    return da > db ? Distance(p, b) : Distance(p, a);
}

double CalculatePointToLineDistance(QPoint p, QPoint a, QPoint b)
{
    return Distance(p, a, b);
}

double calculateDistance(double x, double y, double x1, double y1, double x2, double y2)
{
    if (x1 == x2 && y1 == y2)
        return -1;
    if (x1 == x2)
        return std::abs(x1 - x);
    if (y1 == y2)
        return std::abs(y1 - y);
    const double d = (x1 - x2) * (x1 - x2) + (y2 - y1) * (y2 - y1);
    const double w = x1 * y2 - x2 * y1;
    const double v = (y1 - y2) * y + (x1 - x2) * x;
    const double fx = ((x1 - x2) * v - (y1 - y2) * w) / d;
    const double fy = ((y1 - y2) * v + (x1 - x2) * w) / d;
    return std::sqrt((fx - x) * (fx - x) + (fy - y) * (fy - y));
}

namespace {

// Smallest value of f over elements 0..n-1; ties keep the earlier one.
template <typename T, typename F>
double minOver(const T *v, int n, F f, double none)
{
    if (!v || n < 1)
        return none;
    double best = f(v[0]);
    for (int i = 1; i < n; ++i)
        best = std::min(best, f(v[i]));
    return best;
}

} // namespace

double CalculateMinMultiLine(const multiLineEndPointarray *v, int n, QPoint p)
{
    return minOver(v, n, [&](const multiLineEndPointarray &e) { return Distance(p, e.start, e.end); }, DX_HIT_NONE);
}

double CalculateAxis(QPoint p, QPoint a1, QPoint b1, QPoint a2, QPoint b2)
{
    return std::min(CalculatePointToLineDistanceWithOutExtensionLine(p, a1, a2),
                    CalculatePointToLineDistanceWithOutExtensionLine(p, b1, b2));
}

double CalculateBeizer(QPoint p, QPoint p0, QPoint p1, QPoint p2, QPoint p3)
{
    // An 11-point polygon built with truncating integer midpoints.
    QPoint poly[11];
    const QPoint m12 = CenterPoint(p1, p2);
    poly[0] = p0;
    poly[1] = CenterPoint(p0, p1);
    poly[2] = CenterPoint(m12, p1);
    poly[3] = CenterPoint(m12, p2);
    poly[4] = CenterPoint(p2, p3);
    poly[5] = p3;
    for (int n = 6; n < 11; ++n) {
        const QPoint last = poly[n - 1];
        for (int i = n - 1; i >= 1; --i)
            poly[i] = CenterPoint(poly[i - 1], poly[i]);
        poly[n] = last;
    }
    double best = Distance(p, poly[0], poly[1]);
    for (int i = 1; i < 10; ++i)
        best = std::min(best, Distance(p, poly[i], poly[i + 1]));
    return best;
}

double CalculateBeziers(QPoint p, const QPoint *pts, int n)
{
    if (!pts || n < 4)
        return DX_HIT_NONE;
    const int segments = std::min((n - 1) / 3, kMaxBezierSegments);
    double best = DX_HIT_NONE;
    for (int j = 0; j < segments; ++j)
        best = std::min(best, CalculateBeizer(p, pts[3 * j], pts[3 * j + 1], pts[3 * j + 2], pts[3 * j + 3]));
    return best;
}

double CalculateMinMulBeizer(const multiBeizer *v, int n, QPoint p)
{
    return minOver(v, n, [&](const multiBeizer &e) { return CalculateBeizer(p, e.p0, e.p1, e.p2, e.p3); },
                   DX_HIT_NONE);
}

double CalculatePointToCurveDistance(QPoint, const QPoint *, int, int)
{
    return 100;
}

int CalculatePointToEllipse(QPoint p, QRect r)
{
    const EllipseBox e = ellipseOf(r);
    if (e.a <= 0 || std::abs(qint64(p.x()) - e.c.x()) > e.a)
        return DX_HIT_MISS;
    return ellipseGrade(p, e);
}

double CalculatePointToArc(QPoint p, QRect r, double start, double sweep)
{
    const EllipseBox e = ellipseOf(r);
    if (e.a <= 0 || !PtInArc(e.c, e.a, e.b, p, start, sweep))
        return DX_HIT_MISS;
    return ellipseGrade(p, e);
}

double CalculateMinMulArc(const multiArcArray *v, int n, QPoint p)
{
    return minOver(v, n, [&](const multiArcArray &e) { return CalculatePointToArc(p, e.rect, e.dblStart, e.dblSweep); },
                   double(DX_HIT_MISS));
}

namespace {

// Upward parabola with its vertex at (vx, bottom) whose arm rises to top at
// vx + span; points more than half away from vx in x are misses.
int upwardParabolaGrade(qint64 px, qint64 py, qint64 vx, qint64 top, qint64 bottom, qint64 half, double span)
{
    const qint64 off = px - vx;
    if (span == 0 || off < -half || off > half)
        return DX_HIT_MISS;
    const double k = double(top - bottom) / (span * span);
    return probeGrade(DXClampToInt(px), [&](double x) {
        return qint64(DXTruncToInt(k * (x - vx) * (x - vx) + 0.5)) + bottom - py;
    });
}

} // namespace

int CalculatePointToParabolaV(QPoint p, QRect r)
{
    const qint64 left = r.left(), right = r.right();
    const qint64 vx = (left + right) / 2;
    return upwardParabolaGrade(p.x(), p.y(), vx, r.top(), r.bottom(), (right - left + 1) / 2, double(right - vx));
}

double CalculatePointToAnyParabola(QPoint p, QRect r, double angle)
{
    const double c = std::cos(angle * DX_PI / 180.0);
    const auto scale = [c](double v) { return qint64(DXTruncToInt(v * c)); };
    const qint64 left = scale(r.left()), right = scale(r.right());
    const qint64 vx = scale(double((qint64(r.left()) + r.right()) / 2));
    // A parabola scaled to no width is no figure at all.
    if (right == left)
        return DX_HIT_MISS;
    return upwardParabolaGrade(scale(p.x()), scale(p.y()), vx, scale(r.top()), scale(r.bottom()), (right - left) / 2,
                               double(right - vx - 1));
}

int CalculatePointToParabolaH(QPoint p, QRect r)
{
    const qint64 left = r.left(), right = r.right(), top = r.top(), bottom = r.bottom();
    const qint64 vy = (top + bottom) / 2;
    const qint64 half = (bottom - top + 1) / 2;
    const qint64 off = p.y() - vy;
    const double span = double(top - vy);
    if (span == 0 || off < -half || off > half)
        return DX_HIT_MISS;
    const double k = double(right - left) / (span * span);
    const bool mirrored = p.x() < left || (p.x() == left && p.y() > vy);
    return probeGrade(p.y(), [&](double y) {
        double d = k * (y - vy) * (y - vy);
        if (mirrored)
            d = -d;
        return qint64(DXTruncToInt(d)) + left - p.x();
    });
}

namespace {

// Shared by both hyperbola orientations: "along" is the coordinate the
// probes run in, "across" the one the offset is measured in.
int hyperbolaGrade(int pAlong, int pAcross, int cAlong, int cAcross, int a, int qAlong, int qAcross,
                   bool negativeBranch)
{
    const double qa = double(qAlong) - cAlong, qc = double(qAcross) - cAcross;
    if (std::abs(double(pAlong) - cAlong) > std::abs(qa))
        return DX_HIT_MISS;
    const double a2 = double(a) * a;
    const double den = qc * qc - a2;
    // Without a real second semi-axis (q inside the vertices, on the axis,
    // or a = 0) there is no hyperbola through q.
    if (a == 0 || den <= 0)
        return DX_HIT_MISS;
    const double b2 = a2 * qa * qa / den;
    if (!(b2 > 0) || !std::isfinite(b2))
        return DX_HIT_MISS;
    const double ratio = std::abs(double(a) / std::sqrt(b2));
    return probeGrade(pAlong, [&](double t) {
        double d = ratio * std::sqrt(b2 + (t - cAlong) * (t - cAlong));
        if (negativeBranch)
            d = -d;
        return qint64(DXTruncToInt(d)) + cAcross - pAcross;
    });
}

} // namespace

int CalculatePointToHyperbolaH(QPoint p, QPoint c, int a, QPoint q)
{
    const bool left = p.x() < c.x() || (p.x() == c.x() && p.y() > c.y());
    return hyperbolaGrade(p.y(), p.x(), c.y(), c.x(), a, q.y(), q.x(), left);
}

int CalculatePointToHyperbolaV(QPoint p, QPoint c, int a, QPoint q)
{
    const bool upper = p.y() <= c.y();
    return hyperbolaGrade(p.x(), p.y(), c.x(), c.y(), a, q.x(), q.y(), upper);
}

double CalculatePointToSin(QPoint p, QRect r, double quarter)
{
    if (quarter == 0 || !std::isfinite(quarter))
        return DX_HIT_MISS;
    if (std::abs(qint64(p.x())) > r.width() || std::abs(qint64(p.y())) > r.height())
        return DX_HIT_MISS;
    for (int i = 1; i <= 5; ++i) {
        for (int sign : {1, -1}) {
            const double x = double(p.x()) + sign * i;
            const qint64 ys = DXTruncToInt(r.top() + r.height() * std::sin(CalculateSinAngle(quarter, x - r.left())));
            const qint64 dy = ys - p.y();
            if (dy > -8 && dy < 8 && qint64(i) * i + dy * dy <= qint64(i + 2) * (i + 2))
                return i;
        }
    }
    return DX_HIT_MISS;
}

bool PtInArc(QPoint c, int a, int b, QPoint p, double start, double sweep)
{
    const double dx = double(p.x()) - c.x(), dy = double(c.y()) - p.y();
    const double adx = std::abs(dx), ady = std::abs(dy);
    double m0 = 0;
    if (adx != 0)
        m0 = std::atan(ady / adx) * 180.0 / DX_PI;
    else if (ady != 0)
        m0 = 90;
    double theta = m0;
    switch (CalculateArea(p, c)) {
    case 2: theta = 180 - m0; break;
    case 3: theta = 180 + m0; break;
    case 4: theta = 360 - m0; break;
    default: break;
    }
    const double s = 360 - start;
    const double e = s - sweep;
    const double xs = ellipseXAt(MinAngle(s), a, b);
    const double xe = ellipseXAt(MinAngle(e), a, b);
    if (adx > a)
        return false;
    const double lo = std::min(xs, xe), hi = std::max(xs, xe);
    if ((dx - lo) * (dx - hi) >= 0)
        return true;
    const double hiA = std::max(s, e), loA = std::min(s, e);
    if (hiA <= 360)
        return loA <= theta && theta <= hiA;
    if (0 <= theta && theta <= MinAngle(hiA))
        return true;
    return theta >= loA && loA <= 360;
}

int CalculateArea(QPoint p, QPoint o)
{
    if (p.x() >= o.x() && p.y() <= o.y())
        return 1;
    if (p.x() > o.x())
        return 4;
    if (p.y() > o.y())
        return 3;
    return 2;
}

QPoint RelativePoint(QPoint p, QPoint o)
{
    return QPoint(DXClampToInt(qint64(p.x()) - o.x()), DXClampToInt(qint64(o.y()) - p.y()));
}

bool CalculatePointAboveOrBelowLine(QPoint p, QPoint o, QPoint q)
{
    const double ax = double(p.x()) - o.x(), ay = double(o.y()) - p.y();
    const double bx = double(q.x()) - o.x(), by = double(o.y()) - q.y();
    if (bx == 0) {
        // A vertical line: the slope is infinite, so only the side counts.
        if (by > 0)
            return ax <= 0;
        if (by < 0)
            return ax >= 0;
        return true;
    }
    return ay - ax * (by / bx) >= 0;
}

bool PointInCycle(QPoint c, int r, QPoint p)
{
    // In double: squares of 32-bit differences overflow even 64 bits.
    const double dx = double(p.x()) - c.x(), dy = double(p.y()) - c.y(), rr = double(r) + 1;
    return dx * dx + dy * dy <= rr * rr;
}

bool PointInEllipse(QPoint c, int a, int, QPoint p)
{
    const qint64 d = qint64(p.x()) - c.x();
    return -qint64(a) <= d && d <= a;
}

bool PointInParabola(int v, int h, int x)
{
    const qint64 d = qint64(x) - v;
    return -qint64(h) <= d && d <= h;
}

bool PointInHyperbola(int c, int h, int v)
{
    return std::abs(qint64(v) - c) <= h;
}

double CalculateEllipseY(QPoint c, int a, int b, int quadrant, double x)
{
    const double radicand = double(a) * a - (x - c.x()) * (x - c.x());
    // Outside the ellipse's x range, or no ellipse at all: the curve is
    // taken at the centre's height.
    if (a == 0 || !(radicand > 0))
        return 0.0;
    const double d = (double(b) / a) * std::sqrt(radicand);
    return quadrant < 3 ? -d : d;
}

double CalculateParabolaVParameter(QPoint v, QPoint p)
{
    const double dx = double(p.x()) - v.x();
    return dx == 0 ? 0.0 : (double(p.y()) - v.y()) / (dx * dx);
}

double CalculateParabolaY(QPoint p, double k, double vx)
{
    return k * (vx - p.x()) * (vx - p.x());
}

double CalculateParabolaHParameter(QPoint v, QPoint p)
{
    const double dy = double(p.y()) - v.y();
    return dy == 0 ? 0.0 : (double(p.x()) - v.x()) / (dy * dy);
}

double CalculateParabolaHX(QPoint p, int quadrant, double k, double vy)
{
    const double d = k * (vy - p.y()) * (vy - p.y());
    return (quadrant == 2 || quadrant == 3) ? -d : d;
}

double CalculateHyperbolaParameter(double a, double y, double x)
{
    const double den = x * x - a * a;
    if (!(den > 0))
        return 0.0;
    return std::sqrt(a * a * y * y / den);
}

double CalculateHyperbolaAxis(double y, int, double a, double b, double cy)
{
    if (b == 0)
        return 0.0;
    return std::abs(a / b) * std::sqrt(b * b + (cy - y) * (cy - y));
}

double CalculateSinAngle(double quarter, double x)
{
    return quarter == 0 ? 0.0 : x * DX_PI * 0.5 / quarter;
}

double AngleToCalculate(double degrees)
{
    return degrees * DX_PI / 180.0;
}

QPoint CaluculateRelativePoint(QPoint p, double degrees)
{
    const double c = std::cos(AngleToCalculate(degrees));
    return QPoint(DXTruncToInt(p.x() * c), DXTruncToInt(p.y() * c));
}

double MinAngle(double x)
{
    if (!std::isfinite(x))
        return 0.0;
    if (x >= 0 && x <= 360)
        return x;
    const double y = std::fmod(x, 360.0);
    if (x > 360)
        return y == 0 ? 360.0 : y;
    return y < 0 ? y + 360.0 : y + 0.0;
}

int AngleToArea(double x)
{
    if (x > 0 && x < 90)
        return 1;
    if (x > 90 && x < 180)
        return 2;
    if (x > 180 && x < 270)
        return 3;
    return 4;
}

bool CmpPtOnCounterClockWise(const HVOPointAndCenter &a, const HVOPointAndCenter &b)
{
    return ccwLess(a.x - a.cx, a.y - a.cy, b.x - a.cx, b.y - a.cy);
}

bool CmpPtOnClockWise(const HVOPointAndCenter &a, const HVOPointAndCenter &b)
{
    // Reversed arguments rather than a negation: a negated strict ordering
    // answers true for equal points, which sorting cannot use.
    return CmpPtOnCounterClockWise(b, a);
}

bool CmpPT(const QPointF &a, const QPointF &b, const QPointF &c)
{
    return ccwLess(a.x() - c.x(), a.y() - c.y(), b.x() - c.x(), b.y() - c.y());
}
