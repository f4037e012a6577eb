#ifndef TICKERTAPE_H
#define TICKERTAPE_H

// The ticker tape of timer experiments, a strip with torn ends and a row of
// punched dots whose number is asked when it is placed, and the 30-degree
// and 45-degree set squares.

#include "shapes/basicrect.h"
#include "shapes/basictriangle.h"

// Points 0-3 the frame, from 4 on the dots left to right.
class CDrawObject_Physics_Mechanics_PunchTape : public CDrawObject_Basic_RectShapeObject
{
public:
    static constexpr int kMaxDots = 20;
    // Dots keep this far (0.01 mm) from each other and the left edge, and
    // kRightGap from the right edge.
    static constexpr int kDotGap = 100;
    static constexpr int kRightGap = 150;

    using CDrawObject_Basic_RectShapeObject::CDrawObject_Basic_RectShapeObject;
    int GetClass() override { return 3142; }
    bool Init(int fontSize) override;
    bool Read(QIODevice* device) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;

    qint32 m_nDotRadius = 50; // 0.01 mm
    tagPropertyFill m_DotFill = SolidBlack();

private:
    static tagPropertyFill SolidBlack();
};

// Points 0 and 1 keep their vertical distance; point 2 stands below point 0
// at k times the horizontal distance from point 0 to point 1.
class CDXSetSquare : public CDrawObject_Basic_PureTriangle
{
public:
    CDXSetSquare(unsigned short n, long width, long height, double k);
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void ChangingSize(int dx, int dy) override;

private:
    QPoint ThirdVertex(QPoint p0, QPoint p1) const;
    double m_k;
};

class CDrawObject_Geometry_SetSquare_30 : public CDXSetSquare
{
public:
    CDrawObject_Geometry_SetSquare_30(unsigned short n, long width, long height)
        : CDXSetSquare(n, width, height, 0.5773502691896256)
    {
    }
    int GetClass() override { return 3901; }
};

class CDrawObject_Geometry_SetSquare_45 : public CDXSetSquare
{
public:
    CDrawObject_Geometry_SetSquare_45(unsigned short n, long width, long height)
        : CDXSetSquare(n, width, height, 0.9999999999999999)
    {
    }
    int GetClass() override { return 3902; }
};

#endif // TICKERTAPE_H
