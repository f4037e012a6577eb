/*
 * Checks how a drawing object computes its rectangle, writes and reads its record, copies itself,
 * and finds its list, root area and default font size through its parents. Most cases are driven
 * by data rows whose expected values are worked out by hand. Record tests compare whole byte
 * strings, so a change in block order, length or field width shows up at once. The parent tests
 * link object, area and root through m_pParent before they ask anything.
 */
#include "objecttestutil.h"

#include "document/dratypesetarea.h"
#include "foundation/fontdescr.h"

#include <QtTest>

class tst_DrawObject : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The flags are global, so one
    // left set by an earlier read would fail readRecord or let readSkipsForeignBlocks pass without
    // cause.
    void init() { g_bMissingHigherInfo = false; g_bNlfFileFlag = false; }

    void getRect_data();
    void getRect();
    void getRectOfExtremeRecord();
    void writeRecord_data();
    void writeRecord();
    void readRecord();
    void readSkipsForeignBlocks_data();
    void readSkipsForeignBlocks();
    void readTruncatedNeverCrashes();
    void physicsItemRoundTrip_data();
    void physicsItemRoundTrip();
    void assignCopiesFieldsAndDerived();
    void findCompareByClass();
    void listsAndDeletion_data();
    void listsAndDeletion();
    void rootThroughParentChain();
    void defaultFontSize_data();
    void defaultFontSize();
};

void tst_DrawObject::getRect_data()
{
    QTest::addColumn<int>("anchor");
    // The rows cast to unsigned char because Qt Test requires the type of a value to match its
    // column exactly.
    QTest::addColumn<unsigned char>("relation");
    QTest::addColumn<bool>("inArea");
    QTest::addColumn<QRect>("expected");

    // Floating rectangles have inclusive edges; anchored ones are one wider.
    QTest::newRow("floating, no parent") << -1 << (unsigned char)0x40 << false
                                         << QRect(QPoint(100, 200), QPoint(399, 599));
    // The parent's origin is added: 50 + 100 = 150 for the left edge, and 150 + 300 - 1 = 449 for
    // the right.
    QTest::newRow("floating in area at (50,60)") << -1 << (unsigned char)0x40 << true
                                                 << QRect(QPoint(150, 260), QPoint(449, 659));
    // Here x counts from the area's left edge, 800 + 100 = 900, but y counts from the line's top,
    // 500 + 200 = 700. The right edge is 900 + 300 = 1200, without the - 1.
    QTest::newRow("anchored, not embedded") << 0 << (unsigned char)0x40 << true
                                            << QRect(QPoint(900, 700), QPoint(1200, 1100));
    // Both axes now follow the line: x is 1000 + 100 = 1100, and y is the line top plus ascent
    // plus offset, 500 + 120 + 200 = 820.
    QTest::newRow("anchored, embedded: line left and ascent") << 0 << (unsigned char)1 << true
                                                              << QRect(QPoint(1100, 820), QPoint(1400, 1220));
    // Relation 3 has the low bit set, so it is placed like an embedded object: 3000 + 40 + 200 =
    // 3240.
    QTest::newRow("anchored to line 1") << 1 << (unsigned char)3 << true
                                        << QRect(QPoint(100, 3240), QPoint(400, 3640));
}

void tst_DrawObject::getRect()
{
    QFETCH(int, anchor);
    QFETCH(unsigned char, relation);
    QFETCH(bool, inArea);
    QFETCH(QRect, expected);

    CTestArea area;
    area.m_nX = 50;
    area.m_nY = 60;
    // The area's own rectangle starts at x 800 for the anchored case.
    if (anchor >= 0)
        area.m_nX = 800;
    // Line tops and ascents differ between the two lines, so using the wrong line or leaving out
    // the ascent changes the result.
    area.m_lines = {QRect(1000, 500, 5000, 600), QRect(0, 3000, 5000, 600)};
    area.m_ascents = {120, 40};
    CTestDrawObject object(300, 400);
    object.m_nAnchorLine = anchor;
    object.m_byRelation = relation;
    object.m_nX = 100;
    object.m_nY = 200;
    if (inArea)
        object.m_pParent = &area;
    QCOMPARE(object.GetRect(), expected);
}

