#ifndef SIMULATIONMAKERS_H
#define SIMULATIONMAKERS_H

// Makers of the simulation objects for the class-id table.

class CDrawObject;
struct DXClassIdRow;

class CDrawObject_Active_PhysicsBox;
class CDrawObject_Active_PhysicsBoxWorld001;
class CDrawObject_Active_PhysicsBoxWorld002;
class CDrawObject_Active_PhysicsBoxWorld003;

// Classes constructed without arguments.
template <typename T>
CDrawObject *DXMakeActiveObject(const DXClassIdRow &row);

#endif // SIMULATIONMAKERS_H
