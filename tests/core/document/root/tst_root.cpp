/*
 * Exercises the document root, CDXDraTypesetArea: unit and page coordinates, the tables that turn
 * font, paragraph and item formats into ids, and the move of the caret area when an object goes
 * away. Each test builds its own root on the stack, so no state passes from one test or data row
 * to the next. Coordinates run in 0.01 mm, where 2540 make an inch, and an inch is 72 px at zoom
 * 1. The table tests rely on order: ids are handed out from 0 in the order the entries are added.
 */
#include "document/dratypesetarea.h"
#include "foundation/fontdescr.h"
#include "foundation/paradescr.h"
#include "foundation/hyperlink.h"
#include "foundation/itemdescr.h"
#include "foundation/geometrycombo.h"
#include "layout/linetypesetarea.h"

#include <QImage>
#include <QPainter>

#include <QtTest>

// Qt Test runs the private slots and pairs a test with the slot of the same name plus _data, which
// fills its rows. Renaming one of a pair without the other leaves QFETCH with no data.
class tst_Root : public QObject
{
    Q_OBJECT

private slots:
    void scalarConversions_data();
    void scalarConversions();
    void pageStack_data();
    void pageStack();
    void pageNumbers_data();
    void pageNumbers();
    void pointInPage_data();
    void pointInPage();
    void noPageHeightNoCrash();
    void displayRange();
    void fontFindOrAdd();
    void changedFont_data();
    void changedFont();
    void paraFindOrAdd();
    void paraIds_data();
    void paraIds();
    void hyperLinkMedia();
    void selectFont_data();
    void selectFont();
    void deletingAnOuterObjectMovesTheCaret();
};

void tst_Root::scalarConversions_data()
{
    // Qt Test checks the type of each streamed value against its column, so the numbers for the
    // long columns need their L suffix.
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("op");
    QTest::addColumn<long>("in");
    QTest::addColumn<long>("out");

    QTest::newRow("1 inch is 72 px") << 1.0 << "MMToPixel" << 2540L << 72L;
    QTest::newRow("72 px is 1 inch") << 1.0 << "PixelToMM" << 72L << 2540L;
    // 1439 twips are 1439 * 72 / 1440 = 71.95 px, and the result is 71: this direction drops the
    // fraction.
    QTest::newRow("twips truncate") << 1.0 << "TwipsToPixel" << 1439L << 71L;
    QTest::newRow("0.01 mm rounds to 0") << 1.0 << "MMToPixel" << 1L << 0L;
    // 18 * 72 / 2540 = 0.51 px gives 1, while the row before has 0.03 px giving 0: MMToPixel
    // rounds, unlike the conversions whose rows say they truncate.
    QTest::newRow("half pixel rounds up") << 1.0 << "MMToPixel" << 18L << 1L;
    QTest::newRow("zoom 2") << 2.0 << "MMToPixel" << 2540L << 144L;
    QTest::newRow("zoom 2 back") << 2.0 << "PixelToMM" << 144L << 2540L;
    // One pixel is 2540 / 72 = 35.28 units, cut to 35.
    QTest::newRow("pixel to mm truncates") << 1.0 << "PixelToMM" << 1L << 35L;
    QTest::newRow("pixel to twips") << 1.0 << "PixelToTwips" << 72L << 1440L;
    QTest::newRow("mm to twips") << 1.0 << "MMToTwips" << 2540L << 1440L;
    // One twip is 2540 / 1440 = 1.76 units, cut to 1; rounding would give 2.
    QTest::newRow("twips to mm truncates") << 1.0 << "TwipsToMM" << 1L << 1L;
    QTest::newRow("zero zoom treated as 1") << 0.0 << "PixelToMM" << 72L << 2540L;
}

void tst_Root::scalarConversions()
{
    QFETCH(double, zoom);
    QFETCH(QString, op);
    QFETCH(long, in);
    QFETCH(long, out);
    CDXDraTypesetArea root;
    root.m_dZoom = zoom;
    long got = 0;
    // The row names the conversion to run. A misspelt name ends in QFAIL, so it cannot pass by
    // comparing the initial 0. The last two conversions are static and take no account of the
    // zoom.
    if (op == "MMToPixel") got = root.MMToPixel(in);
    else if (op == "PixelToMM") got = root.PixelToMM(in);
    else if (op == "TwipsToPixel") got = root.TwipsToPixel(in);
    else if (op == "PixelToTwips") got = root.PixelToTwips(in);
    else if (op == "MMToTwips") got = CDXDraTypesetArea::MMToTwips(in);
    else if (op == "TwipsToMM") got = CDXDraTypesetArea::TwipsToMM(in);
    else QFAIL("unknown operation");
    QCOMPARE(got, out);
}

