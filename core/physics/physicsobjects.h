#ifndef PHYSICSOBJECTS_H
#define PHYSICSOBJECTS_H

// The physics drawing objects and their maker for the class-id table.

#include "foundation/drawobjectfactory.h"
#include "physics/acoustics.h"
#include "physics/boxsymbols.h"
#include "physics/charges.h"
#include "physics/circuitboxes.h"
#include "physics/coils.h"
#include "physics/earthantenna.h"
#include "physics/floors.h"
#include "physics/forcegraphs.h"
#include "physics/grooves.h"
#include "physics/heattubes.h"
#include "physics/lineapparatus.h"
#include "physics/linklines.h"
#include "physics/linesymbols.h"
#include "physics/magneticfields.h"
#include "physics/mechanicsbodies.h"
#include "physics/meters.h"
#include "physics/meterscales.h"
#include "physics/opticssymbols.h"
#include "physics/rulers.h"
#include "physics/springs.h"
#include "physics/tickertape.h"
#include "physics/physicssupport.h"

#include <type_traits>

// Builds Object with the row's points and its width and height (or its one
// length), then puts in what the row gives beyond the constructor: the kind
// byte of a class made with its base's constructor, a meter's letters.
template <typename Object>
CDrawObject* DXMakePhysicsObject(const DXClassIdRow& row)
{
    const auto n = static_cast<unsigned short>(row.points);
    Object* object = nullptr;
    if constexpr (std::is_constructible_v<Object, unsigned short, long, long>)
        object = new Object(n, row.DefaultWidth(), row.DefaultHeight());
    else
        object = new Object(n, row.DefaultWidth());
    DXPhysicsRowValues(object, row);
    return object;
}

#endif // PHYSICSOBJECTS_H
