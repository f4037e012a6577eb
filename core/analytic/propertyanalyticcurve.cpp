/*
 * Turns the text typed on an equation page into compiled code and a painted miniature of the
 * curve. The shared base class runs the sequence: reading the widgets fills the inherited page
 * values and compiles each expression, Preview hands those values to the page's own curve, and the
 * repaint draws that curve over a scaled copy of the coordinate system. Derived pages supply the
 * widgets, the compilers with their code buffers and the preview curve. The page must be
 * initialised before its first useful paint, because OnInitDialog sets the preview rectangle and
 * scales the coordinate system to it.
 */
#include "analytic/propertyanalyticcurve.h"

#include "analytic/analyticexprargu.h"
#include "dialogs/dialogcontrols.h"
#include "document/commanddialogs.h"
#include "layout/typesetroot.h"
#include "properties/dxvalidator.h"

#include <QtGui/QDoubleValidator>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cmath>

using namespace DXDialogControls;

namespace {

// The list widget shows these names in exactly this order.
const char* const arrszAnalyticCurveFunc[] = {"+",   "-",    "*",    "/",    "abs", "sqrt", "pow",
                                              "exp", "ln",   "log10", "sin",  "cos", "tan",  "asin",
                                              "acos", "atan", "sinh", "cosh", "tanh"};

// Where the miniature of the coordinate system lies on a page, in pixels.
const QRect kPreviewRect(QPoint(29, 129), QPoint(367, 369));

// The parent owns the field, so the pages never delete it.
QLineEdit* edit(QWidget* parent, const QRect& rect)
{
    auto* e = new QLineEdit(parent);
    e->setGeometry(rect);
    return e;
}

// The one free variable of an expression, under a new name.
void renameVariable(CVariableList& vars, const char* name)
{
    // The list is changed in place: the compilers hold a pointer to it and see the new name at
    // their next Translate. Clearing first leaves a single known variable, so the name of the
    // other form no longer resolves.
    vars.clear();
    vars.append(CVariable(QLatin1String(name), CVariable::TypeNumber));
}

// The length is passed on because code may contain zero bytes, which would end a plain string
// copy. The result is a copy of its own, so the next compile can overwrite the buffer; length 0
// gives an empty array.
QByteArray codeOf(const char* buffer, quint16 length) { return QByteArray(buffer, length); }

} // namespace

void AddAnalyticCurveFunc(QListWidget* list)
{
    // Names are appended without looking for duplicates; the caller checks that the list is still
    // empty.
    if (!list)
        return;
    for (const char* name : arrszAnalyticCurveFunc)
        list->addItem(QLatin1String(name));
}

quint16 AnalyticCurveValidateExpr(QString& text, CTransExpr& compiler)
{
    if (text.isEmpty())
        return 0;
    // The compiler reads up to the terminating zero of its own copy.
    text.detach();
    // The pointer leads into the caller's string and is valid only until that string changes, so
    // it is set anew before every Translate.
    compiler.m_pSource = text.constData();
    const quint16 length = compiler.Translate();
    // The error number and text are static, shared by all compilers, so they must be shown before
    // another expression is compiled. Only a number above 0x8000 brings its own text: 0x8001
    // passes m_strErr, 0x8000 passes an empty string next to the general syntax message.
    if (length == 0)
        CDXCommandDialogs::Instance()->Message(CTransExpr::m_nErrNo > 0x8000 ? CTransExpr::m_strErr : QString(),
                                               QMessageBox::Information, QMessageBox::Ok, QMessageBox::NoButton,
                                               QStringLiteral("IDS_CEM_EXPRSYNTAX"));
    return length;
}

// --- the shared part -------------------------------------------------------------------

CPropertyGeometryAnalyticCurve::CPropertyGeometryAnalyticCurve(QWidget*)
    : CObjectPropertySheet(nullptr)
    , m_coordinate(9, 7000, 5000)
{
}

// Belongs before OnInitDialog, which strips and scales whatever system m_coordinate holds at that
// moment. With a null coordinate the default system from the constructor stays, and only the line
// is taken over.
void CPropertyGeometryAnalyticCurve::SetPreviewSource(CDrawObject_Geometry_Analytic_Coordinate* coordinate,
                                                      const tagPropertyLine& line)
{
    if (coordinate) {
        m_coordinate.Assign(coordinate);
        // Measured in the document's units, at its zoom.
        m_coordinate.m_pParent = coordinate->m_pParent;
    }
    PreviewCurve().m_propLine = line;
}

