// The circuit lab's live elements in their frame: joins through wires,
// the switch and the slider, deletion, the lab's record, the meters'
// ranges and read-outs, their pages, and a solved lab by eye.

#include "circuitfixture.h"

#include "recordingpainter.h"
#include "referenceimage.h"

#include "simulation/circuitmeters.h"
#include "subjectpages/propertyactivemeter.h"
#include "windows/dxconfig.h"

#include "dialogs/propertyactiveresistance.h"
#include "document/macrorecords.h"
#include "properties/dxcoredialogs.h"
#include "runmodal.h"

#include <QtTest>

#include <memory>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

// The tolerance is relative above 1 and absolute below it, since the scale never drops under 1.0.
// With rel 1e-9, values near 0.8 may differ by 1e-9, and values near 1e4 by 1e-5. A NaN on either
// side makes the comparison false, so a failed solve cannot pass as near.
bool near(double a, double b, double rel)
{
    return std::abs(a - b) <= rel * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

} // namespace

// QtTest calls the private slots in the order declared, and one with a _data partner once for each
// row. Documents and labs are locals of the tests; what outlives a test is static state, such as
// the hot join mode and the installed dialog provider.
class tst_CircuitLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void labSolvesThroughWiresAndControls();
    void lampLightsEitherWayRound();
    void undoneControlsSolveAgain();
    void wiresDraggedOntoTerminalsJoin();
    void wiresDrawnBetweenTerminalsJoin();
    void switchShowsItsStateBeforeTheStart_data();
    void switchShowsItsStateBeforeTheStart();
    void deletedElementLeavesTheSolve();
    void labRecordRoundTrip_data();
    void labRecordRoundTrip();
    void elementOutsideALabHasNoReading();
    void ammeterRanges_data();
    void ammeterRanges();
    void voltmeterReadsOut();
    void resistancePages_data();
    void resistancePages();
    void meterPageExchange();
    void meterPageOkKeepsTheReading();
    void meterPagePreviewClamps();
    void solvedLabReference_data();
    void solvedLabReference();
};

// QtTest calls this before the first test, and a failure here keeps the others from running.
void tst_CircuitLab::initTestCase() { QVERIFY(CDXConfig::initConfig()); }

namespace {

// Source -> wire -> switch -> lamp -> ammeter -> wire -> rheostat -> wire
// -> source, with a voltmeter wired across the lamp; laid out so that
// joined terminals meet.
struct SeriesLab : CircuitLab
{
    // The initialisers run in declaration order after the CircuitLab base is built and before the
    // constructor body. Every element can therefore start at the origin; the constructor then
    // moves each to its place.
    CDrawDynamic_VoltageSource *source = add<CDrawDynamic_VoltageSource>(8017, QPoint(0, 0));
    CDrawDynamic_Switch *sw = add<CDrawDynamic_Switch>(8015, QPoint(0, 0));
    CDrawDynamic_Light *lamp = add<CDrawDynamic_Light>(8016, QPoint(0, 0));
    CDrawDynamic_Ammeter *ammeter = add<CDrawDynamic_Ammeter>(8011, QPoint(0, 0));
    CDrawDynamic_SlidingResistance *rheostat = add<CDrawDynamic_SlidingResistance>(8013, QPoint(0, 0));
    CDrawDynamic_Voltmeter *voltmeter = add<CDrawDynamic_Voltmeter>(8012, QPoint(0, 0));

    // A plain wire from a to b (area points).
    CDrawDynamic_Linker *wire(QPoint a, QPoint b)
    {
        // The wire is placed in two steps whose order matters. Terminal 0 goes to a first, which
        // shifts the whole wire; the drag for handle 1 is an offset, worked out from where that
        // move left the handle to the area's top left plus b.
        auto *w = add<CDrawDynamic_Linker>(8018, QPoint(0, 0));
        moveTerminal(frame, w, 0, a);
        dragHandle(w, 1, frame->ActiveArea()->GetRect().topLeft() + b - (w->GetRect().topLeft() + w->m_ptPoints[1]));
        return w;
    }

