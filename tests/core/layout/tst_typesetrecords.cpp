// Area records in both file flavours: byte layout, round trips, and reading
// damaged records.

#include "layouttestutil.h"

#include "foundation/filetag.h"
#include "foundation/geometryobject.h"
#include "layout/objectlinks.h"

#include <QtTest>

namespace {

// Sets the global file flavour for a scope and puts the old value back at its end. This also holds
// when a failing check returns early, so one test cannot change the flavour for the next.
struct FlavourScope
{
    // The old value is stored in the initializer list, which runs before the body overwrites the
    // global.
    explicit FlavourScope(bool gbk) : old(g_bNlfFileFlag) { g_bNlfFileFlag = gbk; }
    ~FlavourScope() { g_bNlfFileFlag = old; }
    bool old;
};

// Top-level blocks after the drawing-object part of an area record.
struct Block
{
    quint16 tag;
    QByteArray payload;
};

// Splits a record written by recordOf into tag and payload, so that tests can compare blocks one
// by one. It trusts the structure and is meant for whole records, not damaged ones.
QVector<Block> areaBlocks(const QByteArray &record)
{
    QBuffer b;
    b.setData(record);
    b.open(QIODevice::ReadOnly);
    // Twenty bytes stand before the first block; the hand-made records further down start with the
    // same number.
    b.seek(20);
    CLoadFileBlockTag head;
    quint16 tag = 0;
    quint32 len = 0;
    // Runs through the blocks of the first part without using them. When Next finds no more, the
    // device stands at the start of the area's own blocks.
    while (head.Next(&b, tag, len)) {
    }
    QVector<Block> out;
    // The second part has its own end mark, so it needs a fresh cursor.
    CLoadFileBlockTag body;
    while (body.Next(&b, tag, len))
        out.append({tag, b.read(len)});
    return out;
}

// Reads a record into a new area and gives the area back even when Read fails, since the tests on
// damaged records examine what is left. A caller that wants the verdict passes wellFormed; it may
// be null.
std::unique_ptr<FixedArea> readArea(TestRoot &t, const QByteArray &bytes, bool *wellFormed = nullptr)
{
    auto a = std::make_unique<FixedArea>(&t.root);
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    const bool ok = a->Read(&b);
    if (wellFormed)
        *wellFormed = ok;
    return a;
}

// A one-line area holding some text, to stand in another area's text.
CDXCharTypesetArea *makeCharArea(TestRoot &t, const QString &text)
{
    auto *c = new CDXCharTypesetArea(&t.root);
    c->Init(0);
    // Text and ids must have the same length: "ab" gives three units with the final 13, and three
    // ids.
    c->m_strText = text + QChar(13);
    c->m_arrwFontDsr = QVector<quint16>(c->m_strText.size(), 0);
    c->m_nWidth = 300;
    c->m_nHeight = 400;
    return c;
}

// The class number is what an object list stores for this object. deriveLinksReadOnce writes such
// objects and expects geometry objects back for them.
class TestGeom : public CGeometryObject
{
public:
    TestGeom() : CGeometryObject(2, 100, 100) {}
    int GetClass() override { return 100; }
};

} // namespace

// The tests set up a TestRoot and, where the bytes depend on it, the flavour. A slot ending in
// _data supplies rows for the slot of the same name.
class tst_TypesetRecords : public QObject
{
    Q_OBJECT

private slots:
    void textRecordLayout_data();
    void textRecordLayout();
    void fullAreaRoundTrip_data();
    void fullAreaRoundTrip();
    void gbkTextAndIdsReadBack_data();
    void gbkTextAndIdsReadBack();
    void gbkFillersOutOfPlace_data();
    void gbkFillersOutOfPlace();
    void lineTableRecord();
    void linesFarDownReadBack();
    void gbkLineEnds_data();
    void gbkLineEnds();
    void damagedRecords_data();
    void damagedRecords();
    void unicodeRecordFillsOnlyStandIns_data();
    void unicodeRecordFillsOnlyStandIns();
    void truncatedEverywhere();
    void insertAreaNumbersObjects();
    void deriveLinksRefuseCycles();
    void deriveLinksReadOnce_data();
    void deriveLinksReadOnce();
    void nestingDepthIsBounded();
    void textBlockShift_data();
    void textBlockShift();
};

