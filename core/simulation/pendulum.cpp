/*
 * Builds two jointed objects in the physics world, copies their simulated positions back into
 * drawing points and paints them. Edits and file loading both end in one builder per object, which
 * either makes the main body anew or keeps the one that was read, then makes the other bodies and
 * joints again. While the world runs, body positions come back through relativePoint, the inverse
 * of worldPoint, and the drawing methods use the updated points. The main body sits in the item's
 * m_pBody and the others in m_arrSegmentBody, whose order the chain relies on when it reads
 * positions back.
 */
#include "simulation/pendulum.h"

#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "simulation/dxb2world.h"
#include "simulation/physicsitem.h"
#include "simulation/physicsworld.h"
#include "simulation/rigidmaker.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Object coordinates are divided by this on the way into the world and multiplied by it on the way
// back.
constexpr double kUnit = Engine_Physics_World::kUnit;

// A point of the object (relative to its position) in world units.
b2Vec2 worldPoint(CDrawObject *object, QPoint relative)
{
    // The area shift added here is subtracted again in relativePoint; the two must change together
    // or objects would drift at every read-back.
    const QPoint shift = DXAreaShift(object);
    return b2Vec2(float((double(object->m_nX) + relative.x() + shift.x()) / kUnit),
                  float((double(object->m_nY) + relative.y() + shift.y()) / kUnit));
}

// The object's relative point of a world position, truncated.
QPoint relativePoint(CDrawObject *object, const b2Vec2 &p)
{
    const QPoint shift = DXAreaShift(object);
    return QPoint(DXTruncToInt(double(p.x) * kUnit - object->m_nX - shift.x()),
                  DXTruncToInt(double(p.y) * kUnit - object->m_nY - shift.y()));
}

// A static body of one box at a world point, kept with the item's further
// bodies (destroyed whenever the item's body is).
dxb2Body *staticBox(Engine_Physics_Item *item, const b2Vec2 &at, float hx, float hy)
{
    // No mass is ever set on this body, and in Box2D a body without mass is static.
    dxb2BodyDef def;
    def.position = at;
    def.userData = item->m_pObject;
    dxb2Body *body = item->m_pB2World->CreateBody(&def);
    if (!body)
        return nullptr;
    dxb2PolygonDef box;
    box.SetAsBox(hx, hy);
    body->CreateShape(&box);
    item->m_arrSegmentBody.append(body);
    return body;
}

// Initialize works out the local anchors from where the bodies are now, so both must already stand
// in their starting positions. A null body, as staticBox may return, simply gives no joint.
void pin(dxb2World *world, dxb2Body *a, dxb2Body *b, const b2Vec2 &anchor)
{
    if (!a || !b)
        return;
    dxb2RevoluteJointDef def;
    def.Initialize(a, b, anchor);
    world->CreateJoint(&def);
}

// Working points follow the defining points of an object moved by its body.
void placeWorkingPoints(CGeometryObject *g)
{
    const QPoint origin = g->GetRect().topLeft();
    for (int i = 0; i < g->m_nPointCount; ++i)
        g->m_ptWorkPoints[i] = DXAddClamped(origin, g->m_ptPoints[i]);
}

} // namespace

// --- pendulum ----------------------------------------------------------------------------------

CDrawObject_Active_PhysicsPendulum::CDrawObject_Active_PhysicsPendulum(unsigned short n, long width, long height)
    : CDXRigidObject(n, width, height)
{
    // With a height of 100 the suspension lies at y = -150 and the bob at y = 80, both at x = 0.
    // Point 1 starts apart at (width, height) and joins point 2 at the first drag of either or the
    // first read-back from the simulation.
    if (m_nPointCount >= 3) {
        m_ptPoints[0] = QPoint(0, DXTruncToInt(-1.5 * double(height)));
        m_ptPoints[1] = QPoint(int(width), int(height));
        m_ptPoints[2] = QPoint(0, DXTruncToInt(0.8 * double(height)));
    }
    m_propFill.m_nKind = 4;
    m_propFill.m_nPattern = 100;
}

