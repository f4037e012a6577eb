/*
 * Computes circles that touch a parent circle, and tangent lines at a picked point, towards a
 * point, from a point and common to two circles. The Init2 methods place an object from its
 * parents' committed geometry, while the ChangingSize methods fill m_ptWorkPoints during a drag.
 * Where IsHeld is asked, a drag of the object's own tags is kept apart from a change that comes
 * from a parent. The functions in DXTangents hold the shared angle work: contact points are found
 * as a direction from a centre plus a radius, and KeepSide leaves a segment's ends on the sides
 * they had.
 */
#include "geometry/tangents.h"

#include "foundation/filetag.h"
#include "shapes/basicpolygon.h"
#include "shapes/shapepages.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace DXConstruction;

namespace DXTangents {

// Fills two segments, 0-1 and 2-3, each running from p to a contact point. A point on or inside
// the circle has no pair of tangents, so all four points stay at p and both segments have no
// length.
void FromPoint(QPoint p, QPoint z, long r, QPoint out[4])
{
    out[0] = out[1] = out[2] = out[3] = p;
    const double h = Distance(p, z);
    if (h <= r)
        return;
    // The radius meets the tangent at a right angle, so cos(alpha) = r / h: for r = 50 and h = 100
    // the contacts lie 60 degrees to either side of the direction to p. The return above keeps the
    // quotient below 1.
    const double alpha = std::acos(r / h), theta = GetAdjustAtanAngle(z, p);
    out[1] = Up(z, theta + alpha, r);
    out[3] = Up(z, theta - alpha, r);
}

// Segments 0-1 and 2-3 run from the circle about b to the one about q. For outer tangents rb must
// not be the smaller radius, which the caller arranges by swapping.
void Common(QPoint b, long rb, QPoint q, long rq, bool inner, QPoint out[4])
{
    const double d = Distance(b, q);
    const double reach = inner ? double(rb) + rq : double(rb) - rq;
    // Without two tangents each segment shrinks to a centre. This also catches equal circles on
    // one centre, where d is 0 and the division below would fail.
    if (d <= reach) {
        out[0] = out[1] = b;
        out[2] = out[3] = q;
        return;
    }
    // For rb = 50, rq = 30 and d = 100 the outer tangents have reach 20 and alpha of about 78
    // degrees, the inner ones reach 80 and alpha of about 37.
    const double alpha = std::acos(reach / d), theta = GetAdjustAtanAngle(b, q);
    // An inner tangent crosses the line of centres, so its contact on q lies in the opposite
    // direction, which the negative radius gives.
    const double s = inner ? -rq : rq;
    out[0] = Up(b, theta + alpha, rb);
    out[1] = Up(q, theta + alpha, s);
    out[2] = Up(b, theta - alpha, rb);
    out[3] = Up(q, theta - alpha, s);
}

// Returns the point at distance h from contact t along the tangent there; theta is the direction
// from the centre to t. The end's earlier direction beta is compared with the two earlier tangent
// directions, sigma1 and its opposite, and the nearer one decides the side. With sigma1 = 90 and
// beta = 268 degrees the differences are 178 and 2, so the end goes to the minus side.
QPoint KeepSide(QPoint t, double theta, double sigma1, double beta, double h)
{
    const double sigma2 = BelowTurn(sigma1 + DX_PI);
    const double side = std::abs(beta - sigma1) <= std::abs(beta - sigma2) ? DX_PI_2 : -DX_PI_2;
    return Up(t, theta + side, h);
}

} // namespace DXTangents

namespace {

QPoint boxCentre(CGeometryObject* o)
{
    const QRect r = o->GetRect();
    // The sums are made in 64 bits, since two large int coordinates could overflow before they are
    // halved.
    return QPoint(int((qint64(r.left()) + r.right()) / 2), int((qint64(r.top()) + r.bottom()) / 2));
}

} // namespace

// --- tangent circles ----------------------------------------------------------------

