/*
 * Handles closed figures through their control points: join points, hit tests, edge picking,
 * drawing, and the creation of free and regular polygons. The free helpers take a CGeometryObject,
 * so figures outside the polygon classes use them too, as a point does for its centre.
 * GetPickPointCount and VertexCount tell how many leading points form the outline, which lets the
 * regular polygon keep its centre as an extra last point. Stored points are relative to the
 * object's rectangle, so device tests first convert them with DXDevicePoint.
 */
#include "shapes/basicpolygon.h"

#include "document/commanddialogs.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "shapes/shapesupport.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QVector>

#include <algorithm>
#include <cmath>

// A negative index needs room for n points in out, otherwise for one. An index of n or more leaves
// out untouched, and the count is answered even when nothing is written.
int DXCopyJoinPoints(CGeometryObject* object, QPoint* out, int index, QPoint* source, int n)
{
    const QPoint* from = source ? source : object->m_ptPoints;
    n = std::min(n, int(object->m_nPointCount));
    if (out && from) {
        if (index < 0)
            std::copy(from, from + n, out);
        else if (index < n)
            *out = from[index];
    }
    return n;
}

int DXCentreJoin(CGeometryObject* object, QPoint* out, int index, short* reverse, QPoint* source)
{
    if (object->m_nPointCount < 1)
        return 0;
    const QPoint* from = source ? source : object->m_ptPoints;
    // There is a single point, so -1 (all) and 0 write the same one. A higher index leaves out
    // unwritten and gets reverse -1.
    if (out && index <= 0)
        *out = from[0];
    if (reverse)
        *reverse = index == 0 ? 0 : -1;
    return 1;
}

QPoint DXDevicePoint(CGeometryObject* object, int i)
{
    return object->ToDevice(DXAddClamped(object->GetRect().topLeft(), object->m_ptPoints[i]));
}

double DXDistanceToOutline(QPoint p, const QPoint* points, int n, bool closed)
{
    double best = DX_HIT_NONE;
    // A closed outline of 4 points has a fourth edge from point 3 back to point 0, which the
    // modulo supplies; an open one stops at point 3. Without edges the answer stays DX_HIT_NONE.
    const int edges = closed ? n : n - 1;
    for (int i = 0; i < edges; ++i)
        best = std::min(best, CalculatePointToLineDistanceWithOutExtensionLine(p, points[i], points[(i + 1) % n]));
    return best;
}

int CDrawObject_Basic_Polygon_Base::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    // -1 says that none of these points doubles as a join actor.
    if (reverse)
        *reverse = -1;
    return DXCopyJoinPoints(this, points, index, source, m_nPointCount);
}

bool CDrawObject_Basic_Polygon_Base::PtInRegion(QPoint devicePoint) { return PtInPloygon(devicePoint, 0); }

bool CDrawObject_Basic_Polygon_Base::PtInPloygon(CGeometryObject* object, QPoint devicePoint, int n)
{
    const int count = std::min(int(object->m_nPointCount), kMaxPoints);
    // A regular hexagon has 7 points and passes 6, which keeps its centre out of the outline.
    const int c = n > 0 && n < count ? n : count;
    if (c <= 0)
        return false;
    QVector<QPoint> device(c);
    for (int i = 0; i < c; ++i)
        device[i] = DXDevicePoint(object, i);
    return object->PtInPloygonExtra(devicePoint, device.data(), c);
}

void CDrawObject_Basic_Polygon_Base::DrawNormal(QPainter& painter, QPoint* points)
{
    // The pick count leaves a trailing centre out of the drawing, and the cap by the real count
    // keeps the read inside the points.
    const int count = std::min(GetPickPointCount(), int(m_nPointCount));
    if (count <= 0 || !points)
        return;
    const tagDrawModes modes = GetDrawModes();
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    DXDrawShownPolygon(painter, points, count);
}

