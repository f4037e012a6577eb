#ifndef SOLIDPROJECTION_H
#define SOLIDPROJECTION_H

// The oblique parallel projection of the solids: a point of a horizontal
// base plane, given as (x, z) with z the depth toward the viewer, is drawn
// at origin + GetMappingPoint((x, z)). Depth runs down-left at 45 degrees
// with half length, so the back of a base recedes up and to the right.
// Integer results truncate toward zero at each step, as the solids' shapes
// are defined.

#include "foundation/geometryhelpers.h"

#include <QtCore/QPoint>

#include <cstdlib>

// Projection constants of every solid (the depth axis's angle and its
// foreshortening).
constexpr double kDXSolidMapAngle = 0.7853981633974483;
constexpr double kDXSolidMapScale = 0.5;

// The drawn offset of a base-plane vector p = (x, z).
QPoint GetMappingPoint(QPoint p, double angle, double ratio);
// The inverse of GetMappingPoint (each step truncates, so it is not exact).
QPoint GetPointFromMapping(QPoint p, double angle, double ratio);
// On which side of the line p1-p2 (page coordinates, y down) p3 lies: below
// (or on) it when below is true, above it otherwise; see the source for the
// vertical and horizontal cases.
bool IsVisiblePoint(QPoint p1, QPoint p2, QPoint p3, bool below);
// Where a tangent from (0, c) touches the ellipse x^2/a^2 + y^2/b^2 = 1, on
// the side of positive x (for negative c both coordinates are negative).
// Callers make sure that c^2 > b^2.
QPoint GetCutFromYPointToEllipse(double a, double b, double c);

// Coordinates read from a file may lie anywhere in the int range: sums and
// differences of them go through 64 bits and saturate.
inline int DXSatSum(int a, int b) { return DXClampToInt(qint64(a) + b); }
inline int DXSatDiff(int a, int b) { return DXClampToInt(qint64(a) - b); }
inline int DXSatMid(int a, int b) { return int((qint64(a) + b) / 2); }
inline int DXSatAbsDiff(int a, int b) { return DXClampToInt(std::abs(qint64(a) - b)); }
// centre + (centre - p).
inline QPoint DXSatReflect(QPoint centre, QPoint p)
{
    return QPoint(DXClampToInt(2 * qint64(centre.x()) - p.x()), DXClampToInt(2 * qint64(centre.y()) - p.y()));
}

int max3(int a, int b, int c);
int min3(int a, int b, int c);
int max4(int a, int b, int c, int d);
int min4(int a, int b, int c, int d);

#endif // SOLIDPROJECTION_H
