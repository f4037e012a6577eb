/*
 * Lets the user pick one of five text alignments from a list. The number in m_nHorzAlign is the
 * list position itself, set by OnInitDialog and read back by DoDataExchange; the second alignment
 * byte is not touched here.
 */
#include "properties/propertytablealign.h"

#include "windows/dxconfig.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

CPropertyTableAlign::CPropertyTableAlign(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(553, 319);
    setWindowTitle(CDXConfig::getTextResource(QStringLiteral("DlgPropertyTableAlignWindowTitle")));
    m_pAlign = new QComboBox(this);
    m_pAlign->setObjectName(QStringLiteral("alignment"));
    m_pAlign->setGeometry(137, 14, 91, 22);
    // The order is the meaning of the stored number, 0 for left up to 4 for distributed, so a new
    // entry may only go at the end.
    static const char* const keys[5] = {"DlgPropertyTableAlignComboBoxLeft", "DlgPropertyTableAlignComboBoxCenter",
                                        "DlgPropertyTableAlignComboBoxRight", "DlgPropertyTableAlignComboBoxJustify",
                                        "DlgPropertyTableAlignComboBoxDispersion"};
    for (int i = 0; i < 5; ++i)
        m_pAlign->addItem(CDXConfig::getTextResource(QLatin1String(keys[i])), i);
    auto* label = new QLabel(CDXConfig::getTextResource(QStringLiteral("DlgPropertyTableAlignLabel")), this);
    label->setGeometry(40, 20, 95, 13);
    label->setBuddy(m_pAlign);
}

// A number outside the list, such as 7, leaves the list without a selection; its position is then
// -1, and DoDataExchange keeps the 7.
void CPropertyTableAlign::OnInitDialog() { m_pAlign->setCurrentIndex(m_nHorzAlign); }

void CPropertyTableAlign::DoDataExchange()
{
    // An alignment the list lacks goes back as it came.
    if (m_pAlign->currentIndex() >= 0)
        m_nHorzAlign = m_pAlign->currentIndex();
}
