// Paragraph formats in layout: indents, alignment and justification,
// bullets and numbers, format changes that split and merge runs.

#include "paratestutil.h"

#include <QtTest>

namespace {

// Adds a bullet or numbering to the root and returns the id that a run uses for it. Plain formats
// and items share one id range in m_arrwParaDsr: items start at DX_PARA_ITEM_BASE, and the rest of
// the id is the index in m_arrItemDescr. The last argument names the plain format the item's lines
// take their indents from.
int addItem(TestRoot &t, int kind, const QString &symbol, int start = 1, int align = 2, int length = 0,
            int textIndent = 0, int font = 0, int para = 0)
{
    auto *it = new CItemDescr;
    it->m_nKind = quint8(kind);
    it->m_strSymbol = symbol;
    it->m_nStartNumber = quint16(start);
    it->m_nAlign = quint8(align);
    it->m_nLength = quint16(length);
    it->m_nTextIndent = quint16(textIndent);
    it->m_nFontID = quint16(font);
    it->m_nParaFormat = quint16(para);
    t.root.m_arrItemDescr.append(it);
    return DX_PARA_ITEM_BASE + t.root.m_arrItemDescr.size() - 1;
}

// The bullet or number text of every line that begins a paragraph.
QStringList itemTexts(CDXParaTypesetArea &a)
{
    QStringList out;
    for (long i = 0; i < a.GetLineCount(); ++i) {
        QString s;
        long x = 0;
        QSize size;
        // A line begins a paragraph if it is the first or if the character before it is a carriage
        // return. Wrapped lines are left out, and a paragraph without an item yields "-", so the
        // list has one entry per paragraph.
        if (i == 0 || a.m_strText.at(int(a.GetLineStart(i)) - 1).unicode() == 13)
            out << (a.GetLineItemInfo(i, s, x, size) ? s : QStringLiteral("-"));
    }
    return out;
}

} // namespace

// Tests how run ids turn into line geometry and item texts, and how changing formats rewrites the
// runs. The layout tests put ids straight into m_arrwParaDsr and compare the results with values
// worked out from the pinned fonts, while the later tests go through ChangePara, SetPara and
// AlterParaDsr and compare the two run arrays.
class tst_ParaFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lineRectIndents_data();
    void lineRectIndents();
    void alignment_data();
    void alignment();
    void numbering_data();
    void numbering();
    void listsRenumberOnSplitAndMerge();
    void bulletGeometry_data();
    void bulletGeometry();
    void bulletMeasuredWithItsFont();
    void validWidthLeavesOutTheBullet();
    void changePara_data();
    void changePara();
    void changeParaUndo();
    void setPara();
    void alterParaDsr();
};

// The expected widths are measured with these fonts, so without them the skip here ends the whole
// class.
void tst_ParaFormat::initTestCase()
{
    if (TestFonts::latin().isEmpty() || TestFonts::cjk().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_ParaFormat::lineRectIndents_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("hang");
    QTest::addColumn<int>("firstLeft");   // offset of line 0 from the area's left
    QTest::addColumn<int>("nextLeft");    // offset of line 1
    QTest::addColumn<int>("rightCut");    // area right - line right

    QTest::newRow("none") << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("left and first-line") << 500 << 0 << 300 << 0 << 800 << 500 << 0;
    QTest::newRow("hanging") << 500 << 200 << 0 << 400 << 500 << 900 << 200;
    // Both indents together exceed the area, so the line keeps its left offset and gets the
    // minimum of 300 units of 0.01 mm. The -1 tells the test to check that width instead of the
    // right edge.
    QTest::newRow("never narrower than 3 mm") << 9000 << 9000 << 0 << 0 << 9000 << 9000 << -1;
}

void tst_ParaFormat::lineRectIndents()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, first);
    QFETCH(int, hang);
    QFETCH(int, firstLeft);
    QFETCH(int, nextLeft);
    QFETCH(int, rightCut);
    TestRoot t;
    const int f = addParaFormat(t, 0, left, right, first, hang);
    auto a = makePara(t, 300, QStringLiteral("aaa bbb ccc ddd eee fff ggg hhh iii jjj kkk lll mmm\r"));
    a->m_arrwParaDsr = {quint16(f)};
    a->Typeset(DX_TYPESET_ALL, -1);
    QVERIFY(a->GetLineCount() >= 2);
    const QRect area = a->GetRect();
    const QRect r0 = a->GetLineRect(0), r1 = a->GetLineRect(1);
    QCOMPARE(r0.left() - area.left(), firstLeft);
    QCOMPARE(r1.left() - area.left(), nextLeft);
    if (rightCut >= 0)
        QCOMPARE(area.right() - r0.right(), rightCut);
    else
        QCOMPARE(r0.right() - r0.left(), 300);
    QCOMPARE(invariantFault(*a), QString());
}

