/*
 * Lays out, paints, hit-tests and resizes a cone that is held as four points. Half the distance
 * between points 1 and 2 and the vertical distance from point 1 to point 3 give the half axes of
 * the base ellipse, which painting and hit tests derive anew from the points. TangentPoints
 * supplies the outline for both DrawNormal and PtInRegion, which deal with flat or collapsed
 * shapes separately because no tangent exists there. Dragging changes only m_ptWorkPoints, so
 * GetRotateInfo and GetChangeRect look there for the shape being dragged.
 */
#include "solids/cone.h"

#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "solids/solidprojection.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>
#include <cstdlib>

CDrawObject_Geometry_Solid_Cone::CDrawObject_Geometry_Solid_Cone(unsigned short nPoints, long width, long height)
    : CDXSolidObject<CDrawObject_Basic_PureTriangle>(nPoints, width, height), m_propHiddenLine(DXHiddenLineDefault())
{
    m_nExactPointCount = 4;
    const int w = int(width), h = int(height);
    if (m_nPointCount >= 4) {
        m_ptPoints[0] = QPoint(w / 2, 0);
        m_ptPoints[1] = QPoint(0, h);
        m_ptPoints[2] = QPoint(w, h);
        // The front point lies a quarter of the width below the axis, so the base starts half as
        // high as it is wide and the object grows taller than the height passed in. Width 200 and
        // height 300 put it at (100, 350) and make m_nHeight 350.
        m_ptPoints[3] = QPoint(w / 2, h + w / 4);
    }
    m_nHeight = h + w / 4;
}

// Lists only the two properties this class adds. The entries point into the object itself, so they
// must not outlive it.
QVector<DXSolidField> CDrawObject_Geometry_Solid_Cone::SolidFields()
{
    return {{DXSolidField::Line, &m_propHiddenLine}, {DXSolidField::Fill, &m_propBottomFill}};
}

QVector<DXSolidPage> CDrawObject_Geometry_Solid_Cone::SolidPages()
{
    return {{DXSolidPage::Line, "IDS_PROPERTY_TITLE_LINE", &m_propLine},
            {DXSolidPage::Line, "IDS_PROPERTY_HIDDENLINE", &m_propHiddenLine},
            {DXSolidPage::Fill, "IDS_PROPERTY_SIDE", &m_propFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_BOTTOMSIDE", &m_propBottomFill},
            {DXSolidPage::Rotate, "IDS_PROPERTY_TITLE_ROTATE", nullptr}};
}

// Works relative to the base centre, with h negative when the apex is above the axis. For a = 100,
// b = 50 and h = -100 a tangent touches at y = 2500 / -100 = -25 and x = 86.6 to either side. On
// false, left and right are not written.
bool CDrawObject_Geometry_Solid_Cone::TangentPoints(const QPoint* p, QPoint& left, QPoint& right)
{
    const double a = std::abs(double(p[2].x()) - p[1].x()) / 2;
    const double b = std::abs(double(p[3].y()) - p[1].y());
    const double h = double(p[0].y()) - p[1].y();
    if (std::abs(h) <= b || a == 0)
        return false;
    const QPoint t = GetCutFromYPointToEllipse(a, b, h);
    // With the apex below the axis dx turns negative, so left then has the larger x. The pair thus
    // turns round with the cone, and callers must not assume left.x() < right.x().
    const int s = p[0].y() <= p[1].y() ? 1 : -1;
    const int dx = s * DXSatAbsDiff(t.x(), 0);
    left = QPoint(DXClampToInt(qint64(p[3].x()) - dx), DXClampToInt(qint64(p[1].y()) + t.y()));
    right = QPoint(DXClampToInt(qint64(p[3].x()) + dx), left.y());
    return true;
}

int CDrawObject_Geometry_Solid_Cone::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 4)
        return 0;
    const QPoint* p = source ? source : m_ptPoints;
    // The fourth place to join is the centre of the base, not point 3. The sum is taken in 64 bits
    // so that large coordinates cannot overflow.
    const QPoint list[4] = {p[0], p[1], p[2], QPoint(DXClampToInt((qint64(p[1].x()) + p[2].x()) / 2), p[1].y())};
    return DXJoinFromList(list, 4, points, index, reverse);
}

// The angle is that of the base axis from point 1 to point 2. During a drag it comes from the work
// points and the centre kept in m_ptRotateCenter, otherwise from the resting points.
double CDrawObject_Geometry_Solid_Cone::GetRotateInfo(QPoint& centre)
{
    if (m_nPointCount < 4) {
        centre = GetRect().center();
        return 0.0;
    }
    if (m_bDrawDragShape) {
        centre = m_ptRotateCenter;
        return GetAdjustAtanAngle(m_ptWorkPoints[1], m_ptWorkPoints[2]);
    }
    centre = VertexCentre();
    return GetAdjustAtanAngle(m_ptPoints[1], m_ptPoints[2]);
}

