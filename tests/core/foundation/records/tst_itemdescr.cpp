/*
 * Checks the numbering side of the records: turning numbers into text, parsing number symbols, and
 * writing and reading item and content records in both file flavours, along with hyperlink copies,
 * resource words and the read trace. A symbol mixes plain text with slots such as %5%, whose
 * number picks the style that GetNumberString formats. Several tests change process-wide state
 * (the flavour, the unknown-block flag, the text provider, the trace switch, standard output) and
 * must put it back, or later tests would see it.
 */
#include "tst_records.h"
#include "recordtestutil.h"

#include "foundation/fontdescr.h"
#include "foundation/hyperlink.h"
#include "foundation/itemdescr.h"
#include "foundation/paradescr.h"
#include "foundation/textresourcehook.h"

#include <QtCore/QTemporaryFile>
#include <QtTest/QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

// Other fields keep their defaults, so a test sets just what it checks.
CItemDescr numbering(const QString &symbol)
{
    CItemDescr item;
    item.m_nKind = CItemDescr::Number;
    item.m_strSymbol = symbol;
    return item;
}

// Everything fn prints to standard output.
template <typename Fn>
QByteArray captureStdout(Fn fn)
{
    // Redirects the file descriptor itself, so output that goes through C stdio is caught too. If
    // no file can be opened, the marker text makes a comparison with empty output fail instead of
    // passing by accident.
    QTemporaryFile file;
    if (!file.open())
        return QByteArray("<no temporary file>");
    // Pushes out text already buffered, which would otherwise land in the file.
    std::fflush(stdout);
    // Keeps a second descriptor for the real output; dup2 below closes the original one.
    const int nSaved = dup(fileno(stdout));
    dup2(file.handle(), fileno(stdout));
    fn();
    // Must come before the restore, or output of fn still in the buffer would go to the real
    // standard output.
    std::fflush(stdout);
    dup2(nSaved, fileno(stdout));
    close(nSaved);
    // The duplicated descriptor shares its file position with the file, which now stands at the
    // end of the captured text.
    file.seek(0);
    return file.readAll();
}

} // namespace

void tst_Records::numberStrings_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");

    struct Row
    {
        int style;
        int n;
        const char *text;
    };
    // Styles have limits, and beyond them plain digits come back: roman stops at 10000, letters at
    // 780, circled numbers at 10. Letters repeat instead of counting in base 26: 28 is the second
    // letter of the second round, so BB, and 780 = 26 * 30 is thirty times z. Chinese drops the
    // leading one in 12 but keeps it inside 110. Ordinals treat 11 to 13 specially, also in 112.
    // The last two styles give an empty string.
    const Row rows[] = {
        {0, 5, "5"}, {0, -5, "-5"}, {3, -5, "-5"},
        {1, 1994, "MCMXCIV"}, {1, 4, "IV"}, {1, 3888, "MMMDCCCLXXXVIII"}, {1, 10000, "MMMMMMMMMM"},
        {1, 10001, "10001"}, {1, 0, "0"}, {2, 1994, "mcmxciv"},
        {3, 1, "A"}, {3, 26, "Z"}, {3, 27, "AA"}, {3, 28, "BB"}, {3, 53, "AAA"}, {3, 781, "781"}, {4, 2, "b"},
        {4, 780, "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"},
        {5, 1, "一"}, {5, 12, "十二"}, {5, 20, "二十"}, {5, 105, "一百零五"}, {5, 110, "一百一十"},
        {5, 1010, "一千零十"}, {5, 1234, "一千二百三十四"}, {5, 1005, "一千零五"}, {5, 10000, "一万"},
        {5, 10005, "一万零五"}, {5, 12345, "一万二千三百四十五"}, {5, 100010, "十万零十"},
        {5, 1000000, "一百万"}, {5, 99999999, "九千九百九十九万九千九百九十九"}, {5, 0, "零"},
        {5, 100000000, "100000000"},
        {6, 1234, "壹仟贰佰叁拾肆"}, {6, 12, "拾贰"}, {6, 105, "壹佰零伍"}, {6, 0, "零"},
        {7, 1, "甲"}, {7, 10, "癸"}, {7, 11, "11"}, {7, 0, "0"}, {8, 12, "亥"}, {8, 13, "13"},
        {9, 1, "①"}, {9, 10, "⑩"}, {9, 11, "11"}, {10, 1, "⑴"}, {10, 20, "⒇"}, {10, 21, "21"},
        {11, 1, "⒈"}, {11, 20, "⒛"}, {11, 0, "0"},
        {12, 1, "1st"}, {12, 2, "2nd"}, {12, 3, "3rd"}, {12, 4, "4th"}, {12, 11, "11th"}, {12, 12, "12th"},
        {12, 13, "13th"}, {12, 21, "21st"}, {12, 22, "22nd"}, {12, 112, "112th"}, {12, 0, "0th"},
        {13, 0, "Zero"}, {13, 1, "One"}, {13, 15, "Fifteen"}, {13, 40, "Forty"}, {13, 21, "Twenty-one"},
        {13, 100, "One hundred"}, {13, 121, "One hundred twenty-one"}, {13, 1000, "One thousand"},
        {13, 12345, "Twelve thousand three hundred forty-five"},
        {13, 999999, "Nine hundred ninety-nine thousand nine hundred ninety-nine"}, {13, 1000000, "1000000"},
        {14, 0, "Zeroth"}, {14, 1, "First"}, {14, 12, "Twelfth"}, {14, 20, "Twentieth"},
        {14, 21, "Twenty-first"}, {14, 100, "One hundredth"}, {14, 102, "One hundred second"},
        {14, 120, "One hundred twentieth"}, {14, 1000, "One thousandth"}, {14, 2003, "Two thousand third"},
        {14, 1000000, "1000000"},
        {15, 7, "07"}, {15, 123, "123"}, {16, 7, "007"}, {16, 1234, "1234"},
        {17, 3, ""}, {20, 3, ""},
    };
    // Style and number together form the row name, so a new row needs a pair not used above.
    for (const Row &r : rows)
        QTest::addRow("style %d, %d", r.style, r.n) << r.style << r.n << QString::fromUtf8(r.text);
}

