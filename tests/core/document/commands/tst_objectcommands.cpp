// Commands on drawing objects: alignment, distribution, the property
// dialog, rotate mode, hot-point joins and the mouse switches.
#include "commandtestutil.h"

#include "document/macrorecords.h"
#include "foundation/hotjoin.h"
#include "geometry/picks.h"

#include <QtTest>

namespace {

using Command = void (CDXDraTypesetArea::*)();

// A property dialog that answers a list of results in turn and applies a
// change to its object on OK.
class ScriptedDialog : public CDXPropertyDialogHandle
{
public:
    // The counters and the answer list belong to the test and must outlive the dialog. The dialog
    // itself is deleted by the command under test, which the alive count makes visible.
    ScriptedDialog(CDrawObject *object, QVector<int> *results, QVector<int> *reinits, int *alive)
        : m_object(object), m_results(results), m_reinits(reinits), m_alive(alive)
    {
        ++*m_alive;
    }
    ~ScriptedDialog() override { --*m_alive; }
    int Exec() override
    {
        // Answers are used up, so a dialog shown twice gives two different results. An exhausted
        // list answers 0, the same as a cancel.
        const int r = m_results->isEmpty() ? 0 : m_results->takeFirst();
        // The change has to be real: it lets a test tell an applied OK from a cancel, and gives
        // undo something to take back.
        if (r == 1)
            m_object->m_nWidth += 500;
        return r;
    }
    void ReinitPage(int page) override { m_reinits->append(page); }

private:
    CDrawObject *m_object;
    QVector<int> *m_results;
    QVector<int> *m_reinits;
    int *m_alive;
};

// Counts the property changes among the records on the undo list. Other kinds of record are passed
// over, so a test can ask for exactly one change without caring what else was recorded.
int modifyRecords(CDXDraTypesetArea &root)
{
    int n = 0;
    // A failed dynamic_cast adds 0 and a successful one adds 1. qAsConst keeps the range loop from
    // detaching the shared Qt list.
    for (CMacroBase *m : qAsConst(root.m_undoHistory.m_listUndoMacro))
        n += dynamic_cast<CMacroModifyDrawObject *>(m) != nullptr;
    return n;
}

} // namespace

// Boxes a, b and c, b and c grouped: the join moves b's group onto a.
struct JoinBoxes
{
    Box *a, *b, *c;
    CGeometryCombo *group;
};

// Groups b and c through the same calls a user's selection takes: focus one object, add the other,
// then group. a stays outside, ready to be the target of the join.
static JoinBoxes joinBoxes(Doc &d)
{
    // c lies 2000 to the right of b at the same height. That distance must survive when the group
    // moves, which is how hotPointMove() sees that c came along.
    JoinBoxes boxes{d.box(1000, 1000, 500, 500), d.box(4000, 3000, 500, 500), d.box(6000, 3000, 500, 500), nullptr};
    d.root().m_pFocusDrawObject = boxes.b;
    d.root().AddTempComboObj(boxes.c, true);
    boxes.group = d.root().CreateDrawObjectGroup();
    return boxes;
}

// Test functions with a _data partner run once per row, each time with a new Doc. The mode flags
// are static members, though, and outlive the document.
class tst_ObjectCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void align_data();
    void align();
    void alignNeedsAGroup();
    void moveCommandsUndoInOneStep_data();
    void moveCommandsUndoInOneStep();
    void distribute_data();
    void distribute();
    void distributeNeedsThree();
    void switches_data();
    void switches();
    void buttonModes_data();
    void buttonModes();
    void selectModes();
    void rectSelectDropsThePendingObject_data();
    void rectSelectDropsThePendingObject();
    void rotateMode_data();
    void rotateMode();
    void propertyDialog_data();
    void propertyDialog();
    void propertyDialogKeptForAPick();
    void propertyDialogNotOffered();
    void hotPointMove();
    void hotPointMoveAtAPickedPoint();
    void hotPointMoveRefused();
    void tempComboAdd_data();
    void tempComboAdd();
    void optionDialog();
};

// Qt Test calls this before each test function and before each data row. Without it a mode left on
// by one row would change the starting state of the next, since these flags are shared by all
// documents.
void tst_ObjectCommands::init()
{
    CDXDraTypesetArea::m_fMouseLButtonMode = 0;
    CDXDraTypesetArea::m_fObjectMouseSelectMode = 0;
    CDXDraTypesetArea::m_fDrawObjectSelectMode = 0;
    // switches() counts on these two being true at the start: it checks that they stay so while
    // another switch is worked.
    CDXDraTypesetArea::m_bDrawObjectKeyPointMode = true;
    CDXDraTypesetArea::m_bDrawObjectHotJoinMode = true;
    CDXDraTypesetArea::m_bInsertObjectContinue = false;
}

