#ifndef GEOMETRYHELPERS_H
#define GEOMETRYHELPERS_H

// Plane geometry on screen coordinates (x right, y down) shared by every
// drawing-object family. Direction angles run counter-clockwise as seen on
// the screen (the y difference is taken upwards) and lie in [0, 2*pi).
// Integer results are truncated toward zero, never rounded.

#include "foundation/dravixglobal.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <limits>

constexpr double DX_PI = 3.141592653589793;
constexpr double DX_2PI = 6.283185307179586;
constexpr double DX_PI_2 = 1.5707963267948966;
constexpr double DX_3PI_2 = 4.71238898038469;

// Largest magnitude of a position, size or point that data read from a file
// may give (about 670 m in 0.01 mm): far enough inside the int range that
// sums and differences of a few of them cannot overflow.
constexpr qint32 DX_MAX_FILE_COORD = 1 << 26;

// Longest length (0.01 mm) a size page gives a figure: half the file bound,
// so that what the figure then spans (a circle's diameter, a turned
// square's diagonal) is still a point a document file holds.
constexpr qint32 DX_MAX_FIGURE_SIZE = DX_MAX_FILE_COORD / 2;

// Conversion of a double to int toward zero. Values beyond the int range
// saturate and NaN gives 0, so corrupt coordinates cannot trigger undefined
// conversions further down.
inline int DXTruncToInt(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Rounding half away from zero, saturating like DXTruncToInt.
inline int DXRoundToInt(double v)
{
    return DXTruncToInt(std::round(v));
}

// A length given to a figure in millimetres, in 0.01 mm and at most
// DX_MAX_FIGURE_SIZE; 0 for one that would leave no figure (not above 0,
// not a number).
inline double DXFigureLength(double mm)
{
    const double v = mm * 100;
    return v > 0 ? std::min(v, double(DX_MAX_FIGURE_SIZE)) : 0.0;
}

// A length in 0.01 mm as millimetres with one decimal, as property pages
// show it.
inline double DXRoundTenthMM(double length)
{
    return std::round(length / 10) / 10;
}

// Same for a 64-bit integer value (sums and differences of coordinates).
inline int DXClampToInt(qint64 v)
{
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// a + b per coordinate, saturating (coordinates read from a file may be
// anywhere in the int range).
inline QPoint DXAddClamped(QPoint a, QPoint b)
{
    return QPoint(DXClampToInt(qint64(a.x()) + b.x()), DXClampToInt(qint64(a.y()) + b.y()));
}

// a - b likewise.
inline QPoint DXSubClamped(QPoint a, QPoint b)
{
    return QPoint(DXClampToInt(qint64(a.x()) - b.x()), DXClampToInt(qint64(a.y()) - b.y()));
}

double Distance(QPoint a, QPoint b);
double Distance(QPointF a, QPointF b);
// Distance from p to the infinite line through a and b (two equal points
// count as a horizontal line). The integer form measures to the truncated foot.
double Distance(QPoint p, QPoint a, QPoint b);
double Distance(QPointF p, QPointF a, QPointF b);

// Foot of the perpendicular from p on the infinite line through a and b
// (two equal points count as a horizontal line). Every caller relies on the
// one formula: which coordinate truncates where depends on its arithmetic.
DRAVIXCORE_EXPORT QPoint GetUprightPoint(QPoint p, QPoint a, QPoint b);
DRAVIXCORE_EXPORT QPointF GetUprightPoint(QPointF p, QPointF a, QPointF b);

// Direction angle of the vector (dx, dy), dy pointing up; radians in [0, 2*pi).
double GetAdjustAtanAngle(double dx, double dy);
double GetAdjustAtanAngle(QPoint from, QPoint to);
double GetAdjustAtanAngle(QPointF from, QPointF to);

// Unsigned angle at v between the rays v->a and v->b, degrees in [0, 180].
double GetAngle(QPoint v, QPoint a, QPoint b);

QPoint CenterPoint(QPoint a, QPoint b);
QPointF CenterPoint(QPointF a, QPointF b);

// Turns p about c by angle radians, counter-clockwise on the screen.
QPoint RotatePoint(QPoint p, QPoint c, double angle);
QPointF RotatePoint(QPointF p, QPointF c, double angle);

// Bounding box of r turned about c by angle radians.
QRect RectZongByRotatePoint(QRect r, QPoint c, double angle);

// Normalises an angle: dir < 0 into (-2pi, 0], dir > 0 into [0, 2pi),
// dir == 0 into (-pi, pi]. Non-finite angles give 0.
double AdjustRadian(double x, int dir);
// The same in degrees.
double AdjustDegree(double x, int dir);

// Signed sweep from start to end in degrees: dir >= 1 counter-clockwise in
// (0, 360], dir <= 0 clockwise in [-360, 0).
double GetDegreeSweep(double start, double end, int dir);

QString PointToCHFontString(int n);
int CHFontStringToPoint(QString &s);

#endif // GEOMETRYHELPERS_H
