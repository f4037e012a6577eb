/*
 * Helpers that tie physics objects to their document and keep long scales cheap to draw. Unit
 * conversions and fonts go through the object's typeset area, and the conversions fall back on 72
 * pixels per inch when there is none. The rest works out what can be seen: DXVisibleAlong measures
 * the visible rectangle along a straight axis, DXAngleWindow::Of measures it as directions from a
 * centre, and DXIndexRange turns such limits into tick numbers. DXDrawArcInWindow then draws just
 * the part of an arc within the window.
 */
#include "physics/physicssupport.h"

#include "document/dratypesetarea.h"
#include "foundation/dxpainter.h"
#include "foundation/fontdescr.h"
#include "layout/fontmetricscache.h"
#include "layout/typesetroot.h"
#include "shapes/shapesupport.h"

#include <QPainter>

#include <algorithm>

// Sets the alpha bits whatever they were, so 0x00ff0000 and 0x80ff0000 both give solid red.
QColor DXOpaque(quint32 argb) { return QColor(QRgb(argb | 0xff000000u)); }

namespace DXPhysicsRoot {

namespace {

CDXDraTypesetArea* rootOf(CDrawObject* object) { return object ? object->GetDraTypesetArea() : nullptr; }

} // namespace

long PixelToTwips(CDrawObject* object, long pixels)
{
    CDXDraTypesetArea* root = rootOf(object);
    // Without a typeset area one pixel is 20 twips.
    return root ? root->PixelToTwips(pixels) : long(double(pixels) * 1440.0 / 72.0);
}

long TwipsToPixel(CDrawObject* object, long twips)
{
    CDXDraTypesetArea* root = rootOf(object);
    return root ? root->TwipsToPixel(twips) : DxTwipsToPixel(twips, 1.0);
}

double DblTwipsToPixel(CDrawObject* object, double twips)
{
    CDXDraTypesetArea* root = rootOf(object);
    // Keeps the fraction that the integer version can't return: without a typeset area 30 twips
    // are 1.5 pixels.
    return root ? root->DblTwipsToPixel(twips) : twips * 72.0 / 1440.0;
}

CDXScreenFont& ScreenFont(CGeometryObject* object, const QString& family, int pixels)
{
    // The descriptor carries the size, so that each size is a font of its
    // own in the document's metrics.
    CFontDescr font;
    font.m_Font = QFont(family);
    // QFont refuses pixel sizes of zero or less, so the smallest is 1.
    font.m_Font.setPixelSize(std::max(1, pixels));
    return DXRoot::ScreenFont(object ? object->GetParentTypesetArea() : nullptr, &font, pixels);
}

CDXScreenFont& DefaultScreenFont(CGeometryObject* object, int pixels)
{
    return ScreenFont(object, CFontDescr::DefaultFamily(), pixels);
}

} // namespace DXPhysicsRoot

// Copies the points at once, so the object must not be null, and it has to outlive the keeper,
// which holds a plain pointer to it.
DXPointKeeper::DXPointKeeper(CGeometryObject* object)
    : m_pObject(object), m_points(object->m_ptPoints, object->m_ptPoints + object->m_nPointCount)
{
}

void DXPointKeeper::Restore()
{
    // The count has to be put back before the copy, so that the object's array has room for all
    // saved points; m_ptPoints is read after that call.
    if (m_pObject->m_nPointCount != m_points.size())
        m_pObject->SetPointCount(m_points.size());
    std::copy(m_points.cbegin(), m_points.cend(), m_pObject->m_ptPoints);
}

// Finds the indices i from 0 to count - 1 for which origin + i * step lies in low to high. With
// origin 10, step 5, count 20 and limits 22 and 41, the quotients 2.4 and 6.2 give 3 to 6, the
// ticks at 25 to 40. When it returns false there is nothing to draw.
bool DXIndexRange(double origin, double step, qint64 count, double low, double high, qint64& first, qint64& last)
{
    // Written as negated comparisons so that NaN is refused too.
    if (!(step > 0) || count <= 0 || !(low <= high))
        return false;
    const double a = std::ceil((low - origin) / step);
    const double b = std::floor((high - origin) / step);
    if (!(a <= b) || b < 0 || a > double(count - 1))
        return false;
    // The limits are cut in double before the conversion, since a far-off value wouldn't fit a
    // qint64.
    first = a < 0 ? 0 : qint64(a);
    last = b > double(count - 1) ? count - 1 : qint64(b);
    return first <= last;
}

bool DXVisibleAlong(const QPainter& painter, QPointF origin, double angle, double& alongMin, double& alongMax,
                    double& acrossMin, double& acrossMax)
{
    const QRectF visible = DXVisibleRect(painter);
    if (visible.isEmpty())
        return false;
    const double c = std::cos(angle), s = std::sin(angle);
    const QPointF corners[4] = {visible.topLeft(), visible.topRight(), visible.bottomRight(), visible.bottomLeft()};
    // Distances along and across are linear in x and y, so their extremes are at the corners and
    // four points are enough. If the visible rectangle is empty the outputs are left untouched.
    alongMin = acrossMin = 1e300;
    alongMax = acrossMax = -1e300;
    for (const QPointF& p : corners) {
        const double dx = p.x() - origin.x(), dy = p.y() - origin.y();
        // Along the axis (c, -s) on the screen; across it (s, c), its right.
        const double along = dx * c - dy * s;
        const double across = dx * s + dy * c;
        alongMin = std::min(alongMin, along);
        alongMax = std::max(alongMax, along);
        acrossMin = std::min(acrossMin, across);
        acrossMax = std::max(acrossMax, across);
    }
    return true;
}

