// Column sections of the document body: snaking and balancing, the section
// tables, line rectangles, records, and local re-layout against full layout.

#include "../../tables/edit/tablecmdtestutil.h"

#include "foundation/geometryobject.h"

#include <QtCore/QRandomGenerator>
#include <QtTest>

namespace {

QVector<int> columnsOf(CDXDraTypesetArea &r, long from, long to)
{
    QVector<int> out;
    for (long i = from; i < to; ++i)
        out << int(r.GetLineColumn(i));
    return out;
}

// Everything a layout decides, to compare two layouts.
QString layoutOf(CDXDraTypesetArea &r)
{
    QStringList s;
    for (long i = 0; i < r.GetLineCount(); ++i)
        s << QStringLiteral("%1:%2/%3/%4/%5").arg(r.GetLineEnd(i)).arg(r.GetLineYPos(i)).arg(r.GetLineHeight(i))
                .arg(r.GetLineAscent(i)).arg(r.GetLineColumn(i));
    QStringList p;
    for (qint32 e : qAsConst(r.m_arrdwEndLineOfPage))
        p << QString::number(e);
    QStringList c;
    for (int e : qAsConst(r.m_arrSectionEnd))
        c << QString::number(e);
    return s.join(' ') + " | pages " + p.join(',') + " | sections " + c.join(',');
}

// A wrapped 1000 x 2000 shape with its top-left at the body point `at`.
CGeometryObject *addWrapped(DocRoot &d, QPoint at, unsigned char relation = 0x30)
{
    struct Shape : CGeometryObject
    {
        Shape() : CGeometryObject(4, 1000, 2000) {}
        int GetClass() override { return 100; }
        QRect GetRegionRect() override { return CDrawObject::GetRect(); }
    };
    auto *s = new Shape;
    s->m_pParent = &d.root;
    s->SetTextRelation(relation);
    d.root.m_arrAroundObject.append(s);
    d.root.SetDrawObjectPos(at, s);
    d.root.ChangeAroundBlock(s, 0);
    return s;
}

} // namespace

class tst_Columns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newBodyTables();
    void balancing_data();
    void balancing();
    void lastSectionFillsColumns();
    void lineRectOfColumn();
    void insertAndRemoveLines();
    void columnCommand();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void damagedSectionRecord();
    void textFlowsAroundBlocksInColumns_data();
    void textFlowsAroundBlocksInColumns();
    void relayoutMatchesFullLayout_data();
    void relayoutMatchesFullLayout();
    void narrowerThenWiderAgain_data();
    void narrowerThenWiderAgain();
};

