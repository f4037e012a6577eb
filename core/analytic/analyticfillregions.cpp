// The regions the region fills of the constructions take for the curves:
// each kind that bounds an area gives it in device pixels, sampled one
// device pixel at a time as the curve is drawn; the others give the frame.
#include "analytic/analyticcoordinate.h"
#include "analytic/analyticcurve.h"
#include "analytic/analyticsampler.h"
#include "foundation/dxpainter.h"
#include "shapes/shapesupport.h"

#include <QtGui/QPolygon>
#include <QtGui/QRegion>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The coordinate system whose device points the fills hand over: they
// pass those of the curve's first parent, or the curve's own where it has
// any. Only a damaged file gives a curve points or another first parent
// (of fewer points). Null when the points are not the system's.
CDrawObject_Geometry_Analytic_Coordinate* systemOf(CDrawObject_Geometry_Analytic_Define* curve, const QPoint* points)
{
    CDrawObject_Geometry_Analytic_Coordinate* c = curve->GetCoordinate();
    if (!points || !c || curve->GetPointCount() != 0 || curve->m_arrDeriveParent.isEmpty()
        || curve->m_arrDeriveParent.first() != c || c->GetPointCount() < 9)
        return nullptr;
    return c;
}

// A value point as a device point, the verdict of the axes not asked.
QPoint D(CDrawObject_Geometry_Analytic_Coordinate* c, double x, double y)
{
    QPoint p;
    c->ConvToPtDraw(p, x, y);
    return p;
}

// Calls f(s) from start to exactly end, one step apart (capped as the
// drawing's walk is); start alone when the range is shorter than a step.
template <class F>
void walk(double start, double end, double step, F&& f)
{
    f(start);
    step = DXCurveStep(step, start, end);
    if (!(step > 0) || !(end >= start + step))
        return;
    for (double s = start + step;; ) {
        f(s);
        if (s >= end)
            break;
        const double next = std::min(end, s + step);
        s = next > s ? next : end;
    }
}

// The region of a closed polygon of device points (odd-even).
QRegion polygonRegion(const QPolygon& polygon)
{
    return polygon.size() >= 3 ? DxQtCorrect_CreatePolygonRgn(polygon.constData(), polygon.size()) : QRegion();
}

// The area above a function graph up to the top of the frame: the graph
// from start to end (a missing value counts as 0), then up the right edge
// and back along the top.
QRegion regionAbove(CDrawObject_Geometry_Analytic_Define* curve, const QPoint* p)
{
    CDrawObject_Geometry_Analytic_Coordinate* c = systemOf(curve, p);
    CAnalyticGeometryArgu* argu = curve->GetArgu();
    double start = 0, end = 0, low = 0, high = 0;
    if (!c || !argu || !argu->GetDrawRange(start, end, low, high, c))
        return QRegion();
    QPolygon polygon;
    walk(start, end, CDrawObject_Geometry_Analytic_Define::PixelStep(c), [&](double s) {
        polygon << D(c, s, argu->Y(s));
    });
    const int firstY = polygon.first().y(), lastY = polygon.last().y();
    polygon << QPoint(p[1].x(), lastY) << p[1] << p[0] << QPoint(p[0].x(), firstY);
    return polygonRegion(polygon);
}

// The extent in device pixels of the points along x (or y): of the frame's
// corners, the first four of a system's points.
double frameExtent(const QPoint* points, int count, bool alongY)
{
    int lo = alongY ? points[0].y() : points[0].x(), hi = lo;
    for (int i = 1; i < count; ++i) {
        lo = std::min(lo, alongY ? points[i].y() : points[i].x());
        hi = std::max(hi, alongY ? points[i].y() : points[i].x());
    }
    return double(hi) - lo;
}

