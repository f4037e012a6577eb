/*
 * Draws, hit-tests and drags figures built on a line: a pendulum, a block on an incline, a spring
 * balance, pulleys, a hinge and a hinged bar. Sizes are derived afresh from the object's two to
 * four points on each call. Except for the incline, DrawNormal turns the painter into a frame with
 * x along the line, while PtInRegion turns the tested point back by the same angle, so both work
 * with one layout. ChangingSize edits m_ptWorkPoints for the point in m_nDragType; when an end
 * moves, proportions are measured before the base class runs and the dependent point is placed
 * again afterwards.
 */
#include "physics/lineapparatus.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "physics/physicssupport.h"
#include "shapes/basicpolygon.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

// Tag 0 is answered with true and nothing is read from the device; any other tag goes on to Base
// with its length unchanged.
template <typename Base>
bool CDXTagZeroStyles<Base>::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    // The list ends at the styles' tag: they never come here, and stay.
    return tag == 0 || Base::OnLoadDeriveProperty(device, tag, length);
}

// Writes the properties as records of a 16-bit tag, a 32-bit byte count and the bytes. The count
// must equal what is written after it, so it is taken from the finished byte array.
template <typename Base>
void CDXTagZeroStyles<Base>::OnSaveDeriveProperty(QIODevice* device)
{
    // The further properties go out before the tag 0 record, because that tag ends the list and a
    // property written after it would lie beyond the end.
    OnSaveMoreDeriveProperty(device);
    const QByteArray styles = StyleBytes();
    DxWrite<quint16>(device, 0);
    DxWrite<quint32>(device, quint32(styles.size()));
    device->write(styles);
}

// The template's bodies stand in this source file, so they must be instantiated here for other
// sources to link. Another base class would need its own line.
template class CDXTagZeroStyles<CDrawObject_LineShapeObject>;

namespace {

// The line frame: origin at point 0, x towards point 1, y to its right.
struct LineFrame
{
    // Also the centre of the turn: Local rotates about this point and then subtracts it.
    QPoint origin;
    double angle = 0;
    LineFrame(QPoint p0, QPoint p1) : origin(p0), angle(GetAdjustAtanAngle(p0, p1)) {}
    // A device point in the frame.
    QPointF Local(QPoint p) const { return QPointF(DXSubClamped(RotatePoint(p, origin, -angle), origin)); }
    // Leaves the painter turned, so callers put it between save and restore. The points passed
    // must be those the frame was made from, or drawing and hit test would part.
    void Apply(QPainter& painter, const QPoint* p) const { DxQtCorrect_UseRotateTransformDrawMode(painter, p, 0); }
};

// Rectangles and ellipses by their corners, borders included.
bool inRect(QPointF q, double l, double t, double r, double b) { return q.x() >= l && q.x() <= r && q.y() >= t && q.y() <= b; }
// Scales the point by the half axes and compares with the unit circle. For corners (0, -2) and (4,
// 2) the centre is (2, 0), and (4, 0) gives x = 1, y = 0, which still counts as inside.
bool inEllipse(QPointF q, double l, double t, double r, double b)
{
    const double rx = (r - l) / 2, ry = (b - t) / 2;
    // Keeps the divisions below from a zero axis. A box shrunk to one point holds just that point;
    // one that is flat in a single direction, or reversed, holds nothing.
    if (rx <= 0 || ry <= 0)
        return rx == 0 && ry == 0 ? q == QPointF(l, t) : false;
    const double x = (q.x() - (l + rx)) / rx, y = (q.y() - (t + ry)) / ry;
    return x * x + y * y <= 1;
}

// QRect counts both corners as part of the rectangle, which is why callers take 1 from the right
// and bottom: corners 0 and 9 make a width of 10.
QRect corners(double l, double t, double r, double b)
{
    return QRect(QPoint(DXTruncToInt(l), DXTruncToInt(t)), QPoint(DXTruncToInt(r), DXTruncToInt(b)));
}

// The point at share t of the way from a to b. The offset is cut to a whole number before it is
// added: from 10 to 21 at t = 0.5 the step 5.5 becomes 5 and the result is 15. The sum is made in
// 64 bits and then clamped, so far-off points cannot overflow.
QPoint blend(QPoint a, QPoint b, double t)
{
    return QPoint(DXClampToInt(a.x() + qint64(DXTruncToInt(t * (double(b.x()) - a.x())))),
                  DXClampToInt(a.y() + qint64(DXTruncToInt(t * (double(b.y()) - a.y())))));
}

} // namespace

// --- pendulum ------------------------------------------------------------------------------

CDrawObject_Physics_Mechanics_Pendulum::CDrawObject_Physics_Mechanics_Pendulum(unsigned short n, long width, long height)
    : CDrawObject_LineShapeObject(n, width, height)
{
    // The bob's centre starts three quarters down: a height of 400 puts it at y = 300. With fewer
    // than three points there is no place to write it.
    if (m_nPointCount >= 3)
        m_ptPoints[2] = QPoint(0, int(height * 3 / 4));
}

