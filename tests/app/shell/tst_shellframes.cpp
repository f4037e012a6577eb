// The shell's window frame parts: the title bar over its movable-frame base,
// the bottom bar, the frameless resizable form, the native window style and
// the about box.
#include "shelltestutil.h"

#include "hvoaboutdialog.h"
#include "hvobottombar.h"
#include "hvoframelessform.h"
#include "hvonativewindowstyle.h"
#include "hvotitlebar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

// Checks the window frame widgets by driving them with mouse input and comparing the signals,
// geometry, cursors and texts that come out. Most tests take their cases from a function of the
// same name ending in _data, and build their own widgets on the stack. Input goes in at two
// levels: sendMouse hands an event straight to one widget, while QTest and ShellDrag go through
// the window, which has to be exposed first. The application font and the redirected settings
// store are shared by the whole run; initTestCase sets both up before any widget exists.
Q_DECLARE_METATYPE(QList<QPointF>)
Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

// Delivers one mouse event straight to w, so w need not be shown and no other widget can take the
// event. The local position is derived from the global one and rounded; the global position keeps
// its fraction, which the row with halves depends on.
void sendMouse(QWidget* w, QEvent::Type type, const QPointF& global, Qt::MouseButton button)
{
    // In Qt the buttons of a release event no longer include the button just released, while press
    // and move events do carry it.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, w->mapFromGlobal(global.toPoint()), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The buttons of a bar, left to right.
QList<QToolButton*> buttonsByX(QWidget* bar)
{
    QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
    // x() counts from the button's parent and is only meaningful once the layout has placed the
    // buttons, so the callers show the bar and wait for exposure before they ask.
    std::sort(buttons.begin(), buttons.end(),
              [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    return buttons;
}

} // namespace

// QtTest runs the private slots in the order they are declared, and a slot ending in _data fills
// the table of the slot it is named after. The order matters for the settings: what aboutBoxTexts
// stores is still there when screenshots runs.
class TestShellFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void scaling_data();
    void scaling();
    void moveReports_data();
    void moveReports();

    void titleBar();
    void titleBarDrag();
    void bottomBar_data();
    void bottomBar();

    void framelessZones_data();
    void framelessZones();
    void framelessResize_data();
    void framelessResize();

    void nativeStyle_data();
    void nativeStyle();
    void nativeEdges();

    void aboutBox();
    void aboutBoxKeepsItsSize();
    void aboutBoxTexts();

    void screenshots();

private:
    // Holds the settings file of this run and removes its directory when the test object is
    // destroyed, so it has to outlive the slots that open a QSettings.
    QTemporaryDir m_settings;
};

void TestShellFrames::initTestCase()
{
    // Runs before any widget is made, because the texts, the configuration and the application
    // font all influence what the bars show and measure.
    ShellTestInit();
    // The about box reads settings; keep them out of the user's own.
    QVERIFY(m_settings.isValid());
    // A QSettings made without arguments takes this default format, and the next line redirects
    // the user scope of exactly that format. Both must happen before the first such object is
    // made.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    // The plain QSettings constructor builds its file name from the organization and application
    // names; without them it could neither read nor write.
    QCoreApplication::setOrganizationName(QStringLiteral("DravixTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_shellframes"));
}

void TestShellFrames::scaling_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("expected");

    QTest::newRow("title bar at 72") << 30.0 << 72.0 << 30;
    QTest::newRow("title bar at 144") << 30.0 << 144.0 << 60;
    QTest::newRow("bottom bar at 144") << 81.0 << 144.0 << 162;
    QTest::newRow("button at 144") << 120.0 << 144.0 << 240;
    // The expected size is value * dpi / 72, rounded to the nearest integer: 36 * 96 / 72 = 48.
    // The row with 3 at 84 dpi lands on exactly 3.5 and goes up to 4.
    QTest::newRow("row at 96") << 36.0 << 96.0 << 48;
    QTest::newRow("half rounds up") << 3.0 << 84.0 << 4;  // 3.5
    QTest::newRow("just under a half") << 1.0 << 107.0 << 1;  // 1.486
}

