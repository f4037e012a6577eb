#ifndef HVODATACONFIG_H
#define HVODATACONFIG_H

#include "coreuiglobal.h"

#include "../core/windows/dxconfigtypes.h"

#include <QtCore/QPoint>

class QWidget;

// The UI-core library's configuration object: the same members and
// behaviour as the core library's CDXConfig, over the resources under
// ":/CoreUIRes/" and with state of its own; its registries hold the
// library's own actions, tool bars and boxes.
class DRAVIXCOREUI_EXPORT HvoDataConfig
{
public:
    HvoDataConfig() = delete;

    DXCONFIG_DECLARE_MEMBERS

    DXREGISTRY_DECLARE_MEMBERS

    // The derived-object bar's switch and calls, as the core library has
    // them; the shell shows those buttons in its own floating bar, so no bar
    // is ever made here.
    static bool s_deriveFloatBarShow;
    static bool ShowDeriveFloatBar(QPoint position, QVector<ushort>& ids, QWidget* parent);
    static void HideDeriveFloatBar();
    static void setDeriveFloatBarEnable(bool enable);
};

#endif // HVODATACONFIG_H
