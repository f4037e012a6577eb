#include "windows/dxconfig.h"

#include "resources/coreresources.h"
#include "windows/dxconfigimpl.h"

namespace {
struct CDXConfigTraits
{
    using Owner = CDXConfig;
    static QString resourceRoot() { return QStringLiteral(":/DravixCore/"); }
    static void initResources() { DravixInitCoreResources(); }
};
} // namespace

DXCONFIG_DEFINE(CDXConfig, CDXConfigTraits)
