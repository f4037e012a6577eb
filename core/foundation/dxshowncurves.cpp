#include "foundation/dxshowncurves.h"

#include "foundation/dxpainter.h"

#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace {

// How far the rasterizer flattens a curve into halves at most.
constexpr int kFlattenLevels = 9;

struct Cubic
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

// The halves of b, in the rasterizer's arithmetic.
void halve(const Cubic &b, Cubic &first, Cubic &second)
{
    const double cx = (b.x2 + b.x3) * .5, cy = (b.y2 + b.y3) * .5;
    first.x1 = b.x1;
    first.y1 = b.y1;
    first.x2 = (b.x1 + b.x2) * .5;
    first.y2 = (b.y1 + b.y2) * .5;
    second.x4 = b.x4;
    second.y4 = b.y4;
    second.x3 = (b.x3 + b.x4) * .5;
    second.y3 = (b.y3 + b.y4) * .5;
    first.x3 = (first.x2 + cx) * .5;
    first.y3 = (first.y2 + cy) * .5;
    second.x2 = (second.x3 + cx) * .5;
    second.y2 = (second.y3 + cy) * .5;
    first.x4 = second.x1 = (first.x3 + second.x2) * .5;
    first.y4 = second.y1 = (first.y3 + second.y2) * .5;
}

// The lines the rasterizer makes of the curve b: halved, first half first,
// until a piece lies within threshold of its chord (measured against the
// chord's length in the L1 norm) or has been halved kFlattenLevels times.
void addFlattened(QPainterPath &out, const Cubic &b, double threshold)
{
    Cubic stack[kFlattenLevels + 1];
    int levels[kFlattenLevels + 1];
    stack[0] = b;
    levels[0] = kFlattenLevels;
    int top = 0;
    while (top >= 0) {
        const Cubic &c = stack[top];
        const double dy = c.y4 - c.y1, dx = c.x4 - c.x1;
        double l = std::abs(dx) + std::abs(dy), d;
        if (l > 1.) {
            d = std::abs(dx * (c.y1 - c.y2) - dy * (c.x1 - c.x2)) + std::abs(dx * (c.y1 - c.y3) - dy * (c.x1 - c.x3));
        } else {
            d = std::abs(c.x1 - c.x2) + std::abs(c.y1 - c.y2) + std::abs(c.x1 - c.x3) + std::abs(c.y1 - c.y3);
            l = 1.;
        }
        if (d < threshold * l || levels[top] == 0) {
            out.lineTo(c.x4, c.y4);
            --top;
        } else {
            const Cubic whole = c;
            halve(whole, stack[top + 1], stack[top]);
            levels[top + 1] = --levels[top];
            ++top;
        }
    }
}

// The device rectangle a painter shows, with the rasterizer's margin.
QRectF shownRect(const QPainter &g)
{
    const QPaintDevice *device = g.device();
    QRectF shown(0, 0, device->width(), device->height());
    if (g.hasClipping())
        shown &= g.combinedTransform().mapRect(g.clipBoundingRect());
    return shown.adjusted(-2, -2, 2, 2);
}

// Whether the points (device pixels) all lie left or right of shown, or
// above or below it.
bool besideShown(const QPointF (&d)[4], const QRectF &shown)
{
    auto all = [&](auto test) { return std::all_of(std::begin(d), std::end(d), test); };
    return all([&](QPointF p) { return p.x() < shown.left(); }) || all([&](QPointF p) { return p.x() > shown.right(); })
           || all([&](QPointF p) { return p.y() < shown.top(); })
           || all([&](QPointF p) { return p.y() > shown.bottom(); });
}

