#ifndef HVODATACONFIG_H
#define HVODATACONFIG_H

#include "coreuiglobal.h"

#include "../core/windows/dxconfigtypes.h"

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
};

#endif // HVODATACONFIG_H
