/*
 * Names the simulation classes and declares two maker templates that build an object from a
 * class-id row, so that a table can point at a maker without including any class definition.
 * Neither template has a body here: a source that instantiates one must see its definition, which
 * rigidmaker.h gives for DXMakeRigidObject.
 */
#ifndef SIMULATIONMAKERS_H
#define SIMULATIONMAKERS_H

// Makers of the simulation objects for the class-id table.

class CDrawObject;
struct DXClassIdRow;

class CDrawObject_Active_PhysicsBox;
class CDrawObject_Active_PhysicsBoxWorld001;
class CDrawObject_Active_PhysicsBoxWorld002;
class CDrawObject_Active_PhysicsBoxWorld003;

// An incomplete class is enough to name a maker, but the instantiating source needs the full one,
// since DXMakeRigidObject tests its constructors.
class CDrawObject_Active_PhysicsObject;
class CDrawObject_Active_Physics_Wood_Object;
class CDrawObject_Active_Physics_Bullet;
class CDrawObject_Active_PhysicsChump;
class CDrawObject_Active_Physics_Iron_Chump;
class CDrawObject_Active_PhysicsWeightFive;
class CDrawObject_Active_PhysicsWeightTen;
class CDrawObject_Active_PhysicsWeightTwo;
class CDrawObject_Active_PhysicsWeightOne;
class CDrawObject_Active_PhysicsFloor;
class CDrawObject_Active_Physics_Ice_Floor;
class CDrawObject_Active_Physics_Grass_Floor;
class CDrawObject_Active_PhysicsBevel;
class CDrawObject_Active_PhysicsLever;
class CDrawObject_Active_PhysicsStrongHold;
class CDrawObject_Active_PhysicsPulley;
class CDrawObject_Active_PhysicsGroupPulley;
class CDrawObject_Active_PhysicsSpring_Circle;
class CDrawObject_Active_Physics_Ellipse_Flute;
class CDrawObject_Active_PhysicsPendulum;
class CDrawObject_Active_Physics_Pressure_Floor;
class CDrawObject_Active_Physics_Artillery;

// Classes constructed without arguments.
template <typename T>
CDrawObject *DXMakeActiveObject(const DXClassIdRow &row);

// Rigid-body objects built with the row's points and size (or one length).
template <typename T>
CDrawObject *DXMakeRigidObject(const DXClassIdRow &row);

#endif // SIMULATIONMAKERS_H
