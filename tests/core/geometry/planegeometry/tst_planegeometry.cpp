// The plane-geometry helpers on the examples their callers rely on (the
// exact comparison over random cases is exactgeometry.py).
#include "foundation/geometryhelpers.h"
#include "geometry/planegeometry.h"

#include <QtTest>

#include <climits>

// Feeds small hand-checkable inputs to the geometry helpers and compares what comes back. Each
// test slot gets its rows from the slot of the same name ending in _data and fetches the columns
// by name; the tests share no state, so their order does not matter. Several helpers answer
// through reference arguments, which the tests preset or copy first to see what was written.
// Integer results must match exactly, so the rounding is pinned too, while floating-point results
// get a small tolerance.
Q_DECLARE_METATYPE(QPointF)

class tst_PlaneGeometry : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds a data slot by its name, the test's name plus _data, and does not run it as a
    // test of its own. Rename the two together, or the test loses its rows.
    void pointApproximate_data();
    void pointApproximate();
    void lineExtend_data();
    void lineExtend();
    void lineIntersection_data();
    void lineIntersection();
    void sectorOfTwoLines_data();
    void sectorOfTwoLines();
    void circumCircle_data();
    void circumCircle();
    void angleBisectorEnd_data();
    void angleBisectorEnd();
    void arcEnds_data();
    void arcEnds();
    void lineCircleCrossings_data();
    void lineCircleCrossings();
};

void tst_PlaneGeometry::pointApproximate_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("near");
    // The tolerance applies to each axis separately: the points are about 7.07 apart in a straight
    // line, yet 5 along x and 5 along y is still near.
    QTest::newRow("border included") << QPoint(0, 0) << QPoint(5, -5) << 5 << true;
    QTest::newRow("one beyond") << QPoint(0, 0) << QPoint(5, -5) << 4 << false;
    // Even a point compared with itself is not near when the tolerance is negative.
    QTest::newRow("negative never") << QPoint(3, 3) << QPoint(3, 3) << -1 << false;
    // The x difference is 4294967295, too large for an int. Wrapped to 32 bits it would be -1 and
    // pass for near, so the helper has to cope with the full range.
    QTest::newRow("far apart in the int range") << QPoint(INT_MIN, 0) << QPoint(INT_MAX, 0) << INT_MAX << false;
}

void tst_PlaneGeometry::pointApproximate()
{
    // QFETCH looks the column up by the variable's name and type, so both must agree with
    // addColumn in the data slot.
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(int, tolerance);
    QFETCH(bool, near);
    QCOMPARE(IsPointApproximate(a, b, tolerance), near);
}

void tst_PlaneGeometry::lineExtend_data()
{
    QTest::addColumn<QPoint>("pt");
    QTest::addColumn<QPoint>("p1");
    QTest::addColumn<QPoint>("p2");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("moved");
    // Only the offset along the dominant axis counts.
    QTest::newRow("flat line takes dx") << QPoint(10, 5) << QPoint(0, 0) << QPoint(20, 10) << QPoint(7, 100) << QPoint(17, 8);
    // The slope is 2, so dy = 7 takes y from 10 to 17 and x becomes 17 / 2 = 8.5, stored as 8; the
    // dx of 100 is ignored.
    QTest::newRow("steep line takes dy") << QPoint(5, 10) << QPoint(0, 0) << QPoint(10, 20) << QPoint(100, 7) << QPoint(8, 17);
    // With equal extents dx decides: -5 leads to (-5, -5), where dy would have led to (9, 9).
    QTest::newRow("45 degrees counts as flat") << QPoint(0, 0) << QPoint(0, 0) << QPoint(3, 3) << QPoint(-5, 9) << QPoint(-5, -5);
    // -4 times the slope of -1/3 is 1.33, which is stored as 1.
    QTest::newRow("truncated toward zero") << QPoint(0, 0) << QPoint(0, 0) << QPoint(3, -1) << QPoint(-4, 0) << QPoint(-4, 1);
}

