#include "shapes/basicparabola.h"

#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "shapes/basicpolygon.h"
#include "shapes/shapesupport.h"

#include <QPainter>
#include <QPolygon>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Whole numbers x in [0, last] whose samples can show in [lo, hi] of the
// painter's x axis; margin covers the pen and a sample's neighbours.
bool visibleSamples(const QPainter& painter, double last, double margin, double& first, double& end)
{
    const QRectF visible = DXVisibleRect(painter);
    if (visible.isEmpty() || !(last >= 0))
        return false;
    first = std::max(0.0, std::floor(visible.left() - margin));
    end = std::min(std::floor(last), std::ceil(visible.right() + margin));
    return first <= end;
}

double penMargin(const QPainter& painter) { return painter.pen().widthF() + 2; }

// Distance from (u, v) to the polyline through (x, f(x)) at the whole
// numbers x from 0 to last, as the curve is drawn; only the pieces within
// reach of the tolerance are measured.
template <typename F>
double distanceToSampled(double u, double v, double last, F&& f)
{
    const double lo = std::max(0.0, std::floor(u - 6)), hi = std::min(std::floor(last), std::ceil(u + 6));
    if (!(lo <= hi))
        return DX_HIT_NONE;
    double best = DX_HIT_NONE;
    QPointF previous(lo, f(lo));
    best = std::hypot(previous.x() - u, previous.y() - v);
    for (double x = lo + 1; x <= hi; ++x) {
        const QPointF next(x, f(x));
        // Segment distance from (u, v).
        const QPointF d = next - previous;
        const double len2 = d.x() * d.x() + d.y() * d.y();
        double t = len2 > 0 ? ((u - previous.x()) * d.x() + (v - previous.y()) * d.y()) / len2 : 0;
        t = std::min(1.0, std::max(0.0, t));
        best = std::min(best, std::hypot(previous.x() + t * d.x() - u, previous.y() + t * d.y() - v));
        previous = next;
    }
    return best;
}

// The point p seen from the frame of a base line from o in direction a:
// x along the line, y across it (down the page when the line points right).
QPointF inLineFrame(QPointF p, QPointF o, double a) { return RotatePoint(p, o, -a) - o; }

bool containsPoint(std::initializer_list<QPoint> corners, QPoint p)
{
    return QPolygon(QVector<QPoint>(corners)).containsPoint(p, Qt::OddEvenFill);
}

} // namespace

// --- parabola through two ends -----------------------------------------------------------

CDrawObject_Basic_Parabola::CDrawObject_Basic_Parabola(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureLine(n, width, height)
{
    if (m_nPointCount >= 3) {
        m_ptPoints[1] = QPoint(int(width), 0);
        m_ptPoints[2] = QPoint(int(width / 2), int(height));
    }
}

void CDrawObject_Basic_Parabola::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3)
        return;
    painter.setRenderHints(QPainter::Antialiasing);
    if (!SelectStrokePen(painter))
        return;
    const double a = GetAdjustAtanAngle(points[0], points[1]);
    const QPoint v = RotatePoint(points[2], points[0], -a);
    const double c = Distance(points[0], points[1]) / 2;
    const double d = double(v.y()) - points[0].y();
    if (c == 0 || d == 0) {
        painter.drawLine(points[0], points[1]);
        return;
    }
    painter.save();
    DxQtCorrect_UseRotateTransformDrawMode(painter, points, 2);
    const double k = d / (c * c);
    double first = 0, end = 0;
    if (visibleSamples(painter, 2 * c, penMargin(painter), first, end)) {
        QPolygonF curve;
        curve.reserve(int(end - first) + 1);
        for (double x = first; x <= end; ++x)
            curve << QPointF(x, d - (x - c) * (x - c) * k);
        DXDrawShownPolyline(painter, curve);
    }
    painter.restore();
}

void CDrawObject_Basic_Parabola::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 3)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 2) {
        // The vertex stays on the perpendicular bisector of the chord.
        w[2] = DXAddClamped(w[2], QPoint(dx, dy));
        const QPoint m = CenterPoint(w[0], w[1]);
        const double phi = GetAdjustAtanAngle(w[1], w[0]) + DX_PI_2;
        const QPoint along(DXTruncToInt(3000 * std::cos(phi)), -DXTruncToInt(3000 * std::sin(phi)));
        w[2] = GetUprightPoint(w[2], DXAddClamped(m, along), DXSubClamped(m, along));
        return;
    }
    if (k != 0 && k != 1)
        return;
    // The vertex keeps its height above the middle of the chord.
    const int h = DXSubClamped(RotatePoint(w[2], w[0], -GetAdjustAtanAngle(w[0], w[1])), w[0]).y();
    CDrawObject_Basic_PureLine::ChangingSize(dx, dy);
    const int half = DXTruncToInt(Distance(w[0], w[1])) / 2;
    w[2] = RotatePoint(DXAddClamped(w[0], QPoint(half, h)), w[0], GetAdjustAtanAngle(w[0], w[1]));
}

