// Callouts (a box with arrows out of its sides), the cross arrows and the
// arrows bent by a right angle. Several outlines carry a length from one
// axis to the other with the frame's aspect ratio k, so that the figure
// keeps its look in any proportion; a frame of no width or height has no
// outline and keeps its handles.
#include "shapes/blockarrows.h"

#include <cmath>

namespace {

// Widened to qint64 so that the sums and differences it enters are not computed in int.
qint64 trunc64(double v) { return DXTruncToInt(v); }

// The handle a drag moves: P4 both ways, a horizontal handle only in x, a
// vertical one only in y.
enum class Along { Both, X, Y };
// The component across the handle's direction is replaced by 0, so a sideways pull has no effect
// on it.
void drag(QPoint& p, Along along, int dx, int dy)
{
    DXMoveBy(p, along == Along::Y ? 0 : dx, along == Along::X ? 0 : dy);
}

// A value against a bound given as a real number: replaced by the bound's
// truncation when it lies beyond it.
void atMostReal(int& v, double limit)
{
    // The comparison uses the untruncated bound: with 99.7, a value of 100 becomes 99 while 99
    // stays.
    if (v > limit)
        v = DXTruncToInt(limit);
}
void atLeastReal(int& v, double limit)
{
    // Truncation can leave the result a fraction below the bound: with 99.7, a value of 98 becomes
    // 99.
    if (v < limit)
        v = DXTruncToInt(limit);
}

} // namespace

// --- callouts with one arrow ----------------------------------------------------------
// P4 the shaft edge and the head base, P5 the box edge, P6 the head corner.

CDrawObject_ArrowEx_RectLeftArrowRight::CDrawObject_ArrowEx_RectLeftArrowRight(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    // In a frame 800 by 800 this gives a box from x = 0 to 400, a shaft from y = 300 to 500 and a
    // head whose base at x = 600 spans y = 200 to 600, with the tip at (800, 400).
    DXSetPoint(this, 4, 3 * w / 4, 3 * h / 8);
    DXSetPoint(this, 5, w / 2, 0);
    DXSetPoint(this, 6, w, h / 4);
}

int CDrawObject_ArrowEx_RectLeftArrowRight::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    const qint64 hx = p[4].x(), hy = p[4].y(), kx = p[5].x(), my = p[6].y();
    DXVertexWriter v(out);
    // The handles describe the upper half and MirrorY supplies the lower. The first vertex is
    // repeated to close the figure, so out needs room for 12 points.
    v(f.L, f.T)(kx, f.T)(kx, hy)(hx, hy)(hx, my)(f.R, f.MY)(hx, f.MirrorY(my))(hx, f.MirrorY(hy));
    v(kx, f.MirrorY(hy))(kx, f.B)(f.L, f.B)(f.L, f.T);
    return v.Count();
}

void CDrawObject_ArrowEx_RectLeftArrowRight::ChangingSize(int dx, int dy)
{
    // A true result ends the drag here; otherwise the switch below moves one handle and then
    // limits it against the frame and its neighbours.
    if (DXBlockArrowCornerDrag(this, dx, dy))
        return;
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    switch (m_nDragType) {
    // The vertical order kept is T + 150, P6, P4, MY. Where two limits conflict, the call made
    // last wins, here the one that keeps the head at least as wide as the shaft.
    case 6:
        drag(p[6], Along::Y, dx, dy);
        DXAtLeast(p[6].ry(), f.T + 150);
        DXAtMost(p[6].ry(), p[4].y());
        break;
    case 5:
        drag(p[5], Along::X, dx, dy);
        DXAtMost(p[5].rx(), qint64(p[4].x()) - 150);
        DXAtLeast(p[5].rx(), f.L + 150);
        break;
    case 4:
        drag(p[4], Along::Both, dx, dy);
        // The head stays at least 150 long and the shaft at least 150. In a frame 800 wide, P4
        // dragged from x = 600 by 100 stops at 650.
        DXAtMost(p[4].rx(), f.R - 150);
        DXAtLeast(p[4].rx(), qint64(p[5].x()) + 150);
        DXAtLeast(p[4].ry(), p[6].y());
        DXAtMost(p[4].ry(), f.MY);
        break;
    }
}

