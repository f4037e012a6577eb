#ifndef ANALYTICDRAW_H
#define ANALYTICDRAW_H

// The curves drawn with the mouse on a coordinate system: a point, a line,
// an ellipse, two parabolas and two hyperbolas. They are plain shapes with
// defining points in page coordinates, stored as their base shapes under
// their own class ids; the coordinate system (their first derive parent)
// only turns their geometry into an equation. The point, the line and the
// ellipse show their equation on the fixed-form pages and move to the
// values entered; the parabolas show theirs without taking it back. All
// follow the origin of their system when it is dragged, and unlike the
// curves given by an equation they can be moved on their own.

#include "foundation/dravixglobal.h"
#include "shapes/basicellipse.h"
#include "shapes/basicline.h"
#include "shapes/basicpoint.h"

class CDrawObject_Geometry_Analytic_Draw_Point : public CDrawObject_Basic_Point
{
public:
    using CDrawObject_Basic_Point::CDrawObject_Basic_Point;

    int GetClass() override { return 771; }
    bool IsCanBeMoved() override { return true; }
    // The coordinates page, then the point's own pages.
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Geometry_Analytic_Draw_Line : public CDrawObject_Basic_Line
{
public:
    using CDrawObject_Basic_Line::CDrawObject_Basic_Line;

    int GetClass() override { return 772; }
    bool IsCanBeMoved() override { return true; }
    // The equation page, then the line's own pages.
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Geometry_Analytic_Draw_Ellipse : public CDrawObject_Basic_Ellipse
{
public:
    using CDrawObject_Basic_Ellipse::CDrawObject_Basic_Ellipse;

    int GetClass() override { return 773; }
    bool IsCanBeMoved() override { return true; }
    // The equation page, then the ellipse's own pages.
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    void ChangingSize(int dx, int dy) override;
};

// A parabola through its vertex (point 0) and an end (point 1), mirrored in
// the axis through the vertex: vertical for 774, horizontal for 775.
class CDrawObject_Geometry_Analytic_Draw_Parabola : public CGeometryObject
{
public:
    CDrawObject_Geometry_Analytic_Draw_Parabola(unsigned short n, long width, long height, bool vertical);

    bool IsCanBeMoved() override { return true; }
    // The box takes in the mirrored end, so the whole curve lies inside it.
    QRect GetChangeRect() override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
    bool PtInRegion(QPoint devicePoint) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    // The equation page, shown only: OK leaves the parabola as it is.
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;

    bool IsVertical() const { return m_bVertical; }

private:
    bool m_bVertical;
};

class CDrawObject_Geometry_Analytic_Draw_ParabolaV : public CDrawObject_Geometry_Analytic_Draw_Parabola
{
public:
    CDrawObject_Geometry_Analytic_Draw_ParabolaV(unsigned short n, long width, long height)
        : CDrawObject_Geometry_Analytic_Draw_Parabola(n, width, height, true)
    {
    }
    int GetClass() override { return 774; }
};

class CDrawObject_Geometry_Analytic_Draw_ParabolaH : public CDrawObject_Geometry_Analytic_Draw_Parabola
{
public:
    CDrawObject_Geometry_Analytic_Draw_ParabolaH(unsigned short n, long width, long height)
        : CDrawObject_Geometry_Analytic_Draw_Parabola(n, width, height, false)
    {
    }
    int GetClass() override { return 775; }
};

// A hyperbola given by its centre (point 0), a vertex (point 1) and a point
// of the upper right arm (point 2): opening up and down for 776, left and
// right for 777. Points out of order leave it unpainted.
class CDrawObject_Geometry_Analytic_Draw_Hyperbola : public CGeometryObject
{
public:
    CDrawObject_Geometry_Analytic_Draw_Hyperbola(unsigned short n, long width, long height, bool vertical);

    bool IsCanBeMoved() override { return true; }
    // The box takes in the mirrored arms.
    QRect GetChangeRect() override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
    bool PtInRegion(QPoint devicePoint) override;
    bool IsUponLine(QPoint point, double tolerance) override;

    bool IsVertical() const { return m_bVertical; }

private:
    bool m_bVertical;
};

class CDrawObject_Geometry_Analytic_Draw_HyperbolaV : public CDrawObject_Geometry_Analytic_Draw_Hyperbola
{
public:
    CDrawObject_Geometry_Analytic_Draw_HyperbolaV(unsigned short n, long width, long height)
        : CDrawObject_Geometry_Analytic_Draw_Hyperbola(n, width, height, true)
    {
    }
    int GetClass() override { return 776; }
};

class CDrawObject_Geometry_Analytic_Draw_HyperbolaH : public CDrawObject_Geometry_Analytic_Draw_Hyperbola
{
public:
    CDrawObject_Geometry_Analytic_Draw_HyperbolaH(unsigned short n, long width, long height)
        : CDrawObject_Geometry_Analytic_Draw_Hyperbola(n, width, height, false)
    {
    }
    int GetClass() override { return 777; }
};

// Copies count points from source to destination; nothing for count < 1.
DRAVIXCORE_EXPORT void ToPoints(QPoint* destination, QPoint* source, int count);

#endif // ANALYTICDRAW_H