// Only creates the list; OnInitDialog fills it. A page that never calls this has a null
// m_pFuncList.
void CPropertyGeometryAnalyticCurve::AddFunctionList(const QRect& list, const QRect& caption, const char* captionKey)
{
    m_pFuncList = new QListWidget(this);
    m_pFuncList->setGeometry(list);
    Label(this, captionKey, caption, m_pFuncList);
}

void CPropertyGeometryAnalyticCurve::OnInitDialog()
{
    // The count check keeps a second initialisation from adding every name twice.
    if (m_pFuncList && m_pFuncList->count() == 0)
        AddAnalyticCurveFunc(m_pFuncList);
    // From here on only the page's own copy changes: names cleared, grid lines set to style 0,
    // minor counts set to 1. The edited coordinate system keeps its settings.
    CDrawObject_Geometry_Analytic_Coordinate& c = m_coordinate;
    c.m_strXName.clear();
    c.m_strYName.clear();
    for (tagPropertyLine* grid : {&c.m_lineXGrid, &c.m_lineYGrid, &c.m_lineXSmallGrid, &c.m_lineYSmallGrid})
        grid->m_nStyle = 0;
    c.m_nXMinorCount = 1;
    c.m_nYMinorCount = 1;
    m_rcPreview = kPreviewRect;
    const int width = c.m_ptPoints[1].x() - c.m_ptPoints[0].x();
    // The width is a divisor below, and points up to index 8 are needed by the paint, so a smaller
    // or flat system is left unscaled.
    if (c.GetPointCount() >= 9 && width > 0) {
        // One factor, taken from the width alone, serves both axes, so the proportions stay. If
        // the rectangle measures 3500 units and the system is 7000 wide, the factor is 0.5: a tick
        // spacing of 500 becomes 250, while a spacing of 1 truncates to 0 and is raised to 1.
        const double factor = double(DXRoot::PixelToMM(c.GetParentTypesetArea(), m_rcPreview.width())) / width;
        auto scale = [factor](long v) { return long(std::trunc(double(v) * factor)); };
        // A tick spacing stays a positive length the field can hold, also
        // when a tiny or a huge system is scaled to the rectangle.
        auto tick = [&scale](qint16 v) { return qint16(qBound<long>(1, scale(v), 32767)); };
        c.m_nXTickSpace = tick(c.m_nXTickSpace);
        c.m_nYTickSpace = tick(c.m_nYTickSpace);
        for (int i = 0; i < c.GetPointCount(); ++i)
            c.m_ptPoints[i] = QPoint(int(scale(c.m_ptPoints[i].x())), int(scale(c.m_ptPoints[i].y())));
    }
    c.m_nX = m_rcPreview.left();
    c.m_nY = m_rcPreview.top();
}

void CPropertyGeometryAnalyticCurve::ShowRange(QLineEdit* from, QLineEdit* to)
{
    // Six significant digits: a stored 3.14159265 appears as 3.14159. The text is remembered
    // because ReadRange compares strings, not numbers, to recognise a field nobody touched.
    m_shownRange[0] = QString::number(m_dblFrom, 'g', 6);
    m_shownRange[1] = QString::number(m_dblTo, 'g', 6);
    from->setText(m_shownRange[0]);
    to->setText(m_shownRange[1]);
}

// A field left as shown keeps the stored value: six digits would round it.
void CPropertyGeometryAnalyticCurve::ReadRange(QLineEdit* from, QLineEdit* to)
{
    // Before ShowRange has run the remembered text is null, which compares equal to an empty
    // field, so the stored value stays. Changed text that is not a number reads as 0.
    if (from->text() != m_shownRange[0])
        m_dblFrom = from->text().toDouble();
    if (to->text() != m_shownRange[1])
        m_dblTo = to->text().toDouble();
}

// Test has to come first: it reads the widgets and compiles, and Preview only passes on what Test
// left in the page values.
bool CPropertyGeometryAnalyticCurve::inputValidation()
{
    if (!Test())
        return false;
    Preview();
    return true;
}