CDrawObject_ArrowEx_RectDownArrowUp::CDrawObject_ArrowEx_RectDownArrowUp(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, 3 * w / 8, h / 4);
    DXSetPoint(this, 5, w / 4, 0);
    DXSetPoint(this, 6, 0, h / 2);
}

int CDrawObject_ArrowEx_RectDownArrowUp::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    // P5 and P6 change roles against the class above: kx is the head's left corner and my the
    // upper edge of the box. With a frame 800 by 800 the head base lies at y = 200 from x = 200 to
    // 600, and the box begins at y = 400.
    const qint64 hx = p[4].x(), hy = p[4].y(), kx = p[5].x(), my = p[6].y();
    DXVertexWriter v(out);
    // Again 12 points including the closing one, with MirrorX supplying the right half.
    v(kx, hy)(f.MX, f.T)(f.MirrorX(kx), hy)(f.MirrorX(hx), hy)(f.MirrorX(hx), my)(f.R, my)(f.R, f.B);
    v(f.L, f.B)(f.L, my)(hx, my)(hx, hy)(kx, hy);
    return v.Count();
}

void CDrawObject_ArrowEx_RectDownArrowUp::ChangingSize(int dx, int dy)
{
    if (DXBlockArrowCornerDrag(this, dx, dy))
        return;
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    switch (m_nDragType) {
    case 6:
        drag(p[6], Along::Y, dx, dy);
        // P6 stays between the head base and 150 above the bottom, so the box keeps some height
        // while the shaft may shrink to nothing.
        DXAtMost(p[6].ry(), f.B - 150);
        DXAtLeast(p[6].ry(), p[4].y());
        break;
    case 5:
        drag(p[5], Along::X, dx, dy);
        DXAtMost(p[5].rx(), qint64(p[4].x()) - 150);
        DXAtLeast(p[5].rx(), f.L + 150);
        break;
    case 4:
        drag(p[4], Along::Both, dx, dy);
        DXAtMost(p[4].rx(), f.MX);
        // Moving P4 keeps 100 between shaft and head corner, whereas moving P5 keeps 150.
        DXAtLeast(p[4].rx(), qint64(p[5].x()) + 100);
        DXAtMost(p[4].ry(), p[6].y());
        DXAtLeast(p[4].ry(), f.T + 150);
        break;
    }
}

// --- callouts with two arrows ----------------------------------------------------------

CDrawObject_ArrowEx_Rect_ArrowLeftRight::CDrawObject_ArrowEx_Rect_ArrowLeftRight(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, 5 * w / 6, 3 * h / 8);
    DXSetPoint(this, 5, 3 * w / 4, 0);
    DXSetPoint(this, 6, w, h / 4);
}

int CDrawObject_ArrowEx_Rect_ArrowLeftRight::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    const qint64 hx = p[4].x(), hy = p[4].y(), kx = p[5].x(), my = p[6].y();
    // The handles fix the upper right quadrant and the rest is mirrored. In a frame 1200 by 800
    // the box edge at 900 gives 300 on the left, and the head base at 1000 gives 200.
    const qint64 hxm = f.MirrorX(hx), hym = f.MirrorY(hy), kxm = f.MirrorX(kx), mym = f.MirrorY(my);
    DXVertexWriter v(out);
    // Both rows together write 19 points, the closing one included.
    v(kxm, f.T)(kx, f.T)(kx, hy)(hx, hy)(hx, my)(f.R, f.MY)(hx, mym)(hx, hym)(kx, hym)(kx, f.B);
    v(kxm, f.B)(kxm, hym)(hxm, hym)(hxm, mym)(f.L, f.MY)(hxm, my)(hxm, hy)(kxm, hy)(kxm, f.T);
    return v.Count();
}

void CDrawObject_ArrowEx_Rect_ArrowLeftRight::ChangingSize(int dx, int dy)
{
    if (DXBlockArrowCornerDrag(this, dx, dy))
        return;
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    switch (m_nDragType) {
    case 6:
        drag(p[6], Along::Y, dx, dy);
        DXAtLeast(p[6].ry(), f.T + 150);
        DXAtMost(p[6].ry(), p[4].y());
        break;
    case 5:
        drag(p[5], Along::X, dx, dy);
        // P5 may reach the head base, where the shafts vanish, or the middle, where the box has no
        // width. Beyond the middle, kx and its mirror would change sides and the outline would
        // cross itself.
        DXAtMost(p[5].rx(), p[4].x());
        DXAtLeast(p[5].rx(), f.MX);
        break;
    case 4:
        drag(p[4], Along::Both, dx, dy);
        DXAtMost(p[4].rx(), f.R - 100);
        DXAtLeast(p[4].rx(), qint64(p[5].x()) + 100);
        DXAtLeast(p[4].ry(), p[6].y());
        DXAtMost(p[4].ry(), f.MY);
        break;
    }
}

