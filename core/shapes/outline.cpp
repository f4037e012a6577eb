/*
 * Records a figure in two parallel forms as it is described: painter paths grouped into parts, and
 * a flat list of pieces for measuring. The line and curve calls add to both, so what Draw paints
 * and what Distance measures stay in step; a bare MoveTo touches the path alone. All calls work on
 * the last part, which exists from construction on. The painter's pen and brush must be set before
 * Draw.
 */
#include "shapes/outline.h"

#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "shapes/pathrect.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QPoint rounded(QPointF p) { return QPoint(DXTruncToInt(std::round(p.x())), DXTruncToInt(std::round(p.y()))); }

// QRect built from two corners includes both, so right() and bottom() equal the rounded edges
// while width() is one more than their difference.
QRect cornersOf(const QRectF& r) { return QRect(rounded(r.topLeft()), rounded(r.bottomRight())); }

// The point of the ellipse in rect at a painter angle.
QPointF onEllipse(const QRectF& rect, double degrees)
{
    const double a = degrees * DX_PI / 180.0;
    return QPointF(rect.center().x() + rect.width() / 2 * std::cos(a), rect.center().y() - rect.height() / 2 * std::sin(a));
}

// The hit test's arcs run clockwise on the screen from three o'clock; an arc
// is handed over as the range [lo, hi] of counter-clockwise angles with lo
// in [0, 360), which its range check reads whole.
double arcDistance(QPoint p, const QRectF& rect, double start, double sweep)
{
    // A start of 90 with a sweep of -90 gives lo 0 and hi 90, handed over as start 270 and span
    // 90. When the range runs past 360 the start goes negative: lo 330 and span 60 give -30.
    double lo = std::min(start, start + sweep);
    const double span = std::abs(sweep);
    lo = std::fmod(lo, 360.0);
    if (lo < 0)
        lo += 360.0;
    const double hi = lo + span;
    return CalculatePointToArc(p, cornersOf(rect), 360.0 - hi, span);
}

} // namespace

void CDXOutline::NewPart(bool filled)
{
    // A path that holds nothing but a start point also counts as empty. Such a part is reused with
    // the new flag, so the filled part opened at construction can turn stroke-only.
    if (!m_parts.isEmpty() && m_parts.last().path.isEmpty()) {
        m_parts.last().filled = filled;
        return;
    }
    m_parts.append(Part{QPainterPath(), filled});
}

void CDXOutline::MoveTo(QPointF p) { m_parts.last().path.moveTo(p); }

void CDXOutline::LineTo(QPointF p)
{
    QPainterPath& path = m_parts.last().path;
    // The first point of a part becomes its start and leaves no piece to hit.
    if (path.elementCount() == 0) {
        path.moveTo(p);
        return;
    }
    Add(Piece{KindSegment, path.currentPosition(), p, {}, {}, {}, 0, 0});
    path.lineTo(p);
}

void CDXOutline::ArcTo(QRectF rect, double start, double sweep, double hitSweep)
{
    QPainterPath& path = m_parts.last().path;
    // The joining line is recorded before arcTo moves the current point. Gaps of half a unit or
    // less are taken as rounding and get no piece.
    const QPointF from = onEllipse(rect, start);
    if (path.elementCount() == 0)
        path.moveTo(from);
    else if (QLineF(path.currentPosition(), from).length() > 0.5)
        Add(Piece{KindSegment, path.currentPosition(), from, {}, {}, {}, 0, 0});
    Add(Piece{KindArc, {}, {}, {}, {}, rect, start, hitSweep != 0 ? hitSweep : sweep});
    path.arcTo(rect, start, sweep);
}

void CDXOutline::CubicTo(QPointF c1, QPointF c2, QPointF end)
{
    QPainterPath& path = m_parts.last().path;
    // Without this an empty path would begin the curve at the origin.
    if (path.elementCount() == 0)
        path.moveTo(c1);
    Add(Piece{KindBezier, path.currentPosition(), end, c1, c2, {}, 0, 0});
    path.cubicTo(c1, c2, end);
}