QRect CDrawObject_Geometry_Solid_Cone::GetChangeRect()
{
    QRect r = CGeometryObject::GetChangeRect();
    if (m_nPointCount >= 4) {
        // The back point of the base is not among the four points, so it is added here by
        // mirroring point 3 through the base centre: (0, 300) + (200, 300) - (100, 350) = (100,
        // 250). As a vector sum this also holds for a rotated base.
        const QPoint back = DXSubClamped(DXAddClamped(m_ptWorkPoints[1], m_ptWorkPoints[2]), m_ptWorkPoints[3]);
        r |= QRect(back, back);
    }
    return r;
}

// Answers the nearer contour line as the pair 0 and 1 or 0 and 2, the same pairs DrawNormal passes
// to IsPickLineOverlap; a tie gives 1. Distances are measured to the ends of the base axis, not to
// the tangent points.
bool CDrawObject_Geometry_Solid_Cone::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    if (!point || !first || !second)
        return true;
    if (m_nPointCount < 4)
        return false;
    const QPoint q = *point - GetRect().topLeft();
    const double toLeft = Distance(q, m_ptPoints[0], m_ptPoints[1]);
    const double toRight = Distance(q, m_ptPoints[0], m_ptPoints[2]);
    *first = 0;
    *second = toRight < toLeft ? 2 : 1;
    return true;
}

bool CDrawObject_Geometry_Solid_Cone::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 4)
        return false;
    QPoint p[4];
    DXUprightPoints(this, p, 4, devicePoint);
    const int a = DXSatAbsDiff(p[2].x(), p[1].x()) / 2;
    const int b = DXSatAbsDiff(p[3].y(), p[1].y());
    // A base without width or height has no ellipse to test, so the triangle of apex and axis ends
    // stands for the whole cone.
    if (a == 0 || b == 0) {
        QPoint t[3] = {ToDevice(p[0]), ToDevice(p[1]), ToDevice(p[2])};
        return PtInPloygonExtra(devicePoint, t, 3);
    }
    const QRect base(ToDevice(QPoint(p[1].x(), DXSatDiff(p[1].y(), b))), ToDevice(QPoint(p[2].x(), DXSatSum(p[1].y(), b))));
    if (DXInGrownEllipse(devicePoint, base, DXHalfLinePixels(this, m_propLine) + 4))
        return true;
    QPoint left, right;
    // Without tangents the apex lies within the base's height, and the ellipse tested above was
    // all there is to hit.
    if (!TangentPoints(p, left, right))
        return false;
    QPoint t[3] = {ToDevice(left), ToDevice(p[0]), ToDevice(right)};
    return PtInPloygonExtra(devicePoint, t, 3);
}

bool CDrawObject_Geometry_Solid_Cone::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    QPoint d[4];
    for (int i = 0; i < 4; ++i)
        d[i] = DXDevicePoint(this, i);
    const QPoint ends[4] = {d[0], d[1], d[0], d[2]};
    if (DXDistanceToSegments(point, ends, 2) <= 5.0)
        return true;
    // The front point may lie above the axis, which would turn the rectangle upside down, so it is
    // normalized before the distance is taken.
    const QRect base = QRect(QPoint(d[1].x(), DXSatReflect(d[1], d[3]).y()), QPoint(DXSatDiff(d[2].x(), 1), DXSatDiff(d[3].y(), 1)))
                           .normalized();
    return CalculatePointToEllipse(point, base) <= 5;
}

