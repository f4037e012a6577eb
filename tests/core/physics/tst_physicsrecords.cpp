// The physics drawing objects' records: every class the table makes, with
// its points and size, written, read and written again in both file
// flavours, copied, and painted at two zooms; the sub-blocks' bytes, and
// records whose point count carries data.
#include "../shapes/shapefixture.h"

#include "physics/physicsobjects.h"
#include "subjectpages/propertymeterarc.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <iconv.h>

#include <memory>

namespace {

// The apparatus pictures (3700-3899) are pictures, with tests of their own.
bool isDrawingObject(int id)
{
    return id < 3700 || id >= 3900;
}

// Ids of the physics drawing classes the table builds (one per class id).
QVector<int> physicsIds()
{
    QVector<int> ids;
    int count = 0;
    const DXClassIdRow* rows = DXClassIdRows(count);
    for (int i = 0; i < count; ++i) {
        const DXClassIdRow& row = rows[i];
        // An id whose object answers with another class id is left out, because factoryObjects
        // compares GetClass() with the id asked for. The contains() test keeps ids unique, as they
        // become the names of the data rows.
        if (row.family == DXClassFamily::Physics && row.maker && row.id == row.answeredId && isDrawingObject(row.id)
            && !ids.contains(row.id))
            ids << row.id;
    }
    return ids;
}

// The GBK bytes of text as glibc converts them.
QByteArray gbk(const QString& text)
{
    // iconv_open reports failure as -1 cast to iconv_t, not as null. The empty array returned then
    // fails the size check in meterLetters, so a missing converter shows up there and not as a
    // wrong letter.
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == iconv_t(-1))
        return {};
    QByteArray in = text.toUtf8();
    // A GBK character takes at most two bytes and a UTF-8 one at least one, so twice the input is
    // always room enough.
    QByteArray out(in.size() * 2 + 4, '\0');
    char* src = in.data();
    char* dst = out.data();
    size_t left = size_t(in.size()), room = size_t(out.size());
    const size_t done = iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    if (done == size_t(-1))
        return {};
    // iconv has lowered room by what it wrote. For 电 the three UTF-8 bytes give a buffer of 10,
    // two are written, room is 8 and left(2) remains.
    return out.left(out.size() - int(room));
}

// Whether the class asks counts when made (the provider's defaults answer).
bool asksCounts(int id)
{
    // The first three ids take in the classes derived from them as well; 3142 is matched alone.
    return DXIsKindOfClass(id, 3030) || DXIsKindOfClass(id, 3013) || DXIsKindOfClass(id, 3014) || id == 3142;
}

// The object of id placed at (x, y), made as the insert command makes it.
CGeometryObject* make(ShapeFixture& f, int id, int x, int y)
{
    // Null means that the class could not be placed or that its Init failed, so callers check the
    // result first. The tests don't delete this object, while those from DXCreateDrawObject go
    // into a unique_ptr.
    CGeometryObject* object = f.place(id, x, y);
    if (object && asksCounts(id) && !object->Init(0))
        return nullptr;
    return object;
}

// The sub-blocks of block 2000 as "tag:length", the end mark last.
QString blockLayout(const QByteArray& record)
{
    const QByteArray d = derivedPayload(record);
    QStringList blocks;
    int at = 0;
    // The walk goes by the bytes left and not by the tag, since the pulley and the hinge write a
    // block whose tag is 0, the same value as the end mark. A header is six bytes, a 16-bit tag
    // and a 32-bit length that doesn't count the header. For "2040:15 2140:14 0" the position goes
    // 0, 21, 41, and the last two of 43 bytes are the mark.
    while (at + 6 <= d.size()) {
        const int tag = qFromLittleEndian<quint16>(d.constData() + at);
        const int length = int(qFromLittleEndian<quint32>(d.constData() + at + 2));
        blocks << QStringLiteral("%1:%2").arg(tag).arg(length);
        at += 6 + length;
    }
    // The mark is added only when exactly two bytes are left. A block that claims more than the
    // payload holds puts the position past the end, the mark is missing from the text and the
    // comparison fails.
    if (at + 2 == d.size())
        blocks << QString::number(qFromLittleEndian<quint16>(d.constData() + at));
    return blocks.join(QLatin1Char(' '));
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name. Qt Test runs init and
// cleanup around every row, so a zoom or an object set up by one row is gone before the next.
class tst_PhysicsRecords : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_f.reset(new ShapeFixture); }
    void cleanup() { m_f.reset(); }
    void factoryObjects_data();
    void factoryObjects();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void paintsAtZoom_data();
    void paintsAtZoom();
    void subBlockLayout_data();
    void subBlockLayout();
    void floorBlocks_data();
    void floorBlocks();
    void meterLetters_data();
    void meterLetters();
    void meterRefusesKindBlock();
    void arcScaleHalfPointSizes_data();
    void arcScaleHalfPointSizes();
    void pointCountsRefused_data();
    void pointCountsRefused();

