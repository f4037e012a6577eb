/*
 * Places and updates geometry that depends on a circle: points, radii, diameters and chords
 * attached to it, and marks where it meets a line or a second circle. Init2 derives the first
 * placement from the parents' committed state and writes it into the object's own box.
 * ChangingSize then sets working points, from the drag offset when the object has the focus and
 * otherwise from the parents' working points, which must be up to date by then. Crossings that do
 * not exist are carried as the no-point mark. The extending tool instead rewrites its parent line
 * and asks to be removed.
 */
#include "geometry/circlepoints.h"

#include <algorithm>
#include <cmath>

using namespace DXConstruction;

namespace DXCirclePoints {

QPoint Project(QPoint z, long r, QPoint p)
{
    const double l = Distance(p, z);
    // At the centre there is no direction to follow, and the division below would be by zero.
    if (!(l > 0))
        return p;
    // Offsets are truncated toward zero, so the result can lie just inside the circle. With z (0,
    // 0), r 5 and p (6, 8), l is 10 and the result is (3, 4).
    return DXAddClamped(z, QPoint(DXTruncToInt((double(p.x()) - z.x()) * r / l),
                                  DXTruncToInt((double(p.y()) - z.y()) * r / l)));
}

bool CircleCrossings(QPoint c1, QPoint c2, long r1, long r2, QPoint& p1, QPoint& p2)
{
    p1 = p2 = DXNoPoint();
    const qint64 x1 = c1.x(), y1 = c1.y(), x2 = c2.x(), y2 = c2.y();
    // Subtracting the two circle equations leaves the chord's line: 2(x2 - x1)x + 2(y2 - y1)y =
    // num. The squares need 64 bits.
    const qint64 num = qint64(r1) * r1 - qint64(r2) * r2 + x2 * x2 - x1 * x1 + y2 * y2 - y1 * y1;
    if (y1 == y2) {
        // Centres at one height: the common chord is vertical; concentric
        // circles have none.
        if (x1 == x2)
            return false;
        // For centres (0, 0) and (8, 0) with both radii 5, num is 64 and x is 64 / 16 = 4.
        const double x = double(num) / (2.0 * double(x2 - x1));
        // Converting a double outside the int range is undefined, so a chord that far out counts
        // as no crossing. The negated test also rejects NaN.
        if (!(std::abs(x) < 2147483647.0))
            return false;
        return GetAxisLineCirclePoint(true, int(x), c1, r1, p1, p2);
    }
    // The same equation solved for y gives y = kx + b0; y2 - y1 cannot be zero here.
    const double k = double(x1 - x2) / double(y2 - y1);
    const double b0 = double(num) / (2.0 * double(y2 - y1));
    return GetLineCirclePoint(k, b0, c1.x(), c1.y(), r1, p1, p2);
}

void ExtendToCrossing(QPoint& u0, QPoint& u1, QPoint i1, QPoint i2, QPoint f)
{
    // Ends, crossings and f are compared by one coordinate only, the one in which the line is
    // longer, so that a steep line is not judged by nearly equal x values.
    const bool alongY = std::abs(qint64(u0.x()) - u1.x()) < std::abs(qint64(u0.y()) - u1.y());
    auto v = [alongY](QPoint p) { return qint64(alongY ? p.y() : p.x()); };
    if (v(i1) > v(i2))
        std::swap(i1, i2);
    // These are references to the caller's points: assigning to lower or higher moves that end of
    // the line, and u0 and u1 keep their roles.
    QPoint& lower = v(u0) <= v(u1) ? u0 : u1;
    QPoint& higher = &lower == &u0 ? u1 : u0;
    const qint64 I1 = v(i1), I2 = v(i2), U = v(lower), L = v(higher), fv = v(f);
    // The whole line lies beyond both crossings, so its lower end is extended down: to the far
    // crossing if f is before I1, otherwise to the near one.
    if (U >= I2) {
        lower = fv < I1 ? i1 : i2;
    } else if (I1 >= L) {
        higher = I2 >= fv ? i1 : i2;
    } else {
        const qint64 dL = L - fv;
        qint64 dU = fv - U;
        if (I2 < L) {
            // The line reaches past I2. It is cut back to I2 if f lies at or beyond it or is
            // nearer the higher end; otherwise the lower end goes to I1. A tie moves the lower
            // end.
            if (fv >= I2 || dL < dU)
                higher = i2;
            else
                lower = i1;
        } else {
            if (U < I1)
                dU = fv - I1;
            if (dL < dU)
                higher = i2;
            else
                lower = i1;
        }
    }
}

} // namespace DXCirclePoints

