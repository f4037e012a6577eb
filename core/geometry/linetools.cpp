/*
 * Extends, trims and breaks lines at their crossing point. Most tools here act once: Init3 hands
 * two parent lines and the press point to Edit, which changes the lines through Rewrite, and then
 * has the tool removed. The break tool instead works in Init on the temporary selection and stays
 * as the second piece of the broken line. The trimming helpers expect ends sorted by Order,
 * smaller dominant coordinate first.
 */
#include "geometry/linetools.h"

#include "geometry/constructionsupport.h"

#include <cstdlib>

using namespace DXConstruction;

namespace DXLineTools {

bool IsSteep(QPoint s, QPoint t) { return std::abs(qint64(t.x()) - s.x()) < std::abs(qint64(t.y()) - s.y()); }

namespace {

int along(QPoint p, bool steep) { return steep ? p.y() : p.x(); }

} // namespace

void Order(QPoint& s, QPoint& t)
{
    const bool steep = IsSteep(s, t);
    if (along(t, steep) < along(s, steep))
        std::swap(s, t);
}

bool InRange(QPoint x, QPoint a, QPoint b)
{
    // Tests the box around a and b, borders included; this tells whether x lies between the ends
    // only for an x already on their line.
    return x.x() >= std::min(a.x(), b.x()) && x.x() <= std::max(a.x(), b.x()) && x.y() >= std::min(a.y(), b.y())
           && x.y() <= std::max(a.y(), b.y());
}

// With s at 0 and t at 100, x at 130 moves t outward. At 70 the shorter piece goes and t becomes
// 70, unless extendOnly keeps the line as it is; at 50, a tie, s moves.
void TrimToward(QPoint& s, QPoint& t, QPoint x, bool extendOnly)
{
    const bool steep = IsSteep(s, t);
    const qint64 sq = along(s, steep), tq = along(t, steep), xq = along(x, steep);
    if (xq <= sq)
        s = x;
    else if (xq >= tq)
        t = x;
    else if (extendOnly)
        return;
    else if (tq - xq < xq - sq)
        t = x;
    else
        s = x;
}

void CutAt(QPoint& s, QPoint& t, QPoint x, QPoint foot)
{
    const bool steep = IsSteep(s, t);
    // The piece holding the foot is dropped: with x at 40 and the foot at 10, s becomes 40 and the
    // rest up to t remains.
    if (along(foot, steep) < along(x, steep))
        s = x;
    else
        t = x;
}

void Rewrite(CGeometryObject* line, QPoint e0, QPoint e1)
{
    // Read before anything changes: the position is moved by the difference between new and old
    // corner, so m_nX and m_nY need not use the coordinates of GetRect.
    const QPoint old = line->GetRect().topLeft();
    const QPoint corner(std::min(e0.x(), e1.x()), std::min(e0.y(), e1.y()));
    line->m_nX = DXClampToInt(qint64(line->m_nX) + corner.x() - old.x());
    line->m_nY = DXClampToInt(qint64(line->m_nY) + corner.y() - old.y());
    // Points are stored relative to the corner: ends (30,10) and (10,50) give corner (10,10),
    // points (20,0) and (0,40), width 20 and height 40.
    line->m_ptPoints[0] = DXSubClamped(e0, corner);
    line->m_ptPoints[1] = DXSubClamped(e1, corner);
    line->m_nWidth = DXClampToInt(std::abs(qint64(e0.x()) - e1.x()));
    line->m_nHeight = DXClampToInt(std::abs(qint64(e0.y()) - e1.y()));
    line->InitPt1();
}

} // namespace DXLineTools

using namespace DXLineTools;

namespace {

bool isLine(CGeometryObject* o) { return o && o->IsKindOfClass(DX_KIND_PURE_LINE) && o->GetPointCount() >= 2; }

struct Ends
{
    QPoint s, t;
};

// Rewriting a line with these ends also stores them in this order, so a line from x 100 to x 0
// gets its left end as point 0.
Ends ordered(CGeometryObject* line)
{
    Ends e{Committed(line, 0), Committed(line, 1)};
    Order(e.s, e.t);
    return e;
}

} // namespace

void CDrawObject_Geometry_Line_Tool::Init3()
{
    CGeometryObject* a = Parent(this, 0);
    CGeometryObject* b = Parent(this, 1);
    CGeometryObject* next = nullptr;
    // A null result can mean that nothing was done or that both lines were changed; the first
    // parent is then passed on in place of a single changed line.
    if (isLine(a) && isLine(b))
        next = Edit(a, b, GetRect().topLeft());
    // Its work is done: the tool leaves once its birth is over.
    RemoveAfterCreation(this, next ? next : a);
}

