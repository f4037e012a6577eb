// What the physics objects draw, counted on a recording paint device: the
// marks of fields, dials, scales and rulers, the shortest coils and
// springs, and the caps that keep document values from driving the loops.
#include "../shapes/shapefixture.h"

#include "../../common/levelsoff.h"
#include "../../common/recordingpainter.h"

#include "physics/physicsobjects.h"

#include <QImage>
#include <QPicture>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>
#include <set>

Q_DECLARE_METATYPE(QMarginsF)

namespace {

// Draws the object on a recording device in the fixture's root.
void record(ShapeFixture& f, CGeometryObject* object, RecordingEngine*& engine, RecordingDevice& device)
{
    engine = &device.engine();
    engine->clear();
    QPainter painter(&device);
    painter.translate(-f.device(QPoint(0, 0)));
    object->Draw(painter);
}

// The painter's frame that centres a 400 x 300 view on centre, scaled by
// scale about the view's middle.
void aboutTheMiddle(QPainter& painter, QPoint centre, double scale)
{
    if (scale == 1) {
        painter.translate(QPoint(200, 150) - centre);
        return;
    }
    painter.translate(200, 150);
    painter.scale(scale, scale);
    painter.translate(-centre);
}

// What a 400 x 300 view centred on a point of an object shows of it, on a
// warm white, clipped to a rectangle of the view. calls: every mark drawn
// by its call, which a clip of more than one rectangle keeps (one pixel
// right of the view makes it so), instead of laid as a picture. scale:
// the painter's, about the view's middle.
QImage drawnAbout(CGeometryObject* object, QPoint centre, bool calls, const QRect& clip = QRect(0, 0, 400, 300),
                  int format = QImage::Format_ARGB32_Premultiplied, double scale = 1)
{
    QImage image(401, 300, QImage::Format(format));
    image.fill(qRgb(250, 245, 235));
    QPainter painter(&image);
    if (calls)
        painter.setClipRegion(QRegion(clip) + QRegion(400, 299, 1, 1));
    else if (clip != QRect(0, 0, 400, 300))
        painter.setClipRect(clip);
    aboutTheMiddle(painter, centre, scale);
    object->Draw(painter);
    painter.end();
    return image.copy(0, 0, 400, 300);
}

// The same view of the object drawn whole: recorded in a picture, where
// nothing is left out as unseen, and laid on the same ground.
QImage drawnWhole(CGeometryObject* object, QPoint centre, double scale = 1)
{
    QPicture picture;
    {
        QPainter recorder(&picture);
        object->Draw(recorder);
    }
    QImage image(401, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(250, 245, 235));
    QPainter painter(&image);
    aboutTheMiddle(painter, centre, scale);
    painter.drawPicture(0, 0, picture);
    painter.end();
    return image.copy(0, 0, 400, 300);
}

// The pixels darker than a grey level.
int inkedPixels(const QImage& image, int below)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qGray(image.pixel(x, y)) < below;
    return inked;
}

// A device that hands every call painted on it to another painter, with
// its pen, brush and transform: as large as the device that painter is on
// (so that a drawing on it leaves out what it leaves out there), but of no
// kind a drawing could know. Stroking, it hands on each shape as the
// outline of its pen's stroke, made afresh as the ink-bounds measure
// strokes a shape (a solid stroke at least a pixel wide), and its inside,
// both filled without a pen: the measure then strokes nothing itself.
class CHandingDevice : public QPaintDevice
{
public:
    // stroking: each shape stroked by this device; clips: the painter's
    // clips handed on too (a drawing that clips itself).
    explicit CHandingDevice(QPainter& target, bool stroking = false, bool clips = false)
        : m_engine(target, stroking, clips), m_size(target.device()->width(), target.device()->height())
    {
    }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        const QPaintDevice* d = m_engine.target.device();
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return d->widthMM();
        case PdmHeightMM: return d->heightMM();
        case PdmDpiX: return d->logicalDpiX();
        case PdmDpiY: return d->logicalDpiY();
        case PdmPhysicalDpiX: return d->physicalDpiX();
        case PdmPhysicalDpiY: return d->physicalDpiY();
        case PdmDepth: return d->depth();
        case PdmNumColors: return d->colorCount();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine(QPainter& painter, bool stroking, bool clipsToo)
            : QPaintEngine(QPaintEngine::AllFeatures), target(painter), stroking(stroking), clips(clipsToo)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyPen)
                target.setPen(state.pen());
            if (state.state() & DirtyBrush)
                target.setBrush(state.brush());
            if (state.state() & DirtyTransform)
                target.setWorldTransform(state.transform());
            if (clips && (state.state() & DirtyClipPath))
                target.setClipPath(state.clipPath(), state.clipOperation());
            if (clips && (state.state() & DirtyClipRegion))
                target.setClipRegion(state.clipRegion(), state.clipOperation());
        }
        void drawEllipse(const QRectF& r) override
        {
            if (!stroking)
                return target.drawEllipse(r);
            QPainterPath path;
            path.addEllipse(r);
            stroke(path, true);
        }
        void drawLines(const QLineF* lines, int n) override
        {
            if (!stroking)
                return target.drawLines(lines, n);
            QPainterPath path;
            for (int i = 0; i < n; ++i) {
                path.moveTo(lines[i].p1());
                path.lineTo(lines[i].p2());
            }
            stroke(path, false);
        }
        void drawLines(const QLine* lines, int n) override
        {
            QVector<QLineF> f;
            for (int i = 0; i < n; ++i)
                f << QLineF(lines[i]);
            drawLines(f.constData(), n);
        }
        void drawPath(const QPainterPath& path) override
        {
            if (!stroking)
                return target.drawPath(path);
            stroke(path, true);
        }
        void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override
        {
            if (stroking) {
                QPainterPath path;
                path.addPolygon(QPolygonF(QVector<QPointF>(points, points + n)));
                if (mode != PolylineMode)
                    path.closeSubpath();
                stroke(path, mode != PolylineMode);
            } else if (mode == PolylineMode) {
                target.drawPolyline(points, n);
            } else {
                target.drawPolygon(points, n, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            }
        }
        void drawRects(const QRectF* rects, int n) override
        {
            if (!stroking)
                return target.drawRects(rects, n);
            QPainterPath path;
            for (int i = 0; i < n; ++i)
                path.addRect(rects[i]);
            stroke(path, true);
        }
        void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override { target.drawPixmap(r, pixmap, source); }
        void drawImage(const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags) override
        {
            target.drawImage(r, image, source, flags);
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override { target.drawTextItem(p, item); }
        // path's inside, where filled and a brush fills it, and its pen's
        // stroke; a long path as it is (the measure takes its box).
        void stroke(const QPainterPath& path, bool filled)
        {
            const QPen pen = target.pen();
            target.save();
            target.setPen(Qt::NoPen);
            if (filled && target.brush().style() != Qt::NoBrush)
                target.drawPath(path);
            if (pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush) {
                if (path.elementCount() > kDXInkBoundsLongPath) {
                    target.setPen(pen);
                    target.setBrush(Qt::NoBrush);
                    target.drawPath(path);
                } else {
                    QPainterPathStroker stroker;
                    stroker.setWidth(std::max(pen.widthF(), 1.0));
                    stroker.setCapStyle(pen.capStyle());
                    stroker.setJoinStyle(pen.joinStyle());
                    stroker.setMiterLimit(pen.miterLimit());
                    target.setBrush(Qt::black);
                    if (pen.isCosmetic()) {
                        const QPainterPath outline = stroker.createStroke(target.combinedTransform().map(path));
                        target.resetTransform();
                        target.drawPath(outline);
                    } else {
                        target.drawPath(stroker.createStroke(path));
                    }
                }
            }
            target.restore();
        }
        QPainter& target;
        const bool stroking;
        const bool clips;
    };
    mutable Engine m_engine;
    QSize m_size;
};

// An object of class Base that draws through the calls it makes on a
// device of no kind it knows, handed on to the painter (stroked by that
// device where m_bStroking, its own clips handed on too where m_bClips: a
// circular field clips its marks to its circle): whatever that painter
// only measures, the shapes reach it as the plain calls of a paint.
template <class Base>
class CHanded : public Base
{
public:
    using Base::Base;
    void DrawNormal(QPainter& painter, QPoint* points) override
    {
        CHandingDevice device(painter, m_bStroking, m_bClips);
        QPainter handing(&device);
        handing.setRenderHints(painter.renderHints());
        handing.setWorldTransform(painter.worldTransform());
        if (painter.hasClipping())
            handing.setClipRect(painter.clipBoundingRect());
        painter.save();
        Base::DrawNormal(handing, points);
        handing.end();
        painter.restore();
    }
    bool m_bStroking = false;
    bool m_bClips = false;
};

class CPlainField : public CHanded<CDrawObject_Physics_MagneticField_In>
{
public:
    CPlainField() : CHanded(4, 1000, 1000) {}
};

class CPlainCircleField : public CHanded<CDrawObject_Physics_MagneticCircleField_In>
{
public:
    CPlainCircleField() : CHanded(2, 1000) { m_bClips = true; }
};

// The columns of a table of fields (rowField).
void addFieldColumns()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("size");    // of a mark, 0.01 mm
    QTest::addColumn<int>("spacing"); // 0.01 mm
    QTest::addColumn<int>("style");   // of the pen
    QTest::addColumn<int>("pen");     // width, 0.01 mm
    QTest::addColumn<int>("angle");   // 1/100 degree
    QTest::addColumn<QPoint>("away"); // of the view from the field's centre, pixels
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("cap"); // of the pen (Qt cap style); 0 keeps it
}

// The row's field (addFieldColumns), 30 x 30 mm, placed in the fixture at
// the row's zoom, its marks in one colour; seen: the point the row's view
// is centred on.
CDrawObject_Physics_MagneticField_In* rowField(ShapeFixture& f, QPoint& seen)
{
    QFETCH(double, zoom);
    QFETCH(int, size);
    QFETCH(int, spacing);
    QFETCH(int, style);
    QFETCH(int, pen);
    QFETCH(int, angle);
    QFETCH(QPoint, away);
    QFETCH(int, id);
    QFETCH(int, cap);
    f.root->m_dZoom = zoom;
    auto* field = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(f.place(id, 3000, 3000));
    if (!field)
        return nullptr;
    field->m_wSymbolSize = quint16(size);
    field->m_wFieldSpacing = quint16(spacing);
    field->m_propLine.m_nColor = 0x3050c0;
    field->m_propLine.m_nStyle = style;
    field->m_propLine.m_nWidth = quint16(pen);
    if (cap)
        field->m_propLine.m_nCapStyle = quint16(cap);
    field->SetRotateAngle(quint16(angle));
    seen = f.root->LogicCoordToDeviceCoord(field->GetRect()).center() + away;
    return field;
}

// A rectangle that draws six arcs in a row from its corner 0, where alike
// shapes take turns: every other one with a wider pen (Pens), turned a
// quarter (Turns), or of another size with as many elements (Sizes); or
// six alike arcs reaching far past what the measure looks at (Far).
class CShapeMix : public CDrawObject_Basic_Rect
{
public:
    enum Mix { Pens, Turns, Sizes, Far };
    using CDrawObject_Basic_Rect::CDrawObject_Basic_Rect;
    void DrawNormal(QPainter& painter, QPoint* p) override
    {
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < 6; ++i) {
            const bool other = i % 2 == 1;
            painter.save();
            painter.translate(QPointF(p[0]) + QPointF(10 + 40.0 * i, 10));
            if (m_nMix == Turns && other)
                painter.rotate(90);
            painter.setPen(QPen(Qt::black, m_nMix == Pens && other ? 30 : 3));
            const double r = m_nMix == Far ? 1500 : m_nMix == Sizes && other ? 14 : 6;
            painter.drawArc(QRectF(-r, -2 * r, 2 * r, 4 * r), 30 * 16, 150 * 16);
            painter.restore();
        }
    }
    int m_nMix = Pens;
};

// A field that, while its bounds are measured, fills a square about its
// middle and asks the measure whether a box about it (the square grown by
// m_grown, in the painter's coordinates, turned with the field) would add
// to them.
class CFrameProbe : public CDrawObject_Physics_MagneticField_In
{
public:
    CFrameProbe() : CDrawObject_Physics_MagneticField_In(4, 1000, 1000) {}
    void DrawNormal(QPainter& painter, QPoint* p) override
    {
        QRectF clip;
        if (!p || !DXKeepsInkBounds(painter, clip))
            return;
        const QPointF middle = (QPointF(p[0]) + QPointF(p[2])) / 2;
        const QRectF square(middle - QPointF(20, 20), QSizeF(40, 40));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRect(square);
        const QRectF box = square.marginsAdded(m_grown);
        m_addsNothing = DXInkBoundsAddsNothing(painter, painter.combinedTransform().mapRect(box), box);
        m_measured = true;
    }
    QMarginsF m_grown;
    bool m_measured = false;
    bool m_addsNothing = false;
};

// A copy of object that draws through a device handing each shape on to
// the measure stroked afresh; nullptr for a class it is not made for.
std::unique_ptr<CGeometryObject> strokedAfresh(CGeometryObject* object)
{
    std::unique_ptr<CGeometryObject> copy;
    auto make = [&copy](auto* handed) {
        handed->m_bStroking = true;
        copy.reset(handed);
    };
    switch (object->GetClass()) {
    case 3103: make(new CHanded<CDrawObject_Physics_Mechanics_Spring_Circle>(7, 1000, 1000)); break;
    case 3504: make(new CHanded<CDrawObject_Physics_Electrics_Glide_Resistance>(7, 1000, 1000)); break;
    case 3602: make(new CHanded<CDrawObject_Physics_MagneticField_In>(4, 1000, 1000)); break;
    case 3622: make(new CHanded<CDrawObject_Physics_Coil_CircleRight>(3, 1000, 1000)); break;
    case 3623: make(new CHanded<CDrawObject_Physics_Coil_CircleLeft>(3, 1000, 1000)); break;
    default:
        if (auto* mix = dynamic_cast<CShapeMix*>(object)) {
            auto* handed = new CHanded<CShapeMix>(4, 1000, 1000);
            handed->m_nMix = mix->m_nMix;
            make(handed);
        }
        break;
    }
    if (copy)
        copy->Assign(object);
    return copy;
}

} // namespace

// The centres of the crosses among the lines (two lines a cross).
QVector<QPointF> crossCentres(const QVector<QLineF>& lines)
{
    QVector<QPointF> centres;
    for (int i = 0; i + 1 < lines.size(); i += 2)
        centres << lines[i].center();
    return centres;
}

int distinct(const QVector<QPointF>& points, bool x)
{
    std::set<int> values;
    for (const QPointF& p : points)
        values.insert(qRound(x ? p.x() : p.y()));
    return int(values.size());
}

class tst_PhysicsDrawing : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_f.reset(new ShapeFixture); }
    void cleanup() { m_f.reset(); }
    void fieldCrosses_data();
    void fieldCrosses();
    void fieldSpacingCapped_data();
    void fieldSpacingCapped();
    void dialTicks();
    void arcScaleMajorTicks();
    void arcScaleCountsCapped();
    void rulerTicks();
    void micrometerTicksKeepEveryPixel_data();
    void micrometerTicksKeepEveryPixel();
    void denseFieldKeepsItsPixels_data();
    void denseFieldKeepsItsPixels();
    void wideRingsKeepTheirPixels_data();
    void wideRingsKeepTheirPixels();
    void coveringDotsKeepTheirPixels_data();
    void coveringDotsKeepTheirPixels();
    void wideFlatPenFieldKeepsItsPixels_data();
    void wideFlatPenFieldKeepsItsPixels();
    void overdrawnCrossesKeepTheirPixels_data();
    void overdrawnCrossesKeepTheirPixels();
    void crossesSettledByMoreEndLines_data();
    void crossesSettledByMoreEndLines();
    void longDashedLinesKeepTheirPixels_data();
    void longDashedLinesKeepTheirPixels();
    void fieldBesideItsMarksKeepsItsPixels_data();
    void fieldBesideItsMarksKeepsItsPixels();
    void circularFieldKeepsEveryPixel_data();
    void circularFieldOfAWidePen_data();
    void circularFieldOfAWidePen();
    void circularFieldKeepsEveryPixel();
    void fieldLinesKeepTheirPixels_data();
    void fieldLinesKeepTheirPixels();
    void fieldStripKeepsItsInk_data();
    void fieldStripKeepsItsInk();
    void measuredFieldKeepsItsBounds_data();
    void measuredFieldKeepsItsBounds();
    void measureTakesBoxesInTheTurnedFrame_data();
    void measureTakesBoxesInTheTurnedFrame();
    void measuredInkKeepsItsBounds_data();
    void measuredInkKeepsItsBounds();
    void wideSpringKeepsItsPixels_data();
    void wideSpringKeepsItsPixels();
    void packDotsKeepTheirPixels_data();
    void packDotsKeepTheirPixels();
    void measuredCircularFieldKeepsItsBounds_data();
    void measuredCircularFieldKeepsItsBounds();
    void shortBoxCoilDrawsThreeSides();
    void longCoilTurnKeepsItsPixels_data();
    void longCoilTurnKeepsItsPixels();
    void coilDrawsAsWhole_data();
    void coilDrawsAsWhole();
    void shortSpringIsALine();
    void pressFindsWhatIsDrawn_data();
    void pressFindsWhatIsDrawn();

private:
    // The frame's top left corner as recorded: the device keeps the
    // painter's coordinates, which an object that turns centres on itself.
    QPointF corner(CGeometryObject* object)
    {
        const QRect frame = m_f->root->LogicCoordToDeviceCoord(object->GetRect());
        return QPointF(-frame.width() / 2.0, -frame.height() / 2.0);
    }
    std::unique_ptr<ShapeFixture> m_f;
};

void tst_PhysicsDrawing::fieldCrosses_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("crosses");
    QTest::addColumn<int>("grid");
    QTest::newRow("field into the page") << 3601 << 49 << 7;
    // The square grid's corners lie wholly outside the circle and are not drawn.
    QTest::newRow("circular field") << 3631 << 63 << 9;
}

void tst_PhysicsDrawing::fieldCrosses()
{
    QFETCH(int, id);
    QFETCH(int, crosses);
    QFETCH(int, grid);
    CGeometryObject* field = m_f->place(id, 1000, 1000);
    RecordingDevice device;
    RecordingEngine* e = nullptr;
    record(*m_f, field, e, device);
    const QVector<QPointF> centres = crossCentres(e->lines);
    QCOMPARE(centres.size(), crosses);
    QCOMPARE(distinct(centres, true), grid);
    QCOMPARE(distinct(centres, false), grid);
    if (id == 3601) {
        // The first cross 2 mm in from the corner.
        const double twoMM = 2 * 72 / 25.4 * m_f->root->m_dZoom;
        QPointF first = centres[0];
        for (const QPointF& c : centres)
            first = QPointF(std::min(first.x(), c.x()), std::min(first.y(), c.y()));
        QVERIFY(std::abs(first.x() - corner(field).x() - twoMM) <= 1);
        QVERIFY(std::abs(first.y() - corner(field).y() - twoMM) <= 1);
    }
}

void tst_PhysicsDrawing::fieldSpacingCapped_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<double>("zoom");
    QTest::newRow("0.01 mm at 100 %") << 1 << 1.0;
    QTest::newRow("0.01 mm at 400 %") << 1 << 4.0;
    QTest::newRow("none") << 0 << 1.0;
}

