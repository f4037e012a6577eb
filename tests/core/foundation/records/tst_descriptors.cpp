/*
 * Checks the font and paragraph records byte by byte: a descriptor is written to memory, compared
 * with hex written by hand, then read back and compared field by field. A _data slot fills a Qt
 * Test table and the slot of the same name runs once per row. Both records end in a list of
 * blocks, where a 16-bit number and a 32-bit length precede the payload and a zero number closes
 * the list. Read reports an unknown block through the global g_bMissingHigherInfo, so tests that
 * feed one clear the flag before and after.
 */
#include "tst_records.h"
#include "recordtestutil.h"

#include "foundation/fontdescr.h"
#include "foundation/paradescr.h"
#include "testfonts.h"

#include <QtTest/QtTest>

namespace {

// The 60-byte font record as hex: weight, height 1 (a point-sized font),
// three zero fields, the eight style bytes, then the face padded to 32.
QByteArray logFontHex(quint32 nWeight, const char *styleBytes, const QByteArray &face)
{
    // The parts add up to 4 + 16 + 8 + 32 = 60 bytes. qToLittleEndian keeps the expected weight
    // bytes independent of the host. A face of 32 bytes or more gets no padding, and qMin keeps
    // the pad count from going negative. styleBytes must hold eight hex pairs, or the face lands
    // at the wrong offset.
    QByteArray b;
    b.resize(4);
    qToLittleEndian(nWeight, b.data());
    b += hexBytes("01000000 00000000 00000000 00000000");
    b += hexBytes(styleBytes);
    b += face.left(32);
    b.append(32 - qMin(32, face.size()), '\0');
    return b;
}

// Latin-1 gives one byte per character, so this suits Latin family names; CJK characters have no
// Latin-1 form.
QByteArray fontFace(const QString &family) { return family.toLatin1(); }

} // namespace

void tst_Records::fontRecord_data()
{
    // Names and types must match the QFETCH lines in fontRecord, and a row must stream its values
    // in this order with exactly these types, hence the u suffix on the file weights.
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("styled"); // italic, underlined and struck out
    QTest::addColumn<int>("dnOff");
    QTest::addColumn<int>("dnOffExt");
    QTest::addColumn<QByteArray>("tail"); // after the 60-byte record
    QTest::addColumn<quint32>("fileWeight");
    QTest::addColumn<int>("readWeight");  // the reader's font starts at weight 63

    // The colour 0xff336699 as a little-endian 32-bit value: 99 66 33 ff.
    const QByteArray color = hexBytes("996633ff");
    // The size is stored in twentieths of a point: 10.5 * 20 = 210 = 0x00d2, written d2 00. With
    // both offsets zero no block follows the colour, just the closing 0000.
    QTest::newRow("bold 10.5 pt") << 10.5 << 75 << false << 0 << 0 << hexBytes("d200") + color + hexBytes("0000")
                                  << 681u << 75;
    // Weight 50 is written as 0, and a file weight of 0 leaves the font's weight as it was before
    // reading, so the reader's own 63 survives.
    QTest::newRow("normal 12 pt keeps the reader's weight")
        << 12.0 << 50 << false << 0 << 0 << hexBytes("f000") + color + hexBytes("0000") << 0u << 63;
    // Weights whose scaled value would read back as a neighbour are written
    // as their band's own value: a font read and saved keeps its weight.
    QTest::newRow("light 9.75 pt stays light") << 9.75 << 25 << false << 0 << 0
                                               << hexBytes("c300") + color + hexBytes("0000") << 300u << 25;
    // The 572 and 681 of other rows match weight * 900 / 99, cut to a whole number. On that scale
    // 81 would become 736, which weightFromInteger reads as 75; 800 reads as 81. Likewise 25 would
    // become 227 and read as 12, and 87 would become 790 and read as 81.
    QTest::newRow("extra-bold stays extra-bold") << 12.0 << 81 << false << 0 << 0
                                                 << hexBytes("f000") + color + hexBytes("0000") << 800u << 81;
    QTest::newRow("black stays black") << 12.0 << 87 << false << 0 << 0
                                       << hexBytes("f000") + color + hexBytes("0000") << 900u << 87;
    // A scaled 0 would mean "keep the reader's weight" and thin would be lost. 100 lies in the
    // band that reads as 0.
    QTest::newRow("thin is not written as normal") << 12.0 << 0 << false << 0 << 0
                                                   << hexBytes("f000") + color + hexBytes("0000") << 100u << 0;
    QTest::newRow("italic underlined struck") << 14.0 << 50 << true << 0 << 0
                                              << hexBytes("1801") + color + hexBytes("0000") << 0u << 63;
    // Block 1 has a payload of 4 bytes: the offset, then the second value. 32766 is 0x7ffe,
    // written fe 7f.
    QTest::newRow("subscript") << 12.0 << 63 << false << 32766 << 0
                               << hexBytes("f000") + color + hexBytes("0100 04000000 fe7f 0000 0000") << 572u << 63;
    // -32766 is 0x8002 as a 16-bit value, written 02 80. The second value 5 fills the other half
    // of the payload.
    QTest::newRow("superscript and second value")
        << 12.0 << 50 << false << -32766 << 5 << hexBytes("f000") + color + hexBytes("0100 04000000 0280 0500 0000")
        << 0u << 63;
    QTest::newRow("offset 30 percent") << 12.0 << 50 << false << 30 << 0
                                       << hexBytes("f000") + color + hexBytes("0100 04000000 1e00 0000 0000") << 0u
                                       << 63;
}

