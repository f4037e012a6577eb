// The temporary multi-selection group and object groups made from it.
#include "document/dratypesetarea.h"

#include "foundation/geometrycombo.h"

namespace {

// Files a group in front of the text in the area that holds member.
void fileInFront(CGeometryCombo* group, CGeometryObject* member)
{
    CDrawObject* area = member->GetParentAreaObject();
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
    auto* focus = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
    if (!object || object == m_pFocusDrawObject || object == m_pTempCombo || (m_pFocusDrawObject && !focus)
        || dynamic_cast<CGeometryCombo*>(object))
        return 0;
    if (m_pTempCombo) {
        if (m_pTempCombo->FindMember(object) >= 0)
            return 0;
    } else {
        if (!focus)
            return 0;
        m_pTempCombo = new CGeometryCombo(4, 4000, 2000);
        m_pTempCombo->AddMember(focus);
        fileInFront(m_pTempCombo, focus);
    }
    m_pTempCombo->AddMember(object);
    if (bCalcSize)
        m_pTempCombo->CalcSize();
    Repaint();
    return 1;
}

CGeometryCombo* CDXDraTypesetArea::CreateDrawObjectGroup()
{
    if (!m_pTempCombo || m_pTempCombo->Members().size() < 2)
        return nullptr;
    CGeometryCombo* temp = m_pTempCombo;
    auto* group = new CGeometryCombo(4, 4000, 2000);
    const QVector<CGeometryObject*> members = temp->Members();
    for (CGeometryObject* member : members) {
        member->m_arrDeriveParent.removeAll(temp);
        auto* selected = dynamic_cast<CGeometryCombo*>(member);
        if (!selected) {
            group->AddMember(member);
            continue;
        }
        // A selected group hands its members and joins over and goes.
        for (CGeometryObject* inner : QVector<CGeometryObject*>(selected->Members())) {
            inner->m_arrDeriveParent.removeAll(selected);
            group->AddMember(inner);
        }
        selected->m_arrDeriveChild.clear();
        group->m_listHotJoin.append(selected->m_listHotJoin);
        selected->m_listHotJoin.clear();
        takeOffArea(selected);
        if (m_pFocusDrawObject == selected)
            m_pFocusDrawObject = nullptr;
        delete selected;
    }
    temp->m_arrDeriveChild.clear();
    takeOffArea(temp);
    delete temp;
    m_pTempCombo = nullptr;
    if (group->Members().isEmpty()) {
        delete group;
        return nullptr;
    }
    fileInFront(group, group->Members().first());
    group->CalcSize();
    m_pFocusDrawObject = group;
    return group;
}

void CDXDraTypesetArea::RemoveTempCombo()
{
    if (!m_pTempCombo)
        return;
    CGeometryCombo* temp = m_pTempCombo;
    m_pTempCombo = nullptr;
    // The selection goes; nothing may still point at it.
    if (m_pFocusDrawObject == temp)
        m_pFocusDrawObject = nullptr;
    if (s_pDeriveBarObject == temp)
        s_pDeriveBarObject = nullptr;
    for (CGeometryObject* member : temp->Members())
        member->m_arrDeriveParent.removeAll(temp);
    temp->m_arrDeriveChild.clear();
    takeOffArea(temp);
    delete temp;
}

void CDXDraTypesetArea::LoseFocus()
{
    m_pFocusDrawObject = nullptr;
    RemoveTempCombo();
    m_bRedraw = true;
}
