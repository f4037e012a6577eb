#include "analytic/analyticcurve.h"

#include "analytic/analyticcoordinate.h"
#include "analytic/analyticexprargu.h"
#include "analytic/analyticsampler.h"
#include "analytic/propertyanalyticcurve.h"
#include "analytic/propertygeometryanalytic.h"
#include "document/commanddialogs.h"
#include "document/propertydialoghandle.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "properties/propertyfill.h"
#include "properties/propertyline.h"
#include "shapes/shapesupport.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPainterPathStroker>
#include <QtGui/QPolygon>
#include <QtGui/QRegion>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The most samples one polyline of a curve takes: Qt strokes a wide pen
// along a long polyline much slower than along pieces of it.
constexpr int kPieceLength = 64;

// The fewest vertices of a paint whose picture the curve keeps: fewer cost
// less to stroke again than the picture would hold in memory.
constexpr int kKeptVertices = 4096;

// Whether b turns neither way on the way from a to c and lies between them:
// the polyline through a, b, c is the segment a-c (on whole pixels, exact).
bool DXStraightOn(QPoint a, QPoint b, QPoint c)
{
    const qint64 ux = qint64(b.x()) - a.x(), uy = qint64(b.y()) - a.y();
    const qint64 vx = qint64(c.x()) - b.x(), vy = qint64(c.y()) - b.y();
    return ux * vy == uy * vx && ux * vx + uy * vy > 0;
}

// The pen steps of one paint gathered into polylines. A piece breaks where
// the pen lifts, where a step lies wholly beyond one side of what the
// painter shows (the pen's reach, its miters included, and the smoothing
// about it), and after kPieceLength samples, counted as drawn (so a piece
// ends at the sample it ended at when every sample was a vertex). A
// sample on the straight run of the two before it replaces the middle one:
// the outline, the dashes and the pixels stay those of the polyline
// through every sample. The pieces are kept end to end (ends: where each
// one stops) for the paint to stroke once the walk is over.
class CurvePieces
{
public:
    explicit CurvePieces(const QPainter& painter)
    {
        const QPen& pen = painter.pen();
        const double reach = std::max(1.0, pen.widthF()) * std::max(1.0, DXPenWidthsReach(pen)) + 2;
        const QRectF visible = DXVisibleRect(painter).adjusted(-reach, -reach, reach, reach);
        m_bCuts = !visible.isEmpty();
        // The sides as whole pixels: a point lies beyond one exactly where
        // it lies beyond the side itself.
        m_nLeft = Least(visible.left());
        m_nTop = Least(visible.top());
        m_nRight = Most(visible.right());
        m_nBottom = Most(visible.bottom());
    }

    // Room for the vertices of a walk of that many samples, so that the
    // points are not moved again and again while the walk grows them.
    void Reserve(qint64 samples)
    {
        m_walk.reserve(size_t(std::clamp<qint64>(samples + 1, 0, qint64(kDxMaxCurveSamples) + 2)));
    }

    void Lift() { Flush(); }

    void Step(QPoint point, bool move)
    {
        const int outside = Outside(point);
        if (move || (Open() && m_bCuts && (m_nLastOutside & outside)))
            Flush();
        m_nLastOutside = outside;
        if (Open() && m_walk.back() == point)
            return;
        const size_t n = m_walk.size() - m_nStart;
        if (n >= 2 && DXStraightOn(m_walk[m_walk.size() - 2], m_walk.back(), point))
            m_walk.back() = point;
        else
            m_walk.push_back(point);
        if (++m_nSamples >= kPieceLength) {
            Flush();
            m_walk.push_back(point);
            m_nSamples = 1;
        }
    }

    // The pieces closed so far (the open one's vertices follow them).
    const std::vector<QPoint>& Walked() const { return m_walk; }
    const QVector<int>& Closed() const { return m_ends; }

    // The pieces, the last one closed.
    std::vector<QPoint>& Points()
    {
        Flush();
        return m_walk;
    }
    QVector<int>& Ends()
    {
        Flush();
        return m_ends;
    }

private:
    bool Open() const { return m_walk.size() > m_nStart; }

    // The least whole number not below side, the most not above it (one
    // beyond every int where the side is beyond them; none where it is no
    // number, which no point lies beyond).
    static qint64 Least(double side)
    {
        constexpr double kFar = double(qint64(1) << 40);
        return side != side ? std::numeric_limits<qint64>::min() : qint64(std::ceil(std::clamp(side, -kFar, kFar)));
    }
    static qint64 Most(double side)
    {
        constexpr double kFar = double(qint64(1) << 40);
        return side != side ? std::numeric_limits<qint64>::max() : qint64(std::floor(std::clamp(side, -kFar, kFar)));
    }

    int Outside(QPoint p) const
    {
        return (p.x() < m_nLeft ? 1 : p.x() > m_nRight ? 2 : 0) | (p.y() < m_nTop ? 4 : p.y() > m_nBottom ? 8 : 0);
    }

    // Ends the open piece: kept with two vertices or more, dropped with one.
    void Flush()
    {
        m_nSamples = 0;
        if (m_walk.size() - m_nStart >= 2)
            m_ends << int(m_walk.size());
        else
            m_walk.resize(m_nStart);
        m_nStart = m_walk.size();
    }

    bool m_bCuts = false; // a view to leave the steps beyond it out of
    qint64 m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0;
    int m_nLastOutside = 0; // the sides the last point lies beyond
    std::vector<QPoint> m_walk; // the pieces (added to in place, without a call)
    QVector<int> m_ends;
    size_t m_nStart = 0; // the open piece's first vertex
    int m_nSamples = 0; // samples of the open piece, merged ones included
};

