#ifndef CIRCUITLAB_H
#define CIRCUITLAB_H

// The circuit-lab frame: a simulation frame whose inner area holds a
// circuit world and the live elements of one DC circuit. Starting it
// solves the circuit; there is no stopped state.

#include "simulation/activebox.h"

class Circuit2D;
class Engine_Circuit_World;

class CDrawObject_Active_Circuit : public CDrawObject_Active_Box
{
public:
    CDrawObject_Active_Circuit() : CDrawObject_Active_Box(3000, 4000) {}
    int GetClass() override { return 8010; }

    // Places the area, then gives it a circuit world unless it has one.
    void Init2() override;
    // Placing the frame takes in no object lying under it.
    void Init3() override {}
    void ActiveWorldStart() override;
    void Assign(CDrawObject *pSrc) override;
    // Block 9870 (the world), block 9875 (the frame and its elements).
    bool Read(QIODevice *pDevice) override;
    bool Write(QIODevice *pDevice) override;

    Engine_Circuit_World *CircuitWorld() const;

    Circuit2D *m_pCircuit = nullptr;

private:
    void EnsureWorld();
};

#endif // CIRCUITLAB_H