CDrawObject_ArrowEx_Rect_ArrowUpDown::CDrawObject_ArrowEx_Rect_ArrowUpDown(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, 3 * w / 8, h / 4);
    DXSetPoint(this, 5, w / 4, 0);
    DXSetPoint(this, 6, 0, 3 * h / 8);
}

int CDrawObject_ArrowEx_Rect_ArrowUpDown::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    // As in the single up arrow, kx is the head corner and my the box edge; the lower arrow and
    // the box's lower edge are their mirror images. The rows below write 19 points.
    const qint64 hx = p[4].x(), hy = p[4].y(), kx = p[5].x(), my = p[6].y();
    const qint64 hxm = f.MirrorX(hx), hym = f.MirrorY(hy), kxm = f.MirrorX(kx), mym = f.MirrorY(my);
    DXVertexWriter v(out);
    v(kx, hy)(f.MX, f.T)(kxm, hy)(hxm, hy)(hxm, my)(f.R, my)(f.R, mym)(hxm, mym)(hxm, hym)(kxm, hym);
    v(f.MX, f.B)(kx, hym)(hx, hym)(hx, mym)(f.L, mym)(f.L, my)(hx, my)(hx, hy)(kx, hy);
    return v.Count();
}

void CDrawObject_ArrowEx_Rect_ArrowUpDown::ChangingSize(int dx, int dy)
{
    if (DXBlockArrowCornerDrag(this, dx, dy))
        return;
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    switch (m_nDragType) {
    case 6:
        drag(p[6], Along::Y, dx, dy);
        // At MY the box has no height left; going further would put its upper edge below its
        // mirrored lower one.
        DXAtMost(p[6].ry(), f.MY);
        DXAtLeast(p[6].ry(), p[4].y());
        break;
    case 5:
        drag(p[5], Along::X, dx, dy);
        DXAtMost(p[5].rx(), qint64(p[4].x()) - 100);
        DXAtLeast(p[5].rx(), f.L + 150);
        break;
    case 4:
        drag(p[4], Along::Both, dx, dy);
        DXAtMost(p[4].rx(), f.MX - 100);
        DXAtLeast(p[4].rx(), qint64(p[5].x()) + 100);
        DXAtLeast(p[4].ry(), f.T + 150);
        DXAtMost(p[4].ry(), p[6].y());
        break;
    }
}

// --- four-way callout ---------------------------------------------------------------------
// The vertical arms are set by the handles; the horizontal ones carry the
// same lengths over with k.

CDrawObject_ArrowEx_RectMid_LeftRightUpDown::CDrawObject_ArrowEx_RectMid_LeftRightUpDown(unsigned short n, long w,
                                                                                       long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, 5 * w / 12, h / 6);
    DXSetPoint(this, 5, w / 3, 0);
    DXSetPoint(this, 6, 0, h / 4);
}

