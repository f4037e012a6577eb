/*
 * Draws a two-axis coordinate system inside a rectangular frame and converts between its values,
 * frame positions, page positions and device pixels. Points 0 to 3 are the frame's corners, 4 is
 * the origin, 5 and 6 are the left and right ends of the x axis, and 7 and 8 are the top and
 * bottom ends of the y axis. Dragging, conversion and drawing all rest on these nine points, so
 * code that needs the last five first checks the point count. DrawNormal paints background and
 * axes, then hands grids, ticks, labels and names to its helpers. The settings behind them are
 * stored as one tagged record and edited through a fixed list of property pages, whose indexes
 * must agree across the dialog methods.
 */
#include "analytic/analyticcoordinate.h"

#include "analytic/propertycoordinateaxis.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "layout/fontmetricscache.h"
#include "layout/typesetroot.h"
#include "properties/propertyfill.h"
#include "properties/propertyfont.h"
#include "properties/propertyline.h"
#include "shapes/pixelwalk.h"
#include "shapes/shapesupport.h"

#include <QtGui/QPainter>
#include <QtGui/QRegion>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Draws grid lines of one colour and pen (each parallel to an axis, in the
// order given) as Qt leaves their ink, where a wide smoothed pen strokes
// them: Qt strokes each line on its own, so a fine grid at a high zoom costs
// every pixel once for each line over it. A run of lines that follow one
// another a pixel or more apart, as long and each so near the one before
// that every pixel between the outermost two lies wholly under one of them,
// is drawn as one line as wide as the run: whole cover leaves the opaque
// ink's own pixel, and only the run's outermost columns are inked in part,
// each by one of its lines alone (so at the same place in the order). Where
// an odd width's half-inked column lies under a line beside it, Qt leaves
// some channels of the ink blended over themselves a level off; the run
// leaves the ink.
// False, with nothing drawn, where no such run is given or where the pen or
// painter is not such (thin, dashed, capped beyond the ends, translucent,
// not smoothed, or not on whole pixels).
bool drawGridRuns(QPainter& painter, const QVector<QLine>& lines)
{
    const QPen pen = painter.pen();
    const int width = pen.width();
    QRect device;
    // Each test guards the claim that a run looks like its separate lines. Comparing widthF() with
    // width() turns away a width such as 2.5, whose edges would not meet pixel borders the way the
    // gap below counts on.
    if (lines.size() < 2 || pen.style() != Qt::SolidLine || pen.capStyle() != Qt::FlatCap || pen.isCosmetic()
        || width < 2 || pen.widthF() != width || pen.brush().style() != Qt::SolidPattern
        || pen.color().alpha() != 255 || !painter.testRenderHint(QPainter::Antialiasing)
        || !DXFillsWholePixels(painter, device))
        return false;
    // An odd width covers half of each outermost column: the next line
    // covers that column whole only from a pixel nearer than its width.
    const int gap = width % 2 ? width - 1 : width;
    // The places across their length of two lines as long and parallel to
    // one axis; false where they are not such.
    auto places = [](const QLine& a, const QLine& b, int& atA, int& atB) {
        // Both lines must also have the same ends along their length, because the run is drawn
        // with the ends of its first line only.
        if (a.x1() == a.x2() && b.x1() == b.x2() && a.y1() == b.y1() && a.y2() == b.y2()) {
            atA = a.x1();
            atB = b.x1();
            return true;
        }
        if (a.y1() == a.y2() && b.y1() == b.y2() && a.x1() == b.x1() && a.x2() == b.x2()) {
            atA = a.y1();
            atB = b.y1();
            return true;
        }
        return false;
    };
    // The runs, each as its first line and one beyond its last; a run
    // goes one way.
    std::vector<std::pair<int, int>> runs;
    // Stays false while each run holds a single line. The function then returns before it touches
    // the painter, and the caller draws the list in one call.
    bool joined = false;
    int from = 0;
    qint64 way = 0;
    // The loop goes one index past the last line, so that the final run is closed by the same code
    // as the others; the index test keeps that last pass from reading beyond the list.
    for (int i = 1; i <= lines.size(); ++i) {
        int before = 0, at = 0;
        if (i < lines.size() && places(lines[i - 1], lines[i], before, at)) {
            const qint64 step = qint64(at) - before;
            // A step of 0 (the same line twice) ends the run, and so does a change of direction.
            // The first pair of a run may go either way and sets the direction. For width 3 the
            // gap is 2, so lines at 10, 12, 14 form one run, while 10, 13 do not.
            if (step != 0 && std::abs(step) <= gap && (i - from == 1 || (step > 0) == (way > 0))) {
                way = step;
                continue;
            }
        }
        runs.emplace_back(from, i);
        // From here on, i - from is the number of lines in the run just closed.
        joined = joined || i - from > 1;
        from = i;
    }
    if (!joined)
        return false;
    painter.save();
    QPen wide = pen;
    for (const auto& [first, end] : runs) {
        // Single lines are drawn in their place among the runs to keep the given order. The pen is
        // set back only if a run before has changed it.
        if (end - first == 1) {
            if (painter.pen() != pen)
                painter.setPen(pen);
            painter.drawLine(lines[first]);
            continue;
        }
        const QLine &a = lines[first], &b = lines[end - 1];
        const bool vertical = a.x1() == a.x2();
        const qint64 low = vertical ? std::min(a.x1(), b.x1()) : std::min(a.y1(), b.y1());
        const qint64 high = vertical ? std::max(a.x1(), b.x1()) : std::max(a.y1(), b.y1());
        const qreal middle = qreal(low + high) / 2;
        // The wide line reaches just as far as the outermost two together. With width 3 and lines
        // at 10, 12 and 14, the middle is 12 and the width 3 + 4 = 7, which covers 8.5 to 15.5:
        // half a width beyond 10 and beyond 14.
        wide.setWidthF(qreal(width) + qreal(high - low));
        painter.setPen(wide);
        if (vertical)
            painter.drawLine(QLineF(middle, a.y1(), middle, a.y2()));
        else
            painter.drawLine(QLineF(a.x1(), middle, a.x2(), middle));
    }
    painter.restore();
    return true;
}

// How far the origin keeps from the frame and an axis end from the origin.
constexpr int kMargin = 125;
constexpr int kArrowSize = 125;
// Labels reach this far beyond the part of the view they start in.
constexpr double kLabelReach = 400;

// Division rounding toward minus infinity, for b above 0. Plain integer division would give 0 for
// -1 / 5, whereas this gives -((1 + 4) / 5) = -1. The tests for major ticks need that left of and
// below the origin, where the tick indexes are negative.
qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Truncation toward zero into 64 bits, saturating.
qint64 trunc64(double v)
{
    // True only for NaN, which compares unequal to itself and may not be converted to an integer.
    if (!(v == v))
        return 0;
    // A quarter of the limit is returned rather than the limit itself, so callers can still negate
    // the result or add to it without overflow.
    if (v >= 9.2e18)
        return std::numeric_limits<qint64>::max() / 4;
    if (v <= -9.2e18)
        return std::numeric_limits<qint64>::min() / 4;
    return qint64(v);
}

