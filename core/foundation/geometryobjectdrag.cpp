// Hit testing, dragging, sizing, rotation and drawing of geometry objects.
#include "foundation/geometryobject.h"

#include "layout/documentroot.h"
#include "foundation/geometrycombo.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/activeitem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <climits>
#include <cmath>
#include <QMap>
#include <QSet>
#include <memory>

namespace {

// A tag is hit within the 8 x 8 pixel square around it.
bool inTagSquare(QPoint pt, QPoint tag)
{
    // The square runs from 4 pixels before the tag to 3 after it, the same extent that Draw fills
    // for a tag, so what is seen and what is hit agree. For a tag at x = 100, pixels 96 to 103
    // count.
    return pt.x() >= tag.x() - 4 && pt.x() <= tag.x() + 3 && pt.y() >= tag.y() - 4 && pt.y() <= tag.y() + 3;
}

// Nested follower calls of one drag: bounded so that a graph broken by a
// fault cannot recurse without end.
int s_nFollowDepth = 0;
// ChangingPos and ChangingRelatePos each take one level, so a chain of followers uses two levels
// per object: the 128th object of a chain still moves, the 129th is refused. OnDeleteObject counts
// on the same counter, while collectRelated keeps its own depth against this limit.
constexpr int kMaxFollowDepth = 256;

// Counts one level for the lifetime of the local variable. The destructor also runs on the early
// return after tooDeep(), so the counter stays balanced whichever way a method is left.
struct FollowGuard
{
    FollowGuard() { ++s_nFollowDepth; }
    ~FollowGuard() { --s_nFollowDepth; }
    bool tooDeep() const { return s_nFollowDepth > kMaxFollowDepth; }
};

// Brings an angle into the range from 0 to a full turn: fmod keeps the sign of its input, so -π/2
// stays negative there and becomes 3π/2 by the added turn. Infinite or undefined input gives 0.
double normalizeRadian(double a)
{
    if (!std::isfinite(a))
        return 0.0;
    a = std::fmod(a, 2 * DX_PI);
    if (a < 0)
        a += 2 * DX_PI;
    return a;
}

// Adds up in double because the sum of a few large int coordinates can overflow an int. Halves go
// up, also below zero: 2.5 gives 3 and -2.5 gives -2. The count n must not be 0; both callers
// check the point count first.
QPoint meanRoundedHalfUp(const QPoint* points, int n)
{
    double sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
        sx += points[i].x();
        sy += points[i].y();
    }
    return QPoint(int(std::floor(sx / n + 0.5)), int(std::floor(sy / n + 0.5)));
}

} // namespace

// --- hit testing ------------------------------------------------------------

void CGeometryObject::GetRgnExtra(int& tolX, int& tolY)
{
    // Half the line width in pixels plus one, but never under 4, so that a hairline can still be
    // picked: a result of 2 becomes 4, a result of 6 stays 6.
    const long v = ToPixel(m_propLine.m_nWidth / 2) + 1;
    tolX = tolY = v > 3 ? int(v) : 4;
}

// Turns the point about a by the negated angle of the segment, which lays the segment flat to the
// right of a. The test is then a plain box: the tolerance widens it across the line, while its
// ends stay at a and at the truncated length.
bool CGeometryObject::PtInLineExtra(QPoint pt, QPoint a, QPoint b)
{
    int tolX = 0, tol = 0;
    GetRgnExtra(tolX, tol);
    const double angle = GetAdjustAtanAngle(a, b);
    const double length = Distance(a, b);
    const QPoint q = RotatePoint(pt, a, -angle);
    // In 64 bits: points read from a file may lie anywhere in the int range.
    const qint64 x = q.x(), y = q.y(), ax = a.x(), ay = a.y();
    return x >= ax && double(x) <= double(ax) + std::trunc(length) && y >= ay - tol && y <= ay + tol;
}

// True for a point inside the polygon or near one of its edges. The edge test is what lets a very
// thin or flat shape be hit, where the inside test alone would find next to nothing.
bool CGeometryObject::PtInPloygonExtra(QPoint pt, QPoint* pts, int n)
{
    if (!pts || n <= 0)
        return false;
    // Objects that store their angle keep their points unturned. Rather than turning each corner,
    // the hit point is turned back. The angle counts 18000 to the half turn, so 9000 gives π/2.
    if (IsRotateAngleStored())
        pt = RotatePoint(pt, GetDeviceRotateCenter(), -(double(m_wRotateAngle) / 18000.0 * DX_PI));
    QPolygon polygon(n);
    for (int i = 0; i < n; ++i)
        polygon[i] = pts[i];
    if (polygon.containsPoint(pt, Qt::OddEvenFill))
        return true;
    // The modulo closes the outline: with n = 4 the last edge runs from point 3 to point 0.
    for (int i = 0; i < n; ++i) {
        if (PtInLineExtra(pt, pts[i], pts[(i + 1) % n]))
            return true;
    }
    return false;
}

// Tests against the four device corners of the object's rectangle. GetRotateInfo of this class
// answers 0, which leaves the corners where they are; a stored angle is dealt with in
// PtInPloygonExtra, so devicePoint has to come in unturned.
bool CGeometryObject::PtInRegion(QPoint devicePoint)
{
    const QRect r = GetRect();
    QPoint corners[4] = {ToDevice(r.topLeft()), ToDevice(r.topRight()), ToDevice(r.bottomRight()),
                         ToDevice(r.bottomLeft())};
    QPoint centre;
    const double angle = GetRotateInfo(centre);
    const QPoint c = ToDevice(centre);
    for (QPoint& p : corners)
        p = RotatePoint(p, c, -angle);
    return PtInPloygonExtra(devicePoint, corners, 4);
}

// The array must hold m_nPointCount device points. Without points the region comes back empty, not
// as the caller left it.
void CGeometryObject::GetFillRgn(QRegion& region, QPoint* points)
{
    region = QRegion();
    if (m_nPointCount == 0 || !points)
        return;
    // Through the painter layer, which keeps a polygon far larger than the
    // page a sound (and quickly made) region.
    region = DxQtCorrect_CreatePolygonRgn(points, m_nPointCount);
}

