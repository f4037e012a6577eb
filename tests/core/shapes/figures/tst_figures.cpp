// Grids, number axis, angle mark, polygons and curves: records and their
// sub-blocks, the figures' own numbers, hit tests, handle drags, what the
// size pages do on OK, and the faults of odd values.
#include "../shapefixture.h"

#include "foundation/geometryhelpers.h"
#include "shapes/basicshapes.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

using Points = QVector<QPoint>;

// Ids of this family's classes made by the factory.
const int kFigureIds[] = {108, 109, 131, 134, 140, 141, 150, 151, 152, 153, 154, 155, 161};

// Converts the library's radians to degrees, counted counter-clockwise as seen on the page
// although y grows downward: with the centre at (2000, 2000), the point (2000, 0) gives 90 and
// (268, 2999) gives 210.
double degreesFrom(QPoint centre, QPoint p) { return GetAdjustAtanAngle(centre, p) * 180 / DX_PI; }

} // namespace

// Qt Test runs each private slot as a test. A slot with a partner named _data is run once for each
// row that the partner adds, and fetches the columns by name, so a column name and its QFETCH
// variable must be changed together. Lengths are in units of 0.01 mm unless a column says mm, and
// y grows down the page.
class tst_Figures : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, not just before each test function, so dialog answers and figures
    // set up by one row don't reach the next.
    void init() { m_f.reset(new ShapeFixture); }
    // Destroys the fixture before the next init. Without this, reset(new ...) would build the new
    // fixture while the old one still lived.
    void cleanup() { m_f.reset(); }

    void factoryFigures_data();
    void factoryFigures();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void subBlockBytes_data();
    void subBlockBytes();
    void subBlockReading_data();
    void subBlockReading();

    void polygonSides_data();
    void polygonSides();
    void polygonStartShapes_data();
    void polygonStartShapes();
    void regularPolygonDrags();
    void regularPolygonJoins();
    void angleMark();
    void axisLabels_data();
    void axisLabels();
    void axisTicksPerPixel_data();
    void axisTicksPerPixel();
    void freeHandStroke_data();
    void freeHandStroke();
    void freeHandLoopHits();
    void markErasePoint_data();
    void markErasePoint();
    void gridCells_data();
    void gridCells();

    void hitTests_data();
    void hitTests();
    void handleDrag_data();
    void handleDrag();
    void arcRepaintFollowsTheArc();

    void rebuildAboutCorner0_data();
    void rebuildAboutCorner0();
    void triangleFromTwoSides();
    void pointSizeKeepsCentre();
    void pointDrawnAtItsSize_data();
    void pointDrawnAtItsSize();
    void circleRadiusKeepsSectorAngles();
    void lineLengthAndDirection();
    void lineSizePageOffered();
    void axisPage();

private:
    // Owns the dialogs, the root and the page for one row. The figures that place() returns are
    // used as plain pointers and are not deleted by the tests, unlike those taken straight from
    // DXCreateDrawObject, which the tests put in a unique_ptr.
    std::unique_ptr<ShapeFixture> m_f;
};

// --- records ------------------------------------------------------------------------------

void tst_Figures::factoryFigures_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<Points>("points");
    QTest::newRow("counted grid") << 108 << QSize(4000, 2000) << Points{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};
    QTest::newRow("sized grid") << 109 << QSize(4000, 2000) << Points{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};
    // Point 0 is the vertex of the angle; points 1 and 2 end its two rays.
    QTest::newRow("angle mark") << 131 << QSize(4000, 2000) << Points{{0, 2000}, {4000, 2000}, {4000, 0}};
    // Two ends, then the origin, which starts in the middle of the axis.
    QTest::newRow("number axis") << 134 << QSize(4000, 0) << Points{{0, 0}, {4000, 0}, {2000, 0}};
    QTest::newRow("regular polygon, empty") << 140 << QSize(0, 0) << Points{};
    QTest::newRow("polygon, empty") << 141 << QSize(0, 0) << Points{};
    QTest::newRow("bezier") << 150 << QSize(4000, 2000) << Points{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};
    // The third point lies on the curve between the ends. The circle has its centre at (1000, 0)
    // and radius 1000, so the middle of the quarter is at 1000 - 707 = 293 across and 707 down.
    QTest::newRow("arc") << 151 << QSize(1000, 1000) << Points{{0, 0}, {1000, 1000}, {293, 707}};
    QTest::newRow("parabola") << 152 << QSize(2000, 2000) << Points{{0, 0}, {2000, 0}, {1000, 2000}};
    QTest::newRow("half parabola, horizontal axis") << 153 << QSize(2000, 2000) << Points{{0, 0}, {2000, 2000}};
    QTest::newRow("half parabola, vertical axis") << 154 << QSize(2000, 2000) << Points{{0, 0}, {2000, 2000}};
    // Start, end and first crest. The crest lies a quarter period after the start, so 1000 means a
    // period of 4000 and a crest height of 1000 above the middle line.
    QTest::newRow("sine") << 155 << QSize(4000, 2000) << Points{{0, 1000}, {4000, 1000}, {1000, 0}};
    QTest::newRow("free-hand curve") << 161 << QSize(4000, 0) << Points{{0, 0}, {4000, 0}};
}

void tst_Figures::factoryFigures()
{
    QFETCH(int, id);
    QFETCH(QSize, frame);
    QFETCH(Points, points);
    // Taken from the factory without Init or placing, so the numbers checked are those of the bare
    // object. That is why the two polygons, which get their vertices in Init, have no points here.
    std::unique_ptr<CGeometryObject> object(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    QVERIFY(object);
    QCOMPARE(object->GetClass(), id);
    QCOMPARE(QSize(object->m_nWidth, object->m_nHeight), frame);
    QCOMPARE(Points(object->m_ptPoints, object->m_ptPoints + object->GetPointCount()), points);
    // The two grid classes describe the same picture differently: 8 x 4 counted cells in a frame
    // of 4000 x 2000 are cells of 500 x 500, which is what the sized grid stores.
    if (auto* grid = dynamic_cast<CDrawObject_Basic_Grid_FixCount*>(object.get()))
        QCOMPARE(QSize(grid->m_nColumnCount, grid->m_nRowCount), QSize(8, 4));
    if (auto* grid = dynamic_cast<CDrawObject_Basic_Grid_FixUnit*>(object.get()))
        QCOMPARE(QSize(grid->m_nCellWidth, grid->m_nCellHeight), QSize(500, 500));
    if (auto* axis = dynamic_cast<CDrawObject_Basic_Coordinate_Axis*>(object.get()))
        QCOMPARE(int(axis->m_propArrow.m_nEndKind), 1);
}

void tst_Figures::recordRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    // Crosses each id with both file forms, 13 ids giving 26 rows, so a new id in the list is
    // covered in both forms without further work here.
    for (int id : kFigureIds) {
        for (bool windows : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id).arg(windows ? "nlf" : "native"))) << id << windows;
    }
}

