/*
 * Gives each four-sided figure its class number and its own answer to a dragged handle, while the
 * corners, hit testing and drawing helpers come from the rectangle bases. A drag reaches a figure
 * through the virtual ChangingSize, which in the base frame edits only the working points of the
 * handle in m_nDragType and leaves the stored points alone. The square builds on
 * CDrawObject_Basic_Rect and so shares its property pages; the others build on the plain frame.
 */
#ifndef BASICQUADRILATERAL_H
#define BASICQUADRILATERAL_H

// Square, parallelograms, rhombus and trapezoids: rectangle frames whose
// handles keep each figure's defining property.

#include "shapes/basicrect.h"

// CDrawObject_Basic_Rect::Pages() finds this class by dynamic_cast and offers the square's size
// page instead of the rectangle's, so a class derived from the square gets that page too.
class CDrawObject_Basic_Square : public CDrawObject_Basic_Rect
{
public:
    using CDrawObject_Basic_Rect::CDrawObject_Basic_Rect;
    int GetClass() override { return 101; }
    bool IsSizeHWRelate() override { return true; }
    void ChangingSize(int dx, int dy) override;

    // The size page: the side in mm; OK rebuilds the square about corner 0.
    double GetUserDefineSide();
    void SetUserDefineSide(double side);
};

class CDrawObject_Basic_Parallelogram : public CDrawObject_Basic_PureRect
{
public:
    // The base constructor has already laid out an upright rectangle when this body runs, provided
    // n is at least 4.
    CDrawObject_Basic_Parallelogram(unsigned short n, long width, long height);
    int GetClass() override { return 102; }
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Basic_BiasParallelogram : public CDrawObject_Basic_Parallelogram
{
public:
    using CDrawObject_Basic_Parallelogram::CDrawObject_Basic_Parallelogram;
    int GetClass() override { return 116; }
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Basic_Rhomb : public CDrawObject_Basic_PureRect
{
public:
    CDrawObject_Basic_Rhomb(unsigned short n, long width, long height);
    int GetClass() override { return 103; }
    int GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source) override;
    int GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source) override;
    void ChangingSize(int dx, int dy) override;
    double GetRotateInfo(QPoint& centre) override;

protected:
    // Stretches the four extreme points symmetrically about the centre when
    // the figure is the one being handled; otherwise moves it whole.
    void StretchExtremePoints(int dx, int dy);
};

class CDrawObject_Basic_Laddertype : public CDrawObject_Basic_PureRect
{
public:
    CDrawObject_Basic_Laddertype(unsigned short n, long width, long height);
    int GetClass() override { return 104; }
    void ChangingSize(int dx, int dy) override;

protected:
    // The corners come by value, so a caller may pass the figure's own points in another order
    // without one being overwritten before it is read.
    void SetCorners(QPoint a, QPoint b, QPoint c, QPoint d);
};

class CDrawObject_Basic_Laddertype_Isoceles : public CDrawObject_Basic_Laddertype
{
public:
    CDrawObject_Basic_Laddertype_Isoceles(unsigned short n, long width, long height);
    int GetClass() override { return 105; }
    void ChangingSize(int dx, int dy) override;
};

class CDrawObject_Basic_Laddertype_RightAngled : public CDrawObject_Basic_Laddertype
{
public:
    CDrawObject_Basic_Laddertype_RightAngled(unsigned short n, long width, long height);
    int GetClass() override { return 106; }
    void ChangingSize(int dx, int dy) override;
};

// A cast to the first right-angled trapezoid also matches this class; only the class number, 106
// or 107, tells them apart.
class CDrawObject_Basic_Laddertype_RightAngled2 : public CDrawObject_Basic_Laddertype_RightAngled
{
public:
    CDrawObject_Basic_Laddertype_RightAngled2(unsigned short n, long width, long height);
    int GetClass() override { return 107; }
    void ChangingSize(int dx, int dy) override;
};

#endif // BASICQUADRILATERAL_H