void tst_PlaneGeometry::lineExtend()
{
    QFETCH(QPoint, pt);
    QFETCH(QPoint, p1);
    QFETCH(QPoint, p2);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, moved);
    GetLineExtend(pt, p1, p2, offset.x(), offset.y());
    QCOMPARE(pt, moved);
}

void tst_PlaneGeometry::lineIntersection_data()
{
    QTest::addColumn<QPoint>("a1");
    QTest::addColumn<QPoint>("a2");
    QTest::addColumn<QPoint>("b1");
    QTest::addColumn<QPoint>("b2");
    QTest::addColumn<bool>("meet");
    QTest::addColumn<QPoint>("at");
    // Without an intersection the helper returns false and also sets both coordinates to INT_MIN.
    const QPoint none(INT_MIN, INT_MIN);
    QTest::newRow("crossing diagonals") << QPoint(0, 0) << QPoint(10, 10) << QPoint(0, 10) << QPoint(10, 0) << true << QPoint(5, 5);
    QTest::newRow("two verticals") << QPoint(1, 0) << QPoint(1, 5) << QPoint(3, 0) << QPoint(3, 9) << false << none;
    QTest::newRow("parallel") << QPoint(0, 0) << QPoint(10, 5) << QPoint(0, 3) << QPoint(20, 13) << false << none;
    // Two equal points have no direction and are taken as the vertical x = 4, which meets y = x /
    // 2 at (4, 2).
    QTest::newRow("one point is a vertical line") << QPoint(4, 1) << QPoint(4, 1) << QPoint(0, 0) << QPoint(8, 4) << true << QPoint(4, 2);
    // The segments do not touch; their points only define endless lines, here y = 0 and x = 100.
    QTest::newRow("beyond the segments") << QPoint(0, 0) << QPoint(1, 0) << QPoint(100, -5) << QPoint(100, 5) << true << QPoint(100, 0);
    // Slopes 1/100000 and 1/100001 meet about 1e10 away: no int can hold it.
    QTest::newRow("nearly parallel beyond the int range")
        << QPoint(0, 0) << QPoint(100000, 1) << QPoint(0, 1) << QPoint(100001, 2) << false << none;
    // At x = 30000 the second line reaches y = 3000000000, above INT_MAX, so this counts as no
    // intersection although the lines are not parallel.
    QTest::newRow("vertical meeting far away")
        << QPoint(30000, 0) << QPoint(30000, 1) << QPoint(0, 0) << QPoint(1, 100000) << false << none;
}

void tst_PlaneGeometry::lineIntersection()
{
    QFETCH(QPoint, a1);
    QFETCH(QPoint, a2);
    QFETCH(QPoint, b1);
    QFETCH(QPoint, b2);
    QFETCH(bool, meet);
    QFETCH(QPoint, at);
    // Starts at a value no row expects, so a call that leaves the point untouched fails.
    QPoint out(1, 1);
    QCOMPARE(CalcLine2Point(out, a1, a2, b1, b2), meet);
    QCOMPARE(out, at);
}

void tst_PlaneGeometry::sectorOfTwoLines_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("ref");
    QTest::addColumn<double>("toFirst");
    QTest::addColumn<double>("toSecond");
    QTest::addColumn<double>("bisector");
    // The two angles come back as the ends of the sector holding ref, the end first and the start
    // second in the sense of growing angles. Here that exchanges them: the sector runs from 0 to
    // DX_PI_2.
    QTest::newRow("inside") << 0.0 << DX_PI_2 << DX_PI / 4 << DX_PI_2 << 0.0 << DX_PI / 4;
    // ref lies across the vertex, so both directions are turned by DX_PI.
    QTest::newRow("opposite sector") << 0.0 << DX_PI_2 << 5 * DX_PI / 4 << 3 * DX_PI_2 << DX_PI << 5 * DX_PI / 4;
    // Only the line at 0 is turned, to DX_PI; the sector then runs from DX_PI_2 to DX_PI.
    QTest::newRow("beyond the larger") << 0.0 << DX_PI_2 << 3 * DX_PI / 4 << DX_PI << DX_PI_2 << 3 * DX_PI / 4;
    // The lower right quarter: the bisector comes out below zero.
    QTest::newRow("below the smaller") << 0.0 << 3 * DX_PI_2 << 7 * DX_PI / 4 << 0.0 << 3 * DX_PI_2 << -DX_PI / 4;
}