void tst_ObjectCommands::align_data()
{
    // The number is an index into the commands table in align(), so rows and table have to keep
    // the same order.
    QTest::addColumn<int>("command");
    QTest::addColumn<QVector<QPoint>>("expected");

    // Boxes (x, y, w, h): (1000, 500, 1001, 601), (3000, 2000, 400, 300),
    // (200, 4000, 2001, 99); rectangle right = x + w - 1.
    QTest::newRow("left") << 0 << QVector<QPoint>{{1000, 500}, {1000, 2000}, {1000, 4000}};
    // Centres truncate on both sides: reference (1000 + 2000) / 2 = 1500,
    // second (3000 + 3399) / 2 = 3199, third (200 + 2200) / 2 = 1200.
    QTest::newRow("centre") << 1 << QVector<QPoint>{{1000, 500}, {1301, 2000}, {500, 4000}};
    // The reference's right edge is 1000 + 1001 - 1 = 2000. The second box ends at 3399 and moves
    // by -1399 to 1601; the third ends at 2200 and moves by -200 to 0.
    QTest::newRow("right") << 2 << QVector<QPoint>{{1000, 500}, {1601, 2000}, {0, 4000}};
    QTest::newRow("top") << 3 << QVector<QPoint>{{1000, 500}, {3000, 500}, {200, 500}};
    // Reference (500 + 1100) / 2 = 800, second (2000 + 2299) / 2 = 2149,
    // third (4000 + 4098) / 2 = 4049.
    QTest::newRow("middle") << 4 << QVector<QPoint>{{1000, 500}, {3000, 651}, {200, 751}};
    // The reference's bottom is 500 + 601 - 1 = 1100. The second box ends at 2299 and moves by
    // -1199 to 801; the third ends at 4098 and moves by -2998 to 1002.
    QTest::newRow("bottom") << 5 << QVector<QPoint>{{1000, 500}, {3000, 801}, {200, 1002}};
}

// Every member after the first moves so that its edge meets the first's;
// the group's frame follows; the move is one undo step that marks the
// document changed, and undo puts every member back.
void tst_ObjectCommands::align()
{
    QFETCH(int, command);
    QFETCH(QVector<QPoint>, expected);
    static const Command commands[] = {
        &CDXDraTypesetArea::OnDrawObjectAlignLeft,   &CDXDraTypesetArea::OnDrawObjectAlignCenter,
        &CDXDraTypesetArea::OnDrawObjectAlignRight,  &CDXDraTypesetArea::OnDrawObjectAlignTop,
        &CDXDraTypesetArea::OnDrawObjectAlignMiddle, &CDXDraTypesetArea::OnDrawObjectAlignBottom};

    Doc d;
    QVector<CGeometryObject *> boxes{d.box(1000, 500, 1001, 601), d.box(3000, 2000, 400, 300),
                                     d.box(200, 4000, 2001, 99)};
    // The order of the list matters: the first box is the reference that stays put, and the others
    // line up with it.
    d.select(boxes);
    QVERIFY(d.root().m_pTempCombo);
    const QVector<QSize> sizes{{1001, 601}, {400, 300}, {2001, 99}};
    // Cleared after the setup, so that a flag found set later comes from the align command and not
    // from making or selecting the boxes.
    d.root().m_bModified = false;

    (d.root().*commands[command])();

    for (int i = 0; i < boxes.size(); ++i) {
        QCOMPARE(rectOf(boxes[i]).topLeft(), expected[i]);
        // Aligning moves a box but must not resize it. The sizes are written out again here
        // because the boxes themselves have been through the command.
        QCOMPARE(QSize(boxes[i]->m_nWidth, boxes[i]->m_nHeight), sizes[i]);
    }
    // A default QRect is null, and uniting a null rectangle with another gives the other, so the
    // loop ends with the bounds of the three boxes.
    QRect all;
    for (CGeometryObject *b : boxes)
        all |= rectOf(b);
    QVERIFY2(rectOf(d.root().m_pTempCombo).contains(all), "the group's frame follows its members");
    QVERIFY(d.root().m_undoHistory.Count() > 0);
    QVERIFY(d.root().m_bModified);
    QVERIFY(d.root().m_bRedraw);

    // A single undo has to bring back all three boxes. If each move were its own step, some of
    // them would still be at their aligned place here.
    d.root().OnUndo();
    const QVector<QPoint> origins{{1000, 500}, {3000, 2000}, {200, 4000}};
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(rectOf(boxes[i]).topLeft(), origins[i]);
    d.root().OnRedo();
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(rectOf(boxes[i]).topLeft(), expected[i]);
}

// Distribution is one undo step as well; the hot-point join marks the
// document changed.
void tst_ObjectCommands::moveCommandsUndoInOneStep_data()
{
    QTest::addColumn<int>("command"); // 0 distribute, 1 hot-point join
    QTest::newRow("distribute") << 0;
    QTest::newRow("hot-point join") << 1;
}