// The align values used are 0 left, 1 centre, 2 right, 3 justified with a plain last line, and 4
// justified with the last line stretched too. The last column names the rule by which the test
// works out the expected shift or gap.
void tst_ParaFormat::alignment_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expect"); // "shift", "half", "gap", "none"

    const QString two = QStringLiteral("aaaa bbbb\r");
    const QString many = QStringLiteral("aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp qq rr\r");
    QTest::newRow("left stays") << 0 << two << 0 << "none";
    QTest::newRow("right shifts by the rest") << 2 << two << 0 << "shift";
    QTest::newRow("centre shifts by half") << 1 << two << 0 << "half";
    QTest::newRow("justified two words: all after the first") << 4 << two << 0 << "gap";
    QTest::newRow("justified: last line not stretched") << 3 << two << 0 << "none";
    QTest::newRow("distributed: last line stretched") << 4 << two << 0 << "gap";
    QTest::newRow("justified inner line stretched") << 3 << many << 0 << "gap";
    // The format gains a right indent after layout: the line is now wider
    // than its rectangle.
    QTest::newRow("overlong line: no shift") << 2 << many << 0 << "narrowed";
}

// Measures the line independently of GetLineIndent: the room is the line rectangle in pixels, the
// width is the sum of its words, and the difference is what alignment may hand out.
void tst_ParaFormat::alignment()
{
    QFETCH(int, align);
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, expect);
    TestRoot t;
    const int f = addParaFormat(t, align);
    auto a = makePara(t, 200, text);
    a->m_arrwParaDsr = {quint16(f)};
    a->Typeset(DX_TYPESET_ALL, -1);
    // The indent grows by 20 mm with no new layout, so the line keeps its characters while its
    // rectangle shrinks. The rest is then negative, and right alignment must not turn it into a
    // shift to the left.
    if (expect == QLatin1String("narrowed")) {
        t.root.m_arrParaDescr.at(f)->m_nRightIndent = 2000;
        expect = QStringLiteral("none");
    }
    long left = 0, right = 0, item = 0;
    double gap = 0;
    a->GetLineIndent(line, left, right, item, &gap, nullptr);
    long s = 0, e = 0;
    a->GetLinePos(line, s, e);
    const QRect rc = a->GetLineRect(line);
    const long room = t.root.MMToPixel(rc.right() - rc.left());
    long width = 0;
    for (long i = s; i < e;) {
        // The word length is cut at the line end and raised to at least 1, so a zero length cannot
        // stall the loop.
        const long n = std::max<long>(1, std::min<long>(a->GetNextWordLen(int(i)), e - i));
        // The width is in the low 32 bits of the returned size.
        width += long(quint32(a->GetTextExtentSize(i, n, nullptr, nullptr, false) & 0xFFFFFFFF));
        i += n;
    }
    const long extra = room - width;
    if (expect == QLatin1String("none")) {
        QCOMPARE(left, 0L);
        QCOMPARE(gap, 0.0);
    } else if (expect == QLatin1String("shift")) {
        QVERIFY(extra > 0);
        QCOMPARE(left, extra);
    } else if (expect == QLatin1String("half")) {
        // Integer division: a rest of 7 pixels shifts the line by 3.
        QCOMPARE(left, extra / 2);
    } else {
        QCOMPARE(left, 0L);
        QVERIFY2(gap > 0, "a justified line gets a gap");
        long words = 0;
        // Counts words as the layout steps through them, and stops at the first position that
        // reports no word.
        for (long i = s; i < e && a->GetNextWordLen(int(i)) > 0; i += a->GetNextWordLen(int(i)))
            ++words;
        // The gap goes between words, so five words share the rest in four parts. With one or two
        // words the divisor is 1 and the single gap takes the whole rest.
        QCOMPARE(gap, double(extra) / double(words <= 2 ? 1 : words - 1));
    }
}

