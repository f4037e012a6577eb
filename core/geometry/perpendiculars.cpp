/*
 * Places a perpendicular or a parallel on a parent line and keeps that relation through later
 * changes. Init2 computes the first position from committed points. ChangingSize has two paths:
 * when the object itself is held, the dragged handle is kept on its permitted direction; otherwise
 * the object follows its parents, carrying proportions or lengths read from committed points over
 * to the parents' working points. Angles count upwards while page y grows downwards, which is why
 * sines are subtracted from y.
 */
#include "geometry/perpendiculars.h"

#include "shapes/basicpolygon.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace DXConstruction;

namespace DXPerpendiculars {

// Take the line (0,0)-(1000,0) with f = (500,0). For x = (500,-800) the result runs from x to f
// and a stays a quarter turn. For x = (500,800) it runs from f to x and a becomes 0. For x =
// (500,200), within 300 of the foot, it is the full stroke from (500,-1000) to (500,1000).
void Segment(QPoint p0, QPoint p1, QPoint f, QPoint x, QPoint& e0, QPoint& e1, double& a)
{
    // Taking the left end first makes a independent of the direction in which the line was drawn.
    const QPoint from = p0.x() <= p1.x() ? p0 : p1, to = p0.x() <= p1.x() ? p1 : p0;
    a = GetAdjustAtanAngle(from, to) + DX_PI_2;
    const int c = DXTruncToInt(1000 * std::cos(a)), s = DXTruncToInt(1000 * std::sin(a));
    e0 = DXAddClamped(f, QPoint(c, -s));
    e1 = DXAddClamped(f, QPoint(-c, s));
    // Positions along the perpendicular are compared on its longer coordinate, since the other one
    // may hardly change or not change at all.
    const bool steep = std::abs(c) < std::abs(s);
    auto v = [steep](QPoint p) { return qint64(steep ? p.y() : p.x()); };
    // Whether a points towards end 0: on a line steeper than 45 degrees
    // that falls to the right it points towards end 1.
    bool towardsFirst = true;
    // From here on e0 is the end with the smaller coordinate, so the comparisons with x below know
    // which end to replace.
    if (v(e0) > v(e1)) {
        std::swap(e0, e1);
        towardsFirst = false;
    }
    // The 300 is measured along the perpendicular, so it is projected onto the compared coordinate
    // first.
    const qint64 k = std::abs(DXTruncToInt(300 * (steep ? std::sin(a) : std::cos(a))));
    // The mark lies on the point's side of the line: a turns away from
    // the side the point is not on.
    if (v(x) < v(f) - k) {
        e0 = x;
        e1 = f;
        if (!towardsFirst)
            a -= DX_PI_2;
    } else if (v(x) > v(f) + k) {
        e1 = x;
        e0 = f;
        if (towardsFirst)
            a -= DX_PI_2;
    }
}

QPoint OntoDirection(QPoint p, QPoint f, double a)
{
    // The direction is truncated to whole steps, so an angle off an axis only by floating-point
    // error gives a zero here and takes the exact branch. Otherwise p is dropped onto the line
    // through f and a second point 3000 away.
    const int s = DXTruncToInt(3000 * std::sin(a)), c = DXTruncToInt(3000 * std::cos(a));
    if (s == 0)
        return QPoint(p.x(), f.y());
    if (c == 0)
        return QPoint(f.x(), p.y());
    return GetUprightPoint(p, f, DXAddClamped(f, QPoint(c, -s)));
}

QPoint KeepParameter(QPoint p, QPoint x, QPoint f0, QPoint x2, QPoint f, bool onY)
{
    // With x = (0,0), f0 = (0,100) and p = (0,150), sigma is 1.5; if f is then (0,200) and x2
    // still (0,0), p goes to (0,300). A sigma of 0 gives x2 and 1 gives f, so ends on the point or
    // on the foot stay there. A zero span has no ratio and must not be divided by.
    const double span = onY ? double(f0.y()) - x.y() : double(f0.x()) - x.x();
    if (span == 0)
        return DXAddClamped(p, DXSubClamped(f, f0));
    const double sigma = (onY ? double(p.y()) - x.y() : double(p.x()) - x.x()) / span;
    return QPoint(DXTruncToInt(x2.x() + sigma * (double(f.x()) - x2.x())), DXTruncToInt(x2.y() + sigma * (double(f.y()) - x2.y())));
}

} // namespace DXPerpendiculars

