#ifndef DXB2SHAPE_H
#define DXB2SHAPE_H

// Shape definitions: a shape is made on a body from one of these
// (dxb2Body::CreateShape) and becomes one Box2D fixture.

#include "simulation/dxb2math.h"
#include "simulation/dxb2settings.h"

#include <cstdint>

class b2Fixture;
using dxb2Shape = b2Fixture;

enum dxb2ShapeType {
    dxb2_unknownShape = -1,
    dxb2_circleShape,
    dxb2_polygonShape,
};

struct dxb2FilterData
{
    std::uint16_t categoryBits = dxb2_defaultCategoryBits;
    std::uint16_t maskBits = dxb2_defaultMaskBits;
    std::int16_t groupIndex = 0;
};

struct dxb2ShapeDef
{
    virtual ~dxb2ShapeDef() = default;

    dxb2ShapeType type = dxb2_unknownShape;
    void* userData = nullptr;
    float friction = dxb2_defaultFriction;
    float restitution = dxb2_defaultRestitution;
    float density = dxb2_defaultDensity;
    dxb2FilterData filter;
    bool isSensor = false;
};

struct dxb2CircleDef : dxb2ShapeDef
{
    dxb2CircleDef() { type = dxb2_circleShape; }

    b2Vec2 localPosition = b2Vec2(0.0f, 0.0f);
    float radius = 1.0f;
};

struct dxb2PolygonDef : dxb2ShapeDef
{
    dxb2PolygonDef() { type = dxb2_polygonShape; }

    // A box of half extents hx, hy about the body origin, or about center
    // turned by angle.
    void SetAsBox(float hx, float hy);
    void SetAsBox(float hx, float hy, const b2Vec2& center, float angle);
    // The vertices become the convex hull of the outline (see dxb2hull.h);
    // false, with no vertices, when the outline has no area.
    bool SetAsOutline(const b2Vec2* points, int count);

    b2Vec2 vertices[dxb2_maxPolygonVertices];
    int vertexCount = 0;
};

#endif // DXB2SHAPE_H