// The number replaces %0% in the symbol and the rest of the symbol stays: "%0%." starting at 5
// gives "5.", "6." and "7.".
void tst_ParaFormat::numbering_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("from one") << 1 << QStringList{"1.", "2.", "3."};
    QTest::newRow("from five") << 5 << QStringList{"5.", "6.", "7."};
}

void tst_ParaFormat::numbering()
{
    QFETCH(int, start);
    QFETCH(QStringList, texts);
    TestRoot t;
    const int item = addItem(t, CItemDescr::Number, QStringLiteral("%0%."), start, 2);
    auto a = makePara(t, 400, QStringLiteral("one\rtwo\rthree\r"));
    // One run covers all three paragraphs, so the number has to advance by paragraph and not by
    // run.
    a->m_arrwParaDsr = {quint16(item)};
    a->m_arrdwEndCharOfPara = {qint32(a->m_strText.size())};
    a->Typeset(DX_TYPESET_ALL, -1);
    QCOMPARE(itemTexts(*a), texts);
}

// Splits and merges list paragraphs through key input. There is no Typeset call after the first,
// so Char itself must bring lines, runs and numbers up to date.
void tst_ParaFormat::listsRenumberOnSplitAndMerge()
{
    TestRoot t;
    // Align 0 puts a space after the item text, hence the trailing blank in the expected strings.
    const int item = addItem(t, CItemDescr::Number, QStringLiteral("%0%)"), 1, 0);
    auto a = makePara(t, 400, QStringLiteral("intro\rfirst\rsecond\r"));
    t.root.m_pCurTypesetArea = a.get();
    a->m_arrwParaDsr = {0, quint16(item)};
    // The first run ends at 6, just after "intro" and its carriage return, so the plain paragraph
    // is not counted and the list starts at 1.
    a->m_arrdwEndCharOfPara = {6, qint32(a->m_strText.size())};
    a->Typeset(DX_TYPESET_ALL, -1);
    QCOMPARE(itemTexts(*a), (QStringList{"-", "1) ", "2) "}));
    // Enter in the middle of "first" splits it: the list counts three.
    a->m_nCaretPos = 8;
    a->Char(QChar(), Qt::Key_Return);
    QCOMPARE(itemTexts(*a), (QStringList{"-", "1) ", "2) ", "3) "}));
    // Delete at the end of the paragraph before "second" merges the two.
    a->m_nCaretPos = a->m_strText.indexOf(QStringLiteral("second")) - 1;
    a->Char(QChar(), 14);
    QCOMPARE(itemTexts(*a), (QStringList{"-", "1) ", "2) "}));
    QCOMPARE(invariantFault(*a), QString());
}

// The align value decides both where the item text sits and how much width it takes. The last two
// columns name the rules for these, which the test evaluates with measured widths.
void tst_ParaFormat::bulletGeometry_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("length");      // 0.01 mm
    QTest::addColumn<int>("textIndent");  // 0.01 mm
    QTest::addColumn<QString>("expectX"); // "indent", "right", "middle"
    QTest::addColumn<QString>("expectW"); // "text+space", "text+length", "length"

    QTest::newRow("align 0 adds a space") << 0 << 0 << 254 << "indent" << "text+space";
    QTest::newRow("align 3 adds the length") << 3 << 1000 << 254 << "indent" << "text+length";
    QTest::newRow("align 4 at least the length") << 4 << 3000 << 254 << "indent" << "length";
    QTest::newRow("align 5 text at the right") << 5 << 3000 << 0 << "right" << "length";
    QTest::newRow("align 6 text in the middle") << 6 << 3000 << 0 << "middle" << "length";
}