int bounded(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The signed offset of a name position: d, or -d for the other side (~d).
int nameOffset(qint16 stored) { return stored >= 0 ? stored : stored + 1; }

// A lengths and value scale the drawing can divide by: spacing at least
// 0.01 mm, the increment positive and finite, else the defaults.
double scale(qint16 space, double increment)
{
    // Written as !(increment > 0) so that NaN is refused as well.
    if (space <= 0 || !(increment > 0) || !std::isfinite(increment))
        return 1000.0;
    // The result is frame units per value unit: a spacing of 500 (5 mm) for an increment of 0.25
    // gives 2000 units for a value step of 1.
    return double(space) / increment;
}

} // namespace

// Puts the origin in the middle of the frame and the axis ends 300 units (3 mm) inside its edges.
// These points are relative to the frame's corner, which is why methods that deal in page
// positions add GetRect().topLeft().
CDrawObject_Geometry_Analytic_Coordinate::CDrawObject_Geometry_Analytic_Coordinate(unsigned short n, long width,
                                                                                   long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height)
{
    if (m_nPointCount >= 9) {
        const int w = int(width), h = int(height);
        m_ptPoints[4] = QPoint(w / 2, h / 2);
        m_ptPoints[5] = QPoint(300, h / 2);
        m_ptPoints[6] = QPoint(w - 300, h / 2);
        m_ptPoints[7] = QPoint(w / 2, 300);
        m_ptPoints[8] = QPoint(w / 2, h - 300);
    }
    m_strXName = QStringLiteral("X");
    m_strYName = QStringLiteral("Y");
    m_fontName.m_Font.setPointSizeF(10);
    // Style 0 means no line: DrawXTicks and DrawYTicks leave out a grid whose style is 0, so a new
    // system starts without grids.
    for (tagPropertyLine* grid : {&m_lineXGrid, &m_lineYGrid, &m_lineXSmallGrid, &m_lineYSmallGrid})
        grid->m_nStyle = 0;
    m_fontLabel.m_Font = QFont(QStringLiteral("Times New Roman"));
    m_fontLabel.m_Font.setPointSizeF(8);
}

CDrawObject_Geometry_Analytic_Coordinate::~CDrawObject_Geometry_Analytic_Coordinate() = default;

// Copies the settings of another coordinate system on top of what the base class copies. A source
// of another type, or the object itself, ends after the base part, so the fields here keep their
// values.
void CDrawObject_Geometry_Analytic_Coordinate::Assign(CDrawObject* source)
{
    CDrawObject_Basic_RectShapeObject::Assign(source);
    auto* o = dynamic_cast<CDrawObject_Geometry_Analytic_Coordinate*>(source);
    if (!o || o == this)
        return;
    m_bShowXAxis = o->m_bShowXAxis;
    m_bShowYAxis = o->m_bShowYAxis;
    m_nXTickSpace = o->m_nXTickSpace;
    m_nYTickSpace = o->m_nYTickSpace;
    m_nXMinorCount = o->m_nXMinorCount;
    m_nYMinorCount = o->m_nYMinorCount;
    m_dXIncrement = o->m_dXIncrement;
    m_dYIncrement = o->m_dYIncrement;
    m_nXTickHeight = o->m_nXTickHeight;
    m_nYTickHeight = o->m_nYTickHeight;
    m_byXLabelMode = o->m_byXLabelMode;
    m_byYLabelMode = o->m_byYLabelMode;
    m_byXLabelPos = o->m_byXLabelPos;
    m_byYLabelPos = o->m_byYLabelPos;
    m_byXLabelSize = o->m_byXLabelSize;
    m_byYLabelSize = o->m_byYLabelSize;
    m_byXDecimals = o->m_byXDecimals;
    m_byYDecimals = o->m_byYDecimals;
    m_nXNamePos = o->m_nXNamePos;
    m_nYNamePos = o->m_nYNamePos;
    m_strXName = o->m_strXName;
    m_strYName = o->m_strYName;
    m_fontName = o->m_fontName;
    m_lineXGrid = o->m_lineXGrid;
    m_lineYGrid = o->m_lineYGrid;
    m_lineXSmallGrid = o->m_lineXSmallGrid;
    m_lineYSmallGrid = o->m_lineYSmallGrid;
}

// --- scale and conversions -------------------------------------------------------------

double CDrawObject_Geometry_Analytic_Coordinate::XScale() const { return scale(m_nXTickSpace, m_dXIncrement); }
double CDrawObject_Geometry_Analytic_Coordinate::YScale() const { return scale(m_nYTickSpace, m_dYIncrement); }

// Lengths through the document root, wherever the system sits (a group, a
// frame): truncated as the root's integer conversion does.
long CDrawObject_Geometry_Analytic_Coordinate::Px(long length)
{
    return long(std::trunc(DXShapeRoot::DblMMToPixel(this, double(length))));
}
double CDrawObject_Geometry_Analytic_Coordinate::DblPx(double length) { return DXShapeRoot::DblMMToPixel(this, length); }

// Gives the values at the two ends of the x axis. With 1000 units per value, an origin at 5000 and
// a left end at 300, min is (300 - 5000) / 1000 = -4.7. With fewer than nine points both arguments
// are left as they were, so callers should set them beforehand.
void CDrawObject_Geometry_Analytic_Coordinate::GetXAxisRange(double& min, double& max)
{
    if (m_nPointCount < 9)
        return;
    min = (double(m_ptPoints[5].x()) - m_ptPoints[4].x()) / XScale();
    max = (double(m_ptPoints[6].x()) - m_ptPoints[4].x()) / XScale();
}

// Frame y grows downward while values grow upward, so the differences are taken as origin minus
// end: the bottom end (8) gives the minimum and the top end (7) the maximum.
void CDrawObject_Geometry_Analytic_Coordinate::GetYAxisRange(double& min, double& max)
{
    if (m_nPointCount < 9)
        return;
    min = (double(m_ptPoints[4].y()) - m_ptPoints[8].y()) / YScale();
    max = (double(m_ptPoints[4].y()) - m_ptPoints[7].y()) / YScale();
}

// The base of the other conversions from values: ConvToPt1 and both ConvToPtDraw methods start
// from this frame point and pass on its return value unchanged.
bool CDrawObject_Geometry_Analytic_Coordinate::ConvToPt(QPoint& point, double x, double y)
{
    return GetAxesMap().ToFrame(point, x, y);
}

