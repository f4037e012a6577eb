/*
 * Turns a frame's four corners and a fifth point, P4, into closed arrow outlines, and moves those
 * points when the user drags. Constructors place P4 as a fraction of the frame; GetPathPoint
 * derives the remaining vertices from it, repeats the first one to close the ring and returns the
 * count. ChangingSize works on m_ptWorkPoints, mostly through DXDragArrowHandle, to which each
 * class passes just its limits. The pentagon and chevron differ: their P4 is the tip, outside the
 * corners. The striped arrow also paints itself, relying on the vertex order of its own
 * GetPathPoint.
 */
#include "shapes/blockarrows.h"
#include "foundation/dxpainter.h"

#include <QPainter>
#include <QPainterPath>

// Corners and handles turn alike, so this must run after the twin's constructor has placed them
// all. In a 400 by 200 frame the handle (300, 50) goes to (100, 150), and corner 0 becomes the
// bottom right one.
void DXTurnFramePoints(CGeometryObject* object, long width, long height)
{
    for (int i = 0; i < object->m_nPointCount; ++i) {
        QPoint& p = object->m_ptPoints[i];
        p = QPoint(DXClampToInt(width - p.x()), DXClampToInt(height - p.y()));
    }
}

bool DXBlockArrowCornerDrag(CDrawObject_Basic_PureRect* object, int dx, int dy)
{
    // The drag type is a static member, so it describes the one drag in progress and not this
    // object.
    const int k = CGeometryObject::m_nDragType;
    if (k < 0 || k > 3)
        return false;
    DXCornerDragKeepingHandles(object, dx, dy);
    return true;
}

void DXDragArrowHandle(CDrawObject_Basic_PureRect* object, int dx, int dy, DXHandleLimits (*limits)(const DXFrame&))
{
    // The corner test does the resizing as it runs; when it reports true, the drag is finished. Of
    // the remaining types just 4, the handle, goes on.
    if (DXBlockArrowCornerDrag(object, dx, dy) || CGeometryObject::m_nDragType != 4)
        return;
    QPoint* p = object->m_ptWorkPoints;
    const DXHandleLimits l = limits(DXFrame(p));
    DXMoveBy(p[4], dx, dy);
    auto apply = [](int& v, const DXHandleLimits::Limit& limit) {
        if (limit.atMost)
            DXAtMost(v, limit.value);
        else
            DXAtLeast(v, limit.value);
    };
    // Order matters in small frames. For the right arrow in a frame from 0 to 200, x is first
    // lowered to at most 50 and then raised to at least 150, so it ends at 150.
    for (const DXHandleLimits::Limit& limit : l.x)
        apply(p[4].rx(), limit);
    for (const DXHandleLimits::Limit& limit : l.y)
        apply(p[4].ry(), limit);
}

// --- right and left ---------------------------------------------------------------

CDrawObject_ArrowEx_Right::CDrawObject_ArrowEx_Right(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    // x is the base of the head and y the upper edge of the shaft: 400 by 200 gives (300, 50).
    DXSetPoint(this, 4, 3 * w / 4, h / 4);
}

int CDrawObject_ArrowEx_Right::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    const qint64 hx = p[4].x(), hy = p[4].y();
    DXVertexWriter v(out);
    // Runs from the tail's top left over the head to the tail's bottom left. The lower half
    // mirrors the handle, so one point sets both shaft edges. The buffer must hold eight points.
    v(f.L, hy)(hx, hy)(hx, f.T)(f.R, f.MY)(hx, f.B)(hx, f.MirrorY(hy))(f.L, f.MirrorY(hy));
    v(f.L, hy);
    return v.Count();
}

void CDrawObject_ArrowEx_Right::ChangingSize(int dx, int dy)
{
    DXDragArrowHandle(this, dx, dy, [](const DXFrame& f) {
        // The head and the tail each keep a length of 150, and y stops at the middle, where the
        // shaft has no thickness left; beyond it the edges would cross.
        return DXHandleLimits{{DXMost(f.R - 150), DXLeast(f.L + 150)}, {DXLeast(f.T + 150), DXMost(f.MY)}};
    });
}

// --- up and down ------------------------------------------------------------------

CDrawObject_ArrowEx_Up::CDrawObject_ArrowEx_Up(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    // The roles are swapped against the right arrow: x is the shaft's left edge and y the base of
    // the head.
    DXSetPoint(this, 4, w / 4, h / 4);
}