void CDrawObject_Geometry_Circle_Excircle::Init2()
{
    CGeometryObject* circle = Parent(this, 0);
    if (!circle || m_nPointCount < 4)
        return;
    // The new circle has a third of the parent's radius and touches its rightmost point. For a
    // parent 600 wide r is 100 and the box starts at (600, 200) from the parent's corner: the
    // centres are 400 apart, which is 300 + 100.
    const int r = circle->m_nWidth / 6;
    const int m = DXTruncToInt(0.7071067811865476 * r);
    m_nWidth = m_nHeight = 2 * r;
    m_ptPoints[0] = QPoint(r, r);
    m_ptPoints[1] = QPoint(2 * r, r);
    m_ptPoints[2] = m_ptPoints[3] = QPoint(r + m, r + m);
    m_nAnchorLine = circle->m_nAnchorLine;
    m_nX = DXClampToInt(qint64(circle->m_nX) + 6 * r);
    m_nY = DXClampToInt(qint64(circle->m_nY) + 2 * r);
}

void CDrawObject_Geometry_Circle_Inscribed_Circle::Init2()
{
    CDrawObject_Geometry_Circle_Excircle::Init2();
    // Only the x position differs from the outer circle. For a parent 600 wide it is 400, so the
    // box ends at the parent's right edge and the centres are 200 apart, which is 300 - 100.
    if (CGeometryObject* circle = Parent(this, 0))
        m_nX = DXClampToInt(qint64(circle->m_nX) + ((circle->m_nWidth / 2) * 4) / 3);
}

int CDrawObject_Geometry_Circle_Excircle::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 4)
        return 0;
    // All three points are written even when the count returned is 1, so the buffer needs room for
    // three. Tags 1 and 2 stand for points 2 and 3, hence the + 1 in ChangingSize.
    if (points) {
        points[0] = m_ptPoints[0];
        points[1] = m_ptPoints[2];
        points[2] = m_ptPoints[3];
    }
    return IsSector() ? 3 : 1;
}

// Dragging a mark changes only its direction. In the other cases the centre is settled first, and
// the radius follows as its distance from the parent's rim, so the two circles go on touching.
void CDrawObject_Geometry_Circle_Excircle::ChangingSize(int dx, int dy)
{
    CGeometryObject* circle = Parent(this, 0);
    if (!circle || circle->GetPointCount() < 2 || m_nPointCount < 4)
        return;
    QPoint* w = m_ptWorkPoints;
    const bool held = IsHeld(this);
    double l = 0;
    const QPoint* directions = m_ptPoints;
    if (held && (m_nDragType == 1 || m_nDragType == 2)) {
        w[m_nDragType + 1] = DXAddClamped(w[m_nDragType + 1], QPoint(dx, dy));
        // Point 1 lies straight to the right of the centre, so the x difference is the radius.
        l = double(w[1].x()) - w[0].x();
        directions = w;
    } else {
        const Circle c = WorkingCircle(circle);
        double o = 0;
        // With the centre locked to a join, a change of the parent leaves the centre where it is
        // and only the radius adapts.
        if (IsJoinActorLocked(0)) {
            if (Focus(this) != circle)
                w[0] = DXAddClamped(w[0], QPoint(dx, dy));
            o = Distance(c.centre, w[0]) - c.radius;
        } else if (Focus(this) == circle) {
            const QPoint pc = boxCentre(circle), own = boxCentre(this);
            const double a = Distance(pc, own);
            const double theta = ScreenAngle(pc, own);
            // The circle grows in proportion to its parent: width 200 beside a parent 600 wide
            // whose working radius is now 450 gives f = 150. A parent without width gives 0
            // instead of a division by zero.
            const double f = circle->m_nWidth != 0 ? std::trunc(double(m_nWidth) * c.radius / circle->m_nWidth) : 0;
            // The sign tells the side: a centre that was inside the parent gets -f and stays
            // inside, at c.radius - f from the parent's centre.
            o = a < CommittedCircle(circle).radius ? -f : f;
            w[0] = Screen(c.centre, theta, c.radius + o);
        } else {
            w[0] = DXAddClamped(w[0], QPoint(dx, dy));
            o = Distance(w[0], c.centre) - c.radius;
        }
        // The offset is negative for a circle inside the parent, while a radius must not be.
        l = std::abs(o);
        w[1] = DXAddClamped(w[0], QPoint(DXTruncToInt(l), 0));
    }
    // Only angles are taken, so it does not matter that m_ptPoints are relative to the box and the
    // work points are not.
    const double b = GetAdjustAtanAngle(directions[0], directions[2]);
    const double e = GetAdjustAtanAngle(directions[0], directions[3]);
    w[2] = Up(w[0], b, l);
    w[3] = Up(w[0], e, l);
}