// outline with its curves as the rasterizer flattens them (threshold in
// the painter's frame), those beside shown (device pixels) as chords (none
// for a null shown).
QPainterPath flattened(const QPainterPath &outline, const QTransform &t, double threshold, const QRectF &shown)
{
    QPainterPath out;
    out.setFillRule(outline.fillRule());
    QPointF last;
    const int n = outline.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element &e = outline.elementAt(i);
        if (e.isMoveTo()) {
            out.moveTo(e);
        } else if (e.isLineTo()) {
            out.lineTo(e);
        } else if (i + 2 < n) {
            const QPointF c1 = e, c2 = outline.elementAt(i + 1), end = outline.elementAt(i + 2);
            const QPointF device[4] = {t.map(last), t.map(c1), t.map(c2), t.map(end)};
            if (!shown.isNull() && besideShown(device, shown))
                out.lineTo(end);
            else
                addFlattened(out, {last.x(), last.y(), c1.x(), c1.y(), c2.x(), c2.y(), end.x(), end.y()}, threshold);
            i += 2;
            last = end;
            continue;
        }
        last = e;
    }
    return out;
}

// Rows (device pixels) a shape must reach beyond the shown ones for the
// flattening to pay.
constexpr double kFarRows = 1024;

// Whether g is an antialiased raster painter whose fill of a shape whose
// ink lies in bounds (its frame) this can flatten and split; the
// rasterizer's flattening tolerance (in the painter's frame) if so.
bool flattenable(const QPainter &g, const QRectF &bounds, double &threshold)
{
    const QPaintEngine *engine = g.paintEngine();
    const QPaintDevice *device = g.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devicePixelRatioF() != 1
        || !g.testRenderHint(QPainter::Antialiasing) || g.worldTransform() != g.combinedTransform())
        return false;
    const QTransform t = g.combinedTransform();
    if (t.type() == QTransform::TxProject)
        return false;
    qreal scale = 1;
    qt_scaleForTransform(t, &scale);
    if (!(scale > 0))
        return false;
    threshold = 0.25 / scale;
    const QRectF d = t.mapRect(bounds);
    if (!DXWithinQtCoords(d))
        return false;
    const QRectF shown = shownRect(g);
    return d.top() < shown.top() - kFarRows || d.bottom() > shown.bottom() + kFarRows;
}

bool curved(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).isCurveTo())
            return true;
    return false;
}

} // namespace

void DXFillShownCurves(QPainter &g, const QPainterPath &path, const QBrush &brush)
{
    double threshold = 0;
    if (brush.style() != Qt::NoBrush && curved(path) && flattenable(g, path.controlPointRect(), threshold))
        DXFillShownPath(g, flattened(path, g.combinedTransform(), threshold, shownRect(g)), brush);
    else
        DXFillShownPath(g, path, brush);
}

void DXStrokeShownCurves(QPainter &g, const QPainterPath &path, const QPen &pen)
{
    // Thinner pens go through Qt's cosmetic stroker, which passes over what
    // lies outside the device. A stroke's outline is made under no
    // transform, so the painter's scale must leave Qt's stroker the same
    // tolerance.
    const double w = pen.widthF(), reach = DXPenReach(pen);
    double threshold = 0;
    if (pen.style() != Qt::SolidLine || pen.isCosmetic() || !(w > 1) || pen.brush().gradient()
        || !curved(path) || !flattenable(g, path.controlPointRect().adjusted(-reach, -reach, reach, reach), threshold)
        || float(threshold) != 0.25f) {
        DXStrokeShownPath(g, path, pen);
        return;
    }
    QPainterPath outline = QPainterPathStroker(pen).createStroke(path);
    outline.setFillRule(Qt::WindingFill);
    DXFillShownPath(g, flattened(outline, g.combinedTransform(), threshold, shownRect(g)), pen.brush());
}

void DXStrokeShownArc(QPainter &g, const QRectF &r, double start, double sweep)
{
    // The path DxQtCorrect_Painter_drawArc strokes.
    DXStrokeShownCurves(g, DXArcPath(r, start, sweep), g.pen());
}

QPainterPath DXFlattenedPath(const QPainterPath &path, double threshold)
{
    return flattened(path, QTransform(), threshold, QRectF());
}
