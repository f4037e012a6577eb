/*
 * Holds the property pages for analytic points, lines, trigonometric curves, conics and
 * exponentials, plus their number helpers. Each page copies its members to widgets in OnInitDialog
 * and back in DoDataExchange, while inputValidation checks the fields as real numbers and stops at
 * the first failure. Outside the trigonometric pages both copies are done by updateData, with
 * bSave choosing the direction. The trigonometric pages show six digits, so they remember the
 * shown text and leave a member alone while its text is unchanged. Where the form decides what is
 * visible, a slot rebuilds the page from the checked radio button.
 */
#include "analytic/propertygeometryanalytic.h"

#include "dialogs/dialogcontrols.h"
#include "properties/dxvalidator.h"
#include "properties/pagechecks.h"

#include <QtCore/QVariant>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

using namespace DXDialogControls;

// QVariant's own conversion keeps many more digits than six: 3.14159265 comes out unchanged. Pages
// that use it read their fields back without comparing against the shown text.
QString DXAnalyticNumberText(double value) { return QVariant(value).toString(); }
// Six significant digits: 3.14159265 becomes 3.14159 and 1234567 becomes 1.23457e+06. Whoever
// stores values read from such text should first check that it was edited, as takeShort does.
QString DXAnalyticShortNumber(double value) { return QString::number(value, 'g', 6); }

// Rescales the text of both fields and touches no member. To pi, 6.28319 / 3.14159... is about
// 2.0000015, which six digits show as 2; back again, 2 gives 6.28319. The present text is the
// input, so a second call with the same direction would scale again: call it once per change of
// the pi flag.
void DXConvertPiRange(QLineEdit* from, QLineEdit* to, bool toPi)
{
    constexpr double kPi = 3.141592653589793;
    for (QLineEdit* edit : {from, to}) {
        const double v = DXFieldValue(edit);
        edit->setText(DXAnalyticShortNumber(toPi ? v / kPi : v * kPi));
    }
}

namespace {

// The parent deletes the edit, so the pages keep plain pointers to it.
QLineEdit* numberEdit(QWidget* parent, const QRect& rect)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(rect);
    return edit;
}

// Used by the pages that read all their fields back. Those that compare texts use showShort
// instead, which also records what was shown.
void showNumber(QLineEdit* edit, double value)
{
    edit->setText(DXAnalyticNumberText(value));
    initDefValidate(edit, DXValidator::Real);
}

} // namespace

// --- the point -------------------------------------------------------------------------

CPropertyGeometryAnalyticPoint::CPropertyGeometryAnalyticPoint(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    setupUi();
}

void CPropertyGeometryAnalyticPoint::setupUi()
{
    resize(400, 300);
    setWindowTitle(Text("CPropertyGeometryAnalyticPointWindowTitle"));
    m_pLabel = Label(this, "CPropertyGeometryAnalyticPointlabel", QRect(20, 20, 161, 16));
    // Created before its label, because Label takes the field as its last argument.
    m_pEditX = numberEdit(this, QRect(45, 50, 113, 20));
    m_pLabelX = Label(this, "CPropertyGeometryAnalyticPointlabel_2", QRect(20, 50, 18, 20), m_pEditX);
    m_pEditY = numberEdit(this, QRect(45, 80, 113, 20));
    m_pLabelY = Label(this, "CPropertyGeometryAnalyticPointlabel_3", QRect(20, 80, 18, 20), m_pEditY);
}

// With bSave true the fields are read into the members, with false the members are shown. The
// framework calls below choose the direction.
void CPropertyGeometryAnalyticPoint::updateData(bool bSave)
{
    if (bSave) {
        m_dblX = DXFieldValue(m_pEditX);
        m_dblY = DXFieldValue(m_pEditY);
        return;
    }
    showNumber(m_pEditX, m_dblX);
    showNumber(m_pEditY, m_dblY);
}

void CPropertyGeometryAnalyticPoint::OnInitDialog() { updateData(false); }
void CPropertyGeometryAnalyticPoint::DoDataExchange() { updateData(true); }

bool CPropertyGeometryAnalyticPoint::inputValidation()
{
    // The labels can name the fields here because this page never changes their text. Y is not
    // checked once x has failed.
    return checkDefWidget(m_pEditX, DXValidator::Real, this, m_pLabelX->text())
           && checkDefWidget(m_pEditY, DXValidator::Real, this, m_pLabelY->text());
}

// --- the straight line -----------------------------------------------------------------

namespace {

// What OnRadioForm changes for one form of the line. The index of a row is also the number of its
// radio button and the value stored in m_nForm.
struct LineForm
{
    const char* equation;
    const char* labels[4]; // null: the label keeps its text
    bool third, fourth;    // parameters 3 and 4 shown
    bool limitY;           // the y limit offered
};

// A row that shows parameter 3 or 4 must also give its label. OnRadioForm empties the label of a
// hidden parameter, and a null entry would leave it empty later: row 1 clears both labels, and row
// 3 writes "x2 =" and "y2 =" again.
const LineForm kLineForms[5] = {
    {"ax + by + c = 0", {"a =", "b =", "c =", nullptr}, true, false, true},
    {"y = kx + b", {"k =", "b =", nullptr, nullptr}, false, false, false},
    {"y - y0 = k * (x - x0)", {"k  =", "x0 =", "y0 =", nullptr}, true, false, false},
    {"(y - y1) / (y2 - y1) = (x - x1) / (x2 - x1)", {"x1 =", "y1 =", "x2 =", "y2 ="}, true, true, true},
    {"x / a + y / b = 1", {"a =", "b =", nullptr, nullptr}, false, false, true},
};

// Resource names of the four parameters, used for the first label texts and again by
// inputValidation.
const char* const kLineParamKeys[4] = {"CPropertyGeometryAnalyticLinelabel_2", "CPropertyGeometryAnalyticLinelabel_3",
                                       "CPropertyGeometryAnalyticLinelabel_4", "CPropertyGeometryAnalyticLinelabel_5"};

} // namespace

CPropertyGeometryAnalyticLine::CPropertyGeometryAnalyticLine(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    setupUi();
}

