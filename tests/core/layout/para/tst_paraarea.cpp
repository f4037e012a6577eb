// Tables, records, copies and resets of the paragraph layer.

#include "paratestutil.h"

#include "document/undohistory.h"

#include <QtTest>

// Exercises the state a paragraph layer keeps beside its text: format runs, object lists, wrap
// blocks with their line bands, and hyperlinks. The tests fill that state by hand or through a
// shared full fixture, put it through edits, undo, saving, reading, copying or reset, and compare
// the fields afterwards. Two parallel arrays carry the runs, one with format ids and one with
// exclusive end positions, so an edit has to keep both in step with the text. Links can also be
// listed in media entries of the root, which is why several tests count those lists. Damaged input
// is judged by the invariants after a new layout.
class tst_ParaArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newAreaWritesOnlyEmptyBlocks();
    void paraNo_data();
    void paraNo();
    void runsFollowEdits_data();
    void runsFollowEdits();
    void linkDroppedWithItsText();
    void undoRestoresLinkRanges_data();
    void undoRestoresLinkRanges();
    void anchorsAfterLineChanges();
    void roundTrip_data();
    void roundTrip();
    void copyKeepsObjectsBlocksAndLinkTargets();
    void copyFreesWhatTheReplayRead();
    void resetKeepsFirstFormat();
    void damagedRecords_data();
    void damagedRecords();
    void truncatedEverywhere();
    void selectionRecord();

private:
    // A full area: three runs, vertical alignment, the three object lists,
    // a wrap block with its band entries, two text links (one with an
    // embedded target) and a kept simulation-world record.
    std::unique_ptr<FixedPara> fullArea(TestRoot &t);
};

