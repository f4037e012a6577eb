#include "foundation/dxpainter.h"

#include "foundation/dxshowncurves.h"
#include "foundation/geometryhelpers.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>
#include <QtGui/QPolygon>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <utility>
#include <vector>

namespace {

int countOf(long n)
{
    return n < 1 ? 0 : DXClampToInt(qint64(n));
}

QPolygon polygonOf(const QPoint *p, long n)
{
    const int count = p ? countOf(n) : 0;
    return QPolygon(QVector<QPoint>(p, p + count));
}

// Qt's polygon scanner gives up on a polygon more than 2^16 pixels high or
// wide (answering an empty region and leaving what it built; its ellipse
// constructor even a region that crashes the next operation): such a
// polygon is clipped to the 2^16 pixels around the origin, about which
// objects draw, so that what a page shows of it is still filled.
constexpr int kRegionReach = 1 << 15; // device pixels either way

// The window of the innermost DXRegionWindow, or null.
const QRect *g_pRegionWindow = nullptr;

qint64 ceilDiv(qint64 a, qint64 b) // b > 0
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// An edge of a polygon being scanned: it crosses the rows from top to the
// one before bottom, from x at its top by dx over dy rows.
struct ScanEdge
{
    int top, bottom;
    qint64 x, dx, dy;
    int winding;
};

// The first row below row k of an edge (both counted from its top) where
// its crossing, held to the window's columns (from the left one to one
// past the right one), differs from row k's; LLONG_MAX when no row of the
// edge does. Held so, the crossings give a row the same pixels in the
// window as they are.
qint64 nextCrossingChange(const ScanEdge &e, qint64 k, const QRect &window)
{
    if (e.dx == 0)
        return LLONG_MAX;
    const qint64 v = ceilDiv(k * e.dx, e.dy);
    const qint64 left = qint64(window.left()) - e.x, right = qint64(window.right()) + 1 - e.x;
    if (e.dx > 0) {
        // Leftwards of the window it waits for x past its left column.
        const qint64 t = std::max(v, left);
        if (v >= right || t >= e.dx)
            return LLONG_MAX;
        return t * e.dy / e.dx + 1;
    }
    const qint64 t = std::min(v, right);
    if (v <= left || t <= e.dx)
        return LLONG_MAX;
    return ceilDiv((1 - t) * e.dy, -e.dx);
}

// The part of QRegion(polygon, rule) inside window, scanned over the
// window's rows alone. Qt steps each edge from its top vertex, one row at a
// time, to x = top x + ceil(k dx / dy) on the k-th row below it, the edge
// covering its rows from the top one to the one before its bottom; a row is
// filled from each edge where the fill begins to the pixel before the edge
// where it ends. The same x come here in closed form, so the rows are
// exactly the ones Qt scans. Rows that must come out as the one above them
// are not scanned.
QRegion windowedRegion(const QPolygon &polygon, Qt::FillRule rule, const QRect &window)
{
    using Edge = ScanEdge;
    std::vector<Edge> edges;
    const int n = polygon.size();
    edges.reserve(size_t(n));
    int yMin = INT_MAX, yMax = INT_MIN;
    for (int i = 0; i < n; ++i) {
        QPoint a = polygon.at(i), b = polygon.at((i + 1) % n);
        if (a.y() == b.y())
            continue;
        int winding = 1;
        if (a.y() > b.y()) {
            std::swap(a, b);
            winding = -1;
        }
        edges.push_back({a.y(), b.y(), a.x(), qint64(b.x()) - a.x(), qint64(b.y()) - a.y(), winding});
        yMin = std::min(yMin, a.y());
        yMax = std::max(yMax, b.y());
    }
    std::sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) { return a.top < b.top; });
    const int first = std::max(yMin, window.top());
    const qint64 end = std::min<qint64>(yMax, qint64(window.bottom()) + 1);
    if (edges.empty() || first >= end)
        return QRegion();
    QVector<QRect> rects;
    QVector<QRect> row, band;
    int bandTop = first;
    auto closeBand = [&](int bottom) {
        for (const QRect &r : qAsConst(band))
            rects << QRect(QPoint(r.left(), bandTop), QPoint(r.right(), bottom));
    };
    std::vector<std::pair<qint64, int>> crossings;
    // The edges that cross the row: taken in by their tops, dropped after
    // their last rows.
    std::vector<const Edge *> active;
    size_t next = 0;
    for (qint64 y = first; y < end;) {
        for (; next < edges.size() && edges[next].top <= y; ++next)
            active.push_back(&edges[next]);
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge *e) { return e->bottom <= y; }),
                     active.end());
        crossings.clear();
        for (const Edge *e : active)
            crossings.push_back({e->x + ceilDiv((y - e->top) * e->dx, e->dy), e->winding});
        std::sort(crossings.begin(), crossings.end());
        row.clear();
        int winding = 0;
        qint64 start = 0;
        for (const auto &c : crossings) {
            const bool was = rule == Qt::OddEvenFill ? (winding & 1) != 0 : winding != 0;
            winding += rule == Qt::OddEvenFill ? 1 : c.second;
            const bool is = rule == Qt::OddEvenFill ? (winding & 1) != 0 : winding != 0;
            if (!was && is) {
                start = c.first;
            } else if (was && !is) {
                const qint64 l = std::max<qint64>(start, window.left()), r = std::min<qint64>(c.first - 1, window.right());
                if (l > r)
                    continue;
                if (!row.isEmpty() && row.last().right() + 1 >= l)
                    row.last().setRight(int(std::max<qint64>(row.last().right(), r)));
                else
                    row << QRect(QPoint(int(l), int(y)), QPoint(int(r), int(y)));
            }
        }
        bool same = row.size() == band.size();
        for (int i = 0; same && i < row.size(); ++i)
            same = row.at(i).left() == band.at(i).left() && row.at(i).right() == band.at(i).right();
        if (!same) {
            closeBand(int(y) - 1);
            band = row;
            bandTop = int(y);
        }
        // The rows below give the same pixels until an edge begins or ends
        // or a crossing moves within the window's columns.
        qint64 change = next < edges.size() ? std::min<qint64>(end, edges[next].top) : end;
        for (const Edge *e : active) {
            change = std::min<qint64>(change, e->bottom);
            const qint64 k = nextCrossingChange(*e, y - e->top, window);
            if (k != LLONG_MAX)
                change = std::min(change, e->top + k);
        }
        y = std::max(y + 1, change);
    }
    closeBand(int(end) - 1);
    QRegion region;
    if (!rects.isEmpty())
        region.setRects(rects.constData(), rects.size());
    return region;
}

QRegion scannedRegion(const QPolygon &polygon, Qt::FillRule rule)
{
    const QRect bounds = polygon.boundingRect();
    const QRect *window = g_pRegionWindow;
    auto scan = [&](const QPolygon &p) {
        if (window && !window->contains(p.boundingRect()))
            return windowedRegion(p, rule, *window);
        return QRegion(p, rule);
    };
    if (polygon.isEmpty() || (bounds.width() <= 2 * kRegionReach && bounds.height() <= 2 * kRegionReach))
        return scan(polygon);
    QPainterPath path;
    path.setFillRule(rule);
    path.addPolygon(QPolygonF(polygon));
    path.closeSubpath();
    QPainterPath reach;
    reach.addRect(QRectF(-kRegionReach, -kRegionReach, 2 * kRegionReach, 2 * kRegionReach));
    return scan(path.intersected(reach).toFillPolygon(QTransform()).toPolygon());
}

QRegion fillRegionOf(const QPainterPath &path)
{
    return scannedRegion(path.toFillPolygon(QTransform()).toPolygon(), Qt::OddEvenFill);
}

QRect spanRect(long x1, long y1, long x2, long y2)
{
    const qint64 l = std::min<qint64>(x1, x2), t = std::min<qint64>(y1, y2);
    const qint64 w = std::llabs(qint64(x2) - x1), h = std::llabs(qint64(y2) - y1);
    return QRect(DXClampToInt(l), DXClampToInt(t), DXClampToInt(w), DXClampToInt(h));
}

// Cubic segments (c1, c2, end) from index first on, while a whole segment
// remains; answers the index one past the last point used.
int addCubics(QPainterPath &path, const QPoint *p, int n, int first)
{
    int i = first;
    for (; i + 2 < n; i += 3)
        path.cubicTo(QPointF(p[i]), QPointF(p[i + 1]), QPointF(p[i + 2]));
    return i;
}

// A chain: move to p[0], then whole segments only.
int addChain(QPainterPath &path, const QPoint *p, long n)
{
    const int count = p ? countOf(n) : 0;
    if (count < 1)
        return 0;
    path.moveTo(QPointF(p[0]));
    return addCubics(path, p, count, 1);
}

QPainterPath chainPath(const QPoint *p, long n)
{
    QPainterPath path;
    addChain(path, p, n);
    return path;
}

QPainterPath segmentPath(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3)
{
    QPainterPath path;
    DxQtCorrect_Path_AddBezier(path, x0, y0, x1, y1, x2, y2, x3, y3);
    return path;
}

// Triples (control, control, end) from p[0], which is also the start.
QPainterPath curvePath(const QVector<QPointF> &p)
{
    QPainterPath path;
    if (p.isEmpty())
        return path;
    path.moveTo(p[0]);
    for (int k = 0; k < p.size() - 2; k += 3)
        path.cubicTo(p[k], p[k + 1], p[k + 2]);
    return path;
}


// --- shown rows ------------------------------------------------------------------
//
// Qt hands a filled outline to its rasterizer in 1/64 pixel, which walks
// each edge from its start row by row, in 1/256 pixel: at the boundary
// between two rows the edge stands at start x + floor(rows down * dx / dy).
// A point of the 1/64 grid just outside the shown rows, close enough to the
// edge that the part from it gives the same x at every shown row boundary
// (checked row by row), splits the edge without moving a pixel: the part
// outside is skipped at once.

// The most pieces of a broken line whose pen is turned into its outline
// here: past that Qt's stroker, which leaves out the joins it cannot show,
// is quicker than the outline made whole.
constexpr int kOutlineElements = 256;

// How far outside the shown rows a split is looked for, in 1/64 pixel.
constexpr int kSplitSearch = 1 << 14;
// Rows (1/256 pixel) an edge must reach past the shown ones to be split.
constexpr qint64 kSplitReach = 4 * 256;

// A point in 1/64 pixel of the device.
struct GridPoint
{
    qint64 x = 0, y = 0;
};

// How a painter's frame meets Qt's grid: a painter that translates by whole
// 64ths keeps its frame and its curves (the split points are put back in
// it exactly); a turned one is drawn in device pixels, straight edges only.
struct ShownRows
{
    QTransform map;
    bool device = false;
    double tx = 0, ty = 0;
    qint64 top = 0, bottom = 0; // row boundaries shown, in 1/256 pixel
    qint64 left = 0, right = 0; // columns shown, in 1/64 pixel
    qint64 splitReach = kSplitReach; // how far past the shown rows an edge is split
    int splitSearch = kSplitSearch;  // ... and how far a split is looked for

