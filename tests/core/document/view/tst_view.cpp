/*
 * Drives the page view of a document editor with synthetic keys, mouse moves, clicks and wheel
 * events, then compares the root typeset area's public fields, the signals sent and the painted
 * pixels with expected values. Most tests build a HostForm, take its root and body text, and act
 * through the view; a few work on a bare root without a window. Coordinates come in three kinds:
 * logical units of 2540 to the inch, canvas pixels, and view pixels, which are canvas pixels less
 * the scroll offset. Drag kind, selection mode and button mode are static members, so a test that
 * leaves one set would reach into the next. Many tests write fields such as m_nCaretPos or
 * m_nBlockStart directly and then have to call OnIdle or Typeset themselves.
 */
#include "viewtestutil.h"
#include "../../../common/referenceimage.h"

#include "document/dracaret.h"
#include "document/singledoctypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "foundation/hyperlink.h"
#include "layout/hyperlinkopen.h"
#include "layout/paratypesetarea.h"
#include "resources/coreresources.h"

#include <QAction>
#include <QPicture>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {

// A move as the window system hands it over while the left button is down.
void moveWithButton(QWidget* view, QPoint p)
{
    // In a move event the button that caused the event is none and the held buttons stand in a
    // separate argument; a handler that asks whether the drag is still on reads the latter.
    // sendEvent runs the handler before it returns, so the caller can check the result at once.
    QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
}

// The desktop as a double click on a link meets it: what was asked, opened
// and reported as not found.
struct LinkDesk
{
    // The hooks are set as plain function pointers, which can carry no state, so answers and
    // counters are static. They outlive a data row, and doubleClickFollowsLink sets all five again
    // before each run.
    static inline bool confirm = true, opens = true;
    static inline int asked = 0, opened = 0, failed = 0;
    static bool ask(const QString&) { ++asked; return confirm; }
    static bool open(const QUrl&) { ++opened; return opens; }
    static void fail(const QString&) { ++failed; }
};

// A press at from, the mouse moved to to in two steps, a release there.
void pressMoveRelease(QWidget* view, QPoint from, QPoint to)
{
    // The hover before the press matters: moving over a focused object is what sets the drag kind
    // (escapeCancelsDrag checks this), and the press then acts on it.
    QTest::mouseMove(view, from);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    // With from equal to to the middle is the same point, so the helper also serves as a plain
    // click: (80, 80) to (80, 80) moves nowhere.
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
}

// What each command-state handler reports, in call order: (id, type).
QVector<QPair<int, int>> expectedStateOrder(bool withFont)
{
    // Type 1 and type 2 are the values the bool signal carries; -1 is not sent by the view but
    // written by listen for the string signal. The order is part of the expectation, so 9088 and
    // 9089 stand after 9097 on purpose. 9054 occurs twice, first with type 1 and then with type 2,
    // which is why the id alone can't serve as a key.
    QVector<QPair<int, int>> out;
    auto en = [&](std::initializer_list<int> ids) { for (int id : ids) out.append({id, 1}); };
    auto ch = [&](std::initializer_list<int> ids) { for (int id : ids) out.append({id, 2}); };
    en({9011, 9012, 9013, 9014, 9015, 9016, 9020});
    ch({9022, 9023, 9024});
    en({9038, 9039, 9040, 9043, 9044});
    ch({9050});
    en({9051, 9052, 9053, 9054});
    ch({9054});
    en({9055, 9056, 9057, 9058, 9059, 9060, 9061, 9062, 9063, 9064, 9065, 9066, 9067, 9068, 9069, 9070, 9071, 9072,
        9073, 9074, 9075, 9076, 9077, 9078, 9079, 9083});
    ch({9084, 9085, 9087});
    en({9090, 9091, 9092, 9093, 9094, 9095, 9096, 9097, 9088, 9089});
    // Adds five entries, three bool states and two strings, before the closing 9001.
    if (withFont) {
        ch({9214, 9215, 9216});
        out.append({9212, -1});
        out.append({9213, -1});
    }
    ch({9001});
    return out;
}

// The log of what listen catches. order keeps every emission with its repeats, while value and
// text keep just the latest one for a key, so a test that wants the outcome of one particular pass
// calls clear first.
struct StateLog
{
    QVector<QPair<int, int>> order;
    QMap<QPair<int, int>, bool> value;
    QMap<int, QString> text;
    void clear()
    {
        order.clear();
        value.clear();
        text.clear();
    }
};

// Both signals go into one order list, so their interleaving can be compared with
// expectedStateOrder. The view is also the context object, which ends the connections with it; log
// is captured by reference and must be alive whenever the view emits.
void listen(CDXDocument* view, StateLog& log)
{
    QObject::connect(view, &CDXDocument::updateMenuSlotToUI, view, [&log](bool data, ushort id, int type) {
        log.order.append({int(id), type});
        log.value[{int(id), type}] = data;
    });
    // The signal's own type is dropped and -1 logged in its place, to match the entries that
    // expectedStateOrder makes for strings.
    QObject::connect(view, &CDXDocument::updateMenuStrSlotToUI, view, [&log](QString data, ushort id, int) {
        log.order.append({int(id), -1});
        log.text[int(id)] = data;
    });
}

// Each character goes as a press and release with an unknown key code, so the receiver has nothing
// but the text to go by. The loop runs over UTF-16 units, which is enough for the Chinese and
// Latin samples used here.
void typeText(QWidget* w, const QString& s)
{
    for (QChar c : s)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Rightmost column of the canvas with ink (not white) in a band of rows.
int inkRight(const QImage& image, int top, int bottom)
{
    // Scans columns from the right and stops at the first dark pixel. bottom is exclusive, and
    // both ends of the band are cut to the image, so a line partly outside it is allowed. A grey
    // of 160 or more, such as the faint rim of a smoothed glyph, doesn't count as ink.
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
            if (qGray(image.pixel(x, y)) < 160)
                return x;
    // No ink in the band, or a band that lies outside the image.
    return -1;
}

// GetCharPoint packs a point into 64 bits, x in the low half and y in the high half. The cast
// through qint32 brings back the sign: a low half of 0xFFFFFFFF is x = -1, not 4294967295. The
// result is in canvas pixels, with the scroll offset not yet taken off.
long caretDeviceX(CDXDraTypesetArea* root, CDXTypesetArea* area, long pos)
{
    const qint64 packed = area->GetCharPoint(pos, nullptr, true);
    return root->LogicXCoordToDeviceCoord(long(qint32(quint32(quint64(packed) & 0xFFFFFFFFu))));
}

// A test rectangle placed by a click at (100, 100), focused.
TestRect* placeRect(HostForm& form)
{
    // Press and release at one point give the default size of 4000 x 2000 units (see
    // placeShape_data), about 113 x 57 pixels at zoom 1. The shape then covers roughly (100, 100)
    // to (213, 157), and the tests that point at (130, 110) rely on being inside it.
    auto* shape = new TestRect;
    form.root()->InsertReadyObject(shape, 64);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    return shape;
}

// A test rectangle drawn by a drag from one point of the view to another,
// and left unfocused.
void drawRect(HostForm& form, QPoint from, QPoint to)
{
    // 64 is the same value as the 0x40 with which the tests later ask GetObjectList for these
    // shapes.
    form.root()->InsertReadyObject(new TestRect, 64);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(form.view, to);
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, to);
    // Escape drops the focus that the placing gave the shape, so that its handles aren't painted
    // and the following keys go to the text.
    form.root()->OnKey(Qt::Key_Escape);
}

// Two pages of mixed text, a shape drawn by a drag and left unfocused, and
// a selection on the second line.
void buildSample(HostForm& form)
{
    // Fourteen paragraphs, each longer than a line, reach a second page; screenshot checks that
    // there are two.
    CDXDraTypesetArea* root = form.root();
    for (int i = 0; i < 14; ++i) {
        typeText(&form, QStringLiteral("第%1段：汉字与 Latin text 混排，the lines wrap at the page width.").arg(i + 1));
        QTest::keyClick(&form, Qt::Key_Return);
    }
    drawRect(form, QPoint(300, 40), QPoint(420, 110));
    // The caret and m_nBlockStart are the two ends of a selection, here eight characters of the
    // second line. Writing the fields bypasses the key handlers, so OnIdle is called by hand to
    // let caret and command states follow, and m_bRedraw asks for a fresh paint.
    CDXTypesetArea* text = form.text();
    text->m_nCaretPos = text->GetLineStart(1) + 3;
    root->m_nBlockStart = text->m_nCaretPos + 8;
    root->OnIdle();
    root->m_bRedraw = true;
}

// The same text run on into a second page, scrolled so that the foot of
// page 1 and the head of page 2 are in view; a shape drawn on page 2; either
// a selection across the page end or the caret on page 2.
void buildPageEndSample(HostForm& form, bool selection)
{
    CDXDraTypesetArea* root = form.root();
    for (int i = 0; i < 22; ++i) {
        typeText(&form, QStringLiteral("第%1段：汉字与 Latin text 混排，the lines wrap at the page width.").arg(i + 1));
        QTest::keyClick(&form, Qt::Key_Return);
    }
    CDXTypesetArea* text = form.text();
    // The page's foot lies one gap and one page height down the canvas. Taking off half the view
    // puts it in the middle of the view; the ruler height is added because the scroll bar's value
    // is larger than the scroll offset by that amount.
    const long page = root->MMToPixel(long(root->m_nPageHeight));
    root->setVScrollValue(int(page + root->m_nPageGap - form.view->height() / 2 + root->GetHorzRulerHeight()));
    // Placed after scrolling, since the mouse points are view pixels: rows 230 to 300 lie below
    // the page end, which stands at half the view's height.
    root->InsertReadyObject(new TestRect, 64);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(330, 230));
    QTest::mouseMove(form.view, QPoint(450, 300));
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(450, 300));
    root->OnKey(Qt::Key_Escape);
    // Looks for the first line of page 2. Line positions run on through the pages without the
    // gaps, so a line belongs to page 2 once its y reaches the page height. If no line does, first
    // ends as the line count.
    long first = 0;
    while (first < text->GetLineCount() && text->GetLineYPos(first) < root->m_nPageHeight)
        ++first;
    if (selection) {
        // From the last but one line of page 1 to the second line of page 2, so the painted
        // selection has to stop at the page's foot and start again at the next head.
        text->m_nCaretPos = text->GetLineStart(first - 2) + 8;
        root->m_nBlockStart = text->GetLineStart(first + 1) + 12;
    } else {
        // -1 means that there is no selection. The caret is shown only without one, so this has to
        // be cleared for the caret sample.
        root->m_nBlockStart = -1;
        text->m_nCaretPos = text->GetLineStart(first + 2) + 6;
    }
    root->OnIdle();
    root->m_bRedraw = true;
}

} // namespace

// Qt Test runs the slots in the order of declaration and pairs each with the _data slot of the
// same name, calling it once per row. A new test therefore has to be declared here, and its _data
// slot has to carry exactly its name plus the suffix.
class tst_View : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void conversions_data();
    void conversions();
    void pageStack_data();
    void pageStack();
    void fitZoom_data();
    void fitZoom();
    void wheel_data();
    void wheel();
    void adjustViewport_data();
    void adjustViewport();
    void editingSession();
    void placeShape_data();
    void placeShape();
    void groupClearsHistory();
    void selectMoreGathersThree();
    void rubberBandSelects();
    void moveWithinGraphBoxStaysInIt();
    void rubberBandInATextBox();
    void wrappedObjectMovedIntoATextBox();
    void moveAlongOneAxis_data();
    void turnedShapeZone();
    void moveAlongOneAxis();
    void framesSelectedByBorderAndBand_data();
    void framesSelectedByBorderAndBand();
    void contentsRange_data();
    void contentsRange();
    void contentsKeptWhole();
    void layoutIndependentOfDeviceDpi();
    void glyphsAsDrawTextDrawsThem_data();
    void glyphsAsDrawTextDrawsThem();
    void drawsAtMeasuredSize_data();
    void drawsAtMeasuredSize();
    void partPaintMatchesWholePaint_data();
    void partPaintMatchesWholePaint();
    void caretBlinkTimer();
    void hoverCursor_data();
    void hoverCursor();
    void tabToNextStop_data();
    void tabToNextStop();
    void keysWithFocusedObject();
    void escapeCancelsDrag();
    void clickAfterFocusEnds_data();
    void clickAfterFocusEnds();
    void doubleClickFollowsLink_data();
    void doubleClickFollowsLink();
    void contextMenus();
    void frameMenuCommands_data();
    void frameMenuCommands();
    void deriveBarOnSelectionChange();
    void wheelScrollsTheRoot();
    void scrollsToObjectsPastTheView_data();
    void scrollsToObjectsPastTheView();
    void scrollsAcrossToObjectsZoomedPastTheView();
    void scrollsToWhatIsAdded_data();
    void scrollsToWhatIsAdded();
    void screenshot();
    void matchesReference_data();
    void matchesReference();
};

