/*
 * Keeps a chart's data groups in two parallel string lists and shows one group at a time in a
 * combo box and two line edits. Index i of the combo, the names and the values means the same
 * group, so adding or removing a group has to change all three. The line edits write to the lists
 * while the user types, whereas the check boxes, legend position and axis marks reach the members
 * only in DoDataExchange. OnTableCell notes the current group and ends the dialog; the next
 * OnInitDialog fills that group with what SelectionValues reads.
 */
#include "properties/propertychartdata.h"

#include "dialogs/dialogcontrols.h"
#include "document/dratypesetarea.h"
#include "properties/dlgproperty.h"
#include "tables/cellcoord.h"
#include "tables/table.h"
#include "foundation/textresourcehook.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace {

using DXDialogControls::Button;
using DXDialogControls::Label;
using DXDialogControls::Text;

void inform(const char* key) { QMessageBox::information(nullptr, QString(), Text(key), QMessageBox::Ok); }

// The selected cells, one range per run of rows with the same columns.
QString cellRanges(CTable* selected)
{
    // The selection may be handed over at any of its rows, so this climbs to the topmost line that
    // still has selected cells. The table passed in must be non-null with m_nSelCount above 0, as
    // SelectionValues checks; otherwise the last append would receive the -1 start values.
    CTable* first = selected;
    for (CTable* p = first; p && p->m_nSelCount > 0;) {
        first = p;
        p = p->m_nAnchorLine > 0 ? p->GetSiblingTable(p->m_nAnchorLine - 1) : nullptr;
    }
    QString values;
    auto append = [&values](int col1, int col2, int row1, int row2) {
        if (!values.isEmpty())
            values += QLatin1Char(' ');
        values += GetTableAreaStr(ushort(col1), ushort(col2), ushort(row1), ushort(row2));
    };
    // Row numbers count the table lines above; the rows below the first
    // lie on consecutive lines, so each is one more (GetRow walks the area).
    int row = first->GetRow();
    int runFirstRow = row, runStart = -1, runEnd = -1;
    for (CTable* p = first; p && p->m_nSelCount > 0; p = p->GetSiblingTable(long(p->m_nAnchorLine) + 1), ++row) {
        const int start = p->m_nSelStart, end = p->m_nSelStart + p->m_nSelCount - 1;
        // A change of columns closes the open run. With first row 4 and column spans 1-2, 1-2 and
        // 1-3, row 6 appends columns 1-2 for rows 4-5 and opens a new run at row 6.
        if (start != runStart || end != runEnd) {
            if (runStart >= 0)
                append(runStart, runEnd, runFirstRow, row - 1);
            runStart = start;
            runEnd = end;
            runFirstRow = row;
        }
    }
    // The loop appends a run only when a different one follows, so the last is still open here;
    // row has already moved one past it.
    append(runStart, runEnd, runFirstRow, row - 1);
    return values;
}

} // namespace