void tst_PhysicsDrawing::fieldSpacingCapped()
{
    QFETCH(int, spacing);
    QFETCH(double, zoom);
    m_f->root->m_dZoom = zoom;
    auto* field = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(m_f->place(3601, 1000, 1000));
    QVERIFY(field);
    field->m_wFieldSpacing = quint16(spacing);
    RecordingDevice device;
    RecordingEngine* e = nullptr;
    record(*m_f, field, e, device);
    // At most about one symbol per device pixel of the frame.
    const QRect frame = m_f->root->LogicCoordToDeviceCoord(field->GetRect());
    if (spacing == 0)
        QCOMPARE(e->lines.size(), 0);
    else
        QVERIFY2(e->lines.size() / 2 <= (frame.width() + 2) * (frame.height() + 2),
                 qPrintable(QString::number(e->lines.size())));
}

void tst_PhysicsDrawing::dialTicks()
{
    CGeometryObject* dial = m_f->place(3596, 1000, 1000);
    RecordingDevice device;
    RecordingEngine* e = nullptr;
    record(*m_f, dial, e, device);
    QCOMPARE(e->lines.size(), 42);
    QStringList numbers;
    for (const RecordedText& t : e->texts)
        numbers << t.text;
    QCOMPARE(numbers, (QStringList{"0", "10", "20", "30", "40"}));
}

void tst_PhysicsDrawing::arcScaleMajorTicks()
{
    auto* scale = dynamic_cast<CDrawObject_Physics_Electrics_ArcMeter*>(m_f->place(3597, 1000, 1000));
    QVERIFY(scale);
    RecordingDevice device;
    RecordingEngine* e = nullptr;
    record(*m_f, scale, e, device);
    QStringList numbers;
    for (const RecordedText& t : e->texts)
        numbers << t.text;
    QCOMPARE(numbers, (QStringList{"0", "1", "2", "3"}));
    // Three steps of ten minor ticks, the pointer's line, the two arcs'
    // joining lines aside: 4 major, 3 x 9 others.
    QVERIFY(e->lines.size() >= 4 + 27);
}

void tst_PhysicsDrawing::arcScaleCountsCapped()
{
    auto* scale = dynamic_cast<CDrawObject_Physics_Electrics_ArcMeter*>(m_f->place(3597, 1000, 1000));
    scale->m_wOuterCount = 65535;
    scale->m_byOuterMinorCount = 255;
    scale->m_bInnerScale = 1;
    scale->m_wInnerCount = 65535;
    scale->m_byInnerMinorCount = 255;
    RecordingDevice device;
    RecordingEngine* e = nullptr;
    record(*m_f, scale, e, device);
    const QRect frame = m_f->root->LogicCoordToDeviceCoord(scale->GetViewValidRect());
    // Ticks per scale at most about one per pixel along the arc.
    const int cap = 2 * 4 * (frame.width() + frame.height() + 10);
    QVERIFY2(e->lines.size() <= cap, qPrintable(QStringLiteral("%1 > %2").arg(e->lines.size()).arg(cap)));
    QVERIFY(e->texts.size() <= cap);
}

void tst_PhysicsDrawing::rulerTicks()
{
    CGeometryObject* ruler = m_f->place(3110, 1000, 1000);
    RecordingDevice device;
    RecordingEngine* e = nullptr;
    record(*m_f, ruler, e, device);
    // A tick a millimetre, from 5 mm to 75 mm of the 80 mm ruler.
    QCOMPARE(e->lines.size(), 71);
    const double mm = 72 / 25.4 * m_f->root->m_dZoom;
    QVERIFY(std::abs(e->lines[0].x1() - corner(ruler).x() - 5 * mm) <= 1);
    for (int i = 1; i < e->lines.size(); ++i)
        QVERIFY(std::abs(e->lines[i].x1() - e->lines[0].x1() - i * mm) <= 1);
}

void tst_PhysicsDrawing::micrometerTicksKeepEveryPixel_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("clipped");
    QTest::newRow("400 %, a pen of 3 pixels") << 4.0 << int(QImage::Format_ARGB32_Premultiplied) << false;
    QTest::newRow("800 %, a pen of 6 pixels") << 8.0 << int(QImage::Format_ARGB32_Premultiplied) << false;
    QTest::newRow("800 %, without alpha") << 8.0 << int(QImage::Format_RGB32) << false;
    QTest::newRow("400 %, clipped to rows") << 4.0 << int(QImage::Format_ARGB32_Premultiplied) << true;
    QTest::newRow("200 %") << 2.0 << int(QImage::Format_ARGB32_Premultiplied) << false;
}

// A micrometer grown to a metre, its sleeve scale seen close up: the
// ticks, hundreds of pixels tall and laid as pictures of one row, give the
// pixels of their own lines.
void tst_PhysicsDrawing::micrometerTicksKeepEveryPixel()
{
    QFETCH(double, zoom);
    QFETCH(int, format);
    QFETCH(bool, clipped);
    m_f->root->m_dZoom = zoom;
    CGeometryObject* micrometer = m_f->place(3111, 1000, 1000);
    QVERIFY(micrometer);
    m_f->drag(micrometer, 2, QPoint(100000, 56000));
    const QRect frame = m_f->root->LogicCoordToDeviceCoord(micrometer->GetRect());
    QVERIFY2(frame.height() > 1500, "the micrometer is as tall as a few views");
    // Where the sleeve's datum line crosses its scale.
    const QPoint centre(frame.left() + frame.width() / 3, frame.top() + frame.height() / 2);
    const QRect clip = clipped ? QRect(0, 20, 401, 251) : QRect(0, 0, 400, 300);
    const QImage laid = drawnAbout(micrometer, centre, false, clip, format);
    const QImage drawn = drawnAbout(micrometer, centre, true, clip, format);
    const int inked = inkedPixels(drawn, 200);
    QVERIFY2(inked > clip.width() * clip.height() / 10,
             qPrintable(QStringLiteral("%1 pixels inked: the scale is not in view").arg(inked)));
    QVERIFY2(laid == drawn, "the ticks laid as pictures differ from their lines");
}

void tst_PhysicsDrawing::denseFieldKeepsItsPixels_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("spacing"); // 0.01 mm: under a pixel at the zoom
    QTest::addColumn<int>("corner");  // of the field in view: 0 top left, 2 bottom right, 1 its middle, 3 beyond its bottom right
    QTest::addColumn<int>("style");   // of the marks' line (Qt pen style); 0 keeps it
    QTest::addColumn<int>("size");    // of a mark, 0.01 mm; 0 keeps it
    QTest::addColumn<int>("pen");     // width, 0.01 mm; 0 keeps it
    QTest::addColumn<int>("view");    // side of a square clip about the view's middle, pixels; 0 all the view
    QTest::addColumn<QPoint>("grown"); // the frame's corner dragged by, 0.01 mm
    QTest::addColumn<int>("levels");  // the most a pixel may lie off its calls
    const QPoint placed, grown(5000, 5000);
    QTest::newRow("crosses, 800 %, top left") << 3601 << 8.0 << 3 << 0 << 0 << 0 << 0 << 0 << placed << 1;
    QTest::newRow("crosses, 400 %, bottom right") << 3601 << 4.0 << 5 << 2 << 0 << 0 << 0 << 0 << placed << 1;
    QTest::newRow("dots, 800 %, bottom right") << 3602 << 8.0 << 3 << 2 << 0 << 0 << 0 << 0 << placed << 1;
    QTest::newRow("crosses, 100 %, top left") << 3601 << 1.0 << 18 << 0 << 0 << 0 << 0 << 0 << placed << 1;
    // A pixel or two apart: each pixel inside lies in the block a mark
    // covers whole about its point.
    QTest::newRow("crosses, 400 %, a pixel or two apart") << 3601 << 4.0 << 9 << 0 << 0 << 0 << 0 << 0 << placed << 1;
    QTest::newRow("crosses, 400 %, a pixel or two apart, tiny") << 3601 << 4.0 << 12 << 2 << 0 << 9 << 0 << 0 << placed << 1;
    QTest::newRow("dots, 800 %, a pixel or two apart") << 3602 << 8.0 << 6 << 1 << 0 << 0 << 0 << 0 << placed << 1;
    QTest::newRow("dots, 100 %, a pixel or two apart") << 3602 << 1.0 << 45 << 0 << 0 << 0 << 0 << 0 << placed << 1;
    // A pen too thin to cover a block: the marks' pictures laid at every point.
    QTest::newRow("crosses, 400 %, a pixel or two apart, a thin pen") << 3601 << 4.0 << 12 << 0 << 0 << 0 << 5 << 0 << placed << 1;
    // A few pixels apart, overlapping: no pixel sure to be covered whole.
    QTest::newRow("crosses, 400 %, two or three pixels apart") << 3601 << 4.0 << 18 << 0 << 0 << 0 << 0 << 0 << placed << 1;
    QTest::newRow("crosses, 400 %, a few pixels apart, as large") << 3601 << 4.0 << 27 << 2 << 0 << 27 << 0 << 0 << placed << 1;
    // The crosses' lines of a wide pen cut by the view's top and bottom rows.
    QTest::newRow("crosses, 400 %, ten pixels apart, as large") << 3601 << 4.0 << 90 << 1 << 0 << 90 << 0 << 0 << placed << 3;
    // Long lines of a wide pen under many marks: by their calls.
    QTest::newRow("crosses, 400 %, long lines over many marks") << 3601 << 4.0 << 200 << 0 << 0 << 600 << 40 << 0 << placed << 1;
    QTest::newRow("crosses, 400 %, a few pixels apart, a thin pen") << 3601 << 4.0 << 18 << 0 << 0 << 0 << 5 << 0 << placed << 1;
    QTest::newRow("crosses, 100 %, two or three pixels apart") << 3601 << 1.0 << 60 << 0 << 0 << 0 << 0 << 0 << placed << 1;
    QTest::newRow("dots, 400 %, a few pixels apart") << 3602 << 4.0 << 27 << 0 << 0 << 0 << 0 << 0 << placed << 1;
    QTest::newRow("dots, 400 %, as large as their spacing") << 3602 << 4.0 << 54 << 3 << 0 << 54 << 0 << 0 << placed << 2;
    // A wide pen's lines of neighbouring marks, which the calls stroke
    // together, laid one mark's picture over another's: a level or two
    // apart where their smoothed edges meet.
    QTest::newRow("crosses, 400 %, a few pixels apart, a wide pen") << 3601 << 4.0 << 27 << 0 << 0 << 0 << 60 << 0 << placed << 2;
    // Dashes run on from mark to mark along the calls' batches.
    QTest::newRow("dots, 400 %, dashed") << 3602 << 4.0 << 5 << 2 << 2 << 0 << 0 << 0 << placed << 1;
    QTest::newRow("crosses, 100 %, dash-dot") << 3601 << 1.0 << 18 << 0 << 4 << 0 << 0 << 0 << placed << 1;
    // Crosses far larger than the view, a pixel or two apart: their lines
    // through the view lie so close that each pixel of it is covered whole
    // by one of them (pens of three and of two pixels).
    QTest::newRow("huge crosses, 100 %, a pen of 3 pixels") << 3601 << 1.0 << 50 << 1 << 0 << 65535 << 106 << 100 << grown << 1;
    QTest::newRow("huge crosses, 100 %, a pen of 2 pixels") << 3601 << 1.0 << 50 << 1 << 0 << 65535 << 71 << 100 << grown << 1;
    QTest::newRow("huge crosses, 100 %, a pen of 2 pixels, a larger view") << 3601 << 1.0 << 60 << 1 << 0 << 65535 << 71 << 180 << grown << 1;
    // Two pixels apart: the lines along one diagonal through a pixel's
    // middle or the other's cover it.
    QTest::newRow("huge crosses, 100 %, two pixels apart") << 3601 << 1.0 << 70 << 1 << 0 << 65535 << 60 << 100 << grown << 1;
    // A pen of a pixel, which Qt draws as a thin line through the middles of
    // the pixels along it.
    QTest::newRow("huge crosses, 100 %, a pen of a pixel") << 3601 << 1.0 << 50 << 1 << 0 << 65535 << 35 << 100 << grown << 1;
    // The view reaches past both diagonal bands of the crosses' lines.
    QTest::newRow("huge crosses, 100 %, a view wider than their lines' bands") << 3601 << 1.0 << 50 << 1 << 0 << 65535 << 35 << 180 << placed << 1;
    QTest::newRow("huge crosses, 100 %, dashed") << 3601 << 1.0 << 50 << 1 << 2 << 65535 << 106 << 100 << grown << 1;
    // Large crosses whose lines end in view, beyond the field's corner.
    QTest::newRow("large crosses, 100 %, beyond the bottom right") << 3601 << 1.0 << 50 << 3 << 0 << 5000 << 106 << 12 << grown << 1;
    // Beyond the field's corner only the lines of marks far along them
    // reach the view, each pixel of which one of them covers whole.
    QTest::newRow("huge crosses, 100 %, a pen of 3 pixels, beyond the bottom right") << 3601 << 1.0 << 50 << 3 << 0 << 65535 << 106 << 60 << grown << 1;
    QTest::newRow("huge crosses, 100 %, a pen of 2 pixels, beyond the bottom right") << 3601 << 1.0 << 50 << 3 << 0 << 65535 << 71 << 100 << grown << 1;
    // A dash-dot-dot pen wider than the crosses' lines are long, each line
    // one dash.
    QTest::newRow("large crosses, 100 %, a dash-dot-dot pen wider than their lines") << 3601 << 1.0 << 50 << 1 << 5 << 20000 << 35000 << 100 << grown << 1;
}

// A field whose marks overlap, a corner of it in view: filled where its
// marks cover every pixel whole and the rest laid from strips of marks, it
// shows within a level (or the row's levels) of every mark drawn by its
// call (which a clip of two rectangles keeps).
void tst_PhysicsDrawing::denseFieldKeepsItsPixels()
{
    QFETCH(int, id);
    QFETCH(double, zoom);
    QFETCH(int, spacing);
    QFETCH(int, corner);
    QFETCH(int, style);
    QFETCH(int, size);
    QFETCH(int, pen);
    QFETCH(int, view);
    QFETCH(QPoint, grown);
    m_f->root->m_dZoom = zoom;
    auto* field = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(m_f->place(id, 1000, 1000));
    QVERIFY(field);
    if (!grown.isNull())
        m_f->drag(field, 2, grown);
    field->m_wFieldSpacing = quint16(spacing);
    if (style)
        field->m_propLine.m_nStyle = style;
    if (size)
        field->m_wSymbolSize = quint16(size);
    if (pen)
        field->m_propLine.m_nWidth = quint16(pen);
    const QRect frame = m_f->root->LogicCoordToDeviceCoord(field->GetRect());
    const QPoint seen = corner == 0   ? frame.topLeft() + QPoint(60, 40)
                        : corner == 2 ? frame.bottomRight() - QPoint(60, 40)
                        : corner == 3 ? frame.bottomRight() + QPoint(70, 70)
                                      : frame.center();
    const QRect clip = view ? QRect(200 - view / 2, 150 - view / 2, view, view) : QRect(0, 0, 400, 300);
    const QImage laid = drawnAbout(field, seen, false, clip);
    const QImage drawn = drawnAbout(field, seen, true, clip);
    QVERIFY2(inkedPixels(drawn, 160) > (view ? view * view / 8 : 5000), "the field is not in view");
    const int worst = levelsOff(laid, drawn).worst;
    QFETCH(int, levels);
    QVERIFY2(worst <= levels, qPrintable(QStringLiteral("a pixel %1 levels off its calls").arg(worst)));
}

void tst_PhysicsDrawing::wideRingsKeepTheirPixels_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("size");    // of a dot, 0.01 mm
    QTest::addColumn<int>("spacing"); // 0.01 mm
    QTest::addColumn<int>("pen");     // width, 0.01 mm
    QTest::addColumn<int>("angle");   // 1/100 degree
    QTest::addColumn<int>("cap");     // of the pen (Qt cap style); 0 keeps it
    QTest::addColumn<int>("side");    // the frame's corner dragged by, 0.01 mm
    QTest::newRow("dots apart") << 1.0 << 700 << 2100 << 3500 << 0 << 0 << 0;
    QTest::newRow("dots apart, turned") << 1.0 << 700 << 2100 << 3500 << 2000 << 0 << 0;
    QTest::newRow("dots apart, round-capped, 250 %") << 2.5 << 300 << 1500 << 2500 << 0 << 0x20 << 0;
    // Thin rings whose holes hold most of the view, some crossing it.
    QTest::newRow("tiny dots") << 1.0 << 1 << 1200 << 65535 << 0 << 0 << 70000;
    QTest::newRow("tiny dots, turned") << 1.0 << 1 << 1200 << 65535 << 2600 << 0 << 70000;
    QTest::newRow("tiny dots, rings within the view") << 1.0 << 1 << 400 << 65535 << 2600 << 0 << 0;
}

// Dots of a solid pen far wider than they are, whose rings are laid as one
// stroke moved: the view shows within a level of every mark drawn by its
// call (which a clip of two rectangles keeps).
void tst_PhysicsDrawing::wideRingsKeepTheirPixels()
{
    QFETCH(double, zoom);
    QFETCH(int, size);
    QFETCH(int, spacing);
    QFETCH(int, pen);
    QFETCH(int, angle);
    QFETCH(int, cap);
    QFETCH(int, side);
    m_f->root->m_dZoom = zoom;
    auto* field = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(m_f->place(3602, 3000, 3000));
    QVERIFY(field);
    if (side)
        m_f->drag(field, 2, QPoint(side, side));
    field->m_wSymbolSize = quint16(size);
    field->m_wFieldSpacing = quint16(spacing);
    field->m_propLine.m_nColor = 0x3050c0;
    field->m_propLine.m_nStyle = 1;
    field->m_propLine.m_nWidth = quint16(pen);
    if (cap)
        field->m_propLine.m_nCapStyle = quint16(cap);
    field->SetRotateAngle(quint16(angle));
    const QPoint seen = m_f->root->LogicCoordToDeviceCoord(field->GetRect()).center();
    const QImage laid = drawnAbout(field, seen, false);
    const QImage drawn = drawnAbout(field, seen, true);
    QVERIFY2(inkedPixels(drawn, 200) > 200, "the field is not in view");
    const int worst = levelsOff(laid, drawn).worst;
    QVERIFY2(worst <= 1, qPrintable(QStringLiteral("a pixel %1 levels off its calls").arg(worst)));
}

