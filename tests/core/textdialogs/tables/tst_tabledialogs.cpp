// The insert-table, split-cell, diagonal-header and cell-formula dialogs
// through their commands in a view with the core's dialogs.
#include "tableform.h"

#include "textdialogs/tableformuladialog.h"
#include "windows/dxconfig.h"

using DialogScript::run;

namespace {

// Wraps a script line as a RunDialogs action. The text is captured by value, so the action does
// not depend on its argument and runs once RunDialogs hands it the open dialog.
DialogAction script(const QString &text)
{
    return [text](QDialog *dialog) { run(dialog, text); };
}

} // namespace

// Each test builds its own TableForm, so table, caret, undo history and recorded messages start
// fresh; only the text resources, the configuration and the installed formula dialogs are shared.
// A command that opens a modal dialog runs inside RunDialogs, with one action for the dialog it
// opens. In the scripts "name=value" sets a field, "?name=value" checks one, and "open" or
// "closed" checks whether the dialog survived the last "ok".
class tst_TableDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void insertTable();
    void splitMergedCell();
    void biasHead_data();
    void biasHead();
    void biasHeadUndo();
    void formula();
    void formulaPick();
    void formulaPickByMouse();
};

// A failed check here makes Qt Test skip all the test functions, so none of them runs without
// texts or configuration.
void tst_TableDialogs::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    QVERIFY(CDXConfig::initConfig());
    CTableFormulaDialog::Install();
}

// Runs after the last test and clears with a null pointer what initTestCase installed.
void tst_TableDialogs::cleanupTestCase() { CDXTableFormulaDialogs::Install(nullptr); }

// One cell is refused; the counts start at 1, not 0.
void tst_TableDialogs::insertTable()
{
    TableForm t;
    // 1 x 1 is refused and the dialog stays open. Setting rows to 0 then reads back as 1, and 1 x
    // 2 passes because one of the two counts reaches 2.
    RunDialogs([&] { t.root()->TableInsertTable(); },
               {script(QStringLiteral("?rows=2 ?cols=5 rows=1 cols=1 ok open rows=0 ?rows=1 cols=2 ok closed"))});
    // Exactly one message: the refused 1 x 1 gave it, and the accepted 1 x 2 added none.
    QCOMPARE(t.dialogs.m_messages, QStringList{QStringLiteral("DlgInsertTableDialogIDS_TABLE_ROW_COL_BOTH_LESS_TWO")});
    QCOMPARE(t.rows().size(), 1);
    QCOMPARE(t.rows().first()->m_ppCell.size(), 2);
    // After the insert the caret area is the new table's first cell.
    QCOMPARE(t.root()->m_pCurTypesetArea, static_cast<CDXTypesetArea *>(t.cell(0, 0)));
}

// A cell merged over four rows splits into 2 or 4 rows, not 3.
void tst_TableDialogs::splitMergedCell()
{
    TableForm t;
    t.insert(4, 2);
    t.enter(0, 0);
    // Rows 0 to 3, one column from column 0: the four cells to merge.
    t.select(0, 3, 0, 1);
    t.root()->TableMergeCell();
    // m_nMerge counts the rows covered beyond the cell's own, so a cell over four rows holds 3.
    QCOMPARE(t.cell(0, 0)->m_nMerge, qint16(3));
    // enter() also cancels the selection left by select(), so the split works from the caret's
    // cell.
    t.enter(0, 0);
    // rows=3 is refused because 3 does not divide 4, and the dialog stays open. cols=0 reads back
    // as 1, then rows=2 is accepted.
    RunDialogs([&] { t.root()->TableSplitCell(); },
               {script(QStringLiteral("?cols=2 ?rows=1 cols=1 rows=3 ok open cols=0 ?cols=1 rows=2 ok closed"))});
    QCOMPARE(t.dialogs.m_messages, QStringList{QStringLiteral("行数必须是4的约数！")});
    // Each half covers two rows, 0-1 and 2-3, so both hold 1 in m_nMerge and the lower half begins
    // at row 2.
    QCOMPARE(t.cell(0, 0)->m_nMerge, qint16(1));
    QCOMPARE(t.cell(2, 0)->m_nMerge, qint16(1));
}