void tst_TypesetRecords::textRecordLayout_data()
{
    QTest::addColumn<bool>("gbk");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("ids");
    QTest::addColumn<QByteArray>("unicode");
    QTest::addColumn<QString>("readBack");

    const QString s = QString::fromUtf8("a中b\r");
    // The native form of the text, built by hand: two bytes a unit, low byte first, and no closing
    // 0.
    QByteArray native;
    for (QChar c : s) {
        native.append(char(c.unicode() & 0xFF));
        native.append(char(c.unicode() >> 8));
    }
    // Four ids of 5, one for each unit, low byte first.
    const QByteArray ids = QByteArray::fromHex("0500050005000500");
    QTest::newRow("native") << false << s << native << ids << QByteArray() << s;
    // In GBK 中 takes the two bytes d6 d0. The ids count bytes, not characters, so the second byte
    // gets the filler 7fff: five ids for four characters. The closing 0 byte of the text has no
    // id.
    QTest::newRow("windows-compatible") << true << s << QByteArray::fromHex("61d6d0620d00")
                                        << QByteArray::fromHex("05000500ff7f05000500") << QByteArray() << s;
    // A unit GBK has no form for is one '?' in the text, as readers without
    // record 1016 read it back, and the unit itself, by its index, in 1016.
    QTest::newRow("windows-compatible, no GBK form")
        << true << QString::fromUtf8("a\u0e01b\r") << QByteArray::fromHex("613f620d00") << ids
        << QByteArray::fromHex("01000000010e") << QString::fromUtf8("a\u0e01b\r");
    // A tone letter of two UTF-8 bytes without a GBK form: no 0 byte, which
    // would read back as no character.
    QTest::newRow("windows-compatible, tone letter without GBK form")
        << true << QString::fromUtf8("n\u01f9g\r") << QByteArray::fromHex("6e3f670d00") << ids
        << QByteArray::fromHex("01000000f901") << QString::fromUtf8("n\u01f9g\r");
    // The pair d83d de00 counts as two units. Each has its own '?' in the text and its own entry
    // in 1016, a four-byte index followed by the unit: index 1 for d83d, index 2 for de00.
    QTest::newRow("windows-compatible, surrogate pair")
        << true << QString::fromUtf8("a\U0001F600\r") << QByteArray::fromHex("613f3f0d00") << ids
        << QByteArray::fromHex("010000003dd8" "0200000000de") << QString::fromUtf8("a\U0001F600\r");
    // A position of a symbol font below 256 is its own byte.
    QTest::newRow("windows-compatible, symbol font positions")
        << true << QString::fromUtf8("a\u00a3\u0084\r") << QByteArray::fromHex("61a3840d00") << ids
        << QByteArray() << QString::fromUtf8("a\u00a3\u0084\r");
}

void tst_TypesetRecords::textRecordLayout()
{
    QFETCH(bool, gbk);
    QFETCH(QString, source);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, ids);
    QFETCH(QByteArray, unicode);
    QFETCH(QString, readBack);
    // The flavour has to stay the same for writing and reading, so the scope covers the whole
    // test.
    FlavourScope flavour(gbk);
    TestRoot t;
    auto a = makeArea(t, 1000, source, {5, 5, 5, 5});
    const QByteArray rec = recordOf(*a);
    const QVector<Block> blocks = areaBlocks(rec);
    // Block 1016 appears only when some unit had to be replaced by '?'; otherwise the record has
    // just the text and the ids.
    QCOMPARE(blocks.size(), unicode.isEmpty() ? 2 : 3); // no object list without objects
    QCOMPARE(blocks.at(0).tag, quint16(1012));
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(blocks.at(0).payload.toHex(), text.toHex());
    QCOMPARE(blocks.at(1).tag, quint16(1013));
    QCOMPARE(blocks.at(1).payload.toHex(), ids.toHex());
    if (!unicode.isEmpty()) {
        QCOMPARE(blocks.at(2).tag, quint16(1016));
        QCOMPARE(blocks.at(2).payload.toHex(), unicode.toHex());
    }

    bool ok = false;
    auto back = readArea(t, rec, &ok);
    QVERIFY(ok);
    QCOMPARE(back->m_strText, readBack);
    QCOMPARE(back->m_arrwFontDsr, (QVector<quint16>{5, 5, 5, 5}));
    // Writing the area just read must give the same record, which also shows that nothing was lost
    // that the comparisons above leave out.
    QCOMPARE(recordOf(*back).toHex(), rec.toHex());
}

void tst_TypesetRecords::fullAreaRoundTrip_data()
{
    QTest::addColumn<bool>("gbk");
    QTest::newRow("native") << false;
    QTest::newRow("windows-compatible") << true;
}

// An area with two embedded one-line areas and several lines: written, read
// and written again gives the same bytes, and the read area is sound.
void tst_TypesetRecords::fullAreaRoundTrip()
{
    QFETCH(bool, gbk);
    FlavourScope flavour(gbk);
    TestRoot t;
    // The narrow width breaks the text into several lines, so the record has a line table worth
    // testing.
    auto a = makeArea(t, 60, QString::fromUtf8("some text 中文 x y more words\rend\r"));
    // The second position counts the placeholder that the first insertion added. One nested text
    // is Latin and the other Chinese, so single and double bytes occur inside the nested records
    // too.
    for (int pos : {5, 18}) {
        a->m_nCaretPos = pos;
        t.root.m_pCurTypesetArea = a.get();
        a->InsertEmbedObjectAtCaret(makeCharArea(t, pos == 5 ? "ab" : QString::fromUtf8("式")));
    }
    // Guards the setup: with fewer lines the test would pass without saying much about line ends.
    QVERIFY(a->GetLineCount() > 2);
    QVERIFY2(invariantFault(*a).isEmpty(), qPrintable(invariantFault(*a)));
    const QByteArray first = recordOf(*a);

    bool ok = false;
    auto back = readArea(t, first, &ok);
    QVERIFY(ok);
    QVERIFY2(invariantFault(*back).isEmpty(), qPrintable(invariantFault(*back)));
    QCOMPARE(back->m_strText, a->m_strText);
    QCOMPARE(back->m_arrwFontDsr, a->m_arrwFontDsr);
    // In the GBK flavour the stored line ends count bytes, so equal values here mean that they
    // were turned back into character counts.
    QCOMPARE(back->m_arrdwEndCharOfLine.values(), a->m_arrdwEndCharOfLine.values());
    QCOMPARE(back->m_arrEmbedObject.size(), 2);
    // The parent pointer is not data of the file; the reader has to set it to the new area.
    QCOMPARE(back->m_arrEmbedObject.at(0)->m_pParent, static_cast<CDrawObject *>(back.get()));
    QCOMPARE(recordOf(*back), first);
}

