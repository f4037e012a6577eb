#include "foundation/drawobject.h"

#include "layout/documentroot.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "foundation/activeitem.h"
#include "foundation/geometryobject.h"

#include <QBuffer>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

// Parent chains are built by code, never read from data; the bound only
// keeps a chain broken by a fault from hanging the editor.
constexpr int kMaxParentDepth = 4096;

// A paint device that keeps only the bounding box, in device pixels, of the
// ink drawn on it: strokes as their pen draws them, fills, pictures and text.
class InkBoundsEngine : public QPaintEngine
{
public:
    InkBoundsEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPath(const QPainterPath& path) override { addShape(path, true); }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QVector<QPointF>(points, points + n)));
        if (mode != PolylineMode)
            path.closeSubpath();
        addShape(path, mode != PolylineMode);
    }
    void drawPolygon(const QPoint* points, int n, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < n; ++i)
            polygon << QPointF(points[i]);
        drawPolygon(polygon.constData(), polygon.size(), mode);
    }
    void drawLines(const QLineF* lines, int n) override
    {
        QPainterPath path;
        path.reserve(2 * n);
        for (int i = 0; i < n; ++i) {
            path.moveTo(lines[i].p1());
            path.lineTo(lines[i].p2());
        }
        addShape(path, false);
    }
    void drawLines(const QLine* lines, int n) override
    {
        QVector<QLineF> f;
        f.reserve(n);
        for (int i = 0; i < n; ++i)
            f << QLineF(lines[i]);
        drawLines(f.constData(), f.size());
    }
    void drawEllipse(const QRectF& r) override
    {
        QPainterPath path;
        path.addEllipse(r);
        addShape(path, true);
    }
    void drawRects(const QRectF* rects, int n) override
    {
        QPainterPath path;
        for (int i = 0; i < n; ++i)
            path.addRect(rects[i]);
        addShape(path, true);
    }
    void drawPoints(const QPointF* points, int n) override
    {
        QPainterPath path;
        for (int i = 0; i < n; ++i) {
            path.moveTo(points[i]);
            path.lineTo(points[i]);
        }
        addShape(path, false);
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { addInk(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { addInk(r); }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { addInk(r); }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        addInk(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
    }

    // A box by its four sides. The bounds are kept so, not as a corner and
    // a size, so that a shape cut at a side of the clip ends at that side
    // to the last place, and the bounds of many shapes are the least and
    // the greatest of their sides, whatever their order.
    struct Sides
    {
        double left = 0, top = 0, right = 0, bottom = 0;
        // No width and no height (as QRectF::isNull), or either (as
        // QRectF::contains takes an empty box).
        bool null() const { return left == right && top == bottom; }
        bool flat() const { return left == right || top == bottom; }
        bool within(const Sides& o) const
        {
            return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom;
        }
    };
    bool has = false;
    Sides sides;
    // From the device to the frame the bounds are kept in: the device
    // itself, or the unturned frame of a turned object.
    QTransform frame;

    // The whole pixels the bounds touch.
    QRect pixels() const
    {
        return QRect(QPoint(int(std::floor(sides.left)), int(std::floor(sides.top))),
                     QPoint(int(std::ceil(sides.right)) - 1, int(std::ceil(sides.bottom)) - 1));
    }
    // Whether a shape whose ink on the device lies within box leaves the
    // whole pixels the bounds touch as they are: taken as a shape's box is
    // (cut by the clip, in the frame), within the bounds or beyond them in
    // the pixels they touch. In a turned frame, where the clip leaves box
    // whole, the shape's box there lies within local (a box in the
    // painter's coordinates, null if none is known) mapped there and
    // widened by margin too, which for a shape turned as the painter
    // turns it is the nearer.
    bool addsNothing(const QRectF& box, const QRectF& local, double margin) const
    {
        Sides cut;
        switch (clipped(box, cut)) {
        case Clipped::Out: return true;
        case Clipped::Cut: break;
        case Clipped::In:
            cut = inFrame(sidesOf(box));
            if (!frame.isIdentity() && !local.isNull()) {
                const QRectF t = (painter()->combinedTransform() * frame).mapRect(local).adjusted(-margin, -margin, margin, margin);
                if (std::isfinite(t.left()) && std::isfinite(t.top()) && std::isfinite(t.right()) && std::isfinite(t.bottom()))
                    cut = {std::max(cut.left, t.left()), std::max(cut.top, t.top()), std::min(cut.right, t.right()),
                           std::min(cut.bottom, t.bottom())};
            }
            break;
        }
        if (!has || sides.null())
            return false;
        auto low = [](double edge, double bound) { return edge >= bound || std::floor(edge) == std::floor(bound); };
        auto high = [](double edge, double bound) { return edge <= bound || std::ceil(edge) == std::ceil(bound); };
        return low(cut.left, sides.left) && low(cut.top, sides.top) && high(cut.right, sides.right)
               && high(cut.bottom, sides.bottom);
    }

private:
    // The outline as the pen strokes it (its caps, joins and mitres), and
    // the inside where a brush fills it.
    void addShape(const QPainterPath& path, bool filled)
    {
        if (path.isEmpty())
            return;
        const QTransform toDevice = painter()->combinedTransform();
        const QPen& pen = painter()->pen();
        const bool stroked = pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush;
        const double width = std::max(pen.widthF(), 1.0);
        // The farthest a cap or a mitre reaches beyond the path's box.
        const double reach = stroked ? width * DXPenWidthsReach(pen) : 0.0;
        if (has && !sides.null() && stroked && repeatWithin(path, toDevice, pen, filled))
            return;
        // A shape whose widest ink lies within the bounds found so far
        // cannot grow them (the many marks of a field): not stroked.
        if (has) {
            const QRectF box = path.boundingRect();
            const QRectF far = pen.isCosmetic() || !stroked
                                   ? toDevice.mapRect(box).adjusted(-reach, -reach, reach, reach)
                                   : toDevice.mapRect(box.adjusted(-reach, -reach, reach, reach));
            if (holds(inFrame(sidesOf(far))))
                return;
        }
        if (filled && painter()->brush().style() != Qt::NoBrush)
            addPath(path, toDevice);
        if (!stroked)
            return;
        if (path.elementCount() > kDXInkBoundsLongPath) {
            // A long path (a spring, a curve of many points): its box
            // widened by the farthest a cap or a mitre reaches.
            if (pen.isCosmetic())
                addBox(toDevice.map(path).boundingRect().adjusted(-reach, -reach, reach, reach), QTransform());
            else
                addBox(path.boundingRect().adjusted(-reach, -reach, reach, reach), toDevice);
            return;
        }
        {
            // A stroke moves with its path: a shape like the last one
            // stroked, moved (the next mark of a field), takes that
            // stroke's boxes, moved.
            const QPainterPath source = pen.isCosmetic() ? toDevice.map(path) : path;
            const QTransform to = pen.isCosmetic() ? QTransform() : toDevice;
            const QTransform turn = to * frame;
            const QPointF at = source.elementAt(0);
            Stroked* last = strokedLike(source, pen, turn, at);
            if (!last) {
                // Alike shapes may take turns (a spring's back and front
                // halves, a coil's four arcs a turn): the one met longest
                // ago of the few kept makes room.
                last = std::min_element(std::begin(m_kept), std::end(m_kept),
                                        [](const Stroked& a, const Stroked& b) { return a.met < b.met; });
                m_lastAt = int(last - m_kept);
                last->met = ++m_met;
                const QPainterPath shape = source.translated(-at);
                const QPainterPath stroke = strokeOf(shape, pen);
                last->pen = pen;
                last->shape = shape;
                last->turn = turn;
                last->stroke = stroke.boundingRect();
                last->turned = turn.map(stroke).boundingRect().translated(-turn.map(QPointF()));
            }
            if (last->stroke.isValid()) {
                addShown(to.mapRect(last->stroke.translated(at)), last->turned.translated(turn.map(at)));
                return;
            }
        }
        if (pen.isCosmetic()) {
            // Its width is in device pixels, whatever the transform.
            addPath(strokeOf(toDevice.map(path), pen), QTransform());
        } else {
            addPath(strokeOf(path, pen), toDevice);
        }
    }
    // The outline of path's stroke with pen, solid and a pixel wide at least.
    static QPainterPath strokeOf(const QPainterPath& path, const QPen& pen)
    {
        QPainterPathStroker stroker;
        stroker.setWidth(std::max(pen.widthF(), 1.0));
        stroker.setCapStyle(pen.capStyle());
        stroker.setJoinStyle(pen.joinStyle());
        stroker.setMiterLimit(pen.miterLimit());
        return stroker.createStroke(path);
    }
    // Whether a moved by -by (as a.translated(-by) gives it) and b, shapes
    // at the origin, are the same, but for the rounding of moving them
    // there from at.
    static bool sameShapeMoved(const QPainterPath& a, QPointF by, const QPainterPath& b, QPointF at)
    {
        if (a.elementCount() != b.elementCount())
            return false;
        const double near = 1e-9 * (std::abs(at.x()) + std::abs(at.y()) + 1);
        for (int i = 0; i < a.elementCount(); ++i) {
            const QPainterPath::Element &e = a.elementAt(i), &f = b.elementAt(i);
            if (e.type != f.type || std::abs(e.x + -by.x() - f.x) > near || std::abs(e.y + -by.y() - f.y) > near)
                return false;
        }
        return true;
    }
    // Whether a shape like the last one stroked, moved (the next mark of a
    // field), adds nothing: its stroke's box, as the stroke below would add
    // it (cut by the clip as addShown cuts it), and its fill's box with
    // room for the rounding lie within the bounds found so far. Checked
    // without making its stroke or its moved copy, for a field draws tens
    // of thousands of them.
    bool repeatWithin(const QPainterPath& path, const QTransform& toDevice, const QPen& pen, bool filled)
    {
        if (path.elementCount() > kDXInkBoundsLongPath)
            return false;
        const QPainterPath source = pen.isCosmetic() ? toDevice.map(path) : path;
        const QTransform to = pen.isCosmetic() ? QTransform() : toDevice;
        const QTransform turn = to * frame;
        const QPointF at = source.elementAt(0);
        const Stroked* last = &m_kept[m_lastAt];
        if (!last->fits(source, pen, turn, at))
            return false;
        if (!shownWithin(to.mapRect(last->stroke.translated(at)), [&] { return last->turned.translated(turn.map(at)); }))
            return false;
        if (!filled || painter()->brush().style() == Qt::NoBrush)
            return true;
        // A box about the fill's, on the device and in the frame: what
        // addPath adds of it lies within what addShown would add of this.
        constexpr double room = 1e-3;
        const QRectF fill = toDevice.mapRect(path.controlPointRect());
        return shownWithin(fill.adjusted(-room, -room, room, room),
                           [&] { return frame.mapRect(fill).adjusted(-room, -room, room, room); });
    }
    // A shape stroked, moved to the origin, its pen, the transform onto the
    // frame, and its stroke's boxes: unturned, and in the frame (as the
    // origin maps there).
    struct Stroked
    {
        QPainterPath shape;
        QPen pen;
        QTransform turn;
        QRectF stroke, turned;
        quint64 met = 0; // when it was last stroked or taken
        // Whether this stroke is that of source moved from at to the
        // origin, with pen, turned as turn but for where it moves.
        bool fits(const QPainterPath& source, const QPen& pen, const QTransform& turn, QPointF at) const
        {
            return stroke.isValid() && turnsAs(turn, this->turn) && pen == this->pen
                   && sameShapeMoved(source, at, shape, at);
        }
    };
    // The kept stroke of a shape like source moved from at to the origin,
    // its pen the same and its turn differing only by where it moves, the
    // last one looked at first: nullptr if none is kept.
    Stroked* strokedLike(const QPainterPath& source, const QPen& pen, const QTransform& turn, QPointF at)
    {
        for (int k = 0; k < kKeptStrokes; ++k) {
            Stroked& s = m_kept[(m_lastAt + kKeptStrokes - k) % kKeptStrokes];
            if (s.fits(source, pen, turn, at)) {
                m_lastAt = int(&s - m_kept);
                s.met = ++m_met;
                return &s;
            }
        }
        return nullptr;
    }
    // Whether turn differs from was only by where it moves.
    static bool turnsAs(const QTransform& turn, const QTransform& was)
    {
        return turn.m11() == was.m11() && turn.m12() == was.m12() && turn.m21() == was.m21() && turn.m22() == was.m22()
               && turn.type() <= QTransform::TxRotate && was.type() <= QTransform::TxRotate;
    }
    void addInk(const QRectF& r) { addBox(r, painter()->combinedTransform()); }
    void addBox(const QRectF& r, const QTransform& toDevice)
    {
        QPainterPath path;
        path.addRect(r);
        addPath(path, toDevice);
    }
    // path in the coordinates that toDevice maps onto the device.
    void addPath(const QPainterPath& path, const QTransform& toDevice)
    {
        // In a turned frame the shape itself is turned, not its box, which
        // would widen it.
        addShown(toDevice.mapRect(path.boundingRect()), [&] { return (toDevice * frame).map(path).boundingRect(); });
    }
    // shown: the shape's box on the device; turned: its box in the frame.
    template <typename Turned>
    void addShown(const QRectF& shown, Turned turned)
    {
        Sides cut;
        switch (clipped(shown, cut)) {
        case Clipped::Out: return;
        case Clipped::Cut: add(cut); return;
        case Clipped::In: add(sidesOf(frame.isIdentity() ? shown : turned())); return;
        }
    }
    // Whether what addShown adds of the shape lies within the bounds.
    template <typename Turned>
    bool shownWithin(const QRectF& shown, Turned turned) const
    {
        Sides cut;
        switch (clipped(shown, cut)) {
        case Clipped::Out: return true;
        case Clipped::Cut: return holds(cut);
        case Clipped::In: return holds(sidesOf(frame.isIdentity() ? shown : turned()));
        }
        return false;
    }
    static Sides sidesOf(const QRectF& r)
    {
        const QRectF n = r.normalized();
        return {n.left(), n.top(), n.right(), n.bottom()};
    }
    // A box on the device in the frame: the least and greatest of its
    // corners mapped there (each mapped side moves with the box's sides).
    Sides inFrame(const Sides& s) const
    {
        if (frame.isIdentity())
            return s;
        Sides m;
        bool first = true;
        for (const QPointF& c : {QPointF(s.left, s.top), QPointF(s.right, s.top), QPointF(s.left, s.bottom), QPointF(s.right, s.bottom)}) {
            const QPointF q = frame.map(c);
            if (first) {
                m = {q.x(), q.y(), q.x(), q.y()};
                first = false;
            } else {
                m.left = std::min(m.left, q.x());
                m.top = std::min(m.top, q.y());
                m.right = std::max(m.right, q.x());
                m.bottom = std::max(m.bottom, q.y());
            }
        }
        return m;
    }
    // Whether the clip leaves none of a shape's box on the device (Out),
    // cuts it (cut: what it leaves of it, by its box, in the frame), or
    // leaves it whole (In).
    enum class Clipped { Out, Cut, In };
    Clipped clipped(const QRectF& shown, Sides& cut) const
    {
        if (!painter()->hasClipping())
            return Clipped::In;
        const QRectF clip = painter()->combinedTransform().mapRect(painter()->clipBoundingRect());
        if (shown.right() < clip.left() || shown.left() > clip.right() || shown.bottom() < clip.top() || shown.top() > clip.bottom())
            return Clipped::Out;
        if (shown.left() >= clip.left() && shown.top() >= clip.top() && shown.right() <= clip.right() && shown.bottom() <= clip.bottom())
            return Clipped::In;
        cut = inFrame({std::max(shown.left(), clip.left()), std::max(shown.top(), clip.top()), std::min(shown.right(), clip.right()),
                       std::min(shown.bottom(), clip.bottom())});
        return Clipped::Cut;
    }
    void addShown(const QRectF& shown, const QRectF& turned)
    {
        addShown(shown, [&] { return turned; });
    }
    // Whether the bounds hold s (as a rectangle holds another: neither
    // empty).
    bool holds(const Sides& s) const { return has && !sides.flat() && !s.flat() && s.within(sides); }
    // A null box adds nothing to bounds that are not null, and null bounds
    // take the next box whole.
    void add(const Sides& s)
    {
        if (!has || sides.null()) {
            sides = s;
            has = true;
            return;
        }
        if (s.null())
            return;
        sides = {std::min(sides.left, s.left), std::min(sides.top, s.top), std::max(sides.right, s.right),
                 std::max(sides.bottom, s.bottom)};
    }

    // The last shapes stroked, the last one met at m_lastAt.
    static constexpr int kKeptStrokes = 4;
    Stroked m_kept[kKeptStrokes];
    int m_lastAt = 0;
    quint64 m_met = 0;
};

class InkBoundsDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    bool hasBounds() const { return m_engine.has; }
    QRect pixels() const { return m_engine.pixels(); }
    void setFrame(const QTransform& frame) { m_engine.frame = frame; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        // Pixels at the logical 72 dpi of the page; large enough for any
        // page, small enough for pixel sums to stay within an int.
        switch (m) {
        case PdmWidth:
        case PdmHeight: return 1 << 24;
        case PdmWidthMM:
        case PdmHeightMM: return int((qint64(1) << 24) * 254 / 720);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    mutable InkBoundsEngine m_engine;
};

// rect widened by the ink of the object's drawing that lies more than a
// pixel beyond it: labels, arrowheads, texts and wide pens that a repaint
// or the picture export of rect alone would cut off.
QRect withDrawnBounds(CDrawObject* object, QRect rect)
{
    // A drawing that asks for a rectangle while it is measured gets the plain one.
    static bool measuring = false;
    auto* shape = dynamic_cast<CGeometryObject*>(object);
    CDXDocumentRoot* root = object->GetDocumentRoot();
    if (!shape || !root || measuring || (shape->m_nPointCount > 0 && shape->m_ptPoints[0].x() == INT_MIN))
        return rect;
    // Rectangles larger than any page or out at the ends of the coordinates
    // (damaged records) keep their own size: measuring them would draw far
    // more than a page shows.
    const QRect seen = root->LogicCoordToDeviceCoord(rect).normalized();
    constexpr int kFar = 1 << 26;
    constexpr qint64 kLargest = 1 << 13;
    if (seen.left() < -kFar || seen.top() < -kFar || seen.right() > kFar || seen.bottom() > kFar
        || qint64(seen.right()) - seen.left() > kLargest || qint64(seen.bottom()) - seen.top() > kLargest)
        return rect;
    measuring = true;
    InkBoundsDevice device;
    // A turned object is measured in its own frame, unturned about its
    // rotation centre: the callers turn the rectangle by its rotation.
    QPoint centre;
    const double angle = shape->IsCanBeRotated() ? shape->GetRotateInfo(centre) : 0.0;
    if (angle != 0.0) {
        const QPointF c(root->LogicCoordToDeviceCoord(centre));
        device.setFrame(QTransform().translate(c.x(), c.y()).rotateRadians(angle).translate(-c.x(), -c.y()));
    }
    {
        // Drawn as the page shows it: without the selection's highlight,
        // handles and the shape of an object being placed.
        CDrawObject* focus = root->m_pFocusDrawObject;
        CGeometryObject* insert = root->m_pInsertDrawObject;
        CGeometryCombo* combo = root->m_pTempCombo;
        root->m_pFocusDrawObject = nullptr;
        root->m_pInsertDrawObject = nullptr;
        root->m_pTempCombo = nullptr;
        QPainter painter(&device);
        // Only what lies near the object is looked for, so a drawing that
        // leaves out what cannot be seen does not draw a whole page.
        const double near = std::max(1024.0, std::max(double(seen.right()) - seen.left(), double(seen.bottom()) - seen.top()));
        painter.setClipRect(QRectF(QPointF(seen.left() - near, seen.top() - near), QPointF(seen.right() + near, seen.bottom() + near)));
        object->Draw(painter);
        painter.end();
        root->m_pFocusDrawObject = focus;
        root->m_pInsertDrawObject = insert;
        root->m_pTempCombo = combo;
    }
    measuring = false;
    if (!device.hasBounds())
        return rect;
    const QRect ink = device.pixels();
    const QRect r = rect.normalized();
    const QRect shown = root->LogicCoordToDeviceCoord(r).normalized();
    auto at = [root](qint64 base, qint64 pixels) { return DXClampToInt(base + qint64(root->PixelToMM(long(pixels)))); };
    if (angle != 0.0) {
        // The ink's box in the unturned frame, a pixel wider for the
        // rounding. Not the rectangle: the points of most figures carry
        // their turn, so their rectangle spans the turned figure already,
        // and the callers' turn would widen it once more.
        return QRect(QPoint(at(r.left(), qint64(ink.left()) - 1 - shown.left()), at(r.top(), qint64(ink.top()) - 1 - shown.top())),
                     QPoint(at(r.right(), qint64(ink.right()) + 1 - shown.right()),
                            at(r.bottom(), qint64(ink.bottom()) + 1 - shown.bottom())));
    }
    // Ink within two pixels of the rectangle is the pen's smoothing and the
    // rounding of the conversions, which the margin of a repaint or an
    // export covers; beyond that the rectangle grows by what lies outside,
    // and a pixel for the rounding.
    auto grow = [root](qint64 beyond) { return beyond > 2 ? qint64(root->PixelToMM(long(beyond + 1))) : 0; };
    return QRect(QPoint(DXClampToInt(r.left() - grow(qint64(shown.left()) - ink.left())),
                        DXClampToInt(r.top() - grow(qint64(shown.top()) - ink.top()))),
                 QPoint(DXClampToInt(r.right() + grow(qint64(ink.right()) - shown.right())),
                        DXClampToInt(r.bottom() + grow(qint64(ink.bottom()) - shown.bottom()))));
}

} // namespace

bool DXKeepsInkBounds(const QPainter& painter, QRectF& clip)
{
    if (!dynamic_cast<const InkBoundsEngine*>(painter.paintEngine()))
        return false;
    // As the engine cuts a shape (addShown).
    const double all = std::numeric_limits<double>::max() / 4;
    clip = painter.hasClipping() ? painter.combinedTransform().mapRect(painter.clipBoundingRect()) : QRectF(-all, -all, 2 * all, 2 * all);
    return true;
}

bool DXInkBoundsAddsNothing(const QPainter& painter, const QRectF& box, const QRectF& local, double margin)
{
    const auto* engine = dynamic_cast<const InkBoundsEngine*>(painter.paintEngine());
    return engine && engine->addsNothing(box, local, margin);
}

namespace {

// Text relations (see GetTextRelation).
constexpr unsigned char kRelationFront = 0x40;
constexpr unsigned char kRelationBehind = 0x80;
constexpr unsigned char kRelationAroundMask = 0x30;

// Default font size around an embedded object: 12 pt in 0.01 mm.
constexpr long kDefaultFontMM = 423;

enum : quint16 {
    kTagDeriveProperty = 2000,
    kTagCarried = 1999,
    kTagPhysicsItem = 9861,
};

constexpr quint32 kCarriedLength = 12;

// Positions and sizes come from files; sums are taken wide and kept within
// what a rectangle can hold.
int clampInt(qint64 v)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), v, std::numeric_limits<int>::max()));
}

