// Hot joins between objects of a group, snapping, and the derive-relation
// queries that the drag code uses.
#include "foundation/hotjoin.h"

#include "layout/documentroot.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"

#include <QPainter>


namespace {

// The object confirms that its point index may take the role.
bool confirmsActor(CGeometryObject* object, short point)
{
    // The role counts as confirmed only when the call both returns a positive count and writes an
    // index; starting at -1 exposes a call that leaves the index alone.
    short confirmed = -1;
    return object && object->GetJoinActor(nullptr, point, &confirmed, nullptr) > 0 && confirmed >= 0;
}

bool confirmsContain(CGeometryObject* object, short point)
{
    short confirmed = -1;
    return object && object->GetJoinContain(nullptr, point, &confirmed, nullptr) > 0 && confirmed >= 0;
}

// A negative point gives -1 and leaves both outputs as they were, so a caller that reuses its
// variables keeps the earlier partner. Either output may be null.
short answer(short point, CGeometryObject* partner, short partnerPoint, CGeometryObject** other,
             short* otherPoint)
{
    if (point < 0)
        return -1;
    if (other)
        *other = partner;
    if (otherPoint)
        *otherPoint = partnerPoint;
    return point;
}

// Bounds the descent through child links, so that a cycle among them cannot recurse without end. A
// focus that lies deeper is not found.
constexpr int kMaxRelationDepth = 256;

// The direct children are all compared before any of them is entered, so a near match costs no
// descent. The object itself must not be null, while null entries among its children are skipped
// on the way down.
bool isFocusParent(CGeometryObject* object, CDrawObject* focus, int depth)
{
    if (depth > kMaxRelationDepth)
        return false;
    for (CGeometryObject* child : object->m_arrDeriveChild) {
        if (child == focus)
            return true;
    }
    for (CGeometryObject* child : object->m_arrDeriveChild) {
        if (child && isFocusParent(child, focus, depth + 1))
            return true;
    }
    return false;
}

// Null when the object is null, has no group, or its parent is not a CGeometryCombo, so callers
// need just one test.
CGeometryCombo* comboOf(CGeometryObject* object)
{
    CGeometryObject* group = object ? object->GetComboParent() : nullptr;
    return group ? dynamic_cast<CGeometryCombo*>(group) : nullptr;
}

// Point index of a role: the first point of the list equal to p.
int findPoint(const QVector<QPoint>& points, QPoint p)
{
    for (int i = 0; i < points.size(); ++i) {
        if (points[i] == p)
            return i;
    }
    return -1;
}

} // namespace

// The stored container answers at once. The stored actor answers too, but only if the two points
// could swap roles: the container's point can act and the actor's point can contain. Such a join
// works both ways.
short CHotJoin::IsContain(CGeometryObject* obj, CGeometryObject** other, short* otherPoint) const
{
    if (!obj)
        return -1;
    if (obj == m_pContainer)
        return answer(m_nContainerPoint, m_pActor, m_nActorPoint, other, otherPoint);
    if (obj == m_pActor && confirmsActor(m_pContainer, m_nContainerPoint) && confirmsContain(m_pActor, m_nActorPoint))
        return answer(m_nActorPoint, m_pContainer, m_nContainerPoint, other, otherPoint);
    return -1;
}

// Mirror of IsContain. If point 1 of a line acts on point 3 of a box, asking for the line gives 1
// with the box and 3 as partner; asking for the box gives 3 with the line and 1, provided both
// points confirm the swapped roles.
short CHotJoin::IsActor(CGeometryObject* obj, CGeometryObject** other, short* otherPoint) const
{
    if (!obj)
        return -1;
    if (obj == m_pActor)
        return answer(m_nActorPoint, m_pContainer, m_nContainerPoint, other, otherPoint);
    if (obj == m_pContainer && confirmsContain(m_pActor, m_nActorPoint) && confirmsActor(m_pContainer, m_nContainerPoint))
        return answer(m_nContainerPoint, m_pActor, m_nActorPoint, other, otherPoint);
    return -1;
}

// --- index mappings ------------------------------------------------------------

