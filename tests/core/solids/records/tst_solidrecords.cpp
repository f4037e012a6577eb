// Records of the solids, nets, sections, charts and the group placeholder:
// written, read and written again byte for byte in both file flavours; the
// field layouts of their blocks; and the records they refuse.
#include "../solidtestutil.h"

#include "../../foundation/objects/objecttestutil.h"

#include "solids/solidmakers.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtTest>

namespace {

// The derived sub-blocks of a record, by tag (block 2000 follows the five
// placement fields).
QMap<quint16, QByteArray> derivedBlocks(const QByteArray& record)
{
    // A record starts with 20 bytes of placement, then u16 tag 2000 and u32 length. Inside are
    // sub-blocks of the same form, u16 tag, u32 length and payload, closed by a tag of 0. A record
    // that is too short or has another tag at byte 20 gives an empty map.
    QMap<quint16, QByteArray> blocks;
    int at = 20;
    if (record.size() < at + 6 || qFromLittleEndian<quint16>(record.constData() + at) != 2000)
        return blocks;
    const int end = at + 6 + int(qFromLittleEndian<quint32>(record.constData() + at + 2));
    at += 6;
    // A header takes 6 bytes, so the loop stops when fewer are left, even if the closing tag is
    // absent.
    while (at + 6 <= end) {
        const quint16 tag = qFromLittleEndian<quint16>(record.constData() + at);
        if (tag == 0)
            break;
        const int length = int(qFromLittleEndian<quint32>(record.constData() + at + 2));
        // A tag that occurs twice keeps its last payload. The map sorts by tag, so the stored
        // order of the blocks is lost here.
        blocks.insert(tag, record.mid(at + 6, length));
        at += 6 + length;
    }
    return blocks;
}

// The record with the payload of its derived sub-block tag replaced.
QByteArray withBlock(const QByteArray& record, quint16 tag, const QByteArray& payload)
{
    QByteArray list;
    const QMap<quint16, QByteArray> blocks = derivedBlocks(record);
    // Byte 26 is the first sub-block header, after 20 bytes of placement and the 6 byte header of
    // block 2000. The record has to contain that block; this is not checked here.
    int at = 26;
    while (at + 6 <= record.size()) {
        const quint16 t = qFromLittleEndian<quint16>(record.constData() + at);
        if (t == 0)
            break;
        const int length = int(qFromLittleEndian<quint32>(record.constData() + at + 2));
        // The other blocks are copied in their stored order. The new payload may differ in length,
        // since its header is written afresh.
        list += Bytes().block(t, t == tag ? payload : record.mid(at + 6, length)).data();
        // Advances by the old length, because at walks the old record.
        at += 6 + length;
    }
    list += Bytes().end().data();
    // Block 2000 gets a new length to suit the new list. The offset at stands on the old closing
    // tag, so at + 2 is where the rest of the record begins.
    return record.left(20) + Bytes().block(2000, list).data() + record.mid(at + 2);
}

// This and the next two helpers use the program's own writers, so an expected block tests the
// order of its fields and not the layout inside a line, fill or string.
QByteArray lineBytes(const tagPropertyLine& line)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    line.Write(&b);
    return b.data();
}

QByteArray fillBytes(const tagPropertyFill& fill)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    fill.Write(&b);
    return b.data();
}

QByteArray stringBytes(const QString& text)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    WriteString(text, &b);
    return b.data();
}

// Seeds of the solids fuzz target, written when DRAVIX_SOLID_SEEDS names a
// folder: the target's class byte (its class index, shifted, and the
// flavour bit), then the record.
void writeSeed(int id, bool nlf, const QByteArray& record)
{
    // The position in this list is the class index stored in the seed, so it has to stay in step
    // with the fuzz target. Ids not listed, such as 996, get no seed.
    static const int kFuzzIds[] = {800, 801, 812, 821, 822, 824, 830, 831, 832, 833, 834, 840,
                                   841, 851, 852, 860, 861, 862, 863, 864, 865, 995, 3702};
    const QByteArray dir = qgetenv("DRAVIX_SOLID_SEEDS");
    const int* at = std::find(std::begin(kFuzzIds), std::end(kFuzzIds), id);
    if (dir.isEmpty() || at == std::end(kFuzzIds))
        return;
    QFile seed(QString::fromLocal8Bit(dir) + QStringLiteral("/%1_%2").arg(id).arg(nlf ? "nlf" : "native"));
    // Example: 801 has index 1, so its first byte is 2 for native and 3 for the other flavour. A
    // file that cannot be opened is passed over and does not fail the test.
    if (seed.open(QIODevice::WriteOnly))
        seed.write(QByteArray(1, char(((at - std::begin(kFuzzIds)) << 1) | (nlf ? 1 : 0))) + record);
}

