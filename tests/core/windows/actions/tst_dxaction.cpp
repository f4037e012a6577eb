// Command actions: their ids, registration, handler kinds and the connection
// to the main window's dispatcher.
#include "windows/dxaction.h"
#include "windows/dxconfig.h"

#include "testwindow.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_DXAction : public QObject
{
    Q_OBJECT

private slots:
    void init() { CDXConfig::clearActionMap(); }

    void constructors_data();
    void constructors();
    void withoutWindow();
    void sameIdTwice();
    void actionsWithoutId();
    void setIdMovesTheEntry_data();
    void setIdMovesTheEntry();
    void setActionMapTakesTheIdBack();
    void eachConnectAddsOneConnection();
};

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

void tst_DXAction::constructors()
{
    QFETCH(int, form);
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(bool, icon);

    TestWindow window;
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    const QIcon image(pixmap);
    CDXAction* action = nullptr;
    switch (form) {
    case 0: action = new CDXAction(&window); break;
    case 1: action = new CDXAction(id, &window); break;
    case 2: action = new CDXAction(text, &window); break;
    case 3: action = new CDXAction(id, text, &window); break;
    case 4: action = new CDXAction(image, text, &window); break;
    default: action = new CDXAction(id, image, text, &window); break;
    }

    QCOMPARE(action->getId(), id);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->icon().isNull(), !icon);
    QVERIFY2(action->parent() == &window, "the window is the Qt parent");
    QCOMPARE(action->mainWindow(), static_cast<QMainWindow*>(&window));
    QVERIFY2(CDXConfig::getAction(id) == action, "every action registers under its id");
    QCOMPARE(action->m_nHandlerKind, int(CDXAction::NoHandler));
    QVERIFY(!action->m_pfnHandler);
    QVERIFY(!action->m_pfnIdHandler);

    action->setCheckable(true);
    action->trigger();
    QCOMPARE(window.dispatched.size(), 1);
    QVERIFY2(window.dispatched.at(0).first == action, "a trigger reaches the window's dispatcher");
    QVERIFY(window.dispatched.at(0).second);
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

void tst_DXAction::sameIdTwice()
{
    TestWindow window;
    auto* first = new CDXAction(9020, QStringLiteral("first"), &window);
    auto* second = new CDXAction(9020, QStringLiteral("second"), &window);
    QCOMPARE(CDXConfig::getAction(9020), second);
    first->trigger();
    QCOMPARE(window.dispatched.size(), 1);
    QVERIFY2(window.dispatched.at(0).first == first, "the replaced action still runs through its own connection");
}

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
    TestWindow window;
    auto* action = new CDXAction(500, &window);
    action->connectActionAndMainWindow();
    action->trigger();
    QCOMPARE(window.dispatched.size(), 2);

    CDXAction loose(501, nullptr);
    loose.connectActionAndMainWindow();  // nothing to connect to
    loose.trigger();
    QCOMPARE(window.dispatched.size(), 2);
}

QTEST_MAIN(tst_DXAction)
#include "tst_dxaction.moc"