// The box of points [from, end), as QPolygon gives it.
QRect pieceBounds(const std::vector<QPoint>& points, int from, int end)
{
    const QPoint* p = points.data();
    int left = p[from].x(), right = left, top = p[from].y(), bottom = top;
    for (int i = from + 1; i < end; ++i) {
        left = std::min(left, p[i].x());
        right = std::max(right, p[i].x());
        top = std::min(top, p[i].y());
        bottom = std::max(bottom, p[i].y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Strokes one piece (points [from, end)) with the painter's pen; within
// tells whether Qt rasterizes it as it is given.
void strokePiece(QPainter& painter, const std::vector<QPoint>& points, int from, int end, bool within)
{
    // Within that range, the plain call (the shown-part helper would build
    // the outline only to find nothing to split: the steps beside the view
    // are gone).
    if (within)
        painter.drawPolyline(points.data() + from, end - from);
    else
        DXDrawShownPolyline(painter, points.data() + from, end - from);
}

void strokePiece(QPainter& painter, const QTransform& transform, const std::vector<QPoint>& points, int from, int end)
{
    strokePiece(painter, points, from, end,
                DXWithinQtCoords(transform.mapRect(QRectF(pieceBounds(points, from, end)))));
}

// Strokes the pieces, each its own polyline, with the painter's pen.
void strokePieces(QPainter& painter, const std::vector<QPoint>& points, const QVector<int>& ends)
{
    const QTransform transform = painter.combinedTransform();
    int from = 0;
    for (int end : ends) {
        strokePiece(painter, transform, points, from, end);
        from = end;
    }
}

// Runs work(i) for every i in [0, count), each on a thread of Qt's pool
// (kept between paints) but the first, which runs here; where the pool has
// no thread free, the rest here too.
template <class Work>
void runAtOnce(int count, const Work& work)
{
    std::mutex lock;
    std::condition_variable ended;
    int running = 0;
    std::vector<int> left;
    for (int i = 1; i < count; ++i) {
        {
            std::lock_guard<std::mutex> hold(lock);
            ++running;
        }
        const bool pooled = QThreadPool::globalInstance()->tryStart([&, i] {
            work(i);
            // The last touch of this frame's state: the waiting side may
            // end it as soon as the lock is free.
            std::lock_guard<std::mutex> hold(lock);
            --running;
            ended.notify_all();
        });
        if (!pooled) {
            std::lock_guard<std::mutex> hold(lock);
            --running;
            left.push_back(i);
        }
    }
    if (count > 0)
        work(0);
    for (int i : left)
        work(i);
    std::unique_lock<std::mutex> hold(lock);
    ended.wait(hold, [&] { return running == 0; });
}

// A long walk's samples, evaluated on the painting thread (and, for a kind
// with twins, on a few threads of Qt's pool beside it) and walked by the
// pen on another thread of the pool at the same time: chunks of
// kHandSamples, kHandChunks of them in flight and two more for each twin,
// for a walk of at least kHandedWalk samples.
constexpr int kHandSamples = 1024;
constexpr qint64 kHandChunks = 8;
constexpr qint64 kHandedWalk = 16384;
static_assert(kHandSamples % kDxCurveBatch == 0, "a chunk holds whole batches");
// The most threads that evaluate a walk, the painting thread's included,
// and the threads of the pool for each one.
constexpr int kMostEvaluators = 4;
constexpr int kPoolThreadsPerEvaluator = 4;

struct SampleChunk
{
    double s[kHandSamples], first[kHandSamples], second[kHandSamples];
    int count[kHandSamples];
    bool broken[kHandSamples];
    int size = 0;
};

// As DXSampleCurve: the same walk (DXCurveWalk), the same samples evaluated
// in the same batches and checked for breaks, and the same pen steps,
// which penStep takes on another thread in the walk's order (it may touch
// nothing the evaluating threads touch meanwhile), with a call of
// chunkTaken() there after each chunk. Each chunk is evaluated whole by
// one thread: here, or, where shared, on a twin of argu of its own (a walk
// whose picture is stroked meanwhile leaves the pool's threads to the
// fills, which take every core). False, with nothing walked, where the
// pool has no thread free for the pen.
template <class PenStep, class Taken>
bool walkAlongside(CAnalyticGeometryArgu& argu, double start, double end, double step, double penWidth,
                   bool shared, PenStep& penStep, Taken& chunkTaken)
{
    step = DXCurveStep(step, start, end, penWidth);
    if (!(step > 0) || !(start <= end))
        return true;
    std::vector<std::unique_ptr<CAnalyticGeometryArgu>> twins;
    const int evaluators =
        shared ? std::clamp(QThreadPool::globalInstance()->maxThreadCount() / kPoolThreadsPerEvaluator, 1, kMostEvaluators)
               : 1;
    for (int i = 1; i < evaluators; ++i) {
        std::unique_ptr<CAnalyticGeometryArgu> twin = argu.Twin();
        if (!twin)
            break;
        twins.push_back(std::move(twin));
    }
    const qint64 inFlight = kHandChunks + 2 * qint64(twins.size());
    std::vector<SampleChunk> ring(static_cast<size_t>(inFlight));
    // What each side has done, under the lock; a side with nothing to do
    // waits for the others (it sleeps, taking no core from the evaluation).
    std::mutex lock;
    std::condition_variable moved;
    DXCurveParams params(start, end, step);
    qint64 claimed = 0, taken = 0; // chunks
    std::vector<qint64> ready(static_cast<size_t>(inFlight), -1); // the chunk each slot holds evaluated
    bool over = false, failed = false, done = false;
    std::exception_ptr failure;
    auto fail = [&](std::exception_ptr e) {
        std::lock_guard<std::mutex> hold(lock);
        if (!failure)
            failure = e;
        failed = true;
        moved.notify_all();
    };
    const bool parametric = argu.IsParametric();
    // On a thread of Qt's pool (kept between paints), or on none.
    const bool started = QThreadPool::globalInstance()->tryStart([&] {
        try {
            DXCurvePen pen(parametric);
            bool first = true;
            for (qint64 k = 0;; ++k) {
                const size_t slot = size_t(k % inFlight);
                {
                    std::unique_lock<std::mutex> hold(lock);
                    moved.wait(hold, [&] { return ready[slot] == k || over || failed; });
                    if (ready[slot] != k || failed)
                        break;
                }
                const SampleChunk& chunk = ring[slot];
                for (int i = 0; i < chunk.size; ++i) {
                    if (first)
                        pen.Start(start, chunk.first[i], chunk.second[i], chunk.count[i], penStep);
                    else
                        pen.Take(chunk.s[i], chunk.first[i], chunk.second[i], chunk.count[i], chunk.broken[i],
                                 penStep);
                    first = false;
                }
                chunkTaken();
                {
                    std::lock_guard<std::mutex> hold(lock);
                    taken = k + 1;
                }
                moved.notify_all();
            }
        } catch (...) {
            fail(std::current_exception());
        }
        // The last touch of this frame's state: the waiting side may
        // end it as soon as the lock is free.
        std::lock_guard<std::mutex> hold(lock);
        done = true;
        moved.notify_all();
    });
    if (!started)
        return false;
    // Takes the next chunk's parameters (while a slot is free) and evaluates
    // them on a, until the walk has none left.
    auto evaluate = [&](CAnalyticGeometryArgu& a) {
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            moved.wait(hold, [&] { return failed || !params.More() || claimed - taken < inFlight; });
            if (failed || !params.More())
                return;
            const qint64 k = claimed++;
            SampleChunk& chunk = ring[size_t(k % inFlight)];
            chunk.size = 0;
            while (chunk.size < kHandSamples && params.More())
                chunk.s[chunk.size++] = params.Next();
            hold.unlock();
            DXEvaluateSamples(a, chunk.s, chunk.size, chunk.first, chunk.second, chunk.count);
            for (int i = 0; i < chunk.size; ++i)
                chunk.broken[i] = (k > 0 || i > 0) && a.CheckBreak(chunk.s[i] - step, chunk.s[i]);
            hold.lock();
            ready[size_t(k % inFlight)] = k;
            moved.notify_all();
        }
    };
    // Here and on a thread of the pool for each twin (a twin with no
    // thread free finds every chunk claimed).
    runAtOnce(1 + int(twins.size()), [&](int i) {
        try {
            evaluate(i == 0 ? argu : *twins[size_t(i - 1)]);
        } catch (...) {
            fail(std::current_exception());
        }
    });
    {
        // Every chunk is evaluated; the pen then walks on to the last one.
        std::unique_lock<std::mutex> hold(lock);
        over = true;
        moved.notify_all();
        moved.wait(hold, [&] { return done; });
    }
    if (failure)
        std::rethrow_exception(failure);
    return true;
}

// The most bands of rows a picture is stroked in at once (never more than
// the cores), and the fewest rows of a band.
constexpr int kMostBands = 16;
constexpr int kLeastBandRows = 32;

// How far beyond a band's rows an edge of an outline is surely left out
// of every cell of the band (Qt's cells take whole pixel rows: an edge more
// than a row beyond them rounds to rows beyond them, at 1/64 of a pixel).
constexpr qreal kRowsMargin = 1;

// The rows that each run of kSpanElements elements of an outline reaches
// (its points', control points included), and whether the run is all
// straight edges: a band passes over such a run beyond its rows at once.
// So too over a stretch of kStretchRuns such runs (most of a tall piece's
// outline lies beyond a band's rows, in long stretches).
constexpr int kSpanElements = 8;
constexpr int kStretchRuns = 16;
constexpr int kStretchElements = kSpanElements * kStretchRuns;
struct ElementSpan
{
    qreal low, high;
    bool lines;
};

// A piece's outline as its elements end to end (a band reads them all,
// without a call for each), with the spans of its runs, in one room for all
// the outlines a thread makes.
struct FlatOutline
{
    const QPainterPath::Element* elements = nullptr;
    const ElementSpan* spans = nullptr; // of the whole runs from the first element
    const ElementSpan* stretches = nullptr; // of the whole stretches from the first element
    int count = 0;
    bool polygon = false; // one run of straight edges from its first point
};

struct OutlineRoom
{
    std::vector<QPainterPath::Element> elements;
    std::vector<ElementSpan> spans;
    std::vector<ElementSpan> stretches;
};

// Where the outline's elements, spans and stretches are to be read in its room.
struct OutlinePlace
{
    size_t elements, spans, stretches;
};

// The elements of outline and their spans added to room; polygon tells
// whether they are one run of straight edges.
OutlinePlace flattenOutline(const QPainterPath& outline, OutlineRoom& room, bool& polygon)
{
    const OutlinePlace at{room.elements.size(), room.spans.size(), room.stretches.size()};
    const int n = outline.elementCount();
    polygon = n > 0;
    ElementSpan span{0, 0, true};
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        polygon = polygon && (i == 0 ? e.isMoveTo() : e.isLineTo());
        room.elements.push_back(e);
        if (i % kSpanElements == 0)
            span = ElementSpan{e.y, e.y, true};
        span.low = std::min(span.low, e.y);
        span.high = std::max(span.high, e.y);
        span.lines = span.lines && e.isLineTo();
        if (i % kSpanElements == kSpanElements - 1)
            room.spans.push_back(span);
    }
    // Each stretch of whole runs as one.
    for (size_t k = at.spans; k + kStretchRuns <= room.spans.size(); k += kStretchRuns) {
        ElementSpan stretch = room.spans[k];
        for (size_t j = k + 1; j < k + kStretchRuns; ++j) {
            stretch.low = std::min(stretch.low, room.spans[j].low);
            stretch.high = std::max(stretch.high, room.spans[j].high);
            stretch.lines = stretch.lines && room.spans[j].lines;
        }
        room.stretches.push_back(stretch);
    }
    return at;
}

// An outline to fill on a device of the rows from low to high (in the
// outline's frame): every run of edges wholly above low, or wholly below
// high, made one edge from the run's start to its end. Qt's rasterizer
// leaves out an edge beyond the device's rows, but for where the next edge
// starts: the cells, and so the cover of every pixel, are those of the
// whole outline, with much fewer edges to go through.
// The part goes to sink (moveTo, lineTo, cubicTo, as a path takes them).
template <class Sink>
void collapseWithin(const FlatOutline& outline, qreal low, qreal high, Sink& part)
{
    const int n = outline.count;
    const QPainterPath::Element* elements = outline.elements;
    auto side = [low, high](const QPainterPath::Element& e) { return e.y < low ? -1 : e.y > high ? 1 : 0; };
    int at = 0;        // the side of the last point added (or of the run's end)
    bool run = false;  // edges left out since the last point added
    QPointF runEnd;
    auto endRun = [&] {
        if (run)
            part.lineTo(runEnd);
        run = false;
    };
    // A run of length edges from i all beyond one side: as edge by edge,
    // its first is added unless a run beyond that side goes on, the rest
    // left out (false, with nothing done, where it is not such a run).
    auto passed = [&](const ElementSpan& span, int& i, int length) {
        const int s = span.high < low ? -1 : span.low > high ? 1 : 0;
        if (!span.lines || s == 0)
            return false;
        if (at != s) {
            endRun();
            part.lineTo(elements[i].x, elements[i].y);
        }
        run = true;
        runEnd = QPointF(elements[i + length - 1].x, elements[i + length - 1].y);
        at = s;
        i += length;
        return true;
    };
    for (int i = 0; i < n;) {
        if (i % kStretchElements == 0 && i + kStretchElements <= n
            && passed(outline.stretches[i / kStretchElements], i, kStretchElements))
            continue;
        if (i % kSpanElements == 0 && i + kSpanElements <= n
            && passed(outline.spans[i / kSpanElements], i, kSpanElements))
            continue;
        const QPainterPath::Element& e = elements[i];
        if (e.isMoveTo()) {
            endRun();
            part.moveTo(e.x, e.y);
            at = side(e);
            ++i;
            continue;
        }
        if (e.isLineTo() || i + 2 >= n) {
            const int s = side(e);
            if (at != 0 && s == at) {
                run = true;
                runEnd = QPointF(e.x, e.y);
            } else {
                endRun();
                part.lineTo(e.x, e.y);
            }
            at = s;
            ++i;
            continue;
        }
        // A curve: its control points bound it.
        const QPainterPath::Element &c2 = elements[i + 1], &to = elements[i + 2];
        const int s = side(to);
        if (at != 0 && s == at && side(e) == at && side(c2) == at) {
            run = true;
            runEnd = QPointF(to.x, to.y);
        } else {
            endRun();
            part.cubicTo(e.x, e.y, c2.x, c2.y, to.x, to.y);
        }
        at = s;
        i += 3;
    }
    endRun();
}

// The part as a path, made in place of what part held, in its room; it
// fills by the stroker's rule (winding).
void outlineWithin(const FlatOutline& outline, qreal low, qreal high, QPainterPath& part)
{
    part.clear();
    part.setFillRule(Qt::WindingFill);
    part.reserve(outline.count);
    collapseWithin(outline, low, high, part);
}

// The points of a polygon filled on a band of rows [0, height), each moved
// by shift (the sums a painter translated by it makes of them), with the
// edges that reach far beyond the band's rows cut short. Qt's rasterizer
// takes each point to the nearest 1/64 of a pixel and walks an edge through
// every row it spans, also the rows beyond the device, where it covers
// nothing. An edge that runs on for more than kNearRows rows beyond the
// band's rows ends (or its rest starts) in the row next to them, at the
// whole 1/64 nearest to the edge among the places it crosses there: the
// shorter edge is all but the same line, and Qt's walk of it crosses the
// band's rows where the whole edge's does (to a 1/64, but where the two
// lines round apart). A point farther than those rows goes to the
// farthest of them (level edges, and edges beyond the band's rows, cover
// nothing).
class BandPolygon
{
public:
    BandPolygon(std::vector<QPointF>& points, QPointF shift, int height)
        : m_points(points), m_dx(shift.x()), m_dy(shift.y()), m_height(height), m_bottom(qint64(height) * kUnit)
    {
    }

    // A polygon's outline: one moveTo, then lineTo only.
    void moveTo(qreal x, qreal y)
    {
        m_first = m_last = QPointF(x + m_dx, y + m_dy);
        m_near = Near(m_last.y());
        m_any = true;
        if (m_near) {
            m_points.push_back(m_last);
        } else {
            const Fixed f = ToFixed(m_last);
            Emit(Fixed{f.x, std::clamp(f.y, Top(), Bottom())});
        }
    }
    void lineTo(qreal x, qreal y)
    {
        const QPointF to(x + m_dx, y + m_dy);
        const bool near = Near(to.y());
        if (near && m_near) {
            m_points.push_back(to);
            m_last = to;
        } else {
            Edge(to, near);
        }
    }
    void lineTo(const QPointF& p) { lineTo(p.x(), p.y()); }
    void cubicTo(qreal, qreal, qreal, qreal, qreal, qreal) {}

    // The edge from the last point back to the first, as a fill closes it.
    void Close()
    {
        if (!m_any || (m_near && Near(m_first.y())))
            return; // a fill closes it the same
        Edge(m_first, Near(m_first.y()));
    }

private:
    // Qt's 1/64 of a pixel; the rows next to each side of the band whose
    // walk costs less than a cut (an edge that ends there stays whole).
    static constexpr qint64 kUnit = 64;
    static constexpr int kNearRows = 3;
    // The places in the row beyond the band a cut is looked for at.
    static constexpr qint64 kCutRows = 32;
    struct Fixed
    {
        qint64 x, y;
    };

    qint64 Top() const { return -kNearRows * kUnit; }
    qint64 Bottom() const { return m_bottom + kNearRows * kUnit; }
    static Fixed ToFixed(QPointF p) { return Fixed{qRound64(p.x() * kUnit), qRound64(p.y() * kUnit)}; }
    // Within the band's rows or the rows next to them (so in Qt's 1/64 too).
    bool Near(qreal y) const { return y >= -kNearRows && y <= m_height + kNearRows; }
    void Emit(Fixed p) { m_points.emplace_back(double(p.x) / kUnit, double(p.y) / kUnit); }

    // The edge from the last point to p: where both lie near the band's
    // rows, p as given; else cut where it leaves them for farther than
    // kNearRows and where it comes back from there (in the order it does),
    // then p, in the farthest near row where it lies farther.
    void Edge(QPointF to, bool near)
    {
        const QPointF last = m_last;
        const bool wasNear = m_near;
        m_last = to;
        m_near = near;
        if (wasNear && near) {
            m_points.push_back(to);
            return;
        }
        // Both beyond the same side: no cut, no place to be exact about.
        const qreal above = -kNearRows, below = m_height + kNearRows;
        if ((last.y() < above && to.y() < above) || (last.y() > below && to.y() > below)) {
            m_points.emplace_back(to.x(), to.y() < above ? above : below);
            return;
        }
        const Fixed from = ToFixed(last), p = ToFixed(to);
        const bool top = std::min(from.y, p.y) < Top() && std::max(from.y, p.y) > 0;
        const bool bottom = std::max(from.y, p.y) > Bottom() && std::min(from.y, p.y) < m_bottom;
        if (from.y < p.y) {
            if (top)
                Cut(from, p, 0, -1);
            if (bottom)
                Cut(from, p, m_bottom, 1);
        } else {
            if (bottom)
                Cut(from, p, m_bottom, 1);
            if (top)
                Cut(from, p, 0, -1);
        }
        Emit(Fixed{p.x, std::clamp(p.y, Top(), Bottom())});
    }

    // Where the edge from a to b is cut in the row beyond the band's edge at
    // y (away: the way out of the band): of its first kCutRows heights of
    // 1/64 there, the one where the edge passes nearest to a whole 1/64,
    // at that whole 1/64.
    void Cut(Fixed a, Fixed b, qint64 y, qint64 away)
    {
        // x at row t is (base + t * run) / rise; its distance to a whole
        // 1/64 by the rest of that division, stepped from row to row.
        qint64 rise = b.y - a.y, run = b.x - a.x, base = a.x * rise - a.y * run;
        if (rise < 0) {
            rise = -rise;
            run = -run;
            base = -base;
        }
        auto rest = [rise](qint64 n) {
            const qint64 r = n % rise;
            return r < 0 ? r + rise : r;
        };
        const qint64 step = rest(away * run);
        qint64 r = rest(base + y * run), best = 0, bestOff = rise;
        for (qint64 k = 0; k < kCutRows; ++k) {
            const qint64 off = std::min(r, rise - r);
            if (off < bestOff) {
                bestOff = off;
                best = k;
                if (off == 0)
                    break;
            }
            r += step;
            if (r >= rise)
                r -= rise;
        }
        const qint64 t = y + away * best, twice = 2 * (base + t * run) + rise;
        // The nearest whole 1/64 (half way rounded down).
        qint64 x = twice / (2 * rise);
        if (twice % (2 * rise) != 0 && twice < 0)
            --x;
        Emit(Fixed{x, t});
    }

    std::vector<QPointF>& m_points;
    const qreal m_dx, m_dy, m_height;
    const qint64 m_bottom;
    QPointF m_first, m_last; // of the points given, in the band's frame
    bool m_near = false; // the last point given near the band's rows
    bool m_any = false;
};

// The part of an outline of one run of straight edges as the polygon of
// its points (the same edges, closed the same way when filled) on a band
// of rows [0, height) that low and high (in the outline's frame) are about,
// each point moved by shift to the band's frame and the edges cut to its
// rows (BandPolygon), made in place of what part held.
void polygonWithin(const FlatOutline& outline, qreal low, qreal high, QPointF shift, int height,
                   std::vector<QPointF>& part)
{
    part.clear();
    part.reserve(size_t(outline.count));
    BandPolygon sink(part, shift, height);
    collapseWithin(outline, low, high, sink);
    sink.Close();
}

// The most bands a picture of that many rows is stroked in with pen (one
// where a band could not stroke as the whole does: a cosmetic wide pen).
int mostBands(const QPen& pen, int rows)
{
    if (pen.widthF() > 1 && pen.isCosmetic())
        return 1;
    return std::min({kMostBands, std::max(1, QThread::idealThreadCount()), rows / kLeastBandRows});
}

// Adds to spans the rows in picture (whose top left is its origin) of each
// piece of points (ends: where each one stops), its ink's reach included;
// false, at the first, where a band could not stroke a piece as the whole
// picture does (see strokePicture).
template <class Ends>
bool bandSpans(const QPen& pen, const std::vector<QPoint>& points, const Ends& ends, const QRect& picture, int reach,
               std::vector<std::pair<int, int>>& spans)
{
    const QPoint origin = picture.topLeft();
    const bool dashed = pen.style() != Qt::SolidLine;
    spans.reserve(spans.size() + size_t(ends.size()));
    int from = 0;
    for (int end : ends) {
        const QRect bounds = pieceBounds(points, from, end);
        if (!DXWithinQtCoords(QRectF(bounds).translated(-origin)) || (dashed && !picture.contains(bounds)))
            return false;
        spans.emplace_back(bounds.top() - origin.y() - reach, bounds.bottom() - origin.y() + reach);
        from = end;
    }
    return true;
}

// The work of filling the outlines of the pieces [0, count) of points
// (ends: where each one stops) on each of rows rows from top: the cells
// of the outlines, about as many as the pixels each segment runs along,
// spread over its rows; into work (by row), and their sum.
double rowWork(const QPoint* p, const int* ends, int count, int top, int rows, std::vector<double>& work)
{
    work.assign(size_t(rows) + 1, 0); // as steps from the row before, at first
    auto row = [&](const QPoint& q) { return std::clamp(q.y() - top, 0, rows - 1); };
    // Most steps cross a few rows: their shares without a division.
    constexpr int kShares = 64;
    double share[kShares];
    for (int k = 0; k < kShares; ++k)
        share[k] = 1.0 / double(k + 1);
    int from = 0;
    for (int piece = 0; piece < count; ++piece) {
        const int end = ends[piece];
        int a = row(p[from]);
        for (int i = from + 1; i < end; ++i) {
            const int b = row(p[i]);
            const int across = std::abs(b - a);
            const double length = double(std::abs(p[i].x() - p[i - 1].x()) + std::abs(p[i].y() - p[i - 1].y()) + 1);
            const double each = across < kShares ? length * share[across] : length / double(across + 1);
            work[size_t(std::min(a, b))] += each;
            work[size_t(std::max(a, b)) + 1] -= each;
            a = b;
        }
        from = end;
    }
    double total = 0, crossing = 0;
    for (int y = 0; y < rows; ++y) {
        crossing += work[size_t(y)];
        work[size_t(y)] = crossing;
        total += crossing;
    }
    work.pop_back();
    return total;
}

// The outlines of a wide pen along the pieces [first, last) of points
// (ends: where each one stops), into room and outlines[first, last).
void outlinePieces(const QPen& pen, const QPoint* points, const int* ends, int first, int last, OutlineRoom& room,
                   FlatOutline* outlines)
{
    QPainterPathStroker stroker(pen);
    std::vector<OutlinePlace> at;
    at.reserve(size_t(std::max(0, last - first)));
    // About the elements of a solid pen's outlines: two sides of each
    // step, and joins.
    const size_t elements =
        size_t(std::max(0, (last > first ? ends[last - 1] : 0) - (first ? ends[first - 1] : 0))) * 6;
    room.elements.reserve(elements);
    room.spans.reserve(elements / kSpanElements + 1);
    room.stretches.reserve(elements / kStretchElements + 1);
    for (int i = first; i < last; ++i) {
        const int from = i ? ends[i - 1] : 0;
        QPolygonF line(ends[i] - from);
        std::copy(points + from, points + ends[i], line.begin());
        QPainterPath piece;
        piece.addPolygon(line);
        const QPainterPath outline = stroker.createStroke(piece);
        at.push_back(flattenOutline(outline, room, outlines[i].polygon));
        outlines[i].count = outline.elementCount();
    }
    // The room no longer grows: its places stand.
    for (int i = first; i < last; ++i) {
        outlines[i].elements = room.elements.data() + at[size_t(i - first)].elements;
        outlines[i].spans = room.spans.data() + at[size_t(i - first)].spans;
        outlines[i].stretches = room.stretches.data() + at[size_t(i - first)].stretches;
    }
}

// A band's fills of outlines in the pen's ink, on a painter of an image of
// the picture's rows [top, top + height) (the picture's top left at origin
// in the outlines' frame).
class OutlineFill
{
public:
    OutlineFill(QPainter& strokes, const QPen& pen, QPoint origin, int top, int height)
        : m_strokes(strokes)
        , m_ink(pen.brush())
        // An outline of straight edges in a solid ink is filled as a
        // polygon: the same edges, closed the same way, to the same
        // cover, without a path's checks of every point it is given.
        , m_solid(m_ink.style() == Qt::SolidPattern)
        , m_low(origin.y() + top - kRowsMargin)
        , m_high(origin.y() + top + height + kRowsMargin)
        , m_shift(-origin - QPoint(0, top))
        , m_height(height)
    {
        strokes.setPen(Qt::NoPen);
        strokes.setBrush(m_ink);
    }

    void Fill(const FlatOutline& outline)
    {
        // The painter moves a path to the band's rows; a polygon comes
        // moved by the same sums, to a painter that maps nothing (a solid
        // ink has no pattern to move along).
        const bool polygon = m_solid && outline.polygon;
        if (m_translated == polygon) {
            m_strokes.resetTransform();
            if (!polygon)
                m_strokes.translate(m_shift);
            m_translated = !polygon;
        }
        if (polygon) {
            polygonWithin(outline, m_low, m_high, m_shift, m_height, m_points);
            m_strokes.drawPolygon(m_points.data(), int(m_points.size()), Qt::WindingFill);
        } else {
            outlineWithin(outline, m_low, m_high, m_part);
            m_strokes.fillPath(m_part, m_ink);
        }
    }

private:
    QPainter& m_strokes;
    const QBrush m_ink;
    const bool m_solid;
    const qreal m_low, m_high;
    const QPointF m_shift; // from the outlines' frame to the band's rows
    const int m_height;
    bool m_translated = false; // the painter by m_shift
    QPainterPath m_part;
    std::vector<QPointF> m_points;
};

// Strokes the pieces into a clear picture whose top left is origin in the
// pieces' frame: in one piece, or in bands of rows at once, each band
// stroking in order every piece whose ink (reach about its vertices) may
// meet the band's rows, whole (so dashes, caps and joins fall where they
// fall in one piece). Each pixel is blended by the strokes over it in the
// same order, by one band alone, with the cover Qt gives it in one piece:
// - a pen of a pixel or less Qt draws line by line, clipping each line to
//   the device first (which shifts its steps): each band draws on the
//   whole picture, clipped to its rows (a clip only drops pixels);
// - a wider pen Qt strokes into an outline in the painter's frame and
//   fills it: the outlines are made once (the pieces shared out among the
//   threads) and each band fills them on an image of its rows alone,
//   shifted by its top, whole pixels (the same cover; a band leaves out
//   the rows of the outlines beyond its own, which are most of the work).
// One piece where a band could not stroke as the whole does: a piece Qt
// would not rasterize as it is given (the shown-part helper splits it by
// what the painter shows), a cosmetic wide pen (stroked in the device's
// frame), or dashes on a picture the device cuts (Qt skips the dashes of
// lines beyond the device by a sum of its own).
void strokePicture(QImage& image, QPoint origin, const QPen& pen, QPainter::RenderHints hints,
                   const std::vector<QPoint>& points, const QVector<int>& ends, int reach)
{
    const int rows = image.height();
    const QRect picture(origin, image.size());
    const bool fine = pen.widthF() <= 1;
    int bands = mostBands(pen, rows);
    std::vector<std::pair<int, int>> spans; // each piece's rows in the picture, its ink's reach included
    if (bands > 1 && !bandSpans(pen, points, ends, picture, reach, spans))
        bands = 1;
    if (bands <= 1) {
        QPainter strokes(&image);
        strokes.setRenderHints(hints);
        // Qt strokes a pen of a pixel or less several times faster within
        // a clip of one rectangle than on a device with no clip; the whole
        // picture drops no pixel (as in a band, which clips to its rows).
        if (fine)
            strokes.setClipRect(image.rect());
        strokes.setPen(pen);
        strokes.translate(-origin);
        strokePieces(strokes, points, ends);
        return;
    }
    // Bands of about equal work.
    std::vector<double> work;
    const double total = rowWork(points.data(), ends.constData(), ends.size(), origin.y(), rows, work);
    std::vector<int> cuts{0};
    double sum = 0;
    for (int y = 0; y < rows; ++y) {
        sum += work[size_t(y)];
        if (int(cuts.size()) < bands && sum * bands >= total * double(cuts.size()))
            cuts.push_back(y + 1);
    }
    if (cuts.back() < rows)
        cuts.push_back(rows);
    bands = int(cuts.size()) - 1;
    std::vector<std::vector<int>> pieces(static_cast<size_t>(bands));
    for (int i = 0; i < ends.size(); ++i) {
        const int first = int(std::upper_bound(cuts.begin(), cuts.end(), spans[size_t(i)].first) - cuts.begin()) - 1;
        for (int b = std::max(0, first); b < bands && cuts[size_t(b)] <= spans[size_t(i)].second; ++b)
            pieces[size_t(b)].push_back(i);
    }
    // Every band paints an image of its own over the same pixels (a
    // painter holds the image it paints). The pen's dash pattern is made
    // when first asked for: here, before the threads share the pen.
    uchar* bits = image.bits();
    (void)pen.dashPattern();
    // A thin pen's caps reach back along the line: only flat ends may be left out.
    const bool trimmed = pen.style() == Qt::SolidLine && pen.capStyle() == Qt::FlatCap;
    const qsizetype line = image.bytesPerLine();
    // Each piece's outline; each band fills the part of it that can reach
    // its rows, made on the band's thread just before (one part's room at
    // a time, never memory of all of them).
    std::vector<FlatOutline> outlines;
    std::vector<OutlineRoom> rooms; // each thread's outlines
    if (!fine) {
        outlines.resize(size_t(ends.size()));
        rooms.resize(size_t(bands));
        const int count = ends.size();
        runAtOnce(bands, [&](int share) {
            const int first = int(qint64(count) * share / bands), last = int(qint64(count) * (share + 1) / bands);
            outlinePieces(pen, points.data(), ends.constData(), first, last, rooms[size_t(share)], outlines.data());
        });
    }
    runAtOnce(bands, [&](int b) {
        const int top = cuts[size_t(b)], height = cuts[size_t(b) + 1] - top;
        QImage device = fine ? QImage(bits, image.width(), rows, line, image.format())
                             : QImage(bits + top * line, image.width(), height, line, image.format());
        QPainter strokes(&device);
        strokes.setRenderHints(hints);
        if (fine) {
            strokes.setClipRect(0, top, image.width(), height);
            strokes.setPen(pen);
            strokes.translate(-origin);
            // Every piece lies where Qt rasterizes it as given (else one band).
            // A solid pen's piece with flat caps leaves out the steps that lie
            // wholly above or below the band's rows (and the row about them
            // that a smoothed thin line inks, with one to spare), at its ends
            // and between its runs that come near them: Qt draws each step of
            // a thin line on its own, clipped away these draw nothing, the pen
            // has no pattern whose place they would shift, and the new ends'
            // caps add nothing.
            constexpr int kThinReach = 2;
            const int low = origin.y() + top - kThinReach, high = origin.y() + top + height + kThinReach;
            const QPoint* p = points.data();
            auto beyond = [low, high, p](int k) {
                const int a = p[k].y(), c = p[k + 1].y();
                return (a < low && c < low) || (a > high && c > high);
            };
            for (int i : pieces[size_t(b)]) {
                const int from = i ? ends[i - 1] : 0, end = ends[i];
                if (!trimmed) {
                    strokePiece(strokes, points, from, end, true);
                    continue;
                }
                for (int k = from; k + 1 < end;) {
                    while (k + 1 < end && beyond(k))
                        ++k;
                    const int first = k;
                    while (k + 1 < end && !beyond(k))
                        ++k;
                    if (k > first)
                        strokePiece(strokes, points, first, k + 1, true);
                }
            }
        } else {
            OutlineFill fill(strokes, pen, origin, top, height);
            for (int i : pieces[size_t(b)])
                fill.Fill(outlines[size_t(i)]);
        }
    });
}

// The factor that makes the premultiplied pixel of ink out of its alpha
// alone, where the ink's picture may be filled as its alpha alone (an image
// of a byte a pixel, which Qt fills faster); 0 where it may not. The ink is
// opaque and solid, each of its channels 0 or 255: source-over blends a
// channel c of it onto d at a cover a to c * a / 255 + d * (255 - a) / 255,
// to the nearest whole (or each product so); where c is 255 that is the
// very sum the alpha takes, from the same 0, and where c is 0 it stays 0.
// So each channel is the alpha or 0, exactly.
quint32 alphaInk(const QBrush& ink)
{
    if (ink.style() != Qt::SolidPattern)
        return 0;
    const QRgba64 c = ink.color().rgba64();
    auto whole = [](quint16 v) { return v == 0 || v == 0xffff; };
    if (c.alpha() != 0xffff || !whole(c.red()) || !whole(c.green()) || !whole(c.blue()))
        return 0;
    auto one = [](quint16 v, quint32 place) { return v ? place : 0u; };
    return 0x01000000u | one(c.red(), 0x010000u) | one(c.green(), 0x0100u) | one(c.blue(), 0x01u);
}

// Lays the picture with its top left at point (in the painter's frame) as
// drawImage lays it, in bands of rows at once on threads of Qt's pool: each
// band draws its rows of the picture with a painter of its own on those
// rows of the device (Qt blends a picture laid on whole pixels row by row,
// so each pixel is blended as in one call). One call where the painter does
// not lay whole pixels of an image unclipped, or the picture is small.
void layPicture(QPainter& painter, QPoint point, const QImage& picture)
{
    constexpr int kBandRows = 64;
    constexpr int kMostBands = 8;
    constexpr qint64 kLeastPixels = qint64(1) << 18;
    QRect device;
    QImage* target = DXLaysWholePixels(painter, device) ? DXRasterImage(painter) : nullptr;
    const QPoint at = point - device.topLeft(); // on the device
    const QRect shown = target ? QRect(at, picture.size()) & target->rect() : QRect();
    const int bands = std::min({kMostBands, QThread::idealThreadCount(), shown.height() / kBandRows});
    if (!target || painter.hasClipping() || !target->isDetached() || bands < 2
        || qint64(shown.width()) * shown.height() < kLeastPixels) {
        painter.drawImage(point, picture);
        return;
    }
    uchar* const bits = target->bits();
    const qsizetype line = target->bytesPerLine();
    auto lay = [&](int b) {
        const int top = shown.top() + int(qint64(shown.height()) * b / bands);
        const int bottom = shown.top() + int(qint64(shown.height()) * (b + 1) / bands);
        QImage rows(bits + top * line, target->width(), bottom - top, line, target->format());
        QPainter band(&rows);
        band.drawImage(QPoint(shown.left(), 0), picture,
                       QRect(shown.left() - at.x(), top - at.y(), shown.width(), bottom - top));
    };
    runAtOnce(bands, lay);
}

} // namespace

