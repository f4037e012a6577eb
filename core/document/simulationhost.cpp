/*
 * Links the simulation to the document view that shows an object, reaching it through the object's
 * root. Repaint requests go through one helper that marks the root first, while the world and
 * timer calls act directly on a view that must not be null.
 */
#include "layout/simulationhost.h"

#include "document/dratypesetarea.h"
#include "document/dxdocument.h"

CDXDocument *DXSimulationView(CDrawObject *pObject)
{
    CDXDraTypesetArea *pRoot = pObject ? pObject->GetDraTypesetArea() : nullptr;
    return pRoot ? pRoot->m_pDocument : nullptr;
}

namespace {

// Marks the root for a full redraw; `now` paints a shown view at once.
void redraw(CDrawObject *pObject, bool now)
{
    CDXDraTypesetArea *pRoot = pObject ? pObject->GetDraTypesetArea() : nullptr;
    if (!pRoot)
        return;
    // The mark is set even when no view exists yet.
    pRoot->m_bRedraw = true;
    if (!pRoot->m_pDocument)
        return;
    // update() only queues a paint, while repaint() paints before returning.
    if (!now)
        pRoot->m_pDocument->update();
    else if (pRoot->m_pDocument->isVisible())
        pRoot->m_pDocument->repaint();
}

} // namespace

void DXSimulationRepaintNow(CDrawObject *pObject)
{
    redraw(pObject, true);
}

void DXSimulationRepaint(CDrawObject *pObject)
{
    redraw(pObject, false);
}

void DXSimulationAddWorld(CDXDocument *pView, Engine_Active_World *pWorld)
{
    pView->m_arrActiveWorld.append(pWorld);
}

void DXSimulationRemoveWorld(CDXDocument *pView, Engine_Active_World *pWorld)
{
    pView->m_arrActiveWorld.removeOne(pWorld);
}

void DXSimulationStartTimer(CDXDocument *pView)
{
    pView->StartSimulationTimer();
}
