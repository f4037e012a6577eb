/*
 * Draws and hit-tests two curves that are defined by a few points on a line figure. The Bezier
 * hands its points straight to the painter and distance helpers, while the arc first turns its
 * three points into a centre, radius and sweep with tagArcGeometry::Compute. Drawing, bounds and
 * picking each compute that geometry afresh in their own units, and each handles collinear points,
 * for which no circle exists. Covers relies on a Compute that succeeded.
 */
#include "shapes/basicarc.h"

#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "geometry/planegeometry.h"
#include "shapes/basicpolygon.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

// --- Bezier ------------------------------------------------------------------------------

CDrawObject_Basic_Bezier::CDrawObject_Basic_Bezier(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureLine(n, width, height)
{
    // End 1 goes to the top right and both control points to the bottom corners, so a new curve
    // sags towards the bottom edge.
    if (m_nPointCount >= 4) {
        m_ptPoints[1] = QPoint(int(width), 0);
        m_ptPoints[2] = QPoint(int(width), int(height));
        m_ptPoints[3] = QPoint(0, int(height));
    }
}

void CDrawObject_Basic_Bezier::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    if (!SelectStrokePen(painter))
        return;
    const QPoint* p = points;
    // The order along the curve is 0, 3, 2, 1: point 3 is the control point next to the start and
    // point 1 the far end. IsUponLine must use the same order to test the curve that is drawn.
    DxQtCorrect_Painter_DrawBeziers(painter, p[0].x(), p[0].y(), p[3].x(), p[3].y(), p[2].x(), p[2].y(), p[1].x(),
                                    p[1].y());
}

bool CDrawObject_Basic_Bezier::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    return CalculateBeizer(point, DXDevicePoint(this, 0), DXDevicePoint(this, 3), DXDevicePoint(this, 2),
                           DXDevicePoint(this, 1)) <= 5.0;
}

bool CDrawObject_Basic_Bezier::GetFillPartRgn(QRegion&, QPoint*, QRect, unsigned char part)
{
    // The curve bounds no area of its own.
    return part != 0;
}

// --- arc geometry ------------------------------------------------------------------------

bool tagArcGeometry::Compute(QPointF first, QPointF second, QPointF middle)
{
    start = first;
    end = second;
    // On failure start and end hold the points as given, but startAngle and sweep are not updated,
    // so callers must check the result first.
    GetCircumCircle(first, second, middle, centre, radius);
    if (radius == 0)
        return false;
    GetArcEnd(centre, middle, start, end);
    // Subtracting from 360 turns a counter-clockwise angle into a clockwise one. Ends at 0 and 90
    // degrees give s = 360 and e = 270, a sweep of -90.
    const double s = 360 - GetAdjustAtanAngle(centre, start) * 180 / DX_PI;
    const double e = 360 - GetAdjustAtanAngle(centre, end) * 180 / DX_PI;
    startAngle = s;
    sweep = GetDegreeSweep(s, e, -1);
    return true;
}

bool tagArcGeometry::Covers(QPointF p) const
{
    // Angles are taken relative to the start, so an arc may cross 0 degrees. From 350 to 80 the
    // span is 90: a point at 20 lies 30 along and is covered, one at 340 lies 350 along and is
    // not.
    const double from = GetAdjustAtanAngle(centre, start);
    const double span = AdjustRadian(GetAdjustAtanAngle(centre, end) - from, 1);
    return AdjustRadian(GetAdjustAtanAngle(centre, p) - from, 1) <= span;
}

// --- arc ---------------------------------------------------------------------------------

CDrawObject_Basic_Arc::CDrawObject_Basic_Arc(unsigned short n, long r)
    : CDrawObject_Basic_PureLine(n, r, r)
{
    if (m_nPointCount >= 3) {
        // The middle point lies at 45 degrees on the circle: r = 1000 gives q = 707 and the point
        // (293, 707).
        const int q = DXTruncToInt(double(r) * 0.7071067811865476);
        m_ptPoints[2] = QPoint(int(r) - q, q);
    }
}

