#ifndef FORMULAARITHMETIC_H
#define FORMULAARITHMETIC_H

// Written column arithmetic: operand rows stacked with their digits aligned
// on the right, an operator sign before the operator row, rules above the
// result rows. Nothing is calculated; each row is a slot the user fills.

#include "formula/formula.h"

// One row of a layout: its slot class and the space below it.
struct DXArithmeticRow
{
    enum Gap : quint8 { None, Row, Result };
    int nClass; // 9812 one line, 9813 several lines
    Gap gapBelow;
};

// Two operands and a result, no sign (slots: operand, operator row,
// result).
class CDrawObject_Formula_Arithmetic_General_TwoNumber : public CDrawObject_Formula
{
public:
    int GetClass() override { return 1800; }
    bool Init(int nSize) override;
    bool RecalcSize() override;
    void ResetSubAreaPos() override;
    long GetBaseLine(int &nMode) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    long GetLineGap() override { return GetRowGap(); }
    bool IsSubAreaListValid() override;

    // Room left of the longest row (for the sign) and right of the rows.
    virtual long GetLeftGap() { return 140; }
    virtual long GetArithRightGap() { return 140; }
    // The space above a result row, which holds its rule, and between rows.
    virtual long GetResultGap() { return 150; }
    virtual long GetRowGap() { return 100; }
    // The row that carries the sign and the result row; null when the slot
    // is not a one-line arithmetic row.
    virtual CDXTypesetArea *GetBaseTypesetArea() { return AsArithmeticRow(GetSubArea(1)); }
    virtual CDXTypesetArea *GetResultTypesetArea() { return AsArithmeticRow(GetSubArea(2)); }

protected:
    // The rows top to bottom.
    virtual const QVector<DXArithmeticRow> &GetRows();
    // The multiplications with partial products, whose sign stands beside
    // the first two rows only.
    virtual bool HasPartialProducts() { return false; }
    // The sign: nothing here.
    virtual void DrawSign(QPainter &) {}
    long GetGap(DXArithmeticRow::Gap gap);
    // The y of a row's top from the formula's top when the rows are
    // stacked with their gaps (index = row count: the formula's height).
    long GetRowTop(int nRow);
    static CDXTypesetArea *AsArithmeticRow(CDXTypesetArea *pArea);
};

// Without a result row: the rule lies below the second row.
class CDrawObject_Formula_Arithmetic_General_TwoNumber_NoResult
        : public CDrawObject_Formula_Arithmetic_General_TwoNumber
{
public:
    int GetClass() override { return 1909; }
    CDXTypesetArea *GetResultTypesetArea() override { return nullptr; }

protected:
    const QVector<DXArithmeticRow> &GetRows() override;
};

// Addition: the sign "＋" before the operator row.
class CDrawObject_Formula_Arithmetic_Addition_TwoNumber : public CDrawObject_Formula_Arithmetic_General_TwoNumber
{
public:
    int GetClass() override { return 1801; }
    long GetLeftGap() override { return GetSymbolSize() + 280; }

    virtual QString GetArithmeticSymbol();
    // The sign's size in twips: the point size of the operator row's first
    // character times 20.
    int GetArithmeticSymbolFontTwips();

protected:
    void DrawSign(QPainter &painter) override;
    // The sign's font size in 0.01 mm.
    long GetSymbolSize();
};

class CDrawObject_Formula_Arithmetic_Addition_TriNumber : public CDrawObject_Formula_Arithmetic_Addition_TwoNumber
{
public:
    int GetClass() override { return 1802; }
    CDXTypesetArea *GetBaseTypesetArea() override { return AsArithmeticRow(GetSubArea(2)); }
    CDXTypesetArea *GetResultTypesetArea() override { return AsArithmeticRow(GetSubArea(3)); }

protected:
    const QVector<DXArithmeticRow> &GetRows() override;
};

class CDrawObject_Formula_Arithmetic_Subtration_TwoNumber : public CDrawObject_Formula_Arithmetic_Addition_TwoNumber
{
public:
    int GetClass() override { return 1803; }
    QString GetArithmeticSymbol() override;
};

class CDrawObject_Formula_Arithmetic_Multiplication_OneDigit
        : public CDrawObject_Formula_Arithmetic_Addition_TwoNumber
{
public:
    int GetClass() override { return 1804; }
    QString GetArithmeticSymbol() override;
};

// A two-digit multiplier: two partial products and a second rule (slots:
// multiplicand, multiplier, partial products, result).
class CDrawObject_Formula_Arithmetic_Multiplication_TwoDigit
        : public CDrawObject_Formula_Arithmetic_Multiplication_OneDigit
{
public:
    int GetClass() override { return 1805; }
    bool Init(int nSize) override;
    bool RecalcSize() override;
    long GetLeftGap() override { return 140; }
    CDXTypesetArea *GetResultTypesetArea() override { return AsArithmeticRow(m_arrSubArea.value(m_arrSubArea.size() - 1)); }

protected:
    const QVector<DXArithmeticRow> &GetRows() override;
    bool HasPartialProducts() override { return true; }
};

class CDrawObject_Formula_Arithmetic_Multiplication_TriDigit
        : public CDrawObject_Formula_Arithmetic_Multiplication_TwoDigit
{
public:
    int GetClass() override { return 1806; }

protected:
    const QVector<DXArithmeticRow> &GetRows() override;
};

#endif // FORMULAARITHMETIC_H
