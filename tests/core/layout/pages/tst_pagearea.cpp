// Pages of the document body: the page table the line breaker builds, the
// slide entry of each page, placing floating objects, and the records.

#include "pagestestutil.h"

#include "foundation/geometryobject.h"

#include <QtTest>

namespace {

// Lays out small bodies held in memory and checks that the page table, the positions of the lines
// and the slide entries agree. Each entry of m_arrdwEndLineOfPage is the index one past the last
// line of its page, and m_arrwPageSlide is read by the same page index. Most tests set a text,
// compare the table with the ends they expect and then let pageFault walk every line. The records
// are checked by writing a body, reading the bytes into a second one and comparing the two.
struct Dot : CGeometryObject
{
    Dot() : CGeometryObject(4, 100, 100) { m_byTextRelation = 0x40; }
    int GetClass() override { return 100; }
};

// The checks every laid-out body passes: each line lies inside the text
// area of one page, the page table names where pages start, and each page
// after the first starts at its top margin.
QString pageFault(CDXDraTypesetArea &r)
{
    // Returns an empty string for a sound layout, else the first fault found. The count is tested
    // first because last() further down needs at least one entry.
    const long nPages = r.m_arrdwEndLineOfPage.size();
    if (nPages < 1)
        return QStringLiteral("no page");
    // More entries than pages is no fault: entries of pages that went with removed text stay in
    // the array.
    if (r.m_arrwPageSlide.size() < nPages)
        return QStringLiteral("%1 slide entries for %2 pages").arg(r.m_arrwPageSlide.size()).arg(nPages);
    if (r.m_arrdwEndLineOfPage.last() != r.GetLineCount())
        return QStringLiteral("last page ends at %1 of %2 lines").arg(r.m_arrdwEndLineOfPage.last()).arg(r.GetLineCount());
    // Pages share one y axis, page p covering p * ph up to (p + 1) * ph. At a height of 2500, page
    // 2 runs from 5000 to 7500.
    const long ph = r.m_nPageHeight;
    long first = 0;
    for (long p = 0; p < nPages; ++p) {
        const long end = r.m_arrdwEndLineOfPage.at(int(p));
        // Ends must rise strictly. The loop over the lines would pass over an empty page without a
        // word, so it is caught here.
        if (end <= first)
            return QStringLiteral("page %1 is empty").arg(p);
        for (long i = first; i < end; ++i) {
            const long y = r.GetLineYPos(i), h = r.GetLineHeight(i);
            if (y < p * ph + r.m_nTopMargin || y + h > (p + 1) * ph - r.m_nBottomMargin)
                return QStringLiteral("line %1 (y %2, h %3) outside page %4").arg(i).arg(y).arg(h).arg(p);
            if (r.GetPageNo(unsigned(i)) != p)
                return QStringLiteral("line %1 reports page %2, table says %3").arg(i).arg(r.GetPageNo(unsigned(i))).arg(p);
        }
        // Page 0 is left out; its lines are only held to lie at or below the top margin, by the
        // range check above.
        if (p > 0 && r.GetLineYPos(first) != p * ph + r.m_nTopMargin)
            return QStringLiteral("page %1 starts at y %2").arg(p).arg(r.GetLineYPos(first));
        first = end;
    }
    return QString();
}

} // namespace

// Qt Test runs the private slots in this order, and a slot ending in _data supplies the rows for
// the slot named before the suffix.
class tst_PageArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newAreaRecords();
    void pageLineRange();
    void pageBreaks_data();
    void pageBreaks();
    void pageBottom_data();
    void pageBottom();
    void slidesOnePerPage();
    void relayoutKeepsSlides();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void damagedRecords();
    void floatingAnchor();
};

