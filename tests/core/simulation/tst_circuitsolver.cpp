// The circuit solver against an Eigen nodal solve and ngspice's operating
// point, its node making and its guards, the lab frame's world and the
// item records.

#include "circuitfixture.h"

#include "foundation/drawobjectfactory.h"
#include "simulation/circuitlab.h"
#include "simulation/circuitworld.h"

#include <Eigen/Dense>

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

// One element of a netlist: a source of EMF value from node a (+) to node
// b, or a resistor of value ohms.
struct Element
{
    bool source;
    int a, b;
    double value;
};

struct Netlist
{
    int nodes = 0;
    QVector<Element> elements;
};

struct Solution
{
    QVector<double> potentials;  // by node, the solver's ground at 0
    QVector<double> currents;    // by element, pre to next
    QVector<bool> reading;       // by element
};

} // namespace

Q_DECLARE_METATYPE(Netlist)

namespace {

// The product: records with their nodes given.
Solution productSolve(const Netlist &net)
{
    Circuit2D c;
    for (int i = 0; i < net.nodes; ++i) {
        CircuitNode n;
        c.AddNode(&n);
    }
    QVector<CircuitBase> own;
    for (const Element &e : net.elements) {
        CircuitBase r;
        r.m_nType = e.source ? 1 : 0;
        (e.source ? r.m_dVoltage : r.m_dResistance) = e.value;
        r.m_nPreNode = e.a;
        r.m_nNextNode = e.b;
        c.AddObject(&r);
        own.append(r);
    }
    c.CreateNode();
    c.CreateCurrentMatrix();
    Solution s;
    for (const CircuitNode &n : c.m_vecNode)
        s.potentials.append(n.m_dPotential);
    for (CircuitBase &r : own) {
        s.currents.append(c.Record(r.m_nID)->m_dCurrent);
        r.readresult(&c);
        s.reading.append(r.m_bReading);
    }
    return s;
}

// Each part grounded at the next node of its first source.
QVector<int> groundsOf(const Netlist &net, QVector<int> &part)
{
    part.resize(net.nodes);
    std::iota(part.begin(), part.end(), 0);
    std::function<int(int)> find = [&](int x) { return part[x] == x ? x : part[x] = find(part[x]); };
    for (const Element &e : net.elements)
        part[find(e.a)] = find(e.b);
    for (int i = 0; i < net.nodes; ++i)
        part[i] = find(i);
    QVector<int> ground(net.nodes, -1);
    for (const Element &e : net.elements)
        if (e.source && ground[part[e.a]] < 0)
            ground[part[e.a]] = e.b;
    return ground;
}

// Classic modified nodal analysis with Eigen: conductances stamped, one
// extra unknown per source current.
Solution eigenSolve(const Netlist &net)
{
    QVector<int> part;
    const QVector<int> ground = groundsOf(net, part);
    Solution s;
    s.potentials.fill(0.0, net.nodes);
    const int sources = int(std::count_if(net.elements.begin(), net.elements.end(), [](const Element &e) { return e.source; }));
    const int n = net.nodes + sources;
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(n, n);
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n);
    int k = net.nodes;
    for (const Element &e : net.elements) {
        if (e.source) {
            m(e.a, k) += 1;
            m(e.b, k) -= 1;
            m(k, e.a) += 1;
            m(k, e.b) -= 1;
            rhs(k) = e.value;
            ++k;
        } else {
            const double g = 1.0 / e.value;
            m(e.a, e.a) += g;
            m(e.b, e.b) += g;
            m(e.a, e.b) -= g;
            m(e.b, e.a) -= g;
        }
    }
    // Grounds replace their node's row; floating nodes are pinned at 0.
    for (int v = 0; v < net.nodes; ++v) {
        const int g = ground[part[v]];
        if (g == v || g < 0) {
            m.row(v).setZero();
            m(v, v) = 1;
            rhs(v) = 0;
        }
    }
    const Eigen::VectorXd x = m.fullPivLu().solve(rhs);
    for (int v = 0; v < net.nodes; ++v)
        s.potentials[v] = x(v);
    for (const Element &e : net.elements) {
        const bool live = ground[part[e.a]] >= 0;
        s.reading.append(live);
        s.currents.append(e.source || !live ? 0.0 : (x(e.a) - x(e.b)) / e.value);
    }
    return s;
}

