/*
 * Draws, hit-tests and resizes a box shown in oblique projection, keeping five points and deriving
 * the three other back corners whenever they are needed. Corners() is the common source of all
 * eight, so joins, hit tests and painting agree on the shape. Joins and hit tests start from the
 * stored points, which count from the top-left of GetRect(), while ChangingSize() and
 * GetChangeRect() work on the points of a running drag. The virtual MoveFrontCorner() decides how
 * the front moves and whether the depth scales with it, which is where cube and cuboid part ways.
 */
#include "solids/cuboid.h"

#include "foundation/geometryhelpers.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Pick-point pairs of the twelve edges (4 = the depth point, 5-7 = the
// computed back corners).
int kEdgeFirst[] = {0, 1, 2, 3, 5, 4, 6, 5, 0, 3, 1, 2};
// Entry e of both tables makes one edge: 0-3 run round the front, 4-7 round the back and 8-11
// along the depth. DrawNormal relies on this grouping, both in kOrder and in its last loop over
// the first four entries, so the tables can't be reordered alone.
int kEdgeSecond[] = {1, 2, 3, 0, 4, 6, 7, 7, 5, 7, 4, 6};

// The corners must follow one another round the outline; two swapped ones would give a crossed
// shape instead of a face.
QPainterPath quad(QPoint a, QPoint b, QPoint c, QPoint d)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.lineTo(d);
    path.closeSubpath();
    return path;
}

} // namespace

CDrawObject_Geometry_Solid_Cuboid::CDrawObject_Geometry_Solid_Cuboid(unsigned short nPoints, long width, long height)
    : CDXSolidObject<CDrawObject_Basic_Square>(nPoints, width, height), m_propHiddenLine(DXHiddenLineDefault())
{
    m_nExactPointCount = 5;
    const int w = int(width), h = int(height);
    // The extent takes in the depth, which starts as half the front each way. For 200 by 100 the
    // front runs from (0, 50) to (200, 150), point 4 is (300, 0), D is (100, -50) and the whole
    // measures 300 by 150.
    m_nWidth = 3 * w / 2;
    m_nHeight = 3 * h / 2;
    if (m_nPointCount >= 5) {
        m_ptPoints[0] = QPoint(0, h / 2);
        m_ptPoints[1] = QPoint(w, h / 2);
        m_ptPoints[2] = QPoint(w, 3 * h / 2);
        m_ptPoints[3] = QPoint(0, 3 * h / 2);
        m_ptPoints[4] = QPoint(3 * w / 2, 0);
    }
}

QVector<DXSolidField> CDrawObject_Geometry_Solid_Cuboid::SolidFields()
{
    // Holds just the properties declared by this class; the outline and the front's fill are the
    // inherited m_propLine and m_propFill, which SolidPages() does list.
    return {{DXSolidField::Line, &m_propHiddenLine}, {DXSolidField::Fill, &m_propBackFill},
            {DXSolidField::Fill, &m_propLeftFill},   {DXSolidField::Fill, &m_propRightFill},
            {DXSolidField::Fill, &m_propTopFill},    {DXSolidField::Fill, &m_propBottomFill}};
}

QVector<DXSolidPage> CDrawObject_Geometry_Solid_Cuboid::SolidPages()
{
    return {{DXSolidPage::Line, "IDS_PROPERTY_TITLE_LINE", &m_propLine},
            {DXSolidPage::Line, "IDS_PROPERTY_HIDDENLINE", &m_propHiddenLine},
            {DXSolidPage::Fill, "IDS_PROPERTY_FRONTSIDE", &m_propFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_BACKSIDE", &m_propBackFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_TOPSIDE", &m_propTopFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_BOTTOMSIDE", &m_propBottomFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_LEFTSIDE", &m_propLeftFill},
            {DXSolidPage::Fill, "IDS_PROPERTY_RIGHTSIDE", &m_propRightFill},
            {DXSolidPage::Rotate, "IDS_PROPERTY_TITLE_ROTATE", nullptr}};
}

void CDrawObject_Geometry_Solid_Cuboid::Corners(const QPoint* p, QPoint* out)
{
    const QPoint d = DXSubClamped(p[4], p[1]);
    for (int i = 0; i < 5; ++i)
        out[i] = p[i];
    // The back face is the front moved by D. Point 4 already equals p[1] + D, so three sums
    // complete it.
    out[5] = DXAddClamped(p[0], d);
    out[6] = DXAddClamped(p[2], d);
    out[7] = DXAddClamped(p[3], d);
}

