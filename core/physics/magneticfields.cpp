#include "physics/magneticfields.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"

#include "subjectpages/magneticfieldpages.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// The farthest from the origin of near and the points of path (its curves
// lie within their control points).
double farthestPoint(const QPainterPath& path, double near)
{
    for (int k = 0; k < path.elementCount(); ++k) {
        const QPainterPath::Element e = path.elementAt(k);
        near = std::max(near, std::hypot(e.x, e.y));
    }
    return near;
}

// Whether lines of a wide pen with flat or square ends, as Qt rasterizes
// them (a rectangle a dash, the dashes from each line's start), surely
// cover area whole: with two pixels' room. A square end reaches half the
// pen's width beyond the end of the dash it closes; where one dash holds
// all the line (a pen's long dash, a short line) the line's rectangle
// takes its ends so. Other ends are left out.
class CLineCover
{
public:
    CLineCover() = default;
    CLineCover(const QPen& pen, const QRectF& area)
        : m_area(area), m_w(pen.widthF()), m_solid(pen.style() == Qt::SolidLine),
          m_square(pen.capStyle() == Qt::SquareCap)
    {
        if (m_solid)
            return;
        m_pattern = pen.dashPattern();
        for (qreal e : m_pattern) {
            if (!(e >= 0))
                m_period = -1;
            else if (m_period >= 0)
                m_period += e;
        }
        if (m_pattern.size() % 2 || !(m_period > 0) || !std::isfinite(m_period * m_w))
            m_period = -1;
        m_offset = pen.dashOffset();
    }
    bool Covers(const QLineF& line) const
    {
        // Most lines lie apart from the area: their box about the pen
        // leaves some of it out.
        const double half = m_w / 2, ends = m_square ? half : 0;
        if (std::min(line.x1(), line.x2()) - half - ends > m_area.left()
            || std::max(line.x1(), line.x2()) + half + ends < m_area.right()
            || std::min(line.y1(), line.y2()) - half - ends > m_area.top()
            || std::max(line.y1(), line.y2()) + half + ends < m_area.bottom())
            return false;
        const double length = line.length();
        if (!(length > 0) || !(m_w > 0) || (!m_solid && !(m_period > 0)))
            return false;
        const QPointF d = (line.p2() - line.p1()) / length;
        double u0 = std::numeric_limits<double>::infinity(), u1 = -u0, v = 0;
        for (const QPointF& q : {m_area.topLeft(), m_area.topRight(), m_area.bottomLeft(), m_area.bottomRight()}) {
            const QPointF t = q - line.p1();
            const double u = t.x() * d.x() + t.y() * d.y();
            u0 = std::min(u0, u);
            u1 = std::max(u1, u);
            v = std::max(v, std::abs(t.y() * d.x() - t.x() * d.y()));
        }
        constexpr double room = 2;
        if (!(v <= half - room))
            return false;
        // The line's own rectangle with its square ends.
        if (m_square && u0 >= room - ends && u1 <= length + ends - room && (m_solid || firstDashHolds(length)))
            return true;
        if (!(u0 >= room && u1 <= length - room))
            return false;
        if (m_solid)
            return true;
        // The dash about the area's start, in the pattern's units of the width.
        double phase = m_offset + (u0 - room) / m_w;
        phase -= std::floor(phase / m_period) * m_period;
        double from = 0;
        for (int i = 0; i < m_pattern.size(); ++i) {
            const double to = from + m_pattern[i];
            if (phase < to)
                return i % 2 == 0 && (to - phase) * m_w >= u1 - u0 + 2 * room;
            from = to;
        }
        return false;
    }

private:
    // Whether the dash a line starts in holds all of it (length, pixels).
    bool firstDashHolds(double length) const
    {
        if (!(m_period > 0))
            return false;
        double phase = m_offset - std::floor(m_offset / m_period) * m_period;
        for (int i = 0; i < m_pattern.size(); ++i) {
            if (phase < m_pattern[i])
                return i % 2 == 0 && (m_pattern[i] - phase) * m_w >= length;
            phase -= m_pattern[i];
        }
        return false;
    }
    QRectF m_area;
    double m_w = 0;
    bool m_solid = true;
    bool m_square = false;
    QVector<qreal> m_pattern;
    double m_period = 0, m_offset = 0;
};

// The outline of a mark's disc of half side h, about its point.
QPainterPath markCircle(int h)
{
    QPainterPath circle;
    circle.addEllipse(QRectF(-h, -h, 2 * h, 2 * h));
    return circle;
}

// Whether Qt strokes the painter's pen a line at a time (a pen of a pixel or
// less on the device, under no shear), each line blended on its own.
bool strokedALineAtATime(const QPainter& painter)
{
    const QPen pen = painter.pen();
    const QTransform t = painter.deviceTransform();
    const double across = t.m11() * t.m11() + t.m21() * t.m21(), down = t.m12() * t.m12() + t.m22() * t.m22();
    return !pen.isCosmetic() && t.type() <= QTransform::TxRotate && std::isfinite(across + down)
           && std::abs(across - down) <= 1e-14 * std::min(across, down) && pen.widthF() * std::sqrt(std::max(across, down)) <= 1;
}

// Lines of a dashed pen, drawn in one call as Qt draws them, for far fewer
// dashes: Qt starts each line's dashes afresh at its start, and walks every
// dash along it, in view or not. On an image each line is cut to the part
// that may show (the pen's width and a few pixels about what the painter
// shows), its start moved on and its end moved back by whole periods of
// the pattern, so that its dashes stand where they stood and end as they
// ended. (About the edge of a clip the smoothing may round a few levels
// apart, as Qt's own strokes of a whole line do clipped and unclipped.) A
// line none of which can show stays as a point where it starts, for Qt
// strokes the lines of a call some at a time together and each keeps its
// place among them. Lines Qt draws solid (longer than kSolidPeriods periods
// of the pattern) keep their length, and so do the lines of a pen of a
// pixel or less, which Qt dashes in pixels.
void drawLinesCutToView(QPainter& g, const QLine* lines, int count)
{
    constexpr double kSolidPeriods = 9990; // Qt's own limit is 10,000
    constexpr double kFewPeriods = 8;
    const QPen pen = g.pen();
    const QPaintEngine* engine = g.paintEngine();
    const double w = pen.widthF();
    const double scale = DXLeastScale(g.deviceTransform());
    bool cut = count > 0 && engine && engine->type() == QPaintEngine::Raster && pen.style() != Qt::SolidLine
               && pen.style() != Qt::NoPen && !pen.isCosmetic() && w >= 1 && std::isfinite(w) && scale > 0
               && std::isfinite(scale) && w * scale > 1 && g.deviceTransform().type() <= QTransform::TxRotate;
    double period = 0;
    if (cut) {
        for (qreal d : pen.dashPattern())
            period += d;
        period *= w;
        cut = period > 0 && std::isfinite(period);
    }
    QRectF seen;
    if (cut) {
        const QRectF v = DXVisibleRect(g);
        const double margin = w + 3 / scale;
        seen = v.adjusted(-margin, -margin, margin, margin);
        cut = seen.isValid();
    }
    if (!cut) {
        g.drawLines(lines, count);
        return;
    }
    QVector<QLineF> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QPointF from = lines[i].p1(), to = lines[i].p2();
        const double dx = to.x() - from.x(), dy = to.y() - from.y(), length = std::hypot(dx, dy);
        if (length <= kFewPeriods * period || length > kSolidPeriods * period) {
            out << QLineF(from, to);
            continue;
        }
        // The part of the line within seen, [t0, t1] of its length.
        double t0 = 0, t1 = 1;
        if (!DXSegmentWithin(from, to, seen, t0, t1)) {
            out << QLineF(from, from);
            continue;
        }
        const double start = std::floor(t0 * length / period) * period;
        const double end = std::ceil(t1 * length / period) * period;
        out << QLineF(start > 0 ? from + QPointF(dx, dy) * (start / length) : from,
                      end < length ? from + QPointF(dx, dy) * (end / length) : to);
    }
    g.drawLines(out);
}

// Crosses (and discs) centred at the grid's points; h is the half side.
// Many marks are laid as pictures of one (see DXMarkStamps): the disc is
// filled and then stroked, as drawEllipse does. The crosses' lines are
// drawn in batches after their discs, unless the marks stand apart (step:
// the least distance of two grid points) and both lines are laid as
// pictures, each mark's after its disc: apart, no order of marks shows.
class CSymbolGrid
{
public:
    CSymbolGrid(QPainter& painter, int h, bool dots, const QBrush& disc, qint64 marks, long step)
        : m_painter(painter), m_h(h)
    {
        const QPen pen = painter.pen();
        const int m = Reach(h, pen);
        const QRect box(-m, -m, 2 * m + 1, 2 * m + 1);
        if (dots) {
            auto ellipse = [h](QPainter& g, QPoint x) { g.drawEllipse(QRect(x.x() - h, x.y() - h, 2 * h, 2 * h)); };
            const QString look = QStringLiteral("field disc %1").arg(h);
            std::vector<DXMarkStamps::Layer> layers{{QPen(Qt::NoPen), disc, ellipse, look}};
            if (pen.style() != Qt::NoPen)
                layers.push_back({pen, QBrush(Qt::NoBrush), ellipse, look});
            m_discs.reset(new DXMarkStamps(painter, box, std::move(layers), marks));
            // Drawn by calls, the disc is the one call that fills and strokes.
            if (!m_discs->Stamping())
                m_discs.reset();
            m_disc = disc;
        }
        if (step > box.width() && pen.style() != Qt::NoPen) {
            auto down = [h](QPainter& g, QPoint x) { g.drawLine(x.x() - h, x.y() - h, x.x() + h, x.y() + h); };
            auto up = [h](QPainter& g, QPoint x) { g.drawLine(x.x() - h, x.y() + h, x.x() + h, x.y() - h); };
            m_cross.reset(new DXMarkStamps(painter, box,
                                           {{pen, QBrush(Qt::NoBrush), down, QStringLiteral("field line down %1").arg(h)},
                                            {pen, QBrush(Qt::NoBrush), up, QStringLiteral("field line up %1").arg(h)}},
                                           marks));
            if (!m_cross->AllStamped())
                m_cross.reset();
        }
    }
    // How far from its point a mark's ink can reach, in whole pixels.
    static int Reach(int h, const QPen& pen) { return h + std::max(1, pen.width()) + 1; }
    // The marks whose lines are drawn in one call, after their discs.
    static constexpr int kMarksABatch = 2048;
    // The same, nearer for a pen wide beside the mark: its ink lies within
    // the pen's half width of the mark's outline and lines (a square cap's
    // corner: its half diagonal), which lie within the half diagonal of the
    // mark's square; a pixel beyond for the smoothing and the curves.
    static int InkReach(int h, const QPen& pen)
    {
        const double w = pen.widthF() / 2;
        const double near = std::ceil(M_SQRT2 * h + (pen.capStyle() == Qt::SquareCap ? M_SQRT2 * w : w)) + 2;
        return near < Reach(h, pen) ? int(near) : Reach(h, pen);
    }
    // A pen far wider than the disc strokes a ring about it whose hole may
    // hold all that shows (seen, in the painter's frame): a mark whose ring
    // cannot reach it is only filled, as drawEllipse fills before it strokes.
    // overSeen: a pen wider than all that shows is taken too (a view far
    // smaller than the marks), whose rings may each cover it whole.
    void SkipUnseenRings(const QRectF& seen, bool overSeen = false)
    {
        const QPen pen = m_painter.pen();
        m_wideRing = pen.widthF() >= 8 * m_h + 8;
        const bool overView = overSeen && pen.widthF() >= std::hypot(seen.width(), seen.height()) + 8;
        if (m_discs || m_disc.style() == Qt::NoBrush || pen.style() == Qt::NoPen || !(m_wideRing || overView))
            return;
        const double scale = DXLeastScale(m_painter.deviceTransform());
        if (!(scale > 0))
            return;
        // The stroke as Qt makes it strays by less than its curves' flatness.
        const double room = 3 / scale;
        m_ring.reset(new QPainterPath(QPainterPathStroker(pen).createStroke(markCircle(m_h))));
        m_ringBox = m_ring->boundingRect();
        // The ring's hole, within a circle its stroke is seen not to meet.
        const double hole = pen.widthF() / 2 - m_h - 2;
        QPainterPath inside;
        inside.addEllipse(QPointF(), hole, hole);
        m_hole = hole > 0 && !m_ring->intersects(inside) ? hole : 0;
        m_seen = seen.adjusted(-room, -room, room, room);
        m_pen = pen;
    }
    // The ring of every mark is the same stroke moved (a stroke moves with
    // its path): on a raster painter, a solid pen's ring (see
    // SkipUnseenRings) is made once by Qt's own stroker (which the raster
    // engine runs in the painter's frame, its curves as near for the pen's
    // width), and filled about each mark whose ring is seen, after its
    // disc, as drawEllipse fills its stroke. A clip of more than one
    // rectangle keeps the calls. clipSeen: the caller has seen that the
    // painter's clip, before any the marks are drawn under, is at most one
    // rectangle (as for StrokeDashedRingsOnce).
    void StrokeRingsOnce(bool clipSeen = false)
    {
        const QPaintEngine* engine = m_painter.paintEngine();
        const QPaintDevice* device = m_painter.device();
        if (!m_ring || m_pen.style() != Qt::SolidLine || m_pen.isCosmetic() || !engine || engine->type() != QPaintEngine::Raster
            || !device || device->devicePixelRatioF() != 1 || m_painter.combinedTransform().type() == QTransform::TxProject
            || (!clipSeen && m_painter.hasClipping() && m_painter.clipRegion().rectCount() > 1))
            return;
        // The ring SkipUnseenRings stroked with the same pen.
        keepRingOnce(*m_ring);
    }
    // The same for a dashed pen (DashLine to DashDotDotLine), whose dashes
    // start afresh at each ring's start: every ring has the same dashes,
    // moved, which Qt's dasher makes anew for each and which Qt's own
    // stroker makes once (the painter only moves the marks, so its dasher
    // flattens the curves as the stroker does). In the painter's opaque
    // background mode Qt strokes a dashed path first with a solid pen of
    // the background's brush, the gaps taking the background: that ring
    // too is stroked once (a solid ring as Qt strokes it, see
    // StrokeRingsOnce) and filled about each mark before the dashes. A ring
    // about a mark of a pixel's half side keeps its calls: there the dash Qt's
    // dasher runs round all the ring has a point at the ring's start that
    // the stroker's has not. The caller has seen that the painter's clip,
    // before any the marks are drawn under, is at most one rectangle (more
    // keep the calls). oneDash: a painter that scales or turns the marks
    // too, where the pen's first dash runs round all the ring (see
    // ringIsOneDash): each ring is then that one dash, its curves flattened
    // a shade apart from the painter's, in the smoothing of its edges.
    void StrokeDashedRingsOnce(bool oneDash = false)
    {
        const QPaintEngine* engine = m_painter.paintEngine();
        const QPaintDevice* device = m_painter.device();
        const QTransform::TransformationType moves = m_painter.deviceTransform().type();
        if (!m_ring || m_h < 2 || m_pen.style() < Qt::DashLine || m_pen.style() > Qt::DashDotDotLine || m_pen.isCosmetic()
            || m_pen.brush().style() != Qt::SolidPattern || !engine || engine->type() != QPaintEngine::Raster || !device
            || device->devicePixelRatioF() != 1
            || (moves > QTransform::TxTranslate && !(oneDash && moves <= QTransform::TxRotate && ringIsOneDash())))
            return;
        // The ring SkipUnseenRings stroked with the same pen.
        const QPainterPath& ring = *m_ring;
        // Only dashes of lines alone (no round join or cap). Those of a pen
        // far wider than the mark, if not too many, are merged into the
        // outline of their ink once enough rings are filled (mergeRing);
        // the others are filled as they are, as the painter fills them.
        const int n = ring.elementCount();
        bool lines = true;
        for (int i = 0; i < n && lines; ++i)
            lines = !ring.elementAt(i).isCurveTo();
        if (!lines)
            return;
        QPainterPath reach = ring;
        if (m_painter.backgroundMode() == Qt::OpaqueMode) {
            if (m_painter.background().style() != Qt::SolidPattern)
                return;
            QPen under = m_pen;
            under.setStyle(Qt::SolidLine);
            m_underOnce.reset(new QPainterPath(QPainterPathStroker(under).createStroke(markCircle(m_h))));
            m_underBrush = m_painter.background();
            // Where a mark's ink may reach: its solid ring too.
            reach.addPath(*m_underOnce);
            m_ringBox |= m_underOnce->boundingRect();
        }
        keepRingOnce(ring, reach);
        if (m_wideRing && n <= kMergedElements)
            m_mergeAfter = std::max(1, n * n / (n > 400 ? 512 : 4096));
    }

    // The marks still to come stand within points (their points' box): of
    // a ring stroked once (StrokeRingsOnce, StrokeDashedRingsOnce), only
    // what lies about what shows from some point within it can show. Its
    // outline is cut to that once (a ring far larger than what shows costs
    // Qt's rasterizer its whole width a row where it meets the rows shown),
    // the cut ring covering the same pixels, a few levels apart where its
    // dashes' own edges cross at its outline.
    void CutRingsTo(const QRectF& points)
    {
        if (!m_ringOnce)
            return;
        const QRectF about(m_seen.left() - points.right() - 2, m_seen.top() - points.bottom() - 2,
                           m_seen.width() + points.width() + 4, m_seen.height() + points.height() + 4);
        if (!std::isfinite(about.width() + about.height() + about.left() + about.top()))
            return;
        QPainterPath box;
        box.addRect(about);
        m_ringOnce.reset(new QPainterPath(m_ringOnce->intersected(box)));
        if (m_underOnce)
            m_underOnce.reset(new QPainterPath(m_underOnce->intersected(box)));
        m_mergeAfter = -1;
    }

private:
    // Whether the pen's first dash is longer than the mark's outline, by
    // far enough that Qt's dasher, in the painter's frame or on the device
    // (a stretch of one axis more than the other taken), ends the outline
    // within it: the ring is then one dash from the outline's start round
    // to it.
    bool ringIsOneDash() const
    {
        const QVector<qreal> dashes = m_pen.dashPattern();
        const QTransform t = m_painter.deviceTransform();
        const double least = DXLeastScale(t), most = DXMostScale(t);
        if (dashes.isEmpty() || m_pen.dashOffset() != 0 || !(least > 0) || !std::isfinite(most))
            return false;
        // The curves of the outline run a little outside the circle.
        const double outline = 2 * M_PI * m_h * 1.01 + 1;
        return dashes.front() * std::max(1.0, m_pen.widthF()) > outline * most / least;
    }
    // A mark's ring as the painter strokes it, about its point, and the
    // hole within it.
    void keepRingOnce(const QPainterPath& ring) { keepRingOnce(ring, ring); }
    // reach: all the mark's ring may ink.
    void keepRingOnce(const QPainterPath& ring, const QPainterPath& reach)
    {
        m_ringOnce.reset(new QPainterPath(ring));
        // The hole of the ring as Qt strokes it: within a circle its outline
        // is seen not to meet (the largest of a few tried), if any.
        const double most = m_pen.widthF() / 2 - m_h - 2;
        for (const double part : {1.0, 0.99, 0.95, 0.8, 0.5}) {
            QPainterPath inside;
            inside.addEllipse(QPointF(), most * part, most * part);
            if (most * part > 0 && !reach.intersects(inside) && !reach.contains(QPointF())) {
                m_holeOnce = most * part;
                break;
            }
        }
    }