tagPropertyFill solidFill(quint32 colour)
{
    tagPropertyFill f;
    f.m_nKind = 1;
    f.m_nColor = colour;
    return f;
}

} // namespace

// Two kinds of test work together here. Some write a whole record and read it back through
// writeRecord and readRecord; others hand a single block to OnLoadDeriveProperty, so that its
// layout and its refusal can be checked without the rest of the record.
class tst_SolidRecords : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row. The flag is global and a refused record leaves it set, which
    // would make a later roundTrip row fail.
    void init() { g_bMissingHigherInfo = false; }
    void roundTrip_data();
    void roundTrip();
    void cuboidBlock_data();
    void cuboidBlock();
    void netBlock();
    void chartBlock_data();
    void chartBlock();
    void refusedPointCounts_data();
    void refusedPointCounts();
    void refusedSideCounts_data();
    void refusedSideCounts();
    void refusedChartBlocks_data();
    void refusedChartBlocks();
};

void tst_SolidRecords::roundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("nlf");
    // 23 classes in two flavours make 46 rows.
    for (int id : {800, 801, 812, 821, 822, 824, 830, 831, 832, 833, 834, 840, 841, 851, 852, 860, 861, 862, 863, 864,
                   865, 995, 996}) {
        for (bool nlf : {false, true})
            QTest::newRow(QByteArray::number(id).append(nlf ? " windows-compatible" : " native").constData()) << id << nlf;
    }
}

void tst_SolidRecords::roundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, nlf);
    // Set before anything is written, as the flag is global. The destructor resets it also when a
    // failed check leaves the test early.
    FlavourGuard flavour(nlf);
    SolidRoot r;
    CountDialogs dialogs;
    dialogs.m_nCount = 5;
    CGeometryObject* object = r.make(id, 1234, -567);
    QVERIFY(object);
    // These three classes take their side count from the dialogs, here 5, during Init.
    if (id == 812 || id == 821 || id == 824)
        QVERIFY(object->Init(0));
    object->m_propLine.m_nStyle = 2;
    object->m_propFill = solidFill(0xff336699);
    if (auto* chart = dynamic_cast<CDrawObject_Geometry_Chart*>(object)) {
        chart->m_strTitle = QString::fromUtf8("成绩");
        // One name and one value string are appended together, so that both lists keep the same
        // length.
        chart->m_arrGroupName << QString::fromUtf8("乙");
        chart->m_arrGroupValue << QStringLiteral("A1:C2");
        chart->m_lineYGridMinor.m_nColor = 0xff00ff00;
        chart->m_fillPlot = solidFill(0xffeeeeee);
    }
    if (auto* net = dynamic_cast<CDrawObject_Geometry_Solid_Spread*>(object))
        net->m_byScale = 70;
    const QByteArray first = writeRecord(object);
    writeSeed(id, nlf, first);
    bool whole = false;
    // Read's result goes into whole; the object is returned even when reading failed, so both are
    // checked.
    std::unique_ptr<CDrawObject> again = readRecord(id, first, &whole);
    QVERIFY(again);
    QVERIFY2(whole, "the record reads back whole");
    QVERIFY(!g_bMissingHigherInfo);
    QCOMPARE(again->GetClass(), id);
    // Comparing the second writing with the first finds a field that reading drops or changes. A
    // field that Write leaves out would pass unnoticed, which is why the block tests spell out
    // their bytes.
    QCOMPARE(writeRecord(again.get()), first);
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(object));
    // A clone has to write the same bytes too, so a new stored field must also survive cloning.
    QCOMPARE(writeRecord(copy.get()), first);
}

void tst_SolidRecords::cuboidBlock_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("cuboid") << 801;
    QTest::newRow("cube") << 800;
}

