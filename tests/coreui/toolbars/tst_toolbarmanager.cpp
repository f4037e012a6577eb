/*
 * Builds one tool-bar manager with its formatting bar, drawing bar and context-menu actions,
 * drives them through clicks, keys and meta-object calls, and compares the text that tbFuncProxy
 * emits. A command reads name+count+arguments, and many expected strings are also resolved through
 * FormSlots against the editor form's own command table. initTestCase loads texts and
 * configuration, then fills the shared manager, bars and family name that later tests reuse, so a
 * test that changes a box or a check state puts it back. Tests that destroy a bar, need unused
 * icons or make a box editable build a manager of their own.
 */
#include "dxaction.h"
#include "hvodataconfig.h"
#include "hvosimpletoolbar.h"
#include "hvotoolbarmanager.h"
#include "toolbar.h"
#include "toolbartables.h"
#include "toolboxtables.h"
#include "resources/coreuiresources.h"
#include "../formslots.h"
#include "testfonts.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QMetaMethod>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>


// A receiver outside the library, connecting by signature text as the host does.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Texts in order of arrival, so a test can check both what came and that a later step added
    // nothing.
    QStringList commands;
public slots:
    void take(QString command) { commands << command; }
signals:
    // Connected by text to the manager's private update slots; SIGNAL and SLOT strings are looked
    // up in the meta-object, where C++ access does not count.
    void family(QString);
    void size(QString);
};

// Qt runs the private slots in the order declared here. Order matters little as long as each test
// restores the shared boxes: the expected font commands contain whatever family and size the boxes
// show at that moment.
class TestToolBarManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void metaObjectInterface();
    void connectsBySignatureText();
    void barsAreBuiltOnce();
    void buildingSendsNothing();
    void formattingLayout();
    void drawingLayout_data();
    void drawingLayout();
    void slotCommands_data();
    void slotCommands();
    void everyBarAction_data();
    void everyBarAction();
    void drawingClicks_data();
    void drawingClicks();
    void fontBoxes_data();
    void fontBoxes();
    void sizeByKeyboard();
    void familyWithPlus();
    void sizeReflection_data();
    void sizeReflection();
    void familyReflection();
    void contextActions_data();
    void contextActions();
    void contextMapIsStable();
    void iconsAnswerAsTheirFiles_data();
    void iconsAnswerAsTheirFiles();
    void contextSlotWithoutSender();
    void actionRegistry();
    void simpleToolBarMeta();
    void screenshot();

private:
    // Null until initTestCase has run; shared by the tests that do not destroy or alter the
    // widgets.
    HvoToolBarManager* m_manager = nullptr;
    // The bar comes without a parent, so whoever asked for it may delete it. The test that does so
    // uses its own manager, which keeps this pointer valid.
    QWidget* m_formatting = nullptr;
    QWidget* m_drawing = nullptr;
    // The family the formatting box shows between tests. It is part of each expected font command,
    // so a test that picks another family must set this one again.
    QString m_family;
};

// The texts and the configuration are loaded before the manager is built, since the expected
// captions and the entries of the size and style boxes come from them.
void TestToolBarManager::initTestCase()
{
    DravixInitCoreUIResources();
    QVERIFY(HvoDataConfig::iniTexttResource("TextResource_zh_CN.xml"));
    QVERIFY(HvoDataConfig::initConfig());
    // The CJK font is preferred and the Latin one is the fallback. The data functions repeat this
    // choice to build their expected commands, so a change here must be made there as well.
    m_family = TestFonts::cjk();
    if (m_family.isEmpty())
        m_family = TestFonts::latin();
    m_manager = new HvoToolBarManager;
    m_formatting = m_manager->GetFormattingToolBar();
    m_drawing = m_manager->GetDrawingToolBar();
    QVERIFY(m_formatting && m_drawing);
    auto* family = m_formatting->findChild<QFontComboBox*>();
    QVERIFY(family);
    // In a box that is not editable, setCurrentText selects only an entry that exists. The
    // comparison that follows therefore proves the font is in the list; otherwise every font
    // command would later differ for a reason hard to see.
    family->setCurrentText(m_family);
    QCOMPARE(family->currentText(), m_family);
}

// The host reaches the manager through its meta-object alone.
void TestToolBarManager::metaObjectInterface()
{
    // Kept in meta-object order: entry 0 is the signal, because moc lists signals before slots,
    // and the slots follow as declared. The odd spellings are part of the interface, since
    // connections by text depend on them.
    const QStringList expected = {
        "tbFuncProxy(QString)", "OnFontsize()", "OnFontname()", "OnFontBold()", "OnFontItaitc()",
        "OnFontUnderline()", "OnLeftAlign()", "OnCenterAlign()", "OnRightAlign()",
        "OnJustifyAlign()", "OnMoveDrawObject()", "OnMoveDrawObjectHorz()",
        "OnMoveDrawObjectVert()", "OnSelectPickPointOrLine()", "OnDrawobjectRectSelect()",
        "OnSelectPlusMode()", "OnSelectMinusMode()", "OnDrawobjectKeyPoint()",
        "OnDrawobjectJoinPoint()", "OnDrawobjectContinue()", "OnInsertGraphTextBox()",
        "OnInsertGraphBox()", "OnInsertTextBox()", "OnInsertTextBoxVert()", "OnInsertPicture()",
        "OnInsertChart()", "OnTableInsertTable()", "OnInsertDiskResource()", "OnObjectProperty()",
        "OnObjectTextRalation()", "OnPropertyHyperlink()", "OnDrawobjectRotate()",
        "OnDrawobjectGeometryLabel()", "OnParaStyle()", "OnUpdateFontUIFamliySlot(QString)",
        "OnUpdateFontUISizeSlot(QString)", "OnContextMenuActions(bool)"};
    const QMetaObject& mo = HvoToolBarManager::staticMetaObject;
    QCOMPARE(mo.className(), "HvoToolBarManager");
    QCOMPARE(mo.superClass(), &QObject::staticMetaObject);
    // Subtracting methodOffset leaves out what QObject contributes, so a slot added to or dropped
    // from the manager fails here at once.
    QCOMPARE(mo.methodCount() - mo.methodOffset(), expected.size());
    // An equal count and offset mean that the class declares no property of its own.
    QCOMPARE(mo.propertyCount(), mo.propertyOffset());
    for (int i = 0; i < expected.size(); ++i) {
        const QMetaMethod m = mo.method(mo.methodOffset() + i);
        QCOMPARE(QString::fromLatin1(m.methodSignature()), expected.at(i));
        QCOMPARE(m.methodType(), i == 0 ? QMetaMethod::Signal : QMetaMethod::Slot);
        if (i > 0)
            QCOMPARE(m.access(), QMetaMethod::Private);
    }
    // Parameter names are stored in the meta-object too, so renaming the signal's argument is a
    // visible change.
    QCOMPARE(mo.method(mo.methodOffset()).parameterNames().value(0), QByteArray("strFuncInfo"));
    QCOMPARE(mo.indexOfSignal("tbFuncProxy(QString)"), mo.methodOffset());
    // The signal found through its member pointer must be the same method as the one found by its
    // text.
    QCOMPARE(QMetaMethod::fromSignal(&HvoToolBarManager::tbFuncProxy).methodIndex(), mo.methodOffset());
}