// Gives the directions in which a ring around centre can meet rect. The window stays marked none
// until the ring is known to reach it.
DXAngleWindow DXAngleWindow::Of(QPointF centre, double innerRadius, double outerRadius, const QRectF& rect)
{
    DXAngleWindow window;
    if (rect.isEmpty() || !std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return window;
    // Each term is 0 when the centre lies within the rectangle's extent on that axis. For a
    // rectangle from 0 to 100 both ways and a centre at (-30, -40) the nearest distance is 50, so
    // a ring with outer radius 40 misses it.
    const double dx = std::max({rect.left() - centre.x(), 0.0, centre.x() - rect.right()});
    const double dy = std::max({rect.top() - centre.y(), 0.0, centre.y() - rect.bottom()});
    const double nearest = std::hypot(dx, dy);
    double farthest = 0;
    const QPointF corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    for (const QPointF& p : corners)
        farthest = std::max(farthest, std::hypot(p.x() - centre.x(), p.y() - centre.y()));
    if (outerRadius < nearest || innerRadius > farthest)
        return window;
    window.none = false;
    // A centre inside the rectangle or on its edge can see it in every direction.
    if (nearest == 0) {
        window.full = true;
        window.to = DX_2PI;
        return window;
    }
    // Seen from outside, the rectangle spans less than half a turn.
    const double middle = GetAdjustAtanAngle(centre, rect.center());
    double low = 0, high = 0;
    for (const QPointF& p : corners) {
        // Angles are compared relative to the middle direction and brought into half a turn either
        // way, or the jump at a full turn would spoil the minimum and maximum: a corner at 350
        // degrees with the middle at 10 counts as -20, not 340. The resulting limits may therefore
        // lie below 0 or above a full turn.
        double rel = GetAdjustAtanAngle(centre, p) - middle;
        while (rel > DX_PI)
            rel -= DX_2PI;
        while (rel <= -DX_PI)
            rel += DX_2PI;
        low = std::min(low, rel);
        high = std::max(high, rel);
    }
    window.from = middle + low;
    window.to = middle + high;
    return window;
}

// Returns the tick numbers from 0 to count, both included, that fall in the window, as ascending
// ranges without overlap. For a first tick at 90 degrees, steps of 10, count 18 and a window from
// 22 to 45, the quotients 4.5 and 6.8 give 5 to 6, the ticks at 40 and 30 degrees.
QVector<QPair<qint64, qint64>> DXAngleWindow::Indices(double a0, double d, qint64 count) const
{
    QVector<QPair<qint64, qint64>> ranges;
    if (none || count < 0 || !(d > 0) || !std::isfinite(a0))
        return ranges;
    if (full) {
        ranges.append({0, count});
        return ranges;
    }
    // The directions run from a0 down to a0 - count * d; the window is
    // tried at every turn that can meet them.
    const double lowest = a0 - double(count) * d;
    const double kFirst = std::floor((lowest - to) / DX_2PI), kLast = std::ceil((a0 - from) / DX_2PI);
    for (double k = kFirst; k <= kLast && k - kFirst < 8; ++k) {
        const double lo = from + k * DX_2PI, hi = to + k * DX_2PI;
        qint64 first = 0, last = 0;
        // a0 - i d in [lo, hi]  <=>  i in [(a0 - hi) / d, (a0 - lo) / d]
        if (DXIndexRange(0, 1, count + 1, (a0 - hi) / d, (a0 - lo) / d, first, last))
            ranges.append({first, last});
    }
    // Overlapping or adjoining ranges are joined, so no tick is drawn twice: 0 to 5 and 6 to 9
    // become 0 to 9.
    std::sort(ranges.begin(), ranges.end());
    QVector<QPair<qint64, qint64>> merged;
    for (const auto& r : ranges) {
        if (!merged.isEmpty() && r.first <= merged.last().second + 1)
            merged.last().second = std::max(merged.last().second, r.second);
        else
            merged.append(r);
    }
    return merged;
}

// Takes start and sweep in clockwise degrees, while the window counts counter-clockwise in
// radians.
void DXDrawArcInWindow(QPainter& painter, QPointF centre, double radius, double start, double sweep,
                       const DXAngleWindow& window)
{
    if (window.none || !(radius > 0) || !std::isfinite(start) || !std::isfinite(sweep))
        return;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Turns a backward arc into the same arc run forward: 30 with sweep -50 becomes -20 with sweep
    // 50.
    if (sweep < 0) {
        start += sweep;
        sweep = -sweep;
    }
    sweep = std::min(sweep, 360.0);
    if (window.full) {
        DxQtCorrect_Painter_drawArc(painter, box, start, sweep);
        return;
    }
    // Counter-clockwise degrees (y up): the arc runs from low to low + sweep.
    const double low = std::fmod(std::fmod(-(start + sweep), 360.0) + 360.0, 360.0);
    const double from = window.from * 180 / DX_PI, to = window.to * 180 / DX_PI;
    // The arc may run past 360 and the window may lie a turn away, so it is tried at several
    // turns. An arc from 330 to 380 and a window from 10 to 30 meet at turn 1, from 370 to 380. Up
    // to the wrap an arc can be seen in two pieces, each drawn by itself.
    for (int turn = -1; turn <= 2; ++turn) {
        const double p = std::max(low, from + 360.0 * turn), q = std::min(low + sweep, to + 360.0 * turn);
        if (p < q)
            DxQtCorrect_Painter_drawArc(painter, box, -q, q - p);
    }
}