// A skip raised here makes Qt Test skip the whole class. Line breaks and bands depend on measured
// glyph widths, so results under substitute fonts would say nothing.
void tst_ParaArea::initTestCase()
{
    if (TestFonts::latin().isEmpty() || TestFonts::cjk().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

// Formats come first because the runs refer to them by id, and the shapes come before the layout
// so that lines flow around the wrapping one. The area is built on t.root, so t has to outlive
// what is returned.
std::unique_ptr<FixedPara> tst_ParaArea::fullArea(TestRoot &t)
{
    const int f1 = addParaFormat(t, 0, 200);
    const int f2 = addParaFormat(t, 2);
    const QString text = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa\r"
                                        "lambda mu nu xi omicron pi rho sigma tau upsilon phi chi\r"
                                        "psi omega\r");
    auto a = makePara(t, 300, text);
    a->m_arrwParaDsr = {quint16(f1), quint16(f2), 0};
    // The ends are exclusive and count the carriage returns: 57, 114 and 124 for these three
    // paragraphs. Three ends need three ids in m_arrwParaDsr above.
    a->m_arrdwEndCharOfPara = paraEnds(text);
    a->m_byVertAlign = 2;
    // One shape goes to each object list. The 0x30 one wraps text, so filing it also creates its
    // around block; the other two leave the lines alone.
    addShape(*a, 0x40, 500, 300, 800, 600);
    addShape(*a, 0x80, 2000, 100, 900, 900);
    addShape(*a, 0x30, 1500, 200, 2000, 1500);
    // The layout has to follow the shapes, because it gives the lines their bands; roundTrip
    // insists on at least one line with a nonzero band.
    a->Typeset(DX_TYPESET_ALL, -1);
    auto *l1 = new tagHyperLink;
    l1->m_nKind = tagHyperLink::PathLink;
    // Link ranges are half open like the runs: 6 to 10 covers the four letters of "beta".
    l1->m_nStart = 6;
    l1->m_nEnd = 10;
    l1->m_strTarget = QStringLiteral("http://example.org/a");
    l1->m_strSecond = QStringLiteral("tip");
    a->m_listHyperLink.append(l1);
    auto *l2 = new tagHyperLink;
    l2->m_nKind = tagHyperLink::EmbeddedLink;
    // This range lies in the second paragraph, which starts at 57, so the fixture has links in two
    // different runs.
    l2->m_nStart = 60;
    l2->m_nEnd = 66;
    l2->m_strTarget = QStringLiteral("clip.wav");
    a->m_listHyperLink.append(l2);
    // An embedded target is reached through a media entry of the root, and the link must be listed
    // there as well as in the area. Entry 1 is the one the copy, reset and round-trip tests look
    // at.
    t.root.AddHyperLinkToMedia(l2, 1);
    a->m_baPhysicsWorld = QByteArray("\x01\x02\x03\x04", 4);
    a->m_bHasPhysicsWorld = true;
    return a;
}

// Checks the smallest record an area can write. An area made without text still has one run that
// ends at 1, so the run arrays are not empty even here.
void tst_ParaArea::newAreaWritesOnlyEmptyBlocks()
{
    TestRoot t;
    auto a = makePara(t, 300);
    QCOMPARE(a->m_arrwParaDsr, QVector<quint16>{0});
    QCOMPARE(a->m_arrdwEndCharOfPara, QVector<qint32>{1});
    QVector<quint16> tags = derivedTags(*a);
    // The line table is taken out before comparing, so the test does not depend on whether it is
    // written.
    tags.removeAll(DX_TAG_LINETABLE);
    QCOMPARE(tags, QVector<quint16>{DX_TAG_AROUNDBLOCKS});
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    a->OnSaveDeriveProperty(&b);
    const QByteArray d = b.data();
    // The expected ten bytes are tag 1025 (0x0401, low byte first), a length of 4, and a block
    // count of 0. The empty list is thus written as a count, not left out.
    const int at = d.indexOf(QByteArray("\x01\x04", 2));
    QVERIFY(at >= 0);
    QCOMPARE(d.mid(at, 10), QByteArray("\x01\x04\x04\x00\x00\x00\x00\x00\x00\x00", 10));
}

// A run covers the positions from the previous end up to, but not including, its own end. With
// ends 3, 7, 10, position 3 is therefore in run 1. With ends 3, 3, 10, run 1 covers nothing and
// position 3 falls to run 2.
void tst_ParaArea::paraNo_data()
{
    QTest::addColumn<QVector<qint32>>("ends");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("run");

    QTest::newRow("first run") << QVector<qint32>{3, 7, 10} << 0 << 0;
    QTest::newRow("end of a run belongs to the next") << QVector<qint32>{3, 7, 10} << 3 << 1;
    QTest::newRow("last character") << QVector<qint32>{3, 7, 10} << 9 << 2;
    QTest::newRow("past the end gives the last run") << QVector<qint32>{3, 7, 10} << 50 << 2;
    QTest::newRow("dead run is never reached") << QVector<qint32>{3, 3, 10} << 3 << 2;
}

void tst_ParaArea::paraNo()
{
    QFETCH(QVector<qint32>, ends);
    QFETCH(int, pos);
    QFETCH(int, run);
    TestRoot t;
    auto a = makePara(t, 300, QStringLiteral("ab\rcde\rfg\r"));
    a->m_arrdwEndCharOfPara = ends;
    // The id array is resized with the ends, since both are indexed by run number.
    a->m_arrwParaDsr = QVector<quint16>(ends.size(), 0);
    QCOMPARE(a->GetParaNo(pos), long(run));
    // A line number past the last line is answered with the last run, in the same way as a
    // position past the text.
    QCOMPARE(a->GetParaNoByLine(a->GetLineCount() + 3), long(ends.size() - 1));
}

// The rows start from ends 3, 7, 10. Ends at or before the edit stay, later ones shift by the
// length change, and a run left without text loses its entry in both arrays.
void tst_ParaArea::runsFollowEdits_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("insert");  // typed at pos, or empty
    QTest::addColumn<int>("removeCount"); // removed from pos on
    QTest::addColumn<QVector<qint32>>("ends");
    QTest::addColumn<QVector<quint16>>("ids");

    // Text "ab\rcde\rfg\r" in three runs with ids 1, 2, 3.
    QTest::newRow("a typed paragraph end grows its run")
            << 4 << QStringLiteral("\r") << 0 << QVector<qint32>{3, 8, 11} << QVector<quint16>{1, 2, 3};
    // Both ends and text grow by two: 3, 7, 10 become 5, 9, 12.
    QTest::newRow("text typed in the first run moves all")
            << 0 << QStringLiteral("xy") << 0 << QVector<qint32>{5, 9, 12} << QVector<quint16>{1, 2, 3};
    // Positions 3 to 6 are exactly "cde" and its carriage return, so run 1 vanishes with its id 2,
    // and the last end drops from 10 to 6.
    QTest::newRow("removing a middle run drops it")
            << 3 << QString() << 4 << QVector<qint32>{3, 6} << QVector<quint16>{1, 3};
    QTest::newRow("removing inside a run shrinks it")
            << 4 << QString() << 1 << QVector<qint32>{3, 6, 9} << QVector<quint16>{1, 2, 3};
}

