/*
 * Builds, draws, hit-tests and resizes a tetrahedron held as four points: back edge 0-1, front
 * base vertex 2 and apex 3. The constructor projects a regular body into the object's own
 * rectangle, while the hit tests go through DevicePoint to compare in device coordinates. During a
 * drag ChangingSize works on m_ptWorkPoints alone: it moves one vertex, then derives the dependent
 * ones in the order front vertex, apex. Methods that index the points first check that there are
 * at least four.
 */
#include "solids/tetrahedron.h"

#include "foundation/geometryhelpers.h"
#include "layout/objectroot.h"
#include "solids/solidprojection.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>

#include <cmath>

namespace {

// The two arrays are read in parallel: edge e joins kEdgeFirst[e] and kEdgeSecond[e]. Edges 0 to 2
// run round the base, 3 to 5 rise to the apex.
int kEdgeFirst[] = {0, 1, 2, 0, 1, 2};
int kEdgeSecond[] = {1, 2, 0, 3, 3, 3};

// Sine and cosine of the projection angle, already multiplied by the projection scale. A depth d
// in the base plane is drawn d * kSin45 to the left and d * kCos45 down.
const double kSin45 = std::sin(kDXSolidMapAngle) * kDXSolidMapScale;
const double kCos45 = std::cos(kDXSolidMapAngle) * kDXSolidMapScale;

// The height of a regular tetrahedron is edge * sqrt(2/3), cut to a whole number: an edge of 300
// gives 244.
int apexHeight(double edge) { return DXTruncToInt(edge * std::sqrt(2.0) / std::sqrt(3.0)); }

} // namespace

CDrawObject_Geometry_Solid_Tetrahedron::CDrawObject_Geometry_Solid_Tetrahedron(unsigned short nPoints, long side)
    : CDXSolidObject<CDrawObject_Basic_PureTriangle>(nPoints, side, side), m_propHiddenLine(DXHiddenLineDefault())
{
    // Set before the early return, so it holds even for an object with too few points.
    m_nExactPointCount = 4;
    if (m_nPointCount < 4)
        return;
    const double s = double(side);
    // r1 is the distance from the base's centre to the back edge, r2 the depth of the whole base
    // triangle. For a side of 300 they are 86 and 259, and h is 244.
    const int r1 = DXTruncToInt(s / std::sqrt(3.0) * 0.5);
    const int r2 = DXTruncToInt(s * std::sqrt(3.0) * 0.5);
    const int h = apexHeight(s);
    const int half = int(side) / 2;
    const QPoint front(half - DXTruncToInt(r2 * kSin45), DXTruncToInt(r2 * kCos45));
    const QPoint apex(half - DXTruncToInt(r1 * kSin45), DXTruncToInt(r1 * kCos45) - h);
    // Up to here y counts from the back edge, which puts the apex at -a. Adding a to the base
    // points brings the apex to y = 0, so the front vertex's y is the full height.
    const int a = h - DXTruncToInt(r1 * kCos45);
    m_ptPoints[0] = QPoint(0, a);
    m_ptPoints[1] = QPoint(int(side), a);
    m_ptPoints[2] = front + QPoint(0, a);
    m_ptPoints[3] = QPoint(apex.x(), 0);
    m_nWidth = int(side);
    m_nHeight = m_ptPoints[2].y();
}

QVector<DXSolidField> CDrawObject_Geometry_Solid_Tetrahedron::SolidFields()
{
    // Lists just the two properties this class adds; the visible line and the side fill are left
    // out here but do get pages below.
    return {{DXSolidField::Line, &m_propHiddenLine}, {DXSolidField::Fill, &m_propBaseFill}};
}

