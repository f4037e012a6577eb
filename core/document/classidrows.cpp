// The class-id table with the maker of every class: it names the classes
// of every family, so it stands above them; the factory in foundation reads
// it through DXClassIdRows and DXClassBaseRows.

#include "foundation/drawobjectfactory.h"
#include "foundation/drawobject.h"
#include "foundation/geometrycombo.h"

#include "analytic/analyticcoordinate.h"
#include "analytic/analyticcurve.h"
#include "analytic/analyticdraw.h"
#include "chemistry/chemistryobjects.h"
#include "formula/formulaarithmetic.h"
#include "formula/formulabracket.h"
#include "formula/formuladivision.h"
#include "formula/formulafraction.h"
#include "formula/formulalabel.h"
#include "formula/formulaline.h"
#include "formula/formulamapframe.h"
#include "formula/formulamatrix.h"
#include "formula/formulaoperator.h"
#include "formula/formulapinyin.h"
#include "formula/formularadical.h"
#include "geometry/constructions.h"
#include "physics/physicsobjects.h"
#include "shapes/basicshapes.h"
#include "shapes/framedshapes.h"
#include "shapes/picture.h"
#include "shapes/textframe.h"
#include "simulation/circuitmakers.h"
#include "simulation/opticsmakers.h"
#include "simulation/simulationmakers.h"
#include "solids/solidmakers.h"
#include "tables/expressionobject.h"
#include "tables/table.h"

namespace {

// The class list is included twice, with the macros giving it another meaning each time. In this
// pass a DX_CLASS_ROW line becomes one initialiser, its family prefixed with DXClassFamily::, and
// DX_CLASS_BASE lines vanish. The list must therefore carry no include guard.
#define DX_CLASS_ROW(id, answered, family, name, built, base, argc, n, w, h, v1, v2, text, maker) \
    {id, answered, DXClassFamily::family, name, built, base, argc, n, w, h, v1, v2, text, maker},
#define DX_CLASS_BASE(key, name, base)
const DXClassIdRow kClassIdRows[] = {
#include "foundation/classidtable.inc"
};
#undef DX_CLASS_ROW
#undef DX_CLASS_BASE

// The second pass swaps the roles: rows vanish and base lines become entries. The #undef lines
// before it are needed, since a macro may not be redefined with a different body.
#define DX_CLASS_ROW(...)
#define DX_CLASS_BASE(key, name, base) {key, name, base},
const DXClassBaseRow kClassBaseRows[] = {
#include "foundation/classidtable.inc"
};
#undef DX_CLASS_ROW
#undef DX_CLASS_BASE


} // namespace

// The count follows from the array size, so a new line in the list needs no change here. The array
// is static: callers must not free it.
const DXClassIdRow* DXClassIdRows(int& count)
{
    count = int(sizeof(kClassIdRows) / sizeof(kClassIdRows[0]));
    return kClassIdRows;
}

const DXClassBaseRow* DXClassBaseRows(int& count)
{
    count = int(sizeof(kClassBaseRows) / sizeof(kClassBaseRows[0]));
    return kClassBaseRows;
}
