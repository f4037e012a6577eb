// The shell's tool bars built from the subject toolbox tables: the subject
// tool bar's tabs and group bars, the pop-up bar of a group with its head,
// and the floating bar with its derived-object buttons. Clicks leave as
// command strings through the bars' signals.
#include "shelltestutil.h"

#include "hvofloattoolbar.h"
#include "hvopopuptoolbar.h"
#include "hvosimpletoolbar.h"
#include "hvosubjecttoolbar.h"
#include "hvotoolbarmanager.h"
#include "hvotoolboxlookup.h"
#include "windows/dxflowlayout.h"

#include <QAction>
#include <QFontComboBox>
#include <QLabel>
#include <QPointer>
#include <QToolBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the subject, pop-up and floating tool bars and checks what they contain, what they emit
// when clicked and how they react to reports of the editor's state. A fresh tool bar manager is
// made for each test and lends its formatting and drawing bars to the forms under test. Buttons
// are found through the layouts and by the data strings on the actions, so the helpers depend on
// the order of the layout items. Commands travel outwards as "handler+id" strings, while reports
// come in as an id with a type or as lists of ids. The tests that install the application style
// run last, because they do not put the old style back.
Q_DECLARE_METATYPE(QVector<ushort>)

namespace {

// Under the head and the line; the flow layout has no meta-object of its own.
// The buttons' flow layout, on the widget the bar's scroll area holds.
CDXFlowLayout* flowOf(HvoSimplePopToolBarForm& bar)
{
    // Gives null when the bar has no scroll area, when that holds no widget, or when the widget's
    // layout is of another class.
    auto* scroll = bar.findChild<QScrollArea*>();
    return scroll && scroll->widget() ? dynamic_cast<CDXFlowLayout*>(scroll->widget()->layout()) : nullptr;
}

// Collects the buttons in layout order, which the tests compare with the order of the toolbox
// table. A bar without a flow layout gives an empty list, the same result as a bar without items.
QList<QToolButton*> itemButtons(HvoSimplePopToolBarForm& bar)
{
    QList<QToolButton*> buttons;
    if (auto* flow = flowOf(bar)) {
        for (int i = 0; i < flow->count(); ++i) {
            // A layout item need not hold a widget, and the cast turns that case into null as
            // well.
            if (auto* button = qobject_cast<QToolButton*>(flow->itemAt(i)->widget()))
                buttons << button;
        }
    }
    return buttons;
}

// Looks a head button up by its tool tip, so a changed tip text makes this return null and the
// callers' checks fail.
QToolButton* headButton(HvoSimplePopToolBarForm& bar, const QString& toolTip)
{
    for (QToolButton* b : bar.findChild<HvoSimplePopToolBarHeadForm*>()->findChildren<QToolButton*>()) {
        if (b->toolTip() == toolTip)
            return b;
    }
    return nullptr;
}

// Reads the first label found under the head, so the caption has to remain the first label there.
QString headCaption(HvoSimplePopToolBarForm& bar)
{
    return bar.findChild<HvoSimplePopToolBarHeadForm*>()->findChild<QLabel*>()->text();
}

// The bar shown in the subject tool bar's second row.
QToolBar* secondRow(HvoSimpleFixedToolBarForm& form)
{
    // The form's layout has four items: the tabs are at index 0 and the exchangeable bar at index
    // 2. An item inserted before either shifts both lookups, here and in tabAction.
    auto* layout = qobject_cast<QVBoxLayout*>(form.layout());
    return layout ? qobject_cast<QToolBar*>(layout->itemAt(2)->widget()) : nullptr;
}

// Finds a tab by its complete data string, such as "3+-1", and gives null when none has it.
QAction* tabAction(HvoSimpleFixedToolBarForm& form, const QString& data)
{
    auto* tabs = qobject_cast<QToolBar*>(form.layout()->itemAt(0)->widget());
    for (QAction* a : tabs->actions()) {
        if (a->data().toString() == data)
            return a;
    }
    return nullptr;
}

// Returns the first action with this data, in the order of the widget's action list. Where two
// actions share an id, the later one is not found this way.
QAction* actionWithData(QWidget* bar, const QString& data)
{
    for (QAction* a : bar->actions()) {
        if (a->data().toString() == data)
            return a;
    }
    return nullptr;
}

} // namespace

// The slots run in the order of declaration, and init and cleanup surround each test, including
// each row of a data table. New tests belong before the style tests at the end, or they will run
// under the installed style.
class TestShellToolBars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void subjectTabs_data();
    void subjectTabs();
    void groupBars_data();
    void groupBars();
    void groupClickOpensPopUpUnderButton();
    void tabSwitchingReusesBars();
    void badTabDataChangesNothing();
    void moreTabAndReports();
    void formattingStates_data();
    void formattingStates();
    void fontReports();
    void subjectBarSizes();

    void popUpFromKey_data();
    void popUpFromKey();
    void popUpClicks_data();
    void popUpClicks();
    void popUpHeadModes();
    void popUpClosing_data();
    void popUpClosing();
    void popUpDerivedStates();
    void popUpSizeAndMove();
    void popUpScrollsInLittleRoom();
    void popUpPlainTexts();

    void floatDerivedButtons_data();
    void floatDerivedButtons();
    void floatClicks();
    void floatStateReports_data();
    void floatStateReports();
    void stateReportsFollowTheBar_data();
    void stateReportsFollowTheBar();
    void floatShownLooksStyled_data();
    void floatShownLooksStyled();

    void screenshots();

    // Last: they change the application's style.
    void programStyleLooksAsBefore();
    void extensionArrows_data();
    void extensionArrows();

private:
    // Valid only between init and cleanup; forms made in a test borrow it and must be gone before
    // cleanup deletes it.
    HvoToolBarManager* m_manager = nullptr;
    // The pointers turn null by themselves when a form deletes a bar it took over, which is how
    // cleanup tells those bars from the ones still to be deleted.
    QList<QPointer<QWidget>> m_bars;
};

void TestShellToolBars::initTestCase()
{
    // Registers the type at run time, so it can also be found by name, as queued connections need.
    qRegisterMetaType<QVector<ushort>>();
    ShellTestInit();
}

void TestShellToolBars::init()
{
    m_manager = new HvoToolBarManager;
    // Both bars are fetched at once, so cleanup knows them even when a test uses neither.
    m_bars = {m_manager->GetFormattingToolBar(), m_manager->GetDrawingToolBar()};
}

void TestShellToolBars::cleanup()
{
    // A form that laid a bar out took it along; the others belong to nobody.
    for (const QPointer<QWidget>& bar : qAsConst(m_bars)) {
        // By now the forms of the test have been destroyed along with the bars they had as
        // children. What is left without a parent is deleted here, ahead of the manager.
        if (bar && !bar->parent())
            delete bar;
    }
    m_bars.clear();
    delete m_manager;
    m_manager = nullptr;
}

// ---- Subject tool bar ----

void TestShellToolBars::subjectTabs_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("checked");

    // The data string joins the tab number and a second part with a plus sign. In these rows the
    // number equals the position.
    QTest::newRow("format") << 0 << "格式" << "0+9000" << false;
    QTest::newRow("formula") << 1 << "公式" << "1+-1" << false;
    QTest::newRow("maths") << 3 << "数学" << "3+-1" << true;
    QTest::newRow("chinese") << 6 << "语文" << "6+-1" << false;
    QTest::newRow("more comes last") << 7 << "更多" << "7+9001" << false;
}