void tst_Records::fontRecord()
{
    QFETCH(double, pointSize);
    QFETCH(int, weight);
    QFETCH(bool, styled);
    QFETCH(int, dnOff);
    QFETCH(int, dnOffExt);
    QFETCH(QByteArray, tail);
    QFETCH(quint32, fileWeight);
    QFETCH(int, readWeight);

    // Reading swaps a family the system lacks for the default one, as fontRecordReading shows, so
    // the family comparison below needs a font that is really installed.
    const QString family = TestFonts::latin();
    if (family.isEmpty())
        QSKIP("the pinned Latin test font is not installed");

    CFontDescr descr;
    descr.m_Font = QFont(family);
    descr.m_Font.setPointSizeF(pointSize);
    descr.m_Font.setWeight(weight);
    descr.m_Font.setItalic(styled);
    descr.m_Font.setUnderline(styled);
    descr.m_Font.setStrikeOut(styled);
    descr.m_nColor = 0xff336699;
    descr.m_nDnOff = qint16(dnOff);
    descr.m_nDnOffExt = quint16(dnOffExt);

    // The bytes are italic, underline, strike-out and character set 1, then four that stay 0 here
    // because the font has no style hint or strategy.
    const QByteArray styleBytes = styled ? "01 01 01 01 00 00 00 00" : "00 00 00 01 00 00 00 00";
    const QByteArray expected = logFontHex(fileWeight, styleBytes.constData(), fontFace(family)) + tail;
    // The font record is the same in both flavours.
    for (bool windows : {false, true}) {
        // Lives for one pass of the loop. A failing QCOMPARE returns from the slot at once, and
        // the destructor still puts the old flavour back.
        FlavourScope flavour(windows);
        QByteArray written = writeBytes([&](QIODevice *d) { descr.Write(d); });
        QCOMPARE(spacedHex(written), spacedHex(expected));

        QBuffer buf(&written);
        buf.open(QIODevice::ReadOnly);
        CFontDescr read;
        // A weight that no row writes as 0, so a reader that wrongly set a weight for file weight
        // 0 would show up.
        read.m_Font.setWeight(63);
        read.m_nDnOff = 99; // the reader starts from no offset
        QVERIFY(read.Read(&buf));
        // Read must stop exactly behind the closing 0000, since in a larger file the next record
        // starts there.
        QCOMPARE(buf.pos(), qint64(written.size()));
        QCOMPARE(read.m_Font.family(), family);
        QCOMPARE(read.m_Font.pointSizeF(), pointSize);
        QCOMPARE(read.m_Font.weight(), readWeight);
        QCOMPARE(read.m_Font.italic(), styled);
        QCOMPARE(read.m_Font.underline(), styled);
        QCOMPARE(read.m_Font.strikeOut(), styled);
        QCOMPARE(read.m_nColor, 0xff336699u);
        QCOMPARE(int(read.m_nDnOff), dnOff);
        QCOMPARE(int(read.m_nDnOffExt), dnOffExt);
    }
}

