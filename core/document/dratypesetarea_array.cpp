// Arrays of the selected object: a filled or outlined matrix, a straight
// row, a circle, or copies spread along a selected line. Copies are made
// directly by the factory; the system clipboard is never touched.
#include "document/dratypesetarea.h"

#include "document/commanddialogs.h"
#include "layout/macrobase.h"
#include "foundation/deriveclassinfo.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "layout/paratypesetarea.h"
#include "layout/typesetarea.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cmath>

namespace {

// Copies made by one command are bounded so that a mistyped count cannot
// exhaust memory.
constexpr qint64 kMaxArrayCopies = 10000;

int spacing(double mm) { return int(std::trunc(mm * 100.0 + 0.5)); }

void arrayMessage(const char* key)
{
    CDXCommandDialogs::Instance()->Message(QString::fromLatin1(key), QMessageBox::Information);
}

// A copy of a group: copies of its members, its joins re-pointed to them.
CGeometryCombo* copyGroup(CGeometryCombo* source)
{
    auto* group = new CGeometryCombo(4, 4000, 2000);
    // The frame follows the members (CalcSize); joins are copied below.
    group->m_pParent = source->m_pParent;
    group->m_nAnchorLine = source->m_nAnchorLine;
    group->m_byTextRelation = source->m_byTextRelation;
    // Maps each source member to its copy. Looking up a pointer with itself as the default gives
    // the copy for a member and the unchanged pointer for anything outside the group.
    QHash<CGeometryObject*, CGeometryObject*> copies;
    for (CGeometryObject* member : source->Members()) {
        auto* copy = dynamic_cast<CGeometryObject*>(DXCloneDrawObject(member));
        if (!copy) {
            // The copies made so far are not members of the new group yet, so they are deleted one
            // by one through the map.
            for (CGeometryObject* made : qAsConst(copies))
                delete made;
            delete group;
            return nullptr;
        }
        // Emptied so that the second pass builds the links from nothing, whatever the clone
        // brought along.
        copy->m_arrDeriveParent.clear();
        copy->m_arrDeriveChild.clear();
        copies.insert(member, copy);
    }
    // A second pass is needed because a member may derive from one that stands later in the list,
    // and its copy has to exist before it can be linked.
    for (CGeometryObject* member : source->Members()) {
        CGeometryObject* copy = copies.value(member);
        // Links inside the group follow the copies; links out of it stay.
        for (CGeometryObject* parent : member->m_arrDeriveParent) {
            if (parent == source)
                continue;
            // If B derives from member A and from an outside object C, the copy of B gets the copy
            // of A and C itself. Only the copy of A is then told of its new child.
            CGeometryObject* to = copies.value(parent, parent);
            copy->m_arrDeriveParent.append(to);
            if (to != parent)
                to->m_arrDeriveChild.append(copy);
        }
        group->AddMember(copy);
    }
    for (const CHotJoin* join : qAsConst(source->m_listHotJoin)) {
        if (!join)
            continue;
        // The new group gets join objects of its own. An end that is a member moves to that
        // member's copy, and an end outside the group keeps its object.
        auto* copy = new CHotJoin(*join);
        copy->m_pContainer = copies.value(join->m_pContainer, join->m_pContainer);
        copy->m_pActor = copies.value(join->m_pActor, join->m_pActor);
        group->m_listHotJoin.append(copy);
    }
    return group;
}

// Files a copy where the source stands. A copy of an object that stands in
// the text gets a character of its own, right behind that of the object
// before it (the copy made last, else the source): an embedded object
// without one would be saved and selected but never laid out or drawn.
// Its line places it, so the array's offsets do not apply to it.
bool fileCopy(CDrawObject* source, CDrawObject* before, CDrawObject* copy, QVector<CDrawObject*>* list)
{
    // The text branch is taken only when the source is embedded, its parent is a paragraph area
    // and the list is that area's own embedded list. Otherwise appending is all there is to do.
    auto* area = dynamic_cast<CDXParaTypesetArea*>(source->m_pParent);
    if (!source->IsEmbedObject() || !area || list != &area->m_arrEmbedObject) {
        list->append(copy);
        return true;
    }
    long at = before ? area->GetEmbedObjectPos(before) : -1;
    if (at < 0)
        at = area->GetEmbedObjectPos(source);
    // The new index is stored in a 16-bit entry together with DX_OBJECT_MARK, hence the bound on
    // the list. Both refusals come before anything is changed, so the caller only has to dispose
    // of the copy.
    if (at < 0 || area->m_arrEmbedObject.size() >= 0x7FFF)
        return false;
    const int p = int(at + 1);
    area->m_strText.insert(p, QChar(' '));
    // The mark carries the index the copy is about to get, so it is written before the append:
    // with three embedded objects it holds 3, and the copy lands at index 3. Text and font entries
    // are inserted at the same position to stay parallel.
    area->m_arrwFontDsr.insert(p, quint16(DX_OBJECT_MARK | area->m_arrEmbedObject.size()));
    area->ChangeBehindCaretLine(1, p);
    area->m_arrEmbedObject.append(copy);
    copy->m_nAnchorLine = source->m_nAnchorLine;
    copy->m_nX = source->m_nX;
    copy->m_nY = source->m_nY;
    return true;
}

void offsetObject(CDrawObject* object, int dx, int dy)
{
    object->m_nX += dx;
    object->m_nY += dy;
    if (auto* geometry = dynamic_cast<CGeometryObject*>(object))
        geometry->InitPt1();
}

} // namespace

