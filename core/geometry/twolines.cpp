/*
 * Builds objects on the intersection of two parent lines: the point itself, an angle arc, a
 * right-angle mark and a bisector. Placing works from the committed lines, and later changes
 * follow their working ends. When the lines give no intersection, ChangingSize leaves DXNoPoint in
 * working point 0, ChangePos turns that into being out of sight, and drawing and hit tests check
 * for that state. The relative shape in m_ptPoints is kept meanwhile, so the object can return
 * once the lines meet again. Arc, mark and bisector each have one free point, which is put back on
 * the bisector after every move.
 */
#include "geometry/twolines.h"

#include "foundation/dxpainter.h"

#include <QPainter>

#include <cmath>

using namespace DXConstruction;

namespace DXTwoLines {

namespace {

QPoint end(CGeometryObject* line, int i, bool working) { return working ? line->m_ptWorkPoints[i] : Committed(line, i); }

} // namespace

// Sets v to the no-point value before the checks, so a missing parent, or one with fewer than two
// points, never leaves an old position in it. The lines are taken as endless: v may lie beyond the
// drawn ends.
bool Vertex(CGeometryObject* a, CGeometryObject* b, bool working, QPoint& v)
{
    v = DXNoPoint();
    if (!a || !b || a->GetPointCount() < 2 || b->GetPointCount() < 2)
        return false;
    return CalcLine2Point(v, end(a, 0, working), end(a, 1, working), end(b, 0, working), end(b, 1, working));
}

// Starts from the direction of each line, end 0 to end 1, and the direction from v to ref, then
// lets AdjustLine2Angle settle the three together; ref thus tells which of the angles at the
// crossing is meant. The parents are not checked here, so callers must have done so.
void AngleAt(CGeometryObject* a, CGeometryObject* b, bool working, QPoint v, QPoint ref, double& first, double& second,
             double& bisector)
{
    first = GetAdjustAtanAngle(end(a, 0, working), end(a, 1, working));
    second = GetAdjustAtanAngle(end(b, 0, working), end(b, 1, working));
    bisector = GetAdjustAtanAngle(v, ref);
    AdjustLine2Angle(first, second, bisector);
}

} // namespace DXTwoLines

// --- intersection point ------------------------------------------------------------------

void CDrawObject_Geometry_Line2_Point::Init2()
{
    QPoint v;
    if (m_nPointCount < 2 || !DXTwoLines::Vertex(Parent(this, 0), Parent(this, 1), false, v)) {
        PutOutOfSight(this);
        return;
    }
    MoveCornerTo(this, Parent(this, 0), DXSubClamped(v, m_ptPoints[0]));
}

bool CDrawObject_Geometry_Line2_Point::FollowVertex()
{
    QPoint* w = m_ptWorkPoints;
    QPoint v;
    if (!DXTwoLines::Vertex(Parent(this, 0), Parent(this, 1), true, v)) {
        // This mark is what ChangePos looks for; the other working points stay as they are.
        w[0] = DXNoPoint();
        return false;
    }
    // Out of sight since the lines were parallel: the sentinel is no place
    // to move from; the shape kept relative to the box comes back at the
    // new vertex.
    const bool lost = IsOutOfSight(this) || DXIsNoPoint(w[0]);
    // Must run before w[0] is replaced, as the shift is measured from the old vertex: with w[0]
    // (10, 10), w[1] (15, 10) and v (12, 20), w[1] becomes (17, 20).
    for (int i = 1; i < m_nPointCount; ++i)
        w[i] = lost ? DXAddClamped(v, DXSubClamped(m_ptPoints[i], m_ptPoints[0])) : DXAddClamped(w[i], DXSubClamped(v, w[0]));
    w[0] = v;
    return true;
}

void CDrawObject_Geometry_Line2_Point::ChangingSize(int, int)
{
    if (m_nPointCount < 2)
        return;
    // Point 1 is set again from the committed width, level with the vertex, so repeated shifts
    // cannot alter the size.
    if (FollowVertex())
        m_ptWorkPoints[1] = DXAddClamped(m_ptWorkPoints[0], QPoint(m_ptPoints[1].x() - m_ptPoints[0].x(), 0));
}

void CDrawObject_Geometry_Line2_Point::ChangePos()
{
    // Tested before the base class is called, which would otherwise take the no-point value for a
    // real position.
    if (m_nPointCount >= 1 && DXIsNoPoint(m_ptWorkPoints[0])) {
        // The defining points stay as they were, relative to the box.
        PutOutOfSight(this);
        return;
    }
    CDrawObject_Basic_Point::ChangePos();
}

