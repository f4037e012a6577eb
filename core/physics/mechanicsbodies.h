#ifndef MECHANICSBODIES_H
#define MECHANICSBODIES_H

// Small bodies of mechanics: a wooden block, a ball, a cart with two
// wheels, two loads with hook eyes, a slotted weight and a bent hook. The
// bodies' decoration lines ("effect" lines) have a pen of their own.

#include "physics/physicssupport.h"
#include "shapes/basiccircle.h"
#include "shapes/basicline.h"
#include "shapes/basicrect.h"

class b2PolygonShape;
struct b2BodyDef;

enum : quint16 { DX_TAG_MECHANICS_BODY = 2700 };

// The pen of the decoration lines, kept in block 2700 when it is not the
// record's default.
template <typename Base>
class CDXEffectLine : public CDXPhysicsPages<Base>
{
public:
    using CDXPhysicsPages<Base>::CDXPhysicsPages;
    void Assign(CDrawObject* source) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;

    tagPropertyLine m_lineEffect;
};

class CDrawObject_Physics_Mechanics_Block : public CDXEffectLine<CDrawObject_Basic_RectShapeObject>
{
public:
    using CDXEffectLine::CDXEffectLine;
    int GetClass() override { return 3105; }
    void DrawNormal(QPainter& painter, QPoint* points) override;

    // The size page: width and height in mm; the top-left corner stays.
    void GetUserDefineSize(double& width, double& height);
    void SetUserDefineSize(double width, double height);

protected:
    DXShapePages Pages() override;
};

class CDrawObject_Physics_Mechanics_Globule : public CDXEffectLine<CDrawObject_Basic_CircleShapeObject>
{
public:
    using CDXEffectLine::CDXEffectLine;
    int GetClass() override { return 3106; }
    void DrawNormal(QPainter& painter, QPoint* points) override;

    // The radius page in mm; the centre stays.
    double GetUserDefineRadius();
    void SetUserDefineRadius(double radius);

protected:
    DXShapePages Pages() override;
};

// Points 4 and 5 are the lowest points of the left and the right wheel.
class CDrawObject_Physics_Mechanics_Dolly : public CDXPhysicsPages<CDrawObject_Basic_RectShapeObject>
{
public:
    CDrawObject_Physics_Mechanics_Dolly(unsigned short n, long width, long height);
    int GetClass() override { return 3107; }
    void Init2() override {}
    void Assign(CDrawObject* source) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    QRect GetChangeRect() override;
    void ChangingSize(int dx, int dy) override;

    // The cart's rigid body for the simulation's world: the definition's
    // position (the mean of the six points, mm) and angle, and the convex
    // hull of the six points about it (mm; the wheels' bottoms and the
    // body's corners, collinear ones left out, at most 8 vertices, wound as
    // the world needs). False when the cart encloses no area. The
    // simulation's adapter creates the body from these when it binds the
    // cart to a world.
    bool GetBodyShape(b2BodyDef& definition, b2PolygonShape& shape);
    // The hull's vertices alone (mm about the centre).
    QVector<QPointF> GetBodyHull();

    tagPropertyLine m_lineReserved;
    tagPropertyLine m_lineWheel;
    tagPropertyFill m_fillWheel;

protected:
    DXShapePages Pages() override;

private:
    // Wheel centres and their radius from the points (any units).
    static void Wheels(const QPoint* p, QPoint& left, QPoint& right, int& radius);
};

class CDrawObject_Physics_Mechanics_Heavy : public CDXEffectLine<CDrawObject_Basic_RectShapeObject>
{
public:
    using CDXEffectLine::CDXEffectLine;
    int GetClass() override { return 3108; }
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    DXShapePages Pages() override;
    void DrawLoad(QPainter& painter, const QPoint* p, bool bottomEye);
};

class CDrawObject_Physics_Mechanics_Heavy2 : public CDrawObject_Physics_Mechanics_Heavy
{
public:
    using CDrawObject_Physics_Mechanics_Heavy::CDrawObject_Physics_Mechanics_Heavy;
    int GetClass() override { return 3115; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

class CDrawObject_Physics_Mechanics_Weight : public CDrawObject_Physics_Mechanics_Heavy
{
public:
    using CDrawObject_Physics_Mechanics_Heavy::CDrawObject_Physics_Mechanics_Heavy;
    int GetClass() override { return 3109; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

class CDrawObject_Physics_Mechanics_Hook : public CDrawObject_Basic_PureLine
{
public:
    using CDrawObject_Basic_PureLine::CDrawObject_Basic_PureLine;
    int GetClass() override { return 3116; }
    QRect GetViewValidRect() override;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

#endif // MECHANICSBODIES_H