// Makes and files one copy, offset from the source and not from the previous copy. The focused
// object serves as the running "copy made last": it is handed to fileCopy and replaced by the new
// copy on success, so copies in the text follow one another in order. On failure the result is
// null and the focus stays, which lets the callers count results.
CDrawObject* CDXDraTypesetArea::DrawObjectArrayAdd(CGeometryObject* source, QVector<CDrawObject*>* list, int dx,
                                                   int dy)
{
    if (!source || !list)
        return nullptr;
    if (auto* group = dynamic_cast<CGeometryCombo*>(source)) {
        CGeometryCombo* copy = copyGroup(group);
        if (!copy)
            return nullptr;
        CDrawObject* area = source->m_pParent;
        // Members are filed singly, each in the list for its own text relation, while the group
        // object itself goes to the list the caller passed.
        for (CGeometryObject* member : copy->Members()) {
            offsetObject(member, dx, dy);
            if (QVector<CDrawObject*>* memberList = area ? area->GetObjectList(member->GetTextRelation()) : nullptr)
                memberList->append(member);
        }
        copy->m_pParent = area;
        if (!fileCopy(source, m_pFocusDrawObject, copy, list)) {
            // Members were filed before the group, so they are taken off their lists before being
            // deleted; otherwise the lists would keep dangling pointers.
            for (CGeometryObject* member : copy->Members()) {
                if (QVector<CDrawObject*>* memberList = area ? area->GetObjectList(member->GetTextRelation()) : nullptr)
                    memberList->removeOne(member);
                delete member;
            }
            delete copy;
            return nullptr;
        }
        copy->CalcSize();
        m_pFocusDrawObject = copy;
        return copy;
    }
    CDrawObject* copy = DXCloneDrawObject(source);
    if (!copy)
        return nullptr;
    copy->m_pParent = source->m_pParent;
    copy->m_nX = source->m_nX + dx;
    copy->m_nY = source->m_nY + dy;
    if (auto* geometry = dynamic_cast<CGeometryObject*>(copy)) {
        geometry->m_arrDeriveParent.clear();
        geometry->m_arrDeriveChild.clear();
        geometry->InitPt1();
    }
    if (!fileCopy(source, m_pFocusDrawObject, copy, list)) {
        delete copy;
        return nullptr;
    }
    m_pFocusDrawObject = copy;
    return copy;
}