void tst_PhysicsDrawing::coveringDotsKeepTheirPixels_data()
{
    addFieldColumns();
    const QPoint centre(0, 0);
    QTest::newRow("49 dots, each over the view") << 1.0 << 20000 << 400 << 1 << 25 << 0 << centre << 3602 << 0;
    QTest::newRow("5625 dots, each over the view") << 1.0 << 20000 << 40 << 1 << 25 << 0 << centre << 3602 << 0;
    QTest::newRow("dots over part of the view") << 1.0 << 6000 << 400 << 1 << 25 << 0 << centre << 3602 << 0;
    // So close that every pixel in view lies well inside a dot.
    QTest::newRow("close dots, a dashed pen") << 1.0 << 20000 << 40 << 2 << 25 << 0 << centre << 3602 << 0;
    QTest::newRow("close dots, a wide dash-dot pen") << 1.0 << 20000 << 60 << 4 << 1500 << 0 << centre << 3602 << 0;
    QTest::newRow("close dots, turned") << 1.0 << 30000 << 40 << 1 << 25 << 3000 << centre << 3602 << 0;
    QTest::newRow("close dots, 400 %") << 4.0 << 6000 << 18 << 5 << 100 << 0 << centre << 3602 << 0;
    QTest::newRow("close dots, the view beyond their centres") << 1.0 << 30000 << 40 << 1 << 25 << 0 << QPoint(90, 60) << 3602 << 0;
    // A pen far wider than the dots strokes rings about them, some of whose
    // holes hold all the view.
    QTest::newRow("small dots, a dashed pen far wider") << 1.0 << 100 << 400 << 2 << 30000 << 0 << centre << 3602 << 0;
    QTest::newRow("small dots, a dashed pen far wider, turned") << 1.0 << 100 << 400 << 4 << 30000 << 3000 << centre << 3602 << 0;
    // One mark's outline or lines may cover all the view, inside the field
    // or beside it.
    QTest::newRow("small dots, a dashed pen far wider, 400 %") << 4.0 << 100 << 400 << 2 << 30000 << 0 << centre << 3602 << 0;
    QTest::newRow("small dots, a dash-dot-dot pen far wider, beside") << 1.0 << 100 << 400 << 5 << 30000 << 0 << QPoint(150, 40) << 3602 << 0;
    QTest::newRow("small dots, a square-capped pen far wider") << 1.0 << 100 << 400 << 1 << 30000 << 0 << centre << 3602 << 0x10;
    QTest::newRow("crosses, a round-capped pen far wider") << 1.0 << 100 << 400 << 1 << 30000 << 0 << centre << 3601 << 0x20;
    QTest::newRow("crosses, a round-capped pen far wider, beside") << 1.0 << 100 << 400 << 1 << 30000 << 0 << QPoint(-150, 0) << 3601 << 0x20;
    // Each line shorter than its dash-dot-dot pen's first dash: one dash.
    QTest::newRow("crosses, a dash-dot-dot pen far wider, turned") << 1.0 << 300 << 40 << 5 << 30000 << 13500 << centre << 3601 << 0x20;
    QTest::newRow("crosses, a dashed pen far wider, lines longer than a dash") << 1.0 << 6000 << 400 << 2 << 20000 << 0 << QPoint(30, 0) << 3601 << 0x20;
    QTest::newRow("small dots, a round-capped pen far wider, 250 %") << 2.5 << 200 << 300 << 1 << 40000 << 0 << QPoint(20, -30) << 3602 << 0x20;
    // Lines far shorter than their flat-capped pen is wide: bands across
    // them, so close that one of them holds each pixel in view whole.
    QTest::newRow("close crosses, a flat-capped dash-dot-dot pen far wider, turned, 400 %")
        << 4.0 << 100 << 40 << 5 << 30000 << 4500 << centre << 3601 << 0;
    QTest::newRow("close dots, a flat-capped pen far wider, 400 %") << 4.0 << 100 << 40 << 1 << 30000 << 0 << centre << 3602 << 0;
    // Bands that reach the view from some marks only: the others' lines
    // (and discs) cannot show.
    QTest::newRow("crosses, a flat-capped dash-dot-dot pen far wider, turned, beside")
        << 1.0 << 100 << 100 << 5 << 30000 << 4500 << QPoint(230, 210) << 3601 << 0;
    QTest::newRow("close crosses, a flat-capped dash-dot-dot pen far wider, turned, beside")
        << 1.0 << 100 << 40 << 5 << 30000 << 4500 << QPoint(230, 210) << 3601 << 0;
    QTest::newRow("dots, a flat-capped pen far wider, beside") << 1.0 << 100 << 100 << 1 << 30000 << 0 << QPoint(230, 210) << 3602 << 0;
    // Crosses far larger than the view, of a thin pen: the lines of most
    // of them pass it by.
    QTest::newRow("huge crosses, a thin dash-dot-dot pen, turned") << 1.0 << 30000 << 100 << 5 << 25 << 4500 << QPoint(0, 0) << 3601 << 0;
    QTest::newRow("huge crosses, a thin dash-dot-dot pen, turned, beside") << 1.0 << 30000 << 100 << 5 << 25 << 4500 << QPoint(230, 210) << 3601 << 0;
}

// Dots so large, or marks stroked by a pen so wide, that one covers all the
// view shows: the view shows what every mark drawn in turn shows (a
// recording, which leaves none out, replayed).
void tst_PhysicsDrawing::coveringDotsKeepTheirPixels()
{
    QPoint seen;
    auto* field = rowField(*m_f, seen);
    QVERIFY(field);
    const QImage shown = drawnAbout(field, seen, false);
    QPicture picture;
    {
        QPainter painter(&picture);
        painter.translate(QPoint(200, 150) - seen);
        field->Draw(painter);
    }
    QImage replayed(400, 300, QImage::Format_ARGB32_Premultiplied);
    replayed.fill(qRgb(250, 245, 235));
    {
        QPainter painter(&replayed);
        painter.drawPicture(0, 0, picture);
    }
    QVERIFY2(inkedPixels(shown, 200) > 1000, "the field is not in view");
    const int worst = levelsOff(shown, replayed).worst;
    QVERIFY2(worst <= 1, qPrintable(QStringLiteral("a pixel %1 levels off the marks drawn in turn").arg(worst)));
}

namespace {

// What the view shows of the same marks as field's drawn by their plain
// calls (see CPlainField), clipped as drawnAbout clips.
QImage drawnByPlainCalls(CDrawObject_Physics_MagneticField_In* field, QPoint seen, const QRect& clip = QRect(0, 0, 400, 300))
{
    CPlainField plain;
    plain.Assign(field);
    plain.m_pParent = field->m_pParent;
    plain.m_nAnchorLine = field->m_nAnchorLine;
    if (plain.m_byFieldType != field->m_byFieldType)
        return QImage();
    return drawnAbout(&plain, seen, false, clip);
}

} // namespace

void tst_PhysicsDrawing::wideFlatPenFieldKeepsItsPixels_data()
{
    addFieldColumns();
    const QPoint centre(0, 0), beside(230, 210);
    // Lines far shorter than their pen is wide stroke bands across them:
    // so close that one holds each pixel in view whole, or a little apart.
    QTest::newRow("crosses, close bands, 400 %") << 4.0 << 100 << 100 << 1 << 30000 << 0 << centre << 3601 << 0;
    QTest::newRow("crosses, close bands, dash-dot-dot, turned, 400 %") << 4.0 << 100 << 100 << 5 << 30000 << 4500 << centre << 3601 << 0;
    QTest::newRow("dots, close bands, turned, 400 %") << 4.0 << 100 << 100 << 1 << 30000 << 2000 << centre << 3602 << 0;
    QTest::newRow("crosses, bands just apart, 400 %") << 4.0 << 100 << 175 << 1 << 30000 << 0 << centre << 3601 << 0;
    QTest::newRow("crosses, bands just apart, dash-dot-dot, turned, 400 %") << 4.0 << 100 << 180 << 5 << 30000 << 4500 << centre << 3601 << 0;
    QTest::newRow("dots, bands just apart, 400 %") << 4.0 << 100 << 175 << 1 << 30000 << 0 << centre << 3602 << 0;
    // Between them, pixels that no band covers whole.
    QTest::newRow("crosses, bands apart, 400 %") << 4.0 << 100 << 187 << 1 << 30000 << 0 << centre << 3601 << 0;
    QTest::newRow("crosses, bands apart, turned, 400 %") << 4.0 << 100 << 187 << 1 << 30000 << 4500 << centre << 3601 << 0;
    QTest::newRow("crosses, bands farther apart, 400 %") << 4.0 << 100 << 200 << 1 << 30000 << 0 << centre << 3601 << 0;
    // The bands of some marks only reach the view.
    QTest::newRow("crosses, beside, turned") << 1.0 << 100 << 100 << 5 << 30000 << 4500 << beside << 3601 << 0;
    QTest::newRow("crosses, close, beside, a little turned") << 1.0 << 100 << 40 << 5 << 30000 << 1000 << beside << 3601 << 0;
    QTest::newRow("dots, beside, turned") << 1.0 << 100 << 100 << 1 << 30000 << 2000 << beside << 3602 << 0;
    // Crosses far larger than the view, of a thin pen: most lines pass it by.
    QTest::newRow("huge crosses, a thin pen, turned, beside") << 1.0 << 30000 << 100 << 5 << 25 << 4500 << beside << 3601 << 0;
    QTest::newRow("huge crosses, a thin pen, nearly a quarter turned") << 1.0 << 30000 << 60 << 5 << 25 << 8900 << QPoint(40, 0) << 3601 << 0;
    // Lines longer than their dash-dot-dot pen's first dash, which starts
    // at each line's start: the band of that dash alone. One cross whose
    // down line's first dash ends just beyond the view's far corner, just
    // short of it (its corner pixel a few levels short of the ink), or in
    // view; and close crosses, nearly a quarter turned.
    QTest::newRow("one cross, its first dash just past the view") << 1.0 << 63500 << 3000 << 5 << 21200 << 0 << QPoint(625, 625) << 3601 << 0;
    QTest::newRow("one cross, its first dash just short of the view") << 1.0 << 63500 << 3000 << 5 << 21200 << 0 << QPoint(626, 626) << 3601 << 0;
    QTest::newRow("one cross, its first dash ending in view") << 1.0 << 63500 << 3000 << 5 << 21200 << 0 << QPoint(650, 650) << 3601 << 0;
    QTest::newRow("close crosses, first dashes shorter than their lines, nearly a quarter turned")
        << 1.0 << 65535 << 40 << 5 << 15000 << 8900 << centre << 3601 << 0;
}

// Marks of a flat-capped pen far wider than their lines are long: the view
// shows what the same marks drawn by their plain calls show (handed on by
// a device of no kind the drawing knows, where it leaves nothing out).
void tst_PhysicsDrawing::wideFlatPenFieldKeepsItsPixels()
{
    QPoint seen;
    auto* field = rowField(*m_f, seen);
    QVERIFY(field);
    const QImage shown = drawnAbout(field, seen, false);
    const QImage calls = drawnByPlainCalls(field, seen);
    QVERIFY2(inkedPixels(calls, 200) > 1000, "the field is not in view");
    const LevelsOff diff = levelsOff(shown, calls);
    QVERIFY2(diff.worst <= 1, qPrintable(QStringLiteral("%1 pixels off the calls, up to %2 levels").arg(diff.off).arg(diff.worst)));
}

void tst_PhysicsDrawing::overdrawnCrossesKeepTheirPixels_data()
{
    QTest::addColumn<int>("style"); // of the pen
    QTest::addColumn<int>("angle"); // 1/100 degree
    // Crosses of 500 pixels, a pixel apart, of a pen of a pixel, in a small
    // view amid the field's marks (beyond the farthest their lines reach):
    // each pixel lies under the lines of thousands of them. The first and
    // the last lines may leave every pixel within two levels whatever those
    // between leave there (a solid pen, turned; a dash-dot-dot pen, not
    // turned), or not (a dash-dot-dot pen turned: they graze some pixels
    // only): then the lines between that may reach the pixels the last
    // leave apart are drawn on a picture, which those pixels are taken from.
    QTest::newRow("large crosses a pixel apart, a thin dash-dot-dot pen, a little turned") << 5 << 1100;
    QTest::newRow("large crosses a pixel apart, a thin dash-dot-dot pen, turned") << 5 << 21800;
    QTest::newRow("large crosses a pixel apart, a thin dash-dot-dot pen, turned past a half") << 5 << 19000;
    QTest::newRow("large crosses a pixel apart, a thin pen, turned") << 1 << 3000;
    QTest::newRow("large crosses a pixel apart, a thin dash-dot-dot pen") << 5 << 0;
}

// Crosses whose lines pass over each pixel of a small view many times: it
// shows what the same marks drawn by their plain calls show, within two
// levels (the lines of the first and the last marks may leave every pixel
// so near what all of them leave that those between are left out).
void tst_PhysicsDrawing::overdrawnCrossesKeepTheirPixels()
{
    QFETCH(int, style);
    QFETCH(int, angle);
    m_f->root->m_dZoom = 4;
    auto* field = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(m_f->place(3601, 1000, 1000));
    QVERIFY(field);
    m_f->drag(field, 2, QPoint(2200, 2200));
    field->m_wSymbolSize = 4410;
    field->m_wFieldSpacing = 9;
    field->m_propLine.m_nColor = 0x3050c0;
    field->m_propLine.m_nStyle = style;
    field->m_propLine.m_nWidth = 9;
    field->SetRotateAngle(quint16(angle));
    const QPoint centre = m_f->root->LogicCoordToDeviceCoord(field->GetRect()).center();
    CPlainField plain;
    plain.Assign(field);
    plain.m_pParent = field->m_pParent;
    plain.m_nAnchorLine = field->m_nAnchorLine;
    auto drawn = [&](CGeometryObject* object) {
        QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(qRgb(250, 245, 235));
        QPainter painter(&image);
        painter.translate(QPoint(40, 40) - centre);
        object->Draw(painter);
        return image;
    };
    const QImage shown = drawn(field), calls = drawn(&plain);
    QVERIFY2(inkedPixels(calls, 200) > 5000, "the field is not in view");
    const LevelsOff diff = levelsOff(shown, calls);
    QVERIFY2(diff.worst <= 2, qPrintable(QStringLiteral("%1 pixels off the calls, up to %2 levels").arg(diff.off).arg(diff.worst)));
}

void tst_PhysicsDrawing::crossesSettledByMoreEndLines_data()
{
    QTest::addColumn<int>("size");  // of the marks, 0.01 mm
    QTest::addColumn<int>("angle"); // 1/100 degree
    QTest::addColumn<int>("span");  // of the field's side, 0.01 mm
    QTest::addColumn<bool>("white"); // a near-black pen on white, else a blue one on cream
    // Crosses of a pixel's pen half a pixel apart (rounded to whole
    // pixels), reaching far beyond a small view off the field's middle:
    // the last lines leave too many pixels apart for the lines between to
    // be chosen by them, but four times as many leave none.
    QTest::newRow("turned three eighths, cream") << 16000 << 13500 << 20000 << false;
    QTest::newRow("turned three eighths, white") << 16000 << 13500 << 20000 << true;
    QTest::newRow("turned five eighths, cream") << 16000 << 22500 << 40000 << false;
    QTest::newRow("a little turned, white") << 16000 << 1000 << 40000 << true;
    // Nearer the field's end: the four times as many leave some apart too.
    QTest::newRow("a little turned, near the end, cream") << 16000 << 1000 << 20000 << false;
    QTest::newRow("a little turned, near the end, white") << 16000 << 1000 << 20000 << true;
    // Larger crosses, or a smaller field: the lines between are all drawn,
    // and very many of them lie on one another across the view, blending
    // its pixels hundreds of times.
    QTest::newRow("larger crosses, lines on one another, white") << 40000 << 1000 << 20000 << true;
    QTest::newRow("larger crosses, lines on one another, cream") << 40000 << 1000 << 20000 << false;
    QTest::newRow("a smaller field, lines on one another, white") << 16000 << 1000 << 10000 << true;
}

// Crosses over a small view that the last lines settle only when more of
// them are tried: it shows what the plain calls show, within two levels.
void tst_PhysicsDrawing::crossesSettledByMoreEndLines()
{
    QFETCH(int, size);
    QFETCH(int, angle);
    QFETCH(int, span);
    QFETCH(bool, white);
    m_f->root->m_dZoom = 1;
    auto* field = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(m_f->place(3601, 1000, 1000));
    QVERIFY(field);
    m_f->drag(field, 2, QPoint(span, span));
    field->m_wSymbolSize = quint16(size);
    field->m_wFieldSpacing = 20;
    field->m_propLine.m_nColor = white ? 0x10000 : 0x3050c0;
    field->m_propLine.m_nStyle = 5;
    field->m_propLine.m_nWidth = 0;
    field->SetRotateAngle(quint16(angle));
    const QPoint seen = m_f->root->LogicCoordToDeviceCoord(field->GetRect()).center() + QPoint(span / 200, span / 300);
    CPlainField plain;
    plain.Assign(field);
    plain.m_pParent = field->m_pParent;
    plain.m_nAnchorLine = field->m_nAnchorLine;
    auto drawn = [&](CGeometryObject* object) {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(white ? qRgb(255, 255, 255) : qRgb(250, 245, 235));
        QPainter painter(&image);
        painter.translate(QPoint(32, 32) - seen);
        object->Draw(painter);
        return image;
    };
    const QImage shown = drawn(field), calls = drawn(&plain);
    QVERIFY2(inkedPixels(calls, 200) > 3000, "the field is not in view");
    const LevelsOff diff = levelsOff(shown, calls);
    QVERIFY2(diff.worst <= 2, qPrintable(QStringLiteral("%1 pixels off the calls, up to %2 levels").arg(diff.off).arg(diff.worst)));
}

void tst_PhysicsDrawing::longDashedLinesKeepTheirPixels_data()
{
    addFieldColumns();
    const QPoint centre(0, 0);
    // Close crosses far larger than the view whose dashed lines, many
    // dashes long, cross it: a pixel lies whole in a dash, or in enough
    // dashes over more than half of it (pens of two to fourteen pixels,
    // flat, square or round caps).
    QTest::newRow("close huge crosses, a dash-dot-dot pen of 2 pixels") << 4.0 << 20000 << 12 << 5 << 18 << 0 << centre << 3601 << 0;
    QTest::newRow("close huge crosses, a dashed pen of 4 pixels, square caps, turned") << 4.0 << 20000 << 18 << 2 << 35 << 2000 << centre << 3601 << 0x10;
    QTest::newRow("close huge crosses, a dash-dot pen of 14 pixels") << 4.0 << 20000 << 25 << 4 << 125 << 0 << centre << 3601 << 0;
    QTest::newRow("close huge crosses, a dash-dot pen of 14 pixels, round caps, turned") << 4.0 << 20000 << 25 << 4 << 125 << 1500 << centre << 3601 << 0x20;
    // Apart, the dashes leave pixels that none of them covers, a little
    // apart, thin gaps; shorter lines blend a pixel fewer times.
    QTest::newRow("huge crosses apart, a dash-dot-dot pen of 2 pixels") << 4.0 << 20000 << 75 << 5 << 18 << 0 << centre << 3601 << 0;
    QTest::newRow("huge crosses just apart, a dash-dot-dot pen of 2 pixels") << 4.0 << 20000 << 27 << 5 << 18 << 0 << centre << 3601 << 0;
    QTest::newRow("huge crosses apart, a dashed pen of 2 pixels, their dashes' phases spread") << 4.0 << 20000 << 62 << 2 << 18 << 0 << centre << 3601 << 0;
    QTest::newRow("close large crosses, a dash-dot-dot pen of 2 pixels") << 4.0 << 600 << 12 << 5 << 18 << 0 << centre << 3601 << 0;
    QTest::newRow("close crosses, a dash-dot-dot pen of 2 pixels") << 4.0 << 250 << 12 << 5 << 18 << 0 << centre << 3601 << 0;
    // Crosses far larger than the view, a few pixels apart, whose dashed
    // lines come from far outside it and leave it far beyond: they do not
    // cover it.
    QTest::newRow("huge crosses, long dashed lines") << 1.0 << 65535 << 300 << 2 << 100 << 0 << centre << 3601 << 0;
    QTest::newRow("huge crosses, long dash-dot lines, round caps, turned") << 4.0 << 65535 << 300 << 4 << 60 << 1000 << centre << 3601 << 0x20;
    // Beyond the grid's corner, where only the far ends of the lines reach:
    // the dots of a dash-dot-dot pen wider than the view cover it whole
    // (beyond either corner the lines end at), or the view lies partly
    // between them; the dashes of a thin pen cover it at 400 %, not at 100 %.
    QTest::newRow("huge crosses, beyond their corner, the dots of a wide dash-dot-dot pen") << 1.0 << 65535 << 100 << 5 << 8467 << 0 << QPoint(684, -684) << 3601 << 0;
    QTest::newRow("huge crosses, beyond their other corner, the dots of a wide dash-dot-dot pen") << 1.0 << 65535 << 100 << 5 << 8467 << 0 << QPoint(684, 684) << 3601 << 0;
    QTest::newRow("huge crosses, beyond their corner, between the dots of a wide dash-dot-dot pen") << 1.0 << 65535 << 100 << 5 << 8467 << 0 << QPoint(520, -520) << 3601 << 0;
    QTest::newRow("huge crosses, beyond their corner, a thin dash-dot-dot pen") << 1.0 << 65535 << 40 << 5 << 247 << 0 << QPoint(500, -500) << 3601 << 0;
    QTest::newRow("huge crosses, beyond their corner, a thin dash-dot-dot pen, 400 %") << 4.0 << 65535 << 40 << 5 << 247 << 0 << QPoint(1500, -1500) << 3601 << 0;
    // Dots larger than the view, turned, many of which cover all the view
    // (clipped, turned, it is not filled at once): the last of them is
    // found along the rows, the dots before it left out.
    QTest::newRow("large dots over the view, turned") << 1.0 << 20000 << 400 << 1 << 25 << 3000 << centre << 3602 << 0;
    QTest::newRow("large dots over the view, turned, 400 %") << 4.0 << 6000 << 150 << 1 << 25 << 3000 << QPoint(-60, 40) << 3602 << 0;
}

