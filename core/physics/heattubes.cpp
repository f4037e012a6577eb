/*
 * Draws glass tubes, straight or U-shaped, that hold one to three liquid columns, and moves their
 * surfaces by dragging. After the frame's points come two points for each column; drawing turns
 * each pair into two Surface values and cuts the column out of the glass as what lies before its
 * last surface less what lies before its first. CDXLiquidTube holds the settings, their file block
 * and the cached column paths, while the two tube classes supply the geometry. DrawNormal must
 * call KeepColumnsFor before it uses the cache. Dragging keeps the surfaces in their order along
 * the tube.
 */
#include "physics/heattubes.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "subjectpages/liquidtubepages.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// One liquid surface: the chord from a to b across the tube, with the unit
// normal towards the part of the tube before it (the tube's start: the top
// of the straight tube, the left arm's top of the U-tube).
struct Surface
{
    // In an arm a is the left end and b the right one; in the bend a lies on the inner wall and b
    // on the outer.
    QPointF a, b;
    QPointF before;
    // Zero at or above the top of a round end, where there is no chord to draw.
    double halfWidth = 0;
    double depth = 0; // below the top edge
    // The U-tube chooses the region before a surface and the limit of its depth by this; the
    // straight tube uses LeftArm throughout.
    enum Place { LeftArm, Bend, RightArm } place = LeftArm;
};

// The half-width of a chord at depth t in an arm of half-width h whose end
// is round (a half circle) or flat.
double chordHalfWidth(double t, double h, bool round)
{
    // A point above the top edge has no chord.
    if (t < 0)
        return 0;
    if (!round || t >= h)
        return h;
    // The round end's centre lies h below the top. For h = 100 and t = 20 the half chord is the
    // root of 10000 - 6400, which is 60. The max keeps a rounding error from putting a negative
    // number under the root.
    return std::sqrt(std::max(0.0, h * h - (h - t) * (h - t)));
}

// A horizontal surface at y across an arm centred at xm.
Surface armSurface(double xm, double y, double y0, double h, bool round, Surface::Place place)
{
    Surface s;
    s.place = place;
    s.depth = y - y0;
    s.halfWidth = chordHalfWidth(s.depth, h, round);
    s.a = QPointF(xm - s.halfWidth, y);
    s.b = QPointF(xm + s.halfWidth, y);
    // The tube runs upwards in the right arm, so what comes before a surface there lies below it,
    // and y grows downwards.
    s.before = place == Surface::RightArm ? QPointF(0, 1) : QPointF(0, -1);
    return s;
}

// The region from the surface along `side` (a unit normal of the chord) out
// to far: a strip as wide as the chord, its near edge the surface (of depth
// s towards `bulge`).
QPainterPath stripFrom(const CDXLiquidTube& tube, const Surface& surface, QPointF side, double far, double s,
                       QPointF bulge)
{
    // A pixel past each end closes the strip onto the walls.
    const QPointF along = surface.b - surface.a;
    const double length = std::hypot(along.x(), along.y());
    // A chord of no length has no direction; a level one stands in, so nothing is divided by zero.
    const QPointF u = length > 0 ? along / length : QPointF(1, 0);
    QPainterPath path;
    path.moveTo(surface.a - u);
    path.lineTo(surface.a);
    // The path must already stand at surface.a, because AddSurface only continues from the current
    // position.
    tube.AddSurface(path, surface.a, surface.b, s, bulge);
    path.lineTo(surface.b + u);
    // far has to reach beyond the glass, so that the glass alone, and not the end of the strip,
    // bounds the column when the two are intersected.
    path.lineTo(surface.b + u + side * far);
    path.lineTo(surface.a - u + side * far);
    path.closeSubpath();
    return path;
}

// A surface as drawn: its depth and the direction it bulges to.
struct Drawn
{
    Surface surface;
    // A depth of 0 gives a straight chord.
    double depth;
    QPointF bulge;
};

// A column filled with its liquid, then its two surfaces in the liquid's
// pen (a surface of no width, at the very top of a round end, not at all).
void drawColumn(const CDXLiquidTube& tube, QPainter& painter, const tagDrawModes& modes, const QPainterPath& column,
                tagPropertyFill& fill, const Drawn& first, const Drawn& last)
{
    // The column is filled without a pen because its border also runs along the glass; only the
    // two surfaces get the liquid's line.
    painter.setPen(Qt::NoPen);
    fill.Select(painter, modes);
    DXDrawShownPath(painter, column);
    tube.m_LiquidLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    for (const Drawn* d : {&first, &last}) {
        if (d->surface.halfWidth <= 0)
            continue;
        QPainterPath line(d->surface.a);
        tube.AddSurface(line, d->surface.a, d->surface.b, d->depth, d->bulge);
        DXDrawShownPath(painter, line);
    }
}

} // namespace

