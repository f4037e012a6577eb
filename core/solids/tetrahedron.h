#ifndef TETRAHEDRON_H
#define TETRAHEDRON_H

// The regular tetrahedron (822): back-left and back-right base vertices
// (points 0 and 1), the front base vertex (2) and the apex (3). Handle drags
// recompute the dependent vertices in the un-projected base plane so that
// the body stays regular; the back edge 0-1 is the hidden one.

#include "shapes/basictriangle.h"
#include "solids/solidobject.h"

class CDrawObject_Geometry_Solid_Tetrahedron : public CDXSolidObject<CDrawObject_Basic_PureTriangle>
{
public:
    CDrawObject_Geometry_Solid_Tetrahedron(unsigned short nPoints, long side);

    int GetClass() override { return 822; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetDragTagPoint(QPoint* points) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    bool IsSizeHWRelate() override { return true; }
    void ChangingSize(int dx, int dy) override;
    double GetRotateInfo(QPoint& centre) override;
    int GetPickPointCount() override { return m_nPointCount >= 4 ? 4 : 0; }
    bool PickLine(QPoint* point, unsigned short* first, unsigned short* second) override;

    QVector<DXSolidField> SolidFields() override;
    QVector<DXSolidPage> SolidPages() override;

    // The third vertex of the equilateral triangle on p0-p1, toward the viewer.
    static QPoint GetThirdBasePoint(QPoint p0, QPoint p1);

    tagPropertyLine m_propHiddenLine;
    tagPropertyFill m_propBaseFill;

private:
    QPoint DevicePoint(int i);
};

#endif // TETRAHEDRON_H
