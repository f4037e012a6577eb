// Caret placement, hit testing, navigation keys, line drawing and font
// changes under pinned fonts.

#include "layouttestutil.h"

#include "foundation/geometryobject.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>

namespace {

// Takes x from the low 32 bits of a packed caret point. The step through qint32 restores the sign:
// low bits of 0xFFFFFFFF give -1, not 4294967295.
long caretX(qint64 point) { return long(qint32(quint32(quint64(point) & 0xFFFFFFFFu))); }

// Counts pixels with a grey value below 200, so antialiased edges count as dark too. A null
// rectangle means the whole image, and parts of a rectangle outside the image are ignored.
int darkPixels(const QImage &img, QRect r = QRect())
{
    if (r.isNull())
        r = img.rect();
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.rect().contains(x, y) && qGray(img.pixel(x, y)) < 200)
                ++n;
    return n;
}

// Draws a single line on white, so that any dark pixel comes from DrawLine.
QImage drawLine(CDXTypesetArea &a, long line)
{
    QImage img(400, 120, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    a.DrawLine(p, line);
    return img;
}

// A minimal geometry object that the tests can embed in text, click on and use as a search
// pattern.
class TestGeom : public CGeometryObject
{
public:
    TestGeom() : CGeometryObject(2, 300, 300) {}
    int GetClass() override { return 301; }
    // Placed by its anchor line, as a drawing object is (it has no points).
    QRect GetRect() override { return CDrawObject::GetRect(); }
};

// Object rectangles are in logic units and mouse positions in device pixels, so the rectangle is
// converted first. The object must already have been placed by a layout.
QPoint centreOf(TestRoot &t, CDrawObject *o)
{
    return t.root.LogicCoordToDeviceCoord(o->GetRect()).center();
}

// Stands in for the keyboard: while testModifiers is installed in CDXTypesetArea, key handling
// sees this value and not the keys really held down.
Qt::KeyboardModifiers g_mods = Qt::NoModifier;
Qt::KeyboardModifiers testModifiers() { return g_mods; }

// Holds Shift for one scope. The destructor clears the modifier but leaves testModifiers
// installed, so later keys in the test see no modifier, and the test itself has to put the real
// function back.
struct ShiftHeld
{
    ShiftHeld() { g_mods = Qt::ShiftModifier; CDXTypesetArea::s_pfnKeyboardModifiers = &testModifiers; }
    ~ShiftHeld() { g_mods = Qt::NoModifier; }
};

} // namespace

// Drives areas through the calls a view would make, such as mouse presses, KeyDown and DrawLine,
// and checks the caret, the selection and the pixels. Much of the state lies in the root, not the
// area: the active area, the selection anchor, the focused object and the scroll position. Tests
// therefore set m_pCurTypesetArea before sending input. Settings kept in static members outlive a
// test and must be restored by whoever changes them.
class tst_TypesetCaret : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pointToCharacter_data();
    void pointToCharacter();
    void characterToPoint();
    void softLineBoundary();
    void verticalKeysKeepX();
    void lineKeys_data();
    void lineKeys();
    void paragraphMark_data();
    void paragraphMark();
    void selectionIsInverted();
    void colourChangeKeepsLayout();
    void fontIdRenumbering();
    void emptyNestedAreaSize();
    void clickOnObjects();
    void scrollKeepsLineVisible();
    void shiftSelects();
    void findObject_data();
    void findObject();
    void initFontSize_data();
    void initFontSize();
};

// No test of the class runs if a pinned font is missing, since the positions checked depend on
// glyph widths.
void tst_TypesetCaret::initTestCase()
{
    if (TestFonts::latin().isEmpty() || TestFonts::cjk().isEmpty())
        QSKIP("pinned test fonts are not installed");
}

