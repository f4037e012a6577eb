#ifndef FORMULABRACKET_H
#define FORMULABRACKET_H

// Formulas of one slot inside margins, and the brackets and frames drawn
// in those margins. Every bracket is built from lines and quarter circles
// fitted into the margin boxes left and right of the slot, so it stretches
// with the slot's lines.

#include "formula/formula.h"

// One multi-line slot with margins around it.
class CDrawObject_Formula_OneArea : public CDrawObject_Formula
{
public:
    bool Init(int nSize) override;
    bool RecalcSize() override;
    void ResetSubAreaPos() override;
    long GetBaseLine(int &nMode) override;
    bool IsSubAreaListValid() override;

    virtual bool IsAreaOneLine() { return false; }
    virtual long GetLeftGap() { return 60; }
    virtual long GetRightGap() { return 60; }
    virtual long GetTopGap() { return 60; }
    virtual long GetBottomGap() { return 60; }
};

// The slot in margins of 60 and nothing drawn; the base of the brackets.
class CDrawObject_Formula_Blanket_Null : public CDrawObject_Formula_OneArea
{
public:
    int GetClass() override { return 1201; }
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;

    // Draws the figures between top and bottom, the left one between the
    // two left x, the right one between the two right x (device pixels
    // relative to the drawing origin).
    virtual void DrawBlanket(QPainter &painter, int nTop, int nBottom, int nLeftOuter, int nLeftInner,
                             int nRightInner, int nRightOuter);
};

// The figures a bracket draws on a side.
enum class DXBracketFigure : quint8 {
    None,
    Round,
    Square,
    // A square bracket turned the other way: a closing one before the slot
    // or an opening one after it, as in ]a, b[.
    SquareTurned,
    Curly,
    Angle,
    Bar,
    DoubleBar,
    Floor,
    Ceiling,
};

// Round brackets; the base of every bracket pair, which differ in their
// figures: a side with a figure has a margin of the larger of 211 and half
// the slot's font size, a side without one none.
class CDrawObject_Formula_Blanket_Yuan : public CDrawObject_Formula_Blanket_Null
{
public:
    int GetClass() override { return 1202; }
    long GetLeftGap() override;
    long GetRightGap() override;
    void DrawBlanket(QPainter &painter, int nTop, int nBottom, int nLeftOuter, int nLeftInner, int nRightInner,
                     int nRightOuter) override;

    virtual DXBracketFigure GetLeftFigure() { return DXBracketFigure::Round; }
    virtual DXBracketFigure GetRightFigure() { return DXBracketFigure::Round; }

protected:
    // The margin of a side with a figure.
    virtual long GetFigureGap();
};

template <int Id, DXBracketFigure Left, DXBracketFigure Right>
class CDXFormulaBracket : public CDrawObject_Formula_Blanket_Yuan
{
public:
    int GetClass() override { return Id; }
    DXBracketFigure GetLeftFigure() override { return Left; }
    DXBracketFigure GetRightFigure() override { return Right; }
};

using CDrawObject_Formula_Blanket_Fang = CDXFormulaBracket<1203, DXBracketFigure::Square, DXBracketFigure::Square>;
using CDrawObject_Formula_Blanket_Hua = CDXFormulaBracket<1204, DXBracketFigure::Curly, DXBracketFigure::Curly>;
using CDrawObject_Formula_Blanket_Zhe = CDXFormulaBracket<1205, DXBracketFigure::Angle, DXBracketFigure::Angle>;
using CDrawObject_Formula_Blanket_Shu2 = CDXFormulaBracket<1207, DXBracketFigure::DoubleBar, DXBracketFigure::DoubleBar>;
using CDrawObject_Formula_Blanket_FangXia = CDXFormulaBracket<1208, DXBracketFigure::Floor, DXBracketFigure::Floor>;
using CDrawObject_Formula_Blanket_FangShang =
        CDXFormulaBracket<1209, DXBracketFigure::Ceiling, DXBracketFigure::Ceiling>;
using CDrawObject_Formula_Blanket_FangFan =
        CDXFormulaBracket<1210, DXBracketFigure::SquareTurned, DXBracketFigure::SquareTurned>;