namespace {

// Direction of a line from its defining points 0 to 1.
double lineDirection(CGeometryObject* line) { return GetAdjustAtanAngle(line->m_ptPoints[0], line->m_ptPoints[1]); }

// Picks the coordinate with the larger extent for KeepParameter's division; a tie goes to x.
bool definingSpanOnY(CGeometryObject* o)
{
    return std::abs(qint64(o->m_ptPoints[0].y()) - o->m_ptPoints[1].y())
           > std::abs(qint64(o->m_ptPoints[0].x()) - o->m_ptPoints[1].x());
}

// Drags end t of a perpendicular along its own direction through the foot.
void dragEnd(CGeometryObject* self, CGeometryObject* line, QPoint foot, int dx, int dy)
{
    // Handles 0 and 1 are also the indexes of the two end points, so the drag type can index the
    // working points directly. Other handles are ignored here.
    const int t = CGeometryObject::m_nDragType;
    if (t != 0 && t != 1)
        return;
    QPoint& end = self->m_ptWorkPoints[t];
    end = DXAddClamped(end, QPoint(dx, dy));
    end = DXPerpendiculars::OntoDirection(end, foot, lineDirection(line) + DX_PI_2);
}

} // namespace

// --- perpendicular from a point -----------------------------------------------------

void CDrawObject_Geometry_Point_Line_Upright::Init2()
{
    CGeometryObject* line = ParentOfKind(this, 130);
    CGeometryObject* point = ParentOfKind(this, 120);
    if (!line || !point || line->GetPointCount() < 2 || m_nPointCount < 4)
        return;
    const QPoint p0 = Committed(line, 0), p1 = Committed(line, 1), x = Committed(point, 0);
    const QPoint f = GetUprightPoint(x, p0, p1);
    QPoint pts[4];
    double a = 0;
    DXPerpendiculars::Segment(p0, p1, f, x, pts[0], pts[1], a);
    pts[2] = f;
    // The mark's far corner lies halfway between the perpendicular and the line, at the diagonal
    // of a square with side 200 (200 times the root of 2). The angle a from Segment has already
    // chosen the side.
    pts[3] = Up(f, a - DX_PI / 4, 282.842712474619);
    PlaceOnPoints(this, line, pts, 4);
}

// The foot is left out, as it follows from the parents. Handle 2 therefore stands for point 3,
// which ChangingSize relies on. A null array asks for the count alone.
int CDrawObject_Geometry_Point_Line_Upright::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 4)
        return 0;
    if (points) {
        points[0] = m_ptPoints[0];
        points[1] = m_ptPoints[1];
        points[2] = m_ptPoints[3];
    }
    return 3;
}

void CDrawObject_Geometry_Point_Line_Upright::ChangingSize(int dx, int dy)
{
    CGeometryObject* line = ParentOfKind(this, 130);
    CGeometryObject* point = ParentOfKind(this, 120);
    if (!line || !point || line->GetPointCount() < 2 || m_nPointCount < 4)
        return;
    QPoint* w = m_ptWorkPoints;
    if (IsHeld(this)) {
        if (m_nDragType == 2) {
            // The corner turns the mark into the quadrant under the pointer.
            w[3] = DXAddClamped(w[3], QPoint(dx, dy));
            // The two diagonals through the foot, at 45 and 135 degrees to the line, together
            // reach all four quadrants. The corner is projected onto both and takes the nearer
            // result.
            const double d = lineDirection(line);
            const QPoint a = DXPerpendiculars::OntoDirection(w[3], w[2], d + DX_PI / 4);
            const QPoint b = DXPerpendiculars::OntoDirection(w[3], w[2], d + 3 * DX_PI / 4);
            w[3] = Distance(a, w[3]) <= Distance(b, w[3]) ? a : b;
        } else {
            dragEnd(this, line, w[2], dx, dy);
        }
        return;
    }
    const QPoint x = Committed(point, 0), x2 = point->m_ptWorkPoints[0];
    const QPoint f0 = GetUprightPoint(x, Committed(line, 0), Committed(line, 1));
    const QPoint f = GetUprightPoint(x2, line->m_ptWorkPoints[0], line->m_ptWorkPoints[1]);
    const QPoint old0 = Committed(this, 0), old2 = Committed(this, 2), old3 = Committed(this, 3);
    // The side is told from the end away from the foot: an end at the foot
    // has no direction.
    const QPoint away = old0 == old2 ? Committed(this, 1) : old0;
    // These are the directions from the new foot to the point, from the old foot to the old far
    // end, and from the old foot to the old mark corner. They tell on which side of the
    // perpendicular the mark stood.
    const double l = GetAdjustAtanAngle(f, x2), m = GetAdjustAtanAngle(old2, away);
    double u = GetAdjustAtanAngle(old2, old3);
    // Undoes the jump at a full turn: with l and m at 22.5 degrees and the corner at 337.5, u
    // becomes -22.5. That lies between m - 180 and m, so the mark stays 45 degrees below the new
    // direction.
    if (l < DX_PI && DX_PI < u)
        u -= DX_2PI;
    const double theta = (m - DX_PI <= u && u <= m) ? l - DX_PI / 4 : l + DX_PI / 4;
    w[2] = f;
    // The old diagonal is kept, so a mark resized by its handle retains that size when a parent
    // changes.
    w[3] = Up(f, theta, Distance(old3, old2));
    const bool onY = definingSpanOnY(this);
    for (int i = 0; i < 2; ++i) {
        const QPoint p = Committed(this, i);
        w[i] = p == f0 ? f : DXPerpendiculars::KeepParameter(p, x, f0, x2, f, onY);
    }
}

