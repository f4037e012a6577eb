#include "physics/rulers.h"

#include "foundation/dxpainter.h"
#include "layout/fontmetricscache.h"
#include "physics/physicssupport.h"

#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

QPoint at(qint64 x, qint64 y) { return QPoint(DXClampToInt(x), DXClampToInt(y)); }

// A label centred on x with its top (or its bottom) at y, in the line's
// colour on a transparent background.
class CLabels
{
public:
    CLabels(QPainter& painter, CGeometryObject* object, int pixels)
        : m_painter(painter), m_font(pixels > 0 ? &DXPhysicsRoot::DefaultScreenFont(object, pixels) : nullptr)
    {
        m_painter.save();
        if (m_font)
            m_painter.setFont(m_font->Font());
        QPen pen = m_painter.pen();
        pen.setColor(DXOpaque(object->GetPenColor()));
        m_painter.setPen(pen);
        m_painter.setBackgroundMode(Qt::TransparentMode);
    }
    ~CLabels() { m_painter.restore(); }
    void Add(qint64 x, qint64 y, const QString& text, bool bottom = false)
    {
        if (!m_font)
            return;
        const int w = m_font->TextWidth(text), h = m_font->Height();
        const double top = bottom ? double(y) - h : double(y);
        m_painter.drawText(QRectF(double(x) - w / 2, top, w, h), Qt::AlignCenter, text);
    }

private:
    QPainter& m_painter;
    CDXScreenFont* m_font;
};

int pointsToPixels(CGeometryObject* object, long points) { return int(DXPhysicsRoot::TwipsToPixel(object, points * 20)); }

void polygon(QPainter& painter, std::initializer_list<QPoint> points)
{
    const QVector<QPoint> v(points);
    DXDrawShownPolygon(painter, v.constData(), v.size());
}

} // namespace

// --- ruler ---------------------------------------------------------------------------------

void CDrawObject_Physics_Mechanics_Ruler::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    CDrawObject_Basic_RectShapeObject::DrawNormal(painter, p);
    if (m_bDrawDragShape)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    const qint64 X = p[0].x(), Y = p[0].y(), X1 = p[1].x();
    const qint64 H = std::abs(qint64(p[3].y()) - Y);
    const qint64 m = ToPixel(500);
    auto tickX = [&](qint64 k) { return X + ToPixel(DXClampToInt(500 + 100 * k)); };
    // A tick per millimetre from 5 mm in, ending at least 5 mm before the
    // right end; the last one found from the scale and checked.
    const double scale = DXShapeRoot::DblMMToPixel(this, 100);
    if (!(scale > 0) || tickX(0) > X1 - m)
        return;
    qint64 last = std::max<qint64>(0, qint64((double(X1 - m - X) / scale) - 5) + 1);
    last = std::min<qint64>(last, (qint64(INT_MAX) - 500) / 100);
    while (last > 0 && tickX(last) > X1 - m)
        --last;
    while (last + 1 < (qint64(INT_MAX) - 500) / 100 && tickX(last + 1) <= X1 - m)
        ++last;
    const QRectF visible = DXVisibleRect(painter);
    qint64 first = 0, end = -1;
    if (visible.isEmpty() || !DXIndexRange(double(X) + 5 * scale, scale, last + 1, visible.left() - 2 * scale - 40,
                                           visible.right() + 2 * scale + 40, first, end))
        return;
    // Ticks closer than a pixel are left out by level: millimetres, half
    // centimetres, centimetres.
    const bool mm = scale >= 1, half = 5 * scale >= 1, cm = 10 * scale >= 1;
    CLabels labels(painter, this, pointsToPixels(this, 12));
    for (qint64 k = first; k <= end; ++k) {
        const qint64 x = tickX(k);
        if (k % 10 == 0) {
            if (!cm)
                continue;
            painter.drawLine(at(x, Y), at(x, Y + H / 3));
            labels.Add(x, Y + 7 * H / 20, QStringLiteral("%1").arg(k / 10));
        } else if (k % 5 == 0) {
            if (half)
                painter.drawLine(at(x, Y), at(x, Y + H / 4));
        } else if (mm) {
            painter.drawLine(at(x, Y), at(x, Y + H / 5));
        }
    }
}

