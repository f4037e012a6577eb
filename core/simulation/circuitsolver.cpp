#include "simulation/circuitsolver.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Currents below this read as none (a meter cannot show them).
constexpr double kReadingCut = 1e-4;
// A pivot this small against its row's largest entry makes the part
// singular.
constexpr double kPivotTolerance = 1e-11;

bool validId(int id, size_t count) { return id >= 0 && size_t(id) < count; }

// Dense elimination with row equilibration and partial pivoting; false
// when the system is singular. The right-hand side is column n.
bool solveDense(std::vector<std::vector<double>> &m, std::vector<double> &x)
{
    const size_t n = m.size();
    for (auto &row : m) {
        double scale = 0.0;
        for (size_t j = 0; j < n; ++j)
            scale = std::max(scale, std::abs(row[j]));
        if (scale == 0.0)
            return false;
        for (double &v : row)
            v /= scale;
    }
    for (size_t k = 0; k < n; ++k) {
        size_t pivot = k;
        for (size_t i = k + 1; i < n; ++i)
            if (std::abs(m[i][k]) > std::abs(m[pivot][k]))
                pivot = i;
        if (!(std::abs(m[pivot][k]) > kPivotTolerance))
            return false;
        std::swap(m[k], m[pivot]);
        const std::vector<double> &pk = m[k];
        for (size_t i = k + 1; i < n; ++i) {
            const double f = m[i][k] / pk[k];
            if (f == 0.0)
                continue;
            std::vector<double> &row = m[i];
            for (size_t j = k; j <= n; ++j)
                row[j] -= f * pk[j];
        }
    }
    x.assign(n, 0.0);
    for (size_t k = n; k-- > 0;) {
        double s = m[k][n];
        for (size_t j = k + 1; j < n; ++j)
            s -= m[k][j] * x[j];
        x[k] = s / m[k][k];
        if (!std::isfinite(x[k]))
            return false;
    }
    return true;
}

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
        const int potentials = count;
        const size_t n = size_t(potentials) + records.size();
        std::vector<std::vector<double>> m(n, std::vector<double>(n + 1, 0.0));
        // Ground row, then one row per record, then the current law at
        // every other node of the part.
        size_t row = 0;
        m[row++][size_t(column[size_t(ground)])] = 1.0;
        for (size_t k = 0; k < records.size(); ++k, ++row) {
            const CircuitBase &b = m_vecBase[records[k]];
            std::vector<double> &r = m[row];
            r[size_t(column[size_t(b.m_nPreNode)])] += 1.0;
            r[size_t(column[size_t(b.m_nNextNode)])] -= 1.0;
            if (b.m_nType == 1)
                r[n] = b.m_dVoltage;
            else
                r[size_t(potentials) + k] = -b.m_dResistance;
        }
        std::vector<size_t> lawRow(nodes, 0);
        for (size_t v = 0; v < nodes; ++v)
            if (column[v] >= 0 && int(v) != ground)
                lawRow[v] = row++;
        for (size_t k = 0; k < records.size(); ++k) {
            const CircuitBase &b = m_vecBase[records[k]];
            if (int(b.m_nNextNode) != ground)
                m[lawRow[size_t(b.m_nNextNode)]][size_t(potentials) + k] += 1.0;
            if (int(b.m_nPreNode) != ground)
                m[lawRow[size_t(b.m_nPreNode)]][size_t(potentials) + k] -= 1.0;
        }
        m_nVariables += int(n);
        std::vector<double> x;
        if (!solveDense(m, x))
            continue;
        for (size_t v = 0; v < nodes; ++v)
            if (column[v] >= 0)
                m_vecNode[v].m_dPotential = x[size_t(column[v])];
        for (size_t k = 0; k < records.size(); ++k) {
            CircuitBase &b = m_vecBase[records[k]];
            b.m_bReading = true;
            if (b.m_nType != 1)
                b.m_dCurrent = x[size_t(potentials) + k];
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