    // A dashed pen far wider than the ring draws dashes that overlap one
    // another over most of their width: Qt fills all their edges, at many
    // times the cost of the outline of their ink (QPainterPath::simplified),
    // which covers the same pixels (a few levels apart where the dashes'
    // own edges cross at the outline). That outline costs more the more
    // edges the dashes have (about as their cube): it is made once the
    // rings filled would have repaid it (m_mergeAfter of them). The dashes
    // of a ring about a mark of up to 140 pixels' half side take some 390
    // elements, of 150 some 430 (their outline: about 50 and 90 ms), of
    // 170 some 480 and of 200 some 580. An outline of more than 400 waits
    // for eight times as many rings: on a small view a fill of the dashes
    // costs little more than one of their outline.
    // The ring of a mark left out under a later one (Hidden) counts as
    // filled: the rings after it are merged or not as when its disc is
    // drawn.
    void mergeRing()
    {
        if (m_mergeAfter < 0 || ++m_ringsFilled < m_mergeAfter)
            return;
        m_mergeAfter = -1;
        m_ringOnce.reset(new QPainterPath(m_ringOnce->simplified()));
    }
    static constexpr int kMergedElements = 448;
    int m_mergeAfter = -1;  // rings filled before the dashes are merged (none: never)
    bool m_wideRing = false; // the pen far wider than the mark
    int m_ringsFilled = 0;
    std::unique_ptr<QPainterPath> m_underOnce; // the solid ring under a dashed one's (opaque background mode)
    QBrush m_underBrush;                       // and the background it is filled with

public:
    // Where the painter fills whole pixels of an image, a ring (see
    // SkipUnseenRings) whose stroke covers whole every pixel shown blends
    // its pen's brush there as a fill of those pixels does: the fill stands
    // for its stroke, which costs far more. shown: the pixels shown, and one
    // about them, in the painter's frame. wholeClip: the painter's clip
    // covers each of them whole or not at all; then such a ring of an opaque
    // pen leaves every pixel shown in its colour, whatever the marks before
    // it drew there (see RingResets).
    void FillCoveringRings(const QRect& shown, bool wholeClip)
    {
        QRect device;
        if (!m_ring || shown.isEmpty() || !DXFillsWholePixels(m_painter, device) || m_pen.brush().style() != Qt::SolidPattern)
            return;
        m_coveringResets = wholeClip && qAlpha(m_pen.color().rgba()) == 255;
        // The stroke as Qt makes it strays by less than its curves' flatness.
        const double room = 3;
        m_covering = shown;
        m_coverTest = QRectF(shown).adjusted(-room, -room, room, room);
        // The largest square about the ring's centre that it holds: a
        // disc within it is covered.
        double low = 0, high = m_ringBox.width();
        if (!m_ring->contains(QRectF(-1, -1, 2, 2)))
            high = 0;
        for (int k = 0; k < 16 && high - low > 0.5; ++k) {
            const double mid = (low + high) / 2;
            (m_ring->contains(QRectF(-mid, -mid, 2 * mid, 2 * mid)) ? low : high) = mid;
        }
        m_coverRadius = low;
    }
    void Add(QPoint x)
    {
        AddDisc(x);
        AddLines(x);
    }
    // A mark's disc alone, its lines left out of the batches.
    void AddDisc(QPoint x)
    {
        if (m_hold) {
            if (m_discs || m_disc.style() != Qt::NoBrush) {
                if (m_held.empty() || !m_held.back().lines.isEmpty())
                    m_held.push_back({QVector<QLine>(), 0, {}});
                ++m_held.back().discs;
                m_heldDiscs.push_back(x);
            }
            return;
        }
        drawDisc(x);
    }
    // Where the painter fills whole pixels of an image and its clip covers
    // each pixel shown (shown, in the painter's frame) whole or not at all
    // (wholeClip), a line of an opaque pen with flat or square ends that
    // covers all of them leaves them in its colour, whatever was drawn
    // before it (Qt strokes each such line as a rectangle a dash, the
    // dashes starting afresh at each line). The grid's calls are then held
    // back and drawn at its end from the last such line on.
    void HoldForCoveringLines(const QRect& shown, bool wholeClip)
    {
        QRect device;
        const QPen pen = m_painter.pen();
        if (!wholeClip || shown.isEmpty() || m_cross || m_boxes || !DXFillsWholePixels(m_painter, device)
            || pen.style() == Qt::NoPen || pen.isCosmetic() || !(pen.widthF() > 1) || pen.capStyle() == Qt::RoundCap
            || pen.brush().style() != Qt::SolidPattern || qAlpha(pen.color().rgba()) != 255
            || pen.widthF() < std::hypot(shown.width(), shown.height()) + 4)
            return;
        m_hold = true;
        m_holdShown = shown;
        m_holdDevice = device;
        m_lineCover = CLineCover(pen, QRectF(shown));
    }
    void drawDisc(QPoint x)
    {
        const int h = m_h;
        if (m_discs) {
            m_discs->Draw(x);
        } else if (m_disc.style() != Qt::NoBrush) {
            m_painter.setBrush(m_disc);
            const QRect box(x.x() - h, x.y() - h, 2 * h, 2 * h);
            if (m_ring && !(m_ringOnce ? ringNear(x) : ringSeen(x))) {
                m_painter.setPen(Qt::NoPen);
                m_painter.drawEllipse(box);
                m_painter.setPen(m_pen);
            } else if (m_covering.isValid() && ringCovers(x)) {
                m_painter.setPen(Qt::NoPen);
                m_painter.drawEllipse(box);
                m_painter.setPen(m_pen);
                fillCovering();
            } else if (m_ringOnce) {
                m_painter.setPen(Qt::NoPen);
                m_painter.drawEllipse(box);
                // Moved by the painter rather than copied, the ring's
                // outline takes no copy a mark.
                const QTransform was = m_painter.worldTransform();
                m_painter.translate(x);
                if (m_underOnce)
                    m_painter.fillPath(*m_underOnce, m_underBrush);
                m_painter.fillPath(*m_ringOnce, m_pen.brush());
                mergeRing();
                m_painter.setWorldTransform(was);
                m_painter.setPen(m_pen);
            } else if (ringChangesNothing(x)) {
                m_painter.setPen(Qt::NoPen);
                m_painter.drawEllipse(box);
                m_painter.setPen(m_pen);
            } else {
                m_painter.drawEllipse(box);
            }
        }
    }
private:
    // Where all the marks' ink is of one opaque colour that Qt blends over
    // itself back to it (see blendsOverItself), a ring (see SkipUnseenRings)
    // whose ink can reach only pixels of the image already of that colour
    // leaves them as they are: its disc is filled alone. The ring's ink lies
    // within a circle about its point on the device (see settledUsable); a
    // pixel whose centre lies a diagonal beyond it takes none. The pixels
    // not of the colour are counted row by row (m_unsettled), and counted
    // again in the rows a ring reaches where it seems to meet one: the ink
    // drawn since only turns pixels to the colour, never from it.
    bool ringChangesNothing(QPoint x)
    {
        if (m_settled == 0)
            m_settled = settledUsable() ? 1 : -1;
        if (m_settled < 0 || m_painter.deviceTransform() != m_settledFrame)
            return false;
        if (!meetsUnsettled(m_settledFrame.map(QPointF(x)))) {
            ++m_settledLeftOut;
            return true;
        }
        // The ring is drawn: the rows are counted again where needed. Once
        // far more rings are drawn than left out, the rings are drawn from
        // here on without looking.
        ++m_settledDrawn;
        if (m_settledDrawn > kSettledTries + 4 * m_settledLeftOut)
            m_settled = -1;
        return false;
    }
    // Whether a pixel not of the colour lies within the reach about at on
    // the device. A row whose count, last taken before a ring was drawn,
    // holds one within it is counted again (the ink drawn since only turns
    // pixels to the colour).
    bool meetsUnsettled(QPointF at)
    {
        const double r = m_settledReach;
        const int wide = m_settledSize.width(), rows = m_settledSize.height();
        auto row = [rows](double v) { return int(std::clamp(v, -1.0, double(rows))); };
        const int top = std::max(0, row(std::ceil(at.y() - r - 0.5)));
        const int bottom = std::min(rows - 1, row(std::floor(at.y() + r - 0.5)));
        for (int y = top; y <= bottom; ++y) {
            const double dy = y + 0.5 - at.y(), half = std::sqrt(std::max(0.0, r * r - dy * dy));
            const int a = std::max(0, int(std::clamp(std::ceil(at.x() - half - 0.5), -1.0, double(wide))));
            const int b = std::min(wide - 1, int(std::clamp(std::floor(at.x() + half - 0.5), -1.0, double(wide))));
            const int* counts = m_unsettled.data() + size_t(y) * size_t(wide + 1);
            if (a > b || counts[b + 1] == counts[a])
                continue;
            if (m_rowCounted[size_t(y)] != m_settledDrawn) {
                countUnsettled(y);
                if (counts[b + 1] == counts[a])
                    continue;
            }
            return true;
        }
        return false;
    }
    // The pixels not of the colour in row y, counted from its left.
    void countUnsettled(int y)
    {
        const auto* image = static_cast<const QImage*>(m_painter.paintEngine()->paintDevice());
        const int wide = m_settledSize.width();
        const QRgb* line = reinterpret_cast<const QRgb*>(image->constScanLine(y));
        int* counts = m_unsettled.data() + size_t(y) * size_t(wide + 1);
        for (int x = 0; x < wide; ++x)
            counts[x + 1] = counts[x] + (line[x] != m_settledColour);
        m_rowCounted[size_t(y)] = m_settledDrawn;
    }
    bool settledUsable()
    {
        const QImage* target = DXRasterImage(m_painter);
        if (!m_ring || m_discs || m_cross || !target || m_painter.opacity() != 1
            || m_painter.compositionMode() != QPainter::CompositionMode_SourceOver)
            return false;
        const QImage::Format format = target->format();
        // The disc and the ring of one opaque colour (a dashed ring's gaps
        // take the background in the opaque mode).
        const QRgb colour = m_disc.color().rgba();
        if (m_disc.style() != Qt::SolidPattern || qAlpha(colour) != 255 || m_pen.brush().style() != Qt::SolidPattern
            || m_pen.color().rgba() != colour
            || (m_pen.style() != Qt::SolidLine && m_painter.backgroundMode() != Qt::TransparentMode))
            return false;
        const QTransform frame = m_painter.deviceTransform();
        const double least = DXLeastScale(frame);
        if (frame.type() == QTransform::TxProject || !(least > 0))
            return false;
        // The farthest point of the ring's outline (its curves lie within
        // their control points) and the stroke's straying (see
        // SkipUnseenRings), as far as the painter stretches it on the
        // device, and a pixel's diagonal; on an image of more pixels than
        // kSettledPixels the rings are drawn.
        const double outline = farthestPoint(*m_ring, 0);
        m_settledReach = (outline + 3 / least) * DXMostScale(frame) + M_SQRT2;
        const QSize size = target->size();
        if (!std::isfinite(m_settledReach) || qint64(size.width()) * size.height() > kSettledPixels
            || !blendsOverItself(colour, format))
            return false;
        m_settledColour = colour;
        m_settledFrame = frame;
        m_settledSize = size;
        // Every pixel counted as not of the colour until its row is looked at.
        m_rowCounted.assign(size_t(size.height()), -1);
        m_unsettled.resize(size_t(size.width() + 1) * size_t(size.height()));
        for (int y = 0; y < size.height(); ++y)
            std::iota(m_unsettled.begin() + ptrdiff_t(y) * (size.width() + 1),
                      m_unsettled.begin() + ptrdiff_t(y + 1) * (size.width() + 1), 0);
        return true;
    }
    // Whether Qt blends the opaque colour over a pixel of it back to it at
    // every cover a smoothed edge gives (it rounds the colour's part and the
    // pixel's apart, which for some levels of a channel leaves it a level
    // off): tried on a strip of the colour under wedges whose edges pass
    // through every cover a pixel at a time, and under bands of 256 covers,
    // each over a run of pixels (Qt blends long runs apart).
    static bool blendsOverItself(QRgb colour, QImage::Format format)
    {
        constexpr int wide = 1024, wedges = 4, run = 64, bands = 256, across = wide / run;
        QImage strip(wide, wedges + bands / across, format);
        strip.fill(colour);
        {
            QPainter g(&strip);
            g.setRenderHint(QPainter::Antialiasing, true);
            g.setPen(Qt::NoPen);
            g.setBrush(QColor::fromRgba(colour));
            for (int k = 0; k < wedges; ++k) {
                const QPointF wedge[3] = {QPointF(0, k), QPointF(wide - 61 * k, k), QPointF(0, k + 1)};
                g.drawPolygon(wedge, 3);
            }
            for (int k = 0; k < bands; ++k) {
                const double part = (k + 0.5) / bands;
                g.drawRect(QRectF(k % across * run, wedges + k / across + part, run, 1 - part));
            }
        }
        for (int y = 0; y < strip.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
            for (int x = 0; x < wide; ++x)
                if (line[x] != colour)
                    return false;
        }
        return true;
    }
    // The largest image whose pixels are counted: a view of 2560 x 1600
    // (the counts take four bytes a pixel).
    static constexpr qint64 kSettledPixels = qint64(1) << 22;
    static constexpr qint64 kSettledTries = 1024;
    int m_settled = 0; // ringChangesNothing: not tried yet (0), tried (1) or not to be (-1)
    qint64 m_settledLeftOut = 0, m_settledDrawn = 0; // rings it left out, and drawn
    double m_settledReach = 0;
    QRgb m_settledColour = 0;
    QTransform m_settledFrame;
    QSize m_settledSize;
    std::vector<int> m_unsettled; // a row's pixels not of the colour left of each, row by row
    std::vector<qint64> m_rowCounted; // the rings drawn when each row was counted (-1: not yet)

public:
    // The fill that stands for a covering ring's stroke (FillCoveringRings),
    // left out where it would leave the pixels it fills as they are. Each
    // such fill is the same (its rectangle and brush, the painter's frame
    // and clip), and blends each pixel by what that pixel holds alone: once
    // one left them as they were, one over the same pixels changes nothing.
    // (Where the clip covers a pixel in part, the fills blend it part way
    // to the pen's colour, until their blends leave it where it is.) The
    // pixels are compared in the whole rows the fill meets.
    void fillCovering()
    {
        const auto* image = static_cast<const QImage*>(m_painter.paintEngine()->paintDevice());
        const QTransform frame = m_painter.deviceTransform();
        const QRect area = frame.mapRect(m_covering) & image->rect();
        const uchar* rows = area.isEmpty() ? nullptr : image->constScanLine(area.top());
        const size_t bytes = area.isEmpty() ? 0 : size_t(image->bytesPerLine()) * size_t(area.height());
        auto unchanged = [&] { return bytes == 0 || std::memcmp(rows, m_coverPixels.data(), bytes) == 0; };
        if (m_coverSettled && frame == m_coverFrame && area == m_coverArea && unchanged())
            return;
        m_coverPixels.assign(rows, rows + bytes);
        m_painter.fillRect(m_covering, m_pen.brush());
        m_coverSettled = unchanged();
        m_coverFrame = frame;
        m_coverArea = area;
    }
    // A mark's lines alone, its disc left out (a measure that finds the
    // discs' reach otherwise): batched as Add batches them.
    void AddLines(QPoint x)
    {
        if (m_cross) {
            m_cross->Draw(x);
            return;
        }
        if (m_boxes) {
            boxLines(x);
            return;
        }
        pushLines(x);
        if (batchLines() + 2 * m_passed >= kBatch)
            Flush();
    }
    // The lines of n marks of one row, left to right (at(k): the k-th), as
    // AddLines of each would batch them; in the measure's boxes of lines
    // (MeasureLineBoxes) without a call a mark.
    template <typename At>
    void AddLinesRun(qint64 n, At at)
    {
        qint64 k = 0;
        while (m_boxes && k < n) {
            // The marks this batch still takes, the last one closing it.
            const qint64 room = std::max<qint64>(1, (kBatch - 2 * m_passed + 1) / 2 - m_batchMarks);
            const qint64 end = std::min(n, k + room);
            boxRow(at(k), at(end - 1));
            // The first marks of a batch, while they make no long path, as
            // their lines.
            for (qint64 c = k; c < end && m_batchMarks + (c - k) < kLongMarks; ++c)
                crossAt(at(c));
            m_batchMarks += end - k;
            k = end;
            if (2 * m_batchMarks + 2 * m_passed >= kBatch)
                Flush();
        }
        for (; k < n; ++k)
            AddLines(at(k));
    }
    // The lines of every mark of a grid, row by row (columns: the places of
    // its columns; row(i): the place of its row i of rows, both in order),
    // as AddLinesRun of each row would batch them. In the measure's boxes of
    // lines (MeasureLineBoxes) a batch counts by the marks at its box's
    // sides, and the bounds take the boxes in any order: the batches are
    // found from their first and last marks, the grid's corners' first,
    // and a run of them whose box adds nothing is left out whole, one that
    // may add halved.
    template <typename Row>
    void AddLinesOfGrid(const std::vector<int>& columns, qint64 rows, Row row)
    {
        const qint64 cols = qint64(columns.size());
        bool ordered = m_boxes && m_batchMarks == 0 && m_passed == 0 && m_strokeCount == 0 && m_lines.isEmpty() && !m_hold;
        for (qint64 j = 1; ordered && j < cols; ++j)
            ordered = columns[size_t(j - 1)] <= columns[size_t(j)];
        for (qint64 i = 1; ordered && i < rows; ++i)
            ordered = row(i - 1) <= row(i);
        if (!ordered || cols <= 0 || rows <= 0) {
            for (qint64 i = 0; i < rows; ++i) {
                const int y = row(i);
                AddLinesRun(cols, [&](qint64 k) { return QPoint(columns[size_t(k)], y); });
            }
            return;
        }
        constexpr qint64 per = kBatch / 2; // marks a batch
        const qint64 marks = rows * cols, batches = (marks + per - 1) / per;
        auto mark = [&](qint64 k) { return QPoint(columns[size_t(k % cols)], row(k / cols)); };
        // The batch's box of the marks first .. last, as boxRow takes them
        // row by row (the rows and the columns in order).
        auto sides = [&](qint64 first, qint64 last) {
            m_left = m_top = m_bottom = mark(first);
            m_right = first / cols == last / cols ? mark(last) : QPoint(columns.back(), m_left.y());
            if (first / cols == last / cols)
                return;
            const QPoint next(columns.front(), row(first / cols + 1));
            if (next.x() < m_left.x())
                m_left = next;
            const int y = row(last / cols);
            if (y > m_bottom.y())
                m_bottom = QPoint(columns.front(), y);
        };
        auto draw = [&](qint64 b) {
            const qint64 first = b * per, last = std::min(marks, first + per) - 1;
            sides(first, last);
            m_batchMarks = last - first + 1;
            // A batch of few marks is drawn as their lines.
            for (qint64 k = first; m_batchMarks <= kLongMarks && k <= last; ++k)
                crossAt(mark(k));
            Flush();
        };
        for (const qint64 corner : {qint64(0), cols - 1, (rows - 1) * cols, marks - 1})
            draw(corner / per);
        std::vector<std::pair<qint64, qint64>> runs{{0, batches - 1}};
        while (!runs.empty()) {
            const auto [b0, b1] = runs.back();
            runs.pop_back();
            sides(b0 * per, std::min(marks, (b1 + 1) * per) - 1);
            if (longBatchAddsNothing())
                continue;
            if (b0 == b1) {
                draw(b0);
                continue;
            }
            const qint64 m = b0 + (b1 - b0) / 2;
            runs.push_back({m + 1, b1});
            runs.push_back({b0, m});
        }
    }
    // On a raster engine, a line whose ink cannot reach seen (in the
    // painter's frame, which turns nothing) draws no pixel: it is left out
    // of its batch, where it keeps its place. (Each line of a batch starts
    // its own dashes.)
    void SkipUnseenLines(const QRectF& seen)
    {
        const QPen pen = m_painter.pen();
        const QTransform t = m_painter.deviceTransform();
        const double scale = DXLeastScale(t);
        const QPaintEngine* engine = m_painter.paintEngine();
        if (!engine || engine->type() != QPaintEngine::Raster || t.type() > QTransform::TxScale || !(scale > 0)
            || pen.style() == Qt::NoPen)
            return;
        // The pen's reach, and a pixel's for the smoothing.
        const double reach = pen.isCosmetic() ? (DXPenReach(pen) + 2) / scale : DXPenReach(pen) + 2 / scale;
        if (!std::isfinite(reach) || seen.isEmpty())
            return;
        m_linesSeen = seen.adjusted(-reach, -reach, reach, reach);
        m_skipLines = true;
        // A line's ink lies within its pen's rectangle about it: the pen's
        // width across, half of it beyond its ends but for flat ends (a
        // dash's ink lies within); a pixel beyond for the smoothing.
        if (pen.isCosmetic() || !std::isfinite(pen.widthF()))
            return;
        m_lineAcross = pen.widthF() / 2 + 2 / scale;
        m_lineBeyond = (pen.capStyle() == Qt::FlatCap ? 0 : pen.widthF() / 2) + 2 / scale;
        m_seenCentre = seen.center();
        m_seenHalf = QPointF(seen.width() / 2, seen.height() / 2);
        m_lineRects = true;
    }
    // On a raster engine, the lines whose ink cannot reach the device's
    // pixels in view are left out sixteen at a time, as they lie in their
    // batch: Qt strokes a call's lines sixteen at once, as one shape, so
    // the sixteen it strokes together stay together and no pixel changes.
    // A line's ink lies within its pen's rectangle about it (the pen's width
    // across, a square or round cap's half width beyond its ends; a dash's
    // ink lies within), as the painter maps it, or on the device for a
    // cosmetic pen; two pixels beyond it for the smoothing and for a pen
    // the painter draws a pixel wide. For a painter that turns the marks,
    // whose view is no box in its frame.
    void SkipUnseenStrokes()
    {
        const QPen pen = m_painter.pen();
        const QPaintEngine* engine = m_painter.paintEngine();
        const QPaintDevice* device = m_painter.device();
        const QTransform t = m_painter.deviceTransform();
        if (m_cross || m_boxes || m_hold || m_skipLines || m_h <= 0 || pen.style() == Qt::NoPen || !engine
            || engine->type() != QPaintEngine::Raster || !device || device->devicePixelRatioF() != 1
            || t.type() == QTransform::TxProject || !std::isfinite(pen.widthF()))
            return;
        QRectF view(0, 0, device->width(), device->height());
        if (m_painter.hasClipping())
            view &= t.mapRect(m_painter.clipBoundingRect());
        if (view.isEmpty())
            return;
        constexpr double margin = 2;
        view.adjust(-margin, -margin, margin, margin);
        const double half = std::max(pen.widthF(), pen.isCosmetic() ? 1.0 : 0.0) / 2;
        const double beyond = pen.capStyle() == Qt::FlatCap ? 0 : half;
        const QPointF origin = t.map(QPointF());
        auto linear = [&](QPointF q) { return t.map(q) - origin; };
        const QPointF viewCorners[4] = {view.topLeft(), view.topRight(), view.bottomRight(), view.bottomLeft()};
        for (int k = 0; k < 2; ++k) {
            const int dy = k == 0 ? 1 : -1;
            // The line from a to b about the mark's point, as pushLines lays it.
            QPointF a(-m_h, -dy * m_h), b(m_h, dy * m_h);
            if (pen.isCosmetic()) {
                a = linear(a);
                b = linear(b);
            }
            const QPointF d = b - a;
            const double length = std::hypot(d.x(), d.y());
            if (!(length > 0) || !std::isfinite(length))
                return;
            const QPointF along = d / length * beyond, across = QPointF(-d.y(), d.x()) / length * half;
            QPointF c[4] = {a - along - across, a - along + across, b + along + across, b + along - across};
            if (!pen.isCosmetic())
                for (QPointF& q : c)
                    q = linear(q);
            StrokeShape& shape = m_strokeShapes[k];
            double left = c[0].x(), right = left, top = c[0].y(), bottom = top;
            for (const QPointF& q : c) {
                left = std::min(left, q.x());
                right = std::max(right, q.x());
                top = std::min(top, q.y());
                bottom = std::max(bottom, q.y());
            }
            shape.box = QRectF(QPointF(left, top), QPointF(right, bottom));
            // Beside the box's sides, the quad's own sides part it from the view.
            for (int e = 0; e < 2; ++e) {
                const QPointF side = c[e + 1] - c[e];
                const QPointF normal(-side.y(), side.x());
                shape.normals[e] = normal;
                shape.lo[e] = shape.viewLo[e] = std::numeric_limits<double>::infinity();
                shape.hi[e] = shape.viewHi[e] = -std::numeric_limits<double>::infinity();
                for (int v = 0; v < 4; ++v) {
                    const double q = QPointF::dotProduct(c[v], normal), w = QPointF::dotProduct(viewCorners[v], normal);
                    shape.lo[e] = std::min(shape.lo[e], q);
                    shape.hi[e] = std::max(shape.hi[e], q);
                    shape.viewLo[e] = std::min(shape.viewLo[e], w);
                    shape.viewHi[e] = std::max(shape.viewHi[e], w);
                }
                if (!std::isfinite(shape.lo[e] + shape.hi[e] + shape.viewLo[e] + shape.viewHi[e]))
                    return;
            }
        }
        m_strokeView = view;
        m_toDevice = t;
        m_skipStrokes = true;
    }
    bool SkipsUnseenStrokes() const { return m_skipStrokes; }
    // Whether the mark about x draws nothing but keeps its place in its
    // batch: it has no disc, and both its lines are left out as unseen
    // (SkipUnseenLines). Passed over (Pass) in its place, it ends the same
    // batches as when added.
    bool OnlyHoldsPlace(QPoint x) const
    {
        return m_skipLines && !m_discs && !m_cross && !m_boxes && m_disc.style() == Qt::NoBrush && !lineSeen(x, 1)
               && !lineSeen(x, -1);
    }
    // Where lines are left out as unseen (SkipUnseenStrokes): the spans of
    // the row at y, in the painter's frame, of the marks whose down line and
    // whose up line may reach the view (lo > hi: none), a pixel wider for
    // the rounding; beyond both no mark's line can.
    std::array<std::pair<double, double>, 2> SeenSpans(int y) const { return spansReaching(y, m_strokeView, true); }
    // Where lines are left out as unseen (SkipUnseenStrokes) and very many
    // may show, the lines of the first and the last marks may alone leave
    // every pixel painted within a few levels of what all of them leave.
    // The lines go in groups that may show (a group: the sixteen lines Qt
    // strokes at once, as they lie in their batches), in order: kEndLines
    // lines of the first groups are drawn; then kEndLines lines of the last
    // are tried on two pictures of the device, at the two ends of where the
    // groups between could leave each pixel (see strokesReset). Where the
    // two lie within kResetLevels of each other at every pixel painted, the
    // groups between are left out, their marks not made at all; else those
    // that may reach the pixels left apart are drawn for them, or more of
    // the last lines are tried for them (settlesApart), or all are drawn,
    // and all shows as by the batches. rows: the rows' count;
    // row(k): the place of row k; the columns' places in order. Whether it
    // drew the lines (else nothing is drawn).
    template <typename Row>
    bool DrawStrokesLeavingOutTheMiddle(const std::vector<int>& columns, qint64 rows, Row row)
    {
        const qint64 cols = qint64(columns.size());
        if (!m_skipStrokes || m_hold || m_cross || m_boxes || m_passed != 0 || batchLines() != 0 || cols <= 0 || rows <= 0
            || rows > std::numeric_limits<qint64>::max() / cols || rows * cols < kResetLines / 2 || !resetsTestable())
            return false;
        constexpr qint64 group = kLinesAStroke / 2; // marks
        // The groups of the marks within each row's spans, in order (beyond
        // them no line shows).
        std::vector<std::pair<qint64, qint64>> groups; // [first, last]
        qint64 seen = 0;
        for (qint64 k = 0; k < rows; ++k) {
            const auto spans = SeenSpans(row(k));
            std::array<std::pair<qint64, qint64>, 2> runs;
            for (size_t s = 0; s < 2; ++s) {
                const auto [lo, hi] = spans[s];
                const auto from = std::lower_bound(columns.cbegin(), columns.cend(), lo);
                const auto to = lo <= hi ? std::upper_bound(from, columns.cend(), hi) : from;
                seen += to - from;
                runs[s] = from < to ? std::make_pair((k * cols + (from - columns.cbegin())) / group,
                                                     (k * cols + (to - columns.cbegin()) - 1) / group)
                                    : std::make_pair(qint64(0), qint64(-1));
            }
            if (runs[1].first < runs[0].first)
                std::swap(runs[0], runs[1]);
            for (const auto& run : runs) {
                if (run.first > run.second)
                    continue;
                if (!groups.empty() && run.first <= groups.back().second + 1)
                    groups.back().second = std::max(groups.back().second, run.second);
                else
                    groups.push_back(run);
            }
        }
        if (seen < kResetLines || groups.empty())
            return false;
        const qint64 marks = rows * cols;
        // A group's lines onto lines where one may show.
        auto take = [&](qint64 g, QVector<QLine>& lines) {
            const int start = lines.size();
            bool shows = false;
            for (qint64 m = g * group; m < std::min(marks, (g + 1) * group); ++m) {
                const QPoint x(columns[size_t(m % cols)], row(m / cols));
                const QPointF at = m_toDevice.map(QPointF(x));
                for (int k = 0; k < 2; ++k) {
                    const int dy = k == 0 ? 1 : -1;
                    lines << markLine(x, dy);
                    shows = shows || strokeSeen(m_strokeShapes[k], at);
                }
            }
            if (!shows)
                lines.resize(start);
        };
        // The groups from the first on, kEndLines lines of them, drawn.
        size_t run = 0;
        qint64 next = groups.front().first; // the first group not yet drawn
        QVector<QLine> lines;
        // Where the pen's lines are drawn a line at a time (alone), those
        // with the same part in the view are counted (the marks' down lines
        // are all parallel, and so are their up lines): past kMostRepeats
        // of one, the rest are left out (see capRepeats).
        const bool alone = strokedALineAtATime();
        QHash<QPair<qint64, qint64>, int> repeats;
        auto forward = [&](qint64 end, qint64 most) {
            while (run < groups.size() && lines.size() < most) {
                if (next > groups[run].second) {
                    if (++run < groups.size())
                        next = groups[run].first;
                    continue;
                }
                if (next >= end)
                    break;
                take(next++, lines);
            }
            const int drawn = lines.size();
            if (alone)
                capRepeats(lines, repeats);
            drawLinesCutToView(m_painter, lines.constData(), lines.size());
            lines.clear();
            return drawn;
        };
        forward(std::numeric_limits<qint64>::max(), kEndLines);
        // The last groups, kEndLines lines of them, the last first, down to
        // where those drawn end.
        struct Ends
        {
            size_t back;
            qint64 last; // the first group of them
            qint64 taken;
            std::vector<QVector<QLine>> lines; // the last group's first
        };
        Ends ends{groups.size(), groups.back().second + 1, 0, {}};
        // More of the groups before those taken, until most lines are taken.
        auto takeBack = [&](Ends& e, qint64 most) {
            while (e.taken < most) {
                if (e.last > std::max(groups[e.back - 1].first, next)) {
                    QVector<QLine> one;
                    take(--e.last, one);
                    e.taken += one.size();
                    if (!one.isEmpty())
                        e.lines.push_back(one);
                    continue;
                }
                if (e.back - 1 <= run)
                    break;
                --e.back;
                e.last = groups[e.back - 1].second + 1;
            }
        };
        auto inOrder = [](const Ends& e) {
            QVector<QLine> all;
            all.reserve(int(e.taken));
            for (size_t k = e.lines.size(); k-- > 0;)
                all << e.lines[k];
            return all;
        };
        takeBack(ends, kEndLines);
        const qint64 last = ends.last;
        QVector<QLine> end = inOrder(ends);
        if (alone) {
            QHash<QPair<qint64, qint64>, int> endRepeats;
            capRepeats(end, endRepeats);
        }
        // The groups between, all of them, unless they may be left out: the
        // pixels the last lines leave apart on the two pictures are left as
        // the first lines left them where no line between can reach them.
        // Where lines between may reach some of those, but few of them do,
        // those pixels are taken from a picture of the device on which the
        // lines that may reach them are drawn between the first and the last.
        std::vector<QRect> unsettled;
        std::array<std::vector<std::pair<qint64, qint64>>, 2> reaching;
        QImage tried[2];
        if (last > next && !strokesReset(end, unsettled, tried)) {
            const qint64 from = next * group, to = std::min(marks, last * group);
            // A pen of a device pixel or less is drawn by Qt's cosmetic
            // stroker, a line at a time (alone): the lines that may reach
            // those pixels alone are drawn. Other pens keep the sixteen
            // lines stroked together.
            const bool chosen = !unsettled.empty()
                                && marksReaching(unsettled, columns, row, from, to, group, alone, 2 * (to - from) / kFewReaching, reaching);
            // Where more of the marks' lines would be drawn for those pixels
            // than a second trial draws, that trial comes first, if the end
            // lines settle pixels fast: the last half of them leave at least
            // twice as many apart.
            qint64 reached = 0;
            for (const auto& runs : reaching)
                for (const auto& [m0, m1] : runs)
                    reached += m1 - m0;
            if (!chosen || reached > 2 * kSettleLines) {
                Ends more = ends;
                takeBack(more, kSettleLines);
                const int half = end.size() / 2 / kLinesAStroke * kLinesAStroke;
                if (more.taken >= kSettleLines && more.last > next && half > 0
                    && 2 * apartPixels(tried) <= apartPixels(end.mid(half)) && settlesApart(inOrder(more), tried, end))
                    return true;
            }
            if (!chosen) {
                while (forward(last, kBatch) > 0) {
                }
            } else if (!reaching[0].empty() || !reaching[1].empty()) {
                const auto* target = static_cast<const QImage*>(m_painter.paintEngine()->paintDevice());
                QImage picture = target->copy();
                auto flush = [&](qint64 least) {
                    if (lines.size() >= least) {
                        drawLinesAsPainter(picture, lines.constData(), lines.size());
                        lines.clear();
                    }
                };
                if (alone) {
                    // The marks of the runs of both kinds in order, each
                    // mark's down line before its up line.
                    size_t at[2] = {0, 0};
                    for (;;) {
                        qint64 m = std::numeric_limits<qint64>::max();
                        for (size_t k = 0; k < 2; ++k)
                            if (at[k] < reaching[k].size())
                                m = std::min(m, reaching[k][at[k]].first);
                        if (m == std::numeric_limits<qint64>::max())
                            break;
                        const QPoint x(columns[size_t(m % cols)], row(m / cols));
                        for (size_t k = 0; k < 2; ++k) {
                            if (at[k] >= reaching[k].size() || reaching[k][at[k]].first != m)
                                continue;
                            lines << markLine(x, k == 0 ? 1 : -1);
                            if (++reaching[k][at[k]].first >= reaching[k][at[k]].second)
                                ++at[k];
                        }
                        flush(kBatch);
                    }
                } else {
                    // The groups forward would draw about those marks, in
                    // their batches.
                    std::vector<qint64> about;
                    for (const auto& runs : reaching)
                        for (const auto& [m0, m1] : runs)
                            for (qint64 g = m0 / group; g <= (m1 - 1) / group; ++g)
                                about.push_back(g);
                    std::sort(about.begin(), about.end());
                    about.erase(std::unique(about.begin(), about.end()), about.end());
                    size_t at = 0;
                    for (size_t k = run; k < groups.size() && at < about.size(); ++k) {
                        const qint64 g0 = std::max(groups[k].first, next), g1 = std::min(groups[k].second, last - 1);
                        for (; at < about.size() && about[at] <= g1; ++at)
                            if (about[at] >= g0) {
                                take(about[at], lines);
                                flush(kBatch);
                            }
                    }
                }
                flush(1);
                drawLinesAsPainter(picture, end.constData(), end.size());
                drawLinesCutToView(m_painter, end.constData(), end.size());
                QRegion pixels;
                for (const QRect& r : unsettled)
                    pixels += r;
                takePixels(picture, pixels);
                return true;
            }
        }
        drawLinesCutToView(m_painter, end.constData(), end.size());
        return true;
    }
    // Lines of a pen drawn a line at a time (strokedALineAtATime) that lie
    // on one line and have the same part in the view cover its pixels
    // alike. Each such line blends a pixel the same rounded share of the
    // way to the ink, so the pixel moves a level at least each time until
    // no share rounds to one, and after 255 blends moves no more; the
    // pen's other lines move it towards the ink too, where it stays. The
    // lines past the kMostRepeats-th of one such part are left out of
    // lines (repeats: those taken of each part so far): the pixels lie
    // within a level or two of what all leave.
    void capRepeats(QVector<QLine>& lines, QHash<QPair<qint64, qint64>, int>& repeats) const
    {
        bool invertible = false;
        const QTransform toView = m_toDevice.inverted(&invertible);
        if (!invertible)
            return;
        // The view in the painter's frame, a little wider than the pen and
        // its ink beyond the view reach.
        const QRectF view = toView.mapRect(m_strokeView.adjusted(-kCrossMargin, -kCrossMargin, kCrossMargin, kCrossMargin));
        if (!(view.left() > std::numeric_limits<int>::min() && view.right() < std::numeric_limits<int>::max()))
            return;
        const qint64 left = qint64(std::floor(view.left())), right = qint64(std::ceil(view.right()));
        int kept = 0;
        for (const QLine& line : qAsConst(lines)) {
            const QLine l = line.x1() <= line.x2() ? line : QLine(line.p2(), line.p1());
            const qint64 dx = qint64(l.x2()) - l.x1(), dy = qint64(l.y2()) - l.y1();
            if (dx > 0 && std::abs(dy) == dx) {
                // The line it lies on (down: x - y; up: x + y) and the span
                // of its part in the view.
                const bool down = dy > 0;
                const qint64 on = down ? qint64(l.x1()) - l.y1() : qint64(l.x1()) + l.y1();
                const qint64 from = std::max<qint64>(l.x1(), left), to = std::min<qint64>(l.x2(), right);
                const QPair<qint64, qint64> part(2 * on + down, from * (qint64(1) << 32) + (to - from));
                if (from <= to) {
                    // Past kMostParts parts, lines of new ones are drawn
                    // uncounted, so that the count stays small.
                    const auto counted = repeats.find(part);
                    if (counted != repeats.end()) {
                        if (++*counted > kMostRepeats)
                            continue;
                    } else if (repeats.size() < kMostParts) {
                        repeats.insert(part, 1);
                    }
                }
            }
            lines[kept++] = line;
        }
        lines.resize(kept);
    }
    static constexpr int kMostRepeats = 256;
    static constexpr int kMostParts = 1 << 18;
    static constexpr double kCrossMargin = 4; // device pixels