// Runs before the other slots. Line breaks, glyph widths and reference pictures depend on the
// Chinese font, so without it the skip here leaves out every test rather than letting them fail on
// a fallback font.
void tst_View::initTestCase()
{
    DravixInitCoreResources();
    if (TestFonts::cjk().isEmpty())
        QSKIP("fonts-wqy-microhei is missing");
}

void tst_View::conversions_data()
{
    QTest::addColumn<int>("kind"); // 0 mm->px, 1 twips->px, 2 px->mm
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("one inch of mm") << 0 << 1.0 << 2540 << 72;
    QTest::newRow("one mm unit rounds to 0") << 0 << 1.0 << 1 << 0;
    QTest::newRow("twips truncate") << 1 << 1.0 << 1439 << 71;
    QTest::newRow("pixels back to mm") << 2 << 1.0 << 72 << 2540;
    QTest::newRow("zoom 2") << 0 << 2.0 << 2540 << 144;
}

// The root is used without a view or a document; the conversions need nothing but its zoom and its
// own resolution.
void tst_View::conversions()
{
    QFETCH(int, kind);
    QFETCH(double, zoom);
    QFETCH(int, value);
    QFETCH(int, expected);
    CDXDraTypesetArea root;
    root.m_dZoom = zoom;
    const long got = kind == 0 ? root.MMToPixel(long(value)) : kind == 1 ? root.TwipsToPixel(long(value)) : root.PixelToMM(long(value));
    QCOMPARE(got, long(expected));
}

// Worked through for the first row: 11000 units are 311.8 pixels, rounded to 312, so page 1 starts
// at canvas row 2 x 10 + 312 = 332. For 9999 units and a gap of 7 it is 14 + 283 = 297.
void tst_View::pageStack_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("gap");
    QTest::newRow("editor page, gap 10") << 11000 << 10;
    QTest::newRow("single document, no gap") << 25400 << 0;
    QTest::newRow("odd height") << 9999 << 7;
}

// Checks the two directions of the vertical mapping against each other at the top of page 1, then
// the edges of a page. The gaps exist in canvas pixels only; in logical units page 1 follows page
// 0 directly.
void tst_View::pageStack()
{
    QFETCH(int, height);
    QFETCH(int, gap);
    CDXDraTypesetArea root;
    root.m_nPageHeight = height;
    root.m_nPageWidth = 20000;
    root.m_nPageGap = gap;
    // Spelled out with the rounding the page height gets, so that the expected pixel row doesn't
    // come from the code under test.
    const long p = long(std::trunc(height * 72.0 / 2540.0 + 0.5));
    // The first row of page 1 lies below page 0 and two gaps.
    QCOMPARE(root.DeviceYCoordToLogicCoord(2 * gap + p), long(height));
    // The same point the other way round: the logical y that equals the page height belongs to the
    // head of page 1, not to the foot of page 0.
    QCOMPARE(root.LogicYCoordToDeviceCoord(height), 2 * gap + p);
    // Strict on every edge.
    QVERIFY(!root.IsPointInPage(QPoint(100, height), 1L));
    // Page 1 spans height to 2 x height, and neither end belongs to it, so a point exactly on the
    // border between two pages is in neither.
    QVERIFY(!root.IsPointInPage(QPoint(100, 2 * height), 1L));
    QVERIFY(root.IsPointInPage(QPoint(100, height + 1), 1L));
    QVERIFY2(!root.IsPointInPage(QPoint(0, height + 1), 1L), "x = -L is the page's left edge");
    // x is counted from the left margin, not from the paper's edge. With a margin of 500 a page
    // 20000 wide reaches from -500 to 19500, both excluded.
    root.m_nLeftMargin = 500;
    QVERIFY(!root.IsPointInPage(QPoint(-500, height + 1), 1L));
    QVERIFY(root.IsPointInPage(QPoint(-499, height + 1), 1L));
    QVERIFY(!root.IsPointInPage(QPoint(20000 - 500, height + 1), 1L));
}

// The expected factors divide by the page in whole pixels, as CalcZoom does, not by its exact
// size. For the whole page the smaller quotient wins: a view of 600 x 400 allows 1.92 across and
// 1.28 down, so 1.28 is taken. In text width, 11000 - 2000 = 9000 units are 255 pixels.
void tst_View::fitZoom_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("margin");
    QTest::addColumn<double>("expected");
    // A page of 11000 is 312 pixels at zoom 1; less 2 x 1000 of margins, 255.
    QTest::newRow("page width") << 4 << QSize(600, 400) << 0 << 600.0 / 312;
    QTest::newRow("whole page: height limits") << 5 << QSize(600, 400) << 0 << 400.0 / 312;
    QTest::newRow("whole page: width limits") << 5 << QSize(300, 900) << 0 << 300.0 / 312;
    QTest::newRow("text width") << 6 << QSize(600, 400) << 1000 << 600.0 / 255;
    QTest::newRow("fixed factor") << 0 << QSize(600, 400) << 0 << 1.0;
}

// The view size is set in the root's fields directly, so no widget is needed. The page keeps its
// default size, and a change of that default changes the expected factors.
void tst_View::fitZoom()
{
    QFETCH(int, mode);
    QFETCH(QSize, view);
    QFETCH(int, margin);
    QFETCH(double, expected);
    CDXDraTypesetArea root;
    root.m_nViewWidth = view.width();
    root.m_nViewHeight = view.height();
    root.m_nLeftMargin = root.m_nRightMargin = margin;
    QCOMPARE(root.CalcZoom(mode), expected);
}

// One notch of 120 moves three quarters as many pixels, against the sign of the delta. A delta of
// -1 would be 0.75 pixels, which is cut to 0, so very fine wheel steps don't move the view.
void tst_View::wheel_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("moved");
    QTest::newRow("one notch up") << 120 << -90;
    QTest::newRow("one notch down") << -120 << 90;
    QTest::newRow("tiny delta truncates") << -1 << 0;
}

// Range and value are set by hand to leave room on both sides; 410 and 590 are reached without
// being clamped, and the row measures the step alone.
void tst_View::wheel()
{
    QFETCH(int, delta);
    QFETCH(int, moved);
    HostForm form;
    QScrollBar* bar = form.view->m_pVScrollBar;
    bar->setRange(0, 100000);
    bar->setValue(500);
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.view, &e);
    QCOMPARE(bar->value(), 500 + moved);
}

// A caret 3 pixels below the view's top is brought down to row 40, hence the scroll of 3 - 40 =
// -37. At row 100 the viewport has no reason to move and AdjustViewport returns false.
void tst_View::adjustViewport_data()
{
    QTest::addColumn<int>("viewY");
    QTest::addColumn<int>("scrolled");
    QTest::newRow("caret near the top") << 3 << -37;
    QTest::newRow("caret well inside") << 100 << 0;
}

void tst_View::adjustViewport()
{
    QFETCH(int, viewY);
    QFETCH(int, scrolled);
    HostForm form;
    CDXDraTypesetArea* root = form.root();
    for (int i = 0; i < 60; ++i)
        root->OnChar(i % 10 == 9 ? QChar(13) : QChar('a' + i % 26));
    CDXTypesetArea* text = form.text();
    // Inside the line, so that only the vertical position matters.
    text->m_nCaretPos = text->GetLineStart(4) + 3;
    root->OnIdle();
    // Here the high half of the packed point is wanted, the y of the caret; the shift is done
    // unsigned and the sign restored by qint32, as in caretDeviceX.
    const qint64 packed = text->GetCharPoint(long(text->m_nCaretPos), nullptr, true);
    const long dev = root->LogicYCoordToDeviceCoord(long(qint32(quint32(quint64(packed) >> 32))));
    // Chooses the scroll offset that puts the caret exactly viewY pixels below the view's top,
    // whatever row of the canvas it stands on.
    const qint64 before = dev - viewY;
    root->m_nScrollY = before;
    const bool moved = root->AdjustViewport();
    QCOMPARE(moved, scrolled != 0);
    // The offset is not allowed to go below 0, so a caret close to the top of the document may
    // move the view by less than 37.
    QCOMPARE(root->m_nScrollY, scrolled ? std::max<qint64>(0, before + scrolled) : before);
}

// One long session in which each step starts from the text the step before left behind; the order
// of the blocks can't be changed without changing the expected strings.
void tst_View::editingSession()
{
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    StateLog log;
    listen(form.view, log);

    typeText(&form, QStringLiteral("Hello 中文"));
    QCOMPARE(form.plain(), QStringLiteral("Hello 中文\r"));
    QVERIFY2(root->GetCaret()->isVisible(), "the caret shows after typing");
    // Several passes have been logged by now, one after another. Only the tail as long as one full
    // pass is compared, which is the last complete report.
    QCOMPARE(log.order.mid(log.order.size() - expectedStateOrder(true).size()), expectedStateOrder(true));
    // 9012 and 9013 are still off: nothing has been undone yet and nothing is selected. The checks
    // below show the first turning on after an undo and the second with a selection.
    QCOMPARE(log.value.value({9011, 1}), true);
    QCOMPARE(log.value.value({9012, 1}), false);
    QCOMPARE(log.value.value({9013, 1}), false);
    QCOMPARE(log.text.value(9212), TestFonts::cjk());
    QCOMPARE(log.text.value(9213), QStringLiteral("12"));

    // Shift+Left twice selects the two Chinese characters.
    QTest::keyClick(&form, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&form, Qt::Key_Left, Qt::ShiftModifier);
    // The text has 6 + 2 = 8 characters before its closing return. The block start stays where the
    // selection began, at 8, and the caret is the end that moves, to 6.
    QCOMPARE(root->m_nBlockStart, 8);
    QCOMPARE(form.text()->m_nCaretPos, 6);
    QVERIFY2(!root->GetCaret()->isVisible(), "no caret while a selection exists");
    // Cleared so that the values read next can only come from the idle pass called here.
    log.clear();
    root->OnIdle();
    QCOMPARE(log.value.value({9013, 1}), true);
    QCOMPARE(log.value.value({9014, 1}), true);

    // Typing over a selection both deletes and inserts. The test asks only that records were
    // added, not how many, since what matters is that a single undo takes them back together.
    const int records = root->m_undoHistory.Count();
    typeText(&form, QStringLiteral("W"));
    QCOMPARE(form.plain(), QStringLiteral("Hello W\r"));
    QVERIFY(root->m_undoHistory.Count() > records);

    // One undo takes back the typing over the selection in one step.
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form.plain(), QStringLiteral("Hello 中文\r"));
    log.clear();
    root->OnIdle();
    QCOMPARE(log.value.value({9012, 1}), true);
    QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(form.plain(), QStringLiteral("Hello W\r"));

    // Return, Tab to the next multiple of 4, Backspace.
    QTest::keyClick(&form, Qt::Key_End);
    QTest::keyClick(&form, Qt::Key_Return);
    // The caret is at column 0 of the new paragraph, so the tab fills up to column 4 with four
    // spaces. They are real characters: the Backspace after it removes one of them, not the whole
    // tab.
    QTest::keyClick(&form, Qt::Key_Tab);
    QCOMPARE(form.plain(), QStringLiteral("Hello W\r    \r"));
    QTest::keyClick(&form, Qt::Key_Backspace);
    QCOMPARE(form.plain(), QStringLiteral("Hello W\r   \r"));
    QVERIFY(root->IsModified());
}

// In the first row the mouse moves by 3 and 4 pixels while pressed, which still counts as a click.
// In the second, 100 pixels are 100 x 2540 / 72 = 3527.8 units and 60 are 2116.7, rounded to 3528
// and 2117.
void tst_View::placeShape_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QSize>("size");
    QTest::newRow("click gives the default size") << QPoint(100, 100) << QPoint(103, 104) << QSize(4000, 2000);
    // 100 x 60 pixels at 72 dpi.
    QTest::newRow("drag gives the dragged size") << QPoint(60, 80) << QPoint(160, 140) << QSize(3528, 2117);
}

