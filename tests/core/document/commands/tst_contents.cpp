// The table of contents: built at the caret and rebuilt over exactly its
// range, page fields, the question and the dialog, undo and redo.
#include "roottextutil.h"

#include <QtTest>

namespace {

// The contents dialog played by the test: it counts its runs and answers with m_bAccept, leaving
// the levels as setRoot() made them. A rebuild through the dialog must therefore give the same
// table as one without it.
class ContentDialogs : public FakeDialogs
{
public:
    bool RunContent(CDXDraTypesetArea *) override
    {
        ++m_runs[Content];
        return m_bAccept;
    }
};

constexpr quint16 kEntryFont = 1;

// The root's text, with the listed contents levels taking part with the
// entry font.
void setRoot(CDXDraTypesetArea &root, const QStringList &paras, const QVector<int> &ids, const QVector<int> &levels)
{
    // All levels are written, not just the listed ones, so that a level missing from the list is
    // surely excluded (FreeEntry) instead of keeping whatever the area starts with.
    for (int l = 0; l < CDXDraTypesetArea::kLevelCount; ++l) {
        root.m_arrContentLevel[l].m_nKind = levels.contains(l) ? CItemDescr::Number : CItemDescr::FreeEntry;
        root.m_arrContentLevel[l].m_nFontID = kEntryFont;
        root.m_arrContentLevel[l].m_nReserved2 = 0;
    }
    setRootText(root, paras, ids);
}

// The state that undo and redo must reproduce: the text, the paragraph ids and the contents range.
// A range of -1..-1 means there is no table.
struct Snapshot
{
    QString text;
    QVector<int> ids;
    qint32 start = -1, end = -1;
    bool operator==(const Snapshot &o) const
    {
        return text == o.text && ids == o.ids && start == o.start && end == o.end;
    }
};

Snapshot snap(CDXDraTypesetArea &root)
{
    return {root.m_strText, paragraphIds(root), root.m_nContentStart, root.m_nContentEnd};
}

// The string comes from qstrdup, because QTest releases the result of toString() with delete[].
// Paragraph ends become '|' to keep the failure message on one line.
char *describe(const Snapshot &s)
{
    QString ids;
    for (int id : s.ids)
        ids += QString::number(id) + QLatin1Char(' ');
    QString text = s.text;
    text.replace(QChar(13), QLatin1String("|"));
    return qstrdup(qPrintable(QStringLiteral("\"%1\" ids [%2] range %3..%4").arg(text, ids).arg(s.start).arg(s.end)));
}

} // namespace

namespace QTest {
// Must stand before the first QCOMPARE of two snapshots. With it a failed comparison prints text,
// ids and range.
template <>
char *toString(const Snapshot &s)
{
    return describe(s);
}
} // namespace QTest

class tst_Contents : public QObject
{
    Q_OBJECT

private slots:
    void build_data();
    void build();
    void rebuild_data();
    void rebuild();
    void nothingFound_data();
    void nothingFound();
    void asking_data();
    void asking();
    void pageFields();
    void noParagraphMarks();
};

// In the ids, 60000 + n is a heading of level n and 61000 + n is its entry in the table. The start
// differs from the caret only where a paragraph end has to be typed first.
void tst_Contents::build_data()
{
    QTest::addColumn<QStringList>("paras");
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<QVector<int>>("levels");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("start");      // where the entries begin (after a typed paragraph end)
    QTest::addColumn<QString>("entries"); // '|' for paragraph ends
    QTest::addColumn<QVector<int>>("entryIds");

    // As text this is "Intro|Alpha|text|Beta|end|", so "text" covers 12 to 15. With the caret at
    // 14, a paragraph end goes in at 14 and the entries begin at 15.
    const QStringList paras{"Intro", "Alpha", "text", "Beta", "end"};
    const QVector<int> ids{0, 60000, 0, 60001, 0};
    QTest::newRow("two levels, caret at the start")
            << paras << ids << QVector<int>{0, 1} << 0 << 0 << "Alpha|Beta|" << QVector<int>{61000, 61001};
    QTest::newRow("one level excluded")
            << paras << ids << QVector<int>{0} << 0 << 0 << "Alpha|" << QVector<int>{61000};
    // "Intro|" is 6 characters: the caret at the start of "Alpha".
    QTest::newRow("caret at a heading")
            << paras << ids << QVector<int>{0, 1} << 6 << 6 << "Alpha|Beta|" << QVector<int>{61000, 61001};
    // Inside "text": the paragraph end typed there splits it.
    QTest::newRow("caret inside a paragraph")
            << paras << ids << QVector<int>{0, 1} << 14 << 15 << "Alpha|Beta|" << QVector<int>{61000, 61001};
    // At "B": the run of three headings is split there.
    QTest::newRow("several headings of one level, one run")
            << QStringList{"A", "B", "C"} << QVector<int>{60002, 60002, 60002} << QVector<int>{2} << 2 << 2
            << "A|B|C|" << QVector<int>{61002, 61002, 61002};
}

