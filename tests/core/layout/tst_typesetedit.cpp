// Editing scripts on areas in a document: typing, deleting, embedded
// objects, nested areas, and undo of each.

#include "layouttestutil.h"

#include "document/macrorecords.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometryobject.h"

#include <QtCore/QRandomGenerator>
#include <QtTest>

namespace {

// Builds a one-line area to be placed in another area's text. The final 13 and the font id array
// of the same length keep it a valid area: "xy" becomes three units with three ids of 0. The
// pointer is raw, and the tests here pass it straight to insertObject, which puts it in an area's
// object list.
CDXCharTypesetArea *makeSlot(TestRoot &t, const QString &text)
{
    auto *c = new CDXCharTypesetArea(&t.root);
    c->Init(0);
    c->m_strText = text + QChar(13);
    c->m_arrwFontDsr = QVector<quint16>(c->m_strText.size(), 0);
    c->m_nWidth = 300;
    c->m_nHeight = 400;
    return c;
}

// Inserts an object at a text position as the editor would, so the undo history gets its record.
// The parent is set before the size is computed and the nested area laid out, and the insertion
// comes last, when the object already has its final size.
void insertObject(TestRoot &t, CDXTypesetArea &a, long pos, CDrawObject *o)
{
    // A slot is sized to its content, as typing into it keeps it.
    o->m_pParent = &a;
    o->RecalcSize();
    // Only an object that is itself a typeset area has lines to lay out; a geometry object passes
    // by this step.
    if (CDXTypesetArea *area = o->AsTypesetArea())
        area->Typeset(DX_TYPESET_ALL_NO_PARENT, -1);
    // The insertion works at the caret of the area, so the current area and its caret are set
    // right before it.
    t.root.m_pCurTypesetArea = &a;
    a.m_nCaretPos = pos;
    a.InsertEmbedObjectAtCaret(o);
}

// Sends the string through Char one unit at a time. The caret is set once, before the loop; after
// that Char moves it, so the units land in order. A 13 is sent with the Return key code, other
// units with key 0.
void type(TestRoot &t, CDXTypesetArea &a, long pos, const QString &s)
{
    t.root.m_pCurTypesetArea = &a;
    a.m_nCaretPos = pos;
    for (QChar c : s)
        a.Char(c, c.unicode() == 13 ? int(Qt::Key_Return) : 0);
}

// Makes a selection, which is kept in two places: its start in the root and its other end in the
// area's caret. On "hello world", 0 and 5 select "hello". The start may lie after the end, as the
// random edits below may choose them.
void select(TestRoot &t, CDXTypesetArea &a, long from, long to)
{
    t.root.m_pCurTypesetArea = &a;
    t.root.m_nBlockStart = from;
    a.m_nCaretPos = to;
}

// Steps back until the history has nothing more to undo, so a caller gets the state before its
// first record, provided that record is still held.
void undoAll(TestRoot &t)
{
    while (t.root.m_undoHistory.CanUndo())
        t.root.OnUndo();
}

void redoAll(TestRoot &t)
{
    while (t.root.m_undoHistory.CanRedo())
        t.root.OnRedo();
}

// Looks up by index in the object list, not by text position. Gives null for an index past the end
// and for an object that is not an area. The pointer should be fetched again after an undo or
// redo, since a replay may put a new copy in the list.
CDXTypesetArea *slotOf(CDXTypesetArea &a, int index)
{
    return index < a.m_arrEmbedObject.size() ? a.m_arrEmbedObject.at(index)->AsTypesetArea() : nullptr;
}

// A geometry object with a class number of its own, for the records that concern an object which
// is not an area.
class TestGeom : public CGeometryObject
{
public:
    TestGeom() : CGeometryObject(2, 500, 500) {}
    int GetClass() override { return 301; }
};

} // namespace

