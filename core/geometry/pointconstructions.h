#ifndef POINTCONSTRUCTIONS_H
#define POINTCONSTRUCTIONS_H

// Constructions from selected points: a ray from a point, a circle about a
// point, the line through two points, the ellipse on two points, the circle
// about one point through another and the filled polygon through points.

#include "geometry/construction.h"
#include "shapes/basiccircle.h"
#include "shapes/basicellipse.h"
#include "shapes/basicline.h"

namespace DXPointConstructions {

// The seven points of the ellipse whose major axis runs from a to b (minor
// axis half as long, arc ends at +-60 degrees).
void EllipseOn(QPoint a, QPoint b, QPoint out[7]);
// Puts the marks (points 2 and 3) of a circle of radius d about work[0] in
// the upward directions they have in `from` (centre 0, marks 2 and 3).
void PlaceMarks(QPoint* work, const QPoint* from, double d);

} // namespace DXPointConstructions

class CDrawObject_Geometry_Point_Radial : public CDrawObject_Basic_Line
{
public:
    using CDrawObject_Basic_Line::CDrawObject_Basic_Line;
    int GetClass() override { return 301; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint* points) override;
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    int GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source) override;
    bool IsCreateNoDrag() override { return true; }
};

class CDrawObject_Geometry_Point_Circle : public CDrawObject_Basic_Circle
{
public:
    using CDrawObject_Basic_Circle::CDrawObject_Basic_Circle;
    int GetClass() override { return 302; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint* points) override;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
    bool IsCreateNoDrag() override { return true; }
};

class CDrawObject_Geometry_Point2_Line : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 303; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Geometry_Point2_Ellipse : public CDrawObject_Basic_Ellipse
{
public:
    using CDrawObject_Basic_Ellipse::CDrawObject_Basic_Ellipse;
    int GetClass() override { return 304; }
    void Init2() override;
    void ChangingPos(int dx, int dy) override;
    using CGeometryObject::ChangingPos;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint* points) override;
};

class CDrawObject_Geometry_Point_Point_Circle : public CDrawObject_Basic_Circle
{
public:
    using CDrawObject_Basic_Circle::CDrawObject_Basic_Circle;
    int GetClass() override { return 305; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint* points) override;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
};

// No points of its own: the vertices are its parents' centres.
class CDrawObject_Geometry_PointN_Fill : public CGeometryObject
{
public:
    CDrawObject_Geometry_PointN_Fill(unsigned short n, long width, long height);
    int GetClass() override { return 307; }
    void Init2() override;
    QRect GetChangeRect() override;
    void ChangePos() override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override;

private:
    // Page positions of the vertices, committed or working.
    QVector<QPoint> Vertices(bool working);
};

#endif // POINTCONSTRUCTIONS_H