void CPropertyGeometryAnalyticLine::setupUi()
{
    resize(615, 265);
    setWindowTitle(Text("CPropertyGeometryAnalyticLineWindowTitle"));
    m_pGroup = new QGroupBox(Text("CPropertyGeometryAnalyticLinegroupBox"), this);
    m_pGroup->setGeometry(10, 20, 121, 221);
    const char* const formKeys[5] = {"CPropertyGeometryAnalyticLineradioButton", "CPropertyGeometryAnalyticLineradioButton_2",
                                     "CPropertyGeometryAnalyticLineradioButton_3", "CPropertyGeometryAnalyticLineradioButton_4",
                                     "CPropertyGeometryAnalyticLineradioButton_5"};
    // The signal is connected before the edits and labels below exist, so no button may be checked
    // inside setupUi: OnRadioForm would run on widgets not yet made.
    for (int i = 0; i < 5; ++i) {
        m_pForm[i] = RadioButton(m_pGroup, formKeys[i], QRect(10, 30 + 40 * i, 91, 17));
        connect(m_pForm[i], &QRadioButton::toggled, this, &CPropertyGeometryAnalyticLine::OnRadioForm);
    }
    Label(this, "CPropertyGeometryAnalyticLinelabel", QRect(150, 50, 30, 16));
    m_pEquation = new QLabel(this);
    m_pEquation->setGeometry(200, 50, 350, 16);
    for (int i = 0; i < 4; ++i) {
        m_pParam[i] = numberEdit(this, QRect(175 + 90 * i, 80, 40, 16));
        m_pParamLabel[i] = Label(this, kLineParamKeys[i], QRect(150 + 90 * i, 80, 19, 16), m_pParam[i]);
    }
    m_pLimitX = CheckBox(this, "CPropertyGeometryAnalyticLinecheckBox", QRect(150, 120, 150, 17));
    m_pXFrom = numberEdit(this, QRect(310, 120, 51, 16));
    Label(this, "CPropertyGeometryAnalyticLinelabel_6", QRect(370, 120, 20, 20));
    m_pXTo = numberEdit(this, QRect(400, 120, 51, 16));
    Label(this, "CPropertyGeometryAnalyticLinelabel_7", QRect(460, 120, 71, 16));
    m_pLimitY = CheckBox(this, "CPropertyGeometryAnalyticLinecheckBox_2", QRect(150, 150, 150, 17));
    m_pYFrom = numberEdit(this, QRect(310, 150, 51, 16));
    Label(this, "CPropertyGeometryAnalyticLinelabel_8", QRect(370, 150, 21, 16));
    m_pYTo = numberEdit(this, QRect(400, 150, 51, 16));
    Label(this, "CPropertyGeometryAnalyticLinelabel_9", QRect(460, 150, 71, 16));
    // Connected at the end, since both handlers lead to OnRadioForm, which needs the range edits.
    connect(m_pLimitX, &QCheckBox::toggled, this, &CPropertyGeometryAnalyticLine::OnCheckLimitX);
    connect(m_pLimitY, &QCheckBox::toggled, this, &CPropertyGeometryAnalyticLine::OnCheckLimitY);
}

// Derives the whole state from the buttons and check boxes and keeps none of its own. Switching
// forms emits toggled for the button going off and for the one going on, so this runs twice per
// switch, and the repeat gives the same result.
void CPropertyGeometryAnalyticLine::OnRadioForm()
{
    // Stays -1 while no button is checked, as when OnInitDialog first calls this. Equation and
    // labels then keep their text, parameter 3 is visible, parameter 4 hidden and the y limit
    // disabled.
    int form = -1;
    for (int i = 0; i < 5 && form < 0; ++i)
        if (m_pForm[i]->isChecked())
            form = i;
    if (form >= 0) {
        const LineForm& f = kLineForms[form];
        m_pEquation->setText(tr(f.equation));
        for (int i = 0; i < 4; ++i)
            if (f.labels[i])
                m_pParamLabel[i]->setText(tr(f.labels[i]));
    }
    const bool third = form < 0 || kLineForms[form].third;
    const bool fourth = form >= 0 && kLineForms[form].fourth;
    // A hidden edit keeps its number, and updateData still saves it, so switching forms does not
    // lose what was typed. The label is emptied instead of hidden, and has to come after the loop
    // that writes the labels.
    m_pParam[2]->setVisible(third);
    if (!third)
        m_pParamLabel[2]->clear();
    m_pParam[3]->setVisible(fourth);
    if (!fourth)
        m_pParamLabel[3]->clear();
    m_pXFrom->setEnabled(m_pLimitX->isChecked());
    m_pXTo->setEnabled(m_pLimitX->isChecked());
    // Disabling leaves the check mark alone, so a y limit set under one form is still marked when
    // the user returns to a form that offers it.
    const bool limitY = form >= 0 && kLineForms[form].limitY;
    m_pLimitY->setEnabled(limitY);
    m_pYFrom->setEnabled(limitY && m_pLimitY->isChecked());
    m_pYTo->setEnabled(limitY && m_pLimitY->isChecked());
}

// The two limits exclude each other.
void CPropertyGeometryAnalyticLine::OnCheckLimitX(bool bChecked)
{
    // Does nothing when the call comes from the box's own signal, as the box already has this
    // state; toggled is emitted on a change only, so there is no loop.
    m_pLimitX->setChecked(bChecked);
    // Unchecking the other box runs OnCheckLimitY(false), which leaves this one alone, so the two
    // handlers cannot keep calling each other.
    if (bChecked)
        m_pLimitY->setChecked(false);
    OnRadioForm();
}

// Mirror image of OnCheckLimitX. The closing OnRadioForm enables the y edits only if the chosen
// form offers the limit as well.
void CPropertyGeometryAnalyticLine::OnCheckLimitY(bool bChecked)
{
    m_pLimitY->setChecked(bChecked);
    if (bChecked)
        m_pLimitX->setChecked(false);
    OnRadioForm();
}

