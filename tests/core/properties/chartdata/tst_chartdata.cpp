// The chart's data page: its groups and their labels and limits, and the
// pick of values from the document: the select-cells button ends the
// property dialog with 1447, the document keeps it, and the next release of
// the mouse runs it again with the page taking the selected cells (as
// range texts, names checked by openpyxl) or text. A chart that leaves the
// document while the dialog waits takes the dialog with it.
#include "../../document/commands/commandtestutil.h"

#include "properties/dlgproperty.h"
#include "properties/propertychart.h"
#include "properties/propertychartdata.h"
#include "tables/table.h"
#include "windows/dxconfig.h"

#include "messagecatcher.h"
#include "pyoracle.h"
#include "runmodal.h"

#include <QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// A chart as the property dialog sees it: kind, data and axis pages, and
// what the data page gave back on OK. Its class id is the rectangle's, so
// that the document can take its backup copy.
class RecordingChart : public Box
{
public:
    bool HasPropertyDialog() override { return true; }
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override
    {
        pages << new CPropertyChartType(nullptr) << new CPropertyChartData(nullptr) << new CPropertyChartAxis(nullptr);
        titles << QStringLiteral("IDS_PROPERTY_TYPE") << QStringLiteral("IDS_PROPERTY_DATA")
               << QStringLiteral("IDS_PROPERTY_TITLEANDAXIS");
    }
    void OnInitPropertyDialogData(int index, CObjectPropertySheet* sheet) override
    {
        if (auto* data = qobject_cast<CPropertyChartData*>(sheet); data && index == 1) {
            data->m_listGroupName = names;
            data->m_listGroupValue = values;
        }
    }
    bool OnSavePropertyDialogData(int index, CObjectPropertySheet* sheet) override
    {
        if (auto* data = qobject_cast<CPropertyChartData*>(sheet); data && index == 1) {
            names = data->m_listGroupName;
            values = data->m_listGroupValue;
            ++saves;
        }
        return true;
    }
    QStringList names{QString(), QString(), QString()};
    QStringList values{QStringLiteral("1 2"), QStringLiteral("3"), QStringLiteral("4")};
    int saves = 0;
};

// The chart in a document with a table of rows x cols before its second
// paragraph, and the core's property dialog.
struct ChartDoc : Doc
{
    ChartDoc(int rows, int cols)
    {
        area->m_strText = QStringLiteral("first line\rsecond\r");
        area->m_arrwFontDsr = QVector<quint16>(area->m_strText.size(), 0);
        area->m_arrdwEndCharOfPara = paraEnds(area->m_strText);
        area->m_arrwParaDsr = QVector<quint16>(area->m_arrdwEndCharOfPara.size(), 0);
        area->Typeset(DX_TYPESET_ALL, -1);
        first = area->InsertTable(int(area->m_strText.indexOf(QChar(13))) + 1, cols, rows, false);
        area->Typeset(DX_TYPESET_ALL, -1);
        chart = new RecordingChart;
        chart->place(300, 200, 1000, 700);
        chart->m_pParent = area.get();
        chart->m_byTextRelation = 0x40;
        area->GetObjectList(0x40)->append(chart);
        dialogs.m_makeProperty = [](CDrawObject* o) { return new CDlgProperty(o, nullptr); };
    }
    CTable* row(int i)
    {
        CTable* r = first;
        for (int k = 0; r && k < i; ++k)
            r = r->GetNextTable();
        return r;
    }
    // Selects columns from..to of row i (-1: none).
    void select(int i, int from, int to)
    {
        CTable* r = row(i);
        r->m_nSelStart = quint8(std::max(from, 0));
        r->m_nSelCount = quint8(from < 0 ? 0 : to - from + 1);
        root().m_pSelectTable = r;
    }
    CTable* first = nullptr;
    RecordingChart* chart = nullptr;
};

CPropertyChartData* dataPage(QDialog* dialog)
{
    return dialog ? dialog->findChild<CPropertyChartData*>() : nullptr;
}

// Opens the chart's dialog and ends it for a pick of group g.
void pickFor(ChartDoc& d, int g)
{
    d.root().m_pFocusDrawObject = d.chart;
    RunModalExec([&] { d.root().OnObjectProperty(); return 0; }, [g](QDialog* dialog) {
        CPropertyChartData* page = dataPage(dialog);
        QVERIFY(page);
        page->groupCombo()->setCurrentIndex(g);
        page->selectCellButton()->click();
    });
}

