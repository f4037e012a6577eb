// Hanzi ordinals of the GB2312 hanzi area, checked against the C library's
// own converter, and the 20-byte stroke records of the stroke file.
#include "windows/dxconfig.h"
#include "windows/dxconfigformat.h"

#include "configtestutil.h"

#include <QTextCodec>

#include <iconv.h>

namespace {
// Converts with glibc's iconv, independent of Qt's codecs. Empty when the
// input has no conversion.
QByteArray iconvConvert(const char* to, const char* from, const QByteArray& input)
{
    // iconv_open names the target encoding first and the source second, the same order as this
    // helper's parameters.
    iconv_t cd = iconv_open(to, from);
    // Failure is reported as the value -1 cast to iconv_t, not as a null pointer, and there is
    // then no descriptor to close.
    if (cd == iconv_t(-1))
        return QByteArray();
    // iconv takes a non-const input pointer, so it works on a local copy and the caller's array
    // stays const.
    QByteArray in = input;
    // 64 bytes are ample for the single characters converted here. A longer result would make
    // iconv fail and come back as empty, just like an unmappable character.
    QByteArray out(64, '\0');
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    // iconv moves both pointers and counts both sizes down as it goes, so afterwards inLeft is the
    // unread input and outLeft the unused output.
    const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == size_t(-1) || inLeft != 0)
        return QByteArray();
    // A two-byte result leaves outLeft at 62, so the 64-byte buffer is cut to 2.
    out.truncate(out.size() - int(outLeft));
    return out;
}

// Gives the two-byte form with the high bits set, so "啊" becomes B0 A1. Empty text and characters
// outside GB2312 both give an empty array.
QByteArray gb2312Of(const QString& text) { return iconvConvert("GB2312", "UTF-8", text.toUtf8()); }

// Takes the two code bytes as ints from 0xA1 to 0xFE. A cell that GB2312 leaves unassigned gives
// an empty string, which the callers use as the sign for "no character here".
QString hanziOfCode(int b1, int b2)
{
    QByteArray code(2, '\0');
    code[0] = char(b1);
    code[1] = char(b2);
    return QString::fromUtf8(iconvConvert("UTF-8", "GB2312", code));
}

const QString kStrokeFile = QStringLiteral("stroke.dat");



// Lays a word out lowest byte first by shifting, so the result does not depend on the byte order
// of the host: 899 is 0x383 and becomes 83 03 00 00.
QByteArray le32(quint32 w)
{
    QByteArray bytes(4, '\0');
    for (int b = 0; b < 4; ++b)
        bytes[b] = char((w >> (8 * b)) & 0xFF);
    return bytes;
}

const QString kA = QString::fromUtf8("啊");   // ordinal 0
const QString kZuo = QString::fromUtf8("座"); // ordinal 3754
} // namespace