// Follows an object from pending to placed: it waits in m_pInsertDrawObject, the release moves it
// into the body's list and gives it the focus, and only then is there one undo record.
void tst_View::placeShape()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QSize, size);
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    StateLog log;
    listen(form.view, log);
    auto* body = dynamic_cast<CDXParaTypesetArea*>(form.text());
    QVERIFY(body);

    // The raw pointer is kept to check that the same object, not a copy, travels through
    // insertion, undo and redo.
    auto* shape = new TestRect;
    QCOMPARE(root->InsertReadyObject(shape, 64), 1);
    QCOMPARE(root->m_pInsertDrawObject, shape);
    QCOMPARE(root->m_undoHistory.Count(), 0);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(form.view, (press + release) / 2);
    QTest::mouseMove(form.view, release);
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, release);

    QVERIFY(!root->m_pInsertDrawObject);
    QCOMPARE(root->m_pFocusDrawObject, shape);
    QCOMPARE(body->m_arrFloatObject, QVector<CDrawObject*>{shape});
    // 36 units are one pixel at zoom 1 (35.3) rounded up, so each side may be off by the rounding
    // of one mouse position.
    QVERIFY2(std::abs(shape->m_nWidth - size.width()) <= 36 && std::abs(shape->m_nHeight - size.height()) <= 36,
             qPrintable(QStringLiteral("size %1 x %2").arg(shape->m_nWidth).arg(shape->m_nHeight)));
    const QPoint topLeft = root->LogicCoordToDeviceCoord(shape->GetRect().topLeft());
    QVERIFY2((topLeft - press).manhattanLength() <= 2, "the press places the top-left corner");
    QCOMPARE(root->m_undoHistory.Count(), 1);
    // A focused object: copy, cut, order and geometry states follow it.
    QCOMPARE(log.value.value({9014, 1}), true);
    QCOMPARE(log.value.value({9057, 1}), true);
    QCOMPARE(log.value.value({9001, 2}), true);

    // Undo takes the object out of the text and out of the focus but doesn't destroy it: redo has
    // to put back the very same pointer at the same place.
    const QRect placed = shape->GetRect();
    root->OnUndo();
    QVERIFY(body->m_arrFloatObject.isEmpty());
    QVERIFY(!root->m_pFocusDrawObject);
    root->OnRedo();
    QCOMPARE(body->m_arrFloatObject, QVector<CDrawObject*>{shape});
    QCOMPARE(shape->GetRect(), placed);
}

// The column is passed to OnDrawObject to create the frame and is afterwards also the class the
// placed object must report.
void tst_View::framesSelectedByBorderAndBand_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("text frame") << 989;
    QTest::newRow("text box") << 997;
    QTest::newRow("graph box") << 990;
    QTest::newRow("rigid-body frame") << 6000;
    QTest::newRow("rigid-body frame with floor") << 6001;
    QTest::newRow("circuit lab") << 8010;
    QTest::newRow("optics frame") << 6040;
}

// A framed object, drawn from the toolbox on a real view, is selected by a
// click on its border and by a rubber band around it, whatever it holds.
void tst_View::framesSelectedByBorderAndBand()
{
    // The view is larger than the default, to leave room beside the frame for the click that
    // clears the focus and for the band around it.
    QFETCH(int, id);
    HostForm form(QSize(700, 560));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    root->OnDrawObject(unsigned(id));
    QVERIFY(root->m_pInsertDrawObject);
    const QPoint from(120, 100), to(420, 380);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(form.view, (from + to) / 2);
    QTest::mouseMove(form.view, to);
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, to);
    // Looks the frame up by class in the root text's list, since placing it has cleared
    // m_pInsertDrawObject and a frame with an inner text may have moved the focus elsewhere.
    CDrawObject* frame = nullptr;
    for (CDrawObject* object : *root->GetRootTextArea()->GetObjectList(0x40))
        if (object && object->GetClass() == (id == 6001 ? 6001 : id))
            frame = object;
    QVERIFY2(frame, "the frame is on the page");
    const QPoint scroll(int(root->m_nScrollX), int(root->m_nScrollY));
    // Mouse points are view pixels, while LogicCoordToDeviceCoord gives canvas pixels, so the
    // scroll offset is taken off.
    const QRect box = root->LogicCoordToDeviceCoord(frame->GetRect()).translated(-scroll);
    const auto click = [&](QPoint at) {
        QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, at);
    };
    // For the frame drawn here this is about (480, 420), still within the view of 700 x 560.
    const QPoint outside(box.right() + 60, box.bottom() + 40);
    // The middle of each side, where no corner is near. Before each click on the border the focus
    // is cleared and checked, otherwise the selection of the previous side would let the next one
    // pass.
    for (const QPoint& border : {QPoint(box.center().x(), box.top()), QPoint(box.left(), box.center().y()),
                                 QPoint(box.right(), box.center().y()), QPoint(box.center().x(), box.bottom())}) {
        click(outside);
        QVERIFY2(!root->m_pFocusDrawObject, "a click beside the frame leaves nothing selected");
        click(border);
        QVERIFY2(root->m_pFocusDrawObject == frame,
                 qPrintable(QStringLiteral("a click on the border at %1, %2 selects the frame (box %3, %4 %5 x %6)")
                                .arg(border.x()).arg(border.y()).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    }
    // The rubber band of the selection mode, around the whole frame.
    click(outside);
    root->DrawobjectRectSelect();
    const QPoint bandFrom = box.topLeft() - QPoint(20, 20), bandTo = box.bottomRight() + QPoint(20, 20);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, bandFrom);
    // Moves with the button held, as a hand drags.
    for (const QPoint& at : {(bandFrom + bandTo) / 2, bandTo}) {
        QMouseEvent move(QEvent::MouseMove, at, form.view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form.view, &move);
    }
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, bandTo);
    QVERIFY2(root->m_pFocusDrawObject == frame, "the rubber band selects the frame");
    // The mode is static and meant for one band only. If it stayed on, the next press in any
    // document of this process would start a band.
    QCOMPARE(int(CDXDraTypesetArea::m_fDrawObjectSelectMode), 0);
}

// Grouping ties objects together that earlier undo records still name one by one, so the history
// is emptied by it. The test then undoes with nothing recorded and ungroups, and expects the two
// shapes back as they were.
void tst_View::groupClearsHistory()
{
    HostForm form;
    CDXDraTypesetArea* root = form.root();
    auto* body = dynamic_cast<CDXParaTypesetArea*>(form.text());
    QVERIFY(body);
    TestRect* shapes[2];
    for (int i = 0; i < 2; ++i) {
        shapes[i] = new TestRect;
        root->InsertReadyObject(shapes[i], 64);
        // At the default width of about 113 pixels the shapes start at x 40 and 190 and don't
        // touch, so the second click lands on empty page and not on the first shape.
        const QPoint at(40 + 150 * i, 60);
        QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, at);
    }
    QCOMPARE(root->m_undoHistory.Count(), 2);
    // A group is made from the focused object and the temporary combination, so the first shape is
    // given the focus directly and the second is added to it.
    root->m_pFocusDrawObject = shapes[0];
    QVERIFY(root->AddTempComboObj(shapes[1], true));
    root->OnDrawObjectGroup();
    auto* group = dynamic_cast<CGeometryCombo*>(root->m_pFocusDrawObject);
    QVERIFY(group);
    QCOMPARE(group->Members().size(), 2);
    QVERIFY2(root->m_undoHistory.Count() == 0, "records naming the loose objects are gone");
    root->OnUndo(); // nothing to replay, nothing breaks
    // The members stay in the body's list beside the group: two shapes and the group make three.
    QCOMPARE(body->m_arrFloatObject.size(), 3);

    root->OnDrawObjectGroupCancel();
    QCOMPARE(root->m_pFocusDrawObject, shapes[0]);
    QCOMPARE(body->m_arrFloatObject.size(), 2);
    // The link from a member to its group has to go too; a leftover entry would name a group that
    // is no longer in the list.
    QVERIFY(shapes[0]->m_arrDeriveParent.isEmpty());
    QCOMPARE(root->m_undoHistory.Count(), 0);
}

// Three shapes placed by clicks at kThreeAt, as the user puts ready objects.
static const QPoint kThreeAt[] = {{60, 60}, {260, 60}, {160, 200}};
// The parameter is a reference to an array of exactly three, so a caller with another size doesn't
// compile. At the default size the shapes cover about (60, 60) to (173, 117), (260, 60) to (373,
// 117) and (160, 200) to (273, 257), and none overlaps another.
static void placeThree(HostForm& form, TestRect* (&shapes)[3])
{
    for (int i = 0; i < 3; ++i) {
        shapes[i] = new TestRect;
        form.root()->InsertReadyObject(shapes[i], 64);
        QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, kThreeAt[i]);
    }
}

void tst_View::selectMoreGathersThree()
{
    // Clicks in the "select more" mode add to the selection, the third as
    // well as the second.
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    TestRect* shapes[3];
    placeThree(form, shapes);
    const QPoint* at = kThreeAt;
    // 20 and 10 pixels in from the corner is well inside the shape and away from its corner
    // handle.
    QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, at[0] + QPoint(20, 10));
    QCOMPARE(root->m_pFocusDrawObject, shapes[0]);
    root->OnSelectPlusMode();
    for (int i = 1; i < 3; ++i) {
        // The pointer is moved first because the view decides on hovering what a press will do.
        QTest::mouseMove(form.view, at[i] + QPoint(20, 10));
        QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, at[i] + QPoint(20, 10));
        QVERIFY2(root->m_pTempCombo, qPrintable(QStringLiteral("click %1 keeps a selection").arg(i)));
        // With more than one object selected the focus is the temporary combination itself, not
        // one of its members. It has two members after the first round and three after the second.
        QCOMPARE(root->m_pFocusDrawObject, root->m_pTempCombo);
        QCOMPARE(root->m_pTempCombo->Members().size(), i + 1);
    }
    QCOMPARE(root->m_pTempCombo->Members(), (QVector<CGeometryObject*>{shapes[0], shapes[1], shapes[2]}));
    // Pairs with the call before the loop, so that the mode is not left on.
    root->OnSelectPlusMode();
}

void tst_View::rubberBandSelects()
{
    // In the rectangle mode a drag around objects selects the ones wholly
    // inside the band: one alone takes the focus, more make a selection.
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    TestRect* shapes[3];
    placeThree(form, shapes);
    // Clears the selection with a click on empty page, switches the mode on and draws one band.
    // The mode falls back to 0 with the release, so it has to be switched on again for each band.
    // A QCOMPARE that fails in here leaves the lambda only; the test is marked as failed but runs
    // on.
    auto band = [&](QPoint from, QPoint to) {
        QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(500, 400));
        root->DrawobjectRectSelect();
        QCOMPARE(int(CDXDraTypesetArea::m_fDrawObjectSelectMode), 1);
        QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.view, &move);
        QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(int(CDXDraTypesetArea::m_fDrawObjectSelectMode), 0);
    };
    const QPoint scroll(int(root->m_nScrollX), int(root->m_nScrollY));
    // Gives a shape's rectangle in view pixels, the kind of coordinates the band's mouse events
    // use.
    auto onView = [&](TestRect* shape) { return root->LogicCoordToDeviceCoord(shape->GetRect()).normalized().translated(-scroll); };
    const QRect first = onView(shapes[0]);
    // Eight pixels of air on each side, since an object must lie wholly inside the band to be
    // taken.
    band(first.topLeft() - QPoint(8, 8), first.bottomRight() + QPoint(8, 8));
    QCOMPARE(root->m_pFocusDrawObject, shapes[0]);
    QVERIFY(!root->m_pTempCombo);

    // The band around the first two shapes ends near row 125, and the third starts at row 200, so
    // it must not be among the members.
    const QRect both = first.united(onView(shapes[1]));
    band(both.topLeft() - QPoint(8, 8), both.bottomRight() + QPoint(8, 8));
    QVERIFY(root->m_pTempCombo);
    QCOMPARE(root->m_pTempCombo->Members(), (QVector<CGeometryObject*>{shapes[0], shapes[1]}));
}

void tst_View::moveWithinGraphBoxStaysInIt()
{
    // A figure moved inside the graph box it stands in stays in the box;
    // moved wholly out of it, it goes to the body.
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    auto drag = [&](QPoint from, QPoint to) { pressMoveRelease(form.view, from, to); };
    root->OnDrawObject(990);
    // The box covers (20, 20) to (300, 260); the points used below are chosen against these edges.
    drag(QPoint(20, 20), QPoint(300, 260));
    auto* body = dynamic_cast<CDXParaTypesetArea*>(form.text());
    QVERIFY(body && body->m_arrFloatObject.size() == 1);
    auto* box = dynamic_cast<CGeometryObject*>(body->m_arrFloatObject.first());
    QVERIFY(box && box->GetClass() == 990);
    // Back in the body text, as a click on the empty page puts the caret.
    QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(500, 400));
    // The box's own text area. The parent of a figure is compared with it to tell whether the
    // figure stands in the box or in the body.
    CDXTypesetArea* inside = box->GetFloatTypesetArea();
    QVERIFY(inside);
    auto* shape = new TestRect;
    root->InsertReadyObject(shape, 64);
    // A drag without distance, that is a click: the shape gets the default size and covers about
    // (80, 80) to (193, 137), inside the box.
    drag(QPoint(80, 80), QPoint(80, 80));
    QCOMPARE(shape->GetParentTypesetArea(), inside);

    // Moves it by 30 and 20 pixels to about (110, 100) to (223, 157), still inside the box.
    drag(QPoint(100, 90), QPoint(130, 110));
    QCOMPARE(shape->GetParentTypesetArea(), inside);
    // Takes hold of the shape at its new place and moves it by 300 and 200, to about (410, 300).
    // That is right of and below the box, so no part of it is left inside.
    drag(QPoint(150, 120), QPoint(450, 320));
    QCOMPARE(shape->GetParentTypesetArea(), form.text());
}