// A hit goes to the nearer edge of a character: a quarter into "c" gives 2, the position before
// it, and three quarters give 3, the one after it.
void tst_TypesetCaret::pointToCharacter_data()
{
    QTest::addColumn<QString>("before"); // the target lies after this text ...
    QTest::addColumn<double>("into");    // ... and this far into the next character
    QTest::addColumn<int>("pos");
    QTest::newRow("left half of c") << "ab" << 0.25 << 2;
    QTest::newRow("right half of c") << "ab" << 0.75 << 3;
    QTest::newRow("start") << "" << 0.1 << 0;
    QTest::newRow("inside the second word") << "abc d" << 0.2 << 5;
}

// Builds the target pixel from the line's left edge, the widths of the characters before it and a
// fraction of the next one.
void tst_TypesetCaret::pointToCharacter()
{
    QFETCH(QString, before);
    QFETCH(double, into);
    QFETCH(int, pos);
    TestRoot t;
    auto a = makeArea(t, 400, "abc def\r");
    const QString text = a->m_strText;
    long x0 = t.root.LogicXCoordToDeviceCoord(a->GetLineRect(0).left());
    long w = 0;
    // Characters are measured one at a time and summed, not as one string, as the two widths can
    // differ.
    for (QChar c : before)
        w += t.advance(0, QString(c));
    const int next = t.advance(0, QString(text.at(before.size())));
    const long target = x0 + w + long(next * into);
    QCOMPARE(a->GetCharPos(0, target, nullptr), long(pos));
}

void tst_TypesetCaret::characterToPoint()
{
    TestRoot t;
    auto a = makeArea(t, 400, "abc def\r");
    const long x0 = t.root.LogicXCoordToDeviceCoord(a->GetLineRect(0).left());
    long line = -1;
    const qint64 pt = a->GetCharPoint(3, &line, false);
    QCOMPARE(line, 0L);
    const long expected = t.root.DeviceXCoordToLogicCoord(x0 + t.advance(0, "abc"));
    // Both sides have been converted between pixels and logic units, so a difference of up to 36
    // logic units is accepted in place of equality.
    QVERIFY2(qAbs(caretX(pt) - expected) <= 36, qPrintable(QString::number(caretX(pt)) + " vs " + QString::number(expected)));
    // Back from the point to the character.
    QCOMPARE(a->GetCharPos(0, t.root.LogicXCoordToDeviceCoord(caretX(pt)) + 1, nullptr), 3L);
}

// Position 4 is both the end of "aaa " and the start of "bbb\r". The last argument of GetCharPoint
// decides between them: false gives the upper line, true the lower.
void tst_TypesetCaret::softLineBoundary()
{
    TestRoot t;
    // The line is exactly as wide as "aaa ", which forces a break with no paragraph end at that
    // place.
    auto a = makeArea(t, t.advance(0, "aaa "), "aaa bbb\r");
    QCOMPARE(lineTexts(*a), (QStringList{"aaa ", "bbb\r"}));
    long line = -1;
    a->GetCharPoint(4, &line, false);
    QCOMPARE(line, 0L); // shown at the end of the upper line
    a->GetCharPoint(4, &line, true);
    QCOMPARE(line, 1L);

    // A click right of the end of the soft line puts the caret at its end.
    t.root.m_pCurTypesetArea = a.get();
    const QPoint click(300, int(t.root.LogicYCoordToDeviceCoord(a->GetLineYPos(0) + 50)));
    a->LButtonDown(click);
    QCOMPARE(a->m_nCaretPos, qint64(4));
    // The position alone cannot tell the two places apart, so the root's flag must say that the
    // caret is at the end of the upper line.
    QVERIFY(!t.root.m_bCaretAtLineStart);
    // Pressing the button sets an anchor at the caret; releasing it at the same point must drop
    // that anchor again.
    a->LButtonUp(click);
    QCOMPARE(t.root.m_nBlockStart, qint64(-1)); // a click leaves no selection
}

