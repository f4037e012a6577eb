/*
 * Drives the saving and loading of documents, object group files and pictures in a Qt test
 * program, which also has three command line modes that write sample files. Most tests build a
 * document with Sample, buildBody or buildLesson, save it to memory or a temporary folder, then
 * load the bytes, whole or deliberately altered, into another root and compare the two. Altered
 * input is put together from raw blocks, so the expected layout is spelled out here apart from the
 * writer. Two pieces of global state run through it all: the flavour flag g_bNlfFileFlag, which
 * decides how strings are stored, and g_messages, which gathers what the user would have been
 * told.
 */
#include "document/dratypesetarea.h"
#include "document/filemessage.h"
#include "document/mathsymbols.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "document/objectgroupfile.h"
#include "foundation/fontdescr.h"
#include "foundation/hyperlink.h"
#include "foundation/itemdescr.h"
#include "foundation/paradescr.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometryobject.h"
#include "layout/paratypesetarea.h"
#include "layout/typesetarea.h"
#include "resources/coreresources.h"
#include "tables/table.h"
#include "tables/tableformula.h"
#include "tables/tabletypesetarea.h"
#include "windows/dxconfig.h"
#include "memberlinks.h"
#include "testfonts.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <QtTest>

#include <memory>

namespace {

// Holds the reports of the running test row alone, since init() empties it before each row. A test
// can therefore check the exact number of messages its own calls raised.
QStringList g_messages;
// Title and text are joined by a bar, so a check such as contains(path) holds whichever of the two
// names the file. The message kind is dropped and no test looks at it.
void recordMessage(DXFileMessageKind, const QString& title, const QString& text)
{
    g_messages << title + QLatin1Char('|') + text;
}

// A document with every table filled, page setup, a used and an unused
// media item, and some text when the root holds text.
struct Sample
{
    // The document under test. Saving changes it: the media list loses items without a link and
    // the modified flag is cleared, so a test that counts media has to know whether a save came
    // before.
    CDXDraTypesetArea root;
    // The used media item in root's list points at this link, which is why it is a member of the
    // sample and not a local of the constructor.
    tagHyperLink link;

    // The default text mixes Latin and Chinese letters, so both ways of storing strings are
    // exercised. Tests that check exact characters or positions pass plain Latin text instead.
    explicit Sample(const QString& text = QStringLiteral("Hello \u4e16\u754c"))
    {
        auto* a = new CFontDescr;
        a->m_Font.setFamily(TestFonts::latin());
        a->m_Font.setPointSizeF(12);
        a->m_nColor = 0xffff0000;
        auto* b = new CFontDescr;
        b->m_Font.setFamily(TestFonts::cjk());
        b->m_Font.setPointSizeF(14);
        b->m_Font.setBold(true);
        root.m_arrFontDescr << a << b;
        auto* p = new CParaDescr;
        p->m_nAlign = 1;
        p->m_nLineSpace = 200;
        p->m_strText = QStringLiteral("Body");
        // Two formats: an untouched one at index 0 and the named one at index 1.
        // paragraphNamePastItsRecord searches the saved bytes for the name "Body", so it has to
        // occur once in the file.
        root.m_arrParaDescr << new CParaDescr << p;
        auto* item = new CItemDescr;
        item->m_strSymbol = QStringLiteral("\u25cf");
        item->m_nParaFormat = 1;
        root.m_arrItemDescr << item;
        // Just slots 3 and 5 of the two level tables are filled. The rest stay as constructed, so
        // the round trip compares filled and untouched slots alike.
        root.m_arrListLevel[3].m_nKind = CItemDescr::Number;
        root.m_arrListLevel[3].m_strSymbol = QStringLiteral("%1%.");
        root.m_arrContentLevel[5].m_nKind = CItemDescr::Bullet;
        root.m_arrContentLevel[5].m_strLeader = QStringLiteral("...");
        root.m_nPageWidth = 21000;
        root.m_nPageHeight = 29700;
        root.m_nLeftMargin = 1000;
        root.m_nRightMargin = 1100;
        root.m_nTopMargin = 1200;
        root.m_nBottomMargin = 1300;
        root.m_bMirrorMargins = 1;
        root.m_byPaperType = 9;
        root.m_bySlideSwitchMode = 2;
        root.m_bySlideSwitchSeconds = 5;
        tagEmbedHyperLinkMedia used;
        used.m_strName = QStringLiteral("clip.png");
        // The length 7 is given because the data holds a zero byte. Without it QByteArray would
        // stop at that byte and keep "abc", and a writer that cuts data at a zero would go
        // unnoticed.
        used.m_Data = QByteArray("abc\0def", 7);
        used.m_listLinks << &link;
        // No link is added to this item, so a save drops it from the list: two items before, one
        // after. damagedDataLeavesDocument uses the count of two to see that the open document was
        // left alone.
        tagEmbedHyperLinkMedia unused;
        unused.m_strName = QStringLiteral("gone");
        unused.m_Data = "x";
        root.m_listEmbedHyperLinkMedia << used << unused;
        root.m_nWidth = 5000;
        root.m_nHeight = 7000;
        // The sample also works with a root that holds no text, in which case the size set above
        // is what roundTrip compares instead of text and font ids.
        if (CDXTypesetArea* area = root.AsTypesetArea())
            area->InsertText(text.toUtf8().constData(), 0);
        // Set after the text: the range moves with text put in before it.
        root.m_nContentStart = 4;
        root.m_nContentEnd = 9;
    }
};

// The buffer is handed over closed and SaveFile opens it itself. A refused save gives an empty
// array, which no real save can be, since even an empty document has a head and an end mark.
QByteArray saveToBytes(CDXDraTypesetArea& root)
{
    QBuffer buffer;
    if (!root.SaveFile(&buffer))
        return QByteArray();
    return buffer.data();
}

// The buffer stays closed here, because QBuffer takes no new data while open, and LoadFile opens
// it. loadFromBufferPlace covers devices that are open already.
bool loadBytes(CDXDraTypesetArea& root, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return root.LoadFile(&buffer);
}

// Copies the value's bytes as they lie in memory, so the result is little-endian on a
// little-endian host, which is the byte order topBlocks reads and the file uses.
QByteArray le16(quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); }
QByteArray le32(quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }
// The length counts the payload without the six bytes of tag and length before it. block(30, "zz")
// gives 1e00 02000000 7a7a, eight bytes with a length field of 2.
QByteArray block(quint16 tag, const QByteArray& payload) { return le16(tag) + le32(quint32(payload.size())) + payload; }

// Builds the head block: the mark with its terminating zero, the version, any extra records and an
// inner end mark. With the defaults the payload is 23 + 10 + 2 = 35 bytes, and 41 with the outer
// tag and length, as headBytes expects. Tests change one argument at a time to get a head that is
// wrong in one respect.
QByteArray head(quint32 version = 16301100, const QByteArray& mark = "Norlith Document",
                const QByteArray& extra = QByteArray())
{
    return block(1, block(101, mark + '\0') + block(102, le32(version)) + extra + le16(0));
}

// Top-level payloads of a saved document by tag.
QMap<quint16, QByteArray> topBlocks(const QByteArray& bytes)
{
    // Walks tag, length, payload until tag 0 or the end of the data. Lengths are taken as they
    // stand, so the input must consist of whole blocks. A tag that occurs twice keeps its last
    // payload, which is why groupFile walks its object list by hand. Nested blocks can be split by
    // passing a payload in again.
    QMap<quint16, QByteArray> out;
    int pos = 0;
    while (pos + 2 <= bytes.size()) {
        const quint16 tag = qFromLittleEndian<quint16>(bytes.constData() + pos);
        if (tag == 0)
            break;
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + pos + 2);
        out[tag] = bytes.mid(pos + 6, int(length));
        pos += 6 + int(length);
    }
    return out;
}

// Lets CItemDescr write the record itself, so the level slot rows in reader_data differ from a
// good file in the slot number or the end and not in the record's own layout.
QByteArray itemRecord(quint8 kind, const QString& symbol)
{
    CItemDescr item;
    item.m_nKind = kind;
    item.m_strSymbol = symbol;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    item.Write(&buffer);
    return buffer.data();
}

} // namespace

// Declared ahead because buildBody needs it and the definition stands near the end. It must stay
// outside the unnamed namespace, or this would declare a different function from the one defined
// there.
bool buildLesson(CDXDraTypesetArea& root);

namespace {

// One row per file flavour.
void addFlavourRows()
{
    // The column holds the value a test copies into g_bNlfFileFlag before it saves or loads
    // anything: false for native, true for Windows-compatible.
    QTest::addColumn<bool>("nlf");
    QTest::newRow("native") << false;
    QTest::newRow("windows-compatible") << true;
}

// Puts the global flavour back when a test function is left. QVERIFY and QCOMPARE return from the
// function on failure, so a reset at its end would be skipped and the next row would run in the
// wrong flavour. It has to be declared before the flag is set, because it remembers the value it
// finds.
struct FlavourGuard
{
    bool saved = g_bNlfFileFlag;
    ~FlavourGuard() { g_bNlfFileFlag = saved; }
};

// A group of three members with the document's tables, written to path.
bool writeGroupSample(const QString& path)
{
    Sample sample;
    // The members get no position or size, as groupFile looks at the structure alone. Three
    // members and the group make the four object records it counts.
    CGeometryCombo group;
    CGeometryCombo members[3];
    for (CGeometryCombo& member : members)
        group.AddMember(&member);
    // The path is passed on as a copy, so the caller's string stays as it was whatever the save
    // does with its argument.
    QString name = path;
    return sample.root.SaveAsDrawObjectGroup(&group, name);
}

// Fills its rectangle (0.01 mm, document coordinates) on a rendering.
class CMarkObject : public CDrawObject
{
public:
    // The rectangle is best given by two corner points, since QRect then returns exactly the
    // second point from bottomRight(). Built from a size, its bottom right corner lies one unit
    // short.
    explicit CMarkObject(CDXDraTypesetArea* root, QRect rect) : CDrawObject(0, 0), m_pRoot(root), m_rect(rect) {}
    int GetClass() override { return 110; }
    // Corners are converted at the moment of painting, so the mark follows the zoom and scroll
    // position that the root has during the rendering. Tests find the mark by its red pixels, and
    // pixels outside it stay as the renderer left them.
    void DrawSaveAsPicture(QPainter& painter) override
    {
        const QRect px(m_pRoot->MMToPixel(m_rect.topLeft()), m_pRoot->MMToPixel(m_rect.bottomRight()));
        painter.fillRect(px, Qt::red);
    }
    CDXDraTypesetArea* m_pRoot;
    QRect m_rect;
};

} // namespace

