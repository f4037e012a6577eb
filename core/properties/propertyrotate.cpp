/*
 * Shows a rotation angle as editable text, checks that it is a real number and reads it back in
 * degrees. ToHundredths turns such an angle into the whole hundredths an object stores.
 */
#include "properties/propertyrotate.h"

#include "properties/dxvalidator.h"
#include "foundation/textresourcehook.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <cmath>

CPropertyRotate::CPropertyRotate(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    auto* row = new QWidget(this);
    row->setGeometry(30, 20, 201, 23);
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(DxTextOfKey(QStringLiteral("DlgPropertyRotateLabelAngle")), row);
    m_pAngle = new QLineEdit(row);
    caption->setBuddy(m_pAngle);
    layout->addWidget(caption);
    layout->addWidget(m_pAngle);
    layout->addWidget(new QLabel(DxTextOfKey(QStringLiteral("DlgPropertyRotateAngle")), row));
    setWindowTitle(DxTextOfKey(QStringLiteral("DlgPropertyRotateTitle")));
}

void CPropertyRotate::OnInitDialog()
{
    m_dShownAngle = m_dAngle;
    m_pAngle->setText(QString::number(m_dAngle, 'g', 6));
    initDefValidate(m_pAngle, DXValidator::Real);
}

bool CPropertyRotate::inputValidation()
{
    return checkDefWidget(m_pAngle, DXValidator::Real, this,
                          DxTextOfKey(QStringLiteral("DlgPropertyRotateLabelAngle")));
}

// Text that is no number would read as 0, so inputValidation has to accept the field first.
void CPropertyRotate::DoDataExchange() { m_dAngle = m_pAngle->text().toDouble(); }

quint16 CPropertyRotate::ToHundredths(double degrees)
{
    // Truncated from the thousandths the field takes, so that an angle
    // shown from the object (0.29) does not come back one hundredth short.
    const double thousandths = std::round(degrees * 1000.0);
    // Converting a double outside the integer's range is undefined, so infinities, NaN and huge
    // angles are turned into 0 before the cast.
    if (!std::isfinite(thousandths) || std::fabs(thousandths) > 1e15)
        return 0;
    // The remainder keeps the sign: -10 degrees is -10000 thousandths, then -1000 hundredths, and
    // the added turn makes it 35000. An angle of 370 becomes 1000. Results run from 0 to 35999 and
    // so fit 16 bits.
    qint64 hundredths = qint64(thousandths) / 10 % 36000;
    if (hundredths < 0)
        hundredths += 36000;
    return quint16(hundredths);
}
