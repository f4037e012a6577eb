/*
 * Checks angle, rotation and distance helpers, the hit tests on curves, the painter guards and the
 * point ordering against worked numbers. Most tests are pairs: a slot ending in _data fills named
 * columns, and the slot of the same base name runs once per row and fetches them by those names.
 * Coordinates are those of the screen, with y growing downward, while positive angles turn
 * counter-clockwise. Integer forms truncate and are held to exact results, floating forms to a
 * small tolerance. Each test builds its own inputs, so they do not depend on the order in which
 * they run.
 */
#include "document/dratypesetarea.h"
#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"
#include "foundation/hittest.h"
#include "foundation/painterguards.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace {

// NaN compares false with everything, itself included. The angle functions are expected to turn it
// into 0, and the ordering must stay consistent with it in the table.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Builds a point that carries its centre with it, as the comparison functions expect. Most callers
// leave the centre at the origin.
HVOPointAndCenter around(double x, double y, double cx = 0, double cy = 0)
{
    return HVOPointAndCenter{x, y, cx, cy};
}

QString describe(const HVOPointAndCenter &p)
{
    return QStringLiteral("(%1,%2)").arg(p.x).arg(p.y);
}

// Points round the origin that stress the ordering: a grid with the centre,
// both halves of the vertical, collinear runs in every direction, duplicates
// and nearly collinear fractional points.
std::vector<HVOPointAndCenter> orderingTable()
{
    // The grid gives 49 points, the loop over k = 4, 8, 12 adds 15, and 11 single ones follow, 75
    // in all. Keep the table small, since orderingIsStrictWeak walks all triples of it.
    std::vector<HVOPointAndCenter> v;
    for (int x = -3; x <= 3; ++x)
        for (int y = -3; y <= 3; ++y)
            v.push_back(around(x, y));
    for (int k = 4; k <= 12; k += 4) {
        v.push_back(around(k, k));
        v.push_back(around(-k, k));
        v.push_back(around(0, -k));
        v.push_back(around(0, k));
        v.push_back(around(-k, 0));
    }
    v.push_back(around(1, 1));
    v.push_back(around(0, 0));
    // The second coordinate differs from 1 by a few hundred rounding steps, so this point is
    // almost, but not quite, in line with (1, 1).
    v.push_back(around(1.0, 1.0 + 1e-13));
    v.push_back(around(3.3, 3.3));
    // This point and the next share the slope 3 on paper, but the decimals are not exact in
    // binary. A test of collinearity by products may therefore see a tiny difference between them.
    v.push_back(around(0.1, 0.3));
    v.push_back(around(0.7, 2.1));
    v.push_back(around(-0.1, -0.3));
    v.push_back(around(1e12, 1.0));
    v.push_back(around(-1e12, -1.0));
    // Points with a coordinate that is not finite must also find a fixed place in the order, or
    // sorting a list that holds one would be undefined.
    v.push_back(around(kNaN, 2));
    v.push_back(around(kInf, 5));
    return v;
}

// Builds the painter state the guards expect to restore.
struct GuardFixture
{
    // The image is declared before the painter, so it is destroyed after it. A painter must not
    // outlive the device it draws on.
    QImage image{100, 100, QImage::Format_ARGB32};
    QPainter painter;
    QTransform outer;

    GuardFixture()
    {
        image.fill(Qt::white);
        painter.begin(&image);
        // Later calls on a QTransform apply to the point first: it is scaled, then moved. (10, 0)
        // becomes (27, 9).
        outer = QTransform().translate(7, 9).scale(2, 2);
        painter.setTransform(outer);
    }
};

// Compares two transforms by what they do to points. Three points not on one line fix an affine
// map, and the fourth is an extra check. The tolerance absorbs rounding in rotations.
bool sameTransform(const QTransform &a, const QTransform &b)
{
    const QPointF probes[] = {QPointF(0, 0), QPointF(10, 0), QPointF(0, 10), QPointF(-3, 5)};
    for (const QPointF &pt : probes) {
        const QPointF d = a.map(pt) - b.map(pt);
        if (std::abs(d.x()) > 1e-9 || std::abs(d.y()) > 1e-9)
            return false;
    }
    return true;
}

} // namespace

// There is no init or cleanup slot. Tests without a _data partner hold their cases in the body,
// either because they run in sequence on the same objects or because they loop over many inputs.
class tst_Geometry : public QObject
{
    Q_OBJECT

private slots:
    void directionAngle_data();
    void directionAngle();
    void angleAtVertex_data();
    void angleAtVertex();
    void pointToLine_data();
    void pointToLine();
    void uprightPoint_data();
    void uprightPoint();
    void centerPoint();
    void rotatePoint_data();
    void rotatePoint();
    void rotatePointDriftsInward();
    void objectRotatePoint_data();
    void objectRotatePoint();
    void rotatedBoundingBox_data();
    void rotatedBoundingBox();
    void adjustAngle_data();
    void adjustAngle();
    void adjustAngleRange_data();
    void adjustAngleRange();
    void degreeSweep_data();
    void degreeSweep();
    void fontSizeText_data();
    void fontSizeText();
    void cancelTransformGuard();
    void rotateStateGuard_data();
    void rotateStateGuard();
    void rotateStateTurnsCounterClockwise();

    void segmentDistance_data();
    void segmentDistance();
    void lineDistance_data();
    void lineDistance();
    void minimumOverLists();
    void bezierDistance_data();
    void bezierDistance();
    void bezierCurveNearPoints();
    void bezierChainSpareAndShortCounts_data();
    void bezierChainSpareAndShortCounts();
    void ellipseGrade_data();
    void ellipseGrade();
    void arcGrade_data();
    void arcGrade();
    void arcMembership_data();
    void arcMembership();
    void parabolaGrade_data();
    void parabolaGrade();
    void hyperbolaGrade_data();
    void hyperbolaGrade();
    void sineGrade_data();
    void sineGrade();
    void quadrantAndSides_data();
    void quadrantAndSides();
    void aboveOrBelowLine_data();
    void aboveOrBelowLine();
    void rangePredicates();
    void curveFormulas();
    void degenerateFormulasAreNeutral();
    void minAngle_data();
    void minAngle();
    void angleToArea_data();
    void angleToArea();
    void orderingIsStrictWeak();
    void orderingFollowsTheRules_data();
    void orderingFollowsTheRules();
    void sortRoundCentre();
};

// Upward means a smaller y, so (0, 0) to (0, -5) is a quarter turn. Two equal points have no
// direction, and the expected answer for them is 0.
void tst_Geometry::directionAngle_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<double>("expected");
    QTest::newRow("up") << QPoint(0, 0) << QPoint(0, -5) << DX_PI_2;
    QTest::newRow("down") << QPoint(0, 0) << QPoint(0, 5) << DX_3PI_2;
    QTest::newRow("left") << QPoint(0, 0) << QPoint(-5, 0) << DX_PI;
    QTest::newRow("right") << QPoint(3, 3) << QPoint(8, 3) << 0.0;
    QTest::newRow("equal") << QPoint(4, 4) << QPoint(4, 4) << 0.0;
    QTest::newRow("upper right") << QPoint(0, 0) << QPoint(5, -5) << DX_PI / 4;
    QTest::newRow("lower right") << QPoint(0, 0) << QPoint(5, 5) << 7 * DX_PI / 4;
    QTest::newRow("lower left") << QPoint(0, 0) << QPoint(-5, 5) << 5 * DX_PI / 4;
    QTest::newRow("upper left") << QPoint(10, 10) << QPoint(5, 5) << 3 * DX_PI / 4;
}

// The angle must lie in [0, 2 pi), and the three overloads must agree. The last one takes offsets
// with y already pointing up, so the caller subtracts in the other order: from (0, 0) to (5, -5)
// it gets (5, 5).
void tst_Geometry::directionAngle()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(double, expected);
    const double got = GetAdjustAtanAngle(from, to);
    QVERIFY2(std::abs(got - expected) < 1e-12, qPrintable(QString::number(got, 'g', 17)));
    QVERIFY(got >= 0 && got < DX_2PI);
    QCOMPARE(GetAdjustAtanAngle(QPointF(from), QPointF(to)), got);
    QCOMPARE(GetAdjustAtanAngle(double(to.x() - from.x()), double(from.y() - to.y())), got);
}

// Results are in degrees and folded into 0 to 180. (0, 10) lies at 270 degrees from the right
// axis, yet the angle between the two arms is given as 90.
void tst_Geometry::angleAtVertex_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("same direction") << QPoint(10, 0) << QPoint(30, 0) << 0.0;
    QTest::newRow("opposite") << QPoint(10, 0) << QPoint(-4, 0) << 180.0;
    QTest::newRow("right angle up") << QPoint(10, 0) << QPoint(0, -10) << 90.0;
    QTest::newRow("reflex folded") << QPoint(10, 0) << QPoint(0, 10) << 90.0;
    QTest::newRow("order free") << QPoint(0, 10) << QPoint(10, 0) << 90.0;
    QTest::newRow("45") << QPoint(10, 0) << QPoint(7, -7) << 45.0;
}