// The lines start at 0, 5 and 10 and hold the same letters, so keeping x means keeping the offset:
// 2, 7, 12 and back to 7.
void tst_TypesetCaret::verticalKeysKeepX()
{
    TestRoot t;
    auto a = makeArea(t, t.advance(0, "nnnn "), "nnnn nnnn nnnn\r");
    QCOMPARE(a->GetLineCount(), 3L);
    t.root.m_pCurTypesetArea = a.get();
    a->m_nCaretPos = 2;
    // The caret was placed by assignment, so the pixel column that Up and Down aim for has to be
    // set by hand.
    t.root.m_nCaretPixelX = int(t.root.LogicXCoordToDeviceCoord(caretX(a->GetCharPoint(2, nullptr, false))));
    a->KeyDown(Qt::Key_Down, false);
    QCOMPARE(a->m_nCaretPos, qint64(7));
    a->KeyDown(Qt::Key_Down, false);
    QCOMPARE(a->m_nCaretPos, qint64(12));
    a->KeyDown(Qt::Key_Up, false);
    QCOMPARE(a->m_nCaretPos, qint64(7));
    // PageDown on the last line goes to the end of the text.
    a->m_nCaretPos = 12;
    a->KeyDown(Qt::Key_PageDown, false);
    a->KeyDown(Qt::Key_PageDown, false);
    // The last line starts at 10 and has four letters, so 14 is the place before the final
    // paragraph end, not behind it.
    QCOMPARE(a->m_nCaretPos, qint64(14));
    // Up from the first line of the top area does nothing without Shift.
    a->m_nCaretPos = 1;
    a->KeyDown(Qt::Key_Up, false);
    QCOMPARE(a->m_nCaretPos, qint64(1));
    QCOMPARE(a->KeyDown(Qt::Key_F1, false), 1);
}

// In "abcd\rxyzw\r" the second line starts at 5 and its paragraph end is at 9. End stops before
// that character, and Right does not pass it.
void tst_TypesetCaret::lineKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("home") << int(Qt::Key_Home) << 7 << 5;
    QTest::newRow("end before the paragraph end") << int(Qt::Key_End) << 6 << 9;
    QTest::newRow("left") << int(Qt::Key_Left) << 6 << 5;
    QTest::newRow("left at 0") << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("right at the final paragraph end") << int(Qt::Key_Right) << 9 << 9;
}

void tst_TypesetCaret::lineKeys()
{
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    TestRoot t;
    auto a = makeArea(t, 400, "abcd\rxyzw\r");
    t.root.m_pCurTypesetArea = a.get();
    a->m_nCaretPos = from;
    a->KeyDown(key, false);
    QCOMPARE(a->m_nCaretPos, qint64(to));
}

// The mark needs all three conditions: marks switched on, a zoom that is not small and no picture
// export.
void tst_TypesetCaret::paragraphMark_data()
{
    QTest::addColumn<bool>("marks");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("marks on") << true << 1.0 << false << true;
    QTest::newRow("marks off") << false << 1.0 << false << false;
    QTest::newRow("small zoom") << true << 0.5 << false << false;
    QTest::newRow("picture export") << true << 1.0 << true << false;
}

// The area has no typed text, so the paragraph mark is the only thing that could leave dark
// pixels.
void tst_TypesetCaret::paragraphMark()
{
    QFETCH(bool, marks);
    QFETCH(double, zoom);
    QFETCH(bool, picture);
    QFETCH(bool, drawn);
    TestRoot t;
    auto a = makeArea(t, 400);
    const bool oldMarks = CDXDraTypesetArea::m_bShowParaMark;
    CDXDraTypesetArea::m_bShowParaMark = marks;
    QRect meta(0, 0, 10, 10);
    // The static member points at a local variable, so it must be null again before this function
    // returns.
    CDXDraTypesetArea::m_prcMeta = picture ? &meta : nullptr;
    t.root.m_dZoom = zoom;
    const QImage img = drawLine(*a, 0);
    // Settings are restored before the comparison because a failing QCOMPARE returns at once and
    // would leave them changed for the tests that follow.
    CDXDraTypesetArea::m_bShowParaMark = oldMarks;
    CDXDraTypesetArea::m_prcMeta = nullptr;
    QCOMPARE(darkPixels(img) > 0, drawn);
}