void tst_Records::numberStrings()
{
    QFETCH(int, style);
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(GetNumberString(style, n), text);
}

void tst_Records::itemText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");

    QTest::newRow("parenthesized Chinese") << 1 << QStringLiteral("(%5%)") << 3 << QString::fromUtf8("(三)");
    // A doubled percent sign stands for one: "%%" gives "%", then "%12%" is the slot and gives
    // "3rd".
    QTest::newRow("literal percent") << 1 << QStringLiteral("Step %%%12%:") << 3 << QStringLiteral("Step %3rd:");
    QTest::newRow("roman with stop") << 1 << QStringLiteral("%1%.") << 4 << QStringLiteral("IV.");
    // "#" separates levels. A call for a single level uses the text before the first one.
    QTest::newRow("first level only") << 1 << QString::fromUtf8("%0%、#%0%.%0%") << 2 << QString::fromUtf8("2、");
    QTest::newRow("words") << 1 << QStringLiteral("%13%") << 21 << QStringLiteral("Twenty-one");
    // Without a slot the number is appended in plain digits; in the next row the end of the string
    // closes the open slot.
    QTest::newRow("no number slot") << 1 << QStringLiteral("Item ") << 3 << QStringLiteral("Item 3");
    QTest::newRow("slot not closed") << 1 << QStringLiteral("No.%1") << 3 << QStringLiteral("No.III");
    QTest::newRow("bullet") << 0 << QString::fromUtf8("●") << 3 << QString();
}

void tst_Records::itemText()
{
    QFETCH(int, kind);
    QFETCH(QString, symbol);
    QFETCH(int, n);
    QFETCH(QString, text);

    CItemDescr item = numbering(symbol);
    item.m_nKind = quint8(kind);
    QCOMPARE(item.GetNumberString(n), text);
    // The longer form with -1 and a null pointer must agree with the short one.
    QCOMPARE(item.GetNumberString(n, -1, nullptr), text);
}

