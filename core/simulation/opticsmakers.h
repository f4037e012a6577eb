#ifndef OPTICSMAKERS_H
#define OPTICSMAKERS_H

// Makers of the optics frame, its objects and the ray diagrams for the
// class-id table.

class CDrawObject;
struct DXClassIdRow;

class CDrawObject_Light_PhysicsBox;
class CDrawObject_Photology_Physics_Refraction_Surface_sun;
class CDrawObject_Photology_Physics_Refraction_Surface_object1;
class CDrawObject_Photology_Physics_Refraction_Surface_object2;
class CDrawObject_Photology_Physics_Refraction_Surface_object3;
class CDrawObject_photology_Physics_Refraction_surface;
class CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral;
class CDrawObject_Photology_Physics_Refraction_Surface_thus;
class CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus;
class CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle;
class CDrawObject_Photology_Physics_convex_imaging;
class CDrawObject_Photology_Physics_Concave_imaging;

// Built with the row's arguments (none, (points, size) or (points, width,
// height)).
template <typename T>
CDrawObject *DXMakeOpticsObject(const DXClassIdRow &row);

#endif // OPTICSMAKERS_H
