/*
 * Places the lines belonging to a vertex of a triangle and the circles around or inside it, and
 * keeps them in step with that triangle. Init2 computes from the committed vertices and fixes the
 * object's place; ChangingSize repeats the geometry on the working vertices and writes to
 * m_ptWorkPoints. The kinds differ in the virtual GetEndPoint and GetCircleInfo, so placing and
 * following are written once for the lines and once for the circles. A line keeps the vertex
 * picked in Init2 in m_byVertex, which is saved with it and used again on later changes.
 */
#include "geometry/trianglelines.h"

#include "foundation/filetag.h"
#include "shapes/basictriangle.h"

#include <QtCore/QIODevice>

#include <cmath>

using namespace DXConstruction;

namespace DXTriangleLines {

QPoint Vertex(CGeometryObject* triangle, int i, bool working)
{
    return working ? triangle->m_ptWorkPoints[i] : Committed(triangle, i);
}

// Intersects the line v2 v3 (slope k) with its perpendicular through v1 (slope m). For v1 (0, 0),
// v2 (4, 0), v3 (0, 4): k = -1, m = 1, g = 0, x = 4 / 2 = 2, so the foot is (2, 2). The foot may
// lie beyond the ends of the side.
QPoint AltitudeFoot(QPoint v1, QPoint v2, QPoint v3)
{
    // Upright and level sides must go first: one would divide by zero in k, the other in -1 / k.
    // Equal v2 and v3 end here too.
    if (v2.x() == v3.x())
        return QPoint(v2.x(), v1.y());
    if (v2.y() == v3.y())
        return QPoint(v1.x(), v2.y());
    const double k = (double(v2.y()) - v3.y()) / (double(v2.x()) - v3.x());
    const double m = -1 / k;
    const double g = v1.y() - m * v1.x();
    const double x = (v2.y() - v2.x() * k - g) / (m - k);
    return QPoint(DXTruncToInt(x), DXTruncToInt(m * x + g));
}

void InscribedCircle(QPointF v1, QPointF v2, QPointF v3, QPointF& centre, double& radius)
{
    const double a = Distance(v2, v3), b = Distance(v3, v1), c = Distance(v1, v2);
    centre = v1;
    radius = 0;
    // A side of no length leaves no angle to halve.
    if (a == 0 || b == 0 || c == 0)
        return;
    // Half the angle at v1, by the law of cosines. Rounding can push the cosine of a flat triangle
    // just past 1 or -1, where acos gives NaN, hence the clamp.
    const double h = std::acos(std::max(-1.0, std::min(1.0, (c * c + b * b - a * a) / b / c * 0.5))) * 0.5;
    if (h == 0)
        return;
    const QPointF f = GetUprightPoint(v1, v2, v3);
    // Twice the area over the perimeter; d is the distance from v1 to the point of contact. For v1
    // (0, 0), v2 (4, 0), v3 (0, 3): r = 2.4 * 5 / 12 = 1, h is 45 degrees, d = 1, and the centre
    // is (1, 1).
    const double r = Distance(v1, f) * a * 0.5 * 2 / (a + b + c);
    const double d = std::sin(DX_PI / 2 - h) * r / std::sin(h);
    const double theta = GetAdjustAtanAngle(v1, v2);
    // With v1 v2 turned level, the centre lies d along it and r off it, on the side where v3
    // falls; the result is then turned back.
    const QPointF turned = RotatePoint(v3, v1, -theta);
    const QPointF p(v1.x() + d, turned.y() < v1.y() ? v1.y() - r : v1.y() + r);
    centre = RotatePoint(p, v1, theta);
    radius = r;
}

} // namespace DXTriangleLines

using namespace DXTriangleLines;

namespace {

bool isTriangle(CGeometryObject* t) { return t && t->GetPointCount() >= 3; }

} // namespace

// --- the four lines ---------------------------------------------------------------

void CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line::Init2()
{
    auto* triangle = dynamic_cast<CDrawObject_Basic_Triangle*>(Parent(this, 0));
    if (!isTriangle(triangle) || m_nPointCount < 2)
        return;
    // Picked once, from the object's own box corner, so it must be read before PlaceOnPoints gives
    // the line its new place.
    m_byVertex = quint8(triangle->GetShortestPoint(GetRect().topLeft()));
    const int i = m_byVertex;
    QPoint ends[2];
    GetEndPoint(Vertex(triangle, i, false), Vertex(triangle, (i + 1) % 3, false), Vertex(triangle, (i + 2) % 3, false),
                ends[0], ends[1]);
    PlaceOnPoints(this, triangle, ends, 2);
}

void CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line::ChangingSize(int, int)
{
    CGeometryObject* triangle = Parent(this, 0);
    // A held line ignores the drag, since its ends follow from the triangle alone.
    if (IsHeld(this) || !isTriangle(triangle) || m_nPointCount < 2)
        return;
    const int i = m_byVertex % 3;
    GetEndPoint(Vertex(triangle, i, true), Vertex(triangle, (i + 1) % 3, true), Vertex(triangle, (i + 2) % 3, true),
                m_ptWorkPoints[0], m_ptWorkPoints[1]);
}

