// Cell formulas: results shown in the cells, references that run in a cycle
// or past the table, recalculation of dependants, the kept formula text,
// undo of formula results, and formula or property dialogs kept for a pick
// whose cell or object leaves the document.

#include "../../layout/pages/pagestestutil.h"
#include "../expr/exprtesthelpers.h"

#include "document/commanddialogs.h"
#include "document/macrorecords.h"
#include "foundation/geometryobject.h"
#include "tables/cellcoord.h"
#include "tables/exprvalue.h"
#include "tables/table.h"
#include "tables/tableformula.h"
#include "tables/tabletypesetarea.h"

#include <QtTest>

#include <functional>

namespace {

// Formulas in cells use no variables, so a bare name does not compile. Row and column must be
// those of the cell that will hold the code, or its relative references point elsewhere.
QByteArray compile(const QString &source, int row, int col)
{
    return compileExpr(source, nullptr, row, col);
}

// A formula dialog that answers as a user would: it compiles what the test
// gives it for the cell it was opened for, or closes for a pick.
class ScriptedFormulaDialog : public CDXFormulaDialogHandle
{
public:
    // The counter belongs to the factory, not the dialog, so a test can still read it after the
    // document has deleted the dialog.
    ScriptedFormulaDialog(int *alive, QString *shown) : m_alive(alive), m_shown(shown) { ++*m_alive; }
    ~ScriptedFormulaDialog() override { --*m_alive; }
    // Keeps the text the dialog was opened with, which is how tests see what the cell passed in.
    void OnInitDialog() override { *m_shown = m_strFormula; }
    int Exec() override
    {
        ++m_nShown;
        // Each planned pick closes the dialog once without an answer. With m_nPicks at 1 the first
        // call returns kPickCells and the second one answers.
        if (m_nPicks > 0) {
            --m_nPicks;
            return kPickCells;
        }
        if (m_bPlain) {
            m_bAsFormula = false;
            m_strText = m_strInput;
        } else {
            m_bAsFormula = true;
            m_strSource = m_strInput;
            // Uses the row and column the dialog was given when it was opened, so after a pick the
            // code still belongs to the first cell and not to the one clicked.
            m_code = compile(m_strInput, m_nRow, m_nCol);
        }
        return m_nResult;
    }

    QString m_strInput;
    bool m_bPlain = false;
    int m_nPicks = 0;
    // 1 accepts the answer; tests set 0 to cancel. The answer fields are filled either way, so a
    // cancelled dialog whose input is taken over by mistake would be noticed.
    int m_nResult = 1;
    int m_nShown = 0;

private:
    int *m_alive;
    QString *m_shown;
};

// Registers itself while it lives, so that OnFormula gets scripted dialogs instead of real ones.
// Two of these must not overlap, because the destructor of either one removes whatever is
// installed.
class FakeFormulaDialogs : public CDXTableFormulaDialogs
{
public:
    FakeFormulaDialogs() { Install(this); }
    ~FakeFormulaDialogs() override { Install(nullptr); }
    // The document owns the returned dialog and deletes it; m_nAlive back at 0 shows that it did.
    // m_prepare runs once per dialog created and not again when a kept dialog is shown a second
    // time.
    CDXFormulaDialogHandle *CreateFormulaDialog() override
    {
        auto *d = new ScriptedFormulaDialog(&m_nAlive, &m_strShown);
        if (m_prepare)
            m_prepare(*d);
        ++m_nCreated;
        return d;
    }
    std::function<void(ScriptedFormulaDialog &)> m_prepare;
    // The formula text the last dialog opened with.
    QString m_strShown;
    // Counts the dialogs ever made. Unchanged after a second OnFormula, it means a kept dialog was
    // shown again or none was opened.
    int m_nCreated = 0;
    int m_nAlive = 0;
};

// A table in the body of a document, driven through the formula dialog.
struct FormulaDoc
{
    DocRoot d;
    FakeFormulaDialogs dialogs;

    // InsertTable takes the columns before the rows, the reverse of this constructor.
    FormulaDoc(int rows, int cols) { d.root.InsertTable(0, cols, rows, false); }
    // The records are released while the root and the fake dialogs still exist, as members are
    // destroyed only after this body has run.
    ~FormulaDoc() { d.root.m_undoHistory.Clear(); }

