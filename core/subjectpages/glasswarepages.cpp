/*
 * Provides two general pages, one tying check boxes to bool members and one tying number edits to
 * double members, and the glassware pages that register their controls with them. Each entry
 * points at a member of its own page, so showing and saving are loops over the entries. A number
 * page remembers the text it showed and stores only fields whose text has changed. inputValidation
 * checks the fields without storing anything, and DoDataExchange does no checking of its own, so
 * validation belongs before saving.
 */
#include "subjectpages/glasswarepages.h"

#include "dialogs/dialogcontrols.h"
#include "foundation/geometryhelpers.h"
#include "properties/dxvalidator.h"
#include "properties/pagechecks.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

using DXDialogControls::CheckBox;
using DXDialogControls::Label;
using DXDialogControls::Text;

} // namespace

// --- check-box pages ---------------------------------------------------------------

CDXCheckBoxPage::CDXCheckBoxPage(int width, int height, const char* titleKey)
    : CObjectPropertySheet(nullptr)
{
    resize(width, height);
    setWindowTitle(Text(titleKey));
}

void CDXCheckBoxPage::addBox(const char* key, const QRect& geometry, bool* member)
{
    // The order of the calls fixes the index checkBox(i) takes; an index with no entry gives null.
    // The member is not read here but in OnInitDialog, so its value can still be set after
    // construction.
    m_boxes.append({CheckBox(this, key, geometry), member});
}

void CDXCheckBoxPage::OnInitDialog()
{
    for (const Box& b : qAsConst(m_boxes))
        b.box->setChecked(*b.member);
}

void CDXCheckBoxPage::DoDataExchange()
{
    // A check box can show both values of a bool, so unlike the number pages this needs no record
    // of what was shown.
    for (const Box& b : qAsConst(m_boxes))
        *b.member = b.box->isChecked();
}

CPropertyPlug::CPropertyPlug(QWidget*)
    : CDXCheckBoxPage(557, 329, "CPropertyPlugWindowTitle")
{
    addBox("CPropertyPlugCheckBox", QRect(30, 20, 191, 17), &m_bPlug);
}

CPropertyDryTubeDefine::CPropertyDryTubeDefine(QWidget*)
    : CDXCheckBoxPage(557, 329, "CPropertyDryTubeDefineWindowTitle")
{
    addBox("CPropertyDryTubeDefineCheckBox", QRect(30, 20, 191, 17), &m_bPlug);
    addBox("CPropertyDryTubeDefineCheckBox_2", QRect(30, 50, 191, 17), &m_bDesiccant);
}

CPropertyRubberDefine::CPropertyRubberDefine(QWidget*)
    : CDXCheckBoxPage(557, 329, "CPropertyRubberDefineWindowTitle")
{
    addBox("CPropertyRubberDefineCheckBox", QRect(30, 20, 191, 17), &m_bStartRubber);
    addBox("CPropertyRubberDefineCheckBox_2", QRect(30, 50, 191, 17), &m_bEndRubber);
}

CPropertyRubber2Define::CPropertyRubber2Define(QWidget*)
    : CDXCheckBoxPage(557, 329, "CPropertyRubber2DefineWindowTitle")
{
    addBox("CPropertyRubber2DefineCheckBox", QRect(30, 20, 191, 17), &m_bStartRubber);
    addBox("CPropertyRubber2DefineCheckBox_2", QRect(30, 50, 191, 17), &m_bEndRubber);
    // The middle piece is checkBox(2) and the end piece checkBox(1), which differs from the order
    // of the members in the class.
    addBox("CPropertyRubber2DefineCheckBox_3", QRect(30, 80, 191, 17), &m_bMiddleRubber);
}

CPropertyElicitationCom::CPropertyElicitationCom(QWidget*)
    : CDXCheckBoxPage(554, 330, "CPropertyElicitationComWindowTitle")
{
    addBox("CPropertyElicitationComCheckBox", QRect(30, 20, 241, 17), &m_bSolid);
    addBox("CPropertyElicitationComCheckBox_2", QRect(30, 50, 211, 17), &m_bTubeAndCock);
    addBox("CPropertyElicitationComCheckBox_3", QRect(30, 80, 211, 17), &m_bBottomPlug);
}

// --- number pages ---------------------------------------------------------------------

CDXNumberPage::CDXNumberPage(int width, int height, const char* titleKey)
    : CObjectPropertySheet(nullptr)
{
    resize(width, height);
    setWindowTitle(Text(titleKey));
}

void CDXNumberPage::addField(QLabel* label, const QRect& geometry, double* member, Limit limit)
{
    // The label is kept because inputValidation passes its text to the checks as the field's name.
    // The edit is created here, so callers reach it through field(i) afterwards.
    Field f;
    f.label = label;
    f.edit = new QLineEdit(this);
    f.edit->setGeometry(geometry);
    f.member = member;
    f.limit = limit;
    m_fields.append(f);
}

void CDXNumberPage::OnInitDialog()
{
    for (Field& f : m_fields) {
        // The exact text is kept for the comparison in DoDataExchange: 1.23456789 appears as
        // 1.23457, and only a different text replaces the stored value.
        f.shown = QString::number(*f.member, 'g', 6);
        f.edit->setText(f.shown);
        initDefValidate(f.edit, DXValidator::Real);
    }
}