bool CDrawObject_Basic_Polygon_Base::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    return GetPloygonPickLine(point, first, second, GetPickPointCount());
}

bool CDrawObject_Basic_Polygon_Base::GetPloygonPickLine(QPoint* point, unsigned short* first,
                                                         unsigned short* second, int n)
{
    if (n == 0)
        return false;
    // Without outputs the call only asks whether the figure has edges to pick.
    if (!point || !first || !second)
        return true;
    if (n < 0 || n > m_nPointCount)
        n = m_nPointCount;
    if (n <= 0)
        return false;
    // Brings the document point into the frame of the stored points.
    const QPoint p = *point - GetRect().topLeft();
    int best = 0;
    double nearest = 0;
    for (int i = 0; i < n; ++i) {
        const double d = Distance(p, m_ptPoints[i], m_ptPoints[(i + 1) % n]);
        // Edge 0 sets the first value, and the strict comparison keeps the earlier edge on a tie.
        // With n = 4 a best edge of 3 answers the points 3 and 0.
        if (i == 0 || d < nearest) {
            nearest = d;
            best = i;
        }
        if (d == 0)
            break;
    }
    *first = static_cast<unsigned short>(best);
    *second = static_cast<unsigned short>((best + 1) % n);
    return true;
}

// --- polygon of n sides ------------------------------------------------------------------

namespace {

// Also turns down the -1 that GetBorderCount gives when no number was chosen.
bool acceptedSides(int n)
{
    return n >= DXCounts::kMinSides && n <= DXCounts::kMaxCount;
}

} // namespace

CDrawObject_Basic_Polygon::CDrawObject_Basic_Polygon(unsigned short n, long width, long height)
    : CDrawObject_Basic_Polygon_Base(n, width, height)
{
    // A stored polygon needs three vertices.
    m_nConstructPointCount = std::max<unsigned short>(m_nPointCount, DXCounts::kMinSides);
}

int CDrawObject_Basic_Polygon::GetBorderCount()
{
    int n = 6;
    return CDXCommandDialogs::Instance()->RunPolygonBorderCount(n) ? n : -1;
}

bool CDrawObject_Basic_Polygon::Init(int)
{
    const int n = GetBorderCount();
    // Refused before anything is changed, so the object stays as it was made.
    if (!acceptedSides(n))
        return false;
    SetPointCount(n);
    m_nWidth = m_nHeight = 4000;
    m_ptPoints[0] = QPoint(4000, 2000);
    const double b = DX_2PI / n;
    for (int i = 1; i < n; ++i) {
        // For n = 6 the step is 60 degrees and the vertices stand at 0, 40, 120, 210, 240 and 280.
        // A shift of at most half a step keeps them in order round the circle, so the outline does
        // not cross itself.
        double c = i * b;
        if (i % 4 == 3)
            c += b / 2;
        else if (i % 4 == 1)
            c -= b / 3;
        m_ptPoints[i] = QPoint(2000 + DXTruncToInt(2000 * std::cos(c)), 2000 - DXTruncToInt(2000 * std::sin(c)));
    }
    return true;
}

bool CDrawObject_Basic_Polygon::IsUponLine(QPoint point, double)
{
    const int n = std::min(VertexCount(), kMaxPoints);
    if (n < 2)
        return false;
    QVector<QPoint> device(n);
    for (int i = 0; i < n; ++i)
        device[i] = DXDevicePoint(this, i);
    // Measured in device pixels with a fixed reach of 5; the tolerance argument is not used.
    return DXDistanceToOutline(point, device.constData(), n, true) <= 5.0;
}

// --- regular polygon ---------------------------------------------------------------------

CDrawObject_Basic_Polygon_Equilateral::CDrawObject_Basic_Polygon_Equilateral(unsigned short n, long width,
                                                                             long height)
    : CDrawObject_Basic_Polygon(n, width, height)
{
    // One point more than a free polygon, for the centre.
    m_nConstructPointCount = std::max<unsigned short>(m_nPointCount, DXCounts::kMinSides + 1);
}