private:
    std::unique_ptr<ShapeFixture> m_f;
};

void tst_PhysicsRecords::factoryObjects_data()
{
    QTest::addColumn<int>("id");
    // Rows come from the class table itself, so a class added there is tested without a change
    // here.
    for (int id : physicsIds())
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

void tst_PhysicsRecords::factoryObjects()
{
    QFETCH(int, id);
    const DXClassIdRow* row = DXFindClassIdRow(id);
    QVERIFY(row);
    // The cast gives null both when nothing was made and when the object is no CGeometryObject.
    // Init is not called here, so the points and size compared below are those the class has
    // straight from the factory.
    std::unique_ptr<CGeometryObject> object(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    QVERIFY(object);
    QCOMPARE(object->GetClass(), id);
    QCOMPARE(object->GetPointCount(), row->points);
    // The sound wave (and the dial made from it) grows to the circle its
    // arcs end on.
    const QSize size = DXIsKindOfClass(id, 3401) ? QSize(4000, 2237) : QSize(row->DefaultWidth(), row->DefaultHeight());
    QCOMPARE(QSize(int(object->m_nWidth), int(object->m_nHeight)), size);
}

void tst_PhysicsRecords::recordRoundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    for (int id : physicsIds()) {
        for (bool windows : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id).arg(windows ? "nlf" : "native"))) << id << windows;
    }
}

void tst_PhysicsRecords::recordRoundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    // The flag is global and is set before the first write, so that the write, the read and both
    // later writes use the same flavour.
    g_bNlfFileFlag = windows;
    CGeometryObject* object = make(*m_f, id, 1234, -56);
    QVERIFY(object);
    // Colour and width are given values of their own, so that a reader that skips the line
    // property leaves a difference in the second record.
    object->m_propLine.m_nColor = 0xff112233;
    object->m_propLine.m_nWidth = 25;
    const QByteArray first = writeObject(object);
    // This object is made without Init, so for the classes that ask counts the right number of
    // points has to come from the record.
    std::unique_ptr<CGeometryObject> back(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    QVERIFY(readObject(back.get(), first));
    QVERIFY2(!g_bMissingHigherInfo, "every block of the record is known");
    // Comparing whole records covers each field they carry without naming it. A field that is
    // never written goes unnoticed here.
    QCOMPARE(writeObject(back.get()).toHex(), first.toHex());
    QCOMPARE(back->GetPointCount(), object->GetPointCount());
    // The copy is taken from the object that was read, so state that came out of a record has to
    // survive cloning too.
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(back.get()));
    QCOMPARE(writeObject(copy.get()).toHex(), first.toHex());
}

void tst_PhysicsRecords::paintsAtZoom_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("zoom");
    for (int id : physicsIds()) {
        for (double zoom : {1.0, 4.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 x%2").arg(id).arg(zoom))) << id << zoom;
    }
}

void tst_PhysicsRecords::paintsAtZoom()
{
    QFETCH(int, id);
    QFETCH(double, zoom);
    // Set before the object is made and the image is measured, so that placing, image size and
    // drawing all go by one zoom.
    m_f->root->m_dZoom = zoom;
    CGeometryObject* object = make(*m_f, id, 500, 500);
    QVERIFY(object);
    // 10000 is 100 mm in units of 0.01 mm; the object is placed 5 mm in from the left and top.
    const int side = int(m_f->root->MMToPixel(10000));
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the pixels are read. The translation brings the document's origin to pixel (0, 0).
        QPainter painter(&image);
        painter.translate(-m_f->device(QPoint(0, 0)));
        object->Draw(painter);
    }
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    // This only proves that something was drawn; how it looks is left to the reference pictures of
    // tst_PhysicsSheets.
    QVERIFY2(ink > 10, qPrintable(QStringLiteral("drew %1 pixels").arg(ink)));
}

