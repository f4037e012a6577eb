// Text frames: placing their area, their records, header/footer boxes on
// every page, and boxes taking over the objects drawn over by them.

#include "pagestestutil.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "layout/floattypesetarea.h"
#include "shapes/textframe.h"

#include <QtGui/QPainter>
#include <QtTest>

namespace {

// Tests boxes of text that float over the body, each a frame object with a text area of its own
// inside. A test usually puts the frame into a body with place(), calls Init and Init2 to set up
// the area, then writes text straight into the area's fields and calls Typeset. The frame's
// rectangle, the area's rectangle and the parent pointers between them must stay in step through
// placing, reading records, painting on several pages and dragging. The file flag, the show-all
// switch and the drag type are shared by the whole process, so a value left in them reaches the
// tests that run later.
struct Shape : CGeometryObject
{
    Shape() : CGeometryObject(4, 400, 400) { m_byTextRelation = 0x40; }
    int GetClass() override { return 100; }
};

// Puts an object in front of the body's text at a document point.
template <typename T>
T *place(DocRoot &d, T *p, QPoint at)
{
    // The parent and the list entry are set before the position, so the object already belongs to
    // the body when its anchor line is looked up. Callers pass a new object and do not delete it
    // themselves.
    p->m_pParent = &d.root;
    d.root.m_arrFloatObject.append(p);
    d.root.SetDrawObjectPos(at, p);
    return p;
}

} // namespace

class tst_TextFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void areaPlacement();
    void marginRecords_data();
    void marginRecords();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void damagedFrameRecords();
    void headerFooterPages_data();
    void headerFooterPages();
    void headerFooterOnEveryPage_data();
    void headerFooterOnEveryPage();
    void boxTakesOverObjects();
    void factorySizes_data();
    void factorySizes();
    void floatTextFollowsText();
    void labelFollowsItsParent_data();
    void labelFollowsItsParent();
    void turningWithObjectsInside_data();
    void turningWithObjectsInside();
};

void tst_TextFrames::initTestCase()
{
    if (TestFonts::latin().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

void tst_TextFrames::areaPlacement()
{
    DocRoot d;
    auto *box = place(d, new CDrawObject_Geometry_Textbox(3000, 4000), QPoint(1000, 2000));
    // Margins and line width are set before Init and Init2, because the area's place is worked out
    // from them.
    box->m_nMarginLeft = box->m_nMarginRight = 100;
    box->m_nMarginTop = box->m_nMarginBottom = 50;
    box->m_propLine.m_nWidth = 25;
    box->Init(240);
    box->Init2();
    QCOMPARE(box->GetRect().topLeft(), QPoint(1000, 2000));
    // The area is inset by the margin and half the line width, in whole numbers: 1000 + 100 + 25 /
    // 2 = 1112 across and 2000 + 50 + 12 = 2062 down.
    QCOMPARE(box->Area()->GetRect().topLeft(), QPoint(1112, 2062));
    // Both margins and one full line width come off each side length: 3000 - 200 - 25 = 2775, and
    // 4000 - 100 - 25 = 3875 for the height.
    QCOMPARE(box->Area()->m_nWidth, 2775);
    QCOMPARE(box->Area()->m_nHeight, 3875);
    QCOMPARE(box->Area()->GetTextRelation(), box->GetTextRelation());
    QVERIFY(box->Area()->HasFixedWidth());
}

void tst_TextFrames::marginRecords_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("tag");
    // Four equal margins are written as one two-byte value; as soon as they differ, the other tag
    // is used with eight bytes.
    QTest::newRow("equal") << 80 << 80 << int(DX_TAG_FRAME_MARGIN);
    QTest::newRow("unequal") << 80 << 40 << int(DX_TAG_FRAME_MARGINS);
}

void tst_TextFrames::marginRecords()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, tag);
    DocRoot d;
    auto *box = place(d, new CDrawObject_Geometry_Textbox(3000, 4000), QPoint(1000, 2000));
    box->m_nMarginLeft = box->m_nMarginRight = quint16(left);
    box->m_nMarginTop = box->m_nMarginBottom = quint16(top);
    box->Init(240);
    const QByteArray rec = recordOf(*box);
    // The length is part of the search, so a right tag with the wrong amount of data fails too.
    QVERIFY(findTag(rec, quint16(tag), tag == DX_TAG_FRAME_MARGIN ? 2 : 8) > 0);
    CDrawObject_Geometry_Textbox back;
    back.m_pParent = &d.root;
    QVERIFY(readRecord(back, rec));
    QCOMPARE(int(back.m_nMarginLeft), left);
    QCOMPARE(int(back.m_nMarginTop), top);
    // Reading must leave the area pointing at the frame it was read into, as the area finds its
    // surroundings through its parent.
    QCOMPARE(back.Area()->m_pParent, static_cast<CDrawObject *>(&back));
}

