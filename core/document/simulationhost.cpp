#include "document/simulationhost.h"

#include "document/dratypesetarea.h"

CDXDocument *DXSimulationView(CDrawObject *pObject)
{
    CDXDraTypesetArea *pRoot = pObject ? pObject->GetDraTypesetArea() : nullptr;
    return pRoot ? pRoot->m_pDocument : nullptr;
}