bool CDrawObject_Physics_Mechanics_Pendulum::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 3)
        return false;
    // The bob is the disc about its centre (point 2) that reaches the
    // string's end (point 1); a disc about the end would miss the bob's
    // upper half and take the empty page below it.
    const QPoint p1 = DXDevicePoint(this, 1), p2 = DXDevicePoint(this, 2);
    // The base class answers for the line itself, and the bob is added to it. The radius is cut to
    // a whole unit, so 25.7 counts as 25.
    return CDrawObject_LineShapeObject::PtInRegion(devicePoint)
           || Distance(QPointF(devicePoint), QPointF(p2)) <= std::trunc(Distance(p1, p2));
}

// Works along the string's frame, where the bob's centre lies at d and its radius r is what
// remains to the string's end. With l = 100 and d = 75, r is 25, the ellipse covers 50 to 99 and
// the string runs from 0 to 75.
void CDrawObject_Physics_Mechanics_Pendulum::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 3)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const qint64 l = DXTruncToInt(Distance(p[0], p[1])), d = DXTruncToInt(Distance(p[0], p[2]));
    const qint64 r = l - d;
    painter.save();
    LineFrame(p[0], p[1]).Apply(painter, p);
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    // The bob touches the string's end.
    if (r > 0)
        painter.drawEllipse(QRect(QPoint(DXClampToInt(d - r), DXClampToInt(-r)), QPoint(DXClampToInt(d + r - 1), DXClampToInt(r - 1))));
    // The string comes after the bob so that it shows over the fill, and it stops at the bob's
    // centre.
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPoint(0, 0), QPoint(DXClampToInt(d), 0));
    painter.restore();
}

// Dragging point 2 slides the bob along the string and so sets its radius; dragging an end carries
// the bob along at the same share of the length.
void CDrawObject_Physics_Mechanics_Pendulum::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 3 || k < 0)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 2) {
        // On the string; the bob from radius 0 to half the string. Past the
        // string's end, however far, the bob vanishes: that is tested
        // first, or a centre far past the end would take the largest bob.
        w[2] = GetUprightPoint(DXAddClamped(w[2], QPoint(dx, dy)), w[0], w[1]);
        // The dot product exceeds the squared length just when the centre lies past point 1. On a
        // string of 100, a centre at 130 gives 13000 against 10000 and moves to the end, radius 0;
        // a centre at 20 is 80 from the end, more than half, and moves to 50.
        const double string = Distance(w[0], w[1]);
        const QPointF along(QPointF(w[1]) - QPointF(w[0])), to(QPointF(w[2]) - QPointF(w[0]));
        if (QPointF::dotProduct(to, along) > string * string)
            w[2] = w[1];
        else if (2 * Distance(w[2], w[1]) > string)
            w[2] = DXMid(w[0], w[1]);
        return;
    }
    const double length = Distance(w[1], w[0]);
    // Must be measured before the base class moves the ends. A string of no length has no share to
    // keep: -1 marks that, and point 2 is then left alone. With the bob at 150 of 200 the share is
    // 0.75, so a string of 100 puts it at 75.
    const double t = length > 0 ? Distance(w[2], w[0]) / length : -1;
    CDrawObject_LineShapeObject::ChangingSize(dx, dy);
    // The bob keeps its place along the string.
    if (t >= 0)
        w[2] = blend(w[0], w[1], t);
}

// --- incline -------------------------------------------------------------------------------

CDrawObject_Physics_Mechanics_BevelBlock::CDrawObject_Physics_Mechanics_BevelBlock(unsigned short n, long width,
                                                                                   long height)
    : CDrawObject_LineShapeObject_NoHotJoin(n, width, height)
{
    if (m_nPointCount >= 4) {
        // The width alone sets the shape. For 100 the slope runs from (0, 100) up to (200, 0), the
        // block's base is centred on its middle (100, 50), and the top corner starts at (100, 25).
        const int w = int(width);
        m_ptPoints[0] = QPoint(0, w);
        m_ptPoints[1] = QPoint(2 * w, 0);
        m_ptPoints[2] = QPoint(w, w / 2);
        m_ptPoints[3] = QPoint(w, w / 4);
    }
}

