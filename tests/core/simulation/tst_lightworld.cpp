// The light world against the laws it stands for: every point where a
// traced ray meets an outline is checked against reflection (equal angles)
// or Snell's law (n1 sin t1 = n2 sin t2), measured on the traced points
// themselves; the classic results (a parallel slab, a prism's deviation)
// and the bounds of a trace (facing mirrors, 19 inner segments, degenerate
// bodies) besides.

#include "foundation/drawobject.h"
#include "foundation/geometryhelpers.h"
#include "simulation/lightworld.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr double kDeg = DX_PI / 180.0;

// A traced object with its outline and emission set by the test.
struct FakeLight : CDrawObject, DXLightObject
{
    FakeLight() : CDrawObject(0, 0) {}
    int GetClass() override { return 0; }
    int LightOutline(QPoint *v) override
    {
        std::copy(outline.begin(), outline.end(), v);
        return int(outline.size());
    }
    Refraction2D *LightRefraction() override { return &refraction; }
    void LightEmission(QPoint &p, double &d) override
    {
        p = at;
        d = direction;
    }
    void ResetLightFront() override { ++resets; }

    QVector<QPoint> outline;
    Refraction2D refraction;
    QPoint at;
    double direction = 0.0;
    int resets = 0;
};

struct Scene
{
    Engine_Light_World world{nullptr};
    std::vector<std::unique_ptr<FakeLight>> objects;

    FakeLight *add(qint32 kind, QVector<QPoint> outline = {}, double index = 1.5)
    {
        objects.push_back(std::make_unique<FakeLight>());
        FakeLight *f = objects.back().get();
        f->outline = outline;
        f->refraction.m_dInsideIndex = index;
        f->refraction.m_nVertexCount = outline.size() == 3 ? 3 : 4;
        f->m_pPhysicsItem = new Engine_Light_Item(f, &world, kind);
        return f;
    }
    FakeLight *source(QPoint at, double direction)
    {
        FakeLight *f = add(DX_LIGHT_SOURCE);
        f->at = at;
        f->direction = direction;
        return f;
    }
    const QList<QPoint> &path(FakeLight *source) { return DXLightItem(source)->m_arrPath; }
    ~Scene()
    {
        // The objects go before the world: their items leave it first.
        objects.clear();
    }
};

// A rectangle's corners in the shapes' order (top-left, top-right,
// bottom-right, bottom-left) turned by degrees about its centre.
QVector<QPoint> rect(QPointF centre, double w, double h, double degrees = 0)
{
    QVector<QPoint> v;
    const double c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
    for (QPointF d : {QPointF(-w / 2, -h / 2), QPointF(w / 2, -h / 2), QPointF(w / 2, h / 2), QPointF(-w / 2, h / 2)})
        v << QPoint(int(std::lround(centre.x() + d.x() * c + d.y() * s)),
                    int(std::lround(centre.y() - d.x() * s + d.y() * c)));
    return v;
}

// An equilateral triangle, apex up, as the shapes make it.
QVector<QPoint> prism(QPoint topLeft, int side)
{
    const int h = int(side * std::sqrt(3.0) / 2);
    return {topLeft + QPoint(side / 2, 0), topLeft + QPoint(0, h), topLeft + QPoint(side, h)};
}

// Direction of a -> b (radians, y up).
double dir(QPointF a, QPointF b) { return std::atan2(a.y() - b.y(), b.x() - a.x()); }

double turn(double a, double b)
{
    double d = std::fmod(a - b, 2 * DX_PI);
    if (d > DX_PI)
        d -= 2 * DX_PI;
    if (d < -DX_PI)
        d += 2 * DX_PI;
    return d;
}

// Distance of p from the segment ab.
double offSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
    const QPointF f = a + d * t;
    return std::hypot(p.x() - f.x(), p.y() - f.y());
}

