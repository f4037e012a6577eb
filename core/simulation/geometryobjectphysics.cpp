// The physics hooks of a geometry object: binding it to the world of its
// area and following its rigid body both ways.
#include "simulation/physicsitem.h"

#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"
#include "simulation/dxb2body.h"
#include "simulation/physicsworld.h"

void CGeometryObject::CreatePhysicsWorldItem()
{
    DXBindPhysicsItem(this);
}

// An object of no shape family of its own follows its body as a turned
// frame; the shapes carry the turn in their points instead.
void CGeometryObject::CDrawObjectAdjustActive()
{
    auto* item = dynamic_cast<Engine_Physics_Item*>(m_pPhysicsItem);
    dxb2Body* body = item ? item->m_pBody : nullptr;
    if (!body)
        return;
    const float a = body->GetAngle();
    if (!(double(a) == item->m_dBodyAngle)) {
        m_wRotateAngle = BodyAngleToRotation(a);
        QPoint centre;
        GetPtCenterForParentArea(centre);
        item->m_nCentreOffsetX = DXClampToInt(qint64(centre.x()) - m_nX);
        item->m_nCentreOffsetY = DXClampToInt(qint64(centre.y()) - m_nY);
        item->m_dBodyAngle = a;
    }
    const b2Vec2 p = body->GetPosition();
    const QPoint shift = DXAreaShift(this);
    m_nX = DXTruncToInt(double(p.x) * Engine_Physics_World::kUnit - item->m_nCentreOffsetX - shift.x());
    m_nY = DXTruncToInt(double(p.y) * Engine_Physics_World::kUnit - item->m_nCentreOffsetY - shift.y());
}

void CGeometryObject::ActiveAdjustCDrawObject()
{
    auto* item = dynamic_cast<Engine_Physics_Item*>(m_pPhysicsItem);
    if (!item || !item->m_pBody)
        return;
    if (m_nDragType >= 0) {
        adjustshape();
        return;
    }
    const double angle = Engine_Physics_Item::BodyAngleOfRotation(GetRotateAngle());
    const double unit = Engine_Physics_World::kUnit;
    const QPoint shift = DXAreaShift(this);
    item->m_pBody->SetXForm(b2Vec2(float((double(item->m_nCentreOffsetX) + m_nX + shift.x()) / unit),
                                   float((double(item->m_nCentreOffsetY) + m_nY + shift.y()) / unit)),
                            float(angle));
    item->m_dBodyAngle = float(angle);
}
