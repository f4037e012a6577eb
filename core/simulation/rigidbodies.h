#ifndef RIGIDBODIES_H
#define RIGIDBODIES_H

// The physics toolbox's objects that take part in a rigid-body frame:
// balls, blocks, hooked weights, floors, the incline, the lever and its
// fulcrum, pulleys, the spring and the circular groove. Each is a drawing
// of its shape or physics base; placed in a rigid-body frame it gets an
// item, a body with its class's default material (rigidbodies.cpp) and a
// page for that material. Outside a frame it stays a plain drawing.

#include "physics/floors.h"
#include "physics/grooves.h"
#include "physics/lineapparatus.h"
#include "physics/mechanicsbodies.h"
#include "shapes/basiccircle.h"
#include "shapes/basicquadrilateral.h"
#include "shapes/basicrect.h"
#include "shapes/basictriangle.h"

class Engine_Physics_Item;

// The pages a rigid-body object offers, in the order listed.
// Every page is offered only while the object has an item.
enum DXRigidPageKind : int {
    DX_RIGID_BODY = 1,       // material
    DX_RIGID_MOTION = 2,     // applied force, torque, impulse
    DX_RIGID_TRIANGLE = 4,   // the incline's size, first
};

// The rigid-body item of an object, null when it has none.
Engine_Physics_Item *DXRigidItem(CDrawObject *pObject);
// Sets the class's material defaults on the object's new item (none for a
// class without a row in the defaults table). An item with values of its
// own (put back by undo or redo, read with the object, a fired ball) keeps
// them.
void DXSetRigidDefaults(CDrawObject *pObject);
// What the object's pages are: the listed kinds, in their order, each
// while the object has an item.
DXShapePages DXRigidPages(CGeometryObject *pObject, int nKinds);
// A body read with an object that makes none goes again.
void DXDropRigidBody(CDrawObject *pObject);
// Drawing modes with the configuration's fill bitmaps (100-105).
tagDrawModes DXRigidDrawModes(CGeometryObject *pObject);
// The text of a key in bold Times of pixel size nSize, centred in rect;
// nothing without a key.
void DXDrawRigidLabel(QPainter &painter, const QRect &rect, int nSize, const char *pKey);

// A rigid-body object: its body made with its class's material, its pages
// those of the body (listed by Pages(), exchanged by their list as the
// physics drawings' are).
template <typename Base>
class CDXRigidObject : public CDXPhysicsPages<Base>
{
public:
    using CDXPhysicsPages<Base>::CDXPhysicsPages;
    void CreateB2Body() override
    {
        if (DXRigidItem(this)) {
            DXSetRigidDefaults(this);
            this->adjustshape();
        }
    }

protected:
    DXShapePages Pages() override { return DXRigidPages(this, DX_RIGID_BODY); }
};

// An object that gets an item in a rigid-body frame but no body: it takes
// no part in the simulation.
template <typename Base>
class CDXBodilessObject : public Base
{
public:
    using Base::Base;
    void CreateB2Body() override {}
    void adjustshape() override {}
    void adjustshapeFromFile() override { DXDropRigidBody(this); }
    void CDrawObjectAdjustActive() override {}
    void ActiveAdjustCDrawObject() override {}
};

// --- balls -------------------------------------------------------------------------------

class CDrawObject_Active_PhysicsObject : public CDXRigidObject<CDrawObject_Basic_Circle>
{
public:
    CDrawObject_Active_PhysicsObject(unsigned short n, long diameter);
    int GetClass() override { return 6012; }
    void Init2() override {}
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;

protected:
    DXShapePages Pages() override { return DXRigidPages(this, DX_RIGID_BODY | DX_RIGID_MOTION); }
    virtual const char *LabelKey() const { return "CDrawObjectActivePhysicsObject"; }
};

class CDrawObject_Active_Physics_Wood_Object : public CDrawObject_Active_PhysicsObject
{
public:
    CDrawObject_Active_Physics_Wood_Object(unsigned short n, long diameter);
    int GetClass() override { return 6024; }

protected:
    const char *LabelKey() const override { return "CDrawObjectActivePhysicsWoodObject"; }
};

// The cannon's ball: its pages show only its mass and whether it moves,
// and its launch force; it draws no label.
class CDrawObject_Active_Physics_Bullet : public CDrawObject_Active_PhysicsObject
{
public:
    CDrawObject_Active_Physics_Bullet(unsigned short n, long diameter);
    int GetClass() override { return 6031; }

protected:
    DXShapePages Pages() override;
    const char *LabelKey() const override { return nullptr; }
};

// --- blocks --------------------------------------------------------------------------------

