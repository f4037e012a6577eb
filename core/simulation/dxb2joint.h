#ifndef DXB2JOINT_H
#define DXB2JOINT_H

// Revolute joints: two bodies turning about one shared anchor.

#include "simulation/dxb2math.h"

class b2Joint;
class dxb2Body;

enum dxb2JointType {
    dxb2_unknownJoint,
    dxb2_revoluteJoint,
};

struct dxb2JointDef
{
    virtual ~dxb2JointDef() = default;

    dxb2JointType type = dxb2_unknownJoint;
    void* userData = nullptr;
    dxb2Body* body1 = nullptr;
    dxb2Body* body2 = nullptr;
    bool collideConnected = false;
};

struct dxb2RevoluteJointDef : dxb2JointDef
{
    dxb2RevoluteJointDef() { type = dxb2_revoluteJoint; }

    // Bodies, local anchors and reference angle from an anchor in world
    // coordinates.
    void Initialize(dxb2Body* b1, dxb2Body* b2, const b2Vec2& anchor);

    b2Vec2 localAnchor1 = b2Vec2(0.0f, 0.0f);
    b2Vec2 localAnchor2 = b2Vec2(0.0f, 0.0f);
    float referenceAngle = 0.0f;
    bool enableLimit = false;
    float lowerAngle = 0.0f;
    float upperAngle = 0.0f;
    bool enableMotor = false;
    float motorSpeed = 0.0f;
    float maxMotorTorque = 0.0f;
};

class dxb2Joint
{
public:
    dxb2JointType GetType() const { return m_type; }
    dxb2Body* GetBody1() const { return m_pBody1; }
    dxb2Body* GetBody2() const { return m_pBody2; }
    b2Vec2 GetAnchor1() const;
    b2Vec2 GetAnchor2() const;
    // Revolute joints: the angle of body 2 against body 1 less the reference
    // angle, and its rate.
    float GetJointAngle() const;
    float GetJointSpeed() const;
    void* GetUserData() const { return m_pUserData; }
    b2Joint* GetB2Joint() const { return m_pJoint; }

private:
    friend class dxb2World;
    dxb2Joint(b2Joint* joint, const dxb2JointDef& def);
    ~dxb2Joint() = default;
    dxb2Joint(const dxb2Joint&) = delete;
    dxb2Joint& operator=(const dxb2Joint&) = delete;

    b2Joint* m_pJoint;
    dxb2JointType m_type;
    dxb2Body* m_pBody1;
    dxb2Body* m_pBody2;
    void* m_pUserData;
};

#endif // DXB2JOINT_H
