#include "dxaction.h"

#include "hvodataconfig.h"

CDXAction::CDXAction() : QAction(nullptr) { init(-1); }
CDXAction::CDXAction(int id) : QAction(nullptr) { init(id); }
CDXAction::CDXAction(const QString& text) : QAction(text, nullptr) { init(-1); }
CDXAction::CDXAction(int id, const QString& text) : QAction(text, nullptr) { init(id); }
CDXAction::CDXAction(const QIcon& icon, const QString& text) : QAction(icon, text, nullptr) { init(-1); }
CDXAction::CDXAction(int id, const QIcon& icon, const QString& text)
    : QAction(icon, text, nullptr)
{
    init(id);
}

CDXAction::~CDXAction()
{
    unregister();
}

void CDXAction::init(int id)
{
    m_nId = id;
    HvoDataConfig::insertAction(this);
    clearFunction();
}

// Only this action's own entry goes: a later action registered under the same
// id must stay reachable when an earlier one moves or dies.
void CDXAction::unregister()
{
    if (HvoDataConfig::getAction(m_nId) == this)
        HvoDataConfig::removeAction(m_nId);
}

void CDXAction::setId(int id)
{
    unregister();
    m_nId = id;
    HvoDataConfig::insertAction(this);
}

void CDXAction::setActionMap()
{
    unregister();
    HvoDataConfig::insertAction(this);
}

void CDXAction::clearFunction()
{
    m_nHandlerKind = 0;
    m_pHandler = nullptr;
}