void TestToolBarManager::connectsBySignatureText()
{
    Receiver receiver;
    // The receiver is local, so these connections end with it and later tests' commands do not
    // reach it.
    QVERIFY(connect(m_manager, SIGNAL(tbFuncProxy(QString)), &receiver, SLOT(take(QString))));
    QVERIFY(connect(&receiver, SIGNAL(size(QString)), m_manager, SLOT(OnUpdateFontUISizeSlot(QString))));
    QVERIFY(connect(&receiver, SIGNAL(family(QString)), m_manager, SLOT(OnUpdateFontUIFamliySlot(QString))));
    QVERIFY(QMetaObject::invokeMethod(m_manager, "OnCenterAlign"));
    // The first 1 is the number of arguments and the second is the argument: left, centre, right
    // and justify send 0, 1, 2 and 3.
    QCOMPARE(receiver.commands, QStringList{"OnCenterAlign+1+1"});
    emit receiver.size("14");  // reflected in the box, never sent
    QCOMPARE(receiver.commands.size(), 1);
}

// Comparing the pointers alone would not be enough: a second request could return the same bar
// with its actions added twice, so the action counts are compared too.
void TestToolBarManager::barsAreBuiltOnce()
{
    const int formattingActions = m_formatting->actions().size();
    const int drawingActions = m_drawing->actions().size();
    QCOMPARE(m_manager->GetFormattingToolBar(), m_formatting);
    QCOMPARE(m_manager->GetDrawingToolBar(), m_drawing);
    QCOMPARE(m_formatting->actions().size(), formattingActions);
    QCOMPARE(m_drawing->actions().size(), drawingActions);
    QVERIFY(qobject_cast<HvoSimpleToolBar*>(m_formatting));
    QVERIFY(!m_formatting->parentWidget());
    QVERIFY(!m_drawing->parentWidget());

    // A second request must connect nothing new: one click, one command.
    QSignalSpy spy(m_manager, SIGNAL(tbFuncProxy(QString)));
    // The first drawing action is not checkable, so triggering it leaves no state to restore.
    m_drawing->actions().first()->trigger();
    QCOMPARE(spy.count(), 1);
}

void TestToolBarManager::buildingSendsNothing()
{
    // This manager files its boxes under ids 1 to 3, where the shared manager's were, so from here
    // on the registry no longer leads to the shared boxes.
    HvoToolBarManager manager;
    QSignalSpy spy(&manager, SIGNAL(tbFuncProxy(QString)));
    // The pointers own the parentless bars and, being declared after the manager, are destroyed
    // before it.
    std::unique_ptr<QWidget> formatting(manager.GetFormattingToolBar());
    std::unique_ptr<QWidget> drawing(manager.GetDrawingToolBar());
    manager.GetContextMenuActions();
    QCOMPARE(spy.count(), 0);

    // The boxes are registered: 1 paragraph style, 2 family, 3 size.
    QCOMPARE(HvoDataConfig::getUIObject(1), static_cast<QObject*>(manager.m_pParaStyleCombo.data()));
    QCOMPARE(HvoDataConfig::getUIObject(2), static_cast<QObject*>(manager.m_pFontNameCombo.data()));
    QCOMPARE(HvoDataConfig::getUIObject(3), static_cast<QObject*>(manager.m_pFontSizeCombo.data()));
    formatting.reset();
    QCOMPARE(HvoDataConfig::getUIObject(2), nullptr);  // a destroyed box is not handed out

    // The host deleted the bar: the editor's reports reach nothing, and the
    // next request builds a live bar instead of handing out the dead one.
    QVERIFY(QMetaObject::invokeMethod(&manager, "OnUpdateFontUIFamliySlot", Q_ARG(QString, m_family)));
    QVERIFY(QMetaObject::invokeMethod(&manager, "OnUpdateFontUISizeSlot", Q_ARG(QString, "14")));
    // The holder is already empty here, so the request is answered with a newly built bar, whose
    // family box must be registered under id 2 again.
    formatting.reset(manager.GetFormattingToolBar());
    QVERIFY(formatting->findChild<QFontComboBox*>());
    QCOMPARE(HvoDataConfig::getUIObject(2), static_cast<QObject*>(manager.m_pFontNameCombo.data()));
    // The bar must be deleted before the request. The argument of reset is evaluated first, so
    // without this line the manager would hand back the bar still held here, and reset would then
    // delete the bar it had just stored.
    drawing.reset();
    drawing.reset(manager.GetDrawingToolBar());
    QVERIFY(!drawing->actions().isEmpty());
    // Covers the whole test: neither building, reporting a font nor rebuilding may send a command.
    QCOMPARE(spy.count(), 0);
}

