// Handle drags of the physics objects on their working points: what each
// keeps while its frame or an end moves.
#include "../shapes/shapefixture.h"

#include "physics/physicsobjects.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

using Points = QVector<QPoint>;

Points points(CGeometryObject* object)
{
    return Points(object->m_ptPoints, object->m_ptPoints + object->GetPointCount());
}

// Answers the lead-out count of a multi-lead wire.
class CLeadOuts : public CDXCommandDialogs
{
public:
    explicit CLeadOuts(int count) : m_nCount(count) { Install(this); }
    ~CLeadOuts() override { Install(nullptr); }
    bool Provides(Kind kind) const override { return kind == CircuitLinkUMCount; }
    bool RunCircuitLinkUMCount(tagCircuitLinkUMCountDialogData& data) override
    {
        data.nLineCount = m_nCount;
        return true;
    }
    int m_nCount;
};

} // namespace

class tst_PhysicsDrags : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_f.reset(new ShapeFixture); }
    void cleanup() { m_f.reset(); }
    void wireColumnKeepsItsFraction();
    void multiLeadWire();
    void lineSymbolKeepsItsBody();
    void shortLineSymbolHasTwoHandles_data();
    void shortLineSymbolHasTwoHandles();
    void resistorAsLampSquaresItsBody();
    void lineSymbolTurnsWithItsAxis();
    void boxTerminalsStayInside();
    void boxBusLimits_data();
    void boxBusLimits();
    void tickerDotsKeepApart();
    void rheostatSliderStaysInside_data();
    void rheostatSliderStaysInside();
    void pendulumBobRange_data();
    void pendulumBobRange();
    void cartBodyIsItsHull();
    void cannonBallRadiusHandle();

private:
    std::unique_ptr<ShapeFixture> m_f;
};

void tst_PhysicsDrags::wireColumnKeepsItsFraction()
{
    CGeometryObject* wire = m_f->place(3001);
    wire->m_ptPoints[2].rx() = 600; // a third of the way
    m_f->drag(wire, 1, QPoint(1800, 0));
    const Points p = points(wire);
    QCOMPARE(p[2].x() - p[0].x(), (p[1].x() - p[0].x()) / 3);
}

void tst_PhysicsDrags::multiLeadWire()
{
    CLeadOuts answer(32);
    CGeometryObject* wire = m_f->place(3013);
    QVERIFY(wire->Init(0));
    QCOMPARE(wire->GetPointCount(), 33);
    Points p = points(wire);
    for (int k = 3; k < 33; ++k)
        QCOMPARE(p[k], DXBlend(33 - k, p[0], k - 2, p[1], 31));
    // The end dragged back near the first: the lead-outs pack 1.5 mm apart.
    m_f->drag(wire, 1, p[0] - p[1] + QPoint(0, 100));
    p = points(wire);
    QPoint previous = p[0];
    for (int k = 3; k < 33; ++k) {
        QVERIFY2((p[k] - previous).manhattanLength() >= 150,
                 qPrintable(QStringLiteral("lead-out %1 at (%2, %3)").arg(k).arg(p[k].x()).arg(p[k].y())));
        previous = p[k];
    }
}

void tst_PhysicsDrags::lineSymbolKeepsItsBody()
{
    CGeometryObject* resistor = m_f->place(3503);
    const Points before = points(resistor);
    m_f->drag(resistor, 1, QPoint(1800, 0));
    const Points p = points(resistor);
    QCOMPARE(p[1].x() - p[0].x(), 2 * (before[1].x() - before[0].x()));
    // The body's centre keeps its share of the lead; the body its length.
    QCOMPARE(p[6].x() - p[0].x(), DXMulDiv(before[6].x() - before[0].x(), p[1].x() - p[0].x(), before[1].x() - before[0].x()));
    QCOMPARE(p[3].x() - p[2].x(), before[3].x() - before[2].x());
    QCOMPARE(p[6].x() - p[2].x(), p[3].x() - p[6].x());
}

void tst_PhysicsDrags::shortLineSymbolHasTwoHandles_data()
{
    QTest::addColumn<int>("extra"); // lead length beyond the body
    QTest::addColumn<int>("handles");
    QTest::newRow("2 mm longer than the body: the ends alone") << 200 << 2;
    QTest::newRow("2.01 mm longer: every handle") << 201 << 7;
}

void tst_PhysicsDrags::shortLineSymbolHasTwoHandles()
{
    QFETCH(int, extra);
    QFETCH(int, handles);
    CGeometryObject* resistor = m_f->place(3503);
    QPoint* p = resistor->m_ptPoints;
    const int body = p[3].x() - p[2].x();
    p[1].rx() = p[0].x() + body + extra;
    QCOMPARE(resistor->GetDragTagPoint(nullptr), handles);
}

