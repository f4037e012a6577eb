/*
 * Draws a beaker with liquid whose surface stays horizontal on the page however the frame is
 * turned, and handles its dragging, hit testing, property pages and storage. Shapes are laid out
 * in the unturned frame: GetFillRgn gives the inside, LiquidRegion cuts it at the level point, and
 * SurfaceLine finds the stretch of surface within it. DrawLiquit keeps the resulting paths until
 * points, turn, shape or shown window change. The contour and the inside are built from the same
 * width unit, so they have to be changed together.
 */
#include "chemistry/beaker.h"

#include "chemistry/apparatuscatalogue.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "properties/propertyfill.h"
#include "shapes/shapepages.h"
#include "shapes/shapesupport.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The one list behind creating, showing and taking the common pages. Its order is their numbering,
// with pages from kVesselPageCount on left to the own-page methods.
DXShapePages vesselPages(CDrawObject_Chemistry_Beaker *p)
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", p->m_propLine), DXLinePage("IDS_PROPERTY_EFFECT_LINE", p->m_lineEffect),
            DXFillPage("IDS_PROPERTY_BACKGROUND", p->m_propFill), DXFillPage("IDS_PROPERTY_LIQUID", p->m_fillLiquid),
            DXRotatePage()};
}

// The path a region is filled by: one rectangle per band, as Qt fills
// them at once where the painter only shifts. Under a turn Qt rasterizes
// each rectangle as a turned polygon of its own; the outline of their
// union, the same shape (odd-even), fills far quicker. Qt's antialiasing
// rasterizer keeps the cells of each device row in a list it walks from
// the left for every new cell, so a staircase of the region's pixels that
// the turn lays along a row costs the square of its length where the
// outline runs rightwards there: each figure is run so that its short
// steps, the staircase, go leftwards on the device (the same pixels).
QPainterPath regionPath(const QRegion &region, const QPainter &painter)
{
    QPainterPath path;
    path.addRegion(region);
    const QTransform turn = painter.worldTransform();
    // A single rectangle has no staircase to save on, so it stays as it is under a turn too.
    if (turn.type() <= QTransform::TxTranslate || region.rectCount() < 2)
        return path;
    QPainterPath outline;
    outline.setFillRule(Qt::OddEvenFill);
    for (QPolygonF figure : path.simplified().toSubpathPolygons()) {
        double rightwards = 0;
        for (int i = 1; i < figure.size(); ++i) {
            const QPointF step = turn.map(figure[i]) - turn.map(figure[i - 1]);
            // Counts just the short steps as the device sees them: one mapped to (1, 0) adds 1,
            // one mapped to (40, 3) is a real edge and adds nothing.
            if (std::abs(step.x()) + std::abs(step.y()) < 4)
                rightwards += step.x();
        }
        // A positive sum means that the staircase runs rightwards. Reversing the figure cannot
        // change what is filled, since the odd-even rule ignores direction.
        if (rightwards > 0)
            std::reverse(figure.begin(), figure.end());
        outline.addPolygon(figure);
        outline.closeSubpath();
    }
    return outline;
}

} // namespace

QRect DXVesselShownWindow(const QPainter &painter) { return DXShownWindow(painter); }

// --- outline ---------------------------------------------------------------------------

void DXVesselOutline::Polyline(std::initializer_list<QPointF> points)
{
    // Joins neighbouring points and does not close the figure: three points give two lines, one
    // point or none gives nothing.
    const QPointF *p = points.begin();
    for (size_t i = 1; i < points.size(); ++i)
        m_lines.append(QLineF(p[i - 1], p[i]));
}

// Angles are in degrees, clockwise on the screen from 3 o'clock, so 270 with a sweep of 90 is the
// upper right quarter. The box is given by corner and size, not by two corners.
void DXVesselOutline::Arc(double x, double y, double w, double h, double start, double sweep)
{
    m_arcs.append({QRectF(x, y, w, h), start, sweep});
}

void DXVesselOutline::Bezier(std::initializer_list<QPoint> points)
{
    m_beziers.append(QVector<QPoint>(points));
}

