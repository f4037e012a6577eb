#ifndef PHYSICSITEM_H
#define PHYSICSITEM_H

// The item binding one drawing object to a rigid-body world: the object's
// body, its material, an applied force and the reference outline the object
// is redrawn from as its body turns. Stored with the object as block 9861.

#include "foundation/physicsbody.h"
#include "simulation/activeworld.h"

#include <QtCore/QPoint>
#include <QtCore/QVector>

class dxb2Body;
class dxb2World;
struct dxb2ShapeDef;
class Engine_Physics_World;
struct b2Vec2;

// The reference outline, taken when the body gets its shape.
struct PhysicsWorldBackupData
{
    qint32 m_nCount = 0;
    QVector<QPoint> m_arrRelative; // relative to the object's position
    QVector<QPoint> m_arrArea;     // in the coordinates of the object's area
    QPoint m_ptCentreOffset;       // centre minus position, 0.01 mm
    qint32 m_nRect[4] = {0, 0, 0, 0}; // left, top, width, height; kept empty
    qint64 m_nX = 0;               // the object's position then
    qint64 m_nY = 0;
    double m_dRadius = 0.0;        // a circle body's radius, 0.01 mm
};

class Engine_Physics_Item : public Engine_Active_Item
{
public:
    enum PhysicsGraphicType { PolygonGraphic = 0, CircleGraphic = 1 };

    // Links the object to the world with the first material values; the
    // object keeps the item in its item pointer.
    Engine_Physics_Item(CDrawObject *pObject, Engine_Physics_World *pWorld);
    ~Engine_Physics_Item() override;

    bool read(QIODevice *pDevice) override;
    void write(QIODevice *pDevice) override;
    void Detach() override;
    void OnObjectRemoved() override;
    QByteArray PageValues() const override;
    void SetPageValues(const QByteArray &values) override;

    void setGraphicType(PhysicsGraphicType type) { m_nGraphicType = type; }
    PhysicsGraphicType getGraphicType() const { return PhysicsGraphicType(m_nGraphicType); }
    // Completes the definition from the material, gives the body the shape
    // and sets its mass: a fixed-position item, or one weighing nothing, is
    // static.
    void setupShapeByProperty(dxb2ShapeDef *pDef);
    void backupInitData();
    // The body's place and turn carried into the object.
    void rotateInPhysicsWorld();
    void updateForce();
    void setupForce() { updateForce(); }

    // A new body at position (world units) and angle in place of the old.
    dxb2Body *CreateBody(const b2Vec2 &position, float fAngle);
    void DestroyBody();
    // Body angle of a rotation in 1/100 degree (y runs down the page).
    static double BodyAngleOfRotation(unsigned short wRotation);
    // The body angle an object's outline stands at: its rotation for
    // polygon bodies, 0 for circles.
    double ObjectBodyAngle() const;

    Engine_Physics_World *m_pPhysicsWorld = nullptr;
    dxb2World *m_pB2World = nullptr;
    dxb2Body *m_pBody = nullptr;
    QVector<dxb2Body *> m_arrSegmentBody;
    double m_dBodyAngle = 0.0; // at the last synchronisation
    qint32 m_nCentreOffsetX = 0;
    qint32 m_nCentreOffsetY = 0;
    // Density, restitution, friction, mass, movable, mass from density:
    // what the body's physics page edits.
    PhicsObjectPorpertyStuct m_material;
    double m_dForceStrength = 0.0;
    double m_dForceDirection = 0.0; // degrees
    double m_dTorqueStrength = 0.0;
    double m_dImpulseStrength = 0.0;
    double m_dImpulseDirection = 0.0;
    quint8 m_byApplyForce = 1;
    quint8 m_byContinuous = 0;
    // The material and forces are the object's own (read from its record,
    // the class's defaults taken, set by what made it): a body made again
    // for it, as when undo or redo puts it back, keeps them.
    bool m_bValuesGiven = false;
    qint32 m_nGraphicType = PolygonGraphic;
    PhysicsWorldBackupData m_backup;
    // The body angle the reference outline was taken at (not stored: an
    // outline read back stands at its object's rotation again). The object
    // is drawn turned by the body's angle less this one.
    double m_dReferenceAngle = 0.0;

private:
    // Material, forces and their two flags, as the item record holds them;
    // a read that fails leaves them as they are.
    void writePageValues(QIODevice *pDevice) const;
    bool readPageValues(QIODevice *pDevice);
    // Where the object was last put after its body; a body that has not
    // moved since (one at rest) leaves its object as it is.
    float m_fSyncedX = 0.0f;
    float m_fSyncedY = 0.0f;
    bool m_bSynced = false;
};

// What turns an object's stored position into its place in its area (world
// coordinates run from the area's top left): an object anchored to a line
// keeps its y from that line's top.
QPoint DXAreaShift(CDrawObject *pObject);

// Binds an object to the rigid-body world of its area: an item in that
// world (made from the object's kept item record when it has one), none
// when the area holds no such world. An item of another world is given up,
// its record kept with the object.
void DXBindPhysicsItem(CDrawObject *pObject);
// The item record an object keeps while no world holds it: the item's
// record when it has one (with the block's closing 0).
QByteArray DXPhysicsItemRecord(CDrawObject *pObject);

#endif // PHYSICSITEM_H