QRect rectFromEdges(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    return QRect(QPoint(clampInt(left), clampInt(top)), QPoint(clampInt(right), clampInt(bottom)));
}

// The last container up the parent chain (the object itself without one);
// the root answers for the document.
CDrawObject* topOfChain(CDrawObject* object)
{
    CDrawObject* top = object;
    int depth = 0;
    while (top->m_pParent && depth < kMaxParentDepth) {
        top = top->m_pParent;
        ++depth;
    }
    return top;
}

} // namespace

CDrawObject::CDrawObject(long width, long height)
    : m_nWidth(qint32(width)), m_nHeight(qint32(height))
{
}

CDrawObject::~CDrawObject()
{
    // The item leaves its world (and takes its bodies out) through its own
    // destructor.
    Engine_Active_Item* item = m_pPhysicsItem;
    m_pPhysicsItem = nullptr;
    delete item;
}

unsigned char CDrawObject::GetTextRelation() { return 1; }
void CDrawObject::SetTextRelation(unsigned char) {}
bool CDrawObject::IsEmbedObject() { return (GetTextRelation() & 0x01) != 0; }
bool CDrawObject::IsFloatObject() { return GetTextRelation() == kRelationFront; }
bool CDrawObject::IsBackObject() { return GetTextRelation() == kRelationBehind; }
bool CDrawObject::IsFloatOrBackObject() { return GetTextRelation() > 0x3F; }
bool CDrawObject::IsAroundObject() { return (GetTextRelation() & kRelationAroundMask) != 0; }
bool CDrawObject::IsAroundByDefault() { return false; }
bool CDrawObject::IsDrawnFirst() { return false; }
bool CDrawObject::HasPropertyDialog() { return false; }
int CDrawObject::GetJoinContain(QPoint*, int, short*, QPoint*) { return 0; }
int CDrawObject::GetJoinActor(QPoint*, int, short*, QPoint*) { return 0; }

