// The toolbox frame built lazily from its tables, the dock that folds it,
// the triangle button and its container, the tool bars' line-property
// slots, and the derived-object bar.
#include "mainwindowtestutil.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/geometryobject.h"
#include "properties/comboboxline.h"
#include "properties/linetables.h"
#include "properties/toolbuttoncolor.h"
#include "properties/toolbuttongradient.h"
#include "windows/dockhide.h"
#include "windows/dxaction.h"
#include "windows/dxdragpushbutton.h"
#include "windows/dxflowlayout.h"
#include "windows/dxtoolbarmanager.h"
#include "windows/dxtoolbox.h"
#include "windows/toolbar.h"

#include <QtWidgets/QApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>

// Drives a real hosted window over a small set of fixture tables and checks what the toolbox has
// built after each step: headers when a tab is first shown, items when a header is first clicked.
// Qt Test runs init() and cleanup() around each test function and each data row, so a test starts
// with nothing opened, folded or selected. Widgets are reached through the window's accessors,
// while actions and combo boxes are also looked up by id in the static CDXConfig. Tests that check
// commands install a root-call hook that writes each call as text into m_calls.
class tst_ToolBoxFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tabsAndTheFirstTabsHeaders();
    void itemsComeWithTheFirstClick();
    void anotherTabIsBuiltWhenShown();
    void widgetsAreMadeWhereTheyStay();
    void itemShortcutsWorkOnceBuilt();
    void dockFoldsAndUnfolds();
    void hideButtonPicturesAndPresses_data();
    void hideButtonPicturesAndPresses();
    void windowHideBand();
    void zoomAndFontBoxes();
    void linePropertyBarEditsTheSelection_data();
    void linePropertyBarEditsTheSelection();
    void deriveFloatBar();

private:
    // Finds a group header by its caption among the toolbox's push buttons; null when there is
    // none. Headers exist only for tabs that have been built, and most callers use the result
    // unchecked, so the caption must belong to a tab already shown.
    QPushButton* header(const QString& caption) const;

    // Declared in the order init() fills them: tables, dialogs, then the window that is built over
    // both.
    std::unique_ptr<ToolBoxFixture> m_tables;
    std::unique_ptr<WindowDialogs> m_dialogs;
    std::unique_ptr<HostedWindow> m_hosted;
    // Root calls as text, such as "OnDrawObject(121)". It stays empty until a test installs the
    // hook, and the hook captures this object.
    QStringList m_calls;
};

void tst_ToolBoxFrame::initTestCase()
{
    DravixInitCoreResources();
}

void tst_ToolBoxFrame::init()
{
    // The tables must be in place before the window is made, because its toolbox takes its tabs
    // and groups from them.
    m_tables.reset(new ToolBoxFixture);
    m_dialogs.reset(new WindowDialogs);
    m_hosted.reset(new HostedWindow);
    m_calls.clear();
}

void tst_ToolBoxFrame::cleanup()
{
    // Reverse of init(): the window goes while the tables and dialogs it was built over still
    // exist. A test may already have reset the window itself; a second reset of an empty pointer
    // does nothing.
    m_hosted.reset();
    m_dialogs.reset();
    m_tables.reset();
}

QPushButton* tst_ToolBoxFrame::header(const QString& caption) const
{
    for (QPushButton* button : m_hosted->window->toolBox()->findChildren<QPushButton*>())
        if (button->text() == caption && !dynamic_cast<CDXDragPushButton*>(button))
            return button;
    return nullptr;
}

