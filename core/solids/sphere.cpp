/*
 * Draws, hit-tests and resizes a sphere with its equator and a spherical cap with its base
 * ellipse. The sphere is fixed by its centre and a rim point; the cap by four points: sphere
 * centre, sphere top, base centre and a point whose height off the base centre is the ellipse's
 * signed half height. The cap's other measures are worked out from these on each call: base
 * radius, then tangent points, then the outline that painting and region tests share. Its formulas
 * presume an upright figure, so the hit tests and GetChangeRect first turn the points back by the
 * rotation.
 */
#include "solids/sphere.h"

#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "shapes/basicpolygon.h"
#include "solids/solidprojection.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// QRect(x, y, w, h) from doubles, each edge saturating to the int range.
QRect rectOf(double x, double y, double w, double h)
{
    // Corners of a QRect are inclusive, hence the 1 taken off: x 10 with w 20 runs from 10 to 29.
    // A negative size gives an inverted rectangle, which callers normalize.
    return QRect(QPoint(DXTruncToInt(x), DXTruncToInt(y)), QPoint(DXTruncToInt(x + w - 1), DXTruncToInt(y + h - 1)));
}

} // namespace

// --- sphere -----------------------------------------------------------------------

CDrawObject_Geometry_Solid_Sphere::CDrawObject_Geometry_Solid_Sphere(unsigned short nPoints, long size)
    : CDrawObject_Basic_PureCircle(nPoints, size), m_propHiddenLine(DXHiddenLineDefault())
{
    m_nExactPointCount = 2;
}

// Offers the centre, the four ends of the circle's axes and the two points where the equator
// crosses the vertical axis. With centre (100, 100) and radius 90 those two are (100, 70) and
// (100, 130).
int CDrawObject_Geometry_Solid_Sphere::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 2)
        return 0;
    const QPoint* p = source ? source : m_ptPoints;
    const QPoint c = p[0];
    const int r = DXSatDiff(p[1].x(), c.x());
    const QPoint list[7] = {c,
                            p[1],
                            QPoint(DXSatDiff(c.x(), r), c.y()),
                            QPoint(c.x(), DXSatDiff(c.y(), r)),
                            QPoint(c.x(), DXSatSum(c.y(), r)),
                            QPoint(c.x(), DXSatDiff(c.y(), r / 3)),
                            QPoint(c.x(), DXSatSum(c.y(), r / 3))};
    const int n = DXJoinFromList(list, 7, points, index, nullptr);
    // The centre answers 0 here where the shared helper would give -1, so the helper gets no
    // reverse pointer.
    if (reverse)
        *reverse = index == 0 ? 0 : -1;
    return n;
}

// The sphere derives from the circle directly, not from the solid mixin, so its own two records
// are copied by hand; a further record needs its line here. A source of another class passes on
// just what the circle's Assign takes.
void CDrawObject_Geometry_Solid_Sphere::Assign(CDrawObject* pSource)
{
    CDrawObject_Basic_PureCircle::Assign(pSource);
    auto* other = dynamic_cast<CDrawObject_Geometry_Solid_Sphere*>(pSource);
    if (!other || other == this)
        return;
    m_propHiddenLine = other->m_propHiddenLine;
    m_propEquatorLine = other->m_propEquatorLine;
}

void CDrawObject_Geometry_Solid_Sphere::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 2)
        return;
    CDrawObject_Basic_PureCircle::DrawNormal(painter, points);
    const tagDrawModes modes = GetDrawModes();
    const double r = DXSatDiff(points[1].x(), points[0].x());
    // The equator is a third as high as it is wide: radius 90 gives a box 180 by 60.
    const QRectF equator(points[0].x() - r, points[0].y() - std::trunc(r / 3), 2 * r, std::trunc(2 * r / 3));
    painter.setBrush(Qt::NoBrush);
    (modes.bDrawDragShape ? m_propLine : m_propHiddenLine).Select(painter, modes);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from the right, so this half is
    // the upper, far side and the next one the near side. While dragging, the far half takes the
    // main line.
    painter.drawArc(equator, 0, 180 * 16);
    m_propEquatorLine.Select(painter, modes);
    painter.drawArc(equator, 180 * 16, 180 * 16);
}

