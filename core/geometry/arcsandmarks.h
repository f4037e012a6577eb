#ifndef ARCSANDMARKS_H
#define ARCSANDMARKS_H

// Arcs through three points or a triangle's vertices, the triangle on
// three points, the arc marks of an angle (at a triangle's vertex or on an
// angle figure) and the hot point other objects join to.

#include "geometry/trianglelines.h"
#include "shapes/basicarc.h"
#include "shapes/basicpoint.h"
#include "shapes/basictriangle.h"

namespace DXArcs {

// Position of a point parent: its box corner + point 0, or working point 0.
QPoint PointOf(CGeometryObject* point, bool working);

} // namespace DXArcs

// A circle that shows one arc of itself: point 0 the centre, 1 the radius
// handle, 2 and 3 the arc's start and end (counter-clockwise on screen).
class CDrawObject_Geometry_Triangle_Arc : public CDrawObject_Geometry_Triangle_Circum_Circle
{
public:
    using CDrawObject_Geometry_Triangle_Circum_Circle::CDrawObject_Geometry_Triangle_Circum_Circle;
    int GetClass() override = 0;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    QRect GetViewValidRect() override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    int GetDragTagPoint(QPoint*) override { return 0; }
};

class CDrawObject_Geometry_Point3_Arc : public CDrawObject_Geometry_Triangle_Arc
{
public:
    using CDrawObject_Geometry_Triangle_Arc::CDrawObject_Geometry_Triangle_Arc;
    int GetClass() override { return 306; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Geometry_Triangle_Angle_Radian : public CDrawObject_Geometry_Triangle_Arc
{
public:
    using CDrawObject_Geometry_Triangle_Arc::CDrawObject_Geometry_Triangle_Arc;
    int GetClass() override { return 401; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint* points) override;
    int GetJoinContain(QPoint*, int, short*, QPoint*) override { return 0; }
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }

    // The interior angle at v between the rays to p and q (the one holding
    // the middle of pq): out[0] its handle on the bisector, out[1] and
    // out[2] the arc's ends on the rays, all at the radius from v.
    static void CalcPoint(QPoint v, QPoint p, QPoint q, double radius, QPoint* out);

protected:
    // The vertex and the ends of the two rays (committed or working).
    virtual bool Corner(bool working, QPoint& v, QPoint& p, QPoint& q);
    // The parent's defining point the mark is centred on when made.
    virtual int VertexIndex();
};

class CDrawObject_Geometry_Angle_Radian : public CDrawObject_Geometry_Triangle_Angle_Radian
{
public:
    using CDrawObject_Geometry_Triangle_Angle_Radian::CDrawObject_Geometry_Triangle_Angle_Radian;
    int GetClass() override { return 313; }

protected:
    bool Corner(bool working, QPoint& v, QPoint& p, QPoint& q) override;
    int VertexIndex() override { return 0; }
};

class CDrawObject_Geometry_Arc_Triangle : public CDrawObject_Basic_Arc
{
public:
    using CDrawObject_Basic_Arc::CDrawObject_Basic_Arc;
    int GetClass() override { return 406; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint*) override { return 0; }
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
};

class CDrawObject_Geometry_Arc_Point3 : public CDrawObject_Basic_Arc
{
public:
    using CDrawObject_Basic_Arc::CDrawObject_Basic_Arc;
    int GetClass() override { return 412; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint*) override { return 0; }
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
};

class CDrawObject_Geometry_Point3_Triangle : public CDrawObject_Basic_Triangle
{
public:
    using CDrawObject_Basic_Triangle::CDrawObject_Basic_Triangle;
    int GetClass() override { return 316; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint*) override { return 0; }
};

class CDrawObject_Geometry_Hot_Point : public CDrawObject_Basic_Point
{
public:
    using CDrawObject_Basic_Point::CDrawObject_Basic_Point;
    int GetClass() override { return 988; }
    void ChangingSize(int dx, int dy) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
};

#endif // ARCSANDMARKS_H