// ---- shared ----------------------------------------------------------------

CDXLiquidTube::CDXLiquidTube(unsigned short n, long width, long height) : CDXPhysicsPages(n, width, height) {}

tagPropertyFill CDXLiquidTube::DefaultLiquid()
{
    tagPropertyFill fill;
    fill.m_nColor = 0xff000000;
    fill.m_nBkColor = 0xffffffff;
    fill.m_nKind = 3;
    fill.m_nPattern = 3;
    return fill;
}

tagPropertyFill& CDXLiquidTube::ColumnFill(int column)
{
    // Every index gets an answer: below 0 the first fill, above 2 the third. The result refers to
    // the member itself, not to a copy.
    return column <= 0 ? m_LiquidFill1 : column == 1 ? m_LiquidFill2 : m_LiquidFill3;
}

namespace {

void takeTube(CDXLiquidTube& tube, const CPropertyCalorificsTubeBase& page)
{
    // Starting from the tube's own ends means that a page without end types hands them back
    // unchanged.
    int left = tube.m_byLeftEnd, right = tube.m_byRightEnd;
    if (auto* u = qobject_cast<const CPropertyCalorificsUTube*>(&page)) {
        left = u->m_nLeftEndType;
        right = u->m_nRightEndType;
    }
    tube.SetTubePage(page.m_nSurfaceType, page.m_nLiquidSegment, left, right);
}

void showTube(const CDXLiquidTube& tube, CPropertyCalorificsTubeBase& page)
{
    // The ends are fetched in any case but shown only on the U-tube's page.
    int left = 0, right = 0;
    tube.GetTubePage(page.m_nSurfaceType, page.m_nLiquidSegment, left, right);
    if (auto* u = qobject_cast<CPropertyCalorificsUTube*>(&page)) {
        u->m_nLeftEndType = left;
        u->m_nRightEndType = right;
    }
}

DX_OWN_PAGE(Tube, CDXLiquidTube, CPropertyCalorificsTube, showTube(*f, *p), takeTube(*f, *p))
DX_OWN_PAGE(UTube, CDXLiquidTube, CPropertyCalorificsUTube, showTube(*f, *p), takeTube(*f, *p))

} // namespace

DXShapePages CDXLiquidTube::Pages()
{
    // Surfaces start at point 4 in the straight tube and at point 5 in the U-tube, whose point 4
    // is the arm's inner wall; that index tells the two kinds apart.
    return {FirstSurface() == 4 ? TubePage("IDS_PROPERTY_TYPE") : UTubePage("IDS_PROPERTY_TYPE"),
            DXLinePage("IDS_PROPERTY_TITLE_LINE", m_propLine),
            DXFillPage("IDS_PROPERTY_TITLE_FILL", m_propFill),
            DXLinePage("IDS_PROPERTY_LIQUID_LINE", m_LiquidLine),
            DXFillPage("IDS_PROPERTY_LIQUID_FILL1", m_LiquidFill1),
            DXFillPage("IDS_PROPERTY_LIQUID_FILL2", m_LiquidFill2),
            DXFillPage("IDS_PROPERTY_LIQUID_FILL3", m_LiquidFill3),
            DXRotatePage()};
}

bool CDXLiquidTube::OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    if (page < 0 || page >= Pages().size())
        return false;
    return CDXPhysicsPages::OnSavePropertyDialogData(page, sheet);
}

void CDXLiquidTube::GetTubePage(int& surface, int& columns, int& left, int& right) const
{
    surface = m_bySurfaceType;
    // The page counts from 0, so three columns are shown as 2. The max covers a tube without
    // columns.
    columns = std::max(0, ColumnCount() - 1);
    left = m_byLeftEnd;
    right = m_byRightEnd;
}

void CDXLiquidTube::SetTubePage(int surface, int columns, int left, int right)
{
    m_bySurfaceType = quint8(std::clamp(surface, 0, 2));
    // Only the U-tube has a choice of ends, stored as 0 or 1.
    if (FirstSurface() == 5) {
        m_byLeftEnd = left ? 1 : 0;
        m_byRightEnd = right ? 1 : 0;
    }
    // One column needs two points and each further one two more: a straight tube with columns = 2
    // gets 4 + 2 + 4 = 10 points, a U-tube with columns = 1 gets 9.
    const int n = FirstSurface() + 2 + 2 * std::clamp(columns, 0, 2);
    if (n == m_nPointCount)
        return;
    // The points are copied out before the resize and put back after it, so the result does not
    // depend on what SetPointCount does with them. Fewer columns keep the remaining surfaces where
    // they were; more columns lay all surfaces out anew.
    const QVector<QPoint> kept(m_ptPoints, m_ptPoints + m_nPointCount);
    SetPointCount(n);
    std::copy(kept.cbegin(), kept.cbegin() + std::min(n, int(kept.size())), m_ptPoints);
    if (n > kept.size())
        ResetSurfaces();
}