// A figure the text wraps around, moved wholly into a text box, goes into
// the box in front of its text; the body's text no longer wraps around it,
// and the body is laid out again, also once the figure is deleted.
void tst_View::wrappedObjectMovedIntoATextBox()
{
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    auto drag = [&](QPoint from, QPoint to) { pressMoveRelease(form.view, from, to); };
    auto* body = dynamic_cast<CDXParaTypesetArea*>(form.text());
    QVERIFY(body);
    // Six hundred characters with a space after every fifth, so the lines can break at words and
    // run down beside the place where the figure will stand.
    for (int i = 0; i < 600; ++i)
        root->OnChar(i % 6 == 5 ? QChar(' ') : QChar('a' + i % 26));
    root->OnDrawObject(997);
    drag(QPoint(300, 200), QPoint(560, 420));
    QVERIFY(body->m_arrFloatObject.size() == 1);
    auto* box = dynamic_cast<CGeometryObject*>(body->m_arrFloatObject.first());
    QVERIFY(box && box->GetClass() == 997);
    CDXTypesetArea* inside = box->GetFloatTypesetArea();
    QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(700, 600));
    auto* shape = new TestRect;
    root->InsertReadyObject(shape, 64);
    drag(QPoint(40, 60), QPoint(40, 60));
    // Start and y position of every line, as one flat list. Text that wraps around something
    // changes the starts, so comparing two lists tells whether the layout is the same.
    auto layout = [body]() {
        QVector<long> starts;
        for (long i = 0; i < body->GetLineCount(); ++i)
            starts << body->GetLineStart(i) << body->GetLineYPos(i);
        return starts;
    };
    // Taken with both the box and the figure already placed, as the figure comes in without
    // wrapping. It is the state the body has to return to.
    const QVector<long> unwrapped = layout();
    // The command works on the focused object, so the focus is set to the figure before it is
    // called.
    root->m_pFocusDrawObject = shape;
    QVERIFY(root->ChangeObjectTextRalation(0x30));
    QVERIFY(body->GetAroundBlock(shape));
    QVERIFY2(layout() != unwrapped, "the text wraps around the figure");
    // The figure covers about (40, 60) to (153, 117). Moved by 330 and 220 it lands at about (370,
    // 280) to (483, 337), wholly inside the box drawn from (300, 200) to (560, 420).
    const QPoint at = root->LogicCoordToDeviceCoord(shape->GetRect().center());
    drag(at, at + QPoint(330, 220));
    QCOMPARE(shape->GetParentTypesetArea(), inside);
    // The move changes the relation as well as the parent, from 0x30 to 0x40. Undo must bring back
    // both, which is checked below.
    QCOMPARE(int(shape->GetTextRelation()), 0x40);
    QVERIFY2(!body->GetAroundBlock(shape), "the body's text still wraps around the figure");
    QCOMPARE(layout(), unwrapped);
    // Equal to unwrapped at this point; kept under its own name as the state that redo has to
    // reproduce.
    const QVector<long> moved = layout();
    // Undo puts it back where the text wraps around it; redo moves it again.
    root->OnUndo();
    // Parent, relation, wrapped block and line breaks are checked apart, since undo could restore
    // one and leave another behind.
    QCOMPARE(shape->GetParentTypesetArea(), static_cast<CDXTypesetArea*>(body));
    QCOMPARE(int(shape->GetTextRelation()), 0x30);
    QVERIFY(body->GetAroundBlock(shape));
    QVERIFY(layout() != unwrapped);
    root->OnRedo();
    QCOMPARE(shape->GetParentTypesetArea(), inside);
    QVERIFY(!body->GetAroundBlock(shape));
    QCOMPARE(layout(), moved);
    // Undo and redo may leave the focus elsewhere, and the Delete key works on the focused object.
    root->m_pFocusDrawObject = shape;
    root->OnKey(Qt::Key_Delete);
    root->OnIdle();
    QVERIFY(!inside->GetObjectList(0x40)->contains(shape));
    // A full layout after the deletion: it would run into the figure if the body still kept a
    // wrapped block for it.
    body->Typeset(0, -1);
}

// A rubber band that starts in a text box selects the figures of the box
// that lie wholly inside it.
void tst_View::rubberBandInATextBox()
{
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    root->OnDrawObject(997);
    // The box takes most of the page, (20, 20) to (600, 460), so the three shapes and the start of
    // the band all lie in it.
    pressMoveRelease(form.view, QPoint(20, 20), QPoint(600, 460));
    auto* body = dynamic_cast<CDXParaTypesetArea*>(form.text());
    QVERIFY(body && body->m_arrFloatObject.size() == 1);
    auto* box = dynamic_cast<CGeometryObject*>(body->m_arrFloatObject.first());
    QVERIFY(box && box->GetClass() == 997);
    QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(700, 600));
    TestRect* shapes[3];
    const QPoint at[] = {{80, 100}, {320, 100}, {320, 330}};
    for (int i = 0; i < 3; ++i) {
        shapes[i] = new TestRect;
        root->InsertReadyObject(shapes[i], 64);
        // The click falls into the box, so the shape becomes part of the box's text and not of the
        // body.
        QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, at[i]);
        QCOMPARE(shapes[i]->GetParentTypesetArea(), box->GetFloatTypesetArea());
    }
    QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(700, 600));
    root->DrawobjectRectSelect();
    // The band reaches from (50, 70) to (580, 300). The first two shapes end near row 157; the
    // third starts at row 330, below the band, and must stay out of the selection.
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 70));
    moveWithButton(form.view, QPoint(580, 300));
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(580, 300));
    QVERIFY2(root->m_pTempCombo, "the band selects the figures in the box");
    QCOMPARE(root->m_pFocusDrawObject, static_cast<CDrawObject*>(root->m_pTempCombo));
    QCOMPARE(root->m_pTempCombo->Members(), (QVector<CGeometryObject*>{shapes[0], shapes[1]}));
}

// All rows drag by the same 50 and 30 pixels; what differs is the part of it that the shape may
// follow.
void tst_View::moveAlongOneAxis_data()
{
    QTest::addColumn<int>("mode"); // 0 free, 1 horizontally only, 2 vertically only
    QTest::addColumn<QPoint>("moved"); // pixels of the drag that the shape follows
    QTest::newRow("free") << 0 << QPoint(50, 30);
    QTest::newRow("horizontally only") << 1 << QPoint(50, 0);
    QTest::newRow("vertically only") << 2 << QPoint(0, 30);
}

void tst_View::moveAlongOneAxis()
{
    // The move commands' restriction holds to the release: the shape ends
    // where the drag showed it, and the next press moves freely again.
    QFETCH(int, mode);
    QFETCH(QPoint, moved);
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    auto* shape = new TestRect;
    root->InsertReadyObject(shape, 64);
    QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QCOMPARE(root->m_pFocusDrawObject, shape);
    // The restriction is chosen before the press, as a menu command would do it, and holds for the
    // next drag.
    if (mode == 1)
        root->OnMoveObjectHorz();
    else if (mode == 2)
        root->OnMoveObjectVert();
    // from lies inside the shape, which covers about (60, 60) to (173, 117), so the press takes
    // hold of the shape and not of a handle.
    const QPoint before = shape->GetRect().topLeft();
    const QPoint from(100, 80), to = from + QPoint(50, 30);
    QTest::mouseMove(form.view, from);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, from);
    // -2 is the drag kind of the object as a whole. If the hover hadn't set it, the press would do
    // something other than move the shape.
    QCOMPARE(CGeometryObject::m_nDragType, -2);
    moveWithButton(form.view, (from + to) / 2);
    moveWithButton(form.view, to);
    // The working points hold the outline shown during the drag in page coordinates, while
    // m_ptPoints counts from the shape's own top-left corner. Their difference is the shown
    // corner, and less the old corner it is the distance shown.
    const QPoint shown = shape->m_ptWorkPoints[0] - shape->m_ptPoints[0] - before;
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, to);
    // 50 pixels are about 1764 units and 30 about 1058. The conversion is the root's own, so that
    // its rounding doesn't count as a difference.
    const QPoint wanted(int(root->PixelToMM(moved.x())), int(root->PixelToMM(moved.y())));
    QCOMPARE(shown, wanted);
    QCOMPARE(shape->GetRect().topLeft() - before, wanted);
    // The restriction is static and is dropped by the release; left on, it would also bind the
    // next object dragged.
    QCOMPARE(int(CDXDraTypesetArea::m_fMouseLButtonMode), 0);
}

void tst_View::turnedShapeZone()
{
    // A square turned by its handle to 45 degrees: the content zone of the
    // picture handed back with the document holds the turned square with
    // the zone's margin, and is not wider.
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    auto* body = dynamic_cast<CDXParaTypesetArea*>(form.text());
    QVERIFY(body);
    root->OnDrawObject(101);
    QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    QCOMPARE(body->m_arrFloatObject.size(), 1);
    auto* square = dynamic_cast<CGeometryObject*>(body->m_arrFloatObject.first());
    QVERIFY(square && square->GetClass() == 101);
    // Switches the rotate mode on. The command sets the static centre that is read below, so it
    // has to come first; the same command after the drag ends the mode.
    root->OnDrawObjectRotate();
    QVERIFY(root->m_bRotateMode);
    const QPoint scroll(int(root->m_nScrollX), int(root->m_nScrollY));
    const QPoint c = root->LogicCoordToDeviceCoord(CGeometryObject::m_ptRotateCenter) - scroll;
    // The handle stands 45 pixels to the right of the centre. Hovering there gives the drag kind
    // -3, by which the press knows that it turns the square instead of moving it.
    QTest::mouseMove(form.view, c + QPoint(45, 0));
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, c + QPoint(45, 0));
    QCOMPARE(CGeometryObject::m_nDragType, -3);
    // Two steps on the way to 45 degrees: (40, -20) is about 27 degrees and (32, -32) exactly 45,
    // counted against the clock because y grows downwards on the screen.
    moveWithButton(form.view, c + QPoint(40, -20));
    moveWithButton(form.view, c + QPoint(32, -32));
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, c + QPoint(32, -32));
    root->OnDrawObjectRotate();
    QPoint centre;
    // The angle comes in radians and is rounded to whole degrees, as the mouse can only reach
    // whole pixels.
    QCOMPARE(qRound(square->GetRotateInfo(centre) * 180 / M_PI), 45);

    // The turned corners, the pen about them and the zone's margin of 50.
    QRect corners;
    // Adds up one-unit rectangles at the corners; a null rectangle joined with another gives the
    // other, so the first corner starts the bounds. The points are relative to the object's
    // rectangle, hence its top-left corner is added.
    for (int i = 0; i < square->GetPointCount(); ++i)
        corners |= QRect(square->GetRect().topLeft() + square->m_ptPoints[i], QSize(1, 1));
    // Half the pen stands outside the outline; the + 1 rounds up, so a pen of 25 units counts as
    // 13.
    const int pen = (square->m_propLine.m_nWidth + 1) / 2;
    const QRect wanted = corners.adjusted(-pen - 50, -pen - 50, pen + 50, pen + 50);
    QRect zone;
    root->CalcZoneInContent(zone);
    // About 35 units. The zone may be wider or higher than wanted by four such pixels in all, but
    // never smaller.
    const int pixel = int(root->PixelToMM(1L));
    QVERIFY2(zone.contains(wanted) && zone.width() <= wanted.width() + 4 * pixel
                 && zone.height() <= wanted.height() + 4 * pixel,
             qPrintable(QStringLiteral("zone %1,%2 %3 x %4 for the turned square %5 x %6")
                            .arg(zone.left()).arg(zone.top()).arg(zone.width()).arg(zone.height())
                            .arg(wanted.width()).arg(wanted.height())));
    // The picture is written into memory as PNG and read back, so its width is that of the saved
    // picture and not of an inner buffer.
    QBuffer preview;
    QVERIFY(root->SaveAsImageFile(&preview));
    QImage image;
    QVERIFY(image.loadFromData(preview.data(), "PNG"));
    QVERIFY2(std::abs(image.width() - int(root->MMToPixel(long(zone.width())))) <= 1,
             qPrintable(QStringLiteral("picture %1 pixels wide").arg(image.width())));
}

