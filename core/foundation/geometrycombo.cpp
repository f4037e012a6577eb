/*
 * Holds drawing objects together as one group that moves, turns and resizes as a unit. Membership
 * is a two-way link between the group's m_arrDeriveChild and the member's m_arrDeriveParent; a
 * group that its members do not name back is treated as a copy and carries cloned member states
 * instead. Joins are loaded in two steps: OnLoadDeriveProperty reads member positions, and
 * ResolveJoinMembers later turns them into pointers. During a drag ChangingPos passes the change
 * on to the members, ChangePos gathers their new rectangles into the group's work points, and
 * ChangeAllPos ends with CalcSize, which refits the frame.
 */
#include "foundation/geometrycombo.h"

#include "layout/documentroot.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"

#include <QPainter>
#include <QSet>

#include <cmath>

namespace {

// Block tag shared by OnSaveDeriveProperty and OnLoadDeriveProperty; with another value the joins
// of documents already saved would no longer be recognised.
constexpr quint16 kTagJoins = 1040;
// Margin of the frame around the members, 2.5 mm.
constexpr int kFrameMargin = 250;

// Compares the edges as they stand, so a null rectangle still counts by its position, whereas
// QRect::united would ignore it. (0,0)-(10,10) with (5,-3)-(20,4) gives (0,-3)-(20,10).
QRect unite(const QRect& a, const QRect& b)
{
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

} // namespace

CDrawObject* DXMakeGeometryCombo(const DXClassIdRow& row)
{
    return new CGeometryCombo(static_cast<unsigned short>(row.points), row.DefaultWidth(), row.DefaultHeight());
}

// The corners are relative to the group's own top-left, not to the document. With fewer than four
// points none are set, and the methods that use the corners test for that.
CGeometryCombo::CGeometryCombo(unsigned short n, long width, long height)
    : CGeometryObject(n, width, height)
{
    if (m_nPointCount >= 4) {
        m_ptPoints[0] = QPoint(0, 0);
        m_ptPoints[1] = QPoint(int(width), 0);
        m_ptPoints[2] = QPoint(int(width), int(height));
        m_ptPoints[3] = QPoint(0, int(height));
    }
}

// Frees only what the group itself allocates, the joins and the cloned states; the members are not
// deleted in this body.
CGeometryCombo::~CGeometryCombo()
{
    qDeleteAll(m_listHotJoin);
    m_listHotJoin.clear();
    qDeleteAll(m_arrMemberState);
}

// Sets both sides of the link or neither: null, the group itself and an object already listed are
// refused. The frame is not refitted here; that takes a call of CalcSize.
bool CGeometryCombo::AddMember(CGeometryObject* member)
{
    if (!member || member == this || m_arrDeriveChild.contains(member))
        return false;
    member->m_arrDeriveParent.append(this);
    m_arrDeriveChild.append(member);
    return true;
}

int CGeometryCombo::AddMembers(const QVector<CGeometryObject*>& members)
{
    if (members.size() == 1)
        return AddMember(members.first()) ? 1 : 0;
    // Starts with the present members and grows with each one accepted, so a repeat within the
    // input is caught too: a group holding A that is given A, B, B and null answers 1.
    QSet<CGeometryObject*> in(m_arrDeriveChild.cbegin(), m_arrDeriveChild.cend());
    int added = 0;
    for (CGeometryObject* member : members) {
        if (!member || member == this || in.contains(member))
            continue;
        in.insert(member);
        member->m_arrDeriveParent.append(this);
        m_arrDeriveChild.append(member);
        ++added;
    }
    return added;
}

// The joins go as well because they hold plain pointers to the member. The member itself stays
// alive and passes to the caller, and the frame keeps its size until CalcSize runs.
void CGeometryCombo::RemoveMember(CGeometryObject* member)
{
    if (!member)
        return;
    RemoveJoinsOf(member);
    m_arrDeriveChild.removeAll(member);
    member->m_arrDeriveParent.removeAll(this);
}

void CGeometryCombo::RemoveJoinsOf(CGeometryObject* object)
{
    // Runs backwards so that taking an entry out does not shift those still to be visited.
    for (int k = m_listHotJoin.size() - 1; k >= 0; --k) {
        CHotJoin* join = m_listHotJoin[k];
        if (join->m_pContainer == object || join->m_pActor == object)
            delete m_listHotJoin.takeAt(k);
    }
}

// Needs the member list filled first: with no members, every join still waiting to be linked is
// out of range and gets deleted.
void CGeometryCombo::ResolveJoinMembers()
{
    const int count = m_arrDeriveChild.size();
    for (int k = m_listHotJoin.size() - 1; k >= 0; --k) {
        CHotJoin* join = m_listHotJoin[k];
        if (join->m_nContainerMember < 0 && join->m_nActorMember < 0)
            continue; // already linked
        const int c = join->m_nContainerMember, a = join->m_nActorMember;
        // One negative position is enough to drop the join, as is one past the end: with three
        // members, the pair 0 and 3 goes because the last position is 2.
        if (c < 0 || c >= count || a < 0 || a >= count) {
            delete m_listHotJoin.takeAt(k);
            continue;
        }
        join->m_pContainer = m_arrDeriveChild[c];
        join->m_pActor = m_arrDeriveChild[a];
        // Two negative positions mark the join as linked, so a second call leaves it alone and
        // saving goes by the pointers.
        join->m_nContainerMember = join->m_nActorMember = -1;
    }
}

// One member that names the group is enough. An empty group answers false and is therefore handled
// as a copy by Assign.
bool CGeometryCombo::IsLinked()
{
    for (CGeometryObject* member : qAsConst(m_arrDeriveChild)) {
        if (member && member->m_arrDeriveParent.contains(this))
            return true;
    }
    return false;
}

// A group in the document takes its members' places and shapes from a
// copy's kept states; a copy (an undo copy, a backup) keeps copies of the
// states of the group it is assigned, so that undoing a move, a resize or a
// turn of the group puts its members back too.
void CGeometryCombo::Assign(CDrawObject* source)
{
    if (source == this)
        return;
    auto* group = dynamic_cast<CGeometryCombo*>(source);
    // Taken before the base Assign runs, because the answer and both lists depend on link fields
    // that the linked branch puts back afterwards.
    const bool linked = IsLinked();
    const QVector<CGeometryObject*> members = m_arrDeriveChild;
    const QVector<CGeometryObject*> parents = m_arrDeriveParent;
    CGeometryObject::Assign(source);
    ResetContent();
    // A source that is not a group still passes on its base state, and the group's old joins are
    // gone by then.
    if (!group)
        return;
    if (linked) {
        m_arrDeriveChild = members;
        m_arrDeriveParent = parents;
        // States are matched to members by position alone, so the counts must agree; two states
        // for three members change no member.
        if (!group->IsLinked() && group->m_arrMemberState.size() == members.size()) {
            for (int i = 0; i < members.size(); ++i) {
                CGeometryObject* member = members.at(i);
                // The member keeps its own links; only its state changes.
                const QVector<CGeometryObject*> memberParents = member->m_arrDeriveParent;
                const QVector<CGeometryObject*> memberChildren = member->m_arrDeriveChild;
                member->Assign(group->m_arrMemberState.at(i));
                member->m_arrDeriveParent = memberParents;
                member->m_arrDeriveChild = memberChildren;
                member->InitPt1();
            }
        }
    } else {
        QVector<CDrawObject*> states;
        // A linked source, or one without states, is cloned from its members; a copy of a copy
        // clones the kept states, which hold the older places rather than those the members have
        // now.
        const bool fromMembers = group->IsLinked() || group->m_arrMemberState.isEmpty();
        const int count = fromMembers ? group->m_arrDeriveChild.size() : group->m_arrMemberState.size();
        for (int i = 0; i < count; ++i) {
            CDrawObject* from = fromMembers ? group->m_arrDeriveChild.at(i) : group->m_arrMemberState.at(i);
            if (CDrawObject* state = DXCloneDrawObject(from))
                states.append(state);
        }
        qDeleteAll(m_arrMemberState);
        // All or nothing: if one clone fails, the rest would no longer line up with the member
        // order, so the whole list is dropped and its clones are deleted.
        m_arrMemberState = states.size() == count ? states : QVector<CDrawObject*>();
        if (states.size() != count)
            qDeleteAll(states);
    }
    // Joins are carried over by member position: one between the source's members 0 and 2 links
    // this group's members 0 and 2. A join whose side is not found in the source, or has no
    // counterpart here, is left out.
    for (CHotJoin* join : group->m_listHotJoin) {
        const int c = group->FindMember(join->m_pContainer);
        const int a = group->FindMember(join->m_pActor);
        if (c < 0 || a < 0 || c >= m_arrDeriveChild.size() || a >= m_arrDeriveChild.size())
            continue;
        auto* copy = new CHotJoin(*join);
        copy->m_pContainer = m_arrDeriveChild[c];
        copy->m_pActor = m_arrDeriveChild[a];
        m_listHotJoin.append(copy);
    }
}

// Clears the joins only; members and kept states stay. Assign relies on this to start from an
// empty list before it copies the source's joins.
void CGeometryCombo::ResetContent()
{
    qDeleteAll(m_listHotJoin);
    m_listHotJoin.clear();
}

// The bare union of the members, without the frame margin. CalcSize computes the same union and
// adds the margin itself.
QRect CGeometryCombo::GetRegionRect()
{
    if (m_arrDeriveChild.isEmpty())
        return CGeometryObject::GetRegionRect();
    QRect u = m_arrDeriveChild.first()->GetRegionRect();
    for (CGeometryObject* member : m_arrDeriveChild)
        u = unite(u, member->GetRegionRect());
    return u;
}

// Works in device coordinates. The focused group is hit anywhere in its frame, any other only
// within 4 units of an edge. For a frame from (100,100) to (300,200), the point (200,103) always
// hits, but (200,150) hits only with the focus.
bool CGeometryCombo::PtInRegion(QPoint pt)
{
    const QRect rect = GetRect();
    const QPoint tl = ToDevice(rect.topLeft());
    const QPoint br = ToDevice(rect.bottomRight());
    const int left = tl.x(), top = tl.y(), right = br.x(), bottom = br.y();
    const QRect grown(QPoint(left - 4, top - 4), QPoint(right + 4, bottom + 4));
    if (!grown.contains(pt))
        return false;
    CDXDocumentRoot* root = GetDocumentRoot();
    if (root && root->m_pFocusDrawObject == this)
        return true;
    return QRect(grown.topLeft(), QPoint(grown.right(), top + 4)).contains(pt)
           || QRect(QPoint(grown.left(), bottom - 4), grown.bottomRight()).contains(pt)
           || QRect(grown.topLeft(), QPoint(left + 4, grown.bottom())).contains(pt)
           || QRect(QPoint(right - 4, grown.top()), grown.bottomRight()).contains(pt);
}

// Each join takes four 16-bit numbers, 8 bytes, and a negative container position ends the list,
// so one join makes a block of 10 bytes. The length is checked before each read, and a record cut
// short is dropped while those before it are kept.
bool CGeometryCombo::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != kTagJoins || !device)
        return false;
    const qint64 end = device->pos() + qint64(length);
    auto left = [&] { return end - device->pos(); };
    for (;;) {
        qint16 container = -1, actor = -1, containerPoint = -1, actorPoint = -1;
        if (left() < 2 || !DxRead(device, container) || container < 0)
            break;
        if (left() < 6 || !DxRead(device, actor) || !DxRead(device, containerPoint) || !DxRead(device, actorPoint))
            break;
        auto* join = new CHotJoin;
        // Only positions are known at this stage; the join's pointers are filled in by
        // ResolveJoinMembers.
        join->m_nContainerMember = container;
        join->m_nActorMember = actor;
        join->m_nContainerPoint = containerPoint;
        join->m_nActorPoint = actorPoint;
        m_listHotJoin.append(join);
    }
    return true;
}

