// Tool bars of the main window: the registry through which commands show and
// hide them, docking and floating, their own menu entry, and the grip that
// tears a bar off.
#include "windows/dxaction.h"
#include "windows/dxconfig.h"
#include "windows/dxdragpushbutton.h"
#include "windows/toolbar.h"

#include "testwindow.h"

#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Any event runs the bar's docking checks before its own handling.
void poke(QWidget* widget)
{
    // The event type carries no meaning of its own, so the docking checks are the only effect
    // wanted. sendEvent() returns after delivery, so the event can live on the stack.
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(widget, &event);
}

// Delivers one mouse event straight to the widget, without moving the real pointer. The position
// is local to the widget, and the global one is derived from it.
void mouse(QWidget* widget, QEvent::Type type, const QPoint& pos)
{
    // The held buttons are those after the event: none once released, the left one otherwise.
    // Every move therefore reports the left button as held, even when no press came before it.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // As in events from Qt itself, a move names no button as its cause.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// One call of deleteToolBar() removes a single entry, and a bar may stand under several ids, so it
// is repeated until it answers false. The bars themselves are not deleted.
void forgetBars(const QList<CToolBar*>& bars)
{
    for (CToolBar* bar : bars) {
        while (CToolBar::deleteToolBar(bar)) {}
    }
}
} // namespace

// Each test gets a fresh main window and tool-bar menu, both registered with CDXConfig. The
// registries are static, so a test that adds a bar to the registry either takes it out again or
// destroys the bar.
class tst_ToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registry();
    void showOrHideById();
    void destroyedBarIsDropped();
    void construction();
    void movableWhenDocked_data();
    void movableWhenDocked();
    void firstFloatMakesOneMenuEntry_data();
    void firstFloatMakesOneMenuEntry();
    void closeUnchecksAndEntryShowsAgain();
    void floatingGetsTitleBar_data();
    void floatingGetsTitleBar();
    void dockedShowLiftsLimits();
    void keysGoToMainWindow();

    void gripDots_data();
    void gripDots();
    void gripTearsOffTheBar();
    void gripWithoutPressDoesNothing();
    void gripOutlivesItsBar();

private:
    // Owns, through Qt parenthood, the bars that tests create with new and this window as parent,
    // so those tests need not delete them.
    std::unique_ptr<TestWindow> m_window;
    std::unique_ptr<QMenu> m_toolBarMenu;
};

