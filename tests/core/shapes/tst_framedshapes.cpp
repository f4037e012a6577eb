// Framed shapes: records in both file flavours, outlines and handle drags,
// hit tests, join points, writing-grid layout and reference sheets.
#include "../foundation/objects/objecttestutil.h"
#include "../../common/recordingpainter.h"
#include "../../common/referenceimage.h"
#include "../../common/testfonts.h"

#include "dialogs/propertytianziframe.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometryhelpers.h"
#include "layout/typesetarea.h"
#include "properties/objectpropertysheet.h"
#include "properties/propertyfill.h"
#include "properties/propertyfont.h"
#include "properties/propertyline.h"
#include "shapes/framedshapes.h"
#include "shapes/lineshape.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

using Points = QVector<QPoint>;

// Every id the framed families make, with its factory size.
struct FactoryRow
{
    // The number handed to the factory. It may differ from the class number the built object
    // reports: 45500 is asked for and 5600 answers.
    int id;
    // What GetClass returns on the built object. Records are read back into an object made from
    // this number, so the round trip also works for the ids that only exist as factory requests.
    int answered;
    // The number of defining points, handles included. The first four are the corners for the
    // frame-based shapes, and handles start at index 4. The round trip shifts the point at index
    // points - 1, so this count must be at least 1.
    int points;
    // Width and height in units of 0.01 mm: 3000 by 2000 is a frame of 30 by 20 mm.
    int width;
    int height;
};
// factoryRecords looks its row up in this table by id, and its data function makes two rows from
// each entry, one per file flavour. An id must therefore appear once: with a duplicate the search
// would stop at the first entry and check the second against the wrong sizes. A new framed class
// is covered by adding one entry here.
const FactoryRow kFramedIds[] = {
    {2601, 2601, 4, 3000, 2000}, {2602, 2602, 4, 3000, 2000}, {2603, 2603, 4, 3000, 2000},
    {2604, 2604, 4, 3000, 2000}, {2605, 2605, 4, 2000, 2000}, {2606, 2606, 4, 2000, 2000},
    {2607, 2607, 4, 2000, 2000}, {2608, 2608, 4, 2000, 2000}, {2609, 2609, 4, 2000, 2000},
    {2610, 2610, 4, 2000, 2000}, {2611, 2611, 4, 3000, 2000}, {2612, 2612, 4, 3000, 2000},
    {2613, 2613, 4, 2000, 2000}, {2614, 2614, 4, 2000, 2000}, {2615, 2615, 4, 2000, 2000},
    {2616, 2616, 4, 2000, 2000}, {2617, 2617, 4, 2000, 2000}, {2618, 2618, 4, 2000, 2000},
    {2619, 2619, 4, 2000, 2000}, {2620, 2620, 4, 2000, 2000}, {2621, 2621, 4, 2000, 2000},
    {2622, 2622, 4, 2000, 2000}, {2623, 2623, 4, 2000, 2000}, {2624, 2624, 4, 2000, 2000},
    {2625, 2625, 4, 2000, 1000}, {2626, 2626, 4, 2000, 2000}, {2627, 2627, 4, 2000, 2000},
    {2628, 2628, 4, 2000, 2000}, {2680, 2680, 6, 500, 2000},  {2681, 2681, 6, 500, 2000},
    {2682, 2682, 6, 1000, 2000}, {2683, 2683, 5, 500, 2000},  {2684, 2684, 5, 500, 2000},
    {2685, 2685, 6, 2000, 2000}, {2700, 2700, 5, 3000, 2000}, {2701, 2701, 5, 3000, 2000},
    {2702, 2702, 5, 3000, 2000}, {2703, 2703, 5, 3000, 2000}, {2704, 2704, 5, 3000, 2000},
    {2705, 2705, 5, 3000, 2000}, {2706, 2706, 6, 3000, 2000}, {2707, 2707, 5, 3000, 2000},
    {2708, 2708, 5, 3000, 2000}, {2709, 2709, 7, 3000, 2000}, {2710, 2710, 7, 3000, 2000},
    {2711, 2711, 7, 2000, 3000}, {2712, 2712, 7, 2000, 3000}, {2713, 2713, 7, 3000, 2000},
    {2714, 2714, 7, 3000, 2000}, {2715, 2715, 6, 3000, 2000}, {2716, 2716, 6, 3000, 2000},
    {2717, 2717, 6, 3000, 2000}, {2718, 2718, 5, 3000, 2000}, {2719, 2719, 6, 3000, 2000},
    {2720, 2720, 7, 3000, 2000}, {2721, 2721, 5, 3000, 2000}, {2722, 2722, 4, 3000, 2000},
    {2723, 2723, 4, 3000, 2000}, {2724, 2724, 5, 3000, 2000}, {2725, 2725, 5, 3000, 2000},
    {2731, 2731, 4, 3000, 1500}, {2732, 2732, 4, 3000, 1500}, {2733, 2733, 4, 3000, 1500},
    {2734, 2734, 4, 3000, 2000}, {2735, 2735, 5, 3000, 1500}, {2736, 2736, 6, 3000, 1500},
    {2801, 2801, 10, 3000, 2000}, {2802, 2802, 9, 3000, 2000}, {2803, 2803, 10, 3000, 2000},
    {2804, 2804, 12, 3000, 2000}, {2805, 2805, 5, 3000, 2000}, {2806, 2806, 5, 3000, 2000},
    {5600, 5600, 4, 8000, 1000}, {5601, 5601, 4, 8000, 1000}, {45500, 5600, 4, 8000, 1000},
    {45501, 5601, 4, 8000, 1000},
};

// Builds an object without parent or position, which is enough for records, property pages and
// direct calls of the drawing routines. The caller owns the result. It is null when the cast to
// CGeometryObject fails, so a test that doubts the id checks it before use.
std::unique_ptr<CGeometryObject> make(int id)
{
    return std::unique_ptr<CGeometryObject>(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
}

// Takes a copy, so a list kept from before a drag does not change when the object's own array is
// written. The zero-extent test depends on that for its before and after comparison.
Points pointsOf(const QPoint* p, int n) { return Points(p, p + n); }

// The outline of a vertex-list shape for its working points.
Points outlineOf(CGeometryObject* object)
{
    // GetPathPoint writes into a buffer given by the caller and returns how many vertices it
    // wrote, so the buffer is sized for the largest count and trimmed afterwards. Two class
    // families have such a method without sharing it through the base, hence the two casts.
    QVector<QPoint> out(CGeometryObject::kMaxPoints);
    int n = 0;
    if (auto* path = dynamic_cast<CDrawObject_Abstract_LinePathRect*>(object))
        n = path->GetPathPoint(object->m_ptWorkPoints, out.data());
    else if (auto* band = dynamic_cast<CDrawObject_LineShapeRectObject*>(object))
        n = band->GetPathPoint(object->m_ptWorkPoints, out.data());
    // With n left at 0, because the object belongs to neither family or its frame has no extent,
    // this gives an empty list.
    return Points(out.constData(), out.constData() + n);
}

// Turns a vertex list into text for failure messages. The lists are compared with a plain equality
// test, which alone would not show which vertex is off.
QString describe(const Points& points)
{
    QStringList parts;
    for (const QPoint& p : points)
        parts << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return parts.join(QStringLiteral(", "));
}

} // namespace

// Each data row runs between init and cleanup, so a row starts with a new document root, an empty
// object store and reset global flags. Objects that need a position, a hit test or a drag come
// from placed and live in m_owned. Tests on records and property pages make free-standing objects
// with make and own them locally.
class tst_FramedShapes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void factoryRecords_data();
    void factoryRecords();
    void turnedClassesStoreTurnedPoints_data();
    void turnedClassesStoreTurnedPoints();
    void gridBlockFixture_data();
    void gridBlockFixture();
    void gridUnknownSubBlock();

    void outlines_data();
    void outlines();
    void handleDrags_data();
    void handleDrags();
    void turnedArrowDrags_data();
    void turnedArrowDrags();
    void fourWayArrowKeepsItsLook();
    void bandOutlines_data();
    void bandOutlines();
    void bandEndKeepsWidth();
    void zeroExtentFrames_data();
    void zeroExtentFrames();

    void hitTests_data();
    void hitTests();
    void documentCurveIsNoOutline();
    void rotatedPathRegion();
    void turnedOutlines_data();
    void turnedOutlines();
    void pickPoints();
    void joins_data();
    void joins();
    void multiDocumentPages();
    void stripedArrowFillsWithItsOwnRecord();

    void gridLayout_data();
    void gridLayout();
    void gridGuideLines_data();
    void gridGuideLines();
    void gridTextsTheWindowsFlavourCannotHold();
    void toolboxArmsTheShapes_data();
    void toolboxArmsTheShapes();
    void pageLists_data();
    void pageLists();
    void gridPagesExchangeTheirRecords();

    void referenceSheets_data();
    void referenceSheets();

private:
    // Returns a borrowed pointer: the object belongs to m_owned and dies in cleanup. Coordinates
    // are in 0.01 mm. The result is null when the factory builds nothing for the id.
    CGeometryObject* placed(int id, int x = 0, int y = 0);
    // One handle drag as the mouse gives it: working points taken from the
    // defining points, the drag applied, the change committed.
    void drag(CGeometryObject* object, int handle, QPoint delta, bool commit = true);

    // The root converts between page and device coordinates, and it also carries the zoom and the
    // focus pointer. The area below points to it, so it must be the last of the three to go.
    std::unique_ptr<CDXDraTypesetArea> m_root;
    // The parent of the objects that placed makes. They hold it as a raw pointer, so it has to
    // outlive them.
    std::unique_ptr<CTestArea> m_area;
    // Holds the objects through pointers, so the addresses handed out by placed stay valid while
    // the vector grows. That matters where one test places several objects, as the reference
    // sheets do.
    std::vector<std::unique_ptr<CGeometryObject>> m_owned;
};

void tst_FramedShapes::init()
{
    // Both flags are globals shared by all reading and writing code. The second is raised while a
    // record is read and several tests check its value, so a state left over from an earlier row
    // would give a wrong answer.
    g_bNlfFileFlag = false;
    g_bMissingHigherInfo = false;
    m_root.reset(new CDXDraTypesetArea);
    // Without a gap and with a page of 1000 by 1000 mm, the positions and enlarged frames used
    // here stay well inside one page, and no page break enters the coordinate conversions.
    m_root->m_nPageGap = 0;
    m_root->m_nPageWidth = 100000;
    m_root->m_nPageHeight = 100000;
    m_area.reset(new CTestArea);
    m_area->m_nAnchorLine = -1;
    m_area->m_pParent = m_root.get();
    // The handle being dragged is a static member shared by all objects, with -1 for none. The
    // same goes for the drag-outline flag, which changes what is drawn.
    CGeometryObject::m_nDragType = -1;
    CGeometryObject::m_bDrawDragShape = false;
}

void tst_FramedShapes::cleanup()
{
    // The root may still hold a pointer to an object about to be deleted, so it is cleared first.
    // Then the order runs from the dependent to the independent: objects, the area they point to,
    // and the root the area points to.
    m_root->m_pFocusDrawObject = nullptr;
    m_owned.clear();
    m_area.reset();
    m_root.reset();
    // A test that fails at a check returns at once and leaves its flags set. Resetting them here,
    // and not at the end of each test, covers that path too.
    g_bNlfFileFlag = false;
    CGeometryObject::m_nDragType = -1;
    CGeometryObject::m_bDrawDragShape = false;
}

CGeometryObject* tst_FramedShapes::placed(int id, int x, int y)
{
    std::unique_ptr<CGeometryObject> object = make(id);
    if (!object)
        return nullptr;
    // The object needs its parent before coordinates can be converted for hit tests and drawing.
    // This is a plain pointer and passes no ownership.
    object->m_pParent = m_area.get();
    object->m_nAnchorLine = -1;
    object->m_nX = x;
    object->m_nY = y;
    // The same value selects the object list in the test of grid texts, where the grids are
    // appended to GetObjectList(0x40).
    object->SetTextRelation(0x40);
    // After the move the local pointer is empty, so the address has to be taken from the stored
    // element.
    m_owned.push_back(std::move(object));
    return m_owned.back().get();
}

void tst_FramedShapes::drag(CGeometryObject* object, int handle, QPoint delta, bool commit)
{
    // The order is fixed: the static drag type tells ChangingPos which handle moves, and InitPt1
    // copies the defining points to the working points that ChangingPos then changes. ChangePos
    // takes the result over into the defining points and the frame. Without the commit the drag
    // shows in m_ptWorkPoints alone, and the next InitPt1 discards it.
    CGeometryObject::m_nDragType = handle;
    object->InitPt1();
    object->ChangingPos(delta.x(), delta.y());
    if (commit)
        object->ChangePos();
    // Later calls on any object read the same static member, so the drag type must not outlive the
    // drag.
    CGeometryObject::m_nDragType = -1;
}

// --- records --------------------------------------------------------------------------------

void tst_FramedShapes::factoryRecords_data()
{
    // The row carries just the id and the flavour. The expected sizes are looked up again in the
    // table by the test itself, so they are written down once.
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    for (const FactoryRow& row : kFramedIds) {
        // The flavour becomes part of the row name, as in "2700 nlf" and "2700 native", so a
        // failure tells at once which of the two record forms broke.
        for (bool windows : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(row.id).arg(windows ? "nlf" : "native")))
                << row.id << windows;
    }
}

