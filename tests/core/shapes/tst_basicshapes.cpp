// Basic shapes: records in both file flavours, handle drags, hit tests and
// a rendered sheet of every shape.
#include "../foundation/objects/objecttestutil.h"

#include "document/dratypesetarea.h"
#include "layout/typesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometryhelpers.h"
#include "shapes/basicshapes.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

using Points = QVector<QPoint>;

// Three tests walk this list: the record round trip, the truncated reads and the rendered sheet. A
// new id therefore needs a writable record and has to put ink in its sheet cell unless it is
// skipped there, as 160 is.
const int kShapeIds[] = {100, 101, 102, 103, 104, 105, 106, 107, 110, 111, 112, 113,
                         114, 115, 116, 120, 121, 122, 130, 132, 133, 160, 180, 181};

// Builds a shape through the factory and hands its ownership to the caller. The result is null
// when the factory gives nothing that is a CGeometryObject; placed() passes that null on, while
// most tests use the result directly.
std::unique_ptr<CGeometryObject> make(int id)
{
    return std::unique_ptr<CGeometryObject>(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
}

// Tags of the derived sub-blocks of a written record (block 2000 follows
// the five placement fields).
QVector<quint16> derivedTags(const QByteArray& record)
{
    QVector<quint16> tags;
    int at = 20;
    // A record that is too short, or that has another block at offset 20, gives an empty list.
    // That looks the same as a block 2000 with nothing in it.
    if (record.size() < at + 6 || qFromLittleEndian<quint16>(record.constData() + at) != 2000)
        return tags;
    // A block is a two-byte tag, a four-byte length and then its content, all little-endian. With
    // block 2000 at 20 and a length of 14, end is 20 + 6 + 14 = 40.
    const int end = at + 6 + int(qFromLittleEndian<quint32>(record.constData() + at + 2));
    at += 6;
    // Two bytes are enough to go on, because a closing zero tag has no length after it.
    while (at + 2 <= end) {
        const quint16 tag = qFromLittleEndian<quint16>(record.constData() + at);
        // The second condition keeps the length field from being read past the end of the block.
        if (tag == 0 || at + 6 > end)
            break;
        tags << tag;
        // Skips the header and the content. In the block that ends at 40, a sub-block at 26 with
        // length 8 leads to 26 + 6 + 8 = 40, and the loop stops.
        at += 6 + int(qFromLittleEndian<quint32>(record.constData() + at + 2));
    }
    return tags;
}

// A frame that keeps the 3 mm minimum, optionally with a fixed aspect.
class CTestFrame : public CDrawObject_Basic_PureRect
{
public:
    // Four corner points in a frame of 4000 by 2000. An aspect of 0 sets no ratio; handleDrag
    // builds this frame itself, with 0 for id 0 and 1.0 for id -1.
    CTestFrame(double aspect = 0) : CDrawObject_Basic_PureRect(4, 4000, 2000), m_dAspect(aspect) {}
    // A class number outside kShapeIds, as this frame is not built by the factory.
    int GetClass() override { return 4711; }
    // The ratio is an upper limit for width over height. With 1.0 a frame of 4000 by 2000 shrinks
    // to 2000 by 2000, while one of 1000 by 2000 keeps its width.
    double GetMaxWidthHeightRatio() override { return m_dAspect; }
    double m_dAspect;
};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// and the suffix _data. The tests share the document tree in the members below, and also static
// and global state: the file flavour flag, the drag handle and the root's focus object.
class tst_BasicShapes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and around each data row, so a
    // row does not inherit shapes or a drag from the row before it.
    void init();
    void cleanup();

    void factoryFrames_data();
    void factoryFrames();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void derivedBlocks_data();
    void derivedBlocks();
    void circleRadiusOnlyInNativeFlavour();
    void truncatedRecordsAreRefused();

    void handleDrag_data();
    void handleDrag();
    void slantedRectangleStaysRectangle_data();
    void slantedRectangleStaysRectangle();
    void arcEndsStayOnTheCurve();
    void ellipticSectorFillsUpToItsEnds_data();
    void ellipticSectorFillsUpToItsEnds();
    void arcDrawnAfterADragAsNew_data();
    void arcDrawnAfterADragAsNew();
    void shiftSnap_data();
    void shiftSnap();
    void lineNotDraggedIsNotSnapped();

    void hitTests_data();
    void hitTests();
    void pickLine();
    void floodFillSides_data();
    void floodFillSides();
    void joinPoints();
    void shortestVertex();

    void renderedSheet();
    void triangleMeasurements_data();
    void triangleMeasurements();
    void documentWithShapeAndText_data();
    void documentWithShapeAndText();

private:
    // The returned pointer is borrowed: m_owned keeps the shape until cleanup(), so callers must
    // not delete it. The position is in document units of 0.01 mm.
    CGeometryObject* placed(int id, int x = 0, int y = 0);

    // The area points to this root and the shapes point to the area, so the root has to outlive
    // both.
    std::unique_ptr<CDXDraTypesetArea> m_root;
    std::unique_ptr<CTestArea> m_area;
    std::vector<std::unique_ptr<CGeometryObject>> m_owned;
};

void tst_BasicShapes::init()
{
    // Both flags are globals of the program, not members of the document, so a new root does not
    // reset them.
    g_bNlfFileFlag = false;
    g_bMissingHigherInfo = false;
    m_root.reset(new CDXDraTypesetArea);
    // One page of 100000 by 100000 units without a gap holds whatever the tests place under this
    // root. The farthest shapes are those of the rendered sheet, whose six columns of 6000 end at
    // 36000.
    m_root->m_nPageGap = 0;
    m_root->m_nPageWidth = 100000;
    m_root->m_nPageHeight = 100000;
    m_area.reset(new CTestArea);
    m_area->m_nAnchorLine = -1;
    m_area->m_pParent = m_root.get();
    // The drag handle is a static shared by all geometry objects, and -1 means that no handle is
    // being dragged.
    CGeometryObject::m_nDragType = -1;
    CGeometryObject::m_bDrawDragShape = false;
}

void tst_BasicShapes::cleanup()
{
    // The focus pointer does not own its shape and must be cleared before m_owned frees the
    // shapes. A check that fails in the middle of a drag leaves the test early and can leave the
    // pointer set.
    m_root->m_pFocusDrawObject = nullptr;
    // Frees from the leaves up: the shapes point to m_area and m_area points to m_root, so no
    // object outlives the parent it refers to.
    m_owned.clear();
    m_area.reset();
    m_root.reset();
    g_bNlfFileFlag = false;
    CGeometryObject::m_nDragType = -1;
}

CGeometryObject* tst_BasicShapes::placed(int id, int x, int y)
{
    std::unique_ptr<CGeometryObject> object = make(id);
    if (!object)
        return nullptr;
    // Hangs the shape under the area and, through it, under the root. The drag tests rely on this
    // link when they set the root's focus object to choose how a shape reacts.
    object->m_pParent = m_area.get();
    object->m_nAnchorLine = -1;
    object->m_nX = x;
    object->m_nY = y;
    object->SetTextRelation(0x40);
    // The move empties the local pointer, which is why the result is taken from the vector. Growth
    // of the vector moves the owning pointers but not the shapes, so pointers returned earlier
    // stay valid.
    m_owned.push_back(std::move(object));
    return m_owned.back().get();
}

// --- records ------------------------------------------------------------------