void tst_Figures::recordRoundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    // Set before the figure is placed, written or read, so that the whole round trip runs under
    // one setting of the global flag.
    g_bNlfFileFlag = windows;
    // Ids 140 and 141 ask the dialog for their number of sides while being placed; a refused
    // number would leave them without points to change below.
    m_f->dialogs.m_nSides = 5;
    CGeometryObject* object = m_f->place(id, 1234, -56);
    QVERIFY(object);
    // From here the figure is moved away from its factory values. A field that the reader skipped
    // would keep its default in the second object and so show up as a difference in the bytes.
    object->m_propLine.m_nColor = 0xff112233;
    object->m_propFill.m_nKind = 1;
    // Moves one point without touching the frame, so the stored points have to carry the change
    // themselves.
    object->m_ptPoints[object->GetPointCount() - 1] += QPoint(7, 9);
    if (auto* grid = dynamic_cast<CDrawObject_Basic_Grid_FixCount*>(object))
        grid->m_nRowCount = 11;
    if (auto* grid = dynamic_cast<CDrawObject_Basic_Grid_FixUnit*>(object))
        grid->m_nCellWidth = 333;
    // One value from each part the axis adds: a floating-point setting, a byte setting and the
    // arrow, which is saved in a block of its own.
    if (auto* axis = dynamic_cast<CDrawObject_Basic_Coordinate_Axis*>(object)) {
        axis->m_settings.dOrigin = -2.5;
        axis->m_settings.byDecimals = 2;
        axis->m_propArrow.m_nStartKind = DX_ARROW_CIRCLE;
    }
    const QByteArray first = writeObject(object);
    std::unique_ptr<CGeometryObject> back(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    // Reads into a fresh object of the same id; the record is not used here to choose the class.
    QVERIFY(readObject(back.get(), first));
    QVERIFY2(!g_bMissingHigherInfo, "every block of the record is known");
    // Comparing a second write with the first covers whatever the writer saves, without a list of
    // fields to keep up to date. Hex text makes a failing byte readable.
    QCOMPARE(writeObject(back.get()).toHex(), first.toHex());
    QCOMPARE(back->GetPointCount(), object->GetPointCount());
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(back.get()));
    // The clone is made from the object that was read, so this also fails if a value was read
    // correctly but is not carried over by cloning.
    QCOMPARE(writeObject(copy.get()).toHex(), first.toHex());
}

void tst_Figures::subBlockBytes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("payload"); // block 2000 of the factory's figure
    QTest::newRow("counted grid: 8 x 4") << 108 << QByteArray::fromHex("3e08" "04000000" "0800" "0400" "0000");
    QTest::newRow("sized grid: 5 mm") << 109 << QByteArray::fromHex("3e08" "04000000" "f401" "f401" "0000");
    // The axis's arrow heads come first, then its 28 bytes of settings.
    QTest::newRow("number axis") << 134
                                 << QByteArray::fromHex("2008" "1c000000" "e803" "0100" "000000000000f03f" "6400"
                                                        "01" "00" "07" "00" "0000000000000000" "00" "01" "0000");
    // A figure without sub-blocks still has a payload of two bytes, not an empty one.
    QTest::newRow("curves save none") << 155 << QByteArray::fromHex("0000");
}

void tst_Figures::subBlockBytes()
{
    QFETCH(int, id);
    QFETCH(QByteArray, payload);
    CGeometryObject* object = m_f->place(id);
    QByteArray got = derivedPayload(writeObject(object));
    // The axis alone among these rows has a block ahead of its own settings, so the arrow part is
    // checked by its tag and cut off before the comparison.
    if (id == 134) {
        // Skip the arrow block (2040), which belongs to the line.
        QCOMPARE(qFromLittleEndian<quint16>(got.constData()), quint16(2040));
        // A sub-block starts with a 2-byte tag and a 4-byte length, both little-endian. The length
        // counts the data after this header, hence 6 plus the length read at offset 2.
        got = got.mid(6 + int(qFromLittleEndian<quint32>(got.constData() + 2)));
    }
    QCOMPARE(got.toHex(), payload.toHex());
}

void tst_Figures::subBlockReading_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("subBlocks");
    // Whether reading must leave g_bMissingHigherInfo set, which tells that part of the record was
    // not understood.
    QTest::addColumn<bool>("missing");
    // The figure's fields as text after reading: columns x rows, cell width x height, or the
    // axis's tick spacing. For a refused block these are the factory's values.
    QTest::addColumn<QString>("expected");
    QTest::newRow("grid counts") << 108 << Bytes().block(2110, Bytes().u16(3).u16(7)).end().data() << false << "3x7";
    // A count of 0 is raised to 1 while reading and is not reported as missing information, unlike
    // a block of the wrong size or an unknown tag.
    QTest::newRow("grid count 0 reads as 1") << 108 << Bytes().block(2110, Bytes().u16(0).u16(2)).end().data() << false
                                             << "1x2";
    QTest::newRow("cell size 0 reads as 1") << 109 << Bytes().block(2110, Bytes().u16(250).u16(0)).end().data() << false
                                            << "250x1";
    // Two bytes where the grid needs four. The block is dropped whole: the 3 that did arrive is
    // not taken as the column count, so 8x4 stays.
    QTest::newRow("grid block too short") << 108 << Bytes().block(2110, Bytes().u16(3)).end().data() << true << "8x4";
    QTest::newRow("grid, unknown sub-tag") << 108 << Bytes().block(2999, Bytes().u16(3).u16(3)).end().data() << true
                                           << "8x4";
    // One byte short of the 28 the settings take. The filler makes a partial read visible, because
    // two bytes of 5 would give a spacing of 0x0505 = 1285 instead of 1000.
    QTest::newRow("axis block of 27 bytes is refused")
        << 134 << Bytes().block(2080, QByteArray(27, '\x05')).end().data() << true << "1000";
    QTest::newRow("axis, unknown sub-tag") << 134 << Bytes().block(2081, QByteArray(28, '\x05')).end().data() << true
                                           << "1000";
    // The spacing is the first field, 2 bytes, and the 26 zero bytes fill the block up to the
    // required 28.
    QTest::newRow("axis spacing") << 134
                                  << Bytes().block(2080, Bytes().i16(250).raw(QByteArray(26, '\0'))).end().data()
                                  << false << "250";
    // None of the casts in the test matches a curve, so the text stays empty and the row checks
    // just the flag.
    QTest::newRow("curve, unknown sub-tag") << 161 << Bytes().block(7, Bytes().u32(1)).end().data() << true << "";
}

void tst_Figures::subBlockReading()
{
    QFETCH(int, id);
    QFETCH(QByteArray, subBlocks);
    QFETCH(bool, missing);
    QFETCH(QString, expected);
    CGeometryObject* object = m_f->place(id);
    // Takes a record as the figure writes it and swaps in the row's sub-blocks, so the rest of the
    // record stays valid and the result depends on the derived part alone.
    const QByteArray record = withDerived(writeObject(object), subBlocks);
    std::unique_ptr<CGeometryObject> back(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    // Reading succeeds even in the rows with unknown or badly sized sub-blocks. The loss is
    // reported through the global flag, not through the return value.
    QVERIFY(readObject(back.get(), record));
    QCOMPARE(g_bMissingHigherInfo, missing);
    QString got;
    if (auto* grid = dynamic_cast<CDrawObject_Basic_Grid_FixCount*>(back.get()))
        got = QStringLiteral("%1x%2").arg(grid->m_nColumnCount).arg(grid->m_nRowCount);
    if (auto* grid = dynamic_cast<CDrawObject_Basic_Grid_FixUnit*>(back.get()))
        got = QStringLiteral("%1x%2").arg(grid->m_nCellWidth).arg(grid->m_nCellHeight);
    if (auto* axis = dynamic_cast<CDrawObject_Basic_Coordinate_Axis*>(back.get()))
        got = QString::number(axis->m_settings.nTickSpace);
    QCOMPARE(got, expected);
}

// --- the figures' own numbers ---------------------------------------------------------------

void tst_Figures::polygonSides_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("answer"); // -1: the dialog is cancelled
    QTest::addColumn<int>("points"); // 0: no polygon
    QTest::newRow("cancelled") << 141 << -1 << 0;
    QTest::newRow("0 sides") << 141 << 0 << 0;
    QTest::newRow("2 sides") << 141 << 2 << 0;
    QTest::newRow("3 sides") << 141 << 3 << 3;
    // 99 is the largest number of sides accepted; 100 is refused outright, not cut down to 99.
    QTest::newRow("99 sides") << 141 << 99 << 99;
    QTest::newRow("100 sides") << 141 << 100 << 0;
    QTest::newRow("regular, 1 side") << 140 << 1 << 0;
    // The regular polygon keeps its centre as one more point after the vertices, so its point
    // count is sides + 1.
    QTest::newRow("regular, 3 sides and the centre") << 140 << 3 << 4;
}

