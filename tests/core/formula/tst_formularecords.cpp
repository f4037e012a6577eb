// Formula objects by class id and their records: the factory over the whole
// formula table, the slots each class makes, round trips in both file
// flavours, hand-computed bytes, damaged records, count dialogs, and the
// pinyin formulas' own blocks.

#include "formulatestutil.h"

#include "formula/formulaareas.h"
#include "formula/formulamapframe.h"
#include "formula/formulamatrix.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <memory>

// Takes formula objects from creation by id through layout, saving and reading back. Where filled
// formulas are needed, filledFormula builds them, formulaRecord saves them and readFormula loads
// them again, and the tests compare bytes as well as fields. Refusal tests start from the other
// end: slotBlock and recordWithSlots put together records with correct framing whose slots or
// counts do not fit the class. Dialog answers come from the provider inside Doc, so a test sets
// them there before it makes its formula. expectedSlots states the slot counts by hand, apart from
// the matrices, whose counts come from the class table.
class tst_FormulaRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test pairs the two by name: a slot with the suffix _data fills the table first, then the
    // slot without it runs once per row. Renaming one of a pair without the other leaves the test
    // without its rows.
    void factory_data();
    void factory();
    void initMakesTheSlots_data();
    void initMakesTheSlots();
    void roundTrip_data();
    void roundTrip();
    void handComputedBytes();
    void damagedRecordsAreRefused_data();
    void damagedRecordsAreRefused();
    void truncatedIsRefused_data();
    void truncatedIsRefused();
    void unknownSlotTagIsSkipped();
    void countDialogs_data();
    void countDialogs();
    void builtInCountsInsert_data();
    void builtInCountsInsert();
    void matrixAsksOnlyMissingCounts_data();
    void matrixAsksOnlyMissingCounts();
    void frameShapeSurvives();
    void slotAreaFactory_data();
    void slotAreaFactory();
    void pinyinLabelLayout();
    void frameNeedsItsSheet();
    void copyKeepsSlots();
    void writeFuzzSeeds();
};

namespace {

// The texts come out in slot order, so comparing two lists also catches slots that were swapped.
QStringList slotTexts(CDrawObject_Formula *f)
{
    QStringList out;
    for (CDXTypesetArea *a : qAsConst(f->m_arrSubArea))
        out << a->m_strText;
    return out;
}

QVector<int> slotClasses(CDrawObject_Formula *f)
{
    QVector<int> out;
    for (CDXTypesetArea *a : qAsConst(f->m_arrSubArea))
        out << a->GetClass();
    return out;
}

// The slots Init makes for id, with n answered in the count dialogs
// (matrices: 2 columns and 3 rows where they are asked).
int expectedSlots(int id, int n)
{
    // The switch has to come before the ranges below, because it holds their exceptions: 1081 has
    // one slot although 1001 to 1100 otherwise give two, and 1229 has two although 1201 to 1254
    // otherwise give one. An id that no rule covers ends at -1, which no list size can equal, so a
    // new id fails the test until it gets a rule here.
    switch (id) {
    case 1081: case 1082: case 1084: case 1085: case 1087: case 1088:
    case 1101: case 1261: case 1311: case 1312: case 1314: case 1315: case 1352: case 1353:
        return 1;
    case 1229: case 1262: case 1301: case 1302: case 1304: case 1305: case 1307: case 1308: case 1313: case 1316:
    case 1351: case 1909:
        return 2;
    case 1303: case 1306: case 1309: case 1800: case 1801: case 1803: case 1804:
        return 3;
    case 1802: return 4;
    case 1805: return 5;
    case 1806: return 6;
    case 1807: return 2 * n + 3;
    case 1808: return 2 * n + 1;
    case 1900: case 1910: return n;
    case 1901: return 2 * n;
    case 1902: return 2 * n + 1;
    case 1903: return 3 * n;
    case 1904: return 3 * n + 2;
    default: break;
    }
    if (id >= 1001 && id <= 1100)
        return 2;
    if (id >= 1201 && id <= 1254)
        return 1;
    // The last digit decides: 0 gives one slot, 1 and 2 give two, 3 to 9 give three. So 1400
    // expects 1, 1412 expects 2 and 1403 expects 3.
    if (id >= 1400 && id <= 1572)
        return id % 10 == 0 ? 1 : (id % 10 <= 2 ? 2 : 3);
    if (id >= 1600 && id <= 1633)
        return 1;
    // A negative value in the class table marks a count that is asked for, and the 2 columns or 3
    // rows stand in for it. For 1712 both are asked, which gives 2 * 3 = 6 slots.
    if (id >= 1701 && id <= 1712) {
        const DXClassIdRow *row = DXFindClassIdRow(id);
        return (row->value1 < 0 ? 2 : row->value1) * (row->value2 < 0 ? 3 : row->value2);
    }
    return -1;
}

// A formula of each id with text in every slot, so that records carry
// real text and font ids.
std::unique_ptr<CDrawObject_Formula> filledFormula(Doc &d, int id)
{
    // makeFormula gives null when the formula is not made, and that null is passed on, so callers
    // that may meet it check the result first.
    auto f = makeFormula(d, id);
    if (!f)
        return f;
    // Each slot gets a different text, "x0+1", "x1+1" and so on, so a lost or exchanged slot shows
    // up in a comparison.
    for (int i = 0; i < f->m_arrSubArea.size(); ++i)
        setSlotText(f.get(), i, QStringLiteral("x%1+1").arg(i));
    // The new texts change the slot sizes, so the sizes are computed first and the slots placed
    // afterwards.
    f->RecalcSize();
    f->ResetSubAreaPos();
    return f;
}

// A block is a 2-byte tag, a 4-byte payload length and the payload, with both numbers
// little-endian. The length leaves out the 6 header bytes: tag 40001 with 4 bytes of payload
// starts 41 9c 04 00 00 00.
QByteArray block(quint16 tag, const QByteArray &payload)
{
    QByteArray out(6, '\0');
    qToLittleEndian<quint16>(tag, out.data());
    qToLittleEndian<quint32>(quint32(payload.size()), out.data() + 2);
    return out + payload;
}

// The qualified call bypasses virtual dispatch, so only the part that CDrawObject itself writes is
// returned, without the formula's colour and slots. Its size is also the offset at which the
// colour starts in a full record.
QByteArray objectPart(CDrawObject *f)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    f->CDrawObject::Write(&b);
    return b.data();
}