// ngspice's operating point of the netlist, node voltages against the
// grounds above; false when ngspice is not there.
bool spiceSolve(const Netlist &net, QVector<double> &potentials, QString &error)
{
    QVector<int> part;
    const QVector<int> ground = groundsOf(net, part);
    auto name = [&](int v) { return ground[part[v]] == v ? QStringLiteral("0") : QStringLiteral("n%1").arg(v); };
    QString text = QStringLiteral("lab\n");
    for (int i = 0; i < net.elements.size(); ++i) {
        const Element &e = net.elements[i];
        text += QStringLiteral("%1%2 %3 %4 %5\n")
                    .arg(e.source ? "V" : "R")
                    .arg(i)
                    .arg(name(e.a), name(e.b))
                    .arg(e.value, 0, 'g', 17);
    }
    text += QStringLiteral(".control\nop\nprint all\n.endc\n.end\n");
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("lab.cir")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toLatin1());
    file.close();
    QProcess spice;
    spice.start(QStringLiteral("ngspice"), {QStringLiteral("-b"), file.fileName()});
    if (!spice.waitForStarted(5000) || !spice.waitForFinished(30000))
        return false;
    const QString out = QString::fromLocal8Bit(spice.readAllStandardOutput());
    potentials.fill(0.0, net.nodes);
    QRegularExpression line(QStringLiteral("^(?:v\\()?n(\\d+)\\)? = (\\S+)$"), QRegularExpression::MultilineOption);
    auto it = line.globalMatch(out);
    int found = 0;
    while (it.hasNext()) {
        const auto m = it.next();
        potentials[m.captured(1).toInt()] = m.captured(2).toDouble();
        ++found;
    }
    if (found == 0)
        error = out;
    return true;
}

Netlist net(int nodes, QVector<Element> elements) { return Netlist{nodes, std::move(elements)}; }
Element V(int a, int b, double e) { return {true, a, b, e}; }
Element R(int a, int b, double r) { return {false, a, b, r}; }

// A ladder of n rungs: series 1 ohm, shunt 2 ohms, driven by 10 V.
Netlist ladder(int rungs)
{
    Netlist n;
    n.nodes = rungs + 1;
    n.elements.append(V(1, 0, 10.0));
    for (int k = 1; k <= rungs; ++k) {
        if (k < rungs)
            n.elements.append(R(k, k + 1, 1.0));
        n.elements.append(R(k, 0, 2.0));
    }
    return n;
}

bool near(double a, double b, double rel)
{
    return std::abs(a - b) <= rel * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

} // namespace

class tst_CircuitSolver : public QObject
{
    Q_OBJECT

private slots:
    void netlistsAgainstIndependentSolves_data();
    void netlistsAgainstIndependentSolves();
    void linkedRecordsMakeTheirNodes_data();
    void linkedRecordsMakeTheirNodes();
    void recordsWithoutNodesGetNoReading();
    void openSplitWithdrawsOnlyWhatItLeavesOpen_data();
    void openSplitWithdrawsOnlyWhatItLeavesOpen();
    void frameKeepsItsWorld();
    void countsAreBoundByTheirBlock();
};

void tst_CircuitSolver::netlistsAgainstIndependentSolves_data()
{
    QTest::addColumn<Netlist>("netlist");
    QTest::newRow("2.5 A") << net(2, {V(0, 1, 5.0), R(0, 1, 2.0)});
    QTest::newRow("open switch 1e7") << net(2, {V(0, 1, 5.0), R(0, 1, 1e7)});
    QTest::newRow("ring through a meter") << net(4, {V(3, 0, 5.0), R(0, 1, 1.0), R(1, 2, 0.1), R(2, 3, 1e-6)});
    QTest::newRow("ladder 10") << ladder(10);
    QTest::newRow("sources in series") << net(3, {V(1, 0, 3.0), V(2, 1, 2.0), R(2, 0, 5.0)});
    QTest::newRow("two loops") << net(4, {V(1, 0, 10.0), R(1, 2, 2.0), R(2, 0, 4.0), R(2, 3, 3.0), V(3, 0, 5.0)});
    QTest::newRow("meters across a lamp") << net(4, {V(1, 0, 6.0), R(1, 2, 1e-6), R(2, 3, 1.0), R(2, 3, 1e4), R(3, 0, 2.0)});
    QTest::newRow("floating part") << net(5, {V(1, 0, 4.0), R(1, 0, 8.0), R(2, 3, 1.0), R(3, 4, 2.0), R(4, 2, 3.0)});
    QTest::newRow("source-free") << net(3, {R(0, 1, 1.0), R(1, 2, 1.0), R(2, 0, 1.0)});
}


