#ifndef ELLIPTICARC_H
#define ELLIPTICARC_H

// Elliptic arcs as paths of integer points, stepping one unit along x.
// Angles are degrees counter-clockwise on the screen (a negative sweep runs
// clockwise). Degrees become radians with 3.14 for pi, after truncating to
// whole degrees, as the stored figures were drawn that way. x and y are
// relative to the centre with y upwards; path coordinates are truncated.
// Quadrant codes of a walk: 1..4 counter-clockwise, 5..8 clockwise.
// An ellipse without area (a semi-axis below 1) gives an empty path.

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtGui/QPainterPath>

double pitoangle(int deg);
int downcharheight(int len, int deg);
int Quadrant(double angle);
QPoint FindStartPoint(double angle, int a, int b, int quadrant);

QPainterPath QuadrantI(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b);
QPainterPath QuadrantII(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b);
QPainterPath QuadrantIII(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b);
QPainterPath QuadrantIV(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b);
QPainterPath NQuadrantI(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b);
QPainterPath NQuadrantII(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b);
QPainterPath NQuadrantIII(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b);
QPainterPath NQuadrantIV(QPainterPath *path, double x0, double end, int cx, int cy, int a, int b);

QPainterPath FindEndPoint(QPainterPath *path, int startCode, int endCode, int sx, int sy, double end, double sweep,
                          int cx, int cy, int a, int b);
QPainterPath ArctoPolygon(QRect r, double start, double sweep);
QPointF FindEllipsePoint(QRect r, double start, double sweep);

#endif // ELLIPTICARC_H
