// The customise dialog: its tabs, the commands page over the menu tables,
// and the tool bars page making, renaming and deleting user tool bars in a
// registered main window.
#include "../dialogtestutil.h"

#include "dialogs/customsizedlg.h"
#include "dialogs/toolbarsdlg.h"
#include "windows/dxconfig.h"
#include "windows/toolbar.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

#include <memory>

namespace {

// A main window with its standard bar (type 0) registered, as the editor
// registers it; the registry is emptied again afterwards.
struct Window
{
    // Declared before standard, whose initializer takes its address. The window is also the bar's
    // parent and destroys it, so nothing here deletes standard.
    QMainWindow window;
    CToolBar *standard = new CToolBar(QStringLiteral("标准"), &window, 0);
    // With registered false the bar still goes into the registry but no main window is set, the
    // state in which the page must refuse new bars.
    explicit Window(bool registered = true)
    {
        // The registry is static and outlives a test. A bar left at 9275 would push the next new
        // one to 9276 and break the fixed ids expected below.
        CDXConfig::s_uiToolBarMap.clear();
        // Set before insertToolBar, because the tests look this bar up under 9001.
        standard->setToolBarId(9001);
        window.addToolBar(Qt::TopToolBarArea, standard);
        CDXConfig::insertToolBar(standard);
        if (registered)
            CDXConfig::setMainWindow(&window);
    }
    ~Window()
    {
        // A destructor body runs before the members are destroyed, so both statics let go of the
        // window and its bar while these still exist.
        CDXConfig::setMainWindow(nullptr);
        CDXConfig::s_uiToolBarMap.clear();
    }
};

// The name dialog the page opened last.
CNewDefienToolBarDialog *nameDialog(CToolbarsDlg &page)
{
    // A closed name dialog can still be a child of the page, so only a visible one counts,
    // searched from the end of the list.
    const auto dialogs = page.findChildren<CNewDefienToolBarDialog *>();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    // DialogScript::run fails the test on a null dialog, so a caller may pass this result straight
    // on.
    return nullptr;
}

// Searches by object name at any depth below the page and gives null when no QPushButton has that
// name, so a button renamed in a dialog must be renamed here too.
QPushButton *button(QWidget *page, const char *name) { return page->findChild<QPushButton *>(QLatin1String(name)); }

// Moves the list's current row without touching a check box, which lets a test set the current row
// and the clicked box apart.
void selectRow(CToolbarsDlg &page, int row)
{
    auto *list = page.findChild<QListView *>(QStringLiteral("bars"));
    list->setCurrentIndex(list->model()->index(row, 0));
}

} // namespace

// The tests share nothing but the static text resource and the tool bar registry. Those that need
// a main window build a Window first, so that it outlives the page or dialog working on it.
class tst_Customise : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabs();
    void commandsPage();
    void userToolBars();
    void clickedRowIsCurrent();
    void numbering();
    void newDisabled_data();
    void newDisabled();
    void formPages();
};

void tst_Customise::initTestCase()
{
    // The tests compare texts from this resource, so it is loaded before any dialog is built. A
    // failure here makes Qt Test skip all the test functions.
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
}

