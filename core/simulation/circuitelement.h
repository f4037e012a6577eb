#ifndef CIRCUITELEMENT_H
#define CIRCUITELEMENT_H

// What every live object of the circuit lab shares: its circuit item (own
// element record and node), which of its join points are which terminal,
// the values it gives its record before a solve, and reading the result.
// The lab's world finds its elements through this interface.

#include "simulation/circuitworld.h"

class CGeometryObject;
class QIODevice;

class CDXCircuitElement
{
public:
    explicit CDXCircuitElement(int nKind) : m_item(nKind) {}
    virtual ~CDXCircuitElement() = default;
    CDXCircuitElement(const CDXCircuitElement &) = delete;
    CDXCircuitElement &operator=(const CDXCircuitElement &) = delete;

    virtual CGeometryObject *CircuitObject() = 0;
    // The terminal a join point stands for: 0 pre, 1 next, -1 none. A
    // wire is one conductor: every point of it gives 0.
    virtual int CircuitTerminal(bool bContainer, int nJoinPoint) const;
    // The element's own values into its record before the solve.
    virtual void PrepareRecord() {}

    bool IsTwoTerminal() const { return m_item.m_nKind == Engine_Circuit_Item::Passive || m_item.m_nKind == Engine_Circuit_Item::Source; }
    CircuitBase &Record() { return *m_item.m_pBase; }
    CircuitNode &Node() { return *m_item.m_pNode; }
    // The world of the frame the element lies in (null outside a lab).
    Engine_Circuit_World *CircuitWorld();
    // Takes the solved values into the own record while the lab runs;
    // false when it does not.
    bool ReadResult();
    // The lab solves again after the element changed (while it runs).
    void CircuitChanged();

    // Block tag, item record, end mark.
    void WriteItemBlock(QIODevice *pDevice, quint16 nTag) const;

    Engine_Circuit_Item m_item;
};

#endif // CIRCUITELEMENT_H