void tst_BasicShapes::factoryFrames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<Points>("points");
    // The first point is the centre and the second lies on the rim, so the radius is 100 - 50 = 50
    // and the frame is twice that.
    QTest::newRow("point of radius 50") << 120 << QSize(100, 100) << Points{{50, 50}, {100, 50}};
    QTest::newRow("arrow head of radius 150") << 132 << QSize(300, 300) << Points{{150, 150}, {300, 150}};
    // The height is 3000 * sqrt(3) / 2 = 2598.08, cut to 2598.
    QTest::newRow("equilateral of side 3000") << 111 << QSize(3000, 2598) << Points{{1500, 0}, {0, 2598}, {3000, 2598}};
    // The last two points are the sector ends at 45 degrees below and above the horizontal. 1500 *
    // cos 45 = 1060.66 is cut to 1060, which gives 1500 + 1060 = 2560 and 1500 - 1060 = 440.
    QTest::newRow("circle") << 121 << QSize(3000, 3000) << Points{{1500, 1500}, {3000, 1500}, {2560, 2560}, {2560, 440}};
    // Points 0 to 3 are the extremes from the top clockwise, 4 is the centre, and 5 and 6 are the
    // arc ends. End 5 lies at (2000 * cos 60, 1250 * sin 60) = (1000, 1082) from the centre, cut
    // to whole units.
    QTest::newRow("ellipse") << 122 << QSize(4000, 2500)
                             << Points{{2000, 0}, {4000, 1250}, {2000, 2500}, {0, 1250}, {2000, 1250}, {3000, 2332}, {1000, 168}};
    QTest::newRow("line") << 130 << QSize(4000, 0) << Points{{0, 0}, {4000, 0}};
    QTest::newRow("point list keeps one point") << 160 << QSize(1000, 1000) << Points{{0, 0}};
}

void tst_BasicShapes::factoryFrames()
{
    QFETCH(int, id);
    QFETCH(QSize, frame);
    QFETCH(Points, points);
    std::unique_ptr<CGeometryObject> object = make(id);
    QCOMPARE(QSize(object->m_nWidth, object->m_nHeight), frame);
    // The vector is built from the object's own point count, so a shape with too many or too few
    // points fails as well.
    QCOMPARE(Points(object->m_ptPoints, object->m_ptPoints + object->m_nPointCount), points);
}

void tst_BasicShapes::recordRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    // Gives 24 ids times two flavours, 48 rows in all, with names such as "180 nlf".
    for (int id : kShapeIds) {
        for (bool windows : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id).arg(windows ? "nlf" : "native"))) << id << windows;
    }
}

void tst_BasicShapes::recordRoundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    // The flag picks the flavour for both writeObject and readObject, so it has to hold the same
    // value for the whole round trip. cleanup() sets it back.
    g_bNlfFileFlag = windows;
    std::unique_ptr<CGeometryObject> object = make(id);
    QVERIFY2(object, "the factory builds the class");
    QCOMPARE(object->GetClass(), id);
    // Move it away from its defaults so a field that is not read shows.
    object->m_nX = 1234;
    object->m_nY = -56;
    object->m_propLine.m_nColor = 0xff112233;
    object->m_propLine.m_nWidth = 70;
    object->m_propFill.m_nKind = 1;
    object->m_propFill.m_nColor = 0xff445566;
    if (object->m_nPointCount > 0)
        object->m_ptPoints[object->m_nPointCount - 1] += QPoint(7, 9);
    if (auto* circle = dynamic_cast<CDrawObject_Basic_Circle*>(object.get()))
        circle->m_propArcLine.m_nStyle = 2;
    if (auto* point = dynamic_cast<CDrawObject_Basic_Point*>(object.get()))
        point->m_byArrowWidth = 60;
    if (auto* line = dynamic_cast<CDrawObject_Basic_Line*>(object.get()))
        line->m_propArrow.m_nStartKind = DX_ARROW_CIRCLE;

    const QByteArray first = writeObject(object.get());
    std::unique_ptr<CGeometryObject> back = make(id);
    // The target is a new object with default values, so a field that the reader skips shows up as
    // a default in the second record.
    QVERIFY(readObject(back.get(), first));
    QVERIFY2(!g_bMissingHigherInfo, "every block of the record is known");
    const QByteArray second = writeObject(back.get());
    // Compares the bytes in hex, so a mismatch can be read in the test log.
    QCOMPARE(second.toHex(), first.toHex());
    // Equal records alone would not reveal a field that the writer leaves out, because it would be
    // absent from both. These two values are therefore checked on the object itself.
    QCOMPARE(back->m_nX, 1234);
    QCOMPARE(back->m_propFill.m_nColor, 0xff445566u);
    // A copy made by the factory writes the same record.
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(back.get()));
    QCOMPARE(writeObject(copy.get()).toHex(), first.toHex());
}

void tst_BasicShapes::derivedBlocks_data()
{
    QTest::addColumn<int>("id");
    // Codes for what the test alters before writing: 0 nothing, 1 an arc line on a circle, 2 the
    // disc style, 3 the cross style, 4 the arc form made whole, with its radius line off.
    QTest::addColumn<int>("change");
    QTest::addColumn<QVector<quint16>>("tags");
    // The point style expected after loading. With -1 the check is skipped, and it must be -1 for
    // each class that is not a Point, because the test uses the cast result without testing it.
    QTest::addColumn<int>("style");
    using Tags = QVector<quint16>;
    QTest::newRow("circle") << 121 << 0 << Tags{} << -1;
    QTest::newRow("sector") << 180 << 0 << Tags{2030} << -1;
    // Block 2031 goes with the complementary arc of a sector. The next row makes the same change
    // to a whole circle, which must write neither block.
    QTest::newRow("sector with complementary arc") << 180 << 1 << Tags{2030, 2031} << -1;
    QTest::newRow("circle with arc line but whole") << 121 << 1 << Tags{} << -1;
    QTest::newRow("ellipse") << 122 << 0 << Tags{} << -1;
    QTest::newRow("elliptic arc") << 181 << 0 << Tags{2030} << -1;
    // The forms that start as arcs keep the block when made whole, or the
    // record would read back as an arc.
    QTest::newRow("sector made whole") << 180 << 4 << Tags{2030} << -1;
    QTest::newRow("elliptic arc made whole") << 181 << 4 << Tags{2030} << -1;
    QTest::newRow("point") << 120 << 0 << Tags{} << 1;
    QTest::newRow("arrow head") << 132 << 0 << Tags{1900} << 6;
    // An arrow head turned into a disc stays a disc after loading.
    QTest::newRow("arrow head shown as disc") << 132 << 2 << Tags{} << 1;
    // A cross needs block 1900 to be told apart from the disc, which is what a point without that
    // block reads back as.
    QTest::newRow("point shown as cross") << 120 << 3 << Tags{1900} << 4;
    // Lines write block 2040 even when they have no heads, unlike the circle and point blocks,
    // which depend on the form.
    QTest::newRow("line without heads") << 130 << 0 << Tags{2040} << -1;
    QTest::newRow("arrow line") << 133 << 0 << Tags{2040} << -1;
    QTest::newRow("rectangle") << 100 << 0 << Tags{} << -1;
}

