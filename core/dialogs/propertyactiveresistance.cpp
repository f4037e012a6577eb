/*
 * Moves three doubles into line edits and back, writing back only what was edited. The table
 * m_fields ties a box to its member and to the text last shown in it. OnInitDialog has to run
 * after the members are set and before the check or the exchange, since both compare against that
 * text.
 */
#include "dialogs/propertyactiveresistance.h"

#include "dialogs/dialogcontrols.h"

#include <QtWidgets/QLineEdit>

#include <cmath>

using namespace DXDialogControls;

namespace {

// A number as typed: white space around it allowed, a decimal point.
bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

CPropertyActiveResistance::CPropertyActiveResistance(QWidget*)
{
    resize(400, 300);
    const char* const labels[] = {"CPropertyActiveResistancelabel", "CPropertyActiveResistancelabel_3",
                                  "CPropertyActiveResistancelabel_4"};
    const char* const names[] = {"resistance", "current", "voltage"};
    double* const values[] = {&m_dResistance, &m_dCurrent, &m_dVoltage};
    for (int row = 0; row < 3; ++row) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(names[row]));
        edit->setGeometry(110, 40 + 44 * row, 160, 22);
        Label(this, labels[row], QRect(40, 41 + 44 * row, 66, 20), edit);
        m_fields[row] = {edit, values[row], QString()};
    }
}

void CPropertyActiveResistance::OnInitDialog()
{
    for (Field& field : m_fields) {
        field.shown = QString::number(*field.value, 'g', 6);
        field.edit->setText(field.shown);
    }
}

bool CPropertyActiveResistance::inputValidation()
{
    for (const Field& field : m_fields) {
        // A value of 1.23456789 is shown as 1.23457; text still equal to that is not parsed, so
        // the lost digits do no harm.
        if (field.edit->text() == field.shown)
            continue;
        double value = 0.0;
        if (!readNumber(field.edit->text(), value) || value < 0.0)
            return Refuse("CPropertyActiveResistanceMessage", field.edit);
        // The test above lets 0 through. The resistance row is recognised by its member's address,
        // not by its position.
        if (field.value == &m_dResistance && m_bPositiveResistance && value <= 0.0)
            return Refuse("CPropertyActiveResistanceMessage_2", field.edit);
    }
    return true;
}

void CPropertyActiveResistance::DoDataExchange()
{
    for (const Field& field : m_fields) {
        double value = 0.0;
        // Text that does not parse leaves the member alone, because readNumber writes only to the
        // local value.
        if (field.edit->text() != field.shown && readNumber(field.edit->text(), value))
            *field.value = value;
    }
}
