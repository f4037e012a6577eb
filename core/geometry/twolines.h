#ifndef TWOLINES_H
#define TWOLINES_H

// Constructions on two lines: their intersection point, an arc marking one
// of the four angles between them, a right-angle style mark of it and the
// bisector of it. The angle is the one holding a reference point (the
// press, later the construction's own handle).

#include "geometry/construction.h"
#include "shapes/basicline.h"
#include "shapes/basicpoint.h"

namespace DXTwoLines {

// The vertex of lines a and b (committed or working ends); false when they
// do not meet.
bool Vertex(CGeometryObject* a, CGeometryObject* b, bool working, QPoint& v);
// The angle of lines a and b at v holding ref: it runs counter-clockwise
// from `second` to `first`; `bisector` is its bisector's direction.
void AngleAt(CGeometryObject* a, CGeometryObject* b, bool working, QPoint v, QPoint ref, double& first, double& second,
             double& bisector);

} // namespace DXTwoLines

// Point 0 the vertex, point 1 its size handle.
class CDrawObject_Geometry_Line2_Point : public CDrawObject_Basic_Point
{
public:
    using CDrawObject_Basic_Point::CDrawObject_Basic_Point;
    int GetClass() override { return 314; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    void ChangePos() override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override;
    int GetDragTagPoint(QPoint* points) override { return DXConstruction::IsOutOfSight(this) ? 0 : CDrawObject_Basic_Point::GetDragTagPoint(points); }
    bool IsCreateNoDrag() override { return true; }
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }

protected:
    // Working point 0 put on the vertex of the working lines, the others
    // moved with it; false (point 0 the no-point mark) for parallel lines.
    bool FollowVertex();
};

// Point 0 the vertex, 1 the handle on the bisector, 2 and 3 the arc's ends.
class CDrawObject_Geometry_Line2_Radian : public CDrawObject_Geometry_Line2_Point
{
public:
    using CDrawObject_Geometry_Line2_Point::CDrawObject_Geometry_Line2_Point;
    int GetClass() override { return 315; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint* points) override;
    QRect GetChangeRect() override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    // Points 1 (and 2, 3) placed from the reference at working point 1.
    virtual void PlaceFromHandle();
    // The first computation from the press, in the box of GetChangeRect.
    void InitFromPress();
};

// Point 0 the vertex, 1 the corner on the bisector, 2 and 3 its feet on the
// lines.
class CDrawObject_Geometry_Line2_Radian_Upright : public CDrawObject_Geometry_Line2_Radian
{
public:
    using CDrawObject_Geometry_Line2_Radian::CDrawObject_Geometry_Line2_Radian;
    int GetClass() override { return 317; }
    QRect GetChangeRect() override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    void PlaceFromHandle() override;
};

class CDrawObject_Geometry_Line2_Angle_Bisector : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 343; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    void ChangePos() override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override;
    int GetDragTagPoint(QPoint* points) override
    {
        return DXConstruction::IsOutOfSight(this) ? 0 : CDrawObject_Basic_Line_NoHotActor::GetDragTagPoint(points);
    }
    bool IsCreateNoDrag() override { return true; }
};

#endif // TWOLINES_H