// Checks every bend of a traced path that lies on an edge of the body:
// reflection keeps the angle to the normal, refraction keeps n sin of it.
// Returns an empty string or what failed; counts the bends it checked.
QString checkLaws(const QList<QPoint> &path, const QVector<QPoint> &outline, double index, int *bends = nullptr,
                  double tolerance = 0.012)
{
    const int n = outline.size();
    QPointF centre;
    for (QPoint v : outline)
        centre += QPointF(v) / n;
    int checked = 0;
    for (int i = 1; i + 1 < path.size(); ++i) {
        const QPointF p(path[i]);
        // Pieces of a few units (a ray into a corner) measure no angle.
        if (Distance(path[i - 1], path[i]) < 50 || Distance(path[i + 1], path[i]) < 50)
            continue;
        int edge = -1;
        for (int k = 0; k < n; ++k)
            if (offSegment(p, outline[k], outline[(k + 1) % n]) < 2.0)
                edge = k;
        if (edge < 0)
            continue;
        const QPointF a(outline[edge]), b(outline[(edge + 1) % n]);
        // Outward normal (y up).
        double normal = dir(a, b) + DX_PI_2;
        const QPointF probe(p.x() + 10 * std::cos(normal), p.y() - 10 * std::sin(normal));
        if (std::hypot(probe.x() - centre.x(), probe.y() - centre.y()) < std::hypot(p.x() - centre.x(), p.y() - centre.y()))
            normal += DX_PI;
        const double in = dir(path[i - 1], p), out = dir(p, path[i + 1]);
        // Angles to the normal on each side, and which side each ray is on.
        const bool inFromOutside = std::cos(turn(in, normal + DX_PI)) > 0;
        const bool outToOutside = std::cos(turn(out, normal)) > 0;
        const double tIn = std::asin(std::sin(turn(in, inFromOutside ? normal + DX_PI : normal)));
        const double tOut = std::asin(std::sin(turn(out, outToOutside ? normal : normal + DX_PI)));
        const double nIn = inFromOutside ? 1.0 : index, nOut = outToOutside ? 1.0 : index;
        ++checked;
        if (inFromOutside == outToOutside) {
            // Reflected (totally, inside): the angle is kept.
            if (std::fabs(std::fabs(tIn) - std::fabs(tOut)) > tolerance)
                return QStringLiteral("reflection at %1,%2: %3 against %4 degrees")
                    .arg(p.x()).arg(p.y()).arg(tIn / kDeg).arg(tOut / kDeg);
            if (!inFromOutside && std::fabs(index * std::sin(tIn)) < 1 - 0.02)
                return QStringLiteral("reflected at %1,%2 below the critical angle (%3 degrees)").arg(p.x()).arg(p.y()).arg(tIn / kDeg);
        } else if (std::fabs(std::fabs(nIn * std::sin(tIn)) - std::fabs(nOut * std::sin(tOut))) > tolerance) {
            return QStringLiteral("refraction at %1,%2: %3 sin %4 against %5 sin %6")
                .arg(p.x()).arg(p.y()).arg(nIn).arg(tIn / kDeg).arg(nOut).arg(tOut / kDeg);
        }
    }
    if (bends)
        *bends = checked;
    return QString();
}

QString pathText(const QList<QPoint> &path)
{
    QStringList parts;
    for (QPoint p : path)
        parts << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    return parts.join(QLatin1Char(' '));
}

} // namespace

class tst_LightWorld : public QObject
{
    Q_OBJECT

private slots:
    void straightThrough_data();
    void straightThrough();
    void mirrorReflects_data();
    void mirrorReflects();
    void glassObeysSnell_data();
    void glassObeysSnell();
    void prismDeviation_data();
    void prismDeviation();
    void innerReflectionStopsAfter19();
    void facingMirrorsStop();
    void degenerateBodiesEndTheTrace_data();
    void degenerateBodiesEndTheTrace();
    void rayAndSegment_data();
    void rayAndSegment();
    void edgeOfPoint_data();
    void edgeOfPoint();
    void everySourceAlone();
    void removedBodiesLeaveTheTrace();
    void lightFront_data();
    void lightFront();
};