// --- tangent at a picked point ----------------------------------------------------------

void CDrawObject_Geometry_Circle_Tangent::Init2()
{
    CGeometryObject* circle = Parent(this, 0);
    if (!circle || circle->GetPointCount() < 2 || m_nPointCount < 3)
        return;
    // The press point gives only the direction. The contact is put on the rim in that direction
    // and stored as point 2, with an end one radius away on either side.
    const Circle c = CommittedCircle(circle);
    const double theta = GetAdjustAtanAngle(c.centre, GetRect().topLeft());
    const QPoint t = Up(c.centre, theta, c.radius);
    const QPoint points[3] = {Up(t, theta + DX_PI_2, c.radius), Up(t, theta + DX_PI_2, -c.radius), t};
    PlaceOnPoints(this, circle, points, 3);
}

// Held by its own tags, an end slides along the tangent or the contact runs round the circle.
// Otherwise the tangent follows its circle, keeping its direction and scaling its two lengths.
void CDrawObject_Geometry_Circle_Tangent::ChangingSize(int dx, int dy)
{
    CGeometryObject* circle = Parent(this, 0);
    if (!circle || circle->GetPointCount() < 2 || m_nPointCount < 3)
        return;
    QPoint* w = m_ptWorkPoints;
    const Circle z = CommittedCircle(circle);
    if (IsHeld(this)) {
        const int t = m_nDragType;
        if (t == 0 || t == 1) {
            const double phi = GetAdjustAtanAngle(z.centre, w[2]) + DX_PI_2;
            w[t] = DXAddClamped(w[t], QPoint(dx, dy));
            // The moved end is brought back onto the tangent line, which is given by two points
            // 3000 to either side of the contact.
            w[t] = GetUprightPoint(w[t], Up(w[2], phi, 3000), Up(w[2], phi, -3000));
        } else if (t == 2) {
            const QPoint e0 = Committed(this, 0), e1 = Committed(this, 1);
            // Lengths and sides are measured from the contact before it moves; afterwards the old
            // position is lost.
            const double h0 = Distance(w[2], e0), h1 = Distance(w[2], e1);
            const double alpha = GetAdjustAtanAngle(z.centre, w[2]);
            const double b0 = GetAdjustAtanAngle(w[2], e0), b1 = GetAdjustAtanAngle(w[2], e1);
            w[2] = DXAddClamped(w[2], QPoint(dx, dy));
            const double theta = GetAdjustAtanAngle(z.centre, w[2]);
            // The pointer gives only a direction; the contact itself is put back on the rim.
            w[2] = Up(z.centre, theta, z.radius);
            const double s1 = BelowTurn(alpha + DX_PI_2);
            w[0] = DXTangents::KeepSide(w[2], theta, s1, b0, h0);
            w[1] = DXTangents::KeepSide(w[2], theta, s1, b1, h1);
        }
        return;
    }
    if (m_nDragType == 0) {
        MovingPos(dx, dy);
        return;
    }
    const QPoint e0 = Committed(this, 0), e1 = Committed(this, 1);
    // The contact is found again from the committed centre and the two ends, not read from point
    // 2.
    const QPoint v = GetUprightPoint(z.centre, e0, e1);
    const double h0 = Distance(v, e0), h1 = Distance(v, e1);
    const double theta = GetAdjustAtanAngle(z.centre, v);
    const double b0 = GetAdjustAtanAngle(v, e0), b1 = GetAdjustAtanAngle(v, e1);
    const Circle c = WorkingCircle(circle);
    // A radius going from 300 to 450 gives 1.5, so an end 300 from the contact moves to 450. A
    // committed radius of 0 leaves the lengths as they are.
    const double scale = z.radius != 0 ? double(c.radius) / z.radius : 1.0;
    w[2] = Up(c.centre, theta, c.radius);
    const double s1 = BelowTurn(theta + DX_PI_2);
    w[0] = DXTangents::KeepSide(w[2], theta, s1, b0, h0 * scale);
    w[1] = DXTangents::KeepSide(w[2], theta, s1, b1, h1 * scale);
}