    GridPoint onGrid(QPointF p) const
    {
        const QPointF d = device ? map.map(p) : QPointF(p.x() + tx, p.y() + ty);
        return {qRound64(d.x() * 64), qRound64(d.y() * 64)};
    }
    QPointF fromGrid(GridPoint g) const
    {
        return device ? QPointF(double(g.x) / 64, double(g.y) / 64) : QPointF(double(g.x) / 64 - tx, double(g.y) / 64 - ty);
    }
};

bool solidOrNone(const QBrush &brush)
{
    return brush.style() == Qt::NoBrush || brush.style() == Qt::SolidPattern;
}

bool logicalBrush(const QBrush &brush)
{
    return !brush.gradient() || brush.gradient()->coordinateMode() == QGradient::LogicalMode;
}

// Whether splitting a shape whose ink lies in bounds (the painter's frame)
// can save anything and keeps every pixel; the rows if so.
bool shownRowsFor(const QPainter &g, const QRectF &bounds, const QBrush &brush, const QPen &pen, ShownRows &rows)
{
    const QPaintEngine *engine = g.paintEngine();
    const QPaintDevice *device = g.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devicePixelRatioF() != 1
        || !g.testRenderHint(QPainter::Antialiasing) || !logicalBrush(brush) || !logicalBrush(pen.brush()))
        return false;
    const QTransform t = g.combinedTransform();
    rows.map = t;
    rows.tx = t.dx();
    rows.ty = t.dy();
    if (t.type() <= QTransform::TxTranslate) {
        rows.device = rows.tx * 64 != std::floor(rows.tx * 64) || rows.ty * 64 != std::floor(rows.ty * 64);
    } else {
        // Turned only: a pen keeps its width.
        const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
        if (t.type() > QTransform::TxRotate || std::abs(a * a + b * b - 1) > 1e-9 || std::abs(c * c + d * d - 1) > 1e-9
            || std::abs(a * c + b * d) > 1e-9)
            return false;
        rows.device = true;
    }
    if (rows.device && (!solidOrNone(brush) || !solidOrNone(pen.brush())))
        return false;
    const QRectF d = t.mapRect(bounds);
    if (!DXWithinQtCoords(d))
        return false;
    double top = 0, bottom = device->height(), left = 0, right = device->width();
    if (g.hasClipping()) {
        const QRectF clip = t.mapRect(g.clipBoundingRect());
        top = std::max(top, clip.top());
        bottom = std::min(bottom, clip.bottom());
        left = std::max(left, clip.left());
        right = std::min(right, clip.right());
    }
    top = std::floor(top) - 2;
    bottom = std::ceil(bottom) + 2;
    if (top >= bottom || (d.top() >= top && d.bottom() <= bottom))
        return false;
    rows.top = qint64(top) * 256;
    rows.bottom = qint64(bottom) * 256;
    rows.left = (qint64(std::floor(left)) - 2) * 64;
    rows.right = (qint64(std::ceil(right)) + 2) * 64;
    return true;
}

qint64 floorDiv(qint64 a, qint64 b) // b > 0
{
    const qint64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Where the rasterizer puts the edge s-e (1/256 pixel) at the row boundary y.
qint64 rasterX(qint64 sx, qint64 sy, qint64 ex, qint64 ey, qint64 y)
{
    const qint64 dy = ey - sy;
    return sx + floorDiv((dy > 0 ? y - sy : sy - y) * (ex - sx), dy > 0 ? dy : -dy);
}

// A grid point on the edge a-b outside the shown rows, on a's side (fromA)
// or b's, from which the part of the edge through the shown rows stands
// where the whole edge stands at each of their boundaries.
bool findSplit(GridPoint a, GridPoint b, bool fromA, const ShownRows &rows, GridPoint &split)
{
    const qint64 ax = a.x * 4, ay = a.y * 4, bx = b.x * 4, by = b.y * 4;
    const qint64 span = by > ay ? by - ay : ay - by, dx = bx - ax;
    const qint64 first = std::max(rows.top, -floorDiv(-std::min(ay, by), 256) * 256);
    const qint64 last = std::min(rows.bottom, std::max(ay, by));
    if (span == 0 || first > last)
        return false;
    // How far (in 1/span) a part may pass to the right of the edge, or to its
    // left, and still give every shown boundary the same x.
    qint64 right = span, left = span;
    for (qint64 y = first; y <= last; y += 256) {
        const qint64 n = (y > ay ? y - ay : ay - y) * dx;
        const qint64 r = n - floorDiv(n, span) * span;
        right = std::min(right, span - r);
        left = std::min(left, r);
    }
    const qint64 outside = fromA ? a.y : b.y;
    const bool above = outside * 4 < rows.top;
    const qint64 step = above ? -1 : 1;
    qint64 y = above ? rows.top / 4 - 1 : rows.bottom / 4 + 1;
    for (int k = 0; k < rows.splitSearch && (above ? y > outside : y < outside); ++k, y += step) {
        const qint64 n = (y * 4 > ay ? y * 4 - ay : ay - y * 4) * dx;
        const qint64 below = ax + floorDiv(n, span); // the edge's x there, rounded down (1/256)
        for (qint64 x : {floorDiv(below, 4) * 4, floorDiv(below, 4) * 4 + 4}) {
            const qint64 error = (x - ax) * span - n;
            if ((error >= 0 && error >= right) || (error < 0 && -error > left))
                continue;
            bool same = true;
            for (qint64 row = first; same && row <= last; row += 256)
                same = rasterX(ax, ay, bx, by, row)
                       == (fromA ? rasterX(x, y * 4, bx, by, row) : rasterX(ax, ay, x, y * 4, row));
            if (same) {
                split = {x / 4, y};
                return true;
            }
        }
    }
    return false;
}

bool farFromRows(GridPoint p, const ShownRows &rows)
{
    return p.y * 4 < rows.top - rows.splitReach || p.y * 4 > rows.bottom + rows.splitReach;
}

bool intoRows(GridPoint a, GridPoint b, const ShownRows &rows)
{
    return std::min(a.y, b.y) * 4 < rows.bottom && std::max(a.y, b.y) * 4 > rows.top
           && (farFromRows(a, rows) || farFromRows(b, rows));
}

// Whether the curve a, c1, c2, b lies wholly left or right of the shown
// columns, or above or below the shown rows.
bool besideShown(GridPoint a, GridPoint c1, GridPoint c2, GridPoint b, const ShownRows &rows)
{
    const qint64 left = std::min({a.x, c1.x, c2.x, b.x}), right = std::max({a.x, c1.x, c2.x, b.x});
    const qint64 top = std::min({a.y, c1.y, c2.y, b.y}), bottom = std::max({a.y, c1.y, c2.y, b.y});
    return right < rows.left || left > rows.right || bottom * 4 < rows.top || top * 4 > rows.bottom;
}

// How finely a curve is halved to find it beside what shows.
constexpr int kCurveDepth = 10;
// A curve smaller than this (1/64 pixel) costs Qt less than its chords cost
// to find: it is left whole.
constexpr qint64 kBigCurve = 8192 * 64;
// Rows (1/256 pixel) a chord must span to be split.
constexpr qint64 kLongChord = 1024 * 256;
constexpr qint64 kCurveFinest = 4 * 64; // a piece this small that comes near stops the search

bool bigCurve(const QPointF (&p)[4], const ShownRows &rows)
{
    const GridPoint a = rows.onGrid(p[0]), c1 = rows.onGrid(p[1]), c2 = rows.onGrid(p[2]), b = rows.onGrid(p[3]);
    return std::max({a.x, c1.x, c2.x, b.x}) - std::min({a.x, c1.x, c2.x, b.x}) > kBigCurve
           || std::max({a.y, c1.y, c2.y, b.y}) - std::min({a.y, c1.y, c2.y, b.y}) > kBigCurve;
}

// The ends of pieces of the curve p[0..3] (the painter's frame) that each
// lie beside what shows, appended to ends; false if the curve comes near
// the shown part.
bool besidePieces(const QPointF (&p)[4], const ShownRows &rows, int depth, QVector<QPointF> &ends)
{
    const GridPoint a = rows.onGrid(p[0]), c1 = rows.onGrid(p[1]), c2 = rows.onGrid(p[2]), b = rows.onGrid(p[3]);
    if (besideShown(a, c1, c2, b, rows)) {
        ends << p[3];
        return true;
    }
    const qint64 size = std::max(std::max({a.x, c1.x, c2.x, b.x}) - std::min({a.x, c1.x, c2.x, b.x}),
                                 std::max({a.y, c1.y, c2.y, b.y}) - std::min({a.y, c1.y, c2.y, b.y}));
    if (depth == 0 || size < kCurveFinest)
        return false;
    const QPointF ab = (p[0] + p[1]) / 2, bc = (p[1] + p[2]) / 2, cd = (p[2] + p[3]) / 2;
    const QPointF abc = (ab + bc) / 2, bcd = (bc + cd) / 2, mid = (abc + bcd) / 2;
    const QPointF first[4] = {p[0], ab, abc, mid}, second[4] = {mid, bcd, cd, p[3]};
    return besidePieces(first, rows, depth - 1, ends) && besidePieces(second, rows, depth - 1, ends);
}

// The edge a-b (to is b in the output's frame), split where it runs into
// the shown rows from a few rows or more outside them.
bool addShownLine(QPainterPath &out, GridPoint a, GridPoint b, QPointF to, const ShownRows &rows)
{
    auto far = [&](GridPoint p) { return farFromRows(p, rows); };
    GridPoint split;
    bool changed = false;
    if (intoRows(a, b, rows)) {
        if (far(a) && findSplit(a, b, true, rows, split)) {
            out.lineTo(rows.fromGrid(split));
            a = split;
            changed = true;
        }
        if (far(b) && findSplit(a, b, false, rows, split)) {
            out.lineTo(rows.fromGrid(split));
            changed = true;
        }
    }
    out.lineTo(to);
    return changed;
}

// path with its straight edges split, in the frame it is drawn in (the
// device's for a turned painter); closed, each figure gets its closing edge
// too, as a fill closes it. Empty where a turned painter meets a curve.
//
// A curve that keeps away from the shown part is drawn as the chords of
// pieces of it that each lie beside that part: the rasterizer takes from
// what lies beside only what its ends give (nothing right of, above or
// below the shown part, and along each shown row left of it the cover
// between the ends, whatever way the outline runs there), and it walks a
// chord far quicker than a curve many views long. changed tells whether
// anything was split or replaced.
QPainterPath shownPath(const QPainterPath &path, const ShownRows &rows, bool closed, bool &changed)
{
    QPainterPath out;
    out.setFillRule(path.fillRule());
    QPointF start, last;
    GridPoint gridStart, gridLast;
    auto frame = [&](QPointF p) { return rows.device ? rows.fromGrid(rows.onGrid(p)) : p; };
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (closed && i > 0 && last != start)
                changed |= addShownLine(out, gridLast, gridStart, frame(start), rows);
            out.moveTo(frame(e));
            start = last = e;
            gridStart = gridLast = rows.onGrid(e);
        } else if (e.isLineTo()) {
            const GridPoint to = rows.onGrid(e);
            changed |= addShownLine(out, gridLast, to, frame(e), rows);
            last = e;
            gridLast = to;
        } else {
            if (rows.device || i + 2 >= n)
                return QPainterPath();
            const QPointF curve[4] = {last, e, path.elementAt(i + 1), path.elementAt(i + 2)};
            QVector<QPointF> ends;
            if (bigCurve(curve, rows) && besidePieces(curve, rows, kCurveDepth, ends)) {
                for (const QPointF &end : ends) {
                    // Only a long chord is worth its split.
                    const GridPoint to = rows.onGrid(end);
                    if (std::abs(to.y - gridLast.y) * 4 > kLongChord)
                        addShownLine(out, gridLast, to, end, rows);
                    else
                        out.lineTo(end);
                    gridLast = to;
                }
                changed = true;
            } else {
                out.cubicTo(curve[1], curve[2], curve[3]);
                gridLast = rows.onGrid(curve[3]);
            }
            last = curve[3];
            i += 2;
        }
    }
    if (closed && n > 0 && last != start)
        changed |= addShownLine(out, gridLast, gridStart, frame(start), rows);
    return out;
}

