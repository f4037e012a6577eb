/*
 * Saves and loads the circuit links of lab objects as tagged blocks, and turns the elements drawn
 * in an area into a circuit of nodes and records for the solver. Solve collects the elements,
 * gives their terminals join points, merges the points that hot joins tie together and makes each
 * merged set a node. Ids follow list order and mean something only within the solve that gave
 * them, which m_nSolve marks. Changed does no solving: it marks the result stale and repaints.
 */
#include "simulation/circuitworld.h"

#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "layout/paratypesetarea.h"
#include "layout/simulationhost.h"
#include "simulation/circuitelement.h"

#include <QtCore/QHash>
#include <QtCore/QIODevice>
#include <QtCore/QSet>
#include <QtCore/QVector>

#include <numeric>

// --- item -----------------------------------------------------------------------

bool Engine_Circuit_Item::read(QIODevice *pDevice, qint64 nEnd)
{
    CLoadFileBlockTag cursor(nEnd);
    quint16 tag = 0;
    quint32 length = 0;
    while (cursor.Next(pDevice, tag, length)) {
        // The links are five 32-bit numbers, hence the 20 bytes that must be left.
        if (tag == DX_TAG_CIRCUIT_LINKS) {
            if (cursor.BytesLeft(pDevice) < 20)
                return false;
            qint32 v[5] = {};
            for (qint32 &x : v)
                if (!DxRead(pDevice, x))
                    return false;
            // Next comes before pre for both the neighbours and the nodes; write uses the same
            // order, and swapping one side alone would reverse the element.
            m_pBase->m_nID = v[0];
            m_pBase->m_nNextBase = v[1];
            m_pBase->m_nPreBase = v[2];
            m_pBase->m_nNextNode = v[3];
            m_pBase->m_nPreNode = v[4];
        } else if (tag == DX_TAG_CIRCUIT_NODES) {
            // Both counts precede both lists. The size check below adds them in 64 bits, so two
            // huge counts cannot wrap round to a small sum.
            qint32 id = 0, in = 0, out = 0;
            if (!DxRead(pDevice, id) || !DxRead(pDevice, in) || !DxRead(pDevice, out))
                return false;
            // The lists must lie within the block.
            if (in < 0 || out < 0 || (qint64(in) + out) * 4 > cursor.BytesLeft(pDevice))
                return false;
            m_pNode->m_nID = id;
            for (std::vector<int> *list : {&m_pNode->m_vecIn, &m_pNode->m_vecOut}) {
                const qint32 count = list == &m_pNode->m_vecIn ? in : out;
                for (qint32 i = 0; i < count; ++i) {
                    qint32 x = 0;
                    if (!DxRead(pDevice, x))
                        return false;
                    list->push_back(x);
                }
            }
        } else {
            // An unknown block is not a failure: the global flag records it and the loop goes on.
            g_bMissingHigherInfo = true;
        }
    }
    return true;
}

void Engine_Circuit_Item::write(QIODevice *pDevice) const
{
    CSaveFileBlockTag block;
    // Wires are nodes; every other object an element with its links.
    if (m_nKind != Passive && m_nKind != Source) {
        const CircuitNode &n = *m_pNode;
        // The length goes out ahead of the data, so it must match what follows: three numbers and
        // the lists, for example 12 + 4 * 3 = 24 bytes for two ids in and one out.
        block.Begin(pDevice, DX_TAG_CIRCUIT_NODES, quint32(12 + 4 * (n.m_vecIn.size() + n.m_vecOut.size())));
        DxWrite<qint32>(pDevice, n.m_nID);
        DxWrite<qint32>(pDevice, qint32(n.m_vecIn.size()));
        DxWrite<qint32>(pDevice, qint32(n.m_vecOut.size()));
        for (int id : n.m_vecIn)
            DxWrite<qint32>(pDevice, id);
        for (int id : n.m_vecOut)
            DxWrite<qint32>(pDevice, id);
    } else {
        const CircuitBase &b = *m_pBase;
        block.Begin(pDevice, DX_TAG_CIRCUIT_LINKS, 20);
        for (int v : {b.m_nID, b.m_nNextBase, b.m_nPreBase, b.m_nNextNode, b.m_nPreNode})
            DxWrite<qint32>(pDevice, v);
    }
    block.End();
    DxWriteEndMark(pDevice);
}

