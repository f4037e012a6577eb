// The curve objects on a coordinate system: their birth through the root
// with the system selected (kept only on OK), one vertex per device pixel
// with the last exactly at the range end, the pen lifted outside the axis
// box, at poles and where no value exists, the point and the straight
// line, hits, copies, records 2001 in both flavours, paints that end, and
// reviewed pictures of one curve of each class at two zooms.
#include "../../geometry/constructionfixture.h"

#include "../../../common/recordingpainter.h"
#include "../../../common/referenceimage.h"
#include "../../../common/testfonts.h"
#include "runmodal.h"

#include "analytic/analyticcoordinate.h"
#include "analytic/analyticcurve.h"
#include "analytic/analyticexprargu.h"
#include "analytic/analyticsampler.h"
#include "analytic/propertygeometryanalytic.h"
#include "properties/dxvalidator.h"
#include "properties/propertyfill.h"
#include "windows/dxconfig.h"
#include "document/commanddialogs.h"
#include "properties/dxcoredialogs.h"
#include "document/propertydialoghandle.h"
#include "tables/transexpr.h"

#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

using Coordinate = CDrawObject_Geometry_Analytic_Coordinate;
using Curve = CDrawObject_Geometry_Analytic_Define;

namespace {

const int kCurveIds[] = {701, 702, 711, 712, 713, 720, 721, 722, 723, 761, 762, 763};

QByteArray compile(const QString& text, const QString& variable)
{
    CVariableList vars;
    vars.append(CVariable(variable, CVariable::TypeNumber));
    QByteArray code;
    CTransExpr::ValidateStoredCode(code, text, &vars);
    return code;
}

// Code compiled with the variables named: a document's stored code may
// read a name the curve has no variable of.
QByteArray compileWith(const QString& text, const QStringList& names)
{
    CVariableList vars;
    for (const QString& name : names)
        vars.append(CVariable(name, CVariable::TypeNumber));
    QByteArray code;
    CTransExpr::ValidateStoredCode(code, text, &vars);
    return code;
}

// Answers the property dialog with OK or Cancel and counts its runs.
class CAnswerDialogs : public CDXCommandDialogs
{
public:
    struct Handle : CDXPropertyDialogHandle
    {
        explicit Handle(int answer) : m_nAnswer(answer) {}
        int Exec() override { return m_nAnswer; }
        void ReinitPage(int) override {}
        int m_nAnswer;
    };
    explicit CAnswerDialogs(int answer) : m_nAnswer(answer) { Install(this); }
    ~CAnswerDialogs() override { Install(nullptr); }
    bool Provides(Kind kind) const override { return kind == ObjectProperty; }
    CDXPropertyDialogHandle* CreatePropertyDialog(CDrawObject* object) override
    {
        ++m_nRuns;
        auto* curve = dynamic_cast<Curve*>(object);
        m_pSeenParent = curve ? curve->GetCoordinate() : nullptr;
        return new Handle(m_nAnswer);
    }
    int m_nAnswer;
    int m_nRuns = 0;
    Coordinate* m_pSeenParent = nullptr;
};

// The pieces a curve draws on its own system, in device pixels. A curve
// draws a long piece as polylines of 64 samples each (fewer vertices where
// samples on a straight run make one segment), each starting where the
// last ended: those are joined again. (Two branches alternate, and a piece
// after a lifted pen starts elsewhere.)
QVector<QPolygonF> drawn(Curve* curve)
{
    RecordingDevice device;
    {
        QPainter painter(&device);
        curve->Draw(painter, curve->GetCoordinate());
    }
    QVector<QPolygonF> pieces;
    for (const QPolygonF& p : device.engine().polylines) {
        if (!pieces.isEmpty() && pieces.last().size() >= 2 && pieces.last().last() == p.first())
            pieces.last() << p.mid(1);
        else
            pieces << p;
    }
    return pieces;
}

// The most threads of Qt's pool, as they were, given back when it ends.
struct PoolSize
{
    PoolSize() : most(QThreadPool::globalInstance()->maxThreadCount()) {}
    ~PoolSize() { QThreadPool::globalInstance()->setMaxThreadCount(most); }
    const int most;
};

int vertexCount(const QVector<QPolygonF>& pieces)
{
    int n = 0;
    for (const QPolygonF& p : pieces)
        n += p.size();
    return n;
}

// What keeps a drawn polyline from being the one of the samples (empty
// where nothing does): each vertex is a sample, in their order, from the
// first to the last; the samples between two vertices lie on the segment
// joining them (a straight run of whole pixels is one segment), and only
// there.
QString besideTheSamples(const QPolygonF& line, const QVector<QPointF>& samples)
{
    if (line.size() < 2 || line.size() > samples.size())
        return QStringLiteral("%1 vertices for %2 samples").arg(line.size()).arg(samples.size());
    auto text = [](QPointF p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); };
    if (line.first() != samples.first() || line.last() != samples.last())
        return QStringLiteral("ends %1 %2, the samples' %3 %4")
            .arg(text(line.first()), text(line.last()), text(samples.first()), text(samples.last()));
    int vertex = 0;
    for (int i = 1; i < samples.size(); ++i) {
        const QPointF a = line[vertex], b = line[std::min(vertex + 1, line.size() - 1)], p = samples[i];
        const QPointF ab = b - a, ap = p - a;
        const bool onSegment = ab.x() * ap.y() == ab.y() * ap.x() && QPointF::dotProduct(ab, ap) > 0
                               && QPointF::dotProduct(ab, ap) <= QPointF::dotProduct(ab, ab);
        if (!onSegment)
            return QStringLiteral("sample %1 %2 beside the segment from vertex %3 %4")
                .arg(i).arg(text(p)).arg(vertex).arg(text(a));
        if (p == b)
            ++vertex;
    }
    if (vertex != line.size() - 1)
        return QStringLiteral("the samples end at vertex %1 of %2").arg(vertex).arg(line.size());
    return QString();
}

} // namespace

class tst_AnalyticCurves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"))); }
    void init();
    void cleanup();

    void factoryCurves();
    void birthThroughTheRoot_data();
    void birthThroughTheRoot();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void otherTagIsNewerData();

    void onePixelPerVertex_data();
    void onePixelPerVertex();
    void squareLeavesTheBox();
    void rangeShorterThanAStep();
    void tangentBreaksAtPoles();
    void ellipseHalvesMeet();
    void typedWithoutValueLiftsThePen();
    void planGivesTheInterpretersSamples_data();
    void planGivesTheInterpretersSamples();
    void parametricAndPolar();
    void followsItsSystem();
    void verticalLine();
    void pointDot();
    void hitCoversTheAxisBox();
    void copiesAreIndependent();
    void paintsEnd_data();
    void paintsEnd();
    void pointPage_data();
    void pointPage();
    void pointPageValues();
    void linePageForms();
    void linePageLimits();
    void linePageChecksBeforeOk_data();
    void linePageChecksBeforeOk();
    void sinePagePiBox();
    void tangentPageRows();
    void trigonometricPagesCheck_data();
    void trigonometricPagesCheck();
    void trigonometricOkKeepsValues_data();
    void trigonometricOkKeepsValues();
    void parabolaPage();
    void conicPagesExchange();
    void conicPagesCheck_data();
    void conicPagesCheck();

    void referencePictures_data();
    void referencePictures();
    void mergedStepsPaintEverySample_data();
    void mergedStepsPaintEverySample();
    void keptPictureFollowsChanges_data();
    void keptPictureFollowsChanges();
    void keptPictureIsThePlainStrokes_data();
    void keptPictureIsThePlainStrokes();
    void keptPictureOnTheThreadsThePoolLends_data();
    void keptPictureOnTheThreadsThePoolLends();
    void walkOnSeveralThreadsIsTheWalkOnOne_data();
    void typedCurveMissingCode_data();
    void typedCurveMissingCode();
    void walkOnSeveralThreadsIsTheWalkOnOne();
    void samplesWhereTheRootPutsThem_data();
    void samplesWhereTheRootPutsThem();

private:
    QString keptAgainstPlainStrokes(Curve* c, bool cut, bool whole);
    Curve* curve(int id, Coordinate* on = nullptr)
    {
        return static_cast<Curve*>(m_d->build(id, {on ? on : m_system}));
    }
    QPoint expected(Coordinate* c, double x, double y)
    {
        // The frame-relative point truncated toward zero, then the page and
        // the device.
        const QPoint* p = c->m_ptPoints;
        const QPoint frame(p[4].x() + int(std::trunc(c->XScale() * x)), p[4].y() - int(std::trunc(c->YScale() * y)));
        return m_d->root.LogicCoordToDeviceCoord(c->GetRect().topLeft() + frame);
    }

    std::unique_ptr<ConstructionDoc> m_d;
    Coordinate* m_system = nullptr;
};

void tst_AnalyticCurves::init()
{
    m_d.reset(new ConstructionDoc);
    m_system = static_cast<Coordinate*>(m_d->add(700, QPoint(1000, 1000)));
}

void tst_AnalyticCurves::cleanup()
{
    m_system = nullptr;
    m_d.reset();
}

// --- birth and records ---------------------------------------------------------------------

void tst_AnalyticCurves::factoryCurves()
{
    for (int id : kCurveIds) {
        std::unique_ptr<CDrawObject> object(DXCreateDrawObject(id));
        auto* c = dynamic_cast<Curve*>(object.get());
        QVERIFY2(c, qPrintable(QString::number(id)));
        QCOMPARE(c->GetClass(), id);
        QCOMPARE(c->GetPointCount(), 0);
        QVERIFY(c->GetArgu());
        QCOMPARE(c->GetArgu()->IsParametric(), id == 762 || id == 763);
    }
    std::unique_ptr<CDrawObject> point(DXCreateDrawObject(701));
    auto* p = static_cast<Curve*>(point.get());
    QCOMPARE(int(p->m_propFill.m_nKind), 1);
    QCOMPARE(int(p->m_propLine.m_nWidth), 50);
}

void tst_AnalyticCurves::birthThroughTheRoot_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("kept");
    QTest::newRow("OK") << 1 << true;
    QTest::newRow("Cancel") << 0 << false;
}

// With the system selected the curve is made at once; its dialog sees the
// system, and Cancel leaves nothing.
void tst_AnalyticCurves::birthThroughTheRoot()
{
    QFETCH(int, answer);
    QFETCH(bool, kept);
    CAnswerDialogs dialogs(answer);
    m_d->root.LoseFocus();
    m_d->root.m_pFocusDrawObject = m_system;
    QCOMPARE(m_d->root.InsertDrawObject(711, 64), kept ? 1 : 0);
    QCOMPARE(dialogs.m_nRuns, 1);
    QCOMPARE(dialogs.m_pSeenParent, m_system);
    Curve* made = nullptr;
    for (CGeometryObject* o : m_system->m_arrDeriveChild)
        if (o->GetClass() == 711)
            made = static_cast<Curve*>(o);
    QCOMPARE(made != nullptr, kept);
    if (kept) {
        QVERIFY(made->m_arrDeriveParent.contains(m_system));
        QCOMPARE(made->GetCoordinate(), m_system);
        QVERIFY(made->GetParentTypesetArea());
        QVERIFY(made->GetParentTypesetArea()->GetObjectList(0x40)->contains(made));
        QCOMPARE(made->GetRect(), m_system->GetRect());
    } else {
        QVERIFY(m_system->m_arrDeriveChild.isEmpty());
    }
}

void tst_AnalyticCurves::recordRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    for (int id : kCurveIds)
        for (bool windows : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id).arg(windows ? "nlf" : "native"))) << id << windows;
}

// Block 2001 holds the parameters' block list; written, read and written
// again, the bytes agree, and a copy writes them too.
void tst_AnalyticCurves::recordRoundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    g_bNlfFileFlag = windows;
    Curve* c = curve(id);
    c->m_propLine.m_nColor = 0xff204080;
    if (auto* typed = dynamic_cast<CAnalyticGeometryArgu_DigitalCurve*>(c->GetArgu())) {
        typed->m_strExpr = QStringLiteral("x^3-x");
        typed->SetCode(0, compile(typed->m_strExpr, "x"));
    }
    const QByteArray first = recordOf(c);
    QVERIFY(first.contains(QByteArray("\xd1\x07", 2)));
    std::unique_ptr<CDrawObject> back(DXCreateDrawObject(id));
    g_bMissingHigherInfo = false;
    QBuffer in;
    in.setData(first);
    in.open(QIODevice::ReadOnly);
    QVERIFY(back->Read(&in));
    QVERIFY(!g_bMissingHigherInfo);
    QCOMPARE(recordOf(back.get()).toHex(), first.toHex());
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(back.get()));
    QCOMPARE(recordOf(copy.get()).toHex(), first.toHex());
    g_bNlfFileFlag = false;
}