void tst_TextFrames::recordsRoundTrip_data()
{
    QTest::addColumn<int>("classId");
    QTest::addColumn<bool>("nlf");
    // Each class is written and read in both file modes, and the row name tells which pair failed.
    for (int id : {985, 987, 989, 990, 993, 997, 998}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 native").arg(id))) << id << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 nlf").arg(id))) << id << true;
    }
}

void tst_TextFrames::recordsRoundTrip()
{
    QFETCH(int, classId);
    QFETCH(bool, nlf);
    const bool old = g_bNlfFileFlag;
    g_bNlfFileFlag = nlf;
    DocRoot d;
    // The frame is not put into the body's list, so the test keeps ownership; the parent pointer
    // alone links it to the body.
    std::unique_ptr<CDrawObject> obj(DXCreateDrawObject(classId));
    QVERIFY(obj);
    QCOMPARE(obj->GetClass(), classId);
    auto *frame = dynamic_cast<CDrawObject_Geometry_AbstractFloatTypesetFrame *>(obj.get());
    QVERIFY(frame);
    frame->m_pParent = &d.root;
    frame->Init(240);
    frame->Init2();
    // Text, fonts and paragraph ends must agree before Typeset: eight letters and the closing mark
    // make nine characters, so there are nine font entries and the one paragraph ends at 9.
    frame->Area()->m_strText = QStringLiteral("box text\r");
    frame->Area()->m_arrwFontDsr = QVector<quint16>(9, 0);
    frame->Area()->m_arrdwEndCharOfPara = {9};
    frame->Area()->Typeset(DX_TYPESET_ALL, -1);
    frame->m_nMarginLeft = 30;
    // The comma keeps both assignments under the condition. The reserved byte gets a value of its
    // own to show that it passes through the record unchanged.
    if (auto *hf = dynamic_cast<CDrawObject_Geometry_HeaderFooterBox *>(frame))
        hf->m_byShowEven = 0, hf->m_byReserved2 = 9;
    const QByteArray first = recordOf(*frame);
    std::unique_ptr<CDrawObject> back(DXCreateDrawObject(classId));
    // The parent is set before reading, as it was for the frame that wrote the record.
    back->m_pParent = &d.root;
    QVERIFY(readRecord(*back, first));
    const QByteArray second = recordOf(*back);
    g_bNlfFileFlag = old;
    const QString diff = firstDifference(first, second);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    auto *b = dynamic_cast<CDrawObject_Geometry_AbstractFloatTypesetFrame *>(back.get());
    QCOMPARE(b->Area()->m_strText, QStringLiteral("box text\r"));
    if (auto *hf = dynamic_cast<CDrawObject_Geometry_HeaderFooterBox *>(b)) {
        QCOMPARE(int(hf->m_byShowEven), 0);
        QCOMPARE(int(hf->m_byReserved2), 9);
    }
}

void tst_TextFrames::damagedFrameRecords()
{
    DocRoot d;
    CDrawObject_Geometry_HeaderFooterBox box;
    box.m_pParent = &d.root;
    box.Init(240);
    box.Area()->m_strText = QStringLiteral("head\r");
    box.Area()->m_arrwFontDsr = QVector<quint16>(5, 0);
    const QByteArray good = recordOf(box);
    // Cuts at every byte, from the empty record up to and including the whole one.
    for (int n = 0; n <= good.size(); ++n) {
        CDrawObject_Geometry_HeaderFooterBox back;
        back.m_pParent = &d.root;
        readRecord(back, good.left(n));
        // Whatever the cut left behind must still be complete enough to be written; the bytes
        // themselves are not compared.
        recordOf(back);
        QCOMPARE(back.Area()->m_pParent, static_cast<CDrawObject *>(&back));
    }
}

