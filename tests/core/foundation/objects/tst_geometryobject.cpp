/*
 * Checks how a geometry object keeps its points, reads and writes its record, turns, measures its
 * box, links to derive parents and is copied. Points exist twice: m_ptPoints relative to the box's
 * corner and m_ptWorkPoints with the corner added. InitPt1() fills the second from the first, and
 * ChangePos() takes the box and the relative points back from the second. Expected records are
 * built by hand, so writer and reader are tested against fixed bytes and not just against each
 * other.
 */
#include "geometrytestutil.h"

#include "document/dratypesetarea.h"
#include "foundation/geometrycombo.h"
#include "foundation/hyperlink.h"

#include <QtTest>

#include <memory>

class tst_GeometryObject : public QObject
{
    Q_OBJECT

private slots:
    void init() { g_bMissingHigherInfo = false; g_bNlfFileFlag = false; }
    // Runs even after a check has failed and left the test early, so the record flavour set by
    // writeRecord() does not stay on.
    void cleanup() { g_bNlfFileFlag = false; }

    void defaults();
    void writeRecord_data();
    void writeRecord();
    void pointCountFromFile_data();
    void pointCountFromFile();
    void truncatedRecordsNeverCrash();
    void hyperLinkBlockSurvives();
    void rotationIsNormalised_data();
    void rotationIsNormalised();
    void setRotateAngleTurnsPoints();
    void bodyAngleToRotation_data();
    void bodyAngleToRotation();
    void regionRectGrowsByHalfLine();
    void boxOfFarPointsSaturates();
    void deriveLinks();
    void assignCopiesPointsRecordsRelations();
};

namespace {

// The caller owns the shape. Its text relation 0x40 differs from the default 1, so a record or a
// copy that drops it is noticed.
CTestShape* triangle(int x = 100, int y = 200)
{
    auto* shape = new CTestShape(110, 3, 4000, 2000, CTestShape::Triangle);
    shape->place(x, y, {QPoint(0, 0), QPoint(4000, 0), QPoint(0, 2000)});
    shape->m_byTextRelation = 0x40;
    return shape;
}

QByteArray triangleRecord(bool windows)
{
    Bytes b;
    // Sizes count both end points: x from 0 to 4000 gives 4001, y from 0 to 2000 gives 2001. After
    // the placement's end mark come text relation, rotation and point count.
    b.raw(drawObjectRecord(-1, 100, 200, 4001, 2001)).end().u8(0x40).u16(0).u16(3);
    b.i32(0).i32(0).i32(4000).i32(0).i32(0).i32(2000);
    if (windows) {
        // solid pen is 0 in this flavour; the extras sit between the fields
        b.i32(0).u32(0xff000000).u16(25).u16(0).u8(0).u8(0).u16(0).end();
        b.u32(0xff000000).u32(0xffffffff).u32(0).u16(0).u8(0).u8(0).end();
    } else {
        b.raw(nativeLineRecord()).raw(nativeFillRecord());
    }
    return b.end().data();
}

} // namespace

