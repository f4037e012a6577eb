/*
 * Lays out a regular polygon while it is dragged and then replaces it with chemical bonds.
 * Hovering picks a base bond, ChangingSize fills the working points from that bond or from the
 * drag, and Init3 leads to ConvertToBonds, which finds or makes a bond for each side, joins the
 * new ones to their neighbours and takes the ring off the page. The working points and m_pBaseBond
 * carry the state between these steps. The benzene form with a circle also makes an ellipse and
 * passes it along to be placed with the bonds.
 */
#include "chemistry/chemistryring.h"

#include "chemistry/chemistrybond.h"
#include "chemistry/chemistryroot.h"
#include "document/commanddialogs.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryhelpers.h"
#include "layout/paratypesetarea.h"
#include "layout/typesetroot.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// How far apart an existing bond's ends and a side's may lie for the bond
// to be used for the side (0.01 mm).
constexpr int kSideMatch = 99;
// Least circumradius of a ring sized by its drag, so that a drag of zero length still gives a
// polygon with distinct corners.
constexpr double kMinShiftRadius = 150;

// Each axis is compared on its own, in 64 bits so that the difference of two far coordinates
// cannot overflow.
bool sameEnd(QPoint a, QPoint b)
{
    return std::abs(qint64(a.x()) - b.x()) <= kSideMatch && std::abs(qint64(a.y()) - b.y()) <= kSideMatch;
}

// Points are stored relative to the object's rectangle, so its top left corner is added to get a
// position comparable between objects.
QPoint endOf(CGeometryObject *pObject, int i) { return DXAddClamped(pObject->GetRect().topLeft(), pObject->m_ptPoints[i]); }

// Ellipse sizes: a width below 1 is half the bond length, a missing height
// the width, or that length with a width.
long ellipseWidth(long w) { return w < 1 ? 300 : w; }
long ellipseHeight(long w, long h) { return h >= 1 ? h : w < 1 ? ellipseWidth(w) : 300; }

} // namespace

// --- ring -------------------------------------------------------------------------------

int CDrawObject_Chemistry_RingN::GetBorderCount() { return CDrawObject_Basic_Polygon::GetBorderCount(); }

// A side of length L needs the circumradius L / (2 sin(pi / n)); for six sides sin 30 is 0.5, so R
// equals L. Point 0 lies at the origin with the centre R below it, and the corners left of it get
// negative x, which is why the extent is measured from both minimum and maximum.
bool CDrawObject_Chemistry_Ring::Init(int)
{
    const int n = GetBorderCount();
    if (n < DXCounts::kMinSides || n > DXCounts::kMaxCount)
        return false;
    SetPointCount(n);
    const double R = g_wDefChemistryBondLen / 2.0 / std::sin(DX_PI / n);
    int maxX = 0, maxY = 0, minX = 0, minY = 0;
    for (int i = 0; i < n; ++i) {
        const double a = DX_2PI * i / n;
        m_ptPoints[i] = QPoint(DXTruncToInt(std::sin(a) * R), DXTruncToInt(R - std::cos(a) * R));
        minX = std::min(minX, m_ptPoints[i].x());
        maxX = std::max(maxX, m_ptPoints[i].x());
        minY = std::min(minY, m_ptPoints[i].y());
        maxY = std::max(maxY, m_ptPoints[i].y());
    }
    m_nWidth = maxX - minX + 1;
    m_nHeight = maxY - minY + 1;
    return true;
}

int CDrawObject_Chemistry_Ring::GetJoinActor(QPoint *points, int index, short *reverse, QPoint *source)
{
    return DXCentreJoin(this, points, index, reverse, source);
}

// Point 0 is the pivot and must be set by the caller; it stays where it is while the other corners
// are rebuilt around it. Angles here count with y upwards, although y grows downwards in the
// points.
void CDrawObject_Chemistry_Ring::BuildPolygon(double r, double a)
{
    const int n = m_nPointCount;
    if (n < 3)
        return;
    QPoint *w = m_ptWorkPoints;
    // Point i of the polygon standing on point 0, then turned so that its
    // first side leaves in direction a.
    const double first = GetAdjustAtanAngle(QPointF(0, 0), QPointF(std::sin(DX_2PI / n) * r, r - std::cos(DX_2PI / n) * r));
    for (int i = 1; i < n; ++i) {
        const double t = DX_2PI * i / n;
        const QPoint p = DXAddClamped(w[0], QPoint(DXTruncToInt(std::sin(t) * r), DXTruncToInt(r - std::cos(t) * r)));
        w[i] = RotatePoint(p, w[0], a - first);
    }
}

