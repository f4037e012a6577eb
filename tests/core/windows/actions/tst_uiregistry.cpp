// The configuration object's registries of actions, user-interface objects,
// combo boxes, tool buttons, tool bars, menus and the main window.
#include "windows/dxaction.h"
#include "windows/dxconfig.h"
#include "windows/toolbar.h"

#include "testwindow.h"

#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One registry seen through its operations, so that the behaviour they all
// share is checked once. Keys are ints; the menu registry takes their text.
struct Registry
{
    // Makes an object without a parent; the caller owns it and has to delete it.
    std::function<QObject*()> make;
    std::function<bool(int, QObject*)> insert;
    // Answers null for an absent key.
    std::function<QObject*(int)> get;
    std::function<bool(int)> remove;
    std::function<bool()> clear;  // empty for a registry without one
    // Reads the static map directly, so that an entry holding null is counted too.
    std::function<int()> size;
    bool removeOfMissingKey = true;  // what removing an absent key answers
};

// The initialisers follow the order of the fields in Registry, so a field added there in the
// middle must be added in each of these functions. The last field keeps its default of true here.
Registry uiObjects()
{
    return {[] { return new QObject; },
            [](int id, QObject* o) { return CDXConfig::insertUIObject(id, o); },
            [](int id) { return CDXConfig::getUIObject(id); },
            [](int id) { return CDXConfig::removeUIObject(id); },
            [] { return CDXConfig::clearUIObjectMap(); },
            [] { return CDXConfig::s_uiObjectMap.size(); }};
}

Registry combos()
{
    return {[]() -> QObject* { return new QComboBox; },
            [](int id, QObject* o) { return CDXConfig::insertCombo(id, qobject_cast<QComboBox*>(o)); },
            [](int id) -> QObject* { return CDXConfig::getCombo(id); },
            [](int id) { return CDXConfig::removeCombo(id); },
            [] { return CDXConfig::clearComboMap(); },
            [] { return CDXConfig::s_comboMap.size(); }};
}

Registry toolButtons()
{
    return {[]() -> QObject* { return new QToolButton; },
            [](int id, QObject* o) { return CDXConfig::insertToolButton(id, qobject_cast<QToolButton*>(o)); },
            [](int id) -> QObject* { return CDXConfig::getToolButton(id); },
            [](int id) { return CDXConfig::removeToolButton(id); },
            [] { return CDXConfig::clearToolButtonMap(); },
            [] { return CDXConfig::s_toolButtonMap.size(); }};
}

// Keys become their decimal text, so 5 is the title "5". The final false records that removing an
// unknown title fails, unlike in the other registries.
Registry menus()
{
    return {[]() -> QObject* { return new QMenu; },
            [](int id, QObject* o) { return CDXConfig::insertMenu(QString::number(id), qobject_cast<QMenu*>(o)); },
            [](int id) -> QObject* { return CDXConfig::getMenu(QString::number(id)); },
            [](int id) { return CDXConfig::RemoveMenu(QString::number(id)); },
            [] { return CDXConfig::clearMenuMap(); },
            [] { return CDXConfig::s_menuMap.size(); },
            false};
}

// Tool bars are keyed by their own id.
Registry toolBars()
{
    return {[]() -> QObject* { return new CToolBar(QStringLiteral("bar"), nullptr, 0); },
            [](int id, QObject* o) {
                auto* bar = qobject_cast<CToolBar*>(o);
                // The id has to be set first, because insertToolBar() is given no key and takes it
                // from the bar. The bar's older entries stay where they are.
                bar->setToolBarId(id);
                return CDXConfig::insertToolBar(bar);
            },
            [](int id) -> QObject* { return CDXConfig::getToolBar(id); },
            [](int id) { return CDXConfig::removeToolbar(id); },
            {},
            [] { return CDXConfig::s_uiToolBarMap.size(); }};
}

