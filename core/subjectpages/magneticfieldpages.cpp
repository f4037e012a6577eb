/*
 * Runs the two magnetic field pages, one with six direction buttons and one with two, each with a
 * size and a spacing edit. OnRadio keeps m_nFieldType in step with the buttons at once, so saving
 * has only the two numbers left to read. updateData(false) fills the page and notes the texts
 * shown; updateData(true) stores a number only if its text differs from that.
 */
#include "subjectpages/magneticfieldpages.h"

#include "properties/dxvalidator.h"
#include "properties/pagechecks.h"
#include "windows/dxconfig.h"

#include <QtCore/QVariant>
#include <QtGui/QDoubleValidator>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <cmath>

namespace {

QString text(const QString& key) { return CDXConfig::getTextResource(key); }

// Writes 1.5 as "1.5", not "1.50", and is not cut to a fixed number of decimals.
QString shortest(double v) { return QVariant(v).toString(); }

} // namespace

CPropertyMegneticFieldBase::CPropertyMegneticFieldBase(bool bCircle, const char* prefix)
    : CObjectPropertySheet(nullptr)
    , m_bCircle(bCircle)
{
    const QString base = QLatin1String(prefix);
    resize(231, 131);
    setWindowTitle(text(base + QStringLiteral("WindowTitle")));
    const int count = bCircle ? 2 : 6;
    for (int v = 0; v < count; ++v) {
        const QString key = base + (v == 0 ? QStringLiteral("radioButton") : QStringLiteral("radioButton_%1").arg(v + 1));
        auto* button = new QRadioButton(text(key), this);
        button->setGeometry(v % 2 ? 100 : 20, 15 + 20 * (v / 2), 70, 14);
        // One click toggles two buttons, the old and the new, so OnRadio can run twice and looks
        // at the checked states, not at the sender.
        connect(button, &QRadioButton::toggled, this, &CPropertyMegneticFieldBase::OnRadio);
        m_buttons << button;
    }
    // Two buttons fill one row and six fill three, so the edits start higher on the circle page.
    const int sizeY = bCircle ? 40 : 77, spacingY = bCircle ? 62 : 97;
    m_pSizeLabel = new QLabel(text(base + QStringLiteral("label")), this);
    m_pSizeLabel->setGeometry(20, sizeY, 55, 18);
    m_pSpacingLabel = new QLabel(text(base + QStringLiteral("label_2")), this);
    m_pSpacingLabel->setGeometry(20, spacingY, 55, 18);
    m_pSize = new QLineEdit(this);
    m_pSize->setGeometry(80, sizeY, 40, 18);
    m_pSpacing = new QLineEdit(this);
    m_pSpacing->setGeometry(80, spacingY, 40, 18);
    initValidate(m_pSize, new QDoubleValidator(0.1, 10, 2, m_pSize));
    initValidate(m_pSpacing, new QDoubleValidator(0.5, 50, 2, m_pSpacing));
}

CPropertyMegneticField::CPropertyMegneticField(QWidget*)
    : CPropertyMegneticFieldBase(false, "CPropertyMegneticField")
{
}

CPropertyMegneticCircleField::CPropertyMegneticCircleField(QWidget*)
    : CPropertyMegneticFieldBase(true, "CPropertyMegneticCircleField")
{
}

void CPropertyMegneticFieldBase::OnRadio()
{
    if (m_buttons[0]->isChecked()) {
        // The preset is set only on a real change of direction; otherwise a repeated signal would
        // overwrite a size the user typed.
        if (m_nFieldType != 0) {
            m_nFieldType = 0;
            m_pSize->setEnabled(true);
            m_pSize->setText(QStringLiteral("1.50"));
        }
    } else if (m_buttons[1]->isChecked()) {
        if (m_nFieldType != 1) {
            m_nFieldType = 1;
            m_pSize->setEnabled(true);
            m_pSize->setText(QStringLiteral("0.25"));
        }
    } else if (!m_bCircle) {
        // The size text stays while its edit is disabled. Going from here back to button 0 or 1
        // counts as a change and brings that button's preset.
        for (int v = 2; v < m_buttons.size(); ++v)
            if (m_buttons[v]->isChecked()) {
                m_nFieldType = v;
                break;
            }
        m_pSize->setEnabled(false);
    }
}

void CPropertyMegneticFieldBase::updateData(bool bSave)
{
    if (bSave) {
        // Texts the user left go back as the values they came from.
        if (m_pSize->text() != m_strShownSize)
            m_dFieldSize = DXFieldValue(m_pSize);
        if (m_pSpacing->text() != m_strShownSpacing)
            m_dFieldSpacing = DXFieldValue(m_pSpacing);
        return;
    }
    // Kept aside because checking a button runs OnRadio, which changes the member. With a type of
    // 7, button 0 gets checked, the type becomes 0 and the size 1.50; both are put right further
    // down.
    const int type = m_nFieldType;
    const bool known = type >= 0 && type < m_buttons.size();
    QRadioButton* shown = known ? m_buttons[type] : m_buttons[0];
    // Checking a button that is already checked sends no signal, so OnRadio is called directly to
    // set whether the size edit is enabled.
    if (shown->isChecked())
        OnRadio();
    else
        shown->setChecked(true);
    // A direction the page has no button for goes back as it came (the
    // size presets of a change of direction have been overwritten below).
    m_nFieldType = type;
    m_strShownSize = shortest(m_dFieldSize);
    m_strShownSpacing = shortest(m_dFieldSpacing);
    m_pSize->setText(m_strShownSize);
    m_pSpacing->setText(m_strShownSpacing);
    if (m_bCircle) {
        initDefValidate(m_pSize, DXValidator::Real);
        initDefValidate(m_pSpacing, DXValidator::Real);
    }
}

void CPropertyMegneticFieldBase::OnInitDialog() { updateData(false); }
void CPropertyMegneticFieldBase::DoDataExchange() { updateData(true); }

bool CPropertyMegneticFieldBase::inputValidation()
{
    // Both texts are checked before either is read as a number.
    const QString sizeName = m_pSizeLabel->text(), spacingName = m_pSpacingLabel->text();
    if (!checkDefWidget(m_pSize, DXValidator::Real, this, sizeName)
        || !checkDefWidget(m_pSpacing, DXValidator::Real, this, spacingName))
        return false;
    const double size = DXFieldValue(m_pSize), spacing = DXFieldValue(m_pSpacing);
    // A size of 0 is within range, but the spacing must also be positive in hundredths: 0.004
    // passes the range check and still fails, as it comes to 0 hundredths. The chain stops at the
    // first failure.
    return DXCheckRange(size, 0, 655.35, m_pSize, this, sizeName)
        && DXCheckRange(spacing, 0, 655.35, m_pSpacing, this, spacingName)
        && DXCheckPositive(DXHundredths(spacing), m_pSpacing, this, spacingName);
}
