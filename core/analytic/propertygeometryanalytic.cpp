#include "analytic/propertygeometryanalytic.h"

#include "dialogs/dialogcontrols.h"
#include "properties/dxvalidator.h"
#include "properties/pagechecks.h"
#include "windows/dxconfig.h"

#include <QtCore/QVariant>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

using namespace DXDialogControls;

QString DXAnalyticNumberText(double value) { return QVariant(value).toString(); }

namespace {

QLineEdit* numberEdit(QWidget* parent, const QRect& rect)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(rect);
    return edit;
}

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
    m_pEditX = numberEdit(this, QRect(45, 50, 113, 20));
    m_pLabelX = Label(this, "CPropertyGeometryAnalyticPointlabel_2", QRect(20, 50, 18, 20), m_pEditX);
    m_pEditY = numberEdit(this, QRect(45, 80, 113, 20));
    m_pLabelY = Label(this, "CPropertyGeometryAnalyticPointlabel_3", QRect(20, 80, 18, 20), m_pEditY);
}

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
    return checkDefWidget(m_pEditX, DXValidator::Real, this, m_pLabelX->text())
           && checkDefWidget(m_pEditY, DXValidator::Real, this, m_pLabelY->text());
}

// --- the straight line -----------------------------------------------------------------

namespace {

struct LineForm
{
    const char* equation;
    const char* labels[4]; // null: the label keeps its text
    bool third, fourth;    // parameters 3 and 4 shown
    bool limitY;           // the y limit offered
};

const LineForm kLineForms[5] = {
    {"ax + by + c = 0", {"a =", "b =", "c =", nullptr}, true, false, true},
    {"y = kx + b", {"k =", "b =", nullptr, nullptr}, false, false, false},
    {"y - y0 = k * (x - x0)", {"k  =", "x0 =", "y0 =", nullptr}, true, false, false},
    {"(y - y1) / (y2 - y1) = (x - x1) / (x2 - x1)", {"x1 =", "y1 =", "x2 =", "y2 ="}, true, true, true},
    {"x / a + y / b = 1", {"a =", "b =", nullptr, nullptr}, false, false, true},
};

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
    for (int i = 0; i < 5; ++i) {
        m_pForm[i] = RadioButton(m_pGroup, formKeys[i], QRect(10, 30 + 40 * i, 91, 17));
        connect(m_pForm[i], &QRadioButton::toggled, this, &CPropertyGeometryAnalyticLine::OnRadioForm);
    }
    Label(this, "CPropertyGeometryAnalyticLinelabel", QRect(150, 50, 30, 16));
    m_pEquation = new QLabel(this);
    m_pEquation->setGeometry(200, 50, 350, 16);
    for (int i = 0; i < 4; ++i) {
        m_pParam[i] = numberEdit(this, QRect(175 + 90 * i, 80, 40, 16));
        m_pParamLabel[i] = Label(this, kLineParamKeys[i], QRect(150 + 90 * i, 80, 18, 16), m_pParam[i]);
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
    connect(m_pLimitX, &QCheckBox::toggled, this, &CPropertyGeometryAnalyticLine::OnCheckLimitX);
    connect(m_pLimitY, &QCheckBox::toggled, this, &CPropertyGeometryAnalyticLine::OnCheckLimitY);
}

void CPropertyGeometryAnalyticLine::OnRadioForm()
{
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
    m_pParam[2]->setVisible(third);
    if (!third)
        m_pParamLabel[2]->clear();
    m_pParam[3]->setVisible(fourth);
    if (!fourth)
        m_pParamLabel[3]->clear();
    m_pXFrom->setEnabled(m_pLimitX->isChecked());
    m_pXTo->setEnabled(m_pLimitX->isChecked());
    const bool limitY = form >= 0 && kLineForms[form].limitY;
    m_pLimitY->setEnabled(limitY);
    m_pYFrom->setEnabled(limitY && m_pLimitY->isChecked());
    m_pYTo->setEnabled(limitY && m_pLimitY->isChecked());
}

// The two limits exclude each other.
void CPropertyGeometryAnalyticLine::OnCheckLimitX(bool bChecked)
{
    m_pLimitX->setChecked(bChecked);
    if (bChecked)
        m_pLimitY->setChecked(false);
    OnRadioForm();
}

void CPropertyGeometryAnalyticLine::OnCheckLimitY(bool bChecked)
{
    m_pLimitY->setChecked(bChecked);
    if (bChecked)
        m_pLimitX->setChecked(false);
    OnRadioForm();
}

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
        for (int i = 0; i < 5; ++i)
            if (m_pForm[i]->isChecked()) {
                m_nForm = i;
                break;
            }
        return;
    }
    m_pLimitX->setChecked(m_bLimitX != 0);
    m_pLimitY->setChecked(m_bLimitY != 0);
    for (int i = 0; i < 4; ++i) {
        showNumber(m_pParam[i], *params[i]);
        showNumber(rangeEdits[i], *ranges[i]);
    }
    m_pForm[m_nForm >= 1 && m_nForm <= 4 ? m_nForm : 0]->setChecked(true);
}

void CPropertyGeometryAnalyticLine::OnInitDialog()
{
    OnRadioForm();
    updateData(false);
}

void CPropertyGeometryAnalyticLine::DoDataExchange() { updateData(true); }

// Every parameter (hidden ones too) and the ends of a limit that is set,
// named by their resource texts.
bool CPropertyGeometryAnalyticLine::inputValidation()
{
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
