#ifndef CONSTRUCTIONS_H
#define CONSTRUCTIONS_H

// The construction families and their maker for the class-id table.

#include "foundation/drawobjectfactory.h"
#include "geometry/circlepoints.h"
#include "geometry/lineconstructions.h"
#include "geometry/mirrors.h"
#include "geometry/perpendiculars.h"
#include "geometry/pointconstructions.h"
#include "geometry/polygoncircles.h"
#include "geometry/tangents.h"
#include "geometry/twolines.h"

#include <type_traits>

template <typename Construction>
CDrawObject* DXMakeConstruction(const DXClassIdRow& row)
{
    const auto n = static_cast<unsigned short>(row.points);
    if constexpr (std::is_constructible_v<Construction, unsigned short, long, long>)
        return new Construction(n, row.DefaultWidth(), row.DefaultHeight());
    else
        return new Construction(n, row.DefaultWidth());
}

#endif // CONSTRUCTIONS_H
