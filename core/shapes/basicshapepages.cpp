// The property pages of the basic figures, by class, in the order of each
// class's list (see shapes/shapepages.h).
#include "shapes/basicshapes.h"

#include "analytic/propertycoordinateaxis.h"

#include "properties/propertycirclearc.h"
#include "properties/propertygrid.h"
#include "properties/propertyuserdefine.h"
#include "properties/propertyuserdefinepoint.h"
#include "properties/propertyuserdefinetriangle.h"

namespace {

const char* const kLine = "IDS_PROPERTY_TITLE_LINE";
const char* const kFill = "IDS_PROPERTY_TITLE_FILL";
const char* const kArrow = "IDS_PROPERTY_TITLE_ARROW";
const char* const kSize = "IDS_PROPERTY_TITLE_USERDEFINE";

// The size pages show their values rounded and give back a field left as
// shown as it came: a page whose every value is the one it showed rebuilds
// nothing, so that the figure stays exactly where it is.
DX_OWN_PAGE(RectSize, CDrawObject_Basic_Rect, CPropertyUserDefineRectangle,
            f->GetUserDefineSize(p->m_dLength, p->m_dHeight), DXTakeUserDefineSize(*f, *p))
DX_OWN_PAGE(SquareSize, CDrawObject_Basic_Square, CPropertyUserDefineSquare, p->m_dSide = f->GetUserDefineSide(),
            if (p->m_dSide != f->GetUserDefineSide()) f->SetUserDefineSide(p->m_dSide))
DX_OWN_PAGE(GridCount, CDrawObject_Basic_Grid_FixCount, CPropertyGridFixCount,
            (p->m_nCountX = f->m_nColumnCount, p->m_nCountY = f->m_nRowCount,
             f->GetFrameSizeMM(p->m_dTotalWidth, p->m_dTotalHeight)),
            double width = 0; double height = 0; f->GetFrameSizeMM(width, height);
            if (p->m_dTotalWidth != width || p->m_dTotalHeight != height || p->m_nCountX != f->m_nColumnCount
                || p->m_nCountY != f->m_nRowCount)
                f->SetGridFixCount(p->m_dTotalWidth, p->m_dTotalHeight, p->m_nCountX, p->m_nCountY))
DX_OWN_PAGE(GridUnit, CDrawObject_Basic_Grid_FixUnit, CPropertyGridFixUnit,
            (p->m_dUnitWidth = f->m_nCellWidth / 100.0, p->m_dUnitHeight = f->m_nCellHeight / 100.0,
             f->GetFrameSizeMM(p->m_dTotalWidth, p->m_dTotalHeight)),
            double width = 0; double height = 0; f->GetFrameSizeMM(width, height);
            if (p->m_dTotalWidth != width || p->m_dTotalHeight != height || p->m_dUnitWidth != f->m_nCellWidth / 100.0
                || p->m_dUnitHeight != f->m_nCellHeight / 100.0)
                f->SetGridFixUnit(p->m_dTotalWidth, p->m_dTotalHeight, p->m_dUnitWidth, p->m_dUnitHeight))
DX_OWN_PAGE(TriangleSize, CDrawObject_Basic_Triangle, CPropertyUserDefineTriangle, p->m_pTriangle = f,
            if (p->m_bUserDefine && !f->IsDeriveChild()) f->SetUserDefineTriangle(p->m_dSideA, p->m_dSideC,
                                                                                  p->m_dAngleB))
DX_OWN_PAGE(PointForm, CDrawObject_Basic_Point, CPropertyUserDefinePoint,
            quint8 style = 0;
            f->GetUserDefinePoint(style, p->m_dSize, p->m_dHeight, p->m_dAngle); p->m_nPointType = style,
            quint8 style = 0; double size = 0; double width = 0; double angle = 0;
            f->GetUserDefinePoint(style, size, width, angle);
            if (quint8(p->m_nPointType) != style || p->m_dSize != size || p->m_dHeight != width || p->m_dAngle != angle)
                f->SetUserDefinePoint(quint8(p->m_nPointType), p->m_dSize, p->m_dHeight, p->m_dAngle))
DX_OWN_PAGE(CircleArc, CDrawObject_Basic_Circle, CPropertyCircleArc, p->m_nArcType = f->m_byMode,
            f->m_byMode = p->m_nArcType != 0 ? 1 : 0)
DX_OWN_PAGE(EllipseArc, CDrawObject_Basic_Ellipse, CPropertyCircleArc, p->m_nArcType = f->m_byMode,
            f->m_byMode = p->m_nArcType != 0 ? 1 : 0)
DX_OWN_PAGE(CircleSize, CDrawObject_Basic_Circle, CPropertyUserDefineCircle,
            f->GetUserDefineRadius(p->m_dRadius, p->m_bEnable),
            double radius = 0; bool editable = false; f->GetUserDefineRadius(radius, editable);
            if (p->m_bEnable && p->m_dRadius != radius) f->SetUserDefineRadius(p->m_dRadius))
DX_OWN_PAGE(LineSize, CDrawObject_Basic_Line, CPropertyUserDefineLine, f->GetUserDefineLine(p->m_dLength, p->m_dAngle),
            double length = 0; double angle = 0; f->GetUserDefineLine(length, angle);
            if (p->m_dLength != length || p->m_dAngle != angle) f->SetUserDefineLine(p->m_dLength, p->m_dAngle))
// The number axis page keeps its sizes as decimal point text.
void showNumberAxis(CDrawObject_Basic_Coordinate_Axis& axis, CPropertyBasicCoordinateAxis& page)
{
    tagAxisPageValues v;
    axis.GetAxisPageValues(v);
    page.m_bOriginAtTop = v.bOriginAtStart ? 1 : 0;
    page.m_bShowOriginTick = v.bShowOriginLabel ? 1 : 0;
    page.m_dblOriginValue = v.dOrigin;
    page.m_dblTickInterval = v.dTickSpace;
    page.m_dblTickHeight = v.dTickHeight;
    page.m_dblTickIncrement = v.dTickIncrement;
    page.m_wMinorTickCount = quint16(std::max(v.nSubdivision, 0));
    page.m_nLabelMode = v.nLabelMode;
    page.m_nLabelPosition = v.nLabelPos;
    page.m_strLabelFontSize = v.strFontSize;
    page.m_nDecimals = v.nDecimals;
}

void takeNumberAxis(CDrawObject_Basic_Coordinate_Axis& axis, CPropertyBasicCoordinateAxis& page)
{
    tagAxisPageValues v;
    v.bOriginAtStart = page.m_bOriginAtTop != 0;
    v.bShowOriginLabel = page.m_bShowOriginTick != 0;
    v.dOrigin = page.m_dblOriginValue;
    v.dTickSpace = page.m_dblTickInterval;
    v.dTickHeight = page.m_dblTickHeight;
    v.dTickIncrement = page.m_dblTickIncrement;
    v.nSubdivision = page.m_wMinorTickCount;
    v.nLabelMode = page.m_nLabelMode;
    v.nLabelPos = page.m_nLabelPosition;
    v.strFontSize = page.m_strLabelFontSize;
    v.nDecimals = page.m_nDecimals;
    axis.SetAxisPageValues(v);
}

DX_OWN_PAGE(NumberAxis, CDrawObject_Basic_Coordinate_Axis, CPropertyBasicCoordinateAxis, showNumberAxis(*f, *p),
            takeNumberAxis(*f, *p))
DX_OWN_PAGE(AngleSize, CDrawObject_Basic_Angle, CPropertyUserDefineAngle, p->m_dAngle = f->GetUserDefineAngle(),
            if (p->m_dAngle != f->GetUserDefineAngle()) f->SetUserDefineAngle(p->m_dAngle))

#undef DX_OWN_PAGE

} // namespace