void tst_ToolBoxFrame::tabsAndTheFirstTabsHeaders()
{
    CDXToolBox* box = m_hosted->window->toolBox();
    QCOMPARE(box->count(), 2);
    // Tabs stand on the left edge of the toolbox.
    QCOMPARE(box->tabPosition(), QTabWidget::West);
    // Tabs without an image show their title.
    QCOMPARE(box->tabText(1), CDXConfig::getTextResource(QStringLiteral("Formula")));
    // Tab 0: both headers, their bars hidden in the window, no item yet.
    QCOMPARE(box->groupWidgets().size(), 2);
    for (const char* caption : {"PointsAndLines", "Shapes"}) {
        QPushButton* head = header(QLatin1String(caption));
        QVERIFY2(head && head->isCheckable() && !head->isChecked(), caption);
        CToolBar* bar = box->getToolBar(QLatin1String(caption));
        // isHidden() tells the bar's own state, so this holds even though the host window is not
        // shown in this test.
        QVERIFY(bar && bar->isHidden());
        QCOMPARE(bar->getToolBarType(), int(CToolBar::ToolBoxGroupBar));
        QCOMPARE(m_hosted->window->toolBarArea(bar), Qt::TopToolBarArea);
        QVERIFY(box->getFlowLayout(QLatin1String(caption)));
    }
    QCOMPARE(CToolBar::ShowOrHideToolBar(13, false), true);
    // CDXConfig::getAction() finds an action by id once it is made, so a null here shows that the
    // headers came without their items.
    QVERIFY2(!CDXConfig::getAction(121) && !CDXConfig::getAction(130), "no item before a header click");
    // "Fractions" belongs to tab 1, which has not been shown yet, so it has no bar either.
    QVERIFY(!box->getToolBar(QStringLiteral("Fractions")));
}

void tst_ToolBoxFrame::itemsComeWithTheFirstClick()
{
    // isVisible() is true only when all the parents are shown as well, so the checks below need
    // the host on screen.
    m_hosted->host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    CDXToolBox* box = m_hosted->window->toolBox();
    QPushButton* shapes = header(QStringLiteral("Shapes"));
    CDXFlowLayout* flow = box->getFlowLayout(QStringLiteral("Shapes"));
    // Group widgets are in table order: index 0 is "PointsAndLines", index 1 is "Shapes".
    QWidget* content = box->groupWidgets().at(1);
    QVERIFY(content->isHidden());

    shapes->click();
    QVERIFY2(content->isVisible(), "the first click opens the group");
    QCOMPARE(flow->count(), 3);
    // The three items exist twice, as buttons in the flow layout and as actions on the group's
    // hidden bar.
    QCOMPARE(box->getToolBar(QStringLiteral("Shapes"))->actions().size(), 3);
    CDXAction* circle = CDXConfig::getAction(121);
    QVERIFY(circle);
    QCOMPARE(circle->m_nHandlerKind, int(CDXAction::IdHandler));
    auto* button = qobject_cast<QToolButton*>(flow->itemAt(0)->widget());
    // The button shows the very action registered under the id, not a copy, so a change to the
    // action reaches both places.
    QVERIFY(button && button->defaultAction() == circle);
    QCOMPARE(button->size(), QSize(20, 20));

    shapes->click();
    QVERIFY(content->isHidden());
    shapes->click();
    QVERIFY(content->isVisible());
    // Still three after closing and opening again: only the first click builds items, later ones
    // just toggle the content.
    QCOMPARE(flow->count(), 3);
    QVERIFY2(box->getToolBar(QStringLiteral("Shapes"))->isHidden(), "the group's bar stays hidden");

    // A click on an item runs its handler with its id.
    m_hosted->window->SetRootCallHook([this](const DXRootCall& c) { m_calls << c.toString(); });
    button->click();
    QCOMPARE(m_calls, QStringList{"OnDrawObject(121)"});
}

namespace {

// Counts the widgets that leave a parent: a widget made in one parent and
// moved into the one that holds it is restyled twice under a style sheet.
class MovedWidgets : public QObject
{
public:
    // A filter on the application object sees the events of every widget, so moves deep inside the
    // toolbox are caught too. It works for the lifetime of the object, which is why the tests give
    // it a scope of its own.
    MovedWidgets() { qApp->installEventFilter(this); }
    ~MovedWidgets() override { qApp->removeEventFilter(this); }
    QStringList moved;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends ChildRemoved to the old parent, so `watched` is the parent that was left and
        // the child is the widget that moved.
        if (event->type() == QEvent::ChildRemoved) {
            // A widget being destroyed is a plain QObject by now.
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->metaObject()->inherits(&QWidget::staticMetaObject))
                moved << QStringLiteral("%1 from %2").arg(QLatin1String(child->metaObject()->className()),
                                                          QLatin1String(watched->metaObject()->className()));
        }
        // Never swallows an event; it only looks on.
        return false;
    }
};

} // namespace

