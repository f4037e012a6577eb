#ifndef FORMULARADICAL_H
#define FORMULARADICAL_H

// The radicals: an n-th root with a small index slot and the square root.
// The sign is drawn with lines whose proportions follow the formula's
// height through one head-width rule.

#include "formula/formula.h"

// Slots: radicand, index.
class CDrawObject_Formula_Genshi : public CDrawObject_Formula
{
public:
    int GetClass() override { return 1100; }
    bool Init(int nSize) override;
    void ResetSubAreaPos() override;
    long GetBaseLine(int &nMode) override;
    bool RecalcSize() override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;
    bool IsSubAreaListValid() override { return SubAreasAre({9820, 9820}); }

    // Width of the radical's head for the formula's current height.
    long GetGenhaoHeadWidth();
    void DrawGenhao(QPainter &painter);

protected:
    // The room above the radicand for the bar and right of it.
    static constexpr long kTopSpace = 80;
    static constexpr long kRightSpace = 10;
};

// Slot: radicand.
class CDrawObject_Formula_Genshi2 : public CDrawObject_Formula_Genshi
{
public:
    int GetClass() override { return 1101; }
    bool Init(int nSize) override;
    void ResetSubAreaPos() override;
    bool RecalcSize() override;
    bool IsSubAreaListValid() override { return SubAreasAre({9820}); }
};

#endif // FORMULARADICAL_H