// The reported width includes the indent before the item. For example, with a text of 10 pixels, a
// length of 100 and no indent, the width is 100, and the text starts at 90 when set right or at 45
// when centred.
void tst_ParaFormat::bulletGeometry()
{
    QFETCH(int, align);
    QFETCH(int, length);
    QFETCH(int, textIndent);
    QFETCH(QString, expectX);
    QFETCH(QString, expectW);
    TestRoot t;
    const int item = addItem(t, CItemDescr::Bullet, QStringLiteral("o"), 1, align, length, textIndent);
    auto a = makePara(t, 400, QStringLiteral("text\r"));
    a->m_arrwParaDsr = {quint16(item)};
    a->Typeset(DX_TYPESET_ALL, -1);
    QString s;
    long x = 0;
    QSize size;
    QVERIFY(a->GetLineItemInfo(0, s, x, size));
    // The advance is taken from the returned string, so for align 0 it already includes the added
    // space.
    const long w = t.advance(0, s);
    const long indent = t.root.MMToPixel(textIndent); // stored in 0.01 mm
    const long len = t.root.MMToPixel(length);
    long expectWidth = 0;
    if (expectW == QLatin1String("text+space")) {
        QCOMPARE(s, QStringLiteral("o "));
        expectWidth = w + indent;
    } else if (expectW == QLatin1String("text+length")) {
        expectWidth = w + len + indent;
    } else {
        // The length is a minimum: a longer item text widens the space instead of running into the
        // paragraph.
        expectWidth = std::max(w, len) + indent;
    }
    QCOMPARE(long(size.width()), expectWidth);
    if (expectX == QLatin1String("indent"))
        QCOMPARE(x, indent);
    else if (expectX == QLatin1String("right"))
        QCOMPARE(x, indent + len - w);
    else
        QCOMPARE(x, indent + (len - w) / 2);
    // The line breaker starts the text after the bullet.
    long left = 0, right = 0;
    // Text offset and item width must agree, otherwise the text would overlap the bullet or leave
    // a hole.
    a->GetLineIndent(0, left, right, true);
    QCOMPARE(left, expectWidth);
}

// The item uses a 24-point font of its own while the text stays in font 0, so measuring with the
// text's font would give a different width. Align 2 with no length or indent adds nothing to the
// bare advance.
void tst_ParaFormat::bulletMeasuredWithItsFont()
{
    TestRoot t;
    const QString sym = QString::fromUtf8("■");
    const int big = t.addFont(TestFonts::cjk(), 24.0);
    const int item = addItem(t, CItemDescr::Bullet, sym, 1, 2, 0, 0, big);
    auto a = makePara(t, 400, QStringLiteral("text\r"));
    a->m_arrwParaDsr = {quint16(item)};
    QString s;
    long x = 0;
    QSize size;
    QVERIFY(a->GetLineItemInfo(0, s, x, size));
    QCOMPARE(size.width(), t.advance(big, sym));
    QCOMPARE(a->GetLineItemFontID(0), big);
}

// Compares one line under a plain format and under an item that refers to the same format. The
// rectangle must be equal in both cases; only the width left for text shrinks.
void tst_ParaFormat::validWidthLeavesOutTheBullet()
{
    TestRoot t;
    const int f = addParaFormat(t, 0, 500, 300);
    const int item = addItem(t, CItemDescr::Bullet, QStringLiteral("o"), 1, 4, 1000, 254, 0, f);
    auto a = makePara(t, 400, QStringLiteral("text\r"));
    a->m_arrwParaDsr = {quint16(f)};
    const QRect rc = a->GetLineRect(0);
    // QRect::right() is the last unit inside the rectangle, so 1 is added to get the full width.
    QCOMPARE(a->GetLineValidWidth(0), long(rc.right() + 1 - rc.left()));
    // Only the id is swapped, so any difference that follows comes from the item.
    a->m_arrwParaDsr = {quint16(item)};
    QString s;
    long x = 0;
    QSize size;
    QVERIFY(a->GetLineItemInfo(0, s, x, size));
    // The item's paragraph format indents the line; the bullet's pixels are
    // taken off in 0.01 mm.
    QCOMPARE(a->GetLineRect(0), rc);
    QCOMPARE(a->GetLineValidWidth(0), long(rc.right() + 1 - rc.left()) - t.root.PixelToMM(size.width()));
}