// Inserts one table into a fresh document and compares text, fonts, ids and range with values
// worked out from the row, then steps through undo and redo. For the caret at 14 the 11 characters
// of "Alpha|Beta|" give the range 15..26.
void tst_Contents::build()
{
    QFETCH(QStringList, paras);
    QFETCH(QVector<int>, ids);
    QFETCH(QVector<int>, levels);
    QFETCH(int, caret);
    QFETCH(int, start);
    QFETCH(QString, entries);
    QFETCH(QVector<int>, entryIds);
    entries.replace(QLatin1Char('|'), QChar(13));

    Doc d;
    CDXDraTypesetArea &root = d.root();
    setRoot(root, paras, ids, levels);
    root.m_nCaretPos = caret;
    const Snapshot before = snap(root);

    root.InsertContent(false);

    QCOMPARE(root.m_nContentStart, start);
    QCOMPARE(root.m_nContentEnd, start + entries.size());
    QCOMPARE(root.m_strText.mid(start, entries.size()), entries);
    QString expected = before.text;
    expected.insert(caret, (start > caret ? QString(QChar(13)) : QString()) + entries);
    QCOMPARE(root.m_strText, expected);
    for (int i = start; i < start + entries.size(); ++i)
        QCOMPARE(root.m_arrwFontDsr.at(i), kEntryFont);
    // The font array runs parallel to the text. The loop above covers only the entries, so this
    // also catches a missing font index for the typed paragraph end.
    QCOMPARE(root.m_arrwFontDsr.size(), root.m_strText.size());
    // The entries carry the contents ids; every other paragraph keeps its id.
    QVector<int> entryParas;
    // Steps from one paragraph start to the next: 15, 21, 26 for the split paragraph. The entries
    // end with a paragraph end, so p lands exactly on the end of the range and the loop stops.
    for (int p = start; p < start + entries.size(); p = root.m_strText.indexOf(QChar(13), p) + 1)
        entryParas.append(int(root.GetParaRunDsr(root.GetParaNo(p))));
    QCOMPARE(entryParas, entryIds);
    QVector<int> headings;
    // The upper bound leaves out the new entries with their 61000 ids. What remains must be the
    // headings as they were, also when the table splits a run of equal ids.
    for (int id : paragraphIds(root))
        if (id >= 60000 && id < 61000)
            headings.append(id);
    QVector<int> originalHeadings;
    for (int id : ids)
        if (id >= 60000)
            originalHeadings.append(id);
    QCOMPARE(headings, originalHeadings);
    const Snapshot built = snap(root);

    // One step takes it all back, and gives it again.
    root.OnUndo();
    QCOMPARE(snap(root), before);
    // An empty history shows that the typed paragraph end and the entries were recorded together.
    // Two records would leave one to undo here.
    QVERIFY(!root.m_undoHistory.CanUndo());
    root.OnRedo();
    QCOMPARE(snap(root), built);
    root.OnUndo();
    QCOMPARE(snap(root), before);
}

void tst_Contents::rebuild_data()
{
    QTest::addColumn<bool>("ask");
    QTest::newRow("refresh without asking") << false;
    QTest::newRow("command with the dialog") << true;
}

