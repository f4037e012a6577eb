/*
 * Takes copies of the objects behind a multi-selection before a command edits them, and afterwards
 * turns those copies into undo records. The vector from DXSelectedStatesOf must be filled before
 * the edit and handed to DXRecordSelectedChanges or DXEndSelectionEdit after it, which use it up.
 * The DXMergeChanged overloads stand apart from this: they carry single edited fields over into an
 * object's own record.
 */
#include "document/selectionstates.h"

#include "document/dratypesetarea.h"
#include "document/documentmembership.h"
#include "document/macrorecords.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "foundation/propertyrecords.h"

namespace {

// A field counts as edited only when it differs from what was shown: with shown 2, edited 5 and
// own 3, own becomes 5; with shown and edited both 2, own stays 3.
template <typename T>
void takeChanged(const T& shown, const T& edited, T& own)
{
    if (edited != shown)
        own = edited;
}

} // namespace

void DXMergeChanged(const tagPropertyLine& shown, const tagPropertyLine& edited, tagPropertyLine& own)
{
    takeChanged(shown.m_nStyle, edited.m_nStyle, own.m_nStyle);
    takeChanged(shown.m_nColor, edited.m_nColor, own.m_nColor);
    takeChanged(shown.m_nWidth, edited.m_nWidth, own.m_nWidth);
    takeChanged(shown.m_nCapStyle, edited.m_nCapStyle, own.m_nCapStyle);
    takeChanged(shown.m_nJoinStyle, edited.m_nJoinStyle, own.m_nJoinStyle);
}

void DXMergeChanged(const tagPropertyFill& shown, const tagPropertyFill& edited, tagPropertyFill& own)
{
    takeChanged(shown.m_nColor, edited.m_nColor, own.m_nColor);
    takeChanged(shown.m_nBkColor, edited.m_nBkColor, own.m_nBkColor);
    takeChanged(shown.m_nKind, edited.m_nKind, own.m_nKind);
    takeChanged(shown.m_nPattern, edited.m_nPattern, own.m_nPattern);
}

DXSelectedStates DXSelectedStatesOf(CGeometryCombo* selection)
{
    DXSelectedStates states;
    if (!selection)
        return states;
    QVector<CGeometryObject*> owners;
    for (CGeometryObject* member : selection->Members()) {
        CGeometryObject* group = member ? member->GetComboParent() : nullptr;
        // Two members of one group give the same owner, which is copied once; the selection itself
        // never counts as a group.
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
        // The macro receives the released copy, so this entry is left holding null and the vector
        // cannot serve a second recording.
        root->AddUndoMacro(new CMacroModifyDrawObject(area, copy.release(), owner, bStepStart && made == 0));
        ++made;
    }
    return made;
}

void DXEndSelectionEdit(CDXDraTypesetArea* root, CGeometryCombo* selection, DXSelectedStates& before)
{
    if (DXRecordSelectedChanges(root, before, true) > 0) {
        selection->CalcSize();
        root->SetModifiedFlag(true);
    }
}