// Runs once before the tests; if the text resource cannot be read, Qt Test runs none of them.
void tst_ToolBar::initTestCase()
{
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

// Rebuilds the shared state in order: leftover actions go first, then the window and the menu are
// registered for the bars to find.
void tst_ToolBar::init()
{
    CDXConfig::clearActionMap();
    m_window.reset(new TestWindow);
    m_window->resize(600, 400);
    CDXConfig::setMainWindow(m_window.get());
    m_toolBarMenu.reset(new QMenu);
    // The View menu's tool-bar submenu, registered under its title.
    CDXConfig::insertMenu(QString::fromUtf8("工具栏"), m_toolBarMenu.get());
}

// The window goes first and takes its child bars with it; the menu they may have put an entry in
// is still alive at that point.
void tst_ToolBar::cleanup()
{
    m_window.reset();
    m_toolBarMenu.reset();
    CDXConfig::clearMenuMap();
    // Actions made without a window belong to nobody.
    qDeleteAll(CDXConfig::getActionMap());
    // No clearActionMap() is needed, since an action drops its entry when it is destroyed.
    // qDeleteAll() works on the copy that getActionMap() returns, so entries can vanish while it
    // runs.
    QVERIFY(CDXConfig::getActionMap().isEmpty());
}

// The map holds one bar per id, but the same bar may stand under several ids.
void tst_ToolBar::registry()
{
    CToolBar first(QStringLiteral("a"), nullptr, 0);
    CToolBar second(QStringLiteral("b"), nullptr, 0);
    QVERIFY(!CToolBar::addToolBar(7, nullptr));
    QVERIFY(CToolBar::addToolBar(7, &first));
    QVERIFY(CToolBar::addToolBar(7, &second));
    QCOMPARE(CToolBar::toolBarCount(), 1);
    QVERIFY2(!CToolBar::findToolBar(&first), "a second bar under an id replaces the first");
    QVERIFY(CToolBar::findToolBar(&second));

    // The second bar now stands under 3 and 7. The first deletion removes 3, the next removes 7,
    // and a further one finds nothing.
    QVERIFY(CToolBar::addToolBar(3, &second));
    QVERIFY(CToolBar::deleteToolBar(&second));
    QVERIFY2(CToolBar::findToolBar(&second), "only the entry with the smaller id goes");
    QCOMPARE(CToolBar::toolBarCount(), 1);
    QVERIFY(CToolBar::deleteToolBar(&second));
    QVERIFY(!CToolBar::deleteToolBar(&second));
    QVERIFY(!CToolBar::deleteToolBar(nullptr));
    QVERIFY(!CToolBar::findToolBar(nullptr));
    QCOMPARE(CToolBar::toolBarCount(), 0);
}

// Both bars carry the id 9302, but only the first is ever registered. That separates acting on the
// registered bar from acting on the object the call is made on.
void tst_ToolBar::showOrHideById()
{
    auto* bar = new CToolBar(QStringLiteral("Drawing"), m_window.get(), 0);
    bar->setToolBarId(9302);
    auto* other = new CToolBar(QStringLiteral("Other"), m_window.get(), 0);
    other->setToolBarId(9302);
    m_window->addToolBar(bar);
    m_window->show();

    // setToolBarId() only stores the number on the bar; an entry appears only through
    // addToolBar().
    QVERIFY2(!CToolBar::ShowOrHideToolBar(9302, false), "an id without an entry changes nothing");
    QVERIFY(bar->isVisible());
    QVERIFY(CToolBar::addToolBar(9302, bar));
    QVERIFY(CToolBar::ShowOrHideToolBar(9302, false));
    QVERIFY(!bar->isVisible());
    QVERIFY(CToolBar::ShowOrHideToolBar(9302, true));
    QVERIFY(bar->isVisible());

    QVERIFY2(other->ShowOrHideToolBar(false), "the slot acts on the bar registered under its id");
    QVERIFY(!bar->isVisible());
    // Without an argument the slot shows the bar.
    QVERIFY(other->ShowOrHideToolBar());
    QVERIFY(bar->isVisible());

    CToolBar unregistered(QStringLiteral("u"), nullptr, 0);
    unregistered.setToolBarId(9999);
    QVERIFY(!unregistered.ShowOrHideToolBar(true));
    // Clears the static registry while the bars still exist; cleanup() deletes them later along
    // with the window.
    forgetBars({bar, other});
}

// The bar is registered under two ids here and in CDXConfig as well; deleting it has to clear
// every one of these entries, or a later lookup would return a dangling pointer.
void tst_ToolBar::destroyedBarIsDropped()
{
    auto* bar = new CToolBar(QStringLiteral("Group"), nullptr, 1);
    bar->setToolBarId(4100);
    CToolBar::addToolBar(4100, bar);
    CToolBar::addToolBar(4101, bar);
    CDXConfig::insertToolBar(bar);
    delete bar;
    QCOMPARE(CToolBar::toolBarCount(), 0);
    QVERIFY2(!CToolBar::ShowOrHideToolBar(4100, true), "a deleted bar is not shown");
    QVERIFY(!CDXConfig::getToolBar(4100));
}

void tst_ToolBar::construction()
{
    CToolBar bar(QStringLiteral("Formatting"), m_window.get(), 2);
    QCOMPARE(bar.windowTitle(), QStringLiteral("Formatting"));
    QCOMPARE(bar.getToolBarType(), 2);
    QVERIFY(bar.autoFillBackground());
    QCOMPARE(bar.backgroundRole(), QPalette::Base);
    // The white background must hold in the inactive and disabled colour groups too, so that the
    // bar does not change colour when its window loses focus.
    QCOMPARE(bar.palette().color(QPalette::Inactive, QPalette::Base), QColor(Qt::white));
    QCOMPARE(bar.palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
    QVERIFY2(!CDXConfig::getAction(bar.getToolBarId()), "no action is registered under the id of a new bar");
    bar.setToolBarId(9300);
    bar.setToolBarType(0);
    QCOMPARE(bar.getToolBarId(), 9300);
    QCOMPARE(bar.getToolBarType(), 0);
}

// Growth counts only in the top and bottom areas, where a taller bar stops being movable. In the
// side areas the same 20 pixels change nothing.
void tst_ToolBar::movableWhenDocked_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("extraHeight");
    QTest::addColumn<bool>("movable");

    QTest::newRow("top, as tall as made") << int(Qt::TopToolBarArea) << 0 << true;
    QTest::newRow("top, grown taller") << int(Qt::TopToolBarArea) << 20 << false;
    QTest::newRow("bottom, grown taller") << int(Qt::BottomToolBarArea) << 20 << false;
    QTest::newRow("left, grown taller") << int(Qt::LeftToolBarArea) << 20 << true;
    QTest::newRow("right, grown taller") << int(Qt::RightToolBarArea) << 20 << true;
}

void tst_ToolBar::movableWhenDocked()
{
    QFETCH(int, area);
    QFETCH(int, extraHeight);
    QFETCH(bool, movable);

    auto* bar = new CToolBar(QStringLiteral("Navigation"), m_window.get(), 0);
    // The height is read before docking, because it is the measure that later growth is compared
    // with.
    const int madeHeight = bar->height();
    m_window->addToolBar(Qt::ToolBarArea(area), bar);
    bar->resize(bar->width(), madeHeight + extraHeight);
    // Movability is worked out in the bar's event handling, so an event is sent after docking and
    // resizing to bring it up to date.
    poke(bar);
    QCOMPARE(bar->isMovable(), movable);
}

void tst_ToolBar::firstFloatMakesOneMenuEntry_data()
{
    QTest::addColumn<bool>("menuRegistered");
    QTest::newRow("tool-bar menu registered") << true;
    QTest::newRow("no tool-bar menu") << false;
}

// Follows a bar through dock, float, dock and float. The action has to appear at the first float
// and be reused at the second, whether or not a menu is there to hold it.
void tst_ToolBar::firstFloatMakesOneMenuEntry()
{
    QFETCH(bool, menuRegistered);
    // Undoes the registration made in init(). The menu object itself stays alive, so the test can
    // check that it received nothing.
    if (!menuRegistered)
        CDXConfig::clearMenuMap();
    auto* bar = new CToolBar(QStringLiteral("Shapes"), m_window.get(), 1);
    bar->setToolBarId(4200);
    m_window->addToolBar(bar);
    poke(bar);  // docked and movable: the next float wants a menu entry
    // Docking alone makes no action; it only prepares for the next float.
    QVERIFY(!CDXConfig::getAction(4200));

    // Qt::Window turns the bar into a top-level window although it keeps its parent, which is what
    // floating means here.
    bar->setWindowFlags(Qt::Window);
    poke(bar);
    CDXAction* entry = CDXConfig::getAction(4200);
    QVERIFY2(entry, "the first float after docking makes the bar's menu entry");
    QCOMPARE(entry->text(), QStringLiteral("Shapes"));
    QVERIFY(entry->isCheckable());
    QVERIFY(entry->isChecked());
    // The registered stand-in is no editor main window: the entry gets none.
    QVERIFY(!entry->mainWindow());
    QCOMPARE(m_toolBarMenu->actions(), menuRegistered ? QList<QAction*>{entry} : QList<QAction*>{});

    // Docked and floating again: the entry exists, so nothing more is made.
    m_window->addToolBar(bar);
    poke(bar);
    bar->setWindowFlags(Qt::Window);
    poke(bar);
    // Comparing the pointer shows that the action was not replaced by a second one under the same
    // id, which the map's size alone could not tell.
    QCOMPARE(CDXConfig::getAction(4200), entry);
    QCOMPARE(m_toolBarMenu->actions().size(), menuRegistered ? 1 : 0);
}

// Closing and showing have to stay in step with the check mark in the menu, in both directions.
void tst_ToolBar::closeUnchecksAndEntryShowsAgain()
{
    auto* bar = new CToolBar(QStringLiteral("Physics"), m_window.get(), 1);
    bar->setToolBarId(4300);
    // Registered under the same id that its menu entry will get, so that the bar can be found by
    // id.
    CToolBar::addToolBar(4300, bar);
    m_window->addToolBar(bar);
    poke(bar);
    bar->setWindowFlags(Qt::Window);
    // Showing sends events to the floating bar, so its checks have run and the entry exists
    // without another poke().
    bar->show();
    QVERIFY(bar->isVisible());
    CDXAction* entry = CDXConfig::getAction(4300);
    QVERIFY(entry);

    QVERIFY(bar->close());
    QVERIFY(!bar->isVisible());
    QVERIFY2(!entry->isChecked(), "closing a floating bar unchecks its entry");

    // The entry was left unchecked by the close, so this trigger flips it to checked.
    entry->trigger();
    QVERIFY(entry->isChecked());
    QVERIFY2(bar->isVisible(), "checking the entry shows the bar again");
    forgetBars({bar});
}

// Types 0 and 1 lose the frameless hint when they float, while type 3 keeps it.
void tst_ToolBar::floatingGetsTitleBar_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("frameless");
    QTest::newRow("main-window bar") << 0 << false;
    QTest::newRow("tool-box group") << 1 << false;
    QTest::newRow("derived-object bar") << 3 << true;
}