void CGeometryCombo::OnSaveDeriveProperty(QIODevice* device)
{
    if (m_listHotJoin.isEmpty())
        return;
    CSaveFileBlockTag block;
    block.Begin(device, kTagJoins, 0);
    for (CHotJoin* join : m_listHotJoin) {
        // A linked join is written with its member's present position, which may have changed
        // since loading; one not yet linked keeps the position it was read with.
        const int c = join->m_pContainer ? FindMember(join->m_pContainer) : join->m_nContainerMember;
        const int a = join->m_pActor ? FindMember(join->m_pActor) : join->m_nActorMember;
        if (c < 0 || a < 0)
            continue;
        DxWrite<qint16>(device, qint16(c));
        DxWrite<qint16>(device, qint16(a));
        DxWrite<qint16>(device, join->m_nContainerPoint);
        DxWrite<qint16>(device, join->m_nActorPoint);
    }
    // End mark for the reader, which stops at a negative container position. The loop above skips
    // negative positions, so that no record is mistaken for it.
    DxWrite<qint16>(device, -1);
    block.End();
}

// Only the members go into the picture; the dashed frame is left out.
void CGeometryCombo::DrawSaveAsPicture(QPainter& painter)
{
    for (CGeometryObject* member : m_arrDeriveChild)
        member->DrawSaveAsPicture(painter);
}

