// Constructions on triangles, points and angles: the triangle's lines and
// circles, the arcs through three points or vertices, the point triangle,
// the angle marks and the hot point; placed, following their parents and
// dragged, on hand-computed examples; their records and pictures.
#include "../constructionchecks.h"

#include "geometry/constructions.h"
#include "properties/propertyline.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Joins the points as "(x,y)" with single spaces, so a row's expected text is compared as one
// string and a failure prints both sets of coordinates.
QString pts(const QVector<QPoint>& points)
{
    QStringList s;
    for (const QPoint& p : points)
        s << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    return s.join(' ');
}

// Lists the points in the order of the indexes given, not in stored order; {0, 2, 3} leaves out
// point 1.
QString at(CGeometryObject* o, std::initializer_list<int> indexes)
{
    QVector<QPoint> v;
    for (int i : indexes)
        v << ConstructionDoc::at(o, i);
    return pts(v);
}

QString size(CGeometryObject* o) { return QStringLiteral("%1x%2").arg(o->m_nWidth).arg(o->m_nHeight); }

// A figure of class id whose defining points stand at the page points,
// its box their box (max - min, as a triangle's).
CGeometryObject* figure(ConstructionDoc& d, int id, const QVector<QPoint>& points)
{
    // The box starts from the first point, so the list must hold at least one.
    int left = points[0].x(), top = points[0].y(), right = left, bottom = top;
    for (const QPoint& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // The figure is placed at the box's top left corner and its points are stored relative to it.
    // For (1000,1000) (-1,3000) (-2,-1000) the corner is (-2,-1000), point 0 is stored as
    // (1002,2000) and the box is 1002x4000.
    CGeometryObject* f = d.add(id, {left, top});
    for (int i = 0; i < points.size(); ++i)
        f->m_ptPoints[i] = points[i] - QPoint(left, top);
    f->m_nWidth = right - left;
    f->m_nHeight = bottom - top;
    // Runs last, once the points and both box sizes are set.
    f->InitPt1();
    return f;
}
// Vertex numbers 0, 1 and 2 follow the argument order; the presses and drags in the rows below
// count on that.
CGeometryObject* triangle(ConstructionDoc& d, QPoint a, QPoint b, QPoint c) { return figure(d, 110, {a, b, c}); }

using Case = std::function<QString(ConstructionDoc&)>;

} // namespace

// Lets QVariant carry a Case, which addColumn and QFETCH need. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Case)

class tst_TriangleConstructions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // that one adds.
    void numbers_data();
    void numbers();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void vertexRecordBytes();
    void arcOnTriangleReloadsAsItsOwnId();
    void hotPointCrossNotPrinted();
    void hotPointThroughTheCommand();
    void arcLinePage();
    void referencePictures_data();
    void referencePictures();
};

