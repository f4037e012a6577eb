/*
 * Checks that the table of class ids, the factory that makes an object from an id, and the kind
 * queries agree with one another. An id with a row gives an object that answers the row's
 * answeredId; the ids sampled without a row give null, yet a record read under such an id is kept
 * and written back byte for byte. Functions ending in _data fill rows that Qt Test feeds to the
 * function of the same name, one run per row. The last tests follow base names through the tables
 * and compare them with dynamic_cast on built objects.
 */
#include "objecttestutil.h"

#include "../../../common/unbuilttableid.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "foundation/rawrecordobject.h"
#include "shapes/basicshapes.h"
#include "shapes/textframe.h"

#include <QtTest>

#include <functional>

#include <climits>
#include <memory>
#include <set>

// Qt Test finds the tests through the private slots, so a function moved out of that section would
// no longer run. The class has no fields; what the tests share is the id table and two global
// flags.
class tst_DrawObjectFactory : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The flags are globals and outlive a test,
    // so a value left by one run could change how the next one reads or writes.
    void init() { g_bMissingHigherInfo = false; g_bNlfFileFlag = false; }

    void everyRowCreates();
    void familySizes_data();
    void familySizes();
    void constructorSizes_data();
    void constructorSizes();
    void nullIds_data();
    void nullIds();
    void neighbourIds_data();
    void neighbourIds();
    void familyFactoriesKeepToTheirIds();
    void unknownRecordRoundTrip_data();
    void unknownRecordRoundTrip();
    void unknownRecordFollowsPlacement();
    void unknownRecordStopsAtRecordEnd();
    void cloneKeepsRecord();
    void classTreeIsWhole();
    void kindQueries_data();
    void kindQueries();
    void builtClassesAgreeWithTheirBases();
};

// Goes over the whole table, so a new row is checked here without an edit. The object must answer
// answeredId, which may differ from the id asked for: 411 answers 406.
void tst_DrawObjectFactory::everyRowCreates()
{
    int count = 0;
    const DXClassIdRow* rows = DXClassIdRows(count);
    std::set<int> ids;
    for (int i = 0; i < count; ++i) {
        const DXClassIdRow& row = rows[i];
        QVERIFY2(ids.insert(row.id).second, qPrintable(QStringLiteral("id %1 twice").arg(row.id)));
        // Addresses are compared, not contents: the lookup has to return the table's own element.
        QCOMPARE(DXFindClassIdRow(row.id), &row);
        std::unique_ptr<CDrawObject> object(DXCreateDrawObject(row.id));
        QVERIFY2(object, qPrintable(QStringLiteral("id %1 gives null").arg(row.id)));
        QVERIFY2(object->GetClass() == row.answeredId,
                 qPrintable(QStringLiteral("id %1 answers %2").arg(row.id).arg(object->GetClass())));
        // A class that is built may make its frame from the arguments (a
        // point of radius r is 2r wide); a kept record has them as they are.
        if (!row.maker)
            QVERIFY2(object->m_nWidth == row.DefaultWidth() && object->m_nHeight == row.DefaultHeight(),
                     qPrintable(QStringLiteral("id %1 has size %2 x %3").arg(row.id).arg(object->m_nWidth).arg(object->m_nHeight)));
        QVERIFY(object->m_pParent == nullptr);
    }
}

void tst_DrawObjectFactory::familySizes_data()
{
    // The totals are literals, so a row added to or dropped from a family has to be matched here.
    // That is what makes an accidental loss of a row visible.
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("expected");
    QTest::newRow("geometry") << int(DXClassFamily::Geometry) << 167;
    QTest::newRow("formulas") << int(DXClassFamily::MathFormula) << 160;
    QTest::newRow("flow charts") << int(DXClassFamily::FlowChar) << 34;
    QTest::newRow("block arrows") << int(DXClassFamily::Arrowex) << 38;
    QTest::newRow("physics") << int(DXClassFamily::Physics) << 180;
    QTest::newRow("chemistry") << int(DXClassFamily::Chemistry) << 106;
    QTest::newRow("handwriting grids") << int(DXClassFamily::Art) << 2;
    QTest::newRow("simulation") << int(DXClassFamily::Active) << 44;
    QTest::newRow("expression fields") << int(DXClassFamily::Expression) << 3;
}

