// The root's table commands: inserting tables, rows and columns, deleting
// them, merging cells, the diagonal header, and their undo steps.

#include "tablecmdtestutil.h"

#include "document/macrorecords.h"
#include "foundation/filetag.h"

#include <QtCore/QBuffer>

#include <QtTest>

#include <functional>

// Drives the root area's table commands on small documents built through TableDoc and compares
// text, column edges, merge values, selection and caret cell afterwards. A test makes its table,
// types into cells, places the caret or a cell selection, runs a command and then often steps
// through undo and redo. Order matters: TableDoc::type clears the history, so typing goes before
// the command whose undo is tested, and enter moves the caret without touching the rows'
// selections. TableDoc::lines shows no selection and no heights, so those are checked on the rows
// themselves.
class tst_TableCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void insertTable();
    void insertRowBelowRestoresCaretCell();
    void insertRowsAboveSelection();
    void insertColumns_data();
    void insertColumns();
    void insertColumnsKeepsCellLimit();
    void insertColumnsBesideMergedBlock_data();
    void insertColumnsBesideMergedBlock();
    void deleteColumns_data();
    void deleteColumns();
    void deleteSelectedTable();
    void undoRedoRoundTrip_data();
    void undoRedoRoundTrip();
    void deleteRowAtTheHistoryLimit();
    void mergeBlock();
    void mergeWholeRows();
    void deleteBottomRowOfMergedBlock_data();
    void deleteBottomRowOfMergedBlock();
    void mergeRefused_data();
    void mergeRefused();
    void splitPlainCell();
    void splitMergedBlock();
    void biasHead();
    void fontDialogInCell_data();
    void fontDialogInCell();
    void commandsWithoutTable();
    void unstorableCharactersInCells();
};