CGeometryObject* CDrawObject_Geometry_Line_Extend_Line::Edit(CGeometryObject* a, CGeometryObject* b, QPoint press)
{
    QPoint x;
    if (!CalcLine2Point(x, Committed(a, 0), Committed(a, 1), Committed(b, 0), Committed(b, 1)))
        return nullptr;
    const bool inA = InRange(x, Committed(a, 0), Committed(a, 1));
    const bool inB = InRange(x, Committed(b, 0), Committed(b, 1));
    // The crossing has to lie on at least one of the lines; the other is then lengthened to meet
    // it.
    if (!inA && !inB)
        return nullptr;
    CGeometryObject* changed = nullptr;
    Ends e;
    if (inA && inB) {
        // They cross: the line nearer the press loses its piece on the
        // press's side.
        const Ends ea = ordered(a), eb = ordered(b);
        const QPoint fa = GetUprightPoint(press, ea.s, ea.t), fb = GetUprightPoint(press, eb.s, eb.t);
        // Equal distances pick the first line.
        const bool first = Distance(press, fa) <= Distance(press, fb);
        changed = first ? a : b;
        e = first ? ea : eb;
        CutAt(e.s, e.t, x, first ? fa : fb);
    } else {
        changed = inA ? b : a;
        e = ordered(changed);
        TrimToward(e.s, e.t, x, true);
    }
    Rewrite(changed, e.s, e.t);
    return changed;
}

CGeometryObject* CDrawObject_Geometry_Line2_Extend::Edit(CGeometryObject* a, CGeometryObject* b, QPoint)
{
    QPoint x;
    if (!CalcLine2Point(x, Committed(a, 0), Committed(a, 1), Committed(b, 0), Committed(b, 1)))
        return nullptr;
    if (InRange(x, Committed(a, 0), Committed(a, 1)) && InRange(x, Committed(b, 0), Committed(b, 1)))
        return nullptr;
    // x was computed before the loop, so rewriting the first line does not shift the target of the
    // second. A line that ends short of x grows to it, one that runs past x loses its shorter
    // piece, and the two form a corner.
    for (CGeometryObject* line : {a, b}) {
        Ends e = ordered(line);
        TrimToward(e.s, e.t, x, false);
        Rewrite(line, e.s, e.t);
    }
    return nullptr;
}

CGeometryObject* CDrawObject_Geometry_Line2_Cut::Edit(CGeometryObject* a, CGeometryObject* b, QPoint press)
{
    QPoint x;
    if (!CalcLine2Point(x, Committed(a, 0), Committed(a, 1), Committed(b, 0), Committed(b, 1)))
        return nullptr;
    if (!InRange(x, Committed(a, 0), Committed(a, 1)) || !InRange(x, Committed(b, 0), Committed(b, 1)))
        return nullptr;
    for (CGeometryObject* line : {a, b}) {
        Ends e = ordered(line);
        // The foot is taken on each line separately, so both lose the piece on the press's side of
        // x.
        CutAt(e.s, e.t, x, GetUprightPoint(press, e.s, e.t));
        Rewrite(line, e.s, e.t);
    }
    return nullptr;
}

bool CDrawObject_Geometry_Line_Line_Break::Init(int)
{
    const QVector<CGeometryObject*> members = DXConstructionRoot::TempSelection(this);
    if (members.size() != 2 || m_nPointCount < 2)
        return false;
    auto* a = dynamic_cast<CDrawObject_Basic_Line*>(members.at(0));
    auto* b = dynamic_cast<CDrawObject_Basic_Line*>(members.at(1));
    if (!a || !b || a->GetPointCount() < 2 || b->GetPointCount() < 2)
        return false;
    // Copied before Rewrite shortens the line, since a1 is still needed for the second piece. The
    // checks that can fail come before that change, so a refusal leaves the line as it was.
    const QPoint a0 = Committed(a, 0), a1 = Committed(a, 1);
    QPoint x;
    if (!CalcLine2Point(x, a0, a1, Committed(b, 0), Committed(b, 1)))
        return false;
    // Strictly between the ends: a crossing on an end leaves nothing to break.
    auto strictly = [](int v, int p, int q) { return v > std::min(p, q) && v < std::max(p, q); };
    // An axis on which the line has no extent is skipped, as nothing lies strictly between equal
    // values. For (0,5)-(100,5) crossed at (40,5) just x is tested; the line keeps 0 to 40 and
    // this shape takes 40 to 100.
    if ((a0.x() != a1.x() && !strictly(x.x(), a0.x(), a1.x())) || (a0.y() != a1.y() && !strictly(x.y(), a0.y(), a1.y())))
        return false;
    Rewrite(a, a0, x);
    const QPoint corner(std::min(x.x(), a1.x()), std::min(x.y(), a1.y()));
    m_ptPoints[0] = DXSubClamped(x, corner);
    m_ptPoints[1] = DXSubClamped(a1, corner);
    m_nWidth = DXClampToInt(std::abs(qint64(x.x()) - a1.x()));
    m_nHeight = DXClampToInt(std::abs(qint64(x.y()) - a1.y()));
    MoveCornerTo(this, b, corner);
    return true;
}