void tst_PlaneGeometry::sectorOfTwoLines()
{
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, ref);
    QFETCH(double, toFirst);
    QFETCH(double, toSecond);
    QFETCH(double, bisector);
    // All three arguments are overwritten, ref with the bisector. The check does not reduce angles
    // by a full turn, so 7/4 DX_PI in place of -DX_PI / 4 would fail.
    AdjustLine2Angle(first, second, ref);
    QVERIFY2(std::abs(first - toFirst) < 1e-12 && std::abs(second - toSecond) < 1e-12 && std::abs(ref - bisector) < 1e-12,
             qPrintable(QStringLiteral("%1 %2 %3").arg(first).arg(second).arg(ref)));
}

void tst_PlaneGeometry::circumCircle_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("c");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::newRow("right angle") << QPointF(0, 0) << QPointF(10, 0) << QPointF(0, 10) << QPointF(5, 5) << 7.0710678118654755;
    QTest::newRow("other order") << QPointF(0, 0) << QPointF(0, 10) << QPointF(10, 0) << QPointF(5, 5) << 7.0710678118654755;
    // Points on one line have no circle: the centre falls back to the first point with radius 0.
    // The next row puts the first point in the middle to show that it is the first, not an outer
    // one.
    QTest::newRow("collinear") << QPointF(0, 0) << QPointF(10, 0) << QPointF(20, 0) << QPointF(0, 0) << 0.0;
    QTest::newRow("first between the others") << QPointF(10, 0) << QPointF(0, 0) << QPointF(20, 0) << QPointF(10, 0) << 0.0;
    QTest::newRow("coincident") << QPointF(3, 4) << QPointF(3, 4) << QPointF(9, 1) << QPointF(3, 4) << 0.0;
}

void tst_PlaneGeometry::circumCircle()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, c);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QPointF m;
    // A radius of -1 shows that the degenerate rows really get their 0 written.
    double r = -1;
    GetCircumCircle(a, b, c, m, r);
    QVERIFY2(std::abs(m.x() - centre.x()) < 1e-9 && std::abs(m.y() - centre.y()) < 1e-9 && std::abs(r - radius) < 1e-9,
             qPrintable(QStringLiteral("(%1, %2) r %3").arg(m.x()).arg(m.y()).arg(r)));
}

void tst_PlaneGeometry::angleBisectorEnd_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<QPoint>("c");
    QTest::addColumn<QPoint>("end");
    // The bisector from a divides the side b-c in the ratio of the adjacent sides, 300 to 400. The
    // end is 3/7 of the way from b, at (171.43, 171.43).
    QTest::newRow("3-4-5") << QPoint(0, 0) << QPoint(300, 0) << QPoint(0, 400) << QPoint(171, 171);
    // Rounded down in the box's frame, not toward zero.
    QTest::newRow("rounded down") << QPoint(0, 0) << QPoint(100, -50) << QPoint(120, 50) << QPoint(109, -4);
    QTest::newRow("vertical side, isosceles") << QPoint(0, 0) << QPoint(100, -50) << QPoint(100, 50) << QPoint(100, 0);
    QTest::newRow("isosceles: the midpoint") << QPoint(50, 0) << QPoint(0, 100) << QPoint(100, 100) << QPoint(50, 100);
}

void tst_PlaneGeometry::angleBisectorEnd()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(QPoint, c);
    QFETCH(QPoint, end);
    QCOMPARE(GetTriangleAngleBisectorEnd(a, b, c), end);
}

