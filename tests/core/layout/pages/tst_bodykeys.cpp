// Backspace and Delete in the document body where they do not simply take
// a character: at the start of a list item, at the edges of column
// sections, and on a page break.

#include "pagestestutil.h"

#include "document/commanddialogs.h"
#include "document/dxdocument.h"
#include "foundation/hyperlink.h"
#include "foundation/itemdescr.h"
#include "foundation/paradescr.h"

#include <QtCore/QCoreApplication>
#include <QtTest>

namespace {

QString layoutOf(CDXDraTypesetArea &r)
{
    return linePlaces(r).join(' ') + " | pages " + pageEnds(r);
}

// Paragraphs of two or three lines each, long enough for edits at one
// place to be far from the others.
QString longText(int nParagraphs)
{
    QString s;
    for (int i = 0; i < nParagraphs; ++i)
        s += QStringLiteral("Paragraph %1 runs on over the width of the page and wraps. ").arg(i).repeated(2)
                + QChar(13);
    return s;
}

// The long text with an empty paragraph every seventh and a page break after
// every fiftieth; the empty ones and every third take a spaced format, so the
// runs end next to one another and the spacing of a line hangs on its run.
QString formattedText(int nParagraphs)
{
    QString s;
    for (int i = 0; i < nParagraphs; ++i) {
        if (i % 7 != 5)
            s += QStringLiteral("Paragraph %1 runs on over the width of the page and wraps. ").arg(i).repeated(2);
        s += QChar(13);
        if (i % 50 == 10)
            s += QChar(12);
    }
    return s;
}

void setFormats(CDXDraTypesetArea &r, const QVector<quint16> &ids, const QVector<qint32> &ends)
{
    r.m_arrwParaDsr = ids;
    r.m_arrdwEndCharOfPara = ends;
    r.Typeset(DX_TYPESET_ALL, -1);
}

// Links over the first word of every fourth paragraph and over the last
// word before the end of every sixth (a link that ends on a run end).
void addLinks(CDXDraTypesetArea &r)
{
    const QString text = r.m_strText.str();
    int at = 0;
    for (int i = 0; at < text.size(); ++i) {
        const int end = text.indexOf(QChar(13), at);
        if (end < 0)
            break;
        auto link = [&](int from, int to) {
            auto *pLink = new tagHyperLink;
            pLink->m_nKind = tagHyperLink::PathLink;
            pLink->m_nStart = from;
            pLink->m_nEnd = to;
            pLink->m_strTarget = QStringLiteral("lesson/%1").arg(i);
            r.m_listHyperLink.append(pLink);
        };
        if (end - at > 12 && i % 4 == 0)
            link(at, at + 9);
        if (end - at > 12 && i % 6 == 1)
            link(end - 6, end);
        at = end + 1;
    }
}

void copyLinks(CDXDraTypesetArea &to, const CDXDraTypesetArea &from)
{
    for (const tagHyperLink *pLink : from.m_listHyperLink)
        to.m_listHyperLink.append(new tagHyperLink(*pLink));
}

quint16 addSpacedFormat(CDXDraTypesetArea &r)
{
    if (r.m_arrParaDescr.isEmpty())
        r.m_arrParaDescr << new CParaDescr;
    auto *spaced = new CParaDescr;
    spaced->m_nSpaceBefore = 300;
    spaced->m_nSpaceAfter = 150;
    r.m_arrParaDescr << spaced;
    return quint16(r.m_arrParaDescr.size() - 1);
}

void spaceParagraphs(CDXDraTypesetArea &r, int nParagraphs)
{
    const quint16 id = addSpacedFormat(r);
    QVector<quint16> ids;
    QVector<qint32> ends;
    int at = 0;
    for (int i = 0; i < nParagraphs; ++i) {
        at = r.m_strText.str().indexOf(QChar(13), at) + 1;
        const quint16 want = (i % 7 == 5 || i % 3 == 0) ? id : 0;
        if (!ids.isEmpty() && ids.last() == want) {
            ends.last() = at;
        } else {
            ids << want;
            ends << at;
        }
    }
    ends.last() = r.m_strText.size();
    setFormats(r, ids, ends);
}

QString paraIds(CDXDraTypesetArea &r)
{
    QStringList ids;
    for (int start = 0; start < r.m_strText.size();) {
        ids << QString::number(r.GetParaRunDsr(r.GetParaNo(start)));
        const int end = r.m_strText.indexOf(QChar(13), start);
        start = end < 0 ? r.m_strText.size() : end + 1;
    }
    return ids.join(',');
}

} // namespace

