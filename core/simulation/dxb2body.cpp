/*
 * Wraps a Box2D body, keeping its mass independent of its shapes and stopping it when it leaves
 * the world's box. Shape definitions are checked and converted into fixtures, and numbers that are
 * not finite or too large are turned away before Box2D gets them. The mass set last lives in
 * m_massData and is put back after each fixture change; it also decides whether the body is static
 * or dynamic. Once m_bFrozen is set, the methods that move, push or wake the body do nothing.
 */
#include "simulation/dxb2body.h"

#include "simulation/dxb2hull.h"
#include "simulation/dxb2world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace {

// Numbers past these are refused before they reach Box2D: its trees assert
// on boxes that overflow, and nothing on a page comes near them.
constexpr float kMaxCoordinate = 1.0e9f;
// Bounds masses, forces and velocities; kMaxCoordinate bounds positions, sizes and angles.
constexpr float kMaxLoad = 1.0e12f;

bool usable(float v, float limit) { return std::isfinite(v) && std::fabs(v) <= limit; }
bool usable(const b2Vec2& v, float limit) { return usable(v.x, limit) && usable(v.y, limit); }

// Negative or non-finite values take the fallback, while large ones are cut to the limit: -1 gives
// the default, 5e12 gives 1e12.
float nonNegative(float v, float fallback) { return std::isfinite(v) && v >= 0.0f ? std::min(v, kMaxLoad) : fallback; }

// Box2D's mass record has its inertia about the body origin. No inertia, or
// one lost in the float sum, leaves the body turning never (Box2D would
// divide by what it gets back).
b2MassData toBox2D(const dxb2MassData& m)
{
    b2MassData out;
    out.mass = m.mass;
    out.center = m.center;
    const float shift = m.mass * b2Dot(m.center, m.center);
    out.I = m.I > 0.0f ? m.I + shift : 0.0f;
    // With an inertia of 1e-7 and that shift of 18, the float sum stays 18 and the difference is
    // 0, so the inertia is dropped here.
    if (out.I > 0.0f && !(out.I - shift > 0.0f))
        out.I = 0.0f;
    return out;
}

} // namespace

void dxb2PolygonDef::SetAsBox(float hx, float hy)
{
    SetAsBox(hx, hy, b2Vec2(0.0f, 0.0f), 0.0f);
}

void dxb2PolygonDef::SetAsBox(float hx, float hy, const b2Vec2& center, float angle)
{
    const b2Rot q(angle);
    // Half extents, counterclockwise from the lower left: 2 and 1 give (-2,-1), (2,-1), (2,1),
    // (-2,1) before turning and moving. Values are not checked until CreateShape.
    const b2Vec2 corners[4] = {b2Vec2(-hx, -hy), b2Vec2(hx, -hy), b2Vec2(hx, hy), b2Vec2(-hx, hy)};
    vertexCount = 4;
    for (int i = 0; i < 4; ++i)
        vertices[i] = center + b2Mul(q, corners[i]);
}

bool dxb2PolygonDef::SetAsOutline(const b2Vec2* points, int count)
{
    // Points that give no usable hull leave a count of 0, and CreateShape then returns null for
    // this definition.
    vertexCount = dxb2ComputeHull(points, count, vertices);
    return vertexCount > 0;
}

dxb2Body::dxb2Body(dxb2World* world, b2Body* body, void* userData)
    : m_pWorld(world), m_pBody(body), m_pUserData(userData)
{
}

// Runs a fixture change and then restores the mass last set. Every change to the fixtures has to
// go through here, or a dynamic body would take on the mass of its shapes.
void dxb2Body::KeepMassAcross(void (*change)(b2Body*, void*), void* arg)
{
    change(m_pBody, arg);
    if (m_pBody->GetType() == b2_dynamicBody) {
        const b2MassData b = toBox2D(m_massData);
        m_pBody->SetMassData(&b);
    }
}