void tst_DrawObjectFactory::familySizes()
{
    QFETCH(int, family);
    QFETCH(int, expected);
    int count = 0;
    const DXClassIdRow* rows = DXClassIdRows(count);
    // The whole table is scanned, so the rows of a family need not stand next to each other.
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += int(rows[i].family) == family;
    QCOMPARE(n, expected);
}

void tst_DrawObjectFactory::constructorSizes_data()
{
    // The three numbers are the defaults held by the row. A class with one length gets a square
    // box, as 121 with 3000 x 3000; a tangent line has height 0; a polygon whose points come later
    // starts with no points and no size.
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("rectangle") << 100 << 4 << 4000 << 2000;
    QTest::newRow("polygon, points added while drawing") << 140 << 0 << 0 << 0;
    QTest::newRow("circle, one length") << 121 << 4 << 3000 << 3000;
    QTest::newRow("group") << 999 << 4 << 4000 << 2000;
    QTest::newRow("tangent line") << 507 << 4 << 4000 << 0;
    QTest::newRow("solid net, points only") << 862 << 5 << 0 << 0;
    QTest::newRow("formula, no arguments") << 1001 << 0 << 0 << 0;
    QTest::newRow("flow chart rule") << 2605 << 4 << 2000 << 2000;
    QTest::newRow("block arrow rule") << 2700 << 5 << 3000 << 2000;
    QTest::newRow("package picture rule") << 3789 << 4 << 6000 << 4000;
    QTest::newRow("apparatus, a record kept") << 4110 << 2 << 2000 << 100;
    QTest::newRow("whole apparatus set") << 5038 << 4 << 4000 << 2000;
    QTest::newRow("grid") << 5601 << 4 << 8000 << 1000;
    QTest::newRow("circuit meter") << 8014 << 8 << 1800 << 300;
}

void tst_DrawObjectFactory::constructorSizes()
{
    QFETCH(int, id);
    QFETCH(int, points);
    QFETCH(int, width);
    QFETCH(int, height);
    const DXClassIdRow* row = DXFindClassIdRow(id);
    // QVERIFY leaves the test on failure, so a missing row is reported here and not dereferenced
    // below.
    QVERIFY(row);
    QCOMPARE(row->points, points);
    QCOMPARE(row->DefaultWidth(), width);
    QCOMPARE(row->DefaultHeight(), height);
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(id));
    QVERIFY(object);
    QCOMPARE(object->m_nWidth, width);
    QCOMPARE(object->m_nHeight, height);
}

void tst_DrawObjectFactory::nullIds_data()
{
    QTest::addColumn<int>("id");
    // Takes the ends of int, values at the edges of blocks and holes within them, so that a range
    // check off by one shows up. 2600 gives null while 2601 is a flow chart; 9699 and 9701 give
    // null while 9700 between them is made.
    for (int id : {INT_MIN, -100000, -1, 0, 99, 2000, 2599, 2902, 2999, 5100, 5599, 9003, 9699, 9701,
                   45499, 45502, INT_MAX,
                   // blocks handed to a family that has no class there
                   1000, 1999, 2600, 2699, 2899, 3000, 3999, 4000, 5099, 5999, 8999, 6999,
                   // gaps inside blocks
                   117, 2629, 2737, 3007, 4011, 4801, 4905, 5007, 5602, 6004, 8009,
                   // typeset areas are made by their owners
                   9801, 9802, 9803, 9804, 9805, 9810, 9814, 9820, 9821, 9830})
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

// Null is the answer to an id alone. DXReadDrawObjectRecord() given one of these ids, such as 117,
// still returns an object, because it has bytes to keep.
void tst_DrawObjectFactory::nullIds()
{
    QFETCH(int, id);
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(id));
    QVERIFY(!object);
}

