#ifndef FRAMEDSHAPES_H
#define FRAMEDSHAPES_H

// The framed shapes of the toolboxes (block arrows, outline shapes, rounded
// rectangles, band arrows, writing grids, brackets and flow-chart symbols)
// and their maker for the class-id table.

#include "foundation/drawobjectfactory.h"
#include "shapes/bandarrows.h"
#include "shapes/blockarrows.h"
#include "shapes/brackets.h"
#include "shapes/flowcharts.h"
#include "shapes/outlineshapes.h"
#include "shapes/roundrect.h"
#include "shapes/writinggrid.h"

// Builds Shape on the row's points, width and height.
template <typename Shape>
CDrawObject* DXMakeFramedShape(const DXClassIdRow& row)
{
    return new Shape(static_cast<unsigned short>(row.points), row.DefaultWidth(), row.DefaultHeight());
}

#endif // FRAMEDSHAPES_H