// --- world ----------------------------------------------------------------------

Engine_Circuit_World::Engine_Circuit_World(CDXParaTypesetArea *pArea) : m_pArea(pArea), m_pCircuit(new Circuit2D) {}

Engine_Circuit_World::~Engine_Circuit_World() { delete m_pCircuit; }

bool Engine_Circuit_World::read(QIODevice *) { return true; }

void Engine_Circuit_World::write(QIODevice *pDevice) const { DxWriteEndMark(pDevice); }

namespace {

// The live elements of an area (groups entered) and the groups whose joins
// tie them, each once, in list order.
struct LabContents
{
    QVector<CDXCircuitElement *> elements;
    // Position of each object in elements; it also serves as the set of objects already collected.
    QHash<CGeometryObject *, int> index;
    QVector<CGeometryCombo *> groups;

    void addGroup(CGeometryCombo *g)
    {
        if (g && !groups.contains(g))
            groups.append(g);
    }
    void collect(CDrawObject *p, int depth = 0)
    {
        // The depth limit bounds the recursion; groups nested more than 32 deep contribute
        // nothing.
        if (!p || depth > 32)
            return;
        if (auto *g = dynamic_cast<CGeometryCombo *>(p)) {
            addGroup(g);
            for (CGeometryObject *m : g->Members())
                collect(m, depth + 1);
            return;
        }
        auto *e = dynamic_cast<CDXCircuitElement *>(p);
        if (!e || index.contains(e->CircuitObject()))
            return;
        index.insert(e->CircuitObject(), elements.size());
        elements.append(e);
        // An element reached directly may still have a combo parent, and that group's joins are
        // needed too.
        addGroup(dynamic_cast<CGeometryCombo *>(e->CircuitObject()->GetComboParent()));
    }
};

struct Joiner
{
    // A union-find forest: a point that is its own parent is the root of its set.
    std::vector<int> parent;
    int add()
    {
        parent.push_back(int(parent.size()));
        return parent.back();
    }
    int find(int a)
    {
        // Each step also points the entry at its grandparent, which shortens later searches. With
        // 3 -> 2 -> 1 -> 0, find(3) links 3 to 1 and returns 0.
        while (parent[size_t(a)] != a)
            a = parent[size_t(a)] = parent[size_t(parent[size_t(a)])];
        return a;
    }
    // Uniting two points of the same set sets a root to itself, so repeated joins and closed loops
    // do no harm.
    void unite(int a, int b) { parent[size_t(find(a))] = find(b); }
};

} // namespace

