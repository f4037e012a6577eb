/*
 * Asks for the counts a new object is built from. CDXLevelCountDialog hands its number straight
 * back from Run, while the other dialogs keep theirs in members and write them back in
 * DoDataExchange or independentProcess. Those others let their boxes hold counts that are too low
 * and turn them down in inputValidation, through the shared countInRange.
 */
#include "dialogs/countdialogs.h"

#include "dialogs/dialogcontrols.h"
#include "document/commanddialogs.h"
#include "foundation/textresourcehook.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace DXDialogControls;

namespace {

// The count boxes offer the toolkit's standard 0 to 99, so that a count the
// object cannot be built with is refused with a message rather than put
// right silently.
QSpinBox* countBox(QWidget* parent, const QRect& rect, const char* name)
{
    QSpinBox* box = SpinBox(parent, rect, 0, DXCounts::kMaxCount);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Refuse runs only when the value is below min, and its result then becomes the answer. With a
// minimum of 3 sides, 2 brings up the message and 3 passes silently. The upper end needs no test,
// as the box cannot go past its own range.
bool countInRange(QSpinBox* box, int min, const char* messageKey)
{
    return box->value() >= min || Refuse(messageKey, box);
}

} // namespace

// The dialog lives on the stack for one question. Cancelling gives min - 1, which the spin box can
// never hold: for a range of 1 to 10 that is 0, so a caller can tell it from every real answer.
int CDXLevelCountDialog::Run(const QString& title, const QString& label, int min, int max, int initial)
{
    CDXLevelCountDialog dialog(nullptr);
    dialog.setWindowTitle(DxTextOfKey(title));
    dialog.label()->setText(DxTextOfKey(label));
    // The range comes first, so that an initial value above the standard
    // 99 is shown as given.
    dialog.spinBox()->setRange(min, max);
    // The spin box clamps to the range just set: an initial 0 with a range of 3 to 20 shows 3.
    dialog.spinBox()->setValue(initial);
    return dialog.exec() == QDialog::Accepted ? dialog.spinBox()->value() : min - 1;
}

CDXLevelCountDialog::CDXLevelCountDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setFixedSize(190, 107);
    setWindowTitle(Text("CDXSnakingColumnsDialogWinTitle"));
    // Run replaces this range; it stays in force only for a dialog constructed directly.
    m_pSpin = SpinBox(this, QRect(20, 38, 150, 22), 0, 99);
    m_pSpin->setObjectName(QStringLiteral("count"));
    m_pLabel = Label(this, "CDXSnakingColumnsDialogLabel", QRect(20, 12, 150, 20), m_pSpin);
    OkCancel(this, "CDXSnakingColumnsDialogPushButton", "CDXSnakingColumnsDialogPushButton_2", 15, 74, 10);
}

CPolygonBorderCountDialog::CPolygonBorderCountDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setFixedSize(210, 92);
    setWindowTitle(Text("CPolygonBorderCountDialogTitle"));
    m_pSpin = countBox(this, QRect(70, 16, 120, 22), "sides");
    Label(this, "CPolygonBorderCountDialogLabel", QRect(20, 17, 45, 20), m_pSpin);
    OkCancel(this, "CPolygonBorderCountDialogPushButton", "CPolygonBorderCountDialogPushButton_2", 20, 56, 20);
    OnInitDialog();
}

void CPolygonBorderCountDialog::OnInitDialog() { m_pSpin->setValue(m_nBorderCount); }

bool CPolygonBorderCountDialog::inputValidation()
{
    return countInRange(m_pSpin, DXCounts::kMinSides, "CPolygonBorderCountDialogWarningMessage");
}

void CPolygonBorderCountDialog::DoDataExchange() { m_nBorderCount = m_pSpin->value(); }

