/*
 * Places arcs, angle marks, a triangle and a hot point on the points of their parent objects, and
 * draws some of them. Init2 works from the parents' committed points and stores points relative to
 * the object's own box corner. ChangingSize follows a drag by filling m_ptWorkPoints, which are
 * not relative to that corner, from the parents' working points. A parent's working points must
 * therefore be up to date before its dependants are asked to change.
 */
#include "geometry/arcsandmarks.h"

#include "foundation/dxpainter.h"
#include "geometry/constructionsupport.h"
#include "shapes/shapepages.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

using namespace DXConstruction;

namespace DXArcs {

QPoint PointOf(CGeometryObject* point, bool working) { return working ? point->m_ptWorkPoints[0] : Committed(point, 0); }

} // namespace DXArcs

using DXArcs::PointOf;

namespace {

bool hasPoints(CGeometryObject* o, int n) { return o && o->GetPointCount() >= n; }

QPoint truncated(QPointF p) { return QPoint(DXTruncToInt(p.x()), DXTruncToInt(p.y())); }

// Degrees clockwise from 3 o'clock for a direction (y up), as the painter
// layer takes arcs.
double painterStart(double direction) { return 360 - direction * 180 / DX_PI; }

} // namespace

// --- the circle-framed arc ----------------------------------------------------------

void CDrawObject_Geometry_Triangle_Arc::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    m_propLine.Select(painter, GetDrawModes());
    if (painter.pen().style() == Qt::NoPen)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Point 0 is the centre, point 1 lies on the circle and gives the radius, and points 2 and 3
    // give only the directions of the two ends.
    const int r = DXTruncToInt(Distance(points[1], points[0]));
    const double start = painterStart(GetAdjustAtanAngle(points[0], points[2]));
    const double sweep = GetDegreeSweep(start, painterStart(GetAdjustAtanAngle(points[0], points[3])), -1);
    DxQtCorrect_Painter_drawArc(painter, points[0].x() - r, points[0].y() - r, 2 * r, 2 * r, start, sweep);
}

QRect CDrawObject_Geometry_Triangle_Arc::GetViewValidRect()
{
    // The arc can reach beyond the base rectangle, so its path is built with the same start and
    // sweep as in DrawNormal; if the two differ, the area no longer matches what is painted.
    // Without a pen the base rectangle is enough.
    QRect r = CGeometryObject::GetViewValidRect();
    if (m_propLine.m_nStyle == 0 || m_nPointCount < 4)
        return r;
    const QPoint c = Committed(this, 0);
    const double radius = Distance(m_ptPoints[1], m_ptPoints[0]);
    // The stored points are relative to the box corner, which does not matter for directions and
    // distances; only the centre has to be taken as a committed place.
    const double start = painterStart(GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[2]));
    const double sweep = GetDegreeSweep(start, painterStart(GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[3])), -1);
    QPainterPath path;
    DxQtCorrect_Path_arcTo(path, c.x() - radius, c.y() - radius, 2 * radius, 2 * radius, start, sweep);
    // Half the pen lies outside the path, and the extra unit covers the rounding down: a width of
    // 25 gives 12 + 1 = 13.
    const int pen = m_propLine.m_nWidth / 2 + 1;
    return r.united(path.boundingRect().toAlignedRect().adjusted(-pen, -pen, pen, pen));
}

void CDrawObject_Geometry_Triangle_Arc::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles)
{
    // The same page list is built in the two methods below; keep all three alike so that a page
    // number means the same page in each.
    DXCreateShapePages({DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine)}, pages, titles);
}

void CDrawObject_Geometry_Triangle_Arc::OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    DXShowShapePage(this, {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine)}, page, sheet);
}

bool CDrawObject_Geometry_Triangle_Arc::OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    return DXTakeShapePage(this, {DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine)}, page, sheet);
}

// --- arc through three points (circle-framed) -----------------------------------------

