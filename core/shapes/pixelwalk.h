#ifndef PIXELWALK_H
#define PIXELWALK_H

// Ticks, grid lines and labels at many positions along a line drawn with at
// most one per device pixel: the work follows the pixels that show, not
// the number of positions.

#include "foundation/geometryhelpers.h"

#include <QtCore/QtGlobal>

#include <algorithm>
#include <cmath>

// Visits the indices j in [first, last] of positions pos(j) (device
// pixels, growing by step > 0 per index) that fall within [lo, hi], at most
// one per pixel: f(j, jEnd, x) with x = trunc(pos(j)) and [j, jEnd] the
// indices that land on that pixel. The work is bounded by the span of
// pixels, however many indices there are.
template <typename Pos, typename F>
inline void DXForEachPixel(qint64 first, qint64 last, double step, double lo, double hi, Pos&& pos, F&& f)
{
    if (first > last || !(step > 0) || !std::isfinite(step) || !(lo <= hi))
        return;
    const double base = pos(0);
    auto at = [&](qint64 j) { return std::trunc(pos(j)); };
    if (step >= 1) {
        const qint64 j0 = std::max<qint64>(first, qint64(std::floor((lo - base) / step)) - 2);
        const qint64 j1 = std::min<qint64>(last, qint64(std::ceil((hi - base) / step)) + 2);
        for (qint64 j = j0; j <= j1; ++j) {
            const double x = at(j);
            if (x >= lo && x <= hi)
                f(j, j, DXTruncToInt(x));
        }
        return;
    }
    // The first index whose pixel is at least x.
    auto firstAt = [&](double x) {
        qint64 j = std::min<qint64>(last + 1, std::max<qint64>(first, qint64(std::ceil((x - base) / step))));
        while (j > first && at(j - 1) >= x)
            --j;
        while (j <= last && at(j) < x)
            ++j;
        return j;
    };
    const double x0 = std::max(std::ceil(lo), at(first)), x1 = std::min(std::floor(hi), at(last));
    qint64 j = firstAt(x0);
    for (double x = x0; x <= x1 && j <= last; ++x) {
        const qint64 next = firstAt(x + 1);
        if (at(j) == x)
            f(j, next - 1, DXTruncToInt(x));
        j = next;
    }
}

#endif // PIXELWALK_H
