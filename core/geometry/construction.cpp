/*
 * Looks up a construction's parents, reads circles from them, and turns page points into an
 * object's position, size and defining points. Placement goes through FramePosition, which
 * converts page coordinates to those of the parent used as frame. Focus and removal after creation
 * go through the document root, and do nothing or give null without one.
 */
#include "geometry/construction.h"

#include "layout/documentroot.h"
#include "foundation/geometrycombo.h"

#include <algorithm>

namespace DXConstruction {

CGeometryObject* Parent(CGeometryObject* self, int i)
{
    // Null entries and groups do not use up an index: with null, a group, A and B in the list, 0
    // gives A and 1 gives B.
    for (CGeometryObject* parent : self->m_arrDeriveParent) {
        if (!parent || dynamic_cast<CGeometryCombo*>(parent))
            continue;
        if (i-- == 0)
            return parent;
    }
    return nullptr;
}

CGeometryObject* ParentOfKind(CGeometryObject* self, int kind, CGeometryObject* other)
{
    for (CGeometryObject* parent : self->m_arrDeriveParent) {
        if (parent && parent != other && !dynamic_cast<CGeometryCombo*>(parent) && parent->IsKindOfClass(kind))
            return parent;
    }
    return nullptr;
}

Circle CommittedCircle(CGeometryObject* circle)
{
    Circle c;
    if (!circle || circle->GetPointCount() < 2)
        return c;
    c.centre = Committed(circle, 0);
    // Relies on point 1 lying level with the centre and to its right. A missing circle or one with
    // too few points yields radius 0.
    c.radius = long(circle->m_ptPoints[1].x()) - circle->m_ptPoints[0].x();
    return c;
}

Circle WorkingCircle(CGeometryObject* circle)
{
    Circle c;
    if (!circle || circle->GetPointCount() < 2)
        return c;
    c.centre = circle->m_ptWorkPoints[0];
    c.radius = long(circle->m_ptWorkPoints[1].x()) - circle->m_ptWorkPoints[0].x();
    return c;
}

CDrawObject* Focus(CGeometryObject* object)
{
    CDXDocumentRoot* root = object ? object->GetDocumentRoot() : nullptr;
    return root ? root->m_pFocusDrawObject : nullptr;
}

bool IsHeld(CGeometryObject* object) { return object && Focus(object) == object; }

QPoint FramePosition(CGeometryObject* frame, QPoint page)
{
    if (!frame)
        return page;
    const QPoint corner = frame->GetRect().topLeft();
    // With the frame positioned at (20, 30) and its box corner at (120, 230), page point (150,
    // 250) becomes (50, 50).
    return DXAddClamped(page, DXSubClamped(QPoint(frame->m_nX, frame->m_nY), corner));
}

void MoveCornerTo(CGeometryObject* self, CGeometryObject* frame, QPoint page)
{
    const QPoint p = FramePosition(frame, page);
    self->m_nX = p.x();
    self->m_nY = p.y();
    if (frame)
        self->m_nAnchorLine = frame->m_nAnchorLine;
}

QRect BoxOf(const QPoint* points, int n)
{
    int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (int i = 1; i < n; ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void PlaceOnPoints(CGeometryObject* self, CGeometryObject* frame, const QPoint* points, int n, bool inclusive)
{
    if (n <= 0)
        return;
    const QRect box = BoxOf(points, n);
    const int left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
    const int extra = inclusive ? 1 : 0;
    MoveCornerTo(self, frame, QPoint(left, top));
    // Points (10, 40) and (70, 20) give a width of 61, or 60 when not inclusive.
    self->m_nWidth = DXClampToInt(qint64(right) - left + extra);
    self->m_nHeight = DXClampToInt(qint64(bottom) - top + extra);
    const QPoint corner(left, top);
    // All n points shape the box, but only as many as the object owns are stored.
    for (int i = 0; i < n && i < self->GetPointCount(); ++i)
        self->m_ptPoints[i] = DXSubClamped(points[i], corner);
}

void PlaceOnWorkingPoints(CGeometryObject* self, CGeometryObject* frame, bool inclusive)
{
    PlaceOnPoints(self, frame, self->m_ptWorkPoints, self->GetPointCount(), inclusive);
}

void RemoveAfterCreation(CGeometryObject* object, CGeometryObject* next)
{
    CDXDocumentRoot* root = object ? object->GetDocumentRoot() : nullptr;
    if (!root)
        return;
    // Only records the request in the root, so the object still exists when this returns.
    root->m_pRemoveAfterCreation = object;
    root->m_pFocusAfterRemoval = next;
}

} // namespace DXConstruction