// Each test makes its own TestRoot, so the undo history starts empty and the expected counts hold.
// A slot ending in _data supplies the rows for the slot of the same name without that ending.
class tst_TypesetEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typingOverSelectionIsOneStep();
    void backspaceAfterObjectDeletesIt_data();
    void backspaceAfterObjectDeletesIt();
    void deletingSelectionWithTwoObjects();
    void deletingSelectionKeepsListOrder_data();
    void deletingSelectionKeepsListOrder();
    void endsAreRefused_data();
    void endsAreRefused();
    void leftRightEnterAndLeaveNestedArea();
    void mathModeOperators_data();
    void mathModeOperators();
    void nestedAreaSurvivesReplays();
    void objectRecords();
    void pageSetupRecord();
    void undoRestoresBytes_data();
    void undoRestoresBytes();
};

void tst_TypesetEdit::initTestCase()
{
    // Line breaks and widths depend on the fonts, so the results would mean nothing with others. A
    // skip in initTestCase keeps Qt Test from running the tests that follow.
    if (TestFonts::latin().isEmpty() || TestFonts::cjk().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_TypesetEdit::typingOverSelectionIsOneStep()
{
    TestRoot t;
    auto a = makeArea(t, 400, "hello world\r");
    const QByteArray before = recordOf(*a);
    select(t, *a, 0, 5);
    a->Char(QChar('X'), 0);
    QCOMPARE(a->m_strText, QStringLiteral("X world\r"));
    // Two records are made, one for the deleted "hello" and one for the typed X, yet a single undo
    // below takes back both. The count is therefore of records, not of user steps.
    QCOMPARE(t.root.m_undoHistory.Count(), 2);
    // The file flavour of a save under way does not change what undo reads.
    const bool oldFlavour = g_bNlfFileFlag;
    g_bNlfFileFlag = true;
    t.root.OnUndo();
    g_bNlfFileFlag = oldFlavour;
    QCOMPARE(a->m_strText, QStringLiteral("hello world\r"));
    QCOMPARE_BYTES(recordOf(*a), before);
    // One OnUndo has emptied the history although it held two records, which shows that they are
    // tied together.
    QVERIFY(!t.root.m_undoHistory.CanUndo());
    t.root.OnRedo();
    QCOMPARE(a->m_strText, QStringLiteral("X world\r"));
    QVERIFY(!t.root.m_undoHistory.CanRedo());
}

// The object stands at index 1 of "a b" and the final 13. Backspace at caret 2 removes the unit
// before the caret, delete at caret 1 the unit at it, so both rows hit the same object and share
// their expectations.
void tst_TypesetEdit::backspaceAfterObjectDeletesIt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("caret");
    QTest::newRow("backspace after the object") << int(Qt::Key_Backspace) << 2;
    QTest::newRow("delete before the object") << 14 << 1;
}

void tst_TypesetEdit::backspaceAfterObjectDeletesIt()
{
    QFETCH(int, key);
    QFETCH(int, caret);
    TestRoot t;
    auto a = makeArea(t, 400, "ab\r");
    insertObject(t, *a, 1, makeSlot(t, "xy"));
    // The high bit of a font id marks an object's place and the lower 15 bits hold its index in
    // the object list. 0x8000 is therefore the object at index 0.
    QCOMPARE(a->m_arrwFontDsr.at(1), quint16(0x8000));
    const QByteArray with = recordOf(*a);
    // The insertion has left records of its own, so the count for the deletion is taken relative
    // to this one.
    const int records = t.root.m_undoHistory.Count();

    a->m_nCaretPos = caret;
    a->Char(QChar(), key);
    QCOMPARE(a->m_strText, QStringLiteral("ab\r"));
    QVERIFY(a->m_arrEmbedObject.isEmpty());
    QCOMPARE(a->m_nCaretPos, qint64(1));
    // One record for the object, none for its character.
    QCOMPARE(t.root.m_undoHistory.Count(), records + 1);
    // The last record must be the one for objects; a plain text record could give back the
    // placeholder character but not the nested area.
    QVERIFY(dynamic_cast<CMacroDrawObject *>(t.root.m_undoHistory.m_listUndoMacro.last()));

    t.root.OnUndo();
    QCOMPARE(a->m_arrEmbedObject.size(), 1);
    // The bytes alone could agree on a broken state, so the area's own rules are checked as well,
    // before the comparison.
    QVERIFY2(invariantFault(*a).isEmpty(), qPrintable(invariantFault(*a)));
    QCOMPARE_BYTES(recordOf(*a), with);
    t.root.OnRedo();
    QCOMPARE(a->m_strText, QStringLiteral("ab\r"));
    QVERIFY(a->m_arrEmbedObject.isEmpty());
}

void tst_TypesetEdit::deletingSelectionWithTwoObjects()
{
    TestRoot t;
    auto a = makeArea(t, 400, "abcd\r");
    // Each insertion shifts what follows by one, so the positions 1, 3 and 5 put p after a, q
    // after b and r after c.
    insertObject(t, *a, 1, makeSlot(t, "p"));
    insertObject(t, *a, 3, makeSlot(t, "q"));
    insertObject(t, *a, 5, makeSlot(t, "r"));
    QCOMPARE(a->m_strText, QStringLiteral("a b c d\r"));

    // The list order differs from the text order.
    a->MoveEmbedObject(2, 0);
    // The list is now r, p, q while the text still has p, q, r. The marks must have followed: p at
    // 1 carries index 1, q at 3 index 2, and r at 5 index 0.
    QCOMPARE(slotOf(*a, 0)->m_strText, QStringLiteral("r\r"));
    const QByteArray before = recordOf(*a);
    // Positions 0 to 3 are deleted, that is "a", p, "b" and q; the end 4 is not included.
    select(t, *a, 0, 4); // holds p and q
    a->Char(QChar(), 14);
    QCOMPARE(a->m_strText, QStringLiteral("c d\r"));
    QCOMPARE(a->m_arrEmbedObject.size(), 1);
    // Only r is left, at text position 1. Its index is 0 as before, because the objects removed
    // stood after it in the list.
    QCOMPARE(a->m_arrwFontDsr.at(1), quint16(0x8000));
    QCOMPARE(slotOf(*a, 0)->m_strText, QStringLiteral("r\r"));
    QVERIFY2(invariantFault(*a).isEmpty(), qPrintable(invariantFault(*a)));

    t.root.OnUndo();
    QCOMPARE(a->m_strText, QStringLiteral("a b c d\r"));
    QVERIFY2(invariantFault(*a).isEmpty(), qPrintable(invariantFault(*a)));
    // The object is found through the mark in the text, masked to its index. This checks the tie
    // between text and list, whatever the list order is.
    QCOMPARE(slotOf(*a, a->m_arrwFontDsr.at(1) & 0x7FFF)->m_strText, QStringLiteral("p\r"));
    QCOMPARE(slotOf(*a, a->m_arrwFontDsr.at(5) & 0x7FFF)->m_strText, QStringLiteral("r\r"));
    // Each object is back in its place of the list.
    QCOMPARE_BYTES(recordOf(*a), before);
    t.root.OnRedo();
    QCOMPARE(a->m_strText, QStringLiteral("c d\r"));
}

void tst_TypesetEdit::deletingSelectionKeepsListOrder_data()
{
    // The list order of five objects in the text, given as the moves that
    // make it, and the range of text deleted.
    QTest::addColumn<QVector<int>>("moves"); // pairs: from, to
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // A move takes the object out and puts it in at the new index. Starting from p q r s t, the
    // pairs of "interleaved" give p t q r s, then r p t q s, then r p s t q. The pairs of
    // "reversed" bring the last object forward to 0, 1, 2 and 3, ending in t s r q p.
    const QVector<QPair<const char *, QVector<int>>> orders = {
            {"text order", {}},
            {"reversed", {4, 0, 4, 1, 4, 2, 4, 3}},
            {"interleaved", {4, 1, 3, 0, 4, 2}},
            {"last first", {4, 0}},
    };
    // The objects stand at text positions 1, 3, 5, 7 and 9, and the end of a range is not
    // included. The range 0 to 4 thus holds the objects at 1 and 3, and 2 to 8 those at 3, 5 and
    // 7.
    const QVector<QPair<const char *, QPair<int, int>>> ranges = {
            {"the first two", {0, 4}},
            {"the middle three", {2, 8}},
            {"every one", {0, 10}},
            {"the last", {8, 10}},
            {"the second and fourth apart", {3, 7}},
    };
    // Every order is combined with every range, which gives 20 rows.
    for (const auto &order : orders)
        for (const auto &range : ranges)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(order.first, range.first)))
                    << order.second << range.second.first << range.second.second;
}