// Three cases in order: a ring on a base bond ignores the drag distance and follows the mouse
// side, a ring that is not the selected object is only moved, and otherwise drag type 0 sizes and
// turns it.
void CDrawObject_Chemistry_Ring::ChangingSize(int dx, int dy)
{
    const int n = m_nPointCount;
    if (n < 3)
        return;
    QPoint *w = m_ptWorkPoints;
    if (m_pBaseBond && m_pBaseBond->GetPointCount() >= 2) {
        // On a bond: its ends are the first side, the ring lies on the side
        // of the bond the mouse is on.
        const QPoint a = endOf(m_pBaseBond, 0), b = endOf(m_pBaseBond, 1);
        w[0] = a;
        w[1] = b;
        const double side = Distance(a, b);
        const double base = GetAdjustAtanAngle(a, b);
        // Angle between the side and the line from its end to the ring's centre. For six sides it
        // is 90 - 30 = 60 degrees, and the distance to the centre, side / 2 / cos 60, equals the
        // side.
        const double turn = DX_PI_2 - DX_PI / n;
        const double dist = side / 2 / std::cos(turn);
        CDXTypesetArea *pArea = GetParentTypesetArea();
        const QPoint mouse(int(DXRoot::DeviceXToLogic(pArea, m_ptDragCur.x())),
                           int(DXRoot::DeviceYToLogic(pArea, m_ptDragCur.y())));
        QPointF best;
        double nearest = -1;
        // The centre can lie on either side of the bond; the candidate nearer to the mouse wins.
        for (int sign : {1, -1}) {
            const double t = base + sign * turn;
            const QPointF c(a.x() + std::cos(t) * dist, a.y() - std::sin(t) * dist);
            const double d = Distance(c, QPointF(mouse));
            if (nearest < 0 || d < nearest) {
                nearest = d;
                best = c;
            }
        }
        // Signed angle the bond spans as seen from the centre, so the remaining corners continue
        // in the direction from a to b. Corners 0 and 1 keep the bond's exact ends instead of
        // rounded ones.
        const double step = GetAdjustAtanAngle(best, QPointF(b)) - GetAdjustAtanAngle(best, QPointF(a));
        for (int i = 2; i < n; ++i) {
            const QPointF p = RotatePoint(QPointF(a), best, step * i);
            w[i] = QPoint(DXTruncToInt(p.x()), DXTruncToInt(p.y()));
        }
        return;
    }
    if (DXChemistryRoot::SelectedObject(this) != this) {
        MovingPos(dx, dy);
        return;
    }
    if (m_nDragType != 0)
        return;
    const double drag = std::hypot(double(dx), double(dy));
    // The ring's first side spans the drag that draws it (Shift: any drag);
    // otherwise its sides are of the bond length.
    const bool follow = DXChemistryRoot::IsShiftDown() || DXChemistryRoot::IsBeingDrawn(this);
    // Inverts side = 2 r sin(pi / n): with six sides a drag of 400 gives a radius of 400, and a
    // drag of 100 is raised to 150.
    const double r = follow ? std::max(kMinShiftRadius, drag / (2 * std::sin(DX_PI / n)))
                            : g_wDefChemistryBondLen / 2.0 / std::sin(DX_PI / n);
    // dy is negated because the angle counts with y upwards; a drag without length has no
    // direction and takes 0.
    BuildPolygon(r, drag > 0 ? GetAdjustAtanAngle(double(dx), double(-dy)) : 0.0);
}

// Returns the first bond in the area's list order that contains the point, or null when there is
// none or the parent is not a paragraph area.
CDrawObject_Chemistry_Bond *CDrawObject_Chemistry_Ring::FindBondAt(QPoint devicePoint)
{
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(GetParentTypesetArea());
    if (!pArea)
        return nullptr;
    int i = 0;
    while (CDrawObject *pObject = pArea->FindNextFloatOrBackObject(i)) {
        auto *pBond = dynamic_cast<CDrawObject_Chemistry_Bond *>(pObject);
        if (pBond && pBond->PtInRegion(devicePoint))
            return pBond;
    }
    return nullptr;
}

