#ifndef EARTHANTENNA_H
#define EARTHANTENNA_H

// One-terminal circuit symbols along a short line from their terminal
// (point 0) to their far end (point 1): the earth with its three bars and
// the antenna with its two arms. Dragging the terminal carries the symbol.

#include "shapes/basicline.h"

class CDrawObject_Physics_Electrics_Earth : public CDrawObject_Basic_PureLine
{
public:
    CDrawObject_Physics_Electrics_Earth(unsigned short n, long size);
    int GetClass() override { return 3521; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    int GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    QRect GetChangeRect() override;
    void GetRgnExtra(int& along, int& across) override;
    void ChangingSize(int dx, int dy) override;

protected:
    // The hit band's half-width as a share of the symbol's length.
    virtual int BandDivisor() { return 2; }
};

class CDrawObject_Physics_Electrics_Antenna : public CDrawObject_Physics_Electrics_Earth
{
public:
    CDrawObject_Physics_Electrics_Antenna(unsigned short n, long size);
    int GetClass() override { return 3522; }
    void DrawNormal(QPainter& painter, QPoint* points) override;

protected:
    int BandDivisor() override { return 4; }
};

#endif // EARTHANTENNA_H
