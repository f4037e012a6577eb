// The user-interface registries of the configuration object.
#include "windows/dxconfig.h"

#include "foundation/uicontrolhook.h"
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

// The document and the pages find the window's registered controls through
// this hook. Nothing is registered unless this file is linked, so a program
// without it finds none either way.
DxUiControls registeredControls()
{
    DxUiControls controls;
    controls.pfnAction = [](int id) -> QAction* { return CDXConfig::getAction(id); };
    controls.pfnCombo = &CDXConfig::getCombo;
    controls.pfnObject = &CDXConfig::getUIObject;
    controls.pfnToolButton = &CDXConfig::getToolButton;
    return controls;
}
const bool s_bControlHook = (DxSetUiControls(registeredControls()), true);
} // namespace

DXREGISTRY_DEFINE(CDXConfig, CDXConfigRegistryTraits)