void tst_PhysicsRecords::subBlockLayout_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("layout");
    // Line records are 14 bytes in this flavour, fill records 12, arrow
    // records 15.
    QTest::newRow("circuit box: two counts") << 3030 << "2400:2 0";
    QTest::newRow("line symbol: its kind") << 3503 << "2410:1 0";
    QTest::newRow("meter: two letter bytes") << 3594 << "2420:2 0";
    QTest::newRow("drawn coil: back line, type, turns") << 3622 << "2430:16 0";
    QTest::newRow("charge: inner line, type") << 3612 << "2440:15 0";
    // The arrow record takes 15 of the 20 bytes and leaves five for type, size and spacing. The
    // circular field has a 14-byte line record instead, hence 19.
    QTest::newRow("field: arrow, type, size, spacing") << 3603 << "2450:20 0";
    QTest::newRow("circular field: field line, type, size, spacing") << 3632 << "2450:19 0";
    QTest::newRow("dial: scale line, two flags, unit") << 3596 << "2460:18 0";
    // 46 + 15 + 14 = 75.
    QTest::newRow("arc scale: 46 bytes, arrow, line") << 3597 << "2470:75 0";
    // 14 + 3 x 12 + 4 = 54.
    QTest::newRow("heat tube: line, three fills, four bytes") << 3204 << "2330:54 0";
    QTest::newRow("lens symbol") << 3305 << "2320:14 0";
    QTest::newRow("force triangle: one arrowhead") << 3123 << "2040:15 0";
    QTest::newRow("force rectangle: arrowhead, auxiliary line") << 3122 << "2040:15 2140:14 0";
    // Tag 0 here is a real block with two bytes of data; the second 0 is the end mark.
    QTest::newRow("pulley: its styles last") << 3132 << "0:2 0";
    QTest::newRow("hinge: its style last") << 3140 << "0:1 0";
    QTest::newRow("default ground writes none") << 3104 << "0";
    QTest::newRow("default block writes none") << 3105 << "0";
    QTest::newRow("default sound wave writes none") << 3401 << "0";
}

void tst_PhysicsRecords::subBlockLayout()
{
    QFETCH(int, id);
    QFETCH(QString, layout);
    g_bNlfFileFlag = false;
    CGeometryObject* object = make(*m_f, id, 0, 0);
    QVERIFY(object);
    QCOMPARE(blockLayout(writeObject(object)), layout);
}

void tst_PhysicsRecords::floorBlocks_data()
{
    QTest::addColumn<QByteArray>("subBlocks");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("reverse");
    // These hold default line and fill records as the property classes write them, so the
    // hand-made blocks below needn't spell out their bytes.
    QByteArray line, fill;
    {
        QBuffer b(&line);
        b.open(QIODevice::WriteOnly);
        tagPropertyLine().Write(&b);
    }
    {
        QBuffer b(&fill);
        b.open(QIODevice::WriteOnly);
        tagPropertyFill().Write(&b);
    }
    // Block 2301 holds the fill, the width in 0.01 mm (250 is 2.5 mm) and the direction byte. The
    // older 2300 below holds a line and a width but no direction, so 0 is expected for it.
    QTest::newRow("band of 2.5 mm, turned") << Bytes().block(2301, Bytes().raw(fill).u16(250).u8(1)).end().data() << 250 << 1;
    QTest::newRow("older band: its line dropped, its width kept")
        << Bytes().block(2300, Bytes().raw(line).u16(400)).end().data() << 400 << 0;
}