void tst_Records::itemAnalysis()
{
    CItemDescr bullet;
    QString prefix = QStringLiteral("p");
    QString suffix = QStringLiteral("s");
    // A default item is a bullet and has no number style: the result is 0 even though the symbol
    // passed in holds a slot of style 5.
    QCOMPARE(bullet._AnalyseSymbol(QStringLiteral("(%5%)"), prefix, suffix), 0);
    QCOMPARE(prefix, QStringLiteral("p")); // a bullet leaves them alone
    QCOMPARE(suffix, QStringLiteral("s"));
    QCOMPARE(bullet.GetNumberString(5, 3), QString());

    const CItemDescr item = numbering(QStringLiteral("%%%1%.%%#%2%)"));
    QString rest = QStringLiteral("r");
    // A failed analysis returns -1 and, unlike the bullet case, empties the output strings, so
    // callers can't rely on their old contents.
    QCOMPARE(item.AnalyseMultiSymbol(1, 2, prefix, suffix, rest), -1);
    QVERIFY(prefix.isEmpty() && suffix.isEmpty() && rest.isEmpty());
    // Yields the level before "#": style 1, with "%%" reduced to "%" on both sides of the slot.
    QCOMPARE(item.AnalyseMultiSymbol(2, 2, prefix, suffix, rest), 1);
    QCOMPARE(prefix, QStringLiteral("%"));
    QCOMPARE(suffix, QStringLiteral(".%"));
    // Does not split at "#": the rest, including the second slot, ends up in the suffix as plain
    // text.
    QCOMPARE(item.AnalyseSymbol(prefix, suffix), 1);
    QCOMPARE(suffix, QStringLiteral(".%#%2%)"));

    // The sample uses the start number, so 3 in style 5 gives the Chinese three.
    CItemDescr sample = numbering(QStringLiteral("(%5%)"));
    sample.m_nStartNumber = 3;
    QCOMPARE(sample.GetStyleSample(), QString::fromUtf8("(三)"));
    QCOMPARE(CItemDescr().GetStyleSample(), QString::fromUtf8("※"));
    // The symbol is still set; the kind alone makes the sample empty.
    sample.m_nKind = CItemDescr::FreeEntry;
    QCOMPARE(sample.GetStyleSample(), QString());
}

void tst_Records::itemRecord_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QByteArray>("bytes");

    // After the symbol come the start number, one byte each for alignment and hanging indent, then
    // length, text indent, font, paragraph format and list serial, and the closing 0000. In the
    // custom tail 7b02 is 635.
    const QByteArray defaultTail = hexBytes("0100 00 01 0000 0000 0000 0000 0000 0000");
    const QByteArray customTail = hexBytes("0300 05 00 7b02 6400 0200 0700 0900 0000");
    QTest::newRow("native default") << false << false << hexBytes("00 02000000 3b20") + defaultTail;
    QTest::newRow("windows default") << true << false << hexBytes("00 03 a1f9 00") + defaultTail;
    QTest::newRow("native numbering") << false << true
                                      << hexBytes("01 0a000000 2800 2500 3500 2500 2900") + customTail;
    // The windows length here is two bytes per character plus one, whatever the characters need:
    // five ASCII characters give 5 * 2 + 1 = 11, so 6 zeros follow the 5 bytes. The one CJK
    // character of the default row fills its two bytes and leaves one zero.
    QTest::newRow("windows numbering") << true << true << hexBytes("01 0b 2825352529 000000000000") + customTail;
}

void tst_Records::itemRecord()
{
    QFETCH(bool, windows);
    QFETCH(bool, custom);
    QFETCH(QByteArray, bytes);

    FlavourScope flavour(windows);
    CItemDescr item;
    if (custom) {
        item = numbering(QStringLiteral("(%5%)"));
        item.m_nStartNumber = 3;
        item.m_nAlign = 5;
        item.m_nHangIndent = 0;
        item.m_nLength = 635;
        item.m_nTextIndent = 100;
        item.m_nFontID = 2;
        item.m_nParaFormat = 7;
        item.m_nListSerial = 9;
    }
    QByteArray written = writeBytes([&](QIODevice *d) { item.Write(d); });
    QCOMPARE(spacedHex(written), spacedHex(bytes));

    // Block 5 has no payload at all; a zero length must still be skipped and reported.
    QByteArray newer = written;
    newer.chop(2);
    newer += hexBytes("0500 00000000 0000");
    for (const QByteArray &input : {written, newer}) {
        g_bMissingHigherInfo = false;
        QByteArray data = input;
        QBuffer buf(&data);
        buf.open(QIODevice::ReadOnly);
        CItemDescr read;
        // operator== compares the serial, so a reader that failed to overwrite this value would be
        // caught.
        read.m_nListSerial = 77;
        QVERIFY(read.Read(&buf));
        QVERIFY(read == item);
        QCOMPARE(buf.pos(), qint64(data.size()));
        QCOMPARE(g_bMissingHigherInfo, input.size() != written.size());
    }
    g_bMissingHigherInfo = false;

    // The cuts hit an empty file, a lone kind byte, the middle of the record, and the last byte of
    // the list serial: size - 3 drops the closing 0000 and one byte more. The item must stay at
    // its defaults each time.
    for (int nCut : {0, 1, 8, int(written.size()) - 3}) {
        QByteArray cut = written.left(nCut);
        QBuffer buf(&cut);
        buf.open(QIODevice::ReadOnly);
        CItemDescr untouched;
        QVERIFY2(!untouched.Read(&buf), qPrintable(QStringLiteral("cut at %1").arg(nCut)));
        QVERIFY(untouched == CItemDescr());
    }
}

