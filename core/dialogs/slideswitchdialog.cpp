/*
 * Carries the page-leaving options between the members and a set of boxes whose availability
 * depends on the chosen range. OnInitDialog loads the boxes and DoDataExchange reads them back; in
 * between, a change of range runs checkBoxIndexChangedSlots, which resets them. followDefault is
 * the one place that greys out the click, time and seconds boxes.
 */
#include "dialogs/slideswitchdialog.h"

#include "dialogs/dialogcontrols.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <cstdio>

using namespace DXDialogControls;

namespace {

// A row of the range box, and so also a value of m_nPageRange.
constexpr int kDefaultRecord = 1;

} // namespace

CSlideSwitchDialog::CSlideSwitchDialog(QWidget* parent) : CDXDialog(parent)
{
    setupUi();
    connect(m_pDefault, &QCheckBox::toggled, this, &CSlideSwitchDialog::followDefault);
    connect(m_pRange, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSlideSwitchDialog::checkBoxIndexChangedSlots);
    OnInitDialog();
}

void CSlideSwitchDialog::setupUi()
{
    setFixedSize(290, 179);
    setWindowTitle(Text("DlgCSlideSwitchDialogWindowTitle"));
    m_pRange = Named(new QComboBox(this), "range");
    m_pRange->setGeometry(12, 12, 170, 22);
    // The text keys count from 1 and the rows from 0: row 2 takes the key ending in 3.
    for (int i = 0; i < 3; ++i)
        m_pRange->addItem(Text(QByteArray("DlgCSlideSwitchDialogComboBoxItem").append(char('1' + i)).constData()), i);
    auto* group = new QGroupBox(Text("DlgCSlideSwitchDialogGroupBox"), this);
    group->setGeometry(12, 44, 170, 123);
    m_pDefault = Named(CheckBox(group, "DlgCSlideSwitchDialogCheckBox", QRect(14, 24, 140, 20)), "default");
    m_pClick = Named(CheckBox(group, "DlgCSlideSwitchDialogCheckBox_2", QRect(14, 56, 140, 20)), "click");
    m_pTime = Named(CheckBox(group, "DlgCSlideSwitchDialogCheckBox_3", QRect(14, 88, 54, 20)), "time");
    m_pSeconds = Named(SpinBox(group, QRect(70, 87, 50, 22), 0, 99), "seconds");
    Label(group, "DlgCSlideSwitchDialogLabel", QRect(126, 88, 30, 20));
    QPushButton* ok = Named(Button(this, "DlgCSlideSwitchDialogPushButton", QRect(200, 12, 75, 23)), "ok");
    ok->setDefault(true);
    QPushButton* cancel = Named(Button(this, "DlgCSlideSwitchDialogPushButton_2", QRect(200, 44, 75, 23)), "cancel");
    connect(ok, &QPushButton::clicked, this, &CDXDialog::okSlots);
    connect(cancel, &QPushButton::clicked, this, &CDXDialog::cancelSlots);
}

void CSlideSwitchDialog::followDefault(bool checked)
{
    // Disabled boxes keep their marks and number, so DoDataExchange still reads them.
    m_pClick->setDisabled(checked);
    m_pTime->setDisabled(checked);
    m_pSeconds->setDisabled(checked);
}

void CSlideSwitchDialog::OnInitDialog()
{
    {
        // The range's own rule resets the boxes; the members set them here.
        const QSignalBlocker block(m_pRange);
        // A range above 2 is shown as 2, so a row is always selected after loading.
        m_pRange->setCurrentIndex(qBound(0, int(m_nPageRange), 2));
    }
    m_pDefault->setChecked(m_bDefault);
    m_pClick->setChecked(m_bClickSwitch);
    m_pTime->setChecked(m_bTimeSwitch);
    // The box holds 0 to 99, so a larger member is shown as 99, and the value read back fits an
    // unsigned char.
    m_pSeconds->setValue(m_nSeconds);
    // Only the default record cannot follow itself; a page that follows it
    // may stop doing so.
    const bool defaultRecord = m_pRange->currentIndex() == kDefaultRecord;
    m_pDefault->setEnabled(!defaultRecord);
    // Called directly because toggled fires only when the mark changes. For the default record it
    // also undoes the greying that setting a true m_bDefault has just caused.
    followDefault(!defaultRecord && m_bDefault);
}

void CSlideSwitchDialog::DoDataExchange()
{
    m_nPageRange = (unsigned char)m_pRange->currentIndex();
    m_bDefault = m_pDefault->isChecked();
    m_bClickSwitch = m_pClick->isChecked();
    m_bTimeSwitch = m_pTime->isChecked();
    m_nSeconds = (unsigned char)m_pSeconds->value();
}

void CSlideSwitchDialog::checkBoxIndexChangedSlots(int index)
{
    std::printf("index = %d\ncomboBox->currentIndex() = %d\n", index, m_pRange->currentIndex());
    std::fflush(stdout);
    if (index == kDefaultRecord) {
        // The mark itself stays as it was; only the box is greyed, and the others are opened for
        // editing.
        m_pDefault->setDisabled(true);
        followDefault(false);
        return;
    }
    m_pDefault->setEnabled(true);
    // If the box was already clear, this sends no signal, so followDefault is called explicitly to
    // enable the others.
    m_pDefault->setChecked(false);
    followDefault(false);
    // Choosing another range turns on both click and time; the seconds stay as they were.
    m_pClick->setChecked(true);
    m_pTime->setChecked(true);
}