bool CDrawObject_Basic_Polygon_Equilateral::Init(int)
{
    const int n = GetBorderCount();
    if (!acceptedSides(n))
        return false;
    SetPointCount(n + 1);
    m_nWidth = m_nHeight = 4000;
    m_ptPoints[0] = QPoint(2000, 0);
    // Starts at the top and runs counterclockwise on screen. For n = 4 the vertices are (2000,0),
    // (0,2000), (2000,4000) and (4000,2000).
    for (int i = 1; i < n; ++i) {
        const double a = DX_2PI * i / n;
        m_ptPoints[i] = QPoint(2000 - DXTruncToInt(2000 * std::sin(a)), 2000 - DXTruncToInt(2000 * std::cos(a)));
    }
    // The centre is the rounded mean of the truncated vertices, so it fits the points really
    // stored. It must come last, at index n.
    double sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
        sx += m_ptPoints[i].x();
        sy += m_ptPoints[i].y();
    }
    m_ptPoints[n] = QPoint(int(std::floor(sx / n + 0.5)), int(std::floor(sy / n + 0.5)));
    return true;
}

int CDrawObject_Basic_Polygon_Equilateral::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    // Only the centre can also act, as the polygon's one join actor.
    if (reverse)
        *reverse = index >= 0 && index == m_nPointCount - 1 ? 0 : -1;
    return DXCopyJoinPoints(this, points, index, source, m_nPointCount);
}

int CDrawObject_Basic_Polygon_Equilateral::GetJoinActor(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 1)
        return 0;
    const QPoint* from = source ? source : m_ptPoints;
    if (points && index <= 0)
        *points = from[m_nPointCount - 1];
    // The counterpart of GetJoinContain: with 7 points actor 0 answers 6, and there index 6
    // answers 0.
    if (reverse)
        *reverse = index == 0 ? short(m_nPointCount - 1) : short(-1);
    return 1;
}

void CDrawObject_Basic_Polygon_Equilateral::GetFillRgn(QRegion& region, QPoint* points)
{
    region = QRegion();
    // Taking in the centre would cut a notch between the last vertex and the first.
    const int n = VertexCount();
    if (!points || n <= 0)
        return;
    region = DxQtCorrect_CreatePolygonRgn(points, n);
}

bool CDrawObject_Basic_Polygon_Equilateral::PtInRegion(QPoint devicePoint)
{
    // The check for zero matters because PtInPloygon reads a count of 0 as all points, which would
    // include the centre.
    return VertexCount() > 0 && PtInPloygon(devicePoint, VertexCount());
}

void CDrawObject_Basic_Polygon_Equilateral::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    const int n = VertexCount();
    if (k < 0 || k >= m_nPointCount || n < 1)
        return;
    // The centre, or a polygon whose centre is held by another object that
    // is moving, goes as a whole.
    if (k == n || (IsJoinActorLocked(0) && !DXShapeRoot::IsDragged(this))) {
        MovingPos(dx, dy);
        return;
    }
    QPoint* w = m_ptWorkPoints;
    const QPoint centre = w[n];
    w[k] = DXAddClamped(w[k], QPoint(dx, dy));
    const double r = Distance(w[k], centre);
    // The dragged vertex sets radius and angle for the rest, which follow counterclockwise as Init
    // laid them out. In a square about (2000,2000), pulling vertex 0 to (2000,1000) gives radius
    // 1000 and puts vertex 1 at (1000,2000). The modulo wraps past the last vertex without
    // reaching the centre at n.
    double a = GetAdjustAtanAngle(centre, w[k]);
    for (int step = 1; step < n; ++step) {
        const int j = (k + step) % n;
        a += DX_2PI / n;
        w[j] = DXAddClamped(centre, QPoint(DXTruncToInt(std::cos(a) * r), -DXTruncToInt(std::sin(a) * r)));
    }
}