QVector<DXSolidPage> CDrawObject_Geometry_Solid_Tetrahedron::SolidPages()
{
    return {{DXSolidPage::Line, "IDS_PROPERTY_TITLE_LINE", &m_propLine},
            {DXSolidPage::Line, "IDS_PROPERTY_HIDDENLINE", &m_propHiddenLine},
            {DXSolidPage::Fill, "IDS_PROPERTY_BOTTOMSIDE", &m_propBaseFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_SIDE", &m_propFill},
            {DXSolidPage::Rotate, "IDS_PROPERTY_TITLE_ROTATE", nullptr}};
}

// Turns the edge p0-p1 by 60 degrees clockwise on screen and keeps its length. The sine is
// subtracted because y grows downward: (0,0) and (300,0) give (150,259).
QPoint CDrawObject_Geometry_Solid_Tetrahedron::GetThirdBasePoint(QPoint p0, QPoint p1)
{
    const double d = Distance(p0, p1);
    const double a = GetAdjustAtanAngle(p0, p1) - DX_PI / 3;
    return QPoint(DXClampToInt(qint64(p0.x()) + DXTruncToInt(d * std::cos(a))),
                  DXClampToInt(qint64(p0.y()) - DXTruncToInt(d * std::sin(a))));
}

// Points are stored relative to the rectangle's top left corner, so that corner is added before
// the conversion. The index is not checked; callers test the point count first.
QPoint CDrawObject_Geometry_Solid_Tetrahedron::DevicePoint(int i)
{
    return ToDevice(DXAddClamped(GetRect().topLeft(), m_ptPoints[i]));
}

double CDrawObject_Geometry_Solid_Tetrahedron::GetRotateInfo(QPoint& centre)
{
    CGeometryObject::GetRotateInfo(centre);
    if (m_nPointCount < 4)
        return 0.0;
    // While a drag is shown the angle follows the work points, otherwise the stored ones. It is
    // the direction of the back edge.
    const QPoint* p = m_bDrawDragShape ? m_ptWorkPoints : m_ptPoints;
    return GetAdjustAtanAngle(p[0], p[1]);
}

// The order fixes the drag types in ChangingSize: handle 0 is vertex 1, handle 1 is the front
// vertex. A null array just asks for the count.
int CDrawObject_Geometry_Solid_Tetrahedron::GetDragTagPoint(QPoint* points)
{
    if (m_nPointCount < 4)
        return 0;
    if (points) {
        points[0] = m_ptPoints[1];
        points[1] = m_ptPoints[2];
    }
    return 2;
}

bool CDrawObject_Geometry_Solid_Tetrahedron::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    // With a null argument the answer is true and no line is picked, whatever the point count.
    if (!point || !first || !second)
        return true;
    return m_nPointCount >= 4 && GetPickLine(*point, *first, *second, kEdgeFirst, kEdgeSecond, 6);
}

bool CDrawObject_Geometry_Solid_Tetrahedron::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 4)
        return false;
    // The order 0, 3, 1, 2 walks round the silhouette. In index order the path would follow 0-1
    // and 2-3, which cross inside it.
    QPoint outline[4] = {DevicePoint(0), DevicePoint(3), DevicePoint(1), DevicePoint(2)};
    return PtInPloygonExtra(devicePoint, outline, 4);
}

bool CDrawObject_Geometry_Solid_Tetrahedron::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    QPoint ends[12];
    for (int e = 0; e < 6; ++e) {
        ends[2 * e] = DevicePoint(kEdgeFirst[e]);
        ends[2 * e + 1] = DevicePoint(kEdgeSecond[e]);
    }
    // The distance limit is fixed at 5 device units and the tolerance argument is ignored. All six
    // edges count, the hidden one too.
    return DXDistanceToSegments(point, ends, 6) <= 5.0;
}

void CDrawObject_Geometry_Solid_Tetrahedron::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    const tagDrawModes modes = GetDrawModes();
    const QPoint* p = points;
    // Painting goes from back to front: base, sides over it, then edges, so that no fill covers a
    // line. The first three points are the base.
    DXFillPolygon(painter, m_propBaseFill, p, 3, modes);
    const QPoint outline[4] = {p[0], p[3], p[1], p[2]};
    DXFillPolygon(painter, m_propFill, outline, 4, modes);
    static const int kVisible[5][2] = {{1, 2}, {2, 0}, {0, 3}, {3, 1}, {2, 3}};
    for (const auto& e : kVisible) {
        // An edge that a picked line already overlaps is left out here, and likewise the hidden
        // edge below.
        if (!IsPickLineOverlap(e[0], e[1]))
            DXDrawEdge(painter, m_propLine, p[e[0]], p[e[1]], modes);
    }
    if (!IsPickLineOverlap(0, 1))
        DXDrawEdge(painter, m_propHiddenLine, p[0], p[1], modes);
}