// Feeds bytes that Write would not produce here. c800 is 200 twentieths, so 10 pt. Block 9 with 3
// payload bytes is unknown and must be skipped by its length; block 1 after it carries offset 10.
// The trailing 3412 lies outside the record.
void tst_Records::fontRecordReading()
{
    // A face the system lacks, a block from a newer writer, then block 1.
    QByteArray bytes = logFontHex(0, "00 00 00 01 00 00 00 00", QByteArray("NoSuchFamilyQz"))
                     + hexBytes("c800 00000000 0900 03000000 aabbcc 0100 04000000 0a00 0000 0000 3412");
    g_bMissingHigherInfo = false;
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    CFontDescr read;
    QVERIFY(read.Read(&buf));
    QCOMPARE(read.m_Font.family(), QStringLiteral("HvoSimSun"));
    QCOMPARE(read.m_Font.pointSizeF(), 10.0);
    // Proves that the skip landed on the start of block 1: a wrong length would leave the offset
    // unread.
    QCOMPARE(int(read.m_nDnOff), 10);
    QVERIFY(g_bMissingHigherInfo);
    // Reads the two bytes behind the record; any other value means Read took too much or too
    // little.
    quint16 nAfter = 0;
    QVERIFY(DxRead(&buf, nAfter));
    QCOMPARE(nAfter, quint16(0x1234));
    g_bMissingHigherInfo = false;

    // Cut inside the fixed fields: nothing changes.
    QByteArray cut = bytes.left(64);
    // 64 bytes hold the 60-byte font, the size and half of the colour. Read must fail without
    // having stored the font it had already read, so fields may be assigned only once the fixed
    // part is complete.
    QBuffer cutBuf(&cut);
    cutBuf.open(QIODevice::ReadOnly);
    CFontDescr untouched;
    untouched.m_nColor = 0xff123456;
    const CFontDescr before(untouched);
    QVERIFY(!untouched.Read(&cutBuf));
    QVERIFY(untouched == before);
}

void tst_Records::logFontNames_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("preferBitmap");
    QTest::addColumn<QByteArray>("face");

    // This character takes two bytes, d6 d0, in the face name, so 16 of them fill the field.
    const QString zhong = QString::fromUtf8("中");
    // A pixel size of -1 means that none is set. Forty one-byte characters are cut to 31, which
    // leaves room for one closing zero.
    QTest::newRow("40 characters cut to 31") << QString(40, QLatin1Char('A')) << false << -1 << false
                                             << QByteArray(31, 'A');
    QTest::newRow("empty") << QString() << false << -1 << false << QByteArray("MS Sans Serif");
    // The next rows pin when this name is replaced: italic or 20 px gives Arial, while 12 and 24
    // px upright keep it.
    QTest::newRow("MS Sans Serif italic") << QStringLiteral("MS Sans Serif") << true << -1 << false
                                          << QByteArray("Arial");
    QTest::newRow("MS Sans Serif 20 px") << QStringLiteral("MS Sans Serif") << false << 20 << false
                                         << QByteArray("Arial");
    QTest::newRow("MS Sans Serif 24 px") << QStringLiteral("MS Sans Serif") << false << 24 << false
                                         << QByteArray("MS Sans Serif");
    QTest::newRow("MS Sans Serif 12 px") << QStringLiteral("MS Sans Serif") << false << 12 << false
                                         << QByteArray("MS Sans Serif");
    // Courier becomes Courier New unless the font prefers bitmaps, as the next row shows.
    QTest::newRow("Courier") << QStringLiteral("Courier") << false << -1 << false << QByteArray("Courier New");
    QTest::newRow("Courier as bitmap") << QStringLiteral("Courier") << false << -1 << true << QByteArray("Courier");
    // No closing zero fits here, so readers of the field must stop at 32 bytes.
    QTest::newRow("16 CJK fill all 32 bytes") << zhong.repeated(16) << false << -1 << false
                                              << hexBytes("d6d0").repeated(16);
    QTest::newRow("20 CJK keep 16") << zhong.repeated(20) << false << -1 << false << hexBytes("d6d0").repeated(16);
    // 33 bytes would split the last character: it is left out whole.
    QTest::newRow("odd count never splits") << QStringLiteral("a") + zhong.repeated(16) << false << -1 << false
                                            << QByteArray("a") + hexBytes("d6d0").repeated(15);
}

