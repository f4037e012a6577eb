#ifndef MAGNETICFIELDPAGES_H
#define MAGNETICFIELDPAGES_H

// The direction of a drawn magnetic field and the two sizes it is drawn
// with: the size of its symbols and the spacing of symbols or field lines.
// The field keeps both as 16-bit hundredths of a millimetre, so they take
// 0 to 655.35, and it divides its extent by the spacing, which must not
// round to 0. The field stores the sizes with DXHundredths.

#include "properties/objectpropertysheet.h"

#include <QtCore/QtGlobal>

class QLabel;
class QLineEdit;
class QRadioButton;

class CPropertyMegneticFieldBase : public CObjectPropertySheet
{
    Q_OBJECT
public:
    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    void updateData(bool bSave);

    QRadioButton* button(int direction) const { return m_buttons.value(direction); }
    QLineEdit* sizeEdit() const { return m_pSize; }
    QLineEdit* spacingEdit() const { return m_pSpacing; }

    int m_nFieldType = 3;     // 0 in, 1 out, 2 up, 3 down, 4 left, 5 right
    double m_dFieldSize = 0;  // mm
    double m_dFieldSpacing = 0; // mm

public slots:
    void OnRadio();

protected:
    // bCircle: two directions, the size edit always enabled, and the
    // standard validators in place of the page's own.
    CPropertyMegneticFieldBase(bool bCircle, const char* prefix);

private:
    bool m_bCircle;
    QVector<QRadioButton*> m_buttons;
    QLabel* m_pSizeLabel;
    QLabel* m_pSpacingLabel;
    QLineEdit* m_pSize;
    QLineEdit* m_pSpacing;
    QString m_strShownSize, m_strShownSpacing;
};

class CPropertyMegneticField : public CPropertyMegneticFieldBase
{
    Q_OBJECT
public:
    explicit CPropertyMegneticField(QWidget* parent);
};

class CPropertyMegneticCircleField : public CPropertyMegneticFieldBase
{
    Q_OBJECT
public:
    explicit CPropertyMegneticCircleField(QWidget* parent);
};

#endif // MAGNETICFIELDPAGES_H