// A positive n inserts that many characters at pos, a negative one deletes them from pos on. Text
// put in at the start pushes the whole range, while text put in at its end stays outside.
void tst_View::contentsRange_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // The range starts as [10, 20).
    QTest::newRow("insert before") << 3 << 2 << 13 << 23;
    QTest::newRow("insert far before") << 12 << 0 << 22 << 32;
    QTest::newRow("insert at the start") << 2 << 10 << 12 << 22;
    QTest::newRow("insert inside") << 2 << 15 << 10 << 22;
    QTest::newRow("insert at the end") << 2 << 20 << 10 << 20;
    QTest::newRow("delete before") << -2 << 5 << 8 << 18;
    // Deletes characters 8 to 11: two in front of the range and two in it. The start falls to 8
    // and eight characters remain, so the end is 16.
    QTest::newRow("delete across the start") << -4 << 8 << 8 << 16;
    QTest::newRow("delete inside") << -3 << 12 << 10 << 17;
    // Deletes 18 to 22, of which only 18 and 19 belong to the range, so the end falls to 18.
    QTest::newRow("delete across the end") << -5 << 18 << 10 << 18;
    QTest::newRow("delete after") << -3 << 20 << 10 << 20;
    // The deletion of 8 to 21 covers the whole range. Both ends become -1, which tells this case
    // from an empty range at some position.
    QTest::newRow("delete all of it") << -14 << 8 << -1 << -1;
}

void tst_View::contentsRange()
{
    QFETCH(int, n);
    QFETCH(int, pos);
    QFETCH(int, start);
    QFETCH(int, end);
    // ShiftContentRange changes just the two numbers; no text is needed for it.
    CDXDraTypesetArea root;
    root.m_nContentStart = 10;
    root.m_nContentEnd = 20;
    root.ShiftContentRange(n, pos);
    QCOMPARE(root.m_nContentStart, start);
    QCOMPARE(root.m_nContentEnd, end);
}

void tst_View::contentsKeptWhole()
{
    HostForm form;
    CDXDraTypesetArea* root = form.root();
    CDXTypesetArea* text = form.text();
    typeText(&form, QStringLiteral("ab0123456789cd"));
    // Protects the ten digits: positions 2 to 11, with the end exclusive.
    root->m_nContentStart = 2;
    root->m_nContentEnd = 12;
    // Typing before the contents moves the range with the text.
    text->m_nCaretPos = 1;
    typeText(&form, QStringLiteral("X"));
    QCOMPARE(root->m_nContentStart, 3);
    QCOMPARE(root->m_nContentEnd, 13);
    const QString before = form.plain();
    // Backspace just behind the contents, Delete at its start, typing inside.
    text->m_nCaretPos = 13;
    // With the caret at 13, the range's end, Backspace would take the 9 at position 12, which is
    // protected. The neighbouring calls try the same from the other end and from within.
    QTest::keyClick(&form, Qt::Key_Backspace);
    text->m_nCaretPos = 3;
    QTest::keyClick(&form, Qt::Key_Delete);
    text->m_nCaretPos = 5;
    typeText(&form, QStringLiteral("Y"));
    QCOMPARE(form.plain(), before);
    // A palette symbol is refused there as typed text is.
    root->InsertMathSymbol(37015);
    QCOMPARE(form.plain(), before);
    // A selection reaching into the contents is not deleted.
    text->m_nCaretPos = 1;
    // The selection covers positions 1 to 4, of which 3 and 4 are protected. The whole deletion is
    // refused, not shortened to the part in front.
    root->m_nBlockStart = 5;
    QTest::keyClick(&form, Qt::Key_Delete);
    QCOMPARE(form.plain(), before);
    // Backspace in front of the contents shrinks nothing and moves the range.
    root->m_nBlockStart = -1;
    // Removes the a at position 0, so everything after it moves up by one and the range goes from
    // [3, 13) to [2, 12).
    text->m_nCaretPos = 1;
    QTest::keyClick(&form, Qt::Key_Backspace);
    QCOMPARE(form.plain(), before.mid(1));
    QCOMPARE(root->m_nContentStart, 2);
    QCOMPARE(root->m_nContentEnd, 12);
    // Reads the text through the shifted range, which proves that the numbers still mean the same
    // ten digits.
    QCOMPARE(form.plain().mid(root->m_nContentStart, 10), QStringLiteral("0123456789"));
}

void tst_View::layoutIndependentOfDeviceDpi()
{
    HostForm form;
    CDXDraTypesetArea* root = form.root();
    // Long enough to wrap: a layout measured with another resolution would show up in the line
    // ends.
    for (int i = 0; i < 4; ++i)
        typeText(&form, QStringLiteral("汉字 and Latin text that wraps over the width of the page several times over. "));
    CDXTypesetArea* text = form.text();
    // End, position and height of every line; a change in any of them means that painting has
    // disturbed the layout.
    auto lines = [text] {
        QVector<long> v;
        for (long i = 0; i < text->GetLineCount(); ++i)
            v << text->GetLineEnd(i) << text->GetLineYPos(i) << text->GetLineHeight(i);
        return v;
    };
    const QVector<long> before = lines();
    QVERIFY(text->GetLineCount() > 1);
    QImage at72(form.view->size(), QImage::Format_ARGB32_Premultiplied);
    // 2835 dots per metre are 72 to the inch and 3780 are 96. The two images differ in nothing
    // else.
    at72.setDotsPerMeterX(2835);
    at72.setDotsPerMeterY(2835);
    QImage at96 = at72;
    at96.setDotsPerMeterX(3780);
    at96.setDotsPerMeterY(3780);
    for (QImage* image : {&at72, &at96}) {
        image->fill(Qt::white);
        QPainter p(image);
        root->PaintPageLayer(p, image->size());
    }
    // Painting on a 96-dpi device must not take over that device's resolution, since the following
    // layouts measure with these fields.
    QCOMPARE(root->m_nLogPixelsX, qint16(72));
    QCOMPARE(root->m_nLogPixelsY, qint16(72));
    QVERIFY2(at72 == at96, "a 96-dpi device draws the page as the 72-dpi canvas");
    // A real paint of the view, and a layout after it, change nothing.
    root->m_bRedraw = true;
    form.view->grab();
    QCOMPARE(root->m_nLogPixelsX, qint16(72));
    // A layout after the paint, because a resolution picked up while painting would have its
    // effect only when the text is measured again.
    text->Typeset(0, -1);
    QCOMPARE(lines(), before);
}

void tst_View::glyphsAsDrawTextDrawsThem_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 1.5") << 1.5;
    QTest::newRow("zoom 0.75") << 0.75;
    QTest::newRow("zoom 2") << 2.0;
}

// The page's text painted on an image is the text a recording engine
// (which takes every character as drawText does) plays back on one:
// Latin and Chinese, letters the font lacks, tone letters drawn with the
// stand-in font, and bold, sub- and superscript, underlined and italic
// runs, with a selection over some of them. The image has the recording's
// resolution, 96 dpi (the page looks the same at 72,
// layoutIndependentOfDeviceDpi).
void tst_View::glyphsAsDrawTextDrawsThem()
{
    QFETCH(double, zoom);
    HostForm form(QSize(800, 500));
    CDXDraTypesetArea* root = form.root();
    const QString line = QStringLiteral("第1段：汉字与 Latin text 混排，ǎǐǒǔǘǚǜǖ ü é fi ffl → ∑ √ α Ω ½ ✓ ☃ ㄅㄆ the lines wrap. ");
    for (int i = 0; i < 6; ++i)
        typeText(&form, line);
    // Copies the first font entry, so each new entry differs from it only in what the given
    // function changes. The five calls below fill the places 1 to 5 of the font table.
    auto addFont = [root](auto change) {
        auto* f = new CFontDescr(*root->m_arrFontDescr[0]);
        change(f);
        root->m_arrFontDescr.append(f);
    };
    addFont([](CFontDescr* f) { f->m_Font.setBold(true); f->m_Font.setPointSizeF(14); f->m_nColor = 0xffcc2200; });
    addFont([](CFontDescr* f) { f->m_nDnOff = CFontDescr::kSubscript; });
    addFont([](CFontDescr* f) { f->m_nDnOff = CFontDescr::kSuperscript; });
    addFont([](CFontDescr* f) { f->m_Font.setUnderline(true); });
    addFont([](CFontDescr* f) { f->m_Font.setItalic(true); });
    CDXTypesetArea* text = form.text();
    // Runs of five characters go through the six fonts in turn: characters 0 to 4 use font 0, 5 to
    // 9 font 1, 25 to 29 font 5, and 30 starts over.
    for (int i = 0; i < text->m_arrwFontDsr.size(); ++i)
        text->m_arrwFontDsr[i] = quint16((i / 5) % 6);
    root->m_dZoom = zoom;
    // Zoom and font numbers were written past the editing functions, so the text has to be laid
    // out again before positions are read.
    text->Typeset(0, -1);
    // Thirty characters are one full turn of the six fonts, so the selection covers a piece of
    // each.
    text->m_nCaretPos = text->GetLineStart(1) + 4;
    root->m_nBlockStart = text->m_nCaretPos + 30;
    root->OnIdle();
    QImage direct(form.view->size(), QImage::Format_ARGB32_Premultiplied);
    direct.setDotsPerMeterX(3780);
    direct.setDotsPerMeterY(3780);
    // Takes over size, format and resolution; the two fills that follow give each image its own
    // pixels.
    QImage played = direct;
    direct.fill(Qt::white);
    played.fill(Qt::white);
    {
        // The painter lives in its own block so that it has ended before the image is used. The
        // same holds for the recording below, which is complete only once its painter is gone.
        QPainter p(&direct);
        root->PaintPageLayer(p, direct.size());
    }
    QPicture picture;
    {
        QPainter p(&picture);
        // Gets the size of the image, not of the picture, so that both calls paint the same part
        // of the page.
        root->PaintPageLayer(p, direct.size());
    }
    {
        QPainter p(&played);
        picture.play(&p);
    }
    QVERIFY(text->GetLineCount() > 3);
    QVERIFY2(direct == played, "the text drawn on the image is the text played back");
}

// The zoomed sizes are 21, 29, 18.75, 9 and 12 points. Glyph widths don't grow evenly with the
// size, and an error in each one adds up along the line.
void tst_View::drawsAtMeasuredSize_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("zoom");
    QTest::newRow("10.5 pt at zoom 2") << 10.5 << 2.0;
    QTest::newRow("14.5 pt at zoom 2") << 14.5 << 2.0;
    QTest::newRow("12.5 pt at zoom 1.5") << 12.5 << 1.5;
    QTest::newRow("12 pt at zoom 0.75") << 12.0 << 0.75;
    QTest::newRow("12 pt at zoom 1") << 12.0 << 1.0;
}

// Painted at a zoom, a line's ink ends on its last glyph, where the caret
// puts it: the glyphs are spaced as the layout measured them, once zoomed;
// and painting leaves the font table as it was.
void tst_View::drawsAtMeasuredSize()
{
    QFETCH(double, points);
    QFETCH(double, zoom);
    HostForm form(QSize(900, 400));
    CDXDraTypesetArea* root = form.root();
    // Set in the font table before typing, so the whole line is measured with this size.
    root->m_arrFontDescr[0]->m_Font.setPointSizeF(points);
    root->m_dZoom = zoom;
    typeText(&form, QStringLiteral("MMMMMMMMMMMMMMMM"));
    CDXTypesetArea* text = form.text();
    text->Typeset(0, -1);
    // The font as text, taken before the paint: painting at a zoom needs another size, which must
    // not be left in the table.
    const QString before = root->m_arrFontDescr[0]->m_Font.toString();
    root->m_bRedraw = true;
    form.view->grab();
    QCOMPARE(root->m_arrFontDescr[0]->m_Font.toString(), before);
    const QRect line = root->LogicCoordToDeviceCoord(text->GetLineRect(0));
    // The image buffer shows the view, so the scroll offset is added to compare the ink with caret
    // positions on the canvas.
    const int ink = inkRight(root->m_imageBuffer, line.top(), line.bottom() + 1) + int(root->m_nScrollX);
    // Positions 15 and 16 stand before and behind the last of the sixteen letters. Glyphs set too
    // tightly would end before lastStart, and glyphs set too widely would pass end; one pixel is
    // allowed there for smoothing.
    const long lastStart = caretDeviceX(root, text, 15);
    const long end = caretDeviceX(root, text, 16);
    QVERIFY2(ink > lastStart && ink <= end + 1,
             qPrintable(QStringLiteral("ink ends at %1, the last glyph stands in [%2, %3]").arg(ink).arg(lastStart).arg(end)));
}