// --- point on a circle --------------------------------------------------------------

void CDrawObject_Geometry_Circle_Point::Init2()
{
    CGeometryObject* circle = Parent(this, 0);
    if (!circle || circle->GetPointCount() < 2 || m_nPointCount < 2)
        return;
    const QRect box = circle->GetRect();
    const QPoint mid((box.left() + box.right()) / 2, (box.top() + box.bottom()) / 2);
    // The direction runs from the circle's middle to this object's own box corner, so the corner
    // must still hold the starting position when Init2 runs.
    const double theta = ScreenAngle(mid, GetRect().topLeft());
    const double d = circle->m_nWidth;
    m_nAnchorLine = circle->m_nAnchorLine;
    // The circle's width serves as the diameter, hence the halving after truncation. Half the
    // object's own size is taken off so that its box is centred on the rim.
    m_nX = DXClampToInt(qint64(circle->m_nX) + circle->m_ptPoints[0].x() + DXTruncToInt(std::cos(theta) * d) / 2 - m_nWidth / 2);
    m_nY = DXClampToInt(qint64(circle->m_nY) + circle->m_ptPoints[0].y() + DXTruncToInt(std::sin(theta) * d) / 2 - m_nHeight / 2);
}

void CDrawObject_Geometry_Circle_Point::ChangingSize(int dx, int dy)
{
    CGeometryObject* circle = Parent(this, 0);
    if (!circle || circle->GetPointCount() < 2 || m_nPointCount < 2)
        return;
    QPoint* w = m_ptWorkPoints;
    if (IsHeld(this)) {
        const Circle c = CommittedCircle(circle);
        w[0] = DXCirclePoints::Project(c.centre, c.radius, DXAddClamped(w[0], QPoint(dx, dy)));
    } else {
        // The angle comes from committed points, not from w[0], so truncation does not build up
        // over a drag. A point at angle 0 on a circle with centre (100, 100) and radius 50 goes to
        // (200, 100) when the circle becomes centre (120, 100), radius 80.
        const double theta = GetAdjustAtanAngle(CommittedCircle(circle).centre, Committed(this, 0));
        const Circle c = WorkingCircle(circle);
        w[0] = Up(c.centre, theta, c.radius);
    }
    // The size handle keeps its committed x distance, so the mark does not change size as it
    // moves.
    w[1] = DXAddClamped(w[0], QPoint(m_ptPoints[1].x() - m_ptPoints[0].x(), 0));
}

// --- radius and diameter --------------------------------------------------------------

void CDrawObject_Geometry_Circle_Radius::Init2()
{
    CGeometryObject* circle = Parent(this, 0);
    if (!circle || m_nPointCount < 2)
        return;
    const QRect box = circle->GetRect();
    const QPoint mid((box.left() + box.right()) / 2, (box.top() + box.bottom()) / 2);
    const double theta = GetAdjustAtanAngle(mid, GetRect().topLeft());
    // PlaceOnPoints expects page points, so both ends are page positions. Point 0 must be the
    // centre and point 1 the rim end, as the dragging code below relies on that order.
    const QPoint ends[2] = {mid, Up(mid, theta, circle->m_nWidth / 2)};
    PlaceOnPoints(this, circle, ends, 2);
}

int CDrawObject_Geometry_Circle_Radius::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 2)
        return 0;
    // Only the rim end is offered as a handle, since the other end is tied to the centre. The
    // count is returned even without a buffer.
    if (points)
        points[0] = m_ptPoints[1];
    return 1;
}

