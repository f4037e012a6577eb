/*
 * Keeps two kinds of points and an extension line attached to a parent line. Init2 places the new
 * shape from the parent's committed ends; ChangingSize derives the working points from the
 * parent's working ends, which have to be current before it runs. A held sliding point or
 * extension end follows the drag along the line, a held midpoint stays put, and a shape that is
 * not held is carried along with its parent. The helpers measure along the axis on which the line
 * is longer.
 */
#include "geometry/lineconstructions.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace DXConstruction;

namespace DXLineConstructions {

namespace {

// A line at exactly 45 degrees counts as flat, so x is its dominant axis.
bool isSteep(QPoint a, QPoint b) { return std::abs(qint64(a.x()) - b.x()) < std::abs(qint64(a.y()) - b.y()); }

// Value of the other coordinate on the line a-b where its dominant one is v
// (64-bit: the quotient truncates toward zero as the exact one).
qint64 across(QPoint a, QPoint b, qint64 v, bool steep)
{
    if (steep) {
        if (v == a.y())
            return a.x();
        if (v == b.y())
            return b.x();
        return b.x() + (qint64(a.x()) - b.x()) * (v - b.y()) / (qint64(a.y()) - b.y());
    }
    if (v == a.x())
        return a.y();
    if (v == b.x())
        return b.y();
    // The divisor is not zero as long as a and b differ, which OntoLine checks first: the dominant
    // axis then has some length. For a (0,0), b (10,4) and v 5 this gives 4 + (-4 * -5) / -10 = 2.
    return b.y() + (qint64(a.y()) - b.y()) * (v - b.x()) / (qint64(a.x()) - b.x());
}

} // namespace

bool OntoLine(QPoint& x, QPoint a, QPoint b)
{
    if (a == b)
        return false;
    // This is no perpendicular foot: (5,9) on the line (0,0)-(10,4) becomes (5,2). The result may
    // also lie beyond the ends.
    const bool steep = isSteep(a, b);
    if (steep)
        x.rx() = DXClampToInt(across(a, b, x.y(), true));
    else
        x.ry() = DXClampToInt(across(a, b, x.x(), false));
    return true;
}

bool SameParameter(QPoint x, QPoint p0, QPoint p1, QPoint w0, QPoint w1, QPoint& out)
{
    const bool onX = !isSteep(p0, p1);
    const double span = onX ? double(p1.x()) - p0.x() : double(p1.y()) - p0.y();
    if (span == 0)
        return false;
    // t is not limited to 0..1, so a place beyond an end stays beyond it. With x (5,2) on
    // (0,0)-(10,4), t is 0.5, and on (0,0)-(20,0) the point lands at (10,0).
    const double t = (onX ? double(x.x()) - p0.x() : double(x.y()) - p0.y()) / span;
    out = QPoint(DXTruncToInt(w0.x() + t * (double(w1.x()) - w0.x())), DXTruncToInt(w0.y() + t * (double(w1.y()) - w0.y())));
    return true;
}

void Extend(QPoint p0, QPoint p1, QPoint f, QPoint& e0, QPoint& e1)
{
    e0 = p0;
    e1 = p1;
    const bool steep = isSteep(p0, p1);
    auto v = [steep](QPoint p) { return qint64(steep ? p.y() : p.x()); };
    // u is the end with the smaller dominant coordinate and l the other; eu and el refer to the
    // matching results, so the caller's order of ends is kept.
    const bool firstLower = v(p0) <= v(p1);
    const QPoint u = firstLower ? p0 : p1, l = firstLower ? p1 : p0;
    QPoint& eu = firstLower ? e0 : e1;
    QPoint& el = firstLower ? e1 : e0;
    // The near end moved outward by half the line's length: near 0 and far 100 give -50.
    auto half = [](QPoint near, QPoint far) {
        return QPoint(DXClampToInt((3 * qint64(near.x()) - far.x()) / 2), DXClampToInt((3 * qint64(near.y()) - far.y()) / 2));
    };
    // The end closer to the foot is extended, l on a tie. On a line from 0 to 100, a foot at 130
    // puts that end at 130, while a foot at 30 lies inside the line and moves the lower end to
    // -50.
    if (v(f) - v(u) < v(l) - v(f))
        eu = v(f) <= v(u) ? f : half(u, l);
    else
        el = v(l) < v(f) ? f : half(l, u);
}

} // namespace DXLineConstructions

// --- point on a line ------------------------------------------------------------------

QPoint CDrawObject_Geometry_Line_Point::CalcPoint(QPoint pt, QPoint a, QPoint b)
{
    DXLineConstructions::OntoLine(pt, a, b);
    return pt;
}

void CDrawObject_Geometry_Line_Point::Init2()
{
    CGeometryObject* line = LineParent(this);
    if (!line)
        return;
    QPoint x = GetRect().topLeft();
    DXLineConstructions::OntoLine(x, Committed(line, 0), Committed(line, 1));
    // The offset of point 0 is taken off so that point 0 itself, not the frame's corner, lands on
    // the line.
    MoveCornerTo(this, line, DXSubClamped(x, m_ptPoints[0]));
}