// A resistor made a lamp keeps its oblong body until a body handle is
// dragged: from then on the body is a square about its centre.
void tst_PhysicsDrags::resistorAsLampSquaresItsBody()
{
    auto* symbol = dynamic_cast<CDrawObject_Physics_Electrics_Source*>(m_f->place(3503));
    QVERIFY(symbol);
    symbol->m_chSourceType = 10;
    QPoint* p = symbol->m_ptPoints;
    p[1].rx() += 2000; // leads long enough for every handle
    QCOMPARE(symbol->GetDragTagPoint(nullptr), 7);
    m_f->drag(symbol, 3, QPoint(100, 0));
    QCOMPARE(symbol->GetClass(), 3503);
    const double half = Distance(p[6], p[3]);
    QVERIFY(std::abs(Distance(p[6], p[2]) - half) <= 1);
    QVERIFY(std::abs(Distance(p[6], p[4]) - half) <= 1);
    QVERIFY(std::abs(Distance(p[6], p[5]) - half) <= 1);
    QVERIFY(std::abs(p[4].x() - p[6].x()) <= 1);
}

// The second end of a horizontal source dragged below the first: the body
// turns upright, keeping its length, height and share of the lead.
void tst_PhysicsDrags::lineSymbolTurnsWithItsAxis()
{
    CGeometryObject* source = m_f->place(3501);
    const Points before = ShapeFixture::absolute(source);
    const int length = before[1].x() - before[0].x();
    m_f->drag(source, 1, QPoint(-length, length));
    const Points p = ShapeFixture::absolute(source);
    QCOMPARE(p[1], before[0] + QPoint(0, length));
    QCOMPARE(p[2].x(), p[0].x());
    QCOMPARE(p[3].x(), p[0].x());
    QVERIFY(std::abs(Distance(p[2], p[3]) - Distance(before[2], before[3])) <= 1);
    QVERIFY(std::abs(Distance(p[4], p[6]) - Distance(before[4], before[6])) <= 1);
    QVERIFY(std::abs(p[6].y() - p[0].y() - (before[6].x() - before[0].x())) <= 1);
}

void tst_PhysicsDrags::boxTerminalsStayInside()
{
    CGeometryObject* box = m_f->place(3030);
    QVERIFY(box->Init(0));
    m_f->drag(box, 2, QPoint(1000, 600));
    const Points p = points(box);
    const int w = p[1].x() - p[0].x(), h = p[3].y() - p[0].y();
    auto* circuit = static_cast<CDrawObject_Physics_Electrics_Circuit1*>(box);
    const int left = circuit->m_byLeftCount, right = circuit->m_byRightCount;
    for (int k = 0; k < left + right; ++k) {
        const QPoint t = p[4 + k] - p[0];
        QCOMPARE(t.x(), k < left ? 300 : w - 300);
        QVERIFY(t.y() >= 300 && t.y() <= h - 300);
    }
}

void tst_PhysicsDrags::boxBusLimits_data()
{
    QTest::addColumn<int>("handle"); // 0 the left bus, 1 the right bus, 2 the first terminal, 3 a right corner
    QTest::addColumn<QPoint>("delta");
    QTest::newRow("left bus far left: 6 mm inside") << 0 << QPoint(-5000, 0);
    QTest::newRow("left bus far right: 3 mm before the right bus") << 0 << QPoint(5000, 0);
    QTest::newRow("right bus far right: 6 mm inside") << 1 << QPoint(5000, 0);
    QTest::newRow("right bus far left: 3 mm after the left bus") << 1 << QPoint(-5000, 0);
    QTest::newRow("terminal below the frame") << 2 << QPoint(0, 5000);
    QTest::newRow("terminal above the frame") << 2 << QPoint(0, -5000);
    QTest::newRow("widened by a right corner") << 3 << QPoint(3000, 0);
}

// The second box through its handles: the buses keep their limits, the frame
// follows the terminals, a corner moves only its own column.
void tst_PhysicsDrags::boxBusLimits()
{
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    auto* box = dynamic_cast<CDrawObject_Physics_Electrics_Circuit2*>(m_f->place(3031));
    QVERIFY(box && box->Init(0));
    const int left = box->m_byLeftCount, n = left + box->m_byRightCount;
    const int t1 = 4 + n, t2 = 5 + n;
    QCOMPARE(box->GetPointCount(), 6 + n);
    const Points before = ShapeFixture::absolute(box);
    const int index = handle == 0 ? t1 : handle == 1 ? t2 : handle == 2 ? 4 : 2;
    m_f->drag(box, index, delta);
    const Points p = ShapeFixture::absolute(box);
    switch (handle) {
    case 0:
        QCOMPARE(p[t1].x(), delta.x() < 0 ? p[0].x() + 600 : p[t2].x() - 300);
        break;
    case 1:
        QCOMPARE(p[t2].x(), delta.x() > 0 ? p[1].x() - 600 : p[t1].x() + 300);
        break;
    case 2: {
        int top = p[4].y(), bottom = p[4].y();
        for (int j = 4; j < 4 + n; ++j) {
            top = std::min(top, p[j].y());
            bottom = std::max(bottom, p[j].y());
        }
        QCOMPARE(p[4].y(), before[4].y() + delta.y());
        QCOMPARE(p[0].y(), top - 300);
        QCOMPARE(p[3].y(), bottom + 300);
        for (int j = 5; j < 4 + n; ++j)
            QCOMPARE(p[j], before[j]);
        break;
    }
    default: {
        for (int j = 4; j < 4 + left; ++j)
            QCOMPARE(p[j].x(), before[j].x());
        for (int j = 4 + left; j < 4 + n; ++j)
            QCOMPARE(p[j].x(), p[1].x() - 300);
        const int innerBefore = before[1].x() - before[0].x() - 600, inner = p[1].x() - p[0].x() - 600;
        for (int t : {t1, t2})
            QVERIFY(std::abs((p[t].x() - p[0].x() - 300) * double(innerBefore) - (before[t].x() - before[0].x() - 300) * double(inner))
                    <= inner);
        break;
    }
    }
}