void tst_ObjectCommands::moveCommandsUndoInOneStep()
{
    QFETCH(int, command);
    Doc d;
    QVector<CGeometryObject *> objects;
    if (command == 0) {
        // The same boxes as the "spread" row of distribute_data(): the middle one moves from 1200
        // to 2500, so the undo below has a visible change to take back.
        objects = {d.box(0, 0, 1000, 50), d.box(1200, 0, 500, 50), d.box(4500, 0, 1500, 50)};
        d.select(objects);
    } else {
        const JoinBoxes boxes = joinBoxes(d);
        objects = {boxes.a, boxes.b, boxes.c};
        // The roles follow from the order: the focused object is the target that stays, and the
        // object added after it is the one whose group moves.
        d.root().m_pFocusDrawObject = boxes.a;
        d.root().AddTempComboObj(boxes.b, true);
    }
    QVector<QPoint> before;
    for (CGeometryObject *o : objects)
        before << rectOf(o).topLeft();
    // Grouping and selecting may have left records of their own. Clearing them makes the undo
    // below act on the command under test.
    d.root().m_undoHistory.Clear();
    d.root().m_bModified = false;

    if (command == 0)
        d.root().OnDrawObjectAverageHorz();
    else
        QVERIFY(d.root().HotPointMove());

    QVector<QPoint> after;
    for (CGeometryObject *o : objects)
        after << rectOf(o).topLeft();
    // Keeps the undo comparison meaningful: had nothing moved, the positions would match before
    // and after whatever undo did.
    QVERIFY(after != before);
    QVERIFY(d.root().m_bModified);
    // The join is checked up to the changed flag; the undo and redo steps below are for
    // distribution.
    if (command != 0)
        return;
    d.root().OnUndo();
    for (int i = 0; i < objects.size(); ++i)
        QCOMPARE(rectOf(objects[i]).topLeft(), before[i]);
    d.root().OnRedo();
    for (int i = 0; i < objects.size(); ++i)
        QCOMPARE(rectOf(objects[i]).topLeft(), after[i]);
}

// A focused object alone is no multi-selection. Without a temporary group, align and distribute
// have no members to work on and must leave both boxes where they are.
void tst_ObjectCommands::alignNeedsAGroup()
{
    Doc d;
    Box *a = d.box(1000, 500, 100, 100);
    d.box(3000, 2000, 100, 100);
    d.root().m_pFocusDrawObject = a;
    d.root().OnDrawObjectAlignLeft();
    d.root().OnDrawObjectAverageHorz();
    QCOMPARE(rectOf(a).topLeft(), QPoint(1000, 500));
    QCOMPARE(rectOf(d.area->m_arrFloatObject.at(1)).topLeft(), QPoint(3000, 2000));
}

void tst_ObjectCommands::distribute_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QVector<QRect>>("boxes");
    // The free room is the extent minus the summed sizes, split over the two gaps. In the "group
    // order" row it is (6000 - 3000) / 2 = 1500, so the boxes start at 0, 0 + 1500 + 1500 = 3000
    // and 3000 + 1000 + 1500 = 5500. In the "odd gap" row 101 / 2 gives 50, and the last box
    // slides from 701 to 700 because the remainder is dropped.
    QTest::addColumn<QVector<int>>("expected"); // new left (or top) edges, group order

    // Touching end to end: no room to share, they stay touching.
    QTest::newRow("touching") << true << QVector<QRect>{{0, 0, 1000, 50}, {1000, 300, 500, 50}, {1500, 0, 700, 50}}
                              << QVector<int>{0, 1000, 1500};
    // Extent 0..5999, widths 1000 + 500 + 1500: gap (6000 - 3000) / 2.
    QTest::newRow("spread") << true << QVector<QRect>{{0, 0, 1000, 50}, {1200, 0, 500, 50}, {4500, 0, 1500, 50}}
                            << QVector<int>{0, 2500, 4500};
    // Placed in group order, not by position: the last member goes first
    // in the strip when it is first in the group.
    QTest::newRow("group order") << true << QVector<QRect>{{4500, 0, 1500, 50}, {0, 0, 1000, 50}, {1200, 0, 500, 50}}
                                 << QVector<int>{0, 3000, 5500};
    // Overlapping: left edges evenly spaced from the leftmost, step
    // ((3999 - 0) - (3999 - 2000)) / 2 = 1000.
    QTest::newRow("overlapping") << true
                                 << QVector<QRect>{{0, 0, 3000, 50}, {500, 0, 3000, 50}, {2000, 0, 2000, 50}}
                                 << QVector<int>{0, 1000, 2000};
    // Odd gaps truncate: extent 0..1000, widths 300 + 300 + 300 -> gap 50.
    QTest::newRow("odd gap") << true << QVector<QRect>{{0, 0, 300, 50}, {310, 0, 300, 50}, {701, 0, 300, 50}}
                             << QVector<int>{0, 350, 700};
    // The "spread" numbers turned onto the y axis: with a gap of 1500 the tops are 0, 0 + 1000 +
    // 1500 = 2500 and 2500 + 500 + 1500 = 4500.
    QTest::newRow("vertical") << false << QVector<QRect>{{0, 0, 50, 1000}, {0, 1200, 50, 500}, {0, 4500, 50, 1500}}
                              << QVector<int>{0, 2500, 4500};
}

