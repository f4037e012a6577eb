#ifndef CUBOID_H
#define CUBOID_H

// The cuboid (801) and the cube (800): a front rectangle parallel to the
// page (points 0-3) and the back face's top-right corner (point 4). The
// depth vector D = point 4 - point 1 gives the other back corners, and its
// signs decide which edges and faces lie behind the body.

#include "shapes/basicquadrilateral.h"
#include "solids/solidobject.h"

class CDrawObject_Geometry_Solid_Cuboid : public CDXSolidObject<CDrawObject_Basic_Square>
{
public:
    CDrawObject_Geometry_Solid_Cuboid(unsigned short nPoints, long width, long height);

    int GetClass() override { return 801; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    QRect GetChangeRect() override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void ChangingSize(int dx, int dy) override;
    int GetPickPointCount() override { return 8; }
    QPoint GetPickPoint(int i, QPoint* points) override;
    bool PickLine(QPoint* point, unsigned short* first, unsigned short* second) override;

    QVector<DXSolidField> SolidFields() override;
    QVector<DXSolidPage> SolidPages() override;

    // The eight corners: points 0-4, then the back top-left, bottom-right and
    // bottom-left corners computed from D.
    static void Corners(const QPoint* p, QPoint* out);

    tagPropertyLine m_propHiddenLine;
    tagPropertyFill m_propBackFill;
    tagPropertyFill m_propLeftFill;
    tagPropertyFill m_propRightFill;
    tagPropertyFill m_propTopFill;
    tagPropertyFill m_propBottomFill;

protected:
    // Moves a front corner by the rectangle's rule (the cube: the square's);
    // true when the depth grows and shrinks with the front.
    virtual bool MoveFrontCorner(int dx, int dy);
};

class CDrawObject_Geometry_Solid_Cube : public CDrawObject_Geometry_Solid_Cuboid
{
public:
    using CDrawObject_Geometry_Solid_Cuboid::CDrawObject_Geometry_Solid_Cuboid;
    int GetClass() override { return 800; }

protected:
    // The front stays a square, and the depth scales with it.
    bool MoveFrontCorner(int dx, int dy) override;
};

#endif // CUBOID_H