void tst_AnalyticCurves::otherTagIsNewerData()
{
    Curve* c = curve(702);
    QBuffer buffer;
    buffer.open(QIODevice::ReadOnly);
    QVERIFY(!c->OnLoadDeriveProperty(&buffer, 2002, 0));
}

// --- sampling ------------------------------------------------------------------------------

void tst_AnalyticCurves::onePixelPerVertex_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("pixel"); // one device pixel in 0.01 mm
    // A pixel is 2540/72 = 35.28 hundredths of a millimetre at 100 %: the
    // step is the whole 35, as the root converts a pixel; at 5000 % that
    // is 0, and the unrounded 0.7056 takes its place.
    QTest::newRow("100 %") << 1.0 << 35.0;
    QTest::newRow("200 %") << 2.0 << 17.0;
    QTest::newRow("5000 %") << 50.0 << 2540.0 / 72 / 50;
}

// x*x on [-5, 5]: one vertex per step of a device pixel along the x axis
// where the curve is inside the axis box, each where the conversion puts
// it.
void tst_AnalyticCurves::onePixelPerVertex()
{
    QFETCH(double, zoom);
    QFETCH(double, pixel);
    m_d->root.m_dZoom = zoom;
    auto* c = curve(761);
    // A thin pen: a wide one takes fewer samples (paintsEnd).
    c->m_propLine.m_nWidth = 1;
    auto* argu = static_cast<CAnalyticGeometryArgu_DigitalCurve*>(c->GetArgu());
    argu->SetCode(0, compile("x*x", "x"));
    const QVector<QPolygonF> pieces = drawn(c);
    QCOMPARE(pieces.size(), 1);
    const QPolygonF& line = pieces.first();
    // The x axis is 1000 hundredths per unit.
    const double step = pixel / 1000;
    QVERIFY2(std::abs(Curve::PixelStep(m_system) - step) < 1e-12,
             qPrintable(QStringLiteral("step %1, not %2").arg(Curve::PixelStep(m_system), 0, 'g', 17).arg(step)));
    // The samples: a step apart over the x axis [-3.2, 3.2], the last at
    // its end, each where the system's conversion puts it inside the axis
    // box (samples on one device point are one).
    QVector<QPointF> samples;
    const double start = -3.2, end = 3.2;
    for (double x = start;; x = std::min(end, x + step)) {
        QPoint p;
        if (m_system->ConvToPtDraw(p, x, x * x) && (samples.isEmpty() || samples.last() != QPointF(p)))
            samples << p;
        if (x >= end)
            break;
    }
    const QString fault = besideTheSamples(line, samples);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // A step shorter than a pixel skips no column of pixels.
    if (pixel < 2540.0 / 72 / zoom)
        for (int i = 1; i < samples.size(); ++i)
            QVERIFY(samples[i].x() - samples[i - 1].x() <= 1.0);
}

// Outside the axis box the pen lifts: a parabola leaving the top and
// coming back is two pieces, each inside the box.
void tst_AnalyticCurves::squareLeavesTheBox()
{
    auto* c = curve(711);
    auto* argu = static_cast<CAnalyticGeometryArgu_Parabola*>(c->GetArgu());
    argu->m_dA = -1;
    argu->m_dC = 3; // y = 3 - x²: above the box for |x| < 0.89
    const QVector<QPolygonF> pieces = drawn(c);
    QCOMPARE(pieces.size(), 2);
    const QPoint top = expected(m_system, 0, 2.2), bottom = expected(m_system, 0, -2.2);
    for (const QPolygonF& piece : pieces)
        for (const QPointF& p : piece)
            QVERIFY(p.y() >= top.y() && p.y() <= bottom.y());
}

void tst_AnalyticCurves::rangeShorterThanAStep()
{
    auto* c = curve(761);
    auto* argu = static_cast<CAnalyticGeometryArgu_DigitalCurve*>(c->GetArgu());
    argu->SetCode(0, compile("x", "x"));
    argu->m_dMin = 0.5;
    argu->m_dMax = 0.5 + Curve::PixelStep(m_system) / 2;
    QCOMPARE(vertexCount(drawn(c)), 0);
    argu->m_dMax = 0.5 + Curve::PixelStep(m_system) * 1.5;
    const QVector<QPolygonF> pieces = drawn(c);
    QCOMPARE(pieces.size(), 1);
    QCOMPARE(pieces.first().last(), QPointF(expected(m_system, argu->m_dMax, argu->m_dMax)));
}

// No segment crosses an asymptote: tan on [-1.5, 1.5] (units of pi) draws
// one piece per branch; the cotangent breaks at 0.
void tst_AnalyticCurves::tangentBreaksAtPoles()
{
    auto* c = curve(723);
    auto* argu = static_cast<CAnalyticGeometryArgu_TgCtgArctgArcctg*>(c->GetArgu());
    argu->m_dPeriodMin = -1.45;
    argu->m_dPeriodMax = 1.45;
    argu->m_dRangeMin = -100;
    argu->m_dRangeMax = 100;
    // The x axis shows [-3.2, 3.2]: with 0.5 per unit it shows the period.
    m_system->m_dXIncrement = 0.5;
    const QVector<QPolygonF> pieces = drawn(c);
    QCOMPARE(pieces.size(), 3); // the branches about -1, 0 and 1
    const double poles[] = {-0.5, 0.5};
    for (const QPolygonF& piece : pieces)
        for (double pole : poles) {
            const double x = expected(m_system, pole, 0).x();
            QVERIFY(!(piece.first().x() < x && piece.last().x() > x));
        }
    argu->m_byType = 1;
    argu->m_dPeriodMin = -0.45;
    argu->m_dPeriodMax = 0.45;
    QCOMPARE(drawn(c).size(), 2);
}

// An ellipse inside the axes: the halves leave the left vertex together and
// meet at the right one.
void tst_AnalyticCurves::ellipseHalvesMeet()
{
    auto* c = curve(712);
    auto* argu = static_cast<CAnalyticGeometryArgu_Ellipse*>(c->GetArgu());
    argu->m_dA = 2;
    argu->m_dB = 1;
    const QVector<QPolygonF> pieces = drawn(c);
    QVERIFY(!pieces.isEmpty());
    const QPointF left = expected(m_system, -2, 0), right = expected(m_system, 2, 0);
    int fromLeft = 0, toRight = 0;
    for (const QPolygonF& piece : pieces) {
        for (const QPointF& p : piece)
            QVERIFY(p.x() >= left.x() - 1 && p.x() <= right.x() + 1);
        fromLeft += piece.first() == left;
        toRight += piece.last() == right;
    }
    QCOMPARE(fromLeft, 2);
    QCOMPARE(toRight, 2);
}

// ln(x) over [-2, 2]: nothing where no value exists, not a line along the
// axis.
void tst_AnalyticCurves::typedWithoutValueLiftsThePen()
{
    auto* c = curve(761);
    auto* argu = static_cast<CAnalyticGeometryArgu_DigitalCurve*>(c->GetArgu());
    argu->m_dMin = -2;
    argu->m_dMax = 2;
    argu->SetCode(0, compile("ln(x)", "x"));
    const QVector<QPolygonF> pieces = drawn(c);
    QCOMPARE(pieces.size(), 1);
    const double zero = expected(m_system, 0, 0).x();
    for (const QPointF& p : pieces.first())
        QVERIFY(p.x() > zero);
}

void tst_AnalyticCurves::planGivesTheInterpretersSamples_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("names"); // the variables the code was compiled with
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("y = f(x), division by zero, overflow") << 761 << 0 << QStringList{"x*x - 3/x + sin(x)*2"}
                                                           << QStringList{"x"} << -5.0 << 5.0;
    QTest::newRow("y = f(x), outside the domains") << 761 << 0 << QStringList{"ln(x) + sqrt(x) + 1/(x-1) + x % 2"}
                                                   << QStringList{"x"} << -3.0 << 3.0;
    QTest::newRow("y = f(x), checked functions") << 761 << 0 << QStringList{"int(x) + mod(7, x) - round(x, 1)"}
                                                 << QStringList{"x"} << -4.0 << 4.0;
    QTest::newRow("y = f(x), a function not computed") << 761 << 0 << QStringList{"getdate(x) + 1"}
                                                        << QStringList{"x"} << -4.0 << 4.0;
    QTest::newRow("y = f(x), a name of no variable") << 761 << 0 << QStringList{"q*cos(x) + 1"}
                                                      << QStringList{"x", "q"} << -4.0 << 4.0;
    QTest::newRow("x = f(y), code of the other form") << 761 << 1 << QStringList{"x*2 + 1"} << QStringList{"x"}
                                                      << -4.0 << 4.0;
    QTest::newRow("r = f(w), angles beyond every turn") << 762 << 0 << QStringList{"2+cos(w)"} << QStringList{"w"}
                                                        << -5.25 << 1e219;
    QTest::newRow("w = f(r), a name of no variable") << 762 << 1 << QStringList{"r + k"}
                                                     << QStringList{"r", "k"} << 0.0 << 3.0;
    QTest::newRow("x(t), y(t), a name of no variable in x")
        << 763 << 0 << QStringList{"q*cos(t)", "abs(t)/(2+t*t)"} << QStringList{"t", "q"} << -1000.0 << 1000.0;
    QTest::newRow("x(t), y(t), overflow") << 763 << 0 << QStringList{"1/(t-1)", "exp(t*t) - t"}
                                          << QStringList{"t"} << -30.0 << 30.0;
    QTest::newRow("x(t), y(t), long range") << 763 << 0 << QStringList{"t*cos(t)", "abs(t)/(2+t*t)"}
                                            << QStringList{"t"} << -5.0 << 131072.0;
    QTest::newRow("y = f(x), comparisons") << 761 << 0 << QStringList{"(x > 1) == (x <= 3)"} << QStringList{"x"}
                                           << -4.0 << 4.0;
    QTest::newRow("y = f(x), a comparison added to") << 761 << 0 << QStringList{"(x < 1) + x"} << QStringList{"x"}
                                                     << -4.0 << 4.0;
    QTest::newRow("x(t), y(t), a comparison in x") << 763 << 0 << QStringList{"t <> cos(t)", "abs(t)/(2+t*t)"}
                                                   << QStringList{"t"} << -5.0 << 131072.0;
}

