#include "hvofloattoolbar.h"

#include "hvobaractionindex.h"
#include "hvodataconfig.h"
#include "hvoshelllog.h"
#include "hvoshellstyle.h"
#include "hvosimpletoolbar.h"
#include "hvotoolbarmanager.h"
#include "hvotoolboxlookup.h"

#include <QAction>
#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

namespace {

// Derived objects are looked up in the groups of the Maths subject tab.
const QString kMathsTab = QStringLiteral("3");

constexpr int kEnabled = 1;
constexpr int kChecked = 2;

// The Maths item of an id; a group later in the tab wins over an earlier one.
const ToolBoxItemStruct* findDerivable(ushort id)
{
    const SubjectTabStruct* tab = HvoToolBox::FindTab(kMathsTab);
    if (!tab || !tab->groups)
        return nullptr;
    const ToolBoxItemStruct* found = nullptr;
    for (int g = 0; g < tab->groupCount; ++g) {
        const ToolBoxGroupStruct& group = tab->groups[g];
        for (int i = 0; group.items && i < group.itemCount; ++i) {
            if (HvoToolBox::IsItem(group.items[i]) && group.items[i].id == id) {
                found = &group.items[i];
                break;
            }
        }
    }
    return found;
}

} // namespace

HvoSimpleFloatToolBarSimple::HvoSimpleFloatToolBarSimple(HvoToolBarManager* manager, QWidget* parent)
    : HvoGenenralForm(parent),
      m_tbDerive(new HvoSimpleToolBar),
      m_layout(new QBoxLayout(QBoxLayout::LeftToRight)),
      m_pScroll(new QScrollArea)
{
    setWindowFlags(Qt::FramelessWindowHint);
    if (manager)
        m_pDrawingBar = manager->GetDrawingToolBar();
    m_drawingActions = new HvoBarActionIndex(m_pDrawingBar, this);

    QAction* about = m_tbDerive->addAction(HvoShellStyle::IconFrom(QStringLiteral(":/images/app.png")),
                                           QStringLiteral("关于"));
    connect(about, SIGNAL(triggered(bool)), this, SLOT(OnAboutApp(bool)));

    // Upright columns side by side, top-aligned, in a pane that scrolls when
    // the window is too low for them (a small screen, large pixels): a
    // column cut off at the window's foot would hide its last buttons.
    for (QToolBar* bar : {qobject_cast<QToolBar*>(m_pDrawingBar), static_cast<QToolBar*>(m_tbDerive)}) {
        if (bar)
            bar->setOrientation(Qt::Vertical);
    }
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(HvoShellStyle::NewSeparator(Qt::Vertical));
    if (m_pDrawingBar)
        m_layout->addWidget(m_pDrawingBar, 0, Qt::AlignTop);
    m_layout->addWidget(HvoShellStyle::NewSeparator(Qt::Vertical));
    m_layout->addWidget(m_tbDerive, 0, Qt::AlignTop);
    auto* columns = new QWidget;
    columns->setObjectName(QStringLiteral("FLOATTOOLBARCOLUMNS"));
    columns->setLayout(m_layout);
    m_pScroll->setWidget(columns);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The pane takes the height it is given and claims none: an expanding
    // pane would draw the window's spare height into the editor's row, and
    // the editor would jump when the bar shows.
    m_pScroll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    auto* outer = new QVBoxLayout;
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pScroll);
    setLayout(outer);
    AdjustWindowSize();
}

void HvoSimpleFloatToolBarSimple::AdjustWindowSize()
{
    // As tall as the editor beside it, never taller: what does not fit
    // scrolls.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // The window starts with the bar hidden: its style sheet, which restyles
    // every button of both columns, waits until the bar is shown.
    m_bSheetPending = true;
    if (isVisible())
        ApplyStyleSheet();
    FitColumns();
}