// QTest::qExec calls the private slots in the order of declaration. A slot ending in _data fills
// the table for its namesake, which then runs once per row, with init() before and cleanup() after
// each run.
class tst_File : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the tests. If a check in here fails, QtTest runs none of them, so a
        // text resource that cannot be loaded shows up here and not as odd failures later.
        DravixInitCoreResources();
        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    }
    // Without the clearing, a message of one row would count in the next, and the tests that
    // expect exactly one message would fail according to their order.
    void init()
    {
        g_messages.clear();
        DXSetFileMessageHandler(recordMessage);
    }
    // Passing null takes the recorder away again, so no message is recorded between one row's
    // cleanup and the next init().
    void cleanup() { DXSetFileMessageHandler(nullptr); }
    void headBytes_data();
    void headBytes();
    void roundTrip_data();
    void roundTrip();
    void reader_data();
    void reader();
    void damagedDataLeavesDocument_data();
    void damagedDataLeavesDocument();
    void loadIntoOpenDocument_data();
    void loadIntoOpenDocument();
    void loadFromBufferPlace_data();
    void loadFromBufferPlace();
    void paragraphNamePastItsRecord_data();
    void paragraphNamePastItsRecord();
    void mediaBlock();
    void deletedLinkedTextKeepsMedia_data();
    void deletedLinkedTextKeepsMedia();
    void hyperLinkStringCutShort_data();
    void hyperLinkStringCutShort();
    void damagedObjectListLeavesDocument_data();
    void damagedObjectListLeavesDocument();
    void invalidMarksRepaired_data();
    void invalidMarksRepaired();
    void versionText_data();
    void versionText();
    void saveToPath();
    void refusedSaveKeepsTarget_data();
    void refusedSaveKeepsTarget();
    void saveImagePath();
    void unstorableCharacters();
    void typedAndInsertedTextComesBack_data();
    void typedAndInsertedTextComesBack();
    void lessonSavedAgainIsSame_data();
    void lessonSavedAgainIsSame();
    void groupFile();
    void groupFileNotCreated();
    void groupFileName_data();
    void groupFileName();
    void previewOfEmptyDocument();
    void tallZoneInStrips();
    void pictureResolution_data();
    void pictureResolution();
};

void tst_File::headBytes_data()
{
    addFlavourRows();
}

// The expected bytes are written out by hand and not taken from head(), so that a mistake in that
// helper cannot hide the same one in the writer.
void tst_File::headBytes()
{
    QFETCH(bool, nlf);
    FlavourGuard guard;
    g_bNlfFileFlag = nlf;
    Sample sample;
    const QByteArray bytes = saveToBytes(sample.root);
    // Tag 1 with length 0x23 = 35, tag 101 with length 17 for sixteen letters and a zero, tag 102
    // with length 4, then the version: 2cbcf800 read from the low byte is 0x00f8bc2c = 16301100.
    // The final 0000 closes the head. Together 6 + 6 + 17 + 6 + 4 + 2 = 41 bytes.
    const QByteArray expected = QByteArray::fromHex("0100" "23000000" "6500" "11000000")
                                + QByteArray("Norlith Document", 16) + QByteArray(1, '\0')
                                + QByteArray::fromHex("6600" "04000000" "2cbcf800" "0000");
    QCOMPARE(expected.size(), 41);
    QCOMPARE(bytes.left(41).toHex(), expected.toHex());
    QVERIFY2(bytes.endsWith(QByteArray(2, '\0')), "the file ends with the end mark");
}

void tst_File::roundTrip_data()
{
    addFlavourRows();
}

// Compares the document with its loaded copy field by field first, so a failure names the part
// that was lost, and then compares the bytes of a second save, which also covers what the fields
// above do not.
void tst_File::roundTrip()
{
    QFETCH(bool, nlf);
    FlavourGuard guard;
    g_bNlfFileFlag = nlf;
    Sample sample;
    // Set beforehand so that the check after the save can fail: a document that was never marked
    // as modified would pass it without any clearing.
    sample.root.SetModifiedFlag(true);
    const QByteArray bytes = saveToBytes(sample.root);
    QVERIFY(!bytes.isEmpty());
    QVERIFY2(!sample.root.IsModified(), "a save clears the modified flag");
    QCOMPARE(sample.root.m_listEmbedHyperLinkMedia.size(), 1); // the unused item was dropped

    CDXDraTypesetArea loaded;
    QVERIFY(loadBytes(loaded, bytes));
    // The flag tells that the reader skipped something it did not know. A file just written by the
    // same program must not raise it.
    QVERIFY(!g_bMissingHigherInfo);
    CDXDraTypesetArea& src = sample.root;
    QCOMPARE(loaded.m_arrFontDescr.size(), src.m_arrFontDescr.size());
    for (int i = 0; i < src.m_arrFontDescr.size(); ++i)
        QVERIFY2(*loaded.m_arrFontDescr[i] == *src.m_arrFontDescr[i], qPrintable(QString::number(i)));
    QCOMPARE(loaded.m_arrParaDescr.size(), src.m_arrParaDescr.size());
    for (int i = 0; i < src.m_arrParaDescr.size(); ++i)
        QVERIFY(*loaded.m_arrParaDescr[i] == *src.m_arrParaDescr[i]);
    QCOMPARE(loaded.m_arrItemDescr.size(), 1);
    QVERIFY(*loaded.m_arrItemDescr[0] == *src.m_arrItemDescr[0]);
    // List levels are compared whole, content levels by kind, with the leader text of the filled
    // slot 5 checked on its own below.
    for (int i = 0; i < CDXDraTypesetArea::kLevelCount; ++i) {
        QVERIFY(loaded.m_arrListLevel[i] == src.m_arrListLevel[i]);
        QCOMPARE(loaded.m_arrContentLevel[i].m_nKind, src.m_arrContentLevel[i].m_nKind);
    }
    QCOMPARE(loaded.m_arrContentLevel[5].m_strLeader, QStringLiteral("..."));
    QCOMPARE(loaded.m_nContentStart, 4);
    QCOMPARE(loaded.m_nContentEnd, 9);
    const QVector<qint32> page{loaded.m_nPageWidth, loaded.m_nPageHeight, loaded.m_nLeftMargin,
                               loaded.m_nRightMargin, loaded.m_nTopMargin, loaded.m_nBottomMargin};
    QCOMPARE(page, (QVector<qint32>{21000, 29700, 1000, 1100, 1200, 1300}));
    QCOMPARE(int(loaded.m_bMirrorMargins), 1);
    QCOMPARE(int(loaded.m_byPaperType), 9);
    QCOMPARE(int(loaded.m_bySlideSwitchMode), 2);
    QCOMPARE(int(loaded.m_bySlideSwitchSeconds), 5);
    QCOMPARE(loaded.m_listEmbedHyperLinkMedia.size(), 1);
    QCOMPARE(loaded.m_listEmbedHyperLinkMedia[0].m_strName, QStringLiteral("clip.png"));
    QCOMPARE(loaded.m_listEmbedHyperLinkMedia[0].m_Data, QByteArray("abc\0def", 7));
    // With a body the text and its font ids are compared. Without one, the width and height set in
    // Sample are what has to come back.
    if (CDXTypesetArea* area = src.AsTypesetArea()) {
        QVERIFY(loaded.AsTypesetArea());
        QCOMPARE(loaded.AsTypesetArea()->m_strText, area->m_strText);
        QCOMPARE(loaded.AsTypesetArea()->m_arrwFontDsr, area->m_arrwFontDsr);
    } else {
        QCOMPARE(loaded.m_nWidth, 5000);
        QCOMPARE(loaded.m_nHeight, 7000);
    }
    // What was read is written again byte for byte (its media item is used
    // by a link of the body in a real document).
    tagHyperLink user;
    // The sample's media link belongs to no text, so the loaded item has no user. Without this
    // line the second save would drop it as unused and the bytes would differ in the media block.
    loaded.m_listEmbedHyperLinkMedia[0].m_listLinks << &user;
    const QByteArray again = saveToBytes(loaded);
    // Counts equal bytes from the start. If one result is a prefix of the other, the loop stops at
    // the shorter length and that position is reported. The message shows up to eight bytes before
    // the difference and those from it on, in hex, the new result first.
    int diff = 0;
    while (diff < qMin(again.size(), bytes.size()) && again[diff] == bytes[diff])
        ++diff;
    QVERIFY2(again == bytes, qPrintable(QStringLiteral("first difference at %1: %2 / %3").arg(diff)
        .arg(QString::fromLatin1(again.mid(diff - 8, 24).toHex()), QString::fromLatin1(bytes.mid(diff - 8, 24).toHex()))));
}