void tst_LightWorld::straightThrough_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<double>("direction");
    QTest::addColumn<QList<QPoint>>("expected");
    // A rectangle from (2000, 0) to (6000, 2000): along its axis a ray is
    // not bent, and leaves a tail 100 beyond the exit.
    QTest::newRow("horizontal") << QPoint(0, 1000) << 0.0
                                << QList<QPoint>{{0, 1000}, {2000, 1000}, {6000, 1000}, {6100, 1000}};
    QTest::newRow("vertical up from below") << QPoint(3000, 5000) << DX_PI_2
                                            << QList<QPoint>{{3000, 5000}, {3000, 2000}, {3000, 0}, {3000, -100}};
    QTest::newRow("vertical down from above") << QPoint(2500, -3000) << DX_3PI_2
                                              << QList<QPoint>{{2500, -3000}, {2500, 0}, {2500, 2000}, {2500, 2100}};
    QTest::newRow("missing it") << QPoint(0, 3000) << 0.0 << QList<QPoint>{{0, 3000}};
}

void tst_LightWorld::straightThrough()
{
    QFETCH(QPoint, from);
    QFETCH(double, direction);
    QFETCH(QList<QPoint>, expected);
    Scene s;
    FakeLight *src = s.source(from, direction);
    s.add(DX_LIGHT_RECT, {{2000, 0}, {6000, 0}, {6000, 2000}, {2000, 2000}});
    s.world.ObtainPath();
    const QList<QPoint> &path = s.path(src);
    QCOMPARE(path.size(), expected.size());
    for (int i = 0; i < path.size(); ++i)
        QVERIFY2((path[i] - expected[i]).manhattanLength() <= 1, qPrintable(pathText(path)));
    QCOMPARE(s.world.m_arrPath, path);
}

void tst_LightWorld::mirrorReflects_data()
{
    QTest::addColumn<double>("mirrorDegrees");
    QTest::addColumn<double>("rayDegrees");
    // Rays from either side, none along the mirror.
    for (double m : {0.0, 30.0, 45.0, 90.0, 100.0, 135.0, 170.0})
        for (double r : {0.0, 20.0, 200.0, 290.0, 333.0})
            if (std::fabs(std::sin((r - m) * kDeg)) > 0.2)
                QTest::newRow(qPrintable(QStringLiteral("mirror %1 ray %2").arg(m).arg(r))) << m << r;
}

void tst_LightWorld::mirrorReflects()
{
    QFETCH(double, mirrorDegrees);
    QFETCH(double, rayDegrees);
    // A mirror 4000 long through the origin; the ray aimed at a point on it.
    const double m = mirrorDegrees * kDeg, r = rayDegrees * kDeg;
    const QPoint e0(int(std::lround(-2000 * std::cos(m))), int(std::lround(2000 * std::sin(m))));
    const QPoint aim(int(std::lround(300 * std::cos(m))), int(std::lround(-300 * std::sin(m))));
    const QPoint from(int(std::lround(aim.x() - 3000 * std::cos(r))), int(std::lround(aim.y() + 3000 * std::sin(r))));
    Scene s;
    FakeLight *src = s.source(from, GetAdjustAtanAngle(from, aim));
    s.add(DX_LIGHT_MIRROR, {e0, -e0});
    s.world.ObtainPath();
    const QList<QPoint> &path = s.path(src);
    QVERIFY2(path.size() == 3, qPrintable(pathText(path)));
    QVERIFY((path[1] - aim).manhattanLength() <= 3);
    // Nothing else is hit: a tail of 3000 in the mirrored direction.
    QVERIFY(std::fabs(Distance(path[1], path[2]) - 3000) <= 2);
    const double in = dir(path[0], path[1]), out = dir(path[1], path[2]);
    const double expected = 2 * m - in;
    QVERIFY2(std::fabs(turn(out, expected)) < 0.002, qPrintable(QStringLiteral("%1 against %2 degrees")
                                                                   .arg(out / kDeg).arg(expected / kDeg)));
}

void tst_LightWorld::glassObeysSnell_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("bodyDegrees");
    QTest::addColumn<double>("rayDegrees");
    QTest::addColumn<double>("index");
    QTest::addColumn<bool>("parallelExit");
    // Slabs (also turned: the normals come from the edges as they lie),
    // at several angles and indices: the ray leaves parallel to itself.
    for (double body : {0.0, 20.0, -35.0, 90.0})
        for (double ray : {-50.0, -20.0, 10.0, 40.0})
            for (double n : {1.33, 1.5, 2.4})
                QTest::newRow(qPrintable(QStringLiteral("slab %1 ray %2 n %3").arg(body).arg(ray).arg(n)))
                    << int(DX_LIGHT_RECT) << body << ray << n << true;
    // Triangles: refraction in and out, total reflection inside.
    for (double ray : {-40.0, -10.0, 0.0, 15.0, 35.0})
        for (double n : {1.3, 1.5, 1.9})
            QTest::newRow(qPrintable(QStringLiteral("triangle ray %1 n %2").arg(ray).arg(n)))
                << int(DX_LIGHT_TRIANGLE) << 0.0 << ray << n << false;
}