// Undo of a deletion puts every object back at its index in the list, the
// others in their order, and the marks in the text name them.
void tst_TypesetEdit::deletingSelectionKeepsListOrder()
{
    QFETCH(QVector<int>, moves);
    QFETCH(int, from);
    QFETCH(int, to);
    TestRoot t;
    auto a = makeArea(t, 400, "abcde\r");
    // The letter follows from the position by integer division: 1 / 2 is 0 for p, and 9 / 2 is 4
    // for t.
    for (long pos : {1, 3, 5, 7, 9})
        insertObject(t, *a, pos, makeSlot(t, QString(QChar(ushort('p' + pos / 2)))));
    QCOMPARE(a->m_strText, QStringLiteral("a b c d e \r"));
    // The moves are read two at a time; an empty list makes no move and leaves the list in text
    // order.
    for (int i = 0; i + 1 < moves.size(); i += 2)
        a->MoveEmbedObject(moves.at(i), moves.at(i + 1));
    // Only the size of this copy is used later. The objects themselves may be replaced by the
    // undo, so the pointers are not compared.
    const QVector<CDrawObject *> list = a->m_arrEmbedObject;
    const QByteArray before = recordOf(*a);
    select(t, *a, from, to);
    a->Char(QChar(), 14);
    QVERIFY2(invariantFault(*a).isEmpty(), qPrintable(invariantFault(*a)));

    t.root.OnUndo();
    QCOMPARE(a->m_strText, QStringLiteral("a b c d e \r"));
    QVERIFY2(invariantFault(*a).isEmpty(), qPrintable(invariantFault(*a)));
    // Object k must again stand at position 1 + 2k and hold the letter p + k, whichever index its
    // mark names.
    for (int k = 0; k < 5; ++k)
        QCOMPARE(slotOf(*a, a->m_arrwFontDsr.at(1 + 2 * k) & 0x7FFF)->m_strText, QString(QChar(ushort('p' + k))) + QChar(13));
    QCOMPARE(a->m_arrEmbedObject.size(), list.size());
    QCOMPARE_BYTES(recordOf(*a), before);
    // A second round checks that the records still work after they have been replayed once.
    t.root.OnRedo();
    t.root.OnUndo();
    QCOMPARE_BYTES(recordOf(*a), before);
}