// Each row is a whole file, whether it must load, whether the reader must report skipped parts,
// and a word that picks further checks in reader(). An empty word means the result of the load is
// all that counts.
void tst_File::reader_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("check");

    // The good parts come from a real save, so a row fails or loads because of the piece it
    // changes and not because of its surroundings.
    Sample sample;
    // Block 2 carries the tables and page setup, block 10 the body and block 20 the media. The
    // rows recombine these three payloads with heads and end marks of their own.
    const QMap<quint16, QByteArray> parts = topBlocks(saveToBytes(sample.root));
    const QByteArray global = block(2, parts[2]);
    const QByteArray body = block(10, parts[10]);
    const QByteArray media = block(20, parts[20]);
    const QByteArray end = le16(0);

    QTest::newRow("whole") << head() + global + body + media + end << true << false << "media";
    // Block 30 is unknown to the reader. It is stepped over by its length, so the media block
    // behind it must still be found, and the skipping is reported through the missing flag.
    QTest::newRow("unknown block skipped") << head() + global + body + block(30, "zz") + media + end << true << true
                                           << "media";
    // The body comes before the tables it refers to. The reader therefore cannot count on fonts
    // and page setup being there while it reads the text.
    QTest::newRow("blocks in another order") << head() + media + body + global + end << true << false << "media";
    // An unknown record inside the head is treated like an unknown block: skipped and reported.
    // This row and the next ones leave out the media block, which shows that a document loads
    // without one.
    QTest::newRow("extra head record") << head(16301100, "Norlith Document", block(103, "x")) + global + body + end
                                       << true << true << "";
    // The mark is compared without regard to case, as this row loads, but a single different
    // letter in the next one refuses the file.
    QTest::newRow("upper-case mark") << head(16301100, "NORLITH DOCUMENT") + global + body + end << true << false
                                     << "";
    QTest::newRow("other mark") << head(16301100, "Norlith Dokument") + global + body + end << false << false << "";
    // The two version rows stand on both sides of the limit: 5032500 is the highest number refused
    // and 5032501 the lowest accepted. The word "old" also has reader() look at the text of the
    // refusal.
    QTest::newRow("version 5032500 refused") << head(5032500) + global + body + end << false << false << "old";
    QTest::newRow("version 5032501 accepted") << head(5032501) + global + body + end << true << false << "";
    // The body is the one block a document cannot do without, even if the tables and media are in
    // order.
    QTest::newRow("no body") << head() + global + media + end << false << false << "";
    // What the root wrote before it held text: the drawing-object part alone.
    CMarkObject plain(&sample.root, QRect());
    QBuffer part;
    part.open(QIODevice::WriteOnly);
    plain.Write(&part);
    // Such a body is accepted and becomes one empty paragraph, while the tables and page from
    // block 2 are kept. The checks under "empty" also save the result and read it once more.
    QTest::newRow("a body without text") << head() + global + block(10, part.data()) + media + end << true << false
                                         << "empty";
    // All blocks are complete here, yet the file is refused: a missing end mark is taken as a file
    // cut short.
    QTest::newRow("no end mark") << head() + global + body + media << false << false << "";
    // The end mark is taken off and a media block added that claims 1000 bytes while three follow.
    // The length has to be compared with what is left before the reader moves on by it.
    QByteArray overrun = head() + global + body + media + end;
    overrun.chop(2);
    overrun += le16(20) + le32(1000) + "x" + end;
    QTest::newRow("block past the end") << overrun << false << false << "";

    // A page record is six 32-bit values in the order width, height, left, right, top, bottom,
    // followed by three single bytes: 27 bytes in all.
    QByteArray pageSetup = le32(21000) + le32(60000) + le32(0) + le32(0) + le32(0) + le32(0) + QByteArray(3, '\0');
    // The height of 60000 must come back as 59400, and the absent font and paragraph tables must
    // each end up with one entry, because the font ids and paragraph runs of the body need
    // something to point at.
    QTest::newRow("page height 60000, no font or paragraph table")
        << head() + block(2, block(103, pageSetup) + end) + body + end << true << false << "pageHeight";
    // Page values past what page setup admits are brought within its
    // bounds: 3200 mm across and the tallest page kept, margins from 0 that
    // leave 10 mm of text each way. Smaller pages, which a small view
    // gives, are kept, but never one of no size.
    auto page = [&](qint32 w, qint32 h, qint32 l, qint32 r, qint32 t, qint32 b) -> QByteArray {
        // The signed values pass through an unsigned cast, which keeps their bit pattern, so a
        // negative margin reaches the reader as the same negative number.
        const QByteArray values = le32(quint32(w)) + le32(quint32(h)) + le32(quint32(l)) + le32(quint32(r))
                + le32(quint32(t)) + le32(quint32(b)) + QByteArray(3, '\0');
        return head() + block(2, block(103, values) + end) + body + end;
    };
    // Both side margins are cut to 9999, since 21000 - 2 * 9999 leaves 1002 for the text while
    // 10000 each would leave 1000. With no bottom margin the top may take 28699, which leaves 1001
    // of 29700.
    QTest::newRow("margins of 2e9") << page(21000, 29700, 2000000000, 2000000000, 2000000000, 0) << true << false
                                    << "page 21000 29700 9999 9999 28699 0";
    // Negative margins become 0, however far below they are, while the right margin of 1000 fits
    // and stays. A plain sum of the margins would have looked small enough here, so each value has
    // to be checked by itself.
    QTest::newRow("margins of -2e9") << page(21000, 29700, -2000000000, 1000, -2000000000, -1) << true << false
                                     << "page 21000 29700 0 1000 0 0";
    // Width falls to the limit of 320000 and height rises to 1, never 0 or below. A page one unit
    // high has no room for margins, so top and bottom become 0, while 500 and 600 fit the width
    // and stay.
    QTest::newRow("page of 2e9 by -2e9") << page(2000000000, -2000000000, 500, 600, 700, 800) << true << false
                                         << "page 320000 1 500 600 0 0";
    // Far smaller than any paper, yet kept as it is. Raising small pages to a minimum paper size
    // would break this row.
    QTest::newRow("page of a small view") << page(2000, 1500, 0, 0, 0, 0) << true << false
                                          << "page 2000 1500 0 0 0 0";
    // The margins add up to 1999 of 3000 in both directions and leave 1001, the least that is kept
    // untouched. One more unit of margin tips it over, as the next row shows.
    QTest::newRow("margins leaving 10 mm") << page(3000, 3000, 1000, 999, 0, 1999) << true << false
                                           << "page 3000 3000 1000 999 0 1999";
    // A sum of 2000 leaves exactly 1000, which is too little: the side margins come back as 999
    // each, and the top margin of 2000, standing alone, as 1999.
    QTest::newRow("margins leaving less") << page(3000, 3000, 1000, 1000, 2000, 0) << true << false
                                          << "page 3000 3000 999 999 1999 0";
    // The record is a run of slot number and item, closed by 0xFFFF. Slot 40 lies outside the
    // table, but its item must still be read in full, or the reader would take up slot 2 at the
    // wrong byte.
    const QByteArray levelSlots = le16(40) + itemRecord(1, "x") + le16(2) + itemRecord(1, "%1)") + le16(0xFFFF);
    QTest::newRow("level slot 40 read and dropped")
        << head() + block(2, block(204, levelSlots) + end) + body + end << true << false << "slot";
    // The same good entry without 0xFFFF behind it. The reader has to refuse this and not take the
    // end of the record for the end of the list.
    QTest::newRow("level slots without their end")
        << head() + block(2, block(204, le16(2) + itemRecord(1, "%1)")) + end) + body + end << false << false << "";
    // The count claims over four billion fonts and no font follows. It has to be measured against
    // the bytes present before memory is set aside for it.
    QTest::newRow("font count beyond the record")
        << head() + block(2, block(201, le32(0xFFFFFFFF)) + end) + body + end << false << false << "";
    // One complete item, nameless and without data, follows a count of 0x7FFFFFFF, so reading must
    // fail at the second item and not pass for a list of one.
    QTest::newRow("media count beyond the block")
        << head() + global + body + block(20, le32(0x7FFFFFFF) + le16(1) + '\0' + le32(0)) + end << false << false << "";
    // The size lies just below 2^32, so a check that adds it to a position in 32 bits would wrap
    // to a small number and let it through.
    QTest::newRow("media size beyond the block")
        << head() + global + body + block(20, le32(1) + le16(1) + '\0' + le32(0xFFFFFFF0)) + end << false << false << "";
}

void tst_File::reader()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QFETCH(bool, missing);
    QFETCH(QString, check);
    CDXDraTypesetArea root;
    QCOMPARE(loadBytes(root, data), ok);
    // Looked at for accepted files alone. A refused file gives no promise about what the flag
    // holds.
    if (ok)
        QCOMPARE(g_bMissingHigherInfo, missing);
    if (check == QLatin1String("media")) {
        QCOMPARE(root.m_listEmbedHyperLinkMedia.size(), 1);
        QCOMPARE(root.m_listEmbedHyperLinkMedia[0].m_strName, QStringLiteral("clip.png"));
    } else if (check == QLatin1String("empty")) {
        // One empty paragraph with the document's tables and page.
        CDXTypesetArea* body = root.GetRootTextArea();
        QVERIFY(body);
        // A body without text is never truly empty: it holds the closing paragraph mark, and that
        // character has font id 0.
        QCOMPARE(body->m_strText, QStringLiteral("\r"));
        QCOMPARE(body->m_arrwFontDsr, QVector<quint16>{0});
        QCOMPARE(root.m_arrParaDescr.size(), 2);
        QCOMPARE(root.m_nPageWidth, 21000);
        // What was made up for the missing text must itself be storable, so the document is saved
        // and the result read again.
        QBuffer again;
        QVERIFY(root.SaveFile(&again));
        CDXDraTypesetArea reread;
        QVERIFY(loadBytes(reread, again.data()));
    } else if (check == QLatin1String("pageHeight")) {
        QCOMPARE(root.m_nPageHeight, 59400);
        QCOMPARE(root.m_arrFontDescr.size(), 1);
        QCOMPARE(root.m_arrParaDescr.size(), 1);
    } else if (check.startsWith(QLatin1String("page "))) {
        const QVector<qint32> read{root.m_nPageWidth, root.m_nPageHeight, root.m_nLeftMargin,
                                   root.m_nRightMargin, root.m_nTopMargin, root.m_nBottomMargin};
        QVector<qint32> expected;
        // The word "page " is five characters long. What follows is the six expected values in the
        // order of the vector above, separated by single spaces.
        for (const QString& value : check.mid(5).split(QLatin1Char(' ')))
            expected << value.toInt();
        QCOMPARE(read, expected);
        // The page is shown without overflowing its text's width and height.
        root.CalcLayout();
        // Layout works with the page less its margins, so a width above zero shows that the
        // bounded values leave a usable line, even for the page one unit high.
        QVERIFY(root.GetRootTextArea()->m_nWidth > 0);
    } else if (check == QLatin1String("slot")) {
        // Slot 2, stored behind the out-of-range slot 40, is the only one that may be filled. All
        // others must still be free, so the dropped item was not written into a neighbouring slot.
        for (int i = 0; i < CDXDraTypesetArea::kLevelCount; ++i)
            QCOMPARE(int(root.m_arrListLevel[i].m_nKind), i == 2 ? 1 : int(CItemDescr::FreeEntry));
        QCOMPARE(root.m_arrListLevel[2].m_strSymbol, QStringLiteral("%1)"));
    } else if (check == QLatin1String("old")) {
        // The head is read directly here, because LoadFile returns just a bool while the reason
        // for the refusal comes back in message. It has to name both the file's own version and
        // the oldest that can be read.
        QString message;
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(!root.LoadFileHead(&buffer, message));
        QVERIFY2(message.contains(QLatin1String("1.0.3.250")) && message.contains(QLatin1String("1.0.3.251")),
                 qPrintable(message));
    }
}

void tst_File::damagedDataLeavesDocument_data()
{
    addFlavourRows();
}

// Every cut of a saved document is refused, and the open document keeps
// its tables, page and media.
void tst_File::damagedDataLeavesDocument()
{
    // Cuts run from 0 bytes to one byte short of the whole, so they fall within heads, lengths,
    // strings and the end mark. The same open document takes all of them, so a change that a
    // refused load leaves behind would add up and be seen.
    QFETCH(bool, nlf);
    FlavourGuard guard;
    g_bNlfFileFlag = nlf;
    Sample source;
    const QByteArray bytes = saveToBytes(source.root);
    Sample open;
    for (int size = 0; size < bytes.size(); ++size) {
        QVERIFY2(!loadBytes(open.root, bytes.left(size)), qPrintable(QString::number(size)));
        QCOMPARE(open.root.m_arrFontDescr.size(), 2);
        QCOMPARE(open.root.m_arrParaDescr.size(), 2);
        QCOMPARE(open.root.m_nPageWidth, 21000);
        // Two items, the linked and the unlinked one. The file being read holds one, so a count of
        // one would mean its media had replaced the open document's before the load was refused.
        QCOMPARE(open.root.m_listEmbedHyperLinkMedia.size(), 2);
    }
}