// Measures against the full equator, so its hidden half can be hit as well. Radius and centre come
// from device points, which puts the limit of 6 in the same units as the point.
bool CDrawObject_Geometry_Solid_Sphere::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 2)
        return false;
    const QPoint c = DXDevicePoint(this, 0);
    const double r = double(DXDevicePoint(this, 1).x()) - c.x();
    const QRect circle = rectOf(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const QRect equator = rectOf(c.x() - r, std::trunc(c.y() - r / 3.0), 2 * r, std::trunc(2 * r / 3.0));
    return CalculatePointToEllipse(point, circle.normalized()) < 6
           || CalculatePointToEllipse(point, equator.normalized()) < 6;
}

// --- spherical cap -------------------------------------------------------------------

CDrawObject_Geometry_Solid_Sphere_Coronal::CDrawObject_Geometry_Solid_Sphere_Coronal(unsigned short nPoints, long size)
    : CDXSolidObject<CGeometryObject>(nPoints, size, size / 2), m_propHiddenLine(DXHiddenLineDefault())
{
    m_nExactPointCount = 4;
    // For size 1200 the points are (600, 600), (600, 0), (600, 200) and (600, 300): radius 600,
    // base 400 above the centre, half height 100. The examples below use these values.
    const int s = int(size), c = s / 2;
    if (m_nPointCount >= 4) {
        m_ptPoints[0] = QPoint(c, c);
        m_ptPoints[1] = QPoint(c, 0);
        m_ptPoints[2] = QPoint(c, c - s / 3);
        m_ptPoints[3] = QPoint(c, c + s / 12 - s / 3);
    }
}

// The main line and the face fill have pages but are not part of this block.
QVector<DXSolidField> CDrawObject_Geometry_Solid_Sphere_Coronal::SolidFields()
{
    return {{DXSolidField::Line, &m_propHiddenLine}, {DXSolidField::Fill, &m_propBottomFill}};
}

// Two pages are lines and two are fills, so the position in this list, not the kind, tells which
// record a sheet edits.
QVector<DXSolidPage> CDrawObject_Geometry_Solid_Sphere_Coronal::SolidPages()
{
    return {{DXSolidPage::Line, "IDS_PROPERTY_TITLE_LINE", &m_propLine},
            {DXSolidPage::Line, "IDS_PROPERTY_HIDDENLINE", &m_propHiddenLine},
            {DXSolidPage::Fill, "IDS_PROPERTY_SPHERE_FACE", &m_propFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_BOTTOMSIDE", &m_propBottomFill},
            {DXSolidPage::Rotate, "IDS_PROPERTY_TITLE_ROTATE", nullptr}};
}

// Pythagoras on the sphere's radius and the distance from its centre to the base plane: 600 and
// 400 give 447. A plane that touches or misses the sphere gives 0. Just heights are used, so the
// points must be upright.
int CDrawObject_Geometry_Solid_Sphere_Coronal::BaseRadius(const QPoint* p)
{
    const double r = double(p[0].y()) - p[1].y();
    const double e = double(p[0].y()) - p[2].y();
    const double q = r * r - e * e;
    return q > 0 ? DXTruncToInt(std::sqrt(q)) : 0;
}

int CDrawObject_Geometry_Solid_Sphere_Coronal::GetJoinContain(QPoint* points, int index, short* reverse,
                                                              QPoint* source)
{
    if (m_nPointCount < 4)
        return 0;
    const QPoint* p = source ? source : m_ptPoints;
    const int rb = BaseRadius(p);
    // The fifth point mirrors p[3] in the base centre, giving the ellipse's other end: (600, 100)
    // for (600, 300). The last two are the ends of its long axis, (153, 200) and (1047, 200).
    const QPoint list[7] = {p[0],
                            p[2],
                            QPoint(p[0].x(), p[1].y()),
                            p[3],
                            QPoint(p[2].x(), DXSatReflect(p[2], p[3]).y()),
                            QPoint(DXSatDiff(p[2].x(), rb), p[2].y()),
                            QPoint(DXSatSum(p[2].x(), rb), p[2].y())};
    return DXJoinFromList(list, 7, points, index, reverse);
}

// The sphere's centre gets no handle. The order matches the cases of ChangingSize: radius, base
// height, ellipse height. A null array just asks for the count.
int CDrawObject_Geometry_Solid_Sphere_Coronal::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 4)
        return 0;
    if (points) {
        points[0] = m_ptPoints[1];
        points[1] = m_ptPoints[2];
        points[2] = m_ptPoints[3];
    }
    return 3;
}