// Changing window flags hides a visible widget, so a bar that replaces its flags while being shown
// must show itself again. The test checks that it ends visible, with the right flags and its
// height unchanged.
void tst_ToolBar::floatingGetsTitleBar()
{
    QFETCH(int, type);
    QFETCH(bool, frameless);
    auto* bar = new CToolBar(QStringLiteral("Float"), m_window.get(), type);
    bar->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    bar->resize(200, 40);
    bar->show();
    QVERIFY2(bar->isVisible(), "the bar ends shown after hiding and showing itself");
    QCOMPARE(bool(bar->windowFlags() & Qt::FramelessWindowHint), frameless);
    QCOMPARE(bar->height(), 40);

    bar->hide();
    bar->show();
    QVERIFY2(bar->isVisible(), "a later show floats the same way");
}

// The limits are set after docking and before the window appears, so it is the show of the docked
// bar that resets them to Qt's defaults: no minimum and QWIDGETSIZE_MAX.
void tst_ToolBar::dockedShowLiftsLimits()
{
    auto* bar = new CToolBar(QStringLiteral("Line"), m_window.get(), 0);
    m_window->addToolBar(bar);
    bar->setMaximumSize(50, 20);
    bar->setMinimumSize(10, 10);
    m_window->show();
    QCOMPARE(bar->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(bar->minimumSize(), QSize(0, 0));
}

void tst_ToolBar::keysGoToMainWindow()
{
    auto* bar = new CToolBar(QStringLiteral("Keys"), m_window.get(), 0);
    // Control is held, yet the window records plain Key_B, because it stores only key() and leaves
    // the modifiers out.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier);
    QCoreApplication::sendEvent(bar, &key);
    QCOMPARE(m_window->keys, QList<int>{Qt::Key_B});

    // Without a main window the bar's own handling takes the key.
    m_window.reset();
    // Resetting the window also deleted the first bar, so a new one without a parent is needed to
    // receive the second key.
    CToolBar alone(QStringLiteral("Alone"), nullptr, 0);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier);
    QCoreApplication::sendEvent(&alone, &other);
}

