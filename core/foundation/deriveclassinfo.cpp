/*
 * Decides whether a selection can be the parent of a derived object, and looks up the flag and
 * parent kind stored for a derived class id. CheckDeriveParentValid finds the class's row, reports
 * its flag and applies the class's rule from a second table; a class without a rule is tested
 * against the parent kind in its row. Rules about several objects read the child list of a group.
 * A pair that needs a fixed order may be swapped in place, inside the group or, through
 * DXPutDeriveParentsInOrder, in the caller's list. Both tables are constant.
 */
#include "foundation/deriveclassinfo.h"

#include "foundation/geometrycombo.h"

#include <climits>

// Each row holds class id, flag and parent. A parent of 110 or more is the kind a single selected
// object must have, as in 301, which needs kind 120. Each row with a smaller parent has an entry
// in kRules; a new one without it would be refused for every selection.
const DXDeriveClassInfo arrDeriveClassInfo[] = {
    {301, 1, 120}, {302, 1, 120}, {308, 1, 130}, {309, 0, 130}, {310, 1, 130},
    {303, 0, 0}, {304, 0, 0}, {305, 0, 0}, {412, 0, 0}, {316, 0, 0}, {307, 0, 0}, {311, 0, 0}, {312, 0, 0},
    {340, 1, 130}, {341, 1, 130}, {342, 0, 130},
    {314, 0, 0}, {315, 1, 0}, {317, 1, 0}, {343, 1, 0},
    {313, 0, 131},
    {988, 1, -1}, {992, 1, -1}, {991, 1, -1},
    {401, 1, 110}, {402, 1, 110}, {403, 1, 110}, {404, 1, 110}, {405, 1, 110},
    {406, 1, 110}, {407, 0, 110}, {408, 0, 110}, {409, 0, 110}, {410, 0, 110},
    {501, 1, 121}, {502, 1, 121}, {503, 1, 121}, {504, 0, 121}, {505, 0, 121}, {506, 0, 121},
    {508, 0, 0}, {509, 0, 0}, {512, 1, 121}, {507, 0, 0}, {513, 0, 0}, {510, 0, 0}, {511, 0, 0},
    {601, 0, 140}, {602, 0, 140},
    {605, 0, 0}, {606, 0, 0}, {900, 1, 0}, {902, 0, 0}, {901, 1, 0}, {610, 0, 0}, {611, 0, 0}, {612, 0, 0},
    {701, 0, 700}, {702, 0, 700}, {711, 0, 700}, {712, 0, 700}, {713, 0, 700}, {720, 0, 700},
    {721, 0, 700}, {722, 0, 700}, {723, 0, 700}, {761, 0, 700}, {762, 0, 700}, {763, 0, 700},
    {771, 1, 700},
    {772, 2, 700}, {773, 2, 700}, {774, 2, 700}, {775, 2, 700}, {776, 2, 700}, {777, 2, 700},
    {860, 0, 830}, {861, 0, 831}, {862, 0, 832}, {863, 0, 812}, {864, 0, 821}, {865, 0, 824},
    {998, 1, 1},
    {321, 1, 0}, {320, 1, 0}, {322, 1, 0}, {323, 1, 0}, {324, 1, 121}, {325, 1, 121},
    {330, 1, 0}, {331, 1, 0}, {332, 0, 0}, {333, 1, 0}, {334, 1, -1}, {336, 255, -2},
};
const int nDeriveClassInfoCount = int(sizeof(arrDeriveClassInfo) / sizeof(arrDeriveClassInfo[0]));