void tst_FramedShapes::factoryRecords()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    // The search succeeds for each row because the ids come from this very table. The result is
    // used without a check against the end.
    const FactoryRow* row = std::find_if(std::begin(kFramedIds), std::end(kFramedIds),
                                         [id](const FactoryRow& r) { return r.id == id; });
    // Set before the object is made and kept for the whole row: writing, reading and cloning must
    // agree on the flavour. Cleanup puts it back.
    g_bNlfFileFlag = windows;
    std::unique_ptr<CGeometryObject> object = make(id);
    QVERIFY2(object, "the factory builds the class");
    QCOMPARE(object->GetClass(), row->answered);
    QCOMPARE(int(object->m_nPointCount), row->points);
    QCOMPARE(QSize(object->m_nWidth, object->m_nHeight), QSize(row->width, row->height));

    // Away from the defaults, so that a field that is not read shows.
    object->m_nX = 1234;
    // A negative coordinate shows whether the sign survives the record.
    object->m_nY = -56;
    object->m_propLine.m_nColor = 0xff112233;
    object->m_propFill.m_nKind = 1;
    object->m_propFill.m_nColor = 0xff445566;
    // Moves the last defining point, which for classes with handles is the last handle. A reader
    // that stops one point short, or recomputes handles from the frame, then yields other bytes.
    object->m_ptPoints[object->m_nPointCount - 1] += QPoint(7, 9);
    // The writing grids carry data of their own besides the common record, so these fields need
    // values away from their defaults as well.
    if (auto* grid = dynamic_cast<CDrawObject_Art_TianZiFrame*>(object.get())) {
        grid->m_strText = QStringLiteral("田字格写字");
        grid->m_byRows = 2;
        grid->m_propInnerLine.m_nColor = 0xffcc0000;
        grid->m_fontDescr.m_nColor = 0xff0000cc;
    }
    // The object is written, read into a second object and written again. Equal bytes mean that no
    // written field was lost in reading, without naming each field. A field that is never written
    // would pass unseen, so m_nX is compared on its own afterwards. The hex form makes a
    // difference readable in the failure message.
    const QByteArray first = writeObject(object.get());
    // Uses the answered number, as a reader would: for 45500 the record belongs to class 5600.
    std::unique_ptr<CGeometryObject> back = make(row->answered);
    QVERIFY(readObject(back.get(), first));
    QVERIFY2(!g_bMissingHigherInfo, "every block of the record is known");
    QCOMPARE(writeObject(back.get()).toHex(), first.toHex());
    QCOMPARE(back->m_nX, 1234);
    // The clone is taken from the object that was read, so it must carry over the read state and
    // not the factory's defaults.
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(back.get()));
    QCOMPARE(writeObject(copy.get()).toHex(), first.toHex());
}

void tst_FramedShapes::turnedClassesStoreTurnedPoints_data()
{
    // The lists are compared point by point, so their order matters: index 0 of a turned class is
    // the bottom-right corner, and the handles follow from index 4.
    QTest::addColumn<int>("id");
    QTest::addColumn<Points>("points");
    // Each point of the w by h twin at (x, y) stands at (w - x, h - y).
    QTest::newRow("left arrow") << 2701 << Points{{3000, 2000}, {0, 2000}, {0, 0}, {3000, 0}, {750, 1500}};
    // The up arrow's handle stands at (750, 500) in a frame of 3000 by 2000, so here it is (3000 -
    // 750, 2000 - 500) = (2250, 1500).
    QTest::newRow("down arrow") << 2703 << Points{{3000, 2000}, {0, 2000}, {0, 0}, {3000, 0}, {2250, 1500}};
    QTest::newRow("left callout") << 2710
                                  << Points{{3000, 2000}, {0, 2000}, {0, 0}, {3000, 0}, {750, 1250}, {1500, 2000}, {0, 1500}};
    // The frame is 2000 wide and 3000 high. The up callout's handles (750, 750), (500, 0) and (0,
    // 1500) become (1250, 2250), (1500, 3000) and (2000, 1500).
    QTest::newRow("down callout") << 2712
                                  << Points{{2000, 3000}, {0, 3000}, {0, 0}, {2000, 0}, {1250, 2250}, {1500, 3000}, {2000, 1500}};
}

void tst_FramedShapes::turnedClassesStoreTurnedPoints()
{
    QFETCH(int, id);
    QFETCH(Points, points);
    std::unique_ptr<CGeometryObject> object = make(id);
    QCOMPARE(pointsOf(object->m_ptPoints, object->m_nPointCount), points);
    // The record holds them in that order, and gives them back so.
    const QByteArray record = writeObject(object.get());
    // A new object already has the expected points from the factory. Its first point is wiped
    // before reading, so the comparison fails if the record does not bring (3000, 2000) back.
    std::unique_ptr<CGeometryObject> back = make(id);
    back->m_ptPoints[0] = QPoint();
    QVERIFY(readObject(back.get(), record));
    QCOMPARE(pointsOf(back->m_ptPoints, back->m_nPointCount), points);
}

void tst_FramedShapes::gridBlockFixture_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QByteArray>("text");
    // The native flavour counts bytes, not characters: three UTF-16 code units of two bytes give
    // the length 6, and no padding follows.
    QTest::newRow("native") << false << Bytes().u32(6).u16(0x7530).u16(0x5b57).u16(0x683c).data();
    // GBK of 田字格 with the flavour's length byte 2n + 1 and its padding.
    QTest::newRow("nlf") << true << Bytes().u8(7).u8(0xcc).u8(0xef).u8(0xd7).u8(0xd6).u8(0xb8).u8(0xf1).u8(0).data();
}

// Block 5500 in the derived-property block: the text in the flavour in
// force, the rows as one byte, the inner line record, the font record.
void tst_FramedShapes::gridBlockFixture()
{
    QFETCH(bool, windows);
    QFETCH(QByteArray, text);
    // The flavour must be set before anything is written. The expected bytes below are partly
    // produced by the line and font records' own Write, which runs under the same flag as the
    // grid's record.
    g_bNlfFileFlag = windows;
    std::unique_ptr<CGeometryObject> object = make(5600);
    auto* grid = static_cast<CDrawObject_Art_TianZiFrame*>(object.get());
    grid->m_strText = QStringLiteral("田字格");
    grid->m_byRows = 3;
    grid->m_propInnerLine.m_nColor = 0xff00aa00;
    grid->m_fontDescr.m_nColor = 0xff0000ff;
    QBuffer records;
    records.open(QIODevice::WriteOnly);
    // The inner line comes before the font in the block, so the two records are written into one
    // buffer in that order. The fixture thus checks the block's layout and leaves the inside of
    // these two records to their own code.
    grid->m_propInnerLine.Write(&records);
    grid->m_fontDescr.Write(&records);
    const QByteArray payload = Bytes().raw(text).u8(3).raw(records.data());
    const QByteArray block = Bytes().block(DX_TAG_WRITING_GRID, payload);

    const QByteArray record = writeObject(grid);
    const QByteArray expected = Bytes().block(2000, Bytes().raw(block).end());
    // The derived-property block starts at byte 20 of the record. It wraps the grid's own block
    // and is closed by an end mark, and the comparison covers all of it, headers included.
    QVERIFY2(record.mid(20, expected.size()) == expected, qPrintable(record.mid(20, expected.size()).toHex()));

    // The fixture read into a new grid.
    std::unique_ptr<CGeometryObject> back = make(5600);
    auto* read = static_cast<CDrawObject_Art_TianZiFrame*>(back.get());
    QBuffer in;
    in.setData(payload);
    in.open(QIODevice::ReadOnly);
    // The loader receives the payload alone, with the tag and the length as arguments, because the
    // block header has already been consumed by its caller.
    QVERIFY(read->OnLoadDeriveProperty(&in, DX_TAG_WRITING_GRID, quint32(payload.size())));
    QCOMPARE(read->m_strText, QStringLiteral("田字格"));
    QCOMPARE(int(read->m_byRows), 3);
    QCOMPARE(read->m_propInnerLine.m_nColor, 0xff00aa00u);
    // The test never sets this style. It is the value a new grid gives its inner line, and it has
    // to come through the record unchanged.
    QCOMPARE(read->m_propInnerLine.m_nStyle, 2);
    QCOMPARE(read->m_fontDescr.m_nColor, 0xff0000ffu);
    // A block cut inside its font record leaves the grid as it was.
    in.close();
    // QBuffer ignores setData while it is open, so it is closed first and opened again for the
    // shortened data.
    in.setData(payload.left(payload.size() - 10));
    in.open(QIODevice::ReadOnly);
    // The marker differs from the text in the payload. The text stands at the front of the block
    // and is complete even in the cut data, so a loader that assigned fields as it read them would
    // overwrite the marker before it noticed the missing end.
    read->m_strText = QStringLiteral("字");
    QVERIFY(!read->OnLoadDeriveProperty(&in, DX_TAG_WRITING_GRID, quint32(payload.size() - 10)));
    QCOMPARE(read->m_strText, QStringLiteral("字"));
}

void tst_FramedShapes::gridUnknownSubBlock()
{
    // A grid record whose sub-block carries another tag than 5500.
    std::unique_ptr<CGeometryObject> written = make(5600);
    static_cast<CDrawObject_Art_TianZiFrame*>(written.get())->m_strText = QStringLiteral("字");
    written->m_nX = 100;
    // The record is written normally and then patched, so that everything but the tag is valid.
    // The new tag has the same two bytes, which leaves all lengths and offsets as they were.
    QByteArray record = writeObject(written.get());
    const QByteArray tag = Bytes().u16(DX_TAG_WRITING_GRID).data();
    // Confirms that the patch below hits the tag: the outer block begins at byte 20 and its header
    // takes six bytes, so the inner tag stands at byte 26. If the layout before it changes, this
    // check fails instead of the patch damaging some other field.
    QCOMPARE(record.mid(26, 2), tag);
    record.replace(26, 2, Bytes().u16(5501).data());
    std::unique_ptr<CGeometryObject> grid = make(5600);
    // Reading still succeeds. An unknown sub-block is skipped by its length and reported through
    // the global flag, so a record with additions stays readable.
    QVERIFY(readObject(grid.get(), record));
    QVERIFY2(g_bMissingHigherInfo, "a sub-block of a newer version is reported");
    auto* read = static_cast<CDrawObject_Art_TianZiFrame*>(grid.get());
    // The skipped block held the text and the rows, so the grid keeps a new grid's values: no
    // text, one row, inner line style 2. The position belongs to the common part of the record and
    // is read as usual.
    QCOMPARE(read->m_strText, QString());
    QCOMPARE(int(read->m_byRows), 1);
    QCOMPARE(read->m_propInnerLine.m_nStyle, 2);
    QCOMPARE(grid->m_nX, 100);
}

// --- outlines and drags ------------------------------------------------------------------------