void tst_Figures::polygonSides()
{
    QFETCH(int, id);
    QFETCH(int, answer);
    QFETCH(int, points);
    m_f->dialogs.m_nSides = answer;
    std::unique_ptr<CGeometryObject> polygon(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    // Init fails both for a cancelled dialog and for a number out of range, and then the object
    // must be left without points.
    QCOMPARE(polygon->Init(0), points > 0);
    // The dialog opens with 6 proposed, and this holds even when the user then cancels.
    QCOMPARE(m_f->dialogs.m_nProposed, 6);
    QCOMPARE(polygon->GetPointCount(), points);
    // The frame is the same for 3 and for 99 sides: it goes with the circle of radius 2000 that
    // the vertices lie on, not with the box of the vertices.
    if (points > 0)
        QCOMPARE(QSize(polygon->m_nWidth, polygon->m_nHeight), QSize(4000, 4000));

    // A stored polygon needs three vertices (and the regular one its centre).
    m_f->dialogs.m_nSides = 3;
    std::unique_ptr<CGeometryObject> made(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    QVERIFY(made->Init(0));
    // Takes away one point: the polygon is left with two vertices, and the regular polygon with
    // three points, one fewer than three vertices and a centre need.
    made->SetPointCount(made->GetPointCount() - 1);
    std::unique_ptr<CGeometryObject> back(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    QVERIFY2(!readObject(back.get(), writeObject(made.get())), "too few vertices are refused");
    // A refused record must not leave a half-filled polygon behind; the object stays as empty as
    // the factory made it.
    QCOMPARE(back->GetPointCount(), 0);
}

void tst_Figures::polygonStartShapes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sides");
    QTest::addColumn<Points>("points");
    QTest::addColumn<QVector<double>>("degrees"); // of the vertices about (2000, 2000)
    // Offsets from the centre lose their fraction toward zero. At 40 degrees the height is 2000 *
    // sin 40 = 1285.6, cut to 1285, so y is 2000 - 1285 = 715 where rounding would give 714.
    QTest::newRow("6 sides") << 141 << 6
                             << Points{{4000, 2000}, {3532, 715}, {1001, 268}, {268, 2999}, {1000, 3732}, {2347, 3969}}
                             << QVector<double>{0, 40, 120, 210, 240, 280};
    // The vertices start at the top, at 90 degrees, and go counter-clockwise in steps of 60. The
    // seventh point is the centre.
    QTest::newRow("regular hexagon") << 140 << 6
                                     << Points{{2000, 0}, {268, 1000}, {268, 2999}, {2000, 4000}, {3732, 3000},
                                               {3732, 1000}, {2000, 2000}}
                                     << QVector<double>{90, 150, 210, 270, 330, 30};
}

void tst_Figures::polygonStartShapes()
{
    QFETCH(int, id);
    QFETCH(int, sides);
    QFETCH(Points, points);
    QFETCH(QVector<double>, degrees);
    m_f->dialogs.m_nSides = sides;
    CGeometryObject* polygon = m_f->place(id);
    QVERIFY(polygon);
    QCOMPARE(Points(polygon->m_ptPoints, polygon->m_ptPoints + polygon->GetPointCount()), points);
    // The loop follows the list of angles, not of points, so the regular polygon's centre, which
    // has no direction, is left out. One unit at radius 2000 is about 0.03 degrees, so 0.1 leaves
    // room for the cut fractions.
    for (int i = 0; i < degrees.size(); ++i)
        QVERIFY2(std::abs(degreesFrom(QPoint(2000, 2000), points[i]) - degrees[i]) < 0.1, qPrintable(QString::number(i)));
}

void tst_Figures::regularPolygonDrags()
{
    m_f->dialogs.m_nSides = 5;
    CGeometryObject* pentagon = m_f->place(140, 1000, 1000);
    const Points before = ShapeFixture::absolute(pentagon);
    // With five sides the vertices are points 0 to 4 and the centre is point 5.
    const QPoint centre = before[5];
    QCOMPARE(centre, QPoint(3000, 3000));
    // A vertex dragged 10 mm outward scales the pentagon about its centre.
    m_f->drag(pentagon, 0, QPoint(0, -1000));
    const Points after = ShapeFixture::absolute(pentagon);
    QCOMPARE(after[5], centre);
    for (int i = 0; i < 5; ++i) {
        // Vertex 0 stood 2000 above the centre and was pulled up by 1000, so all five must now lie
        // 3000 from it. Two units are allowed for whole-number coordinates.
        QVERIFY2(std::abs(Distance(after[i], centre) - 3000) <= 2, qPrintable(QString::number(i)));
        // The difference can pass through 0 degrees. With vertices near 90, 162, 234, 306 and 18,
        // the step from 306 to 18 is -288, which AdjustDegree brings back to 72.
        const double turn = degreesFrom(centre, after[(i + 1) % 5]) - degreesFrom(centre, after[i]);
        QVERIFY2(std::abs(AdjustDegree(turn, 1) - 72) < 0.05, qPrintable(QString::number(turn)));
    }
    // The centre moves it unchanged.
    m_f->drag(pentagon, 5, QPoint(300, -200));
    const Points moved = ShapeFixture::absolute(pentagon);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(moved[i], after[i] + QPoint(300, -200));
}

void tst_Figures::regularPolygonJoins()
{
    m_f->dialogs.m_nSides = 4;
    CGeometryObject* square = m_f->place(140);
    QPoint out[5];
    // Starts at a value that none of the calls should return, so that a call which leaves it
    // untouched is noticed.
    short reverse = 7;
    // Index -1 asks for all the joins and fills the array, which must hold five points here. Null
    // is accepted for the outputs that are not wanted.
    QCOMPARE(square->GetJoinContain(out, -1, nullptr, nullptr), 5);
    QCOMPARE(out[4], QPoint(2000, 2000));
    // Asking about one join still returns the full count, 5. The answer for that join comes
    // through reverse: 0 for the centre, -1 for a vertex.
    QCOMPARE(square->GetJoinContain(out, 4, &reverse, nullptr), 5);
    QCOMPARE(reverse, short(0));
    QCOMPARE(square->GetJoinContain(out, 1, &reverse, nullptr), 5);
    QCOMPARE(reverse, short(-1));
    // In the other role, as the figure being joined to something, the polygon offers a single
    // point: its centre. Reverse then names that point's index, 4 for a square.
    QCOMPARE(square->GetJoinActor(out, 0, &reverse, nullptr), 1);
    QCOMPARE(out[0], QPoint(2000, 2000));
    QCOMPARE(reverse, short(4));
    // One less than the joins counted above.
    QCOMPARE(square->GetPickPointCount(), 4);
    CGeometryObject* angle = m_f->place(131);
    // The angle mark offers its vertex alone for joining and, as the next check shows, nothing in
    // the actor's role.
    QCOMPARE(angle->GetJoinContain(out, -1, &reverse, nullptr), 1);
    QCOMPARE(out[0], QPoint(0, 2000));
    QCOMPARE(angle->GetJoinActor(nullptr, -1, nullptr, nullptr), 0);
    CGeometryObject* axis = m_f->place(134);
    // The axis can be joined at both ends and at its origin, which comes third.
    QCOMPARE(axis->GetJoinContain(out, -1, nullptr, nullptr), 3);
    QCOMPARE(out[2], QPoint(2000, 0));
    QCOMPARE(m_f->place(161)->GetJoinContain(nullptr, -1, nullptr, nullptr), 0);
}

void tst_Figures::angleMark()
{
    auto* angle = static_cast<CDrawObject_Basic_Angle*>(m_f->place(131, 500, 500));
    // The rays run 4000 across and 2000 up, and atan(2000 / 4000) = 26.565 degrees is reported
    // rounded to two decimals.
    QCOMPARE(angle->GetUserDefineAngle(), 26.57);
    const Points before = ShapeFixture::absolute(angle);
    // Turns the second ray about the vertex. The vertex and the first ray are the fixed reference,
    // so changing the angle must not move them.
    angle->SetUserDefineAngle(90);
    const Points after = ShapeFixture::absolute(angle);
    QCOMPARE(after[0], before[0]);
    QCOMPARE(after[1], before[1]);
    // The second ray stands on the first, counter-clockwise (up the page),
    // as long as it was.
    QVERIFY(std::abs(after[2].x() - after[0].x()) <= 1);
    QVERIFY(after[2].y() < after[0].y());
    QVERIFY(std::abs(Distance(after[0], after[2]) - Distance(before[0], before[2])) <= 1);
    // The ray is about 4472 units long, so moving its end by one unit turns it by about 0.013
    // degrees; the angle set can't come back more exactly than that.
    QVERIFY(std::abs(angle->GetUserDefineAngle() - 90) <= 0.02);
    // Picking chooses one of the rays.
    QPoint p = after[0] + QPoint(2000, 30);
    // Both outputs start at 9, which is no point of the angle. They receive the point indices at
    // the two ends of the chosen ray.
    unsigned short a = 9, b = 9;
    QVERIFY(angle->PickLine(&p, &a, &b));
    QCOMPARE(QPoint(a, b), QPoint(0, 1));
    // Without a position the call still succeeds.
    QVERIFY(angle->PickLine(nullptr, &a, &b));
}

void tst_Figures::axisLabels_data()
{
    // 0 shows no labels, 1 shows the value at each tick, and 2 numbers the ticks in whole steps.
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("origin");
    QTest::addColumn<double>("increment");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("showOrigin");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("default") << 1 << 0.0 << 1.0 << 0 << true << QStringList{"-2", "-1", "0", "1", "2"};
    QTest::newRow("without the origin's label") << 1 << 0.0 << 1.0 << 0 << false << QStringList{"-2", "-1", "1", "2"};
    // The origin loses its fraction, 3.7 becoming 3, and the ticks count on from there: 3 - 2 = 1
    // up to 3 + 2 = 5.
    QTest::newRow("tick numbers from origin 3.7") << 2 << 3.7 << 1.0 << 0 << true << QStringList{"1", "2", "3", "4", "5"};
    QTest::newRow("two decimals, increment 0.5")
        << 1 << 0.0 << 0.5 << 2 << true << QStringList{"-1.00", "-0.50", "0.00", "0.50", "1.00"};
    // Zero decimals does not mean whole numbers: the value is then printed with the digits it
    // needs, here 0.25 - 2 * 0.1 = 0.05 for the first tick.
    QTest::newRow("general format") << 1 << 0.25 << 0.1 << 0 << true << QStringList{"0.05", "0.15", "0.25", "0.35", "0.45"};
    QTest::newRow("no labels") << 0 << 0.0 << 1.0 << 0 << true << QStringList{};
}

void tst_Figures::axisLabels()
{
    QFETCH(int, mode);
    QFETCH(double, origin);
    QFETCH(double, increment);
    QFETCH(int, decimals);
    QFETCH(bool, showOrigin);
    QFETCH(QStringList, labels);
    // The placed axis is 4000 long with its origin at 2000 and a spacing of 1000, which gives two
    // ticks on each side of the origin and so at most five labels.
    auto* axis = static_cast<CDrawObject_Basic_Coordinate_Axis*>(m_f->place(134));
    axis->m_settings.byLabelMode = quint8(mode);
    axis->m_settings.dOrigin = origin;
    axis->m_settings.dTickIncrement = increment;
    axis->m_settings.byDecimals = quint8(decimals);
    axis->m_settings.bShowOriginLabel = showOrigin;
    QCOMPARE(axis->GetLabelTexts(), labels);
}

void tst_Figures::axisTicksPerPixel_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("subdivisions");
    QTest::addColumn<int>("length"); // 0.01 mm
    QTest::addColumn<int>("maxLines");
    // 40 mm is 113 pixels at 100 %: every case stays within a line per
    // pixel (and the axis line with its head).
    QTest::newRow("default") << 1000 << 1 << 4000 << 10;
    // Taken literally, a spacing of 0 would never advance along the axis, and the negative one in
    // the next row would run backwards. Both must still end, and draw no more than about a line
    // per pixel.
    QTest::newRow("spacing 0") << 0 << 1 << 4000 << 130;
    QTest::newRow("negative spacing") << -500 << 1 << 4000 << 130;
    QTest::newRow("0.01 mm in 32767 parts") << 1 << 32767 << 4000 << 130;
    QTest::newRow("subdivisions 0") << 1000 << 0 << 4000 << 10;
    // A long axis shows only what the 300-pixel device holds.
    QTest::newRow("10 m of 0.01 mm ticks") << 1 << 1 << 1000000 << 330;
}

void tst_Figures::axisTicksPerPixel()
{
    QFETCH(int, space);
    QFETCH(int, subdivisions);
    QFETCH(int, length);
    QFETCH(int, maxLines);
    auto* axis = static_cast<CDrawObject_Basic_Coordinate_Axis*>(m_f->place(134));
    // End, origin and width are set together because points written directly do not adjust the
    // frame.
    axis->m_ptPoints[1] = QPoint(length, 0);
    axis->m_ptPoints[2] = QPoint(length / 2, 0);
    axis->m_nWidth = length;
    axis->m_settings.nTickSpace = qint16(space);
    axis->m_settings.nSubdivision = qint16(subdivisions);
    // Labels are switched off so that the device counts just the axis, its head and its ticks.
    axis->m_settings.byLabelMode = 0;
    CCountingDevice device(300, 200);
    {
        // The painter lives in a block of its own so that it has finished with the device before
        // the lines are counted.
        QPainter painter(&device);
        // Brings the start of the axis to pixel (10, 100), well inside the device. The long axis
        // then leaves it on the right.
        painter.translate(-m_f->device(QPoint(0, 0)) + QPoint(10, 100));
        axis->Draw(painter);
    }
    // The lower bound matters too: an axis that drew nothing at all would otherwise pass.
    QVERIFY2(device.lines() > 0 && device.lines() <= maxLines, qPrintable(QString::number(device.lines())));
    // Nothing but Draw has run since the setting was written, so for the row with 0 subdivisions
    // drawing itself raised the stored value.
    QVERIFY(axis->m_settings.nSubdivision >= 1);
}

void tst_Figures::freeHandStroke_data()
{
    QTest::addColumn<int>("recorded");
    QTest::addColumn<int>("points");
    QTest::newRow("100 positions") << 100 << 100;
    QTest::newRow("8190 positions") << 8190 << 8190;
    // Above 8190 positions the stroke is thinned by a whole step, the smallest that fits: 8191 /
    // 8190 rounds up to 2, and 8191 / 2 leaves 4095 points. For 20000 the step is 3, which leaves
    // 6666.
    QTest::newRow("8191 positions") << 8191 << 4095;
    QTest::newRow("20000 positions") << 20000 << 6666;
    // A stroke too short to have two positions still becomes a curve of two points, both at the
    // place where it started.
    QTest::newRow("one position") << 1 << 2;
    QTest::newRow("a click") << 0 << 2;
}

void tst_Figures::freeHandStroke()
{
    QFETCH(int, recorded);
    QFETCH(int, points);
    auto* curve = static_cast<CDrawObject_Basic_Curve*>(m_f->place(161, 5000, 6000));
    // The stroke is drawn in a fixed order: InitPt1 begins it, InitingPos adds a position relative
    // to the start, and Init2 turns the path into the curve's points.
    curve->InitPt1();
    for (int i = 1; i <= recorded; ++i) {
        // Sweeps rows of 2000 positions, each row 40 units below the last. Neighbouring positions
        // always differ in x, so the deliberate second call below is the one repeat.
        const QPoint p(i % 2000 - 300, (i / 2000) * 40 - 200);
        curve->InitingPos(p.x(), p.y());
        curve->InitingPos(p.x(), p.y()); // repeated positions count once
    }
    QCOMPARE(CDrawObject_Basic_Curve::m_arrInitPath.size(), recorded);
    curve->Init2();
    QCOMPARE(curve->GetPointCount(), points);
    // The path is a static member shared by all curves, so Init2 has to empty it or the next
    // stroke would begin with this one's positions.
    QVERIFY(CDrawObject_Basic_Curve::m_arrInitPath.isEmpty());
    const Points abs = ShapeFixture::absolute(curve);
    QCOMPARE(abs[0], QPoint(5000, 6000));
    if (recorded >= 2) {
        const QPoint last((recorded % 2000) - 300, (recorded / 2000) * 40 - 200);
        // Point 1 is the end of the stroke, as in the factory's curve, and it must be the last
        // position recorded even when thinning dropped others. For 100 positions that is (-200,
        // -200) from the start.
        QCOMPARE(abs[1], QPoint(5000, 6000) + last);
    } else {
        QCOMPARE(abs[1], abs[0]);
    }
    // The frame is the stroke's box, one unit larger than its extent.
    QRect box;
    for (const QPoint& p : abs)
        box = box.isNull() ? QRect(p, QSize(1, 1)) : box.united(QRect(p, QSize(1, 1)));
    QCOMPARE(curve->GetRect(), box);
    // Its ends cannot be dragged.
    QCOMPARE(curve->GetDragTagPoint(nullptr), 2);
    // Point 1 is chosen because it is the end of the stroke; dragging it must leave all the points
    // as they were.
    m_f->drag(curve, 1, QPoint(500, 500));
    QCOMPARE(ShapeFixture::absolute(curve), abs);
}

void tst_Figures::freeHandLoopHits()
{
    // A loop round (2000, 2000) of radius 1500 mm / 100, drawn free-hand.
    auto* curve = static_cast<CDrawObject_Basic_Curve*>(m_f->place(161, 3000, 2000));
    curve->InitPt1();
    // Takes 90 steps of 4 degrees. The offsets are relative to the start, which is the rightmost
    // point of the loop, hence the - 1500; the last step comes back to (0, 0) and closes it.
    for (int i = 1; i <= 90; ++i) {
        const double t = i / 90.0 * DX_2PI;
        curve->InitingPos(DXRoundToInt(1500 * std::cos(t)) - 1500, DXRoundToInt(-1500 * std::sin(t)));
    }
    curve->Init2();
    const QPoint centre(3000 - 1500, 2000);
    QVERIFY(curve->PtInRegion(m_f->device(centre)));
    // With a radius of 1500, a point 2000 to the right and one 1800 below the centre are both
    // outside.
    QVERIFY(!curve->PtInRegion(m_f->device(centre + QPoint(2000, 0))));
    QVERIFY(!curve->PtInRegion(m_f->device(centre + QPoint(0, 1800))));
    // Moved, it is hit where it now stands.
    curve->m_nX += 5000;
    // The hit tests above have already run, so an area remembered from them at the old place would
    // give the wrong answer here.
    QVERIFY(!curve->PtInRegion(m_f->device(centre)));
    QVERIFY(curve->PtInRegion(m_f->device(centre + QPoint(5000, 0))));
    // So after its points changed.
    for (int i = 0; i < curve->GetPointCount(); ++i)
        curve->m_ptPoints[i] += QPoint(0, 4000);
    // This time the points move and the frame does not, so watching the position alone would not
    // be enough to notice the change. The loop's centre is now at (6500, 6000).
    QVERIFY(!curve->PtInRegion(m_f->device(centre + QPoint(5000, 0))));
    QVERIFY(curve->PtInRegion(m_f->device(centre + QPoint(5000, 4000))));
}

void tst_Figures::markErasePoint_data()
{
    // A point counts as erased when either of its coordinates has this value; the rows below use
    // it in x, in y and in both.
    const int E = tagCurveEraseInfo::kErased;
    QTest::addColumn<Points>("row");
    QTest::addColumn<QVector<bool>>("marks");
    QTest::addColumn<int>("count");
    // The single point left at the start has no neighbour to draw a line to, so it is marked along
    // with the erased one and included in the count of 2.
    QTest::newRow("alone at the start goes too") << Points{{5, 5}, {E, 0}, {7, 7}, {8, 8}}
                                                 << QVector<bool>{true, true, false, false} << 2;
    // Here (4, 4) stands between two erased points and is marked as well. The pairs at both ends
    // still form lines and are kept.
    QTest::newRow("alone between erased points") << Points{{1, 1}, {2, 2}, {0, E}, {4, 4}, {E, E}, {6, 6}, {7, 7}}
                                                 << QVector<bool>{false, false, true, true, true, false, false} << 3;
    QTest::newRow("nothing erased") << Points{{1, 1}, {2, 2}} << QVector<bool>{false, false} << 0;
    QTest::newRow("empty row") << Points{} << QVector<bool>{} << 0;
}

void tst_Figures::markErasePoint()
{
    QFETCH(Points, row);
    QFETCH(QVector<bool>, marks);
    QFETCH(int, count);
    tagCurveEraseInfo info;
    info.m_rows << row;
    // One element more than the row, so that the empty row still has a buffer to pass. The 7s read
    // as true, so an entry that should be false but was never written makes the test fail.
    QVector<char> got(row.size() + 1, 7);
    QCOMPARE(info.MarkErasePoint(reinterpret_cast<bool*>(got.data()), 0), count);
    for (int i = 0; i < row.size(); ++i)
        QCOMPARE(bool(got[i]), marks[i]);
    // The data has a single row, so row 1 does not exist and must give 0 instead of reading past
    // the end.
    QCOMPARE(info.MarkErasePoint(reinterpret_cast<bool*>(got.data()), 1), 0);
}

void tst_Figures::gridCells_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("cell"); // mm
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("columns");
    // Only whole cells count: 4200 / 500 = 8.4 gives 8 columns.
    QTest::newRow("5 mm cells in 42 mm") << 42.0 << 5.0 << true << 500 << 8;
    // The cell size is cut to 0.01 mm and not rounded: 499.9 is stored as 499.
    QTest::newRow("4.999 mm stores 499") << 42.0 << 4.999 << true << 499 << 8;
    QTest::newRow("cell of 0 counts as 0.01 mm") << 1.0 << 0.0 << true << 1 << 100;
    // 65535 is the largest value of an unsigned 16-bit field. In the next row 65536 is refused
    // rather than wrapped round to 0, and the grid keeps the factory's cells of 500 and its 8
    // columns.
    QTest::newRow("655.35 mm still fits") << 700.0 << 655.35 << true << 65535 << 1;
    QTest::newRow("655.36 mm is refused") << 700.0 << 655.36 << false << 500 << 8;
}

