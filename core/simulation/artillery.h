#ifndef ARTILLERY_H
#define ARTILLERY_H

// The cannon of a rigid-body frame: a static body that fires cannon balls
// at its launch angle with its launch force, on the fire command and on
// each confirmation of its page. Each ball stays in the frame.

#include "simulation/rigidbodies.h"

enum : quint16 { DX_TAG_ARTILLERY = 9682 };

class CDrawObject_Active_Physics_Artillery : public CDXRigidObject<CDrawObject_Basic_RectShapeObject>
{
public:
    CDrawObject_Active_Physics_Artillery(unsigned short n, long width, long height);
    int GetClass() override { return 6030; }
    void Assign(CDrawObject *pSrc) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;

    // One ball from the muzzle into the cannon's world; the ball, or null
    // for a cannon outside a rigid-body frame.
    virtual CDrawObject *Fire();

    double m_dAngle = 30;    // degrees, anticlockwise from the right
    double m_dForce = 30;    // the launch force (the page's recoil)
    double m_dBallMass = 5.0;

protected:
    // The launch page alone; confirming it fires a ball.
    DXShapePages Pages() override;
};

#endif // ARTILLERY_H