// The pointer arrays pair members with widgets by position, so one loop serves both directions. A
// change in ranges needs the same change in rangeEdits.
void CPropertyGeometryAnalyticLine::updateData(bool bSave)
{
    double* params[4] = {&m_dblParam1, &m_dblParam2, &m_dblParam3, &m_dblParam4};
    double* ranges[4] = {&m_dblXFrom, &m_dblXTo, &m_dblYFrom, &m_dblYTo};
    QLineEdit* rangeEdits[4] = {m_pXFrom, m_pXTo, m_pYFrom, m_pYTo};
    if (bSave) {
        m_bLimitX = m_pLimitX->isChecked() ? 1 : 0;
        m_bLimitY = m_pLimitY->isChecked() ? 1 : 0;
        for (int i = 0; i < 4; ++i) {
            *params[i] = DXFieldValue(m_pParam[i]);
            *ranges[i] = DXFieldValue(rangeEdits[i]);
        }
        // If no button is checked, m_nForm keeps its value.
        for (int i = 0; i < 5; ++i)
            if (m_pForm[i]->isChecked()) {
                m_nForm = i;
                break;
            }
        return;
    }
    // These calls run the limit handlers. If both flags are stored as set, x is checked first,
    // then checking y unchecks x again, so the page opens with the y limit.
    m_pLimitX->setChecked(m_bLimitX != 0);
    m_pLimitY->setChecked(m_bLimitY != 0);
    for (int i = 0; i < 4; ++i) {
        showNumber(m_pParam[i], *params[i]);
        showNumber(rangeEdits[i], *ranges[i]);
    }
    // Values outside 1 to 4 select the first button, so a stored 7 shows as form 0 and is saved as
    // 0. The check fires OnRadioForm, which by then sees the limits already set.
    m_pForm[m_nForm >= 1 && m_nForm <= 4 ? m_nForm : 0]->setChecked(true);
}

void CPropertyGeometryAnalyticLine::OnInitDialog()
{
    // Gives the page a defined state first. The checks inside updateData call the handlers only
    // where a button or box really changes.
    OnRadioForm();
    updateData(false);
}

void CPropertyGeometryAnalyticLine::DoDataExchange() { updateData(true); }

// Every parameter (hidden ones too) and the ends of a limit that is set,
// named by their resource texts.
bool CPropertyGeometryAnalyticLine::inputValidation()
{
    // The label on screen may be empty for a hidden parameter, so its own text could not name the
    // field here.
    for (int i = 0; i < 4; ++i)
        if (!checkDefWidget(m_pParam[i], DXValidator::Real, this, Text(kLineParamKeys[i])))
            return false;
    if (m_pLimitX->isChecked()
        && (!checkDefWidget(m_pXFrom, DXValidator::Real, this, Text("CPropertyGeometryAnalyticLinecheckBox"))
            || !checkDefWidget(m_pXTo, DXValidator::Real, this, Text("CPropertyGeometryAnalyticLinelabel_6"))))
        return false;
    if (m_pLimitY->isChecked()
        && (!checkDefWidget(m_pYFrom, DXValidator::Real, this, Text("CPropertyGeometryAnalyticLinecheckBox_2"))
            || !checkDefWidget(m_pYTo, DXValidator::Real, this, Text("CPropertyGeometryAnalyticLinelabel_8"))))
        return false;
    return true;
}

// --- the trigonometric pages ---------------------------------------------------------------

namespace {

// Six digits round what they show: a field left as shown gives the stored
// value back whole.
void showShort(QLineEdit* edit, double value, QString& shown)
{
    // Keeps the very text put into the field, since takeShort compares texts and not numbers.
    shown = DXAnalyticShortNumber(value);
    edit->setText(shown);
    initDefValidate(edit, DXValidator::Real);
}

void takeShort(const QLineEdit* edit, const QString& shown, double& member)
{
    // With 0.123456789 shown as 0.123457, an untouched field leaves all nine digits in the member,
    // and typing 0.2 replaces them. The shown text must come from the showShort call for the same
    // edit.
    if (edit->text() != shown)
        member = DXFieldValue(edit);
}

// A "from ... and ... between" row: two edits and their small labels.
void rangeRow(QWidget* page, const char* andKey, const char* betweenKey, const QRect& from, const QRect& andRect,
              const QRect& to, const QRect& betweenRect, QLineEdit*& fromEdit, QLineEdit*& toEdit,
              QWidget** labels = nullptr)
{
    // The edits are returned through the reference parameters. Labels are handed out only if the
    // caller passes an array with room for two, as the tangent page does to hide its row.
    fromEdit = numberEdit(page, from);
    QLabel* a = Label(page, andKey, andRect);
    toEdit = numberEdit(page, to);
    QLabel* b = Label(page, betweenKey, betweenRect);
    if (labels) {
        labels[0] = a;
        labels[1] = b;
    }
}

// Here the key stands for a resource text that names the field, not for a widget.
bool check(QLineEdit* edit, QWidget* page, const char* key)
{
    return checkDefWidget(edit, DXValidator::Real, page, Text(key));
}

// The first or second of two forms: an unknown form shows as the first,
// the one it is drawn as.
int twoForms(int form) { return form == 1 ? 1 : 0; }

} // namespace

CPropertyGeometryAnalyticSinCos::CPropertyGeometryAnalyticSinCos(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(494, 205);
    setWindowTitle(Text("CPropertyGeometryAnalyticSinCosWindowTitle"));
    auto* group = new QGroupBox(Text("CPropertyGeometryAnalyticSinCosGroupBox"), this);
    group->setGeometry(20, 16, 451, 51);
    m_pForm[0] = RadioButton(group, "CPropertyGeometryAnalyticSinCosRadioButton", QRect(14, 20, 221, 17));
    m_pForm[1] = RadioButton(group, "CPropertyGeometryAnalyticSinCosRadioButton_2", QRect(230, 20, 221, 17));
    const char* const keys[4] = {"CPropertyGeometryAnalyticSinCosLabel", "CPropertyGeometryAnalyticSinCosLabel_2",
                                 "CPropertyGeometryAnalyticSinCosLabel_3", "CPropertyGeometryAnalyticSinCosLabel_4"};
    const int left[4] = {35, 139, 243, 347};
    for (int i = 0; i < 4; ++i) {
        m_pEdit[i] = numberEdit(this, QRect(left[i] + 30, 86, 61, 20));
        Label(this, keys[i], QRect(left[i], 90, 54, 13), m_pEdit[i]);
    }
    m_pPi = CheckBox(this, "CPropertyGeometryAnalyticSinCosCheckBox", QRect(35, 121, 281, 17));
    Label(this, "CPropertyGeometryAnalyticSinCosLabel_5", QRect(37, 149, 111, 16));
    rangeRow(this, "CPropertyGeometryAnalyticSinCosLabel_6", "CPropertyGeometryAnalyticSinCosLabel_7",
             QRect(140, 147, 61, 20), QRect(200, 148, 21, 16), QRect(220, 147, 61, 20), QRect(288, 150, 54, 13),
             m_pXFrom, m_pXTo);
    // Must be clicked, not toggled: OnInitDialog sets the check mark with setChecked, and toggled
    // would then rescale numbers that are shown as stored.
    connect(m_pPi, &QCheckBox::clicked, this, &CPropertyGeometryAnalyticSinCos::OnCheckPi);
}

