#ifndef SOLIDMAKERS_H
#define SOLIDMAKERS_H

// Makers of the solids, charts, package pictures and object groups for the
// class-id table.

#include "solids/chart.h"
#include "solids/cone.h"
#include "solids/cuboid.h"
#include "solids/cylinder.h"
#include "solids/loadgroup.h"
#include "solids/nets.h"
#include "solids/packagepicture.h"
#include "solids/planes.h"
#include "solids/regularpyramid.h"
#include "solids/sections.h"
#include "solids/sphere.h"
#include "solids/tetrahedron.h"

struct DXClassIdRow;

// Builds Solid from its row: (points, width, height), (points, size) or no
// arguments, as the class's constructor takes them.
template <typename Solid>
CDrawObject* DXMakeSolid(const DXClassIdRow& row);

#endif // SOLIDMAKERS_H