void tst_TypesetEdit::endsAreRefused_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("caret");
    // The first row has nothing before the caret. In the second the caret is on the last 13 of
    // "ab\r", the paragraph end an area has to keep.
    QTest::newRow("backspace at 0") << int(Qt::Key_Backspace) << 0;
    QTest::newRow("delete on the final paragraph end") << 14 << 2;
    QTest::newRow("unknown key") << int(Qt::Key_F5) << 1;
}

void tst_TypesetEdit::endsAreRefused()
{
    QFETCH(int, key);
    QFETCH(int, caret);
    TestRoot t;
    auto a = makeArea(t, 400, "ab\r");
    t.root.m_pCurTypesetArea = a.get();
    a->m_nCaretPos = caret;
    a->Char(QChar(), key);
    QCOMPARE(a->m_strText, QStringLiteral("ab\r"));
    // A refused key must leave no record, or the user would have an undo step that changes
    // nothing.
    QCOMPARE(t.root.m_undoHistory.Count(), 0);
}

void tst_TypesetEdit::leftRightEnterAndLeaveNestedArea()
{
    TestRoot t;
    auto a = makeArea(t, 400, "ab\r");
    insertObject(t, *a, 1, makeSlot(t, "xy"));
    CDXTypesetArea *slot = slotOf(*a, 0);
    t.root.m_pCurTypesetArea = a.get();
    // -1 stands for no selection; the arrow keys are to move the caret alone.
    t.root.m_nBlockStart = -1;
    a->m_nCaretPos = 1;

    // One key of the script, and the area and caret position expected after it.
    struct Expect
    {
        int key;
        CDXTypesetArea *area;
        qint64 caret;
    };
    // The nested area "xy" has caret places 0 to 2. Right from place 1 of the outer text goes into
    // it instead of over it, and a further Right at its place 2 comes out at outer place 2. The
    // Left keys go the same way back.
    const Expect script[] = {
        {Qt::Key_Right, slot, 0},  {Qt::Key_Right, slot, 1}, {Qt::Key_Right, slot, 2},
        {Qt::Key_Right, a.get(), 2}, // leaves after the object
        {Qt::Key_Left, slot, 2},   // enters again from its end
        {Qt::Key_Left, slot, 1},   {Qt::Key_Left, slot, 0},
        {Qt::Key_Left, a.get(), 1}, // leaves before the object
        {Qt::Key_Left, a.get(), 0},
    };
    int step = 0;
    for (const Expect &e : script) {
        // The key goes to whichever area is current, because the step before may have moved the
        // caret into or out of the nested one.
        t.root.m_pCurTypesetArea->KeyDown(e.key, false);
        QVERIFY2(t.root.m_pCurTypesetArea == e.area, qPrintable(QStringLiteral("step %1: wrong area").arg(step)));
        QCOMPARE(e.area->m_nCaretPos, e.caret);
        ++step;
    }
}

