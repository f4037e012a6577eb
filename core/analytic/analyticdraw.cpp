#include "analytic/analyticdraw.h"

#include "analytic/analyticargu.h"
#include "analytic/analyticcoordinate.h"
#include "analytic/propertygeometryanalytic.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "shapes/basicpolygon.h"
#include "shapes/shapepages.h"
#include "shapes/shapesupport.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

using Coordinate = CDrawObject_Geometry_Analytic_Coordinate;

namespace {

// The least distance kept between a hyperbola's points (0.01 mm).
constexpr int kHyperbolaGap = 300;

Coordinate* coordinateOf(CGeometryObject* o)
{
    Coordinate* c = DXAnalyticCoordinate(o->m_arrDeriveParent);
    return c && c->GetPointCount() >= 9 ? c : nullptr;
}

// While the user drags a handle of the coordinate system, the system hands
// the change to its curves with itself as the focus object: a curve then
// moves by the displacement of the origin (working minus committed), so it
// keeps its place against the axes. Every other change (the curve's own
// handle, a hot join) is the shape's. True when the curve followed.
bool followOrigin(CGeometryObject* o)
{
    if (CGeometryObject::m_nDragType < 0 || DXShapeRoot::IsFocused(o))
        return false;
    Coordinate* c = coordinateOf(o);
    if (!c || DXShapeRoot::FocusObject(o) != c)
        return false;
    const QPoint d = DXSubClamped(c->m_ptWorkPoints[4], DXAddClamped(c->GetRect().topLeft(), c->m_ptPoints[4]));
    for (int i = 0; i < o->GetPointCount(); ++i)
        o->m_ptWorkPoints[i] = DXAddClamped(o->m_ptWorkPoints[i], d);
    return true;
}

QPoint pagePoint(CGeometryObject* o, int i) { return DXAddClamped(o->GetRect().topLeft(), o->m_ptPoints[i]); }

// A value pair as a page position through the system, truncated.
QPoint valuePoint(Coordinate* c, double x, double y)
{
    QPoint p;
    c->ConvToPt1(p, x, y);
    return p;
}

// Pen of the line record and no brush; false when nothing is to be drawn.
bool selectCurvePen(CGeometryObject* o, QPainter& painter)
{
    o->m_propLine.Select(painter, o->GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    return painter.pen().style() != Qt::NoPen;
}

// The whole numbers t in [from, to] that can show where the painter's
// visible span along the curve's sample axis is [lo, hi].
bool visibleSpan(double lo, double hi, double margin, qint64 from, qint64 to, qint64& first, qint64& last)
{
    if (!(lo <= hi))
        return false;
    first = std::max<qint64>(from, qint64(std::max(std::floor(lo - margin), -4e18)));
    last = std::min<qint64>(to, qint64(std::min(std::ceil(hi + margin), 4e18)));
    return first <= last;
}

// One sample per device pixel, or per so many pixels that a paint stays
// bounded where nothing limits the visible span (a picture being recorded).
qint64 sampleStride(qint64 first, qint64 last)
{
    constexpr qint64 kMaxSamples = 1 << 18;
    return std::max<qint64>(1, (last - first) / kMaxSamples + 1);
}

QPoint offsetPoint(QPoint p, qint64 dx, qint64 dy)
{
    return QPoint(DXClampToInt(p.x() + dx), DXClampToInt(p.y() + dy));
}

// Box of a set of points, saturating.
QRect boxOf(std::initializer_list<QPoint> points)
{
    int left = points.begin()->x(), right = left, top = points.begin()->y(), bottom = top;
    for (const QPoint& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// p mirrored in the line x = axis (inX) or y = axis.
QPoint mirrored(QPoint p, int axis, bool inX)
{
    const int m = DXClampToInt(2 * qint64(axis) - (inX ? p.x() : p.y()));
    return inX ? QPoint(m, p.y()) : QPoint(p.x(), m);
}

bool insideHalfSizes(QPoint p, QPoint centre, QPoint corner)
{
    const qint64 hx = std::abs(qint64(corner.x()) - centre.x()), hy = std::abs(qint64(corner.y()) - centre.y());
    return std::abs(qint64(p.x()) - centre.x()) <= hx && std::abs(qint64(p.y()) - centre.y()) <= hy;
}

} // namespace

void ToPoints(QPoint* destination, QPoint* source, int count)
{
    if (count < 1 || !destination || !source)
        return;
    std::copy(source, source + count, destination);
}

// --- point ------------------------------------------------------------------------------

void CDrawObject_Geometry_Analytic_Draw_Point::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages,
                                                                         QStringList& titles)
{
    pages << new CPropertyGeometryAnalyticPoint(nullptr);
    titles << QStringLiteral("IDS_PROPERTY_COORDINATE");
}

void CDrawObject_Geometry_Analytic_Draw_Point::OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    if (page != 0) {
        CDrawObject_Basic_Point::OnInitPropertyDialogData(page - 1, sheet);
        return;
    }
    auto* values = dynamic_cast<tagAnalyticPointValues*>(sheet);
    Coordinate* c = coordinateOf(this);
    if (!values || !c || m_nPointCount < 1)
        return;
    const QPointF v = c->PageToValue(pagePoint(this, 0));
    values->m_dblX = v.x();
    values->m_dblY = v.y();
}

// The point moves to the coordinates entered, inside the axes or not.
bool CDrawObject_Geometry_Analytic_Draw_Point::OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    if (page != 0)
        return CDrawObject_Basic_Point::OnSavePropertyDialogData(page - 1, sheet);
    auto* values = dynamic_cast<tagAnalyticPointValues*>(sheet);
    Coordinate* c = coordinateOf(this);
    if (!values || !c || m_nPointCount < 2)
        return true;
    InitPt1();
    const QPoint d = DXSubClamped(valuePoint(c, values->m_dblX, values->m_dblY), m_ptWorkPoints[0]);
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = DXAddClamped(m_ptWorkPoints[i], d);
    AfterUserDefineSize();
    return true;
}

