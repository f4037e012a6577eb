#include "document/selectionstates.h"

#include "document/dratypesetarea.h"
#include "document/documentmembership.h"
#include "document/macrorecords.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "foundation/propertyrecords.h"

void DXMergeChanged(const tagPropertyLine& shown, const tagPropertyLine& edited, tagPropertyLine& own)
{
    if (edited.m_nStyle != shown.m_nStyle)
        own.m_nStyle = edited.m_nStyle;
    if (edited.m_nColor != shown.m_nColor)
        own.m_nColor = edited.m_nColor;
    if (edited.m_nWidth != shown.m_nWidth)
        own.m_nWidth = edited.m_nWidth;
    if (edited.m_nCapStyle != shown.m_nCapStyle)
        own.m_nCapStyle = edited.m_nCapStyle;
    if (edited.m_nJoinStyle != shown.m_nJoinStyle)
        own.m_nJoinStyle = edited.m_nJoinStyle;
}

void DXMergeChanged(const tagPropertyFill& shown, const tagPropertyFill& edited, tagPropertyFill& own)
{
    if (edited.m_nColor != shown.m_nColor)
        own.m_nColor = edited.m_nColor;
    if (edited.m_nBkColor != shown.m_nBkColor)
        own.m_nBkColor = edited.m_nBkColor;
    if (edited.m_nKind != shown.m_nKind)
        own.m_nKind = edited.m_nKind;
    if (edited.m_nPattern != shown.m_nPattern)
        own.m_nPattern = edited.m_nPattern;
}

DXSelectedStates DXSelectedStatesOf(CGeometryCombo* selection)
{
    DXSelectedStates states;
    if (!selection)
        return states;
    QVector<CGeometryObject*> owners;
    for (CGeometryObject* member : selection->Members()) {
        CGeometryObject* group = member ? member->GetComboParent() : nullptr;
        CGeometryObject* owner = group && group != selection ? group : member;
        if (owner && !owners.contains(owner))
            owners.append(owner);
    }
    for (CGeometryObject* owner : qAsConst(owners)) {
        CDrawObject* copy = DXCloneDrawObject(owner);
        if (!copy)
            continue;
        // The records outlive the selection.
        if (auto* geometry = dynamic_cast<CGeometryObject*>(copy))
            geometry->m_arrDeriveParent.removeAll(selection);
        states.emplace_back(owner, copy);
    }
    return states;
}

int DXRecordSelectedChanges(CDXDraTypesetArea* root, DXSelectedStates& before, bool bStepStart)
{
    int made = 0;
    for (auto& [owner, copy] : before) {
        CDXTypesetArea* area = DXIsInDocument(root, owner) ? owner->GetParentTypesetArea() : nullptr;
        if (!area || (!dynamic_cast<CGeometryCombo*>(owner) && DXWrittenRecord(owner) == DXWrittenRecord(copy.get())))
            continue;
        root->AddUndoMacro(new CMacroModifyDrawObject(area, copy.release(), owner, bStepStart && made == 0));
        ++made;
    }
    return made;
}