// What a pen adds about a shape, at most.
double penReach(const QPen &pen)
{
    if (pen.style() == Qt::NoPen)
        return 0;
    const double w = std::max(1.0, pen.widthF());
    return w * std::max({1.0, pen.miterLimit(), DXPenWidthsReach(pen)}) + 2;
}

// The broken line of path that starts at element first, its pieces sorted
// by comesNear (piece k runs from point k to k + 1): end, the element after
// it; kept, whether a piece comes near or meets one that does; whole,
// whether the line ends where it starts and is joined there where that
// join can show, so that it is kept whole.
struct NearLine
{
    int end = 0;
    int pieces = 0;
    std::vector<char> isNear;
    bool whole = false;
    bool kept(int k) const
    {
        return isNear[size_t(k)] || (k > 0 && isNear[size_t(k - 1)]) || (k + 1 < pieces && isNear[size_t(k + 1)]);
    }
};

template <typename Near>
NearLine nearLine(const QPainterPath &path, int first, Near comesNear)
{
    NearLine line;
    const int n = path.elementCount();
    line.end = first + 1;
    while (line.end < n && path.elementAt(line.end).isLineTo())
        ++line.end;
    line.pieces = line.end - first - 1;
    line.isNear.resize(size_t(std::max(line.pieces, 0)));
    for (int k = 0; k < line.pieces; ++k)
        line.isNear[size_t(k)] = comesNear(path.elementAt(first + k), path.elementAt(first + k + 1));
    const bool closed = line.pieces > 1 && QPointF(path.elementAt(first)) == QPointF(path.elementAt(line.end - 1));
    line.whole = line.pieces < 1 || (closed && (line.kept(0) || line.kept(line.pieces - 1)));
    return line;
}

// path, open broken lines only, without the pieces whose pen cannot reach
// what shows: each line is cut into the runs of pieces that come near the
// shown part, with one piece more at each end. A cut falls where a piece
// far outside meets another far outside, so its cap stands where the join
// stood, out of sight, and the pen's outline keeps every edge that shows.
// A closed figure whose start shows is kept whole (its join there shows).
// dropped tells whether anything was left out.
QPainterPath nearRuns(const QPainterPath &path, const ShownRows &rows, double reach, bool &dropped)
{
    const QRectF shown(QPointF(double(rows.left) / 64 - rows.tx, double(rows.top) / 256 - rows.ty),
                       QPointF(double(rows.right) / 64 - rows.tx, double(rows.bottom) / 256 - rows.ty));
    const QRectF near = shown.adjusted(-reach, -reach, reach, reach);
    auto comesNear = [&](QPointF a, QPointF b) {
        return std::max(a.x(), b.x()) >= near.left() && std::min(a.x(), b.x()) <= near.right()
               && std::max(a.y(), b.y()) >= near.top() && std::min(a.y(), b.y()) <= near.bottom();
    };
    QPainterPath out;
    dropped = false;
    const int n = path.elementCount();
    for (int first = 0; first < n;) {
        const NearLine line = nearLine(path, first, comesNear);
        const int end = line.end, pieces = line.pieces;
        const bool whole = line.whole;
        auto kept = [&](int k) { return line.kept(k); };
        for (int k = 0; k < pieces || (whole && k == 0); ++k) {
            if (whole) {
                out.moveTo(path.elementAt(first));
                for (int j = first + 1; j < end; ++j)
                    out.lineTo(path.elementAt(j));
                break;
            }
            if (!kept(k)) {
                dropped = true;
                continue;
            }
            if (k == 0 || !kept(k - 1))
                out.moveTo(path.elementAt(first + k));
            out.lineTo(path.elementAt(first + k + 1));
        }
        first = end;
    }
    return out;
}

// path (an outline of straight edges, filled) with each edge that lies
// wholly left or right of the shown columns and runs beyond the shown rows
// replaced by a way between its ends that keeps beside them and crosses
// the shown rows once, straight down: the rasterizer takes from what lies
// beside only what its ends give (nothing right of the shown part, and
// along each shown row left of it the cover between the ends), so every
// pixel comes out the same, while the rows outside are walked once at
// most. Empty where a curve or a turned painter's frame is met.
QPainterPath besideRuns(const QPainterPath &path, const ShownRows &rows)
{
    QPainterPath out;
    out.setFillRule(path.fillRule());
    // Rows (1/64 pixel) a way beside stops at: a pixel outside those shown.
    const qint64 top = rows.top / 4 - 64, bottom = rows.bottom / 4 + 64;
    auto beside = [&](GridPoint a, GridPoint b) {
        return ((a.x < rows.left && b.x < rows.left) || (a.x > rows.right && b.x > rows.right))
               && (std::min(a.y, b.y) < top || std::max(a.y, b.y) > bottom);
    };
    auto frame = [&](QPointF p) { return rows.device ? rows.fromGrid(rows.onGrid(p)) : p; };
    // Down the column of a's, then across to b, wholly beside: x stays
    // where it was, outside the columns.
    auto wayBeside = [&](GridPoint a, GridPoint b) {
        out.lineTo(rows.fromGrid({a.x, std::clamp(a.y, top, bottom)}));
        out.lineTo(rows.fromGrid({a.x, std::clamp(b.y, top, bottom)}));
    };
    GridPoint start, last;
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        const GridPoint at = rows.onGrid(e);
        if (e.isMoveTo()) {
            if (i > 0 && (last.x != start.x || last.y != start.y) && beside(last, start))
                wayBeside(last, start);
            out.moveTo(frame(e));
            start = last = at;
            continue;
        }
        if (!e.isLineTo())
            return QPainterPath();
        if (beside(last, at))
            wayBeside(last, at);
        out.lineTo(frame(e));
        last = at;
    }
    if (n > 0 && (last.x != start.x || last.y != start.y) && beside(last, start))
        wayBeside(last, start);
    return out;
}

// A pen many times wider than the rows shown: every edge of the outline Qt
// fills for it spans about the pen's width in rows (an inner join runs back
// to the line's middle and out again), and Qt walks each of them row by
// row, even where it passes beside what shows. Such a pen along broken
// lines is cut to the runs of pieces whose ink can reach what shows (as
// nearRuns cuts, each run starting at the dash phase the whole line has
// there), turned into its outline as Qt turns it, and the outline split at
// the shown rows (shownPath). False when it is better left to the plain
// call: a curve, a cosmetic pen, a painter that is scaled or sheared, a
// dash pattern Qt draws as a solid line (too many repeats over the line).
constexpr double kWidePenRows = 4;   // pen width, in shown rows, past which this pays
constexpr double kWidePenLeast = 64; // nor below this width in pixels
// How far past the shown rows (1/256 pixel) an edge of such a pen's outline
// must reach to be split there, and how far (1/64 pixel) its split is
// looked for.
constexpr qint64 kWideSplitReach = 256 * 256;
constexpr int kWideSplitSearch = 1024;
// Past this many repeats of a dash pattern over a shape Qt draws it as a
// fainter solid line: those are left to it.
constexpr double kDashRepeats = 5000;

// The part [from, to] of the segment p-q (device pixels) inside box; false
// if none is.
bool nearPart(QPointF p, QPointF q, const QRectF &box, double &from, double &to)
{
    from = 0;
    to = 1;
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    const double edges[4][2] = {{-dx, p.x() - box.left()}, {dx, box.right() - p.x()}, {-dy, p.y() - box.top()},
                                {dy, box.bottom() - p.y()}};
    for (const auto &e : edges) {
        if (e[0] == 0) {
            if (e[1] < 0)
                return false;
            continue;
        }
        const double r = e[1] / e[0];
        if (e[0] < 0)
            from = std::max(from, r);
        else
            to = std::min(to, r);
    }
    return from <= to;
}

