/*
 * Creates a solid of a given class from its class table row, passing on as much of the row as that
 * class's constructor accepts. The template is compiled here for a fixed list of classes.
 */
#include "solids/solidmakers.h"

#include "foundation/drawobjectfactory.h"

#include <type_traits>

template <typename Solid>
CDrawObject* DXMakeSolid(const DXClassIdRow& row)
{
    const auto n = static_cast<unsigned short>(row.points);
    // The widest signature is tried first, because a constructor with default arguments would also
    // match the narrower tests and the row's sizes would be lost. Branches not chosen are
    // discarded at compile time, so they need not be valid for that class. The caller receives a
    // plain pointer from new.
    if constexpr (std::is_constructible_v<Solid, unsigned short, long, long>)
        return new Solid(n, row.DefaultWidth(), row.DefaultHeight());
    else if constexpr (std::is_constructible_v<Solid, unsigned short, long>)
        return new Solid(n, row.DefaultWidth());
    else if constexpr (std::is_constructible_v<Solid, unsigned short>)
        return new Solid(n);
    else
        return new Solid();
}

// The template body is in this source file, so other sources can link only to the classes
// instantiated below; a new solid needs its own line.
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Cube>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Cuboid>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Regular_Prism>(const DXClassIdRow&);
// Has just a default constructor, so the row's values go unused and the object starts without
// points until Init.
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Regular_Pyramid>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Tetrahedron>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Regular_Frustum_Pyramid>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Cylinder>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Cone>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Frustum_Cone>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Sphere>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Sphere_Coronal>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Plane>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Intersect_Plane>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Cylinder_Section>(const DXClassIdRow&);
// Inherits the cylinder section's constructor, so it too receives point count, width and height.
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Cone_Section>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Spread_Cylinder>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Spread_Cone>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Spread_Frustum_Cone>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Spread_Regular_Prism>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Spread_Regular_Pyramid>(const DXClassIdRow&);
template CDrawObject* DXMakeSolid<CDrawObject_Geometry_Solid_Spread_Regular_Frustum_Pyramid>(const DXClassIdRow&);