// Types text, Chinese included, as key presses that carry it.
void type(QWidget* edit, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void dialogButtonOk(QDialog* dialog)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("确定"))
            b->click();
}

QStringList labels(QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

} // namespace

class tst_ChartData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void groups();
    void removing_data();
    void removing();
    void namesAndValues();
    void cellPick_data();
    void cellPick();
    void textPick();
    void pickKeepsWhatWasChosen();
    void ownerLeavesWhileAPickWaits_data();
    void ownerLeavesWhileAPickWaits();
};

void tst_ChartData::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
}

void tst_ChartData::groups()
{
    // A chart without groups: one unnamed group with the default values.
    CPropertyChartData page(nullptr);
    page.OnInitDialog();
    QCOMPARE(labels(page.groupCombo()), QStringList{QStringLiteral("数据组1")});
    QCOMPARE(page.valueEdit()->text(), QStringLiteral("30 10 40 20 50"));
    QCOMPARE(page.selectCellButton()->text(), QStringLiteral("选择单元格"));
    QCOMPARE(page.legendCombo()->count(), 12);

    MessageCatcher messages;
    page.removeButton()->click();
    QCOMPARE(messages.texts, QStringList{QStringLiteral("统计图至少要保留１组数据")});
    for (int i = 0; i < 6; ++i)
        page.addButton()->click();
    QCOMPARE(labels(page.groupCombo()),
             QStringList({"数据组1", "数据组2", "数据组3", "数据组4", "数据组5", "数据组6"}));
    QCOMPARE(messages.texts.size(), 2);
    QCOMPARE(messages.last(), QStringLiteral("统计图最多只能添加６组数据"));
    QCOMPARE(messages.titles, QStringList({QString(), QString()}));
    QCOMPARE(page.m_listGroupName.size(), 6);
    QCOMPARE(page.groupCombo()->currentIndex(), 5);
    QCOMPARE(page.valueEdit()->text(), QString());
}

void tst_ChartData::removing_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("current");
    QTest::newRow("second of three unnamed") << QStringList({"", "", ""}) << 1
                                             << QStringList({"数据组1", "数据组2"}) << 1;
    QTest::newRow("last makes the one before current") << QStringList({"", "甲", ""}) << 2
                                                       << QStringList({"数据组1", "甲"}) << 1;
    QTest::newRow("first, named ones keep their names") << QStringList({"", "甲", ""}) << 0
                                                        << QStringList({"甲", "数据组2"}) << 0;
}

void tst_ChartData::removing()
{
    QFETCH(QStringList, names);
    QFETCH(int, removed);
    QFETCH(QStringList, shown);
    QFETCH(int, current);
    CPropertyChartData page(nullptr);
    page.m_listGroupName = names;
    page.m_listGroupValue = QStringList({"1", "2", "3"});
    page.OnInitDialog();
    page.groupCombo()->setCurrentIndex(removed);
    page.removeButton()->click();
    QCOMPARE(labels(page.groupCombo()), shown);
    QCOMPARE(page.m_listGroupName.size(), shown.size());
    QCOMPARE(page.groupCombo()->currentIndex(), current);
    QStringList values({"1", "2", "3"});
    values.removeAt(removed);
    QCOMPARE(page.m_listGroupValue, values);
    QCOMPARE(page.valueEdit()->text(), values.at(current));
}

void tst_ChartData::namesAndValues()
{
    CPropertyChartData page(nullptr);
    page.m_listGroupName = QStringList({"甲", ""});
    page.m_listGroupValue = QStringList({"1", "2"});
    page.m_nLegendPos = 40; // a position the list lacks
    page.OnInitDialog();
    type(page.valueEdit(), QStringLiteral("  3 4  "));
    QCOMPARE(page.m_listGroupValue.at(0), QStringLiteral("1  3 4"));
    page.nameEdit()->clear();
    emit page.nameEdit()->textEdited(QString());
    QCOMPARE(labels(page.groupCombo()), QStringList({"数据组1", "数据组2"}));
    QCOMPARE(page.m_listGroupName.at(0), QString());
    type(page.nameEdit(), QStringLiteral(" 乙 "));
    QCOMPARE(page.m_listGroupName.at(0), QStringLiteral("乙"));
    QCOMPARE(page.groupCombo()->itemText(0), QStringLiteral("乙"));
    page.markEdit()->setText(QStringLiteral("一 二"));
    page.DoDataExchange();
    QCOMPARE(page.m_nLegendPos, 40);
    QCOMPARE(page.m_strXAxisMark, QStringLiteral("一 二"));
    page.legendCombo()->setCurrentIndex(7);
    page.DoDataExchange();
    QCOMPARE(page.m_nLegendPos, 7);
}

