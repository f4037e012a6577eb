/*
 * Ties a drawing object to one Box2D body and carries data between the two. DXBindPhysicsItem
 * makes the item and fills it from the object's kept record when there is one;
 * setupShapeByProperty then gives the body shape and mass, and backupInitData saves the outline
 * together with the angle it stands at. updateForce acts on the body before a step, and
 * rotateInPhysicsWorld afterwards rebuilds the object from the saved outline. read and write must
 * keep the same order of fields. The bodies live in the Box2D world, so an item whose world goes
 * first only drops its pointers.
 */
#include "simulation/physicsitem.h"

#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"
#include "simulation/dxb2world.h"
#include "simulation/physicsworld.h"

#include <QtCore/QBuffer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Body coordinates to document units, truncated toward zero and kept in
// the int range.
qint32 toDocument(float world, double offset)
{
    // The product is formed in double and cut once, after the offset is taken: world 12.5 with an
    // offset of 250 gives 1250 - 250 = 1000.
    return qint32(DXTruncToInt(double(world) * Engine_Physics_World::kUnit - offset));
}

// Outline points and offsets read are bounded like a figure's own points,
// so that the arithmetic on them cannot overflow.
QPoint bounded(qint32 x, qint32 y)
{
    return QPoint(std::clamp(x, -DX_MAX_FILE_COORD, DX_MAX_FILE_COORD), std::clamp(y, -DX_MAX_FILE_COORD, DX_MAX_FILE_COORD));
}

void readPoints(QIODevice *pDevice, QVector<QPoint> &points, qint32 n, bool &ok)
{
    // The vector is sized before a point is read, so the caller must have checked n, as read does
    // against the bytes left.
    points.resize(n);
    for (QPoint &p : points) {
        qint32 x = 0, y = 0;
        // After a failed read ok stays false and the later reads are skipped, which leaves the
        // remaining points at (0, 0); the caller has to test ok before using them.
        ok = ok && DxRead(pDevice, x) && DxRead(pDevice, y);
        p = bounded(x, y);
    }
}

void writePoints(QIODevice *pDevice, const QVector<QPoint> &points)
{
    for (const QPoint &p : points) {
        DxWrite<qint32>(pDevice, p.x());
        DxWrite<qint32>(pDevice, p.y());
    }
}

// Skips a block list to its closing 0; unknown blocks mark newer data.
void skipBlocks(QIODevice *pDevice)
{
    CLoadFileBlockTag cursor;
    quint16 tag = 0;
    quint32 length = 0;
    while (cursor.Next(pDevice, tag, length))
        g_bMissingHigherInfo = true;
}

// The object's frame and working points follow its relative outline, from
// the corner of its frame.
void placeWorkingPoints(CGeometryObject *g, const QPoint &origin)
{
    if (!g->m_ptWorkPoints)
        return;
    for (int i = 0; i < g->m_nPointCount; ++i)
        g->m_ptWorkPoints[i] = DXAddClamped(origin, g->m_ptPoints[i]);
}

// The physics page edits the material of rigid-body items.
PhicsObjectPorpertyStuct *materialOf(Engine_Active_Item *pItem)
{
    auto *p = dynamic_cast<Engine_Physics_Item *>(pItem);
    return p ? &p->m_material : nullptr;
}

// The comma expression runs the registration while static objects are set up and yields true. The
// constant exists just for that call, so removing it as unused would drop the registration.
const bool s_bPageAccess = (DXSetPhysicsBodyAccess(&materialOf), true);

} // namespace

// The shift is the frame's corner measured from the area's corner, less the stored position: a
// corner at x 1500 in an area starting at 1000, with m_nX 400, gives 100. Without an area it is
// (0, 0).
QPoint DXAreaShift(CDrawObject *pObject)
{
    CDrawObject *pArea = pObject ? pObject->GetParentAreaObject() : nullptr;
    if (!pArea)
        return QPoint();
    const QPoint at = pObject->GetRect().topLeft();
    const QPoint origin = pArea->GetRect().topLeft();
    return QPoint(DXClampToInt(qint64(at.x()) - origin.x() - pObject->m_nX),
                  DXClampToInt(qint64(at.y()) - origin.y() - pObject->m_nY));
}

