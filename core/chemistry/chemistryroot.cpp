/*
 * Reaches the document root through an object or area and reads or changes the state the chemistry
 * objects share there: typing font, selection, active area and undo list. Without a root the
 * getters return neutral values and the setters do nothing. RecordPlacedObjects turns freshly
 * placed and joined objects into undo records, so it has to run after the joins are made.
 */
#include "chemistry/chemistryroot.h"

#include "document/commanddialogs.h"
#include "layout/documentroot.h"
#include "layout/editmacros.h"
#include "document/propertydialoghandle.h"
#include "foundation/geometryobject.h"
#include "layout/typesetarea.h"

#include <algorithm>
#include <memory>

namespace {

CDXDocumentRoot *RootOf(CDrawObject *object)
{
    return object ? object->GetDocumentRoot() : nullptr;
}

} // namespace

namespace DXChemistryRoot {

quint16 TypingFontID(CDXTypesetArea *area)
{
    if (!area)
        return 0;
    CDXDocumentRoot *root = area->GetDocumentRoot();
    // The stored font counts only for the same area and caret position; once the caret moves, the
    // text's own font applies again.
    if (root && root->m_pCaretFontArea == area && root->m_nCaretFontPos == area->m_nCaretPos)
        return root->m_wCaretFontID;
    return area->GetCaretFontDsr(int(area->m_nCaretPos));
}

void SetTypingFontID(CDXTypesetArea *area, quint16 id)
{
    CDXDocumentRoot *root = area ? area->GetDocumentRoot() : nullptr;
    if (!root)
        return;
    // Font, area and caret position belong together: TypingFontID ignores the font unless the
    // other two still match.
    root->m_wCaretFontID = id;
    root->m_pCaretFontArea = area;
    root->m_nCaretFontPos = area->m_nCaretPos;
}

CDrawObject *SelectedObject(CDrawObject *object)
{
    CDXDocumentRoot *root = RootOf(object);
    return root ? root->m_pFocusDrawObject : nullptr;
}

void SetSelectedObject(CDrawObject *object, CDrawObject *selected)
{
    if (CDXDocumentRoot *root = RootOf(object))
        root->m_pFocusDrawObject = selected;
}

CDXTypesetArea *ActiveArea(CDrawObject *object)
{
    CDXDocumentRoot *root = RootOf(object);
    return root ? root->m_pCurTypesetArea : nullptr;
}

void SetActiveArea(CDrawObject *object, CDXTypesetArea *area)
{
    if (CDXDocumentRoot *root = RootOf(object))
        root->m_pCurTypesetArea = area;
}

bool IsHotJoinMode() { return CDXDocumentRoot::m_bDrawObjectHotJoinMode; }

quint32 PreHotJoinColour(CDrawObject *object)
{
    CDXDocumentRoot *root = RootOf(object);
    // Without a document the mark is opaque blue.
    return root ? root->m_colorPreHotJoinXor : 0xff0000ffu;
}

bool IsShiftDown()
{
    return (CDXTypesetArea::s_pfnKeyboardModifiers() & Qt::ShiftModifier) != 0;
}

bool IsBeingDrawn(CDrawObject *object)
{
    CDXDocumentRoot *root = RootOf(object);
    return root && object && root->m_pInsertDrawObject == object;
}

bool RunCreationDialog(CDrawObject *object) { return RunNewObjectDialog(object); }

bool RunPropertyDialog(CDrawObject *object)
{
    std::unique_ptr<CDXPropertyDialogHandle> dialog(CDXCommandDialogs::Instance()->CreatePropertyDialog(object));
    // If the provider makes no dialog the result is false, as when the dialog is cancelled.
    return dialog && dialog->Exec() == 1;
}

void RecordPlacedObjects(const QVector<CDrawObject *> &objects)
{
    // The root is found through the first object, so the objects must all belong to one document.
    CDXDocumentRoot *root = objects.isEmpty() ? nullptr : RootOf(objects.first());
    if (!root)
        return;
    QVector<CMacroDrawObject *> records;
    for (CDrawObject *object : objects) {
        CDXTypesetArea *area = object->GetParentTypesetArea();
        // The last argument is true for the first record alone, which lets the records count as
        // one step.
        records.append(new CMacroDrawObject(area ? area : root->GetRootTextArea(), 0, object, records.isEmpty()));
    }
    // Each record takes the joins of its object; a join between two of them
    // stays with the later one only, which redo puts back once both ends are
    // on the page again.
    for (int i = 0; i < records.size(); ++i) {
        QList<CHotJoin> &joins = records[i]->m_listHotJoin;
        // Runs backwards so that a removal does not shift the entries still to be visited. If
        // records A and B both hold their common join, A drops it and B keeps it. The break is
        // needed because after the removal index k no longer names the same join.
        for (int k = joins.size() - 1; k >= 0; --k) {
            for (int j = i + 1; j < records.size(); ++j) {
                const QList<CHotJoin> &later = records.at(j)->m_listHotJoin;
                if (std::any_of(later.cbegin(), later.cend(),
                                [&](const CHotJoin &join) { return join.SameAs(joins.at(k)); })) {
                    joins.removeAt(k);
                    break;
                }
            }
        }
    }
    // Records are handed over only after the duplicate joins are gone, in the order of the
    // objects.
    for (CMacroDrawObject *record : qAsConst(records))
        root->AddUndoMacro(record);
}

} // namespace DXChemistryRoot