void TestShellToolBars::subjectTabs()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, data);
    QFETCH(bool, checked);

    HvoSimpleFixedToolBarForm form(m_manager);
    auto* tabs = qobject_cast<QToolBar*>(form.layout()->itemAt(0)->widget());
    QVERIFY(tabs);
    // The number of tabs comes from the table, so adding a subject there does not break this line,
    // though it may move the positions in the rows.
    QCOMPARE(tabs->actions().size(), DXUI::subjectTabCount);
    QAction* a = tabs->actions().at(position);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->data().toString(), data);
    QVERIFY(a->isCheckable());
    QCOMPARE(a->isChecked(), checked);
    QCOMPARE(tabs->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // The start tab's group bar is in the second row.
    QToolBar* row = secondRow(form);
    QVERIFY(row);
    // No tab has been clicked yet; the bar was put in place by the constructor, matching the maths
    // tab that starts out checked.
    QCOMPARE(row->actions().first()->data().toString(), QStringLiteral("3+10+点和线"));
}

void TestShellToolBars::groupBars_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");

    QTest::newRow("maths first") << "3" << 0 << "3+10+点和线";
    QTest::newRow("maths triangles") << "3" << 2 << "3+12+三角形";
    QTest::newRow("maths last") << "3" << 10 << "3+110+流程图";
    QTest::newRow("physics") << "4" << 0 << "4+20+力学/热学";
    // The caption is looked up in the text resources, which works because initTestCase has loaded
    // them before any data function runs.
    QTest::newRow("symbols") << "2" << 0 << QString("2+517+" + HvoDataConfig::getTextResource("149"));
}