// One device pixel along the system's x (or y) axis in values, unrounded
// (the walk's step is that pixel rounded down to whole 0.01 mm); infinite
// when the system gives none.
double pixelLength(CDrawObject_Geometry_Analytic_Coordinate* c, bool alongY)
{
    const double pixel = DXShapeRoot::DblMMToPixel(c, 1.0);
    const double scale = alongY ? c->YScale() : c->XScale();
    const double length = 1.0 / pixel / scale;
    return pixel > 0 && length > 0 ? length : HUGE_VAL;
}

} // namespace

void CDrawObject_Geometry_Analytic_Define::GetFillRgn(QRegion& region, QPoint* points)
{
    region = QRegion();
    if (systemOf(this, points))
        region = DxQtCorrect_CreatePolygonRgn(points, 4);
}

// The side of the line that holds the top of the axis box (or, for a line
// rising from the bottom edge, the side that holds its bottom right).
void CDrawObject_Geometry_Analytic_Define_Line::GetFillRgn(QRegion& region, QPoint* points)
{
    region = QRegion();
    CDrawObject_Geometry_Analytic_Coordinate* c = systemOf(this, points);
    auto* argu = dynamic_cast<CAnalyticGeometryArgu_Line*>(m_pArgu.get());
    if (!c || !argu)
        return;
    const QPoint* p = points;
    double A = 0, B = 0, G = 0;
    argu->GetNormalForm(A, B, G);
    double xl = 0, xr = 0, yb = 0, yt = 0;
    c->GetXAxisRange(xl, xr);
    c->GetYAxisRange(yb, yt);
    if (A == 0 && B == 0)
        return;
    if (A == 0) {
        const int h = D(c, xl, -G / B).y();
        if (h >= p[0].y())
            DxQtCorrect_CreateRectRgn(region, p[0].x(), p[0].y(), p[1].x(), h);
        return;
    }
    if (B == 0) {
        const int v = D(c, -G / A, yb).x();
        if (v <= p[1].x())
            DxQtCorrect_CreateRectRgn(region, v, p[1].y(), p[2].x(), p[2].y());
        return;
    }
    auto yAt = [&](double x) { return -(A * x + G) / B; };
    auto xAt = [&](double y) { return -(B * y + G) / A; };
    const double yL = yAt(xl), yR = yAt(xr);
    const QPoint C0 = D(c, xl, yt), C1 = D(c, xr, yt), C2 = D(c, xr, yb);
    const QPoint L = D(c, xl, yL), R = D(c, xr, yR);
    auto T = [&] { return D(c, xAt(yt), yt); };
    auto Bt = [&] { return D(c, xAt(yb), yb); };
    // Where the line enters and leaves the box: above it, inside, below.
    const int left = yL >= yt ? 0 : yL > yb ? 1 : 2;
    const int right = yR >= yt ? 0 : yR > yb ? 1 : 2;
    QPolygon polygon;
    switch (left * 3 + right) {
    case 1: polygon << T() << C1 << R; break;
    case 2: polygon << T() << C1 << C2 << Bt(); break;
    case 3: polygon << L << C0 << T(); break;
    case 4: polygon << L << C0 << C1 << R; break;
    case 5: polygon << L << C0 << C1 << C2 << Bt(); break;
    case 6:
    case 7: polygon << Bt() << C2 << R; break;
    default: break; // wholly above or wholly below the box
    }
    region = polygonRegion(polygon);
}

// The arc over the drawable range closed by its chord.
void CDrawObject_Geometry_Analytic_Define_Parabola::GetFillRgn(QRegion& region, QPoint* points)
{
    region = QRegion();
    CDrawObject_Geometry_Analytic_Coordinate* c = systemOf(this, points);
    double start = 0, end = 0, low = 0, high = 0;
    if (!c || !m_pArgu->GetDrawRange(start, end, low, high, c))
        return;
    const bool inverse = m_pArgu->IsInverseForm();
    QPolygon polygon;
    walk(start, end, PixelStep(c, inverse), [&](double s) {
        const double v = m_pArgu->Y(s);
        polygon << (inverse ? D(c, v, s) : D(c, s, v));
    });
    region = polygonRegion(polygon);
}

