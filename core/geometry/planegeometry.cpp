/*
 * Solves small plane problems on points: circles through three points, the order of arc ends,
 * bisectors and crossings of lines and circles. The functions keep no state between calls.
 * Coordinate differences are widened to double or 64 bits before they are multiplied, and integer
 * results are truncated or clamped at the end. The crossing functions put the DXNoPoint mark in
 * their outputs first, so a return of false leaves no stale position behind.
 */
#include "geometry/planegeometry.h"

#include "foundation/geometryhelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

void GetCircumCircle(QPointF a, QPointF b, QPointF c, QPointF& centre, double& radius)
{
    // With c counter-clockwise of b seen from a the signed area below is
    // positive; centre and radius do not depend on the order.
    if (AdjustRadian(GetAdjustAtanAngle(a, c) - GetAdjustAtanAngle(a, b), 0) > 0)
        std::swap(b, c);
    const double la = Distance(b, c), lb = Distance(c, a), lc = Distance(a, b);
    double alpha = 0;
    // The law of cosines gives the angle at a. Rounding can push the quotient just past 1 or -1,
    // where acos yields NaN, hence the clamp. If b or c coincides with a, alpha stays 0 and the
    // next test reports no circle.
    if (lb != 0 && lc != 0)
        alpha = std::acos(std::max(-1.0, std::min(1.0, (lb * lb + lc * lc - la * la) / (2 * lb * lc))));
    const double half = alpha / 2;
    // half lies between 0 and pi/2, so the two bounds catch an angle at a near 0 and near pi. The
    // negated comparison also catches NaN.
    if (!(half >= 0.01) || std::abs(half - DX_PI_2) < 0.01) {
        centre = a;
        radius = 0;
        return;
    }
    const double s = ((b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x())) / 2;
    if (s == 0 || !std::isfinite(s)) {
        centre = a;
        radius = 0;
        return;
    }
    // The radius is the product of the sides over four times the area and takes its sign from s.
    // With a (0,0), b (6,0) and c (0,8), s is 24, the radius 480 / 96 = 5 and the centre (3,4).
    radius = la * lb * lc / (4 * s);
    centre = QPointF(a.x() + ((c.y() - a.y()) * lc * lc - (b.y() - a.y()) * lb * lb) / (4 * s),
                     a.y() + ((b.x() - a.x()) * lb * lb - (c.x() - a.x()) * lc * lc) / (4 * s));
    if (!std::isfinite(radius) || !std::isfinite(centre.x()) || !std::isfinite(centre.y())) {
        centre = a;
        radius = 0;
    }
}

namespace {

template <typename P>
bool arcEnd(P centre, P mid, P& start, P& finish)
{
    const double m = GetAdjustAtanAngle(centre, mid);
    const double s = GetAdjustAtanAngle(centre, start);
    const double f = GetAdjustAtanAngle(centre, finish);
    // When the start direction is not below the finish direction, the arc runs through direction 0
    // and mid has to pass just one test. From 300 to 60 degrees, a mid at 10 passes by m <= f.
    // Equal directions count as a full turn, so nothing is exchanged.
    const bool passes = s < f ? (s <= m && m <= f) : (m >= s || m <= f);
    if (passes)
        return true;
    std::swap(start, finish);
    return false;
}

} // namespace

bool GetArcEnd(QPoint centre, QPoint mid, QPoint& start, QPoint& finish)
{
    return arcEnd(centre, mid, start, finish);
}

bool GetArcEnd(QPointF centre, QPointF mid, QPointF& start, QPointF& finish)
{
    return arcEnd(centre, mid, start, finish);
}

bool IsPointApproximate(QPoint a, QPoint b, int tolerance)
{
    // The 64-bit difference cannot overflow, even for points at opposite ends of the int range.
    if (std::abs(qint64(a.x()) - b.x()) > tolerance)
        return false;
    return std::abs(qint64(a.y()) - b.y()) <= tolerance;
}

void GetLineExtend(QPoint& pt, QPoint p1, QPoint p2, int dx, int dy)
{
    const qint64 ddx = qint64(p2.x()) - p1.x(), ddy = qint64(p2.y()) - p1.y();
    if (ddx == 0 && ddy == 0)
        return;
    // 64-bit products: the quotient truncates toward zero as the exact one.
    if (std::abs(ddx) < std::abs(ddy)) {
        // The other coordinate is computed anew from p1, so a pt off the line lands on it. For p1
        // (0,0), p2 (10,4) and pt (5,2) with dx 3, the branch below gives x = 8 and y = 32 / 10 =
        // 3, whatever dy is.
        const qint64 y = qint64(pt.y()) + dy;
        pt = QPoint(DXClampToInt(p1.x() + (y - p1.y()) * ddx / ddy), DXClampToInt(y));
    } else {
        const qint64 x = qint64(pt.x()) + dx;
        pt = QPoint(DXClampToInt(x), DXClampToInt(p1.y() + (x - p1.x()) * ddy / ddx));
    }
}

