/*
 * Turns four frame points and one handle into rounded and notched rectangles. The handle, point 4,
 * holds the radius as its distance from the left edge, and the virtual GetOutline shapes it for
 * both the filled path and the hit test, so the notched class replaces that one method and
 * inherits the rest. ChangingSize edits the drag's work points, and GetPickPoint mirrors the
 * handle to find the ends of the straight sides.
 */
#include "shapes/roundrect.h"

#include "shapes/outline.h"

#include <QPainterPath>

#include <algorithm>

// A figure 800 wide starts with its handle at (100, 100), a radius of 100.
CDrawObject_Basic_RoundRect::CDrawObject_Basic_RoundRect(unsigned short n, long w, long h)
    : CDrawObject_Abstract_PathRect(n, w, h)
{
    // Both coordinates of the handle come from the width.
    DXSetPoint(this, 4, w / 8, w / 8);
}

void CDrawObject_Basic_RoundRect::GetOutline(CDXOutline& o, const QPoint* p)
{
    const DXFrame f(p);
    // The handle's x alone sets the radius; the difference is taken in double, so extreme
    // coordinates cannot overflow an int.
    o.RoundedRect(QRectF(QPointF(f.L, f.T), QPointF(f.R, f.B)), double(p[4].x()) - f.L);
}

void CDrawObject_Basic_AntiRoundRect::GetOutline(CDXOutline& o, const QPoint* p)
{
    // Each corner cut by a quarter circle about the corner, inside the frame.
    const DXFrame f(p);
    const double L = f.L, R = f.R, T = f.T, B = f.B, r = double(p[4].x()) - L, d = 2 * r;
    o.MoveTo(QPointF(L + r, T));
    o.LineTo(QPointF(R - r, T));
    // The circle is centred on the corner and the arc starts where the line before it ended: 180
    // degrees is (R - r, T), and the sweep of 90 ends at (R, T + r).
    o.ArcTo(QRectF(R - r, T - r, d, d), 180, 90);
    o.LineTo(QPointF(R, B - r));
    o.ArcTo(QRectF(R - r, B - r, d, d), 90, 90);
    o.LineTo(QPointF(L + r, B));
    o.ArcTo(QRectF(L - r, B - r, d, d), 0, 90);
    o.LineTo(QPointF(L, T + r));
    o.ArcTo(QRectF(L - r, T - r, d, d), 270, 90);
    o.Close();
}

void CDrawObject_Basic_RoundRect::GetPath(QPainterPath& path, QPoint* points)
{
    CDXOutline outline;
    GetOutline(outline, points);
    path.addPath(outline.FilledPath());
}

bool CDrawObject_Basic_RoundRect::IsUponLine(QPoint point, double)
{
    // Measured on the virtual outline, so a notch is hit along its own arc. The reach is 5 device
    // pixels whatever tolerance is passed.
    return m_nPointCount >= 5
           && CDXOutline::DeviceDistance(this, point, [this](CDXOutline& o, const QPoint* p) { GetOutline(o, p); }) <= 5.0;
}

QPoint CDrawObject_Basic_RoundRect::GetPickPoint(int i, QPoint* points)
{
    if (m_nPointCount < 5)
        return QPoint();
    const QPoint* p = points ? points : m_ptPoints;
    const DXFrame f(p);
    const qint64 x = p[4].x(), y = p[4].y();
    // These start values are point 7, the upper end of the left side.
    qint64 px = f.L, py = y;
    switch (i) {
    case 0: px = x, py = f.T; break;
    case 1: px = f.MirrorX(x), py = f.T; break;
    case 2: px = f.R, py = y; break;
    case 3: px = f.R, py = f.MirrorY(y); break;
    case 4: px = f.MirrorX(x), py = f.B; break;
    case 5: px = x, py = f.B; break;
    case 6: px = f.L, py = f.MirrorY(y); break;
    default: break;
    }
    return QPoint(DXClampToInt(px), DXClampToInt(py));
}

bool CDrawObject_Basic_RoundRect::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    if (!point || !first || !second)
        return true;
    // Side n joins pick points 2n and 2n + 1, so the tables must follow GetPickPoint's order.
    int starts[4] = {0, 2, 4, 6}, ends[4] = {1, 3, 5, 7};
    return GetPickLine(*point, *first, *second, starts, ends, 4);
}

void CDrawObject_Basic_RoundRect::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 5)
        return;
    QPoint* p = m_ptWorkPoints;
    const int k = m_nDragType;
    if (k == 4) {
        // The handle moves diagonally by the horizontal motion only; the
        // radius stays between 1 mm and half the shorter side.
        const DXFrame f(p);
        // In a frame of 2000 by 1000 the limit is 500: a handle at 450 dragged by 100 reaches 550
        // and is put back to 500.
        const qint64 maxr = std::min((f.R - f.L) / 2, (f.B - f.T) / 2);
        auto place = [&](qint64 r) { p[4] = QPoint(DXClampToInt(f.L + r), DXClampToInt(f.T + r)); };
        DXMoveBy(p[4], dx, dx);
        if (p[4].x() > f.L + maxr) {
            place(maxr);
            if (p[4].y() < f.T + 100)
                place(100);
        } else {
            if (p[4].x() < f.L + 100)
                place(100);
            if (p[4].y() > f.T + maxr)
                place(maxr);
            else if (p[4].y() < f.T + 100)
                place(100);
        }
        return;
    }
    if (k < 0 || k > 3)
        return;
    // The radius keeps its proportion to the shorter side.
    const DXFrame before(p);
    const qint64 width = before.R - before.L, height = before.B - before.T;
    const bool wide = height < width;
    const qint64 side = wide ? height : width;
    // Must be read before the base class moves the work points. A radius of 200 in 2000 by 1000
    // gives 0.2, so at 3000 by 1500 it becomes 300.
    const double q = side != 0 ? double(wide ? p[4].y() - before.T : p[4].x() - before.L) / double(side) : 0.0;
    CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
    if (side == 0)
        return;
    const DXFrame after(p);
    const qint64 w = after.R - after.L, h = after.B - after.T;
    const qint64 r = DXTruncToInt(q * double(w < h ? w : h));
    p[4] = QPoint(DXClampToInt(after.L + r), DXClampToInt(after.T + r));
}
