#ifndef PROPERTYGRID_H
#define PROPERTYGRID_H

// The pages of the two square grids: cell counts (or cell sizes) and the
// overall size in millimetres. The grids compute their cells from them.
// A value the user left alone goes back as it came, also one the spin
// boxes cannot show; counts and cell sizes of 0 or less are refused.

#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class CPropertyGridFixCount : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyGridFixCount(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;

    QSpinBox* countXSpin() const { return m_pCountX; }
    QSpinBox* countYSpin() const { return m_pCountY; }
    QDoubleSpinBox* widthSpin() const { return m_pWidth; }
    QDoubleSpinBox* heightSpin() const { return m_pHeight; }

    int m_nCountX = 8;
    int m_nCountY = 4;
    double m_dTotalWidth = 40.0;  // mm
    double m_dTotalHeight = 20.0; // mm

private:
    QSpinBox* m_pCountX;
    QSpinBox* m_pCountY;
    QDoubleSpinBox* m_pWidth;
    QDoubleSpinBox* m_pHeight;
    QLabel* m_pLabels[4];
    CDXShownCount m_countX, m_countY;
    CDXShownValue m_width, m_height;
};

class CPropertyGridFixUnit : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyGridFixUnit(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;

    QDoubleSpinBox* unitWidthSpin() const { return m_pSpins[0]; }
    QDoubleSpinBox* unitHeightSpin() const { return m_pSpins[1]; }
    QDoubleSpinBox* widthSpin() const { return m_pSpins[2]; }
    QDoubleSpinBox* heightSpin() const { return m_pSpins[3]; }

    double m_dUnitWidth = 5.0;    // mm
    double m_dUnitHeight = 5.0;   // mm
    double m_dTotalWidth = 40.0;  // mm
    double m_dTotalHeight = 20.0; // mm

private:
    double* member(int row);
    QDoubleSpinBox* m_pSpins[4];
    QLabel* m_pLabels[4];
    CDXShownValue m_shown[4];
};

#endif // PROPERTYGRID_H
