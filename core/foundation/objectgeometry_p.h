#ifndef OBJECTGEOMETRY_P_H
#define OBJECTGEOMETRY_P_H

// Angle and rotation rules used by the object bases: direction angles are
// counter-clockwise on the screen (y up), in radians within [0, 2pi); a
// positive rotation turns a point counter-clockwise on the screen; integer
// results are truncated toward zero.

#include "foundation/propertyrecords.h"

#include <QPoint>

#include <cmath>

namespace DXObjGeom {

constexpr double kPi = 3.14159265358979323846;

// Direction of a vector (dx, dy with y up); the components are whole units.
inline double AtanAngle(double dx, double dy)
{
    return tagPropertyLineArrow::DirectionAngle(QPoint(0, 0), QPoint(int(dx), int(-dy)));
}

// Direction of from -> to on the screen.
inline double AtanAngle(QPoint from, QPoint to)
{
    return AtanAngle(double(to.x()) - from.x(), double(from.y()) - to.y());
}

inline double Distance(QPoint a, QPoint b)
{
    const double dx = double(b.x()) - a.x();
    const double dy = double(b.y()) - a.y();
    return std::sqrt(dx * dx + dy * dy);
}

inline QPoint RotatePoint(QPoint p, QPoint c, double angle)
{
    if (angle == 0.0)
        return p;
    const double r = Distance(c, p);
    const double phi = AtanAngle(c, p);
    return QPoint(c.x() + int(std::trunc(r * std::cos(phi + angle))),
                  c.y() - int(std::trunc(r * std::sin(phi + angle))));
}

} // namespace DXObjGeom

#endif // OBJECTGEOMETRY_P_H