class tst_BodyKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysAtEdges_data();
    void keysAtEdges();
    void deletedPageBreakLaysOutFromTheLineBefore_data();
    void deletedPageBreakLaysOutFromTheLineBefore();
    void editsInALongDocument_data();
    void editsInALongDocument();
};

void tst_BodyKeys::initTestCase()
{
    if (TestFonts::latin().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_BodyKeys::keysAtEdges_data()
{
    QTest::addColumn<int>("line");   // caret at the start of this line...
    QTest::addColumn<bool>("atEnd"); // ...or on the paragraph end of it
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretMove");
    QTest::addColumn<QString>("ids");

    const int bs = Qt::Key_Backspace;
    const QString all = DocRoot::paragraphs(6);
    // Paragraphs p0..p5, one line each; p1 a bullet item, p2 a numbered one;
    // lines 3 and 4 are a column section.
    QTest::newRow("backspace at a bullet item") << 1 << false << bs << all << 0 << "0,0,30001,0,0,0";
    QTest::newRow("backspace at a number item") << 2 << false << bs << all << 0 << "0,30000,1,0,0,0";
    QTest::newRow("backspace at a section's first line") << 3 << false << bs << all << -1 << "0,30000,30001,0,0,0";
    QTest::newRow("backspace inside a section") << 4 << false << bs << "p0\rp1\rp2\rp3p4\rp5\r" << -1
                                                << "0,30000,30001,0,0";
    QTest::newRow("delete at a section's last line end") << 4 << true << 14 << all << 1 << "0,30000,30001,0,0,0";
    QTest::newRow("delete inside a section") << 3 << true << 14 << "p0\rp1\rp2\rp3p4\rp5\r" << 0
                                             << "0,30000,30001,0,0";
}

// The list rule takes the paragraph out of its list and keeps its text (one
// undo step gives the item back); at a section edge the caret only moves,
// so that the two sections stay apart; elsewhere the key deletes as usual.
void tst_BodyKeys::keysAtEdges()
{
    QFETCH(int, line);
    QFETCH(bool, atEnd);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, caretMove);
    QFETCH(QString, ids);

    DocRoot d;
    d.root.m_arrParaDescr << new CParaDescr << new CParaDescr;
    auto *bullet = new CItemDescr;
    bullet->m_nKind = CItemDescr::Bullet;
    bullet->m_strSymbol = QStringLiteral("\u25cf");
    bullet->m_nParaFormat = 0;
    auto *number = new CItemDescr(*bullet);
    number->m_nKind = CItemDescr::Number;
    number->m_strSymbol = QStringLiteral("%0%.");
    number->m_nParaFormat = 1;
    d.root.m_arrItemDescr << bullet << number;
    d.setText(DocRoot::paragraphs(6));
    d.root.m_arrwParaDsr = {0, 30000, 30001, 0};
    d.root.m_arrdwEndCharOfPara = {3, 6, 9, qint32(d.root.m_strText.size())};
    d.makeSection(3, 5, {3000, 3000}, {0, 500});
    d.root.m_undoHistory.Clear();
    const QString before = paraIds(d.root);
    const QString textBefore = d.root.m_strText;

    const long caret = atEnd ? d.root.GetLineEnd(line) - 1 : d.root.GetLineStart(line);
    d.root.m_nCaretPos = caret;
    d.root.Char(QChar(), key);
    QCOMPARE(d.root.m_strText, text);
    QCOMPARE(d.root.m_nCaretPos, caret + caretMove);
    QCOMPARE(paraIds(d.root), ids);
    if (ids != before) {
        d.root.OnUndo();
        QCOMPARE(paraIds(d.root), before);
        QCOMPARE(d.root.m_strText, textBefore);
    }
}

void tst_BodyKeys::deletedPageBreakLaysOutFromTheLineBefore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at"); // position of the page break
    const QChar pb(12);
    QTest::newRow("break at a line end") << QStringLiteral("p0\rp1") + pb + QStringLiteral("p2\rp3\r") << 5;
    QTest::newRow("break alone on its line") << QStringLiteral("p0\rp1\r") + pb + QStringLiteral("p2\rp3\r") << 6;
    QTest::newRow("break after a break") << QStringLiteral("p0\r") + pb + pb + QStringLiteral("p2\r") << 4;
}