void CDrawObject::Offset(int dx, int dy)
{
    m_nX += dx;
    m_nY += dy;
}

void CDrawObject::Assign(CDrawObject* source)
{
    if (!source || source == this)
        return;
    m_pParent = source->m_pParent;
    m_nAnchorLine = source->m_nAnchorLine;
    m_nX = source->m_nX;
    m_nY = source->m_nY;
    m_nWidth = source->m_nWidth;
    m_nHeight = source->m_nHeight;
    m_wExtra1 = source->m_wExtra1;
    m_wExtra2 = source->m_wExtra2;
    m_wExtra3 = source->m_wExtra3;
    m_wExtra4 = source->m_wExtra4;
    m_nBaseLineOffset = source->m_nBaseLineOffset;
    m_byExtra1 = source->m_byExtra1;
    m_byExtra2 = source->m_byExtra2;

    // Derived properties travel through their own sub-records, so a copy of
    // another class of the family takes what it understands.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    source->OnSaveDeriveProperty(&buffer);
    DxWriteEndMark(&buffer);
    buffer.seek(0);
    CLoadFileBlockTag cursor;
    quint16 tag = 0;
    quint32 length = 0;
    while (cursor.Next(&buffer, tag, length))
        OnLoadDeriveProperty(&buffer, tag, length);
}