void tst_Records::contentRecord_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QByteArray>("bytes");

    // The embedded item keeps its own closing 0000; leader, page prefix and page suffix follow,
    // then the content's own fields with a second 0000.
    const QByteArray itemTail = hexBytes("0100 00 01 0000 0000 0000 0000 0000 0000");
    // Show flag, right flag, width -200 (0xff38), the two reserved values low byte first, and the
    // end.
    const QByteArray own = hexBytes("01 01 38ff 0300 04030201 0000");
    QTest::newRow("native") << false
                            << hexBytes("01 06000000 2500 3000 2500") + itemTail
                                   + hexBytes("02000000 2e00 00000000 02000000 7598") + own;
    QTest::newRow("windows") << true
                             << hexBytes("01 07 253025 00000000") + itemTail + hexBytes("03 2e 0000 00 03 d2b3 00")
                                    + own;
}

void tst_Records::contentRecord()
{
    QFETCH(bool, windows);
    QFETCH(QByteArray, bytes);

    FlavourScope flavour(windows);
    CContentDescr content;
    // m_nShowPageNumber is not set here; the first 01 of the content's own fields comes from its
    // default.
    content.m_nKind = CItemDescr::Number;
    content.m_strSymbol = QStringLiteral("%0%");
    content.m_strLeader = QStringLiteral(".");
    content.m_strPageSuffix = QString::fromUtf8("页");
    content.m_nPageNumberRight = 1;
    content.m_nPageNumberWidth = -200;
    content.m_nReserved1 = 3;
    content.m_nReserved2 = 0x01020304;

    QByteArray written = writeBytes([&](QIODevice *d) { content.Write(d); });
    QCOMPARE(spacedHex(written), spacedHex(bytes));

    QBuffer buf(&written);
    buf.open(QIODevice::ReadOnly);
    CContentDescr read;
    QVERIFY(read.Read(&buf));
    QCOMPARE(buf.pos(), qint64(written.size()));
    // Compares the item part alone, so the content fields need the separate checks that follow.
    QVERIFY(read == content);
    QCOMPARE(read.m_strLeader, content.m_strLeader);
    QCOMPARE(read.m_strPagePrefix, QString());
    QCOMPARE(read.m_strPageSuffix, content.m_strPageSuffix);
    QCOMPARE(read.m_nShowPageNumber, quint8(1));
    QCOMPARE(read.m_nPageNumberRight, quint8(1));
    QCOMPARE(read.m_nPageNumberWidth, qint16(-200));
    QCOMPARE(read.m_nReserved1, quint16(3));
    QCOMPARE(read.m_nReserved2, 0x01020304u);

    // Drops the closing 0000 and half of m_nReserved2. The item and the texts were complete by
    // then, yet none of them may reach the object.
    QByteArray cut = written.left(written.size() - 4);
    QBuffer cutBuf(&cut);
    cutBuf.open(QIODevice::ReadOnly);
    CContentDescr untouched;
    QVERIFY(!untouched.Read(&cutBuf));
    QVERIFY(untouched == CContentDescr());
    // The leader is outside operator==, so it is checked by itself.
    QCOMPARE(untouched.m_strLeader, QString());
}

void tst_Records::itemEquality()
{
    CItemDescr a = numbering(QStringLiteral("%1%"));
    CItemDescr b(a);
    QVERIFY(a == b);
    b.m_nListSerial = 1;
    QVERIFY(a != b); // separate lists of one format stay apart
    b = a;
    QVERIFY(a == b);
    b.m_nHangIndent = 0;
    QVERIFY(a != b);

    CContentDescr c;
    CContentDescr d;
    d.m_strLeader = QStringLiteral("...");
    QVERIFY(c == d); // compared as items
    // Assignment does copy the leader although comparison ignores it, unlike the text of
    // CParaDescr.
    c = d;
    QCOMPARE(c.m_strLeader, QStringLiteral("..."));
    const CContentDescr e(d);
    QCOMPARE(e.m_strLeader, QStringLiteral("..."));
}