void tst_TypesetEdit::mathModeOperators_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("inserted");
    QTest::addColumn<bool>("italic");
    QTest::newRow("times") << QChar('*') << QChar(0x00D7) << false;
    QTest::newRow("equals") << QChar('=') << QChar(0xFF1D) << false;
    QTest::newRow("letter") << QChar('x') << QChar('x') << true;
    QTest::newRow("digit") << QChar('2') << QChar('2') << false;
}

void tst_TypesetEdit::mathModeOperators()
{
    QFETCH(QChar, typed);
    QFETCH(QChar, inserted);
    QFETCH(bool, italic);
    TestRoot t;
    auto a = makeArea(t, 400);
    // The mode is a static flag shared by all areas. It is put back before the first check, since
    // a failing QCOMPARE returns from the function at once and would leave the mode on for later
    // tests.
    const bool old = CDXDraTypesetArea::m_bMathMode;
    CDXDraTypesetArea::m_bMathMode = true;
    type(t, *a, 0, QString(typed));
    CDXDraTypesetArea::m_bMathMode = old;
    QCOMPARE(a->m_strText.at(0), inserted);
    // The font is looked up through the id of the typed character, so the test sees the descriptor
    // that math mode chose for it.
    CFontDescr *f = a->GetFontDescr(a->m_arrwFontDsr.at(0));
    QVERIFY(f);
    QCOMPARE(f->m_Font.family(), QStringLiteral("HvoSimSun"));
    QCOMPARE(f->m_Font.italic(), italic);
}

// Records of a nested area must find the area again after a replay put back
// a new copy of it.
void tst_TypesetEdit::nestedAreaSurvivesReplays()
{
    TestRoot t;
    auto a = makeArea(t, 400, "ab\r");
    const QByteArray s0 = recordOf(*a);
    // The nested area holds nothing but its final 13 at first, so that the typing of "z" is a step
    // of its own inside it.
    insertObject(t, *a, 1, makeSlot(t, ""));
    const QByteArray s1 = recordOf(*a);
    type(t, *slotOf(*a, 0), 0, "z");
    const QByteArray s2 = recordOf(*a);
    // The selection covers a, the object and b, so the nested area with its "z" goes away and only
    // the outer final 13 stays.
    select(t, *a, 0, 3);
    a->Char(QChar(), 14);
    const QByteArray s3 = recordOf(*a);
    QCOMPARE(a->m_strText, QStringLiteral("\r"));

    t.root.OnUndo();
    QCOMPARE_BYTES(recordOf(*a), s2);
    // This takes back the typing in the nested area, which by now is the copy the first undo made.
    // slotOf is called afresh for the same reason.
    t.root.OnUndo();
    QCOMPARE(slotOf(*a, 0)->m_strText, QStringLiteral("\r"));
    QCOMPARE_BYTES(recordOf(*a), s1);
    t.root.OnUndo();
    QCOMPARE_BYTES(recordOf(*a), s0);
    // The first redo inserts the nested area anew and the second has to type "z" into that new
    // one.
    t.root.OnRedo();
    t.root.OnRedo();
    QCOMPARE(slotOf(*a, 0)->m_strText, QStringLiteral("z\r"));
    QCOMPARE_BYTES(recordOf(*a), s2);
    t.root.OnRedo();
    QCOMPARE_BYTES(recordOf(*a), s3);
    QVERIFY(!t.root.m_undoHistory.CanRedo());
}

