// The solids' projection, their factory shapes, their handle drags, the
// side-count question and which edges they draw hidden.
#include "../solidtestutil.h"

#include "solids/solidmakers.h"
#include "solids/solidprojection.h"

#include <QtTest>

#include <cmath>

using Points = QVector<QPoint>;
// The test tables hold Points values in QVariants, and that needs the type known to Qt's meta-type
// system.
Q_DECLARE_METATYPE(Points)

namespace {

// Copies the stored points out, so the result has exactly m_nPointCount entries and a whole shape
// can be compared in one step.
Points pointsOf(CGeometryObject* object)
{
    return Points(object->m_ptPoints, object->m_ptPoints + object->m_nPointCount);
}

// The same copy taken from the working points, which is where the drag tests read the outcome of
// ChangingSize.
Points workOf(CGeometryObject* object)
{
    return Points(object->m_ptWorkPoints, object->m_ptWorkPoints + object->m_nPointCount);
}

} // namespace

// Qt Test runs each private slot as a test; a slot with a matching _data slot runs once per row of
// that table. The tests that need solids build their own SolidRoot, so no object passes from one
// row to the next. The static CGeometryObject::m_nDragType does outlive a row, so drags() has to
// reset it.
class tst_SolidGeometry : public QObject
{
    Q_OBJECT

private slots:
    void projection();
    void factoryShapes_data();
    void factoryShapes();
    void sideCount_data();
    void sideCount();
    void drags_data();
    void drags();
    void cuboidHiddenEdges_data();
    void cuboidHiddenEdges();
    void pyramidHiddenEdges_data();
    void pyramidHiddenEdges();
    void capBase();
    void hitTests();
};

void tst_SolidGeometry::projection()
{
    const double a = kDXSolidMapAngle, s = kDXSolidMapScale;
    QCOMPARE(GetMappingPoint(QPoint(100, 0), a, s), QPoint(100, 0));
    // A depth of 1000 comes out as 353 on both axes, which fits half scale at 45 degrees: 1000 *
    // 0.5 * 0.7071 = 353.55, truncated.
    QCOMPARE(GetMappingPoint(QPoint(0, 1000), a, s), QPoint(-353, 353));
    // Each step truncates, so the way back does not meet the start.
    QCOMPARE(GetPointFromMapping(QPoint(-353, 353), a, s), QPoint(-1, 998));
    // The result is where a tangent from (0, y) touches the ellipse with half axes 1000 and 500.
    // Its height is 500 * 500 / 1000 = 250, and its x is 1000 * sqrt(1 - (250 / 500)^2) = 866.
    QCOMPARE(GetCutFromYPointToEllipse(1000, 500, 1000), QPoint(866, 250));
    // With y = -2000 the touching height is 250000 / -2000 = -125, and x takes the negative sign
    // too.
    QCOMPARE(GetCutFromYPointToEllipse(1000, 500, -2000), QPoint(-968, -125));
    // Against this horizontal line the answer is no for both values of the flag.
    for (bool below : {true, false})
        QVERIFY(!IsVisiblePoint(QPoint(0, 0), QPoint(100, 0), QPoint(50, -10), below));
    // With y growing downwards, the diagonal passes x = 50 at y = 50, so (50, 60) lies below it
    // and shows only when the flag is true. A point on the line itself, as in the third check,
    // counts as visible with the flag false.
    QVERIFY(IsVisiblePoint(QPoint(0, 0), QPoint(100, 100), QPoint(50, 60), true));
    QVERIFY(!IsVisiblePoint(QPoint(0, 0), QPoint(100, 100), QPoint(50, 60), false));
    QVERIFY(IsVisiblePoint(QPoint(0, 0), QPoint(100, 100), QPoint(100, 100), false));
    // The largest or smallest value may occur twice.
    QCOMPARE(max4(1, 5, 3, 5), 5);
    QCOMPARE(min3(-2, -2, 7), -2);
}

