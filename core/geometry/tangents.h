#ifndef TANGENTS_H
#define TANGENTS_H

// Tangents and tangent circles: circles touching a circle from outside or
// inside, the tangent at a picked point or towards a given point, the two
// tangents from a point and the common tangents of two circles.

#include "geometry/construction.h"
#include "shapes/basiccircle.h"
#include "shapes/basicline.h"

enum : quint16 { DX_TAG_TANGENT_PAIR = 2120 };

namespace DXTangents {

// The tangents from p to the circle (z, r): points p, contact, p, contact
// (all p when p lies on or inside the circle).
void FromPoint(QPoint p, QPoint z, long r, QPoint out[4]);
// The outer (inner) common tangents of circles (b, rb) and (q, rq), rb the
// larger: ends on the larger circle at 0 and 2, on the other at 1 and 3;
// the centres when the circles leave no such tangents.
void Common(QPoint b, long rb, QPoint q, long rq, bool inner, QPoint out[4]);
// The end of a tangent at distance h from the contact t, on the side
// (+ or - a quarter turn from theta) nearer the old direction beta.
QPoint KeepSide(QPoint t, double theta, double sigma1, double beta, double h);

} // namespace DXTangents

class CDrawObject_Geometry_Circle_Excircle : public CDrawObject_Basic_Circle
{
public:
    using CDrawObject_Basic_Circle::CDrawObject_Basic_Circle;
    int GetClass() override { return 505; }
    void Init2() override;
    int GetDragTagPoint(QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
};

class CDrawObject_Geometry_Circle_Inscribed_Circle : public CDrawObject_Geometry_Circle_Excircle
{
public:
    using CDrawObject_Geometry_Circle_Excircle::CDrawObject_Geometry_Circle_Excircle;
    int GetClass() override { return 506; }
    void Init2() override;
};

// Ends 0 and 1, point of contact 2.
class CDrawObject_Geometry_Circle_Tangent : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 512; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    bool PtInRegion(QPoint devicePoint) override;
    bool IsCreateNoDrag() override { return true; }
};

class CDrawObject_Geometry_Circle_Point_In_Tangent : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 513; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;

private:
    // The committed point of contact and its direction from the centre.
    bool Contact(QPoint& t, double& theta);
};

// Two tangents, 0-1 and 2-3, each shown or not by a bit of m_byShown.
class CDrawObject_Geometry_Circle_Point_Tangent : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override { return 507; }
    void Assign(CDrawObject* source) override;
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint*) override { return 0; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override;
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;

    quint8 m_byShown = 3;

protected:
    // The four points from the parents, committed or working; false
    // without parents. The frame the construction is placed with.
    virtual bool Compute(bool working, QPoint out[4], CGeometryObject*& frame);
};

class CDrawObject_Geometry_Circle2_Outer_Tangent : public CDrawObject_Geometry_Circle_Point_Tangent
{
public:
    using CDrawObject_Geometry_Circle_Point_Tangent::CDrawObject_Geometry_Circle_Point_Tangent;
    int GetClass() override { return 510; }

protected:
    bool Compute(bool working, QPoint out[4], CGeometryObject*& frame) override;
    virtual bool IsInner() { return false; }
};

class CDrawObject_Geometry_Circle2_Inner_Tangent : public CDrawObject_Geometry_Circle2_Outer_Tangent
{
public:
    using CDrawObject_Geometry_Circle2_Outer_Tangent::CDrawObject_Geometry_Circle2_Outer_Tangent;
    int GetClass() override { return 511; }

protected:
    bool IsInner() override { return true; }
};

#endif // TANGENTS_H