    SeriesLab()
    {
        // One terminal of each element is pinned, and its other one follows from the element's own
        // size. The wire calls below repeat those second positions as plain numbers, such as
        // (7800, 18000) for the source's terminal 1, so moving an element means changing its
        // wires' points too.
        moveTerminal(frame, sw, 0, QPoint(2000, 6000));
        moveTerminal(frame, lamp, 0, QPoint(6000, 6000));
        moveTerminal(frame, ammeter, 0, QPoint(10000, 6000));
        moveTerminal(frame, rheostat, 1, QPoint(16000, 19000));
        moveTerminal(frame, source, 0, QPoint(6000, 18000));
        moveTerminal(frame, voltmeter, 0, QPoint(5000, 15500));
        auto *w1 = wire(QPoint(6000, 18000), QPoint(2000, 6000));
        auto *w2 = wire(QPoint(14500, 18000), QPoint(7800, 18000));
        auto *w3 = wire(QPoint(16000, 6000), QPoint(16000, 19000));
        auto *w4 = wire(QPoint(6000, 6000), QPoint(5000, 15500));
        auto *w5 = wire(QPoint(10000, 6000), QPoint(11000, 15500));
        // Traced from source terminal 0, the loop enters the switch, lamp and ammeter at 0 and
        // leaves at 1, which makes the ammeter read positive. The rheostat is passed from 1 to 0.
        // Both lamp terminals take a second join, for w4 and w5, and that puts the voltmeter in
        // parallel.
        join(source, 0, w1, 0);
        join(sw, 0, w1, 1);
        join(lamp, 0, sw, 1);
        join(lamp, 1, ammeter, 0);
        join(rheostat, 0, w2, 0);
        join(source, 1, w2, 1);
        join(ammeter, 1, w3, 0);
        join(rheostat, 1, w3, 1);
        join(lamp, 0, w4, 0);
        join(voltmeter, 0, w4, 1);
        join(lamp, 1, w5, 0);
        join(voltmeter, 1, w5, 1);
    }

    // The series current for a closed switch and a rheostat of r ohms.
    static double current(double r)
    {
        // The lamp's 1 ohm in parallel with the voltmeter's 10^4 ohms gives about 0.9999 ohms.
        const double lampAndMeter = 1.0 * 1e4 / (1.0 + 1e4);
        // 5 V over the sum of closed switch, lamp with voltmeter, ammeter and rheostat. For r = 5
        // that is 5 / 6.0999, about 0.8197 A; for r = 2.5 it is about 1.389 A. The plain wires add
        // nothing.
        return 5.0 / (0.1 + lampAndMeter + 1e-6 + r);
    }
};

} // namespace

void tst_CircuitLab::labSolvesThroughWiresAndControls()
{
    SeriesLab lab;
    lab.frame->ActiveWorldStart();
    // Readings are taken after a paint, because that is when a started lab brings them up to date.
    // Here 5 V over 10^7 ohms would be 5e-7 A; QCOMPARE with 0.0 accepts nothing but zero, so the
    // meter must drop such a current entirely.
    lab.paint();
    // Open: 10^7 ohms, a current no meter shows.
    QCOMPARE(lab.ammeter->m_dValue, 0.0);
    QCOMPARE(lab.lamp->m_bLit, quint8(0));
    // The read-out depends on the lab running, not on there being a current to show.
    QVERIFY(lab.ammeter->m_bReadOut);

    // Closing the blade solves again at once (the view is repainted whole);
    // the slider stands in the middle, so the first solve already takes
    // 5 ohms of the winding.
    lab.doc.root.m_bRedraw = false;
    // Handle 2 is the end of the blade. Dragging it 400 down closes the switch, and the same
    // distance up opens it again.
    dragHandle(lab.sw, 2, QPoint(0, 400));
    QVERIFY(lab.sw->m_bClosed);
    QVERIFY(lab.doc.root.m_bRedraw);
    // The drag marks the world dirty, and the new values are read after the next paint. Without
    // the mark the meters would go on showing the open circuit.
    QVERIFY(lab.world()->m_bDirty);
    lab.paint();
    QVERIFY2(near(lab.ammeter->m_dValue, SeriesLab::current(5.0), 1e-9), qPrintable(QString::number(lab.ammeter->m_dValue)));
    QVERIFY(lab.lamp->m_bLit);
    // The voltmeter sees the series current times the 0.9999 ohms of the parallel pair, about
    // 0.8196 V.
    QVERIFY(near(lab.voltmeter->m_dValue, SeriesLab::current(5.0) * 1e4 / (1.0 + 1e4), 1e-6));
    // 0.8197 A is over the 0.6 A full scale, so the ammeter goes to its 3 A range.
    QCOMPARE(lab.ammeter->m_dRange, 3.0);

    // The slider a quarter of the way along: 2.5 ohms.
    const int quarter = (lab.rheostat->m_ptPoints[1].x() - lab.rheostat->m_ptPoints[0].x()) / 4;
    // Handle 4 is the slider. From the middle, a quarter of the winding to the left leaves a
    // quarter of the 10 ohms in use.
    dragHandle(lab.rheostat, 4, QPoint(-quarter, 0));
    QVERIFY(near(lab.rheostat->SliderResistance(), 2.5, 1e-12));
    lab.paint();
    QVERIFY(near(lab.ammeter->m_dValue, SeriesLab::current(2.5), 1e-9));
    // Onto the end it is refused.
    dragHandle(lab.rheostat, 4, QPoint(-2 * quarter, 0));
    // Two more quarters to the left would lie beyond the winding's end. The slider keeps its old
    // place instead of being clamped to the end, so 2.5 ohms still stand.
    QVERIFY(near(lab.rheostat->SliderResistance(), 2.5, 1e-12));

    // Opening again.
    dragHandle(lab.sw, 2, QPoint(0, -400));
    QVERIFY(!lab.sw->m_bClosed);
    lab.paint();
    QCOMPARE(lab.ammeter->m_dValue, 0.0);
    QCOMPARE(lab.lamp->m_bLit, quint8(0));
}

