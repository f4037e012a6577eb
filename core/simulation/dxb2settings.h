#ifndef DXB2SETTINGS_H
#define DXB2SETTINGS_H

// Tuning constants of the rigid-body adapter over Box2D. The adapter keeps
// the older engine interface the simulation objects are written against
// (worlds with a bounding box, shapes created on bodies from definitions,
// mass set or computed on demand) over the Box2D 2.4 library.

#include <box2d/b2_common.h>
#include <box2d/b2_settings.h>

#include <cstdint>

// Vertices of one convex polygon shape.
constexpr int dxb2_maxPolygonVertices = 8;
static_assert(dxb2_maxPolygonVertices <= b2_maxPolygonVertices, "Box2D polygons are smaller");

// Defaults of every shape definition.
constexpr float dxb2_defaultFriction = 0.2f;
constexpr float dxb2_defaultRestitution = 0.0f;
constexpr float dxb2_defaultDensity = 0.0f;
constexpr std::uint16_t dxb2_defaultCategoryBits = 0x0001;
constexpr std::uint16_t dxb2_defaultMaskBits = 0xFFFF;

// Outline vertices closer than this are one vertex (Box2D welds them too;
// keeping them apart here means Box2D never sees a polygon it would weld
// into a degenerate one).
constexpr double dxb2_weldDistance = 0.5 * b2_linearSlop;
// A vertex nearer than this to the line through its neighbours is dropped
// as collinear.
constexpr double dxb2_collinearDistance = 0.5 * b2_linearSlop;
// Polygons of less area have no shape.
constexpr double dxb2_minPolygonArea = double(b2_linearSlop) * b2_linearSlop;

#endif // DXB2SETTINGS_H