void tst_TriangleConstructions::numbers_data()
{
    // A row holds a function, not a result: nothing is built until numbers() calls it with a
    // document of its own.
    QTest::addColumn<Case>("make");
    QTest::addColumn<QString>("expected");

    // The four lines: vertex chosen by the press, ends from the table.
    QTest::newRow("403 press half-way between vertices 0 and 1 takes 0") << Case([](ConstructionDoc& d) -> QString {
        // The press is 2000 from vertices 0 and 1 and 3000 from vertex 2, so the tie goes to the
        // lower index. The far end is the middle of the opposite side, (4000+2000)/2 and
        // (0+3000)/2.
        CGeometryObject* t = triangle(d, {0, 0}, {4000, 0}, {2000, 3000});
        return at(d.build(403, {t}, {2000, 0}), {0, 1});
    }) << "(0,0) (3000,1500)";
    QTest::newRow("403 median to an odd sum truncates toward zero") << Case([](ConstructionDoc& d) -> QString {
        // The opposite side's x values add up to -3, and half of that must become -1; rounding
        // down would give -2. The line's size is its extent plus one: x runs from -1 to 1000,
        // hence 1002, and the level line has height 1.
        CGeometryObject* t = triangle(d, {1000, 1000}, {-1, 3000}, {-2, -1000});
        CGeometryObject* m = d.build(403, {t}, {900, 900});
        return at(m, {0, 1}) + " " + size(m);
    }) << "(1000,1000) (-1,1000) 1002x1";
    QTest::newRow("403 press near vertex 2") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* t = triangle(d, {0, 0}, {4000, 0}, {2000, 3000});
        return at(d.build(403, {t}, {2100, 2800}), {0, 1});
    }) << "(2000,3000) (2000,0)";
    QTest::newRow("402 bisector of a right angle") << Case([](ConstructionDoc& d) -> QString {
        // The two legs are equal, so the bisector meets the opposite side at its middle.
        CGeometryObject* t = triangle(d, {0, 0}, {4000, 0}, {0, 4000});
        return at(d.build(402, {t}, {100, 100}), {0, 1});
    }) << "(0,0) (2000,2000)";
    QTest::newRow("404 altitude on a vertical side") << Case([](ConstructionDoc& d) -> QString {
        // The opposite side has one x for both ends and therefore no finite slope; the foot takes
        // that x and the vertex's own y.
        CGeometryObject* t = triangle(d, {0, 500}, {3000, -1000}, {3000, 2000});
        return at(d.build(404, {t}, {0, 0}), {0, 1});
    }) << "(0,500) (3000,500)";
    QTest::newRow("404 altitude on a horizontal side") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* t = triangle(d, {1000, 2000}, {0, 0}, {4000, 0});
        return at(d.build(404, {t}, {1000, 2100}), {0, 1});
    }) << "(1000,2000) (1000,0)";
    QTest::newRow("404 altitude of an obtuse triangle ends outside the side") << Case([](ConstructionDoc& d) -> QString {
        // The foot lies at -2700000/10210000, about -0.264, of the way from vertex 1 to vertex 2,
        // so before the side begins. That is (1206.7,-290.9), cut toward zero to (1206,-290).
        CGeometryObject* t = triangle(d, {0, 3000}, {2000, 0}, {5000, 1100});
        return at(d.build(404, {t}, {0, 3000}), {0, 1});
    }) << "(0,3000) (1206,-290)";
    QTest::newRow("405 midline") << Case([](ConstructionDoc& d) -> QString {
        // The midline joins the middles of the two sides that meet at the pressed vertex. The odd
        // sums 4001, 1 and 3001 show that the halves are dropped.
        CGeometryObject* t = triangle(d, {0, 0}, {4001, 0}, {1, 3001});
        return at(d.build(405, {t}, {0, 0}), {0, 1});
    }) << "(2000,0) (0,1500)";
    QTest::newRow("403 follows a vertex, keeps its vertex, ignores its own drag") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* t = triangle(d, {0, 0}, {4000, 0}, {2000, 3000});
        // The press picks vertex 1. Dragging vertex 2 down by 1000 moves only the far end, from
        // (1000,1500) to (1000,2000).
        CGeometryObject* m = d.build(403, {t}, {4000, 100});
        d.drag(t, 2, {0, 1000});
        const QString followed = at(m, {0, 1});
        // Handle -2 moves the triangle as a whole, and the median shifts by the same (1000,1000).
        d.drag(t, -2, {1000, 1000});
        const QString moved = at(m, {0, 1});
        // A median is fixed to its triangle, so a drag on the median itself must leave both ends
        // where they were.
        d.drag(m, 0, {500, 500});
        return followed + " " + moved + " " + at(m, {0, 1});
    }) << "(4000,0) (1000,2000) (5000,1000) (2000,3000) (5000,1000) (2000,3000)";

    // The two circles.
    QTest::newRow("407 circumcircle, arc ends at one point") << Case([](ConstructionDoc& d) -> QString {
        // In a right triangle the centre is the middle of the longest side, here (2000,1500) with
        // radius 2500. Both arc ends sit at 45 degrees, 2500 * 0.7071 = 1767 on each axis. A full
        // circle on a triangle offers no drag handle, hence the final 0.
        CGeometryObject* c = d.build(407, {triangle(d, {0, 0}, {4000, 0}, {0, 3000})});
        return at(c, {0, 1, 2, 3}) + " " + size(c) + " " + QString::number(c->GetDragTagPoint(nullptr));
    }) << "(2000,1500) (4500,1500) (3767,3267) (3767,3267) 5000x5000 0";
    QTest::newRow("407 follows its triangle") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* t = triangle(d, {0, 0}, {4000, 0}, {0, 3000});
        CGeometryObject* c = d.build(407, {t});
        // Vertex 1 goes to (6000,0), which keeps the right angle: the centre becomes (3000,1500)
        // and the radius 3354, so point 1 is at x 6354.
        d.drag(t, 1, {2000, 0});
        return at(c, {0, 1, 2});
    }) << "(3000,1500) (6354,1500) (5371,3871)";
    QTest::newRow("408 inscribed circle of the 3-4-5 triangle") << Case([](ConstructionDoc& d) -> QString {
        // The radius of a right triangle's inscribed circle is half of (3000 + 4000 - 5000), so
        // 1000, and the centre lies that far from both legs.
        CGeometryObject* c = d.build(408, {triangle(d, {0, 0}, {3000, 0}, {0, 4000})});
        return at(c, {0, 1}) + " " + size(c);
    }) << "(1000,1000) (2000,1000) 2000x2000";
    // The inscribed circle against the weighted mean of the vertices (each
    // by its opposite side), in both turning senses.
    for (const QVector<QPoint>& v : {QVector<QPoint>{{0, 0}, {6000, 0}, {1000, 4000}},
                                     QVector<QPoint>{{0, 0}, {1000, 4000}, {6000, 0}},
                                     QVector<QPoint>{{5000, 4500}, {300, 2000}, {4000, 200}}}) {
        // The vertices go into the row name to tell the three rows apart; the first two are one
        // triangle with vertices 1 and 2 swapped.
        QTest::addRow("408 turned (%d,%d) (%d,%d) (%d,%d)", v[0].x(), v[0].y(), v[1].x(), v[1].y(), v[2].x(), v[2].y())
            << Case([v](ConstructionDoc& d) -> QString {
                   CGeometryObject* c = d.build(408, {triangle(d, v[0], v[1], v[2])});
                   // Each length belongs to the vertex facing that side: a to vertex 0, b to
                   // vertex 1, e to vertex 2. The name c is already taken by the circle.
                   const double a = std::hypot(v[1].x() - v[2].x(), v[1].y() - v[2].y());
                   const double b = std::hypot(v[2].x() - v[0].x(), v[2].y() - v[0].y());
                   const double e = std::hypot(v[0].x() - v[1].x(), v[0].y() - v[1].y());
                   // For (0,0) (6000,0) (1000,4000) the sides are about 6403, 4123 and 6000, which
                   // puts the centre near (1860,1452).
                   const QPointF centre = (a * QPointF(v[0]) + b * QPointF(v[1]) + e * QPointF(v[2])) / (a + b + e);
                   const double s = (a + b + e) / 2;
                   // Heron's formula gives the area, and the area over half the perimeter is the
                   // radius: 12000000 / 8263 is about 1452 for the same triangle.
                   const double r = std::sqrt(s * (s - a) * (s - b) * (s - e)) / s;
                   const QPointF off = QPointF(ConstructionDoc::at(c, 0)) - centre;
                   // The figure keeps whole units while this check works in doubles, so the centre
                   // may be off by 1.5 on each axis and the diameter by 2.
                   const bool near = std::abs(off.x()) <= 1.5 && std::abs(off.y()) <= 1.5 && std::abs(c->m_nWidth - 2 * r) <= 2;
                   // A miss returns the actual centre and size instead of a bare word, so the
                   // failed comparison shows how far off they are.
                   return near ? QStringLiteral("near") : at(c, {0}) + " " + size(c);
               })
            << "near";
    }
    QTest::newRow("408 with a side of no length: radius 0 at vertex 0") << Case([](ConstructionDoc& d) -> QString {
        // Vertices 0 and 1 coincide, so one side has length zero and there is no area. The circle
        // must shrink to that point instead of yielding undefined numbers.
        CGeometryObject* c = d.build(408, {triangle(d, {1000, 1000}, {1000, 1000}, {4000, 1000})});
        return at(c, {0, 1}) + " " + size(c);
    }) << "(1000,1000) (1000,1000) 0x0";
    QTest::newRow("407 in sector form drags its arc ends") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* c = d.build(407, {triangle(d, {0, 0}, {4000, 0}, {0, 3000})});
        // With mode 1 the same circle offers two handles, its arc ends, where the plain one above
        // offers none.
        static_cast<CDrawObject_Basic_Circle*>(c)->m_byMode = 1;
        QPoint handles[2];
        const int n = c->GetDragTagPoint(handles);
        // Handle 0 is point 2 at (3767,3267). The drag takes it to (3767,1500), level with the
        // centre, and the end is put back on the circle in that direction, at (4500,1500). The
        // other end stays.
        d.drag(c, 0, {0, -1767});
        return QString::number(n) + " " + at(c, {0, 2, 3});
    }) << "2 (2000,1500) (4500,1500) (3767,3267)";

    // Arcs and the point triangle.
    QTest::newRow("306 arc over the top, then its middle point dragged below") << Case([](ConstructionDoc& d) -> QString {
        // Point 0 is the centre, point 1 the circle's rightmost point, and points 2 and 3 are the
        // arc's ends.
        CGeometryObject* p = d.point({6000, 5000});
        CGeometryObject* q = d.point({5000, 4000});
        CGeometryObject* r = d.point({4000, 5000});
        CGeometryObject* a = d.build(306, {p, q, r});
        const QString made = at(a, {0, 1, 2, 3}) + " " + size(a);
        // The middle point goes from (5000,4000) to (5000,6000) on the same circle. The arc runs
        // in one fixed turning sense from point 2 to point 3, so the ends must change places for
        // it to pass below.
        d.drag(q, -2, {0, 2000});
        return made + " " + at(a, {0, 2, 3});
    }) << "(5000,5000) (6000,5000) (6000,5000) (4000,5000) 2000x2000 (5000,5000) (4000,5000) (6000,5000)";
    QTest::newRow("306 centre off the grid: ends on the points, through the middle one") << Case([](ConstructionDoc& d) -> QString {
        // The first centre would be at y 3483.33. The ends must still be exactly the given points,
        // not points recomputed from a rounded centre.
        CGeometryObject* q = d.point({6000, 5300});
        CGeometryObject* a = d.build(306, {d.point({5000, 5000}), q, d.point({7000, 5000})});
        const QString made = at(a, {2, 3});
        // With the middle point at (6000,5400) the centre is whole: 1050 above the chord at y
        // 3950, with radius 1450 reaching down to 5400.
        d.drag(q, -2, {0, 100});
        return made + " " + at(a, {0, 2, 3});
    }) << "(5000,5000) (7000,5000) (6000,3950) (5000,5000) (7000,5000)";
    QTest::newRow("412 ends at points 0 and 2, through point 1") << Case([](ConstructionDoc& d) -> QString {
        // The stored order differs from the order of the parents: the ends come first, as points 0
        // and 1, and the through point is point 2. The box is the extent of the three points plus
        // one.
        CGeometryObject* a = d.build(412, {d.point({1000, 3000}), d.point({2000, 1000}), d.point({4000, 2000})});
        return at(a, {0, 1, 2}) + " " + size(a);
    }) << "(1000,3000) (4000,2000) (2000,1000) 3001x2001";
    QTest::newRow("412 follows its through point") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* q = d.point({2000, 1000});
        CGeometryObject* a = d.build(412, {d.point({1000, 3000}), q, d.point({4000, 2000})});
        d.drag(q, -2, {500, -500});
        return at(a, {2});
    }) << "(2500,500)";
    QTest::newRow("406 through the vertex nearest the press") << Case([](ConstructionDoc& d) -> QString {
        // The press is nearest vertex 1, which becomes the through point 2; the ends are the
        // vertices that come after it in turn, 2 and then 0.
        CGeometryObject* a = d.build(406, {triangle(d, {0, 0}, {4000, 0}, {0, 3000})}, {3900, 100});
        return at(a, {0, 1, 2}) + " " + size(a);
    }) << "(0,3000) (0,0) (4000,0) 4001x3001";
    QTest::newRow("406 follows a reshaped triangle") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* t = triangle(d, {0, 0}, {4000, 0}, {0, 3000});
        CGeometryObject* a = d.build(406, {t}, {3900, 100});
        // Vertex 1 moves to (5000,1000) and only the through point changes, so the arc remembers
        // which vertex it passes through.
        d.drag(t, 1, {1000, 1000});
        return at(a, {0, 1, 2});
    }) << "(0,3000) (0,0) (5000,1000)";
    QTest::newRow("316 triangle on three points, following one") << Case([](ConstructionDoc& d) -> QString {
        // The box of this triangle is plain max - min, 3000x2000, without the extra one that the
        // lines and the 412 and 406 arcs have.
        CGeometryObject* r = d.point({2000, 3000});
        CGeometryObject* t = d.build(316, {d.point({1000, 1000}), d.point({4000, 1500}), r});
        const QString made = at(t, {0, 1, 2}) + " " + size(t);
        d.drag(r, -2, {0, 1000});
        return made + " " + at(t, {2});
    }) << "(1000,1000) (4000,1500) (2000,3000) 3000x2000 (2000,4000)";

    // Angle marks.
    QTest::newRow("401 new mark: 3 mm on the interior angle") << Case([](ConstructionDoc& d) -> QString {
        // Point 0 is the vertex, point 1 the handle on the bisector, points 2 and 3 the ends on
        // the two sides. At radius 300 the handle is 300 * 0.7071 = 212 along each axis. The box
        // is that of the whole circle, 600x600.
        CGeometryObject* m = d.build(401, {triangle(d, {0, 0}, {4000, 0}, {0, 3000})}, {100, 100});
        return at(m, {0, 1, 2, 3}) + " " + size(m) + " " + QString::number(m->GetDragTagPoint(nullptr));
    }) << "(0,0) (212,212) (0,300) (300,0) 600x600 1";
    QTest::newRow("401 handle dragged off the bisector: only the radius changes") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* m = d.build(401, {triangle(d, {0, 0}, {4000, 0}, {0, 3000})}, {100, 100});
        // The handle is pulled from (212,212) to (712,312), which is 777 from the vertex. That
        // distance becomes the radius, and the handle returns to the bisector at 777 * 0.7071 =
        // 549.
        d.drag(m, 0, {500, 100});
        return at(m, {0, 1, 2, 3});
    }) << "(0,0) (549,549) (0,777) (777,0)";
    QTest::newRow("401 at the vertex whose angle opens upward") << Case([](ConstructionDoc& d) -> QString {
        // The offsets from the vertex are cut toward zero, not the final coordinates: the end on
        // the side to (2000,0) is off by (-166.4,-249.6), which gives (3834,2751).
        CGeometryObject* m = d.build(401, {triangle(d, {2000, 0}, {4000, 3000}, {0, 3000})}, {3900, 2900});
        return at(m, {0, 1, 2, 3});
    }) << "(4000,3000) (3736,2859) (3834,2751) (3700,3000)";
    QTest::newRow("401 follows a reshaped triangle, keeping its radius") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* t = triangle(d, {0, 0}, {4000, 0}, {0, 3000});
        CGeometryObject* m = d.build(401, {t}, {100, 100});
        // The expected 299 and 290 fit a radius of 299.8, the distance of the stored handle
        // (212,212) from the vertex; an exact 300 would give 300 and 291.
        d.drag(t, 1, {0, 1000});
        return at(m, {0, 1, 2, 3});
    }) << "(0,0) (184,236) (0,299) (290,72)";
    QTest::newRow("313 on an angle figure") << Case([](ConstructionDoc& d) -> QString {
        // The angle's vertex is its point 0 and the arms run right and up, so the ends lie 300
        // along each arm and the handle 212 along both axes.
        CGeometryObject* angle = figure(d, 131, {{1000, 3000}, {4000, 3000}, {1000, 0}});
        CGeometryObject* m = d.build(313, {angle});
        return at(m, {0, 1, 2, 3});
    }) << "(1000,3000) (1212,2788) (1300,3000) (1000,2700)";

    // The hot point keeps its place beside its parent's centre.
    QTest::newRow("988 follows a moved circle, moves alone when dragged") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* c = d.circle({5000, 5000}, 1000);
        // The stored point lies 50 to the right of and below the press.
        CGeometryObject* h = d.build(988, {c}, {6000, 6000});
        const QString made = at(h, {0});
        d.drag(c, 0, {500, 200});
        const QString followed = at(h, {0});
        // Dependence runs one way: dragging the hot point changes its offset from the circle and
        // leaves the circle at (5500,5200).
        d.drag(h, 0, {-100, 0});
        return made + " " + followed + " " + at(h, {0}) + " " + at(c, {0});
    }) << "(6050,6050) (6550,6250) (6450,6250) (5500,5200)";
    QTest::newRow("988 stays while its circle's radius changes") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* c = d.circle({5000, 5000}, 1000);
        CGeometryObject* h = d.build(988, {c}, {6000, 6000});
        // The radius goes from 1000 to 1700 and then to 500, but the centre stays, and the hot
        // point is tied to the centre.
        d.drag(c, 1, {700, 0});
        const QString grown = at(h, {0});
        d.drag(c, 1, {-1200, 0});
        return grown + " " + at(h, {0}) + " " + at(c, {1});
    }) << "(6050,6050) (6050,6050) (5500,5000)";
    QTest::newRow("988 keeps its place to a reshaped rectangle's centre") << Case([](ConstructionDoc& d) -> QString {
        CGeometryObject* r = d.add(100, {1000, 1000});
        CGeometryObject* h = d.build(988, {r}, {4000, 1500});
        QString s = at(h, {0});
        // Corner moves of odd length shift the centre by a half unit that gets dropped, 1001 / 2
        // to 500. Going out, back, nowhere and out again must land on the same two places, so the
        // rounding may not add up over several drags.
        for (QPoint corner : {QPoint(1001, 601), QPoint(-1001, -601), QPoint(0, 0), QPoint(1001, 601)}) {
            d.drag(r, 2, corner);
            s += " " + at(h, {0});
        }
        return s;
    }) << "(4050,1550) (4550,1850) (4050,1550) (4050,1550) (4550,1850)";
}

