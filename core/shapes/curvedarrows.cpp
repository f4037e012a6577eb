// Block arrows with curved edges: two cane arrows making a U-turn and two
// arrows turning a quarter. Their vertex lists give the corners of the
// outline; the outline joins some of them with elliptic arcs.
#include "shapes/blockarrows.h"

#include "shapes/outline.h"

#include <QPainterPath>

namespace {

QPointF at(const QPoint* v, int i) { return QPointF(v[i]); }

qint64 trunc64(double value) { return DXTruncToInt(value); }

} // namespace

void CDXCurvedBlockArrow::GetPath(QPainterPath& path, QPoint* points)
{
    QPoint vertices[12];
    if (GetPathPoint(points, vertices) == 0)
        return;
    CDXOutline outline;
    GetOutline(outline, vertices);
    path.addPath(outline.FilledPath());
}

bool CDXCurvedBlockArrow::IsUponLine(QPoint point, double)
{
    auto build = [this](CDXOutline& o, const QPoint* p) {
        QPoint vertices[12];
        if (GetPathPoint(const_cast<QPoint*>(p), vertices) > 0)
            GetOutline(o, vertices);
    };
    return m_nPointCount >= 4 && CDXOutline::DeviceDistance(this, point, build) <= 5.0;
}

// --- cane arrows ----------------------------------------------------------------------

// A stick down the left quarter, a bend at the bottom, a branch rising on
// the right to a head pointing up.
int CDrawObject_ArrowEx_TurnUp::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    const qint64 w = f.R - f.L, h = f.B - f.T;
    const qint64 a = f.L + w / 4, b = f.T + 2 * h / 3, c = f.L + 5 * w / 8, g = c + w / 4;
    DXVertexWriter v(out);
    v(f.L, f.T)(a, f.T)(a, b)((c + a) / 2, f.T + 3 * h / 4)(c, b)(f.MX, b)(f.L + 3 * w / 4, f.T + h / 3)(f.R, b);
    v(g, b)((g + f.L) / 2, f.B)(f.L, b)(f.L, f.T);
    return v.Count();
}

void CDrawObject_ArrowEx_TurnUp::GetOutline(CDXOutline& o, const QPoint* v)
{
    o.MoveTo(at(v, 0));
    o.LineTo(at(v, 1));
    o.LineTo(at(v, 2));
    // The inner bend, from V2 down to V3's depth and up to V4.
    o.ArcTo(QRectF(v[2].x(), 2.0 * v[2].y() - v[3].y(), double(v[4].x()) - v[2].x(), 2.0 * (double(v[3].y()) - v[2].y())),
            180, 180);
    for (int i = 5; i <= 8; ++i)
        o.LineTo(at(v, i));
    // The outer bend, from V8 down to the bottom edge and up to V10.
    o.ArcTo(QRectF(v[10].x(), 2.0 * v[10].y() - v[9].y(), double(v[8].x()) - v[10].x(),
                   2.0 * (double(v[9].y()) - v[10].y())),
            0, -180);
    o.LineTo(at(v, 11));
}

// Rising on the left, arching over the top, down on the right to a head
// pointing down.
int CDrawObject_ArrowEx_TurnDown::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    const qint64 w = f.R - f.L, h = f.B - f.T;
    const qint64 b = f.T + h / 3, e = f.L + w / 4, g = f.R - (f.R - f.MX) / 4, k = f.R - 3 * (f.R - f.MX) / 4;
    DXVertexWriter v(out);
    v(f.L, f.B)(f.L, b)((g + f.L) / 2, f.T)(g, b)(f.R, b)((f.R + f.MX) / 2, f.T + 2 * h / 3)(f.MX, b)(k, b);
    v((k + e) / 2, f.T + h / 4)(e, b)(e, f.B)(f.L, f.B);
    return v.Count();
}

void CDrawObject_ArrowEx_TurnDown::GetOutline(CDXOutline& o, const QPoint* v)
{
    o.MoveTo(at(v, 0));
    o.LineTo(at(v, 1));
    // The outer arch over the top to V3.
    o.ArcTo(QRectF(v[1].x(), double(v[1].y()) + v[2].y() - v[3].y(), double(v[3].x()) - v[1].x(),
                   2.0 * (double(v[3].y()) - v[2].y())),
            -180, -180);
    for (int i = 4; i <= 7; ++i)
        o.LineTo(at(v, i));
    // The inner arch from V7 over to V9.
    o.ArcTo(QRectF(v[9].x(), double(v[9].y()) + v[8].y() - v[7].y(), double(v[7].x()) - v[9].x(),
                   2.0 * (double(v[7].y()) - v[8].y())),
            0, 180);
    o.LineTo(at(v, 10));
    o.LineTo(at(v, 11));
}

// --- quarter-turn arrows -------------------------------------------------------------------
// The head base is the vertical line x = hx; the shaft meets it between hy
// and its mirror about the head's middle and leaves the frame edge with the
// same thickness carried over by the aspect ratio.

