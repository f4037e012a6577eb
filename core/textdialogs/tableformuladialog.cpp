/*
 * Edits a cell's content as a formula or as plain text and compiles a formula through m_transExpr
 * into m_szCode. inputValidation compiles what the line edit holds and refuses it on failure;
 * DoDataExchange takes the controls over into the members, and OnOK compiles again to fill m_code.
 * Picking cells ends the dialog with kPickCells and leaves the text and the selection in members,
 * which OnInitDialog merges with the picked reference on the next show.
 */
#include "textdialogs/tableformuladialog.h"

#include "dialogs/dialogcontrols.h"
#include "document/commanddialogs.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace DXDialogControls;

namespace {

class CFormulaDialogs : public CDXTableFormulaDialogs
{
public:
    CDXFormulaDialogHandle* CreateFormulaDialog() override { return new CTableFormulaDialog(nullptr); }
};

// Drops one leading "=" only: "=A1+B1" gives "A1+B1", "==A1" gives "=A1".
QString sourceOf(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char('=')) ? trimmed.mid(1) : trimmed;
}

} // namespace

CTableFormulaDialog::CTableFormulaDialog(QWidget* parent)
    : CDXDialog(parent)
    , m_transExpr(nullptr, m_szCode)
{
    resize(450, 120);
    m_pFormula = CheckBox(this, "CTableFormulaDialogcheckBox", QRect(30, 20, 77, 17));
    m_pFormula->setObjectName(QStringLiteral("formula"));
    m_pText = new QLineEdit(this);
    m_pText->setObjectName(QStringLiteral("text"));
    m_pText->setGeometry(30, 50, 311, 20);
    QPushButton* select = Button(this, "CTableFormulaDialogSelectTable", QRect(350, 50, 80, 23));
    select->setObjectName(QStringLiteral("select"));
    connect(select, &QPushButton::clicked, this, &CTableFormulaDialog::OnBnClickedTablecell);
    OkCancel(this, "CTableFormulaDialogpushButton_2", "CTableFormulaDialogpushButton_3", 150, 80, 10);
}

void CTableFormulaDialog::OnInitDialog()
{
    m_pFormula->setChecked(m_bFormula);
    QString text = m_strFormula;
    int cursor = text.size();
    // With "SUM()" and the cursor at 4, a picked "A1:B2" gives "SUM(A1:B2)" and puts the cursor at
    // 9, right behind the reference.
    if (m_nSelStart >= 0 && !m_strSelectCell.isEmpty()) {
        const int start = qMin(m_nSelStart, text.size());
        text.replace(start, qMax(0, m_nSelLen), m_strSelectCell);
        cursor = start + m_strSelectCell.size();
    }
    // Cleared so that the next show does not insert the same reference again.
    m_nSelStart = m_nSelLen = -1;
    m_strSelectCell.clear();
    m_pText->setText(text);
    m_pText->setCursorPosition(cursor);
}

void CTableFormulaDialog::OnBnClickedTablecell()
{
    // What was typed stays, and the pick replaces the selection in it.
    m_bFormula = m_pFormula->isChecked();
    m_strFormula = m_pText->text();
    if (m_pText->hasSelectedText()) {
        m_nSelStart = m_pText->selectionStart();
        m_nSelLen = m_pText->selectedText().size();
    } else {
        m_nSelStart = m_pText->cursorPosition();
        m_nSelLen = 0;
    }
    done(kPickCells);
}

unsigned short CTableFormulaDialog::Compile(const QString& text)
{
    // m_pSource points into this string, so it is held in a member and not in a temporary that
    // would end with the statement.
    m_strSource = sourceOf(text.trimmed());
    m_transExpr.m_pSource = m_strSource.constData();
    m_transExpr.m_nBaseRow = m_nRow;
    m_transExpr.m_nBaseCol = m_nCol;
    m_nCodeLen = m_transExpr.Translate();
    return m_nCodeLen;
}

bool CTableFormulaDialog::inputValidation()
{
    if (!m_pFormula->isChecked() || Compile(m_pText->text()) != 0)
        return true;
    // The compiler's message is a text, which the box shows as it stands.
    CDXCommandDialogs::Instance()->Message(CTransExpr::m_strErr, QMessageBox::Warning);
    m_pText->setFocus(Qt::OtherFocusReason);
    return false;
}

void CTableFormulaDialog::DoDataExchange()
{
    m_bFormula = m_pFormula->isChecked();
    m_strFormula = m_pText->text();
    OnOK();
}

void CTableFormulaDialog::OnOK()
{
    m_bAsFormula = m_bFormula;
    if (!m_bFormula) {
        m_strText = m_strFormula;
        return;
    }
    // The stored formula keeps its leading "="; only the source handed to the compiler loses it.
    m_strFormula = m_strFormula.trimmed();
    Compile(m_strFormula);
    m_code = QByteArray(m_szCode, m_nCodeLen);
}

void CTableFormulaDialog::Install()
{
    // Static, so the pointer handed over stays valid after this call.
    static CFormulaDialogs s_dialogs;
    CDXTableFormulaDialogs::Install(&s_dialogs);
}
