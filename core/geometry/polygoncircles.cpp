/*
 * Places a circle about the mean of a parent polygon's corners, running through its first corner
 * or through the middle of its first edge. Init2 works from the committed points and sets the
 * circle's box and the points inside it. ChangingSize repeats the calculation on the work points
 * during a drag, with the same Centre and Radius, so both round alike.
 */
#include "geometry/polygoncircles.h"

#include <cmath>

using namespace DXConstruction;

namespace DXPolygonCircles {

QPoint Centre(const QPoint* points, int n)
{
    double sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
        sx += points[i].x();
        sy += points[i].y();
    }
    // Adding 0.5 before floor rounds halves upward on both sides of zero: 2.5 gives 3 and -2.5
    // gives -2. With n = 0 nothing is divided and the result is (0, 0).
    return n > 0 ? QPoint(DXTruncToInt(std::floor(sx / n + 0.5)), DXTruncToInt(std::floor(sy / n + 0.5))) : QPoint();
}

int Radius(QPoint m, QPoint p0, QPoint p1, bool inscribed)
{
    if (!inscribed)
        return DXTruncToInt(Distance(p0, m));
    return DXTruncToInt(Distance(QPointF(m), (QPointF(p0) + QPointF(p1)) / 2));
}

} // namespace DXPolygonCircles

void CDrawObject_Geometry_Polygon_Circum_Circle::Init2()
{
    CGeometryObject* polygon = Parent(this, 0);
    if (!polygon || polygon->GetPointCount() < 2 || m_nPointCount < 4)
        return;
    const QPoint m = DXPolygonCircles::Centre(polygon->m_ptPoints, polygon->GetPointCount());
    const int r = DXPolygonCircles::Radius(m, polygon->m_ptPoints[0], polygon->m_ptPoints[1], IsInscribed());
    const int k = DXTruncToInt(0.7071067811865476 * r);
    m_ptPoints[0] = QPoint(r, r);
    m_ptPoints[1] = QPoint(2 * r, r);
    // Both marks start on one diagonal point: for r = 100, k is 70 and they lie at (170, 170).
    m_ptPoints[2] = m_ptPoints[3] = QPoint(r + k, r + k);
    m_nWidth = m_nHeight = 2 * r;
    const QRect own = GetRect(), source = polygon->GetRect();
    m_nX = DXClampToInt(qint64(m_nX) + m.x() + source.left() - own.left() - r);
    m_nY = DXClampToInt(qint64(m_nY) + m.y() + source.top() - own.top() - r);
    m_nAnchorLine = polygon->m_nAnchorLine;
}

int CDrawObject_Geometry_Polygon_Circum_Circle::GetDragTagPoint(QPoint* points)
{
    return SectorEndTags(this, IsSector(), points);
}

void CDrawObject_Geometry_Polygon_Circum_Circle::ChangingSize(int dx, int dy)
{
    CGeometryObject* polygon = Parent(this, 0);
    if (!polygon || polygon->GetPointCount() < 2 || m_nPointCount < 4)
        return;
    if (IsHeld(this)) {
        // The marks' tags are the circle's points 2 and 3.
        if (m_nDragType == 0 || m_nDragType == 1) {
            // The number is raised for the base call only, so the next step of the drag finds 0 or
            // 1 again.
            m_nDragType += 2;
            CDrawObject_Basic_Circle::ChangingSize(dx, dy);
            m_nDragType -= 2;
        }
        return;
    }
    QPoint* w = m_ptWorkPoints;
    const QPoint m = DXPolygonCircles::Centre(polygon->m_ptWorkPoints, polygon->GetPointCount());
    const int r = DXPolygonCircles::Radius(m, polygon->m_ptWorkPoints[0], polygon->m_ptWorkPoints[1], IsInscribed());
    // The directions come from the committed marks, so they hold while the radius changes.
    const double b = GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[2]);
    const double c = GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[3]);
    w[0] = m;
    w[1] = DXAddClamped(m, QPoint(r, 0));
    w[2] = Up(m, b, r);
    w[3] = Up(m, c, r);
}