void CDXNumberPage::DoDataExchange()
{
    // Six digits may not hold the value: one the user left goes back whole.
    for (const Field& f : qAsConst(m_fields))
        if (f.edit->text() != f.shown)
            *f.member = DXFieldValue(f.edit);
}

bool CDXNumberPage::inputValidation()
{
    // Fields the user never touched are checked too, in the order they were added, and the first
    // failure ends the check.
    for (const Field& f : qAsConst(m_fields)) {
        const QString name = f.label->text();
        // The text has to pass before it is turned into a number for the limit check.
        if (!checkDefWidget(f.edit, DXValidator::Real, this, name))
            return false;
        const double v = DXFieldValue(f.edit);
        // Any adds no limit of its own, so zero passes, as the pipe sizes need with their default
        // of 0.0.
        switch (f.limit) {
        case Any:
            break;
        case Positive:
            if (!DXCheckPositive(v, f.edit, this, name))
                return false;
            break;
        case Ratio:
            // The upper end is the largest ratio a byte of whole percent can hold, 255 / 100; see
            // ToPercent.
            if (!DXCheckRange(v, 0, 2.55, f.edit, this, name))
                return false;
            break;
        case OpenUnit:
            if (!DXCheckOpenRange(v, 0, 1, f.edit, this, name))
                return false;
            break;
        }
    }
    return true;
}

CPropertyTestTubeSideJaws::CPropertyTestTubeSideJaws(QWidget*)
    : CDXNumberPage(555, 327, "CPropertyTestTubeSideJawsWindowTitle")
{
    // The stopper box is not one of the number fields, so the two overrides below move its value
    // and then call the base for the ratios.
    m_pPlug = CheckBox(this, "CPropertyTestTubeSideJawsCheckBox", QRect(30, 20, 73, 17));
    QLabel* length = Label(this, "CPropertyTestTubeSideJawsLabel", QRect(30, 52, 191, 16));
    addField(length, QRect(230, 50, 71, 20), &m_dArmLength, Ratio);
    QLabel* radius = Label(this, "CPropertyTestTubeSideJawsLabel_2", QRect(30, 80, 191, 16));
    addField(radius, QRect(230, 78, 71, 20), &m_dArmRadius, Ratio);
    // The buddies can be set only now, because addField creates the edits.
    length->setBuddy(field(0));
    radius->setBuddy(field(1));
}

void CPropertyTestTubeSideJaws::OnInitDialog()
{
    m_pPlug->setChecked(m_bPlug);
    // Without the base call both ratio edits would stay blank and have no shown text to compare
    // with.
    CDXNumberPage::OnInitDialog();
}

void CPropertyTestTubeSideJaws::DoDataExchange()
{
    m_bPlug = m_pPlug->isChecked();
    CDXNumberPage::DoDataExchange();
}

quint8 CPropertyTestTubeSideJaws::ToPercent(double ratio)
{
    // Adding a half rounds to the nearest percent: 0.126 gives 13.1 and so 13, which FromPercent
    // returns as 0.13. The limits below matter for the cast: a ratio of 3.0 is 300 percent and
    // becomes 255, where a bare cast would wrap to 44.
    const int percent = DXTruncToInt(ratio * 100 + 0.5);
    return quint8(percent < 0 ? 0 : (percent > 255 ? 255 : percent));
}

CPropertyRatio::CPropertyRatio(QWidget*)
    : CDXNumberPage(550, 322, "CPropertyRatioWindowTitle")
{
    addField(Label(this, "CPropertyRatioLabel", QRect(20, 20, 151, 16)), QRect(90, 18, 91, 20), &m_dRatio, OpenUnit);
}

CPropertyAsbestineNet::CPropertyAsbestineNet(QWidget*)
    : CDXNumberPage(550, 322, "CPropertyAsbestineNetWindowTitle")
{
    addField(Label(this, "CPropertyAsbestineNetLabel", QRect(20, 20, 151, 16)), QRect(90, 18, 91, 20), &m_dSpacing,
             Positive);
}

CPropertyStraightPipeDefine::CPropertyStraightPipeDefine(QWidget*)
    : CDXNumberPage(548, 327, "CPropertyStraightPipeDefineWindowTitle")
{
    QLabel* length = Label(this, "CPropertyStraightPipeDefineLabel", QRect(30, 20, 111, 16));
    QLabel* rubber = Label(this, "CPropertyStraightPipeDefineLabel_2", QRect(30, 50, 111, 16));
    QLabel* pipe = Label(this, "CPropertyStraightPipeDefineLabel_3", QRect(30, 80, 131, 16));
    // field(0) is the rubber length, field(1) the rubber radius and field(2) the pipe radius, the
    // reverse of the member order in the class.
    addField(length, QRect(100, 18, 113, 20), &m_dRubberLength, Any);
    addField(rubber, QRect(100, 48, 113, 20), &m_dRubberRadius, Any);
    addField(pipe, QRect(100, 78, 113, 20), &m_dPipeRadius, Any);
}