void tst_ObjectCommands::distribute()
{
    QFETCH(bool, horizontal);
    QFETCH(QVector<QRect>, boxes);
    QFETCH(QVector<int>, expected);

    Doc d;
    QVector<CGeometryObject *> objects;
    for (const QRect &r : boxes)
        objects << d.box(r.x(), r.y(), r.width(), r.height());
    d.select(objects);
    d.root().m_bModified = false;

    if (horizontal)
        d.root().OnDrawObjectAverageHorz();
    else
        d.root().OnDrawObjectAverageVert();

    for (int i = 0; i < objects.size(); ++i) {
        const QRect r = rectOf(objects[i]);
        QCOMPARE(horizontal ? r.left() : r.top(), expected[i]);
        // The other axis must stay untouched. In the "touching" row the middle box sits at y =
        // 300, so a command that also moved boxes vertically could show up here.
        QCOMPARE(horizontal ? r.top() : r.left(), horizontal ? boxes[i].top() : boxes[i].left());
        QCOMPARE(QSize(objects[i]->m_nWidth, objects[i]->m_nHeight), boxes[i].size());
    }
    // Members that touched before still touch, none newly overlaps. A
    // command that moved something is undoable; one that moved nothing
    // records nothing.
    bool moved = false;
    // Worked out from the table itself: "touching" expects its starting edges 0, 1000 and 1500 and
    // gives false, while in "overlapping" the second box goes from 500 to 1000 and gives true.
    for (int i = 0; i < objects.size(); ++i)
        moved |= (horizontal ? boxes[i].left() : boxes[i].top()) != expected[i];
    // The history is not cleared in this test, so the "touching" row also relies on making and
    // selecting boxes without leaving an undo record.
    QCOMPARE(d.root().m_undoHistory.Count() > 0, moved);
    QCOMPARE(d.root().m_bModified, moved);
}

// Two members have no inner one to place between the ends, so both commands must leave them alone
// even with a wide gap to share.
void tst_ObjectCommands::distributeNeedsThree()
{
    Doc d;
    QVector<CGeometryObject *> objects{d.box(0, 0, 100, 50), d.box(5000, 0, 100, 50)};
    d.select(objects);
    d.root().OnDrawObjectAverageHorz();
    d.root().OnDrawObjectAverageVert();
    QCOMPARE(rectOf(objects[0]).topLeft(), QPoint(0, 0));
    QCOMPARE(rectOf(objects[1]).topLeft(), QPoint(5000, 0));
}

void tst_ObjectCommands::switches_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("initial");
    QTest::addColumn<QVector<int>>("arguments");
    QTest::addColumn<QVector<bool>>("values");

    for (int which = 0; which < 3; ++which) {
        const QByteArray name = QByteArray("switch ") + QByteArray::number(which);
        // The argument 0 clears and -1 toggles, while 1 sets. The 7 shows that a set does not
        // depend on the value being exactly 1.
        QTest::newRow(QByteArray(name + " set, clear, set").constData()) << which << false << QVector<int>{1, 0, 7} << QVector<bool>{true, false, true};
        QTest::newRow(QByteArray(name + " toggled twice").constData()) << which << true << QVector<int>{-1, -1} << QVector<bool>{false, true};
        // Starts on and sets twice: a setter that toggled on 1 would fail at the first step.
        QTest::newRow(QByteArray(name + " set stays set").constData()) << which << true << QVector<int>{1, 1} << QVector<bool>{true, true};
    }
}

void tst_ObjectCommands::switches()
{
    QFETCH(int, which);
    QFETCH(bool, initial);
    QFETCH(QVector<int>, arguments);
    QFETCH(QVector<bool>, values);

    using Setter = void (CDXDraTypesetArea::*)(int);
    // Both arrays are indexed by the same row number, so a new switch needs its setter and its
    // flag at the same position, and a higher bound in the loop of switches_data().
    static const Setter setters[] = {&CDXDraTypesetArea::OptionKeyPointMode, &CDXDraTypesetArea::OptionHotJoinMode,
                                     &CDXDraTypesetArea::OptionInsertObjectContinue};
    bool *const flags[] = {&CDXDraTypesetArea::m_bDrawObjectKeyPointMode,
                           &CDXDraTypesetArea::m_bDrawObjectHotJoinMode,
                           &CDXDraTypesetArea::m_bInsertObjectContinue};
    Doc d;
    *flags[which] = initial;
    for (int i = 0; i < arguments.size(); ++i) {
        (d.root().*setters[which])(arguments[i]);
        QCOMPARE(*flags[which], values[i]);
    }
    // Working one switch must not disturb the others. init() leaves the first two on, so they are
    // expected to be true; the third starts off and is left out of this check.
    for (int other = 0; other < 3; ++other)
        if (other != which && other != 2)
            QCOMPARE(*flags[other], true);
}

