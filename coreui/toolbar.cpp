#include "toolbar.h"

#include "dxaction.h"
#include "hvodataconfig.h"

#include <QCloseEvent>
#include <algorithm>
#include <QKeyEvent>
#include <QShowEvent>

QMap<int, CToolBar*> CToolBar::m_mapToolBarShowOrHide;

CToolBar::CToolBar(const QString& title, QWidget* parent, int type)
    : QToolBar(title, parent), m_nToolBarType(type)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

// The registry holds plain pointers; a destroyed bar must not stay in it.
CToolBar::~CToolBar()
{
    deleteToolBar(this);
}

void CToolBar::addToolBar(int id, CToolBar* bar)
{
    if (bar)
        m_mapToolBarShowOrHide.insert(id, bar);
}

int CToolBar::toolBarCount()
{
    return m_mapToolBarShowOrHide.size();
}

bool CToolBar::findToolBar(CToolBar* bar)
{
    return bar
           && std::find(m_mapToolBarShowOrHide.cbegin(), m_mapToolBarShowOrHide.cend(), bar)
                  != m_mapToolBarShowOrHide.cend();
}

void CToolBar::deleteToolBar(CToolBar* bar)
{
    for (auto it = m_mapToolBarShowOrHide.begin(); it != m_mapToolBarShowOrHide.end();) {
        if (it.value() == bar)
            it = m_mapToolBarShowOrHide.erase(it);
        else
            ++it;
    }
}

void CToolBar::ShowOrHideToolBar(int id, bool show)
{
    if (CToolBar* bar = m_mapToolBarShowOrHide.value(id, nullptr))
        bar->setVisible(show);
}

void CToolBar::ShowOrHideToolBar(bool show)
{
    ShowOrHideToolBar(m_nToolBarId, show);
}

bool CToolBar::event(QEvent* e)
{
    return QToolBar::event(e);
}

void CToolBar::dynCreateAction()
{
}

void CToolBar::showEvent(QShowEvent* e)
{
    QToolBar::showEvent(e);
    if (!isFloating()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    // A floating bar is shown once more so that a changed window hint takes
    // effect; the guard keeps that second show from starting another round.
    if (m_bReshowing)
        return;
    m_bReshowing = true;
    hide();
    if (m_nToolBarType != 3)
        setWindowFlag(Qt::FramelessWindowHint, false);
    show();
    m_bReshowing = false;
}

void CToolBar::closeEvent(QCloseEvent* e)
{
    if (CDXAction* action = HvoDataConfig::getAction(m_nToolBarId))
        action->setChecked(false);
    QToolBar::closeEvent(e);
}

void CToolBar::keyPressEvent(QKeyEvent* e)
{
    e->accept();
}
