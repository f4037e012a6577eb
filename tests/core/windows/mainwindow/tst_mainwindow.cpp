// The main window as it is built: menus from the tables and their registry
// keys, the four tool bars in two rows, the first document, the call each
// menu and tool-bar action makes on the root, the keys and the input
// method, and the command states its actions take from the document.
#include "mainwindowtestutil.h"

#include "dialogs/dxaboutdialog.h"
#include "document/dracaret.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "layout/macrobase.h"
#include "layout/typesetarea.h"
#include "tables/table.h"
#include "properties/comboboxline.h"
#include "properties/dxcoredialogs.h"
#include "properties/fillgradient.h"
#include "properties/linetables.h"
#include "properties/toolbuttoncolor.h"
#include "properties/toolbuttongradient.h"
#include "windows/dxaction.h"
#include "windows/dxmenubar.h"
#include "windows/dxtoolbarmanager.h"
#include "windows/menutables.h"
#include "windows/toolbar.h"

#include <QtCore/QSet>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

#include <functional>

// Every test works on a window built for it alone. Tests that check commands set a hook on the
// window, which writes each call meant for the root into m_calls as text.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three by name. The other slots run in the order they are declared, and a
    // slot ending in _data fills the table for the slot of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void menusFromTheTables();
    void menuImages_data();
    void menuImages();
    void toolBarsInTwoRows();
    void firstDocumentAndTabWidth();
    void actionsMakeTheirCalls_data();
    void actionsMakeTheirCalls();
    void toolBarEntriesShowAndHide();
    void undoAndRedoHaveBothShortcuts();
    void keys_data();
    void keys();
    void ctrlZUndoesThroughTheMenu();
    void shortcutsWorkFromAnotherWindow_data();
    void shortcutsWorkFromAnotherWindow();
    void inputMethodCommit();
    void typingShowsWhatItMoves();
    void formattingBarFollowsTheCaret();
    void tabKeepsTheFocus_data();
    void tabKeepsTheFocus();
    void framedStates_data();
    void framedStates();
    void tableCommandsRefreshTheStates_data();
    void tableCommandsRefreshTheStates();
    void undoAndRedoFollowTheReplay_data();
    void undoAndRedoFollowTheReplay();
    void commandsWithoutTheirDialogAreDisabled();
    void aboutOpensTheCoreAboutBox();
    void lineBarGivesTheSelection_data();
    void lineBarGivesTheSelection();

private:
    // The three fixtures are built in this order and taken down in reverse, so the window is the
    // last to come and the first to go.
    std::unique_ptr<ToolBoxFixture> m_tables;
    std::unique_ptr<WindowDialogs> m_dialogs;
    std::unique_ptr<HostedWindow> m_hosted;
    // Filled by the hooks that the tests set. init empties it, and some tests clear or compare it
    // in between.
    QStringList m_calls;
};

void tst_MainWindow::initTestCase()
{
    DravixInitCoreResources();
    // A failure here stops the run before any window is built.
    QVERIFY(!TestFonts::cjk().isEmpty());
}

void tst_MainWindow::init()
{
    // The tables and dialogs have to be there before the window, which builds its menus and
    // command states from them.
    m_tables.reset(new ToolBoxFixture);
    m_dialogs.reset(new WindowDialogs);
    m_hosted.reset(new HostedWindow);
    m_calls.clear();
}

void tst_MainWindow::cleanup()
{
    // The window goes first, while the tables and dialogs it uses still exist. Resetting an empty
    // pointer does nothing, so a test may already have dropped either of them.
    m_hosted.reset();
    m_dialogs.reset();
    m_tables.reset();
}

void tst_MainWindow::menusFromTheTables()
{
    // Counts of the direct rows of each top menu. A separator and a submenu count as one row each,
    // and the rows inside a submenu are not included.
    const int rows[] = {15, 13, 9, 15, 23, 6, 2, 3, 2};
    const QList<QAction*> bar = m_hosted->window->dxMenuBar()->actions();
    QCOMPARE(bar.size(), 9);
    for (int i = 0; i < 9; ++i) {
        QMenu* menu = CDXConfig::getMenu(QString::number(i));
        // The menu in the bar and the registered one have to be the same object, not just two
        // menus with the same title.
        QVERIFY2(menu && bar.at(i)->menu() == menu, "each top menu is registered under its index");
        QCOMPARE(menu->title(), CDXConfig::getTextResource(DXUI::menus[i].titleKey));
        QCOMPARE(menu->actions().size(), rows[i]);
    }
    QCOMPARE(CDXConfig::getMenu("1")->title(), QString::fromUtf8("编辑"));

    // Submenus by their title and by the id of each of their rows.
    QMenu* toolBars = CDXConfig::getMenu(QString::fromUtf8("工具栏"));
    // A submenu is registered under its title and also under the id of each of its rows, so all
    // these keys give one pointer.
    QVERIFY(toolBars);
    for (const char* id : {"9027", "9028", "9029", "9272", "9037"})
        QCOMPARE(CDXConfig::getMenu(QLatin1String(id)), toolBars);
    QMenu* order = CDXConfig::getMenu(QString::fromUtf8("图形叠放次序"));
    // Two titles must not lead to one menu, or the comparisons with row ids would prove nothing.
    QVERIFY(order && order != toolBars);
    QCOMPARE(CDXConfig::getMenu("9062"), order);
    QCOMPARE(CDXConfig::getMenu("9097"), CDXConfig::getMenu(QString::fromUtf8("合并拆分")));

    // Separators, checkable rows and texts as the tables give them.
    QMenu* view = CDXConfig::getMenu("2");
    QVERIFY(view->actions().at(2)->isSeparator());
    for (int id : {9021, 9027, 9028, 9029, 9272})
        QVERIFY2(CDXConfig::getAction(id)->isCheckable() && CDXConfig::getAction(id)->isChecked(), qPrintable(QString::number(id)));
    // The document's switches, once its first refresh has run.
    QCOMPARE(CDXConfig::getAction(9023)->isChecked(), CDXDraTypesetArea::m_bShowHorzRuler);
    QCOMPARE(CDXConfig::getAction(9024)->isChecked(), CDXDraTypesetArea::m_bShowVertRuler);
    QVERIFY(CDXConfig::getAction(9025)->isCheckable() && !CDXConfig::getAction(9025)->isChecked());
    QVERIFY(!CDXConfig::getAction(9026)->isCheckable());
    // Qt shows what follows the tab in a menu text as the shortcut column.
    QCOMPARE(CDXConfig::getAction(9013)->text(), QString::fromUtf8("复制(&C)\tCtrl+C"));
    QCOMPARE(CDXConfig::getAction(9020)->shortcut(), QKeySequence(Qt::Key_F3));
    // An application-wide shortcut also works while another window of the program is active.
    QCOMPARE(CDXConfig::getAction(9005)->shortcutContext(), Qt::ApplicationShortcut);
    // The recent-file row stands alone while there is no recent file.
    QVERIFY(CDXConfig::getAction(9009)->isVisible());
}

