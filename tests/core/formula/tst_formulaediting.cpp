// Formulas edited in a real view: typing in maths and plain slots, the
// caret's moves between slots, and formulas nested ten deep taking typing,
// undo and redo.

#include "../document/view/viewtestutil.h"
#include "formulatestutil.h"

#include "formula/formula.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

// QtTest finds the cases through the private slots: a slot named like another with _data added
// supplies its rows, and the test body then runs once per row on objects of its own. The keyboard
// tests put a formula in with insertFormula, send keys to the form, and read the result back from
// the slots and the root's current area.
class tst_FormulaEditing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typingInSlots_data();
    void typingInSlots();
    void returnInASlot_data();
    void returnInASlot();
    void activeArea_data();
    void activeArea();
    void caretWalksThroughSlots();
    void nestedTenDeep();
    void insertedWithoutCurrentArea();
};

namespace {

// The area and its caret position are read before the insertion, because inserting moves the
// current area into the new formula's first slot; read afterwards, they would point inside the
// formula. The object is then looked up at the old caret position, so an insertion that put no
// formula there shows as a null pointer.
CDrawObject_Formula *insertFormula(HostForm &form, int id)
{
    CDXDraTypesetArea *root = form.root();
    CDXTypesetArea *area = root->m_pCurTypesetArea;
    const qint64 at = area->m_nCaretPos;
    root->OnDrawObject(unsigned(id));
    root->OnIdle();
    return dynamic_cast<CDrawObject_Formula *>(area->GetDrawObject(at));
}

QString slotText(CDrawObject_Formula *f, int i)
{
    // t is a copy, so cutting the closing \r leaves the slot's own text whole: a slot holding
    // "ab\r" answers "ab".
    QString t = f->m_arrSubArea.at(i)->m_strText;
    t.chop(1);
    return t;
}

} // namespace

void tst_FormulaEditing::initTestCase()
{
    // Pinned once before the first test, since the tests compare widths and a font family.
    pinFormulaFonts();
}

void tst_FormulaEditing::typingInSlots_data()
{
    QTest::addColumn<int>("id");
    // What the slot must hold after a+b is typed. The maths rows expect the plus turned into the
    // full-width ＋, the plain rows expect the keys as typed.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("maths");
    QTest::newRow("fraction") << 1001 << QStringLiteral("a＋b") << true;
    QTest::newRow("bracket's multi-line slot") << 1202 << QStringLiteral("a＋b") << true;
    QTest::newRow("sum's operand") << 1400 << QStringLiteral("a＋b") << true;
    QTest::newRow("matrix cell") << 1703 << QStringLiteral("a＋b") << true;
    QTest::newRow("script") << 1314 << QStringLiteral("a+b") << false;
    QTest::newRow("stacked label") << 1301 << QStringLiteral("a+b") << false;
}

void tst_FormulaEditing::typingInSlots()
{
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(bool, maths);
    HostForm form;
    FakeDialogs dialogs;
    CDrawObject_Formula *f = insertFormula(form, id);
    QVERIFY(f);
    // The insertion has to leave the caret in the first slot; otherwise the keys below would land
    // in the body text.
    QCOMPARE(form.root()->m_pCurTypesetArea, f->m_arrSubArea.first());
    QTest::keyClicks(&form, QStringLiteral("a+b"));
    CDXTypesetArea *a = f->m_arrSubArea.first();
    QCOMPARE(slotText(f, 0), typed);
    // The font indexes run parallel to the characters: 0 and 2 are the letters, 1 is the plus. The
    // plus is checked by family: its own font in a maths slot, the first letter's family in a
    // plain one. The letters are checked by slant.
    for (int i = 0; i < 3; ++i) {
        CFontDescr *font = form.root()->GetFontDescr(a->m_arrwFontDsr.at(i));
        QVERIFY(font);
        if (i == 1) {
            QCOMPARE(font->m_Font.family(), maths ? QStringLiteral("HvoSimSun") : a->GetFontDescr(a->m_arrwFontDsr.at(0))->m_Font.family());
            continue;
        }
        QVERIFY2(font->m_Font.italic() == maths, "maths slots set letters italic, plain slots do not");
    }
    // The formula grew with its slot and the line was laid out again.
    QVERIFY(f->m_nWidth >= a->m_nWidth);
}

