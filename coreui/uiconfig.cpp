#include "uiconfig.h"

#include "dxaction.h"

#include <QMap>
#include <QPointer>

namespace {

QMap<int, CDXAction*>& actionMap()
{
    static QMap<int, CDXAction*> s_map;
    return s_map;
}

// Guarded, so that a destroyed box reads as absent rather than dangling.
QMap<int, QPointer<QObject>>& uiObjectMap()
{
    static QMap<int, QPointer<QObject>> s_map;
    return s_map;
}

} // namespace

namespace UiConfig {

void insertUIObject(int id, QObject* object)
{
    uiObjectMap().insert(id, object);
}

QObject* getUIObject(int id)
{
    return uiObjectMap().value(id).data();
}

CDXAction* getAction(int id)
{
    return actionMap().value(id, nullptr);
}

void insertAction(CDXAction* action)
{
    if (action)
        actionMap().insert(action->getId(), action);
}

void removeAction(int id)
{
    actionMap().remove(id);
}

} // namespace UiConfig
