/*
 * Draws, hit-tests and resizes solids bounded by two horizontal ellipses and the side lines
 * between them. Nearly everything follows from one signed number, the height of point 4 relative
 * to point 3: its size is the bottom's vertical semi-axis, its sign tells which end faces the
 * viewer, and zero turns the solid into a flat outline drawn by DrawEdgeOn(). The frustum scales
 * that number for its top and has ShapeOf() find the contour lines, which both its painting and
 * its region test use. A drag changes only the working points, and ChangingSize() ends by holding
 * the offset within half the bottom's width.
 */
#include "solids/cylinder.h"

#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "solids/solidprojection.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The ellipse of an axis from left to right at y with vertical semi-axis d
// (its sign says toward which side the front lies).
QRectF ellipseOf(QPoint left, QPoint right, int y, int d)
{
    // A negative d swaps top and bottom, so normalized() is needed to get a usable rectangle for
    // either viewing side.
    return QRectF(QPointF(left.x(), double(y) - d), QPointF(right.x(), double(y) + d)).normalized();
}

// The bounding rectangle of the ellipse over the axis left..right at y with
// vertical semi-axis d, in QRect's inclusive convention.
QRect endRect(QPoint left, QPoint right, int y, int d)
{
    // QRect counts its last row and column, hence the one taken off right and bottom: an axis from
    // 0 to 100 at y = 25 with d = 25 gives (0, 0) to (99, 49), which is 100 by 50.
    return QRect(QPoint(left.x(), DXSatDiff(y, d)), QPoint(DXSatDiff(right.x(), 1), DXSatDiff(DXSatSum(y, d), 1))).normalized();
}

} // namespace

// --- cylinder ----------------------------------------------------------------------

CDrawObject_Geometry_Solid_Cylinder::CDrawObject_Geometry_Solid_Cylinder(unsigned short nPoints, long width,
                                                                         long height)
    : CDXSolidObject<CDrawObject_Basic_PureRect>(nPoints, width, height), m_propHiddenLine(DXHiddenLineDefault())
{
    m_nExactPointCount = 5;
    const int w = int(width), h = int(height);
    if (m_nPointCount >= 5) {
        // The ellipses start half as high as they are wide. For 200 by 300 the axes lie at y = 50
        // and y = 350, point 4 is (100, 400), and the total height is 300 + 100 = 400, as each end
        // bulges 50 beyond its axis.
        m_ptPoints[0] = QPoint(0, w / 4);
        m_ptPoints[1] = QPoint(w, w / 4);
        m_ptPoints[2] = QPoint(w, h + w / 4);
        m_ptPoints[3] = QPoint(0, h + w / 4);
        m_ptPoints[4] = QPoint(w / 2, h + w / 2);
    }
    m_nHeight = h + w / 2;
}

QVector<DXSolidField> CDrawObject_Geometry_Solid_Cylinder::SolidFields()
{
    return {{DXSolidField::Line, &m_propHiddenLine},
            {DXSolidField::Fill, &m_propTopFill},
            {DXSolidField::Fill, &m_propBottomFill}};
}

QVector<DXSolidPage> CDrawObject_Geometry_Solid_Cylinder::SolidPages()
{
    return {{DXSolidPage::Line, "IDS_PROPERTY_TITLE_LINE", &m_propLine},
            {DXSolidPage::Line, "IDS_PROPERTY_HIDDENLINE", &m_propHiddenLine},
            {DXSolidPage::Fill, "IDS_PROPERTY_SIDE", &m_propFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_TOPSIDE", &m_propTopFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_BOTTOMSIDE", &m_propBottomFill},
            {DXSolidPage::Rotate, "IDS_PROPERTY_TITLE_ROTATE", nullptr}};
}