bool CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line::OnLoadDeriveProperty(QIODevice* device, quint16 tag,
                                                                               quint32 length)
{
    if (tag != DX_TAG_TRIANGLE_VERTEX)
        return CDrawObject_Basic_Line_NoHotActor::OnLoadDeriveProperty(device, tag, length);
    quint8 v = 0;
    // A failed read keeps the former vertex; the tag counts as handled either way.
    if (DxRead(device, v))
        m_byVertex = v;
    return true;
}

void CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line::OnSaveDeriveProperty(QIODevice* device)
{
    CDrawObject_Basic_Line_NoHotActor::OnSaveDeriveProperty(device);
    DxWrite<quint16>(device, DX_TAG_TRIANGLE_VERTEX);
    // The length covers the one vertex byte that follows and must change with it.
    DxWrite<quint32>(device, 1);
    DxWrite<quint8>(device, m_byVertex);
}

void CDrawObject_Geometry_Triangle_Angle_Bisector::GetEndPoint(QPoint a, QPoint b, QPoint c, QPoint& start, QPoint& end)
{
    start = a;
    end = b == c ? b : GetTriangleAngleBisectorEnd(a, b, c);
}

void CDrawObject_Geometry_Triangle_Median::GetEndPoint(QPoint a, QPoint b, QPoint c, QPoint& start, QPoint& end)
{
    start = a;
    end = CenterPoint(b, c);
}

void CDrawObject_Geometry_Triangle_High::GetEndPoint(QPoint a, QPoint b, QPoint c, QPoint& start, QPoint& end)
{
    start = a;
    end = AltitudeFoot(a, b, c);
}

void CDrawObject_Geometry_Triangle_Mesoposition::GetEndPoint(QPoint a, QPoint b, QPoint c, QPoint& start, QPoint& end)
{
    start = CenterPoint(a, b);
    end = CenterPoint(a, c);
}

// --- the two circles --------------------------------------------------------------

void CDrawObject_Geometry_Triangle_Circum_Circle::GetCircleInfo(QPointF a, QPointF b, QPointF c, QPointF& centre,
                                                              double& radius)
{
    GetCircumCircle(a, b, c, centre, radius);
}

void CDrawObject_Geometry_Triangle_Inscribed_Circle::GetCircleInfo(QPointF a, QPointF b, QPointF c, QPointF& centre,
                                                                 double& radius)
{
    InscribedCircle(a, b, c, centre, radius);
}

void CDrawObject_Geometry_Triangle_Circum_Circle::Init2()
{
    CGeometryObject* triangle = Parent(this, 0);
    if (!isTriangle(triangle) || m_nPointCount < 4)
        return;
    QPointF centre;
    double r = 0;
    GetCircleInfo(Vertex(triangle, 0, false), Vertex(triangle, 1, false), Vertex(triangle, 2, false), centre, r);
    // Points are relative to a box of side 2t: r = 10 gives t = 10, s = 7, centre (10, 10),
    // right-hand point (20, 10) and both arc ends (17, 17). The 64-bit sums and clamping cope with
    // the huge radius of a nearly flat triangle.
    const int t = DXTruncToInt(r);
    const int s = DXTruncToInt(r * 0.7071067811865476);
    m_ptPoints[0] = QPoint(t, t);
    m_ptPoints[1] = QPoint(DXClampToInt(2 * qint64(t)), t);
    m_ptPoints[2] = m_ptPoints[3] = QPoint(DXClampToInt(qint64(t) + s), DXClampToInt(qint64(t) + s));
    m_nWidth = m_nHeight = DXClampToInt(2 * qint64(t));
    const QPoint o = triangle->GetRect().topLeft();
    m_nAnchorLine = triangle->m_nAnchorLine;
    m_nX = DXTruncToInt(triangle->m_nX + centre.x() - o.x() - r);
    m_nY = DXTruncToInt(triangle->m_nY + centre.y() - o.y() - r);
}

void CDrawObject_Geometry_Triangle_Circum_Circle::ChangingSize(int dx, int dy)
{
    CGeometryObject* triangle = Parent(this, 0);
    if (m_nPointCount < 4)
        return;
    if (IsHeld(this)) {
        if (m_nDragType < 0)
            return;
        // Its handles are the arc's ends, points 2 and 3 of the circle.
        m_nDragType += 2;
        CDrawObject_Basic_Circle::ChangingSize(dx, dy);
        m_nDragType -= 2;
        return;
    }
    if (!isTriangle(triangle))
        return;
    QPointF centre;
    double r = 0;
    GetCircleInfo(Vertex(triangle, 0, true), Vertex(triangle, 1, true), Vertex(triangle, 2, true), centre, r);
    const QPoint c(DXTruncToInt(centre.x()), DXTruncToInt(centre.y()));
    QPoint* w = m_ptWorkPoints;
    w[0] = c;
    w[1] = QPoint(DXClampToInt(qint64(c.x()) + DXTruncToInt(r)), c.y());
    // The arc's ends keep their committed directions from the centre; only the radius changes.
    for (int k = 2; k < 4; ++k)
        w[k] = Up(c, GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[k]), r);
}

int CDrawObject_Geometry_Triangle_Circum_Circle::GetDragTagPoint(QPoint* points)
{
    if (m_byMode == 0 || m_nPointCount < 4)
        return 0;
    if (points) {
        points[0] = m_ptPoints[2];
        points[1] = m_ptPoints[3];
    }
    return 2;
}
