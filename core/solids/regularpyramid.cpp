/*
 * Builds, hit-tests, resizes and paints an oblique view of a pyramid from four stored points and a
 * side count. Init asks for the count and SetSideCount lays out the points; until that succeeds
 * HasPolygon is false, and drawing and hit tests do nothing. GetVertex rebuilds the base from
 * points 0 to 2 and fits only a horizontal edge 0-1, so callers holding turned points go through
 * TurnedVertex or UprightBody. Pick points, pick lines and the painter number vertices alike: 0 to
 * n - 1 round the base, then n for the apex.
 */
#include "solids/regularpyramid.h"

#include "document/commanddialogs.h"
#include "foundation/geometryhelpers.h"
#include "solids/solidprojection.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QPoint mapped(QPoint p) { return GetMappingPoint(p, kDXSolidMapAngle, kDXSolidMapScale); }

// The initial polygon of n sides, circumradius 2000, projected; front edge
// (vertices 0 and 1) parallel to the x axis.
void initialPolygon(int n, QPoint* out)
{
    const double t = DX_2PI / n;
    for (int i = 0; i < n; ++i) {
        // The x and z angles lie half a turn apart, which flips the sine and puts positive z at
        // the front. With n = 4, vertices 0, 1 and 2 come from (-1414, 1414), (1414, 1414) and
        // (1414, -1414).
        const int x = DXTruncToInt(2000 * std::cos(DX_3PI_2 - t / 2 + i * t));
        const int z = DXTruncToInt(2000 * std::sin(DX_PI_2 - t / 2 + i * t));
        out[i] = mapped(QPoint(x, z));
    }
}

// Bounding rectangle of points (and of whatever r holds already).
QRect boundsOf(const QPoint* p, int n, QRect r = QRect())
{
    // A default QRect is null and the union ignores it, so the bounds then start from the first
    // point alone.
    for (int i = 0; i < n; ++i)
        r |= QRect(p[i], p[i]);
    return r;
}

} // namespace

CDrawObject_Geometry_Solid_Regular_Pyramid::CDrawObject_Geometry_Solid_Regular_Pyramid()
    : CDXSolidObject<CDrawObject_Basic_Polygon_Base>(0, 0, 0), m_propHiddenLine(DXHiddenLineDefault())
{
    m_nExactPointCount = 4;
}

QVector<DXSolidField> CDrawObject_Geometry_Solid_Regular_Pyramid::SolidFields()
{
    // Holds just the members this class adds; m_propLine and m_propFill, which SolidPages also
    // offers, are inherited.
    return {{DXSolidField::SideCount, &m_nSideCount},
            {DXSolidField::Line, &m_propHiddenLine},
            {DXSolidField::Fill, &m_propBaseFill}};
}

QVector<DXSolidPage> CDrawObject_Geometry_Solid_Regular_Pyramid::SolidPages()
{
    return {{DXSolidPage::Line, "IDS_PROPERTY_TITLE_LINE", &m_propLine},
            {DXSolidPage::Line, "IDS_PROPERTY_HIDDENLINE", &m_propHiddenLine},
            {DXSolidPage::Fill, "IDS_PROPERTY_SIDE", &m_propFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_BOTTOMSIDE", &m_propBaseFill},
            {DXSolidPage::Rotate, "IDS_PROPERTY_TITLE_ROTATE", nullptr}};
}

bool CDrawObject_Geometry_Solid_Regular_Pyramid::Init(int)
{
    int n = 6;
    if (!CDXCommandDialogs::Instance()->RunPolygonBorderCount(n))
        return false;
    // The call is virtual, so the prism and the frustum lay out their own points from the same
    // question.
    return SetSideCount(n);
}

bool CDrawObject_Geometry_Solid_Regular_Pyramid::SetSideCount(int n)
{
    // Tested before anything is written: a refused count leaves the object as it was, and the
    // narrowing to qint16 loses nothing.
    if (!DXIsValidSideCount(n))
        return false;
    m_nSideCount = qint16(n);
    SetPointCount(4);
    DXVertexArray v;
    initialPolygon(n, v.data());
    int minX = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < n; ++i) {
        minX = std::min(minX, v[i].x());
        maxX = std::max(maxX, v[i].x());
        maxY = std::max(maxY, v[i].y());
    }
    m_nWidth = maxX - minX;
    m_nHeight = maxY + 3000;
    // The shift by -minX brings the leftmost vertex to x 0, and the 3000 puts the origin of the
    // projected polygon straight below the apex, which sits at y 0.
    for (int i = 0; i < 3; ++i)
        m_ptPoints[i] = QPoint(v[i].x() - minX, v[i].y() + 3000);
    m_ptPoints[3] = QPoint(-minX, 0);
    InitPt1();
    return true;
}