namespace {

// The block's corners (F under the top corner P3, Q the other base corner,
// R the other top corner) and the incline's right-angle corner K.
struct Incline
{
    // Derived on each use and never stored: points 2 and 3 alone define the block, as the middle
    // of its base and one top corner.
    QPoint f, q, r, k;
    explicit Incline(const QPoint* p)
    {
        // F is the foot of the perpendicular from the top corner, Q is F mirrored in point 2, and
        // R completes the rectangle. With F (80, 60), point 2 (100, 50) and point 3 (70, 40), Q is
        // (120, 40) and R is (110, 20).
        f = GetUprightPoint(p[3], p[0], p[1]);
        q = DXSubClamped(DXAddClamped(p[2], p[2]), f);
        r = DXSubClamped(DXAddClamped(p[3], q), f);
        // Screen y grows downwards, so K takes the larger y and the x of the upper end: (0, 100)
        // and (200, 0) give (200, 100). On a level line K falls on point 0 and the triangle is
        // flat.
        k = p[0].y() > p[1].y() ? QPoint(p[1].x(), p[0].y()) : QPoint(p[0].x(), p[1].y());
    }
};

} // namespace

bool CDrawObject_Physics_Mechanics_BevelBlock::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 4)
        return false;
    QPoint d[4];
    for (int i = 0; i < 4; ++i)
        d[i] = DXDevicePoint(this, i);
    // Built from device points by the same rules as the drawing, so the areas tested are the block
    // and the triangle as shown.
    const Incline in(d);
    QPoint block[4] = {d[3], in.f, in.q, in.r};
    QPoint slope[3] = {d[0], d[1], in.k};
    return PtInPloygonExtra(devicePoint, block, 4) || PtInPloygonExtra(devicePoint, slope, 3);
}

void CDrawObject_Physics_Mechanics_BevelBlock::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const Incline in(p);
    QPainterPath block, slope;
    block.addPolygon(QPolygonF(QVector<QPointF>{QPointF(p[3]), QPointF(in.f), QPointF(in.q), QPointF(in.r), QPointF(p[3])}));
    slope.addPolygon(QPolygonF(QVector<QPointF>{QPointF(p[0]), QPointF(p[1]), QPointF(in.k), QPointF(p[0])}));
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    // Both areas are filled before any line is drawn; otherwise the slope's fill could cover part
    // of the block's outline.
    DXFillShownPath(painter, block, painter.brush());
    DXFillShownPath(painter, slope, painter.brush());
    painter.setBrush(Qt::NoBrush);
    // The block's base needs no line: the slope's outline covers it.
    painter.drawLine(p[3], in.f);
    painter.drawLine(in.q, in.r);
    painter.drawLine(in.r, p[3]);
    DXDrawShownPath(painter, slope);
}