void tst_Root::pageStack_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("leftMargin");
    QTest::addColumn<QPoint>("logic");
    QTest::addColumn<QPoint>("device");

    // Page 2540 x 2540 (72 px at zoom 1).
    QTest::newRow("origin") << 10 << 0 << QPoint(0, 0) << QPoint(0, 10);
    // A gap stands above each page, the first included: page 1 starts below two gaps and one page
    // of 72 px, at 92.
    QTest::newRow("top of page 1") << 10 << 0 << QPoint(0, 2540) << QPoint(0, 2 * 10 + 72);
    // The left margin is added to x before scaling: 254 units are 7.2 px, so x = 2540 lands on 72
    // + 7 = 79.
    QTest::newRow("left margin inside x") << 0 << 254 << QPoint(2540, 1270) << QPoint(72 + 7, 36);
    // 127 units are 3.6 px and round to 4, both across and below the 144 px of the two pages
    // above.
    QTest::newRow("page 2, no gap") << 0 << 0 << QPoint(127, 5080 + 127) << QPoint(4, 144 + 4);
}

void tst_Root::pageStack()
{
    QFETCH(int, gap);
    QFETCH(int, leftMargin);
    QFETCH(QPoint, logic);
    QFETCH(QPoint, device);
    CDXDraTypesetArea root;
    root.m_nPageWidth = root.m_nPageHeight = 2540;
    root.m_nPageGap = gap;
    root.m_nLeftMargin = leftMargin;
    QCOMPARE(root.LogicCoordToDeviceCoord(logic), device);
    // The inverse returns the start of the page exactly and stays within
    // one pixel's worth of 0.01 mm elsewhere.
    const QPoint back = root.DeviceCoordToLogicCoord(device);
    // A pixel covers 35.28 units, hence the limit of 36. In the margin row, 79 px are about 2787
    // units, less the margin 2533, which is 7 short of the 2540 that went in.
    QVERIFY2(qAbs(back.x() - logic.x()) <= 36 && qAbs(back.y() - logic.y()) <= 36,
             qPrintable(QStringLiteral("back to (%1, %2)").arg(back.x()).arg(back.y())));
    // Holds for the rows with y = 0 and y = 2540. An error here would put a page's first point on
    // the page before it.
    if (logic.y() % 2540 == 0)
        QCOMPARE(back.y(), logic.y());
    // The two-point QRect constructor takes the corners as inclusive, so right() is logic.x() +
    // 2540, exactly one page width further on.
    const QRect r = root.LogicCoordToDeviceCoord(QRect(logic, logic + QPoint(2540, 0)));
    QCOMPARE(r.topLeft(), device);
    QCOMPARE(r.right(), device.x() + 72);
}

void tst_Root::pageNumbers_data()
{
    QTest::addColumn<long>("y");
    QTest::addColumn<long>("page");
    QTest::newRow("first page") << 0L << 0L;
    QTest::newRow("negative clamps to 0") << -500L << 0L;
    // A new root clamps to page 0 at both ends, however large y is.
    QTest::newRow("past the last page clamps") << 99999999L << 0L;
}

void tst_Root::pageNumbers()
{
    QFETCH(long, y);
    QFETCH(long, page);
    CDXDraTypesetArea root;
    QCOMPARE(root.GetPageNoByMM(y), page);
}

void tst_Root::pointInPage_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<long>("page");
    QTest::addColumn<bool>("inside");
    // Page 1000 x 2000 with left margin 100: x in (-100, 900), page 1 y in (2000, 4000).
    QTest::newRow("inside") << QPoint(0, 2500) << 1L << true;
    // All four edges are outside, so a point on the border between two pages belongs to neither.
    QTest::newRow("on the top edge") << QPoint(0, 2000) << 1L << false;
    QTest::newRow("on the bottom edge") << QPoint(0, 4000) << 1L << false;
    QTest::newRow("on x = -left margin") << QPoint(-100, 2500) << 1L << false;
    QTest::newRow("right edge") << QPoint(900, 2500) << 1L << false;
    QTest::newRow("other page") << QPoint(0, 500) << 1L << false;
}