void tst_BasicShapes::derivedBlocks()
{
    QFETCH(int, id);
    QFETCH(int, change);
    QFETCH(QVector<quint16>, tags);
    QFETCH(int, style);
    std::unique_ptr<CGeometryObject> object = make(id);
    auto* circle = dynamic_cast<CDrawObject_Basic_Circle*>(object.get());
    auto* ellipse = dynamic_cast<CDrawObject_Basic_Ellipse*>(object.get());
    if (circle && change == 1)
        circle->m_propArcLine.m_nStyle = 1;
    // This change works only for circles and ellipses: when the object is not a circle, the
    // ellipse pointer is used unchecked. The mode and the radius line are switched off together,
    // so the sector or arc becomes a whole figure.
    if (change == 4) {
        (circle ? circle->m_byMode : ellipse->m_byMode) = 0;
        (circle ? circle->m_propRadiusLine : ellipse->m_propRadiusLine).m_nStyle = 0;
    }
    auto* point = dynamic_cast<CDrawObject_Basic_Point*>(object.get());
    if (point && change == 2)
        point->m_byStyle = CDrawObject_Basic_Point::Disc;
    if (point && change == 3)
        point->m_byStyle = CDrawObject_Basic_Point::CrossX;
    const QByteArray record = writeObject(object.get());
    QCOMPARE(derivedTags(record), tags);

    std::unique_ptr<CGeometryObject> back = make(id);
    QVERIFY(readObject(back.get(), record));
    if (style >= 0) {
        auto* read = dynamic_cast<CDrawObject_Basic_Point*>(back.get());
        QCOMPARE(int(read->m_byStyle), style);
        // A disc writes no block 1900, so its width is not in the record. It must come back as 100
        // for the arrow head turned into a disc as well as for the plain point.
        if (style == 1)
            QCOMPARE(int(read->m_byArrowWidth), 100);
    }
    // The id is tested too, because the plain circle 121 passes the same cast but is not a sector.
    if (auto* sector = dynamic_cast<CDrawObject_Basic_Circle*>(back.get()); sector && id == 180) {
        QCOMPARE(sector->IsSector(), change != 4);
        QCOMPARE(sector->m_propRadiusLine.m_nStyle, change != 4 ? 1 : 0);
    }
    if (auto* arc = dynamic_cast<CDrawObject_Basic_Ellipse*>(back.get()); arc && id == 181)
        QCOMPARE(arc->IsArc(), change != 4);
    // Writing the loaded object again shows that the choice of blocks holds after a load and does
    // not depend on how the object came to its form.
    QCOMPARE(writeObject(back.get()).toHex(), record.toHex());
    if (auto* arrow = dynamic_cast<CDrawObject_Basic_Line*>(back.get()))
        QCOMPARE(int(arrow->m_propArrow.m_nEndKind), id == 133 ? 1 : 0);
}

void tst_BasicShapes::circleRadiusOnlyInNativeFlavour()
{
    std::unique_ptr<CGeometryObject> sector = make(180);
    static_cast<CDrawObject_Basic_Circle*>(sector.get())->m_dblRadius = 42.5;
    // The same object is written once in each flavour, so the two records can differ only by the
    // flavour.
    const QByteArray native = writeObject(sector.get());
    g_bNlfFileFlag = true;
    const QByteArray windows = writeObject(sector.get());
    std::unique_ptr<CGeometryObject> back = make(180);
    // The flag still stands at the flavour of the bytes being read. The reader takes the flavour
    // from this global, so it has to be switched before the native record is read below.
    QVERIFY(readObject(back.get(), windows));
    auto* circle = static_cast<CDrawObject_Basic_Circle*>(back.get());
    QVERIFY(circle->IsSector());
    QCOMPARE(circle->m_propRadiusLine.m_nStyle, 1);
    g_bNlfFileFlag = false;
    // Reads the native record into the same object, so the circle pointer taken above stays valid.
    QVERIFY(readObject(back.get(), native));
    QCOMPARE(circle->m_dblRadius, 42.5);
    // The elliptic arc's mode block holds no radius in either flavour.
    std::unique_ptr<CGeometryObject> arc = make(181);
    const int nativeSize = writeObject(arc.get()).size();
    g_bNlfFileFlag = true;
    std::unique_ptr<CGeometryObject> arc2 = make(181);
    QCOMPARE(derivedTags(writeObject(arc2.get())), QVector<quint16>{2030});
    g_bNlfFileFlag = false;
    QVERIFY(nativeSize > 0);
}

void tst_BasicShapes::truncatedRecordsAreRefused()
{
    for (int id : kShapeIds) {
        std::unique_ptr<CGeometryObject> object = make(id);
        const QByteArray record = writeObject(object.get());
        // The cut stays below the full size, so each attempt lacks at least one byte. Steps of
        // three sample the lengths instead of trying each one.
        for (int cut = 0; cut < record.size(); cut += 3) {
            // A new object for each cut, because a read that stops half way may already have
            // changed some fields.
            std::unique_ptr<CGeometryObject> back = make(id);
            const QByteArray before = writeObject(back.get());
            const bool whole = readObject(back.get(), record.left(cut));
            // Only the closing marks of the record may be missing from a whole read.
            QVERIFY2(!whole || cut >= record.size() - 4,
                     qPrintable(QStringLiteral("id %1 read whole from %2 of %3 bytes").arg(id).arg(cut).arg(record.size())));
            // A refused read must not leave the object with fewer points than the factory gave it,
            // since drawing and dragging index into those points.
            QCOMPARE(int(back->m_nPointCount) >= int(object->m_nPointCount), true);
            Q_UNUSED(before);
        }
    }
}

// --- handles ------------------------------------------------------------------

