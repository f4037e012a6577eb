/*
 * Draws circuit symbols from the corners of a frame, numbered clockwise from the top left, and
 * works out where wires may join them. GetJoinContain hands a small rule to DXFrameJoints, which
 * runs it on upright points and turns the results back. DrawNormal lays out the same places from
 * the points it is given, using level and plumb lines, so a change to a lead's position needs the
 * matching change in the joint rule. Variants reuse a parent's code through virtual hooks for the
 * arrowhead, the terminal inset and the blade end.
 */
#include "physics/boxsymbols.h"

#include "foundation/dxpainter.h"
#include "shapes/pathrect.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The arctangent of one half. Side corners this far off the arrow's axis make a head exactly as
// long as it is wide.
constexpr double kAtanHalf = 0.46364760900080615;

QBrush lineBrush(CGeometryObject* object) { return QBrush(DXOpaque(object->m_propLine.m_nColor)); }

// Clears the brush as well as setting the pen, so that circles drawn afterwards stay hollow.
void beginDrawing(QPainter& painter, CGeometryObject* object)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    object->m_propLine.Select(painter, object->GetDrawModes());
    painter.setBrush(Qt::NoBrush);
}

// Puts the brush back to none, which keeps the hollow state set by beginDrawing for whatever is
// drawn next.
void filledTriangle(QPainter& painter, QPoint a, QPoint b, QPoint c, const QBrush& brush)
{
    const QPoint t[3] = {a, b, c};
    painter.setBrush(brush);
    DXDrawShownPolygon(painter, t, 3);
    painter.setBrush(Qt::NoBrush);
}

// The middle row and column of the frame. Each looks at one edge only, so they hold for upright
// corners and not for turned ones.
int ymOf(const QPoint* p) { return DXMid(p[0], p[3]).y(); }
int xmOf(const QPoint* p) { return DXMid(p[0], p[1]).x(); }

} // namespace

// Turns a copy of the points back about the centre of the four corners, applies the rule, then
// turns the joints forward by the same angle. A negative index copies all joints, so out needs
// room for them all; a valid index writes a single point. An index past the end writes nothing,
// yet the count is still returned, and a null out just asks for the count.
int DXFrameJoints(CGeometryObject* object, QPoint* out, int index, QPoint* source, const DXFrameJointRule& rule)
{
    const int n = object->m_nPointCount;
    if (n < 4)
        return 0;
    const QPoint* from = source ? source : object->m_ptPoints;
    // The rule sees the symbol upright; its joints turn with the frame.
    const QPoint c((qint64(from[0].x()) + from[1].x() + from[2].x() + from[3].x()) / 4,
                   (qint64(from[0].y()) + from[1].y() + from[2].y() + from[3].y()) / 4);
    // The slope of the top edge is taken as the frame's rotation. At zero both turns are skipped,
    // so the joints stay exactly as the rule placed them.
    const double a = GetAdjustAtanAngle(from[0], from[1]);
    QVector<QPoint> upright(from, from + n);
    if (a != 0) {
        for (QPoint& p : upright)
            p = RotatePoint(p, c, -a);
    }
    // Room for eight joints. The rules below write two to four, and a rule that wrote more would
    // overrun the array.
    QPoint joints[8];
    const int count = rule(upright.constData(), joints);
    if (a != 0) {
        for (int i = 0; i < count; ++i)
            joints[i] = RotatePoint(joints[i], c, a);
    }
    if (out) {
        if (index < 0)
            std::copy(joints, joints + count, out);
        else if (index < count)
            *out = joints[index];
    }
    return count;
}

// --- transistors and the three-way switch ---------------------------------------------

DXShapePages CDrawObject_Physics_Electrics_Audion_Outside::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), DXRotatePage()};
}

int CDrawObject_Physics_Electrics_Audion_Outside::GetJoinContain(QPoint* points, int index, short* reverse,
                                                                 QPoint* source)
{
    // The ratio comes from the object's own points, while the distance below comes from the points
    // passed in. As a pure share of the height it fits either scale: 0.125 gives 75 on a height of
    // 600 and 37 on a height of 300.
    const double ratio = GetTerminalInsetRatio();
    const int count = DXFrameJoints(this, points, index, source, [ratio](const QPoint* p, QPoint* j) {
        const int d = DXTruncToInt(std::abs(double(p[2].y()) - p[1].y()) * ratio);
        j[0] = QPoint(p[0].x(), ymOf(p));
        j[1] = QPoint(p[1].x(), DXClampToInt(qint64(p[1].y()) + d));
        j[2] = QPoint(p[2].x(), DXClampToInt(qint64(p[2].y()) - d));
        return 3;
    });
    // Only the left-hand joint reports 0; the two on the right, and a request for all joints,
    // report -1.
    if (reverse)
        *reverse = index == 0 ? 0 : -1;
    return count;
}