QByteArray u16(quint16 v)
{
    QByteArray out(2, '\0');
    qToLittleEndian<quint16>(v, out.data());
    return out;
}

// Lowest byte first: the opaque black 0xff000000 becomes 00 00 00 ff.
QByteArray u32(quint32 v)
{
    QByteArray out(4, '\0');
    qToLittleEndian<quint32>(v, out.data());
    return out;
}

// The record of a formula of id whose slot blocks are given: object part of
// a fresh formula, colour, the blocks, the end mark, then tail.
QByteArray recordWithSlots(int id, const QVector<QByteArray> &slotBlocks, const QByteArray &tail = QByteArray())
{
    // The formula is never given Init, so it has no slots of its own and the blocks passed in are
    // the only ones in the record.
    std::unique_ptr<CDrawObject> f(DXCreateDrawObject(id));
    QByteArray out = objectPart(f.get()) + u32(0xff000000);
    for (const QByteArray &b : slotBlocks)
        out += b;
    // The zero tag closes the slot list. What a class stores after it, such as a matrix's counts
    // with their own end mark, has to come in through tail.
    return out + u16(0) + tail;
}

// Makes a well-formed block of any slot class, whether or not a formula would accept it. The area
// gets its parent before Init, and its class number doubles as the block's tag.
QByteArray slotBlock(Doc &d, int slotClass)
{
    std::unique_ptr<CDXTypesetArea> a(CDrawObject_Formula::DXCreateCDXTypesetArea(slotClass));
    a->m_pParent = d.area.get();
    a->Init(240);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    a->Write(&b);
    return block(quint16(slotClass), b.data());
}

// Gives the pinyin classes values other than their defaults, so that their own data takes part in
// the record. A formula of any other class fails all three casts and is left as it was.
void applyPinyinFlag(CDrawObject_Formula *f, int flag)
{
    if (auto *l = dynamic_cast<CDrawObject_Formula_Label_Up_Pinyin *>(f))
        l->m_byHanziPrintOnly = quint8(flag);
    if (auto *w = dynamic_cast<CDrawObject_Formula_Pinyin_Word *>(f))
        w->m_strHanzi = QStringLiteral("学");
    if (auto *fr = dynamic_cast<CDrawObject_Formula_Pinyin_Frame *>(f)) {
        fr->m_byLineSetting = quint8(flag);
        fr->m_lineProperty.m_nStyle = 1;
        fr->m_lineProperty.m_nColor = 0xff336699;
    }
}

} // namespace

// Runs once before the other tests. Slot sizes and point sizes depend on the fonts in use, so
// these are settled before anything is measured.
void tst_FormulaRecords::initTestCase()
{
    pinFormulaFonts();
}

void tst_FormulaRecords::factory_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("made");
    for (int id : formulaIds())
        QTest::newRow(qPrintable(QString::number(id))) << id << true;
    // These ids lie between or next to ranges that are in use, so a factory that went by range
    // instead of by the table would be caught here.
    for (int id : {1000, 1006, 1200, 1999, 1255, 1310, 1905})
        QTest::newRow(qPrintable(QStringLiteral("%1 not in the table").arg(id))) << id << false;
}

void tst_FormulaRecords::factory()
{
    QFETCH(int, id);
    QFETCH(bool, made);
    std::unique_ptr<CDrawObject> o(DXCreateMathFormula(id));
    QCOMPARE(bool(o), made);
    if (!made) {
        // The general factory has to refuse the id too. The temporary unique_ptr frees the object
        // if one is made after all.
        QVERIFY(!std::unique_ptr<CDrawObject>(DXCreateDrawObject(id)));
        return;
    }
    auto *f = dynamic_cast<CDrawObject_Formula *>(o.get());
    QVERIFY2(f, "a formula id makes a formula object, not a kept record");
    QCOMPARE(f->GetClass(), id);
    // Before Init a formula has no slots and no width, only its default colour of opaque black.
    // Slots come from Init or from reading a record.
    QVERIFY(f->m_arrSubArea.isEmpty());
    QCOMPARE(f->m_argbColor, 0xff000000u);
    QCOMPARE(f->m_nWidth, 0);
}

void tst_FormulaRecords::initMakesTheSlots_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("n"); // answered in the count dialogs
    QTest::addColumn<int>("count");
    for (int id : formulaIds()) {
        // 1808 is tried with 2, so it expects 2 * 2 + 1 = 5 slots, and the ids from 1900 to 1910
        // with 3, so 1904 expects 3 * 3 + 2 = 11. The others get 1, which matters only where a
        // count is asked, as in 1807 with 2 * 1 + 3 = 5. 1909 lies in the second range but has a
        // fixed two slots.
        const int n = id == 1808 ? 2 : (id >= 1900 && id <= 1910 ? 3 : 1);
        QTest::newRow(qPrintable(QString::number(id))) << id << n << expectedSlots(id, n);
    }
    QTest::newRow("1807 with 3 steps") << 1807 << 3 << 9;
    QTest::newRow("1910 with 16 boxes") << 1910 << 16 << 16;
    QTest::newRow("1904 with 1 element") << 1904 << 1 << 5;
}