// The item starts without a body. The Box2D pointer is copied once here and is null when the world
// has not made its own yet, as while it is loading.
Engine_Physics_Item::Engine_Physics_Item(CDrawObject *pObject, Engine_Physics_World *pWorld)
    : Engine_Active_Item(pObject, pWorld), m_pPhysicsWorld(pWorld), m_pB2World(pWorld ? pWorld->m_pB2World : nullptr)
{
    m_nGraphicType = dynamic_cast<CGeometryObject *>(pObject) ? PolygonGraphic : CircleGraphic;
}

// After Detach the world pointer is null, so DestroyBody then touches nothing in Box2D and an item
// may outlive its world.
Engine_Physics_Item::~Engine_Physics_Item()
{
    DestroyBody();
}

void Engine_Physics_Item::Detach()
{
    Engine_Active_Item::Detach();
    m_pPhysicsWorld = nullptr;
    m_pB2World = nullptr;
    m_pBody = nullptr;
    m_arrSegmentBody.clear();
    m_bSynced = false;
}

// Only the bodies go; material, forces and the saved outline stay in the item, so a later body can
// start from the same values.
void Engine_Physics_Item::OnObjectRemoved()
{
    DestroyBody();
}

// Calling it twice does no harm, as the pointers are cleared. Resetting m_bSynced makes the next
// body reach the object even if it stands exactly where the old one did.
void Engine_Physics_Item::DestroyBody()
{
    if (m_pB2World) {
        if (m_pBody)
            m_pB2World->DestroyBody(m_pBody);
        for (dxb2Body *b : qAsConst(m_arrSegmentBody))
            m_pB2World->DestroyBody(b);
    }
    m_pBody = nullptr;
    m_arrSegmentBody.clear();
    m_bSynced = false;
}

// The old body goes first, even when no new one can be made, so m_pBody and the result agree. The
// result can be null and must be tested; a new body has neither shape nor mass until
// setupShapeByProperty runs.
dxb2Body *Engine_Physics_Item::CreateBody(const b2Vec2 &position, float fAngle)
{
    DestroyBody();
    if (!m_pB2World)
        return nullptr;
    dxb2BodyDef def;
    def.position = position;
    def.angle = fAngle;
    def.userData = m_pObject;
    m_pBody = m_pB2World->CreateBody(&def);
    return m_pBody;
}

// The sign flips because the two angles run opposite ways: 9000, a quarter turn, gives -pi/2.
double Engine_Physics_Item::BodyAngleOfRotation(unsigned short wRotation)
{
    return double(wRotation) / 100.0 * (-2.0 * kPi) / 360.0;
}

double Engine_Physics_Item::ObjectBodyAngle() const
{
    auto *g = dynamic_cast<CGeometryObject *>(m_pObject);
    return g && m_nGraphicType == PolygonGraphic ? BodyAngleOfRotation(g->GetRotateAngle()) : 0.0;
}

// The shape has to be on the body before the mass is set, because both ways of working out a mass
// read the body's shapes. A fixed item leaves the caller's density, friction and restitution in
// the definition.
void Engine_Physics_Item::setupShapeByProperty(dxb2ShapeDef *pDef)
{
    if (!m_pBody || !pDef)
        return;
    if (m_material.bMovable) {
        if (m_material.bUseDensity)
            pDef->density = float(m_material.dDensity);
        pDef->friction = float(m_material.dFriction);
        pDef->restitution = float(m_material.dRestitution);
    }
    m_pBody->CreateShape(pDef);
    dxb2MassData mass;
    if (!m_material.bMovable) {
        m_pBody->SetMass(&mass); // fixed in place: static
    } else if (m_material.bUseDensity) {
        m_pBody->SetMassFromShapes();
    } else {
        m_pBody->ComputeMassFromShapes(&mass);
        // Only the mass figure is replaced; the rest of the structure keeps what
        // ComputeMassFromShapes put there. An infinite or NaN mass becomes 0.
        mass.mass = std::isfinite(m_material.dMass) ? float(m_material.dMass) : 0.0f;
        m_pBody->SetMass(&mass);
    }
}

