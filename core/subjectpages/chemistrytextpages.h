#ifndef CHEMISTRYTEXTPAGES_H
#define CHEMISTRYTEXTPAGES_H

// Pages of the chemistry text objects: the electron-transfer arrow over or
// under an equation, and the arrangement of a structural-formula label.

#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

class QComboBox;
class QGridLayout;
class QRadioButton;
class QSpinBox;

class CPropertyChemistryElectronTransferArrow : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyChemistryElectronTransferArrow(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;

    QComboBox* positionCombo() const { return m_pPosition; }
    QComboBox* arrowCombo() const { return m_pArrow; }
    QComboBox* textCombo() const { return m_pText; }
    QSpinBox* heightSpin() const { return m_pHeight; }

    int m_nArrowDirection = 0; // 0 right, 1 left
    int m_nPosition = 0;       // 0 above the equation, 1 below
    int m_nTextPlace = 0;      // 0 above, 1 below, 2 both, 3 none
    int m_nHeightPercent = 100; // 25 to 400 percent of the text line

private:
    QGridLayout* m_pLayout;
    QComboBox* m_pPosition;
    QComboBox* m_pArrow;
    QComboBox* m_pText;
    QSpinBox* m_pHeight;
    CDXShownCount m_height;
    int m_nShown[3] = {-1, -1, -1};
};

class CPropertyChemistryMoleculaFormulaDirection : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyChemistryMoleculaFormulaDirection(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;

    QRadioButton* button(int value) const { return m_pButtons[value]; }

    int m_nDirection = -1; // 0 to 8

private:
    QRadioButton* m_pButtons[9];
    CDXShownRadio m_direction;
};

#endif // CHEMISTRYTEXTPAGES_H