void CDrawObject_Geometry_Line2_Point::DrawNormal(QPainter& painter, QPoint* points)
{
    if (IsOutOfSight(this))
        return;
    CDrawObject_Basic_Point::DrawNormal(painter, points);
}

bool CDrawObject_Geometry_Line2_Point::PtInRegion(QPoint devicePoint)
{
    return !IsOutOfSight(this) && CDrawObject_Basic_Point::PtInRegion(devicePoint);
}

// --- angle arc ------------------------------------------------------------------------

void CDrawObject_Geometry_Line2_Radian::InitFromPress()
{
    QPoint v;
    if (m_nPointCount < 4 || !DXTwoLines::Vertex(Parent(this, 0), Parent(this, 1), false, v)) {
        PutOutOfSight(this);
        return;
    }
    // Comes first, as the next two lines overwrite working points 0 and 1.
    InitPt1();
    m_ptWorkPoints[1] = GetRect().topLeft();
    m_ptWorkPoints[0] = v;
    // Placed from committed lines: their working ends are their own.
    Parent(this, 0)->InitPt1();
    Parent(this, 1)->InitPt1();
    PlaceFromHandle();
    const QRect r = GetChangeRect();
    MoveCornerTo(this, Parent(this, 0), r.topLeft());
    m_nWidth = r.width();
    m_nHeight = r.height();
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptPoints[i] = m_ptWorkPoints[i] - r.topLeft();
}

void CDrawObject_Geometry_Line2_Radian::Init2() { InitFromPress(); }

// The distance from vertex to handle is the radius and must be taken before w[1] is overwritten.
// The handle lands on the bisector at that distance, and points 2 and 3 on the two lines.
void CDrawObject_Geometry_Line2_Radian::PlaceFromHandle()
{
    QPoint* w = m_ptWorkPoints;
    const double r = Distance(w[1], w[0]);
    double f = 0, s = 0, b = 0;
    DXTwoLines::AngleAt(Parent(this, 0), Parent(this, 1), true, w[0], w[1], f, s, b);
    w[1] = Up(w[0], b, r);
    w[2] = Up(w[0], f, r);
    w[3] = Up(w[0], s, r);
}

void CDrawObject_Geometry_Line2_Radian::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 4 || !Parent(this, 1))
        return;
    // Held, the handle alone moves and the vertex stays; otherwise the whole shape follows the
    // parents. Both ways end in PlaceFromHandle, which brings the points back onto their
    // directions.
    if (IsHeld(this)) {
        if (DXIsNoPoint(m_ptWorkPoints[0]) || IsOutOfSight(this))
            return;
        m_ptWorkPoints[1] = DXAddClamped(m_ptWorkPoints[1], QPoint(dx, dy));
    } else if (!FollowVertex()) {
        return;
    }
    PlaceFromHandle();
}

int CDrawObject_Geometry_Line2_Radian::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 4 || IsOutOfSight(this))
        return 0;
    if (points)
        points[0] = m_ptPoints[1];
    return 1;
}

QRect CDrawObject_Geometry_Line2_Radian::GetChangeRect()
{
    const QPoint v = m_ptWorkPoints[0];
    if (m_nPointCount < 4 || DXIsNoPoint(v))
        return QRect();
    const int r = DXTruncToInt(Distance(m_ptWorkPoints[1], v));
    // QRect includes both corners, hence the - 1: v (50, 50) and r = 10 give (40, 40) to (59, 59),
    // a width of 20 or 2r.
    return QRect(QPoint(v.x() - r, v.y() - r), QPoint(v.x() + r - 1, v.y() + r - 1));
}

void CDrawObject_Geometry_Line2_Radian::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4 || IsOutOfSight(this))
        return;
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double a = GetAdjustAtanAngle(points[0], points[2]), c = GetAdjustAtanAngle(points[0], points[3]);
    const int h = DXTruncToInt(Distance(points[1], points[0]));
    // Radians become degrees and change direction, because page angles grow downwards with y while
    // Qt's arc angles run anticlockwise: a quarter turn gives 360 - 90 = 270.
    const double start = 360 - a * 180 / DX_PI;
    const double sweep = GetDegreeSweep(start, 360 - c * 180 / DX_PI, 1);
    DxQtCorrect_Painter_drawArc(painter, points[0].x() - h, points[0].y() - h, 2 * h, 2 * h, start, sweep);
}

// --- right-angle mark -------------------------------------------------------------------