void CPropertyGeometryAnalyticSinCos::OnInitDialog()
{
    m_pForm[twoForms(m_nForm)]->setChecked(true);
    // Slots 0 to 3 of m_strShown belong to these four in this order, 4 and 5 to the ends of the
    // range. DoDataExchange uses the same numbering; a mismatch would compare a field with another
    // field's text.
    const double values[4] = {m_dblA, m_dblF, m_dblP, m_dblD};
    for (int i = 0; i < 4; ++i)
        showShort(m_pEdit[i], values[i], m_strShown[i]);
    showShort(m_pXFrom, m_dblXFrom, m_strShown[4]);
    showShort(m_pXTo, m_dblXTo, m_strShown[5]);
    // No conversion happens on loading. With the flag set, the range is shown as the multiples of
    // pi in which it was saved.
    m_pPi->setChecked(m_bPi != 0);
}

void CPropertyGeometryAnalyticSinCos::DoDataExchange()
{
    // Whatever is not the second button is stored as 0, so an unknown form becomes 0 with the
    // first exchange.
    m_nForm = m_pForm[1]->isChecked() ? 1 : 0;
    double* values[4] = {&m_dblA, &m_dblF, &m_dblP, &m_dblD};
    for (int i = 0; i < 4; ++i)
        takeShort(m_pEdit[i], m_strShown[i], *values[i]);
    // After a click on the pi box the text differs from the one shown, so the converted number is
    // taken: 6.28319 turned into 2 is saved as 2, together with m_bPi = 1.
    takeShort(m_pXFrom, m_strShown[4], m_dblXFrom);
    takeShort(m_pXTo, m_strShown[5], m_dblXTo);
    m_bPi = m_pPi->isChecked() ? 1 : 0;
}

bool CPropertyGeometryAnalyticSinCos::inputValidation()
{
    // The ends of the range have no label of their own. The first is named by the row's caption,
    // the second by the small label between the two edits.
    return check(m_pEdit[0], this, "CPropertyGeometryAnalyticSinCosLabel")
           && check(m_pEdit[1], this, "CPropertyGeometryAnalyticSinCosLabel_2")
           && check(m_pEdit[2], this, "CPropertyGeometryAnalyticSinCosLabel_3")
           && check(m_pEdit[3], this, "CPropertyGeometryAnalyticSinCosLabel_4")
           && check(m_pXFrom, this, "CPropertyGeometryAnalyticSinCosLabel_5")
           && check(m_pXTo, this, "CPropertyGeometryAnalyticSinCosLabel_6");
}

// Changes the flag and the two texts; the range members wait for DoDataExchange. Two clicks take
// 6.28319 to 2 and back to 6.28319, which equals the shown text again, so the member keeps its
// full digits.
void CPropertyGeometryAnalyticSinCos::OnCheckPi()
{
    m_bPi = m_pPi->isChecked() ? 1 : 0;
    DXConvertPiRange(m_pXFrom, m_pXTo, m_bPi != 0);
}

CPropertyGeometryAnalyticArcsinArccos::CPropertyGeometryAnalyticArcsinArccos(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(495, 207);
    setWindowTitle(Text("CPropertyGeometryAnalyticArcsinArccosWindowTitle"));
    auto* group = new QGroupBox(Text("CPropertyGeometryAnalyticArcsinArccosGroupBox"), this);
    group->setGeometry(20, 14, 391, 51);
    m_pForm[0] = RadioButton(group, "CPropertyGeometryAnalyticArcsinArccosRadioButton", QRect(20, 20, 191, 17));
    m_pForm[1] = RadioButton(group, "CPropertyGeometryAnalyticArcsinArccosRadioButton_2", QRect(210, 20, 171, 17));
    // No handler is connected to this box. A click changes the flag that DoDataExchange stores and
    // leaves the numbers in the range as they are.
    m_pPi = CheckBox(this, "CPropertyGeometryAnalyticArcsinArccosCheckBox", QRect(40, 80, 210, 17));
    Label(this, "CPropertyGeometryAnalyticArcsinArccosLabel", QRect(40, 110, 101, 16));
    rangeRow(this, "CPropertyGeometryAnalyticArcsinArccosLabel_2", "CPropertyGeometryAnalyticArcsinArccosLabel_3",
             QRect(141, 108, 61, 20), QRect(202, 110, 21, 16), QRect(225, 108, 61, 20), QRect(292, 110, 54, 13),
             m_pXFrom, m_pXTo);
}

void CPropertyGeometryAnalyticArcsinArccos::OnInitDialog()
{
    m_pForm[twoForms(m_nForm)]->setChecked(true);
    // Slot 0 of m_strShown belongs to the start of the range and slot 1 to its end, here and in
    // DoDataExchange.
    showShort(m_pXFrom, m_dblXFrom, m_strShown[0]);
    showShort(m_pXTo, m_dblXTo, m_strShown[1]);
    m_pPi->setChecked(m_bPi != 0);
}