void tst_Root::pointInPage()
{
    QFETCH(QPoint, point);
    QFETCH(long, page);
    QFETCH(bool, inside);
    CDXDraTypesetArea root;
    root.m_nPageWidth = 1000;
    root.m_nPageHeight = 2000;
    root.m_nLeftMargin = 100;
    QCOMPARE(root.IsPointInPage(point, page), inside);
    // The second overload takes the page from a reference point. The + 1 puts that point just
    // below the top edge, clear of the border.
    QCOMPARE(root.IsPointInPage(point, QPoint(0, int(page) * 2000 + 1)), inside);
}

// With height and gap both 0 the page pitch is 0, which must not end up as a divisor. The results
// of the two coordinate calls are left unchecked; returning at all is the test.
void tst_Root::noPageHeightNoCrash()
{
    CDXDraTypesetArea root;
    root.m_nPageHeight = 0;
    root.m_nPageGap = 0;
    QCOMPARE(root.GetPageNoByMM(5000), 0L);
    root.LogicYCoordToDeviceCoord(5000);
    root.DeviceYCoordToLogicCoord(5000);
    int first = -1, last = -1;
    root.GetDisplayPageRange(first, last);
    QVERIFY(root.IsPointInPage(QPoint(1, 1), QPoint(0, 0)) == false);
}

void tst_Root::displayRange()
{
    CDXDraTypesetArea root;
    root.m_nPageHeight = 2540;
    root.m_nPageGap = 0;
    root.m_nViewHeight = 100;
    root.m_nScrollY = 50;
    int first = -1, last = -1;
    root.GetDisplayPageRange(first, last);
    // Pages are 72 px high and the view shows rows 50 to 150. Page 0 ends at 72, page 1 at 144, so
    // page 2 is just in view.
    QCOMPARE(first, 0);
    QCOMPARE(last, 2);
    // A set display page overrides the scroll position: both ends of the range become that page.
    root.m_nDisplayPage = 5;
    root.GetDisplayPageRange(first, last);
    QCOMPARE(first, 5);
    QCOMPARE(last, 5);
}

void tst_Root::fontFindOrAdd()
{
    CDXDraTypesetArea root;
    CFontDescr font;
    font.m_Font.setPointSizeF(10.5);
    // The second argument says whether a missing font is added. Without it the lookup gives -1 and
    // leaves the table as it was.
    QCOMPARE(root.GetFontDsrID(&font, false), -1);
    QCOMPARE(root.m_arrFontDescr.size(), 0);
    QCOMPARE(root.GetFontDsrID(&font, true), 0);
    CFontDescr equal(font);
    QCOMPARE(root.GetFontDsrID(&equal, true), 0);
    QCOMPARE(root.m_arrFontDescr.size(), 1);
    QVERIFY(root.m_arrFontDescr[0] != &font); // the table keeps its own copy
    // Colour takes part in the comparison, so the recoloured font is a new entry and not a match
    // for entry 0.
    font.m_nColor = 0xffff0000;
    QCOMPARE(root.GetFontDsrID(&font, false), -1);
    QCOMPARE(root.GetFontDsrID(&font, true), 1);
    // 10.5 * 2540 / 72 = 370.4, given as 370.
    QCOMPARE(CDXDraTypesetArea::GetFontMM(root.GetFontDescr(0)), 370L); // 10.5 pt
    QVERIFY(!root.GetFontDescr(2));
    QVERIFY(!root.GetFontDescr(-1));
    QCOMPARE(root.GetFontDsrID(nullptr, true), -1);
}

void tst_Root::changedFont_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expectedId");
    QTest::newRow("family") << 0 << 1;
    QTest::newRow("point size") << 1 << 1;
    QTest::newRow("colour") << 2 << 1;
    QTest::newRow("weight") << 3 << 1;
    QTest::newRow("style") << 4 << 1;
    QTest::newRow("underline") << 5 << 1;
    // A kind that changes nothing leaves a font equal to entry 0, so the lookup returns id 0 and
    // adds nothing.
    QTest::newRow("unknown kind: the same font") << 9 << 0;
}