void TestShellToolBars::groupBars()
{
    QFETCH(QString, tab);
    QFETCH(int, position);
    QFETCH(QString, key);

    HvoSimpleFixedToolBarForm form(m_manager);
    // Called directly, without a tab action, so only the exchange of bars is tested here.
    form.TBSubjectChanged(tab);
    QToolBar* row = secondRow(form);
    QVERIFY(row);
    const SubjectTabStruct* record = HvoToolBox::FindTab(tab);
    QVERIFY(record);
    QCOMPARE(row->actions().size(), record->groupCount);
    QAction* a = row->actions().at(position);
    QCOMPARE(a->data().toString(), key);
    // Takes everything from the third part on: "4+20+力学/热学" gives "力学/热学".
    QCOMPARE(a->text(), key.section('+', 2));
    // Style sheets can select buttons by object name, so a rename here would change the look as
    // well.
    QCOMPARE(row->widgetForAction(a)->objectName(), QStringLiteral("TBSubjectContent"));
    QCOMPARE(row->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(row->iconSize(), QSize(32, 32));
    // The group image with its twin, which the 32-pixel buttons show.
    QVERIFY(a->icon().availableSizes().contains(QSize(32, 32)));
}

void TestShellToolBars::groupClickOpensPopUpUnderButton()
{
    HvoSimpleFixedToolBarForm form(m_manager);
    // Wide enough for the third group button to be on the bar itself and not behind the extension
    // arrow.
    form.resize(900, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QToolBar* row = secondRow(form);
    QAction* triangles = row->actions().at(2);
    QWidget* button = row->widgetForAction(triangles);
    QVERIFY(button && button->isVisible());

    QSignalSpy close(&form, SIGNAL(closePopTB()));
    QSignalSpy atPoint(&form, SIGNAL(showPopTBInPos(QPoint,QString)));
    QSignalSpy atDefault(&form, SIGNAL(showPopTB(QString)));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(close.count(), 1);
    QCOMPARE(atDefault.count(), 0);
    QCOMPARE(atPoint.count(), 1);
    // The pop-up belongs one pixel below the button's lower edge: a button 38 high with its top at
    // y asks for y + 39.
    const QPoint expected = button->mapToGlobal(QPoint(0, 0)) + QPoint(0, button->height() + 1);
    QCOMPARE(atPoint.at(0).at(0).toPoint(), expected);
    QCOMPARE(atPoint.at(0).at(1).toString(), QStringLiteral("3+12+三角形"));

    // An action that no button of the current bar shows asks for the default place.
    QAction stray(QStringLiteral("stray"));
    stray.setData(QStringLiteral("3+12+三角形"));
    // The slot finds its action through sender(), so the stray action has to be connected and
    // triggered; a direct call would do nothing.
    connect(&stray, SIGNAL(triggered(bool)), &form, SLOT(OnTBSubjectContent(bool)));
    stray.trigger();
    QCOMPARE(atDefault.count(), 1);
    QCOMPARE(atDefault.at(0).at(0).toString(), QStringLiteral("3+12+三角形"));
    // Both clicks asked for the open pop-up to be closed, the one with a known button and the one
    // without.
    QCOMPARE(close.count(), 2);
}

void TestShellToolBars::tabSwitchingReusesBars()
{
    HvoSimpleFixedToolBarForm form(m_manager);
    QToolBar* maths = secondRow(form);
    QSignalSpy close(&form, SIGNAL(closePopTB()));

    // The selected subject again: same bar, still a close request.
    tabAction(form, "3+-1")->trigger();
    QCOMPARE(secondRow(form), maths);
    QCOMPARE(close.count(), 1);
    // The count stays at four after a switch, so bars are exchanged in the layout and not appended
    // to it.
    QCOMPARE(form.layout()->count(), 4);

    tabAction(form, "4+-1")->trigger();
    QToolBar* physics = secondRow(form);
    QVERIFY(physics && physics != maths);
    // The bar that was replaced is only hidden and remains a child of the form, so going back to
    // its tab can bring up the same object.
    QVERIFY(maths->isHidden());
    QCOMPARE(maths->parentWidget(), &form);  // kept, not deleted

    tabAction(form, "0+9000")->trigger();
    // The format tab does not build a bar of its own but lays out the one the manager owns. The
    // second trigger must leave that same bar in place.
    QCOMPARE(secondRow(form), qobject_cast<QToolBar*>(m_manager->GetFormattingToolBar()));
    tabAction(form, "0+9000")->trigger();
    QCOMPARE(secondRow(form), qobject_cast<QToolBar*>(m_manager->GetFormattingToolBar()));
    QCOMPARE(form.layout()->count(), 4);

    tabAction(form, "3+-1")->trigger();
    QCOMPARE(secondRow(form), maths);
    QVERIFY(!maths->isHidden());
    // Five tabs were triggered, two of them already current, and each trigger asked for the pop-up
    // to be closed.
    QCOMPARE(close.count(), 5);
}

void TestShellToolBars::badTabDataChangesNothing()
{
    HvoSimpleFixedToolBarForm form(m_manager);
    QToolBar* before = secondRow(form);
    QSignalSpy close(&form, SIGNAL(closePopTB()));
    QSignalSpy show(&form, SIGNAL(showMoreTB()));

    // In turn: too many parts, no parts, an unknown tab, a tab that is no number, and a known tab
    // with a second part that means nothing to the form.
    for (const char* data : {"1+2+3", "", "9+-1", "x+-1", "3+77"}) {
        QAction bad(QStringLiteral("bad"));
        bad.setData(QString::fromLatin1(data));
        connect(&bad, SIGNAL(triggered(bool)), &form, SLOT(OnTBSubject(bool)));
        bad.trigger();
        QCOMPARE(secondRow(form), before);
    }
    // The close request is sent before the data is judged useful or not, so even these five
    // triggers produce five of them.
    QCOMPARE(close.count(), 5);
    QCOMPARE(show.count(), 0);

    // Without an action as sender the slots do nothing at all.
    form.OnTBSubject(true);
    // Called directly, the slots have no sender, and they return before the close request; the
    // count stays at 5.
    form.OnTBSubjectContent(true);
    QCOMPARE(close.count(), 5);
    // An unknown tab number leaves the current bar in place and does not empty the row.
    form.TBSubjectChanged(QStringLiteral("42"));
    QCOMPARE(secondRow(form), before);
}

void TestShellToolBars::moreTabAndReports()
{
    HvoSimpleFixedToolBarForm form(m_manager);
    QAction* more = tabAction(form, "7+9001");
    QSignalSpy show(&form, SIGNAL(showMoreTB()));
    QSignalSpy hide(&form, SIGNAL(closeMoreTB()));

    // The form remembers who opened the floating bar. Opened here by the tab, it ignores reports
    // that want it hidden, and only a second click on the tab closes it.
    more->trigger();
    QCOMPARE(show.count(), 1);
    QVERIFY(more->isChecked());
    // Reported as shown while shown: nothing.
    form.MenuStateByTypesetUpdate(true, 9001, 2);
    QCOMPARE(show.count(), 1);
    QCOMPARE(hide.count(), 0);
    // Only the checked type speaks for the floating bar.
    form.MenuStateByTypesetUpdate(false, 9001, 1);
    QCOMPARE(hide.count(), 0);
    // Opened with the More tab, it stays while nothing is selected: the
    // editor says so on every idle step.
    form.MenuStateByTypesetUpdate(false, 9001, 2);
    QCOMPARE(hide.count(), 0);
    QVERIFY(more->isChecked());

    more->trigger();
    QCOMPARE(hide.count(), 1);
    QVERIFY(!more->isChecked());

    // Now the bar is opened by a report, so the next report of the same kind may close it again,
    // unlike after a click.
    form.MenuStateByTypesetUpdate(true, 9001, 2);
    QCOMPARE(show.count(), 2);
    QVERIFY(more->isChecked());
    form.MenuStateByTypesetUpdate(false, 9001, 2);
    // Two hide requests in total: one from the second click on the tab and one from this report.
    QCOMPARE(hide.count(), 2);
    QVERIFY(!more->isChecked());
    // The subject tabs are not touched by the More tab.
    QVERIFY(tabAction(form, "3+-1")->isChecked());
}

void TestShellToolBars::formattingStates_data()
{
    QTest::addColumn<bool>("formatShown");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");

    // While a subject's bar is in the second row, reports for the formatting actions are ignored,
    // so the action stays checked.
    QTest::newRow("bold off while a subject is shown") << false << 9214 << 2 << true << true;
    // Type 2 carries the checked state and type 1, in the next row, the enabled state. Either one
    // leaves the other state alone.
    QTest::newRow("bold off") << true << 9214 << 2 << true << false;
    QTest::newRow("italic disabled") << true << 9215 << 1 << false << true;
    QTest::newRow("unknown type") << true << 9216 << 7 << true << true;
    // The report names an id that no action has; the test watches the bold action instead, to see
    // that nothing else was hit.
    QTest::newRow("id of no action") << true << 9999 << 2 << true << true;
}

void TestShellToolBars::formattingStates()
{
    QFETCH(bool, formatShown);
    QFETCH(int, id);
    QFETCH(int, type);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);

    HvoSimpleFixedToolBarForm form(m_manager);
    QWidget* formatting = m_manager->GetFormattingToolBar();
    // Replaces the unknown id by that of an existing action, since there would be no action to
    // look at otherwise.
    const int target = id == 9999 ? 9214 : id;
    QAction* action = actionWithData(formatting, QString::number(target));
    QVERIFY(action);
    // Every row reports false, so the action must start out checked for an unchecking to be
    // noticed.
    action->setChecked(true);
    if (formatShown)
        form.TBSubjectChangedFormat();
    form.MenuStateByTypesetUpdate(false, ushort(id), type);
    QCOMPARE(action->isEnabled(), enabled);
    QCOMPARE(action->isChecked(), checked);
}

void TestShellToolBars::fontReports()
{
    HvoSimpleFixedToolBarForm form(m_manager);
    QSignalSpy family(&form, SIGNAL(updateFontFamliySignal(QString)));
    QSignalSpy size(&form, SIGNAL(updateFontSizeSignal(QString)));
    const QString latin = TestFonts::latin();

    form.MenuStrStateByTypesetUpdate(latin, 9212, 1);
    form.MenuStrStateByTypesetUpdate(QStringLiteral("12"), 9213, 1);
    // With the format tab not selected, both texts are dropped and no signal leaves the form.
    QCOMPARE(family.count() + size.count(), 0);

    form.TBSubjectChangedFormat();
    // The type 5 shows that the last argument does not filter texts; the id alone decides between
    // family (9212) and size (9213).
    form.MenuStrStateByTypesetUpdate(latin, 9212, 5);
    form.MenuStrStateByTypesetUpdate(QStringLiteral("12"), 9213, 1);
    // An id that is neither of the two adds nothing to either count.
    form.MenuStrStateByTypesetUpdate(QStringLiteral("x"), 9300, 1);
    QCOMPARE(family.count(), 1);
    QCOMPARE(family.at(0).at(0).toString(), latin);
    QCOMPARE(size.count(), 1);
    QCOMPARE(size.at(0).at(0).toString(), QStringLiteral("12"));

    // The reports reach the manager's boxes through the by-name connections.
    if (latin.isEmpty())
        QSKIP("the Latin test font is not installed");
    // The signals were checked before this point, so they are tested even on a machine without the
    // font, where the rest is skipped.
    auto* box = m_manager->GetFormattingToolBar()->findChild<QFontComboBox*>();
    QVERIFY(box);
    QCOMPARE(box->currentFont().family(), latin);
    // A second switch to the format tab connects nothing twice.
    tabAction(form, "3+-1")->trigger();
    tabAction(form, "0+9000")->trigger();
    form.MenuStrStateByTypesetUpdate(latin, 9212, 1);
    // One more report after leaving the format tab and coming back gives one more emission, two in
    // all.
    QCOMPARE(family.count(), 2);
}

void TestShellToolBars::subjectBarSizes()
{
    HvoSimpleFixedToolBarForm form(m_manager);
    const int row = ShellScaled(36);
    // The height is scaled as a whole and not as two rounded rows. With the rounding tested for 97
    // dpi, 72 gives 97 and each row of 36 gives 49, so the two added pixels also take up the
    // rounding.
    QCOMPARE(form.maximumHeight(), ShellScaled(72) + 2);
    QCOMPARE(form.layout()->itemAt(0)->widget()->maximumHeight(), row);
    QCOMPARE(secondRow(form)->maximumHeight(), row);
    QVERIFY(form.styleSheet().contains(
        QStringLiteral("QToolButton{border-style:none;padding:3px;border-radius:0px;color: black;"
                       "background:white; height:%1px;}").arg(row)));
    QVERIFY(form.styleSheet().contains(QStringLiteral("QToolButton#TBFormat:checked {color:black;background:#DADADA;}")));
    // The order of the rules matters in a style sheet, where a later rule of equal weight wins, so
    // the combo box rule is checked to be the last.
    QVERIFY(form.styleSheet().endsWith(QStringLiteral("QComboBox{border: 1px; background:white;padding-left: 15px;}")));
    // Qt::SubWindow consists of more than one bit and shares one with Qt::Dialog, so a plain test
    // for non-zero would accept the wrong kind of window.
    QVERIFY((form.windowFlags() & Qt::SubWindow) == Qt::SubWindow);
}

// ---- Pop-up tool bars ----

void TestShellToolBars::popUpFromKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("group");
    // An empty tab in a row means that no buttons are expected, and the test stops after the
    // caption.
    QTest::addColumn<QString>("firstCommand");

    QTest::newRow("triangles") << "3+12+三角形" << "三角形" << "3" << "12" << "OnDrawObject+110";
    QTest::newRow("symbols") << "2+517+关系" << "关系" << "2" << "517" << "InsertMathSymbol+37001";
    // A key must have exactly three parts. Otherwise the old caption stays, yet the buttons of the
    // previous key still go.
    QTest::newRow("four parts") << "3+13+圆+x" << "before" << "" << "" << "";
    // An empty third part still counts as a part, so the group is built and the caption is
    // cleared.
    QTest::newRow("empty caption") << "3+10+" << "" << "3" << "10" << "OnDrawObject+130";
    // Well formed but without a match: the caption is taken over although no button can be built.
    QTest::newRow("unknown group") << "3+999+X" << "X" << "" << "" << "";
    QTest::newRow("unknown tab") << "9+12+X" << "X" << "" << "" << "";
    QTest::newRow("two parts") << "3+12" << "before" << "" << "" << "";
    QTest::newRow("no parts") << "" << "before" << "" << "" << "";
}

