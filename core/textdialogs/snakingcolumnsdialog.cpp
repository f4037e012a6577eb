/*
 * Shares the text width out among columns and turns the result into one column record.
 * OnInitDialog, a preset button or the equal-width box leads to OnColumnWidth, which settles the
 * count and calls Enable to compute or show the widths. Edits of single widths and spaces arrive
 * in AdjustWidth when a box loses the focus. The boxes are only a three-row window on m_nWidth and
 * m_nSpace, starting at m_nFirstRow. Those arrays hold the working values in 0.01 mm, and
 * inputValidation and DoDataExchange read them, not the boxes.
 */
#include "textdialogs/snakingcolumnsdialog.h"

#include "dialogs/dialogcontrols.h"
#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>

#include <algorithm>
#include <cmath>

using namespace DXDialogControls;

namespace {

// The order is shared with m_pPreset, kPresetKeys and kPresetNames, and for the first five with
// kPictures, so a new preset needs the same place in all of them. DoDataExchange stores this
// position plus one in m_nPreset.
enum Preset { kOne, kTwo, kThree, kLeft, kRight, kCount };

const char* const kPresetKeys[6] = {
    "CDXSnakingColumnsDialogradioButton",   "CDXSnakingColumnsDialogradioButton_2",
    "CDXSnakingColumnsDialogradioButton_3", "CDXSnakingColumnsDialogradioButton_4",
    "CDXSnakingColumnsDialogradioButton_5", "CDXSnakingColumnsDialogradioButton_6"};
const char* const kPresetNames[6] = {"one", "two", "three", "left", "right", "count"};
const char* const kPictures[5] = {"columnpaiban_one.bmp", "columnpaiban_two.bmp", "columnpaiban_three.bmp",
                                  "columnpaiban_two_left.bmp", "columnpaiban_two_right.bmp"};
const char* const kRowKeys[3] = {"CDXSnakingColumnsDialoglabel_5", "CDXSnakingColumnsDialoglabel_6",
                                 "CDXSnakingColumnsDialoglabel_7"};

} // namespace

CDXDoubleSpinBox::CDXDoubleSpinBox(QWidget* parent, CDXSnakingColumnsDialog* dialog)
    : QDoubleSpinBox(parent)
    , m_pDialog(dialog)
{
    // Tab does not stop at the box; a click gives it the focus, and losing the focus applies its
    // value.
    setFocusPolicy(Qt::ClickFocus);
}

// The base class goes first and finishes its own handling of the typed text, so AdjustWidth reads
// a settled value.
void CDXDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    QDoubleSpinBox::focusOutEvent(event);
    if (!m_pDialog)
        return;
    static const char* const names[6] = {"doubleSpinBox",   "doubleSpinBox_2", "doubleSpinBox_3",
                                         "doubleSpinBox_4", "doubleSpinBox_5", "doubleSpinBox_6"};
    // The place in the list gives the row and the kind: doubleSpinBox_4 has i = 3, so row 1 and,
    // as 3 is odd, the space box. A box with another name changes nothing.
    for (int i = 0; i < 6; ++i)
        if (objectName() == QLatin1String(names[i]))
            m_pDialog->AdjustWidth(i / 2, i % 2 == 1);
}

CDXSnakingColumnsDialog::CDXSnakingColumnsDialog(CDXDraTypesetArea* area, QWidget* parent)
    : CDXDialog(parent)
    , m_pArea(area)
{
    setupUi();
    OnInitDialog();
    static const char* const names[6] = {"doubleSpinBox",   "doubleSpinBox_2", "doubleSpinBox_3",
                                         "doubleSpinBox_4", "doubleSpinBox_5", "doubleSpinBox_6"};
    // focusOutEvent finds the row of a box by these names; without them an edit would not get from
    // there to AdjustWidth.
    for (int row = 0; row < 3; ++row) {
        m_pWidthBox[row]->setObjectName(QLatin1String(names[2 * row]));
        m_pSpaceBox[row]->setObjectName(QLatin1String(names[2 * row + 1]));
    }
}