// A typed curve runs its code on the evaluator's decoded plan: every
// sample must be the full path's (the code wrapped in a function the plan
// leaves to it), values, missing values and their bits, one by one and
// together, and so must the pieces it draws.
void tst_AnalyticCurves::planGivesTheInterpretersSamples()
{
    QFETCH(int, id);
    QFETCH(int, form);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, names);
    QFETCH(double, from);
    QFETCH(double, to);
    const double most = std::numeric_limits<double>::max();
    auto make = [&](bool wrapped) {
        Curve* c = curve(id);
        auto* typed = static_cast<CAnalyticGeometryArgu_Typed*>(c->GetArgu());
        typed->m_byType = quint8(form);
        typed->m_dMin = -most;
        typed->m_dMax = most;
        for (int i = 0; i < texts.size(); ++i)
            typed->SetCode(i, compileWith(wrapped ? QStringLiteral("iff(1>0, (%1), 0)").arg(texts[i]) : texts[i],
                                          names));
        return c;
    };
    Curve* planned = make(false);
    Curve* interpreted = make(true);
    auto* typed = static_cast<CAnalyticGeometryArgu_Typed*>(planned->GetArgu());
    auto* full = static_cast<CAnalyticGeometryArgu_Typed*>(interpreted->GetArgu());
    // The code is on the plan with the curve's one variable, the wrapped
    // code is not.
    const QString letter = id == 761 ? (form ? "y" : "x") : id == 762 ? (form ? "r" : "w") : "t";
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY2(!typed->Code(i).isEmpty() && !full->Code(i).isEmpty(), qPrintable(texts[i]));
        CVariableList vars;
        vars.append(CVariable(letter, CVariable::TypeNumber));
        CRunExpr run;
        run.m_pVariables = &vars;
        run.m_bQuietFailures = true;
        QVERIFY2(run.Prepare(typed->Code(i).constData(), typed->Code(i).size()), qPrintable(texts[i]));
        QVERIFY(!run.Prepare(full->Code(i).constData(), full->Code(i).size()));
    }
    const double inf = std::numeric_limits<double>::infinity();
    QVector<double> samples{-1e300, -7.5, -3.0, -1.0, -0.5, -0.0, 0.0, 1e-300, 0.25, 0.5, 1.0, 2.0, 3.25,
                            7.0, 1e15, 1e219, 1e300, inf, -inf, std::numeric_limits<double>::quiet_NaN()};
    for (int k = 0; k <= 200; ++k)
        samples << (k - 100) * 0.0625;
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (double s : samples) {
        double a1 = -1, a2 = -1, b1 = -1, b2 = -1;
        const int a = typed->GetY(a1, a2, s), b = full->GetY(b1, b2, s);
        QVERIFY2(a == b && same(a1, b1) && same(a2, b2),
                 qPrintable(QStringLiteral("at %1: %2 (%3, %4), the full path %5 (%6, %7)")
                                .arg(s).arg(a).arg(a1, 0, 'g', 17).arg(a2, 0, 'g', 17).arg(b)
                                .arg(b1, 0, 'g', 17).arg(b2, 0, 'g', 17)));
    }
    for (int at = 0; at < samples.size(); at += kExprLanes) {
        const int n = std::min<int>(kExprLanes, samples.size() - at);
        double a1[kExprLanes], a2[kExprLanes], b1[kExprLanes], b2[kExprLanes];
        int a[kExprLanes], b[kExprLanes];
        typed->GetYs(samples.constData() + at, n, a1, a2, a);
        full->GetYs(samples.constData() + at, n, b1, b2, b);
        for (int k = 0; k < n; ++k)
            QVERIFY2(a[k] == b[k] && same(a1[k], b1[k]) && same(a2[k], b2[k]),
                     qPrintable(QStringLiteral("together, at %1: %2, the full path %3")
                                    .arg(samples[at + k]).arg(a[k]).arg(b[k])));
    }
    for (auto* argu : {typed, full}) {
        argu->m_dMin = from;
        argu->m_dMax = to;
    }
    const QVector<QPolygonF> pieces = drawn(planned);
    QCOMPARE(pieces, drawn(interpreted));
}

void tst_AnalyticCurves::parametricAndPolar()
{
    auto* line = curve(763);
    auto* t = static_cast<CAnalyticGeometryArgu_EquationCurve*>(line->GetArgu());
    t->m_dMin = 0;
    t->m_dMax = 1;
    t->SetCode(0, compile("t", "t"));
    t->SetCode(1, compile("t", "t"));
    QVector<QPolygonF> pieces = drawn(line);
    QCOMPARE(pieces.size(), 1);
    QCOMPARE(pieces.first().first(), QPointF(expected(m_system, 0, 0)));
    QCOMPARE(pieces.first().last(), QPointF(expected(m_system, 1, 1)));

    auto* circle = curve(762);
    auto* r = static_cast<CAnalyticGeometryArgu_PolarCurve*>(circle->GetArgu());
    r->m_dMin = 0;
    r->m_dMax = 2;
    r->SetCode(0, compile("1", "w"));
    pieces = drawn(circle);
    QCOMPARE(pieces.size(), 1);
    const QPointF centre = expected(m_system, 0, 0);
    for (const QPointF& p : pieces.first())
        QVERIFY(std::abs(std::hypot(p.x() - centre.x(), p.y() - centre.y()) - 1000 * 72.0 / 2540) <= 1.5);
    QCOMPARE(pieces.first().first(), QPointF(expected(m_system, 1, 0)));
    // w = f(r): the sample is r and runs along the first axis.
    r->m_byType = 1;
    r->m_bPiUnit = 0;
    r->m_dMin = 1;
    r->m_dMax = 2;
    r->SetCode(0, compile("0", "r"));
    pieces = drawn(circle);
    QCOMPARE(pieces.size(), 1);
    QCOMPARE(pieces.first().first(), QPointF(expected(m_system, 1, 0)));
    QCOMPARE(pieces.first().last(), QPointF(expected(m_system, 2, 0)));
    // w = 1/6 (in units of pi): the ray at 30 degrees from the x axis, as
    // r = f(w) draws the same points, not its mirror image at 60 degrees.
    r->m_bPiUnit = 1;
    r->SetCode(0, compile("1/6", "r"));
    pieces = drawn(circle);
    QCOMPARE(pieces.size(), 1);
    const double c30 = std::cos(DX_PI / 6), s30 = std::sin(DX_PI / 6);
    QCOMPARE(pieces.first().first(), QPointF(expected(m_system, c30, s30)));
    QCOMPARE(pieces.first().last(), QPointF(expected(m_system, 2 * c30, 2 * s30)));
}

// In the document the curve draws relative to the painter's origin and
// follows its system's moves.
void tst_AnalyticCurves::followsItsSystem()
{
    auto* c = curve(702);
    m_d->drag(m_system, 4, QPoint(-1000, 500)); // the origin
    RecordingDevice device;
    {
        QPainter painter(&device);
        c->Draw(painter);
    }
    const auto& lines = device.engine().lines;
    QCOMPARE(lines.size(), 1);
    const QPoint centre = c->GetDeviceRotateCenter();
    // x + y = 0 from the top left to the bottom right of what shows.
    double sMin = 0, sMax = 0, vMin = 0, vMax = 0;
    QVERIFY(c->GetArgu()->GetDrawRange(sMin, sMax, vMin, vMax, m_system));
    QCOMPARE(lines.first().p1() + centre, QPointF(expected(m_system, sMin, -sMin)));
    QCOMPARE(lines.first().p2() + centre, QPointF(expected(m_system, sMax, -sMax)));
}

void tst_AnalyticCurves::verticalLine()
{
    auto* c = curve(702);
    auto* argu = static_cast<CAnalyticGeometryArgu_Line*>(c->GetArgu());
    argu->m_dB = 0;
    argu->m_dC = -1; // x = 1
    RecordingDevice device;
    {
        QPainter painter(&device);
        c->Draw(painter);
    }
    const auto& lines = device.engine().lines;
    QCOMPARE(lines.size(), 1);
    const QPoint centre = c->GetDeviceRotateCenter();
    QCOMPARE(lines.first().p1() + centre, QPointF(expected(m_system, 1, -2.2)));
    QCOMPARE(lines.first().p2() + centre, QPointF(expected(m_system, 1, 2.2)));
}

void tst_AnalyticCurves::pointDot()
{
    auto* c = curve(701);
    RecordingDevice device;
    auto paint = [&] {
        device.engine().clear();
        QPainter painter(&device);
        c->Draw(painter);
    };
    paint();
    QCOMPARE(device.engine().ellipses.size(), 1);
    // 0.5 mm is one pixel: the dot keeps a radius of 2.
    QCOMPARE(device.engine().ellipses.first().width(), 4.0);
    c->m_propLine.m_nWidth = 200;
    paint();
    const QPoint centre = expected(m_system, 1, 2) - c->GetDeviceRotateCenter();
    const double r = std::trunc(200 * 72.0 / 2540);
    QCOMPARE(device.engine().ellipses.first(), QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
    c->m_propLine.m_nWidth = 1;
    paint();
    QCOMPARE(device.engine().ellipses.first().width(), 4.0);
    static_cast<CAnalyticGeometryArgu_Point*>(c->GetArgu())->m_dY = 2.5;
    paint();
    QVERIFY(device.engine().ellipses.isEmpty());
}

// A click anywhere in the axis box hits the curve, also one drawing
// nothing.
void tst_AnalyticCurves::hitCoversTheAxisBox()
{
    auto* c = curve(712);
    auto* argu = static_cast<CAnalyticGeometryArgu_Ellipse*>(c->GetArgu());
    argu->m_dH = 50; // far outside the axes
    QCOMPARE(vertexCount(drawn(c)), 0);
    QVERIFY(c->PtInRegion(expected(m_system, -3.2, 2.2)));
    QVERIFY(c->PtInRegion(expected(m_system, 3.2, -2.2)));
    QVERIFY(c->PtInRegion(expected(m_system, 0.5, 0.5)));
    QVERIFY(!c->PtInRegion(expected(m_system, 3.3, 0)));
    QVERIFY(!c->PtInRegion(expected(m_system, 0, -2.3)));
}

void tst_AnalyticCurves::copiesAreIndependent()
{
    auto* c = curve(763);
    auto* argu = static_cast<CAnalyticGeometryArgu_EquationCurve*>(c->GetArgu());
    argu->m_strExprX = QStringLiteral("t");
    argu->SetCode(0, compile("t", "t"));
    argu->SetCode(1, compile("t*t", "t"));
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(c));
    auto* other = static_cast<CAnalyticGeometryArgu_EquationCurve*>(static_cast<Curve*>(copy.get())->GetArgu());
    QVERIFY(other != argu);
    QVERIFY(other->HasCode());
    argu->m_dMax = 1;
    argu->SetCode(1, QByteArray());
    QCOMPARE(other->m_dMax, 5.0);
    double y = 0, x = 0;
    QCOMPARE(other->GetY(y, x, 2), 1);
    QCOMPARE(y, 4.0);
}

void tst_AnalyticCurves::paintsEnd_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("range");
    QTest::addColumn<int>("width"); // the pen, 0.01 mm
    QTest::newRow("400 %") << 4.0 << 1000.0 << 20;
    QTest::newRow("40 times, a pixel below 0.01 mm") << 40.0 << 1000.0 << 20;
    QTest::newRow("a range of 1e300") << 1.0 << 1e300 << 20;
    // A stored width of 652.8 mm: each step strokes the whole view.
    QTest::newRow("a range of 1e300, a pen 1850 pixels wide") << 1.0 << 1e300 << 65280;
}

// A parametric curve over any range at any zoom takes at most the sample
// cap per paint, which shrinks with the pen's width.
void tst_AnalyticCurves::paintsEnd()
{
    QFETCH(double, zoom);
    QFETCH(double, range);
    QFETCH(int, width);
    m_d->root.m_dZoom = zoom;
    auto* c = curve(763);
    c->m_propLine.m_nWidth = width;
    auto* argu = static_cast<CAnalyticGeometryArgu_EquationCurve*>(c->GetArgu());
    argu->m_dMin = -range;
    argu->m_dMax = range;
    argu->SetCode(0, compile("sin(t)*3", "t"));
    argu->SetCode(1, compile("cos(t)*2", "t"));
    QVERIFY(Curve::PixelStep(m_system) > 0);
    const int vertices = vertexCount(drawn(c));
    QVERIFY(vertices > 0);
    // The pen is drawn a whole number of pixels wide.
    const double pen = std::max(1.0, double(m_d->root.MMToPixel(width)));
    QVERIFY2(vertices <= (1 << 18) / pen + 2, qPrintable(QString::number(vertices)));
}

void tst_AnalyticCurves::pointPage_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::newRow("in range") << "1000000" << "-1000000" << true << "";
    QTest::newRow("x too large") << "1000001" << "0" << false << "x=";
    QTest::newRow("y too small") << "0" << "-1000001" << false << "y=";
    QTest::newRow("empty reads 0") << "" << "-" << true << "";
}

// Numbers out of range keep the dialog open with the message naming the
// field; what is accepted reaches the parameters on OK.
void tst_AnalyticCurves::pointPage()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QString shown;
    DXValidator::SetMessageHandler([&](QWidget*, const QString& text) { shown = text; });
    auto* c = curve(701);
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    c->CreatePropertyChildDialog(pages, titles);
    QCOMPARE(titles, (QStringList{"IDS_PROPERTY_COORDINATE", "IDS_PROPERTY_TITLE_FILL"}));
    auto* page = qobject_cast<CPropertyGeometryAnalyticPoint*>(pages.first());
    QVERIFY(page);
    QVERIFY(qobject_cast<CPropertyFill*>(pages.last()));
    c->OnInitPropertyDialogData(0, page);
    page->OnInitDialog();
    // The parameters' values, not the page's own.
    QCOMPARE(page->m_pEditX->text(), QStringLiteral("1"));
    QCOMPARE(page->m_pEditY->text(), QStringLiteral("2"));
    QCOMPARE(page->m_pLabel->text(), QStringLiteral("设置点的坐标"));
    page->m_pEditX->setText(x);
    page->m_pEditY->setText(y);
    QCOMPARE(page->inputValidation(), accepted);
    DXValidator::SetMessageHandler({});
    QCOMPARE(shown.contains(message), true);
    QCOMPARE(shown.isEmpty(), accepted);
    if (accepted) {
        page->DoDataExchange();
        // Whether the point shows; it is kept either way.
        QCOMPARE(c->OnSavePropertyDialogData(0, page), x.isEmpty());
        auto* argu = static_cast<CAnalyticGeometryArgu_Point*>(c->GetArgu());
        QCOMPARE(argu->m_dX, x.toDouble());
        QCOMPARE(argu->m_dY, y.toDouble());
    }
    qDeleteAll(pages);
}