void TestShellToolBars::popUpFromKey()
{
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QFETCH(QString, tab);
    QFETCH(QString, group);
    QFETCH(QString, firstCommand);

    HvoSimplePopToolBarForm bar;
    bar.findChild<HvoSimplePopToolBarHeadForm*>()->SetHeadName(QStringLiteral("before"));
    // Fills the bar first, so that a key without a group has something to clear away.
    bar.InitPopToolBar(QStringLiteral("3+13+圆"));  // replaced by the key below
    QVERIFY(!itemButtons(bar).isEmpty());
    // Set a second time because the key above replaced the caption; rows with a malformed key
    // expect to find it unchanged.
    bar.findChild<HvoSimplePopToolBarHeadForm*>()->SetHeadName(QStringLiteral("before"));

    bar.InitPopToolBar(key);
    // The key is kept as given, even when it is malformed or names no group.
    QCOMPARE(bar.GetToolBarKey(), key);
    QCOMPARE(headCaption(bar), caption);
    const QList<QToolButton*> buttons = itemButtons(bar);
    if (tab.isEmpty()) {
        QVERIFY(buttons.isEmpty());
        return;
    }
    // One button per item of the group, in table order; empty records give none.
    const ToolBoxGroupStruct* record = HvoToolBox::FindGroup(*HvoToolBox::FindTab(tab), group);
    QVERIFY(record);
    QStringList expected;
    // Builds the expected commands from the same table the bar reads, leaving out records with id
    // 0, which only fill places in the table.
    for (int i = 0; i < record->itemCount; ++i) {
        if (record->items[i].id != 0)
            expected << record->items[i].handlerName + '+' + QString::number(record->items[i].id);
    }
    QStringList shown;
    for (QToolButton* b : buttons)
        shown << b->property("MyData").toString();
    QCOMPARE(shown, expected);
    QCOMPARE(shown.first(), firstCommand);
    QToolButton* first = buttons.first();
    // The part after the plus sign is the id, "110" in "OnDrawObject+110", and also the name of
    // the text resource for the button.
    QCOMPARE(first->text(), HvoDataConfig::getTextResource(firstCommand.section('+', 1)));
    QCOMPARE(first->toolTip(), first->text());
    QCOMPARE(first->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // A button shows its item's image small, or without it its text large.
    int withImage = 0;
    // Two indices are needed: i counts the records and b the buttons, and b stays behind whenever
    // a record with id 0 is skipped.
    for (int i = 0, b = 0; i < record->itemCount; ++i) {
        const ToolBoxItemStruct& item = record->items[i];
        if (item.id == 0)
            continue;
        QToolButton* button = buttons.at(b++);
        // Loads the image anew from the item's path, so the button is judged by whether the image
        // can be read and not by whether a path is given.
        const bool hasImage = !QPixmap(item.icon).isNull();
        QCOMPARE(!button->icon().isNull(), hasImage);
        QCOMPARE(button->iconSize(), hasImage ? QSize(16, 15) : QSize(36, 36));
        if (hasImage) {
            // Equal minimum and maximum sizes fix the button, so rows of images line up in the
            // flow layout.
            QCOMPARE(button->minimumSize(), QSize(28, 28));
            QCOMPARE(button->maximumSize(), QSize(28, 28));
            ++withImage;
        }
    }
    // Every item has its image.
    QCOMPARE(withImage, buttons.size());

    // The same key again builds nothing anew.
    bar.InitPopToolBar(key);
    // The lists hold pointers, so equality means the very same button objects and not just equal
    // texts.
    QCOMPARE(itemButtons(bar), buttons);
}

void TestShellToolBars::popUpClicks_data()
{
    QTest::addColumn<bool>("keepOpen");
    QTest::newRow("use once") << false;
    QTest::newRow("keep open") << true;
}

void TestShellToolBars::popUpClicks()
{
    QFETCH(bool, keepOpen);

    QWidget window;
    window.resize(600, 400);
    // Made with new, because setParent below hands it to the window, which then deletes it.
    auto* bar = new HvoSimplePopToolBarForm;
    bar->InitPopToolBar(QStringLiteral("3+12+三角形"));
    bar->AdjustWindowSize();
    bar->setParent(&window);
    window.show();
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (keepOpen)
        QTest::mouseClick(headButton(*bar, QStringLiteral("固定")), Qt::LeftButton);

    QSignalSpy tool(bar, SIGNAL(toolFunc(QString)));
    QSignalSpy close(bar, SIGNAL(closePopTB(QString)));
    QList<QToolButton*> buttons = itemButtons(*bar);
    // Guards the access to the fourth button below.
    QVERIFY(buttons.size() > 3);
    QVERIFY(buttons.at(3)->isVisible());
    QTest::mouseClick(buttons.at(3), Qt::LeftButton);
    QCOMPARE(tool.count(), 1);
    // The fourth item of the group, three places after the first command, "OnDrawObject+110".
    QCOMPARE(tool.at(0).at(0).toString(), QStringLiteral("OnDrawObject+113"));
    // In the use-once mode the bar merely hides after a click. It does not announce a close, so an
    // owner listening for that signal keeps it.
    QCOMPARE(close.count(), 0);
    // Here the mode decides: the pinned bar stays visible, the other one is gone after a single
    // use.
    QCOMPARE(bar->isVisible(), keepOpen);

    // Shown again, the bar is the same, buttons included.
    bar->show();
    QCOMPARE(itemButtons(*bar), buttons);
    // A direct call has no button to read a command from, so nothing may be emitted.
    bar->OnToolFunc(true);  // no button as sender
    QCOMPARE(tool.count(), 1);
}

void TestShellToolBars::popUpHeadModes()
{
    HvoSimplePopToolBarForm bar;
    auto* head = bar.findChild<HvoSimplePopToolBarHeadForm*>();
    QToolButton* once = headButton(bar, QStringLiteral("用完关闭"));
    QToolButton* fixed = headButton(bar, QStringLiteral("固定"));
    QToolButton* close = headButton(bar, QStringLiteral("关 闭"));
    QVERIFY(once && fixed && close);
    QVERIFY(once->isCheckable() && fixed->isCheckable() && !close->isCheckable());
    QCOMPARE(once->iconSize(), QSize(24, 16));
    QVERIFY(!once->icon().isNull() && !fixed->icon().isNull() && !close->icon().isNull());

    struct Step { QToolButton* button; bool fixed; };
    // Repeats a click on the button that is already active, in both modes. A plain checkable
    // button would switch itself off then and leave no mode selected.
    const Step steps[] = {{once, false}, {fixed, true}, {fixed, true}, {once, false}, {once, false}};
    for (const Step& step : steps) {
        QTest::mouseClick(step.button, Qt::LeftButton);
        QCOMPARE(head->IsUseFixed(), step.fixed);
        QCOMPARE(fixed->isChecked(), step.fixed);
        // Exactly one of the two modes is active after each click.
        QCOMPARE(once->isChecked(), !step.fixed);
    }
}

void TestShellToolBars::popUpClosing_data()
{
    QTest::addColumn<bool>("keepOpen");
    QTest::addColumn<bool>("byCloseButton");
    QTest::addColumn<bool>("closes");

    QTest::newRow("use once, editor report") << false << false << true;
    // The pin protects against the editor's report only; the close button, in the last two rows,
    // works in either mode.
    QTest::newRow("keep open, editor report") << true << false << false;
    QTest::newRow("use once, close button") << false << true << true;
    QTest::newRow("keep open, close button") << true << true << true;
}

void TestShellToolBars::popUpClosing()
{
    QFETCH(bool, keepOpen);
    QFETCH(bool, byCloseButton);
    QFETCH(bool, closes);

    QWidget window;
    auto* bar = new HvoSimplePopToolBarForm(&window);
    const QString key = QStringLiteral("3+13+圆");
    bar->InitPopToolBar(key);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (keepOpen)
        QTest::mouseClick(headButton(*bar, QStringLiteral("固定")), Qt::LeftButton);

    // The owner discards the bar from inside its signal, deferred.
    QPointer<HvoSimplePopToolBarForm> watch(bar);
    QSignalSpy spy(bar, SIGNAL(closePopTB(QString)));
    // The bar is still running its own code when it emits the signal, so it must not be deleted at
    // once. With deleteLater it goes when control is back in the event loop.
    connect(bar, &HvoSimplePopToolBarForm::closePopTB, bar, &QObject::deleteLater);
    if (byCloseButton)
        QTest::mouseClick(headButton(*bar, QStringLiteral("关 闭")), Qt::LeftButton);
    else
        bar->CommonByTypesetUpdate();
    QCOMPARE(spy.count(), closes ? 1 : 0);
    if (closes) {
        // The signal names the bar by the key it was built from, so an owner with several bars can
        // tell which one closed.
        QCOMPARE(spy.at(0).at(0).toString(), key);
        // Reading the bar here is still valid, because the deferred deletion waits for the event
        // loop that the next line runs.
        QVERIFY(!bar->isVisible());
        QTRY_VERIFY(watch.isNull());
    } else {
        QVERIFY(bar->isVisible());
    }
}

void TestShellToolBars::popUpDerivedStates()
{
    HvoSimplePopToolBarForm bar;
    bar.InitPopToolBar(QStringLiteral("3+12+三角形"));
    const QList<QToolButton*> buttons = itemButtons(bar);
    QVERIFY(buttons.size() > 8);
    // Takes the number out of the button's command, so the test does not depend on which ids the
    // table holds at these places.
    const auto idOf = [&](int i) { return ushort(buttons.at(i)->property("MyData").toString().section('+', 1).toUInt()); };

    // Managed ids: buttons 5 and 6; derivable: 6 and an id no button has.
    ushort managed[] = {idOf(5), idOf(6), 60000};
    // A managed id is enabled if it is also derivable and disabled if not. Button 5 is managed
    // only, button 6 is both, and button 0 is not managed and stays as it was; ids without a
    // button are passed over.
    bar.DeriveBarByTypesetUpdate(managed, 3, QVector<ushort>{idOf(6), 60001});
    QVERIFY(!buttons.at(5)->isEnabled());
    QVERIFY(buttons.at(6)->isEnabled());
    QVERIFY(buttons.at(0)->isEnabled());
    // Only the first arrIDCount entries count.
    bar.DeriveBarByTypesetUpdate(managed, 1, QVector<ushort>{});
    QVERIFY(!buttons.at(5)->isEnabled());
    QVERIFY(buttons.at(6)->isEnabled());
    bar.DeriveBarByTypesetUpdate(managed, 2, QVector<ushort>{idOf(5)});
    QVERIFY(buttons.at(5)->isEnabled());
    QVERIFY(!buttons.at(6)->isEnabled());
    // Nothing managed: states stay.
    bar.DeriveBarByTypesetUpdate(nullptr, 5, QVector<ushort>{});
    bar.DeriveBarByTypesetUpdate(managed, -1, QVector<ushort>{});
    // Still disabled from the report that listed button 5 alone as derivable.
    QVERIFY(!buttons.at(6)->isEnabled());

    // A button whose data is not "handler+id" is left alone.
    buttons.at(7)->setProperty("MyData", QStringLiteral("OnDrawObject+x"));
    // Text that is no number converts to 0, so the report includes the id 0; a button with damaged
    // data must not be taken for it.
    const ushort seven = 0;
    ushort all[] = {idOf(5), idOf(6), seven};
    bar.DeriveBarByTypesetUpdate(all, 3, QVector<ushort>{});
    QVERIFY(buttons.at(7)->isEnabled());
}

void TestShellToolBars::popUpScrollsInLittleRoom()
{
    // 物理实物图 has 63 items: in 120 pixels its rows scroll, none lost.
    QWidget window;
    window.resize(400, 300);
    HvoSimplePopToolBarForm bar(&window);
    bar.InitPopToolBar(QStringLiteral("4+24+物理实物图"));
    // The room limits the height here: minimum and maximum both become 120, and the surplus goes
    // to the scroll area.
    bar.SetRoom(QSize(1000, 120));
    QCOMPARE(bar.minimumHeight(), 120);
    QCOMPARE(bar.maximumHeight(), 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* scroll = bar.findChild<QScrollArea*>();
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    // All 63 buttons remain in the layout, whether or not they are inside the visible part.
    QCOMPARE(itemButtons(bar).size(), 63);
    QWidget* last = itemButtons(bar).last();
    QVERIFY2(last->geometry().bottom() < scroll->widget()->height(), "the last row lies inside what scrolls");

    // With room enough again it shows all rows and no scroll bar.
    bar.SetRoom(QSize());
    // An invalid QSize lifts the limit, and the bar goes back to the height its rows need.
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
    QVERIFY(bar.height() > 120);
}

void TestShellToolBars::popUpSizeAndMove()
{
    // Declared before the bar on purpose. The bar becomes its child later but is destroyed first
    // and leaves the window; the other way round the window would delete an object on the stack.
    QWidget window;
    HvoSimplePopToolBarForm bar;
    bar.InitPopToolBar(QStringLiteral("3+12+三角形"));
    bar.AdjustWindowSize();
    // The half for rounding and the two pixels are added before the fraction is cut off: at 96 dpi
    // 228 gives 304, and the bar is 306 wide.
    const int width = int(228 * HvoShellStyle::LogicalDpi() / 72 + 0.5 + 2);
    QCOMPARE(bar.minimumWidth(), width);
    QCOMPARE(bar.maximumWidth(), width);
    auto* flow = flowOf(bar);
    QVERIFY(flow);
    auto* head = bar.findChild<HvoSimplePopToolBarHeadForm*>();
    QCOMPARE(head->maximumHeight(), ShellScaled(30));
    // The flow layout needs more height the narrower it is, so the height can only be worked out
    // from the final width. The head adds its own height up to its limit, and six pixels come on
    // top.
    const int height = flow->heightForWidth(width) + qMin(head->sizeHint().height(), head->maximumHeight()) + 6;
    QCOMPARE(bar.minimumHeight(), height);
    QCOMPARE(bar.maximumHeight(), height);
    QVERIFY(flow->heightForWidth(width) > itemButtons(bar).first()->sizeHint().height());  // more than one row
    QCOMPARE(bar.objectName(), QStringLiteral("POPTOOLBAR"));
    QVERIFY(bar.styleSheet().startsWith(QStringLiteral("QWidget#POPTOOLBAR {background: white;}")));
    // A button that cannot act now is greyed on white, unlike one under the pointer.
    QVERIFY(bar.styleSheet().endsWith(QStringLiteral("QToolButton:!enabled{color:#A0A0A0;background:white;}")));

    window.resize(600, 400);
    // The bar is measured before it gets a parent and is moved and shown afterwards.
    bar.setParent(&window);
    bar.move(40, 50);
    window.show();
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Dragging the head by its caption moves the bar with the mouse.
    QWidget* caption = head->findChild<QLabel*>();
    ShellDrag(caption, QPoint(5, 5), QPoint(12, 2));
    // The drag from 5,5 to 12,2 is a step of 7,-3, which takes the bar from 40,50 to 47,47.
    QCOMPARE(bar.pos(), QPoint(47, 47));
}

void TestShellToolBars::popUpPlainTexts()
{
    HvoSimplePopToolBarForm bar;
    const QString caption = QStringLiteral("<b>粗</b>");
    // The caption travels as the third part of the key. It may look like markup, but a plus sign
    // in it would make a fourth part and spoil the key.
    bar.InitPopToolBar(QStringLiteral("3+12+") + caption);
    auto* label = bar.findChild<HvoSimplePopToolBarHeadForm*>()->findChild<QLabel*>();
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // A tool tip that looks like markup is handed over as escaped text.
    const QString tip = HvoShellStyle::PlainToolTip(caption);
    // A tool tip has no plain text setting like a label's, so Qt would take such a text for rich
    // text unless its brackets are escaped. The next check shows that harmless text is passed on
    // unchanged.
    QVERIFY(tip.contains(QStringLiteral("&lt;b&gt;")));
    QCOMPARE(HvoShellStyle::PlainToolTip(QStringLiteral("A & B")), QStringLiteral("A & B"));
}

// ---- Floating tool bar ----

void TestShellToolBars::floatDerivedButtons_data()
{
    QTest::addColumn<QVector<ushort>>("derivable");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("none") << QVector<ushort>{} << QStringList{};
    // The buttons follow the order of the report, 501 before 407, and are not sorted by id.
    QTest::newRow("report order") << QVector<ushort>{501, 407} << QStringList{"501", "407"};
    QTest::newRow("unknown ids skipped") << QVector<ushort>{1, 407, 65535} << QStringList{"407"};
    // Id 0 marks the empty records of the table and must not match one of them.
    QTest::newRow("an empty record's id") << QVector<ushort>{0} << QStringList{};
    // This id exists in the table as the first of the symbols, but the floating bar looks only
    // among the maths items.
    QTest::newRow("not a maths item") << QVector<ushort>{37001} << QStringList{};
}

void TestShellToolBars::floatDerivedButtons()
{
    QFETCH(QVector<ushort>, derivable);
    QFETCH(QStringList, texts);

    HvoSimpleFloatToolBarSimple bar(m_manager);
    // The bar with About and the derived objects is the last of its class among the children; a
    // further bar created after it would be picked up here instead.
    auto* derive = bar.findChildren<HvoSimpleToolBar*>().last();
    QCOMPARE(derive->actions().size(), 1);
    QAction* about = derive->actions().first();
    QCOMPARE(about->text(), QStringLiteral("关于"));
    QVERIFY(!about->icon().isNull());

    // Rebuilt on every report, never accumulated.
    for (int round = 0; round < 2; ++round) {
        // Puts in a button for another object first, so that the report after it has to remove
        // something, even when its own list is empty.
        bar.DeriveBarByTypesetUpdate(nullptr, 0, QVector<ushort>{130});
        bar.DeriveBarByTypesetUpdate(nullptr, 0, derivable);
        const QList<QAction*> actions = derive->actions();
        QCOMPARE(actions.first(), about);
        QStringList shown;
        // Starts at 1, because About holds the first place and is the same action after each
        // rebuild.
        for (int i = 1; i < actions.size(); ++i) {
            shown << actions[i]->text();
            // The button's face shows only the id; the readable name from the text resources is in
            // the tool tip.
            QCOMPARE(actions[i]->data().toString(), "OnDrawObject+" + actions[i]->text());
            QCOMPARE(actions[i]->toolTip(), HvoDataConfig::getTextResource(actions[i]->text()));
        }
        QCOMPARE(shown, texts);
    }
}

void TestShellToolBars::floatClicks()
{
    HvoSimpleFloatToolBarSimple bar(m_manager);
    bar.resize(900, 80);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.DeriveBarByTypesetUpdate(nullptr, 0, QVector<ushort>{407});
    auto* derive = bar.findChildren<HvoSimpleToolBar*>().last();
    QSignalSpy tool(&bar, SIGNAL(toolFunc(QString)));
    QSignalSpy about(&bar, SIGNAL(aboutApp()));

    QWidget* button = derive->widgetForAction(derive->actions().at(1));
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible());  // the bar lays out new buttons on its next pass
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(tool.count(), 1);
    QCOMPARE(tool.at(0).at(0).toString(), QStringLiteral("OnDrawObject+407"));
    QTest::mouseClick(derive->widgetForAction(derive->actions().at(0)), Qt::LeftButton);
    QCOMPARE(about.count(), 1);
    // About has its own signal and must not also leave as a tool command.
    QCOMPARE(tool.count(), 1);
    bar.OnToolFunc(true);  // no action as sender
    QCOMPARE(tool.count(), 1);

    // Two upright columns: the drawing bar, then About and the derived objects.
    auto* drawing = qobject_cast<QToolBar*>(m_manager->GetDrawingToolBar());
    // The drawing bar comes from the manager, but laying it out makes it a child of this form,
    // which then deletes it.
    QCOMPARE(drawing->parentWidget(), &bar);
    QCOMPARE(drawing->orientation(), Qt::Vertical);
    QCOMPARE(derive->orientation(), Qt::Vertical);
    QVERIFY(drawing->geometry().right() < derive->geometry().left());
    QCOMPARE(drawing->geometry().top(), derive->geometry().top());
}

void TestShellToolBars::floatStateReports_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("drawingEnabled");
    QTest::addColumn<bool>("drawingChecked");
    QTest::addColumn<bool>("contextEnabled");

    // 9084 is checked at start; 9051 is on the drawing bar and in the context menu.
    QTest::newRow("key points unchecked") << 9084 << 2 << true << false << true;
    QTest::newRow("key points disabled") << 9084 << 1 << false << true << true;
    // One id drives two actions here, on the drawing bar and in the context menu. The checked
    // column is false because this action is not checked to begin with.
    QTest::newRow("properties disabled with their context action") << 9051 << 1 << false << false << false;
    // This id has no action on the drawing bar, and the report does not disable its context action
    // either.
    QTest::newRow("context action only") << 9013 << 1 << true << true << true;
    QTest::newRow("unknown type") << 9084 << 9 << true << true << true;
}