void CDrawObject_Geometry_Point3_Arc::Init2()
{
    CGeometryObject* p[3] = {Parent(this, 0), Parent(this, 1), Parent(this, 2)};
    if (!hasPoints(p[0], 1) || !hasPoints(p[1], 1) || !hasPoints(p[2], 1) || m_nPointCount < 4)
        return;
    QPointF centre;
    double r = 0;
    const QPointF a = PointOf(p[0], false), b = PointOf(p[1], false), c = PointOf(p[2], false);
    GetCircumCircle(a, b, c, centre, r);
    // The box is the square round the circle: r = 150.7 gives t = 150, a side of 300, the centre
    // at (150, 150) and the radius point at (300, 150). Points nearly in line give a very large
    // radius, hence the doubling in 64 bits and the clamp.
    const int t = DXTruncToInt(r);
    m_nWidth = m_nHeight = DXClampToInt(2 * qint64(t));
    m_ptPoints[0] = QPoint(t, t);
    m_ptPoints[1] = QPoint(DXClampToInt(2 * qint64(t)), t);
    m_nAnchorLine = p[0]->m_nAnchorLine;
    const QPoint o = p[0]->GetRect().topLeft();
    // The centre is measured from the first parent's corner and added to that parent's own
    // position. This holds only because its anchor line was taken over above.
    m_nX = DXTruncToInt(p[0]->m_nX + centre.x() - r - o.x());
    m_nY = DXTruncToInt(p[0]->m_nY + centre.y() - r - o.y());
    QPointF s = a, e = c;
    GetArcEnd(centre, b, s, e);
    // The ends stand exactly on their points, relative to the box corner
    // as placed: truncating the ends and the corner apart would leave them
    // a unit off, and the arc would no longer know which point it passes
    // through when one moves.
    const QPoint corner = GetRect().topLeft();
    m_ptPoints[2] = DXSubClamped(truncated(s), corner);
    m_ptPoints[3] = DXSubClamped(truncated(e), corner);
}

void CDrawObject_Geometry_Point3_Arc::ChangingSize(int, int)
{
    CGeometryObject* p[3] = {Parent(this, 0), Parent(this, 1), Parent(this, 2)};
    // While the arc itself is held, its working points are not derived from the parents.
    if (IsHeld(this) || !hasPoints(p[0], 1) || !hasPoints(p[1], 1) || !hasPoints(p[2], 1) || m_nPointCount < 4)
        return;
    QPointF centre;
    double r = 0;
    GetCircumCircle(PointOf(p[0], true), PointOf(p[1], true), PointOf(p[2], true), centre, r);
    QPoint* w = m_ptWorkPoints;
    w[0] = truncated(centre);
    w[1] = QPoint(DXClampToInt(qint64(w[0].x()) + DXTruncToInt(r)), w[0].y());
    // The arc passes through the parent that is neither of its ends (the
    // second when every parent stands on an end).
    int u = 1;
    // The committed parent points are compared with w[2] and w[3], so these must still hold the
    // committed ends on entry; they are overwritten only after the loop. If parent 2 is the one
    // off the ends, u = 2 and the ends are taken from parents 0 and 1.
    for (int k = 0; k < 3; ++k) {
        const QPoint at = PointOf(p[k], false);
        if (at != w[2] && at != w[3]) {
            u = k;
            break;
        }
    }
    QPoint s = PointOf(p[(u + 1) % 3], true), e = PointOf(p[(u + 2) % 3], true);
    GetArcEnd(w[0], PointOf(p[u], true), s, e);
    w[2] = s;
    w[3] = e;
}

// --- angle marks ------------------------------------------------------------------

