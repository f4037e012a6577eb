#include "simulation/circuitsolver.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Currents below this read as none (a meter cannot show them).
constexpr double kReadingCut = 1e-4;
// A pivot this small against the largest one of the row-equilibrated
// system counts as none: the part is singular.
constexpr double kPivotTolerance = 1e-11;
// Systems whose estimated reciprocal condition lies above this are solved
// without looking for what they leave open.
constexpr double kQuickConditionFloor = 1e-12;
// Passive records below this many ohms (an ammeter, a closed switch, a
// record of no resistance) keep their current as an unknown of its own, as
// sources do, so that no conductance of a million swamps the others; the
// rest enter the node rows through their conductance.
constexpr double kCurrentUnknownBelow = 1.0;
// How far a singular system's solution may miss its right-hand side and
// still count as one (rows equilibrated to a largest entry of 1).
constexpr double kConsistencyTolerance = 1e-9;
// How small a quantity's part along the kernel must be, against its own
// size, for the quantity to be fixed by the equations.
constexpr double kDeterminedTolerance = 1e-7;

bool validId(int id, size_t count) { return id >= 0 && size_t(id) < count; }

// The solution of a part's equations and what of it the equations fix.
class PartSolution
{
public:
    // False when the system has no solution (or no finite one).
    bool Solve(Eigen::MatrixXd &a, Eigen::VectorXd &b)
    {
        if (!a.allFinite() || !b.allFinite())
            return false;
        // Each row to a largest entry of 1, so that the pivot tolerance
        // means the same in every row.
        for (Eigen::Index i = 0; i < a.rows(); ++i) {
            const double scale = a.row(i).lpNorm<Eigen::Infinity>();
            if (scale > 0) {
                a.row(i) /= scale;
                b(i) /= scale;
            }
        }
        // A well-conditioned system (every lab that can be built as drawn)
        // takes the partial-pivot LU; one near singular the rank-revealing
        // full-pivot LU, which tells what the equations leave open.
        const Eigen::PartialPivLU<Eigen::MatrixXd> quick(a);
        const auto pivots = quick.matrixLU().diagonal().cwiseAbs();
        if (pivots.minCoeff() > kPivotTolerance * pivots.maxCoeff() && quick.rcond() > kQuickConditionFloor) {
            m_x = quick.solve(b);
            return m_x.allFinite();
        }
        Eigen::FullPivLU<Eigen::MatrixXd> lu(a);
        lu.setThreshold(kPivotTolerance);
        m_x = lu.solve(b);
        if (!m_x.allFinite())
            return false;
        if (lu.isInvertible())
            return true;
        // Singular: a solution only when the equations agree; then what the
        // kernel moves is left open (the split of a current between two
        // equal sources side by side, say).
        if ((a * m_x - b).lpNorm<Eigen::Infinity>() > kConsistencyTolerance * std::max(1.0, b.lpNorm<Eigen::Infinity>()))
            return false;
        const Eigen::MatrixXd kernel = lu.kernel();
        const Eigen::HouseholderQR<Eigen::MatrixXd> qr(kernel);
        m_kernel = qr.householderQ() * Eigen::MatrixXd::Identity(kernel.rows(), kernel.cols());
        return true;
    }

    double Value(Eigen::Index i) const { return m_x(i); }
    // Whether x(i) - x(j) (x(i) alone for j < 0) is fixed by the equations.
    bool Determined(Eigen::Index i, Eigen::Index j = -1) const
    {
        if (m_kernel.cols() == 0)
            return true;
        Eigen::VectorXd along = m_kernel.row(i).transpose();
        if (j >= 0)
            along -= m_kernel.row(j).transpose();
        return along.norm() <= kDeterminedTolerance;
    }

private:
    Eigen::VectorXd m_x;
    Eigen::MatrixXd m_kernel; // orthonormal columns; none when regular
};

struct UnionFind
{
    std::vector<int> parent;
    explicit UnionFind(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    int find(int a)
    {
        while (parent[size_t(a)] != a)
            a = parent[size_t(a)] = parent[size_t(parent[size_t(a)])];
        return a;
    }
    void unite(int a, int b) { parent[size_t(find(a))] = find(b); }
};

} // namespace