void CDrawObject_Geometry_Analytic_Draw_Point::ChangingSize(int dx, int dy)
{
    if (!followOrigin(this))
        CDrawObject_Basic_Point::ChangingSize(dx, dy);
}

// --- line -------------------------------------------------------------------------------

void CDrawObject_Geometry_Analytic_Draw_Line::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages,
                                                                        QStringList& titles)
{
    pages << new CPropertyGeometryAnalyticLine(nullptr);
    titles << QStringLiteral("IDS_PROPERTY_EQUATION");
}

// The general form through the two ends, limited to the segment's extent
// along the axis it runs closer to.
void CDrawObject_Geometry_Analytic_Draw_Line::OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    if (page != 0) {
        CDrawObject_Basic_Line::OnInitPropertyDialogData(page - 1, sheet);
        return;
    }
    auto* values = dynamic_cast<tagAnalyticLineValues*>(sheet);
    Coordinate* c = coordinateOf(this);
    if (!values || !c || m_nPointCount < 2)
        return;
    const QPoint p0 = pagePoint(this, 0), p1 = pagePoint(this, 1);
    const QPointF v0 = c->PageToValue(p0), v1 = c->PageToValue(p1);
    values->m_nForm = 0;
    if (p0.x() == p1.x()) {
        values->m_dblParam1 = 1;
        values->m_dblParam2 = 0;
        values->m_dblParam3 = -v0.x();
    } else if (p0.y() == p1.y()) {
        values->m_dblParam1 = 0;
        values->m_dblParam2 = 1;
        values->m_dblParam3 = -v0.y();
    } else {
        const double b = -(v1.x() - v0.x()) / (v1.y() - v0.y());
        values->m_dblParam1 = 1;
        values->m_dblParam2 = b;
        values->m_dblParam3 = -v0.x() - b * v0.y();
    }
    values->m_dblParam4 = 0;
    const bool flat = std::abs(qint64(p0.x()) - p1.x()) >= std::abs(qint64(p0.y()) - p1.y());
    values->m_bLimitX = flat ? 1 : 0;
    values->m_bLimitY = flat ? 0 : 1;
    values->m_dblXFrom = flat ? std::min(v0.x(), v1.x()) : -5.0;
    values->m_dblXTo = flat ? std::max(v0.x(), v1.x()) : 5.0;
    values->m_dblYFrom = flat ? -5.0 : std::min(v0.y(), v1.y());
    values->m_dblYTo = flat ? 5.0 : std::max(v0.y(), v1.y());
}

