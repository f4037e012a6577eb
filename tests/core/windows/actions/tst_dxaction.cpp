// Command actions: their ids, registration, handler kinds and the connection
// to the main window's dispatcher.
#include "windows/dxaction.h"
#include "windows/dxconfig.h"
#include "windows/dxmainwindow.h"
#include "windows/toolbar.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A main window whose dispatcher writes down the id handlers it runs: an
// action marked by recordById runs OnDrawObject with its id.
struct DispatchProbe
{
    // The hook set on this window keeps a pointer to the probe, so the probe has to outlive every
    // dispatch a test triggers.
    CDXMainWindow window;
    QStringList calls;
    DispatchProbe()
    {
        // Each call is stored as its text and in the order made, so a test can compare the list
        // with strings such as OnDrawObject(9001).
        window.SetRootCallHook([this](const DXRootCall& call) { calls << call.toString(); });
    }
    // Both fields have to be set before trigger(): a new action starts with NoHandler and a null
    // pointer.
    static void recordById(CDXAction* action)
    {
        action->m_nHandlerKind = CDXAction::IdHandler;
        action->m_pfnIdHandler = &CDXMainWindow::OnDrawObject;
    }
};

} // namespace

class tst_DXAction : public QObject
{
    Q_OBJECT

private slots:
    // The action map is static and outlives a single test. Entries left behind would upset the
    // tests that compare its exact size.
    void init() { CDXConfig::clearActionMap(); }

    void constructors_data();
    void constructors();
    void checkedStateReachesTheDispatcher();
    void withoutWindow();
    void sameIdTwice();
    void actionsWithoutId();
    void setIdMovesTheEntry_data();
    void setIdMovesTheEntry();
    void setActionMapTakesTheIdBack();
    void eachConnectAddsOneConnection();
};

// The form number selects the constructor in constructors(). Forms without an id parameter expect
// -1, which is the id such actions get and register under.
void tst_DXAction::constructors_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("icon");

    QTest::newRow("window") << 0 << -1 << QString() << false;
    QTest::newRow("id") << 1 << 9001 << QString() << false;
    QTest::newRow("text") << 2 << -1 << "New" << false;
    QTest::newRow("id, text") << 3 << 9002 << "Open" << false;
    QTest::newRow("icon, text") << 4 << -1 << "Save" << true;
    QTest::newRow("id, icon, text") << 5 << 9003 << "Print" << true;
}

// Runs one constructor per row, checks the state it leaves, and then triggers the action to prove
// that the constructor itself made the connection to the window.
void tst_DXAction::constructors()
{
    QFETCH(int, form);
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(bool, icon);

    DispatchProbe probe;
    CDXMainWindow* window = &probe.window;
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    const QIcon image(pixmap);
    CDXAction* action = nullptr;
    switch (form) {
    case 0: action = new CDXAction(window); break;
    case 1: action = new CDXAction(id, window); break;
    case 2: action = new CDXAction(text, window); break;
    case 3: action = new CDXAction(id, text, window); break;
    case 4: action = new CDXAction(image, text, window); break;
    default: action = new CDXAction(id, image, text, window); break;
    }

    QCOMPARE(action->getId(), id);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->icon().isNull(), !icon);
    QVERIFY2(action->parent() == window, "the window is the Qt parent");
    QCOMPARE(action->mainWindow(), window);
    QVERIFY2(CDXConfig::getAction(id) == action, "every action registers under its id");
    QCOMPARE(action->m_nHandlerKind, int(CDXAction::NoHandler));
    QVERIFY(!action->m_pfnHandler);
    QVERIFY(!action->m_pfnIdHandler);

    // The handler is set only after the checks for empty handler fields. The recorded text carries
    // the action's own id, so the row "text" expects OnDrawObject(-1).
    DispatchProbe::recordById(action);
    action->trigger();
    QVERIFY2(probe.calls == QStringList{QStringLiteral("OnDrawObject(%1)").arg(id)},
             qPrintable("a trigger reaches the window's dispatcher: " + probe.calls.join(' ')));
}