// Actions are keyed by their own id and register themselves when made.
Registry actions()
{
    // The id -77 is used by no test key, so the entry made by the constructor cannot be mistaken
    // for one under test.
    return {[]() -> QObject* { return new CDXAction(-77, nullptr); },
            [](int id, QObject* o) {
                auto* action = qobject_cast<CDXAction*>(o);
                // setId() already moves the entry to the new id; the insert that follows registers
                // the same action under the same key again and reports the result.
                action->setId(id);
                return CDXConfig::insertAction(action);
            },
            [](int id) -> QObject* { return CDXConfig::getAction(id); },
            [](int id) { return CDXConfig::removeAction(id); },
            [] { return CDXConfig::clearActionMap(); },
            [] { return CDXConfig::s_actionMap.size(); }};
}

// Empties the maps without deleting the objects in them; those belong to the tests.
void clearAll()
{
    CDXConfig::clearActionMap();
    CDXConfig::clearUIObjectMap();
    CDXConfig::clearComboMap();
    CDXConfig::clearToolButtonMap();
    CDXConfig::clearMenuMap();
    // There is no clear function for tool bars, so the static map is emptied directly.
    CDXConfig::s_uiToolBarMap.clear();
}

} // namespace

// Lets a test-data column carry a Registry through QVariant. It has to stand at global scope and
// before the first addColumn<Registry>().
Q_DECLARE_METATYPE(Registry)

class tst_UiRegistry : public QObject
{
    Q_OBJECT

private slots:
    // The maps are static, so they are emptied before each test as well as after it, and a failed
    // test cannot pass its entries on.
    void init() { clearAll(); }
    void cleanup() { clearAll(); }

    void sharedBehaviour_data();
    void sharedBehaviour();
    void destroyedObjectsAreDropped_data();
    void destroyedObjectsAreDropped();

    void removeActionByPointer();
    void actionByIconText_data();
    void actionByIconText();
    void enableAndCheckActions();
    void destroyedActionLeavesNoEntry();
    void actionMapIsACopy();
    void nullRegistrationsAreRefused();

    void idOfUiObject();
    void removeMenuKeepsNullEntry();
    void mainWindow();
    void mainWindowReadsNullWhileTakenApart();
};

namespace {
// Rows common to both data-driven tests. The row names show in the test output, since the checks
// themselves are the same for each registry.
void addRegistryRows()
{
    QTest::addColumn<Registry>("registry");
    QTest::newRow("ui objects") << uiObjects();
    QTest::newRow("combo boxes") << combos();
    QTest::newRow("tool buttons") << toolButtons();
    QTest::newRow("menus") << menus();
    QTest::newRow("tool bars") << toolBars();
}
} // namespace

void tst_UiRegistry::sharedBehaviour_data()
{
    addRegistryRows();
    QTest::newRow("actions") << actions();
}

// An action moves its entry when its id changes, so it has tests of its own.
void tst_UiRegistry::destroyedObjectsAreDropped_data()
{
    addRegistryRows();
}

// Runs insert, replace, look up, remove and clear on one registry. The only difference allowed
// between them is what removing an absent key answers.
void tst_UiRegistry::sharedBehaviour()
{
    QFETCH(Registry, registry);
    // The test owns the objects throughout. If a registry deleted what it replaced, removed or
    // cleared, these pointers would free it a second time.
    std::unique_ptr<QObject> first(registry.make());
    std::unique_ptr<QObject> second(registry.make());
    clearAll();  // actions register themselves when made

    QVERIFY(registry.insert(5, first.get()));
    QCOMPARE(registry.get(5), first.get());
    QVERIFY(registry.insert(5, second.get()));
    QVERIFY2(registry.get(5) == second.get(), "a second object under a key replaces the first");
    QCOMPARE(registry.size(), 1);

    // Reading a QMap through operator[] would add a null entry for the unknown key, and the size
    // check would catch that.
    QVERIFY(!registry.get(6));
    QVERIFY2(registry.size() == 1, "a lookup of an unknown key inserts nothing");

    QVERIFY(registry.remove(5));
    QVERIFY(!registry.get(5));
    QCOMPARE(registry.size(), 0);
    QCOMPARE(registry.remove(5), registry.removeOfMissingKey);
    QCOMPARE(registry.size(), 0);

    QVERIFY(registry.insert(7, first.get()));
    QVERIFY2(first.get()->parent() == nullptr, "registering changes no Qt parent");
    // An empty std::function must not be called, so tool bars skip this step.
    if (registry.clear) {
        QVERIFY(registry.clear());
        QCOMPARE(registry.size(), 0);
    }
}