// The line becomes the part of the entered line that shows on the axes;
// with nothing showing it stays as it was.
bool CDrawObject_Geometry_Analytic_Draw_Line::OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    if (page != 0)
        return CDrawObject_Basic_Line::OnSavePropertyDialogData(page - 1, sheet);
    auto* values = dynamic_cast<tagAnalyticLineValues*>(sheet);
    Coordinate* c = coordinateOf(this);
    if (!values || !c || m_nPointCount < 2)
        return true;
    CAnalyticGeometryArgu_Line line;
    line.SaveDialogData(values);
    double x0 = 0, x1 = 0, low = 0, high = 0;
    if (!line.GetDrawRange(x0, x1, low, high, c))
        return true;
    double A = 0, B = 0, G = 0;
    line.GetNormalForm(A, B, G);
    const bool vertical = B == 0;
    InitPt1();
    m_ptWorkPoints[0] = valuePoint(c, x0, vertical ? low : line.Y(x0));
    m_ptWorkPoints[1] = valuePoint(c, vertical ? x0 : x1, vertical ? high : line.Y(x1));
    AfterUserDefineSize();
    return true;
}

// A handle of the line itself, or an end pulled by a hot join, is the
// line's own drag; only a change handed on by the system moves it along.
void CDrawObject_Geometry_Analytic_Draw_Line::ChangingSize(int dx, int dy)
{
    if (!followOrigin(this))
        CDrawObject_Basic_Line::ChangingSize(dx, dy);
}

// --- ellipse ----------------------------------------------------------------------------

namespace {

// The equation page's values: the centre and the semi-axes in the axes' units.
tagAnalyticEllipseValues shownEllipse(CDrawObject_Geometry_Analytic_Draw_Ellipse* ellipse, Coordinate& c)
{
    tagAnalyticEllipseValues values;
    const QPointF centre = c.PageToValue(pagePoint(ellipse, 4));
    values.m_dblH = centre.x();
    values.m_dblK = centre.y();
    values.m_dblA = (ellipse->m_nWidth / 2) / c.XScale();
    values.m_dblB = (ellipse->m_nHeight / 2) / c.YScale();
    return values;
}

} // namespace

void CDrawObject_Geometry_Analytic_Draw_Ellipse::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages,
                                                                           QStringList& titles)
{
    pages << new CPropertyGeometryAnalyticEllipse(nullptr);
    titles << QStringLiteral("IDS_PROPERTY_EQUATION");
}

void CDrawObject_Geometry_Analytic_Draw_Ellipse::OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    if (page != 0) {
        CDrawObject_Basic_Ellipse::OnInitPropertyDialogData(page - 1, sheet);
        return;
    }
    auto* values = dynamic_cast<tagAnalyticEllipseValues*>(sheet);
    Coordinate* c = coordinateOf(this);
    if (!values || !c || m_nPointCount < 7)
        return;
    *values = shownEllipse(this, *c);
}