void tst_SolidGeometry::factoryShapes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sides"); // answered to the side-count question
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Points>("points");
    // The first four points are the front face, clockwise from top left. The fifth is the back
    // top-right corner, here offset (1500, -1000) from front corner 1, and it is what widens the
    // frame from 3000 to 4500.
    QTest::newRow("cuboid") << 801 << 0 << QSize(4500, 3000)
                            << Points{{0, 1000}, {3000, 1000}, {3000, 3000}, {0, 3000}, {4500, 0}};
    QTest::newRow("cube") << 800 << 0 << QSize(4500, 4500)
                          << Points{{0, 1500}, {3000, 1500}, {3000, 4500}, {0, 4500}, {4500, 0}};
    // Only the front edge, the next base vertex and the apex are stored. The apex stands over the
    // base centre: x is 3826 / 2 = 1913, and the centre's y is (3499 + 2501) / 2 = 3000, which is
    // the height.
    QTest::newRow("square pyramid") << 821 << 4 << QSize(3826, 3499)
                                    << Points{{0, 3499}, {2828, 3499}, {3826, 2501}, {1913, 0}};
    QTest::newRow("triangular pyramid") << 821 << 3 << QSize(3464, 3353)
                                        << Points{{0, 3353}, {3464, 3353}, {2792, 2293}, {2085, 0}};
    // The last point sits straight below vertex 1 and sets the height: 4224 - 1224 = 3000 units
    // for 30 mm, so one unit is 0.01 mm.
    QTest::newRow("hexagonal prism: top touches the frame, bottom 30 mm lower")
        << 812 << 6 << QSize(4000, 4224) << Points{{388, 1224}, {2387, 1224}, {4000, 612}, {2387, 4224}};
    // The apex is over the centroid of the base, x = (0 + 3000 + 582) / 3 = 1194. Its height is
    // 3000 * sqrt(2 / 3) = 2449, measured up from the centroid's y of 2449, which gives 0.
    QTest::newRow("tetrahedron") << 822 << 0 << QSize(3000, 3061)
                                 << Points{{0, 2143}, {3000, 2143}, {582, 3061}, {1194, 0}};
    QTest::newRow("cone") << 831 << 0 << QSize(3000, 4750) << Points{{1500, 0}, {0, 4000}, {3000, 4000}, {1500, 4750}};
    QTest::newRow("cylinder") << 830 << 0 << QSize(2000, 4000)
                              << Points{{0, 500}, {2000, 500}, {2000, 3500}, {0, 3500}, {1000, 4000}};
    QTest::newRow("frustum of a cone") << 832 << 0 << QSize(3000, 3500)
                                       << Points{{375, 750}, {2625, 750}, {3000, 2750}, {0, 2750}, {1500, 3500}};
    QTest::newRow("sphere") << 840 << 0 << QSize(3000, 3000) << Points{{1500, 1500}, {3000, 1500}};
    QTest::newRow("spherical cap") << 841 << 0 << QSize(3000, 1500)
                                   << Points{{1500, 1500}, {1500, 0}, {1500, 500}, {1500, 750}};
    QTest::newRow("plane") << 851 << 0 << QSize(4000, 2000) << Points{{1000, 0}, {4000, 0}, {3000, 2000}, {0, 2000}};
    QTest::newRow("intersecting planes") << 852 << 0 << QSize(4000, 4000)
                                         << Points{{666, 2000}, {4000, 2000}, {3333, 4000}, {0, 4000}, {266, 0}, {3600, 0}};
    QTest::newRow("chart") << 995 << 0 << QSize(6000, 4000) << Points{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    QTest::newRow("group placeholder") << 996 << 0 << QSize(4000, 2000) << Points{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};
    // Points(2) in parentheses means two points at (0, 0), not a list holding a 2. The sections
    // and nets leave the factory with their point count set but with no size or position yet.
    QTest::newRow("cylinder section") << 833 << 0 << QSize(0, 0) << Points(2);
    QTest::newRow("cone section") << 834 << 0 << QSize(0, 0) << Points(2);
    QTest::newRow("cylinder's net") << 860 << 0 << QSize(0, 0) << Points(4);
    QTest::newRow("cone's net") << 861 << 0 << QSize(0, 0) << Points(3);
    QTest::newRow("frustum of a cone's net") << 862 << 0 << QSize(0, 0) << Points(5);
    QTest::newRow("prism's net") << 863 << 0 << QSize(0, 0) << Points(4);
    QTest::newRow("pyramid's net") << 864 << 0 << QSize(0, 0) << Points(3);
    QTest::newRow("frustum of a pyramid's net") << 865 << 0 << QSize(0, 0) << Points(5);
}

