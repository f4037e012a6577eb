/*
 * Gives a lab frame its circuit world, starts it, and saves and loads the frame. The world hangs
 * on the frame's active area, so EnsureWorld makes one only where the area has none, and does
 * nothing without an area. A file holds a world block and a frame block closed by an end mark;
 * reading needs the frame block to succeed.
 */
#include "simulation/circuitlab.h"

#include "foundation/filetag.h"
#include "layout/simulationhost.h"
#include "simulation/circuitmakers.h"
#include "simulation/circuitworld.h"

#include <QtCore/QBuffer>

Engine_Circuit_World *CDrawObject_Active_Circuit::CircuitWorld() const
{
    CActiveBoxFloatTypesetArea *pArea = ActiveArea();
    return pArea ? pArea->m_pCircuitWorld : nullptr;
}

void CDrawObject_Active_Circuit::EnsureWorld()
{
    CActiveBoxFloatTypesetArea *pArea = ActiveArea();
    if (!pArea)
        return;
    // One world per frame: the elements already in it keep theirs.
    if (!pArea->m_pCircuitWorld)
        pArea->m_pCircuitWorld = new Engine_Circuit_World(pArea);
    // Taken on each call, also when the world was there before, so that the frame points to the
    // circuit of its area's world.
    m_pCircuit = pArea->m_pCircuitWorld->m_pCircuit;
}

void CDrawObject_Active_Circuit::Init2()
{
    CDrawObject_Active_Box::Init2();
    EnsureWorld();
}

void CDrawObject_Active_Circuit::Assign(CDrawObject *pSrc)
{
    CDrawObject_Active_Box::Assign(pSrc);
    EnsureWorld();
}

void CDrawObject_Active_Circuit::ActiveWorldStart()
{
    EnsureWorld();
    Engine_Circuit_World *pWorld = CircuitWorld();
    if (!pWorld)
        return;
    // Solved before the repaint, so that the elements have fresh results to show.
    pWorld->Solve();
    pWorld->m_bRunning = 1;
    DXSimulationRepaint(this);
}

bool CDrawObject_Active_Circuit::Write(QIODevice *pDevice)
{
    // The block is written even without a world; it then holds an end mark alone.
    CSaveFileBlockTag world;
    world.Begin(pDevice, DX_TAG_CIRCUIT_WORLD);
    if (Engine_Circuit_World *pWorld = CircuitWorld())
        pWorld->write(pDevice);
    else
        DxWriteEndMark(pDevice);
    world.End();
    CSaveFileBlockTag frame;
    frame.Begin(pDevice, DX_TAG_CIRCUIT_FRAME);
    const bool bOk = CDrawObject_Active_Box::Write(pDevice);
    frame.End();
    DxWriteEndMark(pDevice);
    return bOk;
}

bool CDrawObject_Active_Circuit::Read(QIODevice *pDevice)
{
    CLoadFileBlockTag cursor;
    quint16 tag = 0;
    quint32 length = 0;
    bool bFrame = false;
    while (cursor.Next(pDevice, tag, length)) {
        if (tag == DX_TAG_CIRCUIT_WORLD) {
            // A lab read back is not running; its elements are solved
            // afresh when it is started.
            EnsureWorld();
            if (Engine_Circuit_World *pWorld = CircuitWorld())
                pWorld->m_bRunning = 0;
        } else if (tag == DX_TAG_CIRCUIT_FRAME && !bFrame) {
            EnsureWorld();
            // The frame record is read from its block alone, so that a
            // record cut short cannot read past it.
            QBuffer block;
            block.setData(pDevice->read(qint64(length)));
            // A block shorter than its stated length ends the reading as failed.
            if (block.size() != qint64(length) || !block.open(QIODevice::ReadOnly))
                return false;
            if (!CDrawObject_Active_Box::Read(&block))
                return false;
            bFrame = true;
        } else {
            // A second frame block lands here too: the first one read counts.
            g_bMissingHigherInfo = true;
        }
    }
    return bFrame;
}

CDrawObject *DXMakeCircuitLab(const DXClassIdRow &) { return new CDrawObject_Active_Circuit(); }
