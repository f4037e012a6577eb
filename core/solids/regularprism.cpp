/*
 * Builds, draws and edits a regular prism and the pyramid frustum that extends it. Four points are
 * stored: P0, P1 and P2 are the first three top vertices and P3 is the base vertex below P1. All
 * other vertices are derived from these whenever they are needed, so a change to a stored point
 * reshapes the whole body. Hit tests convert the derived polygons to device coordinates, and
 * drawing passes them through ToDrawn before deciding which edges are solid or hidden. Top
 * vertices are numbered from 0 and base vertices from n throughout.
 */
#include "solids/regularpyramid.h"

#include "foundation/geometryhelpers.h"
#include "solids/solidprojection.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Each point counts as a 1 by 1 rectangle, because uniting with a null rectangle would ignore it.
// A range from 10 to 20 is therefore 11 wide. Passing an earlier result as r joins several
// polygons.
QRect boundsOf(const QPoint* p, int n, QRect r = QRect())
{
    for (int i = 0; i < n; ++i)
        r |= QRect(p[i], p[i]);
    return r;
}

} // namespace

// --- regular prism ----------------------------------------------------------------

QVector<DXSolidField> CDrawObject_Geometry_Solid_Regular_Prism::SolidFields()
{
    return {{DXSolidField::SideCount, &m_nSideCount},
            {DXSolidField::Line, &m_propHiddenLine},
            {DXSolidField::Fill, &m_propBaseFill},
            {DXSolidField::Fill, &m_propTopFill}};
}

QVector<DXSolidPage> CDrawObject_Geometry_Solid_Regular_Prism::SolidPages()
{
    return {{DXSolidPage::Line, "IDS_PROPERTY_TITLE_LINE", &m_propLine},
            {DXSolidPage::Line, "IDS_PROPERTY_HIDDENLINE", &m_propHiddenLine},
            {DXSolidPage::Fill, "IDS_PROPERTY_SIDE", &m_propFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_TOPSIDE", &m_propTopFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_BOTTOMSIDE", &m_propBaseFill}};
}

bool CDrawObject_Geometry_Solid_Regular_Prism::SetSideCount(int n)
{
    // The count is checked before anything is changed, so a refused count leaves the object as it
    // was.
    if (!DXIsValidSideCount(n))
        return false;
    m_nSideCount = qint16(n);
    SetPointCount(4);
    DXVertexArray v;
    const double t = DX_2PI / n;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < n; ++i) {
        // The half-step offset puts vertices 0 and 1 at equal depth on either side of the axis,
        // which makes 0-1 the front edge. For n = 4 they are (-1414, 1414) and (1414, 1414), and
        // vertex 2 lies behind at (1414, -1414).
        const int x = DXTruncToInt(2000 * std::cos(DX_3PI_2 - t / 2 + i * t));
        const int z = DXTruncToInt(2000 * std::sin(DX_PI_2 - t / 2 + i * t));
        v[i] = GetMappingPoint(QPoint(x, z), kDXSolidMapAngle, kDXSolidMapScale);
        minX = std::min(minX, v[i].x());
        maxX = std::max(maxX, v[i].x());
        minY = std::min(minY, v[i].y());
        maxY = std::max(maxY, v[i].y());
    }
    m_nWidth = maxX - minX;
    // The extra 3000 is the height of the body, matching the distance from P1 down to P3 set
    // below.
    m_nHeight = maxY - minY + 3000;
    // Subtracting the minimum makes the points relative to the object's top left corner.
    for (int i = 0; i < 3; ++i)
        m_ptPoints[i] = v[i] - QPoint(minX, minY);
    m_ptPoints[3] = m_ptPoints[1] + QPoint(0, 3000);
    InitPt1();
    return true;
}

// The prism's base is the top moved by P3 - P1, so both polygons have the same size and vertex
// order.
void CDrawObject_Geometry_Solid_Regular_Prism::GetSecondPolygon(const QPoint* p, QPoint* out) const
{
    GetVertex(p[0], p[1], p[2], out);
    const QPoint d = p[3] - p[1];
    for (int i = 0; i < m_nSideCount; ++i)
        out[i] = DXAddClamped(out[i], d);
}