void CDrawObject_Geometry_Line2_Radian_Upright::PlaceFromHandle()
{
    QPoint* w = m_ptWorkPoints;
    const double r = Distance(w[1], w[0]);
    double f = 0, s = 0, b = 0;
    CGeometryObject* a = Parent(this, 0);
    CGeometryObject* l = Parent(this, 1);
    DXTwoLines::AngleAt(a, l, true, w[0], w[1], f, s, b);
    w[1] = Up(w[0], b, r);
    // Points 2 and 3 are the feet of the perpendiculars from the handle to the lines. For lines
    // along the axes and a handle at (5, 5) they are (5, 0) and (0, 5), which closes a square with
    // the vertex.
    w[2] = GetUprightPoint(w[1], a->m_ptWorkPoints[0], a->m_ptWorkPoints[1]);
    w[3] = GetUprightPoint(w[1], l->m_ptWorkPoints[0], l->m_ptWorkPoints[1]);
}

QRect CDrawObject_Geometry_Line2_Radian_Upright::GetChangeRect()
{
    if (m_nPointCount < 4 || DXIsNoPoint(m_ptWorkPoints[0]))
        return QRect();
    return CGeometryObject::GetChangeRect();
}

void CDrawObject_Geometry_Line2_Radian_Upright::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4 || IsOutOfSight(this))
        return;
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(points[1], points[2]);
    painter.drawLine(points[1], points[3]);
}

// --- bisector ------------------------------------------------------------------------------

void CDrawObject_Geometry_Line2_Angle_Bisector::Init2()
{
    CGeometryObject* a = Parent(this, 0);
    CGeometryObject* b = Parent(this, 1);
    QPoint v;
    if (m_nPointCount < 2 || !DXTwoLines::Vertex(a, b, false, v)) {
        PutOutOfSight(this);
        return;
    }
    const QPoint press = GetRect().topLeft();
    double f = 0, s = 0, bis = 0;
    DXTwoLines::AngleAt(a, b, false, v, press, f, s, bis);
    // The box corner gives the length and the choice of angle; the far end is then moved onto the
    // bisector at the same distance from the vertex.
    const QPoint ends[2] = {v, Up(v, bis, Distance(v, press))};
    PlaceOnPoints(this, a, ends, 2);
}

void CDrawObject_Geometry_Line2_Angle_Bisector::ChangingSize(int dx, int dy)
{
    CGeometryObject* a = Parent(this, 0);
    CGeometryObject* b = Parent(this, 1);
    if (m_nPointCount < 2 || !a || !b)
        return;
    QPoint* w = m_ptWorkPoints;
    if (IsHeld(this)) {
        if (DXIsNoPoint(w[0]) || IsOutOfSight(this))
            return;
        w[1] = DXAddClamped(w[1], QPoint(dx, dy));
    } else {
        QPoint v;
        if (!DXTwoLines::Vertex(a, b, true, v)) {
            w[0] = DXNoPoint();
            return;
        }
        const bool lost = IsOutOfSight(this) || DXIsNoPoint(w[0]);
        // Shifted with the vertex while w[0] still holds the old one; after a spell out of sight
        // the committed offset is used instead.
        w[1] = lost ? DXAddClamped(v, DXSubClamped(m_ptPoints[1], m_ptPoints[0])) : DXAddClamped(w[1], DXSubClamped(v, w[0]));
        w[0] = v;
    }
    double f = 0, s = 0, bis = 0;
    DXTwoLines::AngleAt(a, b, true, w[0], w[1], f, s, bis);
    // Keeps the length the free end now has and corrects its direction: an end dragged to (3, 4)
    // from a vertex at (0, 0) lies 5 along the bisector.
    w[1] = Up(w[0], bis, Distance(w[0], w[1]));
}

void CDrawObject_Geometry_Line2_Angle_Bisector::ChangePos()
{
    if (m_nPointCount >= 1 && DXIsNoPoint(m_ptWorkPoints[0])) {
        PutOutOfSight(this);
        return;
    }
    CDrawObject_Basic_Line_NoHotActor::ChangePos();
}

void CDrawObject_Geometry_Line2_Angle_Bisector::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!IsOutOfSight(this))
        CDrawObject_Basic_Line_NoHotActor::DrawNormal(painter, points);
}

bool CDrawObject_Geometry_Line2_Angle_Bisector::PtInRegion(QPoint devicePoint)
{
    return !IsOutOfSight(this) && CDrawObject_Basic_Line_NoHotActor::PtInRegion(devicePoint);
}