// --- records ---------------------------------------------------------------------

bool CircuitBase::SetPreBase(const CircuitBase &other)
{
    if (other.m_nID == -1)
        return false;
    m_nPreBase = other.m_nID;
    m_nState = 1;
    return true;
}

bool CircuitBase::SetNextBase(const CircuitBase &other)
{
    if (other.m_nID == -1)
        return false;
    m_nNextBase = other.m_nID;
    m_nState = 2;
    return true;
}

bool CircuitBase::SetPreNode(const CircuitNode &node)
{
    if (node.m_nID == -1)
        return false;
    m_nPreNode = node.m_nID;
    m_nState = 3;
    return true;
}

bool CircuitBase::SetNextNode(const CircuitNode &node)
{
    if (node.m_nID == -1)
        return false;
    m_nNextNode = node.m_nID;
    m_nState = 4;
    return true;
}

double CircuitBase::Userdefine(double x) { return std::abs(x) < kReadingCut ? 0.0 : x; }

void CircuitBase::readresult(const Circuit2D *pSolver)
{
    const CircuitBase *copy = pSolver ? pSolver->Record(m_nID) : nullptr;
    m_bReading = copy && copy->m_bReading;
    // A source's voltage is its electromotive force, which an ideal source
    // keeps across its terminals whatever the solve.
    if (!m_bReading) {
        m_dCurrent = 0.0;
        if (m_nType != 1)
            m_dVoltage = 0.0;
        return;
    }
    m_dCurrent = Userdefine(copy->m_dCurrent);
    if (m_nType == 1)
        return;
    const CircuitNode *pre = pSolver->Node(copy->m_nPreNode);
    const CircuitNode *next = pSolver->Node(copy->m_nNextNode);
    m_dVoltage = (pre ? pre->m_dPotential : 0.0) - (next ? next->m_dPotential : 0.0);
}

void CircuitNode::readresult(const Circuit2D *pSolver)
{
    const CircuitNode *copy = pSolver ? pSolver->Node(m_nID) : nullptr;
    m_dPotential = copy ? copy->m_dPotential : 0.0;
}

int CircuitNode::IsPreVol() const { return m_vecIn.size() == 1 ? m_vecIn.front() : -1; }
int CircuitNode::IsNextVol() const { return m_vecOut.size() == 1 ? m_vecOut.front() : -1; }

// --- solver ------------------------------------------------------------------------

bool Circuit2D::AddObject(CircuitBase *pRecord)
{
    if (!pRecord)
        return false;
    pRecord->m_nID = int(m_vecBase.size());
    m_vecBase.push_back(*pRecord);
    return true;
}

bool Circuit2D::AddNode(CircuitNode *pNode)
{
    if (!pNode)
        return false;
    pNode->m_nID = int(m_vecNode.size());
    m_vecNode.push_back(*pNode);
    return true;
}

void Circuit2D::Clear()
{
    m_vecBase.clear();
    m_vecNode.clear();
    m_nVariables = 0;
}

const CircuitBase *Circuit2D::Record(int id) const
{
    if (validId(id, m_vecBase.size()) && m_vecBase[size_t(id)].m_nID == id)
        return &m_vecBase[size_t(id)];
    for (const CircuitBase &b : m_vecBase)
        if (b.m_nID == id && id != -1)
            return &b;
    return nullptr;
}

CircuitBase *Circuit2D::Record(int id) { return const_cast<CircuitBase *>(static_cast<const Circuit2D *>(this)->Record(id)); }

const CircuitNode *Circuit2D::Node(int id) const
{
    // Node ids are their places: AddNode and CreateNode number them so.
    return validId(id, m_vecNode.size()) ? &m_vecNode[size_t(id)] : nullptr;
}

void Circuit2D::UserUpdate(const CircuitBase *pRecord)
{
    CircuitBase *copy = pRecord ? Record(pRecord->m_nID) : nullptr;
    if (!copy)
        return;
    copy->m_dVoltage = pRecord->m_dVoltage;
    copy->m_dCurrent = pRecord->m_dCurrent;
    copy->m_dResistance = pRecord->m_dResistance;
}