// Must run while the outline stands at the object's present rotation, because that rotation is
// stored at the end as the angle the outline belongs to. Later turns are measured from it.
void Engine_Physics_Item::backupInitData()
{
    auto *g = dynamic_cast<CGeometryObject *>(m_pObject);
    if (!g || (m_nGraphicType != PolygonGraphic && m_nGraphicType != CircleGraphic))
        return;
    PhysicsWorldBackupData &b = m_backup;
    b.m_nCount = g->m_nPointCount;
    b.m_arrRelative.resize(b.m_nCount);
    b.m_arrArea.resize(b.m_nCount);
    const QPoint position(g->m_nX, g->m_nY);
    for (int i = 0; i < b.m_nCount; ++i) {
        b.m_arrRelative[i] = g->m_ptPoints[i];
        b.m_arrArea[i] = DXAddClamped(position, g->m_ptPoints[i]);
    }
    b.m_nX = g->m_nX;
    b.m_nY = g->m_nY;
    std::fill(std::begin(b.m_nRect), std::end(b.m_nRect), 0);
    if (m_nGraphicType == PolygonGraphic) {
        QPoint centre;
        g->GetPtCenterForParentArea(centre);
        b.m_ptCentreOffset = QPoint(DXClampToInt(qint64(centre.x()) - g->m_nX), DXClampToInt(qint64(centre.y()) - g->m_nY));
        b.m_dRadius = 0.0;
    } else {
        b.m_ptCentreOffset = QPoint(g->m_nWidth / 2, g->m_nHeight / 2);
        // Point 0 is taken as the circle's centre and point 1 as a point on its rim; with fewer
        // than two points half the frame's height serves as the radius.
        b.m_dRadius = g->m_nPointCount >= 2 ? Distance(g->m_ptPoints[1], g->m_ptPoints[0]) : g->m_nHeight / 2;
    }
    m_dReferenceAngle = ObjectBodyAngle();
}