namespace {

// The handle of a quarter-turn arrow: hx between the middle and 150 before
// the tip; hy within [low, high] unless hx needed a correction.
void quarterTurnHandle(QPoint* p, int dx, int dy, qint64 low, qint64 high)
{
    const DXFrame f(p);
    DXMoveBy(p[4], dx, dy);
    if (p[4].x() > f.R - 150)
        p[4].rx() = DXClampToInt(f.R - 150);
    else if (p[4].x() < f.MX)
        p[4].rx() = DXClampToInt(f.MX);
    else if (p[4].y() > high)
        p[4].ry() = DXClampToInt(high);
    else if (p[4].y() < low)
        p[4].ry() = DXClampToInt(low);
}

} // namespace

CDrawObject_ArrowEx_LeftDownToRightUp::CDrawObject_ArrowEx_LeftDownToRightUp(unsigned short n, long w, long h)
    : CDXCurvedBlockArrow(n, w, h)
{
    DXSetPoint(this, 4, 3 * w / 4, h / 6);
}

int CDrawObject_ArrowEx_LeftDownToRightUp::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    if (f.Flat())
        return 0;
    const qint64 hx = p[4].x(), hy = p[4].y();
    const qint64 q = f.L + trunc64((f.MY + f.T - 2 * hy) / f.k), hym = f.MY + f.T - hy;
    DXVertexWriter v(out);
    v(f.L, f.B)(f.L, f.MY)(hx, hy)(hx, f.T)(f.R, f.T + (f.B - f.T) / 4)(hx, f.MY)(hx, hym)(q, f.MY)(q, f.B);
    v(f.L, f.B);
    return v.Count();
}

void CDrawObject_ArrowEx_LeftDownToRightUp::GetOutline(CDXOutline& o, const QPoint* v)
{
    o.MoveTo(at(v, 0));
    o.LineTo(at(v, 1));
    // The outer curve from V1 up to V2.
    o.ArcTo(QRectF(v[1].x(), v[2].y(), 2.0 * (double(v[2].x()) - v[1].x()), 2.0 * (double(v[1].y()) - v[2].y())), 180,
            -90);
    for (int i = 3; i <= 6; ++i)
        o.LineTo(at(v, i));
    // The inner curve runs 5 degrees past the quarter to just below V7; the
    // hit test takes the exact quarter.
    o.ArcTo(QRectF(v[7].x(), v[6].y(), 2.0 * (double(v[6].x()) - v[7].x()), 2.0 * (double(v[7].y()) - v[6].y())), 90,
            95, 90);
    o.LineTo(at(v, 8));
    o.LineTo(at(v, 9));
}

void CDrawObject_ArrowEx_LeftDownToRightUp::ChangingSize(int dx, int dy)
{
    if (DXBlockArrowCornerDrag(this, dx, dy) || m_nDragType != 4)
        return;
    const DXFrame f(m_ptWorkPoints);
    if (f.Flat())
        return;
    quarterTurnHandle(m_ptWorkPoints, dx, dy, f.T + 150, f.T + (f.B - f.T) / 4);
}

CDrawObject_ArrowEx_LeftUpToRightDown::CDrawObject_ArrowEx_LeftUpToRightDown(unsigned short n, long w, long h)
    : CDXCurvedBlockArrow(n, w, h)
{
    DXSetPoint(this, 4, 3 * w / 4, 2 * h / 3);
}

int CDrawObject_ArrowEx_LeftUpToRightDown::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    if (f.Flat())
        return 0;
    const qint64 hx = p[4].x(), hy = p[4].y();
    const qint64 q = f.L + trunc64((f.MY + f.B - 2 * hy) / f.k), hym = f.MY + f.B - hy;
    DXVertexWriter v(out);
    v(f.L, f.T)(q, f.T)(q, f.MY)(hx, hy)(hx, f.MY)(f.R, f.T + 3 * (f.B - f.T) / 4)(hx, f.B)(hx, hym)(f.L, f.MY);
    v(f.L, f.T);
    return v.Count();
}

void CDrawObject_ArrowEx_LeftUpToRightDown::GetOutline(CDXOutline& o, const QPoint* v)
{
    o.MoveTo(at(v, 0));
    o.LineTo(at(v, 1));
    o.LineTo(at(v, 2));
    // The inner curve from V2 down to V3.
    o.ArcTo(QRectF(v[2].x(), 2.0 * v[2].y() - v[3].y(), 2.0 * (double(v[3].x()) - v[2].x()),
                   2.0 * (double(v[3].y()) - v[2].y())),
            180, 90);
    for (int i = 4; i <= 7; ++i)
        o.LineTo(at(v, i));
    // The outer curve from V7 to V8.
    o.ArcTo(QRectF(v[8].x(), 2.0 * v[8].y() - v[7].y(), 2.0 * (double(v[7].x()) - v[8].x()),
                   2.0 * (double(v[7].y()) - v[8].y())),
            270, -90);
    o.LineTo(at(v, 9));
}

void CDrawObject_ArrowEx_LeftUpToRightDown::ChangingSize(int dx, int dy)
{
    if (DXBlockArrowCornerDrag(this, dx, dy) || m_nDragType != 4)
        return;
    const DXFrame f(m_ptWorkPoints);
    if (f.Flat())
        return;
    quarterTurnHandle(m_ptWorkPoints, dx, dy, f.MY + 100, f.T + 3 * (f.B - f.T) / 4);
}