dxb2Shape* dxb2Body::CreateShape(const dxb2ShapeDef* def)
{
    if (!def)
        return nullptr;
    // These live on the stack only until CreateFixture, which clones the shape it is given.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Vec2 hull[dxb2_maxPolygonVertices];
    int hullCount = 0;
    const b2Shape* shape = nullptr;
    if (def->type == dxb2_circleShape) {
        const auto* c = static_cast<const dxb2CircleDef*>(def);
        if (!usable(c->radius, kMaxCoordinate) || c->radius <= 0.0f || !usable(c->localPosition, kMaxCoordinate))
            return nullptr;
        circle.m_p = c->localPosition;
        circle.m_radius = c->radius;
        shape = &circle;
    } else if (def->type == dxb2_polygonShape) {
        const auto* p = static_cast<const dxb2PolygonDef*>(def);
        // The clamp keeps a wrong count from reading outside the definition's vertex array.
        const int n = std::clamp(p->vertexCount, 0, dxb2_maxPolygonVertices);
        for (int i = 0; i < n; ++i)
            if (!usable(p->vertices[i], kMaxCoordinate))
                return nullptr;
        // Taking the hull lets the vertices come in either direction or any order; fewer than
        // three left means there is no area.
        hullCount = dxb2ComputeHull(p->vertices, n, hull);
        if (hullCount < 3)
            return nullptr;
        polygon.Set(hull, hullCount);
        // Box2D puts a unit box in place of a polygon it cannot take; the
        // hull is one it takes, and anything else is refused.
        for (int i = 0; i < polygon.m_count; ++i) {
            const b2Vec2 v = polygon.m_vertices[i];
            if (std::none_of(hull, hull + hullCount, [v](const b2Vec2& h) { return h.x == v.x && h.y == v.y; }))
                return nullptr;
        }
        shape = &polygon;
    } else {
        return nullptr;
    }
    b2FixtureDef fd;
    fd.shape = shape;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(def->userData);
    fd.friction = nonNegative(def->friction, dxb2_defaultFriction);
    fd.restitution = nonNegative(def->restitution, dxb2_defaultRestitution);
    fd.density = nonNegative(def->density, dxb2_defaultDensity);
    fd.isSensor = def->isSensor;
    fd.filter.categoryBits = def->filter.categoryBits;
    fd.filter.maskBits = def->filter.maskBits;
    fd.filter.groupIndex = def->filter.groupIndex;
    // A lambda passed as a plain function pointer cannot capture, so the definition goes in and
    // the fixture comes out through this struct.
    struct Arg
    {
        const b2FixtureDef* def;
        b2Fixture* made;
    } arg{&fd, nullptr};
    KeepMassAcross([](b2Body* b, void* a) {
        auto* x = static_cast<Arg*>(a);
        x->made = b->CreateFixture(x->def);
    }, &arg);
    return arg.made;
}

void dxb2Body::DestroyShape(dxb2Shape* shape)
{
    // Box2D asserts when a fixture is destroyed through a body that does not own it, so a foreign
    // shape is ignored.
    if (!shape || shape->GetBody() != m_pBody)
        return;
    KeepMassAcross([](b2Body* b, void* s) { b->DestroyFixture(static_cast<b2Fixture*>(s)); }, shape);
}

int dxb2Body::GetShapeCount() const
{
    int n = 0;
    for (const b2Fixture* f = m_pBody->GetFixtureList(); f; f = f->GetNext())
        ++n;
    return n;
}

void dxb2Body::SetMass(const dxb2MassData* massData)
{
    // Unusable data leaves both the mass and the body type as they were. A negative mass passes
    // this test and counts as zero below.
    if (!massData || !std::isfinite(massData->mass) || !std::isfinite(massData->I) || !usable(massData->center, kMaxCoordinate)
        || massData->mass > kMaxLoad || massData->I > kMaxLoad)
        return;
    if (massData->mass <= 0.0f) {
        m_massData = dxb2MassData();
        if (m_pBody->GetType() != b2_staticBody)
            m_pBody->SetType(b2_staticBody);
        return;
    }
    // The order matters: SetType makes Box2D recompute the mass from the fixtures, and SetMassData
    // has no effect on a body that is not dynamic. So the type changes first and the mass is set
    // last.
    m_massData = *massData;
    m_massData.I = std::max(0.0f, m_massData.I);
    if (m_pBody->GetType() != b2_dynamicBody)
        m_pBody->SetType(b2_dynamicBody);
    const b2MassData b = toBox2D(m_massData);
    m_pBody->SetMassData(&b);
}

void dxb2Body::ComputeMassFromShapes(dxb2MassData* massData) const
{
    if (!massData)
        return;
    // Two sums run side by side: one at the fixtures' densities, and one at density 1, where mass
    // equals area, as a fallback for weightless shapes.
    float mass = 0.0f, inertia = 0.0f, area = 0.0f;
    b2Vec2 weighted(0.0f, 0.0f), centroid(0.0f, 0.0f);
    for (const b2Fixture* f = m_pBody->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData m;
        f->GetMassData(&m);
        mass += m.mass;
        weighted += m.mass * m.center;
        inertia += m.I;
        b2MassData unit;
        f->GetShape()->ComputeMass(&unit, 1.0f);
        area += unit.mass;
        centroid += unit.mass * unit.center;
    }
    massData->mass = mass;
    if (mass > 0.0f) {
        massData->center = (1.0f / mass) * weighted;
        // The fixtures' inertias are about the body origin, so the shift to the common centre is
        // taken off. Point-like masses 1 at x = 0 and 3 at x = 4 have their centre at 3 and an
        // inertia of 48 - 4 * 9 = 12. Rounding below zero is cut to 0.
        massData->I = std::max(0.0f, inertia - mass * b2Dot(massData->center, massData->center));
    } else {
        // A body without shapes gets its own origin as centre.
        massData->center = area > 0.0f ? (1.0f / area) * centroid : b2Vec2(0.0f, 0.0f);
        massData->I = 0.0f;
    }
}