// --- micrometer ---------------------------------------------------------------------------

namespace {

// Ticks straight up or down, of the painter's pen, that run many views
// tall at a high zoom, as painter.drawLine draws them, only quicker: Qt
// fills such a line row by row at a cost per row many times that of its
// few pixels. A flat-capped line between whole pixels gives every row it
// covers the same cover, so a tick is a picture of that one row repeated,
// cut to the rows that can show. Qt blends a premultiplied picture's pixel
// as it blends a line's pixel of the same colour and cover; that is
// proven before any picture is laid: the pen's line is drawn over rows of
// every background level, and the picture laid over the same rows must
// give the very same pixels. Anywhere else (a painter that does not paint
// whole pixels of an image, a clip that is not one whole rectangle, a pen
// the proof fails for) each tick is its line.
class CTickPictures
{
public:
    explicit CTickPictures(QPainter& painter) : m_painter(painter)
    {
        const QPen pen = painter.pen();
        const QRectF visible = DXVisibleRect(painter);
        QImage::Format format = QImage::Format_Invalid;
        if (pen.style() != Qt::SolidLine || pen.capStyle() != Qt::FlatCap || pen.isCosmetic()
            || pen.brush().style() != Qt::SolidPattern || !(pen.widthF() > 1) || pen.widthF() > 64
            || visible.isEmpty() || !laysWholePixels(format) || !prove(format))
            return;
        m_top = qint64(std::floor(visible.top())) - 2;
        m_bottom = qint64(std::ceil(visible.bottom())) + 2;
        m_left = qint64(std::ceil(visible.left())) + 1;
        m_right = qint64(std::floor(visible.right())) - 1;
    }
    void Draw(qint64 x, qint64 y0, qint64 y1)
    {
        // Qt's line cut by the side of the device or the clip gives the
        // pixels beside the cut a cover of its own.
        const qint64 left = x + m_offset;
        if (m_row.isNull() || left < m_left || left + m_row.width() > m_right) {
            m_painter.drawLine(at(x, y0), at(x, y1));
            return;
        }
        const qint64 top = std::max(std::min(y0, y1), m_top), bottom = std::min(std::max(y0, y1), m_bottom);
        if (bottom > top)
            m_painter.drawImage(at(left, top), picture(int(bottom - top)));
    }

private:
    // The painter paints whole pixels of a premultiplied image (or one
    // without alpha), clipped, if at all, to whole pixels of one rectangle.
    bool laysWholePixels(QImage::Format& format) const
    {
        QRect device;
        if (!DXLaysWholePixels(m_painter, device))
            return false;
        format = static_cast<const QImage*>(m_painter.paintEngine()->paintDevice())->format();
        if (!m_painter.hasClipping())
            return true;
        const QRectF clip = m_painter.clipBoundingRect();
        return m_painter.clipRegion().rectCount() == 1 && clip == QRectF(clip.toAlignedRect());
    }

    // The row the pen's line covers, proven on every background level.
    bool prove(QImage::Format format)
    {
        const QPen pen = m_painter.pen();
        const int w = int(std::ceil(pen.widthF())) + 4, x = w / 2, rows = 256;
        auto line = [&](QImage& image) {
            QPainter g(&image);
            g.setRenderHints(m_painter.renderHints());
            g.setPen(pen);
            g.drawLine(x, 2, x, 2 + rows);
        };
        QImage alone(w, rows + 4, QImage::Format_ARGB32_Premultiplied);
        alone.fill(0);
        line(alone);
        // The row without the columns it leaves as they are; an opaque row
        // is copied rather than blended.
        const QRgb* row = reinterpret_cast<const QRgb*>(alone.constScanLine(2));
        int first = 0, last = w - 1;
        while (first < w && row[first] == 0)
            ++first;
        while (last > first && row[last] == 0)
            --last;
        if (first == 0 || last == w - 1 || first > last)
            return false;
        m_offset = first - x;
        m_row = alone.copy(first, 2, last - first + 1, 1);
        if (std::all_of(row + first, row + last + 1, [](QRgb c) { return qAlpha(c) == 255; }))
            m_row = m_row.convertToFormat(QImage::Format_RGB32);
        QImage called(w, rows + 4, format);
        for (int y = 0; y < called.height(); ++y) {
            const int v = std::clamp(y - 2, 0, 255);
            const QRgb level = format == QImage::Format_RGB32 ? qRgb(v, v, v) : qRgba(v, v, v, v);
            std::fill_n(reinterpret_cast<QRgb*>(called.scanLine(y)), w, level);
        }
        QImage laid = called;
        line(called);
        {
            QPainter g(&laid);
            g.drawImage(x + m_offset, 2, picture(rows));
        }
        if (called != laid)
            m_row = QImage();
        return !m_row.isNull();
    }