void tst_ToolBoxFrame::widgetsAreMadeWhereTheyStay()
{
    m_hosted->host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    CDXToolBox* box = m_hosted->window->toolBox();
    {
        // Watches nothing but the building of tab 1; the filter is gone before the switch back to
        // tab 0.
        MovedWidgets watch;
        box->setCurrentIndex(1);
        QVERIFY2(watch.moved.isEmpty(), qPrintable(watch.moved.join(QStringLiteral(", "))));
    }
    box->setCurrentIndex(0);
    QWidget* content = box->groupWidgets().at(1);
    {
        // A second watch, for the items made by the first click on a header.
        MovedWidgets watch;
        header(QStringLiteral("Shapes"))->click();
        QVERIFY2(watch.moved.isEmpty(), qPrintable(watch.moved.join(QStringLiteral(", "))));
    }
    // The items take their rules from the group's one sheet.
    const QList<QToolButton*> items = content->findChildren<QToolButton*>();
    QCOMPARE(items.size(), 3);
    for (QToolButton* item : items) {
        // Items are direct children of the group's content, which is what lets the sheet set there
        // reach them.
        QCOMPARE(item->parentWidget(), content);
        QVERIFY2(item->styleSheet().isEmpty(), "an item has no sheet of its own");
    }
    QVERIFY(content->styleSheet().contains(QLatin1String("QToolButton:checked")));
}

void tst_ToolBoxFrame::anotherTabIsBuiltWhenShown()
{
    CDXToolBox* box = m_hosted->window->toolBox();
    // An unbuilt tab is just a scroll area without a widget.
    QVERIFY(!qobject_cast<QScrollArea*>(box->widget(1))->widget());
    box->setCurrentIndex(1);
    QVERIFY(qobject_cast<QScrollArea*>(box->widget(1))->widget());
    QVERIFY(box->getToolBar(QStringLiteral("Fractions")));
    box->setCurrentIndex(0);
    box->setCurrentIndex(1);
    // Two groups from tab 0 and one from tab 1. Showing tab 1 a second time must not add its group
    // again, which would give 4.
    QCOMPARE(box->groupWidgets().size(), 3);
    QVERIFY2(!CDXConfig::getAction(1001), "switching tabs builds no item");
}