void tst_TableCommands::initTestCase()
{
    // QSKIP in initTestCase skips the whole test class. Row heights and line positions depend on
    // the fonts in use, so results without the pinned ones would not be comparable.
    if (TestFonts::latin().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_TableCommands::insertTable()
{
    TableDoc t;
    t.table(2, 5);
    // A row takes one line of the root's text, a blank and a paragraph mark. Two rows between the
    // first mark and the closing one give four lines: mark, row, row, mark.
    QCOMPARE(t.root().m_strText, QStringLiteral("\r \r \r\r"));
    for (long l : {1, 2}) {
        QVERIFY(t.row(l));
        QCOMPARE(t.row(l)->m_ppCell.size(), 5);
        // Five equal columns fill 10000 units, so the edges lie 2000 apart; n cells need n + 1
        // edges.
        QCOMPARE(t.row(l)->m_pColX, (QVector<qint32>{0, 2000, 4000, 6000, 8000, 10000}));
    }
    QCOMPARE(t.current(), QStringLiteral("1:0"));
    t.root().OnUndo();
    QCOMPARE(t.root().m_strText, QStringLiteral("\r"));
    QCOMPARE(t.current(), QStringLiteral("text"));
    t.root().OnRedo();
    QCOMPARE(t.row(2)->m_ppCell.size(), 5);
    QCOMPARE(t.current(), QStringLiteral("1:0"));

    // A cancelled dialog changes nothing.
    TableDoc c;
    // Constructing c installs its dialogs in place of those of t, so t should run no further
    // command that asks a dialog.
    c.dialogs.ok = false;
    c.table(2, 5);
    QCOMPARE(c.root().m_strText, QStringLiteral("\r"));
    QCOMPARE(c.root().m_undoHistory.Count(), 0);
}

void tst_TableCommands::insertRowBelowRestoresCaretCell()
{
    TableDoc t;
    t.table(2, 3);
    CTableCell *source = t.cell(1, 1);
    source->m_border[CTableCell::Bottom].m_nWidth = 70;
    source->m_fill.m_nKind = 1;
    t.type(source, QStringLiteral("x"));
    // The caret goes to column 2 while the border, fill and text were set in column 1. The new row
    // must therefore take its formats from the row cell by cell, not from the caret's cell, and
    // leave the text behind.
    t.enter(1, 2);
    t.root().TableInsertRow(false);
    QVERIFY(t.row(3));
    CTable *added = t.row(2);
    QCOMPARE(added->m_pColX, t.row(1)->m_pColX);
    QCOMPARE(added->m_ppCell.at(1)->m_border[CTableCell::Bottom].m_nWidth, quint16(70));
    QCOMPARE(added->m_ppCell.at(1)->m_fill.m_nKind, source->m_fill.m_nKind);
    QCOMPARE(added->m_ppCell.at(1)->m_strText, QStringLiteral("\r"));
    QCOMPARE(t.current(), QStringLiteral("2:0"));

    t.root().OnUndo();
    QVERIFY(!t.row(3));
    // The caret was in column 2 before the command and in column 0 after it, so undo has to
    // restore the exact cell and not just the row.
    QCOMPARE(t.current(), QStringLiteral("1:2"));
    QVERIFY2(!t.root().m_pSelectTable, "the selection must not name a removed row");
    t.root().OnRedo();
    QVERIFY(t.row(3));
    QCOMPARE(t.current(), QStringLiteral("2:0"));
}

void tst_TableCommands::insertRowsAboveSelection()
{
    TableDoc t;
    t.table(4, 3);
    t.enter(2, 0);
    t.select(2, 4, 0, 3);
    t.root().TableInsertRow(true);
    for (long l = 1; l <= 7; ++l)
        QVERIFY(t.row(l));
    for (long l : {2, 3, 4}) {
        QCOMPARE(int(t.row(l)->m_nSelCount), 3);
        QCOMPARE(t.row(l)->m_ppCell.at(0)->m_strText, QStringLiteral("\r"));
    }
    for (long l : {1, 5, 6, 7})
        QCOMPARE(int(t.row(l)->m_nSelCount), 0);
    QCOMPARE(t.root().m_pSelectTable, t.row(2));
    QCOMPARE(t.current(), QStringLiteral("4:0"));
}

void tst_TableCommands::insertColumns_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("caretCol");
    QTest::addColumn<int>("selStart"); // -1: no cell selection
    QTest::addColumn<int>("selCount");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<int>("newIndex");

    // Columns 1 and 2 are selected, so two are added and 5 + 2 gives 7 cells. On the right the new
    // ones start at index 1 + 2 = 3, on the left at 1.
    QTest::newRow("two selected, right") << 5 << 1 << 1 << 2 << false << 7 << 3;
    QTest::newRow("two selected, left") << 5 << 1 << 1 << 2 << true << 7 << 1;
    QTest::newRow("caret column, right") << 3 << 1 << -1 << 0 << false << 4 << 2;
    QTest::newRow("caret column, left") << 3 << 2 << -1 << 0 << true << 4 << 2;
    // Twenty columns in 10000 units are 500 wide each, which is the minimum, so one more cannot
    // fit. The row must stay as it was, and newIndex -1 marks this case.
    QTest::newRow("row already full") << 20 << 3 << -1 << 0 << false << 20 << -1;
}

void tst_TableCommands::insertColumns()
{
    QFETCH(int, cols);
    QFETCH(int, caretCol);
    QFETCH(int, selStart);
    QFETCH(int, selCount);
    QFETCH(bool, left);
    QFETCH(int, newCount);
    QFETCH(int, newIndex);
    TableDoc t;
    t.table(2, cols);
    t.type(t.cell(1, caretCol), QStringLiteral("k"));
    t.enter(1, caretCol);
    if (selStart >= 0)
        t.select(1, 2, selStart, selCount);
    const QVector<qint32> before = t.row(1)->m_pColX;
    t.root().TableInsertCol(left);
    for (long l : {1, 2}) {
        CTable *r = t.row(l);
        QCOMPARE(r->m_ppCell.size(), newCount);
        QCOMPARE(int(r->m_nCellCount), newCount);
        QCOMPARE(r->m_pColX.size(), newCount + 1);
        QVERIFY2(r->m_pColX.last() <= 10000, "the row stays inside the area");
        for (int k = 0; k < newCount; ++k) {
            QVERIFY2(r->m_pColX.at(k + 1) - r->m_pColX.at(k) >= 500, "no column below 5 mm");
            // A cell's m_nX lies 50 units to the right of its left edge, so it has to be
            // recomputed whenever the edges move.
            QCOMPARE(r->m_ppCell.at(k)->m_nX, r->m_pColX.at(k) + 50);
        }
        QCOMPARE(r->m_nWidth, r->m_pColX.last());
        // A selection reaching past the last cell would name cells that do not exist. This is
        // checked for the full row too, where nothing was inserted.
        QVERIFY(r->m_nSelStart + r->m_nSelCount <= r->m_ppCell.size());
    }
    if (newIndex < 0) {
        QCOMPARE(t.row(1)->m_pColX, before);
        return;
    }
    CTable *r = t.row(1);
    const int added = newCount - cols;
    QCOMPARE(int(r->m_nSelStart), newIndex);
    QCOMPARE(int(r->m_nSelCount), added);
    // New columns share one width; the typed text stays in its cell.
    for (int k = newIndex; k < newIndex + added; ++k) {
        QCOMPARE(r->m_pColX.at(k + 1) - r->m_pColX.at(k), r->m_pColX.at(newIndex + 1) - r->m_pColX.at(newIndex));
        QCOMPARE(r->m_ppCell.at(k)->m_strText, QStringLiteral("\r"));
    }
    // Cells at or behind the insertion point shift by the number added. With the text in column 1,
    // two columns added at 1 move it to 3, while two added at 3 leave it at 1.
    const int typedAt = caretCol >= newIndex ? caretCol + added : caretCol;
    QCOMPARE(r->m_ppCell.at(typedAt)->m_strText, QStringLiteral("k\r"));
    QCOMPARE(t.root().m_pSelectTable, t.row(1));
}

void tst_TableCommands::insertColumnsBesideMergedBlock_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("nlf");
    QTest::newRow("left, native file") << true << false;
    QTest::newRow("left, Windows file") << true << true;
    QTest::newRow("right, native file") << false << false;
    QTest::newRow("right, Windows file") << false << true;
}