void tst_LightWorld::glassObeysSnell()
{
    QFETCH(int, kind);
    QFETCH(double, bodyDegrees);
    QFETCH(double, rayDegrees);
    QFETCH(double, index);
    QFETCH(bool, parallelExit);
    const QVector<QPoint> outline = kind == DX_LIGHT_RECT ? rect(QPointF(10000, 10000), 8000, 3000, bodyDegrees)
                                                          : QVector<QPoint>{{11000, 6000}, {6000, 14000}, {16000, 14000}};
    // Aimed at the body's middle from 9000 away.
    const double r = rayDegrees * kDeg;
    const QPoint aim = kind == DX_LIGHT_RECT ? QPoint(10000, 10000) : QPoint(10800, 11800);
    const QPoint from(int(std::lround(aim.x() - 9000 * std::cos(r))), int(std::lround(aim.y() + 9000 * std::sin(r))));
    Scene s;
    FakeLight *src = s.source(from, GetAdjustAtanAngle(from, aim));
    s.add(kind, outline, index);
    s.world.ObtainPath();
    const QList<QPoint> &path = s.path(src);
    QVERIFY2(path.size() >= 4, qPrintable(pathText(path)));
    int bends = 0;
    const QString broken = checkLaws(path, outline, index, &bends);
    QVERIFY2(broken.isEmpty(), qPrintable(broken + QLatin1String(": ") + pathText(path)));
    QVERIFY2(bends >= 2, qPrintable(pathText(path)));
    if (parallelExit) {
        const double in = dir(path[0], path[1]);
        const double out = dir(path[path.size() - 2], path.last());
        QVERIFY2(std::fabs(turn(in, out)) < 0.012, qPrintable(QStringLiteral("in %1, out %2 degrees: %3")
                                                                  .arg(in / kDeg).arg(out / kDeg).arg(pathText(path))));
    }
}

void tst_LightWorld::prismDeviation_data()
{
    QTest::addColumn<double>("incidence");
    QTest::addColumn<double>("index");
    QTest::newRow("30, 1.5") << 30.0 << 1.5;
    QTest::newRow("45, 1.5") << 45.0 << 1.5;
    QTest::newRow("50, 1.5") << 50.0 << 1.5;
    QTest::newRow("30, 1.25") << 30.0 << 1.25;
    QTest::newRow("60, 1.33") << 60.0 << 1.33;
    QTest::newRow("40, 1.6") << 40.0 << 1.6;
}

void tst_LightWorld::prismDeviation()
{
    QFETCH(double, incidence);
    QFETCH(double, index);
    // An equilateral prism of side 10000; the ray meets the middle of the
    // left face at the given angle from its normal (positive: from below).
    const QVector<QPoint> outline = prism(QPoint(0, 0), 10000);
    const QPointF mid = (QPointF(outline[0]) + QPointF(outline[1])) / 2;
    const double inward = -30 * kDeg;
    const double d = inward + incidence * kDeg;
    const QPoint from(int(std::lround(mid.x() - 8000 * std::cos(d))), int(std::lround(mid.y() + 8000 * std::sin(d))));
    Scene s;
    FakeLight *src = s.source(from, GetAdjustAtanAngle(QPointF(from), mid));
    s.add(DX_LIGHT_TRIANGLE, outline, index);
    s.world.ObtainPath();
    const QList<QPoint> &path = s.path(src);
    QVERIFY2(path.size() == 4, qPrintable(pathText(path)));
    const double r1 = std::asin(std::sin(incidence * kDeg) / index);
    const double e2 = std::asin(index * std::sin(60 * kDeg - r1));
    const double deviation = incidence * kDeg + e2 - 60 * kDeg;
    const double in = dir(path[0], path[1]), out = dir(path[2], path[3]);
    // Turned towards the base, that is clockwise.
    QVERIFY2(std::fabs(turn(in, out) - deviation) < 0.01,
             qPrintable(QStringLiteral("deviation %1, expected %2 degrees: %3")
                            .arg(turn(in, out) / kDeg).arg(deviation / kDeg).arg(pathText(path))));
}