void tst_ToolBoxFrame::itemShortcutsWorkOnceBuilt()
{
    header(QStringLiteral("PointsAndLines"))->click();
    CDXAction* line = CDXConfig::getAction(130);
    QVERIFY(line);
    QCOMPARE(line->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    // With the application context the shortcut works wherever the focus is in the program, not
    // just inside the toolbox.
    QCOMPARE(line->shortcutContext(), Qt::ApplicationShortcut);
    header(QStringLiteral("Shapes"))->click();
    QVERIFY(CDXConfig::getAction(121)->shortcut().isEmpty());
}

void tst_ToolBoxFrame::dockFoldsAndUnfolds()
{
    m_hosted->host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    CDockHide* dock = m_hosted->window->dockHide();
    CDXToolBox* box = m_hosted->window->toolBox();
    QCOMPARE(m_hosted->window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    QVERIFY(dock->isExpanded());
    QCOMPARE(dock->minimumWidth(), 149);
    // Argument 2 unfolds a folded dock and leaves an open one alone; argument 1, tried below,
    // leaves a folded one folded.
    dock->ChangeDockSizeBool(2);
    QVERIFY2(dock->isExpanded() && !box->isHidden(), "unfolding an open dock changes nothing");
    dock->foldButton()->click();
    QVERIFY(!dock->isExpanded() && box->isHidden());
    // Equal minimum and maximum pin the folded dock at 5 pixels, so it cannot be dragged wider.
    QCOMPARE(dock->minimumWidth(), 5);
    QCOMPARE(dock->maximumWidth(), 5);
    dock->ChangeDockSizeBool(1);
    QVERIFY(!dock->isExpanded());
    dock->ChangeDockSizeBool(2);
    QVERIFY(dock->isExpanded() && !box->isHidden());
    QCOMPARE(dock->minimumWidth(), 149);
    QCOMPARE(dock->maximumWidth(), m_hosted->window->width());
    // The layout settles through the event loop, so the width is polled instead of read once. The
    // 5 pixels kept when folded are also kept beside the open toolbox: a dock 149 wide leaves it
    // 144.
    QTRY_COMPARE(dock->toolBoxWidth(), dock->width() - 5);
    QCOMPARE(box->width(), dock->toolBoxWidth());
}

void tst_ToolBoxFrame::hideButtonPicturesAndPresses_data()
{
    // A larger size gives a smaller picture. The rows fit a width of 200 / size cut to whole
    // pixels and a height of twice that: 200 / 15 is 13, so the picture is 13 by 26.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("inked");
    QTest::newRow("right, size 40") << int(Qt::RightArrow) << 40 << QSize(5, 10) << true;
    QTest::newRow("left, size 15") << int(Qt::LeftArrow) << 15 << QSize(13, 26) << true;
    QTest::newRow("down, size 10") << int(Qt::DownArrow) << 10 << QSize(20, 40) << true;
    // Without an arrow the picture keeps its size but is fully transparent.
    QTest::newRow("no arrow") << int(Qt::NoArrow) << 15 << QSize(13, 26) << false;
}

void tst_ToolBoxFrame::hideButtonPicturesAndPresses()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(QSize, picture);
    QFETCH(bool, inked);
    CHideButton button(nullptr);
    button.setArrowType(Qt::ArrowType(type));
    button.setArrowSize(size);
    QCOMPARE(button.pixmap().size(), picture);
    const QImage image = button.pixmap().toImage();
    bool ink = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink = ink || qAlpha(image.pixel(x, y)) > 0;
    // One pixel that is not fully transparent counts as ink.
    QCOMPARE(ink, inked);
    // Twice round the arrow comes back; NoArrow stays.
    button.changeArrow();
    button.changeArrow();
    QCOMPARE(int(button.getArrowType()), type);

    button.resize(20, 40);
    QSignalSpy clicks(&button, &CHideButton::clicked);
    // The leftmost column, x = 0, takes no click, while x = 1 does.
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));
    QCOMPARE(clicks.count(), 0);
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(1, 5));
    // Counted before the release: the button reports the click on the press.
    QCOMPARE(clicks.count(), 1);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(1, 5));
}

void tst_ToolBoxFrame::windowHideBand()
{
    auto* inner = new QWidget;
    inner->resize(100, 60);
    CWindowHide box(inner, nullptr);
    QCOMPARE(box.hideButton()->pixmap().size(), QSize(13, 26));
    QCOMPARE(box.getArrowType(), Qt::LeftArrow);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect button = box.hideButton()->geometry();
    // The button sits right of the 100 pixel wide inner widget, with its top at half the height:
    // 60 / 2 = 30.
    QCOMPARE(button.topLeft(), QPoint(100, 30));
    QCOMPARE(box.width(), 100 + button.width());
    box.repaint();
    const QRect band = box.band();
    // The band is twice as tall as the button and starts half a button above it. For a button 26
    // high at y = 30 it would run from y = 17 for 52 pixels.
    QCOMPARE(band, QRect(button.x(), button.y() - button.height() / 2, button.width(), 2 * button.height()));
    // One pixel left of the band: outside; one past its right edge: inside.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(band.left() - 1, band.center().y()));
    QVERIFY(!inner->isHidden());
    // QRect::right() is x + width - 1, so this click lands at x + width: the right limit is
    // inclusive, the left one is exact.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(band.right() + 1, band.top()));
    QVERIFY(inner->isHidden());
    QCOMPARE(box.getArrowType(), Qt::RightArrow);
    // Folded, only the button's width is left of the box.
    QCOMPARE(box.width(), button.width());
    box.hide();
    // Hiding the box gives the inner widget its shown state back, even though it was folded away.
    QVERIFY(!inner->isHidden());
}