// The angle is that of the axis from sphere centre to top, less a quarter turn so that upright is
// 0; a negative result gains a full turn. Work points and stored points serve equally for this
// difference, but the stored centre needs the rectangle's corner added.
double CDrawObject_Geometry_Solid_Sphere_Coronal::GetRotateInfo(QPoint& centre)
{
    if (m_nPointCount < 4) {
        centre = GetRect().center();
        return 0.0;
    }
    const QPoint* p = m_bDrawDragShape ? m_ptWorkPoints : m_ptPoints;
    centre = m_bDrawDragShape ? m_ptRotateCenter : DXAddClamped(GetRect().topLeft(), m_ptPoints[2]);
    double a = GetAdjustAtanAngle(p[0], p[1]) - DX_PI_2;
    if (a < 0)
        a += DX_2PI;
    return a;
}

// Finds the two lines that touch both the base ellipse and the sphere's circle, mirrored about the
// axis. Where there are none to use, both touching points on a side stay at the end of the base's
// long axis, so the connecting line has no length.
CDrawObject_Geometry_Solid_Sphere_Coronal::Tangents CDrawObject_Geometry_Solid_Sphere_Coronal::TangentsOf(const QPoint* p)
{
    const int ax = p[0].x(), ay = p[0].y(), gx = p[2].x(), ey = p[2].y();
    const double r = double(ay) - p[1].y();
    const int rb = BaseRadius(p);
    const double v = double(p[3].y()) - ey;
    Tangents t;
    t.ellipseLeft = t.circleLeft = QPoint(DXSatDiff(gx, rb), ey);
    t.ellipseRight = t.circleRight = QPoint(DXSatSum(gx, rb), ey);
    // Heights are now offsets from the base centre along the axis, with w the sphere centre's. A
    // line of slope m crossing the axis at f touches the ellipse if f * f = m * m * o2 + T and the
    // circle if (w - f) squared = r2 * (1 + m * m). Removing m leaves a quadratic in f.
    const double o = rb, T = v * v, w = -std::abs(double(ay) - ey);
    const double o2 = o * o, r2 = r * r;
    const double disc = r2 * (o2 * o2 + o2 * w * w - r2 * o2 - T * o2 + r2 * T);
    // The negated test also stops a NaN. Equal radii would divide by zero below, and so would a
    // base of no width.
    if (!(disc > 0) || o2 == r2 || o == 0)
        return t;
    const double f1 = (o2 * w + std::sqrt(disc)) / (o2 - r2);
    const double f2 = (o2 * w - std::sqrt(disc)) / (o2 - r2);
    const bool below = ay >= ey; // the sphere's centre lies below the base plane
    // The roots of the example are about 351 and 647. With the sphere's centre level with or below
    // the plane the nearer crossing is taken, otherwise the farther.
    const double f = below ? (std::abs(f1) > std::abs(f2) ? f2 : f1) : (std::abs(f2) > std::abs(f1) ? f2 : f1);
    const double w2 = w - f;
    // The crossing must lie outside both curves, or the square roots for m and j would be of
    // negative numbers.
    if (f == 0 || f * f < T || w2 == 0 || w2 * w2 < r2)
        return t;
    // In the example the ellipse is touched at y 172 and 428 to either side of the axis, the
    // circle at y 121 and 360 to either side.
    const int ey2 = below ? DXSatSum(ey, DXTruncToInt(T / -f)) : DXSatDiff(ey, DXTruncToInt(T / -f));
    const double m = std::sqrt((f * f - T) / o2);
    const int i = DXSatAbsDiff(DXTruncToInt(m * -f * o2 / (m * m * o2 + T)), 0);
    const int cy = below ? DXSatSum(ay, DXTruncToInt(r2 / w2)) : DXSatDiff(ay, DXTruncToInt(r2 / w2));
    const double j = std::sqrt((w2 * w2 - r2) / r2);
    const int k = DXSatAbsDiff(DXTruncToInt(w2 * j * r2 / (j * j * r2 + r2)), 0);
    t.ellipseLeft = QPoint(DXSatDiff(gx, i), ey2);
    t.ellipseRight = QPoint(DXSatSum(gx, i), ey2);
    t.circleLeft = QPoint(DXSatDiff(ax, k), cy);
    t.circleRight = QPoint(DXSatSum(ax, k), cy);
    return t;
}

