/*
 * Gives each ready-made experiment a type of its own that differs from the others only in a
 * number. The template uses that number both as the class number and to find the entry name, while
 * its base supplies the package name; the reading itself is left to the inherited load-group code.
 * The aliases at the end tie the numbers to the experiments.
 */
#ifndef WHOLESETS_H
#define WHOLESETS_H

// The whole-set pictures: ready-made experiment set-ups read from the
// chemistry object package as object groups. Each set only names its
// entry: the text resource of its class id followed by ".DGO".

#include "solids/loadgroup.h"

class CDrawObject_Geometry_Chemistry_Package_LoadGroup : public CDrawObject_Geometry_Package_LoadGroup
{
public:
    using CDrawObject_Geometry_Package_LoadGroup::CDrawObject_Geometry_Package_LoadGroup;

    // This is a string literal, so the pointer stays valid for the whole run and the caller must
    // not free it.
    const char *GetPackageName() override { return "chemistry.dat"; }
};

// The entry name of a whole set's class id.
QString DXWholeSetEntryName(int nClassId);

// Every distinct Id makes a separate type, so a new set needs only an alias here and a text
// resource under its number. Two aliases with the same Id would name one and the same type.
template <int Id>
class CDrawObject_Chemistry_WholeSet : public CDrawObject_Geometry_Chemistry_Package_LoadGroup
{
public:
    using CDrawObject_Geometry_Chemistry_Package_LoadGroup::CDrawObject_Geometry_Chemistry_Package_LoadGroup;

    // The same number is the text-resource key in GetEntryName, so changing it also changes which
    // entry is asked for.
    int GetClass() override { return Id; }
    // For Id 5001 the lookup key is "5001": a resource text of X gives "X.DGO", and a missing one
    // gives "5001.DGO".
    QString GetEntryName() override { return DXWholeSetEntryName(Id); }
};

using CDrawObject_Chemistry_WholeSet_Make_Oxygen = CDrawObject_Chemistry_WholeSet<5001>;
using CDrawObject_Chemistry_WholeSet_Make_Hydrogen_Drain = CDrawObject_Chemistry_WholeSet<5002>;
using CDrawObject_Chemistry_WholeSet_Make_Hydrogen_Exhaust = CDrawObject_Chemistry_WholeSet<5003>;
using CDrawObject_Chemistry_WholeSet_Reduce_H2_CuO = CDrawObject_Chemistry_WholeSet<5004>;
using CDrawObject_Chemistry_WholeSet_Make_CO2 = CDrawObject_Chemistry_WholeSet<5005>;
using CDrawObject_Chemistry_WholeSet_Reduce_CO_CuO = CDrawObject_Chemistry_WholeSet<5006>;
using CDrawObject_Chemistry_WholeSet_Check_CO3 = CDrawObject_Chemistry_WholeSet<5011>;
using CDrawObject_Chemistry_WholeSet_Differ_Na2CO3_NaHCO3 = CDrawObject_Chemistry_WholeSet<5012>;
using CDrawObject_Chemistry_WholeSet_Heat_NaHCO3 = CDrawObject_Chemistry_WholeSet<5013>;
using CDrawObject_Chemistry_WholeSet_Make_Cl2 = CDrawObject_Chemistry_WholeSet<5014>;
using CDrawObject_Chemistry_WholeSet_Reduce_CO_Fe2O3 = CDrawObject_Chemistry_WholeSet<5021>;
using CDrawObject_Chemistry_WholeSet_Make_Ethene = CDrawObject_Chemistry_WholeSet<5022>;
using CDrawObject_Chemistry_WholeSet_Distil_Petrol = CDrawObject_Chemistry_WholeSet<5023>;
using CDrawObject_Chemistry_WholeSet_Make_Acetic_Acid_Fat = CDrawObject_Chemistry_WholeSet<5024>;
using CDrawObject_Chemistry_WholeSet_Gascollect_Vessel = CDrawObject_Chemistry_WholeSet<5031>;
using CDrawObject_Chemistry_WholeSet_Gascollect_Vessel_Plus = CDrawObject_Chemistry_WholeSet<5032>;
using CDrawObject_Chemistry_WholeSet_Gascollect_Vessel_Beaker = CDrawObject_Chemistry_WholeSet<5033>;
using CDrawObject_Chemistry_WholeSet_Gascollect_Tube = CDrawObject_Chemistry_WholeSet<5034>;
using CDrawObject_Chemistry_WholeSet_Gascollect_Tube_Plus = CDrawObject_Chemistry_WholeSet<5035>;
using CDrawObject_Chemistry_WholeSet_Gascollect_Beaker = CDrawObject_Chemistry_WholeSet<5036>;
using CDrawObject_Chemistry_WholeSet_Gascollect_Channel_Tube = CDrawObject_Chemistry_WholeSet<5037>;
using CDrawObject_Chemistry_WholeSet_Gascollect_Channel_Vessel = CDrawObject_Chemistry_WholeSet<5038>;

#endif // WHOLESETS_H
