#ifndef DXCONFIG_H
#define DXCONFIG_H

#include "windows/dxconfigtypes.h"

#include <QtCore/QPoint>

class QWidget;

// The core library's configuration object: user-interface texts by key, the
// lists of config.xml, style sheets, fill bitmaps, the recent-files list and
// the stroke records, and the registries of actions, tool bars, boxes,
// buttons and menus (uiregistry.cpp). Static members only; never
// instantiated. The UI-core library keeps its own copy (HvoDataConfig) with
// separate state.
class CDXConfig
{
public:
    CDXConfig() = delete;

    DXCONFIG_DECLARE_MEMBERS

    DXREGISTRY_DECLARE_MEMBERS

    // The main window's floating bar of derived-object buttons
    // (derivefloatbar.cpp): the registered actions of the given ids, shown
    // next to the selected object. The bar belongs to its Qt parent; once
    // that destroys it, the pointer reads null and a later call makes a new
    // one.
    static QPointer<CToolBar> deriveFloatBar;
    static bool s_deriveFloatBarShow;
    // True when shown or when there is nothing to show; false when the bar
    // is switched off or no main window is registered. position is relative
    // to the main window's current document.
    static bool ShowDeriveFloatBar(QPoint position, QVector<ushort>& ids, QWidget* parent);
    static void HideDeriveFloatBar();
    static void setDeriveFloatBarEnable(bool enable);
};

#endif // DXCONFIG_H