    // Gives null when the coordinate cannot be read, the row is missing or the column lies past
    // the row's end.
    CTableCell *cell(const QString &coord)
    {
        unsigned short row = 0, col = 0;
        if (!GetColRowFromCoord(coord, row, col))
            return nullptr;
        CTable *pRow = d.root.GetTableRow(row);
        return pRow ? pRow->m_ppCell.value(col) : nullptr;
    }
    // Leaves out the last character, the paragraph end that is kept in the cell's text. The cell
    // must exist.
    QString text(const QString &coord) { return cell(coord)->m_strText.chopped(1); }
    // "A1=B1+1" enters a formula through the dialog, "B1:2" types a plain
    // text into the cell.
    void apply(const QString &step)
    {
        // The first separator decides, since a formula may hold a colon itself. In
        // "A1=sum(B1:B10)" the equals sign is at 2 and the colon at 9, so it is a formula; "B1:2"
        // has no equals sign and is plain text.
        const int eq = step.indexOf(QLatin1Char('='));
        const int colon = step.indexOf(QLatin1Char(':'));
        const bool bFormula = eq > 0 && (colon < 0 || eq < colon);
        const int at = bFormula ? eq : colon;
        CTableCell *c = cell(step.left(at));
        const QString input = step.mid(at + 1);
        if (!bFormula) {
            // Plain text goes straight into the cell and is typeset, with no dialog and no formula
            // involved.
            DXSetCellText(c, input);
            c->Typeset(0, -1);
            return;
        }
        enter(c, input);
    }
    // The prepared answer stays installed afterwards, so a test that wants the next dialog to
    // cancel or pick must set m_prepare again. The values are captured by copy because the lambda
    // outlives this call.
    void enter(CDXTableTypesetArea *c, const QString &input, bool bPlain = false)
    {
        dialogs.m_prepare = [=](ScriptedFormulaDialog &dlg) {
            dlg.m_strInput = input;
            dlg.m_bPlain = bPlain;
        };
        c->OnFormula();
    }
    int records() const { return d.root.m_undoHistory.Count(); }
};

// A plain shape the root's property command can show.
class Shape : public CGeometryObject
{
public:
    Shape() : CGeometryObject(2, 1000, 1000) {}
    // The class number lets a test recognise the shape after undo without relying on the same
    // pointer.
    int GetClass() override { return 130; }
};

// Answers each showing with a request to pick, so the root keeps it waiting. ReinitPage only
// counts, which reveals whether a kept dialog was prepared for being shown again.
class PickPropertyDialog : public CDXPropertyDialogHandle
{
public:
    explicit PickPropertyDialog(int *alive, int *reinits) : m_alive(alive), m_reinits(reinits) { ++*m_alive; }
    ~PickPropertyDialog() override { --*m_alive; }
    int Exec() override { return kPickCells; }
    void ReinitPage(int) override { ++*m_reinits; }

private:
    int *m_alive;
    int *m_reinits;
};

class PickDialogs : public CDXCommandDialogs
{
public:
    PickDialogs() { Install(this); }
    ~PickDialogs() override { Install(nullptr); }
    bool Provides(Kind) const override { return true; }
    CDXPropertyDialogHandle *CreatePropertyDialog(CDrawObject *) override
    {
        ++m_nCreated;
        return new PickPropertyDialog(&m_nAlive, &m_nReinits);
    }
    int m_nCreated = 0;
    int m_nAlive = 0;
    int m_nReinits = 0;
};

} // namespace

// Each test builds its own small table and enters formulas the way a user does, through OnFormula
// and the scripted dialog. The checks then read the shown text, the kept formula text, the undo
// records and the dialog counters.
class tst_TableFormula : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void results_data();
    void results();
    void numberFormat_data();
    void numberFormat();
    void referenceChecks_data();
    void referenceChecks();
    void cellRefs();
    void sameResultRecalculatesNothing();
    void undoRestoresResults();
    void formulasSurviveTableUndo_data();
    void formulasSurviveTableUndo();
    void oldTextObjectsGoAndComeBack();
    void formulaTextRoundTrip_data();
    void formulaTextRoundTrip();
    void plainTextThroughDialog();
    void cancelChangesNothing();
    void typingOpensDialog();
    void returnAtTableStart();
    void pickShowsDialogAgain();
    void keptFormulaDialogDroppedWithItsCell();
    void keptPropertyDialogDroppedWithItsObject();
};