void TestToolBarManager::formattingLayout()
{
    auto* bar = qobject_cast<QToolBar*>(m_formatting);
    QCOMPARE(bar->windowTitle(), QStringLiteral("格式(&F)"));
    QCOMPARE(bar->iconSize(), QSize(16, 16));
    const QList<QAction*> actions = bar->actions();
    // family box, separator, size box, separator, bold, italic, underline,
    // then the hidden alignment actions
    QVERIFY(actions.size() >= 7);
    // The positions checked here are relied on elsewhere: other tests fetch the family box as
    // action 0, the size box as action 2 and bold as action 4.
    QVERIFY(qobject_cast<QFontComboBox*>(bar->widgetForAction(actions[0])));
    QVERIFY(actions[1]->isSeparator());
    // QFontComboBox derives from QComboBox, so this cast alone would also accept the family box;
    // the next check rules that out.
    auto* size = qobject_cast<QComboBox*>(bar->widgetForAction(actions[2]));
    QVERIFY(size && !qobject_cast<QFontComboBox*>(size));
    QVERIFY(actions[3]->isSeparator());
    const QStringList texts = {"加粗", "斜体", "下划线"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = actions[4 + i];
        QCOMPARE(a->text(), texts[i]);
        // The data holds the command id: 9214 for bold, 9215 for italic and 9216 for underline.
        QCOMPARE(a->data().toInt(), 9214 + i);
        QVERIFY(a->isCheckable());
        QVERIFY(!a->isChecked());
        // An action's visible flag is its own setting and does not depend on the bar being on
        // screen.
        QVERIFY(a->isVisible());
        QCOMPARE(bar->widgetForAction(a)->objectName(), QStringLiteral("TBFormat"));
    }
    // Compared with Qt's standard key rather than a fixed Ctrl+B, because the standard keys depend
    // on the platform.
    QCOMPARE(actions[4]->shortcut(), QKeySequence(QKeySequence::Bold));
    QCOMPARE(actions[5]->shortcut(), QKeySequence(QKeySequence::Italic));
    QVERIFY(actions[6]->shortcut().isEmpty());
    // Whatever follows the three font buttons must be hidden, so a new visible button at the end
    // of the bar fails here.
    for (int i = 7; i < actions.size(); ++i)
        QVERIFY(!actions[i]->isVisible());

    // The size box lists the configured sizes with their points, "四号" first selected.
    QCOMPARE(size->count(), HvoDataConfig::s_FontSize.size());
    QCOMPARE(size->itemText(0), QStringLiteral("初号"));
    // The item data holds the points as a number, and this is the value that ends an OnFontsize
    // command: the entry for 42.0 sends 42.
    QCOMPARE(size->itemData(0).toDouble(), 42.0);
    QCOMPARE(size->currentText(), QStringLiteral("四号"));
    auto* family = qobject_cast<QFontComboBox*>(bar->widgetForAction(actions[0]));
    // Being fixed to its list is what makes setCurrentText ignore unknown families; familyWithPlus
    // has to lift this to enter a made-up name.
    QVERIFY(!family->isEditable());

    // The paragraph-style box exists, hidden, with the configured styles.
    QComboBox* para = nullptr;
    // findChildren searches the whole subtree, so the parent test keeps only boxes placed directly
    // on the bar, and the size and family boxes are excluded by name and type.
    for (QComboBox* box : bar->findChildren<QComboBox*>()) {
        if (box != size && !qobject_cast<QFontComboBox*>(box) && box->parent() == bar)
            para = box;
    }
    QVERIFY(para);
    // isHidden asks about the box's own state; isVisible could be false merely because the bar
    // itself has not been shown.
    QVERIFY(para->isHidden());
    QCOMPARE(para->count(), HvoDataConfig::s_textStyle.size());

}

// The row names are not mere labels: drawingLayout compares each with the action's data, so a row
// must be named by its command id.
void TestToolBarManager::drawingLayout_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");

    QTest::newRow("9225") << 0 << "选择图形的顶点或边" << false << false;
    QTest::newRow("9226") << 1 << "拉框选择图形" << false << false;
    // These two start checked while 9231 starts unchecked; everyBarAction and drawingClicks must
    // leave them so.
    QTest::newRow("9084") << 2 << "启用关键点连接(&J)" << true << true;
    QTest::newRow("9085") << 3 << "启用关联点热连接(&H)" << true << true;
    QTest::newRow("9231") << 4 << "连续画点或画线" << true << false;
    QTest::newRow("9047") << 5 << "插入图文框(&T)" << false << false;
    QTest::newRow("9048") << 6 << "插入图形框(&G)" << false << false;
    QTest::newRow("9049") << 7 << "插入文字框(&W)" << false << false;
    QTest::newRow("9235") << 8 << "纵向文字框" << false << false;
    QTest::newRow("9051") << 9 << "图形属性(&O)..." << false << false;
    QTest::newRow("9054") << 10 << "旋转图形(&R)" << false << false;
    QTest::newRow("9244") << 11 << "标注文字" << false << false;
}

void TestToolBarManager::drawingLayout()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);

    auto* bar = qobject_cast<QToolBar*>(m_drawing);
    QCOMPARE(bar->windowTitle(), QStringLiteral("绘图"));
    QCOMPARE(bar->actions().size(), 12);
    QAction* a = bar->actions().at(position);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->isCheckable(), checkable);
    QCOMPARE(a->isChecked(), checked);
    // The id is compared as text, for example 9225 against the row name "9225".
    QCOMPARE(a->data().toString(), QString::fromLatin1(QTest::currentDataTag()));
    // Position 3 is 9085. The J in the caption of 9084 is only that button's mnemonic, while
    // Ctrl+J belongs to its neighbour.
    if (position == 3)
        QCOMPARE(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
}