// With bFlag clear, the bond under the point is marked and remembered as the base bond. With bFlag
// set, the call does nothing unless a bond is remembered; it then forgets that bond and draws the
// mark for the bond at the point without remembering it.
void CDrawObject_Chemistry_Ring::DrawExtraInitHot(QPainter &painter, QPoint point, bool bFlag)
{
    if (bFlag && !m_pBaseBond)
        return;
    m_pBaseBond = nullptr;
    CDrawObject_Chemistry_Bond *pBond = FindBondAt(point);
    if (!pBond || pBond->GetPointCount() < 2 || m_nPointCount < 2)
        return;
    m_ptWorkPoints[0] = endOf(pBond, 0);
    m_ptWorkPoints[1] = endOf(pBond, 1);
    QPen pen(QColor::fromRgba(DXChemistryRoot::PreHotJoinColour(this)));
    pen.setWidth(3);
    painter.save();
    painter.setPen(pen);
    painter.drawLine(ToDevice(m_ptWorkPoints[0]), ToDevice(m_ptWorkPoints[1]));
    painter.restore();
    if (!bFlag)
        m_pBaseBond = pBond;
}

void CDrawObject_Chemistry_Ring::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    CDrawObject_Basic_Polygon::DrawNormal(painter, pPoints);
}

void CDrawObject_Chemistry_Ring::Init3() { ConvertToBonds({}); }

// Needs at least three corners and a paragraph area as parent; otherwise the ring stays as it is.
// The order matters: corners, bonds, joins, group, extra objects, removal of the ring, undo
// record, selection.
void CDrawObject_Chemistry_Ring::ConvertToBonds(QVector<CDrawObject *> placed)
{
    const int n = m_nPointCount;
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(GetParentTypesetArea());
    if (!pArea || n < 3)
        return;
    if (m_pBaseBond) {
        // The corners are laid out again from the bond's current ends; the drag type is 0 only for
        // this call and is then put back.
        const int nOldDrag = m_nDragType;
        m_nDragType = 0;
        ChangingSize(0, 0);
        m_nDragType = nOldDrag;
    } else {
        InitPt1();
    }
    const QRect rect = GetChangeRect();
    const QPoint c = rect.center();
    // Tells which way the corners run round the centre. In a hexagon the difference is 60 degrees
    // one way and 300 the other, and from 180 up a side of kind 2 becomes kind 3, the same style
    // with its reverse bit set.
    const double w = AdjustRadian(GetAdjustAtanAngle(c, m_ptWorkPoints[0]) - GetAdjustAtanAngle(c, m_ptWorkPoints[1]), 1);
    // One bond per side: a plain single bond already there, else a new one.
    struct Side
    {
        CDrawObject_Chemistry_Bond *pBond = nullptr;
        bool bNew = false;
        int nAtStart = 0; // the bond's point at the side's first corner
    };
    QVector<Side> sides(n);
    const QRect own = GetRect();
    for (int i = 0; i < n; ++i) {
        const QPoint a = m_ptWorkPoints[i], b = m_ptWorkPoints[(i + 1) % n];
        int k = 0;
        while (CDrawObject *pObject = pArea->FindNextFloatOrBackObject(k)) {
            auto *pBond = dynamic_cast<CDrawObject_Chemistry_Bond *>(pObject);
            // The class test keeps out the preset bonds, which derive from the same class but
            // report ids of their own.
            if (!pBond || pBond->GetClass() != 4800 || pBond->GetPointCount() < 2)
                continue;
            // A bond may run along the side or against it; nAtStart records which of its points is
            // at the side's first corner, for the joins below.
            const QPoint e0 = endOf(pBond, 0), e1 = endOf(pBond, 1);
            if (sameEnd(e0, a) && sameEnd(e1, b))
                sides[i] = {pBond, false, 0};
            else if (sameEnd(e1, a) && sameEnd(e0, b))
                sides[i] = {pBond, false, 1};
            if (sides[i].pBond)
                break;
        }
        if (sides[i].pBond)
            continue;
        // The width of -1 only asks for the default length; position, size and both points are
        // overwritten from the side below.
        auto *pBond = new CDrawObject_Chemistry_Bond(2, -1, 0);
        int kind = GetSideKind(i);
        if (kind == 2 && w >= DX_PI)
            ++kind;
        pBond->m_byKind = quint8(kind);
        pBond->m_wSize1 = 200;
        const QRect r = QRect(a, b).normalized();
        pBond->m_pParent = m_pParent;
        pBond->SetTextRelation(GetTextRelation());
        pBond->m_nAnchorLine = m_nAnchorLine;
        // The bond shares the ring's parent, text relation and anchor line, so the ring's offset
        // plus the side's distance from the ring's rectangle places it.
        pBond->m_nX = m_nX + (r.left() - own.left());
        pBond->m_nY = m_nY + (r.top() - own.top());
        pBond->m_nWidth = std::abs(b.x() - a.x());
        pBond->m_nHeight = std::abs(b.y() - a.y());
        pBond->m_ptPoints[0] = a - r.topLeft();
        pBond->m_ptPoints[1] = b - r.topLeft();
        pBond->InitPt1();
        if (QVector<CDrawObject *> *pList = pArea->GetObjectList(pBond->GetTextRelation()))
            pList->append(pBond);
        sides[i] = {pBond, true, 0};
    }
    // Each new bond's end meets the next side's bond at their corner.
    // A join groups its actor as the root's selection: each bond is
    // selected while it joins, never the ring, which leaves the page.
    for (int i = 0; i < n; ++i) {
        const Side &s = sides[i];
        const Side &next = sides[(i + 1) % n];
        // A new bond starts at its side's first corner, so its point 1 is the shared one. If only
        // the next bond is new, its point 0 meets the far end of the existing one: point 1 -
        // nAtStart. Two existing bonds get no new join.
        if (s.bNew) {
            DXChemistryRoot::SetSelectedObject(this, s.pBond);
            s.pBond->AddHotJoin(next.pBond, next.bNew ? 0 : next.nAtStart, 1);
        } else if (next.bNew) {
            DXChemistryRoot::SetSelectedObject(this, next.pBond);
            next.pBond->AddHotJoin(s.pBond, 1 - s.nAtStart, 0);
        }
    }
    // Bonds that were already on the page are left out, so undoing the ring does not remove them.
    QVector<CDrawObject *> made;
    for (const Side &s : qAsConst(sides))
        if (s.bNew)
            made.append(s.pBond);
    CGeometryObject *pGroup = sides.first().pBond->GetComboParent();
    for (CDrawObject *pObject : qAsConst(placed)) {
        auto *pGeom = dynamic_cast<CGeometryObject *>(pObject);
        if (!pGeom)
            continue;
        if (QVector<CDrawObject *> *pList = pArea->GetObjectList(pGeom->GetTextRelation()))
            pList->append(pGeom);
        // The extra objects become members only if the first side's bond has a group; its size is
        // worked out again after each one.
        if (auto *pCombo = dynamic_cast<CGeometryCombo *>(pGroup)) {
            pCombo->AddMember(pGeom);
            pCombo->CalcSize();
        }
        made.append(pGeom);
    }
    // The ring gives way to its bonds: they are the one step undo takes
    // back, and their group the selection.
    pArea->DeleteDrawObject(this);
    DXChemistryRoot::RecordPlacedObjects(made);
    DXChemistryRoot::SetSelectedObject(this, pGroup);
    m_pBaseBond = nullptr;
}

