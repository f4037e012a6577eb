// The object-drag sequence of the mouse handlers.
#include "document/dratypesetarea.h"

#include "foundation/geometrycombo.h"
#include "shapes/basicline.h"
#include "simulation/circuitelement.h"

#include <cstdlib>

namespace {

// A new object released this close to its press keeps its default size.
constexpr int kClickSlop = 4;

CGeometryObject* draggedObject(CDXDraTypesetArea* root)
{
    if (root->m_pInsertDrawObject)
        return root->m_pInsertDrawObject;
    return dynamic_cast<CGeometryObject*>(root->m_pFocusDrawObject);
}

// Moves a new object's working point tag onto the contain point found for
// its actor point; answers the container.
CGeometryObject* snapNewObjectPoint(CGeometryObject* object, int tag, int& containerPoint)
{
    if (tag < 0)
        return nullptr;
    CGeometryObject::m_nDragType = tag;
    QPoint q;
    CGeometryObject* container = object->FindHotJoinContain(containerPoint, &q);
    if (!container)
        return nullptr;
    container->InitPt1();
    QPoint p;
    if (object->GetJoinActor(&p, object->DragTagID_To_JoinActorID(tag), nullptr, object->m_ptWorkPoints) > 0)
        object->ContainAdjust(q.x() - p.x(), q.y() - p.y());
    return container;
}

// The drag tag of a new object's second point. A circuit lab's wire drawn
// out from a terminal snaps its end point too, so that a wire drawn from one
// terminal to another joins both and the lab's solver sees it. (Other lines
// keep their end where it is released: the physics package's pictures are
// drawn so.)
int endTag(CGeometryObject* object)
{
    auto* line = dynamic_cast<CDrawObject_Basic_PureLine*>(object);
    if (line && dynamic_cast<CDXCircuitElement*>(object)) {
        const int end = line->GetEndJoinActorID();
        if (end >= 0)
            return line->JoinActorID_To_DragTagID(end);
    }
    return object->GetInitDragTagID();
}

// The point the drag follows: moving horizontally or vertically only keeps
// the press's other coordinate, up to and at the release.
QPoint followedPoint(QPoint point)
{
    switch (CDXDraTypesetArea::m_fMouseLButtonMode) {
    case 2: return QPoint(point.x(), CGeometryObject::m_ptDragOrg.y());
    case 3: return QPoint(CGeometryObject::m_ptDragOrg.x(), point.y());
    default: return point;
    }
}

} // namespace

void CDXDraTypesetArea::BeginObjectDrag(QPoint point)
{
    m_bLButtonDown = 1;
    CGeometryObject::m_ptDragOrg = CGeometryObject::m_ptDragCur = point;
    if (m_pInsertDrawObject) {
        CGeometryObject::m_nDragType = -4;
        return;
    }
    CDrawObject* focus = m_pFocusDrawObject;
    CGeometryObject::m_nDragType = focus ? focus->IsPtInDragTag(point) : -1;
}

void CDXDraTypesetArea::MoveObjectDrag(QPoint point)
{
    CGeometryObject* object = draggedObject(this);
    if (!m_bLButtonDown || !object || CGeometryObject::m_nDragType == -1)
        return;
    CGeometryObject::m_ptDragCur = followedPoint(point);
    object->ChangingPos();
}

void CDXDraTypesetArea::EndObjectDrag(QPoint point)
{
    CGeometryObject* object = draggedObject(this);
    m_bLButtonDown = 0;
    if (!object || CGeometryObject::m_nDragType == -1) {
        CGeometryObject::m_nDragType = -1;
        m_fMouseLButtonMode = 0;
        return;
    }
    point = followedPoint(point);
    const QPoint org = CGeometryObject::m_ptDragOrg;
    // An object made where it is pressed (a round join) takes nothing of
    // the way the mouse went before the release.
    if (object == m_pInsertDrawObject && object->IsCreateNoDrag())
        point = org;
    CGeometryObject::m_ptDragCur = point;
    if (object == m_pInsertDrawObject) {
        const bool click = std::abs(point.x() - org.x()) <= kClickSlop && std::abs(point.y() - org.y()) <= kClickSlop;
        if (click) {
            // A click keeps the made size.
            CGeometryObject::m_nDragType = -2;
            object->ChangingPos();
            object->InitPt1();
        } else {
            object->ChangingPos();
        }
        // Placed by a click (a point) or drawn out, the new object's first
        // and second points land on hot-join points near them.
        int first = -1, second = -1;
        CGeometryObject* firstContainer = nullptr;
        CGeometryObject* secondContainer = nullptr;
        if (m_bDrawObjectHotJoinMode && object->GetInitJoinActorID() >= 0) {
            firstContainer = snapNewObjectPoint(object, object->GetInitJoinActorID(), first);
            secondContainer = snapNewObjectPoint(object, endTag(object), second);
        }
        CGeometryObject::m_nDragType = -1;
        if (click) {
            object->ChangePos();
        } else {
            object->ChangeAllPos();
            m_pInsertDrawObject = nullptr;
            m_pFocusDrawObject = object;
        }
        if (firstContainer)
            object->AddHotJoin(firstContainer, first, 0);
        if (secondContainer)
            object->AddHotJoin(secondContainer, second, 1);
        m_pInsertDrawObject = nullptr;
        if (!m_pFocusDrawObject)
            m_pFocusDrawObject = object;
    } else {
        object->ChangingPos();
        object->OnCheckHotJoin();
        if (point != org)
            object->ChangeAllPos();
        if (CGeometryObject* group = object->GetComboParent()) {
            if (auto* combo = dynamic_cast<CGeometryCombo*>(group))
                combo->CalcSize();
        }
    }
    CGeometryObject::m_nDragType = -1;
    m_fMouseLButtonMode = 0;
    m_bRedraw = true;
}