// Formats apply to whole paragraphs, so a caret or partial selection widens to paragraph bounds
// and the run is split there. The caret may stand at either end of the selection; -1 as anchor
// means no selection.
void tst_ParaFormat::changePara_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QVector<qint32>>("ends");  // live runs after the change
    QTest::addColumn<QVector<quint16>>("ids");  // (id 9 stands for the new one)

    // Position 4 is inside "bb", which spans 3 to 6. The single run up to 9 is therefore split
    // into 0 to 3, 3 to 6 and 6 to 9.
    QTest::newRow("caret in the middle paragraph splits the run in three")
            << QStringLiteral("aa\rbb\rcc\r") << 4 << -1 << QVector<qint32>{3, 6, 9} << QVector<quint16>{0, 9, 0};
    QTest::newRow("caret in an empty paragraph changes just it")
            << QStringLiteral("aa\r\rcc\r") << 3 << -1 << QVector<qint32>{3, 4, 7} << QVector<quint16>{0, 9, 0};
    // Position 2 is the carriage return of "aa". No letter of that paragraph is selected, so the
    // change begins with the next one.
    QTest::newRow("selection starting on a paragraph mark skips that paragraph")
            << QStringLiteral("aa\rbb\rcc\r") << 2 << 4 << QVector<qint32>{3, 6, 9} << QVector<quint16>{0, 9, 0};
    // Here the carriage return at 3 is the paragraph's whole content, so it does count. The change
    // covers it and "cc", and both share one run from 3 to 7.
    QTest::newRow("selection starting on an empty paragraph's mark takes it")
            << QStringLiteral("aa\r\rcc\r") << 3 << 5 << QVector<qint32>{3, 7} << QVector<quint16>{0, 9};
    QTest::newRow("first paragraph")
            << QStringLiteral("aa\rbb\r") << 0 << -1 << QVector<qint32>{3, 6} << QVector<quint16>{9, 0};
}

void tst_ParaFormat::changePara()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, anchor);
    QFETCH(QVector<qint32>, ends);
    QFETCH(QVector<quint16>, ids);
    TestRoot t;
    addParaFormat(t, 0);
    // This format comes after the one added above, so its id differs from the 0 that the untouched
    // runs keep.
    const int f = addParaFormat(t, 2, 300);
    // The data rows cannot know the id the format gets, so the placeholder 9 is replaced with it
    // here.
    for (quint16 &w : ids)
        if (w == 9)
            w = quint16(f);
    auto a = makePara(t, 400, text);
    a->m_arrdwEndCharOfPara = {qint32(text.size())};
    t.root.m_pCurTypesetArea = a.get();
    a->m_nCaretPos = caret;
    t.root.m_nBlockStart = anchor;
    a->ChangePara(f, false);
    // Live runs only: a run that ends no later than the one before is dead.
    QVector<qint32> liveEnds;
    QVector<quint16> liveIds;
    for (int k = 0; k < a->m_arrdwEndCharOfPara.size(); ++k) {
        const qint32 e = a->m_arrdwEndCharOfPara.at(k);
        // Dead runs are skipped because ChangePara may leave them in the arrays: ends 3, 3, 6
        // would count as 3 and 6, each with its own id.
        if (e > (liveEnds.isEmpty() ? 0 : liveEnds.last())) {
            liveEnds.append(e);
            liveIds.append(a->m_arrwParaDsr.at(k));
        }
    }
    QCOMPARE(liveEnds, ends);
    QCOMPARE(liveIds, ids);
    QCOMPARE(invariantFault(*a), QString());
}