void tst_FormulaRecords::initMakesTheSlots()
{
    QFETCH(int, id);
    QFETCH(int, n);
    QFETCH(int, count);
    Doc d;
    // The level count and the element count are answered through different dialogs. Both get n, so
    // the test need not know which one an id opens.
    d.dialogs.m_nNumber = n;
    d.dialogs.m_mapFrame.nCount = n;
    auto f = makeFormula(d, id);
    QVERIFY2(f, "Init refused with every dialog answered");
    QCOMPARE(f->m_arrSubArea.size(), count);
    QVERIFY(f->IsSubAreaListValid());
    for (CDXTypesetArea *a : qAsConst(f->m_arrSubArea)) {
        QCOMPARE(a->m_pParent, static_cast<CDrawObject *>(f.get()));
        QVERIFY(a->m_nWidth > 0 && a->m_nHeight > 0);
    }
    QVERIFY(f->m_nWidth > 0 && f->m_nHeight > 0);
    // The first slot is where editing starts after an insertion; countDialogs checks the same
    // through the editor.
    QCOMPARE(f->GetInitActiveArea(), f->m_arrSubArea.first());
}

void tst_FormulaRecords::roundTrip_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("nlf");
    QTest::addColumn<bool>("hanzi"); // a pinyin word names its hanzi
    for (bool nlf : {false, true}) {
        const QString flavour = nlf ? "gbk" : "native";
        for (int id : formulaIds())
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id).arg(flavour))) << id << nlf << true;
        // As the formula tools insert one.
        QTest::newRow(qPrintable("word without hanzi " + flavour)) << 1352 << nlf << false;
    }
}

void tst_FormulaRecords::roundTrip()
{
    QFETCH(int, id);
    QFETCH(bool, nlf);
    QFETCH(bool, hanzi);
    Doc d;
    auto f = filledFormula(d, id);
    QVERIFY(f);
    applyPinyinFlag(f.get(), 1);
    // Only the rows for 1352 set hanzi to false, and the static_cast depends on that.
    if (!hanzi)
        static_cast<CDrawObject_Formula_Pinyin_Word *>(f.get())->m_strHanzi.clear();
    f->m_argbColor = 0xff102030;
    const QByteArray first = formulaRecord(f.get(), nlf);

    bool ok = false;
    std::unique_ptr<CDrawObject> back(readFormula(id, first, nlf, d.area.get(), &ok));
    QVERIFY(ok);
    auto *g = dynamic_cast<CDrawObject_Formula *>(back.get());
    QVERIFY(g);
    // Writing the object that was read must give the same bytes again. That alone would not reveal
    // a field that Write leaves out, since both records would lack it, so the colour, the slot
    // classes and the texts are compared separately below.
    const QByteArray second = formulaRecord(g, nlf);
    QVERIFY2(second == first, qPrintable(firstDifference(first, second)));
    QCOMPARE(g->m_argbColor, 0xff102030u);
    QCOMPARE(slotClasses(g), slotClasses(f.get()));
    QCOMPARE(slotTexts(g), slotTexts(f.get()));
    QVERIFY(g->FindCompare(f.get()));
    // The slots have to belong to the formula that was read, not to the one that was written or to
    // the area around it.
    for (CDXTypesetArea *a : qAsConst(g->m_arrSubArea))
        QCOMPARE(a->m_pParent, static_cast<CDrawObject *>(g));
    if (auto *w = dynamic_cast<CDrawObject_Formula_Pinyin_Word *>(g))
        QCOMPARE(w->m_strHanzi, hanzi ? QStringLiteral("学") : QString());
}

void tst_FormulaRecords::handComputedBytes()
{
    Doc d;
    // A fraction: the object part, the colour, one 9820 block per slot.
    auto f = filledFormula(d, 1001);
    f->m_argbColor = 0x80a0b0c0;
    // The colour 0x80a0b0c0 is stored lowest byte first, as c0 b0 a0 80. The content of each slot
    // is taken from the slot's own Write, so what this test pins down is the framing: the order of
    // the parts, the tags, the lengths and the end mark.
    QByteArray expected = objectPart(f.get()) + QByteArray::fromHex("c0b0a080");
    for (CDXTypesetArea *a : qAsConst(f->m_arrSubArea)) {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        a->Write(&b);
        expected += block(9820, b.data());
    }
    expected += u16(0);
    QCOMPARE(formulaRecord(f.get(), false), expected);

    // A matrix of 2 columns and 3 rows ends in block 40001 of its counts.
    auto m = filledFormula(d, 1712);
    QCOMPARE(m->m_arrSubArea.size(), 6);
    const QByteArray rec = formulaRecord(m.get(), true);
    // Read from the left: the end mark of the slot list, tag 0x9c41 which is 40001, length 4, 2
    // columns, 3 rows, and the end mark of the matrix's own blocks. Columns come before rows.
    QVERIFY(rec.endsWith(QByteArray::fromHex("0000" "419c" "04000000" "0200" "0300" "0000")));
}

