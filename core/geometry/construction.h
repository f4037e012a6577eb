#ifndef CONSTRUCTION_H
#define CONSTRUCTION_H

// What every construction needs: its parents by place or kind, their
// committed and working points, the frame a construction is placed in, and
// the few answers of the document root it asks (kept here so that
// construction files need not include the root's class).

#include "foundation/drawobjectfactory.h"
#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"
#include "geometry/planegeometry.h"

namespace DXConstruction {

// The i-th parent that is not a group, or null.
CGeometryObject* Parent(CGeometryObject* self, int i);
// The first parent as a line (two points at least) of a construction with
// at least `points` points of its own; null otherwise.
inline CGeometryObject* LineParent(CGeometryObject* self, int points = 2)
{
    CGeometryObject* line = Parent(self, 0);
    return line && line->GetPointCount() >= 2 && self->GetPointCount() >= points ? line : nullptr;
}
// The first parent (not a group) of kind (a class id or kind key), skipping
// `other`; null when there is none.
CGeometryObject* ParentOfKind(CGeometryObject* self, int kind, CGeometryObject* other = nullptr);

// Page position of defining point i (box corner + point) and working point i.
inline QPoint Committed(CGeometryObject* o, int i) { return DXAddClamped(o->GetRect().topLeft(), o->m_ptPoints[i]); }
inline QPoint Working(CGeometryObject* o, int i) { return o->m_ptWorkPoints[i]; }

// A circle parent: centre at point 0, radius the x distance to point 1.
struct Circle
{
    QPoint centre;
    long radius = 0;
};
Circle CommittedCircle(CGeometryObject* circle);
Circle WorkingCircle(CGeometryObject* circle);

// Whether the object is the root's focus object: the user holds it, or a
// parent passes its change on (the parent is the focus then).
bool IsHeld(CGeometryObject* object);
// The root's focus object (null without a root).
CDrawObject* Focus(CGeometryObject* object);

// The position a page point takes in the frame of `frame` (the parent the
// construction is placed with): its position plus the offset of the point
// from its box corner.
QPoint FramePosition(CGeometryObject* frame, QPoint page);
// Box of the n page points: x and y from the smallest coordinates (in the
// frame of `frame`), width and height max - min + 1 (or the plain
// differences with `inclusive` false), the defining points the points
// minus the corner; the anchor line the frame's.
void PlaceOnPoints(CGeometryObject* self, CGeometryObject* frame, const QPoint* points, int n, bool inclusive = true);
// The box (left, top)-(right, bottom) of n points (n > 0).
QRect BoxOf(const QPoint* points, int n);
// The same box around the working points (after ChangePos's rule).
void PlaceOnWorkingPoints(CGeometryObject* self, CGeometryObject* frame, bool inclusive = true);
// Puts the object's box corner at a page point in the frame of `frame`.
void MoveCornerTo(CGeometryObject* self, CGeometryObject* frame, QPoint page);

// A construction whose parents leave it nothing to show (lines that do not
// meet) stands at the no-point position; one read from a file stands at
// least as far out.
inline void PutOutOfSight(CGeometryObject* o) { o->m_nX = o->m_nY = DX_NO_POINT; }
inline bool IsOutOfSight(CGeometryObject* o) { return o->m_nX <= -DX_MAX_FILE_COORD || o->m_nY <= -DX_MAX_FILE_COORD; }

// Takes the object off the page once its creation has ended, with no undo
// step, and focuses `next` after.
void RemoveAfterCreation(CGeometryObject* object, CGeometryObject* next);

// The drag handles of a circle construction that only its sector ends move
// (points 2 and 3); none while it is a whole circle.
inline int SectorEndTags(const CGeometryObject* circle, bool sector, QPoint* points)
{
    if (circle->m_nPointCount < 4 || !sector)
        return 0;
    if (points) {
        points[0] = circle->m_ptPoints[2];
        points[1] = circle->m_ptPoints[3];
    }
    return 2;
}

// A direction at distance r from c: upward angles (y taken up) and screen
// angles (y taken down), each offset truncated (the upward one negated
// before it saturates, so that a far offset cannot overflow).
inline QPoint Up(QPoint c, double angle, double r)
{
    return DXAddClamped(c, QPoint(DXTruncToInt(std::cos(angle) * r), DXTruncToInt(-(std::sin(angle) * r))));
}
inline QPoint Screen(QPoint c, double angle, double r)
{
    return DXAddClamped(c, QPoint(DXTruncToInt(std::cos(angle) * r), DXTruncToInt(std::sin(angle) * r)));
}
// Screen angle of the vector from a to b (y taken down).
inline double ScreenAngle(QPoint a, QPoint b) { return GetAdjustAtanAngle(double(b.x()) - a.x(), double(b.y()) - a.y()); }
// An angle brought below 2 pi (a plain subtraction, as the tangents do).
inline double BelowTurn(double a) { return a >= DX_2PI ? a - DX_2PI : a; }

} // namespace DXConstruction

#endif // CONSTRUCTION_H