bool CDXLiquidTube::Read(QIODevice* device)
{
    // Has to be set up before the base reads, so that Restore can bring back the earlier points.
    DXPointKeeper keep(this);
    const bool whole = CDXPhysicsPages::Read(device);
    // Counts the points beyond the first column; only 0, 2 and 4 are accepted. A U-tube with 8
    // points gives 1, a column with just one surface, so the read fails and the old points return.
    const int n = m_nPointCount - FirstSurface() - 2;
    if (n >= 0 && n <= 4 && n % 2 == 0)
        return whole;
    keep.Restore();
    return false;
}

bool CDXLiquidTube::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_HEAT_TUBE)
        return false;
    // The block's end limits the reads of the lines and fills, so a short block cannot run into
    // the data after it.
    const qint64 end = device->pos() + length;
    // Everything is read into locals first. The members change only when the whole block was read,
    // never in part.
    tagPropertyLine line = m_LiquidLine;
    tagPropertyFill fill1 = m_LiquidFill1, fill2 = m_LiquidFill2, fill3 = m_LiquidFill3;
    quint8 surface = 0, left = 0, right = 0, percent = 0;
    if (line.Read(device, end) && fill1.Read(device, end) && fill2.Read(device, end) && fill3.Read(device, end)
        && DxHasBytes(device, 4, end) && DxRead(device, surface) && DxRead(device, left) && DxRead(device, right)
        && DxRead(device, percent)) {
        m_LiquidLine = line;
        m_LiquidFill1 = fill1;
        m_LiquidFill2 = fill2;
        m_LiquidFill3 = fill3;
        m_bySurfaceType = surface;
        m_byLeftEnd = left;
        m_byRightEnd = right;
        m_bySurfacePercent = percent;
    }
    // True says that the tag was recognised, even when its content was incomplete and nothing was
    // taken over.
    return true;
}

void CDXLiquidTube::OnSaveDeriveProperty(QIODevice* device)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_HEAT_TUBE, 0);
    // The order and the four single bytes at the end must match OnLoadDeriveProperty, which reads
    // them by position.
    m_LiquidLine.Write(device);
    m_LiquidFill1.Write(device);
    m_LiquidFill2.Write(device);
    m_LiquidFill3.Write(device);
    DxWrite<quint8>(device, m_bySurfaceType);
    DxWrite<quint8>(device, m_byLeftEnd);
    DxWrite<quint8>(device, m_byRightEnd);
    DxWrite<quint8>(device, m_bySurfacePercent);
    block.End();
}

double CDXLiquidTube::SurfaceDepth(double halfWidth, double limit) const
{
    if (m_bySurfaceType == Flat || halfWidth <= 0)
        return 0;
    // At 30 percent a half-width of 200 gives a depth of 60, and a limit of 40 cuts it to 40. A
    // negative limit counts as 0, which also keeps the bounds of the clamp in order.
    return std::clamp(m_bySurfacePercent * halfWidth / 100.0, 0.0, std::max(0.0, limit));
}

bool CDXLiquidTube::KeepColumnsFor(const QPoint* points)
{
    // Packs the four byte settings into one number, so that one comparison notices a change in any
    // of them. Type 2 with 30 percent and flat ends gives 2 + 30 * 256 = 7682.
    const quint32 kind = quint32(m_bySurfaceType) | quint32(m_bySurfacePercent) << 8 | quint32(m_byLeftEnd) << 16
                         | quint32(m_byRightEnd) << 24;
    const int n = m_nPointCount;
    // The points are the ones passed for drawing, so a change of scale or position also discards
    // the paths. Colours are not compared, as the paths do not contain them.
    if (kind == m_nKeptColumnKind && m_keptColumnPoints.size() == n
        && std::equal(points, points + n, m_keptColumnPoints.cbegin()) && m_keptColumns.size() == ColumnCount())
        return true;
    m_nKeptColumnKind = kind;
    m_keptColumnPoints = QVector<QPoint>(points, points + n);
    // After a false result the caller must append one path for each column, in order, within the
    // same drawing; it then reads them by column index.
    m_keptColumns.clear();
    return false;
}