// Checks that a registry watches the objects it holds: an entry goes with its object, but only
// while it still points to that object.
void tst_UiRegistry::destroyedObjectsAreDropped()
{
    QFETCH(Registry, registry);
    QObject* kept = registry.make();
    QObject* doomed = registry.make();
    // Leaves the maps empty after the objects were made, so the sizes below count only the entries
    // inserted here.
    clearAll();

    QVERIFY(registry.insert(3, doomed));
    QVERIFY(registry.insert(4, kept));
    // The doomed object now stands under 3 and 9. A tool bar gets a new id here without losing its
    // entry under 3, whereas an action's entry would move.
    QVERIFY(registry.insert(9, doomed));
    QVERIFY(registry.insert(9, kept));  // the doomed object's later entry was replaced
    delete doomed;
    QVERIFY2(!registry.get(3), "a destroyed object is not handed out");
    QCOMPARE(registry.get(4), kept);
    QVERIFY2(registry.get(9) == kept, "an entry taken over by another object stays");
    // Entry 3 went with its object; 4 and 9 remain, both held by the kept one.
    QCOMPARE(registry.size(), 2);

    // Registering again after a removal still follows the object's lifetime.
    QVERIFY(registry.remove(4));
    QVERIFY(registry.insert(4, kept));
    // Registering the same pair twice must neither fail nor disturb the clean-up when the object
    // is destroyed.
    QVERIFY(registry.insert(4, kept));
    delete kept;
    QVERIFY(!registry.get(4));
    QVERIFY(!registry.get(9));
    QCOMPARE(registry.size(), 0);
}

// An action may stand under several ids if the map is filled directly. Removal by pointer searches
// in ascending id order and takes out one entry per call.
void tst_UiRegistry::removeActionByPointer()
{
    CDXAction twice(30, nullptr);
    // Written straight into the map, because registering through the action would use its own id,
    // 30.
    CDXConfig::s_actionMap.insert(12, &twice);
    CDXAction other(20, nullptr);

    QVERIFY(CDXConfig::removeAction(&twice));
    QVERIFY2(!CDXConfig::getAction(12), "the entry with the smaller id goes first");
    QCOMPARE(CDXConfig::getAction(30), &twice);
    QCOMPARE(CDXConfig::getAction(20), &other);

    CDXConfig::removeAction(30);
    QVERIFY2(!CDXConfig::removeAction(&twice), "an unregistered action is not found");
    QVERIFY(!CDXConfig::removeAction(static_cast<CDXAction*>(nullptr)));
    // Entries 12 and 30 are gone, so only 20 is left.
    QCOMPARE(CDXConfig::getActionMap().size(), 1);
}

// The search compares icon texts. When none is set, QAction derives it from the text and strips
// the ampersands, so "/tmp/a&b.nlf" is found as "/tmp/ab.nlf".
void tst_UiRegistry::actionByIconText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconText");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("found");  // id of the action found, 0 for none

    QTest::newRow("plain text") << "/tmp/a.nlf" << QString() << "/tmp/a.nlf" << 40;
    QTest::newRow("ampersand is dropped from the icon text") << "/tmp/a&b.nlf" << QString() << "/tmp/a&b.nlf" << 0;
    QTest::newRow("text without ampersand") << "/tmp/a&b.nlf" << QString() << "/tmp/ab.nlf" << 40;
    QTest::newRow("own icon text") << "Open" << "/tmp/a&b.nlf" << "/tmp/a&b.nlf" << 40;
    QTest::newRow("must match exactly") << "/tmp/a.nlf" << QString() << "/tmp/a" << 0;
}