void tst_SolidGeometry::factoryShapes()
{
    QFETCH(int, id);
    QFETCH(int, sides);
    QFETCH(QSize, size);
    QFETCH(Points, points);
    SolidRoot r;
    CountDialogs dialogs;
    dialogs.m_nCount = sides;
    CGeometryObject* object = r.make(id);
    QVERIFY2(object, "the factory builds the class");
    QCOMPARE(object->GetClass(), id);
    // Rows with a side count get their shape from Init, which asks the question that dialogs
    // answers. The other rows check the object just as the factory leaves it.
    if (sides > 0)
        QVERIFY(object->Init(0));
    QCOMPARE(QSize(object->m_nWidth, object->m_nHeight), size);
    QCOMPARE(pointsOf(object), points);
}

void tst_SolidGeometry::sideCount_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("made");
    // Three classes share the same limits: 3 and 99 are the outermost counts accepted, 2 and 100
    // the nearest ones refused.
    for (int id : {821, 812, 824}) {
        const QByteArray c = QByteArray::number(id);
        // The count here is a valid 6, so only the cancelled answer can make Init fail.
        QTest::newRow(QByteArray(c + " cancelled").constData()) << id << false << 6 << false;
        QTest::newRow(QByteArray(c + " 2 sides").constData()) << id << true << 2 << false;
        QTest::newRow(QByteArray(c + " 0 sides").constData()) << id << true << 0 << false;
        QTest::newRow(QByteArray(c + " 3 sides").constData()) << id << true << 3 << true;
        QTest::newRow(QByteArray(c + " 99 sides").constData()) << id << true << 99 << true;
        QTest::newRow(QByteArray(c + " 100 sides").constData()) << id << true << 100 << false;
    }
}

void tst_SolidGeometry::sideCount()
{
    QFETCH(int, id);
    QFETCH(bool, answer);
    QFETCH(int, count);
    QFETCH(bool, made);
    SolidRoot r;
    CountDialogs dialogs;
    dialogs.m_bAnswer = answer;
    dialogs.m_nCount = count;
    auto* solid = r.make<CDrawObject_Geometry_Solid_Regular_Pyramid>(id);
    QVERIFY(solid);
    QCOMPARE(solid->Init(0), made);
    // The value is the same in each row, so it does not depend on the answer given or on whether
    // the count is accepted.
    QCOMPARE(dialogs.m_nAsked, 6);
    QCOMPARE(solid->HasPolygon(), made);
    // Whatever came of it, the object answers every question safely.
    solid->GetJoinContain(nullptr, -1, nullptr, nullptr);
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    solid->Draw(painter);
    // A pyramid (821) has a pick point for each base vertex and one for the apex, so 3 sides give
    // 4. The other two classes have two polygons, so 3 sides give 6. A refused object has none.
    QCOMPARE(solid->GetPickPointCount(), made ? (id == 821 ? count + 1 : 2 * count) : 0);
}

