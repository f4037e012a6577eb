#ifndef PERPENDICULARS_H
#define PERPENDICULARS_H

// Perpendiculars and parallels to a line: from a selected point (with its
// right-angle mark), through a pressed point, the perpendicular bisector,
// the parallel through a selected point and through a pressed point.

#include "geometry/construction.h"
#include "shapes/basicline.h"

namespace DXPerpendiculars {

// The perpendicular to the line p0-p1 at its foot f towards x: a 20 mm
// stroke centred on f, or from f to x when x lies more than about 3 mm
// away. a is the perpendicular's direction, turned back a quarter when x
// lies on the side of the segment's second end.
void Segment(QPoint p0, QPoint p1, QPoint f, QPoint x, QPoint& e0, QPoint& e1, double& a);
// p brought onto the line through f in direction a (upward angle), as the
// perpendicular's handles are: axis-parallel directions exactly.
QPoint OntoDirection(QPoint p, QPoint f, double a);
// The parameter-keeping move of a point p on the way from x to f0 onto the
// way from x2 to f (on y when `onY`); p itself shifted when x lay on f0.
QPoint KeepParameter(QPoint p, QPoint x, QPoint f0, QPoint x2, QPoint f, bool onY);

} // namespace DXPerpendiculars

// Points 0 and 1 the segment, 2 the foot, 3 the far corner of the mark.
class CDrawObject_Geometry_Point_Line_Upright : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 311; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint* points) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override;
    QRect GetChangeRect() override { return CGeometryObject::GetChangeRect(); }

    // The other two corners of the mark square with corners a (at the foot)
    // and b.
    void GetUprightMarkEnd(QPoint a, QPoint b, QPoint& c1, QPoint& c2);
};

class CDrawObject_Geometry_Line_Upright : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 340; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    bool IsCanBeMoved() override { return true; }
    bool IsCreateNoDrag() override { return true; }
};

class CDrawObject_Geometry_Line_Upright_Deuce : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 342; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    void MovingPos(int dx, int dy) override;
};

class CDrawObject_Geometry_Point_Line_Parallel : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 312; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Geometry_Line_Parallel : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 341; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    bool IsCanBeMoved() override { return true; }
    bool IsCreateNoDrag() override { return true; }
};

#endif // PERPENDICULARS_H