    // The lines of n marks (at(k): the k-th) none of whose lines can reach
    // the view (SeenSpan), as AddLines of each would batch them: counted
    // sixteen at a time where they make whole strokes.
    template <typename At>
    void AddUnseenRun(qint64 n, At at)
    {
        qint64 k = 0;
        while (k < n) {
            if (m_strokeCount == 0 && m_skipStrokes) {
                const qint64 room = (kBatch - batchLines() - 2 * m_passed) / 2;
                const qint64 whole = std::min(n - k, room) / (kLinesAStroke / 2) * (kLinesAStroke / 2);
                if (whole > 0) {
                    m_skipped += 2 * whole;
                    k += whole;
                    if (batchLines() + 2 * m_passed >= kBatch)
                        Flush();
                    continue;
                }
            }
            AddLines(at(k));
            ++k;
        }
    }
    // While only the bounds of the ink are measured, a batch of more marks
    // than make a long path (kDXInkBoundsLongPath) counts by its lines' box
    // alone: it is drawn by the marks at the box's sides, repeated as many
    // times as make a long path again. A batch of fewer is drawn whole. The
    // batches end at the same marks as ever. Not for a cosmetic pen, whose
    // lines' box is taken on the device.
    void MeasureLineBoxes() { m_boxes = !m_cross; }
    // Whether every mark about the points within hull keeps its ring
    // (SkipUnseenRings leaves out none of them).
    bool RingsSeenWithin(const QRectF& hull) const
    {
        return !m_ring || m_seen.contains(m_ringBox.translated(hull.topLeft()).united(m_ringBox.translated(hull.bottomRight())));
    }
    // Whether the mark about x surely keeps its ring.
    bool RingSeen(QPoint x) const { return RingsSeenWithin(QRectF(x, x)); }
    // Whether the rings are small beside what shows, so that few marks
    // (about its edge) are not sure to keep theirs.
    bool RingsSmall() const
    {
        return !m_ring || 4 * std::max(m_ringBox.width(), m_ringBox.height()) <= std::min(m_seen.width(), m_seen.height());
    }
    // Each mark passed or line left out keeps its place: Qt strokes a
    // call's lines sixteen at a time from its first, and in the painter's
    // opaque background mode strokes each such sixteen of a dashed pen
    // first solid in the ground's colour, so the lines stroked together show
    // where they cross. The batch's lines are drawn in calls that start
    // anew where they must for its sixteen places to be stroked together,
    // as the calls of every mark stroke them.
    void KeepStrokePlaces() { m_keepPlaces = !m_cross && !m_skipStrokes; }
    // Marks the calls would draw here, left out (the pixels they reach are
    // decided otherwise): they keep their places in the lines' batches, so
    // that the others' lines are drawn after the same discs as by the calls.
    // hidden: the marks before pass before a later disc that covers all
    // that shows (see Hidden): a batch they end is dropped, not drawn.
    void Pass(qint64 n, bool hidden = false)
    {
        if (m_cross || n <= 0)
            return;
        const qint64 room = (kBatch - batchLines()) / 2 - m_passed;
        if (n < room) {
            m_passed += n;
            return;
        }
        if (hidden)
            dropBatch();
        else
            Flush();
        m_passed = (n - room) % (kBatch / 2);
    }
    // A mark whose disc a later opaque disc covers wherever anything shows:
    // its disc is left out, and its lines too once their batch would be
    // drawn before that disc (the lines of the covering disc's batch are
    // drawn after it).
    void Hidden(QPoint x)
    {
        if (m_cross)
            return;
        // These lines are not looked at as covering what shows: few of
        // them are drawn (after a ring that covers it).
        const bool hold = m_hold;
        m_hold = false;
        pushLines(x);
        m_hold = hold;
        if (m_mergeAfter >= 0 && !m_discs && m_disc.style() != Qt::NoBrush && ringNear(x))
            mergeRing();
        if (batchLines() + 2 * m_passed >= kBatch)
            dropBatch();
    }
    // Whether the mark about x strokes a ring that covers whole all that
    // shows and leaves it in the pen's colour (see FillCoveringRings): what
    // the marks before it drew there is covered, but for the lines of its
    // own batch, which are drawn after it (see Hidden). The disc the ring
    // holds is looked at first: a ring with a hole holds none, and its
    // outline is then not met against what shows for every mark.
    bool RingResets(QPoint x) const
    {
        return m_coveringResets && !m_discs && m_disc.style() != Qt::NoBrush && coverRadiusHolds(x) && ringSeen(x);
    }
    // Where the painter fills whole pixels of an image and its clip covers
    // each pixel shown (shown, and one about them, in the painter's frame)
    // whole or not at all (wholeClip), an opaque disc that holds all of
    // them leaves them in its colour, whatever the marks before it drew
    // there (see DiscResets).
    void CoveringDiscsReset(const QRect& shown, bool wholeClip)
    {
        QRect device;
        m_discsReset = wholeClip && !shown.isEmpty() && !m_discs && m_disc.style() == Qt::SolidPattern
                       && qAlpha(m_disc.color().rgba()) == 255 && DXFillsWholePixels(m_painter, device);
        m_discCover = QRectF(shown);
    }
    // Whether all the ink of the grid's marks is of the one opaque colour
    // of their discs, where the painter fills whole pixels (see
    // CoveringDiscsReset): over a pixel of that colour, any cover of it
    // leaves the pixel as it was (Qt rounds the blend of an opaque colour
    // over itself back to it).
    bool InkOfOneColour() const
    {
        QRect device;
        if (m_discs || m_cross || m_disc.style() != Qt::SolidPattern || qAlpha(m_disc.color().rgba()) != 255
            || !DXFillsWholePixels(m_painter, device))
            return false;
        const QPen pen = m_painter.pen();
        if (pen.style() == Qt::NoPen)
            return true;
        // A dashed line's gaps take the background in the opaque mode.
        return pen.brush().style() == Qt::SolidPattern && pen.color().rgba() == m_disc.color().rgba()
               && (pen.style() == Qt::SolidLine || m_painter.backgroundMode() == Qt::TransparentMode);
    }
    // Whether a pixel of the marks' one colour (see InkOfOneColour) stays
    // so under any of their ink: Qt blends that colour over itself back to
    // it at every cover on the painter's image (see blendsOverItself).
    bool InkKeepsItsColour() const
    {
        const QImage* target = DXRasterImage(m_painter);
        return target && InkOfOneColour() && blendsOverItself(InkColour(), target->format());
    }
    QRgb InkColour() const { return m_disc.color().rgba(); }
    // Whether the disc about x, filled before its outline, leaves all that
    // shows in its colour: all of it lies within the disc, short of its edge
    // by the curves' straying (less than 0.03 % of the radius inside it)
    // and the smoothing.
    bool DiscResets(QPoint x) const
    {
        if (!m_discsReset)
            return false;
        return farthestCorner(m_discCover, x) <= m_h - 2 - 0.001 * m_h;
    }
    // Whether the ring about x covers whole all that shows: the pixels lie
    // in the disc it holds, or in the ring itself.
    bool ringCovers(QPoint x) const
    {
        return coverRadiusHolds(x) || m_ring->contains(m_coverTest.translated(-QPointF(x)));
    }
    // Whether all that shows lies in the disc the ring about x holds.
    bool coverRadiusHolds(QPoint x) const { return farthestCorner(m_coverTest, x) <= m_coverRadius; }
    // How far the farthest corner of box lies from x.
    static double farthestCorner(const QRectF& box, QPoint x)
    {
        const QRectF seen = box.translated(-QPointF(x));
        double far = 0;
        for (const QPointF& q : {seen.topLeft(), seen.topRight(), seen.bottomLeft(), seen.bottomRight()})
            far = std::max(far, std::hypot(q.x(), q.y()));
        return far;
    }
    // Whether the ring about x reaches what shows: surely where all its box
    // shows (a ring has ink), surely not where none of it does.
    bool ringSeen(QPoint x) const
    {
        const QRectF box = m_ringBox.translated(x);
        if (m_seen.contains(box))
            return true;
        // All that shows lies in the hole.
        const double farX = std::max(std::abs(m_seen.left() - x.x()), std::abs(m_seen.right() - x.x()));
        const double farY = std::max(std::abs(m_seen.top() - x.y()), std::abs(m_seen.bottom() - x.y()));
        if (std::hypot(farX, farY) < m_hole)
            return false;
        return m_seen.intersects(box) && m_ring->intersects(m_seen.translated(-x));
    }
    // Whether the ring about x as the painter strokes it (a circle's stroke:
    // all its ink lies between its hole, if any, and its box's farthest side
    // from its centre) may reach what shows: some point of it lies that far
    // from x.
    bool ringNear(QPoint x) const
    {
        const QRectF seen = m_seen.translated(-QPointF(x));
        const double outer = std::max({-m_ringBox.left(), m_ringBox.right(), -m_ringBox.top(), m_ringBox.bottom()});
        const double nearX = std::max({0.0, seen.left(), -seen.right()}), nearY = std::max({0.0, seen.top(), -seen.bottom()});
        const double farX = std::max(std::abs(seen.left()), std::abs(seen.right()));
        const double farY = std::max(std::abs(seen.top()), std::abs(seen.bottom()));
        return std::hypot(nearX, nearY) <= outer && std::hypot(farX, farY) >= m_holeOnce;
    }
    void Flush()
    {
        if (m_strokeCount > 0)
            endStroke();
        if (m_boxes && m_batchMarks > kLongMarks) {
            m_lines.clear();
            m_calls.clear();
            // The box the measure takes of such a batch may add nothing:
            // then it is not drawn at all.
            if (!m_hold && longBatchAddsNothing()) {
                m_passed = 0;
                m_skipped = 0;
                m_batchMarks = 0;
                m_batchCovering.clear();
                return;
            }
            while (m_lines.size() <= 2 * kLongMarks)
                for (QPoint x : {m_left, m_right, m_top, m_bottom})
                    crossAt(x);
        }
        if (m_hold && !m_lines.isEmpty()) {
            for (int k : m_batchCovering)
                m_coveringLines.push_back({m_held.size(), k});
            m_held.push_back({m_lines, 0, m_calls});
            // What is held so far is drawn once it grows large, and the
            // calls after it held afresh.
            m_heldLines += m_lines.size();
            if (m_heldLines > kHeldLines) {
                drawHeld();
                m_hold = true;
            }
        } else if (!m_lines.isEmpty())
            drawBatch(m_lines, m_calls);
        m_lines.clear();
        m_calls.clear();
        m_batchCovering.clear();
        m_passed = 0;
        m_skipped = 0;
        m_batchMarks = 0;
    }
    ~CSymbolGrid()
    {
        Flush();
        drawHeld();
    }

private:
    // A held line that covers all that shows, by its place among the held
    // calls and in its batch.
    struct HeldLine
    {
        size_t call;
        int line;
    };
    struct Held
    {
        QVector<QLine> lines; // a batch of lines, or none: the next discs
        size_t discs;         // of m_heldDiscs, in turn
        std::vector<int> calls; // where its lines start a call of their own (KeepStrokePlaces)
    };
    // The held calls, from the last line that leaves all that shows in its
    // colour on (see HoldForCoveringLines).
    void drawHeld()
    {
        if (!m_hold)
            return;
        m_hold = false;
        HeldLine from{0, 0};
        // Each line is tried on pictures of the device: a few that fail (a
        // pixel Qt covers short of whole) and the calls are drawn as they are.
        int tries = 8;
        for (size_t k = m_coveringLines.size(); k-- > 0 && tries-- > 0;) {
            // Qt strokes the lines of a call sixteen at a time, which may
            // fill as one shape: the calls go on from the start of those
            // sixteen (the lines before such a line in them are covered too).
            const std::vector<int>& calls = m_held[m_coveringLines[k].call].calls;
            const HeldLine first{m_coveringLines[k].call, strokeStart(calls, m_coveringLines[k].line)};
            if (k + 1 < m_coveringLines.size() && m_coveringLines[k + 1].call == first.call
                && strokeStart(calls, m_coveringLines[k + 1].line) == first.line)
                continue;
            if (linesReset(m_held[first.call], first.line)) {
                from = first;
                break;
            }
        }
        size_t disc = 0;
        for (size_t k = 0; k < from.call; ++k)
            disc += m_held[k].discs;
        for (size_t k = from.call; k < m_held.size(); ++k) {
            const Held& held = m_held[k];
            if (held.lines.isEmpty())
                for (size_t end = disc + held.discs; disc < end; ++disc)
                    drawDisc(m_heldDiscs[disc]);
            else
                drawBatch(held.lines, held.calls, k == from.call ? from.line : 0);
        }
        m_held.clear();
        m_heldDiscs.clear();
        m_coveringLines.clear();
        m_heldLines = 0;
    }
    // Whether the sixteen lines of a batch from first, drawn alone on
    // pictures of the device (no clip but the engine's own) over black and
    // over white, leave every pixel shown that the engine paints in the
    // pen's colour on both.
    bool linesReset(const Held& held, int first)
    {
        const QVector<QLine>& lines = held.lines;
        const auto next = std::upper_bound(held.calls.cbegin(), held.calls.cend(), first);
        const int end = std::min({first + kLinesAStroke, lines.size(), next == held.calls.cend() ? lines.size() : *next});
        const auto* target = static_cast<const QImage*>(m_painter.paintEngine()->paintDevice());
        const QRect shown = m_holdShown.translated(-m_holdDevice.topLeft()) & QRect(QPoint(), target->size());
        const QRegion painted = enginePaints(shown);
        const QRgb colour = m_painter.pen().color().rgba();
        QImage picture(target->size(), target->format());
        for (const QRgb ground : {qRgb(0, 0, 0), qRgb(255, 255, 255)}) {
            picture.fill(ground);
            drawLinesAsPainter(picture, lines.constData() + first, end - first);
            for (const QRect& part : painted)
                for (int y = part.top(); y <= part.bottom(); ++y) {
                    const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
                    for (int x = part.left(); x <= part.right(); ++x)
                        if (row[x] != colour)
                            return false;
                }
        }
        return true;
    }
    // The pixels within area (of the device) that the painter's engine
    // paints: its system clip there, if it has one.
    QRegion enginePaints(const QRect& area) const
    {
        const QRegion clip = m_painter.paintEngine()->systemClip();
        return clip.isEmpty() ? QRegion(area) : clip & area;
    }
    // The lines [lines, lines + count) drawn on picture, a picture of the
    // device, as the painter draws them there (under its engine's clip).
    void drawLinesAsPainter(QImage& picture, const QLine* lines, int count) const
    {
        picture.paintEngine()->setSystemClip(m_painter.paintEngine()->systemClip());
        QPainter g(&picture);
        g.setRenderHints(m_painter.renderHints());
        g.setTransform(m_painter.deviceTransform());
        g.setOpacity(m_painter.opacity());
        g.setPen(m_painter.pen());
        drawLinesCutToView(g, lines, count);
    }
    // Whether the lines of a long batch (MeasureLineBoxes), taken by the
    // measure as their box widened by the farthest a cap or a mitre of the
    // pen reaches, surely add nothing to the bounds kept so far. The box is
    // one in the painter's coordinates, turned as the painter turns it: in
    // the turned frame of a turned object the measure takes it mapped
    // there, far nearer than its box on the device turned back.
    bool longBatchAddsNothing() const
    {
        const QPen pen = m_painter.pen();
        if (pen.style() == Qt::NoPen || pen.brush().style() == Qt::NoBrush)
            return true;
        const double w = std::max(pen.widthF(), 1.0);
        // A shade beyond the measure's own reach, for the rounding.
        const double reach = w * DXPenWidthsReach(pen) * (1 + 1e-6) + 1e-3;
        if (!std::isfinite(reach))
            return false;
        const int h = m_h;
        const QRectF lines(QPointF(double(m_left.x()) - h, double(m_top.y()) - h),
                           QPointF(double(m_right.x()) + h, double(m_bottom.y()) + h));
        const QRectF box = lines.adjusted(-reach, -reach, reach, reach);
        return DXInkBoundsAddsNothing(m_painter, m_painter.combinedTransform().mapRect(box), box, 1e-3);
    }
    // The batch's lines left out, as drawn before a disc that covers them.
    void dropBatch()
    {
        m_lines.clear();
        m_calls.clear();
        m_passed = 0;
        m_skipped = 0;
        m_strokeCount = 0;
        m_strokeSeen = false;
        m_batchCovering.clear();
    }
    // A mark's line about x, down (dy 1) or up (dy -1).
    QLine markLine(QPoint x, int dy) const { return QLine(x.x() - m_h, x.y() - dy * m_h, x.x() + m_h, x.y() + dy * m_h); }
    // The lines a batch holds, those left out as unseen included.
    qint64 batchLines() const { return m_lines.size() + m_skipped + m_strokeCount; }
    // A mark's two lines into the batch, or counted there where unseen.
    void pushLines(QPoint x)
    {
        if (m_skipStrokes) {
            const QPointF at = m_toDevice.map(QPointF(x));
            for (int k = 0; k < 2; ++k) {
                const int dy = k == 0 ? 1 : -1;
                m_strokes[m_strokeCount++] = markLine(x, dy);
                m_strokeSeen = m_strokeSeen || strokeSeen(m_strokeShapes[k], at);
                if (m_strokeCount == kLinesAStroke)
                    endStroke();
            }
            return;
        }
        for (int dy : {1, -1}) {
            if (m_skipLines && !lineSeen(x, dy)) {
                ++m_skipped;
            } else {
                if (m_keepPlaces)
                    keepStrokePlace(batchLines() + 2 * m_passed);
                m_lines << markLine(x, dy);
                if (m_hold && m_lineCover.Covers(m_lines.back()))
                    m_batchCovering.push_back(m_lines.size() - 1);
            }
        }
    }
    // The line at place (among all the batch's, those left out included)
    // into the batch next: where lines were left out before it, one that
    // starts the next sixteen places starts a call of its own, so that Qt
    // strokes at once the lines of the same sixteen places (KeepStrokePlaces).
    void keepStrokePlace(qint64 place)
    {
        const int at = m_lines.size(), call = m_calls.empty() ? 0 : m_calls.back();
        if (at > call && place / kLinesAStroke != m_lastPlace / kLinesAStroke && (at - call) % kLinesAStroke != 0)
            m_calls.push_back(at);
        m_lastPlace = place;
    }
    // The first of the sixteen lines Qt strokes at once with the line at
    // of a batch whose calls start at calls.
    static int strokeStart(const std::vector<int>& calls, int at)
    {
        const auto after = std::upper_bound(calls.cbegin(), calls.cend(), at);
        const int call = after == calls.cbegin() ? 0 : *(after - 1);
        return call + (at - call) / kLinesAStroke * kLinesAStroke;
    }
    // A batch's lines from the line from on, a call from each of calls on.
    void drawBatch(const QVector<QLine>& lines, const std::vector<int>& calls, int from = 0)
    {
        for (size_t k = 0; k <= calls.size(); ++k) {
            const int start = std::max(from, k ? calls[k - 1] : 0), end = k < calls.size() ? calls[k] : lines.size();
            if (start < end)
                drawLinesCutToView(m_painter, lines.constData() + start, end - start);
        }
    }
    // Whether some point (x + t, y + dy t), |t| <= h, lies within what is
    // seen (SkipUnseenLines).
    bool lineSeen(QPoint x, int dy) const
    {
        const int h = m_h;
        const double lo = std::max({-double(h), m_linesSeen.left() - x.x(),
                                    dy > 0 ? m_linesSeen.top() - x.y() : x.y() - m_linesSeen.bottom()});
        const double hi = std::min({double(h), m_linesSeen.right() - x.x(),
                                    dy > 0 ? m_linesSeen.bottom() - x.y() : x.y() - m_linesSeen.top()});
        if (lo > hi)
            return false;
        if (!m_lineRects)
            return true;
        // The pen's rectangle about the line, at 45 degrees, and what is
        // seen lie apart along the line or across it.
        const double along = (h * M_SQRT2 + m_lineBeyond), across = m_lineAcross;
        const double seenHalf = (m_seenHalf.x() + m_seenHalf.y()) / M_SQRT2;
        const QPointF d = QPointF(x) - m_seenCentre;
        return std::abs(d.x() + dy * d.y()) / M_SQRT2 <= along + seenHalf
               && std::abs(d.y() - dy * d.x()) / M_SQRT2 <= across + seenHalf;
    }
    // The shape of a mark's line on the device, about its point
    // (SkipUnseenStrokes): its box and, for each of two sides, the span its
    // corners and the view's take along that side's normal.
    struct StrokeShape
    {
        QRectF box;
        QPointF normals[2];
        double lo[2], hi[2], viewLo[2], viewHi[2];
    };
    // The spans of SeenSpans for the marks whose lines may reach view (on
    // the device, widened as SkipUnseenStrokes widens its own); own: view is
    // that one, whose spans along the sides' normals it found.
    std::array<std::pair<double, double>, 2> spansReaching(int y, const QRectF& view, bool own) const
    {
        const QPointF start = m_toDevice.map(QPointF(0, y)), step(m_toDevice.m11(), m_toDevice.m12());
        const QPointF corners[4] = {view.topLeft(), view.topRight(), view.bottomRight(), view.bottomLeft()};
        std::array<std::pair<double, double>, 2> spans;
        for (int k = 0; k < 2; ++k) {
            const StrokeShape& shape = m_strokeShapes[k];
            double lo = -std::numeric_limits<double>::infinity(), hi = -lo;
            // a + b x >= 0.
            auto atLeast = [&](double a, double b) {
                if (b > 0)
                    lo = std::max(lo, -a / b);
                else if (b < 0)
                    hi = std::min(hi, -a / b);
                else if (!(a >= 0))
                    hi = -std::numeric_limits<double>::infinity();
            };
            atLeast(start.x() + shape.box.right() - view.left(), step.x());
            atLeast(view.right() - start.x() - shape.box.left(), -step.x());
            atLeast(start.y() + shape.box.bottom() - view.top(), step.y());
            atLeast(view.bottom() - start.y() - shape.box.top(), -step.y());
            for (int e = 0; e < 2; ++e) {
                double viewLo = shape.viewLo[e], viewHi = shape.viewHi[e];
                if (!own) {
                    viewLo = std::numeric_limits<double>::infinity();
                    viewHi = -viewLo;
                    for (const QPointF& c : corners) {
                        const double w = QPointF::dotProduct(c, shape.normals[e]);
                        viewLo = std::min(viewLo, w);
                        viewHi = std::max(viewHi, w);
                    }
                }
                const double q = QPointF::dotProduct(start, shape.normals[e]), dq = QPointF::dotProduct(step, shape.normals[e]);
                atLeast(q + shape.hi[e] - viewLo, dq);
                atLeast(viewHi - q - shape.lo[e], -dq);
            }
            spans[size_t(k)] = {lo - 1, hi + 1};
        }
        return spans;
    }
    bool strokeSeen(const StrokeShape& shape, QPointF at) const
    {
        const QRectF box = shape.box.translated(at);
        if (box.right() < m_strokeView.left() || box.left() > m_strokeView.right() || box.bottom() < m_strokeView.top()
            || box.top() > m_strokeView.bottom())
            return false;
        for (int e = 0; e < 2; ++e) {
            const double q = QPointF::dotProduct(at, shape.normals[e]);
            if (q + shape.hi[e] < shape.viewLo[e] || q + shape.lo[e] > shape.viewHi[e])
                return false;
        }
        return true;
    }
    // Whether the raster engine draws the pen's lines each alone, with its
    // cosmetic stroker: a pen of a device pixel or less (not cosmetic),
    // under a painter that turns and scales alike both ways (taken a shade
    // more strictly than Qt takes it).
    bool strokedALineAtATime() const { return ::strokedALineAtATime(m_painter); }
    // Whether lines drawn on pictures of the device show how they blend
    // there (DrawStrokesLeavingOutTheMiddle): the painter paints straight on a
    // premultiplied image (or one without alpha) through the raster engine,
    // source over, clipped by nothing but the engine's own clip, with a pen
    // of one colour and no background in its gaps; and the image is small
    // enough to be pictured twice.
    bool resetsTestable() const
    {
        const QPen pen = m_painter.pen();
        const QImage* image = DXRasterImage(m_painter);
        if (!image || m_painter.hasClipping() || m_painter.compositionMode() != QPainter::CompositionMode_SourceOver
            || pen.brush().style() != Qt::SolidPattern || m_painter.backgroundMode() != Qt::TransparentMode)
            return false;
        return image == m_painter.device() && qint64(image->width()) * image->height() <= kResetPixels;
    }
    // Whether lines drawn as the painter would draw them leave every pixel
    // the engine paints the same within kResetLevels in each channel,
    // whatever lines of the pen were drawn before them, after what the
    // image holds now. Source over, the pen's ink leaves each channel of a
    // pixel between what it was and the pen's colour, opaque (a fraction
    // of the way to it), a level beyond them at most for the rounding; and
    // a pixel brighter in a channel before stays the brighter after. The
    // lines are drawn on two pictures of the device, at the low end of that
    // span at every pixel and at its high end: what they leave of any pixel
    // between lies between what they leave of those.
    // unsettled: where not, the runs of the rows' pixels that lie further
    // apart on the two (more than kMostUnsettled: none); pictures: the two
    // with the lines drawn (tryLines).
    bool strokesReset(const QVector<QLine>& lines, std::vector<QRect>& unsettled, QImage (&pictures)[2]) const
    {
        unsettled.clear();
        tryLines(lines, pictures);
        const QRgb channels = triedChannels(pictures[0]);
        for (const QRect& part : enginePaints(pictures[0].rect()))
            for (int y = part.top(); y <= part.bottom(); ++y) {
                const QRgb* low = reinterpret_cast<const QRgb*>(pictures[0].constScanLine(y));
                const QRgb* high = reinterpret_cast<const QRgb*>(pictures[1].constScanLine(y));
                for (int x = part.left(); x <= part.right(); ++x) {
                    if (!levelsApart(low[x], high[x], channels))
                        continue;
                    if (!unsettled.empty() && unsettled.back().y() == y && unsettled.back().right() == x - 1) {
                        unsettled.back().setRight(x);
                        continue;
                    }
                    if (qint64(unsettled.size()) >= kMostUnsettled) {
                        unsettled.clear();
                        return false;
                    }
                    unsettled.push_back(QRect(x, y, 1, 1));
                }
            }
        return unsettled.empty();
    }
    // Whether two pixels lie more than kResetLevels apart in a channel.
    static bool levelsApart(QRgb a, QRgb b, QRgb channels)
    {
        a &= channels;
        b &= channels;
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > kResetLevels)
                return true;
        return false;
    }
    // The device's channels the trials compare (strokesReset): without
    // alpha, the pictures' alpha is the image's own.
    static QRgb triedChannels(const QImage& image) { return image.format() == QImage::Format_RGB32 ? 0x00ffffff : 0xffffffff; }
    // The lines drawn as the painter would draw them on two pictures of the
    // device, at the low and at the high end of the span of each pixel's
    // channels (see strokesReset).
    void tryLines(const QVector<QLine>& lines, QImage (&pictures)[2]) const
    {
        const auto* target = static_cast<const QImage*>(m_painter.paintEngine()->paintDevice());
        const QRgb ink = m_painter.pen().color().rgba() | 0xff000000;
        const QRgb channels = triedChannels(*target);
        for (int k = 0; k < 2; ++k) {
            pictures[k] = target->copy();
            for (int y = 0; y < pictures[k].height(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(pictures[k].scanLine(y));
                for (int x = 0; x < pictures[k].width(); ++x) {
                    QRgb end = line[x] & ~channels;
                    for (int shift = 0; shift < 32; shift += 8) {
                        if (!((channels >> shift) & 0xff))
                            continue;
                        const int was = int((line[x] >> shift) & 0xff), pen = int((ink >> shift) & 0xff);
                        const int v = k == 0 ? std::max(0, std::min(was, pen) - 1) : std::min(255, std::max(was, pen) + 1);
                        end |= QRgb(v) << shift;
                    }
                    line[x] = end;
                }
            }
            drawLinesAsPainter(pictures[k], lines.constData(), lines.size());
        }
    }
    // The pixels the engine paints that lie apart on two pictures tried
    // (strokesReset), or after lines tried.
    qint64 apartPixels(const QImage (&pictures)[2]) const
    {
        const QRgb channels = triedChannels(pictures[0]);
        qint64 apart = 0;
        for (const QRect& part : enginePaints(pictures[0].rect()))
            for (int y = part.top(); y <= part.bottom(); ++y) {
                const QRgb* low = reinterpret_cast<const QRgb*>(pictures[0].constScanLine(y));
                const QRgb* high = reinterpret_cast<const QRgb*>(pictures[1].constScanLine(y));
                for (int x = part.left(); x <= part.right(); ++x)
                    apart += levelsApart(low[x], high[x], channels);
            }
        return apart;
    }
    qint64 apartPixels(const QVector<QLine>& lines) const
    {
        QImage pictures[2];
        tryLines(lines, pictures);
        return apartPixels(pictures);
    }
    // A second trial, where the first (strokesReset drew its lines on the
    // pictures tried) left pixels apart: more of the last lines, tried the
    // same way. Where they leave every pixel the first left apart within
    // kResetLevels, the lines between are left out: the first trial's end
    // lines are drawn, and those pixels take the middle of the two
    // pictures (within a level of what all the lines leave). Else nothing
    // is drawn.
    bool settlesApart(const QVector<QLine>& more, const QImage (&tried)[2], const QVector<QLine>& end)
    {
        QImage pictures[2];
        tryLines(more, pictures);
        const auto* target = static_cast<const QImage*>(m_painter.paintEngine()->paintDevice());
        const QRgb channels = triedChannels(*target);
        std::vector<QRect> apart; // runs of a row's pixels
        for (const QRect& part : enginePaints(QRect(QPoint(), target->size())))
            for (int y = part.top(); y <= part.bottom(); ++y) {
                const QRgb* first[2] = {reinterpret_cast<const QRgb*>(tried[0].constScanLine(y)),
                                        reinterpret_cast<const QRgb*>(tried[1].constScanLine(y))};
                const QRgb* second[2] = {reinterpret_cast<const QRgb*>(pictures[0].constScanLine(y)),
                                         reinterpret_cast<const QRgb*>(pictures[1].constScanLine(y))};
                for (int x = part.left(); x <= part.right(); ++x) {
                    if (!levelsApart(first[0][x], first[1][x], channels))
                        continue;
                    if (levelsApart(second[0][x], second[1][x], channels))
                        return false;
                    if (!apart.empty() && apart.back().y() == y && apart.back().right() == x - 1)
                        apart.back().setRight(x);
                    else
                        apart.push_back(QRect(x, y, 1, 1));
                }
            }
        drawLinesCutToView(m_painter, end.constData(), end.size());
        if (apart.empty())
            return true;
        QImage picture = target->copy();
        for (const QRect& r : apart) {
            QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(r.y()));
            const QRgb* low = reinterpret_cast<const QRgb*>(pictures[0].constScanLine(r.y()));
            const QRgb* high = reinterpret_cast<const QRgb*>(pictures[1].constScanLine(r.y()));
            for (int x = r.left(); x <= r.right(); ++x) {
                QRgb middle = line[x] & ~channels;
                for (int shift = 0; shift < 32; shift += 8)
                    if ((channels >> shift) & 0xff)
                        middle |= QRgb((((low[x] >> shift) & 0xff) + ((high[x] >> shift) & 0xff)) / 2) << shift;
                line[x] = middle;
            }
        }
        // The runs lie row by row, left to right, apart: bands of a region.
        QRegion pixels;
        pixels.setRects(apart.data(), int(apart.size()));
        takePixels(picture, pixels);
        return true;
    }
    // The device's pixels of region (device pixels) set to a picture's of
    // the device.
    void takePixels(const QImage& picture, const QRegion& pixels)
    {
        m_painter.save();
        m_painter.resetTransform();
        m_painter.setOpacity(1);
        m_painter.setClipRegion(pixels);
        m_painter.setCompositionMode(QPainter::CompositionMode_Source);
        m_painter.drawImage(0, 0, picture);
        m_painter.restore();
    }
    // The marks from .. to - 1 (counted as DrawStrokesLeavingOutTheMiddle
    // counts them, row by row; columns: the columns' places in order) whose
    // down line (reaching[0]) or up line (reaching[1]) may reach a pixel of
    // areas (on the device), as runs of marks in order; false where the
    // groups of group marks about them (as whole groups: lines) hold more
    // than most lines.
    template <typename Row>
    bool marksReaching(const std::vector<QRect>& areas, const std::vector<int>& columns, Row row, qint64 from, qint64 to,
                       qint64 group, bool lines, qint64 most,
                       std::array<std::vector<std::pair<qint64, qint64>>, 2>& reaching) const
    {
        for (auto& runs : reaching)
            runs.clear();
        const qint64 cols = qint64(columns.size());
        if (areas.empty() || cols <= 0 || from >= to)
            return true;
        // Widened as SkipUnseenStrokes widens the view.
        constexpr double margin = 2;
        std::vector<QRectF> near;
        QRectF all;
        for (const QRect& area : areas) {
            near.push_back(QRectF(area).adjusted(-margin, -margin, margin, margin));
            all = all.isNull() ? near.back() : all.united(near.back());
        }
        // Areas that meet, widened, are tried as the box about them where
        // it holds little more: a line that may reach one may reach that box.
        auto size = [](const QRectF& r) { return r.width() * r.height(); };
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < near.size(); ++i)
                for (size_t j = near.size(); j-- > i + 1;)
                    if (near[i].intersects(near[j]) && size(near[i].united(near[j])) <= size(near[i]) + size(near[j])) {
                        near[i] = near[i].united(near[j]);
                        near.erase(near.begin() + std::ptrdiff_t(j));
                        merged = true;
                    }
        }
        // The columns [a, b) within a span, as marks.
        auto within = [&](std::pair<double, double> span, qint64 r, qint64 a, qint64 b) {
            auto f = columns.cbegin() + a, t = columns.cbegin() + b;
            const auto [lo, hi] = span;
            if (!std::isnan(lo) && !std::isnan(hi)) {
                f = std::lower_bound(f, t, lo);
                t = lo <= hi ? std::upper_bound(f, t, hi) : f;
            }
            return std::make_pair(r * cols + (f - columns.cbegin()), r * cols + (t - columns.cbegin()));
        };
        qint64 count = 0;
        std::vector<std::pair<qint64, qint64>> row2[2];
        for (qint64 r = from / cols; r <= (to - 1) / cols; ++r) {
            const qint64 a = std::max(from, r * cols) - r * cols, b = std::min(to, (r + 1) * cols) - r * cols;
            const int y = row(r);
            const auto box = spansReaching(y, all, false);
            std::pair<qint64, qint64> boxed[2] = {within(box[0], r, a, b), within(box[1], r, a, b)};
            if (boxed[0].first >= boxed[0].second && boxed[1].first >= boxed[1].second)
                continue;
            for (auto& runs : row2)
                runs.clear();
            for (const QRectF& area : near) {
                const auto spans = spansReaching(y, area, false);
                for (size_t k = 0; k < 2; ++k) {
                    const auto m = within(spans[k], r, a, b);
                    if (m.first < m.second)
                        row2[k].push_back(m);
                }
            }
            for (size_t k = 0; k < 2; ++k) {
                std::sort(row2[k].begin(), row2[k].end());
                for (const auto& m : row2[k]) {
                    auto& runs = reaching[k];
                    if (!runs.empty() && m.first <= runs.back().second)
                        runs.back().second = std::max(runs.back().second, m.second);
                    else
                        runs.push_back(m);
                }
            }
            // The lines drawn so far, of both kinds, counted once a row.
            for (size_t k = 0; k < 2; ++k)
                for (const auto& m : row2[k])
                    count += lines ? m.second - m.first : 2 * ((m.second - 1) / group - m.first / group + 1) * group;
            if (count > most)
                return false;
        }
        return true;
    }
    static constexpr qint64 kEndLines = 1 << 15;         // lines drawn first, and tried last
    static constexpr qint64 kResetLines = 4 * kEndLines; // lines that may show, at least, for a trial
    static constexpr qint64 kResetPixels = 1 << 22;      // of the device, at most
    static constexpr int kResetLevels = 2;               // a pixel may lie off what all the lines leave
    static constexpr qint64 kMostUnsettled = 256;        // runs of pixels the lines between are tried against
    static constexpr qint64 kFewReaching = 4;            // of the groups between, at most a part this is of them reach those
    static constexpr qint64 kSettleLines = 4 * kEndLines; // lines a second trial takes from the last
    // The sixteen lines Qt strokes at once into the batch where one may
    // show, or counted there.
    void endStroke()
    {
        if (m_strokeSeen)
            for (int k = 0; k < m_strokeCount; ++k)
                m_lines << m_strokes[k];
        else
            m_skipped += m_strokeCount;
        m_strokeCount = 0;
        m_strokeSeen = false;
    }
    void crossAt(QPoint x)
    {
        m_lines << markLine(x, 1) << markLine(x, -1);
    }
    // The batch's box takes marks of one row from first to last (left to right).
    void boxRow(QPoint first, QPoint last)
    {
        if (m_batchMarks == 0) {
            m_left = m_top = m_bottom = first;
            m_right = last;
        } else {
            if (first.x() < m_left.x())
                m_left = first;
            if (last.x() > m_right.x())
                m_right = last;
            if (first.y() < m_top.y())
                m_top = first;
            if (first.y() > m_bottom.y())
                m_bottom = first;
        }
    }
    void boxLines(QPoint x)
    {
        boxRow(x, x);
        if (++m_batchMarks <= kLongMarks)
            crossAt(x);
        if (2 * m_batchMarks + 2 * m_passed >= kBatch)
            Flush();
    }
    static constexpr int kBatch = 2 * kMarksABatch; // lines a call
    static constexpr int kLinesAStroke = 16;         // lines Qt strokes at once
    // The marks whose lines make no long path yet (two lines, four elements a mark).
    static constexpr qint64 kLongMarks = kDXInkBoundsLongPath / 4;
    bool m_boxes = false;
    qint64 m_batchMarks = 0;
    QPoint m_left, m_right, m_top, m_bottom; // the batch's marks at its box's sides
    QPainter& m_painter;
    int m_h;
    qint64 m_passed = 0; // marks left out of the lines' batch
    QBrush m_disc = QBrush(Qt::NoBrush);
    std::unique_ptr<DXMarkStamps> m_discs;
    std::unique_ptr<DXMarkStamps> m_cross;
    QVector<QLine> m_lines;
    bool m_skipLines = false;
    QRectF m_linesSeen;
    bool m_lineRects = false; // lines left out by their pen's rectangles too (SkipUnseenLines)
    double m_lineAcross = 0, m_lineBeyond = 0; // its half width and its reach beyond a line's ends
    QPointF m_seenCentre, m_seenHalf;          // what is seen: its centre and half sides
    qint64 m_skipped = 0; // lines of the batch left out as unseen
    std::unique_ptr<QPainterPath> m_ring; // a mark's ring, about its point
    std::unique_ptr<QPainterPath> m_ringOnce; // and as the painter strokes it
    bool m_discsReset = false; // an opaque disc over all that shows leaves it in its colour (CoveringDiscsReset)
    QRectF m_discCover;        // the pixels shown, and one about them
    double m_holeOnce = 0;                    // and the radius of its hole
    QRectF m_ringBox;                     // and its box
    double m_hole = 0;                    // and the radius of its hole
    QRectF m_seen;
    QPen m_pen;
    QRect m_covering;         // what a covering ring's fill fills, if any
    QRectF m_coverTest;       // and what its stroke must hold
    double m_coverRadius = 0; // the radius of a disc the ring holds
    bool m_coveringResets = false; // a covering ring leaves what shows in its colour
    // The rows a covering ring's fill meets, as they were before the last
    // one drawn (fillCovering), and whether it left them so, in that frame.
    std::vector<uchar> m_coverPixels;
    bool m_coverSettled = false;
    QTransform m_coverFrame;
    QRect m_coverArea;
    bool m_hold = false;              // calls held back (HoldForCoveringLines)
    QRect m_holdShown, m_holdDevice;
    CLineCover m_lineCover;
    std::vector<Held> m_held;
    std::vector<QPoint> m_heldDiscs;
    qint64 m_heldLines = 0;
    static constexpr qint64 kHeldLines = qint64(1) << 19;
    std::vector<HeldLine> m_coveringLines;
    std::vector<int> m_batchCovering; // such lines of the batch not yet held
    bool m_skipStrokes = false; // lines left out sixteen at a time (SkipUnseenStrokes)
    QRectF m_strokeView;        // the view on the device, widened
    QTransform m_toDevice;
    StrokeShape m_strokeShapes[2]; // of the down and the up line
    QLine m_strokes[kLinesAStroke]; // the lines of the batch's last sixteen so far
    int m_strokeCount = 0;
    bool m_strokeSeen = false; // one of them may show
    bool m_keepPlaces = false;  // KeepStrokePlaces
    std::vector<int> m_calls;   // the batch's lines that start a call of their own
    qint64 m_lastPlace = 0;     // the place of its last line
};