void CDXLiquidTube::AddSurface(QPainterPath& path, QPointF a, QPointF b, double s, QPointF n) const
{
    const QPointF half = (b - a) / 2;
    const double c = std::hypot(half.x(), half.y());
    // Without a depth the circle below would have no finite radius, so the surface becomes a
    // straight line.
    if (s <= 0 || c <= 0) {
        path.lineTo(b);
        return;
    }
    // The circle through both ends and the point s out from the middle.
    const double radius = (s * s + c * c) / (2 * s);
    // For a half chord of 40 and a depth of 20 the radius is (400 + 1600) / 40 = 50. The centre
    // then lies 50 - 20 = 30 behind the chord's middle, and 30, 40 and 50 form a right triangle.
    const QPointF centre = a + half - n * (radius - s);
    const QLineF toA(centre, a), toB(centre, b), toApex(centre, a + half + n * s);
    // The remainder picks the shorter way round. QLineF and arcTo both count degrees
    // counter-clockwise, so the angles pass over unchanged.
    double sweep = std::remainder(toB.angle() - toA.angle(), 360.0);
    // The arc that passes the apex: the other way round when it does not.
    const double middle = std::remainder(toA.angle() + sweep / 2 - toApex.angle(), 360.0);
    // Halfway along the right arc the angle equals the apex's; on the wrong arc it is 180 degrees
    // off. The wide threshold tells these two cases apart without being upset by rounding.
    if (std::abs(middle) > 1e-6 && std::abs(middle) > std::abs(sweep) / 4)
        sweep = sweep > 0 ? sweep - 360 : sweep + 360;
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), toA.angle(), sweep);
}

// ---- straight tube -----------------------------------------------------------

CDrawObject_Physics_Calorifics_Tube::CDrawObject_Physics_Calorifics_Tube(unsigned short n, long width, long height)
    : CDXLiquidTube(n, width, height)
{
    if (m_nPointCount < 6)
        return;
    const int w = int(width), h = int(height);
    // The sideways offset only separates the handles; drawing uses just their y.
    m_ptPoints[4] = QPoint(w / 2 - kSurfaceOffset, h / 3);
    m_ptPoints[5] = QPoint(w / 2 + kSurfaceOffset, 3 * h / 4);
}

void CDrawObject_Physics_Calorifics_Tube::ResetSurfaces()
{
    const int w = m_ptPoints[1].x(), h = int(m_nHeight);
    // The places run downwards, so the columns cannot overlap: a height of 600 gives 150, 240,
    // 330, 450, 500 and 540.
    const QPoint places[] = {{w / 2 - kSurfaceOffset, h / 4},      {w / 2 + kSurfaceOffset, 2 * h / 5},
                             {w / 2 - kSurfaceOffset, 11 * h / 20}, {w / 2 + kSurfaceOffset, 3 * h / 4},
                             {w / 2 - kSurfaceOffset, 5 * h / 6},   {w / 2 + kSurfaceOffset, 9 * h / 10}};
    for (int i = 4; i < m_nPointCount && i < 10; ++i)
        m_ptPoints[i] = places[i - 4];
}

void CDrawObject_Physics_Calorifics_Tube::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 6)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const double r = std::abs(double(p[1].x()) - p[0].x()) / 2;
    // Taking the smaller and larger x lets a tube mirrored sideways draw the same way.
    const double xl = std::min(p[0].x(), p[1].x()), xr = std::max(p[0].x(), p[1].x()), xc = (xl + xr) / 2;
    const double y0 = p[0].y(), yb = p[2].y();

    QPainterPath glass;
    glass.moveTo(xl, y0 + r);
    // Clockwise from the left wall over the top to the right wall. The box is as wide as the tube,
    // so the round end is a half circle that meets both walls.
    glass.arcTo(QRectF(xl, y0, 2 * r, 2 * r), 180, -180);
    glass.lineTo(xr, std::trunc(y0 + r));
    glass.lineTo(xr, yb);
    glass.lineTo(xl, yb);
    glass.closeSubpath();
    painter.setPen(Qt::NoPen);
    m_propFill.Select(painter, modes);
    DXDrawShownPath(painter, glass);

    const double far = std::abs(yb - y0) + 2 * r + 10;
    const bool concave = m_bySurfaceType == Concave;
    const bool kept = KeepColumnsFor(p);
    for (int k = 0; k < ColumnCount(); ++k) {
        const QPoint& pa = p[4 + 2 * k];
        const QPoint& pb = p[5 + 2 * k];
        const Surface upper = armSurface(xc, pa.y(), y0, r, true, Surface::LeftArm);
        // The lower surface is never taken above the upper one; points in the wrong order give a
        // column of no height instead of an inverted one.
        const Surface lower = armSurface(xc, std::max(pa.y(), pb.y()), y0, r, true, Surface::LeftArm);
        const double t1 = upper.depth, t2 = lower.depth;
        // A convex surface bulges out of its column, a concave one into it.
        const double s1 = SurfaceDepth(upper.halfWidth, concave ? (t2 - t1) / 2 : t1 / 2);
        // Concave surfaces may each use half the column, so in a column 60 high they go at most 30
        // deep and can just touch. Convex ones may use half the space to the tube's top or bottom.
        const double s2 = SurfaceDepth(lower.halfWidth, concave ? (t2 - t1) / 2 : (double(p[3].y()) - y0 - t2) / 2);
        const QPointF up(0, -1), down(0, 1);
        const QPainterPath above = stripFrom(*this, upper, up, far, s1, concave ? down : up);
        const QPainterPath aboveLower
            = stripFrom(*this, lower, up, far, s2, concave ? up : down);
        // The column is the glass above the lower surface less what is above the upper one. It is
        // cut only when the cached paths no longer fit.
        if (!kept)
            m_keptColumns.append(glass.intersected(aboveLower).subtracted(above));
        drawColumn(*this, painter, modes, m_keptColumns[k], ColumnFill(k), {upper, s1, concave ? down : up},
                   {lower, s2, concave ? up : down});
    }
    // The glass outline comes last, so that the liquid does not cover the walls.
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    DXDrawShownPath(painter, glass);
}