// The text is edited directly and ChangeBehindCaretLine is told afterwards, with a positive count
// for typed characters and a negative one for removed characters. This isolates the run
// bookkeeping from key handling.
void tst_ParaArea::runsFollowEdits()
{
    QFETCH(int, pos);
    QFETCH(QString, insert);
    QFETCH(int, removeCount);
    QFETCH(QVector<qint32>, ends);
    QFETCH(QVector<quint16>, ids);
    TestRoot t;
    auto a = makePara(t, 300, QStringLiteral("ab\rcde\rfg\r"));
    a->m_arrdwEndCharOfPara = {3, 7, 10};
    a->m_arrwParaDsr = {1, 2, 3};
    if (!insert.isEmpty()) {
        // The font array holds one id per character, so it has to grow or shrink by the same count
        // as the text before the area is told.
        a->m_strText.insert(pos, insert);
        for (int i = 0; i < insert.size(); ++i)
            a->m_arrwFontDsr.insert(pos, 0);
        a->ChangeBehindCaretLine(insert.size(), pos);
    } else {
        a->m_strText.remove(pos, removeCount);
        a->m_arrwFontDsr.remove(pos, removeCount);
        a->ChangeBehindCaretLine(-removeCount, pos);
    }
    QCOMPARE(a->m_arrdwEndCharOfPara, ends);
    QCOMPARE(a->m_arrwParaDsr, ids);
    // The lines still describe the old text, so a full layout comes before the invariant check.
    a->Typeset(DX_TYPESET_ALL, -1);
    QCOMPARE(invariantFault(*a), QString());
}

// Covers the link bookkeeping of one removal: the range list, the undo history and the media entry
// have to change together.
void tst_ParaArea::linkDroppedWithItsText()
{
    TestRoot t;
    auto a = makePara(t, 300, QStringLiteral("one two three\r"));
    t.root.m_pCurTypesetArea = a.get();
    auto *link = new tagHyperLink;
    link->m_nKind = tagHyperLink::PathLink;
    link->m_nStart = 4;
    link->m_nEnd = 7;
    link->m_strTarget = QStringLiteral("http://example.org");
    a->m_listHyperLink.append(link);
    // The copy takes over kind and target and differs only in its range, 8 to 13, which lies
    // wholly behind the text to be removed.
    auto *kept = new tagHyperLink(*link);
    kept->m_nStart = 8;
    kept->m_nEnd = 13;
    a->m_listHyperLink.append(kept);
    // Only the link that will be dropped is listed under entry 0, so an empty entry afterwards
    // proves it was taken out there too and no stale pointer remains.
    t.root.AddHyperLinkToMedia(link, 0);
    const int before = t.root.m_undoHistory.Count();
    // "two" goes: the link over it goes with an undo step; the one after
    // moves back by three.
    a->m_strText.remove(4, 3);
    a->m_arrwFontDsr.remove(4, 3);
    a->ChangeBehindCaretLine(-3, 4);
    QCOMPARE(a->m_listHyperLink.size(), 1);
    QCOMPARE(a->m_listHyperLink.first()->m_nStart, 5);
    QCOMPARE(a->m_listHyperLink.first()->m_nEnd, 10);
    QCOMPARE(t.root.m_undoHistory.Count(), before + 1);
    QCOMPARE(t.root.m_listEmbedHyperLinkMedia.at(0).m_listLinks.size(), 0);
}