namespace {

// A body of n paragraphs of mixed Chinese and Latin over several pages (0:
// the lesson with its fraction, table and drawing objects).
bool buildBody(CDXDraTypesetArea& root, int paragraphs)
{
    // Zero picks the lesson, which holds objects and a table. Any other number gives plain text
    // whose length can be chosen.
    if (paragraphs == 0)
        return buildLesson(root);
    root.NewFile();
    CDXTypesetArea* body = root.GetRootTextArea();
    if (!body)
        return false;
    QString text;
    for (int i = 0; i < paragraphs; ++i)
        text += QStringLiteral("第%1段：汉字与 Latin text 混排，the lines wrap and run on over several lines, "
                               "每段三四行。\r").arg(i + 1);
    // Text is set directly and not typed, which keeps 150 paragraphs quick. The arrays beside it
    // must then be filled by hand: one font id per character, all pointing at font 0.
    body->m_strText = text;
    body->m_arrwFontDsr = QVector<quint16>(text.size(), 0);
    // One run covers the text from start to end and uses paragraph format 0, so all the paragraphs
    // share it. Its end has to equal the text's length, or characters would be left without a
    // format.
    root.m_arrdwEndCharOfPara = {qint32(text.size())};
    root.m_arrwParaDsr = {0};
    // Works out lines and pages from the arrays set above. Without it the document would be saved
    // with the layout of the empty page that NewFile left.
    root.Typeset(DX_TYPESET_ALL, -1);
    return true;
}

// Where two roots' bodies differ, as loaded: text, font ids, objects,
// lines, paragraph runs and pages (empty: nowhere).
QString bodyDifference(CDXDraTypesetArea& a, CDXDraTypesetArea& b)
{
    // Returns at the first part that differs, so the answer names one place. The counts are
    // compared before the loops run, which keeps the indexes valid in both documents.
    CDXTypesetArea* x = a.GetRootTextArea();
    CDXTypesetArea* y = b.GetRootTextArea();
    if (!x || !y)
        return QStringLiteral("no body");
    if (x->m_strText != y->m_strText.str())
        return QStringLiteral("text");
    if (x->m_arrwFontDsr != y->m_arrwFontDsr.str())
        return QStringLiteral("font ids");
    if (x->m_arrEmbedObject.size() != y->m_arrEmbedObject.size())
        return QStringLiteral("objects");
    if (a.GetLineCount() != b.GetLineCount())
        return QStringLiteral("line count %1 / %2").arg(a.GetLineCount()).arg(b.GetLineCount());
    // End, position and height are all compared, since a line may break at the same character and
    // still sit elsewhere on the page.
    for (long i = 0; i < a.GetLineCount(); ++i)
        if (a.GetLineEnd(i) != b.GetLineEnd(i) || a.GetLineYPos(i) != b.GetLineYPos(i)
            || a.GetLineHeight(i) != b.GetLineHeight(i))
            return QStringLiteral("line %1").arg(i);
    if (a.m_arrwParaDsr != b.m_arrwParaDsr || a.m_arrdwEndCharOfPara.values() != b.m_arrdwEndCharOfPara.values())
        return QStringLiteral("paragraph runs");
    if (a.m_arrdwEndLineOfPage != b.m_arrdwEndLineOfPage)
        return QStringLiteral("pages");
    return QString();
}

} // namespace

void tst_File::loadIntoOpenDocument_data()
{
    QTest::addColumn<bool>("nlf");
    QTest::addColumn<int>("paragraphs");
    // Two flavours with three bodies give six rows. The number 0 stands for the lesson, as in
    // buildBody.
    for (bool nlf : {false, true}) {
        const char* flavour = nlf ? "windows-compatible" : "native";
        QTest::addRow("%s, lesson", flavour) << nlf << 0;
        QTest::addRow("%s, one paragraph", flavour) << nlf << 1;
        QTest::addRow("%s, several pages", flavour) << nlf << 150;
    }
}

// A file read into a document that is open already (holding another,
// longer or shorter, or this very file) gives the body a new document
// reads from it, and the same bytes again; a refused file leaves the open
// body as it was.
void tst_File::loadIntoOpenDocument()
{
    QFETCH(bool, nlf);
    QFETCH(int, paragraphs);
    FlavourGuard guard;
    g_bNlfFileFlag = nlf;
    CDXDraTypesetArea source;
    QVERIFY(buildBody(source, paragraphs));
    const QByteArray bytes = saveToBytes(source);
    // The reference: the same bytes read into a root that never held anything. Opening over
    // another document must give the same body as this.
    CDXDraTypesetArea fresh;
    QVERIFY(loadBytes(fresh, bytes));
    const QByteArray freshBytes = saveToBytes(fresh);

    CDXDraTypesetArea other;
    // The document opened first is never as long as the one read over it. For 150 paragraphs it is
    // shorter, with 40, and for one paragraph or the lesson it is longer, with 150, so leftovers
    // would show in both directions.
    QVERIFY(buildBody(other, paragraphs == 150 ? 40 : 150));
    const QByteArray otherBytes = saveToBytes(other);
    for (const char* before : {"another document", "this file"}) {
        CDXDraTypesetArea open;
        // Puts the document into its starting state, either the other file or the very file that
        // is read again in the next statement.
        QVERIFY(loadBytes(open, qstrcmp(before, "this file") == 0 ? bytes : otherBytes));
        QVERIFY2(loadBytes(open, bytes), before);
        const QString difference = bodyDifference(open, fresh);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(before, difference)));
        // The descriptor tables of a file read into an open document join
        // those it had; the body is written as the new document writes it.
        QVERIFY2(topBlocks(saveToBytes(open)).value(10) == topBlocks(freshBytes).value(10), before);

        // Three bytes less take away the end mark and the last byte before it, so nearly all of
        // the other document has been read by the time the load has to be refused.
        QVERIFY(!loadBytes(open, otherBytes.left(otherBytes.size() - 3)));
        const QString kept = bodyDifference(open, fresh);
        QVERIFY2(kept.isEmpty(), qPrintable(QStringLiteral("after a refused file: %1").arg(kept)));
        // Laying both out again shows that the arrays behind the lines agree too, and not just the
        // lines as they were read. From the second pass on, fresh holds a computed layout, so the
        // stored layout of the file must equal a computed one as well.
        open.Typeset(DX_TYPESET_ALL, -1);
        fresh.Typeset(DX_TYPESET_ALL, -1);
        const QString laidOut = bodyDifference(open, fresh);
        QVERIFY2(laidOut.isEmpty(), qPrintable(QStringLiteral("laid out: %1").arg(laidOut)));
    }
}

void tst_File::loadFromBufferPlace_data()
{
    QTest::addColumn<int>("prefix");
    // The numbers are passed on to QBuffer::open as they are. Zero leaves the device closed, so
    // that LoadFile has to open it.
    QTest::addColumn<int>("mode"); // QIODevice::OpenMode, 0: left closed
    QTest::addColumn<bool>("loads");
    QTest::newRow("closed") << 0 << 0 << true;
    QTest::newRow("open at the start") << 0 << int(QIODevice::ReadOnly) << true;
    // Seven bytes that belong to no document stand in front. A reader that went back to the start
    // of the device would meet them instead of the head and refuse the file.
    QTest::newRow("open past other bytes") << 7 << int(QIODevice::ReadOnly) << true;
    QTest::newRow("open for reading and writing") << 0 << int(QIODevice::ReadWrite) << true;
    QTest::newRow("open for writing only") << 0 << int(QIODevice::WriteOnly) << false;
}

// LoadFile reads from the buffer's place to its end, as readAll gives it.
void tst_File::loadFromBufferPlace()
{
    QFETCH(int, prefix);
    QFETCH(int, mode);
    QFETCH(bool, loads);
    Sample source;
    const QByteArray bytes = saveToBytes(source.root);
    QBuffer buffer;
    buffer.setData(QByteArray(prefix, 'x') + bytes);
    // The place is set after opening, since a closed device cannot be positioned and opening
    // starts at 0.
    if (mode != 0) {
        QVERIFY(buffer.open(QIODevice::OpenMode(mode)));
        QVERIFY(buffer.seek(prefix));
    }
    CDXDraTypesetArea expected;
    QVERIFY(loadBytes(expected, bytes));
    CDXDraTypesetArea root;
    // Reading from a device opened for writing makes Qt print a warning. It is expected here, and
    // ignoreMessage also fails the row if it does not appear.
    if (!loads)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("WriteOnly")));
    QCOMPARE(root.LoadFile(&buffer), loads);
    // Saving both documents and comparing the bytes takes in all that a file can hold, without a
    // list of fields.
    if (loads)
        QVERIFY(saveToBytes(root) == saveToBytes(expected));
}

void tst_File::paragraphNamePastItsRecord_data()
{
    addFlavourRows();
}

// A paragraph format whose name claims more bytes than its record holds is
// a damaged record: the document is refused, and the open one keeps its
// tables and text.
void tst_File::paragraphNamePastItsRecord()
{
    QFETCH(bool, nlf);
    FlavourGuard guard;
    g_bNlfFileFlag = nlf;
    Sample source;
    QByteArray bytes = saveToBytes(source.root);
    // The name "Body" of the second format, with its length field.
    const QByteArray name = nlf ? QByteArray("\x09" "Body", 5) : le32(8) + QByteArray("B\0o\0d\0y\0", 8);
    // Windows-compatible text starts with one byte, 2 * 4 + 1 = 9, followed by four Latin bytes.
    // Native text starts with a 32-bit byte count, 8, followed by UTF-16. The first literal is
    // split because "\x09Body" would take the B as another hex digit.
    const int at = bytes.indexOf(name);
    // The name must occur exactly once. Otherwise the change below might hit some other record and
    // the refusal would prove nothing about this one.
    QVERIFY(at > 0 && bytes.indexOf(name, at + 1) < 0);
    {
        // The unchanged bytes load, so the refusal further down comes from the changed length and
        // from nothing else in the file.
        CDXDraTypesetArea whole;
        QVERIFY(loadBytes(whole, bytes));
    }
    // Overwrites the length field with 200, which is 0xc8, in the same number of bytes. All other
    // positions and block lengths stay right, so the name is the one thing that does not fit.
    bytes.replace(at, nlf ? 1 : 4, nlf ? QByteArray("\xc8", 1) : le32(200));
    Sample open;
    const QString text = open.root.AsTypesetArea()->m_strText;
    QVERIFY(!loadBytes(open.root, bytes));
    QCOMPARE(open.root.m_arrFontDescr.size(), 2);
    QCOMPARE(open.root.m_arrParaDescr.size(), 2);
    QCOMPARE(open.root.m_arrParaDescr[1]->m_strText, QStringLiteral("Body"));
    QCOMPARE(open.root.AsTypesetArea()->m_strText, text);
    QCOMPARE(open.root.m_nPageWidth, 21000);
}

void tst_File::mediaBlock()
{
    CDXDraTypesetArea root;
    tagHyperLink link;
    tagEmbedHyperLinkMedia nameless;
    nameless.m_Data = "12";
    nameless.m_listLinks << &link;
    root.m_listEmbedHyperLinkMedia << nameless;
    // Count 1, name length 1 for the bare terminating zero, the zero, data size 2, then the data:
    // 01000000 0100 00 02000000 3132. A missing name is thus stored as an empty string with its
    // zero and not as length 0.
    QCOMPARE(topBlocks(saveToBytes(root))[20].toHex(), QByteArray(le32(1) + le16(1) + QByteArray(1, 0) + le32(2) + "12").toHex());
    CDXDraTypesetArea empty;
    // A document without media still writes the block, with a count of zero and nothing after it.
    QCOMPARE(topBlocks(saveToBytes(empty))[20].toHex(), le32(0).toHex());
}

