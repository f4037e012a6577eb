#ifndef PROPERTYACTIVERESISTANCE_H
#define PROPERTYACTIVERESISTANCE_H

#include "properties/objectpropertysheet.h"

class QLineEdit;

// Resistance, current and voltage of a live circuit element. Values are
// shown with six significant digits; a field left as shown keeps its exact
// value. An edited field must be a number not below 0, and a resistance
// that must be positive (the resistor's, the rheostat's) above 0.
class CPropertyActiveResistance : public CObjectPropertySheet
{
    Q_OBJECT

public:
    explicit CPropertyActiveResistance(QWidget* parent = nullptr);

    void OnInitDialog() override;
    bool inputValidation() override;
    void DoDataExchange() override;

    double m_dResistance = 1.0;
    double m_dVoltage = 0.0;
    double m_dCurrent = 0.0;
    // Set by the element: whether a resistance of 0 is refused (a source
    // may have none of its own).
    bool m_bPositiveResistance = true;

private:
    struct Field
    {
        QLineEdit* edit;
        double* value;
        QString shown; // the text OnInitDialog put there
    };
    Field m_fields[3];
};

#endif // PROPERTYACTIVERESISTANCE_H