void TestShellToolBars::floatStateReports()
{
    QFETCH(int, id);
    QFETCH(int, type);
    QFETCH(bool, drawingEnabled);
    QFETCH(bool, drawingChecked);
    QFETCH(bool, contextEnabled);

    HvoSimpleFloatToolBarSimple bar(m_manager);
    // This copies the map but not the actions, so the states changed below are those of the shared
    // action objects.
    QMap<QString, QAction*> context = *m_manager->GetContextMenuActions();
    bar.SetContextMenuAction(context);
    QWidget* drawing = m_manager->GetDrawingToolBar();
    // The drawing actions carry their command ids, so the reports reach them.
    const int drawingId = id == 9013 ? 9084 : id;
    QAction* action = actionWithData(drawing, QString::number(drawingId));
    QVERIFY2(action, "the drawing action carries its id as data");
    const bool wasChecked = action->isChecked();
    QAction* contextAction = context.value(QString::number(id == 9084 ? 9013 : id));
    QVERIFY(contextAction);

    bar.MenuStateByTypesetUpdate(false, ushort(id), type);
    QCOMPARE(action->isEnabled(), drawingEnabled);
    // The reported value is false, so it can uncheck the action but not check it; an action that
    // was unchecked at the start stays so in every row.
    QCOMPARE(action->isChecked(), wasChecked && drawingChecked);
    // A state that belongs to the context action alone changes nothing.
    QCOMPARE(contextAction->isEnabled(), contextEnabled);

    // Shared with the editor for the life of the process: leave them as found.
    action->setEnabled(true);
    action->setChecked(wasChecked);
    contextAction->setEnabled(true);
}