// The cells are typeset for real, so the tests depend on known fonts. A skip at this point skips
// the test functions as well.
void tst_TableFormula::initTestCase()
{
    if (TestFonts::latin().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

// The steps run from left to right, and only the cells named in the last column are checked, after
// the last step.
void tst_TableFormula::results_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("reference plus one")
            << 3 << QStringList{"B1:2", "A1=B1+1"} << QStringList{"A1:3", "B1:2"};
    // A1 is entered once, when B1 is 2. Only a recalculation started by the later B1=10 can bring
    // it to 11.
    QTest::newRow("follows the referred formula")
            << 3 << QStringList{"B1=2", "A1=B1+1", "B1=10"} << QStringList{"A1:11", "B1:10"};
    // A3 reads both A1 and A2, so the order matters: A2 has to become 10 before A3 adds 5.
    // Calculated first, A3 would take the old 2 and show 7.
    QTest::newRow("chain follows")
            << 3 << QStringList{"A1=1", "A2=A1*2", "A3=A2+A1", "A1=5"} << QStringList{"A2:10", "A3:15"};
    // The same chain with the dependants above their sources, which a single pass from the top of
    // the table down would get wrong.
    QTest::newRow("chain upwards follows")
            << 3 << QStringList{"A3=1", "A2=A3*2", "A1=A2+A3", "A3=5"} << QStringList{"A2:10", "A1:15"};
    // A1 is sound when it is entered and shows 3. The step that closes the cycle must mark it too,
    // not just the cell being edited.
    QTest::newRow("cycle of two")
            << 3 << QStringList{"B1:2", "A1=B1+1", "B1=A1"} << QStringList{"A1:#Cyc!", "B1:#Cyc!"};
    QTest::newRow("cycle on itself") << 3 << QStringList{"A1=A1+1"} << QStringList{"A1:#Cyc!"};
    // A1 is not part of the cycle but reads from it, and so gets the same mark.
    QTest::newRow("reads a cycle") << 3 << QStringList{"B1=C1", "C1=B1", "A1=B1"}
                                   << QStringList{"A1:#Cyc!", "B1:#Cyc!", "C1:#Cyc!"};
    // Once B1 no longer reads A1, the mark must go from A1 as well: 7+1 gives 8.
    QTest::newRow("cycle broken again")
            << 3 << QStringList{"B1:2", "A1=B1+1", "B1=A1", "B1=7"} << QStringList{"A1:8", "B1:7"};
    QTest::newRow("row 10 of 3") << 3 << QStringList{"A1=A10"} << QStringList{"A1:#Ref!"};
    QTest::newRow("column past the row") << 3 << QStringList{"A1=Z1"} << QStringList{"A1:#Ref!"};
    QTest::newRow("range past the table") << 3 << QStringList{"A1=sum(B1:B10)"} << QStringList{"A1:#Ref!"};
    // The empty A2 adds nothing to 1+3+4+5 and stays empty itself.
    QTest::newRow("sum with an empty cell")
            << 5 << QStringList{"A1:1", "A3:3", "A4:4", "A5:5", "B1=sum(A1:A5)"} << QStringList{"B1:13", "A2:"};
    QTest::newRow("sum follows a formula in the range")
            << 5 << QStringList{"A1:1", "A2=2", "B1=sum(A1:A5)", "A2=20"} << QStringList{"B1:21"};
    QTest::newRow("text cell reads as 0") << 3 << QStringList{"B1:abc", "A1=B1+1"} << QStringList{"A1:1"};
    QTest::newRow("text result")
            << 3 << QStringList{"A1=\"中文\"", "B1=A1"} << QStringList{"A1:中文", "B1:中文"};
    QTest::newRow("logical result") << 3 << QStringList{"A1=2>1", "B1=iff(A1,5,6)"} << QStringList{"A1:1", "B1:5"};
    // A zero must appear as a digit and not as an empty cell; the old text makes sure that
    // something is replaced.
    QTest::newRow("zero is shown") << 3 << QStringList{"A1:abc", "A1=0"} << QStringList{"A1:0"};
    // The failure is passed on: B1 refers to a cell that exists, but shows the mark of what that
    // cell could not read.
    QTest::newRow("reads a missing cell") << 3 << QStringList{"A1=A10", "B1=A1+1"} << QStringList{"B1:#Ref!"};
    // The formula compiles and fails only when it is evaluated, so this differs from a syntax
    // error, and the reading cell takes over the mark.
    QTest::newRow("evaluation fails") << 3 << QStringList{"A1=\"a\"*2", "B1=A1+1"}
                                      << QStringList{"A1:#err", "B1:#err"};
}

void tst_TableFormula::results()
{
    QFETCH(int, rows);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    FormulaDoc f(rows, 3);
    for (const QString &step : steps)
        f.apply(step);
    for (const QString &e : expected) {
        // Split at the first colon only, so the expected text may hold others. Nothing behind the
        // colon, as in "A2:", means an empty cell.
        const int colon = e.indexOf(QLatin1Char(':'));
        QCOMPARE(f.text(e.left(colon)), e.mid(colon + 1));
    }
}

// Numbers are shown with six significant digits: 1/3 is cut to 0.333333, 1234567 needs an
// exponent, and the tiny binary remainder of 0.1+0.2 disappears. The kinds are 0 for a number, 1
// for text and 2 for a logical value.
void tst_TableFormula::numberFormat_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kind");
    QTest::newRow("third") << "1/3" << "0.333333" << 0;
    QTest::newRow("tenths") << "0.1+0.2" << "0.3" << 0;
    QTest::newRow("millions") << "1234567" << "1.23457e+06" << 0;
    QTest::newRow("logical") << "2>1" << "1" << 2;
    QTest::newRow("text") << "\"abc\"" << "abc" << 1;
}

