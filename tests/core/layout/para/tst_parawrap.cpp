// Text-wrap blocks: bands, keeping blocks in step with the wrapped objects,
// and text laid around wrapped objects in the band order.

#include "paratestutil.h"

#include "foundation/drawobjectfactory.h"

#include <QtCore/QRandomGenerator>
#include <QtTest>

namespace {

// Words enough to fill the bands of a block several times.
QString manyWords(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QStringLiteral("word%1 ").arg(i % 10);
    return s + QChar(13);
}

// A rectangle of the factory filed with the given relation, its corner at
// the area point (x, y) and of size w x h (either may be negative, as a
// damaged record has it).
CDrawObject *addRectangle(CDXParaTypesetArea &a, unsigned char rel, int x, int y, int w, int h)
{
    return fileObject(a, DXCreateDrawObject(100), rel, x, y, w, h);
}

} // namespace

class tst_ParaWrap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bands_data();
    void bands();
    void blocksFollowObjects();
    void objectsFarOffThePage();
    void blockMovedFarWithItsLine();
    void narrowGapBesideAnObject_data();
    void narrowGapBesideAnObject();
    void objectOfNegativeSize();
    void textGoesAroundInBandOrder();
    void oneSidedObjects_data();
    void oneSidedObjects();
    void relayoutMatchesFullLayout_data();
    void relayoutMatchesFullLayout();
};