// Only builds the controls. The action list, the count and the widths stay unset until
// OnInitDialog runs, and without an area TextWidth gives 0.
CDXSnakingColumnsDialog::CDXSnakingColumnsDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setupUi();
}

void CDXSnakingColumnsDialog::setupUi()
{
    resize(399, 419);
    setWindowTitle(Text("CDXSnakingColumnsDialogWindowTitle"));
    m_pAction = new QComboBox(this);
    m_pAction->setObjectName(QStringLiteral("action"));
    m_pAction->setGeometry(80, 20, 221, 22);
    Label(this, "CDXSnakingColumnsDialoglabel", QRect(30, 23, 48, 16), m_pAction);

    auto* presets = new QGroupBox(Text("CDXSnakingColumnsDialoggroupBox"), this);
    presets->setGeometry(10, 50, 381, 131);
    auto* area = new QWidget(presets);
    area->setGeometry(10, 20, 361, 101);
    auto* grid = new QGridLayout(area);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 5; ++i) {
        auto* picture = new QLabel(area);
        picture->setPixmap(QPixmap(QStringLiteral(":/DravixCore/images/") + QLatin1String(kPictures[i])));
        grid->addWidget(picture, 0, i, Qt::AlignCenter);
    }
    for (int i = 0; i < 6; ++i) {
        m_pPreset[i] = new QRadioButton(Text(kPresetKeys[i]), area);
        m_pPreset[i]->setObjectName(QLatin1String(kPresetNames[i]));
        grid->addWidget(m_pPreset[i], i < 5 ? 1 : 2, i < 5 ? i : 0);
        // toggled comes from the button that goes off as well as from the one that goes on, so one
        // change of preset can run OnCtrlClick twice. That does no harm, as each run computes
        // everything afresh from the checked button.
        connect(m_pPreset[i], &QRadioButton::toggled, this, &CDXSnakingColumnsDialog::OnCtrlClick);
    }
    // No signal of this box is connected: a new number counts from the next run of OnColumnWidth,
    // which also writes the limited number back.
    m_pCount = new QSpinBox(area);
    m_pCount->setObjectName(QStringLiteral("countBox"));
    m_pCount->setRange(0, 99);
    grid->addWidget(m_pCount, 2, 1);

    auto* sizes = new QGroupBox(Text("CDXSnakingColumnsDialoggroupBox_2"), this);
    sizes->setGeometry(10, 190, 381, 171);
    QLabel* headers[3] = {Label(sizes, "CDXSnakingColumnsDialoglabel_2", QRect(30, 30, 50, 16)),
                          Label(sizes, "CDXSnakingColumnsDialoglabel_4", QRect(90, 30, 100, 16)),
                          Label(sizes, "CDXSnakingColumnsDialoglabel_3", QRect(200, 30, 100, 16))};
    for (int row = 0; row < 3; ++row) {
        const int y = 50 + 30 * row;
        m_pWidthBox[row] = new CDXDoubleSpinBox(sizes, this);
        m_pWidthBox[row]->setGeometry(80, y, 91, 22);
        m_pSpaceBox[row] = new CDXDoubleSpinBox(sizes, this);
        m_pSpaceBox[row]->setGeometry(190, y, 91, 22);
        m_pRowLabel[row] = Label(sizes, kRowKeys[row], QRect(30, y + 3, 40, 16));
        m_pRowLabel[row]->setObjectName(QStringLiteral("row%1").arg(row + 1));
    }
    // The headers' mnemonics go to the count and to the first row's boxes.
    headers[0]->setBuddy(m_pCount);
    headers[1]->setBuddy(m_pWidthBox[0]);
    headers[2]->setBuddy(m_pSpaceBox[0]);
    m_pScroll = new QScrollBar(Qt::Vertical, sizes);
    m_pScroll->setObjectName(QStringLiteral("scroll"));
    m_pScroll->setGeometry(300, 50, 20, 82);
    connect(m_pScroll, &QScrollBar::valueChanged, this, &CDXSnakingColumnsDialog::OnVScroll);
    m_pEqual = CheckBox(sizes, "CDXSnakingColumnsDialogcheckBox", QRect(30, 140, 150, 17));
    m_pEqual->setObjectName(QStringLiteral("equal"));
    connect(m_pEqual, &QCheckBox::toggled, this, &CDXSnakingColumnsDialog::OnColumnWidth);
    OkCancel(this, "CDXSnakingColumnsDialogpushButton", "CDXSnakingColumnsDialogpushButton_2", 90, 380, 25);
}