void tst_ObjectCommands::buttonModes_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("after");

    // The mode each command switches on, in the order of the commands table in buttonModes(): the
    // loop index c serves as the command number as well.
    const int values[] = {1, 2, 3, 10};
    for (int c = 0; c < 4; ++c) {
        QTest::addRow("%d from 0", values[c]) << 0 << c << values[c];
        // Giving a command while its own mode is active goes back to 0, so each command works as a
        // toggle.
        QTest::addRow("%d again", values[c]) << values[c] << c << 0;
    }
    // A command given in another mode switches straight to its own, without passing through 0:
    // vertical is 3, and the horizontal command makes it 2.
    QTest::newRow("horizontal while vertical") << 3 << 1 << 2;
    QTest::newRow("pick while moving") << 1 << 3 << 10;
}

void tst_ObjectCommands::buttonModes()
{
    QFETCH(int, before);
    QFETCH(int, command);
    QFETCH(int, after);
    static const Command commands[] = {&CDXDraTypesetArea::OnMoveObject, &CDXDraTypesetArea::OnMoveObjectHorz,
                                       &CDXDraTypesetArea::OnMoveObjectVert,
                                       &CDXDraTypesetArea::OnMousePickPointOrLine};
    Doc d;
    // Written directly, since the mode is static and a row may start in a mode other than 0.
    CDXDraTypesetArea::m_fMouseLButtonMode = qint16(before);
    (d.root().*commands[command])();
    QCOMPARE(int(CDXDraTypesetArea::m_fMouseLButtonMode), after);
}

void tst_ObjectCommands::selectModes()
{
    Doc d;
    // The steps share one state and cannot be reordered. It runs 0, 1, -1, 0, 1, 0: the opposite
    // command replaces the mode at once, and repeating a command clears it.
    const QVector<QPair<Command, int>> steps{{&CDXDraTypesetArea::OnSelectPlusMode, 1},
                                             {&CDXDraTypesetArea::OnSelectMinusMode, -1},
                                             {&CDXDraTypesetArea::OnSelectMinusMode, 0},
                                             {&CDXDraTypesetArea::OnSelectPlusMode, 1},
                                             {&CDXDraTypesetArea::OnSelectPlusMode, 0}};
    for (const auto &step : steps) {
        (d.root().*step.first)();
        QCOMPARE(int(CDXDraTypesetArea::m_fObjectMouseSelectMode), step.second);
    }
    // The rectangle selection is a separate flag with its own toggle, independent of the plus and
    // minus mode above.
    d.root().DrawobjectRectSelect();
    QCOMPARE(int(CDXDraTypesetArea::m_fDrawObjectSelectMode), 1);
    d.root().DrawobjectRectSelect();
    QCOMPARE(int(CDXDraTypesetArea::m_fDrawObjectSelectMode), 0);
}

void tst_ObjectCommands::rectSelectDropsThePendingObject_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("rectangle select") << 0;
    // The net command with no solid focused makes nothing, and still ends
    // the earlier insertion as every insert command does.
    QTest::newRow("net without a solid") << 1;
}

void tst_ObjectCommands::rectSelectDropsThePendingObject()
{
    QFETCH(int, command);
    Doc d;
    // The document takes this object over once it is the pending insertion, so the test does not
    // delete it.
    auto *pending = new Box;
    d.root().m_pInsertDrawObject = pending;
    // A QPointer turns null when its object is destroyed. That separates a pending object that was
    // really deleted from one that was merely forgotten, which the member pointer alone could not
    // tell.
    QPointer<QObject> watch(pending);
    if (command == 0)
        d.root().DrawobjectRectSelect();
    else
        d.root().OnDrawObject(9247);
    QVERIFY(!d.root().m_pInsertDrawObject);
    QVERIFY(watch.isNull());
    // Both commands drop the pending object, but the rectangle select also turns its mode on; the
    // net command has to leave that mode at 0.
    QCOMPARE(int(CDXDraTypesetArea::m_fDrawObjectSelectMode), command == 0 ? 1 : 0);
}

void tst_ObjectCommands::rotateMode_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("rotates");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    QTest::newRow("turns on") << true << true << 0 << 1;
    QTest::newRow("turns off") << true << true << 1 << 0;
    // This row and the next start with the mode on, to show that the command switches it off when
    // it cannot apply, rather than just returning.
    QTest::newRow("cannot rotate") << true << false << 1 << 0;
    QTest::newRow("no focus") << false << true << 1 << 0;
}