void tst_Figures::gridCells()
{
    QFETCH(double, width);
    QFETCH(double, cell);
    QFETCH(bool, accepted);
    QFETCH(int, stored);
    QFETCH(int, columns);
    auto* grid = static_cast<CDrawObject_Basic_Grid_FixUnit*>(m_f->place(109, 100, 100));
    QCOMPARE(grid->SetGridFixUnit(width, 20, cell, cell), accepted);
    QCOMPARE(int(grid->m_nCellWidth), stored);
    QCOMPARE(grid->GetColumnCount(), columns);
    if (accepted)
        QCOMPARE(grid->m_ptPoints[1].x() - grid->m_ptPoints[0].x(), DXRoundToInt(width * 100));
    // The counted grid takes counts of 1 to 65535 and raises 0 to 1.
    auto* counted = static_cast<CDrawObject_Basic_Grid_FixCount*>(m_f->place(108));
    QVERIFY(counted->SetGridFixCount(30, 20, 0, 65535));
    QCOMPARE(QSize(counted->m_nColumnCount, counted->m_nRowCount), QSize(1, 65535));
    QVERIFY(!counted->SetGridFixCount(30, 20, 65536, 3));
    // The refused call also asked for 3 rows, which would have fitted. The row count is still
    // 65535, so a refusal changes neither number.
    QCOMPARE(int(counted->m_nRowCount), 65535);
}