// Margins wider than the page give 0 and not a negative width, which the divisions among the
// columns would carry on.
int CDXSnakingColumnsDialog::TextWidth() const
{
    if (!m_pArea)
        return 0;
    return std::max(0, m_pArea->m_nPageWidth - m_pArea->m_nLeftMargin - m_pArea->m_nRightMargin);
}

// The box's toggled signal runs OnColumnWidth, which itself calls this method. The blocker
// prevents that nested run, so the callers compute once, after the box is set.
void CDXSnakingColumnsDialog::setEqual(bool on)
{
    const QSignalBlocker blocker(m_pEqual);
    m_pEqual->setChecked(on);
}

// The working values are 0.01 mm and the boxes show millimetres: 1300 becomes 13.00.
void CDXSnakingColumnsDialog::showValue(int row, bool bSpace, int value)
{
    (bSpace ? m_pSpaceBox : m_pWidthBox)[row]->setValue(value / 100.0);
}

void CDXSnakingColumnsDialog::OnInitDialog()
{
    CColumnAreaInfo* record = nullptr;
    m_pAction->clear();
    if (m_pArea && m_pArea->HasTextSelection()) {
        m_pAction->addItem(Text("CDXSnakingColumnsDialogActionSelection"));
    } else {
        // A negative caret position is raised to 0 before the cast, which would otherwise turn it
        // into a huge unsigned one.
        if (m_pArea)
            record = m_pArea->GetColumnInfo(m_pArea->GetLineNo(unsigned(std::max<qint64>(0, m_pArea->m_nCaretPos))));
        m_pAction->addItem(Text("CDXSnakingColumnsDialogActionChange"));
        m_pAction->addItem(Text("CDXSnakingColumnsDialogActionInsert"));
    }
    // The record's widths are not shown: the dialog starts from equal ones.
    const int n = record ? record->GetColumnCount() : 2;
    m_pCount->setValue(n);
    // A record with one column also comes up under the count button, with 1 in the count box, not
    // under the preset for one.
    QRadioButton* preset = n == 3 ? m_pPreset[kThree] : (n == 2 ? m_pPreset[kTwo] : m_pPreset[kCount]);
    {
        // The computation below runs once, for the preset and the count.
        const QSignalBlocker blocker(preset);
        preset->setChecked(true);
    }
    m_pAction->setCurrentIndex(0);
    m_pScroll->show();
    setEqual(true);
    OnColumnWidth();
}

// A new preset starts from equal widths again, so individual widths set before it are dropped.
void CDXSnakingColumnsDialog::OnCtrlClick()
{
    m_pScroll->show();
    setEqual(true);
    OnColumnWidth();
}

// Settles the count from the checked button, then the state of the equal box and the scroll bar,
// and leaves the widths to Enable. The rows start at the first column again, since the old
// position may lie beyond the new count.
void CDXSnakingColumnsDialog::OnColumnWidth()
{
    m_nFirstRow = 0;
    const int W = TextWidth();
    int n = 2;
    const bool leftOrRight = m_pPreset[kLeft]->isChecked() || m_pPreset[kRight]->isChecked();
    if (m_pPreset[kCount]->isChecked()) {
        m_pCount->setEnabled(true);
        n = m_pCount->value();
        if (n <= 0)
            n = 1;
        // Limits a typed count to what the text width can hold: at 15000 the last term is 14850 /
        // 1450 = 10, so 12 becomes 10. Below 1600 it gives 0, which DoDataExchange turns into a
        // single column. The fixed presets skip this limit and rely on inputValidation.
        if (n > 1)
            n = std::min({n, kMaxColumns, (W - 150) / 1450});
    } else {
        m_pCount->setEnabled(false);
        n = m_pPreset[kOne]->isChecked() ? 1 : (m_pPreset[kThree]->isChecked() ? 3 : 2);
        if (leftOrRight)
            setEqual(true);
    }
    m_nCount = std::max(0, n);
    m_bEqualWidth = m_pEqual->isChecked();
    // One column has nothing to equalize, and the left and right presets fix the proportion of
    // their two columns, so the choice is open only in the other cases.
    m_pEqual->setEnabled(n > 2 || (n == 2 && !leftOrRight));
    if (n < 4 || m_bEqualWidth) {
        m_pScroll->hide();
    } else {
        const QSignalBlocker blocker(m_pScroll);
        // The last position still fills all three rows: six columns give 0 to 3, and position 3
        // shows columns 4 to 6. The blocker keeps these calls from running OnVScroll.
        m_pScroll->setRange(0, n - 3);
        m_pScroll->setPageStep(0);
        m_pScroll->setValue(0);
        m_pScroll->show();
    }
    Enable();
    m_pCount->setValue(n);
}

