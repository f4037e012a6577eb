/*
 * Checks the building blocks that records are stored with: strings in both flavours, tagged
 * blocks, GBK conversion and raw numbers. The _data methods supply bytes written out by hand, and
 * the tests compare what the writers produce or feed those bytes to the readers, cut or with wrong
 * lengths as well. A check of the device position goes with many reads, because a reader that
 * stops in the wrong place spoils the field after it. walkList() turns a block list into a short
 * text, so a whole nested structure can be compared at once.
 */
#include "tst_records.h"
#include "recordtestutil.h"

#include "foundation/filetag.h"

#include <QtTest/QtTest>

namespace {

QString repeated(const QString &unit, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += unit;
    return s;
}

// Walks a block list the way record readers do: tag 1 holds a u16 value,
// tag 2 a nested list, tag 3 a string; anything else is unknown. Answers a
// trace such as "1:5 2[1:7] 9?".
QString walkList(QIODevice *pDevice, qint64 nEnd = -1)
{
    QStringList parts;
    // An end of -1 means no limit. A nested list gets the end of its block instead, which keeps it
    // from running into the outer list.
    CLoadFileBlockTag cursor(nEnd);
    quint16 nTag = 0;
    quint32 nLength = 0;
    // Next goes to the end of the previous block by itself, so a case may leave its payload unread
    // or read just part of it.
    while (cursor.Next(pDevice, nTag, nLength)) {
        switch (nTag) {
        case 1: {
            // 0xffff means that nothing was read and is shown as a dash, so test data must not use
            // 65535 as a real value.
            quint16 nValue = 0xffff;
            if (cursor.BytesLeft(pDevice) >= 2)
                DxRead(pDevice, nValue);
            parts << QStringLiteral("1:%1").arg(nValue == 0xffff ? QStringLiteral("-") : QString::number(nValue));
            break;
        }
        case 2:
            // The inner call has its own cursor on the same device. Wherever it stops, the outer
            // Next continues from the end of this block.
            parts << QStringLiteral("2[%1]").arg(walkList(pDevice, cursor.GetBlockEnd()));
            break;
        case 3: {
            QString text;
            // The block's end caps the string, since its count comes from the data and may be
            // larger than the block.
            ReadString(text, pDevice, cursor.GetBlockEnd());
            parts << QStringLiteral("3'%1'").arg(text);
            break;
        }
        default:
            // Sets the same global flag that the record readers set for blocks they do not know,
            // and blockReading() checks it.
            g_bMissingHigherInfo = true;
            parts << QStringLiteral("%1?").arg(nTag);
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace



// Native strings are a 4-byte count of bytes and then UTF-16, low byte first, without a
// terminator. GBK strings have a 1-byte length of 2 x units + 1, then the text, then zeros up to
// that length: "abc" gives 7, 3 bytes of text and 4 zeros. An empty GBK string is the single byte
// 00.
void tst_Records::strings_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");

    const QString cjk = QString::fromUtf8("中文");
    const QString a64 = repeated(QStringLiteral("a"), 64);
    const QString a127 = repeated(QStringLiteral("a"), 127);
    const QString zhong127 = repeated(QString::fromUtf8("中"), 127);

    QTest::newRow("native empty") << false << QString() << hexBytes("00000000") << QString();
    QTest::newRow("native abc") << false << QStringLiteral("abc") << hexBytes("06000000 6100 6200 6300")
                                << QStringLiteral("abc");
    QTest::newRow("native cjk") << false << cjk << hexBytes("04000000 2d4e 8765") << cjk;
    QTest::newRow("native 127 units") << false << a127
                                      << hexBytes("fe000000") + QByteArray("a\0", 2).repeated(127)
                                      << a127;
    QTest::newRow("native surrogate pair") << false << QString::fromUtf8("😀") << hexBytes("04000000 3dd8 00de")
                                           << QString::fromUtf8("😀");

    QTest::newRow("gbk empty") << true << QString() << hexBytes("00") << QString();
    QTest::newRow("gbk abc") << true << QStringLiteral("abc") << hexBytes("07 616263 00000000")
                             << QStringLiteral("abc");
    QTest::newRow("gbk cjk") << true << cjk << hexBytes("05 d6d0 cec4 00") << cjk;
    // 64 units give 2 x 64 + 1 = 129, or 0x81, the first length with the top bit set. It must not
    // be taken for a negative number.
    QTest::newRow("gbk 64 units") << true << a64
                                  << hexBytes("81") + a64.toLatin1() + QByteArray(65, '\0') << a64;
    QTest::newRow("gbk 127 units") << true << a127
                                   << hexBytes("ff") + a127.toLatin1() + QByteArray(128, '\0') << a127;
    // 127 characters of 2 bytes fill 254 of the 255 bytes, which leaves room for exactly one
    // closing zero.
    QByteArray zhongBytes = hexBytes("ff");
    for (int i = 0; i < 127; ++i)
        zhongBytes += hexBytes("d6d0");
    zhongBytes += QByteArray(1, '\0');
    QTest::newRow("gbk 127 cjk") << true << zhong127 << zhongBytes << zhong127;
    // Thai has no GBK form: written as '?', never as a 0 byte.
    QTest::newRow("gbk outside gbk") << true << QString::fromUtf8("aกb") << hexBytes("07 613f62 00000000")
                                     << QStringLiteral("a?b");
    // The length counts UTF-16 units, so the pair counts twice: 2 x 3 + 1 = 7. As text it is a
    // single '?', and five zeros fill the rest.
    QTest::newRow("gbk surrogate pair") << true << QString::fromUtf8("x😀") << hexBytes("07 783f 0000000000")
                                        << QStringLiteral("x?");
    QTest::newRow("gbk lone surrogate") << true << QString(QChar(0xd800)) + QLatin1Char('z')
                                        << hexBytes("05 3f7a 000000") << QStringLiteral("?z");
    // The length still covers the three units, 7 bytes, but the text ends at the first zero and
    // the b is not written.
    QTest::newRow("gbk stops at nul") << true << QStringLiteral("a") + QChar(0) + QStringLiteral("b")
                                      << hexBytes("07 61 000000000000") << QStringLiteral("a");
    // Longer than the u8 length allows: cut to 127 units.
    QTest::newRow("gbk 200 units cut") << true << repeated(QStringLiteral("a"), 200)
                                       << hexBytes("ff") + a127.toLatin1() + QByteArray(128, '\0') << a127;
    QTest::newRow("gbk 200 cjk cut") << true << repeated(QString::fromUtf8("中"), 200) << zhongBytes << zhong127;
    // The cut would fall between the halves of a surrogate pair: cut before it.
    const QString a126 = repeated(QStringLiteral("a"), 126);
    // At 127 units the first half of the pair would be kept alone. With 126 units the length is
    // 253, or 0xfd, made of 126 letters and 127 zeros.
    QTest::newRow("gbk cut before surrogate pair") << true << a126 + QString::fromUtf8("😀b")
                                                   << hexBytes("fd") + a126.toLatin1() + QByteArray(127, '\0')
                                                   << a126;
}

void tst_Records::strings()
{
    QFETCH(bool, windows);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);

    FlavourScope flavour(windows);
    const QByteArray written = writeBytes([&](QIODevice *d) { WriteString(text, d); });
    QCOMPARE(spacedHex(written), spacedHex(bytes));

    QByteArray data = written + hexBytes("abcd"); // what follows must stay unread
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    // Starts with old text, so a ReadString that appends, or leaves the string alone when the
    // stored one is empty, is noticed.
    QString read = QStringLiteral("stale");
    ReadString(read, &buf);
    QCOMPARE(read, readBack);
    QCOMPARE(buf.pos(), qint64(written.size()));
}

// Here end is the device position where reading must stop, with -1 for none, and pos is where the
// device must stand afterwards, even when the string is cut.
void tst_Records::stringReadEdges_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("pos");

    // A count of 3 holds one whole unit. The odd byte is consumed, so the position is 4 + 3 = 7,
    // but it adds no character, unlike the cut units further down.
    QTest::newRow("native odd count") << false << hexBytes("03000000 6100 62") << qint64(-1) << QStringLiteral("a")
                                      << qint64(7);
    QTest::newRow("native cut length") << false << hexBytes("0300") << qint64(-1) << QString() << qint64(2);
    // A huge count from the data: only the bytes present are taken.
    QTest::newRow("native huge count") << false << hexBytes("ffffffff 6100 6200") << qint64(-1)
                                       << QStringLiteral("ab") << qint64(8);
    // The end at 8 leaves 4 bytes after the count, so two of the three units are read.
    QTest::newRow("native bounded") << false << hexBytes("06000000 6100 6200 6300") << qint64(8)
                                    << QStringLiteral("ab") << qint64(8);
    // Cut inside a code unit: the byte present stays, the missing one is 0.
    QTest::newRow("native cut inside a unit") << false << hexBytes("06000000 6100 62") << qint64(-1)
                                              << QStringLiteral("ab") << qint64(7);
    QTest::newRow("native bounded inside a unit") << false << hexBytes("06000000 6100 6200 6300") << qint64(9)
                                                  << QStringLiteral("abc") << qint64(9);
    QTest::newRow("native huge count cut inside a unit") << false << hexBytes("ffffffff 2d4e 6d") << qint64(-1)
                                                         << QString::fromUtf8("中m") << qint64(7);
    // The length promises 7 bytes and 2 are there; these are kept as the text.
    QTest::newRow("gbk cut short") << true << hexBytes("07 6162") << qint64(-1) << QStringLiteral("ab") << qint64(3);
    QTest::newRow("gbk no length") << true << QByteArray() << qint64(-1) << QString() << qint64(0);
    // The text ends at the zero, yet all 5 bytes announced are consumed, which puts the device at
    // 6.
    QTest::newRow("gbk bytes after zero ignored") << true << hexBytes("05 61 00 626364") << qint64(-1)
                                                  << QStringLiteral("a") << qint64(6);
    QTest::newRow("gbk bounded") << true << hexBytes("07 616263 00000000") << qint64(3) << QStringLiteral("ab")
                                 << qint64(3);
    // A length of 128 and more is an unsigned count.
    QTest::newRow("gbk length 200") << true << hexBytes("c8") + QByteArray(199, 'x') + QByteArray(1, '\0')
                                    << qint64(-1) << repeated(QStringLiteral("x"), 199) << qint64(201);
}

void tst_Records::stringReadEdges()
{
    QFETCH(bool, windows);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, end);
    QFETCH(QString, text);
    QFETCH(qint64, pos);

