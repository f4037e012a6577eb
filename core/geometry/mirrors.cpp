/*
 * Builds the mirror image of a point, a line or a polygon by finding the foot of each point on the
 * axis and going as far again beyond it. Init2 computes from the committed points of both parents
 * and places the image on the page. ChangingSize computes from the parents' working points and
 * fills the image's own, so the image follows a drag without being dragged itself. A line's
 * parents are both lines, so their order alone tells source from axis, and
 * RestoreDeriveParentOrder settles that order by trial.
 */
#include "geometry/mirrors.h"

#include <algorithm>
#include <cstdlib>

using namespace DXConstruction;

namespace DXMirrors {

QPoint Reflect(QPoint p, QPoint a, QPoint b)
{
    // With the axis along y = 0 and p = (3, 4), the foot is (3, 0) and the image (2*3 - 3, 2*0 -
    // 4) = (3, -4). The doubling is done in 64 bits and then clamped, because twice a coordinate
    // can leave the int range.
    const QPoint f = GetUprightPoint(p, a, b);
    return QPoint(DXClampToInt(2 * qint64(f.x()) - p.x()), DXClampToInt(2 * qint64(f.y()) - p.y()));
}

} // namespace DXMirrors

namespace {

// The image follows while the focus is one of its parents (the user drags
// a parent, or a parent passes its change on), never when it is held.
bool parentChanging(CGeometryObject* image, CGeometryObject* source, CGeometryObject* axis)
{
    CDrawObject* focus = Focus(image);
    return focus && (focus == source || focus == axis);
}

} // namespace

// --- point -------------------------------------------------------------------------

void CDrawObject_Geometry_Symmetry_Line_Point::Init2()
{
    auto* source = dynamic_cast<CDrawObject_Basic_Point*>(ParentOfKind(this, 120));
    CGeometryObject* axis = ParentOfKind(this, 130);
    if (!source || !axis || source->GetPointCount() < 2 || axis->GetPointCount() < 2 || m_nPointCount < 2)
        return;
    const QPoint p = Committed(source, 0);
    const QPoint f = GetUprightPoint(p, Committed(axis, 0), Committed(axis, 1));
    // The source's own corner is shifted by twice the way from p to its foot, so the result stays
    // relative to the same anchor line, which has to be copied along with it. For p = (3, 4) and
    // foot (3, 0) the shift is (0, -8).
    m_nAnchorLine = source->m_nAnchorLine;
    m_nX = DXClampToInt(qint64(source->m_nX) + 2 * (qint64(f.x()) - p.x()));
    m_nY = DXClampToInt(qint64(source->m_nY) + 2 * (qint64(f.y()) - p.y()));
    m_nWidth = source->m_nWidth;
    m_nHeight = source->m_nHeight;
    m_ptPoints[0] = source->m_ptPoints[0];
    m_ptPoints[1] = source->m_ptPoints[1];
    m_byStyle = source->m_byStyle;
    m_byArrowWidth = source->m_byArrowWidth;
}

void CDrawObject_Geometry_Symmetry_Line_Point::ChangingSize(int, int)
{
    CGeometryObject* source = ParentOfKind(this, 120);
    CGeometryObject* axis = ParentOfKind(this, 130);
    if (!source || !axis || m_nPointCount < 2 || !parentChanging(this, source, axis))
        return;
    m_ptWorkPoints[0] = DXMirrors::Reflect(source->m_ptWorkPoints[0], axis->m_ptWorkPoints[0], axis->m_ptWorkPoints[1]);
    // Only the place is mirrored: the second point keeps its committed horizontal distance from
    // the first, at the same height, whatever the slope of the axis.
    m_ptWorkPoints[1] = DXAddClamped(m_ptWorkPoints[0], QPoint(m_ptPoints[1].x() - m_ptPoints[0].x(), 0));
}

// --- line --------------------------------------------------------------------------