// Gathers all that a conversion from value to frame needs, so that a caller with many points can
// take it once. It is a snapshot: after a drag or a change of spacing or increment it must be
// taken again. With fewer than nine points the map comes back as constructed, without axes being
// set.
CDrawObject_Geometry_Analytic_Coordinate::AxesMap CDrawObject_Geometry_Analytic_Coordinate::GetAxesMap() const
{
    AxesMap map;
    if (m_nPointCount < 9)
        return map;
    const QPoint* p = m_ptPoints;
    map.axes = true;
    map.xScale = XScale();
    map.yScale = YScale();
    map.origin = p[4];
    map.left = p[5].x();
    map.right = p[6].x();
    map.top = p[7].y();
    map.bottom = p[8].y();
    return map;
}

// Same as ConvToPt but in page coordinates, by adding the frame's corner. The sum is clamped,
// since a value far outside the axes can give a frame point near the limits of int.
bool CDrawObject_Geometry_Analytic_Coordinate::ConvToPt1(QPoint& point, double x, double y)
{
    const bool inside = ConvToPt(point, x, y);
    point = DXAddClamped(point, GetRect().topLeft());
    return inside;
}

// Goes from page to value, with y turned round. At 1000 units per value, a page point 2500 right
// of and 500 below the origin gives (2.5, -0.5). The result isn't held to the axis ends, and with
// fewer than nine points it is (0, 0).
QPointF CDrawObject_Geometry_Analytic_Coordinate::PageToValue(QPoint page)
{
    if (m_nPointCount < 9)
        return QPointF();
    const QPoint origin = DXAddClamped(GetRect().topLeft(), m_ptPoints[4]);
    return QPointF((double(page.x()) - origin.x()) / XScale(), (double(origin.y()) - page.y()) / YScale());
}

bool CDrawObject_Geometry_Analytic_Coordinate::ConvToPtDraw(QPoint& point, double x, double y, QPoint frameCorner)
{
    const bool inside = ConvToPt(point, x, y);
    point = FrameToDevice(point, frameCorner);
    return inside;
}

// Builds the frame map anew on each call. Code that converts many points for one frameCorner can
// take GetFrameMap once and call ToDevice on it.
QPoint CDrawObject_Geometry_Analytic_Coordinate::FrameToDevice(QPoint frame, QPoint frameCorner)
{
    return GetFrameMap(frameCorner).ToDevice(frame);
}

// Ties a frame corner to the document root's present device map. Without a document root the root
// flag isn't set here and no device map is filled in. The device map is fetched at the time of the
// call, so the result shouldn't be kept across a change of view.
CDrawObject_Geometry_Analytic_Coordinate::FrameMap
CDrawObject_Geometry_Analytic_Coordinate::GetFrameMap(QPoint frameCorner)
{
    FrameMap map;
    map.corner = frameCorner;
    if (CDXDocumentRoot* root = GetDocumentRoot()) {
        map.root = true;
        map.device = root->GetDeviceMap();
    }
    return map;
}

// The preview places its frame by m_nX and m_nY in pixels and ignores the frame corner it is
// given. The frame point is bounded to the file's coordinate range before the change to pixels,
// and the sum is formed in 64 bits and then clamped, so far-off values can't overflow.
bool CDrawObject_Geometry_Analytic_Coordinate_Preview::ConvToPtDraw(QPoint& point, double x, double y, QPoint)
{
    const bool inside = ConvToPt(point, x, y);
    const QPoint frame(bounded(point.x(), -DX_MAX_FILE_COORD, DX_MAX_FILE_COORD),
                       bounded(point.y(), -DX_MAX_FILE_COORD, DX_MAX_FILE_COORD));
    CDXTypesetArea* area = GetParentTypesetArea();
    point = QPoint(DXClampToInt(qint64(m_nX) + DXRoot::MMToPixel(area, frame.x())),
                   DXClampToInt(qint64(m_nY) + DXRoot::MMToPixel(area, frame.y())));
    return inside;
}

// --- hit tests and picks ---------------------------------------------------------------

bool CDrawObject_Geometry_Analytic_Coordinate::PtInRegion(QPoint devicePoint)
{
    const QRect r = GetRect();
    const QPoint a = ToDevice(r.topLeft()), b = ToDevice(r.bottomRight());
    const int midY = (a.y() + b.y()) / 2, midX = (a.x() + b.x()) / 2;
    const int halfH = (b.y() - a.y()) / 1000, halfW = (b.x() - a.x()) / 1000;
    QPoint horizontal[4] = {QPoint(a.x(), midY - halfH), QPoint(b.x(), midY - halfH), QPoint(b.x(), midY + halfH),
                            QPoint(a.x(), midY + halfH)};
    QPoint vertical[4] = {QPoint(midX - halfW, a.y()), QPoint(midX + halfW, a.y()), QPoint(midX + halfW, b.y()),
                          QPoint(midX - halfW, b.y())};
    return PtInPloygonExtra(devicePoint, horizontal, 4) || PtInPloygonExtra(devicePoint, vertical, 4);
}

// Uses the same middle lines as PtInRegion, but with a fixed limit of less than 5 device pixels
// from the segment. The point must be in device coordinates, and the second argument has no
// effect.
bool CDrawObject_Geometry_Analytic_Coordinate::IsUponLine(QPoint point, double)
{
    const QRect r = GetRect();
    const QPoint a = ToDevice(r.topLeft()), b = ToDevice(r.bottomRight());
    const int midY = (a.y() + b.y()) / 2, midX = (a.x() + b.x()) / 2;
    return CalculatePointToLineDistanceWithOutExtensionLine(point, QPoint(midX, a.y()), QPoint(midX, b.y())) < 5.0
           || CalculatePointToLineDistanceWithOutExtensionLine(point, QPoint(b.x(), midY), QPoint(a.x(), midY)) < 5.0;
}

// Only the first four points, the frame's corners, bound the fill. Without points the region stays
// as the caller passed it.
void CDrawObject_Geometry_Analytic_Coordinate::GetFillRgn(QRegion& region, QPoint* points)
{
    if (points)
        DxQtCorrect_CreatePolygonRgn(region, points, 4, 0);
}

// Offers the two axes as lines to pick, 5 to 6 and 7 to 8, given as indexes into the object's
// points. A null argument returns true with nothing written, whereas too few points return false.
bool CDrawObject_Geometry_Analytic_Coordinate::PickLine(QPoint* point, unsigned short* first, unsigned short* second)
{
    if (!point || !first || !second)
        return true;
    if (m_nPointCount < 9)
        return false;
    int from[2] = {5, 7}, to[2] = {6, 8};
    return GetPickLine(*point, *first, *second, from, to, 2);
}

// --- dragging --------------------------------------------------------------------------