bool strokeWide(QPainter &g, const QPainterPath &path, const QPen &pen)
{
    const QPaintEngine *engine = g.paintEngine();
    const QPaintDevice *device = g.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devicePixelRatioF() != 1
        || !g.testRenderHint(QPainter::Antialiasing) || pen.isCosmetic() || pen.style() == Qt::NoPen
        || !logicalBrush(pen.brush()))
        return false;
    const QTransform t = g.combinedTransform();
    if (t.type() > QTransform::TxTranslate) {
        const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
        if (t.type() > QTransform::TxRotate || std::abs(a * a + b * b - 1) > 1e-9 || std::abs(c * c + d * d - 1) > 1e-9
            || std::abs(a * c + b * d) > 1e-9 || !solidOrNone(pen.brush()))
            return false;
    }
    QRectF shown(0, 0, device->width(), device->height());
    if (g.hasClipping())
        shown &= t.mapRect(g.clipBoundingRect());
    const double width = pen.widthF();
    if (shown.isEmpty() || !(width > kWidePenLeast) || !(width > kWidePenRows * shown.height()))
        return false;
    const bool dashed = pen.style() != Qt::SolidLine;
    bool curved = false;
    for (int i = 0; i < path.elementCount() && !curved; ++i)
        curved = path.elementAt(i).isCurveTo();
    // Qt strokes a solid pen along a curve as a curve; a dashed one along
    // the curve's chords, which are made here as its dasher makes them
    // (within half a pixel: the painter only shifts and turns).
    if (curved && !dashed)
        return false;
    const QPainterPath lines = curved ? DXFlattenedPath(path, 0.5) : path;
    const int n = lines.elementCount();
    if (dashed) {
        double pattern = 0;
        const QVector<qreal> dashes = pen.dashPattern();
        for (int i = 0; i < std::min(dashes.size(), 32); ++i)
            pattern += std::max(dashes.at(i), qreal(0));
        const QRectF extent = t.mapRect(path.controlPointRect());
        if (!(pattern > 0) || !(std::max(extent.width(), extent.height()) <= kDashRepeats * pattern * width))
            return false;
    }
    const double reach = penReach(pen);
    const QRectF near = shown.adjusted(-reach - 2, -reach - 2, reach + 2, reach + 2);
    auto comesNear = [&](QPointF a, QPointF b) {
        const QPointF p = t.map(a), q = t.map(b);
        return std::max(p.x(), q.x()) >= near.left() && std::min(p.x(), q.x()) <= near.right()
               && std::max(p.y(), q.y()) >= near.top() && std::min(p.y(), q.y()) <= near.bottom();
    };
    // Each run stroked on its own, at the dash phase of its start, and the
    // outlines filled together, as Qt fills the dashes of a line together.
    QPainterPath outline;
    QPainterPathStroker stroker(pen);
    auto addRun = [&](const QPainterPath &run, double along) {
        if (dashed)
            stroker.setDashOffset(pen.dashOffset() + along / width);
        outline.addPath(stroker.createStroke(run));
    };
    for (int first = 0; first < n;) {
        const NearLine line = nearLine(lines, first, comesNear);
        const int end = line.end, pieces = line.pieces;
        if (line.whole) {
            QPainterPath run;
            run.moveTo(lines.elementAt(first));
            for (int j = first + 1; j < end; ++j)
                run.lineTo(lines.elementAt(j));
            addRun(run, 0);
        } else {
            // The dash phase runs on from the line's start as Qt's dasher
            // sums the pieces' lengths. A piece is kept where it passes
            // within the pen's reach of what shows: a run stops where its
            // piece leaves that reach, so its cap there, like the joins it
            // drops, lies out of sight.
            double along = 0, runStart = 0;
            QPainterPath run;
            for (int k = 0; k < pieces; ++k) {
                const QPointF a = lines.elementAt(first + k), b = lines.elementAt(first + k + 1);
                const double length = QLineF(a, b).length();
                double from = 0, to = 1;
                if (line.isNear[size_t(k)] && nearPart(t.map(a), t.map(b), near, from, to)) {
                    if (!run.isEmpty() && from > 0) {
                        addRun(run, runStart);
                        run = QPainterPath();
                    }
                    if (run.isEmpty()) {
                        run.moveTo(from > 0 ? a + (b - a) * from : a);
                        runStart = from > 0 ? along + length * from : along;
                    }
                    run.lineTo(to < 1 ? a + (b - a) * to : b);
                    if (to < 1) {
                        addRun(run, runStart);
                        run = QPainterPath();
                    }
                } else if (!run.isEmpty()) {
                    addRun(run, runStart);
                    run = QPainterPath();
                }
                along += length;
            }
            if (!run.isEmpty())
                addRun(run, runStart);
        }
        first = end;
    }
    // A figure of the outline wholly outside what shows (a dash of a piece
    // that passes near) adds nothing to a shown pixel: it goes.
    QPainterPath shape;
    const QRectF seen = shown.adjusted(-2, -2, 2, 2);
    for (int first = 0, m = outline.elementCount(); first < m;) {
        int end = first + 1;
        while (end < m && !outline.elementAt(end).isMoveTo())
            ++end;
        double left = 0, right = 0, top = 0, bottom = 0;
        for (int j = first; j < end; ++j) {
            const QPointF d = t.map(QPointF(outline.elementAt(j)));
            left = j == first ? d.x() : std::min(left, d.x());
            right = j == first ? d.x() : std::max(right, d.x());
            top = j == first ? d.y() : std::min(top, d.y());
            bottom = j == first ? d.y() : std::max(bottom, d.y());
        }
        if (right >= seen.left() && left <= seen.right() && bottom >= seen.top() && top <= seen.bottom()) {
            for (int j = first; j < end; ++j) {
                const QPainterPath::Element &e = outline.elementAt(j);
                if (e.isMoveTo()) {
                    shape.moveTo(e);
                } else if (e.isLineTo()) {
                    shape.lineTo(e);
                } else {
                    shape.cubicTo(e, outline.elementAt(j + 1), outline.elementAt(j + 2));
                    j += 2;
                }
            }
        }
        first = end;
    }
    outline = shape;
    if (outline.isEmpty())
        return true;
    outline.setFillRule(Qt::WindingFill);
    ShownRows rows;
    QPainterPath split;
    if (shownRowsFor(g, outline.controlPointRect(), QBrush(), pen, rows))
        split = besideRuns(outline, rows);
    if (!split.isEmpty()) {
        // The edges that cross the shown columns into the shown rows from
        // far outside them are split there too, as shownPath splits them,
        // in the frame the ways beside were made in: only those that reach
        // far enough that the rows they pass cost Qt more than a short
        // search for the split costs here.
        ShownRows made = rows;
        made.splitReach = kWideSplitReach;
        made.splitSearch = kWideSplitSearch;
        if (rows.device) {
            made.device = false;
            made.map = QTransform();
            made.tx = made.ty = 0;
        }
        // Made anew only where such an edge is met (the path is long).
        bool far = false;
        GridPoint last;
        for (int i = 0, m = split.elementCount(); i < m && !far; ++i) {
            const GridPoint at = made.onGrid(split.elementAt(i));
            far = !split.elementAt(i).isMoveTo() && intoRows(last, at, made);
            last = at;
        }
        bool changed = false;
        QPainterPath through = far ? shownPath(split, made, true, changed) : QPainterPath();
        if (changed && !through.isEmpty())
            split.swap(through);
    }
    if (split.isEmpty()) {
        g.fillPath(outline, pen.brush());
        return true;
    }
    const QTransform frame = g.worldTransform();
    if (rows.device)
        g.setWorldTransform(QTransform());
    g.fillPath(split, pen.brush());
    if (rows.device)
        g.setWorldTransform(frame);
    return true;
}

// Draws path with brush and pen as QPainter::drawPath would; false when it
// is better left to the plain call.
bool drawShown(QPainter &g, const QPainterPath &path, const QBrush &brush, const QPen &pen)
{
    if (!DXCanShow(g, path.controlPointRect(), pen))
        return true;
    if (path.elementCount() >= 2 && brush.style() == Qt::NoBrush && g.worldTransform() == g.combinedTransform()
        && strokeWide(g, path, pen))
        return true;
    ShownRows rows;
    const double reach = penReach(pen);
    if (path.elementCount() < 2 || g.worldTransform() != g.combinedTransform()
        || !shownRowsFor(g, path.controlPointRect().adjusted(-reach, -reach, reach, reach), brush, pen, rows))
        return false;
    // A thin, cosmetic or dashed pen, a pen along a curve (its outline costs
    // more to make than Qt's stroke) and a path of lone lines are drawn by
    // Qt's own strokers, which pass over what lies outside the device: those
    // keep the plain stroke. A line of many pieces keeps only the pieces
    // whose pen can show.
    bool curved = false, broken = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        curved = curved || e.isCurveTo();
        broken = broken || (e.isLineTo() && i >= 2 && path.elementAt(i - 1).isLineTo());
    }
    const bool wide = pen.style() == Qt::SolidLine && !pen.isCosmetic() && pen.widthF() > 1;
    const bool outline = !curved && broken && path.elementCount() <= kOutlineElements && wide;
    if (!curved && broken && !outline && wide && !rows.device && brush.style() == Qt::NoBrush) {
        // A long broken line: its pen goes only where it can show.
        bool dropped = false;
        const QPainterPath runs = nearRuns(path, rows, reach, dropped);
        if (!dropped)
            return false;
        if (!runs.isEmpty())
            g.strokePath(runs, pen);
        return true;
    }
    if (!outline && brush.style() == Qt::NoBrush)
        return false;
    QPainterPath fill, stroke;
    bool changed = false;
    if (brush.style() != Qt::NoBrush) {
        fill = shownPath(path, rows, true, changed);
        if (fill.isEmpty())
            return false;
    }
    if (outline) {
        // The outline Qt fills for a pen, made as Qt makes it.
        QPainterPath shape = QPainterPathStroker(pen).createStroke(path);
        shape.setFillRule(Qt::WindingFill);
        stroke = shownPath(shape, rows, true, changed);
        if (stroke.isEmpty())
            return false;
    }
    // Nothing split: the plain call is as quick.
    if (!changed)
        return false;
    const QTransform frame = g.worldTransform();
    if (rows.device)
        g.setWorldTransform(QTransform());
    if (brush.style() != Qt::NoBrush)
        g.fillPath(fill, brush);
    if (outline)
        g.fillPath(stroke, pen.brush());
    if (rows.device)
        g.setWorldTransform(frame);
    if (!outline && pen.style() != Qt::NoPen)
        g.strokePath(path, pen);
    return true;
}

QPainterPath polygonPath(const QPolygonF &polygon, Qt::FillRule rule, bool closed)
{
    QPainterPath path;
    path.setFillRule(rule);
    path.addPolygon(polygon);
    if (closed)
        path.closeSubpath();
    return path;
}

template <typename Point>
QPolygonF polygonF(const Point *p, int n)
{
    QPolygonF polygon;
    polygon.reserve(n);
    for (int i = 0; i < n; ++i)
        polygon << QPointF(p[i]);
    return polygon;
}

} // namespace

double DXPenReach(const QPen &pen) { return penReach(pen); }

bool DXSegmentWithin(QPointF a, QPointF b, const QRectF &r, double &t0, double &t1)
{
    t0 = 0;
    t1 = 1;
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double from[2] = {a.x(), a.y()}, low[2] = {r.left(), r.top()}, high[2] = {r.right(), r.bottom()};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (from[k] < low[k] || from[k] > high[k])
                return false;
            continue;
        }
        double enter = (low[k] - from[k]) / d[k], leave = (high[k] - from[k]) / d[k];
        if (enter > leave)
            std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
    }
    return t0 <= t1;
}

double DXPenWidthsReach(const QPen &pen)
{
    const double limit = std::max(0.0, pen.miterLimit());
    double join = 0.5;
    if (pen.joinStyle() == Qt::MiterJoin)
        join = std::sqrt(0.25 + limit * limit);
    else if (pen.joinStyle() == Qt::SvgMiterJoin)
        join = std::max(0.5, limit / 2);
    return std::max(M_SQRT2 / 2, join);
}

QImage *DXRasterImage(const QPainter &g)
{
    QPaintEngine *engine = g.paintEngine();
    QPaintDevice *device = engine && engine->type() == QPaintEngine::Raster ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || device->devicePixelRatioF() != 1)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ? image : nullptr;
}

namespace {
// DXLaysWholePixels, at a whole shift of at most limit.
bool laysWholePixels(const QPainter &g, QRect &device, double limit)
{
    const QImage *target = DXRasterImage(g);
    if (!target)
        return false;
    if (g.opacity() != 1 || g.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = g.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())
        || std::abs(t.dx()) > limit || std::abs(t.dy()) > limit)
        return false;
    device = QRect(0, 0, target->width(), target->height()).translated(-int(t.dx()), -int(t.dy()));
    return true;
}
} // namespace

bool DXLaysWholePixels(const QPainter &g, QRect &device)
{
    return laysWholePixels(g, device, kQtCoordLimit);
}