void HvoSimpleFloatToolBarSimple::FitColumns()
{
    // The columns keep the height of all their buttons (a tool bar squeezed
    // lower hides the rest behind an extension that opens nothing outside a
    // main window); the pane is as wide as they are, and as the scroll bar
    // when it shows.
    QWidget* columns = m_pScroll->widget();
    m_layout->invalidate();
    const QSize need = m_layout->sizeHint();
    columns->setMinimumSize(need);
    const int room = height() > 0 ? height() : need.height();
    const int bar = need.height() > room ? m_pScroll->verticalScrollBar()->sizeHint().width() : 0;
    m_pScroll->setFixedWidth(need.width() + bar);
}

void HvoSimpleFloatToolBarSimple::resizeEvent(QResizeEvent* event)
{
    HvoGenenralForm::resizeEvent(event);
    FitColumns();
}

void HvoSimpleFloatToolBarSimple::setVisible(bool visible)
{
    if (visible)
        ApplyStyleSheet();
    HvoGenenralForm::setVisible(visible);
    if (visible)
        FitColumns();
}

void HvoSimpleFloatToolBarSimple::ApplyStyleSheet()
{
    if (!m_bSheetPending)
        return;
    m_bSheetPending = false;
    // Buttons as small as the drawing bar's icons allow: the column stands
    // beside the page for as long as something is selected.
    const int padding = HvoShellStyle::Scaled(3);
    HvoShellStyle::SetStyleSheet(this, QStringLiteral("QWidget {background: white;}")
                  + QStringLiteral("QToolButton{border-style:none;padding:%1px;border-radius:0px;color:black;background:white;}")
                        .arg(padding)
                  + QStringLiteral("QToolButton:hover{color:black;background:#EEEEEE;}")
                  + QStringLiteral("QToolButton:pressed{color:black;background:#DADADA;}")
                  + QStringLiteral("QToolButton:checked{color:black;background:#DADADA;}")
                  + QStringLiteral("QToolButton:!enabled{color:#A0A0A0;background:white;}")
                  + QStringLiteral("QToolBar{spacing: 1px; margin:0px;background:transparent;}"));
    FitColumns();
}

void HvoSimpleFloatToolBarSimple::SetContextMenuAction(QMap<QString, QAction*>& actions)
{
    m_mapContextAction = actions;
}

void HvoSimpleFloatToolBarSimple::MWlogicalDotsPerInchChanged(double)
{
    AdjustWindowSize();
}

void HvoSimpleFloatToolBarSimple::MenuStateByTypesetUpdate(bool data, ushort ID, int type)
{
    if (type != kEnabled && type != kChecked)
        return;
    QAction* action = m_drawingActions->find(ID);
    if (!action)
        return;
    QAction* context = m_mapContextAction.value(QString::number(ID), nullptr);
    if (type == kEnabled) {
        action->setEnabled(data);
        if (context)
            context->setEnabled(data);
    } else {
        action->setChecked(data);
        if (context)
            context->setChecked(data);
    }
}

void HvoSimpleFloatToolBarSimple::DeriveBarByTypesetUpdate(ushort*, int, QVector<ushort> driveArrIDs)
{
    const QList<QAction*> actions = m_tbDerive->actions();
    for (int i = 1; i < actions.size(); ++i) {
        m_tbDerive->removeAction(actions[i]);
        actions[i]->deleteLater();  // may be the sender of the report under way
    }
    for (ushort id : qAsConst(driveArrIDs)) {
        const ToolBoxItemStruct* item = findDerivable(id);
        if (!item)
            continue;
        // Owned by the bar, so that they go with it.
        auto* action = new QAction(HvoShellStyle::IconFrom(item->icon), item->idText, m_tbDerive);
        action->setToolTip(HvoShellStyle::PlainToolTip(HvoDataConfig::getTextResource(item->idText)));
        action->setData(HvoToolBox::ItemCommand(*item));
        connect(action, SIGNAL(triggered(bool)), this, SLOT(OnToolFunc(bool)));
        m_tbDerive->addAction(action);
    }
    FitColumns();
}

void HvoSimpleFloatToolBarSimple::OnToolFunc(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QString data = action->data().toString();
    qCDebug(lcShell) << "HvoSimpleFloatToolBarSimple::OnToolFunc() data=" << data;
    emit toolFunc(data);
}

void HvoSimpleFloatToolBarSimple::OnAboutApp(bool)
{
    emit aboutApp();
}
