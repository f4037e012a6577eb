/*
 * A page that edits a PhicsObjectPorpertyStuct through two pairs of radio buttons and four spin
 * boxes. Both constructors only build the widgets; OnInitDialog shows the values, so
 * m_physicsProperty must be filled before it runs. Clicks go to updateUI, which enables the
 * matching fields and writes the two flags at once, while the numbers are stored only in
 * DoDataExchange. inputValidation checks the widgets, not the struct.
 */
#include "subjectpages/dxphicsobjectporpertydlg.h"

#include "foundation/textresourcehook.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QRadioButton>

namespace {

QString text(const char* key) { return DxTextOfKey(QLatin1String(key)); }

// Two decimals and a lower limit of 0 apply to all four boxes; only the upper limit differs.
QDoubleSpinBox* spin(QWidget* parent, const QRect& geometry, double maximum)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setGeometry(geometry);
    box->setDecimals(2);
    box->setRange(0, maximum);
    return box;
}

// The parent matters beyond layout: Qt makes radio buttons with the same parent exclusive. Fixed
// and movable belong to the page, mass and density to the group box, so the two choices don't
// disturb each other.
QRadioButton* radio(QWidget* parent, const char* key, const QRect& geometry)
{
    auto* button = new QRadioButton(text(key), parent);
    button->setGeometry(geometry);
    return button;
}