// Uses the painter's present pen and brush, so the caller selects them first.
void DXVesselOutline::Draw(QPainter &painter) const
{
    for (const QLineF &l : m_lines)
        painter.drawLine(l);
    for (const Arc_ &a : m_arcs)
        DxQtCorrect_Painter_drawArc(painter, a.box, a.start, a.sweep);
    for (const QVector<QPoint> &b : m_beziers)
        DxQtCorrect_Painter_DrawBeziers(painter, b.constData(), b.size());
}

// The shortest distance to any part, measured to lines and not to the area they enclose. An
// outline without parts gives DX_HIT_NONE.
double DXVesselOutline::DistanceTo(QPoint p) const
{
    double best = DX_HIT_NONE;
    // Line ends are rounded to whole pixels for the measuring function, while Draw keeps their
    // fractions.
    for (const QLineF &l : m_lines)
        best = std::min(best, CalculatePointToLineDistanceWithOutExtensionLine(p, l.p1().toPoint(), l.p2().toPoint()));
    for (const Arc_ &a : m_arcs)
        best = std::min(best, CalculatePointToArc(p, a.box.toRect(), a.start, a.sweep));
    for (const QVector<QPoint> &b : m_beziers)
        best = std::min(best, CalculateBeziers(p, b.constData(), b.size()));
    return best;
}

// --- beaker ----------------------------------------------------------------------------

CDrawObject_Chemistry_Beaker::CDrawObject_Chemistry_Beaker(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(std::max<unsigned short>(n, kLevelPoint + 1), width, height)
{
    m_nConstructPointCount = m_nPointCount;
    m_fillLiquid.m_nKind = 3;
    m_fillLiquid.m_nPattern = 7; // what the brush draws and keeps pattern 9 as
    // The level starts four fifths of the way down. Multiplying before dividing matters in whole
    // numbers: a height of 7 gives 28 / 5 = 5, where 4 / 5 taken first would give 0.
    m_ptPoints[kLevelPoint] = QPoint(int(width / 2), int(height * 4 / 5));
}

double CDrawObject_Chemistry_Beaker::GetMaxWidthHeightRatio() { return DXApparatusMaxRatio(GetClass()); }

// The kept paths are not copied, as they can be rebuilt from the points when drawing.
void CDrawObject_Chemistry_Beaker::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Beaker *>(pSrc)) {
        m_lineEffect = p->m_lineEffect;
        m_fillLiquid = p->m_fillLiquid;
    }
}

// The turn in radians, for callers that have no use for the centre.
double CDrawObject_Chemistry_Beaker::Rotation()
{
    QPoint centre;
    return GetRotateInfo(centre);
}

void CDrawObject_Chemistry_Beaker::SelectContour(QPainter &painter)
{
    m_propLine.Select(painter, GetDrawModes());
    // Cleared after the pen is selected, so that closed shapes drawn next stay unfilled.
    painter.setBrush(Qt::NoBrush);
}

void CDrawObject_Chemistry_Beaker::SelectEffect(QPainter &painter)
{
    m_lineEffect.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
}

// Under a turn the outline costs much to simplify, so the last few results are kept by region and
// transform. A painter that merely shifts takes the quick way and needs no store.
void CDrawObject_Chemistry_Beaker::FillRegion(QPainter &painter, tagPropertyFill &fill, const QRegion &region)
{
    if (m_bDrawDragShape || region.isEmpty())
        return;
    const QTransform turn = painter.worldTransform();
    if (turn.type() <= QTransform::TxTranslate) {
        FillPath(painter, fill, regionPath(region, painter));
        return;
    }
    auto kept = std::find_if(m_keptRegionPaths.begin(), m_keptRegionPaths.end(),
                             [&](const KeptRegionPath &k) { return k.turn == turn && k.region == region; });
    if (kept == m_keptRegionPaths.end()) {
        constexpr int kKept = 4;
        // The entry added first goes first, however recently it was used.
        if (m_keptRegionPaths.size() == kKept)
            m_keptRegionPaths.removeFirst();
        m_keptRegionPaths.append({region, turn, regionPath(region, painter)});
        // Appending may move the list's storage, so the iterator is fetched anew.
        kept = m_keptRegionPaths.end() - 1;
    }
    FillPath(painter, fill, kept->path);
}

