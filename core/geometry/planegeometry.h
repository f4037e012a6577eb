#ifndef PLANEGEOMETRY_H
#define PLANEGEOMETRY_H

// Plane-geometry helpers on page or device points (y grows downwards;
// directions are those of GetAdjustAtanAngle, counter-clockwise as seen on
// the screen). Integer results are truncated toward zero. The library
// exports them under their own names: figures of every family and the ray
// optics call them and rely on their exact arithmetic. GetUprightPoint lives
// with the foundation's helpers.

#include "foundation/dravixglobal.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>

#include <climits>

// The position of something that does not exist (two lines that do not
// meet, a line that misses a circle): the smallest int in both coordinates.
constexpr int DX_NO_POINT = INT_MIN;
inline QPoint DXNoPoint() { return QPoint(DX_NO_POINT, DX_NO_POINT); }
inline bool DXIsNoPoint(QPoint p) { return p.x() == DX_NO_POINT && p.y() == DX_NO_POINT; }

// Both coordinate differences within tolerance (border included).
DRAVIXCORE_EXPORT bool IsPointApproximate(QPoint a, QPoint b, int tolerance);

// Moves pt by (dx, dy) along the line through p1 and p2, using only the
// offset along the line's dominant axis. p1 and p2 must differ.
DRAVIXCORE_EXPORT void GetLineExtend(QPoint& pt, QPoint p1, QPoint p2, int dx, int dy);

// Intersection of the infinite lines a1a2 and b1b2 (two equal points count
// as a vertical line). False, with the no-point mark in out, for parallel
// lines and for lines so nearly parallel that they meet beyond the int range.
DRAVIXCORE_EXPORT bool CalcLine2Point(QPoint& out, QPoint a1, QPoint a2, QPoint b1, QPoint b2);

// Of the four sectors between two lines through one point (directions first
// and second), the one holding the direction ref: on return it runs
// counter-clockwise from second to first and ref is its bisector (which may
// be as low as -pi/2).
DRAVIXCORE_EXPORT void AdjustLine2Angle(double& first, double& second, double& ref);

// Centre and radius of the circle through a, b and c. Points that are
// (nearly) collinear, the angle at a within 0.02 rad of 0 or pi, give the
// centre a and radius 0: no circle.
DRAVIXCORE_EXPORT void GetCircumCircle(QPointF a, QPointF b, QPointF c, QPointF& centre, double& radius);

// Where the bisector of the angle at a meets side bc (bd : dc = ab : ac),
// rounded down. b and c must differ.
DRAVIXCORE_EXPORT QPoint GetTriangleAngleBisectorEnd(QPoint a, QPoint b, QPoint c);

// An arc runs counter-clockwise from start to finish; exchanges the two
// ends when that arc would not pass through mid. True when they were
// already in order.
DRAVIXCORE_EXPORT bool GetArcEnd(QPoint centre, QPoint mid, QPoint& start, QPoint& finish);
DRAVIXCORE_EXPORT bool GetArcEnd(QPointF centre, QPointF mid, QPointF& start, QPointF& finish);

// Crossings of the line y = k x + b with the circle of centre (cx, cy) and
// radius r; false, with both points the no-point mark, when they miss.
bool GetLineCirclePoint(double k, double b, long cx, long cy, long r, QPoint& p1, QPoint& p2);
// The same for the line through a and b (vertical and horizontal lines
// exactly; others through their slope).
bool GetLineCirclePoint(QPoint a, QPoint b, QPoint c, long r, QPoint& p1, QPoint& p2);
// Crossings of the vertical line x = at (or the horizontal y = at) with the
// circle: p1 above (left of) p2.
bool GetAxisLineCirclePoint(bool vertical, int at, QPoint c, long r, QPoint& p1, QPoint& p2);

#endif // PLANEGEOMETRY_H