void tst_MainWindow::menuImages_data()
{
    // The menu items that show an image; every other item shows none, though
    // its row names one. Delete shares the image of the context menu's delete.
    static const QSet<QString> shown = {
        "MenuFileNew", "MenuFileOpen", "MenuFileSave", "MenuFilePreviewAndPrint", "MenuEditUndo", "MenuEditRedo",
        "MenuEditCopy", "MenuEditCut", "MenuEditPaste", "MenuEditScreenShot", "MenuEditDelete",
        "MenuTypesetInsertGraphTextBox", "MenuTypesetInsertGraphBox", "MenuTypesetInsertTextBox",
        "MenuGraphicsGraphicsProperties", "MenuGraphicsTextWrapping", "MenuGraphicsSuperLink",
        "MenuGraphicsRotaryGraphics", "MenuGraphicsInsertClassificationResources", "MenuGraphicsInsertPicture",
        "MenuGraphicsInsertChart", "MenuGraphicsEnableLinkedKeyPoints", "MenuGraphicsEnableHotLinkedKeyPoints",
        "MenuTableInsertTable", "MenuTableSlashHeader", "MenuTableProperties", "MenuTableInsertRowTop",
        "MenuTableInsertRowBottom", "MenuTableInsertColumnLeft", "MenuTableInsertColumnRight",
        "MenuTableDeleteRow", "MenuTableDeleteColumn", "MenuTableMergeCell", "MenuTableSplitCell"};
    // One row for each table entry that has an id and names an icon, so an entry added to the
    // tables is tested without a change here.
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("hasImage");
    // A std::function captured by reference, because the lambda has to call itself for submenus.
    std::function<void(const DXUI::MenuActionStruct*, int)> addRows = [&](const DXUI::MenuActionStruct* rows,
                                                                          int count) {
        for (int i = 0; i < count; ++i) {
            // The submenu's rows are added first, and then the row that opens it is judged like
            // any other.
            if (rows[i].subMenu)
                addRows(rows[i].subMenu, rows[i].subMenuCount);
            // Rows with a negative id or without an icon name have nothing to look up in the image
            // test.
            if (rows[i].id < 0 || rows[i].icon.isEmpty())
                continue;
            // Takes what stands after the last slash and before the first dot, so a path ending in
            // "/MenuEditCopy.png" gives "MenuEditCopy".
            const QString name = rows[i].icon.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
            // The tag is the id, a space and the image name. menuImages cuts the name out of the
            // tag again, so this form must stay as it is.
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(rows[i].id).arg(name)))
                << rows[i].id << shown.contains(name);
        }
    };
    for (const DXUI::MenuStruct& menu : DXUI::menus)
        addRows(menu.actions, menu.actionCount);
}

void tst_MainWindow::menuImages()
{
    QFETCH(int, id);
    QFETCH(bool, hasImage);
    // The action is looked up by id in the window that was built, so this tests the finished menu
    // and not the table.
    const QIcon icon = CDXConfig::getAction(id)->icon();
    QCOMPARE(!icon.isNull(), hasImage);
    // The file checks below make sense for a shown image alone.
    if (!hasImage)
        return;
    // Drawn at both sizes: the image and its "@2x" twin.
    const QString file = QStringLiteral(":/DravixCore/images/%1").arg(QString::fromLatin1(QTest::currentDataTag()).section(' ', 1));
    // Both files are loaded directly, as an icon would scale one of them without a word if the
    // other were missing. The twin has twice the side: 32 for 16.
    QCOMPARE(QImage(file + QStringLiteral(".png")).size(), QSize(16, 16));
    QCOMPARE(QImage(file + QStringLiteral("@2x.png")).size(), QSize(32, 32));
    QCOMPARE(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
}

// The order of the bars in the list is fixed: 0 and 1 share the upper row, 2 and 3 the lower one.
void tst_MainWindow::toolBarsInTwoRows()
{
    m_hosted->host->show();
    // Positions are meaningful after the window has been laid out, hence the wait.
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    const QList<QToolBar*>& bars = m_hosted->window->toolBars();
    QCOMPARE(bars.size(), 4);
    const int ids[] = {9027, 9028, 9029, 9272};
    for (int i = 0; i < 4; ++i) {
        auto* bar = qobject_cast<CToolBar*>(bars.at(i));
        QVERIFY(bar);
        QCOMPARE(bar->getToolBarId(), ids[i]);
        // Each bar must be found under the same id as the menu entry that shows and hides it.
        QCOMPARE(CDXConfig::getToolBar(ids[i]), bar);
        QCOMPARE(m_hosted->window->toolBarArea(bar), Qt::TopToolBarArea);
    }
    // The break before the third bar is what starts the second row.
    QVERIFY(m_hosted->window->toolBarBreak(bars.at(2)));
    QCOMPARE(bars.at(0)->y(), bars.at(1)->y());
    QCOMPARE(bars.at(2)->y(), bars.at(3)->y());
    QVERIFY2(bars.at(0)->y() < bars.at(2)->y(), "standard and formatting above drawing and line property");
    QVERIFY(bars.at(1)->x() > bars.at(0)->x());
    // A button whose picture is missing shows the command's short name.
    for (QToolBar* bar : bars)
        for (QAction* action : bar->actions()) {
            // Left out are separators, buttons that have a picture, and actions that hold a widget
            // such as a combo box.
            if (action->isSeparator() || !action->icon().pixmap(16, 16).isNull() || qobject_cast<QWidgetAction*>(action))
                continue;
            // The name must be free of the mnemonic mark, the bracket, the shortcut after the tab
            // and trailing dots. From "复制(&C)\tCtrl+C" that leaves "复制".
            const QString name = action->iconText();
            QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('&')) && !name.contains(QLatin1Char('\t'))
                         && !name.contains(QLatin1Char('(')) && !name.endsWith(QLatin1String("...")),
                     qPrintable(action->text() + QStringLiteral(": ") + name));
        }
    // This fixed example is checked just when the picture is missing. With a picture the button
    // shows no text to compare.
    if (QAction* save = CDXConfig::getAction(9005); save && save->icon().pixmap(16, 16).isNull())
        QCOMPARE(save->iconText(), QString::fromUtf8("保存"));
}

// Checks the state right after start: one unmodified page, with its tab bar hidden.
void tst_MainWindow::firstDocumentAndTabWidth()
{
    CDXEditorTab* tabs = m_hosted->tabs();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QString::fromUtf8("未命名1"));
    QVERIFY(m_hosted->root());
    QVERIFY2(!m_hosted->root()->IsModified(), "the first document is not modified");
    QVERIFY2(tabs->tabBar()->isHidden(), "one page: no tab bar");
    m_hosted->host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    // Two widths show that the 154 pixels beside the tabs are fixed and not a share of the window:
    // 1000 gives 846 and 1210 gives 1056.
    for (int width : {1000, 1210}) {
        m_hosted->window->resize(width, 700);
        QCOMPARE(tabs->width(), width - 154);
    }
    CDXDocument* view = tabs->currentDocument();
    QVERIFY(view);
    QCOMPARE(view->objectName(), QStringLiteral("docName"));
    // The view passes the focus on to the window, so the window receives the keys.
    QCOMPARE(view->focusProxy(), m_hosted->window);
}

