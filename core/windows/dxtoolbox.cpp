/*
 * Turns the toolbox tables into a tab widget of foldable tool groups, in stages. The constructor
 * adds an empty scroll area per tab record and fills the first; currentChanged fills another when
 * it comes to the front, and a click on a group's header makes that group's actions and buttons.
 * m_initFlags remembers the stages already done, so the lazy path builds a tab or a group once.
 * The group's title text ties the stages together: the header shows it, and the flow layout and
 * tool bar made with the page are found again under it in two maps.
 */
#include "windows/dxtoolbox.h"

#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "windows/dxaction.h"
#include "windows/dxconfig.h"
#include "windows/dxdragpushbutton.h"
#include "windows/dxeditortab.h"
#include "windows/dxflowlayout.h"
#include "windows/dxmainwindow.h"
#include "windows/toolbar.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// The QWidget selector reaches the page's descendants too. The fields, headers and handles
// override it with sheets of their own; without those the gradient would start afresh in each of
// them.
const char kPageStyle[] = "QWidget{background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #DDECFE, stop:1 #ABC7F6);}";

// A group's field and its item buttons share this one sheet, set once on the
// field: a sheet of each button's own costs a style per button.
const char kContentStyle[] =
    "QWidget{background: transparent; border: none;}"
    "QToolTip{border: 1px solid darkkhaki; background: #ffffe1; padding: 1px; border-radius: 1px;}"
    "QToolButton{border: none;}"
    "QToolButton:hover{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFF4CC, stop:1 #FFD091);"
    " border: 1px solid #002D96;}"
    "QToolButton:pressed{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FE914E, stop:1 #FFD38E);"
    " border: 1px solid #002D96;}"
    "QToolButton:checked{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFD58C, stop:1 #FFAD55);"
    " border: 1px solid #002D96;}";

const char kHeaderStyle[] =
    "QPushButton{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #DDECFE, stop:1 #88AEE4);"
    " border: none; padding: 3px 0px 3px 0px;}"
    "QPushButton:hover{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFF4CC, stop:1 #FFD091);"
    " border: 1px solid #002D96;}"
    "QPushButton:checked{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFD58C, stop:1 #FFAD55);"
    " border: none;}"
    "QPushButton:pressed{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FE914E, stop:1 #FFD38E);"
    " border: 1px solid #002D96;}";

const char kHandleStyle[] = "QPushButton{background: transparent; border: none; padding: 0px;}";

// The result is a key as well as a label: header clicks and both maps find a group by it. Titles
// must therefore differ between groups, across tabs too, as the maps hold no tab index.
QString caption(const DXUI::ToolBoxGroupStruct& group)
{
    return CDXConfig::getTextResource(group.strTitleKey);
}

} // namespace

void addActionIcon(CDXAction* action, DXUI::ToolBoxActionStruct item)
{
    // An item with only an Active image counts as having none: the action keeps whatever icon it
    // had.
    if (!action || item.strIcon.isEmpty())
        return;
    QIcon icon(item.strIcon);
    if (!item.strIconActive.isEmpty())
        icon.addFile(item.strIconActive, QSize(), QIcon::Active, QIcon::Off);
    action->setIcon(icon);
}

// The first tab is filled by a direct call, because it becomes current inside createToolBox,
// before currentChanged is connected.
CDXToolBox::CDXToolBox(CDXMainWindow* mainWindow)
    : QTabWidget(mainWindow), m_pMainWindow(mainWindow)
{
    setIconSize(QSize(64, 16));
    setGeometry(0, 0, 300, 1000);
    createToolBox();
    createTabWidgetLabel(0);
    setTabPosition(QTabWidget::West);
    setToolTip(QString());
    move(0, 0);
    // Last, so that adding the tabs builds nothing.
    connect(this, &QTabWidget::currentChanged, this, &CDXToolBox::createTabWidgetLabel);
}

const DXUI::ToolBoxTabStruct* CDXToolBox::tab(int index) const
{
    // Null for an index outside the table. That includes -1, which QTabWidget reports when it has
    // no current tab.
    const DXUI::ToolBoxTables& tables = DXUI::toolBoxTables();
    return index >= 0 && index < tables.nTabCount ? &tables.pTabs[index] : nullptr;
}

