// The property pages of the basic figures, by class, in the order of each
// class's list (see shapes/shapepages.h).
#include "shapes/basicshapes.h"

#define DX_SHAPE_PAGES(Class)                                                                         \
    void Class::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) \
    {                                                                                                 \
        DXCreateShapePages(Pages(), pages, titles);                                                   \
    }                                                                                                 \
    void Class::OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet)                       \
    {                                                                                                 \
        DXShowShapePage(this, Pages(), page, sheet);                                                  \
    }                                                                                                 \
    bool Class::OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet)                       \
    {                                                                                                 \
        return DXTakeShapePage(this, Pages(), page, sheet);                                           \
    }

namespace {

const char* const kLine = "IDS_PROPERTY_TITLE_LINE";
const char* const kFill = "IDS_PROPERTY_TITLE_FILL";
const char* const kArrow = "IDS_PROPERTY_TITLE_ARROW";

} // namespace

// Rectangles (and the square and slanted rectangle built on them): the
// size page joins after the fill, the physics page last.
DX_SHAPE_PAGES(CDrawObject_Basic_Rect)
DXShapePages CDrawObject_Basic_Rect::Pages()
{
    DXShapePages list{DXLinePage(kLine, m_propLine), DXFillPage(kFill, m_propFill)};
    if (IsCanBeRotated())
        list << DXRotatePage();
    return list;
}

// Grids: the grid page joins first, the physics page last; they always turn.
DX_SHAPE_PAGES(CDrawObject_Basic_Grid_FixCount)
DXShapePages CDrawObject_Basic_Grid_FixCount::Pages()
{
    return {DXLinePage(kLine, m_propLine), DXFillPage(kFill, m_propFill), DXRotatePage()};
}

DX_SHAPE_PAGES(CDrawObject_Basic_Grid_FixUnit)
DXShapePages CDrawObject_Basic_Grid_FixUnit::Pages()
{
    return {DXLinePage(kLine, m_propLine), DXFillPage(kFill, m_propFill), DXRotatePage()};
}

// Triangles: the triangle page (not for a construction) joins after the
// fill, the physics page last.
DX_SHAPE_PAGES(CDrawObject_Basic_Triangle)
DXShapePages CDrawObject_Basic_Triangle::Pages()
{
    DXShapePages list{DXLinePage(kLine, m_propLine), DXFillPage(kFill, m_propFill)};
    if (IsCanBeRotated())
        list << DXRotatePage();
    return list;
}

// Points and arrow heads: the point page joins first.
DX_SHAPE_PAGES(CDrawObject_Basic_Point)
DXShapePages CDrawObject_Basic_Point::Pages()
{
    return {DXLinePage(kLine, m_propLine), DXFillPage(kFill, m_propFill)};
}

// Circles and sectors: the circle/arc page joins after the fill, the size
// and physics pages last.
DX_SHAPE_PAGES(CDrawObject_Basic_Circle)
DXShapePages CDrawObject_Basic_Circle::Pages()
{
    return {DXLinePage(kLine, m_propLine), DXFillPage(kFill, m_propFill),
            DXLinePage("IDS_PROPERTY_ARC_RADIUS", m_propRadiusLine), DXLinePage("IDS_PROPERTY_LINE2", m_propArcLine),
            DXFillPage("IDS_PROPERTY_FILL2", m_propFill2)};
}

// Ellipses and elliptic arcs: the ellipse/arc page joins after the fill.
DX_SHAPE_PAGES(CDrawObject_Basic_Ellipse)
DXShapePages CDrawObject_Basic_Ellipse::Pages()
{
    return {DXLinePage(kLine, m_propLine),
            DXFillPage(kFill, m_propFill),
            DXLinePage("IDS_PROPERTY_ARC_RADIUS", m_propRadiusLine),
            DXLinePage("IDS_PROPERTY_LINE2", m_propArcLine),
            DXFillPage("IDS_PROPERTY_FILL2", m_propFill2),
            DXRotatePage()};
}

// Lines and the curves built on the two-point line: the line alone.
DX_SHAPE_PAGES(CDrawObject_Basic_PureLine)
DXShapePages CDrawObject_Basic_PureLine::Pages()
{
    return {DXLinePage(kLine, m_propLine)};
}

// The toolbox line: its size page (not for a construction or a held end)
// joins after the arrow heads.
DX_SHAPE_PAGES(CDrawObject_Basic_Line)
DXShapePages CDrawObject_Basic_Line::Pages()
{
    return {DXLinePage(kLine, m_propLine), DXArrowPage(kArrow, m_propArrow)};
}

// The angle mark: its size page joins after the line.
DX_SHAPE_PAGES(CDrawObject_Basic_Angle)
DXShapePages CDrawObject_Basic_Angle::Pages()
{
    return {DXLinePage(kLine, m_propLine)};
}

// The number axis: its axis page joins first.
DX_SHAPE_PAGES(CDrawObject_Basic_Coordinate_Axis)
DXShapePages CDrawObject_Basic_Coordinate_Axis::Pages()
{
    return {DXLinePage("IDS_PROPERTY_COORDINATE_AXIS_LINE", m_propLine), DXArrowPage(kArrow, m_propArrow)};
}
