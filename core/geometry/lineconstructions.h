#ifndef LINECONSTRUCTIONS_H
#define LINECONSTRUCTIONS_H

// Constructions on one line: a point sliding on it, its midpoint and its
// extension beyond one end.

#include "geometry/construction.h"
#include "shapes/basicline.h"
#include "shapes/basicpoint.h"

namespace DXLineConstructions {

// x brought onto the line a-b keeping its coordinate along the line's
// dominant axis; false (x unchanged) for a line of no length.
bool OntoLine(QPoint& x, QPoint a, QPoint b);
// Where a point whose place on the line p0-p1 is `x` lies on the line
// w0-w1 at the same parameter (measured along the old line's dominant
// axis); false when the old line has no length on that axis.
bool SameParameter(QPoint x, QPoint p0, QPoint p1, QPoint w0, QPoint w1, QPoint& out);
// The extension of the line p0-p1 towards the foot f of a press: the new
// ends beyond p0 and p1 (an end not extended is its line end).
void Extend(QPoint p0, QPoint p1, QPoint f, QPoint& e0, QPoint& e1);

} // namespace DXLineConstructions

class CDrawObject_Geometry_Line_Point : public CDrawObject_Basic_Point
{
public:
    using CDrawObject_Basic_Point::CDrawObject_Basic_Point;
    int GetClass() override { return 308; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
    bool IsCreateNoDrag() override { return true; }
    // The press point pt brought onto the line a-b.
    static QPoint CalcPoint(QPoint pt, QPoint a, QPoint b);
};

class CDrawObject_Geometry_Line_Center : public CDrawObject_Basic_Point
{
public:
    using CDrawObject_Basic_Point::CDrawObject_Basic_Point;
    int GetClass() override { return 309; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
};

// Point 0 the end beyond the line's point 0, point 1 the end beyond its
// point 1, points 2 and 3 the line's ends.
class CDrawObject_Geometry_Line_Extend : public CDrawObject_Basic_Line
{
public:
    using CDrawObject_Basic_Line::CDrawObject_Basic_Line;
    int GetClass() override { return 310; }
    void Init2() override;
    void ChangingSize(int dx, int dy) override;
    int GetDragTagPoint(QPoint* points) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    int GetJoinActor(QPoint*, int, short*, QPoint*) override { return 0; }
    bool IsCreateNoDrag() override { return true; }
};

#endif // LINECONSTRUCTIONS_H