// The tip sits on the lower right corner and the sides open back towards e, three quarters of the
// way down the middle bar, so the arrow points out of the symbol.
void CDrawObject_Physics_Electrics_Audion_Outside::GetArrowPosition(const QPoint* p, long size, QPoint* out)
{
    const QPoint e(xmOf(p), DXClampToInt((3 * qint64(p[3].y()) + p[0].y()) / 4));
    const double b = GetAdjustAtanAngle(p[2], e);
    out[0] = p[2];
    out[1] = DXPolar(p[2], double(size), b + kAtanHalf);
    out[2] = DXPolar(p[2], double(size), b - kAtanHalf);
}

// Uses the same slanted line with its ends swapped: the tip touches the bar at e and the head
// opens towards the corner, so the arrow points inwards.
void CDrawObject_Physics_Electrics_Audion_Inside::GetArrowPosition(const QPoint* p, long size, QPoint* out)
{
    const QPoint e(xmOf(p), DXClampToInt((3 * qint64(p[3].y()) + p[0].y()) / 4));
    const double b = GetAdjustAtanAngle(e, p[2]);
    out[0] = e;
    out[1] = DXPolar(e, double(size), b + kAtanHalf);
    out[2] = DXPolar(e, double(size), b - kAtanHalf);
}

void CDrawObject_Physics_Electrics_Audion_Outside::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    beginDrawing(painter, this);
    const int xm = xmOf(p), ym = ymOf(p);
    painter.drawLine(QPoint(p[0].x(), ym), QPoint(xm, ym));
    painter.drawLine(QPoint(xm, p[0].y()), QPoint(xm, p[3].y()));
    painter.drawLine(QPoint(xm, DXClampToInt((3 * qint64(p[0].y()) + p[3].y()) / 4)), p[1]);
    const QPoint e(xm, DXClampToInt((3 * qint64(p[3].y()) + p[0].y()) / 4));
    painter.drawLine(e, p[2]);
    // Eight line widths long and wide, unless three quarters of the emitter
    // is shorter.
    const double l = std::hypot((double(p[0].x()) - p[1].x()) * 0.5, (double(p[0].y()) - p[3].y()) * 0.25);
    // Here l is the length of the slanted line, half the width across and a quarter of the height
    // down. The size is measured along the head's sloping sides, which are sqrt(1.25) times its
    // length, hence that factor: a head 40 pixels long needs sides of about 44.7, cut to 44. A
    // slanted line of 40 pixels limits them to 30.
    const long size = std::min<long>(3 * long(DXTruncToInt(l)) / 4,
                                     DXTruncToInt(std::sqrt(1.25) * ToPixel(8 * long(m_propLine.m_nWidth))));
    QPoint arrow[3];
    GetArrowPosition(p, size, arrow);
    filledTriangle(painter, arrow[0], arrow[1], arrow[2], lineBrush(this));
}

double CDrawObject_Physics_Electrics_Switch3_Off::GetTerminalInsetRatio()
{
    // GetJoinContain asks for the ratio before DXFrameJoints checks the point count, so the check
    // is needed here too.
    if (m_nPointCount < 4)
        return 0.0;
    // The outer contacts are joined 0.75 mm inside the top and bottom.
    const double height = Distance(m_ptPoints[1], m_ptPoints[2]);
    // 75 is also the radius DrawNormal gives the contact circles, which puts the joints level with
    // their centres. A frame 600 high gives 0.125. A frame without height gets 0 instead of a
    // division by zero.
    return height == 0 ? 0.0 : 75.0 / height;
}

// Repeats the inset used for the upper right joint, so the blade ends level with the centre of the
// upper contact.
int CDrawObject_Physics_Electrics_Switch3_On1::GetBladeEndY(const QPoint* p)
{
    return DXClampToInt(qint64(p[1].y()) + DXTruncToInt(std::abs(double(p[2].y()) - p[1].y()) * GetTerminalInsetRatio()));
}