void tst_Geometry::angleAtVertex()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(double, expected);
    QVERIFY(std::abs(GetAngle(QPoint(0, 0), a, b) - expected) < 1e-9);
    // The vertex may lie anywhere.
    QVERIFY(std::abs(GetAngle(QPoint(50, -20), a + QPoint(50, -20), b + QPoint(50, -20)) - expected) < 1e-9);
}

void tst_Geometry::pointToLine_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<double>("integer");
    QTest::addColumn<double>("floating");
    // With equal line points the line counts as horizontal through them, so the distance is |7 -
    // 2| = 5 and not the straight distance to (10, 2). The coincident row of uprightPoint follows
    // the same rule.
    QTest::newRow("equal line points") << QPoint(3, 7) << QPoint(10, 2) << QPoint(10, 2) << 5.0 << 5.0;
    QTest::newRow("horizontal") << QPoint(3, -4) << QPoint(0, 6) << QPoint(9, 6) << 10.0 << 10.0;
    QTest::newRow("vertical") << QPoint(3, 7) << QPoint(-2, 0) << QPoint(-2, 10) << 5.0 << 5.0;
    QTest::newRow("diagonal") << QPoint(0, 10) << QPoint(0, 0) << QPoint(10, 10) << std::sqrt(50.0)
                              << std::sqrt(50.0);
    // Foot (0.9, 0.3) truncates to the origin.
    QTest::newRow("truncated foot") << QPoint(1, 0) << QPoint(0, 0) << QPoint(3, 1) << 1.0 << std::sqrt(0.1);
    // Foot (-0.9, -0.3): toward zero, not down to (-1, -1).
    QTest::newRow("negative foot") << QPoint(-1, 0) << QPoint(0, 0) << QPoint(3, 1) << 1.0 << std::sqrt(0.1);
    // The line is endless in both directions. For the bounded version see segmentDistance.
    QTest::newRow("on the extension") << QPoint(40, 40) << QPoint(0, 0) << QPoint(10, 10) << 0.0 << 0.0;
}

// The integer form measures to a foot that was truncated to whole units first, so it can differ
// from the floating form by a good part of a unit. In the truncated row it gives 1 where the
// floating form gives about 0.316.
void tst_Geometry::pointToLine()
{
    QFETCH(QPoint, p);
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(double, integer);
    QFETCH(double, floating);
    QVERIFY2(std::abs(Distance(p, a, b) - integer) < 1e-9, qPrintable(QString::number(Distance(p, a, b))));
    QVERIFY(std::abs(Distance(QPointF(p), QPointF(a), QPointF(b)) - floating) < 1e-9);
    QCOMPARE(CalculatePointToLineDistance(p, a, b), Distance(p, a, b));
}

// The foot of the perpendicular lies on the endless line and is truncated toward zero: (-0.9,
// -0.3) gives (0, 0). Coincident line points give the foot on the horizontal through them, here
// (7, 2).
void tst_Geometry::uprightPoint_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<QPoint>("foot");
    QTest::newRow("horizontal") << QPoint(7, 9) << QPoint(0, 3) << QPoint(10, 3) << QPoint(7, 3);
    QTest::newRow("vertical") << QPoint(7, 9) << QPoint(4, 0) << QPoint(4, 10) << QPoint(4, 9);
    QTest::newRow("coincident") << QPoint(7, 9) << QPoint(2, 2) << QPoint(2, 2) << QPoint(7, 2);
    QTest::newRow("diagonal") << QPoint(0, 10) << QPoint(0, 0) << QPoint(10, 10) << QPoint(5, 5);
    QTest::newRow("truncated") << QPoint(-1, 0) << QPoint(0, 0) << QPoint(3, 1) << QPoint(0, 0);
}

void tst_Geometry::uprightPoint()
{
    QFETCH(QPoint, p);
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(QPoint, foot);
    QCOMPARE(GetUprightPoint(p, a, b), foot);
}

void tst_Geometry::centerPoint()
{
    // Halving rounds toward zero: -3 / 2 is -1 and 5 / 2 is 2. Halving by a shift would give -2
    // for the first.
    QCOMPARE(CenterPoint(QPoint(-3, 5), QPoint(0, 0)), QPoint(-1, 2));
    QCOMPARE(CenterPoint(QPointF(-3, 5), QPointF(0, 0)), QPointF(-1.5, 2.5));
    const int big = std::numeric_limits<int>::max();
    // The sum of the two coordinates is beyond the int range, so the middle must be found without
    // adding them as ints.
    QCOMPARE(CenterPoint(QPoint(big, big - 2), QPoint(big, big)), QPoint(big, big - 1));
}

// The arguments are point, centre, angle in radians. A positive angle turns counter-clockwise on
// the screen, which takes (10, 0) to (0, -10).
void tst_Geometry::rotatePoint_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("c");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("quarter turn goes up") << QPoint(10, 0) << QPoint(0, 0) << DX_PI_2 << QPoint(0, -10);
    QTest::newRow("negative quarter goes down") << QPoint(10, 0) << QPoint(0, 0) << -DX_PI_2 << QPoint(0, 10);
    QTest::newRow("half turn about a centre") << QPoint(13, 4) << QPoint(3, 4) << DX_PI << QPoint(-7, 4);
    QTest::newRow("zero keeps the point") << QPoint(7, 3) << QPoint(100, 100) << 0.0 << QPoint(7, 3);
    // 2.5000000000000004 and 4.33: truncated, so not (3, -4).
    QTest::newRow("truncated offsets") << QPoint(5, 0) << QPoint(0, 0) << DX_PI / 3 << QPoint(2, -4);
    // The sine of 2 pi in doubles is a tiny negative number instead of 0, so x comes out just
    // below 7 and truncates to 6, while y stays a hair above 5.
    QTest::newRow("full turn one unit off") << QPoint(7, 5) << QPoint(0, 0) << DX_2PI << QPoint(6, 5);
    QTest::newRow("centre stays") << QPoint(4, 4) << QPoint(4, 4) << 1.0 << QPoint(4, 4);
}

void tst_Geometry::rotatePoint()
{
    QFETCH(QPoint, p);
    QFETCH(QPoint, c);
    QFETCH(double, angle);
    QFETCH(QPoint, expected);
    QCOMPARE(RotatePoint(p, c, angle), expected);
    const QPointF f = RotatePoint(QPointF(p), QPointF(c), angle);
    // Truncation moves a coordinate by less than one unit, so the floating result must stay within
    // that distance of the integer one. This holds for the full turn too, where 7 stands against
    // 6.
    QVERIFY2(std::abs(f.x() - expected.x()) < 1.0 && std::abs(f.y() - expected.y()) < 1.0,
             qPrintable(QStringLiteral("%1,%2").arg(f.x()).arg(f.y())));
}

// Here the centre comes first and the point second, the reverse of RotatePoint. Swapping them
// still compiles, since both are QPoint.
void tst_Geometry::objectRotatePoint_data()
{
    QTest::addColumn<QPoint>("c");
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPoint>("expected");
    const int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    QTest::newRow("quarter turn goes up") << QPoint(0, 0) << QPoint(10, 0) << DX_PI_2 << QPoint(0, -10);
    QTest::newRow("half turn about a centre") << QPoint(3, 4) << QPoint(13, 4) << DX_PI << QPoint(-7, 4);
    // Points of a damaged record: offsets and sums beyond the int range
    // saturate.
    QTest::newRow("past the largest int") << QPoint(2147483000, 0) << QPoint(-2147483000, 0) << DX_PI
                                          << QPoint(kMax, 0);
    // The offset from the centre is 4294966000, already too large for an int. The half turn would
    // lead to about -6.4e9, which is held at the smallest int. The row before it does the same at
    // the upper end.
    QTest::newRow("past the smallest int") << QPoint(-2147483000, 5) << QPoint(2147483000, 5) << DX_PI
                                           << QPoint(kMin, 5);
}

void tst_Geometry::objectRotatePoint()
{
    QFETCH(QPoint, c);
    QFETCH(QPoint, p);
    QFETCH(double, angle);
    QFETCH(QPoint, expected);
    QCOMPARE(CGeometryObject::GetRotatePoint(c, p, angle), expected);
}