// Three kinds of drag: point 3 resizes the block about its middle, point 2 slides it along the
// slope at its size, and an end reshapes the slope and scales the block with it. All results go to
// the working points.
void CDrawObject_Physics_Mechanics_BevelBlock::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 4 || k < 0)
        return;
    QPoint* w = m_ptWorkPoints;
    // L is the lower end of the slope (the second on a level), U the upper.
    const bool firstLower = w[0].y() > w[1].y();
    const QPoint lower = firstLower ? w[0] : w[1], upper = firstLower ? w[1] : w[0];
    const bool lowerRight = lower.x() > upper.x();
    const qint64 mx = (qint64(w[0].x()) + w[1].x()) / 2;
    if (k == 3) {
        DXMoveBy(w[3], dx, dy);
        const QPoint f = GetUprightPoint(w[3], w[0], w[1]);
        const QPoint q = DXSubClamped(DXAddClamped(w[2], w[2]), f);
        // The block's height as a vector, kept so that narrowing the base below leaves the height
        // as dragged.
        const QPoint h = DXSubClamped(w[3], f);
        // The base reaches equally far to both sides of point 2, so the end nearer to the middle
        // of the block is the first it can overrun, and only that one needs testing.
        const bool onLowerSide = lowerRight ? w[2].x() > mx : w[2].x() < mx;
        const QPoint e = onLowerSide ? lower : upper;
        const bool eRight = onLowerSide ? lowerRight : !lowerRight;
        // The base is narrowed so that its corner on E's side lies on E.
        if (Distance(w[2], f) >= Distance(w[2], e)) {
            // If F is on E's side, F itself goes to E. Otherwise Q goes there and F becomes E
            // mirrored in point 2: E (200, 0) with point 2 at (150, 25) puts F at (100, 50).
            const bool fOnESide = eRight ? f.x() > q.x() : f.x() <= q.x();
            w[3] = fOnESide ? DXAddClamped(e, h) : DXAddClamped(DXSubClamped(DXAddClamped(w[2], w[2]), e), h);
        }
        // A corner on or below the slope flattens the block.
        const QPoint f2 = GetUprightPoint(w[3], w[0], w[1]);
        if (w[3].y() >= f2.y())
            w[3] = f2;
        return;
    }
    if (k == 2) {
        const QPoint before = w[2];
        w[2] = GetUprightPoint(DXAddClamped(w[2], QPoint(dx, dy)), w[0], w[1]);
        // The top corner moves by the same step as the middle, so the block's size and tilt hold.
        w[3] = DXAddClamped(w[3], DXSubClamped(w[2], before));
        const QPoint f = GetUprightPoint(w[3], w[0], w[1]);
        // Half the base, split into x and y. With the lower end at (0, 100), the slope rising to
        // the right, and halves 20 and 10, the middle can go no further down than (20, 90).
        const int ax = DXClampToInt(std::abs(qint64(w[2].x()) - f.x())), ay = DXClampToInt(std::abs(qint64(f.y()) - w[2].y()));
        const QPoint held = w[2];
        // The base stays on the slope; on a slope shorter than the base
        // the upper end wins.
        if (lowerRight) {
            if (w[2].x() >= qint64(lower.x()) - ax)
                w[2] = QPoint(DXClampToInt(qint64(lower.x()) - ax), DXClampToInt(qint64(lower.y()) - ay));
            if (w[2].x() <= qint64(upper.x()) + ax)
                w[2] = QPoint(DXClampToInt(qint64(upper.x()) + ax), DXClampToInt(qint64(upper.y()) + ay));
        } else {
            if (w[2].x() <= qint64(lower.x()) + ax)
                w[2] = QPoint(DXClampToInt(qint64(lower.x()) + ax), DXClampToInt(qint64(lower.y()) - ay));
            if (w[2].x() >= qint64(upper.x()) - ax)
                w[2] = QPoint(DXClampToInt(qint64(upper.x()) - ax), DXClampToInt(qint64(upper.y()) + ay));
        }
        // Passes on whatever the limits took back, or the block would change shape at the slope's
        // ends.
        w[3] = DXAddClamped(w[3], DXSubClamped(w[2], held));
        return;
    }
    // The ends: the block keeps its place, its angle to the slope and its
    // size in proportion to the slope.
    const double s = Distance(w[0], w[1]);
    // Share, angle and distance are read before the base class moves an end. A slope of no length
    // offers no share, so the middle is used, and further down the block then keeps its size.
    const double t = s > 0 ? Distance(w[2], w[0]) / s : 0.5;
    const double a = GetAdjustAtanAngle(w[2], w[3]) - GetAdjustAtanAngle(w[0], w[1]);
    const double c = Distance(w[2], w[3]);
    CDrawObject_LineShapeObject_NoHotJoin::ChangingSize(dx, dy);
    w[2] = blend(w[0], w[1], t);
    // The block grows with the slope: 40 on a slope of 200 becomes 60 on one of 300.
    const double c2 = s > 0 ? Distance(w[0], w[1]) * c / s : c;
    w[3] = DXPolar(w[2], c2, GetAdjustAtanAngle(w[0], w[1]) + a);
    // Mirrored back above a slope that was turned over.
    const QPoint f = GetUprightPoint(w[3], w[0], w[1]);
    // A larger y than the foot's means below the slope. Twice the foot less the corner mirrors it:
    // foot (50, 50) and corner (60, 70) give (40, 30).
    if (w[3].y() > f.y())
        w[3] = DXSubClamped(DXAddClamped(f, f), w[3]);
}

// --- spring balance ------------------------------------------------------------------------

namespace {

// Whole-number measures along the line, from l0. The body spans a to b with half width a, while t
// and u are the half lengths of long and short ticks. A length of 240 gives a = 30, b = 180, t =
// 20 and u = 10.
struct Balance
{
    double l0 = 0;
    qint64 l = 0, a = 0, b = 0, t = 0, u = 0;
    Balance(QPoint p0, QPoint p1) : l0(Distance(p0, p1))
    {
        l = DXTruncToInt(l0);
        a = DXTruncToInt(l0 * 0.125);
        b = l - 2 * a;
        t = 2 * a / 3;
        u = a / 3;
    }
};

} // namespace

bool CDrawObject_Physics_Mechanics_SpringBalance::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 2)
        return false;
    if (CDrawObject_LineShapeObject::PtInRegion(devicePoint))
        return true;
    const QPoint p0 = DXDevicePoint(this, 0), p1 = DXDevicePoint(this, 1);
    const Balance s(p0, p1);
    // The tested point is turned into the frame instead of turning the figures, so plain upright
    // boxes and ellipses are enough.
    const QPointF q = LineFrame(p0, p1).Local(devicePoint);
    return inRect(q, s.a, -s.a, s.b, s.a) || inEllipse(q, 0, -(s.a / 4), s.a / 2, s.a / 4)
           || inEllipse(q, (s.b + s.l) / 2, -(s.a / 2), s.l, s.a / 2);
}

