// Constructions computed from their parents, following them and dragged
// along their constraints, on the examples of their families; their records;
// the faults of degenerate parents; reference pictures.
#include "../constructionchecks.h"
#include "../constructionfixture.h"

#include "../../../common/referenceimage.h"
#include "geometry/constructions.h"
#include "properties/propertyline.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>

#include <climits>
#include <functional>

namespace {

// Writes points as "(x,y)" joined by single blanks; no points give an empty string. The expected
// texts are compared character by character, so this format and the rows below must change
// together.
QString pts(const QVector<QPoint>& points)
{
    QStringList s;
    for (const QPoint& p : points)
        s << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    return s.join(' ');
}

// Positions are page positions (box corner plus defining point), listed in the order of the
// indexes asked for. {3, 1} therefore prints point 3 before point 1.
QString at(CGeometryObject* o, std::initializer_list<int> indexes)
{
    QVector<QPoint> v;
    for (int i : indexes)
        v << ConstructionDoc::at(o, i);
    return pts(v);
}

using Case = std::function<QString(ConstructionDoc&)>;

// The members grouped through the root, then the first moved a little: the
// group's frame saturates (at the coordinate limit it is as wide as an int
// allows), so it keeps a size and is drawn.
QString groupedFrame(ConstructionDoc& d, const QVector<CGeometryObject*>& members)
{
    // The first member becomes the focused object and the others join it in the temporary combo,
    // which is the selection the grouping call then works on.
    d.select(members);
    CGeometryCombo* group = d.root.CreateDrawObjectGroup();
    // A failed grouping becomes a text that matches no expected size, so the row fails with a
    // readable message instead of using a null pointer.
    if (!group)
        return QStringLiteral("no group");
    // Handle -2 moves the whole member. The drag ends with no object focused, so the group has to
    // be focused again before it is drawn.
    d.drag(members.first(), -2, {100, 100});
    d.root.m_pFocusDrawObject = group;
    // The pixels are neither filled nor compared; the picture only gives Draw something to paint
    // on while the frame has its extreme size.
    QImage image(64, 64, QImage::Format_RGB32);
    QPainter painter(&image);
    group->Draw(painter);
    d.root.m_pFocusDrawObject = nullptr;
    // A saturated frame reads 2147483647x2147483647, the largest int in both directions.
    return QStringLiteral("%1x%2").arg(group->m_nWidth).arg(group->m_nHeight);
}

} // namespace

// Lets a Case travel as a column of the test data. The macro specialises a Qt template, so it must
// stand outside the unnamed namespace and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(Case)

class tst_Constructions : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void degenerateParents_data();
    void degenerateParents();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void tangentPairShownAndHit();
    void tangentLinePageKeepsThePen();
    void referencePictures_data();
    void referencePictures();
};