void tst_PlaneGeometry::arcEnds_data()
{
    QTest::addColumn<QPoint>("mid");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("finish");
    QTest::addColumn<bool>("inOrder");
    QTest::newRow("passes") << QPoint(7, -7) << QPoint(10, 0) << QPoint(0, -10) << true;
    // The arc from start to finish runs in one fixed sense, through (7, -7). A mid on the other
    // side is reached only from finish to start, so the ends are exchanged and the result is
    // false.
    QTest::newRow("exchanged") << QPoint(-7, 7) << QPoint(10, 0) << QPoint(0, -10) << false;
    // Both ends lie in the same direction from the centre, so there is no order to correct and
    // they stay as given, whatever their distances.
    QTest::newRow("same direction") << QPoint(-7, 7) << QPoint(10, 0) << QPoint(20, 0) << true;
}

void tst_PlaneGeometry::arcEnds()
{
    QFETCH(QPoint, mid);
    QFETCH(QPoint, start);
    QFETCH(QPoint, finish);
    QFETCH(bool, inOrder);
    // Work on copies, since GetArcEnd exchanges its arguments in place and the fetched values are
    // still needed for the comparison.
    QPoint s = start, f = finish;
    QCOMPARE(GetArcEnd(QPoint(0, 0), mid, s, f), inOrder);
    QCOMPARE(s, inOrder ? start : finish);
    QCOMPARE(f, inOrder ? finish : start);
    QPointF sf = start, ff = finish;
    QCOMPARE(GetArcEnd(QPointF(0, 0), QPointF(mid), sf, ff), inOrder);
}

void tst_PlaneGeometry::lineCircleCrossings_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<int>("r");
    QTest::addColumn<bool>("cross");
    QTest::addColumn<QPoint>("p1");
    QTest::addColumn<QPoint>("p2");
    const QPoint none(INT_MIN, INT_MIN);
    QTest::newRow("vertical through the centre") << QPoint(0, -9) << QPoint(0, 9) << QPoint(0, 0) << 5 << true << QPoint(0, -5) << QPoint(0, 5);
    // At height 3 in a circle of radius 5 the half chord is 4. The crossing with the smaller x
    // comes first; on a vertical line it is the one with the smaller y.
    QTest::newRow("horizontal chord") << QPoint(-9, 3) << QPoint(9, 3) << QPoint(0, 0) << 5 << true << QPoint(-4, 3) << QPoint(4, 3);
    QTest::newRow("vertical missing") << QPoint(6, 0) << QPoint(6, 1) << QPoint(0, 0) << 5 << false << none << none;
    QTest::newRow("flat slope solved for x") << QPoint(-10, -10) << QPoint(10, 10) << QPoint(0, 0) << 1000 << true << QPoint(-707, -707) << QPoint(707, 707);
    // y is 948.68 and x is 316.23, both cut toward zero, so the negative crossing is -948 and not
    // -949. The crossings lie far outside the two given points, which again define an endless
    // line.
    QTest::newRow("steep slope solved for y") << QPoint(0, 0) << QPoint(1, 3) << QPoint(0, 0) << 1000 << true << QPoint(-316, -948) << QPoint(316, 948);
    // The line passes 70.7 from the centre, beyond the radius of 60, and both outputs are set to
    // INT_MIN.
    QTest::newRow("slanted missing") << QPoint(0, 100) << QPoint(100, 0) << QPoint(0, 0) << 60 << false << none << none;
}

void tst_PlaneGeometry::lineCircleCrossings()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(QPoint, centre);
    QFETCH(int, r);
    QFETCH(bool, cross);
    QFETCH(QPoint, p1);
    QFETCH(QPoint, p2);
    QPoint q1, q2;
    QCOMPARE(GetLineCirclePoint(a, b, centre, r, q1, q2), cross);
    QCOMPARE(q1, p1);
    QCOMPARE(q2, p2);
}

// Supplies main(), which runs the private slots. The moc include after it is needed because a
// Q_OBJECT class defined in a .cpp file has its meta-object code generated there.
QTEST_MAIN(tst_PlaneGeometry)
#include "tst_planegeometry.moc"