double CDrawObject_Geometry_Solid_Regular_Prism::GetRotateInfo(QPoint& centre)
{
    if (m_nPointCount < 4) {
        centre = GetRect().center();
        return 0.0;
    }
    // During a drag the work points and the rotation centre already held are used. Otherwise the
    // centre is the middle of P0 and P3, opposite corners of the front face: (0,1000) and
    // (2000,4000) give (1000,2500), added to the rectangle's corner. The answered angle is that of
    // the front edge P0-P1.
    const QPoint* p = m_bDrawDragShape ? m_ptWorkPoints : m_ptPoints;
    if (m_bDrawDragShape)
        centre = m_ptRotateCenter;
    else
        centre = DXAddClamped(GetRect().topLeft(), QPoint(DXClampToInt((qint64(p[0].x()) + p[3].x()) / 2),
                                                          DXClampToInt((qint64(p[0].y()) + p[3].y()) / 2)));
    return GetAdjustAtanAngle(p[0], p[1]);
}

int CDrawObject_Geometry_Solid_Regular_Prism::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (!HasPolygon())
        return 0;
    const int n = m_nSideCount;
    const QPoint* p = source ? source : m_ptPoints;
    // One array holds both polygons, base straight after top, so an index here means the same
    // vertex as in GetPickPoint and PickLine.
    DXVertexArray v;
    GetVertex(p[0], p[1], p[2], v.data());
    GetSecondPolygon(p, v.data() + n);
    return DXJoinFromList(v.data(), 2 * n, points, index, reverse);
}

int CDrawObject_Geometry_Solid_Regular_Prism::GetPickPointCount() { return HasPolygon() ? 2 * m_nSideCount : 0; }

QPoint CDrawObject_Geometry_Solid_Regular_Prism::GetPickPoint(int i, QPoint* points)
{
    if (!HasPolygon() || i < 0)
        return QPoint();
    const int n = m_nSideCount;
    const QPoint* p = points ? points : m_ptPoints;
    DXVertexArray v;
    if (i < n) {
        GetVertex(p[0], p[1], p[2], v.data());
        return v[i];
    }
    GetSecondPolygon(p, v.data());
    // An index past the end gives the last base vertex: with n = 6, index 13 becomes min(7, 5) =
    // 5.
    return v[std::min(i - n, n - 1)];
}

bool CDrawObject_Geometry_Solid_Regular_Prism::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    if (!point || !first || !second)
        return true;
    if (!HasPolygon())
        return false;
    const int n = m_nSideCount;
    // Three groups of n edges: top, base, then the lateral edges joining i to n + i. For n = 6
    // they take entries 0 to 5, 6 to 11 and 12 to 17.
    std::array<int, 3 * DXCounts::kMaxCount> a{}, b{};
    for (int i = 0; i < n; ++i) {
        a[i] = i;
        b[i] = (i + 1) % n;
        a[n + i] = n + i;
        b[n + i] = n + (i + 1) % n;
        a[2 * n + i] = i;
        b[2 * n + i] = n + i;
    }
    return GetPickLine(*point, *first, *second, a.data(), b.data(), 3 * n);
}

// Fills both polygons in device coordinates and answers the side count, or 0 without a polygon, in
// which case the arrays must not be used. The stored points are relative, so the rectangle's
// corner is added before the vertices are derived.
int CDrawObject_Geometry_Solid_Regular_Prism::DeviceBody(DXVertexArray& top, DXVertexArray& bottom)
{
    if (!HasPolygon())
        return 0;
    const int n = m_nSideCount;
    QPoint p[4];
    const QPoint origin = GetRect().topLeft();
    for (int i = 0; i < 4; ++i)
        p[i] = DXAddClamped(origin, m_ptPoints[i]);
    GetVertex(p[0], p[1], p[2], top.data());
    GetSecondPolygon(p, bottom.data());
    for (int i = 0; i < n; ++i) {
        top[i] = ToDevice(top[i]);
        bottom[i] = ToDevice(bottom[i]);
    }
    return n;
}