int CDrawObject_Geometry_Solid_Cuboid::GetJoinContain(QPoint* points, int index, short* reverse, QPoint* source)
{
    if (m_nPointCount < 5)
        return 0;
    QPoint c[8];
    Corners(source ? source : m_ptPoints, c);
    return DXJoinFromList(c, 8, points, index, reverse);
}

QPoint CDrawObject_Geometry_Solid_Cuboid::GetPickPoint(int i, QPoint* points)
{
    if (m_nPointCount < 5 || i < 0)
        return QPoint();
    QPoint c[8];
    Corners(points ? points : m_ptPoints, c);
    // An index above 7 yields the back bottom-left corner instead of reading past the array.
    return c[std::min(i, 7)];
}

bool CDrawObject_Geometry_Solid_Cuboid::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    if (!point || !first || !second)
        return true;
    return GetPickLine(*point, *first, *second, kEdgeFirst, kEdgeSecond, 12);
}

QRect CDrawObject_Geometry_Solid_Cuboid::GetChangeRect()
{
    QRect r = CGeometryObject::GetChangeRect();
    if (m_nPointCount < 5)
        return r;
    QPoint c[8];
    Corners(m_ptWorkPoints, c);
    // A rectangle from a point to itself is one unit wide and high in QRect's terms, so it is not
    // null and the union does grow to take in the corner.
    for (int i = 5; i < 8; ++i)
        r |= QRect(c[i], c[i]);
    return r;
}

bool CDrawObject_Geometry_Solid_Cuboid::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 5)
        return false;
    QPoint c[8];
    Corners(m_ptPoints, c);
    const QPoint d = c[4] - c[1];
    // The silhouette's six corners by the signs of D.
    static const int kHexagons[4][6] = {{0, 5, 4, 6, 2, 3}, {5, 4, 1, 2, 3, 7}, {0, 1, 2, 6, 7, 5}, {0, 1, 4, 6, 7, 3}};
    // A zero component joins a neighbouring case: its hexagon then merely has corners lying on a
    // straight side. For D = (100, -50) case 0 walks 0, 5, 4, 6, 2, 3 and leaves out corners 1 and
    // 7, which fall inside the outline.
    const int k = d.x() >= 0 ? (d.y() <= 0 ? 0 : 3) : (d.y() <= 0 ? 1 : 2);
    const QPoint origin = GetRect().topLeft();
    QPoint device[6];
    for (int i = 0; i < 6; ++i)
        device[i] = ToDevice(DXAddClamped(origin, c[kHexagons[k][i]]));
    return PtInPloygonExtra(devicePoint, device, 6);
}

bool CDrawObject_Geometry_Solid_Cuboid::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 5)
        return false;
    QPoint c[8];
    Corners(m_ptPoints, c);
    const QPoint origin = GetRect().topLeft();
    QPoint ends[24];
    for (int e = 0; e < 12; ++e) {
        ends[2 * e] = ToDevice(DXAddClamped(origin, c[kEdgeFirst[e]]));
        ends[2 * e + 1] = ToDevice(DXAddClamped(origin, c[kEdgeSecond[e]]));
    }
    // Hidden edges count as hits too, and the reach is a fixed 5 device pixels whatever tolerance
    // the caller passes.
    return DXDistanceToSegments(point, ends, 12) <= 5.0;
}