// The teacher closes the switch and moves the slider with the mouse while
// the lab runs, then undoes and redoes each: the meters read the circuit
// the controls show again.
void tst_CircuitLab::undoneControlsSolveAgain()
{
    SeriesLab lab;
    CDXDraTypesetArea &root = lab.doc.root;
    lab.frame->ActiveWorldStart();
    lab.paint();
    // Unlike dragHandle, this goes through the root's mouse handlers, so that the drags land in
    // the undo history. The offset is in device pixels, which is why 12 closes the blade here
    // where the other tests drag by 400 logical units.
    auto pull = [&](CGeometryObject *object, int handle, QPoint by) {
        root.LoseFocus();
        root.m_pFocusDrawObject = object;
        const QPoint at = root.LogicCoordToDeviceCoord(object->GetRect().topLeft() + object->m_ptPoints[handle]);
        // The pointer over the selected element's handle, as the view's
        // hover finds it.
        CGeometryObject::m_nDragType = object->IsPtInDragTag(at);
        // Handle numbers from the hit test are the same as the indices into m_ptPoints. A wrong
        // number here would mean the press grabs something other than the blade or the slider.
        QCOMPARE(int(CGeometryObject::m_nDragType), handle);
        root.OnLButtonDown(at);
        root.OnMouseMove(at + by / 2);
        root.OnMouseMove(at + by);
        root.OnLButtonUp(at + by);
    };
    pull(lab.sw, 2, QPoint(0, 12));
    QVERIFY(lab.sw->m_bClosed);
    lab.paint();
    QVERIFY(near(lab.ammeter->m_dValue, SeriesLab::current(5.0), 1e-9));
    const int quarter = (lab.rheostat->m_ptPoints[1].x() - lab.rheostat->m_ptPoints[0].x()) / 4;
    // The logical distance is turned into pixels and cut to a whole number, so the slider need not
    // land on exactly 2.5 ohms. The resistance it did reach is read back and used for the expected
    // current.
    pull(lab.rheostat, 4, QPoint(-int(root.MMToPixel(quarter)), 0));
    const double moved = lab.rheostat->SliderResistance();
    // The slider started at 5 ohms; a value under 4 proves that the mouse really moved it before
    // the undo is tested.
    QVERIFY(moved < 4.0);
    lab.paint();
    QVERIFY(near(lab.ammeter->m_dValue, SeriesLab::current(moved), 1e-9));

    root.LoseFocus();
    // Each pull is one undo step, so the first undo takes back the slider and the second the
    // switch. The lab's pointers are used throughout, so undo and redo must restore state into the
    // same objects.
    root.OnUndo();
    QVERIFY(near(lab.rheostat->SliderResistance(), 5.0, 1e-12));
    lab.paint();
    QVERIFY2(near(lab.ammeter->m_dValue, SeriesLab::current(5.0), 1e-9), qPrintable(QString::number(lab.ammeter->m_dValue)));
    root.OnUndo();
    QVERIFY(!lab.sw->m_bClosed);
    lab.paint();
    QCOMPARE(lab.ammeter->m_dValue, 0.0);
    QCOMPARE(lab.lamp->m_bLit, quint8(0));
    // Redo runs in the order of the pulls: the switch closes first while the slider is still in
    // the middle, hence the current for 5 ohms, and the second redo brings the slider back to its
    // moved place.
    root.OnRedo();
    QVERIFY(lab.sw->m_bClosed);
    lab.paint();
    QVERIFY(near(lab.ammeter->m_dValue, SeriesLab::current(5.0), 1e-9));
    QVERIFY(lab.lamp->m_bLit);
    root.OnRedo();
    lab.paint();
    QVERIFY(near(lab.ammeter->m_dValue, SeriesLab::current(moved), 1e-9));
}

void tst_CircuitLab::lampLightsEitherWayRound()
{
    CircuitLab lab;
    auto *source = lab.add<CDrawDynamic_VoltageSource>(8017, QPoint(500, 500));
    auto *lamp = lab.add<CDrawDynamic_Light>(8016, QPoint(500, 3000));
    // The lamp's pre terminal on the source's next: the current runs next
    // to pre through it.
    lab.join(source, 0, lamp, 1);
    lab.join(source, 1, lamp, 0);
    lab.frame->ActiveWorldStart();
    lab.paint();
    QVERIFY2(lamp->m_dShowCurrent < -1e-4, qPrintable(QString::number(lamp->m_dShowCurrent)));
    QVERIFY(lamp->m_bLit);
    // 5 V across the lamp's 1 ohm is 5 A. Current counts as positive from pre to next, so it is -5
    // here, and the lamp must light by the size of the current whatever its sign.
    QVERIFY(near(lamp->m_dShowCurrent, -5.0, 1e-12));
}

