// Rigid bodies of the basic figures drawn in a rigid-body frame: polygon
// figures get a polygon body of their outline's convex hull (at most eight
// vertices, see dxb2hull.h), circles a circle body of their frame's
// inscribed circle, lines a thin four-corner body along them. The figure
// follows its body as the world steps; moved by the user, it moves its
// body; reshaped, it gets a new one.

#include "shapes/basiccircle.h"
#include "shapes/basicline.h"
#include "shapes/basicpolygon.h"
#include "shapes/basictriangle.h"

#include "foundation/geometryhelpers.h"
#include "layout/typesetarea.h"
#include "simulation/dxb2world.h"
#include "simulation/physicsitem.h"
#include "simulation/physicsworld.h"

#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kUnit = Engine_Physics_World::kUnit;
// Thickness of a line's body, 0.01 mm.
constexpr double kLineThickness = 10.0;

Engine_Physics_Item* itemOf(CDrawObject* object)
{
    return dynamic_cast<Engine_Physics_Item*>(object->m_pPhysicsItem);
}

// An item that can hold a body: bound to a world with its Box2D world.
Engine_Physics_Item* boundItem(CDrawObject* object)
{
    Engine_Physics_Item* item = itemOf(object);
    return item && item->m_pB2World ? item : nullptr;
}

// A body point of a document offset from the body's centre: the outline
// as drawn stands at angle, the body's local frame at angle 0.
b2Vec2 localVertex(double dx, double dy, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return b2Vec2(float((c * dx + s * dy) / kUnit), float((-s * dx + c * dy) / kUnit));
}

// The polygon of outline points (document offsets from the centre) drawn at
// angle; false when it has no area.
bool outlineDef(const QVector<QPointF>& offsets, double angle, dxb2PolygonDef& def)
{
    QVector<b2Vec2> local;
    local.reserve(offsets.size());
    for (const QPointF& p : offsets)
        local.append(localVertex(p.x(), p.y(), angle));
    return def.SetAsOutline(local.constData(), local.size());
}

QVector<QPointF> pointOffsets(CGeometryObject* g, QPoint centreOffset)
{
    QVector<QPointF> out;
    out.reserve(g->m_nPointCount);
    for (int i = 0; i < g->m_nPointCount; ++i)
        out.append(QPointF(double(g->m_ptPoints[i].x()) - centreOffset.x(), double(g->m_ptPoints[i].y()) - centreOffset.y()));
    return out;
}

// The two ends and the same ends moved by the thickness across the line
// (downwards for a level line, rightwards for an upright one), so that a
// line of any direction has a body with area.
QVector<QPointF> lineOffsets(CGeometryObject* g, QPoint centreOffset)
{
    if (g->m_nPointCount < 2)
        return {};
    const QPointF a(double(g->m_ptPoints[0].x()) - centreOffset.x(), double(g->m_ptPoints[0].y()) - centreOffset.y());
    const QPointF b(double(g->m_ptPoints[1].x()) - centreOffset.x(), double(g->m_ptPoints[1].y()) - centreOffset.y());
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (!(length > 0))
        return {};
    QPointF n(-d.y() / length, d.x() / length);
    if (n.y() < 0 || (n.y() == 0 && n.x() < 0))
        n = -n;
    n *= kLineThickness;
    return {a, b, b + n, a + n};
}

QPoint centreOffsetOf(CGeometryObject* g)
{
    QPoint centre;
    g->GetPtCenterForParentArea(centre);
    return QPoint(DXClampToInt(qint64(centre.x()) - g->m_nX), DXClampToInt(qint64(centre.y()) - g->m_nY));
}

using Outline = QVector<QPointF> (*)(CGeometryObject*, QPoint);

