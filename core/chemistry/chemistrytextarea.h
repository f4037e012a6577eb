#ifndef CHEMISTRYTEXTAREA_H
#define CHEMISTRYTEXTAREA_H

// The one-line text areas of chemistry text. Each new character takes the
// format of the nearest letter before the caret; a digit typed right after
// a letter or a closing parenthesis becomes a subscript; a maths symbol
// keeps its symbol family but takes its neighbour's size, colour and
// offsets.

#include "layout/chartypesetarea.h"

class CFontDescr;

class CChemistryEquationTypesetArea : public CDXCharTypesetArea
{
public:
    explicit CChemistryEquationTypesetArea(CDrawObject *pOwner = nullptr) : CDXCharTypesetArea(pOwner) {}

    int GetClass() override { return 9810; }
    // Starts in the document's first font, whatever the size asked for.
    bool Init(int nSize) override;
    void Char(QChar ch, int nKey) override;
    long GetLineValidWidth(long nLine) override;
    unsigned char GetTextRelation() override;

    // The font id the typing rule gives ch typed at the caret.
    quint16 ChemistryFontFor(QChar ch);
};

// The text of a structural-formula label: typing and Delete edit it,
// Backspace does not.
class CChemistryMoleculaFloatTypesetArea : public CChemistryEquationTypesetArea
{
public:
    using CChemistryEquationTypesetArea::CChemistryEquationTypesetArea;

    int GetClass() override { return 9830; }
    void Char(QChar ch, int nKey) override;
};

// The subscript a chemistry digit is typed in: the font at
// trunc(size) x 3 / 5 points, set below the base line (offset code 16).
void DXMakeChemistrySubscript(CFontDescr &font);

#endif // CHEMISTRYTEXTAREA_H
