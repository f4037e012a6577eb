/*
 * Builds the outlines of mechanics blocks seen from the side and answers the dragging of their
 * handles. For the grooves, the constructors place the handles, GetPath turns the points into a
 * path with one elliptic arc, and ChangingSize edits m_ptWorkPoints for the handle in m_nDragType.
 * The tables derive their corners from the frame alone in GetPathPoint, and their DrawNormal adds
 * lines that the closed outline lacks. Many drag sums are formed in qint64 before they are clamped
 * to int, so that the sum itself cannot overflow.
 */
#include "physics/grooves.h"

#include "foundation/dxpainter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

// --- circular groove -----------------------------------------------------------------------

CDrawObject_Physics_Mechanics_Ellipse_Flute::CDrawObject_Physics_Mechanics_Ellipse_Flute(unsigned short n, long width,
                                                                                         long height)
    : CDrawObject_Abstract_PathRect(n, width, height)
{
    // The two handles exist only when six points were allotted. A block of 4000 by 2000 gets its
    // rim at (1000, 0) and its bottom at (2000, 1000), which makes a track 2000 wide and 1000
    // deep.
    if (m_nPointCount >= 6) {
        m_ptPoints[4] = QPoint(int(width / 4), 0);
        m_ptPoints[5] = QPoint(int(width / 2), int(height / 2));
    }
}

int CDrawObject_Physics_Mechanics_Ellipse_Flute::GetPathPoint(QPoint* p, QPoint* q)
{
    // The right rim mirrors the left one about the top edge's middle.
    DXVertexWriter out(q);
    // With the frame from x 0 to 4000 and the rim at 1000, the mirrored rim lands at 4000 + 0 -
    // 1000 = 3000. The order matters to GetPath, which reads corners 1 and 2 for the arc and goes
    // on from corner 4.
    out(p[0])(p[4])(p[5])(qint64(p[1].x()) + p[0].x() - p[4].x(), qint64(p[0].y()))(p[1])(p[2])(p[3])(p[0]);
    return out.Count();
}

void CDrawObject_Physics_Mechanics_Ellipse_Flute::GetPath(QPainterPath& path, QPoint* p)
{
    if (m_nPointCount < 6)
        return;
    QPoint q[8];
    GetPathPoint(p, q);
    // These are the half axes of the track's ellipse: from the left rim across to the bottom
    // point, and from the top edge down to it.
    const double dx = double(q[2].x()) - q[1].x(), dy = double(q[2].y()) - q[1].y();
    path.moveTo(q[0]);
    path.lineTo(q[1]);
    // The ellipse's box is centred on the top edge, so it begins dy above it. For a rim at (1000,
    // 0) and a bottom at (2000, 1000) it starts at (1000, -1000) and measures 2000 by 2000. The
    // arc ends at the mirrored rim, corner 3, which is why the lines resume at corner 4.
    DxQtCorrect_Path_arcToNoMoveTo(path, q[1].x(), q[1].y() - dy, 2 * dx, 2 * dy, 180, -180);
    for (int i = 4; i < 8; ++i)
        path.lineTo(q[i]);
}

void CDrawObject_Physics_Mechanics_Ellipse_Flute::ChangingSize(int dx, int dy)
{
    // Handle 4 slides only sideways and handle 5 only up and down. Every other handle is treated
    // as a drag of the frame.
    const int k = m_nDragType;
    if (m_nPointCount < 6 || k < 0)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 4) {
        // The rim stays 1.5 mm from the left edge and not right of the
        // middle (the middle wins).
        int x = DXClampToInt(qint64(w[4].x()) + dx);
        DXAtLeast(x, qint64(w[0].x()) + kMargin);
        // This limit is applied last and therefore wins: in a frame 200 wide the floor of 150 is
        // cut back to 100, and the track has no width left.
        DXAtMost(x, (qint64(w[0].x()) + w[1].x()) / 2);
        w[4].rx() = x;
        return;
    }
    // The lower limit again comes last. In a frame 200 high the bottom is first pushed to 150 and
    // then brought back to 50.
    if (k == 5) {
        int y = DXClampToInt(qint64(w[5].y()) + dy);
        DXAtLeast(y, qint64(w[0].y()) + kMargin);
        DXAtMost(y, qint64(w[3].y()) - kMargin);
        w[5].ry() = y;
        return;
    }
    DXCornerDragKeepingHandles(this, dx, dy);
}