int CDrawObject_ArrowEx_Up::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    const qint64 hx = p[4].x(), hy = p[4].y();
    DXVertexWriter v(out);
    v(f.L, hy)(f.MX, f.T)(f.R, hy)(f.MirrorX(hx), hy)(f.MirrorX(hx), f.B)(hx, f.B)(hx, hy);
    v(f.L, hy);
    return v.Count();
}

void CDrawObject_ArrowEx_Up::ChangingSize(int dx, int dy)
{
    DXDragArrowHandle(this, dx, dy, [](const DXFrame& f) {
        // Stopping 150 short of the middle leaves a shaft at least 300 thick, unless the frame is
        // so narrow that the left limit, applied second, wins.
        return DXHandleLimits{{DXMost(f.MX - 150), DXLeast(f.L + 150)}, {DXLeast(f.T + 150), DXMost(f.B - 150)}};
    });
}

// --- double-headed ------------------------------------------------------------------

CDrawObject_ArrowEx_LeftRight::CDrawObject_ArrowEx_LeftRight(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, 3 * w / 4, h / 4);
}

int CDrawObject_ArrowEx_LeftRight::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    // Just the right head's base is stored; the left head is its mirror image, so both heads keep
    // the same length.
    const qint64 hx = p[4].x(), hy = p[4].y(), hxm = f.MirrorX(hx), hym = f.MirrorY(hy);
    DXVertexWriter v(out);
    v(hxm, f.T)(hxm, hy)(hx, hy)(hx, f.T)(f.R, f.MY)(hx, f.B)(hx, hym)(hxm, hym)(hxm, f.B);
    v(f.L, f.MY)(hxm, f.T);
    return v.Count();
}

void CDrawObject_ArrowEx_LeftRight::ChangingSize(int dx, int dy)
{
    DXDragArrowHandle(this, dx, dy, [](const DXFrame& f) {
        // At the middle the two head bases meet and the shaft has no length, so x may not go
        // further left.
        return DXHandleLimits{{DXMost(f.R - 150), DXLeast(f.MX)}, {DXLeast(f.T + 150), DXMost(f.MY)}};
    });
}

CDrawObject_ArrowEx_UpDown::CDrawObject_ArrowEx_UpDown(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, w / 4, h / 4);
}

int CDrawObject_ArrowEx_UpDown::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    const qint64 hx = p[4].x(), hy = p[4].y(), hxm = f.MirrorX(hx), hym = f.MirrorY(hy);
    DXVertexWriter v(out);
    v(f.L, hy)(f.MX, f.T)(f.R, hy)(hxm, hy)(hxm, hym)(f.R, hym)(f.MX, f.B)(f.L, hym)(hx, hym);
    v(hx, hy)(f.L, hy);
    return v.Count();
}

void CDrawObject_ArrowEx_UpDown::ChangingSize(int dx, int dy)
{
    DXDragArrowHandle(this, dx, dy, [](const DXFrame& f) {
        // The middle comes second here and wins in a narrow frame: with sides at 0 and 200, x is
        // raised to 150 and then lowered to 100.
        return DXHandleLimits{{DXLeast(f.L + 150), DXMost(f.MX)}, {DXLeast(f.T + 150), DXMost(f.MY)}};
    });
}

// --- pentagon and chevron ---------------------------------------------------------------
// The corners bound the body; the tip P4 lies beyond their right side.

CDrawObject_ArrowEx_FiveLine::CDrawObject_ArrowEx_FiveLine(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    // The right corners are drawn in to make room for the tip: at 400 by 200 the body ends at 300
    // and the tip is (400, 100).
    DXSetPoint(this, 1, 3 * w / 4, 0);
    DXSetPoint(this, 2, 3 * w / 4, h);
    DXSetPoint(this, 4, w, h / 2);
}

int CDrawObject_ArrowEx_FiveLine::GetPathPoint(QPoint* p, QPoint* out)
{
    DXVertexWriter v(out);
    v(p[0])(p[1])(p[4])(p[2])(p[3])(p[0]);
    return v.Count();
}

void CDrawObject_ArrowEx_FiveLine::ChangingSize(int dx, int dy)
{
    QPoint* p = m_ptWorkPoints;
    if (m_nDragType >= 0 && m_nDragType <= 3) {
        // The tip keeps its distance from the right side.
        const int before = p[1].x();
        CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
        p[4].rx() = DXClampToInt(qint64(p[4].x()) + p[1].x() - before);
    } else if (m_nDragType == 4) {
        p[4].rx() = DXClampToInt(qint64(p[4].x()) + dx);
    } else {
        return;
    }
    // Reached by both kinds of drag, so the tip stays level with the middle of the right side and
    // a handle drag's dy has no effect.
    p[4].ry() = DXClampToInt((qint64(p[1].y()) + p[2].y()) / 2);
}