void CDrawObject_Physics_Mechanics_SpringBalance::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const Balance s(p[0], p[1]);
    painter.save();
    LineFrame(p[0], p[1]).Apply(painter, p);
    const QRect body = corners(s.a, -s.a, s.b - 1, s.a - 1);
    m_propFill.Select(painter, modes);
    // The body is filled first without an outline and outlined further down, so its border lies
    // over the ends of the rod and the hook's stem.
    painter.setPen(Qt::NoPen);
    painter.drawRect(body);
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(s.t, 0), QPointF(s.a, 0));
    painter.drawEllipse(corners(0, -s.u, s.t - 1, s.t - s.u - 1));
    // Halfway from the body to the line's end: for 240 it is 210, and the hook, a wide, then ends
    // exactly at 240.
    const qint64 hook = (s.l + s.b) / 2;
    painter.drawLine(QPointF(s.b, 0), QPointF(hook, 0));
    DxQtCorrect_Painter_drawArc(painter, QRectF(hook, -(s.a / 2), s.a, s.a), 180, 270);
    painter.drawRect(body);
    // Ticks 3 device pixels apart at any zoom, every fifth long; the rails
    // run to the last one.
    const qint64 x0 = s.a + 6;
    // The division rounds up, so ticks stay short of b - 3. With a = 30 and b = 180 they start at
    // 36, and (177 - 36 + 2) / 3 gives 47 of them, the last at 174.
    const qint64 count = s.b - 3 > x0 ? (s.b - 3 - x0 + 2) / 3 : 0;
    const QRectF visible = DXVisibleRect(painter);
    // An empty range until the visible part fills it in, so nothing is drawn when there are no
    // ticks or nothing shows. At high zoom a balance can have far more ticks than fit the view,
    // and only the visible ones are made.
    qint64 first = 0, last = -1;
    if (count > 0 && !visible.isEmpty())
        DXIndexRange(double(x0), 3, count, visible.left() - 2, visible.right() + 2, first, last);
    QVector<QLineF> ticks;
    for (qint64 k = first; k <= last; ++k) {
        const double x = double(x0 + 3 * k);
        // k counts from the body's start, not from the first visible tick, so the long ticks stay
        // in place while the view scrolls.
        const double half = k % 5 == 0 ? double(s.t) : double(s.u);
        ticks << QLineF(x, -half, x, half);
    }
    painter.drawLines(ticks);
    const double end = count > 0 ? double(x0 + 3 * (count - 1)) : 0;
    painter.drawLine(QPointF(x0, -(s.a / 6)), QPointF(end, -(s.a / 6)));
    painter.drawLine(QPointF(x0, s.a / 6), QPointF(end, s.a / 6));
    painter.restore();
}

// --- pulleys -------------------------------------------------------------------------------

namespace {

// The strap, the rope ends' hooks and their shared measures along a line
// of length l0 with the strap's half width e.
struct Strap
{
    // The strap runs from s0 to le, three half widths in from either end, and the hooks fill the
    // rest. A length of 320 with e = 20 gives s0 = 60 and le = 260; the far hook is then 30 wide
    // and runs from 290 to 320.
    double l0 = 0;
    qint64 e = 0, s0 = 0, le = 0;
    Strap(double length, qint64 halfWidth) : l0(length), e(halfWidth), s0(3 * halfWidth), le(DXTruncToInt(length - 3 * halfWidth)) {}
    qint64 FarHookX() const { return DXTruncToInt(l0 + le) / 2; }
    qint64 FarHookSize() const { return DXTruncToInt(l0 - le) / 2; }
    bool InHooks(QPointF q) const
    {
        return inEllipse(q, 0, -(s0 / 4), s0 / 2, s0 / 4)
               || inEllipse(q, FarHookX(), -(DXTruncToInt(l0 - le) / 4), DXTruncToInt(l0), DXTruncToInt(l0 - le) / 4);
    }
    // Uses the pen and brush already set and changes neither, so the caller selects the line style
    // and clears the brush first. Each hook is an arc with a stem reaching to the strap.
    void DrawHooks(QPainter& painter) const
    {
        DxQtCorrect_Painter_drawArc(painter, QRectF(0, -(s0 / 4), s0 / 2, s0 / 2), 90, 270);
        painter.drawLine(QPointF(s0 / 2, 0), QPointF(s0, 0));
        const qint64 size = FarHookSize();
        DxQtCorrect_Painter_drawArc(painter, QRectF(FarHookX(), -(DXTruncToInt(l0 - le) / 4), size, size), 180, 270);
        painter.drawLine(QPointF(le, 0), QPointF(le + size, 0));
    }
};

// Takes a position and a size where corners takes inclusive edges: left 10 and width 20 give a
// right edge of 29.
QRect ellipseCorners(qint64 l, qint64 t, qint64 w, qint64 h) { return corners(l, t, l + w - 1, t + h - 1); }

} // namespace

bool CDrawObject_Physics_Mechanics_Pulley::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 2)
        return false;
    if (CDXTagZeroStyles::PtInRegion(devicePoint))
        return true;
    const QPoint p0 = DXDevicePoint(this, 0), p1 = DXDevicePoint(this, 1);
    const double l0 = Distance(p0, p1);
    const Strap s(l0, DXTruncToInt(l0) / 16);
    // The wheel's radius: it leaves one e of strap free at both ends. For a length of 320, e is 20
    // and h is (260 - 60 - 40) / 2 = 80, so the wheel spans 80 to 240.
    const qint64 h = (s.le - s.s0 - 2 * s.e) / 2;
    const QPointF q = LineFrame(p0, p1).Local(devicePoint);
    return inRect(q, s.s0, -s.e, s.le, s.e) || inEllipse(q, s.s0 + s.e, -h, s.s0 + s.e + 2 * h, h) || s.InHooks(q);
}

