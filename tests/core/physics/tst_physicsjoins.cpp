// Wires joining circuit symbols in a document area: an end released near a
// terminal snaps onto it and both join one group, the wire follows the
// symbol, a box terminal holds the wire's end, the option off lets the end
// go, and the objects that take no join stay apart.
#include "../shapes/shapefixture.h"

#include "foundation/geometrycombo.h"
#include "foundation/hotjoin.h"
#include "physics/physicsobjects.h"

#include <QtTest>

#include <memory>

class tst_PhysicsJoins : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wireEndReleasedNearATerminal_data();
    void wireEndReleasedNearATerminal();
    void wireFollowsTheMovedSymbol();
    void optionOffUnjoins();
    void turnedBoxKeepsItsFrame_data();
    void turnedBoxKeepsItsFrame();
    void turnedRheostatSliderStaysInside_data();
    void turnedRheostatSliderStaysInside();
    void terminalSymbolSnapsWhole_data();
    void terminalSymbolSnapsWhole();

private:
    // The object of id made as the toolbox makes it, in the area's front.
    CGeometryObject* add(int id, int x, int y);
    QPoint absolute(CGeometryObject* object, int point) { return object->GetRect().topLeft() + object->m_ptPoints[point]; }
    QPoint device(QPoint doc) { return m_f->device(doc); }
    // Within a device pixel: the root places a released end from the
    // pixel it snapped to.
    static bool near(QPoint a, QPoint b) { return (a - b).manhattanLength() <= 36; }
    // Drags the focused object's point at from to the device point to.
    void dragEnd(CGeometryObject* object, QPoint from, QPoint to);
    std::unique_ptr<ShapeFixture> m_f;
};

void tst_PhysicsJoins::init()
{
    m_f.reset(new ShapeFixture);
    CDXDraTypesetArea::m_bDrawObjectHotJoinMode = true;
    CDXDraTypesetArea::m_bDrawObjectKeyPointMode = true;
}

void tst_PhysicsJoins::cleanup()
{
    // Groups first: they name the objects.
    const QVector<CDrawObject*> front = m_f->area->m_front;
    for (CDrawObject* object : front) {
        if (dynamic_cast<CGeometryCombo*>(object))
            delete object;
    }
    m_f->area->m_front.clear();
    m_f->root->m_pTempCombo = nullptr;
    m_f.reset();
    CDXDraTypesetArea::m_bDrawObjectHotJoinMode = true;
}

CGeometryObject* tst_PhysicsJoins::add(int id, int x, int y)
{
    CGeometryObject* object = m_f->place(id, x, y);
    if (object && (DXIsKindOfClass(id, 3030)) && !object->Init(0))
        return nullptr;
    if (object)
        m_f->area->m_front.append(object);
    return object;
}

void tst_PhysicsJoins::dragEnd(CGeometryObject* object, QPoint from, QPoint to)
{
    m_f->root->m_pFocusDrawObject = object;
    m_f->root->BeginObjectDrag(from);
    m_f->root->EndObjectDrag(to);
    m_f->root->m_pFocusDrawObject = nullptr;
}

void tst_PhysicsJoins::wireEndReleasedNearATerminal_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("point"); // of the target the end is released by
    QTest::addColumn<bool>("joins");
    QTest::addColumn<bool>("locked"); // the joined end cannot be dragged
    QTest::newRow("battery's first end") << 3501 << 0 << true << false;
    QTest::newRow("lamp's second end") << 3502 << 1 << true << false;
    QTest::newRow("circuit box terminal") << 3030 << 5 << true << true;
    QTest::newRow("charge") << 3611 << 0 << false << false;
    QTest::newRow("sun") << 3301 << 0 << false << false;
    QTest::newRow("lens line") << 3308 << 0 << false << false;
}