using LinkRanges = QVector<QPair<int, int>>;
// QTest columns travel through QVariant, which needs the type declared. The alias is needed too:
// the comma inside QPair<int, int> would split the macro's argument.
Q_DECLARE_METATYPE(LinkRanges)

void tst_ParaArea::undoRestoresLinkRanges_data()
{
    // Over "one two three four": a selection (from, to) or none (-1) with
    // the caret at `caret`, then a key: Delete (14), Backspace, or a typed
    // character (0).
    QTest::addColumn<LinkRanges>("links");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<LinkRanges>("after");
    const int back = int(Qt::Key_Backspace);
    // In this text "two" is 4 to 7, "three" is 8 to 13 and "four" is 14 to 18. Removing 4 to 7
    // takes three characters, so 8 to 13 becomes 5 to 10.
    QTest::newRow("selection covers a link") << LinkRanges{{4, 7}, {8, 13}} << 4 << 7 << back
                                             << LinkRanges{{5, 10}};
    // Removing 2 to 5 cuts the tail of the first link to 0 to 2. The second loses its first
    // letter: its start is pulled to 2 and its end moves from 7 to 4.
    QTest::newRow("selection over parts of two links")
            << LinkRanges{{0, 3}, {4, 7}, {8, 13}} << 2 << 5 << back
            << LinkRanges{{0, 2}, {2, 4}, {5, 10}};
    QTest::newRow("selection with the link wholly inside")
            << LinkRanges{{4, 7}} << 3 << 8 << 14 << LinkRanges{};
    // Typing replaces the selection, so the later link moves by minus three plus one: 14 to 18
    // becomes 12 to 16. The typed character does not inherit the link it replaced.
    QTest::newRow("typing over a link") << LinkRanges{{4, 7}, {14, 18}} << 4 << 7 << 0
                                        << LinkRanges{{12, 16}};
    QTest::newRow("first character") << LinkRanges{{4, 7}} << -1 << 4 << 14 << LinkRanges{{4, 6}};
    QTest::newRow("last character") << LinkRanges{{4, 7}} << -1 << 7 << back << LinkRanges{{4, 6}};
    // The link's single character goes and the empty range is dropped, not kept as 4 to 4. The
    // link before the caret is untouched.
    QTest::newRow("one-character link") << LinkRanges{{2, 3}, {4, 5}} << -1 << 4 << 14
                                        << LinkRanges{{2, 3}};
    QTest::newRow("one-character link, backwards") << LinkRanges{{4, 5}, {8, 13}} << -1 << 5 << back
                                                   << LinkRanges{{7, 12}};
}

