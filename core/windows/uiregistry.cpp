// The user-interface registries of the configuration object.
#include "windows/dxconfig.h"

#include "windows/dxaction.h"
#include "windows/dxregistryimpl.h"
#include "windows/toolbar.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

namespace {
struct CDXConfigRegistryTraits
{
    using Owner = CDXConfig;
};
} // namespace

DXREGISTRY_DEFINE(CDXConfig, CDXConfigRegistryTraits)