// Thirty-six steps of 10 degrees make a full turn. The integer form drops the fraction at every
// step, so the point creeps toward the centre. Code that turns a shape repeatedly should start
// from the original points and not from the last result.
void tst_Geometry::rotatePointDriftsInward()
{
    QPoint p(100, 0);
    for (int i = 0; i < 36; ++i)
        p = RotatePoint(p, QPoint(0, 0), DX_PI / 18);
    const double r = Distance(QPoint(0, 0), p);
    QVERIFY2(r < 100 && r > 50, qPrintable(QString::number(r)));
    // The floating form keeps its radius.
    QPointF f(100, 0);
    for (int i = 0; i < 36; ++i)
        f = RotatePoint(f, QPointF(0, 0), DX_PI / 18);
    QVERIFY(std::abs(Distance(QPointF(0, 0), f) - 100) < 1e-9);
}

void tst_Geometry::rotatedBoundingBox_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QRect>("expected");
    // The box holds every turned corner, the right and bottom ones included.
    QTest::newRow("no rotation") << QRect(10, 20, 30, 40) << QPoint(0, 0) << 0.0 << QRect(10, 20, 30, 40);
    // The pixels run from 0 to 10 and from 0 to 4 around (5, 2). After the quarter turn the
    // offsets of 5 lie along y and those of 2 along x: x from 3 to 7, y from -3 to 7, hence width
    // 5 and height 11.
    QTest::newRow("quarter turn") << QRect(0, 0, 11, 5) << QPoint(5, 2) << DX_PI_2 << QRect(3, -3, 5, 11);
}

void tst_Geometry::rotatedBoundingBox()
{
    QFETCH(QRect, rect);
    QFETCH(QPoint, centre);
    QFETCH(double, angle);
    QFETCH(QRect, expected);
    QCOMPARE(RectZongByRotatePoint(rect, centre, angle), expected);
}

// The direction picks the interval: 1 gives [0, 360), -1 gives (-360, 0] and 0 gives (-180, 180].
// So 725 becomes 5, -355 or 5, and -540 centred becomes 180, not -180.
void tst_Geometry::adjustAngle_data()
{
    QTest::addColumn<bool>("degrees");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("dir");
    QTest::addColumn<double>("expected");
    QTest::newRow("360 up") << true << 360.0 << 1 << 0.0;
    QTest::newRow("-360 down") << true << -360.0 << -1 << 0.0;
    QTest::newRow("180 centred") << true << 180.0 << 0 << 180.0;
    QTest::newRow("181 centred") << true << 181.0 << 0 << -179.0;
    QTest::newRow("-180 centred") << true << -180.0 << 0 << 180.0;
    QTest::newRow("725 up") << true << 725.0 << 1 << 5.0;
    QTest::newRow("-725 up") << true << -725.0 << 1 << 355.0;
    QTest::newRow("-725 down") << true << -725.0 << -1 << -5.0;
    QTest::newRow("725 down") << true << 725.0 << -1 << -355.0;
    QTest::newRow("0 down") << true << 0.0 << -1 << 0.0;
    QTest::newRow("-540 centred") << true << -540.0 << 0 << 180.0;
    // Taking off one turn at a time would need 1e15 steps. Doubles of this size lie 64 apart, so
    // the 90 is not kept exactly, and the expected value is taken from the same rounded number.
    QTest::newRow("huge") << true << 3.6e17 + 90 << 1 << std::fmod(3.6e17 + 90, 360.0);
    // Input that is not finite has no place on the circle and gives 0 for all directions tried
    // here.
    QTest::newRow("NaN") << true << kNaN << 1 << 0.0;
    QTest::newRow("infinite") << true << kInf << -1 << 0.0;
    QTest::newRow("minus infinite") << true << -kInf << 0 << 0.0;
    QTest::newRow("radian 0 down") << false << 0.0 << -1 << 0.0;
    QTest::newRow("radian 3pi centred") << false << 3 * DX_PI << 0 << DX_PI;
    QTest::newRow("radian -pi/2 up") << false << -DX_PI_2 << 1 << DX_3PI_2;
    QTest::newRow("radian 2pi down") << false << DX_2PI << -1 << 0.0;
    // At this size subtracting 2 pi leaves the number unchanged, so a loop of subtractions would
    // not end. The remainder still gives a definite answer.
    QTest::newRow("radian huge") << false << 1e300 << 1 << std::fmod(1e300, DX_2PI);
    QTest::newRow("radian NaN") << false << kNaN << 0 << 0.0;
}

void tst_Geometry::adjustAngle()
{
    QFETCH(bool, degrees);
    QFETCH(double, x);
    QFETCH(int, dir);
    QFETCH(double, expected);
    const double got = degrees ? AdjustDegree(x, dir) : AdjustRadian(x, dir);
    QVERIFY2(std::abs(got - expected) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
}

// One end of each interval belongs to it and the other does not, so that an angle has a single
// form. loIncluded says whether that is the lower end.
void tst_Geometry::adjustAngleRange_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<bool>("loIncluded");
    QTest::newRow("up [0, 360)") << 1 << 0.0 << 360.0 << true;
    QTest::newRow("down (-360, 0]") << -1 << -360.0 << 0.0 << false;
    QTest::newRow("centred (-180, 180]") << 0 << -180.0 << 180.0 << false;
}

void tst_Geometry::adjustAngleRange()
{
    QFETCH(int, dir);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(bool, loIncluded);
    // The values around zero matter most: adding 360 to -1e-300 rounds to exactly 360, which lies
    // outside [0, 360). The multiples of 180 and 360 test which end is included.
    const double samples[] = {-1e12, -7201.5, -720, -360, -359.9, -180, -0.5, 0, 0.5, 180, 359.9, 360, 1e-300, -1e-300,
                              719.25, 1e15};
    for (double x : samples) {
        const double y = AdjustDegree(x, dir);
        const bool inRange = (loIncluded ? y >= lo : y > lo) && (loIncluded ? y < hi : y <= hi);
        QVERIFY2(inRange, qPrintable(QStringLiteral("%1 -> %2").arg(x).arg(y, 0, 'g', 17)));
        // Whole turns apart from the input.
        const double turns = (x - y) / 360.0;
        QVERIFY2(std::abs(turns - std::round(turns)) < 1e-6 || std::abs(x) > 1e9,
                 qPrintable(QStringLiteral("%1 -> %2").arg(x).arg(y)));
    }
}

// Equal start and end mean a full turn, not an empty one. Across zero the difference is brought to
// the sign of the direction: 10 - 350 = -340, plus 360 gives 20. A direction above 0 is
// counter-clockwise, 0 and below are clockwise.
void tst_Geometry::degreeSweep_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("dir");
    QTest::addColumn<double>("expected");
    QTest::newRow("equal ccw") << 30.0 << 30.0 << 1 << 360.0;
    QTest::newRow("equal cw") << 30.0 << 30.0 << -1 << -360.0;
    QTest::newRow("across zero ccw") << 350.0 << 10.0 << 1 << 20.0;
    QTest::newRow("across zero cw") << 10.0 << 350.0 << -1 << -20.0;
    QTest::newRow("long way ccw") << 10.0 << 350.0 << 1 << 340.0;
    QTest::newRow("long way cw") << 350.0 << 10.0 << -1 << -340.0;
    QTest::newRow("dir 0 is clockwise") << 90.0 << 45.0 << 0 << -45.0;
    QTest::newRow("dir 2 is counter-clockwise") << 45.0 << 90.0 << 2 << 45.0;
}

void tst_Geometry::degreeSweep()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, dir);
    QFETCH(double, expected);
    QCOMPARE(GetDegreeSweep(start, end, dir), expected);
}

// Text that is not a whole number in the int range gives 0. Nothing is read partially: "10.5"
// gives 0 and not 10.
void tst_Geometry::fontSizeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("12") << QStringLiteral("12") << 12;
    QTest::newRow("-7") << QStringLiteral("-7") << -7;
    QTest::newRow("abc") << QStringLiteral("abc") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("fraction") << QStringLiteral("10.5") << 0;
    QTest::newRow("overflow") << QStringLiteral("99999999999") << 0;
}

void tst_Geometry::fontSizeText()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(CHFontStringToPoint(text), value);
    // A result of 0 stands for text that could not be read, so the way back to text is checked for
    // the other values only.
    if (value != 0)
        QCOMPARE(PointToCHFontString(value), text);
}