// Answers 0 when the point lies in the object's fill region and 1 when it does not. An object
// without points of its own looks at those of its first derive parent.
int CGeometryObject::GetFloodFillPart(QPoint point)
{
    CGeometryObject* object = this;
    if (m_nPointCount == 0)
        object = m_arrDeriveParent.isEmpty() ? nullptr : m_arrDeriveParent.first();
    if (!object || object->m_nPointCount == 0)
        return 1;
    object->InitPt1();
    QVector<QPoint> device(object->m_nPointCount);
    for (int i = 0; i < object->m_nPointCount; ++i)
        device[i] = ToDevice(object->m_ptWorkPoints[i]);
    // GetFillRgn reads as many points as this object has, whereas the buffer is sized by the
    // object that lent them. More points here than there would read past its end.
    if (m_nPointCount > object->m_nPointCount)
        return 1;
    // Only the pixel under the point matters: the region is built over it
    // alone.
    const QPoint at = ToDevice(point);
    const DXRegionWindow window(QRect(at, at));
    QRegion region;
    GetFillRgn(region, device.data());
    return region.contains(at) ? 0 : 1;
}

bool CGeometryObject::GetFillPartRgn(QRegion& region, QPoint* points, QRect, unsigned char part)
{
    GetFillRgn(region, points);
    return part != 0;
}

// Finds the candidate line nearest to pt and gives back its two point numbers. A line on which the
// foot of the perpendicular falls within the segment's box beats any line where it falls outside:
// one at distance 30 with its foot inside wins over one at distance 5 with its foot beyond the
// end.
bool CGeometryObject::GetPickLine(QPoint pt, unsigned short& a, unsigned short& b, int* candA, int* candB,
                                  int count)
{
    if (!candA || !candB || count <= 0)
        return false;
    // The comparison is done relative to the rectangle's top left corner, the frame in which the
    // object's own points are stored.
    pt -= GetRect().topLeft();
    int bestInside = -1, bestOutside = -1;
    double distInside = 0, distOutside = 0;
    for (int i = 0; i < count; ++i) {
        const QPoint p1 = GetPickPoint(candA[i], nullptr);
        const QPoint p2 = GetPickPoint(candB[i], nullptr);
        const QPoint f = GetUprightPoint(pt, p1, p2);
        const double d = Distance(f, pt);
        const QRect box = QRect(p1, p2).normalized();
        const bool inside = f.x() >= box.left() && f.x() <= box.right() && f.y() >= box.top()
                            && f.y() <= box.bottom();
        if (inside) {
            // The strict comparison lets the earlier candidate win when two are equally far away.
            if (bestInside < 0 || d < distInside) {
                bestInside = i;
                distInside = d;
            }
            // No later candidate can be nearer than 0, so the search may end here.
            if (distInside == 0)
                break;
        } else if (bestOutside < 0 || d < distOutside) {
            bestOutside = i;
            distOutside = d;
        }
    }
    const int best = bestInside >= 0 ? bestInside : (bestOutside >= 0 ? bestOutside : 0);
    a = static_cast<unsigned short>(candA[best]);
    b = static_cast<unsigned short>(candB[best]);
    return true;
}

int CGeometryObject::GetPickedLines(unsigned short*, unsigned short*)
{
    // Picked lines are constructions of their own family; none exist here.
    return 0;
}

// --- drag tags and rotation ------------------------------------------------

int CGeometryObject::GetDragTagPoint(QPoint* points)
{
    // With a null pointer the method just reports the count. Otherwise it writes m_nPointCount
    // points, relative to the rectangle's top left corner, and the buffer must be large enough for
    // them.
    if (points)
        std::copy(m_ptPoints, m_ptPoints + m_nPointCount, points);
    return m_nPointCount;
}

// Returns the tag number from 0 up, -3 for the rotate arm, -2 for a place where the whole object
// can be moved, and -1 for nothing to drag. The arm is asked first, so it wins over a tag lying
// beneath it.
int CGeometryObject::IsPtInDragTag(QPoint point)
{
    CDXDocumentRoot* root = GetDocumentRoot();
    if (IsCanBeRotated() && root && root->m_bRotateMode && IsInRotateCursorArea(point))
        return -3;
    // Must be asked before point is turned back below: PtInRegion does that turn itself, and doing
    // both would apply the stored angle twice.
    const bool inside = PtInRegion(point);
    if (IsRotateAngleStored())
        point = RotatePoint(point, GetDeviceRotateCenter(), -(double(m_wRotateAngle) / 18000.0 * DX_PI));
    if (CDXDocumentRoot::m_fMouseLButtonMode != 1) {
        const int count = std::min(GetDragTagPoint(nullptr), kMaxPoints);
        if (count > 0) {
            // Room for the larger of the two counts, because GetDragTagPoint may write all
            // m_nPointCount points even when count was cut to kMaxPoints.
            QVector<QPoint> tags(int(std::max(count, int(m_nPointCount))));
            GetDragTagPoint(tags.data());
            const QPoint origin = GetRect().topLeft();
            QVector<bool> locked(tags.size(), false);
            int lockCount = 0;
            const bool anyLocked = IsDragTagLocked(locked.data(), &lockCount);
            // The order decides between overlapping tags, since the first one hit is returned.
            // With 4 tags the reverse order tries 3, 2, 1, 0.
            const bool reverse = IsDragTagReverseOrder();
            for (int k = 0; k < count; ++k) {
                const int i = reverse ? count - 1 - k : k;
                if (inTagSquare(point, ToDevice(DXAddClamped(tags[i], origin))))
                    return anyLocked && locked[i] ? -1 : i;
            }
        }
    }
    // Reached when no tag was hit. A locked tag has already answered -1 above, so pressing on it
    // does not turn into a move of the object.
    return inside && IsCanBeMoved() ? -2 : -1;
}

bool CGeometryObject::IsCanBeMoved() { return !IsDeriveChild() && !IsDragTagLocked(nullptr, nullptr); }
bool CGeometryObject::IsCanBeRotated() { return !IsDeriveChild(); }

