/*
 * Stands in for a real paint target: a QPainter opened on the device gets the device's own engine,
 * whose callbacks append each shape to a list per kind. Pen changes reach the engine separately
 * from the drawing calls, so it holds the latest pen and copies it into the lines and text that
 * follow. The lists stay readable after painting ends and keep growing over later paintings until
 * cleared.
 */
#ifndef RECORDINGPAINTER_H
#define RECORDINGPAINTER_H

// A paint device that keeps what is drawn on it instead of pixels: lines,
// paths, polygons, ellipses, rectangles and text with the pen in force, in
// device pixels at 72 dpi.

#include <QtCore/QVector>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>
#include <QtGui/QTextItem>

struct RecordedText
{
    QPointF pos;
    QString text;
    QFont font;
    QColor color;
};

class RecordingEngine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating some of them, which would break shapes
    // into other primitives before they are recorded.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &state) override
    {
        // The pen is read only when flagged as changed, so m_pen must last from one call to the
        // next. Brush and other state is not kept.
        if (state.state() & DirtyPen)
            m_pen = state.pen();
    }
    void drawLines(const QLine *lines, int n) override
    {
        for (int i = 0; i < n; ++i)
            addLine(QLineF(lines[i]));
    }
    void drawLines(const QLineF *lines, int n) override
    {
        for (int i = 0; i < n; ++i)
            addLine(lines[i]);
    }
    void drawPath(const QPainterPath &path) override { paths << path; }
    void drawPolygon(const QPointF *points, int n, PolygonDrawMode mode) override
    {
        QPolygonF p;
        for (int i = 0; i < n; ++i)
            p << points[i];
        (mode == PolylineMode ? polylines : polygons) << p;
    }
    void drawPolygon(const QPoint *points, int n, PolygonDrawMode mode) override
    {
        QPolygonF p;
        for (int i = 0; i < n; ++i)
            p << QPointF(points[i]);
        (mode == PolylineMode ? polylines : polygons) << p;
    }
    void drawEllipse(const QRectF &r) override { ellipses << r; }
    void drawEllipse(const QRect &r) override { ellipses << QRectF(r); }
    void drawRects(const QRect *rects, int n) override
    {
        for (int i = 0; i < n; ++i)
            this->rects << QRectF(rects[i]);
    }
    void drawRects(const QRectF *rects, int n) override
    {
        for (int i = 0; i < n; ++i)
            this->rects << rects[i];
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // Qt draws text in the pen's colour, so the colour comes from m_pen and not from the item.
        texts << RecordedText{p, item.text(), item.font(), m_pen.color()};
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

    // Leaves m_pen alone: the painter reports a pen only when it changes, so clearing in
    // mid-painting must not forget it.
    void clear()
    {
        lines.clear();
        linePens.clear();
        paths.clear();
        polylines.clear();
        polygons.clear();
        ellipses.clear();
        rects.clear();
        texts.clear();
    }

    QVector<QLineF> lines;
    // Runs parallel to lines: linePens[i] drew lines[i], which holds as long as both grow only
    // through addLine.
    QVector<QPen> linePens;
    QVector<QPainterPath> paths;
    QVector<QPolygonF> polylines;
    QVector<QPolygonF> polygons;
    QVector<QRectF> ellipses;
    QVector<QRectF> rects;
    QVector<RecordedText> texts;

private:
    void addLine(const QLineF &l)
    {
        lines << l;
        linePens << m_pen;
    }
    QPen m_pen;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }
    RecordingEngine &engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight: return 100000;
        case PdmWidthMM:
        // 25.4 mm an inch over 72 dots, in whole numbers: 25400000 / 720 gives 35277 mm, in step
        // with the 72 dpi below.
        case PdmHeightMM: return 100000 * 254 / 720;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return 1 * int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    // Mutable because paintEngine() is const yet must hand out an engine that can be written to.
    mutable RecordingEngine m_engine;
};

#endif // RECORDINGPAINTER_H