void tst_TableFormula::numberFormat()
{
    QFETCH(QString, formula);
    QFETCH(QString, shown);
    QFETCH(int, kind);
    FormulaDoc f(1, 2);
    CTableCell *a1 = f.cell("A1");
    f.enter(a1, formula);
    QCOMPARE(f.text("A1"), shown);
    QCOMPARE(int(a1->m_nResultKind), kind);
    // What the cell hands to formulas that read it.
    tagValue v;
    // The kind must reach the reader of the cell unchanged. A logical result is shown as 1 but is
    // still handed over as 2, not as a number.
    QCOMPARE(f.d.root.GetCellValue(v, 0, 0), kind);
    if (kind == 1)
        QCOMPARE(v.strValue, shown);
}

// Status 0 is sound, 4 a cycle and 5 a reference past the table.
void tst_TableFormula::referenceChecks_data()
{
    QTest::addColumn<QStringList>("formulas");
    QTest::addColumn<int>("status");
    // The first formula is checked; the others are set without evaluation.
    QTest::newRow("sound") << QStringList{"A1=B1+C1", "B1=C1"} << 0;
    QTest::newRow("cycle behind") << QStringList{"A1=B1", "B1=C1", "C1=B1"} << 4;
    QTest::newRow("missing row behind") << QStringList{"A1=B1", "B1=C9"} << 5;
    // A fault of its own comes first.
    QTest::newRow("own fault first") << QStringList{"A1=C9+B1", "B1=A1"} << 5;
    // The range B1:C2 contains C2, which reads A1 again, so each cell of a range has to be
    // followed, not just the corner named first.
    QTest::newRow("range over a cycle") << QStringList{"A1=sum(B1:C2)", "C2=A1"} << 4;
}

void tst_TableFormula::referenceChecks()
{
    QFETCH(QStringList, formulas);
    QFETCH(int, status);
    FormulaDoc f(3, 3);
    for (const QString &s : formulas) {
        const int eq = s.indexOf(QLatin1Char('='));
        CTableCell *c = f.cell(s.left(eq));
        unsigned short row = 0, col = 0;
        GetColRowFromCoord(s.left(eq), row, col);
        // The code is put into the cell directly. Going through the dialog would evaluate it at
        // once, and the check would no longer start from untouched cells.
        c->m_pFormulaCode = compile(s.mid(eq + 1), row, col);
        QVERIFY(!c->m_pFormulaCode.isEmpty());
    }
    // Starts empty for the cell under test. The call takes it by reference and may leave cells in
    // it, so it should not be reused for a second check.
    QList<CDXTableTypesetArea *> path;
    QCOMPARE(int(f.cell(formulas.first().left(2))->CheckFormulaCell(path)), status);
}

void tst_TableFormula::cellRefs()
{
    FormulaDoc f(3, 3);
    f.apply("C3=A1+sum(B2:B3)");
    CTableCell *c3 = f.cell("C3");
    QVERIFY(c3->IsCellRef(0, 0));
    // The arguments are row, then column, both from zero: 2, 1 is B3, the end of the range, and 0,
    // 1 below is B1, just above it.
    QVERIFY(c3->IsCellRef(2, 1));
    QVERIFY(!c3->IsCellRef(0, 1));
    // IsRefCell asks the opposite question: whether some formula in the table reads this cell.
    QVERIFY(f.cell("B2")->IsRefCell());
    QVERIFY(!f.cell("C1")->IsRefCell());
    // Relative references move with the formula's cell.
    QVERIFY(!f.cell("A1")->IsCellRef(0, 0));
}

void tst_TableFormula::sameResultRecalculatesNothing()
{
    FormulaDoc f(3, 3);
    f.apply("B1=2");
    f.apply("A1=B1+1");
    const int n = f.records();
    // Both calls return false when the new result equals the one shown, which is what stops the
    // recalculation from spreading further.
    QVERIFY(!f.cell("A1")->Calc());
    QVERIFY(!f.cell("B1")->AutoCalc());
    f.apply("B1=1+1");
    // The kept text changed, the result did not: one record, A1 untouched.
    QCOMPARE(f.records(), n + 1);
    QCOMPARE(f.text("A1"), QStringLiteral("3"));
    QCOMPARE(*f.cell("B1")->m_pszFormula, QStringLiteral("1+1"));
}

void tst_TableFormula::undoRestoresResults()
{
    FormulaDoc f(3, 3);
    f.apply("B1=2");
    f.apply("A1=B1+1");
    f.apply("C1=A1*B1");
    f.apply("B1=10");
    QCOMPARE(f.text("A1"), QStringLiteral("11"));
    QCOMPARE(f.text("C1"), QStringLiteral("110"));
    // One undo takes back all three cells, because the results recalculated along with B1 belong
    // to the same record as the change itself.
    f.d.root.OnUndo();
    QCOMPARE(f.text("B1"), QStringLiteral("2"));
    QCOMPARE(f.text("A1"), QStringLiteral("3"));
    QCOMPARE(f.text("C1"), QStringLiteral("6"));
    QCOMPARE(*f.cell("B1")->m_pszFormula, QStringLiteral("2"));
    // Formulas read back the restored results.
    tagValue v;
    QCOMPARE(f.d.root.GetCellValue(v, 0, 0), 0);
    QCOMPARE(v.dValue, 3.0);
    f.d.root.OnRedo();
    QCOMPARE(f.text("A1"), QStringLiteral("11"));
    QCOMPARE(f.text("C1"), QStringLiteral("110"));
    QCOMPARE(*f.cell("B1")->m_pszFormula, QStringLiteral("10"));
    // The first formula undone leaves the cell without one.
    f.d.root.OnUndo();
    // Four records are undone in a row: B1=10, C1, A1 and the first B1=2. Only the last one
    // removes the formula, and the kept text has to go with it.
    f.d.root.OnUndo();
    f.d.root.OnUndo();
    f.d.root.OnUndo();
    QVERIFY(!f.cell("B1")->HasFormula());
    QVERIFY(!f.cell("B1")->HasFormulaText());
    QCOMPARE(f.text("B1"), QString());
}

