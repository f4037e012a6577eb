#include "foundation/geometryhelpers.h"

#include <QtCore/QVariant>

#include <algorithm>

namespace {

// Foot of the perpendicular in double precision; both forms share it. The
// order of the operations is part of the contract (truncation follows it).
QPointF uprightFoot(double px, double py, double ax, double ay, double bx, double by)
{
    if (ay == by)
        return QPointF(px, ay);
    if (ax == bx)
        return QPointF(ax, py);
    const double k = (by - ay) / (bx - ax);   // slope of the line
    const double kp = -(ax - bx) / (ay - by); // slope of the perpendicular
    const double x = (kp * px - py - k * ax + ay) / (kp - k);
    const double y = kp * (x - px) + py;
    return QPointF(x, y);
}

// Folds x into [0, period) (dir > 0 or 0) or (-period, 0] (dir < 0); with
// dir 0 the upper half turn is shifted to the negative side.
double adjustPeriodic(double x, int dir, double period, double half)
{
    if (!std::isfinite(x))
        return 0.0;
    double y = std::fmod(x, period);
    if (dir < 0) {
        if (y > 0)
            y -= period;
        if (y <= -period) // a tiny positive remainder rounds down to a full turn
            y = 0.0;
        return y + 0.0; // no negative zero
    }
    if (y < 0)
        y += period;
    if (y >= period) // a tiny negative remainder can round up to a full turn
        y = 0.0;
    if (dir == 0 && y > half)
        y -= period;
    return y + 0.0;
}

} // namespace

double Distance(QPoint a, QPoint b)
{
    const double dx = double(b.x()) - a.x(), dy = double(b.y()) - a.y();
    return std::sqrt(dx * dx + dy * dy);
}

double Distance(QPointF a, QPointF b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    return std::sqrt(dx * dx + dy * dy);
}

double Distance(QPoint p, QPoint a, QPoint b)
{
    return Distance(p, GetUprightPoint(p, a, b));
}

double Distance(QPointF p, QPointF a, QPointF b)
{
    return Distance(p, GetUprightPoint(p, a, b));
}

QPoint GetUprightPoint(QPoint p, QPoint a, QPoint b)
{
    const QPointF f = uprightFoot(p.x(), p.y(), a.x(), a.y(), b.x(), b.y());
    return QPoint(DXTruncToInt(f.x()), DXTruncToInt(f.y()));
}

QPointF GetUprightPoint(QPointF p, QPointF a, QPointF b)
{
    return uprightFoot(p.x(), p.y(), a.x(), a.y(), b.x(), b.y());
}

double GetAdjustAtanAngle(double dx, double dy)
{
    if (dx != 0) {
        double t = std::atan(dy / dx);
        if (dx < 0)
            t += DX_PI;
        else if (dy < 0)
            t += DX_2PI;
        return t;
    }
    if (dy > 0)
        return DX_PI_2;
    if (dy < 0)
        return DX_3PI_2;
    return 0.0;
}

double GetAdjustAtanAngle(QPoint from, QPoint to)
{
    return GetAdjustAtanAngle(double(to.x()) - from.x(), double(from.y()) - to.y());
}

double GetAdjustAtanAngle(QPointF from, QPointF to)
{
    return GetAdjustAtanAngle(to.x() - from.x(), from.y() - to.y());
}

double GetAngle(QPoint v, QPoint a, QPoint b)
{
    const double alpha = GetAdjustAtanAngle(v, a) * 180.0 / DX_PI;
    const double beta = GetAdjustAtanAngle(v, b) * 180.0 / DX_PI;
    double d = beta - alpha;
    if (d < 0)
        d += 360.0;
    if (d > 180.0)
        d = 360.0 - d;
    return d;
}

QPoint CenterPoint(QPoint a, QPoint b)
{
    // 64-bit sums: the midpoint of two valid points is always a valid point.
    return QPoint(DXClampToInt((qint64(a.x()) + b.x()) / 2), DXClampToInt((qint64(a.y()) + b.y()) / 2));
}

QPointF CenterPoint(QPointF a, QPointF b)
{
    return (a + b) * 0.5;
}

QPoint RotatePoint(QPoint p, QPoint c, double angle)
{
    if (angle == 0)
        return p;
    const double r = Distance(c, p);
    const double phi = GetAdjustAtanAngle(c, p);
    const double s = std::sin(phi + angle);
    const double k = std::cos(phi + angle);
    // Each offset is truncated on its own, as stored figures expect.
    return QPoint(DXClampToInt(qint64(c.x()) + DXTruncToInt(r * k)),
                  DXClampToInt(qint64(c.y()) - DXTruncToInt(r * s)));
}

QPointF RotatePoint(QPointF p, QPointF c, double angle)
{
    if (angle == 0)
        return p;
    const double r = Distance(c, p);
    const double phi = GetAdjustAtanAngle(c, p);
    return QPointF(c.x() + r * std::cos(phi + angle), c.y() - r * std::sin(phi + angle));
}

QRect RectZongByRotatePoint(QRect r, QPoint c, double angle)
{
    const QPoint corners[4] = {
        RotatePoint(QPoint(r.left(), r.top()), c, angle),
        RotatePoint(QPoint(r.right(), r.top()), c, angle),
        RotatePoint(QPoint(r.right(), r.bottom()), c, angle),
        RotatePoint(QPoint(r.left(), r.bottom()), c, angle),
    };
    int minX = corners[0].x(), maxX = minX, minY = corners[0].y(), maxY = minY;
    for (const QPoint &pt : corners) {
        minX = std::min(minX, pt.x());
        maxX = std::max(maxX, pt.x());
        minY = std::min(minY, pt.y());
        maxY = std::max(maxY, pt.y());
    }
    // The box holds all four corners: its right and bottom are theirs.
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

double AdjustRadian(double x, int dir)
{
    return adjustPeriodic(x, dir, DX_2PI, DX_PI);
}

double AdjustDegree(double x, int dir)
{
    return adjustPeriodic(x, dir, 360.0, 180.0);
}

double GetDegreeSweep(double start, double end, int dir)
{
    if (dir >= 1)
        return end > start ? end - start : end - start + 360.0;
    return start > end ? end - start : end - start - 360.0;
}

QString PointToCHFontString(int n)
{
    return QVariant(n).toString();
}

int CHFontStringToPoint(QString &s)
{
    bool bOk = false;
    const int n = s.toInt(&bOk, 10);
    return bOk ? n : 0;
}