using CDrawObject_Formula_Blanket_FangYuan = CDXFormulaBracket<1211, DXBracketFigure::Square, DXBracketFigure::Round>;
using CDrawObject_Formula_Blanket_YuanFang = CDXFormulaBracket<1212, DXBracketFigure::Round, DXBracketFigure::Square>;
using CDrawObject_Formula_Blanket_YuanLeft = CDXFormulaBracket<1213, DXBracketFigure::Round, DXBracketFigure::None>;
using CDrawObject_Formula_Blanket_YuanRight = CDXFormulaBracket<1214, DXBracketFigure::None, DXBracketFigure::Round>;
using CDrawObject_Formula_Blanket_FangLeft = CDXFormulaBracket<1215, DXBracketFigure::Square, DXBracketFigure::None>;
using CDrawObject_Formula_Blanket_FangRight = CDXFormulaBracket<1216, DXBracketFigure::None, DXBracketFigure::Square>;
using CDrawObject_Formula_Blanket_HuaLeft = CDXFormulaBracket<1217, DXBracketFigure::Curly, DXBracketFigure::None>;
using CDrawObject_Formula_Blanket_HuaRight = CDXFormulaBracket<1218, DXBracketFigure::None, DXBracketFigure::Curly>;
using CDrawObject_Formula_Blanket_ZheLeft = CDXFormulaBracket<1219, DXBracketFigure::Angle, DXBracketFigure::None>;
using CDrawObject_Formula_Blanket_ZheRight = CDXFormulaBracket<1220, DXBracketFigure::None, DXBracketFigure::Angle>;
using CDrawObject_Formula_Blanket_ShuLeft = CDXFormulaBracket<1221, DXBracketFigure::Bar, DXBracketFigure::None>;
using CDrawObject_Formula_Blanket_ShuRight = CDXFormulaBracket<1222, DXBracketFigure::None, DXBracketFigure::Bar>;
using CDrawObject_Formula_Blanket_Shu2Left =
        CDXFormulaBracket<1223, DXBracketFigure::DoubleBar, DXBracketFigure::None>;
using CDrawObject_Formula_Blanket_Shu2Right =
        CDXFormulaBracket<1224, DXBracketFigure::None, DXBracketFigure::DoubleBar>;
using CDrawObject_Formula_Blanket_ShuZhe = CDXFormulaBracket<1225, DXBracketFigure::Bar, DXBracketFigure::Angle>;
using CDrawObject_Formula_Blanket_ZheShu = CDXFormulaBracket<1226, DXBracketFigure::Angle, DXBracketFigure::Bar>;
using CDrawObject_Formula_Blanket_FangLeft2 =
        CDXFormulaBracket<1227, DXBracketFigure::Square, DXBracketFigure::SquareTurned>;
using CDrawObject_Formula_Blanket_FangRight2 =
        CDXFormulaBracket<1228, DXBracketFigure::SquareTurned, DXBracketFigure::Square>;

// Bars on both sides in the narrower margins of the larger of 105 and a
// quarter of the slot's font size.
class CDrawObject_Formula_Blanket_Shu : public CDXFormulaBracket<1206, DXBracketFigure::Bar, DXBracketFigure::Bar>
{
protected:
    long GetFigureGap() override;
};

// Frame lines around the slot, in margins of 100.
class CDrawObject_Formula_Frame : public CDrawObject_Formula_Blanket_Null
{
public:
    int GetClass() override { return 1250; }
    long GetLeftGap() override { return 100; }
    long GetRightGap() override { return 100; }
    long GetTopGap() override { return 100; }
    long GetBottomGap() override { return 100; }
    void DrawBlanket(QPainter &painter, int nTop, int nBottom, int nLeftOuter, int nLeftInner, int nRightInner,
                     int nRightOuter) override;

    virtual bool HasLeftLine() { return true; }
    virtual bool HasTopLine() { return true; }
    virtual bool HasRightLine() { return true; }
    virtual bool HasBottomLine() { return true; }
};

class CDrawObject_Formula_Frame_LT : public CDrawObject_Formula_Frame
{
public:
    int GetClass() override { return 1251; }
    bool HasRightLine() override { return false; }
    bool HasBottomLine() override { return false; }
};

class CDrawObject_Formula_Frame_RT : public CDrawObject_Formula_Frame
{
public:
    int GetClass() override { return 1252; }
    bool HasLeftLine() override { return false; }
    bool HasBottomLine() override { return false; }
};

class CDrawObject_Formula_Frame_LB : public CDrawObject_Formula_Frame
{
public:
    int GetClass() override { return 1253; }
    bool HasRightLine() override { return false; }
    bool HasTopLine() override { return false; }
};

class CDrawObject_Formula_Frame_RB : public CDrawObject_Formula_Frame
{
public:
    int GetClass() override { return 1254; }
    bool HasLeftLine() override { return false; }
    bool HasTopLine() override { return false; }
};

#endif // FORMULABRACKET_H