namespace {

QVector<QPoint> tagPoints(CGeometryObject* object)
{
    const int count = std::min(object->GetDragTagPoint(nullptr), int(CGeometryObject::kMaxPoints));
    // The buffer has room for at least m_nPointCount entries even if fewer tags are reported, and
    // is then cut back. With 2 tags and 5 points, 5 entries are allocated and 2 returned.
    QVector<QPoint> tags(int(std::max(count, int(object->m_nPointCount))));
    if (count > 0)
        object->GetDragTagPoint(tags.data());
    tags.resize(std::max(count, 0));
    return tags;
}

QVector<QPoint> rolePoints(CGeometryObject* object, bool contain)
{
    // An index of -1 with no buffer asks for the number of points; the second call below fills a
    // buffer of that size. A count above kMaxPoints yields an empty list, not a shortened one.
    const int count = contain ? object->GetJoinContain(nullptr, -1, nullptr, nullptr)
                              : object->GetJoinActor(nullptr, -1, nullptr, nullptr);
    if (count <= 0 || count > CGeometryObject::kMaxPoints)
        return {};
    QVector<QPoint> points(count);
    if (contain)
        object->GetJoinContain(points.data(), -1, nullptr, nullptr);
    else
        object->GetJoinActor(points.data(), -1, nullptr, nullptr);
    return points;
}

// Tag of the defining point that a contain or actor point stands on.
int RoleID_To_DragTagID(CGeometryObject* object, int id, bool contain)
{
    // Role points and defining points are linked by equal coordinates alone. The first defining
    // point on the spot decides, and a role point that rests on none of them has no tag.
    const QVector<QPoint> points = rolePoints(object, contain);
    if (id < 0 || id >= points.size())
        return -1;
    for (int i = 0; i < object->m_nPointCount; ++i) {
        if (object->m_ptPoints[i] == points[id])
            return object->PointID_To_DragTagID(i);
    }
    return -1;
}

} // namespace

// Tags have no stored link to points, so the match is by position. If points 1 and 2 coincide, a
// tag on that spot always gives 1.
int CGeometryObject::DragTagID_To_PointID(int tag)
{
    const QVector<QPoint> tags = tagPoints(this);
    if (tag < 0 || tag >= int(tags.size()))
        return -1;
    for (int i = 0; i < m_nPointCount; ++i) {
        if (m_ptPoints[i] == tags[tag])
            return i;
    }
    return -1;
}

// Not a strict inverse of DragTagID_To_PointID: with coinciding points, going there and back can
// end at a lower index.
int CGeometryObject::PointID_To_DragTagID(int point)
{
    if (point < 0 || point >= m_nPointCount)
        return -1;
    return findPoint(tagPoints(this), m_ptPoints[point]);
}

// Goes from tag to defining point to contain point, each step by position. A negative tag, as when
// no single point is dragged, fails at the first step and gives -1.
int CGeometryObject::DragTagID_To_JoinContainID(int tag)
{
    const int point = DragTagID_To_PointID(tag);
    return point < 0 ? -1 : findPoint(rolePoints(this, true), m_ptPoints[point]);
}

int CGeometryObject::DragTagID_To_JoinActorID(int tag)
{
    const int point = DragTagID_To_PointID(tag);
    return point < 0 ? -1 : findPoint(rolePoints(this, false), m_ptPoints[point]);
}

int CGeometryObject::JoinContainID_To_DragTagID(int id) { return RoleID_To_DragTagID(this, id, true); }
int CGeometryObject::JoinActorID_To_DragTagID(int id) { return RoleID_To_DragTagID(this, id, false); }

// --- snapping --------------------------------------------------------------------