void tst_GeometryObject::defaults()
{
    CTestShape shape(100, 4, 4000, 2000);
    QCOMPARE(shape.m_nPointCount, (unsigned short)4);
    QCOMPARE(shape.m_ptPoints[3], QPoint(0, 0));
    QCOMPARE(shape.m_ptWorkPoints[3], QPoint(0, 0));
    QCOMPARE(shape.m_propLine.m_nColor, 0xff000000u);
    QCOMPARE(shape.m_propLine.m_nWidth, quint16(25));
    QCOMPARE(shape.GetTextRelation(), (unsigned char)1);
    QVERIFY(shape.HasPropertyDialog());
    // With 0 points no arrays are made, so code that walks the points must go by the count. The
    // change rectangle is then Qt's null rectangle, whose right and bottom of -1 mean width and
    // height 0.
    CTestShape empty(140, 0, 0, 0);
    QVERIFY(!empty.m_ptPoints && !empty.m_ptWorkPoints);
    QCOMPARE(empty.GetChangeRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
}

void tst_GeometryObject::writeRecord_data()
{
    QTest::addColumn<bool>("windows");
    QTest::newRow("native") << false;
    QTest::newRow("Windows-compatible") << true;
}

void tst_GeometryObject::writeRecord()
{
    QFETCH(bool, windows);
    // The flag governs reading as well as writing, so it is set before the first call and stays
    // until the copy has been written.
    g_bNlfFileFlag = windows;
    std::unique_ptr<CTestShape> shape(triangle());
    const QByteArray expected = triangleRecord(windows);
    QCOMPARE(writeObject(shape.get()).toHex(), expected.toHex());
    // Read into a fresh object of the class and written again: the same bytes.
    CTestShape copy(110, 3, 1, 1, CTestShape::Triangle);
    // The copy starts at 1 x 1 with no points placed, so the values it writes back must have come
    // from the record.
    QVERIFY(readObject(&copy, expected));
    QCOMPARE(copy.m_ptPoints[1], QPoint(4000, 0));
    QCOMPARE(copy.GetTextRelation(), (unsigned char)0x40);
    QCOMPARE(writeObject(&copy).toHex(), expected.toHex());
    QVERIFY(!g_bMissingHigherInfo);
}

void tst_GeometryObject::pointCountFromFile_data()
{
    // count is what the record claims, pairsPresent what it holds. The class's own 3 points are
    // the least accepted, and the claim has to be covered by bytes: 100 points need 800, while 3
    // pairs are 24.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pairsPresent");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("pointsAfter");
    QTest::newRow("more points than the class makes") << 5 << 5 << true << 5;
    QTest::newRow("as many as the class makes") << 3 << 3 << true << 3;
    QTest::newRow("fewer than the class makes") << 2 << 2 << false << 3;
    QTest::newRow("none") << 0 << 0 << false << 3;
    QTest::newRow("more than the buffers hold") << 8193 << 8193 << false << 3;
    QTest::newRow("more than the record holds") << 100 << 3 << false << 3;
    QTest::newRow("largest count, few bytes") << 65535 << 1 << false << 3;
}

// A refused count must leave the shape as it was. A new count over old arrays would let later code
// run past their end.
void tst_GeometryObject::pointCountFromFile()
{
    QFETCH(int, count);
    QFETCH(int, pairsPresent);
    QFETCH(bool, accepted);
    QFETCH(int, pointsAfter);
    Bytes b;
    b.raw(drawObjectRecord(-1, 0, 0, 10, 10)).end().u8(1).u16(0).u16(quint16(count));
    for (int i = 0; i < pairsPresent; ++i)
        b.i32(i + 1).i32(-(i + 1));
    // This colour differs from the default black, so the line's colour shows whether reading went
    // on past the points.
    b.raw(nativeLineRecord(0xff112233)).raw(nativeFillRecord()).end();
    std::unique_ptr<CTestShape> shape(triangle());
    QCOMPARE(readObject(shape.get(), b.data()), accepted);
    QCOMPARE(int(shape->m_nPointCount), pointsAfter);
    if (accepted) {
        // Pair i was written as (i + 1, -(i + 1)), so the last of 5 points is (5, -5).
        QCOMPARE(shape->m_ptPoints[pointsAfter - 1], QPoint(pointsAfter, -pointsAfter));
        if (pointsAfter != 3) // new arrays: working points wait for InitPt1
            QCOMPARE(shape->m_ptWorkPoints[pointsAfter - 1], QPoint(0, 0));
        QCOMPARE(shape->m_propLine.m_nColor, 0xff112233u);
    } else {
        // the object keeps its own points
        QCOMPARE(shape->m_ptPoints[1], QPoint(4000, 0));
        QCOMPARE(shape->m_propLine.m_nColor, 0xff000000u);
    }
}

void tst_GeometryObject::truncatedRecordsNeverCrash()
{
    std::unique_ptr<CTestShape> source(triangle());
    source->SetPhysicsItemRecord(Bytes().u32(5).end());
    const QByteArray full = writeObject(source.get());
    for (int n = 0; n < full.size(); ++n) {
        std::unique_ptr<CTestShape> shape(triangle(7, 7));
        // The return value is not looked at. What counts is that a record cut at any length, from
        // nothing to one byte short, leaves the 3 points in place.
        readObject(shape.get(), full.left(n));
        QCOMPARE(int(shape->m_nPointCount), 3);
    }
}

void tst_GeometryObject::hyperLinkBlockSurvives()
{
    // root and area are declared before the shapes and so outlive them, which matters because
    // deleting a shape touches the media list held by root.
    CDXDraTypesetArea root;
    root.m_listEmbedHyperLinkMedia.append(tagEmbedHyperLinkMedia());
    CTestArea area;
    area.m_pParent = &root;
    // The block holds the kind, the two strings with a length in front of each, and the media
    // index. Lengths are in bytes of UTF-16: two letters take 4, the single character takes 2.
    auto linkBlock = [](qint16 media, quint8 kind = 2) {
        return Bytes().u8(kind).u32(4).u16('a').u16('b').u32(2).u16(0x4e2d).i16(media).data();
    };
    // The link block has to stand before the record's last end mark, so the mark's 2 bytes are cut
    // off, the block is added and the mark put back.
    auto recordWith = [](const QByteArray& block) {
        QByteArray record = triangleRecord(false);
        record.chop(2);
        return QByteArray(record + Bytes().block(30011, block).end().data());
    };
    const QByteArray record = recordWith(linkBlock(3));
    std::unique_ptr<CTestShape> shape(triangle());
    shape->m_pParent = &area;
    QVERIFY(readObject(shape.get(), record));
    QVERIFY(shape->m_pHyperLink);
    QCOMPARE(shape->m_pHyperLink->m_strTarget, QStringLiteral("ab"));
    QCOMPARE(shape->m_pHyperLink->m_strSecond, QString(QChar(0x4e2d)));
    // Media index 3 in a document with one entry: the list grows to four.
    QCOMPARE(root.m_listEmbedHyperLinkMedia.size(), 4);
    QCOMPARE(root.m_listEmbedHyperLinkMedia[3].m_listLinks.size(), 1);
    // The entry is found by the link object itself. That is why the copy's link below, a different
    // object with the same content, is not found.
    QCOMPARE(root.GetEmbedHyperLinkMedia(shape->m_pHyperLink), 3);
    QCOMPARE(writeObject(shape.get()).toHex(), record.toHex());
    QCursor cursor;
    shape->GetCursor(cursor, QPoint());
    QCOMPARE(cursor.shape(), Qt::PointingHandCursor);

    // A copy keeps the embedded link, but no media entry lists it: it is
    // not written. A link to a path embeds nothing and is always written.
    CTestShape copy(110, 3, 1, 1);
    copy.Assign(shape.get());
    QVERIFY(copy.m_pHyperLink && copy.m_pHyperLink != shape->m_pHyperLink);
    copy.m_pParent = &area;
    QCOMPARE(writeObject(&copy).toHex(), triangleRecord(false).toHex());
    copy.m_pHyperLink->m_nKind = tagHyperLink::PathLink;
    QCOMPARE(writeObject(&copy).toHex(), recordWith(linkBlock(-1, 1)).toHex());

    // Deleting the object takes its link off the media list.
    shape.reset();
    QVERIFY(root.m_listEmbedHyperLinkMedia[3].m_listLinks.isEmpty());

    std::unique_ptr<CTestShape> plain(triangle());
    // cursor still holds the hand from above, so the arrow shows that a shape without a link sets
    // the cursor too.
    plain->GetCursor(cursor, QPoint());
    QCOMPARE(cursor.shape(), Qt::ArrowCursor);
    copy.Assign(plain.get());
    QVERIFY(!copy.m_pHyperLink);
}

void tst_GeometryObject::rotationIsNormalised_data()
{
    // A full turn is 36000, so the unit is a hundredth of a degree, and results lie in 0 to 35999.
    // The largest value the field can hold gives 65535 - 36000 = 29535.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("in range") << 9000 << 9000;
    QTest::newRow("a full turn") << 36000 << 0;
    QTest::newRow("past a full turn") << 40000 << 4000;
    QTest::newRow("largest u16") << 65535 << 29535;
}

void tst_GeometryObject::rotationIsNormalised()
{
    QFETCH(int, stored);
    QFETCH(int, expected);
    CTestShape shape(110, 3, 10, 10);
    // With this set the shape keeps the angle as a number. Without it, as in
    // setRotateAngleTurnsPoints(), the points are turned and the angle stays 0.
    shape.m_bStoredRotation = true;
    shape.SetRotateAngle(static_cast<unsigned short>(stored));
    QCOMPARE(int(shape.GetRotateAngle()), expected);
    // The same from a file.
    QByteArray record = triangleRecord(false);
    // The placement with its end mark fills bytes 0 to 47 and the text relation is byte 48, so the
    // rotation lies in 49 and 50, low byte first. 9000 is 0x2328 and is stored as 0x28, 0x23.
    record[48 + 1] = char(stored & 0xff);
    record[48 + 2] = char((stored >> 8) & 0xff);
    CTestShape read(110, 3, 10, 10);
    read.m_bStoredRotation = true;
    QVERIFY(readObject(&read, record));
    QCOMPARE(int(read.m_wRotateAngle), expected);
    QCOMPARE(int(CGeometryObject::NormalizeRotation(-1)), 35999);
    QCOMPARE(int(CGeometryObject::NormalizeRotation(-72000)), 0);
}

void tst_GeometryObject::setRotateAngleTurnsPoints()
{
    CTestShape shape(100, 4, 4000, 2000);
    shape.place(1000, 1000, {QPoint(0, 0), QPoint(4000, 0), QPoint(4000, 2000), QPoint(0, 2000)});
    // An offset (dx, dy) from the centre goes to (dy, -dx). The first corner, at (-2000, -1000),
    // moves to (-1000, 2000), which is the point (2000, 4000). The checks allow one unit for
    // rounding.
    shape.SetRotateAngle(9000);
    // Turned a quarter about (3000, 2000): now 2000 wide and 4000 high.
    QVERIFY2(qAbs(shape.m_nWidth - 2001) <= 1 && qAbs(shape.m_nHeight - 4001) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(shape.m_nWidth).arg(shape.m_nHeight)));
    QVERIFY(qAbs(shape.m_nX - 2000) <= 1 && qAbs(shape.m_nY - 0) <= 1);
    // The first corner went below the centre, on its left.
    shape.InitPt1();
    QVERIFY(qAbs(shape.m_ptWorkPoints[0].x() - 2000) <= 1 && qAbs(shape.m_ptWorkPoints[0].y() - 4000) <= 1);
    // The turn now lives in the points. An angle of 9000 kept beside them would count it twice.
    QCOMPARE(int(shape.GetRotateAngle()), 0);
    QCOMPARE(int(shape.m_wRotateAngle), 0);
}