// Narrower columns make a block merged over two rows taller, and the lower
// row with it: every row stands on its line after the command, and the
// document is saved as its redo leaves it.
void tst_TableCommands::insertColumnsBesideMergedBlock()
{
    QFETCH(bool, left);
    QFETCH(bool, nlf);
    TableDoc t;
    t.table(3, 3);
    t.enter(1, 0);
    t.select(1, 2, 0, 1);
    t.root().TableMergeCell();
    // A source cell's merge value counts the further rows it spans. The cells under it hold -1, or
    // -2 in the block's last row. This block has two rows, so its lower cell is already the last
    // one.
    QCOMPARE(t.cell(2, 0)->m_nMerge, qint16(-2));
    t.type(t.cell(1, 0), QStringLiteral("one two three four five six seven eight nine ten"));
    // Inserting on either side of column 1 keeps the block in column 0 but makes it narrower, so
    // its long text needs more lines. Dropping m_pSelectTable makes the command go by the caret
    // and not by the selection the merge left.
    t.enter(1, 1);
    t.root().m_pSelectTable = nullptr;
    const qint32 before = t.row(2)->m_nHeight;
    t.root().TableInsertCol(left);
    QVERIFY2(t.row(2)->m_nHeight > before, "the block grew in the lower row");
    // Row 3 is included because a taller row 2 pushes it down. A row that kept its old place would
    // have a top that differs from its line's.
    for (long l : {1, 2, 3})
        QCOMPARE(t.row(l)->GetRect().top(), t.root().GetLineRect(l).top());
    // The flag chooses the flavour that SaveFile writes, so it stays the same for both files and
    // is set back afterwards for later tests. Comparing bytes catches differences in saved state
    // that lines() does not print.
    g_bNlfFileFlag = nlf;
    QBuffer done, redone;
    QVERIFY(t.root().SaveFile(&done));
    t.root().OnUndo();
    t.root().OnRedo();
    QVERIFY(t.root().SaveFile(&redone));
    g_bNlfFileFlag = false;
    QVERIFY2(done.data() == redone.data(), "the command leaves what its redo leaves");
}

void tst_TableCommands::insertColumnsKeepsCellLimit()
{
    // An area wide enough for more than 255 columns of 5 mm.
    TableDoc t(140000);
    t.table(2, 250);
    t.enter(1, 0);
    // Ten selected columns ask for ten new ones, but only five fit below the limit: 250 + 5 = 255.
    // The selection count must follow what was added, not what was asked for.
    t.select(1, 2, 100, 10);
    t.root().TableInsertCol(false);
    for (long l : {1, 2}) {
        CTable *r = t.row(l);
        QCOMPARE(r->m_ppCell.size(), CTable::kMaxCells);
        QVERIFY(int(r->m_nSelStart) + int(r->m_nSelCount) <= r->m_ppCell.size());
        QCOMPARE(int(r->m_nSelCount), 5);
    }
    // Written and read back, the widened row is still a valid row.
    CTable *r = t.row(1);
    const QByteArray rec = recordOf(*r);
    CTable back;
    back.m_pParent = &t.root();
    QVERIFY(readRecord(back, rec));
    QCOMPARE(back.m_ppCell.size(), CTable::kMaxCells);
}

