/*
 * Lets the user switch a hyperlink on, choose embedding and name the target. The public members
 * fill the widgets in OnInitDialog, and DoDataExchange alone writes the widgets back to them.
 * independentProcess checks the widgets, not the members, so it can run before the exchange. The
 * constructor has already shown the default values; members set afterwards appear only when
 * OnInitDialog runs again.
 */
#include "dialogs/hyperlinkdialog.h"

#include "dialogs/dialogcontrols.h"

#include <QtCore/QDir>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace DXDialogControls;

namespace {

// One hook serves all dialogs of this class. It is made at first use, so a call during static
// initialisation also finds it constructed.
CHyperLinkDialog::FileNameHook& fileNameHook()
{
    static CHyperLinkDialog::FileNameHook hook;
    return hook;
}

QString askFileName(QWidget* parent)
{
    QFileDialog dialog(parent, QString(), QDir::currentPath());
    dialog.setFileMode(QFileDialog::AnyFile);
    // Cancelling gives a null string, which getFilePath takes as a reason to leave the path alone.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

CHyperLinkDialog::CHyperLinkDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setupUi();
    OnInitDialog();
}

void CHyperLinkDialog::setupUi()
{
    setFixedSize(513, 163);
    // The shared resource texts give the label and title keys of this
    // dialog to the resource chooser; it has its own.
    setWindowTitle(Text("DlgHyperLinkDialogTitle"));
    m_pEnable = CheckBox(this, "DlgHyperLinkDialogCheckBox", QRect(24, 16, 240, 20));
    m_pEmbed = CheckBox(this, "DlgHyperLinkDialogCheckBox_2", QRect(24, 44, 240, 20));
    m_pPath = new QLineEdit(this);
    m_pPath->setGeometry(110, 80, 336, 22);
    m_pBrowse = new QPushButton(this);
    m_pBrowse->setGeometry(454, 79, 32, 24);
    m_pBrowse->setIcon(QIcon(QStringLiteral(":/DravixCore/images/MenuFileOpen.png")));
    Label(this, "DlgHyperLinkDialogTargetLabel", QRect(24, 81, 84, 20), m_pPath);
    m_pEnable->setObjectName(QStringLiteral("enable"));
    m_pEmbed->setObjectName(QStringLiteral("embed"));
    m_pPath->setObjectName(QStringLiteral("path"));
    m_pBrowse->setObjectName(QStringLiteral("browse"));
    OkCancel(this, "DlgHyperLinkDialogPushButton", "DlgHyperLinkDialogPushButton_2", 160, 124, 40);
    // The three widgets are disabled by hand because toggled is emitted only on a change: with no
    // link, setChecked(false) on the unticked box emits nothing, and they would stay editable.
    for (QWidget* governed : {static_cast<QWidget*>(m_pEmbed), static_cast<QWidget*>(m_pPath),
                              static_cast<QWidget*>(m_pBrowse)}) {
        governed->setEnabled(false);
        connect(m_pEnable, &QCheckBox::toggled, governed, &QWidget::setEnabled);
    }
    connect(m_pBrowse, &QPushButton::clicked, this, &CHyperLinkDialog::getFilePath);
}

void CHyperLinkDialog::OnInitDialog()
{
    // Kinds 1 and 2 both tick this box. The embed box follows m_bEmbed alone, so a caller sets
    // that member along with kind 2.
    m_pEnable->setChecked(m_nLinkKind != 0);
    m_pEmbed->setChecked(m_bEmbed);
    m_pPath->setText(m_strTargetPath);
}

bool CHyperLinkDialog::independentProcess()
{
    if (m_pEnable->isChecked() && m_pPath->text().trimmed().isEmpty())
        return Refuse("DlgHyperLinkDialogWarningMessage", m_pPath);
    return true;
}

void CHyperLinkDialog::DoDataExchange()
{
    m_bEmbed = m_pEmbed->isChecked();
    // Link and embed both ticked give 2, link alone 1. With the link off the kind is 0, yet
    // m_bEmbed and the path still take what their widgets show.
    m_nLinkKind = !m_pEnable->isChecked() ? 0 : (m_bEmbed ? 2 : 1);
    m_strTargetPath = m_pPath->text();
}

// Passing an empty function brings the file dialog back, since getFilePath tests the hook before
// calling it.
void CHyperLinkDialog::SetFileNameHook(FileNameHook hook) { fileNameHook() = std::move(hook); }

void CHyperLinkDialog::getFilePath()
{
    const QString name = fileNameHook() ? fileNameHook()(this) : askFileName(this);
    if (!name.isEmpty())
        m_pPath->setText(name);
}