void tst_AnalyticCurves::pointPageValues()
{
    auto* c = curve(701);
    auto* argu = static_cast<CAnalyticGeometryArgu_Point*>(c->GetArgu());
    argu->m_dX = 0.1;
    argu->m_dY = 1234567.25;
    CPropertyGeometryAnalyticPoint page(nullptr);
    c->OnInitPropertyDialogData(0, &page);
    page.OnInitDialog();
    QCOMPARE(page.m_pEditX->text(), QStringLiteral("0.1"));
    QCOMPARE(page.m_pEditY->text(), QStringLiteral("1234567.25"));
    QCOMPARE(DXAnalyticNumberText(1e-7), QStringLiteral("1e-07"));
    page.DoDataExchange();
    c->OnSavePropertyDialogData(0, &page);
    QCOMPARE(argu->m_dX, 0.1);
    QCOMPARE(argu->m_dY, 1234567.25);
}

namespace {

// The line page of a curve, opened as the dialog opens it.
std::unique_ptr<CPropertyGeometryAnalyticLine> openLinePage(Curve* c)
{
    std::unique_ptr<CPropertyGeometryAnalyticLine> page(new CPropertyGeometryAnalyticLine(nullptr));
    c->OnInitPropertyDialogData(0, page.get());
    page->OnInitDialog();
    return page;
}

bool okLinePage(Curve* c, CPropertyGeometryAnalyticLine& page)
{
    if (!page.inputValidation())
        return false;
    page.DoDataExchange();
    c->OnSavePropertyDialogData(0, &page);
    return true;
}

} // namespace

void tst_AnalyticCurves::linePageForms()
{
    auto* c = curve(702);
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    c->CreatePropertyChildDialog(pages, titles);
    QCOMPARE(titles, (QStringList{"IDS_PROPERTY_EQUATION", "IDS_PROPERTY_TITLE_LINE"}));
    qDeleteAll(pages);
    auto* argu = static_cast<CAnalyticGeometryArgu_Line*>(c->GetArgu());
    {
        auto page = openLinePage(c);
        QVERIFY(page->m_pForm[0]->isChecked());
        QCOMPARE(page->m_pEquation->text(), QStringLiteral("ax + by + c = 0"));
        page->m_pForm[1]->setChecked(true);
        page->m_pParam[0]->setText("2");
        page->m_pParam[1]->setText("1");
        QVERIFY(okLinePage(c, *page));
    }
    QCOMPARE(int(argu->m_byForm), 1);
    QCOMPARE(argu->m_dA, 2.0);
    QCOMPARE(argu->m_dB, 1.0);
    {
        auto page = openLinePage(c);
        QCOMPARE(page->m_pEquation->text(), QStringLiteral("y = kx + b"));
        QCOMPARE(page->m_pParamLabel[0]->text(), QStringLiteral("k ="));
        QCOMPARE(page->m_pParamLabel[1]->text(), QStringLiteral("b ="));
        QVERIFY(page->m_pParam[2]->isHidden());
        QVERIFY(page->m_pParam[3]->isHidden());
        QVERIFY(!page->m_pLimitY->isEnabled());
        page->m_pForm[3]->setChecked(true);
        QVERIFY(!page->m_pParam[3]->isHidden());
        QCOMPARE(page->m_pParamLabel[3]->text(), QStringLiteral("y2 ="));
    }
    // A stored form no page offers opens as the general form and stores 0.
    argu->m_byForm = 7;
    auto page = openLinePage(c);
    QVERIFY(page->m_pForm[0]->isChecked());
    QVERIFY(okLinePage(c, *page));
    QCOMPARE(int(argu->m_byForm), 0);
}

void tst_AnalyticCurves::linePageLimits()
{
    auto* c = curve(702);
    auto* argu = static_cast<CAnalyticGeometryArgu_Line*>(c->GetArgu());
    argu->m_bLimitX = argu->m_bLimitY = 1;
    auto page = openLinePage(c);
    // Both stored: only the y limit stays checked.
    QVERIFY(!page->m_pLimitX->isChecked());
    QVERIFY(page->m_pLimitY->isChecked());
    QVERIFY(page->m_pYFrom->isEnabled());
    QVERIFY(!page->m_pXFrom->isEnabled());
    page->m_pLimitX->setChecked(true);
    QVERIFY(!page->m_pLimitY->isChecked());
    QVERIFY(page->m_pXFrom->isEnabled());
    page->m_pXFrom->setText("-1");
    page->m_pXTo->setText("0.5");
    QVERIFY(okLinePage(c, *page));
    QCOMPARE(int(argu->m_bLimitX), 1);
    QCOMPARE(int(argu->m_bLimitY), 0);
    QCOMPARE(argu->m_dXMin, -1.0);
    QCOMPARE(argu->m_dXMax, 0.5);
}

void tst_AnalyticCurves::linePageChecksBeforeOk_data()
{
    QTest::addColumn<int>("field"); // 0-3 the parameters, 4 x from (with the x limit)
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("hidden d") << 3 << "2000000" << "d";
    QTest::newRow("a") << 0 << "1000001" << "a";
    QTest::newRow("x from") << 4 << "-1000001" << "限定x取值范围在";
    QTest::newRow("bounds pass") << 0 << "1000000" << "";
}

// A number out of range shows its message and keeps the dialog open,
// nothing stored; the line page as every other.
void tst_AnalyticCurves::linePageChecksBeforeOk()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, name);
    QString shown;
    DXValidator::SetMessageHandler([&](QWidget*, const QString& message) { shown = message; });
    auto* c = curve(702);
    auto* argu = static_cast<CAnalyticGeometryArgu_Line*>(c->GetArgu());
    auto page = openLinePage(c);
    page->m_pForm[2]->setChecked(true);
    if (field == 4) {
        page->m_pLimitX->setChecked(true);
        page->m_pXFrom->setText(text);
    } else {
        page->m_pParam[field]->setText(text);
    }
    const bool ok = okLinePage(c, *page);
    DXValidator::SetMessageHandler({});
    QCOMPARE(ok, name.isEmpty());
    QVERIFY(shown.contains(name));
    QCOMPARE(int(argu->m_byForm), ok ? 2 : 0);
    QCOMPARE(int(argu->m_bLimitX), 0);
}

namespace {

template <class Page>
std::unique_ptr<Page> openPage(Curve* c)
{
    std::unique_ptr<Page> page(new Page(nullptr));
    c->OnInitPropertyDialogData(0, page.get());
    page->OnInitDialog();
    return page;
}

template <class Page>
bool okPage(Curve* c, Page& page)
{
    if (!page.inputValidation())
        return false;
    page.DoDataExchange();
    c->OnSavePropertyDialogData(0, &page);
    return true;
}

} // namespace

// The pi box converts the x range at each click (2 shows as 6.28319 and
// back, 15 as 4.77465 and back); opening converts nothing.
void tst_AnalyticCurves::sinePagePiBox()
{
    auto* c = curve(721);
    auto* argu = static_cast<CAnalyticGeometryArgu_SinCos*>(c->GetArgu());
    argu->m_dXMax = 15;
    auto page = openPage<CPropertyGeometryAnalyticSinCos>(c);
    QVERIFY(page->m_pPi->isChecked());
    QCOMPARE(page->m_pXTo->text(), QStringLiteral("15"));
    QVERIFY(page->m_pForm[0]->isChecked());
    page->m_pPi->click();
    QCOMPARE(page->m_pXTo->text(), QStringLiteral("47.1239"));
    QCOMPARE(int(page->m_bPi), 0);
    page->m_pPi->click();
    QCOMPARE(page->m_pXTo->text(), QStringLiteral("15"));
    page->m_pXTo->setText("2");
    page->m_pPi->click();
    QCOMPARE(page->m_pXTo->text(), QStringLiteral("6.28319"));
    page->m_pPi->click();
    QCOMPARE(page->m_pXTo->text(), QStringLiteral("2"));
    page->m_pPi->click();
    QVERIFY(okPage(c, *page));
    QCOMPARE(int(argu->m_bPiUnit), 0);
    QCOMPARE(argu->m_dXMax, 6.28319);
    // Without the pi unit 15 shows 4.77465 in units of pi, and 15 again.
    argu->m_dXMax = 15;
    auto again = openPage<CPropertyGeometryAnalyticSinCos>(c);
    QVERIFY(!again->m_pPi->isChecked());
    again->m_pPi->click();
    QCOMPARE(again->m_pXTo->text(), QStringLiteral("4.77465"));
    again->m_pPi->click();
    QCOMPARE(again->m_pXTo->text(), QStringLiteral("15"));
    // A stored form no page offers opens as the sine, the form it is
    // drawn as, and stores it.
    argu->m_byType = 3;
    auto odd = openPage<CPropertyGeometryAnalyticSinCos>(c);
    QVERIFY(odd->m_pForm[0]->isChecked());
    QVERIFY(okPage(c, *odd));
    QCOMPARE(int(argu->m_byType), 0);
}

void tst_AnalyticCurves::tangentPageRows()
{
    auto* c = curve(723);
    auto* argu = static_cast<CAnalyticGeometryArgu_TgCtgArctgArcctg*>(c->GetArgu());
    argu->m_byType = 2;
    auto page = openPage<CPropertyGeometryAnalyticTgCtgArctgArcctg>(c);
    QVERIFY(page->m_pForm[2]->isChecked());
    QVERIFY(page->m_pPeriodFrom->isHidden());
    QCOMPARE(page->m_pRangeLabel->text(), QStringLiteral("限定 x 取值范围在"));
    // The hidden period range is converted and stored all the same.
    page->m_pPi->click();
    QCOMPARE(page->m_pPeriodTo->text(), QStringLiteral("1.5708"));
    page->m_pForm[0]->click();
    QVERIFY(!page->m_pPeriodFrom->isHidden());
    QCOMPARE(page->m_pRangeLabel->text(), QStringLiteral("限定 y 取值范围在"));
    QVERIFY(okPage(c, *page));
    QCOMPARE(int(argu->m_byType), 0);
    QCOMPARE(int(argu->m_bPiUnit), 0);
    QCOMPARE(argu->m_dPeriodMax, 1.5708);
    auto arc = openPage<CPropertyGeometryAnalyticArcsinArccos>(curve(722));
    QVERIFY(arc->m_pForm[0]->isChecked());
    QCOMPARE(arc->m_pXFrom->text(), QStringLiteral("-1"));
}

void tst_AnalyticCurves::trigonometricPagesCheck_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    for (int id : {721, 722, 723}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 1000001").arg(id))) << id << "1000001" << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 -1000000").arg(id))) << id << "-1000000" << true;
    }
}

// 1000001 in the last checked field keeps each page open; the bound passes.
void tst_AnalyticCurves::trigonometricPagesCheck()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QString shown;
    DXValidator::SetMessageHandler([&](QWidget*, const QString& message) { shown = message; });
    Curve* c = curve(id);
    bool ok = false;
    if (id == 721) {
        auto page = openPage<CPropertyGeometryAnalyticSinCos>(c);
        page->m_pXTo->setText(text);
        ok = okPage(c, *page);
    } else if (id == 722) {
        auto page = openPage<CPropertyGeometryAnalyticArcsinArccos>(c);
        page->m_pXTo->setText(text);
        ok = okPage(c, *page);
    } else {
        auto page = openPage<CPropertyGeometryAnalyticTgCtgArctgArcctg>(c);
        page->m_pPeriodTo->setText(text);
        ok = okPage(c, *page);
    }
    DXValidator::SetMessageHandler({});
    QCOMPARE(ok, accepted);
    QCOMPARE(shown.isEmpty(), accepted);
}