void CDrawObject_Geometry_Line_Point::ChangingSize(int dx, int dy)
{
    CGeometryObject* line = LineParent(this);
    if (!line)
        return;
    QPoint* w = m_ptWorkPoints;
    const QPoint w0 = line->m_ptWorkPoints[0], w1 = line->m_ptWorkPoints[1];
    if (IsHeld(this)) {
        QPoint x = DXAddClamped(w[0], QPoint(dx, dy));
        if (DXLineConstructions::OntoLine(x, w0, w1))
            w[0] = x;
    } else {
        // A line of no length gives no parameter: the point keeps its place.
        DXLineConstructions::SameParameter(Committed(this, 0), Committed(line, 0), Committed(line, 1), w0, w1, w[0]);
    }
    w[1] = DXAddClamped(w[0], QPoint(m_ptPoints[1].x() - m_ptPoints[0].x(), 0));
}

// --- midpoint -------------------------------------------------------------------------

void CDrawObject_Geometry_Line_Center::Init2()
{
    CGeometryObject* line = LineParent(this);
    if (!line)
        return;
    MoveCornerTo(this, line, DXSubClamped(CenterPoint(Committed(line, 0), Committed(line, 1)), m_ptPoints[0]));
}

void CDrawObject_Geometry_Line_Center::ChangingSize(int, int)
{
    CGeometryObject* line = LineParent(this);
    if (!line || IsHeld(this))
        return;
    m_ptWorkPoints[0] = CenterPoint(line->m_ptWorkPoints[0], line->m_ptWorkPoints[1]);
    m_ptWorkPoints[1] = DXAddClamped(m_ptWorkPoints[0], QPoint(m_ptPoints[1].x() - m_ptPoints[0].x(), 0));
}

// --- extension -----------------------------------------------------------------------

void CDrawObject_Geometry_Line_Extend::Init2()
{
    CGeometryObject* line = LineParent(this, 4);
    if (!line)
        return;
    const QPoint p0 = Committed(line, 0), p1 = Committed(line, 1);
    QPoint points[4] = {p0, p1, p0, p1};
    DXLineConstructions::Extend(p0, p1, GetUprightPoint(GetRect().topLeft(), p0, p1), points[0], points[1]);
    PlaceOnPoints(this, line, points, 2, false);
    // PlaceOnPoints has made point 0 relative to the new frame, so the difference is the frame's
    // corner; points 2 and 3 need it to be stored in the same frame.
    const QPoint corner = points[0] - m_ptPoints[0];
    m_ptPoints[2] = p0 - corner;
    m_ptPoints[3] = p1 - corner;
    m_propLine.m_nStyle = 3;
}

int CDrawObject_Geometry_Line_Extend::GetDragTagPoint(QPoint* points)
{
    // Points 2 and 3 belong to the parent line and are not offered as handles. A null array just
    // asks for the count.
    if (m_nPointCount < 2)
        return 0;
    if (points) {
        points[0] = m_ptPoints[0];
        points[1] = m_ptPoints[1];
    }
    return 2;
}

void CDrawObject_Geometry_Line_Extend::ChangingSize(int dx, int dy)
{
    CGeometryObject* line = LineParent(this, 4);
    if (!line)
        return;
    QPoint* w = m_ptWorkPoints;
    const QPoint w0 = line->m_ptWorkPoints[0], w1 = line->m_ptWorkPoints[1];
    const bool onY = m_nHeight > m_nWidth;
    auto v = [onY](QPoint p) { return qint64(onY ? p.y() : p.x()); };
    if (IsHeld(this)) {
        const int t = m_nDragType;
        if ((t != 0 && t != 1) || w[0] == w[1])
            return;
        GetLineExtend(w[t], w[0], w[1], dx, dy);
        // An end never enters the line itself.
        const QPoint end = t == 0 ? w0 : w1, other = t == 0 ? w1 : w0;
        // A positive product means that the dragged end has moved past its line end towards the
        // other one. With the line from 0 to 100, end 0 dragged to 20 gives 20 * 100 and snaps
        // back to 0; at -30 it stays.
        if ((v(w[t]) - v(end)) * (v(other) - v(end)) > 0)
            w[t] = end;
        return;
    }
    const QPoint p0 = Committed(line, 0), p1 = Committed(line, 1);
    const double span = double(v(p1) - v(p0));
    w[2] = w0;
    w[3] = w1;
    if (span == 0 || w0 == w1)
        return;
    const double s0 = double(v(Committed(this, 0)) - v(p0)) / span;
    const double s1 = double(v(Committed(this, 1)) - v(p1)) / -span;
    auto at = [&](QPoint from, QPoint to, double s) {
        QPoint p(DXTruncToInt(from.x() + s * (double(to.x()) - from.x())), DXTruncToInt(from.y() + s * (double(to.y()) - from.y())));
        // Truncating x and y separately can leave the point beside the line, so its minor
        // coordinate is computed again.
        DXLineConstructions::OntoLine(p, w0, w1);
        return p;
    };
    w[0] = at(w0, w1, s0);
    w[1] = at(w1, w0, s1);
}

void CDrawObject_Geometry_Line_Extend::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4 || !SelectStrokePen(painter))
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Draws the pieces beyond the parent line and leaves the line itself alone; an end that is not
    // extended has no piece.
    if (points[0] != points[2])
        painter.drawLine(points[0], points[2]);
    if (points[1] != points[3])
        painter.drawLine(points[1], points[3]);
}