bool DXFillsWholePixels(const QPainter &g, QRect &device)
{
    // The image's pixels, about the shift, stay within an int.
    return laysWholePixels(g, device, 1 << 29);
}

bool DXCanShow(const QPainter &g, const QRectF &bounds, const QPen &pen)
{
    const QPaintEngine *engine = g.paintEngine();
    const QPaintDevice *device = g.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devicePixelRatioF() != 1)
        return true;
    const QTransform t = g.combinedTransform();
    if (t.type() == QTransform::TxProject)
        return true;
    // The pen's reach is in the painter's frame, a cosmetic one's in
    // pixels; two pixels more for the smoothing and the rounding.
    const double reach = penReach(pen), frame = pen.isCosmetic() ? 0 : reach, pixels = (pen.isCosmetic() ? reach : 0) + 2;
    const QRectF ink = t.mapRect(bounds.adjusted(-frame, -frame, frame, frame)).adjusted(-pixels, -pixels, pixels, pixels);
    QRectF shown(0, 0, device->width(), device->height());
    if (g.hasClipping())
        shown &= t.mapRect(g.clipBoundingRect());
    if (!std::isfinite(ink.left()) || !std::isfinite(ink.right()) || !std::isfinite(ink.top())
        || !std::isfinite(ink.bottom()))
        return true;
    return ink.right() >= shown.left() && ink.left() <= shown.right() && ink.bottom() >= shown.top()
           && ink.top() <= shown.bottom();
}

void DXDrawShownPath(QPainter &g, const QPainterPath &path)
{
    if (!drawShown(g, path, g.brush(), g.pen()))
        g.drawPath(path);
}

void DXDrawShownEllipse(QPainter &g, const QRect &rect)
{
    // The outline QPainter::drawEllipse fills and strokes.
    QPainterPath path;
    path.addEllipse(QRectF(rect.normalized()));
    if (!drawShown(g, path, g.brush(), g.pen()))
        g.drawEllipse(rect);
}

namespace {
bool fillHatchOnce(QPainter &g, const QPainterPath &path, const QBrush &brush);
} // namespace

void DXFillShownPath(QPainter &g, const QPainterPath &path, const QBrush &brush)
{
    if (brush.style() != Qt::NoBrush && !drawShown(g, path, brush, QPen(Qt::NoPen)) && !fillHatchOnce(g, path, brush))
        g.fillPath(path, brush);
}

void DXStrokeShownPath(QPainter &g, const QPainterPath &path, const QPen &pen)
{
    if (pen.style() != Qt::NoPen && !drawShown(g, path, QBrush(), pen))
        g.strokePath(path, pen);
}