int CDrawObject_Geometry_Solid_Regular_Pyramid::Apothem(double a) const
{
    // Equals a / (2 tan(pi / n)), a length in the flat base before projection: a side of 1000
    // gives 866 for n = 6 and 288 for n = 3.
    return DXTruncToInt(std::tan(DX_PI_2 - DX_PI / m_nSideCount) * a / 2);
}

void CDrawObject_Geometry_Solid_Regular_Pyramid::GetVertex(QPoint p0, QPoint p1, QPoint p2, QPoint* out) const
{
    const int n = m_nSideCount;
    if (!DXIsValidSideCount(n))
        return;
    out[0] = p0;
    out[1] = p1;
    out[2] = p2;
    if (n < 4)
        return;
    const double a = Distance(p0, p1);
    const int h = DXTruncToInt(a / 2);
    const int m = Apothem(a);
    // In the flat base with p0 as origin the centre is (h, -m), behind the front edge, and r is
    // the circumradius. For n = 4 and a side of 1001, h and m are 500 and vertex 3 falls at about
    // (0, -1000), straight behind p0.
    const double r = Distance(QPoint(h, -m), QPoint(0, 0));
    const double step = DX_2PI / n;
    // From this angle i = 0 would land on p0 and i = 1 on p1, so the loop carries on from the
    // given vertices.
    const double start = DX_3PI_2 - DX_PI / n;
    for (int i = 3; i < n; ++i) {
        const double theta = start + i * step;
        const int x = DXSatSum(h, DXTruncToInt(r * std::cos(theta)));
        const int z = DXClampToInt(-qint64(m) - DXTruncToInt(r * std::sin(theta)));
        out[i] = DXAddClamped(p0, mapped(QPoint(x, z)));
    }
}

QPoint CDrawObject_Geometry_Solid_Regular_Pyramid::GetBaseCenterPoint(QPoint p0, QPoint p1) const
{
    if (!DXIsValidSideCount(m_nSideCount))
        return p0;
    const double a = Distance(p0, p1);
    return DXAddClamped(p0, mapped(QPoint(DXTruncToInt(a / 2), -Apothem(a))));
}

void CDrawObject_Geometry_Solid_Regular_Pyramid::TurnedVertex(const QPoint* p, QPoint* out) const
{
    const double angle = GetAdjustAtanAngle(p[0], p[1]);
    if (angle == 0.0) {
        GetVertex(p[0], p[1], p[2], out);
        return;
    }
    // A turned oblique view is not the oblique view of a turned base, so the points are first
    // turned back about point 0, the polygon is generated there, and the result is turned forward
    // again. Point 0 is the pivot and stays put.
    GetVertex(p[0], RotatePoint(p[1], p[0], -angle), RotatePoint(p[2], p[0], -angle), out);
    for (int i = 1; i < m_nSideCount; ++i)
        out[i] = RotatePoint(out[i], p[0], angle);
}

void CDrawObject_Geometry_Solid_Regular_Pyramid::ToDrawn(const QPoint* page, QPoint* out, int n, QPoint c)
{
    // Each page point is read before its slot is written, so page and out may be the same array,
    // as in DrawNormal.
    for (int i = 0; i < n; ++i)
        out[i] = DXSubClamped(ToDevice(page[i]), c);
}

double CDrawObject_Geometry_Solid_Regular_Pyramid::GetRotateInfo(QPoint& centre)
{
    if (m_nPointCount < 4) {
        centre = GetRect().center();
        return 0.0;
    }
    const QPoint* p = m_bDrawDragShape ? m_ptWorkPoints : m_ptPoints;
    if (m_bDrawDragShape) {
        // During a drag the centre is the stored one and does not follow the changing shape; only
        // the angle comes from the working points.
        centre = m_ptRotateCenter;
    } else {
        // The mean of points 0, 1 and 3, relative to the rectangle's corner; the 64-bit sums keep
        // large coordinates from overflowing.
        const qint64 sx = qint64(p[0].x()) + p[1].x() + p[3].x();
        const qint64 sy = qint64(p[0].y()) + p[1].y() + p[3].y();
        centre = DXAddClamped(GetRect().topLeft(), QPoint(DXClampToInt(sx / 3), DXClampToInt(sy / 3)));
    }
    return GetAdjustAtanAngle(p[0], p[1]);
}

int CDrawObject_Geometry_Solid_Regular_Pyramid::GetJoinContain(QPoint* points, int index, short* reverse,
                                                              QPoint* source)
{
    if (!HasPolygon())
        return 0;
    const int n = m_nSideCount;
    const QPoint* p = source ? source : m_ptPoints;
    DXVertexArray v;
    TurnedVertex(p, v.data());
    qint64 sy = 0;
    for (int i = 0; i < n; ++i)
        sy += v[i].y();
    v[n] = p[3];
    // The foot below the apex, at the mean height of the base vertices, is offered as a join point
    // too, which makes n + 2 in the list.
    v[n + 1] = QPoint(p[3].x(), DXClampToInt(sy / n));
    return DXJoinFromList(v.data(), n + 2, points, index, reverse);
}