void tst_FramedShapes::outlines_data()
{
    QTest::addColumn<int>("id");
    // The index of the dragged point, or -1 to look at the shape as the factory made it.
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    // Closed vertex lists: the last vertex repeats the first. The comparison is exact, so the
    // rounding of the integer formulas is part of the expectation.
    QTest::addColumn<Points>("outline");
    // Vertices from the shapes' formulas at the factory size, and after one
    // handle drag (a limit reached where the name says so).
    QTest::newRow("right arrow") << 2700 << -1 << QPoint(0, 0)
        << Points{{0, 500}, {2250, 500}, {2250, 0}, {3000, 1000}, {2250, 2000}, {2250, 1500}, {0, 1500}, {0, 500}};
    // The handle would land at 2250 + 3000 = 5250 and is held 150 before the tip, at 2850. The
    // shaft height does not change, since the drag has no vertical part.
    QTest::newRow("right arrow, handle past the tip") << 2700 << 4 << QPoint(3000, 0)
        << Points{{0, 500}, {2850, 500}, {2850, 0}, {3000, 1000}, {2850, 2000}, {2850, 1500}, {0, 1500}, {0, 500}};
    QTest::newRow("up arrow") << 2702 << -1 << QPoint(0, 0)
        << Points{{0, 500}, {1500, 0}, {3000, 500}, {2250, 500}, {2250, 2000}, {750, 2000}, {750, 500}, {0, 500}};
    // One handle sets two measures. It moves from (750, 500) to (850, 600): the head base drops to
    // 600 and the shaft runs from 850 to its mirror image 3000 - 850 = 2150.
    QTest::newRow("up arrow, handle moved") << 2702 << 4 << QPoint(100, 100)
        << Points{{0, 600}, {1500, 0}, {3000, 600}, {2150, 600}, {2150, 2000}, {850, 2000}, {850, 600}, {0, 600}};
    QTest::newRow("left-right arrow") << 2704 << -1 << QPoint(0, 0)
        << Points{{750, 0}, {750, 500}, {2250, 500}, {2250, 0}, {3000, 1000}, {2250, 2000}, {2250, 1500}, {750, 1500}, {750, 2000}, {0, 1000}, {750, 0}};
    // The drag asks for 2250 - 1000 = 1250, left of the middle, and stops at 1500. The left head
    // is the mirror image, so both bases meet there and the shaft has no length. The vertices stay
    // in the list as duplicates.
    QTest::newRow("left-right arrow, handle past the middle") << 2704 << 4 << QPoint(-1000, 0)
        << Points{{1500, 0}, {1500, 500}, {1500, 500}, {1500, 0}, {3000, 1000}, {1500, 2000}, {1500, 1500}, {1500, 1500}, {1500, 2000}, {0, 1000}, {1500, 0}};
    QTest::newRow("up-down arrow") << 2705 << -1 << QPoint(0, 0)
        << Points{{0, 500}, {1500, 0}, {3000, 500}, {2250, 500}, {2250, 1500}, {3000, 1500}, {1500, 2000}, {0, 1500}, {750, 1500}, {750, 500}, {0, 500}};
    QTest::newRow("up-down arrow, handle below the middle") << 2705 << 4 << QPoint(0, 2000)
        << Points{{0, 1000}, {1500, 0}, {3000, 1000}, {2250, 1000}, {2250, 1000}, {3000, 1000}, {1500, 2000}, {0, 1000}, {750, 1000}, {750, 1000}, {0, 1000}};
    QTest::newRow("pentagon") << 2707 << -1 << QPoint(0, 0)
        << Points{{0, 0}, {2250, 0}, {3000, 1000}, {2250, 2000}, {0, 2000}, {0, 0}};
    // The handle is the tip itself. It may pass left of the corners at 2250, which turns the point
    // into a notch, and its vertical motion is dropped: the tip stays on the middle line at 1000.
    QTest::newRow("pentagon, tip left of its corners") << 2707 << 4 << QPoint(-1500, 300)
        << Points{{0, 0}, {2250, 0}, {1500, 1000}, {2250, 2000}, {0, 2000}, {0, 0}};
    QTest::newRow("chevron") << 2708 << -1 << QPoint(0, 0)
        << Points{{0, 0}, {2250, 0}, {3000, 1000}, {2250, 2000}, {0, 2000}, {750, 1000}, {0, 0}};
    // The notch at the tail follows the tip at a fixed distance: 3000 - 2250 = 750 before the
    // drag, 3500 - 2250 = 1250 after it. The tip may leave the frame here.
    QTest::newRow("chevron, tip moved out") << 2708 << 4 << QPoint(500, 0)
        << Points{{0, 0}, {2250, 0}, {3500, 1000}, {2250, 2000}, {0, 2000}, {1250, 1000}, {0, 0}};
    // The notch is as steep as the head: a head 750 long and 1000 high on each side, and a shaft
    // 500 high on each side, give a depth of 750 * 500 / 1000 = 375. In the next row the head has
    // no length and the depth becomes 0.
    QTest::newRow("notched arrow") << 2718 << -1 << QPoint(0, 0)
        << Points{{0, 500}, {2250, 500}, {2250, 0}, {3000, 1000}, {2250, 2000}, {2250, 1500}, {0, 1500}, {375, 1000}, {0, 500}};
    QTest::newRow("notched arrow, handle to the corner") << 2718 << 4 << QPoint(1000, -1000)
        << Points{{0, 0}, {3000, 0}, {3000, 0}, {3000, 1000}, {3000, 2000}, {3000, 2000}, {0, 2000}, {0, 1000}, {0, 0}};
    // The list holds three closed figures one after the other: the arrow body, the stripe from 200
    // to 400 and the stripe from 0 to 100. Each ends where its first vertex is repeated. The body
    // starts at 500, which is also the limit for the handle in the next row.
    QTest::newRow("striped arrow") << 2721 << -1 << QPoint(0, 0)
        << Points{{500, 500}, {2250, 500}, {2250, 0}, {3000, 1000}, {2250, 2000}, {2250, 1500}, {500, 1500}, {500, 500}, {200, 500}, {400, 500}, {400, 1500}, {200, 1500}, {200, 500}, {0, 500}, {100, 500}, {100, 1500}, {0, 1500}, {0, 500}};
    QTest::newRow("striped arrow, handle onto the stripes") << 2721 << 4 << QPoint(-2000, 0)
        << Points{{500, 500}, {500, 500}, {500, 0}, {3000, 1000}, {500, 2000}, {500, 1500}, {500, 1500}, {500, 500}, {200, 500}, {400, 500}, {400, 1500}, {200, 1500}, {200, 500}, {0, 500}, {100, 500}, {100, 1500}, {0, 1500}, {0, 500}};
    QTest::newRow("right callout") << 2709 << -1 << QPoint(0, 0)
        << Points{{0, 0}, {1500, 0}, {1500, 750}, {2250, 750}, {2250, 500}, {3000, 1000}, {2250, 1500}, {2250, 1250}, {1500, 1250}, {1500, 2000}, {0, 2000}, {0, 0}};
    // Handle 5 is the box edge. It would reach 2500 and stops 150 before the head base at 2250,
    // that is at 2100. It moves sideways only, so the 300 downwards has no effect.
    QTest::newRow("right callout, box edge toward the head") << 2709 << 5 << QPoint(1000, 300)
        << Points{{0, 0}, {2100, 0}, {2100, 750}, {2250, 750}, {2250, 500}, {3000, 1000}, {2250, 1500}, {2250, 1250}, {2100, 1250}, {2100, 2000}, {0, 2000}, {0, 0}};
    QTest::newRow("up callout") << 2711 << -1 << QPoint(0, 0)
        << Points{{500, 750}, {1000, 0}, {1500, 750}, {1250, 750}, {1250, 1500}, {2000, 1500}, {2000, 3000}, {0, 3000}, {0, 1500}, {750, 1500}, {750, 750}, {500, 750}};
    QTest::newRow("up callout, box edge above the head base") << 2711 << 6 << QPoint(0, -1000)
        << Points{{500, 750}, {1000, 0}, {1500, 750}, {1250, 750}, {1250, 750}, {2000, 750}, {2000, 3000}, {0, 3000}, {0, 750}, {750, 750}, {750, 750}, {500, 750}};
    QTest::newRow("left-right callout") << 2713 << -1 << QPoint(0, 0)
        << Points{{750, 0}, {2250, 0}, {2250, 750}, {2500, 750}, {2500, 500}, {3000, 1000}, {2500, 1500}, {2500, 1250}, {2250, 1250}, {2250, 2000}, {750, 2000}, {750, 1250}, {500, 1250}, {500, 1500}, {0, 1000}, {500, 500}, {500, 750}, {750, 750}, {750, 0}};
    // The head base would reach the tip at 3000 and stops 100 before it, at 2900. The left head
    // mirrors it at 100.
    QTest::newRow("left-right callout, head base to the tip") << 2713 << 4 << QPoint(500, 0)
        << Points{{750, 0}, {2250, 0}, {2250, 750}, {2900, 750}, {2900, 500}, {3000, 1000}, {2900, 1500}, {2900, 1250}, {2250, 1250}, {2250, 2000}, {750, 2000}, {750, 1250}, {100, 1250}, {100, 1500}, {0, 1000}, {100, 500}, {100, 750}, {750, 750}, {750, 0}};
    QTest::newRow("up-down callout") << 2714 << -1 << QPoint(0, 0)
        << Points{{750, 500}, {1500, 0}, {2250, 500}, {1875, 500}, {1875, 750}, {3000, 750}, {3000, 1250}, {1875, 1250}, {1875, 1500}, {2250, 1500}, {1500, 2000}, {750, 1500}, {1125, 1500}, {1125, 1250}, {0, 1250}, {0, 750}, {1125, 750}, {1125, 500}, {750, 500}};
    QTest::newRow("up-down callout, shaft into the box") << 2714 << 4 << QPoint(0, 500)
        << Points{{750, 750}, {1500, 0}, {2250, 750}, {1875, 750}, {1875, 750}, {3000, 750}, {3000, 1250}, {1875, 1250}, {1875, 1250}, {2250, 1250}, {1500, 2000}, {750, 1250}, {1125, 1250}, {1125, 1250}, {0, 1250}, {0, 750}, {1125, 750}, {1125, 750}, {750, 750}};
    QTest::newRow("four-way callout") << 2720 << -1 << QPoint(0, 0)
        << Points{{1000, 333}, {1500, 0}, {2000, 333}, {1750, 333}, {1750, 500}, {2250, 500}, {2250, 833}, {2500, 833}, {2500, 667}, {3000, 1000}, {2500, 1333}, {2500, 1167}, {2250, 1167}, {2250, 1500}, {1750, 1500}, {1750, 1667}, {2000, 1667}, {1500, 2000}, {1000, 1667}, {1250, 1667}, {1250, 1500}, {750, 1500}, {750, 1167}, {500, 1167}, {500, 1333}, {0, 1000}, {500, 667}, {500, 833}, {750, 833}, {750, 500}, {1250, 500}, {1250, 333}, {1000, 333}};
    QTest::newRow("four-way callout, box edge down") << 2720 << 6 << QPoint(0, 1000)
        << Points{{1000, 333}, {1500, 0}, {2000, 333}, {1750, 333}, {1750, 833}, {1751, 833}, {1751, 833}, {2501, 833}, {2501, 667}, {3000, 1000}, {2501, 1333}, {2501, 1167}, {1751, 1167}, {1751, 1167}, {1750, 1167}, {1750, 1667}, {2000, 1667}, {1500, 2000}, {1000, 1667}, {1250, 1667}, {1250, 1167}, {1249, 1167}, {1249, 1167}, {499, 1167}, {499, 1333}, {0, 1000}, {499, 667}, {499, 833}, {1249, 833}, {1249, 833}, {1250, 833}, {1250, 333}, {1000, 333}};
    // Measures are carried from the vertical arms to the horizontal ones by the frame's ratio k =
    // 2000 / 3000. The up head is 500 high, so the side heads are 500 / k = 750 long and start at
    // 2250. Half the shaft, 250, becomes 250 * k, about 167, which puts the upper arm edge at 833.
    QTest::newRow("four-way arrow") << 2706 << -1 << QPoint(0, 0)
        << Points{{1125, 500}, {1500, 0}, {1875, 500}, {1750, 500}, {1750, 833}, {2250, 833}, {2250, 750}, {3000, 1000}, {2250, 1250}, {2250, 1167}, {1750, 1167}, {1750, 1500}, {1875, 1500}, {1500, 2000}, {1125, 1500}, {1250, 1500}, {1250, 1167}, {750, 1167}, {750, 1250}, {0, 1000}, {750, 750}, {750, 833}, {1250, 833}, {1250, 500}, {1125, 500}};
    // The corner would go to 1125 - 1000 = 125 and stops at 750, the length of the left head. Half
    // the head width is then 1500 - 750 = 750, and times k that is 500, so the right head reaches
    // from 500 to 1500.
    QTest::newRow("four-way arrow, head corner out") << 2706 << 5 << QPoint(-1000, 0)
        << Points{{750, 500}, {1500, 0}, {2250, 500}, {1750, 500}, {1750, 833}, {2250, 833}, {2250, 500}, {3000, 1000}, {2250, 1500}, {2250, 1167}, {1750, 1167}, {1750, 1500}, {2250, 1500}, {1500, 2000}, {750, 1500}, {1250, 1500}, {1250, 1167}, {750, 1167}, {750, 1500}, {0, 1000}, {750, 500}, {750, 833}, {1250, 833}, {1250, 500}, {750, 500}};
    QTest::newRow("three-way arrow") << 2719 << -1 << QPoint(0, 0)
        << Points{{1000, 333}, {1500, 0}, {2000, 333}, {1750, 333}, {1750, 1500}, {2501, 1500}, {2501, 1334}, {3000, 1667}, {2501, 2000}, {2501, 1834}, {499, 1834}, {499, 2000}, {0, 1667}, {499, 1334}, {499, 1500}, {1250, 1500}, {1250, 333}, {1000, 333}};
    // The base would drop to 933 and is held at 783. The side heads are then 783 * 3 / 2 = 1174
    // long, which keeps their base just left of the shaft edge at 1250.
    QTest::newRow("three-way arrow, head base down") << 2719 << 4 << QPoint(0, 600)
        << Points{{1000, 783}, {1500, 0}, {2000, 783}, {1750, 783}, {1750, 1500}, {1826, 1500}, {1826, 1334}, {3000, 1667}, {1826, 2000}, {1826, 1834}, {1174, 1834}, {1174, 2000}, {0, 1667}, {1174, 1334}, {1174, 1500}, {1250, 1500}, {1250, 783}, {1000, 783}};
    QTest::newRow("bent-up arrow") << 2715 << -1 << QPoint(0, 0)
        << Points{{1500, 750}, {2250, 0}, {3000, 750}, {2625, 750}, {2625, 2000}, {0, 2000}, {0, 1500}, {1875, 1500}, {1875, 750}, {1500, 750}};
    // The head is symmetric about its tip, and its right corner stays at 3000. With the left
    // corner at the limit 750 the tip stands at (750 + 3000) / 2 = 1875, exactly on the shaft
    // edge. The shaft has shrunk to no width, and a wider head would turn it inside out.
    QTest::newRow("bent-up arrow, head corner out") << 2715 << 5 << QPoint(-2000, 0)
        << Points{{750, 750}, {1875, 0}, {3000, 750}, {1875, 750}, {1875, 2000}, {0, 2000}, {0, 2000}, {1875, 2000}, {1875, 750}, {750, 750}};
    QTest::newRow("bent-down arrow") << 2716 << -1 << QPoint(0, 0)
        << Points{{0, 0}, {2625, 0}, {2625, 1250}, {3000, 1250}, {2250, 2000}, {1500, 1250}, {1875, 1250}, {1875, 500}, {0, 500}, {0, 0}};
    QTest::newRow("bent-down arrow, handle to the corner") << 2716 << 4 << QPoint(1000, 1000)
        << Points{{0, 0}, {2250, 0}, {2250, 1850}, {3000, 1850}, {2250, 2000}, {1500, 1850}, {2250, 1850}, {2250, 0}, {0, 0}, {0, 0}};
    QTest::newRow("bent two-way arrow") << 2717 << -1 << QPoint(0, 0)
        << Points{{1500, 750}, {2250, 0}, {3000, 750}, {2625, 750}, {2625, 1750}, {1125, 1750}, {1125, 2000}, {0, 1500}, {1125, 1000}, {1125, 1250}, {1875, 1250}, {1875, 750}, {1500, 750}};
    // The left head's length follows the up head's height by the frame's ratio: 750 * 3 / 2 = 1125
    // before the drag and 250 * 3 / 2 = 375 after it.
    QTest::newRow("bent two-way arrow, head base up") << 2717 << 4 << QPoint(0, -500)
        << Points{{1500, 250}, {2250, 0}, {3000, 250}, {2625, 250}, {2625, 1750}, {375, 1750}, {375, 2000}, {0, 1500}, {375, 1000}, {375, 1250}, {1875, 1250}, {1875, 250}, {1500, 250}};
    QTest::newRow("up cane arrow") << 2722 << -1 << QPoint(0, 0)
        << Points{{0, 0}, {750, 0}, {750, 1333}, {1312, 1500}, {1875, 1333}, {1500, 1333}, {2250, 666}, {3000, 1333}, {2625, 1333}, {1312, 2000}, {0, 1333}, {0, 0}};
    QTest::newRow("down cane arrow") << 2723 << -1 << QPoint(0, 0)
        << Points{{0, 2000}, {0, 666}, {1312, 0}, {2625, 666}, {3000, 666}, {2250, 1333}, {1500, 666}, {1875, 666}, {1312, 500}, {750, 666}, {750, 2000}, {0, 2000}};
    // The band is 667 - 333 = 334 high at the head, and the ratio 3 / 2 makes its foot 501 wide.
    // In the next row the handle stops at the head's middle, 500, so both measures become 0.
    QTest::newRow("counter-clockwise quarter turn") << 2724 << -1 << QPoint(0, 0)
        << Points{{0, 2000}, {0, 1000}, {2250, 333}, {2250, 0}, {3000, 500}, {2250, 1000}, {2250, 667}, {501, 1000}, {501, 2000}, {0, 2000}};
    QTest::newRow("counter-clockwise quarter turn, handle down") << 2724 << 4 << QPoint(0, 1000)
        << Points{{0, 2000}, {0, 1000}, {2250, 500}, {2250, 0}, {3000, 500}, {2250, 1000}, {2250, 500}, {0, 1000}, {0, 2000}, {0, 2000}};
    QTest::newRow("clockwise quarter turn") << 2725 << -1 << QPoint(0, 0)
        << Points{{0, 0}, {501, 0}, {501, 1000}, {2250, 1333}, {2250, 1000}, {3000, 1500}, {2250, 2000}, {2250, 1667}, {0, 1000}, {0, 0}};
    // Only the horizontal motion is limited, to 2850. Vertically the handle goes to 333 and its
    // mirror image about 1500 to 2667, a band of 2334, whose foot is 2334 * 3 / 2 = 3501 wide and
    // so extends beyond the frame.
    QTest::newRow("clockwise quarter turn, handle past the tip") << 2725 << 4 << QPoint(2000, -1000)
        << Points{{0, 0}, {3501, 0}, {3501, 1000}, {2850, 333}, {2850, 1000}, {3000, 1500}, {2850, 2000}, {2850, 2667}, {0, 1000}, {0, 0}};
    QTest::newRow("T shape") << 2801 << -1 << QPoint(0, 0)
        << Points{{0, 0}, {1000, 0}, {1000, 666}, {3000, 666}, {3000, 1333}, {1000, 1333}, {1000, 2000}, {0, 2000}, {0, 0}};
    // The right side would move to 500 and stops at the bar's edge, 1000. The vertices of the
    // cross stroke then fall together in pairs, but their number stays the same.
    QTest::newRow("T shape, right side onto the bar") << 2801 << 7 << QPoint(-2500, 0)
        << Points{{0, 0}, {1000, 0}, {1000, 666}, {1000, 666}, {1000, 1333}, {1000, 1333}, {1000, 2000}, {0, 2000}, {0, 0}};
    QTest::newRow("L shape") << 2802 << -1 << QPoint(0, 0)
        << Points{{0, 0}, {1000, 0}, {1000, 1333}, {3000, 1333}, {3000, 2000}, {0, 2000}, {0, 0}};
    // The two directions are treated differently: the corner stops at the frame's right side,
    // 3000, while downwards it goes the full 5000, from 1333 to 6333.
    QTest::newRow("L shape, inner corner out to the right") << 2802 << 4 << QPoint(5000, 5000)
        << Points{{0, 0}, {3000, 0}, {3000, 6333}, {3000, 6333}, {3000, 2000}, {0, 2000}, {0, 0}};
    QTest::newRow("U shape") << 2803 << -1 << QPoint(0, 0)
        << Points{{0, 0}, {1000, 0}, {1000, 1333}, {2000, 1333}, {2000, 0}, {3000, 0}, {3000, 2000}, {0, 2000}, {0, 0}};
    QTest::newRow("U shape, notch down to the bottom") << 2803 << 4 << QPoint(0, 2000)
        << Points{{0, 0}, {1000, 0}, {1000, 2000}, {2000, 2000}, {2000, 0}, {3000, 0}, {3000, 2000}, {0, 2000}, {0, 0}};
    QTest::newRow("cross") << 2804 << -1 << QPoint(0, 0)
        << Points{{1000, 0}, {2000, 0}, {2000, 666}, {3000, 666}, {3000, 1333}, {2000, 1333}, {2000, 2000}, {1000, 2000}, {1000, 1333}, {0, 1333}, {0, 666}, {1000, 666}, {1000, 0}};
    QTest::newRow("cross, bottom side onto the bar") << 2804 << 10 << QPoint(0, -1500)
        << Points{{1000, 0}, {2000, 0}, {2000, 666}, {3000, 666}, {3000, 1333}, {2000, 1333}, {2000, 1333}, {1000, 1333}, {1000, 1333}, {0, 1333}, {0, 666}, {1000, 666}, {1000, 0}};
}