void tst_DrawObject::getRectOfExtremeRecord()
{
    // Values read from a damaged file: the rectangle is held at the limits.
    CTestArea area;
    // The two x values add up to -4000000000, which is below INT_MIN, so a plain int sum would
    // overflow.
    area.m_nX = -2000000000;
    CTestDrawObject object;
    object.m_pParent = &area;
    object.m_nAnchorLine = -1;
    object.m_nX = -2000000000;
    object.m_nWidth = INT_MIN;
    const QRect r = object.GetRect();
    QCOMPARE(r.left(), INT_MIN);
    // The same object is pushed past the upper limit, where x, width and the parent's x are each
    // INT_MAX.
    object.m_nX = INT_MAX;
    object.m_nWidth = INT_MAX;
    area.m_nX = INT_MAX;
    QCOMPARE(object.GetRect().right(), INT_MAX);
    object.m_nAnchorLine = 0;
    // The embedded path has its own sum: the line's left edge, INT_MAX - 5, plus the object's x.
    // No ascents are set, so the area answers 0 for them.
    area.m_lines = {QRect(INT_MAX - 5, 0, 1, 1)};
    object.m_byRelation = 1;
    QCOMPARE(object.GetRect().left(), INT_MAX);
}

void tst_DrawObject::writeRecord_data()
{
    QTest::addColumn<bool>("derived");
    QTest::addColumn<QByteArray>("expected");

    // The 46 bytes of drawObjectRecord plus the closing end mark make 48.
    QTest::newRow("plain: 48 bytes") << false
        << Bytes().raw(drawObjectRecord(-1, 100, 200, 300, 400)).end().data();
    // The sub-record adds ten bytes inside block 2000: tag, length and a four-byte value. The
    // length of the outer block grows with it, from 2 to 12.
    Bytes withDerived;
    withDerived.i32(-1).i32(100).i32(200).i32(300).i32(400)
        .block(2000, Bytes().block(7, Bytes().i32(-77)).end())
        .block(1999, Bytes().u16(0).u16(0).u16(0).u16(0).i16(0).u8(0).u8(0))
        .end();
    QTest::newRow("derived sub-record") << true << withDerived.data();
}

void tst_DrawObject::writeRecord()
{
    QFETCH(bool, derived);
    QFETCH(QByteArray, expected);
    CTestDrawObject object;
    object.m_nAnchorLine = -1;
    object.m_nX = 100;
    object.m_nY = 200;
    object.m_bHasValue = derived;
    // Set in both rows; in the plain row m_bHasValue is false, so the value must not reach the
    // output.
    object.m_nValue = -77;
    const QByteArray written = writeObject(&object);
    if (!derived)
        QCOMPARE(written.size(), 48);
    // Hex text keeps a mismatch readable in the failure message.
    QCOMPARE(written.toHex(), expected.toHex());
}

void tst_DrawObject::readRecord()
{
    // The fields get distinct values, some negative or near the top of their range, so swapped
    // fields or a wrong sign show. The object starts as 1 by 1, so 3000 and 4000 can come only
    // from the record.
    const QByteArray record = Bytes().i32(3).i32(-10).i32(20).i32(3000).i32(4000)
        .block(2000, Bytes().block(7, Bytes().i32(123456)).end())
        .block(1999, Bytes().u16(1).u16(2).u16(0xfffe).u16(4).i16(-5).u8(6).u8(0xff))
        .end();
    CTestDrawObject object(1, 1);
    QVERIFY(readObject(&object, record));
    QCOMPARE(object.m_nAnchorLine, 3);
    QCOMPARE(object.m_nX, -10);
    QCOMPARE(object.m_nY, 20);
    QCOMPARE(object.m_nWidth, 3000);
    QCOMPARE(object.m_nHeight, 4000);
    QCOMPARE(object.m_nValue, 123456);
    QCOMPARE(object.m_wExtra1, quint16(1));
    QCOMPARE(object.m_wExtra3, quint16(0xfffe));
    QCOMPARE(object.m_nBaseLineOffset, qint16(-5));
    QCOMPARE(object.m_byExtra2, quint8(0xff));
    QVERIFY(!g_bMissingHigherInfo);
    // Carried values survive the round trip.
    QCOMPARE(writeObject(&object).toHex(), record.toHex());
}

void tst_DrawObject::readSkipsForeignBlocks_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("foreign top-level block before 1999")
        << Bytes().i32(0).i32(0).i32(0).i32(1).i32(1)
               .block(4711, Bytes().u32(0xdeadbeef))
               .block(1999, Bytes().u16(9).u16(0).u16(0).u16(0).i16(0).u8(0).u8(0))
               .end().data();
    // Tag 99 is refused by OnLoadDeriveProperty, which knows just tag 7, so this row tests
    // skipping inside block 2000 and not at the top level.
    QTest::newRow("refused derived sub-record")
        << Bytes().i32(0).i32(0).i32(0).i32(1).i32(1)
               .block(2000, Bytes().block(99, Bytes().u8(1)).end())
               .block(1999, Bytes().u16(9).u16(0).u16(0).u16(0).i16(0).u8(0).u8(0))
               .end().data();
}