CDrawObject* CDrawObject::NewOfSameKind() { return DXCreateDrawObject(GetClass()); }

void CDrawObject::ResetContent() {}
bool CDrawObject::FindCompare(CDrawObject* other) { return other && other->GetClass() == GetClass(); }
long CDrawObject::FindTypeset(CDXTypesetArea*, long) { return 0; }
bool CDrawObject::Init(int) { return true; }
void CDrawObject::OnAfterPlaced() {}
void CDrawObject::Init2() {}
void CDrawObject::Init3() {}
void CDrawObject::ReInit() {}
void CDrawObject::Destory() {}
bool CDrawObject::IsContainTypesetArea() { return false; }
void CDrawObject::ResetSubAreaPos() {}
void CDrawObject::ResetSubAreaPos(long, long) { ResetSubAreaPos(); }
void CDrawObject::AnchorLineMoved(qint32) { ResetSubAreaPos(); }

QRect CDrawObject::GetRect()
{
    if (m_nAnchorLine < 0) {
        qint64 left = m_nX, top = m_nY;
        if (m_pParent) {
            const QPoint origin = m_pParent->GetRect().topLeft();
            left += origin.x();
            top += origin.y();
        }
        return rectFromEdges(left, top, left + m_nWidth - 1, top + m_nHeight - 1);
    }
    CDrawObject* area = GetParentAreaObject();
    if (!area) // not placed in any area yet: the position alone
        return rectFromEdges(m_nX, m_nY, qint64(m_nX) + m_nWidth, qint64(m_nY) + m_nHeight);
    qint64 top, left;
    if (IsEmbedObject()) {
        const QRect line = area->GetLineRect(m_nAnchorLine);
        top = qint64(line.top()) + m_nY + area->GetLineAscent(m_nAnchorLine);
        left = qint64(line.left()) + m_nX;
    } else {
        top = qint64(area->GetLineTop(m_nAnchorLine)) + m_nY;
        left = qint64(m_nX) + area->GetRect().left();
    }
    return rectFromEdges(left, top, left + m_nWidth, top + m_nHeight);
}

