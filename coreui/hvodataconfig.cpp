/*
 * Expands the shared configuration and registry macros for HvoDataConfig, with a traits struct
 * supplying the resource root and its initialiser.
 */
#include "hvodataconfig.h"

#include "dxaction.h"
#include "resources/coreuiresources.h"
#include "toolbar.h"

#include "../core/windows/dxconfigimpl.h"
#include "../core/windows/dxregistryimpl.h"

#include <QComboBox>
#include <QMenu>
#include <QToolButton>

namespace {
struct HvoDataConfigTraits
{
    using Owner = HvoDataConfig;
    static QString resourceRoot() { return QStringLiteral(":/CoreUIRes/"); }
    static void initResources() { DravixInitCoreUIResources(); }
};
} // namespace

DXCONFIG_DEFINE(HvoDataConfig, HvoDataConfigTraits)
DXREGISTRY_DEFINE(HvoDataConfig, HvoDataConfigTraits)

bool HvoDataConfig::s_deriveFloatBarShow = true;

// Returns true without reading its arguments or s_deriveFloatBarShow.
bool HvoDataConfig::ShowDeriveFloatBar(QPoint, QVector<ushort>&, QWidget*)
{
    return true;
}

void HvoDataConfig::HideDeriveFloatBar() {}

// Only stores the flag; neither call above changes its behaviour.
void HvoDataConfig::setDeriveFloatBarEnable(bool enable)
{
    s_deriveFloatBarShow = enable;
}
