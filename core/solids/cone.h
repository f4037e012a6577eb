#ifndef CONE_H
#define CONE_H

// The cone (831): apex (point 0) over an elliptic base whose horizontal
// axis runs from point 1 to point 2; point 3 is the base's front point, below
// the axis when the base is seen from above. The contour lines from the apex
// touch the base ellipse; the base's back arc is a hidden edge.

#include "shapes/basictriangle.h"
#include "solids/solidobject.h"

class CDrawObject_Geometry_Solid_Cone : public CDXSolidObject<CDrawObject_Basic_PureTriangle>
{
public:
    CDrawObject_Geometry_Solid_Cone(unsigned short nPoints, long width, long height);

    int GetClass() override { return 831; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    QRect GetChangeRect() override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void ChangingSize(int dx, int dy) override;
    double GetRotateInfo(QPoint& centre) override;
    int GetPickPointCount() override { return m_nPointCount >= 4 ? 1 : 0; }
    bool PickLine(QPoint* point, unsigned short* first, unsigned short* second) override;

    QVector<DXSolidField> SolidFields() override;
    QVector<DXSolidPage> SolidPages() override;

    // The points where the contour lines touch the base ellipse (left,
    // right), of points in any units; false when the apex lies within the
    // base's vertical extent, so that no tangent exists.
    static bool TangentPoints(const QPoint* p, QPoint& left, QPoint& right);

    tagPropertyLine m_propHiddenLine;
    tagPropertyFill m_propBottomFill;
};

#endif // CONE_H
