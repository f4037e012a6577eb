/*
 * Edits how each numbered heading level appears in the table of contents. The constructor copies
 * the 32 contents levels out of the typeset area, and the list offers only levels whose heading
 * kind is in use. For the selected row, data passes from the copy through Load() and m_values to
 * the controls, and back through UpdateData(true) and Store(). Changing rows stores the old level
 * before loading the new one, while Enable() derives the enabled state from the check boxes and
 * the alignment. The area itself changes only in WriteBack(), reached from independentProcess() or
 * OnOK().
 */
#include "textdialogs/contentdialog.h"

#include "dialogs/dialogcontrols.h"
#include "document/dratypesetarea.h"
#include "textdialogs/numberformat.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

using namespace DXDialogControls;
using DXNumberFormat::Field;

namespace {

// The kind that marks a level as unused: in the heading levels it keeps the level out of the list,
// in the contents levels it means not included.
constexpr quint8 kLeftOut = CItemDescr::FreeEntry;
constexpr int kLeaderCount = 4;
const char* const kLeaderKeys[kLeaderCount] = {"CContentDialogComboBox_2Item_1", "CContentDialogComboBox_2Item_2",
                                               "CContentDialogComboBox_2Item_3", "CContentDialogComboBox_2Item_4"};
// The page-number width is a signed field; it is never negative.
constexpr double kMaxWidth = 327.67;

} // namespace

CContentDialog::CContentDialog(CDXDraTypesetArea* area, QWidget* parent)
    : CDXDialog(parent)
    , m_pArea(area)
{
    if (area)
        for (int i = 0; i < kLevels; ++i)
            m_arrContent[i] = area->m_arrContentLevel[i];
    setupUi();
    OnInitDialog();
}