// Pairs each command id with the text of the one call it has to make on the root. An empty text
// stands for no call.
void tst_MainWindow::actionsMakeTheirCalls_data()
{
    QTest::addColumn<int>("id");
    // Written as DXRootCall::toString gives it, with the name and the arguments in brackets.
    // Colours appear in decimal there: 4278190080 is 0xFF000000.
    QTest::addColumn<QString>("call");
    const struct
    {
        int id;
        const char* call;
    } rows[] = {
        {9008, "OnPageSetup()"},
        {9011, "OnUndo()"}, {9012, "OnRedo()"}, {9013, "OnCopy()"}, {9014, "OnCut()"}, {9015, "OnPaste()"},
        {9016, "OnDelete()"}, {9017, "OnSelectAll()"}, {9018, "OnEditCopyRectPicture()"}, {9019, "OnEditFind()"},
        {9020, "OnEditContinue(false)"}, {9022, "ViewParaMark(-1)"}, {9023, "ViewRulerHorz(-1)"},
        {9024, "ViewRulerVert(-1)"}, {9026, "OnZoom()"},
        {9038, "OnFontDialog()"}, {9039, "OnParaDialog()"}, {9040, "ItemSignAndNumber()"},
        {9041, "MultiLevelNumber()"}, {9042, "InsertContent(true)"}, {9043, "ColumnTypeset()"},
        {9044, "InsertSeparator()"}, {9045, "InsertPageNumber()"}, {9046, "OnDrawObject(993)"},
        {9047, "OnDrawObject(997)"}, {9048, "OnDrawObject(990)"}, {9049, "OnDrawObject(989)"},
        {9050, "OptionMathMode(-1)"},
        {9051, "OnObjectProperty()"}, {9052, "OnObjectTextRalation()"}, {9053, "OnPropertyHyperlink()"},
        {9054, "OnDrawObjectRotate()"}, {9055, "OnDrawObjectGroup()"}, {9056, "OnDrawObjectGroupCancel()"},
        {9057, "ObjectOrder(1)"}, {9058, "ObjectOrder(2)"}, {9059, "ObjectOrder(3)"}, {9060, "ObjectOrder(4)"},
        {9061, "ChangeObjectTextRalation(64)"}, {9062, "ChangeObjectTextRalation(128)"},
        {9063, "OnDrawObjectAlignLeft()"}, {9064, "OnDrawObjectAlignCenter()"}, {9065, "OnDrawObjectAlignRight()"},
        {9066, "OnDrawObjectAlignTop()"}, {9067, "OnDrawObjectAlignMiddle()"}, {9068, "OnDrawObjectAlignBottom()"},
        {9069, "OnDrawObjectAverageHorz()"}, {9070, "OnDrawObjectAverageVert()"},
        {9071, "ImageRotateFlip(0)"}, {9072, "ImageRotateFlip(1)"}, {9073, "ImageRotateFlip(2)"},
        {9074, "ImageRotateFlip(3)"}, {9075, "ImageRotateFlip(4)"}, {9076, "OnDrawObjectSaveAsPicture()"},
        {9077, "SaveAsDrawObjectGroup()"}, {9078, "InsertFileObject()"}, {9079, "InsertDiskResource(-1)"},
        {9080, "OnDrawObject(994)"}, {9081, "OnDrawObject(995)"}, {9082, "OnDrawObject(988)"},
        {9083, "HotPointMove()"}, {9084, "OptionKeyPointMode(-1)"}, {9085, "OptionHotJoinMode(-1)"},
        {9086, "OnOptionDrawObject()"},
        {9087, "TableInsertTable()"}, {9088, "TableBiasHead()"}, {9089, "TableCellProperty()"},
        {9090, "TableInsertRow(true)"}, {9091, "TableInsertRow(false)"}, {9092, "TableInsertCol(true)"},
        {9093, "TableInsertCol(false)"}, {9094, "TableDeleteRow()"}, {9095, "TableDeleteCol()"},
        {9096, "TableMergeCell()"}, {9097, "TableSplitCell()"},
        {9098, "SlideSwitchPage()"}, {9102, "phicsWorldStart()"}, {9103, "phicsWorldEnd()"},
        {9104, "phicsWorldArtilleryFire()"},
        // The tool bars' own actions.
        {9214, "OnFont(3,,0,4278190080)"}, {9215, "OnFont(4,,0,4278190080)"}, {9218, "OnPara(0)"},
        {9219, "OnPara(1)"}, {9220, "OnPara(2)"}, {9221, "OnPara(3)"}, {9222, "OnMoveObject()"},
        {9223, "OnMoveObjectHorz()"}, {9224, "OnMoveObjectVert()"}, {9225, "OnMousePickPointOrLine()"},
        {9226, "DrawobjectRectSelect()"}, {9227, "OnSelectPlusMode()"}, {9228, "OnSelectMinusMode()"},
        {9231, "OptionInsertObjectContinue(-1)"}, {9235, "OnDrawObject(987)"}, {9244, "OnDrawObject(998)"},
        // Shown, but bound to nothing.
        {9239, ""}, {9210, ""}, {9217, ""},
    };
    // The id is the tag of the row, so a single command can be run by its number.
    for (const auto& row : rows)
        QTest::newRow(QByteArray::number(row.id).constData()) << row.id << QString::fromLatin1(row.call);
}

// Triggers the action twice, first with a document and then without one. The hook records what
// would reach the root.
void tst_MainWindow::actionsMakeTheirCalls()
{
    QFETCH(int, id);
    QFETCH(QString, call);
    m_hosted->window->SetRootCallHook([this](const DXRootCall& c) { m_calls << c.toString(); });
    CDXAction* action = CDXConfig::getAction(id);
    QVERIFY2(action, "every command has its action");
    // The state of a new document disables many commands, so the action is enabled by hand. The
    // binding is under test here, not the state.
    action->setEnabled(true);
    action->trigger();
    // An empty text has to become an empty list. QStringList{call} would hold one empty string and
    // so expect a call.
    QCOMPARE(m_calls, call.isEmpty() ? QStringList() : QStringList{call});

    // Without a document the same action reaches nothing.
    m_calls.clear();
    // With its one page removed, the window has no root to call.
    m_hosted->tabs()->removeCurrentPage();
    // Enabled again, since losing the document may have changed the state.
    action->setEnabled(true);
    action->trigger();
    QVERIFY(m_calls.isEmpty());
}

void tst_MainWindow::toolBarEntriesShowAndHide()
{
    // isVisible is true for a bar when its window is shown as well, so the host has to be on the
    // screen.
    m_hosted->host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    // The hook is here to prove the opposite: showing or hiding a bar must not call the root.
    m_hosted->window->SetRootCallHook([this](const DXRootCall& c) { m_calls << c.toString(); });
    for (int id : {9027, 9028, 9029, 9272}) {
        CToolBar* bar = CDXConfig::getToolBar(id);
        CDXAction* entry = CDXConfig::getAction(id);
        QCOMPARE(entry->m_nHandlerKind, int(CDXAction::ToolBarHandler));
        // The entries start checked, as menusFromTheTables verifies, so the first trigger hides
        // the bar and the second shows it again.
        entry->trigger();
        QVERIFY2(!entry->isChecked() && bar->isHidden(), "unchecking hides the bar");
        entry->trigger();
        QVERIFY2(entry->isChecked() && bar->isVisible(), "checking shows it again");
    }
    QVERIFY2(m_calls.isEmpty(), "no command runs");
}