// Texts of single and double bytes in every order, each character in a
// font of its own (ids 0..4 in turn), so that a character or an id read
// into another's place shows.
void tst_TypesetRecords::gbkTextAndIdsReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("mixed") << QString::fromUtf8("a中b文cd字字e\r");
    QTest::newRow("doubles only") << QString::fromUtf8("中文字体汉字\r");
    QTest::newRow("singles only") << QStringLiteral("plain latin text\r");
    QTest::newRow("a double last") << QString::fromUtf8("ab中\r");
    QTest::newRow("a double first") << QString::fromUtf8("中ab\r");
    QTest::newRow("units GBK lacks among doubles") << QString::fromUtf8("中\u0e01文\u0e02a\r");
    QString many;
    // The 500 rounds give 666 units with single and double bytes mixed. The row uses this twice
    // with a 13 after each, so a slip of one byte early on would shift a long rest.
    for (int i = 0; i < 500; ++i)
        many += QString::fromUtf8(i % 3 == 0 ? "第" : i % 3 == 1 ? "x" : "段 ");
    QTest::newRow("long, several paragraphs") << many + QChar(13) + many + QChar(13);
}

void tst_TypesetRecords::gbkTextAndIdsReadBack()
{
    QFETCH(QString, text);
    TestRoot t;
    // The ids go up to 4, so there must be descriptors for all of them. Copies of the first one
    // will do, as only the ids are compared.
    for (int i = 0; i < 4; ++i)
        t.root.m_arrFontDescr.append(new CFontDescr(*t.root.m_arrFontDescr.at(0)));
    QVector<quint16> ids(text.size());
    // Neighbours get different ids, running 0 to 4 and starting over, so an id that slips by one
    // place is noticed.
    for (int i = 0; i < ids.size(); ++i)
        ids[i] = quint16(i % 5);
    // The same text and ids go through both flavours, though only the GBK one has fillers to place
    // and remove.
    for (bool gbk : {false, true}) {
        FlavourScope flavour(gbk);
        auto a = makeArea(t, 1000, text, ids);
        const QByteArray rec = recordOf(*a);
        bool ok = false;
        auto back = readArea(t, rec, &ok);
        QVERIFY(ok);
        QCOMPARE(back->m_strText, text);
        QCOMPARE(back->m_arrwFontDsr, ids);
        QCOMPARE(back->m_arrdwEndCharOfLine.values(), a->m_arrdwEndCharOfLine.values());
        QCOMPARE(recordOf(*back).toHex(), rec.toHex());
    }
}

// Ids as a damaged file may hold them: a filler that follows no double
// byte stands for no character, and one character takes one value.
void tst_TypesetRecords::gbkFillersOutOfPlace_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVector<quint16>>("loaded");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<quint16>>("ids");
    // The value that marks the second byte of a double-byte character in the stored ids.
    const quint16 f = DX_FONT_FILLER;
    // The byte 61 has the filler as its id but no double byte before it, so it is dropped together
    // with its id. "b" and the 13 keep 1 and 2.
    QTest::newRow("filler first") << QByteArray::fromHex("61620d") << QVector<quint16>{f, 1, 2}
                                  << QStringLiteral("b\r") << QVector<quint16>{1, 2};
    // d6 d0 with the ids 1 and filler is one character with id 1. The 0 byte with the second
    // filler is dropped, and the 13 takes id 2.
    QTest::newRow("two fillers after a double")
            << QByteArray::fromHex("d6d0000d") << QVector<quint16>{1, f, f, 2} << QString::fromUtf8("中\r")
            << QVector<quint16>{1, 2};
    // The second d6 d0 has no filler after it: two single bytes.
    QTest::newRow("a filler out of its pair")
            << QByteArray::fromHex("d6d0d6d0610d") << QVector<quint16>{1, f, f, 2, 3, 0}
            << QString::fromUtf8("中\u00d0a\r") << QVector<quint16>{1, 2, 3, 0};
}

void tst_TypesetRecords::gbkFillersOutOfPlace()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QVector<quint16>, loaded);
    QFETCH(QString, text);
    QFETCH(QVector<quint16>, ids);
    FlavourScope flavour(true);
    TestRoot t;
    // The rows use ids up to 3, which need descriptors to be valid; then only the fillers are out
    // of order.
    for (int i = 0; i < 4; ++i)
        t.root.m_arrFontDescr.append(new CFontDescr(*t.root.m_arrFontDescr.at(0)));
    // An area's record with its text and id records replaced.
    auto a = makeArea(t, 1000, QStringLiteral("x\r"), {0, 0});
    const QByteArray written = recordOf(*a);
    // f4 03 is the tag 1012 of the text block, low byte first. The id block 1013 comes right after
    // it.
    const int at = written.indexOf(QByteArray::fromHex("f403"));
    QVERIFY(at > 0);
    int after = at;
    // Steps over the two blocks. Each has a header of 6 bytes, two for the tag and four for the
    // payload length, followed by the payload.
    for (int k = 0; k < 2; ++k)
        after += 6 + int(qFromLittleEndian<quint32>(written.constData() + after + 2));
    QByteArray rec = written.left(at);
    // Appends a block by hand: tag, length and payload, with the low byte first in both numbers.
    auto put = [&](quint16 tag, const QByteArray &payload) {
        rec.append(char(tag & 0xFF)).append(char(tag >> 8));
        for (int i = 0; i < 4; ++i)
            rec.append(char((quint32(payload.size()) >> (8 * i)) & 0xFF));
        rec += payload;
    };
    // The text block of this flavour ends with a 0 byte that has no id.
    put(1012, bytes + QByteArray(1, '\0'));
    QByteArray values;
    for (quint16 w : loaded)
        values.append(char(w & 0xFF)).append(char(w >> 8));
    put(1013, values);
    // What followed the two blocks in the written record is kept, so the new record ends as the
    // writer ends it.
    rec += written.mid(after);
    auto back = readArea(t, rec);
    QCOMPARE(back->m_strText.str(), text);
    QCOMPARE(back->m_arrwFontDsr.str(), ids);
}

