/*
 * Edits a percentage held in m_nScale as text. The constructor can show only the default, so
 * InitData has to be called once m_nScale is filled; after that inputValidation checks the text
 * and DoDataExchange stores it.
 */
#include "properties/propertysolidspreadscale.h"

#include "properties/dxvalidator.h"
#include "properties/pagechecks.h"
#include "foundation/textresourcehook.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

CPropertySolidSpreadScale::CPropertySolidSpreadScale(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    m_pLabel = new QLabel(DxTextOfKey(QStringLiteral("CPropertySolidSpreadScalelabel")), this);
    m_pLabel->setGeometry(10, 20, 54, 41);
    m_pScale = new QLineEdit(QString::number(m_nScale), this);
    m_pScale->setGeometry(70, 30, 113, 20);
    (new QLabel(DxTextOfKey(QStringLiteral("CPropertySolidSpreadScalelabel_2")), this))
        ->setGeometry(190, 20, 54, 41);
}

void CPropertySolidSpreadScale::InitData()
{
    m_pScale->setText(QString::number(m_nScale));
    initDefValidate(m_pScale, DXValidator::Integer);
}

void CPropertySolidSpreadScale::DoDataExchange() { m_nScale = m_pScale->text().trimmed().toInt(); }

// The range is tested only once the text has passed as an integer. 1 and 255 are accepted, 0 and
// 256 refused.
bool CPropertySolidSpreadScale::inputValidation()
{
    const QString label = m_pLabel->text();
    return checkDefWidget(m_pScale, DXValidator::Integer, this, label)
        && DXCheckRange(m_pScale->text().trimmed().toInt(), 1, 255, m_pScale, this, label);
}