tagShapePage DXTriangleSizePage() { return TriangleSizePage(kSize); }

// Rectangles (and the square and slanted rectangle built on them): the
// size page after the fill, the physics page last.
DX_SHAPE_PAGES(CDrawObject_Basic_Rect)
DXShapePages CDrawObject_Basic_Rect::Pages()
{
    DXShapePages list{DXLinePage(kLine, m_propLine), DXFillPage(kFill, m_propFill),
                      dynamic_cast<CDrawObject_Basic_Square*>(this) ? SquareSizePage(kSize) : RectSizePage(kSize)};
    if (IsCanBeRotated())
        list << DXRotatePage();
    DXAddPhysicsPage(this, list);
    return list;
}

// Grids: the grid page first, the physics page last; they always turn.
DX_SHAPE_PAGES(CDrawObject_Basic_Grid_FixCount)
DXShapePages CDrawObject_Basic_Grid_FixCount::Pages()
{
    DXShapePages list{GridCountPage("IDS_PROPERTY_GRID"), DXLinePage(kLine, m_propLine),
                      DXFillPage(kFill, m_propFill), DXRotatePage()};
    DXAddPhysicsPage(this, list);
    return list;
}

DX_SHAPE_PAGES(CDrawObject_Basic_Grid_FixUnit)
DXShapePages CDrawObject_Basic_Grid_FixUnit::Pages()
{
    DXShapePages list{GridUnitPage("IDS_PROPERTY_GRID"), DXLinePage(kLine, m_propLine),
                      DXFillPage(kFill, m_propFill), DXRotatePage()};
    DXAddPhysicsPage(this, list);
    return list;
}

