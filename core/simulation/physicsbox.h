#ifndef PHYSICSBOX_H
#define PHYSICSBOX_H

// The rigid-body frames: a frame of 3000 x 4000 whose world has, by kind,
// no boundary, a floor, a floor and two walls, or all four sides, each a
// static box drawn as a brick strip.

#include "simulation/activebox.h"

#include <QtCore/QSize>
#include <QtCore/QVector>

class dxb2Body;
class Engine_Physics_World;

class CDrawObject_Active_PhysicsBox : public CDrawObject_Active_Box
{
public:
    // Which boundary bodies a kind of frame has.
    enum Boundary { Floor = 1, Walls = 2, Top = 4 };

    CDrawObject_Active_PhysicsBox() : CDrawObject_Active_Box(3000, 4000) {}
    int GetClass() override { return 6000; }

    void CreatePhysicsWorld() override;
    // The static boundary bodies in the frame's world, made anew.
    void CreateB2Body() override;
    void ActiveWorldStart() override;
    void ActiveWorldEnd() override;
    // Placing the frame takes in no object lying under it.
    void Init3() override {}
    bool Read(QIODevice *pDevice) override;
    // A resize (or its undo) takes the world box and the boundary along.
    void ChangePos() override;
    void Assign(CDrawObject *pSrc) override;
    Engine_Active_World *CreateLoadingWorld(CDXParaTypesetArea *pArea) override;
    void DrawNormal(QPainter &painter, QPoint *pCorners) override;

    virtual int Boundaries() const { return 0; }
    Engine_Physics_World *PhysicsWorld() const;
    const QVector<dxb2Body *> &BoundaryBodies() const { return m_arrBoundary; }

private:
    void FitWorld();

    QVector<dxb2Body *> m_arrBoundary;
    Engine_Physics_World *m_pBoundaryWorld = nullptr;
    QSize m_boundarySize; // the frame's size the boundary was made for
};

class CDrawObject_Active_PhysicsBoxWorld001 : public CDrawObject_Active_PhysicsBox
{
public:
    int GetClass() override { return 6001; }
    int Boundaries() const override { return Floor; }
};

class CDrawObject_Active_PhysicsBoxWorld002 : public CDrawObject_Active_PhysicsBox
{
public:
    int GetClass() override { return 6002; }
    int Boundaries() const override { return Floor | Walls; }
};

class CDrawObject_Active_PhysicsBoxWorld003 : public CDrawObject_Active_PhysicsBox
{
public:
    int GetClass() override { return 6003; }
    int Boundaries() const override { return Floor | Walls | Top; }
};

#endif // PHYSICSBOX_H