void tst_TableCommands::deleteColumns_data()
{
    QTest::addColumn<int>("selStart"); // -1: the caret's column only
    QTest::addColumn<int>("selCount");
    QTest::addColumn<int>("left");
    QTest::newRow("caret column") << -1 << 0 << 2;
    QTest::newRow("two selected") << 0 << 2 << 1;
    // A row keeps at least one cell, so selecting all three columns still leaves one. Removing a
    // whole table is done by the row command, as in deleteSelectedTable.
    QTest::newRow("every cell selected") << 0 << 3 << 1;
}

void tst_TableCommands::deleteColumns()
{
    QFETCH(int, selStart);
    QFETCH(int, selCount);
    QFETCH(int, left);
    TableDoc t;
    t.table(2, 3);
    t.enter(1, 1);
    // Only row 1 gets a selection, yet both rows are expected to lose the columns, because the
    // command works on the table and not just on the selected row.
    if (selStart >= 0)
        t.select(1, 1, selStart, selCount);
    t.root().TableDeleteCol();
    for (long l : {1, 2}) {
        CTable *r = t.row(l);
        QCOMPARE(r->m_ppCell.size(), left);
        QCOMPARE(r->m_pColX.size(), left + 1);
        QCOMPARE(r->m_nWidth, r->m_pColX.last());
        QCOMPARE(int(r->m_nSelCount), 0);
    }
    QVERIFY(!t.root().m_pSelectTable);
    // The caret keeps column 1 while that column exists and otherwise moves to the last cell: with
    // two columns left min(1, 1) is 1, with one left min(1, 0) is 0.
    QCOMPARE(t.current(), QStringLiteral("1:%1").arg(std::min(1, left - 1)));
}

void tst_TableCommands::deleteSelectedTable()
{
    TableDoc t;
    t.table(3, 2);
    t.enter(2, 1);
    // With every cell of every row selected, the row command removes the table as a whole, and
    // only the paragraph marks before and after it remain.
    t.select(1, 3, 0, 2);
    const QString before = t.lines();
    t.root().TableDeleteRow();
    QCOMPARE(t.root().m_strText, QStringLiteral("\r\r"));
    QVERIFY(!t.root().m_pSelectTable);
    t.root().OnUndo();
    QCOMPARE(t.lines(), before);
    QCOMPARE(t.current(), QStringLiteral("2:1"));
}

using Op = std::function<void(TableDoc &)>;
// addColumn and QFETCH look the type up in Qt's metatype system, so a std::function has to be
// declared there before the data function uses it.
Q_DECLARE_METATYPE(Op)

void tst_TableCommands::undoRedoRoundTrip_data()
{
    QTest::addColumn<Op>("op");
    // The lambda is wrapped in Op because operator<< on a test row takes the type of its argument,
    // and that has to match the column's type exactly.
    QTest::newRow("row above") << Op([](TableDoc &t) { t.root().TableInsertRow(true); });
    QTest::newRow("row below") << Op([](TableDoc &t) { t.root().TableInsertRow(false); });
    QTest::newRow("rows above selection") << Op([](TableDoc &t) {
        t.select(1, 2, 0, 3);
        t.root().TableInsertRow(true);
    });
    QTest::newRow("column left") << Op([](TableDoc &t) { t.root().TableInsertCol(true); });
    QTest::newRow("column right") << Op([](TableDoc &t) { t.root().TableInsertCol(false); });
    QTest::newRow("delete row") << Op([](TableDoc &t) { t.root().TableDeleteRow(); });
    QTest::newRow("delete column") << Op([](TableDoc &t) { t.root().TableDeleteCol(); });
    QTest::newRow("merge") << Op([](TableDoc &t) {
        t.select(1, 2, 0, 2);
        t.root().TableMergeCell();
    });
    QTest::newRow("split into columns") << Op([](TableDoc &t) { t.root().TableSplitCell(); });
    QTest::newRow("split into rows") << Op([](TableDoc &t) {
        // splitCols keeps its default of 2, so this case adds a row and a column in one step,
        // while the case above it adds only a column.
        t.dialogs.splitRows = 2;
        t.root().TableSplitCell();
    });
}

