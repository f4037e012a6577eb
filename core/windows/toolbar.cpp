#include "windows/toolbar.h"

#include "windows/dxaction.h"
#include "windows/dxconfig.h"
#include "windows/dxmainwindow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>

#include <algorithm>

QMap<int, CToolBar*> CToolBar::m_mapToolBarShowOrHide;

CToolBar::CToolBar(const QString& title, QWidget* parent, int type)
    : QToolBar(title, parent), m_nToolBarType(type)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    QPalette white = palette();
    white.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(white);
    m_bReshowing = false;
    m_bNeedMenuAction = false;
    m_nRecordedHeight = height();
}

CToolBar::~CToolBar()
{
    // Show and hide requests, and lookups by id, must not reach a dead bar.
    for (auto it = m_mapToolBarShowOrHide.begin(); it != m_mapToolBarShowOrHide.end();) {
        if (it.value() == this)
            it = m_mapToolBarShowOrHide.erase(it);
        else
            ++it;
    }
    CDXConfig::forgetToolBar(this);
}

void CToolBar::setToolBarId(int id)
{
    m_nToolBarId = id;
}

int CToolBar::getToolBarId() const
{
    return m_nToolBarId;
}

void CToolBar::setToolBarType(int type)
{
    m_nToolBarType = type;
}

int CToolBar::getToolBarType() const
{
    return m_nToolBarType;
}

bool CToolBar::addToolBar(int id, CToolBar* bar)
{
    if (!bar)
        return false;
    m_mapToolBarShowOrHide.insert(id, bar);
    return true;
}

bool CToolBar::ShowOrHideToolBar(int id, bool show)
{
    CToolBar* bar = m_mapToolBarShowOrHide.value(id, nullptr);
    if (!bar)
        return false;
    bar->setVisible(show);
    return true;
}

bool CToolBar::findToolBar(CToolBar* bar)
{
    return bar && std::find(m_mapToolBarShowOrHide.cbegin(), m_mapToolBarShowOrHide.cend(), bar)
                      != m_mapToolBarShowOrHide.cend();
}

bool CToolBar::deleteToolBar(CToolBar* bar)
{
    if (!bar)
        return false;
    const auto it = std::find(m_mapToolBarShowOrHide.begin(), m_mapToolBarShowOrHide.end(), bar);
    if (it == m_mapToolBarShowOrHide.end())
        return false;
    m_mapToolBarShowOrHide.erase(it);
    return true;
}

int CToolBar::toolBarCount()
{
    return m_mapToolBarShowOrHide.size();
}

bool CToolBar::ShowOrHideToolBar(bool flag)
{
    return ShowOrHideToolBar(m_nToolBarId, flag);
}

void CToolBar::dynCreateAction()
{
    m_bNeedMenuAction = false;
    if (CDXConfig::getAction(m_nToolBarId))
        return;
    auto* action = new CDXAction(m_nToolBarId, windowTitle(), CDXConfig::getMainWindow());
    connect(action, &QAction::triggered, this, qOverload<bool>(&CToolBar::ShowOrHideToolBar));
    action->setCheckable(true);
    action->setChecked(true);
    if (QMenu* menu = CDXConfig::getMenu(CDXConfig::getTextResource(QStringLiteral("ToolBar"))))
        menu->addAction(action);
}

bool CToolBar::event(QEvent* event)
{
    if (!isFloating()) {
        bool sideArea = false;
        if (QMainWindow* window = CDXConfig::getMainWindowWidget()) {
            const Qt::ToolBarArea area = window->toolBarArea(this);
            sideArea = area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea;
        }
        // A bar at the top or bottom that has grown taller than it was
        // (wrapped onto several rows) cannot be dragged. The state is set
        // once per event: toggling it would post a layout request each time
        // and keep the event loop busy.
        if (height() > m_nRecordedHeight && !sideArea) {
            setMovable(false);
        } else {
            setMovable(true);
            m_bNeedMenuAction = true;
        }
    } else if (m_bNeedMenuAction) {
        dynCreateAction();
    }
    return QToolBar::event(event);
}

void CToolBar::keyPressEvent(QKeyEvent* event)
{
    // Shortcuts and typing keep working while a floating bar has the focus.
    QMainWindow* window = CDXConfig::getMainWindowWidget();
    if (window)
        QCoreApplication::sendEvent(window, event);
    else
        QToolBar::keyPressEvent(event);
}

void CToolBar::closeEvent(QCloseEvent* event)
{
    if (CDXAction* action = CDXConfig::getAction(m_nToolBarId)) {
        action->setChecked(false);
        m_bNeedMenuAction = false;
    }
    QToolBar::closeEvent(event);
}

void CToolBar::showEvent(QShowEvent* event)
{
    QToolBar::showEvent(event);
    if (!isFloating()) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(0, 0);
        return;
    }
    m_nRecordedHeight = height();
    if (m_bReshowing) {
        m_bReshowing = false;
        return;
    }
    // Hide and show once more to drop the frameless look, so the floating
    // bar gets a native title bar with a close button.
    m_bReshowing = true;
    hide();
    if (m_nToolBarType != DeriveBar)
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    show();
}
