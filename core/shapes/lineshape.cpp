/*
 * Lays a closed outline along a two-point axis. Painting, the region test and the change rectangle
 * obtain it the same way: the points are turned until the axis is horizontal, the virtual
 * GetPathPoint writes the outline there, and the result is turned back. Drags edit the work points
 * and keep the two width handles mirrored about the axis midpoint. These entry points first check
 * for four points, because the outline code reads the width handle without a check.
 */
#include "shapes/lineshape.h"

#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "shapes/basicpolygon.h"
#include "shapes/pathrect.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// The outline of shape for pts, turned from the horizontal onto the axis
// pts[0] -> pts[1].
QVector<QPoint> turnedOutline(CDrawObject_LineShapeRectObject* shape, const QPoint* pts)
{
    const int n = shape->m_nPointCount;
    const QPoint z = CenterPoint(pts[0], pts[1]);
    const double a = GetAdjustAtanAngle(pts[0], pts[1]);
    QVector<QPoint> flat(n);
    // The midpoint is the centre of both turns and stays in place, so turning back by a puts the
    // outline on the axis again.
    for (int i = 0; i < n; ++i)
        flat[i] = RotatePoint(pts[i], z, -a);
    QPoint* buffer = DXOutlineBuffer();
    // The count comes from an overridable method, so it is bounded before it sizes the result; a
    // negative one gives an empty outline.
    const int count = std::max(0, std::min(shape->GetPathPoint(flat.data(), buffer), int(CGeometryObject::kMaxPoints)));
    QVector<QPoint> out(count);
    for (int i = 0; i < count; ++i)
        out[i] = RotatePoint(buffer[i], z, a);
    return out;
}

QPoint mirrored(QPoint p, QPoint centre)
{
    // Doubling in 64 bits keeps large coordinates from overflowing before the clamp. A centre x of
    // 10 and a point x of 4 give 16.
    return QPoint(DXClampToInt(2 * qint64(centre.x()) - p.x()), DXClampToInt(2 * qint64(centre.y()) - p.y()));
}

} // namespace

CDrawObject_LineShapeRectObject::CDrawObject_LineShapeRectObject(unsigned short n, long width, long height)
    : CDrawObject_LineShapeObject(n, width, height)
{
    if (m_nPointCount >= 4) {
        const int w = int(width), h = int(height);
        m_ptPoints[0] = QPoint(0, h / 2);
        m_ptPoints[1] = QPoint(w, h / 2);
        m_ptPoints[2] = QPoint(w / 2, 0);
        m_ptPoints[3] = QPoint(w / 2, h);
    }
}

int CDrawObject_LineShapeRectObject::GetPathPoint(QPoint* in, QPoint* out)
{
    // Both ends are shifted by the vector from the midpoint to handle 2, then by its opposite;
    // handle 3 is not read. Axis (0,20)-(100,20) with handle (50,0) gives the shift (0,-20) and
    // the band (0,0), (100,0), (100,40), (0,40), closed by repeating the first point.
    const QPoint m = CenterPoint(in[0], in[1]);
    const qint64 cx = qint64(in[2].x()) - m.x(), cy = qint64(in[2].y()) - m.y();
    auto shifted = [&](QPoint p, int sign) {
        return QPoint(DXClampToInt(p.x() + sign * cx), DXClampToInt(p.y() + sign * cy));
    };
    out[0] = shifted(in[0], 1);
    out[1] = shifted(in[1], 1);
    out[2] = shifted(in[1], -1);
    out[3] = shifted(in[0], -1);
    out[4] = out[0];
    return 5;
}

void CDrawObject_LineShapeRectObject::GetPath(QPainterPath& path, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    const QVector<QPoint> outline = turnedOutline(this, points);
    QPolygonF polygon;
    polygon.reserve(outline.size());
    for (const QPoint& p : qAsConst(outline))
        polygon << QPointF(p);
    path.addPolygon(polygon);
    if (!polygon.isEmpty())
        path.closeSubpath();
}

bool CDrawObject_LineShapeRectObject::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 4)
        return false;
    // The outline is rebuilt from device points, so the test happens in pixels. The whole interior
    // counts as a hit, whatever the fill.
    QVector<QPoint> device(m_nPointCount);
    for (int i = 0; i < m_nPointCount; ++i)
        device[i] = DXDevicePoint(this, i);
    QPainterPath path;
    GetPath(path, device.data());
    return path.contains(QPointF(devicePoint));
}

void CDrawObject_LineShapeRectObject::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    QPainterPath path;
    GetPath(path, points);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    DXDrawShownPath(painter, path);
}

QRect CDrawObject_LineShapeRectObject::GetChangeRect()
{
    QRect rect = CGeometryObject::GetChangeRect();
    if (m_nPointCount < 4)
        return rect;
    // The outline as drawn, turned onto the axis, so that the frame the
    // change commits holds all of it.
    const QVector<QPoint> outline = turnedOutline(this, m_ptWorkPoints);
    // A rectangle from p to p is one pixel and not empty, so uniting it takes the point in.
    for (const QPoint& p : qAsConst(outline))
        rect = rect.united(QRect(p, p));
    return rect;
}

void CDrawObject_LineShapeRectObject::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 4)
        return;
    QPoint* p = m_ptWorkPoints;
    if (k == 0 || k == 1) {
        // The band keeps its width and follows the axis.
        const double half = Distance(p[2], p[3]) / 2;
        p[k] = DXAddClamped(p[k], QPoint(dx, dy));
        // This runs after the end has moved and before the angle is taken, so the handles are set
        // square to the adjusted axis.
        ChangingSize_ShiftAdjust();
        const double g = GetAdjustAtanAngle(p[0], p[1]);
        const double mx = (double(p[0].x()) + p[1].x()) * 0.5, my = (double(p[0].y()) + p[1].y()) * 0.5;
        // The sine is subtracted because y grows downwards. An axis (0,20)-(200,20) with half 20
        // puts handle 2 at (100,0) and handle 3 at (100,40).
        p[2] = QPoint(DXTruncToInt(std::cos(g + DX_PI_2) * half + mx), DXTruncToInt(my - std::sin(g + DX_PI_2) * half));
        p[3] = QPoint(DXTruncToInt(std::cos(g - DX_PI_2) * half + mx), DXTruncToInt(my - std::sin(g - DX_PI_2) * half));
    } else if (k == 2 || k == 3) {
        // The handle stays on the perpendicular through the midpoint, on its
        // own side of the axis; the other one mirrors it.
        const QPoint m = CenterPoint(p[0], p[1]);
        const double l = GetAdjustAtanAngle(p[0], p[1]);
        const double length = Distance(p[0], p[1]);
        // In the turned frame the axis runs right from point 0, so x is fixed at half its length
        // and y is stopped at the axis. With axis (0,20)-(100,20), handle 2 at (50,0) moved by
        // (7,30) becomes (50,20), a band of no width.
        QPoint h = RotatePoint(DXAddClamped(p[k], QPoint(dx, dy)), p[0], -l);
        h.rx() = DXClampToInt(qint64(p[0].x()) + DXTruncToInt(length * 0.5));
        if (k == 3 && h.y() < p[0].y())
            h.ry() = p[0].y();
        if (k == 2 && h.y() > p[0].y())
            h.ry() = p[0].y();
        p[k] = RotatePoint(h, p[0], l);
        // 5 - k swaps 2 and 3.
        p[5 - k] = mirrored(p[k], m);
    }
}