QRect CDrawObject::GetViewValidRect() { return withDrawnBounds(this, GetRect()); }
QRect CDrawObject::GetRegionRect() { return GetRect(); }

bool CDrawObject::PtInRegion(QPoint devicePoint)
{
    CDXDocumentRoot* root = GetDocumentRoot();
    if (!root)
        return false;
    return root->LogicCoordToDeviceCoord(GetRect()).contains(devicePoint);
}

CDXTypesetArea* CDrawObject::GetInitActiveArea() { return nullptr; }

long CDrawObject::GetBaseLine(int& kind)
{
    kind = 3;
    return m_nHeight;
}

void CDrawObject::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>&, QStringList&) {}

long CDrawObject::GetDefaultFontSize()
{
    CDrawObject* area = GetParentAreaObject();
    CDXDocumentRoot* root = GetDocumentRoot();
    if (!area || !root)
        return kDefaultFontMM;
    const long pos = area->GetEmbedObjectPos(this);
    const long length = area->GetTextLength();
    if (pos < 0 || pos >= length)
        return kDefaultFontMM;
    auto isRealFont = [](quint16 id) { return id <= 0x7FFE; };
    int fontId = -1;
    for (long i = pos - 1; i >= 0 && fontId < 0; --i) {
        const quint16 id = area->GetCharFontID(i);
        if (isRealFont(id))
            fontId = id;
    }
    for (long i = pos + 1; i < length && fontId < 0; ++i) {
        const quint16 id = area->GetCharFontID(i);
        if (isRealFont(id))
            fontId = id;
    }
    if (fontId < 0)
        return kDefaultFontMM;
    CFontDescr* font = root->GetFontDescr(fontId);
    return font ? CDXDocumentRoot::GetFontMM(font) : kDefaultFontMM;
}