namespace {

// A coordinate of an intersection, or false when it lies beyond the int
// range (nearly parallel lines), where no conversion is defined.
bool toCoordinate(double v, int& out)
{
    // The bounds are exclusive because the conversion truncates: -2147483648.5 still becomes the
    // smallest int. NaN fails the test too.
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return false;
    out = int(v);
    return true;
}

} // namespace

bool CalcLine2Point(QPoint& out, QPoint a1, QPoint a2, QPoint b1, QPoint b2)
{
    const bool aVertical = a1.x() == a2.x(), bVertical = b1.x() == b2.x();
    out = DXNoPoint();
    if (aVertical && bVertical)
        return false;
    const double ka = aVertical ? 0 : (double(a2.y()) - a1.y()) / (double(a2.x()) - a1.x());
    const double kb = bVertical ? 0 : (double(b2.y()) - b1.y()) / (double(b2.x()) - b1.x());
    double x = 0, y = 0;
    if (aVertical) {
        x = a1.x();
        y = b1.y() + kb * (double(a1.x()) - b1.x());
    } else if (bVertical) {
        x = b1.x();
        y = a1.y() + ka * (double(b1.x()) - a1.x());
    } else {
        if (ka == kb)
            return false;
        // Both line equations set equal and solved for x. For (0,0)-(10,10) and (0,10)-(10,0) the
        // slopes are 1 and -1, so x = 10 / 2 = 5.
        x = (ka * a1.x() - a1.y() - kb * b1.x() + b1.y()) / (ka - kb);
        y = ka * (x - a1.x()) + a1.y();
    }
    int ix = 0, iy = 0;
    if (!toCoordinate(x, ix) || !toCoordinate(y, iy))
        return false;
    out = QPoint(ix, iy);
    return true;
}

void AdjustLine2Angle(double& first, double& second, double& ref)
{
    const double a = first >= DX_PI ? first - DX_PI : first;
    const double b = second >= DX_PI ? second - DX_PI : second;
    const double lo = std::min(a, b), hi = std::max(a, b);
    const bool upper = ref >= DX_PI;
    const double r = upper ? ref - DX_PI : ref;
    // lo and hi are the line directions folded into a half turn, and r is ref folded likewise;
    // upper remembers which half ref was in. For lines at 30 and 60 degrees, a ref of 100 lies
    // above hi and gives first 210, second 60, ref 135.
    if (r > lo && r <= hi) {
        first = upper ? hi + DX_PI : hi;
        second = upper ? lo + DX_PI : lo;
        ref = upper ? (lo + hi) / 2 + DX_PI : (lo + hi) / 2;
    } else if (r > hi) {
        if (!upper) {
            first = lo + DX_PI;
            second = hi;
            ref = (lo + DX_PI + hi) / 2;
        } else {
            first = lo;
            second = hi + DX_PI;
            ref = (lo + hi + DX_PI) / 2 - DX_PI;
        }
    } else {
        if (!upper) {
            first = lo;
            second = hi + DX_PI;
            ref = (lo + hi + DX_PI) / 2 - DX_PI;
        } else {
            first = lo + DX_PI;
            second = hi;
            ref = (lo + DX_PI + hi) / 2;
        }
    }
}

