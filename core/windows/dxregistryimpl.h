#ifndef DXREGISTRYIMPL_H
#define DXREGISTRYIMPL_H

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtWidgets/QMainWindow>

// The user-interface registries shared by the configuration objects of both
// libraries (DXREGISTRY_DECLARE_MEMBERS). Traits names the owning class,
// whose static maps hold the state; each library instantiates the template
// in its own code with its own CDXAction and CToolBar, whose headers the
// instantiating file includes.
//
// Traits provides:
//   using Owner = ...;   // class with the registry statics
template <class Traits>
class CDXRegistryImpl
{
    using O = typename Traits::Owner;

public:
    // --- actions ------------------------------------------------------------

    template <class Action>
    static bool insertAction(Action* action)
    {
        if (!action)
            return false;
        return insertWatched(O::s_actionMap, action->getId(), action);
    }

    template <class Action>
    static bool removeAction(Action* action)
    {
        if (!action)
            return false;
        const auto it = findFirst(O::s_actionMap, action);
        if (it == O::s_actionMap.end())
            return false;
        O::s_actionMap.erase(it);
        return true;
    }

    // The first action, in id order, whose icon text is text.
    static typename decltype(O::s_actionMap)::mapped_type getAction(const QString& text)
    {
        for (auto* action : qAsConst(O::s_actionMap)) {
            if (action->iconText() == text)
                return action;
        }
        return nullptr;
    }

    static bool setActionEnAbled(int id, bool enabled)
    {
        auto* action = O::s_actionMap.value(id, nullptr);
        if (!action)
            return false;
        action->setEnabled(enabled);
        return true;
    }

    static bool setActionChecked(int id, bool checked)
    {
        auto* action = O::s_actionMap.value(id, nullptr);
        if (!action)
            return false;
        action->setCheckable(true);
        action->setChecked(checked);
        return true;
    }

    // --- any map ------------------------------------------------------------

    template <class Key, class T>
    static bool insert(QMap<Key, T*>& map, const Key& key, T* object)
    {
        return insertWatched(map, key, object);
    }

    template <class Key, class T>
    static bool remove(QMap<Key, T*>& map, const Key& key)
    {
        map.remove(key);
        return true;
    }

    template <class Key, class T>
    static bool clear(QMap<Key, T*>& map)
    {
        map.clear();
        return true;
    }

    template <class Key, class T>
    static T* get(const QMap<Key, T*>& map, const Key& key)
    {
        return map.value(key, nullptr);
    }

    // Removes every entry that holds the object (an action or a bar that is
    // being destroyed).
    template <class Key, class T>
    static void forget(QMap<Key, T*>& map, const T* object)
    {
        if (!registriesGone())
            dropAll(map, object);
    }

    static int getIDByUIObject(QObject* object)
    {
        if (!object)
            return 0;
        const auto it = findFirst(O::s_uiObjectMap, object);
        return it == O::s_uiObjectMap.end() ? 0 : it.key();
    }

    template <class Bar>
    static bool insertToolBar(Bar* bar)
    {
        if (!bar)
            return false;
        return insertWatched(O::s_uiToolBarMap, bar->getToolBarId(), bar);
    }

    static bool RemoveMenu(const QString& key)
    {
        const auto it = O::s_menuMap.find(key);
        if (it == O::s_menuMap.end() || !it.value())
            return false;
        O::s_menuMap.erase(it);
        return true;
    }

    // --- main window ----------------------------------------------------------

    static void setMainWindow(QMainWindow* window)
    {
        if (window)
            O::s_mainWindow = window;
    }

    static QMainWindow* getMainWindowWidget()
    {
        // While the window is being taken apart its QMainWindow part is gone
        // before the guard clears; the cast then already yields null.
        return qobject_cast<QMainWindow*>(O::s_mainWindow.data());
    }

private:
    // An object that outlives the registries at exit must not reach them.
    // The flag is set by a guard made after the owner's maps and the watch
    // set, and so destroyed before them.
    static bool& registriesGone()
    {
        static bool gone = false;
        return gone;
    }
    struct Guard
    {
        ~Guard() { registriesGone() = true; }
    };

    // Which (map, object) pairs already have a watch, so that registering an
    // object again adds no further connection.
    static QSet<QPair<const void*, const QObject*>>& watched()
    {
        static QSet<QPair<const void*, const QObject*>> set;
        static Guard guard;
        return set;
    }

    template <class Key, class T>
    static void dropAll(QMap<Key, T*>& map, const T* object)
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
    static typename QMap<Key, T*>::iterator findFirst(QMap<Key, T*>& map, const T* object)
    {
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (it.value() == object)
                return it;
        }
        return map.end();
    }

    // Drops the object's entries from the map when the object is destroyed,
    // so no lookup hands out a dangling pointer. The typed pointer is kept
    // from while the object is alive; afterwards it is only compared.
    template <class Key, class T>
    static void watch(QMap<Key, T*>& map, T* object)
    {
        if (!object)
            return;
        const QObject* qobject = object;
        const QPair<const void*, const QObject*> tag(&map, qobject);
        if (watched().contains(tag))
            return;
        watched().insert(tag);
        QObject::connect(qobject, &QObject::destroyed, [&map, object, tag]() {
            if (registriesGone())
                return;
            dropAll(map, object);
            watched().remove(tag);
        });
    }

    template <class Key, class T>
    static bool insertWatched(QMap<Key, T*>& map, const Key& key, T* object)
    {
        map.insert(key, object);
        watch(map, object);
        return true;
    }
};

