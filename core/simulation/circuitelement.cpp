/*
 * Links one circuit element to its lab: it maps join points to terminals, reports changes and
 * fetches solved values.
 */
#include "simulation/circuitelement.h"

#include "foundation/filetag.h"
#include "foundation/geometryobject.h"

int CDXCircuitElement::CircuitTerminal(bool, int nJoinPoint) const
{
    if (!IsTwoTerminal())
        return nJoinPoint >= 0 ? 0 : -1;
    return nJoinPoint == 0 || nJoinPoint == 1 ? nJoinPoint : -1;
}

Engine_Circuit_World *CDXCircuitElement::CircuitWorld()
{
    return DXCircuitWorldOf(CircuitObject());
}

bool CDXCircuitElement::ReadResult()
{
    Engine_Circuit_World *pWorld = CircuitWorld();
    if (!pWorld || !pWorld->m_bRunning)
        return false;
    // Pending changes are solved first, so that no outdated values are read.
    if (pWorld->m_bDirty)
        pWorld->Solve();
    // Only an element stamped with the latest solve reads from the circuit; another one gets null,
    // and the result is still true.
    if (m_item.m_nSolve == pWorld->m_nSolve)
        Record().readresult(pWorld->m_pCircuit);
    else
        Record().readresult(nullptr);
    return true;
}

void CDXCircuitElement::CircuitChanged()
{
    if (Engine_Circuit_World *pWorld = CircuitWorld())
        pWorld->Changed();
}

void CDXCircuitElement::WriteItemBlock(QIODevice *pDevice, quint16 nTag) const
{
    CSaveFileBlockTag block;
    block.Begin(pDevice, nTag);
    m_item.write(pDevice);
    block.End();
}