void CDrawObject_Geometry_Solid_Cuboid::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 5)
        return;
    const tagDrawModes modes = GetDrawModes();
    QPoint c[8];
    Corners(points, c);
    const QPoint d = c[4] - c[1];
    const QPoint* p = points;
    const QPainterPath top = quad(p[0], p[1], p[1] + d, p[0] + d);
    const QPainterPath bottom = quad(p[3], p[2], p[2] + d, p[3] + d);
    const QPainterPath right = quad(p[1], p[2], p[2] + d, p[1] + d);
    const QPainterPath left = quad(p[0], p[3], p[3] + d, p[0] + d);
    QPainterPath back;
    // QRect includes its bottom-right corner, so one is taken off to keep the true size: corners
    // (100, 0) and (300, 100) give a width of 200, not 201.
    back.addRect(QRectF(QRect(c[5], c[6] - QPoint(1, 1)).normalized()));
    QPainterPath front;
    front.addRect(QRectF(QRect(p[0], p[2] - QPoint(1, 1)).normalized()));

    DXFillPath(painter, m_propBackFill, back, modes);
    // The signs of D sort the side faces into those behind the body and those in view. With D =
    // (100, -50) bottom and left are filled first, top and right after them. A zero component
    // skips both faces of its pair, which have shrunk to lines.
    if (d.y() < 0)
        DXFillPath(painter, m_propBottomFill, bottom, modes);
    else if (d.y() > 0)
        DXFillPath(painter, m_propTopFill, top, modes);
    if (d.x() > 0)
        DXFillPath(painter, m_propLeftFill, left, modes);
    else if (d.x() < 0)
        DXFillPath(painter, m_propRightFill, right, modes);
    if (d.y() < 0)
        DXFillPath(painter, m_propTopFill, top, modes);
    else if (d.y() > 0)
        DXFillPath(painter, m_propBottomFill, bottom, modes);
    if (d.x() > 0)
        DXFillPath(painter, m_propRightFill, right, modes);
    else if (d.x() < 0)
        DXFillPath(painter, m_propLeftFill, left, modes);
    DXFillPath(painter, m_propBackFill, back, modes);
    DXFillPath(painter, m_propFill, front, modes);

    // The back and depth edges (table order 4-11), hidden ones first.
    const bool hidden[8] = {d.y() > 0,
                            d.x() < 0,
                            d.y() < 0,
                            d.x() > 0,
                            d.x() > 0 && d.y() > 0,
                            d.x() < 0 && d.y() > 0,
                            d.x() < 0 && d.y() < 0,
                            d.x() > 0 && d.y() < 0};
    static const int kOrder[8] = {4, 5, 6, 7, 8, 10, 11, 9}; // B5-4, 4-B6, B6-B7, B7-B5, 0-B5, 1-4, 2-B6, 3-B7
    const tagPropertyLine& hiddenLine = modes.bDrawDragShape ? m_propLine : m_propHiddenLine;
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < 8; ++k) {
            // Pass 0 takes the hidden edges and pass 1 the rest, so where they cross the visible
            // stroke lies on top. With D = (100, -50) the hidden ones are the three meeting at the
            // back bottom-left corner: 6-7, 5-7 and 3-7.
            if (hidden[k] != (pass == 0))
                continue;
            const int e = kOrder[k];
            if (!IsPickLineOverlap(kEdgeFirst[e], kEdgeSecond[e]))
                DXDrawEdge(painter, pass == 0 ? hiddenLine : m_propLine, c[kEdgeFirst[e]], c[kEdgeSecond[e]], modes);
        }
    }
    for (int e = 0; e < 4; ++e) {
        if (!IsPickLineOverlap(kEdgeFirst[e], kEdgeSecond[e]))
            DXDrawEdge(painter, m_propLine, c[kEdgeFirst[e]], c[kEdgeSecond[e]], modes);
    }
}

void CDrawObject_Geometry_Solid_Cuboid::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount < 5 || k < 0 || k > 4)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 4) {
        w[4] += QPoint(dx, dy);
        return;
    }
    // The depth vector of the drag's start follows the front face. Both are
    // taken from the working points, which the drag has reset and turned
    // upright; the stored points of a turned box are not.
    const QPoint d = w[4] - w[1];
    const double start = double(w[1].x()) - w[0].x();
    const bool scales = MoveFrontCorner(dx, dy);
    // The cube's depth follows the front's width: from 200 to 300 the scale is 1.5 and D goes from
    // (100, -50) to (150, -75). A front that began with no width has no ratio, so D stays as it
    // was.
    const double scale = scales && start != 0 ? (double(w[1].x()) - w[0].x()) / start : 1.0;
    w[4] = w[1] + QPoint(DXTruncToInt(d.x() * scale), DXTruncToInt(d.y() * scale));
}

bool CDrawObject_Geometry_Solid_Cuboid::MoveFrontCorner(int dx, int dy)
{
    // The qualified call skips the square's rule, which the base class would apply, and also
    // avoids virtual dispatch, which would lead back into this class's ChangingSize() without end.
    CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
    return false;
}

bool CDrawObject_Geometry_Solid_Cube::MoveFrontCorner(int dx, int dy)
{
    CDrawObject_Basic_Square::ChangingSize(dx, dy);
    return true;
}