void tst_TableFormula::formulasSurviveTableUndo_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("column edge dragged") << 0;
    QTest::newRow("row inserted") << 1;
    QTest::newRow("row deleted") << 2;
}

// Undo and redo of a change to the table's lines put back the cells'
// formulas with the rows, not only the results they showed.
void tst_TableFormula::formulasSurviveTableUndo()
{
    QFETCH(int, change);
    FormulaDoc f(3, 3);
    f.apply("B2=2");
    f.apply("A2=B2+1");
    f.apply("C1=A2*2");
    CDXDraTypesetArea &root = f.d.root;
    // Drops the records of the three formulas, so the undo below can only concern the change to
    // the table.
    root.m_undoHistory.Clear();
    if (change == 0) {
        root.m_pCurTypesetArea = &root;
        CTable *row = root.GetTableRow(0);
        const QRect rc = row->GetRect();
        // Aims one pixel left of the inner column edge, near enough for the press to take hold of
        // it. The middle of the row's height keeps clear of the horizontal lines.
        const QPoint at = root.LogicCoordToDeviceCoord(QPoint(rc.left() + row->m_pColX.at(1), rc.center().y()))
                - QPoint(1, 0);
        // The drag type is static and so shared by every object; it is put back to -1 after the
        // drag so that later mouse input does not start in this state.
        CGeometryObject::m_nDragType = -16;
        root.OnLButtonDown(at);
        root.OnMouseMove(at + QPoint(20, 0));
        root.OnLButtonUp(at + QPoint(20, 0));
        CGeometryObject::m_nDragType = -1;
    } else {
        // The row commands work on the row of the current cell, here the second one, with no
        // selection set.
        root.m_pCurTypesetArea = f.cell("A2");
        root.m_nBlockStart = -1;
        if (change == 1)
            root.TableInsertRow(true);
        else
            root.TableDeleteRow();
    }
    // Without a record the undo would do nothing, and the checks after it would pass without
    // testing anything.
    QCOMPARE(root.m_undoHistory.Count() > 0, true);
    // Looks the cells up afresh on each call, since undo and redo may exchange the row objects.
    // Pointers taken before the change could be stale.
    auto hasFormulas = [&] {
        return f.cell("A2") && f.cell("A2")->m_pszFormula.value_or(QString()) == QLatin1String("B2+1")
                && f.cell("A2")->HasFormula() && f.cell("B2")->HasFormula();
    };
    // Checked only for the dragged edge: inserting or deleting a row can put another cell at A2.
    if (change == 0)
        QVERIFY(hasFormulas());
    root.OnUndo();
    // The current area may still be a cell of a row that has just been exchanged, so it returns to
    // the root before anything else is done.
    root.m_pCurTypesetArea = &root;
    QCOMPARE(f.text("A2"), QStringLiteral("3"));
    QVERIFY(hasFormulas());
    root.OnRedo();
    root.m_pCurTypesetArea = &root;
    if (change == 0)
        QVERIFY(hasFormulas());
    root.OnUndo();
    root.m_pCurTypesetArea = &root;
    QVERIFY(hasFormulas());
    // The formulas still follow what they read.
    f.apply("B2=5");
    // 5+1 is 6 and 6*2 is 12, so the restored formulas are linked again and do not merely keep
    // their text.
    QCOMPARE(f.text("A2"), QStringLiteral("6"));
    QCOMPARE(f.text("C1"), QStringLiteral("12"));
}