void TestShellFrames::scaling()
{
    QFETCH(double, value);
    QFETCH(double, dpi);
    QFETCH(int, expected);
    QCOMPARE(HvoShellStyle::ScaledBy(value, dpi), expected);
}

void TestShellFrames::moveReports_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPointF>("press");
    // A list can be a test column only because its type is declared to the meta-type system at the
    // top of the file.
    QTest::addColumn<QList<QPointF>>("moves");
    QTest::addColumn<QList<QPoint>>("reports");

    // Reports are steps from the previous position, not from the press: 100,100 to 103,98 gives
    // 3,-2, then 103,98 to 110,98 gives 7,0.
    QTest::newRow("left drag") << int(Qt::LeftButton) << QPointF(100, 100)
                               << QList<QPointF>{{103, 98}, {110, 98}}
                               << QList<QPoint>{{3, -2}, {7, 0}};
    QTest::newRow("right button") << int(Qt::RightButton) << QPointF(100, 100)
                                  << QList<QPointF>{{103, 98}} << QList<QPoint>{};
    // A half goes to the larger integer, so 10.5 reports 11 and -10.5 reports -10. The second step
    // runs from 10.5,-10.5 to -10.5,10.5 and is therefore -21,21; measured from the press it would
    // be about half that.
    QTest::newRow("halves go upward") << int(Qt::LeftButton) << QPointF(0, 0)
                                      << QList<QPointF>{{10.5, -10.5}, {-10.5, 10.5}}
                                      << QList<QPoint>{{11, -10}, {-21, 21}};
}

void TestShellFrames::moveReports()
{
    QFETCH(int, button);
    QFETCH(QPointF, press);
    QFETCH(QList<QPointF>, moves);
    QFETCH(QList<QPoint>, reports);

    HvoMoveFrameForm form;
    // Without mouse tracking a widget gets moves only while a button is down.
    QVERIFY(form.testAttribute(Qt::WA_MouseTracking));
    QSignalSpy spy(&form, SIGNAL(moveFrame(QPoint)));
    // Moves before a press report nothing.
    sendMouse(&form, QEvent::MouseMove, QPointF(5, 5), Qt::NoButton);
    // The press fixes the point from which the first step is measured. With the right button no
    // drag starts, and the moves that follow must stay silent.
    sendMouse(&form, QEvent::MouseButtonPress, press, Qt::MouseButton(button));
    for (const QPointF& p : moves)
        sendMouse(&form, QEvent::MouseMove, p, Qt::MouseButton(button));
    // The counts are compared first, so a missing report fails here and the loop below does not
    // index past the end of the spy.
    QCOMPARE(spy.count(), reports.size());
    for (int i = 0; i < reports.size(); ++i)
        QCOMPARE(spy.at(i).at(0).toPoint(), reports.at(i));
    // Any release ends the drag.
    sendMouse(&form, QEvent::MouseButtonRelease, QPointF(120, 120), Qt::MiddleButton);
    // The release before this used the middle button although the row pressed another one. The
    // count must stay as it was, so the drag has ended whichever button came up.
    sendMouse(&form, QEvent::MouseMove, QPointF(130, 130), Qt::NoButton);
    QCOMPARE(spy.count(), reports.size());
}

