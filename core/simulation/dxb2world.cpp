/*
 * Keeps a Box2D world and a wrapper object for each of its bodies and joints. The user data
 * pointer of a Box2D object leads to its wrapper, and the wrapper holds the Box2D object, so both
 * have to be made and destroyed together through this class. Definitions are checked before they
 * reach Box2D, and each step ends with a pass that freezes bodies outside the world box.
 */
#include "simulation/dxb2world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_revolute_joint.h>

#include <cmath>

namespace {

constexpr float kMaxCoordinate = 1.0e9f;

bool usable(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }

dxb2Body* wrapperOf(b2Body* b) { return reinterpret_cast<dxb2Body*>(b->GetUserData().pointer); }
dxb2Joint* wrapperOf(b2Joint* j) { return reinterpret_cast<dxb2Joint*>(j->GetUserData().pointer); }

} // namespace

dxb2World::dxb2World(const b2AABB& worldAABB, const b2Vec2& gravity, bool doSleep)
    : m_world(gravity.IsValid() ? gravity : b2Vec2(0.0f, 0.0f)), m_worldAABB(worldAABB)
{
    m_world.SetAllowSleeping(doSleep);
}

dxb2World::~dxb2World()
{
    // Box2D frees its bodies and joints with the world; the wrappers go first.
    for (b2Joint* j = m_world.GetJointList(); j; j = j->GetNext())
        delete wrapperOf(j);
    // GetNext reads the Box2D body, which is still alive after its wrapper is gone.
    for (b2Body* b = m_world.GetBodyList(); b; b = b->GetNext())
        delete wrapperOf(b);
}

dxb2Body* dxb2World::CreateBody(const dxb2BodyDef* def)
{
    if (!def || !usable(def->position.x) || !usable(def->position.y) || !usable(def->angle))
        return nullptr;
    b2BodyDef bd;
    bd.position = def->position;
    bd.angle = def->angle;
    // Negative or non-finite damping counts as none.
    bd.linearDamping = std::isfinite(def->linearDamping) && def->linearDamping > 0 ? def->linearDamping : 0.0f;
    bd.angularDamping = std::isfinite(def->angularDamping) && def->angularDamping > 0 ? def->angularDamping : 0.0f;
    bd.allowSleep = def->allowSleep;
    bd.awake = !def->isSleeping;
    bd.fixedRotation = def->fixedRotation;
    bd.bullet = def->isBullet;
    bd.type = b2_staticBody;
    b2Body* b = m_world.CreateBody(&bd);
    auto* body = new dxb2Body(this, b, def->userData);
    // Step, DestroyBody and the destructor find wrappers only through this pointer, so it has to
    // be set before the body is used.
    b->GetUserData().pointer = reinterpret_cast<uintptr_t>(body);
    body->SetMass(&def->massData);
    return body;
}

void dxb2World::DestroyBody(dxb2Body* body)
{
    if (!body || body->GetWorld() != this)
        return;
    b2Body* b = body->GetB2Body();
    // Box2D would destroy the attached joints with the body but knows nothing of their wrappers.
    // Each DestroyJoint takes its edge off the list, so the head is read afresh every time.
    while (b2JointEdge* edge = b->GetJointList())
        DestroyJoint(wrapperOf(edge->joint));
    m_world.DestroyBody(b);
    delete body;
}

dxb2Joint* dxb2World::CreateJoint(const dxb2JointDef* def)
{
    if (!def || def->type != dxb2_revoluteJoint || !def->body1 || !def->body2 || def->body1 == def->body2
        || def->body1->GetWorld() != this || def->body2->GetWorld() != this)
        return nullptr;
    // The type test above is what makes this cast valid.
    const auto* r = static_cast<const dxb2RevoluteJointDef*>(def);
    b2RevoluteJointDef jd;
    jd.bodyA = r->body1->GetB2Body();
    jd.bodyB = r->body2->GetB2Body();
    jd.collideConnected = r->collideConnected;
    jd.localAnchorA = r->localAnchor1;
    jd.localAnchorB = r->localAnchor2;
    jd.referenceAngle = r->referenceAngle;
    jd.enableLimit = r->enableLimit;
    jd.lowerAngle = r->lowerAngle;
    // Crossed limits close on the lower one: 0.5 and 0.2 become 0.5 and 0.5.
    jd.upperAngle = r->upperAngle < r->lowerAngle ? r->lowerAngle : r->upperAngle;
    jd.enableMotor = r->enableMotor;
    jd.motorSpeed = r->motorSpeed;
    jd.maxMotorTorque = r->maxMotorTorque;
    b2Joint* j = m_world.CreateJoint(&jd);
    auto* joint = new dxb2Joint(j, *def);
    j->GetUserData().pointer = reinterpret_cast<uintptr_t>(joint);
    return joint;
}

void dxb2World::DestroyJoint(dxb2Joint* joint)
{
    if (!joint)
        return;
    m_world.DestroyJoint(joint->GetB2Joint());
    delete joint;
}

void dxb2World::Step(float timeStep, int iterations)
{
    // Written as a negation so that NaN is refused too.
    if (!(timeStep > 0.0f) || !std::isfinite(timeStep) || iterations < 1)
        return;
    m_world.Step(timeStep, iterations, iterations);
    // Moving bodies that left the box stop there, as the older engine did.
    for (b2Body* b = m_world.GetBodyList(); b; b = b->GetNext()) {
        // A sleeping body is passed over, so one left outside by SetWorldAABB is frozen only once
        // it is awake again.
        if (b->GetType() == b2_staticBody || !b->IsEnabled() || !b->IsAwake())
            continue;
        dxb2Body* body = wrapperOf(b);
        if (!body->IsInWorldBox())
            body->Freeze();
    }
}