void tst_LightWorld::innerReflectionStopsAfter19()
{
    // With an index this high every inner hit reflects totally: the ray
    // leaves after 19 inner segments from the last inner point.
    const QVector<QPoint> outline = {{11000, 6000}, {6000, 14000}, {16000, 14000}};
    Scene s;
    FakeLight *src = s.source(QPoint(0, 9500), 0.0);
    FakeLight *body = s.add(DX_LIGHT_TRIANGLE, outline, 1.0e6);
    s.world.ObtainPath();
    const Refraction2D &r = body->refraction;
    QVERIFY2(r.m_nPointCount == 21, qPrintable(pathText(s.path(src))));
    QCOMPARE(r.m_ptPoints[21], r.m_ptPoints[20]);
    // The source, the entry, the 19 inner points and the tail at the last.
    const QList<QPoint> &path = s.path(src);
    QVERIFY2(path.size() == 22, qPrintable(pathText(path)));
    QCOMPARE(path.last(), r.m_ptPoints[20]);
    // Inside, every bend keeps its angle (the entry, at this index, measures
    // nothing from integer points).
    const QString broken = checkLaws(path.mid(1, 20), outline, 1.0e6);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void tst_LightWorld::facingMirrorsStop()
{
    // Two mirrors facing each other with the ray square to both: the ray
    // bounces until the bound, then ends with its tail.
    Scene s;
    FakeLight *src = s.source(QPoint(5000, 1000), 0.0);
    s.add(DX_LIGHT_MIRROR, {{10000, 0}, {10000, 2000}});
    s.add(DX_LIGHT_MIRROR, {{0, 2000}, {0, 0}});
    s.world.ObtainPath();
    const QList<QPoint> &path = s.path(src);
    QCOMPARE(path.size(), 1 + Engine_Light_World::kMaxHits + 1);
    for (int i = 1; i <= Engine_Light_World::kMaxHits; ++i)
        QVERIFY2(path[i].x() == (i % 2 ? 10000 : 0) && std::abs(path[i].y() - 1000) <= i, qPrintable(pathText(path)));
}

void tst_LightWorld::degenerateBodiesEndTheTrace_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<QPoint>>("outline");
    QTest::newRow("flat triangle") << int(DX_LIGHT_TRIANGLE) << QVector<QPoint>{{3000, 0}, {3000, 2000}, {3000, 4000}};
    QTest::newRow("triangle in one point") << int(DX_LIGHT_TRIANGLE) << QVector<QPoint>{{3000, 1000}, {3000, 1000}, {3000, 1000}};
    QTest::newRow("rectangle of no width") << int(DX_LIGHT_RECT)
                                           << QVector<QPoint>{{3000, 0}, {3000, 0}, {3000, 2000}, {3000, 2000}};
    QTest::newRow("rectangle of no height") << int(DX_LIGHT_RECT)
                                            << QVector<QPoint>{{2000, 1000}, {6000, 1000}, {6000, 1000}, {2000, 1000}};
    QTest::newRow("mirror of no length") << int(DX_LIGHT_MIRROR) << QVector<QPoint>{{3000, 1000}, {3000, 1000}};
    QTest::newRow("far away") << int(DX_LIGHT_RECT)
                              << QVector<QPoint>{{2000, -2000000000}, {2000000000, -2000000000}, {2000000000, 2000000000}, {2000, 2000000000}};
    QTest::newRow("crossed corners") << int(DX_LIGHT_RECT)
                                     << QVector<QPoint>{{2000, 0}, {6000, 2000}, {6000, 0}, {2000, 2000}};
}

