/*
 * Two forms edit physical values through spin boxes, each paired by index with an m_shown entry.
 * Watch is given the box, OnInitDialog passes the field's value to Show, and DoDataExchange writes
 * back only the boxes that report Touched. The values arrays must therefore list the fields in the
 * order the boxes are made. In the first form the chosen mode also enables or disables the whole
 * parameter group.
 */
#include "dialogs/dxphicsobjectpropertydlgs.h"

#include "dialogs/dialogcontrols.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>

using namespace DXDialogControls;

namespace {

QDoubleSpinBox* valueBox(QWidget* parent, const QRect& rect, double max, const char* name)
{
    QDoubleSpinBox* box = DoubleSpinBox(parent, rect, 0.0, max, 2, 0.1);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

dxphicsobjectftipropertydlg::dxphicsobjectftipropertydlg(QWidget*)
{
    resize(567, 328);
    setWindowTitle(Text("dxphicsobjectftipropertydlgWindowTitle"));
    m_pNotApplied = RadioButton(this, "dxphicsobjectftipropertydlgradioButton", QRect(30, 16, 110, 22));
    m_pAtStart = RadioButton(this, "dxphicsobjectftipropertydlgradioButton_2", QRect(160, 16, 110, 22));
    m_pContinuous = RadioButton(this, "dxphicsobjectftipropertydlgradioButton_3", QRect(290, 16, 110, 22));
    m_pNotApplied->setObjectName(QStringLiteral("notApplied"));
    m_pAtStart->setObjectName(QStringLiteral("atStart"));
    m_pContinuous->setObjectName(QStringLiteral("continuous"));
    for (QRadioButton* mode : {m_pNotApplied, m_pAtStart, m_pContinuous})
        connect(mode, &QRadioButton::clicked, this, &dxphicsobjectftipropertydlg::ifable);

    // The mode buttons are children of the dialog, not of this group, so they stay clickable while
    // the group is disabled.
    m_pParameters = new QGroupBox(Text("dxphicsobjectftipropertydlggroupBox"), this);
    m_pParameters->setObjectName(QStringLiteral("parameters"));
    m_pParameters->setGeometry(20, 48, 527, 262);
    // Three groups one under the other; each row a strength and, for the
    // force and the impulse, a direction.
    const char* const groups[] = {"dxphicsobjectftipropertydlggroupBox_2", "dxphicsobjectftipropertydlggroupBox_3",
                                  "dxphicsobjectftipropertydlggroupBox_4"};
    const char* const strengthLabels[] = {"dxphicsobjectftipropertydlglabel", "dxphicsobjectftipropertydlglabel_3",
                                          "dxphicsobjectftipropertydlglabel_4"};
    // The null entry marks the torque as having no direction: the loop then makes no second box
    // for it, and the fourth entry of names is not read.
    const char* const angleLabels[] = {"dxphicsobjectftipropertydlglabel_2", nullptr,
                                       "dxphicsobjectftipropertydlglabel_5"};
    const char* const names[] = {"force", "forceAngle", "torque", "", "impulse", "impulseAngle"};
    // next fills m_pBoxes without gaps, so three groups give five boxes: force 0, force angle 1,
    // torque 2, impulse 3, impulse angle 4.
    QDoubleSpinBox** next = m_pBoxes;
    for (int g = 0; g < 3; ++g) {
        // The groups start at 24, 102 and 180; the last ends at 246, inside the frame's height of
        // 262.
        auto* group = new QGroupBox(Text(groups[g]), m_pParameters);
        group->setGeometry(16, 24 + 78 * g, 495, 66);
        QDoubleSpinBox* strength = valueBox(group, QRect(70, 28, 120, 22), 1000.0, names[2 * g]);
        Label(group, strengthLabels[g], QRect(20, 29, 46, 20), strength);
        *next++ = strength;
        if (angleLabels[g]) {
            QDoubleSpinBox* angle = valueBox(group, QRect(300, 28, 120, 22), 1000.0, names[2 * g + 1]);
            Label(group, angleLabels[g], QRect(250, 29, 46, 20), angle);
            *next++ = angle;
        }
    }
    for (int i = 0; i < 5; ++i)
        m_shown[i].Watch(m_pBoxes[i]);
}

void dxphicsobjectftipropertydlg::OnInitDialog()
{
    // A force that is not applied shows as such, whatever its flag of
    // continuity says.
    if (!m_bApply)
        m_pNotApplied->setChecked(true);
    else if (m_bContinuous)
        m_pContinuous->setChecked(true);
    else
        m_pAtStart->setChecked(true);
    // setChecked does not emit clicked, so the group's enabled state has to be updated by this
    // direct call.
    ifable(true);
    const double values[] = {m_dForce, m_dForceAngle, m_dTorque, m_dImpulse, m_dImpulseAngle};
    for (int i = 0; i < 5; ++i)
        m_shown[i].Show(values[i]);
}

void dxphicsobjectftipropertydlg::DoDataExchange()
{
    // A box that was not touched leaves its field exact: a force of 1500 exceeds the box's limit
    // of 1000, yet the field stays 1500. Touched boxes are stored even when the mode is not
    // applied.
    double* const values[] = {&m_dForce, &m_dForceAngle, &m_dTorque, &m_dImpulse, &m_dImpulseAngle};
    for (int i = 0; i < 5; ++i)
        if (m_shown[i].Touched())
            *values[i] = m_pBoxes[i]->value();
    // Choosing not applied leaves m_bContinuous as it was, so a continuous force that is switched
    // off keeps its 1 there.
    m_bApply = m_pNotApplied->isChecked() ? 0 : 1;
    if (m_bApply)
        m_bContinuous = m_pContinuous->isChecked() ? 1 : 0;
}

// The argument only fits the clicked signal and is ignored; the state is read from the button, so
// one slot serves all three modes. Disabling the group disables the boxes inside it but keeps
// their values.
void dxphicsobjectftipropertydlg::ifable(bool) { m_pParameters->setEnabled(!m_pNotApplied->isChecked()); }

dxphicsobjectartillerypropertydlg::dxphicsobjectartillerypropertydlg(QWidget*)
{
    resize(567, 328);
    const char* const labels[] = {"dxphicsobjectartillerypropertydlglabel", "dxphicsobjectartillerypropertydlglabel_2",
                                  "dxphicsobjectartillerypropertydlglabel_3"};
    const char* const names[] = {"angle", "recoil", "shellMass"};
    for (int row = 0; row < 3; ++row) {
        // Rows are 44 apart, at 40, 84 and 128, with each label one pixel lower than its box.
        m_pBoxes[row] = valueBox(this, QRect(130, 40 + 44 * row, 120, 22), 99.99, names[row]);
        Label(this, labels[row], QRect(40, 41 + 44 * row, 86, 20), m_pBoxes[row]);
        m_shown[row].Watch(m_pBoxes[row]);
    }
}

// The indices follow the rows made in the constructor: angle, recoil, shell mass. A new order
// there has to be repeated here and in DoDataExchange.
void dxphicsobjectartillerypropertydlg::OnInitDialog()
{
    m_shown[0].Show(m_dAngle);
    m_shown[1].Show(m_dRecoil);
    m_shown[2].Show(m_dShellMass);
}

void dxphicsobjectartillerypropertydlg::DoDataExchange()
{
    // As in the other form, an untouched box does not alter its field: a recoil of 120 survives
    // although the box ends at 99.99.
    double* const values[] = {&m_dAngle, &m_dRecoil, &m_dShellMass};
    for (int i = 0; i < 3; ++i)
        if (m_shown[i].Touched())
            *values[i] = m_pBoxes[i]->value();
}