void CDrawObject_Active_PhysicsPendulum::Assign(CDrawObject *pSrc)
{
    CDXRigidObject::Assign(pSrc);
    if (auto *src = dynamic_cast<CDrawObject_Active_PhysicsPendulum *>(pSrc))
        m_dBobSize = src->m_dBobSize;
}

void CDrawObject_Active_PhysicsPendulum::ChangingSize(int dx, int dy)
{
    // The drag type is used as the index of the dragged point; values outside 0 to 2 change
    // nothing.
    const int k = m_nDragType;
    if (m_nPointCount < 3 || k < 0 || k > 2)
        return;
    if (k == 0) {
        m_ptWorkPoints[0] = DXAddClamped(m_ptWorkPoints[0], QPoint(dx, dy));
        return;
    }
    // Point k is read before either point is written, so dragging point 1 brings the bob to the
    // string's end rather than the other way round.
    m_ptWorkPoints[2] = DXAddClamped(m_ptWorkPoints[k], QPoint(dx, dy));
    m_ptWorkPoints[1] = m_ptWorkPoints[2];
}

void CDrawObject_Active_PhysicsPendulum::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 3)
        return;
    const tagDrawModes modes = DXRigidDrawModes(this);
    // The size goes straight into drawing coordinates, so a value that is not finite counts as 0
    // and a huge one stops at 1000 pixels.
    const double s = std::isfinite(m_dBobSize) ? std::clamp(m_dBobSize, 0.0, 1000.0) : 0.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black));
    const QPointF top(p[0]);
    painter.drawLine(top - QPointF(2 * s, 0), top + QPointF(2 * s, 0));
    // Ten slanting strokes hatch the support. With s = 20 the bar runs from -40 to 40, the strokes
    // start at -40, -32 and so on up to 32, and each goes 8 pixels right and about 6.7 up.
    for (int k = 0; k < 10; ++k) {
        const QPointF from = top + QPointF(-2 * s + k * 2 * s / 5, 0);
        painter.drawLine(from, from + QPointF(2 * s / 5, -s / 3));
    }
    // From here on the drawing is in the string's own axes: the suspension is the origin and the
    // bob lies at (length, 0), whatever the angle.
    const QPoint axis[2] = {p[0], p[2]};
    const double length = Distance(p[0], p[2]);
    DxQtCorrect_UseRotateTransformDrawMode(painter, axis, 2);
    m_propLine.Select(painter, modes);
    painter.drawLine(QPointF(0, 0), QPointF(length, 0));
    m_propFill.Select(painter, modes);
    painter.drawEllipse(QPointF(length, 0), s, s);
    painter.restore();
}

void CDrawObject_Active_PhysicsPendulum::BuildBodies(bool bReadBob)
{
    Engine_Physics_Item *item = DXRigidItem(this);
    if (!item || m_nPointCount < 3)
        return;
    dxb2Body *bob = nullptr;
    if (bReadBob) {
        // The body read with the pendulum stays; its anchor is made anew.
        bob = item->m_pBody;
        if (!bob)
            return;
        // Destroying a body in Box2D also destroys the joints attached to it, so the old anchor
        // takes its joint along and the bob is not pinned twice.
        for (dxb2Body *b : qAsConst(item->m_arrSegmentBody))
            item->m_pB2World->DestroyBody(b);
        item->m_arrSegmentBody.clear();
    } else {
        bob = item->CreateBody(worldPoint(this, m_ptPoints[2]), 0.0f);
        if (!bob)
            return;
    }
    dxb2CircleDef circle;
    circle.radius = float(m_dBobSize * 0.25);
    // The test is made after the conversion to float, so a double too large for float is caught as
    // infinity, and the negated comparison also turns away NaN. The default size 20 gives a radius
    // of 5. A refused radius removes the bob as well, leaving no half-built pendulum.
    if (!(circle.radius > 0) || !std::isfinite(circle.radius)) {
        item->DestroyBody();
        return;
    }
    item->setupShapeByProperty(&circle);
    const b2Vec2 anchorAt = worldPoint(this, m_ptPoints[0]);
    // The joint sits at the suspension, not at the bob's centre, so the distance between them
    // stays fixed and acts as the string.
    pin(item->m_pB2World, staticBox(item, anchorAt, 10.0f, 2.0f), bob, anchorAt);
}

