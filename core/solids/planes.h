#ifndef PLANES_H
#define PLANES_H

// The intersecting planes (852): two parallelograms sharing the line of
// intersection P0-P1, plane 1 = P0 P1 P2 P3 below it and plane 2 =
// P0 P1 P5 P4 above; and the solid-geometry plane (851), a parallelogram
// that offers no join points.

#include "shapes/basicquadrilateral.h"
#include "solids/solidobject.h"

class CDrawObject_Geometry_Solid_Intersect_Plane : public CDXSolidObject<CGeometryObject>
{
public:
    CDrawObject_Geometry_Solid_Intersect_Plane(unsigned short nPoints, long width, long height);

    int GetClass() override { return 852; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool IsCanBeRotated() override { return false; }
    bool IsUponLine(QPoint point, double tolerance) override;
    void ChangingSize(int dx, int dy) override;
    bool PickLine(QPoint* point, unsigned short* first, unsigned short* second) override;

    QVector<DXSolidField> SolidFields() override;
    QVector<DXSolidPage> SolidPages() override;
    bool AcceptsUnknownPage() override { return false; }

    tagPropertyLine m_propIntersectLine;
    tagPropertyFill m_propPlane2Fill;
};

class CDrawObject_Geometry_Solid_Plane : public CDrawObject_Basic_Parallelogram
{
public:
    CDrawObject_Geometry_Solid_Plane(unsigned short nPoints, long width, long height);
    int GetClass() override { return 851; }
    int GetJoinContain(QPoint*, int, short*, QPoint*) override { return 0; }
};

#endif // PLANES_H