// Sets which boxes can be edited, computes the widths for one, equal, left or right columns, and
// otherwise shows the stored ones. m_nCount, m_bEqualWidth and m_nFirstRow must be set before the
// call.
void CDXSnakingColumnsDialog::Enable()
{
    const int n = m_nCount;
    const bool equal = m_bEqualWidth;
    const int f = m_nFirstRow;
    // With equal widths the first row speaks for all columns. With individual ones the last column
    // stays locked, because it takes up what the others leave; the third row is that column when f
    // is n - 3.
    m_pWidthBox[0]->setEnabled(n > 1);
    m_pSpaceBox[0]->setEnabled(n > 1);
    m_pWidthBox[1]->setEnabled(n >= 3 && !equal);
    m_pSpaceBox[1]->setEnabled(n >= 3 && !equal);
    m_pWidthBox[2]->setEnabled(n >= 4 && !equal && f < n - 3);
    m_pSpaceBox[2]->setEnabled(n >= 4 && !equal && f < n - 3);
    for (int row = 0; row < 3; ++row)
        m_pRowLabel[row]->setText(QStringLiteral("%1:").arg(f + row + 1));
    m_pRowLabel[0]->setEnabled(n > 1);
    m_pRowLabel[1]->setEnabled(n >= 2 && !equal);
    m_pRowLabel[2]->setEnabled(n >= 3 && !equal);

    // Rows that get no value below would otherwise keep numbers from an earlier count or scroll
    // position.
    for (int row = 0; row < 3; ++row) {
        showValue(row, false, 0);
        showValue(row, true, 0);
    }
    const int W = TextWidth();
    if (n == 1) {
        // One column: the whole text width.
        m_nWidth[0] = W;
        m_nSpace[0] = 0;
        showValue(0, false, W);
    }
    const bool leftOrRight = m_pPreset[kLeft]->isChecked() || m_pPreset[kRight]->isChecked();
    if (equal || leftOrRight) {
        // Also keeps the divisions by t and t - 1 below away from zero.
        if (n < 2)
            return;
        const int t = n;
        int space = 500;
        // Spaces start at 500 and get smaller when the columns come out under 5500. Three columns
        // in 15000 give w = 4666, so the space becomes 2666 / 10 + 150 = 416 and w = 14168 / 3 =
        // 4722.
        int w = (W - 500 * (t - 1)) / t;
        if (w < 5500) {
            space = w < 2000 ? 150 : (w - 2000) / 10 + 150;
            w = (W - space * (t - 1)) / t;
        }
        // R is what the integer divisions lost. In the same example R = 2, each space grows by 2 /
        // 2 to 417, and 3 * 4722 + 2 * 417 is 15000 again. What the spaces cannot share evenly
        // goes to the last column.
        const int R = W - t * w - (t - 1) * space;
        for (int i = 0; i < t; ++i) {
            m_nWidth[i] = w + R / t;
            m_nSpace[i] = space + (R % t) / (t - 1);
        }
        if (t > 2)
            m_nWidth[t - 1] += (R % t) % (t - 1);
        if (leftOrRight) {
            // One third of a column moves across, so the sum stays the same: two columns of 7250
            // become 9666 and 4834 for kLeft, and the reverse for kRight.
            const int B = m_nWidth[0] / 3;
            const int sign = m_pPreset[kLeft]->isChecked() ? 1 : -1;
            m_nWidth[0] += sign * B;
            m_nWidth[1] -= sign * B;
            showValue(1, false, m_nWidth[1]);
        }
        showValue(0, false, m_nWidth[0]);
        showValue(0, true, m_nSpace[0]);
        return;
    }
    // Individual widths are not recomputed here, so scrolling keeps the edits made so far.
    showValue(0, false, m_nWidth[f]);
    showValue(0, true, m_nSpace[f]);
    if (n >= 2 && f + 1 < kMaxColumns)
        showValue(1, false, m_nWidth[f + 1]);
    if (n >= 3 && f + 2 < kMaxColumns) {
        showValue(1, true, m_nSpace[f + 1]);
        showValue(2, false, m_nWidth[f + 2]);
    }
    if (n >= 4 && f + 3 < n)
        showValue(2, true, m_nSpace[f + 2]);
}