QPoint GetTriangleAngleBisectorEnd(QPoint A, QPoint B, QPoint C)
{
    // Relative to the corner of the three points' box, where every working
    // coordinate is non-negative and truncation rounds down.
    const double ox = std::min({A.x(), B.x(), C.x()}), oy = std::min({A.y(), B.y(), C.y()});
    const double ax = A.x() - ox, ay = A.y() - oy, bx = B.x() - ox, by = B.y() - oy;
    const double cx = C.x() - ox, cy = C.y() - oy;
    const double ab = std::hypot(bx - ax, by - ay), ac = std::hypot(cx - ax, cy - ay);
    double x = bx, y = by;
    if (B.x() == C.x()) {
        if (ab + ac > 0)
            y = by + (cy - by) * ab / (ab + ac);
    } else if (ab > 0 && ac > 0) {
        const double e = (cy - by) / (cx - bx);
        const double g = by - e * bx;
        // Signed distances to AB and AC (directed away from A) of the point
        // of BC at x: p x + q.
        const double ux = (bx - ax) / ab, uy = (by - ay) / ab;
        const double vx = (cx - ax) / ac, vy = (cy - ay) / ac;
        const double p1 = ux * e - uy, q1 = ux * (g - ay) + uy * ax;
        const double p2 = vx * e - vy, q2 = vx * (g - ay) + vy * ax;
        // Inside the angle at A a point lies on opposite sides of AB and AC, so the bisector is
        // where the two signed distances add up to zero.
        const double inner = -(q1 + q2) / (p1 + p2);
        x = inner;
        if (!std::isfinite(inner) || inner < std::min(bx, cx) || inner > std::max(bx, cx))
            x = (q2 - q1) / (p1 - p2);
        y = g + e * x;
    }
    // Truncating before the corner is added keeps the rounding downwards for negative positions:
    // 3.7 with ox = -10 gives -7, not -6.
    return QPoint(DXTruncToInt(std::trunc(x) + ox), DXTruncToInt(std::trunc(y) + oy));
}

bool GetLineCirclePoint(double k, double b, long cx, long cy, long r, QPoint& p1, QPoint& p2)
{
    const double x0 = cx, y0 = cy, rr = double(r) * r;
    p1 = p2 = DXNoPoint();
    // Solves for x on flat lines and for y on steep ones, because the second coordinate is
    // computed from the truncated first. At slope 10, an x cut by 0.9 would shift y by 9. p1 is
    // thus the left point here and the upper one below.
    if (k >= -1 && k <= 1) {
        const double a2 = 1 + k * k, a1 = 2 * k * (b - y0) - 2 * x0, a0 = x0 * x0 + (b - y0) * (b - y0) - rr;
        const double d = a1 * a1 - 4 * a2 * a0;
        if (!(d >= 0))
            return false;
        const int u = DXTruncToInt((-a1 - std::sqrt(d)) / (2 * a2));
        const int v = DXTruncToInt((std::sqrt(d) - a1) / (2 * a2));
        p1 = QPoint(u, DXTruncToInt(u * k + b));
        p2 = QPoint(v, DXTruncToInt(v * k + b));
        return true;
    }
    const double g = 1 / k, c0 = -b / k;
    const double a2 = 1 + g * g, a1 = 2 * g * (c0 - x0) - 2 * y0, a0 = y0 * y0 + (c0 - x0) * (c0 - x0) - rr;
    const double d = a1 * a1 - 4 * a2 * a0;
    if (!(d >= 0))
        return false;
    const int u = DXTruncToInt((-a1 - std::sqrt(d)) / (2 * a2));
    const int v = DXTruncToInt((std::sqrt(d) - a1) / (2 * a2));
    p1 = QPoint(DXTruncToInt(u * g + c0), u);
    p2 = QPoint(DXTruncToInt(v * g + c0), v);
    return true;
}

bool GetAxisLineCirclePoint(bool vertical, int at, QPoint c, long r, QPoint& p1, QPoint& p2)
{
    p1 = p2 = DXNoPoint();
    const qint64 mid = vertical ? c.x() : c.y();
    if (mid - r > at || at > mid + r)
        return false;
    const double t = double(at) - mid;
    // Half the chord by Pythagoras: radius 5 and offset 3 give 4. A tangent gives 0 and two equal
    // points.
    const int h = DXTruncToInt(std::sqrt(double(r) * r - t * t));
    if (vertical) {
        p1 = QPoint(at, DXClampToInt(qint64(c.y()) - h));
        p2 = QPoint(at, DXClampToInt(qint64(c.y()) + h));
    } else {
        p1 = QPoint(DXClampToInt(qint64(c.x()) - h), at);
        p2 = QPoint(DXClampToInt(qint64(c.x()) + h), at);
    }
    return true;
}

bool GetLineCirclePoint(QPoint a, QPoint b, QPoint c, long r, QPoint& p1, QPoint& p2)
{
    // Tested first, so that the slope below never divides by zero; equal points a and b count as a
    // vertical line.
    if (a.x() == b.x())
        return GetAxisLineCirclePoint(true, a.x(), c, r, p1, p2);
    if (a.y() == b.y())
        return GetAxisLineCirclePoint(false, a.y(), c, r, p1, p2);
    p1 = p2 = DXNoPoint();
    if (Distance(c, GetUprightPoint(c, a, b)) > r)
        return false;
    const double k = (double(b.y()) - a.y()) / (double(b.x()) - a.x());
    return GetLineCirclePoint(k, a.y() - a.x() * k, c.x(), c.y(), r, p1, p2);
}