// Turns the saved outline by the whole angle since it was taken, not the current points by the
// last change, so rounding to whole units does not add up over many steps.
void Engine_Physics_Item::rotateInPhysicsWorld()
{
    auto *g = dynamic_cast<CGeometryObject *>(m_pObject);
    if (!g || !m_pBody)
        return;
    const b2Vec2 p = m_pBody->GetPosition();
    const float a = m_pBody->GetAngle();
    const bool turned = !(double(a) == m_dBodyAngle);
    // The floats are compared exactly, so the smallest move is still carried over. m_bSynced lets
    // the first call for a new body through even at (0, 0), where the stored values start.
    if (!turned && m_bSynced && p.x == m_fSyncedX && p.y == m_fSyncedY)
        return;
    // The shift of the area's lines, and where the frame stood: a floating
    // body's frame moves with its position alone, so its corner after the
    // move follows from these without working the lines out again (which
    // walks up every area the frame stands in), as long as no edge meets
    // the limits of the coordinates.
    CDrawObject *area = g->GetParentAreaObject();
    const QPoint at = g->GetRect().topLeft();
    const QPoint origin = area ? area->GetRect().topLeft() : QPoint();
    const QPoint shift = area ? QPoint(DXClampToInt(qint64(at.x()) - origin.x() - g->m_nX),
                                       DXClampToInt(qint64(at.y()) - origin.y() - g->m_nY))
                              : QPoint();
    const qint64 fromX = g->m_nX, fromY = g->m_nY;
    const PhysicsWorldBackupData &b = m_backup;
    // With a point count that no longer matches, the saved outline is left unused and the object
    // moves without turning.
    const bool outline = b.m_nCount == g->m_nPointCount && b.m_arrRelative.size() == b.m_nCount;
    const double turn = double(a) - m_dReferenceAngle;
    if (m_nGraphicType == PolygonGraphic) {
        if (turned && outline && b.m_nCount > 0) {
            int minX = 0, minY = 0, maxX = 0, maxY = 0;
            for (int i = 0; i < b.m_nCount; ++i) {
                const QPoint q = RotatePoint(b.m_arrRelative[i], b.m_ptCentreOffset, -turn);
                g->m_ptPoints[i] = q;
                minX = i ? std::min(minX, q.x()) : q.x();
                minY = i ? std::min(minY, q.y()) : q.y();
                maxX = i ? std::max(maxX, q.x()) : q.x();
                maxY = i ? std::max(maxY, q.y()) : q.y();
            }
            // The outline starts at the frame's corner, as a committed one does.
            for (int i = 0; i < b.m_nCount; ++i)
                g->m_ptPoints[i] -= QPoint(minX, minY);
            // Both edges belong to the frame, hence the + 1: minX -50 and maxX 149 give a width of
            // 200.
            g->m_nWidth = DXClampToInt(qint64(maxX) - minX + 1);
            g->m_nHeight = DXClampToInt(qint64(maxY) - minY + 1);
            QPoint centre;
            // The centre lies elsewhere in the new frame, so its offset is taken again here, while
            // m_nX and m_nY still hold the old position it is measured from.
            g->GetPtCenterForParentArea(centre);
            m_nCentreOffsetX = DXClampToInt(qint64(centre.x()) - g->m_nX);
            m_nCentreOffsetY = DXClampToInt(qint64(centre.y()) - g->m_nY);
        }
        if (turned)
            m_dBodyAngle = a;
        // The body stands at the centre in area coordinates. A body at 30 with a centre offset of
        // 500 and no shift gives 3000 - 500 = 2500.
        g->m_nX = toDocument(p.x, double(m_nCentreOffsetX) + shift.x());
        g->m_nY = toDocument(p.y, double(m_nCentreOffsetY) + shift.y());
    } else if (m_nGraphicType == CircleGraphic) {
        if (turned && outline) {
            // Point 0 is the pivot and is itself written on the first pass; while it equals its
            // saved copy it maps onto itself, and the others turn about a fixed centre.
            for (int i = 0; i < b.m_nCount; ++i)
                g->m_ptPoints[i] = RotatePoint(b.m_arrRelative[i], g->m_ptPoints[0], -turn);
            if (b.m_nCount > 0) {
                m_nCentreOffsetX = g->m_ptPoints[0].x();
                m_nCentreOffsetY = g->m_ptPoints[0].y();
            }
        }
        if (turned)
            m_dBodyAngle = a;
        g->m_nX = toDocument(p.x, double(float(g->m_nWidth / 2)) + shift.x());
        g->m_nY = toDocument(p.y, double(float(g->m_nHeight / 2)) + shift.y());
    } else {
        return;
    }
    const qint64 toX = qint64(at.x()) + g->m_nX - fromX, toY = qint64(at.y()) + g->m_nY - fromY;
    const auto inside = [](qint64 v) { return v > std::numeric_limits<int>::min() && v < std::numeric_limits<int>::max(); };
    // A corner at either end of the int range may have been clamped, and adding the move to it
    // would give a wrong place, so such frames, like embedded objects, ask GetRect again.
    const bool follows = !g->IsEmbedObject() && inside(at.x()) && inside(at.y()) && inside(toX) && inside(toY);
    placeWorkingPoints(g, follows ? QPoint(int(toX), int(toY)) : g->GetRect().topLeft());
    m_fSyncedX = p.x;
    m_fSyncedY = p.y;
    m_bSynced = true;
}

namespace {

// Material, forces and their two flags, as the physics and motion pages
// edit them.
constexpr int kPageValuesSize = 4 * 8 + 2 + 5 * 8 + 2;

} // namespace

// This order is shared by the stored record and the page values; readPageValues and
// kPageValuesSize have to change with it.
void Engine_Physics_Item::writePageValues(QIODevice *pDevice) const
{
    for (double v : {m_material.dDensity, m_material.dRestitution, m_material.dFriction, m_material.dMass})
        DxWrite<double>(pDevice, v);
    DxWrite<quint8>(pDevice, m_material.bMovable);
    DxWrite<quint8>(pDevice, m_material.bUseDensity);
    for (double v : {m_dForceStrength, m_dForceDirection, m_dTorqueStrength, m_dImpulseStrength, m_dImpulseDirection})
        DxWrite<double>(pDevice, v);
    DxWrite<quint8>(pDevice, m_byApplyForce);
    DxWrite<quint8>(pDevice, m_byContinuous);
}