bool CDrawObject_Geometry_Solid_Regular_Prism::PtInRegion(QPoint devicePoint)
{
    DXVertexArray top, bottom;
    const int n = DeviceBody(top, bottom);
    if (n == 0)
        return false;
    if (PtInPloygonExtra(devicePoint, top.data(), n) || PtInPloygonExtra(devicePoint, bottom.data(), n))
        return true;
    // The side faces are tested too, as the two end polygons alone would miss the body between
    // them.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        QPoint q[4] = {top[i], top[j], bottom[j], bottom[i]};
        if (PtInPloygonExtra(devicePoint, q, 4))
            return true;
    }
    return false;
}

bool CDrawObject_Geometry_Solid_Regular_Prism::IsUponLine(QPoint point, double)
{
    DXVertexArray top, bottom;
    const int n = DeviceBody(top, bottom);
    if (n == 0)
        return false;
    // Each side adds three segments, one top, one base and one lateral, hence six end points.
    // Hidden edges can be hit like visible ones.
    std::array<QPoint, 6 * DXCounts::kMaxCount> ends;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        ends[6 * i] = top[i];
        ends[6 * i + 1] = top[j];
        ends[6 * i + 2] = bottom[i];
        ends[6 * i + 3] = bottom[j];
        ends[6 * i + 4] = top[i];
        ends[6 * i + 5] = bottom[i];
    }
    return DXDistanceToSegments(point, ends.data(), 3 * n) <= 5.0;
}

// Works from the drag's work points and does not check for a polygon itself; GetChangeRect does
// that first.
QRect CDrawObject_Geometry_Solid_Regular_Prism::BodyRect()
{
    const int n = m_nSideCount;
    DXVertexArray top, bottom;
    GetVertex(m_ptWorkPoints[0], m_ptWorkPoints[1], m_ptWorkPoints[2], top.data());
    GetSecondPolygon(m_ptWorkPoints, bottom.data());
    return boundsOf(bottom.data(), n, boundsOf(top.data(), n));
}

QRect CDrawObject_Geometry_Solid_Regular_Prism::GetChangeRect()
{
    return HasPolygon() ? BodyRect() : CGeometryObject::GetChangeRect();
}

void CDrawObject_Geometry_Solid_Regular_Prism::ChangingSize(int dx, int dy)
{
    if (!HasPolygon())
        return;
    QPoint* w = m_ptWorkPoints;
    if (m_nDragType == 1) {
        // The height never falls below 300. With P1 at y 1000 and P3 at 1400, a dy of -500 asks
        // for 900 and gets 1300.
        w[3].ry() = std::max(DXSatSum(w[3].y(), dy), DXSatSum(w[1].y(), 300));
    } else if (m_nDragType == 0) {
        DragFrontEdge(w, dx);
        // P3 must stay directly below P1; otherwise the base would be shifted sideways against the
        // top.
        w[3].rx() = w[1].x();
    }
}

void CDrawObject_Geometry_Solid_Regular_Prism::DrawPrism(QPainter& painter, const QPoint* top, const QPoint* bottom)
{
    const int n = m_nSideCount;
    const tagDrawModes modes = GetDrawModes();
    // Vertices on the front arc of the polygon, from its left-most to its
    // right-most vertex through the front edge, are in view.
    int left = 0, right = 1;
    // Between vertices of equal x the lower one on screen wins, so a vertical side at the extreme
    // counts from its lower vertex.
    for (int i = 0; i < n; ++i) {
        const QPoint& p = top[i];
        if (p.x() < top[left].x() || (p.x() == top[left].x() && p.y() > top[left].y()))
            left = i;
        if (p.x() > top[right].x() || (p.x() == top[right].x() && p.y() > top[right].y()))
            right = i;
    }
    std::array<bool, DXCounts::kMaxCount> front{};
    // Indices run from the front edge round through the back, so the arc is marked in two walks:
    // down from n - 1 to left, and up from 2 to right. In a hexagon with left 5 and right 2,
    // vertices 5, 0, 1 and 2 are in front, 3 and 4 behind.
    front[0] = front[1] = true;
    if (left != 0) {
        for (int i = n - 1; i >= std::max(left, 2); --i)
            front[i] = true;
    }
    if (right != 1) {
        for (int i = 2; i <= right; ++i)
            front[i] = true;
    }

    DXFillPolygon(painter, m_propBaseFill, bottom, n, modes);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const QPoint q[4] = {top[i], top[j], bottom[j], bottom[i]};
        DXFillPolygon(painter, m_propFill, q, 4, modes);
    }
    // A base edge is solid only if both its ends are in front; a lateral edge needs just its own
    // vertex.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (!IsPickLineOverlap(n + i, n + j))
            DXDrawEdge(painter, front[i] && front[j] ? m_propLine : m_propHiddenLine, bottom[i], bottom[j], modes);
        if (!IsPickLineOverlap(i, n + i))
            DXDrawEdge(painter, front[i] ? m_propLine : m_propHiddenLine, top[i], bottom[i], modes);
    }
    // The top comes last, so its fill covers whatever base and lateral lines run behind it, and
    // its own edges stay on top of the fill.
    DXFillPolygon(painter, m_propTopFill, top, n, modes);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (!IsPickLineOverlap(i, j))
            DXDrawEdge(painter, m_propLine, top[i], top[j], modes);
    }
}

