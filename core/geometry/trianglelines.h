#ifndef TRIANGLELINES_H
#define TRIANGLELINES_H

// Lines and circles of one triangle: the bisector, median, altitude and
// midline from a chosen vertex, and the circles around and inside it.

#include "geometry/construction.h"
#include "shapes/basiccircle.h"
#include "shapes/basicline.h"

#include <QtCore/QPointF>

enum : quint16 { DX_TAG_TRIANGLE_VERTEX = 1930 };

namespace DXTriangleLines {

// Vertex i of the triangle (0 to 2): committed (box corner + defining
// point) or working.
QPoint Vertex(CGeometryObject* triangle, int i, bool working);
// Foot of the altitude from v1 on the line v2 v3.
QPoint AltitudeFoot(QPoint v1, QPoint v2, QPoint v3);
// Centre and radius of the inscribed circle; a triangle with a side of no
// length, or no angle at v1, gives radius 0 at v1.
void InscribedCircle(QPointF v1, QPointF v2, QPointF v3, QPointF& centre, double& radius);

} // namespace DXTriangleLines

class CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint*) override { return 0; }
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    virtual void GetEndPoint(QPoint a, QPoint b, QPoint c, QPoint& start, QPoint& end) = 0;

    quint8 m_byVertex = 0;
};

class CDrawObject_Geometry_Triangle_Angle_Bisector : public CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line
{
public:
    using CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line::CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line;
    int GetClass() override { return 402; }
    void GetEndPoint(QPoint a, QPoint b, QPoint c, QPoint& start, QPoint& end) override;
};

class CDrawObject_Geometry_Triangle_Median : public CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line
{
public:
    using CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line::CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line;
    int GetClass() override { return 403; }
    void GetEndPoint(QPoint a, QPoint b, QPoint c, QPoint& start, QPoint& end) override;
};

class CDrawObject_Geometry_Triangle_High : public CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line
{
public:
    using CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line::CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line;
    int GetClass() override { return 404; }
    void GetEndPoint(QPoint a, QPoint b, QPoint c, QPoint& start, QPoint& end) override;
};

class CDrawObject_Geometry_Triangle_Mesoposition : public CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line
{
public:
    using CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line::CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line;
    int GetClass() override { return 405; }
    void GetEndPoint(QPoint a, QPoint b, QPoint c, QPoint& start, QPoint& end) override;
};

class CDrawObject_Geometry_Triangle_Circum_Circle : public CDrawObject_Basic_Circle
{
public:
    using CDrawObject_Basic_Circle::CDrawObject_Basic_Circle;
    int GetClass() override { return 407; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint* points) override;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
    virtual void GetCircleInfo(QPointF a, QPointF b, QPointF c, QPointF& centre, double& radius);
};

class CDrawObject_Geometry_Triangle_Inscribed_Circle : public CDrawObject_Geometry_Triangle_Circum_Circle
{
public:
    using CDrawObject_Geometry_Triangle_Circum_Circle::CDrawObject_Geometry_Triangle_Circum_Circle;
    int GetClass() override { return 408; }
    void GetCircleInfo(QPointF a, QPointF b, QPointF c, QPointF& centre, double& radius) override;
};

#endif // TRIANGLELINES_H
