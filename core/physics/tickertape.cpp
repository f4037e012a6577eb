/*
 * Places, reads, draws and drags a torn tape with a row of dots, and draws and drags right-angled
 * set squares. The tape keeps its four frame corners and its dots in one point array, so Init
 * sizes that array, Read bounds it, and drawing and dragging both take index 4 as the first dot.
 * Dragging changes m_ptWorkPoints at the index m_nDragType, while DrawNormal works on the points
 * it is handed. A set square's point 2 is derived from points 0 and 1 and the factor m_k, so it
 * has to be set again whenever one of those two moves.
 */
#include "physics/tickertape.h"

#include "document/commanddialogs.h"
#include "foundation/dxpainter.h"
#include "physics/physicssupport.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

// --- ticker tape ---------------------------------------------------------------------------

tagPropertyFill CDrawObject_Physics_Mechanics_PunchTape::SolidBlack()
{
    tagPropertyFill fill;
    fill.m_nKind = 1;
    fill.m_nColor = 0xff000000;
    return fill;
}

bool CDrawObject_Physics_Mechanics_PunchTape::Init(int)
{
    const int n = InputNumber(QStringLiteral("IDS_INPUTNUMBERDIALOG_PUNCHTAPE"),
                              QStringLiteral("IDS_INPUTNUMBERDIALOG_PUNCHTAPE_PROMPT"), 0, kMaxDots, 5);
    // A negative number refuses the object, while 0 is accepted and gives a tape without dots.
    if (n < 0 || n > kMaxDots || m_nPointCount < 4)
        return false;
    QPoint corners[4];
    std::copy(m_ptPoints, m_ptPoints + 4, corners);
    // With n = 3 and a width of 4000 the dots land at x = 1000, 2000 and 3000: dividing by n + 1
    // leaves a gap at both ends.
    SetPointCount(n + 4);
    std::copy(corners, corners + 4, m_ptPoints);
    // Evenly along the middle line.
    for (int k = 1; k <= n; ++k)
        m_ptPoints[3 + k] = QPoint(DXClampToInt(qint64(k) * m_nWidth / (n + 1)), m_nHeight / 2);
    return true;
}

bool CDrawObject_Physics_Mechanics_PunchTape::Read(QIODevice* device)
{
    // Taken before the base class reads, so that Restore() can be called when the data brings more
    // than 24 points.
    DXPointKeeper keep(this);
    const bool whole = CDrawObject_Basic_RectShapeObject::Read(device);
    if (m_nPointCount <= 4 + kMaxDots)
        return whole;
    keep.Restore();
    return false;
}

void CDrawObject_Physics_Mechanics_PunchTape::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    // With h = 600 the tears are c = 60 deep: the right end reaches x1 at half height and falls
    // back to x1 - 60 at one third and two thirds.
    const qint64 h = qint64(p[3].y()) - p[0].y(), c = h / 10;
    auto at = [](qint64 x, qint64 y) { return QPoint(DXClampToInt(x), DXClampToInt(y)); };
    const qint64 x1 = p[1].x(), y1 = p[1].y(), x2 = p[2].x(), y2 = p[2].y(), x3 = p[3].x(), y3 = p[3].y();
    // Both short ends torn.
    const QPoint tape[11] = {at(p[0].x() + c, p[0].y()), at(x1 - c, y1), at(x1 - c, y1 + h / 3), at(x1, y1 + h / 2),
                             at(x1 - c, y1 + 2 * h / 3), at(x2, y2 - h / 6), at(x2 - c, y2), at(x3 + c, y3),
                             at(x3, y3 - h / 4), at(x3 + h / 20, y3 - h / 3), at(x3, y3 - h / 2)};
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    DXDrawShownPolygon(painter, tape, 11);
    if (m_nPointCount <= 4)
        return;
    QBrush brush;
    m_DotFill.SelectBrush(painter, brush, modes);
    painter.setPen(Qt::NoPen);
    // QRect counts both corners as inside, so a dot is 2a pixels wide; the minimum of 1 keeps it
    // visible at a small scale.
    const int a = std::max(1, DXTruncToInt(DXShapeRoot::DblMMToPixel(this, m_nDotRadius)));
    for (int i = 4; i < m_nPointCount; ++i)
        painter.drawEllipse(QRect(at(qint64(p[i].x()) - a, qint64(p[i].y()) - a), at(qint64(p[i].x()) + a - 1, qint64(p[i].y()) + a - 1)));
}