void tst_MainWindow::undoAndRedoHaveBothShortcuts()
{
    // The lists are compared with their order. The first shortcut is the one that
    // QAction::shortcut gives and a menu shows.
    QCOMPARE(CDXConfig::getAction(9011)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}));
    QCOMPARE(CDXConfig::getAction(9012)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Backspace)}));
    CDXToolBarManager* bars = m_hosted->window->toolBarManager();
    // Numbers 7 and 0 lead to the same bar, and loading 7 again must also succeed.
    QCOMPARE(bars->getToolBar(7), bars->getToolBar(0));
    QVERIFY(bars->LoadToolBar(7, m_hosted->window));
    // The font box lists each family once.
    QFontComboBox* families = bars->fontNameCombo();
    QStringList names;
    for (int i = 0; i < families->count(); ++i)
        names << families->itemText(i);
    // removeDuplicates returns how many names it took out, so 0 means that all were different.
    QCOMPARE(names.removeDuplicates(), 0);
    QVERIFY(!families->isEditable());
}

void tst_MainWindow::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("calls");
    const int ctrl = int(Qt::ControlModifier);
    // The modifier keys go down first; they reach OnKey as well.
    const QString control = QStringLiteral("OnKey(%1)").arg(int(Qt::Key_Control));
    // Shift is listed before Control in the expected calls because QTest presses the modifiers in
    // that order.
    const QString shift = QStringLiteral("OnKey(%1)").arg(int(Qt::Key_Shift));
    // A drawing shortcut does not use up the key: the draw call comes first and OnKey with the
    // plain key code follows, here 91 for the bracket.
    QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << ctrl << QString()
                            << QStringList{control, "OnDrawObject(1203)", "OnKey(91)"};
    QTest::newRow("Ctrl+Shift+[") << int(Qt::Key_BracketLeft) << (ctrl | int(Qt::ShiftModifier)) << QString()
                                  << QStringList{shift, control, "OnDrawObject(1204)", "OnKey(91)"};
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << ctrl << QString()
                            << QStringList{control, "OnDrawObject(1101)", "OnKey(82)"};
    // Without a drawing shortcut the letter still goes to OnKey, and no character is typed.
    QTest::newRow("Ctrl without a shortcut") << int(Qt::Key_Q) << ctrl << QString() << QStringList{control, "OnKey(81)"};
    // Each of these keys makes one OnKey call with its own code. Space carries a text as well, but
    // goes to OnKey and not to OnChar.
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_Delete), int(Qt::Key_Backspace), int(Qt::Key_Return),
                    int(Qt::Key_Enter), int(Qt::Key_Space), int(Qt::Key_Home), int(Qt::Key_End), int(Qt::Key_Left),
                    int(Qt::Key_Up), int(Qt::Key_Right), int(Qt::Key_Down), int(Qt::Key_Shift), int(Qt::Key_Control)})
        QTest::newRow(qPrintable(QStringLiteral("special %1").arg(key, 0, 16)))
            << key << 0 << (key == Qt::Key_Space ? QStringLiteral(" ") : QString())
            << QStringList{QStringLiteral("OnKey(%1)").arg(key)};
    // 16777217 is the value of Qt::Key_Tab. The tab character in the text is not passed to OnChar.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << QStringLiteral("\t") << QStringList{"OnKey(16777217)"};
    // F5 and Page Up have no text and make no call on the root.
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << QString() << QStringList();
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << QString() << QStringList();
    // U+3000 is the wide space. As text made of white space alone it is dropped, unlike the Space
    // key above.
    QTest::newRow("white space only") << int(Qt::Key_unknown) << 0 << QString(QChar(0x3000)) << QStringList();
    QTest::newRow("a letter") << int(Qt::Key_A) << 0 << QStringLiteral("a") << QStringList{"OnChar(a)"};
    // The key code is the code point of the character. What counts for the call is the text.
    QTest::newRow("Chinese") << 0x4E2D << 0 << QString::fromUtf8("中") << QStringList{"OnChar(中)"};
}

void tst_MainWindow::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QStringList, calls);
    m_hosted->host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    m_hosted->window->SetRootCallHook([this](const DXRootCall& c) { m_calls << c.toString(); });
    // The event goes straight to the window, so the test does not depend on where the focus is.
    QTest::sendKeyEvent(QTest::Press, m_hosted->window, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    // Compared before the release, so the expected lists hold the calls of the press alone.
    QVERIFY2(m_calls == calls, qPrintable(m_calls.join(' ')));
    QTest::sendKeyEvent(QTest::Release, m_hosted->window, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
}

void tst_MainWindow::tabKeepsTheFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0;
    // Qt turns Shift+Tab from the keyboard into Key_Backtab. The third row covers the plain Tab
    // key with Shift held.
    QTest::newRow("Shift+Tab as the keyboard reports it") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("Tab with Shift") << int(Qt::Key_Tab) << int(Qt::ShiftModifier);
}

// Beside another widget of the host, Tab with or without Shift stays in
// the document and indents there.
void tst_MainWindow::tabKeepsTheFocus()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QWidget* host = m_hosted->host.get();
    // Gives Tab a place to go: without a second widget that accepts the focus, the test would pass
    // even if Tab moved it. The host owns the widget.
    auto* other = new QLineEdit(host);
    other->move(0, 690);
    host->show();
    QApplication::setActiveWindow(host);
    QVERIFY(QTest::qWaitForWindowActive(host));
    m_hosted->window->setFocus();
    // Taken from the application and not assumed to be the window, so that the same widget can be
    // compared after the key.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(m_hosted->window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY2(QApplication::focusWidget() == focused && !other->hasFocus(), "the focus moved to another widget");
    // All three rows expect four spaces at the start of the text, so Shift does not turn the
    // indent round.
    QCOMPARE(m_hosted->root()->GetRootTextArea()->m_strText.left(4), QStringLiteral("    "));
}

void tst_MainWindow::ctrlZUndoesThroughTheMenu()
{
    // The keys have to find the menu's shortcuts, and for that the window must be active.
    m_hosted->host->show();
    QApplication::setActiveWindow(m_hosted->host.get());
    QVERIFY(QTest::qWaitForWindowActive(m_hosted->host.get()));
    m_hosted->type(QStringLiteral("ab"));
    CDXTypesetArea* text = m_hosted->root()->GetRootTextArea();
    QCOMPARE(text->m_strText.left(2), QStringLiteral("ab"));
    QTest::keyClick(m_hosted->window, Qt::Key_Z, Qt::ControlModifier);
    // One undo takes back the last typed character, since each is a step of its own. It is enough
    // that the text no longer begins with both.
    QVERIFY2(!text->m_strText.startsWith(QLatin1String("ab")), qPrintable(text->m_strText));
    QTest::keyClick(m_hosted->window, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(text->m_strText.startsWith(QLatin1String("ab")));
}

void tst_MainWindow::shortcutsWorkFromAnotherWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("call");
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("menu: Ctrl+Z") << int(Qt::Key_Z) << ctrl << "OnUndo()";
    // This shortcut belongs to the same action as Ctrl+Z, so both rows expect the same call.
    QTest::newRow("bar: Alt+Backspace") << int(Qt::Key_Backspace) << int(Qt::AltModifier) << "OnUndo()";
    QTest::newRow("bar: Ctrl+B") << int(Qt::Key_B) << ctrl << "OnFont(3,,0,4278190080)";
    QTest::newRow("bar: Ctrl+I") << int(Qt::Key_I) << ctrl << "OnFont(4,,0,4278190080)";
    QTest::newRow("bar: Ctrl+J") << int(Qt::Key_J) << ctrl << "OptionHotJoinMode(-1)";
    QTest::newRow("bar: Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "OnDrawObject(994)";
}

// A torn-off bar or another window of the program has the focus: the
// window's menu and tool-bar keys still run their commands.
void tst_MainWindow::shortcutsWorkFromAnotherWindow()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, call);
    m_hosted->host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    // A separate top-level window that handles no keys itself, so a call on the root can come from
    // the shortcuts alone.
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.resize(200, 100);
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.setFocus();
    // A disabled action ignores its shortcut. These are the ids behind the rows of the table,
    // enabled without regard to the document.
    for (int id : {9011, 9214, 9215, 9085, 9080})
        CDXConfig::getAction(id)->setEnabled(true);
    m_hosted->window->SetRootCallHook([this](const DXRootCall& c) { m_calls << c.toString(); });
    QTest::keyClick(&other, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The whole list is compared, so a key that ran its command twice would fail too.
    QCOMPARE(m_calls, QStringList{call});
}