    // The row repeated rows times.
    const QImage& picture(int rows)
    {
        QImage& p = m_pictures[rows];
        if (p.isNull()) {
            p = QImage(m_row.width(), rows, m_row.format());
            for (int y = 0; y < rows; ++y)
                std::copy_n(m_row.constBits(), m_row.bytesPerLine(), p.scanLine(y));
        }
        return p;
    }

    QPainter& m_painter;
    QImage m_row;
    int m_offset = 0; // of the row's first column, from the tick's x
    std::map<int, QImage> m_pictures; // by height
    qint64 m_top = 0, m_bottom = 0; // rows that can show, and a margin
    qint64 m_left = 0, m_right = 0; // columns no side cuts
};

// Marks pitch pixels apart from origin, k = 0 .. count - 1, that can show.
bool visibleMarks(const QPainter& painter, double origin, double pitch, qint64 count, bool alongX, qint64& first,
                  qint64& last)
{
    const QRectF visible = DXVisibleRect(painter);
    if (visible.isEmpty())
        return false;
    return alongX ? DXIndexRange(origin, pitch, count, visible.left() - 2, visible.right() + 2, first, last)
                  : DXIndexRange(origin, pitch, count, visible.top() - 2, visible.bottom() + 2, first, last);
}

} // namespace

void CDrawObject_Physics_Mechanics_Micrometer::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    const qint64 X = p[0].x(), Y = p[0].y(), X1 = p[1].x(), Y3 = p[3].y();
    const qint64 W = X1 - X, H = Y3 - Y;
    polygon(painter, {at(X, Y + H / 12), at(X + W / 7, Y + H / 12), at(X + W / 7, Y + H / 12 + 10 * H / 12),
                      at(X, Y + H / 12 + 10 * H / 12)});
    // The sleeve with its datum line.
    const qint64 s0 = X + W / 7, ls = 3 * W / 7 + W / 14, t = Y + (H - 8 * H / 12) / 2, sh = 8 * H / 12;
    painter.fillRect(QRect(at(s0, t), at(s0 + ls - 1, t + sh - 1)), painter.brush());
    painter.setBrush(Qt::NoBrush);
    const qint64 yd = t + H / 3;
    for (qint64 y : {t, yd, t + sh})
        painter.drawLine(at(s0, y), at(s0 + ls, y));
    // Sleeve and thimble scales: 10 device pixels apart at any zoom.
    qint64 first = 0, last = -1;
    if (ls - 2 >= -9 && visibleMarks(painter, double(s0 + 2), 10, (ls - 2) / 10 + 1, true, first, last)) {
        CTickPictures ticks(painter);
        for (qint64 k = first; k <= last; ++k)
            ticks.Draw(s0 + 2 + 10 * k, yd, yd + H / 20);
    }
    first = 0;
    last = -1;
    if (ls - 7 >= -9 && visibleMarks(painter, double(s0 + 7), 10, (ls - 7) / 10 + 1, true, first, last)) {
        CTickPictures ticks(painter);
        for (qint64 k = first; k <= last; ++k)
            ticks.Draw(s0 + 7 + 10 * k, yd, k % 5 == 2 ? yd - H / 10 : yd - H / 20);
    }
    const qint64 xt = s0 + ls, xt2 = xt + W / 7, ht = H - 2 * (H / 12);
    m_propFill.Select(painter, modes);
    polygon(painter, {at(xt2, Y), at(xt, Y + H / 12), at(xt, Y + H / 12 + ht), at(xt2, Y + H / 12 + ht + H / 12)});
    painter.setBrush(Qt::NoBrush);
    first = 0;
    last = -1;
    if (ht - 2 >= -9 && visibleMarks(painter, double(Y + H / 12 + 2), 10, (ht - 2) / 10 + 1, false, first, last))
        for (qint64 k = first; k <= last; ++k) {
            const qint64 y = Y + H / 12 + 2 + 10 * k;
            painter.drawLine(at(xt, y), at(xt + (k % 5 == 2 ? 4 : 2) * (W / 70), y));
        }
    // The ratchet.
    const qint64 xk = xt2, xr = xk + (W / 14 + W / 7);
    QPainterPath ratchet;
    ratchet.setFillRule(Qt::OddEvenFill);
    ratchet.moveTo(at(xk, Y));
    ratchet.lineTo(at(xr, Y));
    ratchet.cubicTo(at(xr + W / 20, Y + H / 4), at(xr - W / 20, Y + 3 * H / 4), at(xr, Y + H));
    ratchet.moveTo(at(xr, p[2].y()));
    ratchet.lineTo(at(xk, p[2].y()));
    ratchet.lineTo(at(xk, Y));
    m_propFill.Select(painter, modes);
    DXDrawShownPath(painter, ratchet);
}