// Draws the same line without and with a selection and compares the two images around the selected
// letters.
void tst_TypesetCaret::selectionIsInverted()
{
    TestRoot t;
    auto a = makeArea(t, 400, "abcdef\r");
    const bool oldMarks = CDXDraTypesetArea::m_bShowParaMark;
    // Paragraph marks are switched off so that they add no dark pixels to either image.
    CDXDraTypesetArea::m_bShowParaMark = false;
    QImage plain = drawLine(*a, 0);
    t.root.m_pCurTypesetArea = a.get();
    // Anchor 1 and caret 4 select the indexes 1 to 3, "bcd"; the character at the caret is not
    // included.
    t.root.m_nBlockStart = 1;
    a->m_nCaretPos = 4;
    QImage sel = drawLine(*a, 0);
    CDXDraTypesetArea::m_bShowParaMark = oldMarks;
    // Inverted: a dark band as wide as "bcd" starting after "a".
    const long x0 = t.root.LogicXCoordToDeviceCoord(a->GetLineRect(0).left());
    const int from = int(x0) + t.advance(0, "a");
    const int to = int(x0) + t.advance(0, "abcd");
    const int mid = int(t.root.LogicYCoordToDeviceCoord(a->GetLineYPos(0) + a->GetLineHeight(0) / 2));
    // The middle pixel may fall on a letter stroke, which inversion turns light. In that case the
    // plain image must be dark there.
    QVERIFY(qGray(sel.pixel((from + to) / 2, mid)) < 128 || qGray(plain.pixel((from + to) / 2, mid)) < 128);
    // Three pixels outside each end both images must agree, so the inversion does not spill over
    // the selection.
    QVERIFY(qGray(sel.pixel(from - 3, mid)) == qGray(plain.pixel(from - 3, mid)));
    QVERIFY(qGray(sel.pixel(to + 3, mid)) == qGray(plain.pixel(to + 3, mid)));
    // The strip is four rows high, so twice its width is half its pixels: more than half must be
    // dark, which a few letter strokes could not reach.
    QVERIFY(darkPixels(sel, QRect(from, mid - 2, to - from, 4)) > (to - from) * 2);
}

// A colour does not alter any width, so changing it must leave the line table alone, while a new
// family must lay the text out again.
void tst_TypesetCaret::colourChangeKeepsLayout()
{
    TestRoot t;
    auto a = makeArea(t, 400, "abc\rdef\r");
    t.root.m_pCurTypesetArea = a.get();
    // Selects the indexes 0 to 5, from "a" to "e", across the paragraph end.
    t.root.m_nBlockStart = 0;
    a->m_nCaretPos = 6;
    a->SetLineYPos(1, 9999); // only a re-layout puts it back
    QString family;
    a->ChangeFont(2, family, 0, 0xffff0000u, false, false, false, false);
    // The false position is still there, which proves that no layout ran.
    QCOMPARE(a->GetLineYPos(1), 9999L);
    CFontDescr *f = a->GetFontDescr(a->m_arrwFontDsr.at(1));
    QVERIFY(f);
    QCOMPARE(f->m_nColor, 0xffff0000u);
    QCOMPARE(a->m_arrwFontDsr.at(7), quint16(0)); // the final 13 was outside

    family = TestFonts::cjk();
    a->ChangeFont(0, family, 0, 0, false, false, false, false);
    // The same false position must now be gone. The family is checked at index 4, the "d" in the
    // second paragraph, to show that the change crossed the paragraph end.
    QVERIFY(a->GetLineYPos(1) != 9999L);
    QCOMPARE(a->GetFontDescr(a->m_arrwFontDsr.at(4))->m_Font.family(), TestFonts::cjk());
}

