/*
 * Keeps two points attached to a parent cylinder or cone while either the parent or the section
 * itself is resized. GetSolid vets the parent and is the gate for both Init2 and ChangingSize. The
 * shared code settles each point's height, then the virtual Follow or Slide supplies the matching
 * x. The cone variant swaps in its own parent class, point indices and contour rule, and is the
 * one that paints a line.
 */
#include "solids/sections.h"

#include "foundation/geometryhelpers.h"
#include "layout/objectroot.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

CDrawObject_Geometry_Solid_Cylinder_Section::CDrawObject_Geometry_Solid_Cylinder_Section(unsigned short nPoints,
                                                                                         long width, long height)
    : CDXSolidObject<CGeometryObject>(nPoints, width, height)
{
    m_nExactPointCount = 2;
}

QVector<DXSolidField> CDrawObject_Geometry_Solid_Cylinder_Section::SolidFields()
{
    return {{DXSolidField::Line, &m_propSecondLine}};
}

QVector<DXSolidPage> CDrawObject_Geometry_Solid_Cylinder_Section::SolidPages()
{
    return {{DXSolidPage::Line, "IDS_PROPERTY_TITLE_LINE", &m_propLine},
            {DXSolidPage::Line, "IDS_PROPERTY_HIDDENLINE", &m_propSecondLine},
            {DXSolidPage::Fill, "IDS_PROPERTY_TITLE_FILL", &m_propFill}};
}

CGeometryObject* CDrawObject_Geometry_Solid_Cylinder_Section::GetSolid()
{
    CGeometryObject* parent = m_arrDeriveParent.isEmpty() ? nullptr : m_arrDeriveParent.first();
    if (!parent || parent->GetClass() != ParentClass() || parent->m_nPointCount < 4)
        return nullptr;
    // A parent without height has no fractions to keep.
    const QPoint* p = parent->m_ptPoints;
    // ChangingSize divides by this height difference, so a flat parent has to be refused here.
    return p[BottomIndex()].y() != p[TopIndex()].y() ? parent : nullptr;
}

void CDrawObject_Geometry_Solid_Cylinder_Section::StartPoints(const QPoint* p, QPoint& first, QPoint& second) const
{
    first = p[1];
    second = p[2];
}

void CDrawObject_Geometry_Solid_Cone_Section::StartPoints(const QPoint* p, QPoint& first, QPoint& second) const
{
    first = p[3];
    second = p[2];
}

void CDrawObject_Geometry_Solid_Cylinder_Section::Init2()
{
    CGeometryObject* solid = GetSolid();
    if (!solid || m_nPointCount < 2)
        return;
    StartPoints(solid->m_ptPoints, m_ptPoints[0], m_ptPoints[1]);
    // The copied points are relative to the parent's corner, so the section takes over its anchor
    // line and position with them.
    m_nAnchorLine = solid->m_nAnchorLine;
    m_nX = solid->m_nX;
    m_nY = solid->m_nY;
    m_nWidth = solid->m_nWidth;
    m_nHeight = std::abs(m_ptPoints[0].y() - m_ptPoints[1].y());
    InitPt1();
}

void CDrawObject_Geometry_Solid_Cylinder_Section::Follow(int i, const QPoint* w)
{
    // The ends of the top axis.
    m_ptWorkPoints[i].rx() = w[i == 0 ? 0 : 1].x();
}

void CDrawObject_Geometry_Solid_Cone_Section::Follow(int i, const QPoint* w)
{
    // On the contour from the apex (0) to the base end (1 left, 2 right).
    const QPoint apex = w[0], end = w[i == 0 ? 1 : 2];
    const int y = m_ptWorkPoints[i].y();
    // The fraction runs from 0 at the base to 1 at the apex, and the point's y must already be
    // final. With the apex at (1000, 0), the base end at (2000, 3000) and y 1000, f is 2/3 and x
    // becomes 1334. A flat working shape gives the base end.
    const double f = w[2].y() != w[0].y() ? (double(w[2].y()) - y) / (double(w[2].y()) - w[0].y()) : 0.0;
    m_ptWorkPoints[i].rx() = end.x() - DXTruncToInt((double(end.x()) - apex.x()) * f);
}

void CDrawObject_Geometry_Solid_Cylinder_Section::ChangingSize(int, int dy)
{
    CGeometryObject* solid = GetSolid();
    if (!solid || m_nPointCount < 2)
        return;
    const QPoint* w = solid->m_ptWorkPoints;
    const QPoint origin = solid->GetRect().topLeft();
    const int top = origin.y() + solid->m_ptPoints[TopIndex()].y();
    const int bottom = origin.y() + solid->m_ptPoints[BottomIndex()].y();
    if (DXObjectRoot::CurrentObject(this) != this) {
        // The parent changes: each point keeps its fraction of the height.
        for (int i = 0; i < 2; ++i) {
            // Here top and bottom come from the parent's stored points, the old size, and w holds
            // the new one. A point at 1000 between 0 and 4000 has f = 0.25; if the parent now
            // spans -2000 to 4000, it moves to -500.
            const double f = (double(m_ptWorkPoints[i].y()) - top) / (double(bottom) - top);
            const int y = w[TopIndex()].y() + DXTruncToInt((double(w[BottomIndex()].y()) - w[TopIndex()].y()) * f);
            m_ptWorkPoints[i].ry() = y;
            Follow(i, w);
        }
        return;
    }
    // The section's own end slides up or down on the parent, within it.
    const int i = m_nDragType;
    if (i != 0 && i != 1)
        return;
    // The min and max keep the bounds in order when the parent is upside down, with its bottom
    // above its top.
    const int y = qBound(std::min(top, bottom), DXClampToInt(qint64(m_ptWorkPoints[i].y()) + dy), std::max(top, bottom));
    m_ptWorkPoints[i].ry() = y;
    // Does nothing for the cylinder, whose point keeps its x; the cone's point is put back on its
    // contour.
    Slide(i, w);
}

void CDrawObject_Geometry_Solid_Cylinder_Section::DrawNormal(QPainter&, QPoint*)
{
    // Marks two heights of its cylinder; nothing of it is drawn.
}

void CDrawObject_Geometry_Solid_Cone_Section::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 2)
        return;
    DXDrawEdge(painter, m_propLine, points[0], points[1], GetDrawModes());
}