void tst_FramedShapes::outlines()
{
    QFETCH(int, id);
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(Points, outline);
    CGeometryObject* object = placed(id);
    // Needed for the rows without a drag, since the outline is built from the working points. A
    // drag calls it again itself.
    object->InitPt1();
    // Not committed, so that the vertices are those shown during the drag, still measured from the
    // original frame.
    if (handle >= 0)
        drag(object, handle, delta, false);
    const Points got = outlineOf(object);
    QVERIFY2(got == outline, qPrintable(describe(got)));
}

void tst_FramedShapes::handleDrags_data()
{
    QTest::addColumn<int>("id");
    // Entries come in pairs: the x of the first is the handle index, the second is the offset. An
    // empty list means no drag, and several pairs are applied one after the other.
    QTest::addColumn<Points>("drags"); // pairs: (handle, 0) then the offset
    QTest::addColumn<int>("point");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("right arrow handle stops 1.5 mm before the tip")
        << 2700 << Points{{4, 0}, {3000, 0}} << 4 << QPoint(2850, 500);
    QTest::newRow("right arrow handle stops 1.5 mm after the tail")
        << 2700 << Points{{4, 0}, {-3000, 0}} << 4 << QPoint(150, 500);
    QTest::newRow("right arrow shaft closes at the middle")
        << 2700 << Points{{4, 0}, {0, 2000}} << 4 << QPoint(2250, 1000);
    // Dragging corner 2 doubles the width from 3000 to 6000, and the handle keeps its share of it:
    // 2250 becomes 4500. Its height is unchanged because the frame's height is.
    QTest::newRow("right arrow widened from 30 to 60 mm")
        << 2700 << Points{{2, 0}, {3000, 0}} << 4 << QPoint(4500, 500);
    // The handle is the shaft's left edge. Held at 1350, with the other edge at 1650, it leaves a
    // shaft of 300.
    QTest::newRow("up arrow shaft keeps 3 mm") << 2702 << Points{{4, 0}, {3000, 0}} << 4 << QPoint(1350, 500);
    QTest::newRow("right callout box stops before the head base")
        << 2709 << Points{{5, 0}, {3000, 0}} << 5 << QPoint(2100, 0);
    QTest::newRow("right callout head corner stops at the shaft")
        << 2709 << Points{{6, 0}, {0, 3000}} << 6 << QPoint(3000, 750);
    QTest::newRow("three-way arrow handle 0.5 mm above its line")
        << 2719 << Points{{4, 0}, {0, 2000}} << 4 << QPoint(1250, 783);
    QTest::newRow("rounded corner of 3.75 mm") << 2805 << Points{} << 4 << QPoint(375, 375);
    QTest::newRow("radius handle ignores vertical motion") << 2805 << Points{{4, 0}, {0, 800}} << 4 << QPoint(375, 375);
    QTest::newRow("radius grows by the horizontal motion") << 2805 << Points{{4, 0}, {100, -500}} << 4 << QPoint(475, 475);
    QTest::newRow("radius at most half the shorter side") << 2805 << Points{{4, 0}, {5000, 0}} << 4 << QPoint(1000, 1000);
    QTest::newRow("radius at least 1 mm") << 2806 << Points{{4, 0}, {-5000, 0}} << 4 << QPoint(100, 100);
    // Both sides of the frame double here, and the radius goes from 375 to 750 with them.
    QTest::newRow("radius doubles with the frame") << 2805 << Points{{2, 0}, {3000, 2000}} << 4 << QPoint(750, 750);
    QTest::newRow("curly hook at least 1 mm below the top")
        << 2680 << Points{{4, 0}, {0, -3000}} << 4 << QPoint(250, 100);
    QTest::newRow("curly hook no lower than the point allows")
        << 2680 << Points{{4, 0}, {0, 3000}} << 4 << QPoint(250, 500);
    // Two drags in a row. The first pulls the hook up to its smallest size, and this gives the
    // point more room in the second. The limit of a handle therefore depends on what the earlier
    // commit stored.
    QTest::newRow("curly point stops above the lower hook")
        << 2680 << Points{{4, 0}, {0, -300}, {5, 0}, {0, 3000}} << 5 << QPoint(500, 1600);
    QTest::newRow("double curly arm 0.5 mm short of the centre")
        << 2682 << Points{{5, 0}, {3000, 0}} << 5 << QPoint(450, 0);
    // The same drag as in the row before, seen at the other handle: the arm ends at 450, and the
    // hook moves along to half of that, 225.
    QTest::newRow("double curly hook follows the arm") << 2682 << Points{{5, 0}, {3000, 0}} << 4 << QPoint(225, 250);
    QTest::newRow("double round bracket arm at least 1 mm")
        << 2685 << Points{{5, 0}, {-3000, 0}} << 5 << QPoint(100, 0);
    QTest::newRow("bracket handles keep their proportions")
        << 2681 << Points{{2, 0}, {500, 2000}} << 4 << QPoint(500, 1000);
    // The committed drag changes the frame as well: corner 1 comes back from 3000 to 1000. The
    // next row shows the same for the height at corner 3.
    QTest::newRow("T right side stops at the bar") << 2801 << Points{{7, 0}, {-2500, 0}} << 1 << QPoint(1000, 0);
    QTest::newRow("cross bottom stops at the bar") << 2804 << Points{{10, 0}, {0, -1900}} << 3 << QPoint(0, 1333);
    QTest::newRow("quarter turn pins the head base, keeps the drag's height")
        << 2725 << Points{{4, 0}, {2000, -1000}} << 4 << QPoint(2850, 333);
    QTest::newRow("quarter turn handle a quarter down at most")
        << 2724 << Points{{4, 0}, {0, 1000}} << 4 << QPoint(2250, 500);
    QTest::newRow("double arrow heads meet at the middle") << 2704 << Points{{4, 0}, {-3000, 0}} << 4 << QPoint(1500, 500);
    QTest::newRow("up-down arrow shaft closes at the middle")
        << 2705 << Points{{4, 0}, {3000, 3000}} << 4 << QPoint(1500, 1000);
    QTest::newRow("notched arrow handle reaches the frame")
        << 2718 << Points{{4, 0}, {3000, -3000}} << 4 << QPoint(3000, 0);
    QTest::newRow("striped arrow head base stays clear of the stripes")
        << 2721 << Points{{4, 0}, {-3000, 0}} << 4 << QPoint(500, 500);
    QTest::newRow("pentagon tip turns into a notch, on the middle")
        << 2707 << Points{{4, 0}, {-3000, 700}} << 4 << QPoint(0, 1000);
    QTest::newRow("up callout box edge 1.5 mm above the bottom")
        << 2711 << Points{{6, 0}, {0, 3000}} << 6 << QPoint(0, 2850);
    QTest::newRow("up callout shaft at most half, head base at the box")
        << 2711 << Points{{4, 0}, {3000, 3000}} << 4 << QPoint(1000, 1500);
    QTest::newRow("both-sides callout box at least half") << 2713 << Points{{5, 0}, {-3000, 0}} << 5 << QPoint(1500, 0);
    QTest::newRow("both-sides callout head base 1 mm before the tip")
        << 2713 << Points{{4, 0}, {3000, 0}} << 4 << QPoint(2900, 750);
    QTest::newRow("up-down callout box edge at most the middle")
        << 2714 << Points{{6, 0}, {0, 3000}} << 6 << QPoint(0, 1000);
    QTest::newRow("up-down callout handle inside its box")
        << 2714 << Points{{4, 0}, {3000, 3000}} << 4 << QPoint(1400, 750);
    QTest::newRow("bent-up head corner keeps the shaft") << 2715 << Points{{5, 0}, {-3000, 0}} << 5 << QPoint(750, 0);
    QTest::newRow("bent-up head base above the bar") << 2715 << Points{{4, 0}, {0, 3000}} << 4 << QPoint(1875, 1350);
    QTest::newRow("bent-down head base below the bar") << 2716 << Points{{4, 0}, {0, -3000}} << 4 << QPoint(1875, 650);
    // Both directions are out of range at once: (1875, 1250) plus (3000, 3000) becomes 2250, the
    // tip's axis, by 1850, 150 above the tip. It covers a limiter that corrects one direction and
    // then forgets the other.
    QTest::newRow("bent-down corrected sideways, still limited in height")
        << 2716 << Points{{4, 0}, {3000, 3000}} << 4 << QPoint(2250, 1850);
    QTest::newRow("bent two-way head base above the diagonal")
        << 2717 << Points{{4, 0}, {0, 3000}} << 4 << QPoint(1875, 1000);
    QTest::newRow("bent two-way head corner beyond the other head")
        << 2717 << Points{{5, 0}, {-3000, 0}} << 5 << QPoint(1125, 0);
    QTest::newRow("four-way callout box top below the arms")
        << 2720 << Points{{6, 0}, {0, 3000}} << 6 << QPoint(0, 833);
    QTest::newRow("four-way arrow head base inside the side arms")
        << 2706 << Points{{4, 0}, {0, 3000}} << 4 << QPoint(1250, 750);
    QTest::newRow("four-way arrow head corner beyond the side arms")
        << 2706 << Points{{5, 0}, {-3000, 0}} << 5 << QPoint(750, 0);
}