void tst_TriangleConstructions::numbers()
{
    QFETCH(Case, make);
    QFETCH(QString, expected);
    // A new document for each row, so figures left by one row cannot attract or move those of the
    // next.
    ConstructionDoc d;
    QCOMPARE(make(d), expected);
}

void tst_TriangleConstructions::recordsRoundTrip_data()
{
    // Every id is run in both flavours. 411 is not in the list because it is saved as 406, which
    // has its own test below.
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    for (int id : {306, 313, 316, 401, 402, 403, 404, 405, 406, 407, 408, 412, 988})
        for (bool windows : {false, true})
            QTest::addRow("%d %s", id, windows ? "nlf" : "native") << id << windows;
}

// Every class reads back what it wrote, in both file flavours.
void tst_TriangleConstructions::recordsRoundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    // An empty answer means the round trip held. The callback gives the lines a vertex index other
    // than 0, so a lost index would show; the cast yields null for the other classes and leaves
    // them alone.
    const QString fault = RecordRoundTripFault(id, windows, [](CGeometryObject* o) {
        if (auto* line = dynamic_cast<CDrawObject_Geometry_Triangle_DeriveChild_Fixed_Line*>(o))
            line->m_byVertex = 2;
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The lines' vertex record: tag 1930, length 1, the index; a reader takes
// one byte whatever the length says.
void tst_TriangleConstructions::vertexRecordBytes()
{
    CDrawObject_Geometry_Triangle_Median line(2, 4000, 0);
    line.m_byVertex = 2;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    line.OnSaveDeriveProperty(&out);
    // The bytes are little-endian: 8a 07 is 0x078A, or 1930, then the four-byte length 1, then the
    // index 2. Only the end is compared, as other records may come before it.
    QVERIFY(out.data().endsWith(QByteArray::fromHex("8a070100000002")));

    CDrawObject_Geometry_Triangle_Median back(2, 4000, 0);
    QBuffer in;
    // The call claims a length of 5 while the buffer holds two bytes. The reader must take 01 and
    // leave ff unread, which the position 1 confirms.
    in.setData(QByteArray::fromHex("01ff"));
    in.open(QIODevice::ReadOnly);
    QVERIFY(back.OnLoadDeriveProperty(&in, 1930, 5));
    QCOMPARE(int(back.m_byVertex), 1);
    QCOMPARE(in.pos(), qint64(1));
}

// 411 makes the arc on a triangle, which answers and is saved as 406.
void tst_TriangleConstructions::arcOnTriangleReloadsAsItsOwnId()
{
    std::unique_ptr<CGeometryObject> old(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(411)));
    // The cast also gives null when the factory or the cast above did, so the test stops here
    // before old is used.
    QVERIFY(dynamic_cast<CDrawObject_Geometry_Arc_Triangle*>(old.get()));
    QCOMPARE(old->GetClass(), 406);
    std::unique_ptr<CGeometryObject> fresh(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(406)));
    // Compared as hex text so that a mismatch prints readable bytes.
    QCOMPARE(recordOf(old.get()).toHex(), recordOf(fresh.get()).toHex());
}