void CDrawObject_Physics_Mechanics_PunchTape::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    const int n = m_nPointCount;
    if (n < 4 || k < 0 || k >= n)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k >= 4) {
        // A dot slides along the tape, in order and apart.
        qint64 x = qint64(w[k].x()) + dx;
        // Between neighbours at 1000 and 2000 a dot can reach 1100 to 1900. The right limit is
        // applied last, so it wins where the two limits cross.
        const qint64 previous = k == 4 ? w[3].x() : w[k - 1].x();
        x = std::max<qint64>(x, previous + kDotGap);
        x = std::min<qint64>(x, k == n - 1 ? qint64(w[2].x()) - kRightGap : qint64(w[k + 1].x()) - kDotGap);
        w[k].rx() = DXClampToInt(x);
        return;
    }
    // Read before the base class moves the corners, as the dots are scaled from the old frame to
    // the new one.
    const qint64 oldLeft = w[0].x(), oldRight = w[1].x(), oldTop = w[0].y(), oldBottom = w[3].y();
    CDrawObject_Basic_RectShapeObject::ChangingSize(dx, dy);
    // The dots keep their places in the frame.
    const qint64 oldWidth = oldRight - oldLeft, oldHeight = oldBottom - oldTop;
    for (int i = 4; i < n; ++i) {
        // A frame that had no width gives no ratio to scale by, so x is left alone.
        if (oldWidth != 0)
            w[i].rx() = DXClampToInt(w[0].x() + DXMulDiv(w[i].x() - oldLeft, qint64(w[1].x()) - w[0].x(), oldWidth));
        if (oldHeight != 0)
            w[i].ry() = DXClampToInt(w[0].y() + DXMulDiv(w[i].y() - oldTop, qint64(w[3].y()) - w[0].y(), oldHeight));
    }
}

// --- set squares ---------------------------------------------------------------------------

CDXSetSquare::CDXSetSquare(unsigned short n, long width, long height, double k)
    : CDrawObject_Basic_PureTriangle(n, width, height), m_k(k)
{
    if (m_nPointCount >= 3)
        m_ptPoints[2] = QPoint(0, DXTruncToInt((double(m_ptPoints[1].x()) - m_ptPoints[0].x()) * m_k));
}

QPoint CDXSetSquare::ThirdVertex(QPoint p0, QPoint p1) const
{
    // With p0 = (100, 200), p1 = (1100, 200) and a factor of 0.57735 the vertex is (100, 777). If
    // p1 lies left of p0 the product is negative and the vertex lands above p0.
    return QPoint(p0.x(), DXClampToInt(p0.y() + qint64(DXTruncToInt((double(p1.x()) - p0.x()) * m_k))));
}

void CDXSetSquare::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 3 || k < 0 || k > 2)
        return;
    QPoint* w = m_ptWorkPoints;
    // Point 2 moves only vertically and without regard to the factor; the next drag of point 0 or
    // 1 derives it anew.
    if (k == 2) {
        w[2].ry() = DXClampToInt(qint64(w[2].y()) + dy);
        return;
    }
    // The vertical distance between points 0 and 1 stays.
    DXMoveBy(w[k], dx, dy);
    QPoint& other = w[k == 0 ? 1 : 0];
    other.ry() = DXClampToInt(qint64(other.y()) + dy);
    w[2] = ThirdVertex(w[0], w[1]);
}

void CDXSetSquare::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 3)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    // The triangle with the set square's inner cut-out, a smaller triangle
    // about the same centre.
    const QPointF c = (QPointF(p[0]) + QPointF(p[1]) + QPointF(p[2])) / 3;
    QPainterPath square;
    // Under the odd-even rule the inner outline stays unfilled. For a centre of (100, 100) the
    // vertex (0, 0) gives the hole a corner at (55, 55).
    square.setFillRule(Qt::OddEvenFill);
    square.addPolygon(QPolygonF(QVector<QPointF>{QPointF(p[0]), QPointF(p[1]), QPointF(p[2]), QPointF(p[0])}));
    QPolygonF hole;
    for (int i : {0, 1, 2, 0})
        hole << c + (QPointF(p[i]) - c) * 0.45;
    square.addPolygon(hole);
    DXDrawShownPath(painter, square);
}
