/*
 * Defines four right-angled shapes by the frame corners P0 to P3, clockwise from the top left,
 * followed by inner corners and one handle for each side. GetPathPoint turns these points into a
 * closed outline, which picking and the edge hit test share. ChangingSize moves the dragged point
 * in the work points together with the points that share its x or y, stops it at its bounds, and
 * then centres the side handles again where they depend on what moved.
 */
#include "shapes/outlineshapes.h"

#include "foundation/hittest.h"

#include <QVector>

#include <initializer_list>

namespace {

// A side of the frame moved by its edge handle: the handle and the side's
// two corners move together and stop where the side would cross the bar
// behind it.
enum class Side { Top, Right, Bottom, Left };

// The table is indexed by the Side value, so its rows must keep the order of the enum. Only the
// coordinate across the side changes; the handle keeps its place along it.
void dragSide(QPoint* p, Side side, int handle, int dx, int dy, int stop)
{
    const bool vertical = side == Side::Top || side == Side::Bottom;
    const int corners[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
    const int* c = corners[int(side)];
    for (int i : {handle, c[0], c[1]}) {
        int& v = vertical ? p[i].ry() : p[i].rx();
        v = DXClampToInt(qint64(v) + (vertical ? dy : dx));
    }
    // The test comes after the move, and a side exactly on the stop is allowed. A right side at 90
    // with its stop at 30, dragged by -80, reaches 10 and is set back to 30, which leaves an arm
    // of no length.
    const int v = vertical ? p[handle].y() : p[handle].x();
    // The top and left sides stop from above, the others from below.
    const bool past = side == Side::Top || side == Side::Left ? v > stop : v < stop;
    if (!past)
        return;
    for (int i : {handle, c[0], c[1]})
        (vertical ? p[i].ry() : p[i].rx()) = stop;
}

// A coordinate of handle clamped to [low, high], the bound named first by
// the shape's rule checked first; the linked points follow a correction.
// Answers whether it needed one.
enum class First { High, Low };
// The order matters only when the bounds have crossed and the value breaks both. With low 60, high
// 40 and a value of 50, First::High gives 40 and First::Low gives 60. Linked points are written
// only on a correction, so the caller must already have moved them by the same amount.
bool clampCoordinate(bool xAxis, QPoint* p, int handle, std::initializer_list<int> linked, qint64 low, qint64 high,
                     First first)
{
    auto coordinate = [xAxis](QPoint& q) -> int& { return xAxis ? q.rx() : q.ry(); };
    const int v = coordinate(p[handle]);
    const bool above = v > high, below = v < low;
    int to = v;
    if (above && (first == First::High || !below))
        to = DXClampToInt(high);
    else if (below)
        to = DXClampToInt(low);
    else
        return false;
    coordinate(p[handle]) = to;
    for (int i : linked)
        coordinate(p[i]) = to;
    return true;
}

bool clampX(QPoint* p, int handle, std::initializer_list<int> linked, qint64 low, qint64 high,
            First first = First::High)
{
    return clampCoordinate(true, p, handle, linked, low, high, first);
}

bool clampY(QPoint* p, int handle, std::initializer_list<int> linked, qint64 low, qint64 high)
{
    return clampCoordinate(false, p, handle, linked, low, high, First::High);
}

void moveX(QPoint& p, int dx) { p.rx() = DXClampToInt(qint64(p.x()) + dx); }
void moveY(QPoint& p, int dy) { p.ry() = DXClampToInt(qint64(p.y()) + dy); }

// The sum is 64 bits wide, so it cannot overflow for int coordinates. Halving drops the fraction:
// 0 and 25 give 12.
int mid(qint64 a, qint64 b) { return DXClampToInt((a + b) / 2); }

} // namespace

// --- common to the four shapes -----------------------------------------------------------

QPoint CDrawObject_Abstract_LinePathShape::GetPickPoint(int i, QPoint* points)
{
    if (m_nPointCount < 4)
        return QPoint();
    QPoint* outline = DXOutlineBuffer();
    // The outline is computed anew for each call, from the given points or, when there are none,
    // from the shape's own. An index outside it answers the point (0,0).
    const int n = GetPathPoint(points ? points : m_ptPoints, outline);
    return i >= 0 && i < n ? outline[i] : QPoint();
}

bool CDrawObject_Abstract_LinePathShape::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    if (!point || !first || !second)
        return true;
    // Each pick point is joined to the next and the last one to the first: four points give the
    // edges 0-1, 1-2, 2-3 and 3-0.
    const int n = GetPickPointCount();
    QVector<int> starts(n), ends(n);
    for (int i = 0; i < n; ++i) {
        starts[i] = i;
        ends[i] = (i + 1) % n;
    }
    return GetPickLine(*point, *first, *second, starts.data(), ends.data(), n);
}