// The wheel stands out sideways from the line, by 80 on a line of 320, so the base class's
// rectangle is widened by the figures. Their measures must match DrawNormal's, or parts could fall
// outside the reported area.
QRect CDrawObject_Physics_Mechanics_Pulley::GetViewValidRect()
{
    QRect rect = CDXTagZeroStyles::GetViewValidRect();
    if (m_nPointCount < 2)
        return rect;
    // The same figures on the points in 0.01 mm, turned onto the page.
    const QPoint p0 = DXAddClamped(GetRect().topLeft(), m_ptPoints[0]);
    const QPoint p1 = DXAddClamped(GetRect().topLeft(), m_ptPoints[1]);
    const double l0 = Distance(p0, p1);
    const Strap s(l0, DXTruncToInt(l0) / 16);
    const qint64 h = (s.le - s.s0 - 2 * s.e) / 2;
    const QRectF figures = QRectF(QPointF(s.s0, -s.e), QPointF(s.le, s.e))
                               .united(QRectF(QPointF(s.s0 + s.e, -h), QPointF(s.s0 + s.e + 2 * h, h)))
                               .united(QRectF(QPointF(0, -(s.s0 / 4)), QPointF(s.s0 / 2, s.s0 / 4)))
                               .united(QRectF(QPointF(s.FarHookX(), -(DXTruncToInt(l0 - s.le) / 4)),
                                              QPointF(DXTruncToInt(l0), DXTruncToInt(l0 - s.le) / 4)));
    const double a = GetAdjustAtanAngle(p0, p1);
    // A turned rectangle lies within the bounds of its four turned corners, so these are enough.
    // QRect(q, q) is one unit wide and high, not empty, and therefore counts in united.
    for (const QPointF& c : {figures.topLeft(), figures.topRight(), figures.bottomLeft(), figures.bottomRight()}) {
        const QPoint q = RotatePoint(DXAddClamped(p0, QPoint(DXTruncToInt(c.x()), DXTruncToInt(c.y()))), p0, a);
        rect = rect.united(QRect(q, q));
    }
    return rect;
}

void CDrawObject_Physics_Mechanics_Pulley::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const double l0 = Distance(p[0], p[1]);
    // Cutting once after the division gives the same e as the hit test, which cuts before and
    // after: 335.9 yields 20 both ways.
    const Strap s(l0, DXTruncToInt(l0 * 0.0625));
    const qint64 h = (s.le - s.s0 - 2 * s.e) / 2;
    painter.save();
    LineFrame(p[0], p[1]).Apply(painter, p);
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    // The strap goes first and the wheel over it, so a filled wheel hides the strap's middle.
    painter.drawRect(corners(s.s0, -s.e, s.le - 1, s.e - 1));
    painter.drawEllipse(ellipseCorners(s.s0 + s.e, -h, 2 * h, 2 * h));
    painter.setBrush(Qt::NoBrush);
    const qint64 ax = (s.s0 + s.le) / 2 - s.e / 4;
    const QRect axle = corners(ax, -(s.e / 4), ax + s.e / 2 - 1, s.e / 2 - 1 - s.e / 4);
    painter.drawEllipse(axle);
    s.DrawHooks(painter);
    painter.setPen(Qt::NoPen);
    // The axle is filled in the pen's colour, whatever fill the object has, over the outline drawn
    // just before.
    painter.setBrush(DXOpaque(GetPenColor()));
    painter.drawEllipse(axle);
    painter.restore();
}

bool CDrawObject_Physics_Mechanics_GroupPulley::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 2)
        return false;
    if (CDXTagZeroStyles::PtInRegion(devicePoint))
        return true;
    const QPoint p0 = DXDevicePoint(this, 0), p1 = DXDevicePoint(this, 1);
    const double l0 = Distance(p0, p1);
    const Strap s(l0, DXTruncToInt(l0) / 24);
    const qint64 m = DXTruncToInt(13 * l0 / 24);
    // Two wheels of different size, parted at m, each keeping e clear of m and of its end of the
    // strap. For a length of 480, e = 20 and m = 260, so the radii are 80 and 60 and the wheels
    // span 80 to 240 and 280 to 400.
    const qint64 hl = (m - 2 * s.e - s.s0) / 2, hr = (s.le - m - 2 * s.e) / 2;
    const QPointF q = LineFrame(p0, p1).Local(devicePoint);
    return inRect(q, s.s0, -s.e, s.le, s.e) || Distance(q, QPointF(s.s0 + s.e + hl, 0)) <= hl
           || Distance(q, QPointF(m + s.e + hr, 0)) <= hr || s.InHooks(q);
}

