/*
 * Draws two acoustics figures, a sound wave and a tuning fork. The wave rests on three points: the
 * source, then the two ends of the outermost arc, both at the same distance from the source. The
 * constructor sets up that equal distance and dragging restores it on the work points; drawing,
 * hit testing and the change rectangle take the radius from the first end alone and rely on it.
 * The fork has no such state here: its outline is computed from the box at each drawing.
 */
#include "physics/acoustics.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "shapes/basicpolygon.h"
#include "subjectpages/physicsvaluepages.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Screen angle (degrees clockwise from 3 o'clock) of the direction a -> b.
double screenAngle(QPoint a, QPoint b) { return 360 - GetAdjustAtanAngle(a, b) * 180 / DX_PI; }

} // namespace

CDrawObject_Physics_Acoustics_Sound_Wave::CDrawObject_Physics_Acoustics_Sound_Wave(unsigned short n, long width,
                                                                                   long height)
    : CDXPhysicsPages(n, width, height)
{
    if (m_nPointCount < 3)
        return;
    // The outermost arc's ends on a circle of radius d - 1 about the source.
    const double w = double(width), h = double(height);
    // For width 800 and height 300 the root is 500 and d is 501. The source lies at (400, 501) and
    // the ends at (0, 201) and (800, 201), each 500 away. The height becomes 501, so that the box
    // reaches down to the source.
    const int d = DXTruncToInt(std::sqrt(h * h + w * w / 4)) + 1;
    m_ptPoints[0] = QPoint(int(width / 2), d);
    m_ptPoints[1] = QPoint(0, d - int(height));
    m_ptPoints[2] = QPoint(int(width), d - int(height));
    m_nHeight = d;
}

namespace {

DX_OWN_PAGE(WaveGap, CDrawObject_Physics_Acoustics_Sound_Wave, CPropertyWaveGap, p->m_dWaveGap = f->GetWaveGap(),
            f->SetWaveGap(p->m_dWaveGap))

} // namespace

DXShapePages CDrawObject_Physics_Acoustics_Sound_Wave::Pages()
{
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), WaveGapPage("IDS_PROPERTY_USER_DEFINE")};
}

void CDrawObject_Physics_Acoustics_Sound_Wave::Assign(CDrawObject* source)
{
    CDXPhysicsPages::Assign(source);
    // A source of another class gives a null cast, and the gap and the source radius stay as they
    // are.
    if (auto* wave = dynamic_cast<CDrawObject_Physics_Acoustics_Sound_Wave*>(source)) {
        m_nWaveGap = wave->m_nWaveGap;
        m_nSourceRadius = wave->m_nSourceRadius;
    }
}

void CDrawObject_Physics_Acoustics_Sound_Wave::SetWaveGap(double mm)
{
    // The gap is kept in 0.01 mm, so 2.5 mm is stored as 250. Clamping comes before the cast
    // because converting a double outside the range of quint16 is undefined.
    m_nWaveGap = quint16(std::clamp(std::trunc(mm * 100 + 0.5), 0.0, 65535.0));
}

bool CDrawObject_Physics_Acoustics_Sound_Wave::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32)
{
    if (tag != DX_TAG_SOUND_WAVE)
        return false;
    // Both values are read into locals first, so a record cut short changes neither member. The
    // tag still counts as handled.
    quint16 gap = m_nWaveGap, radius = m_nSourceRadius;
    if (DxRead(device, gap) && DxRead(device, radius)) {
        m_nWaveGap = gap;
        m_nSourceRadius = radius;
    }
    return true;
}

void CDrawObject_Physics_Acoustics_Sound_Wave::OnSaveDeriveProperty(QIODevice* device)
{
    if (m_nWaveGap == kDefaultGap && m_nSourceRadius == kDefaultSourceRadius)
        return;
    DxWrite<quint16>(device, DX_TAG_SOUND_WAVE);
    // The length is that of the two 16-bit fields that follow. Their order must match the reading
    // in OnLoadDeriveProperty.
    DxWrite<quint32>(device, 4);
    DxWrite<quint16>(device, m_nWaveGap);
    DxWrite<quint16>(device, m_nSourceRadius);
}