void tst_TypesetRecords::lineTableRecord()
{
    TestRoot t;
    // A fresh area keeps its default table and writes no record for it.
    auto fresh = std::make_unique<FixedArea>(&t.root);
    // Line height and ascent of the only line are set to the computed line height, which is what
    // makes the table count as the default.
    fresh->Init(0);
    fresh->m_arrdwLineHeight[0] = fresh->m_arrdwLineAscent[0] = qint32(fresh->CalcLineHeight(0));
    QVERIFY(fresh->IsDefaultLineTable());
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    fresh->OnSaveDeriveProperty(&b);
    QCOMPARE(b.size(), 0);

    // Three lines at 16 bytes each make 48 bytes of payload, 0x30 in the length field, after the
    // header of 6 bytes.
    auto a = makeArea(t, 1000, "a\rb\rc\r");
    QBuffer b3;
    b3.open(QIODevice::ReadWrite);
    a->OnSaveDeriveProperty(&b3);
    QCOMPARE(b3.size(), 6 + 48);
    QCOMPARE(b3.data().mid(2, 4), QByteArray::fromHex("30000000"));
}

// Damaged objects can push lines down past what the reader takes as a
// line position: the area is still written so that it reads back.
void tst_TypesetRecords::linesFarDownReadBack()
{
    TestRoot t;
    auto a = makeArea(t, 1000, "a\rb\rc\r");
    QCOMPARE(a->GetLineCount(), 3L);
    // The positions and the last height are put beyond DX_MAX_LINE_Y by hand, the height by just
    // 1, to reach the limit from far off and from close by.
    a->m_arrdwLineYPos[1] = 2030043286;
    a->m_arrdwLineYPos[2] = 2030043286 + 600;
    a->m_arrdwLineHeight[2] = DX_MAX_LINE_Y + 1;
    bool ok = false;
    auto back = readArea(t, recordOf(*a), &ok);
    QVERIFY(ok);
    // The values come back held at the limit, and the record still counts as well-formed. The line
    // ends are not affected.
    QCOMPARE(back->m_arrdwLineYPos.value(1), DX_MAX_LINE_Y);
    QCOMPARE(back->m_arrdwLineHeight.value(2), DX_MAX_LINE_Y);
    QCOMPARE(back->m_arrdwEndCharOfLine.values(), a->m_arrdwEndCharOfLine.values());
}

void tst_TypesetRecords::gbkLineEnds_data()
{
    QTest::addColumn<int>("storedEnd");
    QTest::addColumn<int>("charEnd");
    // Text a, 中, 13: bytes 0 | 1 2 | 3.
    QTest::newRow("end after the text") << 4 << 3;
    // The stored end 3 counts bytes: one for a and two for 中. In characters that is 2.
    QTest::newRow("end after the double byte") << 3 << 2;
    // Byte 2 lies between the two bytes of 中. The end moves on behind the character, so no line
    // starts within it.
    QTest::newRow("end inside the double byte stops after it") << 2 << 2;
    QTest::newRow("end past all bytes") << 40 << 3;
}

void tst_TypesetRecords::gbkLineEnds()
{
    QFETCH(int, storedEnd);
    QFETCH(int, charEnd);
    FlavourScope flavour(true);
    TestRoot t;
    FixedArea a(&t.root);
    // The loaded ids still have one entry a byte, four in all, while the text already has three
    // characters. The filler at index 2 is how OnReloadDeriveProperty can tell which bytes belong
    // together.
    a.m_arrwLoadedFontDsr = {0, 0, 0x7FFF, 0};
    a.m_strText = QString::fromUtf8("a中\r");
    a.m_arrdwEndCharOfLine = {storedEnd};
    // Runs the conversion by itself, on an area filled by hand, and has to change the line end in
    // place from bytes to characters.
    QVERIFY(a.OnReloadDeriveProperty());
    QCOMPARE(a.m_arrdwEndCharOfLine.at(0), charEnd);
}