void tst_GeometryObject::bodyAngleToRotation_data()
{
    QTest::addColumn<double>("radians");
    QTest::addColumn<int>("rotation");
    // Radians run against the stored rotation: a quarter turn is 9000, so pi/2 gives 36000 - 9000
    // = 27000 and -pi/2 gives 9000. Whole turns drop out, such as the ten in 20 pi.
    QTest::newRow("still") << 0.0 << 0;
    QTest::newRow("quarter turn up") << M_PI / 2 << 27000;
    QTest::newRow("quarter turn down") << -M_PI / 2 << 9000;
    QTest::newRow("many turns") << (20 * M_PI + M_PI / 2) << 27000;
    // The expected value comes from the same function with the angle reduced first, so this row
    // checks that a huge angle is reduced too, not one fixed result.
    QTest::newRow("huge angle") << 1e30 << int(CGeometryObject::BodyAngleToRotation(std::fmod(1e30, 2 * M_PI)));
    QTest::newRow("not a number") << qQNaN() << 0;
    QTest::newRow("infinite") << qInf() << 0;
}

void tst_GeometryObject::bodyAngleToRotation()
{
    QFETCH(double, radians);
    QFETCH(int, rotation);
    const int got = CGeometryObject::BodyAngleToRotation(radians);
    // The range is checked apart from the tolerance, since 36000 is within 1 of 35999 and yet no
    // valid rotation.
    QVERIFY(got >= 0 && got < 36000);
    QVERIFY2(qAbs(got - rotation) <= 1, qPrintable(QString::number(got)));
}

