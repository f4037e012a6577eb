#ifndef LINESHAPE_H
#define LINESHAPE_H

// Shapes laid along a line: a two-point axis that drags like a line (ends
// with Shift snapping) and, for the band shapes, two width handles on the
// perpendicular through the axis midpoint. Unlike a plain line they offer
// the general pages of a figure (line, fill, physics).

#include "shapes/basicline.h"

class QPainterPath;

// The general pages of a figure on a line class.
template <typename Line>
class CDXLineShapePages : public Line
{
public:
    using Line::Line;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override
    {
        CGeometryObject::CreatePropertyChildDialog(pages, titles);
    }
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override
    {
        CGeometryObject::OnInitPropertyDialogData(page, sheet);
    }
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override
    {
        return CGeometryObject::OnSavePropertyDialogData(page, sheet);
    }
};

class CDrawObject_LineShapeObject : public CDXLineShapePages<CDrawObject_Basic_PureLine>
{
public:
    using CDXLineShapePages::CDXLineShapePages;
};

class CDrawObject_LineShapeObject_NoHotJoin : public CDXLineShapePages<CDrawObject_Basic_PureLine_NoHotJoin>
{
public:
    using CDXLineShapePages::CDXLineShapePages;
};

// Points: 0 and 1 the axis ends, 2 the width handle left of the axis
// direction (above an axis pointing right), 3 its mirror through the axis
// midpoint. The subclass gives the outline for an axis laid horizontally.
class CDrawObject_LineShapeRectObject : public CDrawObject_LineShapeObject
{
public:
    CDrawObject_LineShapeRectObject(unsigned short n, long width, long height);

    bool PtInRegion(QPoint devicePoint) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    QRect GetChangeRect() override;
    void ChangingSize(int dx, int dy) override;

    // The outline turned onto the axis of the points.
    void GetPath(QPainterPath& path, QPoint* points);
    // The closed outline for points whose axis runs horizontally to the
    // right (at most kMaxPoints); the base gives the straight band.
    virtual int GetPathPoint(QPoint* points, QPoint* outline);
};

#endif // LINESHAPE_H