// Defines the registries of a configuration object Class over
// CDXRegistryImpl<Traits>. Each library expands it once in its own code.
#define DXREGISTRY_DEFINE(Class, Traits) \
    QMap<int, CDXAction*> Class::s_actionMap; \
    QMap<int, QObject*> Class::s_uiObjectMap; \
    QMap<int, QComboBox*> Class::s_comboMap; \
    QMap<int, QToolButton*> Class::s_toolButtonMap; \
    QMap<int, CToolBar*> Class::s_uiToolBarMap; \
    QMap<QString, QMenu*> Class::s_menuMap; \
    QPointer<QObject> Class::s_mainWindow; \
    bool Class::insertAction(CDXAction* action) { return CDXRegistryImpl<Traits>::insertAction(action); } \
    bool Class::removeAction(int id) { return CDXRegistryImpl<Traits>::remove(s_actionMap, id); } \
    bool Class::removeAction(CDXAction* action) { return CDXRegistryImpl<Traits>::removeAction(action); } \
    bool Class::clearActionMap() { return CDXRegistryImpl<Traits>::clear(s_actionMap); } \
    CDXAction* Class::getAction(int id) { return CDXRegistryImpl<Traits>::get(s_actionMap, id); } \
    QMap<int, CDXAction*> Class::getActionMap() { return s_actionMap; } \
    CDXAction* Class::getAction(const QString& text) { return CDXRegistryImpl<Traits>::getAction(text); } \
    bool Class::setActionEnAbled(int id, bool enabled) { return CDXRegistryImpl<Traits>::setActionEnAbled(id, enabled); } \
    bool Class::setActionChecked(int id, bool checked) { return CDXRegistryImpl<Traits>::setActionChecked(id, checked); } \
    void Class::forgetAction(CDXAction* action) { CDXRegistryImpl<Traits>::forget(s_actionMap, action); } \
    bool Class::insertUIObject(int id, QObject* object) { return CDXRegistryImpl<Traits>::insert(s_uiObjectMap, id, object); } \
    bool Class::removeUIObject(int id) { return CDXRegistryImpl<Traits>::remove(s_uiObjectMap, id); } \
    bool Class::clearUIObjectMap() { return CDXRegistryImpl<Traits>::clear(s_uiObjectMap); } \
    QObject* Class::getUIObject(int id) { return CDXRegistryImpl<Traits>::get(s_uiObjectMap, id); } \
    int Class::getIDByUIObject(QObject* object) { return CDXRegistryImpl<Traits>::getIDByUIObject(object); } \
    bool Class::insertToolBar(CToolBar* bar) { return CDXRegistryImpl<Traits>::insertToolBar(bar); } \
    bool Class::removeToolbar(int id) { return CDXRegistryImpl<Traits>::remove(s_uiToolBarMap, id); } \
    CToolBar* Class::getToolBar(int id) { return CDXRegistryImpl<Traits>::get(s_uiToolBarMap, id); } \
    void Class::forgetToolBar(CToolBar* bar) { CDXRegistryImpl<Traits>::forget(s_uiToolBarMap, bar); } \
    bool Class::insertCombo(int id, QComboBox* combo) { return CDXRegistryImpl<Traits>::insert(s_comboMap, id, combo); } \
    bool Class::removeCombo(int id) { return CDXRegistryImpl<Traits>::remove(s_comboMap, id); } \
    bool Class::clearComboMap() { return CDXRegistryImpl<Traits>::clear(s_comboMap); } \
    QComboBox* Class::getCombo(int id) { return CDXRegistryImpl<Traits>::get(s_comboMap, id); } \
    bool Class::insertToolButton(int id, QToolButton* button) { return CDXRegistryImpl<Traits>::insert(s_toolButtonMap, id, button); } \
    bool Class::removeToolButton(int id) { return CDXRegistryImpl<Traits>::remove(s_toolButtonMap, id); } \
    bool Class::clearToolButtonMap() { return CDXRegistryImpl<Traits>::clear(s_toolButtonMap); } \
    QToolButton* Class::getToolButton(int id) { return CDXRegistryImpl<Traits>::get(s_toolButtonMap, id); } \
    bool Class::insertMenu(const QString& key, QMenu* menu) { return CDXRegistryImpl<Traits>::insert(s_menuMap, key, menu); } \
    bool Class::RemoveMenu(const QString& key) { return CDXRegistryImpl<Traits>::RemoveMenu(key); } \
    bool Class::clearMenuMap() { return CDXRegistryImpl<Traits>::clear(s_menuMap); } \
    QMenu* Class::getMenu(const QString& key) { return CDXRegistryImpl<Traits>::get(s_menuMap, key); } \
    void Class::setMainWindow(QMainWindow* window) { CDXRegistryImpl<Traits>::setMainWindow(window); } \
    QMainWindow* Class::getMainWindowWidget() { return CDXRegistryImpl<Traits>::getMainWindowWidget(); }

#endif // DXREGISTRYIMPL_H