void tst_UiRegistry::actionByIconText()
{
    QFETCH(QString, text);
    QFETCH(QString, iconText);
    QFETCH(QString, search);
    QFETCH(int, found);

    // Both actions match, and the one with the higher id is made first. Finding 40 therefore shows
    // that the lowest id wins, not the order of creation.
    CDXAction later(50, text, nullptr);
    CDXAction earlier(40, text, nullptr);
    // Has the lowest id of the three, so a search that ignored the text would return it.
    CDXAction unrelated(10, QStringLiteral("something else"), nullptr);
    // A null string means the row sets no icon text, which leaves the derived one in use.
    if (!iconText.isNull()) {
        later.setIconText(iconText);
        earlier.setIconText(iconText);
    }
    CDXAction* result = CDXConfig::getAction(search);
    QCOMPARE(result ? result->getId() : 0, found);
}

void tst_UiRegistry::enableAndCheckActions()
{
    CDXAction action(9013, QStringLiteral("Bold"), nullptr);
    QVERIFY(!action.isCheckable());

    QVERIFY(CDXConfig::setActionEnAbled(9013, false));
    QVERIFY(!action.isEnabled());
    // QAction ignores setChecked() while it is not checkable, so the call has to make it checkable
    // first.
    QVERIFY(CDXConfig::setActionChecked(9013, true));
    QVERIFY2(action.isCheckable() && action.isChecked(), "checking makes the action checkable");
    QVERIFY(CDXConfig::setActionChecked(9013, false));
    QVERIFY(!action.isChecked());

    // An id without an action is answered with false for both calls.
    QVERIFY(!CDXConfig::setActionEnAbled(9014, true));
    QVERIFY(!CDXConfig::setActionChecked(9014, true));
    QVERIFY2(!CDXConfig::getAction(9014), "a failed call inserts nothing");
}

void tst_UiRegistry::destroyedActionLeavesNoEntry()
{
    auto* action = new CDXAction(9100, QStringLiteral("Recent"), nullptr);
    // Adds a second entry under an id the action does not know about, so clean-up has to search
    // for the pointer and not just remove the action's own id.
    CDXConfig::s_actionMap.insert(9101, action);
    CDXAction survivor(9102, nullptr);
    delete action;
    QVERIFY(!CDXConfig::getAction(9100));
    QVERIFY(!CDXConfig::getAction(9101));
    QVERIFY(!CDXConfig::getAction(QStringLiteral("Recent")));
    QVERIFY(!CDXConfig::setActionEnAbled(9100, true));
    QCOMPARE(CDXConfig::getActionMap().keys(), QList<int>{9102});

    // An action that dies with its window goes the same way.
    auto* window = new TestWindow;
    (new CDXAction(9103, nullptr))->setParent(window);
    QVERIFY(CDXConfig::getAction(9103));
    // Deletes the action as a child of the window, without any call from the test to the registry.
    delete window;
    QVERIFY(!CDXConfig::getAction(9103));
}

// Callers may change the returned map freely; doing so never unregisters anything.
void tst_UiRegistry::actionMapIsACopy()
{
    CDXAction a(1, nullptr);
    QMap<int, CDXAction*> copy = CDXConfig::getActionMap();
    copy.clear();
    QCOMPARE(CDXConfig::getAction(1), &a);
}

// Both functions take the key from the object, so there is no key to store a null under.
void tst_UiRegistry::nullRegistrationsAreRefused()
{
    QVERIFY(!CDXConfig::insertAction(nullptr));
    QVERIFY(!CDXConfig::insertToolBar(nullptr));
    QVERIFY(CDXConfig::getActionMap().isEmpty());
    QVERIFY(CDXConfig::s_uiToolBarMap.isEmpty());
}