void CPropertyGeometryAnalyticArcsinArccos::DoDataExchange()
{
    m_nForm = m_pForm[1]->isChecked() ? 1 : 0;
    takeShort(m_pXFrom, m_strShown[0], m_dblXFrom);
    takeShort(m_pXTo, m_strShown[1], m_dblXTo);
    m_bPi = m_pPi->isChecked() ? 1 : 0;
}

bool CPropertyGeometryAnalyticArcsinArccos::inputValidation()
{
    return check(m_pXFrom, this, "CPropertyGeometryAnalyticArcsinArccosLabel")
           && check(m_pXTo, this, "CPropertyGeometryAnalyticArcsinArccosLabel_2");
}

CPropertyGeometryAnalyticTgCtgArctgArcctg::CPropertyGeometryAnalyticTgCtgArctgArcctg(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(494, 211);
    setWindowTitle(Text("CPropertyGeometryAnalyticTgCtgArctgArcctgWindowTitle"));
    auto* group = new QGroupBox(Text("CPropertyGeometryAnalyticTgCtgArctgArcctgGroupBox"), this);
    group->setGeometry(20, 20, 391, 81);
    // The index of a button is the value stored in m_nForm, and IsPeriodic relies on 0 and 1 being
    // the periodic forms, so the buttons cannot be reordered alone.
    m_pForm[0] = RadioButton(group, "CPropertyGeometryAnalyticTgCtgArctgArcctgRadioButton", QRect(20, 20, 150, 17));
    m_pForm[1] = RadioButton(group, "CPropertyGeometryAnalyticTgCtgArctgArcctgRadioButton_2", QRect(200, 20, 150, 17));
    m_pForm[2] = RadioButton(group, "CPropertyGeometryAnalyticTgCtgArctgArcctgRadioButton_3", QRect(20, 50, 200, 17));
    m_pForm[3] = RadioButton(group, "CPropertyGeometryAnalyticTgCtgArctgArcctgRadioButton_4", QRect(200, 50, 200, 17));
    m_pPi = CheckBox(this, "CPropertyGeometryAnalyticTgCtgArctgArcctgCheckBox", QRect(40, 113, 150, 17));
    m_pRangeLabel = Label(this, "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel", QRect(40, 140, 111, 16));
    rangeRow(this, "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel_2", "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel_3",
             QRect(150, 138, 61, 20), QRect(215, 140, 21, 16), QRect(240, 138, 61, 20), QRect(307, 142, 54, 13), m_pFrom,
             m_pTo);
    // Slot 0 holds the caption of the period row; rangeRow fills slots 1 and 2 through
    // m_pPeriodRow + 1. OnRadioForm needs all three to hide the row completely.
    m_pPeriodRow[0] = Label(this, "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel_4", QRect(40, 170, 111, 20));
    rangeRow(this, "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel_5", "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel_6",
             QRect(150, 170, 61, 20), QRect(215, 170, 20, 20), QRect(240, 170, 61, 20), QRect(307, 173, 54, 13),
             m_pPeriodFrom, m_pPeriodTo, m_pPeriodRow + 1);
    for (QRadioButton* form : m_pForm)
        connect(form, &QRadioButton::clicked, this, &CPropertyGeometryAnalyticTgCtgArctgArcctg::OnRadioForm);
    connect(m_pPi, &QCheckBox::clicked, this, &CPropertyGeometryAnalyticTgCtgArctgArcctg::OnCheckPi);
}

// Asks the buttons and not m_nForm, which does not follow a click until DoDataExchange runs.
bool CPropertyGeometryAnalyticTgCtgArctgArcctg::IsPeriodic() const
{
    return m_pForm[0]->isChecked() || m_pForm[1]->isChecked();
}

void CPropertyGeometryAnalyticTgCtgArctgArcctg::OnInitDialog()
{
    // An unknown form shows as the tangent, the one it is drawn as.
    m_pForm[m_nForm >= 0 && m_nForm <= 3 ? m_nForm : 0]->setChecked(true);
    showShort(m_pFrom, m_dblFrom, m_strShown[0]);
    showShort(m_pTo, m_dblTo, m_strShown[1]);
    showShort(m_pPeriodFrom, m_dblPeriodFrom, m_strShown[2]);
    showShort(m_pPeriodTo, m_dblPeriodTo, m_strShown[3]);
    m_pPi->setChecked(m_bPi != 0);
    // The buttons are connected through clicked, which setChecked does not emit, so the period row
    // and the caption have to be brought in line with the form by hand.
    OnRadioForm();
}

void CPropertyGeometryAnalyticTgCtgArctgArcctg::DoDataExchange()
{
    // Radio buttons in one group box exclude each other, so at most one matches; with none checked
    // m_nForm stays as it is.
    for (int i = 0; i < 4; ++i)
        if (m_pForm[i]->isChecked())
            m_nForm = i;
    takeShort(m_pFrom, m_strShown[0], m_dblFrom);
    takeShort(m_pTo, m_strShown[1], m_dblTo);
    takeShort(m_pPeriodFrom, m_strShown[2], m_dblPeriodFrom);
    takeShort(m_pPeriodTo, m_strShown[3], m_dblPeriodTo);
    m_bPi = m_pPi->isChecked() ? 1 : 0;
}

// The period range is checked also while its row is hidden.
bool CPropertyGeometryAnalyticTgCtgArctgArcctg::inputValidation()
{
    // The caption of the first range depends on the form, so the name used in the check makes the
    // same choice as OnRadioForm.
    return check(m_pFrom, this,
                 IsPeriodic() ? "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel"
                              : "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel_Item2")
           && check(m_pTo, this, "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel_2")
           && check(m_pPeriodFrom, this, "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel_4")
           && check(m_pPeriodTo, this, "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel_5");
}

void CPropertyGeometryAnalyticTgCtgArctgArcctg::OnRadioForm()
{
    const bool periodic = IsPeriodic();
    // The casts give the braced list a single element type, which the range loop needs to deduce
    // it.
    for (QWidget* w : {m_pPeriodRow[0], m_pPeriodRow[1], m_pPeriodRow[2], static_cast<QWidget*>(m_pPeriodFrom),
                       static_cast<QWidget*>(m_pPeriodTo)})
        w->setVisible(periodic);
    m_pRangeLabel->setText(Text(periodic ? "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel"
                                         : "CPropertyGeometryAnalyticTgCtgArctgArcctgLabel_Item2"));
}