bool Circuit2D::UpdateObject(const CircuitBase &record)
{
    CircuitBase *copy = Record(record.m_nID);
    if (!copy)
        return true;
    switch (record.m_nState) {
    case 1:
    case 2:
        if (record.m_nState == 1)
            copy->m_nPreBase = record.m_nPreBase;
        else
            copy->m_nNextBase = record.m_nNextBase;
        copy->m_dResistance = record.m_dResistance;
        copy->m_dVoltage = record.m_dVoltage;
        break;
    case 3:
        if (validId(record.m_nPreNode, m_vecNode.size())) {
            copy->m_nPreNode = record.m_nPreNode;
            m_vecNode[size_t(record.m_nPreNode)].m_dPotential = record.m_dVoltage;
        }
        break;
    case 4:
        if (validId(record.m_nNextNode, m_vecNode.size())) {
            copy->m_nNextNode = record.m_nNextNode;
            m_vecNode[size_t(record.m_nNextNode)].m_dPotential = 0.0;
        }
        break;
    default:
        break;
    }
    return true;
}

bool Circuit2D::UpdateNode(const CircuitNode &node)
{
    if (!validId(node.m_nID, m_vecNode.size()))
        return true;
    CircuitNode &copy = m_vecNode[size_t(node.m_nID)];
    if (node.m_nLastSide == 1 && !node.m_vecOut.empty()) {
        copy.m_vecOut.push_back(node.m_vecOut.back());
        copy.m_nLastSide = 1;
    } else if (node.m_nLastSide == 0 && !node.m_vecIn.empty()) {
        copy.m_vecIn.push_back(node.m_vecIn.back());
        copy.m_nLastSide = 0;
    }
    return true;
}

bool Circuit2D::CreateNode()
{
    auto newNode = [this](int in, int out) {
        CircuitNode n;
        n.m_nID = int(m_vecNode.size());
        if (in >= 0)
            n.m_vecIn.push_back(in);
        if (out >= 0)
            n.m_vecOut.push_back(out);
        n.m_nLastSide = 1;
        m_vecNode.push_back(n);
        return n.m_nID;
    };
    for (size_t i = 0; i < m_vecBase.size(); ++i) {
        CircuitBase &c = m_vecBase[i];
        const bool anchored = c.m_nPreNode != -1 || c.m_nType == 1;
        if (anchored && c.m_nNextNode == -1) {
            const int partner = c.m_nNextBase;
            const int n = newNode(c.m_nID, partner);
            m_vecBase[i].m_nNextNode = n;
            m_vecBase[i].m_nState = 4;
            if (CircuitBase *d = Record(partner)) {
                d->m_nPreNode = n;
                d->m_nState = 3;
            }
        } else if (!anchored) {
            const int partner = c.m_nPreBase;
            const int n = newNode(partner, c.m_nID);
            m_vecBase[i].m_nPreNode = n;
            m_vecBase[i].m_nState = 3;
            if (CircuitBase *d = Record(partner)) {
                d->m_nNextNode = n;
                d->m_nState = 4;
            }
        }
    }
    return true;
}