// Turns the point back by the arm's angle, so that the arm points right from the centre. The strip
// from 35 to 55 pixels out and 5 to either side then covers the arrow head, which DrawRotateArm
// puts at 40 to 50.
bool CGeometryObject::IsInRotateCursorArea(QPoint point)
{
    const QPoint c = ToDevice(m_ptRotateCenter);
    const QPoint q = RotatePoint(point, c, -m_dblRotatingRadian);
    return std::abs(q.y() - c.y()) <= 5 && q.x() - c.x() >= 35 && q.x() - c.x() <= 55;
}

double CGeometryObject::GetRotateInfo(QPoint& centre)
{
    // While the drag shape is measured or drawn, the centre is the fixed rotate centre. Otherwise
    // it is the mean of the stored points, shifted from the object's own frame to the rectangle's
    // place, or the rectangle's middle when there are no points.
    if (m_bDrawDragShape)
        centre = m_ptRotateCenter;
    else if (m_nPointCount > 0)
        centre = DXAddClamped(meanRoundedHalfUp(m_ptPoints, m_nPointCount), GetRect().topLeft());
    else
        centre = GetRect().center();
    return 0.0;
}

QPoint CGeometryObject::GetDeviceRotateCenter()
{
    QPoint centre;
    GetRotateInfo(centre);
    return ToDevice(centre);
}

QPoint CGeometryObject::GetRotatePoint(QPoint c, QPoint p, double x)
{
    // The y difference is taken the other way round because y grows downwards, so a positive x
    // turns counterclockwise on screen: (100, 0) turned about (0, 0) by π/2 gives (0, -100).
    const double a = GetAdjustAtanAngle(double(p.x()) - c.x(), double(c.y()) - p.y());
    const double d = Distance(c, p);
    // Saturating, like RotatePoint: points of a damaged record may lie
    // anywhere in the int range.
    return QPoint(DXClampToInt(qint64(c.x()) + DXTruncToInt(std::cos(a + x) * d)),
                  DXClampToInt(qint64(c.y()) - DXTruncToInt(std::sin(a + x) * d)));
}

void CGeometryObject::RotatingWithCombo(QPoint centre, double angle)
{
    // Touches the working points alone; the stored points follow when ChangePos takes them over.
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = RotatePoint(m_ptWorkPoints[i], centre, angle);
}

// A square of 14 x 14 pixels to the upper left of the object, found from the smallest x and the
// smallest y of its points as they appear after a stored turn. These two may come from different
// points.
QRect CGeometryObject::GetMoveTagRect()
{
    const QRect rect = GetRect();
    QPoint p;
    const bool hasTags = GetDragTagPoint(nullptr) > 0 && m_nPointCount > 0;
    if (hasTags) {
        QPoint centre;
        const double angle = IsRotateAngleStored() ? GetRotateInfo(centre) : 0.0;
        int minX = INT_MAX, minY = INT_MAX;
        for (int i = 0; i < m_nPointCount; ++i) {
            QPoint q = m_ptPoints[i] + rect.topLeft();
            if (IsRotateAngleStored())
                q = RotatePoint(q, centre, angle);
            minX = std::min(minX, q.x());
            minY = std::min(minY, q.y());
        }
        p = QPoint(minX, minY);
    } else {
        p = rect.topLeft() - QPoint(200, 200);
    }
    p = ToDevice(p);
    // Shifted in pixels after the conversion, so the gap is the same at any scale. The square ends
    // 11 pixels left of the leftmost point and so clears a drag tag there, which reaches out 4.
    if (hasTags)
        p.rx() -= 17;
    return QRect(QPoint(p.x() - 7, p.y() - 7), QPoint(p.x() + 6, p.y() + 6));
}

// --- dragging ---------------------------------------------------------------

void CGeometryObject::ChangingSize(int dx, int dy)
{
    // The drag type is the number of the dragged point here. Negative types mean other kinds of
    // drag and leave the points alone, as does a tag number beyond the points.
    if (m_nDragType >= 0 && m_nDragType < m_nPointCount)
        m_ptWorkPoints[m_nDragType] = DXAddClamped(m_ptWorkPoints[m_nDragType], QPoint(dx, dy));
}

void CGeometryObject::MovingPos(int dx, int dy)
{
    // Points may stand at the int range's end (a construction out of sight).
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = DXAddClamped(m_ptWorkPoints[i], QPoint(dx, dy));
}

// Handles one mouse step of a drag. The distance is counted from where the drag began, not from
// the previous step, which is why the working points are set up anew each time before they are
// moved.
void CGeometryObject::ChangingPos()
{
    const int dx = int(ToMM(m_ptDragCur.x() - m_ptDragOrg.x()));
    const int dy = int(ToMM(m_ptDragCur.y() - m_ptDragOrg.y()));
    // A rotation goes on even without a distance, since coming back to the starting position has
    // to bring back the starting angle.
    if (dx == 0 && dy == 0 && m_nDragType != -3)
        return;
    if (m_nDragType == -4) {
        InitingPos(dx, dy);
        return;
    }
    QVector<CGeometryObject*> moving;
    // A combo does not list itself; its followers are still collected by the call below.
    if (!AsCombo())
        moving.append(this);
    GetPosRelObject(moving);
    // All objects involved are set up before the first one moves. Otherwise steps would pile up: a
    // drag that stands at 10 and then at 15 would end at 25. Parents are included, even those that
    // are not in the list.
    for (CGeometryObject* object : moving) {
        object->InitPt1();
        for (CGeometryObject* parent : object->m_arrDeriveParent) {
            if (parent)
                parent->InitPt1();
        }
    }
    int stepX = dx, stepY = dy;
    if (m_nDragType == -3) {
        QPoint centre;
        const double a0 = GetRotateInfo(centre);
        const QPoint c = ToDevice(m_ptRotateCenter);
        double angle = m_dblRotatingRadian;
        bool known = true;
        // Straight above or below the centre the angle is set directly. Exactly on the centre
        // there is no direction at all, and the last known angle is kept.
        if (m_ptDragCur.x() == c.x()) {
            if (m_ptDragCur.y() < c.y())
                angle = DX_PI / 2;
            else if (m_ptDragCur.y() > c.y())
                angle = 3 * DX_PI / 2;
            else
                known = false;
        } else {
            angle = GetAdjustAtanAngle(double(m_ptDragCur.x()) - c.x(), double(c.y()) - m_ptDragCur.y());
        }
        if (known) {
            // The angle at which the arm was gripped, less the object's own angle. Taking it off
            // keeps the object from jumping at the first step: gripped at 30 degrees with the
            // object at 0 and now at 75 degrees, the new angle is 45.
            const double t = GetAdjustAtanAngle(double(m_ptDragOrg.x()) - c.x(), double(c.y()) - m_ptDragOrg.y()) - a0;
            m_dblRotatingRadian = normalizeRadian(angle - t);
        }
        // Without a stored angle the turn goes into the points themselves, by the difference to
        // the angle they already have. With one, the points stay and ChangeAllPos writes the
        // angle.
        if (!IsRotateAngleStored()) {
            for (int i = 0; i < m_nPointCount; ++i)
                m_ptWorkPoints[i] = RotatePoint(m_ptWorkPoints[i], m_ptRotateCenter, m_dblRotatingRadian - a0);
        }
        // The turn is already done. The step of zero passed on below still makes the followers
        // adapt to the new points.
        stepX = stepY = 0;
    }
    ChangingPos(stepX, stepY);
}