// Checks the selection before a dialog opens. On true, source is the focused object and list is
// the list that holds it, as found by GetDrawObjectID. An unsuitable selection gets a message; an
// object not found in its area fails silently.
bool CDXDraTypesetArea::BeginDrawObjectArray(CGeometryObject*& source, QVector<CDrawObject*>*& list)
{
    source = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
    if (!source) {
        arrayMessage("IDS_SELECT_ARRAY_DRAWOBJECT");
        return false;
    }
    if (source->IsDeriveChild()) {
        arrayMessage("IDS_DERIVECHILD_CANNOT_ARRAY");
        return false;
    }
    auto* area = dynamic_cast<CDXParaTypesetArea*>(source->m_pParent);
    list = nullptr;
    return area && area->GetDrawObjectID(source, list) >= 0 && list;
}

// Common end of the array commands. With at least one copy added, the focus is on the last one,
// and its line tells where the new layout has to start.
void CDXDraTypesetArea::EndDrawObjectArray(int added)
{
    // Counts that give no copy change nothing: the history and the
    // modified flag stay as they were.
    if (added <= 0)
        return;
    // Copies in the text are laid out with their line, once for them all.
    if (m_pFocusDrawObject && m_pFocusDrawObject->IsEmbedObject())
        if (auto* area = dynamic_cast<CDXParaTypesetArea*>(m_pFocusDrawObject->m_pParent))
            area->Typeset(std::max<long>(0, m_pFocusDrawObject->m_nAnchorLine), -1);
    Repaint();
    SetModifiedFlag(true);
    // Copies are not recorded one by one: the history cannot replay past them.
    AddUndoMacro(new CMacroEmpty);
}

void CDXDraTypesetArea::ArrayRect(bool bOutlineOnly)
{
    CGeometryObject* source = nullptr;
    QVector<CDrawObject*>* list = nullptr;
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::ArrayRect) || !BeginDrawObjectArray(source, list))
        return;
    tagArrayRectDialogData data;
    if (!dialogs->RunArrayRect(data))
        return;
    const qint64 rows = data.nVertCount, cols = data.nHorzCount;
    // The product is taken in 64 bits, so large counts are refused instead of wrapping round. The
    // limit applies to the full grid, source cell included, even when only the outline is wanted.
    if (rows < 1 || cols < 1 || rows * cols > kMaxArrayCopies)
        return;
    const int hstep = spacing(data.dHorzSpace), vstep = spacing(data.dVertSpace);
    int added = 0;
    for (qint64 i = 0; i < rows; ++i) {
        for (qint64 j = 0; j < cols; ++j) {
            // The source itself fills the first cell.
            if (i == 0 && j == 0)
                continue;
            // For 4 rows and 5 columns the full matrix adds 19 copies; the outline skips the 6
            // inner cells and adds 13.
            if (bOutlineOnly && !(i == 0 || j == cols - 1 || j == 0 || i == rows - 1))
                continue;
            added += DrawObjectArrayAdd(source, list, int(j * hstep), int(i * vstep)) != nullptr;
        }
    }
    EndDrawObjectArray(added);
}

void CDXDraTypesetArea::OnDrawObjectArrayRectFill() { ArrayRect(false); }
void CDXDraTypesetArea::OnDrawObjectArrayRect() { ArrayRect(true); }

void CDXDraTypesetArea::OnDrawObjectArrayLine()
{
    CGeometryObject* source = nullptr;
    QVector<CDrawObject*>* list = nullptr;
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::ArrayLine) || !BeginDrawObjectArray(source, list))
        return;
    tagArrayLineDialogData data;
    if (!dialogs->RunArrayLine(data))
        return;
    if (data.nCount > kMaxArrayCopies)
        return;
    const int hstep = spacing(data.dHorzSpace), vstep = spacing(data.dVertSpace);
    int added = 0;
    // The count includes the source: 5 gives four copies, at one to four times the spacing. A
    // count of 1 or less adds nothing, and EndDrawObjectArray then leaves the document alone.
    for (qint64 i = 1; i < data.nCount; ++i)
        added += DrawObjectArrayAdd(source, list, int(i * hstep), int(i * vstep)) != nullptr;
    EndDrawObjectArray(added);
}

