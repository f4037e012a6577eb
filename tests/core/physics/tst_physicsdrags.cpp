// Handle drags of the physics objects on their working points: what each
// keeps while its frame or an end moves.
#include "../shapes/shapefixture.h"

#include "physics/physicsobjects.h"

#include <QtTest>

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
    void boxTerminalsStayInside();
    void tickerDotsKeepApart();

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

QTEST_MAIN(tst_PhysicsDrags)
#include "tst_physicsdrags.moc"