void tst_PhysicsDrags::tickerDotsKeepApart()
{
    CGeometryObject* tape = m_f->place(3142);
    QVERIFY(tape->Init(0));
    const Points before = points(tape);
    QVERIFY(before.size() > 5);
    // The second dot dragged onto the first.
    m_f->drag(tape, 5, before[4] - before[5]);
    const Points p = points(tape);
    QVERIFY2(std::abs(p[5].x() - p[4].x()) >= 100, qPrintable(QStringLiteral("%1 %2").arg(p[4].x()).arg(p[5].x())));
}

void tst_PhysicsDrags::rheostatSliderStaysInside_data()
{
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("expected"); // the slider's height in the frame
    QTest::newRow("far up") << -5000 << 300;
    QTest::newRow("far down") << 5000 << 600 - 300;
}

void tst_PhysicsDrags::rheostatSliderStaysInside()
{
    QFETCH(int, dy);
    QFETCH(int, expected);
    CGeometryObject* rheostat = m_f->place(3506);
    const int before = rheostat->m_ptPoints[4].x();
    m_f->drag(rheostat, 4, QPoint(250, dy));
    const Points p = points(rheostat);
    // Within the rectangle's last unit: a floating frame spans h - 1.
    QVERIFY2(std::abs(p[4].y() - p[0].y() - expected) <= 1, qPrintable(QString::number(p[4].y() - p[0].y())));
    QCOMPARE(p[4].x() - before, 250);
}

void tst_PhysicsDrags::pendulumBobRange_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<double>("share"); // of the string from its top to the bob's centre
    QTest::newRow("up to the top: the bob at half the string") << QPoint(0, -5000) << 0.5;
    QTest::newRow("just past the end: no bob") << QPoint(0, 700) << 1.0;
    QTest::newRow("far past the end: no bob") << QPoint(0, 5000) << 1.0;
    QTest::newRow("within the lower half") << QPoint(0, 200) << 0.85;
}

void tst_PhysicsDrags::pendulumBobRange()
{
    QFETCH(QPoint, delta);
    QFETCH(double, share);
    CGeometryObject* pendulum = m_f->place(3134);
    m_f->drag(pendulum, 2, delta);
    const Points p = points(pendulum);
    const double string = std::hypot(p[1].x() - p[0].x(), p[1].y() - p[0].y());
    const double at = std::hypot(p[2].x() - p[0].x(), p[2].y() - p[0].y());
    QVERIFY2(std::abs(at / string - share) < 0.01, qPrintable(QString::number(at / string)));
}

void tst_PhysicsDrags::cartBodyIsItsHull()
{
    auto* cart = dynamic_cast<CDrawObject_Physics_Mechanics_Dolly*>(m_f->place(3107));
    QVERIFY(cart);
    const QVector<QPointF> hull = cart->GetBodyHull();
    QVERIFY(hull.size() >= 3 && hull.size() <= 8);
    // Convex, turning one way, with no three points on a line.
    const int n = hull.size();
    int sign = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF a = hull[i], b = hull[(i + 1) % n], c = hull[(i + 2) % n];
        const double cross = (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
        QVERIFY2(std::abs(cross) > 1e-9, qPrintable(QStringLiteral("vertices %1-%2 collinear").arg(i).arg((i + 2) % n)));
        const int s = cross > 0 ? 1 : -1;
        QVERIFY(sign == 0 || s == sign);
        sign = s;
    }
}

// The cannon ball of the toolbox is a circle of two points, its centre and
// its radius point: the radius handle it shows sizes it.
void tst_PhysicsDrags::cannonBallRadiusHandle()
{
    CGeometryObject* ball = m_f->place(6031);
    QVERIFY(ball);
    QCOMPARE(ball->GetPointCount(), 2);
    QCOMPARE(ball->GetDragTagPoint(nullptr), 2);
    const Points before = points(ball);
    const int radius = before[1].x() - before[0].x();
    m_f->drag(ball, 1, QPoint(400, 0));
    const Points p = points(ball);
    QCOMPARE(p[1].y(), p[0].y());
    QCOMPARE(p[1].x() - p[0].x(), radius + 400);
}

QTEST_MAIN(tst_PhysicsDrags)
#include "tst_physicsdrags.moc"