bool CDrawObject::RecalcSize() { return false; }

bool CDrawObject::Read(QIODevice* device)
{
    if (!device)
        return false;
    qint32 fields[5] = {m_nAnchorLine, m_nX, m_nY, m_nWidth, m_nHeight};
    for (qint32& value : fields) {
        if (!DxRead(device, value))
            return false;
    }
    m_nAnchorLine = fields[0];
    m_nX = fields[1];
    m_nY = fields[2];
    m_nWidth = fields[3];
    m_nHeight = fields[4];

    CLoadFileBlockTag cursor(m_nRecordEnd);
    quint16 tag = 0;
    quint32 length = 0;
    while (cursor.Next(device, tag, length)) {
        switch (tag) {
        case kTagCarried:
            DxRead(device, m_wExtra1);
            DxRead(device, m_wExtra2);
            DxRead(device, m_wExtra3);
            DxRead(device, m_wExtra4);
            DxRead(device, m_nBaseLineOffset);
            DxRead(device, m_byExtra1);
            DxRead(device, m_byExtra2);
            break;
        case kTagPhysicsItem: {
            // Kept as read; a geometry object offers it to its area's world
            // once its whole record, outline included, is read.
            const QByteArray payload = device->read(qint64(length));
            if (payload.size() == qint64(length))
                SetPhysicsItemRecord(payload);
            break;
        }
        case kTagDeriveProperty: {
            CLoadFileBlockTag inner(cursor.GetBlockEnd());
            quint16 subTag = 0;
            quint32 subLength = 0;
            while (inner.Next(device, subTag, subLength)) {
                if (!OnLoadDeriveProperty(device, subTag, subLength))
                    g_bMissingHigherInfo = true;
            }
            break;
        }
        default:
            g_bMissingHigherInfo = true;
            break;
        }
    }
    return true;
}

