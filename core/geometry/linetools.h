#ifndef LINETOOLS_H
#define LINETOOLS_H

// Tools that edit two selected lines in place: extend or trim one to the
// other, bring both to their common point, cut both at their crossing
// (each leaves once its birth is over), and break a line where another
// crosses it (the broken-off piece is the new object).

#include "geometry/construction.h"
#include "shapes/basicline.h"

namespace DXLineTools {

// The ends of a line ordered along its dominant coordinate: y for a steep
// line (|dx| < |dy|), x otherwise.
bool IsSteep(QPoint s, QPoint t);
void Order(QPoint& s, QPoint& t);
// Whether x lies in the rectangle spanned by a and b, borders included.
bool InRange(QPoint x, QPoint a, QPoint b);
// Brings the ordered line s-t to x: an end beyond which x lies moves to x;
// with x strictly inside, the shorter piece is cut off (the one after x on
// a tie of the two) unless extendOnly, which leaves the line.
void TrimToward(QPoint& s, QPoint& t, QPoint x, bool extendOnly);
// Removes the piece of the ordered line s-t on the side of x where foot lies.
void CutAt(QPoint& s, QPoint& t, QPoint x, QPoint foot);
// Gives the line the page ends e0 and e1: its box corner moves to their
// smaller coordinates, its size becomes their differences.
void Rewrite(CGeometryObject* line, QPoint e0, QPoint e1);

} // namespace DXLineTools

// The three tools share their birth: made on two line-like parents, they
// change them in Init3 and then leave.
class CDrawObject_Geometry_Line_Tool : public CDrawObject_Basic_Line_NoHotActor
{
public:
    using CDrawObject_Basic_Line_NoHotActor::CDrawObject_Basic_Line_NoHotActor;
    int GetClass() override = 0;
    void Init2() override {}
    void Init3() override;
    bool IsCreateNoDrag() override { return true; }

protected:
    // Changes the lines (page ends of A and B, committed); answers the line
    // to focus after, or null for A.
    virtual CGeometryObject* Edit(CGeometryObject* a, CGeometryObject* b, QPoint press) = 0;
};

class CDrawObject_Geometry_Line_Extend_Line : public CDrawObject_Geometry_Line_Tool
{
public:
    using CDrawObject_Geometry_Line_Tool::CDrawObject_Geometry_Line_Tool;
    int GetClass() override { return 330; }

protected:
    CGeometryObject* Edit(CGeometryObject* a, CGeometryObject* b, QPoint press) override;
};

class CDrawObject_Geometry_Line2_Extend : public CDrawObject_Geometry_Line_Tool
{
public:
    using CDrawObject_Geometry_Line_Tool::CDrawObject_Geometry_Line_Tool;
    int GetClass() override { return 332; }

protected:
    CGeometryObject* Edit(CGeometryObject* a, CGeometryObject* b, QPoint press) override;
};

class CDrawObject_Geometry_Line2_Cut : public CDrawObject_Geometry_Line_Tool
{
public:
    using CDrawObject_Geometry_Line_Tool::CDrawObject_Geometry_Line_Tool;
    int GetClass() override { return 333; }

protected:
    CGeometryObject* Edit(CGeometryObject* a, CGeometryObject* b, QPoint press) override;
};

// Made when the command is chosen: the first selected line is cut where
// the second crosses it, and this object is the piece after the crossing.
class CDrawObject_Geometry_Line_Line_Break : public CDrawObject_Basic_Line
{
public:
    using CDrawObject_Basic_Line::CDrawObject_Basic_Line;
    int GetClass() override { return 336; }
    bool Init(int) override;
};

#endif // LINETOOLS_H