// Edits through the real key path, then walks the history to both ends twice. Undo must bring back
// clipped ranges and dropped links, with their targets and list order.
void tst_ParaArea::undoRestoresLinkRanges()
{
    QFETCH(LinkRanges, links);
    QFETCH(int, from);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(LinkRanges, after);
    TestRoot t;
    const QString text = QStringLiteral("one two three four\r");
    auto a = makePara(t, 600, text);
    t.root.m_pCurTypesetArea = a.get();
    for (const auto &r : links) {
        auto *link = new tagHyperLink;
        link->m_nKind = tagHyperLink::PathLink;
        link->m_nStart = r.first;
        link->m_nEnd = r.second;
        // The start position makes the targets distinct, so comparing them shows whether a
        // restored link returned with its own target at its own place in the list.
        link->m_strTarget = QStringLiteral("http://example.org/%1").arg(r.first);
        a->m_listHyperLink.append(link);
    }
    auto ranges = [&a] {
        LinkRanges out;
        for (const tagHyperLink *l : qAsConst(a->m_listHyperLink))
            out.append({l->m_nStart, l->m_nEnd});
        return out;
    };
    auto targets = [&a] {
        QStringList out;
        for (const tagHyperLink *l : qAsConst(a->m_listHyperLink))
            out << l->m_strTarget;
        return out;
    };
    const QStringList targetsBefore = targets();
    // The selection runs between m_nBlockStart and the caret; -1 means there is none, and the key
    // then acts on one character.
    t.root.m_nBlockStart = from;
    a->m_nCaretPos = caret;
    // Editing keys come with a null character and a key code, typed text with a character and key
    // 0.
    a->Char(key == 0 ? QChar('X') : QChar(), key);
    QCOMPARE(ranges(), after);
    // The second round starts from a redone state, so it fails if the first undo or redo spoiled
    // what the history steps hold.
    for (int round = 0; round < 2; ++round) {
        // The loops run until the history is exhausted, so the test does not rely on how many
        // steps one key records.
        while (t.root.m_undoHistory.CanUndo())
            t.root.OnUndo();
        QCOMPARE(a->m_strText, text);
        QVERIFY2(ranges() == links, qPrintable(QStringLiteral("round %1").arg(round)));
        QCOMPARE(targets(), targetsBefore);
        while (t.root.m_undoHistory.CanRedo())
            t.root.OnRedo();
        QCOMPARE(ranges(), after);
    }
}

void tst_ParaArea::anchorsAfterLineChanges()
{
    TestRoot t;
    auto a = makePara(t, 300, QStringLiteral("1\r2\r3\r4\r5\r6\r7\r8\r"));
    TestShape *front = addShape(*a, 0x40, 100, 0, 300, 300);
    front->m_nAnchorLine = 5;
    TestShape *back = addShape(*a, 0x80, 100, 0, 300, 300);
    back->m_nAnchorLine = 2;
    a->AdjustObjLine(3, -2);
    QCOMPARE(front->m_nAnchorLine, 3);
    QCOMPARE(back->m_nAnchorLine, 2);
    a->AdjustObjLine(0, 2);
    QCOMPARE(front->m_nAnchorLine, 5);
    QCOMPARE(back->m_nAnchorLine, 4);
}

void tst_ParaArea::roundTrip_data()
{
    QTest::addColumn<bool>("gbk");
    QTest::newRow("native") << false;
    QTest::newRow("windows-compatible") << true;
}

// Writes the full area, reads it into a second area on the same root and writes that again.
// Sharing the root matters, because format ids and media entries are resolved there.
void tst_ParaArea::roundTrip()
{
    QFETCH(bool, gbk);
    const bool old = g_bNlfFileFlag;
    // The flag is global and is set before the first write, so writing and reading run in the same
    // mode.
    g_bNlfFileFlag = gbk;
    TestRoot t;
    auto a = fullArea(t);
    // Guards the fixture: without a block and a line in a later band, the comparisons of blocks
    // and bands below would pass on empty or zero data.
    QVERIFY(!a->m_listAroundBlock.isEmpty());
    bool anyBand = false;
    for (long i = 0; i < a->GetLineCount(); ++i)
        anyBand = anyBand || a->GetLineBand(i) != 0;
    QVERIFY2(anyBand, "the wrapped shape sends some line to a later band");
    const QByteArray first = recordOf(*a);

    FixedPara b(&t.root);
    QBuffer in;
    in.setData(first);
    in.open(QIODevice::ReadOnly);
    QVERIFY(b.Read(&in));
    QCOMPARE(invariantFault(b), QString());
    QCOMPARE(b.m_arrwParaDsr, a->m_arrwParaDsr);
    QCOMPARE(b.m_arrdwEndCharOfPara, a->m_arrdwEndCharOfPara);
    QCOMPARE(b.m_arrwLineBand, a->m_arrwLineBand);
    QCOMPARE(b.m_byVertAlign, a->m_byVertAlign);
    QCOMPARE(b.m_arrFloatObject.size(), 1);
    QCOMPARE(b.m_arrBackObject.size(), 1);
    QCOMPARE(b.m_arrAroundObject.size(), 1);
    QCOMPARE(b.m_listAroundBlock.size(), a->m_listAroundBlock.size());
    QCOMPARE(b.m_listAroundBlock.first()->m_arrRect, a->m_listAroundBlock.first()->m_arrRect);
    // The block must point at the object read into b, not at the one in a, or it would dangle once
    // a is gone.
    QCOMPARE(b.m_listAroundBlock.first()->m_arrObject, QVector<CDrawObject *>{b.m_arrAroundObject.first()});
    QCOMPARE(b.m_listHyperLink.size(), 2);
    QCOMPARE(b.m_listHyperLink.at(0)->m_strTarget, QStringLiteral("http://example.org/a"));
    QCOMPARE(t.root.GetEmbedHyperLinkMedia(b.m_listHyperLink.at(1)), 1);
    QCOMPARE(b.m_baPhysicsWorld, a->m_baPhysicsWorld);
    // Writing the second area must give the same bytes, which also catches fields not compared one
    // by one above.
    QCOMPARE_BYTES(recordOf(b), first);
    g_bNlfFileFlag = old;
}

