#ifndef BANDARROWS_H
#define BANDARROWS_H

// Arrows laid along a free axis: outlines inside a band of adjustable width
// around a line pointing anywhere, and two plain line objects. Each outline
// is given for the axis laid horizontally; the base turns it onto the axis.

#include "shapes/lineshape.h"

class CDrawObject_ArrowEx_45Single : public CDrawObject_LineShapeRectObject
{
public:
    using CDrawObject_LineShapeRectObject::CDrawObject_LineShapeRectObject;
    int GetClass() override { return 2731; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
};

class CDrawObject_ArrowEx_45Double : public CDrawObject_LineShapeRectObject
{
public:
    using CDrawObject_LineShapeRectObject::CDrawObject_LineShapeRectObject;
    int GetClass() override { return 2732; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
};

class CDrawObject_ArrowEx_Bloom : public CDrawObject_LineShapeRectObject
{
public:
    using CDrawObject_LineShapeRectObject::CDrawObject_LineShapeRectObject;
    int GetClass() override { return 2734; }
    int GetPathPoint(QPoint* points, QPoint* outline) override;
};

// The plain band of the base.
class CDrawObject_ArrowEx_45Tail : public CDrawObject_LineShapeRectObject
{
public:
    using CDrawObject_LineShapeRectObject::CDrawObject_LineShapeRectObject;
    int GetClass() override { return 2733; }
};

// Plain lines between points 0 and 1; their further points only travel
// with the record and are no handles.
class CDrawObject_ArrowEx_Variable1 : public CDrawObject_LineShapeObject
{
public:
    using CDrawObject_LineShapeObject::CDrawObject_LineShapeObject;
    int GetClass() override { return 2735; }
    int GetDragTagPoint(QPoint* points) override;
};

class CDrawObject_ArrowEx_Variable3 : public CDrawObject_LineShapeObject
{
public:
    using CDrawObject_LineShapeObject::CDrawObject_LineShapeObject;
    int GetClass() override { return 2736; }
    int GetDragTagPoint(QPoint* points) override;
};

#endif // BANDARROWS_H