void tst_DrawObject::readSkipsForeignBlocks()
{
    QFETCH(QByteArray, record);
    CTestDrawObject object;
    // The result is not checked; what counts is that the flag is set and that the 9 in block 1999,
    // which follows the foreign data, still arrives.
    readObject(&object, record);
    QVERIFY(g_bMissingHigherInfo);
    QCOMPARE(object.m_wExtra1, quint16(9));
}

void tst_DrawObject::readTruncatedNeverCrashes()
{
    CTestDrawObject source;
    source.m_bHasValue = true;
    // With the derived value and this item, the record holds the optional parts too, so the cuts
    // below also fall inside them.
    source.SetPhysicsItemRecord(Bytes().u32(1).u32(2).end());
    const QByteArray full = writeObject(&source);
    for (int n = 0; n < full.size(); ++n) {
        CTestDrawObject object;
        const bool ok = readObject(&object, full.left(n));
        // The five leading fields take 20 bytes, so a shorter prefix must be reported as failed.
        // From 20 on either answer is accepted, and the loop only proves that reading returns.
        QVERIFY2(n >= 20 || !ok, qPrintable(QStringLiteral("prefix %1 reported whole").arg(n)));
    }
    // Lengths that point past the data end the list without reading past it.
    QByteArray bad = Bytes().i32(0).i32(0).i32(0).i32(0).i32(0).u16(2000).u32(0x7fffffff).end();
    CTestDrawObject object;
    // There is no check after this call; the test passes if it returns.
    readObject(&object, bad);
}

void tst_DrawObject::physicsItemRoundTrip_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("item fields and end mark") << Bytes().u32(0x3ff00000).u32(0).u16(1).u8(2).end().data();
    QTest::newRow("nested blocks") << Bytes().block(5, Bytes().u8(1).end()).end().data();
    QTest::newRow("empty payload") << QByteArray("", 0);
}

void tst_DrawObject::physicsItemRoundTrip()
{
    QFETCH(QByteArray, payload);
    // Block 9861 stands after block 1999 and before the end mark. The byte comparison below
    // therefore fixes its position as well as its content.
    const QByteArray record = Bytes().raw(drawObjectRecord(0, 1, 2, 3, 4)).block(9861, payload).end();
    CTestDrawObject object;
    readObject(&object, record);
    // Checked before writing, so a lost item is told apart from one written wrongly.
    QVERIFY(object.HasPhysicsItemRecord());
    QCOMPARE(writeObject(&object).toHex(), record.toHex());
}

void tst_DrawObject::assignCopiesFieldsAndDerived()
{
    CTestArea area;
    CTestDrawObject source(700, 800, 4242);
    source.m_pParent = &area;
    source.m_nAnchorLine = 2;
    source.m_nX = 5;
    source.m_nY = 6;
    source.m_wExtra2 = 22;
    source.m_wExtra4 = 44;
    source.m_nBaseLineOffset = 9;
    source.m_byExtra1 = 1;
    source.m_bHasValue = true;
    source.m_nValue = 31;
    // The source must hold an item, or the check at the end that the copy has none would prove
    // nothing.
    source.SetPhysicsItemRecord(Bytes().end());
    // A copy of another class of the family takes the sub-records it knows.
    CTestDrawObject copy(1, 1, 4243);
    copy.Assign(&source);
    QCOMPARE(copy.m_pParent, static_cast<CDrawObject*>(&area));
    QCOMPARE(copy.m_nAnchorLine, 2);
    QCOMPARE(copy.m_nX, 5);
    QCOMPARE(copy.m_nWidth, 700);
    QCOMPARE(copy.m_nHeight, 800);
    QCOMPARE(copy.m_wExtra2, quint16(22));
    QCOMPARE(copy.m_wExtra4, quint16(44));
    QCOMPARE(copy.m_nBaseLineOffset, qint16(9));
    QCOMPARE(copy.m_byExtra1, quint8(1));
    QVERIFY(copy.m_bHasValue);
    QCOMPARE(copy.m_nValue, 31);
    QVERIFY(!copy.HasPhysicsItemRecord()); // the simulation item is not copied
    // The copy keeps its own class id; Assign must not turn it into a 4242.
    QCOMPARE(copy.GetClass(), 4243);
}

// Only the class id decides: b differs from a in size and value but matches, while c has the same
// size and does not. A null argument gives false.
void tst_DrawObject::findCompareByClass()
{
    CTestDrawObject a(1, 1, 500), b(900, 900, 500), c(1, 1, 501);
    b.m_nValue = 12;
    QVERIFY(a.FindCompare(&b));
    QVERIFY(!a.FindCompare(&c));
    QVERIFY(!a.FindCompare(nullptr));
}