bool CDrawObject_Basic_Parabola::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 3)
        return false;
    const QPoint p0 = DXDevicePoint(this, 0), p1 = DXDevicePoint(this, 1), p2 = DXDevicePoint(this, 2);
    const QPoint d = DXSubClamped(p2, CenterPoint(p0, p1));
    return containsPoint({p0, p1, DXAddClamped(p1, d), DXAddClamped(p0, d)}, devicePoint);
}

bool CDrawObject_Basic_Parabola::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 3)
        return false;
    const QPoint p0 = DXDevicePoint(this, 0), p1 = DXDevicePoint(this, 1), p2 = DXDevicePoint(this, 2);
    const double a = GetAdjustAtanAngle(p0, p1);
    const double c = Distance(p0, p1) / 2;
    const double d = double(RotatePoint(p2, p0, -a).y()) - p0.y();
    if (c == 0 || d == 0)
        return CalculatePointToLineDistanceWithOutExtensionLine(point, p0, p1) <= 5.0;
    const QPointF q = inLineFrame(QPointF(point), QPointF(p0), a);
    const double k = d / (c * c);
    return distanceToSampled(q.x(), q.y(), 2 * c, [&](double x) { return d - (x - c) * (x - c) * k; }) <= 5.0;
}

// --- half parabolas ------------------------------------------------------------------------

namespace {

// The half parabola from the vertex p0 to p1 in device coordinates, the
// axis horizontal (x grows with the square of the step in y) or vertical.
void drawHalfParabola(QPainter& painter, const QPoint* p, bool horizontal)
{
    const double dx = double(p[1].x()) - p[0].x(), dy = double(p[1].y()) - p[0].y();
    if (dx == 0 || dy == 0) {
        painter.drawLine(p[0], p[1]);
        return;
    }
    const double steps = horizontal ? std::abs(dy) : std::abs(dx);
    const double k = horizontal ? std::abs(dx / (dy * dy)) : std::abs(dy / (dx * dx));
    const double sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
    auto at = [&](double t) {
        return horizontal ? QPointF(p[0].x() + sx * k * t * t, p[0].y() + sy * t)
                          : QPointF(p[0].x() + sx * t, p[0].y() + sy * k * t * t);
    };
    // The steps run along the axis across which the curve is sampled; only
    // those that can show are drawn.
    const QRectF visible = DXVisibleRect(painter);
    if (visible.isEmpty())
        return;
    const double margin = penMargin(painter);
    const double origin = horizontal ? p[0].y() : p[0].x();
    const double sign = horizontal ? sy : sx;
    const double lo = horizontal ? visible.top() : visible.left();
    const double hi = horizontal ? visible.bottom() : visible.right();
    double t0 = sign > 0 ? lo - origin : origin - hi, t1 = sign > 0 ? hi - origin : origin - lo;
    t0 = std::max(0.0, std::floor(t0 - margin));
    t1 = std::min(steps, std::ceil(t1 + margin));
    if (!(t0 <= t1))
        return;
    QPolygonF curve;
    curve.reserve(int(t1 - t0) + 1);
    for (double t = t0; t <= t1; ++t)
        curve << (t == 0 ? QPointF(p[0]) : at(t));
    DXDrawShownPolyline(painter, curve);
}

void drawHalf(CDrawObject_Basic_PureLine* object, QPainter& painter, QPoint* points, bool horizontal)
{
    if (!points || object->m_nPointCount < 2)
        return;
    painter.setRenderHints(QPainter::Antialiasing);
    if (!object->SelectStrokePen(painter))
        return;
    drawHalfParabola(painter, points, horizontal);
}

// Inside the right triangle of the vertex, the end and the corner on the
// vertex's side of the axis.
bool halfContains(CDrawObject_Basic_PureLine* object, QPoint p, bool horizontal)
{
    if (object->m_nPointCount < 2)
        return false;
    const QPoint p0 = DXDevicePoint(object, 0), p1 = DXDevicePoint(object, 1);
    const QPoint corner = horizontal ? QPoint(p0.x(), p1.y()) : QPoint(p1.x(), p0.y());
    return containsPoint({p0, p1, corner}, p);
}

} // namespace