void tst_SolidRecords::cuboidBlock()
{
    QFETCH(int, id);
    SolidRoot r;
    auto* box = r.make<CDrawObject_Geometry_Solid_Cuboid>(id);
    // Every record gets its own colour, so two fills stored in the wrong order show up as a
    // difference.
    box->m_propHiddenLine.m_nColor = 0xff112233;
    box->m_propBackFill = solidFill(0xff000001);
    box->m_propLeftFill = solidFill(0xff000002);
    box->m_propRightFill = solidFill(0xff000003);
    box->m_propTopFill = solidFill(0xff000004);
    box->m_propBottomFill = solidFill(0xff000005);
    // Stored: hidden line, back, left, right, top, bottom.
    const QByteArray expected = lineBytes(box->m_propHiddenLine) + fillBytes(box->m_propBackFill)
                                + fillBytes(box->m_propLeftFill) + fillBytes(box->m_propRightFill)
                                + fillBytes(box->m_propTopFill) + fillBytes(box->m_propBottomFill);
    const QByteArray record = writeRecord(box);
    QCOMPARE(derivedBlocks(record).value(2020), expected);
    // Either box reads the other's block; the pages show back third and top
    // fourth although top is stored fourth and back first.
    const int other = id == 800 ? 801 : 800;
    auto* reader = r.make<CDrawObject_Geometry_Solid_Cuboid>(other);
    QBuffer in;
    in.setData(expected);
    in.open(QIODevice::ReadOnly);
    // The reader has only its default fills before this call, so the colours checked below must
    // come from the block.
    QVERIFY(reader->OnLoadDeriveProperty(&in, 2020, quint32(expected.size())));
    const QVector<DXSolidPage> pages = reader->GetPropertyPages();
    QCOMPARE(pages.size(), 9);
    // A page points at the object's own record without a type; the cast holds only for pages that
    // edit a fill.
    QCOMPARE(static_cast<tagPropertyFill*>(pages[3].record)->m_nColor, 0xff000001u);
    QCOMPARE(static_cast<tagPropertyFill*>(pages[4].record)->m_nColor, 0xff000004u);
    QCOMPARE(static_cast<tagPropertyFill*>(pages[7].record)->m_nColor, 0xff000003u);
    QCOMPARE(QString::fromLatin1(pages[4].title), QStringLiteral("IDS_PROPERTY_TOPSIDE"));
}

void tst_SolidRecords::netBlock()
{
    SolidRoot r;
    auto* net = r.make<CDrawObject_Geometry_Solid_Spread>(861);
    net->m_byScale = 50;
    // 0x32 is 50, the scale set above.
    QCOMPARE(derivedBlocks(writeRecord(net)).value(2130), QByteArray("\x32", 1));
    // The block is written as u16 2130, u32 1, u8 scale.
    QVERIFY(writeRecord(net).contains(Bytes().u16(2130).u32(1).u8(50).data()));
    // A net answers no block of another tag, and none cut before its byte.
    auto* other = r.make<CDrawObject_Geometry_Solid_Spread>(861);
    QBuffer in;
    in.setData(QByteArray("\x32", 1));
    in.open(QIODevice::ReadOnly);
    // The three calls share one buffer holding a single byte. The last one can succeed only if the
    // two refusals left that byte unread.
    QVERIFY(!other->OnLoadDeriveProperty(&in, 2020, 1));
    QVERIFY(!other->OnLoadDeriveProperty(&in, 2130, 0));
    QVERIFY(other->OnLoadDeriveProperty(&in, 2130, 1));
    QCOMPARE(int(other->m_byScale), 50);
}

void tst_SolidRecords::chartBlock_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<bool>("nlf");
    // One group and several, so that the loops over names and values are both tested.
    for (int n : {1, 6})
        for (bool nlf : {false, true})
            QTest::newRow(QByteArray::number(n).append(nlf ? " groups windows-compatible" : " groups native").constData())
                << n << nlf;
}