// Handles the shapes from most to least collapsed: a base seen as a line, a flat triangle, an apex
// within the base's height, then the full cone. Each earlier return guarantees something the later
// code needs.
void CDrawObject_Geometry_Solid_Cone::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    const tagDrawModes modes = GetDrawModes();
    const QPoint* p = points;
    const int a = DXSatAbsDiff(p[2].x(), p[1].x()) / 2;
    const int b = DXSatAbsDiff(p[3].y(), p[1].y());
    const int h = DXSatDiff(p[0].y(), p[1].y());
    QPen mainPen, hiddenPen;
    m_propLine.GetPen(mainPen, modes);
    (modes.bDrawDragShape ? m_propLine : m_propHiddenLine).GetPen(hiddenPen, modes);
    QBrush sideBrush, bottomBrush;
    m_propFill.GetBrush(sideBrush, modes);
    m_propBottomFill.GetBrush(bottomBrush, modes);
    auto line = [&](const QPen& pen, QPoint u, QPoint v) {
        painter.setPen(pen);
        painter.drawLine(u, v);
    };

    if (a == 0) {
        line(mainPen, p[0], p[1]);
        line(mainPen, p[1], p[3]);
        return;
    }
    if (b == 0) {
        painter.setPen(mainPen);
        painter.setBrush(sideBrush);
        const QPoint outline[4] = {p[0], p[1], p[2], p[3]};
        DXDrawShownPolygon(painter, outline, 4);
        if (!IsPickLineOverlap(0, 1))
            line(mainPen, p[0], p[1]);
        if (!IsPickLineOverlap(0, 2))
            line(mainPen, p[0], p[2]);
        line(mainPen, p[1], p[2]);
        return;
    }
    const QRectF base(QPointF(p[1].x(), double(p[1].y()) - b), QPointF(p[2].x(), double(p[1].y()) + b));
    // The same limit at which TangentPoints fails. Together with the test for a == 0 it has to
    // come first, because the result of the call below is not checked.
    if (DXSatAbsDiff(h, 0) <= b) {
        painter.setPen(mainPen);
        painter.setBrush(p[1].y() < p[3].y() ? sideBrush : bottomBrush);
        painter.drawEllipse(base);
        const QPen& pen = p[3].y() >= p[1].y() || modes.bDrawDragShape ? mainPen : hiddenPen;
        if (!IsPickLineOverlap(0, 1))
            line(pen, p[0], p[1]);
        if (!IsPickLineOverlap(0, 2))
            line(pen, p[0], p[2]);
        return;
    }

    QPoint left, right;
    TangentPoints(p, left, right);
    // True when apex and front point lie on the same side of the axis, so that the underside of
    // the base is seen. With the apex at y = 0, the axis at 300 and the front at 350 it is false.
    const bool towardViewer = (p[0].y() < p[1].y() && p[3].y() < p[1].y()) || (p[0].y() > p[1].y() && p[3].y() > p[1].y());
    const bool apexUp = p[0].y() < p[1].y();
    const bool frontUp = p[3].y() < p[1].y();
    painter.setPen(Qt::NoPen);
    painter.setBrush(bottomBrush);
    // The base is filled first and the side painted over it. The side's arc runs past the front
    // point, so it covers the base when that point is away from the apex and leaves the underside
    // showing otherwise.
    painter.drawEllipse(base);
    QPainterPath side;
    side.moveTo(left);
    side.lineTo(p[0]);
    side.lineTo(right);
    DXArcThrough(side, base, right, left, towardViewer ? apexUp : frontUp, false);
    side.closeSubpath();
    DXFillShownPath(painter, side, sideBrush);
    if (!IsPickLineOverlap(0, 1))
        line(mainPen, p[0], left);
    if (!IsPickLineOverlap(0, 2))
        line(mainPen, p[0], right);
    painter.setBrush(Qt::NoBrush);
    // With the underside in view the whole rim is visible. Otherwise only the front arc gets the
    // main pen and the back arc the hidden one.
    if (towardViewer) {
        painter.setPen(mainPen);
        painter.drawEllipse(base);
        return;
    }
    QPainterPath near, far;
    DXArcThrough(near, base, right, left, frontUp, true);
    DXArcThrough(far, base, left, right, apexUp, true);
    DXStrokeShownPath(painter, near, mainPen);
    DXStrokeShownPath(painter, far, hiddenPen);
}

// m_nDragType is the index of the dragged point. The apex moves only up and down, and dragging one
// end of the base moves the other the opposite way.
void CDrawObject_Geometry_Solid_Cone::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 4 || k < 0)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 0) {
        w[0].ry() = DXSatSum(w[0].y(), dy);
        return;
    }
    if (k == 3) {
        const int a = std::abs(w[2].x() - w[1].x()) / 2;
        // Keeps the front point within half the base width of the axis, so this drag cannot make
        // the ellipse taller than it is wide.
        w[3].ry() = qBound(w[1].y() - a, DXSatSum(w[3].y(), dy), w[1].y() + a);
        return;
    }
    const int oldWidth = w[2].x() - w[1].x();
    if (k == 1) {
        w[1].rx() += dx;
        // Each end stays at least 150 units from the apex's x. With the apex at 1000, dragging
        // point 1 to 900 sets the ends to 850 and 1150, so they cannot cross.
        if (w[1].x() > w[0].x() - 150) {
            w[1].rx() = w[0].x() - 150;
            w[2].rx() = w[0].x() + 150;
        } else {
            w[2].rx() -= dx;
        }
    } else {
        w[2].rx() += dx;
        if (w[2].x() < w[0].x() + 150) {
            w[2].rx() = w[0].x() + 150;
            w[1].rx() = w[0].x() - 150;
        } else {
            w[1].rx() -= dx;
        }
    }
    w[3].rx() = (w[1].x() + w[2].x()) / 2;
    // Scales the base's height with its width to keep its proportions: from 400 to 600 wide, a
    // front offset of 100 becomes 150. This is why oldWidth is taken before the ends move.
    if (oldWidth != 0)
        w[3].ry() = w[1].y() + DXTruncToInt(double(w[3].y() - w[1].y()) * (w[2].x() - w[1].x()) / oldWidth);
}