void CDrawObject_Geometry_Triangle_Angle_Radian::CalcPoint(QPoint v, QPoint p, QPoint q, double radius, QPoint* out)
{
    // All three results lie at radius from v: first the one toward the middle of p and q, then
    // those for a2 and a1 once AdjustLine2Angle has worked on the angles. The callers pass the
    // object's points from index 1, which is why they need four points.
    double a1 = GetAdjustAtanAngle(v, p), a2 = GetAdjustAtanAngle(v, q);
    double a3 = GetAdjustAtanAngle(v, CenterPoint(p, q));
    AdjustLine2Angle(a1, a2, a3);
    out[0] = Up(v, a3, radius);
    out[1] = Up(v, a2, radius);
    out[2] = Up(v, a1, radius);
}

bool CDrawObject_Geometry_Triangle_Angle_Radian::Corner(bool working, QPoint& v, QPoint& p, QPoint& q)
{
    auto* triangle = dynamic_cast<CDrawObject_Basic_Triangle*>(Parent(this, 0));
    if (!hasPoints(triangle, 3) || m_nPointCount < 4)
        return false;
    // The vertex is chosen by the committed point 0 even when working places are asked for, so the
    // mark keeps to its vertex while the triangle is dragged.
    const int i = triangle->GetShortestPoint(Committed(this, 0));
    v = DXTriangleLines::Vertex(triangle, i, working);
    p = DXTriangleLines::Vertex(triangle, (i + 1) % 3, working);
    q = DXTriangleLines::Vertex(triangle, (i + 2) % 3, working);
    return true;
}

int CDrawObject_Geometry_Triangle_Angle_Radian::VertexIndex()
{
    // Init2 asks for the vertex before it has set point 0, so the box corner serves for the search
    // here. A parent of another type gives 0, the point that Angle_Radian's Corner takes as its
    // vertex.
    auto* triangle = dynamic_cast<CDrawObject_Basic_Triangle*>(Parent(this, 0));
    return triangle ? triangle->GetShortestPoint(GetRect().topLeft()) : 0;
}

bool CDrawObject_Geometry_Angle_Radian::Corner(bool working, QPoint& v, QPoint& p, QPoint& q)
{
    CGeometryObject* angle = Parent(this, 0);
    if (!hasPoints(angle, 3) || m_nPointCount < 4)
        return false;
    auto at = [&](int i) { return working ? angle->m_ptWorkPoints[i] : Committed(angle, i); };
    v = at(0);
    p = at(1);
    q = at(2);
    return true;
}

void CDrawObject_Geometry_Triangle_Angle_Radian::Init2()
{
    CGeometryObject* parent = Parent(this, 0);
    if (!hasPoints(parent, 3) || m_nPointCount < 4)
        return;
    const int i = VertexIndex();
    // A box of 600 with its centre on the vertex: with the parent at x = 1000 and the vertex at
    // 250 in it, m_nX becomes 950. This has to precede the call of Corner, which for a triangle
    // finds the vertex from the committed point 0.
    m_nWidth = m_nHeight = 600;
    m_ptPoints[0] = QPoint(300, 300);
    m_nX = DXClampToInt(qint64(parent->m_nX) + parent->m_ptPoints[i].x() - 300);
    m_nY = DXClampToInt(qint64(parent->m_nY) + parent->m_ptPoints[i].y() - 300);
    QPoint v, p, q;
    if (!Corner(false, v, p, q))
        return;
    const QPoint corner = GetRect().topLeft();
    CalcPoint(DXSubClamped(v, corner), DXSubClamped(p, corner), DXSubClamped(q, corner), 300, m_ptPoints + 1);
}

void CDrawObject_Geometry_Triangle_Angle_Radian::ChangingSize(int dx, int dy)
{
    QPoint v, p, q;
    QPoint* w = m_ptWorkPoints;
    if (IsHeld(this)) {
        if (m_nDragType != 0 || !Corner(false, v, p, q))
            return;
        // Dragging the tag changes only the radius: with v at (0, 0) and w[1] at (180, 240), a
        // drag by (60, 80) reaches (240, 320), so r = 400. CalcPoint then sets the points back on
        // their directions.
        const double r = Distance(DXAddClamped(w[1], QPoint(dx, dy)), v);
        CalcPoint(v, p, q, r, w + 1);
        return;
    }
    if (!Corner(true, v, p, q))
        return;
    w[0] = v;
    // The committed radius is kept when the parent changes; only the vertex and the directions
    // follow it.
    CalcPoint(v, p, q, Distance(m_ptPoints[0], m_ptPoints[1]), w + 1);
}