// The picture of a long walk's pieces with a wide pen, stroked while the
// walk goes on, as strokePicture strokes it: the pieces are handed over in
// batches as the walk closes them (on the pen's thread), their outlines are
// made on helper threads as soon as they come, and each band of rows
// fills, batch after batch in the walk's order, the outlines that reach its
// rows. So every pixel is blended by the same fills in the same order. The
// picture's place holds all the ink the walk can lay (a band's cover is
// that of the whole outline at any whole shift); its rows are cut into
// bands before there is any work to weigh, more bands than threads, each
// taken in turn by a thread with nothing else to do (the one of the most
// work first), and a band of much of the work in two once the batches
// made weigh it. An ink that may be filled as its alpha alone (alphaInk)
// is: each band then lays its rows into the picture once it has filled
// every batch. Where a piece cannot be stroked in bands, no picture.
class CDrawObject_Geometry_Analytic_Define::StrokeAhead
{
public:
    // The pieces of kept, while the walk hands over the very same, are
    // held back (the picture laid again would make them for nothing).
    StrokeAhead(const QPen& pen, QPainter::RenderHints hints, const QRect& place, int reach,
                const std::vector<QPoint>* kept, const QVector<int>* keptEnds)
        : m_pen(pen)
        , m_hints(hints)
        , m_place(place)
        , m_reach(reach)
        , m_kept(kept)
        , m_keptEnds(keptEnds)
        , m_alphaInk(alphaInk(pen.brush()))
    {
        // The dash pattern is made when first asked for: here, before the
        // threads share the pen.
        (void)m_pen.dashPattern();
    }