void tst_FramedShapes::handleDrags()
{
    QFETCH(int, id);
    QFETCH(Points, drags);
    QFETCH(int, point);
    QFETCH(QPoint, expected);
    CGeometryObject* object = placed(id);
    // Each drag is committed, so the next one starts from the stored result of the one before.
    for (int i = 0; i + 1 < drags.size(); i += 2)
        drag(object, drags[i].x(), drags[i + 1]);
    // Reloads the working points from the defining points. What is compared is then the committed
    // state and not a leftover of the drag.
    object->InitPt1();
    QCOMPARE(object->m_ptWorkPoints[point], expected);
}

void tst_FramedShapes::turnedArrowDrags_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<Points>("points"); // where they stand on the page afterwards
    // The left arrow is the right arrow turned: its tail is on the right and
    // its tip on the left; handles and corners act at their visual places.
    QTest::newRow("handle toward the tail stops 1.5 mm inside it")
        << 2701 << 4 << QPoint(3000, 0) << Points{{3000, 2000}, {0, 2000}, {0, 0}, {3000, 0}, {2850, 1500}};
    QTest::newRow("handle toward the tip stops 1.5 mm before it")
        << 2701 << 4 << QPoint(-3000, 0) << Points{{3000, 2000}, {0, 2000}, {0, 0}, {3000, 0}, {150, 1500}};
    QTest::newRow("handle past the middle closes the shaft")
        << 2701 << 4 << QPoint(0, -2000) << Points{{3000, 2000}, {0, 2000}, {0, 0}, {3000, 0}, {750, 1000}};
    // Corner 0 of a turned frame is the bottom-right one, so the drag enlarges the frame to 6000
    // by 3000 while its top-left corner stays at the origin. The handle scales along: (750, 1500)
    // becomes (1500, 2250).
    QTest::newRow("bottom-right corner enlarges it there")
        << 2701 << 0 << QPoint(3000, 1000) << Points{{6000, 3000}, {0, 3000}, {0, 0}, {6000, 0}, {1500, 2250}};
    QTest::newRow("down arrow shaft keeps 3 mm")
        << 2703 << 4 << QPoint(-3000, 0) << Points{{3000, 2000}, {0, 2000}, {0, 0}, {3000, 0}, {1650, 1500}};
    // The box lies to the right of the head base. Its edge would go from 1500 to -1500 and stops
    // at 750 + 150 = 900.
    QTest::newRow("left callout box stops 1.5 mm before the head base")
        << 2710 << 5 << QPoint(-3000, 0)
        << Points{{3000, 2000}, {0, 2000}, {0, 0}, {3000, 0}, {750, 1250}, {900, 2000}, {0, 1500}};
    QTest::newRow("left callout head corner stops at the shaft")
        << 2710 << 6 << QPoint(0, -3000)
        << Points{{3000, 2000}, {0, 2000}, {0, 0}, {3000, 0}, {750, 1250}, {1500, 2000}, {0, 1250}};
    QTest::newRow("down callout box edge 1.5 mm below the top")
        << 2712 << 6 << QPoint(0, -3000)
        << Points{{2000, 3000}, {0, 3000}, {0, 0}, {2000, 0}, {1250, 2250}, {1500, 3000}, {2000, 150}};
}

// Turned frames are dragged in their own frame, half a turn away from the
// page: the turn there and back truncates, so positions may be off by two
// units.
void tst_FramedShapes::turnedArrowDrags()
{
    QFETCH(int, id);
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(Points, points);
    CGeometryObject* object = placed(id);
    drag(object, handle, delta);
    object->InitPt1();
    for (int i = 0; i < points.size(); ++i) {
        // A tolerance instead of an exact comparison, as the positions have passed through two
        // truncating turns.
        const QPoint d = object->m_ptWorkPoints[i] - points[i];
        QVERIFY2(std::abs(d.x()) <= 2 && std::abs(d.y()) <= 2,
                 qPrintable(QStringLiteral("point %1 at %2").arg(i).arg(describe(pointsOf(object->m_ptWorkPoints, points.size())))));
    }
    // The outline is the right (or up) arrow's, turned.
    const int twin = id == 2701 ? 2700 : id == 2703 ? 2702 : id - 1;
    QCOMPARE(outlineOf(object).size(), outlineOf(placed(twin)).size());
}

void tst_FramedShapes::fourWayArrowKeepsItsLook()
{
    // Drawn 60 by 20 mm the horizontal arms are a third as thick as the
    // vertical arms are wide (k = 1/3).
    CGeometryObject* arrow = placed(2706);
    // Widening the frame from 3000 to 6000 scales the handles with it: the shaft edge goes from
    // 1250 to 2500 and the head corner from 1125 to 2250.
    drag(arrow, 2, QPoint(3000, 0));
    arrow->InitPt1();
    // The extra parentheses around the list keep the macro from taking its commas for argument
    // separators.
    QCOMPARE(pointsOf(arrow->m_ptWorkPoints, 6),
             (Points{{0, 0}, {6000, 0}, {6000, 2000}, {0, 2000}, {2500, 500}, {2250, 0}}));
    const Points outline = outlineOf(arrow);
    QCOMPARE(outline.size(), 25);
    // Vertices 3 and 23 are the right and left edge of the upper shaft, at 3500 and 2500. Vertices
    // 4 and 10 are the upper and lower edge of the right arm.
    const int verticalArm = outline[3].x() - outline[23].x(); // hx* - hx
    const int horizontalArm = outline[10].y() - outline[4].y(); // u* - u
    QCOMPARE(verticalArm, 1000);
    // A third of 1000 would be 333. The upper edge, 1000 - 500 / 3, is truncated to 833 and the
    // lower one is its mirror image 2000 - 833 = 1167, which makes 334.
    QCOMPARE(horizontalArm, 334);
    // The right head is as long as the up head is high, carried over by k.
    QCOMPARE(outline[5], QPoint(4500, 833));
    // The up head is 500 high, and 500 / k = 1500 puts the right head's base at 6000 - 1500 =
    // 4500. Its half width is 750 * k = 250, so its upper corner is at 750.
    QCOMPARE(outline[6], QPoint(4500, 750));
}

void tst_FramedShapes::bandOutlines_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<Points>("outline");
    // Bands are defined by an axis, points 0 and 1, and two width handles, points 2 and 3, on
    // either side of its midpoint. The half width 750 is the half width of the head and also its
    // length, and the shaft takes a third of it: 250 above and below the axis at 750.
    QTest::newRow("single 45: 5 mm shaft, 7.5 mm head")
        << 2731 << -1 << QPoint()
        << Points{{0, 1000}, {0, 500}, {2250, 500}, {2250, 0}, {3000, 750}, {2250, 1500}, {2250, 1000}, {0, 1000}};
    // Pulling handle 2 down by 300 leaves a half width of 450. The head is then 450 long and
    // starts at 2550, and the shaft reaches 150 to each side, from 600 to 900.
    QTest::newRow("single 45 narrowed")
        << 2731 << 2 << QPoint(0, 300)
        << Points{{0, 900}, {0, 600}, {2550, 600}, {2550, 300}, {3000, 750}, {2550, 1200}, {2550, 900}, {0, 900}};
    // The handle is pulled across the axis. The width stops at nothing instead of turning over,
    // and all vertices lie on the axis at 750.
    QTest::newRow("single 45 narrowed to nothing")
        << 2731 << 2 << QPoint(0, 1000)
        << Points{{0, 750}, {0, 750}, {3000, 750}, {3000, 750}, {3000, 750}, {3000, 750}, {3000, 750}, {0, 750}};
    // The half width grows to 1750, a full width of 3500 on an axis of 3000. The head's length is
    // now capped at half of 90 % of the axis, 2700 / 2 = 1350, and it starts at 1650. Its width is
    // not capped: the corners stand at -1000 and 2500, above and below the frame.
    QTest::newRow("single 45 wider than 90 % of the axis")
        << 2731 << 3 << QPoint(0, 1000)
        << Points{{0, 1334}, {0, 166}, {1650, 166}, {1650, -1000}, {3000, 750}, {1650, 2500}, {1650, 1334}, {0, 1334}};
    QTest::newRow("double 45")
        << 2732 << -1 << QPoint()
        << Points{{0, 750}, {750, 0}, {750, 500}, {2250, 500}, {2250, 0}, {3000, 750}, {2250, 1500}, {2250, 1000},
                  {750, 1000}, {750, 1500}, {0, 750}};
    QTest::newRow("plain band") << 2733 << -1 << QPoint()
                                << Points{{0, 0}, {3000, 0}, {3000, 1500}, {0, 1500}, {0, 0}};
    QTest::newRow("bloom: head 7.5 mm, barbs to 12.5 mm, 5 mm shaft")
        << 2734 << -1 << QPoint()
        << Points{{0, 1250}, {0, 750}, {2250, 750}, {1750, 250}, {2000, 0}, {3000, 1000}, {2000, 2000}, {1750, 1750},
                  {2250, 1250}, {0, 1250}};
}

void tst_FramedShapes::bandOutlines()
{
    QFETCH(int, id);
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(Points, outline);
    CGeometryObject* band = placed(id);
    band->InitPt1();
    if (handle >= 0)
        drag(band, handle, delta, false);
    const Points got = outlineOf(band);
    QVERIFY2(got == outline, qPrintable(describe(got)));
}

void tst_FramedShapes::bandEndKeepsWidth()
{
    // The axis end turned to 45 degrees: the handles stay on the
    // perpendicular through the new midpoint at the old half width.
    CGeometryObject* band = placed(2731);
    // The end moves from (3000, 750) to (3000, 3750), so the axis runs at 45 degrees and its
    // midpoint is (1500, 2250). The half width 750 along the perpendicular is 530.3 in each
    // direction. This gives (2030, 1719) and (969, 2780) after truncation.
    drag(band, 1, QPoint(0, 3000), false);
    QCOMPARE(pointsOf(band->m_ptWorkPoints, 4), (Points{{0, 750}, {3000, 3750}, {2030, 1719}, {969, 2780}}));
    // The outline follows the axis: its tip is the axis end.
    band->ChangePos();
    QPainterPath path;
    // Drawn from the committed points and not from the working points, so the check covers what
    // ChangePos stored.
    static_cast<CDrawObject_LineShapeRectObject*>(band)->GetPath(path, band->m_ptPoints);
    const QPointF tip = band->m_ptPoints[1];
    bool found = false;
    // The vertices of the turned outline are rounded, so the tip is searched for within 1.5 units
    // and not by equality. Which element of the path it is does not matter here.
    for (int i = 0; i < path.elementCount(); ++i)
        found |= QLineF(QPointF(path.elementAt(i)), tip).length() < 1.5;
    QVERIFY(found);
    // The committed frame holds the whole outline.
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(band->m_nWidth, band->m_nHeight)).adjusted(-1, -1, 1, 1).contains(path.boundingRect()));
}

void tst_FramedShapes::zeroExtentFrames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("flatWidth");
    // These are classes that carry measures between the directions by the frame's ratio, so either
    // extent may end up as a divisor.
    for (int id : {2706, 2715, 2716, 2717, 2719, 2720, 2724, 2725}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 no width").arg(id))) << id << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 no height").arg(id))) << id << false;
    }
}

// The aspect ratio and the handle limits divide by the frame's extents: a
// frame read with no width or height draws nothing and keeps its handles.
void tst_FramedShapes::zeroExtentFrames()
{
    QFETCH(int, id);
    QFETCH(bool, flatWidth);
    CGeometryObject* object = placed(id, 1000, 1000);
    QPoint* p = object->m_ptPoints;
    // Moves two corners onto the other two: the right side onto the left, or the bottom onto the
    // top. The handles keep their places, as they might in a record that was read.
    if (flatWidth)
        p[1].rx() = p[2].rx() = p[0].x();
    else
        p[2].ry() = p[3].ry() = p[0].y();
    object->InitPt1();
    const Points before = pointsOf(object->m_ptWorkPoints, object->m_nPointCount);
    QCOMPARE(outlineOf(object).size(), 0);
    // Handles follow the four corners, so the loop starts at 4. Each drag must leave all working
    // points as they were, not just the dragged one. A division by zero would show here as a crash
    // or as points thrown far away.
    for (int handle = 4; handle < object->m_nPointCount; ++handle) {
        drag(object, handle, QPoint(300, 300), false);
        QCOMPARE(pointsOf(object->m_ptWorkPoints, object->m_nPointCount), before);
    }
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // There is nothing to compare: the call has to come back from a frame without extent. The hit
    // test after it asks at the frame's own position, where a figure would lie if there were one.
    object->Draw(painter);
    QVERIFY(!object->IsUponLine(m_root->LogicCoordToDeviceCoord(QPoint(1000, 1000)), 0));
}

