#ifndef BASICTRIANGLE_H
#define BASICTRIANGLE_H

// Triangles: the bare three-vertex base, the general triangle that can show
// its angles and sides, and the special triangles whose handles keep their
// defining property.

#include "shapes/basicpolygon.h"

struct tagShapePage;
// The triangle's size page (its own sides, or a custom triangle) for the
// page list of a triangle class.
tagShapePage DXTriangleSizePage();

class CDrawObject_Basic_PureTriangle : public CDrawObject_Basic_Polygon_Base
{
public:
    CDrawObject_Basic_PureTriangle(unsigned short n, long width, long height);
    bool IsUponLine(QPoint point, double tolerance) override;
    int GetPickPointCount() override { return 0; }

protected:
    void SetVertices(QPoint a, QPoint b, QPoint c);
    // Centre of the three vertices (position + their mean), or the rotation
    // centre while the drag shape is drawn.
    QPoint VertexCentre();
    // Direction from vertex a to vertex b of the points in use.
    double EdgeAngle(int a, int b, bool workingWhileDragShape);
    // The geometry base's centre with the direction of edge a -> b.
    double BaseFrame(QPoint& centre, int a, int b);
};

class CDrawObject_Basic_Triangle : public CDrawObject_Basic_PureTriangle
{
public:
    using CDrawObject_Basic_PureTriangle::CDrawObject_Basic_PureTriangle;
    int GetClass() override { return 110; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void GetExtendStatusInfo(QString& info) override { info.clear(); }
    bool IsUponLine(QPoint point, double tolerance) override;
    int GetPickPointCount() override { return 3; }
    // Index of the vertex nearest to a document point.
    int GetShortestPoint(QPoint point);
    // The triangle page's OK when its own sizes are asked for: side a from
    // vertex 1 to 2 and side c from vertex 1 to 0 (mm) with the angle theta
    // at vertex 1 (degrees), the new vertices' smallest x and y at the old
    // position.
    void SetUserDefineTriangle(double a, double c, double theta);

private:
    // Its property pages in their order.
    DXShapePages Pages();
    bool ShowsMeasurements();
    void DrawMeasurements(QPainter& painter, QPoint* points);
};

class CDrawObject_Basic_Triangle_Equilateral : public CDrawObject_Basic_Triangle
{
public:
    CDrawObject_Basic_Triangle_Equilateral(unsigned short n, long side);
    int GetClass() override { return 111; }
    bool IsSizeHWRelate() override { return true; }
    void ChangingSize(int dx, int dy) override;
    double GetRotateInfo(QPoint& centre) override;
    // Follows its body whether its world runs or not.
    void CDrawObjectAdjustActive() override;
};

class CDrawObject_Basic_Triangle_Isoceles : public CDrawObject_Basic_Triangle
{
public:
    CDrawObject_Basic_Triangle_Isoceles(unsigned short n, long width, long height);
    int GetClass() override { return 112; }
    void ChangingSize(int dx, int dy) override;
    double GetRotateInfo(QPoint& centre) override;
};

class CDrawObject_Basic_Triangle_RightAngled : public CDrawObject_Basic_Triangle
{
public:
    CDrawObject_Basic_Triangle_RightAngled(unsigned short n, long width, long height);
    int GetClass() override { return 113; }
    void ChangingSize(int dx, int dy) override;
    double GetRotateInfo(QPoint& centre) override;
};

class CDrawObject_Basic_Triangle_Isoceles_RightAngled : public CDrawObject_Basic_Triangle
{
public:
    CDrawObject_Basic_Triangle_Isoceles_RightAngled(unsigned short n, long width, long height);
    int GetClass() override { return 114; }
    bool IsSizeHWRelate() override { return true; }
    void ChangingSize(int dx, int dy) override;
    double GetRotateInfo(QPoint& centre) override;
};

#endif // BASICTRIANGLE_H