void tst_LightWorld::degenerateBodiesEndTheTrace()
{
    QFETCH(int, kind);
    QFETCH(QVector<QPoint>, outline);
    Scene s;
    FakeLight *src = s.source(QPoint(0, 1000), 0.0);
    s.add(kind, outline);
    FakeLight *upward = s.source(QPoint(3000, 3000), DX_PI_2);
    s.world.ObtainPath();
    // Whatever it meets, each trace ends within its bound.
    for (FakeLight *f : {src, upward}) {
        const QList<QPoint> &path = s.path(f);
        QVERIFY(!path.isEmpty());
        QVERIFY2(path.size() <= 1 + Engine_Light_World::kMaxHits * (Refraction2D::kLastInnerCount + 1) + 1,
                 qPrintable(pathText(path)));
    }
}

void tst_LightWorld::rayAndSegment_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<double>("direction");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QPoint>("hit");
    QTest::newRow("across") << QPoint(0, 0) << QPoint(1000, -500) << QPoint(1000, 500) << 0.0 << true << QPoint(1000, 0);
    QTest::newRow("ends swapped") << QPoint(0, 0) << QPoint(1000, 500) << QPoint(1000, -500) << 0.0 << true << QPoint(1000, 0);
    QTest::newRow("across 2pi") << QPoint(0, 0) << QPoint(1000, 500) << QPoint(1000, -1500) << 0.0 << true << QPoint(1000, 0);
    QTest::newRow("upwards") << QPoint(0, 0) << QPoint(-500, -1000) << QPoint(500, -1000) << DX_PI_2 << true << QPoint(0, -1000);
    QTest::newRow("through an end") << QPoint(0, 0) << QPoint(1000, 0) << QPoint(1000, 1000) << 0.0 << true << QPoint(1000, 0);
    // No point to give: along the segment's line, or a segment of no length.
    QTest::newRow("along the line") << QPoint(0, 0) << QPoint(1000, 0) << QPoint(2000, 0) << 0.0 << false << QPoint();
    QTest::newRow("a point") << QPoint(0, 0) << QPoint(1000, 0) << QPoint(1000, 0) << 0.0 << false << QPoint();
}

void tst_LightWorld::rayAndSegment()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(double, direction);
    QFETCH(bool, found);
    QFETCH(QPoint, hit);
    bool ok = !found;
    const QPoint h = Refraction2D::OutPushPoint(from, a, b, direction, &ok);
    QCOMPARE(ok, found);
    if (found)
        QVERIFY2((h - hit).manhattanLength() <= 1, qPrintable(QStringLiteral("%1,%2").arg(h.x()).arg(h.y())));
}