// --- quarter grooves --------------------------------------------------------------------

CDrawObject_Physics_Mechanics_Quarter_Flute_Extra::CDrawObject_Physics_Mechanics_Quarter_Flute_Extra(unsigned short n,
                                                                                                   long width,
                                                                                                   long height)
    : CDrawObject_Abstract_PathRect(n, width, height)
{
    // For 600 by 600 the curve runs from (100, 0) to (300, 400), and the handle of the extension
    // sits at (600, 500), halfway between the curve's bottom and the corner at 600.
    if (m_nPointCount >= 6) {
        const int w = int(width), h = int(height);
        m_ptPoints[0] = QPoint(0, 0);
        m_ptPoints[1] = QPoint(w / 6, 0);
        m_ptPoints[2] = QPoint(w / 2, 2 * h / 3);
        m_ptPoints[3] = QPoint(w, 5 * h / 6);
        m_ptPoints[4] = QPoint(w, h);
        m_ptPoints[5] = QPoint(0, h);
    }
}

CDrawObject_Physics_Mechanics_Quarter_Flute::CDrawObject_Physics_Mechanics_Quarter_Flute(unsigned short n, long width,
                                                                                         long height)
    : CDrawObject_Physics_Mechanics_Quarter_Flute_Extra(n, width, height)
{
    // The base constructor has already laid out all six points; only the curve's bottom has to
    // move to the right side, which leaves the extension no length.
    if (m_nPointCount >= 6)
        m_ptPoints[2] = QPoint(int(width), int(2 * height / 3));
}

void CDrawObject_Physics_Mechanics_Quarter_Flute_Extra::GetPath(QPainterPath& path, QPoint* p)
{
    if (m_nPointCount < 6)
        return;
    // Point 1 and point 2 are the ends of a quarter ellipse centred at (point 2's x, point 1's y).
    // With points (100, 0) and (300, 400) the half axes are 200 and 400, and the box starts at
    // (100, -400).
    const double dx = double(p[2].x()) - p[1].x(), dy = double(p[2].y()) - p[1].y();
    path.moveTo(p[0]);
    path.lineTo(p[1]);
    // The curve starts a figure of its own at point 1.
    DxQtCorrect_Path_arcTo(path, p[1].x(), p[1].y() - dy, 2 * dx, 2 * dy, 180, -90);
    // Only the x of point 3 shapes the block. Its y merely places the handle, so the flat part is
    // drawn at the height of point 2.
    path.lineTo(QPoint(p[3].x(), p[2].y()));
    path.lineTo(p[4]);
    path.lineTo(p[5]);
    path.lineTo(p[0]);
}

void CDrawObject_Physics_Mechanics_Quarter_Flute_Extra::DragCorner(int dx, int dy, const QVector<QPoint>& old)
{
    // Expects m_nDragType to be 0, 4 or 5, since the last branch takes whatever is left as 5. Each
    // branch also moves the neighbours that share a side with the corner: 0 and 5 share their x, 3
    // and 4 their x, 4 and 5 their y.
    QPoint* w = m_ptWorkPoints;
    const int k = m_nDragType;
    if (k == 0) {
        DXMoveBy(w[0], dx, dy);
        w[5].rx() = DXClampToInt(qint64(w[5].x()) + dx);
    } else if (k == 4) {
        DXMoveBy(w[4], dx, dy);
        w[3].rx() = DXClampToInt(qint64(w[3].x()) + dx);
        w[5].ry() = DXClampToInt(qint64(w[5].y()) + dy);
    } else {
        DXMoveBy(w[5], dx, dy);
        w[0].rx() = DXClampToInt(qint64(w[0].x()) + dx);
        w[4].ry() = DXClampToInt(qint64(w[4].y()) + dy);
    }
    w[3].ry() = DXClampToInt((qint64(old[2].y()) + w[4].y()) / 2);
    // Points 1 and 2 keep their proportions between the corner and point 4;
    // a side of no extent keeps them where they were.
    const qint64 oldW = qint64(old[4].x()) - old[0].x();
    const qint64 oldH = qint64(old[4].y()) - old[0].y();
    // A point 2 at 300 of an old width of 600 has the share 0.5, so a new width of 900 puts it at
    // 450. Where point 2 lies on the right side its share is 1 and it stays there, which the
    // groove without an extension relies on.
    for (int i : {1, 2}) {
        if (oldW != 0)
            w[i].rx() = DXClampToInt(qint64(w[0].x())
                                     + DXTruncToInt(double(qint64(old[i].x()) - old[0].x()) / double(oldW)
                                                    * (double(w[4].x()) - w[0].x())));
        if (oldH != 0)
            w[i].ry() = DXClampToInt(qint64(w[0].y())
                                     + DXTruncToInt(double(qint64(old[i].y()) - old[0].y()) / double(oldH)
                                                    * (double(w[4].y()) - w[0].y())));
    }
}