void tst_Geometry::cancelTransformGuard()
{
    GuardFixture f;
    // This save lies under the guards. A guard that restored once too often would take it away and
    // bring `outer` back instead of `inner`, which the checks below would notice.
    f.painter.save();
    const QTransform inner = QTransform().translate(1, 2).rotate(30);
    f.painter.setTransform(inner);
    {
        CCancelTransformMatrix guard(&f.painter, 10, 20);
        // The guard replaces the current transform and does not add to it: the rotation of `inner`
        // is gone and a plain shift by the negated offsets is left.
        QVERIFY(sameTransform(f.painter.transform(), QTransform::fromTranslate(-10, -20)));
        guard.Restore();
        QVERIFY(sameTransform(f.painter.transform(), inner));
    }
    // The early restore was the only one: the outer save is still there.
    QVERIFY(sameTransform(f.painter.transform(), inner));
    {
        CCancelTransformMatrix guard(&f.painter, 0, 0);
        // Changes made while the guard is active are undone as well, this time by the destructor
        // without a call of Restore.
        f.painter.translate(50, 50);
    }
    QVERIFY(sameTransform(f.painter.transform(), inner));
    // The saved state is still there to be restored, so saves and restores have stayed balanced
    // through both guards.
    f.painter.restore();
    QVERIFY(sameTransform(f.painter.transform(), f.outer));
    CCancelTransformMatrix none(nullptr, 1, 1); // no painter: nothing to do
    none.Restore();

    // From the document root: points in its device coordinates land in the
    // visible widget.
    CDXDraTypesetArea root;
    // The scroll position becomes the shift: a point at (30, 1200) in the root lands at (0, 0).
    root.m_nScrollX = 30;
    root.m_nScrollY = 1200;
    {
        CCancelTransformMatrix guard(&root, &f.painter);
        QVERIFY(sameTransform(f.painter.transform(), QTransform::fromTranslate(-30, -1200)));
    }
    QVERIFY(sameTransform(f.painter.transform(), f.outer));
}

// The rotation is counted in hundredths of a degree, and the fraction is dropped: 150 gives 1
// degree and 35999 gives 359. The guard takes it as a quint16, and all rows fit into that.
void tst_Geometry::rotateStateGuard_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<double>("degrees");
    QTest::newRow("none") << 0 << 0.0;
    QTest::newRow("99 is under a degree") << 99 << 0.0;
    QTest::newRow("150 is one degree") << 150 << 1.0;
    QTest::newRow("9000") << 9000 << 90.0;
    QTest::newRow("35999") << 35999 << 359.0;
}

void tst_Geometry::rotateStateGuard()
{
    QFETCH(int, rotation);
    QFETCH(double, degrees);
    GuardFixture f;
    f.painter.save();
    {
        CDXTypesetAreaRotateState guard(f.painter, quint16(rotation), QPoint(40, 30), 5, 8);
        // A point is first turned, then moved to the centre (40, 30), then shifted by (-5, -8). Qt
        // turns clockwise for positive degrees when y points down, hence the minus sign. `outer`
        // does not appear, since the guard replaces it.
        const QTransform expected = QTransform().translate(-5, -8).translate(40, 30).rotate(-degrees);
        QVERIFY(sameTransform(f.painter.transform(), expected));
        guard.Restore();
        QVERIFY(sameTransform(f.painter.transform(), f.outer));
    }
    // Restore has already run inside the block, so the destructor must leave the painter alone. A
    // second restore would use up the save made above.
    QVERIFY(sameTransform(f.painter.transform(), f.outer));
    f.painter.restore();
}

// Checks the direction of the turn on real pixels, independent of how the transform is composed.
// The painter's block ends before the image is read.
void tst_Geometry::rotateStateTurnsCounterClockwise()
{
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(3, 3); // whatever the caller had set
        CDXTypesetAreaRotateState guard(painter, 9000, QPoint(50, 50), 0, 0);
        // The bar covers x from 0 to 30 and y from -2 to 2. Turned upward about (50, 50) it spans
        // y from 20 to 50, so (50, 30) is black. Without a turn (70, 50) would be black, and with
        // a clockwise one (50, 70).
        painter.fillRect(QRect(0, -2, 30, 4), Qt::black); // along +x from the centre
    }
    // A positive rotation turns +x to point up on the screen.
    QCOMPARE(image.pixelColor(50, 30), QColor(Qt::black));
    QCOMPARE(image.pixelColor(70, 50), QColor(Qt::white));
    QCOMPARE(image.pixelColor(50, 70), QColor(Qt::white));
}

void tst_Geometry::segmentDistance_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<double>("expected");
    const QPoint a(0, 0), b(10, 0);
    QTest::newRow("above the middle") << QPoint(5, 3) << a << b << 3.0;
    // A foot one unit beyond an end still counts as on the segment, so the distance is that to the
    // line, here 0. From two units on, the distance to the end point applies, and the result jumps
    // from 0 to 2.
    QTest::newRow("1 past the end: allowance") << QPoint(11, 0) << a << b << 0.0;
    QTest::newRow("2 past the end") << QPoint(12, 0) << a << b << 2.0;
    QTest::newRow("3 past the end") << QPoint(13, 0) << a << b << 3.0;
    // The foot lies 4 before the start, so the distance is that to the end point: the root of 16 +
    // 9, which is 5.
    QTest::newRow("before the start") << QPoint(-4, 3) << a << b << 5.0;
    QTest::newRow("diagonal segment") << QPoint(0, 10) << QPoint(0, 0) << QPoint(10, 10) << std::sqrt(50.0);
    QTest::newRow("past a diagonal end") << QPoint(20, 20) << QPoint(0, 0) << QPoint(10, 10) << std::sqrt(200.0);
    QTest::newRow("degenerate segment") << QPoint(3, 4) << QPoint(0, 0) << QPoint(0, 0) << 5.0;
}

void tst_Geometry::segmentDistance()
{
    QFETCH(QPoint, p);
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(double, expected);
    const double got = CalculatePointToLineDistanceWithOutExtensionLine(p, a, b);
    QVERIFY2(std::abs(got - expected) < 1e-9, qPrintable(QString::number(got)));
    // Swapping the ends must not change the result, so the allowance has to hold at both of them.
    QVERIFY(std::abs(CalculatePointToLineDistanceWithOutExtensionLine(p, b, a) - expected) < 1e-9);
}

void tst_Geometry::lineDistance_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<double>("expected");
    // Equal points give -1, which no distance can be. Distance treats the same case as a
    // horizontal line, so the two functions cannot stand in for each other without a check.
    QTest::newRow("equal points") << 3.0 << 4.0 << QLineF(1, 1, 1, 1) << -1.0;
    QTest::newRow("vertical") << 3.0 << 7.0 << QLineF(0, 0, 0, 10) << 3.0;
    QTest::newRow("horizontal") << 3.0 << 7.0 << QLineF(0, 2, 10, 2) << 5.0;
    QTest::newRow("diagonal") << 0.0 << 10.0 << QLineF(0, 0, 10, 10) << std::sqrt(50.0);
    // The line is y = x + 1, and the origin is 1 / sqrt(2) away from it. This row needs the
    // constant term of the line equation, which the diagonal through the origin does not test.
    QTest::newRow("offset line") << 0.0 << 0.0 << QLineF(0, 1, 1, 2) << std::sqrt(0.5);
    QTest::newRow("on the line far out") << 100.0 << 201.0 << QLineF(0, 1, 1, 3) << 0.0;
}

void tst_Geometry::lineDistance()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QLineF, line);
    QFETCH(double, expected);
    const double got = calculateDistance(x, y, line.x1(), line.y1(), line.x2(), line.y2());
    QVERIFY2(std::abs(got - expected) < 1e-9, qPrintable(QString::number(got)));
}

// These functions take the smallest result over a list. The cases lower the count to show that
// entries behind it are not looked at, and pass an empty list to show the value that stands for no
// hit.
void tst_Geometry::minimumOverLists()
{
    const multiLineEndPointarray lines[] = {{QPoint(0, 0), QPoint(10, 0)}, {QPoint(0, 20), QPoint(10, 30)}};
    // Infinite lines: far along the first piece's extension is on it.
    QCOMPARE(CalculateMinMultiLine(lines, 2, QPoint(500, 0)), 0.0);
    QCOMPARE(CalculateMinMultiLine(lines, 2, QPoint(5, 3)), 3.0);
    // With a count of 1 the second line is left out, although the point lies less than one unit
    // from it. The first line, y = 0, gives 21.
    QCOMPARE(CalculateMinMultiLine(lines, 1, QPoint(0, 21)), 21.0);
    QCOMPARE(CalculateMinMultiLine(lines, 0, QPoint(0, 0)), DX_HIT_NONE);
    QCOMPARE(CalculateMinMultiLine(nullptr, 3, QPoint(0, 0)), DX_HIT_NONE);

    // The result is the smaller of the distances to the horizontal and the vertical axis. (50, 3)
    // is 3 from the first, and (2, -50) is 2 from the second.
    QCOMPARE(CalculateAxis(QPoint(50, 3), QPoint(0, 0), QPoint(0, 0), QPoint(100, 0), QPoint(0, -100)), 3.0);
    QCOMPARE(CalculateAxis(QPoint(2, -50), QPoint(0, 0), QPoint(0, 0), QPoint(100, 0), QPoint(0, -100)), 2.0);

    const multiBeizer curves[] = {{QPoint(0, 0), QPoint(10, 0), QPoint(20, 0), QPoint(30, 0)},
                                  {QPoint(0, 50), QPoint(10, 50), QPoint(20, 50), QPoint(30, 50)}};
    // Both curves are flat, at y = 0 and y = 50, so the point at y = 46 is 46 from one and 4 from
    // the other.
    QCOMPARE(CalculateMinMulBeizer(curves, 2, QPoint(15, 46)), 4.0);
    QCOMPARE(CalculateMinMulBeizer(curves, 1, QPoint(15, 46)), 46.0);
    QCOMPARE(CalculateMinMulBeizer(curves, 0, QPoint(15, 46)), DX_HIT_NONE);

    const QRect circle(0, 0, 201, 201);
    const multiArcArray arcs[] = {{circle, 0, -90}, {circle, 180, -90}};
    QCOMPARE(CalculateMinMulArc(arcs, 1, QPoint(170, 170)), double(DX_HIT_MISS));
    QCOMPARE(CalculateMinMulArc(arcs, 2, QPoint(170, 170)), 1.0);
    // An empty list of arcs gives DX_HIT_MISS, the same as a list without a hit, whereas lines and
    // Bezier curves give DX_HIT_NONE. A caller has to compare with the constant of the function it
    // used.
    QCOMPARE(CalculateMinMulArc(arcs, 0, QPoint(170, 170)), double(DX_HIT_MISS));

    QCOMPARE(CalculatePointToCurveDistance(QPoint(1, 1), nullptr, 0, 0), 100.0);
}