// A picture the marks are drawn into, with the pen, brush and hints of the
// painter they show on.
QPainter* beginMarks(QImage& image, const QPainter& painter)
{
    image.fill(Qt::transparent);
    auto* p = new QPainter(&image);
    p->setRenderHints(painter.renderHints());
    p->setBackgroundMode(painter.backgroundMode());
    p->setBackground(painter.background());
    p->setPen(painter.pen());
    p->setBrush(painter.brush());
    return p;
}

// One mark drawn by its calls about the centre of a square picture of
// side 2 reach + 1.
QImage markPicture(const QPainter& painter, int h, bool dots, const QBrush& disc, int reach)
{
    QImage image(2 * reach + 1, 2 * reach + 1, QImage::Format_ARGB32_Premultiplied);
    std::unique_ptr<QPainter> p(beginMarks(image, painter));
    CSymbolGrid(*p, h, dots, disc, 1, 0).Add(QPoint(reach, reach));
    return image;
}

// The mark's picture laid about the points xs x ys of a picture.
void layMarks(QImage& image, const QImage& mark, const std::vector<int>& xs, const std::vector<int>& ys)
{
    image.fill(Qt::transparent);
    QPainter p(&image);
    const int reach = mark.width() / 2;
    for (int y : ys)
        for (int x : xs)
            p.drawImage(QPoint(x - reach, y - reach), mark);
}

// The least r for which the marks drawn about every point of a grid one
// pixel apart within r of a pixel, both ways, cover that pixel whole, and
// the colour they leave there; -1 when none within the marks' reach does.
// Found by drawing such grids on a picture of their own (marks more
// numerous or farther away only cover more), kept for the same look.
int wholeCoverRadius(const QPainter& painter, const QImage& mark, int h, bool dots, const QBrush& disc, int reach,
                     QRgb& colour)
{
    const QPen pen = painter.pen();
    const QString look = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                             .arg(h)
                             .arg(dots)
                             .arg(disc.color().rgba())
                             .arg(pen.color().rgba())
                             .arg(pen.widthF())
                             .arg(int(pen.style()))
                             .arg(int(pen.capStyle()) | int(pen.joinStyle()))
                             .arg(int(painter.renderHints()))
                             .arg(int(painter.backgroundMode()))
                             .arg(painter.background().color().rgba());
    static QHash<QString, QPair<int, QRgb>> known;
    const auto found = known.constFind(look);
    if (found != known.constEnd()) {
        colour = found->second;
        return found->first;
    }
    auto covers = [&](int r, QRgb& at) {
        const int side = 2 * (r + reach) + 1, c = r + reach;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        std::vector<int> points;
        for (int k = -r; k <= r; ++k)
            points.push_back(c + k);
        layMarks(image, mark, points, points);
        at = image.pixel(c, c);
        return qAlpha(at) == 255;
    };
    QRgb at = 0;
    int result = -1;
    if (covers(reach, at)) {
        int low = -1, high = reach; // covers(high) holds, covers(low) does not
        colour = at;
        while (high - low > 1) {
            const int mid = (low + high) / 2;
            if (mid >= 0 && covers(mid, at)) {
                high = mid;
                colour = at;
            } else {
                low = mid;
            }
        }
        result = high;
    }
    known.insert(look, qMakePair(result, colour));
    return result;
}

// Points of a grid up to step pixels apart (step > 1): any step columns in a
// row within the grid's span hold one of its columns, and any step rows one
// of its rows. So where one mark's own call covers whole a block of step x
// step pixels that holds its point, every pixel at least step - 1 inside the
// grid lies in the block of some mark, whatever the others lay over it in
// the same colour: that radius and the colour the mark leaves there; -1
// where the mark covers no such block.
int opaqueBlockRadius(const QImage& mark, int step, QRgb& colour)
{
    const int c = mark.width() / 2;
    if (step - 1 > c)
        return -1;
    for (int v0 = -(step - 1); v0 <= 0; ++v0)
        for (int u0 = -(step - 1); u0 <= 0; ++u0) {
            const QRgb first = mark.pixel(c + u0, c + v0);
            bool whole = qAlpha(first) == 255;
            for (int j = 0; whole && j < step; ++j)
                for (int i = 0; whole && i < step; ++i)
                    whole = mark.pixel(c + u0 + i, c + v0 + j) == first;
            if (whole) {
                colour = first;
                return step - 1;
            }
        }
    return -1;
}

// What a grid whose points are at most a pixel apart both ways leaves inside
// it: m, the reach of a mark; r, the least radius about a pixel whose marks
// cover it whole (wholeCoverRadius); colour, what they leave there; device,
// the image's pixels. Points up to kDenseStep apart leave the same where one
// mark covers a block of that side whole (opaqueBlockRadius). false where the
// painter does not lay whole pixels of an image, a clip of more than one
// rectangle (a part of a window) keeps the calls, or no radius within the
// marks' reach covers.
constexpr int kDenseStep = 8;
struct DenseCover
{
    int m = 0;
    int r = -1;
    QRgb colour = 0;
    QRect device;
    QImage mark;
    // No radius covers, but the mark's picture laid at every point stands
    // for the calls (a solid pen, or none).
    bool laysAll = false;
};

// Whether pictures of the calls can stand for them: the painter lays whole
// pixels of an image (device, its pixels) and its clip, if any, is one
// rectangle (a clip of more, a part of a window, keeps the calls).
bool laysWholePixelsInOneClip(const QPainter& painter, QRect& device)
{
    return DXLaysWholePixels(painter, device) && !(painter.hasClipping() && painter.clipRegion().rectCount() > 1);
}

// The device's pixels the painter shows, and one about them.
QRect shownPixels(const QPainter& painter, const QRect& device)
{
    return device & DXVisibleRect(painter).toAlignedRect().adjusted(-1, -1, 1, 1);
}

bool denseCover(QPainter& painter, int h, bool dots, const QBrush& disc, const std::vector<int>& xs,
                const std::vector<int>& ys, DenseCover& cover)
{
    if (xs.size() < 2 || ys.size() < 2 || !laysWholePixelsInOneClip(painter, cover.device))
        return false;
    // The widest and the narrowest step between neighbouring points either way.
    int step = 1, least = std::numeric_limits<int>::max();
    for (const std::vector<int>* v : {&xs, &ys})
        for (size_t k = 1; k < v->size(); ++k) {
            if ((*v)[k] < (*v)[k - 1])
                return false;
            step = std::max(step, (*v)[k] - (*v)[k - 1]);
            least = std::min(least, (*v)[k] - (*v)[k - 1]);
        }
    cover.m = CSymbolGrid::Reach(h, painter.pen());
    // Marks that stand apart are laid as proven pictures one by one (see
    // CSymbolGrid); no mark covers a block as wide as the step between them.
    if (least > 2 * cover.m + 1)
        return false;
    // The cover is found from pictures of the marks' reach laid as often as
    // they are wide: for a pen far wider than that, the calls cost less (the
    // rings it strokes about the discs miss the view).
    constexpr int kDenseReach = 64;
    if (cover.m > kDenseReach)
        return false;
    cover.mark = markPicture(painter, h, dots, disc, cover.m);
    cover.r = step == 1            ? wholeCoverRadius(painter, cover.mark, h, dots, disc, cover.m, cover.colour)
              : step <= kDenseStep ? opaqueBlockRadius(cover.mark, step, cover.colour)
                                   : -1;
    // Crosses' lines of a wider pen, which Qt strokes many to a call, laid
    // as one mark's picture each come within a few levels of the calls where
    // the lines are short or few marks lie over a pixel; long lines under
    // many marks drift further.
    const QPen pen = painter.pen();
    const bool fewOver = dots || h <= 2 || strokedALineAtATime(painter) || 2 * cover.m + 1 <= 3 * least;
    cover.laysAll = cover.r < 0 && fewOver
                    && (pen.style() == Qt::NoPen || (pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern));
    return cover.r >= 0;
}

// A grid whose marks overlap: drawn mark by mark it costs every mark,
// though its marks cover each pixel many times over, or lie so close that
// there are far more of them than rows of pixels. Where the painter lays
// whole pixels of an image, the pixels that the marks about them cover
// whole (wholeCoverRadius, opaqueBlockRadius) are filled with the marks'
// colour at once; the band about the grid's edge gets the marks that reach
// it as Qt blends them: one mark is drawn by its calls into a picture, laid
// at the points of one row of a strip, the strip laid at every row that
// reaches the band above or below, cut to it, and likewise a column's for
// the bands at the sides (one picture laid for each call of a mark: the
// pixels within a level or two of the calls'). Where no pixel is sure to be
// covered whole and the marks' pen is solid (or none), the strip is laid at
// every row over all that shows. false: drawn mark by mark.
bool drawDenseGrid(QPainter& painter, int h, bool dots, const QBrush& disc, const std::vector<int>& xs,
                   const std::vector<int>& ys)
{
    DenseCover cover;
    if (!denseCover(painter, h, dots, disc, xs, ys, cover) && !cover.laysAll)
        return false;
    const int m = cover.m, r = cover.r;
    const QImage& mark = cover.mark;
    const QRgb colour = cover.colour;
    const QRect device = cover.device;
    const int xa = xs.front(), xb = xs.back(), ya = ys.front(), yb = ys.back();
    if ((r >= 0 && (xb - xa < 2 * r + 2 || yb - ya < 2 * r + 2)) || qint64(xb - xa) * (2 * m + 1) > (1 << 26)
        || qint64(yb - ya) * (2 * m + 1) > (1 << 26))
        return false;
    const QRect shown = shownPixels(painter, device);
    QRect top, bottom, left, right, core;
    if (r < 0) {
        // No pixel is sure to be covered whole: all of it is laid from strips.
        top = QRect(QPoint(xa - m, ya - m), QPoint(xb + m, yb + m)) & shown;
    } else {
        top = QRect(QPoint(xa - m, ya - m), QPoint(xb + m, ya + r - 1)) & shown;
        bottom = QRect(QPoint(xa - m, yb - r + 1), QPoint(xb + m, yb + m)) & shown;
        left = QRect(QPoint(xa - m, ya + r), QPoint(xa + r - 1, yb - r)) & shown;
        right = QRect(QPoint(xb - r + 1, ya + r), QPoint(xb + m, yb - r)) & shown;
        core = QRect(QPoint(xa + r, ya + r), QPoint(xb - r, yb - r)) & shown;
    }
    painter.save();
    // A band and the strip laid into it at each of the offsets that reach it.
    auto lay = [&](const QRect& band, const QImage& strip, const std::vector<int>& at, bool rows) {
        if (band.isEmpty())
            return;
        painter.setClipRect(band, Qt::IntersectClip);
        for (int v : at) {
            const QPoint corner = rows ? QPoint(xa - m, v - m) : QPoint(v - m, ya - m);
            if (QRect(corner, strip.size()).intersects(band))
                painter.drawImage(corner, strip);
        }
        painter.restore();
        painter.save();
    };
    if (!top.isEmpty() || !bottom.isEmpty()) {
        QImage strip(xb - xa + 2 * m + 1, 2 * m + 1, QImage::Format_ARGB32_Premultiplied);
        std::vector<int> across;
        for (int x : xs)
            across.push_back(x - xa + m);
        layMarks(strip, mark, across, {m});
        lay(top, strip, ys, true);
        lay(bottom, strip, ys, true);
    }
    if (!left.isEmpty() || !right.isEmpty()) {
        QImage strip(2 * m + 1, yb - ya + 2 * m + 1, QImage::Format_ARGB32_Premultiplied);
        std::vector<int> down;
        for (int y : ys)
            down.push_back(y - ya + m);
        layMarks(strip, mark, {m}, down);
        lay(left, strip, xs, false);
        lay(right, strip, xs, false);
    }
    painter.restore();
    if (!core.isEmpty())
        painter.fillRect(core, QColor::fromRgba(colour));
    return true;
}

// The pixels of a mark's picture (about its centre) that its calls leave
// ink on, about the mark's point: none beyond can they blend.
QRect inkAbout(const QImage& mark)
{
    const int reach = mark.width() / 2;
    QRect ink;
    for (int y = 0; y < mark.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mark.constScanLine(y));
        for (int x = 0; x < mark.width(); ++x)
            if (qAlpha(line[x]))
                ink |= QRect(x - reach, y - reach, 1, 1);
    }
    return ink.isEmpty() ? QRect(0, 0, 1, 1) : ink;
}

// Inside a circle filled with a dense grid (denseCover), the pixels that lie
// a pixel inside its edge and that the grid covers whole: a mark all of whose
// pixels are such need not be drawn, for those pixels take the marks' colour
// (Fill), whatever the marks' order. (The curves Qt makes of a circle stray
// less than 0.03 % of its radius from it.)
class CCoveredDisc
{
public:
    CCoveredDisc(const DenseCover& cover, QPointF centre, double radius, const std::vector<int>& xs,
                 const std::vector<int>& ys)
        : m_centre(centre), m_r(radius * 0.999 - 1), m_colour(QColor::fromRgba(cover.colour))
    {
        if (cover.r < 0 || xs.empty() || ys.empty())
            return;
        m_x0 = xs.front() + cover.r;
        m_x1 = xs.back() - cover.r;
        m_y0 = ys.front() + cover.r;
        m_y1 = ys.back() - cover.r;
    }
    // The columns [left, right] whose pixels in rows top to bottom all are such.
    bool Span(int top, int bottom, int& left, int& right) const
    {
        if (top < m_y0 || bottom > m_y1 || m_r <= 0)
            return false;
        const double dy = std::max(std::abs(top - m_centre.y()), std::abs(bottom + 1 - m_centre.y()));
        if (dy >= m_r)
            return false;
        const double w = std::sqrt(m_r * m_r - dy * dy);
        left = int(std::max(double(m_x0), std::ceil(m_centre.x() - w)));
        right = int(std::min(double(m_x1), std::floor(m_centre.x() + w) - 1));
        return left <= right;
    }
    void Fill(QPainter& painter, const QRect& shown) const
    {
        for (int y = std::max(shown.top(), m_y0); y <= std::min(shown.bottom(), m_y1); ++y) {
            int left = 0, right = -1;
            if (Span(y, y, left, right)) {
                left = std::max(left, shown.left());
                right = std::min(right, shown.right());
                if (left <= right)
                    painter.fillRect(QRect(left, y, right - left + 1, 1), m_colour);
            }
        }
    }

private:
    QPointF m_centre;
    double m_r;
    QColor m_colour;
    int m_x0 = 0, m_x1 = -1, m_y0 = 0, m_y1 = -1;
};

// Whether the pixels of area lie a pixel inside a circle, which a clip to
// it (as Qt makes its curves, see CCoveredDisc) covers whole.
bool withinCircle(const QRect& area, QPointF centre, double radius)
{
    const double dx = std::max(std::abs(area.left() - centre.x()), std::abs(area.right() + 1 - centre.x()));
    const double dy = std::max(std::abs(area.top() - centre.y()), std::abs(area.bottom() + 1 - centre.y()));
    return !area.isEmpty() && std::hypot(dx, dy) < radius * 0.999 - 1;
}

// The marks of a grid's row that the calls draw, [lo, hi) of its columns,
// and how many of its rows above draw.
struct RowReach
{
    size_t lo = 0, hi = 0;
    qint64 at = 0;
};

// The marks of a row that are not unseen, [lo, hi) of xs: those within
// reach of the view's columns [left, right] and of a circle centred at
// column centre, which lie together. Found from the mark nearest the centre
// that the view's columns take; a row that mark leaves unseen is walked
// mark by mark.
template <typename Unseen>
void rowInReach(const Unseen& unseenAt, const std::vector<int>& xs, double centre, double left, double right, size_t& lo,
                size_t& hi)
{
    const auto unseen = [&](size_t i) { return unseenAt(xs[i]); };
    lo = hi = 0;
    if (xs.empty())
        return;
    const double c = std::clamp(centre, left, std::max(left, right));
    size_t mid = size_t(std::lower_bound(xs.cbegin(), xs.cend(), c) - xs.cbegin());
    if (mid == xs.size() || (mid > 0 && c - xs[mid - 1] < xs[mid] - c))
        --mid;
    if (unseen(mid)) {
        for (lo = 0; lo < xs.size() && unseen(lo); ++lo) {
        }
        for (hi = lo; hi < xs.size() && !unseen(hi); ++hi) {
        }
        return;
    }
    size_t a = 0, b = mid; // the first seen in [a, b]
    while (a < b) {
        const size_t m = (a + b) / 2;
        if (unseen(m))
            a = m + 1;
        else
            b = m;
    }
    lo = a;
    a = mid + 1;
    b = xs.size(); // the first unseen in [a, b]
    while (a < b) {
        const size_t m = (a + b) / 2;
        if (unseen(m))
            b = m;
        else
            a = m + 1;
    }
    hi = a;
}

// The cover of each pixel of area that a clip to circle gives, as Qt fills
// the circle: 0 outside, 255 wholly inside.
QImage clipCover(const QPainterPath& circle, const QRect& area)
{
    QImage cover(area.size(), QImage::Format_Alpha8);
    cover.fill(0);
    {
        QPainter g(&cover);
        g.setRenderHint(QPainter::Antialiasing, true);
        g.translate(-area.topLeft());
        g.fillPath(circle, Qt::black);
    }
    return cover;
}

// Whether a clip to circle covers each pixel of area whole or not at all:
// where the pixels lie well inside, or the circle's edge, as Qt fills it,
// runs along their sides.
bool clipCoversWhole(const QPainterPath& circle, QPointF centre, double radius, const QRect& area)
{
    if (withinCircle(area, centre, radius))
        return true;
    if (area.isEmpty())
        return false;
    const QImage cover = clipCover(circle, area);
    for (int y = 0; y < cover.height(); ++y) {
        const uchar* a = cover.constScanLine(y);
        for (int x = 0; x < cover.width(); ++x)
            if (a[x] != 0 && a[x] != 255)
                return false;
    }
    return true;
}

// Where the marks' ink keeps its one colour over itself (see
// CSymbolGrid::InkKeepsItsColour), the marks drawn under the circle's clip
// change no pixel once every pixel the clip lets them reach holds that
// colour: those after are left out. The pixels the clip lets them reach are
// those that a fill of all that shows covers at all under the same clip, on
// an image of the device's size. They are looked at after every so many
// marks, as many as make a look cost little beside the marks' calls; a grid
// of fewer marks is not looked at.
class CSettledUnderClip
{
public:
    // The painter's clip is the circle's within before (of one rectangle at
    // most, in the painter's frame), if clipped before; shown: the device's
    // pixels that show, and one about them, in the painter's frame.
    CSettledUnderClip(const QPainter& painter, const QPainterPath& circle, bool clipped, const QRegion& before,
                      const QRect& shown, const CSymbolGrid& grid)
        : m_image(DXRasterImage(painter)), m_frame(painter.deviceTransform()), m_circle(circle), m_clipped(clipped),
          m_before(before), m_shown(shown), m_grid(grid),
          m_every(std::max<qint64>(kLeastMarks, qint64(shown.width()) * shown.height() / kMarksALook))
    {
    }
    // Whether the marks from here on change nothing.
    bool Settled()
    {
        if (++m_marks % m_every != 0 || m_state < 0 || (m_state == 0 && !start()))
            return false;
        for (const Run& run : m_runs) {
            const QRgb* line = reinterpret_cast<const QRgb*>(m_image->constScanLine(run.y));
            for (int x = run.from; x < run.to; ++x)
                if (line[x] != m_colour)
                    return false;
        }
        return true;
    }

private:
    // The pixels the clip lets the marks reach, as runs of rows.
    bool start()
    {
        m_state = -1;
        if (!m_image || qint64(m_image->width()) * m_image->height() > kLargest || !m_grid.InkKeepsItsColour())
            return false;
        m_colour = m_grid.InkColour();
        QImage reach(m_image->size(), QImage::Format_Alpha8);
        reach.fill(0);
        {
            QPainter g(&reach);
            g.setRenderHint(QPainter::Antialiasing, true);
            g.setTransform(m_frame);
            if (m_clipped)
                g.setClipRegion(m_before);
            g.setClipPath(m_circle, Qt::IntersectClip);
            g.fillRect(m_shown, Qt::black);
        }
        for (int y = 0; y < reach.height(); ++y) {
            const uchar* a = reach.constScanLine(y);
            for (int x = 0; x < reach.width();) {
                const int from = x;
                while (x < reach.width() && a[x])
                    ++x;
                if (x > from)
                    m_runs.push_back({y, from, x});
                else
                    ++x;
            }
        }
        m_state = 1;
        return true;
    }
    struct Run
    {
        int y, from, to;
    };
    // The largest image looked at: a view of 2560 x 1600.
    static constexpr qint64 kLargest = qint64(1) << 22;
    // A look at a pixel costs far less than a mark's call: the marks between
    // two looks, at the least and by the pixels shown.
    static constexpr qint64 kLeastMarks = 64, kMarksALook = 64;
    const QImage* m_image;
    const QTransform m_frame;
    const QPainterPath& m_circle;
    const bool m_clipped;
    const QRegion m_before;
    const QRect m_shown;
    const CSymbolGrid& m_grid;
    const qint64 m_every;
    qint64 m_marks = 0;
    int m_state = 0; // not looked at yet (0), looked at (1), not to be (-1)
    QRgb m_colour = 0;
    std::vector<Run> m_runs;
};

// Under the circle's antialiased clip each call of a mark would blend its
// cover times the clip's into a pixel, so that a pixel of the circle's edge
// under hundreds of calls would end near the marks' colour however little
// of it the circle covers. The edge's pixels instead take the pattern the
// marks leave unclipped, blended once at the clip's cover: the circle's
// antialiased edge over the marks. The pixels inside the circle that enough
// calls cover whole are filled with the marks' colour as often as settling
// takes; the marks are drawn by their calls only about the pixels inside
// that fewer calls cover whole. Each call's cover is read from a picture of
// it drawn alone, and the grid's points, a pixel or less apart, are counted
// at every pixel.
class CSettledEdge
{
public:
    // Calls of one colour, each one blend a pixel: a solid pen (or none) with
    // cut ends, the disc in the pen's colour.
    static bool Usable(const QPainter& painter, bool dots, const QBrush& disc)
    {
        const QPen pen = painter.pen();
        if (pen.style() == Qt::NoPen)
            return dots;
        if (pen.style() != Qt::SolidLine || pen.capStyle() == Qt::RoundCap || pen.brush().style() != Qt::SolidPattern
            || qAlpha(pen.color().rgba()) != 255)
            return false;
        return !dots || disc.color().rgba() == pen.color().rgba();
    }