    FlavourScope flavour(windows);
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    QString read = QStringLiteral("stale");
    ReadString(read, &buf, end);
    QCOMPARE(read, text);
    QCOMPARE(buf.pos(), pos);
}

// A block is a 2-byte tag, a 4-byte length and the payload; the length does not count the 6 bytes
// of the header.
void tst_Records::blockWriting_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ended at once") << 0 << hexBytes("0700 00000000");
    QTest::newRow("empty nested list") << 1 << hexBytes("0700 02000000 0000");
    // The end mark is 2 bytes of payload, so even an empty nested list has length 2.
    QTest::newRow("given length kept") << 2 << hexBytes("0700 0c000000 0500");
    // The outer length is 16: 8 for the first inner block with its value, 6 for the second, which
    // is a bare header, and 2 for the end mark.
    QTest::newRow("nested blocks") << 3 << hexBytes("0700 10000000 0100 02000000 0500 0300 00000000 0000");
}

void tst_Records::blockWriting()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);

    const QByteArray written = writeBytes([&](QIODevice *d) {
        CSaveFileBlockTag tag;
        switch (kind) {
        case 0:
            tag.Begin(d, 7, 0);
            break;
        case 1:
            // Begun without a length, the block gets it from End, once the payload is written.
            tag.Begin(d, 7);
            DxWriteEndMark(d);
            break;
        case 2:
            // A length given to Begin stands: End must not replace the 12, although just 2 bytes
            // follow.
            tag.Begin(d, 7, 12);
            DxWrite<quint16>(d, 5);
            break;
        case 3: {
            tag.Begin(d, 7);
            // One object can write several blocks in turn, provided End comes before the next
            // Begin. Both inner blocks have to be ended before the outer one, whose length
            // includes them.
            CSaveFileBlockTag inner;
            inner.Begin(d, 1);
            DxWrite<quint16>(d, 5);
            inner.End();
            inner.Begin(d, 3);
            inner.End();
            DxWriteEndMark(d);
            break;
        }
        }
        tag.End();
        tag.End(); // a second End has nothing left to patch
    });
    QCOMPARE(spacedHex(written), spacedHex(bytes));
}

