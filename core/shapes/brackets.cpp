/*
 * Builds brackets from quarter ellipses and vertical stems computed out of the frame corners and
 * the handle points. Drawing and hit testing both get their shape from the class's GetOutline, so
 * a change there moves what is seen and what can be clicked together. The constructors place the
 * handles so that arcs and stems join, and ChangingSize passes a handle drag to DragHandle, whose
 * limits keep them joined. Those limits are computed in 64 bits and clamped back to int, so that
 * large coordinates cannot overflow midway.
 */
#include "shapes/brackets.h"

#include "shapes/outline.h"
#include "shapes/pathrect.h"

#include <QPainter>

#include <algorithm>

namespace {

// Pieces of a bracket, for the right half of a double bracket mirrored
// (x becomes sum - x, sum being L + R).
class Pieces
{
public:
    explicit Pieces(CDXOutline& outline) : m_o(outline) {}
    Pieces(CDXOutline& outline, double sum) : m_o(outline), m_mirror(true), m_sum(sum) {}
    // The quarter of the ellipse about (cx, cy) with radii (rx, ry) from the
    // painter angle start, sweeping sweep degrees.
    void Quarter(double cx, double cy, double rx, double ry, double start, double sweep)
    {
        // Mirroring turns the angle a into 180 - a and reverses the sweep. The top-left quarter
        // (90, 90) becomes (90, -90), the top-right one, about the mirrored centre.
        if (m_mirror) {
            cx = m_sum - cx;
            start = 180 - start;
            sweep = -sweep;
        }
        m_o.Arc(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), start, sweep);
    }
    void Stem(double x, double top, double bottom)
    {
        if (m_mirror)
            x = m_sum - x;
        m_o.Line(QPointF(x, top), QPointF(x, bottom));
    }

private:
    // Held by reference, so the outline must outlive the Pieces object; a left and a right one may
    // append to the same outline.
    CDXOutline& m_o;
    bool m_mirror = false;
    double m_sum = 0;
};

// The left half of a double curly bracket.
void doubleCurly(Pieces& s, const QPoint* p)
{
    const double L = p[0].x(), T = p[0].y(), B = p[2].y(), x4 = p[4].x(), y4 = p[4].y(), x5 = p[5].x();
    // The radius x5 - x4 must equal x4 - L, or the quarters about L would miss the stem. A frame
    // 1200 by 800 with point 4 at (100, 100) and point 5 at x = 200 gives rx = ry = 100 and ym =
    // 400: stems run from 100 to 300 and from 500 to 700, and the point touches (0, 400).
    const double rx = x5 - x4, ry = y4 - T, ym = (qint64(p[0].y()) + p[2].y()) / 2;
    s.Quarter(x5, y4, rx, ry, 90, 90);
    s.Quarter(L, ym - ry, rx, ry, 0, -90);
    s.Stem(x4, y4, ym - ry);
    s.Quarter(L, ym + ry, rx, ry, 90, -90);
    s.Stem(x4, ym + ry, B - ry);
    s.Quarter(x5, B - ry, rx, ry, 180, 90);
}

} // namespace

// --- common ---------------------------------------------------------------------------

void CDXFloatBracket::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 5)
        return;
    // The fill is selected like any figure's, but a bracket fills nothing.
    const tagDrawModes modes = GetDrawModes();
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    CDXOutline outline;
    GetOutline(outline, points);
    outline.Draw(painter);
}

bool CDXFloatBracket::IsUponLine(QPoint point, double)
{
    // The caller's tolerance is ignored in favour of the fixed limit. The count is tested first,
    // so that GetOutline is not run without point 4.
    return m_nPointCount >= 5
           && CDXOutline::DeviceDistance(this, point, [this](CDXOutline& o, const QPoint* p) { GetOutline(o, p); }) <= 5.0;
}

void CDXFloatBracket::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 5)
        return;
    // Handle 5 goes to DragHandle only where point 5 exists, because the rules that move it write
    // to that point.
    if (m_nDragType == 4 || (m_nDragType == 5 && m_nPointCount >= 6))
        DragHandle(m_nDragType, dx, dy);
    else
        DXCornerDragKeepingHandles(this, dx, dy);
}

