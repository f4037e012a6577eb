/*
 * Turns a frame's control points into an outline and uses that same outline for painting and
 * hit-testing. Painting takes the points as handed in, while hit tests first take both the control
 * points and the tested point back to the unturned frame. Vertex-list frames write their outline
 * into a per-thread buffer, from which it becomes either a path or a series of edge distances.
 * Corner drags rescale the handles on which such outlines depend.
 */
#include "shapes/pathrect.h"

#include "foundation/dxpainter.h"
#include "foundation/hittest.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

DXFrame::DXFrame(const QPoint* p)
    : L(p[0].x()), R(p[1].x()), T(p[0].y()), B(p[2].y()), MX((L + R) / 2), MY((T + B) / 2), k(0.0)
{
    // Subtracted as doubles, since extreme int coordinates could overflow. A frame 200 wide and
    // 100 high gives k = 0.5; k is negative when just one side runs backwards.
    const double w = double(p[2].x()) - p[0].x(), h = double(p[2].y()) - p[0].y();
    if (w != 0 && h != 0)
        k = h / w;
}

DXVertexWriter& DXVertexWriter::operator()(qint64 x, qint64 y)
{
    m_out[m_n++] = QPoint(DXClampToInt(x), DXClampToInt(y));
    return *this;
}

QPoint* DXOutlineBuffer()
{
    static thread_local QVector<QPoint> buffer(CGeometryObject::kMaxPoints);
    return buffer.data();
}

QVector<QPoint> DXUnturnedDevicePoints(CGeometryObject* object, QPoint& point)
{
    QPoint centre;
    const double a = object->GetRotateInfo(centre);
    const QPoint origin = object->GetRect().topLeft();
    QVector<QPoint> device(object->m_nPointCount);
    // Stored points are relative to the frame's top left, so the origin is added before turning
    // about the centre. The tested point is already in device coordinates and therefore turns
    // about the centre's device position.
    for (int i = 0; i < object->m_nPointCount; ++i)
        device[i] = object->ToDevice(RotatePoint(DXAddClamped(origin, object->m_ptPoints[i]), centre, -a));
    point = RotatePoint(point, object->ToDevice(centre), -a);
    return device;
}

void DXCornerDragKeepingHandles(CDrawObject_Basic_PureRect* object, int dx, int dy)
{
    if (object->m_nPointCount < 4)
        return;
    QPoint* w = object->m_ptWorkPoints;
    // Read before the corner rule below overwrites the work points. With the left edge staying at
    // 0, a handle at x = 30 in a width of 100 moves to 45 when the width becomes 150.
    const qint64 oldL = w[0].x(), oldT = w[0].y();
    const qint64 oldWidth = qint64(w[1].x()) - w[0].x(), oldHeight = qint64(w[3].y()) - w[0].y();
    object->CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
    if (oldWidth == 0 || oldHeight == 0)
        return;
    const qint64 width = qint64(w[1].x()) - w[0].x(), height = qint64(w[3].y()) - w[0].y();
    // Multiplied before dividing: an unchanged side gives its points back exactly.
    for (int i = 4; i < object->m_nPointCount; ++i) {
        const double x = double(w[i].x() - oldL) * double(width) / double(oldWidth);
        const double y = double(w[i].y() - oldT) * double(height) / double(oldHeight);
        w[i] = QPoint(DXClampToInt(w[0].x() + qint64(DXTruncToInt(x))), DXClampToInt(w[0].y() + qint64(DXTruncToInt(y))));
    }
}

// --- path frame --------------------------------------------------------------------

bool CDrawObject_Abstract_PathRect::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 4)
        return false;
    QVector<QPoint> device = DXUnturnedDevicePoints(this, devicePoint);
    QPainterPath path;
    GetPath(path, device.data());
    // Unless GetPath sets another fill rule, Qt's odd-even default applies, so doubly enclosed
    // areas count as outside.
    return path.contains(QPointF(devicePoint));
}

void CDrawObject_Abstract_PathRect::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    QPainterPath path;
    GetPath(path, points);
    const tagDrawModes modes = GetDrawModes();
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    DXDrawShownPath(painter, path);
}

// --- vertex-list frame ---------------------------------------------------------------

bool CDrawObject_Abstract_LinePathRect::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    QVector<QPoint> device = DXUnturnedDevicePoints(this, point);
    QPoint* outline = DXOutlineBuffer();
    const int n = std::min(GetPathPoint(device.data(), outline), int(kMaxPoints));
    double nearest = DX_HIT_NONE;
    for (int i = 0; i < n; ++i) {
        const QPoint a = outline[i], b = outline[(i + 1) % n];
        // The repeated first vertex closes the outline; it is no edge.
        if (a != b)
            nearest = std::min(nearest, Distance(point, a, b));
    }
    // Measured in device coordinates, so the reach on screen is the same at every zoom; the
    // caller's tolerance plays no part.
    return nearest <= 5.0;
}

void CDrawObject_Abstract_LinePathRect::GetPath(QPainterPath& path, QPoint* points)
{
    QPoint* outline = DXOutlineBuffer();
    const int n = std::min(GetPathPoint(points, outline), int(kMaxPoints));
    // Copies the vertices, so the path stays valid when the shared buffer is written again.
    QPolygonF polygon;
    polygon.reserve(n);
    for (int i = 0; i < n; ++i)
        polygon << QPointF(outline[i]);
    path.addPolygon(polygon);
}
