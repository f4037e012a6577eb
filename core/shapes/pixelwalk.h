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
    // An index near a position, within [first, last + 1].
    auto indexNear = [&](double v) {
        const double j = std::ceil((v - base) / step);
        if (!(j > double(first)))
            return first;
        return j >= double(last + 1) ? last + 1 : qint64(j);
    };
    // The first index whose pixel is at least x: positions that truncate
    // (many indices on one pixel) make the estimate rough, so it is
    // narrowed by bisection, not by walking index by index.
    auto firstAt = [&](double x) {
        const qint64 end = last + 1;
        auto reaches = [&](qint64 j) { return j == end || at(j) >= x; };
        const qint64 guess = indexNear(x);
        qint64 lo = first, hi = end;
        if (reaches(guess)) {
            if (guess == first || !reaches(guess - 1))
                return guess;
            hi = guess - 1;
        } else {
            lo = guess + 1;
        }
        while (lo < hi) {
            const qint64 mid = lo + (hi - lo) / 2;
            if (reaches(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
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