void CDrawObject_Geometry_Circle_Radius::ChangingSize(int dx, int dy)
{
    CGeometryObject* circle = Parent(this, 0);
    if (!circle || circle->GetPointCount() < 2 || m_nPointCount < 2)
        return;
    QPoint* w = m_ptWorkPoints;
    if (IsHeld(this))
        w[1] = DXAddClamped(w[1], QPoint(dx, dy));
    // The angle has to be read before w[0] is overwritten: measured from the new centre, it would
    // turn the radius whenever the circle moves. Only the direction of w[1] counts, as its
    // distance is reset to the radius.
    const double theta = GetAdjustAtanAngle(w[0], w[1]);
    const Circle c = WorkingCircle(circle);
    w[0] = c.centre;
    w[1] = Up(c.centre, theta, c.radius);
}

void CDrawObject_Geometry_Circle_Diameter::Init2()
{
    CGeometryObject* circle = Parent(this, 0);
    if (!circle || circle->GetPointCount() < 1 || m_nPointCount < 2)
        return;
    const QRect box = circle->GetRect();
    const QPoint mid((box.left() + box.right()) / 2, (box.top() + box.bottom()) / 2);
    const double theta = ScreenAngle(mid, GetRect().topLeft());
    const double d = circle->m_nWidth;
    const int u = DXTruncToInt(std::cos(theta) * d), v = DXTruncToInt(std::sin(theta) * d);
    m_nWidth = std::abs(u);
    m_nHeight = std::abs(v);
    m_nAnchorLine = circle->m_nAnchorLine;
    m_nX = DXClampToInt(qint64(circle->m_nX) + circle->m_ptPoints[0].x() - m_nWidth / 2);
    m_nY = DXClampToInt(qint64(circle->m_nY) + circle->m_ptPoints[0].y() - m_nHeight / 2);
    // The vector from point 1 to point 0 is (u, v), shifted so that neither point has a negative
    // coordinate. With u 60 and v -80 the points are (60, 0) and (0, 80) in a 60 by 80 box.
    m_ptPoints[0] = QPoint(std::max(u, 0), std::max(v, 0));
    m_ptPoints[1] = QPoint(std::max(-u, 0), std::max(-v, 0));
}

void CDrawObject_Geometry_Circle_Diameter::ChangingSize(int dx, int dy)
{
    CGeometryObject* circle = Parent(this, 0);
    if (!circle || circle->GetPointCount() < 2 || m_nPointCount < 2)
        return;
    QPoint* w = m_ptWorkPoints;
    if (IsHeld(this)) {
        const int t = m_nDragType == 1 ? 1 : 0;
        const QPoint corner = GetRect().topLeft();
        const QPoint m = DXAddClamped(corner, QPoint(m_nWidth / 2, m_nHeight / 2));
        // The dragged end is rebuilt from committed points, so it does not matter that w[0] takes
        // it below whichever end was seized.
        const QPoint p = DXAddClamped(DXAddClamped(corner, m_ptPoints[t]), QPoint(dx, dy));
        // With the pointer exactly on the centre there is no direction, and the working points
        // stay as they are.
        if (Distance(p, m) > 0) {
            w[0] = DXCirclePoints::Project(m, CommittedCircle(circle).radius, p);
            // Mirroring through the middle keeps the ends exactly opposite despite truncation.
            // With m (100, 100), radius 50 and p (160, 180), the ends are (130, 140) and (70, 60).
            w[1] = QPoint(DXClampToInt(2 * qint64(m.x()) - w[0].x()), DXClampToInt(2 * qint64(m.y()) - w[0].y()));
        }
        return;
    }
    // Both points are offsets from the same box corner, so their difference gives the direction
    // without page positions.
    const double theta = ScreenAngle(m_ptPoints[1], m_ptPoints[0]);
    const Circle c = WorkingCircle(circle);
    w[0] = Screen(c.centre, theta, c.radius);
    w[1] = QPoint(DXClampToInt(2 * qint64(c.centre.x()) - w[0].x()), DXClampToInt(2 * qint64(c.centre.y()) - w[0].y()));
}

// --- chord ------------------------------------------------------------------------