// --- hit tests, picks, joins -----------------------------------------------------------------

void tst_FramedShapes::hitTests_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Points>("prepare"); // drags: (handle, 0), offset
    // Drags committed before the test, as pairs of handle index and offset. They give the figure a
    // part whose place is known exactly.
    QTest::addColumn<QPoint>("feature");  // a point of the drawn figure, 0.01 mm from its position
    // The offset is added after the conversion to device coordinates, so the tolerance is checked
    // in whole pixels, whatever scale lies between page and screen.
    QTest::addColumn<QPoint>("offset");   // device pixels from it
    QTest::addColumn<bool>("region");     // PtInRegion instead of IsUponLine
    QTest::addColumn<bool>("hit");
    const Points none;
    const Points stems{{4, 0}, {0, -400}}; // curly hooks 1 mm high: stems from 1 to 9 mm
    // The hook handle is dragged as far up as it goes, to 100. At the height of 500 the bracket is
    // then a straight stem at x = 250, and the distance in pixels is exactly the horizontal
    // offset. The rows at 5 and 6 pixels pin the tolerance from both sides.
    QTest::newRow("curly stem at 5 px") << 2680 << stems << QPoint(250, 500) << QPoint(5, 0) << false << true;
    QTest::newRow("curly stem at 6 px") << 2680 << stems << QPoint(250, 500) << QPoint(6, 0) << false << false;
    QTest::newRow("curly stem at 5 px inside") << 2680 << stems << QPoint(250, 500) << QPoint(-5, 0) << false << true;
    QTest::newRow("round bracket side at 5 px") << 2683 << none << QPoint(500, 1000) << QPoint(5, 0) << false << true;
    QTest::newRow("round bracket side at 6 px") << 2683 << none << QPoint(500, 1000) << QPoint(6, 0) << false << false;
    QTest::newRow("terminal at 5 px") << 2609 << none << QPoint(1000, 0) << QPoint(0, -5) << false << true;
    QTest::newRow("terminal at 6 px") << 2609 << none << QPoint(1000, 0) << QPoint(0, -6) << false << false;
    // This symbol has a narrower tolerance than the terminal above: 4 pixels count and 5 do not. A
    // shared limit for all flow-chart symbols would break one of the pairs.
    QTest::newRow("extract at 5 px") << 2621 << none << QPoint(1000, 2000) << QPoint(0, 5) << false << false;
    QTest::newRow("extract at 4 px") << 2621 << none << QPoint(1000, 2000) << QPoint(0, 4) << false << true;
    QTest::newRow("connector at 5 px") << 2613 << none << QPoint(1000, 0) << QPoint(0, -5) << false << false;
    QTest::newRow("connector at 2 px") << 2613 << none << QPoint(1000, 0) << QPoint(0, -2) << false << true;
    QTest::newRow("disk side at 5 px") << 2626 << none << QPoint(2000, 1000) << QPoint(5, 0) << false << true;
    QTest::newRow("disk side at 6 px") << 2626 << none << QPoint(2000, 1000) << QPoint(6, 0) << false << false;
    // The two brackets are apart, and the space between them does not belong to the region, so a
    // press there reaches what the brackets enclose. A single bracket, a few rows further down,
    // answers with its whole frame.
    QTest::newRow("double curly middle") << 2682 << none << QPoint(500, 1000) << QPoint() << true << false;
    QTest::newRow("double curly arm strip") << 2682 << none << QPoint(80, 1000) << QPoint() << true << true;
    QTest::newRow("double round middle") << 2685 << none << QPoint(1000, 1000) << QPoint() << true << false;
    QTest::newRow("double round arm strip") << 2685 << none << QPoint(1900, 300) << QPoint() << true << true;
    QTest::newRow("single bracket's region is its frame") << 2680 << none << QPoint(100, 1000) << QPoint() << true << true;
    // The point lies 40 pixels beyond the edge's end and still counts, because the distance is
    // taken to the line through the edge and not to the edge alone. The 6 pixel row shows that the
    // limit across the line holds there too.
    QTest::newRow("edge's extension within 5 px") << 2700 << none << QPoint(0, 500) << QPoint(-40, 4) << false << true;
    QTest::newRow("edge's extension at 6 px") << 2700 << none << QPoint(0, 500) << QPoint(-40, 6) << false << false;
    QTest::newRow("inside the arrow's shaft") << 2700 << none << QPoint(1000, 1000) << QPoint() << true << true;
    QTest::newRow("beside the arrow's shaft") << 2700 << none << QPoint(1000, 200) << QPoint() << true << false;
    // With a radius of 375 the arc's middle is 375 * (1 - 0.7071), about 110, from both sides. A
    // hit there cannot come from the straight edges' corner.
    QTest::newRow("rounded corner's arc") << 2805 << none << QPoint(110, 110) << QPoint(0, 0) << false << true;
    QTest::newRow("middle of the rounded rectangle") << 2805 << none << QPoint(1500, 1000) << QPoint() << false << false;
    QTest::newRow("inside the band") << 2731 << none << QPoint(1000, 750) << QPoint() << true << true;
    QTest::newRow("outside the band's shaft") << 2731 << none << QPoint(1000, 200) << QPoint() << true << false;
    QTest::newRow("cane arrow's outer bend") << 2722 << none << QPoint(1312, 2000) << QPoint(0, 2) << false << true;
}

void tst_FramedShapes::hitTests()
{
    QFETCH(int, id);
    QFETCH(Points, prepare);
    QFETCH(QPoint, feature);
    QFETCH(QPoint, offset);
    QFETCH(bool, region);
    QFETCH(bool, hit);
    // Away from the origin and with different x and y, so that a forgotten offset or swapped axes
    // would show.
    CGeometryObject* object = placed(id, 3000, 4000);
    for (int i = 0; i + 1 < prepare.size(); i += 2)
        drag(object, prepare[i].x(), prepare[i + 1]);
    const QPoint device = m_root->LogicCoordToDeviceCoord(object->GetRect().topLeft() + feature) + offset;
    const bool got = region ? object->PtInRegion(device) : object->IsUponLine(device, 0);
    QCOMPARE(got, hit);
}

void tst_FramedShapes::documentCurveIsNoOutline()
{
    // The document's outline test is its frame's: a press on the wave, away
    // from the frame's bottom edge, is not on it; one on that edge is.
    CGeometryObject* document = placed(2607, 2000, 2000);
    // Enlarges the frame from 2000 to 6000 on each side. At the factory size the wave would be too
    // close to the bottom edge for the two to be told apart by a tolerance of a few pixels.
    drag(document, 2, QPoint(4000, 4000));
    const QPoint l = m_root->LogicCoordToDeviceCoord(QPoint(2000, 2000));
    const QPoint r = m_root->LogicCoordToDeviceCoord(QPoint(8000, 8000));
    // The wave is rebuilt here in device coordinates: W is the frame's width, B its bottom and e a
    // tenth of its height. The curve starts at the right side and ends at the left.
    const double W = r.x() - l.x(), B = r.y(), e = (r.y() - l.y()) / 10.0;
    // The wave's middle (t = 1/2) of its cubic Bezier.
    const QPointF a(r.x(), B - 2 * e), c1(l.x() + 132 * W / 226, B - 4 * e / 3), c2(l.x() + 103 * W / 226, B + e / 2),
        d(l.x(), B - e);
    // A cubic Bezier at t = 1/2 is the sum of its points weighted 1, 3, 3, 1 and divided by 8.
    // Vertically that is B - 5.5 e / 8, about 7 % of the frame's height above the bottom.
    const QPointF middle = (a + 3 * c1 + 3 * c2 + d) / 8;
    QVERIFY2(B - middle.y() > 8, "the wave lies well above the frame's bottom edge");
    // Drawn there but not hit. The second press, at the same x and 3 pixels below the bottom edge,
    // is hit although no curve is drawn there.
    QVERIFY(!document->IsUponLine(middle.toPoint(), 0));
    QVERIFY(document->IsUponLine(QPoint(int(middle.x()), int(B) + 3), 0));
}

void tst_FramedShapes::rotatedPathRegion()
{
    // Turned a quarter about its centre the right arrow points up: its
    // region follows the figure, not the frame it was drawn in.
    CGeometryObject* arrow = placed(2700, 4000, 4000);
    QPoint centre;
    arrow->GetRotateInfo(centre);
    // The arrow's frame reaches 1500 to the sides of its centre but 1000 up and down. The point to
    // the right is inside the arrow's head, while the one above is outside the frame altogether,
    // so both answers have to change with the turn.
    const QPoint tipward = centre + QPoint(1300, 0), above = centre + QPoint(0, -1300);
    QVERIFY(arrow->PtInRegion(m_root->LogicCoordToDeviceCoord(tipward)));
    QVERIFY(!arrow->PtInRegion(m_root->LogicCoordToDeviceCoord(above)));
    // The angle is in hundredths of a degree. With y running downwards on the page, a positive
    // angle turns counter-clockwise: right becomes up.
    arrow->SetRotateAngle(9000);
    QVERIFY(!arrow->PtInRegion(m_root->LogicCoordToDeviceCoord(tipward)));
    QVERIFY(arrow->PtInRegion(m_root->LogicCoordToDeviceCoord(above)));
}

void tst_FramedShapes::turnedOutlines_data()
{
    QTest::addColumn<int>("id");
    // Measured from the centre and not from a corner, since the centre is the one point that the
    // turn leaves in place.
    QTest::addColumn<QPoint>("feature"); // a point of the unturned outline, 0.01 mm from the frame centre
    QTest::newRow("right arrow's tip") << 2700 << QPoint(1500, 0);
    QTest::newRow("left arrow's tip") << 2701 << QPoint(1500, 0);
    QTest::newRow("cane arrow's corner") << 2722 << QPoint(-1500, -1000);
    QTest::newRow("decision's right corner") << 2603 << QPoint(1500, 0);
    QTest::newRow("merge's lower tip") << 2622 << QPoint(0, 1000);
}

// Turned a quarter by the rotation page the outline turns with the figure:
// its edges are hit where they are drawn, not where they were.
void tst_FramedShapes::turnedOutlines()
{
    QFETCH(int, id);
    QFETCH(QPoint, feature);
    CGeometryObject* object = placed(id, 4000, 4000);
    QPoint centre;
    object->GetRotateInfo(centre);
    object->SetRotateAngle(9000);
    // A quarter turn counter-clockwise maps (x, y) to (y, -x) on a page with y downwards: (1500,
    // 0) goes to (0, -1500) and (-1500, -1000) to (-1000, 1500).
    const QPoint turned = centre + QPoint(feature.y(), -feature.x());
    QVERIFY2(object->IsUponLine(m_root->LogicCoordToDeviceCoord(turned), 0), "the turned edge is hit");
    QVERIFY2(!object->IsUponLine(m_root->LogicCoordToDeviceCoord(centre + feature), 0),
             "where the edge was, nothing is hit");
}

void tst_FramedShapes::pickPoints()
{
    CGeometryObject* cross = placed(2804, 1000, 1000);
    QCOMPARE(cross->GetPickPointCount(), 12);
    // Pick points are relative to the object's position: the cross stands at (1000, 1000), yet the
    // answer is (1000, 0). PickLine takes page coordinates, so the position is added again in the
    // loop.
    QCOMPARE(cross->GetPickPoint(0, nullptr), QPoint(1000, 0));
    QVERIFY2(cross->PickLine(nullptr, nullptr, nullptr), "the factory's check asks whether edges can be picked");
    // Every edge is picked at its middle.
    for (int i = 0; i < 12; ++i) {
        // The index wraps, so the last edge runs from point 11 back to point 0.
        const QPoint a = cross->GetPickPoint(i, nullptr), b = cross->GetPickPoint((i + 1) % 12, nullptr);
        QPoint at = QPoint(1000, 1000) + (a + b) / 2;
        // 99 is no valid index for twelve points, so a call that returns true without filling in
        // the results fails the comparison.
        unsigned short first = 99, second = 99;
        QVERIFY(cross->PickLine(&at, &first, &second));
        QCOMPARE(int(first), i);
        QCOMPARE(int(second), (i + 1) % 12);
    }
    CGeometryObject* rounded = placed(2805);
    // Each rounded corner contributes two points, where its arc meets the straight sides. With a
    // radius of 375, point 3 lies on the right side at 2000 - 375 = 1625. The middle of the bottom
    // side then falls between points 4 and 5.
    QCOMPARE(rounded->GetPickPointCount(), 8);
    QCOMPARE(rounded->GetPickPoint(3, nullptr), QPoint(3000, 1625));
    QPoint side(1500, 2000);
    unsigned short first = 0, second = 0;
    QVERIFY(rounded->PickLine(&side, &first, &second));
    QCOMPARE(QPoint(first, second), QPoint(4, 5));
    // Block arrows offer no pick points, and a count of 0 tells the caller so.
    QCOMPARE(placed(2700)->GetPickPointCount(), 0);
}