// Each row edits the text in one way before painting, because a layout changed by a key has to
// paint in parts as well as one made from scratch.
void tst_View::partPaintMatchesWholePaint_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("content"); // 0 text, 1 mixed fonts, 2 inline objects
    QTest::addColumn<int>("key"); // a character, a key, or 12 for a page break
    QTest::newRow("text, typed, 0.75") << 0.75 << 0 << int('x');
    QTest::newRow("text, Enter, 2") << 2.0 << 0 << int(Qt::Key_Return);
    QTest::newRow("fonts, typed, 1") << 1.0 << 1 << int('x');
    QTest::newRow("fonts, Backspace, 1.5") << 1.5 << 1 << int(Qt::Key_Backspace);
    QTest::newRow("fonts, Enter, 2") << 2.0 << 1 << int(Qt::Key_Return);
    QTest::newRow("objects, typed, 1") << 1.0 << 2 << int('x');
    QTest::newRow("objects, Backspace, 2") << 2.0 << 2 << int(Qt::Key_Backspace);
    QTest::newRow("text, page break, 1") << 1.0 << 0 << 12;
    QTest::newRow("fonts, page break, 0.75") << 0.75 << 1 << 12;
}

// The page painted through a clip, or into a view that cuts lines at its
// edges, shows inside the clip or the view exactly what the whole page
// painted shows there: lines that reach into it by their spacing (the
// selection), raised or slanted glyphs or their objects are all drawn.
// Inline objects on lines left out still move to where their line puts
// them as a whole paint does.
void tst_View::partPaintMatchesWholePaint()
{
    QFETCH(double, zoom);
    QFETCH(int, content);
    QFETCH(int, key);
    // A small view, so that the text runs past both its top and its foot after scrolling.
    HostForm form(QSize(360, 260));
    CDXDraTypesetArea* root = form.root();
    CDXTypesetArea* text = form.text();
    for (int i = 0; i < 24; ++i) {
        typeText(&form, QStringLiteral("第%1段：汉字 Latin ǎǐǒ fi ∑ wrap.").arg(i + 1));
        // With inline objects, every paragraph ends in one, so there are objects on lines inside
        // and outside the bands painted later.
        if (content == 2)
            text->InsertEmbedObjectAtCaret(DXCreateDrawObject(100));
        QTest::keyClick(&form, Qt::Key_Return);
    }
    if (content == 1) {
        auto addFont = [root](auto change) {
            auto* f = new CFontDescr(*root->m_arrFontDescr[0]);
            change(f);
            root->m_arrFontDescr.append(f);
        };
        addFont([](CFontDescr* f) { f->m_Font.setBold(true); f->m_Font.setPointSizeF(14); });
        addFont([](CFontDescr* f) { f->m_nDnOff = CFontDescr::kSubscript; });
        addFont([](CFontDescr* f) { f->m_nDnOff = CFontDescr::kSuperscript; });
        addFont([](CFontDescr* f) { f->m_Font.setUnderline(true); });
        addFont([](CFontDescr* f) { f->m_Font.setItalic(true); f->m_Font.setPointSizeF(20); });
        // Raised and lowered by most of their size.
        addFont([](CFontDescr* f) { f->m_nDnOff = -90; });
        addFont([](CFontDescr* f) { f->m_nDnOff = 90; });
        // Eight fonts, the first one and seven added, in runs of three characters. Entries with
        // DX_OBJECT_MARK set belong to inline objects and are no font numbers; overwriting them
        // would cut the text off from its objects.
        for (int i = 0; i < text->m_arrwFontDsr.size(); ++i)
            if (!(text->m_arrwFontDsr[i] & DX_OBJECT_MARK))
                text->m_arrwFontDsr[i] = quint16((i / 3) % 8);
    }
    // The order matters: the layout of the view follows the zoom, and the lines are set after it.
    root->m_dZoom = zoom;
    root->CalcLayout();
    text->Typeset(0, -1);
    QVERIFY(text->GetLineCount() > 24);
    // A key on the eighth line, then a selection over four lines, and the
    // view scrolled to cut the sixth line in half at its top, the text
    // running on past its foot.
    root->m_nBlockStart = -1;
    text->m_nCaretPos = text->GetLineStart(7) + 5;
    // The page break goes to the text area itself, while the other keys take the root's way, split
    // into command keys and characters.
    if (key == 12)
        text->CharKey(12);
    else if (key == Qt::Key_Return || key == Qt::Key_Backspace)
        root->OnKey(key);
    else
        root->OnChar(QChar(key));
    root->OnIdle();
    // The selection runs from the sixth to the ninth line, so of the lines tested below 6 and 7
    // have selected background and 9 has none.
    text->m_nCaretPos = text->GetLineStart(5) + 4;
    root->m_nBlockStart = text->GetLineStart(8) + 7;
    // The scroll offset becomes the middle row of the sixth line. The two checks after it make
    // sure that the view really cuts the text at the top and at the foot.
    const QRect sixth = root->LogicCoordToDeviceCoord(text->GetLineRect(5));
    root->setVScrollValue(sixth.center().y() + root->GetHorzRulerHeight());
    QVERIFY(root->m_nScrollY > 0);
    QVERIFY(root->LogicCoordToDeviceCoord(text->GetLineRect(text->GetLineCount() - 1)).top() > root->m_nScrollY + form.view->height());
    root->m_bRedraw = true;
    form.view->grab();
    // Keeps the picture of this paint; QImage copies on write, so later paints into the buffer
    // don't change it.
    const QImage shown = root->m_imageBuffer;
    QVERIFY(!shown.isNull());

    // The whole page, into an image that reaches past the view's foot.
    auto painted = [&](const QSize& size, const QRect& clip) {
        // Paints the page on a fresh image with the view's resolution, background and smoothing,
        // so that a pixel can differ only through clip or size. A null clip means the whole image.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(shown.dotsPerMeterX());
        image.setDotsPerMeterY(shown.dotsPerMeterY());
        // As the view paints its page.
        const bool single = dynamic_cast<CDXSingleDocTypesetArea*>(root) != nullptr;
        image.fill(single ? Qt::white : Qt::darkGray);
        QPainter p(&image);
        if (single)
            p.setRenderHint(QPainter::Antialiasing);
        if (!clip.isNull())
            p.setClipRect(clip);
        root->PaintPageLayer(p, size);
        return image;
    };
    QList<CDrawObject*> objects;
    // Collected once into a plain list, so that the objects and the positions noted for them keep
    // the same index.
    for (CDrawObject* object : qAsConst(text->m_arrEmbedObject))
        objects.append(object);
    QCOMPARE(objects.isEmpty(), content != 2);
    // Twice the view's height: lines cut at the view's foot are painted in full here, and the
    // upper half must still equal what the view showed.
    const QImage whole = painted(shown.size() + QSize(0, shown.height()), QRect());
    QVERIFY2(whole.copy(shown.rect()) == shown, "the view shows what the page painted past its foot shows");
    // Objects put off their places: a paint puts back those of the lines
    // of the pages it shows, whether the lines are in its clip or not.
    QVector<qint32> laidOut;
    for (CDrawObject* object : qAsConst(objects))
        laidOut.append(object->m_nX);
    // Shifts every object 2000 units from its laid-out x. The base is laidOut, not the present
    // value, so repeated calls don't add up.
    auto unplace = [&objects, &laidOut] {
        for (int k = 0; k < objects.size(); ++k)
            objects[k]->m_nX = laidOut.at(k) + 2000;
    };
    // The positions after a paint without clip are taken as the measure. They aren't simply
    // laidOut: objects on pages the image doesn't show may keep their shifted place.
    unplace();
    painted(shown.size(), QRect());
    QVector<qint32> places;
    for (CDrawObject* object : qAsConst(objects))
        places.append(object->m_nX);

    // Bands across the edges and the middle of lines and just under them,
    // above and below the view's middle.
    const QPoint scroll(int(root->m_nScrollX), int(root->m_nScrollY));
    // The four bands of each line are three rows over its top edge, three over its bottom edge,
    // one row through its middle, and three rows starting just below it, where low glyphs and
    // spacing reach into the next line.
    for (long line : {6L, 7L, 9L}) {
        const QRect r = root->LogicCoordToDeviceCoord(text->GetLineRect(line)).translated(-scroll);
        for (const QRect band : {QRect(0, r.top() - 1, shown.width(), 3), QRect(0, r.bottom() - 1, shown.width(), 3),
                                 QRect(0, r.center().y(), shown.width(), 1), QRect(0, r.bottom() + 2, shown.width(), 3)}) {
            // A band that ends below the image can't be compared as a whole and is left out.
            if (band.bottom() >= shown.height())
                continue;
            // Displaced anew for each band, otherwise the objects would already stand right from
            // the paint before.
            unplace();
            const QImage part = painted(shown.size(), band);
            QVERIFY2(part.copy(band) == whole.copy(band),
                     qPrintable(QStringLiteral("line %1, rows %2 to %3").arg(line).arg(band.top()).arg(band.bottom())));
            for (int k = 0; k < objects.size(); ++k)
                QCOMPARE(objects.at(k)->m_nX, places.at(k));
        }
    }
}

void tst_View::caretBlinkTimer()
{
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    DraCaret* caret = root->GetCaret();
    QVERIFY(caret->isVisible());
    // An id above 0 means that a timer is running.
    const int first = caret->blinkTimerId();
    QVERIFY(first > 0);
    // Idle passes come far more often than the blink; they must leave the caret shown and its
    // timer running.
    for (int i = 0; i < 5; ++i)
        root->OnIdle();
    QVERIFY(caret->isVisible());
    QVERIFY(caret->blinkTimerId() > 0);
    // Refused heights leave the caret as it was.
    const int h = caret->caretHeight();
    caret->setCaretHeight(0);
    caret->setCaretHeight(51);
    QCOMPARE(caret->caretHeight(), h);
    caret->setCaretHeight(30);
    // The widget is one pixel higher than the caret height it was given.
    QCOMPARE(caret->height(), 31);
    QCOMPARE(caret->width(), 1);
    caret->setItalic(30);
    // The slant moves the top by sin(30 degrees) x 30 = 15 pixels. As the result is cut off, a
    // value a hair below 15 would give 14, so the digits of pi in the expectation matter.
    QCOMPARE(caret->caretLine().dx(), int(std::trunc(std::sin(30 * 2 * 3.14159265359 / 360) * 30)));
}

// State 3, used by the last two rows, puts a link on the text. Their y is only a placeholder and
// is replaced by a row inside the first line.
void tst_View::hoverCursor_data()
{
    QTest::addColumn<int>("state"); // 0 plain text, 1 a pending object, 2 a focused object
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("shape");
    QTest::newRow("over the text") << 0 << QPoint(30, 10) << int(Qt::IBeamCursor);
    QTest::newRow("right of the page") << 0 << QPoint(615, 100) << int(Qt::ForbiddenCursor);
    QTest::newRow("with a pending object") << 1 << QPoint(30, 10) << int(Qt::CrossCursor);
    QTest::newRow("inside the focused object") << 2 << QPoint(130, 120) << int(Qt::SizeAllCursor);
    QTest::newRow("beside the focused object") << 2 << QPoint(400, 300) << int(Qt::IBeamCursor);
    QTest::newRow("over a text link") << 3 << QPoint(6, 10) << int(Qt::PointingHandCursor);
    QTest::newRow("just right of a text link") << 3 << QPoint(70, 10) << int(Qt::IBeamCursor);
}

// The shape follows the position the events report, not the system pointer.
void tst_View::hoverCursor()
{
    QFETCH(int, state);
    QFETCH(QPoint, at);
    QFETCH(int, shape);
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    typeText(&form, QStringLiteral("文字 text"));
    tagHyperLink* link = nullptr;
    if (state == 3) {
        // The two Chinese characters (x 0 to 24) carry a link.
        auto* para = dynamic_cast<CDXParaTypesetArea*>(form.text());
        QVERIFY(para);
        // The test makes the link and deletes it itself; the list holds only the pointer. m_nEnd
        // is exclusive, so 0 to 2 covers the first two characters.
        link = new tagHyperLink;
        link->m_nKind = tagHyperLink::PathLink;
        link->m_nStart = 0;
        link->m_nEnd = 2;
        para->m_listHyperLink.append(link);
        at.setY(int(root->LogicYCoordToDeviceCoord(form.text()->GetLineYPos(0) + 100))); // inside line 0
    }
    if (state == 1 || state == 2)
        root->InsertReadyObject(new TestRect, 64);
    if (state == 2) {
        // The shape covers about (100, 100) to (213, 157), so (130, 120) is inside it and (400,
        // 300) is beside it.
        QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QVERIFY(root->m_pFocusDrawObject);
    }
    // Puts the system pointer elsewhere, so that a handler asking for it instead of the event's
    // position would choose the wrong cursor.
    QCursor::setPos(form.mapToGlobal(QPoint(5, 5)));
    QTest::mouseMove(form.view, at);
    QCOMPARE(int(form.view->cursor().shape()), shape);
    if (link) {
        // Taken off the list before it is deleted, because the form still uses the list while it
        // closes.
        static_cast<CDXParaTypesetArea*>(form.text())->m_listHyperLink.removeAll(link);
        delete link;
    }
}

