#ifndef RIGIDMAKER_H
#define RIGIDMAKER_H

// The maker of the rigid-body objects: the class built with the row's
// points and size (or its one length). Each family's source instantiates
// it for its classes.

#include "foundation/drawobjectfactory.h"
#include "simulation/simulationmakers.h"

#include <type_traits>

template <typename T>
CDrawObject *DXMakeRigidObject(const DXClassIdRow &row)
{
    const auto n = static_cast<unsigned short>(row.points);
    if constexpr (std::is_constructible_v<T, unsigned short, long, long>)
        return new T(n, row.DefaultWidth(), row.DefaultHeight());
    else
        return new T(n, row.DefaultWidth());
}

#endif // RIGIDMAKER_H
