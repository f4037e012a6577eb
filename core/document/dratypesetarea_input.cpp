// Pointer and key input of the root, object insertion by class id and the
// group commands.
#include "document/dratypesetarea.h"

#include "document/documentmembership.h"
#include "document/dxdocument.h"
#include "layout/macrobase.h"
#include "document/macrorecords.h"
#include "document/selectionstates.h"
#include "foundation/deriveclassinfo.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "foundation/hyperlink.h"
#include "layout/aroundblock.h"
#include "layout/chartypesetarea.h"
#include "layout/floattypesetarea.h"
#include "layout/paratypesetarea.h"
#include "layout/typesetarea.h"
#include "tables/table.h"
#include "tables/tabletypesetarea.h"

#include <QGuiApplication>

#include <QBitmap>
#include <QCursor>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The groups in front of the text of an object's area, each with its members
// and its joins: what the hot-join snap at the end of a drag may change (it
// makes, grows or merges groups and adds or drops joins).
QVector<quintptr> groupsAndJoinsOf(CDrawObject* object)
{
    QVector<quintptr> state;
    CDrawObject* area = object ? object->GetParentAreaObject() : nullptr;
    const QVector<CDrawObject*>* front = area ? area->GetObjectList(0x40) : nullptr;
    if (!front)
        return state;
    for (CDrawObject* entry : *front) {
        auto* group = dynamic_cast<CGeometryCombo*>(entry);
        if (!group)
            continue;
        state << quintptr(group) << quintptr(group->Members().size()) << quintptr(group->m_listHotJoin.size());
        for (CGeometryObject* member : group->Members())
            state << quintptr(member);
        for (const CHotJoin* join : group->m_listHotJoin)
            state << quintptr(join->m_pContainer) << quintptr(join->m_pActor) << quintptr(join->m_nContainerPoint)
                  << quintptr(join->m_nActorPoint);
    }
    return state;
}

// Whether a key or a typed character changed the document: a change hands
// the history a record, or (typed while recording is off, as the LaTeX
// paste types) alters the length of the area's text. A key the area
// ignores (typing into a graph box, Backspace in a chemistry label, Delete
// at the end of the text) changes neither.
class CEditWatch
{
public:
    CEditWatch(const CUndoHistory& history, CDXTypesetArea* area)
        : m_history(history), m_nTaken(history.m_nTaken), m_pArea(area), m_nLength(area ? area->m_strText.size() : 0)
    {
    }
    bool Changed() const
    {
        return m_history.m_nTaken != m_nTaken || !m_pArea || m_pArea->m_strText.size() != m_nLength;
    }

private:
    const CUndoHistory& m_history;
    const quint64 m_nTaken;
    const QPointer<CDXTypesetArea> m_pArea;
    const int m_nLength;
};

// Cursor shapes of the resize handles 0 to 7 of a frame.
const Qt::CursorShape kTagCursors[] = {Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor,
                                       Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeHorCursor,
                                       Qt::SizeVerCursor,   Qt::SizeHorCursor};

bool isRectangleMode() { return CDXDraTypesetArea::m_fDrawObjectSelectMode != 0; }

} // namespace

void CDXDraTypesetArea::Repaint()
{
    m_bRedraw = true;
    if (m_pDocument)
        m_pDocument->update();
}

void CDXDraTypesetArea::RepaintDragMode()
{
    if (!m_pDocument)
        return;
    const qint32 old = m_nPaintMode;
    m_nPaintMode = 1;
    m_pDocument->repaint();
    m_nPaintMode = old;
}

// --- pointer shape ----------------------------------------------------------------

void CDXDraTypesetArea::OnSetCursor() { OnSetCursor(m_ptHover); }