    CSettledEdge(QPainter& painter, int h, bool dots, const QBrush& disc, int reach, const std::vector<int>& xs,
                 const std::vector<int>& ys, const std::vector<RowReach>& rows, const QPainterPath& circle,
                 const CCoveredDisc& covered, const QRect& shown, const QRect& device)
        : m_colour(painter.pen().style() == Qt::NoPen ? disc.color() : painter.pen().color())
    {
        const QPen pen = painter.pen();
        // Thin outlines of discs are stroked a segment at a time, some pixels
        // blended twice in a call: their calls are not followed.
        const bool thin = dots && pen.style() != Qt::NoPen && pen.widthF() < 2;
        const int side = 2 * reach + 1;
        // Each call's cover about its mark, in the order the calls blend.
        std::vector<std::vector<uchar>> covers;
        // Each call alone; the offsets it covers whole.
        std::vector<int> whole(size_t(side) * side, 0);
        auto call = [&](const QPen& p, const QBrush& b, const std::function<void(QPainter&)>& draw) {
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter g(&image);
                g.setRenderHints(painter.renderHints());
                g.setPen(p);
                g.setBrush(b);
                draw(g);
            }
            covers.emplace_back(size_t(side) * side, 0);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const int a = qAlpha(image.pixel(x, y));
                    whole[size_t(y) * side + x] += a == 255;
                    covers.back()[size_t(y) * side + x] = uchar(a);
                }
        };
        const QRect box(reach - h, reach - h, 2 * h, 2 * h);
        if (dots) {
            call(QPen(Qt::NoPen), disc, [&](QPainter& g) { g.drawEllipse(box); });
            if (pen.style() != Qt::NoPen)
                call(pen, QBrush(Qt::NoBrush), [&](QPainter& g) { g.drawEllipse(box); });
        }
        const size_t firstLine = covers.size();
        if (pen.style() != Qt::NoPen) {
            call(pen, QBrush(Qt::NoBrush), [&](QPainter& g) { g.drawLine(reach - h, reach - h, reach + h, reach + h); });
            call(pen, QBrush(Qt::NoBrush), [&](QPainter& g) { g.drawLine(reach - h, reach + h, reach + h, reach - h); });
        }
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                if (whole[size_t(y) * side + x])
                    m_whole.push_back({x - reach, y - reach, whole[size_t(y) * side + x]});
            }

        const int xa = xs.front(), xb = xs.back(), ya = ys.front(), yb = ys.back();
        m_area = shown & circle.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2)
                 & QRect(QPoint(xa - reach, ya - reach), QPoint(xb + reach, yb + reach));
        if (m_area.isEmpty())
            return;
        // How many grid points stand at each column and row.
        std::vector<int> atX(size_t(xb - xa + 1), 0), atY(size_t(yb - ya + 1), 0);
        for (int x : xs)
            ++atX[size_t(x - xa)];
        for (int y : ys)
            ++atY[size_t(y - ya)];
        auto count = [&](const std::vector<int>& at, int first, int v) {
            return v < first || v >= first + int(at.size()) ? 0 : at[size_t(v - first)];
        };
        const QImage cover = clipCover(circle, m_area);
        // How many fills leave the pixel x, y (the clip's cover a) where the
        // calls leave it, if at most need do; -1 if none does: the 8-bit
        // blends of the calls that reach it followed in their order (the
        // lines of a batch after its marks' discs) from what the device
        // holds there, and then the fills' from the same.
        const QImage& image = *static_cast<const QImage*>(painter.paintEngine()->paintDevice());
        const QRgb ink = m_colour.rgba();
        const int colour[4] = {qRed(ink), qGreen(ink), qBlue(ink), 255};
        std::vector<int> lines;
        auto fillsLike = [&](int x, int y, int a, int need) {
            if (thin || rows.size() != ys.size() || !device.contains(x, y))
                return -1;
            // As held: premultiplied.
            const QRgb held = reinterpret_cast<const QRgb*>(image.constScanLine(y - device.top()))[x - device.left()];
            const int start[4] = {qRed(held), qGreen(held), qBlue(held), qAlpha(held)};
            int level[4] = {start[0], start[1], start[2], start[3]};
            auto apply = [&](int alpha) {
                for (int k = 0; k < 4; ++k)
                    level[k] = blend(colour[k], alpha, level[k]);
            };
            lines.clear();
            qint64 batch = -1;
            const size_t i0 = size_t(std::lower_bound(ys.cbegin(), ys.cend(), y - reach) - ys.cbegin());
            const size_t i1 = size_t(std::upper_bound(ys.cbegin(), ys.cend(), y + reach) - ys.cbegin());
            for (size_t i = i0; i < i1; ++i) {
                const RowReach& row = rows[i];
                const size_t j0 = size_t(std::lower_bound(xs.cbegin() + row.lo, xs.cbegin() + row.hi, x - reach) - xs.cbegin());
                const size_t j1 = size_t(std::upper_bound(xs.cbegin() + j0, xs.cbegin() + row.hi, x + reach) - xs.cbegin());
                const size_t line = size_t(y - ys[i] + reach) * side;
                for (size_t j = j0; j < j1; ++j) {
                    const qint64 b = (row.at + qint64(j - row.lo)) / CSymbolGrid::kMarksABatch;
                    if (b != batch) {
                        for (int alpha : lines)
                            apply(alpha);
                        lines.clear();
                        batch = b;
                    }
                    const size_t at = line + size_t(x - xs[j] + reach);
                    for (size_t t = 0; t < covers.size(); ++t) {
                        const int alpha = div255(covers[t][at] * a);
                        if (!alpha)
                            continue;
                        if (t < firstLine)
                            apply(alpha);
                        else
                            lines.push_back(alpha);
                    }
                }
            }
            for (int alpha : lines)
                apply(alpha);
            int filled[4] = {start[0], start[1], start[2], start[3]};
            for (int k = 0; k <= need; ++k) {
                if (std::equal(filled, filled + 4, level))
                    return k;
                for (int c = 0; c < 4; ++c)
                    filled[c] = blend(colour[c], a, filled[c]);
            }
            return -1;
        };
        // A pixel of the circle's edge, where the clip covers a in part:
        // the marks drawn unclipped leave a pattern there, here that of the
        // calls' covers blended one after another (one colour: a whole cover
        // leaves it in that colour), laid once over what the device holds
        // at that cover, as an antialiased clip blends a picture (blends of
        // every call at the clip's cover would darken the pixel far past the
        // circle's true edge).
        auto throughEdge = [&](int x, int y, int a) {
            int n = 0;
            for (const Whole& o : m_whole) {
                n += o.count * count(atX, xa, x - o.dx) * count(atY, ya, y - o.dy);
                if (n > 0)
                    break;
            }
            int pattern[4] = {colour[0], colour[1], colour[2], 255};
            if (n == 0) {
                std::fill(pattern, pattern + 4, 0);
                const size_t i0 = size_t(std::lower_bound(ys.cbegin(), ys.cend(), y - reach) - ys.cbegin());
                const size_t i1 = size_t(std::upper_bound(ys.cbegin(), ys.cend(), y + reach) - ys.cbegin());
                for (size_t i = i0; i < i1 && i < rows.size(); ++i) {
                    const RowReach& row = rows[i];
                    const size_t j0 = size_t(std::lower_bound(xs.cbegin() + row.lo, xs.cbegin() + row.hi, x - reach) - xs.cbegin());
                    const size_t j1 = size_t(std::upper_bound(xs.cbegin() + j0, xs.cbegin() + row.hi, x + reach) - xs.cbegin());
                    const size_t line = size_t(y - ys[i] + reach) * side;
                    for (size_t j = j0; j < j1; ++j)
                        for (const std::vector<uchar>& call : covers)
                            if (const int alpha = call[line + size_t(x - xs[j] + reach)])
                                for (int k = 0; k < 4; ++k)
                                    pattern[k] = blend(colour[k], alpha, pattern[k]);
                }
            }
            const QRgb held = reinterpret_cast<const QRgb*>(image.constScanLine(y - device.top()))[x - device.left()];
            const int keep = 255 - div255(pattern[3] * a);
            return qRgba(div255(pattern[0] * a) + div255(qRed(held) * keep), div255(pattern[1] * a) + div255(qGreen(held) * keep),
                         div255(pattern[2] * a) + div255(qBlue(held) * keep), div255(pattern[3] * a) + div255(qAlpha(held) * keep));
        };
        // A pixel not left to the calls: what the device holds there now,
        // and the fills that stand for the calls.
        auto settle = [&](int x, int y, int fills, int a) {
            if (fills >= 0 && device.contains(x, y))
                m_settle.push_back(
                    {x, y, fills, a, reinterpret_cast<const QRgb*>(image.constScanLine(y - device.top()))[x - device.left()]});
        };
        const int w = m_area.width(), ht = m_area.height();
        // Per pixel: 0 nothing, -1 left to the calls, else the fills it takes.
        m_fills.assign(size_t(w) * ht, 0);
        std::vector<int> calls(size_t(w + 1) * (ht + 1), 0); // sums of the pixels left to calls
        for (int row = 0; row < ht; ++row) {
            const int y = m_area.top() + row;
            int left = 0, right = -1;
            if (!covered.Span(y, y, left, right))
                right = left - 1;
            const uchar* c = cover.constScanLine(row);
            for (int col = 0; col < w; ++col) {
                const int x = m_area.left() + col;
                int& fills = m_fills[size_t(row) * w + col];
                if (x >= left && x <= right) {
                    col = right - m_area.left();
                    continue;
                }
                if (c[col] == 0)
                    continue;
                const int a = c[col];
                // The circle's edge: the marks' pattern, blended once through
                // the clip's cover (throughEdge).
                if (a < 255) {
                    if (device.contains(x, y))
                        m_settle.push_back({x, y, 0, a, throughEdge(x, y, a)});
                    continue;
                }
                // Inside the circle the clip leaves every call's cover: one
                // fill gives what a whole cover gives.
                int n = 0;
                for (const Whole& o : m_whole) {
                    n += o.count * count(atX, xa, x - o.dx) * count(atY, ya, y - o.dy);
                    if (n > 0)
                        break;
                }
                fills = n > 0 ? 1 : fillsLike(x, y, a, 1);
                settle(x, y, fills, a);
            }
        }
        for (int row = 0; row < ht; ++row)
            for (int col = 0; col < w; ++col)
                calls[size_t(row + 1) * (w + 1) + col + 1] = calls[size_t(row) * (w + 1) + col + 1]
                                                             + calls[size_t(row + 1) * (w + 1) + col]
                                                             - calls[size_t(row) * (w + 1) + col]
                                                             + (m_fills[size_t(row) * w + col] < 0);
        m_calls = std::move(calls);
    }

    // Whether any pixel is left to the calls.
    bool AnyCalls() const { return !m_calls.empty() && m_calls.back() > 0; }
    // The least column from on that holds a pixel left to the calls in the
    // rows top to bottom; INT_MAX where none does.
    int NextCallsColumn(int top, int bottom, int from) const
    {
        const int none = std::numeric_limits<int>::max();
        const int r0 = std::max(top, m_area.top()) - m_area.top(), r1 = std::min(bottom, m_area.bottom()) - m_area.top() + 1;
        const int c0 = std::max(from, m_area.left()) - m_area.left(), w = m_area.width();
        if (m_area.isEmpty() || r0 >= r1 || c0 >= w)
            return none;
        const size_t w1 = size_t(w) + 1;
        // The pixels left to the calls in the rows, columns c0 .. c - 1.
        auto upTo = [&](int c) {
            return m_calls[size_t(r1) * w1 + c] - m_calls[size_t(r0) * w1 + c] - m_calls[size_t(r1) * w1 + c0]
                   + m_calls[size_t(r0) * w1 + c0];
        };
        if (upTo(w) == 0)
            return none;
        int a = c0 + 1, b = w; // the least c with upTo(c) > 0
        while (a < b) {
            const int m = (a + b) / 2;
            if (upTo(m) > 0)
                b = m;
            else
                a = m + 1;
        }
        return m_area.left() + a - 1;
    }

    // The pixels not left to the calls, after the calls (which may have
    // blended there too): each stored whole at the level its fills at the
    // clip's cover leave from what the device held before the calls, which
    // is what the calls leave there (or all of them would, for the marks
    // drawn are only those that reach a pixel left to them), a run of them
    // in a row at a time. painter: without the circle's clip (its clip, if
    // any, one rectangle).
    void Fill(QPainter& painter) const
    {
        const QRgb ink = m_colour.rgba();
        const int colour[4] = {qRed(ink), qGreen(ink), qBlue(ink), 255};
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        std::vector<QRgb> run;
        for (size_t i = 0; i < m_settle.size(); ++i) {
            const Settle& p = m_settle[i];
            int level[4] = {qRed(p.held), qGreen(p.held), qBlue(p.held), qAlpha(p.held)};
            for (int k = 0; k < p.fills; ++k)
                for (int c = 0; c < 4; ++c)
                    level[c] = blend(colour[c], p.a, level[c]);
            run.push_back(qRgba(level[0], level[1], level[2], level[3]));
            const bool last = i + 1 == m_settle.size() || m_settle[i + 1].y != p.y || m_settle[i + 1].x != p.x + 1;
            if (!last)
                continue;
            const int n = int(run.size());
            painter.drawImage(QPoint(p.x - n + 1, p.y),
                              QImage(reinterpret_cast<const uchar*>(run.data()), n, 1, QImage::Format_ARGB32_Premultiplied));
            run.clear();
        }
        painter.restore();
    }

private:
    struct Whole
    {
        int dx, dy, count;
    };
    struct Settle
    {
        int x, y, fills, a; // a: the clip's cover
        QRgb held;          // the device's pixel before the calls
    };
    static int div255(int x) { return (x + (x >> 8) + 0x80) >> 8; }
    // Qt's 8-bit blend of a channel c at alpha over d.
    static int blend(int c, int alpha, int d) { return div255(c * alpha) + div255(d * (255 - alpha)); }
    QColor m_colour;
    std::vector<Whole> m_whole;
    QRect m_area;
    std::vector<int> m_fills;
    std::vector<int> m_calls;
    std::vector<Settle> m_settle; // row by row
};

// Indices 0 .. count - 1 of positions base + MMToPixel(i * s + offset)
// that come within margin of [low, high]; the rounded conversion is
// bracketed by one index each side.
bool visibleIndices(CGeometryObject* object, double base, long s, long offset, qint64 count, double low, double high,
                    double margin, qint64& first, qint64& last)
{
    const double scale = DXShapeRoot::DblMMToPixel(object, 1.0);
    if (!DXIndexRange(base + scale * offset, scale * s, count, low - margin - 2 * scale * s - 2,
                      high + margin + 2 * scale * s + 2, first, last))
        return false;
    return true;
}

// The least distance in pixels of two neighbouring points of a grid of
// spacing s (0.01 mm), each rounded to a pixel apart.
long leastStep(CGeometryObject* object, long s)
{
    return long(std::floor(DXShapeRoot::DblMMToPixel(object, double(s)))) - 1;
}


// How far from its point a mark's ink reaches, in the painter's frame, as
// Qt's stroker makes it: the disc, the outline about it (dots) as the pen
// strokes it from its start (its dashes too, where few: their joins and
// caps included), and each line within its solid stroke, whose ends reach
// as far as any dash's cap there; two pixels beyond for the smoothing and
// the curves' straying. -1 where that is not found so: a cosmetic pen, or
// an outline of too many dashes.
double markInkReach(const QPainter& painter, int h, bool dots)
{
    const QPen pen = painter.pen();
    const double scale = DXLeastScale(painter.deviceTransform());
    const bool stroked = pen.style() != Qt::NoPen;
    if (h < 0 || !(scale > 0) || (stroked && (pen.isCosmetic() || !std::isfinite(pen.widthF()))))
        return -1;
    double far = dots ? h : 0;
    if (stroked) {
        auto farthest = [&far](const QPainterPath& path) { far = farthestPoint(path, far); };
        if (dots) {
            double period = 0;
            for (qreal e : pen.dashPattern())
                period += std::max<qreal>(e, 0);
            constexpr double kDashes = 256;
            if (pen.style() != Qt::SolidLine && !(2 * M_PI * h <= kDashes * period * pen.widthF()))
                return -1;
            QPainterPathStroker stroker(pen);
            stroker.setCurveThreshold(0.25 / scale);
            farthest(stroker.createStroke(markCircle(h)));
        }
        QPen solid = pen;
        solid.setStyle(Qt::SolidLine);
        if (solid.capStyle() != Qt::FlatCap)
            solid.setCapStyle(Qt::SquareCap);
        const QPainterPathStroker lines(solid);
        QPainterPath line(QPointF(-h, -h));
        line.lineTo(h, h);
        farthest(lines.createStroke(line));
    }
    const double reach = far + 2 + 3 / scale;
    return std::isfinite(reach) ? reach : -1;
}