void tst_AnalyticCurves::trigonometricOkKeepsValues_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("field"); // the page's number edits in the order they stand
    QTest::newRow("sine amplitude") << 721 << 0;
    QTest::newRow("sine shift") << 721 << 3;
    QTest::newRow("sine x to") << 721 << 5;
    QTest::newRow("arcsine x from") << 722 << 0;
    QTest::newRow("tangent first to") << 723 << 1;
    QTest::newRow("tangent period from") << 723 << 2;
}

// A number of seven digits typed on a trigonometric page shows with six
// when the dialog opens again; OK there without a change keeps it whole
// and records no step.
void tst_AnalyticCurves::trigonometricOkKeepsValues()
{
    QFETCH(int, id);
    QFETCH(int, field);
    CDXCoreDialogs provider;
    CDXCommandDialogs::Install(&provider);
    Curve* c = curve(id);
    CDXDraTypesetArea& root = m_d->root;
    root.m_pFocusDrawObject = c;
    auto okWith = [&](const QString& text) {
        RunModalExec([&] { root.OnObjectProperty(); return 0; }, [&](QDialog* dialog) {
            QVERIFY(dialog);
            QWidget* page = dialog->findChild<QTabWidget*>()->widget(0);
            const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(field < edits.size());
            if (!text.isEmpty())
                edits[field]->setText(text);
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("确定"))
                    b->click();
        });
    };
    okWith(QStringLiteral("1234.567"));
    const QByteArray typed = recordOf(c);
    const int steps = root.m_undoHistory.Count();
    okWith(QString());
    CDXCommandDialogs::Install(nullptr);
    QCOMPARE(recordOf(c).toHex(), typed.toHex());
    QCOMPARE(root.m_undoHistory.Count(), steps);
}

// Form 3 opens with its picture, the labels of h, k, p and the range
// letter y; OK without changes stores it again; switching forms keeps the
// numbers.
void tst_AnalyticCurves::parabolaPage()
{
    auto* c = curve(711);
    auto* argu = static_cast<CAnalyticGeometryArgu_Parabola*>(c->GetArgu());
    argu->m_byForm = 3;
    argu->m_dA = 1.5;
    auto page = openPage<CPropertyGeometryAnalyticParabola>(c);
    QVERIFY(page->m_pForm[3]->isChecked());
    QVERIFY(!page->m_pForm[3]->icon().isNull());
    QCOMPARE(page->m_pParamLabel[0]->text(), QStringLiteral("h ="));
    QCOMPARE(page->m_pParamLabel[2]->text(), QStringLiteral("p ="));
    QCOMPARE(page->m_pRangeLetter->text(), QStringLiteral("y"));
    const QByteArray before = recordOf(c);
    QVERIFY(okPage(c, *page));
    QCOMPARE(recordOf(c).toHex(), before.toHex());
    auto again = openPage<CPropertyGeometryAnalyticParabola>(c);
    again->m_pForm[0]->setChecked(true);
    QCOMPARE(again->m_pParamLabel[0]->text(), QStringLiteral("a ="));
    QCOMPARE(again->m_pRangeLetter->text(), QStringLiteral("x"));
    QCOMPARE(again->m_pParam[0]->text(), QStringLiteral("1.5"));
    QVERIFY(okPage(c, *again));
    QCOMPARE(int(argu->m_byForm), 0);
    QCOMPARE(argu->m_dA, 1.5);
    // A form no page offers opens as the form it is drawn as.
    argu->m_byForm = 9;
    QVERIFY(openPage<CPropertyGeometryAnalyticParabola>(c)->m_pForm[0]->isChecked());
}

// Every value goes to the page and back; the pictures are there.
void tst_AnalyticCurves::conicPagesExchange()
{
    auto* ellipse = curve(712);
    auto* e = static_cast<CAnalyticGeometryArgu_Ellipse*>(ellipse->GetArgu());
    e->m_dA = 0; // accepted
    auto ep = openPage<CPropertyGeometryAnalyticEllipse>(ellipse);
    QVERIFY(!ep->m_pPicture->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(ep->m_pEdit[2]->text(), QStringLiteral("0"));
    ep->m_pEdit[0]->setText("0.25");
    QVERIFY(okPage(ellipse, *ep));
    QCOMPARE(e->m_dH, 0.25);

    auto* hyperbola = curve(713);
    auto* h = static_cast<CAnalyticGeometryArgu_Hyperbola*>(hyperbola->GetArgu());
    auto hp = openPage<CPropertyGeometryAnalyticHyperbola>(hyperbola);
    QVERIFY(hp->m_pForm[0]->isChecked());
    QCOMPARE(hp->m_pRangeLetter->text(), QStringLiteral("x"));
    hp->m_pForm[1]->setChecked(true);
    QCOMPARE(hp->m_pRangeLetter->text(), QStringLiteral("y"));
    hp->m_pFrom->setText("3");
    hp->m_pTo->setText("-3"); // reversed ends are accepted
    QVERIFY(okPage(hyperbola, *hp));
    QCOMPARE(int(h->m_byForm), 1);
    QCOMPARE(h->m_dMin, 3.0);
    QCOMPARE(h->m_dMax, -3.0);

    auto* exp = curve(720);
    auto* x = static_cast<CAnalyticGeometryArgu_ExpLog*>(exp->GetArgu());
    auto xp = openPage<CPropertyGeometryAnalyticExpLog>(exp);
    QVERIFY(!xp->m_pPicture[1]->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(xp->m_pEdit[1]->text(), QStringLiteral("2.718281828459045"));
    xp->m_pForm[1]->setChecked(true);
    xp->m_pEdit[1]->setText("1"); // base 1 is accepted
    QVERIFY(okPage(exp, *xp));
    QCOMPARE(int(x->m_byType), 1);
    QCOMPARE(x->m_dBase, 1.0);
}

void tst_AnalyticCurves::conicPagesCheck_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    for (int id : {711, 712, 713, 720}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 1000001").arg(id))) << id << "1000001" << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 1000000").arg(id))) << id << "1000000" << true;
    }
}

// 1000001 in the last edit each page checks keeps it open.
void tst_AnalyticCurves::conicPagesCheck()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QString shown;
    DXValidator::SetMessageHandler([&](QWidget*, const QString& message) { shown = message; });
    Curve* c = curve(id);
    bool ok = false;
    if (id == 711) {
        auto page = openPage<CPropertyGeometryAnalyticParabola>(c);
        page->m_pTo->setText(text);
        ok = okPage(c, *page);
    } else if (id == 712) {
        auto page = openPage<CPropertyGeometryAnalyticEllipse>(c);
        page->m_pEdit[3]->setText(text);
        ok = okPage(c, *page);
    } else if (id == 713) {
        auto page = openPage<CPropertyGeometryAnalyticHyperbola>(c);
        page->m_pTo->setText(text);
        ok = okPage(c, *page);
    } else {
        auto page = openPage<CPropertyGeometryAnalyticExpLog>(c);
        page->m_pXTo->setText(text);
        ok = okPage(c, *page);
    }
    DXValidator::SetMessageHandler({});
    QCOMPARE(ok, accepted);
    QCOMPARE(shown.isEmpty(), accepted);
}

// --- pictures -------------------------------------------------------------------------------

void tst_AnalyticCurves::referencePictures_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

// One curve of each class on four systems of three, each curve in its own
// colour.
void tst_AnalyticCurves::referencePictures()
{
    QFETCH(double, zoom);
    const QString serif = TestFonts::serif();
    const QString latin = TestFonts::latin();
    if (serif.isEmpty() || latin.isEmpty())
        QSKIP("fonts-liberation2 or fonts-dejavu-core missing");
    m_d->root.m_dZoom = zoom;
    const int w = 7500, h = 5800;
    QVector<Coordinate*> systems{m_system};
    m_system->m_fontName.m_Font.setFamily(latin);
    m_d->area->SetDrawObjectPos(m_system, QPoint(250, 600));
    for (int i = 1; i < 4; ++i) {
        auto* s = static_cast<Coordinate*>(m_d->add(700, QPoint((i % 2) * w + 250, (i / 2) * h + 600)));
        s->m_fontName.m_Font.setFamily(latin);
        systems << s;
    }
    const quint32 colours[3] = {0xffd02020, 0xff2060d0, 0xff109030};
    QVector<Curve*> curves;
    for (int i = 0; i < 12; ++i) {
        Curve* c = curve(kCurveIds[i], systems[i / 3]);
        c->m_propLine.m_nColor = colours[i % 3];
        c->m_propFill.m_nColor = colours[i % 3];
        c->m_propLine.m_nWidth = c->GetClass() == 701 ? 60 : 20;
        curves << c;
    }
    // 701 (1, 2), 702 x + y = 0, 711 y = x² (first system)
    // 712 and 713 at (0.5, 0), 720 2^x (second)
    static_cast<CAnalyticGeometryArgu_Ellipse*>(curves[3]->GetArgu())->m_dA = 2.5;
    static_cast<CAnalyticGeometryArgu_Ellipse*>(curves[3]->GetArgu())->m_dB = 1.5;
    static_cast<CAnalyticGeometryArgu_ExpLog*>(curves[5]->GetArgu())->m_dBase = 2;
    // 721 sin, 722 arcsin in units of pi, 723 tan (third)
    static_cast<CAnalyticGeometryArgu_SinCos*>(curves[6]->GetArgu())->m_bPiUnit = 0;
    static_cast<CAnalyticGeometryArgu_SinCos*>(curves[6]->GetArgu())->m_dXMin = -3.2;
    static_cast<CAnalyticGeometryArgu_SinCos*>(curves[6]->GetArgu())->m_dXMax = 3.2;
    auto* tan = static_cast<CAnalyticGeometryArgu_TgCtgArctgArcctg*>(curves[8]->GetArgu());
    tan->m_bPiUnit = 0;
    tan->m_dPeriodMin = -3.2;
    tan->m_dPeriodMax = 3.2;
    // 761 sin(x)/x*2, 762 r = 1 + cos(w), 763 a Lissajous figure (fourth)
    auto* digital = static_cast<CAnalyticGeometryArgu_DigitalCurve*>(curves[9]->GetArgu());
    digital->SetCode(0, compile("sin(x*2)/x", "x"));
    auto* polar = static_cast<CAnalyticGeometryArgu_PolarCurve*>(curves[10]->GetArgu());
    polar->m_dMin = 0;
    polar->m_dMax = 2;
    polar->SetCode(0, compile("1+cos(w)", "w"));
    auto* equation = static_cast<CAnalyticGeometryArgu_EquationCurve*>(curves[11]->GetArgu());
    equation->m_dMin = 0;
    equation->m_dMax = 6.3;
    equation->SetCode(0, compile("3*sin(t*2)", "t"));
    equation->SetCode(1, compile("2*cos(t*3)", "t"));

    const QPoint origin = m_d->root.LogicCoordToDeviceCoord(QPoint(0, 0));
    const QSize size(int(m_d->root.MMToPixel(2 * w)), int(m_d->root.MMToPixel(2 * h)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-origin);
        for (Coordinate* s : systems)
            s->Draw(painter);
        for (Curve* c : curves)
            c->Draw(painter);
    }
    const QString name = QStringLiteral("curves_%1.png").arg(int(zoom * 100));
    const QString reference = QFINDTESTDATA("data/" + name);
    const QString fault = ReferenceImage::Mismatch(image, reference, name);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Every sample of a curve as a vertex, as the curve was drawn before it
// merged the samples on a straight run: polylines of at most 64 samples,
// broken where the pen lifts and where a step lies wholly beyond one side
// of the picture (the pen's width and two pixels about it).
void paintEverySample(QPainter& painter, Curve* curve, Coordinate* c, QSize picture)
{
    CAnalyticGeometryArgu* argu = curve->GetArgu();
    double start = 0, end = 0, low = 0, high = 0;
    if (!argu->GetDrawRange(start, end, low, high, c))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    curve->m_propLine.Select(painter, curve->GetDrawModes());
    const double reach = painter.pen().widthF() + 2;
    const QRectF visible = painter.worldTransform().inverted().mapRect(QRectF(QPointF(0, 0), QSizeF(picture)))
                               .adjusted(-reach, -reach, reach, reach);
    auto outside = [&](QPoint p) {
        return (p.x() < visible.left() ? 1 : p.x() > visible.right() ? 2 : 0)
               | (p.y() < visible.top() ? 4 : p.y() > visible.bottom() ? 8 : 0);
    };
    QPolygon piece;
    auto flush = [&] {
        if (piece.size() >= 2)
            painter.drawPolyline(piece);
        piece.clear();
    };
    const bool inverse = argu->IsInverseForm();
    DXSampleCurve(*argu, start, end, Curve::PixelStep(c), painter.pen().widthF(), [&](double x, double y, bool move) {
        if (inverse)
            std::swap(x, y);
        QPoint axes, point;
        if (!c->ConvToPt(axes, x, y) || !c->ConvToPtDraw(point, x, y)) {
            flush();
            return;
        }
        if (move || (!piece.isEmpty() && (outside(piece.last()) & outside(point))))
            flush();
        if (piece.isEmpty() || piece.last() != point)
            piece << point;
        if (piece.size() >= 64) {
            flush();
            piece << point;
        }
    });
    flush();
    painter.restore();
}

void tst_AnalyticCurves::mergedStepsPaintEverySample_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("first");  // x(t), y = f(x) or the tangent's type
    QTest::addColumn<QString>("second"); // y(t)
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("style"); // of the pen
    QTest::addColumn<int>("width"); // 0.01 mm
    QTest::addColumn<double>("shown"); // the picture's height in axis units about the x axis; 0 all of it
    QTest::addColumn<double>("to");    // of t, from 0
    QTest::newRow("leaves and re-enters the view") << 761 << "2*sin(x*3)" << "" << 1.0 << 1 << 25 << 1.6 << 0.0;
    QTest::newRow("straight runs, wide, leaves the view") << 761 << "int(x*2)/2" << "" << 2.0 << 1 << 120 << 1.8 << 0.0;
    QTest::newRow("tangent near its asymptotes") << 723 << "0" << "" << 1.0 << 1 << 25 << 0.0 << 0.0;
    QTest::newRow("tangent, wide, 200 %") << 723 << "0" << "" << 2.0 << 1 << 100 << 0.0 << 0.0;
    QTest::newRow("dashed diagonal") << 761 << "x" << "" << 1.0 << 2 << 25 << 0.0 << 0.0;
    QTest::newRow("dash-dot steps, 200 %") << 761 << "int(x)" << "" << 2.0 << 4 << 40 << 0.0 << 0.0;
    QTest::newRow("wide pen on a Lissajous figure") << 763 << "3*sin(t*2)" << "2*cos(t*3)" << 1.0 << 1 << 200 << 0.0 << 6.3;
    QTest::newRow("Lissajous figure, 200 %") << 763 << "3*sin(t*2)" << "2*cos(t*3)" << 2.0 << 1 << 25 << 0.0 << 6.3;
    QTest::newRow("there and back on one line") << 763 << "sin(t)*3" << "sin(t)*2" << 1.0 << 1 << 60 << 0.0 << 3.14;
    QTest::newRow("there and back, dashed, 200 %") << 763 << "sin(t)*3" << "sin(t)*2" << 2.0 << 3 << 25 << 0.0 << 3.14;
    // Paints of so many vertices that the curve keeps their picture: the
    // figure traced over and over, its pieces' ends (caps, joins, dashes)
    // falling all over it.
    QTest::newRow("traced over, kept") << 763 << "3*sin(t)" << "2*cos(t*1.5)" << 1.0 << 1 << 25 << 0.0 << 1000.0;
    QTest::newRow("traced over, dashed, kept") << 763 << "3*sin(t)" << "2*cos(t*1.5)" << 1.0 << 2 << 25 << 0.0 << 1000.0;
    QTest::newRow("traced over, dash-dot, 200 %, kept") << 763 << "3*sin(t)" << "2*cos(t*1.5)" << 2.0 << 4 << 40 << 0.0 << 300.0;
    QTest::newRow("traced over, wide, kept") << 763 << "3*sin(t*2)" << "2*cos(t*3)" << 1.0 << 1 << 200 << 0.0 << 1000.0;
    QTest::newRow("traced over, 200 %, kept") << 763 << "3*sin(t)" << "2*cos(t*1.5)" << 2.0 << 1 << 25 << 0.0 << 300.0;
    QTest::newRow("traced over, leaves the view, kept") << 763 << "3*sin(t)" << "2*cos(t*1.5)" << 2.0 << 1 << 60 << 2.4 << 1200.0;
}