void tst_ParaArea::copyKeepsObjectsBlocksAndLinkTargets()
{
    TestRoot t;
    auto made = fullArea(t);
    // Read back, the objects are of classes the factory copies.
    auto a = std::make_unique<FixedPara>(&t.root);
    {
        QBuffer in;
        in.setData(recordOf(*made));
        in.open(QIODevice::ReadOnly);
        QVERIFY(a->Read(&in));
    }
    // Destroying the first area also takes its link off media entry 1. Only then does the count of
    // two below mean the source and the copy.
    made.reset();
    FixedPara b(&t.root);
    b.Init(0);
    b.Assign(a.get());
    QCOMPARE(b.m_arrFloatObject.size(), 1);
    // The copy has to hold its own object; a shared pointer would belong to two areas.
    QVERIFY(b.m_arrFloatObject.first() != a->m_arrFloatObject.first());
    QCOMPARE(b.m_listAroundBlock.size(), 1);
    QCOMPARE(b.m_listAroundBlock.first()->m_arrObject, QVector<CDrawObject *>{b.m_arrAroundObject.first()});
    QCOMPARE(b.m_listAroundBlock.first()->m_arrRect, a->m_listAroundBlock.first()->m_arrRect);
    QCOMPARE(b.m_arrwParaDsr, a->m_arrwParaDsr);
    QCOMPARE(b.m_listHyperLink.size(), 2);
    // The copy's embedded-target link is listed with the same media entry,
    // so the copy writes it with its target.
    QCOMPARE(t.root.GetEmbedHyperLinkMedia(b.m_listHyperLink.at(1)), 1);
    QCOMPARE(t.root.m_listEmbedHyperLinkMedia.at(1).m_listLinks.size(), 2);
    // The anchor line is levelled by hand so that it cannot make the two records differ.
    b.m_nAnchorLine = a->m_nAnchorLine;
    QCOMPARE_BYTES(recordOf(b), recordOf(*a));
}

void tst_ParaArea::copyFreesWhatTheReplayRead()
{
    // The replay of the source's records reads objects and links into the
    // copy before the copy is rebuilt; none of them may stay registered or
    // alive (the sanitizer reports a leak otherwise).
    TestRoot t;
    auto a = fullArea(t);
    // Each copy dies at the end of its round. If each left one link behind, the entry would list
    // four links after three rounds instead of the source's one.
    for (int round = 0; round < 3; ++round) {
        FixedPara b(&t.root);
        b.Init(0);
        b.Assign(a.get());
        QCOMPARE(b.m_arrAroundObject.size(), 1);
    }
    QCOMPARE(t.root.m_listEmbedHyperLinkMedia.at(1).m_listLinks.size(), 1);
}