void tst_PhysicsJoins::wireEndReleasedNearATerminal()
{
    QFETCH(int, id);
    QFETCH(int, point);
    QFETCH(bool, joins);
    QFETCH(bool, locked);
    CGeometryObject* wire = add(3005, 0, 0);
    CGeometryObject* target = add(id, 6000, 6000);
    QVERIFY(wire && target);
    const QPoint end = absolute(wire, 1);
    const QPoint terminal = absolute(target, point);
    // Released 3 and 2 pixels off the terminal.
    const QVector<QPoint> targetBefore = ShapeFixture::absolute(target);
    dragEnd(wire, device(end), device(terminal) + QPoint(3, 2));
    auto* group = dynamic_cast<CGeometryCombo*>(wire->GetComboParent());
    QCOMPARE(group != nullptr, joins);
    if (!joins)
        return;
    // The end is put onto the terminal; the target does not come to the end.
    QCOMPARE(absolute(wire, 1), terminal);
    QCOMPARE(ShapeFixture::absolute(target), targetBefore);
    QCOMPARE(target->GetComboParent(), static_cast<CGeometryObject*>(group));
    QCOMPARE(group->m_listHotJoin.size(), 1);
    m_f->root->m_pFocusDrawObject = wire;
    QCOMPARE(wire->IsJoinActorLocked(1), locked);
    m_f->root->m_pFocusDrawObject = nullptr;
}

void tst_PhysicsJoins::wireFollowsTheMovedSymbol()
{
    CGeometryObject* wire = add(3005, 0, 0);
    CGeometryObject* battery = add(3501, 6000, 6000);
    dragEnd(wire, device(absolute(wire, 1)), device(absolute(battery, 0)) + QPoint(1, 1));
    QVERIFY(wire->GetComboParent());
    // The battery dragged by its lead.
    const QPoint body = device(DXMid(absolute(battery, 0), absolute(battery, 2)));
    m_f->root->m_pFocusDrawObject = battery;
    m_f->root->BeginObjectDrag(body);
    QCOMPARE(CGeometryObject::m_nDragType, -2);
    m_f->root->EndObjectDrag(body + QPoint(30, 20));
    m_f->root->m_pFocusDrawObject = nullptr;
    QVERIFY(absolute(battery, 0) != QPoint(6000, 6300));
    QVERIFY(near(absolute(wire, 1), absolute(battery, 0)));
    QCOMPARE(absolute(wire, 0), QPoint(0, 0));
}

void tst_PhysicsJoins::optionOffUnjoins()
{
    CGeometryObject* wire = add(3005, 0, 0);
    CGeometryObject* battery = add(3501, 6000, 6000);
    dragEnd(wire, device(absolute(wire, 1)), device(absolute(battery, 0)));
    auto* group = dynamic_cast<CGeometryCombo*>(wire->GetComboParent());
    QVERIFY(group);
    CDXDraTypesetArea::m_bDrawObjectHotJoinMode = false;
    dragEnd(wire, device(absolute(wire, 1)), device(absolute(battery, 0)) + QPoint(60, 40));
    QVERIFY(absolute(wire, 1) != absolute(battery, 0));
    bool joined = false;
    for (const CHotJoin* j : qAsConst(group->m_listHotJoin))
        joined |= j->m_pActor == wire;
    QVERIFY(!joined);
}

void tst_PhysicsJoins::terminalSymbolSnapsWhole_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("earth") << 3521;
    QTest::newRow("antenna") << 3522;
}

// The terminal of an earth or antenna dragged near a wire's end: the whole
// symbol comes onto the end, keeping its size and direction.
void tst_PhysicsJoins::terminalSymbolSnapsWhole()
{
    QFETCH(int, id);
    CGeometryObject* wire = add(3005, 0, 0);
    CGeometryObject* symbol = add(id, 6000, 6000);
    QVERIFY(wire && symbol);
    const QPoint span = absolute(symbol, 1) - absolute(symbol, 0);
    const QPoint end = absolute(wire, 1);
    dragEnd(symbol, device(absolute(symbol, 0)), device(end) + QPoint(2, 3));
    QVERIFY(symbol->GetComboParent());
    QCOMPARE(symbol->GetComboParent(), wire->GetComboParent());
    QVERIFY(near(absolute(symbol, 0), end));
    QCOMPARE(absolute(symbol, 1) - absolute(symbol, 0), span);
    QCOMPARE(absolute(wire, 1), end);
}

