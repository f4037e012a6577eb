// The main window's floating bar of derived-object buttons.
#include "windows/dxconfig.h"

#include "document/dxdocument.h"
#include "windows/dxaction.h"
#include "windows/dxeditortab.h"
#include "windows/dxmainwindow.h"
#include "windows/toolbar.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

// The guarded pointer clears itself when the bar's parent deletes it, and the next show then
// creates a new bar.
QPointer<CToolBar> CDXConfig::deriveFloatBar;
bool CDXConfig::s_deriveFloatBarShow = true;

// An empty id list counts as success and leaves the bar as it was; false means switched off or no
// main window.
bool CDXConfig::ShowDeriveFloatBar(QPoint position, QVector<ushort>& ids, QWidget* parent)
{
    if (ids.isEmpty())
        return true;
    if (!s_deriveFloatBarShow)
        return false;
    // The bar is placed by the main window's document and is one of its
    // bars: without a window there is nowhere to show it.
    CDXMainWindow* window = getMainWindow();
    if (!window)
        return false;
    if (deriveFloatBar) {
        deriveFloatBar->clear();
    } else {
        deriveFloatBar = new CToolBar(QString(), parent ? parent : window, CToolBar::MainWindowBar);
    }
    CToolBar* bar = deriveFloatBar;
    // Ids without an action are skipped.
    for (ushort id : qAsConst(ids))
        if (CDXAction* action = getAction(id))
            bar->addAction(action);
    bar->setIconSize(QSize(16, 16));
    bar->setToolBarType(CToolBar::DeriveBar);
    bar->setFloatable(true);
    bar->setMovable(true);
    bar->setAllowedAreas(Qt::NoToolBarArea);
    if (!parent)
        window->addToolBar(bar);
    // Changing the flags makes the bar a window of its own and hides it, so setVisible() has to
    // follow.
    bar->setWindowFlags(Qt::Drawer);
    bar->setVisible(true);

    // Without a document the origin stays (0, 0) and position is taken as screen coordinates.
    QPoint origin;
    if (CDXEditorTab* tabs = window->editorTab())
        if (CDXDocument* view = tabs->currentDocument())
            origin = view->mapToGlobal(QPoint(0, 0));
    int x = origin.x() + position.x();
    int y = origin.y() + position.y();
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    // On a screen 1920 wide, a 200 wide bar asked for at x = 1800 moves back to 1720.
    if (x + bar->width() > screen.width())
        x = screen.width() - bar->width();
    if (y + bar->height() > screen.height())
        y = screen.height() - bar->height();
    bar->move(x, y);
    return true;
}

void CDXConfig::HideDeriveFloatBar()
{
    // The bar is kept, so the next show refills it.
    if (deriveFloatBar)
        deriveFloatBar->hide();
}

// Read at the next show; a bar already on screen stays.
void CDXConfig::setDeriveFloatBarEnable(bool enable)
{
    s_deriveFloatBarShow = enable;
}