void CDXToolBox::addSubjectTab(QScrollArea* area, const DXUI::ToolBoxTabStruct& record)
{
    // The title is a fallback: a tab with an image gets no text at all.
    if (!record.strIcon.isEmpty())
        QTabWidget::addTab(area, QIcon(record.strIcon), QString());
    else
        QTabWidget::addTab(area, CDXConfig::getTextResource(record.strTitleKey));
}

void CDXToolBox::createToolBox()
{
    const DXUI::ToolBoxTables& tables = DXUI::toolBoxTables();
    // Scroll areas are added in table order, so one index serves the table, m_tabPages and the tab
    // widget. createTabWidgetLabel relies on this; a tab inserted or moved elsewhere would fill
    // the wrong page.
    for (int i = 0; i < tables.nTabCount; ++i) {
        auto* area = new QScrollArea(this);
        area->setWidgetResizable(true);
        addSubjectTab(area, tables.pTabs[i]);
        m_tabPages.append(area);
    }
}

CToolBar* CDXToolBox::makeGroupBar(const DXUI::ToolBoxGroupStruct& group, const QString& title)
{
    // The bar is made without a parent and goes to the main window only if there is one. Its id
    // and type are set before it is registered, so the registries receive a bar that is already
    // identified.
    auto* bar = new CToolBar(title, nullptr, CToolBar::ToolBoxGroupBar);
    bar->setIconSize(QSize(16, 16));
    bar->setToolBarId(group.nToolBarID);
    bar->setToolBarType(CToolBar::ToolBoxGroupBar);
    CDXConfig::insertToolBar(bar);
    CToolBar::addToolBar(group.nToolBarID, bar);
    if (m_pMainWindow)
        m_pMainWindow->addToolBar(bar);
    return bar;
}

// Hands back the page and, through the second parameter, its layout. The page is not yet the
// area's widget; finishPage sees to that once the groups are in.
QWidget* CDXToolBox::makePage(QScrollArea* area, QVBoxLayout** layout)
{
    // Every widget is made in the parent that holds it: moving a widget
    // under a style sheet restyles it and all it holds.
    auto* page = new QWidget(area->viewport());
    page->setStyleSheet(QLatin1String(kPageStyle));
    *layout = new QVBoxLayout(page);
    (*layout)->setSpacing(0);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    return page;
}

QWidget* CDXToolBox::makeGroupField(QWidget* page, const QString& title)
{
    auto* content = new QWidget(page);
    content->setStyleSheet(QLatin1String(kContentStyle));
    auto* flow = new CDXFlowLayout(content, 0, 0);
    // A second field under the same title would replace this entry. The buttons made later find
    // their parent through the flow layout's parentWidget, which is this field.
    m_mapFlowLayout.insert(title, flow);
    return content;
}

void CDXToolBox::finishPage(QWidget* page, QVBoxLayout* layout, QScrollArea* area)
{
    // The expanding spacer must come last: it takes the spare height, so closed groups stay packed
    // at the top instead of spreading over the page.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    area->setWidget(page);
}

// Runs on every tab change but builds only on the first visit. Coming to tab 2 for the first time
// stores the flag {2, empty name}; on a later visit isToolBoxInit finds it and the call ends
// before any widget is made.
void CDXToolBox::createTabWidgetLabel(int tabIndex)
{
    const DXUI::ToolBoxTabStruct* record = tab(tabIndex);
    if (!record || tabIndex >= m_tabPages.size())
        return;
    // The cast holds because createToolBox, the one place that fills m_tabPages, puts only scroll
    // areas there.
    auto* area = static_cast<QScrollArea*>(m_tabPages.at(tabIndex));
    area->setWidgetResizable(true);
    const InitFlagStruct flag{tabIndex, QString()};
    if (isToolBoxInit(flag))
        return;
    m_initFlags.append(flag);

    QVBoxLayout* layout = nullptr;
    QWidget* page = makePage(area, &layout);
    for (int g = 0; g < record->nGroupCount; ++g) {
        const DXUI::ToolBoxGroupStruct& group = record->pGroups[g];
        const QString title = caption(group);
        CToolBar* bar = makeGroupBar(group, title);
        m_mapToolBar.insert(title, bar);
        QWidget* content = makeGroupField(page, title);
        m_groupWidgets.append(content);
        // createLabelPushButton adds the header and the drag handle to the layout itself. The
        // field has to be added after it, or it would open above its own header.
        createLabelPushButton(title, content, nullptr, bar, layout);
        layout->addWidget(content);
    }
    finishPage(page, layout, area);
}

