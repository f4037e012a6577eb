#ifndef DXB2HULL_H
#define DXB2HULL_H

// Box2D takes convex polygons of up to dxb2_maxPolygonVertices vertices
// with some area. Any outline becomes such a polygon here: its convex hull,
// with repeated vertices (closer than dxb2_weldDistance) and collinear ones
// dropped; a hull of more vertices loses, one at a time, the vertex whose
// removal takes the least area away, so the polygon stays inside the hull.

#include "simulation/dxb2math.h"
#include "simulation/dxb2settings.h"

// Writes the polygon counter-clockwise in Box2D's sense (positive area) to
// out and answers its vertex count, or 0 when the outline has no area
// (fewer than three distinct points, all on one line, or non-finite ones).
int dxb2ComputeHull(const b2Vec2* points, int count, b2Vec2 out[dxb2_maxPolygonVertices]);

#endif // DXB2HULL_H