void CDrawObject_Physics_Mechanics_Quarter_Flute_Extra::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 6 || k < 0 || k > 5)
        return;
    QPoint* w = m_ptWorkPoints;
    // DragCorner overwrites the corners before it works out the proportions, so it needs this copy
    // of the points as they were.
    const QVector<QPoint> old(w, w + 6);
    switch (k) {
    case 0:
    case 4:
    case 5:
        DragCorner(dx, dy, old);
        break;
    // Point 1 slides along the top edge only, at least kMargin from the left side and from the
    // curve's bottom, so the curve keeps some width.
    case 1: {
        int x = DXClampToInt(qint64(w[1].x()) + dx);
        DXAtLeast(x, qint64(w[0].x()) + kMargin);
        DXAtMost(x, qint64(w[2].x()) - kMargin);
        w[1].rx() = x;
        w[3].ry() = DXClampToInt((qint64(w[4].y()) + w[2].y()) / 2);
        break;
    }
    case 2: {
        DXMoveBy(w[2], dx, dy);
        int x = w[2].x();
        DXAtLeast(x, qint64(w[1].x()) + kMargin);
        // The curve's bottom may reach the end of the extension but not pass it, so the flat part
        // never gets a negative length.
        DXAtMost(x, w[3].x());
        w[2].rx() = x;
        int y = w[2].y();
        // An upside-down groove has its bottom above its top.
        if (w[5].y() < w[0].y()) {
            DXAtLeast(y, qint64(w[4].y()) + kMargin);
            DXAtMost(y, qint64(w[0].y()) - kMargin);
        } else {
            DXAtLeast(y, qint64(w[0].y()) + kMargin);
            DXAtMost(y, qint64(w[4].y()) - kMargin);
        }
        w[2].ry() = y;
        w[3].ry() = DXClampToInt((qint64(w[4].y()) + w[2].y()) / 2);
        break;
    }
    case 3:
        // The extension cannot be shorter than nothing.
        w[3].rx() = DXClampToInt(qint64(w[3].x()) + dx);
        // Point 4 goes along with point 3 to keep the right side upright.
        w[4].rx() = DXClampToInt(qint64(w[4].x()) + dx);
        if (w[3].x() < w[2].x())
            w[3].rx() = w[4].rx() = w[2].x();
        break;
    }
}

void CDrawObject_Physics_Mechanics_Quarter_Flute::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    // The other handles behave as in the base. Only 2 and 3 differ, because here they carry the
    // whole right side with them.
    if (m_nPointCount < 6 || (k != 2 && k != 3)) {
        CDrawObject_Physics_Mechanics_Quarter_Flute_Extra::ChangingSize(dx, dy);
        return;
    }
    QPoint* w = m_ptWorkPoints;
    if (k == 3) {
        w[3].rx() = DXClampToInt(qint64(w[3].x()) + dx);
        w[4].rx() = w[2].rx() = w[3].x();
        return;
    }
    // Unlike in the base, x has no limit on the right: the side follows the curve's bottom instead
    // of stopping it.
    DXMoveBy(w[2], dx, dy);
    int x = w[2].x();
    DXAtLeast(x, qint64(w[1].x()) + kMargin);
    w[2].rx() = x;
    int y = w[2].y();
    // The limits swap with the block's direction. With the top at 1000 and the bottom at 0, y
    // stays between 150 and 850.
    if (w[5].y() < w[0].y()) {
        DXAtLeast(y, qint64(w[4].y()) + kMargin);
        DXAtMost(y, qint64(w[0].y()) - kMargin);
    } else {
        DXAtLeast(y, qint64(w[0].y()) + kMargin);
        DXAtMost(y, qint64(w[4].y()) - kMargin);
    }
    w[2].ry() = y;
    // Points 2, 3 and 4 stay on the right side.
    w[3].rx() = w[4].rx() = w[2].x();
    w[3].ry() = DXClampToInt((qint64(w[4].y()) + w[2].y()) / 2);
}