    ~StrokeAhead() { Stop(); }

    // Whether a picture at the place may be stroked in bands.
    bool Banded() const { return m_pen.widthF() > 1 && mostBands(m_pen, m_place.height()) > 1; }

    // The pieces closed since the last call (on the pen's thread while
    // the walk goes on, here once it is over); last: the walk is over.
    void Hand(const std::vector<QPoint>& points, const QVector<int>& ends, bool last)
    {
        const int count = ends.size();
        if (m_kept) {
            // The same pieces as kept so far: none handed over yet.
            const int from = m_checked ? ends[m_checked - 1] : 0, to = count ? ends[count - 1] : 0;
            const bool same = (last ? count == m_keptEnds->size() : count <= m_keptEnds->size())
                              && std::equal(ends.begin() + m_checked, ends.end(), m_keptEnds->begin() + m_checked)
                              && std::equal(points.begin() + from, points.begin() + to, m_kept->begin() + from);
            if (same) {
                m_checked = count;
                return;
            }
            m_kept = nullptr;
        }
        // Nothing before the pieces have the vertices of a picture kept.
        if (!count || ends[count - 1] < kKeptVertices)
            return;
        while (m_handed < count && (last || count - m_handed >= kBatchPieces)) {
            if (!m_launched && (m_unlaunched || !(m_launched = Launch()))) {
                m_unlaunched = true;
                return;
            }
            const int to = std::min(count, m_handed + kBatchPieces);
            auto batch = std::make_unique<Batch>();
            const int base = m_handed ? ends[m_handed - 1] : 0;
            batch->points.assign(points.begin() + base, points.begin() + ends[to - 1]);
            batch->ends.reserve(size_t(to - m_handed));
            for (int i = m_handed; i < to; ++i)
                batch->ends.push_back(ends[i] - base);
            m_handed = to;
            {
                std::lock_guard<std::mutex> hold(m_lock);
                m_batches.push_back(std::move(batch));
            }
            // For one thread to make its outlines.
            m_moved.notify_one();
        }
    }

