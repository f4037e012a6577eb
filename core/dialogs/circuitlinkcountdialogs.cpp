/*
 * Asks for the connector counts on the two sides of a component and for the lead-outs of a wire.
 * The members hold the counts: OnInitDialog copies them into the spin boxes and DoDataExchange
 * copies them back. Each constructor already calls OnInitDialog, so a caller that sets other
 * counts afterwards has to call it again to show them.
 */
#include "dialogs/circuitlinkcountdialogs.h"

#include "dialogs/dialogcontrols.h"
#include "document/commanddialogs.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

using namespace DXDialogControls;

CCircuitLinkCountDialog::CCircuitLinkCountDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setFixedSize(230, 118);
    setWindowTitle(Text("CCircuitLinkCountDialogWindowTitle"));
    m_pLeft = SpinBox(this, QRect(100, 14, 110, 22), DXCounts::kMinLinks, DXCounts::kMaxLinks);
    m_pRight = SpinBox(this, QRect(100, 46, 110, 22), DXCounts::kMinLinks, DXCounts::kMaxLinks);
    m_pLeft->setObjectName(QStringLiteral("left"));
    m_pRight->setObjectName(QStringLiteral("right"));
    Label(this, "CCircuitLinkCountDialoglabel", QRect(24, 15, 70, 20), m_pLeft);
    Label(this, "CCircuitLinkCountDialoglabel_2", QRect(24, 47, 70, 20), m_pRight);
    QPushButton* ok = Button(this, "CCircuitLinkCountDialogpushButton", QRect(30, 82, 75, 23));
    QPushButton* cancel = Button(this, "CCircuitLinkCountDialogpushButton_2", QRect(125, 82, 75, 23));
    ok->setObjectName(QStringLiteral("ok"));
    // As the default button it is pressed by Enter.
    ok->setDefault(true);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &CCircuitLinkCountDialog::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CCircuitLinkCountDialog::OnCancel);
    // Has to come last, because it writes through both spin box pointers, which have no value
    // until the lines above set them.
    OnInitDialog();
}

void CCircuitLinkCountDialog::OnInitDialog()
{
    m_pLeft->setValue(m_nLeftCount);
    m_pRight->setValue(m_nRightCount);
}

void CCircuitLinkCountDialog::DoDataExchange()
{
    m_nLeftCount = m_pLeft->value();
    m_nRightCount = m_pRight->value();
}

void CCircuitLinkCountDialog::OnOK()
{
    // The members are filled before the check, so after a refusal they already hold the refused
    // counts. They are meaningful to a caller only once the dialog is accepted.
    DoDataExchange();
    // The boxes limit each side but cannot limit the sum. With at least 1 per side, the one pair
    // refused is 1 and 1, since 1 + 2 already makes 3.
    if (m_nLeftCount + m_nRightCount >= DXCounts::kMinLinkSum)
        accept();
    else
        Refuse("CCircuitLinkCountDialogfailueMessage1", m_pLeft, QMessageBox::Information, "error");
}

void CCircuitLinkCountDialog::OnCancel() { reject(); }

CCircuitLinkUMCountDialog::CCircuitLinkUMCountDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setFixedSize(230, 88);
    setWindowTitle(Text("CCircuitLinkUMCountDialogWindowTitle"));
    m_pSpin = SpinBox(this, QRect(150, 14, 60, 22), DXCounts::kMinLeadOuts, DXCounts::kMaxLinks);
    m_pSpin->setObjectName(QStringLiteral("leadOuts"));
    Label(this, "CCircuitLinkUMCountDialoglabel", QRect(14, 15, 132, 20), m_pSpin);
    OkCancel(this, "CCircuitLinkUMCountDialogpushButton", "CCircuitLinkUMCountDialogpushButton_2", 30, 52, 20);
    OnInitDialog();
}

void CCircuitLinkUMCountDialog::OnInitDialog() { m_pSpin->setValue(m_nLineCount); }

void CCircuitLinkUMCountDialog::DoDataExchange() { m_nLineCount = m_pSpin->value(); }