bool CDXFloatBracket::PtInArmStrips(QPoint devicePoint)
{
    if (m_nPointCount < 6)
        return false;
    const QPoint d0 = DXDevicePoint(this, 0), d2 = DXDevicePoint(this, 2), d5 = DXDevicePoint(this, 5);
    const QRect frame = QRect(d0, d2).normalized();
    // The middle runs from the arm end to its mirror image. In a frame from 0 to 400 with the arm
    // end at 100 it covers 100 to 300; QRect includes its edges, so x = 99 hits and x = 100 does
    // not. Normalizing keeps this working for a flipped frame.
    const QRect middle = QRect(QPoint(d5.x(), d0.y()), QPoint(DXClampToInt(qint64(d0.x()) + d2.x() - d5.x()), d2.y())).normalized();
    return frame.contains(devicePoint) && !middle.contains(devicePoint);
}

// --- curly brackets ---------------------------------------------------------------------

CDrawObject_FloatBlanket_Hua_Right::CDrawObject_FloatBlanket_Hua_Right(unsigned short n, long w, long h)
    : CDXFloatBracket(n, w, h)
{
    // Half the width makes the hook and the point equally wide, so that the point's arcs end on
    // the frame's right edge.
    DXSetPoint(this, 4, w / 2, h / 4);
    DXSetPoint(this, 5, w, h / 2);
}

void CDrawObject_FloatBlanket_Hua_Right::GetOutline(CDXOutline& outline, const QPoint* p)
{
    const double L = p[0].x(), T = p[0].y(), B = p[2].y(), x4 = p[4].x(), y4 = p[4].y(), y5 = p[5].y();
    // Hook and point share one pair of radii. The stems have no negative length as long as 2 * ry
    // fits both above and below y5, which dragCurlyHandle sees to.
    const double rx = x4 - L, ry = y4 - T;
    Pieces s(outline);
    s.Quarter(L, y4, rx, ry, 90, -90);
    s.Quarter(x4 + rx, y5 - ry, rx, ry, 180, 90);
    s.Stem(x4, y4, y5 - ry);
    s.Quarter(x4 + rx, y5 + ry, rx, ry, 90, 90);
    s.Stem(x4, y5 + ry, B - ry);
    s.Quarter(L, B - ry, rx, ry, 0, -90);
}

namespace {

// The hook at least 1 mm high and no lower than the point allows; the point
// between the two hooks.
void dragCurlyHandle(QPoint* p, int handle, int dy)
{
    if (handle == 4) {
        const qint64 y = std::max<qint64>(qint64(p[4].y()) + dy, qint64(p[0].y()) + 100);
        // The minimum is applied last, so the room available wins over the 1 mm. With the frame
        // from 0 to 400, the point at 150 and y = 110, the limits are 125 and 75, and the hook
        // becomes 75.
        p[4].ry() = DXClampToInt(std::min({qint64(p[0].y()) + (qint64(p[2].y()) - p[5].y()) / 2,
                                       (qint64(p[0].y()) + p[5].y()) / 2, y}));
        return;
    }
    // Twice the hook height is what a hook and its half of the point need. With hooks of 100 in a
    // frame from 0 to 600, the point stays between 200 and 400.
    const qint64 hook = 2 * (qint64(p[4].y()) - p[0].y());
    const qint64 y = qint64(p[5].y()) + dy;
    p[5].ry() = DXClampToInt(std::min(std::max(y, p[0].y() + hook), p[2].y() - hook));
}

} // namespace

void CDrawObject_FloatBlanket_Hua_Right::DragHandle(int handle, int, int dy) { dragCurlyHandle(m_ptWorkPoints, handle, dy); }

