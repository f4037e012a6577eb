#ifndef PENDULUM_H
#define PENDULUM_H

// The two rigid-body objects whose bodies are held by revolute joints: the
// pendulum, a bob hanging from a fixed anchor, and the pressure floor, a
// chain of small bodies between the two ends of a line. Their further
// bodies (the pendulum's anchor, the chain) are kept in the item's segment
// list, so they go with the item's body whenever that goes.

#include "simulation/rigidbodies.h"

// Points: 0 the suspension, 1 the string's end, 2 the bob's centre (the
// simulation keeps 1 and 2 together).
class CDrawObject_Active_PhysicsPendulum : public CDXRigidObject<CDrawObject_Physics_Mechanics_Pendulum>
{
public:
    CDrawObject_Active_PhysicsPendulum(unsigned short n, long width, long height);
    int GetClass() override { return 6017; }
    void Init2() override {}
    void Assign(CDrawObject *pSrc) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    // The bob and the string's end move together; the suspension alone.
    void ChangingSize(int dx, int dy) override;

    void adjustshape() override;
    void adjustshapeFromFile() override;
    void CDrawObjectAdjustActive() override;
    void ActiveAdjustCDrawObject() override;

    double m_dBobSize = 20; // the bob's radius in device pixels; a quarter of it in world units

private:
    // Bob (made anew, or the one read), anchor and joint.
    void BuildBodies(bool bReadBob);
};

class CDrawObject_Active_Physics_Pressure_Floor : public CDrawObject_Basic_Line
{
public:
    static constexpr int kSegments = 5;

    CDrawObject_Active_Physics_Pressure_Floor(unsigned short n, long width, long height);
    int GetClass() override { return 6032; }
    void Init2() override {}
    void Assign(CDrawObject *pSrc) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;

    void CreateB2Body() override;
    void adjustshape() override;
    void adjustshapeFromFile() override;
    void CDrawObjectAdjustActive() override;
    // Every change rebuilds the chain.
    void ActiveAdjustCDrawObject() override { adjustshape(); }

    // The chain's points, relative to the object's position (0.01 mm).
    QVector<QPoint> m_arrSegment;

private:
    void BuildChain(bool bReadAnchor);
};

#endif // PENDULUM_H
