#ifndef DXCONFIG_H
#define DXCONFIG_H

#include "windows/dxconfigtypes.h"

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
};

#endif // DXCONFIG_H