int CDrawObject_Geometry_Solid_Cylinder::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 5)
        return 0;
    const QPoint* p = source ? source : m_ptPoints;
    // Besides the four axis ends, shapes can join at the two ellipse centres. The sums are made in
    // 64 bits because two large coordinates could overflow an int before the halving.
    const QPoint list[6] = {p[0], p[1], p[2], p[3], QPoint(DXClampToInt((qint64(p[0].x()) + p[1].x()) / 2), p[0].y()),
                            QPoint(DXClampToInt((qint64(p[3].x()) + p[2].x()) / 2), p[3].y())};
    return DXJoinFromList(list, 6, points, index, reverse);
}

bool CDrawObject_Geometry_Solid_Cylinder::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    if (!point || !first || !second)
        return true;
    if (m_nPointCount < 5)
        return false;
    // Only the two straight sides can be picked, never a rim. The point is brought into the stored
    // points' frame first, and on a tie the left side wins.
    const QPoint q = *point - GetRect().topLeft();
    const double toLeft = Distance(q, m_ptPoints[0], m_ptPoints[3]);
    const double toRight = Distance(q, m_ptPoints[1], m_ptPoints[2]);
    const bool left = toLeft <= toRight;
    *first = left ? 0 : 1;
    *second = left ? 3 : 2;
    return true;
}

QRect CDrawObject_Geometry_Solid_Cylinder::GetChangeRect()
{
    QRect r = CGeometryObject::GetChangeRect();
    if (m_nPointCount < 5)
        return r;
    const QPoint* w = m_ptWorkPoints;
    const QPoint bottomCentre(DXSatMid(w[3].x(), w[2].x()), w[3].y());
    const QPoint topCentre(DXSatMid(w[0].x(), w[1].x()), w[0].y());
    // The rims reach beyond the axes, so the axis ends alone would give too small a rectangle.
    // Point 4 carried from the bottom's centre to the top's gives the top's front point; mirroring
    // each front point through its centre gives the back one.
    const QPoint topFront = DXAddClamped(w[4], QPoint(DXSatDiff(topCentre.x(), bottomCentre.x()),
                                                      DXSatDiff(topCentre.y(), bottomCentre.y())));
    for (const QPoint q : {DXSatReflect(bottomCentre, w[4]), topFront, DXSatReflect(topCentre, topFront)})
        r |= QRect(q, q);
    return r;
}

bool CDrawObject_Geometry_Solid_Cylinder::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 5)
        return false;
    // The lateral rectangle settles most of the body; what remains are the halves of the two
    // ellipses that stick out above and below it.
    if (PtInPloygon(devicePoint, 4))
        return true;
    QPoint p[5];
    QPoint q = devicePoint;
    // The ellipses below are described by rectangles with sides parallel to the axes, so this test
    // needs the points as they are without rotation.
    DXUprightPoints(this, p, 5, q);
    const int d = DXSatAbsDiff(p[4].y(), p[3].y());
    if (d == 0)
        return false;
    // The ellipses are widened by half the line's thickness and 4 more pixels, so a click on the
    // outer part of the rim's stroke still counts.
    const int grow = DXHalfLinePixels(this, m_propLine) + 4;
    const QRect top(ToDevice(QPoint(p[0].x(), DXSatDiff(p[0].y(), d))), ToDevice(QPoint(p[1].x(), DXSatSum(p[1].y(), d))));
    const QRect bottom(ToDevice(QPoint(p[3].x(), DXSatDiff(p[3].y(), d))), ToDevice(QPoint(p[2].x(), DXSatSum(p[2].y(), d))));
    return DXInGrownEllipse(q, top, grow) || DXInGrownEllipse(q, bottom, grow);
}

bool CDrawObject_Geometry_Solid_Cylinder::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 5)
        return false;
    QPoint p[5];
    for (int i = 0; i < 5; ++i)
        p[i] = DXDevicePoint(this, i);
    const QPoint ends[4] = {p[0], p[3], p[1], p[2]};
    if (DXDistanceToSegments(point, ends, 2) <= 5.0)
        return true;
    const int d = DXSatDiff(p[4].y(), p[3].y());
    // Both rims are tested all round, so the dashed or otherwise hidden half of the far end reacts
    // like the visible one.
    const QRect top = endRect(p[0], p[1], p[1].y(), d);
    const QRect bottom = endRect(p[3], p[2], p[2].y(), d);
    return CalculatePointToEllipse(point, top) <= 5 || CalculatePointToEllipse(point, bottom) <= 5;
}

