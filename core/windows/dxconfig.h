#ifndef DXCONFIG_H
#define DXCONFIG_H

#include "windows/dxconfigtypes.h"

#include <QtCore/QPointer>

class QComboBox;
class QMainWindow;
class QMenu;
class QToolButton;
class CDXAction;
class CDXMainWindow;
class CToolBar;

// The core library's configuration object: user-interface texts by key, the
// lists of config.xml, style sheets, fill bitmaps, the recent-files list and
// the stroke records. Static members only; never instantiated. The UI-core
// library keeps its own copy (HvoDataConfig) with separate state.
class CDXConfig
{
public:
    CDXConfig() = delete;

    DXCONFIG_DECLARE_MEMBERS

    // Registries through which the parts of the editor find each other's
    // actions, tool bars, boxes, buttons and menus (uiregistry.cpp). They
    // hold plain pointers, own nothing and drop what is destroyed.
    static QMap<int, CDXAction*> s_actionMap;
    static QMap<int, QObject*> s_uiObjectMap;
    static QMap<int, QComboBox*> s_comboMap;
    static QMap<int, QToolButton*> s_toolButtonMap;
    static QMap<int, CToolBar*> s_uiToolBarMap;
    static QMap<QString, QMenu*> s_menuMap;
    static QPointer<QObject> s_mainWindow;

    static bool insertAction(CDXAction* action);
    static bool removeAction(int id);
    static bool removeAction(CDXAction* action);
    static bool clearActionMap();
    static CDXAction* getAction(int id);
    static QMap<int, CDXAction*> getActionMap();
    static CDXAction* getAction(const QString& text);
    static bool setActionEnAbled(int id, bool enabled);
    static bool setActionChecked(int id, bool checked);
    // Removes every entry that holds the action; run by its destructor.
    static void forgetAction(CDXAction* action);

    static bool insertUIObject(int id, QObject* object);
    static bool removeUIObject(int id);
    static bool clearUIObjectMap();
    static QObject* getUIObject(int id);
    static int getIDByUIObject(QObject* object);

    static bool insertToolBar(CToolBar* bar);
    static bool removeToolbar(int id);
    static CToolBar* getToolBar(int id);
    // Removes every entry that holds the bar; run by its destructor.
    static void forgetToolBar(CToolBar* bar);

    static bool insertCombo(int id, QComboBox* combo);
    static bool removeCombo(int id);
    static bool clearComboMap();
    static QComboBox* getCombo(int id);

    static bool insertToolButton(int id, QToolButton* button);
    static bool removeToolButton(int id);
    static bool clearToolButtonMap();
    static QToolButton* getToolButton(int id);

    static bool insertMenu(const QString& key, QMenu* menu);
    static bool RemoveMenu(const QString& key);
    static bool clearMenuMap();
    static QMenu* getMenu(const QString& key);

    // The one main window. A null window leaves the stored one; a destroyed
    // one reads as null. The main window registers itself, so the call site
    // converts its CDXMainWindow* and this file needs only QMainWindow.
    static void setMainWindow(QMainWindow* window);
    static QMainWindow* getMainWindowWidget();
    template <class Window = CDXMainWindow>
    static Window* getMainWindow() { return static_cast<Window*>(getMainWindowWidget()); }
};

#endif // DXCONFIG_H