void tst_FormulaEditing::returnInASlot_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("fraction") << 1001;
    QTest::newRow("sum's operand") << 1400;
    QTest::newRow("script") << 1314;
    QTest::newRow("stacked label") << 1301;
}

// A slot holds one line: Return typed there changes nothing and records
// nothing, and the caret stays in the slot.
void tst_FormulaEditing::returnInASlot()
{
    QFETCH(int, id);
    HostForm form;
    FakeDialogs dialogs;
    CDrawObject_Formula *f = insertFormula(form, id);
    QVERIFY(f);
    CDXTypesetArea *a = f->m_arrSubArea.first();
    QVERIFY(dynamic_cast<CDXCharTypesetArea *>(a));
    QTest::keyClicks(&form, QStringLiteral("ab"));
    // Counted after ab is typed, because typing adds undo records too; the comparison below must
    // see just what the two Return keys do.
    const int records = form.root()->m_undoHistory.Count();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&form, key);
    QCOMPARE(a->m_strText, QStringLiteral("ab\r"));
    // Each character has a font index, the closing \r included, so ab\r needs three. A key that
    // changed one list without the other would break this pairing.
    QCOMPARE(a->m_arrwFontDsr.size(), a->m_strText.size());
    QCOMPARE(form.root()->m_undoHistory.Count(), records);
    QCOMPARE(form.root()->m_pCurTypesetArea, a);
    QCOMPARE(a->m_nCaretPos, qint64(2));
}

void tst_FormulaEditing::activeArea_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from"); // -1: entering from outside
    QTest::addColumn<int>("to");   // -1: leaving the formula
    // Forward keys raise the slot index by one and backward keys lower it. The rows cover both
    // ends and the middle of a formula with three slots, 0 to 2.
    const int forward[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown};
    const int backward[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp};
    for (int key : forward) {
        const QString k = QKeySequence(key).toString();
        QTest::newRow(qPrintable(k + " enters the first slot")) << key << -1 << 0;
        QTest::newRow(qPrintable(k + " from the first slot")) << key << 0 << 1;
        QTest::newRow(qPrintable(k + " from the middle slot")) << key << 1 << 2;
        QTest::newRow(qPrintable(k + " leaves after the last slot")) << key << 2 << -1;
    }
    for (int key : backward) {
        const QString k = QKeySequence(key).toString();
        QTest::newRow(qPrintable(k + " enters the last slot")) << key << -1 << 2;
        QTest::newRow(qPrintable(k + " from the last slot")) << key << 2 << 1;
        QTest::newRow(qPrintable(k + " from the middle slot")) << key << 1 << 0;
        QTest::newRow(qPrintable(k + " leaves before the first slot")) << key << 0 << -1;
    }
    QTest::newRow("any other key counts as backward") << int(Qt::Key_Tab) << -1 << 2;
}

void tst_FormulaEditing::activeArea()
{
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    Doc d;
    // The walk follows the slot index, not the place on the page: in 1303 slot 0 is the body, 1
    // the note above it and 2 the note below.
    auto f = makeFormula(d, 1303);
    QCOMPARE(f->m_arrSubArea.size(), 3);
    CDXTypesetArea *current = from < 0 ? nullptr : f->m_arrSubArea.at(from);
    CDXTypesetArea *expected = to < 0 ? nullptr : f->m_arrSubArea.at(to);
    QCOMPARE(f->GetActiveTypesetArea(quint32(key), current), expected);
    // A slot of another formula is no slot of this one.
    auto other = makeFormula(d, 1001);
    // The answer for a foreign slot is null, the same as for leaving the formula, so a caller
    // can't tell the two apart by the result.
    QVERIFY(!f->GetActiveTypesetArea(quint32(key), other->m_arrSubArea.first()));
}