namespace {
// A record that changes nothing, to fill the history.
class FillerMacro : public CMacroBase
{
public:
    // The flag groups records into undo steps: true opens a new step, false joins the record to
    // the step before it.
    explicit FillerMacro(bool stepStart) { m_bStepStart = stepStart; }
    void Undo() override {}
    void Redo() override {}
};

// The command on a 3 x 3 table with the caret in row 2, its step undone,
// redone and undone again: the lines and the caret each time as before
// and after the command, with records left in the history.
void roundTrip(TableDoc &t, const Op &op, int records)
{
    // An op makes the selection it needs by itself, which does not disturb this picture because
    // lines() leaves selections out. A failing check returns from this helper only, so callers
    // should make it their last call.
    const QString before = t.lines();
    const QString caretBefore = t.current();
    op(t);
    const QString after = t.lines();
    const QString caretAfter = t.current();
    // A command that did nothing would pass all the comparisons below, so a real change is
    // required first.
    QVERIFY2(after != before, "the command changed nothing");
    QCOMPARE(t.root().m_undoHistory.Count(), records);
    t.root().OnUndo();
    QCOMPARE(t.lines(), before);
    QCOMPARE(t.current(), caretBefore);
    t.root().OnRedo();
    QCOMPARE(t.lines(), after);
    QCOMPARE(t.current(), caretAfter);
    // A second undo shows that redo left the record in a usable state and not just the right text
    // on the lines.
    t.root().OnUndo();
    QCOMPARE(t.lines(), before);
}
} // namespace

void tst_TableCommands::undoRedoRoundTrip()
{
    QFETCH(Op, op);
    TableDoc t;
    t.table(3, 3);
    // Different letters along the diagonal let lines() tell rows and columns apart. The last
    // type() also leaves the history empty, so the count of 1 below means that the whole command
    // fits in one record.
    t.type(t.cell(1, 0), QStringLiteral("a"));
    t.type(t.cell(2, 1), QStringLiteral("b"));
    t.type(t.cell(3, 2), QStringLiteral("c"));
    t.enter(2, 1);
    roundTrip(t, op, 1);
}

// A row deleted when the history is at its limit, its oldest step of two
// records dropped for the row's record: redo still puts the caret where
// the command left it.
void tst_TableCommands::deleteRowAtTheHistoryLimit()
{
    TableDoc t;
    t.table(3, 3);
    t.type(t.cell(1, 0), QStringLiteral("a"));
    t.type(t.cell(2, 1), QStringLiteral("b"));
    t.enter(2, 1);
    CUndoHistory &history = t.root().m_undoHistory;
    history.Clear();
    QVERIFY(history.Add(new FillerMacro(true)));
    QVERIFY(history.Add(new FillerMacro(false)));
    // Two records of the first step plus kMaxRecords - 1 single ones are one more than the limit.
    // The row's record makes it two more, and once the first step has gone with both its records,
    // exactly kMaxRecords are left.
    for (int i = 0; i < CUndoHistory::kMaxRecords - 1; ++i)
        QVERIFY(history.Add(new FillerMacro(true)));
    roundTrip(t, [](TableDoc &d) { d.root().TableDeleteRow(); }, CUndoHistory::kMaxRecords);
}

void tst_TableCommands::mergeBlock()
{
    TableDoc t;
    t.table(3, 3);
    t.type(t.cell(1, 1), QStringLiteral("keep"));
    t.type(t.cell(2, 0), QStringLiteral("gone"));
    t.enter(1, 0);
    t.select(1, 2, 0, 2);
    t.root().TableMergeCell();
    // Merging cells 0 and 1 removes the edge between them and keeps the outer one at 6666. Both
    // merged rows must end up with the same edges, while row 3 keeps its three cells.
    QCOMPARE(t.row(1)->m_pColX, (QVector<qint32>{0, 6666, 10000}));
    QCOMPARE(t.row(2)->m_pColX, (QVector<qint32>{0, 6666, 10000}));
    QCOMPARE(t.cell(1, 0)->m_nMerge, qint16(1));
    QCOMPARE(t.cell(2, 0)->m_nMerge, qint16(-2));
    QCOMPARE(t.cell(2, 0)->m_strText, QStringLiteral("\r"));
    // A cell is 100 units narrower than its column, matching the inset of 50 on its left.
    QCOMPARE(t.cell(1, 0)->m_nWidth, 6666 - 100);
    // The selection shrinks to the source cell in row 1 and row 2 keeps none, so a two-row block
    // is not counted as two cells.
    QCOMPARE(int(t.row(1)->m_nSelCount), 1);
    QCOMPARE(int(t.row(2)->m_nSelCount), 0);
    QCOMPARE(t.row(3)->m_ppCell.size(), 3);
    QCOMPARE(t.current(), QStringLiteral("1:0"));
    // The merged block counts as one selected cell for single-cell commands.
    QCOMPARE(t.root().IsSelectOnlyOneTableCell(), t.cell(1, 0));
}