// Renumbering replaces each id by the map's entry at that index and also reaches into embedded
// areas.
void tst_TypesetCaret::fontIdRenumbering()
{
    TestRoot t;
    auto a = makeArea(t, 400, "ab\r", {0, 1, 0});
    auto *slot = new CDXCharTypesetArea(&t.root);
    slot->Init(0);
    slot->m_strText = QStringLiteral("x\r");
    slot->m_arrwFontDsr = {1, 1};
    t.root.m_pCurTypesetArea = a.get();
    a->m_nCaretPos = 1;
    a->InsertEmbedObjectAtCaret(slot);
    QVector<quint16> map{1, 0};
    a->AlterFontDsr(map);
    // Before the call the ids were 0, 0x8000, 1, 0. The map {1, 0} swaps 0 and 1, but 0x8000
    // stands at the embedded object's place and is no font id, so it must stay.
    QCOMPARE(a->m_arrwFontDsr, (QVector<quint16>{1, 0x8000, 0, 1}));
    QCOMPARE(slot->m_arrwFontDsr, (QVector<quint16>{0, 0}));
    // An id the map does not know falls back to font 0.
    a->m_arrwFontDsr[0] = 7;
    a->AlterFontDsr(map);
    QCOMPARE(a->m_arrwFontDsr.at(0), quint16(0));
}

// A nested area with nothing but its paragraph end still gets a size: half the default font size
// wide and one line high.
void tst_TypesetCaret::emptyNestedAreaSize()
{
    TestRoot t;
    auto a = makeArea(t, 400, "ab\r");
    auto *slot = new CDXCharTypesetArea(&t.root);
    slot->Init(0);
    t.root.m_pCurTypesetArea = a.get();
    a->m_nCaretPos = 1;
    a->InsertEmbedObjectAtCaret(slot);
    slot->RecalcSize();
    QCOMPARE(long(slot->m_nWidth), slot->GetDefaultFontSize() / 2);
    QCOMPARE(long(slot->m_nHeight), slot->CalcLineHeight(0));
}

// After both insertions the text is "a", the geometry object, "b", the nested area and the
// paragraph end, so the nested area is at index 3.
void tst_TypesetCaret::clickOnObjects()
{
    TestRoot t;
    auto a = makeArea(t, 400, "ab\r");
    auto *g = new TestGeom;
    t.root.m_pCurTypesetArea = a.get();
    a->m_nCaretPos = 1;
    a->InsertEmbedObjectAtCaret(g);
    auto *slot = new CDXCharTypesetArea(&t.root);
    slot->Init(0);
    slot->m_strText = QStringLiteral("xy\r");
    slot->m_arrwFontDsr = {0, 0, 0};
    a->m_nCaretPos = 3;
    a->InsertEmbedObjectAtCaret(slot);
    slot->RecalcSize();
    // The nested area got its size after it was inserted, so a full layout is needed before the
    // rectangles used for clicking are right.
    a->Typeset(DX_TYPESET_ALL, -1);

    // A geometry object takes the focus and a drag begins.
    a->LButtonDown(centreOf(t, g));
    QCOMPARE(t.root.m_pFocusDrawObject, static_cast<CDrawObject *>(g));
    QCOMPARE(CGeometryObject::m_ptDragOrg, centreOf(t, g));
    // No release is sent for this press, so the button state is cleared by hand before the next
    // one.
    t.root.m_bLButtonDown = 0;

    // A nested area becomes the active area; its owner's place is the caret.
    a->LButtonDown(centreOf(t, slot));
    QCOMPARE(t.root.m_pCurTypesetArea, static_cast<CDXTypesetArea *>(slot));
    QCOMPARE(t.root.m_pFocusDrawObject, static_cast<CDrawObject *>(nullptr));
    // The outer area's caret stays on the nested area's own index, so leaving it continues from
    // there.
    QCOMPARE(a->m_nCaretPos, qint64(3));

    // Text: the caret goes there and the selection anchor with it.
    const QPoint onText(int(t.root.LogicXCoordToDeviceCoord(a->GetLineRect(0).left())) + 1,
                        int(t.root.LogicYCoordToDeviceCoord(a->GetLineYPos(0) + 50)));
    // The point is one pixel into "a", in its left half, so the caret goes to 0. The click must
    // also make the outer area active again.
    a->LButtonDown(onText);
    QCOMPARE(t.root.m_pCurTypesetArea, static_cast<CDXTypesetArea *>(a.get()));
    QCOMPARE(a->m_nCaretPos, qint64(0));
    QCOMPARE(t.root.m_nBlockStart, qint64(0));
}