// Rows from a normal list to damaged ones. A damaged list ends quietly at the last good block, and
// missing stays false; it is true just for the tag that walkList() does not know.
void tst_Records::blockReading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<bool>("missing");

    QTest::newRow("empty list") << hexBytes("0000") << QString() << false;
    QTest::newRow("empty device") << QByteArray() << QString() << false;
    QTest::newRow("one block") << hexBytes("0100 02000000 0500 0000") << QStringLiteral("1:5") << false;
    QTest::newRow("length 0") << hexBytes("0100 00000000 0100 02000000 0600 0000") << QStringLiteral("1:- 1:6")
                              << false;
    // The block holds 4 bytes and the walker reads 2. The next header is found by the length, so
    // eeee is not mistaken for one.
    QTest::newRow("partly read payload") << hexBytes("0100 04000000 0500 eeee 0100 02000000 0600 0000")
                                         << QStringLiteral("1:5 1:6") << false;
    QTest::newRow("unknown tag then known") << hexBytes("0900 03000000 aabbcc 0100 02000000 0700 0000")
                                            << QStringLiteral("9? 1:7") << true;
    QTest::newRow("nested list") << hexBytes("0200 0a000000 0100 02000000 0700 0000 0100 02000000 0800 0000")
                                 << QStringLiteral("2[1:7] 1:8") << false;
    QTest::newRow("nested string") << hexBytes("0300 08000000 04000000 6100 6200 0000")
                                   << QStringLiteral("3'ab'") << false;
    // The second block claims 255 bytes where one is left. It is not reported at all, not even as
    // an empty value.
    QTest::newRow("overrunning last block") << hexBytes("0100 02000000 0500 0100 ff000000 00")
                                            << QStringLiteral("1:5") << false;
    QTest::newRow("no end marker") << hexBytes("0100 02000000 0500") << QStringLiteral("1:5") << false;
    // 4 of the 6 header bytes are there, so no block begins.
    QTest::newRow("cut header") << hexBytes("0100 0200") << QString() << false;
    // 6 + 0xfffffffa wraps a 32-bit cursor back to the block's start.
    QTest::newRow("wrapping length") << hexBytes("0100 faffffff 0000") << QString() << false;
    // The second header ends at 14, and 14 + 0xfffffff4 is 2 in 32 bits, back inside the first
    // block. A cursor that followed it would leave the list's order or loop.
    QTest::newRow("wrapping length later") << hexBytes("0100 02000000 0500 0100 f4ffffff 0000")
                                           << QStringLiteral("1:5") << false;
    // The nested block claims more than its enclosing block holds: the nested
    // list ends there and the outer list goes on.
    QTest::newRow("nested overruns enclosing")
        << hexBytes("0200 08000000 0100 04000000 0700 0100 02000000 0800 0000")
        << QStringLiteral("2[] 1:8") << false;
    // A string count larger than its block: only the block's bytes are read.
    QTest::newRow("string count past block") << hexBytes("0300 06000000 40000000 6100 0100 02000000 0800 0000")
                                             << QStringLiteral("3'a' 1:8") << false;
}

