#ifndef PHYSICSBODY_H
#define PHYSICSBODY_H

// The values of a rigid body that its physics page edits, and how a page
// owner reaches them in the simulation item bound to it. The simulation
// registers the access when it is built; until then no object has a body.

#include <QtCore/QtGlobal>

class CDrawObject;
class Engine_Active_Item;

struct PhicsObjectPorpertyStuct
{
    double dDensity = 0;     // of the shapes, used with bUseDensity
    double dRestitution = 0; // bounciness of the shapes
    double dFriction = 0;
    double dMass = 0;        // used without bUseDensity
    quint8 bMovable = 0;     // 0 keeps its place
    quint8 bUseDensity = 0;  // 1 the mass follows from the density

    bool operator==(const PhicsObjectPorpertyStuct& o) const
    {
        return dDensity == o.dDensity && dRestitution == o.dRestitution && dFriction == o.dFriction
            && dMass == o.dMass && bMovable == o.bMovable && bUseDensity == o.bUseDensity;
    }
    bool operator!=(const PhicsObjectPorpertyStuct& o) const { return !(*this == o); }
};

// The body values of a simulation item, null for an item that is no rigid
// body.
using DXPhysicsBodyAccess = PhicsObjectPorpertyStuct* (*)(Engine_Active_Item* item);
void DXSetPhysicsBodyAccess(DXPhysicsBodyAccess access);

// The body values of the rigid-body item bound to the object; null when
// it has none.
PhicsObjectPorpertyStuct* DXPhysicsBody(CDrawObject* object);

#endif // PHYSICSBODY_H
