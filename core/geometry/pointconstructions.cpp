/*
 * Builds figures on selected points and keeps them attached while those points move. Init2 reads
 * the parents' committed positions and sets the box and the defining points, which are stored
 * relative to the box corner. During a change, ChangingSize or ChangingPos recomputes the working
 * points, which are page positions, from the parents' working points, so the parents must have
 * been updated first. The methods check the parents and the point count before they touch a point
 * array. The filled polygon keeps no points and asks its parents for the vertices each time.
 */
#include "geometry/pointconstructions.h"

#include "foundation/dxpainter.h"
#include "foundation/geometrycombo.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <cmath>

using namespace DXConstruction;

namespace DXPointConstructions {

void EllipseOn(QPoint a, QPoint b, QPoint out[7])
{
    // The ellipse is laid out with a horizontal major axis and then turned about its midpoint by
    // the direction from a to b. Its half axes are e/2 and e/4, so an arc end at 60 degrees lies
    // at (e/4, e * sqrt(3) / 8). For a (0,0) and b (80,0), g is 20 and t is 17, which gives the
    // ends (60,17) and (60,-17).
    const QPoint m(int((qint64(a.x()) + b.x()) / 2), int((qint64(a.y()) + b.y()) / 2));
    const double e = Distance(a, b), d = GetAdjustAtanAngle(a, b);
    const int g = DXTruncToInt(e / 4), t = DXTruncToInt(e * std::sqrt(3.0) / 8);
    out[1] = b;
    out[3] = a;
    out[4] = m;
    out[0] = RotatePoint(QPoint(m.x(), m.y() - g), m, d);
    out[2] = RotatePoint(QPoint(m.x(), m.y() + g), m, d);
    out[5] = RotatePoint(QPoint(m.x() + g, m.y() + t), m, d);
    out[6] = RotatePoint(QPoint(m.x() + g, m.y() - t), m, d);
}

void PlaceMarks(QPoint* work, const QPoint* from, double d)
{
    // from may be the same array as work: writing mark 2 does not disturb the centre or mark 3,
    // which the next line reads.
    work[2] = Up(work[0], GetAdjustAtanAngle(from[0], from[2]), d);
    work[3] = Up(work[0], GetAdjustAtanAngle(from[0], from[3]), d);
}

} // namespace DXPointConstructions

namespace {

// Defining points of a circle of radius r in its own box: centre, size
// handle, both marks 45 degrees below the right-hand end.
void circleOfRadius(CGeometryObject* circle, CGeometryObject* frame, QPoint centre, int r)
{
    // The box is a square of side 2r with the centre at (r, r). For r = 100, m is 70 and both
    // marks lie at (170,170); y grows downwards, so adding m puts them below the centre.
    const int m = DXTruncToInt(r * 0.7071067811865476);
    MoveCornerTo(circle, frame, DXSubClamped(centre, QPoint(r, r)));
    circle->m_nWidth = circle->m_nHeight = 2 * r;
    circle->m_ptPoints[0] = QPoint(r, r);
    circle->m_ptPoints[1] = QPoint(2 * r, r);
    circle->m_ptPoints[2] = circle->m_ptPoints[3] = QPoint(r + m, r + m);
}

} // namespace

// --- ray -------------------------------------------------------------------------

void CDrawObject_Geometry_Point_Radial::Init2()
{
    CGeometryObject* point = Parent(this, 0);
    if (!point || point->GetPointCount() < 1 || m_nPointCount < 2)
        return;
    // The free end is the box corner as it stands on entry, so it is read before PlaceOnPoints
    // lays the box around both ends.
    const QPoint ends[2] = {Committed(point, 0), GetRect().topLeft()};
    PlaceOnPoints(this, point, ends, 2, false);
}

void CDrawObject_Geometry_Point_Radial::ChangingSize(int dx, int dy)
{
    CGeometryObject* point = Parent(this, 0);
    if (!point || point->GetPointCount() < 1 || m_nPointCount < 2)
        return;
    // When the point itself is the focus, the start follows it and the far end stays. Otherwise
    // the offset goes to the far end.
    if (Focus(this) == point)
        m_ptWorkPoints[0] = point->m_ptWorkPoints[0];
    else
        m_ptWorkPoints[1] = DXAddClamped(m_ptWorkPoints[1], QPoint(dx, dy));
}

int CDrawObject_Geometry_Point_Radial::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 2)
        return 0;
    // A null array asks for the count alone. The start has no handle, since its place is given by
    // the parent point.
    if (points)
        points[0] = m_ptPoints[1];
    return 1;
}

int CDrawObject_Geometry_Point_Radial::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 2)
        return 0;
    // Offers the free end alone. A source array, when given, replaces the object's own points and
    // must hold at least two.
    if (points)
        *points = (source ? source : m_ptPoints)[1];
    if (reverse)
        *reverse = index == 0 ? short(0) : short(-1);
    return 1;
}