// A new polygon body for the figure at its centre and rotation; none when
// the outline has no area.
void buildPolygonBody(CGeometryObject* g, Outline outline)
{
    Engine_Physics_Item* item = boundItem(g);
    if (!item)
        return;
    item->DestroyBody();
    const QPoint offset = centreOffsetOf(g);
    const double angle = Engine_Physics_Item::BodyAngleOfRotation(g->GetRotateAngle());
    dxb2PolygonDef def;
    if (!outlineDef(outline(g, offset), angle, def))
        return;
    item->m_nCentreOffsetX = offset.x();
    item->m_nCentreOffsetY = offset.y();
    const QPoint shift = DXAreaShift(g);
    const b2Vec2 position(float((double(offset.x()) + g->m_nX + shift.x()) / kUnit),
                          float((double(offset.y()) + g->m_nY + shift.y()) / kUnit));
    if (!item->CreateBody(position, float(angle)))
        return;
    // The outline stands at the body's angle.
    item->m_dBodyAngle = float(angle);
    item->setupShapeByProperty(&def);
    item->setGraphicType(Engine_Physics_Item::PolygonGraphic);
    item->backupInitData();
}

// The shape of a body read with the figure, which stands at its read pose.
void shapeReadPolygonBody(CGeometryObject* g, Outline outline)
{
    Engine_Physics_Item* item = boundItem(g);
    if (!item || !item->m_pBody)
        return;
    const b2Vec2 position = item->m_pBody->GetPosition();
    const float bodyAngle = item->m_pBody->GetAngle();
    const QPoint offset = centreOffsetOf(g);
    const double angle = Engine_Physics_Item::BodyAngleOfRotation(g->GetRotateAngle());
    dxb2PolygonDef def;
    if (!outlineDef(outline(g, offset), angle, def)) {
        item->DestroyBody();
        return;
    }
    item->m_nCentreOffsetX = offset.x();
    item->m_nCentreOffsetY = offset.y();
    if (!item->CreateBody(position, bodyAngle))
        return;
    item->m_dBodyAngle = float(angle);
    item->setupShapeByProperty(&def);
    item->setGraphicType(Engine_Physics_Item::PolygonGraphic);
    item->backupInitData();
}

bool worldRuns(Engine_Physics_Item* item)
{
    return item->m_pWorld && item->m_pWorld->m_byStop == 0;
}

// Moved by the user: the body follows at the angle the outline stands at;
// reshaped or turned, the figure gets a new body. Moved while its world
// stands still, its start state moves with it, where the undo and redo of
// the move put it.
bool moveBody(CGeometryObject* g, QPoint centre)
{
    Engine_Physics_Item* item = boundItem(g);
    if (!item || !item->m_pBody)
        return true;
    const int drag = CGeometryObject::m_nDragType;
    if (drag >= 0 || drag == -3 || drag == -5)
        return false;
    const QPoint shift = DXAreaShift(g);
    const b2Vec2 from = item->m_pBody->GetPosition();
    const b2Vec2 to(float((double(centre.x()) + g->m_nX + shift.x()) / kUnit),
                    float((double(centre.y()) + g->m_nY + shift.y()) / kUnit));
    item->m_pBody->SetXForm(to, float(item->m_dBodyAngle));
    if (!worldRuns(item)) {
        PhysicsWorldBackupData& b = item->m_backup;
        const QPoint by(DXClampToInt(std::llround((double(to.x) - from.x) * kUnit)),
                        DXClampToInt(std::llround((double(to.y) - from.y) * kUnit)));
        b.m_nX += by.x();
        b.m_nY += by.y();
        for (QPoint& p : b.m_arrArea)
            p = DXAddClamped(p, by);
    }
    return true;
}

