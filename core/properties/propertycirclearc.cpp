/*
 * Shows the arc type as two radio buttons and reads it back on exchange.
 */
#include "properties/propertycirclearc.h"

#include "foundation/textresourcehook.h"

#include <QtWidgets/QRadioButton>

CPropertyCircleArc::CPropertyCircleArc(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    m_pWhole = new QRadioButton(DxTextOfKey(QStringLiteral("CPropertyCircleArcRadioButton")), this);
    m_pWhole->setGeometry(20, 20, 91, 17);
    m_pArc = new QRadioButton(DxTextOfKey(QStringLiteral("CPropertyCircleArcRadioButton_2")), this);
    m_pArc->setGeometry(20, 50, 91, 17);
}

// Any value but 0, the initial -1 included, selects the arc button, and DoDataExchange then
// returns it as 1.
void CPropertyCircleArc::OnInitDialog()
{
    (m_nArcType != 0 ? m_pArc : m_pWhole)->setChecked(true);
}

void CPropertyCircleArc::DoDataExchange() { m_nArcType = m_pWhole->isChecked() ? 0 : 1; }