void tst_SolidGeometry::drags_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sides");
    // A handle number is not always a point index: handle 1 of the pyramid moves the apex, which
    // is point 3.
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<Points>("expected"); // working points, the object at the origin
    // Corner 2 goes from (3000, 3000) to (4000, 3500) and takes corner 1 to x = 4000. The depth
    // point keeps its offset (1500, -1000) from corner 1 and so lands on (5500, 0).
    QTest::newRow("cuboid corner keeps the depth vector")
        << 801 << 0 << 2 << QPoint(1000, 500) << Points{{0, 1000}, {4000, 1000}, {4000, 3500}, {0, 3500}, {5500, 0}};
    QTest::newRow("cuboid corner past its neighbour: no minimum")
        << 801 << 0 << 0 << QPoint(4000, 0) << Points{{4000, 1000}, {3000, 1000}, {3000, 3000}, {4000, 3000}, {4500, 0}};
    // The front doubles from 3000 to 6000, so the depth offset doubles to (3000, -3000) from
    // corner 1, and a negative y is accepted.
    QTest::newRow("cube depth grows with the front")
        << 800 << 0 << 2 << QPoint(3000, 3000) << Points{{0, 1500}, {6000, 1500}, {6000, 7500}, {0, 7500}, {9000, -1500}};
    QTest::newRow("cuboid depth point alone") << 801 << 0 << 4 << QPoint(0, 2000)
                                              << Points{{0, 1000}, {3000, 1000}, {3000, 3000}, {0, 3000}, {4500, 2000}};
    QTest::newRow("pyramid apex moves only vertically")
        << 821 << 4 << 1 << QPoint(500, 700) << Points{{0, 3499}, {2828, 3499}, {3826, 2501}, {1913, 700}};
    // The base shrinks in proportion: the depth offset 998 becomes 998 * 300 / 2828 = 106. The
    // base centre sinks from about 3000 to about 3447, and the apex follows from 0 to 447. The
    // vertical part of the drag is ignored.
    QTest::newRow("pyramid front edge stops at 300, the apex keeps its height over the base centre")
        << 821 << 4 << 0 << QPoint(-5000, 100) << Points{{0, 3499}, {300, 3499}, {406, 3393}, {202, 447}};
    QTest::newRow("prism height at least 300")
        << 812 << 6 << 1 << QPoint(0, -5000) << Points{{388, 1224}, {2387, 1224}, {4000, 612}, {2387, 1524}};
    // The half width is held at 150 on each side of the apex's x of 1500. The base depth shrinks
    // with it, 750 * 150 / 1500 = 75.
    QTest::newRow("cone base past the apex: 300 about it")
        << 831 << 0 << 1 << QPoint(2000, 0) << Points{{1500, 0}, {1350, 4000}, {1650, 4000}, {1500, 4075}};
    // The front point may lie at most one radius below the base centre, where the ellipse becomes
    // a circle: 4000 + 1500 = 5500.
    QTest::newRow("cone front point stops at a circle")
        << 831 << 0 << 3 << QPoint(0, 5000) << Points{{1500, 0}, {0, 4000}, {3000, 4000}, {1500, 5500}};
    QTest::newRow("cylinder front point stops at a circle")
        << 830 << 0 << 4 << QPoint(0, 2000) << Points{{0, 500}, {2000, 500}, {2000, 3500}, {0, 3500}, {1000, 4500}};
    QTest::newRow("cylinder half as wide: half the depth")
        << 830 << 0 << 1 << QPoint(-1000, 0) << Points{{0, 500}, {1000, 500}, {1000, 3500}, {0, 3500}, {500, 3750}};
    // The sphere reaches from y = 0 to 3000, so the base is kept between 300 and 2700. In this row
    // and the next the front point ends 150 below the base, half of the 300 that is left.
    QTest::newRow("cap base stops 300 below the pole")
        << 841 << 0 << 1 << QPoint(0, -2000) << Points{{1500, 1500}, {1500, 0}, {1500, 300}, {1500, 450}};
    QTest::newRow("cap base stops 300 above the sphere's bottom")
        << 841 << 0 << 1 << QPoint(0, 4000) << Points{{1500, 1500}, {1500, 0}, {1500, 2700}, {1500, 2850}};
    // Even a zero drag recomputes the corner: 4000 - 666 = 3334 replaces the rounded 3333, so
    // opposite sides match exactly.
    QTest::newRow("planes: the first drag makes plane 1 exact")
        << 852 << 0 << 1 << QPoint(0, 0) << Points{{666, 2000}, {4000, 2000}, {3334, 4000}, {0, 4000}, {266, 0}, {3600, 0}};
    // The front vertex does not follow the pointer to 982 but flips to its mirror position, 3000 -
    // 582 = 2418. The apex moves to the new centroid, (0 + 3000 + 2418) / 3 = 1806.
    QTest::newRow("tetrahedron front vertex to the right")
        << 822 << 0 << 1 << QPoint(400, 0) << Points{{0, 2143}, {3000, 2143}, {2418, 3061}, {1806, 0}};
    QTest::newRow("tetrahedron back edge stops at 300")
        << 822 << 0 << 0 << QPoint(-5000, 0) << Points{{0, 2143}, {300, 2143}, {59, 2234}, {119, 1929}};
}

void tst_SolidGeometry::drags()
{
    QFETCH(int, id);
    QFETCH(int, sides);
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(Points, expected);
    SolidRoot r;
    CountDialogs dialogs;
    dialogs.m_nCount = sides;
    CGeometryObject* object = r.make(id);
    QVERIFY(object);
    if (sides > 0)
        QVERIFY(object->Init(0));
    object->InitPt1();
    r.root.m_pFocusDrawObject = object;
    // The handle is passed through a static member, so it must be set before ChangingSize is
    // called.
    CGeometryObject::m_nDragType = handle;
    object->ChangingSize(delta.x(), delta.y());
    // Reset before the comparison, because a failing QCOMPARE returns at once and would leave the
    // handle set for the next row.
    CGeometryObject::m_nDragType = -1;
    QCOMPARE(workOf(object), expected);
}

