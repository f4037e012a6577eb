/*
 * Two small dialogs that ask for a number of rows and columns, one for a new table and one for
 * splitting a cell. Both follow the same path: the constructor builds the boxes and calls
 * OnInitDialog to show the members, inputValidation judges the boxes and warns, and DoDataExchange
 * copies them back. Until that copy the members keep their old values, so the checks read the
 * boxes.
 */
#include "textdialogs/tabledialogs.h"

#include "dialogs/dialogcontrols.h"
#include "document/commanddialogs.h"

#include <QtWidgets/QSpinBox>

using namespace DXDialogControls;

namespace {

constexpr int kMaxCount = 99;

// The range starts at 1, so the checks below never meet a zero and can divide by the row count.
QSpinBox* count(QWidget* parent, const QRect& rect, const char* name)
{
    QSpinBox* box = SpinBox(parent, rect, 1, kMaxCount);
    box->setObjectName(QLatin1String(name));
    return box;
}

void warn(const QString& text)
{
    CDXCommandDialogs::Instance()->Message(text, QMessageBox::Warning);
}

} // namespace

CInsertTableDialog::CInsertTableDialog(QWidget* parent)
    : CDXDialog(parent)
{
    resize(250, 122);
    setWindowTitle(Text("DlgInsertTableDialogWindowTitle"));
    Label(this, "DlgInsertTableDialogLabel1", QRect(30, 20, 54, 13));
    Label(this, "DlgInsertTableDialogLabel2", QRect(30, 50, 54, 13));
    m_pRows = count(this, QRect(83, 16, 91, 22), "rows");
    m_pCols = count(this, QRect(83, 46, 91, 22), "cols");
    OkCancel(this, "DlgInsertTableDialogOkBtn", "DlgInsertTableDialogCancelBtn", 30, 90, 25);
    OnInitDialog();
}

void CInsertTableDialog::OnInitDialog()
{
    m_pRows->setValue(m_nRows);
    m_pCols->setValue(m_nCols);
}

bool CInsertTableDialog::inputValidation()
{
    // Only one row with one column is refused; 1 by 2 or 2 by 1 passes.
    if (m_pRows->value() <= 1 && m_pCols->value() <= 1) {
        warn(QStringLiteral("DlgInsertTableDialogIDS_TABLE_ROW_COL_BOTH_LESS_TWO"));
        return false;
    }
    return true;
}

void CInsertTableDialog::DoDataExchange()
{
    m_nRows = m_pRows->value();
    m_nCols = m_pCols->value();
}

CTableSplitCellDialog::CTableSplitCellDialog(QWidget* parent)
    : CDXDialog(parent)
{
    resize(238, 114);
    setWindowTitle(Text("DlgTableSplitCellDialogWindowTitle"));
    m_pCols = count(this, QRect(90, 5, 81, 22), "cols");
    m_pRows = count(this, QRect(90, 34, 81, 22), "rows");
    Label(this, "DlgTableSplitCellDialogLabel1", QRect(30, 10, 54, 13), m_pCols);
    Label(this, "DlgTableSplitCellDialogLabel2", QRect(30, 40, 54, 13), m_pRows);
    OkCancel(this, "DlgTableSplitCellDialogOkBtn", "DlgTableSplitCellDialogCancelBtn", 30, 80, 25);
    OnInitDialog();
}

void CTableSplitCellDialog::OnInitDialog()
{
    m_pCols->setValue(m_nCols);
    m_pRows->setValue(m_nRows);
}

// Refuses a split into one by one, which changes nothing, and a row count that does not divide the
// rows the cell covers. m_nCoveredRows is read at this moment, so it may be set after
// construction.
bool CTableSplitCellDialog::inputValidation()
{
    const int c = m_pCols->value(), r = m_pRows->value(), n = m_nCoveredRows;
    if (r < 2) {
        if (r == 1 && c == 1) {
            warn(QStringLiteral("DlgTableSplitCellDialogIDS_TABLE_SPLIT_ROW_COL_ALL_ONE"));
            return false;
        }
        return true;
    }
    // A cell over fewer than two rows can be split into any number of them. One that covers 6 rows
    // accepts 2, 3 or 6; 4 leaves a remainder of 2 and is refused, as is any number above 6.
    if (n < 2 || n % r == 0)
        return true;
    // The text names the rows the cell covers; a text that is no key is
    // shown as it stands.
    warn(Text("DlgTableSplitCellDialogIDS_TABLE_SPLIT_ROW_DEVIDE").replace(QLatin1String("%1"), QString::number(n)));
    return false;
}

void CTableSplitCellDialog::DoDataExchange()
{
    m_nCols = m_pCols->value();
    m_nRows = m_pRows->value();
}