namespace {

// Kinds the rules test.
constexpr int kPoint = 120;
constexpr int kLine = 130;
constexpr int kCircle = 121;
constexpr int kArc = 151;

// A value added here needs a case in CheckDeriveParentValid; without one, control leaves the
// switch and ends at the test of the row's parent.
enum class Rule {
    AllMembers,   // count members in [a, b], each of kind first
    LineOrPoints, // the selection is a line, else two points
    OrderedPair,  // two members (first, second), swapped when reversed
    ShapeIds,     // the selection's class id is a quadrilateral, grid or triangle
    IntersectFill,
    LinesOrArcs,
    Always,
    PickLine,
    PickPoints,
    NotTextFrame,
};

// The fields are read according to the rule. Only AllMembers, IntersectFill and LinesOrArcs take
// their counts from the row; for OrderedPair and LineOrPoints the count of two is fixed in the
// switch, so editing it here has no effect.
struct RuleRow
{
    long classId;
    Rule rule;
    int first;
    int second;
    int minCount;
    int maxCount;
};

// INT_MAX stands for no upper limit. A class id should occur once, since the search stops at the
// first match.
const RuleRow kRules[] = {
    {307, Rule::AllMembers, kPoint, 0, 3, 8191},
    {303, Rule::AllMembers, kPoint, 0, 2, 2}, {304, Rule::AllMembers, kPoint, 0, 2, 2},
    {305, Rule::AllMembers, kPoint, 0, 2, 2},
    {320, Rule::LineOrPoints, 0, 0, 0, 0}, {321, Rule::LineOrPoints, 0, 0, 0, 0},
    {322, Rule::LineOrPoints, 0, 0, 0, 0},
    {316, Rule::AllMembers, kPoint, 0, 3, 3}, {412, Rule::AllMembers, kPoint, 0, 3, 3},
    {314, Rule::AllMembers, kLine, 0, 2, 2}, {315, Rule::AllMembers, kLine, 0, 2, 2},
    {317, Rule::AllMembers, kLine, 0, 2, 2}, {323, Rule::AllMembers, kLine, 0, 2, 2},
    {343, Rule::AllMembers, kLine, 0, 2, 2}, {611, Rule::AllMembers, kLine, 0, 2, 2},
    {330, Rule::AllMembers, DX_KIND_PURE_LINE, 0, 2, 2}, {332, Rule::AllMembers, DX_KIND_PURE_LINE, 0, 2, 2},
    {333, Rule::AllMembers, DX_KIND_PURE_LINE, 0, 2, 2}, {334, Rule::AllMembers, DX_KIND_PURE_LINE, 0, 2, 2},
    {336, Rule::AllMembers, DX_KIND_PURE_LINE, 0, 2, 2},
    {509, Rule::AllMembers, kCircle, 0, 2, 2}, {510, Rule::AllMembers, kCircle, 0, 2, 2},
    {511, Rule::AllMembers, kCircle, 0, 2, 2},
    {311, Rule::OrderedPair, kLine, kPoint, 2, 2}, {312, Rule::OrderedPair, kLine, kPoint, 2, 2},
    {331, Rule::OrderedPair, DX_KIND_PURE_LINE, DX_KIND_PURE_CIRCLE, 2, 2},
    {507, Rule::OrderedPair, kCircle, kPoint, 2, 2}, {513, Rule::OrderedPair, kCircle, kPoint, 2, 2},
    {508, Rule::OrderedPair, kCircle, kLine, 2, 2},
    {610, Rule::OrderedPair, kPoint, kLine, 2, 2},
    {612, Rule::OrderedPair, DX_KIND_POLYGON_BASE, kLine, 2, 2},
    {605, Rule::ShapeIds, 0, 0, 0, 0}, {606, Rule::ShapeIds, 0, 0, 0, 0},
    {900, Rule::IntersectFill, 0, 0, 2, INT_MAX}, {901, Rule::IntersectFill, 0, 0, 2, INT_MAX},
    {902, Rule::LinesOrArcs, 0, 0, 2, INT_MAX},
    {988, Rule::Always, 0, 0, 0, 0},
    {991, Rule::PickLine, 0, 0, 0, 0},
    {992, Rule::PickPoints, 0, 0, 0, 0},
    {998, Rule::NotTextFrame, 0, 0, 0, 0},
};

const DXDeriveClassInfo* findRow(long classId)
{
    for (int i = 0; i < nDeriveClassInfoCount; ++i) {
        if (arrDeriveClassInfo[i].classId == classId)
            return &arrDeriveClassInfo[i];
    }
    return nullptr;
}

const RuleRow* findRule(long classId)
{
    for (const RuleRow& rule : kRules) {
        if (rule.classId == classId)
            return &rule;
    }
    return nullptr;
}

// A null object is of no kind, so the rules can pass list entries without testing them first.
bool isKind(CGeometryObject* object, int kind) { return object && object->IsKindOfClass(kind); }

// A null list, which is what a selection other than a group gives, fails whatever the range.
bool membersInRange(const QVector<CGeometryObject*>* members, int minCount, int maxCount)
{
    return members && members->size() >= minCount && members->size() <= maxCount;
}

bool allMembers(const QVector<CGeometryObject*>* members, int kind, int minCount, int maxCount)
{
    if (!membersInRange(members, minCount, maxCount))
        return false;
    for (CGeometryObject* member : *members) {
        if (!isKind(member, kind))
            return false;
    }
    return true;
}

// Exchanges a pair given in the opposite order of the rule's.
bool putInOrder(const RuleRow& rule, CGeometryObject*& a, CGeometryObject*& b)
{
    // The given order is tested first, so a pair that fits both ways round is left alone.
    if (isKind(a, rule.first) && isKind(b, rule.second))
        return false;
    if (!isKind(a, rule.second) || !isKind(b, rule.first))
        return false;
    // The parameters are references, so this exchanges the entries in the list they come from. A
    // true result means that a swap took place, not merely that the pair fits.
    std::swap(a, b);
    return true;
}

} // namespace

