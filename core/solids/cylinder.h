#ifndef CYLINDER_H
#define CYLINDER_H

// The cylinder (830) and the frustum of a cone (832). Points 0 and 1 are the
// ends of the top ellipse's horizontal axis, 3 and 2 those of the bottom
// one, and point 4 the bottom ellipse's front point: below the axis, the
// solid is seen from above. Both ends share the bottom's proportions.

#include "shapes/basicrect.h"
#include "solids/solidobject.h"

class CDrawObject_Geometry_Solid_Cylinder : public CDXSolidObject<CDrawObject_Basic_PureRect>
{
public:
    CDrawObject_Geometry_Solid_Cylinder(unsigned short nPoints, long width, long height);

    int GetClass() override { return 830; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    QRect GetChangeRect() override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void ChangingSize(int dx, int dy) override;
    bool PickLine(QPoint* point, unsigned short* first, unsigned short* second) override;

    QVector<DXSolidField> SolidFields() override;
    QVector<DXSolidPage> SolidPages() override;

    tagPropertyLine m_propHiddenLine;
    tagPropertyFill m_propTopFill;
    tagPropertyFill m_propBottomFill;

protected:
    // The ends seen edge-on: the lateral rectangle and its four sides.
    void DrawEdgeOn(QPainter& painter, const QPoint* p, const QPen& mainPen, const QBrush& sideBrush);
};

class CDrawObject_Geometry_Solid_Frustum_Cone : public CDrawObject_Geometry_Solid_Cylinder
{
public:
    CDrawObject_Geometry_Solid_Frustum_Cone(unsigned short nPoints, long width, long height);

    int GetClass() override { return 832; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    QRect GetChangeRect() override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void ChangingSize(int dx, int dy) override;
    bool PickLine(QPoint*, unsigned short*, unsigned short*) override { return false; }

    // What the drawing and the hit test compute of five points: the top
    // ellipse's signed vertical semi-axis, the contour tangents' points on
    // the top (tl, tr) and the bottom (bl, br) ellipse, and whether they
    // exist (false: the tangent equation has no real root).
    struct Shape
    {
        int v = 0;
        QPoint tl, tr, bl, br;
        bool tangents = false;
        bool enclosed = false;  // the near end lies inside the far one as seen
        bool farHidden = false; // the near end covers the far one
    };
    static Shape ShapeOf(const QPoint* p);
};

#endif // CYLINDER_H