namespace {

void beginLayer(QPainter &p, const QPainter &g, const DXMarkStamps::Layer &layer)
{
    p.setRenderHints(g.renderHints());
    // An opaque background fills a dashed pen's gaps and a hatch's holes.
    p.setBackgroundMode(g.backgroundMode());
    p.setBackground(g.background());
    p.setPen(layer.pen);
    p.setBrush(layer.brush);
}

// x (premultiplied) times a / 255, each channel rounded as Qt's raster
// engine rounds it.
inline QRgb byteMul(QRgb x, uint a)
{
    uint t = (x & 0xff00ffu) * a;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = (x + ((x >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return x | t;
}

// A premultiplied pixel s laid over d source-over, as Qt lays a picture.
inline QRgb laidOver(QRgb d, QRgb s)
{
    return s >= 0xff000000u ? s : s ? s + byteMul(d, 255 - qAlpha(s)) : d;
}

DXMarkStamps::Laying layingOf(const std::vector<const QImage *> &pictures, qptrdiff stride)
{
    DXMarkStamps::Laying laying;
    const QSize size = pictures.front()->size();
    std::vector<QRgb> chain;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            chain.clear();
            size_t opaque = SIZE_MAX;
            for (const QImage *picture : pictures) {
                const QRgb v = reinterpret_cast<const QRgb *>(picture->constScanLine(y))[x];
                if (v >= 0xff000000u)
                    opaque = chain.size();
                if (v)
                    chain.push_back(v);
            }
            const qptrdiff at = y * stride + x;
            if (opaque == SIZE_MAX) {
                for (QRgb v : chain)
                    laying.blends.emplace_back(at, v);
                continue;
            }
            // What lies under an opaque pixel is gone: the rest is one value.
            QRgb v = chain[opaque];
            for (size_t k = opaque + 1; k < chain.size(); ++k)
                v = laidOver(v, chain[k]);
            laying.stores.emplace_back(at, v);
        }
    return laying;
}

void lay(QRgb *box, const DXMarkStamps::Laying &laying)
{
    for (const auto &store : laying.stores)
        box[store.first] = store.second;
    for (const auto &blend : laying.blends)
        box[blend.first] = blend.second + byteMul(box[blend.first], 255 - qAlpha(blend.second));
}

// An outline filled with a hatch over an opaque background is, in Qt, two
// fills: the background's colour, then the hatch's. Each rasterizes the
// whole outline, and a long turned outline costs most in that. Here it is
// rasterized once, into a scratch image of the target's size under the
// target's frame, hints and shown region, with a brush that lays the
// hatch's texels as two codes: each pixel's alpha is the cover Qt gives it
// and its colour tells which texel falls there (white the hatch, black the
// holes). The spans, and so the texels Qt steps along them, are the target's
// own. The two blends are then written straight into the target, as Qt
// makes them: the background at the cover, then the hatch's colour at the
// cover where its texel falls.

// Outlines of fewer elements rasterize quickly enough twice.
constexpr int kOnceElements = 64;
// Qt's rasterizer walks every edge once for each band of rows its cell pool
// holds, so an outline many edges of which cross each row (a turned
// staircase of strips) costs many times its pixels; one that crosses each
// row a few times is filled quicker twice by Qt than once here, where the
// blends go over its whole box.
constexpr double kOnceCrossings = 8;

bool crossesRowsOften(const QPainterPath &path, const QTransform &frame)
{
    double rows = 0, top = 0, bottom = 0, last = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const double y = frame.map(QPointF(e.x, e.y)).y();
        if (i == 0)
            top = bottom = y;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        if (!e.isMoveTo())
            rows += std::abs(y - last);
        last = y;
    }
    return rows >= kOnceCrossings * (bottom - top + 1);
}

bool hatchStyle(Qt::BrushStyle style)
{
    return style >= Qt::Dense1Pattern && style <= Qt::DiagCrossPattern;
}

// The texels of a hatch as two opaque codes, laid as Qt lays the hatch.
QBrush hatchCodes(const QBrush &brush)
{
    QImage codes(8, 8, QImage::Format_ARGB32_Premultiplied);
    codes.fill(0xff000000u);
    QPainter p(&codes);
    p.fillRect(codes.rect(), QBrush(Qt::white, brush.style()));
    p.end();
    QBrush laid(codes);
    laid.setTransform(brush.transform());
    return laid;
}

// Fills path on the image under frame into the scratch image (of the
// image's size, transparent) with the codes of brush and writes the two
// blends into the image within the rectangle the fill can touch; the
// scratch is left transparent.
void fillWithCodes(QImage &image, QImage &scratch, const QPainterPath &path, const QBrush &brush, QRgb hatch,
                   QRgb background, const QTransform &frame, QPainter::RenderHints hints, QPoint origin, const QRegion &system)
{
    const QRect touched = frame.mapRect(path.controlPointRect()).toAlignedRect().adjusted(-2, -2, 2, 2) & image.rect();
    if (touched.isEmpty())
        return;
    QPaintEngine *engine = scratch.paintEngine();
    engine->setSystemClip(system);
    {
        QPainter q(&scratch);
        q.setRenderHints(hints);
        q.setTransform(frame);
        q.setBrushOrigin(origin);
        q.fillPath(path, hatchCodes(brush));
    }
    engine->setSystemClip(QRegion());
    const qptrdiff stride = image.bytesPerLine() / 4, codeStride = scratch.bytesPerLine() / 4;
    // (The image is its pixels' one owner: they are written in place.)
    QRgb *line = reinterpret_cast<QRgb *>(const_cast<uchar *>(image.constBits())) + touched.top() * stride;
    QRgb *codeLine = reinterpret_cast<QRgb *>(scratch.bits()) + touched.top() * codeStride;
    for (int y = touched.top(); y <= touched.bottom(); ++y, line += stride, codeLine += codeStride)
        for (int x = touched.left(); x <= touched.right(); ++x) {
            const QRgb code = codeLine[x];
            if (!code)
                continue;
            codeLine[x] = 0;
            const uint cover = qAlpha(code);
            QRgb d = laidOver(line[x], cover == 255 ? background : byteMul(background, cover));
            if (qRed(code))
                d = laidOver(d, cover == 255 ? hatch : byteMul(hatch, cover));
            line[x] = d;
        }
}

// The premultiplied colour Qt lays for a brush of one colour or a hatch:
// what it leaves on nothing where it covers a pixel whole.
QRgb laidColour(const QBrush &brush)
{
    QImage laid(8, 8, QImage::Format_ARGB32_Premultiplied);
    laid.fill(0);
    QPainter p(&laid);
    p.fillRect(laid.rect(), brush);
    p.end();
    const QRgb *pixels = reinterpret_cast<const QRgb *>(laid.constBits());
    return *std::max_element(pixels, pixels + 64);
}

QImage &scratchOf(QSize size)
{
    thread_local QImage scratch;
    if (scratch.size() != size) {
        scratch = QImage(size, QImage::Format_ARGB32_Premultiplied);
        scratch.fill(0);
    }
    return scratch;
}

// Whether the two blends written straight give Qt's pixels for these
// colours on an image of this format: strips whose last rows are covered
// from nothing to all, on every level of every channel (and of alpha where
// the format keeps it), under a checkerboard laid both ways, so that each
// level and cover meets both the hatch and its holes.
bool hatchBlendsHold(QImage::Format format, const QBrush &hatching, const QColor &back, QRgb hatch, QRgb background)
{
    struct Proven
    {
        QImage::Format format;
        QRgb hatch, background;
        bool holds;
    };
    thread_local std::vector<Proven> kept;
    for (const Proven &p : kept)
        if (p.format == format && p.hatch == hatch && p.background == background)
            return p.holds;
    const bool alpha = format == QImage::Format_ARGB32_Premultiplied;
    QImage levels(256, alpha ? 1024 : 512, format);
    for (int y = 0; y < levels.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(levels.scanLine(y));
        for (int x = 0; x < 256; ++x)
            line[x] = y < 512 ? qRgb(x, x, x) : qRgba(x, x, x, x);
    }
    const QBrush brush(hatching.color(), Qt::Dense4Pattern);
    QPainterPath strips;
    for (int j = 0; 2 * j < levels.height(); ++j)
        strips.addRect(QRectF(-1, 2 * j, 258, 1 + (j % 256) / 256.0));
    QImage codes(levels.size(), QImage::Format_ARGB32_Premultiplied);
    codes.fill(0);
    bool holds = true;
    for (int origin = 0; origin < 2 && holds; ++origin) {
        QImage called = levels.copy(), written = levels.copy();
        {
            QPainter p(&called);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBackgroundMode(Qt::OpaqueMode);
            p.setBackground(back);
            p.setBrushOrigin(origin, 0);
            p.fillPath(strips, brush);
        }
        fillWithCodes(written, codes, strips, brush, hatch, background, QTransform(), QPainter::Antialiasing,
                      QPoint(origin, 0), QRegion());
        holds = called == written;
    }
    if (kept.size() >= 16)
        kept.erase(kept.begin());
    kept.push_back({format, hatch, background, holds});
    return holds;
}

// Fills path with brush as QPainter::fillPath does, rasterizing it once;
// false when that is not sure or does not pay.
bool fillHatchOnce(QPainter &g, const QPainterPath &path, const QBrush &brush)
{
    if (!hatchStyle(brush.style()) || g.backgroundMode() != Qt::OpaqueMode
        || g.background().style() != Qt::SolidPattern || path.elementCount() < kOnceElements)
        return false;
    QImage *image = DXRasterImage(g);
    if (!image || g.hasClipping() || !image->isDetached())
        return false;
    if (g.opacity() != 1 || g.compositionMode() != QPainter::CompositionMode_SourceOver
        || g.testRenderHint(QPainter::SmoothPixmapTransform))
        return false;
    const QTransform frame = g.deviceTransform();
    if (frame.type() == QTransform::TxProject || !DXWithinQtCoords(frame.mapRect(path.controlPointRect()))
        || !crossesRowsOften(path, frame))
        return false;
    const QColor back = g.background().color();
    const QRgb hatch = laidColour(QBrush(brush.color(), brush.style())), background = laidColour(QBrush(back));
    if (!hatchBlendsHold(image->format(), brush, back, hatch, background))
        return false;
    fillWithCodes(*image, scratchOf(image->size()), path, brush, hatch, background, frame, g.renderHints(),
                  g.brushOrigin(), g.paintEngine()->systemClip());
    return true;
}

// The proof of a layer's pictures: the layer's call made on each of the
// 256 levels of every channel as a background, with room about the mark
// for any ink outside its box. The calls are made under the painter's own
// shift, so that they meet the rounding of points as large as the
// painter's. (Qt's curves are not quite the same at every whole point: a
// disc two pixels wide flattens one way or another with the last bits of
// its points, and is then drawn by its call.)
class CStampProof
{
public:
    CStampProof(const QPainter &g, const QRect &box, const DXMarkStamps::Layer &layer)
        : m_box(box), m_margin(std::max(box.width(), box.height())), m_w(box.width() + 2), m_h(box.height() + 2)
    {
        const QPoint shift(int(g.deviceTransform().dx()), int(g.deviceTransform().dy()));
        // Ink beyond a box falls on its neighbour's background or on the margin.
        m_background = QImage(16 * m_w + 2 * m_margin, 16 * m_h + 2 * m_margin, QImage::Format_ARGB32_Premultiplied);
        m_background.fill(0);
        for (int y = 0; y < 16 * m_h; ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(m_background.scanLine(m_margin + y)) + m_margin;
            for (int x = 0; x < 16; ++x) {
                const int level = (y / m_h) * 16 + x;
                std::fill_n(line + x * m_w, m_w, qRgba(level, level, level, level));
            }
        }
        m_called = m_background.copy();
        QPainter p(&m_called);
        beginLayer(p, g, layer);
        p.translate(shift);
        for (int level = 0; level < 256; ++level)
            layer.draw(p, Cell(level) - box.topLeft() - shift);
    }
    // Where the box of the mark on a level lies.
    QPoint Cell(int level) const { return QPoint(m_margin + (level % 16) * m_w + 1, m_margin + (level / 16) * m_h + 1); }
    // Whether the pictures laid in turn give what the calls gave, laid by
    // drawImage or written straight into the image.
    bool Holds(const std::vector<QImage> &pictures, bool straight) const
    {
        QImage laid = m_background.copy();
        if (straight) {
            std::vector<const QImage *> run;
            for (const QImage &picture : pictures)
                run.push_back(&picture);
            const qptrdiff stride = laid.bytesPerLine() / 4;
            const DXMarkStamps::Laying laying = layingOf(run, stride);
            QRgb *bits = reinterpret_cast<QRgb *>(laid.bits());
            for (int level = 0; level < 256; ++level)
                lay(bits + Cell(level).y() * stride + Cell(level).x(), laying);
            return laid == m_called;
        }
        QPainter q(&laid);
        for (int level = 0; level < 256; ++level)
            for (const QImage &picture : pictures)
                q.drawImage(Cell(level), picture);
        q.end();
        return laid == m_called;
    }
    // A call of one colour that covers some pixels twice (a thin pen's ends
    // of pieces meet there) as two pictures: each pixel's first cover and
    // its second, found from what the call made of every level. None where
    // a pixel fits neither one cover nor two.
    std::vector<QImage> TwoCovers(QRgb colour) const
    {
        QImage first(m_box.size(), QImage::Format_ARGB32_Premultiplied), second = first;
        second.fill(0);
        const int c[4] = {qRed(colour), qGreen(colour), qBlue(colour), qAlpha(colour)};
        auto mul = [](int x, int a) {
            const int t = x * a;
            return (t + (t >> 8) + 0x80) >> 8;
        };
        auto channels = [](QRgb v, int *out) {
            out[0] = qRed(v), out[1] = qGreen(v), out[2] = qBlue(v), out[3] = qAlpha(v);
        };
        // The pixel of one cover a laid on v, channel by channel.
        auto over = [&](int a, const int *v, int *out) {
            for (int k = 0; k < 4; ++k)
                out[k] = mul(c[k], a) + mul(v[k], 255 - a);
        };
        QRgb got[256];
        for (int y = 0; y < m_box.height(); ++y)
            for (int x = 0; x < m_box.width(); ++x) {
                for (int level = 0; level < 256; ++level) {
                    const QPoint at = Cell(level) + QPoint(x, y);
                    got[level] = reinterpret_cast<const QRgb *>(m_called.constScanLine(at.y()))[at.x()];
                }
                auto fits = [&](const std::vector<int> &covers) {
                    for (int level = 0; level < 256; ++level) {
                        int v[4] = {level, level, level, level}, next[4], want[4];
                        for (int a : covers) {
                            over(a, v, next);
                            std::copy(next, next + 4, v);
                        }
                        channels(got[level], want);
                        if (!std::equal(v, v + 4, want))
                            return false;
                    }
                    return true;
                };
                const QRgb once = got[0];
                const int a0 = qAlpha(once);
                bool found = false;
                // One cover: what it leaves on nothing is the pixel itself.
                bool single = true;
                for (int level = 0; level < 256 && single; ++level) {
                    int v[4] = {level, level, level, level}, want[4], have[4];
                    channels(once, have);
                    channels(got[level], want);
                    for (int k = 0; k < 4; ++k)
                        single = single && have[k] + mul(v[k], 255 - a0) == want[k];
                }
                if (single) {
                    first.setPixel(x, y, once);
                    continue;
                }
                // Two: the cover a2 over a1 leaves a2 + a1 (255 - a2) / 255
                // of alpha on nothing, which grows with a1: the covers a1
                // that leave a0 follow each other from the least that
                // leaves as much.
                for (int a2 = 1; a2 < 255 && !found; ++a2) {
                    int low = 1, high = 255;
                    while (low < high) {
                        const int mid = (low + high) / 2;
                        if (a2 + mul(mid, 255 - a2) >= a0)
                            high = mid;
                        else
                            low = mid + 1;
                    }
                    for (int a1 = low; a1 < 255; ++a1) {
                        const int alpha = a2 + mul(a1, 255 - a2);
                        if (alpha > a0)
                            break;
                        if (alpha == a0 && fits({a1, a2})) {
                            int p1[4], p2[4];
                            const int none[4] = {0, 0, 0, 0};
                            over(a1, none, p1);
                            over(a2, none, p2);
                            first.setPixel(x, y, qRgba(p1[0], p1[1], p1[2], p1[3]));
                            second.setPixel(x, y, qRgba(p2[0], p2[1], p2[2], p2[3]));
                            found = true;
                            break;
                        }
                    }
                }
                if (!found)
                    return {};
            }
        return {first, second};
    }

private:
    QRect m_box;
    int m_margin, m_w, m_h;
    QImage m_background, m_called;
};

// Pictures proven for a layer, with all they were proven under.
struct CProvenLayer
{
    QString look;
    QPen pen;
    QBrush brush;
    QRect box;
    QPainter::RenderHints hints;
    Qt::BGMode mode;
    QBrush background;
    QPoint shift;
    bool straight, drawn; // how the pictures are laid
    std::vector<QImage> pictures; // none: the layer is drawn by its call

    bool Same(const CProvenLayer &o) const
    {
        return look == o.look && box == o.box && shift == o.shift && hints == o.hints && mode == o.mode
               && straight == o.straight && drawn == o.drawn && pen == o.pen && brush == o.brush
               && background == o.background;
    }
};

constexpr size_t kProvenKept = 16; // the layers of a few fields

std::vector<CProvenLayer> &provenLayers()
{
    thread_local std::vector<CProvenLayer> kept;
    return kept;
}

// The one colour a layer's call draws in, if it has one.
bool layerColour(const DXMarkStamps::Layer &layer, QRgb &colour)
{
    const bool pen = layer.pen.style() != Qt::NoPen, brush = layer.brush.style() != Qt::NoBrush;
    if (pen == brush || (pen && layer.pen.brush().style() != Qt::SolidPattern)
        || (brush && layer.brush.style() != Qt::SolidPattern))
        return false;
    colour = qPremultiply((pen ? layer.pen.color() : layer.brush.color()).rgba());
    return true;
}

} // namespace

DXMarkStamps::DXMarkStamps(QPainter &g, const QRect &box, std::vector<Layer> layers, qint64 marks, int side,
                           qint64 least)
    : m_g(g), m_box(box), m_layers(std::move(layers)), m_stamps(m_layers.size()), m_pen(g.pen()), m_brush(g.brush())
{
    QRect device;
    if (marks < least || box.isEmpty() || box.width() > side || box.height() > side
        || !DXLaysWholePixels(g, device))
        return;
    // What the engine shows of the image (the part of a window being
    // painted), in the painter's frame.
    const QPaintEngine *engine = g.paintEngine();
    const QRegion system = engine->systemClip();
    m_shift = QPoint(int(g.deviceTransform().dx()), int(g.deviceTransform().dy()));
    m_free = device;
    if (!system.isEmpty())
        m_free &= system.boundingRect().translated(-m_shift);
    // No pixel of a mark beyond this shows: it is left out.
    m_shown = m_free;
    if (g.hasClipping())
        m_shown &= g.clipBoundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    m_skipping = true;
    if (g.hasClipping()) {
        // A clip of one rectangle cuts whole pixels inside it; anything else
        // may cut a pixel in part, so every mark keeps its calls.
        const QRegion clip = g.clipRegion();
        if (clip.rectCount() != 1)
            return;
        m_free &= clip.boundingRect().adjusted(1, 1, -1, -1);
    }
    // The image is written straight where it is its pixels' one owner, for
    // marks within one rectangle of what the engine shows; the pictures of
    // marks across two of them go through drawImage, which clips.
    auto *image = const_cast<QImage *>(static_cast<const QImage *>(engine->paintDevice()));
    if (image->isDetached()) {
        m_bits = reinterpret_cast<QRgb *>(const_cast<uchar *>(image->constBits()));
        m_stride = image->bytesPerLine() / 4;
        m_inParts = system.rectCount() > 1;
        if (m_inParts)
            for (const QRect &part : system)
                m_parts.push_back(part.translated(-m_shift) & m_free);
    }
    // The pictures hold as they are laid: straight, through drawImage or both.
    auto holds = [&](const CStampProof &proof, const std::vector<QImage> &pictures) {
        return (!m_bits || proof.Holds(pictures, true)) && ((m_bits && !m_inParts) || proof.Holds(pictures, false));
    };
    auto prove = [&](const Layer &layer) {
        QImage stamp(box.size(), QImage::Format_ARGB32_Premultiplied);
        stamp.fill(0);
        QPainter p(&stamp);
        beginLayer(p, g, layer);
        layer.draw(p, -box.topLeft());
        p.end();
        const CStampProof proof(g, box, layer);
        std::vector<QImage> pictures{stamp};
        QRgb colour = 0;
        if (!holds(proof, pictures)) {
            pictures.clear();
            if (layerColour(layer, colour))
                pictures = proof.TwoCovers(colour);
            if (!pictures.empty() && !holds(proof, pictures))
                pictures.clear();
        }
        return pictures;
    };
    std::vector<CProvenLayer> &kept = provenLayers();
    m_allStamped = true;
    for (size_t i = 0; i < m_layers.size(); ++i) {
        const Layer &layer = m_layers[i];
        CProvenLayer proven{layer.look, layer.pen, layer.brush, box, g.renderHints(), g.backgroundMode(),
                            g.background(), m_shift, m_bits != nullptr, !m_bits || m_inParts, {}};
        auto found = layer.look.isEmpty() ? kept.end()
                                          : std::find_if(kept.begin(), kept.end(),
                                                         [&](const CProvenLayer &k) { return k.Same(proven); });
        if (found != kept.end()) {
            proven.pictures = found->pictures;
        } else {
            proven.pictures = prove(layer);
            if (!layer.look.isEmpty()) {
                if (kept.size() >= kProvenKept)
                    kept.erase(kept.begin());
                kept.push_back(proven);
            }
        }
        std::vector<QImage> pictures = std::move(proven.pictures);
        m_stamping = m_stamping || !pictures.empty();
        m_allStamped = m_allStamped && !pictures.empty();
        m_stamps[i] = std::move(pictures);
    }
    m_allStamped = m_allStamped && m_stamping;
    if (!m_bits)
        return;
    // Pictured layers that follow each other are laid as one.
    m_laying.resize(m_layers.size());
    for (size_t i = 0; i < m_layers.size();) {
        std::vector<const QImage *> run;
        size_t end = i;
        for (; end < m_layers.size() && !m_stamps[end].empty(); ++end)
            for (const QImage &picture : m_stamps[end])
                run.push_back(&picture);
        if (run.empty()) {
            ++i;
            continue;
        }
        m_laying[i] = layingOf(run, m_stride);
        m_laying[i].end = end;
        i = end;
    }
}

void DXMarkStamps::Draw(QPoint at)
{
    const QRect r = m_box.translated(at);
    // (Whole rectangles compared as Qt's contains and intersects do.)
    if (m_skipping
        && (r.right() < m_shown.left() || r.left() > m_shown.right() || r.bottom() < m_shown.top()
            || r.top() > m_shown.bottom() || m_shown.isEmpty()))
        return;
    auto within = [&r](const QRect &q) {
        return r.left() >= q.left() && r.right() <= q.right() && r.top() >= q.top() && r.bottom() <= q.bottom();
    };
    const bool free = m_stamping && within(m_free);
    const bool straight = free && m_bits && (!m_inParts || std::any_of(m_parts.begin(), m_parts.end(), within));
    bool called = false;
    for (size_t i = 0; i < m_layers.size();) {
        if (straight && !m_stamps[i].empty()) {
            lay(m_bits + qptrdiff(r.y() + m_shift.y()) * m_stride + (r.x() + m_shift.x()), m_laying[i]);
            i = m_laying[i].end;
            continue;
        }
        if (free && !m_stamps[i].empty()) {
            for (const QImage &picture : m_stamps[i])
                m_g.drawImage(r.topLeft(), picture);
            ++i;
            continue;
        }
        m_g.setPen(m_layers[i].pen);
        m_g.setBrush(m_layers[i].brush);
        m_layers[i].draw(m_g, at);
        called = true;
        ++i;
    }
    if (called) {
        m_g.setPen(m_pen);
        m_g.setBrush(m_brush);
    }
}

void DXDrawShownPolygon(QPainter &g, const QPoint *p, int n, Qt::FillRule rule)
{
    if (!p || n < 1)
        return;
    if (n < 3 || !drawShown(g, polygonPath(polygonF(p, n), rule, true), g.brush(), g.pen()))
        g.drawPolygon(p, n, rule);
}

void DXDrawShownPolygon(QPainter &g, const QPointF *p, int n, Qt::FillRule rule)
{
    if (!p || n < 1)
        return;
    if (n < 3 || !drawShown(g, polygonPath(polygonF(p, n), rule, true), g.brush(), g.pen()))
        g.drawPolygon(p, n, rule);
}

void DXDrawShownPolyline(QPainter &g, const QPoint *p, int n)
{
    if (!p || n < 1)
        return;
    if (n < 2 || !drawShown(g, polygonPath(polygonF(p, n), Qt::OddEvenFill, false), QBrush(), g.pen()))
        g.drawPolyline(p, n);
}

void DXDrawShownPolyline(QPainter &g, const QPointF *p, int n)
{
    if (!p || n < 1)
        return;
    if (n < 2 || !drawShown(g, polygonPath(polygonF(p, n), Qt::OddEvenFill, false), QBrush(), g.pen()))
        g.drawPolyline(p, n);
}

void DXDrawShownPolygon(QPainter &g, const QPolygon &polygon, Qt::FillRule rule)
{
    DXDrawShownPolygon(g, polygon.constData(), polygon.size(), rule);
}

void DXDrawShownPolygon(QPainter &g, const QPolygonF &polygon, Qt::FillRule rule)
{
    DXDrawShownPolygon(g, polygon.constData(), polygon.size(), rule);
}

void DXDrawShownPolyline(QPainter &g, const QPolygon &polygon)
{
    DXDrawShownPolyline(g, polygon.constData(), polygon.size());
}

void DXDrawShownPolyline(QPainter &g, const QPolygonF &polygon)
{
    DXDrawShownPolyline(g, polygon.constData(), polygon.size());
}

DXRegionWindow::DXRegionWindow(const QRect &window) : m_window(window), m_pOuter(g_pRegionWindow)
{
    g_pRegionWindow = &m_window;
}

DXRegionWindow::~DXRegionWindow() { g_pRegionWindow = m_pOuter; }

int DxQtCorrect_PainterAngle(double angle)
{
    return -DXTruncToInt(angle * 16 + 0.5);
}

void DxQtCorrect_CreatePolygonRgn(QRegion &r, const QPoint *p, long n, long)
{
    r = scannedRegion(polygonOf(p, n), Qt::WindingFill);
}

QRegion DxQtCorrect_CreatePolygonRgn(const QPoint *p, int n)
{
    QPainterPath path;
    DxQtCorrect_Path_AddLines(path, p, n);
    return fillRegionOf(path);
}

void DxQtCorrect_CombineRgn(QRegion *a, const QRegion *b, long mode)
{
    if (!a || !b)
        return;
    switch (mode) {
    case DX_RGN_AND: *a = a->intersected(*b); break;
    case DX_RGN_DIFF: *a = a->subtracted(*b); break;
    case DX_RGN_OR: *a = a->united(*b); break;
    case DX_RGN_XOR: *a = a->xored(*b); break;
    default: break;
    }
}

void DxQtCorrect_FillRgn(QPainter &g, QBrush brush, QRegion r)
{
    QPainterPath path;
    path.addRegion(r);
    DXFillShownPath(g, path, brush);
}

void DxQtCorrect_CreateElliptiQRegion(QRegion &r, long x1, long y1, long x2, long y2)
{
    // The polygon QRegion's ellipse constructor scans, scanned as every
    // polygon region is.
    const QRect box = spanRect(x1, y1, x2, y2);
    if (box.isEmpty()) {
        r = QRegion();
        return;
    }
    QPainterPath path;
    path.addEllipse(box.x(), box.y(), box.width(), box.height());
    r = scannedRegion(path.toSubpathPolygons().value(0).toPolygon(), Qt::OddEvenFill);
}

void DxQtCorrect_CreateRectRgn(QRegion &r, long x1, long y1, long x2, long y2)
{
    const QRect rect = spanRect(x1, y1, x2, y2);
    r = QRegion(g_pRegionWindow ? rect & *g_pRegionWindow : rect, QRegion::Rectangle);
}

void DxQtCorrect_CreateFromPath(QRegion &r, QList<QPoint> list)
{
    r = scannedRegion(QPolygon(list.toVector()), Qt::WindingFill);
}

void DxQtCorrect_PathToRegion(QList<QPoint> &, QPainterPath &path, QRegion &r)
{
    r = fillRegionOf(path);
}

QRegion DxQtCorrect_PathToRegion(QList<QPoint> &list, QPainterPath &)
{
    return scannedRegion(QPolygon(list.toVector()), Qt::WindingFill);
}

void DxQtCorrect_PathToRegion(QPainterPath &path, QRegion &r)
{
    r = fillRegionOf(path);
}

QRegion DxQtCorrect_PathToRegion(QPainterPath &path)
{
    return fillRegionOf(path);
}

void DxQtCorrect_AddLine(QPainterPath &path, int x1, int y1, int x2, int y2)
{
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
}

void DxQtCorrect_AddLine(QPainterPath &path, QPoint a, QPoint b)
{
    DxQtCorrect_AddLine(path, a.x(), a.y(), b.x(), b.y());
}

void DxQtCorrect_Path_AddLine(QPainterPath &path, long x1, long y1, long x2, long y2)
{
    path.moveTo(double(x1), double(y1));
    path.lineTo(double(x2), double(y2));
}

void DxQtCorrect_Path_AddLineNoMoveTo(QPainterPath &path, long, long, long x2, long y2)
{
    path.lineTo(double(x2), double(y2));
}

void DxQtCorrect_Path_AddLines(QPainterPath &path, const QPoint *p, long n)
{
    const int count = p ? countOf(n) : 0;
    if (count < 1)
        return;
    path.moveTo(QPointF(p[0]));
    for (int i = 1; i < count; ++i)
        path.lineTo(QPointF(p[i]));
}

void DxQtCorrect_Path_AddLinesNoMoveTo(QPainterPath &path, const QPoint *p, long n)
{
    const int count = p ? countOf(n) : 0;
    for (int i = 0; i < count; ++i)
        path.lineTo(QPointF(p[i]));
}

void DxQtCorrect_Polyline(QList<QPoint> &list, QPainterPath &path, const QPoint *p, long n)
{
    const int count = p ? countOf(n) : 0;
    for (int i = 0; i < count; ++i) {
        path.lineTo(QPointF(p[i]));
        list.append(p[i]);
    }
}

void DxQtCorrect_Polyline(QList<QPoint> &list, QPainterPath &path, const QPoint *p)
{
    DxQtCorrect_Polyline(list, path, p, 1);
}

void DxQtCorrect_Path_AddPolygon(QPainterPath &path, const QPoint *p, long n)
{
    const QPolygon poly = polygonOf(p, n);
    if (!poly.isEmpty())
        path.addPolygon(QPolygonF(poly));
}

void DxQtCorrect_Path_AddEllipse(QPainterPath &path, const QPoint *p, long n)
{
    if (p && n >= 2)
        path.addEllipse(QRectF(p[0].x(), p[0].y(), p[1].x(), p[1].y()));
}

void DxQtCorrect_Path_AddBezier(QPainterPath &path, QPointF a, QPointF c1, QPointF c2, QPointF e)
{
    path.moveTo(a);
    path.cubicTo(c1, c2, e);
}

void DxQtCorrect_Path_AddBezier(QPainterPath &path, QPoint a, QPoint c1, QPoint c2, QPoint e)
{
    DxQtCorrect_Path_AddBezier(path, QPointF(a), QPointF(c1), QPointF(c2), QPointF(e));
}

void DxQtCorrect_Path_AddBezier(QPainterPath &path, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3)
{
    DxQtCorrect_Path_AddBezier(path, QPoint(x0, y0), QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3));
}