// --- hit tests and drags --------------------------------------------------------------------

void tst_Figures::hitTests_data()
{
    QTest::addColumn<int>("id");
    // The place is given in two parts because the figure is measured in page units but the
    // tolerance for hitting a line is checked in pixels.
    QTest::addColumn<QPoint>("anchor"); // page point relative to the figure
    QTest::addColumn<QPoint>("offset"); // device pixels from the anchor
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("upon");
    QTest::newRow("grid line") << 108 << QPoint(1000, 1000) << QPoint(3, 0) << true << true;
    QTest::newRow("grid cell centre") << 108 << QPoint(750, 750) << QPoint(0, 0) << true << false;
    QTest::newRow("sized grid line") << 109 << QPoint(2000, 700) << QPoint(0, 2) << true << true;
    // The slanted ray is at 2000 - 3500 / 2 = 250 here, so y = 1800 lies between the rays. In the
    // next row the ray is at 1500 and y = 500 is above it.
    QTest::newRow("angle inside its rays") << 131 << QPoint(3500, 1800) << QPoint(0, 0) << true << false;
    QTest::newRow("angle beyond the rays") << 131 << QPoint(1000, 500) << QPoint(0, 0) << false << false;
    QTest::newRow("polygon edge") << 141 << QPoint(4000, 2000) << QPoint(0, 4) << true << true;
    QTest::newRow("polygon centre") << 141 << QPoint(2000, 2000) << QPoint(0, 0) << true << false;
    QTest::newRow("regular polygon edge") << 140 << QPoint(2000, 4000) << QPoint(0, -3) << true << true;
    QTest::newRow("regular polygon centre") << 140 << QPoint(2000, 2000) << QPoint(0, 0) << true << false;
    // For this curve PtInRegion accepts the whole frame of the four points, while IsUponLine needs
    // the curve itself.
    QTest::newRow("bezier frame, far from the curve") << 150 << QPoint(2000, 300) << QPoint(0, 0) << true << false;
    // Points 0 and 1 are the ends; 3 and 2 are the control points next to them. Halfway along, the
    // height is (0 + 3 * 2000 + 3 * 2000 + 0) / 8 = 1500.
    QTest::newRow("bezier curve bottom") << 150 << QPoint(2000, 1500) << QPoint(0, 3) << true << true;
    QTest::newRow("arc on the curve") << 151 << QPoint(293, 707) << QPoint(2, 2) << true << true;
    QTest::newRow("arc chord's middle") << 151 << QPoint(500, 500) << QPoint(0, 0) << true << false;
    QTest::newRow("arc's circle beyond the arc") << 151 << QPoint(2000, 1000) << QPoint(0, 0) << false << false;
    QTest::newRow("parabola vertex") << 152 << QPoint(1000, 2000) << QPoint(0, -4) << true << true;
    QTest::newRow("parabola inside, away from the curve") << 152 << QPoint(1000, 500) << QPoint(0, 0) << true << false;
    // The area hit is the half of the frame on the curve's side of the line between its ends, not
    // the whole frame; the next row tests the other half.
    QTest::newRow("half parabola's triangle") << 153 << QPoint(200, 1500) << QPoint(0, 0) << true << false;
    QTest::newRow("half parabola, other side") << 153 << QPoint(1800, 500) << QPoint(0, 0) << false << false;
    QTest::newRow("sine crest") << 155 << QPoint(1000, 0) << QPoint(0, 3) << true << true;
    // Half a period after the crest at 1000, and as far below the middle line as the crest is
    // above it.
    QTest::newRow("sine trough") << 155 << QPoint(3000, 2000) << QPoint(0, -3) << true << true;
    // The whole band between crest and trough can be hit, although the wave at this x is at the
    // very top.
    QTest::newRow("sine, band but no wave") << 155 << QPoint(1000, 1800) << QPoint(0, 0) << true << false;
}