// Tab stops stand at multiples of 4. On a stop the tab goes a full step to the next one, from 8 to
// 12, and never inserts nothing; from 11 one space is enough.
void tst_View::tabToNextStop_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("spaces");
    QTest::newRow("at 8") << 8 << 4;
    QTest::newRow("at 9") << 9 << 3;
    QTest::newRow("at 11") << 11 << 1;
}

void tst_View::tabToNextStop()
{
    QFETCH(int, caret);
    QFETCH(int, spaces);
    HostForm form;
    typeText(&form, QStringLiteral("abcdefghijkl"));
    form.text()->m_nCaretPos = caret;
    QTest::keyClick(&form, Qt::Key_Tab);
    // The spaces go in at the caret and push the rest of the text along. The closing return
    // belongs to the text, though it was never typed.
    QCOMPARE(form.plain(), QStringLiteral("abcdefghijkl\r").insert(caret, QString(spaces, QLatin1Char(' '))));
    QCOMPARE(form.text()->m_nCaretPos % 4, 0);
}

void tst_View::keysWithFocusedObject()
{
    HostForm form;
    CDXDraTypesetArea* root = form.root();
    typeText(&form, QStringLiteral("ab"));
    auto* shape = placeRect(form);
    QCOMPARE(root->m_pFocusDrawObject, shape);
    const int records = root->m_undoHistory.Count();
    // With an object in focus these keys are swallowed: the text keeps its two letters, the object
    // stays, and the record count read above is unchanged until Delete.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Tab})
        QTest::keyClick(&form, key);
    QCOMPARE(form.plain(), QStringLiteral("ab\r"));
    QCOMPARE(root->m_pFocusDrawObject, shape);
    QTest::keyClick(&form, Qt::Key_Delete);
    auto* body = dynamic_cast<CDXParaTypesetArea*>(form.text());
    QVERIFY(body);
    QVERIFY(body->m_arrFloatObject.isEmpty());
    QVERIFY(!root->m_pFocusDrawObject);
    QCOMPARE(root->m_undoHistory.Count(), records + 1);
    // Delete has made exactly one record, and undoing it brings back the same object, not a new
    // one.
    root->OnUndo();
    QCOMPARE(body->m_arrFloatObject, QVector<CDrawObject*>{shape});
    // Escape arms nothing and drops the focus.
    root->m_pFocusDrawObject = shape;
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!root->m_pFocusDrawObject);
    // A pending object goes with Escape, and typing is ignored while it waits.
    root->InsertReadyObject(new TestRect, 64);
    typeText(&form, QStringLiteral("x"));
    QCOMPARE(form.plain(), QStringLiteral("ab\r"));
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!root->m_pInsertDrawObject);
}

void tst_View::escapeCancelsDrag()
{
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    auto* shape = placeRect(form);
    // Rectangle and record count before the drag; after Escape both have to be the same, as if
    // there had been no drag.
    const QRect placed = shape->GetRect();
    const int records = root->m_undoHistory.Count();
    // The hover sets the drag kind, and the check shows that the press will really start a move.
    // Without it the first half could pass because nothing had been dragged at all.
    QTest::mouseMove(form.view, QPoint(130, 110));
    QCOMPARE(CGeometryObject::m_nDragType, -2);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(130, 110));
    QTest::mouseMove(form.view, QPoint(200, 160));
    QTest::keyClick(&form, Qt::Key_Escape);
    // The button comes up after the drag was cancelled, as it does under a real hand; this release
    // must not finish the move.
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(200, 160));
    QCOMPARE(shape->GetRect(), placed);
    QCOMPARE(root->m_undoHistory.Count(), records);
    // Without Escape the same drag moves the object by 70 x 50 pixels.
    QTest::mouseMove(form.view, QPoint(130, 110));
    // The counterpart to the cancelled drag: the same points without Escape, to show that they do
    // move the object.
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(130, 110));
    QTest::mouseMove(form.view, QPoint(200, 160));
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(200, 160));
    const QPoint moved = root->LogicCoordToDeviceCoord(shape->GetRect().topLeft())
                         - root->LogicCoordToDeviceCoord(placed.topLeft());
    QVERIFY2((moved - QPoint(70, 50)).manhattanLength() <= 2,
             qPrintable(QStringLiteral("moved by %1, %2").arg(moved.x()).arg(moved.y())));
}

// At (100, 100) the pointer rests on the shape's corner, at (130, 110) inside it. The two give
// different drag kinds, and both have to be forgotten.
void tst_View::clickAfterFocusEnds_data()
{
    QTest::addColumn<QPoint>("hover"); // where the pointer rests on the focused object
    QTest::addColumn<int>("key");      // how the focus ends
    QTest::newRow("on a corner handle, Escape") << QPoint(100, 100) << int(Qt::Key_Escape);
    QTest::newRow("on a corner handle, Delete") << QPoint(100, 100) << int(Qt::Key_Delete);
    QTest::newRow("inside, Escape") << QPoint(130, 110) << int(Qt::Key_Escape);
}

// Once the object has lost the focus, the drag kind its handles gave the
// pointer is gone: the next click in the text puts the caret there.
void tst_View::clickAfterFocusEnds()
{
    QFETCH(QPoint, hover);
    QFETCH(int, key);
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    CDXTypesetArea* text = form.text();
    typeText(&form, QStringLiteral("abcdefghij"));
    auto* shape = placeRect(form);
    QCOMPARE(root->m_pFocusDrawObject, shape);
    QTest::mouseMove(form.view, hover);
    // -1 stands for no drag. The check makes sure that there is a kind to be cleared before the
    // key is sent.
    QVERIFY(CGeometryObject::m_nDragType != -1);
    QTest::keyClick(&form, Qt::Key(key));
    QVERIFY(!root->m_pFocusDrawObject);
    // Ten letters were typed, so the caret is behind them; that it isn't 0 already gives the last
    // comparison its meaning.
    const long caret = long(text->m_nCaretPos);
    // A point at the left edge of the first line, 100 units or about 3 pixels below the line's
    // top, turned into view pixels.
    const QPoint start = root->LogicCoordToDeviceCoord(QPoint(0, text->GetLineYPos(0) + 100))
                         - QPoint(int(root->m_nScrollX), int(root->m_nScrollY));
    QTest::mouseMove(form.view, start);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, start);
    QVERIFY(caret > 0);
    QCOMPARE(long(text->m_nCaretPos), 0L);
}

// Web addresses open without a question, files ask first. Declining ends it there: nothing is
// opened and nothing reported. Control keeps the double click from following the link at all, so
// all three counters stay 0.
void tst_View::doubleClickFollowsLink_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("control");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("failed");
    QTest::newRow("web address opens") << "http://example.org/a" << true << true << false << 0 << 1 << 0;
    QTest::newRow("web address the desktop cannot open") << "http://example.org/a" << true << false << false << 0 << 1 << 1;
    QTest::newRow("file confirmed and opened") << "/no/such/lesson.doc" << true << true << false << 1 << 1 << 0;
    QTest::newRow("file not found") << "/no/such/lesson.doc" << true << false << false << 1 << 1 << 1;
    QTest::newRow("file declined") << "/no/such/lesson.doc" << false << true << false << 1 << 0 << 0;
    QTest::newRow("with Control") << "http://example.org/a" << true << true << true << 0 << 0 << 0;
}

// A double click on a focused object with a link follows the link; one the
// desktop cannot open is reported, one the user declines is not.
void tst_View::doubleClickFollowsLink()
{
    QFETCH(QString, target);
    QFETCH(bool, confirm);
    QFETCH(bool, opens);
    QFETCH(bool, control);
    QFETCH(int, asked);
    QFETCH(int, opened);
    QFETCH(int, failed);
    // The answers the desktop will give and the counters are static, so each row sets them anew.
    LinkDesk::confirm = confirm;
    LinkDesk::opens = opens;
    LinkDesk::asked = LinkDesk::opened = LinkDesk::failed = 0;
    DXSetHyperLinkConfirm(&LinkDesk::ask);
    DXSetHyperLinkOpener(&LinkDesk::open);
    DXSetHyperLinkFailure(&LinkDesk::fail);
    // A failed check returns from the test in the middle; the guard takes the hooks out on that
    // way too, so later tests don't end up calling LinkDesk.
    const auto restore = qScopeGuard([] {
        DXSetHyperLinkConfirm(nullptr);
        DXSetHyperLinkOpener(nullptr);
        DXSetHyperLinkFailure(nullptr);
    });
    HostForm form;
    CDXDraTypesetArea* root = form.root();
    auto* shape = placeRect(form);
    shape->m_pHyperLink = new tagHyperLink;
    shape->m_pHyperLink->m_nKind = tagHyperLink::PathLink;
    shape->m_pHyperLink->m_strTarget = target;
    const Qt::KeyboardModifiers mods = control ? Qt::ControlModifier : Qt::NoModifier;
    const QPoint at(130, 110);
    QTest::mouseMove(form.view, at);
    // The order of a real double click: press, release, double click in place of the second press,
    // release. The object must already be in focus when the double click comes.
    QTest::mousePress(form.view, Qt::LeftButton, mods, at);
    QTest::mouseRelease(form.view, Qt::LeftButton, mods, at);
    QTest::mouseDClick(form.view, Qt::LeftButton, mods, at);
    QTest::mouseRelease(form.view, Qt::LeftButton, mods, at);
    QCOMPARE(LinkDesk::asked, asked);
    QCOMPARE(LinkDesk::opened, opened);
    QCOMPARE(LinkDesk::failed, failed);
    QCOMPARE(root->m_pFocusDrawObject, shape);
    // The double click arrives without a second press event; the button state has to be back to up
    // after the last release, or the next move would count as a drag.
    QVERIFY(!root->m_bLButtonDown);
}