// Each row carries a function that builds its own figures in an empty document and returns the
// positions as text. Coordinates are page units with y growing downwards, so a point "above" a
// line has the smaller y.
void tst_Constructions::numbers_data()
{
    QTest::addColumn<Case>("make");
    QTest::addColumn<QString>("expected");

    // On this flat line x is kept and y follows from the slope: x 1000 gives 1000 * 1000 / 4000 =
    // 250. The drag adds 500 to x, giving 1500 and 375; its 300 in y has no effect.
    QTest::newRow("308 placed, then dragged") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* l = d.line({0, 0}, {4000, 1000});
        CGeometryObject* p = d.build(308, {l}, {1000, 600});
        const QString placed = at(p, {0});
        d.drag(p, 0, {500, 300});
        return placed + " " + at(p, {0});
    }) << "(1000,250) (1500,375)";
    // On a line steeper than it is wide y is kept instead: 2000 of 4000 is half way, so x is 500
    // and the pressed 900 is dropped.
    QTest::newRow("308 on a steep line") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(308, {d.line({0, 0}, {1000, 4000})}, {900, 2000}), {0});
    }) << "(500,2000)";
    // The point stands at 1000 / 4000, a quarter of the line. With the end dragged out to 8000 a
    // quarter is 2000.
    QTest::newRow("308 keeps its parameter") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* l = d.line({0, 0}, {4000, 0});
        CGeometryObject* p = d.build(308, {l}, {1000, 300});
        d.drag(l, 1, {4000, 0});
        return at(p, {0});
    }) << "(2000,0)";
    // The middle is 2.5 in both directions and comes out as 2, so the fraction is cut off.
    QTest::newRow("309 midpoint") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(309, {d.line({1, 1}, {4, 4})}), {0});
    }) << "(2,2)";
    // Point 3 is the end of the parent line and point 1 the end of the extension. The press at x
    // 5000 is beyond the line, so the extension reaches exactly that far.
    QTest::newRow("310 press beyond the end") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(310, {d.line({0, 0}, {4000, 0})}, {5000, 300}), {3, 1});
    }) << "(4000,0) (5000,0)";
    // A press short of the line's end gives no length to extend by, so half of the line is used:
    // 4000 + 2000 = 6000.
    QTest::newRow("310 press inside: half the length") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(310, {d.line({0, 0}, {4000, 0})}, {3000, 300}), {3, 1});
    }) << "(4000,0) (6000,0)";
    // The extension is kept as a ratio of the line, here one half: the line grows to 8000 and the
    // extension to 4000, which ends at 12000.
    QTest::newRow("310 doubles with its line") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* l = d.line({0, 0}, {4000, 0});
        CGeometryObject* e = d.build(310, {l}, {3000, 300});
        d.drag(l, 1, {4000, 0});
        return at(e, {3, 1});
    }) << "(8000,0) (12000,0)";
    // Point 0 is the foot here and point 1 the given point. The corner of the right-angle mark
    // lies 200 along the line and 200 towards the point.
    QTest::newRow("311 point below: mark corner") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* u = d.build(311, {d.line({0, 0}, {4000, 0}), d.point({2000, 3000})});
        return at(u, {0, 1, 3});
    }) << "(2000,0) (2000,3000) (2200,200)";
    // With the point above, the order of the ends turns round: point 0 is now the given point and
    // point 1 the foot. Code that wants the foot cannot rely on a fixed index.
    QTest::newRow("311 point above: mark corner") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* u = d.build(311, {d.line({0, 0}, {4000, 0}), d.point({2000, -3000})});
        return at(u, {0, 1, 3});
    }) << "(2000,-3000) (2000,0) (2200,-200)";
    // Point 2 is expected at the foot as well. The given point moves to (3000,4000), and only its
    // x shifts the foot of a horizontal line.
    QTest::newRow("311 follows its point") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* p = d.point({2000, 3000});
        CGeometryObject* u = d.build(311, {d.line({0, 0}, {4000, 0}), p});
        d.drag(p, -2, {1000, 1000});
        return at(u, {0, 1, 2});
    }) << "(3000,0) (3000,4000) (3000,0)";
    // The line is lowered one end at a time, so it is tilted between the two drags. Afterwards the
    // foot is at y 100, while the free end stays where it was pressed.
    QTest::newRow("340 foot end follows a moved line") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* l = d.line({0, 0}, {4000, 0});
        CGeometryObject* u = d.build(340, {l}, {2000, 3000});
        const QString made = at(u, {0, 1});
        d.drag(l, 0, {0, 100});
        d.drag(l, 1, {0, 100});
        return made + " " + at(u, {0, 1});
    }) << "(2000,0) (2000,3000) (2000,100) (2000,3000)";
    // The bisector is as long as its line, half on each side of the middle: 2000 up and down at
    // first, 4000 once the line is 8000 long.
    QTest::newRow("342 bisector, then the line doubled") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* l = d.line({0, 0}, {4000, 0});
        CGeometryObject* b = d.build(342, {l});
        const QString made = at(b, {0, 1});
        d.drag(l, 1, {4000, 0});
        return made + " " + at(b, {0, 1});
    }) << "(2000,-2000) (2000,2000) (4000,-4000) (4000,4000)";
    // On a vertical line the ends are ordered by x: with the point on the left it comes first and
    // the foot second. The integer result 199 is pinned as it comes out. In the sloping case the
    // foot is near (412,1647), and the corner lies 200 along the line and 200 towards the point
    // from there.
    QTest::newRow("311 mark on the point's side of a line falling steeply") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* down = d.line({0, 0}, {0, 4000});
        const QString right = at(d.build(311, {down, d.point({3000, 2000})}), {0, 1, 3});
        const QString left = at(d.build(311, {down, d.point({-3000, 2000})}), {0, 1, 3});
        return right + " " + left + " " + at(d.build(311, {d.line({0, 0}, {1000, 4000}), d.point({3000, 1000})}), {1, 3});
    }) << "(0,2000) (3000,2000) (199,2200) (-3000,2000) (0,2000) (-200,2200) (3000,1000) (653,1792)";
    // Dragging handle 2 to the left moves the mark's corner from x 2200 to 1800. The chosen side
    // is remembered: when the foot goes to 3000 the corner goes to 2800, not back to 3200.
    QTest::newRow("311 mark turned below the line keeps its side") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* p = d.point({2000, 3000});
        CGeometryObject* u = d.build(311, {d.line({0, 0}, {4000, 0}), p});
        d.drag(u, 2, {-400, 0});
        const QString turned = at(u, {3});
        d.drag(p, -2, {1000, 0});
        return turned + " " + at(u, {0, 1, 3});
    }) << "(1800,200) (3000,0) (3000,3000) (2800,200)";
    // The parallel has its given point (1000,3000) in the middle and the length of its line: half
    // of (4000,2000) is taken off and added. Doubling the line makes the half (4000,2000).
    QTest::newRow("312 parallel, doubled with its line") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* l = d.line({0, 0}, {4000, 2000});
        CGeometryObject* p = d.build(312, {l, d.point({1000, 3000})});
        const QString made = at(p, {0, 1});
        d.drag(l, 1, {4000, 2000});
        return made + " " + at(p, {0, 1});
    }) << "(-1000,2000) (3000,4000) (-3000,1000) (5000,5000)";
    // The press is the middle of a copy reaching from (0,2000) to (4000,2000). When the line is
    // turned to point straight down, the first end stays and the second lands 4000 below it.
    QTest::newRow("341 keeps its first end and length") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* l = d.line({0, 0}, {4000, 0});
        CGeometryObject* p = d.build(341, {l}, {2000, 2000});
        d.drag(l, 1, {-4000, 4000});
        return at(p, {0, 1});
    }) << "(0,2000) (0,6000)";
    QTest::newRow("314 intersection") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(314, {d.line({0, 0}, {4000, 0}), d.line({1000, -1000}, {1000, 3000})}), {0});
    }) << "(1000,0)";
    // The press picks the quarter and the radius: from the crossing (1000,0) to (2000,1000) is
    // 1414, which puts the arc's ends at (2414,0) and (1000,1414).
    QTest::newRow("315 arc in the lower right quarter") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* a = d.build(315, {d.line({0, 0}, {4000, 0}), d.line({1000, -1000}, {1000, 3000})}, {2000, 1000});
        return at(a, {0, 1, 2, 3});
    }) << "(1000,0) (2000,1000) (2414,0) (1000,1414)";
    // The pressed corner gives the size of the mark; the other two points are its projections on
    // the two lines.
    QTest::newRow("317 right-angle mark on perpendicular lines") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* m = d.build(317, {d.line({0, 0}, {4000, 0}), d.line({1000, -1000}, {1000, 3000})}, {1300, 300});
        return at(m, {1, 2, 3});
    }) << "(1300,300) (1300,0) (1000,300)";
    // The press lies on the bisector itself, 1000 right and 1000 below the crossing, so it is also
    // the expected end.
    QTest::newRow("343 bisector of the lower right quarter") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(343, {d.line({0, 0}, {4000, 0}), d.line({1000, -1000}, {1000, 3000})}, {2000, 1000}), {0, 1});
    }) << "(1000,0) (2000,1000)";
    // The box spans the difference of the two ends, 2000 by 1000. Moving the parent point moves
    // only the origin. Handle 0 of the ray is its free end, although that end is stored as point
    // 1.
    QTest::newRow("301 ray: box and drags") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* p = d.point({1000, 1000});
        CGeometryObject* r = d.build(301, {p}, {3000, 2000});
        const QString box = QStringLiteral("%1x%2").arg(r->m_nWidth).arg(r->m_nHeight);
        d.drag(p, 0, {0, 500});
        const QString moved = at(r, {0, 1});
        d.drag(r, 0, {100, 100});
        return box + " " + moved + " " + at(r, {0, 1});
    }) << "2000x1000 (1000,1500) (3000,2000) (1000,1500) (3100,2100)";
    // These are the raw points relative to the box, not page positions. The press is 300 and 400
    // away from the centre, so the radius is 500, and 500 * 0.7071 puts the marks at 500 + 353 =
    // 853.
    QTest::newRow("302 radius 500, marks at 45 degrees") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* c = d.build(302, {d.point({1000, 1000})}, {1300, 1400});
        return pts({c->m_ptPoints[0], c->m_ptPoints[1], c->m_ptPoints[2], c->m_ptPoints[3]});
    }) << "(500,500) (1000,500) (853,853) (853,853)";
    // The parent points are the ends of the long axis, and half the height is a quarter of it:
    // 1000 for 4000. Points 5 and 6 stand half way from the centre to the end, where the height is
    // 1000 * sqrt(1 - 0.25) = 866.
    QTest::newRow("304 ellipse, then the axis doubled") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* b = d.point({4000, 0});
        CGeometryObject* e = d.build(304, {d.point({0, 0}), b});
        const QString made = at(e, {0, 2, 5, 6});
        d.drag(b, -2, {4000, 0});
        return made + " " + at(e, {0, 2, 5, 6});
    }) << "(2000,-1000) (2000,1000) (3000,866) (3000,-866) (4000,-2000) (4000,2000) (6000,1732) (6000,-1732)";
    // The parents form a 3-4-5 triangle, so the distance is the whole number 5000, and 10000 after
    // the drag.
    QTest::newRow("305 radius is the distance") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* b = d.point({3000, 4000});
        CGeometryObject* c = d.build(305, {d.point({0, 0}), b});
        const int r0 = c->m_ptPoints[1].x() - c->m_ptPoints[0].x();
        d.drag(b, -2, {3000, 4000});
        return QStringLiteral("%1 %2").arg(r0).arg(c->m_ptPoints[1].x() - c->m_ptPoints[0].x());
    }) << "5000 10000";
    // The points range from -500 to 3000 and from 0 to 2000. The size counts both borders, hence
    // 3501 and 2001.
    QTest::newRow("307 box is the points' box") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* f = d.build(307, {d.point({0, 0}), d.point({3000, 500}), d.point({1000, 2000}), d.point({-500, 1000})});
        const QRect r = f->GetRect();
        return QStringLiteral("(%1,%2) %3x%4").arg(r.left()).arg(r.top()).arg(f->m_nWidth).arg(f->m_nHeight);
    }) << "(-500,0) 3501x2001";
    // PtInRegion takes device points, so page points are converted first. "10" means a hit inside
    // and none outside. The drag then puts a vertex at y 2000001000, still within an int, and the
    // inner point must be hit all the same.
    QTest::newRow("307 hit inside, outside, with a vertex far off") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* far = d.point({2000, 1000});
        CGeometryObject* f = d.build(307, {d.point({0, 0}), d.point({4000, 0}), far});
        auto hit = [&](QPoint page) { return int(f->PtInRegion(d.root.LogicCoordToDeviceCoord(page))); };
        const QString near = QStringLiteral("%1%2").arg(hit({2000, 300})).arg(hit({2000, -300}));
        d.drag(far, -2, {0, 2000000000});
        return near + QStringLiteral(" %1").arg(hit({2000, 300}));
    }) << "10 1";
    // The drag aims at (-500,0), inside the circle. Only its direction from the centre counts, so
    // the point goes to (-1000,0), and to (-2000,0) once the radius is 2000.
    QTest::newRow("501 dragged inside jumps to the circle") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* c = d.circle({0, 0}, 1000);
        CGeometryObject* p = d.build(501, {c}, {2000, 0});
        const QString made = at(p, {0});
        d.drag(p, 0, {-1500, 0});
        d.drag(c, 1, {1000, 0});
        return made + " " + at(p, {0});
    }) << "(1000,0) (-2000,0)";
    // The press gives only the direction of the diameter; its distance of 3000 does not matter.
    // Handle 1 of the circle changes the radius.
    QTest::newRow("503 diameter follows the radius") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* c = d.circle({0, 0}, 1000);
        CGeometryObject* m = d.build(503, {c}, {0, -3000});
        const QString made = at(m, {0, 1});
        d.drag(c, 1, {1000, 0});
        return made + " " + at(m, {0, 1});
    }) << "(0,-1000) (0,1000) (0,-2000) (0,2000)";
    // Both ends lie 45 degrees below the centre: 1000 - 707 = 293 and 1000 + 707 = 1707. With
    // radius 2000 the offset becomes 1414 in the same directions.
    QTest::newRow("504 chord keeps its ends' directions") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* c = d.circle({1000, 1000}, 1000);
        CGeometryObject* h = d.build(504, {c});
        const QString made = at(h, {0, 1});
        d.drag(c, 1, {1000, 0});
        return made + " " + at(h, {0, 1});
    }) << "(293,1707) (1707,1707) (-414,2414) (2414,2414)";
    // The new circle gets a third of the parent's radius. The centres are 4000 apart, the sum of
    // 3000 and 1000, so the circles touch from outside.
    QTest::newRow("505 circle touching from outside") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* c = d.circle({3000, 3000}, 3000);
        CGeometryObject* e = d.build(505, {c});
        return at(e, {0}) + QStringLiteral(" r%1").arg(e->m_ptPoints[1].x() - e->m_ptPoints[0].x());
    }) << "(7000,3000) r1000";
    // The centre is dropped 2000 from the parent's centre, which equals 3000 - 1000: the circles
    // touch from inside and the radius is kept.
    QTest::newRow("505 dragged inside touches from inside") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* c = d.circle({3000, 3000}, 3000);
        CGeometryObject* e = d.build(505, {c});
        d.drag(e, 0, {-2000, 0});
        return at(e, {0}) + QStringLiteral(" r%1").arg(e->m_ptPoints[1].x() - e->m_ptPoints[0].x());
    }) << "(5000,3000) r1000";
    // The points of contact are at 1000 * 1000 / 2000 = 500 in x and 866 above and below; the
    // integer result is 499. Points 1 and 3 hold them, and point 0 is the given point.
    QTest::newRow("507 tangents from a point") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(507, {d.circle({0, 0}, 1000), d.point({2000, 0})}), {0, 1, 3});
    }) << "(2000,0) (499,-866) (499,866)";
    // No tangent exists from inside the circle, so all four points fall together on the given
    // point.
    QTest::newRow("507 point inside shrinks both") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(507, {d.circle({0, 0}, 1000), d.point({300, 0})}), {0, 1, 2, 3});
    }) << "(300,0) (300,0) (300,0) (300,0)";
    // The two crossings coincide, and the box is that of a single mark, 100 by 100.
    QTest::newRow("508 tangent line: one mark") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* m = d.build(508, {d.circle({0, 0}, 1000), d.line({-2000, 1000}, {2000, 1000})});
        return at(m, {0, 2}) + QStringLiteral(" %1x%2").arg(m->m_nWidth).arg(m->m_nHeight);
    }) << "(0,1000) (0,1000) 100x100";
    QTest::newRow("508 line through the centre") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(508, {d.circle({0, 0}, 1000), d.line({-2000, 0}, {2000, 0})}), {0, 2});
    }) << "(-1000,0) (1000,0)";
    // The crossings lie half way between the centres, at x 600, and sqrt(1000² - 600²) = 800 above
    // and below.
    QTest::newRow("509 centres at one height") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(509, {d.circle({0, 0}, 1000), d.circle({1200, 0}, 1000)}), {0, 2});
    }) << "(600,-800) (600,800)";
    // With equal radii the outer tangents run parallel to the line of centres, so there is no
    // meeting point to compute them from.
    QTest::newRow("510 equal radii: parallel tangents") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(510, {d.circle({0, 0}, 1000), d.circle({4000, 0}, 1000)}), {0, 1, 2, 3});
    }) << "(0,-1000) (4000,-1000) (0,1000) (4000,1000)";
    // The centres are 1500 apart, less than the radii's sum of 3000, so there are no inner
    // tangents. The first pair falls on the first centre and the second pair on the second.
    QTest::newRow("511 crossing circles collapse") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(511, {d.circle({0, 0}, 2000), d.circle({1500, 0}, 1000)}), {0, 1, 2, 3});
    }) << "(0,0) (0,0) (1500,0) (1500,0)";
    // The tangent reaches one radius to each side of point 2, where it touches. It therefore
    // doubles in length when the radius does.
    QTest::newRow("512 tangent at the press, rolled") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* c = d.circle({0, 0}, 1000);
        CGeometryObject* t = d.build(512, {c}, {3000, 0});
        const QString made = at(t, {0, 1, 2});
        d.drag(c, 1, {1000, 0});
        return made + " " + at(t, {0, 1, 2});
    }) << "(1000,-1000) (1000,1000) (1000,0) (2000,-2000) (2000,2000) (2000,0)";
    // The tangent touches where the ray from the centre to the point meets the circle, here
    // (0,-1000). It stands across that ray and does not pass through the point.
    QTest::newRow("513 tangent towards a point") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(513, {d.circle({0, 0}, 1000), d.point({0, -3000})}), {0, 1});
    }) << "(-1000,-1000) (1000,-1000)";
    // 601 passes through the vertices, 1000 from the centre. 602 touches the sides, 1000 * cos 45°
    // = 707 away.
    QTest::newRow("601 and 602 on a square") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* p = d.polygon({5000, 5000}, 1000, 4);
        CGeometryObject* a = d.build(601, {p});
        CGeometryObject* b = d.build(602, {p});
        return at(a, {0}) + QStringLiteral(" r%1 ").arg(a->m_ptPoints[1].x() - a->m_ptPoints[0].x()) + at(b, {0})
               + QStringLiteral(" r%1").arg(b->m_ptPoints[1].x() - b->m_ptPoints[0].x());
    }) << "(5000,5000) r1000 (5000,5000) r707";
    // The mirrored figure comes first among the parents and the axis second. Once the axis is
    // turned upright, x changes its sign instead of y.
    QTest::newRow("610 mirror of a point, axis turned") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* axis = d.line({0, 0}, {4000, 0});
        CGeometryObject* m = d.build(610, {d.point({1000, 1000}), axis});
        const QString made = at(m, {0});
        d.drag(axis, 1, {-4000, 4000});
        return made + " " + at(m, {0});
    }) << "(1000,-1000) (-1000,1000)";
    QTest::newRow("611 mirror of a crossing line") << Case([](ConstructionDoc& d) -> QString {
        return at(d.build(611, {d.line({0, -1000}, {2000, 1000}), d.line({0, 0}, {4000, 0})}), {0, 1});
    }) << "(0,1000) (2000,-1000)";
    // Three vertices and the centre make four points, of which three can be picked. Vertex 0 at
    // (2000,1000) and the centre at (2000,2000) change only the sign of y.
    QTest::newRow("612 mirror of a polygon") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* p = d.polygon({2000, 2000}, 1000, 3);
        CGeometryObject* m = d.build(612, {p, d.line({0, 0}, {4000, 0})});
        return QStringLiteral("%1 %2 ").arg(m->GetPointCount()).arg(m->GetPickPointCount()) + at(m, {0, 3});
    }) << "4 3 (2000,-1000) (2000,-2000)";
}