bool Engine_Physics_Item::readPageValues(QIODevice *pDevice)
{
    PhicsObjectPorpertyStuct m;
    double force[5] = {};
    quint8 apply = 0, continuous = 0;
    bool ok = true;
    for (double *v : {&m.dDensity, &m.dRestitution, &m.dFriction, &m.dMass})
        ok = ok && DxRead(pDevice, *v);
    ok = ok && DxRead(pDevice, m.bMovable) && DxRead(pDevice, m.bUseDensity);
    for (double &v : force)
        ok = ok && DxRead(pDevice, v);
    ok = ok && DxRead(pDevice, apply) && DxRead(pDevice, continuous);
    if (!ok)
        return false;
    m_material = m;
    m_dForceStrength = force[0];
    m_dForceDirection = force[1];
    m_dTorqueStrength = force[2];
    m_dImpulseStrength = force[3];
    m_dImpulseDirection = force[4];
    m_byApplyForce = apply;
    m_byContinuous = continuous;
    // SetPageValues comes through here too, so values edited on a page count as the object's own
    // just as those from a record do.
    m_bValuesGiven = true;
    return true;
}

QByteArray Engine_Physics_Item::PageValues() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writePageValues(&buffer);
    return buffer.data();
}

void Engine_Physics_Item::SetPageValues(const QByteArray &values)
{
    // Data of another size than the 76 bytes PageValues makes (32 + 2 + 40 + 2) is dropped whole.
    if (values.size() != kPageValuesSize)
        return;
    QBuffer buffer;
    buffer.setData(values);
    buffer.open(QIODevice::ReadOnly);
    readPageValues(&buffer);
}

// The body gets 100 times the stored strength, with 0 degrees to the right and 90 up the page:
// strength 2 at 90 degrees gives about (0, -200). A force that is not continuous acts for one call
// and then clears its flag.
void Engine_Physics_Item::updateForce()
{
    if (!m_pBody || !m_byApplyForce)
        return;
    const double t = m_dForceDirection * kPi / 180.0;
    const float f = float(m_dForceStrength * 100.0);
    const float fx = float(std::cos(t)) * f;
    const float fy = float(std::sin(t)) * f;
    // Up the page is -y in the world.
    m_pBody->ApplyForce(b2Vec2(fx, -fy), m_pBody->GetPosition());
    if (!m_byContinuous)
        m_byApplyForce = 0;
}

void Engine_Physics_Item::write(QIODevice *pDevice)
{
    DxWrite<double>(pDevice, m_dBodyAngle);
    DxWrite<qint32>(pDevice, m_nCentreOffsetX);
    DxWrite<qint32>(pDevice, m_nCentreOffsetY);
    writePageValues(pDevice);
    DxWrite<quint8>(pDevice, quint8(m_nGraphicType & 0xFF));

    const PhysicsWorldBackupData &b = m_backup;
    // The smallest of the three counts is written, so the record does not promise points it lacks:
    // a count of 6 with lists of 6 and 4 stores 4 of each.
    const qint32 n = qint32(std::min<qint64>({qint64(b.m_nCount), b.m_arrRelative.size(), b.m_arrArea.size()}));
    DxWrite<qint32>(pDevice, std::max(0, n));
    DxWrite<qint32>(pDevice, qint32(b.m_nX));
    DxWrite<qint32>(pDevice, qint32(b.m_nY));
    if (n > 0) {
        writePoints(pDevice, b.m_arrRelative.mid(0, n));
        writePoints(pDevice, b.m_arrArea.mid(0, n));
    }
    DxWrite<qint32>(pDevice, b.m_ptCentreOffset.x());
    DxWrite<qint32>(pDevice, b.m_ptCentreOffset.y());
    for (qint32 v : b.m_nRect)
        DxWrite<qint32>(pDevice, v);
    DxWrite<double>(pDevice, b.m_dRadius);
    DxWriteEndMark(pDevice);

    float angle = 0, x = 0, y = 0;
    if (m_pBody) {
        angle = m_pBody->GetAngle();
        x = m_pBody->GetPosition().x;
        y = m_pBody->GetPosition().y;
    }
    DxWrite<float>(pDevice, angle);
    DxWrite<float>(pDevice, x);
    DxWrite<float>(pDevice, y);
    DxWriteEndMark(pDevice);
}