void tst_ParaWrap::initTestCase()
{
    if (TestFonts::latin().isEmpty() || TestFonts::cjk().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_ParaWrap::bands_data()
{
    // Objects as (x, y, w, h) in area units; bands relative to the block's
    // anchor line, whose y the test adds.
    QTest::addColumn<QVector<QRect>>("objects");
    QTest::addColumn<QVector<QRect>>("bands"); // left, top, right, bottom (top/bottom from the block top)

    const int W = widthForPixels(400);
    QTest::newRow("one object: left strip, right strip")
            << QVector<QRect>{QRect(5000, 1000, 3000, 2000)}
            << QVector<QRect>{QRect(QPoint(0, 0), QPoint(5000, 2000)), QRect(QPoint(8000, 0), QPoint(W, 2000))};
    QTest::newRow("flush left: no left strip")
            << QVector<QRect>{QRect(0, 1000, 3000, 2000)}
            << QVector<QRect>{QRect(QPoint(3000, 0), QPoint(W, 2000))};
    QTest::newRow("4 mm apart: one group")
            << QVector<QRect>{QRect(2000, 1000, 2000, 2000), QRect(4400, 1000, 2000, 2000)}
            << QVector<QRect>{QRect(QPoint(0, 0), QPoint(2000, 2000)), QRect(QPoint(6400, 0), QPoint(W, 2000))};
    QTest::newRow("6 mm apart: two groups, a band between")
            << QVector<QRect>{QRect(2000, 1000, 2000, 2000), QRect(4600, 1000, 2000, 2000)}
            << QVector<QRect>{QRect(QPoint(0, 0), QPoint(2000, 2000)), QRect(QPoint(4000, 0), QPoint(4600, 2000)),
                              QRect(QPoint(6600, 0), QPoint(W, 2000))};
    QTest::newRow("short object beside a tall one: above and below it")
            << QVector<QRect>{QRect(1000, 1000, 2000, 4000), QRect(5000, 2000, 2000, 1000)}
            << QVector<QRect>{QRect(QPoint(0, 0), QPoint(1000, 4000)), QRect(QPoint(3000, 0), QPoint(5000, 4000)),
                              QRect(QPoint(5000, 0), QPoint(7000, 1000)), QRect(QPoint(5000, 2000), QPoint(7000, 4000)),
                              QRect(QPoint(7000, 0), QPoint(W, 4000))};
    QTest::newRow("less than 5 mm below the top: no band above")
            << QVector<QRect>{QRect(1000, 1000, 2000, 4000), QRect(5000, 1400, 2000, 1000)}
            << QVector<QRect>{QRect(QPoint(0, 0), QPoint(1000, 4000)), QRect(QPoint(3000, 0), QPoint(5000, 4000)),
                              QRect(QPoint(5000, 1400), QPoint(7000, 4000)), QRect(QPoint(7000, 0), QPoint(W, 4000))};
}

void tst_ParaWrap::bands()
{
    QFETCH(QVector<QRect>, objects);
    QFETCH(QVector<QRect>, bands);
    TestRoot t;
    auto a = makePara(t, 400, manyWords(60));
    for (const QRect &o : objects)
        addShape(*a, 0x30, o.x(), o.y(), o.width(), o.height());
    QCOMPARE(a->m_listAroundBlock.size(), 1);
    CAroundBlock *b = a->m_listAroundBlock.first();
    long top = 0, bottom = 0;
    const long y0 = b->GetLogicTopAndBottom(a.get(), top, bottom);
    QVector<QRect> got;
    for (const QRect &r : b->m_arrRect)
        got.append(QRect(QPoint(r.left(), int(r.top() + y0 - top)), QPoint(r.right(), int(r.bottom() + y0 - top))));
    auto show = [](const QVector<QRect> &v) {
        QStringList out;
        for (const QRect &r : v)
            out << QStringLiteral("(%1,%2,%3,%4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
        return out.join(' ');
    };
    QVERIFY2(got == bands, qPrintable(show(got) + " vs " + show(bands)));
    // The block spans its objects.
    int minTop = INT_MAX, maxBottom = INT_MIN;
    for (CDrawObject *o : b->m_arrObject) {
        minTop = std::min(minTop, o->GetRegionRect().top() - a->GetRect().top());
        maxBottom = std::max(maxBottom, o->GetRegionRect().bottom() - a->GetRect().top());
    }
    QCOMPARE(top, long(minTop));
    QCOMPARE(bottom, long(maxBottom));
}

void tst_ParaWrap::blocksFollowObjects()
{
    TestRoot t;
    auto a = makePara(t, 400, manyWords(80));
    // Touching a block only at its edge makes a new block.
    TestShape *s1 = addShape(*a, 0x30, 1000, 1000, 2000, 1000);
    TestShape *s2 = addShape(*a, 0x30, 6000, 2000, 2000, 1000);
    QCOMPARE(a->m_listAroundBlock.size(), 2);
    a->ChangeAroundBlock(s2, 1);
    s2->m_nY += 100;
    a->ChangeAroundBlock(s2, 0);
    // A middle object linking both joins them into one block.
    TestShape *s3 = addShape(*a, 0x30, 3500, 1500, 1000, 1000);
    QCOMPARE(a->m_listAroundBlock.size(), 1);
    QCOMPARE(a->m_listAroundBlock.first()->m_arrObject, (QVector<CDrawObject *>{s1, s3, s2}));
    QCOMPARE(a->GetAroundBlock(s3), a->m_listAroundBlock.first());
    // Taking the middle one out splits the block again.
    a->ChangeAroundBlock(s3, 1);
    QCOMPARE(a->m_listAroundBlock.size(), 2);
    QVERIFY(!a->GetAroundBlock(s3));
    // Two stacked blocks that an enlarged object spans become one.
    a->ChangeAroundBlock(s3, 0);
    a->ChangeAroundBlock(s3, 1);
    s1->m_nHeight = 3000;
    a->ChangeAroundBlock(s1, 2);
    QCOMPARE(a->m_listAroundBlock.size(), 1);
    // Removing the last objects deletes the blocks.
    a->ChangeAroundBlock(s1, 1);
    a->ChangeAroundBlock(s2, 1);
    QVERIFY(a->m_listAroundBlock.isEmpty());
    a->ChangeAroundBlock(s2, 1); // in no block: nothing happens
    QVERIFY(a->m_listAroundBlock.isEmpty());
}

// Objects may stand anywhere in the int range (a damaged file, or a
// construction out of sight): their blocks saturate, never overflow.
void tst_ParaWrap::objectsFarOffThePage()
{
    TestRoot t;
    auto a = makePara(t, 400, manyWords(20));
    TestShape *above = addShape(*a, 0x30, 1000, 1000, 2000, 1000);
    TestShape *right = addShape(*a, 0x30, 6000, 1000, 2000, 1000);
    above->m_nY = INT_MIN + 100;
    above->m_nAnchorLine = 3;
    a->ChangeAroundBlock(above, 2);
    right->m_nX = INT_MAX - 1000;
    a->ChangeAroundBlock(right, 2);
    QCOMPARE(a->m_listAroundBlock.size(), 2);
    for (CAroundBlock *b : a->m_listAroundBlock)
        QVERIFY(b->m_nTop <= b->m_nBottom);
}

// Two figures flush left, one above the first line and one below it, that
// keep text on their left only: no band takes the first line, which goes
// below the block, and the block, anchored on that line, is moved up by
// the whole of its height, more than the int range holds.
void tst_ParaWrap::blockMovedFarWithItsLine()
{
    TestRoot t;
    auto a = makePara(t, 400, manyWords(20));
    addRectangle(*a, 0x10, 0, -1200000000, 3000, 1300000000);
    addRectangle(*a, 0x10, 0, 0, 3000, 1200000000);
    QCOMPARE(a->m_listAroundBlock.size(), 1);
    a->Typeset(DX_TYPESET_ALL, -1);
    QCOMPARE(invariantFault(*a), QString());
    CAroundBlock *b = a->m_listAroundBlock.first();
    QVERIFY(b->m_nTop <= b->m_nBottom);
    for (const QRect &r : b->m_arrRect)
        QVERIFY(r.top() <= r.bottom());
}

// An object of negative width and height (a damaged record) covers the
// rectangle between its corners: its block is that rectangle's, and the text
// goes round it as round its positive twin.
void tst_ParaWrap::objectOfNegativeSize()
{
    TestRoot t;
    auto a = makePara(t, 400, manyWords(120));
    CDrawObject *o = addRectangle(*a, 0x30, 8000, 3000, -3000, -2000);
    QCOMPARE(a->m_listAroundBlock.size(), 1);
    CAroundBlock *b = a->m_listAroundBlock.first();
    long top = 0, bottom = 0;
    b->GetLogicTopAndBottom(a.get(), top, bottom);
    const QRect region = o->GetRegionRect();
    const int areaTop = a->GetRect().top();
    QCOMPARE(top, long(std::min(region.top(), region.bottom()) - areaTop));
    QCOMPARE(bottom, long(std::max(region.top(), region.bottom()) - areaTop));
    for (const QRect &r : b->m_arrRect)
        QVERIFY2(r.top() <= r.bottom() && r.left() <= r.right(),
                 qPrintable(QStringLiteral("band (%1,%2,%3,%4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom())));
    a->Typeset(DX_TYPESET_ALL, -1);
    QCOMPARE(invariantFault(*a), QString());
    const int left = std::min(region.left(), region.right()), right = std::max(region.left(), region.right());
    int beside = 0;
    for (long i = 0; i < a->GetLineCount(); ++i) {
        const long y = a->GetLineYPos(i) + areaTop;
        if (y + a->GetLineHeight(i) <= top + areaTop || y >= bottom + areaTop)
            continue;
        const QRect rc = a->GetLineRect(i);
        QVERIFY2(rc.right() <= left || rc.left() >= right,
                 qPrintable(QStringLiteral("line %1 runs through the object").arg(i)));
        ++beside;
    }
    QVERIFY(beside > 2);
}

void tst_ParaWrap::narrowGapBesideAnObject_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    QTest::newRow("coordinate system") << 700 << QSize(7000, 5000);
    QTest::newRow("rectangle") << 100 << QSize(4000, 2000);
}

// An object wrapped in Chinese text 6 mm from the body's left edge leaves a
// gap that holds one character of the 12 pt text but not two: the lines
// beside the object pass it by and run on its right, and the document
// saved and read again lays them out the same.
void tst_ParaWrap::narrowGapBesideAnObject()
{
    QFETCH(int, id);
    QFETCH(QSize, size);
    auto setUp = [](TestRoot &t) {
        CDXDraTypesetArea &root = t.root;
        root.m_nPageWidth = 20000;
        root.m_nPageHeight = 30000;
        root.m_nLeftMargin = root.m_nRightMargin = 1000;
        root.m_nTopMargin = root.m_nBottomMargin = 1000;
        root.m_nPageGap = 0;
        root.m_pCurTypesetArea = &root;
    };
    TestRoot t;
    setUp(t);
    CDXDraTypesetArea &root = t.root;
    root.Init(0);
    const QString digits = QStringLiteral("一二三四五六七八九十");
    QString text;
    for (int i = 0; i < 300; ++i)
        text += digits.at(i % digits.size());
    text += QChar(13);
    root.m_strText = text;
    root.m_arrwFontDsr = QVector<quint16>(text.size(), 1);
    root.m_arrwParaDsr = {0};
    root.m_arrdwEndCharOfPara = {qint32(text.size())};
    root.Typeset(DX_TYPESET_ALL, -1);
    const int one = t.advance(1, digits.left(1));
    QVERIFY(root.MMToPixel(600) >= one && root.MMToPixel(600) < 2 * one);

    const QRect body = root.GetLineRect(0);
    const QPoint corner(body.left() + 600, body.top() + int(root.GetLineYPos(1) - root.GetLineYPos(0)) + 200);
    CDrawObject *o = root.InsertGeometryObject(id, 0x40, 0, QRect(corner, size), nullptr);
    QVERIFY(o);
    root.m_pFocusDrawObject = o;
    QVERIFY(root.ChangeObjectTextRalation(0x30));
    QVERIFY(root.GetAroundBlock(o));

    auto besideLines = [](CDXDraTypesetArea &r, CDrawObject *object) {
        QStringList beside;
        const QRect region = object->GetRegionRect();
        for (long i = 0; i < r.GetLineCount(); ++i) {
            const long top = r.GetLineYPos(i) + r.GetRect().top();
            if (top + r.GetLineHeight(i) <= region.top() || top >= region.bottom())
                continue;
            const QRect rc = r.GetLineRect(i);
            if (rc.right() <= region.left())
                beside << QStringLiteral("left: ") + r.m_strText.mid(int(r.GetLineStart(i)), int(r.GetLineEnd(i) - r.GetLineStart(i)));
            else
                beside << r.m_strText.mid(int(r.GetLineStart(i)), int(r.GetLineEnd(i) - r.GetLineStart(i)));
        }
        return beside;
    };
    const QStringList beside = besideLines(root, o);
    QVERIFY2(beside.size() >= 2, qPrintable(beside.join('|')));
    // Every line beside the object stands right of it, and all but the last
    // hold as many characters as fit there.
    const int room = int((root.MMToPixel(body.right()) - root.MMToPixel(o->GetRegionRect().right())) / one);
    for (int i = 0; i < beside.size(); ++i) {
        QVERIFY2(!beside.at(i).startsWith(QStringLiteral("left")), qPrintable(beside.join('|')));
        QVERIFY2(std::abs(beside.at(i).size() - room) <= 1, qPrintable(beside.join('|')));
    }
    QCOMPARE(invariantFault(root), QString());

    QBuffer saved;
    QVERIFY(root.SaveFile(&saved));
    TestRoot opened;
    setUp(opened);
    QBuffer in;
    in.setData(saved.data());
    QVERIFY(opened.root.LoadFile(&in));
    QCOMPARE(lineTexts(opened.root), lineTexts(root));
}

void tst_ParaWrap::textGoesAroundInBandOrder()
{
    TestRoot t;
    auto a = makePara(t, 400, manyWords(120));
    addShape(*a, 0x30, 3000, 1000, 2000, 4000);
    addShape(*a, 0x30, 7000, 2000, 2000, 1000);
    a->Typeset(DX_TYPESET_ALL, -1);
    QCOMPARE(invariantFault(*a), QString());
    CAroundBlock *b = a->m_listAroundBlock.first();
    long top = 0, bottom = 0;
    b->GetLogicTopAndBottom(a.get(), top, bottom);
    const QRect area = a->GetRect();
    // Lines beside the block fill the bands one after the other, each inside
    // its band; then the text goes on below the block at full width.
    int lastBand = 0, beside = 0;
    bool below = false;
    QVector<int> seen;
    for (long i = 0; i < a->GetLineCount(); ++i) {
        const long y = a->GetLineYPos(i);
        const QRect rc = a->GetLineRect(i);
        if (a->GetLineAroundBlock(i) == b && !below) {
            const int band = int(a->GetLineBand(i));
            QVERIFY2(band >= lastBand, qPrintable(QStringLiteral("line %1 goes back to band %2").arg(i).arg(band)));
            lastBand = band;
            if (!seen.contains(band))
                seen.append(band);
            const QRect r = b->GetLogicRect(a.get(), band);
            QVERIFY(rc.left() >= area.left() + r.left());
            QVERIFY(rc.right() <= area.left() + r.right());
            ++beside;
        } else if (y >= bottom) {
            below = true;
            QCOMPARE(rc.left(), area.left());
            QCOMPARE(rc.right(), area.right());
        }
    }
    QVERIFY(below);
    QCOMPARE(seen, (QVector<int>{0, 1, 2, 3, 4}));
    QVERIFY(beside > 5);
    // The bands are written with the lines and read back the same.
    QBuffer in;
    in.setData(recordOf(*a));
    in.open(QIODevice::ReadOnly);
    FixedPara r(&t.root);
    QVERIFY(r.Read(&in));
    QCOMPARE(r.m_arrwLineBand, a->m_arrwLineBand);
}

void tst_ParaWrap::oneSidedObjects_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<bool>("textLeft");
    QTest::addColumn<bool>("textRight");
    QTest::newRow("both sides") << 0x30 << true << true;
    QTest::newRow("left side only") << 0x10 << true << false;
    QTest::newRow("right side only") << 0x20 << false << true;
}

void tst_ParaWrap::oneSidedObjects()
{
    QFETCH(int, relation);
    QFETCH(bool, textLeft);
    QFETCH(bool, textRight);
    TestRoot t;
    auto a = makePara(t, 400, manyWords(120));
    TestShape *s = addShape(*a, quint8(relation), 5000, 1000, 3000, 2000);
    a->Typeset(DX_TYPESET_ALL, -1);
    const QRect o = s->GetRegionRect();
    bool left = false, right = false;
    for (long i = 0; i < a->GetLineCount(); ++i) {
        const long y = a->GetLineYPos(i) + a->GetRect().top();
        if (y + a->GetLineHeight(i) <= o.top() || y >= o.bottom())
            continue;
        const QRect rc = a->GetLineRect(i);
        QVERIFY2(rc.right() <= o.left() || rc.left() >= o.right(),
                 qPrintable(QStringLiteral("line %1 runs through the object").arg(i)));
        left = left || rc.right() <= o.left();
        right = right || rc.left() >= o.right();
    }
    QCOMPARE(left, textLeft);
    QCOMPARE(right, textRight);
}

void tst_ParaWrap::relayoutMatchesFullLayout_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("a") << 11u;
    QTest::newRow("b") << 29u;
    QTest::newRow("c") << 47u;
}

void tst_ParaWrap::relayoutMatchesFullLayout()
{
    QFETCH(quint32, seed);
    TestRoot t;
    const int f1 = addParaFormat(t, 3, 300, 200, 400);
    const int f2 = addParaFormat(t, 1);
    auto *item = new CItemDescr;
    item->m_nKind = CItemDescr::Number;
    item->m_strSymbol = QStringLiteral("%0%.");
    item->m_nAlign = 0;
    t.root.m_arrItemDescr.append(item);
    auto a = makePara(t, 400, manyWords(30) + manyWords(20) + manyWords(30));
    a->m_arrdwEndCharOfPara = paraEnds(a->m_strText);
    a->m_arrwParaDsr = {quint16(f1), quint16(DX_PARA_ITEM_BASE), quint16(f2)};
    addShape(*a, 0x30, 1000, 1500, 2000, 3000);
    addShape(*a, 0x30, 6000, 9000, 3000, 2000);
    a->Typeset(DX_TYPESET_ALL, -1);
    t.root.m_pCurTypesetArea = a.get();
    QRandomGenerator rng(seed);
    const QString alphabet = QStringLiteral("aaabbb   WWii\r");
    for (int step = 0; step < 40; ++step) {
        a->m_nCaretPos = rng.bounded(int(a->m_strText.size()));
        const int op = rng.bounded(10);
        if (op < 7) {
            const QChar c = alphabet.at(rng.bounded(alphabet.size()));
            a->Char(c, c.unicode() == 13 ? int(Qt::Key_Return) : 0);
        } else {
            a->Char(QChar(), Qt::Key_Backspace);
        }
        QString fault = invariantFault(*a);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(fault)));
        const QStringList lines = lineTexts(*a);
        const QVector<qint32> ys = a->m_arrdwLineYPos;
        const QVector<quint16> bandsBefore = a->m_arrwLineBand;
        a->Typeset(DX_TYPESET_ALL, -1);
        const QString where = QStringLiteral("step %1").arg(step);
        QVERIFY2(lines == lineTexts(*a), qPrintable(where + ": " + lines.join('|') + " vs " + lineTexts(*a).join('|')));
        QVERIFY2(ys == a->m_arrdwLineYPos, qPrintable(where + ": y differs"));
        QVERIFY2(bandsBefore == a->m_arrwLineBand, qPrintable(where + ": bands differ"));
    }
}

QTEST_MAIN(tst_ParaWrap)
#include "tst_parawrap.moc"