void tst_Figures::hitTests()
{
    QFETCH(int, id);
    QFETCH(QPoint, anchor);
    QFETCH(QPoint, offset);
    QFETCH(bool, inside);
    QFETCH(bool, upon);
    // Used by the two polygon ids when they are placed; vertex 0 of one and vertex 3 of the other
    // serve as the edge points in the rows.
    m_f->dialogs.m_nSides = 6;
    CGeometryObject* object = m_f->place(id, 10000, 20000);
    // The anchor is converted first and the pixels are added afterwards, so the offset means the
    // same at any scale.
    const QPoint p = m_f->device(QPoint(10000, 20000) + anchor) + offset;
    QCOMPARE(object->PtInRegion(p), inside);
    QCOMPARE(object->IsUponLine(p, 0), upon);
}

void tst_Figures::handleDrag_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Points>("start"); // empty: the factory's points
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<Points>("expected"); // working points after the drag
    // Half of the drag is discarded: the vertex would go to (1700, 2300), but its x is put back to
    // the middle of the ends, 1000.
    QTest::newRow("parabola vertex sideways stays over the middle")
        << 152 << Points{} << 2 << QPoint(700, 300) << Points{{0, 0}, {2000, 0}, {1000, 2300}};
    QTest::newRow("parabola end keeps the vertex height")
        << 152 << Points{} << 1 << QPoint(2000, 0) << Points{{0, 0}, {4000, 0}, {2000, 2000}};
    // The crest stays at 1000 from the start, so the period is still 4000 and the longer curve
    // shows two waves instead of one stretched wave.
    QTest::newRow("sine end keeps period and amplitude")
        << 155 << Points{} << 1 << QPoint(4000, 0) << Points{{0, 1000}, {8000, 1000}, {1000, 0}};
    QTest::newRow("sine start carries the crest")
        << 155 << Points{} << 0 << QPoint(500, 0) << Points{{500, 1000}, {4000, 1000}, {1500, 0}};
    QTest::newRow("sine crest is free") << 155 << Points{} << 2 << QPoint(300, -250) << Points{{0, 1000}, {4000, 1000}, {1300, -250}};
    // 2000 + 3000 = 5000 lies past the end at 4000, so the origin stops there. The sideways 400 is
    // dropped, since the origin has to stay on the axis.
    QTest::newRow("axis origin past the end lands on it")
        << 134 << Points{} << 2 << QPoint(3000, 400) << Points{{0, 0}, {4000, 0}, {4000, 0}};
    QTest::newRow("axis origin before the start lands on it")
        << 134 << Points{} << 2 << QPoint(-2500, 0) << Points{{0, 0}, {4000, 0}, {0, 0}};
    // An upright axis has no extent in x, so the limits have to be judged by y: 2000 + 2500 = 4500
    // stops at 4000.
    QTest::newRow("upright axis origin snaps by y")
        << 134 << Points{{0, 0}, {0, 4000}, {0, 2000}} << 2 << QPoint(30, 2500) << Points{{0, 0}, {0, 4000}, {0, 4000}};
    // The origin stood at 1000 / 4000, a quarter of the way, and is at a quarter of the new
    // length, 2000.
    QTest::newRow("axis end keeps the origin's fraction")
        << 134 << Points{{0, 0}, {4000, 0}, {1000, 0}} << 1 << QPoint(4000, 0) << Points{{0, 0}, {8000, 0}, {2000, 0}};
    // With both ends in one place the origin's fraction would be 0 / 0, so the origin stays where
    // it is instead.
    QTest::newRow("axis of no length keeps its origin")
        << 134 << Points{{0, 0}, {0, 0}, {0, 0}} << 1 << QPoint(1000, 0) << Points{{0, 0}, {1000, 0}, {0, 0}};
    QTest::newRow("bezier control point is free")
        << 150 << Points{} << 3 << QPoint(100, 50) << Points{{0, 0}, {4000, 0}, {4000, 2000}, {100, 2050}};
    QTest::newRow("arc middle point is free") << 151 << Points{} << 2 << QPoint(-300, 0)
                                              << Points{{0, 0}, {1000, 1000}, {-7, 707}};
}