QPushButton* CDXToolBox::createLabelPushButton(const QString& title, QWidget* content, QScrollArea*, CToolBar* bar,
                                               QVBoxLayout* layout)
{
    // The header and handle are made directly in the layout's page, so adding them to the layout
    // moves nothing to a new parent.
    QWidget* holder = layout ? layout->parentWidget() : this;
    auto* header = new QPushButton(holder);
    auto* handle = new CDXDragPushButton(bar, holder);
    handle->setFocusPolicy(Qt::NoFocus);
    handle->setStyleSheet(QLatin1String(kHandleStyle));
    handle->setCursor(Qt::SizeAllCursor);
    handle->resize(500, 10);
    header->setText(title);
    header->setCheckable(true);
    header->setStyleSheet(QLatin1String(kHeaderStyle));
    // QWidget::setStyle does not take ownership, so the style is made a child of the header and
    // goes with it. If the factory has no such style, the header keeps the one it has.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("fusion"))) {
        fusion->setParent(header);
        header->setStyle(fusion);
    }
    header->setFocusPolicy(Qt::NoFocus);
    if (bar)
        bar->setFloatable(true);
    // Field and handle start hidden to match an unchecked header; from then on toggled keeps the
    // three in step.
    if (content) {
        content->hide();
        handle->hide();
        connect(header, &QPushButton::toggled, content, &QWidget::setVisible);
        // A click emits toggled before clicked, so the field is already visible when its buttons
        // are built, and the resize slot, connected second, runs after that. Checking the header
        // from code emits toggled alone: the field would open without its buttons being made.
        connect(header, &QPushButton::clicked, this, &CDXToolBox::createTabWidgetLabelButton);
        connect(header, &QPushButton::clicked, this, &CDXToolBox::adjustCurrentWidgetSize);
        connect(header, &QPushButton::toggled, handle, &QWidget::setVisible);
    }
    if (bar)
        bar->hide();
    if (layout) {
        layout->addWidget(header);
        layout->addWidget(handle);
    }
    return header;
}

// Only stores the item's handler kind and function in the action; nothing is run here. A shortcut
// of 0 means the item has none.
CDXAction* CDXToolBox::makeItemAction(const DXUI::ToolBoxActionStruct& item)
{
    auto* action = new CDXAction(item.nID, CDXConfig::getTextResource(item.strID), m_pMainWindow);
    addActionIcon(action, item);
    action->m_nHandlerKind = item.nFuncType;
    action->m_pfnIdHandler = item.pfnFunc;
    if (item.nShortcut != 0) {
        action->setShortcut(QKeySequence(item.nShortcut));
        // The key works wherever the focus is in the application, even with the group closed
        // again. It starts to exist with the action, so under lazy building this action answers it
        // only after the group's first opening.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    return action;
}

void CDXToolBox::createTabWidgetLabelButton()
{
    // The header is known only as the signal's sender. A direct call has no sender, gives an empty
    // title and does nothing.
    auto* header = qobject_cast<QPushButton*>(sender());
    const QString title = header ? header->text() : QString();
    if (title.isEmpty())
        return;
    // A header can be clicked only on the visible page, so the current index is the header's own
    // tab.
    const int tabIndex = currentIndex();
    const InitFlagStruct flag{tabIndex, title};
    if (isToolBoxInit(flag))
        return;
    // Stored before the lookup, so later clicks, which only open or close the field, end at the
    // test above.
    m_initFlags.append(flag);
    const DXUI::ToolBoxTabStruct* record = tab(tabIndex);
    if (!record)
        return;
    const DXUI::ToolBoxGroupStruct* group = nullptr;
    // Stops at the first group whose caption equals the header's text. The text resources must
    // still give the wording they gave when the header was made, or no group matches.
    for (int g = 0; g < record->nGroupCount && !group; ++g)
        if (caption(record->pGroups[g]) == title)
            group = &record->pGroups[g];
    if (!group)
        return;
    CDXFlowLayout* flow = m_mapFlowLayout.value(title);
    CToolBar* bar = m_mapToolBar.value(title);
    for (int i = 0; i < group->nItemCount; ++i) {
        CDXAction* action = makeItemAction(group->pItems[i]);
        // Without a flow layout the button falls back to the toolbox as its parent and is placed
        // in no layout.
        QToolButton* button = createQToolButton(action, flow ? flow->parentWidget() : this);
        if (flow)
            flow->addWidget(button);
        // Button and tool bar share one action, so its icon, enabled state and checked state agree
        // in both places.
        if (bar)
            bar->addAction(action);
    }
}

QToolButton* CDXToolBox::createQToolButton(CDXAction* action, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setCheckable(true);
    button->setDefaultAction(action);
    // Equal minimum and maximum fix the button at 20 x 20 whatever its icon asks for, so the field
    // wraps in even columns.
    button->setMinimumSize(20, 20);
    button->setMaximumSize(20, 20);
    return button;
}

// The leading :: is essential: without it the method would call itself without end. The work is in
// the free function, which the find dialog shares.
void CDXToolBox::addActionIcon(CDXAction* action, DXUI::ToolBoxActionStruct item)
{
    ::addActionIcon(action, item);
}

bool CDXToolBox::isToolBoxInit(InitFlagStruct flag) const
{
    return m_initFlags.contains(flag);
}

CToolBar* CDXToolBox::getToolBar(QString title) const
{
    // Null until createTabWidgetLabel has built the group's tab, as only that method fills this
    // map.
    return m_mapToolBar.value(title, nullptr);
}

CDXFlowLayout* CDXToolBox::getFlowLayout(QString title) const
{
    return m_mapFlowLayout.value(title, nullptr);
}

QLabel* CDXToolBox::createLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFrameStyle(QFrame::Box | QFrame::Raised);
    return label;
}