void TestShellFrames::titleBar()
{
    HvoSimpleHeadForm head;
    head.resize(600, 40);
    head.show();
    QVERIFY(QTest::qWaitForWindowExposed(&head));
    // Applies the scaled height limit. The window was made 40 high, but the limit checked next is
    // 30 scaled to the screen.
    head.AdjustWindowSize();
    QCOMPARE(head.maximumHeight(), ShellScaled(30));

    const QList<QToolButton*> buttons = buttonsByX(&head);
    QCOMPARE(buttons.size(), 3);
    // This array, the tips and the buttons share one index, running from left to right: maximize,
    // minimize, close. A new button has to be added to all three at the same place.
    const char* expectedSignals[] = {SIGNAL(maxHead()), SIGNAL(minHead()), SIGNAL(closeHead())};
    const QStringList tips = {QStringLiteral("最大化"), QStringLiteral("最小化"), QStringLiteral("关 闭")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(buttons[i]->toolTip(), tips[i]);
        QCOMPARE(buttons[i]->iconSize(), QSize(30, 30));
        QVERIFY2(!buttons[i]->icon().isNull(), "the shell's images are compiled in");
        QSignalSpy spy(&head, expectedSignals[i]);
        // The second spy watches the next signal in the ring, so for the close button (index 2) it
        // is index 0, maxHead. A button wired to its neighbour's signal as well would show up
        // here.
        QSignalSpy others(&head, expectedSignals[(i + 1) % 3]);
        QTest::mouseClick(buttons[i], Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(others.count(), 0);
    }
    auto* title = head.findChild<QLabel*>();
    QCOMPARE(title->text(), QStringLiteral("@学科编辑工具"));
    // Plain text keeps the label from reading a title that looks like markup as rich text.
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QVERIFY(title->x() < buttons.first()->x());
}

void TestShellFrames::titleBarDrag()
{
    HvoSimpleHeadForm head;
    head.resize(600, 30);
    head.show();
    QVERIFY(QTest::qWaitForWindowExposed(&head));
    QSignalSpy spy(&head, SIGNAL(moveFrame(QPoint)));

    // A press on the title starts a drag; one on a button does not.
    ShellDrag(head.findChild<QLabel*>(), QPoint(4, 4), QPoint(14, 9));
    QCOMPARE(spy.count(), 1);
    // The drag goes from 4,4 to 14,9 in the label's coordinates, and its single move is reported
    // as the difference, 10,5.
    QCOMPARE(spy.at(0).at(0).toPoint(), QPoint(10, 5));
    // A tool button accepts the press itself, so it does not travel up to the bar; the count stays
    // at 1 from the first drag.
    ShellDrag(buttonsByX(&head).first(), QPoint(4, 4), QPoint(14, 9));
    QCOMPARE(spy.count(), 1);
}

void TestShellFrames::bottomBar_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    // SIGNAL() yields a character string, which a QByteArray can carry through the data table; the
    // test hands it back to QSignalSpy as it is.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArray>("other");

    QTest::newRow("discard") << 0 << "放弃并关闭" << QByteArray(SIGNAL(dropAndQuit())) << QByteArray(SIGNAL(save()));
    QTest::newRow("save") << 1 << "保存修改" << QByteArray(SIGNAL(save())) << QByteArray(SIGNAL(dropAndQuit()));
}

void TestShellFrames::bottomBar()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, other);

    HvoSimpleTailForm tail;
    tail.resize(700, 90);
    tail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tail));
    QCOMPARE(tail.objectName(), QStringLiteral("TailForm"));
    // The extra pixel is added after scaling. By the rule tested above, 81 becomes 108 at 96 dpi,
    // so the limit there would be 109.
    QCOMPARE(tail.maximumHeight(), ShellScaled(81) + 1);

    const QList<QToolButton*> buttons = buttonsByX(&tail);
    QCOMPARE(buttons.size(), 2);
    QToolButton* button = buttons.at(position);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->minimumSize(), QSize(ShellScaled(120), ShellScaled(34)));
    // Free space on the left, a gap after each button.
    QVERIFY(buttons.first()->x() > 0);
    // right() is the last column the button covers and width() - 1 the last column of the bar, so
    // the strict comparison demands at least one free pixel.
    QVERIFY(buttons.last()->geometry().right() < tail.width() - 1);

    QSignalSpy spy(&tail, signal.constData());
    QSignalSpy otherSpy(&tail, other.constData());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(otherSpy.count(), 0);
}