int CDrawObject_Geometry_Solid_Regular_Pyramid::GetPickPointCount() { return HasPolygon() ? m_nSideCount + 1 : 0; }

QPoint CDrawObject_Geometry_Solid_Regular_Pyramid::GetPickPoint(int i, QPoint* points)
{
    if (!HasPolygon() || i < 0)
        return QPoint();
    const QPoint* p = points ? points : m_ptPoints;
    if (i >= m_nSideCount)
        return p[3];
    DXVertexArray v;
    TurnedVertex(p, v.data());
    return v[i];
}

bool CDrawObject_Geometry_Solid_Regular_Pyramid::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    // A null argument gives true before the polygon is looked at, so that result says nothing
    // about a hit.
    if (!point || !first || !second)
        return true;
    if (!HasPolygon())
        return false;
    const int n = m_nSideCount;
    std::array<int, 2 * DXCounts::kMaxCount> a{}, b{};
    for (int i = 0; i < n; ++i) {
        a[i] = i;
        b[i] = (i + 1) % n;
        a[n + i] = n;
        b[n + i] = i;
    }
    return GetPickLine(*point, *first, *second, a.data(), b.data(), 2 * n);
}

int CDrawObject_Geometry_Solid_Regular_Pyramid::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 4)
        return 0;
    if (points) {
        // This order gives m_nDragType its meaning in ChangingSize: 0 is the front-right vertex, 1
        // the apex.
        points[0] = m_ptPoints[1];
        points[1] = m_ptPoints[3];
    }
    return 2;
}

bool CDrawObject_Geometry_Solid_Regular_Pyramid::UprightBody(QPoint* absolute, QPoint& devicePoint)
{
    if (!HasPolygon())
        return false;
    DXUprightPoints(this, absolute, 4, devicePoint);
    return true;
}

bool CDrawObject_Geometry_Solid_Regular_Pyramid::PtInRegion(QPoint devicePoint)
{
    QPoint p[4];
    if (!UprightBody(p, devicePoint))
        return false;
    const int n = m_nSideCount;
    DXVertexArray v;
    GetVertex(p[0], p[1], p[2], v.data());
    for (int i = 0; i < n; ++i)
        v[i] = ToDevice(v[i]);
    // The base and the n side triangles together cover the whole silhouette, wherever the apex
    // lies.
    if (PtInPloygonExtra(devicePoint, v.data(), n))
        return true;
    const QPoint apex = ToDevice(p[3]);
    for (int i = 0; i < n; ++i) {
        QPoint t[3] = {apex, v[i], v[(i + 1) % n]};
        if (PtInPloygonExtra(devicePoint, t, 3))
            return true;
    }
    return false;
}

bool CDrawObject_Geometry_Solid_Regular_Pyramid::IsUponLine(QPoint point, double)
{
    QPoint p[4];
    if (!UprightBody(p, point))
        return false;
    const int n = m_nSideCount;
    DXVertexArray v;
    GetVertex(p[0], p[1], p[2], v.data());
    const QPoint apex = ToDevice(p[3]);
    std::array<QPoint, 4 * DXCounts::kMaxCount> ends;
    for (int i = 0; i < n; ++i)
        v[i] = ToDevice(v[i]);
    for (int i = 0; i < n; ++i) {
        // Each side adds two segments, its base edge and its lateral edge. Hidden edges count as
        // well, and the limit is 5 whatever tolerance the caller passes.
        ends[4 * i] = v[i];
        ends[4 * i + 1] = v[(i + 1) % n];
        ends[4 * i + 2] = apex;
        ends[4 * i + 3] = v[i];
    }
    return DXDistanceToSegments(point, ends.data(), 2 * n) <= 5.0;
}

QRect CDrawObject_Geometry_Solid_Regular_Pyramid::GetChangeRect()
{
    if (!HasPolygon())
        return CGeometryObject::GetChangeRect();
    const int n = m_nSideCount;
    DXVertexArray v;
    TurnedVertex(m_ptWorkPoints, v.data());
    return boundsOf(v.data(), n, QRect(m_ptWorkPoints[3], m_ptWorkPoints[3]));
}

