/*
 * Previews zoom choices on the parent's editor tab while the dialog is open. The constructor reads
 * the target's scale before the user can click. From then on updatePreview writes scales straight
 * to the target, and reject writes the stored one back. Accepting restores nothing, so the last
 * previewed scale stays in place.
 */
#include "dialogs/dxzoom.h"

#include "dialogs/dialogcontrols.h"
#include "dialogs/zoomdialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

using namespace DXDialogControls;

namespace {

// What a choice previews: the fixed factors, and 1.0 for the others.
constexpr double kPreview[] = {2.0, 1.5, 1.0, 0.75, 1.0, 1.0, 1.0, 1.0};

} // namespace

// The cast gives null for a null parent or one that is no CDXZoomTarget; each use of m_pTarget
// tests for that, and the dialog then opens without a preview.
CDXZoom::CDXZoom(QWidget* parent)
    : QDialog(parent)
    , m_pTarget(dynamic_cast<CDXZoomTarget*>(parent))
{
    setWindowTitle(Text("DlgZoomTitle"));
    auto* group = new QGroupBox(Text("DlgZoomGroupBox"), this);
    auto* grid = new QGridLayout(group);
    for (int kind = 0; kind < 8; ++kind) {
        auto* choice = new QRadioButton(Text(CZoomDialog::s_choiceKeys[kind]), group);
        choice->setObjectName(QStringLiteral("kind%1").arg(kind));
        // Kinds 0 to 3 fill the first column and 4 to 7 the second: kind 6 lands in row 2, column
        // 1. Kind 7 shares row 3 with the percent box.
        grid->addWidget(choice, kind % 4, kind / 4 == 0 ? 0 : 1);
        connect(choice, &QRadioButton::clicked, this, &CDXZoom::updatePreview);
        // The position in this list is the kind, which updatePreview uses as an index of kPreview.
        m_vecChoices.append(choice);
    }
    auto* percent = new QSpinBox(group);
    percent->setRange(10, 1200);
    percent->setObjectName(QStringLiteral("percent"));
    grid->addWidget(percent, 3, 2);
    grid->addWidget(new QLabel(Text("DlgZoomRadioPercent"), group), 3, 3);
    auto* ok = new QPushButton(Text("DlgZoomOkButton"), this);
    auto* cancel = new QPushButton(Text("DlgZoomCancelButton"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CDXZoom::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    if (m_pTarget)
        oldZoom = m_pTarget->scale();
}

void CDXZoom::updatePreview()
{
    // The clicked button's position is its kind, so kind 3 sets 0.75. Without such a sender
    // indexOf gives -1 and the scale stays.
    const int kind = m_vecChoices.indexOf(qobject_cast<QRadioButton*>(sender()));
    if (m_pTarget && kind >= 0)
        m_pTarget->setScaleDouble(kPreview[kind]);
}

bool CDXZoom::closeIndependentProcess()
{
    if (m_pTarget)
        m_pTarget->setScaleDouble(oldZoom);
    return true;
}

void CDXZoom::reject()
{
    // The scale goes back before the base class closes the dialog and emits its signals, so their
    // receivers already see the former zoom.
    closeIndependentProcess();
    QDialog::reject();
}