// Every slot, invoked as the meta-object dispatches it, sends its command once.
void TestToolBarManager::slotCommands_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("command");

    const QString f = TestFonts::cjk().isEmpty() ? TestFonts::latin() : TestFonts::cjk();
    // Two arguments follow the name: a number for the kind of change and the family. The kinds are
    // 0 for family, 3 for bold, 4 for italic and 5 for underline.
    QTest::newRow("OnFontname") << "OnFontname" << "OnFontname+2+0+" + f;
    QTest::newRow("OnFontBold") << "OnFontBold" << "OnFontBold+2+3+" + f;
    QTest::newRow("OnFontItaitc") << "OnFontItaitc" << "OnFontItaitc+2+4+" + f;
    QTest::newRow("OnFontUnderline") << "OnFontUnderline" << "OnFontUnderline+2+5+" + f;
    // Three arguments: kind 1, the family and the points. The 14 comes from the size box, which
    // must be showing "四号" when this row runs.
    QTest::newRow("OnFontsize") << "OnFontsize" << "OnFontsize+3+1+" + f + "+14";
    QTest::newRow("OnParaStyle") << "OnParaStyle" << "OnParaStyle+1+0";
    QTest::newRow("OnLeftAlign") << "OnLeftAlign" << "OnLeftAlign+1+0";
    QTest::newRow("OnCenterAlign") << "OnCenterAlign" << "OnCenterAlign+1+1";
    QTest::newRow("OnRightAlign") << "OnRightAlign" << "OnRightAlign+1+2";
    QTest::newRow("OnJustifyAlign") << "OnJustifyAlign" << "OnJustifyAlign+1+3";
    // These commands take no arguments, so each is the slot's name followed by a count of 0.
    const char* drawing[] = {
        "OnMoveDrawObject", "OnMoveDrawObjectHorz", "OnMoveDrawObjectVert",
        "OnSelectPickPointOrLine", "OnDrawobjectRectSelect", "OnSelectPlusMode",
        "OnSelectMinusMode", "OnDrawobjectKeyPoint", "OnDrawobjectJoinPoint",
        "OnDrawobjectContinue", "OnInsertGraphTextBox", "OnInsertGraphBox", "OnInsertTextBox",
        "OnInsertTextBoxVert", "OnInsertPicture", "OnInsertChart", "OnTableInsertTable",
        "OnInsertDiskResource", "OnObjectProperty", "OnObjectTextRalation",
        "OnPropertyHyperlink", "OnDrawobjectRotate", "OnDrawobjectGeometryLabel"};
    for (const char* name : drawing)
        QTest::newRow(name) << name << QString::fromLatin1(name) + "+0";
}

void TestToolBarManager::slotCommands()
{
    QFETCH(QString, slot);
    QFETCH(QString, command);

    QSignalSpy spy(m_manager, SIGNAL(tbFuncProxy(QString)));
    // The slot is called by name with no action behind it, so it must form its command without a
    // sender.
    QVERIFY(QMetaObject::invokeMethod(m_manager, slot.toLatin1().constData()));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), command);
    // What the editor form's reader would run with this string.
    QVERIFY2(!FormSlots::toolBarTarget(command).isEmpty(), qPrintable(command + " runs nothing"));
}

// Every action of both bars, placed or not, by its command id.
void TestToolBarManager::everyBarAction_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");

    const QString f = TestFonts::cjk().isEmpty() ? TestFonts::latin() : TestFonts::cjk();
    struct Row { int id; QString command; const char* text; QKeySequence key; };
    // Thirty rows, the number everyBarAction expects in the map: seven for the formatting bar,
    // twelve placed on the drawing bar and eleven that are created but not placed. A new action
    // needs a row here and a new total there.
    const Row rows[] = {
        {9214, "OnFontBold+2+3+" + f, "加粗", QKeySequence(QKeySequence::Bold)},
        {9215, "OnFontItaitc+2+4+" + f, "斜体", QKeySequence(QKeySequence::Italic)},
        {9216, "OnFontUnderline+2+5+" + f, "下划线", QKeySequence()},
        {9218, "OnLeftAlign+1+0", "", QKeySequence()},
        {9219, "OnCenterAlign+1+1", "", QKeySequence()},
        {9220, "OnRightAlign+1+2", "", QKeySequence()},
        {9221, "OnJustifyAlign+1+3", "", QKeySequence()},
        {9225, "OnSelectPickPointOrLine+0", "选择图形的顶点或边", QKeySequence()},
        {9226, "OnDrawobjectRectSelect+0", "拉框选择图形", QKeySequence()},
        {9084, "OnDrawobjectKeyPoint+0", "启用关键点连接(&J)", QKeySequence()},
        {9085, "OnDrawobjectJoinPoint+0", "启用关联点热连接(&H)", QKeySequence(Qt::CTRL | Qt::Key_J)},
        {9231, "OnDrawobjectContinue+0", "连续画点或画线", QKeySequence()},
        {9047, "OnInsertGraphTextBox+0", "插入图文框(&T)", QKeySequence()},
        {9048, "OnInsertGraphBox+0", "插入图形框(&G)", QKeySequence()},
        {9049, "OnInsertTextBox+0", "插入文字框(&W)", QKeySequence()},
        {9235, "OnInsertTextBoxVert+0", "纵向文字框", QKeySequence()},
        {9051, "OnObjectProperty+0", "图形属性(&O)...", QKeySequence()},
        {9054, "OnDrawobjectRotate+0", "旋转图形(&R)", QKeySequence()},
        {9244, "OnDrawobjectGeometryLabel+0", "标注文字", QKeySequence()},
        {9222, "OnMoveDrawObject+0", "移动图形", QKeySequence()},
        {9223, "OnMoveDrawObjectHorz+0", "水平移动对象或控制点", QKeySequence()},
        {9224, "OnMoveDrawObjectVert+0", "竖直移动对象或控制点", QKeySequence()},
        {9227, "OnSelectPlusMode+0", "复选图形", QKeySequence()},
        {9228, "OnSelectMinusMode+0", "减选图形", QKeySequence()},
        {9080, "OnInsertPicture+0", "插入图片(&P)...", QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
        {9087, "OnTableInsertTable+0", "插入表格(&I)...", QKeySequence()},
        {9081, "OnInsertChart+0", "插入统计图(&C)...", QKeySequence()},
        {9239, "OnInsertDiskResource+0", "插入分类资源", QKeySequence()},
        {9052, "OnObjectTextRalation+0", "文字环绕(&E)...", QKeySequence()},
        {9053, "OnPropertyHyperlink+0", "超级链接(&L)...", QKeySequence()},
    };
    for (const Row& r : rows)
        QTest::addRow("%d", r.id) << r.id << r.command << QString::fromUtf8(r.text)
                                  << r.key;
}

void TestToolBarManager::everyBarAction()
{
    QFETCH(int, id);
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);

    // Guards the table: an action added without a row would otherwise go untested.
    QCOMPARE(m_manager->m_mapBarActions.size(), 30);
    QAction* action = m_manager->m_mapBarActions.value(id, nullptr);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);
    // Without a parent the action is not deleted together with a bar that shows it.
    QVERIFY(!action->parent());

    QSignalSpy spy(m_manager, SIGNAL(tbFuncProxy(QString)));
    const bool checked = action->isChecked();
    // Triggering a checkable action also flips it, hence the second trigger. For 9085, which
    // starts checked, the state goes off and on again and two commands are sent; 9225 is triggered
    // once and sends one.
    action->trigger();
    if (action->isCheckable())
        action->trigger();  // back to where it was
    QCOMPARE(spy.count(), action->isCheckable() ? 2 : 1);
    QCOMPARE(spy.at(0).at(0).toString(), command);
    QCOMPARE(action->isChecked(), checked);
    QVERIFY2(!FormSlots::toolBarTarget(command).isEmpty(), qPrintable(command + " runs nothing"));
}

