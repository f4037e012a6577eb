/*
 * Turns numeric class ids into drawing objects and answers questions about the class hierarchy
 * behind them. One included table is expanded twice, into id rows and into base rows; lookups use
 * a sorted index of the first, kinship tests a tree built from both. Creation by id picks a family
 * from the id's block, then needs a row of that same family before its maker runs. Reading a
 * record and cloning build on this creation and fall back to a raw record object when no specific
 * class can be made. The index and the tree are built on first use and then kept.
 */
#include "foundation/drawobjectfactory.h"

#include "analytic/analyticcoordinate.h"
#include "analytic/analyticcurve.h"
#include "analytic/analyticdraw.h"
#include "chemistry/chemistryobjects.h"
#include "foundation/drawobject.h"
#include "foundation/geometrycombo.h"
#include "formula/formulaarithmetic.h"
#include "formula/formulabracket.h"
#include "formula/formuladivision.h"
#include "formula/formulafraction.h"
#include "formula/formulalabel.h"
#include "formula/formulaline.h"
#include "formula/formulamapframe.h"
#include "formula/formulamatrix.h"
#include "formula/formulaoperator.h"
#include "formula/formulapinyin.h"
#include "formula/formularadical.h"
#include "foundation/rawrecordobject.h"
#include "geometry/constructions.h"
#include "physics/physicsobjects.h"
#include "shapes/basicshapes.h"
#include "shapes/framedshapes.h"
#include "shapes/picture.h"
#include "shapes/textframe.h"
#include "simulation/circuitmakers.h"
#include "simulation/opticsmakers.h"
#include "simulation/simulationmakers.h"
#include "solids/solidmakers.h"
#include "tables/expressionobject.h"
#include "tables/table.h"

#include <QHash>
#include <QIODevice>
#include <QVector>

#include <algorithm>
#include <vector>