void CDrawObject_Geometry_Point_Line_Upright::GetUprightMarkEnd(QPoint a, QPoint b, QPoint& c1, QPoint& c2)
{
    // For an axis-parallel perpendicular the corners are built from the given coordinates, without
    // rotation rounding: a = (0,0) and b = (200,-200) give (0,-200) and (200,0). The test reads
    // the defining points, so a and b may be in page or device coordinates.
    if (m_nPointCount >= 2 && (m_ptPoints[0].x() == m_ptPoints[1].x() || m_ptPoints[0].y() == m_ptPoints[1].y())) {
        c1 = QPoint(a.x(), b.y());
        c2 = QPoint(b.x(), a.y());
        return;
    }
    const QPoint mid = CenterPoint(a, b);
    c1 = RotatePoint(b, mid, -DX_PI_2);
    c2 = RotatePoint(b, mid, DX_PI_2);
}

void CDrawObject_Geometry_Point_Line_Upright::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    CDrawObject_Basic_Line::DrawNormal(painter, points);
    if (!SelectStrokePen(painter))
        return;
    QPoint c1, c2;
    GetUprightMarkEnd(points[2], points[3], c1, c2);
    // Only the two sides that meet in the far corner are drawn; the other two lie along the
    // perpendicular and the parent line.
    painter.drawLine(c1, points[3]);
    painter.drawLine(points[3], c2);
}

bool CDrawObject_Geometry_Point_Line_Upright::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 4)
        return false;
    if (CDrawObject_Basic_PureLine::PtInRegion(devicePoint))
        return true;
    QPoint a = DXDevicePoint(this, 2), b = DXDevicePoint(this, 3);
    // Both corners 2 pixels away from each other: the mark is easy to hit.
    const int sx = b.x() >= a.x() ? 2 : -2, sy = b.y() >= a.y() ? 2 : -2;
    a -= QPoint(sx, sy);
    b += QPoint(sx, sy);
    QPoint c1, c2;
    GetUprightMarkEnd(a, b, c1, c2);
    // The corners must go round the square. With a and b next to each other the outline would
    // cross itself and leave part of the mark out.
    QPolygon mark;
    mark << a << c1 << b << c2;
    return mark.containsPoint(devicePoint, Qt::OddEvenFill);
}

// --- perpendicular through a pressed point ------------------------------------------------

void CDrawObject_Geometry_Line_Upright::Init2()
{
    CGeometryObject* line = LineParent(this);
    if (!line)
        return;
    // The pressed point is this object's own box corner, so it has to be read before PlaceOnPoints
    // moves the box.
    const QPoint p0 = Committed(line, 0), p1 = Committed(line, 1), x = GetRect().topLeft();
    QPoint pts[2];
    double a = 0;
    DXPerpendiculars::Segment(p0, p1, GetUprightPoint(x, p0, p1), x, pts[0], pts[1], a);
    PlaceOnPoints(this, line, pts, 2);
}