// The reports reach a bar's actions as they are when each report comes:
// an action added after the first report, one whose id changes and one
// taken off the bar; of two actions with one id the first hears it.
void TestShellToolBars::stateReportsFollowTheBar_data()
{
    QTest::addColumn<bool>("floating");
    QTest::addColumn<int>("id");
    QTest::newRow("floating bar, key points") << true << 9084;
    QTest::newRow("fixed bar, italic") << false << 9215;
}

void TestShellToolBars::stateReportsFollowTheBar()
{
    QFETCH(bool, floating);
    QFETCH(int, id);
    HvoSimpleFloatToolBarSimple floatBar(m_manager);
    HvoSimpleFixedToolBarForm fixedBar(m_manager);
    // The fixed bar listens to reports for formatting actions only while the format tab is
    // selected.
    fixedBar.TBSubjectChangedFormat();
    QWidget* bar = floating ? m_manager->GetDrawingToolBar() : m_manager->GetFormattingToolBar();
    // Sends the report to the bar chosen by the row. Type 1 sets the enabled state, so data is
    // what isEnabled() should return afterwards.
    auto report = [&](bool data, int reported) {
        if (floating)
            floatBar.MenuStateByTypesetUpdate(data, ushort(reported), 1);
        else
            fixedBar.MenuStateByTypesetUpdate(data, ushort(reported), 1);
    };
    const QString data = QString::number(id);
    QAction* action = actionWithData(bar, data);
    QVERIFY(action);
    report(false, id);
    QVERIFY(!action->isEnabled());

    // 9999 names nothing on the bar until an action carries it.
    QAction added(QStringLiteral("added"), nullptr);
    added.setData(QStringLiteral("9999"));
    // This first report finds no action. If the bar remembered that miss, the same report after
    // the action is added would go nowhere.
    report(false, 9999);
    bar->addAction(&added);
    report(false, 9999);
    QVERIFY(!added.isEnabled());

    // The action answers to its new id only.
    action->setData(QStringLiteral("9998"));
    // The old id no longer belongs to the action, so it stays disabled until the report for 9998
    // arrives.
    report(true, id);
    QVERIFY(!action->isEnabled());
    report(true, 9998);
    QVERIFY(action->isEnabled());
    // Gives the action its own id back, which the comparison with its twin needs.
    action->setData(data);

    // Off the bar, an action hears no more; a second action of one id never did.
    bar->removeAction(&added);
    // The action was disabled before it was taken off the bar; a report that still reached it
    // would enable it.
    report(true, 9999);
    QVERIFY(!added.isEnabled());
    QAction twin(QStringLiteral("twin"), nullptr);
    twin.setData(data);
    // Added last, so the twin stands behind the original in the bar's list and the report must
    // stop at the first match.
    bar->addAction(&twin);
    report(false, id);
    QVERIFY(!action->isEnabled());
    QVERIFY(twin.isEnabled());
    bar->removeAction(&twin);
    action->setEnabled(true);
}