// A curve merges the samples that lie on a straight run of whole pixels
// into one segment, and lays the picture it kept of many vertices: the
// picture is the one of every sample drawn, up to a few levels of
// smoothing, at the first paint and at the next.
void tst_AnalyticCurves::mergedStepsPaintEverySample()
{
    QFETCH(int, id);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, zoom);
    QFETCH(int, style);
    QFETCH(int, width);
    QFETCH(double, shown);
    QFETCH(double, to);
    m_d->root.m_dZoom = zoom;
    Curve* c = curve(id);
    c->m_propLine.m_nStyle = style;
    c->m_propLine.m_nWidth = quint16(width);
    if (id == 723) {
        auto* tan = static_cast<CAnalyticGeometryArgu_TgCtgArctgArcctg*>(c->GetArgu());
        tan->m_byType = quint8(first.toInt());
        tan->m_bPiUnit = 0;
        tan->m_dPeriodMin = -3.2;
        tan->m_dPeriodMax = 3.2;
        tan->m_dRangeMin = -1000;
        tan->m_dRangeMax = 1000;
    } else if (id == 761) {
        auto* digital = static_cast<CAnalyticGeometryArgu_DigitalCurve*>(c->GetArgu());
        digital->SetCode(0, compile(first, "x"));
    } else {
        auto* equation = static_cast<CAnalyticGeometryArgu_EquationCurve*>(c->GetArgu());
        equation->m_dMin = 0;
        equation->m_dMax = to;
        equation->SetCode(0, compile(first, "t"));
        equation->SetCode(1, compile(second, "t"));
    }
    // The picture: the whole frame, or a band about the x axis that the
    // curve leaves and comes back into.
    const QRect logic = m_system->GetRect();
    const QRect frame(m_d->root.LogicCoordToDeviceCoord(logic.topLeft()),
                      m_d->root.LogicCoordToDeviceCoord(logic.bottomRight()));
    QRect view = frame;
    if (shown > 0) {
        const int axis = expected(m_system, 0, 0).y();
        const int half = axis - expected(m_system, 0, shown / 2).y();
        view = QRect(frame.left(), axis - half, frame.width(), 2 * half);
    }
    auto picture = [&](bool merged) {
        QImage image(view.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-view.topLeft());
        if (merged)
            c->Draw(painter);
        else
            paintEverySample(painter, c, m_system, view.size());
        return image;
    };
    const QImage every = picture(false);
    for (int paint = 0; paint < 2; ++paint) {
        const QImage drawn = picture(true);
        int inked = 0, off = 0, worst = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = every.pixel(x, y);
                inked += b != qRgb(255, 255, 255);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                off += d > 0;
                worst = std::max(worst, d);
            }
        QVERIFY2(inked > 50, qPrintable(QString::number(inked)));
        QVERIFY2(worst <= 4, qPrintable(QStringLiteral("paint %1: %2 pixels off, the worst by %3 levels")
                                            .arg(paint + 1).arg(off).arg(worst)));
    }
}

void tst_AnalyticCurves::keptPictureFollowsChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("width"); // of the pen, 0.01 mm (0: the curve's own)
    QTest::newRow("nothing (another object changed)") << 0 << 0;
    QTest::newRow("scrolled, the curve in view") << 1 << 0;
    QTest::newRow("scrolled, the curve cut by the view") << 9 << 0;
    QTest::newRow("pen colour") << 2 << 0;
    QTest::newRow("pen width") << 3 << 0;
    QTest::newRow("dashes") << 4 << 0;
    QTest::newRow("expression") << 5 << 0;
    QTest::newRow("range") << 6 << 0;
    QTest::newRow("zoom") << 7 << 0;
    QTest::newRow("scale of the system") << 8 << 0;
    // A wide pen's picture is stroked while the walk goes on, once the
    // pieces walked part from the kept ones: the same pieces all the way
    // (the kept picture laid), the same but for the last ones not there (a
    // range a tenth shorter), or different from the first.
    QTest::newRow("nothing, a wide pen") << 0 << 100;
    QTest::newRow("range a tenth shorter, a wide pen") << 10 << 100;
    QTest::newRow("expression, a wide pen") << 5 << 100;
    QTest::newRow("scrolled, the curve cut by the view, a wide pen") << 9 << 100;
    QTest::newRow("zoom, a wide pen") << 7 << 100;
}