void CDrawObject_Physics_Calorifics_Tube::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    const int n = m_nPointCount;
    if (k < 0 || k >= n || n < 6)
        return;
    QPoint* w = m_ptWorkPoints;
    // Positions are scaled from m_ptPoints, because the work points already hold the new frame
    // once the base has run.
    const QPoint* d = m_ptPoints;
    if (k <= 3) {
        CDXLiquidTube::ChangingSize(dx, dy);
        const qint64 h = qint64(d[3].y()) - d[0].y();
        // A surface at 150 in a tube 600 high moves to 225 when the height becomes 900. A tube
        // that had no height gives no ratio, so its surfaces go to the top edge.
        for (int i = 4; i < n; ++i) {
            const int x = DXClampToInt((qint64(w[0].x()) + w[1].x()) / 2 + (i % 2 ? kSurfaceOffset : -kSurfaceOffset));
            const int y = h == 0 ? w[0].y()
                                 : DXClampToInt(qint64(w[0].y())
                                                + DXMulDiv(qint64(d[i].y()) - d[0].y(), qint64(w[3].y()) - w[0].y(), h));
            w[i] = QPoint(x, y);
        }
        return;
    }
    // A surface moves up and down between its neighbours.
    int y = DXClampToInt(qint64(w[k].y()) + dy);
    // The neighbours may belong to another column; past the first and the last surface the frame's
    // edges take their place. Surfaces can touch but not change order, which the pairing of points
    // into columns depends on.
    const int next = k + 1 < n ? w[k + 1].y() : w[3].y();
    const int previous = k - 1 >= 4 ? w[k - 1].y() : w[0].y();
    if (y > next)
        y = next;
    if (y < previous)
        y = previous;
    w[k].ry() = y;
}

// ---- U-tube ------------------------------------------------------------------

namespace {

// The U-tube's shape in device units.
struct UShape
{
    double xl, xr, y0, yb, xh; // xh: the left arm's inner wall (point 4)
    double a;                  // half the arm width
    double outer, inner;       // the bend's radii
    QPointF centre;
    double middle() const { return (outer + inner) / 2; }

