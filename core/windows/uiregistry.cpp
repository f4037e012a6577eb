// The user-interface registries of the configuration object.
#include "windows/dxconfig.h"

#include "windows/dxaction.h"
#include "windows/toolbar.h"

#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

QMap<int, CDXAction*> CDXConfig::s_actionMap;
QMap<int, QObject*> CDXConfig::s_uiObjectMap;
QMap<int, QComboBox*> CDXConfig::s_comboMap;
QMap<int, QToolButton*> CDXConfig::s_toolButtonMap;
QMap<int, CToolBar*> CDXConfig::s_uiToolBarMap;
QMap<QString, QMenu*> CDXConfig::s_menuMap;
QPointer<QObject> CDXConfig::s_mainWindow;

namespace {

// Which (map, object) pairs already have a watch, so that registering an
// object again adds no further connection.
QSet<QPair<const void*, const QObject*>> s_watched;

// An object that outlives the registries at exit must not reach them.
bool s_registriesGone = false;
struct RegistriesGuard
{
    ~RegistriesGuard() { s_registriesGone = true; }
} s_registriesGuard;

// Removes every entry of the map that holds the object.
template <class Key, class T>
void dropAll(QMap<Key, T*>& map, const T* object)
{
    for (auto it = map.begin(); it != map.end();) {
        if (it.value() == object)
            it = map.erase(it);
        else
            ++it;
    }
}

// The first entry in key order that holds the object.
template <class Key, class T>
typename QMap<Key, T*>::iterator findFirst(QMap<Key, T*>& map, const T* object)
{
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value() == object)
            return it;
    }
    return map.end();
}

// Drops the object's entries from the map when the object is destroyed, so
// no lookup hands out a dangling pointer. The typed pointer is kept from
// while the object is alive; afterwards it is only compared, never used.
template <class Key, class T>
void watch(QMap<Key, T*>& map, T* object)
{
    if (!object)
        return;
    const QObject* qobject = object;
    const QPair<const void*, const QObject*> tag(&map, qobject);
    if (s_watched.contains(tag))
        return;
    s_watched.insert(tag);
    QObject::connect(qobject, &QObject::destroyed, [&map, object, tag]() {
        if (s_registriesGone)
            return;
        dropAll(map, object);
        s_watched.remove(tag);
    });
}

template <class Key, class T>
bool insertWatched(QMap<Key, T*>& map, const Key& key, T* object)
{
    map.insert(key, object);
    watch(map, object);
    return true;
}

} // namespace

// --- actions -----------------------------------------------------------------

bool CDXConfig::insertAction(CDXAction* action)
{
    if (!action)
        return false;
    return insertWatched(s_actionMap, action->getId(), action);
}

bool CDXConfig::removeAction(int id)
{
    s_actionMap.remove(id);
    return true;
}

bool CDXConfig::removeAction(CDXAction* action)
{
    if (!action)
        return false;
    const auto it = findFirst(s_actionMap, action);
    if (it == s_actionMap.end())
        return false;
    s_actionMap.erase(it);
    return true;
}

bool CDXConfig::clearActionMap()
{
    s_actionMap.clear();
    return true;
}

CDXAction* CDXConfig::getAction(int id)
{
    return s_actionMap.value(id, nullptr);
}

QMap<int, CDXAction*> CDXConfig::getActionMap()
{
    return s_actionMap;
}

CDXAction* CDXConfig::getAction(const QString& text)
{
    for (CDXAction* action : qAsConst(s_actionMap)) {
        if (action->iconText() == text)
            return action;
    }
    return nullptr;
}

bool CDXConfig::setActionEnAbled(int id, bool enabled)
{
    CDXAction* action = getAction(id);
    if (!action)
        return false;
    action->setEnabled(enabled);
    return true;
}

bool CDXConfig::setActionChecked(int id, bool checked)
{
    CDXAction* action = getAction(id);
    if (!action)
        return false;
    action->setCheckable(true);
    action->setChecked(checked);
    return true;
}

void CDXConfig::forgetAction(CDXAction* action)
{
    if (!s_registriesGone)
        dropAll(s_actionMap, action);
}

// --- user-interface objects ----------------------------------------------------

bool CDXConfig::insertUIObject(int id, QObject* object)
{
    return insertWatched(s_uiObjectMap, id, object);
}

bool CDXConfig::removeUIObject(int id)
{
    s_uiObjectMap.remove(id);
    return true;
}

bool CDXConfig::clearUIObjectMap()
{
    s_uiObjectMap.clear();
    return true;
}

QObject* CDXConfig::getUIObject(int id)
{
    return s_uiObjectMap.value(id, nullptr);
}

int CDXConfig::getIDByUIObject(QObject* object)
{
    if (!object)
        return 0;
    const auto it = findFirst(s_uiObjectMap, object);
    return it == s_uiObjectMap.end() ? 0 : it.key();
}

// --- tool bars -------------------------------------------------------------------

bool CDXConfig::insertToolBar(CToolBar* bar)
{
    if (!bar)
        return false;
    return insertWatched(s_uiToolBarMap, bar->getToolBarId(), bar);
}

bool CDXConfig::removeToolbar(int id)
{
    s_uiToolBarMap.remove(id);
    return true;
}

CToolBar* CDXConfig::getToolBar(int id)
{
    return s_uiToolBarMap.value(id, nullptr);
}

void CDXConfig::forgetToolBar(CToolBar* bar)
{
    if (!s_registriesGone)
        dropAll(s_uiToolBarMap, bar);
}

// --- combo boxes and tool buttons ---------------------------------------------

bool CDXConfig::insertCombo(int id, QComboBox* combo)
{
    return insertWatched(s_comboMap, id, combo);
}

bool CDXConfig::removeCombo(int id)
{
    s_comboMap.remove(id);
    return true;
}

bool CDXConfig::clearComboMap()
{
    s_comboMap.clear();
    return true;
}

QComboBox* CDXConfig::getCombo(int id)
{
    return s_comboMap.value(id, nullptr);
}

bool CDXConfig::insertToolButton(int id, QToolButton* button)
{
    return insertWatched(s_toolButtonMap, id, button);
}

bool CDXConfig::removeToolButton(int id)
{
    s_toolButtonMap.remove(id);
    return true;
}

bool CDXConfig::clearToolButtonMap()
{
    s_toolButtonMap.clear();
    return true;
}

QToolButton* CDXConfig::getToolButton(int id)
{
    return s_toolButtonMap.value(id, nullptr);
}

// --- menus -------------------------------------------------------------------------

bool CDXConfig::insertMenu(const QString& key, QMenu* menu)
{
    return insertWatched(s_menuMap, key, menu);
}

bool CDXConfig::RemoveMenu(const QString& key)
{
    const auto it = s_menuMap.find(key);
    if (it == s_menuMap.end() || !it.value())
        return false;
    s_menuMap.erase(it);
    return true;
}

bool CDXConfig::clearMenuMap()
{
    s_menuMap.clear();
    return true;
}

QMenu* CDXConfig::getMenu(const QString& key)
{
    return s_menuMap.value(key, nullptr);
}

// --- main window -------------------------------------------------------------------

void CDXConfig::setMainWindow(QMainWindow* window)
{
    if (window)
        s_mainWindow = window;
}

QMainWindow* CDXConfig::getMainWindowWidget()
{
    // While the window is being taken apart its QMainWindow part is gone
    // before the guard clears; the cast then already yields null.
    return qobject_cast<QMainWindow*>(s_mainWindow.data());
}