void Engine_Circuit_World::Solve()
{
    Circuit2D &c = *m_pCircuit;
    // Clearing comes before the area test, so a world without an area ends up with an empty
    // solver, not with old results.
    c.Clear();
    m_bDirty = false;
    ++m_nSolve;
    if (!m_pArea)
        return;
    LabContents lab;
    for (const QVector<CDrawObject *> *list : {&m_pArea->m_arrFloatObject, &m_pArea->m_arrBackObject, &m_pArea->m_arrAroundObject})
        for (CDrawObject *p : *list)
            lab.collect(p);

    // One join point per terminal (two per element, one per wire), merged
    // along every hot join between two elements of the lab.
    Joiner joiner;
    // The first join point of each element. A source, a wire and a resistor in that order get
    // points 0 and 1, then 2, then 3 and 4, so first holds 0, 2, 3.
    QVector<int> first(lab.elements.size());
    for (int i = 0; i < lab.elements.size(); ++i) {
        first[i] = joiner.add();
        if (lab.elements[i]->IsTwoTerminal())
            joiner.add();
    }
    // Translates one end of a hot join into a join point; -1 when the object is not a collected
    // element or the point is no terminal of it.
    auto terminal = [&](CGeometryObject *o, bool container, int point) {
        const auto at = lab.index.constFind(o);
        if (at == lab.index.constEnd())
            return -1;
        const int t = lab.elements[*at]->CircuitTerminal(container, point);
        return t < 0 ? -1 : first[*at] + t;
    };
    for (CGeometryCombo *g : qAsConst(lab.groups))
        for (const CHotJoin *join : qAsConst(g->m_listHotJoin)) {
            if (!join)
                continue;
            const int a = terminal(join->m_pContainer, true, join->m_nContainerPoint);
            const int b = terminal(join->m_pActor, false, join->m_nActorPoint);
            if (a >= 0 && b >= 0)
                joiner.unite(a, b);
        }

    // Nodes in order of first use.
    QHash<int, int> nodeOf;
    std::vector<CircuitNode> nodes;
    // Gives the node of a join point's set, creating it on first use. All merging must be finished
    // by now, since a later unite could change the root the id is stored under.
    auto node = [&](int key) {
        const int root = joiner.find(key);
        auto at = nodeOf.constFind(root);
        if (at != nodeOf.constEnd())
            return *at;
        const int id = int(nodes.size());
        nodes.emplace_back();
        nodes.back().m_nID = id;
        nodeOf.insert(root, id);
        return id;
    };
    int nextId = 0;
    for (int i = 0; i < lab.elements.size(); ++i) {
        CDXCircuitElement *e = lab.elements[i];
        if (!e->IsTwoTerminal()) {
            // A wire is no record of the solver, so an id from an earlier solve or a file must not
            // survive.
            e->Record().m_nID = -1;
            continue;
        }
        CircuitBase &r = e->Record();
        e->PrepareRecord();
        r.m_nType = e->m_item.m_nKind == Engine_Circuit_Item::Source ? 1 : 0;
        // Connections are expressed by nodes alone; neighbour links left from a loaded file would
        // describe an older layout.
        r.m_nPreBase = r.m_nNextBase = -1;
        r.m_nPreNode = node(first[i]);
        r.m_nNextNode = node(first[i] + 1);
        // Counted over two-terminal elements only, in the order AddObject is called below, so this
        // id matches the one the solver gives.
        r.m_nID = nextId++;
        e->m_item.m_nSolve = m_nSolve;
        // Positive current runs from pre to next: it leaves the pre node and enters the next node.
        nodes[size_t(r.m_nPreNode)].m_vecOut.push_back(r.m_nID);
        nodes[size_t(r.m_nNextNode)].m_vecIn.push_back(r.m_nID);
    }
    for (CircuitNode &n : nodes)
        c.AddNode(&n);
    for (CDXCircuitElement *e : qAsConst(lab.elements))
        if (e->IsTwoTerminal()) {
            CircuitBase copy = e->Record();
            c.AddObject(&copy);
        }
    // A wire's own node is the one its conductor belongs to.
    for (int i = 0; i < lab.elements.size(); ++i) {
        // A wire that meets no two-terminal element gets its node only here, after the solver was
        // filled; that node has empty lists and an id beyond those handed over.
        CDXCircuitElement *e = lab.elements[i];
        if (!e->IsTwoTerminal())
            e->Node() = nodes[size_t(node(first[i]))];
    }
    c.CreateNode();
    c.CreateCurrentMatrix();
}

void Engine_Circuit_World::Changed()
{
    // While the lab is stopped, changes are not even marked.
    if (!m_bRunning)
        return;
    m_bDirty = true;
    DXSimulationRepaint(m_pArea);
}

Engine_Circuit_World *DXCircuitWorldOf(CDrawObject *pObject)
{
    // A null object, or one whose parent area is of another kind, gives null.
    auto *pArea = dynamic_cast<CDXParaTypesetArea *>(pObject ? pObject->GetParentAreaObject() : nullptr);
    return pArea ? pArea->m_pCircuitWorld : nullptr;
}
