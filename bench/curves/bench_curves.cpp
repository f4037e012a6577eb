// A default coordinate system with 12 curves (x*x, sin(x)/x, a parametric
// curve on t in [-1000, 1000], a polar curve and the eight fixed forms)
// painted into a 1920 x 1080 image at 100 % and 400 %: milliseconds and
// samples per paint, beside the samples of the typed curves evaluated with
// muparser in the same run; then each of them alone, with a parametric
// curve on t in [-5, 131072] (x = t*cos(t), y = abs(t)/(2+t*t)) and a polar
// curve of a function the evaluator checks (r = 1+int(w), w in [0, 2 pi]),
// at 100, 400 and 800 %, each beside its samples evaluated with muparser;
// and a system of 1 mm ticks with 99 minor steps and all four grids. The
// goal: the 12 curves painted in at most 3 times their muparser time, and
// every curve alone within 16 ms at any zoom.
//
// "first" is the paint of curves never painted before (new objects for
// every repeat: what a change of the curve, of its system or of the zoom
// costs); "again" the paint of the same curves, unchanged, once more (the
// page drawn again for another object's change, or scrolled with the curve
// in view), where a curve of many vertices lays the picture it kept.
//
//   bench_curves [text]    only the single curves whose name holds text
//   bench_curves --dump DIR [text]
//                          also writes each first paint and paint again
//                          to DIR as PNG, for comparing pictures
#include "analytic/analyticcoordinate.h"
#include "analytic/analyticcurve.h"
#include "analytic/analyticexprargu.h"
#include "analytic/analyticsampler.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "tables/transexpr.h"

#include <muParser.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRepeats = 5; // best of, against noise

using Coordinate = CDrawObject_Geometry_Analytic_Coordinate;
using Curve = CDrawObject_Geometry_Analytic_Define;

QByteArray compile(const char* text, const char* variable)
{
    CVariableList vars;
    vars.append(CVariable(QString::fromLatin1(variable), CVariable::TypeNumber));
    QByteArray code;
    CTransExpr::ValidateStoredCode(code, QString::fromLatin1(text), &vars);
    return code;
}

template <class T>
T* add(CDXDraTypesetArea& root, std::vector<std::unique_ptr<CDrawObject>>& owned, int id)
{
    owned.emplace_back(DXCreateDrawObject(id));
    CDrawObject* o = owned.back().get();
    o->m_pParent = root.GetRootTextArea();
    o->SetTextRelation(0x40);
    o->m_nAnchorLine = -1;
    o->m_nX = 1000;
    o->m_nY = 1000;
    return static_cast<T*>(o);
}

double bestOf(const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < kRepeats; ++i) {
        const auto t0 = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return best;
}

// Where --dump writes the pictures of the paints (none when empty).
QString g_dumpDir;

void dump(const QImage& image, const std::string& name)
{
    if (g_dumpDir.isEmpty())
        return;
    QString file = QString::fromStdString(name);
    for (QChar& c : file)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    image.save(g_dumpDir + QLatin1Char('/') + file + QStringLiteral(".png"));
}

void paintOnce(QImage& image, const std::function<void(QPainter&)>& draw)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
}