bool CDrawObject_Geometry_Circle_Tangent::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 3)
        return false;
    QPoint p[3] = {DXDevicePoint(this, 0), DXDevicePoint(this, 1), DXDevicePoint(this, 2)};
    // The contact point outside the two ends lengthens the segment tested.
    const bool alongX = std::abs(p[0].x() - p[1].x()) >= std::abs(p[0].y() - p[1].y());
    auto key = [alongX](QPoint q) { return alongX ? q.x() : q.y(); };
    std::sort(p, p + 3, [&](QPoint a, QPoint b) { return key(a) < key(b); });
    return PtInLineExtra(devicePoint, p[0], p[2]) || PtInLineExtra(devicePoint, p[2], p[0]);
}

// --- tangent towards a point ---------------------------------------------------------

bool CDrawObject_Geometry_Circle_Point_In_Tangent::Contact(QPoint& t, double& theta)
{
    // The parents are looked up by kind, so their order does not matter. The contact is where the
    // direction from the centre to the point meets the rim; on false neither output is written.
    CGeometryObject* circle = ParentOfKind(this, 121);
    CGeometryObject* point = ParentOfKind(this, 120);
    if (!circle || !point || circle->GetPointCount() < 2 || point->GetPointCount() < 1)
        return false;
    const Circle c = CommittedCircle(circle);
    theta = GetAdjustAtanAngle(c.centre, Committed(point, 0));
    t = Up(c.centre, theta, c.radius);
    return true;
}

void CDrawObject_Geometry_Circle_Point_In_Tangent::Init2()
{
    QPoint t;
    double theta = 0;
    // Contact must succeed first: it is what shows that ParentOfKind finds both parents, whose
    // results are used below without a test.
    if (m_nPointCount < 2 || !Contact(t, theta))
        return;
    const long r = CommittedCircle(ParentOfKind(this, 121)).radius;
    const QPoint ends[2] = {Up(t, theta + DX_PI_2, r), Up(t, theta + DX_PI_2, -double(r))};
    PlaceOnPoints(this, ParentOfKind(this, 121), ends, 2);
}

void CDrawObject_Geometry_Circle_Point_In_Tangent::ChangingSize(int dx, int dy)
{
    QPoint t;
    double theta = 0;
    if (m_nPointCount < 2 || !Contact(t, theta))
        return;
    QPoint* w = m_ptWorkPoints;
    if (IsHeld(this)) {
        if (m_nDragType == 0 || m_nDragType == 1) {
            const double phi = theta + DX_PI_2;
            w[m_nDragType] = DXAddClamped(w[m_nDragType], QPoint(dx, dy));
            w[m_nDragType] = GetUprightPoint(w[m_nDragType], Up(t, phi, 3000), Up(t, phi, -3000));
        }
        return;
    }
    // The old contact gives each end's length and side; the new one comes from the working circle
    // and point. The lengths are not scaled here: an end 300 away stays 300 away when the radius
    // changes.
    const QPoint e0 = Committed(this, 0), e1 = Committed(this, 1);
    const double h0 = Distance(t, e0), h1 = Distance(t, e1);
    const double b0 = GetAdjustAtanAngle(t, e0), b1 = GetAdjustAtanAngle(t, e1);
    const Circle c = WorkingCircle(ParentOfKind(this, 121));
    const double turned = GetAdjustAtanAngle(c.centre, ParentOfKind(this, 120)->m_ptWorkPoints[0]);
    const QPoint t2 = Up(c.centre, turned, c.radius);
    const double s1 = BelowTurn(theta + DX_PI_2);
    w[0] = DXTangents::KeepSide(t2, turned, s1, b0, h0);
    w[1] = DXTangents::KeepSide(t2, turned, s1, b1, h1);
}

// --- tangents from a point, common tangents -----------------------------------------------

void CDrawObject_Geometry_Circle_Point_Tangent::Assign(CDrawObject* source)
{
    CDrawObject_Basic_Line_NoHotActor::Assign(source);
    // A source of another class has no such flags, so this object keeps its own.
    if (auto* t = dynamic_cast<CDrawObject_Geometry_Circle_Point_Tangent*>(source))
        m_byShown = t->m_byShown;
}

bool CDrawObject_Geometry_Circle_Point_Tangent::Compute(bool working, QPoint out[4], CGeometryObject*& frame)
{
    CGeometryObject* circle = ParentOfKind(this, 121);
    CGeometryObject* point = ParentOfKind(this, 120);
    if (!circle || !point || circle->GetPointCount() < 2 || point->GetPointCount() < 1)
        return false;
    // Init2 asks for the committed geometry and ChangingSize for the working one; the rest of the
    // calculation is the same.
    const Circle c = working ? WorkingCircle(circle) : CommittedCircle(circle);
    DXTangents::FromPoint(working ? point->m_ptWorkPoints[0] : Committed(point, 0), c.centre, c.radius, out);
    frame = point;
    return true;
}

