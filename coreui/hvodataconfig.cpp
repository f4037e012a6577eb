#include "hvodataconfig.h"

#include "resources/coreuiresources.h"

#include "../core/windows/dxconfigimpl.h"

namespace {
struct HvoDataConfigTraits
{
    using Owner = HvoDataConfig;
    static QString resourceRoot() { return QStringLiteral(":/CoreUIRes/"); }
    static void initResources() { DravixInitCoreUIResources(); }
};
} // namespace

DXCONFIG_DEFINE(HvoDataConfig, HvoDataConfigTraits)