// The view is 60 pixels high and the text has 30 lines, so most lines start out of view. With
// false the view moves only as far as needed; with true the line goes to the top.
void tst_TypesetCaret::scrollKeepsLineVisible()
{
    TestRoot t;
    t.root.m_nViewWidth = 400;
    t.root.m_nViewHeight = 60;
    t.root.m_nPageHeight = 100000;
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("line\r");
    auto a = makeArea(t, 400, text);
    t.root.m_pCurTypesetArea = a.get();
    const qint64 start = t.root.m_nScrollY;
    a->GotoNewLine(1, false); // visible: the view stays
    QCOMPARE(t.root.m_nScrollY, start);
    a->GotoNewLine(20, false);
    const long bottom = t.root.LogicYCoordToDeviceCoord(a->GetRect().top() + a->GetLineYPos(20) + a->GetLineHeight(20));
    QCOMPARE(t.root.m_nScrollY, qint64(bottom - 60));
    a->GotoNewLine(5, true);
    QCOMPARE(t.root.m_nScrollY, qint64(t.root.LogicYCoordToDeviceCoord(a->GetRect().top() + a->GetLineYPos(5))));
    a->GotoNewLine(0, false);
    // The first line scrolls back beyond 0 by the height of the ruler, which makes the scroll
    // position negative.
    QCOMPARE(t.root.m_nScrollY, qint64(-t.root.GetHorzRulerHeight()));
}

void tst_TypesetCaret::shiftSelects()
{
    TestRoot t;
    auto a = makeArea(t, 400, "ab\r");
    auto *slot = new CDXCharTypesetArea(&t.root);
    slot->Init(0);
    slot->m_strText = QStringLiteral("xy\r");
    slot->m_arrwFontDsr = {0, 0, 0};
    t.root.m_pCurTypesetArea = a.get();
    a->m_nCaretPos = 1;
    a->InsertEmbedObjectAtCaret(slot);
    // Installed before the first scope, so that the key sent between the two scopes is also free
    // of the real keyboard state.
    CDXTypesetArea::s_pfnKeyboardModifiers = &testModifiers;
    {
        // Shift+Right in text extends a selection from the caret.
        ShiftHeld shift;
        t.root.m_nBlockStart = -1;
        a->m_nCaretPos = 0;
        a->KeyDown(Qt::Key_Right, false);
        QCOMPARE(t.root.m_nBlockStart, qint64(0));
        QCOMPARE(a->m_nCaretPos, qint64(1));
    }
    // Without Shift the selection collapses to its end.
    a->KeyDown(Qt::Key_Right, false);
    QCOMPARE(t.root.m_nBlockStart, qint64(-1));
    QCOMPARE(a->m_nCaretPos, qint64(1));
    {
        // Shift+Right at the end of a nested area selects its whole owner.
        ShiftHeld shift;
        t.root.m_pCurTypesetArea = slot;
        t.root.m_nBlockStart = -1;
        // Position 2 is the paragraph end of "xy\r", so there is nothing further to select inside
        // the nested area.
        slot->m_nCaretPos = 2;
        slot->KeyDown(Qt::Key_Right, false);
        QCOMPARE(t.root.m_pCurTypesetArea, static_cast<CDXTypesetArea *>(a.get()));
        // The selection moves to the outer area and runs from 1 to 2, which is just the place of
        // the nested area.
        QCOMPARE(t.root.m_nBlockStart, qint64(1));
        QCOMPARE(a->m_nCaretPos, qint64(2));
        // Shift+Up from the first line of the top area selects to 0.
        a->KeyDown(Qt::Key_Up, false);
        QCOMPARE(a->m_nCaretPos, qint64(0));
    }
    // The real function is put back by hand because ShiftHeld does not do so.
    CDXTypesetArea::s_pfnKeyboardModifiers = &QGuiApplication::keyboardModifiers;
}