void tst_ObjectCommands::rotateMode()
{
    QFETCH(bool, focused);
    QFETCH(bool, rotates);
    QFETCH(int, before);
    QFETCH(int, after);

    Doc d;
    Box *b = d.box(1000, 1000, 2000, 1000);
    b->m_bRotates = rotates;
    // Any angle other than 0 will do, as the static radian is reset to 0 below; finding 0.75 there
    // afterwards means it was taken from the box.
    b->m_dAngle = 0.75;
    d.root().m_pFocusDrawObject = focused ? b : nullptr;
    d.root().m_bRotateMode = quint8(before);
    CGeometryObject::m_dblRotatingRadian = 0;
    CGeometryObject::m_ptRotateCenter = QPoint();
    d.root().m_bRedraw = false;

    d.root().OnDrawObjectRotate();

    QCOMPARE(int(d.root().m_bRotateMode), after);
    // Angle and centre are checked when the mode comes on, which is when they have to be taken
    // from the focused box.
    if (after) {
        QCOMPARE(CGeometryObject::m_dblRotatingRadian, 0.75);
        QCOMPARE(CGeometryObject::m_ptRotateCenter, rectOf(b).center());
    }
    // A redraw is expected in all four rows, including those where nothing can be rotated, because
    // the mode still goes from on to off there.
    QVERIFY(d.root().m_bRedraw);
}

void tst_ObjectCommands::propertyDialog_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("records");

    QTest::newRow("ok") << 1 << 1;
    QTest::newRow("cancel") << 0 << 0;
    // Results other than 1 count as a refusal: 5 must neither change the box nor leave a record.
    QTest::newRow("other result") << 5 << 0;
}

// OK records one change whose undo gives the object back as it was; any
// other answer records nothing and frees the dialog.
void tst_ObjectCommands::propertyDialog()
{
    QFETCH(int, result);
    QFETCH(int, records);

    Doc d;
    Box *b = d.box(1000, 1000, 2000, 1000, 0x40, true);
    d.root().m_pFocusDrawObject = b;
    // The object in its written form, taken before the dialog can touch it, so that undo is
    // compared over all stored fields and not just the width.
    const QByteArray before = writeObject(b);
    QVector<int> results{result}, reinits;
    int alive = 0;
    d.dialogs.m_makeProperty = [&](CDrawObject *o) { return new ScriptedDialog(o, &results, &reinits, &alive); };

    d.root().OnObjectProperty();

    // The command owns the dialog it was given and must have deleted it by now, whatever the
    // answer was.
    QCOMPARE(alive, 0);
    QVERIFY(!d.root().m_pSelectCellDialog);
    QCOMPARE(modifyRecords(d.root()), records);
    QCOMPARE(b->m_nWidth, result == 1 ? 2500 : 2000);
    if (records) {
        d.root().OnUndo();
        // Fetched again from the area's list instead of through b, so the check also holds if undo
        // puts a different object in its place.
        QCOMPARE_BYTES(writeObject(d.area->m_arrFloatObject.at(0)), before);
    }
}

// A dialog closed for a cell pick stays, is shown again with page 1 filled
// anew, and its OK records exactly one change.
void tst_ObjectCommands::propertyDialogKeptForAPick()
{
    Doc d;
    Box *b = d.box(1000, 1000, 2000, 1000);
    Box *other = d.box(5000, 1000, 100, 100);
    d.root().m_pFocusDrawObject = b;
    // Two answers for one dialog: the first sends it away for a cell pick, the second is the OK
    // once it is shown again.
    QVector<int> results{CDXPropertyDialogHandle::kPickCells, 1}, reinits;
    int alive = 0;
    d.dialogs.m_makeProperty = [&](CDrawObject *o) { return new ScriptedDialog(o, &results, &reinits, &alive); };

    d.root().OnObjectProperty();
    // The dialog has to survive the pick, held in m_pSelectCellDialog, and nothing may be recorded
    // yet because the user has not confirmed anything.
    QCOMPARE(alive, 1);
    QVERIFY(d.root().m_pSelectCellDialog);
    QCOMPARE(modifyRecords(d.root()), 0);

    // The pick clicked elsewhere; the dialog comes back for its object.
    d.root().m_pFocusDrawObject = other;
    d.root().OnObjectProperty();
    // Still one run after two calls: the second call shows the kept dialog and does not ask for a
    // new one.
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::ObjectProperty), 1);
    QCOMPARE(reinits, QVector<int>{1});
    QCOMPARE(alive, 0);
    // The focus returns to the object the dialog was opened for. The width checks below confirm
    // that the OK reached b and not the box clicked during the pick.
    QCOMPARE(d.root().m_pFocusDrawObject, static_cast<CDrawObject *>(b));
    QCOMPARE(modifyRecords(d.root()), 1);
    QCOMPARE(b->m_nWidth, 2500);
    QCOMPARE(other->m_nWidth, 100);
}

void tst_ObjectCommands::propertyDialogNotOffered()
{
    Doc d;
    Box *b = d.box(1000, 1000, 2000, 1000);
    d.root().m_pFocusDrawObject = b;
    d.dialogs.m_refused.insert(CDXCommandDialogs::ObjectProperty);
    d.root().OnObjectProperty();
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::ObjectProperty), 0);

    // Nothing focused and the caret in plain text: no object to show.
    d.dialogs.m_refused.clear();
    d.root().m_pFocusDrawObject = nullptr;
    d.root().OnObjectProperty();
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::ObjectProperty), 0);
    QCOMPARE(d.root().m_undoHistory.Count(), 0);
}