// The reverse lookup returns the smallest id, 12 rather than 30, and 0 for an object that is not
// registered.
void tst_UiRegistry::idOfUiObject()
{
    QObject box;
    QObject stranger;
    QVERIFY(CDXConfig::insertUIObject(30, &box));
    QVERIFY(CDXConfig::insertUIObject(12, &box));
    // A null object is accepted under an id, yet the lookup of null below answers 0 and not 5.
    QVERIFY(CDXConfig::insertUIObject(5, nullptr));
    QCOMPARE(CDXConfig::getIDByUIObject(&box), 12);
    QCOMPARE(CDXConfig::getIDByUIObject(&stranger), 0);
    QCOMPARE(CDXConfig::getIDByUIObject(nullptr), 0);
}

// False from RemoveMenu() does not prove the title absent: it is also the answer for an entry that
// holds null, which stays in the map.
void tst_UiRegistry::removeMenuKeepsNullEntry()
{
    QVERIFY(CDXConfig::insertMenu(QStringLiteral("3"), nullptr));
    QVERIFY(!CDXConfig::RemoveMenu(QStringLiteral("3")));
    QVERIFY2(CDXConfig::s_menuMap.contains(QStringLiteral("3")), "a null menu's entry remains");
    QVERIFY(!CDXConfig::RemoveMenu(QStringLiteral("never registered")));
    QVERIFY(!CDXConfig::s_menuMap.contains(QStringLiteral("never registered")));
}

// One window is registered at a time. A new one replaces it, null is ignored, and destroying it
// leaves none.
void tst_UiRegistry::mainWindow()
{
    // clearAll() does not touch the main window, so this holds only if tests that register a
    // window also delete it.
    QVERIFY(!CDXConfig::getMainWindowWidget());
    auto* first = new TestWindow;
    CDXConfig::setMainWindow(nullptr);
    QVERIFY(!CDXConfig::getMainWindowWidget());
    CDXConfig::setMainWindow(first);
    QCOMPARE(CDXConfig::getMainWindowWidget(), first);
    // The typed getter returns the same window under its own class.
    QCOMPARE(CDXConfig::getMainWindow<TestWindow>(), first);
    CDXConfig::setMainWindow(nullptr);
    QVERIFY2(CDXConfig::getMainWindowWidget() == first, "a null window leaves the registered one");

    auto* second = new TestWindow;
    CDXConfig::setMainWindow(second);
    QCOMPARE(CDXConfig::getMainWindowWidget(), second);
    delete second;
    // The registry does not fall back to the first window, although that one still exists.
    QVERIFY2(!CDXConfig::getMainWindowWidget(), "a destroyed window is not handed out");
    delete first;
    QVERIFY(!CDXConfig::getMainWindowWidget());
}

namespace {
// A child that asks for the main window while its window is being deleted.
class Witness : public QObject
{
public:
    explicit Witness(QObject* parent, bool* sawWindow) : QObject(parent), m_sawWindow(sawWindow) {}
    // Runs while the parent window is being deleted, which is the moment the test wants to
    // observe.
    ~Witness() override { *m_sawWindow = CDXConfig::getMainWindowWidget() != nullptr; }

private:
    // Belongs to the test function and has to outlive the witness.
    bool* m_sawWindow;
};
} // namespace

// A child's destructor may ask for the main window while that window is partly destroyed; the
// registry must already answer null by then.
void tst_UiRegistry::mainWindowReadsNullWhileTakenApart()
{
    // Starts as true, so the test also fails if the witness is never destroyed.
    bool sawWindow = true;
    auto* window = new TestWindow;
    new Witness(window, &sawWindow);
    CDXConfig::setMainWindow(window);
    delete window;
    QVERIFY2(!sawWindow, "children deleted with the window must not reach it through the registry");
}

QTEST_MAIN(tst_UiRegistry)
#include "tst_uiregistry.moc"