void tst_DXAction::checkedStateReachesTheDispatcher()
{
    DispatchProbe probe;
    // The bar lives on the stack but has the window as its parent. Declared after the probe, it is
    // destroyed first and leaves the window's child list before the window deletes its children.
    CToolBar bar(QStringLiteral("bar"), &probe.window, CToolBar::UserBar);
    bar.hide();
    CToolBar::addToolBar(9690, &bar);
    auto* action = new CDXAction(9690, &probe.window);
    // This kind needs no handler pointer: the bar is looked up by the action's id, which is why
    // bar and action share 9690.
    action->m_nHandlerKind = CDXAction::ToolBarHandler;
    action->setCheckable(true);
    // Triggering a checkable action flips its state first, so this call dispatches true and the
    // next one false.
    action->trigger();
    QVERIFY2(!bar.isHidden(), "checking shows the tool bar of the action's id");
    action->trigger();
    QVERIFY2(bar.isHidden(), "unchecking hides it");
    CToolBar::deleteToolBar(&bar);
}

void tst_DXAction::withoutWindow()
{
    CDXAction action(9010, QStringLiteral("Cut"), nullptr);
    QVERIFY(!action.parent());
    QCOMPARE(CDXConfig::getAction(9010), &action);
    QSignalSpy triggered(&action, &QAction::triggered);
    action.trigger();
    QCOMPARE(triggered.count(), 1);
}

// The second action takes over the map entry only. The handler is set on the first one alone, so
// the recorded call can come from nowhere else.
void tst_DXAction::sameIdTwice()
{
    DispatchProbe probe;
    auto* first = new CDXAction(9620, QStringLiteral("first"), &probe.window);
    auto* second = new CDXAction(9620, QStringLiteral("second"), &probe.window);
    QCOMPARE(CDXConfig::getAction(9620), second);
    DispatchProbe::recordById(first);
    first->trigger();
    QVERIFY2(probe.calls == QStringList{QStringLiteral("OnDrawObject(9620)")},
             "the replaced action still runs through its own connection");
}

// All three actions get the id -1, so each replaces the one before it and a single entry remains,
// holding the last.
void tst_DXAction::actionsWithoutId()
{
    CDXAction a(nullptr);
    CDXAction b(QStringLiteral("b"), nullptr);
    CDXAction c(QIcon(), QStringLiteral("c"), nullptr);
    QCOMPARE(CDXConfig::getAction(-1), &c);
    QCOMPARE(CDXConfig::getActionMap().size(), 1);
}

void tst_DXAction::setIdMovesTheEntry_data()
{
    QTest::addColumn<bool>("takenOver");
    QTest::newRow("own entry") << false;
    QTest::newRow("entry taken over by another action") << true;
}

// Covers both ends of a move: the entry under the old id is removed, and an entry already present
// under the new id is overwritten.
void tst_DXAction::setIdMovesTheEntry()
{
    QFETCH(bool, takenOver);
    CDXAction action(100, nullptr);
    std::unique_ptr<CDXAction> other;
    if (takenOver)
        other.reset(new CDXAction(100, nullptr));
    action.setId(200);
    QCOMPARE(action.getId(), 200);
    QVERIFY2(!CDXConfig::getAction(100), "the old id's entry goes, whichever action it held");
    QCOMPARE(CDXConfig::getAction(200), &action);

    CDXAction holder(300, nullptr);
    action.setId(300);
    QVERIFY2(CDXConfig::getAction(300) == &action, "the new id's action is replaced");
    QVERIFY(!CDXConfig::getAction(200));
}

// The intruder takes the entry for 400 by being constructed later; setActionMap() registers the
// first action again under its unchanged id.
void tst_DXAction::setActionMapTakesTheIdBack()
{
    CDXAction action(400, nullptr);
    CDXAction intruder(400, nullptr);
    QCOMPARE(CDXConfig::getAction(400), &intruder);
    action.setActionMap();
    QCOMPARE(CDXConfig::getAction(400), &action);
    QCOMPARE(CDXConfig::getActionMap().size(), 1);
}

void tst_DXAction::eachConnectAddsOneConnection()
{
    DispatchProbe probe;
    auto* action = new CDXAction(9650, &probe.window);
    DispatchProbe::recordById(action);
    // The constructor has already connected the action once. This adds a second connection rather
    // than replacing the first, so one trigger records two calls.
    action->connectActionAndMainWindow();
    action->trigger();
    QCOMPARE(probe.calls.size(), 2);

    CDXAction loose(9651, nullptr);
    DispatchProbe::recordById(&loose);
    loose.connectActionAndMainWindow(); // nothing to connect to
    loose.trigger();
    // The count is still the two from before, so the action without a window reached no
    // dispatcher.
    QCOMPARE(probe.calls.size(), 2);
}

// The .moc include that follows supplies the meta-object code of the Q_OBJECT class defined in
// this source file; without it the test does not link.
QTEST_MAIN(tst_DXAction)
#include "tst_dxaction.moc"