void CDrawObject_Geometry_Solid_Cylinder::DrawEdgeOn(QPainter& painter, const QPoint* p, const QPen& mainPen,
                                                     const QBrush& sideBrush)
{
    // With no vertical semi-axis each ellipse shrinks to its axis, so the top and bottom fills
    // have no area to show and the two axes are drawn as plain lines.
    const QPoint rect[4] = {p[0], p[1], p[2], p[3]};
    painter.setPen(Qt::NoPen);
    painter.setBrush(sideBrush);
    DXDrawShownPolygon(painter, rect, 4);
    painter.setPen(mainPen);
    if (!IsPickLineOverlap(0, 3))
        painter.drawLine(p[0], p[3]);
    if (!IsPickLineOverlap(1, 2))
        painter.drawLine(p[1], p[2]);
    painter.drawLine(p[0], p[1]);
    painter.drawLine(p[2], p[3]);
}

void CDrawObject_Geometry_Solid_Cylinder::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 5)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const QPoint* p = points;
    QPen mainPen, hiddenPen;
    m_propLine.GetPen(mainPen, modes);
    m_propHiddenLine.GetPen(hiddenPen, modes);
    QBrush sideBrush, topBrush, bottomBrush;
    m_propFill.GetBrush(sideBrush, modes);
    m_propTopFill.GetBrush(topBrush, modes);
    m_propBottomFill.GetBrush(bottomBrush, modes);
    const int d = DXSatDiff(p[4].y(), p[3].y());

    if (d == 0) {
        DrawEdgeOn(painter, p, mainPen, sideBrush);
        return;
    }
    const QRectF top = ellipseOf(p[0], p[1], p[0].y(), d);
    const QRectF bottom = ellipseOf(p[3], p[2], p[3].y(), d);
    // Since y grows downward, a positive d puts the front point below the axis, and the top end is
    // the one seen whole.
    const bool fromAbove = d > 0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(topBrush);
    painter.drawEllipse(top);
    painter.setBrush(bottomBrush);
    painter.drawEllipse(bottom);

    // The lateral face goes under the outline: painted over it, it would
    // cover half of every stroke along its border and the hidden half rim.
    QPainterPath side;
    // Both arcs are front halves: the path follows the top's from point 0 to 1, goes down to point
    // 2, returns along the bottom's to point 3 and closes. The near end thus stays uncovered,
    // while the front half of the far end is painted over.
    DXArcThrough(side, top, p[0], p[1], !fromAbove, true);
    side.lineTo(p[2]);
    DXArcThrough(side, bottom, p[2], p[3], !fromAbove, false);
    side.closeSubpath();
    DXFillShownPath(painter, side, sideBrush);

    // The near end whole, the far end's front half, both side lines.
    QPainterPath outline;
    const QRectF& nearEnd = fromAbove ? top : bottom;
    const QRectF& farEnd = fromAbove ? bottom : top;
    const QPoint farLeft = fromAbove ? p[3] : p[0], farRight = fromAbove ? p[2] : p[1];
    outline.addEllipse(nearEnd);
    outline.moveTo(p[1]);
    outline.lineTo(p[2]);
    outline.moveTo(p[3]);
    outline.lineTo(p[0]);
    DXArcThrough(outline, farEnd, farLeft, farRight, !fromAbove, true);
    DXStrokeShownPath(painter, outline, mainPen);
    QPainterPath back;
    // The inverted side flag picks the other half of the far rim, the one behind the body, which
    // gets the hidden line's pen.
    DXArcThrough(back, farEnd, farLeft, farRight, fromAbove, true);
    DXStrokeShownPath(painter, back, hiddenPen);
}

