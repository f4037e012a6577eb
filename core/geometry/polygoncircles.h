#ifndef POLYGONCIRCLES_H
#define POLYGONCIRCLES_H

// The circles around and inside a regular polygon.

#include "geometry/construction.h"
#include "shapes/basiccircle.h"

namespace DXPolygonCircles {

// Mean of n points, each coordinate rounded half up.
QPoint Centre(const QPoint* points, int n);
// Radius of the circle about m through p0 (around) or through the middle
// of p0-p1 (inside), truncated.
int Radius(QPoint m, QPoint p0, QPoint p1, bool inscribed);

} // namespace DXPolygonCircles

class CDrawObject_Geometry_Polygon_Circum_Circle : public CDrawObject_Basic_Circle
{
public:
    using CDrawObject_Basic_Circle::CDrawObject_Basic_Circle;
    int GetClass() override { return 601; }
    void Init2() override;
    int GetDragTagPoint(QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }

protected:
    virtual bool IsInscribed() { return false; }
};

class CDrawObject_Geometry_Polygon_Inscribed_Circle : public CDrawObject_Geometry_Polygon_Circum_Circle
{
public:
    using CDrawObject_Geometry_Polygon_Circum_Circle::CDrawObject_Geometry_Polygon_Circum_Circle;
    int GetClass() override { return 602; }

protected:
    bool IsInscribed() override { return true; }
};

#endif // POLYGONCIRCLES_H
