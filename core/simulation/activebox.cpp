#include "simulation/activebox.h"

#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "simulation/activeworld.h"

#include <QtCore/QBuffer>

#include <algorithm>

void CActiveBoxFloatTypesetArea::DrawNormal(QPainter &painter, QPoint *pOffset)
{
    DrawActiveNormal(painter, pOffset);
}

void CActiveBoxFloatTypesetArea::DrawActiveNormal(QPainter &painter, QPoint *pOffset)
{
    CGraphboxFloatTypesetArea::DrawNormal(painter, pOffset);
}

bool CActiveBoxFloatTypesetArea::OnLoadPhysicsWorld(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    auto *pBox = dynamic_cast<CDrawObject_Active_Box *>(m_pParent);
    if (nTag != DX_TAG_PHYSICSWORLD || m_pActiveWorld || !pBox)
        return CGraphboxFloatTypesetArea::OnLoadPhysicsWorld(pDevice, nTag, nLength);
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
    return static_cast<CActiveBoxFloatTypesetArea *>(m_pArea);
}

Engine_Active_World *CDrawObject_Active_Box::World() const
{
    CFloatTypesetArea *pArea = Area();
    return pArea ? pArea->m_pActiveWorld : nullptr;
}

void CDrawObject_Active_Box::Assign(CDrawObject *pSrc)
{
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

// The two corners beside the dragged one follow it, so that what the frame
// draws from its corners (the brick strips) stays at its edges; the dragged
// corner keeps a least side from the opposite one.
void CDrawObject_Active_Box::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (k < 0 || k > 3 || m_nPointCount < 4) {
        CDrawObject_Geometry_Graphbox::ChangingSize(dx, dy);
        return;
    }
    constexpr int kMinSide = 300;
    QPoint *w = m_ptWorkPoints;
    const QPoint o = w[k ^ 2];
    QPoint c = DXAddClamped(w[k], QPoint(dx, dy));
    const bool right = k == 1 || k == 2, bottom = k >= 2;
    c.rx() = right ? std::max(c.x(), DXClampToInt(qint64(o.x()) + kMinSide))
                   : std::min(c.x(), DXClampToInt(qint64(o.x()) - kMinSide));
    c.ry() = bottom ? std::max(c.y(), DXClampToInt(qint64(o.y()) + kMinSide))
                    : std::min(c.y(), DXClampToInt(qint64(o.y()) - kMinSide));
    w[k] = c;
    // 0 and 3 share x, as do 1 and 2; 0 and 1 share y, as do 2 and 3.
    w[3 - k].rx() = c.x();
    w[k ^ 1].ry() = c.y();
}

bool CDrawObject_Active_Box::OnDeleteObject()
{
    const bool bRemoved = CDrawObject_Geometry_Graphbox::OnDeleteObject();
    if (Engine_Active_World *pWorld = World())
        pWorld->Stop();
    return bRemoved;
}