void tst_PhysicsJoins::turnedBoxKeepsItsFrame_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("point");
    QTest::newRow("first box, a terminal") << 3030 << 5;
    QTest::newRow("first box, a corner") << 3030 << 2;
    QTest::newRow("second box, a terminal") << 3031 << 4;
    QTest::newRow("second box, its left bus") << 3031 << 9;
}

// A box turned a quarter round and dragged by a handle in the view: the
// frame stays a rectangle and the terminals stay 3 mm inside its sides.
void tst_PhysicsJoins::turnedBoxKeepsItsFrame()
{
    QFETCH(int, id);
    QFETCH(int, point);
    auto* box = dynamic_cast<CDrawObject_Physics_Electrics_Circuit1*>(add(id, 6000, 6000));
    QVERIFY(box);
    box->SetRotateAngle(9000);
    const QPoint from = device(absolute(box, point));
    const QVector<QPoint> before = ShapeFixture::absolute(box);
    dragEnd(box, from, from + QPoint(40, 30));
    const QVector<QPoint> p = ShapeFixture::absolute(box);
    QVERIFY(p[point] != before[point]);
    // A quarter turn: the top side is vertical.
    QVERIFY2(std::abs(p[0].x() - p[1].x()) <= 2 && std::abs(p[3].x() - p[2].x()) <= 2
                 && std::abs(p[0].y() - p[3].y()) <= 2 && std::abs(p[1].y() - p[2].y()) <= 2,
             qPrintable(QStringLiteral("(%1 %2) (%3 %4) (%5 %6) (%7 %8)")
                            .arg(p[0].x()).arg(p[0].y()).arg(p[1].x()).arg(p[1].y())
                            .arg(p[2].x()).arg(p[2].y()).arg(p[3].x()).arg(p[3].y())));
    const int left = box->m_byLeftCount, n = left + box->m_byRightCount;
    for (int j = 4; j < 4 + n; ++j) {
        const int inset = std::abs(p[j].y() - (j < 4 + left ? p[0].y() : p[1].y()));
        QVERIFY2(std::abs(inset - 300) <= 2, qPrintable(QStringLiteral("terminal %1 is %2 inside").arg(j).arg(inset)));
    }
}

void tst_PhysicsJoins::turnedRheostatSliderStaysInside_data()
{
    QTest::addColumn<int>("angle"); // 0.01 degree
    QTest::addColumn<int>("pixels"); // the pointer's move along the slider's own down
    QTest::newRow("upright, far down") << 0 << 400;
    QTest::newRow("a quarter turn, far down") << 9000 << 400;
    QTest::newRow("a quarter turn, far up") << 9000 << -400;
    QTest::newRow("half a turn, far down") << 18000 << 400;
}

// The slider of a turned rheostat dragged in the view stays 3 mm inside the
// top and bottom of its own frame.
void tst_PhysicsJoins::turnedRheostatSliderStaysInside()
{
    QFETCH(int, angle);
    QFETCH(int, pixels);
    CGeometryObject* rheostat = add(3506, 6000, 6000);
    QVERIFY(rheostat);
    // A frame 12 mm high, so that the slider has room to move.
    rheostat->m_ptPoints[2].ry() = rheostat->m_ptPoints[3].ry() = 1200;
    rheostat->m_nHeight = 1201;
    rheostat->SetRotateAngle(quint16(angle));
    const QVector<QPoint> before = ShapeFixture::absolute(rheostat);
    // The slider's own down: from the top side towards the bottom side.
    const QPointF down = QPointF(before[3] - before[0]) / Distance(before[3], before[0]);
    const QPoint from = device(before[4]);
    dragEnd(rheostat, from, from + QPoint(qRound(down.x() * pixels), qRound(down.y() * pixels)));
    const QVector<QPoint> p = ShapeFixture::absolute(rheostat);
    QVERIFY(p[4] != before[4]);
    // Its height in the frame: along the down direction from the top side.
    const double height = Distance(p[3], p[0]);
    const double at = QPointF::dotProduct(QPointF(p[4] - p[0]), down);
    QVERIFY2(at >= 300 - 2 && at <= height - 300 + 2,
             qPrintable(QStringLiteral("slider at %1 of %2").arg(at).arg(height)));
}

QTEST_MAIN(tst_PhysicsJoins)
#include "tst_physicsjoins.moc"
