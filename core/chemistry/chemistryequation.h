#ifndef CHEMISTRYEQUATION_H
#define CHEMISTRYEQUATION_H

// Chemical text objects: the equation drawn on the page as a text frame
// and the chemical formula typed inline at the caret. Both type into a
// chemistry text area.

#include "chemistry/chemistrytextarea.h"
#include "formula/formulabracket.h"
#include "shapes/textframe.h"

class CDrawObject_Chemistry_Equation : public CDrawObject_Geometry_AbstractFloatText
{
public:
    explicit CDrawObject_Chemistry_Equation(long width = 600, long height = 600);
    CDrawObject_Chemistry_Equation(unsigned short, long width, long height)
        : CDrawObject_Chemistry_Equation(width, height) {}

    int GetClass() override { return 4600; }
    long GetBaseLine(int &nKind) override;

    CChemistryEquationTypesetArea *EquationArea() const;
};

class CDrawObject_Chemistry_Formula : public CDrawObject_Formula_OneArea
{
public:
    int GetClass() override { return 2901; }
    bool Init(int nSize) override;
    bool IsSubAreaListValid() override { return SubAreasAre({9810}); }
};

#endif // CHEMISTRYEQUATION_H