void TestShellFrames::framelessZones_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("local");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("cursor");

    const QSize s(200, 150);
    // Coordinates start at 0, so columns 0 to 6 make a band seven pixels wide. This row and the
    // next pin both sides of its inner border.
    QTest::newRow("6 inside the left edge") << s << QPoint(6, 75) << int(HvoNoFrameForm::Left) << int(Qt::SizeHorCursor);
    QTest::newRow("7 inside the left edge") << s << QPoint(7, 75) << int(HvoNoFrameForm::NoZone) << int(Qt::ArrowCursor);
    // Column 193 is the first of the last seven in a width of 200, the mirror image of column 6 on
    // the left.
    QTest::newRow("right edge") << s << QPoint(193, 75) << int(HvoNoFrameForm::Right) << int(Qt::SizeHorCursor);
    QTest::newRow("top edge") << s << QPoint(100, 0) << int(HvoNoFrameForm::Top) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom edge") << s << QPoint(100, 149) << int(HvoNoFrameForm::Bottom) << int(Qt::SizeVerCursor);
    // Where two bands meet the corner wins over either edge. Opposite corners share a cursor: top
    // left and bottom right use one diagonal, the other two corners the other.
    QTest::newRow("top left") << s << QPoint(2, 2) << int(HvoNoFrameForm::TopLeft) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom left") << s << QPoint(2, 147) << int(HvoNoFrameForm::BottomLeft) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom right") << s << QPoint(197, 147) << int(HvoNoFrameForm::BottomRight) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top right") << s << QPoint(197, 2) << int(HvoNoFrameForm::TopRight) << int(Qt::SizeBDiagCursor);
    QTest::newRow("middle") << s << QPoint(100, 75) << int(HvoNoFrameForm::NoZone) << int(Qt::ArrowCursor);
    // All four bands overlap: top and left win.
    QTest::newRow("tiny window") << QSize(8, 8) << QPoint(4, 4) << int(HvoNoFrameForm::TopLeft) << int(Qt::SizeFDiagCursor);
}

// Hovers over one point without a button and reads the zone and cursor the form chose. In the 8 by
// 8 row the point 4,4 is less than seven pixels from all four edges, which forces the form to rank
// the zones.
void TestShellFrames::framelessZones()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, local);
    QFETCH(int, zone);
    QFETCH(int, cursor);

    HvoNoFrameForm form;
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.focusPolicy(), Qt::StrongFocus);
    form.setGeometry(QRect(QPoint(300, 200), size));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The move is sent to the native window, so the window has to exist and be exposed before this
    // line.
    QTest::mouseMove(form.windowHandle(), local);
    QCOMPARE(form.CurrentZone(), zone);
    QCOMPARE(int(form.cursor().shape()), cursor);

    // Leaving restores the arrow.
    QEvent leave(QEvent::Leave);
    // The leave event is sent by hand, since the simulated pointer is still inside the form.
    QApplication::sendEvent(&form, &leave);
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
}