void tst_TextFrames::headerFooterPages_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("odd");
    QTest::addColumn<int>("even");
    QTest::addColumn<QVector<long>>("shown");
    // Page indexes: 0 is page 1.
    QTest::newRow("odd pages only") << 1 << 1 << 0 << QVector<long>{0, 2, 4};
    QTest::newRow("all") << 1 << 1 << 1 << QVector<long>{0, 1, 2, 3, 4, 5};
    // Page 1 is odd, yet its own flag is enough to hide the box there.
    QTest::newRow("not on the first") << 0 << 1 << 1 << QVector<long>{1, 2, 3, 4, 5};
    // The flag for the first page only takes away: with the odd pages off, page 1 stays empty
    // although its flag is on.
    QTest::newRow("even pages only") << 1 << 0 << 1 << QVector<long>{1, 3, 5};
}

void tst_TextFrames::headerFooterPages()
{
    QFETCH(int, first);
    QFETCH(int, odd);
    QFETCH(int, even);
    QFETCH(QVector<long>, shown);
    CDrawObject_Geometry_HeaderFooterBox box;
    box.m_byShowFirst = quint8(first);
    box.m_byShowOdd = quint8(odd);
    box.m_byShowEven = quint8(even);
    QVector<long> got;
    for (long p = 0; p < 6; ++p)
        if (box.IsDisplay(p))
            got << p;
    QCOMPARE(got, shown);
    // The switch overrules all three flags. Index 1 is hidden in the first row and index 0 in the
    // last two, so those rows would fail if it had no effect.
    CDXDraTypesetArea::m_bShowAllHeaderFooterObject = true;
    QVERIFY(box.IsDisplay(1) && box.IsDisplay(0));
    // The switch is static and would otherwise show every box in the tests that come after.
    CDXDraTypesetArea::m_bShowAllHeaderFooterObject = false;
}

void tst_TextFrames::headerFooterOnEveryPage_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("odd");
    QTest::addColumn<int>("even");
    QTest::addColumn<QVector<long>>("shown");
    QTest::newRow("every page") << 1 << 1 << 1 << QVector<long>{0, 1, 2, 3};
    QTest::newRow("odd page numbers") << 1 << 1 << 0 << QVector<long>{0, 2};
    QTest::newRow("not on the first") << 0 << 1 << 1 << QVector<long>{1, 2, 3};
}

