// The worlds of a paragraph area as the area itself deletes and writes them.
#include "simulation/activeworld.h"

#include "layout/areaworlds.h"
#include "layout/paratypesetarea.h"
#include "simulation/circuitworld.h"

void DXDeleteAreaWorlds(CDXParaTypesetArea *pArea)
{
    delete pArea->m_pActiveWorld;
    pArea->m_pActiveWorld = nullptr;
    delete pArea->m_pCircuitWorld;
    pArea->m_pCircuitWorld = nullptr;
}

void DXWriteAreaWorld(CDXParaTypesetArea *pArea, QIODevice *pDevice)
{
    pArea->m_pActiveWorld->write(pDevice);
}
