/*
 * Sends text lookups through one installed function. DxTextResource takes the caller's fallback
 * when the lookup gives nothing or echoes the key, while DxTextOfKey hands the lookup's answer on
 * unchanged.
 */
#include "foundation/textresourcehook.h"

namespace {
DxTextResourceFn s_pfnTextResource = nullptr;
}

void DxSetTextResourceProvider(DxTextResourceFn pfn) { s_pfnTextResource = pfn; }

QString DxTextResource(const char *pKey, const QString &fallback)
{
    if (!s_pfnTextResource)
        return fallback;
    const QString key = QString::fromLatin1(pKey);
    const QString text = s_pfnTextResource(key);
    // A missing key comes back as the key itself.
    return (text.isEmpty() || text == key) ? fallback : text;
}

QString DxTextOfKey(const QString &key)
{
    return s_pfnTextResource ? s_pfnTextResource(key) : key;
}