void tst_CircuitSolver::netlistsAgainstIndependentSolves()
{
    QFETCH(Netlist, netlist);
    const Solution got = productSolve(netlist);
    const Solution want = eigenSolve(netlist);
    for (int i = 0; i < netlist.elements.size(); ++i) {
        QCOMPARE(got.reading[i], want.reading[i]);
        if (!netlist.elements[i].source && want.reading[i])
            QVERIFY2(near(got.currents[i], want.currents[i], 1e-9),
                     qPrintable(QStringLiteral("element %1: %2 A against %3 A").arg(i).arg(got.currents[i]).arg(want.currents[i])));
        if (!want.reading[i])
            QCOMPARE(got.currents[i], 0.0);
    }
    for (int v = 0; v < netlist.nodes; ++v)
        QVERIFY2(near(got.potentials[v], want.potentials[v], 1e-9),
                 qPrintable(QStringLiteral("node %1: %2 V against %3 V").arg(v).arg(got.potentials[v]).arg(want.potentials[v])));
    // ngspice takes the parts that have a source.
    if (std::find(want.reading.begin(), want.reading.end(), false) != want.reading.end())
        return;
    QVector<double> spice;
    QString error;
    if (!spiceSolve(netlist, spice, error))
        QSKIP("ngspice is not installed");
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (int v = 0; v < netlist.nodes; ++v)
        QVERIFY2(near(got.potentials[v], spice[v], 1e-5),
                 qPrintable(QStringLiteral("node %1: %2 V against ngspice %3 V").arg(v).arg(got.potentials[v]).arg(spice[v])));
}


void tst_CircuitSolver::linkedRecordsMakeTheirNodes_data()
{
    QTest::addColumn<QVector<int>>("order");
    // The 1 + 4 ohm chain between two given nodes, added in every order.
    QVector<int> order = {0, 1, 2};
    do {
        QTest::newRow(qPrintable(QStringLiteral("%1%2%3").arg(order[0]).arg(order[1]).arg(order[2]))) << order;
    } while (std::next_permutation(order.begin(), order.end()));
}


