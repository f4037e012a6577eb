#ifndef FORMULAAREAS_H
#define FORMULAAREAS_H

// The slot areas of formulas: typeset areas whose fonts start in
// "Times New Roman", that type in maths mode and that report the area
// holding their formula as their own parent area.

#include "layout/chartypesetarea.h"
#include "layout/linetypesetarea.h"

class CFontDescr;
class CDrawObject_Formula;

// The formula that owns a slot area, or null.
CDrawObject_Formula *DXOwningFormula(CDrawObject *pArea);

// The ascent of a font descriptor in 0.01 mm, measured at zoom 1 with the
// root's metrics of the area's document.
long DXFontAscentMM(CDXTypesetArea *pArea, CFontDescr *pFont);

class CFormulaCharTypesetArea : public CDXCharTypesetArea
{
public:
    explicit CFormulaCharTypesetArea(CDrawObject *pOwner = nullptr) : CDXCharTypesetArea(pOwner) {}

    int GetClass() override { return 9820; }
    bool Init(int nSize) override;
    CDXTypesetArea *GetParentTypesetArea() override;
    bool IsMathMode() override;
    // Adjusts the font a new slot starts with.
    virtual void FillFont(CFontDescr &font);
};

class CFormulaLineTypesetArea : public CDXLineTypesetArea
{
public:
    explicit CFormulaLineTypesetArea(CDrawObject *pOwner = nullptr) : CDXLineTypesetArea(pOwner) {}

    int GetClass() override { return 9821; }
    bool Init(int nSize) override;
    CDXTypesetArea *GetParentTypesetArea() override;
    bool IsShowParaMark(long) override { return false; }
    long GetLineInterval(long nLine, int *pAbove, int *pAfterPrev, int *pBelow) override;
    bool IsMathMode() override { return true; }
};

class CPinyinLabelHanziTypesetArea : public CFormulaCharTypesetArea
{
public:
    using CFormulaCharTypesetArea::CFormulaCharTypesetArea;
    int GetClass() override { return 9811; }
    void DrawNormal(QPainter &painter, QPoint *pOffset) override;
};

class CPinyinLabelPinyinTypesetArea : public CFormulaCharTypesetArea
{
public:
    using CFormulaCharTypesetArea::CFormulaCharTypesetArea;
    int GetClass() override { return 9814; }
    void FillFont(CFontDescr &) override {}
};

// Slot areas of the column-arithmetic layouts: the formula slots under
// their own ids.
class CFormulaArithmeticCharTypesetArea : public CFormulaCharTypesetArea
{
public:
    using CFormulaCharTypesetArea::CFormulaCharTypesetArea;
    int GetClass() override { return 9812; }
};

class CFormulaArithmeticLineTypesetArea : public CFormulaLineTypesetArea
{
public:
    using CFormulaLineTypesetArea::CFormulaLineTypesetArea;
    int GetClass() override { return 9813; }
};

#endif // FORMULAAREAS_H