// A result replaces the whole text: an object in it goes (no mark names it
// any more) and comes back with undo.
void tst_TableFormula::oldTextObjectsGoAndComeBack()
{
    FormulaDoc f(2, 2);
    CTableCell *a1 = f.cell("A1");
    auto *shape = new Shape;
    shape->m_pParent = a1;
    shape->SetTextRelation(1);
    // These arrays describe the same three characters and must agree: x, a blank standing for the
    // object, and the paragraph end. The mark in the second font entry ties the blank to the one
    // embedded object, and the paragraph ends at 3, the text length.
    a1->m_strText = QStringLiteral("x \r");
    a1->m_arrwFontDsr = {0, quint16(DX_OBJECT_MARK), 0};
    a1->m_arrEmbedObject = {shape};
    a1->m_arrdwEndCharOfPara = {3};
    a1->Typeset(DX_TYPESET_ALL, -1);
    f.apply("A1=5");
    QCOMPARE(a1->m_strText, QStringLiteral("5\r"));
    QVERIFY(a1->m_arrEmbedObject.isEmpty());
    // Two characters are left, so there are two font entries, and neither may still carry the
    // object mark.
    QCOMPARE(a1->m_arrwFontDsr, QVector<quint16>(2, 0));
    f.d.root.OnUndo();
    QCOMPARE(a1->m_strText, QStringLiteral("x \r"));
    QCOMPARE(a1->m_arrEmbedObject.size(), 1);
    QCOMPARE(a1->m_arrEmbedObject.at(0)->GetClass(), 130);
    // Finds out whether text, marks and objects agree again after the undo, beyond the single
    // values compared above.
    QVERIFY(a1->CheckContent(false));
    f.d.root.OnRedo();
    QCOMPARE(a1->m_strText, QStringLiteral("5\r"));
    QVERIFY(a1->m_arrEmbedObject.isEmpty());
}

void tst_TableFormula::formulaTextRoundTrip_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Chinese text") << QStringLiteral("\"数学成绩\"") << QStringLiteral("数学成绩");
    // B1 is set to 2 in the test, so the condition holds and the first text is shown.
    QTest::newRow("Chinese beside a reference")
            << QStringLiteral("iff(B1>1,\"及格\",\"不及格\")") << QStringLiteral("及格");
}

// The kept formula text survives as entered: the dialog opens with it again,
// undo and redo bring it back, a copied row keeps it; the document record
// keeps the shown result.
void tst_TableFormula::formulaTextRoundTrip()
{
    QFETCH(QString, formula);
    QFETCH(QString, shown);
    // Everything runs once with each value of the global file flag, which is put back at the end
    // of the round, as other tests share it.
    for (const bool nlf : {false, true}) {
        const bool old = g_bNlfFileFlag;
        g_bNlfFileFlag = nlf;
        FormulaDoc f(2, 2);
        f.apply("B1:2");
        CTableCell *a1 = f.cell("A1");
        f.enter(a1, formula);
        QCOMPARE(f.text("A1"), shown);
        QCOMPARE(*a1->m_pszFormula, formula);

        // A cancelled dialog changes nothing and serves only to read the text it opened with.
        f.dialogs.m_prepare = [](ScriptedFormulaDialog &d) { d.m_nResult = 0; };
        a1->OnFormula();
        QCOMPARE(f.dialogs.m_strShown, formula);

        f.enter(a1, QStringLiteral("1"));
        f.d.root.OnUndo();
        QCOMPARE(*a1->m_pszFormula, formula);
        QCOMPARE(f.text("A1"), shown);
        f.d.root.OnRedo();
        QCOMPARE(*a1->m_pszFormula, QStringLiteral("1"));
        // Brings the tested formula back for the copy and the record that follow.
        f.d.root.OnUndo();

        CTable copy;
        copy.Assign(f.d.root.GetTableRow(0));
        QCOMPARE(*copy.m_ppCell.at(0)->m_pszFormula, formula);

        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        QVERIFY(a1->Write(&buffer));
        // Writing leaves the position at the end, so reading has to start over from the front.
        buffer.seek(0);
        CTableCell back;
        QVERIFY(back.Read(&buffer));
        QCOMPARE(back.m_strText, shown + QChar(13));
        // The record carries the result as ordinary text, and the cell read back has no formula
        // code.
        QVERIFY(!back.HasFormula());
        g_bNlfFileFlag = old;
    }
}

void tst_TableFormula::plainTextThroughDialog()
{
    FormulaDoc f(2, 2);
    CTableCell *a1 = f.cell("A1");
    f.apply("A1=1+2");
    f.enter(a1, QStringLiteral("abc"), true);
    QCOMPARE(f.text("A1"), QStringLiteral("abc"));
    QVERIFY(!a1->HasFormula());
    // An empty formula text is not the same as none: the cell has no formula left, but it is still
    // marked as filled through the dialog, and that decides what the next key does.
    QVERIFY(a1->HasFormulaText());
    QVERIFY(a1->m_pszFormula->isEmpty());
    // The next key opens the dialog, with an empty formula text.
    f.dialogs.m_prepare = [](ScriptedFormulaDialog &d) { d.m_nResult = 0; };
    const int created = f.dialogs.m_nCreated;
    a1->Char(QLatin1Char('x'), 0);
    QCOMPARE(f.dialogs.m_nCreated, created + 1);
    QCOMPARE(f.dialogs.m_strShown, QString());
    // The key itself is not typed; it only opens the dialog, and cancelling that leaves the text
    // alone.
    QCOMPARE(f.text("A1"), QStringLiteral("abc"));
}

