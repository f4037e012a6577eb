#ifndef SIMTESTUTIL_H
#define SIMTESTUTIL_H

// A document root with rigid-body frames placed the way the editor places
// a new object (Init2, world, item, body), and figures dropped into them.

#include "document/dratypesetarea.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "simulation/dxb2world.h"
#include "simulation/physicsbox.h"
#include "simulation/physicsitem.h"
#include "simulation/physicsworld.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>

struct SimDoc
{
    CDXDraTypesetArea root;

    SimDoc()
    {
        auto *f = new CFontDescr;
        f->m_Font.setPointSizeF(12.0);
        root.m_arrFontDescr.append(f);
        root.m_nPageWidth = 21000;
        root.m_nPageHeight = 29700;
        root.m_nLeftMargin = root.m_nRightMargin = 1000;
        root.m_nTopMargin = root.m_nBottomMargin = 1000;
        root.m_nPageGap = 0;
        root.Init(0);
        root.m_pCurTypesetArea = &root;
    }
};

// What the root does with an object drawn on the page or in a frame.
inline void place(CDrawObject *object)
{
    object->Init2();
    object->CreatePhysicsWorld();
    object->CreatePhysicsWorldItem();
    object->CreateB2Body();
}

// A frame in front of the root's text at a document point.
template <typename Frame>
Frame *placeFrame(CDXParaTypesetArea &area, Frame *frame, QPoint at)
{
    frame->m_pParent = &area;
    area.m_arrFloatObject.append(frame);
    area.SetDrawObjectPos(at, frame);
    frame->Init(0);
    place(frame);
    return frame;
}

// A figure in a frame's area, its top left at a point of the area.
template <typename T>
T *drop(CDrawObject_Active_Box *frame, T *object, QPoint inArea)
{
    CActiveBoxFloatTypesetArea *area = frame->ActiveArea();
    object->m_pParent = area;
    object->SetTextRelation(0x40);
    area->m_arrFloatObject.append(object);
    area->SetDrawObjectPos(area->GetRect().topLeft() + inArea, object);
    place(object);
    return object;
}

// An object's top left in its area (world coordinates times 100).
inline QPoint inArea(CDrawObject *object)
{
    return object->GetRect().topLeft() - object->GetParentAreaObject()->GetRect().topLeft();
}

inline Engine_Physics_Item *itemOf(CDrawObject *object)
{
    return dynamic_cast<Engine_Physics_Item *>(object->m_pPhysicsItem);
}

// Material of a movable item, then a new body from it.
inline void makeMovable(CGeometryObject *object, double density, double mass = 0.0)
{
    Engine_Physics_Item *item = itemOf(object);
    item->m_material.bMovable = 1;
    item->m_material.bUseDensity = density > 0 ? 1 : 0;
    item->m_material.dDensity = density;
    item->m_material.dMass = mass;
    object->adjustshape();
}

inline QByteArray recordOf(CDrawObject &object)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    object.Write(&b);
    return b.data();
}

inline bool readRecord(CDrawObject &object, const QByteArray &bytes)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    return object.Read(&b);
}

// The frame drawn on white as the view shows it, with 4 pixels around.
inline QImage frameShot(CDXDraTypesetArea &root, CDrawObject *frame)
{
    const QRect box = frame->GetRect();
    const QPoint topLeft = root.LogicCoordToDeviceCoord(box.topLeft()) - QPoint(4, 4);
    const QPoint bottomRight = root.LogicCoordToDeviceCoord(box.bottomRight()) + QPoint(4, 4);
    QImage shot(QRect(topLeft, bottomRight).size(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.translate(-topLeft);
    frame->Draw(painter);
    return shot;
}

// Switches the file flavour for a scope.
struct Flavour
{
    explicit Flavour(bool nlf) : old(g_bNlfFileFlag) { g_bNlfFileFlag = nlf; }
    ~Flavour() { g_bNlfFileFlag = old; }
    bool old;
};

#endif // SIMTESTUTIL_H