void CPropertyGeometryAnalyticCurve::OnTest()
{
    // No message is needed here, since a failed compile has already shown its own box. An empty
    // expression also ends here, without any box.
    if (!Test())
        return;
    CDXCommandDialogs::Instance()->Message(QStringLiteral("IDS_GEOMETRY_ANALYTIC_CURVE_EXPR_OK"),
                                           QMessageBox::Information);
    Preview();
}

void CPropertyGeometryAnalyticCurve::OnPreview()
{
    // Reading the widgets compiles them too, so a syntax error shows its box here as well. The
    // preview is refreshed whatever the outcome.
    DoDataExchange();
    Preview();
}

CDrawObject_Geometry_Analytic_Define* CPropertyGeometryAnalyticCurve::GetPreviewCurve()
{
    // The cast gives null for parameters of another kind, and null makes paintEvent stop after the
    // empty frame.
    auto* argu = dynamic_cast<CAnalyticGeometryArgu_Typed*>(PreviewCurve().GetArgu());
    return argu && argu->HasCode() ? &PreviewCurve() : nullptr;
}

// The preview curve owns its parameters: the edited curve takes the
// values only on OK.
void CPropertyGeometryAnalyticCurve::Preview()
{
    // update() only schedules the repaint, so paintEvent runs later and finds the parameters
    // already complete.
    PreviewCurve().GetArgu()->SaveDialogData(this);
    update();
}

void CPropertyGeometryAnalyticCurve::paintEvent(QPaintEvent* event)
{
    CObjectPropertySheet::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // The frame is drawn before the checks, so the page shows an empty white box while there is
    // nothing to plot.
    painter.drawRect(m_rcPreview);
    CDrawObject_Geometry_Analytic_Define* curve = GetPreviewCurve();
    CDrawObject_Geometry_Analytic_Coordinate& c = m_coordinate;
    if (!curve || c.GetPointCount() < 9)
        return;
    const QPoint* p = c.m_ptPoints;
    // Point 1 gives the extent along x and point 3 the extent along y, both measured from point 0.
    // Either one being zero would make the division below fail.
    const double w = p[1].x() - p[0].x(), h = p[3].y() - p[0].y();
    if (w == 0 || h == 0)
        return;
    // Every defining point placed proportionally inside the rectangle.
    QPoint device[9];
    // Each axis is stretched on its own to fill the rectangle, which is 339 by 241 pixels because
    // both its corners are included. With w = 7000, a point 3500 to the right of point 0 gives
    // 3500 * 339 / 7000 = 169.5, truncated to 169, and lands at 29 + 169 = 198.
    for (int i = 0; i < 9; ++i)
        device[i] = QPoint(m_rcPreview.left() + int(std::trunc((p[i].x() - p[0].x()) * (m_rcPreview.width()) / w)),
                           m_rcPreview.top() + int(std::trunc((p[i].y() - p[0].y()) * (m_rcPreview.height()) / h)));
    // The saved state takes the clip away again afterwards; the clip keeps a steep curve from
    // running out of the miniature.
    painter.save();
    painter.setClipRect(m_rcPreview);
    c.DrawNormal(painter, device);
    curve->Draw(painter, &c);
    painter.restore();
}

// --- one expression in two forms ---------------------------------------------------------

CPropertyGeometryAnalyticFormCurve::CPropertyGeometryAnalyticFormCurve(const FormTexts* forms, const char* variable)
    : CPropertyGeometryAnalyticCurve(nullptr)
    , m_trans(nullptr, m_szCode)
    , m_forms(forms)
{
    // The compiler keeps pointers to m_szCode and m_vars, both members of this page, so they stay
    // valid as long as the page does.
    renameVariable(m_vars, variable);
    m_trans.m_pVariables = &m_vars;
}

void CPropertyGeometryAnalyticFormCurve::Connect(QPushButton* check, QPushButton* preview)
{
    // clicked is sent for the user's action, not for setChecked, so code that checks a button must
    // call OnRadioForm itself.
    for (QRadioButton* form : m_pForm)
        connect(form, &QRadioButton::clicked, this, &CPropertyGeometryAnalyticFormCurve::OnRadioForm);
    connect(check, &QPushButton::clicked, this, &CPropertyGeometryAnalyticCurve::OnTest);
    connect(preview, &QPushButton::clicked, this, &CPropertyGeometryAnalyticCurve::OnPreview);
}