void CDrawObject_Geometry_Circle_Hypothenuse::Init2()
{
    CGeometryObject* circle = Parent(this, 0);
    if (!circle || m_nPointCount < 2)
        return;
    const int r = circle->m_nWidth / 2;
    // The first chord is horizontal, below the centre, and spans a quarter turn, whatever the
    // object's own starting position. For a circle 200 wide, r is 100, s is 70 and the length 141,
    // so it starts 30 right of and 170 below the circle's corner.
    const int s = DXTruncToInt(0.7071067811865476 * r);
    m_ptPoints[0] = QPoint(0, 0);
    m_ptPoints[1] = QPoint(DXTruncToInt(std::sqrt(2.0) * r), 0);
    m_nWidth = m_ptPoints[1].x() + 1;
    m_nHeight = 1;
    m_nAnchorLine = circle->m_nAnchorLine;
    m_nX = DXClampToInt(qint64(circle->m_nX) + r - s);
    m_nY = DXClampToInt(qint64(circle->m_nY) + r + s);
}

void CDrawObject_Geometry_Circle_Hypothenuse::ChangingSize(int dx, int dy)
{
    CGeometryObject* circle = Parent(this, 0);
    if (!circle || circle->GetPointCount() < 2 || m_nPointCount < 2)
        return;
    QPoint* w = m_ptWorkPoints;
    const Circle c = WorkingCircle(circle);
    // Brings a point onto the working circle while keeping its own angle around the centre, so the
    // two ends can move independently.
    auto back = [&](QPoint& p) { p = Screen(c.centre, ScreenAngle(c.centre, p), c.radius); };
    if (IsHeld(this)) {
        if (m_nDragType == 0 || m_nDragType == 1) {
            w[m_nDragType] = DXAddClamped(w[m_nDragType], QPoint(dx, dy));
            back(w[m_nDragType]);
        }
        return;
    }
    // Without the focus, drag type 0 hands the offset to MovingPos and no angle is recomputed.
    // With other types both ends are put back on the changed circle.
    if (m_nDragType == 0) {
        MovingPos(dx, dy);
        return;
    }
    back(w[0]);
    back(w[1]);
}

// --- crossings with a line ---------------------------------------------------------

bool CDrawObject_Geometry_Circle_Line_Point::CalcPoint(QPoint centre, long r, QPoint a, QPoint b, QPoint& p1, QPoint& p2)
{
    // The test is made in device coordinates, but the crossing uses a's page coordinate. Ends at x
    // 100 and 101 that share a pixel column are treated as the line x = 100.
    const QPoint da = ToDevice(a), db = ToDevice(b);
    if (da.x() == db.x())
        return GetAxisLineCirclePoint(true, a.x(), centre, r, p1, p2);
    if (da.y() == db.y())
        return GetAxisLineCirclePoint(false, a.y(), centre, r, p1, p2);
    return GetLineCirclePoint(a, b, centre, r, p1, p2);
}

CGeometryObject* CDrawObject_Geometry_Circle_Line_Point::Frame() { return ParentOfKind(this, 130); }

bool CDrawObject_Geometry_Circle_Line_Point::Crossings(bool working, QPoint& p1, QPoint& p2)
{
    CGeometryObject* circle = ParentOfKind(this, 121);
    CGeometryObject* line = ParentOfKind(this, 130);
    // Set before any early return, because ChangingSize ignores the result and reads the points.
    p1 = p2 = DXNoPoint();
    if (!circle || !line || circle->GetPointCount() < 2 || line->GetPointCount() < 2)
        return false;
    if (working)
        return CalcPoint(circle->m_ptWorkPoints[0], DXTruncToInt(Distance(circle->m_ptWorkPoints[0], circle->m_ptWorkPoints[1])),
                         line->m_ptWorkPoints[0], line->m_ptWorkPoints[1], p1, p2);
    return CalcPoint(Committed(circle, 0), circle->m_nWidth / 2, Committed(line, 0), Committed(line, 1), p1, p2);
}