// Applies a step to this object and then hands it on through ChangingRelatePos. Followers come in
// here too, so the cases below tell the object being dragged from one that is pulled along.
void CGeometryObject::ChangingPos(int dx, int dy)
{
    FollowGuard guard;
    if (guard.tooDeep())
        return;
    CDXDocumentRoot* root = GetDocumentRoot();
    CDrawObject* focus = root ? root->m_pFocusDrawObject : nullptr;
    if (m_nDragType == -2) {
        // The focus decides by itself whether it moves: if it may not, its followers stay as well,
        // as nothing below this return is reached.
        if (focus == this) {
            if (IsCanBeMoved()) {
                MovingPos(dx, dy);
                ChangingRelatePos(dx, dy);
            }
            return;
        }
        // A follower with fewer than two parents that are not combos is simply shifted along with
        // the step. With two or more it goes on below, as its place depends on more than the one
        // parent that moved.
        int plainParents = 0;
        for (CGeometryObject* parent : m_arrDeriveParent)
            plainParents += parent && !parent->AsCombo();
        if (plainParents < 2) {
            MovingPos(dx, dy);
            ChangingRelatePos(dx, dy);
            return;
        }
    }
    // No tag is dragged, no actor is locked and no parent determines the shape, so the object
    // keeps its points and just lets its followers react.
    if (m_nDragType < 0 && !IsJoinActorLocked(-1) && !IsDeriveChild()) {
        ChangingRelatePos(dx, dy);
        return;
    }
    QPoint centre;
    // Sizing works on the unturned shape. For points that carry their turn, they are turned back,
    // sized and turned again; with an angle of 0, as GetRotateInfo of this class gives, the step
    // is applied directly.
    const double a = m_nDragType >= 0 && !IsRotateAngleStored() ? GetRotateInfo(centre) : 0.0;
    // The second check guards the index into the working points, as there may be more tags than
    // points.
    const bool turned = a != 0.0 && m_nDragType < m_nPointCount;
    if (turned) {
        // Saturating: working points of a damaged record lie anywhere in
        // the int range.
        const QPoint m = RotatePoint(DXAddClamped(m_ptWorkPoints[m_nDragType], QPoint(dx, dy)), centre, -a);
        for (int i = 0; i < m_nPointCount; ++i)
            m_ptWorkPoints[i] = RotatePoint(m_ptWorkPoints[i], centre, -a);
        // The target m was worked out before the loop replaced the points, so the difference is
        // the same step as seen in the unturned frame. Swapping the two would turn the dragged
        // point twice.
        const QPoint d = DXSubClamped(m, m_ptWorkPoints[m_nDragType]);
        dx = d.x();
        dy = d.y();
    }
    ChangingSize(dx, dy);
    if (turned) {
        QPoint again;
        const double back = GetRotateInfo(again);
        (void)back;
        for (int i = 0; i < m_nPointCount; ++i)
            m_ptWorkPoints[i] = RotatePoint(m_ptWorkPoints[i], again, a);
    }
    ChangingRelatePos(dx, dy);
}

void CGeometryObject::InitingPos(int dx, int dy)
{
    // An object of a fixed size (a point) keeps the size it was made with,
    // however far the drawing drag goes.
    if (GetInitDragType() == -4 && IsInitSizeFixed())
        return;
    // Raises small and negative sizes alike: a drag of -50 also gives 300.
    if (IsInitMinSize()) {
        dx = std::max(dx, 300);
        dy = std::max(dy, 300);
    }
    const int previous = m_nDragType;
    m_nDragType = GetInitDragType();
    if (m_nDragType == -4) {
        // The ratio is the largest width allowed per height, and the width gives way: with a ratio
        // of 2 and a drag of 1000 by 300, the height is below 500, so the width drops to 600.
        const double r = GetMaxWidthHeightRatio();
        if (r > 0 && dy < int(std::trunc(dx / r)))
            dx = int(std::trunc(r * dy));
        const double w = m_nWidth, h = m_nHeight;
        // A side of no length takes the scale of the other side; with no
        // size at all the points keep their places.
        double sx = w != 0 ? dx / w : 0.0;
        double sy = h != 0 ? dy / h : 0.0;
        if (w == 0 && h == 0)
            sx = sy = 1.0;
        else if (w == 0)
            sx = sy;
        else if (h == 0)
            sy = sx;
        // Both sides take the smaller scale, so the shape fits into the dragged box: 100 by 50
        // dragged to 200 by 300 gives scales of 2 and 6, and 2 is used.
        if (IsSizeHWRelate()) {
            const bool useX = w == 0 || double(dx) * h / w < dy;
            sx = sy = useX ? sx : sy;
        }
        const QPoint origin = GetRect().topLeft();
        // Scales the stored points, not the working ones, so repeated mouse steps do not multiply
        // up.
        for (int i = 0; i < m_nPointCount; ++i)
            m_ptWorkPoints[i] = origin + QPoint(int(std::trunc(m_ptPoints[i].x() * sx)),
                                                int(std::trunc(m_ptPoints[i].y() * sy)));
        InitializingSize(dx, dy);
        return;
    }
    // The object is drawn by pulling one of its tags. That tag's own offset is taken off the step,
    // which brings it to (dx, dy) from the rectangle's corner. The drag type is borrowed for
    // ChangingSize and then put back.
    InitPt1();
    const int count = GetDragTagPoint(nullptr);
    if (m_nDragType >= 0 && m_nDragType < count && count <= kMaxPoints) {
        QVector<QPoint> tags(int(std::max(count, int(m_nPointCount))));
        GetDragTagPoint(tags.data());
        const QPoint t = tags[m_nDragType];
        ChangingSize(dx - t.x(), dy - t.y());
    }
    m_nDragType = previous;
}