// The save and restore keep the fill's brush and pen from leaking into the caller's drawing.
// Nothing is painted in a drag preview or when the fill selects no brush.
void CDrawObject_Chemistry_Beaker::FillPath(QPainter &painter, tagPropertyFill &fill, const QPainterPath &path)
{
    if (m_bDrawDragShape || path.isEmpty())
        return;
    painter.save();
    fill.Select(painter, GetDrawModes());
    if (painter.brush().style() != Qt::NoBrush)
        DXFillShownPath(painter, path, painter.brush());
    painter.restore();
}

void CDrawObject_Chemistry_Beaker::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    if (!pPoints || m_nPointCount <= kLevelPoint)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The contour goes over the edges of the fills, and the effect lines come last. In a drag
    // preview DrawLiquit still draws the surface line, though its fills are skipped.
    DrawLiquit(painter, pPoints);
    DrawBorder(painter, pPoints);
    if (!m_bDrawDragShape)
        DrawEffect(painter, pPoints);
}

// The inside of the vessel in the unturned frame, with points 0 to 3 running from the top left
// corner clockwise. The region is emptied first, so null points give an empty result.
void CDrawObject_Chemistry_Beaker::GetFillRgn(QRegion &region, QPoint *pPoints)
{
    region = QRegion();
    if (!pPoints)
        return;
    const QPoint *p = pPoints;
    const long x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y1 = p[1].y(), y2 = p[2].y();
    // All insets are multiples of a 25th of the width. A width of 250 gives u = 10, with the left
    // wall at x0 + 10 and the right one at x1 - 20; below 25 the unit is 0 and the walls meet the
    // frame.
    const long u = (x1 - x0) / 25;
    const QPoint outline[7] = {QPoint(x0, y0), QPoint(x1, y1), QPoint(x1, y1 + 2 * u), QPoint(x1 - 2 * u, y0 + 4 * u),
                               QPoint(x1 - 2 * u, y2), QPoint(x0 + u, y2), QPoint(x0 + u, y0 + 2 * u)};
    DxQtCorrect_CreatePolygonRgn(region, outline, 7, 0);
    // The corners of the squares that lie outside the lip's and the bottom
    // corners' circles.
    const QRegion lip = DXVesselRectRegion(x1 - 2 * u, y0, x1, y0 + 2 * u) - DXVesselEllipseRegion(x1 - 4 * u, y0, x1, y0 + 4 * u);
    // Each square is as wide as its circle's radius, so taking the circle away leaves just the
    // sliver outside the rounded corner.
    const QRegion right = DXVesselRectRegion(x1 - 3 * u, y2 - u, x1 - 2 * u, y2) - DXVesselEllipseRegion(x1 - 4 * u, y2 - 2 * u, x1 - 2 * u, y2);
    const QRegion left = DXVesselRectRegion(x0 + u, y2 - u, x0 + 2 * u, y2) - DXVesselEllipseRegion(x0 + u, y2 - 2 * u, x0 + 3 * u, y2);
    region -= lip;
    region -= right;
    region -= left;
}

// Goes once round clockwise from the top left corner, each part starting where the last one ended.
// The arc angles follow the same way round: the lip from 270, the bottom right corner from 0, the
// bottom left from 90.
void CDrawObject_Chemistry_Beaker::BeakerOutline(DXVesselOutline &o, const QPoint *p)
{
    const long x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y2 = p[2].y();
    const long u = (x1 - x0) / 25;
    o.Line(x0, y0, x1 - 2 * u, y0);
    o.Arc(x1 - 4 * u, y0, 4 * u, 4 * u, 270, 90);
    o.Polyline({QPointF(x1, y0 + 2 * u), QPointF(x1 - 2 * u, y0 + 4 * u), QPointF(x1 - 2 * u, y2 - u)});
    o.Arc(x1 - 4 * u, y2 - 2 * u, 2 * u, 2 * u, 0, 90);
    o.Line(x1 - 3 * u, y2, x0 + 2 * u, y2);
    o.Arc(x0 + u, y2 - 2 * u, 2 * u, 2 * u, 90, 90);
    o.Polyline({QPointF(x0 + u, y2 - u), QPointF(x0 + u, y0 + 2 * u), QPointF(x0, y0)});
}