void tst_TypesetRecords::damagedRecords_data()
{
    QTest::addColumn<QByteArray>("body");
    // Builds a record from the given blocks: 20 zero bytes, the head, the blocks and a closing
    // mark of two bytes. The lengths it writes match the payloads, so the damage lies in the
    // contents a row passes in.
    auto rec = [](const QVector<QPair<quint16, QByteArray>> &blocks) {
        QByteArray out(20, '\0');
        out += QByteArray::fromHex("d00702000000" "0000"); // block 2000 empty, end of head
        for (const auto &b : blocks) {
            quint16 tag = b.first;
            quint32 len = quint32(b.second.size());
            out.append(char(tag & 0xFF)).append(char(tag >> 8));
            for (int i = 0; i < 4; ++i)
                out.append(char((len >> (8 * i)) & 0xFF));
            out += b.second;
        }
        out += QByteArray(2, '\0');
        return out;
    };
    const QByteArray text = QByteArray::fromHex("610062000d00"); // "ab\r"
    // The text has three units but the ids hold only one value.
    QTest::newRow("ids shorter than text") << rec({{1012, text}, {1013, QByteArray::fromHex("0000")}});
    // Two units with two ids, but no paragraph end, which every area needs as its last unit.
    QTest::newRow("no final 13") << rec({{1012, QByteArray::fromHex("61006200")}, {1013, QByteArray(4, 0)}});
    QTest::newRow("mark names no object")
            << rec({{1012, text}, {1013, QByteArray::fromHex("058000000000")}});
    // In native records each unit has its own id, so a filler has no business there.
    QTest::newRow("filler in native ids") << rec({{1012, text}, {1013, QByteArray::fromHex("ff7f00000000")}});
    QTest::newRow("line ends decrease")
            << [&]() -> QByteArray {
                   // Replaces the head of 28 bytes, 20 zeros and 8 more, by one whose block 2000
                   // holds a line table. The table has two lines of 16 bytes, the first ending at
                   // 2 and the second at 1, although line ends must rise.
                   QByteArray r = rec({{1012, text}, {1013, QByteArray(6, 0)}});
                   QByteArray lt = QByteArray::fromHex("fd03" "20000000")
                           + QByteArray::fromHex("02000000960000001000000010000000")
                           + QByteArray::fromHex("01000000960000001000000010000000");
                   QByteArray head(20, '\0');
                   quint32 len = quint32(lt.size() + 2);
                   QByteArray blk = QByteArray::fromHex("d007");
                   for (int i = 0; i < 4; ++i)
                       blk.append(char((len >> (8 * i)) & 0xFF));
                   return head + blk + lt + QByteArray(2, 0) + r.mid(28);
               }();
    QTest::newRow("object list with huge derive count")
            << rec({{1012, text}, {1013, QByteArray(6, 0)},
                    {1030, QByteArray::fromHex("ed04" "04000000" "ffffff7f" "0000")}});
    QTest::newRow("object of unknown class")
            << rec({{1012, QByteArray::fromHex("20000d00")}, {1013, QByteArray::fromHex("00800000")},
                    {1030, QByteArray::fromHex("ec04" "04000000" "39300000" "0000")}});
    QTest::newRow("empty") << QByteArray();
}

void tst_TypesetRecords::damagedRecords()
{
    // The bodies hold native text, but they are read in both flavours. In the GBK round the text
    // bytes are taken differently as well, and the area must come out sound all the same.
    QFETCH(QByteArray, body);
    TestRoot t;
    for (bool gbk : {false, true}) {
        FlavourScope flavour(gbk);
        // Starts as true, so the check below passes only if the reader reports the damage itself.
        bool ok = true;
        auto a = readArea(t, body, &ok);
        // The reader has to repair what it accepts: whatever the bytes were, text, ids, objects
        // and lines must fit each other afterwards.
        const QString fault = invariantFault(*a);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Two rows are left out here: for an empty body and for an object of unknown class only
        // the soundness of the area is required.
        if (!body.isEmpty() && !QByteArray(QTest::currentDataTag()).contains("unknown"))
            QVERIFY2(!ok, "a damaged record reads as well-formed");
        // The repaired area lays out and writes without trouble.
        a->m_nAnchorLine = -1;
        a->m_nWidth = 1000;
        // Laying out and writing go through all of the area's arrays, so a leftover mismatch would
        // show here.
        a->Typeset(DX_TYPESET_ALL, -1);
        QVERIFY(!recordOf(*a).isEmpty());
    }
}

// Record 1016 fills in only the '?' the GBK text holds for units GBK has no
// form for: nothing else of the text, no paragraph end. A '?' in an object's
// place is filled in like any other: its font id, not its character, names
// the object.
void tst_TypesetRecords::unicodeRecordFillsOnlyStandIns_data()
{
    // The text is a, '?', '?' and 13, at the indexes 0 to 3. An entry of the record is a four-byte
    // index and a two-byte unit, low byte first.
    QTest::addColumn<QByteArray>("unicode");
    QTest::addColumn<QString>("readBack");
    // Index 1 with the unit 0e01 fills the first '?'; the second has no entry and stays.
    QTest::newRow("the stand-in") << QByteArray::fromHex("01000000010e") << QString::fromUtf8("a\u0e01?\r");
    // Index 4 equals the length of the text, the first value out of range. The next row has the
    // largest index there can be, which would be -1 if taken as signed.
    QTest::newRow("past the text") << QByteArray::fromHex("04000000010e") << QStringLiteral("a??\r");
    QTest::newRow("far past the text") << QByteArray::fromHex("ffffffff010e") << QStringLiteral("a??\r");
    // Index 0 is the letter a. The entry is ignored, since only a '?' may be replaced.
    QTest::newRow("not a stand-in") << QByteArray::fromHex("00000000010e") << QStringLiteral("a??\r");
    QTest::newRow("a paragraph end") << QByteArray::fromHex("010000000d00") << QStringLiteral("a??\r");
    // 0041 is a capital A, which GBK can hold. The writer would not have replaced it by '?', so
    // the entry is refused.
    QTest::newRow("a unit GBK holds") << QByteArray::fromHex("010000004100") << QStringLiteral("a??\r");
    QTest::newRow("the object's place") << QByteArray::fromHex("02000000010e") << QString::fromUtf8("a?\u0e01\r");
    // The second entry breaks off after two bytes. The whole entry before it still counts.
    QTest::newRow("cut short") << QByteArray::fromHex("01000000010e0200") << QString::fromUtf8("a\u0e01?\r");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("a??\r");
}