void CDrawObject_Physics_Mechanics_GroupPulley::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const double l0 = Distance(p[0], p[1]);
    const Strap s(l0, DXTruncToInt(l0 / 24));
    const qint64 m = DXTruncToInt(13 * l0 / 24);
    const qint64 hl = (m - 2 * s.e - s.s0) / 2, hr = (s.le - m - 2 * s.e) / 2;
    painter.save();
    LineFrame(p[0], p[1]).Apply(painter, p);
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    painter.drawRect(corners(s.s0, -s.e, s.le - 1, s.e - 1));
    painter.drawEllipse(ellipseCorners(s.s0 + s.e, -hl, 2 * hl, 2 * hl));
    painter.drawEllipse(ellipseCorners(m + s.e, -hr, 2 * hr, 2 * hr));
    painter.setBrush(Qt::NoBrush);
    s.DrawHooks(painter);
    painter.setBrush(DXOpaque(GetPenColor()));
    // The middle of each part of the strap is also its wheel's centre: (60 + 260) / 2 = 160 for a
    // length of 480. Both axles are e / 2 across.
    painter.drawEllipse(ellipseCorners((s.s0 + m) / 2 - s.e / 4, -(s.e / 4), s.e / 2, s.e / 2));
    painter.drawEllipse(ellipseCorners((s.le + m) / 2 - s.e / 4, -(s.e / 4), s.e / 2, s.e / 2));
    painter.restore();
}

// --- hinge and hinged bar ------------------------------------------------------------------

namespace {

// The hinge's knuckle in its line frame: a half circle on the second end's
// side joined to a half square on the first's.
void hingePath(QPainterPath& path, double d)
{
    // For d = 40 the path goes from (0, -20) to (20, -20), then by the arc through (40, 0) to (20,
    // 20). Qt counts angles anticlockwise, so -270 is the top and a sweep of -180 runs clockwise.
    const double r = d / 2;
    path.moveTo(0, -r);
    path.lineTo(r, -r);
    path.arcTo(QRectF(0, -r, d, d), -270, -180);
    // Starts a second part where the arc ended. Filling closes both parts along the same diagonal,
    // from (20, 20) to (0, -20) for d = 40, so together they cover the whole knuckle.
    path.moveTo(r, r);
    path.lineTo(0, r);
    path.lineTo(0, -r);
}

bool inHinge(QPointF q, double d)
{
    // Whole-number bounds for the square half and the disc: d = 40.6 gives li = 40 and l = 20, so
    // the square covers x from 0 to 19 and the disc is centred at 20.
    const qint64 li = DXTruncToInt(d), l = li / 2;
    return inRect(q, 0, -l, l - 1, li - l - 1) || Distance(q, QPointF(l, 0)) < l;
}

} // namespace

bool CDrawObject_Physics_Mechanics_Hinge::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 2)
        return false;
    const QPoint p0 = DXDevicePoint(this, 0), p1 = DXDevicePoint(this, 1);
    return inHinge(LineFrame(p0, p1).Local(devicePoint), Distance(p0, p1));
}

void CDrawObject_Physics_Mechanics_Hinge::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const double d = Distance(p[0], p[1]), r = d / 2;
    painter.save();
    LineFrame(p[0], p[1]).Apply(painter, p);
    QPainterPath knuckle;
    hingePath(knuckle, d);
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    DXDrawShownPath(painter, knuckle);
    // The pin is a quarter of the radius across and centred on the knuckle: r = 80 gives a size of
    // 20 from (70, -10), around (80, 0).
    const int size = DXTruncToInt(0.25 * r);
    painter.setBrush(DXOpaque(GetPenColor()));
    painter.drawEllipse(QRect(DXTruncToInt(0.875 * r), DXTruncToInt(-0.125 * r), size, size));
    painter.restore();
}

CDrawObject_Physics_Mechanics_HingeBar::CDrawObject_Physics_Mechanics_HingeBar(unsigned short n, long width, long height)
    : CDrawObject_Physics_Mechanics_Hinge(n, width, height)
{
    // The bar's far end starts 15 times the given size away. The product is made in 64 bits so
    // that it can be clamped rather than overflow.
    if (m_nPointCount >= 3)
        m_ptPoints[2] = QPoint(DXClampToInt(15 * qint64(width)), DXClampToInt(15 * qint64(height)));
}