bool CDrawObject_Geometry_Circle2_Outer_Tangent::Compute(bool working, QPoint out[4], CGeometryObject*& frame)
{
    CGeometryObject* a = Parent(this, 0);
    CGeometryObject* b = Parent(this, 1);
    if (!a || !b || a->GetPointCount() < 2 || b->GetPointCount() < 2)
        return false;
    Circle ca = working ? WorkingCircle(a) : CommittedCircle(a);
    Circle cb = working ? WorkingCircle(b) : CommittedCircle(b);
    // The larger circle goes first so that the difference of the radii is not negative. The
    // objects are swapped along with the circles, since frame must be the object that belongs to
    // ca.
    if (ca.radius < cb.radius) {
        std::swap(ca, cb);
        std::swap(a, b);
    }
    DXTangents::Common(ca.centre, ca.radius, cb.centre, cb.radius, IsInner(), out);
    frame = a;
    return true;
}

void CDrawObject_Geometry_Circle_Point_Tangent::Init2()
{
    QPoint points[4];
    CGeometryObject* frame = nullptr;
    if (m_nPointCount < 4 || !Compute(false, points, frame))
        return;
    PlaceOnPoints(this, frame, points, 4);
}

// The offset is ignored: the tangents depend on nothing but their parents, so all four points are
// computed anew.
void CDrawObject_Geometry_Circle_Point_Tangent::ChangingSize(int, int)
{
    QPoint points[4];
    CGeometryObject* frame = nullptr;
    if (m_nPointCount < 4 || !Compute(true, points, frame))
        return;
    std::copy(points, points + 4, m_ptWorkPoints);
}

void CDrawObject_Geometry_Circle_Point_Tangent::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4 || !SelectStrokePen(painter))
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Bit 1 shows the first tangent and bit 2 the second, so 3 shows both.
    if (m_byShown & 1)
        painter.drawLine(points[0], points[1]);
    if (m_byShown & 2)
        painter.drawLine(points[2], points[3]);
}

bool CDrawObject_Geometry_Circle_Point_Tangent::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 4)
        return false;
    if (CDrawObject_Basic_PureLine::PtInRegion(devicePoint))
        return true;
    // Points 1 and 3 coincide when FromPoint found no tangents; the second segment then adds
    // nothing to test.
    return m_ptPoints[1] != m_ptPoints[3]
           && PtInLineExtra(devicePoint, DXDevicePoint(this, 2), DXDevicePoint(this, 3));
}

bool CDrawObject_Geometry_Circle_Point_Tangent::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_TANGENT_PAIR)
        return CDrawObject_Basic_Line_NoHotActor::OnLoadDeriveProperty(device, tag, length);
    quint8 shown = 3;
    // The flags change only when a byte was really read. An empty record still counts as handled
    // and leaves them alone.
    if (length >= 1 && DxRead(device, shown))
        m_byShown = shown;
    return true;
}

void CDrawObject_Geometry_Circle_Point_Tangent::OnSaveDeriveProperty(QIODevice* device)
{
    CDrawObject_Basic_Line_NoHotActor::OnSaveDeriveProperty(device);
    CSaveFileBlockTag block;
    // The record carries the single byte that OnLoadDeriveProperty reads back under the same tag.
    block.Begin(device, DX_TAG_TANGENT_PAIR, 1);
    DxWrite<quint8>(device, m_byShown);
    block.End();
}

// The one line page, exchanging the line record both ways as every line's
// page does (pen changes made on it are kept).
void CDrawObject_Geometry_Circle_Point_Tangent::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages,
                                                                          QStringList& titles)
{
    // The same page list is built again when the page is shown and when it is taken back. The
    // three must agree, because those calls pick their page by number.
    DXCreateShapePages({DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine)}, pages, titles);
}

void CDrawObject_Geometry_Circle_Point_Tangent::OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    DXShowShapePage(this, {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine)}, page, sheet);
}

bool CDrawObject_Geometry_Circle_Point_Tangent::OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    return DXTakeShapePage(this, {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine)}, page, sheet);
}
