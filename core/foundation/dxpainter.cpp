#include "foundation/dxpainter.h"

#include "foundation/geometryhelpers.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <algorithm>
#include <climits>
#include <cstdlib>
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

// The part of QRegion(polygon, rule) inside window, scanned over the
// window's rows alone. Qt steps each edge from its top vertex, one row at a
// time, to x = top x + ceil(k dx / dy) on the k-th row below it, the edge
// covering its rows from the top one to the one before its bottom; a row is
// filled from each edge where the fill begins to the pixel before the edge
// where it ends. The same x come here in closed form, so the rows are
// exactly the ones Qt scans.
QRegion windowedRegion(const QPolygon &polygon, Qt::FillRule rule, const QRect &window)
{
    struct Edge
    {
        int top, bottom;
        qint64 x, dx, dy;
        int winding;
    };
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
    for (qint64 y = first; y < end; ++y) {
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

} // namespace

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
    g.fillPath(path, brush);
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
    g.strokePath(chainPath(p, n), g.pen());
}

void DxQtCorrect_Painter_DrawBeziers(QPainter &g, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3)
{
    g.strokePath(segmentPath(x0, y0, x1, y1, x2, y2, x3, y3), g.pen());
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
        g.drawPolygon(p, countOf(n), Qt::OddEvenFill);
}

void DxQtCorrect_Painter_FillPolygon(QPainter &g, const QPointF *p, long n)
{
    if (p && countOf(n) > 0)
        g.drawPolygon(p, countOf(n), Qt::OddEvenFill);
}

void DxQtCorrect_Painter_FillPolygon(QPainter &g, QBrush &brush, const QPoint *p, long n, Qt::FillRule rule)
{
    g.setBrush(brush);
    if (p && countOf(n) > 0)
        g.drawPolygon(p, countOf(n), rule);
}

void DxQtCorrect_Painter_DrawPolygon(QPainter &g, const QPoint *p, long n)
{
    g.setBrush(Qt::NoBrush);
    if (p && countOf(n) > 0)
        g.drawPolygon(p, countOf(n));
}

void DxQtCorrect_Painter_DrawPolygon(QPainter &g, const QPointF *p, long n)
{
    g.setBrush(Qt::NoBrush);
    if (p && countOf(n) > 0)
        g.drawPolygon(p, countOf(n));
}

void DxQtCorrect_Painter_DrawCurve(QPainter &g, QVector<QPointF> p, long)
{
    if (!p.isEmpty())
        g.drawPath(curvePath(p));
}

void DxQtCorrect_Painter_StrokeCurve(QPainter &g, const QPen &pen, QVector<QPointF> p, long)
{
    if (!p.isEmpty())
        g.strokePath(curvePath(p), pen);
}

void DxQtCorrect_Painter_FillEllipse(QPainter &g, QBrush &brush, int x, int y, int w, int h)
{
    if (brush != g.brush())
        g.setBrush(brush);
    g.drawEllipse(x, y, w, h);
}

void DxQtCorrect_Painter_StrokePath(QPainter &g, QPainterPath &path)
{
    g.strokePath(path, g.pen());
}

void DxQtCorrect_Painter_FillPath(QPainter &g, QPainterPath &path)
{
    g.fillPath(path, g.brush());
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

void DxQtCorrect_Painter_drawArc(QPainter &g, QRectF r, double start, double sweep)
{
    g.drawArc(r, DxQtCorrect_PainterAngle(start), DxQtCorrect_PainterAngle(sweep));
}

void DxQtCorrect_Painter_drawPie(QPainter &g, double x, double y, double w, double h, double start, double sweep)
{
    DxQtCorrect_Painter_drawPie(g, QRectF(x, y, w, h), start, sweep);
}

void DxQtCorrect_Painter_drawPie(QPainter &g, QRectF r, double start, double sweep)
{
    g.drawPie(r, DxQtCorrect_PainterAngle(start), DxQtCorrect_PainterAngle(sweep));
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