// After a reset the area has a single run ending at 1, still with the format of the old first run.
// The embedded link must also leave media entry 1, or the root would list a deleted link.
void tst_ParaArea::resetKeepsFirstFormat()
{
    TestRoot t;
    auto a = fullArea(t);
    const quint16 first = a->m_arrwParaDsr.first();
    a->ResetContent();
    QCOMPARE(a->m_arrwParaDsr, QVector<quint16>{first});
    QCOMPARE(a->m_arrdwEndCharOfPara, QVector<qint32>{1});
    QVERIFY(a->m_arrFloatObject.isEmpty() && a->m_arrBackObject.isEmpty() && a->m_arrAroundObject.isEmpty());
    QVERIFY(a->m_listAroundBlock.isEmpty() && a->m_listHyperLink.isEmpty());
    QCOMPARE(a->m_byVertAlign, quint8(0));
    QCOMPARE(t.root.m_listEmbedHyperLinkMedia.at(1).m_listLinks.size(), 0);
}

// Each payload is a derived-property record of tag, 32-bit length and data. The stated lengths
// match the bytes that follow, so the damage lies in the contents and not in the framing.
void tst_ParaArea::damagedRecords_data()
{
    QTest::addColumn<QByteArray>("payload"); // derived-property records
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("runs");

    QByteArray blockToMissing;
    {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        DxWrite<quint16>(&b, 1025);
        // The sum follows the fields: 4 for the block count, 12 for three integers, 4 for the band
        // count, and two words about the object, 24 in all. The target area has no objects, so the
        // reference cannot be resolved.
        DxWrite<quint32>(&b, 4 + 12 + 4 + 2 + 2);
        DxWrite<quint32>(&b, 1);
        DxWrite<qint32>(&b, 0);
        DxWrite<qint32>(&b, 0);
        DxWrite<qint32>(&b, 500);
        DxWrite<quint32>(&b, 0);
        DxWrite<quint16>(&b, 1);
        DxWrite<quint16>(&b, 2);
        blockToMissing = b.data();
    }
    QByteArray hugeCount;
    {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        DxWrite<quint16>(&b, 1025);
        DxWrite<quint32>(&b, 8);
        // The count claims billions of blocks while four bytes remain. A reader that reserved
        // memory by the count alone would fail here.
        DxWrite<quint32>(&b, 0xFFFFFFF0u);
        DxWrite<quint32>(&b, 0);
        hugeCount = b.data();
    }
    QByteArray hugeBands;
    {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        DxWrite<quint16>(&b, 1025);
        DxWrite<quint32>(&b, 4 + 12 + 4);
        DxWrite<quint32>(&b, 1);
        DxWrite<qint32>(&b, 0);
        DxWrite<qint32>(&b, 0);
        DxWrite<qint32>(&b, 0);
        // Here the block itself is whole, but its band count stands at the very end of the record
        // with no band behind it.
        DxWrite<quint32>(&b, 0x7FFFFFFFu);
        hugeBands = b.data();
    }
    // The explicit size is needed because the literal contains zero bytes, at which a plain string
    // constructor would stop. Its length field says 5, one byte less than the six a run takes.
    QByteArray shortRuns("\xF6\x03\x05\x00\x00\x00\x01\x00\x02\x00\x00", 11);
    QByteArray linkCut("\x2D\x04\x05\x00\x00\x00\x01\x02\x00\x00\x00", 11);

    QTest::newRow("block naming a missing object is dropped") << blockToMissing << 0 << 1;
    QTest::newRow("block count beyond the record") << hugeCount << 0 << 1;
    QTest::newRow("band count beyond the record") << hugeBands << 0 << 1;
    QTest::newRow("run record shorter than one run") << shortRuns << 0 << 1;
    QTest::newRow("link record cut short") << linkCut << 0 << 1;
}