    // After the last pieces are handed over: the picture of all of them
    // (at Place()), once every band has filled them; false where there is
    // none (a piece no band may stroke, or all of them held back).
    bool Finish()
    {
        if (!m_launched)
            return false;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_over = true;
        }
        m_moved.notify_all();
        // The pen's thread is back in the pool, and this thread helps too.
        StartPooled();
        Work();
        Join();
        return !m_failed;
    }

    QRect Place() const { return m_place; }
    QImage& Image() { return m_image; }

private:
    // Pieces handed over at a time; bands of rows for each thread, and the
    // fewest rows of a band. A tall picture takes bands of about kBandRows
    // (their pixels stay in the core's cache while it fills them).
    static constexpr int kBatchPieces = 16;
    static constexpr int kBandsPerThread = 2;
    static constexpr int kLeastRows = 16;
    static constexpr int kBandRows = 20;
    // A band whose rows hold more than kChainShare of a thread's share of
    // the work (as the batches made so far weigh it, kWeighedBatches of them
    // at least) is cut in two of about equal work, of kFewestRows or more:
    // one band's fills follow one another, and a band of much work would
    // fill on alone after the others (the rows of a figure's turning points
    // hold several times the work of the others).
    static constexpr double kChainShare = 0.6;
    static constexpr size_t kWeighedBatches = 8;
    static constexpr int kFewestRows = 5;

    struct Batch
    {
        std::vector<QPoint> points;
        std::vector<int> ends;
        std::vector<std::pair<int, int>> spans; // the rows of each piece's ink in the picture
        OutlineRoom room;
        std::vector<FlatOutline> outlines;
        std::vector<double> work; // of its fills, by row of the picture (rowWork)
        bool made = false; // the outlines (under the lock)
    };

    // A band's rows (an image of their own, cleared before its first fill)
    // and, under the lock, whether a thread fills it or lays it, the batch
    // it fills next and whether its rows of the picture are laid.
    struct Band
    {
        int top = 0, height = 0;
        std::unique_ptr<QImage> device;
        bool busy = false;
        size_t next = 0;
        bool laid = false;
    };

    // The picture, its bands and the helpers (with the walk's two threads
    // and this one, as many threads as cores); false where there are none.
    bool Launch()
    {
        const int rows = m_place.height();
        const int threads = std::max(1, QThread::idealThreadCount() - 2);
        const int bands = std::max(std::min(threads * kBandsPerThread, rows / kLeastRows), rows / kBandRows);
        if (bands <= 1)
            return false;
        m_image = QImage(m_place.size(), QImage::Format_ARGB32_Premultiplied);
        if (m_image.isNull())
            return false;
        // The bands' images: of the picture, or of the ink's alpha alone.
        if (m_alphaInk)
            m_alpha = QImage(m_place.size(), QImage::Format_Alpha8);
        m_alphaInk = m_alpha.isNull() ? 0 : m_alphaInk;
        QImage& filled = m_alphaInk ? m_alpha : m_image;
        m_rows = filled.bits();
        m_rowBytes = filled.bytesPerLine();
        m_format = filled.format();
        m_pixels = m_image.bits();
        m_bands.resize(size_t(bands));
        for (int b = 0; b < bands; ++b) {
            Band& band = m_bands[size_t(b)];
            band.top = int(qint64(rows) * b / bands);
            band.height = int(qint64(rows) * (b + 1) / bands) - band.top;
            band.device = Device(band);
        }
        m_rowWork.assign(size_t(rows) + 1, 0);
        // On threads of Qt's pool (kept between paints: no thread to start
        // and no memory of its own to set up, most of the time), else on
        // threads of their own.
        m_helpers = threads;
        int started = 0;
        for (; started < threads && StartPooled(); ++started) {
        }
        try {
            for (; started < threads; ++started)
                m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
        }
        if (started == 0) {
            m_image = QImage();
            m_alpha = QImage();
            return false;
        }
        return true;
    }

    // A helper on a thread of Qt's pool; false where none is free.
    bool StartPooled()
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            ++m_pooled;
        }
        const bool pooled = QThreadPool::globalInstance()->tryStart([this] {
            Work();
            // The last touch of this object: Join may end it once the lock is free.
            std::lock_guard<std::mutex> hold(m_lock);
            --m_pooled;
            m_moved.notify_all();
        });
        if (!pooled) {
            std::lock_guard<std::mutex> hold(m_lock);
            --m_pooled;
        }
        return pooled;
    }

    void Stop()
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_stop = true;
        }
        m_moved.notify_all();
        Join();
    }

    void Join()
    {
        for (std::thread& t : m_threads)
            t.join();
        m_threads.clear();
        std::unique_lock<std::mutex> hold(m_lock);
        m_moved.wait(hold, [this] { return m_pooled == 0; });
    }

    // The outlines of a batch; false where a piece may not be stroked in bands.
    bool Make(Batch& batch) const
    {
        const int count = int(batch.ends.size());
        if (!bandSpans(m_pen, batch.points, batch.ends, m_place, m_reach, batch.spans))
            return false;
        batch.outlines.resize(size_t(count));
        outlinePieces(m_pen, batch.points.data(), batch.ends.data(), 0, count, batch.room, batch.outlines.data());
        rowWork(batch.points.data(), batch.ends.data(), count, m_place.top(), m_place.height(), batch.work);
        return true;
    }

    // The work of the rows [top, bottom) in the batches made so far.
    double RowsWork(int top, int bottom) const { return m_rowWork[size_t(bottom)] - m_rowWork[size_t(top)]; }

    // Cuts the band (no thread fills it) in two of about equal work while
    // it holds too much of it (kChainShare), the lower one a band of its own;
    // whether it did.
    bool Cut(Band& band)
    {
        if (m_prefix < kWeighedBatches)
            return false;
        bool cut = false;
        const double most = RowsWork(0, m_place.height()) * kChainShare / double(m_helpers + 1);
        while (band.height >= 2 * kFewestRows && RowsWork(band.top, band.top + band.height) > most) {
            const int bottom = band.top + band.height;
            const double half = (m_rowWork[size_t(band.top)] + m_rowWork[size_t(bottom)]) / 2;
            const int at = std::clamp(int(std::lower_bound(m_rowWork.begin() + band.top, m_rowWork.begin() + bottom, half)
                                          - m_rowWork.begin()),
                                      band.top + kFewestRows, bottom - kFewestRows);
            Band& lower = m_bands.emplace_back();
            lower.top = at;
            lower.height = bottom - at;
            lower.next = band.next;
            lower.device = Device(lower);
            band.height = at - band.top;
            band.device = Device(band);
            cut = true;
        }
        return cut;
    }

    std::unique_ptr<QImage> Device(const Band& band)
    {
        return std::make_unique<QImage>(m_rows + band.top * m_rowBytes, m_place.width(), band.height, m_rowBytes,
                                        m_format);
    }

    // The band's rows of the ink's alpha laid into the picture.
    void Lay(const Band& band)
    {
        const int width = m_place.width();
        const qsizetype line = m_image.bytesPerLine();
        for (int y = band.top; y < band.top + band.height; ++y) {
            const uchar* alpha = m_rows + y * m_rowBytes;
            auto* pixel = reinterpret_cast<quint32*>(m_pixels + y * line);
            for (int x = 0; x < width; ++x)
                pixel[x] = alpha[x] * m_alphaInk;
        }
    }

    // The band's fills of the batches [first, last) (their outlines made),
    // of each outline that reaches its rows.
    void Fill(Band& band, size_t first, size_t last, const std::vector<const Batch*>& batches)
    {
        if (first == 0) {
            uchar* rows = band.device->bits();
            std::fill(rows, rows + band.height * band.device->bytesPerLine(), uchar(0));
        }
        QPainter strokes(band.device.get());
        strokes.setRenderHints(m_hints);
        OutlineFill fill(strokes, m_pen, m_place.topLeft(), band.top, band.height);
        const int bottom = band.top + band.height;
        for (size_t k = first; k < last; ++k) {
            const Batch& batch = *batches[k - first];
            for (size_t i = 0; i < batch.outlines.size(); ++i) {
                const std::pair<int, int>& span = batch.spans[i];
                if (span.first < bottom && span.second >= band.top)
                    fill.Fill(batch.outlines[i]);
            }
        }
    }

    // A thread's part, in turn: the outlines of the next batch handed over,
    // or else the fills of a band no thread fills, of the batches it has
    // not filled whose outlines are made; until every band has filled every
    // batch of the walk.
    void Work()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        std::vector<const Batch*> ready;
        try {
            while (!m_stop && !m_failed) {
                if (m_taken < m_batches.size()) {
                    Batch* batch = m_batches[m_taken++].get();
                    hold.unlock();
                    const bool made = Make(*batch);
                    hold.lock();
                    batch->made = true;
                    m_failed = m_failed || !made;
                    // The rows' work of the batches made one after another from
                    // the first (each batch's own then let go: the room of a tall
                    // picture's rows in every batch would add up).
                    for (; m_prefix < m_batches.size() && m_batches[m_prefix]->made; ++m_prefix) {
                        std::vector<double>& work = m_batches[m_prefix]->work;
                        double sum = 0;
                        for (size_t y = 0; y < work.size(); ++y) {
                            sum += work[y];
                            m_rowWork[y + 1] += sum;
                        }
                        std::vector<double>().swap(work);
                    }
                    m_moved.notify_all();
                    continue;
                }
                // The band of the most work in the batches it may fill
                // (they follow one another from its next: a longer chain
                // starts first).
                Band* band = nullptr;
                bool behind = false;
                double most = -1;
                for (Band& b : m_bands) {
                    behind = behind || b.next < m_batches.size();
                    if (b.busy || b.next >= m_prefix)
                        continue;
                    const double work = double(m_prefix - b.next) * (RowsWork(b.top, b.top + b.height) + 1);
                    if (work > most) {
                        most = work;
                        band = &b;
                    }
                }
                if (band) {
                    // The other half for another thread.
                    if (Cut(*band))
                        m_moved.notify_one();
                    const size_t first = band->next;
                    size_t last = first;
                    ready.clear();
                    while (last < m_prefix)
                        ready.push_back(m_batches[last++].get());
                    band->busy = true;
                    hold.unlock();
                    Fill(*band, first, last, ready);
                    hold.lock();
                    band->busy = false;
                    band->next = last;
                    // This thread takes what the band has left; the others
                    // wait for more outlines, or end once the walk's are filled.
                    if (m_over)
                        m_moved.notify_all();
                    continue;
                }
                // Once the walk is over, the rows of a band that has filled
                // every batch, into the picture.
                Band* filled = nullptr;
                for (Band& b : m_bands) {
                    const bool done = b.next >= m_batches.size();
                    behind = behind || (m_alphaInk && !b.laid);
                    if (m_alphaInk && m_over && done && !b.busy && !b.laid && !filled)
                        filled = &b;
                }
                if (filled) {
                    filled->busy = true;
                    hold.unlock();
                    Lay(*filled);
                    hold.lock();
                    filled->busy = false;
                    filled->laid = true;
                    m_moved.notify_all();
                    continue;
                }
                if (m_over && !behind)
                    break;
                m_moved.wait(hold);
            }
        } catch (...) {
            if (!hold.owns_lock())
                hold.lock();
            m_failed = true;
            m_moved.notify_all();
        }
    }

    const QPen m_pen;
    const QPainter::RenderHints m_hints;
    const QRect m_place;
    const int m_reach;
    const std::vector<QPoint>* m_kept;
    const QVector<int>* m_keptEnds;
    // On the handing thread: pieces checked and handed over; whether the
    // helpers started, or could not.
    int m_checked = 0, m_handed = 0;
    bool m_launched = false, m_unlaunched = false;
    quint32 m_alphaInk; // the ink's pixel out of its alpha, where the bands fill that alone
    QImage m_image;
    QImage m_alpha; // the ink's alpha, where the bands fill that
    uchar* m_rows = nullptr; // the bands' images' memory, its lines and their format
    qsizetype m_rowBytes = 0;
    QImage::Format m_format = QImage::Format_Invalid;
    uchar* m_pixels = nullptr; // the picture's
    std::deque<Band> m_bands; // in place while they grow (a band's thread holds it)
    int m_helpers = 0; // the threads meant to help
    std::vector<std::thread> m_threads; // helpers of their own
    // Under the lock:
    std::mutex m_lock;
    std::condition_variable m_moved;
    std::vector<std::unique_ptr<Batch>> m_batches;
    size_t m_taken = 0; // batches whose outlines a thread makes
    int m_pooled = 0; // helpers on Qt's pool that have not ended
    size_t m_prefix = 0; // batches made one after another from the first
    std::vector<double> m_rowWork; // the work of their rows before each row
    bool m_over = false, m_stop = false, m_failed = false;
};