// Wires whose ends the teacher drags onto the terminals with the mouse
// join them: the lamp wired across the source then carries current.
void tst_CircuitLab::wiresDraggedOntoTerminalsJoin()
{
    const bool joinMode = CDXDraTypesetArea::m_bDrawObjectHotJoinMode;
    // Hot joining is a static switch shared by all areas. The old value is kept and put back after
    // the paint, before the final check, since a failing QVERIFY2 returns from the test at once.
    CDXDraTypesetArea::m_bDrawObjectHotJoinMode = true;
    CircuitLab lab;
    auto *source = lab.add<CDrawDynamic_VoltageSource>(8017, QPoint(1000, 1000));
    auto *lamp = lab.add<CDrawDynamic_Light>(8016, QPoint(1000, 9000));
    auto *w1 = lab.add<CDrawDynamic_Linker>(8018, QPoint(10000, 1000));
    auto *w2 = lab.add<CDrawDynamic_Linker>(8018, QPoint(10000, 6000));
    CDXDraTypesetArea &root = lab.doc.root;
    root.m_pCurTypesetArea = lab.frame->ActiveArea();
    const auto end = [](CGeometryObject *o, int i) { return o->GetRect().topLeft() + o->m_ptPoints[i]; };
    // GetJoinContain is called twice: with no buffer it gives the number of join points, then it
    // fills a vector of that size. The points are relative to the element's top left. An index
    // past the last yields (0, 0) from value() instead of reading outside the vector.
    const auto terminal = [](CGeometryObject *o, int i) {
        QVector<QPoint> points(o->GetJoinContain(nullptr, -1, nullptr, nullptr));
        o->GetJoinContain(points.data(), -1, nullptr, nullptr);
        return o->GetRect().topLeft() + points.value(i);
    };
    const auto drag = [&](CGeometryObject *wire, int i, CGeometryObject *to, int j) {
        root.m_pFocusDrawObject = wire;
        const QPoint from = root.LogicCoordToDeviceCoord(end(wire, i));
        // The drop misses the terminal by (2, 1) pixels on purpose, so the join has to come from
        // snapping and not from an exact hit.
        const QPoint onto = root.LogicCoordToDeviceCoord(terminal(to, j)) + QPoint(2, 1);
        root.BeginObjectDrag(from);
        root.MoveObjectDrag((from + onto) / 2);
        root.MoveObjectDrag(onto);
        root.EndObjectDrag(onto);
        root.m_pFocusDrawObject = nullptr;
    };
    // w1 links the two terminals 0 and w2 the two terminals 1, which closes the loop. Leaving out
    // any one of the four drags would leave the lamp without current.
    drag(w1, 0, source, 0);
    drag(w1, 1, lamp, 0);
    drag(w2, 0, source, 1);
    drag(w2, 1, lamp, 1);
    QVERIFY2(w1->GetComboParent() && w2->GetComboParent(), "the wires joined the terminals");
    lab.frame->ActiveWorldStart();
    lab.paint();
    CDXDraTypesetArea::m_bDrawObjectHotJoinMode = joinMode;
    QVERIFY2(std::fabs(lamp->m_dShowCurrent) > 1e-4, qPrintable(QString::number(lamp->m_dShowCurrent)));
}

// Wires drawn from the toolbox, each from one terminal to another, join
// them as the drawing ends: the lamp wired across the source carries current.
void tst_CircuitLab::wiresDrawnBetweenTerminalsJoin()
{
    const bool joinMode = CDXDraTypesetArea::m_bDrawObjectHotJoinMode;
    CDXDraTypesetArea::m_bDrawObjectHotJoinMode = true;
    CircuitLab lab;
    auto *source = lab.add<CDrawDynamic_VoltageSource>(8017, QPoint(1000, 1000));
    auto *lamp = lab.add<CDrawDynamic_Light>(8016, QPoint(1000, 9000));
    CDXDraTypesetArea &root = lab.doc.root;
    root.m_pCurTypesetArea = lab.frame->ActiveArea();
    // Same two-step query as in the dragging test, but the result is already in device coordinates
    // and carries the small miss of (2, 1) pixels.
    const auto terminal = [&root](CGeometryObject *o, int i) {
        QVector<QPoint> points(o->GetJoinContain(nullptr, -1, nullptr, nullptr));
        o->GetJoinContain(points.data(), -1, nullptr, nullptr);
        return root.LogicCoordToDeviceCoord(o->GetRect().topLeft() + points.value(i)) + QPoint(2, 1);
    };
    QVector<CGeometryObject *> wires;
    const auto draw = [&](QPoint from, QPoint onto) {
        // 8018 is the plain wire. Choosing the tool creates the pending object, and its pointer is
        // taken now so that the finished wire can be examined after the button is released.
        root.OnDrawObject(8018);
        CGeometryObject *wire = root.m_pInsertDrawObject;
        QVERIFY(wire);
        // The scroll position is read anew for each wire and taken off every point, because the
        // handlers are given window positions.
        const QPoint scroll(int(root.m_nScrollX), int(root.m_nScrollY));
        root.OnLButtonDown(from - scroll);
        root.OnMouseMove((from + onto) / 2 - scroll);
        root.OnMouseMove(onto - scroll);
        root.OnLButtonUp(onto - scroll);
        wires << wire;
    };
    draw(terminal(source, 0), terminal(lamp, 0));
    draw(terminal(source, 1), terminal(lamp, 1));
    // A failed QVERIFY inside the lambda leaves only the lambda, before the wire is appended. The
    // count must therefore be checked before wires[0] and wires[1] are used.
    QCOMPARE(wires.size(), 2);
    QVERIFY2(wires[0]->GetComboParent() && wires[1]->GetComboParent(), "the wires joined the terminals");
    for (CGeometryObject *wire : wires)
        QVERIFY2(wire->GetParentAreaObject() == lab.frame->ActiveArea(), "the wires are the lab's");
    // A wire joined at both ends ties source and lamp into one group, so the wire and the lamp at
    // its far end have the same combo parent.
    QCOMPARE(wires[0]->GetComboParent(), lamp->GetComboParent());
    lab.frame->ActiveWorldStart();
    lab.paint();
    CDXDraTypesetArea::m_bDrawObjectHotJoinMode = joinMode;
    QVERIFY2(std::fabs(lamp->m_dShowCurrent) > 1e-4, qPrintable(QString::number(lamp->m_dShowCurrent)));
}

