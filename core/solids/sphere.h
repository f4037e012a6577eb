#ifndef SPHERE_H
#define SPHERE_H

// The sphere (840): a circle with its equator, whose far half is a hidden
// edge; and the spherical cap (841): the part of a sphere above a
// horizontal plane, all four points on its vertical axis: the centre (0),
// the pole (1), the base's centre (2) and the base ellipse's lowest point (3).

#include "shapes/basiccircle.h"
#include "solids/solidobject.h"

class QPainterPath;

class CDrawObject_Geometry_Solid_Sphere : public CDrawObject_Basic_PureCircle
{
public:
    CDrawObject_Geometry_Solid_Sphere(unsigned short nPoints, long size);

    int GetClass() override { return 840; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    void Assign(CDrawObject* pSource) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool IsUponLine(QPoint point, double tolerance) override;

    // Neither is stored nor shown on a page.
    tagPropertyLine m_propHiddenLine;
    tagPropertyLine m_propEquatorLine;
};

class CDrawObject_Geometry_Solid_Sphere_Coronal : public CDXSolidObject<CGeometryObject>
{
public:
    CDrawObject_Geometry_Solid_Sphere_Coronal(unsigned short nPoints, long size);

    int GetClass() override { return 841; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetDragTagPoint(QPoint* points) override;
    bool IsCanBeRotated() override { return true; }
    QRect GetChangeRect() override;
    bool IsUponLine(QPoint point, double tolerance) override;
    bool IsInitMinSize() override { return true; }
    bool IsSizeHWRelate() override { return true; }
    void ChangingSize(int dx, int dy) override;
    double GetRotateInfo(QPoint& centre) override;

    QVector<DXSolidField> SolidFields() override;
    QVector<DXSolidPage> SolidPages() override;

    // The base circle's radius of four points: trunc(sqrt(R^2 - (P0.y - P2.y)^2)).
    static int BaseRadius(const QPoint* p);
    // The outline (curved face and near base arc) of device points in the
    // cap's upright frame; false when the cap shows nothing.
    bool OutlinePath(const QPoint* p, QPainterPath& path);

    tagPropertyLine m_propHiddenLine;
    tagPropertyFill m_propBottomFill;

private:
    struct Tangents
    {
        QPoint ellipseLeft, ellipseRight, circleLeft, circleRight;
    };
    static Tangents TangentsOf(const QPoint* p);
};

#endif // SPHERE_H