// Clicks on the placed buttons; a checkable button sends on every click.
void TestToolBarManager::drawingClicks_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("command");
    // The index in this list is the position on the bar, so it must keep the order of
    // drawingLayout_data.
    const char* placed[] = {"OnSelectPickPointOrLine", "OnDrawobjectRectSelect",
                            "OnDrawobjectKeyPoint", "OnDrawobjectJoinPoint",
                            "OnDrawobjectContinue", "OnInsertGraphTextBox", "OnInsertGraphBox",
                            "OnInsertTextBox", "OnInsertTextBoxVert", "OnObjectProperty",
                            "OnDrawobjectRotate", "OnDrawobjectGeometryLabel"};
    for (int i = 0; i < 12; ++i)
        QTest::newRow(placed[i]) << i << QString::fromLatin1(placed[i]) + "+0";
}

void TestToolBarManager::drawingClicks()
{
    QFETCH(int, position);
    QFETCH(QString, command);

    auto* bar = qobject_cast<QToolBar*>(m_drawing);
    QAction* a = bar->actions().at(position);
    // The click goes to the button the bar made for the action, so the path from widget to command
    // is tested and not just the action.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
    QVERIFY(button);
    QSignalSpy spy(m_manager, SIGNAL(tbFuncProxy(QString)));
    const bool before = a->isChecked();
    QTest::mouseClick(button, Qt::LeftButton);
    // The second click returns a checkable button to its earlier state; a plain button simply
    // sends its command again.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), command);
    QCOMPARE(spy.at(1).at(0).toString(), command);
    QCOMPARE(a->isChecked(), before);
}

void TestToolBarManager::fontBoxes_data()
{
    // The points are the text expected at the end of the command, without a needless fraction: 42
    // and not 42.0, but 10.5 in full.
    QTest::addColumn<QString>("sizeName");
    QTest::addColumn<QString>("points");

    QTest::newRow("五号") << "五号" << "10.5";
    QTest::newRow("初号") << "初号" << "42";
    QTest::newRow("六号") << "六号" << "7.5";
    QTest::newRow("小六") << "小六" << "6.5";
    QTest::newRow("八号") << "八号" << "5";
}

// Choosing in the boxes, and clicking the font buttons, checked or not.
void TestToolBarManager::fontBoxes()
{
    QFETCH(QString, sizeName);
    QFETCH(QString, points);

    auto* bar = qobject_cast<QToolBar*>(m_formatting);
    auto* family = qobject_cast<QFontComboBox*>(bar->widgetForAction(bar->actions()[0]));
    auto* size = qobject_cast<QComboBox*>(bar->widgetForAction(bar->actions()[2]));
    QSignalSpy spy(m_manager, SIGNAL(tbFuncProxy(QString)));

    // Setting the text from code changes the current entry without raising activated, the signal
    // that Qt keeps for the user's choice.
    size->setCurrentText(sizeName);
    QCOMPARE(spy.count(), 0);  // only the user's choice sends
    // What the box raises when the user picks the shown entry again.
    QVERIFY(QMetaObject::invokeMethod(size, "activated", Q_ARG(QString, size->currentText())));
    // The argument's type selects the form of activated that carries a QString, not the one that
    // carries an index.
    QVERIFY(QMetaObject::invokeMethod(family, "activated", Q_ARG(QString, family->currentText())));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), "OnFontsize+3+1+" + m_family + "+" + points);
    QCOMPARE(spy.at(1).at(0).toString(), "OnFontname+2+0+" + m_family);

    QAction* bold = bar->actions()[4];
    auto* button = bar->widgetForAction(bold);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(bold->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!bold->isChecked());
    QCOMPARE(spy.count(), 4);
    // Switching bold on and switching it off send the same text; the command does not carry the
    // check state.
    QCOMPARE(spy.at(2).at(0).toString(), "OnFontBold+2+3+" + m_family);
    QCOMPARE(spy.at(3).at(0).toString(), "OnFontBold+2+3+" + m_family);

    // Puts back the size that formattingLayout and the OnFontsize row of slotCommands expect.
    size->setCurrentText(QStringLiteral("四号"));
}

// A real key press in the size box picks the next size and sends it.
void TestToolBarManager::sizeByKeyboard()
{
    auto* bar = qobject_cast<QToolBar*>(m_formatting);
    auto* size = qobject_cast<QComboBox*>(bar->widgetForAction(bar->actions()[2]));
    size->setCurrentText(QStringLiteral("四号"));
    QSignalSpy spy(m_manager, SIGNAL(tbFuncProxy(QString)));
    // The list runs from "四号" with 14 points to "小四" with 12, so one step down must send 12. A key
    // counts as the user's choice, unlike setCurrentText, and so raises activated.
    QTest::keyClick(size, Qt::Key_Down);
    QCOMPARE(size->currentText(), QStringLiteral("小四"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), "OnFontsize+3+1+" + m_family + "+12");
    size->setCurrentText(QStringLiteral("四号"));
}

// A family with "+" goes out unescaped, so the reader then sees a wrong count.
void TestToolBarManager::familyWithPlus()
{
    // A manager of its own, because the family box is made editable and is left with a name no
    // font has.
    HvoToolBarManager manager;
    std::unique_ptr<QWidget> bar(manager.GetFormattingToolBar());
    auto* family = bar->findChild<QFontComboBox*>();
    family->setEditable(true);
    family->setEditText(QStringLiteral("A+B"));
    QSignalSpy spy(&manager, SIGNAL(tbFuncProxy(QString)));
    QVERIFY(QMetaObject::invokeMethod(&manager, "OnFontname"));
    // The count says 2, but the plus inside the name yields three arguments: 0, A and B. The
    // form's reader therefore finds no slot to run.
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("OnFontname+2+0+A+B"));
    QVERIFY(FormSlots::toolBarTarget(spy.at(0).at(0).toString()).isEmpty());
}