void tst_Root::changedFont()
{
    QFETCH(int, kind);
    QFETCH(int, expectedId);
    CDXDraTypesetArea root;
    CFontDescr font;
    root.GetFontDsrID(&font, true);
    // A copy by value, because the check after the call needs the old contents even if the entry
    // itself were altered.
    const CFontDescr before = *root.m_arrFontDescr[0];
    const int id = root.GetChangedFontDsrID(0, kind, QStringLiteral("HvoKaiTi"), 30.0, 0xff00ff00, true, true, true);
    QCOMPARE(id, expectedId);
    QVERIFY(*root.m_arrFontDescr[0] == before); // never edited in place
    CFontDescr* changed = root.GetFontDescr(id);
    switch (kind) {
    case 0: QCOMPARE(changed->m_Font.family(), QStringLiteral("HvoKaiTi")); break;
    case 1: QCOMPARE(changed->m_Font.pointSizeF(), 30.0); break;
    case 2: QCOMPARE(changed->m_nColor, 0xff00ff00u); break;
    case 3: QCOMPARE(changed->m_Font.weight(), 75); break;
    case 4: QVERIFY(changed->m_Font.italic()); break;
    case 5: QVERIFY(changed->m_Font.underline()); break;
    }
    // Asking again finds the same entry.
    QCOMPARE(root.GetChangedFontDsrID(0, kind, QStringLiteral("HvoKaiTi"), 30.0, 0xff00ff00, true, true, true), id);
    // Id 7 is outside the table, so there is no font to start from and the answer is -1 for every
    // kind.
    QCOMPARE(root.GetChangedFontDsrID(7, kind, QString(), 0, 0, false, false, false), -1);
}

void tst_Root::paraFindOrAdd()
{
    CDXDraTypesetArea root;
    CParaDescr para;
    para.m_strText = QStringLiteral("normal");
    QCOMPARE(root.GetParaDsrID(&para, true), 0);
    CParaDescr other;
    other.m_strText = QStringLiteral("another name"); // names are not compared
    QCOMPARE(root.GetParaDsrID(&other, true), 0);
    // Line spacing does count in the comparison, so the same name with another spacing becomes
    // entry 1.
    other.m_nLineSpace = 0;
    QCOMPARE(root.GetParaDsrID(&other, false), -1);
    QCOMPARE(root.GetParaDsrID(&other, true), 1);
    QCOMPARE(root.GetParaDescr(1), root.m_arrParaDescr[1]);
    QVERIFY(!root.GetParaDescr(-1));
}

void tst_Root::paraIds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("format"); // -1: none
    QTest::newRow("format id") << 1 << 1;
    // Item ids start at 30000: 30002 is item 2, whose paragraph format the test sets to 3. Item 9
    // in the next row does not exist and gives null.
    QTest::newRow("bullet item 2") << 30002 << 3;
    QTest::newRow("missing item") << 30009 << -1;
    // 60000 and up select a list level, 61000 and up a contents level: 60001 reads
    // m_arrListLevel[1] and 61003 reads m_arrContentLevel[3].
    QTest::newRow("list level 2") << 60001 << 2;
    QTest::newRow("contents level 4") << 61003 << 4;
    QTest::newRow("negative") << -1 << -1;
    QTest::newRow("format outside the table") << 77 << -1;
}

void tst_Root::paraIds()
{
    QFETCH(int, id);
    QFETCH(int, format);
    CDXDraTypesetArea root;
    for (int i = 0; i < 5; ++i) {
        CParaDescr para;
        // The indents differ so that the five formats stay separate entries, with ids 0 to 4;
        // equal ones would share an id and shift the rest.
        para.m_nLeftIndent = qint16(i * 100);
        root.GetParaDsrID(&para, true);
    }
    for (int i = 0; i < 3; ++i) {
        CItemDescr item;
        item.m_nStartNumber = quint16(i + 1);
        item.m_nParaFormat = quint16(i + 1);
        QCOMPARE(root.GetItemDsrID(&item, true), i);
        QCOMPARE(root.GetItemDsrID(&item, true), i);
    }
    // Levels begin as free entries, so the test marks the two it uses as taken before relying on
    // their formats.
    QCOMPARE(root.m_arrListLevel[1].m_nKind, quint8(CItemDescr::FreeEntry));
    root.m_arrListLevel[1].m_nKind = 1;
    root.m_arrListLevel[1].m_nParaFormat = 2;
    root.m_arrContentLevel[3].m_nKind = 1;
    root.m_arrContentLevel[3].m_nParaFormat = 4;
    CParaDescr* expected = format >= 0 ? root.m_arrParaDescr[format] : nullptr;
    QCOMPARE(root.GetParaDescr(id), expected);
}