void tst_TypesetRecords::unicodeRecordFillsOnlyStandIns()
{
    QFETCH(QByteArray, unicode);
    QFETCH(QString, readBack);
    FlavourScope flavour(true);
    TestRoot t;
    auto a = makeArea(t, 1000, QStringLiteral("a??\r"), {0, 0, 0, 0});
    QByteArray rec = recordOf(*a);
    // The question marks are real ones from the source text, so the writer had nothing to put in
    // 1016, and the test can add its own block.
    QVERIFY(!rec.contains(QByteArray::fromHex("f803")));
    // The record goes where the writer puts it, after 1013, and the second
    // '?' is marked as an object's place in 1013.
    const int at = rec.size() - 2;
    // f8 03 is the tag 1016, low byte first. The place found above lies before the two bytes of
    // the end mark.
    QByteArray block = QByteArray::fromHex("f803");
    for (int i = 0; i < 4; ++i)
        block.append(char((quint32(unicode.size()) >> (8 * i)) & 0xFF));
    rec.insert(at, block + unicode);
    const int ids = rec.indexOf(QByteArray::fromHex("f503"));
    QVERIFY(ids > 0);
    // Skips the 6 header bytes of block 1013 and goes to byte 5 of its payload, the high byte of
    // the third id. Setting it to 80 makes that id 0x8000, the mark of object 0.
    rec[ids + 6 + 5] = char(0x80);
    auto back = readArea(t, rec);
    QCOMPARE(back->m_strText, readBack);
    // The record has no object for that mark, so the reader must settle this too and leave a sound
    // area.
    QCOMPARE(invariantFault(*back), QString());
}

void tst_TypesetRecords::truncatedEverywhere()
{
    TestRoot t;
    // The text has a double byte, a letter without a GBK form and a surrogate pair, so the GBK
    // record also has a block 1016 that can be cut.
    auto a = makeArea(t, 60, QString::fromUtf8("cut 中 \u01f9\U0001F600 anywhere\r"));
    a->m_nCaretPos = 2;
    t.root.m_pCurTypesetArea = a.get();
    a->InsertEmbedObjectAtCaret(makeCharArea(t, "xy"));
    for (bool gbk : {false, true}) {
        FlavourScope flavour(gbk);
        const QByteArray rec = recordOf(*a);
        // Takes every length from nothing to the whole record, so cuts fall inside tags, lengths,
        // payloads and the nested object.
        for (int n = 0; n <= rec.size(); ++n) {
            auto back = readArea(t, rec.left(n));
            const QString fault = invariantFault(*back);
            // The reader's verdict is not asked for; what counts is that each cut leaves an area
            // that keeps its rules.
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("cut at %1: %2").arg(n).arg(fault)));
        }
    }
}

void tst_TypesetRecords::insertAreaNumbersObjects()
{
    TestRoot t;
    auto a = makeArea(t, 1000, "abc\r");
    t.root.m_pCurTypesetArea = a.get();
    // Three objects go in at the start, so the text becomes three placeholders and "abc", and the
    // indexes 0 to 2 are taken.
    for (int i = 0; i < 3; ++i) {
        a->m_nCaretPos = 0;
        a->InsertEmbedObjectAtCaret(makeCharArea(t, "o"));
    }
    // The source is filled by hand: a placeholder marked as object 0, then "x", and two lines that
    // end at 3 and 5.
    FixedArea src(&t.root);
    src.Init(0);
    src.m_strText = QStringLiteral(" x\ry\r");
    src.m_arrwFontDsr = {0x8000, 0, 0, 0, 0};
    src.m_arrEmbedObject = {makeCharArea(t, "p")};
    src.m_arrdwEndCharOfLine = {3, 5};
    src.m_arrdwLineYPos = {0, 500};
    src.m_arrdwLineHeight = {400, 400};
    src.m_arrdwLineAscent = {300, 300};
    // Position 4 is between a and b, after the three placeholders.
    a->m_nCaretPos = 4;
    a->InsertArea(&src, true);
    QCOMPARE(a->m_strText.mid(4, 5), QStringLiteral(" x\ry\r"));
    // The source's object 0 joins a list that already has three, so its mark is renumbered from
    // 0x8000 to 0x8003.
    QCOMPARE(a->m_arrwFontDsr.at(4), quint16(0x8003));
    // The object has been handed over. If the source still listed it, two areas would hold the
    // same object.
    QVERIFY(src.m_arrEmbedObject.isEmpty());
    QVERIFY2(invariantFault(*a).isEmpty(), qPrintable(invariantFault(*a)));

    // A nested area takes one paragraph at most, without its end.
    CDXCharTypesetArea *slot = makeCharArea(t, "");
    // The parent makes this a nested area to InsertArea, but it is not in the parent's object
    // list, so the test deletes it at the end.
    slot->m_pParent = a.get();
    FixedArea src2(&t.root);
    src2.Init(0);
    src2.m_strText = QStringLiteral("pq\rrs\r");
    src2.m_arrwFontDsr = QVector<quint16>(6, 0);
    src2.m_arrdwEndCharOfLine = {3, 6};
    src2.m_arrdwLineYPos = {0, 500};
    src2.m_arrdwLineHeight = {400, 400};
    src2.m_arrdwLineAscent = {300, 300};
    slot->m_nCaretPos = 0;
    slot->InsertArea(&src2, true);
    // Of "pq\rrs\r" only "pq" goes in, before the 13 the area already has.
    QCOMPARE(slot->m_strText, QStringLiteral("pq\r"));
    delete slot;
}