void tst_PageArea::initTestCase()
{
    // A skip here skips the whole class, as line heights and so the page counts depend on the
    // fonts.
    if (TestFonts::latin().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_PageArea::newAreaRecords()
{
    DocRoot d;
    // Both values are set before Init, which has to carry them into the first slide entry.
    d.root.m_bySlideSwitchMode = 2;
    d.root.m_bySlideSwitchSeconds = 7;
    d.root.Init(0);
    const QByteArray rec = recordOf(d.root);
    // No text is laid out yet, so the page ends must be absent while the slide entry is already
    // written.
    QCOMPARE(findTag(rec, DX_TAG_PAGEENDS, 4), -1);
    const int at = findTag(rec, DX_TAG_PAGESLIDES, 2);
    QVERIFY2(at >= 0, "record 2201 of one entry is written");
    // The data starts six bytes after the tag's place: two bytes of tag, then four of length.
    QCOMPARE(rec.mid(at + 6, 2), QByteArray("\x02\x07", 2));
}

void tst_PageArea::pageLineRange()
{
    DocRoot d;
    d.setText(DocRoot::paragraphs(39));
    d.root.m_arrdwEndLineOfPage = {25, 40};
    long first = -1, last = -1;
    d.root.GetPageLineRange(0, first, last);
    QCOMPARE(first, 0L);
    QCOMPARE(last, 24L);
    d.root.GetPageLineRange(1, first, last);
    QCOMPARE(first, 25L);
    QCOMPARE(last, 39L);
}

void tst_PageArea::pageBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<qint32>>("ends");

    QTest::newRow("page break") << QStringLiteral("ab\x0c" "cd\r") << QVector<qint32>{1, 2};
    // A break straight after a paragraph mark makes no line of its own, so the ends are the same
    // as in the row above.
    QTest::newRow("mark then break") << QStringLiteral("ab\r\x0c" "cd\r") << QVector<qint32>{1, 2};
    QTest::newRow("two breaks") << QStringLiteral("a\x0c" "b\x0c" "c\r") << QVector<qint32>{1, 2, 3};
    QTest::newRow("break after two lines") << QStringLiteral("a\rb\x0c" "c\rd\r") << QVector<qint32>{2, 4};
    QTest::newRow("no break") << QStringLiteral("a\rb\r") << QVector<qint32>{2};
}

void tst_PageArea::pageBreaks()
{
    QFETCH(QString, text);
    QFETCH(QVector<qint32>, ends);
    DocRoot d;
    d.setText(text);
    QCOMPARE(d.root.m_arrdwEndLineOfPage, ends);
    const QString fault = pageFault(d.root);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_PageArea::pageBottom_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pageHeight");
    QTest::newRow("three pages") << 30 << 6000;
    QTest::newRow("tight pages") << 40 << 2200;
    QTest::newRow("one page") << 3 << 20000;
}

void tst_PageArea::pageBottom()
{
    QFETCH(int, lines);
    QFETCH(int, pageHeight);
    DocRoot d(pageHeight);
    d.setText(DocRoot::paragraphs(lines));
    const long h = d.lineHeight();
    // The maximum keeps the divisor above zero and matches a page taking at least one line. If a
    // line were 400 high, a page of 2200 would hold 1199 / 400 = 2 lines, and 40 lines would round
    // up to 20 pages.
    const long perPage = std::max<long>(1, (pageHeight - 1000 - 1) / h);
    QCOMPARE(long(d.root.m_arrdwEndLineOfPage.size()), (lines + perPage - 1) / perPage);
    const QString fault = pageFault(d.root);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Typing on one page of a long document keeps one slide entry per page.
void tst_PageArea::slidesOnePerPage()
{
    DocRoot d(2500);
    d.setText(DocRoot::paragraphs(300));
    const long nPages = d.root.m_arrdwEndLineOfPage.size();
    // Makes sure that page 50 exists and lies far behind page 1, where the typing happens.
    QVERIFY2(nPages >= 100, qPrintable(QString::number(nPages)));
    d.root.m_arrwPageSlide[50] = 0x0502;
    long first = 0, last = 0;
    d.root.GetPageLineRange(1, first, last);
    d.root.m_nCaretPos = d.root.GetLineStart(first) + 1;
    for (int i = 0; i < 1000; ++i) {
        d.root.m_pCurTypesetArea = &d.root;
        d.root.Char(QChar('a' + i % 26), 0);
        const int nNow = d.root.PageEnds().size();
        // Stricter than pageFault, which lets entries outnumber pages: here the text only grows,
        // so both counts must rise together after every key.
        QCOMPARE(d.root.m_arrwPageSlide.size(), nNow);
    }
    // Shows that the typing did add pages; otherwise the check in the loop would have proved
    // nothing about growth.
    QVERIFY(d.root.m_arrdwEndLineOfPage.size() > nPages);
    // An entry belongs to the page index, not to the text on it, so pages added by the typing do
    // not shift it.
    QCOMPARE(d.root.m_arrwPageSlide.at(50), quint16(0x0502));
    const QString fault = pageFault(d.root);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_PageArea::relayoutKeepsSlides()
{
    DocRoot d(2500);
    d.setText(DocRoot::paragraphs(30));
    const int nPages = d.root.m_arrdwEndLineOfPage.size();
    QVERIFY(nPages > 4);
    for (int i = 0; i < nPages; ++i)
        d.root.m_arrwPageSlide[i] = quint16(0x0100 * i + 1);
    long first = 0, last = 0;
    d.root.GetPageLineRange(3, first, last);
    // The layout starts inside page 3, not at its top, and must leave the entries before and after
    // it alone.
    d.root.Typeset(first + 1, -1);
    QCOMPARE(d.root.m_arrdwEndLineOfPage.size(), nPages);
    for (int i = 0; i < nPages; ++i)
        QCOMPARE(d.root.m_arrwPageSlide.at(i), quint16(0x0100 * i + 1));
    // Pages that go with removed text keep their entries, and have them
    // again when the text comes back.
    d.setText(DocRoot::paragraphs(3));
    QVERIFY(d.root.m_arrdwEndLineOfPage.size() < nPages);
    QCOMPARE(d.root.m_arrwPageSlide.size(), nPages);
    QCOMPARE(d.root.m_arrwPageSlide.at(0), quint16(1));
    d.setText(DocRoot::paragraphs(30));
    QCOMPARE(d.root.m_arrdwEndLineOfPage.size(), nPages);
    for (int i = 0; i < nPages; ++i)
        QCOMPARE(d.root.m_arrwPageSlide.at(i), quint16(0x0100 * i + 1));
}

void tst_PageArea::recordsRoundTrip_data()
{
    QTest::addColumn<bool>("nlf");
    QTest::newRow("native") << false;
    QTest::newRow("windows-compatible") << true;
}

void tst_PageArea::recordsRoundTrip()
{
    QFETCH(bool, nlf);
    const bool old = g_bNlfFileFlag;
    // The flag is global and has to hold for both writes and the read between them, or the bytes
    // would not be comparable.
    g_bNlfFileFlag = nlf;
    DocRoot d(2500);
    d.setText(DocRoot::paragraphs(20, QStringLiteral("x\x0c" "y\r")));
    for (int i = 0; i < d.root.m_arrwPageSlide.size(); ++i)
        d.root.m_arrwPageSlide[i] = quint16(0x0301 + i);
    const QByteArray first = recordOf(d.root);
    DocRoot e(2500, 10000, false);
    QVERIFY(readRecord(e.root, first));
    QCOMPARE(e.root.m_arrdwEndLineOfPage, d.root.m_arrdwEndLineOfPage);
    QCOMPARE(e.root.m_arrwPageSlide, d.root.m_arrwPageSlide);
    // Writing again also catches values that the two comparisons above do not name.
    const QByteArray second = recordOf(e.root);
    g_bNlfFileFlag = old;
    const QString diff = firstDifference(first, second);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Every cut and every damaged count of a record leaves a body whose page
// table is sound.
void tst_PageArea::damagedRecords()
{
    DocRoot d(2500);
    d.setText(DocRoot::paragraphs(12));
    const QByteArray good = recordOf(d.root);
    QVector<QByteArray> bad;
    // The cuts grow by three bytes from an empty record, so they fall at varied places within
    // tags, lengths and data.
    for (int n = 0; n < good.size(); n += 3)
        bad << good.left(n);
    const int at = findTag(good, DX_TAG_PAGEENDS, quint32(4 * d.root.m_arrdwEndLineOfPage.size()));
    QVERIFY(at > 0);
    // Each value replaces the four length bytes, low byte first. 1, 3 and 5 are no multiple of the
    // four-byte entry, 0 leaves no entries, and the two largest reach far past the record's end.
    for (quint32 len : {0u, 1u, 3u, 5u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        QByteArray b = good;
        for (int k = 0; k < 4; ++k)
            b[at + 2 + k] = char((len >> (8 * k)) & 0xFF);
        bad << b;
    }
    QByteArray descending = good;
    // Changes the low byte of the first page end, so the first end lies above the later ones.
    descending[at + 6] = char(100);
    bad << descending;
    for (const QByteArray &b : qAsConst(bad)) {
        DocRoot e(2500, 10000, false);
        // The result is ignored on purpose: a damaged record may be refused or read in part, and
        // only the state left behind counts.
        readRecord(e.root, b);
        QVERIFY(e.root.m_arrdwEndLineOfPage.size() >= 1);
        QVERIFY(e.root.m_arrwPageSlide.size() >= e.root.m_arrdwEndLineOfPage.size());
        // A body left without lines still has one page, whose end is 1.
        QCOMPARE(long(e.root.m_arrdwEndLineOfPage.last()), std::max<long>(1, e.root.GetLineCount()));
        e.root.Typeset(DX_TYPESET_ALL, -1);
        const QString fault = pageFault(e.root);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void tst_PageArea::floatingAnchor()
{
    DocRoot d(2500);
    d.setText(DocRoot::paragraphs(12));
    QVERIFY(d.root.m_arrdwEndLineOfPage.size() >= 2);
    long first = 0, last = 0;
    d.root.GetPageLineRange(0, first, last);
    Dot dot;
    dot.m_pParent = &d.root;
    // Below the last line of page 0, inside the page.
    d.root.SetDrawObjectPos(QPoint(700, 2400), &dot);
    QCOMPARE(long(dot.m_nAnchorLine), last);
    // On the first line of page 1.
    const long p1 = last + 1;
    const long y = d.root.GetLineYPos(p1) + 10;
    d.root.SetDrawObjectPos(QPoint(700, int(y)), &dot);
    QCOMPARE(long(dot.m_nAnchorLine), p1);
    // The object's y is kept relative to its anchor line, so 10 below the line's top is stored as
    // 10, and GetRect adds the line's place again.
    QCOMPARE(long(dot.m_nY), 10L);
    QCOMPARE(dot.GetRect().topLeft(), QPoint(700, int(y)));
    // A derived object takes its parent's line.
    Dot parent;
    parent.m_pParent = &d.root;
    parent.m_nAnchorLine = 2;
    Dot child;
    child.m_pParent = &d.root;
    QVERIFY(child.AddDeriveParent(&parent));
    d.root.SetDrawObjectPos(QPoint(700, int(y)), &child);
    QCOMPARE(child.m_nAnchorLine, 2);
    // Out of sight at the int range's end, on a line further down: the
    // place saturates.
    parent.m_nAnchorLine = int(p1);
    d.root.SetDrawObjectPos(QPoint(INT_MIN, INT_MIN), &child);
    // The stored y is the point's y less the line's. With a line at 3000, INT_MIN - 3000 would
    // wrap round to 2147480648, far below the page instead of above it.
    QCOMPARE(child.m_nY, INT_MIN);
}

QTEST_MAIN(tst_PageArea)
#include "tst_pagearea.moc"
