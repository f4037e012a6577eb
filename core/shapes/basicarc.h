#ifndef BASICARC_H
#define BASICARC_H

// Curves on the two-point line: one cubic Bezier segment (ends 0 and 1,
// control points 3 and 2) and the circular arc through three points,
// running from point 0 through point 2 to point 1.

#include "shapes/basicline.h"

#include <QPointF>

class CDrawObject_Basic_Bezier : public CDrawObject_Basic_PureLine
{
public:
    CDrawObject_Basic_Bezier(unsigned short n, long width, long height);

    int GetClass() override { return 150; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override { return CGeometryObject::PtInRegion(devicePoint); }
    bool IsUponLine(QPoint point, double tolerance) override;
    bool GetFillPartRgn(QRegion& region, QPoint* points, QRect rect, unsigned char part) override;
    bool IsInsertContinuable() override { return true; }
};

// The circle through an arc's three points and the arc on it.
struct tagArcGeometry
{
    QPointF centre;
    double radius = 0; // 0: the points count as collinear
    // The ends in the order in which the arc runs counter-clockwise on the
    // page from start to end through the middle point.
    QPointF start;
    QPointF end;
    // Degrees clockwise on the page from 3 o'clock, as the painter layer
    // takes arcs; the sweep is negative (counter-clockwise).
    double startAngle = 0;
    double sweep = 0;

    // From the two ends and the middle point, in any one unit; false (and
    // radius 0) when they count as collinear.
    bool Compute(QPointF first, QPointF second, QPointF middle);
    // Whether the direction from the centre to p lies on the arc.
    bool Covers(QPointF p) const;
};

class CDrawObject_Basic_Arc : public CDrawObject_Basic_PureLine
{
public:
    // A quarter circle of radius r about (r, 0) of its r x r frame.
    CDrawObject_Basic_Arc(unsigned short n, long r);

    int GetClass() override { return 151; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    QRect GetViewValidRect() override;
    QRect GetRegionRect() override { return GetViewValidRect(); }
    bool PtInRegion(QPoint devicePoint) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    bool IsInsertContinuable() override { return true; }
};

#endif // BASICARC_H