void CDrawObject_Active_PhysicsPendulum::adjustshape() { BuildBodies(false); }
void CDrawObject_Active_PhysicsPendulum::adjustshapeFromFile() { BuildBodies(true); }

// Only points 1 and 2 follow the body; the object's position and the suspension stay, since the
// anchor is static. The working points are refreshed afterwards because they are derived from the
// defining points.
void CDrawObject_Active_PhysicsPendulum::CDrawObjectAdjustActive()
{
    Engine_Physics_Item *item = DXRigidItem(this);
    if (!item || !item->m_pBody || m_nPointCount < 3)
        return;
    m_ptPoints[2] = m_ptPoints[1] = relativePoint(this, item->m_pBody->GetPosition());
    placeWorkingPoints(this);
}

void CDrawObject_Active_PhysicsPendulum::ActiveAdjustCDrawObject()
{
    // A moved or reshaped pendulum hangs from its new suspension: the
    // anchor does not move with a bob placed on its own.
    if (DXRigidItem(this))
        adjustshape();
}

// --- pressure floor ----------------------------------------------------------------------------

CDrawObject_Active_Physics_Pressure_Floor::CDrawObject_Active_Physics_Pressure_Floor(unsigned short n, long width,
                                                                                     long height)
    : CDrawObject_Basic_Line(n, width, height)
{
    if (m_nPointCount >= 2) {
        // The line is five times the size given: a width of 100 ends at x = 500. The product is
        // formed in 64 bits before it is clamped, so it cannot overflow on the way.
        m_ptPoints[0] = QPoint(0, 0);
        m_ptPoints[1] = QPoint(DXClampToInt(5 * qint64(width)), DXClampToInt(5 * qint64(height)));
    }
}

void CDrawObject_Active_Physics_Pressure_Floor::Assign(CDrawObject *pSrc)
{
    CDrawObject_Basic_Line::Assign(pSrc);
    if (auto *src = dynamic_cast<CDrawObject_Active_Physics_Pressure_Floor *>(pSrc))
        m_arrSegment = src->m_arrSegment;
}

void CDrawObject_Active_Physics_Pressure_Floor::CreateB2Body()
{
    if (DXRigidItem(this))
        adjustshape();
}