void tst_File::deletedLinkedTextKeepsMedia_data()
{
    addFlavourRows();
}

// Two text ranges embed two targets; the first range's text is deleted.
// The saved body names the remaining target by its place in the saved
// media block, so a second save of the loaded file is the same file.
void tst_File::deletedLinkedTextKeepsMedia()
{
    QFETCH(bool, nlf);
    FlavourGuard guard;
    g_bNlfFileFlag = nlf;
    CDXDraTypesetArea root;
    root.m_arrFontDescr << new CFontDescr;
    root.m_arrParaDescr << new CParaDescr;
    QVERIFY(root.InsertText("first second", 0));
    // Makes an embedded link over the characters from start up to, but not including, end. It goes
    // into the document's list before the data is attached, and the pointer is returned so that
    // the test can ask for the link's media later.
    auto link = [&root](qint32 start, qint32 end, const QByteArray& data, const QString& name) {
        auto* l = new tagHyperLink;
        l->m_nKind = tagHyperLink::EmbeddedLink;
        l->m_nStart = start;
        l->m_nEnd = end;
        l->m_strTarget = QStringLiteral("/media/clip.") + name;
        root.m_listHyperLink << l;
        root.AttachEmbedHyperLinkData(l, data, name);
        return l;
    };
    link(0, 5, QByteArray("AAAA"), QStringLiteral("wav"));
    tagHyperLink* kept = link(6, 12, QByteArray("BB\0BBB", 6), QStringLiteral("mp3"));
    root.m_pCurTypesetArea = &root;
    // The selection from 0 to 6 takes "first " with its space, and so the whole range of the first
    // link. The second link moves from 6 to 0 along with its text.
    root.m_nBlockStart = 0;
    root.m_nCaretPos = 6;
    root.DeleteSelection();
    QCOMPARE(root.m_strText, QStringLiteral("second\r"));
    QCOMPARE(root.m_listHyperLink.size(), 1);

    const QByteArray first = saveToBytes(root);
    QVERIFY(!first.isEmpty());
    // The first four bytes of the media block are the count. The target of the deleted text must
    // not be stored, though the open document may still need it for undo.
    QCOMPARE(topBlocks(first)[20].left(4).toHex(), le32(1).toHex());
    // The open document still finds the target of the link that stayed.
    const int live = root.GetEmbedHyperLinkMedia(kept);
    // In the open document the place of the item is looked up and not assumed, as it need not be
    // the place the item has in the file.
    QVERIFY(live >= 0);
    QCOMPARE(root.m_listEmbedHyperLinkMedia[live].m_Data, QByteArray("BB\0BBB", 6));

    CDXDraTypesetArea loaded;
    QVERIFY(loadBytes(loaded, first));
    QCOMPARE(loaded.m_listHyperLink.size(), 1);
    const int media = loaded.GetEmbedHyperLinkMedia(loaded.m_listHyperLink[0]);
    // In the file the remaining item stands alone, so the link must name place 0. Had the body
    // kept a place from the list before the deletion, the lookup would miss it.
    QCOMPARE(media, 0);
    QCOMPARE(loaded.m_listEmbedHyperLinkMedia.size(), 1);
    QCOMPARE(loaded.m_listEmbedHyperLinkMedia[0].m_Data, QByteArray("BB\0BBB", 6));
    QCOMPARE(loaded.m_listEmbedHyperLinkMedia[0].m_strName, QStringLiteral("mp3"));
    const QByteArray second = saveToBytes(loaded);
    QCOMPARE(second.toHex(), first.toHex());

    // Undoing the deletion brings the first link back with its target.
    root.OnUndo();
    QCOMPARE(root.m_listHyperLink.size(), 2);
    for (tagHyperLink* l : qAsConst(root.m_listHyperLink)) {
        const int i = root.GetEmbedHyperLinkMedia(l);
        QVERIFY2(i >= 0, qPrintable(l->m_strTarget));
        // Undo moves the second link back to 6, so a start of 0 again means the first link, with
        // the four bytes "AAAA". The other must still have its six bytes, which shows that the two
        // did not swap targets.
        QCOMPARE(root.m_listEmbedHyperLinkMedia[i].m_Data.size(), l->m_nStart == 0 ? 4 : 6);
    }
}

void tst_File::hyperLinkStringCutShort_data()
{
    QTest::addColumn<bool>("nlf");
    QTest::addColumn<QString>("cut"); // the string whose length claims more than its record holds
    for (const bool nlf : {false, true}) {
        const char* flavour = nlf ? "windows-compatible" : "native";
        // Two flavours times four strings give eight rows. The first word of the name tells whose
        // link is damaged, which decides between a refused document and a lost link.
        for (const char* cut : {"text target", "text second", "object target", "object second"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(cut), QLatin1String(flavour))))
                << nlf << QString::fromLatin1(cut);
    }
}

// A text range and a rectangle each link to a path; one link's target or
// second text claims more than its record holds. A damaged text link
// refuses the document, and the open one keeps its links. A damaged link of
// an object is a damaged object record: the object is read as far as its
// record goes, without the link.
void tst_File::hyperLinkStringCutShort()
{
    QFETCH(bool, nlf);
    QFETCH(QString, cut);
    FlavourGuard guard;
    g_bNlfFileFlag = nlf;
    Sample source(QStringLiteral("see the map"));
    auto* link = new tagHyperLink;
    link->m_nKind = tagHyperLink::PathLink;
    // Characters 8 up to 11 of "see the map" are the word "map".
    link->m_nStart = 8;
    link->m_nEnd = 11;
    link->m_strTarget = QStringLiteral("maps/china.png");
    link->m_strSecond = QStringLiteral("map of china");
    source.root.m_listHyperLink << link;
    // The pointer owns the object until the cast has been checked, as QVERIFY would otherwise
    // leave the function without freeing it. After release() the object belongs to the document's
    // list.
    std::unique_ptr<CDrawObject> made(DXCreateDrawObject(100));
    auto* rectangle = dynamic_cast<CGeometryObject*>(made.get());
    QVERIFY(rectangle);
    made.release();
    rectangle->m_pParent = &source.root;
    rectangle->SetTextRelation(0x40);
    rectangle->m_pHyperLink = new tagHyperLink;
    rectangle->m_pHyperLink->m_nKind = tagHyperLink::PathLink;
    rectangle->m_pHyperLink->m_strTarget = QStringLiteral("lessons/next.dvx");
    rectangle->m_pHyperLink->m_strSecond = QStringLiteral("next lesson");
    source.root.m_arrFloatObject << rectangle;
    QByteArray bytes = saveToBytes(source.root);
    {
        // Both links must come back from the unchanged bytes first. Otherwise the missing link
        // later on could be one that had never been written.
        CDXDraTypesetArea whole;
        QVERIFY(loadBytes(whole, bytes));
        QCOMPARE(whole.m_listHyperLink.size(), 1);
        QCOMPARE(whole.m_listHyperLink[0]->m_strSecond, QStringLiteral("map of china"));
        auto* read = dynamic_cast<CGeometryObject*>(whole.m_arrFloatObject.value(0));
        QVERIFY(read && read->m_pHyperLink);
        QCOMPARE(read->m_pHyperLink->m_strSecond, QStringLiteral("next lesson"));
    }
    // Takes the text of the chosen string from the source document, so the search below looks for
    // exactly what was saved.
    const QString text = cut == QLatin1String("text target")    ? link->m_strTarget
                         : cut == QLatin1String("text second")  ? link->m_strSecond
                         : cut == QLatin1String("object target") ? rectangle->m_pHyperLink->m_strTarget
                                                                 : rectangle->m_pHyperLink->m_strSecond;
    QByteArray stored;
    // Rebuilds the stored form of the string with its length. "maps/china.png" has 14 letters, so
    // its length is the single byte 29 in the Windows-compatible flavour and the 32-bit number 28
    // in the native one. All four strings are short enough for the one-byte form and hold Latin
    // letters only.
    if (nlf) {
        stored = QByteArray(1, char(2 * text.size() + 1)) + text.toLatin1();
    } else {
        stored = le32(quint32(2 * text.size()));
        for (QChar c : text)
            stored += le16(c.unicode());
    }
    const int at = bytes.indexOf(stored);
    // All four strings differ, and each must be found once with its length, so the change reaches
    // the string the row names.
    QVERIFY(at > 0 && bytes.indexOf(stored, at + 1) < 0);
    // The string now claims 200 bytes, more than the rest of its record.
    bytes.replace(at, nlf ? 1 : 4, nlf ? QByteArray("\xc8", 1) : le32(200));

    Sample open(QStringLiteral("kept"));
    auto* kept = new tagHyperLink;
    kept->m_nKind = tagHyperLink::PathLink;
    kept->m_nStart = 0;
    kept->m_nEnd = 4;
    kept->m_strTarget = QStringLiteral("kept.png");
    open.root.m_listHyperLink << kept;
    // An object's record can be given up from the link on, because its length tells where the next
    // one starts. The document loads, the text link is intact and the rectangle keeps its place,
    // just without a link.
    if (cut.startsWith(QLatin1String("object"))) {
        QVERIFY(loadBytes(open.root, bytes));
        QCOMPARE(open.root.m_listHyperLink.size(), 1);
        QCOMPARE(open.root.m_listHyperLink[0]->m_strTarget, QStringLiteral("maps/china.png"));
        auto* read = dynamic_cast<CGeometryObject*>(open.root.m_arrFloatObject.value(0));
        QVERIFY(read);
        QCOMPARE(read->GetRect(), rectangle->GetRect());
        QVERIFY2(!read->m_pHyperLink, "no link from a damaged record");
        return;
    }
    // A text link belongs to the body itself, so its damage refuses the whole file, and nothing of
    // the file, not even the rectangle, may reach the open document.
    QVERIFY(!loadBytes(open.root, bytes));
    QCOMPARE(open.root.m_strText, QStringLiteral("kept\r"));
    QCOMPARE(open.root.m_listHyperLink.size(), 1);
    QCOMPARE(open.root.m_listHyperLink[0]->m_strTarget, QStringLiteral("kept.png"));
    QVERIFY(open.root.m_arrFloatObject.isEmpty());
}

void tst_File::damagedObjectListLeavesDocument_data()
{
    // The flavour comes from the suffix through Save and Load, so the rows name a file and not a
    // flag. Two files, three lists and three kinds of damage give 18 rows.
    QTest::addColumn<QString>("file"); // its name picks the flavour
    QTest::addColumn<int>("relation"); // the list the group stands in
    QTest::addColumn<QString>("damage");
    const struct
    {
        const char* name;
        int relation;
    } lists[] = {{"in front of the text", 0x40}, {"behind the text", 0x80}, {"wrapped by the text", 0x30}};
    // none: the file as written; count: the list's derive links claim more
    // entries than their record holds; loop: the group is named a member of
    // itself.
    for (const char* file : {"doc.nlf", "doc.dvx"})
        for (const auto& list : lists)
            for (const char* damage : {"none", "count", "loop"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(damage), QLatin1String(list.name), QLatin1String(file))))
                        << QString::fromLatin1(file) << list.relation << QString::fromLatin1(damage);
}