// Applies an edited box and lets the other columns make up the difference. With equal widths the
// value goes to all columns; otherwise it goes to column nRow + m_nFirstRow, a smaller value
// feeding the last column and a larger one taking from the columns after it.
void CDXSnakingColumnsDialog::AdjustWidth(int nRow, bool bSpace)
{
    if (nRow < 0 || nRow > 2)
        return;
    m_pEqual->setFocus(Qt::OtherFocusReason);
    const double v = (bSpace ? m_pSpaceBox : m_pWidthBox)[nRow]->value();
    // Adding one half rounds to the nearest 0.01 mm, so a product that lands just below a whole
    // number is not cut down by one. A width is then raised to kMinWidth; a space is taken as
    // entered.
    const int d = int(v * 100.0 + 0.5);
    const int e = bSpace ? d : std::max(d, kMinWidth);
    const int n = m_nCount;
    if (n < 2)
        return;
    const int W = TextWidth();
    if (m_bEqualWidth) {
        int w = 0, g = 0;
        if (bSpace) {
            // No column narrower than nothing.
            g = std::min(d, W / (n - 1));
            w = (W - (n - 1) * g) / n;
        } else {
            // No space narrower than nothing.
            w = std::min(e, W / n);
            g = (W - n * w) / (n - 1);
        }
        for (int i = 0; i < n; ++i) {
            m_nWidth[i] = w;
            m_nSpace[i] = g;
        }
        // The last column takes the rounding loss. Width 43.33 for three columns in 15000 gives w
        // = 4333 and g = 2001 / 2 = 1000, so the last one gets 15000 - 2 * 5333 = 4334.
        m_nWidth[n - 1] = W - (n - 1) * (w + g);
        showValue(0, false, w);
        showValue(0, true, g);
        return;
    }
    const int k = nRow + m_nFirstRow;
    if (k >= n)
        return;
    int& slot = bSpace ? m_nSpace[k] : m_nWidth[k];
    const int old = slot;
    const int value = bSpace ? d : e;
    if (value <= old) {
        // The freed width goes to the last column, which keeps the sum: 5000 cut to 4000 makes the
        // last one 1000 wider.
        m_nWidth[n - 1] += old - value;
        slot = value;
    } else {
        slot = value;
        int s = 0;
        for (int i = 0; i < k; ++i)
            s += m_nWidth[i] + m_nSpace[i];
        // Walks on from the changed column with s as the width used so far; the column that
        // crosses W is cut to the rest and those after it become 0. With columns of 4722 and
        // spaces of 417 in 15000, widening the first to 8000 brings s to 13556 before the third,
        // which shrinks to 1444.
        for (int i = k; i < n; ++i) {
            if (s >= W) {
                m_nWidth[i] = m_nSpace[i] = 0;
            } else if (s + m_nWidth[i] > W) {
                m_nWidth[i] = W - s;
                m_nSpace[i] = 0;
                s = W;
            } else if (s + m_nWidth[i] + m_nSpace[i] > W) {
                m_nSpace[i] = W - s - m_nWidth[i];
                s = W;
            } else {
                s += m_nWidth[i] + m_nSpace[i];
            }
        }
    }
    const int f = m_nFirstRow;
    // Gives 0 past the last column. A space box stays open while its space, or for the first two
    // rows the next column, has any width left.
    auto next = [&](int c) { return c + 1 < n ? m_nWidth[c + 1] : 0; };
    if (f >= k) {
        showValue(0, false, m_nWidth[f]);
        showValue(0, true, m_nSpace[f]);
        m_pSpaceBox[0]->setEnabled(m_nSpace[f] > 0 || next(f) > 0);
    }
    // Rows above the changed column are skipped, as their values did not move. A column squeezed
    // below kMinWidth has its width box locked.
    if (f + 1 >= k && f + 1 < n) {
        showValue(1, false, m_nWidth[f + 1]);
        m_pWidthBox[1]->setEnabled(m_nWidth[f + 1] >= kMinWidth && n > 2);
        if (n >= 3) {
            showValue(1, true, m_nSpace[f + 1]);
            m_pSpaceBox[1]->setEnabled(m_nSpace[f + 1] > 0 || next(f + 1) > 0);
        }
    }
    if (n >= 3 && f + 2 >= k && f + 2 < n) {
        showValue(2, false, m_nWidth[f + 2]);
        m_pWidthBox[2]->setEnabled(m_nWidth[f + 2] >= kMinWidth && f + 3 < n);
        if (f + 3 < n) {
            showValue(2, true, m_nSpace[f + 2]);
            m_pSpaceBox[2]->setEnabled(m_nSpace[f + 2] > 0);
        }
    }
}