int CDrawObject_ArrowEx_RectMid_LeftRightUpDown::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    // Tested before the divisions by k, which need a frame with both width and height. A count of
    // 0 stands for no outline.
    if (f.Flat())
        return 0;
    const qint64 hx = p[4].x(), hy = p[4].y(), kx = p[5].x(), my = p[6].y();
    const qint64 hxm = f.MirrorX(hx), hym = f.MirrorY(hy), kxm = f.MirrorX(kx), mym = f.MirrorY(my);
    // The ratio k is height over width, so lengths along y become lengths along x by dividing. In
    // a frame 1200 by 600, k is 0.5, and the default handles give hx = 500, hy = 100, kx = 400, my
    // = 150. Then bx = 1200 - 300 = 900, sy = 150 + 100 = 250, ax = 900 + 100 = 1000 and cy = 250
    // - 50 = 200.
    const qint64 bx = f.R - trunc64((my - f.T) / f.k);  // box's right edge
    const qint64 sy = my + trunc64((bx - hxm) * f.k);   // right shaft's upper edge
    const qint64 ax = bx + trunc64((my - hy) / f.k);    // right head's base
    const qint64 cy = sy - trunc64((kxm - hxm) * f.k);  // right head's upper corner
    const qint64 bxm = f.MirrorX(bx), axm = f.MirrorX(ax), sym = f.MirrorY(sy), cym = f.MirrorY(cy);
    DXVertexWriter v(out);
    // The path runs clockwise on screen from the upper head's left corner and takes 33 points with
    // the closing one.
    v(kx, hy)(f.MX, f.T)(kxm, hy)(hxm, hy)(hxm, my)(bx, my)(bx, sy)(ax, sy)(ax, cy)(f.R, f.MY)(ax, cym);
    v(ax, sym)(bx, sym)(bx, mym)(hxm, mym)(hxm, hym)(kxm, hym)(f.MX, f.B)(kx, hym)(hx, hym)(hx, mym);
    v(bxm, mym)(bxm, sym)(axm, sym)(axm, cym)(f.L, f.MY)(axm, cy)(axm, sy)(bxm, sy)(bxm, my)(hx, my)(hx, hy);
    v(kx, hy);
    return v.Count();
}

void CDrawObject_ArrowEx_RectMid_LeftRightUpDown::ChangingSize(int dx, int dy)
{
    if (DXBlockArrowCornerDrag(this, dx, dy))
        return;
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    // Comes after the corner drag, so a frame without width or height still reaches that; the
    // limits below divide by its sides.
    if (f.Flat())
        return;
    switch (m_nDragType) {
    case 6:
        drag(p[6], Along::Y, dx, dy);
        DXAtLeast(p[6].ry(), p[4].y());
        // This is the height of the side shafts' upper edge, so the box cannot become lower than
        // the shafts leaving it. With k = 0.5 and P4 at x = 500 the limit is 250.
        DXAtMost(p[6].ry(), f.T + trunc64((p[4].x() - f.L) * f.k));
        break;
    case 5:
        drag(p[5], Along::X, dx, dy);
        DXAtMost(p[5].rx(), p[4].x());
        // The up head's height carried over to x. It keeps the side heads' upper corners from
        // rising above the up head's base: a height of 100 at k = 0.5 gives at least x = 200.
        DXAtLeast(p[5].rx(), f.L + (p[4].y() - f.T) * (f.R - f.L) / (f.B - f.T));
        break;
    case 4:
        drag(p[4], Along::Both, dx, dy);
        DXAtMost(p[4].rx(), f.MX);
        DXAtLeast(p[4].rx(), p[5].x());
        // The limit of case 6 seen from P4: a box edge at y = 150 with k = 0.5 keeps P4 at x = 300
        // or more.
        atLeastReal(p[4].rx(), f.L + (p[6].y() - f.T) / f.k);
        DXAtLeast(p[4].ry(), f.T + 150);
        DXAtMost(p[4].ry(), p[6].y());
        // The counterpart of the limit in case 5, so that moving either handle keeps the same
        // relation between neighbouring heads.
        DXAtMost(p[4].ry(), f.T + trunc64((p[5].x() - f.L) * f.k));
        break;
    }
}

// --- cross arrows -----------------------------------------------------------------------

CDrawObject_ArrowEx_LeftRightUpDown::CDrawObject_ArrowEx_LeftRightUpDown(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, 5 * w / 12, h / 4);
    DXSetPoint(this, 5, 3 * w / 8, 0);
}

int CDrawObject_ArrowEx_LeftRightUpDown::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    if (f.Flat())
        return 0;
    const qint64 hx = p[4].x(), hy = p[4].y(), kx = p[5].x();
    const qint64 hxm = f.MirrorX(hx), hym = f.MirrorY(hy), kxm = f.MirrorX(kx);
    // The side arms are the vertical ones with x and y exchanged and scaled. In a frame 1200 by
    // 600 with hx = 500, hy = 150 and kx = 450, this gives u = 250, w = 900 and c = 225.
    const qint64 u = f.T + trunc64((hx - f.L) * f.k);  // horizontal shaft's upper edge
    const qint64 w = f.R - trunc64((hy - f.T) / f.k);  // right head's base
    const qint64 c = f.T + trunc64((kx - f.L) * f.k);  // right head's upper corner
    const qint64 um = f.MirrorY(u), wm = f.MirrorX(w), cm = f.MirrorY(c);
    DXVertexWriter v(out);
    // There is no box, so the shafts meet directly at (hxm, u) and its mirror images. The outline
    // takes 25 points.
    v(kx, hy)(f.MX, f.T)(kxm, hy)(hxm, hy)(hxm, u)(w, u)(w, c)(f.R, f.MY)(w, cm)(w, um)(hxm, um)(hxm, hym);
    v(kxm, hym)(f.MX, f.B)(kx, hym)(hx, hym)(hx, um)(wm, um)(wm, cm)(f.L, f.MY)(wm, c)(wm, u)(hx, u)(hx, hy);
    v(kx, hy);
    return v.Count();
}

