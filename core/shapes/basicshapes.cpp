/*
 * Generates the DXMakeBasicShape function for each figure class listed, so that other source files
 * can use it with only the template's declaration in view. The functions share one signature, from
 * a DXClassIdRow to a CDrawObject pointer, so a caller can treat them alike without knowing the
 * concrete class. Nothing here runs by itself, and the order of the lines has no effect on the
 * program.
 */
#include "shapes/basicshapes.h"

#include "foundation/drawobjectfactory.h"

// The template's body must be visible at this point, which is what the includes above provide.
// Each class may be instantiated explicitly only once in the whole program.
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Rect>(const DXClassIdRow&);
// Inheritance does not carry over to templates: the line for CDrawObject_Basic_Rect does not cover
// the square built on it, so a derived figure needs its own line.
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Square>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Parallelogram>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Rhomb>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Laddertype>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Laddertype_Isoceles>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Laddertype_RightAngled>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Laddertype_RightAngled2>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Triangle>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Triangle_Equilateral>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Triangle_Isoceles>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Triangle_RightAngled>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Triangle_Isoceles_RightAngled>(const DXClassIdRow&);
// The first eight lines follow the class numbers 100 to 107 that GetClass returns; the slanted
// rectangle and parallelogram here are 115 and 116.
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_BiasRect>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_BiasParallelogram>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Point>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Circle>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Ellipse>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Line>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Arrow>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_ArrowLine>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Lines>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Sector>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Ellipse_Arc>(const DXClassIdRow&);
// The two grids are separate classes with different property pages, one for counts and one for
// cell sizes, so neither function can stand in for the other.
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Grid_FixCount>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Grid_FixUnit>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Angle>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Coordinate_Axis>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Polygon_Equilateral>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Polygon>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Bezier>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Arc>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Parabola>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_ParabolaHHalf>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_ParabolaVHalf>(const DXClassIdRow&);
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Sin>(const DXClassIdRow&);
// A new figure joins with one more line of this form. Without it, a file that sees only the
// declaration compiles but fails to link.
template CDrawObject* DXMakeBasicShape<CDrawObject_Basic_Curve>(const DXClassIdRow&);
