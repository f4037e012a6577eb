#include "windows/dxconfig.h"

#include "foundation/textresourcehook.h"
#include "resources/coreresources.h"
#include "windows/dxconfigimpl.h"

namespace {
struct CDXConfigTraits
{
    using Owner = CDXConfig;
    static QString resourceRoot() { return QStringLiteral(":/DravixCore/"); }
    static void initResources()
    {
        DravixInitCoreResources();
        // Records of the foundation name their texts by key as well.
        DxSetTextResourceProvider(&CDXConfig::getTextResource);
    }
};
} // namespace

DXCONFIG_DEFINE(CDXConfig, CDXConfigTraits)