// --- tables ----------------------------------------------------------------------------------

int CDrawObject_Physics_Mechanics_Desk::GetPathPoint(QPoint* p, QPoint* q)
{
    // A frame of 1200 by 800 at the origin gives a = 100, b = 1000, c = 900 and d = 300. The right
    // leg then spans 900 to 1000, its mirror image 200 to 300, and the piece between the legs
    // reaches down to 300.
    const qint64 x0 = p[0].x(), y0 = p[0].y(), w = qint64(p[2].x()) - x0, h = qint64(p[2].y()) - y0;
    const qint64 a = y0 + h / 8, b = x0 + 5 * w / 6, c = b - w / 12, d = y0 + 3 * h / 8;
    const qint64 x1 = p[1].x(), x2 = p[2].x(), y2 = p[2].y();
    DXVertexWriter out(q);
    out(p[0])(p[1])(x1, a)(b, a)(b, y2)(c, y2)(c, d)(x0 + x1 - c, d)(x0 + x1 - c, y2)(x0 + x2 - b, y2)(x0 + x2 - b, a)(x0, a)(p[0]);
    return out.Count();
}

void CDrawObject_Physics_Mechanics_Desk::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    CDrawObject_Abstract_LinePathRect::DrawNormal(painter, p);
    // Holds the 13 corners that GetPathPoint writes; a change to the outline must change this size
    // and the indices 3 and 10 below.
    QPoint q[13];
    GetPathPoint(p, q);
    // The top's underside between the legs.
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(q[3], q[10]);
}

int CDrawObject_Physics_Mechanics_HalfDesk::GetPathPoint(QPoint* p, QPoint* q)
{
    // A frame of 1400 by 900 at the origin gives a = 100, b = 1260, c = 1160 and d = 200, so the
    // single leg spans 1160 to 1260 and the strip under the top ends at 200.
    const qint64 x0 = p[0].x(), y0 = p[0].y(), w = qint64(p[2].x()) - x0, h = qint64(p[2].y()) - y0;
    const qint64 a = y0 + h / 9, b = x0 + 9 * w / 10, c = b - w / 14, d = y0 + 2 * h / 9;
    DXVertexWriter out(q);
    out(p[0])(p[1])(qint64(p[1].x()), a)(b, a)(b, qint64(p[2].y()))(c, qint64(p[2].y()))(c, d)(qint64(p[3].x()), d)(p[0]);
    return out.Count();
}

void CDrawObject_Physics_Mechanics_HalfDesk::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    QPoint q[9];
    GetPathPoint(p, q);
    QPainterPath body;
    DxQtCorrect_Path_AddLines(body, q, 9);
    // Filling and outlining are separate steps because the filled area is closed while its border
    // is not.
    m_propFill.Select(painter, modes);
    painter.setPen(Qt::NoPen);
    DXDrawShownPath(painter, body);
    // No outline on the left side nor under the leg.
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    DxQtCorrect_Painter_drawLines(painter, q, 5);
    painter.drawLine(q[6], q[7]);
    // The leg's left side does not stop at corner 6 but goes on up to the top's underside, from
    // 900 to 100 in a table 900 high. The next line draws that underside from the open left side
    // to the leg.
    painter.drawLine(q[5], QPoint(q[6].x(), q[3].y()));
    painter.drawLine(QPoint(q[0].x(), q[2].y()), q[3]);
}