class CDrawObject_Active_PhysicsChump : public CDXRigidObject<CDrawObject_Basic_Square>
{
public:
    CDrawObject_Active_PhysicsChump(unsigned short n, long width, long height);
    int GetClass() override { return 6022; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;

protected:
    virtual const char *LabelKey() const { return "CDrawObjectActivePhysicsChump"; }
};

class CDrawObject_Active_Physics_Iron_Chump : public CDrawObject_Active_PhysicsChump
{
public:
    CDrawObject_Active_Physics_Iron_Chump(unsigned short n, long width, long height);
    int GetClass() override { return 6023; }

protected:
    const char *LabelKey() const override { return "CDrawObjectActivePhysicsIronChump"; }
};

// --- hooked weights ------------------------------------------------------------------------

class CDrawObject_Active_PhysicsWeightFive : public CDXRigidObject<CDrawObject_Physics_Mechanics_Weight>
{
public:
    CDrawObject_Active_PhysicsWeightFive(unsigned short n, long width, long height);
    int GetClass() override { return 6018; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;

protected:
    // The label's pixel size and key.
    virtual int LabelSize() const { return 15; }
    virtual const char *LabelKey() const { return "CDrawObjectActivePhysicsWeightFive"; }
};

class CDrawObject_Active_PhysicsWeightTen : public CDrawObject_Active_PhysicsWeightFive
{
public:
    using CDrawObject_Active_PhysicsWeightFive::CDrawObject_Active_PhysicsWeightFive;
    int GetClass() override { return 6025; }

protected:
    int LabelSize() const override { return 17; }
    const char *LabelKey() const override { return "CDrawObjectActivePhysicsWeightTen"; }
};

class CDrawObject_Active_PhysicsWeightTwo : public CDrawObject_Active_PhysicsWeightFive
{
public:
    using CDrawObject_Active_PhysicsWeightFive::CDrawObject_Active_PhysicsWeightFive;
    int GetClass() override { return 6026; }

protected:
    int LabelSize() const override { return 12; }
    const char *LabelKey() const override { return "CDrawObjectActivePhysicsWeightTwo"; }
};

class CDrawObject_Active_PhysicsWeightOne : public CDrawObject_Active_PhysicsWeightFive
{
public:
    using CDrawObject_Active_PhysicsWeightFive::CDrawObject_Active_PhysicsWeightFive;
    int GetClass() override { return 6027; }

protected:
    int LabelSize() const override { return 12; }
    const char *LabelKey() const override { return "CDrawObjectActivePhysicsWeightOne"; }
};

// --- floors --------------------------------------------------------------------------------

// A static line body with a strip of its fill (brick, ice, grass) on one
// side; the strip is its band of 5 mm.
class CDrawObject_Active_PhysicsFloor : public CDXRigidObject<CDrawObject_Physics_Mechanics_Floor>
{
public:
    CDrawObject_Active_PhysicsFloor(unsigned short n, long width, long height);
    int GetClass() override { return 6019; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
};

class CDrawObject_Active_Physics_Ice_Floor : public CDrawObject_Active_PhysicsFloor
{
public:
    CDrawObject_Active_Physics_Ice_Floor(unsigned short n, long width, long height);
    int GetClass() override { return 6028; }
};

class CDrawObject_Active_Physics_Grass_Floor : public CDrawObject_Active_PhysicsFloor
{
public:
    CDrawObject_Active_Physics_Grass_Floor(unsigned short n, long width, long height);
    int GetClass() override { return 6029; }
};

// --- incline, lever, fulcrum -------------------------------------------------------------

class CDrawObject_Active_PhysicsBevel : public CDXRigidObject<CDrawObject_Basic_Triangle>
{
public:
    CDrawObject_Active_PhysicsBevel(unsigned short n, long width, long height);
    int GetClass() override { return 6021; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;

protected:
    DXShapePages Pages() override { return DXRigidPages(this, DX_RIGID_TRIANGLE | DX_RIGID_BODY); }
};

class CDrawObject_Active_PhysicsLever : public CDXRigidObject<CDrawObject_Basic_Rect>
{
public:
    CDrawObject_Active_PhysicsLever(unsigned short n, long width, long height);
    int GetClass() override { return 6061; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
};

class CDrawObject_Active_PhysicsStrongHold : public CDXRigidObject<CDrawObject_Basic_Triangle_Equilateral>
{
public:
    CDrawObject_Active_PhysicsStrongHold(unsigned short n, long side);
    int GetClass() override { return 6062; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
};

// --- objects without a body ----------------------------------------------------------------

class CDrawObject_Active_PhysicsPulley : public CDXBodilessObject<CDrawObject_Physics_Mechanics_Pulley>
{
public:
    CDrawObject_Active_PhysicsPulley(unsigned short n, long width, long height);
    int GetClass() override { return 6015; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
};

class CDrawObject_Active_PhysicsGroupPulley : public CDXBodilessObject<CDrawObject_Physics_Mechanics_GroupPulley>
{
public:
    using CDXBodilessObject::CDXBodilessObject;
    int GetClass() override { return 6016; }
};

// Drawn as eight coils over at most 5 mm of screen; a longer spring is
// stretched, and an end of a stretched spring moves only toward the other.
class CDrawObject_Active_PhysicsSpring_Circle : public CDXBodilessObject<CDrawObject_Basic_PureLine>
{
public:
    static constexpr int kMaxLength = 500; // device pixels

    using CDXBodilessObject::CDXBodilessObject;
    int GetClass() override { return 6020; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void ChangingSize(int dx, int dy) override;

    bool m_bStretched = false; // at the last drawing
};

// The groove keeps a frame of at least 85 x 60 mm; its rim (point 4) stays
// in the left part of the top edge and its bottom (point 5) 10 mm from the
// top and the bottom edges.
class CDrawObject_Active_Physics_Ellipse_Flute : public CDXBodilessObject<CDXRigidObject<CDrawObject_Physics_Mechanics_Ellipse_Flute>>
{
public:
    static constexpr int kMinWidth = 8500, kMinHeight = 6000, kDepthMargin = 1000;

    CDrawObject_Active_Physics_Ellipse_Flute(unsigned short n, long width, long height);
    int GetClass() override { return 6033; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    void ChangingSize(int dx, int dy) override;

private:
    // Points 4 and 5 brought within their bounds of the working frame.
    void KeepHandles();
};

#endif // RIGIDBODIES_H