void tst_Records::blockReading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, trace);
    QFETCH(bool, missing);

    // The string rows have the 4-byte count of the native flavour, so it is set here and not left
    // to chance.
    FlavourScope flavour(false);
    g_bMissingHigherInfo = false;
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    QCOMPARE(walkList(&buf), trace);
    QCOMPARE(g_bMissingHigherInfo, missing);
    g_bMissingHigherInfo = false;
}

void tst_Records::blockReadingLeavesDevice()
{
    // One block and the end marker: true once, then false, and the device
    // stands just after the marker, where the record's next field begins.
    QByteArray bytes = hexBytes("aaaa 0100 02000000 0500 0000 3412");
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    // The list starts at 2, not at 0, to show that the cursor works with device positions: the
    // header ends at 8, the block at 10 and the end marker at 12.
    buf.seek(2);
    CLoadFileBlockTag cursor;
    quint16 nTag = 0;
    quint32 nLength = 0;
    QVERIFY(cursor.Next(&buf, nTag, nLength));
    QCOMPARE(nTag, quint16(1));
    QCOMPARE(nLength, quint32(2));
    QCOMPARE(buf.pos(), qint64(8));
    QCOMPARE(cursor.GetBlockEnd(), qint64(10));
    QCOMPARE(cursor.BytesLeft(&buf), qint64(2));
    // The payload was not read, so this call first has to skip it, and then takes the marker.
    QVERIFY(!cursor.Next(&buf, nTag, nLength));
    QCOMPARE(buf.pos(), qint64(12));
    quint16 nAfter = 0;
    QVERIFY(DxRead(&buf, nAfter));
    QCOMPARE(nAfter, quint16(0x1234));
    // An ended list stays ended.
    QVERIFY(!cursor.Next(&buf, nTag, nLength));
}