void tst_TableCommands::mergeWholeRows()
{
    TableDoc t;
    t.table(3, 3);
    t.enter(1, 0);
    t.select(1, 2, 0, 3);
    // The heights are read before the merge because the second row's line is gone after it. With
    // no cell left beside the block, the two rows become a single one: merge value 0, one cell and
    // the summed height, also kept as the minimum.
    const long sum = t.root().GetLineHeight(1) + t.root().GetLineHeight(2);
    t.root().TableMergeCell();
    QCOMPARE(t.row(1)->m_ppCell.size(), 1);
    QCOMPARE(t.cell(1, 0)->m_nMerge, qint16(0));
    QCOMPARE(long(t.row(1)->m_nMinHeight), sum);
    QCOMPARE(long(t.row(1)->m_nHeight), sum);
    QCOMPARE(t.root().GetLineHeight(1), sum);
    QVERIFY2(t.row(2) && t.row(2)->m_ppCell.size() == 3, "the third row moved up to line 2");
    QVERIFY(!t.row(3));
    t.root().OnUndo();
    QCOMPARE(t.row(3)->m_ppCell.size(), 3);
    QCOMPARE(t.row(1)->m_ppCell.size(), 3);
}

void tst_TableCommands::deleteBottomRowOfMergedBlock_data()
{
    QTest::addColumn<int>("blockRows");
    QTest::addColumn<bool>("byText");
    QTest::addColumn<QString>("column");
    // The first column of the table's rows after the deletion.
    QTest::newRow("two rows, row command") << 2 << false << "0src,0,0";
    // A block of three rows holds 2, -1, -2. Without its bottom row the source counts one row less
    // and the middle cell becomes the last one, giving 1, -2. The final 0 is the table's fourth
    // row, which was outside the block.
    QTest::newRow("three rows, row command") << 3 << false << "1src,-2,0";
    QTest::newRow("two rows, text selection") << 2 << true << "0src,0,0";
    // The block fills the table with 3, -1, -1, -2 and comes down to 2, -1, -2, with no row below
    // it to move up.
    QTest::newRow("last row of the table") << 4 << false << "2src,-1,-2";
}

// Deleting the bottom row of a vertically merged block shrinks the block:
// the source cell keeps its text and spans only the rows that are left.
// Undo brings back the row and the merge as they were.
void tst_TableCommands::deleteBottomRowOfMergedBlock()
{
    QFETCH(int, blockRows);
    QFETCH(bool, byText);
    QFETCH(QString, column);
    TableDoc t;
    t.table(4, 2);
    t.type(t.cell(1, 0), QStringLiteral("src"));
    t.enter(1, 0);
    t.select(1, blockRows, 0, 1);
    t.root().TableMergeCell();
    // Without the selection the row command goes by the caret's row. The cleared history makes the
    // deletion the only step, so undo has to stop at the merged state kept in before.
    t.root().CancelSelectTable();
    t.root().m_undoHistory.Clear();
    const QString before = t.lines();
    const long bottom = blockRows;
    if (byText) {
        // Here the root is the current area and its text block runs from the start to the end of
        // the row's line. The row is deleted as text, without the table command, and the merged
        // block has to shrink on this path too.
        t.root().m_pCurTypesetArea = &t.root();
        t.root().m_nCaretPos = t.root().GetLineStart(bottom);
        t.root().m_nBlockStart = t.root().GetLineEnd(bottom);
        t.root().Char(QChar(), 14);
    } else {
        t.enter(bottom, 1);
        t.root().TableDeleteRow();
    }
    // The loop ends at the first line that is not a row, so the joined string checks the number of
    // rows left as well as their values.
    QStringList first;
    for (long l = 1; t.row(l); ++l)
        first << QStringLiteral("%1%2").arg(t.cell(l, 0)->m_nMerge).arg(t.cell(l, 0)->m_strText.chopped(1));
    QCOMPARE(first.join(','), column);
    const QString after = t.lines();
    t.root().OnUndo();
    QCOMPARE(t.lines(), before);
    t.root().OnRedo();
    QCOMPARE(t.lines(), after);
    t.root().OnUndo();
    QCOMPARE(t.lines(), before);
}

void tst_TableCommands::mergeRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::newRow("one cell") << 0 << "IDS_TABLE_MERGE_ONLYONE";
    QTest::newRow("rows with other edges") << 1 << "IDS_TABLE_MERGE_FAIL";
}