void tst_CircuitLab::switchShowsItsStateBeforeTheStart_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::addColumn<double>("shown");
    QTest::newRow("closed") << true << 0.1;
    QTest::newRow("closed, then opened") << false << 1e7;
}

// A switch turned before the lab starts shows its resistance on the next
// paint and saves it so; the lamp beside it shows its own.
void tst_CircuitLab::switchShowsItsStateBeforeTheStart()
{
    QFETCH(bool, closeFirst);
    QFETCH(double, shown);
    SeriesLab lab;
    // Both rows close the blade first. In the second row the 10^7 ohms must then come from the
    // opening drag, not from the state the switch was created in.
    dragHandle(lab.sw, 2, QPoint(0, 400));
    if (!closeFirst)
        dragHandle(lab.sw, 2, QPoint(0, -400));
    QCOMPARE(bool(lab.sw->m_bClosed), closeFirst);
    lab.paint();
    QCOMPARE(lab.world()->m_bRunning, quint8(0));
    QCOMPARE(lab.sw->m_dShowResistance, shown);
    QCOMPARE(lab.lamp->m_dShowResistance, 1.0);
    // The saved record is read into a fresh switch that is neither painted nor started, so the
    // resistance it shows can come only from the record.
    auto copy = std::unique_ptr<CDrawObject>(DXCreateDrawObject(8015));
    QVERIFY(readRecord(*copy, recordOf(*lab.sw)));
    QCOMPARE(static_cast<CDrawDynamic_Switch *>(copy.get())->m_dShowResistance, shown);
}

void tst_CircuitLab::deletedElementLeavesTheSolve()
{
    SeriesLab lab;
    dragHandle(lab.sw, 2, QPoint(0, 400));
    lab.frame->ActiveWorldStart();
    lab.paint();
    // The closed loop carries about 0.82 A, so the zero after the deletion is a real change.
    QVERIFY(lab.ammeter->m_dValue > 0.5);
    // The rheostat goes (into the undo history, as the editor keeps it):
    // the loop is open.
    QVERIFY(lab.rheostat->OnDeleteObject());
    lab.paint();
    QCOMPARE(lab.ammeter->m_dValue, 0.0);
    QCOMPARE(lab.lamp->m_bLit, quint8(0));
    // The deleted element is no longer the lab's to free, so the test frees it, after the last
    // paint.
    delete lab.rheostat;
}

void tst_CircuitLab::labRecordRoundTrip_data()
{
    QTest::addColumn<bool>("nlf");
    QTest::newRow("native") << false;
    QTest::newRow("windows") << true;
}