void tst_FormulaRecords::damagedRecordsAreRefused_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVector<int>>("classes"); // slot block classes
    QTest::addColumn<QByteArray>("tail");    // what follows the formula record
    const QVector<int> c1{9820}, c2{9820, 9820}, l2{9821, 9821};
    // Builds what a matrix stores after its slot list: block 40001 with columns and rows, then a
    // closing zero tag. The counts are free, so they can be made to disagree with the slots.
    auto matrix = [](qint16 cols, qint16 rows) -> QByteArray {
        return block(40001, u16(quint16(cols)) + u16(quint16(rows))) + u16(0);
    };
    QTest::newRow("fraction with one slot") << 1001 << c1 << QByteArray();
    QTest::newRow("fraction with three slots") << 1001 << QVector<int>{9820, 9820, 9820} << QByteArray();
    QTest::newRow("fraction of multi-line slots") << 1001 << l2 << QByteArray();
    QTest::newRow("fraction with a paragraph area") << 1001 << QVector<int>{9820, 9803} << QByteArray();
    QTest::newRow("brace of one-line slots") << 1098 << c2 << QByteArray();
    QTest::newRow("bracket with a page area") << 1202 << QVector<int>{9804} << QByteArray();
    QTest::newRow("bracket with a column area") << 1202 << QVector<int>{9805} << QByteArray();
    QTest::newRow("overline of a multi-line slot") << 1601 << QVector<int>{9821} << QByteArray();
    QTest::newRow("root without index") << 1100 << c1 << QByteArray();
    QTest::newRow("right script without its subscript") << 1309 << c2 << QByteArray();
    QTest::newRow("sum with limits it has not") << 1400 << QVector<int>{9820, 9820, 9820} << QByteArray();
    // The tail is an end mark with no block before it, so the label's own part is in order and
    // only the slot classes are wrong.
    QTest::newRow("pinyin label of plain slots") << 1351 << c2 << u16(0);
    QTest::newRow("matrix without cells") << 1712 << QVector<int>{} << matrix(0, 0);
    QTest::newRow("matrix of 0 columns") << 1712 << QVector<int>{} << matrix(0, 3);
    // 2 columns by 3 rows need 6 cells but 2 are given. The next row is the reverse case, with 3
    // cells for 2 by 1.
    QTest::newRow("matrix counts beyond its cells") << 1712 << QVector<int>{9821, 9821} << matrix(2, 3);
    QTest::newRow("matrix counts short of its cells") << 1701 << QVector<int>{9821, 9821, 9821} << matrix(2, 1);
    QTest::newRow("asked matrix without counts") << 1712 << QVector<int>{9821} << u16(0);
    QTest::newRow("matrix of one-line cells") << 1701 << c2 << matrix(2, 1);
    QTest::newRow("arithmetic short of a row") << 1801 << QVector<int>{9813, 9812} << QByteArray();
    QTest::newRow("arithmetic rows of plain slots") << 1800 << QVector<int>{9821, 9820, 9820} << QByteArray();
    // A long division has 2n + 3 slots, so 5 is the least and the number is odd. Four is too few
    // as well as even, and six is even.
    QTest::newRow("long division of four slots") << 1807 << QVector<int>(4, 9812) << QByteArray();
    QTest::newRow("long division of six slots") << 1807 << QVector<int>(6, 9812) << QByteArray();
    QTest::newRow("short division of two slots") << 1808 << QVector<int>(2, 9812) << QByteArray();
    // 35 slots fit the form 2n + 1 with n = 17, so only the upper limit of 16 levels can refuse
    // this record.
    QTest::newRow("short division of 35 slots") << 1808 << QVector<int>(35, 9812) << QByteArray();
    QTest::newRow("division bracket of a plain slot") << 1261 << c1 << QByteArray();
    QTest::newRow("mapping frame without elements") << 1900 << QVector<int>{} << QByteArray();
    QTest::newRow("two frames of odd slots") << 1901 << QVector<int>(5, 9820) << QByteArray();
    QTest::newRow("two frames with a head, even slots") << 1902 << QVector<int>(6, 9820) << QByteArray();
    // Three frames with heads need 3n + 2 slots, that is 5, 8, 11 and so on. Six would be 3n
    // without the heads.
    QTest::newRow("three frames with heads, 3n slots") << 1904 << QVector<int>(6, 9820) << QByteArray();
    QTest::newRow("box column without boxes") << 1910 << QVector<int>{} << QByteArray();
    QTest::newRow("box column of 17 boxes") << 1910 << QVector<int>(17, 9812) << QByteArray();
}

void tst_FormulaRecords::damagedRecordsAreRefused()
{
    QFETCH(int, id);
    QFETCH(QVector<int>, classes);
    QFETCH(QByteArray, tail);
    Doc d;
    QVector<QByteArray> blocks;
    for (int c : classes)
        blocks << slotBlock(d, c);
    // ok starts as true, so a reader that never reports its refusal fails the test.
    bool ok = true;
    std::unique_ptr<CDrawObject> o(readFormula(id, recordWithSlots(id, blocks, tail), false, d.area.get(), &ok));
    QVERIFY2(!ok, "a record whose slots do not fit its class was taken");
    // A refusal still leaves a formula object behind, only without slots. The calls that follow
    // must cope with the empty list: placing does nothing harmful, RecalcSize returns false, and
    // drawing gets through without a first slot to rely on.
    auto *f = static_cast<CDrawObject_Formula *>(o.get());
    QVERIFY2(f->m_arrSubArea.isEmpty(), "the refused slots were kept");
    // Nothing lays the refused formula out or draws it.
    f->ResetSubAreaPos();
    QVERIFY(!f->RecalcSize());
    QImage image(32, 32, QImage::Format_ARGB32);
    QPainter painter(&image);
    f->DrawNormal(painter, nullptr);
}