CPropertyChartData::CPropertyChartData(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    m_pGroups = new QComboBox(this);
    m_pGroups->setGeometry(10, 20, 111, 22);
    m_pName = new QLineEdit(this);
    m_pName->setGeometry(190, 22, 113, 20);
    Label(this, "CPropertyChartDataOnInitDialog1Lable1", QRect(126, 23, 71, 16), m_pName);
    m_pAdd = Button(this, "CPropertyChartDataOnInitDialog1Pushbutton1", QRect(310, 20, 51, 23));
    m_pRemove = Button(this, "CPropertyChartDataOnInitDialog1Pushbutton2", QRect(360, 20, 51, 23));
    m_pValue = new QLineEdit(this);
    m_pValue->setGeometry(60, 50, 271, 20);
    Label(this, "CPropertyChartDataOnInitDialog1Lable2", QRect(10, 54, 54, 13), m_pValue);
    m_btnSelectCell = new QPushButton(this);
    m_btnSelectCell->setGeometry(335, 49, 75, 23);
    m_pMarks = new QLineEdit(this);
    m_pMarks->setGeometry(113, 80, 113, 20);
    Label(this, "CPropertyChartDataOnInitDialog1Lable3", QRect(10, 82, 131, 16), m_pMarks);
    m_pReselect = Button(this, "CPropertyChartDataOnInitDialog1Pushbutton4", QRect(114, 108, 111, 23));
    m_pShowData = new QCheckBox(Text("CPropertyChartDataOnInitDialog1CheckBox1"), this);
    m_pShowData->setGeometry(10, 110, 101, 17);
    m_pShowLegend = new QCheckBox(Text("CPropertyChartDataOnInitDialog1CheckBox2"), this);
    m_pShowLegend->setGeometry(10, 140, 101, 17);
    m_pLegendPos = new QComboBox(this);
    m_pLegendPos->setGeometry(113, 138, 111, 22);
    for (int i = 1; i <= 12; ++i)
        m_pLegendPos->addItem(
            DxTextOfKey(QStringLiteral("CPropertyChartDataOnInitDialogComboBox_2Item%1").arg(i)));

    connect(m_pAdd, &QPushButton::clicked, this, &CPropertyChartData::OnDatagroupAdd);
    connect(m_pRemove, &QPushButton::clicked, this, &CPropertyChartData::OnDatagroupRemove);
    connect(m_pGroups, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPropertyChartData::OnSelchangeComboDatagroup);
    // textEdited fires for typing but not for setText, so showing another group in the edits does
    // not write back into the lists.
    connect(m_pName, &QLineEdit::textEdited, this, &CPropertyChartData::OnChangeEditName);
    connect(m_pValue, &QLineEdit::textEdited, this, &CPropertyChartData::OnChangeEditValue);
    connect(m_btnSelectCell, &QPushButton::clicked, this, &CPropertyChartData::OnTableCell);
    // The re-select button picks the data again, as the select-cells one.
    connect(m_pReselect, &QPushButton::clicked, this, &CPropertyChartData::OnTableCell);
}

QString CPropertyChartData::DefaultLabel(int i) { return Text("CPropertyChartDataOnInitDialog1").arg(i + 1); }

bool CPropertyChartData::SelectionValues(CDXDraTypesetArea* root, QString& values)
{
    if (!root)
        return false;
    if (root->m_pSelectTable && root->m_pSelectTable->m_nSelCount > 0) {
        values = cellRanges(root->m_pSelectTable);
        return true;
    }
    CDXTypesetArea* area = root->m_pCurTypesetArea;
    if (root->m_nBlockStart < 0 || !area)
        return false;
    const QString& all = area->m_strText;
    const qint64 size = all.size();
    // The block start may lie before or after the caret, so the two are ordered first and then
    // clamped to the text. For a text of 8 characters with a paragraph end at 5, block start 8 and
    // caret 3 give from 3 and to 8, and the values are the 2 characters at 3 and 4.
    const qint64 from = std::clamp<qint64>(std::min<qint64>(root->m_nBlockStart, area->m_nCaretPos), 0, size);
    const qint64 to = std::clamp<qint64>(std::max<qint64>(root->m_nBlockStart, area->m_nCaretPos), 0, size);
    const int end = all.indexOf(QChar(13), int(from));
    values = all.mid(int(from), int((end >= 0 && end < to ? end : to) - from));
    return true;
}

void CPropertyChartData::OnInitDialog()
{
    // An empty combo marks the first call; later calls keep the groups and only refresh what is
    // shown. A chart without groups starts with one unnamed group holding sample values.
    if (m_pGroups->count() == 0) {
        if (m_listGroupName.isEmpty()) {
            m_listGroupName << QString();
            m_listGroupValue = QStringList{QStringLiteral("30 10 40 20 50")};
        }
        // Names decide the number of groups: missing values are padded with empty texts and
        // surplus ones dropped, so one index fits both lists.
        while (m_listGroupValue.size() < m_listGroupName.size())
            m_listGroupValue << QString();
        while (m_listGroupValue.size() > m_listGroupName.size())
            m_listGroupValue.removeLast();
        // The first addItem would make itself current and run the selection slot; the edits are
        // filled once, further down.
        const QSignalBlocker quiet(m_pGroups);
        for (int i = 0; i < m_listGroupName.size(); ++i)
            m_pGroups->addItem(m_listGroupName.at(i).isEmpty() ? DefaultLabel(i) : m_listGroupName.at(i));
        m_pGroups->setCurrentIndex(std::max(m_nSelectCellGroup, 0));
    }
    // The waiting group is overwritten only if there is a selection, since SelectionValues
    // otherwise leaves its text alone. This must come before the slot call that copies the text
    // into the edit.
    if (m_nSelectCellGroup >= 0 && m_nSelectCellGroup < m_listGroupValue.size())
        SelectionValues(m_pDrawObject ? m_pDrawObject->GetDraTypesetArea() : nullptr,
                        m_listGroupValue[m_nSelectCellGroup]);
    OnSelchangeComboDatagroup();
    m_btnSelectCell->setText(Text("CPropertyChartDataOnInitDialogm_btnSelectCellTitle"));
    m_pShowData->setChecked(m_bShowData);
    m_pShowLegend->setChecked(m_bShowLegend);
    m_pLegendPos->setCurrentIndex(m_nLegendPos);
    // Read back rather than copied: the combo has positions 0 to 11, so a stored 15 shows as -1,
    // and DoDataExchange then leaves the 15 in place.
    m_nShownLegendPos = m_pLegendPos->currentIndex();
    m_pMarks->setText(m_strXAxisMark);
}

