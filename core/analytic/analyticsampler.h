#ifndef ANALYTICSAMPLER_H
#define ANALYTICSAMPLER_H

// The walk along a curve's sample variable: one sample per step from the
// start of the drawable range to exactly its end, turned into pen steps.
// Branches that open, split, merge or close are joined; a pole the
// parameters report, or a sample with no value, lifts the pen.

#include "analytic/analyticargu.h"

#include <algorithm>
#include <cmath>

// The most samples one paint takes with a pen of one pixel: a longer range
// is walked in larger steps, so that no range or zoom can make a paint
// without end.
constexpr double kDxMaxCurveSamples = 1 << 18;

// The step of a walk over [start, end] that takes at most the sample cap;
// 0 when there is nothing to walk. Each step strokes about as many pixels as
// the pen is wide, so a wider pen (in device pixels) takes fewer samples.
inline double DXCurveStep(double step, double start, double end, double penWidth = 1.0)
{
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(start) || !std::isfinite(end))
        return 0;
    const double cap = kDxMaxCurveSamples / (penWidth > 1 ? std::min(penWidth, kDxMaxCurveSamples) : 1.0);
    return std::max(step, (end - start) / cap);
}

// Calls penStep(abscissa, value, move) for every pen step: a move starts a new
// piece at the point, otherwise the pen draws to it; penWidth is the pen's
// width in device pixels. For a parametric kind
// the abscissa is the second value of each sample.
template <class PenStep>
void DXSampleCurve(CAnalyticGeometryArgu& argu, double start, double end, double step, double penWidth,
                   PenStep&& penStep)
{
    step = DXCurveStep(step, start, end, penWidth);
    if (!(step > 0) || !(start <= end))
        return;
    const bool parametric = argu.IsParametric();
    double p1 = 0, p2 = 0;
    int pc = argu.GetY(p1, p2, start);
    double prev = parametric ? p2 : start;
    if (pc == 1)
        penStep(prev, p1, true);
    if (end < start + step)
        return;
    auto lerp = [](double a, double b, int i, int n) { return n > 1 ? a + i * (b - a) / (n - 1) : a; };
    for (double s = start + step;;) {
        double q1 = 0, q2 = 0;
        const int count = argu.GetY(q1, q2, s);
        const double now = parametric ? q2 : s;
        const bool broken = argu.CheckBreak(s - step, s);
        if (count > 0 && pc > 0 && !broken && (pc == 1 || count == pc)) {
            for (int i = 0; i < count; ++i) {
                if (pc == 1 && count == 1) {
                    penStep(now, q1, false);
                } else if (pc == 1) {
                    penStep(prev, p1, true);
                    penStep(now, lerp(q1, q2, i, count), false);
                } else {
                    penStep(prev, lerp(p1, p2, i, pc), true);
                    penStep(now, lerp(q1, q2, i, count), false);
                }
            }
        } else if (count == 1 && pc >= 2 && !broken) {
            // The two branches join into one.
            for (int i = 0; i < pc; ++i) {
                penStep(prev, lerp(p1, p2, i, pc), true);
                penStep(now, q1, false);
            }
        } else if (count == 1) {
            penStep(now, q1, true);
        } else if (pc == 0 && count == 2) {
            // A vertical stroke opens the two branches.
            penStep(now, q1, true);
            penStep(now, q2, false);
        } else if (pc == 2 && count == 0) {
            // ... and one at the new abscissa closes them.
            penStep(now, p1, true);
            penStep(now, p2, false);
        }
        prev = now;
        p1 = q1;
        p2 = q2;
        pc = count;
        if (s >= end)
            break;
        // The last sample lies exactly at the end, also when a step adds
        // nothing to a large sample.
        const double next = std::min(end, s + step);
        s = next > s ? next : end;
    }
}

#endif // ANALYTICSAMPLER_H
