/*
 * Rounds the corner of two selected lines with an arc and makes the lines end where the arc
 * touches them. Line2RoundJoin_Init checks the selection and remembers the pair.
 * Line2RoundJoin_Init2 later confirms that both are still reachable, lets Compute work out the
 * fillet in page coordinates, then writes the arc, the two lines and the group's join list. The
 * remembered pair serves one press, as Init2 clears it before it can return.
 */
#include "geometry/roundjoin.h"

#include "foundation/geometrycombo.h"
#include "foundation/hotjoin.h"
#include "geometry/constructionsupport.h"
#include "geometry/linetools.h"

#include <cmath>

using namespace DXConstruction;

namespace DXRoundJoin {

namespace {

// A line's direction brought into [0, pi).
double reduced(QPoint from, QPoint to)
{
    // Both end orders of a line give the same value: 210 degrees becomes 30.
    const double v = GetAdjustAtanAngle(from, to);
    return v >= DX_PI ? v - DX_PI : v;
}

QPoint toward(QPoint v, double angle, double length)
{
    // The sine is negated because page y grows downward while angles turn the other way.
    return DXAddClamped(v, QPoint(DXTruncToInt(length * std::cos(angle)), -DXTruncToInt(length * std::sin(angle))));
}

// Whether e0 lies farther than e1 along the direction from v.
bool firstFarther(QPoint v, QPoint e0, QPoint e1, double angle)
{
    const double c = std::cos(angle), s = -std::sin(angle);
    // Signed distance from v along the direction: an end behind the crossing counts as negative
    // and so loses to one in front.
    auto along = [&](QPoint e) { return (double(e.x()) - v.x()) * c + (double(e.y()) - v.y()) * s; };
    return along(e0) >= along(e1);
}

} // namespace

bool Compute(QPoint a0, QPoint a1, QPoint b0, QPoint b1, QPoint ref, double r, Fillet& out)
{
    QPoint v;
    if (!CalcLine2Point(v, a0, a1, b0, b1))
        return false;
    const double va = reduced(a0, a1), vb = reduced(b0, b1);
    out.bLeads = va > vb;
    const double e = std::min(va, vb), w = std::max(va, vb);
    // A reference on the crossing itself has no direction, so 0 stands in and still selects one of
    // the four corners.
    const double k = ref == v ? 0.0 : GetAdjustAtanAngle(v, ref);
    const double half = (w - e) / 2;
    // The corner holding k: its bound along the line of direction e, its
    // bound along the other, its bisector and half its opening.
    double me, lw, n, h;
    // The two lines cut the turn into four corners, bounded at e, w, e + pi and w + pi. With e =
    // 0, w = 60 and k = 90 degrees the third branch applies: me = 180, lw = 60, bisector n = 120
    // and half opening h = 60.
    if (k < e || k > w + DX_PI) {
        me = e + DX_2PI, lw = w + DX_PI, h = DX_PI / 2 - half;
    } else if (k >= e + DX_PI) {
        me = e + DX_PI, lw = w + DX_PI, h = half;
    } else if (k >= w) {
        me = e + DX_PI, lw = w, h = DX_PI / 2 - half;
    } else {
        me = e, lw = w, h = half;
    }
    n = (me + lw) / 2;
    // Equal directions leave h at 0, which would divide by zero below; the negated test rejects a
    // NaN too.
    if (!(std::sin(h) > 0))
        return false;
    // The angle between n and me is h in size, so q is r / tan(h): for r = 300 and h = 60 degrees
    // about 173.
    const double q = std::cos(n - me) * r / std::sin(h);
    const double da = out.bLeads ? lw : me, db = out.bLeads ? me : lw;
    out.vertex = v;
    out.touch[0] = toward(v, da, q);
    out.touch[1] = toward(v, db, q);
    out.centre = toward(v, n, r / std::sin(h));
    out.middle = DXSubClamped(out.centre, QPoint(DXTruncToInt(r * std::cos(n)), -DXTruncToInt(r * std::sin(n))));
    // On each line the end farther out on the corner's side stays; the other gives way to the
    // touching point.
    out.keepsFirst[0] = firstFarther(v, a0, a1, da);
    out.keepsFirst[1] = firstFarther(v, b0, b1, db);
    return true;
}

} // namespace DXRoundJoin