void CPropertyChartData::DoDataExchange()
{
    m_bShowData = m_pShowData->isChecked();
    m_bShowLegend = m_pShowLegend->isChecked();
    // A position the list lacks goes back as it came while none is picked.
    if (m_pLegendPos->currentIndex() != m_nShownLegendPos)
        m_nLegendPos = m_pLegendPos->currentIndex();
    m_strXAxisMark = m_pMarks->text();
}

void CPropertyChartData::OnSelchangeComboDatagroup()
{
    // With no current group the index is -1, for which value() yields an empty string.
    const int i = m_pGroups->currentIndex();
    m_pName->setText(m_listGroupName.value(i));
    m_pValue->setText(m_listGroupValue.value(i));
}

void CPropertyChartData::OnDatagroupAdd()
{
    if (m_listGroupName.size() >= kMaxGroups) {
        inform("CPropertyChartDataOnInitDialog1OnDatagroupAddMessageBox");
        return;
    }
    // The lists grow before the combo does, because setCurrentIndex runs the selection slot, which
    // reads them at the new index.
    m_listGroupName << QString();
    m_listGroupValue << QString();
    m_pGroups->addItem(DefaultLabel(m_listGroupName.size() - 1));
    m_pGroups->setCurrentIndex(m_pGroups->count() - 1);
    m_pName->clear();
    m_pValue->clear();
}

void CPropertyChartData::OnDatagroupRemove()
{
    if (m_listGroupName.size() <= 1) {
        inform("CPropertyChartDataOnInitDialogIDS_CHART_DATAGROUP_MIN");
        return;
    }
    const int i = m_pGroups->currentIndex();
    if (i < 0 || i >= m_listGroupName.size())
        return;
    {
        // removeItem can move the current index while the lists still hold the old group, so the
        // slot stays silent until all three agree.
        const QSignalBlocker quiet(m_pGroups);
        m_pGroups->removeItem(i);
        m_listGroupName.removeAt(i);
        m_listGroupValue.removeAt(i);
        // Default labels carry the position, so unnamed groups behind the gap are renumbered: when
        // the second of three goes, the third becomes number 2. Named groups keep their text.
        for (int k = i; k < m_listGroupName.size(); ++k)
            if (m_listGroupName.at(k).isEmpty())
                m_pGroups->setItemText(k, DefaultLabel(k));
        m_pGroups->setCurrentIndex(i < m_pGroups->count() ? i : i - 1);
    }
    OnSelchangeComboDatagroup();
}

void CPropertyChartData::OnChangeEditName()
{
    const int i = m_pGroups->currentIndex();
    if (i < 0 || i >= m_listGroupName.size())
        return;
    // Only the stored name is trimmed; the edit keeps the typed text, so a space typed between two
    // words is not taken away. An empty name brings back the default label in the combo.
    m_listGroupName[i] = m_pName->text().trimmed();
    const QString label = m_listGroupName.at(i).isEmpty() ? DefaultLabel(i) : m_listGroupName.at(i);
    if (m_pGroups->itemText(i) != label)
        m_pGroups->setItemText(i, label);
}

void CPropertyChartData::OnChangeEditValue()
{
    const int i = m_pGroups->currentIndex();
    if (i >= 0 && i < m_listGroupValue.size())
        m_listGroupValue[i] = m_pValue->text().trimmed();
}

void CPropertyChartData::OnTableCell()
{
    m_nSelectCellGroup = m_pGroups->currentIndex();
    // The dialog comes back through OnInitDialog, which shows the members:
    // they take what the user set here so far.
    DoDataExchange();
    if (m_pDlgProperty)
        m_pDlgProperty->done(CDlgProperty::kPickCells);
}