// When the depth runs sideways as well as up or down, one back corner falls inside the front face,
// and the three edges meeting there are the hidden ones. For depth (90, 0) the offset from corner
// 1 is (30, -20), which puts corner 7 at (30, 40), so the edges to 6, 5 and 3 are dotted. Straight
// up, the other edges run along the outline and only the back bottom crosses the face.
void tst_SolidGeometry::cuboidHiddenEdges_data()
{
    QTest::addColumn<QPoint>("depth"); // the depth point; the front face is (0, 20)-(60, 60)
    QTest::addColumn<QVector<int>>("hidden"); // pick-point pairs of the dotted edges
    QTest::newRow("up and right: back bottom, back left, bottom-left depth edge")
        << QPoint(90, 0) << QVector<int>{6, 7, 5, 7, 3, 7};
    QTest::newRow("down and right: back top, back left, top-left depth edge")
        << QPoint(90, 30) << QVector<int>{5, 4, 5, 7, 0, 5};
    QTest::newRow("straight up: only the back bottom") << QPoint(60, 0) << QVector<int>{6, 7};
    QTest::newRow("up and left: back bottom, back right, bottom-right depth edge")
        << QPoint(30, 0) << QVector<int>{6, 7, 4, 6, 2, 6};
}

void tst_SolidGeometry::cuboidHiddenEdges()
{
    QFETCH(QPoint, depth);
    QFETCH(QVector<int>, hidden);
    SolidRoot r;
    auto* cuboid = r.make<CDrawObject_Geometry_Solid_Cuboid>(801);
    QPoint p[5] = {{0, 20}, {60, 20}, {60, 60}, {0, 60}, depth};
    QPoint c[8];
    // Gives the eight corners in pick-point order, so the edges can be looked up by their end
    // points.
    CDrawObject_Geometry_Solid_Cuboid::Corners(p, c);
    RecordingDevice device;
    {
        // The inner scope ends the painter before the recorded lines are read.
        QPainter painter(&device);
        cuboid->DrawNormal(painter, p);
    }
    const RecordingEngine& e = device.engine();
    QCOMPARE(e.m_lines.size(), 12);
    // The front face comes first, then the back face, then the four depth edges.
    static const int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {5, 4}, {4, 6}, {6, 7}, {5, 7}, {0, 5}, {3, 7}, {1, 4}, {2, 6}};
    for (const auto& edge : kEdges) {
        bool dotted = false;
        // An edge counts as hidden whichever way round its pair is listed.
        for (int i = 0; i < hidden.size(); i += 2)
            dotted |= (hidden[i] == edge[0] && hidden[i + 1] == edge[1]) || (hidden[i] == edge[1] && hidden[i + 1] == edge[0]);
        QCOMPARE(e.styleOf(c[edge[0]], c[edge[1]]), int(dotted ? Qt::DotLine : Qt::SolidLine));
    }
}

void tst_SolidGeometry::pyramidHiddenEdges_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("apexY"); // page units; the base is near 3499
    QTest::addColumn<int>("dotted");
    QTest::newRow("square, apex above: the back-left edges") << 4 << 0 << 3;
    QTest::newRow("triangle, apex above: the back vertex's edges") << 3 << 0 << 3;
    // Seen from the apex the back-right vertex stands outside the right
    // one, so only the back-left lateral edge and its two base edges hide.
    QTest::newRow("hexagon, apex above") << 6 << 0 << 3;
    // An apex at 9000 is far below the base, so the solid hangs down and just one lateral edge is
    // hidden.
    QTest::newRow("square upside down: every base edge in view") << 4 << 9000 << 1;
}

void tst_SolidGeometry::pyramidHiddenEdges()
{
    QFETCH(int, sides);
    QFETCH(int, apexY);
    QFETCH(int, dotted);
    SolidRoot r;
    CountDialogs dialogs;
    dialogs.m_nCount = sides;
    auto* pyramid = r.make<CDrawObject_Geometry_Solid_Regular_Pyramid>(821);
    QVERIFY(pyramid->Init(0));
    // Point 3 is the apex for any side count, since only three base points are stored. It is
    // changed after Init, which sets up the shape, and before Draw.
    pyramid->m_ptPoints[3].ry() = apexY;
    RecordingDevice device;
    {
        QPainter painter(&device);
        pyramid->Draw(painter);
    }
    // Each side gives one base edge and one lateral edge, so a hexagon draws 12 lines.
    QCOMPARE(device.engine().m_lines.size(), 2 * sides);
    QCOMPARE(device.engine().count(Qt::DotLine), dotted);
}