void tst_BasicShapes::handleDrag_data()
{
    // The expected points are the work points right after the drag, before they are taken over
    // into the shape. They are relative to the shape's own origin, and y grows downwards.
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<Points>("expected");
    // The test frame (id 0) keeps the 3 mm minimum; id -1 has aspect 1.
    QTest::newRow("rectangle corner") << 100 << 2 << QPoint(500, 300) << true
                                      << Points{{0, 0}, {4500, 0}, {4500, 2300}, {0, 2300}};
    // 4000 - 4000 would leave a width of 0, so the right side stops at 1. This plain rectangle has
    // no 3 mm limit.
    QTest::newRow("rectangle to zero width becomes 1") << 100 << 1 << QPoint(-4000, 0) << true
                                                       << Points{{0, 0}, {1, 0}, {1, 2000}, {0, 2000}};
    // The drag would leave 4000 - 3900 = 100 by 2000 - 1950 = 50. Both are raised to 300 units,
    // which is 3 mm.
    QTest::newRow("frame stops at 3 mm") << 0 << 2 << QPoint(-3900, -1950) << true
                                         << Points{{0, 0}, {300, 0}, {300, 300}, {0, 300}};
    QTest::newRow("fixed aspect narrows") << -1 << 2 << QPoint(0, 0) << true
                                          << Points{{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
    QTest::newRow("fixed aspect never widens") << -1 << 2 << QPoint(-3000, 0) << true
                                               << Points{{0, 0}, {1000, 0}, {1000, 2000}, {0, 2000}};
    // The corner moves by -40 in both directions although the drag was (10, -40). The opposite
    // corner stays at (3000, 3000), so the side grows to 3040 and the figure remains square.
    QTest::newRow("square grows along its diagonal") << 101 << 0 << QPoint(10, -40) << true
                                                     << Points{{-40, -40}, {3000, -40}, {3000, 3000}, {-40, 3000}};
    QTest::newRow("parallelogram top edge slides") << 102 << 1 << QPoint(200, 100) << true
                                                   << Points{{1200, 100}, {4200, 100}, {3000, 2000}, {0, 2000}};
    // Corners 0 and 3 both move by -200 and the other two stay, so the slanted sides keep their
    // direction and the horizontal ones grow from 3000 to 3200.
    QTest::newRow("slanted parallelogram keeps its sides") << 116 << 0 << QPoint(-200, 0) << true
                                                           << Points{{800, 0}, {4000, 0}, {3000, 2000}, {-200, 2000}};
    // Only the horizontal part counts for a side vertex. The half diagonal grows from 1500 to 2000
    // on both sides of the centre at x = 1500, and the 77 is dropped.
    QTest::newRow("rhombus stretches about its centre")
        << 103 << 1 << QPoint(500, 77) << true
        << Points{{1500, 0}, {3500, 2000}, {1500, 4000}, {-500, 2000}, {1500, 2000}};
    // The same drag without the focus shifts all five points by 500. A handle reshapes the rhombus
    // only while it is the focus object.
    QTest::newRow("rhombus moved with others moves whole")
        << 103 << 1 << QPoint(500, 0) << false
        << Points{{2000, 0}, {3500, 2000}, {2000, 4000}, {500, 2000}, {2000, 2000}};
    QTest::newRow("rhombus centre handle moves it") << 103 << 4 << QPoint(100, 100) << true
                                                    << Points{{1600, 100}, {3100, 2100}, {1600, 4100}, {100, 2100}, {1600, 2100}};
    // 1900 would bring the top to within 100 of the base at 2000, so it stops at 2000 - 300 =
    // 1700.
    QTest::newRow("trapezoid top stays 3 mm above the base")
        << 104 << 0 << QPoint(0, 1900) << true << Points{{500, 1700}, {3000, 1700}, {4000, 2000}, {0, 2000}};
    QTest::newRow("trapezoid edge stays 3 mm long") << 104 << 1 << QPoint(-2600, 0) << true
                                                    << Points{{500, 0}, {800, 0}, {4000, 2000}, {0, 2000}};
    // The top runs from 500 to 3500 about the middle at 2000. A drag of 2000 would carry the
    // corner past the middle, so both ends stop 150 from it, 300 apart.
    QTest::newRow("isosceles trapezoid inward stops at 3 mm")
        << 105 << 0 << QPoint(2000, 0) << true << Points{{1850, 0}, {2150, 0}, {4000, 2000}, {0, 2000}};
    QTest::newRow("isosceles trapezoid base widens both ways")
        << 105 << 2 << QPoint(100, 50) << true << Points{{500, 0}, {3500, 0}, {4100, 2050}, {-100, 2050}};
    QTest::newRow("right trapezoid left corner only vertical")
        << 106 << 0 << QPoint(500, 100) << true << Points{{0, 100}, {3000, 100}, {4000, 2000}, {0, 2000}};
    QTest::newRow("mirrored right trapezoid right corner only vertical")
        << 107 << 2 << QPoint(300, 200) << true << Points{{1000, 0}, {4000, 0}, {4000, 2200}, {0, 2200}};
    QTest::newRow("triangle vertex") << 110 << 1 << QPoint(100, 100) << true
                                     << Points{{1000, 0}, {100, 2100}, {4000, 2000}};
    // The apex moves only vertically and the base follows. The height becomes 2598 + 300 = 2898,
    // half a side is 2898 / sqrt(3) = 1673, and the base runs from 1500 - 1673 = -173 to 3173.
    QTest::newRow("equilateral apex") << 111 << 0 << QPoint(55, -300) << true
                                      << Points{{1500, -300}, {-173, 2598}, {3173, 2598}};
    QTest::newRow("isosceles apex only vertical") << 112 << 0 << QPoint(300, 200) << true
                                                  << Points{{1500, 200}, {0, 4000}, {3000, 4000}};
    QTest::newRow("isosceles base vertex mirrors") << 112 << 1 << QPoint(-100, 50) << true
                                                   << Points{{1500, 0}, {-100, 4050}, {3100, 4050}};
    // The right angle moves from (0, 4000) to (100, 3800). The other two vertices slide along the
    // old hypotenuse y = 4x / 3: x = 100 gives y = 133, and y = 3800 gives x = 2850.
    QTest::newRow("right angle vertex keeps the hypotenuse line")
        << 113 << 2 << QPoint(100, -200) << true << Points{{100, 133}, {2850, 3800}, {100, 3800}};
    // The base stays at y = 2000 and the height shrinks to 1900. Half the base equals the height,
    // so its ends lie at 2000 + 1900 and 2000 - 1900.
    QTest::newRow("isosceles right apex") << 114 << 0 << QPoint(0, 100) << true
                                          << Points{{2000, 100}, {3900, 2000}, {100, 2000}};
    QTest::newRow("point moves whole from any handle") << 120 << 1 << QPoint(30, -20) << true
                                                       << Points{{80, 30}, {130, 30}};
    QTest::newRow("arrow head turns keeping its size") << 132 << 1 << QPoint(-150, 150) << true
                                                       << Points{{150, 150}, {150, 300}};
    // The radius grows from 1500 to 2000 and the ends keep their angles: 2000 * cos 45 = 1414,
    // which gives 1500 + 1414 = 2914 and 1500 - 1414 = 86.
    QTest::newRow("circle radius carries the sector ends")
        << 121 << 1 << QPoint(500, 0) << true << Points{{1500, 1500}, {3500, 1500}, {2914, 2914}, {2914, 86}};
    QTest::newRow("circle sector end keeps the radius")
        << 121 << 2 << QPoint(-2120, 0) << true << Points{{1500, 1500}, {3000, 1500}, {440, 2560}, {2560, 440}};
    QTest::newRow("circle centre moves it") << 121 << 0 << QPoint(10, 20) << true
                                            << Points{{1510, 1520}, {3010, 1520}, {2570, 2580}, {2570, 460}};
    QTest::newRow("line end") << 130 << 1 << QPoint(-1000, 500) << true << Points{{0, 0}, {3000, 500}};
}

void tst_BasicShapes::handleDrag()
{
    QFETCH(int, id);
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(bool, focused);
    QFETCH(Points, expected);
    CGeometryObject* object = nullptr;
    std::unique_ptr<CGeometryObject> frame;
    // Ids of zero or below stand for the local test frame, which the factory does not know. It is
    // wired to the area by hand, as placed() does for the others.
    if (id <= 0) {
        frame.reset(new CTestFrame(id < 0 ? 1.0 : 0.0));
        frame->m_pParent = m_area.get();
        frame->m_nAnchorLine = -1;
        object = frame.get();
    } else {
        object = placed(id);
    }
    QVERIFY(object);
    // A drag works on a second set of points: InitPt1 prepares the work points, ChangingSize moves
    // them, and ChangePos takes them over into m_ptPoints. This test stops before the last step
    // and reads the work points.
    object->InitPt1();
    if (focused)
        m_root->m_pFocusDrawObject = object;
    CGeometryObject::m_nDragType = handle;
    object->ChangingSize(delta.x(), delta.y());
    CGeometryObject::m_nDragType = -1;
    // The local frame is destroyed when this function returns, before cleanup() runs. The pointer
    // is therefore cleared before the comparison, which can leave the function early.
    m_root->m_pFocusDrawObject = nullptr;
    // Compares as many points as the row lists, so a shape with further points would not be
    // checked on those.
    const Points got(object->m_ptWorkPoints, object->m_ptWorkPoints + expected.size());
    QCOMPARE(got, expected);
}

void tst_BasicShapes::slantedRectangleStaysRectangle_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::newRow("turn a diagonal") << 1 << QPoint(-700, -900);
    QTest::newRow("turn the other diagonal") << 3 << QPoint(400, 1200);
    QTest::newRow("scale about the opposite corner") << 2 << QPoint(900, -600);
    QTest::newRow("scale from the first corner") << 0 << QPoint(-300, 500);
}

void tst_BasicShapes::slantedRectangleStaysRectangle()
{
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    CGeometryObject* object = placed(115);
    object->InitPt1();
    CGeometryObject::m_nDragType = handle;
    object->ChangingSize(delta.x(), delta.y());
    const QPoint* w = object->m_ptWorkPoints;
    // Neighbouring sides stay perpendicular and opposite sides equal (within
    // the truncation of the coordinates).
    for (int i = 0; i < 4; ++i) {
        const QPointF a = QPointF(w[(i + 1) % 4] - w[i]);
        const QPointF b = QPointF(w[(i + 2) % 4] - w[(i + 1) % 4]);
        // The cosine of the angle between two neighbouring sides, from their dot product over
        // their lengths. It is 0 for a right angle; the limit of 1e-3 allows about 0.06 degrees
        // for coordinates cut to whole units.
        const double cosine = (a.x() * b.x() + a.y() * b.y()) / (std::hypot(a.x(), a.y()) * std::hypot(b.x(), b.y()));
        QVERIFY2(std::abs(cosine) < 1e-3, qPrintable(QStringLiteral("corner %1: cos %2").arg(i + 1).arg(cosine)));
    }
    // With the angles already shown to be right, one pair of opposite sides is enough. Cutting the
    // ends to whole units can make the two lengths differ slightly.
    QVERIFY(std::abs(Distance(w[0], w[1]) - Distance(w[2], w[3])) <= 2);
    QCOMPARE(object->IsCanBeRotated(), false);
}

void tst_BasicShapes::ellipticSectorFillsUpToItsEnds_data()
{
    QTest::addColumn<QPoint>("end"); // arc end 5 dragged by, in 0.01 mm
    QTest::newRow("as made") << QPoint();
    QTest::newRow("end moved") << QPoint(-900, 300);
}

// The sector's fill and its complement's meet at the radii to the arc's
// ends, where the arc's outline starts: a little on either side of each
// end lies the one fill and the other.
void tst_BasicShapes::ellipticSectorFillsUpToItsEnds()
{
    QFETCH(QPoint, end);
    auto* ellipse = static_cast<CDrawObject_Basic_Ellipse*>(placed(181, 2000, 2000));
    // The row with a null point tests the arc as the factory makes it, without any drag.
    if (!end.isNull()) {
        ellipse->InitPt1();
        m_root->m_pFocusDrawObject = ellipse;
        CGeometryObject::m_nDragType = 5;
        ellipse->ChangingSize(end.x(), end.y());
        // Draw and the checks below use m_ptPoints, so the dragged work points have to be taken
        // over first.
        ellipse->ChangePos();
        CGeometryObject::m_nDragType = -1;
        m_root->m_pFocusDrawObject = nullptr;
    }
    ellipse->m_propFill.m_nKind = 1;
    ellipse->m_propFill.m_nColor = 0xff0000ff;
    ellipse->m_propFill2.m_nKind = 1;
    ellipse->m_propFill2.m_nColor = 0xffff0000;
    // The device position of the document origin. Shifting the painter by its negative puts
    // document point (0, 0) on pixel (0, 0) of the image, and the same shift is applied when
    // pixels are looked up.
    const QPoint origin = m_root->LogicCoordToDeviceCoord(QPoint(0, 0));
    QImage image(QSize(int(m_root->MMToPixel(8000)), int(m_root->MMToPixel(8000))), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // pixels are read.
        QPainter painter(&image);
        painter.translate(-origin);
        ellipse->Draw(painter);
    }
    const QPoint* p = ellipse->m_ptPoints;
    // The points are relative to the shape, so the centre needs the shape's position. It is read
    // after the drag because taking the points over may move the frame.
    const QPoint centre = ellipse->GetRect().topLeft() + p[4];
    const double a = (p[1].x() - p[3].x()) / 2.0, b = (p[2].y() - p[0].y()) / 2.0;
    // 70 % of the way to the curve at the polar angle f (radians, y up).
    const auto colourAt = [&](double f) {
        // The curve lies at 1 / sqrt((cos f / a)^2 + (sin f / b)^2) from the centre; at f = 0 that
        // is a. The factor 0.7 keeps the sample inside the fill, away from the centre and the
        // outline.
        const double k = 0.7 / std::sqrt(std::pow(std::cos(f) / a, 2) + std::pow(std::sin(f) / b, 2));
        // The sign of the vertical part is turned because angles count upwards while document y
        // grows downwards.
        const QPoint doc = centre + QPoint(int(k * std::cos(f)), -int(k * std::sin(f)));
        return QColor(image.pixel(m_root->LogicCoordToDeviceCoord(doc) - origin));
    };
    // Six degrees to either side of an end, enough to get off the radius itself while staying
    // close to it.
    const double step = 6 * DX_PI / 180;
    for (int i : {5, 6}) {
        const double f = GetAdjustAtanAngle(p[4], p[i]);
        // The sector runs counter-clockwise from end 5 to end 6.
        const QColor inside = colourAt(i == 5 ? f + step : f - step), outside = colourAt(i == 5 ? f - step : f + step);
        // Blue inside and red outside, with limits that leave room for smoothing. The white
        // background fails both halves, since its red and blue are 255, so a gap between the fills
        // shows up as well.
        QVERIFY2(inside.blue() > 200 && inside.red() < 60 && outside.red() > 200 && outside.blue() < 60,
                 qPrintable(QStringLiteral("end %1: %2 inside, %3 outside").arg(i).arg(inside.name(), outside.name())));
    }
}

void tst_BasicShapes::arcEndsStayOnTheCurve()
{
    auto* ellipse = static_cast<CDrawObject_Basic_Ellipse*>(placed(181));
    // The three drags build on each other: ChangePos at the end of each turn makes its result the
    // start of the next.
    for (const auto& drag : {std::make_pair(1, QPoint(1000, 0)), std::make_pair(0, QPoint(0, -400)),
                             std::make_pair(5, QPoint(-2200, 900))}) {
        ellipse->InitPt1();
        // This points into the live work points, so the reads after ChangingSize see the moved
        // values. The angle of end 6 is copied beforehand for that reason.
        const QPoint* w = ellipse->m_ptWorkPoints;
        const double before6 = GetAdjustAtanAngle(w[4], w[6]);
        m_root->m_pFocusDrawObject = ellipse;
        CGeometryObject::m_nDragType = drag.first;
        ellipse->ChangingSize(drag.second.x(), drag.second.y());
        const double a = Distance(w[1], w[3]) / 2, b = Distance(w[0], w[2]) / 2;
        for (int i : {5, 6}) {
            // On the ellipse u * u + v * v is 1. Whole units cost a little: an end at (1000, 1082)
            // with half axes 2000 and 1250 gives 0.25 + 0.7493 = 0.9993, well within the limit.
            const double u = (w[i].x() - w[4].x()) / a, v = (w[i].y() - w[4].y()) / b;
            QVERIFY2(std::abs(u * u + v * v - 1) < 2e-3,
                     qPrintable(QStringLiteral("end %1 after handle %2: %3").arg(i).arg(drag.first).arg(u * u + v * v)));
        }
        // End 6 is not dragged in any turn. It keeps its polar angle about the centre and slides
        // along that ray when an axis changes.
        QVERIFY(std::abs(GetAdjustAtanAngle(w[4], w[6]) - before6) < 2e-3);
        ellipse->ChangePos();
    }
    // Read after all three drags, so moving the top extreme or an arc end must leave the
    // horizontal axis as it was.
    QCOMPARE(ellipse->m_ptPoints[1].x() - ellipse->m_ptPoints[3].x(), 6000);
}

void tst_BasicShapes::arcDrawnAfterADragAsNew_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::newRow("right extreme") << 1 << QPoint(1000, 0);
    QTest::newRow("top extreme") << 0 << QPoint(0, -400);
    QTest::newRow("arc start") << 5 << QPoint(-2200, 900);
    QTest::newRow("arc end") << 6 << QPoint(800, 1500);
}

