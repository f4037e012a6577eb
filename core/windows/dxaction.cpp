#include "windows/dxaction.h"

#include "windows/dxconfig.h"

#include <QtWidgets/QMainWindow>

CDXAction::CDXAction(QMainWindow* mainWindow)
    : QAction(mainWindow), m_pMainWindow(mainWindow)
{
    init(-1);
}

CDXAction::CDXAction(int id, QMainWindow* mainWindow)
    : QAction(mainWindow), m_pMainWindow(mainWindow)
{
    init(id);
}

CDXAction::CDXAction(const QString& text, QMainWindow* mainWindow)
    : QAction(text, mainWindow), m_pMainWindow(mainWindow)
{
    init(-1);
}

CDXAction::CDXAction(int id, const QString& text, QMainWindow* mainWindow)
    : QAction(text, mainWindow), m_pMainWindow(mainWindow)
{
    init(id);
}

CDXAction::CDXAction(const QIcon& icon, const QString& text, QMainWindow* mainWindow)
    : QAction(icon, text, mainWindow), m_pMainWindow(mainWindow)
{
    init(-1);
}

CDXAction::CDXAction(int id, const QIcon& icon, const QString& text, QMainWindow* mainWindow)
    : QAction(icon, text, mainWindow), m_pMainWindow(mainWindow)
{
    init(id);
}

CDXAction::~CDXAction()
{
    // Leave no entry behind: menus and command states look actions up by id.
    CDXConfig::forgetAction(this);
}

void CDXAction::init(int id)
{
    m_nId = id;
    CDXConfig::insertAction(this);
    connectActionAndMainWindow();
    setActionMap();
    clearFunction();
}

void CDXAction::setId(int id)
{
    CDXConfig::removeAction(m_nId);
    m_nId = id;
    CDXConfig::insertAction(this);
}

int CDXAction::getId() const
{
    return m_nId;
}

QMainWindow* CDXAction::mainWindow() const
{
    return m_pMainWindow;
}

void CDXAction::connectActionAndMainWindow()
{
    // By signature, so the action needs nothing of the window but its slot.
    if (m_pMainWindow)
        connect(this, SIGNAL(triggered(bool)), m_pMainWindow.data(), SLOT(slotsDXAction(bool)));
}

void CDXAction::setActionMap()
{
    CDXConfig::removeAction(m_nId);
    CDXConfig::insertAction(this);
}

void CDXAction::clearFunction()
{
    m_nHandlerKind = NoHandler;
    m_pfnHandler = nullptr;
    m_pfnIdHandler = nullptr;
}