void CDrawObject_Geometry_Analytic_Define_Ellipse::GetFillRgn(QRegion& region, QPoint* points)
{
    region = QRegion();
    CDrawObject_Geometry_Analytic_Coordinate* c = systemOf(this, points);
    auto* argu = dynamic_cast<CAnalyticGeometryArgu_Ellipse*>(m_pArgu.get());
    if (!c || !argu)
        return;
    const QPoint a = D(c, argu->m_dH - argu->m_dA, argu->m_dK + argu->m_dB);
    const QPoint b = D(c, argu->m_dH + argu->m_dA, argu->m_dK - argu->m_dB);
    DxQtCorrect_CreateElliptiQRegion(region, a.x(), a.y(), b.x(), b.y());
}

// Each branch that shows: from the range's end along the lower arm to the
// vertex and back along the upper arm.
void CDrawObject_Geometry_Analytic_Define_Hyperbola::GetFillRgn(QRegion& region, QPoint* points)
{
    region = QRegion();
    CDrawObject_Geometry_Analytic_Coordinate* c = systemOf(this, points);
    auto* argu = dynamic_cast<CAnalyticGeometryArgu_Hyperbola*>(m_pArgu.get());
    double start = 0, end = 0, low = 0, high = 0;
    if (!c || !argu || !argu->GetDrawRange(start, end, low, high, c))
        return;
    const bool inverse = argu->IsInverseForm();
    const double step = PixelStep(c, inverse);
    const double a = std::abs(argu->m_dA);
    auto at = [&](double s, double v) { return inverse ? D(c, v, s) : D(c, s, v); };
    // The branch between the range end `from` and the vertex `to`.
    auto branch = [&](double from, double to) {
        QPolygon lower, upper;
        auto sample = [&](double s) {
            double v1 = 0, v2 = 0;
            const int n = argu->GetY(v1, v2, s);
            if (n <= 0)
                return;
            lower << at(s, v1);
            upper << at(s, n == 2 ? v2 : v1);
        };
        if (from <= to)
            walk(from, to, step, sample);
        else
            walk(to, from, step, sample);
        // Both arms run from the range end to the vertex and back (the upper
        // one taken in the walk's order and turned once: put in front sample
        // by sample it cost the square of the samples).
        if (from > to)
            std::reverse(lower.begin(), lower.end());
        else
            std::reverse(upper.begin(), upper.end());
        return polygonRegion(lower + upper);
    };
    const double hLeft = argu->m_dH - a, hRight = argu->m_dH + a;
    // A vertex far beyond the frame would have the walk cross every pixel
    // on the way to it: a branch is cut two pixels beyond the frame's side
    // (its arms closed there), which leaves every pixel of the frame as it
    // was. Frames hold their axes, so that side lies within the frame's
    // extent along the walk beyond the axes' range.
    double sAxisMin = 0, sAxisMax = 0;
    if (inverse)
        c->GetYAxisRange(sAxisMin, sAxisMax);
    else
        c->GetXAxisRange(sAxisMin, sAxisMax);
    const double reach = (frameExtent(points, 4, inverse) + 2) * pixelLength(c, inverse);
    const double near = std::isfinite(reach) ? sAxisMin - reach : -HUGE_VAL;
    const double far = std::isfinite(reach) ? sAxisMax + reach : HUGE_VAL;
    if (start < hLeft)
        region = branch(start, std::min(hLeft, std::max(far, start)));
    if (end > hRight)
        region = region.united(branch(end, std::max(hRight, std::min(near, end))));
}

void CDrawObject_Geometry_Analytic_Define_ExpLog::GetFillRgn(QRegion& region, QPoint* points)
{
    region = regionAbove(this, points);
}

void CDrawObject_Geometry_Analytic_Define_SinCos::GetFillRgn(QRegion& region, QPoint* points)
{
    region = regionAbove(this, points);
}