int CDrawObject_Geometry_Point_Radial::GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source)
{
    // The qualified name bypasses virtual dispatch, so a subclass that overrides GetJoinContain
    // does not change this method.
    return CDrawObject_Geometry_Point_Radial::GetJoinContain(points, index, reverse, source);
}

// --- circle about a point ------------------------------------------------------------

void CDrawObject_Geometry_Point_Circle::Init2()
{
    CGeometryObject* point = Parent(this, 0);
    if (!point || point->GetPointCount() < 1 || m_nPointCount < 4)
        return;
    const QPoint c = Committed(point, 0);
    // The corner of the box on entry lies on the circle: a point at (100,100) and a corner at
    // (130,140) give radius 50.
    circleOfRadius(this, point, c, DXTruncToInt(Distance(c, GetRect().topLeft())));
}

void CDrawObject_Geometry_Point_Circle::ChangingSize(int dx, int dy)
{
    CGeometryObject* point = Parent(this, 0);
    if (!point || point->GetPointCount() < 1 || m_nPointCount < 4)
        return;
    QPoint* w = m_ptWorkPoints;
    double d = double(m_ptPoints[1].x()) - m_ptPoints[0].x();
    if (IsHeld(this)) {
        const double r = double(w[1].x()) - w[0].x();
        // The new radius is the distance from the centre to the dragged handle, but the handle
        // itself stays level with the centre. With radius 50, width 100 and an offset of (10,80),
        // d is sqrt(60 * 60 + 80 * 80) = 100 and the handle moves right by 100 - 50 = 50.
        d = std::sqrt((r + dx) * (r + dx) + double(dy) * dy);
        w[1].rx() = DXClampToInt(qint64(w[1].x()) + DXTruncToInt(d) - m_nWidth / 2);
    } else {
        // If the circle is not held, it keeps its committed radius and moves with its point.
        w[0] = point->m_ptWorkPoints[0];
        w[1] = DXAddClamped(w[0], QPoint(DXTruncToInt(d), 0));
    }
    DXPointConstructions::PlaceMarks(w, m_ptPoints, d);
}

int CDrawObject_Geometry_Point_Circle::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 4)
        return 0;
    // All three entries are written even when the result is 1, so the array needs room for three.
    if (points) {
        points[0] = m_ptPoints[1];
        points[1] = m_ptPoints[2];
        points[2] = m_ptPoints[3];
    }
    return IsSector() ? 3 : 1;
}

// --- line through two points -----------------------------------------------------------

void CDrawObject_Geometry_Point2_Line::Init2()
{
    CGeometryObject* a = Parent(this, 0);
    CGeometryObject* b = Parent(this, 1);
    if (!a || !b || a->GetPointCount() < 1 || b->GetPointCount() < 1 || m_nPointCount < 2)
        return;
    const QPoint ends[2] = {Committed(a, 0), Committed(b, 0)};
    PlaceOnPoints(this, a, ends, 2, false);
}

void CDrawObject_Geometry_Point2_Line::ChangingSize(int, int)
{
    CGeometryObject* a = Parent(this, 0);
    CGeometryObject* b = Parent(this, 1);
    if (!a || !b || a->GetPointCount() < 1 || b->GetPointCount() < 1 || m_nPointCount < 2)
        return;
    // Even a drag of its own ends is undone: the line stays on its points.
    m_ptWorkPoints[0] = a->m_ptWorkPoints[0];
    m_ptWorkPoints[1] = b->m_ptWorkPoints[0];
}

// --- ellipse on two points ---------------------------------------------------------------

void CDrawObject_Geometry_Point2_Ellipse::Init2()
{
    CGeometryObject* a = Parent(this, 0);
    CGeometryObject* b = Parent(this, 1);
    if (!a || !b || a->GetPointCount() < 1 || b->GetPointCount() < 1 || m_nPointCount < 7)
        return;
    // The working points come first, because the box is then taken from GetChangeRect and the
    // stored points are the working ones minus its corner.
    DXPointConstructions::EllipseOn(Committed(a, 0), Committed(b, 0), m_ptWorkPoints);
    const QRect r = GetChangeRect();
    MoveCornerTo(this, a, r.topLeft());
    m_nWidth = r.width();
    m_nHeight = r.height();
    for (int i = 0; i < 7; ++i)
        m_ptPoints[i] = m_ptWorkPoints[i] - r.topLeft();
}