void tst_Records::gbkConversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("gbk");

    QTest::newRow("ascii") << QStringLiteral("Ab1") << QByteArray("Ab1");
    QTest::newRow("cjk") << QString::fromUtf8("中文") << hexBytes("d6d0 cec4");
    QTest::newRow("pinyin tone") << QString::fromUtf8("ā") << hexBytes("a8a1");
    // One '?' stands for the Thai letter and one for the whole surrogate pair, hence two for three
    // UTF-16 units.
    QTest::newRow("outside gbk") << QString::fromUtf8("ก😀") << QByteArray("??");
    QTest::newRow("empty") << QString() << QByteArray();
}

void tst_Records::gbkConversions()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, gbk);

    CHalvoCharConversion conv;
    // Old content must be replaced, not added to. The result is checked twice, as the return value
    // and in this variable.
    QByteArray ansi("stale");
    QCOMPARE(spacedHex(conv.Utf8ToAnsi(text.toUtf8().constData(), ansi)), spacedHex(gbk));
    QCOMPARE(spacedHex(ansi), spacedHex(gbk));
    QByteArray utf8("stale");
    conv.AnsiToUtf8(gbk, utf8);
    // A '?' cannot be turned back into the character it replaced, so the way back is compared only
    // for text without one.
    if (!gbk.contains('?'))
        QCOMPARE(QString::fromUtf8(utf8), text);
    QCOMPARE(spacedHex(DxStringToGbk(text)), spacedHex(gbk));
}

void tst_Records::rawValues()
{
    const QByteArray written = writeBytes([](QIODevice *d) {
        DxQtCorrect_write(*d, quint16(0x1234), 2);
        // Writes the three low bytes, lowest first: d4 c3 b2. The highest, a1, is dropped.
        DxQtCorrect_write(*d, quint32(0xa1b2c3d4), 3);
        DxQtCorrect_write(*d, 'x', 1);
        DxQtCorrect_write(*d, quint8(0x7f), 5); // never more than the value's width
        DxWrite<qint32>(d, -2);
        DxWrite<double>(d, 1.5);
    });
    QCOMPARE(spacedHex(written), spacedHex(hexBytes("3412 d4c3b2 78 7f feffffff 000000000000f83f")));

    QByteArray bytes = written;
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    quint16 n16 = 0xffff;
    // The variable starts as 0xffff and the byte read is 34, so the untouched high byte makes it
    // 0xff34.
    DxQtCorrect_read(buf, n16, 1); // only the low byte is filled
    QCOMPARE(n16, quint16(0xff34));
    char three[3] = {};
    // Continues at position 1 and crosses from the first value into the second: 12, then d4 c3.
    DxQtCorrect_read(buf, three, 3);
    QCOMPARE(QByteArray(three, 3), hexBytes("12 d4c3"));
    quint8 n8 = 0;
    buf.seek(5);
    DxQtCorrect_read(buf, n8, 1);
    QCOMPARE(n8, quint8('x'));
    QCOMPARE(DxQtCorrect_Max3(-4, 9, 2), 9);

    // Skips the bytes 78 and 7f, which stand at 5 and 6, to reach the 4-byte number.
    buf.seek(7);
    qint32 n32 = 0;
    double d = 0;
    QVERIFY(DxRead(&buf, n32));
    QVERIFY(DxRead(&buf, d));
    QCOMPARE(n32, -2);
    QCOMPARE(d, 1.5);
    // The device is at its end after the double. A failed read must return false and leave the
    // variable at 77.
    qint32 nPast = 77;
    QVERIFY(!DxRead(&buf, nPast));
    QCOMPARE(nPast, 77);
}

// Supplies main() for the whole class, whose methods are spread over this file and
// tst_propertyrecords.cpp. A second QTEST_MAIN in the other one would clash with it when linking.
QTEST_MAIN(tst_Records)
