/*
 * Runs the Box2D world of one typeset area. A new world takes its box from the area at once, while
 * a loading one has no Box2D world until read supplies the size. NextStep puts the items' forces
 * in, steps Box2D and then lets the objects fetch their new places. This class owns the Box2D
 * world; items merely borrow pointers into it.
 */
#include "simulation/physicsworld.h"

#include "foundation/drawobject.h"
#include "foundation/filetag.h"
#include "layout/paratypesetarea.h"
#include "simulation/dxb2world.h"
#include "simulation/physicsitem.h"

#include <QtCore/QIODevice>

#include <cmath>

Engine_Physics_World::Engine_Physics_World(CDXParaTypesetArea *pArea) : Engine_Physics_World(false, pArea) {}

Engine_Physics_World::Engine_Physics_World(bool bLoading, CDXParaTypesetArea *pArea)
    : Engine_Active_World(bLoading, pArea)
{
    if (!bLoading) {
        float w = 0, h = 0;
        AreaSize(pArea, w, h);
        CreateB2World(w, h);
    }
}

Engine_Physics_World::~Engine_Physics_World()
{
    // Bodies go with the Box2D world; items that outlive it forget theirs.
    DetachItems();
    delete m_pB2World;
}

void Engine_Physics_World::AreaSize(CDXParaTypesetArea *pArea, float &fWidth, float &fHeight)
{
    fWidth = fHeight = 0.0f;
    if (!pArea)
        return;
    const QRect r = pArea->GetRect();
    // The right edge of a QRect is inclusive, hence the + 1: an area from 0 to 9999 is 10000
    // units, or 100 world units, wide.
    fWidth = float((qint64(r.right()) - r.left() + 1) / kUnit);
    fHeight = float((qint64(r.bottom()) - r.top() + 1) / kUnit);
}

void Engine_Physics_World::FitArea()
{
    float w = 0, h = 0;
    AreaSize(m_pArea, w, h);
    // The size is compared with the one last set, so the box is replaced only after a real change.
    if (!m_pB2World || (w == m_fWidth && h == m_fHeight))
        return;
    m_fWidth = w;
    m_fHeight = h;
    b2AABB box;
    box.lowerBound.Set(0.0f, 0.0f);
    box.upperBound.Set(w, h);
    m_pB2World->SetWorldAABB(box);
}

void Engine_Physics_World::CreateB2World(float fWidth, float fHeight)
{
    // Deleting a world takes its bodies along, so no item may still point into it; both callers
    // get here with none made yet.
    delete m_pB2World;
    m_fWidth = fWidth;
    m_fHeight = fHeight;
    b2AABB box;
    box.lowerBound.Set(0.0f, 0.0f);
    box.upperBound.Set(fWidth, fHeight);
    m_pB2World = new dxb2World(box, b2Vec2(0.0f, kGravity), true);
}

void Engine_Physics_World::CDrawObjectAdjustActive()
{
    // An object's hook may not add or remove objects; a copy keeps the walk
    // safe all the same.
    const QVector<CDrawObject *> objects = m_arrObject;
    for (CDrawObject *p : objects)
        if (p)
            p->CDrawObjectAdjustActive();
}

void Engine_Physics_World::NextStep()
{
    if (!m_pB2World)
        return;
    for (CDrawObject *p : qAsConst(m_arrObject))
        if (auto *pItem = p ? dynamic_cast<Engine_Physics_Item *>(p->m_pPhysicsItem) : nullptr)
            pItem->updateForce();
    m_pB2World->Step(kTimeStep, kIterations);
    CDrawObjectAdjustActive();
}

void Engine_Physics_World::write(QIODevice *pDevice)
{
    float w = m_fWidth, h = m_fHeight;
    if (m_pArea)
        AreaSize(m_pArea, w, h);
    DxWrite<quint8>(pDevice, m_byRecordFlag);
    DxWrite<float>(pDevice, w);
    DxWrite<float>(pDevice, h);
    DxWriteEndMark(pDevice);
}

bool Engine_Physics_World::read(QIODevice *pDevice)
{
    quint8 flag = 0;
    float w = 0, h = 0;
    if (!pDevice || !DxRead(pDevice, flag) || !DxRead(pDevice, w) || !DxRead(pDevice, h))
        return false;
    CLoadFileBlockTag cursor;
    quint16 tag = 0;
    quint32 length = 0;
    while (cursor.Next(pDevice, tag, length))
        g_bMissingHigherInfo = true;
    m_byRecordFlag = flag;
    // A box no world can have takes the area's.
    if (!std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0 || w > 1.0e7f || h > 1.0e7f)
        AreaSize(m_pArea, w, h);
    // A Box2D world that exists already keeps its box, and the record then changes just the flag.
    if (!m_pB2World)
        CreateB2World(w, h);
    return true;
}