void TestShellFrames::framelessResize_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("geometry");

    // The form is at (300, 200), 200 x 150, at least 150 x 100.
    QTest::newRow("bottom right: one pixel before the pointer")
        << int(Qt::LeftButton) << QPoint(198, 148) << QPoint(219, 169) << QRect(300, 200, 219, 169);
    // The width becomes the pointer's local x, 180, so the last column is 179, one before the
    // pointer. The press at 197 rather than 199 makes no difference.
    QTest::newRow("right edge")
        << int(Qt::LeftButton) << QPoint(197, 75) << QPoint(180, 75) << QRect(300, 200, 180, 150);
    // The edge goes to the pointer itself and the opposite side stays put: the left becomes 300 +
    // 30 = 330 and the width 170, so the right side is still at 500.
    QTest::newRow("left edge inwards")
        << int(Qt::LeftButton) << QPoint(2, 75) << QPoint(30, 75) << QRect(330, 200, 170, 150);
    // Following the pointer would leave a width of 140, below the minimum of 150. The whole move
    // is refused, so the form keeps its 200 pixels and is not cut to 150.
    QTest::newRow("left edge stops at the minimum width")
        << int(Qt::LeftButton) << QPoint(2, 75) << QPoint(60, 75) << QRect(300, 200, 200, 150);
    QTest::newRow("top edge outwards")
        << int(Qt::LeftButton) << QPoint(100, 1) << QPoint(100, -20) << QRect(300, 180, 200, 170);
    // Both near sides follow the pointer to 311,221, while the far sides stay at 500 and 350: 311
    // + 189 and 221 + 129.
    QTest::newRow("top left")
        << int(Qt::LeftButton) << QPoint(1, 1) << QPoint(11, 21) << QRect(311, 221, 189, 129);
    QTest::newRow("bottom left")
        << int(Qt::LeftButton) << QPoint(1, 148) << QPoint(-9, 120) << QRect(291, 200, 209, 120);
    QTest::newRow("top right")
        << int(Qt::LeftButton) << QPoint(198, 1) << QPoint(230, 11) << QRect(300, 211, 230, 139);
    // Outside the bands the drag shifts the form by the pointer's travel, 15,5, and keeps its
    // size.
    QTest::newRow("inside moves the window")
        << int(Qt::LeftButton) << QPoint(100, 75) << QPoint(115, 80) << QRect(315, 205, 200, 150);
    QTest::newRow("right button does nothing")
        << int(Qt::RightButton) << QPoint(198, 148) << QPoint(219, 169) << QRect(300, 200, 200, 150);
}

void TestShellFrames::framelessResize()
{
    QFETCH(int, button);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, geometry);

    HvoNoFrameForm form;
    form.setMinimumSize(150, 100);
    form.setGeometry(300, 200, 200, 150);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWindow* window = form.windowHandle();
    QTest::mouseMove(window, from);  // the zone comes from the hover before the press
    QTest::mousePress(window, Qt::MouseButton(button), Qt::NoModifier, from);
    // Taken before the move, because the move may shift the window, after which the same local
    // point would mean another place on the screen.
    const QPoint target = window->mapToGlobal(to);
    QTest::mouseMove(window, to);
    // Released where the pointer is, which the moved window now sees elsewhere.
    QTest::mouseRelease(window, Qt::MouseButton(button), Qt::NoModifier, window->mapFromGlobal(target));
    QCOMPARE(form.geometry(), geometry);
    // The row with the right button is left out here, since it hovers over a corner and never
    // starts a resize that a release could end.
    if (button == Qt::LeftButton)
        QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
}

void TestShellFrames::nativeStyle_data()
{
    QTest::addColumn<bool>("framelessBefore");
    QTest::addColumn<unsigned>("maskBefore");

    QTest::newRow("plain window") << false << 0u;
    QTest::newRow("already frameless") << true << 0u;
    // The mask set beforehand has a bit, 0x0001, that is absent from the expected 0x800E, so
    // InitUI must replace an older mask and not just add to it.
    QTest::newRow("odd mask set before") << false << 0x8001u;
}