void tst_Customise::tabs()
{
    Window w;
    CCustomsizeDlg dialog;
    QTabWidget *tabs = dialog.Tabs();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    // The order matters beyond the titles: formPages reaches its pages by index, 2 for the tools
    // page and 3 to 6 for the last four.
    QCOMPARE(titles, QStringList({"命令", "工具栏", "工具", "键盘", "菜单", "鼠标", "选项"}));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("自定义"));
    // Help must leave the dialog on the tab it was on.
    QTest::mouseClick(button(&dialog, "help"), Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), 0);
    // Shown first, as a dialog that was never shown would pass the visibility check below without
    // the click doing anything.
    dialog.show();
    QTest::mouseClick(button(&dialog, "close"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_Customise::commandsPage()
{
    CCommandsDlg page;
    QStringList names;
    for (const tagCommandCategory &category : page.m_listCategories)
        names << category.name;
    QCOMPARE(names, QStringList({"文件", "编辑", "视图", "排版", "图形", "表格", "放映", "物理世界", "帮助"}));
    auto *categories = page.findChild<QListView *>(QStringLiteral("categories"));
    auto *commands = page.findChild<QListView *>(QStringLiteral("commands"));
    auto *hint = page.findChild<QTextEdit *>(QStringLiteral("hint"));
    // The page opens on the first category with its first command described, before anything is
    // clicked.
    QCOMPARE(commands->model()->index(0, 0).data().toString(), QStringLiteral("新建(&N)"));
    QCOMPARE(hint->toPlainText(), QStringLiteral("新建(&N)"));
    QVERIFY(!hint->isEnabled());
    // No separator is listed.
    for (const tagCommandCategory &category : page.m_listCategories)
        for (const tagCommandItem &command : category.commands)
            QVERIFY(!command.name.isEmpty());
    // The signal is emitted by hand because setting the current index does not emit clicked, and
    // it is the click the page answers.
    emit categories->clicked(categories->model()->index(4, 0));
    const tagCommandCategory &graphics = page.m_listCategories[4];
    QCOMPARE(commands->model()->rowCount(), graphics.commands.size());
    QCOMPARE(commands->model()->columnCount(), 2);
    // Another category refills the command list but leaves the hint as it was; only the click on a
    // command, row 2 below, replaces it.
    QCOMPARE(hint->toPlainText(), QStringLiteral("新建(&N)"));
    emit commands->clicked(commands->model()->index(2, 0));
    QCOMPARE(hint->toPlainText(), graphics.commands[2].name);
}

// New, a refused and an accepted rename, and Delete, each on the row's own
// tool bar; the window's own bar is never renamed or deleted.
void tst_Customise::userToolBars()
{
    // Declared first and so destroyed last: the recorder stays installed as long as the page
    // lives, and a refused name is recorded instead of waiting on a message box.
    RecordingDialogs dialogs;
    Window w;
    CToolbarsDlg page;
    QCOMPARE(page.CheckBoxes().size(), 1);
    QVERIFY(button(&page, "new")->isEnabled());
    QVERIFY(!button(&page, "rename")->isEnabled());

    QTest::mouseClick(button(&page, "new"), Qt::LeftButton);
    CNewDefienToolBarDialog *named = nameDialog(page);
    QVERIFY(named);
    // The click on New returns with the name dialog still open, and the bar is created only when
    // OK accepts the name.
    DialogScript::run(named, QStringLiteral("name=A ok closed"));
    CToolBar *bar = CDXConfig::s_uiToolBarMap.value(9275);
    QVERIFY(bar);
    QCOMPARE(bar->windowTitle(), QStringLiteral("A"));
    // Type 2 marks a bar the user made, against 0 for the window's own. That difference goes with
    // which rows offer Rename and Delete.
    QCOMPARE(bar->getToolBarType(), 2);
    QCOMPARE(w.window.toolBarArea(bar), Qt::TopToolBarArea);
    QCOMPARE(page.CheckBoxes().size(), 2);
    QCOMPARE(page.currentRow(), 1);
    QVERIFY(button(&page, "rename")->isEnabled() && button(&page, "delete")->isEnabled());

    // The window's bar's name, then an empty one, are refused.
    QTest::mouseClick(button(&page, "rename"), Qt::LeftButton);
    named = nameDialog(page);
    QVERIFY(named);
    DialogScript::run(named, QStringLiteral("?name=A name=标准 ok open"));
    // One message in all, so accepting the name A earlier raised none. The refused dialog stays
    // open and is used again for the next two names.
    QCOMPARE(dialogs.m_messages, QStringList{"DefineNewToolBarDuplicateName"});
    // The script turns ~ into a space, so a name of nothing but a blank counts as empty.
    DialogScript::run(named, QStringLiteral("name=~ ok open"));
    QCOMPARE(dialogs.m_messages.last(), QStringLiteral("DefineNewToolBarEmptyName"));
    DialogScript::run(named, QStringLiteral("name=B ok closed"));
    QCOMPARE(bar->windowTitle(), QStringLiteral("B"));
    QCOMPARE(w.standard->windowTitle(), QStringLiteral("标准"));
    QCOMPARE(page.CheckBoxes()[1]->text(), QStringLiteral("B"));

    // The window's bar: its check box disables both, and neither acts.
    selectRow(page, 0);
    page.CheckBoxes()[0]->click();
    QVERIFY(!button(&page, "rename")->isEnabled() && !button(&page, "delete")->isEnabled());
    // Called directly, since a disabled button swallows clicks: the two methods must themselves
    // refuse the window's bar.
    page.deleteDefineToolBar();
    page.modifyCurrToolBarName(QStringLiteral("X"));
    QCOMPARE(CDXConfig::s_uiToolBarMap.value(9001), w.standard);
    QCOMPARE(w.standard->windowTitle(), QStringLiteral("标准"));

    selectRow(page, 1);
    page.CheckBoxes()[1]->click();
    QVERIFY(button(&page, "delete")->isEnabled());
    // A QPointer turns null when its object is destroyed. Checked straight after the click, it
    // requires the bar to be gone by then, and bar itself is not read again.
    const QPointer<CToolBar> gone(bar);
    QTest::mouseClick(button(&page, "delete"), Qt::LeftButton);
    QVERIFY(!gone);
    QVERIFY(!CDXConfig::s_uiToolBarMap.contains(9275));
    QCOMPARE(w.window.findChildren<CToolBar *>().size(), 1);
    QCOMPARE(page.CheckBoxes().size(), 1);
    // With the last user bar gone the current row falls back to the window's bar, which is why
    // Delete is disabled again.
    QCOMPARE(page.currentRow(), 0);
    QVERIFY(!button(&page, "delete")->isEnabled());
}

// Rename and Delete act on the row whose box the user clicked last, not
// on the row the list had current before.
void tst_Customise::clickedRowIsCurrent()
{
    RecordingDialogs dialogs;
    Window w;
    CToolbarsDlg page;
    // The clicks below are aimed at a point inside a check box, so the page is shown and laid out
    // first.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (const char *name : {"first", "second"}) {
        QTest::mouseClick(button(&page, "new"), Qt::LeftButton);
        DialogScript::run(nameDialog(page), QStringLiteral("name=%1 ok closed").arg(QLatin1String(name)));
    }
    // Rows are now 0 for the window's bar, 1 for first and 2 for second, with the newest current.
    QCOMPARE(page.currentRow(), 2);
    QAbstractButton *first = page.CheckBoxes()[1];
    QCOMPARE(first->text(), QStringLiteral("first"));
    // The click must move the current row from 2 to 1. If it only toggled the box, Delete would
    // remove second instead of first.
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(8, first->height() / 2));
    QVERIFY(first->isChecked());
    QCOMPARE(page.currentRow(), 1);
    QTest::mouseClick(button(&page, "delete"), Qt::LeftButton);
    QStringList left;
    for (QAbstractButton *box : page.CheckBoxes())
        left << box->text();
    QCOMPARE(left, QStringList({"标准", "second"}));
    QStringList bars;
    // The titles are compared in the order the map is walked, by id: 9001 for the window's bar,
    // then 9276 for second.
    for (CToolBar *bar : CDXConfig::s_uiToolBarMap)
        if (bar)
            bars << bar->windowTitle();
    QCOMPARE(bars, QStringList({"标准", "second"}));

    // Rename acts on the clicked row as well.
    QAbstractButton *second = page.CheckBoxes()[1];
    // Row 0 cannot be renamed, so the rename below succeeds only if the click on the box makes row
    // 1 current.
    selectRow(page, 0);
    QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, QPoint(8, second->height() / 2));
    QTest::mouseClick(button(&page, "rename"), Qt::LeftButton);
    DialogScript::run(nameDialog(page), QStringLiteral("?name=second name=zweite ok closed"));
    QCOMPARE(second->text(), QStringLiteral("zweite"));
    QCOMPARE(w.standard->windowTitle(), QStringLiteral("标准"));
}