// On failure the item may be half changed, as the angle, offsets and page values are set before
// later fields are read; m_backup is replaced only once both parts of the record were read.
// DXBindPhysicsItem therefore deletes an item whose read fails.
bool Engine_Physics_Item::read(QIODevice *pDevice)
{
    if (!pDevice)
        return false;
    bool ok = DxRead(pDevice, m_dBodyAngle) && DxRead(pDevice, m_nCentreOffsetX) && DxRead(pDevice, m_nCentreOffsetY);
    quint8 kind = 0;
    ok = ok && readPageValues(pDevice) && DxRead(pDevice, kind);
    if (!ok)
        return false;
    m_nGraphicType = kind;

    PhysicsWorldBackupData b;
    // The count is checked against the bytes left before anything is sized by it: 10 points need 2
    // x 10 x 8 = 160 bytes.
    qint32 n = 0, x = 0, y = 0;
    if (!DxRead(pDevice, n) || !DxRead(pDevice, x) || !DxRead(pDevice, y))
        return false;
    // The two outlines of n points each must lie within the record.
    if (n < 0 || qint64(n) * 16 > pDevice->bytesAvailable())
        return false;
    b.m_nCount = n;
    b.m_nX = x;
    b.m_nY = y;
    readPoints(pDevice, b.m_arrRelative, n, ok);
    readPoints(pDevice, b.m_arrArea, n, ok);
    qint32 ox = 0, oy = 0;
    ok = ok && DxRead(pDevice, ox) && DxRead(pDevice, oy);
    for (qint32 &v : b.m_nRect)
        ok = ok && DxRead(pDevice, v);
    ok = ok && DxRead(pDevice, b.m_dRadius);
    if (!ok)
        return false;
    b.m_ptCentreOffset = bounded(ox, oy);
    skipBlocks(pDevice);

    float angle = 0, bx = 0, by = 0;
    if (!DxRead(pDevice, angle) || !DxRead(pDevice, bx) || !DxRead(pDevice, by))
        return false;
    m_backup = b;
    // The shape comes from the object (its adjustshapeFromFile). A body
    // state no world can hold puts the body at the origin, as a record
    // written without a body reads.
    if (!CreateBody(b2Vec2(bx, by), angle))
        CreateBody(b2Vec2(0.0f, 0.0f), 0.0f);
    skipBlocks(pDevice);
    return true;
}

QByteArray DXPhysicsItemRecord(CDrawObject *pObject)
{
    if (!pObject)
        return QByteArray();
    if (!pObject->m_pPhysicsItem)
        return pObject->HasPhysicsItemRecord() ? pObject->PhysicsItemRecord() : QByteArray();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    pObject->m_pPhysicsItem->write(&buffer);
    DxWriteEndMark(&buffer);
    return buffer.data();
}

void DXBindPhysicsItem(CDrawObject *pObject)
{
    if (!pObject)
        return;
    auto *pWorld = dynamic_cast<Engine_Physics_World *>(DXParentWorld(pObject));
    Engine_Active_Item *pOld = pObject->m_pPhysicsItem;
    if (pOld && pWorld && pOld->m_pWorld == pWorld)
        return;
    // The record is taken while the object still points at the old item, because
    // DXPhysicsItemRecord writes it from there; clearing the pointer first would lose the state.
    if (pOld) {
        // Leaving its world, the object keeps what the item knew.
        pObject->SetPhysicsItemRecord(DXPhysicsItemRecord(pObject));
        pObject->m_pPhysicsItem = nullptr;
        delete pOld;
    }
    if (!pWorld)
        return;
    // Without a kept record the new item has no body yet, whereas a successful read makes one.
    auto *pItem = new Engine_Physics_Item(pObject, pWorld);
    if (pObject->HasPhysicsItemRecord()) {
        QBuffer buffer;
        buffer.setData(pObject->PhysicsItemRecord());
        buffer.open(QIODevice::ReadOnly);
        if (!pItem->read(&buffer)) {
            // Not an item record this world reads: the bytes stay as they are.
            delete pItem;
            return;
        }
        pObject->ClearPhysicsItemRecord();
    }
    pObject->m_pPhysicsItem = pItem;
}