void CDrawObject_Basic_Arc::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3)
        return;
    if (!SelectStrokePen(painter))
        return;
    tagArcGeometry arc;
    if (!arc.Compute(QPointF(points[0]), QPointF(points[1]), QPointF(points[2]))) {
        painter.drawLine(points[0], points[2]);
        painter.drawLine(points[2], points[1]);
        return;
    }
    // The arc's square on whole pixels (as floating point: a circle far
    // larger than the page must not overflow its integer rectangle).
    const double r = arc.radius;
    const QRectF square(std::trunc(arc.centre.x() - r), std::trunc(arc.centre.y() - r), std::trunc(2 * r),
                        std::trunc(2 * r));
    DxQtCorrect_Painter_drawArc(painter, square, arc.startAngle, arc.sweep);
}

QRect CDrawObject_Basic_Arc::GetViewValidRect()
{
    // The arc's own box already holds all it draws: its frame and the
    // bounds of its path.
    const QRect base = GetRect();
    if (m_nPointCount < 3 || m_propLine.m_nStyle == 0)
        return base;
    const QPointF origin(GetRect().topLeft());
    const QPointF a = origin + QPointF(m_ptPoints[0]), b = origin + QPointF(m_ptPoints[1]);
    const QPointF m = origin + QPointF(m_ptPoints[2]);
    tagArcGeometry arc;
    if (!arc.Compute(a, b, m))
        return base;
    const QPointF z = arc.centre;
    const double r = arc.radius;
    // The ends, the middle and the circle's extreme points that lie on the
    // arc bound it.
    const QPointF candidates[] = {arc.start, arc.end, m, {z.x() - r, z.y()}, {z.x(), z.y() + r},
                                  {z.x() + r, z.y()}, {z.x(), z.y() - r}};
    // The box starts as the frame and can only grow. With centre (0, 0), radius 100, ends (60,
    // -80) and (60, 80) and middle (80, 60), the covered extreme (100, 0) moves the right side
    // from 80 to 100.
    double left = base.left(), top = base.top(), right = base.right(), bottom = base.bottom();
    for (const QPointF& p : candidates) {
        if (!arc.Covers(p))
            continue;
        left = std::min(left, std::trunc(p.x()));
        right = std::max(right, std::trunc(p.x()));
        top = std::min(top, std::trunc(p.y()));
        bottom = std::max(bottom, std::trunc(p.y()));
    }
    return QRect(QPoint(DXTruncToInt(left), DXTruncToInt(top)), QPoint(DXTruncToInt(right), DXTruncToInt(bottom)));
}

bool CDrawObject_Basic_Arc::PtInRegion(QPoint devicePoint)
{
    const QRect r = GetRegionRect();
    return QRect(ToDevice(r.topLeft()), ToDevice(r.bottomRight())).contains(devicePoint);
}

bool CDrawObject_Basic_Arc::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 3)
        return false;
    // Device points make the limit of 5.0 a distance on screen, whatever the zoom; the tolerance
    // argument is not used.
    const QPoint a = DXDevicePoint(this, 0), b = DXDevicePoint(this, 1), m = DXDevicePoint(this, 2);
    tagArcGeometry arc;
    if (!arc.Compute(QPointF(a), QPointF(b), QPointF(m))) {
        // Three collinear points are drawn as two segments.
        return std::min(CalculatePointToLineDistanceWithOutExtensionLine(point, a, m),
                        CalculatePointToLineDistanceWithOutExtensionLine(point, m, b)) <= 5.0;
    }
    const QPointF p(point);
    // Beside the arc the distance is the radial one, so 103 from the centre of a radius 100 circle
    // counts as 3. Beyond the ends the nearer end decides, which keeps the undrawn rest of the
    // circle from being hit.
    const double d = arc.Covers(p) ? std::abs(Distance(p, arc.centre) - arc.radius)
                                   : std::min(Distance(p, arc.start), Distance(p, arc.end));
    return d <= 5.0;
}