void CDrawObject_Geometry_Point2_Ellipse::ChangingPos(int dx, int dy)
{
    CGeometryObject* a = Parent(this, 0);
    CGeometryObject* b = Parent(this, 1);
    // When the ellipse itself is held, the basic ellipse handles the move; the refit below is for
    // moves of the points it stands on.
    if (IsHeld(this) || !a || !b || a->GetPointCount() < 1 || b->GetPointCount() < 1 || m_nPointCount < 7) {
        CDrawObject_Basic_Ellipse::ChangingPos(dx, dy);
        return;
    }
    const QPoint* p = m_ptPoints;
    QPoint* w = m_ptWorkPoints;
    const double c = Distance(p[1], p[3]), m = Distance(p[0], p[2]);
    const double e = GetAdjustAtanAngle(p[3], p[1]);
    const double g5 = GetAdjustAtanAngle(p[4], p[5]), g6 = GetAdjustAtanAngle(p[4], p[6]);
    const QPoint na = a->m_ptWorkPoints[0], nb = b->m_ptWorkPoints[0];
    const double u = Distance(na, nb) / 2;
    // An ellipse made on coincident points has no proportion of its own: it
    // takes the one it is made with. Coinciding points keep the last shape.
    const double ratio = c > 0 ? (m / 2) / (c / 2) : 0.5;
    // u and dd are the new half axes, in the committed proportion. Axes of 80 and 40 give ratio
    // 0.5, so points now 120 apart give u = 60 and dd = 30.
    const double dd = ratio * u;
    if (u > 0 && dd > 0) {
        const QPoint mid(int((qint64(na.x()) + nb.x()) / 2), int((qint64(na.y()) + nb.y()) / 2));
        const double o = GetAdjustAtanAngle(na, nb);
        w[3] = na;
        w[1] = nb;
        w[4] = mid;
        w[0] = RotatePoint(QPoint(mid.x(), DXClampToInt(qint64(mid.y()) - DXTruncToInt(dd))), mid, o);
        w[2] = RotatePoint(QPoint(mid.x(), DXClampToInt(qint64(mid.y()) + DXTruncToInt(dd))), mid, o);
        for (int i : {5, 6}) {
            // Each arc end keeps its direction relative to the major axis. rho is the distance
            // from the centre to the ellipse in that direction: u along the axis, dd across it.
            // The test above keeps both divisors from being zero.
            const double alpha = (i == 5 ? g5 : g6) - e;
            const double sa = std::sin(alpha) / dd, ca = std::cos(alpha) / u;
            const double rho = 1 / std::sqrt(sa * sa + ca * ca);
            w[i] = RotatePoint(QPoint(DXClampToInt(qint64(mid.x()) + DXTruncToInt(std::cos(alpha) * rho)),
                                      DXClampToInt(qint64(mid.y()) - DXTruncToInt(std::sin(alpha) * rho))),
                               mid, o);
        }
    }
    // Also reached when coinciding points left the shape as it was.
    ChangingRelatePos(dx, dy);
}

void CDrawObject_Geometry_Point2_Ellipse::ChangingSize(int dx, int dy)
{
    // Handles 0 to 3 stand for points 0, 2, 5 and 6 of the ellipse.
    static const int kPointOfTag[4] = {0, 2, 5, 6};
    const int tag = m_nDragType;
    if (tag < 0 || tag > 3)
        return;
    // The basic ellipse expects a point index, so the handle number is exchanged for the call and
    // put back afterwards. Points 1 and 3 have no handle because they lie on the parents.
    m_nDragType = kPointOfTag[tag];
    CDrawObject_Basic_Ellipse::ChangingSize(dx, dy);
    m_nDragType = tag;
}

int CDrawObject_Geometry_Point2_Ellipse::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 7)
        return 0;
    // The order must match kPointOfTag in ChangingSize. Four entries are written even when two are
    // reported.
    if (points) {
        points[0] = m_ptPoints[0];
        points[1] = m_ptPoints[2];
        points[2] = m_ptPoints[5];
        points[3] = m_ptPoints[6];
    }
    return IsArc() ? 4 : 2;
}

// --- circle about one point through another ------------------------------------------------

void CDrawObject_Geometry_Point_Point_Circle::Init2()
{
    CGeometryObject* a = Parent(this, 0);
    CGeometryObject* b = Parent(this, 1);
    if (!a || !b || a->GetPointCount() < 1 || b->GetPointCount() < 1 || m_nPointCount < 4)
        return;
    const QPoint c = Committed(a, 0);
    circleOfRadius(this, a, c, DXTruncToInt(Distance(c, Committed(b, 0))));
}