CDrawObject_FloatBlanket_Hua_Left::CDrawObject_FloatBlanket_Hua_Left(unsigned short n, long w, long h)
    : CDXFloatBracket(n, w, h)
{
    DXSetPoint(this, 4, w / 2, h / 4);
    DXSetPoint(this, 5, 0, h / 2);
}

void CDrawObject_FloatBlanket_Hua_Left::GetOutline(CDXOutline& outline, const QPoint* p)
{
    const double L = p[0].x(), T = p[0].y(), R = p[1].x(), B = p[2].y(), x4 = p[4].x(), y4 = p[4].y();
    // The radius is measured from the right edge here. The point's quarters are centred at L and
    // x5, which coincide while point 5 lies on the left edge, where the constructor puts it.
    const double x5 = p[5].x(), y5 = p[5].y(), rx = R - x4, ry = y4 - T;
    Pieces s(outline);
    s.Quarter(R, y4, rx, ry, 90, 90);
    s.Quarter(L, y5 - ry, rx, ry, 0, -90);
    s.Stem(x4, y4, y5 - ry);
    s.Quarter(x5, y5 + ry, rx, ry, 90, -90);
    s.Stem(x4, y5 + ry, B - ry);
    s.Quarter(R, B - ry, rx, ry, 180, 90);
}

void CDrawObject_FloatBlanket_Hua_Left::DragHandle(int handle, int, int dy) { dragCurlyHandle(m_ptWorkPoints, handle, dy); }

void CDrawObject_FloatBlanket_Hua_Left::PenSwitch(QPainter& painter, int n)
{
    if (n < 0 || n > 6)
        return;
    // The style is changed on a copy of the current pen, which keeps its colour and width.
    QPen pen = painter.pen();
    pen.setStyle(Qt::PenStyle(n));
    painter.setPen(pen);
}

CDrawObject_FloatBlanket_Hua_LeftRight::CDrawObject_FloatBlanket_Hua_LeftRight(unsigned short n, long w, long h)
    : CDXFloatBracket(n, w, h)
{
    DXSetPoint(this, 4, w / 12, h / 8);
    DXSetPoint(this, 5, w / 6, 0);
}

void CDrawObject_FloatBlanket_Hua_LeftRight::GetOutline(CDXOutline& outline, const QPoint* p)
{
    // The sum is formed in double, so two large coordinates cannot overflow.
    Pieces left(outline), right(outline, double(p[0].x()) + p[1].x());
    doubleCurly(left, p);
    doubleCurly(right, p);
}

namespace {

// The arms at least 1 mm long and ending at least 0.5 mm before the frame's
// middle; for the curly pair point 4 stays halfway to the arm end.
void dragArmHandle(QPoint* p, int dx)
{
    const qint64 x = std::max<qint64>(qint64(p[5].x()) + dx, qint64(p[0].x()) + 100);
    // In a frame from 0 to 1000, an arm end at 400 dragged by 200 stops at 450, leaving a gap of
    // 100 to the other arm.
    p[5].rx() = DXClampToInt(std::min((qint64(p[0].x()) + p[1].x()) / 2 - 50, x));
}

} // namespace

void CDrawObject_FloatBlanket_Hua_LeftRight::DragHandle(int handle, int dx, int dy)
{
    QPoint* p = m_ptWorkPoints;
    if (handle == 4) {
        const qint64 y = std::max<qint64>(qint64(p[4].y()) + dy, qint64(p[0].y()) + 100);
        // The limit is a quarter of the height, since two hooks and the two halves of the point
        // stack four radii: 200 in a frame from 0 to 800.
        p[4].ry() = DXClampToInt(std::min((3 * qint64(p[0].y()) + p[2].y()) / 4, y));
        return;
    }
    dragArmHandle(p, dx);
    // Must follow dragArmHandle, since it uses the limited arm end; it restores the equal radii
    // that doubleCurly relies on.
    p[4].rx() = DXClampToInt((qint64(p[0].x()) + p[5].x()) / 2);
}

// --- brackets with rounded corners ----------------------------------------------------------