namespace {

// Takes into image (of rect) the picture stroked at place, where its pieces'
// strokes in bands are those of strokePicture on a picture at rect.
bool strokedAhead(const QRect& place, QImage& stroked, QImage& image, const QRect& rect, const QPen& pen,
                  const std::vector<QPoint>& points, const QVector<int>& ends, int reach)
{
    if (!place.contains(rect) || mostBands(pen, rect.height()) <= 1)
        return false;
    if (rect == place) {
        image = std::move(stroked);
        return true;
    }
    std::vector<std::pair<int, int>> spans;
    if (!bandSpans(pen, points, ends, rect, reach, spans))
        return false;
    const QRect within = rect.translated(-place.topLeft());
    // Most of the place: the part on the picture's own memory, which it
    // then holds (a copy would pass over every pixel once more, after the
    // last fill); a copy where it would hold much more than its pixels.
    if (qint64(rect.width()) * rect.height() * 2 >= qint64(place.width()) * place.height()) {
        auto* held = new QImage(std::move(stroked));
        uchar* first = held->bits() + within.top() * held->bytesPerLine() + within.left() * (held->depth() / 8);
        image = QImage(
            first, rect.width(), rect.height(), held->bytesPerLine(), held->format(),
            [](void* whole) { delete static_cast<QImage*>(whole); }, held);
        return true;
    }
    QImage part = stroked.copy(within);
    if (part.isNull())
        return false;
    image = std::move(part);
    return true;
}

} // namespace

// --- the shared part -----------------------------------------------------------------

// What a paint of many vertices stroked, and the picture of those strokes
// on nothing, in the painter's frame.
struct CDrawObject_Geometry_Analytic_Define::PaintPicture
{
    QPen pen;
    std::vector<QPoint> points;
    QVector<int> ends;
    QRect rect;  // the picture's place
    QRect shown; // the device's pixels where the picture holds only those, or none
    QImage image;
};

CDrawObject_Geometry_Analytic_Define::CDrawObject_Geometry_Analytic_Define(CAnalyticGeometryArgu* argu)
    : CGeometryObject(0, 0, 0)
    , m_pArgu(argu)
{
    if (m_pArgu)
        m_pArgu->ResetContent();
}

CDrawObject_Geometry_Analytic_Define::~CDrawObject_Geometry_Analytic_Define() = default;

void CDrawObject_Geometry_Analytic_Define::Assign(CDrawObject* source)
{
    CGeometryObject::Assign(source);
    auto* other = dynamic_cast<CDrawObject_Geometry_Analytic_Define*>(source);
    if (!other || other == this || !m_pArgu || !other->m_pArgu)
        return;
    m_pArgu->Assign(other->m_pArgu.get());
    // A typed curve's copy paints with the same code, without a new check.
    auto* typed = dynamic_cast<CAnalyticGeometryArgu_Typed*>(m_pArgu.get());
    if (auto* from = dynamic_cast<CAnalyticGeometryArgu_Typed*>(other->m_pArgu.get()); typed && from)
        typed->CopyCode(from);
}

// The first coordinate system among the parents (the group the birth
// joins the curve to is a parent too).
CDrawObject_Geometry_Analytic_Coordinate* CDrawObject_Geometry_Analytic_Define::GetCoordinate()
{
    return DXAnalyticCoordinate(m_arrDeriveParent);
}

bool CDrawObject_Geometry_Analytic_Define::Init(int)
{
    // The pages see the selected coordinate system while the dialog runs;
    // the construction protocol links the curve to it afterwards.
    auto* coordinate = dynamic_cast<CDrawObject_Geometry_Analytic_Coordinate*>(DXShapeRoot::FocusObject(this));
    if (coordinate)
        m_arrDeriveParent.append(coordinate);
    bool accepted = true;
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (dialogs->Provides(CDXCommandDialogs::ObjectProperty)) {
        std::unique_ptr<CDXPropertyDialogHandle> dialog(dialogs->CreatePropertyDialog(this));
        accepted = dialog && dialog->Exec() == 1;
    }
    m_arrDeriveParent.clear();
    return accepted;
}

QRect CDrawObject_Geometry_Analytic_Define::GetRect()
{
    CDrawObject_Geometry_Analytic_Coordinate* c = GetCoordinate();
    return c ? c->GetRect() : CGeometryObject::GetRect();
}

// Anywhere in the axis box of the coordinate system, edges included.
bool CDrawObject_Geometry_Analytic_Define::PtInRegion(QPoint devicePoint)
{
    CDrawObject_Geometry_Analytic_Coordinate* c = GetCoordinate();
    if (!c || c->GetPointCount() < 9)
        return false;
    const QPoint corner = c->GetRect().topLeft();
    const QPoint* p = c->m_ptPoints;
    const QPoint a = c->ToDevice(DXAddClamped(corner, QPoint(p[5].x(), p[7].y())));
    const QPoint b = c->ToDevice(DXAddClamped(corner, QPoint(p[6].x(), p[8].y())));
    return devicePoint.x() >= a.x() && devicePoint.x() <= b.x() && devicePoint.y() >= a.y()
           && devicePoint.y() <= b.y();
}

void CDrawObject_Geometry_Analytic_Define::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages,
                                                                     QStringList& titles)
{
    pages << new CPropertyLine(nullptr);
    titles << QStringLiteral("IDS_PROPERTY_TITLE_LINE");
}