// Mirrors the upper case from the bottom edge, ending the blade level with the lower contact's
// centre.
int CDrawObject_Physics_Electrics_Switch3_On2::GetBladeEndY(const QPoint* p)
{
    return DXClampToInt(qint64(p[2].y()) - DXTruncToInt(std::abs(double(p[2].y()) - p[1].y()) * GetTerminalInsetRatio()));
}

// Serves all three switch positions; only GetBladeEndY differs between them. The base version ends
// the blade midway between the contacts, touching neither.
void CDrawObject_Physics_Electrics_Switch3_Off::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    beginDrawing(painter, this);
    const int r = int(ToPixel(75));
    const int ym = ymOf(p);
    // The pivot circle ends at w3 and the contact circles begin at c. With a frame from 0 to 300
    // and r of 10, the pivot spans 80 to 100 and the contacts 200 to 220, and the blade bridges
    // 100 to 200.
    const int w3 = DXClampToInt((2 * qint64(p[0].x()) + p[1].x()) / 3);
    const int c = DXClampToInt((2 * qint64(p[1].x()) + p[0].x()) / 3);
    painter.drawLine(QPoint(p[0].x(), ym), QPoint(w3 - 2 * r, ym));
    painter.drawLine(QPoint(p[1].x(), p[1].y() + r), QPoint(c + 2 * r, p[1].y() + r));
    painter.drawLine(QPoint(p[1].x(), p[2].y() - r), QPoint(c + 2 * r, p[2].y() - r));
    // A QRect built from two points includes both, so the far corner is one less to make the
    // circle 2 * r across.
    painter.drawEllipse(QRect(QPoint(w3 - 2 * r, ym - r), QPoint(w3 - 1, ym + r - 1)));
    painter.drawEllipse(QRect(QPoint(c, p[1].y()), QPoint(c + 2 * r - 1, p[1].y() + 2 * r - 1)));
    painter.drawEllipse(QRect(QPoint(c, p[2].y() - 2 * r), QPoint(c + 2 * r - 1, p[2].y() - 1)));
    painter.drawLine(QPoint(w3, ym), QPoint(c, GetBladeEndY(p)));
}

// --- rheostat ---------------------------------------------------------------------------

CDrawObject_Physics_Electrics_Rheostat::CDrawObject_Physics_Electrics_Rheostat(unsigned short n, long width,
                                                                               long height)
    : CDXPhysicsPages(n, width, height)
{
    // The slider's tip starts halfway across and three fifths of the way down. The guard keeps a
    // shape built with fewer points from being written past its end.
    if (m_nPointCount >= 5)
        m_ptPoints[4] = QPoint(int(width / 2), int(3 * height / 5));
}

DXShapePages CDrawObject_Physics_Electrics_Rheostat::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), DXRotatePage()};
}

int CDrawObject_Physics_Electrics_Rheostat::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (reverse)
        *reverse = -1;
    // The rule reads point 4, while DXFrameJoints itself only insists on four points.
    if (m_nPointCount < 5)
        return 0;
    return DXFrameJoints(this, points, index, source, [](const QPoint* p, QPoint* j) {
        // Halfway between the slider's tip and the bottom edge, which is the centre line of the
        // coil. A tip at 180 over a bottom at 300 puts the lower joints at 240.
        const int y = DXMid(p[4], p[3]).y();
        j[0] = p[0];
        j[1] = p[1];
        j[2] = QPoint(p[0].x(), y);
        j[3] = QPoint(p[1].x(), y);
        return 4;
    });
}