void tst_Geometry::bezierDistance_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("p0");
    QTest::addColumn<QPoint>("p1");
    QTest::addColumn<QPoint>("p2");
    QTest::addColumn<QPoint>("p3");
    QTest::addColumn<double>("expected");
    const QPoint s(5, 5);
    // A curve shrunk to one point is measured like a line with equal points, by the vertical
    // distance: |8 - 5| = 3, although the point is 95 away in x.
    QTest::newRow("all points equal") << QPoint(100, 8) << s << s << s << s << 3.0;
    QTest::newRow("straight") << QPoint(15, 4) << QPoint(0, 0) << QPoint(10, 0) << QPoint(20, 0) << QPoint(30, 0)
                              << 4.0;
    QTest::newRow("straight vertical") << QPoint(-6, 12) << QPoint(0, 0) << QPoint(0, 10) << QPoint(0, 20)
                                       << QPoint(0, 30) << 6.0;
}

void tst_Geometry::bezierDistance()
{
    QFETCH(QPoint, p);
    QFETCH(QPoint, p0);
    QFETCH(QPoint, p1);
    QFETCH(QPoint, p2);
    QFETCH(QPoint, p3);
    QFETCH(double, expected);
    QCOMPARE(CalculateBeizer(p, p0, p1, p2, p3), expected);
}

void tst_Geometry::bezierCurveNearPoints()
{
    // Points of a real curve measure close to it; a point well off a flat
    // arch does not.
    const QPointF c[4] = {QPointF(0, 100), QPointF(30, 0), QPointF(120, 0), QPointF(150, 100)};
    for (int k = 0; k <= 20; ++k) {
        const double t = k / 20.0, u = 1 - t;
        // This is the cubic in its Bernstein form. At t = 0.5 it gives x = (90 + 360 + 150) / 8 =
        // 75 and y = (100 + 100) / 8 = 25.
        const QPointF b = u * u * u * c[0] + 3 * u * u * t * c[1] + 3 * u * t * t * c[2] + t * t * t * c[3];
        const double d = CalculateBeizer(b.toPoint(), c[0].toPoint(), c[1].toPoint(), c[2].toPoint(), c[3].toPoint());
        // The allowance of 5 covers the rounding of the points to whole units and the
        // approximation in the measurement.
        QVERIFY2(d <= 5, qPrintable(QStringLiteral("t=%1 d=%2").arg(t).arg(d)));
    }
    // The top of the arch is at (75, 25), so this point lies 35 below it, inside the arch, and
    // must not count as near the curve.
    QVERIFY(CalculateBeizer(QPoint(75, 60), c[0].toPoint(), c[1].toPoint(), c[2].toPoint(), c[3].toPoint()) > 5);
}

// The first segment takes four points and a further one takes three more, starting at the last
// point of the one before. Counts of 4 and 6 give one segment, 7 and 8 give two, and fewer than 4
// give none.
void tst_Geometry::bezierChainSpareAndShortCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<double>("expected");
    // Segment 0 runs along y = 0, segment 1 down x = 30.
    QTest::newRow("one segment") << 4 << QPoint(15, 3) << 3.0;
    // The fifth and sixth points do not complete a segment, so the probe is measured to y = 0 and
    // gives 50. With a seventh point the piece along x = 30 counts, and the result is 3.
    QTest::newRow("spare points ignored") << 6 << QPoint(33, 50) << 50.0;
    QTest::newRow("two segments") << 7 << QPoint(33, 50) << 3.0;
    QTest::newRow("two segments and a spare") << 8 << QPoint(33, 50) << 3.0;
    QTest::newRow("too short") << 3 << QPoint(15, 3) << DX_HIT_NONE;
    QTest::newRow("empty") << 0 << QPoint(15, 3) << DX_HIT_NONE;
}

void tst_Geometry::bezierChainSpareAndShortCounts()
{
    QFETCH(int, count);
    QFETCH(QPoint, probe);
    QFETCH(double, expected);
    const QPoint all[] = {QPoint(0, 0),   QPoint(10, 0),  QPoint(20, 0),   QPoint(30, 0),   QPoint(30, 20),
                          QPoint(30, 40), QPoint(30, 60), QPoint(90, 50), QPoint(95, 50), QPoint(99, 50)};
    // Exactly count points, so a read past the end is caught.
    std::vector<QPoint> pts(all, all + count);
    QCOMPARE(CalculateBeziers(probe, pts.data(), count), expected);
}

// The result is a grade and not a distance: 1 is a close hit, 2 a looser one and 10 a miss.
// Rectangles without width or with swapped corners must give 10 and must not divide by zero.
void tst_Geometry::ellipseGrade_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("expected");
    // A QRect 201 wide ends at pixel 200, which puts the centre on a whole number and makes the
    // radius exactly 100.
    const QRect circle(0, 0, 201, 201); // centre (100, 100), radius 100
    QTest::newRow("90 degrees") << QPoint(100, 0) << circle << 1;
    QTest::newRow("60 degrees") << QPoint(150, 13) << circle << 1;
    QTest::newRow("45 degrees") << QPoint(170, 29) << circle << 1;
    QTest::newRow("30 degrees") << QPoint(186, 50) << circle << 1;
    QTest::newRow("10 degrees: steep") << QPoint(198, 82) << circle << 10;
    QTest::newRow("bottom") << QPoint(100, 200) << circle << 1;
    QTest::newRow("20 above the top") << QPoint(100, -20) << circle << 10;
    QTest::newRow("20 above the right end") << QPoint(200, 80) << circle << 2;
    QTest::newRow("outside the x range") << QPoint(301, 100) << circle << 10;
    QTest::newRow("3 below the top") << QPoint(100, 3) << circle << 2;
    // A height of one pixel is still an ellipse drawn as a line and can be hit. A width of one
    // pixel, in the next row, cannot.
    QTest::newRow("flat ellipse") << QPoint(100, 50) << QRect(0, 50, 201, 1) << 1;
    QTest::newRow("zero width") << QPoint(50, 60) << QRect(50, 50, 1, 100) << 10;
    QTest::newRow("empty rectangle") << QPoint(50, 50) << QRect(50, 50, 0, 0) << 10;
    QTest::newRow("inverted rectangle") << QPoint(50, 50) << QRect(QPoint(60, 60), QPoint(40, 40)) << 10;
}

void tst_Geometry::ellipseGrade()
{
    QFETCH(QPoint, p);
    QFETCH(QRect, rect);
    QFETCH(int, expected);
    QCOMPARE(CalculatePointToEllipse(p, rect), expected);
}

// Start and sweep are clockwise when positive. A start of 330 is 30 degrees counter-clockwise from
// the right axis, and a sweep of -120 leads on to 150.
void tst_Geometry::arcGrade_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<double>("expected");
    QTest::newRow("first quadrant, 45") << QPoint(170, 29) << 0.0 << -90.0 << 1.0;
    QTest::newRow("first quadrant, 315") << QPoint(170, 170) << 0.0 << -90.0 << 10.0;
    QTest::newRow("first quadrant, left of centre") << QPoint(0, 100) << 0.0 << -90.0 << 1.0;
    QTest::newRow("30 to 150, at 100") << QPoint(82, 1) << 330.0 << -120.0 << 1.0;
    QTest::newRow("30 to 150, at 260") << QPoint(82, 198) << 330.0 << -120.0 << 10.0;
    // The point is straight above the centre, within the angles of the arc, but 40 units inside
    // the outline. Both the angle and the distance have to fit for a hit.
    QTest::newRow("covered but far") << QPoint(100, 40) << 330.0 << -120.0 << 10.0;
}