int CDrawObject_ArrowEx_SwallowTail::GetPathPoint(QPoint* p, QPoint* out)
{
    DXVertexWriter v(out);
    v(p[0])(p[1])(p[4])(p[2])(p[3]);
    // The notch is corner 0 plus the step from corner 1 to the tip. With (300, 0) and (400, 100)
    // that is (100, 100), so the notch is as deep as the tip is long and the slanted edges run
    // parallel.
    v(qint64(p[0].x()) + p[4].x() - p[1].x(), qint64(p[0].y()) + p[4].y() - p[1].y());
    v(p[0]);
    return v.Count();
}

// --- notched tail -------------------------------------------------------------------------

CDrawObject_ArrowEx_SwallowTailArrow::CDrawObject_ArrowEx_SwallowTailArrow(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, 3 * w / 4, h / 4);
}

int CDrawObject_ArrowEx_SwallowTailArrow::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    const qint64 hx = p[4].x(), hy = p[4].y(), hym = f.MirrorY(hy);
    DXVertexWriter v(out);
    v(f.L, hy)(hx, hy)(hx, f.T)(f.R, f.MY)(hx, f.B)(hx, hym)(f.L, hym);
    // The notch is half as deep as the head is long and lies midway between the shaft edges: a
    // head from 300 to 400 gives a notch 50 deep.
    v(f.L + (f.R - hx) / 2, (hym + hy) / 2)(f.L, hy);
    return v.Count();
}

void CDrawObject_ArrowEx_SwallowTailArrow::ChangingSize(int dx, int dy)
{
    DXDragArrowHandle(this, dx, dy, [](const DXFrame& f) {
        // No margin is kept here, so the head or the tail may shrink to nothing.
        return DXHandleLimits{{DXMost(f.R), DXLeast(f.L)}, {DXLeast(f.T), DXMost(f.MY)}};
    });
}

// --- striped tail ---------------------------------------------------------------------------

CDrawObject_ArrowEx_VirtualArrowRight::CDrawObject_ArrowEx_VirtualArrowRight(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, 3 * w / 4, h / 4);
}

int CDrawObject_ArrowEx_VirtualArrowRight::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    const qint64 hx = p[4].x(), hy = p[4].y(), hym = f.MirrorY(hy), w = f.R - f.L;
    // At a width of 3000 the stripes cover 0 to 100 and 200 to 400, and the body starts at 500,
    // with gaps of 100 between them.
    const qint64 a = f.L + w / 6, c = f.L + w / 15, d = f.L + 2 * w / 15, g = f.L + w / 30;
    DXVertexWriter v(out);
    // Eight body vertices, then two rings of five. DrawNormal picks them by index, so a change of
    // order or count must be made there as well.
    v(a, hy)(hx, hy)(hx, f.T)(f.R, f.MY)(hx, f.B)(hx, hym)(a, hym)(a, hy);
    v(c, hy)(d, hy)(d, hym)(c, hym)(c, hy);
    v(f.L, hy)(g, hy)(g, hym)(f.L, hym)(f.L, hy);
    return v.Count();
}

void CDrawObject_ArrowEx_VirtualArrowRight::ChangingSize(int dx, int dy)
{
    DXDragArrowHandle(this, dx, dy, [](const DXFrame& f) {
        // The lower limit for x is where the body starts, so the base of the head cannot pass
        // behind it.
        return DXHandleLimits{{DXMost(f.R - 150), DXLeast(f.L + (f.R - f.L) / 6)}, {DXLeast(f.T + 150), DXMost(f.MY)}};
    });
}

void CDrawObject_ArrowEx_VirtualArrowRight::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 5)
        return;
    // Exactly the 8 + 5 + 5 points that GetPathPoint writes.
    QPoint v[18];
    GetPathPoint(points, v);
    QPainterPath body;
    body.moveTo(v[0]);
    for (int i = 1; i < 8; ++i)
        body.lineTo(v[i]);
    const tagDrawModes modes = GetDrawModes();
    // The arrow's own fill: the painter may still hold another object's brush.
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    DXDrawShownPath(painter, body);
    // A QRect built from two corners includes the second one, hence the 1 taken off: from 200 to
    // 399 is a width of 200. Vertices 8 and 10, and 13 and 15, are opposite corners of a stripe.
    const QRect stripes[2] = {QRect(v[8], QPoint(v[10].x() - 1, v[10].y() - 1)),
                              QRect(v[13], QPoint(v[15].x() - 1, v[15].y() - 1))};
    painter.drawRects(stripes, 2);
}