void CDrawObject_Geometry_Analytic_Coordinate::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 9)
        return;
    QPoint* w = m_ptWorkPoints;
    const int n = m_nDragType;
    if (n <= 3) {
        QPoint old[9];
        // The old points must be saved before the base class changes the frame, since the origin's
        // share and the distances of the ends are measured against the old corners.
        std::copy(w, w + 9, old);
        CDrawObject_Basic_RectShapeObject::ChangingSize(dx, dy);
        // Keeps the origin at the same fraction of the frame. If it stood at 4000 of a width of
        // 10000 and the width becomes 5000, it moves to 4000 / 10000 * 5000 = 2000. An old size of
        // 0 has no fraction, so the origin then goes to the frame's left or top edge.
        auto share = [](double part, double whole, double now) {
            return whole != 0 ? DXTruncToInt(part / whole * now) : 0;
        };
        w[4].setX(DXClampToInt(qint64(w[0].x()) + share(double(old[4].x()) - old[0].x(), double(old[1].x()) - old[0].x(),
                                                        double(w[1].x()) - w[0].x())));
        w[4].setY(DXClampToInt(qint64(w[0].y()) + share(double(old[4].y()) - old[0].y(), double(old[3].y()) - old[0].y(),
                                                        double(w[3].y()) - w[0].y())));
        // The ends keep their distance to the nearest frame edge instead of scaling: an end 300
        // units from the right edge is still 300 from it after the resize.
        w[5].setX(DXClampToInt(qint64(w[0].x()) + old[5].x() - old[0].x()));
        w[6].setX(DXClampToInt(qint64(w[1].x()) - (qint64(old[1].x()) - old[6].x())));
        w[7].setY(DXClampToInt(qint64(w[0].y()) + old[7].y() - old[0].y()));
        w[8].setY(DXClampToInt(qint64(w[3].y()) - (qint64(old[3].y()) - old[8].y())));
    } else if (n <= 8) {
        w[n] = DXAddClamped(w[n], QPoint(dx, dy));
        if (n == 4) {
            // Where the frame is narrower than two margins, the lower limit passes the upper one
            // and the origin is put midway between them.
            auto keep = [](int v, int lo, int hi) { return lo <= hi ? bounded(v, lo, hi) : (lo + hi) / 2; };
            w[4].setX(keep(w[4].x(), DXClampToInt(qint64(w[0].x()) + kMargin), DXClampToInt(qint64(w[1].x()) - kMargin)));
            w[4].setY(keep(w[4].y(), DXClampToInt(qint64(w[0].y()) + kMargin), DXClampToInt(qint64(w[3].y()) - kMargin)));
        } else {
            // A dragged end may not leave the frame; the lines after this branch then keep each
            // end on its own side of the origin, also when it was the origin that moved past an
            // end.
            w[5].setX(std::max(w[5].x(), w[0].x()));
            w[6].setX(std::min(w[6].x(), w[1].x()));
            w[7].setY(std::max(w[7].y(), w[0].y()));
            w[8].setY(std::min(w[8].y(), w[3].y()));
        }
        w[5].setX(std::min(w[5].x(), w[4].x()));
        w[6].setX(std::max(w[6].x(), w[4].x()));
        w[7].setY(std::min(w[7].y(), w[4].y()));
        w[8].setY(std::max(w[8].y(), w[4].y()));
    }
    // Puts the ends back on the lines through the origin. This drops the sideways part of a drag
    // of an end and carries the ends along when the origin has moved.
    w[5].setY(w[4].y());
    w[6].setY(w[4].y());
    w[7].setX(w[4].x());
    w[8].setX(w[4].x());
    // Each end keeps at least kMargin from the origin, so neither half of an axis can shrink to
    // nothing. With the origin at x = 1000, the left end is at most 875 and the right end at least
    // 1125. As this comes last, it takes precedence over the limits set above.
    w[5].setX(std::min(w[5].x(), DXClampToInt(qint64(w[4].x()) - kMargin)));
    w[6].setX(std::max(w[6].x(), DXClampToInt(qint64(w[4].x()) + kMargin)));
    w[7].setY(std::min(w[7].y(), DXClampToInt(qint64(w[4].y()) - kMargin)));
    w[8].setY(std::max(w[8].y(), DXClampToInt(qint64(w[4].y()) + kMargin)));
}

// --- record 2080 -----------------------------------------------------------------------

void CDrawObject_Geometry_Analytic_Coordinate::OnSaveDeriveProperty(QIODevice* device)
{
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_ANALYTIC_COORDINATE, 0);
    for (qint16 v : {m_nXTickSpace, m_nYTickSpace, m_nXMinorCount, m_nYMinorCount})
        DxWrite<qint16>(device, v);
    DxWrite<double>(device, m_dXIncrement);
    DxWrite<double>(device, m_dYIncrement);
    DxWrite<qint16>(device, m_nXTickHeight);
    DxWrite<qint16>(device, m_nYTickHeight);
    for (quint8 v : {m_byXLabelMode, m_byYLabelMode, m_byXLabelPos, m_byYLabelPos, m_byXLabelSize, m_byYLabelSize,
                     m_byXDecimals, m_byYDecimals})
        DxWrite<quint8>(device, v);
    DxWrite<qint16>(device, m_nXNamePos);
    DxWrite<qint16>(device, m_nYNamePos);
    WriteString(m_strXName, device);
    WriteString(m_strYName, device);
    m_fontName.Write(device);
    for (const tagPropertyLine* grid : {&m_lineXGrid, &m_lineYGrid, &m_lineXSmallGrid, &m_lineYSmallGrid})
        grid->Write(device);
    // After the fields of earlier versions, which read both axes as shown.
    DxWrite<quint8>(device, m_bShowXAxis);
    DxWrite<quint8>(device, m_bShowYAxis);
    block.End();
}

// Returns false for a tag that isn't this class's own. For its own tag it returns true even if
// ReadRecord found the record too short and kept the present settings.
bool CDrawObject_Geometry_Analytic_Coordinate::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_ANALYTIC_COORDINATE)
        return false;
    ReadRecord(device, device->pos() + length);
    return true;
}

