#ifndef PROPERTYCHEMISTRYBOND_H
#define PROPERTYCHEMISTRYBOND_H

// The page of a chemical bond: its type (picked as a picture), colour,
// reverse and round-corner flags and up to four sizes, whose names, units
// and presence follow the type. The bond keeps each size as a 16-bit count
// of hundredths, so a shown field takes 0 to 655.35; spacings and the
// wavelength, the steps of the bond's drawing, must be above 0. The bond
// stores the values with DXHundredths.

#include "properties/objectpropertysheet.h"

#include <QtCore/QtGlobal>

class CComboBoxChemistryBond;
class CMyComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;

class CPropertyChemistryBond : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyChemistryBond(QWidget* parent);

    void OnInitDialog() override;
    bool inputValidation() override;
    void DoDataExchange() override;

    CComboBoxChemistryBond* typePicker() const { return m_pType; }
    CMyComboBox* colorCombo() const { return m_pColor; }
    QCheckBox* reverseBox() const { return m_pReverse; }
    QCheckBox* roundCornerBox() const { return m_pRoundCorner; }
    QLabel* nameLabel(int row) const { return m_pNames[row]; }
    QLineEdit* edit(int row) const { return m_pEdits[row]; }
    QLabel* unitLabel(int row) const { return m_pUnits[row]; }

    int m_nBondType = -1; // 0 to 17
    bool m_bReverse = false;
    bool m_bRoundCorner = false;
    double m_dLineWidth = 0; // row 1, mm
    double m_dBondSize1 = 0; // row 2, mm
    double m_dBondSize2 = 0; // row 3, mm or line widths
    double m_dBondSize3 = 0; // row 4, mm
    quint32 m_argbColor = 0xff000000;

public slots:
    void IfHidden();

private:
    double* member(int row);
    CComboBoxChemistryBond* m_pType;
    CMyComboBox* m_pColor;
    QCheckBox* m_pReverse;
    QCheckBox* m_pRoundCorner;
    QLabel* m_pNames[4];
    QLineEdit* m_pEdits[4];
    QLabel* m_pUnits[4];
    QString m_strShown[4];
};

#endif // PROPERTYCHEMISTRYBOND_H