// Rescales the period row alone, also while it is hidden. The first range keeps its numbers under
// every form.
void CPropertyGeometryAnalyticTgCtgArctgArcctg::OnCheckPi()
{
    m_bPi = m_pPi->isChecked() ? 1 : 0;
    DXConvertPiRange(m_pPeriodFrom, m_pPeriodTo, m_bPi != 0);
}

// --- the conics and the exponential ----------------------------------------------------------

namespace {

// Reads from the resources built into the program. A name that is not found there gives a null
// pixmap, and the button or label then shows no equation.
QPixmap picture(const char* name) { return QPixmap(QStringLiteral(":/DravixCore/images/") + QLatin1String(name)); }

// The equation is the button's icon and there is no text beside it.
QRadioButton* pictureButton(QWidget* group, const QRect& rect, const char* name, const QSize& size)
{
    auto* button = new QRadioButton(group);
    button->setGeometry(rect);
    button->setIcon(picture(name));
    button->setIconSize(size);
    return button;
}

// Edits with their labels: label rectangles, edit rectangles and keys.
void labelledEdits(QWidget* page, int n, const QRect* labels, const QRect* edits, const char* const* keys,
                   QLineEdit** out, QLabel** labelOut = nullptr)
{
    // The rectangle arrays and keys need at least n entries. A key table may be longer: the
    // parabola passes 3 of its 5 keys, the rest naming the ends of the range.
    for (int i = 0; i < n; ++i) {
        out[i] = numberEdit(page, edits[i]);
        QLabel* l = Label(page, keys[i], labels[i], out[i]);
        if (labelOut)
            labelOut[i] = l;
    }
}

// Edit i is named by key i, so both arrays must run in the same order. Fields after the first
// failure are not checked.
bool checkAll(QWidget* page, QLineEdit* const* edits, const char* const* keys, int n)
{
    for (int i = 0; i < n; ++i)
        if (!check(edits[i], page, keys[i]))
            return false;
    return true;
}

// Returning the stored value when nothing is checked keeps a save from changing the form by
// accident.
int checkedForm(QRadioButton* const* forms, int n, int stored)
{
    for (int i = 0; i < n; ++i)
        if (forms[i]->isChecked())
            return i;
    return stored;
}

// The first three keys label the parameters, the last two name the ends of the range in checkAll.
// The hyperbola and exponential tables are built the same way, with four and five parameters in
// front.
const char* const kParabolaKeys[5] = {"CPropertyGeometryAnalyticParabolalabel", "CPropertyGeometryAnalyticParabolalabel_2",
                                      "CPropertyGeometryAnalyticParabolalabel_3", "CPropertyGeometryAnalyticParabolalabel_8",
                                      "CPropertyGeometryAnalyticParabolalabel_5"};
// Starts at _2 because the plain key belongs to the label that carries the picture.
const char* const kEllipseKeys[4] = {"CPropertyGeometryAnalyticEllipselabel_2", "CPropertyGeometryAnalyticEllipselabel_3",
                                     "CPropertyGeometryAnalyticEllipselabel_4", "CPropertyGeometryAnalyticEllipselabel_5"};
const char* const kHyperbolaKeys[6] = {"CPropertyGeometryAnalyticHyperbolalabel", "CPropertyGeometryAnalyticHyperbolalabel_2",
                                       "CPropertyGeometryAnalyticHyperbolalabel_3", "CPropertyGeometryAnalyticHyperbolalabel_4",
                                       "CPropertyGeometryAnalyticHyperbolalabel_7", "CPropertyGeometryAnalyticHyperbolalabel_8"};
const char* const kExpLogKeys[7] = {"CPropertyGeometryAnalyticExpLoglabel_3", "CPropertyGeometryAnalyticExpLoglabel_4",
                                    "CPropertyGeometryAnalyticExpLoglabel_5", "CPropertyGeometryAnalyticExpLoglabel_6",
                                    "CPropertyGeometryAnalyticExpLoglabel_7", "CPropertyGeometryAnalyticExpLoglabel_8",
                                    "CPropertyGeometryAnalyticExpLoglabel_9"};

} // namespace

CPropertyGeometryAnalyticParabola::CPropertyGeometryAnalyticParabola(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(400, 235);
    setWindowTitle(Text("CPropertyGeometryAnalyticParabolaWindowTitle"));
    auto* group = new QGroupBox(Text("CPropertyGeometryAnalyticParabolagroupBox"), this);
    group->setGeometry(20, 10, 361, 121);
    const QRect buttons[4] = {{20, 20, 141, 31}, {200, 20, 141, 31}, {20, 80, 141, 31}, {200, 80, 141, 31}};
    const char* const pictures[4] = {"equation_parabola1.bmp", "equation_parabola2.bmp", "equation_parabola3.bmp",
                                     "equation_parabola4.bmp"};
    for (int i = 0; i < 4; ++i) {
        m_pForm[i] = pictureButton(group, buttons[i], pictures[i], QSize(108, 24));
        // The handler writes to labels that are made further down, so no button may be checked
        // before the constructor is through.
        connect(m_pForm[i], &QRadioButton::toggled, this, &CPropertyGeometryAnalyticParabola::OnRadioForm);
    }
    const QRect labels[3] = {{20, 150, 19, 20}, {150, 150, 19, 20}, {280, 150, 19, 20}};
    const QRect edits[3] = {{45, 150, 51, 20}, {175, 150, 51, 20}, {305, 150, 51, 20}};
    labelledEdits(this, 3, labels, edits, kParabolaKeys, m_pParam, m_pParamLabel);
    Label(this, "CPropertyGeometryAnalyticParabolalabel_4", QRect(20, 190, 30, 20));
    m_pRangeLetter = Label(this, "CPropertyGeometryAnalyticParabolalabel_7", QRect(50, 190, 70, 20));
    Label(this, "CPropertyGeometryAnalyticParabolalabel_8", QRect(70, 190, 100, 20));
    rangeRow(this, "CPropertyGeometryAnalyticParabolalabel_5", "CPropertyGeometryAnalyticParabolalabel_6",
             QRect(190, 190, 51, 20), QRect(250, 190, 21, 20), QRect(280, 190, 51, 20), QRect(340, 190, 41, 20), m_pFrom,
             m_pTo);
}