void tst_GeometryObject::regionRectGrowsByHalfLine()
{
    CTestShape shape(100, 4, 4000, 2000);
    shape.place(100, 100, {QPoint(0, 0), QPoint(999, 499)});
    // Half of the default line width 25 is 12.5, taken up to 13 on each side so that the line's
    // outer edge stays inside the region.
    QCOMPARE(shape.GetRegionRect(), shape.GetRect().adjusted(-13, -13, 13, 13));
    shape.m_propLine.m_nWidth = 0;
    QCOMPARE(shape.GetRegionRect(), shape.GetRect());
}

// Working points as far apart as a file can put them: the committed box
// saturates instead of overflowing.
void tst_GeometryObject::boxOfFarPointsSaturates()
{
    CTestShape shape(100, 2, 4000, 2000);
    shape.place(0, 0, {QPoint(0, 0), QPoint(10, 10)});
    shape.m_ptWorkPoints[0] = QPoint(-1520885178, 0);
    shape.m_ptWorkPoints[1] = QPoint(1527196972, 5);
    // The distance in x is 1527196972 + 1520885178 = 3048082150, more than INT_MAX at 2147483647,
    // so both the width and the second point's relative x stop at INT_MAX.
    shape.ChangePos();
    QCOMPARE(shape.m_nX, -1520885178);
    QCOMPARE(shape.m_nWidth, INT_MAX);
    QCOMPARE(shape.m_ptPoints[1], QPoint(INT_MAX, 5));
    // Working points taken from a box at the range's end saturate too.
    shape.m_nX = INT_MIN;
    shape.m_ptPoints[0] = QPoint(-1, 0);
    // INT_MIN with -1 added would leave the range of int; the sum has to stay at INT_MIN.
    shape.InitPt1();
    QCOMPARE(shape.m_ptWorkPoints[0].x(), INT_MIN);
    // And so do their moves.
    shape.MovingPos(-400, 0);
    QCOMPARE(shape.m_ptWorkPoints[0].x(), INT_MIN);
}