// The group of the second object moves so that the second's first point
// lies on the first's, and the two are joined there.
void tst_ObjectCommands::hotPointMove()
{
    Doc d;
    const JoinBoxes boxes = joinBoxes(d);
    Box *a = boxes.a, *b = boxes.b, *c = boxes.c;
    CGeometryCombo *group = boxes.group;
    // The group is made by the document, so its existence is checked before its join list is read
    // below.
    QVERIFY(group);
    d.root().m_pFocusDrawObject = a;
    d.root().AddTempComboObj(b, true);
    QVERIFY(d.root().IsEnableHotPointMove());

    QVERIFY(d.root().HotPointMove());

    // b moves by (-3000, -2000) to land on a's corner, and c gets the same shift: 6000 - 3000 =
    // 3000 and 3000 - 2000 = 1000.
    QCOMPARE(rectOf(b).topLeft(), QPoint(1000, 1000));
    QCOMPARE(rectOf(c).topLeft(), QPoint(3000, 1000));
    QCOMPARE(rectOf(a).topLeft(), QPoint(1000, 1000));
    // A successful join uses up the selection: the temporary group is gone and the focus passes
    // from a to b.
    QVERIFY(!d.root().m_pTempCombo);
    QCOMPARE(d.root().m_pFocusDrawObject, static_cast<CDrawObject *>(b));
    bool joined = false;
    for (CHotJoin *j : qAsConst(group->m_listHotJoin))
        joined |= j->m_pContainer == a && j->m_pActor == b;
    QVERIFY2(joined, "b is joined to a");
    QCOMPARE(b->GetComboParent(), static_cast<CGeometryObject *>(group));
    // a was outside the group before. The join takes it in, so a and b end up with the same
    // parent.
    QCOMPARE(a->GetComboParent(), static_cast<CGeometryObject *>(group));
}

// A point picked on a figure joins at the vertex it was picked on: the
// join names that vertex of the figure, not the figure's first point.
void tst_ObjectCommands::hotPointMoveAtAPickedPoint()
{
    Doc d;
    const JoinBoxes boxes = joinBoxes(d);
    Box *a = boxes.a, *b = boxes.b;
    CGeometryCombo *group = boxes.group;
    QVERIFY(group);
    // The point is 50 wide and starts at 1474, so its middle is about 1474 + 25 = 1499, the last
    // row and column of a (1000 + 500 - 1).
    auto *picked = dynamic_cast<CDrawObject_Geometry_Pick_Point *>(d.made(992, 1474, 1474, 50, 50));
    QVERIFY(picked);
    // This link leads from the picked point back to a; the join must name a as its container
    // although the point has the focus.
    QVERIFY(picked->AddDeriveParent(a));
    picked->m_nPickIndex = 2;
    d.root().m_pFocusDrawObject = picked;
    d.root().AddTempComboObj(b, true);
    QVERIFY(d.root().IsEnableHotPointMove());

    QVERIFY(d.root().HotPointMove());

    const CHotJoin *join = nullptr;
    for (CHotJoin *j : qAsConst(group->m_listHotJoin))
        if (j->m_pContainer == a && j->m_pActor == b)
            join = j;
    QVERIFY2(join, "b is joined to the figure the point was picked on");
    // The container's point is the pick index set above, while b still joins with its first point,
    // 0. A join that ignored the pick would give 0 on both sides.
    QCOMPARE(int(join->m_nContainerPoint), 2);
    QCOMPARE(int(join->m_nActorPoint), 0);
}

void tst_ObjectCommands::hotPointMoveRefused()
{
    Doc d;
    Box *a = d.box(1000, 1000, 500, 500);
    Box *b = d.box(4000, 3000, 500, 500);
    // Two plain objects: the second belongs to no group.
    d.select({a, b});
    QVERIFY(!d.root().IsEnableHotPointMove());
    QVERIFY(!d.root().HotPointMove());
    QCOMPARE(rectOf(b).topLeft(), QPoint(4000, 3000));
    // A refusal leaves the selection in place, unlike a successful join, which dissolves the
    // temporary group.
    QVERIFY(d.root().m_pTempCombo);
}

void tst_ObjectCommands::tempComboAdd_data()
{
    // Selects a case of the switch in tempComboAdd(); 0 has no case there and stands for the plain
    // start, with a focused and b to be added.
    QTest::addColumn<int>("setup");
    QTest::addColumn<bool>("calcSize");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("members"); // of the temporary group afterwards, 0 for none

    QTest::newRow("a second object") << 0 << true << true << 2;
    QTest::newRow("a construction on another object") << 1 << true << true << 2;
    QTest::newRow("a third object") << 2 << true << true << 3;
    // A refused member does not harm the group: it keeps its two members. In the refused rows that
    // follow no group existed, and none may be created, hence 0.
    QTest::newRow("a member again") << 3 << true << false << 2;
    QTest::newRow("the focused object") << 4 << true << false << 0;
    QTest::newRow("a group") << 5 << true << false << 0;
    QTest::newRow("nothing focused") << 6 << true << false << 0;
    QTest::newRow("a table row focused") << 7 << true << false << 0;
    // The same setup as the first row with calcSize off: b still joins, but the frame is not
    // stretched around the two boxes.
    QTest::newRow("frame left as made") << 0 << false << true << 2;
}