void CPropertyGeometryAnalyticFormCurve::OnInitDialog()
{
    CPropertyGeometryAnalyticCurve::OnInitDialog();
    // Any other value, such as the polar page's initial -1, would index outside m_pForm; it leaves
    // both buttons as they are.
    if (m_nForm == 0 || m_nForm == 1)
        m_pForm[m_nForm]->setChecked(true);
    // Brings captions and variable in line with the button checked above. With neither checked it
    // changes nothing, and the constructor's captions and variable remain.
    OnRadioForm();
    if (m_pPi)
        m_pPi->setChecked(m_bPi != 0);
    ShowRange(m_pFrom, m_pTo);
    m_pExpr->setText(m_strExpr);
}

void CPropertyGeometryAnalyticFormCurve::OnRadioForm()
{
    for (int i = 0; i < 2; ++i) {
        if (!m_pForm[i]->isChecked())
            continue;
        m_pEquation->setText(Text(m_forms[i].equationKey));
        m_pRangeCaption->setText(Text(m_forms[i].rangeKey));
        // The typed expression is not compiled again here; the next check or preview resolves it
        // with the new name. On the y = f(x) page the first button accepts x, the second y.
        renameVariable(m_vars, m_forms[i].variable);
    }
}

void CPropertyGeometryAnalyticFormCurve::ReadWidgets()
{
    m_nForm = m_pForm[0]->isChecked() ? 0 : 1;
    ReadRange(m_pFrom, m_pTo);
    // A page without the check box leaves m_bPi untouched.
    if (m_pPi)
        m_bPi = m_pPi->isChecked() ? 1 : 0;
    // Trimming comes before the compile, so a field holding only blanks counts as empty and gives
    // length 0 without a message.
    m_strExpr = m_pExpr->text().trimmed();
    m_nCodeLen = AnalyticCurveValidateExpr(m_strExpr, m_trans);
    // Copied after every compile, also a failed one: length 0 empties m_code, so code of an
    // earlier expression does not survive.
    m_code = codeOf(m_szCode, m_nCodeLen);
}

bool CPropertyGeometryAnalyticFormCurve::Test()
{
    ReadWidgets();
    return m_nCodeLen != 0;
}

void CPropertyGeometryAnalyticFormCurve::DoDataExchange() { ReadWidgets(); }

// --- y = f(x) or x = f(y) --------------------------------------------------------------

namespace {

// The index is that of the radio button in m_pForm, and OnRadioForm reads both entries. The page
// stores only a pointer to the table, so the table must outlive it.
const CPropertyGeometryAnalyticFormCurve::FormTexts kDigitalForms[2] = {
    {"CPropertyGeometryAnalyticDigitalCurveLabel_2_Item2", "CPropertyGeometryAnalyticDigitalCurveLabel_3_Item2", "x"},
    {"CPropertyGeometryAnalyticDigitalCurveLabel_2", "CPropertyGeometryAnalyticDigitalCurveLabel_3", "y"},
};

const CPropertyGeometryAnalyticFormCurve::FormTexts kPolarForms[2] = {
    {"CPropertyGeometryAnalyticPolarCurveLabel_2", "CPropertyGeometryAnalyticPolarCurveLabel_3", "w"},
    {"CPropertyGeometryAnalyticPolarCurveLabel_2_Item2", "CPropertyGeometryAnalyticPolarCurveLabel_3_Item2", "r"},
};

} // namespace