// A commit of several characters has to arrive as one OnChar for each, in order. The event is sent
// directly, so the window need not be shown.
void tst_MainWindow::inputMethodCommit()
{
    m_hosted->window->SetRootCallHook([this](const DXRootCall& c) { m_calls << c.toString(); });
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("数学课"));
    QApplication::sendEvent(m_hosted->window, &commit);
    QCOMPARE(m_calls, (QStringList{QString::fromUtf8("OnChar(数)"), QString::fromUtf8("OnChar(学)"),
                                   QString::fromUtf8("OnChar(课)")}));
    // An event that is not accepted would count as unhandled.
    QVERIFY(commit.isAccepted());
}

namespace {

// Pixels of the view that the screen shows otherwise than the view draws
// them now: what an edit changed and nothing repainted.
int staleOnScreen(QWidget* top, QWidget* view)
{
    // Gives updates that are already asked for the time to reach the screen, so that what is left
    // over is really missing a repaint.
    QTest::qWait(50);
    // Reads the pixels as the screen has them, without asking the widgets to paint.
    const QImage screen = top->windowHandle()->screen()->grabWindow(top->winId()).toImage();
    // grab paints the view anew. Its image is brought to the format of the screen's image so that
    // equal colours give equal pixel values.
    const QImage fresh = view->grab().toImage().convertToFormat(screen.format());
    // The view is a part of the window, so its pixel (0, 0) lies at this offset in the screen
    // image.
    const QPoint at = view->mapTo(top, QPoint(0, 0));
    int stale = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (screen.rect().contains(at + QPoint(x, y)) && screen.pixel(at + QPoint(x, y)) != fresh.pixel(x, y))
                ++stale;
    // Pixels of the view that fall outside the screen image are not counted, so 0 means that every
    // compared pixel agrees.
    return stale;
}

} // namespace

// A key typed at the start of a chemical equation moves its words on
// beyond the square around the caret; the screen shows that at once.
void tst_MainWindow::typingShowsWhatItMoves()
{
    QWidget* host = m_hosted->host.get();
    host->show();
    QApplication::setActiveWindow(host);
    QVERIFY(QTest::qWaitForWindowActive(host));
    CDXDocument* view = m_hosted->window->currentDocument();
    QVERIFY(view);
    m_hosted->root()->OnDrawObject(4600);
    // The mouse goes to the native window and not to the view, so the positions are mapped to the
    // host first.
    QWindow* handle = host->windowHandle();
    const QPoint from = view->mapTo(host, QPoint(120, 120));
    const QPoint to = view->mapTo(host, QPoint(380, 160));
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, to);
    QTest::qWait(50);
    QTest::keyClicks(m_hosted->window, QStringLiteral("2H2+O2=2H2O"));
    // The caret has to stand before the first word, so that the next character pushes all the
    // others along.
    QTest::keyClick(m_hosted->window, Qt::Key_Home);
    QTest::qWait(50);
    // The screen must agree before the edit. Otherwise the check after it could count differences
    // that were there already.
    QCOMPARE(staleOnScreen(host, view), 0);
    QTest::keyClicks(m_hosted->window, QStringLiteral("4"));
    QVERIFY2(staleOnScreen(host, view) == 0, "the equation's words move on at once");
}

namespace {

// What the Formatting bar shows: family, size, bold and the font colour.
struct BarFormat
{
    QString family;
    // In points, as the item data of the size box has it.
    double size;
    bool bold;
    QRgb colour;
    // Serves the failure messages. A bold red in 10.5 points reads as the family followed by
    // "10.5pt bold #ffcc0000".
    QString toString() const
    {
        return QStringLiteral("%1 %2pt%3 #%4")
            .arg(family)
            .arg(size)
            .arg(bold ? QStringLiteral(" bold") : QString())
            .arg(colour, 8, 16, QLatin1Char('0'));
    }
    // The sizes are compared exactly. That holds because they come from the item data, and 10.5
    // has an exact binary form.
    bool operator==(const BarFormat& o) const
    {
        return family == o.family && size == o.size && bold == o.bold && colour == o.colour;
    }
};

BarFormat shownFormat()
{
    // The bar's widgets are found by id. Without a colour button the colour is 0, which is
    // transparent and matches none of the expected formats.
    auto* colour = qobject_cast<CMyToolButtonColor*>(CDXConfig::getToolButton(9217));
    return {CDXConfig::getCombo(9212)->currentText(), CDXConfig::getCombo(9213)->currentData().toDouble(),
            CDXConfig::getAction(9214)->isChecked(), colour ? colour->getColor().rgba() : 0u};
}

} // namespace