int CDrawObject_Geometry_Triangle_Angle_Radian::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 4)
        return 0;
    // A null array asks just for the count. The one tag is point 1, the point that ChangingSize
    // moves for drag type 0.
    if (points)
        points[0] = m_ptPoints[1];
    return 1;
}

// --- arc through a triangle's vertices ---------------------------------------------

void CDrawObject_Geometry_Arc_Triangle::Init2()
{
    auto* triangle = dynamic_cast<CDrawObject_Basic_Triangle*>(Parent(this, 0));
    if (!hasPoints(triangle, 3) || m_nPointCount < 3)
        return;
    // The vertex is looked up from the box corner as it stands before PlaceOnPoints is called. It
    // is stored last, after the two that follow it in turn: i = 1 gives the order 2, 0, 1.
    const int i = triangle->GetShortestPoint(GetRect().topLeft());
    const QPoint ends[3] = {DXTriangleLines::Vertex(triangle, (i + 1) % 3, false),
                            DXTriangleLines::Vertex(triangle, (i + 2) % 3, false), DXTriangleLines::Vertex(triangle, i, false)};
    PlaceOnPoints(this, triangle, ends, 3);
}

void CDrawObject_Geometry_Arc_Triangle::ChangingSize(int, int)
{
    CGeometryObject* triangle = Parent(this, 0);
    if (IsHeld(this) || !hasPoints(triangle, 3) || m_nPointCount < 3)
        return;
    QPoint* w = m_ptWorkPoints;
    // Finds the vertex on which point 2 stands, so w[2] must still be at its committed place on
    // entry. Distances of 40, 0 and 70 give i = 1; on a tie the lower index wins.
    double d[3];
    for (int k = 0; k < 3; ++k)
        d[k] = Distance(w[2], Committed(triangle, k));
    const int i = d[2] < std::min(d[0], d[1]) ? 2 : d[0] > d[1] ? 1 : 0;
    w[2] = triangle->m_ptWorkPoints[i];
    w[0] = triangle->m_ptWorkPoints[(i + 1) % 3];
    w[1] = triangle->m_ptWorkPoints[(i + 2) % 3];
}

// --- arc through three points --------------------------------------------------------

void CDrawObject_Geometry_Arc_Point3::Init2()
{
    CGeometryObject* p[3] = {Parent(this, 0), Parent(this, 1), Parent(this, 2)};
    if (!hasPoints(p[0], 1) || !hasPoints(p[1], 1) || !hasPoints(p[2], 1) || m_nPointCount < 3)
        return;
    // Parent 1 goes last, to point 2, as the vertex does in the triangle's arc. ChangingSize uses
    // the same order, without which the arc would change its shape as soon as a drag began.
    const QPoint ends[3] = {PointOf(p[0], false), PointOf(p[2], false), PointOf(p[1], false)};
    PlaceOnPoints(this, p[0], ends, 3);
}

void CDrawObject_Geometry_Arc_Point3::ChangingSize(int, int)
{
    CGeometryObject* p[3] = {Parent(this, 0), Parent(this, 1), Parent(this, 2)};
    if (IsHeld(this) || !hasPoints(p[0], 1) || !hasPoints(p[1], 1) || !hasPoints(p[2], 1) || m_nPointCount < 3)
        return;
    m_ptWorkPoints[0] = PointOf(p[0], true);
    m_ptWorkPoints[1] = PointOf(p[2], true);
    m_ptWorkPoints[2] = PointOf(p[1], true);
}

// --- triangle on three points -----------------------------------------------------------

