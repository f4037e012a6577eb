#ifndef MIRRORS_H
#define MIRRORS_H

// Mirror images of a point, a line and a polygon in an axis line.

#include "geometry/construction.h"
#include "shapes/basicline.h"
#include "shapes/basicpoint.h"
#include "shapes/basicpolygon.h"

namespace DXMirrors {

// p reflected in the line through a and b: twice the (truncated) foot
// less p.
QPoint Reflect(QPoint p, QPoint a, QPoint b);

} // namespace DXMirrors

class CDrawObject_Geometry_Symmetry_Line_Point : public CDrawObject_Basic_Point
{
public:
    using CDrawObject_Basic_Point::CDrawObject_Basic_Point;
    int GetClass() override { return 610; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    bool IsCanBeMoved() override { return false; }
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
};

class CDrawObject_Geometry_Symmetry_Line_Line : public CDrawObject_Basic_Line
{
public:
    using CDrawObject_Basic_Line::CDrawObject_Basic_Line;
    int GetClass() override { return 611; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint*) override { return 0; }
    bool IsCanBeMoved() override { return false; }
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
    // Both parents are lines: the order kept is the one whose image is the
    // one saved.
    void RestoreDeriveParentOrder() override;
};

class CDrawObject_Geometry_Symmetry_Line_Polygon : public CDrawObject_Basic_Polygon_Base
{
public:
    using CDrawObject_Basic_Polygon_Base::CDrawObject_Basic_Polygon_Base;
    int GetClass() override { return 612; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint*) override { return 0; }
    int GetPickPointCount() override;
    bool IsCanBeMoved() override { return false; }
    bool IsCanBeRotated() override { return false; }
};

#endif // MIRRORS_H