void CDrawObject_ArrowEx_LeftRightUpDown::ChangingSize(int dx, int dy)
{
    if (DXBlockArrowCornerDrag(this, dx, dy))
        return;
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    if (f.Flat())
        return;
    switch (m_nDragType) {
    case 4:
        drag(p[4], Along::Both, dx, dy);
        DXAtMost(p[4].rx(), f.MX);
        DXAtLeast(p[4].rx(), qint64(p[5].x()) + 100);
        DXAtLeast(p[4].ry(), f.T + 100);
        // Keeps the up head's base no lower than the side heads' upper corners, 225 in the example
        // above, so that neighbouring heads do not overlap. Case 5 holds the same relation by
        // limiting P5.
        DXAtMost(p[4].ry(), f.T + trunc64((p[5].x() - f.L) * f.k));
        break;
    case 5:
        drag(p[5], Along::X, dx, dy);
        DXAtMost(p[5].rx(), qint64(p[4].x()) - 100);
        DXAtLeast(p[5].rx(), f.L + (p[4].y() - f.T) * (f.R - f.L) / (f.B - f.T));
        break;
    }
}

// An up arrow whose shaft meets a bar along the bottom with heads to the
// left and right: the up head turned and scaled with k.
CDrawObject_ArrowEx_LeftRightUp::CDrawObject_ArrowEx_LeftRightUp(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, 5 * w / 12, h / 6);
    DXSetPoint(this, 5, w / 3, 0);
}

int CDrawObject_ArrowEx_LeftRightUp::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    if (f.Flat())
        return 0;
    const qint64 hx = p[4].x(), hy = p[4].y(), kx = p[5].x();
    const qint64 hxm = f.MirrorX(hx), kxm = f.MirrorX(kx);
    // Lengths measured from kx across the up head are laid off upwards from the bottom. In a frame
    // 1200 by 600 with hx = 500, hy = 100 and kx = 400, m is 200, o 550, e 450, h 400 and g 500: a
    // head from 400 to 600 around a bar from 450 to 550.
    const qint64 m = f.L + trunc64((hy - f.T) / f.k);     // left head's base
    const qint64 o = f.B - trunc64((hx - kx) * f.k);      // bar's lower edge
    const qint64 e = f.B - trunc64((hxm - kx) * f.k);     // bar's upper edge
    const qint64 h = f.B - trunc64((kxm - kx) * f.k);     // side heads' upper corners
    const qint64 g = f.B - trunc64((kxm - f.MX) * f.k);   // side tips
    const qint64 mm = f.MirrorX(m);
    DXVertexWriter v(out);
    // The bar's lower edge is a straight run from mm to m, since nothing leaves it downwards; 18
    // points in all.
    v(kx, hy)(f.MX, f.T)(kxm, hy)(hxm, hy)(hxm, e)(mm, e)(mm, h)(f.R, g)(mm, f.B)(mm, o)(m, o)(m, f.B);
    v(f.L, g)(m, h)(m, e)(hx, e)(hx, hy)(kx, hy);
    return v.Count();
}