// Hit testing and drawing fetch their outlines through separate methods, which for the beaker lead
// to the same shape.
void CDrawObject_Chemistry_Beaker::GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints)
{
    BeakerOutline(outline, pPoints);
}

void CDrawObject_Chemistry_Beaker::Outline(DXVesselOutline &outline, const QPoint *p) { BeakerOutline(outline, p); }

void CDrawObject_Chemistry_Beaker::DrawBorder(QPainter &painter, QPoint *pPoints)
{
    DXVesselOutline outline;
    Outline(outline, pPoints);
    SelectContour(painter);
    outline.Draw(painter);
}

void CDrawObject_Chemistry_Beaker::DrawGround(QPainter &painter, QPoint *pPoints)
{
    if (m_bDrawDragShape)
        return;
    // GetFillRgn takes a pointer that it may write through, so it is given a copy.
    QVector<QPoint> copy(pPoints, pPoints + m_nPointCount);
    QRegion region;
    GetFillRgn(region, copy.data());
    FillRegion(painter, m_propFill, region);
}

// Cuts the fill region with a large four-sided figure whose upper edge passes through the level.
// Turning that figure by -theta cancels the turn of the frame, so the edge comes out horizontal on
// the page.
QRegion CDrawObject_Chemistry_Beaker::LiquidRegion(const QRegion &fillRegion, const QPoint *p)
{
    const double theta = Rotation();
    const QPoint level = p[kLevelPoint];
    const long x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y3 = p[3].y(), y4 = level.y();
    // Twice the longest measure, so that the turned figure still reaches past the frame. A frame
    // of 250 by 300 with the level at 240 gives 600.
    const long M = 2 * std::max({x1 - x0, y3 - y0, std::abs(y4 - y0), std::abs(y4 - y3)});
    QPoint q[4] = {QPoint(x0 - M, y4), QPoint(x1 + M, y4), QPoint(p[2].x() + M, y4 + M), QPoint(p[3].x() - M, y4 + M)};
    for (QPoint &c : q)
        c = RotatePoint(c, level, -theta);
    QRegion below;
    DxQtCorrect_CreatePolygonRgn(below, q, 4, 0);
    return fillRegion & below;
}

// Builds the paths for background, liquid and surface when one of the kept inputs differs, and
// otherwise just paints them. Fills and line styles are not part of the comparison because they
// are applied at each paint; anything new that alters the shape must enter it.
void CDrawObject_Chemistry_Beaker::DrawLiquit(QPainter &painter, QPoint *pPoints)
{
    KeptLiquid &kept = m_keptLiquid;
    const QRect shownWindow = DXVesselShownWindow(painter);
    const double rotation = Rotation(), shape = RegionShape();
    const bool same = kept.shown == shownWindow && kept.rotation == rotation && kept.shape == shape
                      && kept.points.size() == m_nPointCount && std::equal(kept.points.cbegin(), kept.points.cend(), pPoints);
    if (!same) {
        kept = KeptLiquid{QVector<QPoint>(pPoints, pPoints + m_nPointCount), rotation, shape, shownWindow, {}, {}, false, {}};
        {
            // Only what the device shows is built and filled.
            const DXRegionWindow shown(shownWindow);
            QRegion region;
            GetFillRgn(region, pPoints);
            const QRegion liquid = LiquidRegion(region, pPoints);
            // The background leaves out the liquid's area, so a see-through liquid is not tinted
            // by it.
            kept.ground = regionPath(region - liquid, painter);
            kept.liquid = regionPath(liquid, painter);
        }
        QRegion along;
        {
            // The surface gets a region of its own, built in a window along the line. With the
            // shown part alone, the line would end where the view does.
            const DXRegionWindow window(SurfaceWindow(pPoints));
            GetFillRgn(along, pPoints);
        }
        kept.hasSurface = SurfaceLine(pPoints, along, kept.surface);
    }
    FillPath(painter, m_propFill, kept.ground);
    // The surface line follows the fills, or they would cover half its width.
    FillPath(painter, m_fillLiquid, kept.liquid);
    if (kept.hasSurface) {
        SelectContour(painter);
        painter.drawLine(kept.surface);
    }
}