void CDrawObject_Geometry_Solid_Regular_Pyramid::DragFrontEdge(QPoint* w, int dx) const
{
    const int n = m_nSideCount;
    // With point 0 at x 0 and point 1 at 1000, a dx of -900 would give 100 and is held at 300, so
    // the edge cannot collapse or flip.
    w[1].rx() = std::max(DXClampToInt(qint64(w[1].x()) + dx), DXClampToInt(qint64(w[0].x()) + 300));
    const double s = Distance(w[0], w[1]);
    const double t = DX_2PI / n;
    // Edge 1-2 turns from edge 0-1 by the exterior angle t. For n = 6 and s = 1000 the flat offset
    // from point 0 is about (1500, -866).
    w[2] = DXAddClamped(w[0], mapped(QPoint(DXTruncToInt(s * std::cos(t) + s), -DXTruncToInt(s * std::sin(t)))));
}

void CDrawObject_Geometry_Solid_Regular_Pyramid::ChangingSize(int dx, int dy)
{
    if (!HasPolygon())
        return;
    QPoint* w = m_ptWorkPoints;
    if (m_nDragType == 1) {
        w[3].ry() = DXClampToInt(qint64(w[3].y()) + dy);
    } else if (m_nDragType == 0) {
        // Signed distance from base centre to apex, taken before DragFrontEdge moves that centre.
        // A centre at y 3000 and an apex at 0 give -3000, so a centre now at 2800 puts the apex at
        // -200.
        const int height = w[3].y() - (w[0].y() + mapped(QPoint(0, -Apothem(Distance(w[0], w[1])))).y());
        DragFrontEdge(w, dx);
        const QPoint centre = GetBaseCenterPoint(w[0], w[1]);
        w[3] = QPoint(centre.x(), DXClampToInt(qint64(centre.y()) + height));
    }
}

void CDrawObject_Geometry_Solid_Regular_Pyramid::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || !HasPolygon())
        return;
    const int n = m_nSideCount;
    const tagDrawModes modes = GetDrawModes();
    QPoint centre;
    GetRotateInfo(centre);
    const QPoint c = ToDevice(centre);
    DXVertexArray v;
    GetVertex(points[0], points[1], points[2], v.data());
    ToDrawn(v.data(), v.data(), n, c);
    const int cy = DXSatDiff(ToDevice(GetBaseCenterPoint(points[0], points[1])).y(), c.y());
    const QPoint apex = DXSubClamped(ToDevice(points[3]), c);
    const int ay = apex.y();

    std::array<bool, DXCounts::kMaxCount> lateral{}, base{};
    // Vertex k is a rearmost one, 3 for n = 5 and n = 6. An apex level between it and the front
    // edge leaves the lateral edges all visible or all hidden, depending on its side of the base
    // centre.
    const int k = (n + 1) / 2;
    if (v[k].y() <= ay && ay <= v[0].y()) {
        for (int i = 0; i < n; ++i) {
            base[i] = true;
            lateral[i] = cy >= ay;
        }
    } else {
        lateral[0] = lateral[1] = true;
        auto ang = [&](int i) { return GetAdjustAtanAngle(apex, v[i]); };
        // Above the base the silhouette's angles fall going left from the
        // front edge and rise going right; below it the other way round.
        const bool above = cy >= ay;
        double prev = ang(0);
        for (int j = n - 1; j >= 1; --j) {
            const double a = ang(j);
            // The first vertex whose angle stops progressing lies past the silhouette, so this
            // walk ends there and marks none beyond it.
            if (above ? a >= prev : a <= prev)
                break;
            lateral[j] = true;
            prev = a;
        }
        prev = ang(1);
        for (int j = 2; j < n; ++j) {
            const double a = ang(j);
            if (above ? a <= prev : a >= prev)
                break;
            lateral[j] = true;
            prev = a;
        }
        // Seen from above, a base edge is solid when both its lateral edges are. With n = 4 and
        // only lateral[3] false, edges 0 and 1 are solid, 2 and 3 hidden.
        for (int i = 0; i < n; ++i)
            base[i] = above ? lateral[i] && lateral[(i + 1) % n] : true;
    }

    // Painting order stands in for depth: the sides cover the base when the apex is above it, and
    // the base covers the sides otherwise.
    if (cy >= ay)
        DXFillPolygon(painter, m_propBaseFill, v.data(), n, modes);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (base[i] && lateral[i] && lateral[j]) {
            const QPoint t[3] = {v[i], v[j], apex};
            DXFillPolygon(painter, m_propFill, t, 3, modes);
        }
    }
    if (cy < ay)
        DXFillPolygon(painter, m_propBaseFill, v.data(), n, modes);

    // Edges follow the fills, which would otherwise paint over them.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (!IsPickLineOverlap(i, n))
            DXDrawEdge(painter, lateral[i] ? m_propLine : m_propHiddenLine, apex, v[i], modes);
        if (!IsPickLineOverlap(i, j))
            DXDrawEdge(painter, base[i] ? m_propLine : m_propHiddenLine, v[i], v[j], modes);
    }
}