void CDXDraTypesetArea::OnSetCursor(QPoint viewPoint)
{
    if (m_bLButtonDown || !m_pDocument)
        return;
    if (!m_pDocument->rect().contains(viewPoint))
        return;
    const QPoint p = viewPoint + QPoint(int(m_nScrollX), int(m_nScrollY));
    if (m_pInsertDrawObject) {
        m_pDocument->setCursor(Qt::CrossCursor);
        return;
    }
    if (CDrawObject* focus = m_pFocusDrawObject) {
        const int k = focus->IsPtInDragTag(p);
        CGeometryObject::m_nDragType = k;
        if (k == -3) {
            const QPixmap pixmap(QStringLiteral(":/DravixCore/images/RotationCursor.png"));
            m_pDocument->setCursor(QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2));
            return;
        }
        if (k == -2) {
            m_pDocument->setCursor(Qt::SizeAllCursor);
            return;
        }
        if (k >= 0) {
            if (!focus->IsFrameDragTags())
                m_pDocument->setCursor(Qt::CrossCursor);
            else if (k < 8)
                m_pDocument->setCursor(kTagCursors[k]);
            return;
        }
        if (focus->PtInRegion(p)) {
            auto* geometry = dynamic_cast<CGeometryObject*>(focus);
            const bool linked = geometry && geometry->m_pHyperLink && geometry->m_pHyperLink->m_nKind != 0;
            m_pDocument->setCursor(linked ? Qt::ForbiddenCursor : Qt::ArrowCursor);
            return;
        }
    }
    if (isRectangleMode()) {
        m_pDocument->setCursor(Qt::CrossCursor);
        return;
    }
    CDXTypesetArea* text = GetRootTextArea();
    // A table kind holds only while the pointer is over the table.
    if (CGeometryObject::m_nDragType <= -10 && CGeometryObject::m_nDragType >= -20)
        CGeometryObject::m_nDragType = -1;
    if (CDrawObject* hit = text ? text->GetMouseOverDrawObject(p, nullptr) : nullptr) {
        // The object's zones start from the arrow (table zones keep it).
        QCursor cursor(Qt::ArrowCursor);
        hit->GetCursor(cursor, DeviceCoordToLogicCoord(p));
        m_pDocument->setCursor(cursor);
        return;
    }
    // Over a text link of the current area: the pointing hand.
    // (An area without links needs no look for the character under it.)
    auto* para = dynamic_cast<CDXParaTypesetArea*>(m_pCurTypesetArea);
    if (para && !para->m_listHyperLink.isEmpty()) {
        long line = 0;
        const long at = text ? text->GetCharPos(p, line) : -1;
        if (para->m_listHyperLink.LinkAt(at)) {
            m_pDocument->setCursor(Qt::PointingHandCursor);
            return;
        }
    }
    const double z = m_dZoom > 0 ? m_dZoom : 1.0;
    const long pw = long(std::trunc(m_nPageWidth * z * 72.0 / 2540.0 + 0.5));
    const long stride = long(std::trunc(m_nPageHeight * z * 72.0 / 2540.0 + 0.5)) + m_nPageGap;
    const bool inPage = p.x() >= m_nPageLeftGap && p.x() < m_nPageLeftGap + pw && p.y() >= 1
                        && (stride <= 0 || p.y() % stride >= m_nPageGap);
    m_pDocument->setCursor(inPage ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

// --- press, move, release ----------------------------------------------------------

void CDXDraTypesetArea::OnLButtonDown(QPoint point)
{
    SettleLinePlaces();
    const QPoint p = point + QPoint(int(m_nScrollX), int(m_nScrollY));
    CGeometryObject::m_ptDragOrg = CGeometryObject::m_ptDragCur = p;
    m_bLButtonDown = 1;
    // The drag kind a handle gave the pointer lasts only while its object
    // has the focus (Escape or Delete may have ended it on the handle).
    const int kind = CGeometryObject::m_nDragType;
    if (!m_pFocusDrawObject && !m_pInsertDrawObject && (kind >= 0 || kind == -2 || kind == -3))
        CGeometryObject::m_nDragType = -1;
    if (CGeometryObject::m_nDragType != -3 && m_bRotateMode) {
        m_bRotateMode = 0;
        Repaint();
    }
    if (m_pInsertDrawObject) {
        CreatingPress(p);
    } else if (!(CGeometryObject::m_nDragType >= 0 || CGeometryObject::m_nDragType == -3)) {
        if (m_nBlockStart >= 0) {
            m_nBlockStart = -1;
            Repaint();
        }
        CancelSelectTable();
        if (isRectangleMode())
            return;
        // A press on a table border goes to its row.
        if (CGeometryObject::m_nDragType <= -10 && CGeometryObject::m_nDragType >= -20) {
            CDXTypesetArea* text = GetRootTextArea();
            CDrawObject* hit = text ? text->GetMouseOverDrawObject(p, nullptr) : nullptr;
            if (auto* cell = dynamic_cast<CDXTableTypesetArea*>(hit))
                hit = cell->GetTable();
            if (hit && hit->GetClass() == 9700) {
                m_pMouseTable = static_cast<CTable*>(hit);
                m_pMouseTable->LButtonDown(p);
                Repaint();
                return;
            }
        }
        // A double click on a linked object follows its link (not with Control).
        if (auto* g = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject)) {
            if (m_bDblClick && QGuiApplication::keyboardModifiers() != Qt::ControlModifier && g->m_pHyperLink
                && g->m_pHyperLink->m_nKind != 0 && g->PtInRegion(p)) {
                m_bLButtonDown = 0;
                ShellLink(g->m_pHyperLink);
                return;
            }
        }
        // A press on the focused object drags it; elsewhere the area decides.
        if (!(m_pFocusDrawObject && CGeometryObject::m_nDragType == -2)) {
            CDXTypesetArea* area = m_pFocusDrawObject ? m_pFocusDrawObject->GetParentTypesetArea() : nullptr;
            if (!area)
                area = m_pCurTypesetArea ? m_pCurTypesetArea : GetRootTextArea();
            // A press that adds to or takes from the selection works on it.
            const bool selecting = m_fObjectMouseSelectMode != 0
                                   || (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
            if (!selecting)
                RemoveTempCombo();
            area->LButtonDown(p);
            if (m_pFocusDrawObject)
                CGeometryObject::m_nDragType = m_pFocusDrawObject->IsPtInDragTag(p);
        }
        if (auto* combo = dynamic_cast<CGeometryCombo*>(m_pFocusDrawObject))
            combo->CalcSize();
    }
    OnIdle();
    OnSetCursor();
    Repaint();
}

void CDXDraTypesetArea::CreatingPress(QPoint p)
{
    CGeometryObject* n = m_pInsertDrawObject;
    if (PlaceConstruction(p, n))
        return;
    const QPoint logic = DeviceCoordToLogicCoord(p);
    CDXTypesetArea* area = SetParentTypesetArea(n, logic);
    if (QVector<CDrawObject*>* front = area ? area->GetObjectList(0x40) : nullptr) {
        if (!front->contains(n))
            front->append(n);
    }
    if (area)
        area->SetDrawObjectPos(n, logic);
    n->InitPt1();
    m_pFocusDrawObject = n;
    // The drag that follows sizes the new object.
    BeginObjectDrag(p);
}

bool CDXDraTypesetArea::PlaceConstruction(QPoint p, CGeometryObject* n)
{
    long parentKind = 0;
    char flag = 2;
    if (!GetDeriveClassInfo(n->GetClass(), parentKind, flag))
        return false;
    const int mode = quint8(flag);
    // The multi-selection ends in the linking: what is needed of it is
    // taken first.
    CDrawObject* before = m_pFocusDrawObject == m_pTempCombo ? nullptr : m_pFocusDrawObject;
    CDrawObject* selected = m_pTempCombo ? static_cast<CDrawObject*>(m_pTempCombo) : m_pFocusDrawObject;
    const qint32 selectedLine = selected ? selected->m_nAnchorLine : n->m_nAnchorLine;
    const QPoint selectedPos = selected ? QPoint(selected->m_nX, selected->m_nY) : QPoint(n->m_nX, n->m_nY);
    LinkConstruction(n, parentKind);

    const QPoint logic = DeviceCoordToLogicCoord(p);
    CDXTypesetArea* area = SetParentTypesetArea(n, logic);
    if (QVector<CDrawObject*>* front = area ? area->GetObjectList(0x40) : nullptr) {
        if (!front->contains(n))
            front->append(n);
    }
    if (mode == 0) {
        // Made where the selection stands, in its frame.
        n->m_nAnchorLine = selectedLine;
        n->m_nX = selectedPos.x();
        n->m_nY = selectedPos.y();
        n->Init2();
    } else if (mode != 255) {
        CGeometryObject::m_nDragType = -4;
        if (area)
            area->SetDrawObjectPos(n, logic);
        if (mode == 1)
            n->Init2();
        else
            n->InitingPos(0, 0);
    }
    n->InitPt1();
    m_pFocusDrawObject = n;

    const bool finished = n->IsCreateFinished();
    if (!finished && mode >= 2 && mode != 255) {
        // Drawn with the mouse from here on, like a basic figure.
        m_bLButtonDown = 1;
        return true;
    }
    m_pInsertDrawObject = nullptr;
    if (!finished) {
        auto* para = dynamic_cast<CDXParaTypesetArea*>(n->GetParentTypesetArea());
        auto* same = para ? dynamic_cast<CGeometryObject*>(para->GetSuperPositionObject(n)) : nullptr;
        if (same) {
            // The construction stands already: that one is taken.
            n->OnDeleteObject();
            delete n;
            n = same;
            m_pFocusDrawObject = same;
        }
        n->Init3();
    } else {
        m_pFocusDrawObject = before;
    }
    if (n->IsDeriveChild())
        AddUndoMacro(new CMacroEmpty);
    if (mode != 1)
        CGeometryObject::m_nDragType = -1;
    if (auto* group = dynamic_cast<CGeometryCombo*>(n->GetComboParent()))
        group->CalcSize();
    RemoveTempCombo();
    if (CGeometryObject* gone = m_pRemoveAfterCreation) {
        // It did its work when its creation ended; it leaves without a step
        // of its own.
        m_pRemoveAfterCreation = nullptr;
        CGeometryObject* next = m_pFocusAfterRemoval;
        m_pFocusAfterRemoval = nullptr;
        const bool wasDisabled = m_undoHistory.m_bDisableUndo;
        m_undoHistory.m_bDisableUndo = true;
        m_pFocusDrawObject = gone;
        CGeometryObject::m_nDragType = -1;
        const QPointer<CGeometryObject> left(gone);
        OnKey(Qt::Key_Delete);
        m_undoHistory.m_bDisableUndo = wasDisabled;
        m_pFocusDrawObject = next;
        // No record took it: nothing owns it any more.
        if (left && !DXIsInDocument(this, left)) {
            if (s_pDeriveBarObject == left)
                s_pDeriveBarObject = nullptr;
            delete left.data();
        }
    }
    SetModifiedFlag(true);
    Repaint();
    OnSetCursor();
    return true;
}

void CDXDraTypesetArea::LinkConstruction(CGeometryObject* n, long parentKind)
{
    auto* focus = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
    if (!focus || parentKind == -2)
        return;
    CGeometryCombo* group = m_pTempCombo ? m_pTempCombo : dynamic_cast<CGeometryCombo*>(focus);
    // Once more, for the order the class reads its parents in.
    char flag = 0;
    CheckDeriveParentValid(n->GetClass(), group ? group : focus, flag);
    auto link = [n](CGeometryObject* parent) {
        if (!n->m_arrDeriveParent.contains(parent))
            n->m_arrDeriveParent.append(parent);
        if (!parent->m_arrDeriveChild.contains(n))
            parent->m_arrDeriveChild.append(n);
    };
    // A temporary selection goes with the linking: its members are the
    // parents (also for classes that take the selection whatever it is).
    if (group && (parentKind == 0 || group == m_pTempCombo)) {
        const QVector<CGeometryObject*> members = group->Members();
        for (CGeometryObject* member : members)
            link(member);
        if (group != m_pTempCombo) {
            group->AddMember(n);
            return;
        }
        QVector<CGeometryObject*> all = members;
        all.append(n);
        JoinOneGroup(all);
        return;
    }
    CGeometryObject* parent = group ? static_cast<CGeometryObject*>(group) : focus;
    link(parent);
    if (auto* permanent = dynamic_cast<CGeometryCombo*>(parent->GetComboParent())) {
        permanent->AddMember(n);
        return;
    }
    JoinOneGroup({parent, n});
}

void CDXDraTypesetArea::JoinOneGroup(const QVector<CGeometryObject*>& objects)
{
    // The permanent groups the objects stand in; the first one stays.
    QVector<CGeometryCombo*> groups;
    for (CGeometryObject* object : objects) {
        auto* g = dynamic_cast<CGeometryCombo*>(object->GetComboParent());
        if (g && g != m_pTempCombo && !groups.contains(g))
            groups.append(g);
    }
    RemoveTempCombo();
    if (groups.isEmpty()) {
        m_pFocusDrawObject = objects.first();
        for (int i = 1; i < objects.size(); ++i)
            AddTempComboObj(objects.at(i), true);
        CreateDrawObjectGroup();
        return;
    }
    CGeometryCombo* kept = groups.first();
    for (int i = 1; i < groups.size(); ++i) {
        CGeometryCombo* other = groups.at(i);
        for (CGeometryObject* member : QVector<CGeometryObject*>(other->Members())) {
            member->m_arrDeriveParent.removeAll(other);
            kept->AddMember(member);
        }
        other->m_arrDeriveChild.clear();
        kept->m_listHotJoin.append(other->m_listHotJoin);
        other->m_listHotJoin.clear();
        if (CDrawObject* area = other->GetParentAreaObject())
            area->DeleteDrawObject(other);
        if (s_pDeriveBarObject == other)
            s_pDeriveBarObject = nullptr;
        // Records name objects by their places: none may outlive the merge.
        AddUndoMacro(new CMacroEmpty);
        delete other;
    }
    for (CGeometryObject* object : objects)
        if (object->GetComboParent() != kept)
            kept->AddMember(object);
    kept->CalcSize();
}

void CDXDraTypesetArea::OnMouseMove(QPoint point)
{
    m_ptHover = point;
    m_bHoverKnown = true;
    OnSetCursor(point);
    if (!m_bLButtonDown) {
        if (m_pDocument)
            m_pDocument->update();
        return;
    }
    const QPoint p = point + QPoint(int(m_nScrollX), int(m_nScrollY));
    if (CGeometryObject::m_nDragType < 0 && isRectangleMode()) {
        if (p != CGeometryObject::m_ptDragCur) {
            CGeometryObject::m_ptDragCur = p;
            if (m_pDocument)
                m_pDocument->update();
        }
        return;
    }
    if (m_pMouseTable) {
        m_pMouseTable->MouseMove(p);
        return;
    }
    if (!m_pFocusDrawObject) {
        if (m_pCurTypesetArea)
            m_pCurTypesetArea->MouseMove(p);
        Repaint();
        return;
    }
    if (CGeometryObject::m_nDragType == -1 || p == CGeometryObject::m_ptDragCur)
        return;
    if (CGeometryObject::m_nDragType == -4) {
        // A construction placed by this press stays as it was placed.
        auto* placed = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
        if (!m_pInsertDrawObject || (placed && placed->IsCreateNoDrag()))
            return;
    }
    MoveObjectDrag(p);
    RepaintDragMode();
}

void CDXDraTypesetArea::OnLButtonUp(QPoint point)
{
    if (!m_bLButtonDown)
        return;
    const QPoint p = point + QPoint(int(m_nScrollX), int(m_nScrollY));
    if (CGeometryObject::m_nDragType < 0 && !m_pInsertDrawObject && isRectangleMode()) {
        m_bLButtonDown = 0;
        const quint8 mode = m_fDrawObjectSelectMode;
        if (m_fDrawObjectSelectMode == 1 || m_fDrawObjectSelectMode == 100)
            m_fDrawObjectSelectMode = 0;
        Repaint();
        const QRect band = DeviceCoordToLogicCoord(QRect(CGeometryObject::m_ptDragOrg, CGeometryObject::m_ptDragCur).normalized());
        if (mode == 1)
            SelectRectInner(band);
        else if (mode == 100)
            SelectRectSaveAsPicture(band, nullptr);
        OnIdle();
        return;
    }
    if (m_pMouseTable) {
        m_pMouseTable->LButtonUp(p);
        m_pMouseTable = nullptr;
    } else if (!m_pFocusDrawObject) {
        if (m_pCurTypesetArea)
            m_pCurTypesetArea->LButtonUp(p);
    } else if (!dynamic_cast<CGeometryObject*>(m_pFocusDrawObject)) {
        if (CDXTypesetArea* area = m_pFocusDrawObject->GetParentTypesetArea())
            area->LButtonUp(p);
    } else if (m_pInsertDrawObject) {
        EndCreation(p);
    } else if (CGeometryObject::m_nDragType == -4) {
        // The press made the construction; the release has nothing to do.
    } else if (CGeometryObject::m_nDragType != -1) {
        EndMove(p);
    }
    m_fMouseLButtonMode = 0;
    m_bLButtonDown = 0;
    CGeometryObject::m_nDragType = -1;
    if (m_bRotateMode && m_pFocusDrawObject) {
        if (auto* g = dynamic_cast<CGeometryObject*>(m_pFocusDrawObject))
            CGeometryObject::m_dblRotatingRadian = g->GetRotateInfo(CGeometryObject::m_ptRotateCenter);
    }
    // A dialog waiting for cells gets them once the button is up: the
    // range dragged over, and no press left pending behind the dialog.
    if (m_pSelectCellDialog)
        ReturnSelectCellDialog();
    OnIdle();
    Repaint();
}

// The objects of the home area's in-front (1) and behind (2) lists that a
// box drawn over them took into its own area, filed with the box's record.
void CDXDraTypesetArea::RecordTakenOver(CDXTypesetArea* home, CDrawObject* box, int boxList, long boxBefore,
                                        const QVector<QVector<CDrawObject*>>& before)
{
    auto* geometry = dynamic_cast<CGeometryObject*>(box);
    CDXTypesetArea* boxArea = geometry ? geometry->GetFloatTypesetArea() : nullptr;
    int list = -1;
    long boxAfter = -1;
    if (!boxArea || !CDXAreaPath::Locate(home, box, list, boxAfter) || list != boxList)
        return;
    QVector<CMacroTakeOverObjects::Move> moves;
    for (int l = 0; l < before.size(); ++l) {
        const QVector<CDrawObject*>* now = home->GetObjectListAt(l + 1);
        for (int i = 0; i < before.at(l).size(); ++i) {
            CDrawObject* object = before.at(l).at(i);
            CMacroTakeOverObjects::Move m;
            if (!object || (now && now->contains(object)) || object->m_pParent != boxArea
                || !CDXAreaPath::Locate(boxArea, object, m.nToList, m.nToIndex) || m.nToList < 1)
                continue;
            m.nFromList = l + 1;
            m.nFromIndex = i;
            moves.append(m);
        }
    }
    if (!moves.isEmpty())
        AddUndoMacro(new CMacroTakeOverObjects(home, boxList, boxBefore, boxAfter, moves));
}

void CDXDraTypesetArea::EndCreation(QPoint p)
{
    CGeometryObject* n = m_pInsertDrawObject;
    const bool derived = n->IsDeriveChild();
    const int classId = n->GetClass();
    const quint8 relation = n->GetTextRelation();
    const bool again = m_bInsertObjectContinue && n->IsInsertContinuable();
    // What completing a new object does to the objects selected for it (the
    // join of two grounds ends them where its arc touches them and drops the
    // hot join of their group, the break of a line shortens it) belongs to the
    // object's step.
    DXSelectedStates selectedBefore = derived ? DXSelectedStates() : DXSelectedStatesOf(m_pTempCombo);
    const QVector<quintptr> groupsBefore = groupsAndJoinsOf(n);
    EndObjectDrag(p);
    // Its ends snapped onto other objects may have made, grown or merged
    // groups: no record puts those back, so, as after grouping, the new
    // object is no step and the history before it is cleared.
    const bool regrouped = groupsAndJoinsOf(n) != groupsBefore;
    // A group placeholder hands its place to what it loaded, makes that the
    // pending object and is gone.
    const QPointer<CGeometryObject> placed(n);
    CGeometryObject* const pending = m_pInsertDrawObject;
    n->Init2();
    if (!placed) {
        n = m_pInsertDrawObject != pending ? m_pInsertDrawObject : nullptr;
        if (!n)
            return;
    }
    n->CreatePhysicsWorld();
    n->CreatePhysicsWorldItem();
    n->CreateB2Body();
    // A box drawn around objects takes them into its area (Init3): where
    // they lay is kept for the undo record.
    CDXTypesetArea* home = n->GetParentTypesetArea();
    const QVector<CDrawObject*> frontBefore = home && home->GetObjectListAt(1) ? *home->GetObjectListAt(1) : QVector<CDrawObject*>();
    const QVector<CDrawObject*> backBefore = home && home->GetObjectListAt(2) ? *home->GetObjectListAt(2) : QVector<CDrawObject*>();
    int boxList = -1;
    long boxBefore = -1;
    const bool boxPlaced = home && CDXAreaPath::Locate(home, n, boxList, boxBefore) && boxList > 0;
    n->Init3();
    m_pInsertDrawObject = nullptr;
    if (!DXIsInDocument(this, n)) {
        // The object gave way to what it made of itself (a ring to its
        // bonds), which recorded its own undo step and selection.
        delete n;
        SetModifiedFlag(true);
        Repaint();
        return;
    }
    // The selection it was made from ends with it, before the records
    // take the places of the objects in their lists.
    RemoveTempCombo();
    if (derived || regrouped) {
        AddUndoMacro(new CMacroEmpty);
    } else {
        // Filed with the area that holds the object, where undo finds it
        // again, not with the caret's area (a table cell, a formula slot).
        AddUndoMacro(new CMacroDrawObject(home ? home : GetRootTextArea(), 0, n, true));
        if (boxPlaced)
            RecordTakenOver(home, n, boxList, boxBefore, {frontBefore, backBefore});
    }
    if (!regrouped)
        DXRecordSelectedChanges(this, selectedBefore, false);
    m_pFocusDrawObject = n;
    if (CDXTypesetArea* inner = n->GetInitActiveArea()) {
        if (static_cast<CDrawObject*>(inner) != n) {
            m_pCurTypesetArea = inner;
            m_pFocusDrawObject = nullptr;
        }
    }
    m_nBlockStart = -1;
    SetModifiedFlag(true);
    Repaint();
    if (again)
        InsertDrawObject(classId, relation);
}

void CDXDraTypesetArea::EndMove(QPoint p)
{
    CDrawObject* object = m_pFocusDrawObject;
    if (object->IsEmbedObject()) {
        if (p == CGeometryObject::m_ptDragOrg)
            return;
        const long line = object->m_nAnchorLine;
        EndObjectDrag(p);
        if (CDXTypesetArea* area = object->GetParentTypesetArea())
            area->Typeset(line, -1);
        Repaint();
        return;
    }
    // The state before the change, for the record; a class the factory
    // cannot copy whole gets none.
    CDrawObject* before = DXCloneDrawObject(object);
    if (before && (before->GetClass() != object->GetClass() || !dynamic_cast<CGeometryObject*>(before))) {
        delete before;
        before = nullptr;
    }
    CMacroModifyDrawObject::Followers followers(before ? object : nullptr);
    const QVector<quintptr> groupsBefore = groupsAndJoinsOf(object);
    EndObjectDrag(p);
    // A snap that changed the groups or their joins is no step: no record
    // puts the groups back, and the records made before name the groups
    // and their members as they were, as after grouping.
    const bool regrouped = groupsAndJoinsOf(object) != groupsBefore;
    if (p == CGeometryObject::m_ptDragOrg) {
        delete before;
        if (regrouped) {
            AddUndoMacro(new CMacroEmpty);
            SetModifiedFlag(true);
        }
        Repaint();
        return;
    }
    const bool wasDisabled = m_undoHistory.m_bDisableUndo;
    m_undoHistory.m_bDisableUndo = true;
    if (auto* g = dynamic_cast<CGeometryObject*>(object))
        ChangeParentTypesetArea(g);
    m_undoHistory.m_bDisableUndo = wasDisabled;
    if (regrouped) {
        delete before;
        AddUndoMacro(new CMacroEmpty);
    } else if (before) {
        auto* macro = new CMacroModifyDrawObject(object->GetParentTypesetArea() ? object->GetParentTypesetArea() : GetRootTextArea(), before, object, true);
        macro->KeepFollowers(followers);
        AddUndoMacro(macro);
    }
    SetModifiedFlag(true);
    Repaint();
}

void CDXDraTypesetArea::OnLButtonDblClk(QPoint point)
{
    CDrawObject* focus = m_pFocusDrawObject;
    if (focus && !m_pTimerDrawObject && focus->GetAnimationInterval() != 0 && m_pTimerFocusDrawObject) {
        m_pTimerFocusDrawObject->setInterval(focus->GetAnimationInterval());
        m_nFocusTimerStep = 0;
        m_pTimerDrawObject = focus;
        m_pTimerFocusDrawObject->start();
        return;
    }
    m_bDblClick = 1;
    OnLButtonDown(point);
    m_bDblClick = 0;
    // A double-click in a formula cell opens its formula.
    auto* cell = dynamic_cast<CTableCell*>(m_pCurTypesetArea);
    if (cell && cell->HasFormula() && !cell->m_pBiasHead && !m_pSelectTable) {
        m_bLButtonDown = 0;
        cell->OnFormula();
    }
}

void CDXDraTypesetArea::OnRButtonDown(QPoint point)
{
    if (!m_bLButtonDown)
        return;
    m_bRButtonDown = 1;
    OnLButtonDown(point);
    m_bRButtonDown = 0;
}

void CDXDraTypesetArea::OnMouseWheel(short delta, QPoint)
{
    setVScrollValue(int(m_nScrollY + GetHorzRulerHeight() + (delta < 0 ? -16 : 16)));
    OnIdle();
}

void CDXDraTypesetArea::OnTimerFocusDrawObject()
{
    if (!m_pTimerDrawObject)
        return;
    ++m_nFocusTimerStep;
    if (!m_pTimerDrawObject->OnAnimationStep()) {
        if (m_pTimerFocusDrawObject)
            m_pTimerFocusDrawObject->stop();
        m_pTimerDrawObject = nullptr;
        m_nFocusTimerStep = 0;
    }
}

// --- keys -------------------------------------------------------------------------

void CDXDraTypesetArea::DiscardInsertObject()
{
    CGeometryObject* pending = m_pInsertDrawObject;
    if (!pending)
        return;
    m_pInsertDrawObject = nullptr;
    if (m_pFocusDrawObject == pending) {
        // Placed but not finished: take it out of its area first.
        if (CDrawObject* area = pending->GetParentAreaObject())
            area->DeleteDrawObject(pending);
        m_pFocusDrawObject = nullptr;
    }
    delete pending;
    CGeometryObject::m_nDragType = -1;
    m_bLButtonDown = 0;
    Repaint();
}

int CDXDraTypesetArea::OnKey(int key)
{
    SettleLinePlaces();
    if (key == Qt::Key_Shift || key == Qt::Key_Control)
        return 0;
    if (isRectangleMode()) {
        if (key == Qt::Key_Escape) {
            if (m_bLButtonDown && m_pDocument)
                m_pDocument->update();
            m_fDrawObjectSelectMode = 0;
        }
        return 0;
    }
    if (m_pInsertDrawObject) {
        if (key == Qt::Key_Escape || key == Qt::Key_Backspace || key == Qt::Key_Delete)
            DiscardInsertObject();
        return 0;
    }
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && m_pSelectTable)
        return 0;
    CDXTypesetArea* area = m_pCurTypesetArea ? m_pCurTypesetArea : GetRootTextArea();
    CDXTypesetArea* text = GetRootTextArea();
    // The generated table of contents is kept whole: no deletion reaches
    // into it (a later rebuild would take body text with it otherwise).
    auto touchesContents = [&](bool backward) {
        if (area != text || m_nContentStart < 0)
            return false;
        const long caret = long(text->m_nCaretPos);
        if (m_nBlockStart >= 0 && m_nBlockStart != caret)
            return IsInContentRange(std::min<long>(long(m_nBlockStart), caret), std::max<long>(long(m_nBlockStart), caret));
        const long at = backward ? caret - 1 : caret;
        return at >= 0 && IsInContentRange(at, at + 1);
    };
    if (key == Qt::Key_Delete) {
        if (m_pFocusDrawObject) {
            if (CDXTypesetArea* parent = m_pFocusDrawObject->GetParentTypesetArea())
                parent->Char(QChar(0), 14);
        } else if (!touchesContents(false)) {
            const CEditWatch watch(m_undoHistory, area);
            area->Char(QChar(0), 14);
            if (watch.Changed())
                SetModifiedFlag(true);
        }
    } else if (m_pFocusDrawObject) {
        if (key == Qt::Key_Escape) {
            if (m_bLButtonDown) {
                m_bRotateMode = 0;
                m_bLButtonDown = 0;
                CGeometryObject::m_nDragType = -1;
            } else {
                LoseFocus();
            }
        }
    } else {
        if (m_bLButtonDown)
            return 0;
        switch (key) {
        case Qt::Key_Backspace:
            if (!touchesContents(true)) {
                const CEditWatch watch(m_undoHistory, area);
                area->Char(QChar(0), Qt::Key_Backspace);
                if (watch.Changed())
                    SetModifiedFlag(true);
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter: OnChar(QChar(13)); break;
        case Qt::Key_Tab: {
            const int spaces = 4 - int(text->m_nCaretPos % 4);
            for (int i = 0; i < spaces; ++i)
                OnChar(QChar(' '));
            break;
        }
        case Qt::Key_Space: OnChar(QChar(' ')); break;
        default: area->KeyDown(key, false); break;
        }
    }
    if (!AdjustViewport())
        OnIdle();
    OnSetCursor();
    Repaint();
    return 1;
}

bool CDXDraTypesetArea::IsTypingIntoContents()
{
    CDXTypesetArea* area = m_pCurTypesetArea ? m_pCurTypesetArea : GetRootTextArea();
    CDXTypesetArea* text = GetRootTextArea();
    if (area != text)
        return false;
    const long caret = long(text->m_nCaretPos);
    if (IsInContentRange(caret, caret))
        return true;
    if (m_nBlockStart >= 0 && IsInContentRange(long(m_nBlockStart), long(m_nBlockStart)))
        return true;
    // A selection that reaches into the contents is not typed over.
    return m_nBlockStart >= 0 && m_nBlockStart != caret
        && IsInContentRange(std::min<long>(long(m_nBlockStart), caret), std::max<long>(long(m_nBlockStart), caret));
}

void CDXDraTypesetArea::OnChar(QChar ch)
{
    SettleLinePlaces();
    if (m_bLButtonDown || m_pInsertDrawObject || isRectangleMode())
        return;
    CDXTypesetArea* area = m_pCurTypesetArea ? m_pCurTypesetArea : GetRootTextArea();
    if (IsTypingIntoContents())
        return;
    const CEditWatch watch(m_undoHistory, area);
    area->Char(ch, 0);
    if (watch.Changed())
        SetModifiedFlag(true);
    if (!AdjustViewport())
        OnIdle();
    Repaint();
}

// --- insertion by class id ---------------------------------------------------------

void CDXDraTypesetArea::OnDrawObject(unsigned int id)
{
    if (id == 9247) {
        // Without a solid there is no net to make; the command still ends
        // any pending insertion, as every insert command does.
        if (!InsertNetObject()) {
            CGeometryObject::m_nDragType = -1;
            DiscardInsertObject();
        }
        return;
    }
    if ((id >= 1001 && id <= 1999) || (id >= 2900 && id <= 2998)) {
        InsertDrawObject(long(id), 1);
        return;
    }
    InsertDrawObject(long(id), 64);
}

int CDXDraTypesetArea::InsertDrawObject(long classId, quint8 placement)
{
    CGeometryObject::m_nDragType = -1;
    DiscardInsertObject();
    return InsertReadyObject(DXCreateDrawObject(int(classId)), placement);
}

int CDXDraTypesetArea::InsertReadyObject(CDrawObject* object, quint8 placement)
{
    if (!object)
        return 0;
    CDXTypesetArea* area = m_pCurTypesetArea ? m_pCurTypesetArea : GetRootTextArea();
    if (placement == 1 || placement == 3) {
        // A formula's one-line slot takes only further formulas.
        if (dynamic_cast<CDXCharTypesetArea*>(area) && area->m_pParent && area->m_pParent->IsFormulaObject()
            && !object->IsFormulaObject()) {
            delete object;
            return 0;
        }
        object->m_pParent = area;
        object->SetTextRelation(placement);
        CFontDescr* font = GetFontDescr(m_wCaretFontID);
        const int size = qRound((font ? GetFontPointSize(font) : 12.0) * 20);
        if (!object->Init(size)) {
            delete object;
            return 0;
        }
        object->ResetSubAreaPos();
        object->RecalcSize();
        InsertEmbedObject(object);
        // A formula takes the caret into its first slot.
        if (CDXTypesetArea* inner = object->GetInitActiveArea()) {
            if (static_cast<CDrawObject*>(inner) != object) {
                m_pCurTypesetArea = inner;
                inner->m_nCaretPos = 0;
                m_nBlockStart = -1;
            }
        }
        m_pFocusDrawObject = nullptr;
        RemoveTempCombo();
        if (!AdjustViewport())
            Repaint();
        OnIdle();
        OnSetCursor();
        SetModifiedFlag(true);
        return 1;
    }
    auto* geometry = dynamic_cast<CGeometryObject*>(object);
    if (!geometry) {
        delete object;
        return 0;
    }
    geometry->m_pParent = this;
    geometry->SetTextRelation(placement);
    char mode = 2;
    CGeometryObject* parent = m_pTempCombo ? m_pTempCombo : dynamic_cast<CGeometryObject*>(m_pFocusDrawObject);
    const bool valid = CheckDeriveParentValid(geometry->GetClass(), parent, mode);
    // Made at once, its Init may already change what is selected.
    DXSelectedStates selectedBefore = valid && mode <= 0 ? DXSelectedStatesOf(m_pTempCombo) : DXSelectedStates();
    if (!valid || !geometry->Init(0)) {
        delete geometry;
        OnIdle();
        return 0;
    }
    m_pInsertDrawObject = geometry;
    if (mode == 0 || mode < 0) {
        // Made at once in its parent's place, or left where it is.
        const QPointer<CGeometryObject> made(geometry);
        OnLButtonDown(QPoint(0, 0));
        OnLButtonUp(QPoint(0, 0));
        // A construction has cleared the history; an object made without
        // links (the second piece of a broken line) is a step of its own.
        if (made && !made->IsDeriveChild() && DXIsInDocument(this, made)) {
            CDXTypesetArea* home = made->GetParentTypesetArea();
            if (AddUndoMacro(new CMacroDrawObject(home ? home : GetRootTextArea(), 0, made, true)))
                DXRecordSelectedChanges(this, selectedBefore, false);
        }
    } else if (geometry->GetInitJoinActorID() >= 0) {
        Repaint();
        CGeometryObject::m_ptDragCur = QPoint(-10000, -10000);
    }
    SetModifiedFlag(true);
    OnIdle();
    return 1;
}

namespace {

// The frames whose inner area takes the objects drawn or moved onto them:
// text boxes (with the header and footer box) and graph boxes with the
// simulation frames built on them.
bool isHostingBox(CDrawObject* object)
{
    constexpr int kTextbox = 997, kGraphbox = 990;
    const int id = object ? object->GetClass() : 0;
    return object && (DXIsKindOfClass(id, kTextbox) || DXIsKindOfClass(id, kGraphbox));
}

// The first box of the root text's lists (front, around, embedded, behind)
// that passes the test, with its inner area.
template <typename Test>
CDXTypesetArea* findBoxArea(CDXTypesetArea* text, Test accept, CDrawObject** box = nullptr)
{
    for (unsigned char relation : {quint8(0x40), quint8(0x10), quint8(0x01), quint8(0x80)}) {
        QVector<CDrawObject*>* list = text ? text->GetObjectList(relation) : nullptr;
        if (!list)
            continue;
        for (CDrawObject* object : qAsConst(*list)) {
            auto* geometry = dynamic_cast<CGeometryObject*>(object);
            CDXTypesetArea* inner = geometry && isHostingBox(object) ? geometry->GetFloatTypesetArea() : nullptr;
            if (inner && inner != text && accept(object)) {
                if (box)
                    *box = object;
                return inner;
            }
        }
    }
    return nullptr;
}

} // namespace

CDXTypesetArea* CDXDraTypesetArea::SetParentTypesetArea(CGeometryObject* object, QPoint logic)
{
    CDXTypesetArea* text = GetRootTextArea();
    if (object->IsDeriveChild() && !object->m_arrDeriveParent.isEmpty() && object->m_arrDeriveParent.first()) {
        object->m_pParent = object->m_arrDeriveParent.first()->m_pParent;
        if (CDXTypesetArea* area = object->GetParentTypesetArea())
            return area;
    }
    CDXTypesetArea* inner = findBoxArea(text, [logic](CDrawObject* box) { return box->GetRect().contains(logic); });
    object->m_pParent = inner ? inner : text;
    return inner ? inner : text;
}

CDXTypesetArea* CDXDraTypesetArea::ChangeParentTypesetArea(CGeometryObject* object)
{
    CDXTypesetArea* text = GetRootTextArea();
    CDXTypesetArea* area = object->GetParentTypesetArea();
    if (!area)
        return text;
    if (object->IsDeriveChild() || isHostingBox(object))
        return area;
    CGeometryObject* group = object->GetComboParent();
    CGeometryObject* moved = group ? group : object;
    const QRect r = moved->GetRect();
    // Inside a fixed-size frame (a graph box, a simulation frame) an object
    // stays while it still overlaps the frame's area.
    if (dynamic_cast<CFixsizeFloatTypesetArea*>(area) && r.intersects(area->GetRect()))
        return area;
    CDrawObject* owner = area->GetAreaOwner();
    CDXTypesetArea* target = findBoxArea(text, [&](CDrawObject* box) { return box != owner && box->GetRect().contains(r); });
    if (!target)
        target = text;
    if (target == area)
        return area;
    QVector<CGeometryObject*> all{moved};
    if (group)
        all += group->m_arrDeriveChild;
    // The text of the area the objects leave no longer wraps around them.
    CDXParaTypesetArea* unwrapped = nullptr;
    long unwrappedLine = -1;
    for (CGeometryObject* g : all) {
        QVector<CDrawObject*>* list = nullptr;
        CDXTypesetArea* from = g->GetParentTypesetArea();
        auto* para = dynamic_cast<CDXParaTypesetArea*>(from);
        if (para && para->m_arrAroundObject.contains(g)) {
            const CAroundBlock* block = para->GetAroundBlock(g);
            long line = std::max<long>(0, g->m_nAnchorLine);
            if (block)
                line = std::min<long>(line, std::max<qint32>(0, block->m_nAnchorLine));
            para->ChangeAroundBlock(g, 1);
            unwrapped = para;
            unwrappedLine = unwrappedLine < 0 ? line : std::min(unwrappedLine, line);
        }
        if (from && from->GetDrawObjectID(g, list) >= 0 && list)
            list->removeAll(g);
        const QRect rect = g->GetRect();
        g->m_pParent = target;
        g->SetTextRelation(0x40);
        if (QVector<CDrawObject*>* front = target->GetObjectList(0x40))
            front->append(g);
        target->SetDrawObjectPos(g, rect.topLeft());
        // A simulated object joins the world of its new area, or none.
        g->CreatePhysicsWorldItem();
        g->CreateB2Body();
    }
    if (unwrapped)
        unwrapped->Typeset(unwrappedLine, -1);
    return target;
}

// --- groups -------------------------------------------------------------------------

void CDXDraTypesetArea::OnDrawObjectGroup()
{
    CGeometryCombo* group = CreateDrawObjectGroup();
    if (!group)
        return;
    // Records made before name the members by their places in the lists,
    // which grouping changes: the history cannot be replayed past it.
    AddUndoMacro(new CMacroEmpty);
    m_pFocusDrawObject = group;
    SetModifiedFlag(true);
    Repaint();
}

void CDXDraTypesetArea::OnDrawObjectGroupCancel()
{
    auto* group = dynamic_cast<CGeometryCombo*>(m_pFocusDrawObject);
    if (!group && m_pFocusDrawObject)
        group = dynamic_cast<CGeometryCombo*>(m_pFocusDrawObject->GetComboParent());
    if (!group || group == m_pTempCombo)
        return;
    bool released = false, stayed = false;
    const QVector<CGeometryObject*> members = group->Members();
    for (CGeometryObject* member : members) {
        if (!member->m_arrDeriveChild.isEmpty() || member->m_arrDeriveParent.size() > 1) {
            stayed = true;
            continue;
        }
        if (!member->m_arrDeriveParent.isEmpty() && member->m_arrDeriveParent.first() == group) {
            member->m_arrDeriveParent.removeFirst();
            group->m_arrDeriveChild.removeAll(member);
            released = true;
        }
    }
    if (!stayed) {
        if (m_pFocusDrawObject == group) {
            m_pFocusDrawObject = nullptr;
            if (!members.isEmpty())
                m_pFocusDrawObject = members.first();
        }
        if (CDrawObject* area = group->GetParentAreaObject())
            area->DeleteDrawObject(group);
        if (s_pDeriveBarObject == group)
            s_pDeriveBarObject = nullptr;
        delete group;
        released = true;
    }
    if (released) {
        AddUndoMacro(new CMacroEmpty);
        SetModifiedFlag(true);
        Repaint();
    }
}