namespace {

CGeometryObject* asLine(CGeometryObject* o)
{
    return o && o->IsKindOfClass(DX_KIND_PURE_LINE) && o->GetPointCount() >= 2 ? o : nullptr;
}

// The objects the arc may still reach at its press: its parents (a group's
// members for a group) and the root's selection.
QVector<CGeometryObject*> reachable(CDrawObject_Basic_Arc* arc)
{
    QVector<CGeometryObject*> out = DXConstructionRoot::TempSelection(arc);
    for (CGeometryObject* p : arc->m_arrDeriveParent) {
        if (auto* group = dynamic_cast<CGeometryCombo*>(p))
            out += group->Members();
        else if (p)
            out << p;
    }
    return out;
}

} // namespace

bool Line2RoundJoin_Init(CDrawObject_Basic_Arc* arc, DXRoundJoinLines& lines)
{
    lines = DXRoundJoinLines();
    const QVector<CGeometryObject*> members = DXConstructionRoot::TempSelection(arc);
    if (members.size() != 2)
        return false;
    CGeometryObject* a = asLine(members.at(0));
    CGeometryObject* b = asLine(members.at(1));
    if (!a || !b)
        return false;
    QPoint v;
    if (!CalcLine2Point(v, Committed(a, 0), Committed(a, 1), Committed(b, 0), Committed(b, 1)))
        return false;
    for (CGeometryObject* line : {a, b})
        for (int i : {0, 1})
            if (DXConstructionRoot::IsPointInPage(arc, v, Committed(line, i))) {
                lines.first = a;
                lines.second = b;
                return true;
            }
    return false;
}

void Line2RoundJoin_Init2(CDrawObject_Basic_Arc* arc, DXRoundJoinLines& lines)
{
    const QVector<CGeometryObject*> live = reachable(arc);
    // The membership test must come first, because asLine dereferences the pointer and a deleted
    // line may no longer be touched.
    CGeometryObject* a = live.contains(lines.first) ? asLine(lines.first) : nullptr;
    CGeometryObject* b = live.contains(lines.second) ? asLine(lines.second) : nullptr;
    lines = DXRoundJoinLines();
    if (!a || !b || a == b || arc->GetPointCount() < 3)
        return;
    // The radius is read from the arc's preset points, which are overwritten further down.
    const int r = arc->m_ptPoints[1].x() - arc->m_ptPoints[0].x();
    DXRoundJoin::Fillet f;
    const QPoint a0 = Committed(a, 0), a1 = Committed(a, 1), b0 = Committed(b, 0), b1 = Committed(b, 1);
    if (r <= 0 || !DXRoundJoin::Compute(a0, a1, b0, b1, arc->GetRect().topLeft(), r, f))
        return;
    CGeometryObject* first = f.bLeads ? b : a;
    CGeometryObject* second = f.bLeads ? a : b;
    QPoint start = f.touch[f.bLeads ? 1 : 0], end = f.touch[f.bLeads ? 0 : 1];
    GetArcEnd(f.centre, f.vertex, start, end);
    // The arc's points are stored relative to the box of its full circle, whose centre lies at (r,
    // r).
    const QPoint corner = DXSubClamped(f.centre, QPoint(r, r));
    arc->m_ptPoints[0] = DXSubClamped(start, corner);
    arc->m_ptPoints[1] = DXSubClamped(end, corner);
    arc->m_ptPoints[2] = DXSubClamped(f.middle, corner);
    MoveCornerTo(arc, first, corner);
    // Each line runs from its kept end to where the arc touches it, its
    // ends keeping their numbers.
    DXLineTools::Rewrite(a, f.keepsFirst[0] ? a0 : f.touch[0], f.keepsFirst[0] ? f.touch[0] : a1);
    DXLineTools::Rewrite(b, f.keepsFirst[1] ? b0 : f.touch[1], f.keepsFirst[1] ? f.touch[1] : b1);
    // The corner they were snapped together at is gone with its join.
    if (auto* group = dynamic_cast<CGeometryCombo*>(first->GetComboParent())) {
        for (int i = 0; i < group->m_listHotJoin.size(); ++i) {
            CHotJoin* join = group->m_listHotJoin.at(i);
            if ((join->m_pContainer == first && join->m_pActor == second)
                || (join->m_pContainer == second && join->m_pActor == first)) {
                // The join is taken out of the list before it is deleted, so no dangling pointer
                // stays there. The loop stops at the first match.
                delete group->m_listHotJoin.takeAt(i);
                break;
            }
        }
    }
}
