/*
 * Gives special quadrilaterals their starting corners and keeps their shape while a corner is
 * dragged. Apart from the rhombus, corners 0 and 1 are the left and right ends of the upper edge,
 * 2 and 3 the right and left ends of the lower one. The drag code finds neighbours by these fixed
 * indices, so a changed order would break it. Each drag method takes the step and the corner in
 * m_nDragType and changes m_ptWorkPoints, not the defining points.
 */
#include "shapes/basicquadrilateral.h"

#include "document/dratypesetarea.h"
#include "foundation/geometryhelpers.h"

#include <algorithm>

namespace {

// Smallest height and parallel edge a trapezoid keeps during a drag, in document units (3 mm).
constexpr int kMinSide = 300;

bool isHandledObject(CGeometryObject* object)
{
    // False without a typeset area, which makes a rhombus move as a whole instead of stretching.
    CDXDraTypesetArea* root = object->GetDraTypesetArea();
    return root && root->m_pFocusDrawObject == object;
}

} // namespace

// --- square -------------------------------------------------------------------------

double CDrawObject_Basic_Square::GetUserDefineSide()
{
    double width = 0, height = 0;
    // Width and height come together; the width alone is enough for a square.
    GetFrameSizeMM(width, height);
    return width;
}

void CDrawObject_Basic_Square::SetUserDefineSide(double side)
{
    // A side that rounds to zero or less is ignored and the square stays as it is.
    const int s = DXRoundToInt(DXFigureLength(side));
    if (s > 0)
        RebuildAboutCorner0(s, s);
}

void CDrawObject_Basic_Square::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k > 3 || m_nPointCount < 4)
        return;
    QPoint* w = m_ptWorkPoints;
    // The corner moves along its diagonal by the component that enlarges
    // the square the more.
    switch (k) {
    // Up and left enlarge here, so the smaller value wins: a step of (-30,10) moves the corner by
    // (-30,-30). Corners 3 and 1 follow in x and y, and corner 2 stays fixed.
    case 0: {
        const int s = std::min(dx, dy);
        w[0] += QPoint(s, s);
        w[3].rx() = w[0].x();
        w[1].ry() = w[0].y();
        break;
    }
    case 1: {
        // Right and up enlarge, so dy counts with its sign turned: a step of (20,-50) gives t = 50
        // and moves the corner by (50,-50).
        const int t = std::max(dx, -dy);
        w[1] += QPoint(t, -t);
        w[2].rx() = w[1].x();
        w[0].ry() = w[1].y();
        break;
    }
    case 2: {
        const int s = std::max(dx, dy);
        w[2] += QPoint(s, s);
        w[1].rx() = w[2].x();
        w[3].ry() = w[2].y();
        break;
    }
    case 3: {
        // Left and down enlarge: a step of (-10,40) gives u = -40 and moves the corner by
        // (-40,40).
        const int u = std::min(dx, -dy);
        w[3] += QPoint(u, -u);
        w[0].rx() = w[3].x();
        w[2].ry() = w[3].y();
        break;
    }
    }
}

// --- parallelograms -------------------------------------------------------------------

CDrawObject_Basic_Parallelogram::CDrawObject_Basic_Parallelogram(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureRect(n, width, height)
{
    if (m_nPointCount >= 4) {
        const int w = int(width), h = int(height);
        // For a width of 4000 the upper edge runs from 1000 to 4000 and the lower from 0 to 3000,
        // both 3000 long.
        m_ptPoints[0] = QPoint(w / 4, 0);
        m_ptPoints[1] = QPoint(w, 0);
        m_ptPoints[2] = QPoint(3 * w / 4, h);
        m_ptPoints[3] = QPoint(0, h);
    }
}

void CDrawObject_Basic_Parallelogram::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k > 3 || m_nPointCount < 4)
        return;
    // The dragged edge slides as a whole.
    const int a = k < 2 ? 0 : 2;
    // Corners 0 and 1, or 2 and 3, take the same step, so the edge keeps its length and direction
    // and opposite sides stay parallel.
    m_ptWorkPoints[a] += QPoint(dx, dy);
    m_ptWorkPoints[a + 1] += QPoint(dx, dy);
}

void CDrawObject_Basic_BiasParallelogram::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k > 3 || m_nPointCount < 4)
        return;
    QPoint* w = m_ptWorkPoints;
    w[k] += QPoint(dx, dy);
    // The diagonals of a parallelogram halve each other, so the corner opposite is mirrored
    // through the middle of diagonal 0-2. With corners 0 and 2 at (0,0) and (3000,2000), dragging
    // corner 1 to (3500,0) puts corner 3 at (-500,2000). Halving before doubling drops an odd
    // unit: a sum of 3001 counts as 3000.
    const QPoint twiceMid = QPoint((w[0].x() + w[2].x()) / 2, (w[0].y() + w[2].y()) / 2) * 2;
    // Corner 3 would be overwritten by the other branch, so dragging it adjusts corner 1 instead.
    if (k == 3)
        w[1] = twiceMid - w[3];
    else
        w[3] = twiceMid - w[1];
}

