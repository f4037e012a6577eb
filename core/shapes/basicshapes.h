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

struct DXClassIdRow;

// Builds Shape from its row: (points, width, height) or (points, size) as
// the class's constructor takes them.
template <typename Shape>
CDrawObject* DXMakeBasicShape(const DXClassIdRow& row);

#endif // BASICSHAPES_H