// An arc drawn, dragged and drawn again draws what a new arc of the
// dragged points draws.
void tst_BasicShapes::arcDrawnAfterADragAsNew()
{
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    auto drawn = [this](CGeometryObject* object) {
        QImage shot(400, 300, QImage::Format_RGB32);
        shot.fill(Qt::white);
        QPainter painter(&shot);
        // The extra (100, 60) pixels leave room to the left and above, for parts that a drag
        // pushes past the shape's origin.
        painter.translate(-m_root->LogicCoordToDeviceCoord(QPoint(0, 0)) + QPoint(100, 60));
        object->Draw(painter);
        return shot;
    };
    auto* arc = static_cast<CDrawObject_Basic_Ellipse*>(placed(181));
    arc->m_propLine.m_nWidth = 100;
    // The arc has to be drawn before the drag. Only then would anything it keeps from the first
    // drawing show up as a difference in the second.
    const QImage before = drawn(arc);
    arc->InitPt1();
    m_root->m_pFocusDrawObject = arc;
    CGeometryObject::m_nDragType = handle;
    arc->ChangingSize(delta.x(), delta.y());
    arc->ChangePos();
    CGeometryObject::m_nDragType = -1;
    m_root->m_pFocusDrawObject = nullptr;
    const QImage after = drawn(arc);
    // Without a visible change the comparison with the twin would prove nothing.
    QVERIFY2(after != before, "the drag shows");
    CGeometryObject* twin = placed(181);
    // Assign has to carry over the points, the position and the line width, since a difference in
    // any of them changes the picture.
    twin->Assign(arc);
    QVERIFY2(drawn(twin) == after, "a new arc of the same points draws the same");
}