// Two independent choices come from four buttons: forms 0 and 2 give the range in x, 1 and 3 in y,
// while 0 and 1 use a, b, c and 2 and 3 use h, k, p. Form 1 thus shows "y" with a, b, c.
void CPropertyGeometryAnalyticParabola::OnRadioForm()
{
    const bool alongX = m_pForm[0]->isChecked() || m_pForm[2]->isChecked();
    m_pRangeLetter->setText(alongX ? QStringLiteral("x") : QStringLiteral("y"));
    const bool coefficients = m_pForm[0]->isChecked() || m_pForm[1]->isChecked();
    const char* const names[2][3] = {{"h =", "k =", "p ="}, {"a =", "b =", "c ="}};
    // The bool serves as the row index: false picks h, k, p and true picks a, b, c.
    for (int i = 0; i < 3; ++i)
        m_pParamLabel[i]->setText(tr(names[coefficients][i]));
}

// Three parameters, then the range, in the order of kParabolaKeys. The arrays of fields and edits
// must match entry by entry.
void CPropertyGeometryAnalyticParabola::updateData(bool bSave)
{
    double* fields[5] = {&m_dblParam1, &m_dblParam2, &m_dblParam3, &m_dblFrom, &m_dblTo};
    QLineEdit* edits[5] = {m_pParam[0], m_pParam[1], m_pParam[2], m_pFrom, m_pTo};
    if (bSave) {
        for (int i = 0; i < 5; ++i)
            *fields[i] = DXFieldValue(edits[i]);
        m_nForm = checkedForm(m_pForm, 4, m_nForm);
        return;
    }
    for (int i = 0; i < 5; ++i)
        showNumber(edits[i], *fields[i]);
    m_pForm[m_nForm >= 1 && m_nForm <= 3 ? m_nForm : 0]->setChecked(true);
}

void CPropertyGeometryAnalyticParabola::OnInitDialog()
{
    // No button is checked on the first call, which gives "y" with h, k, p. When updateData then
    // checks form 0, the toggled signal changes this to "x" with a, b, c.
    OnRadioForm();
    updateData(false);
}

void CPropertyGeometryAnalyticParabola::DoDataExchange() { updateData(true); }

bool CPropertyGeometryAnalyticParabola::inputValidation()
{
    QLineEdit* edits[5] = {m_pParam[0], m_pParam[1], m_pParam[2], m_pFrom, m_pTo};
    return checkAll(this, edits, kParabolaKeys, 5);
}

CPropertyGeometryAnalyticEllipse::CPropertyGeometryAnalyticEllipse(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(400, 241);
    setWindowTitle(Text("CPropertyGeometryAnalyticEllipse"));
    auto* group = new QGroupBox(Text("CPropertyGeometryAnalyticEllipsegroupBox"), this);
    group->setGeometry(30, 20, 271, 80);
    m_pPicture = Label(group, "CPropertyGeometryAnalyticEllipselabel", QRect(10, 20, 201, 51));
    // A QLabel holds either text or a picture, so the pixmap replaces the text the label was made
    // with.
    m_pPicture->setPixmap(picture("EQUATION_ELLIPSE.bmp"));
    const QRect labels[4] = {{30, 113, 15, 16}, {170, 110, 15, 21}, {30, 140, 15, 20}, {170, 140, 15, 20}};
    const QRect edits[4] = {{50, 110, 61, 20}, {190, 110, 61, 20}, {50, 140, 61, 20}, {190, 140, 61, 20}};
    labelledEdits(this, 4, labels, edits, kEllipseKeys, m_pEdit);
}

void CPropertyGeometryAnalyticEllipse::updateData(bool bSave)
{
    double* fields[4] = {&m_dblH, &m_dblK, &m_dblA, &m_dblB};
    for (int i = 0; i < 4; ++i) {
        // One loop is enough for both directions, as the ellipse has a single form and no button
        // to store.
        if (bSave)
            *fields[i] = DXFieldValue(m_pEdit[i]);
        else
            showNumber(m_pEdit[i], *fields[i]);
    }
}

void CPropertyGeometryAnalyticEllipse::OnInitDialog() { updateData(false); }
void CPropertyGeometryAnalyticEllipse::DoDataExchange() { updateData(true); }
bool CPropertyGeometryAnalyticEllipse::inputValidation() { return checkAll(this, m_pEdit, kEllipseKeys, 4); }

CPropertyGeometryAnalyticHyperbola::CPropertyGeometryAnalyticHyperbola(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(508, 251);
    setWindowTitle(Text("CPropertyGeometryAnalyticHyperbolaWindowTitle"));
    auto* group = new QGroupBox(Text("CPropertyGeometryAnalyticHyperbolagroupBox"), this);
    group->setGeometry(10, 10, 431, 91);
    m_pForm[0] = pictureButton(group, QRect(20, 30, 161, 41), "equation_hyperbola1.bmp", QSize(130, 41));
    m_pForm[1] = pictureButton(group, QRect(250, 30, 161, 41), "equation_hyperbola2.bmp", QSize(130, 41));
    for (QRadioButton* form : m_pForm)
        connect(form, &QRadioButton::toggled, this, &CPropertyGeometryAnalyticHyperbola::OnRadioForm);
    // Four parameters in one row, in the order of the first four entries of kHyperbolaKeys; the
    // other two entries name the range.
    const QRect labels[4] = {{20, 110, 19, 21}, {130, 110, 19, 21}, {240, 110, 19, 21}, {350, 110, 19, 21}};
    const QRect edits[4] = {{40, 110, 41, 20}, {150, 110, 41, 20}, {260, 110, 41, 20}, {370, 110, 41, 20}};
    labelledEdits(this, 4, labels, edits, kHyperbolaKeys, m_pEdit);
    Label(this, "CPropertyGeometryAnalyticHyperbolalabel_5", QRect(20, 150, 26, 21));
    m_pRangeLetter = Label(this, "CPropertyGeometryAnalyticHyperbolalabel_6", QRect(58, 150, 8, 21));
    Label(this, "CPropertyGeometryAnalyticHyperbolalabel_7", QRect(75, 150, 70, 21));
    rangeRow(this, "CPropertyGeometryAnalyticHyperbolalabel_8", "CPropertyGeometryAnalyticHyperbolalabel_9",
             QRect(160, 150, 41, 20), QRect(201, 150, 24, 21), QRect(230, 150, 41, 20), QRect(280, 150, 81, 21), m_pFrom,
             m_pTo);
}