void tst_Records::logFontNames()
{
    QFETCH(QString, family);
    QFETCH(bool, italic);
    QFETCH(int, pixelSize);
    QFETCH(bool, preferBitmap);
    QFETCH(QByteArray, face);

    QFont font;
    font.setFamily(family);
    font.setItalic(italic);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    if (preferBitmap)
        font.setStyleStrategy(QFont::PreferBitmap);
    // The limit counts characters, not bytes: 40 letters trigger the message, 20 CJK characters
    // (40 bytes) do not. ignoreMessage also makes the row fail if the message is not printed.
    if (family.size() > 31)
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("QFontToLogFont: Family name '%1' is too long.").arg(family)));

    tagLOGFONT_QT record;
    // Filled with junk first, so bytes that QFontToLogFont leaves unwritten show up as 78 where
    // zero padding is expected.
    memset(record.lfFaceName, 'x', sizeof record.lfFaceName);
    QFontToLogFont(font, record);
    QByteArray padded = face;
    padded.append(32 - face.size(), '\0');
    QCOMPARE(spacedHex(QByteArray(record.lfFaceName, 32)), spacedHex(padded));
    // A negative height carries the pixel size, so 20 px gives -20; 1 marks a font without one.
    QCOMPARE(record.lfHeight, pixelSize > 0 ? -pixelSize : 1);

    // Back again: the face name is read up to its first zero (or all 32).
    const QByteArray bytes = record.ToBytes();
    // Five 32-bit fields, eight style bytes and 32 face bytes.
    QCOMPARE(bytes.size(), 60);
    const tagLOGFONT_QT again = tagLOGFONT_QT::FromBytes(bytes);
    QCOMPARE(QByteArray(again.lfFaceName, 32), QByteArray(record.lfFaceName, 32));
}

void tst_Records::logFontStyleBytes_data()
{
    // Qt enums go through int columns, so the enum types need no registration with the meta-type
    // system.
    QTest::addColumn<int>("strategy");
    QTest::addColumn<int>("hint");
    QTest::addColumn<int>("outPrecision");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("pitchAndFamily");

    QTest::newRow("defaults") << int(QFont::PreferDefault) << int(QFont::AnyStyle) << 0 << 0 << 0;
    QTest::newRow("bitmap, sans") << int(QFont::PreferBitmap) << int(QFont::SansSerif) << 6 << 0 << 0x20;
    QTest::newRow("device, serif") << int(QFont::PreferDevice) << int(QFont::Serif) << 5 << 0 << 0x10;
    QTest::newRow("outline, typewriter") << int(QFont::PreferOutline) << int(QFont::TypeWriter) << 8 << 0 << 0x30;
    QTest::newRow("force outline, decorative") << int(QFont::ForceOutline) << int(QFont::Decorative) << 7 << 0
                                               << 0x50;
    // Strategies are flags. PreferAntialias alone gives quality 5, but with NoSubpixelAntialias in
    // the next row it gives 4, the same as that flag alone.
    QTest::newRow("antialias, system") << int(QFont::PreferAntialias) << int(QFont::System) << 0 << 5 << 0x30;
    QTest::newRow("antialias without subpixel")
        << int(QFont::PreferAntialias | QFont::NoSubpixelAntialias) << int(QFont::Cursive) << 0 << 4 << 0;
    QTest::newRow("no antialias") << int(QFont::NoAntialias) << int(QFont::AnyStyle) << 0 << 3 << 0;
    QTest::newRow("no subpixel") << int(QFont::NoSubpixelAntialias) << int(QFont::AnyStyle) << 0 << 4 << 0;
    QTest::newRow("match") << int(QFont::PreferMatch) << int(QFont::AnyStyle) << 0 << 1 << 0;
    QTest::newRow("quality") << int(QFont::PreferQuality) << int(QFont::AnyStyle) << 0 << 2 << 0;
}