// Blocks until the message is closed, then puts the focus on the field at fault. It returns false
// so that a check can warn and fail in one statement.
bool warn(const char* key, QWidget* focus)
{
    QMessageBox box(QMessageBox::Warning, QString(), text(key), QMessageBox::Ok);
    box.exec();
    focus->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace

dxphicsobjectporpertydlg::dxphicsobjectporpertydlg(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    setupUi();
}

// The values are only kept here; no widget shows them until OnInitDialog.
dxphicsobjectporpertydlg::dxphicsobjectporpertydlg(PhicsObjectPorpertyStuct values, QWidget*)
    : CObjectPropertySheet(nullptr)
    , m_physicsProperty(values)
{
    setupUi();
}

void dxphicsobjectporpertydlg::setupUi()
{
    resize(567, 328);
    setWindowTitle(text("dxphicsobjectporpertydlgWindowTitle"));
    m_pFixed = radio(this, "dxphicsobjectporpertydlgradioButton", QRect(110, 30, 111, 22));
    m_pMovable = radio(this, "dxphicsobjectporpertydlgradioButton_2", QRect(270, 30, 181, 22));
    m_pGroup = new QGroupBox(text("dxphicsobjectpositonconstriantdlggroupbox"), this);
    m_pGroup->setGeometry(100, 60, 311, 231);
    auto* restitution = new QLabel(text("dxphicsobjectporpertydlglabel"), m_pGroup);
    restitution->setGeometry(50, 30, 91, 22);
    // The box accepts up to 99.99, but inputValidation allows 10 for a movable body, so 12.5 can
    // be typed and is then refused with a message. The same goes for friction, and for density
    // when it is in use.
    m_pRestitution = spin(m_pGroup, QRect(190, 30, 91, 22), 99.99);
    restitution->setBuddy(m_pRestitution);
    auto* friction = new QLabel(text("dxphicsobjectporpertydlglabel_2"), m_pGroup);
    friction->setGeometry(50, 80, 91, 22);
    m_pFriction = spin(m_pGroup, QRect(190, 80, 91, 22), 99.99);
    friction->setBuddy(m_pFriction);
    m_pFixedMass = radio(m_pGroup, "dxphicsobjectporpertydlgradioButton_3", QRect(30, 132, 111, 20));
    m_pMass = spin(m_pGroup, QRect(190, 130, 91, 22), 1000);
    m_pDensityButton = radio(m_pGroup, "dxphicsobjectporpertydlgradioButton_4", QRect(30, 180, 111, 22));
    m_pDensity = spin(m_pGroup, QRect(190, 180, 91, 22), 99.99);
    // Each watcher is tied to its spin box here, before OnInitDialog and DoDataExchange use it.
    m_restitution.Watch(m_pRestitution);
    m_friction.Watch(m_pFriction);
    m_mass.Watch(m_pMass);
    m_density.Watch(m_pDensity);
    m_pRestitution->setFocus(Qt::OtherFocusReason);
    // clicked is sent for user clicks but not for setChecked, which is why OnInitDialog calls
    // updateUI itself.
    for (QRadioButton* button : {m_pFixed, m_pMovable, m_pFixedMass, m_pDensityButton})
        connect(button, &QRadioButton::clicked, this, &dxphicsobjectporpertydlg::updateUI);
}

// Reads the buttons and ignores its argument, so it can be called directly as well as by signal.
void dxphicsobjectporpertydlg::updateUI(bool)
{
    // The group comes first because the next two lines read its state: a fixed body disables
    // everything, a movable one leaves just the field of the chosen mass mode enabled.
    m_pGroup->setEnabled(!m_pFixed->isChecked());
    m_pMass->setEnabled(m_pGroup->isEnabled() && m_pFixedMass->isChecked());
    m_pDensity->setEnabled(m_pGroup->isEnabled() && m_pDensityButton->isChecked());
    m_physicsProperty.bMovable = m_pFixed->isChecked() ? 0 : 1;
    m_physicsProperty.bUseDensity = m_pFixedMass->isChecked() ? 0 : 1;
}

void dxphicsobjectporpertydlg::OnInitDialog()
{
    (m_physicsProperty.bMovable ? m_pMovable : m_pFixed)->setChecked(true);
    (m_physicsProperty.bUseDensity ? m_pDensityButton : m_pFixedMass)->setChecked(true);
    // updateUI reduces both flags to 0 or 1, so the bytes are saved around the call: a bMovable of
    // 2 would otherwise become 1 merely by opening the page.
    const quint8 movable = m_physicsProperty.bMovable, useDensity = m_physicsProperty.bUseDensity;
    updateUI(false);
    // A flag byte other than 0 and 1 goes back as it came.
    m_physicsProperty.bMovable = movable;
    m_physicsProperty.bUseDensity = useDensity;
    m_restitution.Show(m_physicsProperty.dRestitution);
    m_friction.Show(m_physicsProperty.dFriction);
    m_mass.Show(m_physicsProperty.dMass);
    m_density.Show(m_physicsProperty.dDensity);
}

void dxphicsobjectporpertydlg::DoDataExchange()
{
    m_restitution.Take(m_physicsProperty.dRestitution);
    m_friction.Take(m_physicsProperty.dFriction);
    m_mass.Take(m_physicsProperty.dMass);
    m_density.Take(m_physicsProperty.dDensity);
    // Compares truth, not numbers: with a flag of 2 and the movable button checked both sides are
    // false, and the 2 stays. A click has already set the flag in updateUI; this also catches a
    // button switched by setChecked.
    if (m_pFixed->isChecked() != !m_physicsProperty.bMovable)
        m_physicsProperty.bMovable = m_pFixed->isChecked() ? 0 : 1;
    if (m_pFixedMass->isChecked() != !m_physicsProperty.bUseDensity)
        m_physicsProperty.bUseDensity = m_pFixedMass->isChecked() ? 0 : 1;
}

// Stops at the first value out of range, so one message appears at a time. A fixed body passes
// unchecked, since its fields are disabled.
bool dxphicsobjectporpertydlg::inputValidation()
{
    if (m_pFixed->isChecked())
        return true;
    // Both limits are allowed values: with a limit of 10, 10.00 passes and 10.01 does not.
    auto outside = [](const QDoubleSpinBox* box, double high) { return box->value() > high || box->value() < 0; };
    if (outside(m_pRestitution, 10))
        return warn("PropertyPhicsWarningMessageOne", m_pRestitution);
    if (outside(m_pFriction, 10))
        return warn("PropertyPhicsWarningMessageTwo", m_pFriction);
    // Only the field of the chosen mode is tested; the value in the other one can't block the
    // page.
    if (m_pFixedMass->isChecked() && outside(m_pMass, 1000))
        return warn("PropertyPhicsWarningMessageThree", m_pMass);
    if (m_pDensityButton->isChecked() && outside(m_pDensity, 10))
        return warn("PropertyPhicsWarningMessageFour", m_pDensity);
    return true;
}