// Whether the marks are of one opaque colour, the disc's (its pen's too, if
// any), laid over what is there, and no clip cuts pixels in part (turned, or
// many rectangles), where many marks would blend more than one fill.
bool oneOpaqueColour(const QPainter& painter, const QBrush& disc)
{
    const QPen pen = painter.pen();
    const QColor colour = disc.color();
    if (colour.alpha() != 255 || painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    if (pen.style() != Qt::NoPen
        && (pen.brush().style() != Qt::SolidPattern || pen.color().rgba() != colour.rgba()
            || (pen.style() != Qt::SolidLine && painter.backgroundMode() == Qt::OpaqueMode)))
        return false;
    const QPaintEngine* engine = painter.paintEngine();
    return !(painter.hasClipping() && engine && engine->type() == QPaintEngine::Raster
             && (painter.deviceTransform().type() > QTransform::TxTranslate || painter.clipRegion().rectCount() > 1));
}

// Dots of one opaque colour (their outlines and crosses of that colour too)
// so close and so large that every pixel in view lies well inside a dot:
// that dot's disc covers the pixel whole, and whatever the dots before and
// after it leave there, the pixel ends in that colour (one opaque colour laid
// over itself keeps it, within a level of rounding). The view is then filled
// with it at once. h: the radius about a centre that a mark covers whole
// (markCoverRadius); hull: the first and last dots' centres; step: the
// spacing in pixels. false: not so (or not of one opaque colour,
// oneOpaqueColour); nothing was drawn.
bool dotsCoverView(QPainter& painter, double h, const QBrush& disc, const QRectF& hull, double step)
{
    if (!oneOpaqueColour(painter, disc))
        return false;
    const QRectF view = DXVisibleRect(painter).adjusted(-2, -2, 2, 2);
    if (view.isEmpty())
        return false;
    const QColor colour = disc.color();
    // How far a point in view can lie from the nearest centre: beyond the
    // centres' hull, then half the diagonal of the widest gap between
    // neighbouring centres (rounded, they are at most a pixel more than the
    // spacing apart); with a pixel's reach and the curves' straying it
    // must stay within the disc.
    const double gapX = hull.width() > 0 ? std::ceil(step) + 1 : 0, gapY = hull.height() > 0 ? std::ceil(step) + 1 : 0;
    double beyond = 0;
    for (const QPointF& q : {view.topLeft(), view.topRight(), view.bottomLeft(), view.bottomRight()})
        beyond = std::max(beyond, std::hypot(std::max({0.0, hull.left() - q.x(), q.x() - hull.right()}),
                                             std::max({0.0, hull.top() - q.y(), q.y() - hull.bottom()})));
    if (beyond + std::hypot(gapX, gapY) / 2 + 1 > h - 2 - 0.001 * h)
        return false;
    painter.fillRect(view, colour);
    return true;
}

// The strokes of a mark about (0, 0) that a pen far wider than the mark
// draws by calls of their own: its outline (dots) and its lines, where each
// is one dash.
std::vector<QPainterPath> wideStrokes(const QPen& pen, int h, bool dots)
{
    std::vector<QPainterPath> strokes;
    if (pen.style() == Qt::NoPen || pen.widthF() < 2 * h + 8 || !std::isfinite(pen.widthF()))
        return strokes;
    const QPainterPathStroker stroker(pen);
    if (dots)
        strokes.push_back(stroker.createStroke(markCircle(h)));
    // Each line of a batch starts its own dashes: a line shorter than its
    // pen's first dash is that dash alone, stroked as a solid pen strokes it.
    const QVector<qreal> dashes = pen.style() == Qt::SolidLine ? QVector<qreal>() : pen.dashPattern();
    const bool oneDash = pen.style() == Qt::SolidLine
                         || (pen.dashOffset() == 0 && !dashes.isEmpty() && dashes.front() * pen.widthF() > 2 * M_SQRT2 * h + 1);
    if (oneDash) {
        QPen solid = pen;
        solid.setStyle(Qt::SolidLine);
        const QPainterPathStroker lines(solid);
        for (const QLineF& line : {QLineF(-h, -h, h, h), QLineF(-h, h, h, -h)}) {
            QPainterPath path(line.p1());
            path.lineTo(line.p2());
            strokes.push_back(lines.createStroke(path));
        }
    }
    return strokes;
}

// The radius about a mark's point that its ink covers whole: its disc's,
// or more where one of its wide strokes (wideStrokes) covers the point and
// about it (a ring may leave a hole).
double markCoverRadius(const QPainter& painter, int h, bool dots)
{
    const QPen pen = painter.pen();
    double inner = dots ? h : 0;
    // The square about the circle: where no edge of a stroke's outline
    // crosses it and its corner is filled, all of it is.
    auto covers = [](const QPainterPath& stroke, double r) { return stroke.contains(QRectF(-r, -r, 2 * r, 2 * r)); };
    for (const QPainterPath& stroke : wideStrokes(pen, h, dots)) {
        double low = inner, high = h + pen.widthF() / 2;
        if (!(low < high) || !covers(stroke, low + 1))
            continue;
        for (int k = 0; k < 12 && high - low > 1; ++k) {
            const double mid = (low + high) / 2;
            (covers(stroke, mid) ? low : high) = mid;
        }
        inner = low;
    }
    return inner;
}

// A mark about at of one opaque colour (oneOpaqueColour) one of whose wide
// strokes (wideStrokes) covers all that shows: as for dotsCoverView, every
// pixel in view ends in that colour, which is filled at once. false: not
// so; nothing was drawn.
bool markCoversView(QPainter& painter, int h, bool dots, const QBrush& disc, QPoint at)
{
    const QPen pen = painter.pen();
    if (pen.style() == Qt::NoPen || pen.widthF() < 2 * h + 8 || !oneOpaqueColour(painter, disc))
        return false;
    const double scale = DXLeastScale(painter.deviceTransform());
    const QRectF view = DXVisibleRect(painter);
    if (!(scale > 0) || view.isEmpty())
        return false;
    // A pixel's reach and the stroke's straying from Qt's (less than its
    // curves' flatness).
    const double room = 2 + 3 / scale;
    const QRectF seen = view.adjusted(-room, -room, room, room).translated(-QPointF(at));
    double far = 0;
    for (const QPointF& q : {seen.topLeft(), seen.topRight(), seen.bottomLeft(), seen.bottomRight()})
        far = std::max(far, std::hypot(q.x(), q.y()));
    if (!(far <= pen.widthF() + 2 * h))
        return false;
    // Where no edge of a stroke's outline crosses what shows, its fill covers
    // all of it or none.
    for (const QPainterPath& stroke : wideStrokes(pen, h, dots))
        if (stroke.contains(seen)) {
            painter.fillRect(view.adjusted(-2, -2, 2, 2), disc.color());
            return true;
        }
    return false;
}

// Whether there are marks (rows ys, columns xs, of half side h) whose
// lines a pen of a finite width wider than a pixel strokes, not cosmetic,
// on a raster image of pixel ratio 1 under a map that does not
// project: what the cover tests below can judge pixel by pixel.
bool wideLinesOnImage(const QPainter& painter, int h, const std::vector<int>& xs, const std::vector<int>& ys)
{
    const QPen pen = painter.pen();
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    const double w = pen.widthF();
    return h > 0 && !xs.empty() && !ys.empty() && pen.style() != Qt::NoPen && !pen.isCosmetic() && std::isfinite(w) && w > 1
           && engine && engine->type() == QPaintEngine::Raster && device && device->devicePixelRatioF() == 1
           && painter.deviceTransform().type() != QTransform::TxProject;
}

// The device pixels the painter may touch (its clip's box within the
// device), the map back from the device to the painter's frame and its
// least scale. false: none, too many to look at one by one, or a map that
// cannot be undone.
bool pixelsToTest(const QPainter& painter, QRect& shown, QTransform& back, double& scale)
{
    const QPaintDevice* device = painter.device();
    const QTransform t = painter.deviceTransform();
    QRectF area(0, 0, device->width(), device->height());
    if (painter.hasClipping())
        area &= t.mapRect(painter.clipBoundingRect());
    shown = area.toAlignedRect() & QRect(0, 0, device->width(), device->height());
    bool invertible = false;
    back = t.inverted(&invertible);
    scale = DXLeastScale(t);
    return !shown.isEmpty() && qint64(shown.width()) * shown.height() <= (qint64(1) << 20) && invertible && scale > 0;
}

// Where covered(px, py) holds for every pixel of shown (whole in ink of
// one opaque colour), all that shows is filled with colour at once. false:
// some pixel is not; nothing was drawn.
template <typename Covered>
bool fillWhereAllCovered(QPainter& painter, const QRect& shown, const QColor& colour, Covered covered)
{
    for (int py = shown.top(); py <= shown.bottom(); ++py)
        for (int px = shown.left(); px <= shown.right(); ++px)
            if (!covered(px, py))
                return false;
    painter.fillRect(DXVisibleRect(painter).adjusted(-2, -2, 2, 2), colour);
    return true;
}

// Marks of one opaque colour (oneOpaqueColour) whose lines are of a pen
// wider than a pixel: a line's stroke holds the band as wide as the pen
// across it and as long as the line along it, or, where its pen's first
// dash is shorter, as that dash from the line's start (a flat cap's stroke;
// other caps add to it). Where every pixel shown lies whole within
// one mark's band (found among the marks of a few rows about the pixel),
// as for dotsCoverView every such pixel ends in that colour, which is filled
// at once; the painter may turn the marks. false: not so; nothing was drawn.
bool wideLinesCoverView(QPainter& painter, int h, const QBrush& disc, const std::vector<int>& xs, const std::vector<int>& ys)
{
    if (!wideLinesOnImage(painter, h, xs, ys) || !oneOpaqueColour(painter, disc))
        return false;
    const QPen pen = painter.pen();
    const double w = pen.widthF();
    const double length = 2 * M_SQRT2 * h;
    // Each line's dashes start at its start (the low end along u below, as
    // the lines are laid): its first dash is ink, the whole line where the
    // line is shorter than it. The band is then as long as that dash.
    double inked = length;
    if (pen.style() != Qt::SolidLine) {
        const QVector<qreal> dashes = pen.dashPattern();
        if (pen.dashOffset() != 0 || dashes.isEmpty() || !(dashes.front() > 0))
            return false;
        if (!(dashes.front() * w > length + 1))
            inked = dashes.front() * w;
    }
    QRect shown;
    QTransform back;
    double scale = 0;
    if (!pixelsToTest(painter, shown, back, scale))
        return false;
    // A tenth of a pixel within the band, in the painter's frame.
    const double room = 0.1 / scale;
    constexpr int kRows = 16;
    auto covered = [&](int px, int py) {
        const QPointF corners[4] = {back.map(QPointF(px, py)), back.map(QPointF(px + 1, py)), back.map(QPointF(px, py + 1)),
                                    back.map(QPointF(px + 1, py + 1))};
        for (const int dy : {1, -1}) {
            // The band about M: -length / 2 <= (q - M).u <= inked - length / 2,
            // |(q - M).n| <= w / 2, u = (1, dy) / sqrt 2, n = (-dy, 1) / sqrt 2,
            // for each corner q: M.u and M.n within spans.
            double ua = -std::numeric_limits<double>::infinity(), ub = -ua, na = ua, nb = ub;
            for (const QPointF& q : corners) {
                const double u = (q.x() + dy * q.y()) / M_SQRT2, n = (q.y() - dy * q.x()) / M_SQRT2;
                ua = std::max(ua, u + length / 2 - inked + room);
                ub = std::min(ub, u + length / 2 - room);
                na = std::max(na, n - w / 2 + room);
                nb = std::min(nb, n + w / 2 - room);
            }
            if (!(ua <= ub) || !(na <= nb))
                continue;
            // The marks whose band covers the pixel lie in a rectangle as
            // long and as wide as the band, a little less. Looked for are
            // the rows of its two middle lines, across the band (X + dy Y =
            // c) and along it (Y - dy X = e), where they lie among the
            // columns and rows: the one nearest the pixel's first, then
            // those about it. (A band longer than it is wide reaches a
            // pixel beyond the grid's edge from marks far along it.)
            const double c = M_SQRT2 * (ua + ub) / 2, e = M_SQRT2 * (na + nb) / 2;
            const double own = (corners[0].y() + corners[3].y()) / 2;
            // The rows [ylo, yhi] of the middle line whose points are
            // Y = (dy A + B) / 2, X = (A - dy B) / 2 over the spans of A
            // (X + dy Y) and B (Y - dy X), the one a point.
            auto nearestRow = [&](double alo, double ahi, double blo, double bhi) {
                const double y0 = (dy * alo + blo) / 2, y1 = (dy * ahi + bhi) / 2;
                const double x0 = (alo - dy * blo) / 2, x1 = (ahi - dy * bhi) / 2;
                double ylo = std::max<double>(ys.front(), std::min(y0, y1)), yhi = std::min<double>(ys.back(), std::max(y0, y1));
                if (x0 != x1) {
                    // Y is affine in X along the line.
                    const double ya = y0 + (y1 - y0) * (xs.front() - x0) / (x1 - x0);
                    const double yb = y0 + (y1 - y0) * (xs.back() - x0) / (x1 - x0);
                    ylo = std::max(ylo, std::min(ya, yb));
                    yhi = std::min(yhi, std::max(ya, yb));
                } else if (x0 < xs.front() || x0 > xs.back()) {
                    return own;
                }
                return ylo <= yhi ? std::clamp(own, ylo, yhi) : own;
            };
            const double across = nearestRow(c, c, M_SQRT2 * na, M_SQRT2 * nb);
            const double along = nearestRow(M_SQRT2 * ua, M_SQRT2 * ub, e, e);
            for (int line = 0; line < 2 && !(line == 1 && along == across); ++line) {
                const double from = line == 0 ? across : along;
                const size_t near = size_t(std::lower_bound(ys.cbegin(), ys.cend(), from) - ys.cbegin());
                for (int k = 0; k < 2 * kRows + 1; ++k) {
                    const qint64 r = qint64(near) + (k % 2 ? (k + 1) / 2 : -k / 2);
                    if (r < 0 || r >= qint64(ys.size()))
                        continue;
                    const double y = ys[size_t(r)];
                    // X + dy Y within sqrt 2 [ua, ub]; Y - dy X within sqrt 2 [na, nb].
                    double lo = M_SQRT2 * ua - dy * y, hi = M_SQRT2 * ub - dy * y;
                    const double a = dy * (y - M_SQRT2 * nb), b = dy * (y - M_SQRT2 * na);
                    lo = std::max(lo, std::min(a, b));
                    hi = std::min(hi, std::max(a, b));
                    if (!(lo <= hi))
                        continue;
                    const auto x = std::lower_bound(xs.cbegin(), xs.cend(), lo);
                    if (x != xs.cend() && *x <= hi)
                        return true;
                }
            }
        }
        return false;
    };
    return fillWhereAllCovered(painter, shown, disc.color(), covered);
}

// Marks of one opaque colour (oneOpaqueColour; a clip may hold all that
// shows) whose lines are of a dashed pen wider than a pixel: each line's
// dashes start at its start (the low end along u below) at the pen's dash
// offset, and each ink dash holds the band as wide as the pen
// across it and as long as the dash along it (a flat cap's; other caps add
// to it). A pixel lies whole, a tenth of a pixel within, in one such dash
// of one mark's line, or, where Qt draws each dash of a flat or square cap
// on its own (the painter only moves, turns and scales alike both ways),
// the disc of 0.45 pixels about its middle lies in a dash of each of ten
// marks' lines: each of those blends the colour over more than half the
// pixel, which halves its distance from the colour or ends it (a level
// off, under half the pixel's cover, rounds to none), and no blend of the
// colour moves a pixel away from it. Where every pixel shown is so (the
// marks found among those of the diagonals through the pixel), as for
// wideLinesCoverView every such pixel ends in that colour, which is filled
// at once; the painter may turn the marks. false: not so, or too long to
// find; nothing was drawn.
bool dashesCoverView(QPainter& painter, int h, const QBrush& disc, const std::vector<int>& xs, const std::vector<int>& ys)
{
    const QPen pen = painter.pen();
    if (pen.style() == Qt::SolidLine || !wideLinesOnImage(painter, h, xs, ys))
        return false;
    const QTransform t = painter.deviceTransform();
    const double w = pen.widthF();
    // The ink dashes of the pattern, in the pen's widths from a pattern's start.
    const QVector<qreal> dashes = pen.dashPattern();
    std::vector<std::pair<double, double>> ink;
    double period = 0;
    for (int k = 0; k < dashes.size(); ++k) {
        if (!(dashes[k] >= 0))
            return false;
        if (k % 2 == 0)
            ink.push_back({period, period + dashes[k]});
        period += dashes[k];
    }
    const double length = 2 * M_SQRT2 * h;
    if (dashes.size() % 2 || dashes.size() > 32 || !(period > 0) || !std::isfinite(pen.dashOffset()))
        return false;
    const double offset = pen.dashOffset() - std::floor(pen.dashOffset() / period) * period;
    // The rows and the columns in order, the rows close enough together to
    // be looked up by their place.
    for (const std::vector<int>* v : {&xs, &ys})
        for (size_t k = 1; k < v->size(); ++k)
            if ((*v)[k] < (*v)[k - 1])
                return false;
    if (qint64(ys.back()) - ys.front() > (qint64(1) << 22))
        return false;
    QRect shown;
    QTransform back;
    double scale = 0;
    if (!pixelsToTest(painter, shown, back, scale))
        return false;
    // A clip that holds every pixel shown whole (but for a shade of the
    // turn's rounding) cuts none of them.
    bool oneColour = false;
    constexpr double shade = 1e-4;
    if (painter.hasClipping() && t.map(painter.clipPath()).contains(QRectF(shown).adjusted(shade, shade, -shade, -shade))) {
        painter.save();
        painter.setClipping(false);
        oneColour = oneOpaqueColour(painter, disc);
        painter.restore();
    } else {
        oneColour = oneOpaqueColour(painter, disc);
    }
    if (!oneColour)
        return false;
    const double room = 0.1 / scale, inner = 0.45 / scale;
    // Where each dash is drawn on its own (a pen wider than a device pixel:
    // a thinner one is drawn by another stroker), and the dashes a pixel
    // needs then.
    const bool alone = pen.capStyle() != Qt::RoundCap && w * scale > 1 && t.type() <= QTransform::TxRotate
                       && std::abs(t.m11() * t.m11() + t.m12() * t.m12() - t.m21() * t.m21() - t.m22() * t.m22()) <= 1e-12 * (t.m11() * t.m11() + t.m12() * t.m12())
                       && std::abs(t.m11() * t.m21() + t.m12() * t.m22()) <= 1e-12 * (t.m11() * t.m11() + t.m12() * t.m12());
    constexpr int kSettle = 10;
    // The rows by their place.
    const int top = ys.front();
    std::vector<char> isRow(size_t(ys.back() - top + 1), 0);
    for (int y : ys)
        isRow[size_t(y - top)] = 1;
    // The marks and the diagonals looked at, all pixels together, past
    // which the search stops.
    qint64 budget = (qint64(1) << 20) + 64 * qint64(shown.width()) * shown.height();
    // Whether the span [p0, p1] of the line, in the pen's widths and the
    // pattern's phase, lies in one ink dash.
    auto inInk = [&](double p0, double p1) {
        const double from = std::floor(p0 / period) * period;
        for (const auto& [a, b] : ink)
            if (p0 - from >= a && p1 - from <= b)
                return true;
        return false;
    };
    // How far back along the line the span [p0, p1] (as for inInk) moves at
    // least before it may lie in an ink dash: the nearest such dash at or
    // before it, of its own pattern or the one before (infinite: no dash
    // holds it).
    auto backToInk = [&](double p0, double p1) {
        const double from = std::floor(p0 / period) * period;
        double back = std::numeric_limits<double>::infinity();
        for (const double pattern : {from, from - period})
            for (const auto& [a, b] : ink) {
                const double least = std::max(0.0, p1 - (pattern + b));
                if (least <= p0 - (pattern + a))
                    back = std::min(back, least);
            }
        return back;
    };
    // A pixel's place across and along the lines of each direction.
    struct Across
    {
        int dy;
        double ua, ub, na, nb, uc, nc, e0, e1, mid;
    };
    auto covered = [&](int px, int py) {
        const QPointF corners[4] = {back.map(QPointF(px, py)), back.map(QPointF(px + 1, py)), back.map(QPointF(px, py + 1)),
                                    back.map(QPointF(px + 1, py + 1))};
        const QPointF centre = back.map(QPointF(px + 0.5, py + 0.5));
        int settling = 0;
        Across sides[2];
        qint64 most = -1; // the most diagonals on a side
        for (int side = 0; side < 2; ++side) {
            Across& a = sides[side];
            const int dy = a.dy = side == 0 ? 1 : -1;
            // A mark M = (x, y): its line runs along u = (X + dy Y) / sqrt 2
            // from M.u - length / 2, across n = (Y - dy X) / sqrt 2 about M.n.
            a.ua = a.na = std::numeric_limits<double>::infinity();
            a.ub = a.nb = -a.ua;
            for (const QPointF& q : corners) {
                const double u = (q.x() + dy * q.y()) / M_SQRT2, n = (q.y() - dy * q.x()) / M_SQRT2;
                a.ua = std::min(a.ua, u);
                a.ub = std::max(a.ub, u);
                a.na = std::min(a.na, n);
                a.nb = std::max(a.nb, n);
            }
            a.uc = (centre.x() + dy * centre.y()) / M_SQRT2;
            a.nc = (centre.y() - dy * centre.x()) / M_SQRT2;
            // The pixel in the band: M.n within [nb - w / 2 + room, na + w /
            // 2 - room]; its disc, within w / 2 - inner of nc (a wider span,
            // the pixel holding the disc). The diagonals e = y - dy x = sqrt 2 M.n.
            const double reach = alone ? w / 2 - inner : w / 2 - room;
            a.e0 = std::ceil(M_SQRT2 * (alone ? a.nc - reach : a.nb - reach));
            a.e1 = std::floor(M_SQRT2 * (alone ? a.nc + reach : a.na + reach));
            if (!(a.e0 <= a.e1) || !(a.e1 - a.e0 < 1e6))
                continue;
            a.mid = std::round((a.e0 + a.e1) / 2);
            most = std::max(most, qint64(a.e1 - a.e0));
        }
        // The middle diagonal of each side first, then those about them,
        // both sides in turn.
        for (qint64 k = 0; k <= 2 * most + 1; ++k)
            for (const Across& a : sides) {
                if (!(a.e0 <= a.e1) || !(a.e1 - a.e0 < 1e6))
                    continue;
                const int dy = a.dy;
                const double e = a.mid + (k % 2 ? (k + 1) / 2 : -(k / 2));
                if (e < a.e0 || e > a.e1)
                    continue;
                const bool whole = e >= M_SQRT2 * (a.nb - w / 2 + room) && e <= M_SQRT2 * (a.na + w / 2 - room);
                if (!whole && !alone)
                    continue;
                // A diagonal looked at counts as a mark.
                if (--budget < 0)
                    return false;
                // M.u = (2 x + dy e) / sqrt 2 with the pixel (or its disc)
                // along the line, and its row y = e + dy x among the rows.
                const double xlo = std::max((M_SQRT2 * (std::min(a.ub, a.uc + inner) - length / 2) - dy * e) / 2,
                                            dy > 0 ? top - e : e - ys.back());
                const double xhi = std::min((M_SQRT2 * (std::max(a.ua, a.uc - inner) + length / 2) - dy * e) / 2,
                                            dy > 0 ? ys.back() - e : e - top);
                for (auto x = std::lower_bound(xs.cbegin(), xs.cend(), xlo); x != xs.cend() && *x <= xhi;) {
                    if (--budget < 0)
                        return false;
                    const double y = e + dy * *x;
                    if (y < top || y > ys.back() || !isRow[size_t(y - top)] || (x != xs.cbegin() && *(x - 1) == *x)) {
                        ++x;
                        continue;
                    }
                    // The pixel's span along the line from its start.
                    const double start = (2 * *x + dy * e) / M_SQRT2 - length / 2;
                    const double w0 = (a.ua - start - room) / w + offset, w1 = (a.ub - start + room) / w + offset;
                    const double c0 = (a.uc - start - inner) / w + offset, c1 = (a.uc - start + inner) / w + offset;
                    if (whole && a.ua - start - room >= 0 && a.ub - start + room <= length && inInk(w0, w1))
                        return true;
                    if (alone && a.uc - start - inner >= 0 && a.uc - start + inner <= length && inInk(c0, c1)
                        && ++settling >= kSettle)
                        return true;
                    // The span moves back along the line by sqrt 2 / w
                    // pattern a column on: the columns before it reaches an
                    // ink dash are passed (a column short, for the rounding).
                    const double none = std::numeric_limits<double>::infinity();
                    const double behind = std::min(whole ? backToInk(w0, w1) : none, alone ? backToInk(c0, c1) : none);
                    const double next = *x + behind * w / M_SQRT2 - 1;
                    if (!(behind * w / M_SQRT2 > 2))
                        ++x;
                    else if (!std::isfinite(next))
                        break;
                    else
                        x = std::lower_bound(x + 1, xs.cend(), next);
                }
            }
        return false;
    };
    // Pixels spread over all that shows first, every eighth row and column
    // and the last: where one is not covered the search ends sooner.
    auto spread = [](int first, int last) {
        std::vector<int> at;
        for (int k = first; k < last; k += 8)
            at.push_back(k);
        at.push_back(last);
        return at;
    };
    for (const int py : spread(shown.top(), shown.bottom()))
        for (const int px : spread(shown.left(), shown.right()))
            if (!covered(px, py))
                return false;
    return fillWhereAllCovered(painter, shown, disc.color(), covered);
}

// A dense grid (points at most a pixel apart both ways) of marks of one
// opaque colour with channels of none or full (oneOpaqueColour), inside a
// circle, whose solid pen is far wider than the marks: each line of a mark
// is a band across its point that covers whole every pixel whose corner the
// line's middle passes, and the bands of the marks along either diagonal
// through a pixel's corner (points a pixel apart, each on the grid) cover it
// whole. Under the circle's clip every call blends the colour at most at the
// clip's cover; a blend of that colour never moves a pixel past where blends
// at the clip's cover settle it (nor, of none or full, does one at less), so
// where enough calls cover a pixel whole it ends settled from what it held:
// 255 blends at one cover settle any 8-bit level. Then the pixels the clip
// covers whole are filled with the colour and those it covers in part 256
// times. false: not so, or some pixel in view takes too few whole covers;
// nothing was drawn.
bool wideLinesSettle(QPainter& painter, int h, const QBrush& disc, const std::vector<int>& xs, const std::vector<int>& ys,
                     const QPainterPath& circle, QPointF centre, double radius)
{
    const QPen pen = painter.pen();
    const double half = pen.widthF() / 2;
    const QRgb ink = disc.color().rgba();
    QRect device;
    if (pen.style() != Qt::SolidLine || !(half >= h + 4) || !std::isfinite(half) || !oneOpaqueColour(painter, disc)
        || xs.size() < 2 || ys.size() < 2 || !laysWholePixelsInOneClip(painter, device))
        return false;
    for (int c : {qRed(ink), qGreen(ink), qBlue(ink)})
        if (c != 0 && c != 255)
            return false;
    for (const std::vector<int>* v : {&xs, &ys})
        for (size_t k = 1; k < v->size(); ++k)
            if ((*v)[k] - (*v)[k - 1] > 1 || (*v)[k] < (*v)[k - 1])
                return false;
    const QRect shown = shownPixels(painter, device) & circle.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    if (shown.isEmpty())
        return true;
    const int xa = xs.front(), xb = xs.back(), ya = ys.front(), yb = ys.back();
    // Points well inside the circle are drawn, whatever reaches the view.
    const double inner = radius - 1;
    // How far along a diagonal from a pixel's corner a band still covers
    // the pixel whole.
    const qint64 far = qint64(std::floor((half - 1.5) / M_SQRT2));
    // The points (x + t, y + dy t), |t| <= far, on the grid and inside the
    // circle, counted up to need.
    auto along = [&](int x, int y, int dy, qint64 need) {
        qint64 lo = std::max<qint64>(-far, qint64(xa) - x), hi = std::min<qint64>(far, qint64(xb) - x);
        lo = std::max<qint64>(lo, dy > 0 ? qint64(ya) - y : qint64(y) - yb);
        hi = std::min<qint64>(hi, dy > 0 ? qint64(yb) - y : qint64(y) - ya);
        // 2 t^2 + 2 b t + c <= 0, with room for the rounding.
        const double px = x - centre.x(), py = y - centre.y();
        const double b = px + dy * py, c = px * px + py * py - inner * inner;
        const double d = b * b - 2 * c;
        if (lo > hi || d < 0)
            return qint64(0);
        lo = std::max<qint64>(lo, qint64(std::ceil((-b - std::sqrt(d)) / 2 + 1e-6)));
        hi = std::min<qint64>(hi, qint64(std::floor((-b + std::sqrt(d)) / 2 - 1e-6)));
        return std::min(need, std::max<qint64>(0, hi - lo + 1));
    };
    const QImage cover = clipCover(circle, shown);
    constexpr qint64 kSettle = 256;
    QVector<QRect> part;
    for (int row = 0; row < shown.height(); ++row) {
        const int y = shown.top() + row;
        const uchar* a = cover.constScanLine(row);
        for (int col = 0; col < shown.width(); ++col) {
            if (!a[col])
                continue;
            const int x = shown.left() + col;
            const qint64 need = a[col] == 255 ? 1 : kSettle;
            // The up-right lines of the marks on the diagonal down-right
            // through the pixel's upper left corner, and the down-right lines
            // of those on the one up-right through its lower left corner.
            const qint64 n = along(x, y, 1, need);
            if (n < need && n + along(x, y + 1, -1, need - n) < need)
                return false;
            if (a[col] < 255) {
                if (!part.isEmpty() && part.back().top() == y && part.back().right() == x - 1)
                    part.back().setRight(x);
                else
                    part << QRect(x, y, 1, 1);
            }
        }
    }
    painter.save();
    painter.setClipPath(circle, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc.color());
    // Whole pixels: the rectangles cover them whole either way.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRect(shown);
    for (qint64 k = 1; k < kSettle; ++k)
        painter.drawRects(part);
    painter.restore();
    return true;
}

// The steps across a diagonal line between whole pixels' corners at which
// the pen, as the painter draws the line, covers a pixel whole along its
// middle: d, for the pixels (x, y) with x - y = d from a down line (x - y =
// 0), with x + y + 1 = d from an up line (x + y = 0). Read from pictures of
// each line drawn alone, at two places along it.
void wholeAcross(const QPainter& painter, int reach, std::vector<int>& down, std::vector<int>& up)
{
    const int length = 8 * reach + 16, side = length + 2 * reach + 1;
    for (const bool isDown : {true, false}) {
        QImage probe(side, side, QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::transparent);
        {
            QPainter g(&probe);
            g.setRenderHints(painter.renderHints());
            g.setPen(painter.pen());
            g.setBrush(Qt::NoBrush);
            if (isDown)
                g.drawLine(QPoint(reach, reach), QPoint(reach + length, reach + length));
            else
                g.drawLine(QPoint(reach, reach + length), QPoint(reach + length, reach));
        }
        for (int d = -2 * reach; d <= 2 * reach; ++d) {
            bool whole = true;
            for (const int y : {reach + length / 2, reach + length / 2 + 1}) {
                // Down: x - y = d; up: x + y + 1 - (2 reach + length) = d.
                const int x = isDown ? y + d : d + 2 * reach + length - 1 - y;
                whole = whole && x >= 0 && x < side && qAlpha(probe.pixel(x, y)) == 255;
            }
            if (whole)
                (isDown ? down : up).push_back(d);
        }
    }
}

// A close grid (points at most two pixels apart both ways) of marks of one
// opaque colour (oneOpaqueColour) whose solid pen draws their lines: a line
// along a diagonal through whole pixels' corners covers whole the pixels it
// covers so in its middle (wholeAcross), all along it but near its ends, and
// such a pixel is then left in the colour whatever the marks before and
// after it (one opaque colour blended over itself keeps it, within a level).
// Where every pixel shown is covered so by some mark's line, all that shows
// is filled with the colour at once: for marks too large for drawDenseGrid,
// whose calls cost their whole length. false: not so; nothing was drawn.
bool closeLinesCoverView(QPainter& painter, int h, const QBrush& disc, const std::vector<int>& xs, const std::vector<int>& ys)
{
    const QPen pen = painter.pen();
    QRect device;
    if (pen.style() != Qt::SolidLine || !(pen.widthF() <= 64) || xs.empty() || ys.empty() || !oneOpaqueColour(painter, disc)
        || !laysWholePixelsInOneClip(painter, device))
        return false;
    for (const std::vector<int>* v : {&xs, &ys})
        for (size_t k = 1; k < v->size(); ++k)
            if ((*v)[k] - (*v)[k - 1] > 2 || (*v)[k] < (*v)[k - 1])
                return false;
    const QRect shown = shownPixels(painter, device);
    const qint64 xa = xs.front(), xb = xs.back(), ya = ys.front(), yb = ys.back();
    if (shown.isEmpty() || (xb - xa + 1) * (yb - ya + 1) > (qint64(1) << 22))
        return false;
    // How far the pen reaches across a line, and beyond its ends, in steps
    // of a pixel: every pixel shown lies along every mark's two lines that
    // much and a pixel short of their ends.
    const int reach = int(std::ceil(std::max(1.0, pen.widthF()))) + 2;
    const qint64 l = shown.left(), t = shown.top(), r = shown.right() + 1, b = shown.bottom() + 1;
    if (std::min(l + t - xb - yb, l - b - xb + ya) < 2 * (reach - h) || std::max(r + b - xa - ya, r - t - xa + yb) > 2 * (h - reach))
        return false;
    std::vector<int> downWhole, upWhole;
    wholeAcross(painter, reach, downWhole, upWhole);
    if (downWhole.empty() && upWhole.empty())
        return false;
    // The diagonals x - y (down lines) and x + y (up lines) of the marks.
    const qint64 dFrom = xa - yb, sFrom = xa + ya, span = xb - xa + yb - ya + 1;
    std::vector<char> down(size_t(span), 0), up(size_t(span), 0);
    std::vector<int> columns(xs);
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    std::vector<int> rows(ys);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int y : rows)
        for (int x : columns) {
            down[size_t(x - y - dFrom)] = 1;
            up[size_t(x + y - sFrom)] = 1;
        }
    // Whether a line of the diagonals from covers the pixel at steps across.
    auto any = [span](const std::vector<char>& lines, const std::vector<int>& whole, qint64 from, qint64 at) {
        for (const int d : whole) {
            const qint64 k = at - d - from;
            if (k >= 0 && k < span && lines[size_t(k)])
                return true;
        }
        return false;
    };
    for (qint64 py = t; py < b; ++py)
        for (qint64 px = l; px < r; ++px)
            if (!any(down, downWhole, dFrom, px - py) && !any(up, upWhole, sFrom, px + py + 1))
                return false;
    painter.fillRect(shown, disc.color());
    return true;
}

// While only the bounds of the ink are measured (DXKeepsInkBounds), which
// of the discs of the marks (in the order they are drawn, row by row; each
// mark's lines are drawn whatever) need be: the measure keeps the box of
// each shape cut by the clip's box, so a disc whose ink, cut so, lies
// within what the lines and the discs drawn surely ink, cut so, adds
// nothing. Drawn are the first mark, the ends of every row and the first
// and last rows, and the marks whose farthest ink reaches beyond what those
// discs' fills and the lines' starts cover (a disc whose ring is left out
// as unseen inks less). None left out (empty): not measured, or the
// painter turns them.
std::vector<char> measuredDiscs(const QPainter& painter, const std::vector<QPoint>& marks, int h, bool dots)
{
    std::vector<char> drawn;
    QRectF clip;
    const QTransform toDevice = painter.combinedTransform();
    if (marks.empty() || toDevice.type() > QTransform::TxScale || !DXKeepsInkBounds(painter, clip))
        return drawn;
    // Crosses have no disc: every mark is its lines.
    drawn.assign(marks.size(), 0);
    if (!dots)
        return drawn;
    // The farthest a disc's ink reaches: its outline, half the pen's width
    // beyond (a dash's square cap, its half diagonal), with room for the
    // curves; a cosmetic pen's width is not scaled; a pixel for the rounding.
    const QPen pen = painter.pen();
    const double far = h + std::max(1.0, pen.widthF()) * 0.75 + 2;
    const double cosmetic = pen.isCosmetic() ? 1 : 0;
    const double wide = far * (std::abs(toDevice.m11()) + cosmetic) + 1, high = far * (std::abs(toDevice.m22()) + cosmetic) + 1;
    if (!std::isfinite(wide) || !std::isfinite(high))
        return std::vector<char>(marks.size(), 1);
    auto cut = [&](const QRectF& r) {
        return QRectF(QPointF(std::max(r.left(), clip.left()), std::max(r.top(), clip.top())),
                      QPointF(std::min(r.right(), clip.right()), std::min(r.bottom(), clip.bottom())));
    };
    // What a drawn disc surely inks: its fill.
    QRectF sure;
    auto draw = [&](size_t i) {
        drawn[i] = 1;
        const QPoint x = marks[i];
        const QRectF fill = cut(toDevice.mapRect(QRectF(x.x() - h, x.y() - h, 2 * h, 2 * h)));
        if (fill.width() > 0 && fill.height() > 0)
            sure = sure.isNull() ? fill : sure.united(fill);
    };
    draw(0);
    // What the lines surely ink: each line starts with a dash, whose end
    // at its start spans the pen's half width across the line (a quarter
    // diagonal and more each way). A batch of lines is one shape, whose box
    // is cut by the clip's as a whole.
    if (pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush && h >= 1) {
        const double e = pen.isCosmetic() ? 0 : 0.35 * pen.widthF();
        for (size_t first = 0; first < marks.size(); first += CSymbolGrid::kMarksABatch) {
            const size_t end = std::min(marks.size(), first + CSymbolGrid::kMarksABatch);
            int left = marks[first].x(), right = left, up = marks[first].y(), down = up;
            for (size_t i = first; i < end; ++i) {
                left = std::min(left, marks[i].x());
                right = std::max(right, marks[i].x());
                up = std::min(up, marks[i].y());
                down = std::max(down, marks[i].y());
            }
            const QRectF starts(QPointF(left - h - e, up - h - e), QPointF(right - h + e, down + h + e));
            const QRectF lines = cut(toDevice.mapRect(starts));
            if (std::isfinite(e) && lines.width() > 0 && lines.height() > 0)
                sure = sure.isNull() ? lines : sure.united(lines);
        }
    }
    const int top = marks.front().y(), bottom = marks.back().y();
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i].y() == top || marks[i].y() == bottom || i + 1 == marks.size() || marks[i + 1].y() != marks[i].y()
            || (i > 0 && marks[i - 1].y() != marks[i].y()))
            draw(i);
    for (size_t i = 0; i < marks.size(); ++i) {
        if (drawn[i])
            continue;
        const QRectF ink = cut(toDevice.mapRect(QRectF(marks[i], QSizeF(0, 0))).adjusted(-wide, -high, wide, high));
        drawn[i] = ink.width() >= 0 && ink.height() >= 0 && !sure.contains(ink);
    }
    return drawn;
}

// The marks of a row at y (columns: their places, in order) whose points,
// mapped by toDevice and widened by wide and high, meet clip: [first, last]
// of columns. false: none does. The mapping is affine, so they lie together.
bool inkCutRun(const QTransform& toDevice, const QRectF& clip, double wide, double high, int y, const std::vector<int>& columns,
               qint64& first, qint64& last)
{
    if (columns.empty())
        return false;
    double lo = -std::numeric_limits<double>::infinity(), hi = -lo;
    // c x + k within [from, to].
    auto keep = [&](double c, double k, double from, double to) {
        if (c == 0) {
            if (!(k >= from && k <= to))
                hi = -std::numeric_limits<double>::infinity();
            return;
        }
        double a = (from - k) / c, b = (to - k) / c;
        if (a > b)
            std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
    };
    keep(toDevice.m11(), toDevice.m21() * y + toDevice.dx(), clip.left() - wide, clip.right() + wide);
    keep(toDevice.m12(), toDevice.m22() * y + toDevice.dy(), clip.top() - high, clip.bottom() + high);
    if (!(lo <= hi))
        return false;
    const auto a = std::lower_bound(columns.cbegin(), columns.cend(), lo, [](int c, double v) { return c < v; });
    const auto b = std::upper_bound(columns.cbegin(), columns.cend(), hi, [](double v, int c) { return v < c; });
    if (a >= b)
        return false;
    first = a - columns.cbegin();
    last = b - columns.cbegin() - 1;
    return true;
}

// Parallel field lines of one pen, every one running over the same stretch
// along them (from .. to) and carrying its arrowhead over the same stretch
// along (head, its ink included), each line drawn with its arrowhead before
// the next.
struct FieldLines
{
    bool vertical = true;
    std::vector<int> across; // each line's place across the lines, in order
    int from = 0, to = 0;
    int headFrom = 0, headTo = 0;
    int reach = 0; // how far across a line's ink, its head's included, can reach (none: unknown)
};

// Draws line k from along a to along b (when line) and then its arrowhead
// (when arrow), by the calls on g.
using FieldMark = std::function<void(QPainter& g, size_t k, int a, int b, bool line, bool arrow)>;

// The least number of lines p after which every line stands the same whole
// number of pixels on (across[k + p] - across[k] the same for every k), and
// those pixels; none (0) within widest pixels.
std::pair<size_t, int> acrossPeriod(const std::vector<int>& across, qint64 widest)
{
    const size_t n = across.size();
    for (size_t p = 1; p < n; ++p) {
        const int d = across[p] - across[0];
        if (d > widest)
            break;
        if (d <= 0)
            continue;
        size_t k = 1;
        while (k + p < n && across[k + p] - across[k] == d)
            ++k;
        if (k + p == n)
            return {p, d};
    }
    return {0, 0};
}