void tst_FormulaRecords::truncatedIsRefused_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("nlf");
    for (bool nlf : {false, true})
        for (int id : {1001, 1351, 1352, 1353, 1712, 1901})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id).arg(nlf ? "gbk" : "native"))) << id << nlf;
}

void tst_FormulaRecords::truncatedIsRefused()
{
    QFETCH(int, id);
    QFETCH(bool, nlf);
    Doc d;
    // Shape 1 makes frame 1901 write its optional shape block, so the cuts also fall inside that
    // block.
    d.dialogs.m_mapFrame.nShape = 1;
    auto f = filledFormula(d, id);
    QVERIFY(f);
    applyPinyinFlag(f.get(), 1);
    const QByteArray whole = formulaRecord(f.get(), nlf);
    // An ellipse frame cut before its shape block is a whole record of a
    // round-top frame, as earlier documents store it.
    const int nWholeFrame = id == 1901 ? whole.size() - 9 : -1;
    // Tries each length from 0 up to one byte short of the whole, so a cut falls inside every
    // field as well as between blocks.
    for (int n = 0; n < whole.size(); ++n) {
        bool ok = true;
        std::unique_ptr<CDrawObject> back(readFormula(id, whole.left(n), nlf, d.area.get(), &ok));
        if (n == nWholeFrame) {
            QVERIFY(ok);
            QCOMPARE(static_cast<CDrawObject_Formula_MapFrame_One *>(back.get())->m_byFrameShape, quint8(0));
            continue;
        }
        QVERIFY2(!ok, qPrintable(QStringLiteral("a record cut to %1 of %2 bytes was taken").arg(n).arg(whole.size())));
    }
}

void tst_FormulaRecords::unknownSlotTagIsSkipped()
{
    Doc d;
    auto f = filledFormula(d, 1900);
    QCOMPARE(f->m_arrSubArea.size(), 3);
    QByteArray rec = formulaRecord(f.get(), false);
    // The first slot block follows the object record and the colour; give
    // it a tag no slot class owns: two elements stay, which a frame may
    // have.
    const int at = int(objectPart(f.get()).size()) + 4;
    QCOMPARE(qFromLittleEndian<quint16>(rec.constData() + at), quint16(9820));
    // Only the tag changes. The length behind it stays valid, and that is what lets the reader
    // step over the block to the next one.
    qToLittleEndian<quint16>(9806, rec.data() + at);
    bool ok = false;
    // The flag is global: it is cleared first so that an earlier read cannot satisfy the check,
    // and cleared again at the end so that later tests do not inherit it.
    g_bMissingHigherInfo = false;
    std::unique_ptr<CDrawObject> back(readFormula(1900, rec, false, d.area.get(), &ok));
    QVERIFY(ok);
    auto *g = static_cast<CDrawObject_Formula *>(back.get());
    QCOMPARE(slotTexts(g), slotTexts(f.get()).mid(1));
    QVERIFY(g_bMissingHigherInfo);
    g_bMissingHigherInfo = false;
}

void tst_FormulaRecords::countDialogs_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("count"); // the count answered
    QTest::addColumn<bool>("made");
    const int number = CDXCommandDialogs::InputNumber;
    const int dimension = CDXCommandDialogs::Dimension;
    const int frames = CDXCommandDialogs::MapFrameCount;
    // Levels are accepted from 1 to 16, so 0 and 17 lie just outside and 16 is the last that
    // works. The cancelled row carries a count that would be fine, so the cancel alone has to stop
    // the insertion.
    for (int id : {1807, 1808, 1910}) {
        const QString n = QString::number(id);
        QTest::newRow(qPrintable(n + " cancelled")) << id << number << false << 1 << false;
        QTest::newRow(qPrintable(n + " 0 levels")) << id << number << true << 0 << false;
        QTest::newRow(qPrintable(n + " 17 levels")) << id << number << true << 17 << false;
        QTest::newRow(qPrintable(n + " 16 levels")) << id << number << true << 16 << true;
    }
    for (int id : {1710, 1711, 1712}) {
        const QString n = QString::number(id);
        QTest::newRow(qPrintable(n + " cancelled")) << id << dimension << false << 2 << false;
        QTest::newRow(qPrintable(n + " 0 asked")) << id << dimension << true << 0 << false;
        QTest::newRow(qPrintable(n + " 100 asked")) << id << dimension << true << 100 << false;
        QTest::newRow(qPrintable(n + " 4 asked")) << id << dimension << true << 4 << true;
    }
    // The element count has no row for a value that is too large: 99 is accepted, and only 0 or a
    // cancel prevents the frame.
    for (int id : {1900, 1901, 1902, 1903, 1904}) {
        const QString n = QString::number(id);
        QTest::newRow(qPrintable(n + " cancelled")) << id << frames << false << 3 << false;
        QTest::newRow(qPrintable(n + " 0 elements")) << id << frames << true << 0 << false;
        QTest::newRow(qPrintable(n + " 99 elements")) << id << frames << true << 99 << true;
    }
}