void CContentDialog::setupUi()
{
    resize(452, 379);
    setWindowTitle(Text("CContentDialogWidnowTitle"));
    m_pList = Named(new QListWidget(this), "levels");
    m_pList->setGeometry(10, 50, 81, 291);
    Label(this, "CContentDialoglabel", QRect(10, 20, 81, 20), m_pList);
    m_pIncluded = Named(CheckBox(this, "CContentDialogcheckBox", QRect(120, 20, 161, 17)), "included");

    m_pNumberGroup = new QGroupBox(Text("CContentDialoggroupBox"), this);
    m_pNumberGroup->setGeometry(100, 50, 331, 111);
    m_pAlign = Named(new QComboBox(m_pNumberGroup), "alignment");
    m_pAlign->setGeometry(120, 20, 201, 22);
    DXNumberFormat::FillAlignments(m_pAlign);
    m_pAlignLabel = Label(m_pNumberGroup, "CContentDialoglabel_2", QRect(10, 20, 101, 21), m_pAlign);
    m_pLength = Named(DXNumberFormat::LengthBox(m_pNumberGroup, QRect(120, 50, 71, 22), Field::U16), "length");
    m_pLengthLabel = Label(m_pNumberGroup, "CContentDialoglabel_3", QRect(10, 50, 101, 21), m_pLength);
    m_pLengthUnit = Label(m_pNumberGroup, "CContentDialoglabel_5", QRect(200, 50, 31, 21));
    m_pIndent = Named(DXNumberFormat::LengthBox(m_pNumberGroup, QRect(120, 80, 71, 22), Field::U16), "indent");
    m_pIndentLabel = Label(m_pNumberGroup, "CContentDialoglabel_4", QRect(10, 80, 101, 21), m_pIndent);
    m_pIndentUnit = Label(m_pNumberGroup, "CContentDialoglabel_6", QRect(200, 80, 31, 21));
    m_pFont = Named(Button(m_pNumberGroup, "CContentDialogpushButton_3", QRect(240, 50, 75, 23)), "font");
    m_pParagraph = Named(Button(m_pNumberGroup, "CContentDialogpushButton_4", QRect(240, 80, 75, 23)), "paragraph");

    m_pPageGroup = new QGroupBox(Text("CContentDialoggroupBox_2"), this);
    m_pPageGroup->setGeometry(100, 180, 331, 161);
    m_pShow = Named(CheckBox(m_pPageGroup, "CContentDialogcheckBox_2", QRect(20, 30, 101, 17)), "show");
    m_pRight = Named(CheckBox(m_pPageGroup, "CContentDialogcheckBox_3", QRect(160, 30, 107, 17)), "right");
    m_pLeader = Named(CheckBox(m_pPageGroup, "CContentDialogcheckBox_4", QRect(20, 60, 101, 21)), "leader");
    m_pLeaderText = Named(new QComboBox(m_pPageGroup), "leaderText");
    m_pLeaderText->setGeometry(160, 60, 121, 22);
    for (int i = 0; i < kLeaderCount; ++i)
        m_pLeaderText->addItem(Text(kLeaderKeys[i]), i);
    m_pPrefix = Named(new QLineEdit(m_pPageGroup), "prefix");
    m_pPrefix->setGeometry(90, 100, 61, 20);
    m_pPrefixLabel = Label(m_pPageGroup, "CContentDialoglabel_7", QRect(20, 100, 80, 21), m_pPrefix);
    m_pSuffix = Named(new QLineEdit(m_pPageGroup), "suffix");
    m_pSuffix->setGeometry(250, 100, 71, 20);
    m_pSuffixLabel = Label(m_pPageGroup, "CContentDialoglabel_8", QRect(180, 100, 80, 21), m_pSuffix);
    m_pWidth = Named(DXNumberFormat::LengthBox(m_pPageGroup, QRect(90, 130, 61, 22), Field::U16), "width");
    m_pWidth->setMaximum(kMaxWidth);
    m_pWidthLabel = Label(m_pPageGroup, "CContentDialoglabel_9", QRect(20, 130, 80, 21), m_pWidth);
    m_pWidthUnit = Label(m_pPageGroup, "CContentDialoglabel_10", QRect(160, 130, 31, 21));
    m_pPageFont = Named(Button(m_pPageGroup, "CContentDialogpushButton_5", QRect(240, 130, 81, 23)), "pageFont");
    OkCancel(this, "CContentDialogpushButton", "CContentDialogpushButton_6", 120, 350, 45);

    connect(m_pList, &QListWidget::currentRowChanged, this, &CContentDialog::OnSelchangeListLevel);
    connect(m_pIncluded, &QCheckBox::toggled, this, &CContentDialog::OnCheckLevel);
    connect(m_pIncluded, &QCheckBox::toggled, this, &CContentDialog::Enable);
    for (QCheckBox* box : {m_pShow, m_pRight, m_pLeader})
        connect(box, &QCheckBox::toggled, this, &CContentDialog::Enable);
    connect(m_pAlign, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CContentDialog::comboBoxIndexChangeSlots);
}

void CContentDialog::OnInitDialog()
{
    // Signals are held back while the list and m_rowLevels are rebuilt, so OnSelchangeListLevel()
    // cannot store the controls into a level halfway through.
    const QSignalBlocker blocker(m_pList);
    m_pList->clear();
    m_rowLevels.clear();
    for (int i = 0; m_pArea && i < kLevels; ++i) {
        // Skipped levels make rows and levels differ. If only level indexes 0 and 2 are in use,
        // the rows read 1 and 3, m_rowLevels holds 0 and 2, and row 1 stands for level index 2.
        if (m_pArea->m_arrListLevel[i].m_nKind == kLeftOut)
            continue;
        QString text = QString::number(i + 1);
        if (m_pArea->m_arrContentLevel[i].m_nKind != kLeftOut)
            text += Text("DlgTitleNumberStyleDialogSignPitchOn");
        m_pList->addItem(text);
        m_rowLevels.append(i);
    }
    m_nRow = m_rowLevels.isEmpty() ? -1 : 0;
    m_pList->setCurrentRow(m_nRow);
    Load();
    Enable();
}

