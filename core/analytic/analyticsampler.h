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

// The parameters of a walk over [start, end]: start, then start + step and
// each step after it up to exactly end.
class DXCurveParams
{
public:
    DXCurveParams(double start, double end, double step) : m_end(end), m_step(step), m_next(start) {}

    bool More() const { return m_more; }

    // The next parameter (call only while More()).
    double Next()
    {
        const double s = m_next;
        if (m_first) {
            // After the start, a range shorter than one step has no more.
            m_first = false;
            m_more = !(m_end < s + m_step);
            m_next = s + m_step;
        } else if (s >= m_end) {
            m_more = false;
        } else {
            // The last sample lies exactly at the end, also when a step
            // adds nothing to a large sample.
            const double next = std::min(m_end, s + m_step);
            m_next = next > s ? next : m_end;
        }
        return s;
    }

private:
    const double m_end, m_step;
    double m_next;
    bool m_first = true, m_more = true;
};

// Samples are evaluated kDxCurveBatch at a time, from the first: the same
// batches give the same values, wherever and in whatever order they are
// evaluated.
constexpr int kDxCurveBatch = 64;

// GetYs over the n samples of s, in batches from the first.
inline void DXEvaluateSamples(CAnalyticGeometryArgu& argu, const double* s, int n, double* first, double* second,
                              int* count)
{
    for (int k = 0; k < n; k += kDxCurveBatch)
        argu.GetYs(s + k, std::min(kDxCurveBatch, n - k), first + k, second + k, count + k);
}

// The samples of a walk, evaluated a batch at a time: the parameters of
// DXCurveParams, the same samples in the same order as one by one.
class DXCurveSamples
{
public:
    DXCurveSamples(CAnalyticGeometryArgu& argu, double start, double end, double step)
        : m_argu(argu), m_params(start, end, step)
    {
    }

    // The next sample's parameter, its values and their count.
    double Next(double& first, double& second, int& count)
    {
        if (m_at == m_size)
            Fill();
        first = m_first[m_at];
        second = m_second[m_at];
        count = m_count[m_at];
        return m_s[m_at++];
    }

private:
    void Fill()
    {
        m_at = m_size = 0;
        while (m_size < kDxCurveBatch && m_params.More())
            m_s[m_size++] = m_params.Next();
        DXEvaluateSamples(m_argu, m_s, m_size, m_first, m_second, m_count);
    }

    CAnalyticGeometryArgu& m_argu;
    DXCurveParams m_params;
    int m_at = 0, m_size = 0;
    double m_s[kDxCurveBatch], m_first[kDxCurveBatch], m_second[kDxCurveBatch];
    int m_count[kDxCurveBatch];
};

// The pen's side of a walk: each sample, in the walk's order, turned into
// pen steps (penStep(abscissa, value, move): a move starts a new piece at
// the point, otherwise the pen draws to it). For a parametric kind the
// abscissa is the second value of each sample.
class DXCurvePen
{
public:
    explicit DXCurvePen(bool parametric) : m_parametric(parametric) {}

    // The walk's first sample, at start.
    template <class PenStep>
    void Start(double start, double first, double second, int count, PenStep& penStep)
    {
        m_prev = m_parametric ? second : start;
        m_p1 = first;
        m_p2 = second;
        m_pc = count;
        if (count == 1)
            penStep(m_prev, first, true);
    }

    // Each sample after it; broken: the parameters break between the
    // sample before and this one.
    template <class PenStep>
    void Take(double s, double q1, double q2, int count, bool broken, PenStep& penStep)
    {
        const double now = m_parametric ? q2 : s;
        const double prev = m_prev, p1 = m_p1, p2 = m_p2;
        const int pc = m_pc;
        auto lerp = [](double a, double b, int i, int n) { return n > 1 ? a + i * (b - a) / (n - 1) : a; };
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
        m_prev = now;
        m_p1 = q1;
        m_p2 = q2;
        m_pc = count;
    }

private:
    const bool m_parametric;
    double m_prev = 0, m_p1 = 0, m_p2 = 0; // the sample before
    int m_pc = 0;
};

// A walk's samples over [start, end] in order, each with whether the
// parameters break between the sample before and it (never the first);
// Over() once the last is taken. A range shorter than one step has only
// its start.
class DXCurveWalk
{
public:
    DXCurveWalk(CAnalyticGeometryArgu& argu, double start, double end, double step)
        : m_argu(argu), m_samples(argu, start, end, step), m_start(start), m_end(end), m_step(step)
    {
    }

    bool Over() const { return m_over; }

    // The next sample's parameter, its values and their count (call only
    // while not Over()).
    void Next(double& s, double& first, double& second, int& count, bool& broken)
    {
        s = m_samples.Next(first, second, count);
        broken = !m_first && m_argu.CheckBreak(s - m_step, s);
        m_over = m_first ? m_end < m_start + m_step : s >= m_end;
        m_first = false;
    }

private:
    CAnalyticGeometryArgu& m_argu;
    DXCurveSamples m_samples;
    const double m_start, m_end, m_step;
    bool m_first = true, m_over = false;
};

// Calls penStep(abscissa, value, move) for every pen step of the walk over
// [start, end] (DXCurvePen); penWidth is the pen's width in device pixels.
template <class PenStep>
void DXSampleCurve(CAnalyticGeometryArgu& argu, double start, double end, double step, double penWidth,
                   PenStep&& penStep)
{
    step = DXCurveStep(step, start, end, penWidth);
    if (!(step > 0) || !(start <= end))
        return;
    DXCurveWalk walk(argu, start, end, step);
    DXCurvePen pen(argu.IsParametric());
    double s = 0, q1 = 0, q2 = 0;
    int count = 0;
    bool broken = false;
    walk.Next(s, q1, q2, count, broken);
    pen.Start(start, q1, q2, count, penStep);
    while (!walk.Over()) {
        walk.Next(s, q1, q2, count, broken);
        pen.Take(s, q1, q2, count, broken, penStep);
    }
}

#endif // ANALYTICSAMPLER_H