void tst_SolidGeometry::capBase()
{
    SolidRoot r;
    auto* cap = r.make<CDrawObject_Geometry_Solid_Sphere_Coronal>(841);
    // The base lies 1000 above the centre of a sphere of radius 1500, so its radius is sqrt(1500^2
    // - 1000^2) = 1118.
    QCOMPARE(CDrawObject_Geometry_Solid_Sphere_Coronal::BaseRadius(cap->m_ptPoints), 1118);
    QCOMPARE(cap->m_ptPoints[3].y() - cap->m_ptPoints[2].y(), 250);
    // Seen from above the far half of the base is the hidden edge.
    QPoint p[4];
    // Scales the page units down for drawing: the pole stays at y = 0 and the base centre comes to
    // y = 25.
    for (int i = 0; i < 4; ++i)
        p[i] = cap->m_ptPoints[i] / 20;
    RecordingDevice device;
    {
        QPainter painter(&device);
        cap->DrawNormal(painter, p);
    }
    QCOMPARE(device.engine().m_nPaths, 2);
    // A flat base (v = 0) shows the cap edge-on; a base as deep as the cap is
    // high shows nothing, and neither divides by zero.
    for (int v : {0, 50}) {
        p[3] = p[2] + QPoint(0, v);
        // A new device for each pass starts the path count from zero.
        RecordingDevice again;
        QPainter painter(&again);
        cap->DrawNormal(painter, p);
        // The painter would otherwise stay active until the end of the loop body, after the count
        // has been read.
        painter.end();
        QCOMPARE(again.engine().m_nPaths, v == 0 ? 1 : 0);
    }
}

void tst_SolidGeometry::hitTests()
{
    SolidRoot r;
    // The solids stand 20000 apart, so a point tried on one lies well clear of the others.
    auto* cone = r.make<CDrawObject_Geometry_Solid_Cone>(831, 10000, 10000);
    auto* planes = r.make<CDrawObject_Geometry_Solid_Intersect_Plane>(852, 30000, 10000);
    auto* cuboid = r.make<CDrawObject_Geometry_Solid_Cuboid>(801, 50000, 10000);
    // Turns a page position into the device position that PtInRegion and IsUponLine are given
    // here.
    auto at = [&r](int x, int y) { return r.device(QPoint(x, y)); };
    // The cone: inside its contour triangle, near its base, not beside its apex.
    QVERIFY(cone->PtInRegion(at(10000 + 1500, 10000 + 2000)));
    // 100 units to the left of the base still counts as a hit, so the test has some tolerance.
    QVERIFY(cone->PtInRegion(at(10000 - 100, 10000 + 4000)));
    // This point is inside the cone's frame, but at 200 below the apex the contour is only 1500 *
    // 200 / 4000 = 75 wide on each side of x = 1500.
    QVERIFY(!cone->PtInRegion(at(10000 + 200, 10000 + 200)));
    QVERIFY(cone->IsUponLine(at(10000 + 1500, 10000 + 4750), 0));
    // Plane 2 only, and the line of intersection.
    QVERIFY(planes->PtInRegion(at(30000 + 2000, 10000 + 1000)));
    // Plane 1 has its top edge at y = 2000, where plane 2 crosses it.
    QVERIFY(planes->IsUponLine(at(30000 + 2000, 10000 + 2000), 0));
    QVERIFY(!planes->PtInRegion(at(30000 + 4800, 10000 + 1000)));
    // The cuboid's silhouette covers the back face above the front one.
    QVERIFY(cuboid->PtInRegion(at(50000 + 4000, 10000 + 500)));
    // Inside the frame but above the slanted edge from (0, 1000) to (1500, 0), which is at about y
    // = 867 for x = 200.
    QVERIFY(!cuboid->PtInRegion(at(50000 + 200, 10000 + 200)));
    unsigned short i = 0, j = 0;
    // The middle of the front face's top edge. PickLine is given page units here, not the device
    // position the other checks use.
    QPoint edge(50000 + 1500, 10000 + 1000);
    QVERIFY(cuboid->PickLine(&edge, &i, &j));
    // Packing both indices into one QPoint checks the two ends and their order in a single
    // comparison.
    QCOMPARE(QPoint(i, j), QPoint(0, 1));
}

// The Q_OBJECT class is defined in a source file, not a header, so its moc output has to be
// included after it.
QTEST_MAIN(tst_SolidGeometry)
#include "tst_solidgeometry.moc"