// With a field given, the button carries a checkable action whose triggered signal passes its new
// state on to setVisible, so clicks open and close the field in turn. Without one it is a plain
// text button.
QToolButton* CDXToolBox::createLabelButton(const QString& text, QWidget* content, QScrollArea*)
{
    auto* button = new QToolButton;
    button->setText(text);
    if (content) {
        auto* action = new QAction(text, button);
        action->setCheckable(true);
        action->setChecked(false);
        button->setDefaultAction(action);
        content->hide();
        connect(action, &QAction::triggered, content, &QWidget::setVisible);
        connect(action, &QAction::triggered, this, &CDXToolBox::adjustCurrentWidgetSize);
    }
    return button;
}

// Resizes nothing itself: it gives the current document's root area an idle pass. With no main
// window, editor tab, document or root area it does nothing.
void CDXToolBox::adjustCurrentWidgetSize()
{
    if (!m_pMainWindow || !m_pMainWindow->editorTab())
        return;
    if (CDXDocument* view = m_pMainWindow->editorTab()->currentDocument())
        if (CDXDraTypesetArea* root = view->GetTypesetArea())
            root->OnIdle();
}

void CDXToolBox::initToolBoxFromUIByOwnDrawer()
{
    const DXUI::ToolBoxTables& tables = DXUI::toolBoxTables();
    for (int t = 0; t < tables.nTabCount; ++t) {
        const DXUI::ToolBoxTabStruct& record = tables.pTabs[t];
        auto* area = new QScrollArea(this);
        area->setWidgetResizable(true);
        QVBoxLayout* layout = nullptr;
        QWidget* page = makePage(area, &layout);
        for (int g = 0; g < record.nGroupCount; ++g) {
            const DXUI::ToolBoxGroupStruct& group = record.pGroups[g];
            const QString title = caption(group);
            CToolBar* bar = makeGroupBar(group, title);
            QWidget* content = makeGroupField(page, title);
            // makeGroupField has just stored the layout under this title, so the lookup cannot
            // come back null.
            auto* flow = m_mapFlowLayout.value(title);
            for (int i = 0; i < group.nItemCount; ++i) {
                CDXAction* action = makeItemAction(group.pItems[i]);
                flow->addWidget(createQToolButton(action, content));
                bar->addAction(action);
            }
            createLabelPushButton(title, content, nullptr, bar, layout);
            layout->addWidget(content);
        }
        finishPage(page, layout, area);
        addSubjectTab(area, record);
    }
}