// Teeth stand half the rectangle's height apart, as many as fit, with the spare width shared
// between a straight lead at each end. For a rectangle 210 wide and 40 high, half is 20 and n is
// 10: the coil is 190 long and begins 10 in from the left.
void CDrawObject_Physics_Electrics_Rheostat::DrawSpring(QPainter& painter, QRect rect)
{
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    const int mid = DXClampToInt((qint64(t) + b) / 2);
    const double half = (double(b) - t + 1) * 0.5;
    const double width = double(r) - l + 1;
    // A rectangle with no height or width becomes a plain line, which also keeps half from being a
    // zero divisor.
    if (!(half > 0) || !(width > 0)) {
        painter.drawLine(QPoint(l, mid), QPoint(r, mid));
        return;
    }
    const double n = std::trunc(width / half);
    const double q = half * 0.5;
    double x = l + std::trunc((width - n * half + q) * 0.5);
    QVector<QPoint> zigzag;
    zigzag << QPoint(l, mid) << QPoint(DXTruncToInt(x), mid);
    x += half * 0.25;
    zigzag << QPoint(DXTruncToInt(x), b);
    // Teeth a pixel or more apart, laid only where they can show; the
    // segments to the first and from the last lie beyond the view.
    const QRectF visible = DXVisibleRect(painter);
    // The range starts out empty, so with fewer than two teeth, or nothing in view, the loop adds
    // no points and the ends are still joined up.
    qint64 first = 0, last = -1;
    if (n >= 2 && !visible.isEmpty())
        DXIndexRange(x, 2 * q, qint64(n - 1), visible.left() - 2 * half, visible.right() + 2 * half, first, last);
    for (qint64 k = first; k <= last; ++k) {
        const double xk = x + double(k) * 2 * q;
        zigzag << QPoint(DXTruncToInt(xk + q), t) << QPoint(DXTruncToInt(xk + 2 * q), b);
    }
    // The loop leaves x alone, so the whole run is added here however few teeth were laid. With n
    // at 0 the step would go backwards, hence the test.
    if (n >= 1)
        x += (n - 1) * 2 * q;
    zigzag << QPoint(DXTruncToInt(x + half * 0.25), mid) << QPoint(r, mid);
    DXDrawShownPolyline(painter, zigzag.constData(), zigzag.size());
}

void CDrawObject_Physics_Electrics_Rheostat::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 5)
        return;
    beginDrawing(painter, this);
    painter.drawLine(p[0], p[1]);
    painter.drawLine(p[4], QPoint(p[4].x(), p[0].y()));
    // The slider's head is as wide as it is tall and points down at point 4, which is also the top
    // of the coil.
    const int ax = int(ToPixel(60)), ay = int(ToPixel(120));
    filledTriangle(painter, p[4], QPoint(p[4].x() - ax, p[4].y() - ay), QPoint(p[4].x() + ax, p[4].y() - ay),
                   lineBrush(this));
    DrawSpring(painter, QRect(QPoint(p[0].x(), p[4].y()), QPoint(p[1].x() - 1, p[2].y() - 1)));
}

// Changes the working points only; the object's own points are just read. Drag type 4 moves the
// slider and 0 to 3 resize the frame.
void CDrawObject_Physics_Electrics_Rheostat::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 5 || k < 0)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 4) {
        // Sideways anywhere; between 3 mm below the top and 3 mm above the
        // bottom of the frame.
        // A turned rheostat is dragged in its own upright frame, which its
        // rectangle on the page no longer spans: its limits come from the
        // working corners.
        const QRect rect = GetRect();
        qint64 d4 = m_ptPoints[4].y(), span = qint64(rect.bottom()) - rect.top();
        if (GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[1]) != 0) {
            d4 = qint64(w[4].y()) - w[0].y();
            span = qint64(w[3].y()) - w[0].y() - 1;
        }
        // The span is one less than the height, so 299 stands for a 300 margin. With a height of
        // 1000 and d4 at 600, the step may run from -300 to 100. The top limit is applied last and
        // wins when the frame is too low for both.
        qint64 step = dy;
        step = std::min<qint64>(step, span - d4 - 299);
        step = std::max<qint64>(step, 300 - d4);
        w[4].rx() = DXClampToInt(qint64(w[4].x()) + dx);
        w[4].ry() = DXClampToInt(qint64(w[4].y()) + step);
        return;
    }
    if (k > 3)
        return;
    // Saved before the base class resizes the frame, since the proportions below need the old
    // corners and the old tip.
    const QPoint o0 = w[0], o1 = w[1], o3 = w[3], o4 = w[4];
    CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
    // The slider keeps its relative place in the frame.
    const qint64 oldWidth = std::abs(qint64(o1.x()) - o0.x()), oldHeight = std::abs(qint64(o3.y()) - o0.y());
    // An axis that had no extent has no proportion to keep, and skipping it avoids dividing by
    // zero. Otherwise a tip 300 down a frame 500 high lands 600 down once the height is 1000.
    if (oldWidth != 0)
        w[4].rx() = DXClampToInt(qint64(w[0].x())
                                 + DXMulDiv(std::abs(qint64(w[1].x()) - w[0].x()), qint64(o4.x()) - o0.x(), oldWidth));
    if (oldHeight != 0)
        w[4].ry() = DXClampToInt(qint64(w[0].y())
                                 + DXMulDiv(std::abs(qint64(w[3].y()) - w[0].y()), qint64(o4.y()) - o0.y(), oldHeight));
}