void tst_TypesetCaret::findObject_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("fromStart");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<int>("found"); // line of the object found, -1 none
    QTest::newRow("upwards takes the lower of the two above") << 1 << false << 2 << 1;
    QTest::newRow("from the start") << 2 << true << 2 << 0;
    QTest::newRow("upwards from the first line finds none") << 1 << false << 0 << -1;
}

// Puts one object at the start of each of three lines, then searches from a caret on a chosen
// line.
void tst_TypesetCaret::findObject()
{
    QFETCH(int, direction);
    QFETCH(bool, fromStart);
    QFETCH(int, caretLine);
    QFETCH(int, found);
    TestRoot t;
    auto a = makeArea(t, 400, "a\rb\rc\r");
    QVector<TestGeom *> objs;
    // Working from the last line up keeps the insertion places 4, 2 and 0 valid, as each insertion
    // shifts only what follows it. Prepending makes objs[i] the object of line i.
    for (int line = 2; line >= 0; --line) {
        auto *g = new TestGeom;
        objs.prepend(g);
        t.root.m_pCurTypesetArea = a.get();
        a->m_nCaretPos = 2 * line;
        a->InsertEmbedObjectAtCaret(g);
    }
    QCOMPARE(lineTexts(*a).size(), 3);
    // Each object stands on its line's base line, below the line's top.
    a->m_nCaretPos = a->GetLineStart(caretLine) + 1;
    const quint8 old = CDXDraTypesetArea::m_fFindDirection;
    CDXDraTypesetArea::m_fFindDirection = quint8(direction);
    TestGeom pattern;
    const bool hit = a->FindObject(&pattern, fromStart);
    CDXDraTypesetArea::m_fFindDirection = old;
    QCOMPARE(hit, found >= 0);
    if (found >= 0)
        QCOMPARE(t.root.m_pFocusDrawObject, static_cast<CDrawObject *>(objs.at(found)));
}

// A twip is a twentieth of a point, so 240 gives 12 points and 200 gives 10. A size of 0 falls
// back to 12.
void tst_TypesetCaret::initFontSize_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<double>("points");
    QTest::newRow("unsized") << 0 << 12.0;
    QTest::newRow("font 0's size") << 240 << 12.0;
    QTest::newRow("other size") << 200 << 10.0;
}

// Calls Init directly on a new area, which must leave one paragraph end with one font id.
void tst_TypesetCaret::initFontSize()
{
    QFETCH(int, twips);
    QFETCH(double, points);
    TestRoot t;
    FixedArea a(&t.root);
    QVERIFY(a.Init(twips));
    QCOMPARE(a.m_strText, QStringLiteral("\r"));
    QCOMPARE(a.m_arrwFontDsr.size(), 1);
    CFontDescr *f = a.GetFontDescr(a.m_arrwFontDsr.at(0));
    QVERIFY(f);
    QCOMPARE(f->m_Font.pointSizeF(), points);
    // Font 0 is used exactly when the size is 12 points; another size must get a different id and
    // leave font 0 as it is.
    QCOMPARE(a.m_arrwFontDsr.at(0) == 0, points == 12.0);
    QCOMPARE(f->m_Font.family(), TestFonts::latin());
}

// The moc file is included below because the Q_OBJECT class is defined in a source file, and its
// generated code needs the full class definition.
QTEST_MAIN(tst_TypesetCaret)
#include "tst_typesetcaret.moc"