// Reads everything into locals and sets the members only after the last required part has been
// read. A record that breaks off in the numbers, font or grid lines therefore leaves the object as
// it was, rather than half changed.
void CDrawObject_Geometry_Analytic_Coordinate::ReadRecord(QIODevice* device, qint64 end)
{
    qint16 spaces[4] = {};
    double increments[2] = {};
    qint16 heights[2] = {};
    quint8 bytes[8] = {};
    qint16 names[2] = {};
    // The numbers ahead of the strings: 8 + 16 + 4 + 8 + 4 = 40 bytes. One check for all of them
    // lets the loops below read without testing each value. It must be changed along with any
    // change to those fields.
    constexpr qint64 kFixed = 4 * 2 + 2 * 8 + 2 * 2 + 8 + 2 * 2;
    if (!DxHasBytes(device, kFixed, end))
        return;
    for (qint16& v : spaces)
        DxRead(device, v);
    for (double& v : increments)
        DxRead(device, v);
    for (qint16& v : heights)
        DxRead(device, v);
    for (quint8& v : bytes)
        DxRead(device, v);
    for (qint16& v : names)
        DxRead(device, v);
    QString xName, yName;
    ReadString(xName, device, end);
    ReadString(yName, device, end);
    CFontDescr font = m_fontName;
    tagPropertyLine grids[4] = {m_lineXGrid, m_lineYGrid, m_lineXSmallGrid, m_lineYSmallGrid};
    if (!font.Read(device, end))
        return;
    for (tagPropertyLine& grid : grids)
        if (!grid.Read(device, end))
            return;
    // Records without these two bytes show both axes. The pair is read only if both bytes lie
    // before the end of the record.
    quint8 showX = 1, showY = 1;
    if (DxHasBytes(device, 2, end)) {
        DxRead(device, showX);
        DxRead(device, showY);
    }

    // A spacing or increment that would divide by zero or draw without end
    // takes the default.
    auto space = [](qint16 v) { return v > 0 ? v : qint16(1000); };
    auto increment = [](double v) { return v > 0 && std::isfinite(v) ? v : 1.0; };
    m_nXTickSpace = space(spaces[0]);
    m_nYTickSpace = space(spaces[1]);
    // The minor counts are taken as stored, even 0 or less; DrawNormal raises them to 1 before
    // anything divides by them.
    m_nXMinorCount = spaces[2];
    m_nYMinorCount = spaces[3];
    m_dXIncrement = increment(increments[0]);
    m_dYIncrement = increment(increments[1]);
    m_nXTickHeight = heights[0];
    m_nYTickHeight = heights[1];
    m_byXLabelMode = bytes[0];
    m_byYLabelMode = bytes[1];
    m_byXLabelPos = bytes[2];
    m_byYLabelPos = bytes[3];
    m_byXLabelSize = bytes[4];
    m_byYLabelSize = bytes[5];
    m_byXDecimals = bytes[6];
    m_byYDecimals = bytes[7];
    m_nXNamePos = names[0];
    m_nYNamePos = names[1];
    m_strXName = xName;
    m_strYName = yName;
    m_fontName = font;
    m_lineXGrid = grids[0];
    m_lineYGrid = grids[1];
    m_lineXSmallGrid = grids[2];
    m_lineYSmallGrid = grids[3];
    m_bShowXAxis = showX;
    m_bShowYAxis = showY;
}

// --- drawing ---------------------------------------------------------------------------

QString CDrawObject_Geometry_Analytic_Coordinate::LabelText(qint64 majorIndex, quint8 mode, double increment,
                                                            quint8 decimals)
{
    if (mode == 2)
        return QString::number(majorIndex);
    const double value = double(majorIndex) * increment;
    if (decimals == 0)
        return QString::number(trunc64(value));
    return QString::number(value, 'f', std::min<int>(decimals, 15));
}

// Takes the nine points in device pixels, in the same order as m_ptPoints. The pen chosen from
// m_propLine stays in force for the axes, arrows and tick marks, so the steps in between save and
// restore the painter.
void CDrawObject_Geometry_Analytic_Coordinate::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 9)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    // While dragging, the box spanned by the four axis ends is outlined without a brush.
    if (m_bDrawDragShape && m_nDragType >= 0) {
        painter.save();
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(p[5].x(), p[7].y()), QPoint(p[6].x(), p[8].y())));
        painter.restore();
    }
    {
        // The background covers the whole frame and has no outline. It must come before the axes
        // and grids, which it would otherwise paint over.
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRect(p[0], p[2]));
        painter.restore();
    }
    if (m_bShowXAxis) {
        // The axis lines run across the whole frame. The axis ends, points 5 to 8, don't shorten
        // them: they limit the ticks, labels and grid lines.
        painter.drawLine(QPoint(p[0].x(), p[4].y()), QPoint(p[1].x(), p[4].y()));
        DrawJustArrow(painter, QPoint(p[1].x(), p[4].y()), 4, kArrowSize);
    }
    if (m_bShowYAxis) {
        painter.drawLine(QPoint(p[4].x(), p[0].y()), QPoint(p[4].x(), p[3].y()));
        DrawJustArrow(painter, QPoint(p[4].x(), p[0].y()), 1, kArrowSize);
    }
    // Ticks, grids, labels and names are left out of the shape shown during a drag.
    if (!m_bDrawDragShape) {
        // Has to happen before both tick methods, as each divides by the minor counts of both
        // axes. The raised count stays in the object.
        m_nXMinorCount = std::max<qint16>(m_nXMinorCount, 1);
        m_nYMinorCount = std::max<qint16>(m_nYMinorCount, 1);
        DrawXTicks(painter, p);
        DrawYTicks(painter, p);
        DrawNames(painter, p);
    }
    painter.restore();
}

// Draws the major grid, then the minor grid over it, then the tick marks. The restore before the
// ticks brings back the axis pen that was set on entry. A pen must be selected before drawGridRuns
// is called, because that function decides by the painter's pen; when it returns false it has
// drawn nothing, and the plain drawLines takes over.
void CDrawObject_Geometry_Analytic_Coordinate::DrawLines(QPainter& painter, const QVector<QLine>& major,
                                                         const tagPropertyLine& majorLine, const QVector<QLine>& minor,
                                                         const tagPropertyLine& minorLine, const QVector<QLine>& ticks)
{
    const tagDrawModes modes = GetDrawModes();
    painter.save();
    if (!major.isEmpty()) {
        majorLine.Select(painter, modes);
        if (!drawGridRuns(painter, major))
            painter.drawLines(major);
    }
    if (!minor.isEmpty()) {
        minorLine.Select(painter, modes);
        if (!drawGridRuns(painter, minor))
            painter.drawLines(minor);
    }
    painter.restore();
    if (!ticks.isEmpty() && !drawGridRuns(painter, ticks))
        painter.drawLines(ticks);
}

