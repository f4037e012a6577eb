// Compiles a curve expression of 30 operators with one variable once and
// evaluates it 100,000 times, beside the same expression in muparser.
#include "tables/runexpr.h"
#include "tables/transexpr.h"

#include <muParser.h>

#include <QString>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {
const char *const kExpr =
    "0.5*x*x*x - 2*x*x + 3*x - 1 + sin(2*x)*cos(x/3) + exp(-x*x/8)*4"
    " - sqrt(abs(x)+1)/2 + ln(x*x+1)*0.3 - x/(x*x+2) + tanh(x)";
constexpr int kRuns = 100000;
constexpr int kRepeats = 5;   // best of, against noise

using Clock = std::chrono::steady_clock;

// Counts characters, not parsed operators, so the unary minus in exp(-x*x/8) is one of the 30
// found in kExpr. A literal such as 1e-5 would add one too.
int countOperators(const char *s)
{
    int n = 0;
    for (; *s; ++s)
        if (*s == '+' || *s == '-' || *s == '*' || *s == '/')
            ++n;
    return n;
}

// Cycles through 1000 points in steps of 0.01: i = 0 gives -5, i = 999 gives 4.99, and i = 1000
// starts again at -5.
double sampleX(int i)
{
    return -5.0 + 10.0 * (i % 1000) / 1000.0;
}
} // namespace

int main()
{
    const QString text = QString::fromLatin1(kExpr);
    CVariableList vars;
    vars.append(CVariable(QStringLiteral("x"), CVariable::TypeNumber));
    char code[CTransExpr::TokenTextSize];
    CTransExpr trans(text.constData(), code);
    trans.m_pVariables = &vars;
    const unsigned short length = trans.Translate();
    // A length of zero means the expression did not compile, so code must not be run.
    if (length == 0) {
        std::printf("compile failed: %s\n", qPrintable(CTransExpr::m_strErr));
        return 1;
    }

    CRunExpr run;
    run.m_pVariables = &vars;
    double muX = 0;
    mu::Parser parser;
    // The parser keeps the address of muX, so a plain assignment to it sets x for the next Eval.
    parser.DefineVar("x", &muX);
    parser.SetExpr(kExpr);

    // Both compute the same curve.
    for (int i = 0; i < 1000; i += 37) {
        // Both evaluators must get the same x before either runs; 28 points are compared, and the
        // first Eval here also does muparser's parsing ahead of the timed loops.
        vars[0].m_value.dValue = muX = sampleX(i);
        tagValue v;
        run.CalcExpr(code, length, v);
        const double m = parser.Eval();
        // The tolerance is absolute near zero and relative for large values: m = 99 allows a
        // difference of 1e-7.
        if (std::fabs(v.dValue - m) > 1e-9 * (1 + std::fabs(m))) {
            std::printf("results differ at x=%g: %.17g vs %.17g\n", muX, v.dValue, m);
            return 1;
        }
    }

    // The sums are printed at the end, which keeps the compiler from dropping the evaluations.
    double bestOwn = 1e300, bestMu = 1e300, sinkOwn = 0, sinkMu = 0;
    for (int rep = 0; rep < kRepeats; ++rep) {
        auto t0 = Clock::now();
        // Both timed loops include the cost of sampleX, which draws the ratio slightly towards 1.
        for (int i = 0; i < kRuns; ++i) {
            vars[0].m_value.dValue = sampleX(i);
            tagValue v;
            run.CalcExpr(code, length, v);   // as curves run their stored code
            sinkOwn += v.dValue;
        }
        auto t1 = Clock::now();
        for (int i = 0; i < kRuns; ++i) {
            muX = sampleX(i);
            sinkMu += parser.Eval();
        }
        auto t2 = Clock::now();
        bestOwn = std::min(bestOwn, std::chrono::duration<double, std::milli>(t1 - t0).count());
        bestMu = std::min(bestMu, std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    std::printf("expression: %d operators, %u bytes of code\n", countOperators(kExpr), length);
    // Milliseconds times 1e6 are nanoseconds: 25 ms over 100000 runs is 250 ns each.
    std::printf("CRunExpr:  %8.2f ms for %d evaluations (%.1f ns each)\n", bestOwn, kRuns,
                bestOwn * 1e6 / kRuns);
    std::printf("muparser:  %8.2f ms for %d evaluations (%.1f ns each)\n", bestMu, kRuns,
                bestMu * 1e6 / kRuns);
    std::printf("ratio muparser / CRunExpr: %.2f (above 1: CRunExpr is faster)\n", bestMu / bestOwn);
    std::printf("checksums %.6g %.6g\n", sinkOwn, sinkMu);
    return 0;
}