void CDrawObject_Geometry_Solid_Cylinder::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 5 || k < 0 || k > 4)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 4) {
        w[4].ry() = DXSatSum(w[4].y(), dy);
    } else {
        // Offset and width have to be read before the rectangle rule moves the corners. The offset
        // then grows with the width, so the ellipses keep their proportions: from 200 to 300 wide,
        // an offset of 50 becomes 75. With no width at the start there is no ratio to apply.
        const int offset = DXSatDiff(w[4].y(), w[3].y());
        const int oldWidth = DXSatAbsDiff(w[1].x(), w[0].x());
        CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
        w[4].rx() = DXSatMid(w[0].x(), w[1].x());
        if (oldWidth != 0)
            w[4].ry() = DXSatSum(w[3].y(), DXTruncToInt(double(offset) * DXSatAbsDiff(w[1].x(), w[0].x()) / oldWidth));
    }
    // An end can be at most a circle. At a width of 300 point 4 stays within 150 above or below
    // the bottom axis, whichever handle was dragged.
    const int a = DXSatAbsDiff(w[1].x(), w[0].x()) / 2;
    w[4].ry() = qBound(DXSatDiff(w[3].y(), a), w[4].y(), DXSatSum(w[3].y(), a));
}

// --- frustum of a cone ----------------------------------------------------------------

CDrawObject_Geometry_Solid_Frustum_Cone::CDrawObject_Geometry_Solid_Frustum_Cone(unsigned short nPoints, long width,
                                                                                 long height)
    : CDrawObject_Geometry_Solid_Cylinder(nPoints, width, height)
{
    const int w = int(width), h = int(height);
    if (m_nPointCount >= 5) {
        // These replace the points the cylinder's constructor has just set. The top is drawn in by
        // an eighth on each side: a bottom 200 wide gets a top from 25 to 175.
        m_ptPoints[0] = QPoint(w / 8, w / 4);
        m_ptPoints[1] = QPoint(7 * w / 8, w / 4);
        m_ptPoints[2] = QPoint(m_nWidth, h + w / 4);
        m_ptPoints[3] = QPoint(0, h + w / 4);
        m_ptPoints[4] = QPoint(w / 2, h + w / 2);
    }
    m_nHeight = h + w / 2;
}