CGeometryObject* CGeometryObject::FindHotJoinContain(int& containerPoint, QPoint* position)
{
    CDXDocumentRoot* root = GetDocumentRoot();
    // The point that looks for a partner is the one under the dragged tag or, for an object still
    // being inserted, its initial actor point. An object dragged as a whole has none, so the
    // search ends here.
    int a = -1;
    if (m_nDragType >= 0)
        a = DragTagID_To_JoinActorID(m_nDragType);
    else if (root && root->m_pInsertDrawObject == this)
        a = GetInitJoinActorID();
    if (a < 0)
        return nullptr;
    QPoint p;
    // The actor point is taken from the work points, the state during the drag, and not from the
    // stored points.
    if (GetJoinActor(&p, a, nullptr, m_ptWorkPoints) <= 0)
        return nullptr;
    // One catch distance serves twice: it widens each candidate's rectangle for the quick
    // rejection and sets the box around each contain point.
    const int e = int(ToMM(5));
    CDrawObject* area = GetParentAreaObject();
    if (!area)
        return nullptr;
    // The front list is searched first, so an object there wins over one behind. The two lists may
    // be the same one, which must not be searched twice.
    QVector<CDrawObject*>* front = area->GetObjectList(0x40);
    QVector<CDrawObject*>* behind = area->GetObjectList(0x80);
    QVector<CDrawObject*> candidates;
    if (front)
        candidates += *front;
    if (behind && behind != front)
        candidates += *behind;
    CGeometryCombo* ownGroup = comboOf(this);
    for (CDrawObject* candidate : candidates) {
        auto* x = dynamic_cast<CGeometryObject*>(candidate);
        // Groups are skipped because their members are candidates themselves. Objects derived from
        // this one, or the other way round, are skipped as well.
        if (!x || x == this || dynamic_cast<CGeometryCombo*>(x) || IsDeriveChild(x) || x->IsDeriveChild(this))
            continue;
        const QRect rect = x->GetRect();
        if (!rect.adjusted(-e, -e, e, e).contains(p))
            continue;
        const QVector<QPoint> contains = rolePoints(x, true);
        for (int i = 0; i < contains.size(); ++i) {
            // Contain points are relative to the candidate's rectangle, so its corner is added
            // before they are compared with the actor point.
            const QPoint q = contains[i] + rect.topLeft();
            // Written before the distance test, so the caller may use it only when an object is
            // returned.
            containerPoint = int(i);
            // Both corners of a QRect belong to it, hence the -1. With e = 10 and q.x() = 100 the
            // box covers x from 90 to 109.
            if (!QRect(QPoint(q.x() - e, q.y() - e), QPoint(q.x() + e - 1, q.y() + e - 1)).contains(p))
                continue;
            bool refused = false;
            for (CDrawObject* object : front ? *front : QVector<CDrawObject*>()) {
                auto* group = dynamic_cast<CGeometryCombo*>(object);
                if (!group || refused)
                    continue;
                for (CHotJoin* join : group->m_listHotJoin) {
                    CGeometryObject* partner = nullptr;
                    short partnerPoint = -1;
                    // This very pair of points is joined already, so there is nothing to add.
                    if (join->IsContain(x, &partner, &partnerPoint) == short(i) && partner == this
                        && partnerPoint == a) {
                        refused = true;
                        break;
                    }
                    const bool between = (join->m_pContainer == x && join->m_pActor == this)
                                         || (join->m_pContainer == this && join->m_pActor == x);
                    // The two objects are joined at some point and share a group. If the work
                    // position of the contain point has left q, the container is moving too and q
                    // is no longer a fixed target.
                    if (between && ownGroup && comboOf(x) == ownGroup) {
                        QPoint moving;
                        if (x->GetJoinContain(&moving, int(i), nullptr, x->m_ptWorkPoints) > 0 && moving != q) {
                            refused = true;
                            // This leaves only the loop over the joins; the test of refused at the
                            // top of the outer loop passes over the remaining groups.
                            break;
                        }
                    }
                }
            }
            if (refused)
                continue;
            if (position)
                *position = q;
            // The first contain point within reach wins, even if a later one is nearer.
            return x;
        }
    }
    return nullptr;
}

void CGeometryObject::OnCheckHotJoin()
{
    // With hot joins on, a drop can add a join. With them off, it first dissolves joins in which
    // this object acts, and may then still snap to a point.
    const int a = DragTagID_To_JoinActorID(m_nDragType);
    if (CDXDocumentRoot::m_bDrawObjectHotJoinMode) {
        if (a < 0)
            return;
    } else {
        CDrawObject* area = GetParentAreaObject();
        if (QVector<CDrawObject*>* front = area ? area->GetObjectList(0x40) : nullptr) {
            for (CDrawObject* object : *front) {
                auto* group = dynamic_cast<CGeometryCombo*>(object);
                if (!group)
                    continue;
                // Runs backwards because takeAt shifts the later entries down.
                for (int k = group->m_listHotJoin.size() - 1; k >= 0; --k) {
                    const short point = group->m_listHotJoin[k]->IsActor(this, nullptr, nullptr);
                    // A negative drag type means no single point was dragged, so every join in
                    // which this object acts goes; otherwise only those of the dragged point.
                    if (point >= 0 && (m_nDragType < 0 || point == a))
                        delete group->m_listHotJoin.takeAt(k);
                }
            }
        }
        if (a < 0 || !CDXDocumentRoot::m_bDrawObjectKeyPointMode)
            return;
    }
    int i = -1;
    QPoint q;
    CGeometryObject* x = FindHotJoinContain(i, &q);
    if (!x)
        return;
    x->InitPt1();
    QPoint p;
    if (GetJoinActor(&p, a, nullptr, m_ptWorkPoints) <= 0)
        return;
    ContainAdjust(q.x() - p.x(), q.y() - p.y());
    // The drag is replayed as if the mouse stood exactly on the contain point.
    m_ptDragCur = ToDevice(q);
    // The replay runs in whole pixels and ends up to a pixel off the
    // contain point; the rest is dragged on before the join exists, so the
    // point lands on the container exactly and the container, which the
    // new join would make follow the point, stays where it is.
    ChangingPos();
    if (GetJoinActor(&p, a, nullptr, m_ptWorkPoints) > 0 && p != q)
        ChangingPos(q.x() - p.x(), q.y() - p.y());
    // Does nothing unless hot joins are on, so in key point mode the object snaps without being
    // tied.
    AddHotJoin(x, i, a);
}