bool CDrawObject::Write(QIODevice* device)
{
    if (!device)
        return false;
    DxWrite<qint32>(device, m_nAnchorLine);
    DxWrite<qint32>(device, m_nX);
    DxWrite<qint32>(device, m_nY);
    DxWrite<qint32>(device, m_nWidth);
    DxWrite<qint32>(device, m_nHeight);

    CSaveFileBlockTag derived;
    derived.Begin(device, kTagDeriveProperty, 0);
    OnSaveDeriveProperty(device);
    DxWriteEndMark(device);
    derived.End();

    CSaveFileBlockTag carried;
    carried.Begin(device, kTagCarried, kCarriedLength);
    DxWrite(device, m_wExtra1);
    DxWrite(device, m_wExtra2);
    DxWrite(device, m_wExtra3);
    DxWrite(device, m_wExtra4);
    DxWrite(device, m_nBaseLineOffset);
    DxWrite(device, m_byExtra1);
    DxWrite(device, m_byExtra2);
    carried.End();

    if (m_pPhysicsItem || HasPhysicsItemRecord()) {
        CSaveFileBlockTag physics;
        physics.Begin(device, kTagPhysicsItem, 0);
        if (m_pPhysicsItem) {
            OnSavePhysicsItem(device);
            DxWriteEndMark(device);
        } else {
            // the kept payload already holds the item's end marker
            device->write(m_baPhysicsItemRecord);
        }
        physics.End();
    }
    DxWriteEndMark(device);
    return true;
}

bool CDrawObject::OnReloadDeriveProperty() { return true; }
bool CDrawObject::OnLoadDeriveProperty(QIODevice*, quint16, quint32) { return false; }
void CDrawObject::OnSaveDeriveProperty(QIODevice*) {}
bool CDrawObject::OnLoadPhysicsWorld(QIODevice*, quint16, quint32) { return false; }
void CDrawObject::OnSavePhysicsWorld(QIODevice*) {}

bool CDrawObject::OnLoadPhysicsItem(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != kTagPhysicsItem || !device)
        return false;
    // The block's length was checked against the device by the cursor that
    // found it. The world of the object's own area reads the record when it
    // binds the object; with no world there the bytes are kept whole and
    // written back unchanged.
    const QByteArray payload = device->read(qint64(length));
    if (payload.size() != qint64(length))
        return false;
    SetPhysicsItemRecord(payload);
    CreatePhysicsWorldItem();
    return false;
}

void CDrawObject::OnSavePhysicsItem(QIODevice* device)
{
    if (m_pPhysicsItem)
        m_pPhysicsItem->write(device);
}

void CDrawObject::Draw(QPainter& painter) { DrawNormal(painter, nullptr); }
void CDrawObject::DrawSaveAsPicture(QPainter& painter) { Draw(painter); }
void CDrawObject::DrawNormal(QPainter&, QPoint*) {}
CDXTypesetArea* CDrawObject::GetDblClickTypesetArea() { return nullptr; }
CDrawObject* CDrawObject::GetMouseOverDrawObject(QPoint, CDrawObject*) { return this; }
CDXTypesetArea* CDrawObject::GetActiveTypesetArea(quint32, CDXTypesetArea*) { return nullptr; }

bool CDrawObject::OnDeleteObject()
{
    CDrawObject* area = GetParentAreaObject();
    return area ? area->DeleteDrawObject(this) : false;
}

void CDrawObject::CheckCurTypesetAreaWhenDelete()
{
    if (CDXDocumentRoot* root = GetDocumentRoot())
        root->MoveCurTypesetAreaOutOf(this);
}

void CDrawObject::ChangeFont(CFontDescr*) {}
void CDrawObject::ChangeAllContentFont(CFontDescr*) {}
void CDrawObject::ChangeFont(int, QString&, double, quint32, bool, bool, bool, bool) {}
void CDrawObject::AlterFontDsr(QVector<quint16>&) {}
void CDrawObject::AlterParaDsr(QVector<quint16>&, QVector<quint16>&) {}
void CDrawObject::OnInitPropertyDialogData(int, CObjectPropertySheet*) {}
bool CDrawObject::OnSavePropertyDialogData(int, CObjectPropertySheet*) { return true; }
QByteArray CDrawObject::UnkeptPageState() { return QByteArray(); }
void CDrawObject::GetCursor(QCursor& cursor, QPoint) { cursor = QCursor(Qt::IBeamCursor); }
int CDrawObject::GetDragTagPoint(QPoint*) { return 0; }
int CDrawObject::IsPtInDragTag(QPoint) { return -1; }
bool CDrawObject::IsFrameDragTags() { return false; }
bool CDrawObject::IsCanBeMoved() { return true; }
bool CDrawObject::IsCanBeRotated() { return false; }
bool CDrawObject::IsInRotateCursorArea(QPoint) { return false; }
QRect CDrawObject::GetChangeRect() { return GetRect(); }
bool CDrawObject::HasDeriveChild() { return false; }
bool CDrawObject::IsDeriveChild() { return false; }
CGeometryObject* CDrawObject::GetComboParent() { return nullptr; }
bool CDrawObject::IsFocusCombo() { return false; }
bool CDrawObject::IsFocusParent() { return false; }
bool CDrawObject::IsFormulaObject() { return false; }
int CDrawObject::GetAnimationInterval() { return 0; }
bool CDrawObject::OnAnimationStep() { return false; }
void CDrawObject::GetExtendStatusInfo(QString& info) { info.clear(); }

CDrawObject* CDrawObject::GetParentAreaObject()
{
    int depth = 0;
    for (CDrawObject* p = m_pParent; p && depth < kMaxParentDepth; p = p->m_pParent, ++depth) {
        if (p->IsTypesetAreaObject())
            return p;
    }
    return nullptr;
}

