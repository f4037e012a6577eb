#ifndef HITTEST_H
#define HITTEST_H

// How close a point (the mouse, in view pixels, y down) lies to a drawn
// figure. Straight pieces and Bezier curves answer a distance; the other
// curves answer a sampled grade 1..5 (the probe step that met the curve) or
// 10 for a miss. Callers count 5 or less as a hit. Degenerate figures (zero
// axes, empty rectangles, hyperbolas without a second axis) are misses.

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>

// Answer of the distance functions when there is nothing to measure.
constexpr double DX_HIT_NONE = 1.0e9;
// Sampled grade of a miss.
constexpr int DX_HIT_MISS = 10;

struct multiLineEndPointarray
{
    QPoint start;
    QPoint end;
};

struct multiBeizer
{
    QPoint p0;
    QPoint p1;
    QPoint p2;
    QPoint p3;
};

struct multiArcArray
{
    QRect rect;      // bounding rectangle of the ellipse
    double dblStart; // degrees, clockwise on the screen
    double dblSweep;
};

struct HVOPointAndCenter
{
    double x;
    double y;
    double cx;
    double cy;
};

// Distances.
double CalculatePointToLineDistanceWithOutExtensionLine(QPoint p, QPoint a, QPoint b);
double CalculatePointToLineDistance(QPoint p, QPoint a, QPoint b);
double calculateDistance(double x, double y, double x1, double y1, double x2, double y2);
double CalculateMinMultiLine(const multiLineEndPointarray *v, int n, QPoint p);
double CalculateAxis(QPoint p, QPoint a1, QPoint b1, QPoint a2, QPoint b2);
double CalculateBeizer(QPoint p, QPoint p0, QPoint p1, QPoint p2, QPoint p3);
double CalculateBeziers(QPoint p, const QPoint *pts, int n);
double CalculateMinMulBeizer(const multiBeizer *v, int n, QPoint p);
double CalculatePointToCurveDistance(QPoint p, const QPoint *pts, int n, int flag);

// Sampled grades.
int CalculatePointToEllipse(QPoint p, QRect r);
double CalculatePointToArc(QPoint p, QRect r, double start, double sweep);
double CalculateMinMulArc(const multiArcArray *v, int n, QPoint p);
int CalculatePointToParabolaV(QPoint p, QRect r);
double CalculatePointToAnyParabola(QPoint p, QRect r, double angle);
int CalculatePointToParabolaH(QPoint p, QRect r);
int CalculatePointToHyperbolaH(QPoint p, QPoint c, int a, QPoint q);
int CalculatePointToHyperbolaV(QPoint p, QPoint c, int a, QPoint q);
double CalculatePointToSin(QPoint p, QRect r, double quarter);

// Predicates and formulas. Formulas whose figure degenerates answer 0.
bool PtInArc(QPoint c, int a, int b, QPoint p, double start, double sweep);
int CalculateArea(QPoint p, QPoint o);
QPoint RelativePoint(QPoint p, QPoint o);
bool CalculatePointAboveOrBelowLine(QPoint p, QPoint o, QPoint q);
bool PointInCycle(QPoint c, int r, QPoint p);
bool PointInEllipse(QPoint c, int a, int b, QPoint p);
bool PointInParabola(int v, int h, int x);
bool PointInHyperbola(int c, int h, int v);
double CalculateEllipseY(QPoint c, int a, int b, int quadrant, double x);
double CalculateParabolaVParameter(QPoint v, QPoint p);
double CalculateParabolaY(QPoint p, double k, double vx);
double CalculateParabolaHParameter(QPoint v, QPoint p);
double CalculateParabolaHX(QPoint p, int quadrant, double k, double vy);
double CalculateHyperbolaParameter(double a, double y, double x);
double CalculateHyperbolaAxis(double y, int q, double a, double b, double cy);
double CalculateSinAngle(double quarter, double x);
double AngleToCalculate(double degrees);
QPoint CaluculateRelativePoint(QPoint p, double degrees);
double MinAngle(double x);
int AngleToArea(double x);

// Orders points round a centre, counter-clockwise on the screen starting
// below the centre: points on or right of the centre's vertical come before
// points left of it; on the vertical the lower point comes first; in one
// direction the farther point comes first. This is a strict weak ordering
// (usable with std::sort) when all elements share one centre; b is measured
// from a's centre.
bool CmpPtOnCounterClockWise(const HVOPointAndCenter &a, const HVOPointAndCenter &b);
// The reverse order (also a strict weak ordering).
bool CmpPtOnClockWise(const HVOPointAndCenter &a, const HVOPointAndCenter &b);
bool CmpPT(const QPointF &a, const QPointF &b, const QPointF &c);

#endif // HITTEST_H