// Draws the vertical grid lines, tick marks and labels that belong to the x axis. Counts come from
// m_ptPoints in frame units, and positions from p in device pixels, so the number of ticks doesn't
// depend on the zoom.
void CDrawObject_Geometry_Analytic_Coordinate::DrawXTicks(QPainter& painter, const QPoint* p)
{
    const bool ticks = m_bShowXAxis && m_nXTickHeight > 0;
    const bool labels = m_bShowXAxis && m_byXLabelMode != 0;
    if (!ticks && !labels && m_lineXGrid.m_nStyle == 0 && m_lineXSmallGrid.m_nStyle == 0)
        return;
    const QPoint* q = m_ptPoints;
    const qint64 m = m_nXMinorCount;
    // Frame units between neighbouring ticks, minor ones included: a spacing of 1000 with a minor
    // count of 5 gives 200.
    const double hx = double(std::max<qint16>(m_nXTickSpace, 1)) / double(m);
    const double hy = double(std::max<qint16>(m_nYTickSpace, 1)) / double(m_nYMinorCount);
    // Whole tick steps that fit between the origin and each axis end. With 4700 units to the left
    // end and steps of 200 this is 23, the half step left over being dropped.
    const qint64 left = trunc64((double(q[4].x()) - q[5].x()) / hx), right = trunc64((double(q[6].x()) - q[4].x()) / hx);
    const qint64 up = trunc64((double(q[4].y()) - q[7].y()) / hy), down = trunc64((double(q[8].y()) - q[4].y()) / hy);
    const int H = int(Px(m_nXTickHeight));
    // Vertical lines end at the last whole step of the y axis, not at the axis end itself, so they
    // stop where the outermost horizontal position lies. With steps of 200 and 4700 units upward,
    // that is 4600.
    const int gridTop = DXClampToInt(p[4].y() - Px(long(trunc64(double(up) * hy))));
    const int gridBottom = DXClampToInt(p[4].y() + Px(long(trunc64(double(down) * hy))));

    QVector<QLine> major, minor, marks;
    const QRectF visible = DXVisibleRect(painter);
    // Widens the visible span by the pen's width and two pixels, since a line whose centre is just
    // outside the view can still mark pixels inside it.
    const double reach = painter.pen().widthF() + 2;
    auto pos = [&](qint64 i) { return DblPx(std::trunc(double(i) * hx)) + 0.5; };
    DXForEachPixel(-left, right, DblPx(hx), visible.left() - p[4].x() - reach, visible.right() - p[4].x() + reach, pos,
                   [&](qint64 i, qint64 iEnd, int x) {
                       const int dx = DXClampToInt(qint64(p[4].x()) + x);
                       // A call covers the steps i to iEnd, and the mark is major if a multiple of
                       // m lies among them. With m = 5, steps 8 to 11 contain 10, so it is major;
                       // for -7 to -6, floorDiv gives -2 and -10 is below -7, so it is minor.
                       // Division toward zero would yield -5 there and report a major tick.
                       const bool isMajor = floorDiv(iEnd, m) * m >= i;
                       // With the major grid off, a major position falls through to the minor
                       // grid, so that grid has no gaps at every m-th line.
                       if (isMajor && m_lineXGrid.m_nStyle != 0)
                           major << QLine(dx, gridTop, dx, gridBottom);
                       else if (m_lineXSmallGrid.m_nStyle != 0)
                           minor << QLine(dx, gridTop, dx, gridBottom);
                       // X ticks stand on the upper side of the axis, the minor ones at half
                       // height.
                       if (ticks)
                           marks << QLine(dx, p[4].y(), dx, p[4].y() - (isMajor ? H : H / 2));
                   });
    DrawLines(painter, major, m_lineXGrid, minor, m_lineXSmallGrid, marks);
    if (!labels)
        return;

    CDXScreenFont& font = DXRoot::ScreenFont(GetParentTypesetArea(), &m_fontLabel);
    painter.save();
    painter.setFont(font.Font());
    painter.setBackgroundMode(Qt::TransparentMode);
    // Labels count in major steps: 23 steps to the left with m = 5 make 4 major ones, so the first
    // index is -4. Both counts are at least 0 when the axis ends lie on their own sides of the
    // origin.
    const qint64 kFirst = -floorDiv(left, m), kLast = floorDiv(right, m);
    // Goes through the same pos as the ticks, so that a label and its major tick come from the
    // same rounding.
    auto majorPos = [&](qint64 k) { return pos(k * m); };
    DXForEachPixel(kFirst, kLast, DblPx(hx * double(m)), visible.left() - p[4].x() - kLabelReach,
                   visible.right() - p[4].x() + kLabelReach, majorPos, [&](qint64 k, qint64, int x) {
                       // The label at the origin is dropped when the other axis is shown, because
                       // that axis runs through the place where it would stand.
                       if (k == 0 && m_bShowYAxis)
                           return;
                       const QString text = LabelText(k, m_byXLabelMode, m_dXIncrement, m_byXDecimals);
                       const QRect bounds = font.BoundingRect(text);
                       const int dx = DXClampToInt(qint64(p[4].x()) + x);
                       // Position 1 puts the text above the ticks; any other value puts it below
                       // the axis, with the baseline one text height down.
                       const int baseline = m_byXLabelPos == 1 ? p[4].y() - H - bounds.height() / 2
                                                               : p[4].y() + bounds.height();
                       painter.drawText(QPoint(dx - bounds.width() / 2, baseline), text);
                   });
    painter.restore();
}

