#ifndef DXB2BODY_H
#define DXB2BODY_H

// A rigid body of a dxb2World, made from a definition. Mass 0 makes a
// static body; shapes change no mass until SetMass or SetMassFromShapes;
// a body whose shapes leave the world's box is frozen: it stops where it
// is and takes part in nothing more.

#include "simulation/dxb2math.h"
#include "simulation/dxb2shape.h"

class b2Body;
class dxb2World;

struct dxb2BodyDef
{
    dxb2MassData massData;
    void* userData = nullptr;
    b2Vec2 position = b2Vec2(0.0f, 0.0f);
    float angle = 0.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    bool allowSleep = true;
    bool isSleeping = false;
    bool fixedRotation = false;
    bool isBullet = false;
};

class dxb2Body
{
public:
    // Null when the definition is one Box2D cannot take (a polygon with no
    // area, a circle of no radius, non-finite numbers).
    dxb2Shape* CreateShape(const dxb2ShapeDef* def);
    void DestroyShape(dxb2Shape* shape);
    int GetShapeCount() const;

    void SetMass(const dxb2MassData* massData);
    void SetMassFromShapes();
    // The mass the shapes give at their densities (the centre is the shapes'
    // centroid when they weigh nothing).
    void ComputeMassFromShapes(dxb2MassData* massData) const;
    float GetMass() const;
    float GetInertia() const; // about the centre of mass

    // Places the body; false, and frozen, when it leaves the world's box (a
    // frozen body is not moved).
    bool SetXForm(const b2Vec2& position, float angle);
    b2Vec2 GetPosition() const;
    float GetAngle() const;
    b2Vec2 GetWorldCenter() const;
    b2Vec2 GetLocalCenter() const;

    void SetLinearVelocity(const b2Vec2& v);
    b2Vec2 GetLinearVelocity() const;
    void SetAngularVelocity(float w);
    float GetAngularVelocity() const;
    // Force and torque for the next step; both wake the body.
    void ApplyForce(const b2Vec2& force, const b2Vec2& point);
    void ApplyTorque(float torque);
    void ApplyImpulse(const b2Vec2& impulse, const b2Vec2& point);

    bool IsStatic() const;
    bool IsFrozen() const { return m_bFrozen; }
    bool IsSleeping() const;
    void WakeUp();
    void PutToSleep();

    void* GetUserData() const { return m_pUserData; }
    void SetUserData(void* data) { m_pUserData = data; }
    dxb2World* GetWorld() const { return m_pWorld; }
    b2Body* GetB2Body() const { return m_pBody; }

private:
    friend class dxb2World;
    dxb2Body(dxb2World* world, b2Body* body, void* userData);
    ~dxb2Body() = default;
    dxb2Body(const dxb2Body&) = delete;
    dxb2Body& operator=(const dxb2Body&) = delete;

    // Box2D recomputes a dynamic body's mass whenever its fixtures change;
    // the older engine left it as it was set.
    void KeepMassAcross(void (*change)(b2Body*, void*), void* arg);
    void Freeze();
    bool IsInWorldBox() const;

    dxb2World* m_pWorld;
    b2Body* m_pBody;
    void* m_pUserData;
    dxb2MassData m_massData; // as last set; Box2D's own is rebuilt from it
    bool m_bFrozen = false;
};

#endif // DXB2BODY_H