// Deleting a page break forward lays out again from the line before the
// caret's, as Backspace over it does: the lines end up where a layout of
// the whole body puts them.
void tst_BodyKeys::deletedPageBreakLaysOutFromTheLineBefore()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    for (int key : {14, int(Qt::Key_Backspace)}) {
        DocRoot d(3000);
        d.setText(text);
        QCOMPARE(d.root.m_strText.at(at).unicode(), ushort(12));
        d.root.m_nCaretPos = key == 14 ? at : at + 1;
        d.root.Char(QChar(), key);
        const QString local = layoutOf(d.root);
        d.root.Typeset(DX_TYPESET_ALL, -1);
        QCOMPARE(local, layoutOf(d.root));
    }
}

void tst_BodyKeys::editsInALongDocument_data()
{
    QTest::addColumn<int>("para"); // edits in this paragraph and across its end
    QTest::addColumn<bool>("formats"); // formattedText with spaced runs
    QTest::addColumn<bool>("alternate"); // then typing at two places in turn
    QTest::addColumn<bool>("links"); // hyperlinks over words and run ends
    QTest::addColumn<bool>("peek"); // links, pages and record read between the keys
    QTest::addColumn<bool>("reversed"); // the links listed against the text's order
    QTest::addColumn<bool>("idle"); // the event loop runs after every key
    QTest::newRow("first paragraph") << 0 << false << false << false << false << false << false;
    QTest::newRow("middle paragraph") << 150 << false << false << false << false << false << false;
    QTest::newRow("near the end") << 297 << false << false << false << false << false << false;
    QTest::newRow("formats, first paragraph") << 0 << true << false << false << false << false << false;
    QTest::newRow("formats, high up") << 2 << true << false << false << false << false << false;
    QTest::newRow("formats, before a page break") << 9 << true << false << false << false << false << false;
    QTest::newRow("formats, middle paragraph") << 150 << true << false << false << false << false << false;
    QTest::newRow("two places in turn") << 1 << false << true << false << false << false << false;
    QTest::newRow("formats, two places in turn") << 9 << true << true << false << false << false << false;
    QTest::newRow("formats, two places in turn, far one above") << 280 << true << true << false << false << false << false;
    QTest::newRow("links, first paragraph") << 0 << true << false << true << false << false << false;
    QTest::newRow("links, at a run end") << 2 << true << false << true << false << false << false;
    QTest::newRow("links, middle paragraph") << 150 << true << false << true << false << false << false;
    QTest::newRow("links, two places in turn") << 9 << true << true << true << false << false << false;
    QTest::newRow("links, two places in turn, far one above") << 280 << true << true << true << false << false << false;
    QTest::newRow("read between keys, middle paragraph") << 150 << false << false << false << true << false << false;
    QTest::newRow("links, read between keys") << 0 << true << false << true << true << false << false;
    QTest::newRow("links, read between keys, at a run end") << 2 << true << false << true << true << false << false;
    QTest::newRow("links, read between keys, two places in turn") << 9 << true << true << true << true << false << false;
    QTest::newRow("links out of text order") << 150 << true << false << true << false << true << false;
    QTest::newRow("links out of text order, two places in turn") << 9 << true << true << true << false << true << false;
    // The lines below the view placed by the event loop after each key.
    QTest::newRow("idle, first paragraph") << 0 << false << false << false << false << false << true;
    QTest::newRow("formats, idle, two places in turn") << 9 << true << true << false << false << false << true;
    QTest::newRow("links, idle, read between keys") << 0 << true << false << true << true << false << true;
}