// Rows with a match start from a different size, so a slot that did nothing would fail them; rows
// without a match must end on the size they started with.
void TestToolBarManager::sizeReflection_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("shown");

    QTest::newRow("14") << "五号" << "14" << "四号";
    QTest::newRow("10.5") << "四号" << "10.5" << "五号";
    QTest::newRow("42") << "四号" << "42" << "初号";
    QTest::newRow("5.5") << "四号" << "5.5" << "七号";
    QTest::newRow("10 matches nothing") << "小四" << "10" << "小四";
    QTest::newRow("empty") << "小四" << "" << "小四";
    // As a number 14.0 equals the 14 points of "四号", but the sizes are compared as text, and
    // "14.0" is not "14".
    QTest::newRow("14.0 is not the g text") << "五号" << "14.0" << "五号";
    QTest::newRow("name is not a size") << "五号" << "四号" << "五号";
}

void TestToolBarManager::sizeReflection()
{
    QFETCH(QString, start);
    QFETCH(QString, reported);
    QFETCH(QString, shown);

    auto* bar = qobject_cast<QToolBar*>(m_formatting);
    auto* size = qobject_cast<QComboBox*>(bar->widgetForAction(bar->actions()[2]));
    size->setCurrentText(start);
    QCOMPARE(size->currentText(), start);
    QSignalSpy spy(m_manager, SIGNAL(tbFuncProxy(QString)));
    QVERIFY(QMetaObject::invokeMethod(m_manager, "OnUpdateFontUISizeSlot", Q_ARG(QString, reported)));
    QCOMPARE(size->currentText(), shown);
    // Showing a reported size must not send a command, or each report from the editor would come
    // back to it as a change.
    QCOMPARE(spy.count(), 0);
    // The widgets stay the same across requests.
    QCOMPARE(m_manager->GetFormattingToolBar(), m_formatting);
    // The size box must be the same object as before, since a rebuilt one would leave pointers
    // held elsewhere dangling.
    QCOMPARE(qobject_cast<QToolBar*>(m_formatting)->widgetForAction(bar->actions()[2]), size);
    size->setCurrentText(QStringLiteral("四号"));
}

void TestToolBarManager::familyReflection()
{
    const QString latin = TestFonts::latin();
    // With a single font the box would show the expected name before the report, and the test
    // would prove nothing.
    if (latin.isEmpty() || latin == m_family)
        QSKIP("needs two distinct test fonts");
    auto* family = m_formatting->findChild<QFontComboBox*>();
    QSignalSpy spy(m_manager, SIGNAL(tbFuncProxy(QString)));
    QVERIFY(QMetaObject::invokeMethod(m_manager, "OnUpdateFontUIFamliySlot", Q_ARG(QString, latin)));
    QCOMPARE(family->currentText(), latin);
    QCOMPARE(spy.count(), 0);
    // The later screenshot sets its own box, but the shared one must show this family for any font
    // command checked afterwards.
    family->setCurrentText(m_family);

    // Before a formatting bar exists the update slots have nothing to show.
    HvoToolBarManager bare;
    // invokeMethod tells whether the slot was found and called, so these two lines check that the
    // slots run to their end without a box to update.
    QVERIFY(QMetaObject::invokeMethod(&bare, "OnUpdateFontUIFamliySlot", Q_ARG(QString, latin)));
    QVERIFY(QMetaObject::invokeMethod(&bare, "OnUpdateFontUISizeSlot", Q_ARG(QString, "14")));
}

void TestToolBarManager::contextActions_data()
{
    // The map's key is the command id written as text, not a number as in the map of bar actions.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("hasIconPath");

    // The resources write "复制(&C)\tCtrl+C": the shortcut goes to its own column.
    QTest::newRow("copy") << "9013" << "复制(&C)" << "Ctrl+C" << "OnCopy+0" << true;
    QTest::newRow("cut") << "9014" << "剪切(&T)" << "Ctrl+X" << "OnCut+0" << true;
    QTest::newRow("paste") << "9015" << "粘贴(&P)" << "Ctrl+V" << "OnPaste+0" << true;
    QTest::newRow("delete") << "9016" << "删除" << "Del" << "OnDelete+0" << true;
    QTest::newRow("font") << "9038" << "字体(&F)..." << "" << "OnTypesetFont+0" << false;
    QTest::newRow("properties") << "9051" << "图形属性(&O)..." << "" << "OnObjectProperty+0" << true;
    // The menu's rotate entry has the id 9243 and the drawing bar's has 9054, yet both send the
    // same command.
    QTest::newRow("rotate") << "9243" << "旋转图形" << "" << "OnDrawobjectRotate+0" << true;
}

void TestToolBarManager::contextActions()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QString, command);
    QFETCH(bool, hasIconPath);

    QMap<QString, QAction*>* map = m_manager->GetContextMenuActions();
    QVERIFY(map);
    QAction* action = map->value(key, nullptr);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    // The portable form keeps the comparison independent of the user's language and of the
    // platform's key symbols.
    QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
    // Live only in the open menu: the editor keeps handling these keys itself.
    QCOMPARE(action->shortcutContext(), Qt::WidgetShortcut);
    // Here the data is the whole command, whereas an action on the drawing bar carries its id.
    QCOMPARE(action->data().toString(), command);
    QVERIFY(!action->parent());
    // Without the core library's images no icon resolves; the font action has none at all.
    if (!hasIconPath)
        QVERIFY(action->icon().isNull());

    QSignalSpy spy(m_manager, SIGNAL(tbFuncProxy(QString)));
    action->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), command);
    QVERIFY2(!FormSlots::toolBarTarget(command).isEmpty(), qPrintable(command));
}

// The actions' icons read their files when first used; whatever is asked of
// them first, they answer as icons made straight from the files.
void TestToolBarManager::iconsAnswerAsTheirFiles_data()
{
    QTest::addColumn<bool>("context");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("firstAsk"); // a pixmap, whether null, the sizes, a painting
    // The counter runs on through the three tables and gives each row one of four first questions:
    // rows 0 to 3 ask for a pixmap, nullness, sizes and a painting, and row 4 asks for a pixmap
    // again.
    int ask = 0;
    for (const ToolBarActionRow& row : DXUI::drawingRows)
        QTest::addRow("drawing %d", row.id) << false << QString::number(row.id)
                                           << ":/CoreUIRes/images/" + QLatin1String(row.icon) << (ask++ % 4);
    for (const ToolBarActionRow& row : DXUI::formattingRows)
        QTest::addRow("formatting %d", row.id) << false << QString::number(row.id)
                                              << ":/CoreUIRes/images/" + QLatin1String(row.icon) << (ask++ % 4);
    // Their images are the core library's, absent here.
    for (const ContextMenuActionStruct& row : DXUI::contextMenuActions)
        if (!row.icon.isEmpty())
            QTest::addRow("context %d", row.id) << true << QString::number(row.id) << row.icon << (ask++ % 4);
}

