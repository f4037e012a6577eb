#ifndef SELECTIONSTATES_H
#define SELECTIONSTATES_H

// What a command does to the members of a multi-selection is recorded on
// the members themselves: the temporary group that holds them is gone as
// soon as the selection ends, and a record of it would then find nothing
// to undo.

#include "foundation/geometryobject.h"
#include "properties/objectpropertysheet.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <memory>
#include <utility>
#include <vector>

class CDXDraTypesetArea;
class CGeometryCombo;
struct tagPropertyFill;
struct tagPropertyLine;

// Copies of the selected objects as they are, each member's or, for a
// member of a group, its group's.
using DXSelectedStates = std::vector<std::pair<CGeometryObject*, std::unique_ptr<CDrawObject>>>;
DXSelectedStates DXSelectedStatesOf(CGeometryCombo* selection);

// Records each one still in the document that may have changed since its
// copy was taken: a group whole (its record does not hold its members'
// states), any other object when its record differs. The first record made
// starts a step when bStepStart is set; answers how many were made.
int DXRecordSelectedChanges(CDXDraTypesetArea* root, DXSelectedStates& before, bool bStepStart);
// The end of a command that edited the selection's members: their changes
// make one step, and a change sizes the selection to them again and marks
// the document.
void DXEndSelectionEdit(CDXDraTypesetArea* root, CGeometryCombo* selection, DXSelectedStates& before);

// The indexes of the pages of class Page, in page order.
template <class Page>
QVector<int> DXPagesOf(const QVector<CObjectPropertySheet*>& pages)
{
    QVector<int> out;
    for (int i = 0; i < pages.size(); ++i)
        if (qobject_cast<Page*>(pages.at(i)))
            out.append(i);
    return out;
}

// The fields of edited that differ from shown, over own.
void DXMergeChanged(const tagPropertyLine& shown, const tagPropertyLine& edited, tagPropertyLine& own);
void DXMergeChanged(const tagPropertyFill& shown, const tagPropertyFill& edited, tagPropertyFill& own);

// Gives what the user changed of a record shown for the whole selection
// (edited against shown) to each member's pages of class Page (the first
// only, or all), each member keeping the rest of its own record; a member
// without such a page keeps its own.
template <class Page, class Record>
void DXGiveToMembers(const QVector<CGeometryObject*>& members, const Record& shown, const Record& edited,
                     Record Page::*field, bool firstOnly)
{
    for (CGeometryObject* member : members) {
        QVector<CObjectPropertySheet*> pages;
        QStringList titles;
        member->CreatePropertyChildDialog(pages, titles);
        for (int index : DXPagesOf<Page>(pages)) {
            auto* page = static_cast<Page*>(pages.at(index));
            page->m_pDrawObject = member;
            member->OnInitPropertyDialogData(index, page);
            DXMergeChanged(shown, edited, page->*field);
            member->OnSavePropertyDialogData(index, page);
            if (firstOnly)
                break;
        }
        qDeleteAll(pages);
    }
}

#endif // SELECTIONSTATES_H