void tst_TableCommands::mergeRefused()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    TableDoc t;
    t.table(2, 3);
    t.enter(1, 0);
    if (kind == 0) {
        t.select(1, 1, 1, 1);
    } else {
        // The select helper gives the same columns to all its rows, so row 2 is set by hand.
        // Columns 0 and 1 above and 1 and 2 below have different outer edges and form no rectangle
        // to merge.
        t.select(1, 1, 0, 2);
        t.row(2)->m_nSelStart = 1;
        t.row(2)->m_nSelCount = 2;
    }
    const QString before = t.lines();
    const int records = t.root().m_undoHistory.Count();
    t.root().TableMergeCell();
    // Comparing the whole list also proves that the refusal is reported just once.
    QCOMPARE(t.dialogs.messages, QStringList{key});
    QCOMPARE(t.lines(), before);
    QCOMPARE(t.root().m_undoHistory.Count(), records);
}

void tst_TableCommands::splitPlainCell()
{
    TableDoc t;
    t.table(2, 3);
    t.enter(1, 1);
    t.dialogs.splitRows = 2;
    t.dialogs.splitCols = 3;
    t.root().TableSplitCell();
    QCOMPARE(t.dialogs.blockRows, 1);
    QVERIFY2(t.row(3), "one row was added under the split cell's row");
    for (long l : {1, 2})
        QCOMPARE(t.row(l)->m_ppCell.size(), 5);
    // The other cells of the split row now span the new row too.
    QCOMPARE(t.cell(1, 0)->m_nMerge, qint16(1));
    QCOMPARE(t.cell(2, 0)->m_nMerge, qint16(-2));
    QCOMPARE(t.cell(1, 4)->m_nMerge, qint16(1));
    QCOMPARE(t.cell(2, 4)->m_nMerge, qint16(-2));
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(t.cell(1, k)->m_nMerge, qint16(0));
        QCOMPARE(t.cell(2, k)->m_nMerge, qint16(0));
    }
    QCOMPARE(t.row(3)->m_ppCell.size(), 3);
    QCOMPARE(t.current(), QStringLiteral("1:1"));
    const QString after = t.lines();
    t.root().OnUndo();
    QCOMPARE(t.row(1)->m_ppCell.size(), 3);
    QVERIFY(!t.row(3));
    t.root().OnRedo();
    QCOMPARE(t.lines(), after);
}

void tst_TableCommands::splitMergedBlock()
{
    TableDoc t;
    t.table(4, 2);
    t.enter(1, 0);
    t.select(1, 4, 0, 1);
    t.root().TableMergeCell();
    QCOMPARE(t.cell(1, 0)->m_nMerge, qint16(3));
    t.dialogs.splitRows = 2;
    t.dialogs.splitCols = 2;
    t.root().TableSplitCell();
    // The dialog is told how many rows the cell spans: 4 for this block, 1 for the plain cell in
    // splitPlainCell.
    QCOMPARE(t.dialogs.blockRows, 4);
    // Four rows split into two parts give two blocks of two rows, each with 1 above -2, and both
    // new columns follow the same pattern.
    const QVector<qint16> merges{1, -2, 1, -2};
    for (long l = 1; l <= 4; ++l) {
        QCOMPARE(t.row(l)->m_ppCell.size(), 3);
        QCOMPARE(t.cell(l, 0)->m_nMerge, merges.at(int(l - 1)));
        QCOMPARE(t.cell(l, 1)->m_nMerge, merges.at(int(l - 1)));
    }
    // Rows that do not divide the block are refused.
    t.dialogs.splitRows = 3;
    const QString before = t.lines();
    // After the first split the caret's cell spans only two rows, which three parts cannot divide
    // evenly.
    t.enter(1, 0);
    t.root().CancelSelectTable();
    t.root().TableSplitCell();
    QCOMPARE(t.lines(), before);
}