void tst_TableFormula::cancelChangesNothing()
{
    FormulaDoc f(2, 2);
    CTableCell *a1 = f.cell("A1");
    f.apply("A1=5");
    const int n = f.records();
    f.dialogs.m_prepare = [](ScriptedFormulaDialog &d) {
        // An input that differs from the cell's 5 makes a result taken over despite the cancel
        // visible.
        d.m_strInput = QStringLiteral("7");
        d.m_nResult = 0;
    };
    a1->OnFormula();
    QCOMPARE(f.text("A1"), QStringLiteral("5"));
    QCOMPARE(*a1->m_pszFormula, QStringLiteral("5"));
    QCOMPARE(f.records(), n);
    // The dialog is deleted and the root forgets the cell. Otherwise the next OnFormula would take
    // this for a waiting pick.
    QCOMPARE(f.dialogs.m_nAlive, 0);
    QVERIFY(!f.d.root.m_pFormulaCellArea);
}

void tst_TableFormula::typingOpensDialog()
{
    FormulaDoc f(2, 2);
    CTableCell *a1 = f.cell("A1");
    f.d.root.m_pCurTypesetArea = a1;
    f.dialogs.m_prepare = [](ScriptedFormulaDialog &d) { d.m_nResult = 0; };
    // At the start of an ordinary cell only the equals sign opens the dialog. The x is typed and
    // moves the caret to 1, where an equals sign is plain text too.
    a1->m_nCaretPos = 0;
    a1->Char(QLatin1Char('x'), 0);
    QCOMPARE(f.dialogs.m_nCreated, 0);
    // "=" after the start is a character.
    a1->Char(QLatin1Char('='), 0);
    QCOMPARE(f.dialogs.m_nCreated, 0);
    QCOMPARE(f.text("A1"), QStringLiteral("x="));
    a1->m_nCaretPos = 0;
    a1->Char(QLatin1Char('='), 0);
    QCOMPARE(f.dialogs.m_nCreated, 1);
    QCOMPARE(f.text("A1"), QStringLiteral("x="));

    f.enter(a1, QStringLiteral("4"));
    QCOMPARE(f.dialogs.m_nCreated, 2);
    f.dialogs.m_prepare = [](ScriptedFormulaDialog &d) { d.m_nResult = 0; };
    // With a formula in the cell the position no longer counts: a digit typed behind the first
    // character opens the dialog as well.
    a1->m_nCaretPos = 1;
    a1->Char(QLatin1Char('5'), 0);
    QCOMPARE(f.dialogs.m_nCreated, 3);
    QCOMPARE(f.text("A1"), QStringLiteral("4"));
    // A diagonal header takes no input.
    CTableCell *b1 = f.cell("B1");
    b1->m_pBiasHead = new tagTableBiasHead;
    b1->Char(QLatin1Char('='), 0);
    b1->Char(QLatin1Char('y'), 0);
    QCOMPARE(f.dialogs.m_nCreated, 3);
    QCOMPARE(f.text("B1"), QString());
}

void tst_TableFormula::returnAtTableStart()
{
    FormulaDoc f(2, 2);
    CTableCell *a1 = f.cell("A1");
    f.d.root.m_pCurTypesetArea = a1;
    a1->m_nCaretPos = 0;
    a1->Char(QChar(13), 0);
    QVERIFY(!f.d.root.IsTableLine(0));
    QCOMPARE(f.d.root.IsTableLine(1), a1->GetTable());
    QCOMPARE(f.text("A1"), QString());
}

// Closed for a pick, the dialog is kept; shown again it receives the
// picked reference and, accepted, sets the formula of its own cell.
void tst_TableFormula::pickShowsDialogAgain()
{
    FormulaDoc f(3, 3);
    f.apply("B2:4");
    CTableCell *a1 = f.cell("A1");
    f.dialogs.m_prepare = [](ScriptedFormulaDialog &d) {
        d.m_nPicks = 1;
        d.m_strInput = QStringLiteral("B2*2");
    };
    a1->OnFormula();
    QVERIFY(f.d.root.m_pSelectCellDialog);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(f.d.root.m_pFormulaCellArea.data(), static_cast<CDXTableTypesetArea *>(a1));
    // The user clicks into B2; the pick ends there, even though it is typed
    // from another cell.
    f.d.root.m_pCurTypesetArea = f.cell("B2");
    f.cell("B2")->OnFormula();
    // Still one dialog: OnFormula of B2 shows the waiting one again instead of opening one for B2.
    // Its answer, 4*2, lands in A1, and B2 keeps its text.
    QCOMPARE(f.dialogs.m_nCreated, 1);
    QVERIFY(!f.d.root.m_pSelectCellDialog);
    QVERIFY(!f.d.root.m_pFormulaCellArea);
    QCOMPARE(f.dialogs.m_nAlive, 0);
    QCOMPARE(f.text("A1"), QStringLiteral("8"));
    QCOMPARE(f.text("B2"), QStringLiteral("4"));
}