namespace {

// The table is included once per pair of these macros. In this pass a class row becomes an
// initializer and a base row expands to nothing; the second pass does the reverse. The initializer
// order must match the members of DXClassIdRow.
#define DX_CLASS_ROW(id, answered, family, name, built, base, argc, n, w, h, v1, v2, text, maker) \
    {id, answered, DXClassFamily::family, name, built, base, argc, n, w, h, v1, v2, text, maker},
#define DX_CLASS_BASE(key, name, base)
const DXClassIdRow kClassIdRows[] = {
#include "foundation/classidtable.inc"
};
#undef DX_CLASS_ROW
#undef DX_CLASS_BASE
constexpr int kClassIdRowCount = int(sizeof(kClassIdRows) / sizeof(kClassIdRows[0]));

#define DX_CLASS_ROW(...)
#define DX_CLASS_BASE(key, name, base) {key, name, base},
const DXClassBaseRow kClassBaseRows[] = {
#include "foundation/classidtable.inc"
};
#undef DX_CLASS_ROW
#undef DX_CLASS_BASE

// The class tree of the table: one node per class name, each knowing the
// node of its base (-1 at the root classes, which have no row).
struct ClassTree
{
    // Indexed by node number; the value is the node number of the base.
    QVector<int> baseOf;
    // Several ids lead to the same node when their rows carry the same class name.
    QHash<int, int> nodeOfId; // class ids and keys
};

const ClassTree& classTree()
{
    static const ClassTree tree = [] {
        ClassTree t;
        QHash<QByteArray, int> nodes;
        QVector<const char*> bases;
        // Returns the node of a class name, adding it when new. The base is recorded only on that
        // first sight, so a base given by a later row of the same name is ignored.
        auto node = [&](const char* name, const char* base) {
            auto it = nodes.constFind(QByteArray(name));
            if (it != nodes.cend())
                return *it;
            const int n = nodes.size();
            nodes.insert(QByteArray(name), n);
            bases.append(base);
            return n;
        };
        for (const DXClassIdRow& row : kClassIdRows) {
            const int n = node(row.className, row.base);
            // The first row of a repeated id wins, as it does in DXFindClassIdRow.
            if (!t.nodeOfId.contains(row.id))
                t.nodeOfId.insert(row.id, n);
        }
        for (const DXClassBaseRow& row : kClassBaseRows) {
            const int n = node(row.className, row.base);
            // A key of 0 gives the class a node but no number to find it by. Any other key
            // replaces an id row's entry of the same number.
            if (row.key != 0)
                t.nodeOfId.insert(row.key, n);
        }
        // Bases are resolved only now, when every name has its node, so a row may name a base that
        // comes later in the table. A null or unlisted base leaves -1.
        t.baseOf.fill(-1, nodes.size());
        for (int n = 0; n < bases.size(); ++n)
            t.baseOf[n] = bases[n] ? nodes.value(QByteArray(bases[n]), -1) : -1;
        return t;
    }();
    return tree;
}

// Id blocks and the family that serves each (ranges include both ends).
struct FamilyBlock
{
    int first;
    int last;
    DXClassFamily family;
};
// The blocks do not overlap, so their order does not matter: 2900 and 2901 lie just past the
// Arrowex block, which ends at 2899.
const FamilyBlock kFamilyBlocks[] = {
    {100, 999, DXClassFamily::Geometry},
    {1000, 1999, DXClassFamily::MathFormula},
    {2600, 2699, DXClassFamily::FlowChar},
    {2700, 2899, DXClassFamily::Arrowex},
    {3000, 3999, DXClassFamily::Physics},
    {2900, 2901, DXClassFamily::Chemistry},
    {4000, 5099, DXClassFamily::Chemistry},
    {5600, 5999, DXClassFamily::Art},
    {6000, 8999, DXClassFamily::Active},
    {9000, 9002, DXClassFamily::Expression},
    {9700, 9700, DXClassFamily::Table},
    {45500, 45501, DXClassFamily::Legacy},
};

const std::vector<const DXClassIdRow*>& sortedRows()
{
    static const std::vector<const DXClassIdRow*> rows = [] {
        std::vector<const DXClassIdRow*> v;
        v.reserve(kClassIdRowCount);
        for (const DXClassIdRow& row : kClassIdRows)
            v.push_back(&row);
        // Stability keeps rows of equal id in table order, so the search below lands on the first
        // of them.
        std::stable_sort(v.begin(), v.end(),
                         [](const DXClassIdRow* a, const DXClassIdRow* b) { return a->id < b->id; });
        return v;
    }();
    return rows;
}

CDrawObject* makeFromRow(const DXClassIdRow& row)
{
    // A row without a maker still yields an object: a raw record under the row's answered id, with
    // its default size.
    if (row.maker)
        return row.maker(row);
    return new CRawRecordObject(row.answeredId, row.DefaultWidth(), row.DefaultHeight());
}

CDrawObject* createInFamily(int id, DXClassFamily family)
{
    const DXClassIdRow* row = DXFindClassIdRow(id);
    // An id whose row belongs to another family gives null, even when its number lies in this
    // family's block.
    if (!row || row->family != family)
        return nullptr;
    return makeFromRow(*row);
}

} // namespace

bool DXIsKindOfClass(int classId, int kind)
{
    // Equal ids match even when the table knows neither of them.
    if (classId == kind)
        return true;
    const ClassTree& tree = classTree();
    const int target = tree.nodeOfId.value(kind, -1);
    int n = tree.nodeOfId.value(classId, -1);
    if (target < 0)
        return false;
    // Bounded, so that a slip in the table cannot loop.
    for (int steps = 0; n >= 0 && steps < tree.baseOf.size(); ++steps) {
        if (n == target)
            return true;
        n = tree.baseOf[n];
    }
    return false;
}

const DXClassIdRow* DXFindClassIdRow(int id)
{
    const auto& rows = sortedRows();
    auto it = std::lower_bound(rows.begin(), rows.end(), id,
                               [](const DXClassIdRow* row, int value) { return row->id < value; });
    // lower_bound stops at the first id not below the one sought: among 5, 7, 7, 9 a search for 7
    // gives the first 7, while 8 stops at 9 and gives null.
    return it != rows.end() && (*it)->id == id ? *it : nullptr;
}