// Answers false and leaves the path untouched when the points describe no cap, among other cases
// when the base ellipse would reach the sphere's edge: 400 + 100 stays below 600 and passes. The
// points must be upright.
bool CDrawObject_Geometry_Solid_Sphere_Coronal::OutlinePath(const QPoint* p, QPainterPath& path)
{
    const int ax = p[0].x(), ay = p[0].y(), gx = p[2].x(), ey = p[2].y();
    const double r = double(ay) - p[1].y();
    const double rb = BaseRadius(p);
    const double v = double(p[3].y()) - ey;
    if (r <= 0 || rb == std::abs(v) || std::abs(double(ey) - ay) + std::abs(v) >= r)
        return false;
    const QRectF circle(ax - r, p[1].y(), 2 * r, 2 * r);
    // A flat ellipse needs its own branch, because DXEllipseAngle cannot tell its points apart.
    if (v == 0) {
        // Seen edge-on the base is a line under the arc of the sphere.
        DXArcThrough(path, circle, QPointF(gx + rb, ey), QPointF(gx - rb, ey), true, true);
        path.closeSubpath();
        return true;
    }
    const QRectF base = QRectF(gx - rb, ey - v, 2 * rb, 2 * v).normalized();
    const Tangents t = TangentsOf(p);
    // The outline runs along the lower half of the base, up the right tangent, back over the top
    // and down the left tangent; each piece starts where the last one ended.
    DXArcThrough(path, base, t.ellipseLeft, t.ellipseRight, false, true);
    path.lineTo(t.circleRight);
    DXArcThrough(path, circle, t.circleRight, t.circleLeft, true, false);
    path.lineTo(t.ellipseLeft);
    path.closeSubpath();
    return true;
}

// The sign of v decides what is seen of the base. Negative shows its underside, painted whole over
// the outline; positive hides its far edge, drawn with the hidden line; zero adds nothing.
void CDrawObject_Geometry_Solid_Sphere_Coronal::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    const tagDrawModes modes = GetDrawModes();
    QPainterPath outline;
    if (!OutlinePath(points, outline))
        return;
    const QPoint* p = points;
    const double rb = BaseRadius(p);
    const double v = double(p[3].y()) - p[2].y();
    QPen mainPen;
    m_propLine.GetPen(mainPen, modes);
    QBrush face, bottom;
    m_propFill.GetBrush(face, modes);
    m_propBottomFill.GetBrush(bottom, modes);
    painter.setPen(mainPen);
    painter.setBrush(face);
    DXDrawShownPath(painter, outline);
    const QRectF base = QRectF(p[2].x() - rb, p[2].y() - v, 2 * rb, 2 * v).normalized();
    if (v < 0) {
        painter.setBrush(bottom);
        painter.drawEllipse(base);
    } else if (v > 0) {
        const Tangents t = TangentsOf(p);
        QPainterPath far;
        // Runs between the same touching points as the outline's lower arc, so the two together
        // close the ellipse.
        DXArcThrough(far, base, t.ellipseLeft, t.ellipseRight, true, true);
        QPen hiddenPen;
        (modes.bDrawDragShape ? m_propLine : m_propHiddenLine).GetPen(hiddenPen, modes);
        DXStrokeShownPath(painter, far, hiddenPen);
    }
}

bool CDrawObject_Geometry_Solid_Sphere_Coronal::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 4)
        return false;
    QPoint p[4];
    QPoint q = devicePoint;
    DXUprightPoints(this, p, 4, q, true);
    const int rb = BaseRadius(p);
    const int e = DXSatAbsDiff(p[3].y(), p[2].y());
    const QRect base(QPoint(DXSatDiff(p[2].x(), rb), DXSatDiff(p[2].y(), e)),
                     QPoint(DXSatSum(p[2].x(), rb), DXSatSum(p[2].y(), e)));
    // The base is tested by itself with a margin of half the line plus 4 pixels, so it can be hit
    // even where OutlinePath gives no figure.
    if (DXInGrownEllipse(q, base, DXHalfLinePixels(this, m_propLine) + 4))
        return true;
    QPainterPath outline;
    return OutlinePath(p, outline) && outline.contains(q);
}