void CDXOutline::Close()
{
    QPainterPath& path = m_parts.last().path;
    if (path.elementCount() == 0)
        return;
    // The first point of the current subpath.
    QPointF first = path.currentPosition();
    // A part can hold several subpaths, so the search goes back to the latest move. The closing
    // edge becomes a piece only if it has length, and it must be added before closeSubpath changes
    // the current position.
    for (int i = path.elementCount() - 1; i >= 0; --i) {
        if (path.elementAt(i).isMoveTo()) {
            first = path.elementAt(i);
            break;
        }
    }
    if (first != path.currentPosition())
        Add(Piece{KindSegment, path.currentPosition(), first, {}, {}, {}, 0, 0});
    path.closeSubpath();
}

void CDXOutline::Polygon(const QPointF* points, int n)
{
    if (n <= 0)
        return;
    MoveTo(points[0]);
    for (int i = 1; i < n; ++i)
        LineTo(points[i]);
    Close();
}

void CDXOutline::Ellipse(QRectF rect)
{
    Add(Piece{KindEllipse, {}, {}, {}, {}, rect, 0, 0});
    m_parts.last().path.addEllipse(rect);
}

void CDXOutline::RoundedRect(QRectF rect, double r)
{
    // The sides and arcs run clockwise, each arc starting where the side before it ends. For a 100
    // by 60 box at the origin with r 10, the top side ends at (90,0) and the arc in box
    // (80,0,20,20) goes on to (100,10).
    const double L = rect.left(), T = rect.top(), R = rect.right(), B = rect.bottom(), d = 2 * r;
    MoveTo(QPointF(L + r, T));
    LineTo(QPointF(R - r, T));
    ArcTo(QRectF(R - d, T, d, d), 90, -90);
    LineTo(QPointF(R, B - r));
    ArcTo(QRectF(R - d, B - d, d, d), 0, -90);
    LineTo(QPointF(L + r, B));
    ArcTo(QRectF(L, B - d, d, d), 270, -90);
    LineTo(QPointF(L, T + r));
    ArcTo(QRectF(L, T, d, d), 180, -90);
    Close();
}

double CDXOutline::DeviceDistance(CGeometryObject* object, QPoint point,
                                  const std::function<void(CDXOutline&, const QPoint*)>& build)
{
    QVector<QPoint> device = DXUnturnedDevicePoints(object, point);
    CDXOutline outline;
    build(outline, device.data());
    return outline.Distance(point);
}

void CDXOutline::Line(QPointF a, QPointF b)
{
    // A stroke-only part is continued, and it stays current afterwards: a filled figure that
    // follows needs NewPart(true) first.
    if (m_parts.last().filled)
        NewPart(false);
    MoveTo(a);
    LineTo(b);
}

void CDXOutline::Arc(QRectF rect, double start, double sweep)
{
    if (m_parts.last().filled)
        NewPart(false);
    // Moving to the arc's start leaves ArcTo no gap to join from the previous piece.
    MoveTo(onEllipse(rect, start));
    ArcTo(rect, start, sweep);
}

QPainterPath CDXOutline::FilledPath() const
{
    QPainterPath all;
    for (const Part& part : m_parts) {
        if (part.filled)
            all.addPath(part.path);
    }
    return all;
}

void CDXOutline::Draw(QPainter& painter) const
{
    for (const Part& part : m_parts) {
        // The part opened at construction may have stayed unused.
        if (part.path.isEmpty())
            continue;
        if (part.filled)
            DXDrawShownPath(painter, part.path);
        else
            DXStrokeShownPath(painter, part.path, painter.pen());
    }
}

double CDXOutline::Distance(QPoint point) const
{
    double best = DX_HIT_NONE;
    for (const Piece& piece : m_pieces) {
        double d = DX_HIT_NONE;
        switch (piece.kind) {
        case KindSegment:
            d = CalculatePointToLineDistanceWithOutExtensionLine(point, rounded(piece.a), rounded(piece.b));
            break;
        case KindArc:
            d = arcDistance(point, piece.rect, piece.start, piece.sweep);
            break;
        case KindBezier:
            // The piece keeps its end in b, so the curve's order is a, c, d, b.
            d = CalculateBeizer(point, rounded(piece.a), rounded(piece.c), rounded(piece.d), rounded(piece.b));
            break;
        case KindEllipse:
            d = CalculatePointToEllipse(point, cornersOf(piece.rect));
            break;
        }
        best = std::min(best, d);
    }
    return best;
}