void CGeometryCombo::DrawNormal(QPainter& painter, QPoint*)
{
    CDXDocumentRoot* root = GetDocumentRoot();
    if (!root || CDXDocumentRoot::m_prcMeta || root->m_nDisplayPage >= 0 || m_bDrawDragShape
        || !root->m_pFocusDrawObject)
        return;
    // While a temporary group exists, it alone shows a frame. Otherwise the frame appears for the
    // focused group, or for the group whose direct member has the focus.
    const bool temporary = root->m_pTempCombo == this;
    if (root->m_pTempCombo) {
        if (!temporary)
            return;
    } else {
        auto* focus = dynamic_cast<CGeometryObject*>(root->m_pFocusDrawObject);
        if (root->m_pFocusDrawObject != this && !(focus && focus->GetComboParent() == this))
            return;
    }
    QPen pen(QBrush(QColor::fromRgba(temporary ? CDXDocumentRoot::m_colorTempComboFrame
                                               : CDXDocumentRoot::m_colorComboFrame)),
             1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRect rect = GetRect();
    const QPoint c = GetDeviceRotateCenter();
    // The corners are drawn relative to the rotation centre, so the painter's origin must already
    // stand there.
    painter.drawRect(QRect(ToDevice(rect.topLeft()) - c, ToDevice(rect.bottomRight()) - c));
    painter.restore();
}

// One member that refuses blocks the whole group; an empty group answers true.
bool CGeometryCombo::IsCanBeRotated()
{
    for (CGeometryObject* member : m_arrDeriveChild) {
        if (!member->IsCanBeRotatedInCombo())
            return false;
    }
    return true;
}

bool CGeometryCombo::IsSizeHWRelate()
{
    for (CGeometryObject* member : m_arrDeriveChild) {
        if (member->IsSizeHWRelate())
            return true;
    }
    return false;
}

// The array must have room for eight points: the corners, then the middles of the top, right,
// bottom and left edges. On a 4000 by 2000 frame, entry 4 is (2000,0) and entry 5 is (4000,1000).
// With null only the count is returned.
int CGeometryCombo::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 4)
        return 0;
    if (points) {
        const QPoint* p = m_ptPoints;
        points[0] = p[0];
        points[1] = p[1];
        points[2] = p[2];
        points[3] = p[3];
        points[4] = CenterPoint(p[0], p[1]);
        points[5] = CenterPoint(p[1], p[2]);
        points[6] = CenterPoint(p[2], p[3]);
        points[7] = CenterPoint(p[3], p[0]);
    }
    return 8;
}