void CDrawObject_Geometry_Line_Upright::ChangingSize(int dx, int dy)
{
    CGeometryObject* line = LineParent(this);
    if (!line)
        return;
    QPoint* w = m_ptWorkPoints;
    const QPoint w0 = line->m_ptWorkPoints[0], w1 = line->m_ptWorkPoints[1];
    if (IsHeld(this)) {
        dragEnd(this, line, GetUprightPoint(w[0], w0, w1), dx, dy);
        return;
    }
    const QPoint p0 = Committed(line, 0), p1 = Committed(line, 1);
    const QPoint e0 = Committed(this, 0), e1 = Committed(this, 1);
    // If one end stood on the old foot, the other end stays fixed and the foot moves to the
    // changed line.
    if (e1 == GetUprightPoint(e0, p0, p1)) {
        w[0] = e0;
        w[1] = GetUprightPoint(e0, w0, w1);
    } else if (e0 == GetUprightPoint(e1, p0, p1)) {
        w[1] = e1;
        w[0] = GetUprightPoint(e1, w0, w1);
    } else {
        // Neither end is the foot, so end 0 stays and end 1 keeps its ratio. With e0 = (0,-1000),
        // old foot (0,0) and e1 = (0,1000), the ratio is 2; a foot moved to (0,200) puts end 1 at
        // (0,1400).
        w[0] = e0;
        w[1] = DXPerpendiculars::KeepParameter(e1, e0, GetUprightPoint(e0, p0, p1), e0, GetUprightPoint(e0, w0, w1),
                                              definingSpanOnY(this));
    }
}

// --- perpendicular bisector -----------------------------------------------------------

void CDrawObject_Geometry_Line_Upright_Deuce::Init2()
{
    CGeometryObject* line = LineParent(this);
    if (!line)
        return;
    const QPoint p0 = Committed(line, 0), p1 = Committed(line, 1);
    const QPoint e = p1.x() < p0.x() ? p1 : p0, g = p1.x() < p0.x() ? p0 : p1;
    const double l = Distance(e, g), a = GetAdjustAtanAngle(e, g) + DX_PI_2;
    const QPoint m = CenterPoint(p0, p1);
    // Half the line's length to either side of its middle makes the bisector as long as the line.
    // For (0,0)-(1000,0) the ends are (500,-500) and (500,500). One offset is added and
    // subtracted, so truncation cannot shift the middle.
    const QPoint off(DXTruncToInt(std::cos(a) * l / 2), -DXTruncToInt(std::sin(a) * l / 2));
    const QPoint pts[2] = {DXAddClamped(m, off), DXSubClamped(m, off)};
    PlaceOnPoints(this, line, pts, 2);
}

void CDrawObject_Geometry_Line_Upright_Deuce::MovingPos(int dx, int dy)
{
    // Held alone it stays on its line; moved with its group it moves.
    if (IsHeld(this))
        return;
    CDrawObject_Basic_Line_NoHotActor::MovingPos(dx, dy);
}

void CDrawObject_Geometry_Line_Upright_Deuce::ChangingSize(int dx, int dy)
{
    CGeometryObject* line = LineParent(this);
    if (!line)
        return;
    QPoint* w = m_ptWorkPoints;
    const QPoint w0 = line->m_ptWorkPoints[0], w1 = line->m_ptWorkPoints[1];
    if (IsHeld(this)) {
        if (m_nDragType == 0 || m_nDragType == 1)
            dragEnd(this, line, GetUprightPoint(w[0], w0, w1), dx, dy);
        else
            CDrawObject_Basic_Line_NoHotActor::ChangingSize(dx, dy);
        return;
    }
    const QPoint p0 = Committed(line, 0), p1 = Committed(line, 1);
    const double l0 = Distance(p0, p1);
    // A line of no length gives no proportion: the bisector keeps its place.
    if (!(l0 > 0))
        return;
    // Each end's distance from the middle grows with the line: if the line goes from 1000 to 2000,
    // an end 500 away moves to 1000 away.
    const double scale = Distance(w0, w1) / l0, h1 = GetAdjustAtanAngle(w0, w1);
    const QPoint m0 = CenterPoint(p0, p1), m1 = CenterPoint(w0, w1);
    // The two normals of the committed line, both brought below a full turn. An end belongs to the
    // one closer to its own direction and goes to the same side of the changed line.
    double n = lineDirection(line) + DX_PI_2;
    n = n >= DX_2PI ? n - DX_2PI : n;
    const double n2 = n + DX_PI >= DX_2PI ? n + DX_PI - DX_2PI : n + DX_PI;
    for (int i = 0; i < 2; ++i) {
        const QPoint e = Committed(this, i);
        const double d = Distance(m0, e), m = GetAdjustAtanAngle(m0, e);
        const double side = std::abs(m - n) <= std::abs(m - n2) ? DX_PI_2 : -DX_PI_2;
        w[i] = Up(m1, h1 + side, d * scale);
    }
}

// --- parallel through a point ---------------------------------------------------------

