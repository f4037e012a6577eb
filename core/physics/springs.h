#ifndef SPRINGS_H
#define SPRINGS_H

// Springs on the seven points of the line circuit symbols: the spring fills
// the length between points 0 and 1, points 2 and 3 set its pitch and the
// distance from point 4 to point 6 its amplitude. A zigzag, a sine wave and
// a coiled chain of loops.

#include "foundation/dravixglobal.h"
#include "physics/linesymbols.h"

#include <QtGui/QPen>

class CDrawObject_Physics_Mechanics_Spring_Line : public CDrawObject_Physics_Electrics_Source
{
public:
    CDrawObject_Physics_Mechanics_Spring_Line(unsigned short n, long width, long height);
    int GetClass() override { return 3101; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    QRect GetChangeRect() override;
    void GetRgnExtra(int& along, int& across) override;
    void ChangingSize(int dx, int dy) override;

protected:
    DXShapePages Pages() override;

    // Length, pitch, amplitude, number of waves and lead of the points, in
    // device pixels; false for a spring without points.
    struct Waves
    {
        qint64 length = 0, pitch = 1, amplitude = 0, count = 0, lead = 0;
        double angle = 0; // direction of point 0 -> point 1
        // The span of the spring's frame (along it) that can show.
        double visibleFrom = -1e300, visibleTo = 1e300;
    };
    bool Measure(QPainter& painter, const QPoint* p, Waves& w);
    // Device point of a point of the spring's own frame (origin point 0, x
    // towards point 1, y to its right).
    QPoint FramePoint(const QPoint* p, const Waves& w, double x, double y);
};

class CDrawObject_Physics_Mechanics_Spring_Curve : public CDrawObject_Physics_Mechanics_Spring_Line
{
public:
    using CDrawObject_Physics_Mechanics_Spring_Line::CDrawObject_Physics_Mechanics_Spring_Line;
    int GetClass() override { return 3102; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

class CDrawObject_Physics_Mechanics_Spring_Circle : public CDrawObject_Physics_Mechanics_Spring_Line
{
public:
    using CDrawObject_Physics_Mechanics_Spring_Line::CDrawObject_Physics_Mechanics_Spring_Line;
    int GetClass() override { return 3103; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
};

// Springs keep the kind their constructor gives, whatever the table says.
inline void DXPhysicsRowValues(CDrawObject_Physics_Mechanics_Spring_Line*, const DXClassIdRow&) {}

// Strokes with pen one cubic curve from point 0, with points 0 and 1 as its
// control points, to point 2; the int is not used.
DRAVIXCORE_EXPORT void DrawBeziersFun(QPainter& painter, QPen pen, QPoint* points, int);

#endif // SPRINGS_H
