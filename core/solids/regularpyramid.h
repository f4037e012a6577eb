#ifndef REGULARPYRAMID_H
#define REGULARPYRAMID_H

// The regular solids over an n-sided base the user chooses (3 to 99): the
// pyramid (821), the prism (812) and the frustum of a pyramid (824). Each
// keeps three vertices of its first polygon (front-left, front-right and the
// one behind it) and one more point; every other vertex is recomputed in
// the oblique projection whenever it is needed, into fixed scratch arrays.

#include "shapes/basicpolygon.h"
#include "solids/solidobject.h"

#include <array>

// Room for both polygons of any accepted side count.
using DXVertexArray = std::array<QPoint, 2 * DXCounts::kMaxCount + 2>;

class CDrawObject_Geometry_Solid_Regular_Pyramid : public CDXSolidObject<CDrawObject_Basic_Polygon_Base>
{
public:
    // Points 0-2 base vertices, 3 the apex; none until Init gives a count.
    CDrawObject_Geometry_Solid_Regular_Pyramid();

    int GetClass() override { return 821; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    // Asks the side count through the dialog provider; no answer (or a
    // count outside 3..99), no object.
    bool Init(int nSize) override;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetDragTagPoint(QPoint* points) override;
    QRect GetChangeRect() override;
    bool IsUponLine(QPoint point, double tolerance) override;
    bool IsSizeHWRelate() override { return false; }
    void ChangingSize(int dx, int dy) override;
    double GetRotateInfo(QPoint& centre) override;
    int GetPickPointCount() override;
    QPoint GetPickPoint(int i, QPoint* points) override;
    bool PickLine(QPoint* point, unsigned short* first, unsigned short* second) override;
    bool IsDrawInLogicCoord() override { return true; }

    QVector<DXSolidField> SolidFields() override;
    QVector<DXSolidPage> SolidPages() override;

    // The initial shape for n sides (n in 3..99): a base of circumradius
    // 20 mm with the solid's height 30 mm. False for another n.
    virtual bool SetSideCount(int n);
    int GetSideCount() const { return m_nSideCount; }
    bool HasPolygon() const { return DXIsValidSideCount(m_nSideCount) && m_nPointCount >= 4; }

    // The n base vertices of p0, p1, p2 (given, then generated round the
    // polygon) in page coordinates; the base centre.
    void GetVertex(QPoint p0, QPoint p1, QPoint p2, QPoint* out) const;
    QPoint GetBaseCenterPoint(QPoint p0, QPoint p1) const;

    qint16 m_nSideCount = 0;
    tagPropertyLine m_propHiddenLine;
    tagPropertyFill m_propBaseFill; // the base; the prism's bottom

protected:
    // The vertices of p0-p2 of a point set that may be turned: computed in
    // the body's upright frame (edge 0-1 horizontal) and turned back.
    void TurnedVertex(const QPoint* p, QPoint* out) const;
    // The front edge's drag (handle 0): point 1 slides along the edge, at
    // least 300 from point 0, and point 2 follows.
    void DragFrontEdge(QPoint* w, int dx) const;
    // The apothem of side length a.
    int Apothem(double a) const;
    // Device points relative to the device rotation centre of page points.
    void ToDrawn(const QPoint* page, QPoint* out, int n, QPoint deviceCentre);
    // Un-turned defining points (absolute) and the point tested, turned back
    // about the rotation centre; false without a polygon.
    bool UprightBody(QPoint* absolute, QPoint& devicePoint);
};

class CDrawObject_Geometry_Solid_Regular_Prism : public CDrawObject_Geometry_Solid_Regular_Pyramid
{
public:
    // Points 0-2 top vertices, 3 the bottom vertex under point 1.
    using CDrawObject_Geometry_Solid_Regular_Pyramid::CDrawObject_Geometry_Solid_Regular_Pyramid;

    int GetClass() override { return 812; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool IsCanBeRotated() override { return false; }
    QRect GetChangeRect() override;
    bool IsUponLine(QPoint point, double tolerance) override;
    void ChangingSize(int dx, int dy) override;
    double GetRotateInfo(QPoint& centre) override;
    int GetPickPointCount() override;
    QPoint GetPickPoint(int i, QPoint* points) override;
    bool PickLine(QPoint* point, unsigned short* first, unsigned short* second) override;

    QVector<DXSolidField> SolidFields() override;
    QVector<DXSolidPage> SolidPages() override;
    bool SetSideCount(int n) override;

    // The second polygon of a point set (the prism's bottom: the top moved
    // down by point 3 - point 1).
    virtual void GetSecondPolygon(const QPoint* p, QPoint* out) const;

    tagPropertyFill m_propTopFill;

protected:
    // Top and bottom vertices of the defining points in device pixels.
    int DeviceBody(DXVertexArray& top, DXVertexArray& bottom);
    // Bounding rectangle of both polygons of the working points.
    QRect BodyRect();
    // The prism's drawing of polygons already in device pixels.
    void DrawPrism(QPainter& painter, const QPoint* top, const QPoint* bottom);
};

class CDrawObject_Geometry_Solid_Regular_Frustum_Pyramid : public CDrawObject_Geometry_Solid_Regular_Prism
{
public:
    // Points 0-2 top vertices, 3 bottom vertex 1.
    using CDrawObject_Geometry_Solid_Regular_Prism::CDrawObject_Geometry_Solid_Regular_Prism;

    int GetClass() override { return 824; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
    bool SetSideCount(int n) override;
    void GetSecondPolygon(const QPoint* p, QPoint* out) const override;

    // The bottom polygon: the top scaled about the axis so that bottom
    // vertex 1 is p3 (a prism's bottom when p3 lies under p1).
    void GetVertex2(QPoint p0, QPoint p1, QPoint p2, QPoint p3, QPoint* out) const;
    // The bottom centre: on the axis, level with p3 along the direction
    // from the top centre to top vertex 1.
    QPoint GetBaseCenterPoint2(QPoint p0, QPoint p1, QPoint p3) const;
};

#endif // REGULARPYRAMID_H