void CDXSnakingColumnsDialog::OnVScroll(int nPos)
{
    // With fewer than three columns the upper limit is negative, so the outer max brings the
    // position back to 0.
    const int f = std::max(0, std::min(nPos, m_nCount - 3));
    if (f == m_nFirstRow)
        return;
    m_nFirstRow = f;
    {
        const QSignalBlocker blocker(m_pScroll);
        m_pScroll->setValue(f);
    }
    Enable();
}

// Refuses columns that an edit squeezed, or a narrow text made, smaller than kMinWidth. A count of
// 0 passes, since DoDataExchange makes one column of it.
bool CDXSnakingColumnsDialog::inputValidation()
{
    for (int i = 0; i < m_nCount; ++i) {
        if (m_nWidth[i] < kMinWidth) {
            CDXCommandDialogs::Instance()->Message(QStringLiteral("CDXSnakingColumnsDialogMessage"),
                                                   QMessageBox::Warning);
            return false;
        }
    }
    return true;
}

void CDXSnakingColumnsDialog::DoDataExchange()
{
    m_nAction = m_pAction->currentIndex();
    for (int i = 0; i < 6; ++i) {
        if (m_pPreset[i]->isChecked()) {
            // Stored from 1 to 6 in the order of Preset; the value stays as it was if no button is
            // checked.
            m_nPreset = i + 1;
            break;
        }
    }
    m_nColumnCount = m_nCount;
    m_bEqualWidth = m_pEqual->isChecked();
    // Without room for two columns the text keeps one.
    const int n = std::max(1, m_nCount);
    if (m_nCount < 1)
        m_nWidth[0] = TextWidth();
    // The record takes unsigned short values. A plain cast would wrap, making 70000 into 4464, so
    // the value is held at the limits.
    auto u16 = [](int value) { return static_cast<unsigned short>(std::clamp(value, 0, 0xFFFF)); };
    m_columnInfo.m_arrwGap.clear();
    m_columnInfo.m_arrwWidth.clear();
    for (int i = 0; i < n; ++i) {
        // A gap in the record stands before its column, while m_nSpace holds the space after it,
        // hence the shift by one. Three equal columns in 15000 give gaps 0, 417, 417; the space
        // after the last column is not stored.
        m_columnInfo.m_arrwGap.append(i == 0 ? 0 : u16(m_nSpace[i - 1]));
        m_columnInfo.m_arrwWidth.append(u16(m_nWidth[i]));
    }
}