bool CDrawObject_Geometry_Solid_Sphere_Coronal::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    QPoint p[4];
    QPoint q = point;
    DXUprightPoints(this, p, 4, q, true);
    const int r = DXSatDiff(p[0].y(), p[1].y());
    const double e = double(p[0].y()) - p[2].y();
    // The lower bound of 0 keeps the root real when the plane lies outside the sphere; the base
    // then shrinks to almost no width.
    const double s = std::sqrt(std::max(0.0, double(r) * r - e * e));
    const QRect circle(QPoint(DXSatDiff(p[0].x(), r), DXSatDiff(p[0].y(), r)),
                       QPoint(DXSatDiff(DXSatSum(p[0].x(), r), 1), DXSatDiff(DXSatSum(p[0].y(), r), 1)));
    const int x = DXTruncToInt(p[2].x() - s);
    const QRect base = QRect(QPoint(x, DXSatReflect(p[2], p[3]).y()),
                             QPoint(DXTruncToInt(x + 2 * s - 1), DXSatDiff(p[3].y(), 1)));
    return CalculatePointToEllipse(q, circle.normalized()) < 6 || CalculatePointToEllipse(q, base.normalized()) < 6;
}

// The corners are found on the upright figure and then turned forward again, because base radius
// and heights mean nothing on turned points. Uniting with the initial null rectangle simply takes
// over the first corner.
QRect CDrawObject_Geometry_Solid_Sphere_Coronal::GetChangeRect()
{
    if (m_nPointCount < 4)
        return CGeometryObject::GetChangeRect();
    QPoint centre;
    const double angle = GetRotateInfo(centre);
    QPoint p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = RotatePoint(m_ptWorkPoints[i], centre, -angle);
    const int rb = BaseRadius(p);
    const QPoint corners[4] = {p[1], QPoint(p[0].x(), DXSatSum(p[2].y(), DXSatAbsDiff(p[3].y(), p[2].y()))),
                               QPoint(DXSatDiff(p[2].x(), rb), p[2].y()), QPoint(DXSatSum(p[2].x(), rb), p[3].y())};
    QRect r;
    for (const QPoint& c : corners) {
        const QPoint q = RotatePoint(c, centre, angle);
        r |= QRect(q, q);
    }
    return r;
}

void CDrawObject_Geometry_Solid_Sphere_Coronal::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 4)
        return;
    QPoint* w = m_ptWorkPoints;
    const int r = w[0].y() - w[1].y();
    // Room left between the base plane and the sphere's nearer pole, taken before a case moves any
    // point.
    const int height = r - std::abs(w[0].y() - w[2].y());
    switch (m_nDragType) {
    case 0: {
        if (r == 0)
            return;
        // The new radius is the distance from the centre to the dragged top, so it cannot turn
        // negative. Base and ellipse scale with it: dy 300 on the example gives radius 300, base
        // at y 400 and p[3] at 450. The old heights are saved because w[2] changes before w[3] is
        // worked out.
        const double n = std::trunc(std::sqrt(double(r - dy) * (r - dy) + double(dx) * dx));
        const int oldP2 = w[2].y(), oldP3 = w[3].y();
        w[1].ry() = DXTruncToInt(w[0].y() - n);
        w[2].ry() = DXTruncToInt(w[0].y() + std::trunc(double(oldP2 - w[0].y()) / r * n));
        w[3].ry() = DXTruncToInt(w[2].y() + std::trunc(double(oldP3 - oldP2) / r * n));
        break;
    }
    case 1: {
        if (height == 0)
            return;
        // The ellipse keeps its share of the room: 100 of 200 is 0.5, so moving the base down by
        // 100 to y 300 leaves room 300 and a half height of 150. The base stays 300 units or more
        // from both poles.
        const double q = double(w[3].y() - w[2].y()) / height;
        w[2].ry() = qBound(w[1].y() + 300, DXClampToInt(qint64(w[2].y()) + dy), w[0].y() + r - 300);
        w[3].ry() = w[2].y() + DXTruncToInt(q * (r - std::abs(w[0].y() - w[2].y())));
        break;
    }
    case 2:
        // The half height may change sign but not exceed the room, so with the base at y 200 and
        // room 200 the point moves between 0 and 400.
        w[3].ry() = qBound(w[2].y() - std::abs(height), DXClampToInt(qint64(w[3].y()) + dy), w[2].y() + std::abs(height));
        break;
    default: break;
    }
}