// A band along the lines (rows b0..b1 of vertical lines, columns of
// horizontal ones), under a clip to it, where the lines stand at a whole
// period: away from the first and last lines each pixel takes the blends
// of the same marks, moved, as the pixel a period across, in the same
// order, so that the band's pixels there repeat. One period of them is
// drawn by the calls into a picture (with the marks beyond its sides that
// reach in) and laid as a texture; the columns across about the first and
// last lines keep their calls. Returns the columns laid (a0 > a1: none).
std::pair<int, int> layRepeatedBand(QPainter& painter, const FieldLines& f, const FieldMark& mark, int c0, int c1, int b0,
                                    int b1, int a, int b, bool line, bool arrow)
{
    const std::pair<int, int> none(1, 0);
    const int r = f.reach;
    if (r <= 0 || f.across.size() < 3)
        return none;
    // The columns whose marks all have their like a period on either way.
    const int m0 = std::max<qint64>(c0, qint64(f.across.front()) + r + 1);
    const int m1 = std::min<qint64>(c1, qint64(f.across.back()) - r - 1);
    // A picture of a period costs the calls of its marks and of those that
    // reach in: worth it only where it is laid over far more.
    const qint64 widest = 2 * (qint64(m1) - m0 + 1) / 3 - 4 * qint64(r);
    if (widest < 1)
        return none;
    const std::pair<size_t, int> period = acrossPeriod(f.across, widest);
    const int n = period.second;
    if (!period.first)
        return none;
    const bool vertical = f.vertical;
    const int from = m0 - r - 1, length = b1 - b0 + 1;
    const QSize size(n + 2 * r + 2, length);
    QImage drawn(vertical ? size : size.transposed(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter q(&drawn);
        q.setRenderHints(painter.renderHints());
        q.setPen(painter.pen());
        q.setBrush(painter.brush());
        q.translate(vertical ? QPoint(-from, -b0) : QPoint(-b0, -from));
        for (size_t k = 0; k < f.across.size(); ++k)
            if (f.across[k] >= qint64(from) - r && f.across[k] <= qint64(from) + size.width() + r)
                mark(q, k, a, b, line, arrow);
    }
    const QImage tile = vertical ? drawn.copy(r + 1, 0, n, length) : drawn.copy(0, r + 1, length, n);
    QBrush texture(tile);
    texture.setTransform(QTransform::fromTranslate(vertical ? m0 : b0, vertical ? b0 : m0));
    painter.save();
    painter.setBrushOrigin(0, 0);
    painter.fillRect(vertical ? QRect(QPoint(m0, b0), QPoint(m1, b1)) : QRect(QPoint(b0, m0), QPoint(b1, m1)), texture);
    painter.restore();
    return {m0, m1};
}

// Away from the lines' ends and arrowheads every row across vertical lines
// (column across horizontal ones) takes the same blends: a straight line of
// a solid pen at whole pixels gives the same pixels all along its middle,
// wherever it ends. There one row of the lines is drawn by their calls into
// a picture and laid as a texture (the pixels within a level or two of the
// calls'); the bands about the ends and the arrowheads are drawn by the
// calls under a clip to each band, every line cut short a little beyond the
// band, so that Qt walks only the rows shown. false: few lines, the painter
// does not lay whole pixels of an image, a clip of more than one rectangle
// keeps the calls, the pen is not solid or the lines reach beyond Qt's
// coordinate range; nothing was drawn.
bool drawFieldLines(QPainter& painter, const FieldLines& f, const FieldMark& mark)
{
    // Fewer lines are drawn quicker by their calls than their pictures made.
    constexpr size_t kFewLines = 32;
    QRect device;
    const QPen pen = painter.pen();
    if (f.across.size() < kFewLines || pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern
        || !laysWholePixelsInOneClip(painter, device))
        return false;
    // Beyond this from a line's end nothing of its cap shows.
    const int e = int(std::ceil(pen.widthF())) + 3;
    const bool vertical = f.vertical;
    // a across, b along.
    auto rect = [vertical](qint64 a0, qint64 a1, qint64 b0, qint64 b1) {
        return vertical ? QRectF(QPointF(a0, b0), QPointF(a1, b1)) : QRectF(QPointF(b0, a0), QPointF(b1, a1));
    };
    const auto range = std::minmax_element(f.across.cbegin(), f.across.cend());
    const int least = *range.first, most = *range.second;
    const int lo = std::min(f.from, f.to), hi = std::max(f.from, f.to);
    const int headLo = std::min(f.headFrom, f.headTo), headHi = std::max(f.headFrom, f.headTo);
    const QRectF ink = rect(qint64(least) - e - (headHi - headLo), qint64(most) + e + (headHi - headLo),
                            std::min(lo, headLo) - qint64(e), std::max(hi, headHi) + qint64(e));
    if (!DXWithinQtCoords(ink.translated(-device.topLeft())))
        return false;
    const QRect shown = shownPixels(painter, device) & ink.toAlignedRect();
    if (shown.isEmpty())
        return true;
    const int s0 = vertical ? shown.top() : shown.left(), s1 = vertical ? shown.bottom() : shown.right();
    const int a0 = vertical ? shown.left() : shown.top(), a1 = vertical ? shown.right() : shown.bottom();
    // The bands along drawn by the calls: about the two ends and the heads.
    std::vector<std::pair<int, int>> bands;
    for (const auto& band : {std::make_pair(qint64(lo) - e, qint64(lo) + e), std::make_pair(qint64(hi) - e, qint64(hi) + e),
                             std::make_pair(qint64(headLo) - e, qint64(headHi) + e)})
        if (std::max<qint64>(band.first, s0) <= std::min<qint64>(band.second, s1))
            bands.emplace_back(int(std::max<qint64>(band.first, s0)), int(std::min<qint64>(band.second, s1)));
    std::sort(bands.begin(), bands.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& band : bands)
        if (!merged.empty() && band.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, band.second);
        else
            merged.push_back(band);
    // A line cut to what reaches [b0, b1] (its own ends kept within).
    auto cut = [&](qint64 b0, qint64 b1, int& a, int& b) {
        if (f.from <= f.to) {
            a = int(std::max<qint64>(f.from, b0 - e));
            b = int(std::min<qint64>(f.to, b1 + e));
            return a <= b;
        }
        a = int(std::min<qint64>(f.from, b1 + e));
        b = int(std::max<qint64>(f.to, b0 - e));
        return a >= b;
    };
    for (const auto& band : merged) {
        int a = 0, b = 0;
        const bool line = cut(band.first, band.second, a, b);
        const bool arrow = band.first <= headHi && band.second >= headLo;
        if (!line && !arrow)
            continue;
        painter.save();
        painter.setClipRect(rect(a0, a1 + 1, band.first, band.second + 1), Qt::IntersectClip);
        const std::pair<int, int> laid = layRepeatedBand(painter, f, mark, a0, a1, band.first, band.second, a, b, line, arrow);
        if (laid.first > laid.second) {
            for (size_t k = 0; k < f.across.size(); ++k)
                mark(painter, k, a, b, line, arrow);
        } else {
            // The columns either side of those laid, by the marks that reach them.
            for (const auto& part : {std::make_pair(a0, laid.first - 1), std::make_pair(laid.second + 1, a1)}) {
                if (part.first > part.second)
                    continue;
                painter.save();
                painter.setClipRect(rect(part.first, part.second + 1, band.first, band.second + 1), Qt::IntersectClip);
                for (size_t k = 0; k < f.across.size(); ++k)
                    if (f.across[k] >= qint64(part.first) - f.reach && f.across[k] <= qint64(part.second) + f.reach)
                        mark(painter, k, a, b, line, arrow);
                painter.restore();
            }
        }
        painter.restore();
    }
    // The rows between the bands, within the lines' middles.
    std::vector<std::pair<int, int>> plain;
    int next = std::max(s0, lo + e + 1);
    const int end = std::min(s1, hi - e - 1);
    for (const auto& band : merged) {
        if (band.first > next && next <= end)
            plain.emplace_back(next, std::min(end, band.first - 1));
        next = std::max(next, band.second + 1);
    }
    if (next <= end)
        plain.emplace_back(next, end);
    const int c0 = std::max(a0, least - e), c1 = std::min(a1, most + e);
    if (plain.empty() || c0 > c1)
        return true;
    // A line of the row is its pen's width and a few pixels across and
    // some three widths along; a few hundred lines repay the proof of its
    // picture.
    constexpr int kRowSide = 256;
    constexpr qint64 kRowRepay = 300;
    // One row of the lines, drawn at the first plain row: the middle of a
    // picture e rows either side, for Qt smooths a line's sides otherwise
    // where the picture ends a pixel along it, and as many again as a
    // line's ink reaches, so that the picture holds every line whole.
    // (A straight piece has no join: its cap and smoothing reach no further
    // than its half width and a pixel or two.)
    const int reach = int(std::ceil(pen.widthF() / 2)) + 2, middle = e + reach;
    const int row = plain.front().first, length = c1 - c0 + 1;
    QImage drawn(vertical ? QSize(length, 2 * middle + 1) : QSize(2 * middle + 1, length), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter q(&drawn);
        q.setRenderHints(painter.renderHints());
        q.setPen(pen);
        int a = 0, b = 0;
        cut(row, row, a, b);
        // Every line is the same piece at whole pixels across: laid as a
        // picture of one where that gives the calls' pixels (DXMarkStamps),
        // drawn about its place in the picture, the same at every paint, so
        // that the proof is kept from one paint to the next.
        const QPoint from = vertical ? QPoint(0, a - row + middle) : QPoint(a - row + middle, 0);
        const QPoint to = vertical ? QPoint(0, b - row + middle) : QPoint(b - row + middle, 0);
        const QRect box = QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach);
        std::vector<DXMarkStamps::Layer> layers{
            {pen, QBrush(), [from, to](QPainter& g, QPoint at) { g.drawLine(from + at, to + at); },
             QStringLiteral("field line row %1 %2").arg(to.x() - from.x()).arg(to.y() - from.y())}};
        DXMarkStamps stamps(q, box, std::move(layers), qint64(f.across.size()), kRowSide, kRowRepay);
        for (int x : f.across)
            stamps.Draw(vertical ? QPoint(x - c0, 0) : QPoint(0, x - c0));
    }
    const QImage one = vertical ? drawn.copy(0, middle, length, 1) : drawn.copy(middle, 0, 1, length);
    // Repeated along, so that the texture is laid in runs.
    constexpr int kRun = 64;
    QImage tile(vertical ? QSize(length, kRun) : QSize(kRun, length), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < tile.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        if (vertical)
            std::copy_n(reinterpret_cast<const QRgb*>(one.constScanLine(0)), length, line);
        else
            std::fill_n(line, kRun, reinterpret_cast<const QRgb*>(one.constScanLine(y))[0]);
    }
    QBrush texture(tile);
    texture.setTransform(QTransform::fromTranslate(vertical ? c0 : row, vertical ? row : c0));
    painter.save();
    painter.setBrushOrigin(0, 0);
    for (const auto& part : plain)
        painter.fillRect(rect(c0, c1 + 1, part.first, part.second + 1), texture);
    painter.restore();
    return true;
}
} // namespace

// --- rectangular fields -----------------------------------------------------------------

CDrawObject_Physics_MagneticField_In::CDrawObject_Physics_MagneticField_In(unsigned short n, long width, long height)
    : CDXPhysicsPages(n, width, height)
{
    m_arrowField.m_nKind = DX_ARROW_TRIANGLE;
    // Travels with the record; a rectangular field paints no fill.
    m_propFill.m_nKind = 3;
    m_propFill.m_nPattern = 7;
}

CDrawObject_Physics_MagneticField_Out::CDrawObject_Physics_MagneticField_Out(unsigned short n, long width, long height)
    : CDrawObject_Physics_MagneticField_In(n, width, height)
{
    m_byFieldType = OutOf;
    m_wSymbolSize = 25;
}

void DXPhysicsRowValues(CDrawObject_Physics_MagneticField_In* object, const DXClassIdRow& row)
{
    if (row.builtAs)
        object->m_byFieldType = quint8(row.value1);
}

namespace {

void showField(const tagMagneticFieldPage& field, CPropertyMegneticFieldBase& page)
{
    page.m_nFieldType = field.nType;
    page.m_dFieldSize = field.dSizeMM;
    page.m_dFieldSpacing = field.dSpacingMM;
}

tagMagneticFieldPage takeField(const CPropertyMegneticFieldBase& page)
{
    tagMagneticFieldPage field;
    field.nType = page.m_nFieldType;
    field.dSizeMM = page.m_dFieldSize;
    field.dSpacingMM = page.m_dFieldSpacing;
    return field;
}

// A field's page values.
template <typename Field>
tagMagneticFieldPage fieldOf(const Field& f)
{
    tagMagneticFieldPage field;
    f.GetFieldPage(field);
    return field;
}

DX_OWN_PAGE(Field, CDrawObject_Physics_MagneticField_In, CPropertyMegneticField, showField(fieldOf(*f), *p),
            f->SetFieldPage(takeField(*p)))
DX_OWN_PAGE(CircleField, CDrawObject_Physics_MagneticCircleField_In, CPropertyMegneticCircleField,
            showField(fieldOf(*f), *p), f->SetFieldPage(takeField(*p)))

} // namespace

DXShapePages CDrawObject_Physics_MagneticField_In::Pages()
{
    return {FieldPage("IDS_PROPERTY_TYPE"), DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine), DXArrowHeadPage("IDS_PROPERTY_TITLE_ARROW", m_arrowField),
            DXRotatePage()};
}

namespace {

quint16 hundredths(double mm) { return quint16(std::isfinite(mm) ? std::clamp(std::trunc(mm * 100 + 0.5), 0.0, 65535.0) : 0.0); }

template <typename Field>
void getPage(const Field* f, tagMagneticFieldPage& page)
{
    page.nType = f->m_byFieldType;
    page.dSizeMM = f->m_wSymbolSize / 100.0;
    page.dSpacingMM = f->m_wFieldSpacing / 100.0;
}

template <typename Field>
void setPage(Field* f, const tagMagneticFieldPage& page)
{
    f->m_byFieldType = quint8(std::clamp(page.nType, 0, 255));
    f->m_wSymbolSize = hundredths(page.dSizeMM);
    f->m_wFieldSpacing = hundredths(page.dSpacingMM);
}

template <typename Record, typename Field>
bool readField(Field* f, QIODevice* device, quint32 length, Record& record)
{
    const qint64 end = device->pos() + length;
    quint8 type = 0;
    quint16 size = 0, spacing = 0;
    Record r = record;
    if (DxRead(device, type) && DxRead(device, size) && DxRead(device, spacing) && r.Read(device, end)) {
        f->m_byFieldType = type;
        f->m_wSymbolSize = size;
        f->m_wFieldSpacing = spacing;
        record = r;
    }
    return true;
}

template <typename Record, typename Field>
void writeField(Field* f, QIODevice* device, const Record& record)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_MAGNETIC_FIELD, 0);
    DxWrite<quint8>(device, f->m_byFieldType);
    DxWrite<quint16>(device, f->m_wSymbolSize);
    DxWrite<quint16>(device, f->m_wFieldSpacing);
    record.Write(device);
    block.End();
}

// Half the side of a cross (or the radius of a dot) in pixels.
int halfSide(CGeometryObject* object, quint16 size)
{
    const long px = object->ToPixel(size);
    return px >= 2 ? int(px / 2) : 1;
}

} // namespace

void CDrawObject_Physics_MagneticField_In::GetFieldPage(tagMagneticFieldPage& page) const { getPage(this, page); }
void CDrawObject_Physics_MagneticField_In::SetFieldPage(const tagMagneticFieldPage& page) { setPage(this, page); }

void CDrawObject_Physics_MagneticField_In::Assign(CDrawObject* source)
{
    CDXPhysicsPages::Assign(source);
    if (auto* f = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(source)) {
        m_byFieldType = f->m_byFieldType;
        m_wSymbolSize = f->m_wSymbolSize;
        m_wFieldSpacing = f->m_wFieldSpacing;
        m_arrowField = f->m_arrowField;
    }
}

bool CDrawObject_Physics_MagneticField_In::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    return tag == DX_TAG_MAGNETIC_FIELD && readField(this, device, length, m_arrowField);
}

void CDrawObject_Physics_MagneticField_In::OnSaveDeriveProperty(QIODevice* device)
{
    writeField(this, device, m_arrowField);
}

void CDrawObject_Physics_MagneticField_In::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    if (m_bDrawDragShape) {
        DXDrawShownPolygon(painter, p, 4);
        return;
    }
    const long s = m_wFieldSpacing;
    // A spacing of no pixel draws nothing.
    if (s <= 0 || ToPixel(s) <= 0)
        return;
    const qint64 rows = qint64(Distance(m_ptPoints[3], m_ptPoints[0]) / s);
    const qint64 cols = qint64(Distance(m_ptPoints[1], m_ptPoints[0]) / s);
    const QRectF visible = DXVisibleRect(painter);
    if (visible.isEmpty())
        return;
    auto at = [&](qint64 i) { return long(ToPixel(DXClampToInt(i * s + s / 2))); };
    const int type = m_byFieldType;
    if (type == Into || type == OutOf) {
        // Crosses without a pen leave no ink.
        if (type == Into && painter.pen().style() == Qt::NoPen)
            return;
        const int h = halfSide(this, m_wSymbolSize);
        qint64 i0 = 0, i1 = -1, j0 = 0, j1 = -1;
        // A mark outside the view whose line reaches in is drawn too.
        const int reach = CSymbolGrid::InkReach(h, painter.pen());
        if (!visibleIndices(this, p[0].y(), s, s / 2, rows, visible.top(), visible.bottom(), reach, i0, i1)
            || !visibleIndices(this, p[0].x(), s, s / 2, cols, visible.left(), visible.right(), reach, j0, j1))
            return;
        {
            // Marks may lie within that reach whose ink, as Qt strokes it,
            // stays short of the view: where all do, nothing shows. (Where
            // the view lies within the span of the marks' columns and that of
            // their rows, some mark lies within a spacing of it either way.)
            const double x0 = p[0].x() + at(j0), x1 = p[0].x() + at(j1), y0 = p[0].y() + at(i0), y1 = p[0].y() + at(i1);
            const bool beside = visible.left() > x1 || visible.right() < x0 || visible.top() > y1 || visible.bottom() < y0;
            const double near = beside ? markInkReach(painter, h, type == OutOf) : -1;
            qint64 a = 0, b = -1;
            if (near >= 0 && near < reach
                && (!visibleIndices(this, p[0].y(), s, s / 2, rows, visible.top(), visible.bottom(), near, a, b)
                    || !visibleIndices(this, p[0].x(), s, s / 2, cols, visible.left(), visible.right(), near, a, b)))
                return;
        }
        const QBrush disc(DXOpaque(m_propLine.m_nColor));
        {
            // Marks so close and so large that every pixel in view lies well
            // inside one of them.
            const long first = p[0].x() + at(0), firstRow = p[0].y() + at(0);
            const QRectF hull(QPointF(first, firstRow), QPointF(p[0].x() + at(std::max<qint64>(cols - 1, 0)),
                                                                 p[0].y() + at(std::max<qint64>(rows - 1, 0))));
            const double inner = markCoverRadius(painter, h, type == OutOf);
            if (cols > 0 && rows > 0 && inner >= 1
                && dotsCoverView(painter, inner, disc, hull.normalized(), DXShapeRoot::DblMMToPixel(this, double(s))))
                return;
        }
        // The mark nearest the view's middle, for a pen so wide that one
        // mark may cover all the view.
        auto nearest = [&](qint64 lo, qint64 hi, long base, double to) {
            qint64 a = lo, b = hi; // the last mark at or before to (or the first)
            while (a < b) {
                const qint64 m = a + (b - a + 1) / 2;
                if (double(base + at(m)) <= to)
                    a = m;
                else
                    b = m - 1;
            }
            if (a < hi && std::abs(double(base + at(a + 1)) - to) < std::abs(double(base + at(a)) - to))
                ++a;
            return a;
        };
        {
            const qint64 j = nearest(j0, j1, p[0].x(), visible.center().x());
            const qint64 i = nearest(i0, i1, p[0].y(), visible.center().y());
            const QPoint mark(DXClampToInt(p[0].x() + at(j)), DXClampToInt(p[0].y() + at(i)));
            if (markCoversView(painter, h, type == OutOf, disc, mark))
                return;
        }
        // The places of the columns and rows in view (the view bounds their
        // count), found once.
        std::vector<int> xs, ys;
        for (qint64 j = j0; j <= j1; ++j)
            xs.push_back(DXClampToInt(p[0].x() + at(j)));
        for (qint64 i = i0; i <= i1; ++i)
            ys.push_back(DXClampToInt(p[0].y() + at(i)));
        if (wideLinesCoverView(painter, h, disc, xs, ys) || dashesCoverView(painter, h, disc, xs, ys))
            return;
        if (drawDenseGrid(painter, h, type == OutOf, disc, xs, ys))
            return;
        if (leastStep(this, s) <= 0 && closeLinesCoverView(painter, h, disc, xs, ys))
            return;
        CSymbolGrid grid(painter, h, type == OutOf, disc, (i1 - i0 + 1) * (j1 - j0 + 1), leastStep(this, s));
        grid.SkipUnseenRings(visible);
        grid.StrokeRingsOnce();
        // The last mark whose opaque disc covers all that shows (with room
        // for the curves' straying); the marks before it are hidden by it,
        // its own outline and the marks after it drawn over it.
        qint64 coverI = i0 - 1, coverJ = j0 - 1;
        if (type == OutOf && painter.opacity() >= 1.0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver
            && qAlpha(disc.color().rgba()) == 255) {
            const double room = h - 2 - 0.001 * h;
            auto covers = [&](qint64 i, qint64 j) {
                const double x = DXClampToInt(p[0].x() + at(j)), y = DXClampToInt(p[0].y() + at(i));
                const double dx = std::max(std::abs(visible.left() - x), std::abs(visible.right() - x));
                const double dy = std::max(std::abs(visible.top() - y), std::abs(visible.bottom() - y));
                return room > 0 && std::hypot(dx, dy) <= room;
            };
            const bool can = room > 0 && std::hypot(visible.width(), visible.height()) / 2 <= room;
            // In a row, the marks that cover lie within room of the view's
            // farthest corner both ways: the columns from its right side
            // less what room leaves across to its left side plus that (a
            // pixel's slack for the rounding), tried from the last.
            for (qint64 i = i1; can && i >= i0 && coverI < i0; --i) {
                const double y = ys[size_t(i - i0)];
                const double dy = std::max(std::abs(visible.top() - y), std::abs(visible.bottom() - y));
                if (!(dy <= room))
                    continue;
                const double across = std::sqrt(room * room - dy * dy);
                for (auto k = std::upper_bound(xs.cbegin(), xs.cend(), visible.left() + across + 1);
                     k != xs.cbegin() && *(k - 1) >= visible.right() - across - 1; --k)
                    if (covers(i, j0 + (k - 1 - xs.cbegin()))) {
                        coverI = i;
                        coverJ = j0 + (k - 1 - xs.cbegin());
                        break;
                    }
            }
        }
        // While only the bounds of the ink are measured, the discs, alike but
        // for where they stand, need not all be drawn (every mark's lines
        // are, in their batches as ever): where no clip cuts them, the discs'
        // boxes, moved ones, reach farthest at the grid's corners. Where the
        // painter turns them and their boxes come of its turn (a thin pen's
        // stroke on the device, or no stroke about the fill) a box differs
        // from a moved one by the rounding, so that a mark of a corner's row
        // or column may reach a shade farther than the corner: all the
        // grid's edge is drawn.
        const QPoint first(DXClampToInt(p[0].x() + at(j0)), DXClampToInt(p[0].y() + at(i0)));
        const QPoint last(DXClampToInt(p[0].x() + at(j1)), DXClampToInt(p[0].y() + at(i1)));
        const QRectF hull = QRectF(first, last).normalized();
        const QPen pen = painter.pen();
        const QTransform toDevice = painter.combinedTransform();
        // The box on the device of the discs' ink about the points within
        // hull: a closed curve stroked, half the pen's width (of a pixel at
        // least) beyond it, with room for the stroke's curves; a cosmetic
        // pen's width does not scale with the painter; and a pixel for the
        // rounding.
        const double farthest = h + std::max(1.0, pen.widthF()) * 0.51 + 2;
        const double cosmetic = pen.isCosmetic() ? 1 : 0;
        const double wide = farthest * (std::abs(toDevice.m11()) + std::abs(toDevice.m21()) + cosmetic) + 1;
        const double high = farthest * (std::abs(toDevice.m12()) + std::abs(toDevice.m22()) + cosmetic) + 1;
        auto inkOf = [&](const QRectF& points) { return toDevice.mapRect(points).adjusted(-wide, -high, wide, high); };
        // The same about the points in the painter's coordinates, and beyond
        // them once mapped, for a measure in the turned frame. A disc's fill
        // alone lies within its square (its curves within their control
        // points, which lie in the square), turned as the painter turns it:
        // a little room for the rounding. A dash of its outline may end in a
        // square cap, whose corner reaches its half diagonal farther out.
        const bool stroked = pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush;
        const double near = !stroked ? h + 0.01 : pen.style() == Qt::SolidLine ? farthest : h + std::max(1.0, pen.widthF()) * 0.75 + 2;
        const double nearMargin = stroked ? near * cosmetic + 1 : 0.01;
        QRectF clip;
        const bool measured = coverI < i0 && std::isfinite(wide) && std::isfinite(high) && toDevice.type() <= QTransform::TxRotate
                              && DXKeepsInkBounds(painter, clip);
        const std::vector<int>& columns = xs;
        auto column = [&](qint64 j) { return columns[size_t(j - j0)]; };
        const bool beside = visible.left() > xs.back() || visible.right() < xs.front() || visible.top() > ys.back()
                            || visible.bottom() < ys.front();
        if (!measured && type == OutOf && coverI < i0 && beside) {
            // Dots beside the view whose crosses' lines cannot reach it:
            // no line has a pixel to draw, and each disc (and its ring) is
            // a call of its own, so that only the dots whose ink may reach
            // the view are drawn, in their order. A dot's ink lies within
            // dotReach of its point: in each row, the columns within that
            // circle of the view.
            const double lineReach = markInkReach(painter, h, false), dotReach = markInkReach(painter, h, true);
            qint64 a = 0, b = -1;
            if (lineReach >= 0 && dotReach >= 0
                && (!visibleIndices(this, p[0].y(), s, s / 2, rows, visible.top(), visible.bottom(), lineReach, a, b)
                    || !visibleIndices(this, p[0].x(), s, s / 2, cols, visible.left(), visible.right(), lineReach, a, b))) {
                // A pen wider than the view strokes rings that may pass it
                // by: those are only filled; a ring is stroked once.
                grid.SkipUnseenRings(visible, true);
                grid.StrokeRingsOnce();
                if (!painter.hasClipping() || painter.clipRegion().rectCount() <= 1)
                    grid.StrokeDashedRingsOnce(true);
                std::vector<std::pair<qint64, std::pair<size_t, size_t>>> runs; // a row's columns [from, to)
                double left = std::numeric_limits<double>::infinity(), right = -left, top = left, bottom = -left;
                for (qint64 i = i0; i <= i1; ++i) {
                    const int y = ys[size_t(i - i0)];
                    const double gap = std::max({0.0, visible.top() - y, y - visible.bottom()});
                    if (gap > dotReach)
                        continue;
                    const double across = std::sqrt(dotReach * dotReach - gap * gap);
                    const auto from = std::lower_bound(columns.cbegin(), columns.cend(), visible.left() - across);
                    const auto to = std::upper_bound(from, columns.cend(), visible.right() + across);
                    if (from == to)
                        continue;
                    runs.push_back({i, {size_t(from - columns.cbegin()), size_t(to - columns.cbegin())}});
                    left = std::min(left, double(*from));
                    right = std::max(right, double(*(to - 1)));
                    top = std::min(top, double(y));
                    bottom = std::max(bottom, double(y));
                }
                if (!runs.empty())
                    grid.CutRingsTo(QRectF(QPointF(left, top), QPointF(right, bottom)));
                for (const auto& [i, run] : runs)
                    for (size_t k = run.first; k < run.second; ++k)
                        grid.AddDisc(QPoint(columns[k], ys[size_t(i - i0)]));
                return;
            }
        }
        if (!measured) {
            grid.SkipUnseenStrokes();
            if (type == Into
                && grid.DrawStrokesLeavingOutTheMiddle(columns, i1 - i0 + 1, [&](qint64 k) { return ys[size_t(k)]; }))
                return;
            for (qint64 i = i0; i <= i1; ++i) {
                const int y = DXClampToInt(p[0].y() + at(i));
                if (type == Into && grid.SkipsUnseenStrokes()) {
                    // Crosses have no disc: only the marks within the spans
                    // whose lines may show are drawn, the others counted.
                    std::array<std::pair<qint64, qint64>, 2> runs; // marks [a, b) of each span
                    const auto spans = grid.SeenSpans(y);
                    for (size_t k = 0; k < 2; ++k) {
                        const auto [lo, hi] = spans[k];
                        const auto from = std::lower_bound(columns.cbegin(), columns.cend(), lo);
                        const auto to = lo <= hi ? std::upper_bound(from, columns.cend(), hi) : from;
                        runs[k] = {j0 + (from - columns.cbegin()), j0 + (to - columns.cbegin())};
                    }
                    if (runs[1].first < runs[0].first)
                        std::swap(runs[0], runs[1]);
                    auto mark = [&](qint64 from) { return [&, from](qint64 k) { return QPoint(column(from + k), y); }; };
                    qint64 j = j0;
                    for (const auto& [a, b] : runs) {
                        if (a >= b)
                            continue;
                        if (a > j) {
                            grid.AddUnseenRun(a - j, mark(j));
                            j = a;
                        }
                        for (; j < b; ++j)
                            grid.AddLines(QPoint(column(j), y));
                    }
                    grid.AddUnseenRun(j1 + 1 - j, mark(j));
                    continue;
                }
                for (qint64 j = j0; j <= j1; ++j) {
                    const QPoint x(column(j), y);
                    if (i < coverI || (i == coverI && j < coverJ))
                        grid.Hidden(x);
                    else
                        grid.Add(x);
                }
            }
            return;
        }
        if (!pen.isCosmetic())
            grid.MeasureLineBoxes();
        const bool moved = toDevice.type() <= QTransform::TxScale || (stroked && !pen.isCosmetic());
        auto rowAt = [&](qint64 i) { return ys[size_t(i - i0)]; };
        if (clip.contains(inkOf(hull)) && grid.RingsSeenWithin(hull)) {
            // Every mark's lines, and the discs of the grid's edge (the
            // bounds take the shapes in any order).
            grid.AddLinesOfGrid(columns, i1 - i0 + 1, [&](qint64 k) { return rowAt(i0 + k); });
            for (qint64 i = i0; i <= i1; ++i) {
                const int y = rowAt(i);
                const bool end = y == first.y() || y == last.y();
                if (end && !moved) {
                    for (qint64 j = j0; j <= j1; ++j)
                        grid.AddDisc(QPoint(column(j), y));
                    continue;
                }
                if (!end && moved)
                    continue;
                // The marks of the grid's sides.
                qint64 a = j0, b = j1;
                for (; a <= j1 && column(a) == first.x(); ++a)
                    grid.AddDisc(QPoint(column(a), y));
                while (b >= a && column(b) == last.x())
                    --b;
                for (qint64 j = b + 1; j <= j1 && j >= a; ++j)
                    grid.AddDisc(QPoint(column(j), y));
            }
            return;
        }
        // Cut by the clip, a disc adds to the bounds kept so far only what
        // lies beyond them: a block of marks whose ink (the block's box,
        // widened by far more than a mark's ink reaches) adds nothing is
        // left out, and a block that may add is halved, the marks that may
        // add drawn.
        auto addsNothing = [&](qint64 ia, qint64 ib, qint64 ja, qint64 jb) {
            const QRectF block(QPointF(column(ja), rowAt(ia)), QPointF(column(jb), rowAt(ib)));
            const QRectF points = block.normalized();
            return DXInkBoundsAddsNothing(painter, inkOf(points), points.adjusted(-near, -near, near, near), nearMargin);
        };
        // The marks nearest the grid's and the clip's corners first: the
        // bounds they give leave out the more.
        for (const qint64 i : {i0, i1})
            for (const qint64 j : {j0, j1})
                grid.AddDisc(QPoint(column(j), rowAt(i)));
        bool invertible = false;
        const QTransform back = toDevice.inverted(&invertible);
        for (const QPointF& corner : {clip.topLeft(), clip.topRight(), clip.bottomLeft(), clip.bottomRight()}) {
            const QPointF q = back.map(corner);
            if (invertible && std::isfinite(q.x()) && std::isfinite(q.y()))
                grid.AddDisc(QPoint(column(nearest(j0, j1, p[0].x(), q.x())), rowAt(nearest(i0, i1, p[0].y(), q.y()))));
        }
        // Where the clip cuts a turned grid, the marks it keeps reach
        // farthest at the ends of the first and last rows it keeps and at
        // the leftmost and rightmost ends of its rows: drawn first too, so
        // that the rows between add nothing rather than growing the bounds
        // mark by mark.
        {
            qint64 top = -1, bottom = -1, left = -1, right = -1;
            std::pair<qint64, qint64> topRun, bottomRun, leftRun, rightRun;
            for (qint64 i = i0; i <= i1; ++i) {
                qint64 a = 0, b = -1;
                if (!inkCutRun(toDevice, clip, wide, high, rowAt(i), columns, a, b))
                    continue;
                a += j0;
                b += j0;
                if (top < 0) {
                    top = i;
                    topRun = {a, b};
                }
                bottom = i;
                bottomRun = {a, b};
                if (left < 0 || column(a) < column(leftRun.first)) {
                    left = i;
                    leftRun = {a, b};
                }
                if (right < 0 || column(b) > column(rightRun.second)) {
                    right = i;
                    rightRun = {a, b};
                }
            }
            if (top >= 0) {
                for (const auto& [i, run] : {std::make_pair(top, topRun), std::make_pair(bottom, bottomRun)})
                    for (const qint64 j : {run.first, run.second})
                        grid.AddDisc(QPoint(column(j), rowAt(i)));
                grid.AddDisc(QPoint(column(leftRun.first), rowAt(left)));
                grid.AddDisc(QPoint(column(rightRun.second), rowAt(right)));
            }
        }
        // Every mark's lines, row by row, in their batches as ever; then
        // the discs, each a shape of its own, so that their order does not
        // change the bounds: halved across the rows or the columns, the
        // more of them, so that the marks tried lie about the edge of what
        // the clip keeps rather than along every row. Crosses have no disc.
        grid.AddLinesOfGrid(columns, i1 - i0 + 1, [&](qint64 k) { return rowAt(i0 + k); });
        if (type != OutOf)
            return;
        struct Block
        {
            qint64 i0, i1, j0, j1;
        };
        std::vector<Block> blocks{{i0, i1, j0, j1}};
        while (!blocks.empty()) {
            const Block b = blocks.back();
            blocks.pop_back();
            if (addsNothing(b.i0, b.i1, b.j0, b.j1))
                continue;
            if (b.i0 == b.i1 && b.j0 == b.j1) {
                grid.AddDisc(QPoint(column(b.j0), rowAt(b.i0)));
            } else if (b.i1 - b.i0 >= b.j1 - b.j0) {
                const qint64 m = b.i0 + (b.i1 - b.i0) / 2;
                blocks.push_back({m + 1, b.i1, b.j0, b.j1});
                blocks.push_back({b.i0, m, b.j0, b.j1});
            } else {
                const qint64 m = b.j0 + (b.j1 - b.j0) / 2;
                blocks.push_back({b.i0, b.i1, m + 1, b.j1});
                blocks.push_back({b.i0, b.i1, b.j0, m});
            }
        }
        return;
    }
    if (type < Up || type > Right)
        return;
    const bool vertical = type == Up || type == Down;
    qint64 first = 0, last = -1;
    // Lines outside the view whose arrowheads or pen reach in are drawn too.
    const double inkAcross = std::max(double(ToPixel(m_arrowField.m_nWidth)), painter.pen().widthF() / 2 + 2);
    if (!visibleIndices(this, vertical ? p[0].x() : p[0].y(), s, s / 2, vertical ? cols : rows,
                        vertical ? visible.left() : visible.top(), vertical ? visible.right() : visible.bottom(),
                        inkAcross, first, last))
        return;
    const long l = ToPixel(m_arrowField.m_nLength);
    const quint32 colour = m_arrowField.m_nColor;
    FieldLines lines;
    lines.vertical = vertical;
    lines.from = vertical ? p[0].y() : p[0].x();
    lines.to = vertical ? p[3].y() : p[1].x();
    for (qint64 i = first; i <= last; ++i)
        lines.across.push_back(DXClampToInt((vertical ? p[0].x() : p[0].y()) + at(i)));
    // The tip lies beyond the middle for down and right, before it for up
    // and left; the arrowhead's body points back to the middle.
    const bool ahead = type == Down || type == Right;
    const int mid = vertical ? DXMid(p[0], p[3]).y() : DXMid(p[0], p[1]).x();
    const int tip = DXClampToInt(qint64(mid) + (ahead ? l : -l));
    const double angle = type == Up ? DX_3PI_2 : type == Down ? DX_PI_2 : type == Left ? 0 : DX_PI;
    // How far the head's ink reaches from its tip: its length, or a
    // circle's width, along its body; its pen and smoothing beyond.
    const int length = int(modes.MMToPixel(m_arrowField.m_nLength)), half = int(modes.MMToPixel(m_arrowField.m_nWidth) / 2);
    const qint64 body = std::max<qint64>({std::abs(qint64(l)), std::abs(qint64(length)), 2 * std::abs(qint64(half))});
    const qint64 rim = std::max(1, painter.pen().width()) + 2;
    const qint64 back = ahead ? qint64(tip) - body : qint64(tip) + body;
    lines.headFrom = DXClampToInt(std::min<qint64>(tip, back) - rim);
    lines.headTo = DXClampToInt(std::max<qint64>(tip, back) + rim);
    // Across, a head reaches its half width from its line (a circle's
    // radius), its pen and smoothing beyond, as the line does its pen's half.
    lines.reach = int(std::min<qint64>(std::max<qint64>(std::abs(qint64(half)), qint64(std::ceil(painter.pen().widthF() / 2)))
                                           + rim + 1,
                                       1 << 20));
    auto point = [vertical](int across, int along) { return vertical ? QPoint(across, along) : QPoint(along, across); };
    // A polygon head is turned here as the painter turns it: the same points
    // without turning the painter for each. Qt's quarter turns are exact;
    // its half turn (right) takes the sines of pi, not quite 0 and -1.
    const QPolygon unturned = tagPropertyLineArrow::HeadOutline(m_arrowField.m_nKind, length, half);
    QPolygon turned = unturned;
    for (QPoint& q : turned)
        q = type == Up ? QPoint(-q.y(), q.x()) : type == Down ? QPoint(q.y(), -q.x()) : type == Right ? -q : q;
    // Whether Qt's half turn of the head about at puts each point on the
    // device where the exact turn does, to the 1/64 of a pixel Qt rounds
    // its points to: within a quarter of that, whatever the order of the
    // sums of its map, the sines' last bits are rounded away. Then the call
    // fills what the exactly turned head fills; the other heads keep it.
    const QTransform halfTurn = QTransform().rotate(tagPropertyLineArrow::HeadDegrees(angle));
    auto turnsExactly = [&](const QPainter& g, QPoint at) {
        if (type != Right)
            return true;
        const QTransform t = g.deviceTransform();
        const double dx = t.dx() + at.x(), dy = t.dy() + at.y();
        if (t.type() > QTransform::TxTranslate || dx != std::trunc(dx) || dy != std::trunc(dy))
            return false;
        auto near = [](double v, double exact) { return std::abs(v - exact) * 64 < 0.25; };
        auto same = [&near](double a, double b, double d, double exact) {
            return near((a + b) + d, exact) && near(a + (b + d), exact) && near((a + d) + b, exact);
        };
        for (const QPoint& q : unturned)
            if (!same(halfTurn.m11() * q.x(), halfTurn.m21() * q.y(), dx, double(at.x()) - q.x() + t.dx())
                || !same(halfTurn.m12() * q.x(), halfTurn.m22() * q.y(), dy, double(at.y()) - q.y() + t.dy()))
                return false;
        return true;
    };
    const QBrush fill(QColor::fromRgba(tagPropertyLineArrow::HeadFill(colour, modes)));
    // Many polygon heads are laid as pictures of one (DXMarkStamps), each in
    // its turn after its line, as the calls blend them; the pictures are
    // made for the image, frame and clip a head is drawn under, anew when
    // they change (the bands and the picture of a period drawFieldLines
    // draws into). Heads larger than most marks cost the more to rasterize,
    // and a few hundred repay the proof; at the largest zoom the box of a
    // head of the usual size is some 110 pixels a side.
    constexpr int kHeadSide = 128;
    constexpr qint64 kHeadsRepay = 300;
    struct HeadStamps
    {
        const QPainter* on = nullptr;
        qint64 image = 0; // the image's cache key: no other image has it
        QTransform frame;
        QRectF clip;
        std::unique_ptr<DXMarkStamps> stamps;
    } heads;
    const QString headLook = QStringLiteral("field head %1 %2 %3 %4").arg(m_arrowField.m_nKind).arg(length).arg(half).arg(type);
    auto headStamps = [&](QPainter& g) -> DXMarkStamps* {
        const QPaintEngine* engine = g.paintEngine();
        if (!engine || engine->type() != QPaintEngine::Raster || engine->paintDevice()->devType() != QInternal::Image)
            return nullptr;
        const qint64 image = static_cast<const QImage*>(engine->paintDevice())->cacheKey();
        const QRectF clip = g.hasClipping() ? g.clipBoundingRect() : QRectF();
        if (!heads.stamps || heads.on != &g || heads.image != image || heads.frame != g.deviceTransform() || heads.clip != clip) {
            heads.stamps.reset();
            const QPolygon outline = turned;
            std::vector<DXMarkStamps::Layer> layers{
                {QPen(Qt::NoPen), fill, [outline](QPainter& q, QPoint at) { q.drawPolygon(outline.translated(at)); }, headLook}};
            heads.stamps.reset(new DXMarkStamps(g, turned.boundingRect().adjusted(-2, -2, 2, 2), std::move(layers),
                                                qint64(lines.across.size()), kHeadSide, kHeadsRepay));
            heads = {&g, image, g.deviceTransform(), clip, std::move(heads.stamps)};
        }
        return heads.stamps.get();
    };
    // The lines cut to a band are the same piece at whole pixels apart: one
    // piece drawn by its call into a picture and laid for each, through the
    // painter's clip (Qt blends the picture's pixels as the call blends its
    // cover, within a level where a thin pen's call blends a pixel twice).
    struct Piece
    {
        QPoint span; // from the piece's start to its end
        QPoint corner;
        QImage picture;
    } piece;
    // (A piece of more pixels than this is drawn by its call.)
    constexpr qint64 kPiecePixels = qint64(1) << 20;
    auto drawPiece = [&](QPainter& g, QPoint from, QPoint to) {
        const QPoint span = to - from;
        if (piece.picture.isNull() || piece.span != span) {
            piece = {span, QPoint(), QImage()};
            const double reach = std::ceil(g.pen().widthF() / 2) + 2;
            const QRectF box = QRectF(QPointF(0, 0), QPointF(span)).normalized().adjusted(-reach, -reach, reach, reach);
            if (box.width() * box.height() <= double(kPiecePixels)) {
                piece.corner = box.topLeft().toPoint();
                piece.picture = QImage(box.size().toSize(), QImage::Format_ARGB32_Premultiplied);
            }
            if (!piece.picture.isNull()) {
                std::unique_ptr<QPainter> q(beginMarks(piece.picture, g));
                q->translate(-piece.corner);
                q->drawLine(QPoint(0, 0), span);
            }
        }
        QRect device;
        if (piece.picture.isNull() || !laysWholePixelsInOneClip(g, device))
            g.drawLine(from, to);
        else
            g.drawImage(from + piece.corner, piece.picture);
    };
    bool cut = false;
    const FieldMark mark = [&](QPainter& g, size_t k, int a, int b, bool line, bool arrow) {
        const QPoint at = point(lines.across[k], tip);
        m_propLine.Select(g, modes);
        if (line && cut)
            drawPiece(g, point(lines.across[k], a), point(lines.across[k], b));
        else if (line)
            g.drawLine(point(lines.across[k], a), point(lines.across[k], b));
        if (!arrow)
            return;
        if (!cut || turned.isEmpty() || !turnsExactly(g, at)) {
            m_arrowField.DrawArrow(g, at, angle, m_propLine.m_nWidth, colour, modes);
            return;
        }
        g.setPen(Qt::NoPen);
        g.setBrush(fill);
        if (DXMarkStamps* stamps = headStamps(g))
            stamps->Draw(at);
        else
            g.drawPolygon(turned.translated(at));
    };
    cut = true;
    if (drawFieldLines(painter, lines, mark)) {
        painter.setBrush(Qt::NoBrush);
        m_propLine.Select(painter, modes);
        return;
    }
    cut = false;
    for (size_t k = 0; k < lines.across.size(); ++k)
        mark(painter, k, lines.from, lines.to, true, true);
}

