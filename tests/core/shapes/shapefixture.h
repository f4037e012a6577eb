#ifndef SHAPEFIXTURE_H
#define SHAPEFIXTURE_H

// A document root with one area that figures are placed on, a dialog
// provider that answers the polygon's side count, and a paint device that
// counts the lines drawn on it.
#include "../foundation/objects/objecttestutil.h"

#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometryobject.h"

#include <QPaintDevice>
#include <QPaintEngine>

#include <memory>
#include <vector>

// The payload of block 2000 (the derived properties) of a written record.
inline QByteArray derivedPayload(const QByteArray& record)
{
    const int length = int(qFromLittleEndian<quint32>(record.constData() + 22));
    return record.mid(26, length);
}

// The record with its block 2000 holding the given sub-blocks instead.
inline QByteArray withDerived(const QByteArray& record, const QByteArray& subBlocks)
{
    const int at = 20;
    const int length = int(qFromLittleEndian<quint32>(record.constData() + at + 2));
    return record.left(at) + Bytes().block(2000, subBlocks).data() + record.mid(at + 6 + length);
}

// Answers the polygon's side count with nSides; a negative count cancels.
class CSidesDialogs : public CDXCommandDialogs
{
public:
    explicit CSidesDialogs(int sides = 6) : m_nSides(sides) { Install(this); }
    ~CSidesDialogs() override { Install(nullptr); }
    bool Provides(Kind kind) const override { return kind == PolygonBorderCount; }
    bool RunPolygonBorderCount(int& nCount) override
    {
        m_nProposed = nCount;
        if (m_nSides < 0)
            return false;
        nCount = m_nSides;
        return true;
    }
    int m_nSides;
    int m_nProposed = 0;
};

class ShapeFixture
{
public:
    ShapeFixture()
    {
        g_bNlfFileFlag = false;
        g_bMissingHigherInfo = false;
        root.reset(new CDXDraTypesetArea);
        root->m_nPageGap = 0;
        root->m_nPageWidth = 100000;
        root->m_nPageHeight = 100000;
        area.reset(new CTestArea);
        area->m_nAnchorLine = -1;
        area->m_pParent = root.get();
        CGeometryObject::m_nDragType = -1;
        CGeometryObject::m_bDrawDragShape = false;
    }
    ~ShapeFixture()
    {
        root->m_pFocusDrawObject = nullptr;
        root->m_pInsertDrawObject = nullptr;
        owned.clear();
        area.reset();
        root.reset();
        g_bNlfFileFlag = false;
        g_bMissingHigherInfo = false;
        CGeometryObject::m_nDragType = -1;
    }

    // A figure of the class of id made by the factory (and Init for those
    // the factory makes empty), placed at (x, y) on the area.
    CGeometryObject* place(int id, int x = 0, int y = 0)
    {
        std::unique_ptr<CGeometryObject> object(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
        if (!object)
            return nullptr;
        object->m_pParent = area.get();
        object->m_nAnchorLine = -1;
        object->m_nX = x;
        object->m_nY = y;
        object->SetTextRelation(0x40);
        if (object->GetPointCount() == 0 && !object->Init(0))
            return nullptr;
        owned.push_back(std::move(object));
        return owned.back().get();
    }

    // Drags handle k of object by (dx, dy) as the root does, and commits.
    void drag(CGeometryObject* object, int k, QPoint delta, bool commit = true)
    {
        object->InitPt1();
        root->m_pFocusDrawObject = object;
        CGeometryObject::m_nDragType = k;
        object->ChangingSize(delta.x(), delta.y());
        if (commit)
            object->ChangePos();
        CGeometryObject::m_nDragType = -1;
        root->m_pFocusDrawObject = nullptr;
    }

    QPoint device(QPoint doc) { return root->LogicCoordToDeviceCoord(doc); }

    // Absolute page positions of an object's defining points.
    static QVector<QPoint> absolute(CGeometryObject* object)
    {
        QVector<QPoint> points;
        for (int i = 0; i < object->GetPointCount(); ++i)
            points << object->GetRect().topLeft() + object->m_ptPoints[i];
        return points;
    }

    CSidesDialogs dialogs;
    std::unique_ptr<CDXDraTypesetArea> root;
    std::unique_ptr<CTestArea> area;
    std::vector<std::unique_ptr<CGeometryObject>> owned;
};

// A device of a given size that draws nothing and counts the lines and
// paths painted on it.
class CCountingDevice : public QPaintDevice
{
public:
    CCountingDevice(int width, int height) : m_engine(this), m_nWidth(width), m_nHeight(height) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    int lines() const { return m_engine.m_nLines; }
    int paths() const { return m_engine.m_nPaths; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_nWidth;
        case PdmHeight: return m_nHeight;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 1;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(CCountingDevice*) : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawLines(const QLine*, int count) override { m_nLines += count; }
        void drawLines(const QLineF*, int count) override { m_nLines += count; }
        void drawPath(const QPainterPath&) override { ++m_nPaths; }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++m_nPaths; }
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++m_nPaths; }
        void drawTextItem(const QPointF&, const QTextItem&) override {}
        Type type() const override { return QPaintEngine::User; }
        int m_nLines = 0;
        int m_nPaths = 0;
    };
    mutable Engine m_engine;
    int m_nWidth;
    int m_nHeight;
};

#endif // SHAPEFIXTURE_H