void tst_PhysicsRecords::floorBlocks()
{
    QFETCH(QByteArray, subBlocks);
    QFETCH(int, width);
    QFETCH(int, reverse);
    g_bNlfFileFlag = false;
    CGeometryObject* floor = make(*m_f, 3104, 0, 0);
    std::unique_ptr<CGeometryObject> back(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(3104)));
    QVERIFY(readObject(back.get(), withDerived(writeObject(floor), subBlocks)));
    QVERIFY(!g_bMissingHigherInfo);
    // The cast is unchecked and relies on the factory making a floor for 3104.
    auto* read = static_cast<CDrawObject_Physics_Mechanics_Floor*>(back.get());
    QCOMPARE(int(read->m_wShadowLength), width);
    QCOMPARE(int(read->m_bShadowReverse), reverse);
    // Written again in the present form.
    QCOMPARE(blockLayout(writeObject(read)).left(5), QStringLiteral("2301:"));
}

void tst_PhysicsRecords::meterLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("letters");
    const QString dian = QString::fromUtf8("\xe7\x94\xb5"); // 电
    const QString liu = QString::fromUtf8("\xe6\xb5\x81"); // 流
    // The length is given because a QByteArray made from a plain C string stops at the first zero
    // and would hold one byte.
    QTest::newRow("one letter") << "V" << QByteArray("V\0", 2);
    QTest::newRow("two letters") << "mA" << QByteArray("mA");
    QTest::newRow("three letters are cut") << "uAx" << QByteArray("uA");
    QTest::newRow("a Chinese letter") << dian << gbk(dian);
    QTest::newRow("two Chinese letters keep the first") << dian + liu << gbk(dian);
    // "A" takes one byte and the Chinese letter needs two, so it is dropped whole and the second
    // byte is zero. Half a character must never be stored.
    QTest::newRow("a letter and a Chinese letter keep the letter") << "A" + dian << QByteArray("A\0", 2);
    QTest::newRow("empty") << "" << QByteArray(2, '\0');
}

void tst_PhysicsRecords::meterLetters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, letters);
    // Stops the row if gbk() failed and gave an empty array.
    QCOMPARE(letters.size(), 2);
    // The field and what follows it: the copy never runs past the field.
    char field[4] = {'x', 'x', '#', '#'};
    // The size passed is 2 although the array has 4 bytes, which leaves the two # as guards. The x
    // bytes show that short text is padded: after "" both must be zero.
    QStringToCharArray(text, field, 2);
    QCOMPARE(QByteArray(field, 2).toHex(), letters.toHex());
    QCOMPARE(QByteArray(field + 2, 2), QByteArray("##"));

    auto* meter = dynamic_cast<CDrawObject_Physics_Electrics_Meter_Ampere*>(make(*m_f, 3594, 0, 0));
    QVERIFY(meter);
    // Kept to show that setting the letters leaves the meter's kind alone.
    const qint8 kind = meter->m_chSourceType;
    meter->SetLetters(text);
    QCOMPARE(meter->m_chSourceType, kind);
    // The whole payload is compared, so a block written besides 2420 fails as well.
    QCOMPARE(derivedPayload(writeObject(meter)).toHex(), (Bytes().block(2420, letters).end().data()).toHex());
}

void tst_PhysicsRecords::meterRefusesKindBlock()
{
    CGeometryObject* meter = make(*m_f, 3591, 0, 0);
    // The letters come after the kind block on purpose: reading "mA" shows that the reader passes
    // over block 2410 and carries on with the next one.
    const QByteArray record
        = withDerived(writeObject(meter), Bytes().block(2410, Bytes().u8(1)).block(2420, QByteArray("mA")).end());
    std::unique_ptr<CGeometryObject> back(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(3591)));
    QVERIFY(readObject(back.get(), record));
    auto* read = static_cast<CDrawObject_Physics_Electrics_Meter_Ampere*>(back.get());
    QCOMPARE(read->m_chSourceType, static_cast<CDrawObject_Physics_Electrics_Meter_Ampere*>(meter)->m_chSourceType);
    QCOMPARE(read->GetLetters(), QStringLiteral("mA"));
}

void tst_PhysicsRecords::arcScaleHalfPointSizes_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    // Sizes are stored in half points, so 10.5 becomes 21 and fits a whole number.
    QTest::newRow("10.5 pt") << "10.5" << 21 << "10.5";
    QTest::newRow("5 pt") << "5" << 10 << "5";
    QTest::newRow("no numbers") << "0" << 0 << "0";
}