// A box on page 1 is hit and its text drawn on the pages of the view its
// flags allow and on no other.
void tst_TextFrames::headerFooterOnEveryPage()
{
    QFETCH(int, first);
    QFETCH(int, odd);
    QFETCH(int, even);
    QFETCH(QVector<long>, shown);
    DocRoot d(3000);
    d.setText(DocRoot::paragraphs(40));
    QVERIFY(d.root.GetPageCount() >= 4);
    // The box covers y 100 to 1000 of its page. The points probed below, at 400 and 1500 from the
    // top of each page, therefore lie inside it and clear of it.
    auto *box = place(d, new CDrawObject_Geometry_HeaderFooterBox(3000, 900), QPoint(1000, 100));
    box->Init(240);
    box->Init2();
    box->m_propLine.m_nStyle = 1;
    box->m_byShowFirst = quint8(first);
    box->m_byShowOdd = quint8(odd);
    box->m_byShowEven = quint8(even);
    CFloatTypesetArea *area = box->Area();
    area->m_strText = QStringLiteral("HHHH\r");
    area->m_arrwFontDsr = QVector<quint16>(area->m_strText.size(), 0);
    area->Typeset(DX_TYPESET_ALL_NO_PARENT, -1);
    // Kept for the end of the test, where hits and painting on other pages must not have moved the
    // area.
    const QPoint areaAt = area->GetRect().topLeft();
    d.root.m_nViewWidth = 400;
    // The view is four pages high and starts at the top, so the shown pages stop at index 3 even
    // if the text runs on further.
    d.root.m_nViewHeight = int(d.root.MMToPixel(4 * 3000));
    d.root.m_nScrollY = 0;
    QCOMPARE(box->GetShownPages(), shown);
    for (long p = 0; p < 4; ++p) {
        const QPoint inside = d.root.LogicCoordToDeviceCoord(QPoint(2500, int(p * 3000 + 400)));
        // On page index 2, for example, the inner point is at y 6400, a place the box's own
        // rectangle does not contain; only the repeat on that page can be hit.
        QCOMPARE(box->PtInRegion(inside), shown.contains(p));
        const QPoint outside = d.root.LogicCoordToDeviceCoord(QPoint(2500, int(p * 3000 + 1500)));
        QVERIFY(!box->PtInRegion(outside));
        if (shown.contains(p))
            QCOMPARE(box->GetMouseOverDrawObject(inside, nullptr), static_cast<CDrawObject *>(area));
    }
    // Painted as the view paints the root: the painter moved by the scroll.
    d.root.m_nScrollY = 3;
    QImage image(d.root.m_nViewWidth, d.root.m_nViewHeight, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Matches the scroll of 3 set above; the rectangles searched for ink are moved up by the
        // same 3 pixels.
        painter.translate(0, -3);
        d.root.DrawObjectBeyondText(painter);
    }
    auto inkIn = [&image](QRect r) {
        // The bounds are cut to the image because pixel() must not be asked for a point outside
        // it. QRect's right and bottom are inclusive, hence the <=.
        for (int x = std::max(0, r.left()); x <= r.right() && x < image.width(); ++x)
            for (int y = std::max(0, r.top()); y <= r.bottom() && y < image.height(); ++y)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    for (long p = 0; p < 4; ++p) {
        const QPoint down(0, int(p * 3000));
        // The area's place on page 1 is moved down by whole pages, turned into pixels and shrunk
        // by two on each side, so that marks along the rim do not count as text.
        const QRect text = d.root.LogicCoordToDeviceCoord(area->GetRect().translated(down))
                                   .translated(0, -3).adjusted(2, 2, -2, -2);
        const bool bShown = shown.contains(p);
        QVERIFY2(inkIn(text) == bShown, qPrintable(QStringLiteral("text on page %1").arg(p)));
    }
    // The box and its area still live on page 1 afterwards.
    QCOMPARE(box->GetRect().topLeft(), QPoint(1000, 100));
    QCOMPARE(area->GetRect().topLeft(), areaAt);
}

void tst_TextFrames::boxTakesOverObjects()
{
    DocRoot d;
    d.setText(DocRoot::paragraphs(10));
    // The box placed later spans (1000, 1000) to (4000, 5000). Both shapes called inside and the
    // group fit in it whole, while x 6000 is well to its right.
    auto *inside1 = place(d, new Shape, QPoint(1200, 1200));
    auto *inside2 = place(d, new Shape, QPoint(2000, 2000));
    auto *outside = place(d, new Shape, QPoint(6000, 2000));
    auto *group = place(d, new CGeometryCombo(4, 500, 500), QPoint(1500, 3000));
    group->m_byTextRelation = 0x40;
    // A shape inside whose derive parent stays outside stays where it is.
    auto *child = place(d, new Shape, QPoint(2500, 1200));
    QVERIFY(child->AddDeriveParent(outside));
    auto *box = new CDrawObject_Geometry_Textbox(3000, 4000);
    place(d, box, QPoint(1000, 1000));
    box->Init(240);
    box->Init2();
    // Taken before Init3, the call that moves the objects, to compare their place on the page
    // afterwards.
    const QRect r1 = inside1->GetRect();
    box->Init3();
    CFloatTypesetArea *a = box->Area();
    QVERIFY(a->m_arrFloatObject.contains(inside1));
    QVERIFY(a->m_arrFloatObject.contains(inside2));
    QVERIFY(a->m_arrFloatObject.contains(group));
    // The group was placed after the two shapes but must come first in the area's list.
    QCOMPARE(a->m_arrFloatObject.indexOf(group), 0);
    QVERIFY(!a->m_arrFloatObject.contains(child));
    QVERIFY(d.root.m_arrFloatObject.contains(child));
    QVERIFY(d.root.m_arrFloatObject.contains(outside));
    QVERIFY(d.root.m_arrFloatObject.contains(box));
    // An object taken over must leave the body's list, or it would stand in two lists at once.
    QVERIFY(!d.root.m_arrFloatObject.contains(inside1));
    // The parent has to change along with the list, since an object's position is worked out
    // through its parent.
    QCOMPARE(inside1->m_pParent, static_cast<CDrawObject *>(a));
    // Moved objects keep their place on the page.
    QCOMPARE(inside1->GetRect(), r1);
}

void tst_TextFrames::factorySizes_data()
{
    QTest::addColumn<int>("classId");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("rotation");
    QTest::newRow("float text") << 989 << 600 << 600 << 0;
    // Of these classes, only this one starts out turned.
    QTest::newRow("vertical text") << 987 << 600 << 600 << 9000;
    QTest::newRow("label") << 998 << 600 << 600 << 0;
    QTest::newRow("text box") << 997 << 3000 << 4000 << 0;
    QTest::newRow("table box") << 985 << 3000 << 4000 << 0;
    QTest::newRow("header/footer") << 993 << 3000 << 4000 << 0;
}

void tst_TextFrames::factorySizes()
{
    QFETCH(int, classId);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, rotation);
    std::unique_ptr<CDrawObject> obj(DXCreateDrawObject(classId));
    auto *f = dynamic_cast<CDrawObject_Geometry_AbstractFloatTypesetFrame *>(obj.get());
    QVERIFY(f);
    QCOMPARE(f->m_nWidth, width);
    QCOMPARE(f->m_nHeight, height);
    QCOMPARE(int(f->m_wRotateAngle), rotation);
    QCOMPARE(f->m_propLine.m_nStyle, 0);
    // The general accessor must hand out the same area as the typed one, not a second one.
    QCOMPARE(f->GetFloatTypesetArea(), static_cast<CDXTypesetArea *>(f->Area()));
}

