#ifndef PROPERTYUSERDEFINEPOINT_H
#define PROPERTYUSERDEFINEPOINT_H

// How a point is drawn: its type (a mark or one of three arrow forms), its
// size, and for the arrow forms a height factor and a direction. The point
// keeps the factor in one byte of percent, so the page takes 0 to 2.55.

#include "properties/objectpropertysheet.h"

class QComboBox;
class QLabel;
class QLineEdit;

class CPropertyUserDefinePoint : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyUserDefinePoint(QWidget* parent);

    void UpdateData(bool save);
    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;

    QComboBox* typeCombo() const { return m_pType; }
    // Edits of size, height and angle.
    QLineEdit* edit(int i) const { return m_pEdits[i]; }

    int m_nPointType = -1; // index of the type list
    double m_dSize = 0;    // mm
    double m_dHeight = 0;  // height factor of the arrow forms
    double m_dAngle = 0;   // direction of the arrow forms, degrees

public slots:
    void OnSelchangeComboType();

private:
    QComboBox* m_pType;
    QLabel* m_pLabels[3];
    QLineEdit* m_pEdits[3];
    QLabel* m_pUnits[3];
    int m_nShownType = -1;
    QString m_strShown[3];
};

#endif // PROPERTYUSERDEFINEPOINT_H