// Triangles: the triangle page (not for a construction) after the fill,
// the physics page last.
DX_SHAPE_PAGES(CDrawObject_Basic_Triangle)
DXShapePages CDrawObject_Basic_Triangle::Pages()
{
    DXShapePages list{DXLinePage(kLine, m_propLine), DXFillPage(kFill, m_propFill)};
    if (!IsDeriveChild())
        list << TriangleSizePage(kSize);
    if (IsCanBeRotated())
        list << DXRotatePage();
    DXAddPhysicsPage(this, list);
    return list;
}

// Points and arrow heads: the point page first.
DX_SHAPE_PAGES(CDrawObject_Basic_Point)
DXShapePages CDrawObject_Basic_Point::Pages()
{
    return {PointFormPage("IDS_PROPERTY_TYPE"), DXLinePage(kLine, m_propLine), DXFillPage(kFill, m_propFill)};
}

// Circles and sectors: the circle/arc page after the fill, the size and
// physics pages last.
DX_SHAPE_PAGES(CDrawObject_Basic_Circle)
DXShapePages CDrawObject_Basic_Circle::Pages()
{
    DXShapePages list{DXLinePage(kLine, m_propLine),
                      DXFillPage(kFill, m_propFill),
                      CircleArcPage("IDS_PROPERTY_ARC_CIRCLE"),
                      DXLinePage("IDS_PROPERTY_ARC_RADIUS", m_propRadiusLine),
                      DXLinePage("IDS_PROPERTY_LINE2", m_propArcLine),
                      DXFillPage("IDS_PROPERTY_FILL2", m_propFill2),
                      CircleSizePage(kSize)};
    DXAddPhysicsPage(this, list);
    return list;
}

// Ellipses and elliptic arcs: the ellipse/arc page after the fill.
DX_SHAPE_PAGES(CDrawObject_Basic_Ellipse)
DXShapePages CDrawObject_Basic_Ellipse::Pages()
{
    return {DXLinePage(kLine, m_propLine),
            DXFillPage(kFill, m_propFill),
            EllipseArcPage("IDS_PROPERTY_ARC_CIRCLE"),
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
// after the arrow heads.
DX_SHAPE_PAGES(CDrawObject_Basic_Line)
DXShapePages CDrawObject_Basic_Line::Pages()
{
    DXShapePages list{DXLinePage(kLine, m_propLine), DXArrowPage(kArrow, m_propArrow)};
    if (IsUserDefineSizeOffered())
        list << LineSizePage(kSize);
    return list;
}

// The angle mark: its size page after the line.
DX_SHAPE_PAGES(CDrawObject_Basic_Angle)
DXShapePages CDrawObject_Basic_Angle::Pages()
{
    return {DXLinePage(kLine, m_propLine), AngleSizePage(kSize)};
}

// The number axis: its axis page joins first.
DX_SHAPE_PAGES(CDrawObject_Basic_Coordinate_Axis)
DXShapePages CDrawObject_Basic_Coordinate_Axis::Pages()
{
    return {NumberAxisPage("IDS_PROPERTY_COORDINATE_AXIS"), DXLinePage("IDS_PROPERTY_COORDINATE_AXIS_LINE", m_propLine),
            DXArrowPage(kArrow, m_propArrow)};
}