void tst_FormulaRecords::countDialogs()
{
    QFETCH(int, id);
    QFETCH(int, kind);
    QFETCH(bool, accept);
    QFETCH(int, count);
    QFETCH(bool, made);
    Doc d;
    d.dialogs.m_bAccept = accept;
    // The answer goes into all three dialogs, and the check on runs below then shows that the
    // expected kind was opened, exactly once, even if its answer is refused.
    d.dialogs.m_nNumber = count;
    d.dialogs.m_dimension = {qint16(count), qint16(count)};
    d.dialogs.m_mapFrame.nCount = count;
    d.area->m_nCaretPos = 1;
    const QString before = d.area->m_strText;
    // Inserts through the editor, unlike makeFormula, so the text around the formula counts too: a
    // refused or cancelled dialog must leave it unchanged, and an accepted one puts the formula at
    // caret position 1 and moves editing into its first slot.
    d.root().OnDrawObject(unsigned(id));
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::Kind(kind)), 1);
    QCOMPARE(d.area->m_strText != before, made);
    if (made) {
        auto *f = dynamic_cast<CDrawObject_Formula *>(d.area->GetDrawObject(1));
        QVERIFY(f);
        QVERIFY(f->IsSubAreaListValid());
        QCOMPARE(d.root().m_pCurTypesetArea, f->m_arrSubArea.first());
    }
    if (kind == CDXCommandDialogs::InputNumber) {
        QCOMPARE(d.dialogs.m_numberIn.title, QStringLiteral("IDS_INPUTNUMBERDIALOG_LEVEL"));
        QCOMPARE(d.dialogs.m_numberIn.label, QStringLiteral("IDS_INPUTNUMBERDIALOG_LEVEL_PROMPT"));
        QCOMPARE(d.dialogs.m_numberIn.min, 1);
        QCOMPARE(d.dialogs.m_numberIn.max, 16);
        // The box column starts at 3 and both divisions at 1. builtInCountsInsert depends on the
        // same starting values.
        QCOMPARE(d.dialogs.m_numberIn.initial, id == 1910 ? 3 : 1);
    }

}

void tst_FormulaRecords::builtInCountsInsert_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("count");
    const int ids[] = {1807, 1808, 1910, 1710, 1711, 1712, 1900, 1901, 1902, 1903, 1904};
    // These are slot counts, not the numbers a dialog shows. 1807 starts at 1 level and gets 2 * 1
    // + 3 = 5 slots, and 1902 starts at 3 elements and gets 2 * 3 + 1 = 7. The two arrays run in
    // parallel, and the loop below has their length written out.
    const int counts[] = {5, 3, 3, 1, 1, 1, 3, 6, 7, 9, 11};
    for (int i = 0; i < 11; ++i)
        QTest::newRow(qPrintable(QString::number(ids[i]))) << ids[i] << counts[i];
}

// Without a dialog of its own the editor answers the counts as an
// immediate OK would: the formulas are inserted with their dialogs'
// starting counts.
void tst_FormulaRecords::builtInCountsInsert()
{
    QFETCH(int, id);
    QFETCH(int, count);
    Doc d;
    CDXCommandDialogs::Install(nullptr);
    d.area->m_nCaretPos = 1;
    d.root().OnDrawObject(unsigned(id));
    // The provider is put back before the first check, because a failing QVERIFY leaves the
    // function at once and would skip it.
    CDXCommandDialogs::Install(&d.dialogs);
    auto *f = dynamic_cast<CDrawObject_Formula *>(d.area->GetDrawObject(1));
    QVERIFY(f);
    QCOMPARE(f->m_arrSubArea.size(), count);
}

void tst_FormulaRecords::matrixAsksOnlyMissingCounts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("colsAsked");
    QTest::addColumn<bool>("rowsAsked");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::newRow("row matrix") << 1710 << true << false << 5 << 1;
    QTest::newRow("column matrix") << 1711 << false << true << 1 << 5;
    QTest::newRow("any matrix") << 1712 << true << true << 5 << 5;
}

void tst_FormulaRecords::matrixAsksOnlyMissingCounts()
{
    QFETCH(int, id);
    QFETCH(bool, colsAsked);
    QFETCH(bool, rowsAsked);
    QFETCH(int, cols);
    QFETCH(int, rows);
    Doc d;
    // The provider answers 5 in both boxes; only the asked one counts.
    d.dialogs.m_dimension = {5, 5};
    auto f = makeFormula(d, id);
    QVERIFY(f);
    // A count passed below 1 is fixed at 1 and not asked.
    const tagDimensionDialogData &in = d.dialogs.m_dimensionIn;
    // m_dimensionIn holds the counts as the dialog received them, before the answer. The row
    // matrix passes its rows below 1, so the 5 answered there is ignored and the result is 5 by 1.
    QCOMPARE(in.nColumnCount >= 1, colsAsked);
    QCOMPARE(in.nRowCount >= 1, rowsAsked);
    auto *m = static_cast<CDrawObject_Formula_JuZhen *>(f.get());
    QCOMPARE(int(m->m_nColCount), cols);
    QCOMPARE(int(m->m_nRowCount), rows);
    // 5 slots for the row and the column matrix, 25 for the one that asks for both.
    QCOMPARE(f->m_arrSubArea.size(), cols * rows);
}

void tst_FormulaRecords::frameShapeSurvives()
{
    Doc d;
    for (quint8 shape : {quint8(0), quint8(1)}) {
        d.dialogs.m_mapFrame.nShape = shape;
        auto f = filledFormula(d, 1901);
        auto *frame = static_cast<CDrawObject_Formula_MapFrame_One *>(f.get());
        QCOMPARE(frame->m_byFrameShape, shape);
        // For the ellipse the record ends in tag 0x9c45, which is 40005, length 1, the shape byte
        // 1 and an end mark. For shape 0 these bytes must be absent, and reading must still arrive
        // at 0.
        const QByteArray rec = formulaRecord(f.get(), false);
        // Only an ellipse writes its block; a round-top frame's record is
        // the formula record alone, as earlier documents store it.
        QCOMPARE(rec.endsWith(QByteArray::fromHex("459c" "01000000" "01" "0000")), shape == 1);
        bool ok = false;
        std::unique_ptr<CDrawObject> back(readFormula(1901, rec, false, d.area.get(), &ok));
        QVERIFY(ok);
        QCOMPARE(static_cast<CDrawObject_Formula_MapFrame_One *>(back.get())->m_byFrameShape, shape);
        // The copy is checked as well as the record, since the shape belongs to this class and not
        // to the slots that all formulas share.
        std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(f.get()));
        QCOMPARE(static_cast<CDrawObject_Formula_MapFrame_One *>(copy.get())->m_byFrameShape, shape);
    }
}

