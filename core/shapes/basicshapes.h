#ifndef BASICSHAPES_H
#define BASICSHAPES_H

// The basic shapes of the geometry toolbox and their maker for the
// class-id table.

#include "shapes/basicangle.h"
#include "shapes/basicarc.h"
#include "shapes/basicaxis.h"
#include "shapes/basiccircle.h"
#include "shapes/basiccurve.h"
#include "shapes/basicellipse.h"
#include "shapes/basicgrid.h"
#include "shapes/basicline.h"
#include "shapes/basicparabola.h"
#include "shapes/basicpoint.h"
#include "shapes/basicpolygon.h"
#include "shapes/basicquadrilateral.h"
#include "shapes/basicrect.h"
#include "shapes/basictriangle.h"

#include "foundation/drawobjectfactory.h"

#include <type_traits>

// Builds Shape from its row: (points, width, height) or (points, size) as
// the class's constructor takes them. The constructions are made by it too.
template <typename Shape>
CDrawObject* DXMakeBasicShape(const DXClassIdRow& row)
{
    const auto n = static_cast<unsigned short>(row.points);
    if constexpr (std::is_constructible_v<Shape, unsigned short, long, long>)
        return new Shape(n, row.DefaultWidth(), row.DefaultHeight());
    else
        return new Shape(n, row.DefaultWidth());
}

#endif // BASICSHAPES_H