void tst_SolidRecords::chartBlock()
{
    QFETCH(int, groups);
    QFETCH(bool, nlf);
    // Comes before the first stringBytes call, so that the expected strings and the chart's own
    // are written in the same flavour.
    FlavourGuard flavour(nlf);
    QStringList names, values;
    for (int g = 0; g < groups; ++g) {
        names << QString::fromUtf8("组%1").arg(g + 1);
        // Group 3 gets the values "3 30", different from those of the other groups.
        values << QStringLiteral("%1 %2").arg(g).arg(g * 10);
    }
    Bytes block;
    // Stored order: kind, title, group count, all names, all values, the X labels, the two axis
    // texts, then nine single bytes. Names and values are two separate runs, not pairs.
    block.u16(2).raw(stringBytes(QString::fromUtf8("标题"))).u16(quint16(groups));
    for (const QString& n : names)
        block.raw(stringBytes(n));
    for (const QString& v : values)
        block.raw(stringBytes(v));
    block.raw(stringBytes(QString::fromUtf8("一 二"))).raw(stringBytes(QStringLiteral("x"))).raw(stringBytes(QStringLiteral("y")));
    // The 7 is the legend position and the only byte here that is not a plain 0 or 1.
    block.u8(1).u8(1).u8(7).u8(0).u8(1).u8(1).u8(0).u8(0).u8(1);

    SolidRoot r;
    auto* chart = r.make<CDrawObject_Geometry_Chart>(995);
    QBuffer in;
    in.setData(block.data());
    in.open(QIODevice::ReadOnly);
    QVERIFY(chart->OnLoadDeriveProperty(&in, 2100, quint32(block.data().size())));
    QCOMPARE(chart->m_wChartKind, quint16(2));
    QCOMPARE(chart->m_arrGroupName, names);
    QCOMPARE(chart->m_arrGroupValue, values);
    QCOMPARE(chart->m_strXLabel, QString::fromUtf8("一 二"));
    QCOMPARE(int(chart->m_byLegendPos), 7);
    QCOMPARE(int(chart->m_bShowXAxis), 0);
    QCOMPARE(int(chart->m_bXGridMajor), 1);
    QCOMPARE(int(chart->m_bYGridMinor), 1);
    // Written back, block 2100 is the same bytes; the styles follow in 2101.
    const QMap<quint16, QByteArray> blocks = derivedBlocks(writeRecord(chart));
    QCOMPARE(blocks.value(2100), block.data());
    QVERIFY(blocks.contains(2101));
    // The map's keys come sorted, so this shows that there are just these two blocks, not the
    // order they are stored in.
    QCOMPARE(blocks.keys(), (QList<quint16>{2100, 2101}));
}

// Each row pairs two classes with different point counts: the first writes the record, the second
// has to refuse it.
void tst_SolidRecords::refusedPointCounts_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<int>("reader");
    QTest::newRow("5 points read as a cone") << 830 << 831;
    QTest::newRow("4 points read as a cylinder") << 831 << 830;
    QTest::newRow("6 points read as a cuboid") << 852 << 801;
    QTest::newRow("5 points read as the planes") << 801 << 852;
    QTest::newRow("4 points read as a section") << 831 << 834;
    QTest::newRow("2 points read as a cap") << 840 << 841;
    QTest::newRow("5 points read as a cylinder's net") << 832 << 860;
    QTest::newRow("5 points read as a chart") << 832 << 995;
}

void tst_SolidRecords::refusedPointCounts()
{
    QFETCH(int, writer);
    QFETCH(int, reader);
    SolidRoot r;
    CGeometryObject* source = r.make(writer);
    const QByteArray record = writeRecord(source);
    // A fresh object of the reading class shows the count and points that must still be there
    // after the refusal.
    std::unique_ptr<CGeometryObject> factory(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(reader)));
    // Starts as true, so the check below passes only if Read really answered false.
    bool whole = true;
    std::unique_ptr<CDrawObject> read = readRecord(reader, record, &whole);
    auto* geometry = dynamic_cast<CGeometryObject*>(read.get());
    QVERIFY(geometry);
    QVERIFY2(!whole, "a count other than the class's is refused");
    QCOMPARE(geometry->m_nPointCount, factory->m_nPointCount);
    // The points are compared as well as the count, because a reader that stored some points
    // before refusing would leave a mixed shape.
    QCOMPARE(QVector<QPoint>(geometry->m_ptPoints, geometry->m_ptPoints + geometry->m_nPointCount),
             QVector<QPoint>(factory->m_ptPoints, factory->m_ptPoints + factory->m_nPointCount));
}