// Crosses far larger than the view whose dashed lines, hundreds of dashes
// long, cross it: what a clip of one rectangle in the view's middle shows
// is within a level of what the same marks drawn by their plain calls show
// (see wideFlatPenFieldKeepsItsPixels). Where Qt's own strokes of those
// calls round apart about the clip's edge (clipped, against drawn whole),
// the lines cut to the view may round apart there by as much and a little
// more.
void tst_PhysicsDrawing::longDashedLinesKeepTheirPixels()
{
    QPoint seen;
    auto* field = rowField(*m_f, seen);
    QVERIFY(field);
    const QRect middle(100, 50, 200, 200);
    const QImage shown = drawnAbout(field, seen, false, middle);
    const QImage calls = drawnByPlainCalls(field, seen, middle);
    QVERIFY2(inkedPixels(calls, 200) > 5000, "the field is not in view");
    const int own = levelsOff(drawnByPlainCalls(field, seen), calls, middle).worst;
    const LevelsOff diff = levelsOff(shown, calls, middle);
    QVERIFY2(diff.worst <= (own ? own + 3 : 1),
             qPrintable(QStringLiteral("%1 pixels off the calls, up to %2 levels (the calls' own, %3)").arg(diff.off).arg(diff.worst).arg(own)));
}

void tst_PhysicsDrawing::fieldBesideItsMarksKeepsItsPixels_data()
{
    addFieldColumns();
    QTest::addColumn<double>("scale"); // the painter's, about the view's middle
    // The view beside the field's right side, its left edge a little within
    // or beyond the farthest the marks' ink reaches across: the rings about
    // dots of a dash-dot-dot pen far wider than they are, each ring one dash.
    QTest::newRow("dots, their rings just reaching the view") << 1.0 << 20000 << 100 << 5 << 30000 << 0 << QPoint(948, 0) << 3602 << 0 << 1.0;
    QTest::newRow("dots, their rings short of the view") << 1.0 << 20000 << 100 << 5 << 30000 << 0 << QPoint(980, 0) << 3602 << 0 << 1.0;
    // Close dots of a pen two and a half times as wide as they are, each
    // ring one dash round it: only some rows of the last columns reach the
    // view, beyond where their crosses' lines reach.
    QTest::newRow("close dots, their one-dash rings reaching the view") << 1.0 << 8000 << 160 << 5 << 10090 << 0 << QPoint(470, 0) << 3602 << 0 << 1.0;
    QTest::newRow("close dots, their one-dash rings reaching the view, 400 %") << 4.0 << 2000 << 40 << 5 << 2520 << 0 << QPoint(615, 0) << 3602 << 0 << 1.0;
    QTest::newRow("close dots, their one-dash rings reaching the view's corner, 400 %") << 4.0 << 2000 << 40 << 5 << 2520 << 0 << QPoint(600, 410) << 3602 << 0 << 1.0;
    // The first turned a little, or scaled: the painter turns or scales
    // the marks, each ring one dash round it (at 100 and 400 %).
    QTest::newRow("dots, their one-dash rings just reaching the view, turned") << 1.0 << 20000 << 100 << 5 << 30000 << 20 << QPoint(948, 0) << 3602 << 0 << 1.0;
    QTest::newRow("dots, their one-dash rings just reaching the view, turned, 400 %") << 4.0 << 5000 << 25 << 5 << 7500 << 20 << QPoint(1060, 0) << 3602 << 0 << 1.0;
    QTest::newRow("dots, their one-dash rings just reaching the view, scaled") << 1.0 << 20000 << 100 << 5 << 30000 << 0 << QPoint(948, 0) << 3602 << 0 << 0.996;
    QTest::newRow("dots, their one-dash rings just reaching the view, scaled up") << 1.0 << 20000 << 100 << 5 << 30000 << 0 << QPoint(847, 0) << 3602 << 0 << 2.0;
    // Dots of a pixel's half side whose one-dash rings, each stroked by its
    // call, reach in part across the view: those whose ink falls only on
    // pixels already of its colour leave them as they are (at 100 and 400
    // %, and turned so that the rings' edges cross the view aslant).
    QTest::newRow("tiny dots, their rings' edges crossing the view") << 1.0 << 25 << 64 << 5 << 5000 << 0 << QPoint(270, 0) << 3602 << 0 << 1.0;
    QTest::newRow("tiny dots, their rings' edges crossing the view, turned") << 1.0 << 25 << 64 << 5 << 5000 << 13500 << QPoint(270, 30) << 3602 << 0 << 1.0;
    QTest::newRow("tiny dots, their rings' edges crossing the view, 400 %") << 4.0 << 25 << 64 << 5 << 2500 << 0 << QPoint(450, 0) << 3602 << 0 << 1.0;
}

// Marks beside the view whose ink may reach it, as their calls draw them:
// the view shows what every mark drawn in turn shows (a recording, which
// leaves none out, replayed), ink or none.
void tst_PhysicsDrawing::fieldBesideItsMarksKeepsItsPixels()
{
    QPoint seen;
    auto* field = rowField(*m_f, seen);
    QVERIFY(field);
    QFETCH(double, scale);
    const QImage shown = drawnAbout(field, seen, false, QRect(0, 0, 400, 300), QImage::Format_ARGB32_Premultiplied, scale);
    const QImage whole = drawnWhole(field, seen, scale);
    const LevelsOff diff = levelsOff(shown, whole);
    QVERIFY2(diff.worst <= 1, qPrintable(QStringLiteral("%1 pixels off the marks drawn in turn, up to %2 levels").arg(diff.off).arg(diff.worst)));
}

void tst_PhysicsDrawing::circularFieldKeepsEveryPixel_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("angle"); // of the point in view, from the centre
    QTest::addColumn<int>("spacing");  // 0.01 mm; 0 keeps the object's own
    QTest::addColumn<int>("pen");      // width of the marks' line, 0.01 mm; 0 keeps it
    QTest::addColumn<int>("style");    // of the marks' line (Qt pen style); 0 keeps it
    QTest::addColumn<int>("look");     // 1 blue marks on a hatched circle, 2 on a device without alpha, 3 a pale outline
    // Dense marks of one colour and a solid line: the pixels the circle's
    // edge covers in part take the marks' pattern once at that cover (else
    // they are compared with the calls as the rest).
    QTest::addColumn<bool>("once");
    QTest::newRow("out of the page, 100 %, its edge") << 3632 << 1.0 << 45.0 << 0 << 0 << 0 << 0 << false;
    QTest::newRow("out of the page, 100 %, its top") << 3632 << 1.0 << -100.0 << 0 << 0 << 0 << 0 << false;
    QTest::newRow("into the page, 100 %, its edge") << 3631 << 1.0 << 160.0 << 0 << 0 << 0 << 0 << false;
    // Marks closer than a pixel, which cover the circle's inside whole.
    QTest::newRow("out of the page, finest, its edge") << 3632 << 1.0 << 45.0 << 18 << 0 << 0 << 0 << true;
    QTest::newRow("out of the page, finest, its top") << 3632 << 1.0 << -100.0 << 18 << 0 << 0 << 0 << true;
    QTest::newRow("into the page, finest, its edge") << 3631 << 1.0 << 160.0 << 18 << 0 << 0 << 0 << true;
    QTest::newRow("into the page, finest at 400 %, its edge") << 3631 << 4.0 << 20.0 << 5 << 0 << 0 << 0 << true;
    QTest::newRow("out of the page, finest at 400 %, its edge") << 3632 << 4.0 << 200.0 << 5 << 0 << 0 << 0 << true;
    QTest::newRow("into the page, finest at 800 %, its edge") << 3631 << 8.0 << 30.0 << 3 << 0 << 0 << 0 << true;
    QTest::newRow("out of the page, finest at 800 %, its edge") << 3632 << 8.0 << 250.0 << 3 << 0 << 0 << 0 << true;
    QTest::newRow("out of the page, finest at 800 %, its top") << 3632 << 8.0 << -90.0 << 3 << 0 << 0 << 0 << true;
    // A pixel or two apart, inside covered whole by the block about each mark.
    QTest::newRow("into the page, a pixel or two apart at 400 %, its edge") << 3631 << 4.0 << 20.0 << 9 << 0 << 0 << 0 << true;
    QTest::newRow("out of the page, a pixel or two apart at 800 %, its top") << 3632 << 8.0 << -90.0 << 6 << 0 << 0 << 0 << true;
    QTest::newRow("out of the page, a pixel or two apart, its edge") << 3632 << 1.0 << 45.0 << 45 << 0 << 0 << 0 << true;
    // Where the grid ends at the circle's side, few marks cover its edge.
    QTest::newRow("into the page, finest at 800 %, its side") << 3631 << 8.0 << 0.0 << 3 << 0 << 0 << 0 << true;
    QTest::newRow("out of the page, finest at 400 %, its side") << 3632 << 4.0 << 180.0 << 5 << 0 << 0 << 0 << true;
    // Wide lines, and 200 %.
    QTest::newRow("into the page, finest at 400 %, a wide line") << 3631 << 4.0 << 20.0 << 5 << 100 << 0 << 0 << true;
    QTest::newRow("out of the page, finest at 800 %, a wide line") << 3632 << 8.0 << 120.0 << 3 << 150 << 0 << 0 << true;
    // Only the marks whose ink reaches a pixel of the edge the fills leave
    // to the calls are drawn: a line wider than the mark, a side.
    QTest::newRow("out of the page, finest, a wide line") << 3632 << 1.0 << 45.0 << 18 << 60 << 0 << 0 << true;
    QTest::newRow("into the page, finest at 200 %, a wide line at its side") << 3631 << 2.0 << 180.0 << 9 << 60 << 0 << 0 << true;
    QTest::newRow("into the page, finest at 200 %, its edge") << 3631 << 2.0 << 70.0 << 9 << 0 << 0 << 0 << true;
    QTest::newRow("out of the page, finest at 200 %, its edge") << 3632 << 2.0 << 135.0 << 9 << 0 << 0 << 0 << true;
    QTest::newRow("out of the page, finest at 200 %, its top") << 3632 << 2.0 << -90.0 << 9 << 0 << 0 << 0 << true;
    QTest::newRow("out of the page, finest at 400 %, its top") << 3632 << 4.0 << -90.0 << 5 << 0 << 0 << 0 << true;
    QTest::newRow("into the page, finest at 400 %, its top") << 3631 << 4.0 << -90.0 << 5 << 0 << 0 << 0 << true;
    QTest::newRow("into the page, finest, its top") << 3631 << 1.0 << 270.0 << 18 << 0 << 0 << 0 << true;
    // Dots of a dashed pen far wider than they are, whose rings take the
    // background under their dashes; the smallest dots keep their calls.
    QTest::newRow("out of the page, 800 %, its edge, wide dashes") << 3632 << 8.0 << 45.0 << 0 << 1500 << 2 << 0 << false;
    QTest::newRow("out of the page, 800 %, its top, wide dash-dot-dots") << 3632 << 8.0 << -100.0 << 0 << 600 << 5 << 0 << false;
    QTest::newRow("out of the page, 100 %, its edge, wide dashes") << 3632 << 1.0 << 45.0 << 0 << 1500 << 2 << 0 << false;
    // The same of a solid pen, whose rings are filled from one stroke too.
    QTest::newRow("out of the page, 800 %, its edge, a wide solid line") << 3632 << 8.0 << 45.0 << 0 << 1500 << 1 << 0 << false;
    QTest::newRow("out of the page, 800 %, its top, a wide solid line") << 3632 << 8.0 << -100.0 << 0 << 600 << 1 << 0 << false;
    // Dashes run on from mark to mark along the calls' batches: no one
    // mark's picture stands for them.
    QTest::newRow("into the page, finest at 400 %, dashed") << 3631 << 4.0 << 20.0 << 5 << 0 << 2 << 0 << false;
    QTest::newRow("out of the page, finest, dashed") << 3632 << 1.0 << 45.0 << 18 << 0 << 3 << 0 << false;
    // The calls followed blend by blend from what the device holds; a
    // colour between none and full of each channel, which blends at less
    // than the clip's cover can move past where those at its cover settle.
    QTest::newRow("out of the page, finest at 400 %, on hatching") << 3632 << 4.0 << 200.0 << 5 << 0 << 0 << 1 << true;
    QTest::newRow("into the page, finest at 800 %, on hatching") << 3631 << 8.0 << 30.0 << 3 << 0 << 0 << 1 << true;
    QTest::newRow("into the page, finest, on hatching") << 3631 << 1.0 << -100.0 << 18 << 0 << 0 << 1 << true;
    QTest::newRow("out of the page, finest at 200 %, on hatching") << 3632 << 2.0 << 135.0 << 9 << 0 << 0 << 1 << true;
    QTest::newRow("out of the page, finest at 400 %, its top, without alpha") << 3632 << 4.0 << -90.0 << 5 << 0 << 0 << 2 << true;
    // A pale outline leaves the edge's pixels to the marks: where the
    // circle covers a pixel half, it lies half way to the marks' colour.
    QTest::newRow("out of the page, finest, its edge, a pale outline") << 3632 << 1.0 << 45.0 << 18 << 0 << 0 << 3 << true;
    QTest::newRow("into the page, finest at 200 %, its edge, a pale outline") << 3631 << 2.0 << 70.0 << 9 << 0 << 0 << 3 << true;
}

// A circular field grown to the width of a few views, its edge in view:
// the marks laid as pictures and those the view or the circle cuts give
// the pixels of every mark drawn by its call (which a clip of two
// rectangles keeps, one pixel right of the compared part).
void tst_PhysicsDrawing::circularFieldKeepsEveryPixel()
{
    QFETCH(int, id);
    QFETCH(double, zoom);
    QFETCH(double, angle);
    QFETCH(int, spacing);
    m_f->root->m_dZoom = zoom;
    CGeometryObject* field = m_f->place(id, 1000, 1000);
    QVERIFY(field);
    m_f->drag(field, 2, QPoint(40000, 40000));
    QFETCH(int, pen);
    auto& circular = dynamic_cast<CDrawObject_Physics_MagneticCircleField_In&>(*field);
    if (spacing)
        circular.m_wFieldSpacing = quint16(spacing);
    if (pen)
        circular.m_lineField.m_nWidth = quint16(pen);
    QFETCH(int, style);
    if (style)
        circular.m_lineField.m_nStyle = style;
    QFETCH(int, look);
    if (look == 3)
        circular.m_propLine.m_nColor = 0xe0e0e0;
    else if (look) {
        circular.m_lineField.m_nColor = 0xff3050c0;
        circular.m_propFill.m_nKind = 3;
        circular.m_propFill.m_nPattern = Qt::DiagCrossPattern;
        circular.m_propFill.m_nColor = 0xffc08040;
    }
    const int format = look == 2 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const QRect frame = m_f->root->LogicCoordToDeviceCoord(field->GetRect());
    QVERIFY2(frame.width() > 1000, qPrintable(QString::number(frame.width())));
    const double r = frame.width() / 2.0, a = angle * M_PI / 180;
    const QPoint seen = (QPointF(frame.center()) + QPointF(r * std::cos(a), r * std::sin(a))).toPoint();
    const QRect view(0, 0, 400, 300);
    const QImage laid = drawnAbout(field, seen, false, view, format);
    const QImage drawn = drawnAbout(field, seen, true, view, format);
    const int inked = inkedPixels(drawn, 160);
    QVERIFY2(inked > 1000, qPrintable(QStringLiteral("%1 pixels inked: the field is not in view").arg(inked)));
    if (!spacing) {
        // A wide dashed pen's rings filled from one stroke, their dashes
        // merged into their outline: a level or two apart where the dashes'
        // edges cross it. A solid pen's ring is the stroke its call makes.
        const LevelsOff diff = levelsOff(laid, drawn);
        QVERIFY2(style > Qt::SolidLine ? diff.worst <= 2 : diff.off == 0,
                 qPrintable(QStringLiteral("%1 pixels off the marks' calls, up to %2 levels").arg(diff.off).arg(diff.worst)));
        return;
    }
    // The circle alone, before its marks.
    circular.m_wFieldSpacing = 0;
    const QImage held = drawnAbout(field, seen, false, view, format);
    circular.m_wFieldSpacing = quint16(spacing);
    // The clip's cover of each pixel in view, as Qt fills the circle.
    // (drawnAbout's shift of the view)
    const QPoint shift = QPoint(200, 150) - seen;
    const QPoint origin = field->GetRect().topLeft();
    const QPointF centre = m_f->device(circular.m_ptPoints[0] + origin) + shift;
    const QPointF rim = m_f->device(circular.m_ptPoints[1] + origin) + shift;
    const double radius = std::hypot(rim.x() - centre.x(), rim.y() - centre.y());
    QImage cover(view.size(), QImage::Format_Alpha8);
    cover.fill(0);
    {
        QPainter g(&cover);
        g.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath circle;
        circle.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
        g.fillPath(circle, Qt::black);
    }
    // The marks' colour, where they cover the circle whole, well inside it.
    const QRgb ink = drawn.pixel((QPointF(view.center()) - 20 * QPointF(std::cos(a), std::sin(a))).toPoint());
    // Where the marks of the grid about the centre surely cover the pixels
    // whole, unclipped: a mark's size and line inside the grid's ends.
    const double reach = m_f->device(QPoint(circular.m_wSymbolSize + circular.m_lineField.m_nWidth, 0)).x()
                         - m_f->device(QPoint(0, 0)).x() + 2;
    QFETCH(bool, once);
    // Inside and outside the circle, the calls' pixels; on its edge, the
    // pattern the marks leave unclipped laid once at the clip's cover: where
    // they cover whole, their colour that far from what the circle alone
    // leaves, and elsewhere between the two.
    LevelsOff inner, edge;
    int between = 0, halfway = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            const int c = qAlpha(cover.pixel(x, y));
            const QRgb p = laid.pixel(x, y), h = held.pixel(x, y);
            if (!once || c == 0 || c == 255) {
                const LevelsOff d = levelsOff(laid, drawn, QRect(x, y, 1, 1));
                inner.worst = std::max(inner.worst, d.worst);
                inner.off += d.off;
                continue;
            }
            const int channels[3][3] = {{qRed(p), qRed(h), qRed(ink)}, {qGreen(p), qGreen(h), qGreen(ink)},
                                        {qBlue(p), qBlue(h), qBlue(ink)}};
            const bool whole = std::abs(x + 0.5 - centre.x()) < radius - reach && std::abs(y + 0.5 - centre.y()) < radius - reach;
            int worst = 0;
            bool within = true;
            for (const auto& v : channels) {
                worst = std::max(worst, int(std::lround(std::abs(v[0] - (v[1] + (v[2] - v[1]) * c / 255.0)))));
                within = within && v[0] >= std::min(v[1], v[2]) - 2 && v[0] <= std::max(v[1], v[2]) + 2;
            }
            if (whole) {
                edge.worst = std::max(edge.worst, worst);
                edge.off += worst > 2;
                // Half covered, about half way.
                const int gap = std::abs(qGray(ink) - qGray(h));
                if (c >= 112 && c < 144 && gap > 100 && std::abs(qGray(p) - (qGray(h) + qGray(ink)) / 2) <= gap / 10)
                    ++halfway;
            }
            between += !within;
        }
    QVERIFY2(inner.off == 0,
             qPrintable(QStringLiteral("%1 pixels off the marks' calls, up to %2 levels").arg(inner.off).arg(inner.worst)));
    QVERIFY2(edge.off == 0 && between == 0,
             qPrintable(QStringLiteral("%1 pixels of the edge off the clip's cover, up to %2 levels; %3 not between the circle "
                                       "and the marks")
                            .arg(edge.off)
                            .arg(edge.worst)
                            .arg(between)));
    if (look == 3)
        QVERIFY2(halfway >= 10, qPrintable(QStringLiteral("%1 pixels half covered lie half way").arg(halfway)));
}