CDrawObject_Geometry_Solid_Frustum_Cone::Shape CDrawObject_Geometry_Solid_Frustum_Cone::ShapeOf(const QPoint* p)
{
    Shape s;
    const double wT = std::abs(double(p[1].x()) - p[0].x());
    const double wB = std::abs(double(p[2].x()) - p[3].x());
    const int aT = DXTruncToInt(wT / 2), aB = DXTruncToInt(wB / 2);
    const int d = DXSatDiff(p[4].y(), p[3].y());
    // The top takes the bottom's ratio of height to width: widths of 150 and 200 with d = 50 give
    // 37.5, cut to 37. The sign of d carries over, and a bottom without width gives 0.
    s.v = wB != 0 ? DXTruncToInt(wT * (double(d) / wB)) : 0;
    // As d and v share a sign, one comparison serves both views: from above it compares the upper
    // edges of the ellipses, from below the lower ones.
    s.enclosed = qint64(p[3].y()) - d < qint64(p[0].y()) - s.v;
    // This looks at the opposite edges. Seen from above, a top at y = 50 with v = 60 reaches down
    // to 110 and so covers a narrower bottom at y = 80 with d = 30, which ends at 110 as well.
    const bool coversFar = qint64(p[0].y()) + s.v >= qint64(p[3].y()) + d;
    s.farHidden = (d > 0 && aT > aB && coversFar) || (d < 0 && aB > aT && coversFar);
    s.tl = p[0];
    s.tr = p[1];
    s.br = p[2];
    s.bl = p[3];
    // With equal widths the contour lines are parallel and touch at the axis ends already stored.
    // Going on would divide by B * B - A * A, which is zero here.
    if (aB == aT) {
        s.tangents = true;
        return s;
    }
    const double A = aT, B = aB, L = double(p[3].y()) - p[0].y(), v = s.v, dd = d;
    // What is sought is c, the height above the bottom's centre of the point where both contour
    // lines meet. The full quadratic is solved rather than a plain ratio of widths, because v has
    // been cut to an integer and the ellipses are only nearly similar.
    const double disc = v * v * B * B * B * B + A * A * B * B * L * L - (dd * dd + v * v) * A * A * B * B
                        + dd * dd * A * A * A * A;
    if (disc < 0)
        return s;
    const double c1 = (B * B * L + std::sqrt(disc)) / (B * B - A * A);
    const double c2 = (B * B * L - std::sqrt(disc)) / (B * B - A * A);
    // The smaller root belongs to the tangents that cross between the ends. For A = 75, B = 100, L
    // = 300, d = 50 the roots are about 1200 and 171, and 1200 is the apex of the outer contour.
    // With a wider top c is negative, so the sizes are compared.
    const double c = std::abs(c2) > std::abs(c1) ? c2 : c1;
    // Both tangents start at the apex, which must lie outside each ellipse's
    // vertical extent.
    if (!(c * c > dd * dd) || !((L - c) * (L - c) > v * v) || aT == 0)
        return s;
    // Each ellipse is handled about its own centre with y downward, so the same apex is at -c for
    // the bottom and at L - c for the top.
    const QPoint b = GetCutFromYPointToEllipse(B, dd, -c);
    const QPoint t = GetCutFromYPointToEllipse(A, v, L - c);
    const int x = p[4].x();
    const int bx = DXSatAbsDiff(b.x(), 0), tx = DXSatAbsDiff(t.x(), 0);
    // The solid is symmetric about the vertical through point 4, so one tangent point per ellipse
    // is enough and its distance is laid off to both sides. This relies on point 4 being centred,
    // which ChangingSize() keeps up.
    s.bl = QPoint(DXSatDiff(x, bx), DXSatSum(p[3].y(), b.y()));
    s.br = QPoint(DXSatSum(x, bx), DXSatSum(p[3].y(), b.y()));
    s.tl = QPoint(DXSatDiff(x, tx), DXSatSum(p[0].y(), t.y()));
    s.tr = QPoint(DXSatSum(x, tx), DXSatSum(p[0].y(), t.y()));
    s.tangents = true;
    return s;
}

QRect CDrawObject_Geometry_Solid_Frustum_Cone::GetChangeRect()
{
    QRect r = CGeometryObject::GetChangeRect();
    if (m_nPointCount < 5)
        return r;
    const QPoint* w = m_ptWorkPoints;
    const QPoint bottomCentre(DXSatMid(w[3].x(), w[2].x()), w[3].y());
    const QPoint back = DXSatReflect(bottomCentre, w[4]);
    r |= QRect(back, back);
    const double wB = double(w[2].x()) - w[3].x();
    // The top's offset is the bottom's scaled by the widths, like v in ShapeOf(), so the rectangle
    // fits what is painted: 50 at a ratio of 0.75 gives 37.
    const double ratio = wB != 0 ? (double(w[1].x()) - w[0].x()) / wB : 1.0;
    const QPoint topCentre(DXSatMid(w[0].x(), w[1].x()), DXSatMid(w[0].y(), w[1].y()));
    const QPoint off(DXTruncToInt((double(w[4].x()) - bottomCentre.x()) * ratio),
                     DXTruncToInt((double(w[4].y()) - w[3].y()) * ratio));
    for (const QPoint q : {DXAddClamped(topCentre, off), DXSatReflect(topCentre, DXAddClamped(topCentre, off))})
        r |= QRect(q, q);
    return r;
}

