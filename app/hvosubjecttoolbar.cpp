/*
 * Builds a row of tabs from a static table over a second row that holds one bar at a time. A tab
 * click reaches OnTBSubject, which reads the action's data and either swaps the second row through
 * placeBar or toggles the floating bar. Group bars are built on first use and kept, while the
 * formatting bar comes from the manager. The editor's state and font reports reach the formatting
 * bar only while it is the current bar; the report about the floating bar is handled before that
 * test.
 */
#include "hvosubjecttoolbar.h"

#include "hvobaractionindex.h"
#include "hvodataconfig.h"
#include "hvoshellstyle.h"
#include "hvosimpletoolbar.h"
#include "hvotoolbarmanager.h"
#include "hvotoolboxlookup.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kFormatTab = 9000;
// The same number as the state id below, but a different space: this one is compared with a tab's
// specialId, the other with the ID of an editor report.
constexpr int kMoreTab = 9001;
constexpr int kFloatingBarShown = 9001;  // state id: a geometry object has the focus
constexpr int kFontFamilyState = 9212;
constexpr int kFontSizeState = 9213;
constexpr int kEnabled = 1;
constexpr int kChecked = 2;

} // namespace

HvoSimpleFixedToolBarForm::HvoSimpleFixedToolBarForm(HvoToolBarManager* manager, QWidget* parent)
    : HvoGenenralForm(parent), m_pManager(manager), m_tbSubject(new HvoSimpleToolBar), m_layout(new QVBoxLayout)
{
    setWindowFlags(Qt::SubWindow);
    m_tbSubject->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_tbSubject->layout()->setContentsMargins(0, 0, 0, 0);
    m_tbSubject->layout()->setSpacing(0);
    m_tbSubject->setContentsMargins(0, 0, 0, 0);

    QMap<int, QActionGroup*> groups;
    int checkedRow = -1;
    for (int row = 0; row < DXUI::subjectTabCount; ++row) {
        const SubjectTabStruct& tab = DXUI::subjectTabs[row];
        // A reference into the map, so the group created below is stored in place. The map is
        // sorted by key, so tabs join the row group by group in ascending actionGroup, not
        // strictly in table order.
        QActionGroup*& group = groups[tab.actionGroup];
        if (!group)
            group = new QActionGroup(this);
        QAction* action = group->addAction(HvoShellStyle::IconFrom(tab.icon), HvoDataConfig::getTextResource(tab.name));
        action->setCheckable(true);
        if (tab.selected) {
            action->setChecked(true);
            checkedRow = row;
        }
        // OnTBSubject splits this at '+' and needs exactly two parts: index 3 with specialId -1
        // gives "3+-1", which splits into "3" and "-1".
        action->setData(QStringLiteral("%1+%2").arg(tab.index).arg(tab.specialId));
        if (tab.specialId == kMoreTab)
            m_pMoreAction = action;
        connect(action, SIGNAL(triggered(bool)), this, SLOT(OnTBSubject(bool)));
    }
    for (QActionGroup* group : qAsConst(groups))
        m_tbSubject->addActions(group->actions());

    // Runs before the layout is filled: placeBar finds no old bar to replace and only records the
    // new one, which is then added between the two separators.
    if (checkedRow >= 0)
        TBSubjectChanged(QString::number(DXUI::subjectTabs[checkedRow].index));

    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_tbSubject);
    m_layout->addWidget(HvoShellStyle::NewSeparator());
    if (m_pCurrentBar)
        m_layout->addWidget(m_pCurrentBar);
    m_layout->addWidget(HvoShellStyle::NewSeparator());
    setLayout(m_layout);
    AdjustWindowSize();
}

void HvoSimpleFixedToolBarForm::AdjustWindowSize()
{
    HvoShellStyle::AdjustTwoRowBar(this, m_tbSubject, m_pCurrentBar, 3,
                                   QStringLiteral("QComboBox{border: 1px; background:white;padding-left: 15px;}"));
}

