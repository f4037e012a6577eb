// The undo history: steps, the record limit, the redo tail, clearing, and
// records refused while a replay runs.

#include "document/dratypesetarea.h"
#include "layout/macrobase.h"
#include "document/undohistory.h"

#include <QtTest>

namespace {

// A record that logs its replays; kind 1 records removed content.
class LogMacro : public CMacroBase
{
public:
    // The log is borrowed and must outlive the record, because the destructor still writes to it.
    // The tests therefore declare their list before the history.
    LogMacro(QStringList *log, const QString &name, bool stepStart, short kind = 2)
        : m_log(log), m_name(name)
    {
        m_bStepStart = stepStart;
        m_nMacroType = kind;
    }
    ~LogMacro() override { m_log->append("x:" + m_name); }
    // Returning false tells the history that what the record refers to no longer exists.
    bool ResolveTarget() override { return !m_bGone; }
    void AddFail() override { m_log->append("fail:" + m_name); }
    void Undo() override
    {
        m_log->append("u:" + m_name);
        // Tries to file another record in the middle of a replay. Add takes over the pointer
        // whether it accepts the record or not, so it is dropped afterwards and never filed twice.
        if (m_pNested)
            m_bNestedTaken = m_pHistory->Add(m_pNested);
        m_pNested = nullptr;
    }
    void Redo() override { m_log->append("r:" + m_name); }

    QStringList *m_log;
    QString m_name;
    bool m_bGone = false;
    CMacroBase *m_pNested = nullptr;
    CUndoHistory *m_pHistory = nullptr;
    // Starts as true, so finding it false proves that Add was called and refused.
    bool m_bNestedTaken = true;
};

} // namespace

class tst_UndoHistory : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void limitDropsOldest();
    void limitKeepsStepsWhole_data();
    void limitKeepsStepsWhole();
    void newRecordDropsRedoTail();
    void emptyRecordClears();
    void refusedWhileReplaying();
    void goneTargetClearsHistory();
    void rootSetsModified();
};

void tst_UndoHistory::steps_data()
{
    QTest::addColumn<QString>("records"); // name, '+' = step start, '-' = kind 1
    QTest::addColumn<QString>("ops");     // u = undo, r = redo
    QTest::addColumn<QStringList>("log");

    QTest::newRow("single steps undo one at a time")
            << "a+ b+ c+" << "uu" << QStringList{"u:c", "u:b"};
    QTest::newRow("a step replays back to its start")
            << "a+ b c+ d" << "u" << QStringList{"u:d", "u:c"};
    // The first undo replays d and c, the second b and a, and the third finds nothing. Each redo
    // then runs forward from a step start and halts before the next one: a b, then c d.
    QTest::newRow("redo stops before the next step start")
            << "a+ b c+ d" << "uuurr" << QStringList{"u:d", "u:c", "u:b", "u:a", "r:a", "r:b", "r:c", "r:d"};
    // For kind 1 the history calls Redo to undo and Undo to redo, since taking back a removal
    // means inserting. Hence r:a on the second undo and u:a on the redo.
    QTest::newRow("removed content swaps the pair")
            << "a+- b+" << "uur" << QStringList{"u:b", "r:a", "u:a"};
    // With no step start to halt at, the first undo runs through to the oldest record and the
    // second has nothing left.
    QTest::newRow("oldest without step start goes to the first record")
            << "a b c" << "uu" << QStringList{"u:c", "u:b", "u:a"};
    QTest::newRow("nothing to redo") << "a+" << "r" << QStringList{};
    QTest::newRow("nothing to undo after undoing all") << "a+" << "uu" << QStringList{"u:a"};
}

void tst_UndoHistory::steps()
{
    QFETCH(QString, records);
    QFETCH(QString, ops);
    QFETCH(QStringList, log);
    QStringList got;
    {
        CUndoHistory h;
        for (const QString &r : records.split(' ', Qt::SkipEmptyParts)) {
            QString name = r;
            name.remove('+').remove('-');
            // The marks may come in any order: "a+-" gives the name a, a step start and kind 1.
            QVERIFY(h.Add(new LogMacro(&got, name, r.contains('+'), r.contains('-') ? 1 : 2)));
        }
        for (QChar op : ops)
            op == 'u' ? h.Undo() : h.Redo();
        // Deletions are logged too; they are taken out so that the replays alone are compared.
        got.erase(std::remove_if(got.begin(), got.end(), [](const QString &s) { return s.startsWith("x:"); }),
                  got.end());
        QCOMPARE(got, log);
    }
}

void tst_UndoHistory::limitDropsOldest()
{
    QStringList log;
    CUndoHistory h;
    for (int i = 0; i < 130; ++i)
        h.Add(new LogMacro(&log, QString::number(i), true));
    QCOMPARE(h.Count(), CUndoHistory::kMaxRecords);
    // 130 single-record steps are two over the limit of 128, so records 0 and 1 are deleted and 2
    // becomes the oldest that can be undone.
    QVERIFY(log.contains("x:0") && log.contains("x:1") && !log.contains("x:2"));
    int undone = 0;
    while (h.CanUndo()) {
        h.Undo();
        ++undone;
    }
    QCOMPARE(undone, 128);
    QVERIFY(!log.contains("u:1"));
    QVERIFY(log.contains("u:2"));
}