// A curve of many vertices lays the picture it kept only while it strokes
// the same pieces with the same pen: after any change its picture is the
// one of a curve painted for the first time with the change made.
void tst_AnalyticCurves::keptPictureFollowsChanges()
{
    QFETCH(int, change);
    QFETCH(int, width);
    auto make = [&] {
        Curve* c = curve(763);
        if (width)
            c->m_propLine.m_nWidth = quint16(width);
        auto* equation = static_cast<CAnalyticGeometryArgu_EquationCurve*>(c->GetArgu());
        equation->m_dMin = 0;
        equation->m_dMax = 1000;
        equation->SetCode(0, compile("3*sin(t)", "t"));
        equation->SetCode(1, compile("2*cos(t*1.5)", "t"));
        return c;
    };
    // What the change does to the curve itself (the zoom and the system
    // are shared).
    auto changeCurve = [&](Curve* c) {
        auto* equation = static_cast<CAnalyticGeometryArgu_EquationCurve*>(c->GetArgu());
        if (change == 2)
            c->m_propLine.m_nColor = 0xff0000;
        else if (change == 3)
            c->m_propLine.m_nWidth = 60;
        else if (change == 4)
            c->m_propLine.m_nStyle = 2;
        else if (change == 5)
            equation->SetCode(1, compile("2*cos(t*1.25)", "t"));
        else if (change == 6)
            equation->m_dMax = 500;
        else if (change == 10)
            equation->m_dMax = 900;
    };
    // The system's frame with a margin (the top of it, for a curve the view
    // cuts), the painter shifted by whole pixels.
    auto picture = [&](Curve* c, QPoint shift) {
        const QRect logic = m_system->GetRect();
        const QRect frame(m_d->root.LogicCoordToDeviceCoord(logic.topLeft()),
                          m_d->root.LogicCoordToDeviceCoord(logic.bottomRight()));
        const QSize size = frame.size() + QSize(32, 32);
        QImage image(change == 9 ? QSize(size.width(), size.height() * 2 / 5) : size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(QPoint(16, 16) + shift - frame.topLeft());
        c->Draw(painter);
        return image;
    };
    const QPoint shift = change == 1 ? QPoint(-9, 13) : change == 9 ? QPoint(0, 2) : QPoint();
    Curve* kept = make();
    const QImage first = picture(kept, QPoint());
    changeCurve(kept);
    if (change == 7)
        m_d->root.m_dZoom = 1.5;
    else if (change == 8)
        m_system->m_nXTickSpace = qint16(m_system->m_nXTickSpace * 3 / 4);
    const QImage again = picture(kept, shift);
    Curve* fresh = make();
    changeCurve(fresh);
    QCOMPARE(again, picture(fresh, shift));
    if (change >= 2)
        QVERIFY(again != first);
}

void tst_AnalyticCurves::keptPictureIsThePlainStrokes_data()
{
    QTest::addColumn<QString>("first");  // x(t)
    QTest::addColumn<QString>("second"); // y(t)
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("style"); // of the pen
    QTest::addColumn<int>("width"); // 0.01 mm
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("join");
    QTest::addColumn<bool>("cut"); // the view shows the top of the frame only
    QTest::addColumn<bool>("whole"); // ... and is matched with the top of the whole frame's strokes
    QTest::addColumn<uint>("colour"); // of the pen, 0xRRGGBB
    // Figures traced over and over (so many vertices that the curve keeps
    // their picture), their pieces crossing the picture's rows from top to
    // bottom, caps, joins and dashes falling all over them.
    const QString x = "3*sin(t)", y = "2*cos(t*1.5)";
    QTest::newRow("1 px pen") << x << y << 1.0 << 1 << 25 << 0 << 0 << false << false << 0u;
    QTest::newRow("1 px pen, dashed") << x << y << 1.0 << 2 << 25 << 0 << 0 << false << false << 0u;
    QTest::newRow("wide pen") << x << y << 1.0 << 1 << 120 << 0 << 0 << false << false << 0u;
    QTest::newRow("400 %") << x << y << 4.0 << 1 << 25 << 0 << 0 << false << false << 0u;
    QTest::newRow("dashed, wide, 200 %") << x << y << 2.0 << 2 << 60 << 0 << 0 << false << false << 0u;
    QTest::newRow("dash-dot, round caps and joins, 200 %") << x << y << 2.0 << 4 << 60 << 0x20 << 0x80 << false << false << 0u;
    QTest::newRow("square caps, bevel joins, 300 %") << x << y << 3.0 << 3 << 40 << 0x10 << 0x40 << false << false << 0u;
    QTest::newRow("sharp turns, long steps, miter joins, 200 %")
        << "3*sin(t*5)" << "2*cos(t*7.5)" << 2.0 << 1 << 100 << 0 << 0 << false << false << 0u;
    // Round joins beside straight stretches (the top of the figure cut
    // flat): a piece along a stretch has no join, its outline no curve, and
    // the bands fill such outlines between the others.
    QTest::newRow("round joins, straight stretches, 200 %")
        << x << "(2*cos(t*1.5)+1-abs(2*cos(t*1.5)-1))/2" << 2.0 << 1 << 60 << 0 << 0x80 << false << false << 0u;
    QTest::newRow("cut by the view, wide, 200 %") << x << y << 2.0 << 1 << 60 << 0 << 0 << true << false << 0u;
    QTest::newRow("cut by the view, dashed, 200 %") << x << y << 2.0 << 2 << 60 << 0 << 0 << true << false << 0u;
    QTest::newRow("cut by the view, 1 px pen") << x << y << 1.0 << 1 << 25 << 0 << 0 << true << false << 0u;
    QTest::newRow("cut by the view, dashed, 1 px pen") << x << y << 1.0 << 2 << 25 << 0 << 0 << true << false << 0u;
    // A wide dashed pen's walk in the view for its first half (a flat
    // figure at the top), across the view's edge from then on: the picture
    // stroked while it went on is given up for the one of the walk's end.
    const QString half = "int(t/500)-int(t/1000)"; // 0 for the first half, then 1
    QTest::newRow("dashed, wide, cut by the view from halfway, 200 %")
        << x << QString("(1-%1)*(1.9+0.1*cos(t*1.5))+%1*2*cos(t*1.5)").arg(half) << 2.0 << 2 << 60 << 0 << 0 << true
        << false << 0u;
    // A figure in a small part of its box: its picture is cut out of the
    // one stroked while the walk went on (for all the box could hold).
    QTest::newRow("a small figure in its box, 400 %")
        << "0.6*sin(t)" << "0.4*cos(t*1.5)" << 4.0 << 1 << 25 << 0 << 0 << false << false << 0u;
    // A figure of so few rows that its picture is stroked whole, in one go.
    QTest::newRow("1 px pen, a flat figure") << x << "0.3*cos(t*1.5)" << 1.0 << 1 << 25 << 0 << 0 << false << false << 0u;
    QTest::newRow("1 px pen, dashed, a flat figure")
        << x << "0.3*cos(t*1.5)" << 1.0 << 2 << 25 << 0 << 0 << false << false << 0u;
    // A pen of a pixel or less over many bands, its pieces running across
    // them with long steps beyond each band.
    QTest::newRow("thin pen, sharp turns, long steps, 300 %")
        << "3*sin(t*5)" << "2*cos(t*7.5)" << 3.0 << 1 << 10 << 0 << 0 << false << false << 0u;
    QTest::newRow("thin pen, dashed, 300 %") << x << y << 3.0 << 2 << 10 << 0 << 0 << false << false << 0u;
    QTest::newRow("thin pen, square caps, 300 %")
        << "3*sin(t*5)" << "2*cos(t*7.5)" << 3.0 << 1 << 10 << 0x10 << 0x40 << false << false << 0u;
    QTest::newRow("thin pen, round caps and joins, 300 %")
        << "3*sin(t*5)" << "2*cos(t*7.5)" << 3.0 << 1 << 10 << 0x20 << 0x80 << false << false << 0u;
    QTest::newRow("thin pen, round joins, 300 %")
        << "3*sin(t*5)" << "2*cos(t*7.5)" << 3.0 << 1 << 10 << 0 << 0x80 << false << false << 0u;
    QTest::newRow("thin pen, bevel joins, 400 %") << x << y << 4.0 << 1 << 6 << 0 << 0x40 << false << false << 0u;
    // Pieces that leave a band's rows and come back into them, many times
    // each, over eight bands.
    QTest::newRow("thin pen, sharp turns, long steps, 400 %")
        << "3*sin(t*5)" << "2*cos(t*7.5)" << 4.0 << 1 << 6 << 0 << 0 << false << false << 0u;
    QTest::newRow("thin pen, sharp turns, cut by the view, 400 %")
        << "3*sin(t*5)" << "2*cos(t*7.5)" << 4.0 << 1 << 6 << 0 << 0 << true << false << 0u;
    // A corner of 20 degrees traced over and over, pointing left from the
    // curve's leftmost point: a pen's miter there, cut at the limit, reaches
    // farther than twice its width (the pen as wide as a paint of so many
    // vertices allows).
    const QString cornerX = "0.5*0.9848*abs(sin(32*t))", cornerY = "0.5*0.1736*sin(32*t)";
    QTest::newRow("a sharp corner, a wide pen, miter joins, 400 %")
        << cornerX << cornerY << 4.0 << 1 << 540 << 0 << 0 << false << false << 0u;
    // The corner turned up, a little below the view: its miter reaches into
    // the view from farther than the pen is wide.
    QTest::newRow("a sharp corner below the view, miter joins, 400 %")
        << "0.5*0.1736*sin(32*t)" << "-0.26-0.5*0.9848*abs(sin(32*t))" << 4.0 << 1 << 540 << 0 << 0 << true << true << 0u;
    // Inks a band fills as their alpha alone (every channel 0 or 255) and
    // one it fills whole, the picture stroked while the walk goes on.
    QTest::newRow("magenta, 400 %") << x << y << 4.0 << 1 << 25 << 0 << 0 << false << false << 0xff00ffu;
    QTest::newRow("orange, 400 %") << x << y << 4.0 << 1 << 25 << 0 << 0 << false << false << 0xff8020u;
    QTest::newRow("green, wide, cut by the view, 200 %") << x << y << 2.0 << 1 << 60 << 0 << 0 << true << false << 0x00ff00u;
}

// The picture a curve of many vertices keeps (stroked in bands of rows at
// once) is, laid on nothing, the very pixels of its pieces stroked one
// after another on the page (as the curve strokes them where the painter
// clips, keeping no picture).
void tst_AnalyticCurves::keptPictureIsThePlainStrokes()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(double, zoom);
    QFETCH(int, style);
    QFETCH(int, width);
    QFETCH(int, cap);
    QFETCH(int, join);
    QFETCH(bool, cut);
    QFETCH(bool, whole);
    QFETCH(uint, colour);
    m_d->root.m_dZoom = zoom;
    Curve* c = curve(763);
    c->m_propLine.m_nColor = 0xff000000u | colour;
    c->m_propLine.m_nStyle = style;
    c->m_propLine.m_nWidth = quint16(width);
    c->m_propLine.m_nCapStyle = quint16(cap);
    c->m_propLine.m_nJoinStyle = quint16(join);
    auto* equation = static_cast<CAnalyticGeometryArgu_EquationCurve*>(c->GetArgu());
    equation->m_dMin = 0;
    equation->m_dMax = 1000;
    equation->SetCode(0, compile(first, "t"));
    equation->SetCode(1, compile(second, "t"));
    const QString off = keptAgainstPlainStrokes(c, cut, whole);
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

// What differs between the picture the curve keeps, laid on nothing, and
// its pieces stroked one after another (the painter clipping): none where
// empty. The view shows the top of the frame only where cut, and is then
// matched with the top of the whole frame's strokes where whole.
QString tst_AnalyticCurves::keptAgainstPlainStrokes(Curve* c, bool cut, bool whole)
{
    const QRect logic = m_system->GetRect();
    const QRect frame(m_d->root.LogicCoordToDeviceCoord(logic.topLeft()),
                      m_d->root.LogicCoordToDeviceCoord(logic.bottomRight()));
    const QSize size = frame.size() + QSize(32, 32);
    auto picture = [&](bool plain, bool cutHere) {
        QImage image(cutHere ? QSize(size.width(), size.height() * 2 / 5) : size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        if (plain)
            painter.setClipRect(image.rect());
        painter.translate(QPoint(16, 16) - frame.topLeft());
        c->Draw(painter);
        return image;
    };
    const QImage kept = picture(false, cut);
    const QImage strokes = whole ? picture(true, false).copy(kept.rect()) : picture(true, cut);
    int inked = 0, off = 0, worst = 0;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x) {
            const QRgb a = kept.pixel(x, y), b = strokes.pixel(x, y);
            inked += qAlpha(b) != 0;
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            off += d > 0;
            worst = std::max(worst, d);
        }
    if (inked <= 400)
        return QStringLiteral("%1 pixels inked").arg(inked);
    // Matched with the whole frame, a run the view cuts in two is stroked as
    // two pieces, blended one over the other where they overlap: a few
    // levels of smoothing, no pixel lost.
    if (whole ? worst > 8 : off != 0)
        return QStringLiteral("%1 pixels off, the worst by %2 levels").arg(off).arg(worst);
    return QString();
}

void tst_AnalyticCurves::keptPictureOnTheThreadsThePoolLends_data()
{
    QTest::addColumn<int>("pool"); // the most threads of Qt's pool
    QTest::addColumn<double>("zoom");
    QTest::newRow("no thread for the walk") << 0 << 4.0;
    QTest::newRow("one for the walk, none to help") << 1 << 4.0;
    QTest::newRow("one for the walk, one to help") << 2 << 4.0;
    QTest::newRow("one for the walk, one to help, 800 %") << 2 << 8.0;
    QTest::newRow("as many as the cores, 800 %") << QThread::idealThreadCount() << 8.0;
}

// A wide pen's picture stroked while the walk goes on is stroked on the
// threads Qt's pool lends (kept between paints) and on threads of its own
// for the rest: the very pixels of the plain strokes however many the pool
// has free, at a zoom whose figure's turning points hold several times the
// work of its other rows.
void tst_AnalyticCurves::keptPictureOnTheThreadsThePoolLends()
{
    QFETCH(int, pool);
    QFETCH(double, zoom);
    QThreadPool* lends = QThreadPool::globalInstance();
    const PoolSize restore;
    lends->setMaxThreadCount(std::max(pool, 1));
    // A pool of none: its one thread busy until the paints are over.
    QSemaphore over;
    if (pool == 0)
        QVERIFY(lends->tryStart([&over] { over.acquire(); }));
    m_d->root.m_dZoom = zoom;
    Curve* c = curve(763);
    c->m_propLine.m_nWidth = 25;
    auto* equation = static_cast<CAnalyticGeometryArgu_EquationCurve*>(c->GetArgu());
    equation->m_dMin = 0;
    equation->m_dMax = 1000;
    equation->SetCode(0, compile("3*sin(t)", "t"));
    equation->SetCode(1, compile("2*cos(t*1.5)", "t"));
    const QString off = keptAgainstPlainStrokes(c, false, false);
    if (pool == 0)
        over.release();
    lends->waitForDone();
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void tst_AnalyticCurves::typedCurveMissingCode_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("missing"); // the slot without code: 0 the expression or x(t), 1 y(t)
    QTest::newRow("y = f(x)") << 761 << 0;
    QTest::newRow("r = f(w)") << 762 << 0;
    QTest::newRow("no x(t)") << 763 << 0;
    QTest::newRow("no y(t)") << 763 << 1;
}

// A typed curve with a slot without code (a page left empty, or code a
// file held that failed its check) has a value nowhere: sample by sample
// and in batches alike, over a long walk that draws nothing.
void tst_AnalyticCurves::typedCurveMissingCode()
{
    QFETCH(int, id);
    QFETCH(int, missing);
    m_d->root.m_dZoom = 4;
    Curve* c = curve(id);
    auto* typed = static_cast<CAnalyticGeometryArgu_Typed*>(c->GetArgu());
    typed->m_dMin = -5;
    typed->m_dMax = 131072;
    if (id == 763) {
        typed->SetCode(0, compile("t*cos(t)/300", "t"));
        typed->SetCode(1, compile("sin(t)", "t"));
    }
    typed->SetCode(missing, QByteArray());
    QVERIFY(!typed->HasCode());
    QCOMPARE(vertexCount(drawn(c)), 0);
    double s[kExprLanes], first[kExprLanes], second[kExprLanes];
    int count[kExprLanes];
    for (int k = 0; k < kExprLanes; ++k) {
        s[k] = k * 0.25;
        first[k] = second[k] = -1;
        count[k] = -1;
    }
    typed->GetYs(s, kExprLanes, first, second, count);
    for (int k = 0; k < kExprLanes; ++k) {
        double a = -1, b = -1;
        QCOMPARE(typed->GetY(a, b, s[k]), 0);
        QVERIFY2(count[k] == 0 && first[k] == 0 && second[k] == 0, qPrintable(QString::number(s[k])));
    }
}

void tst_AnalyticCurves::walkOnSeveralThreadsIsTheWalkOnOne_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("first"); // x(t), or r = f(w)
    QTest::addColumn<QString>("second"); // y(t)
    QTest::addColumn<bool>("piUnit");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // Values missing on part of the range lift the pen; the ranges give
    // tens of thousands of samples, so that the walk is long enough to be
    // evaluated beside the pen.
    QTest::newRow("x(t), y(t) with gaps") << 763 << "t*cos(t)/300" << "sqrt(sin(t))" << true << -5.0
                                          << 900.0;
    QTest::newRow("x(t), y(t) over part of the range")
        << 763 << "3*sin(t)" << "2*cos(t*1.5)+1/(t-400)" << true << 10.0 << 800.0;
    QTest::newRow("r = f(w), w in units of pi") << 762 << "sqrt(cos(3*w))" << "" << true << 0.0 << 300.0;
    QTest::newRow("r = f(w), w in radians") << 762 << "1+w/1000" << "" << false << 0.0 << 900.0;
}