void tst_Geometry::arcGrade()
{
    QFETCH(QPoint, p);
    QFETCH(double, start);
    QFETCH(double, sweep);
    QFETCH(double, expected);
    QCOMPARE(CalculatePointToArc(p, QRect(0, 0, 201, 201), start, sweep), expected);
    // A rectangle one pixel wide has no horizontal radius and is a miss for all the angles in the
    // table.
    QCOMPARE(CalculatePointToArc(p, QRect(0, 0, 1, 201), start, sweep), 10.0);
}

// Only membership in the arc's range is asked here, not closeness to the outline, which arcGrade
// covers as well.
void tst_Geometry::arcMembership_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<bool>("inside");
    QTest::newRow("q1 arc, 45") << QPoint(170, 29) << 0.0 << -90.0 << true;
    QTest::newRow("q1 arc, 315") << QPoint(170, 170) << 0.0 << -90.0 << false;
    QTest::newRow("q1 arc, left of centre") << QPoint(20, 130) << 0.0 << -90.0 << true;
    // The offset of 101 in x is beyond the radius of 100, so the point is refused whatever its
    // angle.
    QTest::newRow("q1 arc, beyond a") << QPoint(201, 100) << 0.0 << -90.0 << false;
    QTest::newRow("30-150, 100") << QPoint(82, 1) << 330.0 << -120.0 << true;
    QTest::newRow("30-150, 260") << QPoint(82, 198) << 330.0 << -120.0 << false;
    QTest::newRow("30-150, 90") << QPoint(100, 0) << 330.0 << -120.0 << true;
    // 300 to 40 degrees: the ends' x offsets span 50 to 76.6.
    QTest::newRow("wrapping, 350") << QPoint(198, 117) << 60.0 << -100.0 << true;
    QTest::newRow("wrapping, 30") << QPoint(186, 50) << 60.0 << -100.0 << true;
    QTest::newRow("wrapping, 310") << QPoint(164, 176) << 60.0 << -100.0 << true;
    QTest::newRow("wrapping, 50 not covered") << QPoint(164, 23) << 60.0 << -100.0 << false;
    QTest::newRow("wrapping, 270: x outside the span") << QPoint(100, 200) << 60.0 << -100.0 << true;
    QTest::newRow("centre") << QPoint(100, 100) << 330.0 << -120.0 << false;
}

void tst_Geometry::arcMembership()
{
    QFETCH(QPoint, p);
    QFETCH(double, start);
    QFETCH(double, sweep);
    QFETCH(bool, inside);
    QCOMPARE(PtInArc(QPoint(100, 100), 100, 100, p, start, sweep), inside);
}

void tst_Geometry::parabolaGrade_data()
{
    QTest::addColumn<int>("kind"); // 0 upwards, 1 any angle, 2 sideways
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("expected");
    // Seen from the vertex the curve rises by x * x / 100. At x = 150 the offset is 50 and the
    // rise 25, which gives the y = 75 of the row on the arm.
    const QRect up(0, 0, 201, 101); // vertex (100, 100), arms up to the top corners
    QTest::newRow("up: vertex") << 0 << QPoint(100, 100) << up << 0.0 << 1;
    QTest::newRow("up: arm end") << 0 << QPoint(200, 0) << up << 0.0 << 1;
    QTest::newRow("up: on the arm") << 0 << QPoint(150, 75) << up << 0.0 << 1;
    QTest::newRow("up: 10 above the vertex") << 0 << QPoint(100, 90) << up << 0.0 << 10;
    QTest::newRow("up: out of range") << 0 << QPoint(302, 0) << up << 0.0 << 10;
    QTest::newRow("up: no width") << 0 << QPoint(5, 54) << QRect(5, 5, 1, 50) << 0.0 << 10;
    QTest::newRow("any 0: vertex") << 1 << QPoint(100, 100) << up << 0.0 << 1;
    QTest::newRow("any 60: vertex") << 1 << QPoint(100, 100) << up << 60.0 << 1;
    QTest::newRow("any 60: 20 above") << 1 << QPoint(100, 80) << up << 60.0 << 10;
    QTest::newRow("any 90: scaled to nothing") << 1 << QPoint(100, 100) << up << 90.0 << 10;
    QTest::newRow("any 180: mirrored away") << 1 << QPoint(100, 100) << up << 180.0 << 10;
    const QRect side(0, 0, 101, 201); // vertex (0, 100), opening right
    // This is the same curve lying on its side: an offset of 10 from the axis gives 10 * 10 / 100
    // = 1 to the right, hence the point (1, 110).
    QTest::newRow("side: vertex") << 2 << QPoint(0, 100) << side << 0.0 << 1;
    QTest::newRow("side: near the vertex") << 2 << QPoint(1, 110) << side << 0.0 << 1;
    QTest::newRow("side: mirrored arm") << 2 << QPoint(-1, 110) << side << 0.0 << 1;
    QTest::newRow("side: far right") << 2 << QPoint(40, 100) << side << 0.0 << 10;
    QTest::newRow("side: no height") << 2 << QPoint(0, 5) << QRect(0, 5, 100, 1) << 0.0 << 10;
}

void tst_Geometry::parabolaGrade()
{
    QFETCH(int, kind);
    QFETCH(QPoint, p);
    QFETCH(QRect, rect);
    QFETCH(double, angle);
    QFETCH(int, expected);
    // The form for any angle returns a double, the other two an int. QCOMPARE wants both sides of
    // one type, so the expected value is converted for that case.
    switch (kind) {
    case 0: QCOMPARE(CalculatePointToParabolaV(p, rect), expected); break;
    case 1: QCOMPARE(CalculatePointToAnyParabola(p, rect, angle), double(expected)); break;
    default: QCOMPARE(CalculatePointToParabolaH(p, rect), expected); break;
    }
}

void tst_Geometry::hyperbolaGrade_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<int>("a");
    QTest::addColumn<QPoint>("q");
    QTest::addColumn<int>("expected");
    // a = 30 and q chosen so that b = 30: x^2 - y^2 = 900.
    const QPoint qh(50, 40), qv(40, 50);
    QTest::newRow("H: right vertex") << false << QPoint(30, 0) << 30 << qh << 1;
    QTest::newRow("H: left vertex") << false << QPoint(-30, 0) << 30 << qh << 1;
    QTest::newRow("H: on the branch") << false << QPoint(50, -40) << 30 << qh << 1;
    QTest::newRow("H: between the branches") << false << QPoint(10, 0) << 30 << qh << 10;
    QTest::newRow("H: beyond q") << false << QPoint(60, 41) << 30 << qh << 10;
    // With q nearer the centre than the vertex the divisor is negative, and in the next row it is
    // zero. Both must end as a miss and not as a bad root or a division by zero.
    QTest::newRow("H: q inside the vertices") << false << QPoint(30, 0) << 30 << QPoint(20, 40) << 10;
    QTest::newRow("H: q at a vertex distance") << false << QPoint(30, 0) << 30 << QPoint(30, 40) << 10;
    QTest::newRow("H: q on the axis") << false << QPoint(30, 0) << 30 << QPoint(50, 0) << 10;
    QTest::newRow("H: a = 0") << false << QPoint(0, 0) << 0 << qh << 10;
    QTest::newRow("V: lower vertex") << true << QPoint(0, 30) << 30 << qv << 1;
    QTest::newRow("V: upper vertex") << true << QPoint(0, -30) << 30 << qv << 1;
    QTest::newRow("V: on the branch") << true << QPoint(-40, 50) << 30 << qv << 1;
    QTest::newRow("V: between the branches") << true << QPoint(0, 5) << 30 << qv << 10;
    QTest::newRow("V: q inside the vertices") << true << QPoint(0, 30) << 30 << QPoint(40, 10) << 10;
}

void tst_Geometry::hyperbolaGrade()
{
    QFETCH(bool, vertical);
    QFETCH(QPoint, p);
    QFETCH(int, a);
    QFETCH(QPoint, q);
    QFETCH(int, expected);
    const QPoint c(0, 0);
    QCOMPARE(vertical ? CalculatePointToHyperbolaV(p, c, a, q) : CalculatePointToHyperbolaH(p, c, a, q), expected);
    // Moving the whole figure changes nothing.
    const QPoint m(300, -200);
    QCOMPARE(vertical ? CalculatePointToHyperbolaV(p + m, c + m, a, q + m)
                      : CalculatePointToHyperbolaH(p + m, c + m, a, q + m),
             expected);
}

