#ifndef BASICPARABOLA_H
#define BASICPARABOLA_H

// Function curves on the line base, sampled one device pixel at a time: a
// symmetric parabola through two ends with its vertex on the chord's
// perpendicular bisector, the half parabolas from a vertex (point 0) to an
// end with a horizontal or vertical axis, and a sine wave along a base
// line whose crest point gives a quarter period and the amplitude.

#include "shapes/basicline.h"

class CDrawObject_Basic_Parabola : public CDrawObject_Basic_PureLine
{
public:
    CDrawObject_Basic_Parabola(unsigned short n, long width, long height);

    int GetClass() override { return 152; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
    bool PtInRegion(QPoint devicePoint) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    bool IsInsertContinuable() override { return true; }
};

class CDrawObject_Basic_ParabolaHHalf : public CDrawObject_Basic_PureLine
{
public:
    using CDrawObject_Basic_PureLine::CDrawObject_Basic_PureLine;

    int GetClass() override { return 153; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override;
    bool IsInsertContinuable() override { return true; }
};

class CDrawObject_Basic_ParabolaVHalf : public CDrawObject_Basic_PureLine
{
public:
    using CDrawObject_Basic_PureLine::CDrawObject_Basic_PureLine;

    int GetClass() override { return 154; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    bool PtInRegion(QPoint devicePoint) override;
    bool IsInsertContinuable() override { return true; }
};

class CDrawObject_Basic_Sin : public CDrawObject_Basic_PureLine
{
public:
    CDrawObject_Basic_Sin(unsigned short n, long width, long height);

    int GetClass() override { return 155; }
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;
    void GetRgnExtra(int& tolX, int& tolY) override;
    bool IsUponLine(QPoint point, double tolerance) override;
    bool IsInsertContinuable() override { return true; }
};

#endif // BASICPARABOLA_H