// Returns true only if the first two parents were exchanged. False covers a pair already in order
// as well as one that does not fit, so it is no test of validity. Later entries stay where they
// are.
bool DXPutDeriveParentsInOrder(long classId, QVector<CGeometryObject*>& parents)
{
    const RuleRow* rule = findRule(classId);
    if (!rule || rule->rule != Rule::OrderedPair || parents.size() < 2)
        return false;
    // If either of the two is itself a group, the list is left in the order given.
    if (dynamic_cast<CGeometryCombo*>(parents[0]) || dynamic_cast<CGeometryCombo*>(parents[1]))
        return false;
    return putInOrder(*rule, parents[0], parents[1]);
}

// For an unknown class id both outputs keep the values the caller put there.
bool GetDeriveClassInfo(long classId, long& parent, char& flag)
{
    const DXDeriveClassInfo* row = findRow(classId);
    if (!row)
        return false;
    parent = row->parent;
    flag = char(row->flag);
    return true;
}

bool CheckDeriveParentValid(long classId, CGeometryObject* selection, char& flag)
{
    const DXDeriveClassInfo* row = findRow(classId);
    // A class id without a row is not restricted: any selection is accepted, even null, and flag
    // is not written.
    if (!row)
        return true;
    // Set before the checks, so the caller receives the flag even when the selection is refused.
    flag = char(row->flag);
    if (!selection)
        return false;
    auto* group = dynamic_cast<CGeometryCombo*>(selection);
    // Points at the group's own list, not a copy, so a swap made below changes the selection
    // itself. It stays null for a single object.
    QVector<CGeometryObject*>* members = group ? &group->m_arrDeriveChild : nullptr;

    if (const RuleRow* rule = findRule(classId)) {
        switch (rule->rule) {
        case Rule::AllMembers:
            return allMembers(members, rule->first, rule->minCount, rule->maxCount);
        case Rule::LineOrPoints:
            return isKind(selection, kLine) || allMembers(members, kPoint, 2, 2);
        case Rule::OrderedPair:
            if (!membersInRange(members, 2, 2))
                return false;
            // The group's frame is reckoned from its first member: a group
            // whose members change places is framed anew, as the next press
            // would frame it.
            if (putInOrder(*rule, (*members)[0], (*members)[1]))
                group->CalcSize();
            // Tested after the possible swap, so either order is accepted and a pair that fits
            // neither fails here. For class 311 a group of point and line becomes line and point,
            // is framed anew and passes.
            return isKind((*members)[0], rule->first) && isKind((*members)[1], rule->second);
        case Rule::ShapeIds: {
            const int id = selection->GetClass();
            // Exact class ids are compared, not kinds; 108 and 109 lie between the ranges and are
            // refused.
            return (id >= 100 && id <= 107) || (id >= 110 && id <= 114);
        }
        case Rule::IntersectFill:
            if (!membersInRange(members, rule->minCount, rule->maxCount))
                return false;
            for (CGeometryObject* member : *members) {
                // One null entry, one point or one member with a class id above 799 refuses the
                // whole group.
                if (!member || member->GetClass() > 799 || isKind(member, kPoint))
                    return false;
            }
            return true;
        case Rule::LinesOrArcs:
            if (!membersInRange(members, rule->minCount, rule->maxCount))
                return false;
            for (CGeometryObject* member : *members) {
                // Lines and arcs may be mixed freely; any other member refuses the group.
                if (!isKind(member, kLine) && !isKind(member, kArc))
                    return false;
            }
            return true;
        case Rule::Always:
            // A null selection was already turned away above, so this accepts whatever is
            // selected.
            return true;
        case Rule::PickLine:
            return selection->PickLine(nullptr, nullptr, nullptr);
        case Rule::PickPoints:
            return selection->GetPickPointCount() > 0;
        case Rule::NotTextFrame:
            return !isKind(selection, DX_KIND_TEXT_FRAME);
        }
    }
    // Reached by classes without a rule. Class 342, for instance, accepts a selection of kind 130.
    if (row->parent >= 110)
        return isKind(selection, int(row->parent));
    return false;
}