// Builds a table, changes a heading and calls the command again. The second call has to replace
// the old range, although the caret then stands in the body and not in the table.
void tst_Contents::rebuild()
{
    QFETCH(bool, ask);
    Doc d;
    ContentDialogs dialogs;
    CDXDraTypesetArea &root = d.root();
    setRoot(root, {"Alpha", "text", "Beta", "end"}, {60000, 0, 60001, 0}, {0, 1});
    root.m_nCaretPos = 0;
    root.InsertContent(false);
    const qint32 start = root.m_nContentStart;
    QCOMPARE(root.m_strText.mid(start, root.m_nContentEnd - start), QStringLiteral("Alpha\rBeta\r"));

    // The heading "Beta" (after the table) grows by a character.
    const int beta = root.m_strText.lastIndexOf(QStringLiteral("Beta"));
    root.m_nCaretPos = beta;
    root.OnChar(QLatin1Char('X'));
    QCOMPARE(root.m_nContentStart, start);
    const Snapshot before = snap(root);
    const QString outsideBefore = before.text.left(start) + before.text.mid(before.end);

    root.InsertContent(ask);

    // A table that exists is rebuilt without the question, even with ask set; only the dialog
    // runs. Compare asking(), where no table exists yet.
    QCOMPARE(dialogs.m_messages, QStringList());
    QCOMPARE(dialogs.runs(CDXCommandDialogs::Content), ask ? 1 : 0);
    QCOMPARE(root.m_nContentStart, start);
    const QString entries = QStringLiteral("Alpha\rXBeta\r");
    QCOMPARE(root.m_nContentEnd, start + entries.size());
    QCOMPARE(root.m_strText.mid(start, entries.size()), entries);
    QCOMPARE(root.m_strText.left(start) + root.m_strText.mid(root.m_nContentEnd), outsideBefore);

    // Only the rebuild is taken back: the typed 'X' stays in the heading, while the table shows
    // "Beta" again.
    root.OnUndo();
    QCOMPARE(snap(root), before);
}

void tst_Contents::nothingFound_data()
{
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<QVector<int>>("levels");
    QTest::newRow("headings only of excluded levels") << QVector<int>{60000, 0, 60001} << QVector<int>{2, 3};
    QTest::newRow("no headings") << QVector<int>{0, 0, 0} << QVector<int>{0, 1};
    QTest::newRow("list paragraphs are no headings") << QVector<int>{30000, 0, 30001} << QVector<int>{0, 1};
}

// The caret at 3 is inside "Alpha", where a table would need a typed paragraph end. The unchanged
// text and the empty history show that the search for headings comes before any change.
void tst_Contents::nothingFound()
{
    QFETCH(QVector<int>, ids);
    QFETCH(QVector<int>, levels);
    Doc d;
    CDXDraTypesetArea &root = d.root();
    setRoot(root, {"Alpha", "text", "Beta"}, ids, levels);
    root.m_nCaretPos = 3;
    const Snapshot before = snap(root);
    root.InsertContent(false);
    QCOMPARE(d.dialogs.m_messages, QStringList{"CDXDraTypesetAreaIDS_CONTENT_NOT_FOUND"});
    QCOMPARE(snap(root), before);
    QCOMPARE(root.m_undoHistory.Count(), 0);
}

// The answer belongs to the question and accept to the dialog after it. The dialog runs only after
// Yes, and a table is built only if both agree.
void tst_Contents::asking_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<int>("dialogRuns");
    QTest::addColumn<bool>("built");

    QTest::newRow("yes, OK") << int(QMessageBox::Yes) << true << true << 1 << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << true << true << 0 << false;
    QTest::newRow("discard") << int(QMessageBox::Discard) << true << true << 0 << false;
    QTest::newRow("yes, dialog cancelled") << int(QMessageBox::Yes) << false << true << 1 << false;
    // Without the dialog the command is not there: no question either.
    QTest::newRow("no dialog") << int(QMessageBox::Yes) << true << false << 0 << false;
}