void tst_UndoHistory::limitKeepsStepsWhole_data()
{
    QTest::addColumn<QVector<int>>("steps"); // records per step, in order
    QTest::addColumn<int>("kept");           // records left
    // A deletion of many objects files a record for each object in one step.
    QTest::newRow("a step longer than the limit") << QVector<int>{200} << 200;
    // 202 records follow the first step, yet it stays: old steps are dropped when a new step
    // begins, not while one is still growing.
    QTest::newRow("steps before a long one, until the next begins") << QVector<int>{2, 2, 200} << 204;
    QTest::newRow("a long step and one after it") << QVector<int>{200, 1} << 201;
    // A step goes, whole, once the limit's worth of records follows it.
    QTest::newRow("a long step, then the limit's worth of records") << (QVector<int>{200} << QVector<int>(128, 1)) << 128;
    // 44 * 3 + 1 = 133 records. The first step has 130 after it and goes; the second has 127,
    // under the limit, and stays, which leaves 130.
    QTest::newRow("steps of three past the limit") << (QVector<int>(44, 3) << 1) << 130;
    QTest::newRow("single records past the limit") << QVector<int>(130, 1) << 128;
}

// Past the limit no step loses some of its records: undoing everything
// replays whole steps only, the oldest kept step back to its start.
void tst_UndoHistory::limitKeepsStepsWhole()
{
    QFETCH(QVector<int>, steps);
    QFETCH(int, kept);
    QStringList log;
    CUndoHistory h;
    int total = 0;
    // Records are named by a running number and the first of each step carries the start mark, so
    // the names show exactly which records were dropped.
    for (int size : steps)
        for (int i = 0; i < size; ++i, ++total)
            QVERIFY(h.Add(new LogMacro(&log, QString::number(total), i == 0)));
    QCOMPARE(h.Count(), kept);
    // Forgets the deletions logged while adding; from here the log holds the undo calls.
    log.clear();
    while (h.CanUndo())
        h.Undo();
    QStringList expected;
    // Newest first, down to the oldest kept: with 133 added and 130 kept, u:132 to u:3.
    for (int i = total - 1; i >= total - kept; --i)
        expected << "u:" + QString::number(i);
    QCOMPARE(log, expected);
}

void tst_UndoHistory::newRecordDropsRedoTail()
{
    QStringList log;
    CUndoHistory h;
    for (const char *n : {"a", "b", "c"})
        h.Add(new LogMacro(&log, n, true));
    h.Undo();
    h.Undo();
    QVERIFY(h.CanRedo());
    // After two undos a can be undone while b and c wait for redo. Adding d deletes those two,
    // leaving a and d.
    h.Add(new LogMacro(&log, "d", true));
    QVERIFY(!h.CanRedo());
    QCOMPARE(h.m_nRedoIndex, -1);
    QCOMPARE(h.Count(), 2);
    QVERIFY(log.contains("x:b") && log.contains("x:c"));
}

void tst_UndoHistory::emptyRecordClears()
{
    QStringList log;
    CUndoHistory h;
    h.Add(new LogMacro(&log, "a", true));
    h.Add(new LogMacro(&log, "b", true));
    h.Undo();
    bool cleared = false;
    // Add reports success although nothing is stored. One record stands on the undo side and one
    // on the redo side, so both are seen to be emptied.
    QVERIFY(h.Add(new CMacroEmpty, &cleared));
    QVERIFY(cleared);
    QCOMPARE(h.Count(), 0);
    QVERIFY(!h.CanUndo());
    QVERIFY(!h.CanRedo());
}

void tst_UndoHistory::refusedWhileReplaying()
{
    QStringList log;
    CUndoHistory h;
    auto *m = new LogMacro(&log, "a", true);
    m->m_pHistory = &h;
    m->m_pNested = new LogMacro(&log, "nested", true);
    h.Add(m);
    h.Undo();
    // The undone record stays in the history for redo, so m can still be read. The refused one is
    // told through AddFail and then deleted.
    QVERIFY(!m->m_bNestedTaken);
    QVERIFY(log.contains("fail:nested"));
    QVERIFY(log.contains("x:nested"));
    QCOMPARE(h.Count(), 1);
    QVERIFY(!h.IsReplaying());
}

void tst_UndoHistory::goneTargetClearsHistory()
{
    QStringList log;
    CUndoHistory h;
    h.Add(new LogMacro(&log, "a", true));
    auto *b = new LogMacro(&log, "b", true);
    h.Add(b);
    // The history owns b, but the pointer stays good until the undo below, after which b must not
    // be touched: the history is cleared, a included.
    b->m_bGone = true;
    h.Undo();
    QVERIFY(!log.contains("u:b"));
    QCOMPARE(h.Count(), 0);
    QVERIFY(!h.CanUndo());
}

void tst_UndoHistory::rootSetsModified()
{
    QStringList log;
    CDXDraTypesetArea root;
    QVERIFY(root.AddUndoMacro(new LogMacro(&log, "a", true)));
    QVERIFY(root.IsModified());
    // Resets the flag so that the next check shows the empty record's own effect: it clears the
    // history without marking the document changed.
    root.SetModifiedFlag(false);
    QVERIFY(root.AddUndoMacro(new CMacroEmpty));
    QVERIFY(!root.IsModified());
    QVERIFY(!root.m_undoHistory.CanUndo());
}

QTEST_MAIN(tst_UndoHistory)
#include "tst_undohistory.moc"
