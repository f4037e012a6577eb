#ifndef ROUNDJOIN_H
#define ROUNDJOIN_H

// The round join of two lines: an arc of fixed radius touching both, the
// lines shortened or lengthened to end where it touches them.

#include "geometry/construction.h"
#include "shapes/basicarc.h"

// The two lines from the choice of the command to the press. They are
// only compared with the objects still linked or selected at the press
// before use: a line deleted in between is never reached through them.
struct DXRoundJoinLines
{
    CGeometryObject* first = nullptr;
    CGeometryObject* second = nullptr;
};

// Whether the root's selection is two line-like objects whose lines meet
// inside the page of one of their ends; remembers the two.
bool Line2RoundJoin_Init(CDrawObject_Basic_Arc* arc, DXRoundJoinLines& lines);
// Computes the arc into arc at its press point and rewrites the two lines;
// nothing when they are no longer there.
void Line2RoundJoin_Init2(CDrawObject_Basic_Arc* arc, DXRoundJoinLines& lines);

namespace DXRoundJoin {

// The fillet of radius r between the lines a0-a1 and b0-b1 in the corner
// at their crossing that holds ref: the crossing, the touching points on
// a's and b's line, the centre, the arc's point toward the crossing, which
// end of each line is kept (its first or its second), and whether b is
// the line of the smaller direction (the first line of the join). False
// for parallel lines.
struct Fillet
{
    QPoint vertex;
    QPoint touch[2];
    QPoint centre;
    QPoint middle;
    bool keepsFirst[2] = {true, true};
    bool bLeads = false;
};
bool Compute(QPoint a0, QPoint a1, QPoint b0, QPoint b1, QPoint ref, double r, Fillet& out);

} // namespace DXRoundJoin

class CDrawObject_Geometry_Line2_Round_Join : public CDrawObject_Basic_Arc
{
public:
    using CDrawObject_Basic_Arc::CDrawObject_Basic_Arc;
    int GetClass() override { return 334; }
    bool Init(int) override { return Line2RoundJoin_Init(this, m_lines); }
    void Init2() override { Line2RoundJoin_Init2(this, m_lines); }
    bool IsCreateNoDrag() override { return true; }
    // Once made it is a plain arc: it does not follow its lines.
    void ChangingSize(int dx, int dy) override
    {
        if (DXConstruction::IsHeld(this))
            CDrawObject_Basic_Arc::ChangingSize(dx, dy);
    }

private:
    DXRoundJoinLines m_lines;
};

#endif // ROUNDJOIN_H