QRect CDrawObject_Chemistry_Beaker::SurfaceWindow(const QPoint *pPoints)
{
    // The surface line's walk stays in the frame, on the line through the
    // level: the box of that line's stretch across the frame, a pixel or
    // two about it for the truncated steps.
    const QPoint level = pPoints[kLevelPoint];
    // The page's horizontal as a direction in the unturned frame; SurfaceLine uses the same one,
    // and the two must agree.
    const double theta = Rotation();
    const double dx = std::cos(theta), dy = std::sin(theta);
    const QRect frame = QRect(pPoints[0], pPoints[2]).normalized();
    double low = 0, high = 0;
    bool any = false;
    for (const QPoint &c : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
        // The corner's place along the line, counted in pixels from the level. The least and
        // greatest of the four bound the line's way through the frame.
        const double s = (c.x() - level.x()) * dx + (c.y() - level.y()) * dy;
        low = any ? std::min(low, s) : s;
        high = any ? std::max(high, s) : s;
        any = true;
    }
    // In doubles, clamped: a damaged frame may reach the ends of the int range.
    const double reach = 1 << 30;
    auto box = [reach](double l, double t, double r, double b) {
        return QRect(QPoint(int(std::clamp(std::floor(l) - 2, -reach, reach)), int(std::clamp(std::floor(t) - 2, -reach, reach))),
                     QPoint(int(std::clamp(std::ceil(r) + 2, -reach, reach)), int(std::clamp(std::ceil(b) + 2, -reach, reach))));
    };
    const double ax = level.x() + low * dx, ay = level.y() + low * dy, bx = level.x() + high * dx, by = level.y() + high * dy;
    // With an upright frame from (0, 0) to (250, 300) and the level at (125, 240), the places run
    // from -125 to 125, and the box from (-2, 238) to (252, 242). The minima and maxima are needed
    // because a turn can make the line run leftwards or upwards.
    const QRect line = box(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by));
    return line & box(frame.left(), frame.top(), frame.right(), frame.bottom());
}

// Draws the surface for a region the caller supplies, without the kept values of DrawLiquit.
void CDrawObject_Chemistry_Beaker::DrawSurface(QPainter &painter, QPoint *pPoints, QRegion &fillRegion)
{
    QLine line;
    if (!SurfaceLine(pPoints, fillRegion, line))
        return;
    SelectContour(painter);
    painter.drawLine(line);
}