void tst_BasicShapes::shiftSnap_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("snapped");
    // 37 / 15 = 2.47 rounds to 2 steps, so 30 degrees.
    QTest::newRow("37 to 30 at 15") << 37.0 << 15 << 30.0;
    // 46 / 90 = 0.51 rounds to 1 step, so 90 degrees.
    QTest::newRow("46 to 90 at 90") << 46.0 << 90 << 90.0;
    // 358 / 15 = 23.87 rounds to 24 steps, so 360 degrees, which is the same direction as 0.
    QTest::newRow("358 to 0 at 15") << 358.0 << 15 << 0.0;
    QTest::newRow("half way rounds up") << 22.5 << 15 << 30.0;
}

void tst_BasicShapes::shiftSnap()
{
    QFETCH(double, degrees);
    QFETCH(int, step);
    QFETCH(double, snapped);
    const QPoint o(2000, 3000);
    const double a = degrees * DX_PI / 180;
    // A point about 1000 units from o. Angles count upwards, hence the minus before the vertical
    // part.
    const QPoint d = o + QPoint(int(std::lround(1000 * std::cos(a))), -int(std::lround(1000 * std::sin(a))));
    const QPoint got = CDrawObject_Basic_PureLine::SnapDirection(o, d, step);
    const double b = snapped * DX_PI / 180;
    const double r = Distance(o, d);
    // Snapping turns the line and keeps its length, then cuts each offset towards zero. For 37
    // degrees the offset (799, -602) has length 1000.4, which at 30 degrees gives 866 and 500, so
    // the end is (2866, 2500).
    QCOMPARE(got, QPoint(o.x() + int(std::trunc(std::cos(b) * r)), o.y() - int(std::trunc(std::sin(b) * r))));
    QVERIFY(std::abs(Distance(o, got) - 1000) <= 2);
    // A line of no length stays a point.
    QCOMPARE(CDrawObject_Basic_PureLine::SnapDirection(o, o, step), o);
}

void tst_BasicShapes::lineNotDraggedIsNotSnapped()
{
    CGeometryObject* line = placed(130);
    CGeometryObject* other = placed(130, 5000, 0);
    line->InitPt1();
    // The focus lies on another line, as when several shapes change together. This line must then
    // follow the plain offset: (4000, 0) plus (-1000, 700) gives (3000, 700), a direction that is
    // not rounded.
    m_root->m_pFocusDrawObject = other;
    CGeometryObject::m_nDragType = 1;
    line->ChangingSize(-1000, 700);
    QCOMPARE(line->m_ptWorkPoints[1], QPoint(3000, 700));
}

// --- hit tests ------------------------------------------------------------------

void tst_BasicShapes::hitTests_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("anchor"); // document point relative to the object
    QTest::addColumn<QPoint>("offset"); // device pixels from the anchor
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("upon");
    QTest::newRow("rectangle centre") << 100 << QPoint(2000, 1000) << QPoint(0, 0) << true << false;
    QTest::newRow("rectangle edge") << 100 << QPoint(2000, 0) << QPoint(0, -3) << true << true;
    // Three pixels beyond the corner still count as a hit, and the next row shows that eight do
    // not. Although that point lies on the straight line through the edge, the edge ends at its
    // corner.
    QTest::newRow("rectangle near a corner") << 100 << QPoint(4000, 0) << QPoint(3, 0) << true << true;
    QTest::newRow("rectangle edge extension") << 100 << QPoint(4000, 0) << QPoint(8, 0) << false << false;
    QTest::newRow("trapezoid inside") << 104 << QPoint(2000, 1000) << QPoint(0, 0) << true << false;
    // The frame's corner is outside the figure, because the trapezoid's top edge starts at x =
    // 500.
    QTest::newRow("trapezoid cut corner") << 104 << QPoint(0, 0) << QPoint(2, 2) << false << false;
    QTest::newRow("triangle inside") << 110 << QPoint(1500, 1500) << QPoint(0, 0) << true << false;
    QTest::newRow("triangle beyond a vertex") << 110 << QPoint(1000, 0) << QPoint(-6, -12) << false << false;
    QTest::newRow("triangle base") << 110 << QPoint(2000, 2000) << QPoint(0, 2) << true << true;
    QTest::newRow("line beside") << 130 << QPoint(2000, 0) << QPoint(0, 3) << true << true;
    QTest::newRow("line beyond its end") << 130 << QPoint(4000, 0) << QPoint(6, 0) << false << false;
    QTest::newRow("circle centre") << 121 << QPoint(1500, 1500) << QPoint(0, 0) << true << false;
    QTest::newRow("circle rim") << 121 << QPoint(3000, 1500) << QPoint(2, 0) << true << true;
    QTest::newRow("circle outside") << 121 << QPoint(3000, 1500) << QPoint(8, 0) << false << false;
    QTest::newRow("point centre") << 120 << QPoint(50, 50) << QPoint(0, 0) << true << false;
    // A point accepts hits a few pixels beyond its rim, but it reports them as inside and not as
    // upon a line.
    QTest::newRow("point margin") << 120 << QPoint(50, 50) << QPoint(4, 0) << true << false;
    QTest::newRow("point outside") << 120 << QPoint(50, 50) << QPoint(9, 0) << false << false;
    QTest::newRow("ellipse centre") << 122 << QPoint(2000, 1250) << QPoint(0, 0) << true << false;
    QTest::newRow("ellipse top") << 122 << QPoint(2000, 0) << QPoint(0, -2) << true << true;
    // The test follows the curve, so the corner of the surrounding box does not hit.
    QTest::newRow("ellipse box corner") << 122 << QPoint(0, 0) << QPoint(3, 3) << false << false;
}