void tst_FormulaRecords::slotAreaFactory_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("made");
    for (int id : {9801, 9802, 9803, 9804, 9805, 9811, 9812, 9813, 9814, 9820, 9821})
        QTest::newRow(qPrintable(QString::number(id))) << id << true;
    // 9806 has to stay refused here: unknownSlotTagIsSkipped uses it as a tag that belongs to no
    // slot class.
    for (int id : {9806, 9809, 9815, 9819, 9700, 0})
        QTest::newRow(qPrintable(QString::number(id))) << id << false;
}

void tst_FormulaRecords::slotAreaFactory()
{
    QFETCH(int, id);
    QFETCH(bool, made);
    std::unique_ptr<CDXTypesetArea> a(CDrawObject_Formula::DXCreateCDXTypesetArea(id));
    QCOMPARE(bool(a), made);
    if (a) {
        QCOMPARE(a->GetClass(), id);
        // The factory leaves the parent empty, so the caller has to set it before Init, as
        // slotBlock does.
        QVERIFY(!a->m_pParent);
    }
}

void tst_FormulaRecords::pinyinLabelLayout()
{
    Doc d;
    auto f = makeFormula(d, 1351, {"好", "hǎo"});
    auto *l = static_cast<CDrawObject_Formula_Label_Up_Pinyin *>(f.get());
    CDXTypesetArea *hanzi = l->HanziArea();
    CDXTypesetArea *pinyin = l->PinyinArea();
    QCOMPARE(hanzi->GetClass(), 9811);
    QCOMPARE(pinyin->GetClass(), 9814);
    // The hanzi slot takes "Times New Roman" at the full size, the pinyin
    // slot the document's first font at three fifths of it.
    CFontDescr *hf = d.root().GetFontDescr(hanzi->m_arrwFontDsr.first());
    CFontDescr *pf = d.root().GetFontDescr(pinyin->m_arrwFontDsr.first());
    QVERIFY(hf && pf);
    QCOMPARE(hf->m_Font.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(pf->m_Font.family(), d.root().m_arrFontDescr.first()->m_Font.family());
    // Heights are in twentieths of a point: 240 is 12 pt, and three fifths of it is 144, or 7.2
    // pt.
    QCOMPARE(qRound(hf->m_Font.pointSizeF() * 20), 240);
    QCOMPARE(qRound(pf->m_Font.pointSizeF() * 20), 144);
    // Labels type plain text.
    QVERIFY(!hanzi->IsMathMode());
    // The reading sits centred above the character, with a gap of a tenth of
    // its line height on each side.
    QCOMPARE(f->m_nWidth, std::max<long>(hanzi->m_nWidth, pinyin->m_nWidth + 2 * (pinyin->m_nHeight / 10)));
    QCOMPARE(f->m_nHeight, hanzi->m_nHeight + pinyin->m_nHeight);
    QCOMPARE(pinyin->m_nY, f->m_nY);
    QCOMPARE(hanzi->m_nY, f->m_nY + pinyin->m_nHeight);
    // Compares the doubled centres, which avoids halving odd widths. A difference of 1 is allowed
    // for rounding: a reading at 2 with width 7 gives 11, a character at 0 with width 12 gives 12.
    QVERIFY(qAbs(2 * pinyin->m_nX + pinyin->m_nWidth - (2 * hanzi->m_nX + hanzi->m_nWidth)) <= 1);
    int mode = 0;
    // The label's baseline is the character's, moved down by the height of the reading above it,
    // so the character lines up with the surrounding text.
    QCOMPARE(f->GetBaseLine(mode), hanzi->GetLineAscent(0) + pinyin->m_nHeight);
    QCOMPARE(mode, 3);
    // A slot reports the area holding the formula as its own.
    QCOMPARE(hanzi->GetParentTypesetArea(), static_cast<CDXTypesetArea *>(d.area.get()));
    // The print-only flag's block is written only when the flag is set.
    for (int flag : {0, 1}) {
        l->m_byHanziPrintOnly = quint8(flag);
        // Looks for the block header alone: tag 40005 and length 1. The size 6 is passed because
        // the literal contains zero bytes, at which a plain C string would end.
        QCOMPARE(formulaRecord(f.get(), false).contains(QByteArray("\x45\x9c\x01\x00\x00\x00", 6)), flag != 0);
    }
}

void tst_FormulaRecords::frameNeedsItsSheet()
{
    Doc d;
    answerSheets(d, 0);
    // Built step by step, so that the result of Init and the object it leaves behind can both be
    // examined. The parent is set before Init, as for a slot area.
    std::unique_ptr<CDrawObject> frame(DXCreateDrawObject(1353));
    frame->m_pParent = d.area.get();
    QVERIFY2(!frame->Init(240), "a cancelled sheet inserts no frame");
    QVERIFY(static_cast<CDrawObject_Formula *>(frame.get())->m_arrSubArea.isEmpty());
    QCOMPARE(d.dialogs.runs(CDXCommandDialogs::ObjectProperty), 1);

    auto f = makeFormula(d, 1353);
    QVERIFY(f);
    QCOMPARE(f->m_arrSubArea.size(), 1);
    QCOMPARE(f->m_arrSubArea.first()->GetClass(), 9821);
    auto *fr = static_cast<CDrawObject_Formula_Pinyin_Frame *>(f.get());
    QCOMPARE(fr->m_lineProperty.m_nStyle, 0);
    QCOMPARE(fr->m_lineProperty.m_nColor, 7u);
    // The frame adds 120 to the height of its single slot.
    QCOMPARE(f->m_nHeight, f->m_arrSubArea.first()->m_nHeight + 120);
}

void tst_FormulaRecords::copyKeepsSlots()
{
    Doc d;
    for (int id : {1351, 1712, 1807}) {
        auto f = filledFormula(d, id);
        f->m_argbColor = 0xff00ff00;
        std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(f.get()));
        auto *g = dynamic_cast<CDrawObject_Formula *>(copy.get());
        QVERIFY(g);
        QCOMPARE(slotTexts(g), slotTexts(f.get()));
        QCOMPARE(g->m_argbColor, 0xff00ff00u);
        // The copy keeps the original's parent, but its slots must point to the copy. If they
        // still pointed to the original, they would dangle once that was deleted.
        QCOMPARE(g->m_pParent, f->m_pParent);
        QCOMPARE(g->m_arrSubArea.first()->m_pParent, static_cast<CDrawObject *>(g));
        QVERIFY(g->IsSubAreaListValid());
    }
}