void tst_FramedShapes::joins_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Points>("joins");
    QTest::newRow("decision joins at its corners")
        << 2603 << Points{{0, 1000}, {1500, 0}, {3000, 1000}, {1500, 2000}};
    // The bottom join is taken from the curve, not from the frame: it lies 130 above the bottom at
    // 2000.
    QTest::newRow("document bottom join on its wave")
        << 2607 << Points{{0, 1000}, {1000, 0}, {2000, 1000}, {1000, 1870}};
    QTest::newRow("multiple documents bottom join")
        << 2608 << Points{{0, 1000}, {1000, 0}, {2000, 1000}, {1000, 1840}};
    // The sides slant, so at half height they are 250 inside the frame on either side. Joins on
    // the frame itself would hang beside the figure.
    QTest::newRow("manual operation side joins on its slanted sides")
        << 2612 << Points{{250, 1000}, {1500, 0}, {2750, 1000}, {1500, 2000}};
    QTest::newRow("data side joins on its slanted sides")
        << 2604 << Points{{0, 1000}, {1500, 0}, {3000, 1000}, {1500, 2000}};
    QTest::newRow("brackets offer none") << 2680 << Points{};
    QTest::newRow("block arrows offer none") << 2700 << Points{};
}

// The all-joins and the single-join queries agree.
void tst_FramedShapes::joins()
{
    QFETCH(int, id);
    QFETCH(Points, joins);
    CGeometryObject* object = placed(id);
    // Four slots are the most that the rows of this test need. The call with index -1 fills them
    // all and returns the count, by which the list is then cut.
    Points all(4);
    // Starts at a value the call is not expected to give, so the comparison with -1 below proves
    // that it was written.
    short reverse = 7;
    QCOMPARE(object->GetJoinContain(all.data(), -1, &reverse, nullptr), joins.size());
    all.resize(joins.size());
    QCOMPARE(all, joins);
    for (int i = 0; i < joins.size(); ++i) {
        QPoint one;
        // Asked for a single join, the method writes just that one but still returns the total
        // count. A caller can therefore not take the result as the number of points written.
        QCOMPARE(object->GetJoinContain(&one, i, &reverse, nullptr), joins.size());
        QCOMPARE(one, joins[i]);
        QCOMPARE(int(reverse), -1);
    }
}

void tst_FramedShapes::multiDocumentPages()
{
    // 200 x 200 pixels: dx = dy = 20 and f = 32; the back page's right edge
    // ends 72 pixels above the bottom, the middle page's 52.
    std::unique_ptr<CGeometryObject> object = make(2608);
    QPoint corners[4] = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
    QPainterPath path;
    // GetPath works on the corners it is given, here plain pixels, so neither a parent nor a
    // position is needed and the vertices can be computed by hand.
    static_cast<CDrawObject_FlowChart*>(object.get())->GetPath(path, corners);
    QVector<QPointF> vertices;
    for (int i = 0; i < path.elementCount(); ++i)
        vertices << QPointF(path.elementAt(i));
    // The back page's right edge ends at 200 - (32 + 2 * 20) = 128 and the middle page's at 200 -
    // (32 + 20) = 148. Each page covers the one behind it, so the pages step inwards by 20 at each
    // level.
    QVERIFY(vertices.contains(QPointF(200, 128)));
    QVERIFY(vertices.contains(QPointF(180, 128)));
    QVERIFY(vertices.contains(QPointF(180, 148)));
    QVERIFY(vertices.contains(QPointF(160, 148)));
    QVERIFY(vertices.contains(QPointF(20, 40)));
}

void tst_FramedShapes::stripedArrowFillsWithItsOwnRecord()
{
    // The painter holds another object's brush when the arrow is drawn.
    CGeometryObject* arrow = placed(2721, 500, 500);
    // One sample in the arrow's body and one in the middle of the stripe from 200 to 400. The
    // figures are separate parts of the outline, so a fill that reached only the first would miss
    // the stripe.
    const QPoint inside = m_root->LogicCoordToDeviceCoord(QPoint(500 + 1500, 500 + 1000));
    const QPoint stripe = m_root->LogicCoordToDeviceCoord(QPoint(500 + 300, 500 + 1000));
    for (const quint8 kind : {quint8(0), quint8(1)}) {
        arrow->m_propFill.m_nKind = kind;
        arrow->m_propFill.m_nColor = 0xff0000ff;
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Red occurs in neither expected result. If the arrow drew with the brush it found, kind 0
        // would show red instead of the white background.
        painter.setBrush(QColor(Qt::red));
        arrow->Draw(painter);
        // Ends the painting before the pixels are read.
        painter.end();
        const QRgb expected = kind == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 255);
        QCOMPARE(image.pixel(inside), expected);
        QCOMPARE(image.pixel(stripe), expected);
    }
}

// --- writing grids ----------------------------------------------------------------------------

void tst_FramedShapes::gridLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("side");
    // One entry per row, also for rows without characters.
    QTest::addColumn<Points>("rowStarts"); // (left, top) of each row's first cell
    QTest::addColumn<QVector<int>>("cells");
    // The side is 300 / 3 = 100. Ten characters in three rows give 10 / 3 = 3 per row, and the
    // last row takes the remainder, 4. Each row is centred by itself: (600 - 300) / 2 = 150 for
    // the first two and (600 - 400) / 2 = 100 for the last.
    QTest::newRow("ten characters in three rows")
        << QStringLiteral("一二三四五六七八九十") << 3 << QSize(600, 300) << 100
        << Points{{150, 0}, {150, 100}, {100, 200}} << QVector<int>{3, 3, 4};
    QTest::newRow("empty text draws one cell")
        << QString() << 1 << QSize(800, 100) << 100 << Points{{350, 0}} << QVector<int>{1};
    // A stored row count is a byte and may hold any value. Zero is treated as one row, and the
    // next row of this table shows 9 treated as 8, so the layout never divides by zero.
    QTest::newRow("row count 0 draws one row")
        << QStringLiteral("一二") << 0 << QSize(800, 100) << 100 << Points{{300, 0}} << QVector<int>{2};
    QTest::newRow("row count 9 draws eight")
        << QStringLiteral("一二三四五六七八") << 9 << QSize(100, 800) << 100
        << Points{{0, 0}, {0, 100}, {0, 200}, {0, 300}, {0, 400}, {0, 500}, {0, 600}, {0, 700}}
        << QVector<int>{1, 1, 1, 1, 1, 1, 1, 1};
    // The frame's height limits the cell here: one cell could be 800 wide but only 150 high. It is
    // centred at (800 - 150) / 2 = 325.
    QTest::newRow("cell as high as a wide frame")
        << QStringLiteral("永") << 1 << QSize(800, 150) << 150 << Points{{325, 0}} << QVector<int>{1};
    // Now the width is the limit: 100 / 2 = 50. The single row is centred vertically as well, at
    // (400 - 50) / 2 = 175.
    QTest::newRow("cell as wide as a tall frame, centred")
        << QStringLiteral("永字") << 1 << QSize(100, 400) << 50 << Points{{0, 175}} << QVector<int>{2};
    // 1 / 3 = 0 characters for the first two rows, and the last row takes the one that is left. An
    // empty row still draws one border line, in the middle of the frame at 300 / 2 = 150.
    QTest::newRow("more rows than characters")
        << QStringLiteral("一") << 3 << QSize(300, 300) << 100 << Points{{150, 0}, {150, 100}, {100, 200}}
        << QVector<int>{0, 0, 1};
}

void tst_FramedShapes::gridLayout()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(QSize, frame);
    QFETCH(int, side);
    QFETCH(Points, rowStarts);
    QFETCH(QVector<int>, cells);
    std::unique_ptr<CGeometryObject> object = make(5600);
    auto* grid = static_cast<CDrawObject_Art_TianZiFrame*>(object.get());
    grid->m_strText = text;
    grid->m_byRows = quint8(rows);
    QPoint corners[4] = {{0, 0}, {frame.width(), 0}, {frame.width(), frame.height()}, {0, frame.height()}};
    // Records the lines and texts sent to it instead of producing pixels. The painter lives in its
    // own block so that it has finished before the recording is read.
    RecordingDevice device;
    {
        QPainter painter(&device);
        grid->DrawNormal(painter, corners);
    }
    // Drawing leaves the characters as they were (an empty grid draws one
    // empty cell).
    QCOMPARE(grid->m_strText, text);
    // The cell borders: solid vertical lines, grouped by the row they start.
    QMap<int, QVector<int>> verticals;
    const RecordingEngine& e = device.engine();
    for (int i = 0; i < e.lines.size(); ++i) {
        const QLineF& l = e.lines.at(i);
        // The guide lines inside the cells are dashed and drop out by their pen style, and the
        // horizontal borders by the comparison of the ends. What remains are the vertical cell
        // borders.
        if (e.linePens.at(i).style() == Qt::SolidLine && l.x1() == l.x2() && l.y1() != l.y2())
            verticals[int(l.y1())] << int(l.x1());
    }
    QCOMPARE(verticals.size(), rowStarts.size());
    int row = 0;
    for (auto it = verticals.cbegin(); it != verticals.cend(); ++it, ++row) {
        QCOMPARE(QPoint(it.value().first(), it.key()), rowStarts[row]);
        // A row of n cells has n + 1 borders, which also holds for n = 0. First and last border
        // are n sides apart.
        QCOMPARE(it.value().size(), cells[row] + 1);
        QCOMPARE(it.value().last() - it.value().first(), cells[row] * side);
    }
    // One character per cell, in order, at three fifths of the side.
    const QVector<RecordedText>& texts = device.engine().texts;
    const QString shown = text.isEmpty() ? QStringLiteral(" ") : text;
    QString drawn;
    for (const RecordedText& t : texts) {
        drawn += t.text;
        // 3 * 100 / 5 = 60 for a side of 100, and 30 for a side of 50. The size follows the cell,
        // so it cannot be chosen by the user.
        QCOMPARE(t.font.pixelSize(), 3 * side / 5);
    }
    // An empty grid may draw a blank for its one cell, so its text is left out of the comparison.
    if (!text.isEmpty())
        QCOMPARE(drawn, shown);
    // Drawing writes the computed size into the grid's own font record. It has therefore a lasting
    // effect on the object, although the characters stay as they were.
    QCOMPARE(grid->m_fontDescr.m_Font.pointSize(), 3 * side / 5);
}

void tst_FramedShapes::gridGuideLines_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("dragOutline");
    QTest::addColumn<bool>("crosses");
    QTest::addColumn<bool>("diagonals");
    QTest::newRow("田 grid: a cross per cell") << 5600 << false << true << false;
    QTest::newRow("米 grid: a cross and both diagonals") << 5601 << false << true << true;
    QTest::newRow("drag outline: cell borders only") << 5601 << true << false << false;
}