// The angle is that of the top edge, from the first corner to the second, and is 0 for a level
// frame. During a drag the centre is the stored one; otherwise it is the mean of the corners,
// rounded, and shifted by the frame's top-left: a width of 4001 gives 8002 / 4 = 2000.5, so 2001.
double CGeometryCombo::GetRotateInfo(QPoint& centre)
{
    if (m_nPointCount < 4)
        return CGeometryObject::GetRotateInfo(centre);
    const QPoint* points = m_bDrawDragShape ? m_ptWorkPoints : m_ptPoints;
    if (m_bDrawDragShape) {
        centre = m_ptRotateCenter;
    } else {
        // A frame saturated at the coordinate limit: the sums go wide.
        const qint64 x = qint64(m_ptPoints[0].x()) + m_ptPoints[1].x() + m_ptPoints[2].x() + m_ptPoints[3].x();
        const qint64 y = qint64(m_ptPoints[0].y()) + m_ptPoints[1].y() + m_ptPoints[2].y() + m_ptPoints[3].y();
        centre = DXAddClamped(QPoint(DXTruncToInt(std::floor(x / 4.0 + 0.5)), DXTruncToInt(std::floor(y / 4.0 + 0.5))),
                              GetRect().topLeft());
    }
    return GetAdjustAtanAngle(points[0], points[1]);
}