void tst_Figures::handleDrag()
{
    QFETCH(int, id);
    QFETCH(Points, start);
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(Points, expected);
    CGeometryObject* object = m_f->place(id);
    for (int i = 0; i < start.size(); ++i)
        object->m_ptPoints[i] = start[i];
    // With the last argument false the outcome is looked for in the working points; the tests that
    // drag without it read the figure's own points.
    m_f->drag(object, handle, delta, false);
    // Working points are relative to the figure's position, and as many are compared as the row
    // lists.
    QCOMPARE(Points(object->m_ptWorkPoints, object->m_ptWorkPoints + expected.size()), expected);
}

void tst_Figures::arcRepaintFollowsTheArc()
{
    // The factory's quarter circle about (1000, 0) bulges out of the
    // rectangle of its points only where the circle does.
    CGeometryObject* arc = m_f->place(151, 2000, 2000);
    // The quarter runs from the leftmost to the lowest point of its circle, so it stays within the
    // box of its ends. The second corner of this QRect is inclusive.
    QCOMPARE(arc->GetViewValidRect(), QRect(QPoint(2000, 2000), QPoint(3000, 3000)));
    // Moved along the circle to the other side of the chord, the middle
    // point makes the complementary arc, three quarters of the circle.
    arc->m_ptPoints[2] = QPoint(1707, -707);
    const QRect bulge = arc->GetViewValidRect();
    // The circle has its centre at (3000, 2000) on the page and radius 1000. The three-quarter arc
    // passes its left, top, right and bottom points, so it needs the box of the full circle.
    const QRect expected(QPoint(2000, 1000), QPoint(4000, 3000));
    // The circle through the moved point is found in floating point.
    for (const QPoint& d : {bulge.topLeft() - expected.topLeft(), bulge.bottomRight() - expected.bottomRight()})
        QVERIFY2(std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1, qPrintable(QStringLiteral("%1, %2").arg(d.x()).arg(d.y())));
    // The rightmost point of the circle, which the new arc passes and the old one did not. It must
    // be hit although it lies outside the box of the two ends.
    const QPoint far = m_f->device(QPoint(4000, 2000));
    QVERIFY(arc->IsUponLine(far, 0));
    QVERIFY(arc->PtInRegion(far));
    // Without a pen it repaints only its own rectangle.
    arc->m_propLine.m_nStyle = 0;
    QCOMPARE(arc->GetViewValidRect(), arc->GetRect());
    // Three points on a line draw and hit as two segments.
    arc->m_ptPoints[2] = QPoint(500, 500);
    // No circle passes through three points on one line, so this case can't use the centre and
    // radius. The pen is still off here, which does not stop the line from being hit.
    QVERIFY(arc->IsUponLine(m_f->device(QPoint(2500, 2500)), 0));
}

// --- what the size pages do on OK -------------------------------------------------------------

void tst_Figures::rebuildAboutCorner0_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("rotation"); // 1/100 degree before the change
    QTest::addColumn<QSizeF>("size");  // mm; a square takes the width
    QTest::addColumn<Points>("corners"); // corners 1-3 from corner 0
    QTest::newRow("rectangle") << 100 << 0 << QSizeF(25.4, 10.0) << Points{{2540, 0}, {2540, 1000}, {0, 1000}};
    QTest::newRow("square") << 101 << 0 << QSizeF(12.5, 0) << Points{{1250, 0}, {1250, 1250}, {0, 1250}};
    // At 90 degrees counter-clockwise the width runs up the page, so corner 1 is at (0, -1000),
    // and the height runs to the right, so corner 3 is at (500, 0).
    QTest::newRow("turned rectangle keeps its direction")
        << 100 << 9000 << QSizeF(10.0, 5.0) << Points{{0, -1000}, {500, -1000}, {500, 0}};
    QTest::newRow("counted grid") << 108 << 0 << QSizeF(30.0, 15.0) << Points{{3000, 0}, {3000, 1500}, {0, 1500}};
}

void tst_Figures::rebuildAboutCorner0()
{
    QFETCH(int, id);
    QFETCH(int, rotation);
    QFETCH(QSizeF, size);
    QFETCH(Points, corners);
    CGeometryObject* object = m_f->place(id, 1000, 1000);
    if (rotation)
        object->SetRotateAngle(quint16(rotation));
    // Read after the turn, because this corner as it now stands is the one the size change has to
    // keep in place.
    const QPoint corner0 = ShapeFixture::absolute(object)[0];
    if (auto* square = dynamic_cast<CDrawObject_Basic_Square*>(object))
        square->SetUserDefineSide(size.width());
    else if (auto* rect = dynamic_cast<CDrawObject_Basic_Rect*>(object))
        rect->SetUserDefineSize(size.width(), size.height());
    else
        QVERIFY(static_cast<CDrawObject_Basic_Grid_FixCount*>(object)->SetGridFixCount(size.width(), size.height(), 3, 2));
    const Points got = ShapeFixture::absolute(object);
    QCOMPARE(got[0], corner0);
    // Turned corners are truncated: within a unit.
    for (int i = 1; i < 4; ++i) {
        const QPoint d = got[i] - corner0 - corners[i - 1];
        QVERIFY2(std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1, qPrintable(QStringLiteral("corner %1").arg(i)));
    }
    double w = 0, h = 0;
    static_cast<CDrawObject_Basic_PureRect*>(object)->GetFrameSizeMM(w, h);
    // The frame size is measured along the figure's own sides, so the turned rectangle still
    // reports 10 mm. The height is not compared because the square's row gives none.
    QCOMPARE(w, size.width());
}

void tst_Figures::triangleFromTwoSides()
{
    auto* triangle = static_cast<CDrawObject_Basic_Triangle*>(m_f->place(110, 700, 900));
    // Base 30 mm, second side 20 mm, 60 degrees between them. The tip is then 20 * cos 60 = 10 mm
    // along and 20 * sin 60 = 17.32 mm above the base.
    triangle->SetUserDefineTriangle(30, 20, 60);
    // Vertex 1 at the origin of the sides, vertex 2 along the base, vertex 0
    // at 60 degrees: the box of the three starts at the old position.
    const Points got = ShapeFixture::absolute(triangle);
    QCOMPARE(got, (Points{{700 + 1000, 900}, {700, 900 + 1732}, {700 + 3000, 900 + 1732}}));
    QCOMPARE(triangle->GetRect().topLeft(), QPoint(700, 900));
}

void tst_Figures::pointSizeKeepsCentre()
{
    auto* point = static_cast<CDrawObject_Basic_Point*>(m_f->place(132, 3000, 4000));
    const QPoint centre = ShapeFixture::absolute(point)[0];
    quint8 style = 0;
    double size = 0, width = 0, direction = 0;
    point->GetUserDefinePoint(style, size, width, direction);
    QCOMPARE(size, 3.0);
    QCOMPARE(width, 1.0);
    QCOMPARE(direction, 0.0);
    // Point 0 is the centre and point 1 lies half the size away in the given direction, so 5 mm at
    // 90 degrees puts it 250 units above the centre. The arrow width 0.6 is stored in hundredths,
    // as 60.
    point->SetUserDefinePoint(CDrawObject_Basic_Point::ArrowHead1 + 1, 5.0, 0.6, 90);
    const Points got = ShapeFixture::absolute(point);
    QCOMPARE(got[0], centre);
    QCOMPARE(got[1], centre + QPoint(0, -250));
    QCOMPARE(QSize(point->m_nWidth, point->m_nHeight), QSize(500, 500));
    QCOMPARE(int(point->m_byArrowWidth), 60);
    QCOMPARE(int(point->m_byStyle), 7);
}