void tst_TableCommands::biasHead()
{
    TableDoc t;
    t.table(2, 3);
    t.type(t.cell(1, 1), QStringLiteral("text"));
    t.enter(1, 1);
    // This keystroke comes after type() has cleared the history, so it leaves typing to undo that
    // is separate from the header's step.
    t.root().OnChar(QChar('x'));
    const int records = t.root().m_undoHistory.Count();
    t.root().TableBiasHead();
    QVERIFY(t.cell(1, 1)->m_pBiasHead);
    QCOMPARE(int(t.cell(1, 1)->m_pBiasHead->m_nStyle), 2);
    QCOMPARE(t.cell(1, 1)->m_strText, QStringLiteral("\r"));
    // One undo step: undo brings the text back without the header, redo
    // takes it again, and the typing before stays undoable.
    QCOMPARE(t.root().m_undoHistory.Count(), records + 1);
    t.root().OnUndo();
    QVERIFY(!t.cell(1, 1)->m_pBiasHead);
    QCOMPARE(t.cell(1, 1)->m_strText, QStringLiteral("textx\r"));
    t.root().OnRedo();
    QVERIFY(t.cell(1, 1)->m_pBiasHead);
    QCOMPARE(t.cell(1, 1)->m_strText, QStringLiteral("\r"));
    // The first undo takes the header away again, the second the typed x, which leaves "text". The
    // two redos then bring the header back, since the removal below needs one to take away.
    t.root().OnUndo();
    t.root().OnUndo();
    QCOMPARE(t.cell(1, 1)->m_strText, QStringLiteral("text\r"));
    t.root().OnRedo();
    t.root().OnRedo();
    // Taking the header away is a step of its own.
    t.enter(1, 1);
    t.dialogs.headDefined = false;
    t.root().TableBiasHead();
    QVERIFY(!t.cell(1, 1)->m_pBiasHead);
    t.root().OnUndo();
    QVERIFY(t.cell(1, 1)->m_pBiasHead);
}

void tst_TableCommands::fontDialogInCell_data()
{
    QTest::addColumn<bool>("header");
    QTest::newRow("cell with a diagonal header") << true;
    QTest::newRow("plain cell") << false;
}

// Without a selection the font dialog sets the diagonal header's font in a
// cell that has one, and the typing font elsewhere.
void tst_TableCommands::fontDialogInCell()
{
    QFETCH(bool, header);
    TableDoc t;
    t.table(2, 3);
    t.enter(1, 1);
    CTableCell *cell = t.cell(1, 1);
    if (header)
        cell->m_pBiasHead = new tagTableBiasHead;
    // The font ID is noted and the modified flag cleared first, so that whatever differs
    // afterwards comes from OnFont.
    const quint16 caretFont = t.root().m_wCaretFontID;
    t.root().m_bModified = false;

    t.root().OnFont();

    if (header) {
        QCOMPARE(cell->m_pBiasHead->m_font.m_Font.pointSizeF(), 20.0);
        QCOMPARE(t.root().m_wCaretFontID, caretFont);
    } else {
        QVERIFY(t.root().m_wCaretFontID != caretFont);
        QCOMPARE(t.root().GetFontDescr(t.root().m_wCaretFontID)->m_Font.pointSizeF(), 20.0);
    }
    QVERIFY(t.root().m_bModified);
}

void tst_TableCommands::commandsWithoutTable()
{
    TableDoc t;
    t.d.setText(QStringLiteral("plain\r"));
    const QString before = t.lines();
    // The dialogs would answer with ok if they were asked, so any command that went on without a
    // table could show up as changed text, a record or a message.
    t.root().TableInsertRow(false);
    t.root().TableInsertCol(true);
    t.root().TableDeleteRow();
    t.root().TableDeleteCol();
    t.root().TableMergeCell();
    t.root().TableSplitCell();
    t.root().TableBiasHead();
    QCOMPARE(t.lines(), before);
    QCOMPARE(t.root().m_undoHistory.Count(), 0);
    QVERIFY(t.dialogs.messages.isEmpty());
    long first = 0, last = 0;
    QVERIFY(!t.root().GetSelectTableLine(first, last));
    // Since first starts at 0, the -1 shows that the call sets it even when it returns false.
    QCOMPARE(first, -1L);
}

// Characters the Windows-compatible flavour cannot hold are found in cells
// too, and looking for them leaves the caret where it was.
void tst_TableCommands::unstorableCharactersInCells()
{
    TableDoc t;
    t.table(2, 3);
    t.type(t.cell(2, 1), QStringLiteral("a\u0e01"));
    // The caret is in cell 1:0 and the character in 2:1, so the search has to look beyond the
    // current cell, and a caret left behind there would be noticed.
    t.enter(1, 0);
    const QString before = t.current();
    const long caret = t.root().m_nCaretPos;
    const QString listed = t.root().GetNlfUnstorableChars();
    QVERIFY2(listed.contains(QChar(0x0e01)), qPrintable(listed));
    QVERIFY(!listed.contains(QLatin1Char('a')));
    QCOMPARE(t.current(), before);
    QCOMPARE(t.root().m_nCaretPos, caret);
}

QTEST_MAIN(tst_TableCommands)
#include "tst_tablecommands.moc"