void tst_View::contextMenus()
{
    HostForm form;
    CDXDocument* view = form.view;
    QMap<QString, QAction*> actions;
    // The menu finds its actions by the id as text. 9243 and 9051 are registered from the start,
    // so their absence from the first menu is the view's choice and not a missing action.
    for (int id : {9013, 9014, 9015, 9016, 9038, 9039, 9040, 9243, 9051})
        actions.insert(QString::number(id), new QAction(QString::number(id), view));
    view->SetContextMenuAction(actions);
    auto menu = [view] {
        QStringList out;
        for (QAction* a : view->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    // Rebuilt twice in a row: the second call has to replace the entries, not append them.
    view->RebuildContextMenu();
    view->RebuildContextMenu();
    QCOMPARE(menu(), QStringList({"9013", "9015", "9014", "9016", "-", "9038", "9039", "9040"}));
    auto* shape = new TestRect;
    form.root()->InsertReadyObject(shape, 64);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(form.root()->m_pFocusDrawObject, shape);
    view->RebuildContextMenu();
    // The first four entries are common to both menus; behind the separator the commands of the
    // text give way to those of the object.
    QCOMPARE(menu(), QStringList({"9013", "9015", "9014", "9016", "-", "9243", "9051"}));
}

void tst_View::frameMenuCommands_data()
{
    QTest::addColumn<int>("classId");
    QTest::addColumn<QVector<ushort>>("commands"); // of start, stop and fire
    QTest::newRow("rectangle") << 100 << QVector<ushort>{};
    QTest::newRow("graph box") << 990 << QVector<ushort>{9102, 9103};
    QTest::newRow("rigid-body frame") << 6001 << QVector<ushort>{9102, 9103};
    QTest::newRow("circuit lab") << 8010 << QVector<ushort>{9102, 9103};
    QTest::newRow("cannon") << 6030 << QVector<ushort>{9104};
}

// The object menu offers start and stop on graph boxes and every frame
// built on them, and fire on the cannon.
void tst_View::frameMenuCommands()
{
    // The choice of commands depends on GetClass alone, so a rectangle that reports another class
    // stands in for each kind of frame.
    QFETCH(int, classId);
    QFETCH(QVector<ushort>, commands);
    struct Frame : TestRect
    {
        explicit Frame(int id) : m_nId(id) {}
        int GetClass() override { return m_nId; }
        int m_nId;
    };
    HostForm form;
    Frame frame(classId);
    form.root()->m_pFocusDrawObject = &frame;
    form.view->RebuildContextMenu();
    QVector<ushort> extra;
    // Only the ids 9102 to 9104 are compared, so other entries of the object menu can change
    // without touching this test.
    for (ushort id : form.view->m_arrObjectMenuID)
        if (id >= 9102 && id <= 9104)
            extra << id;
    QCOMPARE(extra, commands);
    // The frame lives on the stack and goes before the form does, so the root must not keep its
    // address.
    form.root()->m_pFocusDrawObject = nullptr;
}

void tst_View::deriveBarOnSelectionChange()
{
    HostForm form;
    CDXDraTypesetArea* root = form.root();
    // The count starts at -1, a value no emission gives, and is overwritten by the first signal.
    int emitted = 0, lastCount = -1;
    QVector<ushort> lastEnabled;
    QObject::connect(form.view, &CDXDocument::updateDeriveBarToUI, form.view,
                     [&](ushort*, int count, QVector<ushort> enabled) {
                         ++emitted;
                         lastCount = count;
                         lastEnabled = enabled;
                     });
    auto* shape = new TestRect;
    root->InsertReadyObject(shape, 64);
    QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
    QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
    QCOMPARE(root->m_pFocusDrawObject, shape);
    // Placing the shape has changed the focus and may have sent the bar already; counting starts
    // after that.
    emitted = 0;
    root->OnIdle();
    root->OnIdle();
    QCOMPARE(emitted, 0); // focus unchanged since the bar was last sent
    // Two idle passes after the change, one signal: the bar is sent when the selection differs
    // from the last one sent, not on every pass.
    root->LoseFocus();
    root->OnIdle();
    root->OnIdle();
    QCOMPARE(emitted, 1);
    QCOMPARE(lastCount, 92);
    QVERIFY2(lastEnabled.isEmpty(), "nothing selected: no construction applies");
    // The forced update sends the bar although nothing has changed, which takes the count from 1
    // to 2.
    root->DeriveBarForceUpdate();
    QCOMPARE(emitted, 2);
}

void tst_View::wheelScrollsTheRoot()
{
    HostForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    // Eighty empty paragraphs are enough for a second page, so there is something to scroll to.
    for (int i = 0; i < 80; ++i)
        QTest::keyClick(&form, Qt::Key_Return);
    QVERIFY(root->GetPageCount() >= 2);
    root->CalcLayout();
    form.view->m_pVScrollBar->setValue(0);
    QCOMPARE(root->m_nScrollY, qint64(0));
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.view, &e);
    QCOMPARE(root->m_nScrollY, qint64(90));
    // Never past the bottom of the last page.
    form.view->m_pVScrollBar->setValue(form.view->m_pVScrollBar->maximum() + 500);
    // The stack of pages is one gap plus a page and a gap for each page. Two pages of 312 pixels
    // with gaps of 10 would end at 10 + 2 x 322 = 654, and the view's lower edge may not pass
    // that.
    const long page = root->MMToPixel(long(root->m_nPageHeight));
    QVERIFY(root->m_nScrollY + form.view->height() <= root->m_nPageGap + root->GetPageCount() * (page + root->m_nPageGap));
}

// The figure reaches to (400, 240) in the view. A view 300 wide cuts it on the right, one 160 high
// at the bottom, and one of 500 x 340 holds all of it.
void tst_View::scrollsToObjectsPastTheView_data()
{
    QTest::addColumn<QSize>("smaller");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");
    QTest::newRow("past the right edge") << QSize(300, 360) << true << false;
    QTest::newRow("past the bottom") << QSize(520, 160) << false << true;
    QTest::newRow("past both") << QSize(300, 160) << true << true;
    QTest::newRow("still inside") << QSize(500, 340) << false << false;
}

// The page follows the view: a figure drawn in a larger window lies past
// the page of a smaller one, and the view scrolls to it both ways.
void tst_View::scrollsToObjectsPastTheView()
{
    QFETCH(QSize, smaller);
    QFETCH(bool, across);
    QFETCH(bool, down);
    HostForm form(QSize(520, 360));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    drawRect(form, QPoint(300, 180), QPoint(400, 240));
    form.resize(smaller);
    // Resizing is answered through the event loop, so size and scroll bar are waited for instead
    // of being read at once.
    QTRY_COMPARE(form.size(), smaller);
    QScrollBar* h = form.view->m_pHScrollBar;
    QScrollBar* v = form.view->m_pVScrollBar;
    QTRY_COMPARE(!h->isHidden(), across);
    QCOMPARE(v->maximum() > 0, down);
    QCOMPARE(root->m_nScrollX, qint64(0));

    // Scrolled to the ends, the figure's far corner is in view.
    h->setValue(h->maximum());
    // Setting a bar to its own maximum is the farthest a user can scroll; the far corner has to be
    // reachable that way.
    v->setValue(v->maximum());
    QCOMPARE(root->m_nScrollX > 0, across);
    // drawRect leaves the shape without focus, so normally the first object of the text's list is
    // taken.
    const QRect figure = root->LogicCoordToDeviceCoord(root->m_pFocusDrawObject ? root->m_pFocusDrawObject->GetRect()
                                                                                 : form.text()->GetObjectList(0x40)->first()->GetRect());
    const QPoint corner = figure.bottomRight() - QPoint(int(root->m_nScrollX), int(root->m_nScrollY));
    QVERIFY2(form.view->rect().contains(corner), qPrintable(QStringLiteral("corner at %1,%2").arg(corner.x()).arg(corner.y())));

    // Shift and the wheel go across, back to the page's left edge.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 1200), Qt::NoButton, Qt::ShiftModifier,
                      Qt::NoScrollPhase, false);
    // Ten notches at once, more than the way back, so the offset is stopped at the left edge.
    QApplication::sendEvent(form.view, &wheel);
    QCOMPARE(root->m_nScrollX, qint64(0));
}

// The page follows the view's width at every zoom, while the objects grow
// with the zoom: zoomed in, a figure drawn at 100 % lies past the right
// edge, and the bar across shows to reach it; zoomed back it hides again.
void tst_View::scrollsAcrossToObjectsZoomedPastTheView()
{
    HostForm form(QSize(520, 360));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    drawRect(form, QPoint(300, 180), QPoint(400, 240));
    QScrollBar* h = form.view->m_pHScrollBar;
    QTRY_VERIFY(h->isHidden());

    // At 300 percent the figure's right edge lies near 3 x 400 = 1200 pixels, far beyond the
    // view's 520.
    root->OnToolbarZoom(300);
    // isHidden tells at once whether the bar was asked to show; isVisible needs the window system
    // to catch up and is therefore tried repeatedly.
    QVERIFY(!h->isHidden());
    QTRY_VERIFY(h->isVisible());
    h->setValue(h->maximum());
    const QRect figure = root->LogicCoordToDeviceCoord(form.text()->GetObjectList(0x40)->first()->GetRect());
    const QPoint corner = figure.bottomRight() - QPoint(int(root->m_nScrollX), 0);
    QVERIFY2(corner.x() < form.view->width(), qPrintable(QStringLiteral("corner at x %1").arg(corner.x())));
    // A sideways wheel goes back to the page's left edge.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(1200, 0), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.view, &wheel);
    // Zoomed in, the left end of the scrolling is not 0 but the ruler's width below it, which lets
    // the page begin beside the ruler.
    QCOMPARE(root->m_nScrollX, qint64(-root->GetVertRulerWidth()));

    root->OnToolbarZoom(100);
    QVERIFY(h->isHidden());
}

void tst_View::scrollsToWhatIsAdded_data()
{
    QTest::addColumn<bool>("figure");
    QTest::newRow("a figure drawn down past the bottom") << true;
    QTest::newRow("lines typed past the bottom") << false;
}

// No resize in between: what was drawn or typed past the view's bottom is
// reached by the wheel at once.
void tst_View::scrollsToWhatIsAdded()
{
    QFETCH(bool, figure);
    HostForm form(QSize(520, 360));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    long bottom = 0; // canvas pixels
    if (figure) {
        root->InsertReadyObject(new TestRect, 64);
        // The drag leaves the view, which is at most 360 high, and ends at row 440: the figure's
        // lower edge exists on the page but can't be seen without scrolling.
        QTest::mousePress(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(200, 280));
        QTest::mouseMove(form.view, QPoint(260, 360));
        QTest::mouseMove(form.view, QPoint(300, 440));
        QTest::mouseRelease(form.view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 440));
        root->OnKey(Qt::Key_Escape);
        bottom = root->LogicCoordToDeviceCoord(form.text()->GetObjectList(0x40)->first()->GetRect()).bottom();
        QVERIFY(bottom > form.view->height());
    } else {
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(&form, Qt::Key_Return);
        typeText(&form, QStringLiteral("last"));
        // Scrolled back up, the wheel brings the last line back.
        form.view->m_pVScrollBar->setValue(0);
        CDXTypesetArea* text = form.text();
        const long last = text->GetLineCount() - 1;
        // The lower edge of the last line, position plus height, so that the line must come into
        // view as a whole.
        bottom = root->LogicYCoordToDeviceCoord(text->GetLineYPos(last) + text->GetLineHeight(last));
    }
    QCOMPARE(root->m_nScrollY, qint64(0));
    // Twenty notches are up to 1800 pixels, more than is needed; the range of the bar stops them
    // earlier. If the range hadn't followed what was added, the view would stop too soon and the
    // check below would fail.
    for (int notch = 0; notch < 20; ++notch) {
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.view, &e);
    }
    QVERIFY2(bottom - root->m_nScrollY <= form.view->height(),
             qPrintable(QStringLiteral("the bottom at %1 of a view %2 high").arg(bottom - root->m_nScrollY).arg(form.view->height())));
}

void tst_View::screenshot()
{
    // Writes pictures for a person to look at and compares nothing with them, so it runs only when
    // a folder is named.
    const QString dir = qEnvironmentVariable("DRAVIX_SHOT_DIR");
    if (dir.isEmpty())
        QSKIP("set DRAVIX_SHOT_DIR to write the view's screenshot");
    HostForm form(QSize(520, 360));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    buildSample(form);
    CDXDraTypesetArea* root = form.root();
    QCOMPARE(root->GetPageCount(), 2L);
    form.grab().save(dir + QStringLiteral("/view_selection.png"));
    CDXTypesetArea* text = form.text();
    // The second picture shows the caret, which is not painted beside a selection.
    root->m_nBlockStart = -1;
    text->m_nCaretPos = text->GetLineStart(2) + 5;
    root->OnIdle();
    root->m_bRedraw = true;
    // The caret blinks; the grab has to fall into the phase in which it is shown.
    QVERIFY(root->GetCaret()->isVisible() && root->GetCaret()->isBlinkOn());
    const QPixmap shot = form.grab();
    shot.save(dir + QStringLiteral("/view_caret.png"));
    // Thirty pixels to each side and eight above and below, enlarged six times, because a caret
    // one pixel wide is hard to judge at its real size.
    const QRect around = root->GetCaret()->geometry().adjusted(-30, -8, 30, 8);
    shot.copy(around).scaled(around.size() * 6).save(dir + QStringLiteral("/view_caret_zoom.png"));
}

// The sample number picks the builder: 0 is buildSample, 1 and 2 are buildPageEndSample with a
// selection and with the caret.
void tst_View::matchesReference_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<QString>("reference");
    QTest::newRow("first page") << 0 << QStringLiteral("view_reference.png");
    QTest::newRow("page end with a selection") << 1 << QStringLiteral("view_reference_pageend.png");
    QTest::newRow("page end with the caret") << 2 << QStringLiteral("view_reference_caret.png");
}

// The sample documents drawn as the reviewed pictures show them; a few
// pixels of glyph smoothing may differ, the layout may not.
// DRAVIX_WRITE_REFERENCE names a folder to write the pictures drawn into.
void tst_View::matchesReference()
{
    QFETCH(int, sample);
    QFETCH(QString, reference);
    HostForm form(QSize(520, 360));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (sample == 0)
        buildSample(form);
    else
        buildPageEndSample(form, sample == 1);
    CDXDraTypesetArea* root = form.root();
    if (sample != 0) {
        QCOMPARE(root->GetPageCount(), 2L);
        // Sample 1 holds a selection and so hides the caret; sample 2 shows it. Checked before the
        // pictures are compared, so a wrong caret is named as such.
        QCOMPARE(root->GetCaret()->isVisible(), sample == 2);
    }
    const QImage shot = form.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Written before the comparison, so that a run that fails still leaves its picture behind.
    const QString out = qEnvironmentVariable("DRAVIX_WRITE_REFERENCE");
    if (!out.isEmpty())
        shot.save(out + QLatin1Char('/') + reference);
    const QString path = QFINDTESTDATA(QStringLiteral("data/") + reference);
    QVERIFY2(!path.isEmpty(), "reference picture missing");
    // Both pictures are brought to the same format without alpha, so that equal colours are equal
    // pixel values.
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    // Pixels can be matched one to one only between pictures of the same size, so this comes
    // before the count.
    QCOMPARE(shot.size(), expected.size());
    const int differing = ReferenceImage::CountDiffering(shot, expected);
    // Half a percent of the pixels may differ: for a view of 520 x 360 that is 936 of 187200. Text
    // moved by a line or wrapped differently changes far more than that.
    QVERIFY2(differing <= shot.width() * shot.height() / 200,
             qPrintable(QStringLiteral("%1 pixels differ from the reference").arg(differing)));
}

// Makes the main function with an application object for the widgets. The class with Q_OBJECT is
// defined in a source file and not in a header, so its generated code has to be included after it.
QTEST_MAIN(tst_View)
#include "tst_view.moc"