    UShape(const QPoint* p)
    {
        // With xl = 0, xr = 600, xh = 100, y0 = 0 and yb = 900 the arm's half-width is 50, the
        // radii are 300 and 200, and the bend's centre is (300, 600), one outer radius above the
        // bottom.
        xl = p[0].x();
        xr = p[1].x();
        y0 = p[0].y();
        yb = p[3].y();
        xh = p[4].x();
        a = std::abs(double(p[4].x()) - p[0].x()) / 2;
        outer = (xr - xl) / 2;
        // Wide arms would make this negative; at 0 the two inner walls meet in the bend's centre.
        inner = std::max(0.0, outer - 2 * a);
        centre = QPointF(xl + outer, yb - outer);
    }
    double leftMiddle() const { return xl + a; }
    double rightMiddle() const { return xr - a; }
};

Surface uSurface(const UShape& u, QPointF q, bool leftRound, bool rightRound)
{
    if (q.y() > u.centre.y()) {
        // A radial chord across the bend.
        const double phi = std::atan2(q.y() - u.centre.y(), q.x() - u.centre.x());
        const QPointF dir(std::cos(phi), std::sin(phi));
        Surface s;
        s.place = Surface::Bend;
        s.a = u.centre + dir * u.inner;
        s.b = u.centre + dir * u.outer;
        s.halfWidth = (u.outer - u.inner) / 2;
        s.depth = q.y() - u.y0;
        // Points towards the growing angle, back to the left arm; at the bottom it is (-1, 0).
        s.before = QPointF(-std::sin(phi), std::cos(phi));
        return s;
    }
    if (q.x() > u.xh)
        return armSurface(u.rightMiddle(), q.y(), u.y0, u.a, rightRound, Surface::RightArm);
    return armSurface(u.leftMiddle(), q.y(), u.y0, u.a, leftRound, Surface::LeftArm);
}

// Position along the tube's middle line from the left arm's top through
// the bend to the right arm's top.
double alongTube(const UShape& u, QPointF q)
{
    // For arms 600 long and a middle radius of 250 the bend starts at 600, its lowest point is at
    // about 993, and the right arm ends at about 1985.
    const double arm = u.centre.y() - u.y0;
    if (q.y() > u.centre.y()) {
        const double phi = std::atan2(q.y() - u.centre.y(), q.x() - u.centre.x());
        return arm + (kPi - std::clamp(phi, 0.0, kPi)) * u.middle();
    }
    if (q.x() > u.xh)
        return arm + kPi * u.middle() + (u.centre.y() - q.y());
    return q.y() - u.y0;
}

QPointF onTube(const UShape& u, double s)
{
    // The inverse of alongTube for points on the middle line: the left arm, the bend and the right
    // arm in turn.
    const double arm = u.centre.y() - u.y0, bend = kPi * u.middle();
    if (s <= arm)
        return QPointF(u.leftMiddle(), u.y0 + s);
    if (s <= arm + bend) {
        // A bend without a radius has no length to measure an angle by, so the angle stays at kPi.
        const double phi = kPi - (u.middle() > 0 ? (s - arm) / u.middle() : 0);
        return u.centre + QPointF(std::cos(phi), std::sin(phi)) * u.middle();
    }
    return QPointF(u.rightMiddle(), u.centre.y() - (s - arm - bend));
}

} // namespace

CDrawObject_Physics_Calorifics_U_Tube1::CDrawObject_Physics_Calorifics_U_Tube1(unsigned short n, long width,
                                                                               long height)
    : CDXLiquidTube(n, width, height)
{
    // Made with two columns; the type page leaves it one, and a file keeps
    // the one (7 points).
    m_nConstructPointCount = std::min<unsigned short>(m_nConstructPointCount, 7);
    if (m_nPointCount < 9)
        return;
    const int w = int(width), h = int(height);
    // The arm takes a sixth of the width, and hh is the straight length above the bend. For 600 by
    // 900 they are 100 and 600, which puts point 7 at (300, 850), on the middle of the bend's
    // ring.
    const int arm = w / 6, hh = h - w / 2;
    m_ptPoints[4] = QPoint(arm, 0);
    m_ptPoints[5] = QPoint(arm / 2 - kSurfaceOffset, hh / 3);
    m_ptPoints[6] = QPoint(arm / 2 + kSurfaceOffset, 7 * hh / 8);
    m_ptPoints[7] = QPoint((m_ptPoints[0].x() + m_ptPoints[1].x()) / 2, h - arm / 2);
    m_ptPoints[8] = QPoint(w - arm / 2 + kSurfaceOffset, 4 * hh / 5);
}

void CDrawObject_Physics_Calorifics_U_Tube1::ResetSurfaces()
{
    const QPoint* p = m_ptPoints;
    const int arm = p[4].x() - p[0].x(), w = p[1].x() - p[0].x(), hh = int(m_nHeight) - w / 2;
    // The places follow the tube: down the left arm, through the bend and up the right arm, where
    // y therefore falls. With hh = 600 the last three lie at 480, 300 and 120.
    const QPoint places[] = {{p[4].x() / 2 - kSurfaceOffset, hh / 3},
                             {p[4].x() / 2 + kSurfaceOffset, 7 * hh / 8},
                             {(p[0].x() + p[1].x()) / 2, p[3].y() - arm / 2},
                             {p[1].x() - arm / 2 + kSurfaceOffset, 4 * hh / 5},
                             {p[1].x() - arm / 2 - kSurfaceOffset, hh / 2},
                             {p[1].x() - arm / 2 + kSurfaceOffset, hh / 5}};
    for (int i = 5; i < m_nPointCount && i < 11; ++i)
        m_ptPoints[i] = places[i - 5];
}