// --- rhombus --------------------------------------------------------------------------

CDrawObject_Basic_Rhomb::CDrawObject_Basic_Rhomb(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureRect(n, width, height)
{
    if (m_nPointCount >= 4) {
        const int w = int(width), h = int(height);
        // The corners sit in the middle of the box sides: top, right, bottom, left. The centre is
        // added when there is a fifth point.
        m_ptPoints[0] = QPoint(w / 2, 0);
        m_ptPoints[1] = QPoint(w, h / 2);
        m_ptPoints[2] = QPoint(w / 2, h);
        m_ptPoints[3] = QPoint(0, h / 2);
        if (m_nPointCount > 4)
            m_ptPoints[4] = QPoint(w / 2, h / 2);
    }
}

int CDrawObject_Basic_Rhomb::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 5)
        return CDrawObject_Basic_PureRect::GetJoinContain(points, index, reverse, source);
    // Any index past the corners stands for the centre, the one join point that can also act.
    if (index > 3)
        index = 4;
    if (reverse)
        *reverse = index == 4 ? 0 : -1;
    return DXCopyJoinPoints(this, points, index, source, 5);
}

int CDrawObject_Basic_Rhomb::GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 5)
        return 0;
    const QPoint* from = source ? source : m_ptPoints;
    if (points && index <= 0)
        *points = from[4];
    // Actor 0 is join point 4. A request for all (index below 0) gets the same answer, as there is
    // just one actor.
    if (reverse)
        *reverse = index <= 0 ? 4 : -1;
    return 1;
}

double CDrawObject_Basic_Rhomb::GetRotateInfo(QPoint& centre)
{
    centre = FrameCentre();
    if (m_nPointCount < 4)
        return 0.0;
    // The angle is that of the diagonal from the left to the right corner, 0 for an upright
    // rhombus. The working points are used during a drag so that the angle follows it.
    const QPoint* p = m_bDrawDragShape ? m_ptWorkPoints : m_ptPoints;
    return GetAdjustAtanAngle(p[3], p[1]);
}

void CDrawObject_Basic_Rhomb::StretchExtremePoints(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k >= m_nPointCount)
        return;
    // The centre handle moves the figure, and so does a drag while another object has the focus.
    if (k == 4 || !isHandledObject(this)) {
        MovingPos(dx, dy);
        return;
    }
    QPoint* w = m_ptWorkPoints;
    // Opposite corners move by opposite amounts, which keeps the centre in place: pulling corner 1
    // by 50 widens the rhombus by 100. The other component of the step is ignored, so the
    // diagonals stay upright.
    switch (k) {
    case 1: w[1].rx() += dx; w[3].rx() -= dx; break;
    case 3: w[1].rx() -= dx; w[3].rx() += dx; break;
    case 0: w[0].ry() += dy; w[2].ry() -= dy; break;
    case 2: w[0].ry() -= dy; w[2].ry() += dy; break;
    default: break;
    }
}

void CDrawObject_Basic_Rhomb::ChangingSize(int dx, int dy)
{
    if (m_nPointCount >= 5)
        StretchExtremePoints(dx, dy);
}

// --- trapezoids ------------------------------------------------------------------------

CDrawObject_Basic_Laddertype::CDrawObject_Basic_Laddertype(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureRect(n, width, height)
{
    const int w = int(width), h = int(height);
    // For a width of 4000 the upper edge runs from 500 to 3000 above a lower edge from 0 to 4000.
    SetCorners(QPoint(w / 8, 0), QPoint(3 * w / 4, 0), QPoint(w, h), QPoint(0, h));
}

// Each constructor in the chain calls this after its base, so the corners of the most derived
// class stand at the end.
void CDrawObject_Basic_Laddertype::SetCorners(QPoint a, QPoint b, QPoint c, QPoint d)
{
    if (m_nPointCount < 4)
        return;
    m_ptPoints[0] = a;
    m_ptPoints[1] = b;
    m_ptPoints[2] = c;
    m_ptPoints[3] = d;
}

void CDrawObject_Basic_Laddertype::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k > 3 || m_nPointCount < 4)
        return;
    QPoint* w = m_ptWorkPoints;
    w[k] += QPoint(dx, dy);
    // The height limit comes first because the switch copies this y to the other end of the edge,
    // which keeps it horizontal. With the lower edge at 2000, an upper corner pulled to 1900 lands
    // at 1700.
    if (k < 2)
        w[k].ry() = std::min(w[k].y(), w[3].y() - kMinSide);
    else
        w[k].ry() = std::max(w[k].y(), w[0].y() + kMinSide);
    switch (k) {
    // Each corner stops 300 short of its partner: with corner 1 at 3000, corner 0 gets no further
    // right than 2700.
    case 0: w[0].rx() = std::min(w[0].x(), w[1].x() - kMinSide); w[1].ry() = w[0].y(); break;
    case 1: w[1].rx() = std::max(w[1].x(), w[0].x() + kMinSide); w[0].ry() = w[1].y(); break;
    case 2: w[2].rx() = std::max(w[2].x(), w[3].x() + kMinSide); w[3].ry() = w[2].y(); break;
    case 3: w[3].rx() = std::min(w[3].x(), w[2].x() - kMinSide); w[2].ry() = w[3].y(); break;
    }
}

