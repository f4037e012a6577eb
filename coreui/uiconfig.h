#ifndef UICONFIG_H
#define UICONFIG_H

class QObject;
class CDXAction;

// The registries of actions and user-interface objects that the tool bars
// use. They hold plain pointers and own nothing.
namespace UiConfig {

void insertUIObject(int id, QObject* object);
QObject* getUIObject(int id);
CDXAction* getAction(int id);
void insertAction(CDXAction* action);
void removeAction(int id);

} // namespace UiConfig

#endif // UICONFIG_H