// Stored lengths are hundredths, so 250 shows as 2.5. An empty leader string means no leader. The
// caller runs Enable() afterwards, because UpdateData(false) silences the included box that would
// otherwise trigger it.
void CContentDialog::Load()
{
    const int level = CurrentLevel();
    if (level < 0)
        return;
    const CContentDescr& c = m_arrContent[level];
    Values& v = m_values;
    v.bIncluded = c.m_nKind != kLeftOut;
    v.nAlign = c.m_nAlign;
    v.dLength = c.m_nLength / 100.0;
    v.dIndent = c.m_nTextIndent / 100.0;
    v.strLeader = c.m_strLeader;
    v.bLeader = !c.m_strLeader.isEmpty();
    v.strPrefix = c.m_strPagePrefix;
    v.strSuffix = c.m_strPageSuffix;
    v.bShow = c.m_nShowPageNumber != 0;
    v.bRight = c.m_nPageNumberRight != 0;
    v.dWidth = c.m_nPageNumberWidth / 100.0;
    UpdateData(false);
}

void CContentDialog::UpdateData(bool bSave)
{
    Values& v = m_values;
    if (bSave) {
        v.bIncluded = m_pIncluded->isChecked();
        // An index of -1 would be cast to 255 in Store(), so v.nAlign keeps the value Load() gave
        // it.
        if (m_pAlign->currentIndex() >= 0)
            v.nAlign = m_pAlign->currentIndex();
        v.dLength = m_pLength->value();
        v.dIndent = m_pIndent->value();
        v.bLeader = m_pLeader->isChecked();
        v.strLeader = m_pLeaderText->currentText();
        v.strPrefix = m_pPrefix->text();
        v.strSuffix = m_pSuffix->text();
        v.bShow = m_pShow->isChecked();
        v.bRight = m_pRight->isChecked();
        v.dWidth = m_pWidth->value();
        return;
    }
    // Loading is not a user's change: without the blocker, toggled would run OnCheckLevel() and
    // Enable() while the other controls still show the previous level.
    const QSignalBlocker b1(m_pIncluded);
    m_pIncluded->setChecked(v.bIncluded);
    // An alignment the list lacks selects nothing and stays as it came.
    m_pAlign->setCurrentIndex(v.nAlign >= 0 && v.nAlign < DXNumberFormat::kAlignCount ? v.nAlign : -1);
    m_pLength->setValue(v.dLength);
    m_pIndent->setValue(v.dIndent);
    m_pLeader->setChecked(v.bLeader);
    DXNumberFormat::ShowListed(m_pLeaderText, kLeaderCount, v.strLeader, true);
    m_pPrefix->setText(v.strPrefix);
    m_pSuffix->setText(v.strSuffix);
    m_pShow->setChecked(v.bShow);
    m_pRight->setChecked(v.bRight);
    m_pWidth->setValue(v.dWidth);
}

void CContentDialog::Store()
{
    const int level = CurrentLevel();
    if (level < 0)
        return;
    UpdateData(true);
    const Values& v = m_values;
    CContentDescr& c = m_arrContent[level];
    const quint8 heading = m_pArea ? m_pArea->m_arrListLevel[level].m_nKind : quint8(CItemDescr::Number);
    // An included level takes its kind from the heading level, which was not kLeftOut when
    // OnInitDialog() listed it, so the two cases stay distinct.
    c.m_nKind = v.bIncluded ? heading : kLeftOut;
    c.m_nAlign = quint8(v.nAlign);
    c.m_nLength = quint16(DXNumberFormat::Hundredths(v.dLength));
    c.m_nTextIndent = quint16(DXNumberFormat::Hundredths(v.dIndent));
    c.m_nPageNumberWidth = qint16(DXNumberFormat::Hundredths(v.dWidth));
    // A leader switched off is stored as an empty string, which Load() reads back as off; the text
    // chosen before is not kept.
    c.m_strLeader = v.bLeader ? v.strLeader : QString();
    c.m_strPagePrefix = v.strPrefix;
    c.m_strPageSuffix = v.strSuffix;
    c.m_nShowPageNumber = v.bShow ? 1 : 0;
    c.m_nPageNumberRight = v.bRight ? 1 : 0;
}