// --- circular fields ----------------------------------------------------------------------

CDrawObject_Physics_MagneticCircleField_In::CDrawObject_Physics_MagneticCircleField_In(unsigned short n, long diameter)
    : CDXPhysicsPages(n, diameter)
{
}

CDrawObject_Physics_MagneticCircleField_Out::CDrawObject_Physics_MagneticCircleField_Out(unsigned short n, long diameter)
    : CDrawObject_Physics_MagneticCircleField_In(n, diameter)
{
    m_byFieldType = 1;
    m_wSymbolSize = 25;
}

DXShapePages CDrawObject_Physics_MagneticCircleField_In::Pages()
{
    return {CircleFieldPage("IDS_PROPERTY_TYPE"), DXLinePage("IDS_PROPERTY_MAGNETICFIELD_LINE", m_lineField),
            DXLinePage("IDS_PROPERTY_CIRCLE_LINE", m_propLine), DXFillPage("IDS_PROPERTY_TITLE_FILL", m_propFill)};
}

void CDrawObject_Physics_MagneticCircleField_In::GetFieldPage(tagMagneticFieldPage& page) const { getPage(this, page); }
void CDrawObject_Physics_MagneticCircleField_In::SetFieldPage(const tagMagneticFieldPage& page) { setPage(this, page); }

void CDrawObject_Physics_MagneticCircleField_In::Assign(CDrawObject* source)
{
    CDXPhysicsPages::Assign(source);
    if (auto* f = dynamic_cast<CDrawObject_Physics_MagneticCircleField_In*>(source)) {
        m_byFieldType = f->m_byFieldType;
        m_wSymbolSize = f->m_wSymbolSize;
        m_wFieldSpacing = f->m_wFieldSpacing;
        m_lineField = f->m_lineField;
    }
}

bool CDrawObject_Physics_MagneticCircleField_In::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    return tag == DX_TAG_MAGNETIC_FIELD && readField(this, device, length, m_lineField);
}

void CDrawObject_Physics_MagneticCircleField_In::OnSaveDeriveProperty(QIODevice* device)
{
    writeField(this, device, m_lineField);
}

void CDrawObject_Physics_MagneticCircleField_In::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (m_bDrawDragShape) {
        CDXPhysicsPages::DrawNormal(painter, p);
        return;
    }
    const tagDrawModes modes = GetDrawModes();
    const double r = Distance(QPointF(p[1]), QPointF(p[0]));
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    painter.drawEllipse(QRect(DXTruncToInt(p[0].x() - r), DXTruncToInt(p[0].y() - r), DXTruncToInt(2 * r), DXTruncToInt(2 * r)));
    const long s = m_wFieldSpacing;
    if (s <= 0 || ToPixel(s) <= 0)
        return;
    painter.save();
    QPainterPath circle;
    circle.addEllipse(QRectF(p[0].x() - r, p[0].y() - r, 2 * r, 2 * r));
    m_lineField.Select(painter, modes);
    // Crosses without a pen leave no ink.
    if (m_byFieldType != 1 && painter.pen().style() == Qt::NoPen) {
        painter.restore();
        return;
    }
    const quint32 colour = m_bHighLight ? GetHighlightColor(m_lineField.m_nColor) : m_lineField.m_nColor;
    const int h = halfSide(this, m_wSymbolSize);
    // The grid centred on the circle's centre, cut at its edge.
    const qint64 n = (qint64(m_ptPoints[1].x()) - m_ptPoints[0].x() - m_wSymbolSize / 2) / s;
    const QRectF visible = DXVisibleRect(painter) & circle.boundingRect();
    qint64 i0 = 0, i1 = -1, j0 = 0, j1 = -1;
    // A mark outside the view whose line reaches in is drawn too.
    const int inkReach = CSymbolGrid::InkReach(h, painter.pen());
    if (n >= -1 && !visible.isEmpty()
        && visibleIndices(this, p[0].y(), s, -(n + 1) * s, 2 * n + 3, visible.top(), visible.bottom(), inkReach, i0, i1)
        && visibleIndices(this, p[0].x(), s, -(n + 1) * s, 2 * n + 3, visible.left(), visible.right(), inkReach, j0, j1)) {
        const QBrush disc(DXOpaque(colour));
        const qint64 marks = (i1 - i0 + 1) * (j1 - j0 + 1);
        const long step = leastStep(this, s);
        // The grid's columns and rows in pixels.
        std::vector<int> xs, ys;
        for (qint64 j = j0; j <= j1; ++j)
            xs.push_back(DXClampToInt(p[0].x() + ToPixel(DXClampToInt((j - n - 1) * s))));
        for (qint64 i = i0; i <= i1; ++i)
            ys.push_back(DXClampToInt(p[0].y() + ToPixel(DXClampToInt((i - n - 1) * s))));
        // Marks that stand apart and lie wholly inside the circle, so that the
        // clip would leave every pixel of them, are drawn without it (where
        // they can be laid as pictures); those the circle's edge or the view's
        // crosses under the clip, the rest not at all. (The curves Qt makes of
        // a circle stray less than 0.03 % of its radius outside it.)
        const int reach = CSymbolGrid::Reach(h, painter.pen());
        const bool apart = step > 2 * reach + 1;
        // The marks in turn; while only their ink's bounds are measured,
        // the discs that add nothing to them left out (measuredDiscs).
        // order: each mark's place among the whole grid's, if kept (Pass),
        // after the place last.
        // settled: the marks from where it finds them settled on are left out.
        auto addMeasured = [&](CSymbolGrid& grid, const QPainter& g, const std::vector<QPoint>& marks,
                               const qint64* order = nullptr, qint64 last = -1, CSettledUnderClip* settled = nullptr) {
            const std::vector<char> drawn = measuredDiscs(g, marks, h, m_byFieldType == 1);
            if (!drawn.empty() && !g.pen().isCosmetic())
                grid.MeasureLineBoxes();
            for (size_t i = 0; i < marks.size(); ++i) {
                if (settled && settled->Settled())
                    break;
                if (order) {
                    grid.Pass(order[i] - last - 1);
                    last = order[i];
                }
                if (drawn.empty() || drawn[i])
                    grid.Add(marks[i]);
                else
                    grid.AddLines(marks[i]);
            }
        };
        enum Place { Inside, Edge, Unseen };
        const QRectF seen = visible.adjusted(-1, -1, 1, 1);
        auto place = [&](int x, int y) {
            if (x + reach + 1 < seen.left() || x - reach > seen.right() || y + reach + 1 < seen.top()
                || y - reach > seen.bottom())
                return Unseen;
            // The box about the circle's centre.
            const double left = x - reach - p[0].x(), right = x + reach + 1 - p[0].x();
            const double top = y - reach - p[0].y(), bottom = y + reach + 1 - p[0].y();
            const double nearX = left > 0 ? left : right < 0 ? -right : 0;
            const double nearY = top > 0 ? top : bottom < 0 ? -bottom : 0;
            if (std::hypot(nearX, nearY) > r * 1.001 + 1)
                return Unseen;
            const double farX = std::max(std::abs(left), std::abs(right)), farY = std::max(std::abs(top), std::abs(bottom));
            return apart && std::hypot(farX, farY) <= r - 1 ? Inside : Edge;
        };
        // A clip of one rectangle covers whole pixels (Qt rounds it to them).
        const bool clippedBefore = painter.hasClipping();
        const QRegion clipBefore = clippedBefore ? painter.clipRegion() : QRegion();
        const bool wholePixelClip = clipBefore.rectCount() <= 1;
        // Where all the marks' ink is of one opaque colour and some mark
        // drawn has a disc that leaves all that shows under the clip in
        // that colour (see CSymbolGrid::DiscResets), the marks before it
        // are covered and those after it blend the colour over itself: all
        // that shows is filled with it once. The disc that holds the most
        // is that of the grid's point nearest to the middle of what shows
        // (the farthest corner from a point is farther the farther the
        // point lies from the middle, across and down alike).
        auto coveredInOneColour = [&] {
            QRect device;
            if (!wholePixelClip || !DXFillsWholePixels(painter, device))
                return false;
            // What shows without the circle's clip holds what shows under it.
            const QRect covering = shownPixels(painter, device);
            CSymbolGrid grid(painter, h, m_byFieldType == 1, disc, 0, step);
            // The clip is looked at once such a disc is found.
            grid.CoveringDiscsReset(covering, true);
            if (!grid.InkOfOneColour())
                return false;
            // The places of the two columns (or rows) about the middle.
            auto about = [](const std::vector<int>& v, double middle) {
                const size_t k = size_t(std::lower_bound(v.cbegin(), v.cend(), middle) - v.cbegin());
                std::vector<int> near;
                for (size_t c : {k - 1, k})
                    if (c < v.size())
                        near.push_back(v[c]);
                return near;
            };
            const QPointF middle = QRectF(covering).center();
            bool found = false;
            for (int y : about(ys, middle.y()))
                for (int x : about(xs, middle.x()))
                    found = found || (place(x, y) != Unseen && grid.DiscResets(QPoint(x, y)));
            if (!found || !clipCoversWhole(circle, QPointF(p[0]), r, covering))
                return false;
            painter.save();
            painter.setClipPath(circle, Qt::IntersectClip);
            painter.fillRect(covering, disc);
            painter.restore();
            return true;
        };
        // While only the bounds of the ink are measured, marks whose ink,
        // within the box of the grid's points widened by the farthest a
        // mark's outline, lines and pen reach, cut by the circle's clip (the
        // ink of a mark drawn without it lies inside the circle), adds
        // nothing to the bounds kept so far are left out.
        auto addsNoBounds = [&] {
            QRectF clip;
            const QPen pen = painter.pen();
            if (xs.empty() || ys.empty() || pen.isCosmetic() || !DXKeepsInkBounds(painter, clip))
                return false;
            const double far =
                std::max(double(reach), h + std::max(pen.widthF(), 1.0) * DXPenWidthsReach(pen) * (1 + 1e-6) + 1e-3);
            if (!std::isfinite(far))
                return false;
            const auto [left, right] = std::minmax_element(xs.cbegin(), xs.cend());
            const auto [top, bottom] = std::minmax_element(ys.cbegin(), ys.cend());
            const QRectF box(QPointF(*left - far, *top - far), QPointF(*right + far, *bottom + far));
            painter.save();
            painter.setClipPath(circle, Qt::IntersectClip);
            const bool nothing = DXInkBoundsAddsNothing(painter, painter.combinedTransform().mapRect(box), box, 1e-3);
            painter.restore();
            return nothing;
        };
        // A pen so wide that the bands of its lines settle every pixel.
        if (!apart && wideLinesSettle(painter, h, disc, xs, ys, circle, QPointF(p[0]), r)) {
            painter.restore();
            return;
        }
        // Marks closer than a pixel: inside the circle they cover it whole,
        // and only those that reach pixels near its edge are drawn.
        // Not for dashed lines: the calls draw the marks in batches whose
        // dashes run on from mark to mark, so no one mark's picture shows
        // what they cover.
        DenseCover cover;
        const Qt::PenStyle style = painter.pen().style();
        const bool dense = !apart && (style == Qt::SolidLine || style == Qt::NoPen)
                           && denseCover(painter, h, m_byFieldType == 1, disc, xs, ys, cover);
        const CCoveredDisc covered(cover, QPointF(p[0]), r, xs, ys);
        const QRect shown = shownPixels(painter, cover.device);
        // Dense marks of one colour: the edge's pixels that enough calls
        // cover whole are settled by fills, and only the marks about the
        // others keep their calls.
        std::unique_ptr<CSettledEdge> settled;
        int inLeft = 0, inRight = -1;
        const bool allCovered = dense && !shown.isEmpty() && covered.Span(shown.top(), shown.bottom(), inLeft, inRight)
                                && inLeft <= shown.left() && inRight >= shown.right();
        // A view wholly inside the covered disc shows no edge.
        // The marks of each row that the calls would draw.
        std::vector<RowReach> rows;
        if (dense && !allCovered) {
            qint64 at = 0;
            for (int y : ys) {
                RowReach row;
                rowInReach([&](int x) { return place(x, y) == Unseen; }, xs, p[0].x(), seen.left() - reach,
                           seen.right() + reach, row.lo, row.hi);
                row.at = at;
                at += qint64(row.hi - row.lo);
                rows.push_back(row);
            }
        }
        if (dense && !allCovered && CSettledEdge::Usable(painter, m_byFieldType == 1, disc))
            settled.reset(
                new CSettledEdge(painter, h, m_byFieldType == 1, disc, cover.m, xs, ys, rows, circle, covered, shown, cover.device));
        // The marks the calls draw under the clip, each with the count of
        // those the calls would draw before it: the lines are drawn in
        // batches after their marks' discs, and the marks left out keep
        // their places in the batches.
        std::vector<QPoint> edge;
        std::vector<qint64> edgeAt;
        // Apart from the dense marks, the edge's marks by their places in
        // the whole grid, row by row: the lines' batches then end at the
        // marks where the calls of all its marks end them, whatever the
        // view. (Whole batches before the first row and column in view are
        // left out.)
        std::vector<qint64> edgeOrder;
        const qint64 gridSide = 2 * n + 3, batch = CSymbolGrid::kMarksABatch;
        const qint64 firstOrder = ((i0 % batch) * (gridSide % batch) + j0 % batch) % batch;
        // The pixels a mark's calls blend, about its point.
        const QRect ink = dense ? inkAbout(cover.mark) : QRect();
        if (dense) {
            for (size_t r = 0; r < rows.size(); ++r) {
                if (settled && !settled->AnyCalls())
                    break;
                const int y = ys[r];
                const size_t lo = rows[r].lo, hi = rows[r].hi;
                const qint64 at = rows[r].at;
                // Only the pixels a mark leaves in view count (shown), so
                // the marks at the view's sides are left out too.
                size_t skipFrom = hi, skipTo = hi;
                int left = 0, right = -1;
                const int top = std::max(y - cover.m, shown.top()), bottom = std::min(y + cover.m, shown.bottom());
                if (top <= bottom && covered.Span(top, bottom, left, right)) {
                    const int from = left <= shown.left() ? std::numeric_limits<int>::min() : left + cover.m;
                    const int to = right >= shown.right() ? std::numeric_limits<int>::max() : right - cover.m;
                    skipFrom = size_t(std::lower_bound(xs.cbegin() + lo, xs.cbegin() + hi, from) - xs.cbegin());
                    skipTo = size_t(std::upper_bound(xs.cbegin() + skipFrom, xs.cbegin() + hi, to) - xs.cbegin());
                }
                for (size_t i = lo; i < hi; ++i) {
                    if (i >= skipFrom && i < skipTo)
                        i = skipTo;
                    if (i >= hi)
                        break;
                    if (settled) {
                        // On to the first mark that reaches a pixel left to
                        // the calls.
                        const int c = settled->NextCallsColumn(y + ink.top(), y + ink.bottom(), xs[i] + ink.left());
                        if (c == std::numeric_limits<int>::max())
                            break;
                        if (c > xs[i] + ink.right()) {
                            i = size_t(std::lower_bound(xs.cbegin() + i, xs.cbegin() + hi, c - ink.right()) - xs.cbegin()) - 1;
                            continue;
                        }
                    }
                    edge.push_back(QPoint(xs[i], y));
                    edgeAt.push_back(at + qint64(i - lo));
                }
            }
        } else if (!coveredInOneColour() && !addsNoBounds()) {
            std::vector<QPoint> inside;
            for (size_t r = 0; r < ys.size(); ++r)
                for (size_t c = 0; c < xs.size(); ++c) {
                    const Place where = place(xs[c], ys[r]);
                    if (where == Inside)
                        inside.push_back(QPoint(xs[c], ys[r]));
                    else if (where == Edge) {
                        edge.push_back(QPoint(xs[c], ys[r]));
                        edgeOrder.push_back(firstOrder + qint64(r) * gridSide + qint64(c));
                    }
                }
            CSymbolGrid grid(painter, h, m_byFieldType == 1, disc, apart ? marks : 0, step);
            grid.SkipUnseenLines(visible);
            addMeasured(grid, painter, inside);
        }
        // Under a curved clip every mark keeps its calls.
        painter.save();
        painter.setClipPath(circle, Qt::IntersectClip);
        if (!edge.empty()) {
            painter.save();
            {
                CSymbolGrid grid(painter, h, m_byFieldType == 1, disc, 0, step);
                grid.SkipUnseenRings(visible, true);
                if (wholePixelClip) {
                    grid.StrokeRingsOnce(true);
                    grid.StrokeDashedRingsOnce();
                }
                grid.SkipUnseenLines(visible);
                std::unique_ptr<CSettledUnderClip> settledUnderClip;
                QRect device;
                if (DXFillsWholePixels(painter, device)) {
                    const QRect covering = shownPixels(painter, device);
                    const bool wholeClip = wholePixelClip && clipCoversWhole(circle, QPointF(p[0]), r, covering);
                    grid.FillCoveringRings(covering, wholeClip);
                    grid.CoveringDiscsReset(covering, wholeClip);
                    if (edgeAt.empty()) {
                        grid.HoldForCoveringLines(covering, wholeClip);
                        if (wholePixelClip)
                            settledUnderClip.reset(
                                new CSettledUnderClip(painter, circle, clippedBefore, clipBefore, covering, grid));
                    }
                }
                // The marks before the last whose ring or disc leaves all
                // that shows in its colour only keep the lines of its batch.
                size_t from = 0;
                for (size_t i = edge.size(); edgeAt.empty() && i-- > 0;)
                    if (grid.RingResets(edge[i]) || grid.DiscResets(edge[i])) {
                        from = i;
                        break;
                    }
                // On a raster engine: the measure of the ink's bounds takes
                // a long batch by its box as it takes the same batch of the
                // calls on other devices, whose batches are kept.
                QRectF measure;
                const QPaintEngine* engine = painter.paintEngine();
                const bool inOrder = !edgeOrder.empty() && engine && engine->type() == QPaintEngine::Raster
                                     && !DXKeepsInkBounds(painter, measure);
                if (inOrder)
                    grid.KeepStrokePlaces();
                qint64 last = -1;
                for (size_t i = 0; i < from; ++i) {
                    if (inOrder) {
                        grid.Pass(edgeOrder[i] - last - 1, true);
                        last = edgeOrder[i];
                    }
                    grid.Hidden(edge[i]);
                }
                // And those between the last of them and the covering mark.
                if (inOrder && from > 0) {
                    grid.Pass(edgeOrder[from] - last - 1, true);
                    last = edgeOrder[from] - 1;
                }
                if (edgeAt.empty()) {
                    edge.erase(edge.begin(), edge.begin() + std::ptrdiff_t(from));
                    if (inOrder) {
                        // Marks in their places: those that draw nothing are passed over.
                        edgeOrder.erase(edgeOrder.begin(), edgeOrder.begin() + std::ptrdiff_t(from));
                        size_t kept = 0;
                        for (size_t i = 0; i < edge.size(); ++i)
                            if (!grid.OnlyHoldsPlace(edge[i])) {
                                edge[kept] = edge[i];
                                edgeOrder[kept++] = edgeOrder[i];
                            }
                        edge.resize(kept);
                        edgeOrder.resize(kept);
                    }
                    addMeasured(grid, painter, edge, inOrder ? edgeOrder.data() : nullptr, last, settledUnderClip.get());
                }
                for (size_t i = 0; i < edgeAt.size(); ++i) {
                    grid.Pass(edgeAt[i] - (i ? edgeAt[i - 1] + 1 : 0));
                    grid.Add(edge[i]);
                }
            }
            painter.restore();
        }
        if (dense)
            covered.Fill(painter, shown);
        painter.restore();
        if (settled)
            settled->Fill(painter);
    }
    painter.restore();
}