void DxQtCorrect_Path_AddBezierNoMoveto(QPainterPath &path, QPoint, QPoint c1, QPoint c2, QPoint e)
{
    path.cubicTo(QPointF(c1), QPointF(c2), QPointF(e));
}

void DxQtCorrect_Path_AddBezier(QPainterPath &path, const QPoint *p, long n)
{
    addChain(path, p, n);
}

void DxQtCorrect_Path_AddBeziers(QPainterPath &path, const QPoint *p, long n)
{
    addChain(path, p, n);
}

void DxQtCorrect_PolyBezier(QPainterPath &path, const QPoint *p, int n)
{
    addChain(path, p, n);
}

void DxQtCorrect_Path_AddCurve(QPainterPath &path, const QPoint *p, long n)
{
    addChain(path, p, n);
}

void DxQtCorrect_Path_PolyBezier(QPainterPath &path, const QPoint *p, long n)
{
    addChain(path, p, n);
}

void DxQtCorrect_Path_PolyBezier(QList<QPoint> &list, QPainterPath &path, const QPoint *p, long n)
{
    // The outline list gets the points the path used, without the start.
    const int used = addChain(path, p, n);
    for (int i = 1; i < used; ++i)
        list.append(p[i]);
}

void DxQtCorrect_Path_AddBezierNoMoveto(QPainterPath &path, const QPoint *p, long n)
{
    const int count = p ? countOf(n) : 0;
    addCubics(path, p, count, count % 3 == 0 ? 0 : 1);
}