void tst_CircuitLab::labRecordRoundTrip()
{
    QFETCH(bool, nlf);
    // Held to the end of the test, so that the record is written, read and written again under one
    // flavour.
    const Flavour flavour(nlf);
    SeriesLab lab;
    // These three complete the set, so that the lab holds every class from 8011 to 8020. They stay
    // unjoined and leave the loop's current as it was.
    auto *resistor = lab.add<CDrawDynamic_Resistance>(8014, QPoint(3000, 8000));
    auto *left = lab.add<CDrawDynamic_MultiLinker>(8019, QPoint(10000, 500));
    auto *right = lab.add<CDrawDynamic_RightMultiLinker>(8020, QPoint(11000, 500));
    QVERIFY(resistor && left && right);
    dragHandle(lab.sw, 2, QPoint(0, 400));
    lab.frame->ActiveWorldStart();
    lab.paint();
    const double before = lab.ammeter->m_dValue;
    const QByteArray first = recordOf(*lab.frame);
    // Seeds of the lab's fuzz target: a flavour and class byte, the record.
    const QString seeds = qEnvironmentVariable("DRAVIX_WRITE_FUZZ_SEEDS");
    if (!seeds.isEmpty()) {
        auto seed = [&](int id, const QByteArray &bytes) {
            QFile f(QDir(seeds).filePath(QStringLiteral("lab-%1-%2").arg(id).arg(nlf ? "nlf" : "native")));
            // The leading byte is the class offset shifted left by one, with the flavour in bit 0:
            // a source (8017) in the windows flavour gives 7 * 2 + 1 = 15. Opening for writing
            // truncates, so of the five plain wires, which share one file name, the last one
            // stays.
            if (f.open(QIODevice::WriteOnly))
                f.write(char(((id - 8010) << 1) | (nlf ? 1 : 0)) + bytes);
        };
        seed(8010, first);
        for (CDrawObject *p : lab.frame->ActiveArea()->m_arrFloatObject)
            if (p->GetClass() > 8010 && p->GetClass() <= 8020)
                seed(p->GetClass(), recordOf(*p));
    }

    SimDoc other;
    auto *copy = dynamic_cast<CDrawObject_Active_Circuit *>(DXCreateDrawObject(8010));
    copy->m_pParent = &other.root;
    other.root.m_arrFloatObject.append(copy);
    QVERIFY(readRecord(*copy, first));
    // Writing the copy again must give the same bytes, which also catches a field that is read but
    // changed on the way.
    QCOMPARE(recordOf(*copy), first);
    // Read back: not running, its elements linked from their joins again;
    // the switch is as its blade was saved.
    QVERIFY(copy->CircuitWorld());
    // The record was taken while the first lab was running, yet the running state must not come
    // back with it.
    QCOMPARE(copy->CircuitWorld()->m_bRunning, quint8(0));
    CDrawDynamic_Ammeter *meter = nullptr;
    for (CDrawObject *p : copy->ActiveArea()->m_arrFloatObject) {
        if (auto *s = dynamic_cast<CDrawDynamic_Switch *>(p))
            QVERIFY(s->m_bClosed);
        // The class id is compared because the voltmeter can also be cast to CDrawDynamic_Ammeter,
        // so a cast would not tell the two apart.
        if (p->GetClass() == 8011)
            meter = static_cast<CDrawDynamic_Ammeter *>(p);
    }
    QVERIFY(meter);
    copy->ActiveWorldStart();
    QImage image(2000, 2000, QImage::Format_RGB32);
    QPainter painter(&image);
    // The drawing is there to trigger the solve; the image's pixels are not looked at. A matching
    // current shows that the joins were linked again from the record alone.
    copy->Draw(painter);
    QVERIFY2(near(meter->m_dValue, before, 1e-12), qPrintable(QStringLiteral("%1 against %2").arg(meter->m_dValue).arg(before)));
}

void tst_CircuitLab::elementOutsideALabHasNoReading()
{
    SimDoc d;
    auto *meter = static_cast<CDrawDynamic_Ammeter *>(DXCreateDrawObject(8011));
    meter->m_pParent = &d.root;
    d.root.m_arrFloatObject.append(meter);
    place(meter);
    // With no lab around it the meter has no world, so ReadResult must report failure and Draw
    // must manage without one. The recorded lines show that the body of the meter is still drawn.
    QVERIFY(!meter->CircuitWorld());
    QVERIFY(!meter->ReadResult());
    RecordingDevice device;
    QPainter painter(&device);
    meter->Draw(painter);
    painter.end();
    QVERIFY(!meter->m_bReadOut);
    QVERIFY(!device.engine().lines.isEmpty());
}

void tst_CircuitLab::ammeterRanges_data()
{
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("range");
    QTest::addColumn<double>("value");
    // The rows sit on the edges of the choice: exactly 0.6 still fits the low range, 0.61 moves to
    // 3 A, 4 is held at the 3 A full scale, and a negative current keeps its sign.
    QTest::newRow("0.6 A full scale") << 0.6 << 0.6 << 0.6;
    QTest::newRow("0.61 A on 3 A") << 0.61 << 3.0 << 0.61;
    QTest::newRow("4 A clamped") << 4.0 << 3.0 << 3.0;
    QTest::newRow("negative below zero") << -0.2 << 0.6 << -0.2;
}

void tst_CircuitLab::ammeterRanges()
{
    QFETCH(double, current);
    QFETCH(double, range);
    QFETCH(double, value);
    // In a lab that is not running the needle shows the own record's value.
    CircuitLab lab;
    auto *meter = lab.add<CDrawDynamic_Ammeter>(8011, QPoint(500, 2000));
    meter->Record().m_dCurrent = current;
    lab.paint();
    QCOMPARE(meter->m_dRange, range);
    QCOMPARE(meter->m_dValue, value);
    // Full scale is 120 degrees. 0.61 A on the 3 A range gives 24.4 degrees, and -0.2 A on 0.6 A
    // gives -40.
    QVERIFY(near(meter->NeedleAngle(), 120.0 * value / range, 1e-12));
    QVERIFY(!meter->m_bReadOut);
}

