#include "geometry/planegeometry.h"

#include "foundation/geometryhelpers.h"

#include <cmath>
#include <utility>

void GetCircumCircle(QPointF a, QPointF b, QPointF c, QPointF& centre, double& radius)
{
    // With c counter-clockwise of b seen from a the signed area below is
    // positive; centre and radius do not depend on the order.
    if (AdjustRadian(GetAdjustAtanAngle(a, c) - GetAdjustAtanAngle(a, b), 0) > 0)
        std::swap(b, c);
    const double la = Distance(b, c), lb = Distance(c, a), lc = Distance(a, b);
    double alpha = 0;
    if (lb != 0 && lc != 0)
        alpha = std::acos(std::max(-1.0, std::min(1.0, (lb * lb + lc * lc - la * la) / (2 * lb * lc))));
    const double half = alpha / 2;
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