void tst_PhysicsRecords::arcScaleHalfPointSizes()
{
    QFETCH(QString, points);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    auto* scale = dynamic_cast<CDrawObject_Physics_Electrics_ArcMeter*>(make(*m_f, 3597, 0, 0));
    QVERIFY(scale);
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    scale->CreatePropertyChildDialog(pages, titles);
    // value(0) gives null for an empty list where at(0) would assert, so a missing page ends in
    // the QVERIFY below.
    auto* page = qobject_cast<CPropertyMeterArc*>(pages.value(0));
    QVERIFY(page);
    scale->OnInitPropertyDialogData(0, page);
    QCOMPARE(page->m_strOuterFontSize, QStringLiteral("5"));
    page->m_strOuterFontSize = points;
    page->m_strInnerFontSize = points;
    QVERIFY(scale->OnSavePropertyDialogData(0, page));
    QCOMPARE(int(scale->m_byOuterFontSize), stored);
    QCOMPARE(int(scale->m_byInnerFontSize), stored);
    // Filling the page again replaces the typed text with what the scale stored, which tests the
    // way back from half points to text.
    scale->OnInitPropertyDialogData(0, page);
    QCOMPARE(page->m_strOuterFontSize, shown);
    // The pages were made without a parent dialog taking them, so the test deletes them.
    qDeleteAll(pages);
}

void tst_PhysicsRecords::pointCountsRefused_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("refused");
    QTest::newRow("battery of 6") << 3501 << 6 << true;
    QTest::newRow("battery of 8") << 3501 << 8 << true;
    QTest::newRow("meter of 6") << 3591 << 6 << true;
    QTest::newRow("circuit box of 4 + 5 - 1") << 3030 << 8 << true;
    // 33 and 34 stand on either side of the limit, as 24 and 25 do for the ticker tape.
    QTest::newRow("multi-lead wire of 33") << 3013 << 33 << false;
    QTest::newRow("multi-lead wire of 34") << 3013 << 34 << true;
    QTest::newRow("spring of 6") << 3101 << 6 << true;
    QTest::newRow("ticker tape of 24") << 3142 << 24 << false;
    QTest::newRow("ticker tape of 25") << 3142 << 25 << true;
    QTest::newRow("tube of 8") << 3201 << 8 << false;
    QTest::newRow("tube of 7") << 3201 << 7 << true;
    QTest::newRow("tube of 12") << 3201 << 12 << true;
    // The accepted counts are no plain range: 7 and 11 pass while 8 between them is refused, so a
    // check of minimum and maximum alone would not do.
    QTest::newRow("U-tube of 11") << 3202 << 11 << false;
    QTest::newRow("U-tube of 7") << 3202 << 7 << false;
    QTest::newRow("U-tube of 5") << 3202 << 5 << true;
    QTest::newRow("U-tube of 8") << 3202 << 8 << true;
}

void tst_PhysicsRecords::pointCountsRefused()
{
    QFETCH(int, id);
    QFETCH(int, points);
    QFETCH(bool, refused);
    CGeometryObject* object = make(*m_f, id, 0, 0);
    QVERIFY(object);
    // The object itself takes the odd count; refusing it is the reader's part. This has to come
    // before the loop, which writes that many points.
    QVERIFY(object->SetPointCount(points));
    for (int i = 0; i < points; ++i)
        object->m_ptPoints[i] = QPoint(100 * i, 50);
    const QByteArray record = writeObject(object);
    CGeometryObject* held = make(*m_f, id, 0, 0);
    // Taken before the read, so that a refused record can be shown to leave the object as it was,
    // byte for byte.
    const QByteArray before = writeObject(held);
    QCOMPARE(readObject(held, record), !refused);
    if (refused)
        QCOMPARE(writeObject(held).toHex(), before.toHex());
    else
        QCOMPARE(held->GetPointCount(), points);
}

// The class is declared in a .cpp file, so moc's output has to be included after it or the program
// will not link.
QTEST_MAIN(tst_PhysicsRecords)
#include "tst_physicsrecords.moc"