void tst_CircuitLab::voltmeterReadsOut()
{
    CircuitLab lab;
    auto *source = lab.add<CDrawDynamic_VoltageSource>(8017, QPoint(500, 500));
    auto *meter = lab.add<CDrawDynamic_Voltmeter>(8012, QPoint(500, 1500));
    lab.join(source, 0, meter, 0);
    lab.join(source, 1, meter, 1);
    // Another lab has the focus: the elements still belong to their own.
    auto *other = static_cast<CDrawObject_Active_Circuit *>(DXCreateDrawObject(8010));
    placeFrame(lab.doc.root, other, QPoint(1000, 24000));
    lab.doc.root.m_pFocusDrawObject = other;
    lab.paint();
    QVERIFY(!meter->m_bReadOut);
    lab.frame->ActiveWorldStart();
    RecordingDevice device;
    QPainter painter(&device);
    lab.frame->Draw(painter);
    painter.end();
    QCOMPARE(meter->m_dValue, 5.0);
    QCOMPARE(meter->m_dRange, 15.0);
    // 5 V on the 15 V range is a third of full scale, so 40 degrees.
    QVERIFY(near(meter->NeedleAngle(), 40.0, 1e-12));
    QVERIFY(meter->m_bReadOut);
    QStringList texts;
    for (const RecordedText &t : device.engine().texts)
        texts << t.text;
    QVERIFY2(texts.contains(QStringLiteral("5 V")), qPrintable(texts.join(QLatin1Char('|'))));
}

void tst_CircuitLab::resistancePages_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("shownResistance");
    QTest::addColumn<double>("shownVoltage");
    QTest::addColumn<bool>("positive");
    QTest::newRow("resistor") << 8014 << 1.0 << 0.0 << true;
    // The source shows 0 ohms, so its page must not insist on a positive resistance as the other
    // two do.
    QTest::newRow("source") << 8017 << 0.0 << 5.0 << false;
    QTest::newRow("rheostat") << 8013 << 10.0 << 0.0 << true;
}

void tst_CircuitLab::resistancePages()
{
    QFETCH(int, id);
    QFETCH(double, shownResistance);
    QFETCH(double, shownVoltage);
    QFETCH(bool, positive);
    CircuitLab lab;
    auto *element = lab.add(id, QPoint(500, 500));
    QVector<CObjectPropertySheet *> pages;
    QStringList titles;
    element->CreatePropertyChildDialog(pages, titles);
    QCOMPARE(titles, QStringList({QStringLiteral("IDS_PROPERTY_TITLE_LINE"), QStringLiteral("IDS_PROPERTY_RESISTANCE")}));
    // Page 0 is the line page and page 1 the element's own. value(1) gives null for a short list
    // and the cast gives null for a wrong type, so the check below covers both.
    auto *page = qobject_cast<CPropertyActiveResistance *>(pages.value(1));
    QVERIFY(page);
    element->OnInitPropertyDialogData(1, page);
    QCOMPARE(page->m_dResistance, shownResistance);
    QCOMPARE(page->m_dVoltage, shownVoltage);
    QCOMPARE(page->m_bPositiveResistance, positive);
    page->m_dResistance = 8.0;
    page->m_dVoltage = 6.0;
    element->OnSavePropertyDialogData(1, page);
    auto *e = dynamic_cast<CDXCircuitElement *>(element);
    if (id == 8013) {
        // The whole winding; the slider in the middle takes half of it.
        QCOMPARE(static_cast<CDrawDynamic_SlidingResistance *>(element)->m_dMaxResistance, 8.0);
        // 8 ohms typed for the whole winding, times one half for the slider, gives the 4 ohms the
        // solver works with.
        QCOMPARE(e->Record().m_dResistance, 4.0);
    } else {
        QCOMPARE(e->Record().m_dResistance, 8.0);
    }
    if (id == 8017)
        QCOMPARE(e->Record().m_dVoltage, 6.0);
    qDeleteAll(pages);
}

void tst_CircuitLab::meterPageExchange()
{
    CircuitLab lab;
    auto *meter = lab.add<CDrawDynamic_Ammeter>(8011, QPoint(500, 2000));
    meter->Record().m_dCurrent = 0.25;
    QVector<CObjectPropertySheet *> pages;
    QStringList titles;
    meter->CreatePropertyChildDialog(pages, titles);
    QCOMPARE(titles, QStringList({QStringLiteral("IDS_PROPERTY_TITLE_LINE"), QStringLiteral("IDS_PROPERTY_AMMETER")}));
    auto *page = qobject_cast<CPropertyActiveAmmeter *>(pages.value(1));
    QVERIFY(page);
    // The meter's data goes into the page first and OnInitDialog then fills the widgets from it.
    // On the way back DoDataExchange must run before the save, or the typed text and the chosen
    // range would not reach the meter.
    meter->OnInitPropertyDialogData(1, page);
    page->OnInitDialog();
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("value"))->text(), QStringLiteral("0.25"));
    // The low range of the ammeter is the page's second button.
    QVERIFY(page->findChild<QRadioButton *>(QStringLiteral("range2"))->isChecked());
    page->findChild<QLineEdit *>(QStringLiteral("value"))->setText(QStringLiteral("2"));
    page->findChild<QRadioButton *>(QStringLiteral("range1"))->setChecked(true);
    page->DoDataExchange();
    QVERIFY(meter->OnSavePropertyDialogData(1, page));
    QCOMPARE(meter->m_dValue, 2.0);
    QCOMPARE(meter->m_dRange, 3.0);
    QCOMPARE(meter->Record().m_dCurrent, 2.0);
    qDeleteAll(pages);
}