void TestToolBarManager::iconsAnswerAsTheirFiles()
{
    QFETCH(bool, context);
    QFETCH(QString, key);
    QFETCH(QString, path);
    QFETCH(int, firstAsk);

    // A fresh manager, so that nothing has used the icons yet.
    HvoToolBarManager manager;
    QAction* action = nullptr;
    if (context) {
        action = manager.GetContextMenuActions()->value(key, nullptr);
    } else {
        // Both bars are built because the drawing and formatting rows share this branch and each
        // bar's actions must be in the map before the lookup.
        manager.GetDrawingToolBar();
        manager.GetFormattingToolBar();
        action = manager.m_mapBarActions.value(key.toInt(), nullptr);
    }
    QVERIFY(action);
    const QIcon icon = action->icon();
    // The reference is made directly from the path. Where the path does not resolve, both icons
    // must behave alike as empty ones.
    const QIcon file(path);
    const auto painted = [](const QIcon& i, QIcon::Mode mode) {
        QImage image(24, 20, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so without this fill two equal paintings could
        // differ in the pixels the icon leaves untouched.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The target is offset and not square, 20 by 18 in an image of 24 by 20, so wrong scaling
        // or alignment shows up as differing pixels.
        i.paint(&painter, QRect(2, 1, 20, 18), Qt::AlignCenter, mode);
        return image;
    };
    // Only the first question meets an icon that has not been used yet, so each row can test just
    // one of them in that state; the checks after the switch repeat the others on an icon already
    // in use.
    switch (firstAsk) {
    case 0: QCOMPARE(icon.pixmap(16, QIcon::Disabled).toImage(), file.pixmap(16, QIcon::Disabled).toImage()); break;
    case 1: QCOMPARE(icon.isNull(), file.isNull()); break;
    case 2: QCOMPARE(icon.availableSizes(), file.availableSizes()); break;
    default: QCOMPARE(painted(icon, QIcon::Normal), painted(file, QIcon::Normal)); break;
    }
    QCOMPARE(icon.isNull(), file.isNull());
    QCOMPARE(icon.availableSizes(), file.availableSizes());
    // Also asks about a mode and state other than the default pair, where an answer that ignores
    // its arguments could differ.
    QCOMPARE(icon.availableSizes(QIcon::Disabled, QIcon::On), file.availableSizes(QIcon::Disabled, QIcon::On));
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (int size : {12, 16, 24, 32, 40}) {
            QCOMPARE(icon.actualSize(QSize(size, size), mode), file.actualSize(QSize(size, size), mode));
            const QPixmap mine = icon.pixmap(size, mode, QIcon::On);
            const QPixmap theirs = file.pixmap(size, mode, QIcon::On);
            // Comparing QImages looks at size and pixels but not at the device pixel ratio, so the
            // ratio is checked on its own.
            QCOMPARE(mine.devicePixelRatio(), theirs.devicePixelRatio());
            QCOMPARE(mine.toImage(), theirs.toImage());
        }
        QCOMPARE(painted(icon, mode), painted(file, mode));
    }
    // A changed copy takes the new image as a copy of the file's icon does,
    // and the action's icon stays as it was.
    QPixmap red(8, 8);
    red.fill(Qt::red);
    // Copies of a QIcon share their data until one is changed, so addPixmap has to detach the copy
    // first.
    QIcon changed = icon, fileChanged = file;
    changed.addPixmap(red, QIcon::Active);
    fileChanged.addPixmap(red, QIcon::Active);
    // Holds even where the file is absent, because the added pixmap alone makes the icon non-null.
    QCOMPARE(changed.isNull(), false);
    QCOMPARE(changed.availableSizes(QIcon::Active), fileChanged.availableSizes(QIcon::Active));
    QCOMPARE(changed.pixmap(8, QIcon::Active).toImage(), fileChanged.pixmap(8, QIcon::Active).toImage());
    // If the change had reached the shared data, the action's own icon would now list an 8 by 8
    // pixmap that the file's icon does not have.
    QCOMPARE(icon.availableSizes(QIcon::Active), file.availableSizes(QIcon::Active));
}

void TestToolBarManager::contextMapIsStable()
{
    QMap<QString, QAction*>* first = m_manager->GetContextMenuActions();
    // Copies the pointers, not the actions. It keeps the old values for comparison and is the only
    // remaining way to the old 9016 action once that entry is nulled.
    const QMap<QString, QAction*> copy = *first;
    // QMap returns its keys sorted, so this order does not depend on the order in which the
    // actions were added.
    QCOMPARE(first->keys(), (QStringList{"9013", "9014", "9015", "9016", "9038", "9051", "9243"}));
    QMap<QString, QAction*>* second = m_manager->GetContextMenuActions();
    QCOMPARE(second, first);
    QCOMPARE(*second, copy);

    // A removed or nulled key is filled again; the others stay.
    QAction* cut = first->take("9014");
    (*first)["9016"] = nullptr;
    // Called for its effect on the map that first points to: the removed 9014 and the nulled 9016
    // are created again in place.
    m_manager->GetContextMenuActions();
    QCOMPARE(first->size(), 7);
    // The old action is still alive here, so a new one cannot have been given the same address and
    // the inequality is meaningful. Deleting it earlier would make this check unreliable.
    QVERIFY(first->value("9014") && first->value("9014") != cut);
    QVERIFY(first->value("9016"));
    QCOMPARE(first->value("9013"), copy.value("9013"));
    QSignalSpy spy(m_manager, SIGNAL(tbFuncProxy(QString)));
    first->value("9014")->trigger();
    // One command from one trigger shows that the replacement was connected, and connected only
    // once.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("OnCut+0"));
    // Neither old action has a parent or a place in the map any more, so the test has to delete
    // them, and only after the comparisons above.
    delete cut;
    delete copy.value("9016");
}