bool CDrawObject_Geometry_Solid_Frustum_Cone::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 5)
        return false;
    QPoint p[5];
    for (int i = 0; i < 5; ++i)
        p[i] = DXDevicePoint(this, i);
    const QPoint ends[4] = {p[0], p[3], p[1], p[2]};
    if (DXDistanceToSegments(point, ends, 2) <= 5.0)
        return true;
    const Shape s = ShapeOf(p);
    const int d = DXSatDiff(p[4].y(), p[3].y());
    const QRect bottom = endRect(p[3], p[2], p[3].y(), d);
    const QRect top = endRect(p[0], p[1], p[0].y(), s.v);
    return CalculatePointToEllipse(point, top) <= 5 || CalculatePointToEllipse(point, bottom) <= 5;
}

bool CDrawObject_Geometry_Solid_Frustum_Cone::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 5)
        return false;
    QPoint p[5];
    DXUprightPoints(this, p, 5, devicePoint, true);
    const int d = DXSatDiff(p[4].y(), p[3].y());
    // Seen edge-on the solid is just the trapezoid of points 0-3, and ellipses without height
    // would add nothing.
    if (d == 0)
        return PtInPloygonExtra(devicePoint, p, 4);
    const Shape s = ShapeOf(p);
    const int grow = DXHalfLinePixels(this, m_propLine) + 4;
    // Seen from below both semi-axes are negative; their sizes are needed so that the rectangles
    // have top above bottom.
    const int v = DXSatAbsDiff(s.v, 0), b = DXSatAbsDiff(d, 0);
    if (DXInGrownEllipse(devicePoint, QRect(QPoint(p[0].x(), DXSatDiff(p[0].y(), v)), QPoint(p[1].x(), DXSatSum(p[0].y(), v))), grow)
        || DXInGrownEllipse(devicePoint, QRect(QPoint(p[3].x(), DXSatDiff(p[3].y(), b)), QPoint(p[2].x(), DXSatSum(p[3].y(), b))), grow))
        return true;
    // In both cases one ellipse makes up the whole silhouette, and it has been tested above.
    if (s.enclosed || s.farHidden)
        return false;
    // If no tangents were found, ShapeOf() has left the axis ends in these four points, so the
    // polygon is defined either way.
    QPoint q[4] = {s.tl, s.tr, s.br, s.bl};
    return PtInPloygonExtra(devicePoint, q, 4);
}

void CDrawObject_Geometry_Solid_Frustum_Cone::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 5)
        return;
    const tagDrawModes modes = GetDrawModes();
    const QPoint* p = points;
    QPen mainPen;
    m_propLine.GetPen(mainPen, modes);
    QBrush sideBrush, topBrush, bottomBrush;
    m_propFill.GetBrush(sideBrush, modes);
    m_propTopFill.GetBrush(topBrush, modes);
    m_propBottomFill.GetBrush(bottomBrush, modes);
    const int d = DXSatDiff(p[4].y(), p[3].y());
    if (d == 0) {
        DrawEdgeOn(painter, p, mainPen, sideBrush);
        return;
    }
    const Shape s = ShapeOf(p);
    const QRectF bottom = ellipseOf(p[3], p[2], p[3].y(), d);
    const QRectF top = ellipseOf(p[0], p[1], p[0].y(), s.v);
    const bool fromAbove = d > 0;
    const QRectF& nearEnd = fromAbove ? top : bottom;
    const QRectF& farEnd = fromAbove ? bottom : top;
    const QBrush& nearBrush = fromAbove ? topBrush : bottomBrush;
    const QBrush& farBrush = fromAbove ? bottomBrush : topBrush;
    // Without real tangents only the two ends are drawn.
    const bool lateral = !s.enclosed && !s.farHidden && s.tangents;

    painter.setPen(Qt::NoPen);
    painter.setBrush(farBrush);
    painter.drawEllipse(farEnd);
    // With the near end inside the far one, the lateral face shows as the ring around it. The far
    // ellipse is therefore filled with the side's brush, and the near end goes on top afterwards.
    if (s.enclosed) {
        painter.setPen(mainPen);
        painter.setBrush(sideBrush);
        painter.drawEllipse(farEnd);
    } else if (lateral) {
        QPainterPath side;
        DXArcThrough(side, top, s.tl, s.tr, !fromAbove, true);
        side.lineTo(s.br);
        DXArcThrough(side, bottom, s.br, s.bl, !fromAbove, false);
        side.closeSubpath();
        DXFillShownPath(painter, side, sideBrush);
    }
    painter.setPen(mainPen);
    painter.setBrush(nearBrush);
    painter.drawEllipse(nearEnd);
    // Nothing is left to outline: either the far rim has just been drawn whole or the near end
    // covers it.
    if (s.enclosed || s.farHidden)
        return;
    // The brush still holds the near end's fill, which would otherwise flood the far ellipse when
    // only its outline is wanted.
    painter.setBrush(Qt::NoBrush);
    const QPoint farLeft = fromAbove ? s.bl : s.tl, farRight = fromAbove ? s.br : s.tr;
    if (!lateral) {
        painter.drawEllipse(farEnd);
        return;
    }
    QPainterPath front;
    DXArcThrough(front, farEnd, farRight, farLeft, !fromAbove, true);
    DXStrokeShownPath(painter, front, mainPen);
    painter.drawLine(s.tr, s.br);
    painter.drawLine(s.bl, s.tl);
    if (!modes.bDrawDragShape) {
        QPen hiddenPen;
        m_propHiddenLine.GetPen(hiddenPen, modes);
        QPainterPath back;
        DXArcThrough(back, farEnd, farLeft, farRight, fromAbove, true);
        DXStrokeShownPath(painter, back, hiddenPen);
    }
}

