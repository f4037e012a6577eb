/*
 * Keeps the links between worlds, the document view and the simulated objects. A world lists
 * itself in the view once it finds one and leaves it on destruction; an item enters its object in
 * the world's list and takes it out again. A dying world first lets its items go, so that an item
 * destroyed later does not touch it. Stepping and the records do nothing here and are left to
 * derived classes.
 */
#include "simulation/activeworld.h"

#include "foundation/drawobject.h"
#include "layout/paratypesetarea.h"
#include "layout/simulationhost.h"

Engine_Active_World::Engine_Active_World(CDXParaTypesetArea *pArea) : Engine_Active_World(false, pArea) {}

Engine_Active_World::Engine_Active_World(bool bLoading, CDXParaTypesetArea *pArea)
    : m_pArea(pArea), m_byLoading(bLoading ? 1 : 0)
{
    AttachToView();
}

Engine_Active_World::~Engine_Active_World()
{
    if (m_pDocument)
        DXSimulationRemoveWorld(m_pDocument, this);
    DetachItems();
}

void Engine_Active_World::AttachToView()
{
    // Once listed, a world returns here at once, so repeated calls do not list it twice.
    if (m_pDocument || !m_pArea)
        return;
    m_pDocument = DXSimulationView(m_pArea);
    if (m_pDocument)
        DXSimulationAddWorld(m_pDocument, this);
}

void Engine_Active_World::DetachItems()
{
    // The list is copied and emptied first, so the loop does not depend on it while the items let
    // go.
    const QVector<CDrawObject *> objects = m_arrObject;
    m_arrObject.clear();
    for (CDrawObject *p : objects)
        if (p && p->m_pPhysicsItem && p->m_pPhysicsItem->m_pWorld == this)
            p->m_pPhysicsItem->Detach();
}

void Engine_Active_World::Start()
{
    // Without a view the world still counts as running, but no timer is started.
    m_byStop = 0;
    AttachToView();
    if (m_pDocument)
        DXSimulationStartTimer(m_pDocument);
}

// The view's timer is not touched.
void Engine_Active_World::Stop() { m_byStop = 1; }

void Engine_Active_World::CDrawObjectAdjustActive() {}
void Engine_Active_World::ActiveAdjustCDrawObject() {}
void Engine_Active_World::NextStep() {}
bool Engine_Active_World::read(QIODevice *) { return true; }
void Engine_Active_World::write(QIODevice *) {}

Engine_Active_Item::Engine_Active_Item(CDrawObject *pObject, Engine_Active_World *pWorld)
    : m_pWorld(pWorld), m_pObject(pObject)
{
    if (m_pWorld)
        m_pWorld->m_arrObject.append(pObject);
}

Engine_Active_Item::~Engine_Active_Item()
{
    // Null after Detach, when the world may already be gone.
    if (m_pWorld)
        m_pWorld->m_arrObject.removeOne(m_pObject);
}

bool Engine_Active_Item::read(QIODevice *) { return true; }
void Engine_Active_Item::write(QIODevice *) {}
void Engine_Active_Item::Detach() { m_pWorld = nullptr; }
void Engine_Active_Item::OnObjectRemoved() {}
QByteArray Engine_Active_Item::PageValues() const { return QByteArray(); }
void Engine_Active_Item::SetPageValues(const QByteArray &) {}

Engine_Active_World *DXParentWorld(CDrawObject *pObject)
{
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(pObject ? pObject->GetParentAreaObject() : nullptr);
    return pArea ? pArea->m_pActiveWorld : nullptr;
}
