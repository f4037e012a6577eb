/*
 * Converts between base-plane and drawn offsets and answers the side and tangent questions needed
 * to draw solids in that projection.
 */
#include "solids/solidprojection.h"

#include "foundation/geometryhelpers.h"

#include <algorithm>
#include <cmath>

// With the solids' constants (100, 100) gives (65, 35), as 35.36 is cut to 35.
QPoint GetMappingPoint(QPoint p, double angle, double ratio)
{
    const int dx = DXTruncToInt(p.y() * ratio * std::sin(angle));
    const int dy = DXTruncToInt(p.y() * ratio * std::cos(angle));
    return QPoint(DXClampToInt(qint64(p.x()) - dx), dy);
}

// Depth comes first because x needs it: (65, 35) gives z 98, then x 99. The cosine must not be
// zero.
QPoint GetPointFromMapping(QPoint p, double angle, double ratio)
{
    const int z = DXTruncToInt(p.y() / ratio / std::cos(angle));
    const int x = DXClampToInt(qint64(p.x()) + DXTruncToInt(z * std::sin(angle) * ratio));
    return QPoint(x, z);
}

bool IsVisiblePoint(QPoint p1, QPoint p2, QPoint p3, bool below)
{
    // A vertical line has no y per x, so just points with its x pass, whatever below says; a
    // horizontal one ignores below too.
    if (p1.x() == p2.x())
        return p3.x() == p1.x();
    if (p1.y() == p2.y())
        return p3.y() >= p1.y();
    if (p3 == p1 || p3 == p2)
        return true;
    const double t = (double(p3.x()) - p1.x()) / (double(p2.x()) - p1.x());
    const int ly = DXTruncToInt(p1.y() + (double(p2.y()) - p1.y()) * t);
    return below ? p3.y() >= ly : p3.y() <= ly;
}

// For a 5, b 3, c 5 the slope m is 0.8 and the result (4, 1), cut from (4, 1.8).
QPoint GetCutFromYPointToEllipse(double a, double b, double c)
{
    const double m = std::sqrt((c * c - b * b) / (a * a));
    return QPoint(DXTruncToInt(m * c * a * a / (m * m * a * a + b * b)), DXTruncToInt(b * b / c));
}

int max3(int a, int b, int c) { return std::max({a, b, c}); }
int min3(int a, int b, int c) { return std::min({a, b, c}); }
int max4(int a, int b, int c, int d) { return std::max({a, b, c, d}); }
int min4(int a, int b, int c, int d) { return std::min({a, b, c, d}); }
