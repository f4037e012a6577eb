/*
 * Lets the user pick one of eight zoom choices, seven presets and a typed percentage. setupUi
 * builds the controls, OnInitDialog loads the two public fields into them, and DoDataExchange
 * reads them back. The position of a button in m_vecChoices is its kind, so the order of
 * s_choiceKeys must match the kind numbers.
 */
#include "dialogs/zoomdialog.h"

#include "dialogs/dialogcontrols.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <cmath>

using namespace DXDialogControls;

namespace {

constexpr int kPercentKind = 7;

} // namespace

const char* const CZoomDialog::s_choiceKeys[8] = {
    "DlgZoomRadio200",         "DlgZoomRadio150",  "DlgZoomRadio100",  "DlgZoomRadio75",
    "DlgZoomPercentPageWidth", "DlgZoomRadioPage", "DlgZoomRadioText", "DlgZoomRadioPercentage"};

CZoomDialog::CZoomDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setupUi();
}

CZoomDialog::CZoomDialog(unsigned char kind, double scale, QWidget* parent)
    : CDXDialog(parent)
{
    // The controls must exist before OnInitDialog fills them.
    setupUi();
    m_nZoomKind = kind;
    m_nZoom = scale * 100.0;
    OnInitDialog();
}

void CZoomDialog::setupUi()
{
    setFixedSize(341, 220);
    setWindowTitle(Text("DlgZoomTitle"));
    auto* group = new QGroupBox(Text("DlgZoomGroupBox"), this);
    group->setGeometry(12, 8, 317, 160);
    // The fixed percentages on the left, the fitted kinds and the
    // percentage on the right.
    for (int kind = 0; kind < 8; ++kind) {
        // Four kinds to a column: kind 5 is column 1, row 1, placed at x 154, y 58.
        const int column = kind / 4, row = kind % 4;
        QRadioButton* choice = RadioButton(group, s_choiceKeys[kind], QRect(24 + column * 130, 26 + row * 32, 100, 22));
        choice->setObjectName(QStringLiteral("kind%1").arg(kind));
        m_vecChoices.append(choice);
    }
    m_pPercent = SpinBox(group, QRect(242, 26 + 3 * 32, 52, 22), 10, 1200);
    m_pPercent->setObjectName(QStringLiteral("percent"));
    Label(group, "DlgZoomRadioPercent", QRect(298, 27 + 3 * 32, 14, 20));
    m_vecChoices[kPercentKind]->resize(86, 22);
    m_vecChoices[2]->setChecked(true);
    m_pPercent->setEnabled(false);
    connect(m_vecChoices[kPercentKind], &QRadioButton::toggled, this, &CZoomDialog::updatePreview);
    OkCancel(this, "DlgZoomOkButton", "DlgZoomCancelButton", 80, 182, 30);
}

void CZoomDialog::OnInitDialog()
{
    // A kind above 7 leaves the 100 % choice from setupUi checked.
    if (m_nZoomKind < m_vecChoices.size())
        setRadioCheck(m_vecChoices[m_nZoomKind]);
    // Rounded: a factor such as 0.29 is 28.999... percent.
    const double percent = std::isfinite(m_nZoom) ? qBound(-1e9, m_nZoom, 1e9) : 100.0;
    // Infinity and NaN become 100, and the bound keeps the rounded value within int; the spin box
    // then limits it to its own range.
    m_pPercent->setValue(int(std::lround(percent)));
}

// m_nZoom takes the number in the box whatever the choice. With 200 % picked and 100 in the box,
// the result is kind 0 and 100, so m_nZoomKind has to be read first.
void CZoomDialog::DoDataExchange()
{
    for (int kind = 0; kind < m_vecChoices.size(); ++kind) {
        if (m_vecChoices[kind]->isChecked()) {
            m_nZoomKind = (unsigned char)kind;
            break;
        }
    }
    m_nZoom = m_pPercent->value();
}

bool CZoomDialog::closeIndependentProcess() { return true; }

void CZoomDialog::setRadioCheck(QRadioButton* choice)
{
    if (choice)
        choice->setChecked(true);
}

void CZoomDialog::updatePreview(bool) { m_pPercent->setEnabled(m_vecChoices[kPercentKind]->isChecked()); }
