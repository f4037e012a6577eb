#ifndef FORMULALINE_H
#define FORMULALINE_H

// Over- and under-lines: one one-line slot with a band above or below it
// in which a mark is drawn (a line, a double line, an arc, an arrow).

#include "formula/formulabracket.h"

// The slot alone, no mark; the base of the marks.
class CDrawObject_Formula_Line_Null : public CDrawObject_Formula_OneArea
{
public:
    int GetClass() override { return 1600; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsAreaOneLine() override { return true; }
    long GetLeftGap() override { return 0; }
    long GetRightGap() override { return 0; }
    long GetTopGap() override { return 0; }
    long GetBottomGap() override { return 0; }

    // The marks in the band above and below the slot (device pixels
    // relative to the drawing origin); nothing here.
    virtual void DrawTop(QPainter &painter, QRect rcBand);
    virtual void DrawBottom(QPainter &painter, QRect rcBand);

    // A line across the band's middle with filled heads on the chosen ends,
    // sized by the band's height.
    void DrawArrow(QPainter &painter, QRect rcBand, bool bLeft, bool bRight);
};

class CDrawObject_Formula_Line_Top : public CDrawObject_Formula_Line_Null
{
public:
    int GetClass() override { return 1601; }
    long GetTopGap() override { return 100; }
    void DrawTop(QPainter &painter, QRect rcBand) override;
};

class CDrawObject_Formula_Line_Top2 : public CDrawObject_Formula_Line_Top
{
public:
    int GetClass() override { return 1602; }
    void DrawTop(QPainter &painter, QRect rcBand) override;
};

class CDrawObject_Formula_Line_Bottom : public CDrawObject_Formula_Line_Null
{
public:
    int GetClass() override { return 1603; }
    long GetBottomGap() override { return 100; }
    void DrawBottom(QPainter &painter, QRect rcBand) override;
};

class CDrawObject_Formula_Line_Bottom2 : public CDrawObject_Formula_Line_Bottom
{
public:
    int GetClass() override { return 1604; }
    void DrawBottom(QPainter &painter, QRect rcBand) override;
};

// An arc through the band's lower corners with its apex at the band's top.
class CDrawObject_Formula_Line_Arc : public CDrawObject_Formula_Line_Top
{
public:
    int GetClass() override { return 1610; }
    long GetTopGap() override { return 106; }
    void DrawTop(QPainter &painter, QRect rcBand) override;
};

template <int Id, bool Left, bool Right>
class CDXFormulaTopArrow : public CDrawObject_Formula_Line_Top
{
public:
    int GetClass() override { return Id; }
    long GetTopGap() override { return 150; }
    void DrawTop(QPainter &painter, QRect rcBand) override { DrawArrow(painter, rcBand, Left, Right); }
};

template <int Id, bool Left, bool Right>
class CDXFormulaBottomArrow : public CDrawObject_Formula_Line_Bottom
{
public:
    int GetClass() override { return Id; }
    long GetBottomGap() override { return 150; }
    void DrawBottom(QPainter &painter, QRect rcBand) override { DrawArrow(painter, rcBand, Left, Right); }
};

using CDrawObject_Formula_Line_TopArrowL = CDXFormulaTopArrow<1621, true, false>;
using CDrawObject_Formula_Line_TopArrowR = CDXFormulaTopArrow<1622, false, true>;
using CDrawObject_Formula_Line_TopArrowLR = CDXFormulaTopArrow<1623, true, true>;
using CDrawObject_Formula_Line_BottomArrowL = CDXFormulaBottomArrow<1631, true, false>;
using CDrawObject_Formula_Line_BottomArrowR = CDXFormulaBottomArrow<1632, false, true>;
using CDrawObject_Formula_Line_BottomArrowLR = CDXFormulaBottomArrow<1633, true, true>;

#endif // FORMULALINE_H