// Typing and deleting at one place of a long document, then at another
// and back, across paragraph ends, undone and redone: the text, the line
// table and the record stay those of the same text built and laid out anew.
void tst_BodyKeys::editsInALongDocument()
{
    QFETCH(int, para);
    QFETCH(bool, formats);
    QFETCH(bool, alternate);
    QFETCH(bool, links);
    QFETCH(bool, peek);
    QFETCH(bool, reversed);
    QFETCH(bool, idle);
    const QString text = formats ? formattedText(300) : longText(300);
    DocRoot d(20000, 10000);
    d.setText(text);
    CDXDraTypesetArea &r = d.root;
    if (formats)
        spaceParagraphs(r, 300);
    if (links)
        addLinks(r);
    if (reversed)
        std::reverse(r.m_listHyperLink.begin(), r.m_listHyperLink.end());
    const QByteArray original = recordOf(r);
    QString expected = text;
    // Where the links should lie: each range moves with the text after an
    // edit, grows or shrinks with one inside it, and goes when emptied.
    using Ranges = QVector<QPair<int, int>>;
    auto rangesOf = [](const CDXDraTypesetArea &a) {
        Ranges v;
        for (const tagHyperLink *pLink : a.m_listHyperLink)
            v << qMakePair(int(pLink->m_nStart), int(pLink->m_nEnd));
        return v;
    };
    const Ranges originalLinks = rangesOf(r);
    Ranges expectedLinks = originalLinks;
    auto linksAfter = [&](int at, int n) {
        for (int i = 0; i < expectedLinks.size();) {
            int &b = expectedLinks[i].first, &e = expectedLinks[i].second;
            if (n > 0) {
                b += b >= at ? n : 0;
                e += e > at ? n : 0;
            } else {
                const int q = at - n;
                b = b >= q ? b + n : b > at ? at : b;
                e = e > q ? e + n : e > at ? at : e;
            }
            if (e > b)
                ++i;
            else
                expectedLinks.remove(i);
        }
    };
    // The same text and runs laid out anew: what differs, or nothing.
    auto freshDiffers = [&](const char *step) -> QString {
        if (r.m_strText.str() != expected)
            return QStringLiteral("%1: text").arg(step);
        if (rangesOf(r) != expectedLinks)
            return QStringLiteral("%1: link ranges").arg(step);
        DocRoot fresh(20000, 10000);
        fresh.setText(expected);
        if (formats) {
            addSpacedFormat(fresh.root);
            setFormats(fresh.root, r.m_arrwParaDsr, r.m_arrdwEndCharOfPara);
        }
        copyLinks(fresh.root, r);
        const QStringList lines = layoutOf(r).split(' '), freshLines = layoutOf(fresh.root).split(' ');
        for (int i = 0; i < std::max(lines.size(), freshLines.size()); ++i)
            if (lines.value(i) != freshLines.value(i))
                return qDebug() << lines.mid(0, 56) << "\nFRESH" << freshLines.mid(0, 56) << r.m_arrwParaDsr.mid(0,12) << r.m_arrdwEndCharOfPara.values().mid(0,12) << r.m_strText.str().left(2000).count(QChar(12)), QStringLiteral("%1: line %2 is %3, anew %4").arg(step).arg(i).arg(lines.value(i), freshLines.value(i));
        // Caret places and hit tests all over the text, as the view asks.
        for (int p = 0; p < expected.size(); p += 331) {
            long nLine = -1, nFreshLine = -1;
            const qint64 at = r.GetCharPoint(p, &nLine, false);
            const qint64 freshAt = fresh.root.GetCharPoint(p, &nFreshLine, false);
            const QPoint pt(int(qint32(quint32(quint64(at) & 0xFFFFFFFFu))), int(qint32(quint32(quint64(at) >> 32))));
            long nHitLine = -1, nFreshHitLine = -1;
            const long hit = r.GetCharPos(pt, nHitLine), freshHit = fresh.root.GetCharPos(pt, nFreshHitLine);
            if (at != freshAt || nLine != nFreshLine || r.GetLineNo(unsigned(p)) != fresh.root.GetLineNo(unsigned(p))
                || hit != freshHit || nHitLine != nFreshHitLine)
                return QStringLiteral("%1: character %2 at %3/%4 (line %5, hit %6), anew %7/%8 (line %9, hit %10)")
                        .arg(step).arg(p).arg(pt.x()).arg(pt.y()).arg(nLine).arg(hit)
                        .arg(int(qint32(quint32(quint64(freshAt) & 0xFFFFFFFFu))))
                        .arg(int(qint32(quint32(quint64(freshAt) >> 32)))).arg(nFreshLine).arg(freshHit);
        }
        const QByteArray now = recordOf(r);
        return now == recordOf(fresh.root) ? QString()
                                           : QStringLiteral("%1: %2").arg(step, firstDifference(now, recordOf(fresh.root)));
    };
#define CHECK_FRESH(step)                                                                                        \
    do {                                                                                                         \
        const QString differs = freshDiffers(step);                                                              \
        QVERIFY2(differs.isEmpty(), qPrintable(differs));                                                        \
    } while (false)
    auto start = [&] {
        int at = 0;
        for (int k = 0; k < para; ++k)
            at = expected.indexOf(QChar(13), at) + 1;
        return at;
    };
    auto end = [&] { return expected.indexOf(QChar(13), start()); };

    // Between the keys of the peek rows: every link read as it stands (those
    // behind the edit too), the last one changed through the list and back,
    // and every few keys the lines, page table and record against a fresh
    // layout.
    int nKeysSeen = 0;
    QString peekDiffers;
    auto between = [&] {
        if (!peek || !peekDiffers.isEmpty())
            return;
        ++nKeysSeen;
        if (rangesOf(r) != expectedLinks) {
            peekDiffers = QStringLiteral("key %1: link ranges").arg(nKeysSeen);
            return;
        }
        if (nKeysSeen % 10 == 3 && !r.m_listHyperLink.isEmpty()) {
            tagHyperLink *pLast = r.m_listHyperLink.last();
            ++pLast->m_nEnd;
            expectedLinks.last().second += 1;
            if (rangesOf(r) != expectedLinks)
                peekDiffers = QStringLiteral("key %1: a link changed through the list").arg(nKeysSeen);
            --pLast->m_nEnd;
            expectedLinks.last().second -= 1;
        }
        if (nKeysSeen % 9 == 0)
            peekDiffers = freshDiffers(qPrintable(QStringLiteral("key %1").arg(nKeysSeen)));
    };
    // After every key of the link rows, the link command's state as the idle
    // step reports it to a view, with the caret at the caret and at the edges
    // of the links about it and of the last one: that of the ranges the links
    // should have.
    struct Dialogs : CDXCommandDialogs
    {
        Dialogs() { Install(this); }
        ~Dialogs() override { Install(nullptr); }
        bool Provides(Kind) const override { return true; }
    } dialogs;
    CDXDocument view;
    int nLinkState = -1;
    QObject::connect(&view, &CDXDocument::updateMenuSlotToUI, [&](bool value, ushort id, int type) {
        if (type == 1 && id == 9053)
            nLinkState = value;
    });
    QString statesDiffer;
    auto linkStates = [&](const char *step) {
        if (!links || !statesDiffer.isEmpty())
            return;
        const int caret = int(r.m_nCaretPos);
        QVector<int> probes{caret - 1, caret, caret + 1};
        int k = 0;
        while (k < expectedLinks.size() && expectedLinks.at(k).second <= caret)
            ++k;
        for (int j : {k - 1, k, k + 1, int(expectedLinks.size()) - 1})
            if (j >= 0 && j < expectedLinks.size())
                probes << expectedLinks.at(j).first - 1 << expectedLinks.at(j).first << expectedLinks.at(j).second - 1
                       << expectedLinks.at(j).second;
        r.m_pDocument = &view;
        for (int p : qAsConst(probes)) {
            if (p < 0 || p >= expected.size())
                continue;
            bool want = false;
            for (const auto &l : qAsConst(expectedLinks))
                want = want || (l.first <= p && p < l.second);
            r.m_nCaretPos = p;
            nLinkState = -1;
            r.MenuStateUpdate();
            if (nLinkState != int(want)) {
                statesDiffer = QStringLiteral("%1, caret at %2: link command %3, want %4")
                                       .arg(step).arg(p).arg(nLinkState).arg(want);
                break;
            }
        }
        r.m_pDocument = nullptr;
        r.m_nCaretPos = caret;
    };
    auto typeAt = [&](int at, const QString &s) {
        r.m_nBlockStart = -1;
        r.m_nCaretPos = at;
        for (int i = 0; i < s.size(); ++i) {
            r.OnChar(s.at(i));
            r.OnIdle();
            if (idle)
                QCoreApplication::processEvents();
            expected.insert(at + i, s.at(i));
            linksAfter(at + i, 1);
            linkStates("typed");
            between();
        }
    };
    auto keys = [&](int at, int key, int n) {
        r.m_nBlockStart = -1;
        r.m_nCaretPos = at;
        for (int k = 0; k < n; ++k) {
            r.OnKey(key);
            r.OnIdle();
            if (idle)
                QCoreApplication::processEvents();
            const int from = key == Qt::Key_Backspace ? at - k - 1 : at;
            expected.remove(from, 1);
            linksAfter(from, -1);
            linkStates("deleted");
            between();
        }
    };
    typeAt(start() + 3, QStringLiteral("typed here "));
    typeAt(para < 150 ? expected.size() - 20 : 20, QStringLiteral("and far off"));
    typeAt(start() + 14, QStringLiteral("back again"));
    keys(start() + 8, Qt::Key_Backspace, 4);
    // Over paragraph ends both ways: the paragraphs join.
    keys(end() + 3, Qt::Key_Backspace, 5);
    keys(end() - 1, Qt::Key_Delete, 2);
    QCOMPARE(r.m_strText.str(), expected);
    QCOMPARE(r.m_arrwFontDsr.size(), expected.size());

    CHECK_FRESH("edited");
    const QByteArray edited = recordOf(r);
    const Ranges editedLinks = expectedLinks;

    while (r.m_undoHistory.CanUndo())
        r.OnUndo();
    r.OnIdle();
    QCOMPARE(r.m_strText.str(), text);
    QCOMPARE(rangesOf(r), originalLinks);
    QVERIFY2(recordOf(r) == original, qPrintable(firstDifference(recordOf(r), original)));
    while (r.m_undoHistory.CanRedo())
        r.OnRedo();
    r.OnIdle();
    QCOMPARE(r.m_strText.str(), expected);
    QCOMPARE(rangesOf(r), editedLinks);
    expectedLinks = editedLinks;
    QVERIFY2(recordOf(r) == edited, qPrintable(firstDifference(recordOf(r), edited)));

    // A line more in the paragraph, then one less: every line and page
    // break below moves down and back.
    const QString grow = QStringLiteral("a run that takes a line of its own ").repeated(3);
    typeAt(start() + 3, grow);
    CHECK_FRESH("line added");
    keys(start() + 3 + grow.size(), Qt::Key_Backspace, grow.size());
    CHECK_FRESH("line removed");
    if (links) {
        // At the start of a link behind the edits, just after the list was
        // handed out for a change: a key there moves the link, Backspace
        // takes the text before it away and typing puts some back, the
        // links read after every key.
        int k = 0;
        while (k < expectedLinks.size() && expectedLinks.at(k).first < end() + 40)
            ++k;
        QVERIFY(k < expectedLinks.size());
        const int at = expectedLinks.at(k).first;
        r.m_listHyperLink.list();
        typeAt(at, QStringLiteral("a"));
        QCOMPARE(rangesOf(r), expectedLinks);
        for (int n = 0; n < 3; ++n) {
            keys(at + 1 - n, Qt::Key_Backspace, 1);
            QCOMPARE(rangesOf(r), expectedLinks);
        }
        for (int n = 0; n < 2; ++n) {
            typeAt(at - 2 + n, QStringLiteral("c"));
            QCOMPARE(rangesOf(r), expectedLinks);
        }
        CHECK_FRESH("at a link's start");
    }
    if (formats) {
        // Into the next empty paragraph, the first run edge past the edits,
        // and out again.
        const int at = expected.indexOf(QStringLiteral("\r\r"), start()) + 1;
        QVERIFY(at > 0);
        typeAt(at, grow);
        CHECK_FRESH("empty paragraph filled");
        keys(at + grow.size(), Qt::Key_Backspace, grow.size());
        CHECK_FRESH("empty paragraph emptied");
    }
    if (alternate) {
        // Keys at two places in turn, the far one with paragraph ends that
        // add and take away lines; the record is written between the keys.
        // Undone and redone, the text and record come back both ways.
        const QString beforeTurns = expected;
        const Ranges linksBeforeTurns = expectedLinks;
        const QByteArray recordBefore = recordOf(r);
        const int far = para < 150 ? 3 * expected.size() / 4 : 40;
        for (int k = 0; k < 8; ++k) {
            typeAt(start() + 5, QStringLiteral("x"));
            QVERIFY(!recordOf(r).isEmpty());
            typeAt(far + 2 * k, k % 3 == 1 ? QString(QChar(13)) : QStringLiteral("y"));
            if (k % 3 == 2)
                keys(far + 2 * k - 2, Qt::Key_Backspace, 1);
        }
        typeAt(start() + 3, grow);
        typeAt(far, QStringLiteral("yy"));
        CHECK_FRESH("two places in turn");
        const QByteArray turned = recordOf(r);
        const QString turnedText = expected;
        const Ranges turnedLinks = expectedLinks;
        while (r.m_undoHistory.CanUndo() && r.m_strText.str() != beforeTurns)
            r.OnUndo();
        r.OnIdle();
        expected = beforeTurns;
        expectedLinks = linksBeforeTurns;
        QCOMPARE(r.m_strText.str(), beforeTurns);
        QVERIFY2(recordOf(r) == recordBefore, qPrintable(firstDifference(recordOf(r), recordBefore)));
        CHECK_FRESH("turns undone");
        while (r.m_undoHistory.CanRedo())
            r.OnRedo();
        r.OnIdle();
        expected = turnedText;
        expectedLinks = turnedLinks;
        QCOMPARE(r.m_strText.str(), turnedText);
        QVERIFY2(recordOf(r) == turned, qPrintable(firstDifference(recordOf(r), turned)));
        typeAt(start() + 4, QStringLiteral("z"));
        CHECK_FRESH("typed after the redo");
    }
    QVERIFY2(peekDiffers.isEmpty(), qPrintable(peekDiffers));
    QVERIFY2(statesDiffer.isEmpty(), qPrintable(statesDiffer));
#undef CHECK_FRESH
}

QTEST_MAIN(tst_BodyKeys)
#include "tst_bodykeys.moc"
