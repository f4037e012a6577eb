#ifndef BENCHTIMER_H
#define BENCHTIMER_H

// The best time of `repeats` runs of f, in milliseconds: the best, since the
// noise of a shared machine only ever adds.

#include <algorithm>
#include <chrono>

template <typename F>
double BenchBestMs(int repeats, F&& f)
{
    using Clock = std::chrono::steady_clock;
    double ms = 1e300;
    for (int r = 0; r < repeats; ++r) {
        const auto t0 = Clock::now();
        f();
        ms = std::min(ms, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return ms;
}

#endif // BENCHTIMER_H