// The outline a document was saved with while its simulation ran goes back
// to its start, when the record's outline is one of the figure's.
void restoreStartOutline(CGeometryObject* g, bool frameFromPoints)
{
    Engine_Physics_Item* item = itemOf(g);
    if (!item)
        return;
    const PhysicsWorldBackupData& b = item->m_backup;
    if (b.m_nCount != g->m_nPointCount || b.m_arrRelative.size() != b.m_nCount || b.m_nCount == 0
        || std::equal(b.m_arrRelative.cbegin(), b.m_arrRelative.cend(), g->m_ptPoints))
        return;
    int minX = b.m_arrRelative[0].x(), minY = b.m_arrRelative[0].y(), maxX = minX, maxY = minY;
    for (const QPoint& p : b.m_arrRelative) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    // An outline wider than any figure's points can be read keeps the
    // figure as it is (its points would not read back as they were).
    if (frameFromPoints && (qint64(maxX) - minX > DX_MAX_FILE_COORD || qint64(maxY) - minY > DX_MAX_FILE_COORD))
        return;
    for (int i = 0; i < b.m_nCount; ++i)
        g->m_ptPoints[i] = b.m_arrRelative[i];
    if (frameFromPoints) {
        for (int i = 0; i < g->m_nPointCount; ++i)
            g->m_ptPoints[i] -= QPoint(minX, minY);
        g->m_nX = DXClampToInt(qint64(g->m_nX) + minX);
        g->m_nY = DXClampToInt(qint64(g->m_nY) + minY);
        g->m_nWidth = DXClampToInt(qint64(maxX) - minX + 1);
        g->m_nHeight = DXClampToInt(qint64(maxY) - minY + 1);
        // Within the place and size an area keeps for its objects.
        DXClampGeometry(g);
    }
    const QPoint origin = g->GetRect().topLeft();
    for (int i = 0; i < g->m_nPointCount; ++i)
        g->m_ptWorkPoints[i] = DXAddClamped(origin, g->m_ptPoints[i]);
}

} // namespace

// --- polygons ----------------------------------------------------------------------------

bool CDrawObject_Basic_Polygon_Base::OnLoadPhysicsItem(QIODevice* device, quint16 tag, quint32 length)
{
    CGeometryObject::OnLoadPhysicsItem(device, tag, length);
    if (itemOf(this)) {
        restoreStartOutline(this, true);
        adjustshapeFromFile();
    }
    return false;
}

void CDrawObject_Basic_Polygon_Base::CreateB2Body()
{
    if (boundItem(this))
        adjustshape();
}

void CDrawObject_Basic_Polygon_Base::CDrawObjectAdjustActive()
{
    Engine_Physics_Item* item = itemOf(this);
    if (item && worldRuns(item))
        item->rotateInPhysicsWorld();
}

void CDrawObject_Basic_Polygon_Base::adjustshape()
{
    buildPolygonBody(this, &pointOffsets);
}

void CDrawObject_Basic_Polygon_Base::adjustshapeFromFile()
{
    shapeReadPolygonBody(this, &pointOffsets);
}

void CDrawObject_Basic_Polygon_Base::ActiveAdjustCDrawObject()
{
    Engine_Physics_Item* item = itemOf(this);
    if (item && !moveBody(this, QPoint(item->m_nCentreOffsetX, item->m_nCentreOffsetY)))
        adjustshape();
}

void CDrawObject_Basic_Triangle_Equilateral::CDrawObjectAdjustActive()
{
    if (Engine_Physics_Item* item = itemOf(this))
        item->rotateInPhysicsWorld();
}

// --- lines ---------------------------------------------------------------------------------

bool CDrawObject_Basic_PureLine::OnLoadPhysicsItem(QIODevice* device, quint16 tag, quint32 length)
{
    CGeometryObject::OnLoadPhysicsItem(device, tag, length);
    if (itemOf(this)) {
        restoreStartOutline(this, true);
        adjustshapeFromFile();
    }
    return false;
}

void CDrawObject_Basic_PureLine::CreateB2Body()
{
    if (boundItem(this))
        adjustshape();
}

void CDrawObject_Basic_PureLine::CDrawObjectAdjustActive()
{
    if (Engine_Physics_Item* item = itemOf(this))
        item->rotateInPhysicsWorld();
}

void CDrawObject_Basic_PureLine::adjustshape()
{
    buildPolygonBody(this, &lineOffsets);
}

void CDrawObject_Basic_PureLine::adjustshapeFromFile()
{
    shapeReadPolygonBody(this, &lineOffsets);
}