// Gives the two ends of the surface within the region, or false with the line left untouched when
// the walk meets no part of it. If the level lies outside the region, the nearest stretch
// backwards is tried before the one forwards.
bool CDrawObject_Chemistry_Beaker::SurfaceLine(const QPoint *pPoints, const QRegion &fillRegion, QLine &line)
{
    // The line through the level at the page's horizontal, walked one
    // pixel at a time along its own direction and never beyond the frame,
    // whatever the turn (an upright line at 90 degrees included).
    const QPoint level = pPoints[kLevelPoint];
    const double theta = Rotation();
    const double dx = std::cos(theta), dy = std::sin(theta);
    const QRect frame = QRect(pPoints[0], pPoints[2]).normalized();
    auto at = [&](double s) {
        return QPoint(DXTruncToInt(level.x() + s * dx), DXTruncToInt(level.y() + s * dy));
    };
    // The region's rectangles come in bands of rows, top to bottom, each
    // band left to right: a point is looked up by halving, not by a walk
    // over every rectangle.
    const QRect *rects = fillRegion.begin();
    const int count = fillRegion.rectCount();
    auto contains = [&](QPoint q) {
        const QRect *end = rects + count;
        // Finds the first band that does not end above the row; the loop then looks through that
        // band alone, since later ones begin lower.
        const QRect *r = std::lower_bound(rects, end, q.y(), [](const QRect &a, int y) { return a.bottom() < y; });
        for (; r != end && r->top() <= q.y(); ++r)
            if (r->left() <= q.x() && q.x() <= r->right())
                return true;
        return false;
    };
    auto inFrame = [&](QPoint q) { return frame.contains(q); };
    auto inside = [&](QPoint q) { return inFrame(q) && contains(q); };
    // The rectangle of the region that holds q, within the frame.
    auto boxOf = [&](QPoint q) {
        const QRect *end = rects + count;
        const QRect *r = std::lower_bound(rects, end, q.y(), [](const QRect &a, int y) { return a.bottom() < y; });
        for (; r != end && r->top() <= q.y(); ++r)
            if (r->left() <= q.x() && q.x() <= r->right())
                return *r & frame;
        return QRect();
    };
    // The furthest step from s in direction dir that stays inside. Both
    // coordinates of the steps move one way only, so the steps inside one
    // rectangle are a run: its end is found by halving rather than step by
    // step, and the walk goes on from there.
    auto runFrom = [&](double s, int dir) {
        // The step s must be inside on entry. Each round runs to the end of one rectangle and then
        // takes a single step into the next, if that is inside as well.
        for (;;) {
            const QRect box = boxOf(at(s));
            double far = 1;
            // Doubles the stride until it leaves the rectangle, then halves the interval. With 37
            // steps left, far grows to 64 and near is 32; the middles 48, 40, 36, 38 and 37 then
            // settle on 37.
            while (far < 1 << 30 && box.contains(at(s + dir * far)))
                far *= 2;
            double near = far / 2; // inside, far not
            // Even the first step falls outside, so half of far would be no whole step.
            if (far == 1)
                near = 0;
            while (far - near > 1) {
                const double mid = std::floor((near + far) / 2);
                (box.contains(at(s + dir * mid)) ? near : far) = mid;
            }
            s += dir * near;
            if (!inside(at(s + dir)))
                return s;
            s += dir;
        }
    };
    // The first step from 0 in direction dir that lies inside, if any.
    auto seek = [&](int dir, double &found) {
        // Starts one step away, as the level itself has been ruled out by then, and gives up on
        // leaving the frame.
        for (double s = dir; inFrame(at(s)); s += dir) {
            if (contains(at(s))) {
                found = s;
                return true;
            }
        }
        return false;
    };
    double a = 0, b = 0;
    // From inside, the line grows both ways. Otherwise a is the stretch's end nearest the level,
    // and the run goes on from there in the direction searched.
    if (inside(level)) {
        a = runFrom(0, -1);
        b = runFrom(0, 1);
    } else if (double s = 0; seek(-1, s)) {
        a = s;
        b = runFrom(s, -1);
    } else if (seek(1, s)) {
        a = s;
        b = runFrom(s, 1);
    } else {
        return false;
    }
    line = QLine(at(a), at(b));
    return true;
}

// Highlight lines one to a few units within the contour, in the same unit u. At 250 by 300 the
// second line stands at x = 30 and runs from y = 30 to the half height, 150.
void CDrawObject_Chemistry_Beaker::Effect(DXVesselOutline &o, const QPoint *p)
{
    const long x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y3 = p[3].y();
    const long u = (x1 - x0) / 25;
    const long H = y3 - y0;
    o.Line(x0 + 2 * u, y0 + 2 * u, x0 + 2 * u, y3 - 4 * u);
    o.Line(x0 + 3 * u, y0 + 3 * u, x0 + 3 * u, y3 - H / 2);
    o.Line(x1 - 2 * u, y0 + 3 * u, x1 - 3 * u, y0 + 4 * u);
    o.Line(x1 - 3 * u, y0 + 4 * u, x1 - 3 * u, y3 - 4 * u);
    o.Line(x0 + 4 * u, y3 - 2 * u, x1 - 5 * u, y3 - 2 * u);
    o.Line(x0 + 4 * u, y0 + u, x1 - 3 * u, y0 + u);
}

void CDrawObject_Chemistry_Beaker::DrawEffect(QPainter &painter, QPoint *pPoints)
{
    DXVesselOutline effect;
    Effect(effect, pPoints);
    SelectEffect(painter);
    effect.Draw(painter);
}