void CGeometryCombo::ChangingSize(int dx, int dy)
{
    ChangingFrame(dx, dy);
}

void CGeometryCombo::ChangingPos(int dx, int dy)
{
    // A plain move. A member derived from an object that is neither a group nor in this group is
    // held back, since its place also depends on something that does not move along.
    if (m_nDragType == -2) {
        MovingPos(dx, dy);
        QVector<CGeometryObject*> stayed;
        for (CGeometryObject* member : m_arrDeriveChild) {
            bool moves = true;
            if (member->IsDeriveChild()) {
                for (CGeometryObject* parent : member->m_arrDeriveParent) {
                    if (parent && !dynamic_cast<CGeometryCombo*>(parent) && FindMember(parent) < 0)
                        moves = false;
                }
            }
            if (moves)
                member->MovingPos(dx, dy);
            else
                stayed.append(member);
        }
        // Runs once the other members have moved, because a held-back member can have parents
        // inside the group too.
        for (CGeometryObject* member : stayed)
            member->ChangingRelatePos(dx, dy);
        return;
    }
    if (m_nDragType == -3) {
        if (m_dblRotatingRadian != 0.0) {
            for (CGeometryObject* member : m_arrDeriveChild)
                member->RotatingWithCombo(m_ptRotateCenter, m_dblRotatingRadian);
        }
    } else if (m_nDragType >= 0) {
        // Must come first: GetChangeRect below has to see the resized frame, while GetRect still
        // gives the old one.
        ChangingSize(dx, dy);
        const QRect before = GetRect();
        const QRect after = GetChangeRect();
        // QRect edges are inclusive, hence the 1. An old frame from 0 to 999 and a new one from 0
        // to 1999 give 2000 / 1000 = 2, which takes a point at 250 to 500.
        const double w = double(before.right()) + 1 - before.left();
        const double h = double(before.bottom()) + 1 - before.top();
        if (w > 0 && h > 0) {
            const double sx = (double(after.right()) + 1 - after.left()) / w;
            const double sy = (double(after.bottom()) + 1 - after.top()) / h;
            for (CGeometryObject* member : m_arrDeriveChild) {
                // Derived members are not scaled here; they are left to the two passes at the end.
                if (member->IsDeriveChild())
                    continue;
                for (int i = 0; i < member->m_nPointCount; ++i) {
                    QPoint& p = member->m_ptWorkPoints[i];
                    // Scales the work points in place, so they must hold the positions from before
                    // the resize on entry; otherwise the factor would be applied twice.
                    p = QPoint(after.left() + int(std::trunc((p.x() - before.left()) * sx)),
                               after.top() + int(std::trunc((p.y() - before.top()) * sy)));
                }
                member->ChangingSizeWithCombo(before.topLeft(), after.topLeft(), sx, sy);
            }
        }
    }
    // Every member finishes this pass before the first one starts the next.
    for (CGeometryObject* member : m_arrDeriveChild)
        member->ChangingPosWithCombo();
    for (CGeometryObject* member : m_arrDeriveChild)
        member->ChangingRelatePos(dx, dy);
}