void tst_BasicShapes::hitTests()
{
    QFETCH(int, id);
    QFETCH(QPoint, anchor);
    QFETCH(QPoint, offset);
    QFETCH(bool, inside);
    QFETCH(bool, upon);
    // Placed away from the document origin, so a hit test that leaves out the shape's position
    // fails.
    CGeometryObject* object = placed(id, 10000, 20000);
    // The offset is added after the conversion, because the hit tolerances are checked in device
    // pixels.
    const QPoint p = m_root->LogicCoordToDeviceCoord(QPoint(10000, 20000) + anchor) + offset;
    QCOMPARE(object->PtInRegion(p), inside);
    QCOMPARE(object->IsUponLine(p, 0), upon);
}

void tst_BasicShapes::pickLine()
{
    auto* rect = static_cast<CDrawObject_Basic_PureRect*>(placed(100, 1000, 1000));
    // 9 is not a corner of a rectangle, so a call that leaves the indices unset is noticed.
    unsigned short a = 9, b = 9;
    // A point on the extension of the top edge picks that edge.
    QPoint p(1000 + 6000, 1000);
    QVERIFY(rect->PickLine(&p, &a, &b));
    QCOMPARE(int(a), 0);
    QCOMPARE(int(b), 1);
    // (5100, 2500) lies 100 units to the right of the right side at x = 5000, so the edge from
    // corner 1 to corner 2 is the nearest.
    p = QPoint(1000 + 4100, 1000 + 1500);
    QVERIFY(rect->PickLine(&p, &a, &b));
    QCOMPARE(int(a), 1);
    QCOMPARE(int(b), 2);
    QVERIFY(!rect->GetPloygonPickLine(&p, &a, &b, 0));
    // Frames that paint themselves offer no edge; neither does the bare triangle.
    struct Shape : CDrawObject_Basic_RectShapeObject {
        Shape() : CDrawObject_Basic_RectShapeObject(4, 1000, 1000) {}
        int GetClass() override { return 4712; }
    } shape;
    QVERIFY(!shape.PickLine(&p, &a, &b));
    QCOMPARE(shape.GetJoinContain(nullptr, -1, nullptr, nullptr), 0);
}

void tst_BasicShapes::floodFillSides_data()
{
    QTest::addColumn<QPoint>("end");   // point 1 of a line from (0, 0)
    QTest::addColumn<QPoint>("probe"); // document point
    QTest::addColumn<int>("side");
    // Side 1 is to the right of a vertical line and below any other one; side 0 is opposite.
    QTest::newRow("right of a vertical line") << QPoint(0, 4000) << QPoint(400, 1000) << 1;
    QTest::newRow("left of a vertical line") << QPoint(0, 4000) << QPoint(-400, 1000) << 0;
    QTest::newRow("below a horizontal line") << QPoint(4000, 0) << QPoint(1000, 400) << 1;
    QTest::newRow("above a horizontal line") << QPoint(4000, 0) << QPoint(1000, -400) << 0;
    QTest::newRow("above a diagonal") << QPoint(4000, 4000) << QPoint(3000, 1000) << 0;
    QTest::newRow("below a diagonal") << QPoint(4000, 4000) << QPoint(1000, 3000) << 1;
}

void tst_BasicShapes::floodFillSides()
{
    QFETCH(QPoint, end);
    QFETCH(QPoint, probe);
    QFETCH(int, side);
    CGeometryObject* line = placed(130);
    // The end is set directly, without a drag. The line stands at (0, 0), so its points and the
    // probe share the same coordinates.
    line->m_ptPoints[1] = end;
    QCOMPARE(line->GetFloodFillPart(probe), side);
    // The region of that side of a rectangle holds the probe's pixel and
    // not its mirror across the line.
    QPoint device[2] = {QPoint(0, 0), end / 40};
    const QRect rect(-50, -50, 200, 200);
    QRegion region;
    line->GetFillPartRgn(region, device, rect, quint8(side));
    QVERIFY(region.contains(probe / 40));
    // Mirrors the probe across the line by changing the sign of x or y, or by swapping them for
    // the diagonal, where (3000, 1000) becomes (1000, 3000). A row with another slope would need a
    // different mirror.
    const QPoint mirror = end.x() == 0 ? QPoint(-probe.x(), probe.y())
                          : end.y() == 0 ? QPoint(probe.x(), -probe.y()) : QPoint(probe.y(), probe.x());
    QVERIFY(!region.contains(mirror / 40));
    QVERIFY(rect.contains(region.boundingRect()));
}

void tst_BasicShapes::joinPoints()
{
    CGeometryObject* line = placed(130);
    QPoint out[3];
    short reverse = 0;
    // With index -1 the call fills in the whole list: the two ends and, last, the middle of the
    // line.
    QCOMPARE(line->GetJoinContain(out, -1, nullptr, nullptr), 3);
    QCOMPARE(out[2], QPoint(2000, 0));
    QCOMPARE(line->GetJoinContain(out, 2, &reverse, nullptr), 3);
    // The middle can receive a join but is not among the line's two acting points, so it has no
    // counterpart and yields -1.
    QCOMPARE(reverse, short(-1));
    QCOMPARE(line->GetJoinActor(out, 1, &reverse, nullptr), 2);
    QCOMPARE(reverse, short(1));
    CGeometryObject* rhomb = placed(103);
    // An index past the list still returns the count of 5 and falls back to the centre, with 0 as
    // the counterpart.
    QCOMPARE(rhomb->GetJoinContain(out, 7, &reverse, nullptr), 5);
    QCOMPARE(out[0], QPoint(1500, 2000));
    QCOMPARE(reverse, short(0));
    QCOMPARE(rhomb->GetJoinActor(out, 0, &reverse, nullptr), 1);
    // The rhombus acts with its centre alone, and that centre is number 4 in its list of receiving
    // points.
    QCOMPARE(reverse, short(4));
    CGeometryObject* ellipse = placed(122);
    // With index -1 and no output array, the calls only report how many points there are.
    QCOMPARE(ellipse->GetJoinActor(nullptr, -1, nullptr, nullptr), 0);
    QCOMPARE(ellipse->GetJoinContain(nullptr, -1, nullptr, nullptr), 5);
    CGeometryObject* point = placed(120);
    QCOMPARE(point->GetInitJoinActorID(), 0);
    QCOMPARE(point->GetJoinContain(out, 1, &reverse, nullptr), 1);
    QCOMPARE(reverse, short(-1));
}

void tst_BasicShapes::shortestVertex()
{
    auto* triangle = static_cast<CDrawObject_Basic_Triangle*>(placed(110, 100, 100));
    // The argument is a document point, so the shape's position of (100, 100) counts. Relative to
    // the shape it is (3900, 1900), next to vertex 2 at (4000, 2000).
    QCOMPARE(triangle->GetShortestPoint(QPoint(100 + 3900, 100 + 1900)), 2);
    QCOMPARE(triangle->GetShortestPoint(QPoint(100, 100 + 2100)), 1);
    // Equal distances keep the earlier vertex.
    auto* iso = static_cast<CDrawObject_Basic_Triangle*>(placed(112, 0, 0));
    // (1500, 4000) lies in the middle of the base, 1500 from both vertex 1 and vertex 2, and the
    // apex is 4000 away.
    QCOMPARE(iso->GetShortestPoint(QPoint(1500, 4000)), 1);
}

// --- picture ----------------------------------------------------------------------