// The cases share the static members of CDXConfig and one stroke file in the working directory.
// init() resets the loaded records and the file, but not the hanzi list, which its own case
// clears.
class tst_HanziStroke : public QObject
{
    Q_OBJECT

private:
    ScopedWorkingDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.enter());
        // gb2312Of also returns empty when the converter itself is missing. Without this check
        // every later comparison would fail as if the characters were at fault.
        QVERIFY2(!gb2312Of(kA).isEmpty(), "glibc's iconv has no GB2312");
        // The stroke file is named by a text resource.
        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    }
    // Qt Test calls this before each data row as well as each plain case, so no row sees records
    // or a file left by the one before.
    void init()
    {
        CDXConfig::s_ChinChOrder.clear();
        QFile::remove(kStrokeFile);
    }

    // A row holds 94 cells, so ordinal n has the bytes 0xB0 + n / 94 and 0xA1 + n % 94. For 3754
    // that is row 39, cell 88, hence D7 F9.
    void ordinalEdges_data()
    {
        QTest::addColumn<int>("ordinal");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("first") << 0 << QByteArray::fromHex("b0a1");
        QTest::newRow("end of row") << 93 << QByteArray::fromHex("b0fe");
        QTest::newRow("next row") << 94 << QByteArray::fromHex("b1a1");
        QTest::newRow("last level 1") << 3754 << QByteArray::fromHex("d7f9");
        QTest::newRow("first level 2") << 3760 << QByteArray::fromHex("d8a1");
        QTest::newRow("last") << 6767 << QByteArray::fromHex("f7fe");
    }
    void ordinalEdges()
    {
        QFETCH(int, ordinal);
        QFETCH(QByteArray, code);
        const QString hanzi = CDXConfig::DXShuziTohanzi(ordinal);
        QCOMPARE(hanzi.size(), 1);
        // The code is checked through iconv before the way back, because two conversions that
        // share the same error would still agree with each other.
        QCOMPARE(gb2312Of(hanzi).toHex(), code.toHex());
        QCOMPARE(CDXConfig::DXHanziToShuzi(hanzi), ordinal);
    }

    void namedEdges()
    {
        QCOMPARE(CDXConfig::DXShuziTohanzi(0), kA);
        QCOMPARE(CDXConfig::DXShuziTohanzi(3754), kZuo);
        QCOMPARE(CDXConfig::DXShuziTohanzi(3760), QString::fromUtf8("亍"));
        QCOMPARE(CDXConfig::DXShuziTohanzi(6767), QString::fromUtf8("齄"));
        // Text after the first character does not influence the ordinal.
        QCOMPARE(CDXConfig::DXHanziToShuzi(kA + QStringLiteral("xyz")), 0);
    }

    // Every cell of the hanzi area against the C library's table.
    void everyCellAgreesWithIconv()
    {
        // Counts the assigned cells, so the loop cannot pass merely because both sides were empty
        // everywhere.
        int hanzi = 0;
        // 72 rows, B0 to F7, of 94 cells make 6768 ordinals.
        for (int n = 0; n < 6768; ++n) {
            const QString expected = hanziOfCode(0xB0 + n / 94, 0xA1 + n % 94);
            const QString got = CDXConfig::DXShuziTohanzi(n);
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("ordinal %1: %2 instead of %3").arg(n).arg(got, expected)));
            if (!expected.isEmpty()) {
                ++hanzi;
                QCOMPARE(CDXConfig::DXHanziToShuzi(got), n);
            }
        }
        // The area has 6768 cells and five of them are unassigned.
        QCOMPARE(hanzi, 6763);
        // These are the cells D7FA to D7FE at the end of the last level 1 row; level 2 starts on a
        // new row at 3760.
        for (int n = 3755; n <= 3759; ++n)
            QVERIFY(CDXConfig::DXShuziTohanzi(n).isEmpty());
    }

    // Every two-byte code of the GB2312 range: a character that the C
    // library decodes has the formula's ordinal, any other has none.
    void everyGb2312CodeAgreesWithIconv()
    {
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        QVERIFY(gbk);
        int coded = 0;
        // Both bytes run over 94 values, so 8836 codes are tried, including rows before and after
        // the hanzi area.
        for (int b1 = 0xA1; b1 <= 0xFE; ++b1) {
            for (int b2 = 0xA1; b2 <= 0xFE; ++b2) {
                QByteArray code(2, '\0');
                code[0] = char(b1);
                code[1] = char(b2);
                // The strict decoding decides whether the code counts as GB2312 at all; the GBK
                // one below mostly supplies the character to ask about. A character that only GBK
                // has in this cell must therefore give -1.
                const QString strict = hanziOfCode(b1, b2);
                // A character of the wider GBK set in the same cell.
                const QString wide = gbk->toUnicode(code);
                // Where both name a character, Qt's is taken: the two
                // differ in convention for A1A4 (middle dot) and A1AA (dash).
                const QString character = wide.size() == 1 ? wide : strict;
                // The mask keeps the row difference in one byte: A1A1 gives 0xF1 * 94 = 22654
                // rather than a negative number. Rows after the area simply continue, so F8A1
                // would be 6768.
                const int expected = strict.isEmpty() ? -1 : ((b1 - 0xB0) & 0xFF) * 94 + ((b2 - 0xA1) & 0xFF);
                if (CDXConfig::DXHanziToShuzi(character) != expected)
                    QFAIL(qPrintable(QStringLiteral("code %1: %2 gives %3 instead of %4")
                                         .arg(QString::fromLatin1(code.toHex()), character)
                                         .arg(CDXConfig::DXHanziToShuzi(character))
                                         .arg(expected)));
                coded += strict.isEmpty() ? 0 : 1;
            }
        }
        // 6763 hanzi and 682 other characters, which shows that the strict decoding really covered
        // the whole set.
        QCOMPARE(coded, 7445);
    }

    // -1 stands for a character without a GB2312 code. A character that has a code outside the
    // hanzi area still gets a number: the fullwidth comma gives 243 * 94 + 11 = 22853. A result
    // other than -1 is therefore no proof of a hanzi; the upper limit 6767 has to be checked too.
    void charactersOutsideTheHanziArea_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ordinal");
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("ascii") << "A" << -1;
        QTest::newRow("not in GB2312") << QString::fromUtf8("€") << -1;
        // This character is in GBK but not in GB2312, so a lookup through the wider set alone
        // would wrongly give it an ordinal.
        QTest::newRow("traditional only") << QString::fromUtf8("龍") << -1;
        // Takes two UTF-16 units, so its first QChar is only half a character.
        QTest::newRow("non-BMP") << QString::fromUtf8("𠀀") << -1;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << -1;
        // GB2312 punctuation A3AC lies before the hanzi area; the ordinal
        // formula wraps it past the end.
        QTest::newRow("fullwidth comma") << QString::fromUtf8("，") << ((0xA3 - 0xB0) & 0xFF) * 94 + (0xAC - 0xA1);
    }
    void charactersOutsideTheHanziArea()
    {
        QFETCH(QString, text);
        QFETCH(int, ordinal);
        QCOMPARE(CDXConfig::DXHanziToShuzi(text), ordinal);
    }

    // Negative numbers need their own check, since C++ division rounds towards zero: -1 would give
    // row 0 and cell -1, and -94 the row before B0. The two int limits catch arithmetic that
    // overflows before the range is tested.
    void ordinalsOutsideTheArea()
    {
        for (int n : {-1, -94, 6768, 100000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
            QVERIFY(CDXConfig::DXShuziTohanzi(n).isEmpty());
    }

    void hanziList()
    {
        // init() does not reset this list, so the case starts it from empty itself.
        CDXConfig::s_LsChinCh.clear();
        QVERIFY(CDXConfig::initLsChinCh());
        QCOMPARE(CDXConfig::s_LsChinCh.size(), 6763);
        QCOMPARE(CDXConfig::s_LsChinCh.first(), kA);
        QCOMPARE(CDXConfig::s_LsChinCh.at(3754), kZuo);
        // The list leaves out the five unassigned cells, so from here on an index is the ordinal
        // minus 5: "亍" has ordinal 3760 but index 3755. Indexes and ordinals agree only up to
        // 3754.
        QCOMPARE(CDXConfig::s_LsChinCh.at(3755), QString::fromUtf8("亍"));
        QCOMPARE(CDXConfig::s_LsChinCh.last(), QString::fromUtf8("齄"));
        // A second call must not append the characters again.
        QVERIFY(CDXConfig::initLsChinCh());
        QCOMPARE(CDXConfig::s_LsChinCh.size(), 6763);
        QVERIFY(CDXConfig::insertChinCh(QStringLiteral("x")));
        QCOMPARE(CDXConfig::s_LsChinCh.size(), 6764);
        // A list that already has entries is kept as it is, with the inserted one, and not
        // rebuilt.
        QVERIFY(CDXConfig::initLsChinCh());
        QCOMPARE(CDXConfig::s_LsChinCh.size(), 6764);
    }

    // A word holds six base-30 digits, the first code being the lowest. 899 is 29 + 29 * 30,
    // 24300000 is 30 to the fifth power, and 728999999 is the largest word that six digits can
    // form.
    void wordPacking_data()
    {
        QTest::addColumn<quint32>("word");
        QTest::addColumn<QVector<int>>("codes");
        QTest::newRow("zero") << 0u << QVector<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("one") << 1u << QVector<int>{1, 0, 0, 0, 0, 0};
        QTest::newRow("two digits") << 899u << QVector<int>{29, 29, 0, 0, 0, 0};
        QTest::newRow("sixth digit") << 24300000u << QVector<int>{0, 0, 0, 0, 0, 1};
        QTest::newRow("all 29") << 728999999u << QVector<int>{29, 29, 29, 29, 29, 29};
        QTest::newRow("mixed") << quint32(1 + 2 * 30 + 3 * 900 + 4 * 27000 + 5 * 810000 + 6 * 24300000)
                               << QVector<int>{1, 2, 3, 4, 5, 6};
    }
    // Unpacks and packs again, so a swapped digit order in either direction shows up.
    void wordPacking()
    {
        QFETCH(quint32, word);
        QFETCH(QVector<int>, codes);
        qint32 unpacked[6] = {};
        DXConfigFormat::unpackStrokeWord(word, unpacked);
        QCOMPARE((QVector<int>(unpacked, unpacked + 6)), codes);
        QCOMPARE(DXConfigFormat::packStrokeWord(unpacked), word);
    }

    // A word from a damaged file larger than six digits still yields codes
    // in range.
    void oversizedWordStaysInRange()
    {
        qint32 codes[6] = {};
        DXConfigFormat::unpackStrokeWord(0xFFFFFFFFu, codes);
        for (qint32 code : codes)
            QVERIFY(code >= 0 && code <= 29);
        // The top digit needs its own remainder: 0xFFFFFFFF / 24300000 is 176, which only % 30
        // brings down to 26.
        QCOMPARE(codes[5], qint32((0xFFFFFFFFu / 24300000u) % 30));
    }

    // The record of this character would start at byte 75080 of a file that does not exist yet.
    // Loading succeeds all the same, creates the file empty and gives a record of zeros.
    void loadBeyondTheEndGivesZeros()
    {
        QVERIFY(CDXConfig::loadLsChinChOrder(kZuo));
        QVERIFY(QFile::exists(kStrokeFile));
        QCOMPARE(QFileInfo(kStrokeFile).size(), 0);
        const StrokeOrderRecord record = CDXConfig::getLsChinChOrder(kZuo);
        QCOMPARE(record.character, kZuo);
        // A record has 30 stored codes, six from each of its five words.
        for (int i = 0; i < 30; ++i)
            QCOMPARE(record.codes[i], 0);
    }

    void loadReadsTheRecordAtItsOrdinal()
    {
        // Record n starts at byte 20 * n, so these zeros fill the place of ordinal 0 and the next
        // words begin at byte 20.
        QByteArray file(20, '\0');                // ordinal 0
        file += le32(1) + le32(899) + le32(24300000) + le32(0) + le32(728999999); // ordinal 1
        // Only the bytes 05 00 are there. The missing rest counts as zeros, so the first code is
        // still 5.
        file += le32(5).left(2);                  // ordinal 2, cut short
        writeFileBytes(kStrokeFile, file);
        const QString second = CDXConfig::DXShuziTohanzi(1);
        const QString third = CDXConfig::DXShuziTohanzi(2);
        QVERIFY(CDXConfig::loadLsChinChOrder(second));
        QVERIFY(CDXConfig::loadLsChinChOrder(third));
        const qint32* codes = CDXConfig::getLsChOrder(second);
        QVERIFY(codes);
        // Each group of six is one word of the record, lowest digit first.
        const QVector<int> expected{1, 0, 0, 0, 0, 0, 29, 29, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                                    0, 0, 0, 0, 0, 0, 29, 29, 29, 29, 29, 29};
        QCOMPARE((QVector<int>(codes, codes + 30)), expected);
        QCOMPARE(CDXConfig::getLsChOrder(third)[0], 5);
        // Reading, even of the cut-short record, neither pads nor rewrites the file.
        QCOMPARE(fileBytes(kStrokeFile), file);
    }

    void writeBackPlacesTheRecord()
    {
        QVERIFY(CDXConfig::loadLsChinChOrder(kZuo));
        qint32* codes = CDXConfig::getLsChOrder(kZuo);
        QVERIFY(codes);
        // Gives each place its own value, 0 to 29, so any exchange of places or words changes the
        // bytes.
        for (int i = 0; i < 30; ++i)
            codes[i] = i % 30;
        QVERIFY(CDXConfig::modiLsChinChOrder(kZuo));
        const QByteArray bytes = fileBytes(kStrokeFile);
        // The file was empty, and writing at byte 75080 extends it to exactly the end of this
        // record.
        QCOMPARE(bytes.size(), 20 * 3755);
        QVERIFY2(bytes.left(20 * 3754).count('\0') == 20 * 3754, "the gap before the record must be zeros");
        QByteArray expected;
        // Packs independently of packStrokeWord, from the highest digit down. The first word holds
        // the codes 0 to 5 and comes to 124822830.
        for (int k = 0; k < 5; ++k) {
            quint32 w = 0;
            for (int j = 5; j >= 0; --j)
                w = w * 30 + quint32(6 * k + j);
            expected += le32(w);
        }
        QCOMPARE(bytes.mid(20 * 3754).toHex(), expected.toHex());
        // The record read back from the file replaced the edited one.
        QCOMPARE(CDXConfig::s_ChinChOrder.size(), 1);
        // The codes are fetched anew, because the pointer taken before the write belonged to the
        // replaced record.
        QCOMPARE(CDXConfig::getLsChOrder(kZuo)[29], 29);

        // Writing a record in front keeps the later one.
        QVERIFY(CDXConfig::loadLsChinChOrder(kA));
        CDXConfig::getLsChOrder(kA)[0] = 7;
        QVERIFY(CDXConfig::modiLsChinChOrder(kA));
        const QByteArray after = fileBytes(kStrokeFile);
        // Ordinal 0 lies at the start of the file, so writing it must neither cut the file nor
        // shift what follows.
        QCOMPARE(after.size(), bytes.size());
        QCOMPARE(after.left(4), le32(7));
        QCOMPARE(after.mid(20), bytes.mid(20));
    }

    // Codes that do not fit one base-30 digit would carry into the next
    // code; they are refused and the file stays as it was.
    void codesOutOfRangeAreRefused_data()
    {
        // Place 0 is the lowest digit of the first word and place 5 its highest. A 30 at place 0
        // would read back as 0 followed by 1; at place 5 it would still fit the 32-bit word but
        // read back as 0.
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("code");
        QTest::newRow("30 first place") << 0 << 30;
        QTest::newRow("30 sixth place") << 5 << 30;
        QTest::newRow("30 last stored") << 29 << 30;
        QTest::newRow("negative") << 7 << -1;
        QTest::newRow("huge") << 12 << std::numeric_limits<int>::max();
    }
    void codesOutOfRangeAreRefused()
    {
        QFETCH(int, place);
        QFETCH(int, code);
        // Bytes other than zero make even a partial write of the otherwise empty record visible.
        writeFileBytes(kStrokeFile, QByteArray(20, '\x01'));
        QVERIFY(CDXConfig::loadLsChinChOrder(kA));
        CDXConfig::getLsChOrder(kA)[place] = code;
        QVERIFY(!CDXConfig::modiLsChinChOrder(kA));
        QCOMPARE(fileBytes(kStrokeFile), QByteArray(20, '\x01'));
        // The refused code stays in the loaded record, so a caller can correct it and try again.
        QCOMPARE(CDXConfig::getLsChOrder(kA)[place], qint32(code));
    }

    void codesBeyondTheStoredOnesAreIgnored()
    {
        QVERIFY(CDXConfig::loadLsChinChOrder(kA));
        // The array in memory is longer than the 30 codes that are stored. 99 would be refused at
        // a stored place, but here it is neither checked nor written.
        CDXConfig::getLsChOrder(kA)[30] = 99;
        QVERIFY(CDXConfig::modiLsChinChOrder(kA));
        QCOMPARE(fileBytes(kStrokeFile), QByteArray(20, '\0'));
    }

    void recordsOfOneCharacter()
    {
        // Before a load there is no record: the pointer is null, the returned record has an empty
        // character, and writing fails without creating the file.
        QVERIFY(!CDXConfig::getLsChOrder(kA));
        QVERIFY(CDXConfig::getLsChinChOrder(kA).character.isEmpty());
        QVERIFY(!CDXConfig::modiLsChinChOrder(kA));
        QVERIFY(!QFile::exists(kStrokeFile));

        writeFileBytes(kStrokeFile, le32(3));
        QVERIFY(CDXConfig::loadLsChinChOrder(kA));
        writeFileBytes(kStrokeFile, le32(4));
        // Each load appends a record even when the character already has one, and lookups find the
        // earliest.
        QVERIFY(CDXConfig::loadLsChinChOrder(kA));
        QCOMPARE(CDXConfig::s_ChinChOrder.size(), 2);
        QCOMPARE(CDXConfig::getLsChOrder(kA)[0], 3); // the older record
        // Removes one record per call, the oldest first, which uncovers the later one.
        QVERIFY(CDXConfig::delChinChOrder(kA));
        QCOMPARE(CDXConfig::getLsChOrder(kA)[0], 4);
        QVERIFY(CDXConfig::delChinChOrder(kA));
        // Nothing is left to remove, and the call still reports success.
        QVERIFY(CDXConfig::delChinChOrder(kA));
        QVERIFY(CDXConfig::s_ChinChOrder.isEmpty());
    }

    // A pointer to one record's codes survives records added and removed
    // around it.
    void codesPointerIsStable()
    {
        QVERIFY(CDXConfig::loadLsChinChOrder(kZuo));
        qint32* codes = CDXConfig::getLsChOrder(kZuo);
        // Fifty more records force the container to grow; one that kept its records in a single
        // block would have to move them.
        for (int n = 0; n < 50; ++n)
            CDXConfig::loadLsChinChOrder(CDXConfig::DXShuziTohanzi(n));
        CDXConfig::delChinChOrder(CDXConfig::DXShuziTohanzi(0));
        // Compares the addresses, not the codes behind them.
        QCOMPARE(CDXConfig::getLsChOrder(kZuo), codes);
    }

    // Characters without a place in the hanzi area never touch the file.
    void charactersWithoutARecordPlace_data()
    {
        QTest::addColumn<QString>("character");
        QTest::newRow("ascii") << "A";
        QTest::newRow("punctuation") << QString::fromUtf8("，");
        QTest::newRow("empty") << QString();
    }
    // Loading still gives a record in memory that can be edited, even for the empty string; only
    // writing it back is refused. The punctuation row has an ordinal, 22853, so a check for -1
    // alone would let it write far past the last record.
    void charactersWithoutARecordPlace()
    {
        QFETCH(QString, character);
        QVERIFY(CDXConfig::loadLsChinChOrder(character));
        QVERIFY(!QFile::exists(kStrokeFile));
        QVERIFY(CDXConfig::getLsChOrder(character));
        CDXConfig::getLsChOrder(character)[0] = 1;
        QVERIFY(!CDXConfig::modiLsChinChOrder(character));
        QVERIFY(!QFile::exists(kStrokeFile));
    }

    // The generated stroke file: strokes 1 heng, 2 shu, 3 pie, 4 dian,
    // 5 zhe in writing order, 0 after the last stroke.
    void shippedStrokeFile_data()
    {
        // Each digit is one code. "2512" is stored in the first word as 2 + 5 * 30 + 1 * 900 + 2 *
        // 27000 = 55052.
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("strokes");
        QTest::newRow("yi") << QString::fromUtf8("一") << "1";
        QTest::newRow("zhong") << QString::fromUtf8("中") << "2512";
        QTest::newRow("first") << kA << "2515212512";
        QTest::newRow("last level 1") << kZuo << "4133434121";
        QTest::newRow("first level 2") << QString::fromUtf8("亍") << "112";
        QTest::newRow("last") << QString::fromUtf8("齄") << "32511125121132123425111";
    }
    void shippedStrokeFile()
    {
        QFETCH(QString, character);
        QFETCH(QString, strokes);
        const QByteArray shipped = fileBytes(QStringLiteral(DRAVIX_STROKE_DATA));
        // The file has a record for every cell, the five unassigned ones included, so a position
        // follows from the ordinal alone. Those five must be zeros.
        QCOMPARE(shipped.size(), 20 * 6768);
        QCOMPARE(shipped.mid(20 * 3755, 20 * 5), QByteArray(20 * 5, '\0'));
        // Loading reads the stroke file of the working directory, so the shipped data is copied
        // there first.
        writeFileBytes(kStrokeFile, shipped);
        QVERIFY(CDXConfig::loadLsChinChOrder(character));
        const qint32* codes = CDXConfig::getLsChOrder(character);
        QString got;
        for (int i = 0; i < 30 && codes[i] != 0; ++i)
            got += QString::number(codes[i]);
        QCOMPARE(got, strokes);
        // Past the last stroke all the remaining codes must be 0, or a reader that does not stop
        // at the first 0 would see extra strokes.
        for (int i = strokes.size(); i < 30; ++i)
            QCOMPARE(codes[i], 0);
    }

    void unopenableStrokeFile()
    {
        // A folder under the file's name can be opened neither for reading nor for writing,
        // whatever rights the user has.
        QVERIFY(QDir().mkdir(kStrokeFile));
        QVERIFY(CDXConfig::loadLsChinChOrder(kA));
        QCOMPARE(CDXConfig::s_ChinChOrder.size(), 1);
        QCOMPARE(CDXConfig::getLsChOrder(kA)[0], 0);
        CDXConfig::getLsChOrder(kA)[0] = 2;
        // The failed write leaves the single record and its edit in memory.
        QVERIFY(!CDXConfig::modiLsChinChOrder(kA));
        QCOMPARE(CDXConfig::s_ChinChOrder.size(), 1);
        QCOMPARE(CDXConfig::getLsChOrder(kA)[0], 2);
        // The QFile::remove in init() does not delete folders, so this case clears it away itself.
        QDir().rmdir(kStrokeFile);
    }
};

QTEST_GUILESS_MAIN(tst_HanziStroke)
#include "tst_hanzistroke.moc"