// --- bell and loudspeaker ------------------------------------------------------------------

DXShapePages CDrawObject_Physics_Electrics_Bell::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), DXFillPage("IDS_PROPERTY_TITLE_FILL", m_propFill),
            DXRotatePage()};
}

int CDrawObject_Physics_Electrics_Bell::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (reverse)
        *reverse = -1;
    // The thirds must agree with x1 and x2 in DrawNormal, or wires would end beside the bell's
    // legs.
    return DXFrameJoints(this, points, index, source, [](const QPoint* p, QPoint* j) {
        j[0] = QPoint(DXClampToInt((2 * qint64(p[0].x()) + p[1].x()) / 3), p[2].y());
        j[1] = QPoint(DXClampToInt((qint64(p[0].x()) + 2 * qint64(p[1].x())) / 3), p[2].y());
        return 2;
    });
}

void CDrawObject_Physics_Electrics_Bell::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    const int ym = ymOf(p);
    QPainterPath dome;
    dome.setFillRule(Qt::OddEvenFill);
    DxQtCorrect_AddLine(dome, p[0].x(), ym, p[1].x(), DXMid(p[1], p[2]).y());
    // The arc belongs to the ellipse that fills the whole frame, so its ends at mid-height meet
    // the ends of the line just added and enclose the dome.
    DxQtCorrect_Path_arcTo(dome, p[0].x(), p[0].y(), double(p[2].x()) - p[0].x(), double(p[2].y()) - p[0].y(), 180, 180);
    m_propFill.Select(painter, modes);
    DXDrawShownPath(painter, dome);
    painter.setBrush(Qt::NoBrush);
    const int x1 = DXClampToInt((2 * qint64(p[0].x()) + p[1].x()) / 3);
    const int x2 = DXClampToInt((2 * qint64(p[1].x()) + p[0].x()) / 3);
    painter.drawLine(QPoint(x1, ym), QPoint(x1, p[3].y()));
    painter.drawLine(QPoint(x2, DXMid(p[1], p[2]).y()), QPoint(x2, p[2].y()));
}

int CDrawObject_Physics_Electrics_Loudhailer::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (reverse)
        *reverse = -1;
    // One third and two thirds down the left edge, level with the leads l1 and l2 that DrawNormal
    // starts there.
    return DXFrameJoints(this, points, index, source, [](const QPoint* p, QPoint* j) {
        j[0] = QPoint(p[0].x(), DXClampToInt((2 * qint64(p[0].y()) + p[3].y()) / 3));
        j[1] = QPoint(p[0].x(), DXClampToInt((qint64(p[0].y()) + 2 * qint64(p[3].y())) / 3));
        return 2;
    });
}

void CDrawObject_Physics_Electrics_Loudhailer::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    const int xm = xmOf(p);
    // The box runs from a quarter to half of the width and from a quarter to three quarters of the
    // height. In a frame 300 high it covers 75 to 225, so the leads at 100 and 200 both meet its
    // left side.
    const int x1 = DXClampToInt((qint64(p[1].x()) + 3 * qint64(p[0].x())) / 4);
    const int y1 = DXClampToInt((3 * qint64(p[1].y()) + p[2].y()) / 4);
    const int y3 = DXClampToInt((qint64(p[1].y()) + 3 * qint64(p[2].y())) / 4);
    const int l1 = DXClampToInt((2 * qint64(p[1].y()) + p[2].y()) / 3);
    const int l2 = DXClampToInt((2 * qint64(p[2].y()) + p[1].y()) / 3);
    painter.drawLine(QPoint(p[0].x(), l1), QPoint(x1, l1));
    painter.drawLine(QPoint(p[0].x(), l2), QPoint(x1, l2));
    // Goes round horn and box as one outline, so they share one fill; the last point repeats the
    // first to close it.
    const QPoint body[7] = {p[1], QPoint(xm, y1), QPoint(x1, y1), QPoint(x1, y3), QPoint(xm, y3), p[2], p[1]};
    m_propFill.Select(painter, modes);
    DXDrawShownPolygon(painter, body, 7, Qt::OddEvenFill);
    painter.setBrush(Qt::NoBrush);
    // Marks where the box meets the horn. It comes after the body because the fill would cover it.
    painter.drawLine(QPoint(xm, y1), QPoint(xm, y3));
}