namespace {

// The bar's edges meet the knuckle's circle 30 degrees to either side of its axis. The sine is the
// double just below one half, which matters where products are truncated: a radius of 20 gives 9
// in PtInRegion, where 0.5 would give 10.
constexpr double kCos30 = 0.8660254037844387, kSin30 = 0.49999999999999994;

// The bar's frame: origin between the hinge's ends, x towards point 2.
struct Bar
{
    QPoint origin;
    double r = 0, length = 0, half = 0, angle = 0;
    Bar(const QPoint* p)
    {
        // The origin is the centre of the knuckle's circle and r its radius, so the bar can swing
        // to any angle and still meet the circle. Hinge ends 40 apart give r = 20 and a bar about
        // 20 wide.
        r = Distance(p[0], p[1]) / 2;
        origin = DXMid(p[0], p[1]);
        length = Distance(origin, p[2]);
        half = r * kSin30;
        angle = GetAdjustAtanAngle(origin, p[2]);
    }
};

} // namespace

bool CDrawObject_Physics_Mechanics_HingeBar::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 3)
        return false;
    if (CDrawObject_Physics_Mechanics_Hinge::PtInRegion(devicePoint))
        return true;
    QPoint d[3] = {DXDevicePoint(this, 0), DXDevicePoint(this, 1), DXDevicePoint(this, 2)};
    const Bar bar(d);
    const QPointF q(DXSubClamped(RotatePoint(devicePoint, bar.origin, -bar.angle), bar.origin));
    const double lb = std::trunc(bar.length), hb = std::trunc(bar.half);
    // The straight part starts where the bar leaves the circle; the disc about point 2 is its
    // rounded end.
    return inRect(q, std::trunc(bar.r * kCos30), -hb, lb, hb) || Distance(q, QPointF(lb, 0)) < bar.half;
}

void CDrawObject_Physics_Mechanics_HingeBar::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 3)
        return;
    painter.save();
    // The hinge is drawn first, with its own frame, because the bar's frame usually points another
    // way.
    CDrawObject_Physics_Mechanics_Hinge::DrawNormal(painter, p);
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const Bar bar(p);
    const double r = bar.r, lb = bar.length, hb = bar.half;
    painter.save();
    painter.translate(bar.origin);
    // QPainter turns clockwise for positive degrees, so the angle is negated as well as converted
    // from radians.
    painter.rotate(-(bar.angle * 180 / DX_PI));
    const QPointF a1(r * kCos30, -hb), a2(lb, -hb), a3(lb, hb), a4(r * kCos30, hb);
    QPainterPath outline;
    outline.moveTo(a1);
    outline.lineTo(a2);
    outline.arcTo(QRectF(lb - hb, -hb, 2 * hb, 2 * hb), -270, -180);
    outline.lineTo(a4);
    // Closes the outline along the knuckle's circle, bulging towards the bar, so the fill begins
    // at the circle and leaves the hinge and its pin uncovered. For r = 20 the edges start at x =
    // 17.3 and the arc reaches 20.
    outline.arcTo(QRectF(-r, -r, 2 * r, 2 * r), -30, 60);
    m_propFill.Select(painter, modes);
    painter.setPen(Qt::NoPen);
    DXDrawShownPath(painter, outline);
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(a1, a2);
    painter.drawLine(a3, a4);
    // The same arcs as in the path, with the signs of start and sweep reversed: this call takes 30
    // and -60 where arcTo takes -30 and 60.
    DxQtCorrect_Painter_drawArc(painter, QRectF(std::trunc(-r), std::trunc(-r), std::trunc(2 * r), std::trunc(2 * r)), 30, -60);
    DxQtCorrect_Painter_drawArc(painter, QRectF(std::trunc(lb - hb), std::trunc(-hb), std::trunc(2 * hb), std::trunc(2 * hb)),
                                270, 180);
    painter.restore();
}

void CDrawObject_Physics_Mechanics_HingeBar::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 3 || k < 0)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 2) {
        DXMoveBy(w[2], dx, dy);
        return;
    }
    // The bar keeps its angle to the hinge and its length in proportion.
    const QPoint origin = GetRect().topLeft();
    // Measured from the defining points, which this method does not write, so rounding does not
    // build up in them from one step of a drag to the next.
    const QPoint d0 = DXAddClamped(origin, m_ptPoints[0]), d1 = DXAddClamped(origin, m_ptPoints[1]);
    const QPoint d2 = DXAddClamped(origin, m_ptPoints[2]);
    const double c = Distance(d0, d1), d = Distance(d0, d2);
    const double a = GetAdjustAtanAngle(d0, d1) - GetAdjustAtanAngle(d0, d2);
    CDrawObject_Physics_Mechanics_Hinge::ChangingSize(dx, dy);
    // Lengths here run from point 0, not from the hinge's middle. A hinge pulled from 40 to 60
    // takes point 2 from 200 to 300 away; a hinge that had no length keeps the old distance.
    const double length = c > 0 ? Distance(w[0], w[1]) * d / c : d;
    // a is the hinge's old angle less the bar's. With 30 and 10 degrees it is 20, so a hinge
    // turned to 50 puts the bar at 30.
    w[2] = DXPolar(w[0], length, GetAdjustAtanAngle(w[0], w[1]) - a);
}
