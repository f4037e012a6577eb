// Resistor ladders of 10, 40 and 100 elements (a 10 V source, series 1 ohm
// and shunt 2 ohm rungs), solved in the same run by:
// - the solver alone (records with their nodes, CreateNode and the solve);
// - the lab as a slider drag solves it: the frame's world building its
//   solver from live resistors and their hot joins, then solving;
// - Eigen's partial-pivot LU of the same modified nodal system (stamping
//   included), the reference.
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "simulation/circuitelement.h"
#include "simulation/circuitlab.h"
#include "simulation/circuitworld.h"

#include <Eigen/Dense>

#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRepeats = 7; // best of, against noise

struct Element
{
    bool source;
    int a, b;
    double value;
};

// n elements: the source and n - 1 resistors.
std::vector<Element> ladder(int n, int &nodes)
{
    std::vector<Element> e{{true, 1, 0, 10.0}};
    int node = 1;
    while (int(e.size()) < n) {
        e.push_back({false, node, 0, 2.0});
        if (int(e.size()) < n) {
            e.push_back({false, node, node + 1, 1.0});
            ++node;
        }
    }
    nodes = node + 1;
    return e;
}

double solverOnly(const std::vector<Element> &net, int nodes)
{
    Circuit2D c;
    for (int i = 0; i < nodes; ++i) {
        CircuitNode n;
        c.AddNode(&n);
    }
    for (const Element &e : net) {
        CircuitBase r;
        r.m_nType = e.source ? 1 : 0;
        (e.source ? r.m_dVoltage : r.m_dResistance) = e.value;
        r.m_nPreNode = e.a;
        r.m_nNextNode = e.b;
        c.AddObject(&r);
    }
    c.CreateNode();
    c.CreateCurrentMatrix();
    return c.m_vecNode[1].m_dPotential;
}

double eigenLu(const std::vector<Element> &net, int nodes)
{
    const int sources = 1;
    const int n = nodes + sources;
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(n, n);
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n);
    int k = nodes;
    for (const Element &e : net) {
        if (e.source) {
            m(e.a, k) += 1;
            m(e.b, k) -= 1;
            m(k, e.a) += 1;
            m(k, e.b) -= 1;
            rhs(k++) = e.value;
        } else {
            const double g = 1.0 / e.value;
            m(e.a, e.a) += g;
            m(e.b, e.b) += g;
            m(e.a, e.b) -= g;
            m(e.b, e.a) -= g;
        }
    }
    m.row(0).setZero();
    m(0, 0) = 1;
    rhs(0) = 0;
    const Eigen::VectorXd x = m.partialPivLu().solve(rhs);
    return x(1);
}

// The same ladder as live elements of a lab frame, joined terminal to
// terminal; joins at a shared node chain through its first terminal.
struct LadderLab
{
    CDXDraTypesetArea root;
    CDrawObject_Active_Circuit *frame = nullptr;

    LadderLab(const std::vector<Element> &net, int nodes)
    {
        auto *f = new CFontDescr;
        f->m_Font.setPointSizeF(12.0);
        root.m_arrFontDescr.append(f);
        root.Init(0);
        frame = static_cast<CDrawObject_Active_Circuit *>(DXCreateDrawObject(8010));
        frame->m_pParent = &root;
        root.m_arrFloatObject.append(frame);
        frame->Init(0);
        frame->Init2();
        CDXParaTypesetArea *area = frame->ActiveArea();
        auto *group = new CGeometryCombo;
        std::vector<std::pair<CGeometryObject *, int>> first(size_t(nodes), {nullptr, -1});
        std::vector<CGeometryObject *> made;
        for (const Element &e : net) {
            auto *g = static_cast<CGeometryObject *>(DXCreateDrawObject(e.source ? 8017 : 8014));
            g->m_pParent = area;
            g->SetTextRelation(0x40);
            area->m_arrFloatObject.append(g);
            g->Init2();
            group->AddMember(g);
            for (int t = 0; t < 2; ++t) {
                const int node = t == 0 ? e.a : e.b;
                auto &f0 = first[size_t(node)];
                if (!f0.first) {
                    f0 = {g, t};
                    continue;
                }
                auto *j = new CHotJoin;
                j->m_pContainer = f0.first;
                j->m_nContainerPoint = short(f0.second);
                j->m_pActor = g;
                j->m_nActorPoint = short(t);
                group->m_listHotJoin.append(j);
            }
        }
        group->m_pParent = area;
        group->SetTextRelation(0x40);
        area->m_arrFloatObject.append(group);
        // Resistances of the rungs: the live resistor is 1 ohm; the shunts
        // are set on their records as the page would.
        int i = 0;
        for (CDrawObject *p : area->m_arrFloatObject) {
            if (p == group)
                continue;
            if (!net[size_t(i)].source)
                dynamic_cast<CDXCircuitElement *>(p)->Record().m_dResistance = net[size_t(i)].value;
            ++i;
        }
        frame->ActiveWorldStart();
    }

    double solve()
    {
        Engine_Circuit_World *w = frame->CircuitWorld();
        w->Solve();
        return w->m_pCircuit->m_vecNode.size() > 1 ? w->m_pCircuit->m_vecNode[0].m_dPotential : 0.0;
    }
};

template <typename F>
double bestMs(int loops, F &&f)
{
    double best = 1e300;
    volatile double sink = 0;
    for (int r = 0; r < kRepeats; ++r) {
        const auto t = Clock::now();
        for (int i = 0; i < loops; ++i)
            sink = sink + f();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t).count() / loops);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("%-10s %14s %14s %14s %10s\n", "elements", "solver ms", "lab solve ms", "Eigen LU ms", "solver/LU");
    for (int n : {10, 40, 100}) {
        int nodes = 0;
        const std::vector<Element> net = ladder(n, nodes);
        const double a = solverOnly(net, nodes), b = eigenLu(net, nodes);
        if (std::abs(a - b) > 1e-9 * std::max(1.0, std::abs(b))) {
            std::fprintf(stderr, "ladder %d: %g against %g\n", n, a, b);
            return 1;
        }
        LadderLab lab(net, nodes);
        const int loops = n <= 10 ? 2000 : (n <= 40 ? 200 : 40);
        const double solver = bestMs(loops, [&] { return solverOnly(net, nodes); });
        const double whole = bestMs(loops, [&] { return lab.solve(); });
        const double lu = bestMs(loops, [&] { return eigenLu(net, nodes); });
        std::printf("%-10d %14.4f %14.4f %14.4f %10.2f\n", n, solver, whole, lu, solver / lu);
    }
    return 0;
}