void CGeometryCombo::ChangePos()
{
    m_bDrawDragShape = true;
    if (!m_arrDeriveChild.isEmpty() && m_nPointCount >= 4) {
        QRect r = m_arrDeriveChild.first()->GetChangeRect();
        for (CGeometryObject* member : m_arrDeriveChild)
            r = unite(r, member->GetChangeRect());
        // These corners are in the same coordinates as the members' rectangles, unlike m_ptPoints,
        // and have no margin; CalcSize adds it when the frame is refitted.
        m_ptWorkPoints[0] = r.topLeft();
        m_ptWorkPoints[1] = r.topRight();
        m_ptWorkPoints[2] = r.bottomRight();
        m_ptWorkPoints[3] = r.bottomLeft();
    }
    CGeometryObject::ChangePos();
}

void CGeometryCombo::ChangeAllPos()
{
    CGeometryObject::ChangeAllPos();
    // Comes after the base call because the frame is derived from where the members finally lie.
    CalcSize();
}

void CGeometryCombo::CalcSize()
{
    if (m_arrDeriveChild.isEmpty())
        return;
    CGeometryObject* first = m_arrDeriveChild.first();
    // Without a parent area there is no frame to compare with, so a one-unit rectangle at the
    // origin stands in and the frame is normally worked out anew.
    const QRect current = GetParentAreaObject() ? GetRect() : QRect(QPoint(0, 0), QPoint(0, 0));
    m_pParent = first->GetParentAreaObject() ? first->GetParentAreaObject() : first->m_pParent;
    QRect u = first->GetRegionRect();
    for (CGeometryObject* member : m_arrDeriveChild)
        u = unite(u, member->GetRegionRect());
    // Members may lie at the coordinate limit (a construction without a
    // crossing waits there): the frame saturates.
    const QPoint margin(kFrameMargin, kFrameMargin);
    const QRect frame(DXSubClamped(u.topLeft(), margin), DXAddClamped(u.bottomRight(), margin));
    // An unchanged frame ends here, with no redraw asked for, although m_pParent has already been
    // taken from the first member.
    if (frame == current)
        return;
    const QRect firstRegion = first->GetRegionRect();
    m_byTextRelation = first->GetTextRelation();
    m_nAnchorLine = first->m_nAnchorLine;
    // The position is the first member's own, shifted by the distance between its region and the
    // frame, so it keeps the meaning given by the text relation and anchor line copied above. With
    // m_nX 500, a region starting at 1000 and a union starting at 800, the result is 500 + 800 -
    // 250 - 1000 = 50.
    m_nX = DXClampToInt(qint64(first->m_nX) + u.left() - kFrameMargin - firstRegion.left());
    m_nY = DXClampToInt(qint64(first->m_nY) + u.top() - kFrameMargin - firstRegion.top());
    // The 1 counts the inclusive right edge: a union from 1000 to 3000 gives 2000 + 500 + 1 =
    // 2501, the width of a frame from 750 to 3250. The 64-bit sum keeps extreme members from
    // overflowing before the clamp.
    m_nWidth = DXClampToInt(qint64(u.right()) - u.left() + 2 * kFrameMargin + 1);
    m_nHeight = DXClampToInt(qint64(u.bottom()) - u.top() + 2 * kFrameMargin + 1);
    if (m_nPointCount >= 4) {
        m_ptPoints[0] = QPoint(0, 0);
        m_ptPoints[1] = QPoint(m_nWidth, 0);
        m_ptPoints[2] = QPoint(m_nWidth, m_nHeight);
        m_ptPoints[3] = QPoint(0, m_nHeight);
    }
    if (CDXDocumentRoot* root = GetDocumentRoot())
        root->m_bRedraw = true;
}