void CDrawObject_Basic_ParabolaHHalf::DrawNormal(QPainter& painter, QPoint* points)
{
    drawHalf(this, painter, points, true);
}

bool CDrawObject_Basic_ParabolaHHalf::PtInRegion(QPoint devicePoint) { return halfContains(this, devicePoint, true); }

void CDrawObject_Basic_ParabolaVHalf::DrawNormal(QPainter& painter, QPoint* points)
{
    drawHalf(this, painter, points, false);
}

bool CDrawObject_Basic_ParabolaVHalf::PtInRegion(QPoint devicePoint) { return halfContains(this, devicePoint, false); }

// --- sine ------------------------------------------------------------------------------------

namespace {

// Amplitude and period of the wave from its base line p0-p1 and crest p2,
// in the unit of the points; the period is 0 for a crest above the start.
struct SineWave
{
    double angle = 0;
    double length = 0;
    double amplitude = 0;
    double period = 0;

    SineWave(QPoint p0, QPoint p1, QPoint p2)
        : angle(GetAdjustAtanAngle(p0, p1)), length(Distance(p0, p1))
    {
        const QPoint q = RotatePoint(p2, p0, -angle);
        amplitude = double(q.y()) - p0.y();
        period = 4 * std::abs(double(q.x()) - p0.x());
    }
    bool IsFlat() const { return amplitude == 0 || period == 0; }
    double At(double x) const { return std::sin(std::fmod(x, period) / period * DX_2PI) * amplitude; }
};

} // namespace

CDrawObject_Basic_Sin::CDrawObject_Basic_Sin(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureLine(n, width, height)
{
    if (m_nPointCount >= 3) {
        m_ptPoints[0] = QPoint(0, int(height / 2));
        m_ptPoints[1] = QPoint(int(width), int(height / 2));
        m_ptPoints[2] = QPoint(int(width / 4), 0);
    }
}

void CDrawObject_Basic_Sin::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 3)
        return;
    if (!SelectStrokePen(painter))
        return;
    const SineWave wave(points[0], points[1], points[2]);
    // Without an amplitude, or with a crest above the start (no period),
    // the wave is its base line.
    if (wave.IsFlat()) {
        painter.drawLine(points[0], points[1]);
        return;
    }
    painter.save();
    DxQtCorrect_UseRotateTransformDrawMode(painter, points, 2);
    double first = 0, end = 0;
    // The samples make a chain of cubic pieces of three; the first drawn
    // starts a whole piece early, out of sight.
    if (visibleSamples(painter, wave.length, penMargin(painter) + 6, first, end)) {
        first -= std::fmod(first, 3);
        QVector<QPointF> samples;
        samples.reserve(int(end - first) + 1);
        for (double x = first; x <= end; ++x)
            samples << QPointF(x, wave.At(x));
        DxQtCorrect_Painter_StrokeCurve(painter, painter.pen(), samples, samples.size());
    }
    painter.restore();
}

void CDrawObject_Basic_Sin::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 3)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 2) {
        CGeometryObject::ChangingSize(dx, dy);
        return;
    }
    if (k != 0 && k != 1)
        return;
    // Period and amplitude stay: the crest keeps its place in the frame of
    // the base line.
    const QPoint offset = DXSubClamped(RotatePoint(w[2], w[0], -GetAdjustAtanAngle(w[0], w[1])), w[0]);
    CDrawObject_Basic_PureLine::ChangingSize(dx, dy);
    w[2] = RotatePoint(DXAddClamped(w[0], offset), w[0], GetAdjustAtanAngle(w[0], w[1]));
}

void CDrawObject_Basic_Sin::GetRgnExtra(int& tolX, int& tolY)
{
    CDrawObject_Basic_PureLine::GetRgnExtra(tolX, tolY);
    if (m_nPointCount < 3)
        return;
    const SineWave wave(m_ptPoints[0], m_ptPoints[1], m_ptPoints[2]);
    tolY = std::max<long>(tolY, ToPixel(DXTruncToInt(std::abs(wave.amplitude))));
}

bool CDrawObject_Basic_Sin::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 3)
        return false;
    const QPoint p0 = DXDevicePoint(this, 0), p1 = DXDevicePoint(this, 1), p2 = DXDevicePoint(this, 2);
    const SineWave wave(p0, p1, p2);
    if (wave.IsFlat())
        return CalculatePointToLineDistanceWithOutExtensionLine(point, p0, p1) <= 5.0;
    const QPointF q = inLineFrame(QPointF(point), QPointF(p0), wave.angle);
    return distanceToSampled(q.x(), q.y(), wave.length, [&](double x) { return wave.At(x); }) <= 5.0;
}