bool Circuit2D::CreateCurrentMatrix()
{
    const size_t nodes = m_vecNode.size();
    for (CircuitNode &n : m_vecNode)
        n.m_dPotential = 0.0;
    for (CircuitBase &b : m_vecBase) {
        b.m_bReading = false;
        if (b.m_nType != 1)
            b.m_dCurrent = 0.0;
    }
    m_nVariables = 0;

    // Parts: nodes joined through records that have both their nodes.
    UnionFind parts(nodes);
    std::vector<size_t> wired;
    for (size_t i = 0; i < m_vecBase.size(); ++i) {
        const CircuitBase &b = m_vecBase[i];
        if (!validId(b.m_nPreNode, nodes) || !validId(b.m_nNextNode, nodes))
            continue;
        wired.push_back(i);
        parts.unite(b.m_nPreNode, b.m_nNextNode);
    }

    std::vector<bool> done(nodes, false);
    for (size_t first : wired) {
        const int root = parts.find(m_vecBase[first].m_nPreNode);
        if (done[size_t(root)])
            continue;
        done[size_t(root)] = true;
        std::vector<size_t> records;
        for (size_t i : wired)
            if (parts.find(m_vecBase[i].m_nPreNode) == root)
                records.push_back(i);
        // Grounded once, at the next terminal of its first source; a part
        // without a source floats and shows nothing.
        int ground = -1;
        for (size_t i : records)
            if (m_vecBase[i].m_nType == 1) {
                ground = m_vecBase[i].m_nNextNode;
                break;
            }
        if (ground < 0)
            continue;
        std::vector<int> column(nodes, -1);
        int count = 0;
        for (size_t v = 0; v < nodes; ++v)
            if (parts.find(int(v)) == root)
                column[v] = count++;
        // Unknowns: the potentials, then the current of every source and of
        // every passive record of (almost) no resistance.
        std::vector<int> own(records.size(), -1);
        int unknowns = count;
        for (size_t k = 0; k < records.size(); ++k) {
            const CircuitBase &b = m_vecBase[records[k]];
            if (b.m_nType == 1 || !(std::abs(b.m_dResistance) >= kCurrentUnknownBelow))
                own[k] = unknowns++;
        }
        Eigen::MatrixXd a = Eigen::MatrixXd::Zero(unknowns, unknowns);
        Eigen::VectorXd rhs = Eigen::VectorXd::Zero(unknowns);
        // The current law at every node (a current leaves through its pre
        // terminal and enters through its next), each own current's record
        // equation, and the ground in place of its node's current law.
        for (size_t k = 0; k < records.size(); ++k) {
            const CircuitBase &b = m_vecBase[records[k]];
            const int p = column[size_t(b.m_nPreNode)], q = column[size_t(b.m_nNextNode)];
            const int j = own[k];
            if (j < 0) {
                const double g = 1.0 / b.m_dResistance;
                a(p, p) += g;
                a(p, q) -= g;
                a(q, q) += g;
                a(q, p) -= g;
                continue;
            }
            a(p, j) += 1.0;
            a(q, j) -= 1.0;
            a(j, p) += 1.0;
            a(j, q) -= 1.0;
            if (b.m_nType == 1)
                rhs(j) = b.m_dVoltage;
            else
                a(j, j) = -b.m_dResistance;
        }
        const int g = column[size_t(ground)];
        a.row(g).setZero();
        a(g, g) = 1.0;
        rhs(g) = 0.0;
        m_nVariables += unknowns;
        PartSolution solution;
        if (!solution.Solve(a, rhs))
            continue;
        for (size_t v = 0; v < nodes; ++v)
            if (column[v] >= 0)
                m_vecNode[v].m_dPotential = solution.Value(column[v]);
        for (size_t k = 0; k < records.size(); ++k) {
            CircuitBase &b = m_vecBase[records[k]];
            const int p = column[size_t(b.m_nPreNode)], q = column[size_t(b.m_nNextNode)];
            const int j = own[k];
            // A record reads when the equations fix its voltage and its
            // current.
            b.m_bReading = solution.Determined(p, q) && (j < 0 || solution.Determined(j));
            if (b.m_bReading && b.m_nType != 1)
                b.m_dCurrent = j >= 0 ? solution.Value(j) : (solution.Value(p) - solution.Value(q)) / b.m_dResistance;
        }
    }
    int index = 0;
    for (CircuitBase &b : m_vecBase)
        b.m_nIndex = b.m_nType == 1 ? -1 : index++;
    return true;
}

int Circuit2D::FindComputeFlag(int id) const
{
    const CircuitBase *b = Record(id);
    return b ? b->m_nIndex : -1;
}

bool Circuit2D::DelObject(int id)
{
    const auto at = std::find_if(m_vecBase.begin(), m_vecBase.end(), [id](const CircuitBase &b) { return b.m_nID == id; });
    if (at == m_vecBase.end())
        return true;
    m_vecBase.erase(at);
    for (CircuitBase &b : m_vecBase)
        if (b.m_nID > id)
            --b.m_nID;
    return true;
}