// Text in two formats, set with the Formatting bar's own controls: as the
// caret moves through it, and after an edit, the bar shows the format at
// the caret, its colour too, without the colour button picking anything.
void tst_MainWindow::formattingBarFollowsTheCaret()
{
    QWidget* host = m_hosted->host.get();
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    CDXMainWindow* window = m_hosted->window;
    auto* family = CDXConfig::getCombo(9212);
    auto* size = CDXConfig::getCombo(9213);
    auto* colour = qobject_cast<CMyToolButtonColor*>(CDXConfig::getToolButton(9217));
    QVERIFY(family && size && colour && CDXConfig::getAction(9214));
    // findData gives -1 for a size that is not in the box, and the index is used further down.
    const int small = size->findData(10.5);
    QVERIFY2(small >= 0, "the size box lists 10.5 points");

    QTest::keyClicks(window, QStringLiteral("ab"));
    // The format of a new document is read and not assumed, apart from its black colour and
    // missing bold.
    const BarFormat plain = shownFormat();
    QCOMPARE(plain.colour, QRgb(0xff000000));
    QVERIFY(!plain.bold);

    family->setCurrentText(TestFonts::latin());
    // Setting the text or index in code does not emit textActivated, which stands for a choice by
    // the user. It is emitted by hand so that the bar applies the value.
    emit family->textActivated(family->currentText());
    size->setCurrentIndex(small);
    emit size->textActivated(size->currentText());
    CDXConfig::getAction(9214)->trigger();
    colour->SetColor(0xffcc0000); // a pick in the palette
    // Typed after the controls were used, so "ab" keeps the old format and "cd" has the new one.
    QTest::keyClicks(window, QStringLiteral("cd"));
    const BarFormat styled{TestFonts::latin(), 10.5, true, 0xffcc0000};
    QVERIFY2(shownFormat() == styled, qPrintable(shownFormat().toString()));

    // Set up after the one intended pick. From here on the colour button may change what it shows
    // but must not report a pick.
    QSignalSpy picks(colour, &CMyToolButtonColor::currColorChange);
    struct Step
    {
        Qt::Key key;
        BarFormat format;
    };
    // Returns an empty text when the bar shows the expected format, and otherwise what it shows.
    // The check stays in the loop, where a failure can leave the test.
    auto press = [&](const Step& step) {
        QTest::keyClick(window, step.key);
        return shownFormat() == step.format
            ? QString()
            : QStringLiteral("after key %1: %2, not %3")
                  .arg(int(step.key), 0, 16)
                  .arg(shownFormat().toString(), step.format.toString());
    };
    // In "abcd" the format comes from the character before the caret. The caret goes 4, 3 (after
    // c, styled), 2 (after b, plain), 4, 0, 1, 4. At 0 nothing stands before it, and the first
    // character counts.
    const Step moves[] = {{Qt::Key_Left, styled}, {Qt::Key_Left, plain}, {Qt::Key_End, styled},
                          {Qt::Key_Home, plain},  {Qt::Key_Right, plain}, {Qt::Key_End, styled}};
    // Where the caret stands at the start and at the end of the text, for
    // clicks there.
    QPoint start, end;
    for (const Step& step : moves) {
        const QString wrong = press(step);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The places for the clicks are taken from the caret itself, so they fit whatever font and
        // size are in use.
        const QPoint at = m_hosted->root()->GetCaret()->geometry().center();
        if (step.key == Qt::Key_Home)
            start = at;
        else if (step.key == Qt::Key_End)
            end = at;
    }
    CDXDocument* view = window->currentDocument();
    // Placing the caret with the mouse has to refresh the bar just as the keys do.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, start);
    QVERIFY2(shownFormat() == plain, qPrintable(shownFormat().toString()));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, end);
    QVERIFY2(shownFormat() == styled, qPrintable(shownFormat().toString()));
    // The caret stands at the end. The first Backspace removes d and leaves it after c, still
    // styled. The second removes c and leaves it after b, plain.
    for (const Step& step : {Step{Qt::Key_Backspace, styled}, Step{Qt::Key_Backspace, plain}}) {
        const QString wrong = press(step);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    QCOMPARE(picks.count(), 0);
    // Both styled characters are gone, and the paragraph end follows "ab" directly.
    QCOMPARE(m_hosted->root()->GetRootTextArea()->m_strText.left(3), QStringLiteral("ab\r"));
}

namespace {

using Setup = std::function<void(CDXDraTypesetArea*)>;
using States = QMap<int, bool>;

// A geometry object of the factory floating in front of the text.
CGeometryObject* place(CDXDraTypesetArea* root, int id, int x)
{
    // The factory returns a base pointer, and the members set below belong to CGeometryObject.
    auto* o = dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id));
    Q_ASSERT(o);
    o->m_nAnchorLine = -1;
    o->m_nX = x;
    o->m_nY = 1000;
    o->m_nWidth = o->m_nHeight = 500;
    o->m_pParent = root;
    // The relation and the list have to agree: 0x40 is stored in the object and is also the key of
    // the list it is added to.
    o->m_byTextRelation = 0x40;
    root->GetObjectList(0x40)->append(o);
    // Called last, when position, size and parent are set.
    o->InitPt1();
    return o;
}

void selectObjects(CDXDraTypesetArea* root, int count)
{
    QVector<CGeometryObject*> objects;
    // The objects are 500 wide and begin at 1000, 3000 and 5000, so they do not overlap.
    for (int i = 0; i < count; ++i)
        objects << place(root, 100, 1000 + 2000 * i);
    // The first object has the focus alone, and the others then join it in the temporary group.
    // The tests pass a count of 2 or 3.
    root->m_pFocusDrawObject = objects.first();
    for (int i = 1; i < count; ++i)
        root->AddTempComboObj(objects.at(i), true);
    // From here the group has the focus, as after a selection of several objects.
    root->m_pFocusDrawObject = root->m_pTempCombo;
}

} // namespace

// Lets a std::function travel in a test data column. The macro specialises a Qt template, so it
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

void tst_MainWindow::framedStates_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<States>("states");
    // Each row lists the ids that matter for its case. Other actions are not looked at.
    QTest::newRow("new document") << Setup([](CDXDraTypesetArea*) {})
                                  << States{{9011, false}, {9012, false}, {9013, false}, {9014, false},
                                            {9015, true},  {9016, true},  {9055, false}, {9079, false},
                                            {9087, true},  {9090, false}, {9038, true}};
    // With text selected, copy, cut and the hyperlink become possible, and typing the three
    // characters has given undo a step.
    QTest::newRow("a selection") << Setup([](CDXDraTypesetArea* r) {
        for (QChar c : QStringLiteral("abc"))
            r->OnChar(c);
        r->OnSelectAll();
    }) << States{{9011, true}, {9013, true}, {9014, true}, {9053, true}, {9038, true}};
    // Two objects can be grouped and aligned, but spreading them evenly (9069 and 9070) needs a
    // third, as the next row shows.
    QTest::newRow("two selected objects") << Setup([](CDXDraTypesetArea* r) { selectObjects(r, 2); })
                                          << States{{9055, true},  {9063, true},  {9068, true}, {9069, false},
                                                    {9070, false}, {9014, true},  {9038, false}};
    QTest::newRow("three selected objects") << Setup([](CDXDraTypesetArea* r) { selectObjects(r, 3); })
                                            << States{{9055, true}, {9063, true}, {9069, true}, {9070, true}};
}

void tst_MainWindow::framedStates()
{
    QFETCH(Setup, setup);
    QFETCH(States, states);
    CDXDraTypesetArea* root = m_hosted->root();
    setup(root);
    // OnIdle carries the document's state over to the actions. The setup changed the document
    // directly, so without this call the old states would be compared.
    root->OnIdle();
    for (auto it = states.cbegin(); it != states.cend(); ++it)
        QVERIFY2(CDXConfig::getAction(it.key())->isEnabled() == it.value(),
                 qPrintable(QStringLiteral("%1 should be %2").arg(it.key()).arg(it.value() ? "enabled" : "disabled")));
    // The window's own commands keep what they had.
    QVERIFY(CDXConfig::getAction(9000)->isEnabled());
    QVERIFY(CDXConfig::getAction(9022)->isChecked() == CDXDraTypesetArea::m_bShowParaMark);
}

void tst_MainWindow::tableCommandsRefreshTheStates_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("selectTwoCells");
    // Inserting needs no table beforehand, so this command starts from the new document.
    QTest::newRow("insert table") << 9087 << false;
    // These commands need just the caret in a cell. Merging has its own row because it needs two
    // selected cells.
    for (int id : {9090, 9091, 9092, 9093, 9094, 9095, 9097, 9088})
        QTest::newRow(qPrintable(QString::number(id))) << id << false;
    QTest::newRow("merge") << 9096 << true;
}