// Resizes by a frame handle: 0 to 3 are the corners clockwise from the top left, 4 to 7 the top,
// right, bottom and left sides. Other drag types do nothing.
void CGeometryObject::ChangingFrame(int dx, int dy)
{
    if (m_nDragType < 0 || m_nDragType > 7)
        return;
    const QRect rect = GetRect();
    const int L = rect.left(), T = rect.top(), R = rect.right(), B = rect.bottom();
    const int W = R - L + 1, H = B - T + 1;
    if (W <= 0 || H <= 0)
        return;
    const double r = GetMaxWidthHeightRatio();
    const int handle = m_nDragType;
    if (IsSizeHWRelate()) {
        if (m_nWidth == 0) {
            dx = 0;
        } else if (m_nHeight == 0) {
            dy = 0;
        } else {
            // The larger of the two movements counts, with the sign of dx: (100, -250) at handle 2
            // becomes (250, 250). At handles 1 and 3 growing wider and growing taller have
            // opposite signs, hence the negated dy.
            const int m = std::max(std::abs(dx), std::abs(dy));
            dx = dx < 0 ? -m : m;
            dy = (handle == 1 || handle == 3) ? -dx : dx;
        }
    }
    // A side cannot come nearer than 300 to the one opposite, nor pass it. With L = 0, R = 999 and
    // dx = 900 the left side would land on 900, but stops at 699.
    const int leftC = R - (dx + L) < 300 ? R - 300 : dx + L;
    const int rightC = (dx + R) - L < 300 ? L + 300 : dx + R;
    const int topC = B - (dy + T) < 300 ? B - 300 : dy + T;
    const int bottomC = (dy + B) - T < 300 ? T + 300 : dy + B;
    int left = L, top = T, right = R, bottom = B;
    switch (handle) {
    case 0: left = leftC; top = topC; break;
    case 1: top = topC; right = rightC; break;
    case 2: right = rightC; bottom = bottomC; break;
    case 3: left = leftC; bottom = bottomC; break;
    // Side handles respect the largest ratio of width to height. Moving the top or bottom limits
    // how flat the shape gets: at ratio 2 and width 1000 the top stops at B - 500. Moving the left
    // or right limits the width in the same way.
    case 4:
        top = topC;
        if (r > 0 && B + 1 - top < int(std::trunc(W / r)))
            top = B - int(std::trunc(W / r));
        break;
    case 5:
        right = rightC;
        if (r > 0 && right + 1 - L > int(std::trunc(r * H)))
            right = L + int(std::trunc(r * H));
        break;
    case 6:
        bottom = bottomC;
        if (r > 0 && bottom + 1 - T < int(std::trunc(W / r)))
            bottom = T + int(std::trunc(W / r));
        break;
    case 7:
        left = leftC;
        if (r > 0 && R + 1 - left > int(std::trunc(r * H)))
            left = R - int(std::trunc(r * H));
        break;
    }
    const double sx = double(right - left + 1) / W;
    double sy;
    // A corner drag scales both directions by the change in width. For the upper corners the top
    // is then worked out from the bottom, which must stay: width 1000 halved, H = 500 and B = 499
    // give a top of 249.
    if (handle <= 3 || IsSizeHWRelate()) {
        sy = sx;
        if (handle == 0 || handle == 1)
            top = B - int(std::trunc(H * sx));
    } else {
        sy = double(bottom - top + 1) / H;
    }
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = QPoint(left + int(std::trunc(m_ptPoints[i].x() * sx)),
                                   top + int(std::trunc(m_ptPoints[i].y() * sy)));
}

// Hands a step on to the objects that depend on this one, in two stages: partners joined to it in
// the same combo first, then its derive children.
void CGeometryObject::ChangingRelatePos(int dx, int dy)
{
    FollowGuard guard;
    if (guard.tooDeep())
        return;
    CDXDocumentRoot* root = GetDocumentRoot();

    // Partners joined to one of this object's contain points follow it.
    static QVector<CGeometryObject*> s_processing;
    // The combo's joins are followed in hot join mode, and not while the combo itself is the
    // focus. The list s_processing names the objects whose joins are being followed further up the
    // call chain, so that two partners joined to each other do not push back and forth.
    CGeometryObject* group = GetComboParent();
    CGeometryCombo* combo = group ? group->AsCombo() : nullptr;
    if (combo && CDXDocumentRoot::m_bDrawObjectHotJoinMode
        && (!root || root->m_pFocusDrawObject != combo) && GetJoinContain(nullptr, -1, nullptr, nullptr) != 0
        && !combo->m_listHotJoin.isEmpty()) {
        s_processing.append(this);
        const QList<CHotJoin*> joins = combo->m_listHotJoin;
        for (CHotJoin* join : joins) {
            CGeometryObject* partner = nullptr;
            short partnerPoint = -1;
            const short i = join->IsContain(this, &partner, &partnerPoint);
            if (i < 0 || !partner || s_processing.contains(partner))
                continue;
            // q is where this object's contain point is now, r where the partner's actor point is.
            // The partner gets the difference, not the step: q = (500, 200) and r = (480, 200)
            // move it by (20, 0), and points that already meet cause no call.
            QPoint q, r;
            if (GetJoinContain(&q, i, nullptr, m_ptWorkPoints) <= 0
                || partner->GetJoinActor(&r, partnerPoint, nullptr, partner->m_ptWorkPoints) <= 0)
                continue;
            // For the call the drag type names the partner's actor point, so the partner is pulled
            // by that point. It must be put back before the next join and before the children,
            // which belong to the original drag.
            const int saved = m_nDragType;
            m_nDragType = partnerPoint;
            if (q != r)
                partner->ChangingPos(q.x() - r.x(), q.y() - r.y());
            m_nDragType = saved;
        }
        s_processing.removeLast();
    }

    // Derive children follow with this object standing in as the focus.
    if (m_arrDeriveChild.isEmpty())
        return;
    // With the focus on this object, a child in a move sees that it is not the focus and takes the
    // follower's way in ChangingPos. Nested calls do the same, so each level has to restore what
    // it found.
    CDrawObject* savedFocus = root ? root->m_pFocusDrawObject : nullptr;
    if (root)
        root->m_pFocusDrawObject = this;
    const QVector<CGeometryObject*> children = m_arrDeriveChild;
    for (CGeometryObject* child : children) {
        if (child && child != this)
            child->ChangingPos(dx, dy);
    }
    if (root)
        root->m_pFocusDrawObject = savedFocus;
}

