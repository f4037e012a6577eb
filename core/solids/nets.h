#ifndef NETS_H
#define NETS_H

// Nets (developments) of the solids: the unrolled lateral surface laid out
// beside the solid, which is the net's one derive parent; the net follows
// it. A display scale in percent says how much of the development is laid
// out. Nets have no handles and are made by the net command only.

#include "foundation/geometryobject.h"

class QPainterPath;

class CDrawObject_Geometry_Solid_Spread : public CGeometryObject
{
public:
    explicit CDrawObject_Geometry_Solid_Spread(unsigned short nPoints);

    void Assign(CDrawObject* pSource) override;
    bool OnLoadDeriveProperty(QIODevice* pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice* pDevice) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int index, CObjectPropertySheet* sheet) override;
    // Pages 0 (line) and 1 (fill); false for any other index.
    bool OnSavePropertyDialogData(int index, CObjectPropertySheet* sheet) override;
    int GetDragTagPoint(QPoint*) override { return 0; }
    // A net can be dragged away from its solid although it is derived.
    bool IsCanBeMoved() override { return true; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;

    // The class of the solid a net unrolls.
    virtual int ParentClass() const = 0;

    // The parent when it is there and of the right class, else null.
    CGeometryObject* GetSolid();
    // The parent's side count (1 without a regular parent).
    int SideCount();

    quint8 m_byScale = 100;

protected:
    QVector<struct DXSolidPage> Pages();
    // The layout at creation, in absolute page coordinates, into the
    // working points; false when there is nothing to lay out.
    virtual bool Layout(CGeometryObject* solid) = 0;
    // The layout following the parent's working points.
    virtual void Follow(CGeometryObject* solid) = 0;
    // The parent's defining point i, absolute and turned back by its rotation.
    QPoint Unrot(CGeometryObject* solid, QPoint absolute);
    QPoint ParentPoint(CGeometryObject* solid, int i);
    // The frame after a layout: position as the parent's plus the box's
    // offset from the parent's rectangle, points relative to the box.
    void TakeFrame(CGeometryObject* solid, const QRect& box);
};

// Rectangles of the cylinder (860) and the regular prism (863).
class CDrawObject_Geometry_Solid_Spread_Cylinder : public CDrawObject_Geometry_Solid_Spread
{
public:
    explicit CDrawObject_Geometry_Solid_Spread_Cylinder(unsigned short n) : CDrawObject_Geometry_Solid_Spread(n) {}
    int GetClass() override { return 860; }
    int ParentClass() const override { return 830; }
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    bool Layout(CGeometryObject* solid) override;
    void Follow(CGeometryObject* solid) override;
    // Width of the rectangle from the parent's points.
    virtual double Length(const QPoint* p);
    // The parent's point at which the rectangle starts, and the height.
    virtual int AnchorIndex() const { return 1; }
    virtual double Height(const QPoint* p);
};

class CDrawObject_Geometry_Solid_Spread_Regular_Prism : public CDrawObject_Geometry_Solid_Spread_Cylinder
{
public:
    using CDrawObject_Geometry_Solid_Spread_Cylinder::CDrawObject_Geometry_Solid_Spread_Cylinder;
    int GetClass() override { return 863; }
    int ParentClass() const override { return 812; }
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    double Length(const QPoint* p) override;
    int AnchorIndex() const override { return 2; }
    double Height(const QPoint* p) override;
};

// The circular sector of the cone (861).
class CDrawObject_Geometry_Solid_Spread_Cone : public CDrawObject_Geometry_Solid_Spread
{
public:
    explicit CDrawObject_Geometry_Solid_Spread_Cone(unsigned short n) : CDrawObject_Geometry_Solid_Spread(n) {}
    int GetClass() override { return 861; }
    int ParentClass() const override { return 831; }
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    bool Layout(CGeometryObject* solid) override;
    void Follow(CGeometryObject* solid) override;
    void Sector(const QPoint* apex, const QPoint* left, const QPoint* right, double scale, QPoint* out);
    static QPainterPath SectorPath(const QPoint* p);
};

// The fans: the annular sector of the frustum of a cone (862), the
// triangles of the regular pyramid (864) and the trapezoids of the regular
// frustum of a pyramid (865), each laid out by CalcPt from four points of
// the parent; equal ends give a rectangle instead.
class CDrawObject_Geometry_Solid_Spread_Fan : public CDrawObject_Geometry_Solid_Spread
{
public:
    using CDrawObject_Geometry_Solid_Spread::CDrawObject_Geometry_Solid_Spread;
    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    QRect GetChangeRect() override;

    // Lays the net out from four parent points into points (the fifth is
    // left as it is for a rectangle).
    virtual void CalcPt(const QPoint* parent, QPoint* points) = 0;
    // Whether points hold the rectangle of equal ends.
    virtual bool IsFlat(const QPoint* points) const = 0;

protected:
    bool Layout(CGeometryObject* solid) override;
    void Follow(CGeometryObject* solid) override;
    virtual int AnchorIndex() const = 0;
    // The faces as closed paths (device or page units as the points are).
    virtual void Faces(const QPoint* points, QVector<QPainterPath>& faces) = 0;
};

class CDrawObject_Geometry_Solid_Spread_Frustum_Cone : public CDrawObject_Geometry_Solid_Spread_Fan
{
public:
    explicit CDrawObject_Geometry_Solid_Spread_Frustum_Cone(unsigned short n) : CDrawObject_Geometry_Solid_Spread_Fan(n) {}
    int GetClass() override { return 862; }
    int ParentClass() const override { return 832; }
    // The box of the ends of the two arcs (points 0 to 3): the apex of the
    // completed cone lies anywhere above.
    QRect GetChangeRect() override;
    void CalcPt(const QPoint* parent, QPoint* points) override;
    bool IsFlat(const QPoint* p) const override;

protected:
    int AnchorIndex() const override { return 1; }
    void Faces(const QPoint* points, QVector<QPainterPath>& faces) override;
};

class CDrawObject_Geometry_Solid_Spread_Regular_Pyramid : public CDrawObject_Geometry_Solid_Spread_Fan
{
public:
    explicit CDrawObject_Geometry_Solid_Spread_Regular_Pyramid(unsigned short n) : CDrawObject_Geometry_Solid_Spread_Fan(n) {}
    int GetClass() override { return 864; }
    int ParentClass() const override { return 821; }
    void CalcPt(const QPoint* parent, QPoint* points) override;
    bool IsFlat(const QPoint*) const override { return false; }

protected:
    int AnchorIndex() const override { return 3; }
    void Faces(const QPoint* points, QVector<QPainterPath>& faces) override;
};

class CDrawObject_Geometry_Solid_Spread_Regular_Frustum_Pyramid : public CDrawObject_Geometry_Solid_Spread_Fan
{
public:
    explicit CDrawObject_Geometry_Solid_Spread_Regular_Frustum_Pyramid(unsigned short n)
        : CDrawObject_Geometry_Solid_Spread_Fan(n)
    {
    }
    int GetClass() override { return 865; }
    int ParentClass() const override { return 824; }
    // The first face and the far corners of the others, each turned from
    // the first face's at once (a chain of turns drifts).
    QRect GetChangeRect() override;
    void CalcPt(const QPoint* parent, QPoint* points) override;
    bool IsFlat(const QPoint* p) const override;

protected:
    int AnchorIndex() const override { return 2; }
    void Faces(const QPoint* points, QVector<QPainterPath>& faces) override;

private:
    // The angle of one face about the apex (point 4).
    static double FaceAngle(const QPoint* p);
};

#endif // NETS_H