// A group of two rectangles stands in one of the body's lists of floating
// objects, its members named by the list's derive links. Saved whole, the
// document opens with the group and its members as they were. With the
// links damaged the list is a damaged one: the document is refused, the
// user is told, and the open document keeps its text and objects.
void tst_File::damagedObjectListLeavesDocument()
{
    QFETCH(QString, file);
    QFETCH(int, relation);
    QFETCH(QString, damage);
    FlavourGuard guard;
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    Sample source(QStringLiteral("two rectangles"));
    // The relation picks one of the body's object lists, and the objects below must carry the same
    // relation as the list they are put in.
    QVector<CDrawObject*>* list = source.root.GetObjectList(quint8(relation));
    QVERIFY(list);
    // Creates an object, gives it a parent, relation and place, and appends it to the list under
    // test. A null result means that it could not be made or is no geometry object, which the
    // check after the three calls catches.
    auto add = [&](int id, QRect rect) {
        CDrawObject* object = DXCreateDrawObject(id);
        if (object) {
            object->m_pParent = &source.root;
            object->SetTextRelation(quint8(relation));
            object->m_nX = rect.x();
            object->m_nY = rect.y();
            object->m_nWidth = rect.width();
            object->m_nHeight = rect.height();
            list->append(object);
        }
        return dynamic_cast<CGeometryObject*>(object);
    };
    CGeometryObject* first = add(100, QRect(1000, 1000, 2000, 1000));
    CGeometryObject* second = add(100, QRect(4000, 1500, 1000, 1000));
    // The group's rectangle encloses both members: x from 1000 to 5000 and y from 1000 to 2500. It
    // is appended last, so it stands at place 2 behind the members at 0 and 1.
    auto* group = dynamic_cast<CGeometryCombo*>(add(999, QRect(1000, 1000, 4000, 1500)));
    QVERIFY(first && second && group);
    // Joining the group does not take the members out of the list. All three objects stay in it
    // and the derive links tell who belongs to whom.
    QVERIFY(group->AddMember(first) && group->AddMember(second));
    QString name = path;
    QVERIFY(source.root.Save(name));
    QByteArray bytes;
    {
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        bytes = saved.readAll();
    }
    // The links have to be in the file before they can be damaged. A position of 0 is ruled out as
    // well, since the head stands there.
    const int at = MemberLinks::find(bytes);
    QVERIFY(at > 0);
    MemberLinks::damage(bytes, at, damage);
    if (damage != QLatin1String("none")) {
        // The file object lives in this block so that it is closed, and its data written out,
        // before Load opens the same path.
        QFile changed(path);
        QVERIFY(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
        changed.write(bytes);
    }

    if (damage == QLatin1String("none")) {
        CDXDraTypesetArea read;
        QVERIFY(read.Load(name));
        QVERIFY(g_messages.isEmpty());
        const QVector<CDrawObject*>* readList = read.GetObjectList(quint8(relation));
        QVERIFY(readList && readList->size() == 3);
        auto* readGroup = dynamic_cast<CGeometryCombo*>(readList->at(2));
        QVERIFY(readGroup);
        QCOMPARE(readGroup->Members().size(), 2);
        // The pointers are compared, not the contents: a member must be the very object in the
        // list. A second copy would be drawn twice and go its own way when moved.
        QCOMPARE(readGroup->Members().at(0), readList->at(0));
        QCOMPARE(readGroup->Members().at(1), readList->at(1));
        QCOMPARE(readList->at(0)->GetRect(), first->GetRect());
        QCOMPARE(readList->at(1)->GetRect(), second->GetRect());
        QCOMPARE(read.m_strText, QStringLiteral("two rectangles\r"));
        return;
    }
    Sample open(QStringLiteral("kept"));
    CDrawObject* kept = DXCreateDrawObject(100);
    QVERIFY(kept);
    kept->m_pParent = &open.root;
    kept->SetTextRelation(0x40);
    open.root.m_arrFloatObject << kept;
    QVERIFY(!open.root.Load(name));
    // One message, no more, and it has to name the path, so that the user knows which file was
    // refused.
    QCOMPARE(g_messages.size(), 1);
    QVERIFY2(g_messages[0].contains(path), qPrintable(g_messages[0]));
    QCOMPARE(open.root.m_strText, QStringLiteral("kept\r"));
    // The same pointer must still be there, so the open list was neither emptied nor rebuilt while
    // the damaged one was being read.
    QCOMPARE(open.root.m_arrFloatObject, QVector<CDrawObject*>{kept});
    QVERIFY(open.root.m_arrBackObject.isEmpty());
    QVERIFY(open.root.m_arrAroundObject.isEmpty());
    QCOMPARE(open.root.m_arrFontDescr.size(), 2);
    QCOMPARE(open.root.m_nPageWidth, 21000);
}

void tst_File::invalidMarksRepaired_data()
{
    QTest::addColumn<bool>("nlf");
    QTest::addColumn<bool>("globalLast");
    // The faults are bits and can be added: the row "both" passes 3 and sets the two kinds in one
    // body.
    QTest::addColumn<int>("faults"); // 1 font ids, 2 object mark
    QTest::newRow("font ids, native") << false << false << 1;
    QTest::newRow("font ids, windows-compatible") << true << false << 1;
    // With the tables last, the number of fonts is not known while the body is read. The ids can
    // be checked only once all blocks are in.
    QTest::newRow("font ids, font table after the body") << false << true << 1;
    QTest::newRow("object mark, native") << false << false << 2;
    QTest::newRow("object mark, windows-compatible") << true << false << 2;
    QTest::newRow("both") << false << false << 3;
}

// A body naming a font the table does not hold, or an object that is not
// there, is repaired on reading: font 0, and the object mark dropped.
void tst_File::invalidMarksRepaired()
{
    QFETCH(bool, nlf);
    QFETCH(bool, globalLast);
    QFETCH(int, faults);
    FlavourGuard guard;
    g_bNlfFileFlag = nlf;
    Sample source(QStringLiteral("abcd"));
    // A reference into the document, so the values written below are the ones that get saved.
    // There are five ids: four letters and the closing paragraph mark.
    auto &ids = source.root.m_arrwFontDsr;
    QCOMPARE(ids.size(), 5);
    // Font 1 exists and has to survive the repair. A reader that reset all ids to 0 would fail
    // here.
    ids[0] = 1;
    if (faults & 1) {
        ids[1] = 2;      // past the two fonts
        ids[2] = 0x7FF0; // far past them
    }
    // The top bit tells an object mark from a font id. The low bits name object 4 while the body
    // has no objects at all.
    if (faults & 2)
        ids[3] = 0x8000 | 4; // no object
    QByteArray bytes = saveToBytes(source.root);
    if (globalLast) {
        // Writes the same payloads in the order body, media, tables. They are taken out unchanged,
        // so nothing but the order differs.
        const QMap<quint16, QByteArray> parts = topBlocks(bytes);
        bytes = head() + block(10, parts[10]) + block(20, parts[20]) + block(2, parts[2]) + le16(0);
    }

    CDXDraTypesetArea loaded;
    QVERIFY(loadBytes(loaded, bytes));
    QCOMPARE(loaded.m_arrFontDescr.size(), 2);
    QCOMPARE(loaded.m_strText, QStringLiteral("abcd\r"));
    // Letters keep their place and just the id is put right: the bad ones become 0 and the
    // paragraph mark keeps its own. The text checked above still has all five characters, so
    // dropping an object mark removes no letter.
    QCOMPARE(loaded.m_arrwFontDsr, (QVector<quint16>{1, 0, 0, 0, ids[4]}));
    // What is written again is what was read.
    CDXDraTypesetArea again;
    QVERIFY(loadBytes(again, saveToBytes(loaded)));
    QCOMPARE(again.m_arrwFontDsr, loaded.m_arrwFontDsr);
}

void tst_File::versionText_data()
{
    QTest::addColumn<quint32>("version");
    QTest::addColumn<QString>("text");
    // The rows fit this split of the digits: 16301100 gives 16 - 4 = 12, then 3, then 0, then 11
    // and 00, written side by side without padding as 110. In the same way 5032501 gives 1, 0, 3
    // and 25 with 1.
    QTest::newRow("current") << quint32(16301100) << "12.3.0.110";
    QTest::newRow("oldest read") << quint32(5032501) << "1.0.3.251";
    QTest::newRow("refused") << quint32(5032500) << "1.0.3.250";
    // The first part is unsigned: 1 - 4 wraps round to 4294967293. The last two parts are both 0
    // and appear as "00".
    QTest::newRow("below the offset wraps") << quint32(1000000) << "4294967293.0.0.00";
}

void tst_File::versionText()
{
    QFETCH(quint32, version);
    QFETCH(QString, text);
    QCOMPARE(VersionNumberToString(version), text);
}

void tst_File::saveToPath()
{
    FlavourGuard guard;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The suffix is in capitals, so picking the flavour by name has to ignore case.
    QString path = dir.filePath(QStringLiteral("doc.NLF"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // If the save wrote over the old file without cutting it, the tail of these 20000 bytes
        // would remain and the comparison with the bytes saved in memory would fail.
        old.write(QByteArray(20000, 'x')); // longer than the document
    }
    // Stands for the leftover of an interrupted save under the name used for the temporary file.
    // The save has to cope with it and leave none behind.
    QFile stale(path + QStringLiteral(".~tmp"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    Sample sample;
    QVERIFY(sample.root.Save(path));
    QVERIFY2(!g_bNlfFileFlag, "the flavour is the file's for the save only");
    {
        // The name picked the Windows-compatible flavour.
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QBuffer windows;
        // The scope sets the flavour for this block, so the second save writes the same form as
        // the one to the path, which chose it by name.
        const CDXFlavourScope nlf(true);
        QVERIFY(sample.root.SaveFile(&windows));
        QCOMPARE(saved.readAll(), windows.data());
    }
    QVERIFY(!QFile::exists(path + QStringLiteral(".~tmp")));
    QCOMPARE(sample.root.m_strPathName, path);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("doc.NLF")});
    // The flag is native on purpose while the file is not: Load has to take the flavour from the
    // name and put the flag back afterwards.
    g_bNlfFileFlag = false;
    CDXDraTypesetArea loaded;
    QVERIFY(loaded.Load(path));
    QVERIFY(!g_bNlfFileFlag);
    QCOMPARE(loaded.m_arrFontDescr.size(), 2);
    QCOMPARE(loaded.m_arrFontDescr[1]->m_Font.family(), sample.root.m_arrFontDescr[1]->m_Font.family());
    QCOMPARE(loaded.m_strPathName, path);
    QVERIFY(g_messages.isEmpty());

    QString broken = dir.filePath(QStringLiteral("broken.dvx"));
    QFile bad(broken);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a document");
    bad.close();
    // Not even a head is there. The load fails with exactly one message, and since the list was
    // still empty just above, that message comes from this file.
    QVERIFY(!loaded.Load(broken));
    QCOMPARE(g_messages.size(), 1);
    QVERIFY2(g_messages[0].contains(broken), qPrintable(g_messages[0]));
}

void tst_File::refusedSaveKeepsTarget_data()
{
    QTest::addColumn<bool>("folder");
    // The superuser may write a read-only file: that row skips for him, the
    // folder refuses everyone.
    QTest::newRow("read-only file") << false;
    QTest::newRow("folder in the file's place") << true;
}

void tst_File::refusedSaveKeepsTarget()
{
    QFETCH(bool, folder);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("locked.dvx"));
    // A folder with a file in it stands where the document should go. It cannot be replaced by a
    // file, so the save must fail for any user.
    if (folder)
        QVERIFY(QDir().mkpath(path));
    QFile file(folder ? path + QStringLiteral("/lesson.dvx") : path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    if (!folder) {
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
        // Permissions do not stop the superuser, so the refusal this row waits for would not
        // happen. Skipping is decided by what this user may do and not by who he is.
        if (QFileInfo(path).isWritable())
            QSKIP("this user may write a read-only file");
    }
    Sample sample;
    // The refusal must leave four things as they were: the old contents, the document's own path
    // name, the kind of entry at the path and the folder around it. The checks below go through
    // them.
    QVERIFY(!sample.root.Save(path));
    QCOMPARE(g_messages.size(), 1);
    QVERIFY2(g_messages[0].contains(path), qPrintable(g_messages[0]));
    QVERIFY2(sample.root.m_strPathName.isEmpty(), "the document is not that file");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
    QCOMPARE(QFileInfo(path).isDir(), folder);
    // Nothing of the attempt is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("locked.dvx")});
}

void tst_File::saveImagePath()
{
    QTemporaryDir dir;
    // Save goes by the suffix here too: a picture suffix, in any case, writes an image of the
    // document and not the document itself.
    QString path = dir.filePath(QStringLiteral("page.JPEG"));
    Sample sample;
    QVERIFY(sample.root.Save(path));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QVERIFY(!reader.read().isNull());
    QString nowhere = dir.filePath(QStringLiteral("missing/page.jpg"));
    QVERIFY2(!sample.root.Save(nowhere), "an image that was not written is reported");
    // One message in all, from the second save, so the first one was silent.
    QCOMPARE(g_messages.size(), 1);
}

void tst_File::unstorableCharacters()
{
    Sample sample;
    sample.root.m_arrParaDescr[1]->m_strText = QStringLiteral("ok \u4e2d \u0e01\u0e01 \U0001F600 \u20ac?");
    const QString listed = sample.root.GetNlfUnstorableChars();
    QVERIFY2(listed.contains(QChar(0x0e01)), qPrintable(listed));
    QVERIFY(listed.contains(QStringLiteral("\U0001F600")));
    QCOMPARE(listed.count(QChar(0x0e01)), 1);
    QVERIFY(!listed.contains(QChar(0x4e2d)));
    QVERIFY(!listed.contains(QLatin1Char('?')));
}

void tst_File::typedAndInsertedTextComesBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("native") << QStringLiteral("lesson.dvx");
    QTest::newRow("windows-compatible") << QStringLiteral("lesson.nlf");
}

// Every palette symbol, letters GBK has no form for and tone letters, saved
// to a file and opened again: the same characters in the same fonts.
void tst_File::typedAndInsertedTextComesBack()
{
    QFETCH(QString, name);
    FlavourGuard guard;
    QTemporaryDir dir;
    QString path = dir.filePath(name);
    QString text;
    QVector<quint16> fonts;
    {
        // The first document is gone before the file is opened, so the comparison rests on the
        // copied text and font ids and on what the file holds.
        CDXDraTypesetArea root;
        root.NewFile();
        root.CalcLayout();
        // OnChar and InsertMathSymbol work on the current area, so the body has to be made current
        // before the first letter.
        root.m_pCurTypesetArea = root.GetRootTextArea();
        // Goes through 16-bit units, so the emoji arrives as two calls, one for each half of its
        // pair, as it may do from a keyboard.
        for (QChar c : QString::fromUtf8("✓กǹḿ😀 lǜ nǚ ǎ\u00a3 "))
            root.OnChar(c);
        for (const tagMathSymbolRef& symbol : SymbolIDRefArr())
            root.InsertMathSymbol(symbol.wID);
        CDXTypesetArea* area = root.GetRootTextArea();
        // The typed string has 16 units, the emoji counting as two, and the paragraph mark makes
        // 17. Each palette symbol adds exactly one more, so a symbol that was not inserted shows
        // here and not after loading.
        QCOMPARE(area->m_strText.size(), 17 + SymbolIDRefArr().size());
        text = area->m_strText;
        fonts = area->m_arrwFontDsr;
        QVERIFY(root.Save(path));
    }
    CDXDraTypesetArea loaded;
    QVERIFY(loaded.Load(path));
    CDXTypesetArea* area = loaded.GetRootTextArea();
    QCOMPARE(area->m_strText, text);
    QCOMPARE(area->m_arrwFontDsr, fonts);
    QVERIFY(g_messages.isEmpty());
}

void tst_File::lessonSavedAgainIsSame_data()
{
    addFlavourRows();
}

// A lesson with objects in and beside the text, text in a second font and
// letters GBK has no form for (record 1016), saved, opened and saved
// again: the same bytes, and the same text and fonts.
void tst_File::lessonSavedAgainIsSame()
{
    QFETCH(bool, nlf);
    FlavourGuard guard;
    g_bNlfFileFlag = nlf;
    CDXDraTypesetArea root;
    QVERIFY(buildLesson(root));
    CDXTypesetArea* body = root.GetRootTextArea();
    root.m_pCurTypesetArea = body;
    // Typing starts in front of the lesson's own text, so the objects and the table behind it move
    // and their positions are stored anew.
    body->m_nCaretPos = 0;
    for (QChar c : QString::fromUtf8("✓กǹ😀 lǜ £ "))
        root.OnChar(c);
    CFontDescr bold(*root.m_arrFontDescr.at(0));
    bold.m_Font.setBold(true);
    // The range lies within the typed letters, so characters that GBK lacks also carry the second
    // font. A check further down makes sure that the font id really changed.
    QVERIFY(body->SetFont(1, 6, &bold));
    root.Typeset(DX_TYPESET_ALL, -1);
    const QByteArray saved = saveToBytes(root);
    QVERIFY(!saved.isEmpty());

    // A face this machine lacks is named by its stand-in once read: the
    // file read once is the one that must come back byte for byte.
    CDXDraTypesetArea opened;
    QVERIFY(loadBytes(opened, saved));
    const QByteArray first = saveToBytes(opened);
    CDXDraTypesetArea loaded;
    QVERIFY(loadBytes(loaded, first));
    CDXTypesetArea* back = loaded.GetRootTextArea();
    QCOMPARE(back->m_strText, body->m_strText);
    QCOMPARE(back->m_arrwFontDsr, body->m_arrwFontDsr);
    QCOMPARE(back->m_arrEmbedObject.size(), body->m_arrEmbedObject.size());
    // Guards the comparison above it: if the bold font had not been applied, both documents would
    // agree on font 0 and prove nothing.
    QVERIFY(body->m_arrwFontDsr.at(1) != 0);
    const QByteArray again = saveToBytes(loaded);
    // Finds the first differing byte, as in roundTrip, so that a failure tells where in the file
    // to look.
    int diff = 0;
    while (diff < qMin(again.size(), first.size()) && again[diff] == first[diff])
        ++diff;
    QVERIFY2(again == first, qPrintable(QStringLiteral("first difference at %1 of %2 / %3 bytes").arg(diff)
        .arg(first.size()).arg(again.size())));
}

void tst_File::groupFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shapes.DGO"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(50000, 'x')); // a longer old file leaves no tail
    }
    QVERIFY(writeGroupSample(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Reads the head and leaves the buffer behind it. That position is where the blocks start, and
    // it is used below both to split the file and to add up its length.
    QVERIFY(DXReadObjectGroupHead(&buffer));
    // The mark has 19 letters and a zero, so its length is 20 and the record 26 bytes. Unlike a
    // document, a group file starts with the mark record itself, without an outer head block.
    QCOMPARE(bytes.left(26).toHex(), QByteArray(le16(101) + le32(20) + "Norlith ObjectGroup" + QByteArray(1, 0)).toHex());
    const QMap<quint16, QByteArray> parts = topBlocks(bytes.mid(int(buffer.pos())));
    QCOMPARE(parts.keys(), (QList<quint16>{2, 1031}));
    QVERIFY2(bytes.endsWith(le16(0)), "the file ends with its end mark");
    // Adds up the head, six bytes plus payload for each block and two for the end mark. The sum
    // must be the file's size, so nothing of the 50000 old bytes is left between or behind the
    // blocks.
    int tail = int(buffer.pos());
    for (const QByteArray& part : parts)
        tail += 6 + part.size();
    QCOMPARE(tail + 2, bytes.size());
    QVERIFY2(!topBlocks(parts[2]).contains(103), "no page setup in a group file");
    // Object list: four objects, then the member list of the group.
    const QByteArray list = parts[1031];
    int pos = 0, objects = 0;
    QByteArray members;
    // Walked by hand because tag 1036 occurs once per object, and the map that topBlocks returns
    // would keep just the last of them.
    while (pos + 2 <= list.size()) {
        const quint16 tag = qFromLittleEndian<quint16>(list.constData() + pos);
        if (tag == 0)
            break;
        const quint32 length = qFromLittleEndian<quint32>(list.constData() + pos + 2);
        if (tag == 1036)
            ++objects;
        if (tag == 1037)
            members = list.mid(pos + 6, int(length));
        pos += 6 + int(length);
    }
    QCOMPARE(objects, 4);
    // One group in the list. The two threes are the group's own place, behind its members, and its
    // number of members, and then come their places 0, 1 and 2. That makes 4 + 4 + 2 + 12 = 22
    // bytes.
    QCOMPARE(members.toHex(), QByteArray(le32(1) + le32(3) + le16(3) + le32(0) + le32(1) + le32(2)).toHex());
}

void tst_File::groupFileName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    // A suffix that matches in any mix of case is left as typed. Otherwise .DGO is added, and a
    // different suffix such as .png stays in front of it and is not replaced.
    QTest::newRow("upper case kept") << "/tmp/a.DGO" << "/tmp/a.DGO";
    QTest::newRow("lower case kept") << "/tmp/a.dgo" << "/tmp/a.dgo";
    QTest::newRow("mixed case kept") << "/tmp/a.DgO" << "/tmp/a.DgO";
    QTest::newRow("no suffix") << "/tmp/a" << "/tmp/a.DGO";
    QTest::newRow("other suffix") << "/tmp/a.png" << "/tmp/a.png.DGO";
}