void CDrawObject_Physics_Acoustics_Sound_Wave::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 3)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    const long s = ToPixel(m_nWaveGap), r0 = ToPixel(m_nSourceRadius);
    const qint64 l = DXTruncToInt(Distance(p[0], p[1]));
    // A gap of no pixel gives no arcs.
    if (s > 0) {
        // The remainder goes to the innermost arc, so the outermost one passes through the dragged
        // ends. With l = 100 and s = 30 the radii are 10, 40, 70 and 100.
        const qint64 n = l / s, e = l % s;
        const double a1 = screenAngle(p[0], p[1]);
        const double sweep = GetDegreeSweep(a1, screenAngle(p[0], p[2]), 1);
        // Only the radii that reach the device.
        const QRectF visible = DXVisibleRect(painter);
        const QPointF c(p[0]);
        // dx and dy lead from the source to the nearest point of the visible rectangle and are 0
        // when it lies within. With the farthest corner they bound the radii worth drawing, which
        // keeps the loop short at a large zoom.
        const double dx = std::max({visible.left() - c.x(), 0.0, c.x() - visible.right()});
        const double dy = std::max({visible.top() - c.y(), 0.0, c.y() - visible.bottom()});
        double far = 0;
        for (const QPointF& q : {visible.topLeft(), visible.topRight(), visible.bottomLeft(), visible.bottomRight()})
            far = std::max(far, std::hypot(q.x() - c.x(), q.y() - c.y()));
        // A pen wider than the device shows no more of the waves than one as
        // wide as it, and one thousands of pixels wide strokes slowly.
        const double diagonal = std::hypot(visible.width(), visible.height());
        if (painter.pen().widthF() > 2 * diagonal) {
            QPen wide = painter.pen();
            wide.setWidthF(2 * diagonal);
            painter.setPen(wide);
        }
        // This range is empty, so nothing is drawn when the visible rectangle is empty.
        qint64 first = 0, last = -1;
        // Read after the pen has been narrowed, so the margin matches the width really drawn.
        const double pen = painter.pen().widthF() + 2;
        if (!visible.isEmpty())
            DXIndexRange(double(e), double(s), n + 1, std::hypot(dx, dy) - pen, far + pen, first, last);
        for (qint64 i = first; i <= last; ++i) {
            const double radius = double(e + i * s);
            DXDrawArcInWindow(painter, c, radius, a1, sweep, DXAngleWindow::Of(c, radius - pen, radius + pen, visible));
        }
    }
    // The source is painted after the arcs and covers their inner parts; it appears even when the
    // gap gives no arcs. QRect includes both corners, hence the - 1: a radius of 5 at x = 100
    // spans 95 to 104, 10 pixels.
    painter.setBrush(QBrush(DXOpaque(GetPenColor())));
    painter.drawEllipse(QRect(QPoint(DXClampToInt(qint64(p[0].x()) - r0), DXClampToInt(qint64(p[0].y()) - r0)),
                              QPoint(DXClampToInt(qint64(p[0].x()) + r0 - 1), DXClampToInt(qint64(p[0].y()) + r0 - 1))));
}

bool CDrawObject_Physics_Acoustics_Sound_Wave::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 3)
        return false;
    // The disc of the wave's reach about the source, with a margin that
    // grows with the size and the line width.
    const long l = DXTruncToInt(Distance(m_ptPoints[0], m_ptPoints[1]));
    const long m = ToPixel(l / 10 + m_propLine.m_nWidth);
    // The points are relative to the object's rectangle, so its corner is added before the
    // conversion to device coordinates.
    const QPoint c = DXAddClamped(GetRect().topLeft(), m_ptPoints[0]);
    const QPoint a = ToDevice(QPoint(DXClampToInt(qint64(c.x()) - l), DXClampToInt(qint64(c.y()) - l)));
    const QPoint b = ToDevice(QPoint(DXClampToInt(qint64(c.x()) + l - 1), DXClampToInt(qint64(c.y()) + l - 1)));
    const double left = double(a.x()) - (m / 2 + 2), top = double(a.y()) - (m / 2 + 2);
    const double right = double(b.x()) + (m / 2 + 3), bottom = double(b.y()) + (m / 2 + 3);
    const double rx = (right - left) / 2, ry = (bottom - top) / 2;
    if (rx <= 0 || ry <= 0)
        return false;
    // Offsets are scaled by the half axes, which turns the ellipse into a unit circle. With both
    // axes 50, a point 30 across and 40 down gives 0.36 + 0.64 = 1 and still hits.
    const double x = (devicePoint.x() - (left + rx)) / rx, y = (devicePoint.y() - (top + ry)) / ry;
    return x * x + y * y <= 1;
}

int CDrawObject_Physics_Acoustics_Sound_Wave::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 3)
        return 0;
    // A null array only asks for the count. Handle k is point k + 1, the mapping ChangingSize
    // uses; the source has no handle.
    if (points) {
        points[0] = m_ptPoints[1];
        points[1] = m_ptPoints[2];
    }
    return 2;
}