void CDrawObject_ArrowEx_LeftRightUp::ChangingSize(int dx, int dy)
{
    if (DXBlockArrowCornerDrag(this, dx, dy))
        return;
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    if (f.Flat())
        return;
    switch (m_nDragType) {
    case 5:
        drag(p[5], Along::X, dx, dy);
        DXAtMost(p[5].rx(), p[4].x());
        // Solved from h >= hy, so the side heads do not reach above the up head's base. With the
        // base at 100 in the example, P5 may go down to x = 100, where h is 100 too.
        DXAtLeast(p[5].rx(), trunc64(f.MX - (f.B - p[4].y()) / f.k / 2));
        break;
    case 4:
        drag(p[4], Along::Both, dx, dy);
        DXAtMost(p[4].rx(), f.MX);
        DXAtLeast(p[4].rx(), p[5].x());
        DXAtLeast(p[4].ry(), f.T + 150);
        // The first limit is h, as in case 5; the second keeps the side heads' base outside the
        // shaft, with 50 to spare in height. The example gives 400 and 200, and the smaller
        // applies. Both use x values already limited above.
        DXAtMost(p[4].ry(), std::min(trunc64(f.B - (2 * f.MX - 2 * qint64(p[5].x())) * f.k),
                                     f.T + trunc64((p[4].x() - f.L) * f.k) - 50));
        break;
    }
}

// --- bent arrows --------------------------------------------------------------------------
// P5 is the head's left corner, P4 the shaft's left edge and the head base;
// the head spans from kx to R, l is the shaft's right edge, t its width.

CDrawObject_ArrowEx_RectLeft_ArrowUp::CDrawObject_ArrowEx_RectLeft_ArrowUp(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, 5 * w / 8, 3 * h / 8);
    DXSetPoint(this, 5, w / 2, 0);
}

int CDrawObject_ArrowEx_RectLeft_ArrowUp::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    if (f.Flat())
        return 0;
    const qint64 hx = p[4].x(), hy = p[4].y(), kx = p[5].x();
    // The shaft is centred in the head, so its right edge lies as far from R as hx lies from kx.
    // In a frame 800 by 400 with hx = 500 and kx = 400, l is 700 and t is 200; with k = 0.5 the
    // bar is 100 high and o is 300.
    const qint64 l = kx + f.R - hx, t = kx + f.R - 2 * hx;
    const qint64 o = f.B - trunc64(t * f.k);
    DXVertexWriter v(out);
    // Ten points including the closing one; the shaft's right edge runs down to the frame's
    // bottom, where the bar turns left.
    v(kx, hy)(f.R - (f.R - kx) / 2, f.T)(f.R, hy)(l, hy)(l, f.B)(f.L, f.B)(f.L, o)(hx, o)(hx, hy)(kx, hy);
    return v.Count();
}

void CDrawObject_ArrowEx_RectLeft_ArrowUp::ChangingSize(int dx, int dy)
{
    if (DXBlockArrowCornerDrag(this, dx, dy))
        return;
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    if (f.Flat())
        return;
    switch (m_nDragType) {
    case 5:
        drag(p[5], Along::X, dx, dy);
        DXAtMost(p[5].rx(), p[4].x());
        // Keeps t from going negative: with P4 at x = 500 and R = 800, P5 cannot go below 200.
        DXAtLeast(p[5].rx(), 2 * qint64(p[4].x()) - f.R);
        DXAtLeast(p[5].rx(), f.L + 150);
        break;
    case 4:
        drag(p[4], Along::Both, dx, dy);
        DXAtMost(p[4].rx(), (qint64(p[5].x()) + f.R) / 2);
        DXAtLeast(p[4].rx(), p[5].x());
        DXAtLeast(p[4].ry(), f.T + 150);
        // This is the bar's upper edge less 150, so a piece of shaft stays visible above the bar.
        // It depends on P4's x, which must therefore be limited first.
        DXAtMost(p[4].ry(), trunc64(f.B - f.k * double((f.R + p[5].x()) / 2 - p[4].x()) * 2 - 150));
        break;
    }
}

CDrawObject_ArrowEx_RectLeft_ArrowDown::CDrawObject_ArrowEx_RectLeft_ArrowDown(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, 5 * w / 8, 5 * h / 8);
    DXSetPoint(this, 5, w / 2, h);
}

int CDrawObject_ArrowEx_RectLeft_ArrowDown::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    if (f.Flat())
        return 0;
    const qint64 hx = p[4].x(), hy = p[4].y(), kx = p[5].x();
    const qint64 l = kx + f.R - hx;
    // The bar hangs from the top here, and l - hx is the shaft's width. With hx = 500, kx = 400
    // and a frame 800 by 400, o is 100.
    const qint64 o = f.T + trunc64((l - hx) * f.k);
    DXVertexWriter v(out);
    v(f.L, f.T)(l, f.T)(l, hy)(f.R, hy)((f.R + kx) / 2, f.B)(kx, hy)(hx, hy)(hx, o)(f.L, o)(f.L, f.T);
    return v.Count();
}