// Four cases settle which group will own the join: a new one, the one group that exists, the group
// both share, or two groups merged into one. The join itself and those that follow from it are
// added afterwards in the same way for all.
void CGeometryObject::AddHotJoin(CGeometryObject* container, int containerPoint, int actorPoint)
{
    if (!CDXDocumentRoot::m_bDrawObjectHotJoinMode || !container || container == this)
        return;
    CDXDocumentRoot* root = GetDocumentRoot();
    CGeometryCombo* gc = comboOf(container);
    CGeometryCombo* ga = comboOf(this);
    CGeometryCombo* group = nullptr;
    if (!gc && !ga) {
        // The root is required only for building a new group; the other cases work on groups that
        // exist.
        if (!root)
            return;
        root->AddTempComboObj(container, true);
        group = root->CreateDrawObjectGroup();
        if (!group)
            return;
    } else if (ga && !gc) {
        ga->AddMember(container);
        group = ga;
    } else if (gc && !ga) {
        gc->AddMember(this);
        group = gc;
    } else if (gc == ga) {
        // Only this case looks for an equal join. Finding one ends the call with the group
        // unchanged.
        CHotJoin probe;
        probe.m_pContainer = container;
        probe.m_pActor = this;
        probe.m_nContainerPoint = short(containerPoint);
        probe.m_nActorPoint = short(actorPoint);
        for (CHotJoin* join : gc->m_listHotJoin) {
            if (join->SameAs(probe))
                return;
        }
        group = gc;
    } else {
        // The actor's group is taken into the container's: its members
        // change groups and its joins move over, so each join keeps one owner.
        for (CGeometryObject* member : QVector<CGeometryObject*>(ga->m_arrDeriveChild)) {
            // Replaced in place, so the member's other parents keep their positions in the list.
            const int at = member->m_arrDeriveParent.indexOf(ga);
            if (at >= 0)
                member->m_arrDeriveParent[at] = gc;
            if (!gc->m_arrDeriveChild.contains(member))
                gc->m_arrDeriveChild.append(member);
        }
        ga->m_arrDeriveChild.clear();
        gc->m_listHotJoin.append(ga->m_listHotJoin);
        ga->m_listHotJoin.clear();
        // ga is deleted below, so each remaining pointer to it has to go first: from its parents,
        // from the area's list and from the focus.
        for (CGeometryObject* parent : ga->m_arrDeriveParent) {
            if (parent)
                parent->m_arrDeriveChild.removeAll(ga);
        }
        if (CDrawObject* area = ga->GetParentAreaObject())
            area->DeleteDrawObject(ga);
        if (root && root->m_pFocusDrawObject == ga)
            root->m_pFocusDrawObject = gc;
        // Emptied and out of every list, the absorbed group is released.
        delete ga;
        group = gc;
    }

    auto* join = new CHotJoin;
    join->m_pContainer = container;
    join->m_pActor = this;
    join->m_nContainerPoint = short(containerPoint);
    join->m_nActorPoint = short(actorPoint);
    // A copy taken before the append. The loop below adds to the group's list, and going through
    // the copy keeps it from visiting the new join or the ones it creates.
    const QList<CHotJoin*> earlier = group->m_listHotJoin;
    group->m_listHotJoin.append(join);

    // Points resting on the same spot are joined with each other too.
    for (int k = earlier.size() - 1; k >= 0; --k) {
        const CHotJoin* other = earlier[k];
        CHotJoin candidate = *join;
        CGeometryObject* partner = nullptr;
        short partnerPoint = -1;
        bool add = false;
        // Each test writes the partner it finds into the candidate, matching
        // or not, so a later test sees what an earlier one left.
        const short asActor = other->IsActor(container, &partner, &partnerPoint);
        // Example: A's point 2 already acts on B's point 0, and this object now joins A at point
        // 2. IsActor gives 2 with partner B and 0, so the candidate ties this object to B's point
        // 0 as well.
        if (asActor >= 0) {
            candidate.m_pContainer = partner;
            candidate.m_nContainerPoint = partnerPoint;
        }
        if (asActor >= 0 && asActor == containerPoint) {
            add = true;
        } else {
            const short asContainer = other->IsContain(container, &partner, &partnerPoint);
            if (asContainer >= 0) {
                candidate.m_pContainer = partner;
                candidate.m_nContainerPoint = partnerPoint;
            }
            // The container's point already holds another object there, so that partner becomes
            // the candidate's container if its own point confirms the actor role.
            if (asContainer >= 0 && asContainer == containerPoint && confirmsActor(partner, partnerPoint)) {
                add = true;
            } else {
                // Last test, from the other side: this object already acts at the same point
                // elsewhere, so the partner of that join takes its place as the candidate's actor.
                const short selfActor = other->IsActor(this, &partner, &partnerPoint);
                if (selfActor >= 0) {
                    candidate.m_pActor = partner;
                    candidate.m_nActorPoint = partnerPoint;
                }
                add = selfActor >= 0 && selfActor == actorPoint && confirmsContain(partner, partnerPoint);
            }
        }
        // The partner found may be the object at the other end of the candidate, and an object is
        // never joined with itself.
        if (add && candidate.m_pContainer && candidate.m_pActor && candidate.m_pContainer != candidate.m_pActor)
            group->m_listHotJoin.append(new CHotJoin(candidate));
    }

    for (CGeometryObject* member : group->m_arrDeriveChild) {
        if (member != this)
            member->InitPt1();
    }
    group->CalcSize();
}