// A table command leaves the window's states as its undo step left them,
// without waiting for the next key or click.
void tst_MainWindow::tableCommandsRefreshTheStates()
{
    QFETCH(int, command);
    QFETCH(bool, selectTwoCells);
    CDXDraTypesetArea* root = m_hosted->root();
    CDXAction* undo = CDXConfig::getAction(9011);
    if (command != 9087) {
        // The table is made through the root and not through action 9087, so the command under
        // test is the first action to be triggered.
        root->TableInsertTable();
        CTable* row = root->IsTableLine(1);
        QVERIFY(row);
        if (selectTwoCells) {
            // A start of 0 and a count of 2 select the first two cells of the row.
            row->m_nSelStart = 0;
            row->m_nSelCount = 2;
            // The root must also know which row holds the selection.
            root->m_pSelectTable = row;
        }
        // Drops the step that inserted the table. Undo then starts disabled, and its change can
        // come from the tested command alone.
        root->m_undoHistory.Clear();
    }
    // The states are refreshed here, before the command, and on purpose not after it: the command
    // has to bring them up to date itself.
    root->OnIdle();
    QVERIFY(!undo->isEnabled());
    CDXAction* action = CDXConfig::getAction(command);
    QVERIFY2(action->isEnabled(), "the command applies where the caret is");
    action->trigger();
    // The history is asked before the action, so a failure shows whether the step or the refresh
    // is missing.
    QVERIFY2(root->m_undoHistory.CanUndo(), "the command recorded its step");
    QVERIFY2(undo->isEnabled(), "undo follows the step at once");
    if (command == 9087)
        QVERIFY2(CDXConfig::getAction(9090)->isEnabled(), "the caret is in the new table");
}

void tst_MainWindow::undoAndRedoFollowTheReplay_data()
{
    // The two characters make two steps. For 9011, 9011, 9012 the steps in effect go 2, 1, 0, 1,
    // which leaves one to undo and one to redo.
    QTest::addColumn<QList<int>>("commands"); // menu commands after two typed characters
    QTest::addColumn<bool>("undo");
    QTest::addColumn<bool>("redo");
    QTest::newRow("one undo") << QList<int>{9011} << true << true;
    QTest::newRow("both undone") << QList<int>{9011, 9011} << false << true;
    QTest::newRow("one of two redone") << QList<int>{9011, 9011, 9012} << true << true;
    QTest::newRow("both redone") << QList<int>{9011, 9011, 9012, 9012} << true << false;
    QTest::newRow("the one undone redone") << QList<int>{9011, 9012} << true << false;
}

// Undo and Redo take their states from the step just replayed, without
// waiting for the next key or click.
void tst_MainWindow::undoAndRedoFollowTheReplay()
{
    QFETCH(QList<int>, commands);
    QFETCH(bool, undo);
    QFETCH(bool, redo);
    CDXDraTypesetArea* root = m_hosted->root();
    m_hosted->type(QStringLiteral("ab"));
    // Brings the actions up to date after the typing. No such call follows the commands below.
    root->OnIdle();
    QVERIFY(CDXConfig::getAction(9011)->isEnabled());
    QVERIFY(!CDXConfig::getAction(9012)->isEnabled());
    for (int id : commands)
        CDXConfig::getAction(id)->trigger();
    // History and actions are compared with the same expected values, first the history and then
    // what the menu shows.
    QCOMPARE(root->m_undoHistory.CanUndo(), undo);
    QCOMPARE(root->m_undoHistory.CanRedo(), redo);
    QVERIFY2(CDXConfig::getAction(9011)->isEnabled() == undo, undo ? "undo is enabled" : "undo is disabled");
    QVERIFY2(CDXConfig::getAction(9012)->isEnabled() == redo, redo ? "redo is enabled" : "redo is disabled");
}

void tst_MainWindow::commandsWithoutTheirDialogAreDisabled()
{
    // The window that init built has seen all dialogs as available. It is dropped, and a new one
    // is built after the refusals are set.
    m_hosted.reset();
    m_dialogs->refused = {CDXCommandDialogs::About, CDXCommandDialogs::SlideShow, CDXCommandDialogs::Customise,
                          CDXCommandDialogs::Font};
    m_hosted.reset(new HostedWindow);
    m_hosted->root()->OnIdle();
    // The ids of the commands whose dialogs were refused. The second loop takes others that must
    // stay enabled, so that refusing one dialog does not disable its neighbours.
    for (int id : {9101, 9099, 9037, 9038})
        QVERIFY2(!CDXConfig::getAction(id)->isEnabled(), qPrintable(QString::number(id)));
    for (int id : {9100, 9098, 9039})
        QVERIFY2(CDXConfig::getAction(id)->isEnabled(), qPrintable(QString::number(id)));
}

void tst_MainWindow::aboutOpensTheCoreAboutBox()
{
    // The library's own dialogs: About comes through the non-waiting Show.
    m_hosted.reset();
    m_dialogs.reset();
    CDXCoreDialogs core;
    // This set of dialogs is a local variable, so it has to be uninstalled before the test
    // returns.
    CDXCommandDialogs::Install(&core);
    m_hosted.reset(new HostedWindow);
    m_hosted->root()->OnIdle();
    CDXAction* about = CDXConfig::getAction(9101);
    QVERIFY(about->isEnabled());
    about->trigger();
    // trigger has returned while the box is still open, so it can be looked for among the window's
    // children.
    const QList<CDXAboutDialog*> boxes = m_hosted->window->findChildren<CDXAboutDialog*>();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first()->isVisible());
    boxes.first()->close();
    QApplication::processEvents();
    // A deferred deletion is not carried out by processEvents here, so it is asked for by name.
    // Without it the closed box would still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(m_hosted->window->findChildren<CDXAboutDialog*>().isEmpty(), "the box goes when closed");
    // The window goes while the local dialogs still exist, and then they are uninstalled. cleanup
    // finds the pointers empty and has nothing left to do for them.
    m_hosted.reset();
    CDXCommandDialogs::Install(nullptr);
}

namespace {

// Draws an object of the class id with the mouse on the view from one
// point to another.
CGeometryObject* drawOnView(CDXDraTypesetArea* root, int id, QPoint from, QPoint to)
{
    // Arms the class for the drag that follows.
    root->OnDrawObject(unsigned(id));
    QTest::mousePress(root->m_pDocument, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(root->m_pDocument, (from + to) / 2);
    QTest::mouseMove(root->m_pDocument, to);
    QTest::mouseRelease(root->m_pDocument, Qt::LeftButton, Qt::NoModifier, to);
    // Drawing leaves the new object focused. The result is null when nothing was drawn or when it
    // is no geometry object.
    return dynamic_cast<CGeometryObject*>(root->m_pFocusDrawObject);
}

QPoint pointOnView(CDXDraTypesetArea* root, CGeometryObject* o, int i)
{
    // The object's points are relative to its rect, so its corner is added first. The sum is
    // turned into device units, and the scroll offset is taken off to get a position in the view.
    return root->LogicCoordToDeviceCoord(o->GetRect().topLeft() + o->m_ptPoints[i])
           - QPoint(int(root->m_nScrollX), int(root->m_nScrollY));
}

} // namespace

void tst_MainWindow::lineBarGivesTheSelection_data()
{
    QTest::addColumn<QString>("widget"); // of the line-property bar
    QTest::addColumn<bool>("windows");
    // Three widgets in two flavours make six rows, such as "width, native" and "fill, nlf".
    for (bool windows : {false, true})
        for (const char* widget : {"width", "colour", "fill"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(widget)).arg(windows ? "nlf" : "native")))
                << QString::fromLatin1(widget) << windows;
}