void tst_TableFormula::keptFormulaDialogDroppedWithItsCell()
{
    FormulaDoc f(3, 2);
    CTableCell *a2 = f.cell("A2");
    f.dialogs.m_prepare = [](ScriptedFormulaDialog &d) { d.m_nPicks = 1; };
    a2->OnFormula();
    QVERIFY(f.d.root.m_pSelectCellDialog);
    // The second row goes with its line.
    CTable *row = f.d.root.GetTableRow(1);
    const long pos = f.d.root.GetEmbedObjectPos(row);
    f.d.root.m_pCurTypesetArea = &f.d.root;
    // The selection covers two characters, the one that stands for the row and the one after it,
    // so the whole line of the second row is deleted.
    f.d.root.m_nCaretPos = pos + 2;
    f.d.root.m_nBlockStart = pos;
    f.d.root.DeleteSelection();
    // Two of the three rows are left, at 0 and 1.
    QCOMPARE(f.d.root.GetTableRow(2), nullptr);
    QVERIFY(!f.d.root.m_pFormulaCellArea);
    // The next formula gets a dialog of its own, for its own cell.
    CTableCell *b1 = f.cell("B1");
    f.enter(b1, QStringLiteral("6"));
    // The second dialog belongs to B1, and none alive below means that the one kept for the
    // deleted cell is gone too. The text in B1 shows that its answer went to the right cell.
    QCOMPARE(f.dialogs.m_nCreated, 2);
    QCOMPARE(f.dialogs.m_nAlive, 0);
    QCOMPARE(f.text("B1"), QStringLiteral("6"));
    QVERIFY(!f.d.root.m_pSelectCellDialog);

    // A cell whose row is out of the document but still alive opens nothing.
    CTable *last = f.d.root.GetTableRow(1);
    const int index = f.d.root.m_arrEmbedObject.indexOf(last);
    f.dialogs.m_prepare = [](ScriptedFormulaDialog &d) { d.m_nPicks = 1; };
    last->m_ppCell.at(0)->OnFormula();
    QVERIFY(f.d.root.m_pSelectCellDialog);
    // Emptying the slot takes the row out of the document without deleting it, and keeps its place
    // for putting it back at the end.
    f.d.root.m_arrEmbedObject[index] = nullptr;
    QVERIFY(f.d.root.DropStaleSelectCellDialog());
    last->m_ppCell.at(0)->OnFormula();
    // Three is the count from before the row was taken out, so this last OnFormula opened nothing.
    QCOMPARE(f.dialogs.m_nCreated, 3);
    QCOMPARE(f.dialogs.m_nAlive, 0);
    // Puts the row back so that the root is complete again when the document is destroyed.
    f.d.root.m_arrEmbedObject[index] = last;
}

void tst_TableFormula::keptPropertyDialogDroppedWithItsObject()
{
    DocRoot d;
    PickDialogs dialogs;
    auto *shape = new Shape;
    shape->m_pParent = &d.root;
    // The relation must match the list the shape is added to, both 0x40, or the root would look
    // for it in the wrong place.
    shape->SetTextRelation(0x40);
    d.root.GetObjectList(0x40)->append(shape);
    d.root.m_pFocusDrawObject = shape;
    // The dialog asks for a pick at once, so after this call it is waiting in the root together
    // with the shape it belongs to.
    d.root.OnObjectProperty();
    QVERIFY(d.root.m_pSelectCellDialog);
    QCOMPARE(dialogs.m_nAlive, 1);

    // Taken out of the document (an undo record would own it now).
    d.root.GetObjectList(0x40)->removeAll(shape);
    d.root.m_pFocusDrawObject = nullptr;
    // With the shape out of the list the waiting dialog is deleted and not shown again: ReinitPage
    // is not called, and the shape does not get the focus back.
    d.root.OnObjectProperty();
    QCOMPARE(dialogs.m_nAlive, 0);
    QCOMPARE(dialogs.m_nReinits, 0);
    QVERIFY(!d.root.m_pSelectCellDialog);
    QCOMPARE(d.root.m_pFocusDrawObject, nullptr);

    // Deleted while its dialog waits.
    d.root.GetObjectList(0x40)->append(shape);
    d.root.m_pFocusDrawObject = shape;
    d.root.OnObjectProperty();
    QCOMPARE(dialogs.m_nAlive, 1);
    d.root.GetObjectList(0x40)->removeAll(shape);
    d.root.m_pFocusDrawObject = nullptr;
    // From here on the shape's memory is gone, so the root has to notice the loss without reading
    // from the object. The call below must end just as it did for the shape that was only removed.
    delete shape;
    d.root.OnObjectProperty();
    QCOMPARE(dialogs.m_nAlive, 0);
    QCOMPARE(dialogs.m_nReinits, 0);
}

// Unlike the expression tests, these need an application object, because typesetting works with
// fonts.
QTEST_MAIN(tst_TableFormula)
#include "tst_tableformula.moc"