void tst_Figures::pointDrawnAtItsSize_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("direction");
    QTest::newRow("disc") << 1 << 0.0;
    QTest::newRow("disc turned up") << 1 << 90.0;
    QTest::newRow("disc turned left") << 1 << 180.0;
    QTest::newRow("square turned down") << 2 << 270.0;
    QTest::newRow("diamond turned") << 3 << 135.0;
    QTest::newRow("cross turned up") << 5 << 90.0;
}

// A point's direction (set on its page, or left from an arrow head turned
// before its style changed) does not change the size its mark is drawn at.
void tst_Figures::pointDrawnAtItsSize()
{
    QFETCH(int, style);
    QFETCH(double, direction);
    auto* point = static_cast<CDrawObject_Basic_Point*>(m_f->place(120, 3000, 3000));
    point->SetUserDefinePoint(quint8(style), 20.0, 1.0, direction);
    const QRect frame = m_f->root->LogicCoordToDeviceCoord(point->GetRect());
    // The margin of 20 pixels on each side lets a mark that is drawn too large show its full
    // extent instead of being cut off at the image's edge.
    QImage image(frame.size() + QSize(40, 40), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // Closed by the end of the block, so that painting is complete before the pixels are read.
        QPainter painter(&image);
        painter.translate(QPoint(20, 20) - frame.topLeft());
        point->Draw(painter);
    }
    // Grows to the box of all dark pixels. The threshold of 128 leaves out the paler half of any
    // smoothed edge.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    // 20 mm is 2000 units, converted to pixels with the same root that placed the frame.
    const int side = int(m_f->root->MMToPixel(2000));
    QVERIFY2(std::abs(ink.width() - side) <= 3 && std::abs(ink.height() - side) <= 3,
             qPrintable(QStringLiteral("%1 x %2 pixels drawn, %3 wanted").arg(ink.width()).arg(ink.height()).arg(side)));
}

void tst_Figures::circleRadiusKeepsSectorAngles()
{
    auto* circle = static_cast<CDrawObject_Basic_Circle*>(m_f->place(180, 1000, 1000));
    const Points before = ShapeFixture::absolute(circle);
    double radius = 0;
    bool editable = false;
    circle->GetUserDefineRadius(radius, editable);
    QCOMPARE(radius, 15.0);
    QVERIFY(editable);
    circle->SetUserDefineRadius(25);
    const Points got = ShapeFixture::absolute(circle);
    QCOMPARE(got[0], before[0]);
    QCOMPARE(got[1], before[0] + QPoint(2500, 0));
    // Points 2 and 3 bound the sector. They must move out to the new radius along their old
    // directions, so distance and angle are checked separately, each within what whole-number
    // coordinates allow.
    for (int i : {2, 3}) {
        QVERIFY(std::abs(Distance(got[i], got[0]) - 2500) <= 1.5);
        QVERIFY(std::abs(degreesFrom(got[0], got[i]) - degreesFrom(before[0], before[i])) < 0.05);
    }
    // A circle that follows a parent keeps its radius.
    CGeometryObject* parent = m_f->place(120);
    // From now on the radius is reported as not editable, and setting it is ignored without an
    // error, so the points must equal those from before.
    QVERIFY(circle->AddDeriveParent(parent));
    circle->GetUserDefineRadius(radius, editable);
    QVERIFY(!editable);
    circle->SetUserDefineRadius(40);
    QCOMPARE(ShapeFixture::absolute(circle), got);
    // AddDeriveParent links both figures, so both lists are emptied and neither refers to the
    // other when the fixture is destroyed.
    circle->m_arrDeriveParent.clear();
    parent->m_arrDeriveChild.clear();
}

void tst_Figures::lineLengthAndDirection()
{
    auto* line = static_cast<CDrawObject_Basic_Line*>(m_f->place(130, 2000, 3000));
    double length = 0, direction = 0;
    line->GetUserDefineLine(length, direction);
    QCOMPARE(length, 40.0);
    QCOMPARE(direction, 0.0);
    line->SetUserDefineLine(12.345, 150);
    const Points got = ShapeFixture::absolute(line);
    QCOMPARE(got[0], QPoint(2000, 3000));
    // The length is cut to 1234 units and then so is each offset: 1234 * cos 30 = 1068.7 gives
    // 1068, and 1234 * sin 30, which falls just short of 617 in floating point, gives 616.
    QCOMPARE(got[1], QPoint(2000 - 1068, 3000 - 616));
    line->GetUserDefineLine(length, direction);
    // Worked out again from the stored points, about 1233 units apart, and given to one decimal,
    // so the 12.345 that was set can't be read back exactly.
    QCOMPARE(length, 12.3);
    QCOMPARE(direction, 150.0);
}

void tst_Figures::lineSizePageOffered()
{
    auto* line = static_cast<CDrawObject_Basic_Line*>(m_f->place(130));
    QVERIFY(line->IsUserDefineSizeOffered());
    CGeometryObject* parent = m_f->place(120);
    QVERIFY(line->AddDeriveParent(parent));
    // A line that hangs on a parent is no longer free to take a size of its own, so the page is
    // withdrawn as soon as the link exists.
    QVERIFY(!line->IsUserDefineSizeOffered());
    line->m_arrDeriveParent.clear();
    parent->m_arrDeriveChild.clear();
}

void tst_Figures::axisPage()
{
    auto* axis = static_cast<CDrawObject_Basic_Coordinate_Axis*>(m_f->place(134));
    tagAxisPageValues values;
    // The page starts from the values the axis has now, and those it does not change go back as
    // they came; the font size checked below is such a value.
    axis->GetAxisPageValues(values);
    QCOMPARE(values.dTickSpace, 10.0);
    QCOMPARE(values.dTickHeight, 1.0);
    QCOMPARE(values.nLabelMode, 1);
    QVERIFY(values.bShowOriginLabel);
    // The origin is in the middle of the placed axis, which is not the start.
    QVERIFY(!values.bOriginAtStart);
    values.bOriginAtStart = true;
    values.dTickSpace = 0; // counts as 0.01 mm
    values.dTickHeight = 2.5;
    values.nSubdivision = 5;
    QVERIFY(axis->SetAxisPageValues(values));
    QCOMPARE(axis->m_ptPoints[2], axis->m_ptPoints[0]);
    // With the origin tied to the start, its handle goes away and the two ends remain. Clearing
    // the choice at the end of the test brings the third handle back.
    QCOMPARE(axis->GetDragTagPoint(nullptr), 2);
    QCOMPARE(int(axis->m_settings.nTickSpace), 1);
    QCOMPARE(int(axis->m_settings.nTickHeight), 250);
    QCOMPARE(int(axis->m_settings.nSubdivision), 5);
    QCOMPARE(int(axis->m_settings.byFontSize), 7);
    // Past the record's range nothing changes.
    values.dTickSpace = 400;
    // 400 mm would be 40000 units, more than the 32767 a signed 16-bit field holds. The call
    // refuses and leaves the spacing from the previous OK.
    QVERIFY(!axis->SetAxisPageValues(values));
    QCOMPARE(int(axis->m_settings.nTickSpace), 1);
    values.dTickSpace = 10;
    values.bOriginAtStart = false;
    QVERIFY(axis->SetAxisPageValues(values));
    QCOMPARE(axis->GetDragTagPoint(nullptr), 3);
}

// Supplies main and runs the slots. The class is declared in a .cpp file, so the generated moc
// code has to be included after it for the signals and slots to be linked.
QTEST_MAIN(tst_Figures)
#include "tst_figures.moc"