// --- caliper ------------------------------------------------------------------------------

CDrawObject_Physics_Mechanics_Caliper::CDrawObject_Physics_Mechanics_Caliper(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height)
{
    m_propFill.m_nKind = 1;
    m_propFill.m_nColor = 0xffd6d6d6;
    m_fillLight.m_nKind = 1;
    m_fillLight.m_nColor = 0xfff0f0f0;
}

void CDrawObject_Physics_Mechanics_Caliper::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const qint64 X = p[0].x(), Y = p[0].y(), X1 = p[1].x(), Y3 = p[3].y();
    const qint64 W = X1 - X, H = Y3 - Y;
    const qint64 xa = X + 2 * W / 3, ya = Y + H / 42, e = W / 18;
    const qint64 xb = X + W / 30, yb = Y + H / 14 + H / 16, lb = 28 * W / 30, d = 28 * W / 600;
    const qint64 S = W / 15;
    const qint64 xs = X + W / 3, ys = Y + H / 14;
    const qint64 xv = X + W / 6, yv = Y + H / 3 + H / 14, lv = 19 * W / 30;
    const qint64 v = 9 * S / 10;

    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    m_fillLight.Select(painter, modes);
    // The locking screw and its knob.
    QPainterPath screw;
    screw.moveTo(at(xa, ya));
    for (const QPoint& q : {at(xa + e, ya), at(xa + e, ya + H / 42), at(xa + 2 * e / 3, ya + H / 42),
                            at(xa + 2 * e / 3, Y + H / 14), at(xa + W / 54, Y + H / 14), at(xa + W / 54, ya + H / 42),
                            at(xa + 2 * e / 3, ya + H / 42), at(xa, ya + H / 42), at(xa, ya)})
        screw.lineTo(q);
    DxQtCorrect_Path_AddBezier(screw, at(xa, ya), at(xa, Y), at(xa + e, Y), at(xa + e, ya));
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    DXDrawShownPath(painter, screw);
    screw.closeSubpath();
    // The beam with S-shaped breaks at both ends.
    const QPoint beam[13] = {at(xb, yb),
                             at(xb + d, yb + H / 12), at(xb - d, yb + 3 * (H / 3) / 4), at(xb, yb + H / 3),
                             at(xb, yb + H / 3), at(xb + lb, yb + H / 3), at(xb + lb, yb + H / 3),
                             at(xb + lb + d, yb + H / 12), at(xb + lb - d, yb + 3 * (H / 3) / 4), at(xb + lb, yb),
                             at(xb + lb, yb), at(xb, yb), at(xb, yb)};
    painter.setBrush(Qt::NoBrush);
    DxQtCorrect_Painter_DrawBeziers(painter, beam, 13);
    m_fillLight.Select(painter, modes);
    painter.setPen(Qt::NoPen);
    DXDrawShownPath(painter, screw);
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    DxQtCorrect_Painter_DrawBeziers(painter, beam, 13);
    painter.drawLine(at(xb + 28 * W / 1500, yb + H / 30), at(xb + lb - 28 * W / 1800, yb + H / 30));
    painter.drawLine(at(xb, yb + H / 3 - H / 30), at(xb + lb, yb + H / 3 - H / 30));

    if (!m_bDrawDragShape) {
        // The main scale: numbers of at most 10 points.
        const long points = std::min<long>(10, DXPhysicsRoot::MMToTwips(long(H / 3)) * 3 / 5);
        CLabels labels(painter, this, pointsToPixels(this, points));
        const qint64 yt = yb + H / 3 - H / 30 - H / 90, yl = yt - H / 30 - H / 60;
        static const char* const kNumbers[] = {"10", "15", "20"};
        for (int k = 1; k <= 14; ++k) {
            const qint64 x = X + k * S;
            if (k % 5 == 1) {
                painter.drawLine(at(x, yt), at(x, yl));
                labels.Add(x, yl, QString::fromLatin1(kNumbers[k / 5]), true);
            } else {
                painter.drawLine(at(x, yt), at(x, yt - H / 30));
            }
        }
    }
    // The slider.
    m_propFill.Select(painter, modes);
    polygon(painter, {at(xs, ys), at(xs + W / 2, ys), at(xs + W / 2, ys + H / 8), at(xs, ys + H / 8)});
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(at(xs, ys + H / 32), at(xs + W / 2, ys + H / 32));
    // The thumb rest joins the screw's path.
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    const qint64 xr = X + W / 6 + 19 * W / 30 - 19 * W / 600, yr = yv + H / 8;
    DxQtCorrect_Path_AddBezier(screw, at(xr, yr), at(xr, yr + H / 32), at(xr - W / 20, yr + H / 32), at(xr - W / 20, yr));
    DXDrawShownPath(painter, screw);
    // The vernier plate and its scale: ten divisions over nine of the main
    // scale.
    polygon(painter, {at(xv, yv), at(xv + lv, yv), at(xv + lv, yv + H / 8), at(xv, yv + H / 8)});
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(at(xv, yv + 3 * (H / 8) / 4), at(xv + lv, yv + 3 * (H / 8) / 4));
    if (!m_bDrawDragShape) {
        CLabels labels(painter, this, int((3 * (H / 8) / 4 - H / 32) * 3 / 5));
        const qint64 x0 = xv + (lv - 10 * v) / 2;
        static const char* const kNumbers[] = {"0", "5", "10"};
        for (int k = 0; k <= 10; ++k) {
            const qint64 x = x0 + k * v;
            if (k % 5 == 0) {
                painter.drawLine(at(x, yv), at(x, yv + H / 24));
                labels.Add(x, yv + H / 24, QString::fromLatin1(kNumbers[k / 5]));
            } else {
                painter.drawLine(at(x, yv), at(x, yv + H / 32));
            }
        }
    }
    // The jaw.
    const qint64 xj = xv, yj = yv + H / 8, hr = H - H / 3 - H / 14 - H / 8, q = hr / 6, l2 = 2 * (19 * W / 30);
    const qint64 y1 = yj + (5 * hr / 6) / 2, y2 = y1 + q / 2;
    m_propFill.Select(painter, modes);
    polygon(painter, {at(xj, yj), at(xj, y1), at(xj - l2 / 45, y2), at(xj - l2 / 45, y2 + (5 * hr / 6) / 2 + q / 4),
                      at(xj, Y + H), at(xj + l2 / 15, Y + H - q / 4), at(xj + l2 / 15 + 19 * W / 450, Y + H - q / 4 - q / 2),
                      at(xj + l2 / 5 - l2 / 15, Y + H - q), at(xj + l2 / 5 - l2 / 15, yj + (10 * hr / 6) / 2),
                      at(xj + l2 / 5, yj)});
}