// The second argument is ignored, and the reach is a fixed 5 device pixels. Liquid and background
// do not count as hits, just the outline from GetHitOutline.
bool CDrawObject_Chemistry_Beaker::IsUponLine(QPoint point, double)
{
    if (m_nPointCount <= kLevelPoint)
        return false;
    const QPoint c = GetDeviceRotateCenter();
    const double theta = Rotation();
    const QPoint origin = GetRect().topLeft();
    QPoint device[kLevelPoint + 1];
    // The outline code expects an upright frame, so the corners are turned back about the centre.
    // The tested point gets the same turn below, which leaves the distance between them unchanged.
    for (int i = 0; i <= kLevelPoint; ++i)
        device[i] = RotatePoint(ToDevice(DXAddClamped(origin, m_ptPoints[i])), c, -theta);
    DXVesselOutline outline;
    GetHitOutline(outline, device);
    return outline.DistanceTo(RotatePoint(point, c, -theta)) <= 5.0;
}

void CDrawObject_Chemistry_Beaker::DragLevel(int dx, int dy)
{
    QPoint *w = m_ptWorkPoints;
    QPoint &level = w[kLevelPoint];
    level = DXAddClamped(level, QPoint(dx, dy));
    // Keeps the level between the top and the bottom of the frame; taking minimum and maximum
    // gives std::clamp ordered bounds even when the frame is upside down.
    level.ry() = std::clamp(level.y(), std::min(w[0].y(), w[3].y()), std::max(w[0].y(), w[3].y()));
    if (level.x() < w[0].x() + kLevelInset)
        level.rx() = w[0].x() + kLevelInset;
    else if (level.x() > w[1].x() - kLevelInset)
        level.rx() = w[1].x() - kLevelInset;
    // On the page the liquid never stands above the lower corner of the rim.
    QPoint centre;
    const double theta = GetRotateInfo(centre);
    // Without a turn the clamping above already holds the level at or below the rim.
    if (theta == 0.0)
        return;
    QPoint page = RotatePoint(level, centre, theta);
    // The lower corner has the larger y on the page. With corners at 40 and 70, a level at 55 is
    // pushed down to 70, keeps its page x, and is turned back into the frame.
    const int rim = std::max(RotatePoint(w[0], centre, theta).y(), RotatePoint(w[1], centre, theta).y());
    if (page.y() < rim) {
        page.ry() = rim;
        level = RotatePoint(page, centre, -theta);
    }
}

void CDrawObject_Chemistry_Beaker::ChangingSize(int dx, int dy)
{
    const int k = m_nDragType;
    if (m_nPointCount <= kLevelPoint)
        return;
    // The level handle moves the liquid alone; handles 0 to 3 reshape the frame and carry the
    // level along.
    if (k == kLevelPoint) {
        DragLevel(dx, dy);
        return;
    }
    if (k < 0 || k > 3)
        return;
    // The level keeps its place in the frame.
    const QRect before = GetChangeRect();
    // Taken before the base class moves the working points, since the old proportions are lost
    // afterwards. A level at 125 in a frame from 0 to 249 has the share 0.5 and lands at 200 when
    // the width becomes 400.
    const QPoint level = m_ptWorkPoints[kLevelPoint];
    const double fx = double(level.x() - before.left()) / (before.right() + 1 - before.left());
    const double fy = double(level.y() - before.top()) / (before.bottom() + 1 - before.top());
    CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
    // Normalized, so a corner dragged past its opposite still gives a left edge and a positive
    // width.
    QRect after = QRect(m_ptWorkPoints[0], m_ptWorkPoints[2]).normalized();
    m_ptWorkPoints[kLevelPoint] = QPoint(after.left() + DXTruncToInt(fx * (after.right() + 1 - after.left())),
                                         after.top() + DXTruncToInt(fy * (after.bottom() + 1 - after.top())));
}

void CDrawObject_Chemistry_Beaker::CreatePropertyChildDialog(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    DXCreateShapePages(vesselPages(this), pages, titles);
    // Own pages must follow the common ones, because the next two methods subtract
    // kVesselPageCount to number them from 0.
    AddOwnPages(pages, titles);
}