// Each row gets a new document, whose constructor also resets the shared drag state and file
// flavour, so rows do not depend on their order.
void tst_Constructions::numbers()
{
    QFETCH(Case, make);
    QFETCH(QString, expected);
    ConstructionDoc d;
    QCOMPARE(make(d), expected);
}

void tst_Constructions::degenerateParents_data()
{
    QTest::addColumn<Case>("make");
    QTest::addColumn<QString>("expected");

    // Lines of no length and coincident points give no direction or ratio:
    // the construction keeps its last valid geometry.
    QTest::newRow("308 on a line shrunk to a point") << Case([](ConstructionDoc& d) -> QString {
        // The point stands at a quarter of this line. Shrinking the line to its start takes the
        // point to (0,0).
        CGeometryObject* l = d.line({0, 0}, {4000, 0});
        CGeometryObject* p = d.build(308, {l}, {1000, 0});
        d.drag(l, 1, {-4000, 0});
        // The quarter is not taken up again when the line regains a length: the point stays at
        // (0,0) rather than going to 500.
        d.drag(l, 1, {2000, 0});
        return at(p, {0});
    }) << "(0,0)";
    QTest::newRow("310 on a line shrunk to a point") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* l = d.line({0, 0}, {4000, 0});
        CGeometryObject* e = d.build(310, {l}, {5000, 0});
        // With no length left there is no direction to extend in, so the end pressed at 5000
        // stays.
        d.drag(l, 1, {-4000, 0});
        return at(e, {1});
    }) << "(5000,0)";
    QTest::newRow("342 on a line of no length") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* l = d.line({0, 0}, {0, 0});
        // Built without a direction, both ends fall on the line's only point, and giving the line
        // a length afterwards does not open the bisector.
        CGeometryObject* b = d.build(342, {l});
        d.drag(l, 1, {2000, 0});
        return at(b, {0, 1});
    }) << "(0,0) (0,0)";
    QTest::newRow("312 on a line shrunk to a point") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* l = d.line({0, 0}, {4000, 0});
        CGeometryObject* p = d.build(312, {l, d.point({2000, 1000})});
        // The parallel shrinks with its line to the given point (2000,1000). The second drag
        // restores the line's length but not the parallel's.
        d.drag(l, 1, {-4000, 0});
        d.drag(l, 1, {2000, 0});
        return at(p, {0, 1});
    }) << "(2000,1000) (2000,1000)";
    QTest::newRow("304 made on coincident points, then apart") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* b = d.point({0, 0});
        CGeometryObject* e = d.build(304, {d.point({0, 0}), b});
        // The ellipse recovers here: with the points 4000 apart it gets the same height of 1000 to
        // each side as one made on separate points.
        d.drag(b, -2, {4000, 0});
        return at(e, {0, 2});
    }) << "(2000,-1000) (2000,1000)";
    // The foot and the point coincide, so the perpendicular reaches 1000 to each side of the line
    // instead. It keeps that shape while the point slides along the line.
    QTest::newRow("311 from a point on the line") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* p = d.point({2000, 0});
        CGeometryObject* u = d.build(311, {d.line({0, 0}, {4000, 0}), p});
        const QString made = at(u, {0, 1});
        d.drag(p, -2, {500, 0});
        return made + " " + at(u, {0, 1});
    }) << "(2000,-1000) (2000,1000) (2500,-1000) (2500,1000)";
    // INT_MIN marks a missing crossing. It must stand both in the box corner and in the first
    // point, which the two ones in the expected text confirm.
    QTest::newRow("509 concentric: no crossing") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* m = d.build(509, {d.circle({0, 0}, 1000), d.circle({0, 0}, 500)});
        return QStringLiteral("%1 %2").arg(m->m_nX == INT_MIN).arg(m->m_ptPoints[0].x() == INT_MIN);
    }) << "1 1";
    QTest::newRow("314 lines made parallel: out of sight, its change rect") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* b = d.line({1000, -1000}, {1000, 3000});
        CGeometryObject* m = d.build(314, {d.line({0, 0}, {4000, 0}), b});
        // End 0 goes to (-4000,3000), level with the other end, so both lines are horizontal. The
        // change rectangle is taken after that and must start at INT_MIN too.
        d.drag(b, 0, {-5000, 4000});
        const QRect r = m->GetChangeRect();
        return QStringLiteral("%1 %2").arg(m->m_nX == INT_MIN).arg(r.left() == INT_MIN);
    }) << "1 1";
    // The sentinel of a missing crossing or vertex is never a place to move
    // from: the construction comes back from its parents.
    QTest::newRow("508 line moved off and back") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* l = d.line({-2000, 0}, {2000, 0});
        CGeometryObject* m = d.build(508, {d.circle({0, 0}, 1000), l});
        // At y 5000 the line is far below the circle of radius 1000 and both marks go out of
        // sight. The way back has to compute them from the parents, since an offset from INT_MIN
        // would be meaningless.
        d.drag(l, -2, {0, 5000});
        const QString gone = QString::number(m->m_nX == INT_MIN);
        d.drag(l, -2, {0, -5000});
        return gone + " " + at(m, {0, 2});
    }) << "1 (-1000,0) (1000,0)";
    QTest::newRow("508 with a mark of damaged size, line moved off") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* l = d.line({-2000, 0}, {2000, 0});
        CGeometryObject* m = d.build(508, {d.circle({0, 0}, 1000), l});
        // Gives the mark a size that no normal drawing would have. The corner must still be
        // exactly INT_MIN after the move, not a value shifted by that size.
        m->m_ptPoints[1] = m->m_ptPoints[0] - QPoint(13172686, 0);
        d.drag(l, -2, {0, 5000});
        return QString::number(m->m_nX == INT_MIN);
    }) << "1";
    QTest::newRow("315 lines made parallel and turned back") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* b = d.line({1000, -1000}, {1000, 3000});
        CGeometryObject* a = d.build(315, {d.line({0, 0}, {4000, 0}), b}, {2000, 1000});
        d.drag(b, 0, {-5000, 4000});
        const QString gone = QString::number(a->m_nX == INT_MIN);
        // Reversing the first drag restores the upright line. The arc must have its old crossing
        // and radius again, so both survive the time without a crossing.
        d.drag(b, 0, {5000, -4000});
        return gone + " " + at(a, {0, 1});
    }) << "1 (1000,0) (2000,1000)";
    // A construction without a crossing waits at the coordinate limit; the
    // group it stands in gets a frame that saturates there, never overflows.
    QTest::newRow("314 of parallel lines, grouped") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* a = d.line({0, 0}, {4000, 0});
        CGeometryObject* b = d.line({0, 1000}, {4000, 1000});
        return groupedFrame(d, {a, b, d.build(314, {a, b})});
    }) << "2147483647x2147483647";
    // The press between the lines selects a sector, but there is still no crossing for the
    // bisector to start from.
    QTest::newRow("343 of parallel lines, grouped") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* a = d.line({0, 0}, {4000, 0});
        CGeometryObject* b = d.line({0, 1000}, {4000, 1000});
        return groupedFrame(d, {a, b, d.build(343, {a, b}, {2000, 500})});
    }) << "2147483647x2147483647";
    QTest::newRow("323 of parallel lines, grouped") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* a = d.line({0, 0}, {4000, 0});
        CGeometryObject* b = d.line({0, 1000}, {4000, 1000});
        return groupedFrame(d, {a, b, d.build(323, {a, b}, {2000, 3000})});
    }) << "2147483647x2147483647";
    // The circle ends at y 4000 and the line runs at 6000, so they do not meet.
    QTest::newRow("508 of a line beside the circle, grouped") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* c = d.circle({3000, 3000}, 1000);
        CGeometryObject* l = d.line({0, 6000}, {6000, 6000});
        return groupedFrame(d, {c, l, d.build(508, {c, l})});
    }) << "2147483647x2147483647";
    QTest::newRow("509 of concentric circles, grouped") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* a = d.circle({3000, 3000}, 1000);
        CGeometryObject* b = d.circle({3000, 3000}, 500);
        return groupedFrame(d, {a, b, d.build(509, {a, b})});
    }) << "2147483647x2147483647";
    QTest::newRow("343 lines made parallel and turned back") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* b = d.line({1000, -1000}, {1000, 3000});
        CGeometryObject* s = d.build(343, {d.line({0, 0}, {4000, 0}), b}, {2000, 1000});
        d.drag(b, 0, {-5000, 4000});
        // The bisector also has to return to its first place, with the sector chosen by the press
        // still in force.
        d.drag(b, 0, {5000, -4000});
        return at(s, {0, 1});
    }) << "(1000,0) (2000,1000)";
}