void tst_CircuitSolver::linkedRecordsMakeTheirNodes()
{
    QFETCH(QVector<int>, order);
    Circuit2D c;
    CircuitNode n0, n1;
    c.AddNode(&n0);
    c.AddNode(&n1);
    // 0 the source, 1 the 1 ohm, 2 the 4 ohm; ids are given as they are added.
    CircuitBase rec[3];
    rec[0].m_nType = 1;
    rec[0].m_dVoltage = 5.0;
    rec[1].m_dResistance = 1.0;
    rec[2].m_dResistance = 4.0;
    for (int i : order)
        c.AddObject(&rec[i]);
    auto copy = [&](int i) { return c.Record(rec[i].m_nID); };
    copy(0)->m_nPreNode = 0;
    copy(0)->m_nNextNode = 1;
    copy(1)->m_nPreNode = 0;
    copy(1)->m_nNextBase = rec[2].m_nID;
    copy(2)->m_nPreBase = rec[1].m_nID;
    copy(2)->m_nNextNode = 1;
    c.CreateNode();
    QCOMPARE(int(c.m_vecNode.size()), 3);
    QCOMPARE(copy(1)->m_nNextNode, copy(2)->m_nPreNode);
    c.CreateCurrentMatrix();
    for (int i : {1, 2}) {
        rec[i].readresult(&c);
        QVERIFY2(near(rec[i].m_dCurrent, 1.0, 1e-12), qPrintable(QString::number(rec[i].m_dCurrent)));
    }
    QVERIFY(near(rec[2].m_dVoltage, 4.0, 1e-12));
    // Solving again adds no node and gives the same.
    c.CreateNode();
    c.CreateCurrentMatrix();
    QCOMPARE(int(c.m_vecNode.size()), 3);
    rec[1].readresult(&c);
    QVERIFY(near(rec[1].m_dCurrent, 1.0, 1e-12));

    // The ring linked by next neighbours only: four nodes, and the current
    // flows against the records' direction.
    Circuit2D ring;
    CircuitBase r[4];
    r[0].m_nType = 1;
    r[0].m_dVoltage = 5.0;
    const double ohms[] = {1.0, 0.1, 1e-6};
    for (int i = 1; i < 4; ++i)
        r[i].m_dResistance = ohms[i - 1];
    for (CircuitBase &b : r)
        ring.AddObject(&b);
    for (int i = 0; i < 4; ++i)
        ring.Record(i)->m_nNextBase = (i + 1) % 4;
    ring.CreateNode();
    QCOMPARE(int(ring.m_vecNode.size()), 4);
    ring.CreateCurrentMatrix();
    for (int i = 1; i < 4; ++i) {
        r[i].readresult(&ring);
        QVERIFY2(std::abs(r[i].m_dCurrent + 4.54545) < 1e-5, qPrintable(QString::number(r[i].m_dCurrent)));
    }
}


void tst_CircuitSolver::recordsWithoutNodesGetNoReading()
{
    // A source whose ids name no node, a resistor with a node id past the
    // last: nothing is written outside the system and neither reads.
    Circuit2D c;
    CircuitNode n;
    c.AddNode(&n);
    CircuitBase source, wild, same;
    source.m_nType = 1;
    source.m_dVoltage = 5.0;
    source.m_nPreNode = -1;
    source.m_nNextNode = -7;
    wild.m_dResistance = 1.0;
    wild.m_nPreNode = 0;
    wild.m_nNextNode = 99;
    c.AddObject(&source);
    c.AddObject(&wild);
    c.Record(0)->m_nPreNode = -1;
    c.Record(0)->m_nNextNode = -7;
    c.Record(1)->m_nNextNode = 99;
    c.CreateCurrentMatrix();
    for (CircuitBase *b : {&source, &wild}) {
        b->readresult(&c);
        QVERIFY(!b->m_bReading);
        QCOMPARE(b->m_dCurrent, 0.0);
    }
    // Both terminals on one node: no current, and the solve stays finite.
    Circuit2D loop;
    CircuitNode a, b2;
    loop.AddNode(&a);
    loop.AddNode(&b2);
    CircuitBase v, r;
    v.m_nType = 1;
    v.m_dVoltage = 2.0;
    v.m_nPreNode = 0;
    v.m_nNextNode = 1;
    same.m_dResistance = 3.0;
    same.m_nPreNode = same.m_nNextNode = 0;
    r.m_dResistance = 2.0;
    r.m_nPreNode = 0;
    r.m_nNextNode = 1;
    for (CircuitBase *p : {&v, &same, &r})
        loop.AddObject(p);
    loop.CreateCurrentMatrix();
    same.readresult(&loop);
    r.readresult(&loop);
    QVERIFY(same.m_bReading);
    QCOMPARE(same.m_dCurrent, 0.0);
    QVERIFY(near(r.m_dCurrent, 1.0, 1e-12));
    // Two different sources side by side: singular, no reading anywhere.
    Circuit2D clash;
    CircuitNode p0, p1;
    clash.AddNode(&p0);
    clash.AddNode(&p1);
    CircuitBase s1, s2, load;
    for (CircuitBase *s : {&s1, &s2}) {
        s->m_nType = 1;
        s->m_nPreNode = 0;
        s->m_nNextNode = 1;
    }
    s1.m_dVoltage = 2.0;
    s2.m_dVoltage = 3.0;
    load.m_dResistance = 1.0;
    load.m_nPreNode = 0;
    load.m_nNextNode = 1;
    for (CircuitBase *p : {&s1, &s2, &load})
        clash.AddObject(p);
    clash.CreateCurrentMatrix();
    load.readresult(&clash);
    QVERIFY(!load.m_bReading);
    QVERIFY(std::isfinite(load.m_dVoltage));
}