void CDrawObject_Geometry_Solid_Tetrahedron::ChangingSize(int dx, int dy)
{
    Q_UNUSED(dy);
    if (m_nPointCount < 4)
        return;
    QPoint* w = m_ptWorkPoints;
    // Un-projects the edge 0-1 into the base plane, where lengths and angles are true, and finds
    // the third base vertex t3 there.
    auto plan = [w](QPoint& q, QPoint& t3) {
        q = DXAddClamped(w[0], GetPointFromMapping(w[1] - w[0], kDXSolidMapAngle, kDXSolidMapScale));
        t3 = GetThirdBasePoint(w[0], q);
    };
    // Projects t3 back relative to vertex 0; the sign of the angle decides to which side the front
    // vertex leans.
    auto front = [w](QPoint t3, double angle) {
        const QPoint rel(t3.x() - w[0].x(), t3.y() - w[0].y());
        return DXAddClamped(w[0], GetMappingPoint(rel, angle, kDXSolidMapScale));
    };
    QPoint q, t3;
    plan(q, t3);
    if (m_nDragType == 0) {
        // The side must be read before w[1] moves, since t3 still belongs to the old edge.
        const bool leftOfPlan = w[2].x() < t3.x();
        // Vertex 1 stays at least 300 units to the right of vertex 0, so the edge can't collapse
        // or turn over.
        w[1].rx() = std::max(DXClampToInt(qint64(w[1].x()) + dx), DXClampToInt(qint64(w[0].x()) + 300));
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) {
            const int step = std::max(1, DXObjectRoot::LineShiftStepAngle());
            const double length = Distance(w[0], w[1]);
            double a = GetAdjustAtanAngle(w[0], w[1]) * 180.0 / DX_PI;
            // Rounds to the nearest multiple of the step: with a step of 15, 52 degrees becomes 45
            // and 53 becomes 60. The ranges below then keep the edge within 75 degrees of pointing
            // right; a is whole by now, so nothing falls between 180 and 181.
            a = step * std::trunc(a / step + 0.5);
            if (a >= 76 && a <= 180)
                a = 75;
            else if (a >= 181 && a <= 284)
                a = 285;
            const double r = a * DX_PI / 180.0;
            w[1] = QPoint(DXClampToInt(qint64(w[0].x()) + DXTruncToInt(std::cos(r) * length)),
                          DXClampToInt(qint64(w[0].y()) - DXTruncToInt(std::sin(r) * length)));
            // The drag position follows the snapped vertex instead of the mouse.
            m_ptDragCur = ToDevice(w[1]);
        }
        // The edge has changed, so t3 must be computed anew before it is projected.
        plan(q, t3);
        w[2] = front(t3, leftOfPlan ? kDXSolidMapAngle : -kDXSolidMapAngle);
    } else if (m_nDragType == 1) {
        if (dx >= 301 && w[2].x() < t3.x())
            w[2] = front(t3, -kDXSolidMapAngle);
        else if (dx <= 299 && w[2].x() > t3.x())
            w[2] = front(t3, kDXSolidMapAngle);
    }
    // The apex stands above the mean of the three base vertices, so it comes last, after w[2] is
    // final. The sums are 64-bit because three int coordinates can overflow an int.
    const qint64 sx = qint64(w[0].x()) + w[1].x() + w[2].x();
    const qint64 sy = qint64(w[0].y()) + w[1].y() + w[2].y();
    w[3] = QPoint(DXClampToInt(sx / 3), DXClampToInt(sy / 3 - apexHeight(Distance(w[0], w[1]))));
}