void tst_PhysicsDrawing::circularFieldOfAWidePen_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("spacing"); // 0.01 mm
    QTest::addColumn<int>("pen");     // width of the marks' line, 0.01 mm
    QTest::addColumn<int>("cap");     // of the pen (Qt cap style); 0 keeps it
    QTest::addColumn<int>("part");    // the side of the square shown about the centre, pixels; 0 all the view
    QTest::addColumn<int>("grown");   // the field's corner dragged to (0.01 mm); 0 keeps its size
    QTest::addColumn<int>("size");    // of a mark, 0.01 mm; 0 keeps it
    QTest::addColumn<int>("style");   // of the marks' line (Qt pen style); 0 keeps it
    QTest::addColumn<bool>("calls");  // compared with the calls on an image of unpremultiplied pixels
    QTest::addColumn<bool>("centred"); // grown, the view about the circle's centre, not its side
    QTest::addColumn<int>("inset");    // grown, at the side: pixels the part shown lies inside the circle's edge
    // The rings such a pen strokes about the dots pass beyond what shows,
    // or through it, or hold it in their holes.
    QTest::newRow("dots, rings beyond the view") << 3632 << 1.0 << 100 << 60000 << 0 << 0 << 0 << 0 << 0 << false << false << 0;
    QTest::newRow("dots, rings beyond the view, square caps") << 3632 << 1.0 << 100 << 60000 << 0x10 << 0 << 0 << 0 << 0 << false << false << 0;
    QTest::newRow("dots, rings through the view, 400 %") << 3632 << 4.0 << 100 << 3000 << 0x20 << 0 << 0 << 0 << 0 << false << false << 0;
    QTest::newRow("dots, rings through a part") << 3632 << 1.0 << 100 << 3500 << 0 << 40 << 0 << 0 << 0 << false << false << 0;
    QTest::newRow("dots, rings about a part") << 3632 << 1.0 << 100 << 12000 << 0 << 40 << 0 << 0 << 0 << false << false << 0;
    QTest::newRow("dots, rings through a part, 400 %") << 3632 << 4.0 << 50 << 3500 << 0 << 60 << 0 << 0 << 0 << false << false << 0;
    // At the finest spacing, marks whose ink reaches too far for the cover
    // of a dense grid to be found are drawn by their calls.
    QTest::newRow("crosses, finest") << 3631 << 1.0 << 18 << 60000 << 0 << 0 << 0 << 0 << 0 << false << false << 0;
    QTest::newRow("dots, finest") << 3632 << 1.0 << 18 << 2500 << 0 << 0 << 0 << 0 << 0 << false << false << 0;
    // Grown, a pixel apart: every pixel of the circle's edge in view takes
    // hundreds of whole covers of the lines, which settle it; compared with
    // the calls at the circle's side.
    QTest::newRow("dots, a pixel apart, its side") << 3632 << 1.0 << 35 << 14000 << 0 << 40 << 40000 << 0 << 0 << false << false << 0;
    QTest::newRow("crosses, a pixel apart, its side, square caps") << 3631 << 1.0 << 35 << 14000 << 0x10 << 30 << 40000 << 0 << 0 << false << false << 0;
    // Crosses far larger than the view, of a dashed pen: only the lines
    // that reach the view draw.
    QTest::newRow("crosses past the view, dash-dot-dot, 400 %") << 3631 << 4.0 << 300 << 10 << 0 << 0 << 0 << 30000 << 5 << false << false << 0;
    QTest::newRow("crosses past the view, dashed, 400 %") << 3631 << 4.0 << 350 << 75 << 0 << 0 << 0 << 20000 << 2 << false << false << 0;
    // Grown, inside the circle's side, crosses of a thin dash-dot-dot pen
    // whose lines reach into the part shown from outside it: a few marks
    // long, or close and far longer (each line laid on those of many
    // others). Most marks draw nothing there and only keep their places in
    // their batches; a mark with one line there keeps its calls.
    QTest::newRow("crosses past a part, thin dash-dot-dot, grown, inside its side")
        << 3631 << 1.0 << 200 << 26 << 0 << 40 << 40000 << 3000 << 5 << false << false << 30;
    QTest::newRow("close long crosses past a part, thin dash-dot-dot, grown, inside its side")
        << 3631 << 1.0 << 80 << 26 << 0 << 40 << 40000 << 20000 << 5 << false << false << 30;
    // Rings that cover all the view are filled there; compared with the
    // calls, where the painter lays no pictures (the pixels, opaque, are
    // the same).
    QTest::newRow("dots, dashed rings over the view") << 3632 << 1.0 << 44 << 7900 << 0 << 0 << 0 << 280 << 5 << true << false << 0;
    QTest::newRow("dots, dashed rings over a part, 400 %") << 3632 << 4.0 << 44 << 7900 << 0 << 50 << 0 << 280 << 2 << true << false << 0;
    QTest::newRow("dots, dashed rings over part of the view, grown") << 3632 << 1.0 << 300 << 3000 << 0 << 0 << 40000 << 280 << 5 << true << false << 0;
    QTest::newRow("dots, rings over part of the view, grown, 400 %") << 3632 << 4.0 << 300 << 1500 << 0 << 0 << 20000 << 280 << 0 << true << false << 0;
    QTest::newRow("dots, rings over the view, square caps") << 3632 << 1.0 << 100 << 20000 << 0x10 << 0 << 0 << 0 << 0 << true << false << 0;
    QTest::newRow("dots past the view, dashed, square caps, 400 %") << 3632 << 4.0 << 250 << 100 << 0x10 << 0 << 0 << 25000 << 3 << false << false << 0;
    // Grown, rings of a dotted pen wider than all that shows, though not
    // far wider than their dots (apart, at the circle's side), and dashed
    // rings so wide beside large dots that their dashes take many lines:
    // each filled from one stroke.
    QTest::newRow("larger dots apart, dotted rings wider than a part, grown, inside its side, 400 %") << 3632 << 4.0 << 2000 << 460 << 0 << 30 << 40000 << 1000 << 3 << false << false << 30;
    QTest::newRow("large dots, dashed rings of many lines, grown, its side") << 3632 << 1.0 << 300 << 50000 << 0 << 40 << 40000 << 11000 << 2 << false << false << 0;
    // Grown, about the centre, dash-dot lines far wider than the dots, on
    // the opaque ground of the field's fill (under each dashed stroke Qt
    // strokes it solid in the ground's colour): which discs and rings a
    // batch's lines are drawn after shows where they cross. The part shown
    // leaves out other marks of the grid's rows than the larger view of
    // the calls, which moves no batch's end.
    QTest::newRow("dots, wide dash-dot lines, grown, its centre") << 3632 << 1.0 << 100 << 3000 << 0 << 40 << 40000 << 1000 << 4 << false << true << 0;
    QTest::newRow("dots, wide dash-dot-dot lines, grown, its centre, 400 %") << 3632 << 4.0 << 100 << 3000 << 0 << 60 << 40000 << 1000 << 5 << false << true << 0;
    // Close crosses far longer than the part shown, of a thin dash-dot-dot
    // line, grown, inside the circle's side: each line is laid on those of
    // many others, and which lines Qt strokes together (sixteen at once,
    // the ground under them first) shows where they cross, however many of
    // their neighbours the view leaves out.
    QTest::newRow("close long crosses past a part, thin dash-dot-dot, grown, inside its side, 400 %")
        << 3631 << 4.0 << 100 << 26 << 0 << 40 << 40000 << 20000 << 5 << false << false << 30;
    // Grown far beyond the page's corner (the view shifted past the range
    // where pictures stand for shapes), rings that each cover all the
    // view: about the centre the first leaves it in their colour for good;
    // at the side, under the circle's edge, each is filled there.
    QTest::newRow("dots, dash-dot-dot rings over a part, far, its centre") << 3632 << 1.0 << 300 << 2000 << 0 << 40 << 1000000 << 280 << 5 << true << true << 0;
    QTest::newRow("dots, dashed rings over a part, far, its side") << 3632 << 1.0 << 300 << 2000 << 0 << 40 << 1000000 << 280 << 2 << true << false << 0;
    QTest::newRow("dots, dashed rings over a part, far, its centre, 400 %") << 3632 << 4.0 << 100 << 600 << 0 << 60 << 300000 << 100 << 2 << true << true << 0;
    // Near the side of a circle so large that its curves may stray from it
    // by pixels, the part shown lies wholly inside the clip, whose pixels
    // are whole: the last ring over it leaves it in its colour.
    QTest::newRow("dots, dashed rings over a part, far, inside its side") << 3632 << 1.0 << 300 << 2000 << 0 << 40 << 1000000 << 280 << 2 << true << false << 3;
    QTest::newRow("dots, dash-dot-dot rings over a part, far, inside its side, 400 %") << 3632 << 4.0 << 300 << 2000 << 0 << 40 << 300000 << 280 << 5 << true << false << 8;
    // Crosses far larger than the view of a pen wider than it: the lines
    // that cover all it shows each leave it in their colour (Qt blends
    // such lines one by one), so only those after the last of them draw.
    QTest::newRow("crosses of wide dash-dot-dot lines, grown, its centre") << 3631 << 1.0 << 349 << 21700 << 0 << 40 << 40000 << 49000 << 5 << true << true << 0;
    QTest::newRow("crosses of wide dashed lines, grown, its centre, square caps, 400 %") << 3631 << 4.0 << 349 << 6000 << 0x10 << 60 << 40000 << 12000 << 2 << true << true << 0;
    // Close dots whose dashed lines of square caps, far wider than they
    // are, cover what shows only with their ends: beyond the line, as far
    // as the end reaches, each such line leaves it in its colour too.
    QTest::newRow("dots of wide dashed lines, grown, its centre, square caps") << 3632 << 1.0 << 265 << 49000 << 0x10 << 40 << 40000 << 7500 << 2 << true << true << 0;
    QTest::newRow("dots of wide dashed lines, grown, its centre, square caps, 400 %") << 3632 << 4.0 << 265 << 12000 << 0x10 << 60 << 40000 << 1900 << 2 << true << true << 0;
    QTest::newRow("crosses of wide solid lines, far, inside its side") << 3631 << 1.0 << 349 << 8000 << 0 << 40 << 1000000 << 20000 << 1 << true << false << 2;
    QTest::newRow("crosses of wide dashed lines, far, across its side") << 3631 << 1.0 << 349 << 8000 << 0 << 40 << 1000000 << 20000 << 2 << true << false << -10;
    // Across the side, the clip covers the edge's pixels in part: a line
    // over all the part leaves them blended, and those before it still
    // show there.
    QTest::newRow("crosses of wide lines far apart, far, across its side") << 3631 << 1.0 << 2500 << 8000 << 0 << 40 << 1000000 << 20000 << 1 << true << false << -10;
    // Grown, large dots of a thin solid line a pixel apart, inside the
    // circle: the last disc that holds all that shows leaves it in its
    // colour, and only the marks after it draw.
    QTest::newRow("large dots a pixel apart, grown, its centre") << 3632 << 1.0 << 35 << 25 << 0 << 40 << 40000 << 20000 << 1 << true << true << 0;
    // Closer than a pixel, too large for the cover of a dense grid, a line
    // of their colour: the marks after such a disc blend it over itself,
    // and all that shows is filled with it once.
    QTest::newRow("large dots closer than a pixel, grown, its centre") << 3632 << 1.0 << 33 << 25 << 0 << 20 << 40000 << 4600 << 1 << true << true << 0;
    QTest::newRow("large dots closer than a pixel, grown, its centre, 400 %") << 3632 << 4.0 << 8 << 25 << 0 << 20 << 40000 << 1150 << 1 << true << true << 0;
    // Dots smaller than what shows: none of them holds it all.
    QTest::newRow("small dots, grown, its centre") << 3632 << 1.0 << 300 << 25 << 0 << 40 << 40000 << 200 << 1 << true << true << 0;
    // Grown far, at the circle's side, dots whose solid rings, of their
    // colour, cover the part shown: once all of it that the circle's clip
    // lets them reach is of that colour, the marks after change nothing.
    QTest::newRow("dots, solid rings over a part, far, its side") << 3632 << 1.0 << 300 << 2000 << 0 << 40 << 1000000 << 280 << 1 << true << false << 0;
    QTest::newRow("large close dots, solid rings over a part, far, its side") << 3632 << 1.0 << 353 << 10600 << 0 << 40 << 1000000 << 2100 << 1 << false << false << 0;
    // Rings whose holes, far wider than what shows, hold none of it whole:
    // no ring leaves it in their colour, and each mark keeps its calls.
    QTest::newRow("large dots, solid rings with wide holes, far, inside its side") << 3632 << 1.0 << 300 << 49000 << 0 << 40 << 1000000 << 1500 << 1 << true << false << 30;
}

// A circular field whose marks' pen is far wider than they are: the view
// shows what every mark drawn in turn shows (a recording, which leaves none
// out, replayed; grown, the calls, which a clip of two rectangles keeps).
void tst_PhysicsDrawing::circularFieldOfAWidePen()
{
    QFETCH(int, id);
    QFETCH(double, zoom);
    QFETCH(int, spacing);
    QFETCH(int, pen);
    QFETCH(int, cap);
    QFETCH(int, part);
    QFETCH(int, grown);
    QFETCH(int, size);
    QFETCH(int, style);
    QFETCH(bool, calls);
    QFETCH(bool, centred);
    QFETCH(int, inset);
    m_f->root->m_dZoom = zoom;
    CGeometryObject* field = m_f->place(id, 1000, 1000);
    QVERIFY(field);
    if (grown)
        m_f->drag(field, 2, QPoint(grown, grown));
    auto& circular = dynamic_cast<CDrawObject_Physics_MagneticCircleField_In&>(*field);
    // A pale outline, which leaves the edge's pixels to the marks.
    if (grown)
        circular.m_propLine.m_nColor = 0xe0e0e0;
    circular.m_wFieldSpacing = quint16(spacing);
    circular.m_lineField.m_nWidth = quint16(pen);
    if (cap)
        circular.m_lineField.m_nCapStyle = quint16(cap);
    if (size)
        circular.m_wSymbolSize = quint16(size);
    if (style)
        circular.m_lineField.m_nStyle = style;
    const QRect frame = m_f->root->LogicCoordToDeviceCoord(field->GetRect());
    const QPoint seen = frame.center() + (grown && !centred ? QPoint(frame.width() / 2 - (inset ? part / 2 + inset : 0), 0) : QPoint());
    const QRect view = part ? QRect(200 - part / 2, 150 - part / 2, part, part) : QRect(0, 0, 400, 300);
    const QImage shown = drawnAbout(field, seen, false, view).copy(view);
    const QImage whole = (calls   ? drawnAbout(field, seen, false, view, QImage::Format_ARGB32)
                          : grown ? drawnAbout(field, seen, true, view)
                                  : drawnWhole(field, seen))
                             .copy(view);
    QVERIFY2(inkedPixels(shown, 160) > (part ? part * part / 4 : 1000), "the field is not in view");
    // The recording replays the circle's clip a few levels apart on a few
    // pixels of its edge; a ring or line left out would leave many. The
    // calls are kept within a level.
    const LevelsOff diff = levelsOff(shown, whole);
    const int worst = diff.worst, off = diff.off;
    QVERIFY2(grown || calls ? worst <= 1 : worst <= 12 && off < 50,
             qPrintable(QStringLiteral("%1 pixels off the marks drawn in turn, up to %2 levels").arg(off).arg(worst)));
}