void tst_DrawObjectFactory::neighbourIds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("answered");
    QTest::newRow("411") << 411 << 406;
    QTest::newRow("901") << 901 << 900;
    QTest::newRow("3136") << 3136 << 3137;
    QTest::newRow("3741") << 3741 << 3740;
    QTest::newRow("earlier Tian grid") << 45500 << 5600;
    QTest::newRow("earlier Mi grid") << 45501 << 5601;
    QTest::newRow("table row") << 9700 << 9700;
}

void tst_DrawObjectFactory::neighbourIds()
{
    QFETCH(int, id);
    QFETCH(int, answered);
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(id));
    QVERIFY(object);
    QCOMPARE(object->GetClass(), answered);
    // Just the two earlier grid ids come in here. Each must name the same class in the table as
    // the id it answers and start with the same width: 45500 is held against 5600, 45501 against
    // 5601.
    if (id >= 45500) {
        std::unique_ptr<CDrawObject> today(DXCreateDrawObject(answered));
        QCOMPARE(QByteArray(DXFindClassIdRow(id)->className), QByteArray(DXFindClassIdRow(answered)->className));
        QCOMPARE(object->m_nWidth, today->m_nWidth);
    }
}

void tst_DrawObjectFactory::familyFactoriesKeepToTheirIds()
{
    using Factory = CDrawObject* (*)(int);
    // own is an id the factory must make, foreign one it must refuse with null. 2700 is foreign to
    // geometry and own to block arrows. DXCreateArtObject() refuses 45500 although
    // DXCreateDrawObject() makes a grid from it, so earlier ids must be dealt with before the
    // family factory is asked.
    const struct { Factory factory; int own; int foreign; } cases[] = {
        {DXCreateGeometryObject, 100, 2700},   {DXCreateMathFormula, 1001, 100},
        {DXCreateFlowCharObject, 2601, 2700},  {DXCreateArrowexObject, 2700, 2601},
        {DXCreateChemistryObject, 2900, 3001}, {DXCreatePhysicsObject, 3001, 4001},
        {DXCreateArtObject, 5600, 45500},      {DXCreateActiveObject, 6000, 5600},
    };
    for (const auto& c : cases) {
        // Both results get an owner before the checks, since a failing QVERIFY2 returns at once
        // and would leak them.
        std::unique_ptr<CDrawObject> own(c.factory(c.own));
        std::unique_ptr<CDrawObject> foreign(c.factory(c.foreign));
        QVERIFY2(own, qPrintable(QString::number(c.own)));
        QVERIFY2(!foreign, qPrintable(QString::number(c.foreign)));
    }
}

void tst_DrawObjectFactory::unknownRecordRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("record");
    // Laid out as a geometry class writes it: anchor line -1, corner (10, 20), size 300 x 400, a
    // block with id 9861, the end mark, then text relation 0x40, rotation 0, a count of 2 and two
    // points. The three loose bytes at the end check that a tail is carried over as it is.
    const QByteArray geometryLike = Bytes().raw(drawObjectRecord(-1, 10, 20, 300, 400))
        .block(9861, Bytes().u32(7).u32(8).end()).end()
        .u8(0x40).u16(0).u16(2).i32(1).i32(2).i32(3).i32(4).raw(QByteArray("\x01\x02\x03", 3)).end().data();
    // A result of 0 leaves this row out, so the test still runs when there is no such id to offer.
    if (const int unbuilt = UnbuiltTableId())
        QTest::newRow("table id not built yet") << unbuilt << geometryLike;
    QTest::newRow("negative id") << -7 << geometryLike;
    QTest::newRow("gap between blocks") << 2500 << geometryLike;
    QTest::newRow("gap inside a block") << 117 << geometryLike;
    QTest::newRow("newer id") << 70000 << geometryLike;
    // Three bytes are too few for a placement, so the record can only be held whole and given
    // back.
    QTest::newRow("short foreign record") << 55555 << QByteArray("\xff\x00\x01", 3);
}

