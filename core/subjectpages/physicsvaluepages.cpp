/*
 * Shows, checks and reads back four small property pages. On the three text pages OnInitDialog
 * writes the members into the fields and remembers the texts, inputValidation checks what was
 * typed, and DoDataExchange stores a field only when its text differs from the remembered one. An
 * untouched value therefore keeps digits that its text left out. The refraction page leaves that
 * bookkeeping to two CDXShownValue members and limits input by the ranges of its spin boxes.
 * OnInitDialog has to run before DoDataExchange, which compares with what it recorded.
 */
#include "subjectpages/physicsvaluepages.h"

#include "dialogs/dialogcontrols.h"
#include "properties/dxvalidator.h"
#include "properties/pagechecks.h"

#include <QtCore/QVariant>
#include <QtGui/QDoubleValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

using DXDialogControls::CheckBox;
using DXDialogControls::Label;
using DXDialogControls::Text;

QLineEdit* lineEdit(QWidget* page, const QRect& geometry)
{
    auto* e = new QLineEdit(page);
    e->setGeometry(geometry);
    return e;
}

// The standard range, then what a 16-bit step of hundredths can be.
bool checkStep(QLineEdit* field, QWidget* page, const QString& name)
{
    if (!checkDefWidget(field, DXValidator::Real, page, name))
        return false;
    // The upper limit is 65535 hundredths, the largest 16-bit count. The lower limit alone is not
    // enough: 0.004 lies within 0 to 655.35 but comes to 0 hundredths, so the count itself must be
    // positive too.
    const double v = DXFieldValue(field);
    return DXCheckRange(v, 0, 655.35, field, page, name) && DXCheckPositive(DXHundredths(v), field, page, name);
}

// A field's number, unless its text is still what the page showed.
void take(const QLineEdit* field, const QString& shown, double& member)
{
    // A member of 1.2345678 shown as 1.23457 stays 1.2345678 if the text is untouched; parsing it
    // again would cut the value to six digits. Typing the same text back also counts as untouched.
    if (field->text() != shown)
        member = DXFieldValue(field);
}

} // namespace

// --- meter dial -------------------------------------------------------------------------

CPropertyMeterDial::CPropertyMeterDial(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    const char* const keys[] = {"CPropertyMeterDiallabel", "CPropertyMeterDiallabel_2", "CPropertyMeterDiallabel_3"};
    for (int i = 0; i < 3; ++i) {
        m_pLabels[i] = Label(this, keys[i], QRect(30, 20 + 30 * i, 54, 13));
        m_pEdits[i] = lineEdit(this, QRect(100, 20 + 30 * i, 113, 20));
    }
    m_pFrame = CheckBox(this, "CPropertyMeterDialcheckBox", QRect(50, 120, 77, 17));
    m_pDigits = CheckBox(this, "CPropertyMeterDialcheckBox_2", QRect(50, 150, 91, 17));
}

// Maps a field's index to its member, so that the loops for showing and taking share one order:
// start, end, unit. The class declares the end angle first, so the order here must follow the
// edits and labels, not the declarations.
double* CPropertyMeterDial::member(int i)
{
    double* const members[] = {&m_dStartAngle, &m_dEndAngle, &m_dUnitAngle};
    return members[i];
}

void CPropertyMeterDial::OnInitDialog()
{
    m_pFrame->setChecked(m_bFrameLine);
    m_pDigits->setChecked(m_bDigitMarks);
    for (int i = 0; i < 3; ++i) {
        // Kept as a string as well as set in the edit, because DoDataExchange compares against
        // exactly this text.
        m_strShown[i] = QString::number(*member(i), 'g', 6);
        m_pEdits[i]->setText(m_strShown[i]);
        initDefValidate(m_pEdits[i], DXValidator::Real);
    }
}

void CPropertyMeterDial::DoDataExchange()
{
    m_bFrameLine = m_pFrame->isChecked();
    m_bDigitMarks = m_pDigits->isChecked();
    for (int i = 0; i < 3; ++i)
        take(m_pEdits[i], m_strShown[i], *member(i));
}

bool CPropertyMeterDial::inputValidation()
{
    // Start and end angle get the standard check alone, since they are not steps. The first field
    // that fails ends the validation.
    for (int i = 0; i < 2; ++i)
        if (!checkDefWidget(m_pEdits[i], DXValidator::Real, this, m_pLabels[i]->text()))
            return false;
    // The dial steps from tick to tick by the unit angle.
    return checkStep(m_pEdits[2], this, m_pLabels[2]->text());
}

// --- floor hatch ------------------------------------------------------------------------