// A negative actorPoint asks about any point. A join locks only if its partner cannot act in it as
// well, which leaves joins where this object is the stored actor: seen from the stored container,
// the partner is the actor and always answers.
bool CGeometryObject::IsJoinActorLocked(int actorPoint)
{
    CGeometryCombo* group = comboOf(this);
    if (!group || !CDXDocumentRoot::m_bDrawObjectHotJoinMode || GetJoinActor(nullptr, -1, nullptr, nullptr) == 0)
        return false;
    for (CHotJoin* join : group->m_listHotJoin) {
        CGeometryObject* partner = nullptr;
        const short point = join->IsActor(this, &partner, nullptr);
        if (point >= 0 && (actorPoint < 0 || point == actorPoint) && join->IsActor(partner, nullptr, nullptr) == -1)
            return true;
    }
    return false;
}

bool CGeometryObject::IsDragTagLocked(bool* flags, int* count)
{
    // The array needs room for the number of tags, up to kMaxPoints. It is cleared even when the
    // object has no group, so callers need not prepare it.
    if (flags) {
        const int tags = std::min(GetDragTagPoint(nullptr), int(kMaxPoints));
        std::fill(flags, flags + std::max(tags, 0), false);
    }
    int locked = 0;
    CGeometryCombo* group = comboOf(this);
    if (group && CDXDocumentRoot::m_bDrawObjectHotJoinMode && GetJoinActor(nullptr, -1, nullptr, nullptr) != 0) {
        const int tags = std::min(GetDragTagPoint(nullptr), int(kMaxPoints));
        for (CHotJoin* join : group->m_listHotJoin) {
            CGeometryObject* partner = nullptr;
            const short point = join->IsActor(this, &partner, nullptr);
            if (point < 0 || join->IsActor(partner, nullptr, nullptr) != -1)
                continue;
            // With no output to fill, the first locking join settles the answer.
            if (!flags && !count)
                return true;
            // Counts joins, not tags: two joins on one point give 2 but set one flag, and a join
            // whose point has no tag is counted without a flag.
            ++locked;
            const int tag = JoinActorID_To_DragTagID(point);
            if (flags && tag >= 0 && tag < tags)
                flags[tag] = true;
        }
    }
    if (count)
        *count = locked;
    return locked > 0;
}