void CDrawObject_Physics_Acoustics_Sound_Wave::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 3 || (k != 0 && k != 1))
        return;
    QPoint* w = m_ptWorkPoints;
    QPoint& dragged = w[k + 1];
    // The other end keeps its angle and takes over the new distance, so it must be computed after
    // the dragged end has moved.
    QPoint& other = w[k == 0 ? 2 : 1];
    DXMoveBy(dragged, dx, dy);
    // Both ends on one circle round the source.
    other = DXPolar(w[0], Distance(w[0], dragged), GetAdjustAtanAngle(w[0], other));
}

QRect CDrawObject_Physics_Acoustics_Sound_Wave::GetChangeRect()
{
    if (m_nPointCount < 3)
        return CDXPhysicsPages::GetChangeRect();
    const QPoint* w = m_ptWorkPoints;
    const qint64 r = qint64(DXTruncToInt(Distance(w[0], w[1]))) + 1;
    const double a1 = GetAdjustAtanAngle(w[0], w[1]) * 180 / DX_PI, a2 = GetAdjustAtanAngle(w[0], w[2]) * 180 / DX_PI;
    // The arcs run from a2 counter-clockwise to a1.
    auto contains = [&](double side) {
        // Angles start again at 0, so an arc crosses that direction when its start is greater than
        // its end.
        if (side == 0)
            return a2 > a1;
        // With a2 = 60 and a1 = 120, side 90 is inside and the top reaches a full radius above the
        // source, while 180 lies past the end. With a2 = 300 and a1 = 60 the arc wraps, and 90
        // falls in the gap between end and start.
        return !((a2 > side && (a1 >= a2 || a1 < side)) || (a2 <= a1 && a2 < side && a1 < side));
    };
    const int minX = std::min({w[0].x(), w[1].x(), w[2].x()}), maxX = std::max({w[0].x(), w[1].x(), w[2].x()});
    const int minY = std::min({w[0].y(), w[1].y(), w[2].y()}), maxY = std::max({w[0].y(), w[1].y(), w[2].y()});
    const int top = contains(90) ? DXClampToInt(w[0].y() - r) : minY;
    const int left = contains(180) ? DXClampToInt(w[0].x() - r) : minX;
    const int bottom = contains(270) ? DXClampToInt(w[0].y() + r) : maxY;
    const int right = contains(0) ? DXClampToInt(w[0].x() + r) : maxX;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// --- tuning fork -------------------------------------------------------------------------

void CDrawObject_Physics_Acoustics_Tuning_Fork::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    const qint64 x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y3 = p[3].y();
    const qint64 W = x1 - x0, H = y3 - y0;
    if (W < 0 || H < 0)
        return;
    // All measures are fractions of the box in whole numbers. For a box of 200 x 700 at the origin
    // the slot runs from x = 50 to 150 and down to h = 435, and the stem begins at r = 466,
    // between 76 and 124.
    const qint64 d = y0 + H / 25, g = y0 + 4 * H / 7, h = g + H / 20, o = H / 7;
    const qint64 r = g + 2 * o / 3, u = g + 3 * o / 2;
    const qint64 e = x0 + W / 4, l = x1 - W / 4, t = (2 * W / 5) * 19 / 20, v = (3 * W / 8) * 9 / 10;
    const qint64 w = y3 - (H / 20) * 3 / 2, A = y3 - H / 20;
    auto P = [](qint64 x, qint64 y) { return QPoint(DXClampToInt(x), DXClampToInt(y)); };
    // One start point and twelve Bezier segments of three points each, ending where they began. A
    // segment whose control points repeat its ends is a straight line. Adding a segment means
    // changing both counts by 3.
    const QPoint chain[37] = {
        P(x0, d),
        P(x0, y0), P(e, y0), P(e, d),
        P(e, d), P(e, g), P(e, g),
        P(e, h), P(l, h), P(l, g),
        P(l, g), P(l, d), P(l, d),
        P(l, y0), P(x1, y0), P(x1, d),
        P(x1, d), P(x1, g), P(x1, g),
        P(x1, r), P(x1 - t, r), P(x1 - t, g + o),
        P(x1 - t, u), P(x1 - v, w), P(x1 - v, A),
        P(x1 - v, y3), P(x0 + v, y3), P(x0 + v, A),
        P(x0 + v, w), P(x0 + t, u), P(x0 + t, g + o),
        P(x0 + t, r), P(x0, r), P(x0, g),
        P(x0, g), P(x0, d), P(x0, d)};
    QPainterPath outline;
    outline.setFillRule(Qt::OddEvenFill);
    DxQtCorrect_Path_AddBeziers(outline, chain, 37);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    // The fill goes first without a pen, so that it cannot cover the inner half of the outline.
    m_propFill.Select(painter, modes);
    painter.setPen(Qt::NoPen);
    DXDrawShownPath(painter, outline);
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    DXDrawShownPath(painter, outline);
}
