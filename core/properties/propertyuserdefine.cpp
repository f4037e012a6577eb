/*
 * Shows one or two measures of a figure as editable numbers and hands back what the user typed.
 * The five page classes share the helpers below, which work on a row and a double member. A caller
 * sets the members first. OnInitDialog then writes them to the edits and remembers the text,
 * inputValidation tests the entries, and DoDataExchange copies them back. That last step converts
 * without testing, so validation has to pass before it runs. The remembered text links the steps:
 * a row whose text is unchanged leaves its member alone.
 */
#include "properties/propertyuserdefine.h"

#include "foundation/geometryhelpers.h"
#include "properties/dxvalidator.h"
#include "properties/pagechecks.h"
#include "windows/dxconfig.h"

#include <QtCore/QVariant>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

QString text(const char* key) { return CDXConfig::getTextResource(QLatin1String(key)); }

// Label, edit and unit of one row at the given positions.
tagUserDefineRow makeRow(QWidget* page, const char* labelKey, const char* unitKey, const QRect& label,
                         const QRect& edit, const QRect& unit)
{
    // The page is the Qt parent of all three widgets and deletes them with itself, so the pointers
    // in the row own nothing. The unit label is not kept, as no later step needs it.
    tagUserDefineRow row;
    row.label = new QLabel(text(labelKey), page);
    row.label->setGeometry(label);
    row.edit = new QLineEdit(page);
    row.edit->setGeometry(edit);
    (new QLabel(text(unitKey), page))->setGeometry(unit);
    return row;
}

// The one-row pages (angle, circle, square).
tagUserDefineRow singleRow(QWidget* page, const char* labelKey, const char* unitKey)
{
    page->resize(388, 247);
    return makeRow(page, labelKey, unitKey, QRect(10, 20, 41, 21), QRect(50, 20, 131, 20), QRect(190, 20, 71, 21));
}

// The shortest decimal text of a double, as a variant gives it, or the
// line page's six digits.
void showValue(tagUserDefineRow& row, double value, bool sixDigits = false)
{
    // The text is stored exactly as it goes into the edit, because takeValue and checkLength
    // compare against it. With six digits a length of 123.45678 is shown as 123.457.
    row.shown = sixDigits ? QString::number(value, 'g', 6) : QVariant(value).toString();
    row.edit->setText(row.shown);
    initDefValidate(row.edit, DXValidator::Real);
}

// Comparing text instead of numbers protects the digits the edit does not show. If 123.45678 is
// shown as 123.457 and left alone, the member stays 123.45678; converting the text regardless
// would shorten the line each time the dialog is accepted.
void takeValue(const tagUserDefineRow& row, double& member)
{
    if (row.edit->text() != row.shown)
        member = DXFieldValue(row.edit);
}

bool check(const tagUserDefineRow& row, QWidget* page)
{
    return checkDefWidget(row.edit, DXValidator::Real, page, row.label->text());
}

// A length the user typed must leave a figure: above 0 (0 collapses it, a
// negative one turns it inside out) and at most what a document file holds.
// A value left as it came passes, so that a figure read from a file can
// still be given another line or fill.
bool checkLength(const tagUserDefineRow& row, QWidget* page)
{
    // The number format comes first, since the conversion below expects text that reads as a
    // number.
    if (!check(row, page))
        return false;
    // A disabled edit passes too: the user cannot correct it, so refusing it would leave the
    // dialog with no way to be accepted.
    if (!row.edit->isEnabled() || row.edit->text() == row.shown)
        return true;
    const double v = DXFieldValue(row.edit);
    // The range begins at 0, so it is the first test that turns 0 away. The limit is in hundredths
    // of a millimetre and the entry in millimetres, hence the division by 100.0.
    return DXCheckPositive(v, row.edit, page, row.label->text())
        && DXCheckRange(v, 0, DX_MAX_FIGURE_SIZE / 100.0, row.edit, page, row.label->text());
}

} // namespace

// --- angle ------------------------------------------------------------------------------

CPropertyUserDefineAngle::CPropertyUserDefineAngle(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    // The parent argument of these pages is not used; the base gets null, so the code that creates
    // a page has to place or delete it.
    m_row = singleRow(this, "DlgPropertyUserDefineAnglelabel", "DlgPropertyUserDefineAnglelabel2");
}