namespace {

// A window that holds the floating bar beside an empty area, hidden, as the
// hosted window holds it before anything asks for the bar.
struct FloatBarWindow
{
    explicit FloatBarWindow(HvoToolBarManager* manager)
    {
        window.resize(320, 420);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch(1);
        // The window is the parent and deletes the bar; the member is only a way to reach it.
        bar = new HvoSimpleFloatToolBarSimple(manager, &window);
        layout->addWidget(bar);
        // Hidden explicitly, since showing the window would otherwise show its children with it.
        bar->hide();
    }
    QWidget window;
    HvoSimpleFloatToolBarSimple* bar = nullptr;
};

} // namespace

void TestShellToolBars::floatShownLooksStyled_data()
{
    QTest::addColumn<bool>("dpiChangeWhileHidden");
    QTest::addColumn<bool>("hideAndShowAgain");

    QTest::newRow("shown once") << false << false;
    QTest::newRow("resolution changed while hidden") << true << false;
    QTest::newRow("hidden and shown again") << false << true;
}

// The floating bar takes its style sheet only when it is shown; shown from
// hidden, as the window shows it, it looks as a bar that had the sheet from
// the start.
void TestShellToolBars::floatShownLooksStyled()
{
    QFETCH(bool, dpiChangeWhileHidden);
    QFETCH(bool, hideAndShowAgain);

    FloatBarWindow shown(m_manager);
    shown.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    if (dpiChangeWhileHidden)
        shown.bar->MWlogicalDotsPerInchChanged(96);
    // The size is adjusted while the bar is still hidden, the same order that the second showing
    // and the reference bar use.
    shown.bar->AdjustWindowSize();
    shown.bar->show();
    if (hideAndShowAgain) {
        shown.bar->hide();
        // Lets the window lay itself out without the bar, so the second showing really starts from
        // the hidden state.
        QCoreApplication::processEvents();
        shown.bar->AdjustWindowSize();
        shown.bar->show();
    }
    QCoreApplication::processEvents();
    const QString sheet = shown.bar->styleSheet();
    // An empty sheet would make the comparison below pass without showing anything, so its
    // presence is checked first.
    QVERIFY2(sheet.contains(QLatin1String("QToolButton")), qPrintable(sheet));

    // The bar as it was made before: its sheet set while it was hidden.
    HvoToolBarManager manager;
    // A second manager is needed because the first one's drawing bar already sits in the other
    // window and can have only one parent.
    FloatBarWindow styled(&manager);
    styled.bar->setStyleSheet(sheet);
    styled.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&styled.window));
    styled.bar->AdjustWindowSize();
    styled.bar->show();
    QCoreApplication::processEvents();

    // Each bar settles over a few passes of layout requests, as before.
    QTRY_COMPARE(shown.bar->geometry(), styled.bar->geometry());
    // The pictures are compared only after the geometries agree; until then a difference might be
    // just a layout not yet finished.
    QCOMPARE(shown.window.grab().toImage(), styled.window.grab().toImage());
}