CPropertyShadowline::CPropertyShadowline(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    m_pLabel = Label(this, "CPropertyShadowlinelabel", QRect(30, 40, 54, 13));
    m_pLength = lineEdit(this, QRect(100, 40, 113, 20));
    Label(this, "CPropertyShadowlinelabel_2", QRect(230, 40, 54, 13));
    m_pFlip = CheckBox(this, "CPropertyShadowlinecheckBox", QRect(30, 80, 200, 17));
    m_pFlip->setChecked(m_bFlipSide);
    // This text is not recorded in m_strShown. The record that take() compares with is made in
    // OnInitDialog.
    m_pLength->setText(QString::number(m_dHatchLength, 'g', 6));
}

void CPropertyShadowline::OnInitDialog()
{
    m_pFlip->setChecked(m_bFlipSide);
    m_strShown = QString::number(m_dHatchLength, 'g', 6);
    m_pLength->setText(m_strShown);
    initDefValidate(m_pLength, DXValidator::Real);
}

void CPropertyShadowline::DoDataExchange()
{
    take(m_pLength, m_strShown, m_dHatchLength);
    m_bFlipSide = m_pFlip->isChecked();
}

bool CPropertyShadowline::inputValidation() { return checkStep(m_pLength, this, m_pLabel->text()); }

// --- sound-wave gap -----------------------------------------------------------------------

CPropertyWaveGap::CPropertyWaveGap(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    setupUi();
}

void CPropertyWaveGap::setupUi()
{
    resize(211, 81);
    setWindowTitle(Text("CPropertyWaveGapWindowTitle"));
    m_pLabel = Label(this, "CPropertyWaveGaplabel", QRect(20, 30, 50, 30));
    m_pGap = lineEdit(this, QRect(70, 30, 70, 30));
    // The edit is the validator's parent, so Qt deletes the two together.
    initValidate(m_pGap, new QDoubleValidator(m_pGap));
    Label(this, "CPropertyWaveGaplable_2", QRect(150, 30, 50, 30));
}

// Works both ways: true takes the field into the member, false shows the member and renews the
// remembered text. OnInitDialog and DoDataExchange are just these two calls.
void CPropertyWaveGap::updateData(bool bSave)
{
    if (bSave) {
        take(m_pGap, m_strShown, m_dWaveGap);
        return;
    }
    // QVariant does not cut the number to six digits as the other text pages do, so a gap of
    // 1.2345678 shows in full.
    m_strShown = QVariant(m_dWaveGap).toString();
    m_pGap->setText(m_strShown);
    initDefValidate(m_pGap, DXValidator::Real);
}

void CPropertyWaveGap::OnInitDialog() { updateData(false); }
void CPropertyWaveGap::DoDataExchange() { updateData(true); }

bool CPropertyWaveGap::inputValidation()
{
    // The wave draws one arc per gap of its radius.
    return checkStep(m_pGap, this, m_pLabel->text());
}

// --- refraction -----------------------------------------------------------------------------

CPropertyRefractionpropertydlg::CPropertyRefractionpropertydlg(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    setupUi();
}

void CPropertyRefractionpropertydlg::setupUi()
{
    resize(567, 328);
    Label(this, "CPropertyRefractionpropertydlglabel", QRect(50, 80, 100, 22));
    Label(this, "CPropertyRefractionpropertydlglabel_2", QRect(50, 160, 187, 22));
    m_pAngle = new QDoubleSpinBox(this);
    m_pAngle->setGeometry(250, 80, 100, 22);
    // The spin boxes hold their values within these ranges themselves, which is why this page has
    // no inputValidation of its own.
    m_pAngle->setRange(-kAngleMost, kAngleMost);
    m_pIndex = new QDoubleSpinBox(this);
    m_pIndex->setGeometry(250, 160, 100, 22);
    m_pIndex->setRange(kIndexLeast, kIndexMost);
    for (QDoubleSpinBox* spin : {m_pAngle, m_pIndex}) {
        spin->setSingleStep(0.1);
        // Two decimals are fewer than a member may have: an index of 1.3333 appears as 1.33, so
        // the field alone cannot give the member back.
        spin->setDecimals(2);
    }
    m_angle.Watch(m_pAngle);
    m_index.Watch(m_pIndex);
}

void CPropertyRefractionpropertydlg::OnInitDialog()
{
    m_angle.Show(m_dIncidentAngle);
    m_index.Show(m_dRefractiveIndex);
}

void CPropertyRefractionpropertydlg::DoDataExchange()
{
    m_angle.Take(m_dIncidentAngle);
    m_index.Take(m_dRefractiveIndex);
}