void CDrawObject_Chemistry_Beaker::OnInitPropertyDialogData(int nPage, CObjectPropertySheet *pSheet)
{
    if (nPage < kVesselPageCount)
        DXShowShapePage(this, vesselPages(this), nPage, pSheet);
    else
        ShowOwnPage(nPage - kVesselPageCount, pSheet);
}

bool CDrawObject_Chemistry_Beaker::OnSavePropertyDialogData(int nPage, CObjectPropertySheet *pSheet)
{
    if (nPage < kVesselPageCount)
        return DXTakeShapePage(this, vesselPages(this), nPage, pSheet);
    // Own pages have no way to refuse their values, so the answer here is true.
    TakeOwnPage(nPage - kVesselPageCount, pSheet);
    return true;
}

// The beaker adds no pages of its own, so these three do nothing.
void CDrawObject_Chemistry_Beaker::AddOwnPages(QVector<CObjectPropertySheet *> &, QStringList &) {}
void CDrawObject_Chemistry_Beaker::ShowOwnPage(int, CObjectPropertySheet *) {}
void CDrawObject_Chemistry_Beaker::TakeOwnPage(int, CObjectPropertySheet *) {}

// Adds sheet and title together, as the two lists are matched by position.
void CDrawObject_Chemistry_Beaker::AddFillPage(QVector<CObjectPropertySheet *> &pages, QStringList &titles,
                                               const char *titleKey)
{
    pages.append(new CPropertyFill(nullptr));
    titles.append(QString::fromLatin1(titleKey));
}

// A sheet of another type fails the cast and is left alone; TakeFill treats it likewise and keeps
// the old fill.
void CDrawObject_Chemistry_Beaker::ShowFill(CObjectPropertySheet *pSheet, const tagPropertyFill &fill)
{
    if (auto *pFill = qobject_cast<CPropertyFill *>(pSheet))
        pFill->m_propertyFill = fill;
}

void CDrawObject_Chemistry_Beaker::TakeFill(CObjectPropertySheet *pSheet, tagPropertyFill &fill)
{
    if (auto *pFill = qobject_cast<CPropertyFill *>(pSheet))
        fill = pFill->m_propertyFill;
}

// Returning the region by value lets callers combine shapes in one expression, as GetFillRgn does
// for the rounded corners.
QRegion DXVesselRectRegion(long x1, long y1, long x2, long y2)
{
    QRegion r;
    DxQtCorrect_CreateRectRgn(r, x1, y1, x2, y2);
    return r;
}

QRegion DXVesselEllipseRegion(long x1, long y1, long x2, long y2)
{
    QRegion r;
    DxQtCorrect_CreateElliptiQRegion(r, x1, y1, x2, y2);
    return r;
}

QRegion DXVesselPolygonRegion(std::initializer_list<QPoint> points)
{
    QRegion r;
    DxQtCorrect_CreatePolygonRgn(r, points.begin(), long(points.size()), 0);
    return r;
}

// The end is counted from the present position, so the device must stand at the start of the
// block's content.
bool DXReadFillBlock(QIODevice *pDevice, quint32 nLength, tagPropertyFill &fill)
{
    return fill.Read(pDevice, pDevice->pos() + nLength);
}

// False leaves the tag to others; a matching tag is claimed even if its content cannot be read.
// The liquid's fill follows the effect line in the block and is tried just when that line was
// read.
bool CDrawObject_Chemistry_Beaker::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_LIQUID_VESSEL)
        return false;
    const qint64 nEnd = pDevice->pos() + nLength;
    if (m_lineEffect.Read(pDevice, nEnd))
        m_fillLiquid.Read(pDevice, nEnd);
    return true;
}

void CDrawObject_Chemistry_Beaker::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CSaveFileBlockTag block;
    // The same order as in OnLoadDeriveProperty, between Begin and End, which frame the block.
    block.Begin(pDevice, DX_TAG_LIQUID_VESSEL, 0);
    m_lineEffect.Write(pDevice);
    m_fillLiquid.Write(pDevice);
    block.End();
}
