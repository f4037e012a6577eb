#include "windows/dxconfig.h"

#include "foundation/fillbitmaphook.h"
#include "foundation/textresourcehook.h"
#include "foundation/uicontrolhook.h"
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

// The folders below the windows ask for texts by key and for fill pictures
// through these hooks; they answer as CDXConfig does from the start, also
// before anything is read (every key its own text, no pictures).
const bool s_bLowerHooks = (DxSetTextResourceProvider(&CDXConfig::getTextResource),
                            DxSetFillBitmapProvider(&CDXConfig::CreateFillBitmap), true);

// The pages below the windows read the font lists through this hook.
const bool s_bFontListHook = (DxSetFontLists(&CDXConfig::s_FontSize, &CDXConfig::s_FontStyle), true);
} // namespace

DXCONFIG_DEFINE(CDXConfig, CDXConfigTraits)