void CDrawObject_Physics_Calorifics_U_Tube1::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 7)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const UShape u(p);
    const bool leftRound = m_byLeftEnd != 0, rightRound = m_byRightEnd != 0;
    const double a = u.a, cy = u.centre.y();

    QPainterPath glass;
    if (leftRound) {
        glass.moveTo(u.xl, u.y0 + a);
        glass.arcTo(QRectF(u.xl, u.y0, 2 * a, 2 * a), 180, -180);
    } else {
        glass.moveTo(u.xl, u.y0);
        glass.lineTo(u.xh, u.y0);
    }
    glass.lineTo(u.xh, cy);
    // Counter-clockwise from the left inner wall through the bottom to the right one. The outline
    // goes on over the right end, down the outer wall and back clockwise round the outer bend.
    glass.arcTo(QRectF(u.centre.x() - u.inner, cy - u.inner, 2 * u.inner, 2 * u.inner), 180, 180);
    if (rightRound) {
        glass.lineTo(u.xr - 2 * a, u.y0 + a);
        glass.arcTo(QRectF(u.xr - 2 * a, u.y0, 2 * a, 2 * a), 180, -180);
    } else {
        glass.lineTo(u.xr - 2 * a, u.y0);
        glass.lineTo(u.xr, u.y0);
    }
    glass.lineTo(u.xr, cy);
    glass.arcTo(QRectF(u.centre.x() - u.outer, cy - u.outer, 2 * u.outer, 2 * u.outer), 0, -180);
    glass.closeSubpath();
    painter.setPen(Qt::NoPen);
    m_propFill.Select(painter, modes);
    DXDrawShownPath(painter, glass);

    // What lies before a surface along the tube, as a region: above it in
    // the left arm; the left arm and the bend up to it; all but the right
    // arm above it.
    const double far = std::abs(u.yb - u.y0) + std::abs(u.xr - u.xl) + 10;
    // The box reaches far beyond the glass, so taking a strip away from it leaves the rest of the
    // tube whole.
    const QRectF all = glass.boundingRect().adjusted(-far, -far, far, far);
    auto before = [&](const Surface& s, double depth, QPointF bulge) {
        QPainterPath region;
        if (s.place == Surface::LeftArm)
            return stripFrom(*this, s, QPointF(0, -1), far, depth, bulge);
        if (s.place == Surface::RightArm) {
            region.addRect(all);
            // The strip above the surface is what comes after it here, so what lies before it is
            // everything else.
            return region.subtracted(stripFrom(*this, s, QPointF(0, -1), far, depth, bulge));
        }
        const QLineF ray(u.centre, s.b);
        const double phi = std::atan2(s.b.y() - cy, s.b.x() - u.centre.x());
        region.moveTo(u.centre);
        region.lineTo(s.a);
        AddSurface(region, s.a, s.b, depth, bulge);
        // The max avoids a division by zero when the bend has shrunk to a point.
        region.lineTo(u.centre + (s.b - u.centre) * (far / std::max(1.0, ray.length())));
        // Steps of 5 degrees sweep from the surface towards the left arm. At the distance far
        // their straight pieces still run outside the glass, so they do not cut into the column.
        for (double t = phi; t < kPi; t += kPi / 36)
            region.lineTo(u.centre + QPointF(std::cos(t), std::sin(t)) * far);
        region.lineTo(u.centre + QPointF(-far, 0));
        region.lineTo(all.left(), all.top());
        region.lineTo(u.centre.x(), all.top());
        region.closeSubpath();
        return region;
    };

    const bool concave = m_bySurfaceType == Concave;
    const bool kept = KeepColumnsFor(p);
    for (int k = 0; k < ColumnCount(); ++k) {
        const QPointF qa = p[5 + 2 * k], qb = p[6 + 2 * k];
        const Surface first = uSurface(u, qa, leftRound, rightRound);
        const Surface last = uSurface(u, qb, leftRound, rightRound);
        // Depth limits: half the column for a concave surface, half the
        // depth for a convex one in an arm, its half-width in the bend.
        auto limit = [&](const Surface& s) {
            // Within an arm the column's length is the difference of the depths; next to the bend
            // the direct distance between the two points serves instead.
            if (concave)
                return s.place == Surface::Bend ? QLineF(qa, qb).length() / 2 : std::abs(first.depth - last.depth) / 2;
            return s.place == Surface::Bend ? s.halfWidth : s.depth / 2;
        };
        const double s1 = SurfaceDepth(first.halfWidth, limit(first));
        const double s2 = SurfaceDepth(last.halfWidth, limit(last));
        // A convex surface bulges out of its column, a concave one into it.
        const QPointF n1 = concave ? -first.before : first.before;
        // The last surface has its liquid on the side named before, the first one on the other, so
        // the signs are reversed.
        const QPointF n2 = concave ? last.before : -last.before;
        // What lies before the last surface less what lies before the first is the liquid between
        // them, whichever arms they are in.
        if (!kept)
            m_keptColumns.append(glass.intersected(before(last, s2, n2)).subtracted(before(first, s1, n1)));
        drawColumn(*this, painter, modes, m_keptColumns[k], ColumnFill(k), {first, s1, n1}, {last, s2, n2});
    }
    m_propLine.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    DXDrawShownPath(painter, glass);
}