void tst_LightWorld::edgeOfPoint_data()
{
    QTest::addColumn<QVector<QPoint>>("outline");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    const QVector<QPoint> r = {{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};
    QTest::newRow("rect top") << r << QPoint(1000, 0) << 1 << 0;
    QTest::newRow("rect right") << r << QPoint(4000, 700) << 2 << 1;
    QTest::newRow("rect bottom") << r << QPoint(3000, 2000) << 3 << 2;
    QTest::newRow("rect left") << r << QPoint(0, 1500) << 0 << 3;
    const QVector<QPoint> t = {{1000, 0}, {0, 2000}, {4000, 2000}};
    QTest::newRow("triangle left") << t << QPoint(500, 1000) << 0 << 1;
    QTest::newRow("triangle bottom") << t << QPoint(2000, 2000) << 1 << 2;
    QTest::newRow("triangle right") << t << QPoint(2500, 1000) << 2 << 0;
}

void tst_LightWorld::edgeOfPoint()
{
    QFETCH(QVector<QPoint>, outline);
    QFETCH(QPoint, point);
    QFETCH(int, a);
    QFETCH(int, b);
    Refraction2D r;
    r.m_nVertexCount = outline.size();
    int ia = 0, ib = 0;
    r.IfPointLinePoint(point, outline.constData(), ia, ib);
    QCOMPARE(ia, a);
    QCOMPARE(ib, b);
    r.m_nVertexCount = 5;
    r.IfPointLinePoint(point, outline.constData(), ia, ib);
    QCOMPARE(ia, -1);
}

void tst_LightWorld::everySourceAlone()
{
    // The body comes first in the list, two sources follow: each source is
    // traced against it, neither joined to the other's ray.
    Scene s;
    s.add(DX_LIGHT_RECT, {{2000, 0}, {6000, 0}, {6000, 2000}, {2000, 2000}});
    FakeLight *a = s.source(QPoint(0, 500), 0.0);
    FakeLight *b = s.source(QPoint(0, 1500), 0.0);
    s.world.Retrace();
    for (auto [f, y] : std::initializer_list<std::pair<FakeLight *, int>>{{a, 500}, {b, 1500}}) {
        const QList<QPoint> &path = s.path(f);
        QVERIFY2(path.size() == 4 && path[0] == QPoint(0, y) && std::abs(path[1].x() - 2000) <= 1
                     && std::abs(path[3].x() - 6100) <= 1,
                 qPrintable(pathText(path)));
        QCOMPARE(f->resets, 1);
    }
    QCOMPARE(s.world.m_arrPath, s.path(a) + s.path(b));
    // Retracing for one source starts only its dot over.
    s.world.Retrace(a);
    QCOMPARE(a->resets, 2);
    QCOMPARE(b->resets, 1);
}

void tst_LightWorld::removedBodiesLeaveTheTrace()
{
    Scene s;
    FakeLight *src = s.source(QPoint(0, 1000), 0.0);
    FakeLight *mirror = s.add(DX_LIGHT_MIRROR, {{3000, 0}, {4000, 2000}});
    s.world.ObtainPath();
    QCOMPARE(s.path(src).size(), 3);
    // Deleted (into the undo history): traced again at once, without it.
    mirror->m_pPhysicsItem->OnObjectRemoved();
    QCOMPARE(s.path(src).size(), 1);
    QCOMPARE(src->resets, 1);
    // Back by an undo.
    s.world.Rejoin(mirror);
    QCOMPARE(s.path(src).size(), 3);
}

void tst_LightWorld::lightFront_data()
{
    QTest::addColumn<QVector<QPoint>>("input");
    QTest::addColumn<double>("step");
    QTest::newRow("one segment") << QVector<QPoint>{{0, 0}, {30, 0}} << 6.0;
    QTest::newRow("a bend") << QVector<QPoint>{{0, 0}, {40, 30}, {40, -10}} << 8.0;
    QTest::newRow("short pieces") << QVector<QPoint>{{0, 0}, {3, 0}, {3, 2}, {50, 2}} << 6.0;
    QTest::newRow("backwards") << QVector<QPoint>{{100, 100}, {-20, 37}} << 6.0;
    QTest::newRow("far out of sight") << QVector<QPoint>{{0, 0}, {2000000000, 0}, {2000000000, 1}} << 6.0;
    QVector<QPoint> many;
    for (int i = 0; i < 140; ++i)
        many << QPoint(i * 10, (i % 2) * 10);
    QTest::newRow("more than it takes") << many << 6.0;
}

void tst_LightWorld::lightFront()
{
    QFETCH(QVector<QPoint>, input);
    QFETCH(double, step);
    AlivePoint front;
    front.Build(input, step);
    const int used = std::min(int(input.size()), AlivePoint::kMaxInput);
    QCOMPARE(front.m_nInputCount, used);
    const QList<QPoint> &keys = front.m_listKeyPoint;
    QCOMPARE(keys.first(), input.first());
    QCOMPARE(keys.last(), input[used - 1]);
    QCOMPARE(front.m_nGenerated, keys.size() - 1);
    QVERIFY(keys.size() <= AlivePoint::kMaxKeyPoints + used);
    // Every corner is a key point, and no step is as long as two steps
    // (unless the bound on the points cut a far path short).
    int corner = 1;
    for (int i = 1; i < keys.size(); ++i) {
        if (corner < used && keys[i] == input[corner])
            ++corner;
        if (keys.size() < AlivePoint::kMaxKeyPoints)
            QVERIFY2(Distance(keys[i - 1], keys[i]) < 2 * step + 1.5, qPrintable(QStringLiteral("step %1").arg(i)));
    }
    QCOMPARE(corner, used);
    QVERIFY(front.m_byReady);
    front.Reset();
    QVERIFY(!front.m_byReady && front.m_listKeyPoint.isEmpty());
}

QTEST_APPLESS_MAIN(tst_LightWorld)
#include "tst_lightworld.moc"
