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

// Makes window active again, for the window system and for the application
// at once: a box opened next (the search's "not found") then takes it as
// the window to return to before the window system has answered. Nothing
// when the window is gone or hidden, or another modal dialog has opened.
inline void DXGiveKeyboardBack(QWidget* window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!window || !window->isVisible() || (modal && modal != window))
        return;
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

// For the boxes and file dialogs of Qt: keeps the active window while one
// runs and gives the keyboard back to it afterwards (the dialogs of the
// editor do so themselves, CDXGeneralDialog).
class DXModalFocusKeeper
{
public:
    DXModalFocusKeeper() : m_pWindow(QApplication::activeWindow()) {}
    ~DXModalFocusKeeper() { DXGiveKeyboardBack(m_pWindow); }
    DXModalFocusKeeper(const DXModalFocusKeeper&) = delete;
    DXModalFocusKeeper& operator=(const DXModalFocusKeeper&) = delete;

private:
    QPointer<QWidget> m_pWindow;
};

#endif // MODALFOCUS_H