void tst_GeometryObject::deriveLinks()
{
    CTestShape a(130, 2, 1, 1), b(301, 2, 1, 1), c(308, 2, 1, 1);
    QVERIFY(!a.AddDeriveParent(&a));
    QVERIFY(b.AddDeriveParent(&a));
    QVERIFY(c.AddDeriveParent(&b));
    QVERIFY2(!a.AddDeriveParent(&c), "a link that closes a cycle is refused");
    QVERIFY(!a.AddDeriveParent(nullptr));
    // With an argument, IsDeriveChild() asks whether that object descends from this one, at any
    // distance: c is reached from a through b. Without one it asks whether this object has a
    // derive parent itself.
    QVERIFY(a.IsDeriveChild(&c));
    QVERIFY(c.IsDeriveParent(&b));
    QVERIFY(!c.IsDeriveParent(nullptr));
    QVERIFY(!c.IsDeriveChild(&a));
    QVERIFY(b.IsDeriveChild());
    // This also shows that the refused link from a to c left nothing behind.
    QVERIFY(!a.IsDeriveChild());
    // A plain member of a group is no derive child.
    CGeometryCombo group;
    CTestShape member(110, 3, 1, 1);
    group.AddMember(&member);
    QVERIFY(!member.IsDeriveChild());
    QCOMPARE(member.GetComboParent(), static_cast<CGeometryObject*>(&group));
    QCOMPARE(group.GetComboParent(), static_cast<CGeometryObject*>(&group));
}

void tst_GeometryObject::assignCopiesPointsRecordsRelations()
{
    std::unique_ptr<CTestShape> source(triangle());
    CTestShape parent(130, 2, 1, 1);
    source->AddDeriveParent(&parent);
    source->m_propFill.m_nKind = 1;
    source->m_propLine.m_nWidth = 70;
    source->m_wRotateAngle = 1234;
    // Made with 5 points against the source's 3, so Assign() has to take over the count along with
    // the coordinates.
    CTestShape copy(110, 5, 1, 1);
    copy.Assign(source.get());
    QCOMPARE(int(copy.m_nPointCount), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(copy.m_ptPoints[i], source->m_ptPoints[i]);
    QVERIFY(copy.m_propLine == source->m_propLine);
    QVERIFY(copy.m_propFill == source->m_propFill);
    QCOMPARE(copy.m_wRotateAngle, (unsigned short)1234);
    // The copy refers to the same parent objects as the source; the parents are not copied with
    // it.
    QCOMPARE(copy.m_arrDeriveParent, source->m_arrDeriveParent);
    QCOMPARE(copy.GetTextRelation(), (unsigned char)0x40);
    QCOMPARE(writeObject(&copy), writeObject(source.get()));
}

QTEST_MAIN(tst_GeometryObject)
#include "tst_geometryobject.moc"
