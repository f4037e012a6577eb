// The temporary multi-selection group and object groups made from it.
#include "document/dratypesetarea.h"

#include "foundation/geometrycombo.h"

namespace {

// Files a group in front of the text in the area that holds member.
void fileInFront(CGeometryCombo* group, CGeometryObject* member)
{
    CDrawObject* area = member->GetParentAreaObject();
    // Without a parent area the group takes over the member's own parent and is filed in no list.
    group->m_pParent = area ? area : member->m_pParent;
    group->m_byTextRelation = 0x40;
    group->m_nAnchorLine = member->m_nAnchorLine;
    if (QVector<CDrawObject*>* front = area ? area->GetObjectList(0x40) : nullptr) {
        if (!front->contains(group))
            front->append(group);
    }
}

void takeOffArea(CGeometryCombo* group)
{
    if (CDrawObject* area = group->GetParentAreaObject()) {
        // When the area reports that it deleted nothing, the group is taken out of the front list
        // by hand, so no list keeps a pointer to an object about to be deleted.
        if (!area->DeleteDrawObject(group)) {
            if (QVector<CDrawObject*>* front = area->GetObjectList(0x40))
                front->removeAll(group);
        }
    }
}

} // namespace

// A derived child may join: a construction born from the focused object
// joins the selection with it before the two become one group.
int CDXDraTypesetArea::AddTempComboObj(CGeometryObject* object, bool bCalcSize)
{
    const int added = AddTempComboObjs({object});
    if (added && bCalcSize)
        m_pTempCombo->CalcSize();
    return added;
}

int CDXDraTypesetArea::AddTempComboObjs(const QVector<CGeometryObject*>& objects)
{
    auto* focus = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
    // A focus that is not a geometry object refuses the whole call; a null focus passes here and
    // is refused further down only when no group exists yet.
    if (m_pFocusDrawObject && !focus)
        return 0;
    QVector<CGeometryObject*> joining;
    joining.reserve(objects.size());
    for (CGeometryObject* object : objects) {
        // Skipping every combo keeps groups from nesting through this path.
        if (object && object != focus && object != m_pTempCombo && !dynamic_cast<CGeometryCombo*>(object))
            joining.append(object);
    }
    if (joining.isEmpty())
        return 0;
    if (!m_pTempCombo) {
        if (!focus)
            return 0;
        // Made only once something is known to join. The focus goes in first and lends the group
        // its area and anchor line.
        m_pTempCombo = new CGeometryCombo(4, 4000, 2000);
        m_pTempCombo->AddMember(focus);
        fileInFront(m_pTempCombo, focus);
    }
    // The focus is not in this count: a first call that joins one object to it returns 1, though
    // the group then has two members.
    const int added = m_pTempCombo->AddMembers(joining);
    if (added)
        Repaint();
    return added;
}

// With fewer than two members it returns null and leaves the selection as it was.
CGeometryCombo* CDXDraTypesetArea::CreateDrawObjectGroup()
{
    if (!m_pTempCombo || m_pTempCombo->Members().size() < 2)
        return nullptr;
    // The selection becomes the group. A group never nests another: a
    // member of an old group brings the whole old group in, and the old
    // group goes.
    CGeometryCombo* group = m_pTempCombo;
    bool grew = false;
    // The size is read anew on each pass because members appended below must be visited too.
    for (int i = 0; i < group->m_arrDeriveChild.size(); ++i) {
        CGeometryObject* member = group->m_arrDeriveChild.at(i);
        CGeometryCombo* old = nullptr;
        for (CGeometryObject* parent : qAsConst(member->m_arrDeriveParent)) {
            old = dynamic_cast<CGeometryCombo*>(parent);
            if (old && old != group)
                break;
            // Without this reset, a member whose last parent is the new group itself would have
            // that group dissolved as an old one.
            old = nullptr;
        }
        if (!old)
            continue;
        for (CGeometryObject* inner : QVector<CGeometryObject*>(old->Members())) {
            QVector<CGeometryObject*>& parents = inner->m_arrDeriveParent;
            if (parents.contains(group)) {
                // Either way one link to the group remains: parents [old, group] shrink to [old]
                // and then become [group], while [old] alone becomes [group] after the append.
                parents.removeOne(group); // selected directly as well
            } else {
                group->m_arrDeriveChild.append(inner);
                grew = true;
            }
            const int at = parents.indexOf(old);
            if (at >= 0)
                parents[at] = group;
        }
        old->m_arrDeriveChild.clear();
        group->m_listHotJoin.append(old->m_listHotJoin);
        old->m_listHotJoin.clear();
        takeOffArea(old);
        if (m_pFocusDrawObject == old)
            m_pFocusDrawObject = nullptr;
        if (s_pDeriveBarObject == old)
            s_pDeriveBarObject = nullptr;
        delete old;
    }
    if (grew)
        group->CalcSize();
    // Letting go without deleting makes the group lasting, since RemoveTempCombo then finds
    // nothing to take down.
    m_pTempCombo = nullptr;
    return group;
}

void CDXDraTypesetArea::RemoveTempCombo()
{
    if (!m_pTempCombo)
        return;
    CGeometryCombo* temp = m_pTempCombo;
    // Cleared first, so a nested call during the teardown returns at once.
    m_pTempCombo = nullptr;
    // The selection goes; nothing may still point at it.
    if (m_pFocusDrawObject == temp)
        m_pFocusDrawObject = nullptr;
    if (s_pDeriveBarObject == temp)
        s_pDeriveBarObject = nullptr;
    // The members outlive the group, so their links back to it must go before the delete.
    for (CGeometryObject* member : temp->Members())
        member->m_arrDeriveParent.removeOne(temp);
    temp->m_arrDeriveChild.clear();
    takeOffArea(temp);
    // Tested again because takeOffArea has called into the area since the first test.
    if (m_pFocusDrawObject == temp)
        m_pFocusDrawObject = nullptr;
    if (s_pDeriveBarObject == temp)
        s_pDeriveBarObject = nullptr;
    delete temp;
    m_fObjectMouseSelectMode = 0;
    m_fMouseLButtonMode = 0;
    Repaint();
}

bool CDXDraTypesetArea::IsOneOfTempComboObj(CDrawObject* object)
{
    if (!object || !m_pTempCombo)
        return false;
    return object == m_pTempCombo || m_pTempCombo->FindMember(dynamic_cast<CGeometryObject*>(object)) >= 0;
}

void CDXDraTypesetArea::LoseFocus()
{
    m_pFocusDrawObject = nullptr;
    // Returns early when there is no group, hence the redraw flag set separately below.
    RemoveTempCombo();
    m_bRedraw = true;
}
