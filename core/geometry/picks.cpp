/*
 * Ties a point or a line to the pick points of a figure, its first parent, and stores the tie as
 * indexes instead of positions. Init2 looks for the pick point or edge near the object's own box
 * corner and sets the indexes, or leaves them at -1 when nothing is close enough. ChangingSize,
 * drawing and comparison then work from the indexes, and the first two do nothing while these are
 * not valid for the figure. The load and save methods carry the indexes in one tagged record per
 * object.
 */
#include "geometry/picks.h"

#include "foundation/filetag.h"
#include "geometry/constructionsupport.h"
#include "layout/typesetroot.h"

#include <QtCore/QIODevice>
#include <QtGui/QPainter>

#include <cmath>

using namespace DXConstruction;

namespace DXPicks {

// The gate before PickPoint, which does not check its index. It also answers false for a null
// figure and for the -1 of an object that picked nothing.
bool IsPickIndex(CGeometryObject* figure, int i) { return figure && i >= 0 && i < figure->GetPickPointCount(); }

QPoint PickPoint(CGeometryObject* figure, int i, bool working)
{
    if (working)
        return figure->GetPickPoint(i, figure->m_ptWorkPoints);
    // Without working points the figure's answer is relative to its box, so the box corner is
    // added to get page coordinates.
    return DXAddClamped(figure->GetRect().topLeft(), figure->GetPickPoint(i, nullptr));
}

} // namespace DXPicks

using namespace DXPicks;

namespace {

// A page distance in device pixels (unchanged without an area).
double pixels(CGeometryObject* o, double length)
{
    CDXTypesetArea* area = o->GetParentTypesetArea();
    return area ? DXRoot::DblMMToPixel(area, length) : length;
}

// The figure picked on: the first parent.
CGeometryObject* figureOf(CGeometryObject* pick) { return pick->m_arrDeriveParent.isEmpty() ? nullptr : pick->m_arrDeriveParent.first(); }

// Both picks stand on one figure.
bool sameFigure(CGeometryObject* self, CGeometryObject* other)
{
    return other && other->GetClass() == self->GetClass() && figureOf(self) && figureOf(other)
           && figureOf(self) == figureOf(other);
}

// A one-index record of the derived-property block: u16 tag, u32 length.
void writeIndexes(QIODevice* device, quint16 tag, std::initializer_list<qint16> indexes)
{
    CSaveFileBlockTag block;
    // Each index takes two bytes, so one index gives a length of 2 and two give 4. The length has
    // to match what the loop writes.
    block.Begin(device, tag, quint32(2 * indexes.size()));
    for (qint16 i : indexes)
        DxWrite<qint16>(device, i);
    block.End();
}

} // namespace

// --- picked point ------------------------------------------------------------------------

void CDrawObject_Geometry_Pick_Point::Init2()
{
    CGeometryObject* figure = figureOf(this);
    // Cleared first, so that an early return leaves the object tied to nothing.
    m_nPickIndex = -1;
    const int n = figure ? figure->GetPickPointCount() : 0;
    if (n <= 0 || m_nPointCount < 2)
        return;
    const QPoint ref = GetRect().topLeft();
    int best = 0;
    double nearest = 0;
    for (int i = 0; i < n; ++i) {
        const double d = Distance(ref, PickPoint(figure, i, false));
        // The strict comparison lets the lowest index win when two pick points are equally near.
        if (i == 0 || d < nearest) {
            best = i;
            nearest = d;
        }
    }
    // The box corner is set back by the first defining point, so that this point, not the corner,
    // lands on the pick point. The move happens before the distance test, which decides on the
    // index alone: at 3 pixels the index is kept, at 5 it becomes -1.
    MoveCornerTo(this, figure, DXSubClamped(PickPoint(figure, best, false), m_ptPoints[0]));
    m_nPickIndex = pixels(this, nearest) > 4 ? -1 : qint16(best);
}

void CDrawObject_Geometry_Pick_Point::ChangingSize(int, int)
{
    CGeometryObject* figure = figureOf(this);
    if (IsHeld(this) || m_nPointCount < 2 || !IsPickIndex(figure, m_nPickIndex))
        return;
    m_ptWorkPoints[0] = PickPoint(figure, m_nPickIndex, true);
    // The second point keeps its committed offset from the first, so the object moves as a whole
    // with the figure.
    m_ptWorkPoints[1] = DXAddClamped(m_ptWorkPoints[0], DXSubClamped(m_ptPoints[1], m_ptPoints[0]));
}

void CDrawObject_Geometry_Pick_Point::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || !IsPickIndex(figureOf(this), m_nPickIndex) || DXConstructionRoot::IsOutputDrawing(this))
        return;
    // Shown only while selected, alone or with others.
    if (Focus(this) != this && !DXConstructionRoot::TempSelection(this).contains(this))
        return;
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    const int a = int(ToPixel(100));
    const QPoint c = points[0];
    // The bottom right corner of a QRect is inclusive, hence the -1: with a = 5 and c.x = 100 the
    // rectangle spans 95 to 104 and is 10 wide.
    painter.drawRect(QRect(QPoint(c.x() - a, c.y() - a), QPoint(c.x() + a - 1, c.y() + a - 1)));
}