// The ellipse takes the centre and semi-axes entered (a negative one by its
// length), inside the axes or not; the arc ends keep their directions from
// the centre on the new curve.
bool CDrawObject_Geometry_Analytic_Draw_Ellipse::OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    if (page != 0)
        return CDrawObject_Basic_Ellipse::OnSavePropertyDialogData(page - 1, sheet);
    auto* values = dynamic_cast<tagAnalyticEllipseValues*>(sheet);
    Coordinate* c = coordinateOf(this);
    if (!values || !c || m_nPointCount < 7)
        return true;
    const tagAnalyticEllipseValues shown = shownEllipse(this, *c);
    if (DXPageValuesAsShown({shown.m_dblH, shown.m_dblK, shown.m_dblA, shown.m_dblB},
                            {values->m_dblH, values->m_dblK, values->m_dblA, values->m_dblB}))
        return true;
    // Half of the int range at most, so that the frame stays within it.
    const int a = std::min(DXTruncToInt(std::abs(values->m_dblA * c->XScale())), 0x3fffffff);
    const int b = std::min(DXTruncToInt(std::abs(values->m_dblB * c->YScale())), 0x3fffffff);
    InitPt1();
    QPoint* w = m_ptWorkPoints;
    const double start = GetAdjustAtanAngle(w[4], w[5]), end = GetAdjustAtanAngle(w[4], w[6]);
    const QPoint o = valuePoint(c, values->m_dblH, values->m_dblK);
    w[0] = DXAddClamped(o, QPoint(0, -b));
    w[1] = DXAddClamped(o, QPoint(a, 0));
    w[2] = DXAddClamped(o, QPoint(0, b));
    w[3] = DXAddClamped(o, QPoint(-a, 0));
    w[4] = o;
    const double cf = std::cos(start), sf = std::sin(start), ce = std::cos(end), se = std::sin(end);
    auto onCurve = [&](double cosine, double sine) {
        const double u = a > 0 ? cosine / a : 0, v = b > 0 ? sine / b : 0;
        const double r = u == 0 && v == 0 ? 0 : 1.0 / std::sqrt(u * u + v * v);
        return DXAddClamped(o, QPoint(DXTruncToInt(r * cosine), -DXTruncToInt(r * sine)));
    };
    w[5] = onCurve(cf, sf);
    w[6] = onCurve(ce, se);
    AfterUserDefineSize();
    return true;
}

void CDrawObject_Geometry_Analytic_Draw_Ellipse::ChangingSize(int dx, int dy)
{
    if (!followOrigin(this))
        CDrawObject_Basic_Ellipse::ChangingSize(dx, dy);
}

// --- parabolas --------------------------------------------------------------------------

CDrawObject_Geometry_Analytic_Draw_Parabola::CDrawObject_Geometry_Analytic_Draw_Parabola(unsigned short n, long width,
                                                                                         long height, bool vertical)
    : CGeometryObject(n, width, height), m_bVertical(vertical)
{
    if (m_nPointCount >= 2) {
        const int w = DXClampToInt(width), h = DXClampToInt(height);
        m_ptPoints[0] = vertical ? QPoint(w / 2, h) : QPoint(0, h / 2);
        m_ptPoints[1] = vertical ? QPoint(w, 0) : QPoint(w, h);
    }
}

QRect CDrawObject_Geometry_Analytic_Draw_Parabola::GetChangeRect()
{
    if (m_nPointCount < 2)
        return CGeometryObject::GetChangeRect();
    const QPoint v = m_ptWorkPoints[0], e = m_ptWorkPoints[1];
    return boxOf({v, e, mirrored(e, m_bVertical ? v.x() : v.y(), m_bVertical)});
}