void tst_TypesetEdit::objectRecords()
{
    TestRoot t;
    auto a = makeArea(t, 400, "abc\r");
    auto *g = new TestGeom;
    insertObject(t, *a, 1, g);
    auto *h = new TestGeom;
    insertObject(t, *a, 3, h);
    QCOMPARE(a->m_arrEmbedObject, (QVector<CDrawObject *>{g, h}));

    // A change of the object, undone and redone through the detached copy.
    CDrawObject *copy = DXCloneDrawObject(g);
    // The copy was taken before the fields change, so it holds the old values for the record to go
    // back to.
    QVERIFY(copy);
    g->m_wExtra1 = 7;
    g->m_nBaseLineOffset = 40;
    t.root.AddUndoMacro(new CMacroModifyDrawObject(a.get(), copy, g, true));
    t.root.OnUndo();
    // The test reads the values through its old pointer g, so undo and redo have to alter the
    // object in place and not replace it.
    QCOMPARE(g->m_wExtra1, quint16(0));
    QCOMPARE(g->m_nBaseLineOffset, qint16(0));
    QCOMPARE(t.root.m_pFocusDrawObject, static_cast<CDrawObject *>(g));
    t.root.OnRedo();
    QCOMPARE(g->m_wExtra1, quint16(7));
    // Brings g back to its old values and clears the focus that the undo set, so the part on
    // stacking starts from a plain state.
    t.root.OnUndo();
    t.root.m_pFocusDrawObject = nullptr;

    // A change of the stacking order.
    const QByteArray start = recordOf(*a);
    a->MoveEmbedObject(0, 1);
    // The move has already been done; the record only notes the object with its old and new index,
    // 0 and 1.
    t.root.AddUndoMacro(new CMacroObjectOrder(g, 0, 1));
    QCOMPARE(a->m_arrEmbedObject, (QVector<CDrawObject *>{h, g}));
    t.root.OnUndo();
    QCOMPARE(a->m_arrEmbedObject, (QVector<CDrawObject *>{g, h}));
    QVERIFY2(invariantFault(*a).isEmpty(), qPrintable(invariantFault(*a)));
    QCOMPARE_BYTES(recordOf(*a), start);
    t.root.OnRedo();
    QCOMPARE(a->m_arrEmbedObject, (QVector<CDrawObject *>{h, g}));
    QCOMPARE(a->GetDrawObject(1), static_cast<CDrawObject *>(g));
}

void tst_TypesetEdit::pageSetupRecord()
{
    TestRoot t;
    // An area without a fixed width breaks at the page's right edge.
    auto a = makeArea<CDXLineTypesetArea>(t, 10, "aaaa bbbb cccc\r");
    t.root.m_pCurTypesetArea = a.get();
    // Wide enough for the whole text on one line, as the line count below confirms.
    t.root.m_nPageWidth = 20000;
    a->Typeset(DX_TYPESET_ALL, -1);
    QCOMPARE(a->GetLineCount(), 1L);
    // The record takes two snapshots, so the order matters: the old one before the width changes,
    // the new one after the change and the new layout. Only then is it added to the history.
    auto *m = new CMacroPageSetup;
    m->CaptureOld(&t.root);
    // With room for just one word and its blank, the three words take three lines.
    t.root.m_nPageWidth = widthForPixels(t.advance(0, "aaaa "));
    a->Typeset(DX_TYPESET_ALL, -1);
    m->CaptureNew(&t.root);
    QCOMPARE(a->GetLineCount(), 3L);
    t.root.AddUndoMacro(m);
    t.root.OnUndo();
    QCOMPARE(t.root.m_nPageWidth, 20000);
    // Typeset is not called here, so the undo itself must lay out the text again for the new
    // width.
    QCOMPARE(a->GetLineCount(), 1L);
    t.root.OnRedo();
    QCOMPARE(a->GetLineCount(), 3L);
}