namespace {

// Depth first over derive children, then over the partners joined to the
// object's contain points; origin (the object asked) is never listed. The
// set holds what the list holds, so that a figure with thousands of
// constructions is not searched for in the list at every step.
void collectRelated(CGeometryObject* object, CGeometryObject* origin, QVector<CGeometryObject*>& list,
                    QSet<CGeometryObject*>& listed, int depth)
{
    // Objects are marked as listed before the recursion goes into them, so a ring of joins ends by
    // itself; the depth limits long chains.
    if (depth > kMaxFollowDepth)
        return;
    for (CGeometryObject* child : object->m_arrDeriveChild) {
        if (!child || child == origin || listed.contains(child))
            continue;
        list.append(child);
        listed.insert(child);
        collectRelated(child, origin, list, listed, depth + 1);
    }
    CGeometryObject* group = object->GetComboParent();
    auto* combo = group ? dynamic_cast<CGeometryCombo*>(group) : nullptr;
    if (!combo || combo == object)
        return;
    for (CHotJoin* join : combo->m_listHotJoin) {
        CGeometryObject* partner = nullptr;
        short partnerPoint = -1;
        if (join->IsContain(object, &partner, &partnerPoint) < 0 || !partner || partner == origin
            || listed.contains(partner))
            continue;
        list.append(partner);
        listed.insert(partner);
        // The partner is listed in either case, but its own followers are collected just when it
        // confirms the actor point.
        short confirmed = -1;
        if (partner->GetJoinActor(nullptr, partnerPoint, &confirmed, nullptr) > 0 && confirmed >= 0)
            collectRelated(partner, origin, list, listed, depth + 1);
    }
}

} // namespace

void CGeometryObject::GetPosRelObject(QVector<CGeometryObject*>& list)
{
    // What the caller has already put into the list counts as visited and is not added a second
    // time.
    QSet<CGeometryObject*> listed(list.cbegin(), list.cend());
    collectRelated(this, this, list, listed, 0);
}

// Takes the working points over as the object's new place, size and stored points. The flag is up
// while the box is measured, which makes GetRotateInfo answer with the rotate centre.
void CGeometryObject::ChangePos()
{
    m_bDrawDragShape = true;
    const QRect r = GetChangeRect();
    m_bDrawDragShape = false;
    if (m_nPointCount == 0)
        return;
    CDrawObject* area = GetParentAreaObject();
    // Working points may lie anywhere in the int range (read from a file, or
    // a construction out of sight): the box saturates.
    if (!area || !area->SetDrawObjectPos(this, r.topLeft())) {
        // Used when there is no parent area or it did not set the position. The shift is added,
        // not the new position written, so it does not matter which origin m_nX and m_nY count
        // from: 50 with the rectangle going from 1050 to 1100 becomes 100.
        const QPoint current = GetRect().topLeft();
        m_nX = DXClampToInt(qint64(m_nX) + r.left() - current.x());
        m_nY = DXClampToInt(qint64(m_nY) + r.top() - current.y());
    }
    // A QRect includes its right and bottom edge, hence the added 1: from 100 to 299 the width is
    // 200.
    m_nWidth = DXClampToInt(qint64(r.right()) - r.left() + 1);
    m_nHeight = DXClampToInt(qint64(r.bottom()) - r.top() + 1);
    // Working points are absolute and stored points are relative to the top left corner, so the
    // new corner has to be taken off here.
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptPoints[i] = DXSubClamped(m_ptWorkPoints[i], r.topLeft());
    ActiveAdjustCDrawObject();
}

// Ends a drag by taking over this object and then all its followers. The combos are recalculated
// after that, because their size depends on the members' final places.
void CGeometryObject::ChangeAllPos()
{
    ChangePos();
    QVector<CGeometryObject*> related;
    GetPosRelObject(related);
    for (CGeometryObject* object : related)
        object->ChangePos();
    for (CGeometryObject* parent : m_arrDeriveParent) {
        if (CGeometryCombo* combo = parent ? parent->AsCombo() : nullptr)
            combo->CalcSize();
    }
    // Writes the dragged angle back in stored units, with 18000 to the half turn: π/2 becomes
    // 9000.
    if (m_nDragType == -3 && IsRotateAngleStored())
        m_wRotateAngle = NormalizeRotation(static_cast<long long>(std::trunc(m_dblRotatingRadian / DX_PI * 18000.0)));
}

// Lets the followers adapt after the size was set other than by dragging. This object is left out
// of InitPt1, both as a follower and as a parent, since its working points hold the new size that
// is to be passed on.
void CGeometryObject::AfterUserDefineSize()
{
    m_nDragType = -1;
    QVector<CGeometryObject*> related;
    GetPosRelObject(related);
    for (CGeometryObject* object : related) {
        if (object == this)
            continue;
        object->InitPt1();
        for (CGeometryObject* parent : object->m_arrDeriveParent) {
            if (parent && parent != this)
                parent->InitPt1();
        }
    }
    ChangingPos(0, 0);
    ChangeAllPos();
}