void tst_File::groupFileName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QCOMPARE(DXGroupFileName(chosen), saved);
}

void tst_File::groupFileNotCreated()
{
    QTemporaryDir dir;
    // The folders on the way do not exist and are not created: the save gives false and one
    // message.
    QVERIFY(!writeGroupSample(dir.filePath(QStringLiteral("no/such/dir/x.DGO"))));
    QCOMPARE(g_messages.size(), 1);
}

void tst_File::previewOfEmptyDocument()
{
    CDXDraTypesetArea root;
    QRect zone;
    // Without content the zone falls back to a fixed square from 10 to 100, so a preview is never
    // of no size.
    QCOMPARE(root.CalcZoneInContent(zone), QRect(QPoint(10, 10), QPoint(100, 100)));
    QBuffer buffer;
    QVERIFY(root.SaveAsImageFile(&buffer));
    // The buffer came in closed and must go out closed, which also makes sure that its data is
    // complete before it is read.
    QVERIFY(!buffer.isOpen());
    QImage image;
    QVERIFY(image.loadFromData(buffer.data(), "PNG"));
    // The square runs from 10 to 100, so its side is 90 units, converted at the document's own
    // zoom.
    const long side = root.MMToPixel(90L);
    QCOMPARE(image.size(), QSize(int(side), int(side)));
    QVERIFY(buffer.data().startsWith("\x89PNG"));
    // A null device is answered with false and not used.
    QVERIFY(!root.SaveAsImageFile(nullptr));
    QBuffer open;
    QVERIFY(open.open(QIODevice::WriteOnly));
    QVERIFY(root.SaveAsImageFile(&open));
    QVERIFY2(!open.isOpen(), "an open device is written and closed");
    QVERIFY(!open.data().isEmpty());
}