void tst_DrawObject::listsAndDeletion_data()
{
    QTest::addColumn<unsigned char>("relation");
    // The number is an index into the lists array of the test: 0 embedded, 1 front, 2 behind, 3
    // around.
    QTest::addColumn<int>("list");
    QTest::newRow("embedded 1") << (unsigned char)1 << 0;
    QTest::newRow("top and bottom 3") << (unsigned char)3 << 0;
    QTest::newRow("front 0x40") << (unsigned char)0x40 << 1;
    QTest::newRow("behind 0x80") << (unsigned char)0x80 << 2;
    QTest::newRow("around 0x30") << (unsigned char)0x30 << 3;
    QTest::newRow("left only 0x10") << (unsigned char)0x10 << 3;
}

void tst_DrawObject::listsAndDeletion()
{
    QFETCH(unsigned char, relation);
    QFETCH(int, list);
    CTestArea area;
    CTestDrawObject object;
    object.m_pParent = &area;
    object.m_byRelation = relation;
    QVector<CDrawObject*>* lists[] = {&area.m_embed, &area.m_front, &area.m_behind, &area.m_around};
    QCOMPARE(object.GetDrawObjectArray(), lists[list]);
    // Redo puts a floating object back into its list; delete takes it out.
    if (list != 0) {
        // Only the floating rows go through AddRedoObject; the embedded rows append the object by
        // hand, so for them just the removal is tested.
        object.AddRedoObject();
        QCOMPARE(lists[list]->size(), 1);
    } else {
        lists[0]->append(&object);
    }
    QVERIFY(object.OnDeleteObject());
    QVERIFY(lists[list]->isEmpty());
    // The second delete must fail, because the object is no longer in the area's list. The object
    // itself lives on the stack and is never freed by the area.
    QVERIFY(!object.OnDeleteObject());
}

void tst_DrawObject::rootThroughParentChain()
{
    CDXDraTypesetArea root;
    CTestArea area;
    CTestDrawObject object;
    object.m_pParent = &area;
    // Asked while the chain still ends at the plain area, so no root can be found and the answer
    // is null. Once the area is linked to the root, the same call finds it.
    QCOMPARE(object.GetDraTypesetArea(), static_cast<CDXDraTypesetArea*>(nullptr));
    area.m_pParent = &root;
    QCOMPARE(object.GetDraTypesetArea(), &root);
    QCOMPARE(root.GetDraTypesetArea(), &root);
    QCOMPARE(object.GetParentAreaObject(), static_cast<CDrawObject*>(&area));
    QCOMPARE(area.GetParentAreaObject(), static_cast<CDrawObject*>(&root));
}

void tst_DrawObject::defaultFontSize_data()
{
    QTest::addColumn<QVector<quint16>>("ids");
    QTest::addColumn<long>("expected");
    // Font 0 is 10.5 pt (370), font 1 is 20 pt (705); 0x8000 marks the object.
    QTest::newRow("font before the object") << QVector<quint16>{1, 0, 0x8000, 1} << 370L;
    // The object is the first character, so the search has to go forward. It must pass over 0x7fff
    // and the second object 0x8001 before it takes font 1.
    QTest::newRow("first character: the next real font")
        << QVector<quint16>{0x8000, 0x7fff, 0x8001, 1, 0} << 705L;
    QTest::newRow("only objects around") << QVector<quint16>{0x8001, 0x8000, 0x7fff} << 423L;
    // GetEmbedObjectPos returns -1 here, since no id carries the 0x8000 bit. The expected size is
    // the same 423 as in the other rows that yield no usable font.
    QTest::newRow("not in the text") << QVector<quint16>{0, 1} << 423L;
    QTest::newRow("font id outside the table") << QVector<quint16>{9, 0x8000} << 423L;
}

void tst_DrawObject::defaultFontSize()
{
    QFETCH(QVector<quint16>, ids);
    QFETCH(long, expected);
    CDXDraTypesetArea root;
    CFontDescr small, big;
    small.m_Font.setPointSizeF(10.5);
    big.m_Font.setPointSizeF(20);
    // The order matters: the rows count on the small font getting id 0 and the big one id 1.
    root.GetFontDsrID(&small, true);
    root.GetFontDsrID(&big, true);
    CTestArea area;
    area.m_pParent = &root;
    CTestDrawObject object, other;
    // The position in m_embed gives the character code, so object is 0x8000 and other is 0x8001.
    area.m_embed = {&object, &other};
    area.m_fontIds = ids;
    object.m_pParent = &area;
    QCOMPARE(object.GetDefaultFontSize(), expected);
}

// The moc include below is needed because a class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(tst_DrawObject)
#include "tst_drawobject.moc"