void tst_CircuitSolver::openSplitWithdrawsOnlyWhatItLeavesOpen_data()
{
    QTest::addColumn<Netlist>("netlist");
    QTest::addColumn<QVector<bool>>("reading");
    QTest::addColumn<QVector<double>>("currents"); // of the reading passive records
    // Two equal sources side by side share the resistor's 2.5 A in a way
    // no equation fixes: only they go without a reading.
    QTest::newRow("equal sources side by side") << net(2, {V(0, 1, 5.0), V(0, 1, 5.0), R(0, 1, 2.0)})
                                                << QVector<bool>{false, false, true} << QVector<double>{0, 0, 2.5};
    // Two wires of no resistance side by side split their current openly;
    // the resistor in series with them reads.
    QTest::newRow("two bare wires side by side")
        << net(3, {V(1, 0, 6.0), R(1, 2, 0.0), R(1, 2, 0.0), R(2, 0, 3.0)}) << QVector<bool>{true, false, false, true}
        << QVector<double>{0, 0, 0, 2.0};
    // Contradicting sources: nothing reads.
    QTest::newRow("sources that disagree") << net(2, {V(0, 1, 2.0), V(0, 1, 3.0), R(0, 1, 1.0)})
                                           << QVector<bool>{false, false, false} << QVector<double>{0, 0, 0};
}

void tst_CircuitSolver::openSplitWithdrawsOnlyWhatItLeavesOpen()
{
    QFETCH(Netlist, netlist);
    QFETCH(QVector<bool>, reading);
    QFETCH(QVector<double>, currents);
    const Solution got = productSolve(netlist);
    for (int i = 0; i < netlist.elements.size(); ++i) {
        QVERIFY2(got.reading[i] == reading[i], qPrintable(QStringLiteral("element %1").arg(i)));
        if (!netlist.elements[i].source && reading[i])
            QVERIFY2(near(got.currents[i], currents[i], 1e-12), qPrintable(QString::number(got.currents[i])));
    }
}

void tst_CircuitSolver::frameKeepsItsWorld()
{
    CircuitLab lab;
    Engine_Circuit_World *world = lab.world();
    QVERIFY(world);
    QCOMPARE(lab.frame->m_pCircuit, world->m_pCircuit);
    auto *r = lab.add(130, QPoint(500, 500));
    lab.frame->Init2();
    QCOMPARE(lab.world(), world);
    QCOMPARE(r->GetParentAreaObject(), static_cast<CDrawObject *>(lab.frame->ActiveArea()));
    // Started with nothing joined: nothing to show, nothing fails.
    CircuitLab empty;
    empty.frame->ActiveWorldStart();
    QCOMPARE(empty.world()->m_bRunning, quint8(1));
    QCOMPARE(empty.world()->m_pCircuit->m_nVariables, 0);
}



void tst_CircuitSolver::countsAreBoundByTheirBlock()
{
    // A node record that claims more ids than its block holds is refused
    // whole; a links record cut short too.
    for (const QByteArray &payload : {QByteArray::fromHex("0100000000f0ff7f0100000005000000"),
                                      QByteArray::fromHex("01000000ffffffff00000000"),
                                      QByteArray::fromHex("0100000002000000")}) {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        const bool nodes = payload.size() != 8;
        DxWrite<quint16>(&b, nodes ? DX_TAG_CIRCUIT_NODES : DX_TAG_CIRCUIT_LINKS);
        DxWrite<quint32>(&b, quint32(payload.size()));
        b.write(payload);
        DxWriteEndMark(&b);
        b.close();
        b.open(QIODevice::ReadOnly);
        Engine_Circuit_Item item;
        QVERIFY(!item.read(&b, b.size()));
        QVERIFY(item.m_pNode->m_vecIn.empty() && item.m_pNode->m_vecOut.empty());
    }
}


QTEST_MAIN(tst_CircuitSolver)
#include "tst_circuitsolver.moc"