void DxQtCorrect_Path_arcTo(QPainterPath &path, double x, double y, double w, double h, double start, double sweep)
{
    path.arcMoveTo(x, y, w, h, -start);
    path.arcTo(x, y, w, h, -start, -sweep);
}

void DxQtCorrect_Path_arcToNoMoveTo(QPainterPath &path, double x, double y, double w, double h, double start,
                                    double sweep)
{
    path.arcTo(x, y, w, h, -start, -sweep);
}

void DxQtCorrect_Painter_DrawBeziers(QPainter &g, const QPoint *p, long n)
{
    DXStrokeShownPath(g, chainPath(p, n), g.pen());
}

void DxQtCorrect_Painter_DrawBeziers(QPainter &g, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3)
{
    DXStrokeShownPath(g, segmentPath(x0, y0, x1, y1, x2, y2, x3, y3), g.pen());
}

void DxQtCorrect_Painter_DrawBeziers(QPainter &g, QPen pen, const QPoint *p, int n)
{
    g.setPen(pen);
    DxQtCorrect_Painter_DrawBeziers(g, p, long(n));
}

void DxQtCorrect_Painter_DrawBeziers(QPainter &g, QPen pen, int x0, int y0, int x1, int y1, int x2, int y2, int x3,
                                     int y3)
{
    g.setPen(pen);
    DxQtCorrect_Painter_DrawBeziers(g, x0, y0, x1, y1, x2, y2, x3, y3);
}

void DxQtCorrect_Painter_FillPolygon(QPainter &g, const QPoint *p, long n)
{
    if (p && countOf(n) > 0)
        DXDrawShownPolygon(g, p, countOf(n), Qt::OddEvenFill);
}

void DxQtCorrect_Painter_FillPolygon(QPainter &g, const QPointF *p, long n)
{
    if (p && countOf(n) > 0)
        DXDrawShownPolygon(g, p, countOf(n), Qt::OddEvenFill);
}

void DxQtCorrect_Painter_FillPolygon(QPainter &g, QBrush &brush, const QPoint *p, long n, Qt::FillRule rule)
{
    g.setBrush(brush);
    if (p && countOf(n) > 0)
        DXDrawShownPolygon(g, p, countOf(n), rule);
}

void DxQtCorrect_Painter_DrawPolygon(QPainter &g, const QPoint *p, long n)
{
    g.setBrush(Qt::NoBrush);
    if (p && countOf(n) > 0)
        DXDrawShownPolygon(g, p, countOf(n));
}

void DxQtCorrect_Painter_DrawPolygon(QPainter &g, const QPointF *p, long n)
{
    g.setBrush(Qt::NoBrush);
    if (p && countOf(n) > 0)
        DXDrawShownPolygon(g, p, countOf(n));
}

void DxQtCorrect_Painter_DrawCurve(QPainter &g, QVector<QPointF> p, long)
{
    if (!p.isEmpty())
        DXDrawShownPath(g, curvePath(p));
}

void DxQtCorrect_Painter_StrokeCurve(QPainter &g, const QPen &pen, QVector<QPointF> p, long)
{
    if (!p.isEmpty())
        DXStrokeShownPath(g, curvePath(p), pen);
}

void DxQtCorrect_Painter_FillEllipse(QPainter &g, QBrush &brush, int x, int y, int w, int h)
{
    if (brush != g.brush())
        g.setBrush(brush);
    g.drawEllipse(x, y, w, h);
}

void DxQtCorrect_Painter_StrokePath(QPainter &g, QPainterPath &path)
{
    DXStrokeShownPath(g, path, g.pen());
}

void DxQtCorrect_Painter_FillPath(QPainter &g, QPainterPath &path)
{
    DXFillShownPath(g, path, g.brush());
}

void DxQtCorrect_Painter_drawLines(QPainter &g, const QPoint *p, int n)
{
    if (!p)
        return;
    for (int i = 0; i + 1 < n; ++i)
        g.drawLine(p[i], p[i + 1]);
}

void DxQtCorrect_Painter_drawLines(QPainter &g, QVector<QPoint> p)
{
    DxQtCorrect_Painter_drawLines(g, p.constData(), p.size());
}

void DxQtCorrect_Painter_drawArc(QPainter &g, int x, int y, int w, int h, double start, double sweep)
{
    g.drawArc(x, y, w, h, DxQtCorrect_PainterAngle(start), DxQtCorrect_PainterAngle(sweep));
}

QPainterPath DXArcPath(const QRectF &r, double start, double sweep)
{
    // The path QPainter::drawArc strokes, at its sixteenths of a degree.
    const int a = DxQtCorrect_PainterAngle(start), alen = DxQtCorrect_PainterAngle(sweep);
    const QRectF rect = r.normalized();
    QPainterPath path;
    path.arcMoveTo(rect, a / 16.0);
    path.arcTo(rect, a / 16.0, alen / 16.0);
    return path;
}

void DxQtCorrect_Painter_drawArc(QPainter &g, QRectF r, double start, double sweep)
{
    DXStrokeShownPath(g, DXArcPath(r, start, sweep), g.pen());
}

void DxQtCorrect_Painter_drawPie(QPainter &g, double x, double y, double w, double h, double start, double sweep)
{
    DxQtCorrect_Painter_drawPie(g, QRectF(x, y, w, h), start, sweep);
}

void DxQtCorrect_Painter_drawPie(QPainter &g, QRectF r, double start, double sweep)
{
    // The path QPainter::drawPie draws.
    int a = DxQtCorrect_PainterAngle(start);
    const int alen = DxQtCorrect_PainterAngle(sweep);
    if (a > 360 * 16) {
        a %= 360 * 16;
    } else if (a < 0) {
        a %= 360 * 16;
        if (a < 0)
            a += 360 * 16;
    }
    const QRectF rect = r.normalized();
    QPainterPath path;
    path.moveTo(rect.center());
    path.arcTo(rect, a / 16.0, alen / 16.0);
    path.closeSubpath();
    DXDrawShownPath(g, path);
}

void DxQtCorrect_Painter_drawText(QPainter &g, int x, int y, QString text, QTextOption option)
{
    const QRect bounds = g.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, text);
    const int w = bounds.width(), h = bounds.height();
    const int top = (option.alignment() & Qt::AlignTop) ? y - h : y;
    g.drawText(QRectF(x - w / 2, top, w, h), text, option);
}

void DxQtCorrect_UseRotateTransformDrawMode(QPainter &g, const QPoint *p, int)
{
    if (!p)
        return;
    const double theta = GetAdjustAtanAngle(double(p[1].x()) - p[0].x(), double(p[0].y()) - p[1].y());
    g.translate(p[0]);
    g.rotate(-(theta * 180.0 / DX_PI));
}

void DxQtCorrect_ToPoints(QPoint *dst, const QPoint *src, long n)
{
    if (dst && src && n > 0)
        std::copy(src, src + n, dst);
}

void DxQtCorrect_ToPoints(QPointF *dst, const QPointF *src, long n)
{
    if (dst && src && n > 0)
        std::copy(src, src + n, dst);
}

void DxQtCorrect_QRectF_MoveTo(QRectF &r, double x)
{
    r.moveLeft(x);
}

double DxQtCorrect_Painter_Basic_Ellipse_Arc(double a, double b, double c)
{
    if (!std::isfinite(c))
        return 0.0;
    double t = 0.0;
    if (a != 0)
        t = std::atan(b / a) * 180.0 / DX_PI;
    else if (b != 0)
        t = b > 0 ? 90.0 : -90.0;
    const int q = DXTruncToInt(c / 90);
    const double r = c - 90.0 * q;
    if (r == t)
        return 90.0 * q + 45;
    if (r < t)
        return 90.0 * q + r * t / 45;
    return 90.0 * q + (90 - t) * (r - t) / 45;
}