// A floating text grows with its text and never breaks a line.
void tst_TextFrames::floatTextFollowsText()
{
    DocRoot d;
    auto *t = place(d, new CDrawObject_Geometry_FloatText, QPoint(1000, 1000));
    t->Init(240);
    t->Init2();
    // Kept to show that the frame itself grows, not just the area inside it.
    const qint32 w0 = t->m_nWidth;
    QVERIFY(t->Area()->m_nWidth >= 211);
    t->Area()->m_strText = QStringLiteral("a rather long line of text that would not fit\r");
    // One font entry for each character, the closing mark included, before the layout reads them.
    t->Area()->m_arrwFontDsr = QVector<quint16>(t->Area()->m_strText.size(), 0);
    t->Area()->Typeset(DX_TYPESET_ALL, -1);
    // The text is far wider than the frame was at first, and still must not wrap as it would in a
    // box of fixed width.
    QCOMPARE(t->Area()->GetLineCount(), 1L);
    QVERIFY(t->m_nWidth > w0);
    // The frame takes its width from the area plus one line width, half of it on either side.
    QCOMPARE(t->m_nWidth, t->Area()->m_nWidth + t->m_propLine.m_nWidth);
    QVERIFY(t->IsShowOutlineFrame() == false);
    t->Area()->m_strText = QStringLiteral("\r");
    t->Area()->m_arrwFontDsr = {0};
    // An area holding nothing but the paragraph mark has nothing to see, so the outline marks its
    // place; with text in it the outline is off.
    QVERIFY(t->IsShowOutlineFrame());
}

void tst_TextFrames::labelFollowsItsParent_data()
{
    // A 400 x 400 shape at (1000, 1000) is dragged: a tag (0 and up) or the
    // whole shape (-2); the label beside it follows its nearest corner.
    QTest::addColumn<QPoint>("labelAt");
    QTest::addColumn<int>("dragType");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("shift");
    // Tag 2 drags the corner at (1400, 1400), the nearest to this label, so the label takes the
    // whole shift.
    QTest::newRow("beside the dragged corner") << QPoint(1450, 1450) << 2 << QPoint(300, 200) << QPoint(300, 200);
    // The nearest corner is (1000, 1000), which tag 2 leaves where it is, so the label stays as
    // well.
    QTest::newRow("beside a corner that stays") << QPoint(500, 500) << 2 << QPoint(300, 200) << QPoint(0, 0);
    QTest::newRow("beside the corner dragged up") << QPoint(1500, 600) << 1 << QPoint(-150, -250)
                                                  << QPoint(-150, -250);
    QTest::newRow("shape moved") << QPoint(500, 1500) << -2 << QPoint(250, -100) << QPoint(250, -100);
}