void TestShellToolBars::screenshots()
{
    {
        // The inner block destroys the form, and the manager's bars laid out in it, before the
        // pop-up window is made.
        HvoSimpleFixedToolBarForm form(m_manager);
        form.resize(900, 90);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ShellSaveShot(&form, QStringLiteral("subjecttoolbar"));
    }
    QWidget window;
    window.resize(400, 400);
    // A grey background, so the edges of the white pop-up bar can be seen in the picture.
    window.setStyleSheet(QStringLiteral("QWidget{background:#F4F4F4;}"));
    auto* bar = new HvoSimplePopToolBarForm;
    bar->InitPopToolBar(QStringLiteral("3+12+三角形"));
    bar->AdjustWindowSize();
    bar->setParent(&window);
    bar->move(20, 20);
    window.show();
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ShellSaveShot(&window, QStringLiteral("popuptoolbar"));
}

namespace {

QToolButton* extensionButton(QToolBar* bar)
{
    // This is the object name Qt itself gives to the button that opens the hidden part of a tool
    // bar. The button exists even while it is not visible.
    return bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
}

// The floating bar too short for its drawing column, so that the column's
// extension arrow shows.
QImage shortFloatBar(HvoToolBarManager* manager, bool* arrowShown)
{
    HvoSimpleFloatToolBarSimple bar(manager);
    bar.resize(120, 160);
    bar.show();
    // On a timeout the result is a null image and arrowShown is left alone, so the caller's
    // starting value of false makes its check fail.
    if (!QTest::qWaitForWindowExposed(&bar))
        return QImage();
    QToolButton* arrow = extensionButton(qobject_cast<QToolBar*>(manager->GetDrawingToolBar()));
    *arrowShown = arrow && arrow->isVisible();
    // The image is a copy and outlives the bar, which is destroyed on return together with the
    // manager's drawing bar laid out in it.
    return bar.grab().toImage();
}

} // namespace

// The program's style reads the tool bars' extension arrows when they are
// first drawn; the bars look as they did, and the application keeps its
// style's name, palette and font.
void TestShellToolBars::programStyleLooksAsBefore()
{
    // Name, palette and font are taken before the installation, as there is no way to ask for them
    // afterwards.
    const QString name = QApplication::style()->objectName();
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    bool arrowShownBefore = false;
    const QImage barBefore = shortFloatBar(m_manager, &arrowShownBefore);
    // Without the arrow in the first picture, two equal pictures would say nothing about how it is
    // drawn.
    QVERIFY(arrowShownBefore);

    // The style stays installed for the rest of the run.
    HvoShellStyle::InstallApplicationStyle();
    QCOMPARE(QApplication::style()->objectName(), name);
    QCOMPARE(QApplication::palette(), palette);
    QCOMPARE(QApplication::font(), font);
    // Bars made after the style is in place.
    HvoToolBarManager manager;
    // The bar comes from a new manager, because the drawing bar of the first one was destroyed
    // with the first floating bar.
    bool arrowShownAfter = false;
    const QImage barAfter = shortFloatBar(&manager, &arrowShownAfter);
    QVERIFY(arrowShownAfter);
    QCOMPARE(barAfter, barBefore);
}

// Each extension arrow is the arrow its style gives, for the bar's
// orientation and direction, at every size and mode.
void TestShellToolBars::extensionArrows_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("across") << Qt::Horizontal << Qt::LeftToRight;
    QTest::newRow("across, right to left") << Qt::Horizontal << Qt::RightToLeft;
    QTest::newRow("upright") << Qt::Vertical << Qt::LeftToRight;
    QTest::newRow("upright, right to left") << Qt::Vertical << Qt::RightToLeft;
}

void TestShellToolBars::extensionArrows()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(Qt::LayoutDirection, direction);
    // Installed again for each row, so this test can also be run on its own. The name used below
    // is still that of the underlying style.
    HvoShellStyle::InstallApplicationStyle();
    // A second, untouched instance of the same style supplies the icons to compare with.
    QScopedPointer<QStyle> plain(QStyleFactory::create(QApplication::style()->objectName()));
    QVERIFY(plain);
    QStyleOption option;
    // The style may pick a different arrow for each reading direction, so the option has to carry
    // the direction of the row.
    option.direction = direction;
    const QIcon expected = plain->standardIcon(orientation == Qt::Horizontal ? QStyle::SP_ToolBarHorizontalExtensionButton
                                                                             : QStyle::SP_ToolBarVerticalExtensionButton,
                                               &option);

    // The bar inherits its direction from this widget. It is declared first so that the bar, on
    // the stack as well, is destroyed before its parent.
    QWidget holder;
    holder.setLayoutDirection(direction);
    HvoSimpleToolBar bar(&holder);
    bar.setOrientation(orientation);
    QToolButton* arrow = extensionButton(&bar);
    QVERIFY(arrow);
    const QIcon icon = arrow->icon();
    // Two null icons would agree in every comparison below, so an icon must be there first.
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    // Four modes at five sizes give twenty pairs of pictures. The actual size is compared before
    // the pixels, so a wrong size is reported as such.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (int side : {8, 12, 16, 24, 32}) {
            const QSize size(side, side);
            QCOMPARE(icon.actualSize(size, mode), expected.actualSize(size, mode));
            QCOMPARE(icon.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage());
        }
    }
    // Checked once more at the end, after the icon has been drawn in all those sizes and modes.
    QVERIFY(!icon.isNull());
}

QTEST_MAIN(TestShellToolBars)
#include "tst_shelltoolbars.moc"