// With a rectangle and a dashed line selected together, a change on the
// line-property bar goes to each of them that has the property, each
// keeping the rest of its own record; it is one step that undo takes back
// from both and redo gives again, and the document keeps it.
void tst_MainWindow::lineBarGivesTheSelection()
{
    QFETCH(QString, widget);
    QFETCH(bool, windows);
    // A named object, so the flavour holds until the test ends and covers the saving and loading
    // too.
    const CDXFlavourScope flavour(windows);
    m_hosted->host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    CDXDraTypesetArea* root = m_hosted->root();
    CDXToolBarManager* bar = m_hosted->window->toolBarManager();
    QVERIFY(bar && bar->lineWidthCombo() && bar->fillButton());
    CGeometryObject* rect = drawOnView(root, 100, QPoint(120, 120), QPoint(240, 200));
    CGeometryObject* line = drawOnView(root, 130, QPoint(300, 120), QPoint(380, 200));
    QVERIFY(rect && line && rect->GetClass() == 100 && line->GetClass() == 130);
    // Set directly and without an undo step, so that the line differs from the rectangle. A change
    // that copied a whole record from one to the other would then show.
    line->m_propLine.m_nStyle = 2;
    line->m_propLine.m_nColor = 0xFF0000FF;
    // Selects by clicking on points of the outlines: first the rectangle, then the line in plus
    // mode, which adds to the selection.
    QTest::mouseClick(root->m_pDocument, Qt::LeftButton, Qt::NoModifier, pointOnView(root, rect, 0));
    root->OnSelectPlusMode();
    QTest::mouseClick(root->m_pDocument, Qt::LeftButton, Qt::NoModifier, pointOnView(root, line, 1));
    // A second call switches plus mode off again if it is still on after the click.
    if (root->m_fObjectMouseSelectMode == 1)
        root->OnSelectPlusMode();
    QVERIFY2(root->m_pTempCombo && root->m_pTempCombo->Members().size() == 2, "both are selected");
    root->OnIdle();
    // Copies of the records before the change, for the comparison after undo and for the members
    // that must not change.
    const tagPropertyLine rectLine = rect->m_propLine, lineLine = line->m_propLine;
    const tagPropertyFill rectFill = rect->m_propFill, lineFill = line->m_propFill;
    const int undoBefore = root->m_undoHistory.Count();

    // Run twice, after the change and after redo. It captures by value, so it keeps the objects'
    // addresses and the records from before.
    std::function<void()> check;
    if (widget == QLatin1String("width")) {
        CComboBoxLineWidth* box = bar->lineWidthCombo();
        // Picks an entry other than the current one, since setting the same index again would be
        // no change: 6 if it stands at 5, otherwise 5.
        box->setCurrentIndex(box->currentIndex() == 5 ? 6 : 5);
        // The item data is an index into the table of widths and not the width itself.
        const int width = fLineWidthArr[box->currentData().toInt()];
        check = [=] {
            QCOMPARE(int(rect->m_propLine.m_nWidth), width);
            QCOMPARE(int(line->m_propLine.m_nWidth), width);
            QCOMPARE(line->m_propLine.m_nStyle, 2);
            QCOMPARE(line->m_propLine.m_nColor, 0xFF0000FFu);
            QCOMPARE(rect->m_propLine.m_nColor, rectLine.m_nColor);
        };
    } else if (widget == QLatin1String("colour")) {
        // The colour alone may change. Style and width of the line have to stay as they were.
        CMyToolButtonColor* button = bar->lineColorButton();
        button->SetColor(0xFF00AA00); // as a pick in its palette gives it
        check = [=] {
            QCOMPARE(rect->m_propLine.m_nColor, 0xFF00AA00u);
            QCOMPARE(line->m_propLine.m_nColor, 0xFF00AA00u);
            QCOMPARE(line->m_propLine.m_nStyle, 2);
            QCOMPARE(line->m_propLine.m_nWidth, lineLine.m_nWidth);
        };
    } else {
        CToolButtonGradient* button = bar->fillButton();
        // Opens the popup, which has to be there before a sample in it can be clicked.
        button->showHideCol();
        QTest::mouseClick(button->popup()->gradient(), Qt::LeftButton, Qt::NoModifier,
                          CFillGradient::sampleRect(11).center());
        check = [=] {
            // The click hits the middle of sample 11, and the same number has to arrive as the
            // pattern.
            QCOMPARE(int(rect->m_propFill.m_nKind), 3);
            QCOMPARE(int(rect->m_propFill.m_nPattern), 11);
            QCOMPARE(line->m_propFill, lineFill); // a line has no fill page
            QCOMPARE(rect->m_propLine, rectLine);
        };
    }
    check();
    // A QCOMPARE that fails inside the lambda leaves just the lambda, so the test has to ask and
    // stop here itself.
    if (QTest::currentTestFailed())
        return;
    // One step: a record for each member changed, the first starting it.
    const QList<CMacroBase*>& records = root->m_undoHistory.m_listUndoMacro;
    // The fill changes the rectangle alone and adds one record. Width and colour change both
    // objects and add two.
    QCOMPARE(records.size(), undoBefore + (widget == QLatin1String("fill") ? 1 : 2));
    // Just the first new record starts a step, so one undo takes back all of them.
    for (int i = undoBefore; i < records.size(); ++i)
        QCOMPARE(records.at(i)->m_bStepStart, i == undoBefore);

    root->LoseFocus();
    root->OnUndo();
    // A single OnUndo has to restore both objects to the copies taken before the change.
    QCOMPARE(rect->m_propLine, rectLine);
    QCOMPARE(line->m_propLine, lineLine);
    QCOMPARE(rect->m_propFill, rectFill);
    QVERIFY(root->m_undoHistory.CanRedo());
    root->OnRedo();
    // Redo must give the same result as the change itself, so the same check is used.
    check();
    if (QTest::currentTestFailed())
        return;

    // Saves to memory and loads into a second document, which shows that the new values also get
    // into the file.
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly) && root->SaveFile(&out));
    CDXDraTypesetArea back;
    // Reads the bytes straight from the first buffer, which therefore has to stay alive until
    // loading is done.
    QBuffer in(&out.buffer());
    QVERIFY(in.open(QIODevice::ReadOnly) && back.LoadFile(&in));
    QVector<CGeometryObject*> reopened;
    // Other kinds of objects in the list are passed over. The rest keep the order in which they
    // were drawn, so index 0 is the rectangle and 1 the line.
    for (CDrawObject* o : *back.GetRootTextArea()->GetObjectList(0x40))
        if (auto* g = dynamic_cast<CGeometryObject*>(o))
            reopened << g;
    QCOMPARE(reopened.size(), 2);
    QCOMPARE(reopened[0]->m_propLine, rect->m_propLine);
    QCOMPARE(reopened[1]->m_propLine, line->m_propLine);
    // (A pattern of no hatch comes back from the Windows-compatible flavour
    // as 12, the pattern its file code 0 stands for.)
    QCOMPARE(reopened[0]->m_propFill.m_nKind, rect->m_propFill.m_nKind);
    // The pattern number is compared for kind 3 alone, the kind that the fill rows set.
    if (rect->m_propFill.m_nKind == 3)
        QCOMPARE(reopened[0]->m_propFill.m_nPattern, rect->m_propFill.m_nPattern);
}

// Supplies main with a QApplication, and the include below brings in the moc code for the class
// declared in this .cpp file.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
