#ifndef PLANEGEOMETRY_H
#define PLANEGEOMETRY_H

// Plane-geometry helpers on page or device points (y grows downwards;
// directions are those of GetAdjustAtanAngle, counter-clockwise as seen on
// the screen). Integer results are truncated toward zero.

#include <QtCore/QPoint>
#include <QtCore/QPointF>

// Centre and radius of the circle through a, b and c. Points that are
// (nearly) collinear, the angle at a within 0.02 rad of 0 or pi, give the
// centre a and radius 0: no circle.
void GetCircumCircle(QPointF a, QPointF b, QPointF c, QPointF& centre, double& radius);

// An arc runs counter-clockwise from start to finish; exchanges the two
// ends when that arc would not pass through mid. True when they were
// already in order.
bool GetArcEnd(QPoint centre, QPoint mid, QPoint& start, QPoint& finish);
bool GetArcEnd(QPointF centre, QPointF mid, QPointF& start, QPointF& finish);

#endif // PLANEGEOMETRY_H