void tst_FormulaEditing::caretWalksThroughSlots()
{
    HostForm form;
    FakeDialogs dialogs;
    CDXDraTypesetArea *root = form.root();
    CDXTypesetArea *body = form.text();
    CDrawObject_Formula *f = insertFormula(form, 1001);
    QTest::keyClicks(&form, QStringLiteral("1"));
    // After the 1 the caret stands at the end of slot 0, so a single Right crosses into slot 1.
    QTest::keyClick(&form, Qt::Key_Right);
    QCOMPARE(root->m_pCurTypesetArea, f->m_arrSubArea.at(1));
    QTest::keyClicks(&form, QStringLiteral("2"));
    QTest::keyClick(&form, Qt::Key_Right);
    QCOMPARE(root->m_pCurTypesetArea, body);
    QTest::keyClicks(&form, QStringLiteral("x"));
    QCOMPARE(slotText(f, 0), QStringLiteral("1"));
    QCOMPARE(slotText(f, 1), QStringLiteral("2"));
    // The formula takes up one character of the body, at index 0, so the x typed behind it is
    // found at index 1.
    QCOMPARE(body->m_strText.mid(1, 1), QStringLiteral("x"));
    // Left from the text after the formula enters its last slot.
    QTest::keyClick(&form, Qt::Key_Left);
    // The first Left goes back over the x, from position 2 to 1; this one crosses into the
    // formula.
    QTest::keyClick(&form, Qt::Key_Left);
    QCOMPARE(root->m_pCurTypesetArea, f->m_arrSubArea.at(1));
    // Entered from behind, the slot has its caret after its text, at position 1 behind the 2.
    QCOMPARE(root->m_pCurTypesetArea->m_nCaretPos, 1);
}

void tst_FormulaEditing::nestedTenDeep()
{
    HostForm form;
    FakeDialogs dialogs;
    CDXDraTypesetArea *root = form.root();
    QVector<CDrawObject_Formula *> chain;
    for (int depth = 0; depth < 10; ++depth) {
        // Each insertion goes into the first slot of the formula before it, which is the current
        // area by then. Even depths are 1001 and odd ones 1202, so the innermost slot, at depth 9,
        // belongs to a 1202.
        CDrawObject_Formula *f = insertFormula(form, depth % 2 ? 1202 : 1001);
        QVERIFY2(f, qPrintable(QStringLiteral("no formula at depth %1").arg(depth)));
        chain << f;
        QCOMPARE(root->m_pCurTypesetArea, f->m_arrSubArea.first());
    }
    CDXTypesetArea *inner = root->m_pCurTypesetArea;
    // Measured once the whole chain stands, so that later differences come from the typed letters
    // alone and not from formulas still being inserted.
    const QVector<int> widths = [&] {
        QVector<int> w;
        for (CDrawObject_Formula *f : chain)
            w << f->m_nWidth;
        return w;
    }();
    QTest::keyClicks(&form, QStringLiteral("xyz"));
    QCOMPARE(inner->m_strText, QStringLiteral("xyz\r"));
    // Every level widened with the innermost slot.
    for (int i = 0; i < chain.size(); ++i)
        QVERIFY2(chain.at(i)->m_nWidth > widths.at(i), qPrintable(QStringLiteral("level %1 kept its width").arg(i)));
    QCOMPARE(invariantFault(*form.text()), QString());

    // Each letter is an undo step of its own, so three undos empty the slot and leave the ten
    // formulas in place. The checks reuse the pointers in chain and inner, so undo and redo have
    // to keep the same objects alive.
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(inner->m_strText, QStringLiteral("\r"));
    // The widths must return exactly, at every level, not just shrink.
    for (int i = 0; i < chain.size(); ++i)
        QCOMPARE(chain.at(i)->m_nWidth, widths.at(i));
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(inner->m_strText, QStringLiteral("xyz\r"));
    for (int i = 0; i < chain.size(); ++i)
        QVERIFY(chain.at(i)->m_nWidth > widths.at(i));
    QCOMPARE(invariantFault(*form.text()), QString());
}

// The QApplication has to exist before a test creates its form, as Qt widgets need one. The result
// of qExec becomes the exit code, which is 0 when no test failed.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_FormulaEditing test;
    return QTest::qExec(&test, argc, argv);
}

// A root that has no current area yet (no click, no typing) takes a formula
// into its body text, where its caret stands; it was reported inserted but
// went nowhere, and the object leaked.
void tst_FormulaEditing::insertedWithoutCurrentArea()
{
    CDXDraTypesetArea root;
    root.Init(0);
    // Cleared by hand, so the state holds whatever Init has set.
    root.m_pCurTypesetArea = nullptr;
    CDXTypesetArea *body = root.GetRootTextArea();
    QVERIFY(body);
    const int before = body->m_strText.size();
    root.OnDrawObject(1001);
    // One more character, since an object stands in the text as a single one; index 0 is where the
    // caret of this fresh body text starts.
    QCOMPARE(body->m_strText.size(), before + 1);
    QVERIFY(dynamic_cast<CDrawObject_Formula *>(body->GetDrawObject(0)));
}

#include "tst_formulaediting.moc"