void tst_Root::hyperLinkMedia()
{
    CDXDraTypesetArea root;
    tagHyperLink a, b;
    root.AddHyperLinkToMedia(&a, 2);
    // Storing at index 2 of an empty table grows it to three slots.
    QCOMPARE(root.GetEmbedHyperLinkMediaCount(), 3);
    QCOMPARE(root.GetEmbedHyperLinkMedia(&a), 2);
    QCOMPARE(root.GetEmbedHyperLinkMedia(&b), -1);
    // A negative index and a huge one are both ignored; the count stays 3 and no million-slot
    // table is made.
    root.AddHyperLinkToMedia(&b, -1);
    root.AddHyperLinkToMedia(&b, 1 << 20);
    QCOMPARE(root.GetEmbedHyperLinkMediaCount(), 3);
    root.RemoveHyperLinkFromMedia(&a);
    QCOMPARE(root.GetEmbedHyperLinkMedia(&a), -1);
}

void tst_Root::selectFont_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("pointSize");
    QTest::newRow("plain") << 0 << 20.0;
    // Subscript and superscript are special offset values that also shrink the font to 60 percent:
    // 20 pt becomes 12. An ordinary offset such as -30 keeps the size.
    QTest::newRow("subscript") << int(CFontDescr::kSubscript) << 12.0;
    QTest::newRow("superscript") << int(CFontDescr::kSuperscript) << 12.0;
    QTest::newRow("raised by percent") << -30 << 20.0;
}

void tst_Root::selectFont()
{
    QFETCH(int, offset);
    QFETCH(double, pointSize);
    CDXDraTypesetArea root;
    CFontDescr font;
    font.m_Font.setPointSizeF(20);
    font.m_nColor = 0xff123456;
    font.m_nDnOff = qint16(offset);
    const int id = root.GetFontDsrID(&font, true);
    QImage image(4, 4, QImage::Format_ARGB32);
    QPainter painter(&image);
    root.SelectFont(painter, id);
    QCOMPARE(painter.font().pointSizeF(), pointSize);
    QCOMPARE(painter.pen().color().rgba(), 0xff123456u);
    root.SelectFont(painter, 99); // no such font: the painter keeps its own
    QCOMPARE(painter.font().pointSizeF(), pointSize);
}

void tst_Root::deletingAnOuterObjectMovesTheCaret()
{
    // root > outer area > frame object > inner area holding the caret
    CDXDraTypesetArea root;
    CDXLineTypesetArea outer(&root);
    outer.m_pParent = &root;
    CGeometryObject* frame = new CGeometryCombo;
    frame->m_pParent = &outer;
    CDXLineTypesetArea inner(frame);
    inner.m_pParent = frame;
    root.m_pCurTypesetArea = &inner;
    // The caret's area lies inside the frame, so the caret moves to the nearest area outside it,
    // found through the m_pParent links. The call must come while those links are still intact.
    frame->CheckCurTypesetAreaWhenDelete();
    QCOMPARE(root.m_pCurTypesetArea, static_cast<CDXTypesetArea*>(&outer));
    // An area that is not inside the object keeps the caret.
    root.m_pCurTypesetArea = &outer;
    frame->CheckCurTypesetAreaWhenDelete();
    QCOMPARE(root.m_pCurTypesetArea, static_cast<CDXTypesetArea*>(&outer));
    // The inner area lives on the stack and outlives the frame, so its parent pointer is cleared
    // before the frame is freed and never dangles.
    inner.m_pParent = nullptr;
    delete frame;
}

QTEST_MAIN(tst_Root)
#include "tst_root.moc"