void CDrawObject_Geometry_Solid_Frustum_Cone::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 5 || k < 0 || k > 4)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 4) {
        w[4].ry() = DXSatSum(w[4].y(), dy);
    } else {
        const bool topAxis = k < 2;
        // Taken before the axis moves, because dragging the bottom changes w[3].y, from which the
        // offset is measured.
        const int oldOffset = w[4].y() - w[3].y();
        const int leftIndex = topAxis ? 0 : 3, rightIndex = topAxis ? 1 : 2;
        const int height = std::abs(w[3].y() - w[0].y());
        // The axes stay at least 300 apart. At a height of 500 the top can go down by 200 at most
        // and the bottom up by 200; a solid that is lower than 300 is pushed apart to that height
        // even when dy is 0.
        const int move = topAxis ? std::min(dy, height - 300) : std::max(dy, 300 - height);
        const int y = w[leftIndex].y() + move;
        w[leftIndex].ry() = w[rightIndex].ry() = y;
        const int left = w[leftIndex].x(), right = w[rightIndex].x();
        const int oldWidth = right - left;
        if (k == leftIndex) {
            // The opposite end moves by the same amount the other way, so the centre stays and the
            // width stops at 300. For an axis from 0 to 1000, dx = 100 gives 100 to 900, while dx
            // = 600 is held at 350 to 650.
            const int newLeft = std::min(left + dx, (left + right - 300) / 2);
            w[leftIndex].rx() = newLeft;
            w[rightIndex].rx() = right - (newLeft - left);
        } else {
            const int newRight = std::max(right + dx, (left + right + 300) / 2);
            w[rightIndex].rx() = newRight;
            w[leftIndex].rx() = left - (newRight - right);
        }
        const int newWidth = w[rightIndex].x() - w[leftIndex].x();
        w[4].rx() = (w[2].x() + w[3].x()) / 2;
        if (oldWidth != 0)
            w[4].ry() = w[3].y() + DXTruncToInt(double(newWidth) / oldWidth * oldOffset);
    }
    // The limit comes from the bottom axis even if the top was dragged, since point 4 belongs to
    // the bottom ellipse.
    const int a = std::abs(w[2].x() - w[3].x()) / 2;
    w[4].ry() = qBound(w[3].y() - a, w[4].y(), w[3].y() + a);
}