// Returns a new array that the caller must release with delete[]; it has at least one element even
// when there are no points. When ordered is set, the first array is freed here and the sorted one
// is handed out.
QPoint* CGeometryObject::GetPtForDistancePt(QPoint& origin, bool ordered)
{
    QPoint* points = new QPoint[m_nPointCount > 0 ? m_nPointCount : 1]();
    for (int i = 0; i < m_nPointCount; ++i)
        points[i] = m_ptPoints[i] - origin;
    if (!ordered)
        return points;
    QPoint* result = ReOrderPoints(QPoint(0, 0), points, m_nPointCount);
    delete[] points;
    return result;
}

// Sorts the points by their angle around centre, using the map's key order. The result is a new
// array owned by the caller, and n is held between 0 and kMaxPoints.
QPoint* CGeometryObject::ReOrderPoints(QPoint centre, QPoint* pts, long n)
{
    const long count = std::max(0L, std::min(n, long(kMaxPoints)));
    QPoint* result = new QPoint[count > 0 ? count : 1]();
    if (!pts || count == 0)
        return result;
    QMap<double, QPoint> byAngle;
    for (long i = 0; i < count; ++i)
        byAngle[GetAdjustAtanAngle(centre, pts[i])] = pts[i];
    long k = 0;
    for (auto it = byAngle.cbegin(); it != byAngle.cend(); ++it)
        result[k++] = it.value();
    // The map yields rising angles and the result is wanted falling: points at 0, 90 and 180
    // degrees come out as 180, 90, 0.
    std::reverse(result, result + count);
    return result;
}

// --- physics hooks ------------------------------------------------------------

double CGeometryObject::GetPtCenterForParentArea(QPoint& centre)
{
    // Like GetRotateInfo, but counted from m_nX and m_nY, the object's position as stored, and not
    // from GetRect.
    if (m_nPointCount > 0)
        centre = meanRoundedHalfUp(m_ptPoints, m_nPointCount) + QPoint(m_nX, m_nY);
    else
        centre = QPoint(m_nX + m_nWidth / 2, m_nY + m_nHeight / 2);
    return 0.0;
}

// --- drawing -----------------------------------------------------------------

void CGeometryObject::DrawNormal(QPainter&, QPoint*) {}

void CGeometryObject::Draw(QPainter& painter)
{
    // INT_MIN in the first point marks a construction that has no place at present, so there is
    // nothing to draw.
    if (m_nPointCount > 0 && m_ptPoints[0].x() == INT_MIN)
        return;
    CDXDocumentRoot* root = GetDocumentRoot();
    QPoint centre;
    const double angle = GetRotateInfo(centre);
    const QPoint c = ToDevice(centre);
    const QPoint origin = GetRect().topLeft();
    // Highlight, tags and join marks belong to the screen; a metafile or a chosen display page
    // gets the bare figure.
    const bool onScreen = !CDXDocumentRoot::m_prcMeta && (!root || root->m_nDisplayPage < 0);
    CDrawObject* insert = root ? static_cast<CDrawObject*>(root->m_pInsertDrawObject) : nullptr;

    if (insert != this) {
        CDrawObject* focus = root ? root->m_pFocusDrawObject : nullptr;
        bool highlight = false;
        if (onScreen && focus) {
            highlight = focus == this || focus == GetComboParent()
                        || (root->m_pTempCombo && root->m_pTempCombo->FindMember(this) >= 0);
        }
        m_bHighLight = highlight;
        // The painter is turned below, so DrawNormal expects unturned points relative to the
        // centre. Points that carry their turn are turned back by it first; those with a stored
        // angle are unturned already.
        const double turn = IsRotateAngleStored() ? 0.0 : angle;
        QVector<QPoint> points(int(m_nPointCount > 0 ? m_nPointCount : 1));
        for (int i = 0; i < m_nPointCount; ++i) {
            QPoint p = RotatePoint(DXAddClamped(m_ptPoints[i], origin), centre, -turn);
            if (!IsDrawInLogicCoord())
                p = DXSubClamped(ToDevice(p), c);
            points[i] = p;
        }
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(c);
        // Qt turns clockwise for positive degrees, while the angles here run counterclockwise,
        // hence the minus sign.
        painter.rotate(-(angle * 180.0 / DX_PI));
        DrawNormal(painter, points.data());
        painter.restore();
        m_bHighLight = false;
    }

    if (!root || !onScreen)
        return;
    // An object being placed may stand in as the focus for the rest of the method. The old focus
    // is put back at the end, so no return may be added in between.
    CDrawObject* savedFocus = root->m_pFocusDrawObject;
    CGeometryObject* placing = root->m_pInsertDrawObject;
    if (placing && placing->GetInitJoinActorID() >= 0)
        root->m_pFocusDrawObject = placing;
    CDrawObject* focus = root->m_pFocusDrawObject;
    const bool handles = (dynamic_cast<CGeometryObject*>(focus) && m_nDragType != -4) || (placing && placing != this);
    if (handles && focus == this) {
        if (root->m_bRotateMode && IsCanBeRotated())
            DrawRotateArm(painter);
        const int count = std::min(GetDragTagPoint(nullptr), kMaxPoints);
        if (count > 0) {
            QVector<QPoint> tags(int(std::max(count, int(m_nPointCount))));
            GetDragTagPoint(tags.data());
            QVector<bool> locked(tags.size(), false);
            int lockCount = 0;
            IsDragTagLocked(locked.data(), &lockCount);
            const double stored = IsRotateAngleStored() ? double(m_wRotateAngle) / 18000.0 * DX_PI : 0.0;
            for (int i = 0; i < count; ++i) {
                // Locked tags are not shown. The others are turned with a stored angle;
                // IsPtInDragTag does the reverse with the mouse point, and the two have to stay in
                // step.
                if (locked[i])
                    continue;
                QPoint p = DXAddClamped(tags[i], origin);
                if (stored != 0.0)
                    p = RotatePoint(p, centre, stored);
                p = ToDevice(p);
                painter.fillRect(QRect(QPoint(p.x() - 4, p.y() - 4), QPoint(p.x() + 3, p.y() + 3)),
                                 QColor::fromRgba(CDXDocumentRoot::m_colorDragTag));
            }
        }
    }
    if (CDXDocumentRoot::m_bDrawObjectHotJoinMode && !root->m_pTempCombo && focus == this) {
        const int actors = GetJoinActor(nullptr, -1, nullptr, nullptr);
        CGeometryObject* group = GetComboParent();
        CGeometryCombo* combo = group ? group->AsCombo() : nullptr;
        if (actors > 0 && combo) {
            QPen pen(QColor::fromRgba(CDXDocumentRoot::m_colorHotJoin));
            pen.setWidth(3);
            painter.save();
            painter.setPen(pen);
            // Each actor point of this object that is in use by a join gets a small cross, 4
            // pixels to each side.
            for (CHotJoin* join : combo->m_listHotJoin) {
                const short k = join->IsActor(this, nullptr, nullptr);
                QPoint p;
                if (k < 0 || GetJoinActor(&p, k, nullptr, nullptr) <= 0)
                    continue;
                p = ToDevice(DXAddClamped(p, origin));
                painter.drawLine(p + QPoint(-4, -4), p + QPoint(4, 4));
                painter.drawLine(p + QPoint(4, -4), p + QPoint(-4, 4));
            }
            painter.restore();
        }
    }
    root->m_pFocusDrawObject = savedFocus;
}