const DXClassIdRow* DXClassIdRows(int& count)
{
    count = kClassIdRowCount;
    return kClassIdRows;
}

const DXClassBaseRow* DXClassBaseRows(int& count)
{
    count = int(sizeof(kClassBaseRows) / sizeof(kClassBaseRows[0]));
    return kClassBaseRows;
}

CDrawObject* DXCreateGeometryObject(int id) { return createInFamily(id, DXClassFamily::Geometry); }
CDrawObject* DXCreateMathFormula(int id) { return createInFamily(id, DXClassFamily::MathFormula); }
CDrawObject* DXCreateFlowCharObject(int id) { return createInFamily(id, DXClassFamily::FlowChar); }
CDrawObject* DXCreateArrowexObject(int id) { return createInFamily(id, DXClassFamily::Arrowex); }
CDrawObject* DXCreateChemistryObject(int id) { return createInFamily(id, DXClassFamily::Chemistry); }
CDrawObject* DXCreatePhysicsObject(int id) { return createInFamily(id, DXClassFamily::Physics); }
CDrawObject* DXCreateArtObject(int id) { return createInFamily(id, DXClassFamily::Art); }
CDrawObject* DXCreateActiveObject(int id) { return createInFamily(id, DXClassFamily::Active); }

CDrawObject* DXCreateDrawObject(int id)
{
    for (const FamilyBlock& block : kFamilyBlocks) {
        if (id < block.first || id > block.last)
            continue;
        switch (block.family) {
        case DXClassFamily::Geometry: return DXCreateGeometryObject(id);
        case DXClassFamily::MathFormula: return DXCreateMathFormula(id);
        case DXClassFamily::FlowChar: return DXCreateFlowCharObject(id);
        case DXClassFamily::Arrowex: return DXCreateArrowexObject(id);
        case DXClassFamily::Physics: return DXCreatePhysicsObject(id);
        case DXClassFamily::Chemistry: return DXCreateChemistryObject(id);
        case DXClassFamily::Art: return DXCreateArtObject(id);
        case DXClassFamily::Active: return DXCreateActiveObject(id);
        case DXClassFamily::Table:
        case DXClassFamily::Expression:
        case DXClassFamily::Legacy: return createInFamily(id, block.family);
        }
    }
    return nullptr;
}

// The caller owns the result. An id the factory cannot make is read into a raw record object
// instead of being dropped.
CDrawObject* DXReadDrawObjectRecord(QIODevice* device, int id, qint64 recordEnd, CDrawObject* parent)
{
    if (!device)
        return nullptr;
    CDrawObject* object = DXCreateDrawObject(id);
    if (!object)
        object = new CRawRecordObject(id, 0, 0);
    // Parent and record end are set before Read, so that reading can reach the container and check
    // counts against the end.
    object->m_pParent = parent;
    object->SetRecordEnd(recordEnd);
    const bool whole = object->Read(device);
    object->SetRecordEnd(-1);
    // A failed read drops only a raw object that holds no record. Any other object is returned as
    // far as it was read, so a non-null result does not prove a whole record.
    if (!whole && dynamic_cast<CRawRecordObject*>(object)
        && !static_cast<CRawRecordObject*>(object)->HasRecord()) {
        delete object;
        return nullptr;
    }
    return object;
}

CDrawObject* DXCloneDrawObject(CDrawObject* source)
{
    if (!source)
        return nullptr;
    CDrawObject* copy = nullptr;
    // A raw source skips NewOfSameKind and is copied into another raw object of its class id and
    // size, the same fallback used when NewOfSameKind gives null.
    if (!dynamic_cast<CRawRecordObject*>(source))
        copy = source->NewOfSameKind();
    if (!copy)
        copy = new CRawRecordObject(source->GetClass(), source->m_nWidth, source->m_nHeight);
    copy->Assign(source);
    return copy;
}