void CDrawObject_ArrowEx_RectLeft_ArrowDown::ChangingSize(int dx, int dy)
{
    if (DXBlockArrowCornerDrag(this, dx, dy))
        return;
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    if (f.Flat())
        return;
    switch (m_nDragType) {
    case 5:
        drag(p[5], Along::X, dx, dy);
        // The same range as for the upward arrow, from a shaft as wide as the head to one of no
        // width.
        if (p[5].x() > p[4].x())
            p[5].rx() = p[4].x();
        else if (p[5].x() < 2 * qint64(p[4].x()) - f.R)
            p[5].rx() = DXClampToInt(2 * qint64(p[4].x()) - f.R);
        DXAtLeast(p[5].rx(), f.L + 150);
        break;
    case 4: {
        drag(p[4], Along::Both, dx, dy);
        const qint64 middle = (f.R + p[5].x()) / 2;
        if (p[4].x() > middle)
            p[4].rx() = DXClampToInt(middle);
        else if (p[4].x() < p[5].x())
            p[4].rx() = p[5].x();
        // The vertical limits apply also after a horizontal correction.
        const double lowest = double((f.R + p[5].x()) / 2 - p[4].x()) * 2 * f.k + f.T + 150;
        // The value lowest is the bar's lower edge plus 150, 250 in the example above; the other
        // bound leaves the head at least 150 high.
        if (p[4].y() > f.B - 150)
            p[4].ry() = DXClampToInt(f.B - 150);
        else
            atLeastReal(p[4].ry(), lowest);
        break;
    }
    }
}

CDrawObject_ArrowEx_ArrowLeftUp::CDrawObject_ArrowEx_ArrowLeftUp(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathRect(n, w, h)
{
    DXSetPoint(this, 4, 5 * w / 8, 3 * h / 8);
    DXSetPoint(this, 5, w / 2, 0);
}

// A head up at the top right and its mirror in the frame's diagonal, a head
// left at the bottom left.
int CDrawObject_ArrowEx_ArrowLeftUp::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    if (f.Flat())
        return 0;
    const qint64 hx = p[4].x(), hy = p[4].y(), kx = p[5].x();
    const qint64 l = kx + f.R - hx;
    // An x becomes T + (x - L) * k and a y becomes L + (y - T) / k. In a frame 800 by 400 with hx
    // = 500, hy = 150 and kx = 400, l is 700 and c 600, which give q = 350, m = 300 and s = 250.
    const qint64 c = f.R - (f.R - kx) / 2, q = f.T + trunc64((l - f.L) * f.k);
    const qint64 m = f.L + trunc64((hy - f.T) / f.k), s = f.T + trunc64((hx - f.L) * f.k);
    DXVertexWriter v(out);
    // The mirror image of R is B itself, so the lower head corner is written without rounding.
    // With the closing point there are 13.
    v(kx, hy)(c, f.T)(f.R, hy)(l, hy)(l, q)(m, q)(m, f.B)(f.L, f.T + trunc64((c - f.L) * f.k));
    v(m, f.T + trunc64((kx - f.L) * f.k))(m, s)(hx, s)(hx, hy)(kx, hy);
    return v.Count();
}

void CDrawObject_ArrowEx_ArrowLeftUp::ChangingSize(int dx, int dy)
{
    if (DXBlockArrowCornerDrag(this, dx, dy))
        return;
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    if (f.Flat())
        return;
    switch (m_nDragType) {
    case 5:
        drag(p[5], Along::X, dx, dy);
        DXAtMost(p[5].rx(), p[4].x());
        // Keeps the left head's base m from passing the up head's left corner: 300 in the example.
        // Case 4 limits the height by the same relation, there to 200.
        atLeastReal(p[5].rx(), f.L + (p[4].y() - f.T) / f.k);
        break;
    case 4:
        drag(p[4], Along::Both, dx, dy);
        // Half way between P5 and R the shaft has no width; beyond it, its edges would change
        // sides.
        DXAtMost(p[4].rx(), (qint64(p[5].x()) + f.R) / 2);
        DXAtLeast(p[4].rx(), p[5].x());
        DXAtLeast(p[4].ry(), f.T + 150);
        atMostReal(p[4].ry(), f.T + (p[5].x() - f.L) * f.k);
        break;
    }
}