CDrawObject_Basic_Laddertype_Isoceles::CDrawObject_Basic_Laddertype_Isoceles(unsigned short n, long width,
                                                                             long height)
    : CDrawObject_Basic_Laddertype(n, width, height)
{
    const int w = int(width), h = int(height);
    SetCorners(QPoint(w / 8, 0), QPoint(7 * w / 8, 0), QPoint(w, h), QPoint(0, h));
}

void CDrawObject_Basic_Laddertype_Isoceles::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k > 3 || m_nPointCount < 4)
        return;
    QPoint* w = m_ptWorkPoints;
    // Taken before any corner moves, since the limits for dy depend on the old height.
    const int h = std::abs(w[3].y() - w[0].y());
    // Both ends of the dragged edge move symmetrically; the edge stays at
    // least 300 long and the height at least 300.
    switch (k) {
    case 0: {
        // Moving down lowers the height, so with a height of 2000 dy is cut at 1700.
        const int ddy = std::min(dy, h - kMinSide);
        // m is where this corner stands when the edge is exactly 300 long. With ends at 500 and
        // 3500, m is 1850; a dx of 2000 is cut to 1350, and the ends meet at 1850 and 2150 with
        // the axis still at 2000.
        const int m = (w[0].x() + w[1].x() - kMinSide) / 2;
        const int ddx = w[0].x() + dx > m ? m - w[0].x() : dx;
        w[0] += QPoint(ddx, ddy);
        w[1].rx() -= ddx;
        w[1].ry() = w[0].y();
        break;
    }
    case 1: {
        const int ddy = std::min(dy, h - kMinSide);
        // The mirrored limit: for the same ends corner 1 stops at 2150.
        const int m = (w[0].x() + w[1].x() + kMinSide) / 2;
        const int ddx = w[1].x() + dx < m ? m - w[1].x() : dx;
        w[1].rx() += ddx;
        w[0].rx() -= ddx;
        w[1].ry() += ddy;
        w[0].ry() = w[1].y();
        break;
    }
    case 2: {
        // For the lower edge moving up shrinks the figure, so dy has a lower bound: -1700 for a
        // height of 2000.
        const int ddy = std::max(dy, kMinSide - h);
        const int m = (w[2].x() + w[3].x() + kMinSide) / 2;
        const int ddx = w[2].x() + dx < m ? m - w[2].x() : dx;
        w[2].rx() += ddx;
        w[3].rx() -= ddx;
        w[2].ry() += ddy;
        w[3].ry() = w[2].y();
        break;
    }
    case 3: {
        const int ddy = std::max(dy, kMinSide - h);
        const int m = (w[2].x() + w[3].x() - kMinSide) / 2;
        const int ddx = w[3].x() + dx > m ? m - w[3].x() : dx;
        w[3].rx() += ddx;
        w[2].rx() -= ddx;
        w[3].ry() += ddy;
        w[2].ry() = w[3].y();
        break;
    }
    }
}

CDrawObject_Basic_Laddertype_RightAngled::CDrawObject_Basic_Laddertype_RightAngled(unsigned short n, long width,
                                                                                   long height)
    : CDrawObject_Basic_Laddertype(n, width, height)
{
    const int w = int(width), h = int(height);
    // Corners 0 and 3 share x = 0, which makes the left side the vertical one.
    SetCorners(QPoint(0, 0), QPoint(3 * w / 4, 0), QPoint(w, h), QPoint(0, h));
}

void CDrawObject_Basic_Laddertype_RightAngled::ChangingSize(int dx, int dy)
{
    // The left side stays vertical.
    if (m_nDragType == 0 || m_nDragType == 3)
        dx = 0;
    // The base changes x for the dragged corner alone and passes on just y, so dragging corner 1
    // or 2 cannot tilt the left side either.
    CDrawObject_Basic_Laddertype::ChangingSize(dx, dy);
}

CDrawObject_Basic_Laddertype_RightAngled2::CDrawObject_Basic_Laddertype_RightAngled2(unsigned short n, long width,
                                                                                     long height)
    : CDrawObject_Basic_Laddertype_RightAngled(n, width, height)
{
    const int w = int(width), h = int(height);
    // Replaces the corners set by the base class: now 1 and 2 share x = w, and the right side is
    // vertical.
    SetCorners(QPoint(w / 4, 0), QPoint(w, 0), QPoint(w, h), QPoint(0, h));
}

void CDrawObject_Basic_Laddertype_RightAngled2::ChangingSize(int dx, int dy)
{
    // The right side stays vertical.
    if (m_nDragType == 1 || m_nDragType == 2)
        dx = 0;
    // Goes past the direct base class on purpose: its version would also clear dx for corners 0
    // and 3, and the slanted left side could no longer be moved sideways.
    CDrawObject_Basic_Laddertype::ChangingSize(dx, dy);
}