// A zone taller than one painting pass is rendered whole, its last rows
// included, and the view state comes back unchanged.
void tst_File::tallZoneInStrips()
{
    CDXDraTypesetArea root;
    // Zoom, scroll position, page height and margin are given unusual values, since the rendering
    // changes the view while it works. Values equal to the defaults would hide a state that was
    // reset instead of restored.
    root.m_dZoom = 1.5;
    root.m_nScrollY = 77;
    root.m_nPageHeight = 29700;
    root.m_nLeftMargin = 300;
    const QRect rect(QPoint(0, 0), QPoint(1000, 400000)); // about 11300 pixels
    // The mark covers just the last 1000 of 400000 units, about 28 pixel rows, so it is drawn by
    // the last painting pass.
    CMarkObject mark(&root, QRect(QPoint(0, 399000), QPoint(1000, 400000)));
    const QImage image = root.RenderRectToImage(rect, &mark, 1.0, 0);
    QVERIFY(!image.isNull());
    // MMToPixel answers at the zoom of 1.5, while the picture is asked for at scale 1.0. Hence the
    // division by 1.5, and the 0.5 rounds to the nearest pixel.
    QCOMPARE(image.height(), int(root.MMToPixel(400000L) * 1.0 / 1.5 + 0.5));
    // Three rows from the end lies within the mark and has to be red. Row 10 is far above it and
    // must still be transparent, so the mark was not repeated in an earlier strip.
    QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() - 3)), QColor(Qt::red));
    QCOMPARE(qAlpha(image.pixel(image.width() / 2, 10)), 0);
    QCOMPARE(root.m_dZoom, 1.5);
    QCOMPARE(root.m_nScrollY, qint64(77));
    QCOMPARE(root.m_nPageHeight, 29700);
    QCOMPARE(root.m_nLeftMargin, 300);
    // The pointer is shared by all roots, so one left set after a rendering would reach the next
    // document drawn.
    QVERIFY(!CDXDraTypesetArea::m_prcMeta);
}

void tst_File::pictureResolution_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("width");
    // The zone is 2540 units wide, which is 25.4 mm or one inch, so the width in pixels equals the
    // resolution.
    QTest::newRow("72 dpi") << "a.png" << "" << 72 << true << 72;
    QTest::newRow("300 dpi") << "b.png" << "" << 300 << true << 300;
    // A resolution of 0 means none was chosen and is taken as 72, not as a picture without pixels.
    QTest::newRow("no resolution is 72") << "c.bmp" << "" << 0 << true << 72;
    // Formats that cannot be written must fail with a message and leave no file, whether they are
    // named by the format or known just by the suffix.
    QTest::newRow("metafile reported") << "d.emf" << "EMF" << 300 << false << 0;
    QTest::newRow("unknown suffix reported") << "e.xyz" << "" << 72 << false << 0;
}

void tst_File::pictureResolution()
{
    QFETCH(QString, name);
    QFETCH(QString, format);
    QFETCH(int, resolution);
    QFETCH(bool, ok);
    QFETCH(int, width);
    QTemporaryDir dir;
    CDXDraTypesetArea root;
    CMarkObject mark(&root, QRect(QPoint(0, 0), QPoint(2540, 2540)));
    const QString path = dir.filePath(name);
    // Half an inch high, so the height has to be half the width: 36 pixels at 72 and 150 at 300.
    QCOMPARE(root.SaveObjectAsPicture(QRect(QPoint(0, 0), QPoint(2540, 1270)), &mark, path, format, resolution,
                                      false, QString(), nullptr),
             ok);
    QCOMPARE(g_messages.size(), ok ? 0 : 1);
    QCOMPARE(QFile::exists(path), ok);
    if (ok) {
        const QImage image(path);
        QCOMPARE(image.width(), width);
        QCOMPARE(image.height(), width / 2);
    }
}

namespace {

// Saved documents for the decoder test and the fuzz corpora.
int writeSamples(const QString& dirPath)
{
    // Runs without QtTest, so there is no initTestCase() and no message handler. Failure is told
    // by the exit code alone: 1 as soon as a file cannot be written, 0 otherwise.
    QDir dir(dirPath);
    int written = 0;
    for (bool nlf : {false, true}) {
        g_bNlfFileFlag = nlf;
        Sample sample;
        CDXDraTypesetArea empty;
        const QString suffix = nlf ? QStringLiteral(".nlf") : QStringLiteral(".dvx");
        // Two documents in two flavours give four files: sample and empty, each with .dvx and
        // .nlf. The flag is set before the documents are built, so building and saving happen in
        // the same flavour.
        for (auto* root : {&sample.root, &empty}) {
            QFile file(dir.filePath((root == &empty ? QStringLiteral("empty") : QStringLiteral("sample")) + suffix));
            if (!file.open(QIODevice::WriteOnly) || !root->SaveFile(&file))
                return 1;
            ++written;
        }
    }
    // Back to native for the preview and for anything that runs after.
    g_bNlfFileFlag = false;
    CDXDraTypesetArea empty;
    QFile preview(dir.filePath(QStringLiteral("preview.png")));
    if (!empty.SaveAsImageFile(&preview))
        return 1;
    return written > 0 ? 0 : 1;
}

} // namespace

// A lesson page made with the root's own commands: a line of text with a
// fraction in it, a table of numbers, and a rectangle, an ellipse and a
// chart in front of the text.
bool buildLesson(CDXDraTypesetArea& root)
{
    root.NewFile();
    CDXTypesetArea* body = root.GetRootTextArea();
    // A table can be inserted in a paragraph area only, so any other kind of body ends the lesson
    // here.
    auto* para = dynamic_cast<CDXParaTypesetArea*>(body);
    if (!para)
        return false;
    // The commands below go to the current area, which NewFile is not relied on to have set.
    root.m_pCurTypesetArea = body;
    for (QChar c : QString::fromUtf8("分数 "))
        root.OnChar(c);
    // Inserts the fraction into the line. The letter typed next goes into the fraction and not
    // into the line, which is why the current area is set back to the body afterwards.
    root.OnDrawObject(1001);
    root.OnChar(QLatin1Char('1'));
    root.m_pCurTypesetArea = body;
    // The caret goes in front of the closing paragraph mark, so what follows continues the same
    // line behind the fraction.
    body->m_nCaretPos = body->m_strText.size() - 1;
    for (QChar c : QString::fromUtf8(" 与表格"))
        root.OnChar(c);
    CTable* table = para->InsertTable(int(body->m_strText.size() - 1), 2, 2, true);
    if (!table)
        return false;
    // Cells are filled row by row: i / 2 is the row and i % 2 the column, so the values are 10, 20
    // in the first row and 30, 40 in the second.
    for (int i = 0; i < 4; ++i)
        DXSetCellText(para->GetTableRow(i / 2)->m_ppCell.value(i % 2), QString::number(10 * (i + 1)));
    const struct { int id; QPoint at; } objects[] = {{100, {1000, 3000}}, {122, {6000, 3000}}, {995, {1000, 6000}}};
    for (const auto& o : objects) {
        auto* object = dynamic_cast<CGeometryObject*>(DXCreateDrawObject(o.id));
        if (!object)
            return false;
        // The parent and the relation are set before the object joins the list for that same
        // relation, and its position comes after, when the body can place it. From the append on
        // it belongs to the body.
        object->m_pParent = body;
        object->SetTextRelation(0x40);
        object->m_nAnchorLine = -1;
        body->GetObjectList(0x40)->append(object);
        body->SetDrawObjectPos(object, o.at);
        object->InitPt1();
    }
    // Lays out the whole page once at the end, since the objects were put into the list directly
    // and the text has not been fitted to them yet.
    root.Typeset(DX_TYPESET_ALL, -1);
    return true;
}

namespace {

// The lesson for the load-file fuzz target's seeds.
bool writeLessonSeed(const QString& path, bool nlf)
{
    g_bNlfFileFlag = nlf;
    CDXDraTypesetArea root;
    if (!buildLesson(root))
        return false;
    QBuffer buffer;
    if (!root.SaveFile(&buffer))
        return false;
    // More than one byte has to be written for success: a single byte would be the flavour alone,
    // without a document behind it.
    QFile file(path);
    // The target's first byte picks the flavour.
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(1, nlf ? 1 : 0) + buffer.data()) > 1;
}

int writeLessonSeeds(const QString& dirPath)
{
    QDir dir(dirPath);
    // The lesson needs the text resource, which initTestCase() loads in a test run. This path
    // never reaches it, so it is loaded here.
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    // The second file is not tried if the first one fails, and the exit code does not tell which
    // of the two it was.
    const bool ok = writeLessonSeed(dir.filePath(QStringLiteral("lesson.dvx")), false)
                    && writeLessonSeed(dir.filePath(QStringLiteral("lesson.nlf")), true);
    g_bNlfFileFlag = false;
    return ok ? 0 : 1;
}

} // namespace

// The application object comes first, as fonts and painting need it in all four ways the program
// can run. A mode is taken just with its exact name and one path behind it, and anything else goes
// to QtTest as its own arguments.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--write-samples") == 0)
        return writeSamples(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--write-lesson-seeds") == 0)
        return writeLessonSeeds(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--write-group-sample") == 0)
        return writeGroupSample(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    tst_File test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_file.moc"