bool CDrawObject_Abstract_LinePathShape::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    QVector<QPoint> device = DXUnturnedDevicePoints(this, point);
    QPoint* outline = DXOutlineBuffer();
    const int n = GetPathPoint(device.data(), outline);
    // The outlines written here end on their first vertex, so pairing neighbours already covers
    // the closing edge. The tolerance is a fixed five device pixels; the second argument has no
    // part in it.
    QVector<multiLineEndPointarray> edges;
    for (int i = 0; i + 1 < n; ++i)
        edges.append({outline[i], outline[i + 1]});
    return CalculateMinMultiLine(edges.constData(), edges.size(), point) <= 5.0;
}

// --- T on its side --------------------------------------------------------------------
// A bar down the left to the inner corners' x and an arm to the right edge
// between their heights.

CDrawObject_Basic_TShape::CDrawObject_Basic_TShape(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathShape(n, w, h)
{
    // The side handles start where ChangingSize would centre them. For 90 by 60 the inner corners
    // are (30,20) and (30,40), and the handles (15,0), (90,30), (15,60) and (0,30).
    DXSetPoint(this, 4, w / 3, h / 3);
    DXSetPoint(this, 5, w / 3, 2 * h / 3);
    DXSetPoint(this, 6, w / 6, 0);
    DXSetPoint(this, 7, w, h / 2);
    DXSetPoint(this, 8, w / 6, h);
    DXSetPoint(this, 9, 0, h / 2);
}

int CDrawObject_Basic_TShape::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    DXVertexWriter v(out);
    // For a 90 by 60 frame this gives (0,0), (30,0), (30,20), (90,20), (90,40), (30,40), (30,60),
    // (0,60) and (0,0). The right frame corners P1 and P2 are not on the outline.
    v(p[0])(p[4].x(), f.T)(p[4])(f.R, p[4].y())(f.R, p[5].y())(p[5])(p[5].x(), f.B)(p[3])(p[0]);
    return v.Count();
}

void CDrawObject_Basic_TShape::ChangingSize(int dx, int dy)
{
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    switch (m_nDragType) {
    case 0: case 1: case 2: case 3:
        DXCornerDragKeepingHandles(this, dx, dy);
        return;
    case 4:
        // P4 and P5 both lie on the bar's right edge, so they share x and move sideways together.
        // Their heights are separate, and P4 stops at P5: from (30,20), a drag by (5,30) with P5
        // at height 40 ends at (35,40), an arm of no thickness.
        DXMoveBy(p[4], dx, dy);
        moveX(p[5], dx);
        if (!clampX(p, 4, {5}, f.L, f.R))
            clampY(p, 4, {}, f.T, p[5].y());
        break;
    case 5:
        DXMoveBy(p[5], dx, dy);
        moveX(p[4], dx);
        if (!clampX(p, 5, {4}, f.L, f.R))
            clampY(p, 5, {}, p[4].y(), f.B);
        break;
    // Each side stops at the inner corner it faces, so the frame cannot close past the bar or the
    // arm.
    case 6: dragSide(p, Side::Top, 6, dx, dy, p[4].y()); break;
    case 7: dragSide(p, Side::Right, 7, dx, dy, p[4].x()); break;
    case 8: dragSide(p, Side::Bottom, 8, dx, dy, p[5].y()); break;
    case 9: dragSide(p, Side::Left, 9, dx, dy, p[4].x()); break;
    default: return;
    }
    // This follows the switch because it needs the corrected points. Handles 6 and 8 sit over the
    // bar's width, 7 at the middle of the arm's end and 9 at the middle of the left side.
    p[6].rx() = p[8].rx() = mid(p[0].x(), p[4].x());
    p[7].ry() = mid(p[4].y(), p[5].y());
    p[9].ry() = mid(p[0].y(), p[2].y());
}

// --- L --------------------------------------------------------------------------------
// A bar down the left and a foot along the bottom from the inner corner down.