CPropertyGeometryAnalyticDigitalCurve::CPropertyGeometryAnalyticDigitalCurve(QWidget*)
    : CPropertyGeometryAnalyticFormCurve(kDigitalForms, "x")
{
    // Starts with the second form; unless m_nForm is changed first, OnInitDialog checks that
    // button and switches the variable from x to y.
    m_nForm = 1;
    resize(481, 421);
    setWindowTitle(Text("CPropertyGeometryAnalyticDigitalWindowTitle"));
    Label(this, "CPropertyGeometryAnalyticDigitalCurveLabel", QRect(30, 24, 54, 13));
    m_pForm[0] = RadioButton(this, "CPropertyGeometryAnalyticDigitalCurveRadioButton", QRect(80, 20, 91, 17));
    m_pForm[1] = RadioButton(this, "CPropertyGeometryAnalyticDigitalCurveRadioButton_2", QRect(180, 20, 91, 17));
    m_pExpr = edit(this, QRect(110, 50, 261, 20));
    m_pEquation = Label(this, "CPropertyGeometryAnalyticDigitalCurveLabel_2", QRect(30, 53, 121, 16), m_pExpr);
    // The label reaches to x = 150 while the field starts at 110, and as the later widget it would
    // lie on top. Lowering it keeps the field visible and clickable; the range caption below needs
    // the same.
    m_pEquation->lower();
    auto* check = Button(this, "CPropertyGeometryAnalyticDigitalCurvePushButton", QRect(380, 50, 75, 23));
    m_pFrom = edit(this, QRect(180, 80, 60, 20));
    m_pRangeCaption = Label(this, "CPropertyGeometryAnalyticDigitalCurveLabel_3", QRect(30, 84, 161, 16), m_pFrom);
    m_pRangeCaption->lower();
    Label(this, "CPropertyGeometryAnalyticDigitalCurveLabel_4", QRect(250, 80, 31, 20));
    m_pTo = edit(this, QRect(270, 80, 60, 20));
    Label(this, "CPropertyGeometryAnalyticDigitalCurveLabel_5", QRect(340, 80, 41, 20));
    auto* preview = Button(this, "CPropertyGeometryAnalyticDigitalCurvePushButton_2", QRect(380, 80, 75, 23));
    AddFunctionList(QRect(380, 129, 71, 242), QRect(390, 113, 54, 13), "CPropertyGeometryAnalyticDigitalCurveLabel_6");
    // Must follow the creation of both radio buttons, whose pointers it uses.
    Connect(check, preview);
    for (QLineEdit* range : {m_pFrom, m_pTo})
        initValidate(range, new QDoubleValidator(this));
}

// --- r = f(w) or w = f(r) --------------------------------------------------------------

CPropertyGeometryAnalyticPolarCurve::CPropertyGeometryAnalyticPolarCurve(QWidget*)
    : CPropertyGeometryAnalyticFormCurve(kPolarForms, "w")
{
    // No form is chosen yet; captions and variable w are those of the first form until a button is
    // checked.
    m_nForm = -1;
    resize(488, 385);
    setWindowTitle(Text("CPropertyGeometryAnalyticDigitalWindowTitle"));
    Label(this, "CPropertyGeometryAnalyticPolarCurveLabel", QRect(30, 14, 54, 13));
    m_pForm[0] = RadioButton(this, "CPropertyGeometryAnalyticPolarCurveRadioButton", QRect(90, 10, 91, 17));
    m_pForm[1] = RadioButton(this, "CPropertyGeometryAnalyticPolarCurveRadioButton_2", QRect(190, 10, 91, 17));
    // Creating this box is what switches on the m_bPi handling in the shared form code.
    m_pPi = CheckBox(this, "CPropertyGeometryAnalyticPolarCheckBox", QRect(320, 10, 131, 17));
    m_pExpr = edit(this, QRect(110, 40, 261, 20));
    m_pEquation = Label(this, "CPropertyGeometryAnalyticPolarCurveLabel_2", QRect(30, 43, 121, 16), m_pExpr);
    m_pEquation->lower();
    auto* check = Button(this, "CPropertyGeometryAnalyticPolarCurvePushButton", QRect(380, 40, 75, 23));
    m_pFrom = edit(this, QRect(160, 70, 61, 20));
    m_pRangeCaption = Label(this, "CPropertyGeometryAnalyticPolarCurveLabel_3", QRect(30, 70, 161, 20), m_pFrom);
    m_pRangeCaption->lower();
    Label(this, "CPropertyGeometryAnalyticPolarCurveLabel_4", QRect(220, 70, 31, 20));
    m_pTo = edit(this, QRect(250, 70, 61, 20));
    Label(this, "CPropertyGeometryAnalyticPolarCurveLabel_5", QRect(320, 70, 41, 20));
    auto* preview = Button(this, "CPropertyGeometryAnalyticPolarCurvePushButton_2", QRect(380, 70, 75, 23));
    AddFunctionList(QRect(380, 119, 71, 251), QRect(384, 103, 54, 13), "CPropertyGeometryAnalyticPolarCurveLabel_6");
    Connect(check, preview);
    for (QLineEdit* range : {m_pFrom, m_pTo})
        initValidate(range, new QDoubleValidator(this));
}