// Worked in the frame of a vertical axis: u along the axis's normal, w up
// and down the page; the horizontal parabola has x and y exchanged.
void CDrawObject_Geometry_Analytic_Draw_Parabola::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 2 || !selectCurvePen(this, painter))
        return;
    const bool vertical = m_bVertical;
    auto local = [vertical](QPoint p) { return vertical ? p : p.transposed(); };
    auto device = [vertical](double u, double w) { return vertical ? QPointF(u, w) : QPointF(w, u); };
    const QPoint v = local(points[0]), e = local(points[1]);
    const qint64 c = std::abs(qint64(e.x()) - v.x());
    if (v.y() == e.y() || c == 0) {
        painter.drawLine(device(double(v.x()) - c, v.y()), device(double(v.x()) + c, e.y()));
        return;
    }
    const double g = (double(v.y()) - e.y()) / (double(c) * c);
    const QRectF shown = DXVisibleRect(painter);
    const double lo = vertical ? shown.left() : shown.top(), hi = vertical ? shown.right() : shown.bottom();
    qint64 first = 0, last = 0;
    if (shown.isEmpty() || !visibleSpan(lo, hi, painter.pen().widthF() + 2, v.x() - c, v.x() + c, first, last))
        return;
    const qint64 stride = sampleStride(first, last);
    QPolygonF curve;
    curve.reserve(int((last - first) / stride) + 2);
    for (qint64 u = first;; u = std::min(u + stride, last)) {
        const double d = double(u) - v.x();
        curve << device(double(u), v.y() - g * d * d);
        if (u == last)
            break;
    }
    DXDrawShownPolyline(painter, curve);
}

void CDrawObject_Geometry_Analytic_Draw_Parabola::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 2 || followOrigin(this) || (k != 0 && k != 1))
        return;
    QPoint* w = m_ptWorkPoints;
    w[k] = DXAddClamped(w[k], QPoint(dx, dy));
    if (w[0] == w[1])
        w[k] = DXAddClamped(w[1 - k], QPoint(1, 1));
}

bool CDrawObject_Geometry_Analytic_Draw_Parabola::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 2)
        return false;
    return insideHalfSizes(devicePoint, DXDevicePoint(this, 0), DXDevicePoint(this, 1));
}

bool CDrawObject_Geometry_Analytic_Draw_Parabola::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 2)
        return false;
    const QPoint v = DXDevicePoint(this, 0), e = DXDevicePoint(this, 1);
    const int c = DXClampToInt(std::abs(qint64(m_bVertical ? e.x() - qint64(v.x()) : e.y() - qint64(v.y()))));
    if (m_bVertical) {
        if (c == 0 || v.y() == e.y())
            return CalculatePointToLineDistanceWithOutExtensionLine(point, offsetPoint(v, -c, 0),
                                                                    QPoint(offsetPoint(v, c, 0).x(), e.y())) < 5.0;
        // Either side of the axis and either opening: the rectangle from the
        // mirrored end's height to the vertex.
        return CalculatePointToParabolaV(point, QRect(QPoint(offsetPoint(v, -c, 0).x(), e.y()), offsetPoint(v, c, 0))) < 5;
    }
    if (c == 0 || v.x() == e.x())
        return CalculatePointToLineDistanceWithOutExtensionLine(point, offsetPoint(v, 0, -c),
                                                                QPoint(e.x(), offsetPoint(v, 0, c).y())) < 5.0;
    // The distance function measures a parabola opening to the right: one
    // opening to the left is measured in its mirror image.
    QPoint p = point, end = e;
    if (e.x() < v.x()) {
        p = mirrored(point, v.x(), true);
        end = mirrored(e, v.x(), true);
    }
    return CalculatePointToParabolaH(p, QRect(offsetPoint(v, 0, -c), QPoint(end.x(), offsetPoint(v, 0, c).y()))) < 5;
}

void CDrawObject_Geometry_Analytic_Draw_Parabola::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages,
                                                                            QStringList& titles)
{
    pages << new CPropertyGeometryAnalyticParabola(nullptr);
    titles << QStringLiteral("IDS_PROPERTY_EQUATION");
}