// A new bar takes the id above every registered one, so a second page
// never replaces the bars of the first.
void tst_Customise::numbering()
{
    Window w;
    CToolbarsDlg first;
    first.addToolBarsItem(QStringLiteral("one"));
    CToolbarsDlg second;
    second.addToolBarsItem(QStringLiteral("two"));
    // Only 9001 was registered before, yet the first user bar gets 9275, so user ids start there.
    // The second page finds 9275 taken and goes on to 9276; counting its own bars alone, it would
    // have reused 9275.
    QCOMPARE(CDXConfig::s_uiToolBarMap.value(9275)->windowTitle(), QStringLiteral("one"));
    QCOMPARE(CDXConfig::s_uiToolBarMap.value(9276)->windowTitle(), QStringLiteral("two"));
}

void tst_Customise::newDisabled_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<int>("others"); // bars registered beside the window's
    QTest::addColumn<bool>("afterNew");
    QTest::newRow("no main window") << false << 0 << false;
    // The limit is 60 bars in the registry. The window's bar and 58 others make 59, and the new
    // one fills the last place; with 57 others the new one is the 59th and New stays enabled.
    QTest::newRow("the bar that makes 60") << true << 58 << false;
    QTest::newRow("59 after the new one") << true << 57 << true;
}

void tst_Customise::newDisabled()
{
    QFETCH(bool, window);
    QFETCH(int, others);
    QFETCH(bool, afterNew);
    Window w(window);
    // Declared between the window and the page, so the page goes first, then these bars, and the
    // window's destructor empties the registry last.
    std::vector<std::unique_ptr<CToolBar>> bars;
    for (int i = 0; i < others; ++i) {
        bars.emplace_back(new CToolBar(QStringLiteral("group %1").arg(i), nullptr, 1));
        // Ids run from 100 to 157 at most, distinct and clear of 9001 and of the user bars' range.
        bars.back()->setToolBarId(100 + i);
        CDXConfig::insertToolBar(bars.back().get());
    }
    CToolbarsDlg page;
    QCOMPARE(button(&page, "new")->isEnabled(), window);
    if (!window) {
        // Goes past the disabled button: without a main window the method must add nothing,
        // leaving the window's bar as the single entry.
        page.addToolBarsItem(QStringLiteral("nowhere"));
        QCOMPARE(CDXConfig::s_uiToolBarMap.size(), 1);
        return;
    }
    page.addToolBarsItem(QStringLiteral("mine"));
    QCOMPARE(button(&page, "new")->isEnabled(), afterNew);
}