namespace {

// The corner at least 1 mm high and at most half the frame.
void dragCornerHandle(QPoint* p, int dy)
{
    const qint64 y = std::max<qint64>(qint64(p[4].y()) + dy, qint64(p[0].y()) + 100);
    // At half the height the two corners meet and the stem between them has length 0.
    p[4].ry() = DXClampToInt(std::min((qint64(p[0].y()) + p[2].y()) / 2, y));
}

} // namespace

CDrawObject_FloatBlanket_Yuan_Right::CDrawObject_FloatBlanket_Yuan_Right(unsigned short n, long w, long h)
    : CDXFloatBracket(n, w, h)
{
    DXSetPoint(this, 4, w, h / 4);
}

void CDrawObject_FloatBlanket_Yuan_Right::GetOutline(CDXOutline& outline, const QPoint* p)
{
    const double L = p[0].x(), T = p[0].y(), B = p[2].y(), x4 = p[4].x(), y4 = p[4].y();
    // The horizontal radius is the full frame width, so the quarters about L end on the right
    // edge, where the constructor puts point 4 and thus the stem.
    const double W = double(p[1].x()) - L, ry = y4 - T;
    Pieces s(outline);
    s.Quarter(L, y4, W, ry, 90, -90);
    s.Stem(x4, y4, B - ry);
    s.Quarter(L, B - ry, W, ry, 0, -90);
}

void CDrawObject_FloatBlanket_Yuan_Right::DragHandle(int, int, int dy) { dragCornerHandle(m_ptWorkPoints, dy); }

CDrawObject_FloatBlanket_Yuan_Left::CDrawObject_FloatBlanket_Yuan_Left(unsigned short n, long w, long h)
    : CDXFloatBracket(n, w, h)
{
    DXSetPoint(this, 4, 0, h / 4);
}

void CDrawObject_FloatBlanket_Yuan_Left::GetOutline(CDXOutline& outline, const QPoint* p)
{
    const double L = p[0].x(), T = p[0].y(), R = p[1].x(), B = p[2].y(), x4 = p[4].x(), y4 = p[4].y();
    const double W = R - L, ry = y4 - T;
    Pieces s(outline);
    s.Quarter(R, y4, W, ry, 90, 90);
    s.Stem(x4, y4, B - ry);
    s.Quarter(R, B - ry, W, ry, 180, 90);
}

void CDrawObject_FloatBlanket_Yuan_Left::DragHandle(int, int, int dy) { dragCornerHandle(m_ptWorkPoints, dy); }

CDrawObject_FloatBlanket_Yuan_LeftRight::CDrawObject_FloatBlanket_Yuan_LeftRight(unsigned short n, long w, long h)
    : CDXFloatBracket(n, w, h)
{
    DXSetPoint(this, 4, 0, h / 4);
    DXSetPoint(this, 5, w / 4, 0);
}

void CDrawObject_FloatBlanket_Yuan_LeftRight::GetOutline(CDXOutline& outline, const QPoint* p)
{
    const double L = p[0].x(), T = p[0].y(), R = p[1].x(), B = p[2].y(), x4 = p[4].x(), y4 = p[4].y();
    // Both sides use the same radii, the right one measured back from R. A frame 400 by 400 with
    // its default handles gets rx = ry = 100, with x from 100 to 300 left open.
    const double rx = double(p[5].x()) - L, ry = y4 - T;
    Pieces s(outline);
    s.Quarter(L + rx, y4, rx, ry, 90, 90);
    s.Stem(x4, y4, B - ry);
    s.Quarter(x4 + rx, B - ry, rx, ry, 180, 90);
    s.Quarter(R - rx, T + ry, rx, ry, 90, -90);
    s.Stem(R, T + ry, B - ry);
    s.Quarter(R - rx, B - ry, rx, ry, 0, -90);
}

void CDrawObject_FloatBlanket_Yuan_LeftRight::DragHandle(int handle, int dx, int dy)
{
    if (handle == 4)
        dragCornerHandle(m_ptWorkPoints, dy);
    else
        dragArmHandle(m_ptWorkPoints, dx);
}
