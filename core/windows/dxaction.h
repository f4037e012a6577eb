#ifndef DXACTION_H
#define DXACTION_H

#include <QtCore/QPointer>
#include <QtWidgets/QAction>

class CDXMainWindow;

// Handlers of the main window that an action runs through the window's
// dispatcher: one without argument, one taking the action's command id.
typedef void (CDXMainWindow::*actionFunctionCDXMainWindowVoidVoid)();
typedef void (CDXMainWindow::*actionFunctionCDXMainWindowVoidUNIT)(unsigned int);

// A command of the framed main window: a QAction that knows its command id
// and how the window's dispatcher runs it. It registers itself in the
// configuration object's action map under its id, so menus, tool bars and
// the tool box share one action per command, and it leaves the map when it
// is destroyed. Its triggered(bool) goes to the window's slotsDXAction(bool).
class CDXAction : public QAction
{
    Q_OBJECT
public:
    // What the dispatcher does when the action is triggered.
    enum HandlerKind {
        NoHandler = 0,      // nothing; the action works through its other connections
        WindowHandler = 1,  // m_pfnHandler on the main window
        IdHandler = 2,      // m_pfnIdHandler on the main window with the action's id
        ToolBarHandler = 3  // shows or hides the tool bar of the action's id
    };

    // The window is the action's Qt parent and the receiver of its
    // triggers; it may be null.
    explicit CDXAction(CDXMainWindow* mainWindow);
    CDXAction(int id, CDXMainWindow* mainWindow);
    CDXAction(const QString& text, CDXMainWindow* mainWindow);
    CDXAction(int id, const QString& text, CDXMainWindow* mainWindow);
    CDXAction(const QIcon& icon, const QString& text, CDXMainWindow* mainWindow);
    CDXAction(int id, const QIcon& icon, const QString& text, CDXMainWindow* mainWindow);
    ~CDXAction() override;

    void setId(int id);
    int getId() const;
    CDXMainWindow* mainWindow() const;

    // Adds one more connection from triggered(bool) to the dispatcher.
    void connectActionAndMainWindow();
    // Takes the registry entry of the id back after another action took it.
    void setActionMap();
    // Handler kind 0 and no handlers.
    void clearFunction();

    int m_nHandlerKind = NoHandler;
    actionFunctionCDXMainWindowVoidVoid m_pfnHandler = nullptr;
    actionFunctionCDXMainWindowVoidUNIT m_pfnIdHandler = nullptr;

private:
    Q_DISABLE_COPY(CDXAction)
    void init(int id);

    QPointer<CDXMainWindow> m_pMainWindow;
    int m_nId = -1;
};

#endif // DXACTION_H