void CDrawObject_Basic_PureLine::ActiveAdjustCDrawObject()
{
    Engine_Physics_Item* item = itemOf(this);
    if (item && !moveBody(this, QPoint(item->m_nCentreOffsetX, item->m_nCentreOffsetY)))
        adjustshape();
}

// --- circles -------------------------------------------------------------------------------

bool CDrawObject_Basic_Circle::OnLoadPhysicsItem(QIODevice* device, quint16 tag, quint32 length)
{
    CGeometryObject::OnLoadPhysicsItem(device, tag, length);
    if (itemOf(this)) {
        restoreStartOutline(this, false);
        adjustshapeFromFile();
    }
    return false;
}

void CDrawObject_Basic_Circle::CreateB2Body()
{
    if (boundItem(this))
        adjustshape();
}

void CDrawObject_Basic_Circle::CDrawObjectAdjustActive()
{
    Engine_Physics_Item* item = itemOf(this);
    if (!item)
        return;
    item->rotateInPhysicsWorld();
    // The rim points turn with the body; the radius point stays on the
    // horizontal through the centre, where sizing and hit tests expect it.
    const PhysicsWorldBackupData& b = item->m_backup;
    if (m_nPointCount >= 2 && b.m_arrRelative.size() >= 2 && b.m_nCount == m_nPointCount) {
        const QPoint radius = b.m_arrRelative[1] - b.m_arrRelative[0]; // both bounded when read
        m_ptPoints[1] = DXAddClamped(m_ptPoints[0], radius);
        m_ptWorkPoints[1] = DXAddClamped(m_ptWorkPoints[0], radius);
    }
}

void CDrawObject_Basic_Circle::adjustshape()
{
    Engine_Physics_Item* item = boundItem(this);
    if (!item)
        return;
    item->DestroyBody();
    dxb2CircleDef def;
    def.radius = float((m_nHeight / 2) / kUnit);
    if (!(def.radius > 0))
        return;
    const QPoint shift = DXAreaShift(this);
    const b2Vec2 position(float((m_nWidth / 2 + double(m_nX) + shift.x()) / kUnit),
                          float((m_nHeight / 2 + double(m_nY) + shift.y()) / kUnit));
    if (!item->CreateBody(position, 0.0f))
        return;
    item->m_dBodyAngle = 0.0;
    item->setupShapeByProperty(&def);
    item->setGraphicType(Engine_Physics_Item::CircleGraphic);
    item->backupInitData();
}

void CDrawObject_Basic_Circle::adjustshapeFromFile()
{
    Engine_Physics_Item* item = boundItem(this);
    if (!item || !item->m_pBody)
        return;
    const b2Vec2 position = item->m_pBody->GetPosition();
    const float angle = item->m_pBody->GetAngle();
    dxb2CircleDef def;
    def.radius = float((m_nHeight / 2) / kUnit);
    if (!(def.radius > 0) || !item->CreateBody(position, angle)) {
        item->DestroyBody();
        return;
    }
    item->m_dBodyAngle = 0.0;
    item->setupShapeByProperty(&def);
    item->setGraphicType(Engine_Physics_Item::CircleGraphic);
    item->backupInitData();
}

void DxQtCorrect_DrawObject_ChangeRadius(CDrawObject_Basic_Circle* circle, double& radius)
{
    Engine_Physics_Item* item = circle ? itemOf(circle) : nullptr;
    if (!item || !item->m_pPhysicsWorld || item->m_pPhysicsWorld->m_byRecordFlag != 0
        || item->getGraphicType() != Engine_Physics_Item::CircleGraphic || !(item->m_backup.m_dRadius > 0))
        return;
    radius = circle->DblToPixel(item->m_backup.m_dRadius);
}

void CDrawObject_Basic_Circle::ActiveAdjustCDrawObject()
{
    if (!moveBody(this, QPoint(m_nWidth / 2, m_nHeight / 2)))
        adjustshape();
}