// Links read from an object list: valid ones are made, a link of an object
// to itself and one that closes a cycle are refused, indexes outside the list
// are skipped, and a count larger than the block is not believed.
void tst_TypesetRecords::deriveLinksRefuseCycles()
{
    TestRoot t;
    FixedArea area(&t.root);
    area.Init(0);
    // The objects live on the stack, so the list below only refers to them and nothing may delete
    // them.
    TestGeom g0, g1, g2;
    QVector<CDrawObject *> list{&g0, &g1, &g2};
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    CSaveFileBlockTag blk;
    blk.Begin(&b, 1037);
    // The block starts with the number of entries, four here, of which two contain an allowed
    // link.
    DxWrite<qint32>(&b, 4);
    // Writes one entry: the parent's index, a 16-bit count, and the index of each child.
    auto link = [](QIODevice *dev, qint32 d, std::initializer_list<qint32> children) {
        DxWrite<qint32>(dev, d);
        DxWrite<quint16>(dev, quint16(children.size()));
        for (qint32 e : children)
            DxWrite<qint32>(dev, e);
    };
    link(&b, 0, {1, 7});  // 7 lies outside the list
    link(&b, 1, {2, 1});  // 1 -> 1 links to itself
    link(&b, 2, {0});     // closes 0 -> 1 -> 2 -> 0
    // A negative parent index lies outside the list as well, so the whole entry is skipped.
    link(&b, -3, {0});
    blk.End();
    DxWriteEndMark(&b);
    b.seek(0);
    // The result is false because links were refused, but the valid ones are made all the same: 0
    // to 1 and 1 to 2.
    QVERIFY(!area.LoadObjects(&b, list));
    QCOMPARE(list.size(), 3);
    QCOMPARE(g0.m_arrDeriveChild, QVector<CGeometryObject *>{&g1});
    QCOMPARE(g1.m_arrDeriveChild, QVector<CGeometryObject *>{&g2});
    QVERIFY(g2.m_arrDeriveChild.isEmpty());
    // A link is kept on both sides, so the parents must mirror the children. Object 0 has no
    // parent because the link from 2 was refused.
    QCOMPARE(g2.m_arrDeriveParent, QVector<CGeometryObject *>{&g1});
    QVERIFY(g0.m_arrDeriveParent.isEmpty());

    // A derive count far beyond the block's bytes reads nothing.
    QBuffer big;
    big.open(QIODevice::ReadWrite);
    CSaveFileBlockTag blk2;
    blk2.Begin(&big, 1037);
    // The count claims 2147483647 entries while the block has bytes for one. That one is valid by
    // itself, but it is not read either.
    DxWrite<qint32>(&big, 0x7fffffff);
    link(&big, 0, {2});
    blk2.End();
    DxWriteEndMark(&big);
    big.seek(0);
    TestGeom h0, h1, h2;
    QVector<CDrawObject *> list2{&h0, &h1, &h2};
    QVERIFY(!area.LoadObjects(&big, list2));
    QVERIFY(h0.m_arrDeriveChild.isEmpty());
    // The links are cleared before the objects go out of scope, so none of them is destroyed while
    // another still points to it.
    for (TestGeom *g : {&g0, &g1, &g2}) {
        g->m_arrDeriveChild.clear();
        g->m_arrDeriveParent.clear();
    }
}