void tst_FramedShapes::gridGuideLines()
{
    QFETCH(int, id);
    QFETCH(bool, dragOutline);
    QFETCH(bool, crosses);
    QFETCH(bool, diagonals);
    std::unique_ptr<CGeometryObject> object = make(id);
    auto* grid = static_cast<CDrawObject_Art_TianZiFrame*>(object.get());
    grid->m_strText = QStringLiteral("米字格");
    grid->m_propInnerLine.m_nColor = 0xffff0000;
    // The alpha part is 0. The characters are still sent to the painter, so the recording can
    // count them, but they cover no guide line in the image.
    grid->m_fontDescr.m_nColor = 0x00ffffff; // the characters drawn invisible, not over the lines
    QPoint corners[4] = {{0, 0}, {300, 0}, {300, 100}, {0, 100}};
    QImage image(320, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    RecordingDevice device;
    // A static flag read while drawing, so it has to stand during both drawings and be taken back
    // before anything else is drawn.
    CGeometryObject::m_bDrawDragShape = dragOutline;
    {
        QPainter painter(&image);
        // A margin of 10 pixels keeps the outer borders inside the image. The lookup below adds
        // the same 10.
        painter.translate(10, 10);
        grid->DrawNormal(painter, corners);
        QPainter recorder(&device);
        // The same drawing goes to the image for its pixels and to the recorder for its texts,
        // since pixels cannot show characters that are invisible.
        grid->DrawNormal(recorder, corners);
    }
    CGeometryObject::m_bDrawDragShape = false;
    // Dashed guide lines: count their pixels along each line of every cell.
    auto red = [&](int x, int y) { return image.pixel(x + 10, y + 10) == qRgb(255, 0, 0); };
    for (int cell = 0; cell < 3; ++cell) {
        int vertical = 0, horizontal = 0, down = 0, up = 0;
        // Leaves 10 pixels at each border and the middle from 41 to 59 out, because near the
        // centre a pixel of one line could be counted for another. That makes 62 samples per line.
        for (int t = 10; t <= 90; ++t) {
            if (t > 40 && t < 60)
                continue; // where the lines cross
            const int x = cell * 100;
            vertical += red(x + 50, t);
            horizontal += red(x + t, 50);
            down += red(x + t, t);
            up += red(x + t, 100 - t);
        }
        // The lines are dashed, so only a part of the 62 samples is red. More than 20 counts as a
        // line, and fewer may be chance crossings.
        QCOMPARE(vertical > 20, crosses);
        QCOMPARE(horizontal > 20, crosses);
        QCOMPARE(down > 20, diagonals);
        QCOMPARE(up > 20, diagonals);
        // Where neither crosses nor diagonals are expected, not a single red pixel is allowed. The
        // thresholds above alone would let a few pass.
        QCOMPARE(vertical + horizontal + down + up > 0, crosses || diagonals);
    }
    QCOMPARE(device.engine().texts.size(), dragOutline ? 0 : 3);
}

// The Windows-compatible flavour, in which the platform always saves,
// cannot hold U+9FA6 to U+9FBF nor a string past 127 code units: the check
// of what it cannot store lists grid texts, also inside groups.
void tst_FramedShapes::gridTextsTheWindowsFlavourCannotHold()
{
    CDXDraTypesetArea root;
    CDXTypesetArea* area = root.GetRootTextArea();
    QVERIFY(area);
    auto* short_ = static_cast<CDrawObject_Art_TianZiFrame*>(DXCreateDrawObject(5600));
    // U+9FB0 lies in the range that cannot be held, between two characters that can. The check
    // must name this one and leave its neighbours out.
    short_->m_strText = QStringLiteral("田\u9FB0字");
    auto* long_ = static_cast<CDrawObject_Art_TianZiFrame*>(DXCreateDrawObject(5601));
    long_->m_strText = QString(130, QChar(0x5b57));
    for (CDrawObject* grid : {static_cast<CDrawObject*>(short_), static_cast<CDrawObject*>(long_)}) {
        // The check walks the document's object lists, so the grids have to be entered in a list
        // of the area. Setting the parent alone would not make them visible to it.
        grid->m_pParent = area;
        area->GetObjectList(0x40)->append(grid);
    }
    const QString unstorable = root.GetNlfUnstorableChars();
    QVERIFY2(unstorable.contains(QChar(0x9FB0)), qPrintable(unstorable));
    QVERIFY(!unstorable.contains(QChar(0x7530)));
    // Lists the text itself, and the short grid's text must not appear: the two checks are
    // independent, and a text may fail one and pass the other.
    QCOMPARE(root.GetNlfOverlongTexts(), QStringList{long_->m_strText});
    short_->m_strText = QStringLiteral("田字");
    // The longest text that fits. The length byte holds 2n + 1, which is 255 for 127 characters,
    // while 128 would need 257.
    long_->m_strText = QString(127, QChar(0x5b57));
    QVERIFY(root.GetNlfUnstorableChars().isEmpty());
    QVERIFY(root.GetNlfOverlongTexts().isEmpty());
}

void tst_FramedShapes::toolboxArmsTheShapes_data()
{
    QTest::addColumn<int>("id");
    // Compared with the class of the waiting object. The grids answer with 5600 and 5601 although
    // the toolbox asks for 45500 and 45501.
    QTest::addColumn<int>("armed"); // the class waiting to be drawn, 0 for none
    QTest::newRow("block arrow") << 2703 << 2703;
    QTest::newRow("flow-chart symbol") << 2625 << 2625;
    QTest::newRow("bracket") << 2685 << 2685;
    // A grid's characters are entered as it is made; without a screen
    // there is no dialog to ask, and it is made empty.
    QTest::newRow("田 grid") << 45500 << 5600;
    QTest::newRow("米 grid") << 45501 << 5601;
}

void tst_FramedShapes::toolboxArmsTheShapes()
{
    QFETCH(int, id);
    QFETCH(int, armed);
    CDXDraTypesetArea root;
    root.OnDrawObject(unsigned(id));
    // Without a waiting object the result is 0 instead of a null access, so a tool that arms
    // nothing fails as an ordinary comparison.
    QCOMPARE(root.m_pInsertDrawObject ? root.m_pInsertDrawObject->GetClass() : 0, armed);
    // The armed object is not part of the document yet. It is discarded before the root goes.
    root.DiscardInsertObject();
}

void tst_FramedShapes::pageLists_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("titles");
    // The titles are resource keys, not translated texts, so the comparison does not depend on the
    // language.
    const QStringList general{"IDS_PROPERTY_TITLE_LINE", "IDS_PROPERTY_TITLE_FILL", "IDS_PROPERTY_TITLE_ROTATE"};
    QTest::newRow("block arrow") << 2704 << general;
    QTest::newRow("curved arrow") << 2724 << general;
    QTest::newRow("outline shape") << 2804 << general;
    QTest::newRow("rounded rectangle") << 2805 << general;
    QTest::newRow("bracket") << 2682 << general;
    QTest::newRow("flow-chart symbol") << 2626 << general;
    // Laid along a line, which cannot turn: no rotation page.
    QTest::newRow("band arrow") << 2731 << QStringList{"IDS_PROPERTY_TITLE_LINE", "IDS_PROPERTY_TITLE_FILL"};
    QTest::newRow("plain arrow line") << 2736 << QStringList{"IDS_PROPERTY_TITLE_LINE", "IDS_PROPERTY_TITLE_FILL"};
    // The grid has pages of its own, two of them for lines, and no rotation page. The order
    // matters beyond appearance: a page is later addressed by its index when its data is loaded
    // and saved.
    QTest::newRow("writing grid")
        << 5601
        << QStringList{"IDS_PROPERTY_TIANZIFRAME", "IDS_PROPERTY_FRAME_LINE", "IDS_PROPERTY_INNER_LINE",
                       "IDS_PROPERTY_TITLE_FILL", "IDS_PROPERTY_FONT"};
}

void tst_FramedShapes::pageLists()
{
    QFETCH(int, id);
    QFETCH(QStringList, titles);
    std::unique_ptr<CGeometryObject> object = make(id);
    QVector<CObjectPropertySheet*> pages;
    QStringList keys;
    // Fills two parallel lists, page and title key at the same index. The pages belong to the
    // caller, who deletes them.
    object->CreatePropertyChildDialog(pages, keys);
    QCOMPARE(keys, titles);
    QCOMPARE(pages.size(), titles.size());
    qDeleteAll(pages);
}

// The grid's characters page edits its text and rows, its two line pages
// its frame line and its inner line.
void tst_FramedShapes::gridPagesExchangeTheirRecords()
{
    std::unique_ptr<CGeometryObject> object = make(5600);
    auto* grid = static_cast<CDrawObject_Art_TianZiFrame*>(object.get());
    grid->m_strText = QStringLiteral("永");
    grid->m_byRows = 3;
    // A different colour in each record. If a page were connected to the wrong one, the value it
    // shows would tell which.
    grid->m_propLine.m_nColor = 0xff111111;
    grid->m_propInnerLine.m_nColor = 0xff222222;
    grid->m_propFill.m_nColor = 0xff333333;
    grid->m_fontDescr.m_nColor = 0xff444444;
    QVector<CObjectPropertySheet*> pages;
    QStringList keys;
    grid->CreatePropertyChildDialog(pages, keys);
    // The index decides which record goes to which page. This matters most for pages 1 and 2,
    // which are of the same class and differ in nothing but their position.
    for (int i = 0; i < pages.size(); ++i)
        grid->OnInitPropertyDialogData(i, pages[i]);
    // The cast gives null for a page of another class, and the check below stops the test before
    // such a pointer is used.
    auto* chars = qobject_cast<CPropertyTianZiFrame*>(pages[0]);
    auto* frame = qobject_cast<CPropertyLine*>(pages[1]);
    auto* inner = qobject_cast<CPropertyLine*>(pages[2]);
    auto* fill = qobject_cast<CPropertyFill*>(pages[3]);
    auto* font = qobject_cast<CPropertyFont*>(pages[4]);
    QVERIFY(chars && frame && inner && fill && font);
    // The page counts from 0 while the grid counts rows from 1: three rows show as index 2, and
    // index 7 is saved as 8 rows.
    QCOMPARE(chars->m_nRowIndex, 2);
    QCOMPARE(chars->m_strChars, QStringLiteral("永"));
    QCOMPARE(frame->m_propertyLine.m_nColor, 0xff111111u);
    QCOMPARE(inner->m_propertyLine.m_nColor, 0xff222222u);
    QCOMPARE(inner->m_propertyLine.m_nStyle, 2);
    QCOMPARE(fill->m_propertyFill.m_nColor, 0xff333333u);
    QCOMPARE(font->m_fontDescr.m_nColor, 0xff444444u);
    chars->m_nRowIndex = 7;
    chars->m_strChars = QStringLiteral("田字格");
    // Frame line and inner line get changes in different fields, width here and style there, so a
    // mix-up of the two pages shows in either record.
    frame->m_propertyLine.m_nWidth = 70;
    inner->m_propertyLine.m_nStyle = 3;
    fill->m_propertyFill.m_nKind = 1;
    font->m_fontDescr.m_nColor = 0xff0000ff;
    for (int i = 0; i < pages.size(); ++i)
        QVERIFY(grid->OnSavePropertyDialogData(i, pages[i]));
    QCOMPARE(int(grid->m_byRows), 8);
    QCOMPARE(grid->m_strText, QStringLiteral("田字格"));
    QCOMPARE(int(grid->m_propLine.m_nWidth), 70);
    QCOMPARE(grid->m_propInnerLine.m_nStyle, 3);
    // Still the inner line's own width. The 70 entered on the frame line's page has not reached
    // it.
    QCOMPARE(int(grid->m_propInnerLine.m_nWidth), 25);
    QCOMPARE(int(grid->m_propFill.m_nKind), 1);
    QCOMPARE(grid->m_fontDescr.m_nColor, 0xff0000ffu);
    qDeleteAll(pages);
}

// --- reference pictures ---------------------------------------------------------------------------

void tst_FramedShapes::referenceSheets_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<double>("zoom");
    const QVector<int> arrows{2700, 2701, 2702, 2703, 2704, 2705, 2706, 2707, 2708, 2709, 2710, 2711, 2712,
                              2713, 2714, 2715, 2716, 2717, 2718, 2719, 2720, 2721, 2722, 2723, 2724, 2725};
    const QVector<int> shapes{2801, 2802, 2803, 2804, 2805, 2806, 2731, 2732, 2733, 2734, 2735, 2736};
    const QVector<int> brackets{2680, 2681, 2682, 2683, 2684, 2685, 5600, 5601};
    QVector<int> charts;
    // The flow-chart ids have no gaps from 2601 to 2628, so the list is counted out.
    for (int id = 2601; id <= 2628; ++id)
        charts << id;
    for (double zoom : {1.0, 2.0}) {
        // The zoom is one of the two literals in the loop, so the exact comparison is sound. The
        // suffix ends up in the picture's file name, such as blockarrows_100, which gives each
        // zoom its own reference.
        const QString z = zoom == 1.0 ? QStringLiteral("100") : QStringLiteral("200");
        QTest::newRow(qPrintable("block arrows " + z)) << QStringLiteral("blockarrows_") + z << arrows << zoom;
        QTest::newRow(qPrintable("shapes " + z)) << QStringLiteral("outlineshapes_") + z << shapes << zoom;
        QTest::newRow(qPrintable("brackets and grids " + z)) << QStringLiteral("brackets_") + z << brackets << zoom;
        QTest::newRow(qPrintable("flow charts " + z)) << QStringLiteral("flowcharts_") + z << charts << zoom;
    }
}

void tst_FramedShapes::referenceSheets()
{
    QFETCH(QString, family);
    QFETCH(QVector<int>, ids);
    QFETCH(double, zoom);
    // The characters' shapes depend on the font, so without the pinned one a comparison with the
    // stored pictures would say nothing, and the row is skipped.
    const QString cjk = TestFonts::cjk();
    if (cjk.isEmpty())
        QSKIP("fonts-wqy-microhei is not installed");
    // The grids' default family, mapped to the pinned font as the editor
    // maps it.
    QFont::insertSubstitution(CFontDescr::DefaultFamily(), cjk);
    // Must be set before any coordinate is converted below. The root is made anew for each row, so
    // the zoom does not carry over.
    m_root->m_dZoom = zoom;
    // Cells of 40 by 40 mm, six in a row, with each object 5 mm from its cell's corner. Object 7
    // thus stands in the second column of the second row, at (4500, 4500). A frame 3000 wide
    // leaves room for the line width at its sides.
    const int cell = 4000, columns = 6;
    QVector<CGeometryObject*> shapes;
    for (int i = 0; i < ids.size(); ++i) {
        CGeometryObject* object = placed(ids[i], 500 + (i % columns) * cell, 500 + (i / columns) * cell);
        object->m_propFill.m_nKind = 1;
        object->m_propFill.m_nColor = 0xffb0d0f0;
        object->m_propLine.m_nWidth = 35;
        if (auto* grid = dynamic_cast<CDrawObject_Art_TianZiFrame*>(object)) {
            grid->m_strText = ids[i] == 5600 ? QStringLiteral("田字格写") : QStringLiteral("米字格");
            // The factory's grid is 8000 wide and would cover the neighbouring cells. The frame's
            // width and the x of its two right corners are set together, since the drawing goes by
            // the points and both must describe the same frame.
            grid->m_nWidth = 3000;
            grid->m_ptPoints[1].rx() = grid->m_ptPoints[2].rx() = 3000;
            grid->m_propInnerLine.m_nColor = 0xffd04040;
        }
        shapes << object;
    }
    // The page's origin need not be at device position (0, 0). Shifting the painter by it puts the
    // first cell into the image's corner.
    const QPoint origin = m_root->LogicCoordToDeviceCoord(QPoint(0, 0));
    const int side = int(m_root->MMToPixel(cell));
    // The number of rows is rounded up: 26 arrows make (26 + 5) / 6 = 5 rows, and 12 shapes make
    // 2.
    QImage shot(columns * side, ((ids.size() + columns - 1) / columns) * side, QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        painter.translate(-origin);
        for (CGeometryObject* object : shapes)
            object->Draw(painter);
    }
    const QString name = family + QStringLiteral(".png");
    // The result is empty when the pictures agree and otherwise says what differs, so it serves as
    // condition and message at once.
    const QString mismatch = ReferenceImage::Mismatch(shot, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Supplies main with an application object, which fonts and property pages need. The class with
// Q_OBJECT is defined in a source file, so the generated moc code has to be included after it.
QTEST_MAIN(tst_FramedShapes)
#include "tst_framedshapes.moc"