void tst_Columns::initTestCase()
{
    if (TestFonts::latin().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_Columns::newBodyTables()
{
    DocRoot d;
    QCOMPARE(d.root.m_arrSectionEnd, QVector<int>{1});
    QCOMPARE(d.root.m_arrSectionInfo.size(), 1);
    QVERIFY(!d.root.m_arrSectionInfo.at(0));
    QCOMPARE(d.root.GetLineColumn(0), 0L);
    QVERIFY(d.root.HasFixedWidth());
    QCOMPARE(d.root.GetClass(), 9805);
}

void tst_Columns::balancing_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QVector<int>>("columns");
    QTest::newRow("six lines") << 6 << QVector<int>{0, 0, 0, 1, 1, 1};
    QTest::newRow("five lines") << 5 << QVector<int>{0, 0, 0, 1, 1};
    QTest::newRow("two lines") << 2 << QVector<int>{0, 1};
    QTest::newRow("one line") << 1 << QVector<int>{0};
    QTest::newRow("seven lines") << 7 << QVector<int>{0, 0, 0, 0, 1, 1, 1};
}

// A section followed by more text is balanced: column 0 takes the fewest
// lines for which the rest fits beside it.
void tst_Columns::balancing()
{
    QFETCH(int, lines);
    QFETCH(QVector<int>, columns);
    DocRoot d;
    d.setText(DocRoot::paragraphs(lines, QStringLiteral("after\rmore\r")));
    d.makeSection(0, lines, {4000, 4000}, {0, 500});
    QCOMPARE(columnsOf(d.root, 0, lines), columns);
    const long h = d.lineHeight();
    const int inFirst = columns.count(0);
    // Column 1 starts at the top of the section.
    if (inFirst < lines)
        QCOMPARE(d.root.GetLineYPos(inFirst), d.root.GetLineYPos(0));
    // The text after the section starts below column 0.
    QCOMPARE(d.root.GetLineYPos(lines), d.root.GetLineYPos(0) + inFirst * h);
    QCOMPARE(d.root.GetLineColumn(lines), 0L);
    // Column 1 lines sit right of the gap.
    if (inFirst < lines)
        QCOMPARE(d.root.GetLineRect(inFirst).left(), 4500);
}

void tst_Columns::lastSectionFillsColumns()
{
    // A page that holds four lines; six lines in the last section.
    DocRoot probe;
    probe.setText(QStringLiteral("x\r"));
    const long h = probe.lineHeight();
    DocRoot d(qint32(1000 + 4 * h + h / 2));
    d.setText(DocRoot::paragraphs(6));
    d.makeSection(0, 6, {4000, 4000}, {0, 500});
    QCOMPARE(columnsOf(d.root, 0, 6), (QVector<int>{0, 0, 0, 0, 1, 1}));
    QCOMPARE(d.root.GetLineYPos(4), d.root.GetLineYPos(0));
    QCOMPARE(d.root.m_arrdwEndLineOfPage.size(), 1);
    // Ten lines: after the last column the text goes on in column 0 of the
    // next page.
    DocRoot e(qint32(1000 + 4 * h + h / 2));
    e.setText(DocRoot::paragraphs(10));
    e.makeSection(0, 10, {4000, 4000}, {0, 500});
    QCOMPARE(columnsOf(e.root, 0, 10), (QVector<int>{0, 0, 0, 0, 1, 1, 1, 1, 0, 0}));
    QCOMPARE(e.root.m_arrdwEndLineOfPage, (QVector<qint32>{8, 10}));
    QCOMPARE(e.root.GetLineYPos(8), e.root.m_nPageHeight + e.root.m_nTopMargin);
}

void tst_Columns::lineRectOfColumn()
{
    DocRoot d(20000, 20000);
    d.setText(DocRoot::paragraphs(4, QStringLiteral("tail\r")));
    d.makeSection(0, 4, {4000, 4000, 4000}, {100, 500, 500});
    d.root.m_arrwLineColumn[1] = 2;
    const QRect rc = d.root.GetLineRect(1);
    QCOMPARE(rc.left(), 9100);
    QCOMPARE(rc.right(), 13100);
    CColumnAreaInfo one;
    one.m_arrwWidth = {4000};
    one.m_arrwGap = {0};
    QVERIFY(one == nullptr);
    QVERIFY(!(*d.root.m_arrSectionInfo.at(0) == nullptr));
}

void tst_Columns::insertAndRemoveLines()
{
    DocRoot d;
    d.setText(DocRoot::paragraphs(6));
    d.makeSection(0, 3, {4000, 4000}, {0, 500});
    QCOMPARE(d.root.m_arrSectionEnd, (QVector<int>{3, 6}));
    // A line inserted at the boundary joins the following section.
    d.root.InsertLine(3, d.root.GetLineEnd(2), 100, 100);
    QCOMPARE(d.root.m_arrSectionEnd, (QVector<int>{3, 7}));
    QCOMPARE(d.root.m_arrwLineColumn.size(), 7);
    // At the document end it joins the last section.
    d.root.InsertLine(7, d.root.GetLineEnd(6), 100, 100);
    QCOMPARE(d.root.m_arrSectionEnd, (QVector<int>{3, 8}));
    // A removal that covers a whole section removes it with its settings.
    QVERIFY(d.root.RemoveLine(0, 3));
    QCOMPARE(d.root.m_arrSectionEnd, QVector<int>{5});
    QCOMPARE(d.root.m_arrSectionInfo.size(), 1);
    QVERIFY(!d.root.m_arrSectionInfo.at(0));
    // A section that keeps lines keeps its settings.
    DocRoot e;
    e.setText(DocRoot::paragraphs(6));
    e.makeSection(0, 3, {4000, 4000}, {0, 500});
    QVERIFY(e.root.RemoveLine(2, 1));
    QCOMPARE(e.root.m_arrSectionEnd, (QVector<int>{2, 5}));
    QVERIFY(e.root.m_arrSectionInfo.at(0));
    QVERIFY(!e.root.RemoveLine(40, 1));
    QCOMPARE(e.root.m_arrSectionEnd, (QVector<int>{2, 5}));
}

void tst_Columns::columnCommand()
{
    DocRoot d;
    d.setText(DocRoot::paragraphs(4));
    CColumnAreaInfo two;
    two.m_arrwWidth = {4000, 4000};
    two.m_arrwGap = {0, 500};
    // Mode 0: a new one-line section at the caret.
    d.root.m_nCaretPos = d.root.GetLineStart(2);
    d.root.ColumnTypeset(0, &two);
    QCOMPARE(d.root.m_strText.size(), DocRoot::paragraphs(4).size() + 2);
    QCOMPARE(d.root.m_arrSectionEnd.size(), 3);
    QVERIFY(!d.root.m_arrSectionInfo.at(0));
    QVERIFY(d.root.m_arrSectionInfo.at(1));
    QCOMPARE(d.root.m_arrSectionEnd.at(1) - d.root.m_arrSectionEnd.at(0), 1);
    // Mode 1 with a single column deletes the settings.
    d.root.m_nCaretPos = d.root.GetLineStart(d.root.m_arrSectionEnd.at(0));
    d.root.ColumnTypeset(1, nullptr);
    QVERIFY(!d.root.m_arrSectionInfo.at(1));
    // Mode 2: the selected paragraphs become one section.
    DocRoot e;
    e.setText(DocRoot::paragraphs(8));
    e.root.m_nBlockStart = e.root.GetLineStart(2) + 1;
    e.root.m_nCaretPos = e.root.GetLineStart(4) + 1;
    e.root.ColumnTypeset(2, &two);
    QCOMPARE(e.root.m_arrSectionEnd, (QVector<int>{2, 5, 8}));
    QVERIFY(e.root.m_arrSectionInfo.at(1) && !e.root.m_arrSectionInfo.at(0) && !e.root.m_arrSectionInfo.at(2));
}

void tst_Columns::recordsRoundTrip_data()
{
    QTest::addColumn<bool>("nlf");
    QTest::newRow("native") << false;
    QTest::newRow("windows-compatible") << true;
}

void tst_Columns::recordsRoundTrip()
{
    QFETCH(bool, nlf);
    const bool old = g_bNlfFileFlag;
    g_bNlfFileFlag = nlf;
    DocRoot d(6000);
    d.setText(DocRoot::paragraphs(20));
    d.makeSection(3, 11, {3000, 3000, 2000}, {0, 500, 400});
    QVERIFY(d.root.GetLineColumn(5) != 0 || d.root.GetLineColumn(9) != 0);
    const QByteArray first = recordOf(d.root);
    QVERIFY(findTag(first, DX_TAG_LINECOLUMNS, quint32(2 * d.root.GetLineCount())) >= 0);
    DocRoot e(6000, 10000, false);
    QVERIFY(readRecord(e.root, first));
    QCOMPARE(e.root.m_arrSectionEnd, d.root.m_arrSectionEnd);
    QCOMPARE(e.root.m_arrwLineColumn, d.root.m_arrwLineColumn);
    QVERIFY(e.root.m_arrSectionInfo.at(1));
    QCOMPARE(e.root.m_arrSectionInfo.at(1)->m_arrwGap, (QVector<unsigned short>{0, 500, 400}));
    const QByteArray second = recordOf(e.root);
    g_bNlfFileFlag = old;
    const QString diff = firstDifference(first, second);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Counts in record 1023 never reach past the bytes of the record.
void tst_Columns::damagedSectionRecord()
{
    DocRoot d(6000);
    d.setText(DocRoot::paragraphs(12));
    d.makeSection(2, 8, {3000, 3000}, {0, 500});
    const QByteArray good = recordOf(d.root);
    const int at = good.indexOf(QByteArray("\xFF\x03", 2));
    QVERIFY(at > 0);
    QVector<QByteArray> bad;
    for (quint32 count : {0u, 1u, 1000000u, 0xFFFFFFFFu}) {
        QByteArray b = good;
        for (int k = 0; k < 4; ++k)
            b[at + 6 + k] = char((count >> (8 * k)) & 0xFF);
        bad << b;
    }
    QByteArray pairs = good;
    pairs[at + 14] = char(0xFF);
    pairs[at + 15] = char(0xFF);
    bad << pairs;
    for (int n = at; n < good.size(); n += 2)
        bad << good.left(n);
    for (const QByteArray &b : qAsConst(bad)) {
        DocRoot e(6000, 10000, false);
        readRecord(e.root, b);
        QVERIFY(!e.root.m_arrSectionEnd.isEmpty());
        QCOMPARE(e.root.m_arrSectionEnd.size(), e.root.m_arrSectionInfo.size());
        QCOMPARE(long(e.root.m_arrSectionEnd.last()), std::max<long>(1, e.root.GetLineCount()));
        QCOMPARE(long(e.root.m_arrwLineColumn.size()), e.root.GetLineCount());
        e.root.Typeset(DX_TYPESET_ALL, -1);
        recordOf(e.root);
    }
}

void tst_Columns::textFlowsAroundBlocksInColumns_data()
{
    // Columns [0, 4000] and [5000, 9000]; the shape's left edge and which
    // column it stands in.
    QTest::addColumn<int>("shapeLeft");
    QTest::addColumn<int>("column");
    QTest::newRow("in the right column") << 6500 << 1;
    QTest::newRow("in the left column") << 1500 << 0;
}

// Lines of a column meet a wrap block in that column and run beside it in
// the bands the column can use; lines of the other column keep their width.
void tst_Columns::textFlowsAroundBlocksInColumns()
{
    QFETCH(int, shapeLeft);
    QFETCH(int, column);
    DocRoot d(30000, 10000);
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("ab cd ef gh ij kl mn op\r");
    d.setText(text + QStringLiteral("after\r"));
    d.makeSection(0, d.root.GetLineCount() - 1, {4000, 4000}, {0, 1000});
    const long top = d.root.GetLineYPos(0);
    CGeometryObject *shape = addWrapped(d, QPoint(shapeLeft, int(top + 1500)));
    d.root.Typeset(DX_TYPESET_ALL, -1);
    const QRect obj = shape->GetRect();
    const long colLeft = column == 0 ? 0 : 5000, colRight = colLeft + 4000;
    int beside = 0, left = 0, right = 0, otherColumn = 0;
    const long last = d.root.m_arrSectionEnd.first();
    for (long i = 0; i < last; ++i) {
        const QRect rc = d.root.GetLineRect(i);
        const bool bOverlapsY = rc.top() <= obj.bottom() && rc.bottom() >= obj.top();
        if (d.root.GetLineColumn(i) != column) {
            // The other column never narrows for the block.
            QCOMPARE(rc.right() - rc.left(), 4000);
            otherColumn += bOverlapsY;
            continue;
        }
        QVERIFY2(rc.left() >= colLeft && rc.right() <= colRight,
                 qPrintable(QStringLiteral("line %1 leaves its column: %2..%3").arg(i).arg(rc.left()).arg(rc.right())));
        if (!bOverlapsY)
            continue;
        ++beside;
        QVERIFY2(rc.right() <= obj.left() || rc.left() >= obj.right(),
                 qPrintable(QStringLiteral("line %1 (%2..%3, y %4) runs over the shape %5..%6")
                                    .arg(i).arg(rc.left()).arg(rc.right()).arg(rc.top()).arg(obj.left()).arg(obj.right())));
        left += rc.right() <= obj.left();
        right += rc.left() >= obj.right();
    }
    QVERIFY2(left > 0 && right > 0, qPrintable(QStringLiteral("%1 lines left and %2 right of the shape").arg(left).arg(right)));
    QVERIFY(otherColumn > 0);
    QVERIFY(beside > 0);
    // Laid again from any line, the layout stays the same.
    const QString full = layoutOf(d.root);
    for (long from : {0L, 5L, last / 2, last - 1}) {
        d.root.Typeset(from, -1);
        QCOMPARE(layoutOf(d.root), full);
    }
}

void tst_Columns::relayoutMatchesFullLayout_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("lastSection");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("section inside") << 7u << false << false;
    QTest::newRow("last section") << 11u << true << false;
    QTest::newRow("another seed") << 23u << false << false;
    QTest::newRow("wrapped shape in a column") << 31u << false << true;
    QTest::newRow("wrapped shape in the last section") << 37u << true << true;
}

// After every edit, the layout from the edited line equals a layout of the
// whole body with the same sections.
void tst_Columns::relayoutMatchesFullLayout()
{
    QFETCH(quint32, seed);
    QFETCH(bool, lastSection);
    QFETCH(bool, wrapped);
    DocRoot d(4000);
    d.setText(DocRoot::paragraphs(14));
    d.makeSection(4, lastSection ? 14 : 10, {4000, 4000}, {0, 500});
    if (wrapped) {
        addWrapped(d, QPoint(5500, int(d.root.GetLineYPos(5))));
        d.root.Typeset(DX_TYPESET_ALL, -1);
    }
    QRandomGenerator rng(seed);
    const QString alphabet = QStringLiteral("aaabb  WWil.\r\r");
    for (int step = 0; step < 150; ++step) {
        const long len = d.root.m_strText.size();
        const QString before = layoutOf(d.root);
        d.root.m_nCaretPos = rng.bounded(int(len));
        const long caret = d.root.m_nCaretPos;
        d.root.m_pCurTypesetArea = &d.root;
        const int op = rng.bounded(10);
        if (op < 7) {
            const QChar c = alphabet.at(rng.bounded(alphabet.size()));
            d.root.Char(c, c.unicode() == 13 ? int(Qt::Key_Return) : 0);
        } else {
            d.root.Char(QChar(), Qt::Key_Backspace);
        }
        const QString local = layoutOf(d.root);
        d.root.Typeset(DX_TYPESET_ALL, -1);
        const QString full = layoutOf(d.root);
        QVERIFY2(local == full, qPrintable(QStringLiteral("step %1 op %4 at %5 line %6:\n%7\n%2\n%3").arg(step).arg(local, full).arg(op).arg(caret).arg(d.root.GetLineNo(unsigned(caret))).arg(before)));
    }
}

void tst_Columns::narrowerThenWiderAgain_data()
{
    QTest::addColumn<bool>("section");
    QTest::addColumn<bool>("pageBreaks");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<bool>("table");
    QTest::newRow("plain") << false << false << false << false;
    QTest::newRow("column section") << true << false << false << false;
    QTest::newRow("page breaks") << false << true << false << false;
    QTest::newRow("wrapped shape") << false << false << true << false;
    QTest::newRow("table") << false << false << false << true;
    QTest::newRow("all of them") << true << true << true << true;
}

// A view made narrower, then wider, then as wide as it was lays the body
// out again at each page width: lines split and take in the lines after
// them all through the body. Each layout is the one the body read back
// from its record before the change gets at the new width, and the body at
// its first width again is as it was, byte for byte.
void tst_Columns::narrowerThenWiderAgain()
{
    QFETCH(bool, section);
    QFETCH(bool, pageBreaks);
    QFETCH(bool, wrapped);
    QFETCH(bool, table);
    TableDoc t(10000);
    t.dialogs.rows = 3;
    t.dialogs.cols = 2;
    DocRoot &d = t.d;
    d.root.m_nPageHeight = 6000;
    QString text;
    for (int i = 0; i < 90; ++i) {
        if (i % 4 != 3)
            text += QStringLiteral("Words of paragraph %1 run over the page and wrap. ").arg(i).repeated(1 + i % 3);
        text += QChar(13);
        if (pageBreaks && i % 29 == 11)
            text += QChar(12);
    }
    d.setText(text);
    if (section) {
        // Two columns over the paragraphs of lines 12 to 60, chosen as a
        // teacher chooses them: a selection and the column command.
        CColumnAreaInfo two;
        two.m_arrwWidth = {4000, 4000};
        two.m_arrwGap = {0, 500};
        d.root.m_pCurTypesetArea = &d.root;
        d.root.m_nBlockStart = d.root.GetLineStart(12) + 1;
        d.root.m_nCaretPos = d.root.GetLineStart(60) + 1;
        d.root.ColumnTypeset(2, &two);
        d.root.m_nBlockStart = -1;
        QCOMPARE(d.root.m_arrSectionEnd.size(), 3);
    }
    // Every section starts with a paragraph, at every width.
    auto sectionsStartParagraphs = [&d] {
        for (int i = 0; i + 1 < d.root.m_arrSectionEnd.size(); ++i) {
            const long nStart = d.root.GetLineStart(d.root.m_arrSectionEnd.at(i));
            const ushort c = d.root.m_strText.at(int(nStart - 1)).unicode();
            if (c != 13 && c != 12)
                return false;
        }
        return true;
    };
    QVERIFY(sectionsStartParagraphs());
    if (wrapped) {
        addWrapped(d, QPoint(2000, int(d.root.GetLineYPos(30))));
        d.root.Typeset(DX_TYPESET_ALL, -1);
    }
    if (table) {
        d.root.m_nBlockStart = -1;
        d.root.m_nCaretPos = d.root.GetLineStart(80) + 1;
        d.root.TableInsertTable();
        QVERIFY(!d.root.m_arrEmbedObject.isEmpty());
        d.root.m_pCurTypesetArea = &d.root;
        d.root.Typeset(DX_TYPESET_ALL, -1);
    }
    const QString original = layoutOf(d.root);
    const QByteArray originalRecord = recordOf(d.root);
    const qint32 width = d.root.m_nPageWidth;
    QByteArray record = originalRecord;
    for (qint32 w : {width - 1800, width + 4500, width}) {
        const long nLines = d.root.GetLineCount();
        d.root.m_nPageWidth = w;
        d.root.Typeset(DX_TYPESET_ALL, -1);
        QVERIFY2(d.root.GetLineCount() != nLines, qPrintable(QStringLiteral("width %1").arg(w)));
        DocRoot fresh(6000, w, false);
        QVERIFY(readRecord(fresh.root, record));
        fresh.root.Typeset(DX_TYPESET_ALL, -1);
        QCOMPARE(layoutOf(d.root), layoutOf(fresh.root));
        QVERIFY2(sectionsStartParagraphs(), qPrintable(QStringLiteral("width %1").arg(w)));
        record = recordOf(d.root);
        const QString diff = firstDifference(record, recordOf(fresh.root));
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("width %1: ").arg(w) + diff));
    }
    // Anchors are line numbers, which the narrower layout moved: they come
    // back where those lines came back.
    if (wrapped)
        return;
    QCOMPARE(layoutOf(d.root), original);
    const QString diff = firstDifference(recordOfPages(d.root), originalRecord);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

QTEST_MAIN(tst_Columns)
#include "tst_columns.moc"