// The tools, keyboard, menus, mouse and options pages keep to themselves.
void tst_Customise::formPages()
{
    Window w;
    // Copied before the dialog is built, so a change made by its construction would show up below
    // as well.
    const auto registry = CDXConfig::s_uiToolBarMap;
    CCustomsizeDlg dialog;
    QTabWidget *tabs = dialog.Tabs();
    auto *tools = qobject_cast<CToolsDlg *>(tabs->widget(2));
    QVERIFY(tools);
    auto *entries = tools->findChild<QListView *>(QStringLiteral("entries"));
    QCOMPARE(entries->model()->rowCount(), 20);
    entries->setCurrentIndex(entries->model()->index(5, 0));
    entries->model()->setData(entries->model()->index(1, 0), QStringLiteral("typed"));
    // With row 5 current, none of these four may move, remove or select an entry.
    for (const char *name : {"delete", "up", "down", "browse"})
        QTest::mouseClick(button(tools, name), Qt::LeftButton);
    QCOMPARE(entries->currentIndex().row(), 5);
    QTest::mouseClick(button(tools, "new"), Qt::LeftButton);
    // New does no more than make the first entry current; the text typed into row 1 is not handed
    // back either.
    QCOMPARE(entries->currentIndex().row(), 0);
    QVERIFY(tools->getToolsDlgInfo().isEmpty());
    for (QLineEdit *field : tools->findChildren<QLineEdit *>())
        QVERIFY(!field->isEnabled());
    for (int tab : {3, 4, 5, 6}) {
        for (QAbstractButton *b : tabs->widget(tab)->findChildren<QAbstractButton *>())
            b->click();
    }
    // Compares ids and bar pointers alike, so a bar replaced under the same id would fail too.
    QCOMPARE(CDXConfig::s_uiToolBarMap, registry);
    QCOMPARE(w.window.findChildren<CToolBar *>().size(), 1);
}

QTEST_MAIN(tst_Customise)
#include "tst_customise.moc"
