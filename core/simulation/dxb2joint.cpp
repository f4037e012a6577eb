/*
 * Turns an anchor given in world coordinates into each body's own coordinates, and answers later
 * questions by asking the Box2D joint, which is cast to a revolute one only when the type copied
 * from the definition says so.
 */
#include "simulation/dxb2joint.h"

#include "simulation/dxb2body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>

void dxb2RevoluteJointDef::Initialize(dxb2Body* b1, dxb2Body* b2, const b2Vec2& anchor)
{
    body1 = b1;
    body2 = b2;
    if (!b1 || !b2)
        return;
    localAnchor1 = b1->GetB2Body()->GetLocalPoint(anchor);
    localAnchor2 = b2->GetB2Body()->GetLocalPoint(anchor);
    // The present pose becomes joint angle zero: bodies at 0.2 and 0.5 give 0.3.
    referenceAngle = b2->GetAngle() - b1->GetAngle();
}

dxb2Joint::dxb2Joint(b2Joint* joint, const dxb2JointDef& def)
    : m_pJoint(joint), m_type(def.type), m_pBody1(def.body1), m_pBody2(def.body2), m_pUserData(def.userData)
{
}

b2Vec2 dxb2Joint::GetAnchor1() const { return m_pJoint->GetAnchorA(); }
b2Vec2 dxb2Joint::GetAnchor2() const { return m_pJoint->GetAnchorB(); }

float dxb2Joint::GetJointAngle() const
{
    return m_type == dxb2_revoluteJoint ? static_cast<b2RevoluteJoint*>(m_pJoint)->GetJointAngle() : 0.0f;
}

float dxb2Joint::GetJointSpeed() const
{
    return m_type == dxb2_revoluteJoint ? static_cast<b2RevoluteJoint*>(m_pJoint)->GetJointSpeed() : 0.0f;
}