// Draws the figure as it would be after the drag. It works as Draw does, but from the working
// points, which are absolute and need no origin added. The flag switches GetRotateInfo to the
// rotate centre and must be cleared at the end.
void CGeometryObject::DoXorDragShape(QPainter& painter)
{
    m_bDrawDragShape = true;
    QPoint centre;
    const double angle = GetRotateInfo(centre);
    const QPoint c = ToDevice(centre);
    const double turn = IsRotateAngleStored() ? 0.0 : angle;
    QVector<QPoint> points(int(m_nPointCount > 0 ? m_nPointCount : 1));
    for (int i = 0; i < m_nPointCount; ++i) {
        QPoint p = RotatePoint(m_ptWorkPoints[i], centre, -turn);
        if (!IsDrawInLogicCoord())
            p = DXSubClamped(ToDevice(p), c);
        points[i] = p;
    }
    painter.save();
    painter.translate(c);
    painter.rotate(-(angle * 180.0 / DX_PI));
    DrawNormal(painter, points.data());
    painter.restore();
    if (m_nDragType == -3)
        DrawRotateArm(painter);
    DrawHotJoinPoint(painter);
    m_bDrawDragShape = false;
}

void CGeometryObject::XorDragShape(QPainter& painter)
{
    // Before the mouse has moved, the shape would just cover the object itself.
    if (m_ptDragCur == m_ptDragOrg)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    DoXorDragShape(painter);
    QVector<CGeometryObject*> related;
    GetPosRelObject(related);
    for (CGeometryObject* object : related)
        object->DoXorDragShape(painter);
}

void CGeometryObject::DrawRotateArm(QPainter& painter)
{
    const QPoint c = ToDevice(m_ptRotateCenter);
    painter.save();
    // The arm is measured in device pixels, so whatever scaling or shift the painter carries is
    // dropped first; restore brings it back.
    painter.setWorldTransform(QTransform());
    painter.translate(c);
    painter.rotate(-(m_dblRotatingRadian * 180.0 / DX_PI));
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(QPoint(-5, -5), QPoint(4, 4)));
    painter.drawLine(QPoint(5, 0), QPoint(50, 0));
    const QPoint head[3] = {QPoint(50, 0), QPoint(40, 2), QPoint(40, -2)};
    painter.setBrush(QBrush(Qt::black));
    painter.drawPolygon(head, 3);
    painter.restore();
}

// The direction tells where the tip points: 1 up, 2 down, 3 left, 4 right; any other value draws
// nothing. The size is converted to pixels and gives both the length and, up to rounding, the
// width of the base.
void CGeometryObject::DrawJustArrow(QPainter& painter, QPoint tip, int direction, int size)
{
    const int s = int(ToPixel(size));
    const int h = s / 2;
    QPoint corners[3] = {tip, tip, tip};
    switch (direction) {
    case 1: corners[1] = QPoint(tip.x() - h, tip.y() + s); corners[2] = QPoint(tip.x() + h, tip.y() + s); break;
    case 2: corners[1] = QPoint(tip.x() - h, tip.y() - s); corners[2] = QPoint(tip.x() + h, tip.y() - s); break;
    case 3: corners[1] = QPoint(tip.x() + s, tip.y() - h); corners[2] = QPoint(tip.x() + s, tip.y() + h); break;
    case 4: corners[1] = QPoint(tip.x() - s, tip.y() - h); corners[2] = QPoint(tip.x() - s, tip.y() + h); break;
    default: return;
    }
    painter.save();
    m_propLine.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(corners, 3);
    // A drag shape shows the outline alone; otherwise the arrow is filled in the pen colour.
    if (!m_bDrawDragShape) {
        painter.setBrush(QBrush(QColor::fromRgba(GetPenColor())));
        painter.drawPolygon(corners, 3);
    }
    painter.restore();
}

// --- deletion -------------------------------------------------------------------

bool CGeometryObject::OnDeleteObject()
{
    FollowGuard guard;
    if (guard.tooDeep())
        return false;
    const bool removed = CDrawObject::OnDeleteObject();
    // Out of the document, the object's bodies leave the world; binding it
    // again (an undo) makes them anew.
    if (m_pPhysicsItem)
        m_pPhysicsItem->OnObjectRemoved();
    for (CGeometryObject* parent : m_arrDeriveParent) {
        if (!parent)
            continue;
        // The joins go before CalcSize, so that the combo is measured without ties to the deleted
        // object.
        parent->m_arrDeriveChild.removeAll(this);
        if (CGeometryCombo* combo = parent->AsCombo()) {
            combo->RemoveJoinsOf(this);
            combo->CalcSize();
        }
    }
    // Each child is taken off the list before its own deletion, which removes it from its parents'
    // lists, this one included. Looping over the list with an iterator would break on that change;
    // this way it shrinks until it is empty.
    while (!m_arrDeriveChild.isEmpty()) {
        CGeometryObject* child = m_arrDeriveChild.takeFirst();
        if (child && child != this)
            child->OnDeleteObject();
    }
    return removed;
}