void tst_ToolBoxFrame::zoomAndFontBoxes()
{
    CDXToolBarManager* bars = m_hosted->window->toolBarManager();
    QComboBox* zoom = bars->zoomCombo();
    QCOMPARE(CDXConfig::getCombo(9210), zoom);
    QCOMPARE(zoom->currentData().toInt(), 100);
    m_hosted->window->SetRootCallHook([this](const DXRootCall& c) { m_calls << c.toString(); });
    const int whole = zoom->findText(QString::fromUtf8("整页"));
    QVERIFY(whole >= 0);
    zoom->setCurrentIndex(whole);
    // textActivated is sent for a user's choice, not for setCurrentIndex(), so the test sends it
    // by hand.
    emit zoom->textActivated(zoom->currentText());
    QCOMPARE(m_calls, QStringList{"OnToolbarZoom(5)"});

    m_calls.clear();
    QComboBox* size = bars->fontSizeCombo();
    const int five = size->findText(QString::fromUtf8("五号"));
    QVERIFY(five >= 0);
    size->setCurrentIndex(five);
    // Checked beforehand so that the unchecking below can be seen.
    CDXConfig::getAction(9214)->setChecked(true);
    emit size->textActivated(size->currentText());
    // The size name is turned into points: 五号 arrives as 10.5.
    QCOMPARE(m_calls, (QStringList{QStringLiteral("OnFont(1,%1,10.5,4278190080)").arg(bars->fontNameCombo()->currentText())}));
    QVERIFY2(!CDXConfig::getAction(9214)->isChecked(), "choosing a size unchecks bold");
    QCOMPARE(CDXConfig::getUIObject(4), zoom);
    QCOMPARE(CDXConfig::getIDByUIObject(bars->fontSizeCombo()), 3);
}

void tst_ToolBoxFrame::linePropertyBarEditsTheSelection_data()
{
    QTest::addColumn<int>("classId");
    QTest::addColumn<bool>("focused");
    QTest::newRow("rectangle") << 100 << true;
    QTest::newRow("nothing selected") << 100 << false;
}

void tst_ToolBoxFrame::linePropertyBarEditsTheSelection()
{
    QFETCH(int, classId);
    QFETCH(bool, focused);
    CDXDraTypesetArea* root = m_hosted->root();
    auto* shape = dynamic_cast<CGeometryObject*>(DXCreateDrawObject(classId));
    QVERIFY(shape);
    // Puts the shape on the page by hand instead of by mouse. The parent, the relation value and
    // the list it is appended to must agree, hence 0x40 in both places.
    shape->m_nAnchorLine = -1;
    shape->m_nWidth = shape->m_nHeight = 1000;
    shape->m_pParent = root;
    shape->m_byTextRelation = 0x40;
    root->GetObjectList(0x40)->append(shape);
    shape->InitPt1();
    root->m_pFocusDrawObject = focused ? shape : nullptr;
    // Cleared after the setup, so that a set flag can come only from the bar's edits.
    root->SetModifiedFlag(false);
    const tagPropertyLine before = shape->m_propLine;
    const tagPropertyFill fillBefore = shape->m_propFill;

    CDXToolBarManager* bars = m_hosted->window->toolBarManager();
    bars->lineWidthCombo()->setCurrentIndex(3); // runs the slot
    // Kept between the two changes, so that undo can be checked one step at a time.
    const tagPropertyLine afterWidth = shape->m_propLine;
    bars->lineTypeCombo()->setCurrentIndex(2);
    if (focused) {
        // The index in the box is the index in the line table.
        QCOMPARE(int(shape->m_propLine.m_nWidth), int(fLineWidthArr[3]));
        QCOMPARE(shape->m_propLine.m_nStyle, fLineStyleArr[2]);
        // Applied along with the width and type although the test never touches the colour button.
        QCOMPARE(shape->m_propLine.m_nColor, bars->lineColorButton()->getColor().rgba());
        QVERIFY(root->IsModified());
        // Each change is a step of its own, undone through the menu.
        const tagPropertyLine after = shape->m_propLine;
        CDXAction* undo = CDXConfig::getAction(9011);
        // A disabled action may ignore trigger(), so undo and redo are enabled by hand before each
        // step.
        undo->setEnabled(true);
        undo->trigger();
        QVERIFY2(shape->m_propLine == afterWidth, "one undo takes back the change of type");
        undo->setEnabled(true);
        undo->trigger();
        QVERIFY2(shape->m_propLine == before, "two undos give the line back");
        CDXAction* redo = CDXConfig::getAction(9012);
        // Two redos bring back both changes, so the fill change below becomes the newest step to
        // undo.
        for (int i = 0; i < 2; ++i) {
            redo->setEnabled(true);
            redo->trigger();
        }
        QVERIFY(shape->m_propLine == after);
    } else {
        QVERIFY(shape->m_propLine == before);
        // With nothing selected the bar must leave both the shape and the document's modified flag
        // alone.
        QVERIFY(!root->IsModified());
    }
    tagPropertyFill red = fillBefore;
    // Only the colour differs from the old fill, so one undo has to restore the rest unchanged
    // too.
    red.m_nColor = 0xffff0000;
    bars->fillButton()->setTagPropertyFill(red);
    emit bars->fillButton()->currPropertyFillChange();
    if (!focused) {
        QVERIFY(shape->m_propFill == fillBefore);
        return;
    }
    QCOMPARE(shape->m_propFill.m_nColor, 0xffff0000u);
    CDXAction* undo = CDXConfig::getAction(9011);
    undo->setEnabled(true);
    undo->trigger();
    QVERIFY2(shape->m_propFill == fillBefore, "the fill comes back with one undo");
}