void tst_PhysicsDrawing::fieldLinesKeepTheirPixels_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("spacing"); // 0.01 mm; 0 keeps the object's own
    QTest::addColumn<QPointF>("seen"); // the point in view, as parts of the frame
    QTest::addColumn<int>("pen");      // width, 0.01 mm
    QTest::addColumn<int>("style");    // of the pen
    QTest::addColumn<int>("head");     // arrowhead kind
    QTest::addColumn<int>("angle");    // 1/100 degree
    const QPointF heads(0.5, 0.45), sideHeads(0.45, 0.5), top(0.5, 0.0), right(1.0, 0.5), corner(0.0, 1.0), middle(0.3, 0.25);
    QTest::newRow("up, finest at 100 %, the heads") << 3603 << 1.0 << 18 << heads << 25 << 1 << 1 << 0;
    QTest::newRow("up, finest at 100 %, the top end") << 3603 << 1.0 << 18 << top << 25 << 1 << 1 << 0;
    QTest::newRow("up, finest at 100 %, between") << 3603 << 1.0 << 18 << middle << 25 << 1 << 1 << 0;
    QTest::newRow("down, finest at 400 %, the heads") << 3604 << 4.0 << 5 << QPointF(0.5, 0.55) << 25 << 1 << 1 << 0;
    QTest::newRow("down, finest at 800 %, a corner") << 3604 << 8.0 << 3 << corner << 25 << 1 << 1 << 0;
    QTest::newRow("left, finest at 800 %, the heads") << 3605 << 8.0 << 3 << sideHeads << 25 << 1 << 1 << 0;
    QTest::newRow("left, finest at 100 %, the right end") << 3605 << 1.0 << 18 << right << 25 << 1 << 1 << 0;
    QTest::newRow("right, finest at 400 %, the heads") << 3606 << 4.0 << 5 << QPointF(0.55, 0.5) << 25 << 1 << 1 << 0;
    QTest::newRow("right, 100 %, a corner") << 3606 << 1.0 << 0 << corner << 25 << 1 << 1 << 0;
    QTest::newRow("up, a wide pen, 400 %, the heads") << 3603 << 4.0 << 30 << heads << 200 << 1 << 1 << 0;
    QTest::newRow("down, a dashed pen, 100 %, the heads") << 3604 << 1.0 << 18 << QPointF(0.5, 0.55) << 25 << 3 << 1 << 0;
    QTest::newRow("left, open heads, 400 %") << 3605 << 4.0 << 5 << sideHeads << 25 << 1 << 2 << 0;
    QTest::newRow("up, diamond heads, 400 %") << 3603 << 4.0 << 5 << heads << 25 << 1 << 4 << 0;
    QTest::newRow("down, round heads, 100 %") << 3604 << 1.0 << 18 << QPointF(0.5, 0.55) << 25 << 1 << 5 << 0;
    QTest::newRow("right, notched heads, 100 %") << 3606 << 1.0 << 18 << QPointF(0.55, 0.5) << 25 << 1 << 3 << 0;
    QTest::newRow("up, turned, 100 %, the heads") << 3603 << 1.0 << 18 << heads << 25 << 1 << 1 << 3000;
    // Lines at a whole period of pixels: a band's middle laid from a
    // picture of one period, its columns about the first and last lines by
    // their calls; a period too wide for the view keeps the calls.
    QTest::newRow("up, 200 %, five lines in 36 pixels, the heads") << 3603 << 2.0 << 127 << heads << 25 << 1 << 1 << 0;
    QTest::newRow("left, 200 %, five lines in 36 pixels, the right end") << 3605 << 2.0 << 127 << right << 25 << 1 << 1 << 0;
    QTest::newRow("up, 200 %, five lines in 36 pixels, a wide pen by the first line")
        << 3603 << 2.0 << 127 << QPointF(0.044, 0.45) << 200 << 1 << 1 << 0;
    QTest::newRow("up, 400 %, a period of 144 pixels, the heads") << 3603 << 4.0 << 10 << heads << 25 << 1 << 1 << 0;
    QTest::newRow("up, 400 %, a period of 216 pixels, the heads") << 3603 << 4.0 << 15 << heads << 25 << 1 << 1 << 0;
    QTest::newRow("up, finest at 400 %, the top end") << 3603 << 4.0 << 5 << top << 25 << 1 << 1 << 0;
    QTest::newRow("up, finest at 400 %, the heads by the last line") << 3603 << 4.0 << 5 << QPointF(0.978, 0.45) << 25 << 1 << 1 << 0;
    QTest::newRow("up, finest at 400 %, the heads by the first line") << 3603 << 4.0 << 5 << QPointF(0.022, 0.45) << 25 << 1 << 1 << 0;
    // Heads larger than most marks' pictures, laid as pictures too.
    QTest::newRow("up, finest at 800 %, the heads by the first line") << 3603 << 8.0 << 3 << QPointF(0.011, 0.495) << 25 << 1 << 1 << 0;
    QTest::newRow("left, finest at 800 %, the heads by the last line") << 3605 << 8.0 << 3 << QPointF(0.49625, 0.989) << 25 << 1 << 1 << 0;
    QTest::newRow("right, finest at 800 %, the heads") << 3606 << 8.0 << 3 << QPointF(0.5075, 0.5) << 25 << 1 << 1 << 0;
    QTest::newRow("right, finest at 800 %, the heads by the first line") << 3606 << 8.0 << 3 << QPointF(0.5075, 0.011) << 25 << 1 << 1 << 0;
    QTest::newRow("right, finest at 800 %, the heads by the last line") << 3606 << 8.0 << 3 << QPointF(0.5075, 0.989) << 25 << 1 << 1 << 0;
    QTest::newRow("right, finest at 800 %, notched heads by the last line") << 3606 << 8.0 << 3 << QPointF(0.5075, 0.989) << 25 << 1 << 3 << 0;
    QTest::newRow("right, finest at 800 %, diamond heads by the first line") << 3606 << 8.0 << 3 << QPointF(0.5075, 0.011) << 25 << 1 << 4 << 0;
    // At the editor's largest zoom the heads are larger still, and the row
    // between the bands is laid from a picture of one line.
    QTest::newRow("up, finest at 1200 %, the heads") << 3603 << 12.0 << 2 << QPointF(0.5, 0.495) << 25 << 1 << 1 << 0;
    QTest::newRow("up, finest at 1200 %, the heads by the first line") << 3603 << 12.0 << 2 << QPointF(0.011, 0.495) << 25 << 1 << 1 << 0;
    QTest::newRow("up, finest at 1200 %, between") << 3603 << 12.0 << 2 << middle << 25 << 1 << 1 << 0;
    QTest::newRow("left, finest at 1200 %, between, by the last line") << 3605 << 12.0 << 2 << QPointF(0.25, 0.989) << 25 << 1 << 1 << 0;
    QTest::newRow("right, finest at 1200 %, the heads by the last line") << 3606 << 12.0 << 2 << QPointF(0.5075, 0.989) << 25 << 1 << 1 << 0;
    QTest::newRow("down, 1200 %, a thin pen a pixel apart, between") << 3604 << 12.0 << 3 << middle << 2 << 1 << 1 << 0;
    QTest::newRow("left, 1200 %, a thinner pen, between") << 3605 << 12.0 << 2 << QPointF(0.25, 0.3) << 1 << 1 << 1 << 0;
}

// A field of lines grown to the width of a few views, with lines and
// arrowheads of two colours: its lines and heads, cut to the part shown and
// laid from a row, give the pixels of every line and head drawn whole by
// its calls (which a clip of two rectangles keeps), within a level or two
// where many lines blend.
void tst_PhysicsDrawing::fieldLinesKeepTheirPixels()
{
    QFETCH(int, id);
    QFETCH(double, zoom);
    QFETCH(int, spacing);
    QFETCH(QPointF, seen);
    QFETCH(int, pen);
    QFETCH(int, style);
    QFETCH(int, head);
    QFETCH(int, angle);
    m_f->root->m_dZoom = zoom;
    auto* field = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(m_f->place(id, 1000, 1000));
    QVERIFY(field);
    m_f->drag(field, 2, QPoint(40000, 30000));
    if (spacing)
        field->m_wFieldSpacing = quint16(spacing);
    field->m_propLine.m_nWidth = quint16(pen);
    field->m_propLine.m_nStyle = style;
    field->m_propLine.m_nColor = 0xff2040a0;
    field->m_arrowField.m_nKind = quint8(head);
    field->m_arrowField.m_nColor = 0xffc03020;
    field->SetRotateAngle(quint16(angle));
    const QRect frame = m_f->root->LogicCoordToDeviceCoord(field->GetRect());
    const QPoint centre = frame.topLeft() + QPoint(int(frame.width() * seen.x()), int(frame.height() * seen.y()));
    const QImage laid = drawnAbout(field, centre, false);
    const QImage drawn = drawnAbout(field, centre, true);
    const int inked = inkedPixels(drawn, 200);
    QVERIFY2(inked > 1000, qPrintable(QStringLiteral("%1 pixels inked: the field is not in view").arg(inked)));
    const LevelsOff diff = levelsOff(laid, drawn);
    const int worst = diff.worst, off = diff.off;
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("%1 pixels off the calls, up to %2 levels").arg(off).arg(worst)));
}

void tst_PhysicsDrawing::fieldStripKeepsItsInk_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("pen");    // width, 0.01 mm
    QTest::addColumn<QRect>("strip"); // of the 400 x 300 view, painted alone
    QTest::addColumn<bool>("beside"); // the view's middle on the field's right (bottom) edge, not its centre
    const QRect rows(0, 120, 400, 20), columns(190, 0, 16, 300);
    // 80 px beyond the field's last line.
    const QRect rowsBelow(0, 230, 400, 20), columnsRight(280, 0, 16, 300);
    for (const double zoom : {1.0, 4.0})
        for (const int pen : {25, 1000, 2000}) {
            const QString look = QStringLiteral("%1 %, %2 mm pen").arg(zoom * 100).arg(pen / 100.0);
            QTest::newRow(qPrintable(QStringLiteral("crosses, ") + look)) << 3601 << zoom << pen << rows << false;
            QTest::newRow(qPrintable(QStringLiteral("dots, ") + look)) << 3602 << zoom << pen << rows << false;
            QTest::newRow(qPrintable(QStringLiteral("dots, columns, ") + look)) << 3602 << zoom << pen << columns << false;
            QTest::newRow(qPrintable(QStringLiteral("lines up, ") + look)) << 3603 << zoom << pen << columns << false;
            QTest::newRow(qPrintable(QStringLiteral("lines left, ") + look)) << 3605 << zoom << pen << rows << false;
            QTest::newRow(qPrintable(QStringLiteral("lines up, beside, ") + look)) << 3603 << zoom << pen << columnsRight << true;
            QTest::newRow(qPrintable(QStringLiteral("lines left, beside, ") + look)) << 3605 << zoom << pen << rowsBelow << true;
            // Circular fields: rows through the middle, and columns across
            // the circle's right edge.
            QTest::newRow(qPrintable(QStringLiteral("circle of crosses, ") + look)) << 3631 << zoom << pen << rows << false;
            QTest::newRow(qPrintable(QStringLiteral("circle of dots, ") + look)) << 3632 << zoom << pen << rows << false;
            QTest::newRow(qPrintable(QStringLiteral("circle of crosses, edge, ") + look)) << 3631 << zoom << pen << columns << true;
            QTest::newRow(qPrintable(QStringLiteral("circle of dots, edge, ") + look)) << 3632 << zoom << pen << columns << true;
        }
}

// A strip of the view that the window repaints alone (the painter clipped
// to it) shows what the whole view shows there: the marks and lines just
// outside it whose pen reaches in are drawn too.
void tst_PhysicsDrawing::fieldStripKeepsItsInk()
{
    QFETCH(int, id);
    QFETCH(double, zoom);
    QFETCH(int, pen);
    QFETCH(QRect, strip);
    QFETCH(bool, beside);
    m_f->root->m_dZoom = zoom;
    CGeometryObject* field = m_f->place(id, 1000, 1000);
    QVERIFY(field);
    m_f->drag(field, 2, QPoint(4000, 3000));
    tagPropertyLine* line = nullptr;
    if (auto* square = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(field)) {
        square->m_wFieldSpacing = 100;
        line = &square->m_propLine;
    } else if (auto* circular = dynamic_cast<CDrawObject_Physics_MagneticCircleField_In*>(field)) {
        circular->m_wFieldSpacing = 100;
        line = &circular->m_lineField;
    }
    QVERIFY(line);
    line->m_nWidth = quint16(pen);
    line->m_nColor = 0x3050c0;
    const QRect frame = m_f->root->LogicCoordToDeviceCoord(field->GetRect());
    const QPoint centre = !beside       ? frame.center()
                          : id == 3605 ? QPoint(frame.center().x(), frame.bottom())
                                       : QPoint(frame.right(), frame.center().y());
    const QImage whole = drawnAbout(field, centre, false);
    const QImage part = drawnAbout(field, centre, false, strip);
    if (!beside)
        QVERIFY2(inkedPixels(whole.copy(strip), 200) > strip.width() * strip.height() / 10, "the field is not in view");
    const LevelsOff diff = levelsOff(whole, part, strip);
    const int worst = diff.worst, off = diff.off;
    // Many marks are laid as pictures, a few drawn by their calls: within a
    // few levels of each other.
    QVERIFY2(worst <= 3, qPrintable(QStringLiteral("%1 pixels off the whole view's, up to %2 levels").arg(off).arg(worst)));
}

void tst_PhysicsDrawing::measuredFieldKeepsItsBounds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("grown"); // the frame's corner dragged by, 0.01 mm
    QTest::addColumn<int>("size");     // of a mark, 0.01 mm
    QTest::addColumn<int>("spacing");  // 0.01 mm
    QTest::addColumn<int>("pen");      // width, 0.01 mm
    QTest::addColumn<int>("style");    // of the pen; 0 none
    QTest::addColumn<int>("cap");      // of the pen (Qt cap style); 0 keeps it
    QTest::addColumn<int>("angle");    // 1/100 degree
    const QPoint small(6000, 4000), large(27000, 17000);
    QTest::newRow("dots") << 3602 << 1.0 << small << 1000 << 500 << 25 << 1 << 0 << 0;
    // Without a pen the discs' lines leave no ink: the discs alone reach out.
    QTest::newRow("dots, no pen") << 3602 << 1.0 << small << 1000 << 500 << 25 << 0 << 0 << 0;
    QTest::newRow("dots, turned") << 3602 << 1.0 << small << 1000 << 500 << 25 << 1 << 0 << 3000;
    QTest::newRow("dots, turned, no pen") << 3602 << 1.0 << small << 1000 << 500 << 25 << 0 << 0 << 3000;
    QTest::newRow("dots, a dashed pen, turned") << 3602 << 1.0 << small << 1000 << 500 << 100 << 2 << 0 << 4500;
    QTest::newRow("dots, a wide square-capped pen, 400 %") << 3602 << 4.0 << small << 1000 << 500 << 800 << 1 << 0x10 << 0;
    QTest::newRow("dots closer than a pixel, 400 %") << 3602 << 4.0 << small << 1000 << 5 << 25 << 1 << 0 << 0;
    QTest::newRow("dots closer than a pixel, turned") << 3602 << 1.0 << small << 1000 << 20 << 25 << 1 << 0 << 1000;
    // Dots reaching past what the measure looks at about the field: its clip
    // cuts them.
    QTest::newRow("dots past the view") << 3602 << 2.0 << large << 65000 << 1000 << 25 << 1 << 0 << 0;
    QTest::newRow("dots past the view, no pen") << 3602 << 2.0 << large << 65000 << 1000 << 25 << 0 << 0 << 0;
    // The clip cuts the first row and column, the others' dots are kept whole.
    QTest::newRow("dots past the view on two sides, no pen") << 3602 << 2.0 << large << 63150 << 1900 << 25 << 0 << 0 << 0;
    // The clip cuts the dots about the edge, those in the middle it keeps whole.
    QTest::newRow("dots past the view about the edge, no pen, turned") << 3602 << 1.25 << QPoint(9000, 7000) << 65535 << 500 << 25 << 0 << 0 << 500;
    QTest::newRow("dots past the view about the edge, turned") << 3602 << 1.25 << QPoint(9000, 7000) << 65535 << 500 << 100 << 1 << 0 << 3000;
    QTest::newRow("dots past the view, turned") << 3602 << 2.0 << small << 65000 << 2000 << 200 << 1 << 0 << 3000;
    QTest::newRow("dots past the view, dashed, turned") << 3602 << 2.0 << small << 65000 << 1500 << 100 << 3 << 0 << 12000;
    QTest::newRow("dots past the view, turned, no pen") << 3602 << 2.0 << small << 65000 << 2000 << 25 << 0 << 0 << 3000;
    QTest::newRow("dots past the view about the edge, a wide pen") << 3602 << 1.25 << QPoint(9000, 7000) << 40000 << 500 << 20000 << 1 << 0 << 0;
    QTest::newRow("dots past the view about the edge, a wide pen, turned") << 3602 << 1.25 << QPoint(9000, 7000) << 40000 << 500 << 20000 << 1 << 0 << 3000;
    // A pen far wider than the dots strokes rings about them.
    QTest::newRow("dots, a pen past the view, turned") << 3602 << 1.0 << small << 1000 << 500 << 65000 << 1 << 0 << 3000;
    QTest::newRow("crosses, turned") << 3601 << 1.0 << small << 1000 << 500 << 25 << 1 << 0 << 3000;
    // A pen so wide that the discs' rings may miss what the clip leaves:
    // about the clip's edge some are only filled.
    QTest::newRow("dots, rings past the view about the edge") << 3602 << 2.0 << large << 8000 << 2000 << 65000 << 1 << 0 << 0;
    QTest::newRow("dots, rings past the view about the edge, turned") << 3602 << 2.0 << large << 8000 << 2000 << 65000 << 1 << 0 << 3000;
    QTest::newRow("small dots, rings past the view about the edge, turned") << 3602 << 1.0 << large << 300 << 700 << 40000 << 1 << 0 << 2000;
    QTest::newRow("small dots, rings past the view about the edge, turned, 400 %") << 3602 << 4.0 << QPoint(9000, 7000) << 100 << 500 << 20000 << 1 << 0 << 4000;
    // Rings past the view all about, of a dash-dot-dot pen, close: the
    // marks whose rings the clip cuts are many, few of them reach farthest.
    QTest::newRow("close dots, dashed rings past the view all about") << 3602 << 2.0 << large << 800 << 300 << 65000 << 5 << 0 << 0;
    QTest::newRow("close dots, dashed rings past the view all about, turned nearly half") << 3602 << 2.0 << large << 800 << 300 << 65000 << 5 << 0 << 17999;
    QTest::newRow("close dots, dashed rings past the view all about, turned half") << 3602 << 2.0 << large << 800 << 300 << 65000 << 5 << 0 << 18000;
    QTest::newRow("close dots, dashed rings past the view all about, turned three quarters") << 3602 << 2.0 << large << 800 << 300 << 65000 << 5 << 0 << 27000;
    QTest::newRow("close dots, rings past the view all about, turned a quarter") << 3602 << 2.0 << large << 800 << 300 << 65000 << 1 << 0 << 9000;
    QTest::newRow("close dots, rings past the view on one side, turned") << 3602 << 1.0 << large << 800 << 300 << 40000 << 1 << 0 << 1100;
    // Turned askew, the ring reaching farthest, cut, is one where the clip
    // starts to cut it on a second side: about the middle of a row.
    QTest::newRow("close dots, rings past the view all about, turned askew") << 3602 << 2.0 << large << 800 << 300 << 65000 << 1 << 0 << 3000;
    QTest::newRow("close dots, dashed rings past the view all about, turned askew") << 3602 << 2.0 << large << 800 << 300 << 65000 << 5 << 0 << 6000;
    QTest::newRow("close dots, rings past the view all about, turned askew, 400 %") << 3602 << 4.0 << QPoint(9000, 7000) << 800 << 300 << 50000 << 1 << 0 << 14000;
    QTest::newRow("close crosses, rings past the view, turned") << 3601 << 2.0 << large << 800 << 300 << 65000 << 1 << 0 << 2500;
    // Without a pen the discs alone reach out (a pen's lines reach farther):
    // turned askew, the disc reaching farthest, cut, is one the clip starts
    // to cut on a second side, about the middle of a row or a column.
    QTest::newRow("close dots past the view about the edge, no pen, turned askew") << 3602 << 1.25 << QPoint(9000, 7000) << 65535 << 200 << 25 << 0 << 0 << 3000;
    QTest::newRow("close dots past the view about the edge, no pen, turned askew, 200 %") << 3602 << 2.0 << QPoint(12000, 7000) << 65535 << 300 << 25 << 0 << 0 << 6000;
    QTest::newRow("close dots past the view about the edge, no pen, turned obtuse") << 3602 << 1.25 << QPoint(9000, 7000) << 65535 << 250 << 25 << 0 << 0 << 12000;
    QTest::newRow("close dots past the view about the edge, no pen, turned three quarters") << 3602 << 1.25 << QPoint(9000, 7000) << 65535 << 250 << 25 << 0 << 0 << 27000;
    // A few dots, a pen: their lines' stroke, drawn as it is, reaches less
    // far than the discs' rings.
    QTest::newRow("a few dots past the view about the edge, turned askew") << 3602 << 1.25 << QPoint(4000, 3000) << 65535 << 900 << 100 << 1 << 0 << 3300;
    // Dots cut by the clip, a thin pen, many in a row: the clip's edge runs
    // askew across the rows.
    QTest::newRow("close dots past the view, turned askew") << 3602 << 2.0 << large << 65000 << 300 << 25 << 1 << 0 << 1100;
    QTest::newRow("close dots past the view, no pen, turned askew") << 3602 << 2.0 << large << 65000 << 300 << 25 << 0 << 0 << 19100;
    // Many small dots cut by the clip, no pen, turned: the dots the clip
    // keeps reach farthest about the ends of its rows.
    QTest::newRow("many small dots past the view, no pen, turned") << 3602 << 2.0 << QPoint(65000, 65000) << 100 << 300 << 25 << 0 << 0 << 3000;
    QTest::newRow("many small dots past the view, no pen, turned askew") << 3602 << 1.0 << QPoint(65000, 65000) << 100 << 250 << 25 << 0 << 0 << 1100;
    // Tiny dots, a dash-dot-dot pen far wider: every ring reaches past the
    // clip, whose sides are whole pixels, most rows ending at its bottom
    // from above its top, or (turned a quarter) at its right.
    QTest::newRow("tiny dots, dashed rings past the view all about, 400 %") << 3602 << 4.0 << QPoint(9000, 6000) << 60 << 50 << 65000 << 5 << 0 << 0;
    QTest::newRow("tiny dots, dashed rings past the view all about, turned a quarter, 400 %") << 3602 << 4.0 << QPoint(9000, 6000) << 60 << 50 << 65000 << 5 << 0 << 9000;
    QTest::newRow("crosses, dashed lines past the view all about, turned a quarter") << 3601 << 1.0 << QPoint(27000, 6000) << 4900 << 160 << 30000 << 5 << 0 << 9000;
    // Many batches of lines, the clip cutting the grid askew: the batches
    // whose box reaches farthest lie about its corners and the clip's edge.
    QTest::newRow("close crosses past the view, turned askew") << 3601 << 2.0 << large << 800 << 100 << 100 << 1 << 0 << 1100;
    QTest::newRow("close crosses past the view, dashed, turned obtuse") << 3601 << 1.0 << large << 2000 << 60 << 300 << 5 << 0 << 12000;
    QTest::newRow("close crosses within the view, turned") << 3601 << 1.0 << small << 1000 << 30 << 100 << 1 << 0 << 3000;
    // Many batches of lines, a pen far wider than the marks, turned: in the
    // field's frame its batches' boxes lie far nearer about their ink than
    // their boxes on the device turned back.
    QTest::newRow("close crosses past the view, a wide pen, turned askew") << 3601 << 2.0 << large << 800 << 100 << 20000 << 1 << 0 << 1100;
    QTest::newRow("close dots past the view, a wide pen, turned askew") << 3602 << 2.0 << large << 800 << 100 << 20000 << 1 << 0 << 1100;
    QTest::newRow("close crosses, a wide pen, turned obtuse, 400 %") << 3601 << 4.0 << large << 800 << 100 << 10000 << 1 << 0 << 12000;
    // Large dots of a large field, turned: in its frame the dots along the
    // grid's edges reach farthest.
    for (const int degrees : {30, 90, 200})
        for (const int style : {0, 1})
            QTest::addRow("large dots, %s, turned %d degrees", style ? "a pen" : "no pen", degrees)
                << 3602 << 4.0 << large << 49400 << 1000 << 25 << style << 0 << degrees * 100;
}