// The title fields each style shows, and what it keeps of the titles
// typed; empty ones become a space.
void tst_TableDialogs::biasHead_data()
{
    // The script runs before "ok". The style is the stored one, counted from 0, so "style5" is
    // expected as 4; -1 means that no header may exist. The titles are all four stored slots,
    // whether or not the style shows them.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("new header") << "?checkBox=checked ?style1=checked" << QStringList{"行标题", "列标题"} << 0
                                << QStringList{" ", " ", " ", " "};
    // Style 5 is chosen first because it shows all four title fields. After the switch to style 1
    // only the first two titles may be stored, and slots 3 and 4 hold a space.
    QTest::newRow("style 1 drops titles 3 and 4") << "style5 title1=a title2=b title3=c title4=d style1"
                                                  << QStringList{"行标题", "列标题"} << 0
                                                  << QStringList{"a", "b", " ", " "};
    QTest::newRow("style 2 keeps three") << "style5 title1=a title2=b title3=c title4=d style2"
                                         << QStringList{"行标题", "列标题", "数据标题"} << 1
                                         << QStringList{"a", "b", "c", " "};
    QTest::newRow("style 4 keeps three") << "style4 title1=a title2=b title3=c title4=d"
                                         << QStringList{"行标题", "列标题一", "列标题二"} << 3
                                         << QStringList{"a", "b", "c", " "};
    // Titles 2 and 3 are left blank between two typed ones, which shows that a blank keeps its
    // slot and "d" does not move up.
    QTest::newRow("style 5 keeps four") << "style5 title1=a title4=d"
                                        << QStringList{"行标题一", "行标题二", "列标题一", "列标题二"} << 4
                                        << QStringList{"a", " ", " ", "d"};
    // Unchecking the box hides the title fields. The empty title list is never compared, since
    // biasHead() returns once it finds no header.
    QTest::newRow("no header hides the titles") << "checkBox" << QStringList{} << -1 << QStringList{};
}

// The fields on show are checked inside the action, while the dialog is still open, and "ok"
// follows. What was stored is read from the cell after RunDialogs returns.
void tst_TableDialogs::biasHead()
{
    QFETCH(QString, script);
    QFETCH(QStringList, labels);
    QFETCH(int, style);
    QFETCH(QStringList, titles);
    TableForm t;
    t.insert(2, 3);
    t.enter(0, 0);
    RunDialogs([&] { t.root()->TableBiasHead(); }, {[&](QDialog *dialog) {
                   run(dialog, script);
                   // The labels of the title fields on show.
                   QStringList visible;
                   // A label counts when it and its buddy field are both visible and the buddy's
                   // object name starts with "title", which leaves out the dialog's other labels.
                   for (QLabel *label : dialog->findChildren<QLabel *>())
                       if (label->isVisible() && label->buddy() && label->buddy()->isVisible()
                           && label->buddy()->objectName().startsWith(QLatin1String("title")))
                           visible << label->text();
                   // Both lists are sorted, so the order in which findChildren returns the labels
                   // does not matter.
                   visible.sort();
                   QStringList expected = labels;
                   expected.sort();
                   QCOMPARE(visible, expected);
                   run(dialog, QStringLiteral("ok"));
               }});
    tagTableBiasHead *head = t.cell(0, 0)->m_pBiasHead;
    // Checks both ways: a header must exist for styles 0 and up, and must not exist for -1.
    QCOMPARE(head != nullptr, style >= 0);
    if (!head)
        return;
    QCOMPARE(int(head->m_nStyle), style);
    QStringList stored;
    for (const QString &title : head->m_strTitle)
        stored << title;
    QCOMPARE(stored, titles);
}

// Defining a header empties the cell in one undo step; undo brings the
// text back, Cancel changes nothing, unchecking removes the header.
void tst_TableDialogs::biasHeadUndo()
{
    TableForm t;
    t.insert(2, 3);
    t.typeInto(t.cell(0, 0), QStringLiteral("表头"));
    t.enter(0, 0);
    // Counted after the typing, so the steps made by "表头" are already in the base number.
    const int steps = UndoSteps(t.root()->m_undoHistory);
    // Titles are typed before Cancel, so the next two checks show that they reach neither the cell
    // nor the undo history.
    RunDialogs([&] { t.root()->TableBiasHead(); }, {script(QStringLiteral("title1=行 title2=列 cancel"))});
    QVERIFY(!t.cell(0, 0)->m_pBiasHead);
    QCOMPARE(UndoSteps(t.root()->m_undoHistory), steps);
    RunDialogs([&] { t.root()->TableBiasHead(); }, {script(QStringLiteral("title1=行 title2=列 ok"))});
    QVERIFY(t.cell(0, 0)->m_pBiasHead);
    // An emptied cell still holds its closing "\r"; the text is never of length 0.
    QCOMPARE(t.cell(0, 0)->m_strText, QStringLiteral("\r"));
    // One step covers both the new header and the removed text, so the single OnUndo below has to
    // restore both.
    QCOMPARE(UndoSteps(t.root()->m_undoHistory), steps + 1);
    t.root()->OnUndo();
    QVERIFY(!t.cell(0, 0)->m_pBiasHead);
    QCOMPARE(t.cell(0, 0)->m_strText, QStringLiteral("表头\r"));
    t.root()->OnRedo();
    QCOMPARE(t.cell(0, 0)->m_pBiasHead->m_strTitle[0], QStringLiteral("行"));
    t.enter(0, 0);
    // The two checks at the start show that the dialog opens with the header brought back by redo;
    // then the box is unchecked and "ok" removes it.
    RunDialogs([&] { t.root()->TableBiasHead(); }, {script(QStringLiteral("?checkBox=checked ?title1=行 checkBox ok"))});
    QVERIFY(!t.cell(0, 0)->m_pBiasHead);
}

