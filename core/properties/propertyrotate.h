#ifndef PROPERTYROTATE_H
#define PROPERTYROTATE_H

// The rotation page: the object's rotation angle in degrees.

#include "properties/objectpropertysheet.h"

#include <QtCore/QtGlobal>

class QLineEdit;

class CPropertyRotate : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyRotate(QWidget* parent);

    void OnInitDialog() override;
    bool inputValidation() override;
    void DoDataExchange() override;

    QLineEdit* angleEdit() const { return m_pAngle; }

    double m_dAngle = 0.0; // degrees
    // The angle differs from the one OnInitDialog showed: what the object
    // asks before turning itself (a page saved before this one may have
    // moved the points the object measures its turn from).
    bool Changed() const { return m_dAngle != m_dShownAngle; }

    // The rotation an object stores (1/100 degree) for an angle and back.
    // The hundredths are truncated toward zero (12.345 gives 1234) and
    // brought into one turn, so -10 degrees is kept as 350, not wrapped to
    // 645.36.
    static quint16 ToHundredths(double degrees);
    static double FromHundredths(quint16 hundredths) { return hundredths / 100.0; }

private:
    QLineEdit* m_pAngle;
    double m_dShownAngle = 0.0;
};

#endif // PROPERTYROTATE_H