// The circle's diameter is half the ring's smaller extent: 1040 gives 520, and a ring without
// extent gets 300. The ellipse must be made before ConvertToBonds, which puts it on the page and
// into the group and the undo step.
void CDrawObject_Chemistry_Benzene2::Init3()
{
    InitPt1();
    const QRect r = GetChangeRect();
    const int t = std::min(r.width() - 1, r.height() - 1) + 1;
    const int v = t <= 1 ? 300 : t / 2;
    auto *pEllipse = new CDrawObject_Chemistry_Ellipse(5, v, v);
    pEllipse->m_pParent = m_pParent;
    pEllipse->SetTextRelation(GetTextRelation());
    pEllipse->m_nAnchorLine = m_nAnchorLine;
    const QRect own = GetRect();
    pEllipse->m_nX = m_nX + (r.center().x() - v / 2 - own.left());
    pEllipse->m_nY = m_nY + (r.center().y() - v / 2 - own.top());
    pEllipse->InitPt1();
    ConvertToBonds({pEllipse});
}

void CDrawObject_Chemistry_Benzene2::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Chemistry_Ring6::DrawNormal(painter, pPoints);
    if (!pPoints || m_nPointCount < 4)
        return;
    const QPointF c = (QPointF(pPoints[0]) + QPointF(pPoints[3])) / 2;
    // Points 0 and 3 are opposite corners, 2R apart, so this is R times the root of 3 over 4, half
    // the distance from the centre to a side. With R = 600 it gives 259, in keeping with the
    // circle Init3 makes.
    const double r = std::trunc(Distance(pPoints[0], pPoints[3]) * std::sqrt(3.0) / 8);
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, r, r);
}

// --- ellipse ----------------------------------------------------------------------------

CDrawObject_Chemistry_Ellipse::CDrawObject_Chemistry_Ellipse(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureEllipse(n, ellipseWidth(width), ellipseHeight(width, height))
{
}

// Calls the polygon base's version by name, passing over the one the ellipse class would otherwise
// supply.
int CDrawObject_Chemistry_Ellipse::GetJoinContain(QPoint *points, int index, short *reverse, QPoint *source)
{
    return CDrawObject_Basic_Polygon_Base::GetJoinContain(points, index, reverse, source);
}