void HvoSimpleFixedToolBarForm::TBSubjectChanged(QString index)
{
    // An unknown index leaves the second row as it is.
    const SubjectTabStruct* tab = HvoToolBox::FindTab(index);
    if (!tab)
        return;
    QWidget* bar = m_mapSubjectBar.value(index, nullptr);
    if (!bar) {
        auto* groupBar = new HvoSimpleToolBar;
        groupBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        groupBar->setIconSize(QSize(32, 32));
        m_mapSubjectBar.insert(index, groupBar);
        // A tab without groups still gets a bar, an empty one, and it is cached like the others.
        for (int i = 0; tab->groups && i < tab->groupCount; ++i) {
            const ToolBoxGroupStruct& group = tab->groups[i];
            const QString caption = HvoDataConfig::getTextResource(group.idText);
            QAction* action = groupBar->addAction(HvoShellStyle::IconFrom(group.icon), caption);
            action->setToolTip(HvoShellStyle::PlainToolTip(caption));
            if (QWidget* button = groupBar->widgetForAction(action))
                button->setObjectName(QStringLiteral("TBSubjectContent"));
            // The whole string serves as the key of the pop-up bar; OnTBSubjectContent passes it
            // on unsplit.
            action->setData(QStringLiteral("%1+%2+%3").arg(QString::number(tab->index)).arg(group.id).arg(caption));
            connect(action, SIGNAL(triggered(bool)), this, SLOT(OnTBSubjectContent(bool)));
        }
        bar = groupBar;
    }
    placeBar(bar);
}

void HvoSimpleFixedToolBarForm::TBSubjectChangedFormat()
{
    if (!m_pManager)
        return;
    m_pFormattingBar = m_pManager->GetFormattingToolBar();
    // The index covers the actions of one bar, so it is rebuilt when the manager hands out a
    // different one. On the first call there is none yet, and deleting null does nothing.
    if (m_pFormattingBar && (!m_formattingActions || m_formattingActions->bar() != m_pFormattingBar)) {
        delete m_formattingActions;
        m_formattingActions = new HvoBarActionIndex(m_pFormattingBar, this);
    }
    if (!m_pFormattingBar || m_pFormattingBar == m_pCurrentBar)
        return;
    placeBar(m_pFormattingBar);
    // Connecting the same pair again would deliver each font report twice, hence the flag.
    if (!m_bFontSignalsConnected) {
        connect(this, SIGNAL(updateFontFamliySignal(QString)), m_pManager, SLOT(OnUpdateFontUIFamliySlot(QString)));
        connect(this, SIGNAL(updateFontSizeSignal(QString)), m_pManager, SLOT(OnUpdateFontUISizeSlot(QString)));
        m_bFontSignalsConnected = true;
    }
}

// The second row swaps one widget; bars that leave it are hidden and kept.
void HvoSimpleFixedToolBarForm::placeBar(QWidget* bar)
{
    if (bar != m_pCurrentBar && m_pCurrentBar) {
        m_pCurrentBar->hide();
        // The position must be read before the removal. In the filled layout it is 2 (tabs 0,
        // separator 1), so the new bar lands between the separators again.
        const int at = m_layout->indexOf(m_pCurrentBar);
        m_layout->removeWidget(m_pCurrentBar);
        if (at < 0 || at > m_layout->count())
            m_layout->addWidget(bar);
        else
            m_layout->insertWidget(at, bar);
    }
    m_pCurrentBar = bar;
    // The first bar is not shown here, as in the constructor it is not yet in the layout and
    // show() would open it as a window. Later bars need show(), since leaving the row hid them
    // explicitly.
    if (m_bBarShown) {
        if (bar->isHidden())
            bar->show();
    } else {
        m_bBarShown = true;
    }
}