// Trimmed, one leading "=" skipped; a syntax error keeps the dialog open
// and stores nothing; a double-click on the formula cell opens it again.
void tst_TableDialogs::formula()
{
    TableForm t;
    t.insert(2, 2);
    t.enter(0, 1);
    // The first "=" ends the field name, so "text==A1+" types "=A1+", which is a syntax error. A
    // "~" types a space: "  =  A1 " is trimmed to "=  A1", loses its "=", and is stored as "  A1"
    // with the inner spaces kept.
    RunDialogs([&] { t.root()->TableCellFormula(); },
               {script(QStringLiteral("?formula=checked text==A1+ ok open text=~~=~~A1~ ok closed"))});
    QCOMPARE(t.dialogs.m_messages, QStringList{QStringLiteral("语法错误")});
    CTableCell *cell = t.cell(0, 1);
    QVERIFY(cell->HasFormula());
    QCOMPARE(cell->m_pszFormula.value_or(QString()), QStringLiteral("  A1"));
    t.root()->m_undoHistory.Clear();
    // The caret goes to the other cell, so the double-click itself has to find the formula cell.
    t.enter(0, 0);
    const QPoint at = t.root()->LogicCoordToDeviceCoord(t.rows().at(0)->GetCellRect(1)).center();
    QString shown;
    RunDialogs([&] { t.root()->OnLButtonDblClk(at); }, {[&](QDialog *dialog) {
                   // Read before "cancel", while the field still exists; it shows the stored
                   // formula without the "=".
                   shown = DialogScript::shown(dialog->findChild<QWidget *>(QStringLiteral("text")));
                   run(dialog, QStringLiteral("cancel"));
               }});
    QCOMPARE(shown, QStringLiteral("  A1"));
    QCOMPARE(cell->m_pszFormula.value_or(QString()), QStringLiteral("  A1"));
}

// A pick goes in where the cursor was: after "=A1+", B2:C3 makes
// "=A1+B2:C3".
void tst_TableDialogs::formulaPick()
{
    TableForm t;
    t.insert(3, 3);
    t.enter(0, 0);
    // "select" leaves the dialog for picking cells, with the unfinished "=A1+" in its field. A set
    // m_pSelectCellDialog marks the pick as under way.
    RunDialogs([&] { t.root()->TableCellFormula(); }, {script(QStringLiteral("text==A1+ select"))});
    QVERIFY(t.root()->m_pSelectCellDialog);
    // Counted from 0, rows 1-2 and columns 1-2 are B2:C3. This moves the caret to B2 as well, yet
    // the formula must still end up in A1, where the command began.
    t.select(1, 2, 1, 2);
    QString shown;
    RunDialogs([&] { t.root()->ReturnSelectCellDialog(); }, {[&](QDialog *dialog) {
                   shown = DialogScript::shown(dialog->findChild<QWidget *>(QStringLiteral("text")));
                   run(dialog, QStringLiteral("ok"));
               }});
    QCOMPARE(shown, QStringLiteral("=A1+B2:C3"));
    // The field shows the leading "=", but the stored formula goes without it.
    QCOMPARE(t.cell(0, 0)->m_pszFormula.value_or(QString()), QStringLiteral("A1+B2:C3"));
}

// The pick as the user makes it: a drag from B2 to C3; the dialog comes
// back when the button is released, with the range dragged over, and the
// view is left with no button held.
void tst_TableDialogs::formulaPickByMouse()
{
    TableForm t;
    t.insert(3, 3);
    t.enter(0, 0);
    RunDialogs([&] { t.root()->TableCellFormula(); }, {script(QStringLiteral("text==A1+ select"))});
    QVERIFY(t.root()->m_pSelectCellDialog);
    // Cell centres in view coordinates: row 1, column 1 is B2 and row 2, column 2 is C3.
    const QPoint from = t.root()->LogicCoordToDeviceCoord(t.rows().at(1)->GetCellRect(1)).center();
    const QPoint to = t.root()->LogicCoordToDeviceCoord(t.rows().at(2)->GetCellRect(2)).center();
    QWidget *view = t.form.view;
    QString shown;
    int opened = 0;
    RunDialogs(
            [&] {
                QTest::mouseMove(view, from);
                QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
                // The drag goes in quarters, and the fourth step lands exactly on "to". The events
                // are built by hand so that each carries the left button as held.
                for (int i = 1; i <= 4; ++i) {
                    QMouseEvent move(QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton,
                                     Qt::NoModifier);
                    QApplication::sendEvent(view, &move);
                }
                QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
            },
            {[&](QDialog *dialog) {
                ++opened;
                shown = DialogScript::shown(dialog->findChild<QWidget *>(QStringLiteral("text")));
                run(dialog, QStringLiteral("ok"));
            }});
    // The release must bring the dialog back once, without a call to ReturnSelectCellDialog as in
    // formulaPick().
    QCOMPARE(opened, 1);
    QCOMPARE(shown, QStringLiteral("=A1+B2:C3"));
    QCOMPARE(t.cell(0, 0)->m_pszFormula.value_or(QString()), QStringLiteral("A1+B2:C3"));
    QVERIFY(!t.root()->m_bLButtonDown);
}

QTEST_MAIN(tst_TableDialogs)
#include "tst_tabledialogs.moc"