void tst_ParaFormat::changeParaUndo()
{
    TestRoot t;
    const int f = addParaFormat(t, 2);
    const int listA = addItem(t, CItemDescr::Number, QStringLiteral("%0%."));
    const int listB = addItem(t, CItemDescr::Bullet, QStringLiteral("*"));
    auto a = makePara(t, 400, QStringLiteral("aa\rbb\rcc\rdd\r"));
    t.root.m_pCurTypesetArea = a.get();
    // Two separate runs share listA with a plain paragraph between them, and listB follows. This
    // shows that a list is found by its id and not by adjacency.
    a->m_arrwParaDsr = {quint16(listA), 0, quint16(listA), quint16(listB)};
    a->m_arrdwEndCharOfPara = {3, 6, 9, 12};
    const QVector<quint16> before = a->m_arrwParaDsr;
    const int listC = addItem(t, CItemDescr::Number, QStringLiteral("(%0%)"));
    // A selection over two different lists changes nothing, but is one step.
    const int steps = t.root.m_undoHistory.Count();
    // The selection from 7 to 10 touches "cc" in listA and "dd" in listB.
    a->m_nCaretPos = 7;
    t.root.m_nBlockStart = 10;
    a->ChangePara(listC, false);
    QCOMPARE(a->m_arrwParaDsr, before);
    QCOMPARE(t.root.m_undoHistory.Count(), steps + 1);
    t.root.m_nBlockStart = -1;
    // A numbering applied to one paragraph of a list renumbers the list.
    a->m_nCaretPos = 0;
    a->ChangePara(listC, false);
    // The caret was in the first paragraph, yet the third changes too because it had the same list
    // id. The plain paragraph and listB stay as they were.
    QCOMPARE(a->m_arrwParaDsr, (QVector<quint16>{quint16(listC), 0, quint16(listC), quint16(listB)}));
    t.root.OnUndo();
    QCOMPARE(a->m_arrwParaDsr, before);
    t.root.OnRedo();
    QCOMPARE(a->m_arrwParaDsr, (QVector<quint16>{quint16(listC), 0, quint16(listC), quint16(listB)}));
    t.root.OnUndo();
    // A negative id takes the item's plain paragraph format.
    t.root.m_arrItemDescr.at(listA - DX_PARA_ITEM_BASE)->m_nParaFormat = quint16(f);
    a->m_nCaretPos = 0;
    a->ChangePara(-1, false);
    QCOMPARE(a->m_arrwParaDsr.first(), quint16(f));
}

void tst_ParaFormat::setPara()
{
    TestRoot t;
    addParaFormat(t, 3);
    auto a = makePara(t, 400, QStringLiteral("aa\rbb\rcc\r"));
    a->m_arrdwEndCharOfPara = {9};
    CParaDescr right;
    right.m_nAlign = 2;
    // The range starts inside the only run, so that run is split at 3 and the part before it keeps
    // id 0.
    QVERIFY(a->SetPara(3, 9, &right));
    QCOMPARE(a->m_arrdwEndCharOfPara, (QVector<qint32>{3, 9}));
    // Looks the id up by the descriptor's content, because SetPara reports only whether it changed
    // something.
    const quint16 id = quint16(t.root.GetParaDsrID(&right, false));
    QCOMPARE(a->m_arrwParaDsr, (QVector<quint16>{0, id}));
    CParaDescr centre;
    centre.m_nAlign = 1;
    // The range now matches an existing run exactly, so only the id changes and no further split
    // appears.
    QVERIFY(a->SetPara(3, 9, &centre));
    QCOMPARE(a->m_arrdwEndCharOfPara, (QVector<qint32>{3, 9}));
    // A range that reaches past the nine characters is refused as a whole and not clipped.
    QVERIFY(!a->SetPara(0, 50, &centre));
    // The range already has this format, so there is nothing to change and the result is false.
    QVERIFY(!a->SetPara(3, 9, &centre));
}

// Ids are renumbered through two maps, one for plain formats and one for items, as indexes into
// the respective map.
void tst_ParaFormat::alterParaDsr()
{
    TestRoot t;
    auto a = makePara(t, 400, QStringLiteral("aa\rbb\rcc\rdd\r"));
    // Id 1 becomes paraMap[1] = 8 and id 0 becomes 7. 30002 is item index 2, so itemMap[2] = 6
    // gives 30006. 60003 lies beyond both maps and must stay unchanged.
    a->m_arrwParaDsr = {1, 30002, 60003, 0};
    a->m_arrdwEndCharOfPara = {3, 6, 9, 12};
    QVector<quint16> paraMap{7, 8};
    QVector<quint16> itemMap{4, 5, 6};
    a->AlterParaDsr(paraMap, itemMap);
    QCOMPARE(a->m_arrwParaDsr, (QVector<quint16>{8, 30006, 60003, 7}));
}

QTEST_MAIN(tst_ParaFormat)
#include "tst_paraformat.moc"
