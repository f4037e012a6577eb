#ifndef FORMULADIVISION_H
#define FORMULADIVISION_H

// Written division: the long-division bracket over a dividend (with or
// without the quotient above it), the worked long division with divisor,
// quotient, dividend and the product and remainder rows of each step, and
// the short division that splits numbers into factors level by level.
// Every number is a one-line arithmetic slot; nothing is calculated.

#include "formula/formula.h"

// The long-division bracket over the dividend (slot: dividend).
class CDrawObject_Formula_ChuShi1 : public CDrawObject_Formula
{
public:
    int GetClass() override { return 1261; }
    bool Init(int nSize) override;
    bool RecalcSize() override;
    void ResetSubAreaPos() override;
    long GetBaseLine(int &nMode) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsSubAreaListValid() override { return SubAreasAllOf(9812, HasQuotient() ? 2 : 1); }

    // The room for the bracket, right of the widest row and for a rule.
    virtual long GetBracketSpace() { return 350; }
    virtual long GetRightSpace() { return 140; }
    virtual long GetRuleSpace() { return 150; }

protected:
    // A quotient row stands above the vinculum.
    virtual bool HasQuotient() { return false; }
    CDXTypesetArea *GetQuotient() { return HasQuotient() ? GetSubArea(1) : nullptr; }
};

// The bracket with the quotient above it (slots: dividend, quotient).
class CDrawObject_Formula_ChuShi2 : public CDrawObject_Formula_ChuShi1
{
public:
    int GetClass() override { return 1262; }

protected:
    bool HasQuotient() override { return true; }
};

// The worked long division of n steps (slots: divisor, quotient, dividend,
// then each step's product and remainder rows).
class CDrawObject_Formula_Arithmetic_Division : public CDrawObject_Formula
{
public:
    int GetClass() override { return 1807; }
    bool Init(int nSize) override;
    bool RecalcSize() override;
    void ResetSubAreaPos() override;
    long GetBaseLine(int &nMode) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsSubAreaListValid() override;

    virtual long GetLeftSpace() { return 100; }
    virtual long GetRightSpace() { return 140; }
    virtual long GetBracketSpace() { return 350; }
    virtual long GetRuleSpace() { return 150; }
    virtual long GetStepSpace() { return 100; }

private:
    int GetStepCount() const { return (m_arrSubArea.size() - 3) / 2; }
    // The tops of every slot from the formula's top, and the height.
    QVector<long> GetSlotTops(long *pHeight);
};

// Short division of n levels (slots: each level's divisor and numbers,
// then the final row).
class CDrawObject_Formula_Arithmetic_BriefDivision : public CDrawObject_Formula
{
public:
    int GetClass() override { return 1808; }
    bool Init(int nSize) override;
    bool RecalcSize() override;
    void ResetSubAreaPos() override;
    long GetBaseLine(int &nMode) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsSubAreaListValid() override;

    virtual long GetLeftSpace() { return 100; }
    virtual long GetRightSpace() { return 140; }
    virtual long GetBracketSpace() { return 200; }
    virtual long GetRuleSpace() { return 150; }
    virtual long GetLevelIndent() { return 200; }

    // The width of the divisor column and of the numbers column.
    long GetLeftWidth();
    long GetRightWidth();

private:
    int GetLevelCount() const { return (m_arrSubArea.size() - 1) / 2; }
    // Per level the larger ascent and descent of its two rows.
    void GetLevelMetrics(int nLevel, long &nAscent, long &nDescent);
};

#endif // FORMULADIVISION_H
