#ifndef MODALFOCUS_H
#define MODALFOCUS_H

// Hands the keyboard back to the window that was active when a modal
// dialog or message box opened, once it has closed. The command dialogs
// have no parent: where nothing else passes the focus on (no window
// manager), closing one leaves no window active, and the editor's
// shortcuts (Ctrl+F, Ctrl+O) then reach nothing until a click.

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

class DXModalFocusKeeper
{
public:
    DXModalFocusKeeper() : m_pWindow(QApplication::activeWindow()) {}
    ~DXModalFocusKeeper()
    {
        // Not over a modal dialog opened since, but back into the dialog
        // that opened this one.
        const QWidget* modal = QApplication::activeModalWidget();
        if (m_pWindow && m_pWindow->isVisible() && (!modal || modal == m_pWindow)) {
            m_pWindow->activateWindow();
            // At once for the application as well: a box opened next (the
            // search's "not found") takes this window as the one to return
            // to before the window system has answered.
            QApplication::setActiveWindow(m_pWindow);
        }
    }
    DXModalFocusKeeper(const DXModalFocusKeeper&) = delete;
    DXModalFocusKeeper& operator=(const DXModalFocusKeeper&) = delete;

private:
    QPointer<QWidget> m_pWindow;
};

#endif // MODALFOCUS_H