// After a run the meters hold readings of more digits than their pages
// show: OK on a page left as it opened keeps them and records no step; a
// value typed there is taken.
void tst_CircuitLab::meterPageOkKeepsTheReading()
{
    SeriesLab lab;
    dragHandle(lab.sw, 2, QPoint(0, 400));
    lab.frame->ActiveWorldStart();
    lab.paint();
    // Ending the run leaves the last readings in the meters' records, and these are what the pages
    // open with.
    lab.frame->ActiveWorldEnd();
    CDXCoreDialogs provider;
    CDXCommandDialogs::Install(&provider);
    CDXDraTypesetArea &root = lab.doc.root;
    // The first lambda opens the modal property dialog and the second works it while it is up: it
    // turns to the meter's page, types a value if one is given, and clicks the button that carries
    // the OK text.
    auto ok = [&](CDrawDynamic_Ammeter *meter, const QString &typed) {
        root.m_pFocusDrawObject = meter;
        RunModalExec([&] { root.OnObjectProperty(); return 0; }, [&](QDialog *dialog) {
            QVERIFY(dialog);
            auto *tabs = dialog->findChild<QTabWidget *>();
            tabs->setCurrentIndex(1);
            if (!typed.isEmpty())
                tabs->widget(1)->findChild<QLineEdit *>(QStringLiteral("value"))->setText(typed);
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->text() == CDXConfig::getTextResource(QStringLiteral("DlgPropertyOkButton")))
                    b->click();
        });
    };
    for (CDrawDynamic_Ammeter *meter : {static_cast<CDrawDynamic_Ammeter *>(lab.ammeter),
                                        static_cast<CDrawDynamic_Ammeter *>(lab.voltmeter)}) {
        const double current = meter->Record().m_dCurrent, voltage = meter->Record().m_dVoltage;
        // Makes sure the reading is not already exact at six digits; otherwise an OK that stored
        // the rounded text would go unnoticed. A reading of 0.8196854, for example, would come
        // back as 0.819685.
        QVERIFY(QString::number(meter == lab.ammeter ? current : voltage, 'g', 6).toDouble()
                != (meter == lab.ammeter ? current : voltage));
        const int steps = root.m_undoHistory.Count();
        ok(meter, QString());
        QCOMPARE(meter->Record().m_dCurrent, current);
        QCOMPARE(meter->Record().m_dVoltage, voltage);
        QCOMPARE(root.m_undoHistory.Count(), steps);
        ok(meter, QStringLiteral("0.5"));
        QCOMPARE(meter == lab.ammeter ? meter->Record().m_dCurrent : meter->Record().m_dVoltage, 0.5);
        // The typed value adds exactly one undo step, where the untouched page added none.
        QCOMPARE(root.m_undoHistory.Count(), steps + 1);
    }
    // The provider is a local, so it is uninstalled before it goes out of scope.
    CDXCommandDialogs::Install(nullptr);
}

void tst_CircuitLab::meterPagePreviewClamps()
{
    CPropertyActiveAmmeter page;
    page.OnInitDialog();
    auto *edit = page.findChild<QLineEdit *>(QStringLiteral("value"));
    edit->setText(QStringLiteral("1"));
    page.findChild<QRadioButton *>(QStringLiteral("range2"))->click();
    QCOMPARE(page.m_dPageRange, 0.6);
    // grab() renders the page, and the preview's value is worked out as it paints: 1 is held at
    // the 0.6 full scale, so the needle stands at 120 degrees.
    page.grab();
    QCOMPARE(page.m_dPageValue, 0.6);
    QCOMPARE(page.PreviewAngle(), 120.0);
    // Not a number reads as nothing.
    edit->setText(QStringLiteral("volts"));
    page.ReDraw3();
    QCOMPARE(page.m_dPageValue, 0.0);
}

void tst_CircuitLab::solvedLabReference_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

void tst_CircuitLab::solvedLabReference()
{
    QFETCH(double, zoom);
    SeriesLab lab;
    // The zoom is set before anything is dragged or painted, so the whole picture is made at the
    // scale its reference file is named after, 100 or 200.
    lab.doc.root.m_dZoom = zoom;
    dragHandle(lab.sw, 2, QPoint(0, 400));
    lab.frame->ActiveWorldStart();
    const QImage shot = lab.paint();
    const QString name = QStringLiteral("solvedlab-%1.png").arg(int(zoom * 100));
    const QString mismatch = ReferenceImage::Mismatch(shot, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The pages and dialogs need a QApplication, which QTEST_MAIN sets up when QtWidgets is in use.
// The moc file is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(tst_CircuitLab)
#include "tst_circuitlab.moc"
