/*
 * Implements the four-corner frame: hit tests, handle drags, drawing, and resizing from the size
 * pages. Stored points are relative to the object's position, while drags and rebuilds work on
 * m_ptWorkPoints. Indices run round the outline, so corner k faces corner (k + 2) % 4, and most
 * steps here rely on that. Angles grow counterclockwise on a y axis that points down, which is why
 * sines are subtracted from y.
 */
#include "shapes/basicrect.h"

#include "foundation/geometryhelpers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Smallest width and height a drag may leave, in 0.01 mm: 300 is 3 mm. Classes that return true
// from IsNoMinWidth or IsNoMinHeight escape it.
constexpr int kMinSide = 300;

} // namespace

CDrawObject_Basic_PureRect::CDrawObject_Basic_PureRect(unsigned short n, long width, long height)
    : CDrawObject_Basic_Polygon_Base(n, width, height)
{
    if (m_nPointCount >= 4) {
        m_ptPoints[0] = QPoint(0, 0);
        m_ptPoints[1] = QPoint(int(width), 0);
        m_ptPoints[2] = QPoint(int(width), int(height));
        m_ptPoints[3] = QPoint(0, int(height));
    }
}

bool CDrawObject_Basic_PureRect::PtInRegion(QPoint devicePoint) { return PtInPloygon(devicePoint, 4); }

// The tolerance argument is not used: the reach is fixed at 5 device units, so it stays the same
// on screen at any zoom.
bool CDrawObject_Basic_PureRect::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    QPoint device[4];
    for (int i = 0; i < 4; ++i)
        device[i] = DXDevicePoint(this, i);
    return DXDistanceToOutline(point, device, 4, true) <= 5.0;
}

QPoint CDrawObject_Basic_PureRect::FrameCentre()
{
    // While the drag shape is drawn, the centre must stay the one the turn started from, not
    // follow the points.
    if (m_bDrawDragShape)
        return m_ptRotateCenter;
    if (m_nPointCount < 4)
        return GetRect().center();
    // 64-bit sums keep four large coordinates from overflowing. The division drops the fraction: x
    // values 0, 301, 301, 0 give 602 / 4 = 150.
    qint64 sx = 0, sy = 0;
    for (int i = 0; i < 4; ++i) {
        sx += m_ptPoints[i].x();
        sy += m_ptPoints[i].y();
    }
    return DXAddClamped(GetRect().topLeft(), QPoint(DXClampToInt(sx / 4), DXClampToInt(sy / 4)));
}

double CDrawObject_Basic_PureRect::GetRotateInfo(QPoint& centre)
{
    centre = FrameCentre();
    if (m_nPointCount < 4)
        return 0.0;
    // The angle must come from the same set of points that is being drawn, so a drag reads the
    // working points.
    const QPoint* p = m_bDrawDragShape ? m_ptWorkPoints : m_ptPoints;
    return GetAdjustAtanAngle(p[0], p[1]);
}