CDrawObject_Basic_LShape::CDrawObject_Basic_LShape(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathShape(n, w, h)
{
    // For 90 by 60 the inner corner is (30,40) and the side handles are (15,0), (90,50), (45,60)
    // and (0,30).
    DXSetPoint(this, 4, w / 3, 2 * h / 3);
    DXSetPoint(this, 5, w / 6, 0);
    DXSetPoint(this, 6, w, 5 * h / 6);
    DXSetPoint(this, 7, w / 2, h);
    DXSetPoint(this, 8, 0, h / 2);
}

int CDrawObject_Basic_LShape::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    DXVertexWriter v(out);
    // The frame corner P1 is left out, as the shape is open at the top right. A 90 by 60 frame
    // gives (0,0), (30,0), (30,40), (90,40), (90,60), (0,60) and (0,0).
    v(p[0])(p[4].x(), f.T)(p[4])(f.R, p[4].y())(p[2])(p[3])(p[0]);
    return v.Count();
}

void CDrawObject_Basic_LShape::ChangingSize(int dx, int dy)
{
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    switch (m_nDragType) {
    case 0: case 1: case 2: case 3:
        DXCornerDragKeepingHandles(this, dx, dy);
        return;
    case 4:
        // The single inner corner has no partner and may reach the frame's edges, where the bar or
        // the foot loses its thickness or length.
        DXMoveBy(p[4], dx, dy);
        if (!clampX(p, 4, {}, f.L, f.R))
            clampY(p, 4, {}, f.T, f.B);
        break;
    case 5: dragSide(p, Side::Top, 5, dx, dy, p[4].y()); break;
    case 6: dragSide(p, Side::Right, 6, dx, dy, p[4].x()); break;
    case 7: dragSide(p, Side::Bottom, 7, dx, dy, p[4].y()); break;
    case 8: dragSide(p, Side::Left, 8, dx, dy, p[4].x()); break;
    default: return;
    }
    // The top and right handles are centred on the ends of the bar and the foot, the bottom and
    // left ones on the full frame sides.
    p[5].rx() = mid(p[0].x(), p[4].x());
    p[6].ry() = mid(p[4].y(), p[2].y());
    p[7].rx() = mid(p[0].x(), p[1].x());
    p[8].ry() = mid(p[0].y(), p[2].y());
}

// --- U --------------------------------------------------------------------------------
// A block with a notch from the top edge down to the inner corners.

CDrawObject_Basic_UShape::CDrawObject_Basic_UShape(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathShape(n, w, h)
{
    // For 90 by 60 the notch has its floor at height 40, between x 30 and 60.
    DXSetPoint(this, 4, w / 3, 2 * h / 3);
    DXSetPoint(this, 5, 2 * w / 3, 2 * h / 3);
    DXSetPoint(this, 6, w / 2, 0);
    DXSetPoint(this, 7, w, h / 2);
    DXSetPoint(this, 8, w / 2, h);
    DXSetPoint(this, 9, 0, h / 2);
}

int CDrawObject_Basic_UShape::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    DXVertexWriter v(out);
    // The path goes down into the notch and up again between the two top corners, so all four
    // frame corners are on it. It has nine vertices, the last repeating P0.
    v(p[0])(p[4].x(), f.T)(p[4])(p[5])(p[5].x(), f.T)(p[1])(p[2])(p[3])(p[0]);
    return v.Count();
}

void CDrawObject_Basic_UShape::ChangingSize(int dx, int dy)
{
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    switch (m_nDragType) {
    case 0: case 1: case 2: case 3:
        DXCornerDragKeepingHandles(this, dx, dy);
        return;
    // The inner corners leave the side handles where they are.
    case 4:
        // P4 and P5 are the ends of the notch's floor: they share their height, while each keeps
        // its own x. P4 stops at P5, so from x 30 a drag by 50 with P5 at 60 ends at 60 and the
        // notch has no width.
        DXMoveBy(p[4], dx, dy);
        moveY(p[5], dy);
        if (!clampX(p, 4, {}, f.L, p[5].x(), First::Low))
            clampY(p, 4, {5}, f.T, f.B);
        return;
    case 5:
        DXMoveBy(p[5], dx, dy);
        moveY(p[4], dy);
        if (!clampX(p, 5, {}, p[4].x(), f.R))
            clampY(p, 5, {4}, f.T, f.B);
        return;
    // The top and bottom stop at the notch's floor, and the left and right sides at the notch's
    // nearer wall.
    case 6: dragSide(p, Side::Top, 6, dx, dy, p[4].y()); break;
    case 7: dragSide(p, Side::Right, 7, dx, dy, p[5].x()); break;
    case 8: dragSide(p, Side::Bottom, 8, dx, dy, p[5].y()); break;
    case 9: dragSide(p, Side::Left, 9, dx, dy, p[4].x()); break;
    default: return;
    }
    // All four handles are centred on the frame's own sides, which move only with a side or corner
    // drag.
    p[6].rx() = p[8].rx() = mid(p[0].x(), p[1].x());
    p[7].ry() = p[9].ry() = mid(p[0].y(), p[2].y());
}

