/*
 * Builds a page of text fields for an element symbol, its three indices, a shell count and seven
 * electron counts, and moves their values between widgets and public members. OnInitDialog fills
 * the fields from the members, inputValidation checks the numbers, and DoDataExchange copies the
 * fields back. The members must be set before OnInitDialog, and the checks must run before
 * DoDataExchange, which itself refuses nothing. Index 0 to 6 stands for shells K to Q in the
 * widgets, the members and the label keys alike.
 */
#include "subjectpages/propertyelementdefine.h"

#include "foundation/geometryhelpers.h"
#include "properties/dxvalidator.h"
#include "properties/pagechecks.h"
#include "foundation/textresourcehook.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

QString text(const QString& key) { return DxTextOfKey(key); }

// The geometry is relative to parent, here one of the two group boxes, and Qt deletes the edit
// together with that parent.
QLineEdit* field(QWidget* parent, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    return edit;
}

// Shell 0 gives the suffix _2 and shell 6 gives _8, because the key without a suffix belongs to
// the shell count.
QString shellKey(int shell) { return QStringLiteral("CPropertyElementDefineLabel_%1").arg(shell + 2); }

// A number field as the object takes it: the real value truncated.
int wholeValue(const QLineEdit* edit) { return DXTruncToInt(DXFieldValue(edit)); }

} // namespace

CPropertyElementDefine::CPropertyElementDefine(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(517, 284);
    setWindowTitle(text(QStringLiteral("CPropertyElementDefineWindowTitle")));
    auto* symbols = new QGroupBox(text(QStringLiteral("CPropertyElementDefineGroupBox")), this);
    symbols->setGeometry(40, 20, 201, 71);
    m_pUpperLeft = field(symbols, QRect(13, 18, 41, 20));
    m_pLowerLeft = field(symbols, QRect(13, 43, 41, 20));
    m_pSymbol = field(symbols, QRect(61, 30, 81, 20));
    m_pUpperRight = field(symbols, QRect(150, 18, 41, 20));
    auto* shells = new QGroupBox(text(QStringLiteral("CPropertyElementDefineGroupBox_2")), this);
    shells->setGeometry(40, 100, 421, 91);
    m_pShellCount = field(shells, QRect(230, 20, 51, 20));
    (new QLabel(text(QStringLiteral("CPropertyElementDefineLabel")), shells))->setGeometry(206, 22, 20, 16);
    const int labelX[] = {24, 81, 141, 200, 260, 320, 380};
    const int editX[] = {11, 69, 129, 189, 249, 309, 369};
    // The label above a field and the name in a message of inputValidation come from the same
    // shellKey, so the two agree.
    for (int shell = 0; shell < 7; ++shell) {
        auto* label = new QLabel(text(shellKey(shell)), shells);
        label->setGeometry(labelX[shell], shell == 6 ? 49 : 50, 31, 16);
        if (shell == 6)
            label->setObjectName(QStringLiteral("label_8"));
        // The object names run from lineEdit_6 for shell 0 to lineEdit_12 for shell 6.
        m_pElectrons[shell] = field(shells, QRect(editX[shell], 68, 41, 20));
        m_pElectrons[shell]->setObjectName(QStringLiteral("lineEdit_%1").arg(6 + shell));
    }
}

// Overwrites whatever the fields hold, so calling it again drops edits that DoDataExchange has not
// yet taken.
void CPropertyElementDefine::OnInitDialog()
{
    m_pSymbol->setText(m_strSymbol);
    m_pLowerLeft->setText(m_strLowerLeft);
    m_pUpperLeft->setText(m_strUpperLeft);
    m_pUpperRight->setText(m_strUpperRight);
    m_pShellCount->setText(QString::number(m_nShellCount));
    initDefValidate(m_pShellCount, DXValidator::Real);
    for (int shell = 0; shell < 7; ++shell) {
        m_pElectrons[shell]->setText(QString::number(m_nElectrons[shell]));
        initDefValidate(m_pElectrons[shell], DXValidator::Real);
    }
}

// Texts are taken as typed, without trimming, while numbers pass through wholeValue. No range is
// applied here.
void CPropertyElementDefine::DoDataExchange()
{
    m_strSymbol = m_pSymbol->text();
    m_strLowerLeft = m_pLowerLeft->text();
    m_strUpperLeft = m_pUpperLeft->text();
    m_strUpperRight = m_pUpperRight->text();
    m_nShellCount = wholeValue(m_pShellCount);
    for (int shell = 0; shell < 7; ++shell)
        m_nElectrons[shell] = wholeValue(m_pElectrons[shell]);
}

// Stops at the first field that fails, in the order shell count, then K to Q. The format check
// comes before the range check, so wholeValue reads a field that has already passed as a number.
// The symbol and its indices are free text and are not checked.
bool CPropertyElementDefine::inputValidation()
{
    const QString shellLabel = text(QStringLiteral("CPropertyElementDefineLabel"));
    if (!checkDefWidget(m_pShellCount, DXValidator::Integer, this, shellLabel))
        return false;
    // A negative count has no meaning; counts above 7 are stored as 7.
    if (!DXCheckRange(wholeValue(m_pShellCount), 0, 1000000, m_pShellCount, this, shellLabel))
        return false;
    for (int shell = 0; shell < 7; ++shell) {
        const QString label = text(shellKey(shell));
        if (!checkDefWidget(m_pElectrons[shell], DXValidator::Integer, this, label))
            return false;
        // The object keeps 16 bits of each count.
        if (!DXCheckRange(wholeValue(m_pElectrons[shell]), 0, 65535, m_pElectrons[shell], this, label))
            return false;
    }
    return true;
}