namespace {

// "0:1,2;1:3" -> entries of a derive block: a parent's index, then its
// children's.
QVector<QVector<int>> deriveEntries(const QString &text)
{
    // For "0:1,2;1:3" the result is {0, 1, 2} and {1, 3}. An empty text gives no entries.
    QVector<QVector<int>> out;
    for (const QString &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        QVector<int> e{parts.at(0).toInt()};
        // value(1) yields an empty string when an entry has no colon, so such an entry is a parent
        // without children.
        for (const QString &c : parts.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            e.append(c.toInt());
        out.append(e);
    }
    return out;
}

// Each object's derive children (or parents) as indexes: "1,2|3||".
QString deriveRelations(const QVector<CGeometryObject *> &objects, bool bParents)
{
    // Indexes are used instead of pointers so that two sets of objects can be compared. With four
    // objects there are three bars: "1,2|||" means that only object 0 has children.
    QStringList out;
    for (CGeometryObject *g : objects) {
        QStringList ids;
        for (CGeometryObject *o : bParents ? g->m_arrDeriveParent : g->m_arrDeriveChild)
            ids.append(QString::number(objects.indexOf(o)));
        out.append(ids.join(QLatin1Char(',')));
    }
    return out.join(QLatin1Char('|'));
}

} // namespace

// Links read from an object list are made once each, in the order the
// block lists them, whether a child is listed twice, its parent stands in
// two entries, or the parent listed it before the read; written back, the
// list gives the same links.
void tst_TypesetRecords::deriveLinksReadOnce_data()
{
    QTest::addColumn<QString>("before"); // links made before the read
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("children");
    QTest::addColumn<QString>("parents");
    // The second 1 adds nothing, so child 1 has its parent once and not twice.
    QTest::newRow("child listed twice") << "" << "0:1,1,2" << "1,2|||" << "|0|0|";
    QTest::newRow("parent in two entries") << "" << "0:1;0:2,1" << "1,2|||" << "|0|0|";
    // Object 1 is already a child of 0 when the block is read. It keeps its place, and 2 comes
    // after it although the block lists 2 first.
    QTest::newRow("linked before the read") << "0:1" << "0:2,1" << "1,2|||" << "|0|0|";
    // Object 3 has two parents, 0 and 1. That is no cycle, so both links stand.
    QTest::newRow("fan and chain") << "" << "0:1,2,3;1:3" << "1,2,3|3||" << "|0|0|0,1";
    QTest::newRow("children in reverse") << "" << "3:2,1,0" << "|||2,1,0" << "3|3|3|";
}

void tst_TypesetRecords::deriveLinksReadOnce()
{
    QFETCH(QString, before);
    QFETCH(QString, block);
    QFETCH(QString, children);
    QFETCH(QString, parents);
    TestRoot t;
    FixedArea area(&t.root);
    area.Init(0);
    TestGeom g[4];
    const QVector<CGeometryObject *> objects{&g[0], &g[1], &g[2], &g[3]};
    QVector<CDrawObject *> list(objects.cbegin(), objects.cend());
    // Makes the links that exist before the read. The first number of an entry is the parent, the
    // others its children.
    for (const QVector<int> &e : deriveEntries(before))
        for (int k = 1; k < e.size(); ++k)
            QVERIFY(DXLinkDeriveChild(objects.at(e.at(0)), objects.at(e.at(k))));
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    CSaveFileBlockTag blk;
    blk.Begin(&b, 1037);
    const QVector<QVector<int>> entries = deriveEntries(block);
    DxWrite<qint32>(&b, qint32(entries.size()));
    for (const QVector<int> &e : entries) {
        DxWrite<qint32>(&b, e.at(0));
        // The entry also holds the parent, hence one less for the number of children.
        DxWrite<quint16>(&b, quint16(e.size() - 1));
        for (int k = 1; k < e.size(); ++k)
            DxWrite<qint32>(&b, e.at(k));
    }
    blk.End();
    DxWriteEndMark(&b);
    b.seek(0);
    // Unlike a cycle, a repeated link is no damage, so the read succeeds.
    QVERIFY(area.LoadObjects(&b, list));
    QCOMPARE(deriveRelations(objects, false), children);
    QCOMPARE(deriveRelations(objects, true), parents);

    // Written and read into fresh objects, the list links them alike.
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    // SaveObjects puts the list in a block with the tag given, and the cursor is used to step into
    // that block and find its end.
    area.SaveObjects(&out, list, 2000, false);
    out.seek(0);
    CLoadFileBlockTag cursor;
    quint16 tag = 0;
    quint32 length = 0;
    QVERIFY(cursor.Next(&out, tag, length));
    // This list starts empty, so here the reader creates the objects itself; in the first read it
    // was given existing ones.
    QVector<CDrawObject *> read;
    area.LoadObjects(&out, read, cursor.GetBlockEnd());
    QCOMPARE(read.size(), 4);
    QVector<CGeometryObject *> copies;
    for (CDrawObject *o : read) {
        copies.append(dynamic_cast<CGeometryObject *>(o));
        QVERIFY(copies.last());
    }
    QCOMPARE(deriveRelations(copies, false), children);
    QCOMPARE(deriveRelations(copies, true), parents);
    // The links are undone before anything is deleted, so no object still points to one that is
    // gone. The objects just read belong to the test and are deleted, while those on the stack are
    // only unlinked.
    for (CDrawObject *o : read)
        DXUnlinkDeriveRelations(o);
    qDeleteAll(read);
    for (CGeometryObject *o : objects)
        DXUnlinkDeriveRelations(o);
}

void tst_TypesetRecords::nestingDepthIsBounded()
{
    TestRoot t;
    auto a = makeArea(t, 400, "top\r");
    CDXTypesetArea *cur = a.get();
    // Puts each new area inside the one made before, 40 levels in all, always at the start of the
    // text.
    for (int depth = 0; depth < 40; ++depth) {
        auto *inner = new CDXLineTypesetArea(cur);
        inner->Init(0);
        inner->m_strText = QStringLiteral("n\r");
        inner->m_arrwFontDsr = {0, 0};
        inner->m_arrdwEndCharOfLine = {2};
        cur->m_nCaretPos = 0;
        // The insertion goes into the current area, so this has to move inward with every level.
        t.root.m_pCurTypesetArea = cur;
        cur->InsertEmbedObjectAtCaret(inner);
        cur = inner;
    }
    bool ok = true;
    auto back = readArea(t, recordOf(*a), &ok);
    QVERIFY(!ok); // the deepest levels are not read
    QVERIFY2(invariantFault(*back).isEmpty(), qPrintable(invariantFault(*back)));
    int levels = 0;
    // Goes down through the first object of each area and stops at an area without objects,
    // counting the levels that were read.
    for (CDXTypesetArea *p = back.get(); p && !p->m_arrEmbedObject.isEmpty();
         p = p->m_arrEmbedObject.first()->AsTypesetArea())
        ++levels;
    // The bounds are loose on purpose of the check: reading must get past 8 levels and stop before
    // 40, whatever the exact limit is.
    QVERIFY(levels > 8 && levels < 40);
}

void tst_TypesetRecords::textBlockShift_data()
{
    QTest::addColumn<long>("start");
    QTest::addColumn<long>("end");
    QTest::addColumn<long>("newStart");
    QTest::addColumn<long>("newEnd");
    // The call below takes 5 units out at position 10, that is 10 to 14. A start within that range
    // falls back to 10, and the end 20 moves to 15.
    QTest::newRow("starts inside, ends after") << 12L << 20L << 10L << 15L;
    QTest::newRow("ends inside") << 8L << 12L << 8L << 10L;
    // Nothing of the block is left, which is shown by -1 at both ends.
    QTest::newRow("wholly inside") << 11L << 14L << -1L << -1L;
    QTest::newRow("after") << 20L << 30L << 15L << 25L;
}

void tst_TypesetRecords::textBlockShift()
{
    QFETCH(long, start);
    QFETCH(long, end);
    QFETCH(long, newStart);
    QFETCH(long, newEnd);
    // The function changes both ends in place, so the fetched copies are compared after the call.
    CDXTypesetArea::ChangeTextBlockBehindCaretLine(10, -5, start, end);
    QCOMPARE(start, newStart);
    QCOMPARE(end, newEnd);
}

QTEST_MAIN(tst_TypesetRecords)
#include "tst_typesetrecords.moc"