// With DRAVIX_WRITE_FUZZ_SEEDS set to a folder, writes the seeds of the
// formula fuzz target there: one formula of each family in both flavours
// and the damaged records above. The first byte is the target's selector:
// bit 0 the flavour, the rest the index into its list of ids.
void tst_FormulaRecords::writeFuzzSeeds()
{
    const QString dir = qEnvironmentVariable("DRAVIX_WRITE_FUZZ_SEEDS");
    if (dir.isEmpty())
        QSKIP("DRAVIX_WRITE_FUZZ_SEEDS names no folder");
    Doc d;
    // With 2 levels the long division seed has 7 slots and the short division seed 5, and shape 1
    // selects the ellipse for frames that have a shape.
    d.dialogs.m_nNumber = 2;
    d.dialogs.m_mapFrame.nShape = 1;
    const QVector<int> order = DXFuzzFormulaIds();
    // The checks return from the lambda only, so after a failed save the test is marked as failed
    // and goes on with the next seed.
    auto save = [&](const QString &name, int id, bool nlf, const QByteArray &record) {
        QFile file(dir + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const int index = order.indexOf(id);
        // One bit of the selector byte is taken by the flavour, which leaves 7 bits for the index,
        // so 127 is the highest that fits. Index 5 in the gbk flavour gives 5 * 2 + 1 = 11.
        QVERIFY(index >= 0 && index < 128);
        file.write(QByteArray(1, char((index << 1) | (nlf ? 1 : 0))) + record);
    };
    const QVector<QPair<QString, int>> families = {
            {"fraction", 1001},   {"slanted", 1003},   {"inline", 1005},     {"braket", 1229},
            {"brace", 1098},      {"arrows", 1092},    {"root", 1100},       {"square-root", 1101},
            {"bracket", 1204},    {"box-frame", 1253},     {"stacked-label", 1303},      {"script", 1306},
            {"script0", 1316},    {"sum", 1403},       {"product", 1413},   {"overarc", 1610},
            {"underarrow", 1633}, {"matrix", 1712},    {"addition", 1802},   {"multiplication", 1806},
            {"noresult", 1909},   {"bracket-div", 1262}, {"long-division", 1807}, {"short-division", 1808},
            {"mapframe", 1904},   {"boxes", 1910},     {"pinyin-label", 1351}, {"pinyin-frame", 1353}};
    for (const auto &family : families)
        for (bool nlf : {false, true}) {
            auto f = filledFormula(d, family.second);
            save(family.first + (nlf ? "_gbk" : "_native"), family.second, nlf, formulaRecord(f.get(), nlf));
        }
    // Damaged: slots that do not fit their class.
    auto damaged = [&](const QString &name, int id, const QVector<int> &classes, const QByteArray &tail) {
        QVector<QByteArray> blocks;
        for (int c : classes)
            blocks << slotBlock(d, c);
        // The damaged seeds are saved in the native flavour only, the same one
        // damagedRecordsAreRefused reads them in.
        save(name, id, false, recordWithSlots(id, blocks, tail));
    };
    auto matrix = [](qint16 cols, qint16 rows) -> QByteArray {
        return block(40001, u16(quint16(cols)) + u16(quint16(rows))) + u16(0);
    };
    damaged("damaged-fraction-one-slot", 1001, {9820}, {});
    damaged("damaged-fraction-para-slot", 1001, {9820, 9803}, {});
    damaged("damaged-matrix-zero", 1712, {}, matrix(0, 0));
    damaged("damaged-matrix-counts", 1712, {9821, 9821}, matrix(2, 3));
    damaged("damaged-division-four", 1807, QVector<int>(4, 9812), {});
    damaged("damaged-mapframe-empty", 1900, {}, {});
    damaged("damaged-mapframe-odd", 1901, QVector<int>(5, 9820), {});
    damaged("damaged-boxes-page-slot", 1910, {9804}, {});
}

int main(int argc, char **argv)
{
    // Fonts and painting need the application object, so it is created before the test object and
    // outlives it.
    QApplication app(argc, argv);
    tst_FormulaRecords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formularecords.moc"