// The check mark is set by hand because an action group is exclusive by default: clicking its
// checked action still fires triggered but leaves it checked. setChecked does not fire triggered,
// so this cannot call itself again through OnTBSubject.
void HvoSimpleFixedToolBarForm::ChangedMoreTBVisible(QAction* action)
{
    if (m_bMoreShown) {
        emit closeMoreTB();
        if (action)
            action->setChecked(false);
    } else {
        emit showMoreTB();
        if (action)
            action->setChecked(true);
    }
    m_bMoreShown = !m_bMoreShown;
}

void HvoSimpleFixedToolBarForm::MWlogicalDotsPerInchChanged(double)
{
    AdjustWindowSize();
}

void HvoSimpleFixedToolBarForm::OnTBSubject(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // Sent before the row changes, so open pop-up bars are asked to close while the bar they
    // belong to is still in place.
    emit closePopTB();
    const QStringList parts = action->data().toString().split(QLatin1Char('+'));
    if (parts.size() != 2)
        return;
    if (parts[1] == QLatin1String("-1"))
        TBSubjectChanged(parts[0]);
    else if (parts[1] == QString::number(kFormatTab))
        TBSubjectChangedFormat();
    else if (parts[1] == QString::number(kMoreTab)) {
        ChangedMoreTBVisible(action);
        // A click takes the floating bar over from the editor, so a later "no focus" report does
        // not close it.
        m_bMoreByEditor = false;
    }
    AdjustWindowSize();
}

void HvoSimpleFixedToolBarForm::OnTBSubjectContent(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    emit closePopTB();
    const QString key = action->data().toString();
    auto* bar = qobject_cast<QToolBar*>(m_pCurrentBar);
    QWidget* button = bar ? bar->widgetForAction(action) : nullptr;
    if (button) {
        // The point is global, one pixel below the button's lower left corner: a button 40 high at
        // y 100 gives y 141. Without a button the key is sent alone, with no position.
        QPoint pt = button->mapToGlobal(QPoint(0, 0));
        pt.ry() += button->height() + 1;
        emit showPopTBInPos(pt, key);
    } else {
        emit showPopTB(key);
    }
}

bool HvoSimpleFixedToolBarForm::formattingShown() const
{
    // The null test matters before the formatting bar was first fetched, when both pointers can be
    // null and would compare equal.
    return m_pFormattingBar && m_pCurrentBar == m_pFormattingBar;
}

void HvoSimpleFixedToolBarForm::MenuStateByTypesetUpdate(bool data, ushort ID, int type)
{
    // The editor opens the bar while a figure has the focus and closes what
    // it opened; a bar the teacher opened with the More tab stays (the editor
    // reports on every idle step, and would close it at once). Not in the
    // middle of a drag: a figure being drawn has the focus, and the report
    // that follows the release opens the bar once it is placed.
    if (ID == kFloatingBarShown && type == kChecked && data != m_bMoreShown
        && QGuiApplication::mouseButtons() == Qt::NoButton && (data || m_bMoreByEditor)) {
        // Example: a true report with the bar closed opens it and sets m_bMoreByEditor, so the
        // next false report closes it. After a click on the tab the flag is false and the same
        // false report is ignored.
        ChangedMoreTBVisible(m_pMoreAction);
        m_bMoreByEditor = data;
    }
    if (!formattingShown())
        return;
    // Ids without an action on the formatting bar are dropped.
    QAction* action = m_formattingActions ? m_formattingActions->find(ID) : nullptr;
    if (!action)
        return;
    if (type == kEnabled)
        action->setEnabled(data);
    else if (type == kChecked)
        action->setChecked(data);
}

void HvoSimpleFixedToolBarForm::MenuStrStateByTypesetUpdate(QString data, ushort ID, int)
{
    if (!formattingShown())
        return;
    // The signals go to the manager's slots, connected when the formatting bar was first placed,
    // which formattingShown() implies.
    if (ID == kFontSizeState)
        emit updateFontSizeSignal(data);
    else if (ID == kFontFamilyState)
        emit updateFontFamliySignal(data);
}