// The vertex form through the end: (x - h)^2 = 2p(y - k) for the vertical
// axis, (y - k)^2 = 2p(x - h) for the horizontal one, over the drawn span
// of the variable on the left; p = 0 where the end has no distance from
// the vertex across the axis (drawn as a straight segment).
void CDrawObject_Geometry_Analytic_Draw_Parabola::OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    auto* values = dynamic_cast<tagAnalyticParabolaValues*>(sheet);
    Coordinate* c = coordinateOf(this);
    if (page != 0 || !values || !c || m_nPointCount < 2)
        return;
    const QPointF v = c->PageToValue(pagePoint(this, 0)), e = c->PageToValue(pagePoint(this, 1));
    const double along = m_bVertical ? e.x() - v.x() : e.y() - v.y();
    const double across = m_bVertical ? e.y() - v.y() : e.x() - v.x();
    const double centre = m_bVertical ? v.x() : v.y();
    values->m_nForm = m_bVertical ? 2 : 3;
    values->m_dblParam1 = v.x();
    values->m_dblParam2 = v.y();
    values->m_dblParam3 = across != 0 ? along * along / (2 * across) : 0.0;
    values->m_dblFrom = centre - std::abs(along);
    values->m_dblTo = centre + std::abs(along);
}

bool CDrawObject_Geometry_Analytic_Draw_Parabola::OnSavePropertyDialogData(int, CObjectPropertySheet*) { return true; }

// --- hyperbolas -------------------------------------------------------------------------

CDrawObject_Geometry_Analytic_Draw_Hyperbola::CDrawObject_Geometry_Analytic_Draw_Hyperbola(unsigned short n,
                                                                                           long width, long height,
                                                                                           bool vertical)
    : CGeometryObject(n, width, height), m_bVertical(vertical)
{
    if (m_nPointCount >= 3) {
        const int w = DXClampToInt(width), h = DXClampToInt(height);
        m_ptPoints[0] = QPoint(w / 2, h / 2);
        m_ptPoints[1] = vertical ? QPoint(w / 2, 3 * h / 8) : QPoint(5 * w / 8, h / 2);
        m_ptPoints[2] = QPoint(w, 0);
    }
}

QRect CDrawObject_Geometry_Analytic_Draw_Hyperbola::GetChangeRect()
{
    if (m_nPointCount < 3)
        return CGeometryObject::GetChangeRect();
    const QPoint* w = m_ptWorkPoints;
    // The arm through the curve point, mirrored in both axes of the curve.
    const QPoint across = mirrored(w[2], m_bVertical ? w[1].x() : w[1].y(), m_bVertical);
    const QPoint along = mirrored(w[2], m_bVertical ? w[0].y() : w[0].x(), !m_bVertical);
    const QPoint both = mirrored(along, m_bVertical ? w[1].x() : w[1].y(), m_bVertical);
    return boxOf({w[0], w[1], w[2], across, along, both});
}

