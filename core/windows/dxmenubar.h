#ifndef DXMENUBAR_H
#define DXMENUBAR_H

// The main window's menu bar, built from the menu tables: nine menus, their
// submenus and one action per command row, all registered in the
// configuration object, and one File item per stored recent file, kept in
// step with the stored list.

#include "windows/menutables.h"

#include <QtCore/QVariant>
#include <QtWidgets/QMenuBar>

class CDXAction;
class CDXMainWindow;

class CDXMenuBar : public QMenuBar
{
public:
    explicit CDXMenuBar(CDXMainWindow* window);
    ~CDXMenuBar() override;

    void initMenuFromUI();
    void initDyanMenuFromUI();
    void addActionIcon(CDXAction* action, DXUI::MenuActionStruct row);
    // Adds the File item of a path (a QString) unless one exists.
    void dyanAddRecentFileMenuAction(QVariant path);
    CDXAction* createDyanAction(QVariant path);
    // The recent-file item of a path, null for none.
    static CDXAction* recentFileAction(const QString& path);

private:
    CDXAction* makeAction(const DXUI::MenuActionStruct& row);

    CDXMainWindow* m_pMainWindow = nullptr;
    bool m_bInitializing = false;

    Q_DISABLE_COPY(CDXMenuBar)
};

#endif // DXMENUBAR_H