// Dots start at x = 5 and repeat every 4 pixels. The first needs a width of 16, and at width 30
// the last one stands at 17, as 21 would come too near the right edge.
void tst_ToolBar::gripDots_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("dots");
    QTest::newRow("width 15") << 15 << QList<int>{};
    QTest::newRow("width 16") << 16 << QList<int>{5};
    QTest::newRow("width 30") << 30 << QList<int>{5, 9, 13, 17};
    QTest::newRow("width 0") << 0 << QList<int>{};
}

void tst_ToolBar::gripDots()
{
    QFETCH(int, width);
    QFETCH(QList<int>, dots);
    CDXDragPushButton grip(nullptr, nullptr);
    grip.resize(width, 21);
    // A widget without width yields no image to examine, so this row ends after the call to
    // grab().
    if (width == 0) {
        grip.grab();  // nothing to paint, and no crash
        return;
    }
    const QImage image = grip.grab().toImage();
    QCOMPARE(image.size(), QSize(width, 21));
    // The middle row of a grip 21 pixels high, with ten pixels above it and ten below.
    const int y = 10;
    QList<int> found;
    // Stops two pixels early because the pattern test reads up to x + 2; the first column past the
    // image would be out of range.
    for (int x = 0; x + 2 < width; ++x) {
        // All four sampled pixels have to match, dark on the dot and white beside it, so that a
        // dot is counted once, at its left edge.
        const bool dot = image.pixelColor(x, y) == QColor(Qt::darkGray)
                         && image.pixelColor(x + 1, y + 1) == QColor(Qt::darkGray)
                         && image.pixelColor(x + 2, y + 2) == QColor(Qt::white)
                         && image.pixelColor(x + 2, y) == QColor(Qt::white);
        if (dot)
            found << x;
    }
    QCOMPARE(found, dots);
}