// The best of the first paints, each of a scene made anew (untimed), and
// the best of the paints of the last scene again.
struct Paints
{
    double first, again;
};
template <class Scene>
Paints paint(const std::function<std::unique_ptr<Scene>()>& make, const std::function<void(Scene&, QPainter&)>& draw,
             const std::string& name)
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    std::unique_ptr<Scene> scene;
    double first = 1e300;
    for (int i = 0; i < kRepeats; ++i) {
        scene = make();
        const auto t0 = Clock::now();
        paintOnce(image, [&](QPainter& p) { draw(*scene, p); });
        first = std::min(first, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    dump(image, name + "-first");
    const double again = bestOf([&] { paintOnce(image, [&](QPainter& p) { draw(*scene, p); }); });
    dump(image, name + "-again");
    return {first, again};
}

// The samples one paint of a curve takes, counted by the same walk.
long samples(Curve* curve, Coordinate* c)
{
    double start = 0, end = 0, low = 0, high = 0;
    if (!curve->GetArgu()->GetDrawRange(start, end, low, high, c))
        return 0;
    const double step = DXCurveStep(Curve::PixelStep(c), start, end);
    return step > 0 ? long(std::floor((end - start) / step)) + 2 : 0;
}

// The typed curves' expressions in muparser, over the samples their
// curves take.
struct MuCurve
{
    const char* expression[2];
    const char* variable;
    double start, step;
    long count;
};

double muparserRun(const std::vector<MuCurve>& curves, double& sink)
{
    return bestOf([&] {
        for (const MuCurve& m : curves) {
            double v = 0;
            mu::Parser parsers[2];
            for (int i = 0; i < 2 && m.expression[i]; ++i) {
                parsers[i].DefineVar(m.variable, &v);
                // The evaluator's int: the whole number at or below.
                parsers[i].DefineFun("int", static_cast<double (*)(double)>(std::floor));
                parsers[i].SetExpr(m.expression[i]);
            }
            for (long k = 0; k < m.count; ++k) {
                v = m.start + double(k) * m.step;
                // Values past the curve's domain (sin(x)/x at 0) would
                // make the printed checksum not a number.
                for (int i = 0; i < 2 && m.expression[i]; ++i) {
                    const double y = parsers[i].Eval();
                    if (std::isfinite(y))
                        sink += y;
                }
            }
        }
    });
}

// One curve on a system of its own, as the single-curve table sets it up.
struct Single
{
    const char* name;
    int id;
    const char* expression[2];
    const char* variable;
    double min, max;
};

// A system and its curves at a zoom.
struct Scene
{
    CDXDraTypesetArea root;
    std::vector<std::unique_ptr<CDrawObject>> owned;
    Coordinate* c = nullptr;
    std::vector<Curve*> curves;

    explicit Scene(double zoom)
    {
        root.m_dZoom = zoom;
        c = add<Coordinate>(root, owned, 700);
    }
    ~Scene()
    {
        for (Curve* curve : curves)
            curve->m_arrDeriveParent.clear();
    }
    Curve* Add(int id)
    {
        Curve* curve = add<Curve>(root, owned, id);
        curve->m_arrDeriveParent.append(c);
        curves.push_back(curve);
        return curve;
    }
    void Draw(QPainter& p, bool system)
    {
        p.translate(-root.LogicCoordToDeviceCoord(QPoint(0, 0)));
        if (system)
            c->Draw(p);
        for (Curve* curve : curves)
            curve->Draw(p);
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int arg = 1;
    if (argc > 2 && QByteArray(argv[1]) == "--dump") {
        g_dumpDir = QString::fromLocal8Bit(argv[2]);
        arg = 3;
    }
    const QByteArray only = argc > arg ? QByteArray(argv[arg]) : QByteArray();
    if (only.isEmpty())
        std::printf("zoom  first ms  again ms  samples  | muparser ms for the typed curves' samples\n");
    for (double zoom : {1.0, 4.0}) {
        if (!only.isEmpty())
            break;
        auto make = [zoom] {
            auto scene = std::make_unique<Scene>(zoom);
            for (int id : {761, 761, 763, 762, 702, 711, 712, 713, 720, 721, 722, 723})
                scene->Add(id);
            std::vector<Curve*>& curves = scene->curves;
            static_cast<CAnalyticGeometryArgu_DigitalCurve*>(curves[0]->GetArgu())->SetCode(0, compile("x*x", "x"));
            static_cast<CAnalyticGeometryArgu_DigitalCurve*>(curves[1]->GetArgu())->SetCode(0, compile("sin(x)/x", "x"));
            auto* parametric = static_cast<CAnalyticGeometryArgu_EquationCurve*>(curves[2]->GetArgu());
            parametric->m_dMin = -1000;
            parametric->m_dMax = 1000;
            parametric->SetCode(0, compile("3*sin(t)", "t"));
            parametric->SetCode(1, compile("2*cos(t*1.5)", "t"));
            auto* polar = static_cast<CAnalyticGeometryArgu_PolarCurve*>(curves[3]->GetArgu());
            polar->m_dMin = 0;
            polar->m_dMax = 2;
            polar->SetCode(0, compile("1+cos(w)", "w"));
            return scene;
        };
        const std::unique_ptr<Scene> scene = make();
        Coordinate* c = scene->c;
        const std::vector<Curve*>& curves = scene->curves;
        long total = 0;
        for (Curve* curve : curves)
            total += samples(curve, c);
        const Paints ms = paint<Scene>(make, [](Scene& s, QPainter& p) { s.Draw(p, true); },
                                       "twelve-" + std::to_string(int(zoom * 100)));
        std::vector<MuCurve> mu;
        const char* const exprs[4][2] = {{"x*x", nullptr}, {"sin(x)/x", nullptr}, {"3*sin(t)", "2*cos(t*1.5)"},
                                        {"1+cos(w)", nullptr}};
        const char* const vars[4] = {"x", "x", "t", "w"};
        for (int i = 0; i < 4; ++i) {
            double start = 0, end = 0, low = 0, high = 0;
            curves[size_t(i)]->GetArgu()->GetDrawRange(start, end, low, high, c);
            const double step = DXCurveStep(Curve::PixelStep(c), start, end);
            mu.push_back({{exprs[i][0], exprs[i][1]}, vars[i], start, step, samples(curves[size_t(i)], c)});
        }
        double sink = 0;
        const double muMs = muparserRun(mu, sink);
        long typed = 0;
        for (const MuCurve& m : mu)
            typed += m.count;
        std::printf("%3.0f %%  %8.2f  %8.2f  %7ld  | %8.2f for %ld samples (checksum %.4g)\n", zoom * 100, ms.first,
                    ms.again, total, muMs, typed, sink);
    }

    // Each curve alone, beside muparser over its samples (the fixed forms
    // have no expression: their column stays empty).
    const Single singles[] = {
        {"x*x", 761, {"x*x", nullptr}, "x", -5, 5},
        {"sin(x)/x", 761, {"sin(x)/x", nullptr}, "x", -5, 5},
        {"x(t) y(t), t -1000..1000", 763, {"3*sin(t)", "2*cos(t*1.5)"}, "t", -1000, 1000},
        {"x(t) y(t), t -5..131072", 763, {"t*cos(t)", "abs(t)/(2+t*t)"}, "t", -5, 131072},
        {"r = 1+cos(w)", 762, {"1+cos(w)", nullptr}, "w", 0, 2},
        {"r = 1+int(w)", 762, {"1+int(w)", nullptr}, "w", 0, 2},
        {"line", 702, {nullptr, nullptr}, nullptr, 0, 0},
        {"parabola", 711, {nullptr, nullptr}, nullptr, 0, 0},
        {"ellipse", 712, {nullptr, nullptr}, nullptr, 0, 0},
        {"hyperbola", 713, {nullptr, nullptr}, nullptr, 0, 0},
        {"exp/log", 720, {nullptr, nullptr}, nullptr, 0, 0},
        {"sin/cos", 721, {nullptr, nullptr}, nullptr, 0, 0},
        {"arcsin/arccos", 722, {nullptr, nullptr}, nullptr, 0, 0},
        {"tan family", 723, {nullptr, nullptr}, nullptr, 0, 0},
    };
    std::printf("\n%-26s %5s %9s %9s %8s %12s\n", "one curve alone", "zoom", "first ms", "again ms", "samples",
                "muparser ms");
    double worstFirst = 0, worstAgain = 0;
    std::string worstFirstWhere, worstAgainWhere;
    for (const Single& one : singles) {
        if (!only.isEmpty() && !QByteArray(one.name).contains(only))
            continue;
        for (double zoom : {1.0, 4.0, 8.0}) {
            auto make = [&one, zoom] {
                auto scene = std::make_unique<Scene>(zoom);
                Curve* curve = scene->Add(one.id);
                if (one.expression[0]) {
                    auto* typed = static_cast<CAnalyticGeometryArgu_Typed*>(curve->GetArgu());
                    typed->m_dMin = one.min;
                    typed->m_dMax = one.max;
                    for (int i = 0; i < 2 && one.expression[i]; ++i)
                        typed->SetCode(i, compile(one.expression[i], one.variable));
                }
                return scene;
            };
            const std::unique_ptr<Scene> scene = make();
            Curve* curve = scene->curves[0];
            Coordinate* c = scene->c;
            const Paints ms = paint<Scene>(make, [](Scene& s, QPainter& p) { s.Draw(p, false); },
                                           std::string(one.name) + "-" + std::to_string(int(zoom * 100)));
            const long n = samples(curve, c);
            double muMs = 0;
            if (one.expression[0]) {
                double start = 0, end = 0, low = 0, high = 0;
                curve->GetArgu()->GetDrawRange(start, end, low, high, c);
                const double step = DXCurveStep(Curve::PixelStep(c), start, end);
                double sink = 0;
                muMs = muparserRun({{{one.expression[0], one.expression[1]}, one.variable, start, step, n}}, sink);
            }
            std::printf("%-26s %4.0f%% %9.2f %9.2f %8ld %12s\n", one.name, zoom * 100, ms.first, ms.again, n,
                        one.expression[0] ? QByteArray::number(muMs, 'f', 2).constData() : "");
            const std::string where = std::string(one.name) + " at " + std::to_string(int(zoom * 100)) + " %";
            if (ms.first > worstFirst) {
                worstFirst = ms.first;
                worstFirstWhere = where;
            }
            if (ms.again > worstAgain) {
                worstAgain = ms.again;
                worstAgainWhere = where;
            }
        }
    }
    std::printf("worst curve alone: first %.2f ms (%s), again %.2f ms (%s)\n\n", worstFirst, worstFirstWhere.c_str(),
                worstAgain, worstAgainWhere.c_str());
    if (!only.isEmpty())
        return 0;

    CDXDraTypesetArea root;
    std::vector<std::unique_ptr<CDrawObject>> owned;
    auto* fine = add<Coordinate>(root, owned, 700);
    fine->m_nXTickSpace = fine->m_nYTickSpace = 100;
    fine->m_nXMinorCount = fine->m_nYMinorCount = 99;
    for (tagPropertyLine* grid : {&fine->m_lineXGrid, &fine->m_lineYGrid, &fine->m_lineXSmallGrid, &fine->m_lineYSmallGrid})
        grid->m_nStyle = 1;
    const QPoint origin = root.LogicCoordToDeviceCoord(QPoint(0, 0));
    for (double zoom : {1.0, 4.0}) {
        root.m_dZoom = zoom;
        QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        const double ms = bestOf([&] {
            paintOnce(image, [&](QPainter& p) {
                p.translate(-origin);
                fine->Draw(p);
            });
        });
        dump(image, "fine-grid-" + std::to_string(int(zoom * 100)));
        std::printf("1 mm ticks, 99 minor steps, grids at %3.0f %%: %8.2f ms\n", zoom * 100, ms);
    }
    return 0;
}