void CDrawObject_Geometry_Point_Point_Circle::ChangingSize(int dx, int dy)
{
    CGeometryObject* a = Parent(this, 0);
    CGeometryObject* b = Parent(this, 1);
    if (!a || !b || a->GetPointCount() < 1 || b->GetPointCount() < 1 || m_nPointCount < 4)
        return;
    QPoint* w = m_ptWorkPoints;
    // The radius comes from the two parents in every case, so dragging a handle of the circle
    // cannot change it.
    const int d = DXTruncToInt(Distance(a->m_ptWorkPoints[0], b->m_ptWorkPoints[0]));
    const QPoint* from = m_ptPoints;
    if (!IsHeld(this)) {
        w[0] = a->m_ptWorkPoints[0];
        w[1] = DXAddClamped(w[0], QPoint(d, 0));
    } else if (m_nDragType == 0 || m_nDragType == 1) {
        // Drag types 0 and 1 move marks 2 and 3. The moved mark may leave the circle; with from
        // set to the working points, PlaceMarks keeps its new direction and puts it back at
        // distance d.
        w[m_nDragType + 2] = DXAddClamped(w[m_nDragType + 2], QPoint(dx, dy));
        from = w;
    }
    DXPointConstructions::PlaceMarks(w, from, d);
}

int CDrawObject_Geometry_Point_Point_Circle::GetDragTagPoint(QPoint* points)
{
    return SectorEndTags(this, IsSector(), points);
}

// --- filled polygon through points ------------------------------------------------------------

CDrawObject_Geometry_PointN_Fill::CDrawObject_Geometry_PointN_Fill(unsigned short n, long width, long height)
    : CGeometryObject(n, width, height)
{
    m_propLine.m_nStyle = 0;
    m_propFill.m_nKind = 3;
    m_propFill.m_nPattern = 12;
}

QVector<QPoint> CDrawObject_Geometry_PointN_Fill::Vertices(bool working)
{
    QVector<QPoint> v;
    for (CGeometryObject* parent : m_arrDeriveParent) {
        // Skipped parents yield no vertex, so there can be fewer vertices than parents. The order
        // of the rest is the order of the outline.
        if (!parent || dynamic_cast<CGeometryCombo*>(parent) || parent->GetPointCount() < 1)
            continue;
        v.append(working ? parent->m_ptWorkPoints[0] : Committed(parent, 0));
    }
    return v;
}

void CDrawObject_Geometry_PointN_Fill::Init2()
{
    // Repeats the constructor's settings, so a line or fill set before Init2 is replaced.
    m_propLine.m_nStyle = 0;
    m_propFill.m_nKind = 3;
    m_propFill.m_nPattern = 12;
    const QVector<QPoint> v = Vertices(false);
    if (!v.isEmpty())
        PlaceOnPoints(this, Parent(this, 0), v.constData(), v.size());
}

QRect CDrawObject_Geometry_PointN_Fill::GetChangeRect()
{
    const QVector<QPoint> v = Vertices(true);
    if (v.isEmpty())
        return GetRect();
    // A rectangle from p to p is one unit wide and high, not empty, so united() takes it in.
    // Vertices (0,0) and (10,5) give a box 11 by 6.
    QRect r(v.first(), v.first());
    for (const QPoint& p : v)
        r = r.united(QRect(p, p));
    return r;
}

void CDrawObject_Geometry_PointN_Fill::ChangePos()
{
    // The box follows the vertices though the object keeps no points.
    const QVector<QPoint> v = Vertices(true);
    if (!v.isEmpty())
        PlaceOnPoints(this, Parent(this, 0), v.constData(), v.size());
}

void CDrawObject_Geometry_PointN_Fill::DrawNormal(QPainter& painter, QPoint*)
{
    // The vertices come from the parents, not from the points passed in: working ones while the
    // drag shape is drawn, committed ones otherwise.
    const QVector<QPoint> v = Vertices(m_bDrawDragShape);
    if (v.size() < 3)
        return;
    const QPoint origin = GetDeviceRotateCenter();
    QPolygon polygon(v.size());
    for (int i = 0; i < v.size(); ++i)
        polygon[i] = DXSubClamped(ToDevice(v[i]), origin);
    const tagDrawModes modes = GetDrawModes();
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    // With the odd-even rule, areas that a self-crossing outline encloses twice stay unfilled.
    // PtInRegion uses the same rule, so a click there misses as well.
    DXDrawShownPolygon(painter, polygon, Qt::OddEvenFill);
}

bool CDrawObject_Geometry_PointN_Fill::PtInRegion(QPoint devicePoint)
{
    const QVector<QPoint> v = Vertices(false);
    if (v.size() < 3)
        return false;
    QPolygon polygon(v.size());
    // No rotation centre is subtracted here, unlike in DrawNormal, because devicePoint is compared
    // in plain device coordinates.
    for (int i = 0; i < v.size(); ++i)
        polygon[i] = ToDevice(v[i]);
    // Tested on the polygon itself: a region is built by scan conversion,
    // which costs more and loses memory on vertices far off the page.
    return polygon.containsPoint(devicePoint, Qt::OddEvenFill);
}