// Store() comes first because edits of the level on screen exist only in the controls until then.
// All 32 levels are copied, and those never selected go back as they came.
void CContentDialog::WriteBack()
{
    Store();
    if (m_pArea)
        for (int i = 0; i < kLevels; ++i)
            m_pArea->m_arrContentLevel[i] = m_arrContent[i];
}

// The first step of okSlots(): the area is already updated when validation and DoDataExchange()
// follow.
bool CContentDialog::independentProcess()
{
    WriteBack();
    return true;
}

void CContentDialog::DoDataExchange() { UpdateData(true); }

// A direct way to accept that bypasses okSlots() and its steps, so it has to write back itself.
void CContentDialog::OnOK()
{
    WriteBack();
    accept();
}

// The conditions nest: included, then show, then right, then leader. With included and show
// checked but right unchecked, prefix, suffix and page font are usable while leader, its text and
// the width are not. The page font is in two lists, and the later, stricter one decides.
void CContentDialog::Enable()
{
    const bool e = m_pIncluded->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_pNumberGroup), static_cast<QWidget*>(m_pPageGroup),
                       static_cast<QWidget*>(m_pAlignLabel), static_cast<QWidget*>(m_pAlign),
                       static_cast<QWidget*>(m_pIndentLabel), static_cast<QWidget*>(m_pIndent),
                       static_cast<QWidget*>(m_pIndentUnit), static_cast<QWidget*>(m_pFont),
                       static_cast<QWidget*>(m_pParagraph), static_cast<QWidget*>(m_pPageFont)})
        w->setEnabled(e);
    const bool length = e && m_pAlign->currentIndex() > 2;
    for (QWidget* w : {static_cast<QWidget*>(m_pLengthLabel), static_cast<QWidget*>(m_pLength),
                       static_cast<QWidget*>(m_pLengthUnit)})
        w->setEnabled(length);
    const bool s = e && m_pShow->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_pRight), static_cast<QWidget*>(m_pPrefixLabel),
                       static_cast<QWidget*>(m_pPrefix), static_cast<QWidget*>(m_pSuffixLabel),
                       static_cast<QWidget*>(m_pSuffix), static_cast<QWidget*>(m_pPageFont)})
        w->setEnabled(s);
    const bool r = s && m_pRight->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_pLeader), static_cast<QWidget*>(m_pWidthLabel),
                       static_cast<QWidget*>(m_pWidth), static_cast<QWidget*>(m_pWidthUnit)})
        w->setEnabled(r);
    m_pLeaderText->setEnabled(r && m_pLeader->isChecked());
}

// Does not look at the included box: the length controls are children of m_pNumberGroup, and Qt
// keeps a child disabled while its parent is.
void CContentDialog::comboBoxIndexChangeSlots(int index)
{
    const bool on = index >= 3;
    m_pLengthLabel->setEnabled(on);
    m_pLengthUnit->setEnabled(on);
    m_pLength->setEnabled(on);
}

// Rebuilds the row text in the form OnInitDialog() gave it. The copy's kind changes only later, in
// Store().
void CContentDialog::OnCheckLevel()
{
    const int level = CurrentLevel();
    QListWidgetItem* item = m_pList->item(m_nRow);
    if (level < 0 || !item)
        return;
    QString text = QString::number(level + 1);
    if (m_pIncluded->isChecked())
        text += Text("DlgTitleNumberStyleDialogSignPitchOn");
    item->setText(text);
    Enable();
}

void CContentDialog::OnSelchangeListLevel()
{
    const int row = m_pList->currentRow();
    if (row == m_nRow || row < 0)
        return;
    // The old level has to be stored while m_nRow still points to it; setting m_nRow first would
    // write its values into the newly selected level.
    Store();
    m_nRow = row;
    Load();
    Enable();
}
