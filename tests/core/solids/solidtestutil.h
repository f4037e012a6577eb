#ifndef SOLIDTESTUTIL_H
#define SOLIDTESTUTIL_H

// A document root for the solids, charts and pictures at 72 dpi and zoom 1
// with the pages stacked from the view origin, a side-count provider, and a
// paint device that records the lines drawn on it with their pen styles
// and the texts with their base lines.

#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometryobject.h"

#include <QtCore/QBuffer>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

#include <QtTest/QTest>

#include <memory>

namespace QTest {
// Point lists print as their coordinates when a comparison fails.
template <>
inline char* toString(const QVector<QPoint>& points)
{
    QByteArray text;
    for (const QPoint& p : points)
        text += "(" + QByteArray::number(p.x()) + ", " + QByteArray::number(p.y()) + ") ";
    return qstrdup(text.constData());
}
} // namespace QTest

struct SolidRoot
{
    CDXDraTypesetArea root;

    SolidRoot()
    {
        root.m_nPageGap = 0;
        root.m_nPageLeftGap = 0;
        root.m_nLeftMargin = 0;
        root.m_nPageWidth = 200000;
        root.m_nPageHeight = 200000;
        CGeometryObject::m_nDragType = -1;
        CGeometryObject::m_bDrawDragShape = false;
    }
    ~SolidRoot()
    {
        root.m_pFocusDrawObject = nullptr;
        root.m_pInsertDrawObject = nullptr;
        CGeometryObject::m_nDragType = -1;
    }

    // Places an object (owned by the root's front list) at (x, y).
    template <typename T = CGeometryObject>
    T* place(CDrawObject* made, int x = 0, int y = 0)
    {
        auto* object = dynamic_cast<T*>(made);
        if (!object) {
            delete made;
            return nullptr;
        }
        object->m_pParent = &root;
        object->m_nAnchorLine = -1;
        object->m_nX = x;
        object->m_nY = y;
        object->SetTextRelation(0x40);
        root.GetObjectList(0x40)->append(object);
        if (auto* g = dynamic_cast<CGeometryObject*>(object))
            g->InitPt1();
        return object;
    }
    template <typename T = CGeometryObject>
    T* make(int id, int x = 0, int y = 0)
    {
        return place<T>(DXCreateDrawObject(id), x, y);
    }
    QPoint device(QPoint p) { return root.LogicCoordToDeviceCoord(p); }
};

// Answers the side-count question with a prepared count, or cancels.
class CountDialogs : public CDXCommandDialogs
{
public:
    CountDialogs() { Install(this); }
    ~CountDialogs() override { Install(nullptr); }
    bool Provides(Kind kind) const override { return kind == PolygonBorderCount; }
    bool RunPolygonBorderCount(int& n) override
    {
        m_nAsked = n;
        if (m_bAnswer)
            n = m_nCount;
        return m_bAnswer;
    }
    int m_nCount = 4;
    bool m_bAnswer = true;
    int m_nAsked = -1;
};

// Lines drawn through it, with the pen style they were drawn with, and
// texts; paths, ellipses and polygons are counted.
class RecordingEngine : public QPaintEngine
{
public:
    struct Line
    {
        QLineF line;
        Qt::PenStyle style;
    };
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
    }
    void drawLines(const QLineF* lines, int n) override
    {
        for (int i = 0; i < n; ++i)
            m_lines.append({lines[i], m_pen.style()});
    }
    void drawLines(const QLine* lines, int n) override
    {
        for (int i = 0; i < n; ++i)
            m_lines.append({QLineF(lines[i]), m_pen.style()});
    }
    void drawPath(const QPainterPath&) override { ++m_nPaths; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++m_nPolygons; }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++m_nPolygons; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        m_texts.append({p, item.text(), item.font()});
    }
    Type type() const override { return User; }

    // The style of the line between a and b (either way round), or -1.
    int styleOf(QPointF a, QPointF b) const
    {
        for (const Line& l : m_lines) {
            if ((l.line.p1() == a && l.line.p2() == b) || (l.line.p1() == b && l.line.p2() == a))
                return int(l.style);
        }
        return -1;
    }
    int count(Qt::PenStyle style) const
    {
        int n = 0;
        for (const Line& l : m_lines)
            n += l.style == style;
        return n;
    }

    struct Text
    {
        QPointF base; // the left end of the base line
        QString text;
        QFont font;
    };

    QVector<Line> m_lines;
    QVector<Text> m_texts;
    int m_nPaths = 0;
    int m_nPolygons = 0;

private:
    QPen m_pen;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    RecordingEngine& engine() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 4000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 1000;
        }
    }

private:
    mutable RecordingEngine m_engine;
};

inline QByteArray writeRecord(CDrawObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    object->Write(&buffer);
    return buffer.data();
}

// Reads a record into a new object of id; null when nothing could be read.
inline std::unique_ptr<CDrawObject> readRecord(int id, const QByteArray& record, bool* whole = nullptr)
{
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(id));
    if (!object)
        return nullptr;
    QBuffer buffer;
    buffer.setData(record);
    buffer.open(QIODevice::ReadOnly);
    const bool ok = object->Read(&buffer);
    if (whole)
        *whole = ok;
    return object;
}

struct FlavourGuard
{
    explicit FlavourGuard(bool nlf) { g_bNlfFileFlag = nlf; }
    ~FlavourGuard() { g_bNlfFileFlag = false; }
};

#endif // SOLIDTESTUTIL_H
