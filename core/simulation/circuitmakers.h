#ifndef CIRCUITMAKERS_H
#define CIRCUITMAKERS_H

// Makers of the circuit lab's frame, live elements and meters for the
// class-id table.

class CDrawObject;
struct DXClassIdRow;

class CDrawObject_Active_Circuit;
class CDrawDynamic_Ammeter;
class CDrawDynamic_Voltmeter;
class CDrawDynamic_SlidingResistance;
class CDrawDynamic_Resistance;
class CDrawDynamic_Switch;
class CDrawDynamic_Light;
class CDrawDynamic_VoltageSource;
class CDrawDynamic_Linker;
class CDrawDynamic_MultiLinker;
class CDrawDynamic_RightMultiLinker;

CDrawObject *DXMakeCircuitLab(const DXClassIdRow &row);
// Built with the row's points, width and height.
template <typename T>
CDrawObject *DXMakeCircuitObject(const DXClassIdRow &row);

#endif // CIRCUITMAKERS_H
