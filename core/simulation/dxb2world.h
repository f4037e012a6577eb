#ifndef DXB2WORLD_H
#define DXB2WORLD_H

// A rigid-body world with a bounding box, gravity and sleeping. It owns its
// bodies and joints; Step advances it and freezes the bodies that left the
// box.

#include "simulation/dxb2body.h"
#include "simulation/dxb2joint.h"
#include "simulation/dxb2math.h"

#include <box2d/b2_world.h>

class dxb2World
{
public:
    dxb2World(const b2AABB& worldAABB, const b2Vec2& gravity, bool doSleep);
    ~dxb2World();
    dxb2World(const dxb2World&) = delete;
    dxb2World& operator=(const dxb2World&) = delete;

    dxb2Body* CreateBody(const dxb2BodyDef* def);
    // Destroys the body with its shapes and the joints that hold it.
    void DestroyBody(dxb2Body* body);
    // Null for an unknown kind of joint or one without two bodies.
    dxb2Joint* CreateJoint(const dxb2JointDef* def);
    void DestroyJoint(dxb2Joint* joint);

    // One time step, the velocity and the position constraints each solved
    // iterations times.
    void Step(float timeStep, int iterations);

    const b2AABB& GetWorldAABB() const { return m_worldAABB; }
    // A body frozen outside the old box stays frozen, as in the older engine.
    void SetWorldAABB(const b2AABB& worldAABB) { m_worldAABB = worldAABB; }
    b2Vec2 GetGravity() const { return m_world.GetGravity(); }
    void SetGravity(const b2Vec2& gravity) { m_world.SetGravity(gravity); }
    int GetBodyCount() const { return m_world.GetBodyCount(); }
    int GetJointCount() const { return m_world.GetJointCount(); }
    b2World* GetB2World() { return &m_world; }

private:
    b2World m_world;
    b2AABB m_worldAABB;
};

#endif // DXB2WORLD_H
