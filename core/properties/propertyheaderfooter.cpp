/*
 * Edits on which pages a header or footer box appears, with four check boxes and two lists that
 * belong to the fourth. OnInitDialog copies the members into the controls and notes the list
 * positions it ended with; DoDataExchange writes back only what differs from that. A change of the
 * fourth box, by a click or by OnInitDialog, runs OnCheckTitle, which enables or disables the
 * lists and their label.
 */
#include "properties/propertyheaderfooter.h"

#include "foundation/textresourcehook.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace {

QString text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

} // namespace

CPropertyHeaderFooter::CPropertyHeaderFooter(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(400, 300);
    const char* const keys[] = {"CPropertyHeaderFootercheckBox", "CPropertyHeaderFootercheckBox_2",
                                "CPropertyHeaderFootercheckBox_3", "CPropertyHeaderFootercheckBox_4"};
    for (int i = 0; i < 4; ++i) {
        m_pChecks[i] = new QCheckBox(text(keys[i]), this);
        m_pChecks[i]->setGeometry(20, 30 + 40 * i, 150, 17);
    }
    // Made after the fourth box, so they lie over its right end.
    m_pAppear = new QComboBox(this);
    m_pAppear->setGeometry(140, 150, 69, 22);
    // The order of adding fixes what is stored, as DoDataExchange saves the list position and not
    // the item data; the two are equal here and must stay so.
    m_pAppear->addItem(text("CPropertyHeaderFooterm_comboTitleAppear"), 0);
    m_pAppear->addItem(text("CPropertyHeaderFooterm_comboTitleAppear_2"), 1);
    m_pLevel = new QComboBox(this);
    m_pLevel->setGeometry(220, 150, 69, 22);
    m_pLevel->addItem(text("CPropertyHeaderFooterm_comboTitle"), 0);
    m_pLevel->addItem(text("CPropertyHeaderFooterm_comboTitle_2"), 1);
    m_pLevel->addItem(text("CPropertyHeaderFooterm_comboTitle_3"), 2);
    m_pAppear->setCurrentIndex(-1);
    m_pLevel->setCurrentIndex(-1);
    m_pLabel = new QLabel(text("CPropertyHeaderFooterlabel"), this);
    m_pLabel->setGeometry(300, 160, 54, 13);
    connect(m_pChecks[3], &QCheckBox::toggled, this, &CPropertyHeaderFooter::OnCheckTitle);
}

void CPropertyHeaderFooter::OnInitDialog()
{
    m_pLevel->setCurrentIndex(m_nTitleLevel);
    m_pAppear->setCurrentIndex(m_nTitleAppear);
    // Read back from the list, not copied from the member: a level of 7 selects nothing and is
    // noted as -1, so an untouched list leaves the 7 in place.
    m_nShownLevel = m_pLevel->currentIndex();
    m_nShownAppear = m_pAppear->currentIndex();
    const quint8 flags[] = {m_bFirstPage, m_bOddPage, m_bEvenPage, m_bTitleRelated};
    for (int i = 0; i < 4; ++i)
        m_pChecks[i]->setChecked(flags[i] != 0);
}

void CPropertyHeaderFooter::DoDataExchange()
{
    // What the user left goes back as it came (a flag byte other than 1).
    if (m_pLevel->currentIndex() != m_nShownLevel)
        m_nTitleLevel = m_pLevel->currentIndex();
    if (m_pAppear->currentIndex() != m_nShownAppear)
        m_nTitleAppear = m_pAppear->currentIndex();
    // Same order as the boxes. A flag of 5 shows as checked; left checked it stays 5, and
    // unchecked it becomes 0.
    quint8* const flags[] = {&m_bFirstPage, &m_bOddPage, &m_bEvenPage, &m_bTitleRelated};
    for (int i = 0; i < 4; ++i)
        if (m_pChecks[i]->isChecked() != (*flags[i] != 0))
            *flags[i] = m_pChecks[i]->isChecked() ? 1 : 0;
}

void CPropertyHeaderFooter::OnCheckTitle()
{
    const bool on = m_pChecks[3]->isChecked();
    m_pAppear->setEnabled(on);
    m_pLevel->setEnabled(on);
    m_pLabel->setEnabled(on);
}
