/*
 * Shows the characters and the row count of a writing grid, refuses text outside one Unicode
 * range, and stores the trimmed text and the chosen row index.
 */
#include "dialogs/propertytianziframe.h"

#include "dialogs/dialogcontrols.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

using namespace DXDialogControls;

CPropertyTianZiFrame::CPropertyTianZiFrame(QWidget*)
{
    m_pChars = new QLineEdit(this);
    m_pChars->setObjectName(QStringLiteral("chars"));
    m_pChars->setGeometry(80, 28, 330, 22);
    m_pRows = new QComboBox(this);
    m_pRows->setObjectName(QStringLiteral("rows"));
    m_pRows->setGeometry(80, 68, 70, 22);
    for (int rows = 1; rows <= 8; ++rows)
        m_pRows->addItem(QString::number(rows));
    // The watch starts after the list is filled, so adding the items comes before anything it
    // could observe.
    m_rowsShown.Watch(m_pRows);
    Label(this, "CPropertyTianZiFrameLabel_1", QRect(24, 29, 54, 20), m_pChars);
    Label(this, "CPropertyTianZiFrameLabel_2", QRect(24, 69, 54, 20), m_pRows);
}

void CPropertyTianZiFrame::OnInitDialog()
{
    m_pChars->setText(m_strChars);
    m_rowsShown.Show(m_nRowIndex);
}

bool CPropertyTianZiFrame::IsChineseOnly(const QString& text)
{
    // The difference wraps in 16 bits, so one comparison tests both ends: U+9FBF gives 0x51BF and
    // passes, U+4DFF gives 0xFFFF and fails. Surrogates fail too, and empty text passes.
    for (QChar c : text)
        if (quint16(c.unicode() - 0x4E00) >= 0x51C0)
            return false;
    return true;
}

bool CPropertyTianZiFrame::inputValidation()
{
    return IsChineseOnly(m_pChars->text().trimmed())
           || Refuse("CPropertyTianZiFrameMessagebox", m_pChars, QMessageBox::Information);
}

void CPropertyTianZiFrame::DoDataExchange()
{
    // An untouched box leaves m_nRowIndex as the caller set it.
    if (m_rowsShown.Touched())
        m_nRowIndex = m_pRows->currentIndex();
    m_strChars = m_pChars->text().trimmed();
}