void CDrawObject_Geometry_Solid_Regular_Prism::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || !HasPolygon())
        return;
    const int n = m_nSideCount;
    QPoint centre;
    // Only the centre is wanted here; the returned angle is not used.
    GetRotateInfo(centre);
    const QPoint c = ToDevice(centre);
    DXVertexArray top, bottom;
    GetVertex(points[0], points[1], points[2], top.data());
    GetSecondPolygon(points, bottom.data());
    ToDrawn(top.data(), top.data(), n, c);
    ToDrawn(bottom.data(), bottom.data(), n, c);
    DrawPrism(painter, top.data(), bottom.data());
}

// --- regular frustum of a pyramid ---------------------------------------------------

bool CDrawObject_Geometry_Solid_Regular_Frustum_Pyramid::SetSideCount(int n)
{
    // The prism's layout comes first because the steps below start from its points and size.
    if (!CDrawObject_Geometry_Solid_Regular_Prism::SetSideCount(n))
        return false;
    QPoint* p = m_ptPoints;
    const QPoint m = GetBaseCenterPoint(p[0], p[1]);
    // Widens the base to one and a half times the top while its centre stays level with the
    // prism's P3. With the top centre at (1000,500), P1 (2000,1000) and P3 (2000,4000), the new P3
    // is (2500,4750).
    p[3] = QPoint(m.x() + (p[1].x() - m.x()) * 3 / 2, p[3].y() + (p[1].y() - m.y()) * 3 / 2);
    DXVertexArray bottom;
    GetVertex2(p[0], p[1], p[2], p[3], bottom.data());
    // The box starts from the prism's, with inclusive limits, and grows to take in the wider base;
    // hence the - 1 here and the + 1 below.
    int minX = 0, minY = 0, maxX = m_nWidth - 1, maxY = m_nHeight - 1;
    for (int i = 0; i < n; ++i) {
        minX = std::min(minX, bottom[i].x());
        maxX = std::max(maxX, bottom[i].x());
        minY = std::min(minY, bottom[i].y());
        maxY = std::max(maxY, bottom[i].y());
    }
    m_nWidth = maxX - minX + 1;
    m_nHeight = maxY - minY + 1;
    for (int i = 0; i < 4; ++i)
        p[i] -= QPoint(minX, minY);
    InitPt1();
    return true;
}

// Finds the base centre by going from P3 parallel to the line from the top centre to P1 until the
// axis is reached. With top centre (1000,500), P1 (2000,1000) and P3 (2500,4750) the slope is 0.5,
// so y is 4750 - 1500 * 0.5 = 4000. Without a horizontal distance there is no slope, and P3's own
// height is used.
QPoint CDrawObject_Geometry_Solid_Regular_Frustum_Pyramid::GetBaseCenterPoint2(QPoint p0, QPoint p1, QPoint p3) const
{
    const QPoint m = GetBaseCenterPoint(p0, p1);
    if (p1.x() == m.x())
        return QPoint(m.x(), p3.y());
    const double s = (double(p1.y()) - m.y()) / (double(p1.x()) - m.x());
    return QPoint(m.x(), DXClampToInt(qint64(p3.y()) + DXTruncToInt((double(m.x()) - p3.x()) * s)));
}