// Equal bytes on writing are the rule that keeps an object of an unknown class from being changed
// when its document is saved. The test asks for it twice, from the object read and from its clone.
void tst_DrawObjectFactory::unknownRecordRoundTrip()
{
    QFETCH(int, id);
    QFETCH(QByteArray, record);
    QBuffer in;
    in.setData(record);
    in.open(QIODevice::ReadOnly);
    CTestArea area;
    std::unique_ptr<CDrawObject> object(DXReadDrawObjectRecord(&in, id, record.size(), &area));
    QVERIFY(object);
    // The area given to the reader becomes the parent. The cast is there because QCOMPARE wants
    // the same type on both sides.
    QCOMPARE(object->m_pParent, static_cast<CDrawObject*>(&area));
    QCOMPARE(in.pos(), qint64(record.size()));
    QCOMPARE(writeObject(object.get()).toHex(), record.toHex());
    // Parts the full record from the one of three bytes, which holds neither a width nor a text
    // relation to compare.
    if (record.size() >= 20) {
        QCOMPARE(object->m_nWidth, 300);
        QCOMPARE(object->GetTextRelation(), (unsigned char)0x40);
    }
    // Written under the class id it answers, it reads back the same.
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(object.get()));
    QCOMPARE(copy->GetClass(), object->GetClass());
    QCOMPARE(writeObject(copy.get()).toHex(), record.toHex());
}

// The kept bytes are not frozen: placement and text relation are put into them on writing. Here
// the anchor line goes from 0 to 4, x from 10 to -50 and the text relation from 0x30 to 0x40,
// while y, the size and the trailing 9 stay as read.
void tst_DrawObjectFactory::unknownRecordFollowsPlacement()
{
    const QByteArray record = Bytes().raw(drawObjectRecord(0, 10, 20, 300, 400)).end().u8(0x30).u8(9).end().data();
    QBuffer in;
    in.setData(record);
    in.open(QIODevice::ReadOnly);
    // A length of -1 gives no record size. The trailing 9 has to be picked up all the same, so the
    // reader goes on to the end of the device.
    std::unique_ptr<CDrawObject> object(DXReadDrawObjectRecord(&in, 12345, -1, nullptr));
    QVERIFY(object);
    object->m_nAnchorLine = 4;
    object->m_nX = -50;
    object->SetTextRelation(0x40);
    const QByteArray expected = Bytes().raw(drawObjectRecord(4, -50, 20, 300, 400)).end().u8(0x40).u8(9).end().data();
    QCOMPARE(writeObject(object.get()).toHex(), expected.toHex());
}

void tst_DrawObjectFactory::unknownRecordStopsAtRecordEnd()
{
    const QByteArray record = Bytes().raw(drawObjectRecord(0, 1, 2, 3, 4)).end().data();
    // The start of another record lies directly behind the first. With the size given, the reader
    // must stop between them, because the position it leaves is where the next read begins; taking
    // these bytes along would put them into the wrong object.
    const QByteArray next = Bytes().u16(1036).u32(4).u32(100).data();
    QBuffer in;
    in.setData(record + next);
    in.open(QIODevice::ReadOnly);
    std::unique_ptr<CDrawObject> object(DXReadDrawObjectRecord(&in, 99, record.size(), nullptr));
    QVERIFY(object);
    QCOMPARE(in.pos(), qint64(record.size()));
    QCOMPARE(writeObject(object.get()), record);
    // Nothing to read: nothing is made.
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    // An empty device gives null even where any bytes would have been kept, so a caller has to
    // test the result.
    QVERIFY(!DXReadDrawObjectRecord(&empty, 99, -1, nullptr));
}

void tst_DrawObjectFactory::cloneKeepsRecord()
{
    // One byte follows the end mark, the text relation, and no point data after it. The clone must
    // manage with a record as short as this.
    const QByteArray record = Bytes().raw(drawObjectRecord(-1, 5, 6, 7, 8)).end().u8(1).data();
    QBuffer in;
    in.setData(record);
    in.open(QIODevice::ReadOnly);
    std::unique_ptr<CDrawObject> object(DXReadDrawObjectRecord(&in, -3, -1, nullptr));
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(object.get()));
    // No class can be found from -3, so the copy has to be of the record-keeping type and take the
    // id over from the source object.
    QVERIFY(dynamic_cast<CRawRecordObject*>(copy.get()));
    QCOMPARE(copy->GetClass(), -3);
    QCOMPARE(writeObject(copy.get()), record);
    QVERIFY(!DXCloneDrawObject(nullptr));
}