// A long walk is evaluated a chunk at a time on several threads while the
// pen walks it on another: the pieces are those of the walk evaluated and
// walked on the painting thread alone, for each kind of typed curve whose
// walks are that long, with its units and ranges.
void tst_AnalyticCurves::walkOnSeveralThreadsIsTheWalkOnOne()
{
    QFETCH(int, id);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, piUnit);
    QFETCH(double, min);
    QFETCH(double, max);
    m_d->root.m_dZoom = 4;
    Curve* c = curve(id);
    if (id == 763) {
        auto* equation = static_cast<CAnalyticGeometryArgu_EquationCurve*>(c->GetArgu());
        equation->m_dMin = min;
        equation->m_dMax = max;
        equation->SetCode(0, compile(first, "t"));
        equation->SetCode(1, compile(second, "t"));
    } else {
        auto* polar = static_cast<CAnalyticGeometryArgu_PolarCurve*>(c->GetArgu());
        polar->m_bPiUnit = piUnit ? 1 : 0;
        polar->m_dMin = min;
        polar->m_dMax = max;
        polar->SetCode(0, compile(first, "w"));
    }
    QThreadPool* lends = QThreadPool::globalInstance();
    const PoolSize restore;
    lends->setMaxThreadCount(std::max(QThread::idealThreadCount(), 8));
    const QVector<QPolygonF> beside = drawn(c);
    lends->waitForDone();
    // A pool whose one thread is busy: no thread for the walk.
    lends->setMaxThreadCount(1);
    QSemaphore over;
    QVERIFY(lends->tryStart([&over] { over.acquire(); }));
    const QVector<QPolygonF> alone = drawn(c);
    over.release();
    lends->waitForDone();
    QVERIFY2(vertexCount(alone) > 2000, qPrintable(QStringLiteral("%1 vertices").arg(vertexCount(alone))));
    QCOMPARE(beside.size(), alone.size());
    for (int i = 0; i < alone.size(); ++i)
        QVERIFY2(beside[i] == alone[i], qPrintable(QStringLiteral("piece %1 of %2").arg(i).arg(alone.size())));
}

void tst_AnalyticCurves::samplesWhereTheRootPutsThem_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("dpiX"); // the system's scale
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<QPoint>("corner"); // the system's frame on the page (0.01 mm)
    QTest::addColumn<bool>("pageEnd");  // the frame moved down to straddle the end of the first page
    QTest::addColumn<bool>("gaps");     // a left gap, a left margin and gaps between the pages
    QTest::addColumn<QPoint>("scroll"); // the view's shift, in pixels
    QTest::addColumn<bool>("halves");   // samples fall exactly half way between two pixels
    QTest::addColumn<double>("turns");  // the figure's range of t
    // At 127 dpi and 100 % a pixel is 20 hundredths of a millimetre: the
    // samples a pixel apart on a frame whose origin lies at 10 past a whole
    // pixel fall half way between pixels (at 200 %, 5 past 10), on both
    // sides of 0.
    QTest::newRow("100 %") << 1.0 << 72 << 72 << QPoint(1000, 1000) << false << false << QPoint(3, -7) << false
                           << 40.0;
    QTest::newRow("150 %, before and above the page, scrolled")
        << 1.5 << 72 << 72 << QPoint(-5345, -4234) << false << false << QPoint(-17, 29) << false << 40.0;
    QTest::newRow("400 %, across a page end, gaps") << 4.0 << 72 << 72 << QPoint(1000, 0) << true << true
                                                    << QPoint(0, 0) << false << 40.0;
    QTest::newRow("127 dpi, half pixels") << 1.0 << 127 << 127 << QPoint(1010, 1010) << false << false
                                          << QPoint(0, 0) << true << 40.0;
    QTest::newRow("127 dpi, half pixels before and above the page")
        << 1.0 << 127 << 127 << QPoint(-7010, -5010) << false << false << QPoint(11, 5) << true << 40.0;
    QTest::newRow("127 dpi, 200 %, half pixels across a page end, gaps")
        << 2.0 << 127 << 127 << QPoint(-4995, 5) << true << true << QPoint(-3, 0) << true << 40.0;
    // At 280 % and 127 dpi, one factor for the zoom and the scale together
    // (in place of the zoom, then the scale) rounds some points the other way.
    QTest::newRow("127 dpi, 280 %") << 2.8 << 127 << 127 << QPoint(-1995, 25) << false << false << QPoint(0, 0)
                                    << false << 40.0;
    QTest::newRow("96 x 120 dpi, 150 %, across a page end, gaps")
        << 1.5 << 96 << 120 << QPoint(-1111, 333) << true << true << QPoint(5, 5) << false << 40.0;
    // Walks long enough for the paint to keep the device places of each
    // axis it converts, taken from the plain conversion once.
    QTest::newRow("long walk, 127 dpi, half pixels before and above the page")
        << 1.0 << 127 << 127 << QPoint(-7010, -5010) << false << false << QPoint(11, 5) << true << 1000.0;
    QTest::newRow("long walk, 96 x 120 dpi, 150 %, across a page end, gaps")
        << 1.5 << 96 << 120 << QPoint(-1111, 333) << true << true << QPoint(5, 5) << false << 1000.0;
    QTest::newRow("long walk, 127 dpi, 200 %, half pixels across a page end, gaps")
        << 2.0 << 127 << 127 << QPoint(-4995, 5) << true << true << QPoint(-3, 0) << true << 1000.0;
}

// Every device point a curve draws is where the root's own conversion
// puts the sample's page point: a curve converts its thousands of samples
// through the axes' scales and the root's conversion worked out once per
// paint, which must round as the conversion of each point does (half
// pixels, points before and above the page, across the end of a page, at
// any zoom and system scale). The samples are converted plainly here, and
// the pieces drawn are checked against them vertex by vertex.
void tst_AnalyticCurves::samplesWhereTheRootPutsThem()
{
    QFETCH(double, zoom);
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(QPoint, corner);
    QFETCH(bool, pageEnd);
    QFETCH(bool, gaps);
    QFETCH(QPoint, scroll);
    QFETCH(bool, halves);
    QFETCH(double, turns);
    CDXDraTypesetArea& root = m_d->root;
    root.m_dZoom = zoom;
    root.m_nLogPixelsX = qint16(dpiX);
    root.m_nLogPixelsY = qint16(dpiY);
    if (gaps) {
        root.m_nPageLeftGap = 7;
        root.m_nLeftMargin = 1905;
        root.m_nPageGap = 10;
    }
    const int pageHeight = root.m_nPageHeight;
    QVERIFY(pageHeight > 5000);
    if (pageEnd)
        corner.ry() += pageHeight - 2500;
    auto* system = static_cast<Coordinate*>(m_d->add(700, corner));
    QCOMPARE(system->GetRect().topLeft(), corner);

    // y = a step function of x*x (frame points on whole pixels of 127 dpi,
    // steps up and down of every size, leaving the box at the top), and a
    // figure crossing itself all over the frame.
    Curve* steps = curve(761, system);
    static_cast<CAnalyticGeometryArgu_DigitalCurve*>(steps->GetArgu())->SetCode(0, compile("int(x*x*50)/50", "x"));
    Curve* figure = curve(763, system);
    auto* equation = static_cast<CAnalyticGeometryArgu_EquationCurve*>(figure->GetArgu());
    equation->m_dMin = 0;
    equation->m_dMax = turns;
    equation->SetCode(0, compile("3*sin(t)", "t"));
    equation->SetCode(1, compile("2.4*cos(t*1.5)", "t"));

    int halfWay = 0;
    QSet<int> pages;
    bool negative = false; // a page point before or above the page
    for (Curve* c : {steps, figure}) {
        const QPoint centre = c->GetDeviceRotateCenter();
        // The samples, converted plainly (the system's ConvToPtDraw through
        // the root's LogicCoordToDeviceCoord, point by point), relative to
        // the curve's centre as the document draws it: one piece from each
        // move or lifted pen to the next, equal points one.
        CAnalyticGeometryArgu* argu = c->GetArgu();
        double start = 0, end = 0, low = 0, high = 0;
        QVERIFY(argu->GetDrawRange(start, end, low, high, system));
        QVector<QPolygonF> samples;
        bool open = false;
        DXSampleCurve(*argu, start, end, Curve::PixelStep(system), 1.0, [&](double x, double y, bool move) {
            QPoint frame, device;
            if (!system->ConvToPt(frame, x, y)) {
                open = false;
                return;
            }
            system->ConvToPtDraw(device, x, y);
            const QPoint page = corner + frame;
            auto half = [](qint64 at, double scale) {
                const qint64 twice = qint64(2 * at * scale); // whole for the rows of half pixels
                return double(twice) == 2 * at * scale && ((twice % 5080) + 5080) % 5080 == 2540;
            };
            const int rest = page.y() % pageHeight;
            halfWay += half(page.x(), dpiX * zoom) + half(rest, dpiY * zoom);
            pages << page.y() / pageHeight; // as the root stacks them
            negative = negative || page.x() < 0 || page.y() < 0;
            const QPointF p(device - centre);
            if (move || !open)
                samples << QPolygonF();
            open = true;
            if (samples.last().isEmpty() || samples.last().last() != p)
                samples.last() << p;
        });
        QVector<QPolygonF> expected;
        for (const QPolygonF& piece : samples) {
            if (piece.size() < 2)
                continue;
            if (!expected.isEmpty() && expected.last().last() == piece.first())
                expected.last() << piece.mid(1);
            else
                expected << piece;
        }
        // The curve in the document, the view shifted so that all of it shows.
        RecordingDevice device;
        {
            QPainter painter(&device);
            const QPoint frame = root.LogicCoordToDeviceCoord(corner) - centre;
            painter.translate(QPoint(400, 400) + scroll - frame);
            c->Draw(painter);
        }
        QVector<QPolygonF> pieces;
        for (const QPolygonF& p : device.engine().polylines) {
            if (!pieces.isEmpty() && pieces.last().last() == p.first())
                pieces.last() << p.mid(1);
            else
                pieces << p;
        }
        QCOMPARE(pieces.size(), expected.size());
        QVERIFY(vertexCount(expected) > 30);
        for (int k = 0; k < pieces.size(); ++k) {
            const QString fault = besideTheSamples(pieces[k], expected[k]);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("piece %1: ").arg(k) + fault));
        }
    }
    // The fixture reaches what the conversion may round differently.
    if (halves)
        QVERIFY2(halfWay > 50, qPrintable(QString::number(halfWay)));
    QCOMPARE(pages.size() > 1, pageEnd);
    QCOMPARE(negative, corner.x() < 0 || corner.y() < 0);
}

QTEST_MAIN(tst_AnalyticCurves)
#include "tst_analyticcurves.moc"