void tst_TypesetEdit::undoRestoresBytes_data()
{
    QTest::addColumn<quint32>("seed");
    // The seeds are fixed, so a failing row can be run again with the same edits.
    for (quint32 seed : {11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Undoing a random edit sequence gives back the bytes from before it, and
// redoing it the bytes from after it.
void tst_TypesetEdit::undoRestoresBytes()
{
    QFETCH(quint32, seed);
    TestRoot t;
    // The narrow width makes the text wrap, so most edits also move line ends.
    auto a = makeArea(t, 90, QString::fromUtf8("start text 中文\rsecond line\r"));
    QRandomGenerator rng(seed);
    // Blanks, W and full stops stand twice, so each of them is drawn in 2 of 12 cases; the 13
    // splits paragraphs.
    const QString alphabet = QString::fromUtf8("abc  WW中文..\r");
    const QByteArray before = recordOf(*a);
    for (int step = 0; step < 45; ++step) {
        // The final 13 is kept by every edit, so the length is at least 1 and a position drawn
        // below it lies before that 13 at the latest.
        const long len = a->m_strText.size();
        t.root.m_nBlockStart = -1;
        // 0 to 3 type, 4 is backspace, 5 delete, 6 works on a selection, 7 inserts a nested area,
        // and 8 and 9 edit inside one.
        const int op = rng.bounded(10);
        if (op < 4) {
            // Typing with either font.
            t.root.m_wCaretFontID = quint16(rng.bounded(2));
            // The font chosen at the caret goes with an area and a position. All three are set
            // together, and the typing happens at the same position, so that the choice takes
            // effect.
            t.root.m_pCaretFontArea = a.get();
            t.root.m_nCaretFontPos = rng.bounded(int(len));
            type(t, *a, t.root.m_nCaretFontPos, QString(alphabet.at(rng.bounded(alphabet.size()))));
        } else if (op < 6) {
            t.root.m_pCurTypesetArea = a.get();
            a->m_nCaretPos = rng.bounded(int(len));
            a->Char(QChar(), op == 4 ? int(Qt::Key_Backspace) : 14);
        } else if (op < 7) {
            // Both ends are drawn freely, so the selection may run backwards or be empty.
            select(t, *a, rng.bounded(int(len)), rng.bounded(int(len)));
            if (rng.bounded(2))
                a->Char(QChar('Q'), 0);
            else
                a->Char(QChar(), 14);
        } else if (op < 8) {
            insertObject(t, *a, rng.bounded(int(len)), makeSlot(t, "s"));
        } else {
            // Typing or deleting inside a nested area.
            if (a->m_arrEmbedObject.isEmpty())
                continue;
            CDXTypesetArea *slot = slotOf(*a, rng.bounded(a->m_arrEmbedObject.size()));
            const int slen = int(slot->m_strText.size());
            // Two out of three cases type, the third sends backspace, which at position 0 has
            // nothing to delete.
            if (rng.bounded(3)) {
                type(t, *slot, rng.bounded(slen), QString(QChar('k')));
            } else {
                t.root.m_pCurTypesetArea = slot;
                slot->m_nCaretPos = rng.bounded(slen);
                slot->Char(QChar(), int(Qt::Key_Backspace));
            }
        }
        // Checking after each step names the first edit that breaks a rule, long before the byte
        // comparison at the end could.
        const QString fault = invariantFault(*a);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(fault)));
    }
    // The history has an upper limit. Getting back to the starting bytes depends on the first
    // record still being in it.
    QVERIFY(t.root.m_undoHistory.Count() <= CUndoHistory::kMaxRecords);
    const QByteArray after = recordOf(*a);
    undoAll(t);
    QVERIFY2(invariantFault(*a).isEmpty(), qPrintable(invariantFault(*a)));
    QCOMPARE_BYTES(recordOf(*a), before);
    redoAll(t);
    QVERIFY2(invariantFault(*a).isEmpty(), qPrintable(invariantFault(*a)));
    QCOMPARE_BYTES(recordOf(*a), after);
}

// Supplies main with an application object. The moc output is included below because the class
// with Q_OBJECT is defined in a source file.
QTEST_MAIN(tst_TypesetEdit)
#include "tst_typesetedit.moc"
