#include "document/simulationhost.h"

#include "document/dratypesetarea.h"
#include "document/dxdocument.h"

CDXDocument *DXSimulationView(CDrawObject *pObject)
{
    CDXDraTypesetArea *pRoot = pObject ? pObject->GetDraTypesetArea() : nullptr;
    return pRoot ? pRoot->m_pDocument : nullptr;
}

void DXSimulationRepaintNow(CDrawObject *pObject)
{
    CDXDraTypesetArea *pRoot = pObject ? pObject->GetDraTypesetArea() : nullptr;
    if (!pRoot)
        return;
    pRoot->m_bRedraw = true;
    if (pRoot->m_pDocument && pRoot->m_pDocument->isVisible())
        pRoot->m_pDocument->repaint();
}
