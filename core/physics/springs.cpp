/*
 * Draws springs between two end points as a zigzag, a sine wave or a row of loops, each with a
 * straight lead at both ends. Measure turns the points into length, pitch, amplitude and wave
 * count and sets up the painter; the three spring DrawNormal methods call it first and stop when
 * it returns false. Zigzag and wave place their points through FramePoint, while the loops are
 * drawn under a rotated painter. Marks are generated just for the visible stretch, so a long
 * spring with a tiny pitch stays cheap.
 */
#include "physics/springs.h"

#include "foundation/dxpainter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

CDrawObject_Physics_Mechanics_Spring_Line::CDrawObject_Physics_Mechanics_Spring_Line(unsigned short n, long width,
                                                                                     long height)
    : CDrawObject_Physics_Electrics_Source(n, width, height)
{
    if (m_nPointCount >= 7) {
        // Points 2 and 3 end up 600 units apart in x; their distance is what Measure reads as the
        // pitch.
        m_ptPoints[2].rx() = int(width / 2) - 300;
        m_ptPoints[3].rx() = int(width / 2) + 300;
    }
}

DXShapePages CDrawObject_Physics_Mechanics_Spring_Line::Pages()
{
    // No fill page, because Measure switches the brush off.
    return {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine)};
}

QRect CDrawObject_Physics_Mechanics_Spring_Line::GetChangeRect()
{
    QRect r = CGeometryObject::GetChangeRect();
    if (m_nPointCount < 7)
        return r;
    // As wide as its amplitude along its whole length.
    const QPoint* w = m_ptWorkPoints;
    // The amplitude as a vector, added to and subtracted from both ends because the wave swings to
    // either side. QRect(p, p) is one pixel large, so united() does not ignore it as it would a
    // null rectangle.
    const QPoint v = DXSubClamped(w[4], w[6]);
    for (const QPoint& p : {DXAddClamped(w[0], v), DXSubClamped(w[0], v), DXAddClamped(w[1], v), DXSubClamped(w[1], v)})
        r = r.united(QRect(p, p));
    return r;
}

void CDrawObject_Physics_Mechanics_Spring_Line::GetRgnExtra(int& along, int& across)
{
    CGeometryObject::GetRgnExtra(along, across);
    // m_ptPoints holds document units, hence ToPixel; Measure takes its distances from p
    // unconverted.
    if (m_nPointCount >= 7)
        across = std::max<int>(across, int(ToPixel(DXTruncToInt(Distance(m_ptPoints[4], m_ptPoints[6])))));
}

void CDrawObject_Physics_Mechanics_Spring_Line::ChangingSize(int dx, int dy)
{
    if (m_nDragType == 6)
        return;
    CDrawObject_Physics_Electrics_Source::ChangingSize(dx, dy);
}

bool CDrawObject_Physics_Mechanics_Spring_Line::Measure(QPainter& painter, const QPoint* p, Waves& w)
{
    if (!p || m_nPointCount < 7)
        return false;
    w.length = DXTruncToInt(Distance(p[0], p[1]));
    const qint64 s = DXTruncToInt(Distance(p[2], p[3]));
    // Rounded down to a multiple of 4 so that half and quarter pitch are exact: 63 gives 60, 30
    // and 15. Below 4 the pitch is 1, which keeps the division by it defined but makes half and
    // quarter 0.
    w.pitch = s >= 4 ? s - s % 4 : 1;
    w.amplitude = DXTruncToInt(Distance(p[4], p[6]));
    w.count = w.length / w.pitch;
    // The waves cover count * pitch less half a pitch, and the rest is split between the ends.
    // Length 1000 and pitch 60 give count 16, waves over 930 and a lead of 35.
    w.lead = (w.length + w.pitch / 2 - w.count * w.pitch) / 2;
    w.angle = GetAdjustAtanAngle(p[0], p[1]);
    double acrossMin = 0, acrossMax = 0;
    if (!DXVisibleAlong(painter, QPointF(p[0]), w.angle, w.visibleFrom, w.visibleTo, acrossMin, acrossMax))
        return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    return true;
}

QPoint CDrawObject_Physics_Mechanics_Spring_Line::FramePoint(const QPoint* p, const Waves& w, double x, double y)
{
    return GetRotatePoint(p[0], DXAddClamped(p[0], QPoint(DXTruncToInt(x), DXTruncToInt(y))), w.angle);
}