void tst_Records::logFontStyleBytes()
{
    QFETCH(int, strategy);
    QFETCH(int, hint);
    QFETCH(int, outPrecision);
    QFETCH(int, quality);
    QFETCH(int, pitchAndFamily);

    QFont font(QStringLiteral("Anything"));
    font.setStyleHint(QFont::StyleHint(hint), QFont::StyleStrategy(strategy));
    tagLOGFONT_QT record;
    QFontToLogFont(font, record);
    const QByteArray bytes = record.ToBytes();
    // Offsets follow from the layout: 20 bytes of 32-bit fields, then italic, underline and
    // strike-out at 20 to 22, so the character set is at 23. quint8 keeps values above 127
    // positive where char is signed.
    QCOMPARE(int(quint8(bytes.at(23))), 1); // character set
    QCOMPARE(int(quint8(bytes.at(24))), outPrecision);
    QCOMPARE(int(quint8(bytes.at(25))), 0);
    QCOMPARE(int(quint8(bytes.at(26))), quality);
    QCOMPARE(int(quint8(bytes.at(27))), pitchAndFamily);
}

void tst_Records::weightFromInteger_data()
{
    QTest::addColumn<int>("logWeight");
    QTest::addColumn<int>("weight");

    // Mostly band edges: 149 is still 0 and 150 is 12, 749 is 75 and 750 is 81. Negative input
    // falls in the lowest band, and values from 850 to 1000 give 87.
    const int rows[][2] = {{0, 0},     {149, 0},   {150, 12},  {249, 12},  {250, 25},  {400, 50},
                           {450, 57},  {572, 63},  {681, 75},  {749, 75},  {750, 81},  {849, 81},
                           {850, 87},  {1000, 87}, {-5, 0}};
    for (const auto &r : rows)
        QTest::addRow("%d", r[0]) << r[0] << r[1];
}

void tst_Records::weightFromInteger()
{
    QFETCH(int, logWeight);
    QFETCH(int, weight);
    // The leading :: is needed because the test slot has the same name and would hide the free
    // function.
    QCOMPARE(::weightFromInteger(logWeight), weight);
}

void tst_Records::dnOffTwips_data()
{
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("dnOff");
    QTest::addColumn<int>("twips");

    // 32766 and -32766 are markers for subscript and superscript, not percentages: taken as a
    // percentage of 240 twips, 32766 would give about 78638 instead of 29.
    QTest::newRow("12 pt subscript") << 12.0 << 32766 << 29;
    QTest::newRow("12 pt superscript") << 12.0 << -32766 << -115;
    QTest::newRow("10.5 pt subscript") << 10.5 << 32766 << 25;
    // Other values are percent of the font size in twips, positive downwards: 12 pt is 240, so 50
    // gives 120 and -33 gives -79.2, rounded to -79.
    QTest::newRow("12 pt 50 % down") << 12.0 << 50 << 120;
    QTest::newRow("12 pt 33 % up") << 12.0 << -33 << -79;
    // 25 % of 210 twips is 52.5. Halves round towards positive infinity, giving 53 and -52;
    // rounding away from zero would give -53 in the second row.
    QTest::newRow("half goes up") << 10.5 << 25 << 53;
    QTest::newRow("negative half goes up") << 10.5 << -25 << -52;
    QTest::newRow("none") << 12.0 << 0 << 0;
}

void tst_Records::dnOffTwips()
{
    QFETCH(double, pointSize);
    QFETCH(int, dnOff);
    QFETCH(int, twips);

    CFontDescr descr;
    descr.m_Font.setPointSizeF(pointSize);
    descr.m_nDnOff = qint16(dnOff);
    QCOMPARE(descr.GetDnOffTwips(), twips);
}

