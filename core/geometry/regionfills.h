#ifndef REGIONFILLS_H
#define REGIONFILLS_H

// Fills bounded by the figures of a group. The region fill keeps, for each
// parent, the side of it the placing click lay on (inside or outside a
// closed figure, one side of a line) and fills what lies on those sides of
// all of them within the group's box. The path fill fills the outline
// chained from the group's lines and arcs. Neither has points of its own:
// both are recomputed from the parents' committed geometry whenever they
// are drawn or hit, so they change when a change of a parent is committed.
//
// A fill is a member of its group, and the group's box grows around its
// members' regions: a fill's region rectangle is therefore its figures'
// (what it fills never reaches beyond their group's margin), so that the
// box it is cut from does not grow with the fill.

#include "geometry/construction.h"

#include <QtCore/QByteArray>

class QPainterPath;

enum : quint16 { DX_TAG_REGION_FILL = 2050 };

class CDrawObject_Geometry_Fill_Intersect : public CGeometryObject
{
public:
    using CGeometryObject::CGeometryObject;
    using CGeometryObject::GetFillRgn;

    int GetClass() override { return 900; }
    void Init2() override;
    QRect GetRegionRect() override;
    QRect GetViewValidRect() override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override;
    QRect GetChangeRect() override;
    int GetDragTagPoint(QPoint*) override { return 0; }
    bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length) override;
    void OnSaveDeriveProperty(QIODevice* device) override;

    // The filled region in device pixels: the group's box cut by each
    // parent's part.
    void GetFillRgn(QRegion& region);

    // One part code per parent that is not a group, in parent order.
    QByteArray m_arrPart;
};

class CDrawObject_Geometry_Path_Intersect : public CGeometryObject
{
public:
    using CGeometryObject::CGeometryObject;

    int GetClass() override { return 902; }
    void Init2() override;
    QRect GetRegionRect() override;
    QRect GetViewValidRect() override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override;
    QRect GetChangeRect() override;
    int GetDragTagPoint(QPoint*) override { return 0; }

    // The closed outline of the parent lines and arcs, in device pixels.
    void GetGraphicsPath(QPainterPath& path);
};

#endif // REGIONFILLS_H