// Lays the chain as anchor, kSegments bodies and anchor again, each body pinned to the one before
// it. The anchor is the item's own body, either read or new, and the small bodies go into the
// segment list.
void CDrawObject_Active_Physics_Pressure_Floor::BuildChain(bool bReadAnchor)
{
    Engine_Physics_Item *item = DXRigidItem(this);
    if (!item || m_nPointCount < 2)
        return;
    dxb2World *world = item->m_pB2World;
    // Cleared before the returns below, so a build that stops early leaves an empty chain and
    // DrawNormal falls back to the plain line.
    m_arrSegment.clear();
    dxb2Body *anchor = nullptr;
    if (bReadAnchor) {
        anchor = item->m_pBody;
        if (!anchor)
            return;
        for (dxb2Body *b : qAsConst(item->m_arrSegmentBody))
            world->DestroyBody(b);
        item->m_arrSegmentBody.clear();
    } else {
        anchor = item->CreateBody(worldPoint(this, m_ptPoints[0]), 0.0f);
        if (!anchor)
            return;
    }
    dxb2PolygonDef small;
    small.SetAsBox(0.1f, 0.1f);
    anchor->CreateShape(&small);
    dxb2MassData none;
    anchor->SetMass(&none);
    // Evenly along the line; each joint a tenth of a world unit back along it.
    const QPoint a = m_ptPoints[0], b = m_ptPoints[1];
    const double length = Distance(a, b);
    // A line of no length has no direction, so a fixed step to the left avoids dividing by zero.
    const QPointF back = length > 0 ? QPointF(a - b) * (10.0 / length) : QPointF(-10.0, 0.0);
    dxb2Body *previous = anchor;
    for (int i = 0; i < kSegments; ++i) {
        // The weights sum to kSegments + 1, which leaves the ends free: on a line from 0 to 600
        // the bodies stand at 100, 200, 300, 400 and 500, and their joints at 90, 190, 290, 390
        // and 490.
        const QPoint at = DXBlend(kSegments - i, a, i + 1, b, kSegments + 1);
        // Added even if the body below cannot be made; the two lists then differ in length and
        // CDrawObjectAdjustActive leaves the points alone.
        m_arrSegment.append(at);
        dxb2BodyDef def;
        def.position = worldPoint(this, at);
        def.userData = this;
        dxb2Body *body = world->CreateBody(&def);
        if (!body)
            continue;
        dxb2PolygonDef box;
        box.SetAsBox(0.1f, 0.1f);
        box.density = 1.0f;
        box.friction = 0.2f;
        body->CreateShape(&box);
        // Must follow CreateShape, since the mass is summed from the shapes; without it the body
        // would stay static and the chain would not move.
        body->SetMassFromShapes();
        item->m_arrSegmentBody.append(body);
        pin(world, previous, body, worldPoint(this, at + QPoint(DXTruncToInt(back.x()), DXTruncToInt(back.y()))));
        previous = body;
    }
    // The far end is pinned to the same anchor body, though its box stands at point 0. With no
    // small body made, the anchor would be joined to itself, hence the test.
    if (previous != anchor)
        pin(world, previous, anchor, worldPoint(this, b));
}

void CDrawObject_Active_Physics_Pressure_Floor::adjustshape() { BuildChain(false); }
void CDrawObject_Active_Physics_Pressure_Floor::adjustshapeFromFile() { BuildChain(true); }

void CDrawObject_Active_Physics_Pressure_Floor::CDrawObjectAdjustActive()
{
    Engine_Physics_Item *item = DXRigidItem(this);
    // Point i belongs to body i only while both lists have the same length.
    if (!item || m_arrSegment.isEmpty() || m_arrSegment.size() != item->m_arrSegmentBody.size())
        return;
    for (int i = 0; i < m_arrSegment.size(); ++i)
        m_arrSegment[i] = relativePoint(this, item->m_arrSegmentBody.at(i)->GetPosition());
}

void CDrawObject_Active_Physics_Pressure_Floor::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 2)
        return;
    if (m_arrSegment.isEmpty()) {
        CDrawObject_Basic_Line::DrawNormal(painter, p);
        return;
    }
    // The chain's points are mapped like the control points: by their offset
    // from point 0.
    const QPoint origin = GetRect().topLeft();
    // Taking offsets from point 0 keeps the chain attached to the corner points passed in, even
    // where these differ from the object's own mapped position.
    const QPoint device0 = ToDevice(DXAddClamped(origin, m_ptPoints[0]));
    QVector<QPoint> line;
    line.reserve(m_arrSegment.size() + 2);
    line.append(p[0]);
    for (const QPoint &s : qAsConst(m_arrSegment))
        line.append(p[0] + ToDevice(DXAddClamped(origin, s)) - device0);
    line.append(p[1]);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line.constData(), line.size());
    painter.restore();
}

// An explicit instantiation needs the complete class, which this unit has through its own header.
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_PhysicsPendulum>(const DXClassIdRow &);
template CDrawObject *DXMakeRigidObject<CDrawObject_Active_Physics_Pressure_Floor>(const DXClassIdRow &);