// Only the letter of the range depends on the form: "x" for the first, "y" for the second and also
// while none is checked.
void CPropertyGeometryAnalyticHyperbola::OnRadioForm()
{
    m_pRangeLetter->setText(m_pForm[0]->isChecked() ? QStringLiteral("x") : QStringLiteral("y"));
}

void CPropertyGeometryAnalyticHyperbola::updateData(bool bSave)
{
    double* fields[6] = {&m_dblH, &m_dblK, &m_dblA, &m_dblB, &m_dblFrom, &m_dblTo};
    QLineEdit* edits[6] = {m_pEdit[0], m_pEdit[1], m_pEdit[2], m_pEdit[3], m_pFrom, m_pTo};
    if (bSave) {
        for (int i = 0; i < 6; ++i)
            *fields[i] = DXFieldValue(edits[i]);
        m_nForm = checkedForm(m_pForm, 2, m_nForm);
        return;
    }
    for (int i = 0; i < 6; ++i)
        showNumber(edits[i], *fields[i]);
    // Comes after the numbers are shown and fires OnRadioForm, which sets the letter for the
    // loaded form.
    m_pForm[twoForms(m_nForm)]->setChecked(true);
}

void CPropertyGeometryAnalyticHyperbola::OnInitDialog()
{
    OnRadioForm();
    updateData(false);
}

void CPropertyGeometryAnalyticHyperbola::DoDataExchange() { updateData(true); }

bool CPropertyGeometryAnalyticHyperbola::inputValidation()
{
    // Has to list the edits as kHyperbolaKeys does, or a wrong entry would be reported under
    // another field's name.
    QLineEdit* edits[6] = {m_pEdit[0], m_pEdit[1], m_pEdit[2], m_pEdit[3], m_pFrom, m_pTo};
    return checkAll(this, edits, kHyperbolaKeys, 6);
}

CPropertyGeometryAnalyticExpLog::CPropertyGeometryAnalyticExpLog(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(546, 229);
    setWindowTitle(Text("CPropertyGeometryAnalyticExpLogWindowTitle"));
    auto* group = new QGroupBox(Text("CPropertyGeometryAnalyticExpLoggroupBox"), this);
    group->setGeometry(20, 10, 501, 71);
    // Both forms use the same five parameters and labels, so the buttons need no handler and
    // OnInitDialog has nothing to rebuild.
    m_pForm[0] = RadioButton(group, "CPropertyGeometryAnalyticExpLogradioButton", QRect(30, 30, 81, 35));
    m_pPicture[0] = Label(group, "CPropertyGeometryAnalyticExpLoglabel", QRect(112, 18, 140, 50));
    m_pPicture[0]->setPixmap(picture("equation_exp.bmp"));
    m_pForm[1] = RadioButton(group, "CPropertyGeometryAnalyticExpLogradioButton_2", QRect(265, 30, 81, 35));
    m_pPicture[1] = Label(group, "CPropertyGeometryAnalyticExpLoglabel_2", QRect(347, 18, 140, 50));
    m_pPicture[1]->setPixmap(picture("equation_log.bmp"));
    const QRect labels[5] = {{30, 100, 19, 21}, {130, 100, 19, 21}, {230, 100, 19, 21}, {330, 100, 19, 21},
                             {430, 100, 19, 21}};
    const QRect edits[5] = {{50, 100, 51, 20}, {150, 100, 51, 20}, {250, 100, 51, 20}, {350, 100, 51, 20},
                            {450, 100, 51, 20}};
    labelledEdits(this, 5, labels, edits, kExpLogKeys, m_pEdit);
    Label(this, "CPropertyGeometryAnalyticExpLoglabel_8", QRect(30, 133, 121, 21));
    rangeRow(this, "CPropertyGeometryAnalyticExpLoglabel_9", "CPropertyGeometryAnalyticExpLoglabel_10",
             QRect(160, 130, 51, 21), QRect(211, 130, 24, 21), QRect(235, 130, 51, 21), QRect(290, 130, 51, 21),
             m_pXFrom, m_pXTo);
}

void CPropertyGeometryAnalyticExpLog::updateData(bool bSave)
{
    // Seven fields in the order of kExpLogKeys: five parameters, then the ends of the range. A new
    // parameter goes before the range in this array, in edits, in the key table and in
    // inputValidation.
    double* fields[7] = {&m_dblFactor, &m_dblBase, &m_dblK, &m_dblB, &m_dblC, &m_dblXFrom, &m_dblXTo};
    QLineEdit* edits[7] = {m_pEdit[0], m_pEdit[1], m_pEdit[2], m_pEdit[3], m_pEdit[4], m_pXFrom, m_pXTo};
    if (bSave) {
        for (int i = 0; i < 7; ++i)
            *fields[i] = DXFieldValue(edits[i]);
        m_nForm = checkedForm(m_pForm, 2, m_nForm);
        return;
    }
    for (int i = 0; i < 7; ++i)
        showNumber(edits[i], *fields[i]);
    // An unknown form opens as the first button, and the next save stores it as 0.
    m_pForm[twoForms(m_nForm)]->setChecked(true);
}

void CPropertyGeometryAnalyticExpLog::OnInitDialog() { updateData(false); }
void CPropertyGeometryAnalyticExpLog::DoDataExchange() { updateData(true); }

bool CPropertyGeometryAnalyticExpLog::inputValidation()
{
    QLineEdit* edits[7] = {m_pEdit[0], m_pEdit[1], m_pEdit[2], m_pEdit[3], m_pEdit[4], m_pXFrom, m_pXTo};
    return checkAll(this, edits, kExpLogKeys, 7);
}
