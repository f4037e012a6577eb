/*
 * Asks whether a picture goes to the clipboard, to a file or both, and at what resolution. The two
 * check boxes are filled from the members, while the resolution opens on a fixed entry.
 * DoDataExchange reads all three back, using the combo box index to look up s_resolutions.
 */
#include "dialogs/copyrectpicturedialog.h"

#include "dialogs/dialogcontrols.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>

using namespace DXDialogControls;

const int CCopyRectPictureDialog::s_resolutions[8] = {72, 96, 150, 200, 300, 600, 1200, 2400};

namespace {

// Counts from 0 in s_resolutions: 72, 96, 150, 200, then 300. A lower resolution added to the
// table shifts this index.
constexpr int kOpeningEntry = 4; // 300 dpi

} // namespace

CCopyRectPictureDialog::CCopyRectPictureDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setFixedSize(262, 178);
    m_pClipboard = CheckBox(this, "CCopyRectPictureDialogcheckBox", QRect(24, 16, 220, 20));
    m_pFile = CheckBox(this, "CCopyRectPictureDialogcheckBox_2", QRect(24, 44, 220, 20));
    m_pResolution = new QComboBox(this);
    m_pResolution->setGeometry(108, 82, 80, 22);
    for (int dpi : s_resolutions)
        m_pResolution->addItem(QString::number(dpi));
    Label(this, "CCopyRectPictureDialoglabel", QRect(24, 83, 82, 20), m_pResolution);
    Label(this, "CCopyRectPictureDialoglabel_2", QRect(194, 83, 30, 20));
    m_pClipboard->setObjectName(QStringLiteral("clipboard"));
    m_pFile->setObjectName(QStringLiteral("file"));
    m_pResolution->setObjectName(QStringLiteral("resolution"));
    OkCancel(this, "CCopyRectPictureDialogpushButton", "CCopyRectPictureDialogpushButton_2", 40, 136, 30);
    OnInitDialog();
}

void CCopyRectPictureDialog::OnInitDialog()
{
    m_pResolution->setCurrentIndex(kOpeningEntry);
    m_pClipboard->setChecked(m_bToClipboard);
    m_pFile->setChecked(m_bToFile);
}

void CCopyRectPictureDialog::DoDataExchange()
{
    m_bToClipboard = m_pClipboard->isChecked();
    m_bToFile = m_pFile->isChecked();
    // An empty selection has index -1, which the bound turns into 0, hence 72 dpi. The 7 is the
    // table's last index and must follow its size.
    m_nResolution = s_resolutions[qBound(0, m_pResolution->currentIndex(), 7)];
}