// --- cross ----------------------------------------------------------------------------
// A vertical bar between the inner corners' x and a horizontal bar between
// their heights; P4 to P7 run round clockwise from the top left.

CDrawObject_Basic_CrossShape::CDrawObject_Basic_CrossShape(unsigned short n, long w, long h)
    : CDrawObject_Abstract_LinePathShape(n, w, h)
{
    // For 90 by 60 the inner corners are (30,20), (60,20), (60,40) and (30,40).
    DXSetPoint(this, 4, w / 3, h / 3);
    DXSetPoint(this, 5, 2 * w / 3, h / 3);
    DXSetPoint(this, 6, 2 * w / 3, 2 * h / 3);
    DXSetPoint(this, 7, w / 3, 2 * h / 3);
    DXSetPoint(this, 8, w / 2, 0);
    DXSetPoint(this, 9, w, h / 2);
    DXSetPoint(this, 10, w / 2, h);
    DXSetPoint(this, 11, 0, h / 2);
}

int CDrawObject_Basic_CrossShape::GetPathPoint(QPoint* p, QPoint* out)
{
    const DXFrame f(p);
    DXVertexWriter v(out);
    // The path starts at the top of the vertical bar and runs clockwise through twelve corners,
    // then repeats the first. No frame corner is on it. It takes the right arm's upper edge from
    // P4 and its lower one from P6, relying on the inner corners that share a height staying
    // level.
    v(p[4].x(), f.T)(p[5].x(), f.T)(p[5])(f.R, p[4].y())(f.R, p[6].y())(p[6])(p[6].x(), f.B)(p[7].x(), f.B)(p[7]);
    v(f.L, p[6].y())(f.L, p[4].y())(p[4])(p[4].x(), f.T);
    return v.Count();
}

void CDrawObject_Basic_CrossShape::ChangingSize(int dx, int dy)
{
    QPoint* p = m_ptWorkPoints;
    const DXFrame f(p);
    switch (m_nDragType) {
    case 0: case 1: case 2: case 3:
        DXCornerDragKeepingHandles(this, dx, dy);
        return;
    case 4:
        // Each inner corner shares its height with one neighbour and its x with the other, so both
        // follow in that one coordinate. The opposite corner stays put. P4 at (30,20) dragged by
        // (10,30) takes P7 to x 40 and stops with P5 at height 40, the height of P7.
        DXMoveBy(p[4], dx, dy);
        moveY(p[5], dy);
        moveX(p[7], dx);
        if (!clampX(p, 4, {7}, f.L, p[5].x(), First::Low))
            clampY(p, 4, {5}, f.T, p[7].y());
        break;
    case 5:
        DXMoveBy(p[5], dx, dy);
        moveY(p[4], dy);
        moveX(p[6], dx);
        if (!clampX(p, 5, {6}, p[4].x(), f.R))
            clampY(p, 5, {4}, f.T, p[6].y());
        break;
    case 6:
        DXMoveBy(p[6], dx, dy);
        moveX(p[5], dx);
        moveY(p[7], dy);
        if (!clampX(p, 6, {5}, p[4].x(), f.R))
            clampY(p, 6, {7}, p[5].y(), f.B);
        break;
    case 7:
        DXMoveBy(p[7], dx, dy);
        moveX(p[4], dx);
        moveY(p[6], dy);
        // The left corners check the low bound first and the right ones the high bound, so in x
        // the frame's edge wins over the neighbouring corner if the two bounds have crossed.
        if (!clampX(p, 7, {4}, f.L, p[6].x(), First::Low))
            clampY(p, 7, {6}, p[5].y(), f.B);
        break;
    // A side drag leaves the inner corners alone, and the handles here are centred on the bars, so
    // nothing is left to centre.
    case 8: dragSide(p, Side::Top, 8, dx, dy, p[5].y()); return;
    case 9: dragSide(p, Side::Right, 9, dx, dy, p[5].x()); return;
    case 10: dragSide(p, Side::Bottom, 10, dx, dy, p[6].y()); return;
    case 11: dragSide(p, Side::Left, 11, dx, dy, p[4].x()); return;
    default: return;
    }
    // The centres come from the bars between the inner corners, not from the frame, so a bar moved
    // off centre takes its handles along.
    p[8].rx() = p[10].rx() = mid(p[4].x(), p[5].x());
    p[9].ry() = p[11].ry() = mid(p[4].y(), p[7].y());
}