// The counterpart of DrawXTicks for the y axis, with horizontal grid lines. Major and minor are
// told apart in the same way, so a change to that rule belongs in both methods.
void CDrawObject_Geometry_Analytic_Coordinate::DrawYTicks(QPainter& painter, const QPoint* p)
{
    const bool ticks = m_bShowYAxis && m_nYTickHeight > 0;
    const bool labels = m_bShowYAxis && m_byYLabelMode != 0;
    if (!ticks && !labels && m_lineYGrid.m_nStyle == 0 && m_lineYSmallGrid.m_nStyle == 0)
        return;
    const QPoint* q = m_ptPoints;
    const qint64 m = m_nYMinorCount;
    const double hx = double(std::max<qint16>(m_nXTickSpace, 1)) / double(m_nXMinorCount);
    const double hy = double(std::max<qint16>(m_nYTickSpace, 1)) / double(m);
    const qint64 left = trunc64((double(q[4].x()) - q[5].x()) / hx), right = trunc64((double(q[6].x()) - q[4].x()) / hx);
    const qint64 up = trunc64((double(q[4].y()) - q[7].y()) / hy), down = trunc64((double(q[8].y()) - q[4].y()) / hy);
    const int H = int(Px(m_nYTickHeight));
    const int gridLeft = DXClampToInt(p[4].x() - Px(long(trunc64(double(left) * hx))));
    const int gridRight = DXClampToInt(p[4].x() + Px(long(trunc64(double(right) * hx))));

    // Positions are counted upwards from the origin: y = origin - pixel.
    QVector<QLine> major, minor, marks;
    const QRectF visible = DXVisibleRect(painter);
    const double reach = painter.pen().widthF() + 2;
    auto pos = [&](qint64 j) { return DblPx(std::trunc(double(j) * hy)) + 0.5; };
    // Turning y round swaps the ends of the view: its bottom edge gives the lower bound. With the
    // origin at pixel 500 and a view from 0 to 400, positions 100 to 500 above the origin are
    // visible.
    const double lo = p[4].y() - visible.bottom(), hi = p[4].y() - visible.top();
    DXForEachPixel(-down, up, DblPx(hy), lo - reach, hi + reach, pos, [&](qint64 j, qint64 jEnd, int y) {
        const int dy = DXClampToInt(qint64(p[4].y()) - y);
        const bool isMajor = floorDiv(jEnd, m) * m >= j;
        if (isMajor && m_lineYGrid.m_nStyle != 0)
            major << QLine(gridLeft, dy, gridRight, dy);
        else if (m_lineYSmallGrid.m_nStyle != 0)
            minor << QLine(gridLeft, dy, gridRight, dy);
        // Y ticks stand on the left side of the axis, again with half length for the minor ones.
        if (ticks)
            marks << QLine(p[4].x(), dy, p[4].x() - (isMajor ? H : H / 2), dy);
    });
    DrawLines(painter, major, m_lineYGrid, minor, m_lineYSmallGrid, marks);
    if (!labels)
        return;

    CDXScreenFont& font = DXRoot::ScreenFont(GetParentTypesetArea(), &m_fontLabel);
    painter.save();
    painter.setFont(font.Font());
    painter.setBackgroundMode(Qt::TransparentMode);
    const qint64 kFirst = -floorDiv(down, m), kLast = floorDiv(up, m);
    // The space between text and axis is half a millimetre plus 3 pixels, so it doesn't vanish at
    // a low zoom.
    const int gap = int(Px(50)) + 3;
    auto majorPos = [&](qint64 k) { return pos(k * m); };
    DXForEachPixel(kFirst, kLast, DblPx(hy * double(m)), lo - kLabelReach, hi + kLabelReach, majorPos,
                   [&](qint64 k, qint64, int y) {
                       if (k == 0 && m_bShowXAxis)
                           return;
                       const QString text = LabelText(k, m_byYLabelMode, m_dYIncrement, m_byYDecimals);
                       const int dy = DXClampToInt(qint64(p[4].y()) - y);
                       // Position 1 sets the text to the left of the ticks, which takes its width
                       // to make it end there. Otherwise it starts to the right of the axis, where
                       // there are no ticks to clear.
                       const int x = m_byYLabelPos == 1 ? p[4].x() - H - gap - font.TextWidth(text) : p[4].x() + gap;
                       painter.drawText(QPoint(x, dy), text);
                   });
    painter.restore();
}

// Writes the x name from the frame's right edge and the y name with its baseline at the frame's
// top. The sign of the stored position picks the side: above 0 is below the x axis or right of the
// y axis, anything else is above or left.
void CDrawObject_Geometry_Analytic_Coordinate::DrawNames(QPainter& painter, const QPoint* p)
{
    const bool x = m_bShowXAxis && !m_strXName.isEmpty();
    const bool y = m_bShowYAxis && !m_strYName.isEmpty();
    if (!x && !y)
        return;
    CDXScreenFont& font = DXRoot::ScreenFont(GetParentTypesetArea(), &m_fontName);
    // One capital letter serves as the measure for both names, so their distance from the axis
    // doesn't vary with the text.
    const QRect letter = font.BoundingRect(QStringLiteral("X"));
    painter.save();
    painter.setFont(font.Font());
    painter.setBackgroundMode(Qt::TransparentMode);
    if (x) {
        // Example: a stored -301 becomes -300, which moves the name 3 mm upward before half a
        // letter's height is taken off as well.
        const int d = int(Px(nameOffset(m_nXNamePos)));
        const int baseline = m_nXNamePos > 0 ? p[4].y() + d + letter.height() : p[4].y() + d - letter.height() / 2;
        painter.drawText(QPoint(p[1].x(), baseline), m_strXName);
    }
    if (y) {
        const int d = int(Px(nameOffset(m_nYNamePos)));
        const int left = m_nYNamePos > 0 ? p[4].x() + d + 3 : p[4].x() + d - letter.width() - 3;
        painter.drawText(QPoint(left, p[1].y()), m_strYName);
    }
    painter.restore();
}

// --- pages -----------------------------------------------------------------------------

void CDrawObject_Geometry_Analytic_Coordinate::CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages,
                                                                         QStringList& titles)
{
    // The order is a contract: lineOfPage, OnInitPropertyDialogData and OnSavePropertyDialogData
    // find the data by page index, and five of the pages share one class, so only the index tells
    // them apart. Titles must stay in step with the pages. The sheets are created without a Qt
    // parent, so nothing here deletes them.
    pages << new CPropertyCoordinateAxis(nullptr) << new CPropertyLine(nullptr) << new CPropertyFont(nullptr)
          << new CPropertyLine(nullptr) << new CPropertyLine(nullptr) << new CPropertyLine(nullptr)
          << new CPropertyLine(nullptr) << new CPropertyFill(nullptr);
    titles << QStringLiteral("IDS_PROPERTY_COORDINATE_AXIS") << QStringLiteral("IDS_PROPERTY_COORDINATE_AXIS_LINE")
           << QStringLiteral("IDS_PROPERTY_COORDAXIS_FONT") << QStringLiteral("IDS_PROPERTY_XAXIS_GRID")
           << QStringLiteral("IDS_PROPERTY_YAXIS_GRID") << QStringLiteral("IDS_PROPERTY_XAXIS_SMALLGRID")
           << QStringLiteral("IDS_PROPERTY_YAXIS_SMALLGRID") << QStringLiteral("IDS_PROPERTY_BACKGROUND");
}