// The equation page exchanges the parameters; the line (the point's fill)
// page the curve's record.
void CDrawObject_Geometry_Analytic_Define::OnInitPropertyDialogData(int, CObjectPropertySheet* sheet)
{
    if (auto* values = dynamic_cast<tagAnalyticPageValues*>(sheet)) {
        if (m_pArgu)
            m_pArgu->InitDialogData(values);
        // A typed curve's page previews on a copy of the curve's system.
        if (auto* typed = qobject_cast<CPropertyGeometryAnalyticCurve*>(sheet))
            typed->SetPreviewSource(GetCoordinate(), m_propLine);
    } else if (auto* line = qobject_cast<CPropertyLine*>(sheet)) {
        line->m_propertyLine = m_propLine;
    } else if (auto* fill = qobject_cast<CPropertyFill*>(sheet)) {
        fill->m_propertyFill = m_propFill;
    }
}

// For the equation page: whether anything of the curve shows (the values
// are kept either way).
bool CDrawObject_Geometry_Analytic_Define::OnSavePropertyDialogData(int, CObjectPropertySheet* sheet)
{
    if (auto* values = dynamic_cast<tagAnalyticPageValues*>(sheet)) {
        if (!m_pArgu)
            return false;
        m_pArgu->SaveDialogData(values);
        double start = 0, end = 0, low = 0, high = 0;
        CDrawObject_Geometry_Analytic_Coordinate* c = GetCoordinate();
        return c && m_pArgu->GetDrawRange(start, end, low, high, c);
    }
    if (auto* line = qobject_cast<CPropertyLine*>(sheet)) {
        m_propLine = line->m_propertyLine;
        return true;
    }
    if (auto* fill = qobject_cast<CPropertyFill*>(sheet)) {
        m_propFill = fill->m_propertyFill;
        return true;
    }
    return false;
}

bool CDrawObject_Geometry_Analytic_Define::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_ANALYTIC_CURVE)
        return false;
    if (m_pArgu)
        m_pArgu->Load(device, device->pos() + length);
    return true;
}

void CDrawObject_Geometry_Analytic_Define::OnSaveDeriveProperty(QIODevice* device)
{
    if (!m_pArgu)
        return;
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_ANALYTIC_CURVE, 0);
    m_pArgu->Save(device);
    block.End();
}

void CDrawObject_Geometry_Analytic_Define::DrawNormal(QPainter& painter, QPoint*) { Draw(painter, nullptr); }

double CDrawObject_Geometry_Analytic_Define::PixelStep(CDrawObject_Geometry_Analytic_Coordinate* coordinate,
                                                       bool alongY)
{
    if (!coordinate)
        return 0;
    // One device pixel in whole 0.01 mm, as the root converts it; only at a
    // zoom where a pixel is less than one hundredth of a millimetre, which
    // that truncates to 0, the unrounded length.
    double length = double(DXShapeRoot::PixelToMM(coordinate, 1));
    if (!(length > 0)) {
        const double pixel = DXShapeRoot::DblMMToPixel(coordinate, 1.0);
        if (!(pixel > 0) || !std::isfinite(pixel))
            return 0;
        length = 1.0 / pixel;
    }
    return length / (alongY ? coordinate->YScale() : coordinate->XScale());
}

// Inline: a paint converts every sample through it.
inline bool CDrawObject_Geometry_Analytic_Define::DevicePoint(QPoint& point, double x, double y, const PaintFrame& frame)
{
    if (!frame.coordinate)
        return false;
    if (frame.inverse)
        std::swap(x, y);
    // A point outside the axes is not drawn: the test alone, without the
    // conversion to the device (most samples of a long parametric range);
    // a point inside is converted from the test's frame point.
    QPoint axes;
    if (!frame.axes.ToFrame(axes, x, y))
        return false;
    if (frame.plain)
        point = frame.device.ToDevice(axes);
    else if (!frame.coordinate->ConvToPtDraw(point, x, y, frame.corner))
        return false;
    if (frame.relative)
        point = DXSubClamped(point, frame.centre);
    return true;
}

// The same through the places the frame keeps: each row's device y (and
// each column's device x, where columns are kept) is that of the plain
// conversion, which it is taken from the first time.
inline bool CDrawObject_Geometry_Analytic_Define::DevicePoint(QPoint& point, double x, double y, PaintFrame& frame)
{
    if (frame.rows.empty()) {
        // Through a point of its own, so that the caller's stays in registers.
        QPoint converted;
        const bool in = DevicePoint(converted, x, y, static_cast<const PaintFrame&>(frame));
        point = converted;
        return in;
    }
    if (frame.inverse)
        std::swap(x, y);
    QPoint axes;
    if (!frame.axes.ToFrame(axes, x, y))
        return false;
    // A row whose place is kNotYet itself is converted every time: the same place.
    int& row = frame.rows[size_t(qint64(axes.y()) - frame.axes.top)];
    if (row == PaintFrame::kNotYet)
        row = frame.DeviceY(axes.y());
    int column = 0;
    if (frame.columns.empty()) {
        column = frame.DeviceX(axes.x());
    } else {
        int& kept = frame.columns[size_t(qint64(axes.x()) - frame.axes.left)];
        if (kept == PaintFrame::kNotYet)
            kept = frame.DeviceX(axes.x());
        column = kept;
    }
    point = QPoint(column, row);
    return true;
}

void CDrawObject_Geometry_Analytic_Define::KeepPlaces(PaintFrame& frame, qint64 samples)
{
    // The most places kept, and how many a sample may cost.
    constexpr qint64 kMostPlaces = 1 << 20;
    constexpr qint64 kPlacesPerSample = 16;
    if (!frame.coordinate || !frame.plain || !frame.axes.axes || samples < 256)
        return;
    const qint64 rows = qint64(frame.axes.bottom) - frame.axes.top + 1;
    if (rows <= 0 || rows > kMostPlaces || rows > samples * kPlacesPerSample)
        return;
    frame.rows.assign(size_t(rows), PaintFrame::kNotYet);
    const qint64 columns = qint64(frame.axes.right) - frame.axes.left + 1;
    if (columns > 0 && columns <= kMostPlaces && columns <= samples * kPlacesPerSample)
        frame.columns.assign(size_t(columns), PaintFrame::kNotYet);
}

bool CDrawObject_Geometry_Analytic_Define::DevicePoint(QPoint& point, double x, double y,
                                                       CDrawObject_Geometry_Analytic_Coordinate* coordinate)
{
    return DevicePoint(point, x, y, GetPaintFrame(coordinate));
}

CDrawObject_Geometry_Analytic_Define::PaintFrame
CDrawObject_Geometry_Analytic_Define::GetPaintFrame(CDrawObject_Geometry_Analytic_Coordinate* coordinate)
{
    PaintFrame frame;
    frame.coordinate = coordinate ? coordinate : GetCoordinate();
    if (!frame.coordinate)
        return frame;
    frame.corner = frame.coordinate->GetRect().topLeft();
    frame.relative = !coordinate;
    frame.inverse = m_pArgu && m_pArgu->IsInverseForm();
    frame.plain = !dynamic_cast<CDrawObject_Geometry_Analytic_Coordinate_Preview*>(frame.coordinate);
    frame.axes = frame.coordinate->GetAxesMap();
    if (frame.plain)
        frame.device = frame.coordinate->GetFrameMap(frame.corner);
    if (frame.relative)
        frame.centre = GetDeviceRotateCenter();
    return frame;
}

void CDrawObject_Geometry_Analytic_Define::Draw(QPainter& painter, CDrawObject_Geometry_Analytic_Coordinate* coordinate)
{
    if (m_bDrawDragShape || !m_pArgu)
        return;
    CDrawObject_Geometry_Analytic_Coordinate* c = coordinate ? coordinate : GetCoordinate();
    double start = 0, end = 0, low = 0, high = 0;
    if (!c || !m_pArgu->GetDrawRange(start, end, low, high, c))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    PaintFrame frame = GetPaintFrame(coordinate);
    CurvePieces pieces(painter);
    const double step = PixelStep(c), width = painter.pen().widthF();
    qint64 samples = 0;
    if (const double walk = DXCurveStep(step, start, end, width); walk > 0 && start <= end) {
        samples = qint64(std::floor((end - start) / walk)) + 2;
        pieces.Reserve(samples);
        KeepPlaces(frame, samples);
    }
    auto penStep = [&](double x, double y, bool move) {
        QPoint point;
        if (DevicePoint(point, x, y, frame))
            pieces.Step(point, move);
        else
            pieces.Lift();
    };
    // A long walk through the places the frame keeps (which touch nothing
    // but the frame and the pieces) is walked beside its evaluation, and
    // the picture of its pieces stroked meanwhile where it may be.
    const bool alongside = !frame.rows.empty() && samples >= kHandedWalk && QThread::idealThreadCount() >= 2;
    std::unique_ptr<StrokeAhead> ahead = alongside ? StrokeWhileWalking(painter, frame) : nullptr;
    auto chunkTaken = [&] {
        if (ahead)
            ahead->Hand(pieces.Walked(), pieces.Closed(), false);
    };
    if (!alongside || !walkAlongside(*m_pArgu, start, end, step, width, !ahead, penStep, chunkTaken)) {
        ahead.reset();
        DXSampleCurve(*m_pArgu, start, end, step, width, penStep);
    }
    StrokePieces(painter, pieces.Points(), pieces.Ends(), ahead.get());
    painter.restore();
}

// Blending is associative: the strokes blended into a clear picture, and
// the picture onto the page, give the strokes' pixels on the page (to a
// level of rounding). A curve of many vertices is drawn so, and the
// picture is laid again while a paint strokes the very same pieces with
// the same pen (the page drawn again for another object, or scrolled with
// the curve in view), in place of stroking them once more.
std::unique_ptr<CDrawObject_Geometry_Analytic_Define::StrokeAhead>
CDrawObject_Geometry_Analytic_Define::StrokeWhileWalking(const QPainter& painter, const PaintFrame& frame)
{
    const QPen pen = painter.pen();
    QRect device;
    if (pen.style() == Qt::NoPen || pen.widthF() <= 1 || pen.isCosmetic() || painter.hasClipping()
        || !frame.axes.axes || !DXLaysWholePixels(painter, device))
        return nullptr;
    // Every point the walk draws lies in the axis box: its picture's place
    // is within the box's ink.
    const QRect box =
        QRect(QPoint(frame.DeviceX(frame.axes.left), frame.DeviceY(frame.axes.top)),
              QPoint(frame.DeviceX(frame.axes.right), frame.DeviceY(frame.axes.bottom)))
            .normalized();
    const double reach = std::ceil(DXPenReach(pen));
    const QRect place = (QRectF(box).adjusted(-reach, -reach, reach, reach) & QRectF(device)).toAlignedRect();
    if (place.isEmpty())
        return nullptr;
    const PaintPicture* kept = m_pPaintPicture.get();
    const bool same = kept && kept->pen == pen;
    auto ahead = std::make_unique<StrokeAhead>(pen, painter.renderHints(), place, int(reach) + 1,
                                               same ? &kept->points : nullptr, same ? &kept->ends : nullptr);
    if (!ahead->Banded())
        return nullptr;
    return ahead;
}