void CDrawObject_Geometry_Point_Line_Parallel::Init2()
{
    CGeometryObject* line = ParentOfKind(this, 130);
    CGeometryObject* point = ParentOfKind(this, 120);
    if (!line || !point || line->GetPointCount() < 2 || m_nPointCount < 2)
        return;
    m_ptPoints[0] = line->m_ptPoints[0];
    m_ptPoints[1] = line->m_ptPoints[1];
    m_nWidth = std::abs(m_ptPoints[0].x() - m_ptPoints[1].x());
    m_nHeight = std::abs(m_ptPoints[0].y() - m_ptPoints[1].y());
    MoveCornerTo(this, line, DXSubClamped(Committed(point, 0), QPoint(line->m_nWidth / 2, line->m_nHeight / 2)));
}

void CDrawObject_Geometry_Point_Line_Parallel::ChangingSize(int dx, int dy)
{
    CGeometryObject* line = ParentOfKind(this, 130);
    CGeometryObject* point = ParentOfKind(this, 120);
    if (!line || !point || line->GetPointCount() < 2 || m_nPointCount < 2)
        return;
    QPoint* w = m_ptWorkPoints;
    if (IsHeld(this)) {
        if ((m_nDragType == 0 || m_nDragType == 1) && w[0] != w[1])
            GetLineExtend(w[m_nDragType], w[0], w[1], dx, dy);
        return;
    }
    const QPoint e0 = Committed(this, 0), e1 = Committed(this, 1), x = Committed(point, 0);
    const QPoint w0 = line->m_ptWorkPoints[0], w1 = line->m_ptWorkPoints[1];
    const double lineLength = Distance(Committed(line, 0), Committed(line, 1));
    // The longer side of the box is used for the ratio, which keeps the divisor as large as
    // possible.
    const bool onX = m_nWidth >= m_nHeight;
    const double span = onX ? double(e1.x()) - e0.x() : double(e1.y()) - e0.y();
    // A parent of no length, or a parallel of none, leaves no ratio to keep.
    if (!(lineLength > 0) || span == 0)
        return;
    // t tells where the point sits along the parallel, r is the same place on the changed line,
    // and k is the ratio of the lengths. For a parallel (0,0)-(1000,0) with the point at (250,0)
    // and a line of length 500, t is 0.25 and k is 2. If the line becomes (0,500)-(800,500), r is
    // (200,500) and the parallel runs from x = -150 to 1450.
    const double t = x == e1 ? 1.0 : (onX ? double(x.x()) - e0.x() : double(x.y()) - e0.y()) / span;
    const QPointF r(w0.x() + t * (double(w1.x()) - w0.x()), w0.y() + t * (double(w1.y()) - w0.y()));
    const double k = Distance(e0, e1) / lineLength;
    const QPoint x2 = point->m_ptWorkPoints[0];
    w[0] = QPoint(DXTruncToInt(x2.x() + k * (w0.x() - r.x())), DXTruncToInt(x2.y() + k * (w0.y() - r.y())));
    w[1] = QPoint(DXTruncToInt(x2.x() + k * (w1.x() - r.x())), DXTruncToInt(x2.y() + k * (w1.y() - r.y())));
}

// --- parallel through a pressed point ------------------------------------------------------

void CDrawObject_Geometry_Line_Parallel::Init2()
{
    CGeometryObject* line = LineParent(this);
    if (!line)
        return;
    m_nWidth = line->m_nWidth;
    m_nHeight = line->m_nHeight;
    m_ptPoints[0] = line->m_ptPoints[0];
    m_ptPoints[1] = line->m_ptPoints[1];
    MoveCornerTo(this, line, DXSubClamped(GetRect().topLeft(), QPoint(line->m_nWidth / 2, line->m_nHeight / 2)));
}

void CDrawObject_Geometry_Line_Parallel::ChangingSize(int dx, int dy)
{
    CGeometryObject* line = LineParent(this);
    if (!line)
        return;
    QPoint* w = m_ptWorkPoints;
    if (IsHeld(this)) {
        const int t = m_nDragType;
        // The moved end is projected back onto the line through both ends; if these coincide there
        // is no direction to keep.
        if ((t == 0 || t == 1) && w[0] != w[1]) {
            const QPoint a = w[0], b = w[1];
            w[t] = GetUprightPoint(DXAddClamped(w[t], QPoint(dx, dy)), a, b);
        }
        return;
    }
    // End 0 stays where it is and end 1 is turned to the line's new direction. The parallel keeps
    // its own committed length, even when the line changes its length.
    const double d = GetAdjustAtanAngle(line->m_ptWorkPoints[0], line->m_ptWorkPoints[1]);
    w[1] = Up(w[0], d, Distance(Committed(this, 0), Committed(this, 1)));
}