namespace {

// Gives the line record edited on a page, or null for the axis, font and fill pages. The pointer
// leads into the object itself, so the same lookup serves both for showing and for saving.
tagPropertyLine* lineOfPage(CDrawObject_Geometry_Analytic_Coordinate* c, int page)
{
    switch (page) {
    case 1: return &c->m_propLine;
    case 3: return &c->m_lineXGrid;
    case 4: return &c->m_lineYGrid;
    case 5: return &c->m_lineXSmallGrid;
    case 6: return &c->m_lineYSmallGrid;
    default: return nullptr;
    }
}

// Name distance as the page shows it: d of d or ~d, in mm.
double nameDistance(qint16 stored) { return (stored >= 0 ? stored : ~stored) / 100.0; }
// Side 1 is stored as the complement, so 3 mm becomes ~300 = -301. A distance of 0 on that side
// becomes -1, which a plain minus sign couldn't tell from 0 on the other side. nameDistance and
// nameOffset undo this, so the three must change together.
qint16 namePosition(double distance, int side)
{
    const qint16 a = qint16(std::clamp(DXRoundToInt(distance * 100), 0, 32767));
    return side == 1 ? qint16(~a) : a;
}
// Millimetres of the page as 16-bit hundredths, rounded.
qint16 hundredths(double mm, int min) { return qint16(std::clamp(DXRoundToInt(mm * 100), min, 32767)); }
// Keeps the stored size when the text gives no size from 1 to 255, the range that fits the byte in
// the record.
quint8 labelSize(QString text, quint8 stored)
{
    const int points = CHFontStringToPoint(text);
    return points > 0 && points <= 255 ? quint8(points) : stored;
}

// Fills the page from the object, turning lengths from hundredths into millimetres. takeAxisPage
// is the way back, and a field added to one has to be added to the other.
void showAxisPage(CDrawObject_Geometry_Analytic_Coordinate& c, CPropertyCoordinateAxis& p)
{
    p.m_bShowX = c.m_bShowXAxis != 0;
    p.m_bShowY = c.m_bShowYAxis != 0;
    p.m_nXMinorCount = c.m_nXMinorCount;
    p.m_nYMinorCount = c.m_nYMinorCount;
    p.m_nXLabelMode = c.m_byXLabelMode;
    p.m_nYLabelMode = c.m_byYLabelMode;
    p.m_nXLabelPos = c.m_byXLabelPos;
    p.m_nYLabelPos = c.m_byYLabelPos;
    p.m_strXLabelSize = QString::number(c.m_byXLabelSize);
    p.m_strYLabelSize = QString::number(c.m_byYLabelSize);
    p.m_nXNameSide = c.m_nXNamePos < 0 ? 1 : 0;
    p.m_nYNameSide = c.m_nYNamePos < 0 ? 1 : 0;
    p.m_nXDecimals = c.m_byXDecimals;
    p.m_nYDecimals = c.m_byYDecimals;
    p.m_strXName = c.m_strXName;
    p.m_strYName = c.m_strYName;
    p.m_dXTickSpace = c.m_nXTickSpace / 100.0;
    p.m_dXTickHeight = c.m_nXTickHeight / 100.0;
    p.m_dYTickSpace = c.m_nYTickSpace / 100.0;
    p.m_dYTickHeight = c.m_nYTickHeight / 100.0;
    p.m_dXIncrement = c.m_dXIncrement;
    p.m_dYIncrement = c.m_dYIncrement;
    p.m_dXNameDist = nameDistance(c.m_nXNamePos);
    p.m_dYNameDist = nameDistance(c.m_nYNamePos);
}

void takeAxisPage(CDrawObject_Geometry_Analytic_Coordinate& c, CPropertyCoordinateAxis& p)
{
    // An increment that is zero, negative, infinite or NaN leaves the old one in place, as the
    // scale divides by it.
    auto positive = [](double v, double old) { return v > 0 && std::isfinite(v) ? v : old; };
    c.m_bShowXAxis = p.m_bShowX ? 1 : 0;
    c.m_bShowYAxis = p.m_bShowY ? 1 : 0;
    c.m_nXMinorCount = p.m_nXMinorCount;
    c.m_nYMinorCount = p.m_nYMinorCount;
    c.m_byXLabelMode = quint8(p.m_nXLabelMode);
    c.m_byYLabelMode = quint8(p.m_nYLabelMode);
    c.m_byXLabelPos = quint8(p.m_nXLabelPos);
    c.m_byYLabelPos = quint8(p.m_nYLabelPos);
    c.m_byXLabelSize = labelSize(p.m_strXLabelSize, c.m_byXLabelSize);
    c.m_byYLabelSize = labelSize(p.m_strYLabelSize, c.m_byYLabelSize);
    c.m_byXDecimals = quint8(p.m_nXDecimals);
    c.m_byYDecimals = quint8(p.m_nYDecimals);
    c.m_strXName = p.m_strXName;
    c.m_strYName = p.m_strYName;
    // The lower limit of 1 keeps the spacing positive even if the page's value rounds to 0, as
    // 0.001 mm does. Heights may be 0 or negative, and then no tick marks are drawn.
    c.m_nXTickSpace = hundredths(p.m_dXTickSpace, 1);
    c.m_nXTickHeight = hundredths(p.m_dXTickHeight, -32768);
    c.m_nYTickSpace = hundredths(p.m_dYTickSpace, 1);
    c.m_nYTickHeight = hundredths(p.m_dYTickHeight, -32768);
    c.m_dXIncrement = positive(p.m_dXIncrement, c.m_dXIncrement);
    c.m_dYIncrement = positive(p.m_dYIncrement, c.m_dYIncrement);
    c.m_nXNamePos = namePosition(p.m_dXNameDist, p.m_nXNameSide);
    c.m_nYNamePos = namePosition(p.m_dYNameDist, p.m_nYNameSide);
}

} // namespace

void CDrawObject_Geometry_Analytic_Coordinate::OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    // Both the sheet's class and the page index must fit; a sheet on an unexpected page is left
    // untouched.
    if (auto* axis = qobject_cast<CPropertyCoordinateAxis*>(sheet); axis && page == 0) {
        showAxisPage(*this, *axis);
    } else if (auto* line = qobject_cast<CPropertyLine*>(sheet)) {
        if (tagPropertyLine* record = lineOfPage(this, page))
            line->m_propertyLine = *record;
    } else if (auto* font = qobject_cast<CPropertyFont*>(sheet); font && page == 2) {
        font->m_fontDescr = m_fontName;
    } else if (auto* fill = qobject_cast<CPropertyFill*>(sheet); fill && page == 7) {
        fill->m_propertyFill = m_propFill;
    }
}

// Mirrors OnInitPropertyDialogData branch by branch and returns true even when no branch applied.
// Values are written straight into the object, one page at a time.
bool CDrawObject_Geometry_Analytic_Coordinate::OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet)
{
    if (auto* axis = qobject_cast<CPropertyCoordinateAxis*>(sheet); axis && page == 0) {
        takeAxisPage(*this, *axis);
    } else if (auto* line = qobject_cast<CPropertyLine*>(sheet)) {
        if (tagPropertyLine* record = lineOfPage(this, page))
            *record = line->m_propertyLine;
    } else if (auto* font = qobject_cast<CPropertyFont*>(sheet); font && page == 2) {
        m_fontName = *font->GetFontDescr();
    } else if (auto* fill = qobject_cast<CPropertyFill*>(sheet); fill && page == 7) {
        m_propFill = fill->m_propertyFill;
    }
    return true;
}

// Returns the first coordinate system among the parents, so their order matters if there is more
// than one. Null entries are skipped, since dynamic_cast of a null pointer gives null. The result
// is null if there is none, which callers have to check.
CDrawObject_Geometry_Analytic_Coordinate* DXAnalyticCoordinate(const QVector<CGeometryObject*>& parents)
{
    for (CGeometryObject* parent : parents)
        if (auto* c = dynamic_cast<CDrawObject_Geometry_Analytic_Coordinate*>(parent))
            return c;
    return nullptr;
}
