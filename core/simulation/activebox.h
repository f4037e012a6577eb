#ifndef ACTIVEBOX_H
#define ACTIVEBOX_H

// Simulation frames: floating frames whose inner area holds one simulation
// world and the objects that take part in it. The frame is not a body of
// the world it holds.

#include "layout/floattypesetarea.h"
#include "shapes/textframe.h"

class Engine_Active_World;

class CActiveBoxFloatTypesetArea : public CGraphboxFloatTypesetArea
{
public:
    explicit CActiveBoxFloatTypesetArea(CDrawObject *pParent) : CGraphboxFloatTypesetArea(pParent) {}
    void DrawNormal(QPainter &painter, QPoint *pOffset) override;
    // The objects behind the text, the text, the objects above it.
    virtual void DrawActiveNormal(QPainter &painter, QPoint *pOffset);
    // A world record is read by a loading world of the frame's kind; one
    // the frame's world does not read stays as its bytes.
    bool OnLoadPhysicsWorld(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
};

class CDrawObject_Active_Box : public CDrawObject_Geometry_Graphbox
{
public:
    CDrawObject_Active_Box(long width = 3000, long height = 4000);
    int GetClass() override { return 6999; }

    virtual void ActiveWorldStart() {}
    virtual void ActiveWorldEnd() {}
    // The world of this frame's kind, made to read a stored world record;
    // null when the kind keeps none.
    virtual Engine_Active_World *CreateLoadingWorld(CDXParaTypesetArea *) { return nullptr; }

    // A copy takes the source's objects; they join this frame's world.
    void Assign(CDrawObject *pSrc) override;
    // A frame taken out of the document stops its world.
    bool OnDeleteObject() override;

    CActiveBoxFloatTypesetArea *ActiveArea() const;
    Engine_Active_World *World() const;
};

#endif // ACTIVEBOX_H