void CDrawObject_Geometry_Circle_Line_Point::PlaceCrossings(bool found, QPoint p1, QPoint p2)
{
    // Must be read before the points are overwritten, since MarkSize is the x distance between
    // points 0 and 1.
    const int d = MarkSize();
    if (!found) {
        // Out of sight and out of reach until a parent brings a crossing.
        m_nX = m_nY = DX_NO_POINT;
        m_nWidth = m_nHeight = 0;
        m_ptPoints[0] = m_ptPoints[2] = DXNoPoint();
        // Keeping point 1 this far from point 0 preserves the mark size until a crossing returns.
        m_ptPoints[1] = DXAddClamped(m_ptPoints[0], QPoint(d, 0));
        return;
    }
    // The mark size comes from the file: anything in the int range.
    const QPoint lo = DXSubClamped(QPoint(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y())), QPoint(d, d));
    // The box surrounds both marks with a margin of d. Crossings (10, 40) and (70, 20) with d 5
    // give lo (5, 15), hi (75, 45), a 70 by 30 box and points (5, 25) and (65, 5).
    const QPoint hi = DXAddClamped(QPoint(std::max(p1.x(), p2.x()), std::max(p1.y(), p2.y())), QPoint(d, d));
    MoveCornerTo(this, Frame(), lo);
    m_nWidth = DXClampToInt(qint64(hi.x()) - lo.x());
    m_nHeight = DXClampToInt(qint64(hi.y()) - lo.y());
    m_ptPoints[0] = DXSubClamped(p1, lo);
    m_ptPoints[2] = DXSubClamped(p2, lo);
    m_ptPoints[1] = DXAddClamped(m_ptPoints[0], QPoint(d, 0));
}

void CDrawObject_Geometry_Circle_Line_Point::Init2()
{
    if (m_nPointCount < 3)
        return;
    QPoint p1, p2;
    const bool found = Crossings(false, p1, p2);
    PlaceCrossings(found, p1, p2);
}

void CDrawObject_Geometry_Circle_Line_Point::ChangingSize(int, int)
{
    // The crossings depend on the parents alone, so a drag of the object itself changes nothing.
    if (m_nPointCount < 3 || IsHeld(this))
        return;
    QPoint p1, p2;
    Crossings(true, p1, p2);
    m_ptWorkPoints[0] = p1;
    m_ptWorkPoints[2] = p2;
    m_ptWorkPoints[1] = DXAddClamped(p1, QPoint(MarkSize(), 0));
}

QRect CDrawObject_Geometry_Circle_Line_Point::GetChangeRect()
{
    if (m_nPointCount < 3 || DXIsNoPoint(m_ptWorkPoints[0]))
        return QRect();
    const int s = DXTruncToInt(Distance(m_ptWorkPoints[0], m_ptWorkPoints[1]));
    // QRect includes its bottom right corner, so s - 1 makes each box exactly 2s wide: s 5 at x 20
    // covers 15 to 24.
    auto box = [s](QPoint p) { return QRect(DXSubClamped(p, QPoint(s, s)), DXAddClamped(p, QPoint(s - 1, s - 1))); };
    QRect r = box(m_ptWorkPoints[0]);
    if (m_ptWorkPoints[2] != m_ptWorkPoints[0])
        r = r.united(box(m_ptWorkPoints[2]));
    return r;
}

void CDrawObject_Geometry_Circle_Line_Point::InitPt1()
{
    // Missing crossings stay missing: they are no offset from the box.
    if (m_nPointCount >= 3 && DXIsNoPoint(m_ptPoints[0])) {
        m_ptWorkPoints[0] = m_ptWorkPoints[2] = DXNoPoint();
        m_ptWorkPoints[1] = DXAddClamped(m_ptWorkPoints[0], QPoint(MarkSize(), 0));
        return;
    }
    CDrawObject_Basic_Point::InitPt1();
}

void CDrawObject_Geometry_Circle_Line_Point::ChangePos()
{
    // Missing crossings are no box to commit: the marks go out of sight.
    if (m_nPointCount >= 3 && DXIsNoPoint(m_ptWorkPoints[0])) {
        PlaceCrossings(false, QPoint(), QPoint());
        return;
    }
    CDrawObject_Basic_Point::ChangePos();
}

void CDrawObject_Geometry_Circle_Line_Point::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3 || DXIsNoPoint(m_ptPoints[0]))
        return;
    CDrawObject_Basic_Point::DrawNormal(painter, points);
    if (points[2] == points[0])
        return;
    QPoint second[2] = {points[2], points[2] + (points[1] - points[0])};
    CDrawObject_Basic_Point::DrawNormal(painter, second);
}