// Every base of the table names a class of the table or one of the roots,
// each class has one base, and every walk up ends at a root.
void tst_DrawObjectFactory::classTreeIsWhole()
{
    // Maps a class name to its base name. Several ids may share a class, as 45500 and 5600 do, so
    // a name may come again provided its base is the same.
    QHash<QByteArray, QByteArray> baseOf;
    // A QVERIFY2 that fails in the lambda returns from the lambda alone: the failure is recorded
    // and the loops go on. A null base is caught before it is compared or stored.
    auto add = [&](const char* name, const char* base) {
        QVERIFY2(base, name);
        const auto it = baseOf.constFind(name);
        QVERIFY2(it == baseOf.cend() || *it == base, qPrintable(QStringLiteral("%1 has two bases").arg(name)));
        baseOf.insert(name, base);
    };
    int count = 0;
    const DXClassIdRow* rows = DXClassIdRows(count);
    for (int i = 0; i < count; ++i)
        add(rows[i].className, rows[i].base);
    // This call overwrites count, so the loop below runs over the length of the second table.
    const DXClassBaseRow* bases = DXClassBaseRows(count);
    for (int i = 0; i < count; ++i)
        add(bases[i].className, bases[i].base);
    const QSet<QByteArray> roots{"CGeometryObject", "CDrawObject"};
    for (auto it = baseOf.cbegin(); it != baseOf.cend(); ++it) {
        QByteArray name = it.key();
        int steps = 0;
        while (!roots.contains(name)) {
            QVERIFY2(baseOf.contains(name), qPrintable(QStringLiteral("%1 is not in the table").arg(QString(name))));
            // A walk without a loop meets a name at most once, so more steps than entries prove a
            // cycle. With A based on B and B on A there are 2 entries, and the third step fails
            // where the walk would otherwise go on forever.
            QVERIFY2(++steps <= baseOf.size(), qPrintable(QStringLiteral("%1 is its own base").arg(QString(it.key()))));
            name = baseOf.value(name);
        }
    }
}