// Shift-adding to the multi-selection: what may join, and the frame is
// computed only when asked.
void tst_ObjectCommands::tempComboAdd()
{
    QFETCH(int, setup);
    QFETCH(bool, calcSize);
    QFETCH(bool, added);
    QFETCH(int, members);

    Doc d;
    Box *a = d.box(1000, 1000, 500, 500);
    Box *b = d.box(7000, 6000, 500, 500);
    Box *c = d.box(3000, 3000, 500, 500);
    CGeometryObject *object = b;
    // These two objects are not handed to the document, so the test owns them. Being declared
    // after d, they are destroyed before it.
    std::unique_ptr<CGeometryCombo> group;
    std::unique_ptr<CDrawObject> row;
    d.root().m_pFocusDrawObject = a;
    switch (setup) {
    case 1: // b is constructed on c, which is not selected
        // The link is written by hand on both ends, as IsDeriveChild() and the clean-up at the end
        // rely on it. It shows that depending on an object outside the selection does not bar b
        // from joining.
        b->m_arrDeriveParent.append(c);
        c->m_arrDeriveChild.append(b);
        QVERIFY(b->IsDeriveChild());
        break;
    case 2:
        // Makes a temporary group of a and c first, so that b comes in as the third member.
        QVERIFY(d.root().AddTempComboObj(c, true));
        break;
    case 3:
        QVERIFY(d.root().AddTempComboObj(b, true));
        break;
    case 4:
        object = a;
        break;
    case 5:
        group.reset(new CGeometryCombo(4, 4000, 2000));
        object = group.get();
        break;
    case 6:
        d.root().m_pFocusDrawObject = nullptr;
        break;
    case 7:
        row.reset(DXCreateDrawObject(9700));
        d.root().m_pFocusDrawObject = row.get();
        break;
    }
    // Cleared after the switch, because the setup of some rows already adds an object and could
    // leave the flag set.
    d.root().m_bRedraw = false;

    QCOMPARE(bool(d.root().AddTempComboObj(object, calcSize)), added);

    CGeometryCombo *temp = d.root().m_pTempCombo;
    QCOMPARE(temp ? temp->Members().size() : 0, members);
    if (added) {
        QVERIFY(d.root().m_bRedraw);
        // The object focused before the call becomes the first member and the added one goes last;
        // this order decides which one alignment takes as its reference.
        QCOMPARE(temp->Members().first(), static_cast<CGeometryObject *>(a));
        QCOMPARE(temp->Members().last(), object);
        QVERIFY(object->m_arrDeriveParent.contains(temp));
        const QRect all = rectOf(a) | rectOf(object);
        // Compared with calcSize instead of with true, so the row without the calculation fails if
        // the frame does enclose both boxes.
        QCOMPARE(rectOf(temp).contains(all), calcSize);
    }
    if (setup == 1) {
        // The temporary group goes first, while the boxes are still linked as it found them. Then
        // both ends of the hand-made link are taken out, so neither box points at the other when d
        // is destroyed.
        d.root().RemoveTempCombo();
        b->m_arrDeriveParent.removeAll(c);
        c->m_arrDeriveChild.removeAll(b);
    }
    // In the table row case the focus points at an object owned by this function, which is
    // destroyed before d; the document must not be left holding it.
    d.root().m_pFocusDrawObject = nullptr;
}

void tst_ObjectCommands::optionDialog()
{
    Doc d;
    CDXDraTypesetArea::m_byLineShiftStepAngle = 15;
    d.dialogs.m_option = {45, true, true};
    d.root().OnOptionDrawObject();
    QCOMPARE(int(CDXDraTypesetArea::m_byLineShiftStepAngle), 45);
    QVERIFY(CDXDraTypesetArea::m_bDispInfoWhenChangingSize);
    QVERIFY(CDXDraTypesetArea::m_bDispInfoWhenFocusDrawObject);

    // The second round offers values that differ from the accepted ones in all three fields, so a
    // cancel that still copied the options would be noticed.
    d.dialogs.m_bAccept = false;
    d.dialogs.m_option = {90, false, false};
    d.root().OnOptionDrawObject();
    QCOMPARE(int(CDXDraTypesetArea::m_byLineShiftStepAngle), 45);
    QVERIFY(CDXDraTypesetArea::m_bDispInfoWhenChangingSize);
    // These options are static and init() does not reset them, so the test puts them back itself
    // for whatever runs next.
    CDXDraTypesetArea::m_byLineShiftStepAngle = 15;
    CDXDraTypesetArea::m_bDispInfoWhenChangingSize = CDXDraTypesetArea::m_bDispInfoWhenFocusDrawObject = false;
}

QTEST_MAIN(tst_ObjectCommands)
#include "tst_objectcommands.moc"