bool CDrawObject_Geometry_Pick_Point::IsObjectSuperPosition(CGeometryObject* other)
{
    auto* pick = dynamic_cast<CDrawObject_Geometry_Pick_Point*>(other);
    return pick && sameFigure(this, other) && pick->m_nPickIndex == m_nPickIndex;
}

bool CDrawObject_Geometry_Pick_Point::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_PICK_POINT)
        return CDrawObject_Basic_Point::OnLoadDeriveProperty(device, tag, length);
    // The index is taken as read; whether it fits the figure is tested by IsPickIndex at each use.
    DxRead(device, m_nPickIndex);
    return true;
}

void CDrawObject_Geometry_Pick_Point::OnSaveDeriveProperty(QIODevice* device)
{
    // Its own record only: a picked point has no point style to keep.
    writeIndexes(device, DX_TAG_PICK_POINT, {m_nPickIndex});
}

// --- picked line -------------------------------------------------------------------------

CDrawObject_Geometry_Pick_Line::CDrawObject_Geometry_Pick_Line(unsigned short n, long width, long height)
    : CDrawObject_Basic_Line_NoHotActor(n, width, height)
{
    m_propLine.m_nStyle = 0;
}

bool CDrawObject_Geometry_Pick_Line::IsPicking()
{
    CGeometryObject* figure = figureOf(this);
    return m_nPointCount >= 2 && IsPickIndex(figure, m_nPickIndex1) && IsPickIndex(figure, m_nPickIndex2);
}

void CDrawObject_Geometry_Pick_Line::Init2()
{
    CGeometryObject* figure = figureOf(this);
    m_nPickIndex1 = m_nPickIndex2 = -1;
    if (!figure || m_nPointCount < 2)
        return;
    QPoint ref = GetRect().topLeft();
    unsigned short first = 0, second = 0;
    // Both indexes are checked against the figure while still unsigned, before they are narrowed
    // to the stored type.
    if (!figure->PickLine(&ref, &first, &second) || !IsPickIndex(figure, first) || !IsPickIndex(figure, second))
        return;
    const QPoint e1 = PickPoint(figure, first, false), e2 = PickPoint(figure, second, false);
    // The distance is taken to the endless line through the edge, not to the edge itself. On a
    // miss the object stays in place with both indexes at -1.
    if (pixels(this, Distance(ref, GetUprightPoint(ref, e1, e2))) > 4)
        return;
    m_nPickIndex1 = qint16(first);
    m_nPickIndex2 = qint16(second);
    // The temporary vector lives until the end of this statement, so its data pointer stays valid
    // for the call.
    PlaceOnPoints(this, figure, QVector<QPoint>{e1, e2}.constData(), 2);
}

void CDrawObject_Geometry_Pick_Line::ChangingSize(int, int)
{
    if (IsHeld(this) || !IsPicking())
        return;
    // IsPicking has already shown that the figure exists, so it is used without a test of its own.
    CGeometryObject* figure = figureOf(this);
    QPoint* w = m_ptWorkPoints;
    w[0] = PickPoint(figure, m_nPickIndex1, true);
    w[1] = PickPoint(figure, m_nPickIndex2, true);
    // Never shorter than the shortest visible length, along the edge
    // (straight down when its ends meet).
    const double d = w[0] == w[1] ? 3 * DX_PI / 2 : GetAdjustAtanAngle(w[0], w[1]);
    w[1] = Up(w[0], d, std::max(Distance(w[0], w[1]), double(kShortestPickLine)));
}

void CDrawObject_Geometry_Pick_Line::DrawNormal(QPainter& painter, QPoint* points)
{
    CGeometryObject* figure = figureOf(this);
    // While the figure has the focus, the line is hidden unless it has the focus too. The figure
    // may only be asked after IsPicking has succeeded.
    if (!IsPicking() || (figure->IsFocus() && !IsFocus()))
        return;
    CDrawObject_Basic_Line_NoHotActor::DrawNormal(painter, points);
}

bool CDrawObject_Geometry_Pick_Line::IsObjectSuperPosition(CGeometryObject* other)
{
    auto* pick = dynamic_cast<CDrawObject_Geometry_Pick_Line*>(other);
    if (!pick || !sameFigure(this, other))
        return false;
    // An edge has no direction here: picks (1, 2) and (2, 1) on one figure count as the same line.
    return (pick->m_nPickIndex1 == m_nPickIndex1 && pick->m_nPickIndex2 == m_nPickIndex2)
           || (pick->m_nPickIndex1 == m_nPickIndex2 && pick->m_nPickIndex2 == m_nPickIndex1);
}

bool CDrawObject_Geometry_Pick_Line::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_PICK_LINE)
        return CDrawObject_Basic_Line_NoHotActor::OnLoadDeriveProperty(device, tag, length);
    // Read in the order in which OnSaveDeriveProperty writes them; swapping them would exchange
    // the line's two ends.
    DxRead(device, m_nPickIndex1);
    DxRead(device, m_nPickIndex2);
    return true;
}

void CDrawObject_Geometry_Pick_Line::OnSaveDeriveProperty(QIODevice* device)
{
    // Its own record only: the edge it stands for has no arrow heads.
    writeIndexes(device, DX_TAG_PICK_LINE, {m_nPickIndex1, m_nPickIndex2});
}
