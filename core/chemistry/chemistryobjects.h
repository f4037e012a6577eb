#ifndef CHEMISTRYOBJECTS_H
#define CHEMISTRYOBJECTS_H

// The chemistry objects and their maker for the class-id table.

#include "chemistry/atomstructure.h"
#include "chemistry/burettes.h"
#include "chemistry/burners.h"
#include "chemistry/chemistrybond.h"
#include "chemistry/chemistryequation.h"
#include "chemistry/chemistryring.h"
#include "chemistry/clamps.h"
#include "chemistry/conicalflasks.h"
#include "chemistry/deliverypipes.h"
#include "chemistry/dryingtube.h"
#include "chemistry/electronformula.h"
#include "chemistry/electrontransfer.h"
#include "chemistry/flames.h"
#include "chemistry/gasgenerator.h"
#include "chemistry/hobdesk.h"
#include "chemistry/moleculaformula.h"
#include "chemistry/smallware.h"
#include "chemistry/stirringrod.h"
#include "chemistry/testtubes.h"
#include "chemistry/tundish.h"
#include "chemistry/volumetricvessels.h"
#include "chemistry/wholesets.h"
#include "foundation/drawobjectfactory.h"

#include <type_traits>

// Builds Object on the row's points, width and height, or with no
// arguments for the classes made empty (formulas, rings).
template <typename Object>
CDrawObject *DXMakeChemistry(const DXClassIdRow &row)
{
    if constexpr (std::is_constructible_v<Object, unsigned short, long, long>)
        return new Object(static_cast<unsigned short>(row.points), row.DefaultWidth(), row.DefaultHeight());
    else
        return new Object;
}

#endif // CHEMISTRYOBJECTS_H