// The polar range takes the general number check of the pages.
void CPropertyGeometryAnalyticPolarCurve::OnInitDialog()
{
    CPropertyGeometryAnalyticFormCurve::OnInitDialog();
    initDefValidate(m_pFrom, DXValidator::Real);
    initDefValidate(m_pTo, DXValidator::Real);
}

// --- x(t), y(t) ------------------------------------------------------------------------

CPropertyGeometryAnalyticEquationCurve::CPropertyGeometryAnalyticEquationCurve(QWidget* parent)
    : CPropertyGeometryAnalyticCurve(parent)
    , m_transX(nullptr, m_szCodeX)
    , m_transY(nullptr, m_szCodeY)
{
    // Both compilers share the one variable t but write to separate buffers, so compiling y(t)
    // leaves the code of x(t) intact.
    renameVariable(m_vars, "t");
    m_transX.m_pVariables = &m_vars;
    m_transY.m_pVariables = &m_vars;
    resize(450, 382);
    setWindowTitle(Text("CPropertyGeometryAnalyticEquationCurveWindowTitle"));
    m_pExprX = edit(this, QRect(80, 17, 291, 20));
    m_pExprY = edit(this, QRect(80, 47, 291, 20));
    Label(this, "CPropertyGeometryAnalyticEquationCurveLabel", QRect(30, 20, 54, 13), m_pExprX);
    Label(this, "CPropertyGeometryAnalyticEquationCurveLabel_2", QRect(30, 50, 54, 13), m_pExprY);
    auto* check = Button(this, "CPropertyGeometryAnalyticEquationCurvePushButton", QRect(380, 15, 75, 23));
    auto* preview = Button(this, "CPropertyGeometryAnalyticEquationCurvePushButton_2", QRect(380, 46, 75, 23));
    m_pFrom = edit(this, QRect(158, 78, 51, 20));
    m_pTo = edit(this, QRect(243, 78, 51, 20));
    Label(this, "CPropertyGeometryAnalyticEquationCurveLabel_3", QRect(30, 80, 121, 16), m_pFrom);
    Label(this, "CPropertyGeometryAnalyticEquationCurveLabel_4", QRect(212, 79, 31, 20));
    Label(this, "CPropertyGeometryAnalyticEquationCurveLabel_5", QRect(300, 82, 54, 13));
    AddFunctionList(QRect(380, 120, 71, 251), QRect(380, 100, 54, 13), "CPropertyGeometryAnalyticEquationCurveLabel_6");
    connect(check, &QPushButton::clicked, this, &CPropertyGeometryAnalyticCurve::OnTest);
    connect(preview, &QPushButton::clicked, this, &CPropertyGeometryAnalyticCurve::OnPreview);
    for (QLineEdit* range : {m_pFrom, m_pTo})
        initValidate(range, new QDoubleValidator(this));
}

void CPropertyGeometryAnalyticEquationCurve::OnInitDialog()
{
    CPropertyGeometryAnalyticCurve::OnInitDialog();
    ShowRange(m_pFrom, m_pTo);
    initDefValidate(m_pFrom, DXValidator::Real);
    initDefValidate(m_pTo, DXValidator::Real);
    m_pExprX->setText(m_strExpr);
    m_pExprY->setText(m_strExprY);
}

void CPropertyGeometryAnalyticEquationCurve::ReadWidgets()
{
    ReadRange(m_pFrom, m_pTo);
    // The page values shared with the one-expression pages, m_strExpr and m_code, carry x(t) here;
    // y(t) has m_strExprY and m_codeY.
    m_strExpr = m_pExprX->text().trimmed();
    m_strExprY = m_pExprY->text().trimmed();
    // Both are compiled, so that each wrong one shows its message.
    m_nCodeLenX = AnalyticCurveValidateExpr(m_strExpr, m_transX);
    m_nCodeLenY = AnalyticCurveValidateExpr(m_strExprY, m_transY);
    m_code = codeOf(m_szCodeX, m_nCodeLenX);
    m_codeY = codeOf(m_szCodeY, m_nCodeLenY);
}

bool CPropertyGeometryAnalyticEquationCurve::Test()
{
    ReadWidgets();
    // One missing half is enough to fail: a valid x(t) with an empty y(t) returns false, and no
    // box appears.
    return m_nCodeLenX != 0 && m_nCodeLenY != 0;
}

void CPropertyGeometryAnalyticEquationCurve::DoDataExchange() { ReadWidgets(); }