CDXDimensionDialog::CDXDimensionDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setFixedSize(244, 129);
    setWindowTitle(Text("DlgDimensionDialogWinTitle"));
    m_pRows = countBox(this, QRect(100, 16, 120, 22), "rows");
    m_pColumns = countBox(this, QRect(100, 52, 120, 22), "columns");
    // Asked counts open on the lowest count a matrix can have.
    m_pRows->setValue(DXCounts::kMinCount);
    m_pColumns->setValue(DXCounts::kMinCount);
    Label(this, "DlgDimensionDialogLabel", QRect(24, 17, 70, 20), m_pRows);
    Label(this, "DlgDimensionDialogLabel_2", QRect(24, 53, 70, 20), m_pColumns);
    OkCancel(this, "DlgDimensionDialogPushButton", "DlgDimensionDialogPushButton_2", 37, 92, 20);
}

// The constructor does not call this, because the members start at 0 and both boxes would be
// locked. The caller sets the counts first: rows 0 and columns 3 lock the rows at 1 and leave the
// columns open. A count of 1 or more only keeps its box editable; the number itself is not shown.
void CDXDimensionDialog::OnInitDialog()
{
    if (m_nRowCount < 1) {
        m_pRows->setValue(1);
        m_pRows->setEnabled(false);
    }
    if (m_nColumnCount < 1) {
        m_pColumns->setValue(1);
        m_pColumns->setEnabled(false);
        // With the columns locked, the rows are what is left to type.
        m_pRows->setFocus(Qt::OtherFocusReason);
    }
}

bool CDXDimensionDialog::inputValidation()
{
    // The && stops at the first failure, so a single message appears even when both counts are too
    // low, and the rows are checked first.
    return countInRange(m_pRows, DXCounts::kMinCount, "DlgDimensionDialogWarningMessage")
           && countInRange(m_pColumns, DXCounts::kMinCount, "DlgDimensionDialogWarningMessage");
}

bool CDXDimensionDialog::independentProcess()
{
    // The boxes end at 99, so narrowing to qint16 loses nothing. A locked box yields 1, so a count
    // that came in as 0 goes out as 1.
    m_nColumnCount = qint16(m_pColumns->value());
    m_nRowCount = qint16(m_pRows->value());
    return true;
}

CDXMapFrameCountDialog::CDXMapFrameCountDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setFixedSize(224, 126);
    setWindowTitle(Text("DlgMapFrameCountDialogWinTitle"));
    m_pSpin = countBox(this, QRect(90, 14, 110, 22), "boxes");
    Label(this, "DlgMapFrameCountDialogLabel", QRect(24, 15, 60, 20), m_pSpin);
    m_pRoundTop = RadioButton(this, "DlgMapFrameCountDialogRadioButton", QRect(24, 50, 90, 20));
    m_pEllipse = RadioButton(this, "DlgMapFrameCountDialogRadioButton_2", QRect(124, 50, 90, 20));
    m_pRoundTop->setObjectName(QStringLiteral("roundTop"));
    m_pEllipse->setObjectName(QStringLiteral("ellipse"));
    // Makes sure one shape is chosen whatever m_nShape holds, since OnInitDialog leaves the
    // buttons alone for values other than 0 and 1.
    m_pRoundTop->setChecked(true);
    OkCancel(this, "DlgMapFrameCountDialogPushButton", "DlgMapFrameCountDialogPushButton_2", 27, 88, 20);
    OnInitDialog();
}

void CDXMapFrameCountDialog::OnInitDialog()
{
    if (m_nShape == 1)
        m_pEllipse->setChecked(true);
    else if (m_nShape == 0)
        m_pRoundTop->setChecked(true);
    m_pSpin->setValue(m_nCount);
}

bool CDXMapFrameCountDialog::inputValidation()
{
    return countInRange(m_pSpin, DXCounts::kMinCount, "DlgMapFrameCountDialogWarningMessage");
}

void CDXMapFrameCountDialog::DoDataExchange()
{
    // The two buttons exclude each other, so testing one is enough. Whatever m_nShape held before,
    // it is 0 or 1 afterwards.
    m_nShape = m_pRoundTop->isChecked() ? 0 : 1;
    m_nCount = m_pSpin->value();
}
