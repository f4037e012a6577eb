#ifndef COPIES_H
#define COPIES_H

// Copies that keep in step with their source: polygon copies point by point
// (congruent, or similar at two thirds and scaled by their corners), and
// object copies that wrap an inner figure of the source's class.

#include "geometry/construction.h"
#include "shapes/basicpolygon.h"

enum : quint16 { DX_TAG_COPY_INNER = 2060 };

class CDrawObject_Geometry_Congruence_Polygon : public CDrawObject_Basic_Polygon_Base
{
public:
    using CDrawObject_Basic_Polygon_Base::CDrawObject_Basic_Polygon_Base;
    int GetClass() override { return 605; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint*) override { return 0; }
    bool IsCanBeMoved() override { return true; }
    bool IsCanBeRotated() override { return false; }
    int GetPickPointCount() override;

protected:
    // A source point's place in the copy's first frame, from its defining
    // point.
    virtual QPoint Scaled(QPoint defining) { return defining; }
};

class CDrawObject_Geometry_Similitude_Polygon : public CDrawObject_Geometry_Congruence_Polygon
{
public:
    using CDrawObject_Geometry_Congruence_Polygon::CDrawObject_Geometry_Congruence_Polygon;
    int GetClass() override { return 606; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    void ChangePos() override;
    int GetDragTagPoint(QPoint* points) override;

protected:
    QPoint Scaled(QPoint defining) override;

private:
    // The scale of one axis and the extents of the copy's and the source's
    // points it was last committed with. A scale taken afresh from the two
    // boxes loses up to a unit to truncation on every follow, so the copy
    // keeps the one it has while the extents are still those; after a load,
    // an undo or a cancelled drag they differ and the boxes give it again.
    struct Scale
    {
        double value = 0.0;
        int copy = -1;
        int source = -1;
    };
    double ScaleOf(int axis, int copyExtent, int sourceExtent) const;
    Scale m_scale[2];
    // What the working points were last made with, taken on commit.
    Scale m_pending[2];
    bool m_bPending = false;
};

class CDrawObject_Geometry_Congruence_Triangle : public CDrawObject_Geometry_Congruence_Polygon
{
public:
    using CDrawObject_Geometry_Congruence_Polygon::CDrawObject_Geometry_Congruence_Polygon;
    int GetClass() override { return 409; }
};

class CDrawObject_Geometry_Similitude_Triangle : public CDrawObject_Geometry_Similitude_Polygon
{
public:
    using CDrawObject_Geometry_Similitude_Polygon::CDrawObject_Geometry_Similitude_Polygon;
    int GetClass() override { return 410; }
};

// Wraps an inner figure (of the source's class) that draws, is hit and
// reshapes; its own points mirror the inner figure's.
class CDrawObject_Geometry_Object_Congruence : public CGeometryObject
{
public:
    using CGeometryObject::CGeometryObject;
    ~CDrawObject_Geometry_Object_Congruence() override;
    int GetClass() override { return 603; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override;
    void InitPt1() override;
    void MovingPos(int dx, int dy) override;
    void ChangingSize(int dx, int dy) override;
    void ChangePos() override;
    int GetDragTagPoint(QPoint*) override { return 0; }
    bool IsCanBeMoved() override { return true; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;

    // The inner figure (owned), or null.
    CGeometryObject* Inner() const { return m_pInner; }
    // Takes a figure as the inner one (owned from now on); refused (and
    // deleted) when it is no figure or is itself an object copy.
    bool SetInner(CDrawObject* inner);

protected:
    // The working points take the inner figure's.
    void MirrorInner();

    CGeometryObject* m_pInner = nullptr;
};

class CDrawObject_Geometry_Object_Similitude : public CDrawObject_Geometry_Object_Congruence
{
public:
    using CDrawObject_Geometry_Object_Congruence::CDrawObject_Geometry_Object_Congruence;
    int GetClass() override { return 604; }
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint* points) override;
    bool IsSizeHWRelate() override { return true; }
};

class CDrawObject_Geometry_Triangle_Congruence : public CDrawObject_Geometry_Object_Congruence
{
public:
    using CDrawObject_Geometry_Object_Congruence::CDrawObject_Geometry_Object_Congruence;
    int GetClass() override { return 607; }
};

class CDrawObject_Geometry_Triangle_Similitude : public CDrawObject_Geometry_Object_Similitude
{
public:
    using CDrawObject_Geometry_Object_Similitude::CDrawObject_Geometry_Object_Similitude;
    int GetClass() override { return 608; }
};

#endif // COPIES_H
