#ifndef BOXSYMBOLS_H
#define BOXSYMBOLS_H

// Circuit symbols drawn inside a frame: transistors, the three-way switch,
// the rheostat with its slider, the bell and the loudspeaker. Each offers
// terminals where wire ends snap and are held; the terminals turn with the
// symbol.

#include "physics/physicssupport.h"
#include "shapes/basicquadrilateral.h"

#include <functional>

// The join points of a frame symbol: computed from the unrotated corners
// (and further points) by joints, then turned back with the frame. Answers
// the number of joints; out and index as GetJoinContain takes them.
using DXFrameJointRule = std::function<int(const QPoint* upright, QPoint* joints)>;
int DXFrameJoints(CGeometryObject* object, QPoint* out, int index, QPoint* source, const DXFrameJointRule& joints);

class CDrawObject_Physics_Electrics_Audion_Outside : public CDXPhysicsPages<CDrawObject_Basic_RectShapeObject>
{
public:
    using CDXPhysicsPages::CDXPhysicsPages;
    int GetClass() override { return 3511; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    // The arrowhead's three corners (tip first) for an arrow of size pixels.
    virtual void GetArrowPosition(const QPoint* pts, long size, QPoint* out);
    // How far inside the top and bottom edges the right-hand joints lie,
    // as a share of the frame's height.
    virtual double GetTerminalInsetRatio() { return 0.0; }

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_Electrics_Audion_Inside : public CDrawObject_Physics_Electrics_Audion_Outside
{
public:
    using CDrawObject_Physics_Electrics_Audion_Outside::CDrawObject_Physics_Electrics_Audion_Outside;
    int GetClass() override { return 3512; }
    void GetArrowPosition(const QPoint* pts, long size, QPoint* out) override;
};

class CDrawObject_Physics_Electrics_Switch3_Off : public CDrawObject_Physics_Electrics_Audion_Outside
{
public:
    using CDrawObject_Physics_Electrics_Audion_Outside::CDrawObject_Physics_Electrics_Audion_Outside;
    int GetClass() override { return 3515; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    double GetTerminalInsetRatio() override;
    // Where the blade ends on the contacts' column.
    virtual int GetBladeEndY(const QPoint* pts) { return DXMid(pts[1], pts[2]).y(); }
};

class CDrawObject_Physics_Electrics_Switch3_On1 : public CDrawObject_Physics_Electrics_Switch3_Off
{
public:
    using CDrawObject_Physics_Electrics_Switch3_Off::CDrawObject_Physics_Electrics_Switch3_Off;
    int GetClass() override { return 3516; }
    int GetBladeEndY(const QPoint* pts) override;
};

class CDrawObject_Physics_Electrics_Switch3_On2 : public CDrawObject_Physics_Electrics_Switch3_Off
{
public:
    using CDrawObject_Physics_Electrics_Switch3_Off::CDrawObject_Physics_Electrics_Switch3_Off;
    int GetClass() override { return 3517; }
    int GetBladeEndY(const QPoint* pts) override;
};

// Point 4 is the slider's tip.
class CDrawObject_Physics_Electrics_Rheostat : public CDXPhysicsPages<CDrawObject_Basic_RectShapeObject>
{
public:
    CDrawObject_Physics_Electrics_Rheostat(unsigned short n, long width, long height);
    int GetClass() override { return 3506; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
    // The resistance coil as a zigzag in the rectangle.
    void DrawSpring(QPainter& painter, QRect rect);

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_Electrics_Bell : public CDXPhysicsPages<CDrawObject_Basic_Square>
{
public:
    using CDXPhysicsPages::CDXPhysicsPages;
    int GetClass() override { return 3519; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_Electrics_Loudhailer : public CDrawObject_Physics_Electrics_Bell
{
public:
    using CDrawObject_Physics_Electrics_Bell::CDrawObject_Physics_Electrics_Bell;
    int GetClass() override { return 3520; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

#endif // BOXSYMBOLS_H