void tst_Records::paraRecord_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // Two alignment bytes, then seven 16-bit values: left, right, first and hanging indent, line
    // space, space after, space before. Here 2c01 is the default line space of 300; in the custom
    // bytes it is the hanging indent, one place earlier.
    const QByteArray defaults = hexBytes("03 00 0000 0000 0000 0000 2c01 0000 0000");
    const QByteArray custom = hexBytes("01 03 6400 ceff c800 2c01 0000 7800 ffff");
    QTest::newRow("native defaults") << false << false << QString() << defaults + hexBytes("00000000 0000");
    QTest::newRow("windows defaults") << true << false << QString() << defaults + hexBytes("00 0000");
    // A native text has a 32-bit length in bytes, so three UTF-16 characters give 6. A windows
    // text has a one-byte length that counts a closing zero: 4 + 1 = 5. An empty text is a bare
    // zero length in both.
    QTest::newRow("native custom") << false << true << QStringLiteral("abc")
                                   << custom + hexBytes("06000000 6100 6200 6300 0000");
    QTest::newRow("windows custom") << true << true << QString::fromUtf8("中文")
                                    << custom + hexBytes("05 d6d0 cec4 00 0000");
}

void tst_Records::paraRecord()
{
    QFETCH(bool, windows);
    QFETCH(bool, custom);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    FlavourScope flavour(windows);
    CParaDescr para;
    if (custom) {
        para.m_nAlign = 1;
        para.m_nCharAlign = 3;
        para.m_nLeftIndent = 100;
        para.m_nRightIndent = -50;
        para.m_nFirstIndent = 200;
        para.m_nHangIndent = 300;
        para.m_nLineSpace = 0;
        para.m_nSpaceAfter = 120;
        para.m_nSpaceBefore = -1;
    }
    para.m_strText = text;
    QByteArray written = writeBytes([&](QIODevice *d) { para.Write(d); });
    QCOMPARE(spacedHex(written), spacedHex(bytes));

    // Read back, and once more with a block of a newer writer before the end.
    QByteArray newer = written;
    // Takes off the closing 0000, adds block 7 with one payload byte, and closes the list again.
    newer.chop(2);
    newer += hexBytes("0700 01000000 ee 0000");
    for (const QByteArray &input : {written, newer}) {
        g_bMissingHigherInfo = false;
        // QBuffer needs a modifiable array, and the loop variable is const.
        QByteArray data = input;
        QBuffer buf(&data);
        buf.open(QIODevice::ReadOnly);
        CParaDescr read;
        // Read must replace an old text even when the file's text is empty, as in the default
        // rows.
        read.m_strText = QStringLiteral("stale");
        QVERIFY(read.Read(&buf));
        QVERIFY(read == para);
        // Checked separately because operator== ignores the text.
        QCOMPARE(read.m_strText, text);
        QCOMPARE(buf.pos(), qint64(data.size()));
        // Inputs are told apart by size: the extra block makes one 7 bytes longer, and that one
        // alone must raise the flag.
        QCOMPARE(g_bMissingHigherInfo, input.size() != written.size());
    }
    g_bMissingHigherInfo = false;

    // The fixed part is 16 bytes, so 15 cuts the last value, the space before, in half.
    QByteArray cut = written.left(15);
    QBuffer cutBuf(&cut);
    cutBuf.open(QIODevice::ReadOnly);
    CParaDescr untouched;
    QVERIFY(!untouched.Read(&cutBuf));
    QVERIFY(untouched == CParaDescr());
}

void tst_Records::paraEquality()
{
    CParaDescr a;
    CParaDescr b;
    a.m_strText = QStringLiteral("one");
    b.m_strText = QStringLiteral("two");
    QVERIFY(a == b); // the text is not part of the format
    b.m_nSpaceBefore = 5;
    QVERIFY(a != b);
    // Assignment copies the format and not the text, so code that needs a full copy must set
    // m_strText itself.
    a = b;
    QVERIFY(a == b);
    QCOMPARE(a.m_strText, QStringLiteral("one")); // assignment leaves the text
    const CParaDescr c(b);
    QVERIFY(c == b);

    // A new font descriptor must start with the default family at 14 pt, and its copy must equal
    // it.
    CFontDescr f;
    CFontDescr g(f);
    QVERIFY(f == g);
    QCOMPARE(f.m_Font.family(), QStringLiteral("HvoSimSun"));
    QCOMPARE(f.m_Font.pointSizeF(), 14.0);
    g.m_nDnOffExt = 1;
    QVERIFY(f != g); // the second value counts
    f = g;
    QVERIFY(f == g);
}
