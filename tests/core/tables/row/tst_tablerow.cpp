// Table rows and cells: construction, records, copying, lookups, and the
// tables that live as text lines of a paragraph area.

#include "../../layout/pages/pagestestutil.h"

#include "foundation/drawobjectfactory.h"
#include "tables/exprvalue.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <QtTest>

// Builds table rows in small documents and checks what comes of them: column edges, record bytes,
// copies, and lookups by row, line or sibling. InsertTable on the document root makes the rows and
// GetTableRow finds them again, while recordOf and readRecord carry a row out to bytes and back. A
// row made outside InsertTable gets the root as its m_pParent before it is read, assigned or
// inserted. g_bMissingHigherInfo is a global, so it is cleared right before a read whose effect on
// it is checked.
class tst_TableRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newRowEdges_data();
    void newRowEdges();
    void tooManyCellsRefused();
    void cellRecords_data();
    void cellRecords();
    void rowRoundTrip_data();
    void rowRoundTrip();
    void damagedRows();
    void tableLines();
    void siblingWalk();
    void assignEmptyFontSize();
    void mergesFollowRows();
    void cellValues();
};

void tst_TableRow::initTestCase()
{
    // QtTest runs this slot first, and a skip here skips the whole class, so missing fonts show up
    // as a skip and not as wrong measurements.
    if (TestFonts::latin().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_TableRow::newRowEdges_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("cells");
    // The column step is the body width divided in whole numbers, and the last edge is the body
    // width itself, so the last column takes the remainder. 10001 / 3 gives 3333, hence edges 3333
    // and 6666 and a last column of 3335. Multiplying first, 2 * 10001 / 3, would give 6667.
    QTest::addColumn<QVector<qint32>>("edges");
    // The body is the page width less 1000 of margins.
    QTest::newRow("10001 in 3") << 11001 << 3 << QVector<qint32>{0, 3333, 6666, 10001};
    QTest::newRow("5001 in 5") << 6001 << 5 << QVector<qint32>{0, 1000, 2000, 3000, 4000, 5001};
}

void tst_TableRow::newRowEdges()
{
    QFETCH(int, pageWidth);
    QFETCH(int, cells);
    QFETCH(QVector<qint32>, edges);
    DocRoot d(20000, pageWidth);
    CTable *row = d.root.InsertTable(0, cells, 1, false);
    QVERIFY(row);
    QCOMPARE(row->m_pColX, edges);
    QCOMPARE(row->m_ppCell.size(), cells);
    QCOMPARE(row->m_nWidth, edges.last());
    // A cell starts 50 inside its left edge and is 100 narrower than its column: with 10001 in 3,
    // cell 1 starts at 3383 and is 3333 - 100 = 3233 wide.
    QCOMPARE(row->m_ppCell.at(1)->m_nX, edges.at(1) + 50);
    QCOMPARE(row->m_ppCell.at(1)->m_nWidth, edges.at(2) - edges.at(1) - 100);
    QCOMPARE(row->m_nHeight, row->m_ppCell.at(0)->m_nHeight + 100);
    QCOMPARE(row->m_ppCell.at(0)->GetTable(), row);
}

void tst_TableRow::tooManyCellsRefused()
{
    DocRoot d;
    QVERIFY(!d.root.InsertTable(0, 256, 1, false));
    // The refusal must come before the text is touched, or a row character would be left in the
    // paragraph.
    QCOMPARE(d.root.m_strText, QStringLiteral("\r"));
    CTable row;
    row.m_pParent = &d.root;
    // Init checks the count by itself too, for a row that does not come through InsertTable.
    row.m_nCellCount = 300;
    QVERIFY(!row.Init(240));
    QVERIFY(row.m_ppCell.isEmpty());
    QVERIFY(d.root.InsertTable(0, 255, 1, false));
}

void tst_TableRow::cellRecords_data()
{
    // 0 leaves the cell as made, 1 edits a border and 2 the fill. The two flags say which optional
    // block the record must then have; a cell with default values writes neither.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("borders");
    QTest::addColumn<bool>("fill");
    QTest::newRow("defaults") << 0 << false << false;
    QTest::newRow("bottom border width") << 1 << true << false;
    QTest::newRow("fill") << 2 << false << true;
}

void tst_TableRow::cellRecords()
{
    QFETCH(int, change);
    QFETCH(bool, borders);
    QFETCH(bool, fill);
    DocRoot d;
    CTable *row = d.root.InsertTable(0, 2, 1, false);
    CTableCell *cell = row->m_ppCell.at(0);
    if (change == 1)
        cell->m_border[CTableCell::Bottom].m_nWidth = 50;
    if (change == 2)
        cell->m_fill.m_nColor = 0xff00ff00, cell->m_fill.m_nKind = 1;
    const QByteArray rec = recordOf(*cell);
    QCOMPARE(findTag(rec, DX_TAG_CELL_BORDERS, 40) >= 0, borders);
    // The search covers the whole record, so in the other data rows no field may happen to hold
    // this byte pair.
    QCOMPARE(rec.contains(QByteArray("\xE0\x0B", 2)), fill);
}

void tst_TableRow::rowRoundTrip_data()
{
    QTest::addColumn<bool>("nlf");
    QTest::newRow("native") << false;
    QTest::newRow("windows-compatible") << true;
}

void tst_TableRow::rowRoundTrip()
{
    QFETCH(bool, nlf);
    const bool old = g_bNlfFileFlag;
    // The flag stays the same over the write, the read and the second write; otherwise the two
    // records could not be compared byte by byte.
    g_bNlfFileFlag = nlf;
    DocRoot d;
    CTable *row = d.root.InsertTable(0, 3, 1, false);
    CTableCell *cell = row->m_ppCell.at(1);
    cell->m_border[CTableCell::Left].m_argbColor = 0xff123456;
    cell->m_pBiasHead = new tagTableBiasHead;
    cell->m_pBiasHead->m_nStyle = 2;
    cell->m_pBiasHead->m_strTitle[0] = QStringLiteral("Name");
    cell->m_nMerge = 0;
    row->m_ppCell.at(2)->m_fill.m_nKind = 1;
    row->m_nMinHeight = 900;
    const QByteArray first = recordOf(*row);
    // The factory number has to yield a CTable, since the static_cast below checks nothing.
    std::unique_ptr<CDrawObject> back(DXCreateDrawObject(9700));
    QVERIFY(back);
    back->m_pParent = &d.root;
    g_bMissingHigherInfo = false;
    QVERIFY(readRecord(*back, first));
    QVERIFY(!g_bMissingHigherInfo);
    auto *r = static_cast<CTable *>(back.get());
    QCOMPARE(r->m_pColX, row->m_pColX);
    QCOMPARE(r->m_ppCell.size(), 3);
    QVERIFY(r->m_ppCell.at(1)->m_pBiasHead);
    QCOMPARE(r->m_ppCell.at(1)->m_pBiasHead->m_strTitle[0], QStringLiteral("Name"));
    QCOMPARE(r->m_ppCell.at(1)->m_border[CTableCell::Left].m_argbColor, 0xff123456u);
    // The cells must belong to the row that was read, not to the one that was written.
    QCOMPARE(r->m_ppCell.at(1)->GetTable(), r);
    // Writing the row again also covers what is not compared by name, such as the minimum height
    // of 900 and the fill of cell 2.
    const QByteArray second = recordOf(*back);
    g_bNlfFileFlag = old;
    const QString diff = firstDifference(first, second);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Cut records and cell counts beyond what a row holds or the record could
// carry give rows without cells, never a crash.
void tst_TableRow::damagedRows()
{
    DocRoot d;
    CTable *row = d.root.InsertTable(0, 2, 1, false);
    const QByteArray good = recordOf(*row);
    // The cell count lies 6 bytes after the start of this marker, low byte first.
    const int at = good.indexOf(QByteArray("\xB8\x0B", 2));
    QVERIFY(at > 0);
    QVector<QByteArray> bad;
    // 256 is the count InsertTable refuses, 3 is allowed but one more than the record carries, and
    // 60000 is far beyond both.
    for (quint16 n : {quint16(256), quint16(3), quint16(60000)}) {
        QByteArray b = good;
        b[at + 6] = char(n & 0xFF);
        b[at + 7] = char(n >> 8);
        bad << b;
    }
    // Starts with the empty record and goes on with the first 5, 10, 15 bytes, so the cuts fall
    // within fields as well as between them.
    for (int n = 0; n < good.size(); n += 5)
        bad << good.left(n);
    for (const QByteArray &b : qAsConst(bad)) {
        CTable back;
        back.m_pParent = &d.root;
        // The result is ignored on purpose: a damaged record may be refused or partly read, and
        // what counts is the state it leaves.
        readRecord(back, b);
        QVERIFY(back.m_ppCell.size() <= CTable::kMaxCells);
        // There is one more edge than there are cells, so a row without cells still has a single
        // edge.
        QCOMPARE(back.m_pColX.size(), back.m_ppCell.size() + 1);
        QVERIFY(int(back.m_nSelStart) + back.m_nSelCount <= back.m_ppCell.size());
        // The damaged row must also survive being written; the bytes themselves do not matter.
        recordOf(back);
    }
    // A record with an unknown block is read; block 3010 is skipped quietly.
    CTable plain;
    plain.m_pParent = &d.root;
    g_bMissingHigherInfo = false;
    QVERIFY(readRecord(plain, good));
    QVERIFY(!g_bMissingHigherInfo);
}

void tst_TableRow::tableLines()
{
    DocRoot d;
    d.setText(QStringLiteral("abcdef\r"));
    d.root.m_nCaretPos = 3;
    CTable *first = d.root.InsertTable(3, 4, 3, true);
    QVERIFY(first);
    // The seven new characters add up as two for each of the three rows, plus one paragraph mark
    // that closes "abc" above the table.
    QCOMPARE(d.root.m_strText.size(), 7 + 7);
    QCOMPARE(d.root.GetTableRow(0), first);
    QVERIFY(d.root.GetTableRow(2));
    QVERIFY(!d.root.GetTableRow(3));
    int tableLines = 0;
    for (long i = 0; i < d.root.GetLineCount(); ++i)
        tableLines += d.root.IsTableLine(i) ? 1 : 0;
    QCOMPARE(tableLines, 3);
    QVERIFY(!d.root.IsTableLine(0));
    QVERIFY(d.root.IsTableLine(1));
    QCOMPARE(d.root.GetTableRow(2)->GetRow(), quint16(2));
    // A second table after one ordinary line continues the row numbers.
    CTable *second = d.root.InsertTable(d.root.m_strText.size() - 1, 2, 2, true);
    QVERIFY(second);
    QCOMPARE(d.root.GetTableRow(3), second);
    QCOMPARE(second->GetRow(), quint16(3));
    QCOMPARE(second->GetFirstSiblingTable(), second);
    QCOMPARE(first->GetLastSiblingTable(), d.root.GetTableRow(2));
    // One row inserted inside a paragraph goes before that paragraph.
    auto *single = new CTable;
    single->m_pParent = &d.root;
    single->m_nCellCount = 1;
    const long at = d.root.m_strText.size() - 2;
    // Finds the mark that ends the previous paragraph and steps past it. With no such mark,
    // lastIndexOf gives -1 and the start is 0.
    const long paraStart = d.root.m_strText.lastIndexOf(QChar(13), int(at) - 1) + 1;
    d.root.InsertTable(int(at), single);
    QCOMPARE(d.root.GetDrawObject(paraStart), static_cast<CDrawObject *>(single));
}

void tst_TableRow::siblingWalk()
{
    DocRoot d;
    CTable *first = d.root.InsertTable(0, 2, 5, false);
    QVERIFY(first);
    CTable *rows[5];
    for (int i = 0; i < 5; ++i)
        rows[i] = d.root.GetTableRow(i);
    // The walk keeps its place in this variable, which GetSiblingTables moves on with each call,
    // so it must start at the row's own line.
    long line = rows[2]->m_nAnchorLine;
    QVector<CTable *> seen;
    for (CTable *p = rows[2]->GetSiblingTables(line); p; p = rows[2]->GetSiblingTables(line))
        seen << p;
    // The walk goes up from row 2 to the top, then down from below it, and leaves out row 2
    // itself. The extra parentheses keep the macro from splitting at the commas.
    QCOMPARE(seen, (QVector<CTable *>{rows[1], rows[0], rows[3], rows[4]}));
    QCOMPARE(rows[3]->GetPrevTable(), rows[2]);
    QCOMPARE(rows[3]->GetNextTable(), rows[4]);
    QCOMPARE(rows[4]->GetFirstSiblingTable(), rows[0]);
}

void tst_TableRow::assignEmptyFontSize()
{
    DocRoot d;
    auto *f = new CFontDescr;
    f->m_Font = QFont(TestFonts::latin());
    f->m_Font.setPointSizeF(10.5);
    d.root.m_arrFontDescr.append(f);
    CTable *row = d.root.InsertTable(0, 2, 1, false);
    CTableCell *src = row->m_ppCell.at(1);
    src->m_arrwFontDsr.last() = 1;
    src->m_nMerge = 2;
    src->m_border[CTableCell::Top].m_nWidth = 70;
    src->m_pBiasHead = new tagTableBiasHead;
    // Declared after the document, so it is destroyed while its parent still exists.
    CTable copy;
    copy.m_pParent = &d.root;
    // AssignEmpty takes over merge and borders but not the bias head; Assign below takes that too.
    copy.AssignEmpty(row);
    QCOMPARE(copy.m_ppCell.size(), 2);
    CTableCell *c = copy.m_ppCell.at(1);
    QCOMPARE(c->m_nMerge, qint16(2));
    QCOMPARE(c->m_border[CTableCell::Top].m_nWidth, quint16(70));
    QVERIFY(!c->m_pBiasHead);
    // The new cell was made at 210 twips: its font is 10.5 pt.
    CFontDescr *made = d.root.GetFontDescr(c->m_arrwFontDsr.last());
    QVERIFY(made);
    QCOMPARE(made->m_Font.pointSizeF(), 10.5);
    CTable full;
    full.m_pParent = &d.root;
    full.Assign(row);
    QVERIFY(full.m_ppCell.at(1)->m_pBiasHead);
    QCOMPARE(full.m_ppCell.at(1)->m_pParent, static_cast<CDrawObject *>(&full));
}

void tst_TableRow::mergesFollowRows()
{
    DocRoot d;
    d.root.InsertTable(0, 2, 3, false);
    CTable *r0 = d.root.GetTableRow(0), *r1 = d.root.GetTableRow(1), *r2 = d.root.GetTableRow(2);
    // A positive value counts the rows covered below, -1 marks a covered cell with more to follow,
    // and -2 the last covered one. Here the merge of rows 0 and 1 grows to take in row 2: 1, -2,
    // -1 becomes 2, -1, -2.
    r0->m_ppCell.at(0)->m_nMerge = 1;
    r1->m_ppCell.at(0)->m_nMerge = -2;
    // A row below whose cell is covered joins the merge.
    r2->m_ppCell.at(0)->m_nMerge = -1;
    d.root.AdjustMergeTableCell(r1->m_nAnchorLine);
    QCOMPARE(r0->m_ppCell.at(0)->m_nMerge, qint16(2));
    QCOMPARE(r1->m_ppCell.at(0)->m_nMerge, qint16(-1));
    QCOMPARE(r2->m_ppCell.at(0)->m_nMerge, qint16(-2));
    // The last row starts no merge.
    r2->m_ppCell.at(1)->m_nMerge = 3;
    d.root.AdjustMergeTableCell(0);
    QCOMPARE(r2->m_ppCell.at(1)->m_nMerge, qint16(0));
}

void tst_TableRow::cellValues()
{
    DocRoot d;
    d.root.InsertTable(0, 2, 1, false);
    CTableCell *cell = d.root.GetTableRow(0)->m_ppCell.at(0);
    cell->m_strText = QStringLiteral("12.5\r");
    // One font number for each character, the closing mark included: "12.5" and the mark make 5.
    cell->m_arrwFontDsr = QVector<quint16>(5, 0);
    tagValue v;
    QCOMPARE(d.root.GetCellValue(v, 0, 0), 0);
    QCOMPARE(v.dValue, 12.5);
    cell->m_pFormulaCode = QByteArray("\x1a", 1);
    // With formula code present, the stored result kind is returned, although the text still reads
    // 12.5.
    cell->m_nResultKind = 3;
    QCOMPARE(d.root.GetCellValue(v, 0, 0), 3);
    // The table has row 0 and columns 0 and 1, so column 2 and row 1 are just outside it; both
    // give 4.
    QCOMPARE(d.root.GetCellValue(v, 0, 2), 4);
    QCOMPARE(d.root.GetCellValue(v, 1, 0), 4);
}

QTEST_MAIN(tst_TableRow)
#include "tst_tablerow.moc"
