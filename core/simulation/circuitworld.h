#ifndef CIRCUITWORLD_H
#define CIRCUITWORLD_H

// The circuit world of a circuit-lab frame's inner area (which owns it),
// and the item that ties a live element to it. The world is solved on
// events, never stepped by the view's timer: before each solve its solver
// is built afresh from the elements the area holds and the hot joins
// between them, so deleted, moved or reloaded elements never leave stale
// links behind.

#include "simulation/circuitsolver.h"

#include <QtCore/QtGlobal>

#include <memory>

class CDrawObject;
class CDXParaTypesetArea;
class QIODevice;

enum : quint16 {
    DX_TAG_CIRCUIT_WORLD = 9870,
    DX_TAG_CIRCUIT_LEFTLEAD = 9871,
    DX_TAG_CIRCUIT_SOURCE = 9872,  // sources and rheostats
    DX_TAG_CIRCUIT_ELEMENT = 9873, // the other two-terminal elements
    DX_TAG_CIRCUIT_RIGHTLEAD = 9874,
    DX_TAG_CIRCUIT_FRAME = 9875,
    DX_TAG_CIRCUIT_LINKS = 9876,
    DX_TAG_CIRCUIT_NODES = 9877,
};

class Engine_Circuit_Item
{
public:
    // What an object is in the circuit.
    enum Kind { Wire = -1, Passive = 0, Source = 1, LeftLead = 2, RightLead = 3 };

    explicit Engine_Circuit_Item(int nKind = Wire) : m_nKind(nKind) {}
    Engine_Circuit_Item(const Engine_Circuit_Item &) = delete;
    Engine_Circuit_Item &operator=(const Engine_Circuit_Item &) = delete;

    // The item record (a block list closed by u16 0): the links of a
    // two-terminal element (block 9876), or the node of a wire (block
    // 9877), by the item's kind. Reads nothing past nEnd; false when the record is cut short.
    bool read(QIODevice *pDevice, qint64 nEnd);
    void write(QIODevice *pDevice) const;

    int m_nKind;
    // The solve of its world that numbered the own record last (0 none).
    int m_nSolve = 0;
    std::unique_ptr<CircuitBase> m_pBase = std::make_unique<CircuitBase>();
    std::unique_ptr<CircuitNode> m_pNode = std::make_unique<CircuitNode>();
};

class Engine_Circuit_World
{
public:
    explicit Engine_Circuit_World(CDXParaTypesetArea *pArea);
    ~Engine_Circuit_World();
    Engine_Circuit_World(const Engine_Circuit_World &) = delete;
    Engine_Circuit_World &operator=(const Engine_Circuit_World &) = delete;

    // The world record (block 9870's content): it stores nothing.
    bool read(QIODevice *pDevice);
    void write(QIODevice *pDevice) const;

    // Builds the solver from the area's live elements and their joins and
    // solves it; each element's record takes its id and nodes.
    void Solve();
    // Something in the lab changed: while it runs, the next reading solves
    // again, and the view is repainted.
    void Changed();

    CDXParaTypesetArea *m_pArea;
    Circuit2D *m_pCircuit;
    quint8 m_bRunning = 0;
    bool m_bDirty = false;
    // Counts the solves, so that an element numbered by an earlier one
    // (or by another world) reads nothing of this one.
    int m_nSolve = 0;
};

// The circuit world of the paragraph area holding the object, or null.
Engine_Circuit_World *DXCircuitWorldOf(CDrawObject *pObject);

#endif // CIRCUITWORLD_H