void CPropertyUserDefineAngle::OnInitDialog() { showValue(m_row, m_dAngle); }
void CPropertyUserDefineAngle::DoDataExchange() { takeValue(m_row, m_dAngle); }
bool CPropertyUserDefineAngle::inputValidation() { return check(m_row, this); }

// --- circle -------------------------------------------------------------------------------

CPropertyUserDefineCircle::CPropertyUserDefineCircle(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    // Filling the row here shows the default radius at once. A radius or enable flag set
    // afterwards reaches the edit when OnInitDialog runs again.
    m_row = singleRow(this, "DlgPropertyUserDefineCirclelabel", "DlgPropertyUserDefineCirclelabel2");
    OnInitDialog();
}

void CPropertyUserDefineCircle::OnInitDialog()
{
    showValue(m_row, m_dRadius);
    m_row.edit->setEnabled(m_bEnable);
}

void CPropertyUserDefineCircle::DoDataExchange()
{
    // With the edit disabled the text still equals the shown one, so the radius passes through
    // unchanged.
    takeValue(m_row, m_dRadius);
    m_bEnable = m_row.edit->isEnabled();
}

bool CPropertyUserDefineCircle::inputValidation() { return checkLength(m_row, this); }

// --- square -------------------------------------------------------------------------------

CPropertyUserDefineSquare::CPropertyUserDefineSquare(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    m_row = singleRow(this, "DlgPropertyUserDefineSquarelabel", "DlgPropertyUserDefineSquarelabel2");
}

void CPropertyUserDefineSquare::OnInitDialog() { showValue(m_row, m_dSide); }
void CPropertyUserDefineSquare::DoDataExchange() { takeValue(m_row, m_dSide); }
bool CPropertyUserDefineSquare::inputValidation() { return checkLength(m_row, this); }

// --- straight line -------------------------------------------------------------------------

CPropertyUserDefineLine::CPropertyUserDefineLine(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(392, 504);
    m_rows[0] = makeRow(this, "CPropertyUserDefineLineLabel", "CPropertyUserDefineLineLabel_3", QRect(40, 10, 54, 20),
                        QRect(100, 10, 113, 20), QRect(240, 10, 54, 20));
    m_rows[1] = makeRow(this, "CPropertyUserDefineLineLabel_2", "CPropertyUserDefineLineLabel_4", QRect(40, 40, 54, 20),
                        QRect(100, 40, 113, 20), QRect(240, 40, 54, 20));
}

void CPropertyUserDefineLine::OnInitDialog()
{
    showValue(m_rows[0], m_dLength, true);
    showValue(m_rows[1], m_dAngle, true);
}

void CPropertyUserDefineLine::DoDataExchange()
{
    takeValue(m_rows[0], m_dLength);
    takeValue(m_rows[1], m_dAngle);
}

bool CPropertyUserDefineLine::inputValidation()
{
    // The direction only has to be a number; sign and size are not limited here. A bad length ends
    // the test, so one entry is reported at a time.
    return checkLength(m_rows[0], this) && check(m_rows[1], this);
}

// --- rectangle ------------------------------------------------------------------------------

CPropertyUserDefineRectangle::CPropertyUserDefineRectangle(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(388, 247);
    m_rows[0] = makeRow(this, "DlgPropertyUserDefineRectanglelabel", "DlgPropertyUserDefineRectanglelabel3",
                        QRect(10, 20, 41, 21), QRect(50, 20, 131, 21), QRect(190, 20, 71, 21));
    m_rows[1] = makeRow(this, "DlgPropertyUserDefineRectanglelabel2", "DlgPropertyUserDefineRectanglelabel4",
                        QRect(10, 50, 71, 21), QRect(50, 50, 131, 21), QRect(190, 50, 71, 21));
}

void CPropertyUserDefineRectangle::OnInitDialog()
{
    showValue(m_rows[0], m_dLength);
    showValue(m_rows[1], m_dHeight);
}

void CPropertyUserDefineRectangle::DoDataExchange()
{
    takeValue(m_rows[0], m_dLength);
    takeValue(m_rows[1], m_dHeight);
}

bool CPropertyUserDefineRectangle::inputValidation()
{
    return checkLength(m_rows[0], this) && checkLength(m_rows[1], this);
}