bool CDrawObject_Geometry_Circle_Line_Point::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 3 || DXIsNoPoint(m_ptPoints[0]))
        return false;
    if (CDrawObject_Basic_Point::PtInRegion(devicePoint))
        return true;
    if (m_ptPoints[2] == m_ptPoints[0])
        return false;
    // The second mark is the first one moved to point 2.
    const QPoint p0 = m_ptPoints[0], p1 = m_ptPoints[1];
    // The base test takes no points as argument, so the members are changed for the call and must
    // be restored before returning.
    m_ptPoints[1] = m_ptPoints[2] + (p1 - p0);
    m_ptPoints[0] = m_ptPoints[2];
    const bool hit = CDrawObject_Basic_Point::PtInRegion(devicePoint);
    m_ptPoints[0] = p0;
    m_ptPoints[1] = p1;
    return hit;
}

int CDrawObject_Geometry_Circle_Line_Point::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 3)
        return 0;
    const QPoint* from = source ? source : m_ptPoints;
    if (points) {
        // A negative index asks for both crossings, so the buffer must then hold two points.
        if (index < 0) {
            points[0] = from[0];
            points[1] = from[2];
        } else {
            *points = index == 0 ? from[0] : from[2];
        }
    }
    // Translates the join index into a defining point: 0 stays 0, 1 becomes 2 because point 1 is
    // the size handle, and others give -1.
    if (reverse)
        *reverse = index == 0 ? short(0) : index == 1 ? short(2) : short(-1);
    return 2;
}

// --- crossings of two circles ---------------------------------------------------------

CGeometryObject* CDrawObject_Geometry_Circle2_Point::Frame() { return Parent(this, 0); }

bool CDrawObject_Geometry_Circle2_Point::Crossings(bool working, QPoint& p1, QPoint& p2)
{
    CGeometryObject* a = Parent(this, 0);
    CGeometryObject* b = Parent(this, 1);
    p1 = p2 = DXNoPoint();
    if (!a || !b || a->GetPointCount() < 2 || b->GetPointCount() < 2)
        return false;
    // Both circles are read in the same state, since mixing committed and working points would
    // give crossings that belong to neither.
    auto at = [working](CGeometryObject* o, int i) { return working ? o->m_ptWorkPoints[i] : Committed(o, i); };
    const long r1 = DXTruncToInt(Distance(at(a, 0), at(a, 1)));
    const long r2 = DXTruncToInt(Distance(at(b, 0), at(b, 1)));
    return CalcPoint(at(a, 0), at(b, 0), r1, r2, p1, p2);
}

// --- extending a line up to a circle ---------------------------------------------------

void CDrawObject_Geometry_Line_Extend_Arc::Init3()
{
    CGeometryObject* line = ParentOfKind(this, DX_KIND_PURE_LINE);
    CGeometryObject* circle = ParentOfKind(this, DX_KIND_PURE_CIRCLE);
    if (line && circle && line->GetPointCount() >= 2 && circle->GetPointCount() >= 2) {
        const Circle c = CommittedCircle(circle);
        QPoint u0 = Committed(line, 0), u1 = Committed(line, 1);
        QPoint i1, i2;
        if (GetLineCirclePoint(u0, u1, c.centre, c.radius, i1, i2)) {
            // The foot of the tool's own box corner on the line decides which end is moved.
            const QPoint f = GetUprightPoint(GetRect().topLeft(), u0, u1);
            DXCirclePoints::ExtendToCrossing(u0, u1, i1, i2, f);
            const QPoint old = line->GetRect().topLeft();
            const QPoint corner(std::min(u0.x(), u1.x()), std::min(u0.y(), u1.y()));
            // The box corner may shift, so the position moves by the same amount and the points
            // are rebased. Cutting a line from (10, 10) to (50, 10) back to start at (30, 10) adds
            // 20 to m_nX and leaves the points (0, 0) and (20, 0).
            line->m_nX = DXClampToInt(qint64(line->m_nX) + corner.x() - old.x());
            line->m_nY = DXClampToInt(qint64(line->m_nY) + corner.y() - old.y());
            line->m_ptPoints[0] = u0 - corner;
            line->m_ptPoints[1] = u1 - corner;
            line->m_nWidth = std::abs(u0.x() - u1.x());
            line->m_nHeight = std::abs(u0.y() - u1.y());
        }
    }
    // Its work is done: the tool leaves once its birth is over.
    RemoveAfterCreation(this, line);
}