void tst_ChartData::cellPick_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<QVector<QPoint>>("rows"); // per row: first and last column, (-1, -1) none
    QTest::addColumn<QStringList>("ranges");   // first col, last col, first row, last row
    QTest::newRow("A-C, A-C, A-B") << 3 << QVector<QPoint>({{0, 2}, {0, 2}, {0, 1}})
                                   << QStringList({"0 2 0 1", "0 1 2 2"});
    QTest::newRow("one cell") << 3 << QVector<QPoint>({{-1, -1}, {1, 1}, {-1, -1}}) << QStringList({"1 1 1 1"});
    QTest::newRow("past Z") << 30 << QVector<QPoint>({{24, 27}, {24, 27}, {26, 29}, {0, 0}})
                            << QStringList({"24 27 0 1", "26 29 2 2", "0 0 3 3"});
    QTest::newRow("lower rows only") << 3 << QVector<QPoint>({{-1, -1}, {2, 2}, {0, 2}})
                                     << QStringList({"2 2 1 1", "0 2 2 2"});
}

void tst_ChartData::cellPick()
{
    QFETCH(int, cols);
    QFETCH(QVector<QPoint>, rows);
    QFETCH(QStringList, ranges);
    // The expected text, the column names from openpyxl.
    QStringList columns;
    for (const QString& r : ranges) {
        const QStringList n = r.split(QLatin1Char(' '));
        columns << n.at(0) << n.at(1);
    }
    const QStringList letters = PyOracle(QStringLiteral("column"), columns);
    QCOMPARE(letters.size(), columns.size());
    QStringList expected;
    for (int i = 0; i < ranges.size(); ++i) {
        const QStringList n = ranges.at(i).split(QLatin1Char(' '));
        expected << letters.at(2 * i) + QString::number(n.at(2).toInt() + 1) + QLatin1Char(':')
                        + letters.at(2 * i + 1) + QString::number(n.at(3).toInt() + 1);
    }

    ChartDoc d(rows.size(), cols);
    pickFor(d, 1);
    QVERIFY(d.root().m_pSelectCellDialog);
    QCOMPARE(d.chart->saves, 0);
    for (int i = 0; i < rows.size(); ++i)
        d.select(i, rows[i].x(), rows[i].y());
    // The document keeps the row where the selection was made last.
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].x() >= 0)
            d.root().m_pSelectTable = d.row(i);

    QString shown;
    RunModalExec([&] { d.root().ReturnSelectCellDialog(); return 0; }, [&shown](QDialog* dialog) {
        CPropertyChartData* page = dataPage(dialog);
        QVERIFY(page);
        QCOMPARE(page->groupCombo()->currentIndex(), 1);
        shown = page->valueEdit()->text();
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("确定"))
                b->click();
    });
    QCOMPARE(shown, expected.join(QLatin1Char(' ')));
    QVERIFY(!d.root().m_pSelectCellDialog);
    QCOMPARE(d.chart->saves, 1);
    QCOMPARE(d.chart->values, QStringList({"1 2", expected.join(QLatin1Char(' ')), "4"}));
}