// Worked in the frame of the left-right hyperbola: u along its axis towards
// the drawn arm, w across it. The up-down hyperbola is its mirror image in
// the line y = -x, which takes "up" to "right" and "right" to "up".
void CDrawObject_Geometry_Analytic_Draw_Hyperbola::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3)
        return;
    const bool vertical = m_bVertical;
    auto local = [vertical](QPoint p) {
        return vertical ? QPointF(-double(p.y()), -double(p.x())) : QPointF(p);
    };
    auto device = [vertical](double u, double w) { return vertical ? QPointF(-w, -u) : QPointF(u, w); };
    const QPointF c = local(points[0]), v = local(points[1]), p = local(points[2]);
    const double a = v.x() - c.x();
    if (!(a > 0) || !(p.x() > v.x()) || !(p.y() < c.y()))
        return;
    const double ratio = (p.x() - c.x()) * (p.x() - c.x()) / (a * a) - 1;
    const double b = std::sqrt((p.y() - c.y()) * (p.y() - c.y()) / ratio);
    if (!std::isfinite(b) || !selectCurvePen(this, painter))
        return;
    const QRectF shown = DXVisibleRect(painter);
    if (shown.isEmpty())
        return;
    const double lo = vertical ? -shown.bottom() : shown.left(), hi = vertical ? -shown.top() : shown.right();
    const double margin = painter.pen().widthF() + 2;
    const qint64 from = qint64(v.x()) + 1, to = qint64(p.x());
    // The drawn arm's branch, then its mirror image in the other axis.
    for (int mirror = 0; mirror < 2; ++mirror) {
        qint64 first = 0, last = 0;
        const bool any = mirror == 0 ? visibleSpan(lo, hi, margin, from, to, first, last)
                                     : visibleSpan(2 * c.x() - hi, 2 * c.x() - lo, margin, from, to, first, last);
        if (!any)
            continue;
        auto at = [&](double u) { return mirror == 0 ? u : 2 * c.x() - u; };
        const qint64 stride = sampleStride(first, last);
        QPolygonF upper, lower;
        upper.reserve(int((last - first) / stride) + 3);
        lower.reserve(int((last - first) / stride) + 3);
        if (first == from) {
            upper << device(at(v.x()), v.y());
            lower << device(at(v.x()), v.y());
        }
        for (qint64 u = first;; u = std::min(u + stride, last)) {
            const double d = (double(u) - c.x()) / a;
            const double r = std::sqrt(d * d - 1) * b;
            upper << device(at(double(u)), v.y() - r);
            lower << device(at(double(u)), v.y() + r);
            if (u == last)
                break;
        }
        DXDrawShownPolyline(painter, upper);
        DXDrawShownPolyline(painter, lower);
    }
}

void CDrawObject_Geometry_Analytic_Draw_Hyperbola::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 3 || k < 0 || followOrigin(this))
        return;
    QPoint* w = m_ptWorkPoints;
    const int m = kHyperbolaGap;
    auto plus = [](int a, int d) { return DXClampToInt(qint64(a) + d); };
    if (k == 0) {
        // The centre slides along the axis, at least the gap from the vertex.
        if (m_bVertical)
            w[0].setY(std::max(plus(w[0].y(), dy), plus(w[1].y(), m)));
        else
            w[0].setX(std::min(plus(w[0].x(), dx), plus(w[1].x(), -m)));
    } else if (k == 1) {
        // The vertex slides along the axis between the centre and the curve point.
        if (m_bVertical) {
            int y = plus(w[1].y(), dy);
            if (y > plus(w[0].y(), -m))
                y = plus(w[0].y(), -m);
            else if (y < plus(w[2].y(), m))
                y = plus(w[2].y(), m);
            w[1].setY(y);
        } else {
            int x = plus(w[1].x(), dx);
            if (x > plus(w[2].x(), -m))
                x = plus(w[2].x(), -m);
            else if (x < plus(w[0].x(), m))
                x = plus(w[0].x(), m);
            w[1].setX(x);
        }
    } else {
        // The curve point stays right of and above the vertex.
        w[2] = DXAddClamped(w[2], QPoint(dx, dy));
        w[2].setX(std::max(w[2].x(), plus(w[1].x(), m)));
        w[2].setY(std::min(w[2].y(), plus(w[1].y(), -m)));
    }
}

bool CDrawObject_Geometry_Analytic_Draw_Hyperbola::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 3)
        return false;
    return insideHalfSizes(devicePoint, DXDevicePoint(this, 0), DXDevicePoint(this, 2));
}

bool CDrawObject_Geometry_Analytic_Draw_Hyperbola::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 3)
        return false;
    const QPoint c = DXDevicePoint(this, 0), v = DXDevicePoint(this, 1), p = DXDevicePoint(this, 2);
    if (m_bVertical)
        return CalculatePointToHyperbolaV(point, c, DXClampToInt(qint64(v.y()) - c.y()), p) < 5;
    return CalculatePointToHyperbolaH(point, c, DXClampToInt(qint64(v.x()) - c.x()), p) < 5;
}
