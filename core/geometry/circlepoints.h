#ifndef CIRCLEPOINTS_H
#define CIRCLEPOINTS_H

// Constructions hanging on a circle: a point on it, a radius, a diameter
// and a chord; the crossings of a circle with a line or with a second
// circle; the tool that extends a line up to a circle.

#include "geometry/construction.h"
#include "shapes/basicline.h"
#include "shapes/basicpoint.h"

namespace DXCirclePoints {

// p brought onto the circle (z, r) along the ray from z; p itself at z.
QPoint Project(QPoint z, long r, QPoint p);
// Crossings of two circles through their common chord; false (both the
// no-point mark) when they miss or share their centre.
bool CircleCrossings(QPoint c1, QPoint c2, long r1, long r2, QPoint& p1, QPoint& p2);
// The line u0-u1 extended or cut back at the end nearer f (a point on the
// line) to one of its crossings i1, i2 with a circle.
void ExtendToCrossing(QPoint& u0, QPoint& u1, QPoint i1, QPoint i2, QPoint f);

} // namespace DXCirclePoints

class CDrawObject_Geometry_Circle_Point : public CDrawObject_Basic_Point
{
public:
    using CDrawObject_Basic_Point::CDrawObject_Basic_Point;
    int GetClass() override { return 501; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
    bool IsCreateNoDrag() override { return true; }
};

class CDrawObject_Geometry_Circle_Radius : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 502; }
    void Init2() override;
    int GetDragTagPoint(QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
    bool IsCreateNoDrag() override { return true; }
};

class CDrawObject_Geometry_Circle_Diameter : public CDrawObject_Geometry_Circle_Radius
{
public:
    using CDrawObject_Geometry_Circle_Radius::CDrawObject_Geometry_Circle_Radius;
    int GetClass() override { return 503; }
    void Init2() override;
    int GetDragTagPoint(QPoint* points) override { return CGeometryObject::GetDragTagPoint(points); }
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Geometry_Circle_Hypothenuse : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 504; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
};

// Points 0 and 2 are the crossings (equal for a touching line), point 1 the
// size handle of the first mark; all the no-point mark when there is none.
class CDrawObject_Geometry_Circle_Line_Point : public CDrawObject_Basic_Point
{
public:
    using CDrawObject_Basic_Point::CDrawObject_Basic_Point;
    int GetClass() override { return 508; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    void ChangePos() override;
    void InitPt1() override;
    QRect GetChangeRect() override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override;
    int GetDragTagPoint(QPoint*) override { return 0; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }

    // The crossings of the circle (centre, r) with the line a-b: a line
    // vertical or horizontal on the screen at the current zoom counts as
    // exactly so.
    bool CalcPoint(QPoint centre, long r, QPoint a, QPoint b, QPoint& p1, QPoint& p2);

protected:
    // The crossings from the parents, committed or working.
    virtual bool Crossings(bool working, QPoint& p1, QPoint& p2);
    virtual CGeometryObject* Frame();
    // Takes the crossings as the defining geometry (Init2's placing).
    void PlaceCrossings(bool found, QPoint p1, QPoint p2);
    int MarkSize() { return m_nPointCount >= 2 ? DXClampToInt(qint64(m_ptPoints[1].x()) - m_ptPoints[0].x()) : 50; }
};

class CDrawObject_Geometry_Circle2_Point : public CDrawObject_Geometry_Circle_Line_Point
{
public:
    using CDrawObject_Geometry_Circle_Line_Point::CDrawObject_Geometry_Circle_Line_Point;
    int GetClass() override { return 509; }
    static bool CalcPoint(QPoint c1, QPoint c2, long r1, long r2, QPoint& p1, QPoint& p2)
    {
        return DXCirclePoints::CircleCrossings(c1, c2, r1, r2, p1, p2);
    }

protected:
    bool Crossings(bool working, QPoint& p1, QPoint& p2) override;
    CGeometryObject* Frame() override;
};

// Extends (or cuts back) its parent line up to the circle at the end
// nearer the press, then leaves.
class CDrawObject_Geometry_Line_Extend_Arc : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 331; }
    void Init2() override {}
    void Init3() override;
    bool IsCreateNoDrag() override { return true; }
};

#endif // CIRCLEPOINTS_H