// Builds a whole area record by hand around the payload, so that the damaged part is read in its
// usual place, followed by valid text.
void tst_ParaArea::damagedRecords()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, blocks);
    QFETCH(int, runs);
    TestRoot t;
    auto a = makePara(t, 300, QStringLiteral("some text\r"));
    QByteArray rec = recordOf(*a);
    // The derived-property block follows the five placement fields.
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    DxWrite<qint32>(&b, -1);
    for (int i = 0; i < 4; ++i)
        DxWrite<qint32>(&b, 1000);
    DxWrite<quint16>(&b, 2000);
    // The extra two bytes are the end mark written straight after the payload, which belongs to
    // this block. The second end mark follows the block.
    DxWrite<quint32>(&b, quint32(payload.size() + 2));
    b.write(payload);
    DxWriteEndMark(&b);
    DxWriteEndMark(&b);
    QByteArray text;
    {
        QBuffer tb;
        tb.open(QIODevice::ReadWrite);
        // Two text units, 'a' and a carriage return, and then one zero word for each of them in
        // the next record.
        DxWrite<quint16>(&tb, 1012);
        DxWrite<quint32>(&tb, 4);
        DxWrite<quint16>(&tb, 'a');
        DxWrite<quint16>(&tb, 13);
        DxWrite<quint16>(&tb, 1013);
        DxWrite<quint32>(&tb, 4);
        DxWrite<quint16>(&tb, 0);
        DxWrite<quint16>(&tb, 0);
        DxWriteEndMark(&tb);
        text = tb.data();
    }
    b.write(text);
    FixedPara r(&t.root);
    QBuffer in;
    in.setData(b.data());
    in.open(QIODevice::ReadOnly);
    // The result is not checked, since refusing the record is as good as skipping the bad part.
    // What counts is that the area can be laid out afterwards.
    r.Read(&in);
    QCOMPARE(r.m_listAroundBlock.size(), blocks);
    QCOMPARE(r.m_arrwParaDsr.size(), runs);
    r.Typeset(DX_TYPESET_ALL, -1);
    QCOMPARE(invariantFault(r), QString());
    Q_UNUSED(rec);
}

// Cuts the full record at every seventh byte, starting with nothing at all. As 7 shares no factor
// with 2 or 4, the cuts also fall inside words and integers, not just between them.
void tst_ParaArea::truncatedEverywhere()
{
    TestRoot t;
    auto a = fullArea(t);
    const QByteArray rec = recordOf(*a);
    for (int n = 0; n < rec.size(); n += 7) {
        FixedPara r(&t.root);
        QBuffer in;
        in.setData(rec.left(n));
        in.open(QIODevice::ReadOnly);
        r.Read(&in);
        // A cut may leave the anchor line and width unread, so both get known values before the
        // layout.
        r.m_nAnchorLine = -1;
        r.m_nWidth = a->m_nWidth;
        r.Typeset(DX_TYPESET_ALL, -1);
        const QString fault = invariantFault(r);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("cut at %1: %2").arg(n).arg(fault)));
        // The band array must match the lines of the new layout, whatever part of the old table
        // was read.
        QCOMPARE(r.m_arrwLineBand.size(), int(r.GetLineCount()));
    }
}

// A selection's run ends are written relative to its start. From 3 to 60, the first run ends at 57
// - 3 = 54, and the second is cut at the selection end, 60 - 3 = 57.
void tst_ParaArea::selectionRecord()
{
    TestRoot t;
    auto a = fullArea(t);
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    // From inside the first paragraph to inside the second.
    a->OnSaveSelectionDeriveProperty(&b, 3, 60);
    const QByteArray d = b.data();
    QCOMPARE(qFromLittleEndian<quint16>(d.constData()), quint16(DX_TAG_PARARUNS));
    // Twelve bytes are two runs of six, a 16-bit id and a 32-bit end. After the six-byte header
    // the ends therefore stand at offsets 8 and 14.
    QCOMPARE(qFromLittleEndian<quint32>(d.constData() + 2), quint32(12));
    QCOMPARE(qFromLittleEndian<qint32>(d.constData() + 8), a->m_arrdwEndCharOfPara.at(0) - 3);
    QCOMPARE(qFromLittleEndian<qint32>(d.constData() + 14), 57);
}

QTEST_MAIN(tst_ParaArea)
#include "tst_paraarea.moc"