// What a construction remembers may only come from steps within its own row, so here too each row
// starts with a new document.
void tst_Constructions::degenerateParents()
{
    QFETCH(Case, make);
    QFETCH(QString, expected);
    ConstructionDoc d;
    QCOMPARE(make(d), expected);
}

// Makes two rows for each class, with names such as "301 nlf" and "301 native". A new construction
// class needs its id in this list to be covered.
void tst_Constructions::recordsRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    for (int id : {301, 302, 303, 304, 305, 307, 308, 309, 310, 311, 312, 314, 315, 317, 331, 340, 341, 342, 343, 501,
                   502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 601, 602, 610, 611, 612})
        for (bool windows : {false, true})
            QTest::addRow("%d %s", id, windows ? "nlf" : "native") << id << windows;
}

// Every class reads back what it wrote, in both file flavours.
void tst_Constructions::recordsRoundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    // The flag is global and steers writing as well as reading, so it has to keep one value until
    // the second record is written.
    g_bNlfFileFlag = windows;
    std::unique_ptr<CGeometryObject> made(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    QVERIFY2(made, "the factory makes the class");
    QCOMPARE(made->GetClass(), id);
    // A class with a variable number of points can start with none. Three points make sure that
    // its record carries some.
    if (made->GetPointCount() == 0)
        made->SetPointCount(3);
    // A field lost in reading shows only where its value differs from that of a fresh object; the
    // negative y also covers the sign.
    made->m_nX = 1200;
    made->m_nY = -300;
    made->m_propLine.m_nWidth = 40;
    // This class has a field of its own beyond the common ones, so it is set as well.
    if (auto* tangents = dynamic_cast<CDrawObject_Geometry_Circle_Point_Tangent*>(made.get()))
        tangents->m_byShown = 1;
    const QByteArray first = recordOf(made.get());
    std::unique_ptr<CGeometryObject> back(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    // The flag is global and could still be set from an earlier read, so it is cleared just before
    // this one.
    g_bMissingHigherInfo = false;
    QBuffer in;
    in.setData(first);
    in.open(QIODevice::ReadOnly);
    QVERIFY(back->Read(&in));
    QVERIFY2(!g_bMissingHigherInfo, "every record of the class is its own");
    // The two records are compared rather than the objects, so every byte written counts. As hex
    // text a difference is readable in the test output.
    QCOMPARE(recordOf(back.get()).toHex(), first.toHex());
    g_bNlfFileFlag = false;
}

// Shown-tangents 1: only the first tangent is drawn, both are hit.
void tst_Constructions::tangentPairShownAndHit()
{
    // The tangents run from (7000,5000) to about (5500,4134) and (5500,5866), far enough apart
    // that a test at the middle of one cannot meet the other.
    ConstructionDoc d;
    auto* t = dynamic_cast<CDrawObject_Geometry_Circle_Point_Tangent*>(
        d.build(507, {d.circle({5000, 5000}, 1000), d.point({7000, 5000})}));
    QVERIFY(t);
    t->m_byShown = 1;
    QImage image(400, 400, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the check below takes anything that is not white
    // for ink.
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before pixels
        // are read.
        QPainter painter(&image);
        t->Draw(painter);
    }
    auto inked = [&](int i, int j) {
        // Midway along tangent i-j on the device.
        const QPoint m = (d.root.LogicCoordToDeviceCoord(ConstructionDoc::at(t, i))
                          + d.root.LogicCoordToDeviceCoord(ConstructionDoc::at(t, j))) / 2;
        // Looks at a square of three by three pixels, because rounding to device pixels can put
        // the line one pixel beside the computed middle.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (image.pixel(m + QPoint(dx, dy)) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    QVERIFY2(inked(0, 1), "the first tangent is drawn");
    QVERIFY2(!inked(2, 3), "the second is not");
    // Both tangents start at point 0 and end at points 1 and 3. Hitting does not depend on
    // m_byShown, so the tangent that is not drawn must answer as well.
    for (int j : {1, 3}) {
        const QPoint m = (d.root.LogicCoordToDeviceCoord(ConstructionDoc::at(t, 0))
                          + d.root.LogicCoordToDeviceCoord(ConstructionDoc::at(t, j))) / 2;
        QVERIFY2(t->PtInRegion(m), qPrintable(QStringLiteral("tangent to point %1 is hit").arg(j)));
    }
}

// The line page of the tangent pairs shows the pen and keeps what is
// changed on it.
void tst_Constructions::tangentLinePageKeepsThePen()
{
    // The page is driven without a dialog, in the order create, load, change, save. The widths 60
    // and 100 differ so that loading and saving are each proved.
    for (int id : {507, 510, 511}) {
        std::unique_ptr<CGeometryObject> t(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
        t->m_propLine.m_nWidth = 60;
        QVector<CObjectPropertySheet*> pages;
        QStringList titles;
        t->CreatePropertyChildDialog(pages, titles);
        QCOMPARE(titles, QStringList{"IDS_PROPERTY_TITLE_LINE"});
        // value(0) gives null for an empty list, so a missing page fails the check below instead
        // of reading outside the list.
        auto* page = dynamic_cast<CPropertyLine*>(pages.value(0));
        QVERIFY(page);
        t->OnInitPropertyDialogData(0, page);
        QCOMPARE(int(page->m_propertyLine.m_nWidth), 60);
        page->m_propertyLine.m_nWidth = 100;
        page->m_propertyLine.m_nColor = 0xffff0000;
        QVERIFY(t->OnSavePropertyDialogData(0, page));
        QCOMPARE(int(t->m_propLine.m_nWidth), 100);
        QCOMPARE(t->m_propLine.m_nColor, 0xffff0000u);
        // The pages stay with the caller and are deleted on each pass.
        qDeleteAll(pages);
    }
}

// Each zoom needs its own reference picture, because the file name is made from it: 2.0 asks for
// constructions_200.png.
void tst_Constructions::referencePictures_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

// Every construction of these families on two circles, two lines, three
// points and a regular polygon, in panels of the parents they share.
void tst_Constructions::referencePictures()
{
    QFETCH(double, zoom);
    ConstructionDoc d;
    // Set before any figure is placed and before the page is measured in pixels, so that
    // everything in the picture uses one zoom.
    d.root.m_dZoom = zoom;
    QVector<CDrawObject*> shown;
    // Returns its argument so that a figure can be listed and used as a parent in one expression.
    // The list is also the drawing order: parents come first and constructions are painted over
    // them.
    auto keep = [&](CGeometryObject* o) { shown << o; return o; };
    const int w = 6000, h = 5000;
    // Turns a point within a panel into a page point. The point (300,3000) in column 2, row 1 is
    // (12300,8000).
    auto cell = [&](int col, int row, QPoint p) { return QPoint(col * w + p.x(), row * h + p.y()); };
    {   // one circle
        CGeometryObject* c = keep(d.circle(cell(0, 0, {2500, 2500}), 1200));
        // A press at exactly (0,0) counts as no press in build. This panel starts at the page
        // origin, so none of its presses may be that point.
        for (auto [id, press] : {std::pair{501, QPoint(5000, 0)}, {502, QPoint(0, 2500)}, {503, QPoint(4500, 4000)}, {512, QPoint(5000, 5000)}})
            keep(d.build(id, {c}, cell(0, 0, press)));
        keep(d.build(504, {c}));
        keep(d.build(505, {c}));
        keep(d.build(506, {c}));
    }
    {   // a circle and a line, a circle and a point
        CGeometryObject* c = keep(d.circle(cell(1, 0, {2000, 2500}), 1200));
        // The line passes close to the circle's centre, so both crossings are well apart.
        CGeometryObject* l = keep(d.line(cell(1, 0, {300, 4000}), cell(1, 0, {4000, 500})));
        keep(d.build(508, {c, l}));
        // The point is 3000 from the centre, outside the radius of 1200, so real tangents exist.
        CGeometryObject* p = keep(d.point(cell(1, 0, {5000, 2500})));
        keep(d.build(507, {c, p}));
        keep(d.build(513, {c, p}));
    }
    {   // two circles
        CGeometryObject* a = keep(d.circle(cell(2, 0, {1800, 2500}), 1200));
        // The centres are 2000 apart, exactly 1200 + 800, so the circles touch and the two marks
        // of 509 fall together.
        CGeometryObject* b = keep(d.circle(cell(2, 0, {3800, 2500}), 800));
        keep(d.build(509, {a, b}));
        keep(d.build(510, {a, b}));
        // Inner tangents need circles that lie apart, so 511 uses a third one, about 3900 from the
        // first with radii adding up to 1600.
        CGeometryObject* e = keep(d.circle(cell(2, 0, {5300, 4300}), 400));
        keep(d.build(511, {a, e}));
    }
    {   // three points
        CGeometryObject* p = keep(d.point(cell(0, 1, {2000, 1500})));
        CGeometryObject* q = keep(d.point(cell(0, 1, {3500, 1500})));
        CGeometryObject* r = keep(d.point(cell(0, 1, {2600, 2700})));
        keep(d.build(301, {p}, cell(0, 1, {500, 4500})));
        keep(d.build(302, {q}, cell(0, 1, {3500, 2100})));
        keep(d.build(303, {p, q}));
        keep(d.build(304, {q, r}));
        keep(d.build(305, {r, q}));
        keep(d.build(307, {p, q, r}));
    }
    {   // one line
        CGeometryObject* l = keep(d.line(cell(1, 1, {500, 3500}), cell(1, 1, {4000, 1500})));
        keep(d.build(308, {l}, cell(1, 1, {1200, 3000})));
        keep(d.build(309, {l}));
        keep(d.build(310, {l}, cell(1, 1, {5000, 1000})));
        keep(d.build(340, {l}, cell(1, 1, {3300, 3800})));
        keep(d.build(341, {l}, cell(1, 1, {3000, 700})));
        keep(d.build(342, {l}));
    }
    {   // a line and a point
        CGeometryObject* l = keep(d.line(cell(2, 1, {300, 3000}), cell(2, 1, {5000, 3600})));
        CGeometryObject* p = keep(d.point(cell(2, 1, {2500, 1800})));
        keep(d.build(311, {l, p}));
        keep(d.build(312, {l, p}));
        // The mirrored point comes before its axis here, while 311 and 312 take the line first.
        // build keeps the order given, so swapping the parents would be wrong.
        keep(d.build(610, {p, l}));
    }
    {   // two lines
        CGeometryObject* a = keep(d.line(cell(0, 2, {300, 3800}), cell(0, 2, {5500, 3800})));
        // The lines cross near (1437,3800) in the panel. The presses below lie on different sides
        // of the steep line, which places the arc and the right-angle mark in different sectors.
        CGeometryObject* b = keep(d.line(cell(0, 2, {1000, 4500}), cell(0, 2, {3500, 500})));
        keep(d.build(314, {a, b}));
        keep(d.build(315, {a, b}, cell(0, 2, {3800, 3000})));
        keep(d.build(317, {a, b}, cell(0, 2, {1200, 3300})));
        keep(d.build(343, {a, b}, cell(0, 2, {4500, 2000})));
        keep(d.build(611, {b, a}));
    }
    {   // a regular polygon
        CGeometryObject* p = keep(d.polygon(cell(1, 2, {2500, 1300}), 900, 5));
        keep(d.build(601, {p}));
        keep(d.build(602, {p}));
        // The axis runs below the polygon, whose lowest vertices are near y 2028, so the mirror
        // image does not overlap it and still fits into the panel.
        CGeometryObject* axis = keep(d.line(cell(1, 2, {300, 2500}), cell(1, 2, {5500, 2700})));
        keep(d.build(612, {p, axis}));
    }
    {   // a line extended up to a circle: the tool leaves its changed line
        CGeometryObject* c = keep(d.circle(cell(2, 2, {3800, 2500}), 1200));
        CGeometryObject* l = keep(d.line(cell(2, 2, {400, 1500}), cell(2, 2, {1800, 2000})));
        // The tool is not kept in the list and so is not drawn; what the picture shows is its
        // parent line after Init3 has changed it.
        CGeometryObject* tool = d.build(331, {l, c}, cell(2, 2, {1800, 2000}));
        tool->Init3();
    }
    const QString name = QStringLiteral("constructions_%1.png").arg(int(zoom * 100));
    // QFINDTESTDATA searches relative to the source file that uses it, so the path is looked up
    // here and handed to the shared helper.
    const QString fault = PanelPictureFault(d, shown, 3, 3, w, h, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The class is declared in this source file, so its generated meta-object code has to be included
// after it.
QTEST_MAIN(tst_Constructions)
#include "tst_constructions.moc"