void CDrawObject_Geometry_Analytic_Define::StrokePieces(QPainter& painter, std::vector<QPoint>& points,
                                                        QVector<int>& ends, StrokeAhead* ahead)
{
    // The last pieces, while the kept ones they are matched with stand.
    if (ahead)
        ahead->Hand(points, ends, true);
    const QPen pen = painter.pen();
    if (pen.style() == Qt::NoPen) {
        m_pPaintPicture.reset();
        return;
    }
    const double reach = std::ceil(DXPenReach(pen));
    QRect device;
    const bool keep = points.size() >= size_t(kKeptVertices) && !painter.hasClipping()
                      && DXLaysWholePixels(painter, device);
    // The ink of all the pieces, or of what the device shows of it.
    const QRectF ink = keep ? QRectF(pieceBounds(points, 0, int(points.size()))).adjusted(-reach, -reach, reach, reach)
                            : QRectF();
    const bool whole = QRectF(device).contains(ink);
    const QRect rect = (whole ? ink : ink & QRectF(device)).toAlignedRect();
    if (!keep || rect.isEmpty()) {
        m_pPaintPicture.reset();
        strokePieces(painter, points, ends);
        return;
    }
    const QRect shown = whole ? QRect() : device;
    PaintPicture* kept = m_pPaintPicture.get();
    if (!kept || kept->shown != shown || kept->pen != pen || kept->ends != ends || kept->points != points) {
        m_pPaintPicture.reset();
        auto picture = std::make_unique<PaintPicture>();
        picture->image = QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
        if (picture->image.isNull()) {
            strokePieces(painter, points, ends);
            return;
        }
        if (!ahead || !ahead->Finish()
            || !strokedAhead(ahead->Place(), ahead->Image(), picture->image, rect, pen, points, ends, int(reach) + 1)) {
            picture->image.fill(Qt::transparent);
            strokePicture(picture->image, rect.topLeft(), pen, painter.renderHints(), points, ends, int(reach) + 1);
        }
        picture->pen = pen;
        picture->points.swap(points);
        picture->ends.swap(ends);
        picture->rect = rect;
        picture->shown = shown;
        m_pPaintPicture = std::move(picture);
        kept = m_pPaintPicture.get();
    }
    layPicture(painter, kept->rect.topLeft(), kept->image);
}

// --- the point -----------------------------------------------------------------------

CDrawObject_Geometry_Analytic_Define_Point::CDrawObject_Geometry_Analytic_Define_Point()
    : CDrawObject_Geometry_Analytic_Define(new CAnalyticGeometryArgu_Point)
{
    m_propFill.m_nKind = 1;
    m_propLine.m_nWidth = 50; // the radius of the dot
}

void CDrawObject_Geometry_Analytic_Define_Point::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages,
                                                                           QStringList& titles)
{
    pages << new CPropertyGeometryAnalyticPoint(nullptr) << new CPropertyFill(nullptr);
    titles << QStringLiteral("IDS_PROPERTY_COORDINATE") << QStringLiteral("IDS_PROPERTY_TITLE_FILL");
}

void CDrawObject_Geometry_Analytic_Define_Point::DrawNormal(QPainter& painter, QPoint*)
{
    auto* argu = static_cast<CAnalyticGeometryArgu_Point*>(m_pArgu.get());
    QPoint centre;
    if (m_bDrawDragShape || !DevicePoint(centre, argu->m_dX, argu->m_dY, nullptr))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propFill.Select(painter, GetDrawModes());
    if (m_bHighLight)
        painter.setBrush(QColor::fromRgba(GetPenColor()));
    painter.setPen(Qt::NoPen);
    const long width = long(std::trunc(DXShapeRoot::DblMMToPixel(this, m_propLine.m_nWidth)));
    const int r = width > 1 ? int(std::min<long>(width, 10000)) : 2;
    painter.drawEllipse(QRect(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
    painter.restore();
}

// --- the straight line -------------------------------------------------------------------

CDrawObject_Geometry_Analytic_Define_Line::CDrawObject_Geometry_Analytic_Define_Line()
    : CDrawObject_Geometry_Analytic_Define(new CAnalyticGeometryArgu_Line)
{
}

// One segment between the ends of the part that shows.
void CDrawObject_Geometry_Analytic_Define_Line::DrawNormal(QPainter& painter, QPoint*)
{
    CDrawObject_Geometry_Analytic_Coordinate* c = GetCoordinate();
    double x0 = 0, x1 = 0, low = 0, high = 0;
    if (m_bDrawDragShape || !c || !m_pArgu->GetDrawRange(x0, x1, low, high, c))
        return;
    const double y0 = x0 != x1 ? m_pArgu->Y(x0) : low;
    const double y1 = x0 != x1 ? m_pArgu->Y(x1) : high;
    QPoint a, b;
    c->ConvToPtDraw(a, x0, y0);
    c->ConvToPtDraw(b, x1, y1);
    const QPoint centre = GetDeviceRotateCenter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    painter.drawLine(DXSubClamped(a, centre), DXSubClamped(b, centre));
    painter.restore();
}

// --- the other curves --------------------------------------------------------------------

#define DX_ANALYTIC_CURVE(Class, Argu) \
    Class::Class()                     \
        : CDrawObject_Geometry_Analytic_Define(new Argu) {}

DX_ANALYTIC_CURVE(CDrawObject_Geometry_Analytic_Define_Parabola, CAnalyticGeometryArgu_Parabola)
DX_ANALYTIC_CURVE(CDrawObject_Geometry_Analytic_Define_Ellipse, CAnalyticGeometryArgu_Ellipse)
DX_ANALYTIC_CURVE(CDrawObject_Geometry_Analytic_Define_Hyperbola, CAnalyticGeometryArgu_Hyperbola)
DX_ANALYTIC_CURVE(CDrawObject_Geometry_Analytic_Define_ExpLog, CAnalyticGeometryArgu_ExpLog)
DX_ANALYTIC_CURVE(CDrawObject_Geometry_Analytic_Define_SinCos, CAnalyticGeometryArgu_SinCos)
DX_ANALYTIC_CURVE(CDrawObject_Geometry_Analytic_Define_AsinAcos, CAnalyticGeometryArgu_ArcsinArccos)
DX_ANALYTIC_CURVE(CDrawObject_Geometry_Analytic_Define_TanCtgAtanActg, CAnalyticGeometryArgu_TgCtgArctgArcctg)
DX_ANALYTIC_CURVE(CDrawObject_Geometry_Analytic_Define_Digital_Curve, CAnalyticGeometryArgu_DigitalCurve)
DX_ANALYTIC_CURVE(CDrawObject_Geometry_Analytic_Define_Polar_Curve, CAnalyticGeometryArgu_PolarCurve)
DX_ANALYTIC_CURVE(CDrawObject_Geometry_Analytic_Define_Equation_Curve, CAnalyticGeometryArgu_EquationCurve)

// The equation page first, then the line.
#define DX_EQUATION_PAGES(Class, Page)                                                              \
    void Class::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) \
    {                                                                                               \
        pages << new Page(nullptr) << new CPropertyLine(nullptr);                                   \
        titles << QStringLiteral("IDS_PROPERTY_EQUATION") << QStringLiteral("IDS_PROPERTY_TITLE_LINE"); \
    }

DX_EQUATION_PAGES(CDrawObject_Geometry_Analytic_Define_Line, CPropertyGeometryAnalyticLine)
DX_EQUATION_PAGES(CDrawObject_Geometry_Analytic_Define_Parabola, CPropertyGeometryAnalyticParabola)
DX_EQUATION_PAGES(CDrawObject_Geometry_Analytic_Define_Ellipse, CPropertyGeometryAnalyticEllipse)
DX_EQUATION_PAGES(CDrawObject_Geometry_Analytic_Define_Hyperbola, CPropertyGeometryAnalyticHyperbola)
DX_EQUATION_PAGES(CDrawObject_Geometry_Analytic_Define_ExpLog, CPropertyGeometryAnalyticExpLog)
DX_EQUATION_PAGES(CDrawObject_Geometry_Analytic_Define_SinCos, CPropertyGeometryAnalyticSinCos)
DX_EQUATION_PAGES(CDrawObject_Geometry_Analytic_Define_AsinAcos, CPropertyGeometryAnalyticArcsinArccos)
DX_EQUATION_PAGES(CDrawObject_Geometry_Analytic_Define_TanCtgAtanActg, CPropertyGeometryAnalyticTgCtgArctgArcctg)
DX_EQUATION_PAGES(CDrawObject_Geometry_Analytic_Define_Digital_Curve, CPropertyGeometryAnalyticDigitalCurve)
DX_EQUATION_PAGES(CDrawObject_Geometry_Analytic_Define_Polar_Curve, CPropertyGeometryAnalyticPolarCurve)
DX_EQUATION_PAGES(CDrawObject_Geometry_Analytic_Define_Equation_Curve, CPropertyGeometryAnalyticEquationCurve)

template <class Curve>
CDrawObject* DXMakeAnalyticCurve(const DXClassIdRow&)
{
    return new Curve;
}

template CDrawObject* DXMakeAnalyticCurve<CDrawObject_Geometry_Analytic_Define_Point>(const DXClassIdRow&);
template CDrawObject* DXMakeAnalyticCurve<CDrawObject_Geometry_Analytic_Define_Line>(const DXClassIdRow&);
template CDrawObject* DXMakeAnalyticCurve<CDrawObject_Geometry_Analytic_Define_Parabola>(const DXClassIdRow&);
template CDrawObject* DXMakeAnalyticCurve<CDrawObject_Geometry_Analytic_Define_Ellipse>(const DXClassIdRow&);
template CDrawObject* DXMakeAnalyticCurve<CDrawObject_Geometry_Analytic_Define_Hyperbola>(const DXClassIdRow&);
template CDrawObject* DXMakeAnalyticCurve<CDrawObject_Geometry_Analytic_Define_ExpLog>(const DXClassIdRow&);
template CDrawObject* DXMakeAnalyticCurve<CDrawObject_Geometry_Analytic_Define_SinCos>(const DXClassIdRow&);
template CDrawObject* DXMakeAnalyticCurve<CDrawObject_Geometry_Analytic_Define_AsinAcos>(const DXClassIdRow&);
template CDrawObject* DXMakeAnalyticCurve<CDrawObject_Geometry_Analytic_Define_TanCtgAtanActg>(const DXClassIdRow&);
template CDrawObject* DXMakeAnalyticCurve<CDrawObject_Geometry_Analytic_Define_Digital_Curve>(const DXClassIdRow&);
template CDrawObject* DXMakeAnalyticCurve<CDrawObject_Geometry_Analytic_Define_Polar_Curve>(const DXClassIdRow&);
template CDrawObject* DXMakeAnalyticCurve<CDrawObject_Geometry_Analytic_Define_Equation_Curve>(const DXClassIdRow&);