void CDrawObject_Geometry_Solid_Regular_Frustum_Pyramid::GetVertex2(QPoint p0, QPoint p1, QPoint p2, QPoint p3,
                                                                    QPoint* out) const
{
    const int n = m_nSideCount;
    GetVertex(p0, p1, p2, out);
    if (!DXIsValidSideCount(n))
        return;
    const QPoint m = GetBaseCenterPoint(p0, p1);
    const double top = Distance(m, p1);
    // With P3 straight below P1 the base is as large as the top, so a vertical shift is enough.
    // The other two conditions keep the slope and the division by top defined.
    if (p3.x() == p1.x() || p1.x() == m.x() || top == 0.0) {
        const QPoint d(0, p3.y() - p1.y());
        for (int i = 0; i < n; ++i)
            out[i] = DXAddClamped(out[i], d);
        return;
    }
    const QPoint mb = GetBaseCenterPoint2(p0, p1, p3);
    // Scales each top vertex's offset from the top centre and sets it off from the base centre. If
    // P3 is (1500,750) from its centre and P1 (1000,500) from the top's, k is 1.5, and an offset
    // of (-800,200) becomes (-1200,300).
    const double k = Distance(mb, p3) / top;
    for (int i = 0; i < n; ++i)
        out[i] = QPoint(DXClampToInt(qint64(mb.x()) + DXTruncToInt((double(out[i].x()) - m.x()) * k)),
                        DXClampToInt(qint64(mb.y()) + DXTruncToInt((double(out[i].y()) - m.y()) * k)));
}

// Supplies the scaled base in the form the prism's code expects for a second polygon.
void CDrawObject_Geometry_Solid_Regular_Frustum_Pyramid::GetSecondPolygon(const QPoint* p, QPoint* out) const
{
    GetVertex2(p[0], p[1], p[2], p[3], out);
}

void CDrawObject_Geometry_Solid_Regular_Frustum_Pyramid::ChangingSize(int dx, int dy)
{
    if (!HasPolygon())
        return;
    QPoint* w = m_ptWorkPoints;
    if (m_nDragType == 1) {
        w[3].rx() = DXClampToInt(qint64(w[3].x()) + dx);
        // P3 may move sideways here, which changes the base's size, but stays at least 300 below
        // P1.
        w[3].ry() = std::max(DXSatSum(w[3].y(), dy), DXSatSum(w[1].y(), 300));
        const QPoint m = GetBaseCenterPoint(w[0], w[1]);
        if (w[3].x() < m.x()) {
            // Keep the stored vertex right of the axis: its mirror image
            // through the bottom centre gives the same polygon.
            const QPoint mb = GetBaseCenterPoint2(w[0], w[1], w[3]);
            w[3] = QPoint(DXClampToInt(2 * qint64(m.x()) - w[3].x()), DXClampToInt(2 * qint64(mb.y()) - w[3].y()));
        }
    } else if (m_nDragType == 0) {
        const QPoint m = GetBaseCenterPoint(w[0], w[1]);
        // The base centre and the ratio k are taken before DragFrontEdge changes the points they
        // depend on. P3 is then rebuilt from the new top, so the base keeps its proportion to the
        // top and its centre keeps its height.
        const QPoint mb = GetBaseCenterPoint2(w[0], w[1], w[3]);
        const double top = Distance(m, w[1]);
        const double k = top != 0.0 ? Distance(mb, w[3]) / top : 1.0;
        DragFrontEdge(w, dx);
        const QPoint m2 = GetBaseCenterPoint(w[0], w[1]);
        w[3] = QPoint(DXClampToInt(qint64(m2.x()) + DXTruncToInt((double(w[1].x()) - m2.x()) * k)),
                      DXClampToInt(qint64(mb.y()) + DXTruncToInt((double(w[1].y()) - m2.y()) * k)));
    }
}

