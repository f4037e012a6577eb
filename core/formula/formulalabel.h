#ifndef FORMULALABEL_H
#define FORMULALABEL_H

// Label formulas: small text above, below or at the corners of a base.
// Stacked labels centre a note over or under a body; corner scripts put
// super- and subscripts on the left or right of a base slot of their own
// or of the text next to the formula. Their slots type plain text.

#include "formula/formula.h"

// Script offsets: a negative value is a percentage of the reference height
// (the superscript's bottom and the subscript's top lie that share of it
// below the reference's top and above its bottom), a value of 0 or more a
// length in 0.01 mm.
extern qint16 g_nArguLabelUpOffset;
extern qint16 g_nArguLabelDnOffset;

// Base of the label formulas; never made on its own.
class CDrawObject_Formula_Label : public CDrawObject_Formula
{
};

// A body with a note centred above it (slots: body, note).
class CDrawObject_Formula_Label_Up : public CDrawObject_Formula_Label
{
public:
    int GetClass() override { return 1301; }
    bool Init(int nSize) override;
    bool RecalcSize() override;
    void ResetSubAreaPos() override;
    long GetBaseLine(int &nMode) override;
    bool IsSubAreaListValid() override;

protected:
    virtual CDXTypesetArea *CreateBodyArea();
    virtual CDXTypesetArea *CreateNoteArea();
    // The slot classes Init makes, body first.
    virtual QVector<int> GetSubAreaClasses() { return {9820, 9820}; }
    // Whether a note stands above the body.
    virtual bool HasNoteAbove() { return true; }
    // Room kept clear on each side of a slot, inside the formula's width.
    virtual long GetSlotSideGap(CDXTypesetArea *) { return 0; }
    // The widest slot with its side gaps.
    long WidestSlot();
    // Stacks the slots top to bottom in the given order from the formula's y.
    void StackSubAreas(std::initializer_list<CDXTypesetArea *> order);
};

// A body with a note centred below it (slots: body, note).
class CDrawObject_Formula_Label_Dn : public CDrawObject_Formula_Label_Up
{
public:
    int GetClass() override { return 1302; }
    void ResetSubAreaPos() override;

protected:
    bool HasNoteAbove() override { return false; }
};

// A body with notes above and below (slots: body, upper, lower note).
class CDrawObject_Formula_Label_UpDn : public CDrawObject_Formula_Label_Up
{
public:
    int GetClass() override { return 1303; }
    bool Init(int nSize) override;
    void ResetSubAreaPos() override;

protected:
    QVector<int> GetSubAreaClasses() override { return {9820, 9820, 9820}; }
};

// Corner scripts (slots: base when present, superscript when present,
// subscript when present).
class CDrawObject_Formula_Label_LR : public CDrawObject_Formula_Label
{
public:
    bool Init(int nSize) override;
    void ResetSubAreaPos() override;
    long GetBaseLine(int &nMode) override;
    bool RecalcSize() override;
    bool IsSubAreaListValid() override;

    // The scripts belong to the neighbouring text instead of a base slot.
    virtual bool HasNoBaseArea() { return false; }
    // The scripts stand left of their base.
    virtual bool IsLeftLabel() { return false; }
    virtual bool HasUpArea() { return true; }
    virtual bool HasDnArea() { return true; }

    // The offsets of the scripts for reference height r (0 for a script
    // the class does not have).
    long GetUpOffset(long r);
    long GetDnOffset(long r);
    // The reference height; pAscent receives the reference's ascent.
    long GetRefHeight(long *pAscent);
    // Base (or null), first script, second script (or null): the
    // superscript first when present; moves every slot to the formula's x.
    void FillTypesetAreaPtr(CDXTypesetArea **pSlots);
};

template <int Id, bool NoBase, bool Left, bool Up, bool Dn>
class CDXFormulaCornerLabel : public CDrawObject_Formula_Label_LR
{
public:
    int GetClass() override { return Id; }
    bool HasNoBaseArea() override { return NoBase; }
    bool IsLeftLabel() override { return Left; }
    bool HasUpArea() override { return Up; }
    bool HasDnArea() override { return Dn; }
};

using CDrawObject_Formula_Label_LeftUp = CDXFormulaCornerLabel<1304, false, true, true, false>;
using CDrawObject_Formula_Label_LeftDn = CDXFormulaCornerLabel<1305, false, true, false, true>;
using CDrawObject_Formula_Label_LeftUpDn = CDXFormulaCornerLabel<1306, false, true, true, true>;
using CDrawObject_Formula_Label_RightUp = CDXFormulaCornerLabel<1307, false, false, true, false>;
using CDrawObject_Formula_Label_RightDn = CDXFormulaCornerLabel<1308, false, false, false, true>;
using CDrawObject_Formula_Label_RightUpDn = CDXFormulaCornerLabel<1309, false, false, true, true>;
using CDrawObject_Formula_Label0_LeftUp = CDXFormulaCornerLabel<1311, true, true, true, false>;
using CDrawObject_Formula_Label0_LeftDn = CDXFormulaCornerLabel<1312, true, true, false, true>;
using CDrawObject_Formula_Label0_LeftUpDn = CDXFormulaCornerLabel<1313, true, true, true, true>;
using CDrawObject_Formula_Label0_RightUp = CDXFormulaCornerLabel<1314, true, false, true, false>;
using CDrawObject_Formula_Label0_RightDn = CDXFormulaCornerLabel<1315, true, false, false, true>;
using CDrawObject_Formula_Label0_RightUpDn = CDXFormulaCornerLabel<1316, true, false, true, true>;

#endif // FORMULALABEL_H