void CDrawObject_Geometry_Symmetry_Line_Line::Init2()
{
    CGeometryObject* source = Parent(this, 0);
    CGeometryObject* axis = Parent(this, 1);
    if (!source || !axis || m_nPointCount < 2)
        return;
    const QPoint a = Committed(axis, 0), b = Committed(axis, 1);
    const QPoint ends[2] = {DXMirrors::Reflect(Committed(source, 0), a, b), DXMirrors::Reflect(Committed(source, 1), a, b)};
    PlaceOnPoints(this, source, ends, 2);
}

void CDrawObject_Geometry_Symmetry_Line_Line::ChangingSize(int, int)
{
    CGeometryObject* source = Parent(this, 0);
    CGeometryObject* axis = Parent(this, 1);
    if (!source || !axis || m_nPointCount < 2 || !parentChanging(this, source, axis))
        return;
    for (int i = 0; i < 2; ++i)
        m_ptWorkPoints[i] = DXMirrors::Reflect(source->m_ptWorkPoints[i], axis->m_ptWorkPoints[0], axis->m_ptWorkPoints[1]);
}

void CDrawObject_Geometry_Symmetry_Line_Line::RestoreDeriveParentOrder()
{
    CGeometryObject* first = Parent(this, 0);
    CGeometryObject* second = Parent(this, 1);
    if (!first || !second || m_nPointCount < 2)
        return;
    const QPoint own[2] = {Committed(this, 0), Committed(this, 1)};
    // How far this line's committed ends lie from the image of source in axis, as a sum of
    // coordinate differences. End i is compared with image end i.
    auto misfit = [&](CGeometryObject* source, CGeometryObject* axis) {
        qint64 sum = 0;
        for (int i = 0; i < 2; ++i) {
            const QPoint p = DXMirrors::Reflect(Committed(source, i), Committed(axis, 0), Committed(axis, 1));
            sum += std::abs(qint64(p.x()) - own[i].x()) + std::abs(qint64(p.y()) - own[i].y());
        }
        return sum;
    };
    // Say first is (0,0)-(10,0), second (0,5)-(0,10) and this line (0,-5)-(0,-10). Mirroring
    // second in first fits with 0, the other way round gives 25, so the parents are swapped. On a
    // tie the order stays.
    if (misfit(second, first) < misfit(first, second)) {
        const int i = m_arrDeriveParent.indexOf(first), j = m_arrDeriveParent.indexOf(second);
        std::swap(m_arrDeriveParent[i], m_arrDeriveParent[j]);
    }
}

// --- polygon -----------------------------------------------------------------------

int CDrawObject_Geometry_Symmetry_Line_Polygon::GetPickPointCount()
{
    CGeometryObject* source = ParentOfKind(this, DX_KIND_POLYGON_BASE);
    return source ? source->GetPickPointCount() : 0;
}

void CDrawObject_Geometry_Symmetry_Line_Polygon::Init2()
{
    CGeometryObject* source = ParentOfKind(this, DX_KIND_POLYGON_BASE);
    CGeometryObject* axis = ParentOfKind(this, 130);
    if (!source || !axis || source->GetPointCount() == 0 || axis->GetPointCount() < 2)
        return;
    // The point count must match the source's before the loop, which runs over m_nPointCount. The
    // working points serve as scratch space from which the polygon is then placed.
    SetPointCount(source->GetPointCount());
    const QPoint a = Committed(axis, 0), b = Committed(axis, 1);
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = DXMirrors::Reflect(Committed(source, i), a, b);
    PlaceOnWorkingPoints(this, source);
}

void CDrawObject_Geometry_Symmetry_Line_Polygon::ChangingSize(int, int)
{
    CGeometryObject* source = ParentOfKind(this, DX_KIND_POLYGON_BASE);
    CGeometryObject* axis = ParentOfKind(this, 130);
    // Both point arrays are walked with one index, so a source with a different number of points
    // leaves the image as it is.
    if (!source || !axis || !parentChanging(this, source, axis) || source->GetPointCount() != m_nPointCount)
        return;
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = DXMirrors::Reflect(source->m_ptWorkPoints[i], axis->m_ptWorkPoints[0], axis->m_ptWorkPoints[1]);
}
