#ifndef CIRCUITWORLD_H
#define CIRCUITWORLD_H

// The circuit world of a circuit-lab frame's inner area (which owns it):
// solved on events, never stepped by the view's timer.

class CDXParaTypesetArea;

class Engine_Circuit_World
{
public:
    explicit Engine_Circuit_World(CDXParaTypesetArea *pArea) : m_pArea(pArea) {}
    ~Engine_Circuit_World() = default;
    Engine_Circuit_World(const Engine_Circuit_World &) = delete;
    Engine_Circuit_World &operator=(const Engine_Circuit_World &) = delete;

    CDXParaTypesetArea *m_pArea;
};

#endif // CIRCUITWORLD_H