void TestShellFrames::nativeStyle()
{
    QFETCH(bool, framelessBefore);
    QFETCH(unsigned, maskBefore);
    using namespace HvoNativeWindowStyle;

    QWidget window;
    if (framelessBefore)
        window.setWindowFlags(Qt::FramelessWindowHint);
    // Skipped for 0, so the plain rows reach InitUI without any mask having been set.
    if (maskBefore)
        SetStyleMask(&window, maskBefore);
    window.resize(300, 200);
    InitUI(&window);
    QCOMPARE(StyleMask(&window), 0x800Eu);
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);

    // Turning resizing off clears the bit 0x0008 alone, 0x800E to 0x8006. The call is repeated to
    // prove that it clears the bit and does not toggle it.
    EnableResize(&window, false);
    QCOMPARE(StyleMask(&window), 0x8006u);
    EnableResize(&window, false);
    QCOMPARE(StyleMask(&window), 0x8006u);
    EnableResize(&window, true);
    QCOMPARE(StyleMask(&window), 0x800Eu);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MinWinUI(&window);
    // Minimizing goes through the window system and may take effect a little later, hence the
    // repeated check.
    QTRY_VERIFY(window.isMinimized());
    // A child reaches its window's style.
    auto* child = new QWidget(&window);
    QCOMPARE(StyleMask(child), 0x800Eu);
    // The three calls with a null widget have no result to compare; the test passes if they
    // return.
    MinWinUI(nullptr);
    InitUI(nullptr);
    EnableResize(nullptr, true);
}

