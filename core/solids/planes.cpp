/*
 * Draws, hit-tests and reshapes two planes that meet in a shared edge, using six points for both.
 * Drawing and hit tests build each plane as a four-point polygon from those points, and the edge
 * tables name the seven lines by point index. Dragging works on the work points and moves
 * dependent corners along, so the shared edge and the opposite edges keep matching.
 */
#include "solids/planes.h"

#include "foundation/geometryhelpers.h"
#include "layout/objectroot.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>

#include <cmath>

namespace {

// Read in pairs: entry 0 is the shared edge 0-1, entries 1 to 3 complete plane 1 and entries 4 to
// 6 complete plane 2.
int kEdgeFirst[] = {0, 1, 2, 3, 0, 4, 5};
int kEdgeSecond[] = {1, 2, 3, 0, 4, 5, 1};
// The outer edges in drawing order, then the line of intersection.
const int kOutline[7][2] = {{0, 3}, {3, 2}, {2, 1}, {1, 5}, {5, 4}, {4, 0}, {0, 1}};

} // namespace

CDrawObject_Geometry_Solid_Intersect_Plane::CDrawObject_Geometry_Solid_Intersect_Plane(unsigned short nPoints,
                                                                                       long width, long height)
    : CDXSolidObject<CGeometryObject>(nPoints, width, height)
{
    m_nExactPointCount = 6;
    // The shared edge starts with the look of the other lines but is a separate property from here
    // on.
    m_propIntersectLine = m_propLine;
    const int w = int(width), h = int(height);
    if (m_nPointCount >= 6) {
        // Every horizontal edge is five sixths of the width. With width 300, P0-P1 runs from 50 to
        // 300, P3-P2 from 0 to 250 and P4-P5 from 20 to 270, each 250 long.
        m_ptPoints[0] = QPoint(w / 6, h / 2);
        m_ptPoints[1] = QPoint(w, h / 2);
        m_ptPoints[2] = QPoint(w * 5 / 6, h);
        m_ptPoints[3] = QPoint(0, h);
        m_ptPoints[4] = QPoint(w / 15, 0);
        m_ptPoints[5] = QPoint(w - w / 10, 0);
    }
}

QVector<DXSolidField> CDrawObject_Geometry_Solid_Intersect_Plane::SolidFields()
{
    return {{DXSolidField::Fill, &m_propPlane2Fill}, {DXSolidField::Line, &m_propIntersectLine}};
}

QVector<DXSolidPage> CDrawObject_Geometry_Solid_Intersect_Plane::SolidPages()
{
    return {{DXSolidPage::Line, "IDS_PROPERTY_TITLE_LINE", &m_propLine},
            {DXSolidPage::Line, "IDS_PROPERTY_LINE_PLANE_INTERSECT", &m_propIntersectLine},
            {DXSolidPage::Fill, "IDS_PROPERTY_FILL_PLANE1", &m_propFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_FILL_PLANE2", &m_propPlane2Fill}};
}

bool CDrawObject_Geometry_Solid_Intersect_Plane::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    // A null argument answers true without picking anything.
    if (!point || !first || !second)
        return true;
    return m_nPointCount >= 6 && GetPickLine(*point, *first, *second, kEdgeFirst, kEdgeSecond, 7);
}

bool CDrawObject_Geometry_Solid_Intersect_Plane::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 6)
        return false;
    QPoint d[6];
    for (int i = 0; i < 6; ++i)
        d[i] = DXDevicePoint(this, i);
    QPoint plane1[4] = {d[0], d[1], d[2], d[3]};
    // P5 comes before P4 so that the corners run round the outline; in index order the polygon
    // would cross itself.
    QPoint plane2[4] = {d[0], d[1], d[5], d[4]};
    return PtInPloygonExtra(devicePoint, plane1, 4) || PtInPloygonExtra(devicePoint, plane2, 4);
}

bool CDrawObject_Geometry_Solid_Intersect_Plane::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 6)
        return false;
    QPoint ends[14];
    for (int e = 0; e < 7; ++e) {
        ends[2 * e] = DXDevicePoint(this, kOutline[e][0]);
        ends[2 * e + 1] = DXDevicePoint(this, kOutline[e][1]);
    }
    // The tolerance argument is not used; the reach is fixed at 5 device units.
    return DXDistanceToSegments(point, ends, 7) <= 5.0;
}

void CDrawObject_Geometry_Solid_Intersect_Plane::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 6)
        return;
    const tagDrawModes modes = GetDrawModes();
    const QPoint* p = points;
    const QPoint plane1[4] = {p[0], p[1], p[2], p[3]};
    const QPoint plane2[4] = {p[0], p[1], p[5], p[4]};
    // Both fills come before any edge, so neither plane's fill covers a line.
    DXFillPolygon(painter, m_propFill, plane1, 4, modes);
    DXFillPolygon(painter, m_propPlane2Fill, plane2, 4, modes);
    for (int e = 0; e < 6; ++e) {
        const int a = kOutline[e][0], b = kOutline[e][1];
        if (!IsPickLineOverlap(a, b))
            DXDrawEdge(painter, m_propLine, p[a], p[b], modes);
    }
    if (!IsPickLineOverlap(0, 1))
        DXDrawEdge(painter, m_propIntersectLine, p[0], p[1], modes);
}

void CDrawObject_Geometry_Solid_Intersect_Plane::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 6 || k < 0 || k > 5)
        return;
    QPoint* w = m_ptWorkPoints;
    const QPoint step(dx, dy);
    // Dragging either end of a far edge moves the whole edge by the same step, which keeps it
    // parallel to P0-P1.
    if (k == 2 || k == 3) {
        w[2] += step;
        w[3] += step;
        return;
    }
    if (k == 4 || k == 5) {
        w[4] += step;
        w[5] += step;
        return;
    }
    QPoint& end = w[k];
    const QPoint other = w[1 - k];
    end += step;
    if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) {
        // A step of at least 1 keeps the division below defined.
        const int s = std::max(1, DXObjectRoot::LineShiftStepAngle());
        double a = GetAdjustAtanAngle(other, end) * 180.0 / DX_PI;
        // Rounds to the nearest step: with a step of 15, 50 degrees gives trunc(3.83) = 3 and so
        // 45 degrees.
        a = s * std::trunc(a / s + 0.5) * DX_PI / 180.0;
        const double length = Distance(end, other);
        // The sine is subtracted because y grows downwards. The length is kept, so only the
        // direction snaps.
        end = QPoint(DXClampToInt(qint64(other.x()) + DXTruncToInt(std::cos(a) * length)),
                     DXClampToInt(qint64(other.y()) - DXTruncToInt(std::sin(a) * length)));
        m_ptDragCur = ToDevice(end);
    }
    // The far edges follow, so that both planes stay parallelograms.
    if (k == 1) {
        // P3 and P4 stay put while P2 and P5 take the new edge vector. With P0 (50,100), P1
        // (310,110) and P3 (0,200), P2 becomes (260,210).
        w[2] = w[3] + (w[1] - w[0]);
        w[5] = w[4] + (w[1] - w[0]);
    } else {
        w[3] = w[2] + (w[0] - w[1]);
        w[4] = w[5] + (w[0] - w[1]);
    }
}

CDrawObject_Geometry_Solid_Plane::CDrawObject_Geometry_Solid_Plane(unsigned short nPoints, long width, long height)
    : CDrawObject_Basic_Parallelogram(nPoints, width, height)
{
    m_nExactPointCount = 4;
}