// `quarter` is a quarter of the period in x. With 25 the crest is at x = 25, and at x = 50 the
// curve is back at its start height, so the point (50, 5) is 5 off and gets the middle grade 3.
void tst_Geometry::sineGrade_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<double>("quarter");
    QTest::addColumn<double>("expected");
    QTest::newRow("start") << QPoint(0, 0) << 25.0 << 1.0;
    QTest::newRow("crest") << QPoint(25, 10) << 25.0 << 1.0;
    QTest::newRow("half way up") << QPoint(50, 5) << 25.0 << 3.0;
    QTest::newRow("too high") << QPoint(25, 20) << 25.0 << 10.0;
    QTest::newRow("too far") << QPoint(200, 0) << 25.0 << 10.0;
    // A period of zero would mean a division by zero, so it is a miss, even at the start of the
    // curve.
    QTest::newRow("no period") << QPoint(0, 0) << 0.0 << 10.0;
}

void tst_Geometry::sineGrade()
{
    QFETCH(QPoint, p);
    QFETCH(double, quarter);
    QFETCH(double, expected);
    QCOMPARE(CalculatePointToSin(p, QRect(0, 0, 100, 10), quarter), expected);
}

// The quadrants count counter-clockwise from the upper right. An axis belongs to one of them:
// right, top and the centre to 1, left to 2, bottom to 3. Only points strictly right and below
// give 4.
void tst_Geometry::quadrantAndSides_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<int>("area");
    QTest::newRow("upper right") << QPoint(5, -5) << 1;
    QTest::newRow("centre") << QPoint(0, 0) << 1;
    QTest::newRow("right axis") << QPoint(5, 0) << 1;
    QTest::newRow("top axis") << QPoint(0, -5) << 1;
    QTest::newRow("lower right") << QPoint(5, 5) << 4;
    QTest::newRow("bottom axis") << QPoint(0, 5) << 3;
    QTest::newRow("lower left") << QPoint(-5, 5) << 3;
    QTest::newRow("upper left") << QPoint(-5, -5) << 2;
    QTest::newRow("left axis") << QPoint(-5, 0) << 2;
}

void tst_Geometry::quadrantAndSides()
{
    QFETCH(QPoint, p);
    QFETCH(int, area);
    const QPoint o(10, 20);
    QCOMPARE(CalculateArea(p + o, o), area);
    // The result is the offset from o with y turned to point up. For p = (5, -5) the point is (15,
    // 15), and relative to (10, 20) it becomes (5, 5).
    QCOMPARE(RelativePoint(p + o, o), QPoint(p.x(), -p.y()));
}

// For a vertical line "above" has no meaning, so the side depends on where q lies: left counts
// when q is above o, right when it is below. A point on the line gives true in all these rows.
void tst_Geometry::aboveOrBelowLine_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("q");
    QTest::addColumn<bool>("expected");
    QTest::newRow("q above, p left") << QPoint(-5, 0) << QPoint(0, -10) << true;
    QTest::newRow("q above, p on") << QPoint(0, 3) << QPoint(0, -10) << true;
    QTest::newRow("q above, p right") << QPoint(5, 0) << QPoint(0, -10) << false;
    QTest::newRow("q below, p right") << QPoint(5, 0) << QPoint(0, 10) << true;
    QTest::newRow("q below, p on") << QPoint(0, 0) << QPoint(0, 10) << true;
    QTest::newRow("q below, p left") << QPoint(-5, 0) << QPoint(0, 10) << false;
    QTest::newRow("q at o") << QPoint(7, -3) << QPoint(0, 0) << true;
    QTest::newRow("slope 1, above") << QPoint(0, -5) << QPoint(10, -10) << true;
    QTest::newRow("slope 1, below") << QPoint(5, 0) << QPoint(10, -10) << false;
    QTest::newRow("slope 1, on") << QPoint(-3, 3) << QPoint(10, -10) << true;
}

// All three points are moved by the same offset, so the result must rest on differences and not on
// absolute coordinates.
void tst_Geometry::aboveOrBelowLine()
{
    QFETCH(QPoint, p);
    QFETCH(QPoint, q);
    QFETCH(bool, expected);
    const QPoint o(100, 100);
    QCOMPARE(CalculatePointAboveOrBelowLine(p + o, o, q + o), expected);
}

void tst_Geometry::rangePredicates()
{
    // These three rows fit a limit of the radius plus one: the distances are about 5.66, 6 and
    // 6.40 against 6.
    QVERIFY(PointInCycle(QPoint(0, 0), 5, QPoint(4, 4)));
    QVERIFY(PointInCycle(QPoint(0, 0), 5, QPoint(0, 6)));
    QVERIFY(!PointInCycle(QPoint(0, 0), 5, QPoint(5, 4)));
    QVERIFY(PointInCycle(QPoint(0, 0), 2000000000, QPoint(2000000000, 0)));
    // The difference in x is 4000000000, which an int cannot hold. Computed in 32 bits it would
    // wrap, so a wider type is needed before subtracting and squaring.
    QVERIFY(!PointInCycle(QPoint(-2000000000, 0), 10, QPoint(2000000000, 0)));
    // Only the x range counts for the ellipse.
    QVERIFY(PointInEllipse(QPoint(0, 0), 10, 5, QPoint(5, -1000)));
    QVERIFY(PointInEllipse(QPoint(0, 0), 10, 5, QPoint(-10, 0)));
    QVERIFY(!PointInEllipse(QPoint(0, 0), 10, 5, QPoint(11, 0)));
    // The range is centre plus or minus width with the ends included: for 50 and 10 it runs from
    // 40 to 60. The ends 40 and 60 are in, and 39 and 61 are out.
    QVERIFY(PointInParabola(50, 10, 40));
    QVERIFY(!PointInParabola(50, 10, 61));
    QVERIFY(PointInHyperbola(50, 10, 60));
    QVERIFY(!PointInHyperbola(50, 10, 39));
}

void tst_Geometry::curveFormulas()
{
    // 50 * sqrt(1 - 0.6 * 0.6) = 40. Quadrants 1 and 2 are the upper half and give a negative y,
    // quadrant 3 a positive one. In the third row the centre at 10 makes 70 the same offset of 60.
    QCOMPARE(CalculateEllipseY(QPoint(0, 0), 100, 50, 1, 60), -40.0);
    QCOMPARE(CalculateEllipseY(QPoint(0, 0), 100, 50, 2, 60), -40.0);
    QCOMPARE(CalculateEllipseY(QPoint(10, 0), 100, 50, 3, 70), 40.0);
    // The parameter is the rise over the square of the offset, 50 / 100 = 0.5. Put into the next
    // formula with an offset of 4 it gives 0.5 * 16 = 8.
    QCOMPARE(CalculateParabolaVParameter(QPoint(0, 0), QPoint(10, 50)), 0.5);
    QCOMPARE(CalculateParabolaY(QPoint(4, 0), 0.5, 0), 8.0);
    QCOMPARE(CalculateParabolaHParameter(QPoint(0, 0), QPoint(50, -10)), 0.5);
    // The curve on its side opens to the right for quadrants 1 and 4 and to the left for 2 and 3,
    // so the quadrant sets the sign of x.
    QCOMPARE(CalculateParabolaHX(QPoint(0, 4), 1, 0.5, 0), 8.0);
    QCOMPARE(CalculateParabolaHX(QPoint(0, 4), 2, 0.5, 0), -8.0);
    QCOMPARE(CalculateParabolaHX(QPoint(0, 4), 3, 0.5, 0), -8.0);
    QCOMPARE(CalculateParabolaHX(QPoint(0, 4), 4, 0.5, 0), 8.0);
    // The root of 900 * 1600 / (2500 - 900) is 30. The following lines use it in the other
    // direction: 30 * sqrt(1 + 1600 / 900) = 50.
    QCOMPARE(CalculateHyperbolaParameter(30, 40, 50), 30.0);
    QCOMPARE(CalculateHyperbolaAxis(40, 0, 30, 30, 0), 50.0);
    QCOMPARE(CalculateHyperbolaAxis(-40, 0, -30, 30, 0), 50.0);
    QCOMPARE(CalculateSinAngle(25, 25), DX_PI_2);
    QCOMPARE(AngleToCalculate(180), DX_PI);
    // The cosine of 60 degrees scales both parts: 10 becomes 5, and -7 becomes -3.5, which
    // truncates to -3.
    QCOMPARE(CaluculateRelativePoint(QPoint(10, -7), 60), QPoint(5, -3));
    QCOMPARE(CaluculateRelativePoint(QPoint(10, -7), 0), QPoint(10, -7));
}