bool CGeometryObject::DrawHotJoinPoint(QPainter& painter)
{
    if (!CDXDocumentRoot::m_bDrawObjectKeyPointMode && !CDXDocumentRoot::m_bDrawObjectHotJoinMode)
        return false;
    CDXDocumentRoot* root = GetDocumentRoot();
    if (!root)
        return false;
    // The marker belongs to the object being dragged or inserted; others draw nothing.
    const bool dragging = root->m_bLButtonDown && root->m_pFocusDrawObject == this;
    if (!dragging && root->m_pInsertDrawObject != this)
        return false;
    // The search reads m_nDragType, so it is changed for the length of this call and has to be put
    // back before returning.
    const int saved = m_nDragType;
    if (root->m_bLButtonDown && m_nDragType == -4)
        m_nDragType = GetInitDragTagID();
    int i = -1;
    QPoint q;
    CGeometryObject* x = FindHotJoinContain(i, &q);
    // During an insertion a partner can be found while the drag type is negative. No marker is
    // drawn then, but the result is still true.
    if (x && m_nDragType >= 0) {
        QPen pen(QColor::fromRgba(CDXDocumentRoot::m_colorPreHotJoinXor));
        pen.setWidth(3);
        painter.save();
        painter.setPen(pen);
        const QPoint p = ToDevice(q);
        // A cross announces a join, a circle mere snapping.
        if (CDXDocumentRoot::m_bDrawObjectHotJoinMode) {
            painter.drawLine(p + QPoint(-8, -8), p + QPoint(8, 8));
            painter.drawLine(p + QPoint(8, -8), p + QPoint(-8, 8));
        } else {
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QRect(p - QPoint(6, 6), p + QPoint(6, 6)));
        }
        painter.restore();
    }
    m_nDragType = saved;
    return x != nullptr;
}

// --- derive relations ------------------------------------------------------------

void CGeometryObject::GetAllChildren(QVector<CGeometryObject*>& list)
{
    for (CGeometryObject* child : m_arrDeriveChild) {
        // The list also serves as the record of what was visited: a child shared by two parents
        // appears once, and a cycle comes to an end. An object already in the list on entry is not
        // descended into.
        if (!child || list.contains(child))
            continue;
        // Must come before the recursion, or a cycle would never meet its own entry.
        list.append(child);
        child->GetAllChildren(list);
    }
}

// Restores the links that point at this object, using the parents it still remembers. The parents'
// lists are checked for duplicates but the area's list is not, so the object must not be in that
// list yet.
void CGeometryObject::AddRedoChild()
{
    if (CDrawObject* area = GetParentAreaObject()) {
        if (QVector<CDrawObject*>* list = area->GetObjectList(GetTextRelation()))
            list->append(this);
    }
    for (CGeometryObject* parent : m_arrDeriveParent) {
        if (parent && parent != this && !parent->m_arrDeriveChild.contains(this))
            parent->m_arrDeriveChild.append(this);
    }
}

bool CGeometryObject::IsFocus()
{
    CDXDocumentRoot* root = GetDocumentRoot();
    if (!root)
        return false;
    if (root->m_pFocusDrawObject == this)
        return true;
    // While a temporary group exists it alone decides, and a focused group is not consulted.
    if (root->m_pTempCombo)
        return root->m_pTempCombo->FindMember(this) >= 0;
    if (auto* group = dynamic_cast<CGeometryCombo*>(root->m_pFocusDrawObject))
        return group->FindMember(this) >= 0;
    return false;
}

bool CGeometryObject::IsFocusParent()
{
    CDXDocumentRoot* root = GetDocumentRoot();
    // The focus must not be null here: isFocusParent compares children with it before testing them
    // for null, so an empty entry would pass as a match.
    return root && root->m_pFocusDrawObject && isFocusParent(this, root->m_pFocusDrawObject, 0);
}

bool CGeometryObject::IsFocusCombo()
{
    CDXDocumentRoot* root = GetDocumentRoot();
    auto* focus = root ? dynamic_cast<CGeometryObject*>(root->m_pFocusDrawObject) : nullptr;
    CGeometryObject* group = focus ? focus->GetComboParent() : nullptr;
    // Without the test for null, two objects that are in no group would count as sharing one. The
    // focused object itself also answers true when it is in a group.
    return group && group == GetComboParent();
}
