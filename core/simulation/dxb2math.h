#ifndef DXB2MATH_H
#define DXB2MATH_H

// Vectors and boxes are Box2D's own; the mass record keeps the older
// meaning of its inertia (about the centre of mass).

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

struct dxb2MassData
{
    float mass = 0.0f;
    b2Vec2 center = b2Vec2(0.0f, 0.0f); // centre of mass in body coordinates
    float I = 0.0f;                     // rotational inertia about the centre of mass
};

#endif // DXB2MATH_H