void TestToolBarManager::contextSlotWithoutSender()
{
    QSignalSpy spy(m_manager, SIGNAL(tbFuncProxy(QString)));
    // A direct call has no sender, and the slot takes its command from the sending action, so
    // there is nothing to send.
    QVERIFY(QMetaObject::invokeMethod(m_manager, "OnContextMenuActions", Q_ARG(bool, false)));
    QCOMPARE(spy.count(), 0);

    // A sender that is no action sends nothing either.
    QPushButton button;
    QVERIFY(connect(&button, SIGNAL(clicked(bool)), m_manager, SLOT(OnContextMenuActions(bool))));
    button.click();
    QCOMPARE(spy.count(), 0);
}

void TestToolBarManager::actionRegistry()
{
    {
        CDXAction first(47001, QStringLiteral("a"));
        CDXAction second(47001, QStringLiteral("b"));
        // When an id is used twice, the action registered last is the one found.
        QCOMPARE(HvoDataConfig::getAction(47001), &second);
        QCOMPARE(m_manager->getMenuAction(47001), &second);
        {
            CDXAction unnamed;
            QCOMPARE(unnamed.getId(), -1);
            // An action made without an id is registered too, under -1.
            QCOMPARE(HvoDataConfig::getAction(-1), &unnamed);
        }
        QCOMPARE(HvoDataConfig::getAction(-1), nullptr);
        // Moving or destroying the earlier action leaves the later one registered.
        first.setId(47002);
        // The earlier action shared this id until it moved; its leaving may remove only an entry
        // that points to itself.
        QCOMPARE(HvoDataConfig::getAction(47001), &second);
        QCOMPARE(HvoDataConfig::getAction(47002), &first);
        // Registering again under the same id must change nothing.
        first.setActionMap();
        QCOMPARE(HvoDataConfig::getAction(47002), &first);
        QCOMPARE(first.m_nHandlerKind, 0);
        QVERIFY(!first.m_pHandler);
    }
    // Both actions ended with the block, so this shows that the destructor removes the entry;
    // otherwise the registry would hand out a dead pointer.
    QCOMPARE(HvoDataConfig::getAction(47001), nullptr);
    QCOMPARE(HvoDataConfig::getAction(47002), nullptr);

    // The library's tool bar: registry by id, unregistered when destroyed.
    const int before = CToolBar::toolBarCount();
    {
        CToolBar bar(QStringLiteral("t"), nullptr, 1);
        bar.setToolBarId(47100);
        CToolBar::addToolBar(47100, &bar);
        QVERIFY(CToolBar::findToolBar(&bar));
        // The static form finds the bar by its id, whereas the member form below acts on the bar
        // itself.
        CToolBar::ShowOrHideToolBar(47100, true);
        QVERIFY(bar.isVisible());
        bar.ShowOrHideToolBar(false);
        QVERIFY(!bar.isVisible());
        QTest::keyClick(&bar, Qt::Key_A);
    }
    // Compared with the count taken before the block, so other bars that are alive do not matter.
    QCOMPARE(CToolBar::toolBarCount(), before);
    CToolBar::ShowOrHideToolBar(47100, true);  // a stale id does nothing
}

void TestToolBarManager::simpleToolBarMeta()
{
    const QMetaObject& mo = HvoSimpleToolBar::staticMetaObject;
    QCOMPARE(mo.className(), "HvoSimpleToolBar");
    QCOMPARE(mo.superClass(), &QToolBar::staticMetaObject);
    // The class adds no signals or slots; its meta-object is there for its name, which the checks
    // below depend on.
    QCOMPARE(mo.methodCount(), mo.methodOffset());
    QCOMPARE(mo.propertyCount(), mo.propertyOffset());
    HvoSimpleToolBar bar(QStringLiteral("x"), nullptr);
    QVERIFY(bar.qt_metacast("HvoSimpleToolBar"));
    QVERIFY(bar.qt_metacast("QToolBar"));
    // A style sheet selector matches the class name from the meta-object. If the class did not
    // have one of its own, the bar would count as a plain QToolBar and this rule would not apply.
    bar.setStyleSheet("HvoSimpleToolBar{background:#ff0000;}");
    bar.resize(40, 20);
    const QImage image = bar.grab().toImage();
    // The point is the middle of the 40 by 20 bar, away from any border, so it shows the
    // background.
    QCOMPARE(QColor(image.pixel(20, 10)), QColor(255, 0, 0));
}

// Both bars on a plain window, for a look by eye: /tmp/coreui-toolbars.png.
void TestToolBarManager::screenshot()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    HvoToolBarManager manager;
    QWidget* formatting = manager.GetFormattingToolBar();
    QWidget* drawing = manager.GetDrawingToolBar();
    formatting->findChild<QFontComboBox*>()->setCurrentText(m_family);
    // The button images come with a later resource set; show the texts.
    for (QWidget* bar : {formatting, drawing})
        qobject_cast<QToolBar*>(bar)->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Adding a bar to the layout makes the window its parent, so the window deletes both bars and
    // no owner is needed here.
    layout->addWidget(formatting);
    layout->addWidget(drawing);
    // The width leaves room for buttons showing text. A bar that is too narrow moves buttons into
    // its extension menu, and the check below would then report them as not shown.
    window.resize(1800, 90);
    window.show();
    // The visibility checks and the grab need a laid-out window, so the test waits until it is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Goes from the action to its widget: each action meant to be visible must have its widget on
    // screen, and hidden ones, such as the alignment actions, are passed over.
    for (QWidget* bar : {formatting, drawing}) {
        for (QAction* a : qobject_cast<QToolBar*>(bar)->actions()) {
            if (QWidget* w = qobject_cast<QToolBar*>(bar)->widgetForAction(a))
                QVERIFY2(!a->isVisible() || w->isVisible(), qPrintable(a->text() + " is not shown"));
        }
    }
    const QPixmap shot = window.grab();
    QVERIFY(!shot.isNull());
    // tempPath depends on the system and its environment, so the picture is in /tmp only where
    // that is the temporary directory.
    shot.save(QDir::tempPath() + "/coreui-toolbars.png", "PNG");
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestToolBarManager)
#include "tst_toolbarmanager.moc"