void CDrawObject_Physics_Calorifics_U_Tube1::ReplaceSurfaces()
{
    QPoint* w = m_ptWorkPoints;
    const QPoint* d = m_ptPoints;
    const qint64 oldHeight = qint64(d[3].y()) - d[0].y();
    const double oldHalf = (double(d[1].x()) - d[0].x()) / 2;
    const QPointF oldCentre(d[0].x() + oldHalf, d[3].y() - oldHalf);
    // Callers must have set work points 0 to 4 first, because the new shape is taken from them
    // while the old positions come from m_ptPoints.
    const UShape now(w);
    for (int i = 5; i < m_nPointCount; ++i) {
        if (d[i].y() > d[3].y() - oldHalf) {
            // In the bend: its angle about the bend's centre, on the ring's middle.
            const double phi = std::atan2(d[i].y() - oldCentre.y(), d[i].x() - oldCentre.x());
            // A surface in the bend keeps its angle and moves to the new middle radius, so one at
            // the lowest point stays lowest.
            const QPointF q = now.centre + QPointF(std::cos(phi), std::sin(phi)) * now.middle();
            w[i] = QPoint(DXTruncToInt(q.x()), DXTruncToInt(q.y()));
            continue;
        }
        const int y = oldHeight == 0 ? w[0].y()
                                     : DXClampToInt(qint64(w[0].y())
                                                    + DXMulDiv(qint64(d[i].y()) - d[0].y(), qint64(w[3].y()) - w[0].y(),
                                                               oldHeight));
        const qint64 halfArm = (qint64(w[4].x()) - w[0].x()) / 2;
        // The old inner wall decides the arm, as the old points have to be compared with the old
        // shape.
        const qint64 middle = d[i].x() > d[4].x() ? w[1].x() - halfArm : w[0].x() + halfArm;
        w[i] = QPoint(DXClampToInt(middle + (i % 2 ? -kSurfaceOffset : kSurfaceOffset)), y);
    }
}

void CDrawObject_Physics_Calorifics_U_Tube1::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    const int n = m_nPointCount;
    if (k < 0 || k >= n || n < 7)
        return;
    QPoint* w = m_ptWorkPoints;
    const QPoint* d = m_ptPoints;
    if (k <= 3) {
        CDXLiquidTube::ChangingSize(dx, dy);
        // The arm keeps its share of the width.
        const qint64 width = qint64(d[1].x()) - d[0].x();
        // An arm 100 wide in a tube of 600 becomes 150 wide at 900. The surfaces are replaced
        // afterwards, since their places depend on this point.
        const int x = width == 0 ? w[0].x()
                                 : DXClampToInt(qint64(w[0].x())
                                                + DXMulDiv(qint64(d[4].x()) - d[0].x(), qint64(w[1].x()) - w[0].x(), width));
        w[4] = QPoint(x, w[0].y());
        ReplaceSurfaces();
        return;
    }
    if (k == 4) {
        const qint64 low = qint64(w[0].x()) + 100, high = (qint64(w[0].x()) + w[1].x()) / 2 + 100;
        // In a frame from 0 to 600 the wall stays between 100 and 400. The inner max keeps the
        // bounds in order when the frame is mirrored and its middle lies left of point 0.
        w[4].rx() = DXClampToInt(std::clamp(qint64(w[4].x()) + dx, low, std::max(low, high)));
        ReplaceSurfaces();
        return;
    }
    // A surface follows the tube's middle line between its neighbours.
    const UShape u(w);
    const QPointF moved(double(w[k].x()) + dx, double(w[k].y()) + dy);
    // Above the bend the pointer counts as being on an outer wall, left or right by its side of
    // the centre, so that alongTube finds the nearer arm even when the pointer is between the two.
    double s = alongTube(u, moved.y() > u.centre.y() ? moved : QPointF(moved.x() > u.centre.x() ? u.xr : u.xl, moved.y()));
    const double total = 2 * (u.centre.y() - u.y0) + kPi * u.middle();
    // The first surface can go back to the tube's start at 0 and the last one on to its full
    // length.
    const double previous = k - 1 >= 5 ? alongTube(u, w[k - 1]) : 0;
    const double next = k + 1 < n ? alongTube(u, w[k + 1]) : total;
    // Sorting the neighbours keeps the clamp valid even when their positions are not in order.
    s = std::clamp(s, std::min(previous, next), std::max(previous, next));
    QPointF q = onTube(u, s);
    // Only handles in the arms are set aside from the middle line. In the bend a shift would
    // change the angle, from which the surface's position is read.
    if (q.y() <= u.centre.y())
        q.rx() += k % 2 ? -kSurfaceOffset : kSurfaceOffset;
    w[k] = QPoint(DXTruncToInt(q.x()), DXTruncToInt(q.y()));
}