void CDrawObject_Geometry_Point3_Triangle::Init2()
{
    CGeometryObject* p[3] = {Parent(this, 0), Parent(this, 1), Parent(this, 2)};
    if (!hasPoints(p[0], 1) || !hasPoints(p[1], 1) || !hasPoints(p[2], 1) || m_nPointCount < 3)
        return;
    const QPoint vertices[3] = {PointOf(p[0], false), PointOf(p[1], false), PointOf(p[2], false)};
    PlaceOnPoints(this, p[0], vertices, 3, false);
}

void CDrawObject_Geometry_Point3_Triangle::ChangingSize(int, int)
{
    if (IsHeld(this) || m_nPointCount < 3)
        return;
    // Vertex k stands on parent k, the same order as in Init2.
    for (int k = 0; k < 3; ++k) {
        CGeometryObject* p = Parent(this, k);
        if (!hasPoints(p, 1))
            return;
        m_ptWorkPoints[k] = PointOf(p, true);
    }
}

// --- hot point ---------------------------------------------------------------------------

void CDrawObject_Geometry_Hot_Point::ChangingSize(int dx, int dy)
{
    CGeometryObject* parent = Parent(this, 0);
    // Held by the user or left without a usable parent, it moves as a plain point does.
    if (IsHeld(this) || !parent || parent->GetPointCount() == 0) {
        CDrawObject_Basic_Point::ChangingSize(dx, dy);
        return;
    }
    // The centre of the parent's changing rectangle against the centre of
    // the same rectangle of its committed points: a circle's stays on its
    // centre when only its radius changes, and a figure at rest gives no
    // shift (its frame, GetRect, reaches a unit beyond the points of an
    // anchored figure).
    auto centre = [](const QRect& box) {
        return QPoint(int((qint64(box.left()) + box.right()) / 2), int((qint64(box.top()) + box.bottom()) / 2));
    };
    const QPoint now = centre(parent->GetChangeRect());
    const int n = parent->GetPointCount();
    // GetChangeRect works on the working points, so the committed ones are put in their place for
    // one call and the saved ones copied back. Nothing may return between the two steps, or the
    // parent would lose its drag state.
    const QVector<QPoint> working(parent->m_ptWorkPoints, parent->m_ptWorkPoints + n);
    for (int i = 0; i < n; ++i)
        parent->m_ptWorkPoints[i] = Committed(parent, i);
    const QPoint before = centre(parent->GetChangeRect());
    std::copy(working.cbegin(), working.cend(), parent->m_ptWorkPoints);
    const QPoint shift = DXSubClamped(now, before);
    const QPoint corner = GetRect().topLeft();
    // Starts from the stored points each time, so repeated calls during a drag do not add up. A
    // centre that went from (450, 400) to (500, 400) shifts each point by (50, 0).
    for (int i = 0; i < m_nPointCount; ++i)
        m_ptWorkPoints[i] = DXAddClamped(DXAddClamped(m_ptPoints[i], corner), shift);
}

void CDrawObject_Geometry_Hot_Point::DrawNormal(QPainter& painter, QPoint* points)
{
    // The mark is an aid on screen and is left out of output drawing.
    if (!points || m_nPointCount < 2 || DXConstructionRoot::IsOutputDrawing(this))
        return;
    m_propLine.Select(painter, GetDrawModes());
    // The arm length follows the zoom but never falls below 4 pixels, so the cross stays visible
    // when zoomed far out. With d = 4 and x = 100 the strokes run from 96 to 105.
    const int d = std::max<int>(4, int(ToPixel(long(m_ptPoints[1].x()) - m_ptPoints[0].x())));
    const int x = points[0].x(), y = points[0].y();
    painter.drawLine(QPoint(x - d, y - d), QPoint(x + d + 1, y + d + 1));
    painter.drawLine(QPoint(x + d + 1, y - d), QPoint(x - d, y + d + 1));
}