// Plays a whole drag: the press only arms the grip, the first move floats the bar, further moves
// carry it along, and the release ends the drag.
void tst_ToolBar::gripTearsOffTheBar()
{
    auto* bar = new CToolBar(QStringLiteral("Tear"), m_window.get(), 0);
    m_window->addToolBar(bar);
    // The grip sits in a separate, offset window, so that a mix-up of local and global coordinates
    // would show in the bar's position.
    QWidget host;
    host.move(30, 40);
    auto* grip = new CDXDragPushButton(bar, &host);
    grip->setGeometry(10, 10, 20, 20);
    QSignalSpy clicked(grip, &QPushButton::clicked);

    mouse(grip, QEvent::MouseButtonPress, QPoint(2, 2));
    QVERIFY2(!grip->isDown(), "the grip shows no pressed look");
    QVERIFY(!bar->isWindow());
    mouse(grip, QEvent::MouseMove, QPoint(4, 5));
    QVERIFY2(bar->isWindow(), "the first move turns the bar into a window");
    QVERIFY(bar->isVisible());
    // The bar's corner goes to the pointer itself; the press point (2, 2) is not subtracted.
    QCOMPARE(bar->pos(), grip->mapToGlobal(QPoint(4, 5)));
    mouse(grip, QEvent::MouseMove, QPoint(9, 7));
    QCOMPARE(bar->pos(), grip->mapToGlobal(QPoint(9, 7)));

    mouse(grip, QEvent::MouseButtonRelease, QPoint(9, 7));
    // This move still reports the left button as held, so the grip must go by its own record of
    // press and release and not by the event's buttons.
    mouse(grip, QEvent::MouseMove, QPoint(1, 1));
    QVERIFY2(bar->pos() == grip->mapToGlobal(QPoint(9, 7)), "after the release the bar stays put");
    QCOMPARE(clicked.count(), 0);
}

// The move reports the left button as held, but no press reached the grip. The flags have to stay
// exactly as they were, not merely leave the bar docked.
void tst_ToolBar::gripWithoutPressDoesNothing()
{
    auto* bar = new CToolBar(QStringLiteral("Still"), m_window.get(), 0);
    m_window->addToolBar(bar);
    const Qt::WindowFlags flags = bar->windowFlags();
    CDXDragPushButton grip(bar, nullptr);
    grip.resize(20, 20);
    mouse(&grip, QEvent::MouseMove, QPoint(5, 5));
    QCOMPARE(bar->windowFlags(), flags);
    QVERIFY(!bar->isWindow());
}

// The grip does not own its bar and may be left with a deleted one, or get none at all. There is
// nothing to compare: the test passes if the events are handled without a crash.
void tst_ToolBar::gripOutlivesItsBar()
{
    auto* bar = new CToolBar(QStringLiteral("Gone"), nullptr, 0);
    CDXDragPushButton grip(bar, nullptr);
    delete bar;
    mouse(&grip, QEvent::MouseButtonPress, QPoint(2, 2));
    mouse(&grip, QEvent::MouseMove, QPoint(5, 5));
    mouse(&grip, QEvent::MouseButtonRelease, QPoint(5, 5));
    CDXDragPushButton none(nullptr, nullptr);
    mouse(&none, QEvent::MouseButtonPress, QPoint(2, 2));
    mouse(&none, QEvent::MouseMove, QPoint(5, 5));
}

QTEST_MAIN(tst_ToolBar)
#include "tst_toolbar.moc"