void tst_SolidRecords::refusedSideCounts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    for (int id : {821, 812, 824}) {
        // 2 and 3 lie on either side of the lower limit, 99 and 100 on either side of the upper
        // one; -5 tests a negative number in the signed field.
        for (int n : {2, 3, 99, 100, -5}) {
            QTest::newRow(QByteArray::number(id).append(" of ").append(QByteArray::number(n)).constData())
                << id << n << (n >= 3 && n <= 99);
        }
    }
}

void tst_SolidRecords::refusedSideCounts()
{
    QFETCH(int, id);
    QFETCH(int, count);
    QFETCH(bool, accepted);
    SolidRoot r;
    CountDialogs dialogs;
    dialogs.m_nCount = 5;
    auto* solid = r.make<CDrawObject_Geometry_Solid_Regular_Pyramid>(id);
    // Gives the solid a valid count of 5, so the block is well formed before the count in it is
    // changed.
    QVERIFY(solid->Init(0));
    QByteArray block = derivedBlocks(writeRecord(solid)).value(2020);
    // The side count is the first two bytes of block 2020, low byte first, and is overwritten in
    // place: 99 becomes 63 00 and -5 becomes FB FF. The rest of the block stays as written for 5
    // sides.
    qToLittleEndian<qint16>(qint16(count), block.data());
    bool whole = false;
    std::unique_ptr<CDrawObject> read = readRecord(id, withBlock(writeRecord(solid), 2020, block), &whole);
    auto* reread = dynamic_cast<CDrawObject_Geometry_Solid_Regular_Pyramid*>(read.get());
    QVERIFY(reread);
    // The object read is a new one that did not run Init, so a refused count leaves 0 and not the
    // writer's 5.
    QCOMPARE(int(reread->m_nSideCount), accepted ? count : 0);
    QCOMPARE(g_bMissingHigherInfo, !accepted);
    // Whatever was read, the object draws and answers without dividing by it.
    QImage image(64, 64, QImage::Format_RGB32);
    QPainter painter(&image);
    reread->Draw(painter);
    reread->PtInRegion(QPoint(5, 5));
    reread->IsUponLine(QPoint(5, 5), 0);
    // With no sides there is nothing to pick, so the count of pick points must be 0.
    QCOMPARE(reread->GetPickPointCount() > 0, accepted);
}

void tst_SolidRecords::refusedChartBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    // Valid start shared by the next three rows: kind 0 and the title "t".
    const QByteArray head = Bytes().u16(0).raw(stringBytes(QStringLiteral("t"))).data();
    // Announces 60000 groups but holds one string, so the count has to be checked against the
    // bytes left and cannot be taken as it is.
    QTest::newRow("a group count the block cannot hold") << Bytes().raw(head).u16(60000).raw(stringBytes(QStringLiteral("a"))).data();
    QTest::newRow("cut inside the groups")
        << Bytes().raw(head).u16(2).raw(stringBytes(QStringLiteral("a"))).raw(stringBytes(QStringLiteral("b"))).data();
    QTest::newRow("cut before the switches")
        << Bytes().raw(head).u16(1).raw(stringBytes(QStringLiteral("a"))).raw(stringBytes(QStringLiteral("1 2"))).raw(stringBytes(QString())).raw(stringBytes(QString())).raw(stringBytes(QString())).u8(1).data();
    // One byte, where the kind alone needs two.
    QTest::newRow("no kind") << QByteArray("\x01", 1);
}

void tst_SolidRecords::refusedChartBlocks()
{
    QFETCH(QByteArray, block);
    SolidRoot r;
    auto* chart = r.make<CDrawObject_Geometry_Chart>(995);
    // The chart's whole record is kept for comparison, which covers every field it writes and not
    // just those in block 2100.
    const QByteArray before = writeRecord(chart);
    QBuffer in;
    in.setData(block);
    in.open(QIODevice::ReadOnly);
    QVERIFY(!chart->OnLoadDeriveProperty(&in, 2100, quint32(block.size())));
    // A refused block must change nothing. Three rows fail after a valid title, so a reader that
    // stored fields as it went would leave "t" in the chart.
    QCOMPARE(writeRecord(chart), before);
}

QTEST_MAIN(tst_SolidRecords)
#include "tst_solidrecords.moc"