// A hot point of 0.5 mm at 100 % has arms of 4 pixels each way; it is left
// out when the page is printed.
void tst_TriangleConstructions::hotPointCrossNotPrinted()
{
    ConstructionDoc d;
    CGeometryObject* h = d.build(988, {d.circle({3000, 3000}, 1000)}, {1000, 1000});
    // The hot point is kept in page units while the image is in pixels, so its centre is converted
    // before the two are compared.
    const QPoint c = d.root.LogicCoordToDeviceCoord(ConstructionDoc::at(h, 0));
    auto draw = [&]() {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        h->Draw(painter);
        return image;
    };
    // The box of the inked pixels.
    auto inkBox = [](const QImage& image) {
        // A default QRect is null, and uniting it with a pixel gives that pixel; an image without
        // ink therefore leaves the box empty.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect shown = inkBox(draw());
    QVERIFY2(shown.contains(c), qPrintable(QStringLiteral("cross at (%1,%2)").arg(c.x()).arg(c.y())));
    // Two arms of 4 pixels and the centre make 9; up to 11 is accepted to leave room for the pen.
    QVERIFY2(shown.width() >= 9 && shown.width() <= 11 && shown.height() >= 9 && shown.height() <= 11,
             qPrintable(QStringLiteral("cross %1x%2").arg(shown.width()).arg(shown.height())));
    // A display page of 0 or more stands for printing here, and -1 for the screen. The value is
    // put back before the check, since a failing QVERIFY leaves the function at once.
    d.root.m_nDisplayPage = 0;
    const QRect printed = inkBox(draw());
    d.root.m_nDisplayPage = -1;
    QVERIFY(printed.isEmpty());
}

// The command places a hot point where pressed, on the selected object,
// which it then follows.
void tst_TriangleConstructions::hotPointThroughTheCommand()
{
    ConstructionDoc d;
    CGeometryObject* c = d.circle({4000, 4000}, 1000);
    // The selection must be set before the command starts, as the new object takes its parent from
    // it.
    d.root.m_pFocusDrawObject = c;
    d.root.OnDrawObject(988);
    // The command only prepares the object; the press and release that follow put it on the page.
    QVERIFY(d.root.m_pInsertDrawObject);
    const QPoint device = d.root.LogicCoordToDeviceCoord(QPoint(5000, 3000));
    d.root.OnLButtonDown(device);
    d.root.OnLButtonUp(device);
    CGeometryObject* hot = nullptr;
    for (CDrawObject* o : *d.area->GetObjectList(0x40))
        if (o->GetClass() == 988)
            hot = static_cast<CGeometryObject*>(o);
    QVERIFY(hot);
    // Standing in the right place is not enough: the link to the circle is what makes the hot
    // point follow it.
    QCOMPARE(DXConstruction::Parent(hot, 0), c);
    const QPoint at = ConstructionDoc::at(hot, 0);
    // Going from pixels to page units and back rounds, so two pixels of difference are allowed;
    // the move that follows must be exact.
    QVERIFY2((d.root.LogicCoordToDeviceCoord(at) - device).manhattanLength() <= 2, "where pressed");
    d.drag(c, 0, {300, 0});
    QCOMPARE(ConstructionDoc::at(hot, 0), at + QPoint(300, 0));
}

// The circle-framed arcs show one page, the line, and keep what it changes.
void tst_TriangleConstructions::arcLinePage()
{
    for (int id : {306, 401, 313}) {
        std::unique_ptr<CGeometryObject> a(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
        // A width is set before the dialog is made, so the page must show this object's value and
        // not a default.
        a->m_propLine.m_nWidth = 60;
        QVector<CObjectPropertySheet*> pages;
        QStringList titles;
        a->CreatePropertyChildDialog(pages, titles);
        QCOMPARE(titles, QStringList{"IDS_PROPERTY_TITLE_LINE"});
        // value(0) gives null for an empty list where indexing would assert, so a missing page
        // fails the check below.
        auto* page = dynamic_cast<CPropertyLine*>(pages.value(0));
        QVERIFY(page);
        // Init copies from the object to the page and save copies back: 60 must arrive on the
        // page, and the 100 typed there must reach the object.
        a->OnInitPropertyDialogData(0, page);
        QCOMPARE(int(page->m_propertyLine.m_nWidth), 60);
        page->m_propertyLine.m_nWidth = 100;
        QVERIFY(a->OnSavePropertyDialogData(0, page));
        QCOMPARE(int(a->m_propLine.m_nWidth), 100);
        qDeleteAll(pages);
    }
}

void tst_TriangleConstructions::referencePictures_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

// The lines and circles of one triangle each, the arcs, the point triangle,
// the angle marks and a hot point, in panels of the parents they share.
void tst_TriangleConstructions::referencePictures()
{
    QFETCH(double, zoom);
    ConstructionDoc d;
    // Set before any figure is built or drawn, so the whole picture is made at one zoom.
    d.root.m_dZoom = zoom;
    QVector<CDrawObject*> shown;
    // Records the figure for drawing and hands it back, so a parent can be kept and used in the
    // next build in one step.
    auto keep = [&](CGeometryObject* o) { shown << o; return o; };
    const int w = 6000, h = 5000;
    // Shifts a point given within one panel to its place on the page: (1000,4000) in column 1, row
    // 1 becomes (7000,9000).
    auto cell = [&](int col, int row, QPoint p) { return QPoint(col * w + p.x(), row * h + p.y()); };
    auto tri = [&](int col, int row) {
        return keep(triangle(d, cell(col, row, {800, 4200}), cell(col, row, {5200, 4000}), cell(col, row, {2000, 800})));
    };
    {   // bisector, median and altitude from three different vertices
        // The presses fall exactly on vertices 0, 1 and 2 in turn, which leaves no doubt about the
        // vertex each line starts from.
        CGeometryObject* t = tri(0, 0);
        keep(d.build(402, {t}, cell(0, 0, {800, 4200})));
        keep(d.build(403, {t}, cell(0, 0, {5200, 4000})));
        keep(d.build(404, {t}, cell(0, 0, {2000, 800})));
    }
    {   // midline and the two circles
        CGeometryObject* t = tri(1, 0);
        keep(d.build(405, {t}, cell(1, 0, {2000, 800})));
        keep(d.build(407, {t}));
        keep(d.build(408, {t}));
    }
    {   // angle marks at every vertex, an arc through its vertices
        CGeometryObject* t = tri(2, 0);
        keep(d.build(401, {t}, cell(2, 0, {800, 4200})));
        keep(d.build(401, {t}, cell(2, 0, {5200, 4000})));
        keep(d.build(401, {t}, cell(2, 0, {2000, 800})));
        keep(d.build(406, {t}, cell(2, 0, {2000, 800})));
    }
    {   // three points: both arcs and the triangle on them
        CGeometryObject* p = keep(d.point(cell(0, 1, {1000, 3500})));
        CGeometryObject* q = keep(d.point(cell(0, 1, {2500, 1200})));
        CGeometryObject* r = keep(d.point(cell(0, 1, {5000, 3000})));
        keep(d.build(306, {p, q, r}));
        keep(d.build(316, {p, q, r}));
        CGeometryObject* s = keep(d.point(cell(0, 1, {3200, 4400})));
        // The order matters: the arc ends at the first and third parents, s and q, and passes
        // through r.
        keep(d.build(412, {s, r, q}));
    }
    {   // an angle figure with its mark, a circle with a hot point
        CGeometryObject* angle = keep(figure(d, 131, {cell(1, 1, {1000, 4000}), cell(1, 1, {5000, 4000}), cell(1, 1, {3500, 1000})}));
        keep(d.build(313, {angle}));
        CGeometryObject* c = keep(d.circle(cell(2, 1, {2500, 2500}), 1500));
        keep(d.build(988, {c}, cell(2, 1, {3500, 1500})));
    }
    // The zoom becomes part of the name, so each row has its own picture, such as
    // triangleconstructions_200.png.
    const QString name = QStringLiteral("triangleconstructions_%1.png").arg(int(zoom * 100));
    const QString fault = PanelPictureFault(d, shown, 3, 2, w, h, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Supplies main() with an application object and runs the slots. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_TriangleConstructions)
#include "tst_triangleconstructions.moc"