void tst_Records::hyperLinkCopies()
{
    // Declared before the media objects, whose lists store its address, so it outlives them.
    tagHyperLink link;
    QCOMPARE(link.m_nStart, -1);
    QCOMPARE(link.m_nEnd, -1);
    link.m_nKind = tagHyperLink::PathLink;
    link.m_strTarget = QStringLiteral("https://example.org/");
    link.m_strSecond = QStringLiteral("x");
    const tagHyperLink copy = link;
    QCOMPARE(copy.m_nKind, quint8(1));
    QCOMPARE(copy.m_strTarget, link.m_strTarget);
    QCOMPARE(copy.m_strSecond, link.m_strSecond);

    tagEmbedHyperLinkMedia media;
    media.m_Data = QByteArray("payload");
    media.m_strName = QStringLiteral("a.wav");
    media.m_listLinks << &link;
    const tagEmbedHyperLinkMedia shared = media;
    QCOMPARE(shared.GetDataLength(), 7u);
    // constData does not detach, so equal pointers show that the payload is shared; data() on a
    // non-const array could make a copy first.
    QCOMPARE(shared.m_Data.constData(), media.m_Data.constData()); // the same data, not a copy
    QCOMPARE(shared.m_listLinks.value(0), &link);
}

namespace {
// Gives one usable list, one single word and one list that is too short, to drive the replacement
// and fallback paths.
QString fakeResources(const QString &key)
{
    if (key == QLatin1String("TypesetAreaBaseGetNumberString_3"))
        return QStringLiteral("S1,S2,S3,S4,S5,S6,S7,S8,S9,S10");
    if (key == QLatin1String("TypesetAreaBaseGetNumberString_2"))
        return QStringLiteral("W");
    if (key == QLatin1String("TypesetAreaBaseGetNumberString_4"))
        return QStringLiteral("too,short");
    // An echoed key has to count as "no resource", so DefaultFamily must return its built-in name
    // and not the key.
    return key; // missing keys come back as themselves
}
} // namespace

void tst_Records::numberWordsFromResources()
{
    // Results are gathered first and the provider is removed before any QCOMPARE, because a failed
    // check returns at once and would leave the fake in place for later tests.
    DxSetTextResourceProvider(fakeResources);
    const QString stem = GetNumberString(7, 2);
    const QString wan = GetNumberString(5, 20000);
    const QString branch = GetNumberString(8, 1);
    const QString family = CFontDescr::DefaultFamily();
    DxSetTextResourceProvider(nullptr);

    QCOMPARE(stem, QStringLiteral("S2"));
    // 20000 is two times ten thousand; the digit is built in, while the unit word comes from the
    // provider.
    QCOMPARE(wan, QString::fromUtf8("二W"));
    QCOMPARE(branch, QString::fromUtf8("子")); // a list too short is not used
    QCOMPARE(family, QStringLiteral("HvoSimSun"));
}

void tst_Records::readTraceIsOffByDefault()
{
    // Catches a changed default as well as another test that left the switch on.
    QVERIFY(!g_bTraceReadString);
    FlavourScope flavour(true);
    CParaDescr para;
    para.m_strText = QStringLiteral("secret");
    const QByteArray bytes = writeBytes([&](QIODevice *d) { para.Write(d); });
    // Builds a new buffer and object per call, so the runs with the trace off and on read
    // identical input.
    auto readOnce = [&bytes] {
        QByteArray data = bytes;
        QBuffer buf(&data);
        buf.open(QIODevice::ReadOnly);
        CParaDescr read;
        read.Read(&buf);
    };
    QCOMPARE(captureStdout(readOnce), QByteArray());

    g_bTraceReadString = true;
    const QByteArray traced = captureStdout(readOnce);
    // Switched off before the checks, since a failing one leaves the slot.
    g_bTraceReadString = false;
    QVERIFY2(traced.contains("[ReadString] str = secret"), traced.constData());
    // 32 is the end of the record: 16 fixed bytes, one length byte, 6 * 2 + 1 = 13 text bytes and
    // the closing 2. Another text or flavour changes this number.
    QVERIFY2(traced.contains("[CParaDescr::Read] pFile->pos 4 = 32"), traced.constData());
}