void tst_ToolBoxFrame::deriveFloatBar()
{
    QVector<ushort> none;
    // An empty list counts as success but makes no bar; false is kept for the refusals tested
    // below.
    QVERIFY2(CDXConfig::ShowDeriveFloatBar(QPoint(10, 10), none, nullptr), "nothing to show");
    QVERIFY(!CDXConfig::deriveFloatBar);
    // The last id has no action to show: the bar ends up with just the first two.
    QVector<ushort> ids{9055, 9063, 65000};
    CDXConfig::setDeriveFloatBarEnable(false);
    QVERIFY(!CDXConfig::ShowDeriveFloatBar(QPoint(10, 10), ids, nullptr));
    // The switch is set through a static function and not on the window, so it is turned back on
    // here before the bar is wanted.
    CDXConfig::setDeriveFloatBarEnable(true);
    m_hosted->host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hosted->host.get()));
    QVERIFY(CDXConfig::ShowDeriveFloatBar(QPoint(10, 10), ids, nullptr));
    // A QPointer turns null when the bar is destroyed, which the end of the test relies on.
    QPointer<CToolBar> bar = CDXConfig::deriveFloatBar.data();
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(bar->actions(), (QList<QAction*>{CDXConfig::getAction(9055), CDXConfig::getAction(9063)}));
    QCOMPARE(bar->getToolBarType(), int(CToolBar::DeriveBar));
    // Far past the screen's corner: the bar ends at its edges.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(CDXConfig::ShowDeriveFloatBar(QPoint(100000, 100000), ids, nullptr));
    // The second call moves the existing bar instead of making another.
    QCOMPARE(CDXConfig::deriveFloatBar.data(), bar.data());
    // The position is pulled back by the bar's own size: on a screen 1920 wide, a bar of 60 would
    // stand at x = 1860.
    QCOMPARE(bar->x() + bar->width(), screen.width());
    QCOMPARE(bar->y() + bar->height(), screen.height());
    CDXConfig::HideDeriveFloatBar();
    QVERIFY(bar->isHidden());
    // Gone with its window: forgotten, and without a window nothing shows.
    m_hosted.reset();
    QVERIFY(!bar && !CDXConfig::deriveFloatBar);
    // Hiding must be harmless when there is no bar any more.
    CDXConfig::HideDeriveFloatBar();
    QVERIFY(!CDXConfig::ShowDeriveFloatBar(QPoint(10, 10), ids, nullptr));
}

QTEST_MAIN(tst_ToolBoxFrame)
#include "tst_toolboxframe.moc"