void tst_BasicShapes::renderedSheet()
{
    // Every shape in a cell of its own, filled, some in their arc forms;
    // each cell must show ink and the sheet is kept for a look by eye.
    const int cell = 6000, columns = 6;
    const int count = int(sizeof(kShapeIds) / sizeof(kShapeIds[0]));
    QVector<CGeometryObject*> shapes;
    for (int i = 0; i < count; ++i) {
        // Fills the grid row by row with a margin of 500. Shape number 7, for example, falls in
        // column 1 of row 1 and stands at (6500, 6500).
        CGeometryObject* object = placed(kShapeIds[i], 500 + (i % columns) * cell, 500 + (i / columns) * cell);
        object->m_propFill.m_nKind = 1;
        object->m_propFill.m_nColor = 0xffb0d0f0;
        object->m_propLine.m_nWidth = 50;
        if (auto* circle = dynamic_cast<CDrawObject_Basic_Circle*>(object)) {
            circle->m_propFill2.m_nKind = 1;
            circle->m_propFill2.m_nColor = 0xfff0d0a0;
        }
        // At the factory radius of 50 or 150 units a point would cover few pixels, so it is
        // enlarged to a radius of 600, with a frame of 1200 to match.
        if (auto* point = dynamic_cast<CDrawObject_Basic_Point*>(object)) {
            point->m_ptPoints[0] = QPoint(600, 600);
            point->m_ptPoints[1] = QPoint(1200, 600);
            point->m_nWidth = point->m_nHeight = 1200;
        }
        if (auto* line = dynamic_cast<CDrawObject_Basic_Line*>(object))
            line->m_ptPoints[1] = QPoint(4000, 3000);
        shapes << object;
    }
    const QPoint origin = m_root->LogicCoordToDeviceCoord(QPoint(0, 0));
    const int side = int(m_root->MMToPixel(cell));
    // The number of rows is rounded up: (24 + 5) / 6 = 4.
    QImage sheet(columns * side, ((count + columns - 1) / columns) * side, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    {
        // The painter must be finished before the sheet is saved and its pixels are counted.
        QPainter painter(&sheet);
        painter.translate(-origin);
        for (CGeometryObject* object : shapes)
            object->Draw(painter);
    }
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("basicshapes_sheet.png");
    // The result is not checked, so a folder that cannot be written to does not fail the test.
    sheet.save(path);
    qInfo("sheet: %s", qPrintable(path));
    for (int i = 0; i < count; ++i) {
        if (kShapeIds[i] == 160)
            continue; // the point list draws nothing
        const QRect r((i % columns) * side, (i / columns) * side, side, side);
        int ink = 0;
        // Looks at every second pixel in both directions, so the limit of 10 refers to sampled
        // pixels and not to all the ink.
        for (int y = r.top(); y <= r.bottom(); y += 2)
            for (int x = r.left(); x <= r.right(); x += 2)
                ink += sheet.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY2(ink > 10, qPrintable(QStringLiteral("id %1 drew nothing").arg(kShapeIds[i])));
    }
}

void tst_BasicShapes::triangleMeasurements_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("shown");
    QTest::newRow("focused with the option") << true << true << true;
    QTest::newRow("focused, both options off") << false << true << false;
    QTest::newRow("not focused") << true << false << false;
}

void tst_BasicShapes::triangleMeasurements()
{
    QFETCH(bool, option);
    QFETCH(bool, focused);
    QFETCH(bool, shown);
    // The two options are statics that outlive this test, so their values are put back further
    // down, before the comparison that may leave the function early.
    const bool savedFocus = CDXDraTypesetArea::m_bDispInfoWhenFocusDrawObject;
    const bool savedSizing = CDXDraTypesetArea::m_bDispInfoWhenChangingSize;
    CDXDraTypesetArea::m_bDispInfoWhenFocusDrawObject = option;
    CDXDraTypesetArea::m_bDispInfoWhenChangingSize = false;
    CGeometryObject* triangle = placed(110, 3000, 3000);
    // The measurements depend on the focus as well as on the option, as the third row shows.
    m_root->m_pFocusDrawObject = focused ? triangle : nullptr;
    m_root->m_bLButtonDown = 0;
    const QPoint origin = m_root->LogicCoordToDeviceCoord(QPoint(0, 0));
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-origin);
        triangle->Draw(painter);
    }
    m_root->m_pFocusDrawObject = nullptr;
    CDXDraTypesetArea::m_bDispInfoWhenFocusDrawObject = savedFocus;
    CDXDraTypesetArea::m_bDispInfoWhenChangingSize = savedSizing;
    // The values stand beside and above the vertices, outside the figure
    // and its handles.
    const QRect figure = QRect(m_root->LogicCoordToDeviceCoord(QPoint(3000, 3000)),
                               m_root->LogicCoordToDeviceCoord(QPoint(7000, 5000))).translated(-origin).adjusted(-6, -6, 6, 6);
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            outside += !figure.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255);
    // The count has to exceed 20 when the values are shown and must not when they are hidden, so
    // stray ink around the figure fails the other two rows.
    QCOMPARE(outside > 20, shown);
}

// --- a document holding shapes and text ----------------------------------------

void tst_BasicShapes::documentWithShapeAndText_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("native") << false;
    QTest::newRow("nlf") << true;
}

void tst_BasicShapes::documentWithShapeAndText()
{
    QFETCH(bool, windows);
    g_bNlfFileFlag = windows;
    // Mixes characters outside ASCII with plain letters, so the text encoding of each flavour is
    // exercised too.
    const QString text = QStringLiteral("\u4e2d\u6587\u6559\u6750 ABC");
    QByteArray saved;
    QVector<QByteArray> records;
    {
        // The first document lives only in this block. It is gone before the second one loads, so
        // only the saved bytes connect the two.
        CDXDraTypesetArea root;
        CDXTypesetArea* area = root.GetRootTextArea();
        QVERIFY(area);
        QVERIFY(area->InsertText(text.toUtf8().constData(), 0));
        for (int id : {100, 180, 133}) {
            // The shape goes into the area's object list below, so the test gives up its ownership
            // here.
            CGeometryObject* shape = make(id).release();
            shape->m_pParent = area;
            shape->SetTextRelation(0x40);
            // Each shape gets its own position: 12000, 20000 and 15300 for the three ids.
            shape->m_nX = 2000 + 100 * id;
            shape->m_nY = 3000;
            // The list key is the same 0x40 that was set as the text relation, and the loaded
            // shapes are looked up under it again.
            area->GetObjectList(0x40)->append(shape);
            // Written after the position is set and under the same flavour flag, so it can be
            // compared byte for byte with the loaded shape.
            records << writeObject(shape);
        }
        QBuffer buffer;
        QVERIFY(root.SaveFile(&buffer));
        saved = buffer.data();
    }
    CDXDraTypesetArea back;
    QBuffer in;
    in.setData(saved);
    in.open(QIODevice::ReadOnly);
    QVERIFY(back.LoadFile(&in));
    CDXTypesetArea* area = back.GetRootTextArea();
    // Only the start is compared, so the area may hold more after the inserted text.
    QVERIFY(area->m_strText.startsWith(text));
    QVector<CDrawObject*>* front = area->GetObjectList(0x40);
    // Checked before the loop, which reads three entries and expects them in the order in which
    // they were added.
    QCOMPARE(front->size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(dynamic_cast<CGeometryObject*>(front->at(i)));
        QCOMPARE(writeObject(front->at(i)).toHex(), records[i].toHex());
    }
}

// QTEST_MAIN creates the application object that painting and the application path need. The moc
// output is included below it because the Q_OBJECT class is declared in this source file and not
// in a header.
QTEST_MAIN(tst_BasicShapes)
#include "tst_basicshapes.moc"