// A field's bounds (GetViewValidRect), whose marks reach past its frame, are
// those of every mark drawn by its plain calls, whichever of them the
// measure leaves out.
void tst_PhysicsDrawing::measuredFieldKeepsItsBounds()
{
    QFETCH(int, id);
    QFETCH(double, zoom);
    QFETCH(QPoint, grown);
    QFETCH(int, size);
    QFETCH(int, spacing);
    QFETCH(int, pen);
    QFETCH(int, style);
    QFETCH(int, cap);
    QFETCH(int, angle);
    m_f->root->m_dZoom = zoom;
    auto* field = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(m_f->place(id, 1000, 1000));
    QVERIFY(field);
    m_f->drag(field, 2, grown);
    field->m_wFieldSpacing = quint16(spacing);
    field->m_wSymbolSize = quint16(size);
    field->m_propLine.m_nWidth = quint16(pen);
    field->m_propLine.m_nStyle = style;
    if (cap)
        field->m_propLine.m_nCapStyle = quint16(cap);
    field->SetRotateAngle(quint16(angle));
    CPlainField plain;
    plain.Assign(field);
    QCOMPARE(plain.m_byFieldType, field->m_byFieldType);
    const QRect bounds = plain.GetViewValidRect();
    QVERIFY2(bounds != field->GetRect(), "the marks reach no farther than the frame");
    QCOMPARE(field->GetViewValidRect(), bounds);
}

void tst_PhysicsDrawing::measureTakesBoxesInTheTurnedFrame_data()
{
    QTest::addColumn<int>("angle"); // 1/100 degree
    QTest::addColumn<QMarginsF>("grown"); // the box: the square grown by (narrowed where negative)
    QTest::addColumn<bool>("nothing");
    for (const int degrees : {0, 30, 90, 200}) {
        // Turned back from the device, a box within the square would span
        // more than it (askew, half as much again).
        QTest::addRow("within, turned %d degrees", degrees) << degrees * 100 << QMarginsF(-4, -4, -4, -4) << true;
        QTest::addRow("a pixel past the right, turned %d degrees", degrees) << degrees * 100 << QMarginsF(0, 0, 1, 0) << false;
        QTest::addRow("a pixel past the top, turned %d degrees", degrees) << degrees * 100 << QMarginsF(0, 1, 0, 0) << false;
    }
}

// While a turned object is measured in its unturned frame, a box in the
// painter's coordinates that lies within what is drawn adds nothing, and
// one a pixel beyond it adds, whatever the turn.
void tst_PhysicsDrawing::measureTakesBoxesInTheTurnedFrame()
{
    QFETCH(int, angle);
    QFETCH(QMarginsF, grown);
    QFETCH(bool, nothing);
    CFrameProbe probe;
    probe.m_pParent = m_f->area.get();
    probe.m_nAnchorLine = -1;
    probe.m_nX = probe.m_nY = 1000;
    probe.SetTextRelation(0x40);
    probe.SetRotateAngle(quint16(angle));
    probe.m_grown = grown;
    probe.GetViewValidRect();
    QVERIFY2(probe.m_measured, "the probe was not measured");
    QCOMPARE(probe.m_addsNothing, nothing);
}

void tst_PhysicsDrawing::measuredInkKeepsItsBounds_data()
{
    QTest::addColumn<int>("id");       // 0: the shape mix
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("pen");      // width, 0.01 mm
    QTest::addColumn<int>("angle");    // 1/100 degree
    // The spring's pitch and amplitude, the coil's turns and its back
    // line's width, the field's spacing and its dots' size (0.01 mm), the
    // glide resistance's pen style, the mix's kind.
    QTest::addColumn<QPoint>("shape");
    QTest::newRow("spring") << 3103 << 1.0 << 250 << 0 << QPoint(600, 250);
    // A pen many times wider than an arc: its back and front halves take
    // turns, each stroked once.
    QTest::newRow("spring, a wide pen") << 3103 << 1.0 << 2000 << 0 << QPoint(600, 250);
    QTest::newRow("spring, a wide pen, turned") << 3103 << 1.0 << 2000 << 3000 << QPoint(600, 250);
    QTest::newRow("spring, a wide pen, 400 %") << 3103 << 4.0 << 1200 << 0 << QPoint(600, 250);
    QTest::newRow("spring, close loops, turned, 250 %") << 3103 << 2.5 << 300 << 12500 << QPoint(80, 400);
    QTest::newRow("spring, flat loops") << 3103 << 1.0 << 400 << 0 << QPoint(900, 40);
    // Four arcs a turn, of two pens.
    QTest::newRow("coil of loops") << 3622 << 1.0 << 25 << 0 << QPoint(5, 25);
    QTest::newRow("coil of loops, a wide back line") << 3622 << 1.0 << 50 << 0 << QPoint(6, 700);
    QTest::newRow("coil of loops, a wide front line, turned") << 3623 << 2.0 << 600 << 6000 << QPoint(4, 50);
    QTest::newRow("dots") << 3602 << 1.0 << 25 << 0 << QPoint(500, 1000);
    QTest::newRow("dots, a wide pen, turned") << 3602 << 1.0 << 400 << 3000 << QPoint(500, 1000);
    // Dots reaching past what the measure looks at: its clip cuts them.
    QTest::newRow("dots past the measure's clip") << 3602 << 2.0 << 25 << 0 << QPoint(1000, 65000);
    QTest::newRow("dots past the measure's clip, turned") << 3602 << 2.0 << 200 << 3000 << QPoint(2000, 65000);
    QTest::newRow("dots past the measure's clip, a wide pen, turned") << 3602 << 1.25 << 3000 << 1000 << QPoint(900, 50000);
    QTest::newRow("glide resistance, a wide dash-dot-dot pen") << 3504 << 1.0 << 3000 << 0 << QPoint(5, 0);
    QTest::newRow("glide resistance, a wide pen, turned") << 3504 << 2.0 << 1000 << 2000 << QPoint(1, 0);
    QTest::newRow("arcs, pens take turns") << 0 << 1.0 << 25 << 0 << QPoint(CShapeMix::Pens, 0);
    QTest::newRow("arcs, pens take turns, turned") << 0 << 1.0 << 25 << 4500 << QPoint(CShapeMix::Pens, 0);
    QTest::newRow("arcs, turns take turns, turned") << 0 << 1.0 << 25 << 3000 << QPoint(CShapeMix::Turns, 0);
    QTest::newRow("arcs, sizes take turns") << 0 << 1.0 << 25 << 0 << QPoint(CShapeMix::Sizes, 0);
    // Each cut by the measure's clip to a box a step on from the last one's.
    QTest::newRow("arcs past the measure's clip") << 0 << 1.0 << 25 << 0 << QPoint(CShapeMix::Far, 0);
    QTest::newRow("arcs past the measure's clip, turned") << 0 << 1.0 << 25 << 2000 << QPoint(CShapeMix::Far, 0);
}

// An object's bounds (GetViewValidRect) are those the measure finds when it
// is handed every shape stroked afresh: the strokes it keeps for alike
// shapes (moved, of the same pen and turn) give what their own would.
void tst_PhysicsDrawing::measuredInkKeepsItsBounds()
{
    QFETCH(int, id);
    QFETCH(double, zoom);
    QFETCH(int, pen);
    QFETCH(int, angle);
    QFETCH(QPoint, shape);
    m_f->root->m_dZoom = zoom;
    CShapeMix mix(4, 2000, 500);
    CGeometryObject* object = &mix;
    if (id) {
        object = m_f->place(id, 1000, 1000);
    } else {
        mix.m_pParent = m_f->area.get();
        mix.m_nAnchorLine = -1;
        mix.m_nX = mix.m_nY = 1000;
        mix.SetTextRelation(0x40);
        mix.m_nMix = shape.x();
    }
    QVERIFY(object);
    object->m_propLine.m_nWidth = quint16(pen);
    if (auto* spring = dynamic_cast<CDrawObject_Physics_Mechanics_Spring_Circle*>(object)) {
        QPoint* p = spring->m_ptPoints;
        p[2].rx() = p[6].x() - shape.x() / 2;
        p[3].rx() = p[2].x() + shape.x();
        p[4].ry() = p[6].y() - shape.y();
    } else if (auto* coil = dynamic_cast<CDrawObject_Physics_Coil_Base*>(object)) {
        coil->SetCoilPage(coil->m_byCoilType, shape.x());
        coil->m_lineBack.m_nStyle = 1;
        coil->m_lineBack.m_nWidth = quint16(shape.y());
    } else if (auto* field = dynamic_cast<CDrawObject_Physics_MagneticField_In*>(object)) {
        // Grown, so that the clip cuts whole rows of marks as large as these.
        if (shape.y() >= 50000)
            m_f->drag(field, 2, QPoint(27000, 17000));
        field->m_wFieldSpacing = quint16(shape.x());
        field->m_wSymbolSize = quint16(shape.y());
        field->m_propLine.m_nStyle = 1;
    } else if (id == 3504) {
        object->m_propLine.m_nStyle = quint16(shape.x());
    }
    object->SetRotateAngle(quint16(angle));
    const std::unique_ptr<CGeometryObject> afresh = strokedAfresh(object);
    QVERIFY(afresh);
    const QRect bounds = afresh->GetViewValidRect();
    QVERIFY2(bounds != object->GetRect(), "the ink reaches no farther than the frame");
    QCOMPARE(object->GetViewValidRect(), bounds);
}

void tst_PhysicsDrawing::wideSpringKeepsItsPixels_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("pen");       // width, 0.01 mm
    QTest::addColumn<int>("style");     // of the pen (Qt pen style)
    QTest::addColumn<int>("cap");       // of the pen (Qt cap style); 0 keeps it
    QTest::addColumn<QPoint>("shape");  // the loops' pitch and amplitude, 0.01 mm
    QTest::addColumn<QPointF>("at");    // the view's centre from the spring's, in amplitudes
    QTest::addColumn<int>("angle");     // 1/100 degree
    QTest::addColumn<int>("length");    // of the spring, 0.01 mm; 0 keeps it
    QTest::addColumn<int>("clip");      // side of a square the view is clipped to about its centre; 0 none
    QTest::newRow("dash-dot-dot, the middle") << 1.0 << 50000 << 5 << 0 << QPoint(600, 150000) << QPointF(0, 0) << 0 << 0 << 0;
    QTest::newRow("dash-dot-dot, along a loop") << 1.0 << 50000 << 5 << 0 << QPoint(600, 150000) << QPointF(0.05, -0.55) << 0 << 0 << 0;
    QTest::newRow("dots, round caps, along a loop") << 1.0 << 45000 << 3 << 0x20 << QPoint(700, 100000) << QPointF(0, 0.15) << 0 << 0 << 0;
    QTest::newRow("dash-dot, 400 %, the middle") << 4.0 << 20000 << 4 << 0 << QPoint(600, 40000) << QPointF(0, 0.2) << 0 << 0 << 0;
    // Loops wider than the pen, seen through a small clip: each piece of a
    // loop that comes near starts its dashes where the whole loop has them.
    QTest::newRow("wide loops, dash-dot-dot, a loop's end") << 1.0 << 15000 << 5 << 0 << QPoint(40000, 150000) << QPointF(-0.55, 0) << 0 << 200000 << 100;
    QTest::newRow("wide loops, dashes, a loop's far side") << 1.0 << 15000 << 2 << 0x10 << QPoint(40000, 150000) << QPointF(-0.1335, -0.99) << 0 << 200000 << 100;
    QTest::newRow("wide loops, dash-dot, along a loop") << 1.0 << 16000 << 4 << 0 << QPoint(40000, 150000) << QPointF(0.0666, 0.1) << 0 << 200000 << 100;
    QTest::newRow("wide loops, dots, turned") << 1.0 << 15000 << 3 << 0 << QPoint(40000, 150000) << QPointF(0.0666, 0) << 2000 << 200000 << 100;
}

// A spring of loops many views tall drawn with a pen many views wide: a
// view gives the pixels of its calls recorded in a picture, where nothing
// is left out as unseen, and replayed on the same ground.
void tst_PhysicsDrawing::wideSpringKeepsItsPixels()
{
    QFETCH(double, zoom);
    QFETCH(int, pen);
    QFETCH(int, style);
    QFETCH(int, cap);
    QFETCH(QPoint, shape);
    QFETCH(QPointF, at);
    QFETCH(int, angle);
    QFETCH(int, length);
    QFETCH(int, clip);
    m_f->root->m_dZoom = zoom;
    auto* spring = dynamic_cast<CDrawObject_Physics_Mechanics_Spring_Circle*>(m_f->place(3103, 3000, 3000));
    QVERIFY(spring);
    if (length)
        m_f->drag(spring, 1, QPoint(length - (spring->m_ptPoints[1].x() - spring->m_ptPoints[0].x()), 0));
    QPoint* p = spring->m_ptPoints;
    p[2].rx() = p[6].x() - shape.x() / 2;
    p[3].rx() = p[2].x() + shape.x();
    p[4].ry() = p[6].y() - shape.y();
    spring->m_propLine.m_nColor = 0x3050c0;
    spring->m_propLine.m_nStyle = quint16(style);
    spring->m_propLine.m_nWidth = quint16(pen);
    if (cap)
        spring->m_propLine.m_nCapStyle = quint16(cap);
    spring->SetRotateAngle(quint16(angle));
    const double a = m_f->root->MMToPixel(shape.y());
    const QPoint centre = m_f->root->LogicCoordToDeviceCoord(spring->GetRect()).center();
    const QPoint seen = centre + QPointF(at.x() * a, at.y() * a).toPoint();
    const QRect view = clip ? QRect(200 - clip / 2, 150 - clip / 2, clip, clip) : QRect(0, 0, 400, 300);
    const QImage shown = drawnAbout(spring, seen, false, view, QImage::Format_ARGB32).copy(view);
    const QImage whole = drawnWhole(spring, seen).copy(view);
    int worst = 0, off = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb s = shown.pixel(x, y), w = whole.pixel(x, y);
            const int d = std::max({std::abs(qRed(s) - qRed(w)), std::abs(qGreen(s) - qGreen(w)), std::abs(qBlue(s) - qBlue(w))});
            worst = std::max(worst, d);
            off += d > 0;
        }
    QVERIFY2(inkedPixels(whole, 240) > 0, "the spring is not in view");
    QVERIFY2(worst <= 2 && off <= 40, qPrintable(QStringLiteral("%1 pixels off the plain calls', up to %2 levels").arg(off).arg(worst)));
}

void tst_PhysicsDrawing::packDotsKeepTheirPixels_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("pen");   // width, 0.01 mm: the dots' radius, half their pen's width
    QTest::addColumn<int>("style"); // of the pen (Qt pen style)
    QTest::addColumn<int>("cap");   // of the pen (Qt cap style); 0 keeps it
    QTest::addColumn<QPointF>("at"); // the view's centre from the middle dot's, in radii
    QTest::addColumn<int>("angle"); // 1/100 degree
    QTest::newRow("dash-dot-dot, over the middle dot") << 1.0 << 3000 << 5 << 0 << QPointF(0, 0) << 0;
    QTest::newRow("dash-dot-dot, the fill's edge") << 1.0 << 3000 << 5 << 0 << QPointF(1, 0.3) << 0;
    QTest::newRow("dash-dot-dot, among the dashes") << 1.0 << 3000 << 5 << 0 << QPointF(-0.4, 1.4) << 0;
    QTest::newRow("dash-dot-dot, the pen's edge, 400 %") << 4.0 << 3000 << 5 << 0 << QPointF(1.3, -1.6) << 0;
    QTest::newRow("dashes, among them, square caps") << 1.0 << 4000 << 2 << 0x10 << QPointF(-1.2, -0.9) << 0;
    QTest::newRow("dots, among them, round caps") << 2.0 << 2500 << 3 << 0x00 << QPointF(0.6, 1.5) << 0;
    QTest::newRow("dash-dot, past the middle dot's pen") << 1.0 << 3000 << 4 << 0 << QPointF(2.5, 0) << 0;
    QTest::newRow("dash-dot, turned") << 1.0 << 3000 << 4 << 0 << QPointF(0.8, -1.2) << 3000;
    // Narrower than the shortcut takes: the plain call either way.
    QTest::newRow("dashes, a narrow pen") << 1.0 << 900 << 2 << 0 << QPointF(0.5, 1.2) << 0;
}

