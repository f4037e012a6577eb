/*
 * Keeps each action's id, its entry in CDXConfig's registry and its link to the main window in
 * step. Every constructor ends in init, which stores the id, registers the action, connects its
 * trigger and leaves it without a handler; the destructor takes it out of the registry.
 */
#include "windows/dxaction.h"

#include "windows/dxconfig.h"
#include "windows/dxmainwindow.h"

CDXAction::CDXAction(CDXMainWindow* mainWindow)
    : QAction(mainWindow), m_pMainWindow(mainWindow)
{
    init(-1);
}

CDXAction::CDXAction(int id, CDXMainWindow* mainWindow)
    : QAction(mainWindow), m_pMainWindow(mainWindow)
{
    init(id);
}

CDXAction::CDXAction(const QString& text, CDXMainWindow* mainWindow)
    : QAction(text, mainWindow), m_pMainWindow(mainWindow)
{
    init(-1);
}

CDXAction::CDXAction(int id, const QString& text, CDXMainWindow* mainWindow)
    : QAction(text, mainWindow), m_pMainWindow(mainWindow)
{
    init(id);
}

CDXAction::CDXAction(const QIcon& icon, const QString& text, CDXMainWindow* mainWindow)
    : QAction(icon, text, mainWindow), m_pMainWindow(mainWindow)
{
    init(-1);
}

CDXAction::CDXAction(int id, const QIcon& icon, const QString& text, CDXMainWindow* mainWindow)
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
    // Set before the registration calls below, as setActionMap removes by m_nId.
    m_nId = id;
    CDXConfig::insertAction(this);
    connectActionAndMainWindow();
    setActionMap();
    clearFunction();
}

void CDXAction::setId(int id)
{
    // Removal goes by id, so it must come before m_nId changes; afterwards the old id would be
    // lost.
    CDXConfig::removeAction(m_nId);
    m_nId = id;
    CDXConfig::insertAction(this);
}

int CDXAction::getId() const
{
    return m_nId;
}

CDXMainWindow* CDXAction::mainWindow() const
{
    // Null once the window is destroyed, since QPointer tracks it.
    return m_pMainWindow;
}

void CDXAction::connectActionAndMainWindow()
{
    // Not a unique connection: init makes one, so another call makes slotsDXAction run twice per
    // trigger.
    if (m_pMainWindow)
        connect(this, &QAction::triggered, m_pMainWindow.data(), &CDXMainWindow::slotsDXAction);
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