// Works in the unrotated frame: the dragged corner moves, is held to the minimum size, then passes
// its x and y to its two neighbours. The opposite corner is the fixed anchor.
void CDrawObject_Basic_PureRect::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k > 3 || m_nPointCount < 4)
        return;
    QPoint* w = m_ptWorkPoints;
    w[k] += QPoint(dx, dy);
    if (!IsNoMinWidth()) {
        switch (k) {
        // The limit is measured from the opposite corner. With corner 2 at x = 1000, dragging
        // corner 0 to 950 puts it back at 700.
        case 0: w[0].rx() = std::min(w[0].x(), w[2].x() - kMinSide); break;
        case 1: w[1].rx() = std::max(w[1].x(), w[3].x() + kMinSide); break;
        case 2: w[2].rx() = std::max(w[2].x(), w[0].x() + kMinSide); break;
        case 3: w[3].rx() = std::min(w[3].x(), w[1].x() - kMinSide); break;
        }
    }
    if (!IsNoMinHeight()) {
        switch (k) {
        case 0: w[0].ry() = std::min(w[0].y(), w[2].y() - kMinSide); break;
        case 1: w[1].ry() = std::min(w[1].y(), w[3].y() - kMinSide); break;
        case 2: w[2].ry() = std::max(w[2].y(), w[0].y() + kMinSide); break;
        case 3: w[3].ry() = std::max(w[3].y(), w[1].y() + kMinSide); break;
        }
    }
    switch (k) {
    // Corner 0 shares its x with corner 3 and its y with corner 1; the other cases mirror this. It
    // has to follow the limits, or the neighbours would copy an unlimited position.
    case 0: w[3].rx() = w[0].x(); w[1].ry() = w[0].y(); break;
    case 1: w[2].rx() = w[1].x(); w[0].ry() = w[1].y(); break;
    case 2: w[1].rx() = w[2].x(); w[3].ry() = w[2].y(); break;
    case 3: w[0].rx() = w[3].x(); w[2].ry() = w[3].y(); break;
    }
    // Without a minimum size the sides can meet. One unit of width and height is kept so that edge
    // 0-1 still has a direction for GetRotateInfo.
    if (w[0].x() == w[1].x()) {
        w[1].rx() += 1;
        w[2].rx() += 1;
    }
    if (w[0].y() == w[2].y()) {
        w[2].ry() += 1;
        w[3].ry() += 1;
    }
    // A ratio of 0 or less means no cap. With ratio 2 and height 500, a width of 1400 is cut to
    // 1000 by moving the dragged side, so the other side stays put.
    const double r = GetMaxWidthHeightRatio();
    if (r > 0) {
        const int x = DXTruncToInt(r * (double(w[3].y()) - w[0].y()));
        if (w[1].x() - w[0].x() > x) {
            if (k == 0 || k == 3)
                w[0].rx() = w[3].rx() = w[1].x() - x;
            else
                w[1].rx() = w[2].rx() = w[0].x() + x;
        }
    }
}

void CDrawObject_Basic_PureRect::DrawInnerFill(QPainter& painter, QPoint* points)
{
    m_propFill.Select(painter, GetDrawModes());
    // QRect includes its bottom-right pixel, hence the -1: x from 10 to 50 fills 40 pixels. Only
    // corners 0, 1 and 3 are read, so the points must form an upright frame.
    painter.fillRect(QRect(points[0], QPoint(points[1].x() - 1, points[3].y() - 1)), painter.brush());
}

void CDrawObject_Basic_PureRect::DrawBorderLine(QPainter& painter, QPoint* points)
{
    m_propLine.Select(painter, GetDrawModes());
    // Clears the brush after the line is selected, so that the border does not paint over the
    // inner fill.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(points[0], QPoint(points[1].x() - 1, points[3].y() - 1)));
}

void CDrawObject_Basic_PureRect::RebuildAboutCorner0(long width, long height)
{
    if (m_nPointCount < 4)
        return;
    // The direction is taken from the stored points. The new frame is laid out level from corner 0
    // and then turned by this angle about that corner, which therefore never moves.
    const double a = GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[1]);
    InitPt1();
    QPoint* w = m_ptWorkPoints;
    const QPoint c = w[0];
    w[1] = DXAddClamped(c, QPoint(DXClampToInt(width), 0));
    w[2] = DXAddClamped(c, QPoint(DXClampToInt(width), DXClampToInt(height)));
    w[3] = DXAddClamped(c, QPoint(0, DXClampToInt(height)));
    for (int i = 1; i < 4; ++i)
        w[i] = RotatePoint(w[i], c, a);
    AfterUserDefineSize();
}