void CDrawObject_Geometry_Solid_Regular_Frustum_Pyramid::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || !HasPolygon())
        return;
    const int n = m_nSideCount;
    const tagDrawModes modes = GetDrawModes();
    QPoint centre;
    GetRotateInfo(centre);
    const QPoint c = ToDevice(centre);
    DXVertexArray top, bottom;
    GetVertex(points[0], points[1], points[2], top.data());
    GetVertex2(points[0], points[1], points[2], points[3], bottom.data());
    // The edge widths are measured before ToDrawn changes the arrays. Equal widths mean an upright
    // prism, and DrawPrism's simpler rule for visible edges applies.
    const int topEdge = DXSatDiff(top[1].x(), top[0].x());
    const int bottomEdge = DXSatDiff(bottom[1].x(), bottom[0].x());
    ToDrawn(top.data(), top.data(), n, c);
    ToDrawn(bottom.data(), bottom.data(), n, c);
    if (topEdge == bottomEdge) {
        DrawPrism(painter, top.data(), bottom.data());
        return;
    }

    std::array<bool, DXCounts::kMaxCount> lateral{}, far{};
    const int k = (n + 1) / 2;
    // If the base reaches beyond the top both at the front vertex 0 and at the opposite vertex k,
    // the top lies within it on screen and no lateral edge is hidden. For n = 6, k is 3.
    if (top[0].y() <= bottom[0].y() && top[k].y() >= bottom[k].y()) {
        for (int i = 0; i < n; ++i)
            lateral[i] = far[i] = true;
    } else {
        // Otherwise the lateral edges are followed from the front edge both ways for as long as
        // their angles keep turning in the same direction. The first one that turns back lies
        // behind the outline. Which direction counts depends on whether the body widens or narrows
        // towards the base.
        lateral[0] = lateral[1] = true;
        auto ang = [&](int i) { return GetAdjustAtanAngle(top[i], bottom[i]); };
        const bool widening = std::abs(topEdge) < std::abs(bottomEdge);
        double prev = ang(0);
        for (int j = n - 1; j >= 1; --j) {
            const double a = ang(j);
            if (widening ? !(a < prev) : !(a > prev))
                break;
            lateral[j] = true;
            prev = a;
        }
        int stop = n < 3 ? 2 : n;
        prev = ang(1);
        for (int j = 2; j < n; ++j) {
            const double a = ang(j);
            if (widening ? !(a > prev) : !(a < prev)) {
                stop = j;
                break;
            }
            lateral[j] = true;
            prev = a;
        }
        for (int i = 0; i < n; ++i)
            far[i] = lateral[i] && lateral[(i + 1) % n];
        // If both walks meet, the edge between their last vertices has two visible ends but runs
        // along the back. With 2 and 3 reached one way and 5 and 4 the other, stop is 4 and edge
        // 3-4 is hidden.
        if (lateral[stop % n])
            far[stop - 1] = false;
    }

    // The end face higher on screen is the one in view: its edges are all solid, while the other
    // face's edges follow far.
    const bool topNear = points[1].y() < points[3].y();
    const QPoint* nearPoly = topNear ? top.data() : bottom.data();
    const QPoint* farPoly = topNear ? bottom.data() : top.data();
    tagPropertyFill& nearFill = topNear ? m_propTopFill : m_propBaseFill;
    tagPropertyFill& farFill = topNear ? m_propBaseFill : m_propTopFill;
    // Edge numbers stay tied to top and base whichever is near, so IsPickLineOverlap gets the same
    // indices as PickLine uses.
    const int nearBase = topNear ? 0 : n, farBase = topNear ? n : 0;

    // Fills go from the far face over the sides to the near face. Unlike in DrawPrism, all edges
    // come after the last fill, so hidden lines show on top of the near face too.
    DXFillPolygon(painter, farFill, farPoly, n, modes);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const QPoint q[4] = {top[i], top[j], bottom[j], bottom[i]};
        DXFillPolygon(painter, m_propFill, q, 4, modes);
    }
    DXFillPolygon(painter, nearFill, nearPoly, n, modes);
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (!IsPickLineOverlap(nearBase + i, nearBase + j))
            DXDrawEdge(painter, m_propLine, nearPoly[i], nearPoly[j], modes);
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (!IsPickLineOverlap(i, n + i))
            DXDrawEdge(painter, lateral[i] ? m_propLine : m_propHiddenLine, top[i], bottom[i], modes);
        if (!IsPickLineOverlap(farBase + i, farBase + j))
            DXDrawEdge(painter, far[i] ? m_propLine : m_propHiddenLine, farPoly[i], farPoly[j], modes);
    }
}