void tst_ChartData::textPick()
{
    ChartDoc d(1, 3);
    pickFor(d, 0);
    // A selection over the first paragraph end is taken up to it.
    d.root().m_pCurTypesetArea = d.area.get();
    d.root().m_nBlockStart = 6;
    d.area->m_nCaretPos = 16;
    CDlgProperty* dialog = static_cast<CDlgProperty*>(d.root().m_pSelectCellDialog.get());
    CPropertyChartData* page = dataPage(dialog);
    dialog->ReinitPage(1);
    QCOMPARE(page->m_listGroupValue.at(0), QStringLiteral("line"));
    // Anchor after the caret, inside one paragraph.
    d.root().m_nBlockStart = 3;
    d.area->m_nCaretPos = 0;
    dialog->ReinitPage(1);
    QCOMPARE(page->valueEdit()->text(), QStringLiteral("fir"));
    // Nothing selected: the values stay.
    d.root().m_nBlockStart = -1;
    d.root().m_pSelectTable = nullptr;
    dialog->ReinitPage(1);
    QCOMPARE(page->valueEdit()->text(), QStringLiteral("fir"));
}

// What the user set on the data page before picking cells is still there
// when the dialog comes back, and reaches the page's values on OK.
void tst_ChartData::pickKeepsWhatWasChosen()
{
    ChartDoc d(2, 3);
    d.root().m_pFocusDrawObject = d.chart;
    RunModalExec([&] { d.root().OnObjectProperty(); return 0; }, [](QDialog* dialog) {
        CPropertyChartData* page = dataPage(dialog);
        QVERIFY(page);
        for (QCheckBox* box : page->findChildren<QCheckBox*>())
            QTest::mouseClick(box, Qt::LeftButton);
        page->legendCombo()->setCurrentIndex(5);
        type(page->markEdit(), QStringLiteral("一 二"));
        page->selectCellButton()->click();
    });
    QVERIFY(d.root().m_pSelectCellDialog);
    d.select(0, 1, 2);
    CPropertyChartData* kept = nullptr;
    RunModalExec([&] { d.root().ReturnSelectCellDialog(); return 0; }, [&kept](QDialog* dialog) {
        CPropertyChartData* page = dataPage(dialog);
        QVERIFY(page);
        kept = page;
        for (QCheckBox* box : page->findChildren<QCheckBox*>())
            QVERIFY2(box->isChecked(), qPrintable(box->text() + QStringLiteral(" lost its tick")));
        QCOMPARE(page->legendCombo()->currentIndex(), 5);
        QCOMPARE(page->markEdit()->text(), QStringLiteral("一 二"));
        QCOMPARE(page->valueEdit()->text(), QStringLiteral("B1:C1"));
        dialogButtonOk(dialog);
    });
    QCOMPARE(d.chart->saves, 1);
}

void tst_ChartData::ownerLeavesWhileAPickWaits_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("deleted by the command") << 0;
    QTest::newRow("destroyed") << 1;
    QTest::newRow("another document loaded") << 2;
}

void tst_ChartData::ownerLeavesWhileAPickWaits()
{
    QFETCH(int, how);
    ChartDoc d(2, 3);
    if (how == 2) {
        // Loading replaces what the root itself holds.
        d.area->GetObjectList(0x40)->removeAll(d.chart);
        d.chart->m_pParent = &d.root();
        d.root().GetObjectList(0x40)->append(d.chart);
    }
    pickFor(d, 0);
    QVERIFY(d.root().m_pSelectCellDialog);
    if (how == 0) {
        d.root().m_pFocusDrawObject = d.chart;
        d.root().OnDelete();
        QVERIFY(!d.area->GetObjectList(0x40)->contains(d.chart));
    } else if (how == 1) {
        d.area->GetObjectList(0x40)->removeAll(d.chart);
        d.root().m_pFocusDrawObject = nullptr;
        delete d.chart;
    } else {
        CDXDraTypesetArea other;
        QBuffer file;
        file.open(QIODevice::ReadWrite);
        QVERIFY(other.SaveFile(&file));
        file.seek(0);
        d.root().m_pFocusDrawObject = nullptr;
        QVERIFY(d.root().LoadFile(&file));
    }
    d.select(0, 0, 1);
    // The release of the mouse shows nothing and the dialog is gone.
    // (The action runs once the loop turns, also when no dialog opened.)
    auto shown = std::make_shared<int>(0);
    RunModalExec([&] { d.root().ReturnSelectCellDialog(); return 0; }, [shown](QDialog* dialog) {
        if (dialog)
            ++*shown;
    });
    QCoreApplication::processEvents();
    QCOMPARE(*shown, 0);
    QVERIFY(!d.root().m_pSelectCellDialog);
}

QTEST_MAIN(tst_ChartData)
#include "tst_chartdata.moc"