void CDXDraTypesetArea::OnDrawObjectArrayCircle()
{
    CGeometryObject* source = nullptr;
    QVector<CDrawObject*>* list = nullptr;
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::ArrayCircle) || !BeginDrawObjectArray(source, list))
        return;
    tagArrayCircleDialogData data;
    if (!dialogs->RunArrayCircle(data))
        return;
    const int n = data.nCount;
    // An infinite or NaN radius is refused here because converting such a value to int below would
    // be undefined.
    if (n > kMaxArrayCopies || !std::isfinite(data.dRadius))
        return;
    const double radius = data.dRadius * 100.0;
    int added = 0;
    if (n >= 2) {
        const double step = 2.0 * M_PI / n;
        for (int i = 1; i < n; ++i) {
            // The source is the topmost point of the circle, with the centre one radius below it,
            // and the copies run clockwise. With n = 4 and a radius of 10 mm the offsets are
            // (1000, 1000), (0, 2000) and (-1000, 1000).
            const double a = M_PI / 2.0 - i * step;
            added += DrawObjectArrayAdd(source, list, int(std::trunc(std::cos(a) * radius)),
                                        int(std::trunc(radius - std::sin(a) * radius)))
                     != nullptr;
        }
    }
    EndDrawObjectArray(added);
}

void CDXDraTypesetArea::OnDrawObjectArrayBeyondLine()
{
    CDXCommandDialogs* dialogs = CDXCommandDialogs::Instance();
    if (!dialogs->Provides(CDXCommandDialogs::ArrayBeyondLine))
        return;
    // The pair may be a multi-selection or a real group; the temporary group is looked at first.
    QVector<CGeometryObject*> members;
    if (m_pTempCombo)
        members = m_pTempCombo->Members();
    else if (auto* group = dynamic_cast<CGeometryCombo*>(m_pFocusDrawObject))
        members = group->Members();
    auto isLine = [](CGeometryObject* o) { return o && o->IsKindOfClass(DX_KIND_PURE_LINE); };
    if (members.size() != 2 || !members[0] || !members[1] || (!isLine(members[0]) && !isLine(members[1]))) {
        arrayMessage("IDS_SELECT_ARRAYBEYONDLINE");
        return;
    }
    // When both objects are lines, the second is the path and the first is copied.
    CGeometryObject* line = isLine(members[1]) ? members[1] : members[0];
    CGeometryObject* object = line == members[1] ? members[0] : members[1];
    // The two pointers are already held in members, so the temporary group can go. The focus then
    // moves to the object, since DrawObjectArrayAdd starts from it.
    RemoveTempCombo();
    m_pFocusDrawObject = object;
    auto* area = dynamic_cast<CDXParaTypesetArea*>(line->m_pParent);
    QVector<CDrawObject*>* list = nullptr;
    if (!area || area->GetDrawObjectID(object, list) < 0 || !list)
        return;
    tagArrayBeyondLineDialogData data;
    if (!dialogs->RunArrayBeyondLine(data))
        return;
    const int n = data.nCount;
    if (n < 1 || n > kMaxArrayCopies)
        return;
    const bool s = data.bStart, e = data.bEnd;
    // Number of equal parts the line is cut into. Four copies need 3 parts with both ends used, 4
    // with one end and 5 with none. A single copy with both ends asked for falls to the second
    // case, giving 1 part and no division by zero.
    int d = n + 1;
    if (s && e && n > 1)
        d = n - 1;
    else if (s || e)
        d = n;
    const QRect lineRect = line->GetRect();
    const double w = double(line->m_nWidth) / d, h = double(line->m_nHeight) / d;
    const QRect objectRect = object->GetRect();
    // Offsets are measured from the object's centre, so each copy is centred on its point of the
    // line.
    const QPoint centre((objectRect.left() + objectRect.right()) / 2, (objectRect.top() + objectRect.bottom()) / 2);
    int added = 0;
    for (int i = 0; i < n; ++i) {
        const int t = s ? i : i + 1;
        const long x = lineRect.left() + long(w * t + 0.5) - centre.x();
        const long y = lineRect.top() + long(t * h + 0.5) - centre.y();
        added += DrawObjectArrayAdd(object, list, int(x), int(y)) != nullptr;
    }
    EndDrawObjectArray(added);
}