void CDrawObject_Physics_Mechanics_Spring_Line::DrawNormal(QPainter& painter, QPoint* p)
{
    Waves w;
    if (!Measure(painter, p, w))
        return;
    const qint64 half = w.pitch / 2, quarter = w.pitch / 4;
    QVector<QPoint> zigzag;
    zigzag << FramePoint(p, w, 0, 0);
    if (w.count == 0) {
        zigzag << FramePoint(p, w, double(w.lead + 2 * quarter), 0) << FramePoint(p, w, double(w.length), 0);
        DxQtCorrect_Painter_drawLines(painter, zigzag);
        return;
    }
    zigzag << FramePoint(p, w, double(w.lead), 0);
    // Peak k (1 .. n) on +y at c_k, and between two of them one on -y. Only
    // the peaks that can show; with no half pitch they all stand at one x.
    const double c1 = double(w.lead + quarter), step = double(2 * half);
    qint64 first = 1, last = w.count;
    if (half == 0) {
        // DXIndexRange needs a step above 0. Two peaks already show the full swing, whatever the
        // count.
        last = std::min<qint64>(w.count, 2);
    } else {
        qint64 f = 0, l = -1;
        // One step of margin on each side keeps the line that bridges the skipped peaks outside
        // the view.
        if (!DXIndexRange(c1, step, w.count, w.visibleFrom - step, w.visibleTo + step, f, l)) {
            f = 0;
            l = -1;
        }
        first = f + 1;
        last = l + 1;
    }
    const double a = double(w.amplitude);
    for (qint64 k = first; k <= last; ++k) {
        const double c = c1 + double(k - 1) * step;
        zigzag << FramePoint(p, w, c, a);
        if (k < w.count)
            zigzag << FramePoint(p, w, c + half, -a);
    }
    // Taken from the full count, not from the last visible peak, so the closing lead stays put: 50
    // + 15 * 60 + 15 = 965 in the example of Measure.
    const double cn = c1 + double(w.count - 1) * step;
    zigzag << FramePoint(p, w, cn + quarter, 0) << FramePoint(p, w, double(w.length), 0);
    DxQtCorrect_Painter_drawLines(painter, zigzag);
}

void CDrawObject_Physics_Mechanics_Spring_Curve::DrawNormal(QPainter& painter, QPoint* p)
{
    Waves w;
    if (!Measure(painter, p, w))
        return;
    const qint64 v = w.pitch / 2;
    QVector<QPoint> wave;
    wave << FramePoint(p, w, 0, 0) << FramePoint(p, w, double(w.lead), 0);
    // 2n - 1 half waves sampled a pixel apart, the first towards -y; only
    // those that can show.
    qint64 first = 0, last = -1;
    // A position is where a half wave starts, so one starting up to v before the view still
    // reaches into it.
    if (v > 0 && w.count > 0)
        DXIndexRange(double(w.lead), double(v), 2 * w.count - 1, w.visibleFrom - v - 1, w.visibleTo + 1, first, last);
    const double a = double(w.amplitude);
    for (qint64 i = first; i <= last; ++i) {
        const double start = double(w.lead + i * v);
        // Skips whole pixels from start, so the samples stay on the same grid wherever the view
        // begins: start 95 and visibleFrom 100.5 give 99.
        const double from = std::max(start, start + std::floor(w.visibleFrom - 1 - start));
        const double to = std::min(start + v, w.visibleTo + 2);
        for (double b = from; b < to; b += 1)
            wave << FramePoint(p, w, std::trunc(b), std::trunc(a * std::sin((double(i) - 1 + (b - start) / v) * DX_PI)));
    }
    const double u = w.count > 0 ? double(w.lead + (2 * w.count - 1) * v) : double(w.lead);
    wave << FramePoint(p, w, std::trunc(u), 0) << FramePoint(p, w, double(w.length), 0);
    DxQtCorrect_Painter_drawLines(painter, wave);
}

void CDrawObject_Physics_Mechanics_Spring_Circle::DrawNormal(QPainter& painter, QPoint* p)
{
    Waves w;
    if (!Measure(painter, p, w))
        return;
    const qint64 pitch = w.pitch, quarter = pitch / 4;
    const double a = double(w.amplitude);
    painter.save();
    // Must precede DXVisibleRect below, whose left and right are compared with positions along the
    // spring.
    DxQtCorrect_UseRotateTransformDrawMode(painter, p, 0);
    painter.drawLine(QPointF(0, 0), QPointF(double(w.lead), 0));
    double e = double(w.lead + 2 * quarter);
    if (w.count >= 2) {
        // Loop k from x_k = lead + (k - 1) pitch: its back half, and but for
        // the last its front half back to where the next one starts.
        const QRectF visible = DXVisibleRect(painter);
        qint64 first = 0, last = -1;
        if (!visible.isEmpty())
            DXIndexRange(double(w.lead), double(pitch), w.count - 1, visible.left() - 2 * pitch - 1, visible.right() + 1,
                         first, last);
        for (qint64 i = first; i <= last; ++i) {
            const double x = double(w.lead + i * pitch);
            // Over the top from x to x + 1.5 pitch; the front half then returns underneath to x +
            // pitch.
            DxQtCorrect_Painter_drawArc(painter, QRectF(x, -a, double(pitch + pitch / 2), 2 * a), 180, 180);
            if (i + 1 < w.count - 1)
                DxQtCorrect_Painter_drawArc(painter, QRectF(x + pitch, -a, double(pitch / 2), 2 * a), 0, 180);
        }
        // Right end of the last back half: 35 + 14 * 60 + 60 + 30 = 965, leaving 35 up to length
        // 1000.
        e = double(w.lead + (w.count - 2) * pitch + pitch + 2 * quarter);
    }
    painter.drawLine(QPointF(e, 0), QPointF(double(w.length), 0));
    painter.restore();
}

void DrawBeziersFun(QPainter& painter, QPen pen, QPoint* points, int)
{
    if (!points)
        return;
    QPainterPath curve(points[0]);
    // The first control point coincides with the start, so points[1] alone bends the curve. Three
    // points are read whatever count is passed.
    curve.cubicTo(points[0], points[1], points[2]);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    DXDrawShownPath(painter, curve);
    painter.restore();
}