void tst_DrawObjectFactory::kindQueries_data()
{
    // Reads as "is classId a kind of kind", and the direction matters: a sector is a circle, a
    // circle is no sector. The second column takes a class id or a DX_KIND_ constant.
    QTest::addColumn<int>("classId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("expected");
    QTest::newRow("equilateral triangle is a triangle") << 111 << 110 << true;
    QTest::newRow("sector is a circle") << 180 << 121 << true;
    QTest::newRow("sector is round") << 180 << int(DX_KIND_PURE_CIRCLE) << true;
    QTest::newRow("arrow line is a line") << 133 << 130 << true;
    // Kinds follow the class tree and not the look of the drawing, so an arc counts as a pure line
    // without being a line with id 130.
    QTest::newRow("arc is a straight line") << 151 << int(DX_KIND_PURE_LINE) << true;
    QTest::newRow("arc is no line") << 151 << 130 << false;
    QTest::newRow("arrow head is a point") << 132 << int(DX_KIND_PURE_POINT) << true;
    QTest::newRow("point is no line") << 120 << 130 << false;
    QTest::newRow("line is no point") << 130 << 120 << false;
    QTest::newRow("circle is no sector") << 121 << 180 << false;
    QTest::newRow("square is a polygon") << 101 << int(DX_KIND_POLYGON_BASE) << true;
    QTest::newRow("text box is a text frame") << 997 << int(DX_KIND_TEXT_FRAME) << true;
    QTest::newRow("label is a text frame") << 998 << int(DX_KIND_TEXT_FRAME) << true;
    QTest::newRow("picture is no text frame") << 994 << int(DX_KIND_TEXT_FRAME) << false;
    QTest::newRow("simulation frame is a graph box") << 6001 << 990 << true;
    // 6999 can be asked about as a kind although DXCreateDrawObject(6999) gives null: a kind need
    // not be an id that can be made.
    QTest::newRow("simulation frame is an active box") << 6001 << 6999 << true;
    QTest::newRow("wire is a straight line") << 3005 << int(DX_KIND_PURE_LINE) << true;
    QTest::newRow("regular prism is a pyramid") << 812 << 821 << true;
    QTest::newRow("frustum of a pyramid is a prism") << 824 << 812 << true;
    QTest::newRow("frustum cone is a cylinder") << 832 << 830 << true;
    QTest::newRow("cone is no cylinder") << 831 << 830 << false;
    QTest::newRow("an id made as its neighbour") << 411 << 406 << true;
    // An id without a row matches itself and nothing else, whichever side of the question it
    // stands on.
    QTest::newRow("unknown id is its own kind") << 5100 << 5100 << true;
    QTest::newRow("unknown id is nothing else") << 5100 << 130 << false;
    QTest::newRow("unknown kind") << 130 << 5100 << false;
}

void tst_DrawObjectFactory::kindQueries()
{
    QFETCH(int, classId);
    QFETCH(int, kind);
    QFETCH(bool, expected);
    QCOMPARE(DXIsKindOfClass(classId, kind), expected);
}

// The classes built so far derive in the code as the table says, for every
// kind the derive rules and the editor ask about.
void tst_DrawObjectFactory::builtClassesAgreeWithTheirBases()
{
    // Pairs a kind with a cast to the C++ class meant by it. This list is the one place here where
    // table and code meet, so a kind that is not listed goes unchecked.
    const QList<QPair<int, std::function<bool(CDrawObject*)>>> kinds{
        {120, [](CDrawObject* o) { return dynamic_cast<CDrawObject_Basic_Point*>(o) != nullptr; }},
        {121, [](CDrawObject* o) { return dynamic_cast<CDrawObject_Basic_Circle*>(o) != nullptr; }},
        {130, [](CDrawObject* o) { return dynamic_cast<CDrawObject_Basic_Line*>(o) != nullptr; }},
        {110, [](CDrawObject* o) { return dynamic_cast<CDrawObject_Basic_Triangle*>(o) != nullptr; }},
        {DX_KIND_PURE_POINT, [](CDrawObject* o) { return dynamic_cast<CDrawObject_Basic_PurePoint*>(o) != nullptr; }},
        {DX_KIND_PURE_CIRCLE, [](CDrawObject* o) { return dynamic_cast<CDrawObject_Basic_PureCircle*>(o) != nullptr; }},
        {DX_KIND_PURE_LINE, [](CDrawObject* o) { return dynamic_cast<CDrawObject_Basic_PureLine*>(o) != nullptr; }},
        {DX_KIND_POLYGON_BASE, [](CDrawObject* o) { return dynamic_cast<CDrawObject_Basic_Polygon_Base*>(o) != nullptr; }},
        {DX_KIND_TEXT_FRAME, [](CDrawObject* o) { return dynamic_cast<CDrawObject_Geometry_AbstractFloatTypesetFrame*>(o) != nullptr; }},
    };
    int count = 0;
    const DXClassIdRow* rows = DXClassIdRows(count);
    for (int i = 0; i < count; ++i) {
        // A row without a maker gives a kept record, whose C++ type says nothing about the base
        // named in the table.
        if (!rows[i].maker)
            continue;
        std::unique_ptr<CDrawObject> object(DXCreateDrawObject(rows[i].id));
        // The group is built here on CGeometryObject alone, not on the
        // rectangle bases; it is never a member the rules look at.
        if (dynamic_cast<CGeometryCombo*>(object.get()))
            continue;
        // The answers must be equal, so a base missing in the code and one too many both fail. The
        // query uses the id the object answers, while the message names the row's id.
        for (const auto& kind : kinds)
            QVERIFY2(DXIsKindOfClass(object->GetClass(), kind.first) == kind.second(object.get()),
                     qPrintable(QStringLiteral("class %1, kind %2").arg(rows[i].id).arg(kind.first)));
    }
}

QTEST_MAIN(tst_DrawObjectFactory)
#include "tst_drawobjectfactory.moc"