void tst_Contents::asking()
{
    QFETCH(int, answer);
    QFETCH(bool, accept);
    QFETCH(bool, offered);
    QFETCH(int, dialogRuns);
    QFETCH(bool, built);
    Doc d;
    ContentDialogs dialogs;
    dialogs.m_answer = QMessageBox::StandardButton(answer);
    dialogs.m_bAccept = accept;
    if (!offered)
        dialogs.m_refused.insert(CDXCommandDialogs::Content);
    CDXDraTypesetArea &root = d.root();
    setRoot(root, {"Alpha", "text"}, {60000, 0}, {0});
    const Snapshot before = snap(root);

    root.InsertContent(true);

    QCOMPARE(dialogs.m_messages, offered ? QStringList{"CDXDraTypesetAreaIDS_ASK_CREATE_CONTENT"} : QStringList());
    QCOMPARE(dialogs.runs(CDXCommandDialogs::Content), dialogRuns);
    QCOMPARE(root.m_nContentStart >= 0, built);
    if (!built)
        QCOMPARE(snap(root), before);
}

void tst_Contents::pageFields()
{
    Doc d;
    CDXDraTypesetArea &root = d.root();
    // Pages of a few lines: the later headings fall on later pages.
    root.m_nPageHeight = 2000;
    QStringList paras;
    QVector<int> ids;
    // Paragraphs 2 and 10 are headings of level 0 and paragraph 6 is one of level 1, so level 0
    // has two candidates for its page number.
    for (int i = 0; i < 12; ++i) {
        paras << QStringLiteral("p%1").arg(i);
        ids << (i == 2 || i == 10 ? 60000 : i == 6 ? 60001 : 0);
    }
    setRoot(root, paras, ids, {0, 1});
    // The caret is behind "p11", so the table goes below all headings and doesn't push them to
    // other pages. It also makes indexOf() in pageOf() meet the heading before its entry.
    root.m_nCaretPos = root.m_strText.size() - 1;

    root.InsertContent(false);

    auto pageOf = [&](const QString &heading) {
        const int at = root.m_strText.indexOf(heading + QChar(13));
        return quint32(root.GetPageNo(root.GetLineNo(unsigned(at))));
    };
    QVERIFY2(pageOf("p10") > pageOf("p2"), "the page is too high for the two headings to part");
    // A level keeps the page of its last heading, p10 and not p2. Level 2 has no heading and stays
    // at the 0 that setRoot() wrote.
    QCOMPARE(root.m_arrContentLevel[0].m_nReserved2, pageOf("p10"));
    QCOMPARE(root.m_arrContentLevel[1].m_nReserved2, pageOf("p6"));
    QCOMPARE(root.m_arrContentLevel[2].m_nReserved2, 0u);
}

// The entries made by the command show no paragraph marks; the body around
// them does, and a slide shows none at all.
void tst_Contents::noParagraphMarks()
{
    Doc d;
    CDXDraTypesetArea &root = d.root();
    setRoot(root, {"Intro", "Alpha", "text", "Beta", "end"}, {0, 60000, 0, 60001, 0}, {0, 1});
    root.m_nCaretPos = 6;
    root.InsertContent(false);
    QCOMPARE(root.m_nContentStart, 6);
    // Gives one digit per line. The paragraphs are short enough for one line each, so the digits
    // can be read as paragraphs.
    auto marks = [&root] {
        QString shown;
        for (long line = 0; line < root.GetLineCount(); ++line)
            shown += root.IsShowParaMark(line) ? QLatin1Char('1') : QLatin1Char('0');
        return shown;
    };
    // Intro | Alpha Beta (entries) | Alpha text Beta end
    QCOMPARE(marks(), QStringLiteral("1001111"));
    // A page number of 0 or more stands for a running slide show, and -1 for normal editing. It is
    // set back before the undo so that the marks can be counted again.
    root.m_nSlidePage = 0;
    QCOMPARE(marks(), QStringLiteral("0000000"));
    root.m_nSlidePage = -1;
    root.OnUndo();
    QCOMPARE(marks(), QStringLiteral("11111"));
}

QTEST_MAIN(tst_Contents)
#include "tst_contents.moc"