void CDrawObject_Basic_PureRect::GetFrameSizeMM(double& width, double& height)
{
    width = height = 0;
    if (m_nPointCount < 4)
        return;
    // Rounding to a tenth (1234 units show as 12.3) lets the size pages detect an untouched field
    // by plain comparison.
    width = DXRoundTenthMM(Distance(m_ptPoints[0], m_ptPoints[1]));
    height = DXRoundTenthMM(Distance(m_ptPoints[0], m_ptPoints[3]));
}

void CDrawObject_Basic_Rect::SetUserDefineSize(double width, double height)
{
    const int w = DXRoundToInt(DXFigureLength(width)), h = DXRoundToInt(DXFigureLength(height));
    // A size that rounds to 0 or less in either direction leaves the rectangle unchanged.
    if (w > 0 && h > 0)
        RebuildAboutCorner0(w, h);
}

// --- slanted rectangle ---------------------------------------------------------

double CDrawObject_Basic_BiasRect::GetRotateInfo(QPoint& centre)
{
    // The slant is held in the corner points themselves, so reporting an angle as well would turn
    // the figure twice.
    centre = FrameCentre();
    return 0.0;
}

void CDrawObject_Basic_BiasRect::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k > 3 || m_nPointCount < 4)
        return;
    DXTurnRectOnDiagonal(m_ptWorkPoints, k, dx, dy);
}

void DXTurnRectOnDiagonal(QPoint* w, int k, int dx, int dy)
{
    if (k == 1 || k == 3) {
        // Turn the dragged diagonal about the centre, keeping its length.
        const QPointF m((double(w[0].x()) + w[2].x()) / 2, (double(w[0].y()) + w[2].y()) / 2);
        const double l = Distance(QPointF(w[0]), QPointF(w[2]));
        // Only the pointer's direction from the centre counts, not its distance. For a diagonal
        // from (0,0) to (600,800) and a pointer straight above the centre (300,400), the corner
        // lands at (300,-100) and its opposite at (300,900). Any point on this circle sees the
        // diagonal at a right angle.
        const double a = GetAdjustAtanAngle(m, QPointF(w[k] + QPoint(dx, dy)));
        const QPointF q(m.x() + l / 2 * std::cos(a), m.y() - l / 2 * std::sin(a));
        w[k] = QPoint(DXTruncToInt(q.x()), DXTruncToInt(q.y()));
        w[(k + 2) % 4] = QPoint(DXTruncToInt(2 * m.x() - w[k].x()), DXTruncToInt(2 * m.y() - w[k].y()));
        return;
    }
    // Scale and turn about the opposite corner.
    const double e = Distance(QPointF(w[0]), QPointF(w[2]));
    // These measures describe the old shape and must be taken before the corner moves below.
    const double g = GetAdjustAtanAngle(w[0], w[1]);
    const double h = GetAdjustAtanAngle(w[0], w[2]);
    const double s = Distance(QPointF(w[0]), QPointF(w[1]));
    w[k] += QPoint(dx, dy);
    if (e == 0)
        return;
    const double m = GetAdjustAtanAngle(w[0], w[2]);
    const double t = Distance(QPointF(w[0]), QPointF(w[2]));
    // Edge 0-1 keeps its angle to the diagonal and scales with it. Dragging corner 2 of a 400 by
    // 300 frame from (400,300) to (800,600) doubles the diagonal from 500 to 1000, so corner 1
    // goes to (800,0) and corner 3 to (0,600).
    const double u = t / e * s;
    const int x = DXTruncToInt(std::cos(g - h + m) * u);
    const int y = DXTruncToInt(std::sin(g - h + m) * u);
    w[1] = w[0] + QPoint(x, -y);
    // Reusing the same truncated offset keeps opposite edges exactly parallel and equal.
    w[3] = w[2] + QPoint(-x, y);
}

// --- self-painting frames ----------------------------------------------------------

void CDrawObject_Basic_RectShapeObject::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    const tagDrawModes modes = GetDrawModes();
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    painter.drawPolygon(points, 4);
    painter.drawPolyline(points, 4);
}