// Where a formula has no answer, through a root of a negative number or a division by zero, the
// result is 0 and not NaN. Hit tests can go on computing with it, but a caller cannot tell it from
// a real 0.
void tst_Geometry::degenerateFormulasAreNeutral()
{
    QCOMPARE(CalculateEllipseY(QPoint(0, 0), 100, 50, 1, 130), 0.0); // beyond the ellipse
    QCOMPARE(CalculateEllipseY(QPoint(0, 0), 0, 50, 1, 0), 0.0);
    QCOMPARE(CalculateParabolaVParameter(QPoint(3, 0), QPoint(3, 50)), 0.0);
    QCOMPARE(CalculateParabolaHParameter(QPoint(0, 3), QPoint(50, 3)), 0.0);
    // The offset 20 is less than the half-axis 30, so no curve passes there. In the next line it
    // equals 30, and the divisor is zero.
    QCOMPARE(CalculateHyperbolaParameter(30, 40, 20), 0.0);
    QCOMPARE(CalculateHyperbolaParameter(30, 40, 30), 0.0);
    QCOMPARE(CalculateHyperbolaAxis(40, 0, 30, 0, 0), 0.0);
    QCOMPARE(CalculateSinAngle(0, 25), 0.0);
}

// Results lie between 0 and 360, and both ends occur: positive multiples of 360 give 360, while 0
// and negative multiples give 0. This differs from AdjustDegree, which turns 360 into 0 for
// direction 1.
void tst_Geometry::minAngle_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("720") << 720.0 << 360.0;
    QTest::newRow("1080") << 1080.0 << 360.0;
    QTest::newRow("400") << 400.0 << 40.0;
    QTest::newRow("360") << 360.0 << 360.0;
    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("-360") << -360.0 << 0.0;
    QTest::newRow("-720") << -720.0 << 0.0;
    QTest::newRow("-30") << -30.0 << 330.0;
    QTest::newRow("-390") << -390.0 << 330.0;
    QTest::newRow("NaN") << kNaN << 0.0;
    // Doubles of this size lie 512 apart, so 512 is the smallest step that changes the number. The
    // expected value comes from the remainder, as repeated subtraction would not be practical.
    QTest::newRow("huge") << 3.6e18 + 512.0 << std::fmod(3.6e18 + 512.0, 360.0);
}

void tst_Geometry::minAngle()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(MinAngle(x), expected);
}

// The quadrants are open here: the four axis angles and the negative one fall through to 4.
// CalculateArea places points on the axes differently, so the two do not always agree.
void tst_Geometry::angleToArea_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("area");
    QTest::newRow("45") << 45.0 << 1;
    QTest::newRow("135") << 135.0 << 2;
    QTest::newRow("200") << 200.0 << 3;
    QTest::newRow("300") << 300.0 << 4;
    QTest::newRow("0") << 0.0 << 4;
    QTest::newRow("90") << 90.0 << 4;
    QTest::newRow("180") << 180.0 << 4;
    QTest::newRow("270") << 270.0 << 4;
    QTest::newRow("-10") << -10.0 << 4;
}

void tst_Geometry::angleToArea()
{
    QFETCH(double, x);
    QFETCH(int, area);
    QCOMPARE(AngleToArea(x), area);
}

// std::sort has undefined behaviour unless the comparison is a strict weak ordering, so its
// conditions are tried on all pairs and triples of the table: irreflexive, asymmetric, transitive,
// and transitive in its equivalence. With 75 points that makes 421875 triples.
void tst_Geometry::orderingIsStrictWeak()
{
    const std::vector<HVOPointAndCenter> v = orderingTable();
    const auto ccw = CmpPtOnCounterClockWise;
    const auto cw = CmpPtOnClockWise;
    const auto incomparable = [&](const HVOPointAndCenter &a, const HVOPointAndCenter &b) {
        return !ccw(a, b) && !ccw(b, a);
    };
    for (const auto &a : v) {
        if (ccw(a, a) || cw(a, a))
            QFAIL(qPrintable("reflexive at " + describe(a)));
        for (const auto &b : v) {
            if (ccw(a, b) && ccw(b, a))
                QFAIL(qPrintable("not asymmetric: " + describe(a) + describe(b)));
            // Clockwise must be the exact reverse. The properties shown for the counter-clockwise
            // form then hold for it too, which is why the triples are checked for one of them
            // only.
            if (cw(a, b) != ccw(b, a))
                QFAIL(qPrintable("clockwise is not the reverse: " + describe(a) + describe(b)));
            for (const auto &c : v) {
                if (ccw(a, b) && ccw(b, c) && !ccw(a, c))
                    QFAIL(qPrintable("not transitive: " + describe(a) + describe(b) + describe(c)));
                // This is the condition that near-collinear and non-finite points break most
                // easily: if a ties with b and b with c, then a must tie with c.
                if (incomparable(a, b) && incomparable(b, c) && !incomparable(a, c))
                    QFAIL(qPrintable("equivalence not transitive: " + describe(a) + describe(b) + describe(c)));
            }
        }
    }
}

// The order starts straight down, goes through the right half up to the top, and then takes the
// left half from top to bottom. On one ray the farther point comes first, and equal points are not
// before one another.
void tst_Geometry::orderingFollowsTheRules_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("before");
    QTest::newRow("right before left") << QPointF(1, 0) << QPointF(-1, 0) << true;
    QTest::newRow("left after right") << QPointF(-1, 0) << QPointF(1, 0) << false;
    QTest::newRow("vertical before left") << QPointF(0, -5) << QPointF(-1, 5) << true;
    QTest::newRow("left after vertical") << QPointF(-1, 5) << QPointF(0, -5) << false;
    QTest::newRow("vertical: lower first") << QPointF(0, 5) << QPointF(0, -5) << true;
    QTest::newRow("vertical: upper later") << QPointF(0, -5) << QPointF(0, 5) << false;
    QTest::newRow("bottom before right") << QPointF(0, 5) << QPointF(5, 0) << true;
    QTest::newRow("right before top") << QPointF(5, 0) << QPointF(0, -5) << true;
    QTest::newRow("same direction: farther first") << QPointF(4, -4) << QPointF(1, -1) << true;
    QTest::newRow("same direction: nearer later") << QPointF(1, -1) << QPointF(4, -4) << false;
    QTest::newRow("left: top-left before bottom-left") << QPointF(-1, -1) << QPointF(-1, 1) << true;
    QTest::newRow("equal points") << QPointF(2, 3) << QPointF(2, 3) << false;
}

void tst_Geometry::orderingFollowsTheRules()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, before);
    const QPointF c(50, -20);
    // The second point carries the centre (999, 999) on purpose: the result must depend on the
    // centre of the first one alone. The offset c shows that the order is taken round that centre
    // and not round the origin.
    QCOMPARE(CmpPtOnCounterClockWise(around(a.x() + c.x(), a.y() + c.y(), c.x(), c.y()),
                                     around(b.x() + c.x(), b.y() + c.y(), 999, 999)),
             before);
    QCOMPARE(CmpPT(a + c, b + c, c), before);
}

void tst_Geometry::sortRoundCentre()
{
    // A small set in the expected order, shuffled and sorted back.
    const std::vector<QPointF> expected = {QPointF(0, 9), QPointF(0, 2), QPointF(6, 6), QPointF(3, 3), QPointF(5, 0),
                                           QPointF(4, -4), QPointF(0, 0), QPointF(0, -7), QPointF(-3, -3),
                                           QPointF(-8, 0), QPointF(-2, 0), QPointF(-1, 5)};
    // No two of these points tie in the ordering, so a correct sort has one possible outcome and
    // positions can be compared directly. The centre (0, 0) comes just before the point above it.
    std::vector<HVOPointAndCenter> v;
    for (const QPointF &pt : expected)
        v.push_back(around(pt.x(), pt.y()));
    // The seed is fixed, so that a failure can be repeated with the same shuffles.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(v.begin(), v.end(), rng);
        std::sort(v.begin(), v.end(), CmpPtOnCounterClockWise);
        for (size_t i = 0; i < v.size(); ++i)
            QVERIFY2(v[i].x == expected[i].x() && v[i].y == expected[i].y(),
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(describe(v[i]))));
    }
    // Many points with duplicates and collinear runs: the sort must hold.
    std::uniform_int_distribution<int> coord(-6, 6);
    std::vector<HVOPointAndCenter> many;
    // Coordinates are scaled by 1, 2 or 3 in turn, both by the same factor, which puts many points
    // on shared rays. At most 3 * 169 = 507 different points can arise, so 3000 draws are sure to
    // hold duplicates.
    for (int i = 0; i < 3000; ++i)
        many.push_back(around(coord(rng) * (i % 3 + 1), coord(rng) * (i % 3 + 1)));
    std::sort(many.begin(), many.end(), CmpPtOnCounterClockWise);
    // Duplicates have no fixed order among themselves, so the result is checked for being sorted
    // and not against a list.
    QVERIFY(std::is_sorted(many.begin(), many.end(), CmpPtOnCounterClockWise));
    std::sort(many.begin(), many.end(), CmpPtOnClockWise);
    QVERIFY(std::is_sorted(many.begin(), many.end(), CmpPtOnClockWise));
}

// The macro supplies main with an application object and runs the slots. The moc output is
// included below it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(tst_Geometry)
#include "tst_geometry.moc"