// With the resizable bit, the edges of the frameless window show resize cursors.
void TestShellFrames::nativeEdges()
{
    QWidget window;
    window.resize(300, 200);
    InitUI(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();

    QTest::mouseMove(handle, QPoint(1, 100));
    QCOMPARE(window.cursor().shape(), Qt::SizeHorCursor);
    // In a window of 300 by 200 this point lies one pixel inside the last column and row, so it is
    // in both the right and the bottom band.
    QTest::mouseMove(handle, QPoint(298, 198));
    QCOMPARE(window.cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mouseMove(handle, QPoint(150, 100));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

    EnableResize(&window, false);
    // The pointer was in the middle before, so the arrow was already showing; this move to the
    // edge proves that it now stays.
    QTest::mouseMove(handle, QPoint(1, 100));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void TestShellFrames::aboutBox()
{
    HvoSimpleAboutDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("HvoSimpleAboutDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("关于"));
    // Qt adds the title and menu hints that a close button needs, nothing else.
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY((flags & Qt::CustomizeWindowHint) && (flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));
    // This is the size as built, before any show. Scaling to the screen comes later, as the size
    // test checks.
    QCOMPARE(dialog.size(), QSize(298, 255));
    auto* icon = dialog.findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(icon && icon->pixmap(Qt::ReturnByValue).size() == QSize(64, 64));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_2"))->text(), QStringLiteral("学科内容编辑工具"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_7"))->text(), QStringLiteral("(1.1.4)"));

    // The contact lines start at the icon's left edge, one under the other
    // at equal steps; the name and the version stand beside the icon.
    QVector<QRect> lines;
    // Listed from top to bottom as they stand in the box, which is not the order of their numbers.
    for (const char* name : {"label_5", "label_6", "label_3", "label_4"})
        lines << dialog.findChild<QLabel*>(QLatin1String(name))->geometry();
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].left(), icon->geometry().left());
        if (i > 0)
            QCOMPARE(lines[i].top() - lines[i - 1].top(), lines[1].top() - lines[0].top());
    }
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_2"))->geometry().left(),
             dialog.findChild<QLabel*>(QStringLiteral("label_7"))->geometry().left());
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("label_2"))->geometry().left() > icon->geometry().right());

    // Its own close button, since the window has no title bar of its own.
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("closeButton"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("关闭"));
    QVERIFY(QRect(QPoint(), dialog.size()).contains(close->geometry()));
    ShellSaveShot(&dialog, QStringLiteral("about"));
    // exec() blocks in its own event loop, so the click must be queued beforehand. Without it the
    // test would wait for a user.
    QTimer::singleShot(0, close, &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

// Each adaptation scales the geometry as built, so a second show or a dpi
// report never makes the box grow.
void TestShellFrames::aboutBoxKeepsItsSize()
{
    QWidget host;
    // The dialog gets no parent, so this property is the only mark on the window over which the
    // box is expected to be centred.
    host.setProperty("topwin", true);
    host.setGeometry(100, 80, 800, 600);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    HvoSimpleAboutDialog dialog;
    const QSize expected(ShellScaled(298), ShellScaled(255));
    const QRect label6(ShellScaled(20), ShellScaled(116), ShellScaled(258), ShellScaled(26));
    auto* line = dialog.findChild<QLabel*>(QStringLiteral("label_6"));
    // A second round would expose scaling applied to an already scaled size.
    for (int round = 0; round < 2; ++round) {
        dialog.show();
        QTRY_COMPARE(dialog.size(), expected);
        // The halving drops the fraction: at a size of 298 by 255 the offset is 502 / 2 = 251
        // across and 345 / 2 = 172 down.
        const QPoint centred = host.mapToGlobal(QPoint(0, 0))
                               + QPoint((800 - expected.width()) / 2, (600 - expected.height()) / 2);
        QTRY_COMPARE(dialog.pos(), centred);
        QCOMPARE(line->geometry(), label6);
        dialog.hide();
    }
    // Neither the reported 300 dpi nor the empty rectangle is taken as a new measure; the box
    // keeps the size it already has.
    dialog.OnLogicalDotsPerInchChanged(300);
    dialog.OnAvailableGeometryChanged(QRect());
    QCOMPARE(dialog.size(), expected);
    QCOMPARE(line->geometry(), label6);
}

void TestShellFrames::aboutBoxTexts()
{
    {
        QSettings settings;
        // Removes the whole group, so the dialog made next falls back on its built-in texts. The
        // inner block ends the QSettings before the dialog is made.
        settings.remove(QStringLiteral("About"));
    }
    {
        HvoSimpleAboutDialog dialog;
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_6"))->text(), QStringLiteral("公司电话：000-00000000"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_3"))->text(), QStringLiteral("公司官网：www.example.com"));
    }
    const QString company = QStringLiteral("<b>Acme</b> & <i>Co</i>");
    {
        QSettings settings;
        // These values stay in the temporary settings, so later slots see them; a test that needs
        // the built-in texts has to remove the group first.
        settings.setValue(QStringLiteral("About/Company"), company);
        settings.setValue(QStringLiteral("About/Mail"), QStringLiteral("<a href='x'>mail</a>"));
    }
    HvoSimpleAboutDialog dialog;
    for (const char* name : {"label", "label_2", "label_7", "label_5", "label_6", "label_3", "label_4"})
        QCOMPARE(dialog.findChild<QLabel*>(QLatin1String(name))->textFormat(), Qt::PlainText);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_5"))->text(), company);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_4"))->text(), QStringLiteral("公司邮箱：<a href='x'>mail</a>"));
    // The box has four contact lines, so -1 and 4 are the nearest indices outside on either side;
    // both yield an empty string.
    QCOMPARE(HvoSimpleAboutDialog::CompanyLine(-1), QString());
    QCOMPARE(HvoSimpleAboutDialog::CompanyLine(4), QString());
}

void TestShellFrames::screenshots()
{
    HvoSimpleHeadForm head;
    head.resize(700, 30);
    head.AdjustWindowSize();
    head.show();
    QVERIFY(QTest::qWaitForWindowExposed(&head));
    ShellSaveShot(&head, QStringLiteral("titlebar"));

    HvoSimpleTailForm tail;
    tail.resize(700, 82);
    tail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tail));
    ShellSaveShot(&tail, QStringLiteral("bottombar"));

    HvoSimpleAboutDialog about;
    // The box is never shown here, so the scaling has to be asked for. The picture has the same
    // name as the one in aboutBox and replaces it in a full run.
    about.AdapterWindowSize();
    ShellSaveShot(&about, QStringLiteral("about"));
}

// Makes the QApplication and runs the slots. The moc file is included below because the class with
// Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestShellFrames)
#include "tst_shellframes.moc"
