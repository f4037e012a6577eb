/*
 * Ties a simulation world to a frame's inner area. Loading a world record gives the area either a
 * live world or the record's raw bytes, copying a frame creates items and bodies for the copied
 * objects, and deleting it stops the world. The frame reaches the world through its area, which
 * holds the pointer.
 */
#include "simulation/activebox.h"

#include "foundation/filetag.h"
#include "simulation/activeworld.h"

#include <QtCore/QBuffer>

void CActiveBoxFloatTypesetArea::DrawNormal(QPainter &painter, QPoint *pOffset)
{
    DrawActiveNormal(painter, pOffset);
}

void CActiveBoxFloatTypesetArea::DrawActiveNormal(QPainter &painter, QPoint *pOffset)
{
    // Calling DrawNormal without the class name would come back here without end.
    CGraphboxFloatTypesetArea::DrawNormal(painter, pOffset);
}

bool CActiveBoxFloatTypesetArea::OnLoadPhysicsWorld(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    auto *pBox = dynamic_cast<CDrawObject_Active_Box *>(m_pParent);
    if (nTag != DX_TAG_PHYSICSWORLD || m_pActiveWorld || !pBox)
        return CGraphboxFloatTypesetArea::OnLoadPhysicsWorld(pDevice, nTag, nLength);
    // The whole record is taken off the device first, so a world that fails halfway neither shifts
    // the device nor loses the bytes kept below.
    const QByteArray record = pDevice->read(nLength);
    if (record.size() != qint64(nLength))
        return false;
    if (Engine_Active_World *pWorld = pBox->CreateLoadingWorld(this)) {
        QBuffer buffer;
        buffer.setData(record);
        buffer.open(QIODevice::ReadOnly);
        if (pWorld->read(&buffer)) {
            m_pActiveWorld = pWorld;
            m_baPhysicsWorld.clear();
            m_bHasPhysicsWorld = false;
            return false;
        }
        delete pWorld;
    }
    m_baPhysicsWorld = record;
    m_bHasPhysicsWorld = true;
    return false;
}

CDrawObject_Active_Box::CDrawObject_Active_Box(long width, long height)
    : CDrawObject_Geometry_Graphbox(new CActiveBoxFloatTypesetArea(nullptr), width, height)
{
}

CActiveBoxFloatTypesetArea *CDrawObject_Active_Box::ActiveArea() const
{
    // The constructor hands the base an area of this type, which this unchecked cast relies on.
    return static_cast<CActiveBoxFloatTypesetArea *>(m_pArea);
}

Engine_Active_World *CDrawObject_Active_Box::World() const
{
    CFloatTypesetArea *pArea = Area();
    return pArea ? pArea->m_pActiveWorld : nullptr;
}

void CDrawObject_Active_Box::Assign(CDrawObject *pSrc)
{
    // Runs first, because the loop below goes over the objects it copies.
    CDrawObject_Geometry_Graphbox::Assign(pSrc);
    CFloatTypesetArea *pArea = Area();
    if (!pArea || !pArea->m_pActiveWorld)
        return;
    for (QVector<CDrawObject *> *pList : {&pArea->m_arrFloatObject, &pArea->m_arrBackObject,
                                          &pArea->m_arrAroundObject}) {
        for (CDrawObject *p : qAsConst(*pList)) {
            if (!p)
                continue;
            p->CreatePhysicsWorldItem();
            p->CreateB2Body();
        }
    }
}

bool CDrawObject_Active_Box::OnDeleteObject()
{
    const bool bRemoved = CDrawObject_Geometry_Graphbox::OnDeleteObject();
    // Stop only sets a flag; the world is not freed here.
    if (Engine_Active_World *pWorld = World())
        pWorld->Stop();
    return bRemoved;
}