CDXTypesetArea* CDrawObject::GetParentTypesetArea()
{
    CDrawObject* area = GetParentAreaObject();
    return area ? area->AsTypesetArea() : nullptr;
}

CDXDraTypesetArea* CDrawObject::GetDraTypesetArea()
{
    CDrawObject* top = topOfChain(this);
    return top == this ? nullptr : top->GetDraTypesetArea();
}

CDXDocumentRoot* CDrawObject::GetDocumentRoot()
{
    CDrawObject* top = topOfChain(this);
    return top == this ? nullptr : top->GetDocumentRoot();
}

long CDrawObject::GetPartIndex(CDrawObject*) { return -1; }
CDrawObject* CDrawObject::GetPartAt(long) { return nullptr; }
void CDrawObject::MovePart(long, long) {}

void CDrawObject::AddRedoObject()
{
    CDrawObject* area = GetParentAreaObject();
    if (!area)
        return;
    CDXDocumentRoot* root = GetDocumentRoot();
    if (IsEmbedObject()) {
        if (!root)
            return;
        if (CDXTypesetArea* typesetArea = area->AsTypesetArea())
            root->m_pCurTypesetArea = typesetArea;
        root->InsertEmbedObject(this);
        return;
    }
    if (QVector<CDrawObject*>* list = area->GetObjectList(GetTextRelation()))
        list->append(this);
}

void CDrawObject::CreatePhysicsWorld() {}
void CDrawObject::CreatePhysicsWorldItem() {}
void CDrawObject::CreateB2Body() {}
void CDrawObject::CDrawObjectAdjustActive() {}
void CDrawObject::adjustshape() {}
void CDrawObject::ActiveAdjustCDrawObject() {}

double CDrawObject::GetPtCenterForParentArea(QPoint& centre)
{
    centre = QPoint(m_nX + m_nWidth / 2, m_nY + m_nHeight / 2);
    return 0.0;
}

bool CDrawObject::IsUponLine(QPoint, double) { return false; }

CDXTypesetArea* CDrawObject::AsTypesetArea() { return nullptr; }
bool CDrawObject::IsTypesetAreaObject() { return false; }
QRect CDrawObject::GetLineRect(long) { return QRect(); }
int CDrawObject::GetLineTop(long line) { return GetLineRect(line).top(); }
long CDrawObject::GetLineAscent(long) { return 0; }
long CDrawObject::GetLineValidWidth(long) { return 0; }
bool CDrawObject::HasFixedWidth() { return false; }
CDrawObject* CDrawObject::GetAreaOwner() { return nullptr; }
long CDrawObject::GetEmbedObjectPos(CDrawObject*) { return -1; }
long CDrawObject::GetTextLength() { return 0; }
quint16 CDrawObject::GetCharFontID(long) { return 0; }
bool CDrawObject::DeleteDrawObject(CDrawObject*) { return false; }
bool CDrawObject::SetDrawObjectPos(CDrawObject*, QPoint) { return false; }
QVector<CDrawObject*>* CDrawObject::GetObjectList(unsigned char) { return nullptr; }

QVector<CDrawObject*>* CDrawObject::GetDrawObjectArray()
{
    CDrawObject* area = GetParentAreaObject();
    return area ? area->GetObjectList(GetTextRelation()) : nullptr;
}

long CDrawObject::GetBaseHeight(int fontId)
{
    int kind = 0;
    long h = GetBaseLine(kind);
    if (kind == 1) {
        CDXDocumentRoot* root = GetDocumentRoot();
        CFontDescr* font = root ? root->GetFontDescr(fontId) : nullptr;
        if (font)
            h += long(CDXDocumentRoot::DblTwipsToMM(CDXDocumentRoot::GetFontPointSize(font) * 20.0)) / 2;
    }
    return h - m_nBaseLineOffset;
}

int CDrawObject::GetChangeFontDsr(int fontId, int kind, QString& family, double pointSize,
                                  quint32 colour, bool bold, bool italic, bool underline)
{
    CDXDocumentRoot* root = GetDocumentRoot();
    return root ? root->GetChangedFontDsrID(fontId, kind, family, pointSize, colour, bold, italic, underline)
                : -1;
}

bool CDrawObject::CheckPageLimit()
{
    CDrawObject* area = GetParentAreaObject();
    if (!area)
        return false;
    if (area->GetAreaOwner() && !area->HasFixedWidth())
        return false;
    if (m_nWidth > area->GetLineValidWidth(m_nAnchorLine))
        return true;
    CDXDocumentRoot* root = GetDocumentRoot();
    if (!root)
        return false;
    return m_nHeight > root->m_nPageHeight - root->m_nTopMargin - root->m_nBottomMargin;
}

void DXClampGeometry(CDrawObject* pObject)
{
    // Positions and sizes read from data stay far inside the int range, so
    // that rectangle arithmetic cannot overflow.
    constexpr qint32 kLimit = DX_MAX_FILE_COORD;
    pObject->m_nX = std::clamp(pObject->m_nX, -kLimit, kLimit);
    pObject->m_nY = std::clamp(pObject->m_nY, -kLimit, kLimit);
    pObject->m_nWidth = std::clamp(pObject->m_nWidth, -kLimit, kLimit);
    pObject->m_nHeight = std::clamp(pObject->m_nHeight, -kLimit, kLimit);
    pObject->m_nAnchorLine = std::clamp(pObject->m_nAnchorLine, -1, kLimit);
}