void dxb2Body::SetMassFromShapes()
{
    // Shapes of zero density, or no shapes, give mass 0, and SetMass then makes the body static.
    dxb2MassData m;
    ComputeMassFromShapes(&m);
    SetMass(&m);
}

float dxb2Body::GetMass() const { return m_massData.mass; }
// Read from the own record, because Box2D reports inertia about the body origin.
float dxb2Body::GetInertia() const { return m_massData.I; }

bool dxb2Body::SetXForm(const b2Vec2& position, float angle)
{
    // False here means the body has not been touched; false at the end means it was moved and then
    // frozen at the new place.
    if (m_bFrozen || !usable(position, kMaxCoordinate) || !usable(angle, kMaxCoordinate))
        return false;
    m_pBody->SetTransform(position, angle);
    if (IsInWorldBox())
        return true;
    Freeze();
    return false;
}

b2Vec2 dxb2Body::GetPosition() const { return m_pBody->GetPosition(); }
float dxb2Body::GetAngle() const { return m_pBody->GetAngle(); }
b2Vec2 dxb2Body::GetWorldCenter() const { return m_pBody->GetWorldCenter(); }
b2Vec2 dxb2Body::GetLocalCenter() const { return m_pBody->GetLocalCenter(); }

void dxb2Body::SetLinearVelocity(const b2Vec2& v)
{
    if (!m_bFrozen && usable(v, kMaxLoad))
        m_pBody->SetLinearVelocity(v);
}

b2Vec2 dxb2Body::GetLinearVelocity() const { return m_pBody->GetLinearVelocity(); }

void dxb2Body::SetAngularVelocity(float w)
{
    if (!m_bFrozen && usable(w, kMaxLoad))
        m_pBody->SetAngularVelocity(w);
}

float dxb2Body::GetAngularVelocity() const { return m_pBody->GetAngularVelocity(); }

void dxb2Body::ApplyForce(const b2Vec2& force, const b2Vec2& point)
{
    if (!m_bFrozen && usable(force, kMaxLoad) && usable(point, kMaxCoordinate))
        m_pBody->ApplyForce(force, point, true);
}

void dxb2Body::ApplyTorque(float torque)
{
    if (!m_bFrozen && usable(torque, kMaxLoad))
        m_pBody->ApplyTorque(torque, true);
}

void dxb2Body::ApplyImpulse(const b2Vec2& impulse, const b2Vec2& point)
{
    // An impulse changes the velocity at once, whereas Box2D gathers forces until the next step.
    if (!m_bFrozen && usable(impulse, kMaxLoad) && usable(point, kMaxCoordinate))
        m_pBody->ApplyLinearImpulse(impulse, point, true);
}

bool dxb2Body::IsStatic() const { return m_pBody->GetType() == b2_staticBody; }
bool dxb2Body::IsSleeping() const { return !m_pBody->IsAwake(); }

void dxb2Body::WakeUp()
{
    if (!m_bFrozen)
        m_pBody->SetAwake(true);
}

void dxb2Body::PutToSleep() { m_pBody->SetAwake(false); }

bool dxb2Body::IsInWorldBox() const
{
    const b2AABB& box = m_pWorld->GetWorldAABB();
    const b2Transform& xf = m_pBody->GetTransform();
    bool any = false;
    // The union of the boxes of all fixtures, at the body's current transform; the body is inside
    // as long as this union overlaps the world's box. With a right edge at 100, a span from 99 to
    // 101 is inside and one from 100 to 102 is outside.
    b2AABB span;
    for (const b2Fixture* f = m_pBody->GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* s = f->GetShape();
        for (int child = 0; child < s->GetChildCount(); ++child) {
            b2AABB a;
            s->ComputeAABB(&a, xf, child);
            if (any)
                span.Combine(a);
            else
                span = a;
            any = true;
        }
    }
    // Without shapes there is nothing that could leave, so a new body can be placed anywhere.
    if (!any)
        return true;
    // Touching the edge is outside, as in the older engine.
    return span.lowerBound.x < box.upperBound.x && span.upperBound.x > box.lowerBound.x
           && span.lowerBound.y < box.upperBound.y && span.upperBound.y > box.lowerBound.y;
}

void dxb2Body::Freeze()
{
    m_bFrozen = true;
    // These go straight to the Box2D body, since the wrapper's own setters refuse once the flag is
    // set. Disabling takes the fixtures out of collision and the body out of the simulation.
    m_pBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    m_pBody->SetAngularVelocity(0.0f);
    m_pBody->SetEnabled(false);
}