void tst_TextFrames::labelFollowsItsParent()
{
    QFETCH(QPoint, labelAt);
    QFETCH(int, dragType);
    QFETCH(QPoint, delta);
    QFETCH(QPoint, shift);
    DocRoot d;
    d.setText(DocRoot::paragraphs(10));
    auto *shape = place(d, new Shape, QPoint(1000, 1000));
    // Corners run clockwise from the top left, relative to the shape's own place, so that a tag's
    // number is also the index of its point.
    shape->m_ptPoints[0] = QPoint(0, 0);
    shape->m_ptPoints[1] = QPoint(400, 0);
    shape->m_ptPoints[2] = QPoint(400, 400);
    shape->m_ptPoints[3] = QPoint(0, 400);
    auto *label = place(d, new CDrawObject_Geometry_Label, labelAt);
    label->Init(240);
    label->Init2();
    // Both ends of the link are set, because the drag below is called on the shape alone and the
    // label has to follow from there.
    label->m_arrDeriveParent.append(shape);
    shape->m_arrDeriveChild.append(label);
    const QPoint before = label->GetRect().topLeft();
    // The shape is the selected object, so the label moves as a follower and not by its own drag.
    d.root.m_pFocusDrawObject = shape;
    CGeometryObject::m_nDragType = dragType;
    shape->InitPt1();
    label->InitPt1();
    // Two steps of one drag: each starts again from the committed points.
    for (const QPoint step : {delta / 2, delta}) {
        // Without starting again the steps would add up: for a shift of 300 across, 150 from the
        // first and 300 from the second would give 450.
        shape->InitPt1();
        label->InitPt1();
        shape->ChangingPos(step.x(), step.y());
    }
    // During the drag only the work points move; the label's rectangle follows once ChangePos
    // commits them.
    for (int i = 0; i < label->m_nPointCount; ++i)
        QCOMPARE(label->m_ptWorkPoints[i], before + label->m_ptPoints[i] + shift);
    label->ChangePos();
    // The drag type is static, so the value for no drag is put back before the label is handled by
    // itself.
    CGeometryObject::m_nDragType = -1;
    QCOMPARE(label->GetRect().topLeft(), before + shift);
    // The label itself selected moves as it is dragged.
    d.root.m_pFocusDrawObject = label;
    label->InitPt1();
    // With the label selected, a change of size by (50, 60) moves its first point by just that
    // much, starting from the place committed above.
    label->ChangingSize(50, 60);
    QCOMPARE(label->m_ptWorkPoints[0], before + shift + label->m_ptPoints[0] + QPoint(50, 60));
}

void tst_TextFrames::turningWithObjectsInside_data()
{
    QTest::addColumn<QVector<int>>("inside");
    QTest::addColumn<bool>("turns");
    QTest::newRow("text only") << QVector<int>{} << true;
    QTest::newRow("electron-transfer equation") << QVector<int>{4601} << false;
    // The equation comes second, so a look at the first object alone would give the wrong answer.
    QTest::newRow("equation after a shape") << QVector<int>{130, 4601} << false;
    QTest::newRow("molecular formula") << QVector<int>{4700} << true;
    QTest::newRow("shape") << QVector<int>{130} << true;
}

// A floating text holding an electron-transfer equation keeps its text
// upright; other objects in its text do not stop it turning.
void tst_TextFrames::turningWithObjectsInside()
{
    QFETCH(QVector<int>, inside);
    QFETCH(bool, turns);
    DocRoot d;
    auto *t = place(d, new CDrawObject_Geometry_FloatText, QPoint(1000, 1000));
    t->Init(240);
    t->Init2();
    CFloatTypesetArea *a = t->Area();
    for (int id : inside) {
        CDrawObject *o = DXCreateDrawObject(id);
        QVERIFY2(o, qPrintable(QString::number(id)));
        // The text itself is not changed or laid out again; the objects are only given their
        // parent and put into the area's list, which is what the answer has to come from.
        o->m_pParent = a;
        a->m_arrEmbedObject.append(o);
    }
    QCOMPARE(t->IsCanBeRotated(), turns);
    // The rotate command on the selected text turns its rotate mode on only
    // when it may turn.
    d.root.m_pFocusDrawObject = t;
    // The command works on the selected object, so the focus is set before it is called.
    d.root.OnDrawObjectRotate();
    QCOMPARE(d.root.m_bRotateMode != 0, turns);
}

QTEST_MAIN(tst_TextFrames)
#include "tst_textframes.moc"