// The middle cell of a pack draws three dots whose pen is twice as wide
// as their radius: dashed, they show what the plain calls (recorded in a
// picture and replayed) show, every pixel, where a dash ends, where its
// ends meet at the dot's start and where its outer edge runs.
void tst_PhysicsDrawing::packDotsKeepTheirPixels()
{
    QFETCH(double, zoom);
    QFETCH(int, pen);
    QFETCH(int, style);
    QFETCH(int, cap);
    QFETCH(QPointF, at);
    QFETCH(int, angle);
    m_f->root->m_dZoom = zoom;
    auto* pack = dynamic_cast<CDrawObject_Physics_Electrics_Source*>(m_f->place(3504, 3000, 3000));
    QVERIFY(pack);
    pack->m_chSourceType = 0;
    pack->m_propLine.m_nColor = 0x3050c0;
    pack->m_propLine.m_nStyle = quint16(style);
    pack->m_propLine.m_nWidth = quint16(pen);
    if (cap)
        pack->m_propLine.m_nCapStyle = quint16(cap);
    pack->SetRotateAngle(quint16(angle));
    // The middle dot is the body's centre.
    const QPoint middle = m_f->root->LogicCoordToDeviceCoord(DXAddClamped(pack->GetRect().topLeft(), pack->m_ptPoints[6]));
    const double r = m_f->root->MMToPixel(pen);
    const QPoint seen = middle + QPointF(at.x() * r, at.y() * r).toPoint();
    const QImage shown = drawnAbout(pack, seen, false);
    const QImage whole = drawnWhole(pack, seen);
    const LevelsOff diff = levelsOff(shown, whole);
    const int worst = diff.worst, off = diff.off;
    QVERIFY2(worst == 0, qPrintable(QStringLiteral("%1 pixels off the plain calls', up to %2 levels").arg(off).arg(worst)));
    if (at.manhattanLength() < 3)
        QVERIFY2(inkedPixels(shown, 200) > 0, "the dots are not in view");
}

void tst_PhysicsDrawing::measuredCircularFieldKeepsItsBounds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("size");    // of a mark, 0.01 mm
    QTest::addColumn<int>("spacing"); // 0.01 mm
    QTest::addColumn<int>("pen");     // width of the marks' line, 0.01 mm
    QTest::addColumn<int>("style");   // of the marks' line (Qt pen style)
    QTest::addColumn<int>("cap");     // of the pen (Qt cap style)
    QTest::addColumn<int>("frame");   // the frame's side, 0.01 mm: far less than the circle's
    QTest::addColumn<int>("grown");   // the field's corner dragged by, 0.01 mm
    QTest::addColumn<bool>("outline"); // the circle's outline and fill kept
    // The marks about the circle's edge bound the ink; grown, the measure's
    // clip about the frame cuts the circle, and those at its sides too.
    QTest::newRow("dots apart") << 3632 << 1.0 << 300 << 700 << 300 << 1 << 0 << 2000 << 12000 << false;
    QTest::newRow("dots apart, 400 %") << 3632 << 4.0 << 200 << 1100 << 150 << 1 << 0 << 2000 << 12000 << false;
    QTest::newRow("dots apart, a wide dashed pen, square caps") << 3632 << 1.0 << 200 << 900 << 400 << 2 << 0x10 << 2000 << 12000 << false;
    QTest::newRow("dots close together") << 3632 << 1.0 << 300 << 120 << 200 << 1 << 0 << 2000 << 12000 << false;
    QTest::newRow("dots close together, a pen far wider") << 3632 << 1.0 << 100 << 150 << 2500 << 1 << 0 << 2000 << 12000 << false;
    QTest::newRow("dots close together, no pen") << 3632 << 1.0 << 300 << 100 << 200 << 0 << 0 << 2000 << 12000 << false;
    QTest::newRow("dots apart, no pen, 400 %") << 3632 << 4.0 << 200 << 1100 << 150 << 0 << 0 << 2000 << 12000 << false;
    QTest::newRow("crosses apart") << 3631 << 1.0 << 300 << 700 << 300 << 1 << 0x10 << 2000 << 12000 << false;
    QTest::newRow("crosses close together, dashed") << 3631 << 1.0 << 300 << 150 << 100 << 3 << 0 << 2000 << 12000 << false;
    QTest::newRow("dots apart, cut by the measure") << 3632 << 1.0 << 300 << 700 << 300 << 1 << 0 << 2000 << 200000 << false;
    QTest::newRow("dots close together, cut by the measure, 200 %") << 3632 << 2.0 << 300 << 120 << 200 << 1 << 0 << 2000 << 200000 << false;
    // The circle's outline holds the box of what the marks under its clip
    // can ink: they are left out.
    QTest::newRow("large dots a pixel apart, the outline kept") << 3632 << 1.0 << 4000 << 35 << 25 << 1 << 0 << 2000 << 12000 << true;
    QTest::newRow("dots apart, the outline kept, 400 %") << 3632 << 4.0 << 200 << 1100 << 150 << 1 << 0 << 2000 << 12000 << true;
}

// A circular field's bounds (GetViewValidRect) where the measure's clip cuts
// its circle are those of every mark drawn by its plain calls, whichever of
// them the measure leaves out.
void tst_PhysicsDrawing::measuredCircularFieldKeepsItsBounds()
{
    QFETCH(int, id);
    QFETCH(double, zoom);
    QFETCH(int, size);
    QFETCH(int, spacing);
    QFETCH(int, pen);
    QFETCH(int, style);
    QFETCH(int, cap);
    QFETCH(int, frame);
    QFETCH(int, grown);
    QFETCH(bool, outline);
    m_f->root->m_dZoom = zoom;
    auto* field = dynamic_cast<CDrawObject_Physics_MagneticCircleField_In*>(m_f->place(id, 1000, 1000));
    QVERIFY(field);
    m_f->drag(field, 2, QPoint(grown, grown));
    // A frame about the circle's centre, far smaller than the circle (its
    // points are kept in the frame), and unless kept neither outline nor
    // fill: the marks alone bound the ink.
    const QPoint corner = field->m_ptPoints[0] - QPoint(frame / 2, frame / 2);
    if (!outline) {
        field->m_propLine.m_nStyle = Qt::NoPen;
        field->m_propFill.m_nKind = 0;
    }
    for (int k = 0; k < field->m_nPointCount; ++k)
        field->m_ptPoints[k] -= corner;
    field->m_nX += corner.x();
    field->m_nY += corner.y();
    field->m_nWidth = frame;
    field->m_nHeight = frame;
    field->m_wSymbolSize = quint16(size);
    field->m_wFieldSpacing = quint16(spacing);
    field->m_lineField.m_nWidth = quint16(pen);
    field->m_lineField.m_nStyle = style;
    if (cap)
        field->m_lineField.m_nCapStyle = quint16(cap);
    CPlainCircleField plain;
    plain.Assign(field);
    plain.m_pParent = field->m_pParent;
    plain.m_nAnchorLine = field->m_nAnchorLine;
    QCOMPARE(plain.m_byFieldType, field->m_byFieldType);
    QCOMPARE(plain.GetRect(), field->GetRect());
    const QRect bounds = plain.GetViewValidRect();
    QVERIFY2(bounds != field->GetRect(), "the marks reach no farther than the frame");
    QCOMPARE(field->GetViewValidRect(), bounds);
}

void tst_PhysicsDrawing::shortBoxCoilDrawsThreeSides()
{
    // Narrower than a turn with its leads (4 mm).
    CDrawObject_Physics_Coil_Up coil(4, 300, 500);
    coil.m_pParent = m_f->area.get();
    coil.m_nAnchorLine = -1;
    coil.SetTextRelation(0x40);
    RecordingDevice device;
    RecordingEngine* e = nullptr;
    record(*m_f, &coil, e, device);
    QCOMPARE(e->polylines.size(), 1);
    QCOMPARE(e->polylines[0].size(), 4);
    QCOMPARE(e->paths.size(), 0);
}

void tst_PhysicsDrawing::longCoilTurnKeepsItsPixels_data()
{
    QTest::addColumn<int>("width"); // of the lines, 0.01 mm
    QTest::addColumn<int>("offset"); // of the view from the coil's start, pixels
    QTest::addColumn<int>("style");  // of both lines
    QTest::newRow("in the rising back line") << 50 << 900 << 1;
    QTest::newRow("across the back line into the crest") << 25 << 1300 << 1;
    // Cut before the view, a dashed line starts its dashes where the whole
    // line has them.
    QTest::newRow("dashed, in the rising back line") << 150 << 900 << 2;
    QTest::newRow("dash-dot-dot, across into the crest") << 100 << 1300 << 5;
    QTest::newRow("dotted, wide, in the crest") << 300 << 1500 << 3;
}

// A coil of one turn several views wide: a view into the turn shows what a
// picture from the coil's start shows there (the turn's points are made
// only where they can show, beyond it on both sides).
void tst_PhysicsDrawing::longCoilTurnKeepsItsPixels()
{
    QFETCH(int, width);
    QFETCH(int, offset);
    QFETCH(int, style);
    auto* coil = dynamic_cast<CDrawObject_Physics_Coil_Base*>(m_f->place(3620, 1000, 1000));
    QVERIFY(coil);
    coil->SetCoilPage(coil->m_byCoilType, 1);
    coil->m_lineBack.m_nStyle = quint16(style);
    coil->m_lineBack.m_nWidth = quint16(width);
    coil->m_propLine.m_nWidth = quint16(width);
    coil->m_propLine.m_nStyle = quint16(style);
    m_f->drag(coil, 1, QPoint(300000, 0));
    const QRect frame = m_f->root->LogicCoordToDeviceCoord(coil->GetRect());
    QVERIFY2(frame.width() > 8000, qPrintable(QString::number(frame.width())));
    const QPoint mid = m_f->root->LogicCoordToDeviceCoord(coil->GetRect().center());
    // From the start: 1600 pixels of the turn, on the same ground.
    const QPoint corner(frame.left() - 20, mid.y() - 150);
    QImage whole(1800, 300, QImage::Format_ARGB32_Premultiplied);
    whole.fill(qRgb(250, 245, 235));
    {
        QPainter painter(&whole);
        painter.translate(-corner);
        coil->Draw(painter);
    }
    const QPoint seen(corner.x() + offset, mid.y());
    const QImage part = drawnAbout(coil, seen, false);
    QVERIFY2(inkedPixels(part, 160) > 100, "the coil's line is not in view");
    const QImage there = whole.copy(offset - 200, 0, 400, 300);
    if (style == 1) {
        QVERIFY2(part == there, "the view into the turn differs from the turn drawn whole");
        return;
    }
    // The dashes' start, summed along the part cut off, may round apart from
    // Qt's own sum: a dash ending at a point may gain or lose its cap there.
    int off = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            off += part.pixel(x, y) != there.pixel(x, y);
    QVERIFY2(off <= 4, qPrintable(QStringLiteral("%1 pixels differ from the turn drawn whole").arg(off)));
}

void tst_PhysicsDrawing::coilDrawsAsWhole_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("width"); // of both lines, 0.01 mm
    QTest::addColumn<int>("style"); // of both lines
    QTest::addColumn<QPoint>("drag"); // of the axis's end, 0.01 mm
    QTest::addColumn<QPoint>("lift"); // of the turns' top, 0.01 mm
    QTest::addColumn<double>("seen"); // where along the frame the view is centred
    QTest::addColumn<int>("off"); // pixels that may differ
    QTest::newRow("sine, right") << 3620 << 8 << 35 << 2 << QPoint() << QPoint() << 0.5 << 0;
    QTest::newRow("sine, left") << 3621 << 8 << 35 << 1 << QPoint() << QPoint() << 0.5 << 0;
    QTest::newRow("loops, right") << 3622 << 8 << 35 << 1 << QPoint() << QPoint() << 0.5 << 0;
    QTest::newRow("loops, left") << 3623 << 8 << 35 << 3 << QPoint() << QPoint() << 0.5 << 0;
    QTest::newRow("halves") << 3624 << 8 << 35 << 1 << QPoint() << QPoint() << 0.5 << 0;
    QTest::newRow("halves, a pen wider than a turn") << 3624 << 100 << 300 << 1 << QPoint() << QPoint() << 0.5 << 0;
    QTest::newRow("loops, a pen wider than a turn") << 3622 << 100 << 300 << 1 << QPoint() << QPoint() << 0.5 << 0;
    // One turn far wider than the view. A pen of a pixel is cut before
    // the device without a change; a wider dashed one continues its
    // dashes, summed along the part cut off, which may round apart from
    // Qt's own sum (a dash ending at a point may gain or lose its cap),
    // also where the pattern repeats thousands of times before the view.
    QTest::newRow("one-pixel dashed pen, in the crest") << 3620 << 1 << 35 << 5 << QPoint(300000, 0) << QPoint() << 0.5 << 0;
    QTest::newRow("one-pixel dash-dot pen, at the turn's end") << 3620 << 1 << 25 << 4 << QPoint(300000, 0) << QPoint() << 0.999 << 0;
    QTest::newRow("one-pixel dashed pen, the axis tilted") << 3621 << 1 << 35 << 2 << QPoint(300000, 40000) << QPoint() << 0.5 << 0;
    QTest::newRow("two-pixel dashed pen, in the crest") << 3620 << 1 << 71 << 2 << QPoint(300000, 0) << QPoint() << 0.5 << 4;
    QTest::newRow("two-pixel dotted pen, the axis tilted") << 3620 << 1 << 71 << 3 << QPoint(300000, -40000) << QPoint() << 0.999 << 4;
    QTest::newRow("wide dashed pen, in the crest") << 3620 << 1 << 150 << 4 << QPoint(300000, 0) << QPoint() << 0.5 << 4;
    QTest::newRow("wide dotted pen, at the turn's end") << 3620 << 1 << 300 << 3 << QPoint(300000, 0) << QPoint() << 0.999 << 4;
    // Turns millions of pixels high under a wide dashed pen: each arc is
    // cut to the runs of it that can show, each from where the pattern
    // starts again along the lines Qt dashes to the middle of a gap.
    QTest::newRow("halves, dashed, a pen wider than a turn") << 3624 << 100 << 1000 << 5 << QPoint() << QPoint(0, -20000000) << 0.5 << 0;
    QTest::newRow("halves, dashed, the axis tilted") << 3624 << 100 << 1000 << 2 << QPoint(300, 1000) << QPoint(0, -20000000) << 0.3 << 0;
    QTest::newRow("halves, dashed, a pen narrower than a turn") << 3624 << 2 << 283 << 2 << QPoint(3000, 0) << QPoint(0, -3000000) << 0.2 << 0;
    QTest::newRow("halves, dashed, turns far wider than the view") << 3624 << 2 << 283 << 4 << QPoint(1400000, 0) << QPoint(0, -700000) << 0.01 << 0;
    QTest::newRow("loops, dash-dot, a pen wider than a turn") << 3622 << 100 << 1000 << 4 << QPoint() << QPoint(0, -20000000) << 0.5 << 0;
}

// What the view shows of a coil is what it shows of the coil drawn whole,
// however much of it is left out as unseen.
void tst_PhysicsDrawing::coilDrawsAsWhole()
{
    QFETCH(int, id);
    QFETCH(int, turns);
    QFETCH(int, width);
    QFETCH(int, style);
    QFETCH(QPoint, drag);
    QFETCH(QPoint, lift);
    QFETCH(double, seen);
    QFETCH(int, off);
    auto* coil = dynamic_cast<CDrawObject_Physics_Coil_Base*>(m_f->place(id, 1000, 1000));
    QVERIFY(coil);
    coil->SetCoilPage(coil->m_byCoilType, turns);
    for (tagPropertyLine* line : {&coil->m_propLine, &coil->m_lineBack}) {
        line->m_nWidth = quint16(width);
        line->m_nStyle = quint16(style);
    }
    if (!drag.isNull())
        m_f->drag(coil, 1, drag);
    if (!lift.isNull())
        m_f->drag(coil, 2, lift);
    // The view centred on the axis at seen along it.
    const QPoint start = m_f->device(coil->GetRect().topLeft() + coil->m_ptPoints[0]);
    const QPoint end = m_f->device(coil->GetRect().topLeft() + coil->m_ptPoints[1]);
    const QPoint centre = start + (end - start) * seen;
    const QImage part = drawnAbout(coil, centre, false);
    QVERIFY2(inkedPixels(part, 160) > 100, "the coil's line is not in view");
    const QImage whole = drawnWhole(coil, centre);
    int differ = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            differ += part.pixel(x, y) != whole.pixel(x, y);
    QVERIFY2(differ <= off, qPrintable(QStringLiteral("%1 pixels differ from the coil drawn whole").arg(differ)));
}

void tst_PhysicsDrawing::shortSpringIsALine()
{
    CGeometryObject* spring = m_f->place(3101, 1000, 1000);
    // The ends closer than the body's pitch.
    spring->m_ptPoints[1] = spring->m_ptPoints[0] + QPoint(300, 0);
    RecordingDevice device;
    RecordingEngine* e = nullptr;
    record(*m_f, spring, e, device);
    QVERIFY(!e->lines.isEmpty());
    for (const QLineF& l : e->lines)
        QCOMPARE(l.y1(), l.y2());
}

// A press selects an object where its figure is drawn, and not on the
// empty page beside it.
void tst_PhysicsDrawing::pressFindsWhatIsDrawn_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("at"); // document point relative to the object
    QTest::addColumn<bool>("drawn");
    // The pendulum's string runs down from (0, 0) to (0, 2000); its bob,
    // of radius 500, is centred at (0, 1500).
    QTest::newRow("pendulum: the bob's side") << 3134 << QPoint(350, 1500) << true;
    QTest::newRow("pendulum: the bob's upper half") << 3134 << QPoint(300, 1250) << true;
    QTest::newRow("pendulum: below the string's end") << 3134 << QPoint(350, 2150) << false;
}

void tst_PhysicsDrawing::pressFindsWhatIsDrawn()
{
    QFETCH(int, id);
    QFETCH(QPoint, at);
    QFETCH(bool, drawn);
    CGeometryObject* object = m_f->place(id, 20000, 20000);
    QVERIFY(object);
    // Filled, so that the picture shows the whole figure.
    object->m_propFill.m_nKind = 1;
    object->m_propFill.m_nColor = 0xff808080;
    const QPoint device = m_f->device(object->GetRect().topLeft() + at);
    const QImage image = drawnAbout(object, device, false);
    QCOMPARE(qGray(image.pixel(200, 150)) < 200, drawn);
    QCOMPARE(object->PtInRegion(device), drawn);
}

QTEST_MAIN(tst_PhysicsDrawing)
#include "tst_physicsdrawing.moc"
