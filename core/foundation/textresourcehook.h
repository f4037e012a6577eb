#ifndef TEXTRESOURCEHOOK_H
#define TEXTRESOURCEHOOK_H

// Records of this folder name some texts by text-resource key (number
// words, default font family), and so do the folders above it that stand
// below the windows. The configuration object installs its lookup here at
// start-up; until then, or for a key the resources lack, the record's
// built-in text stands.

#include <QtCore/QString>

using DxTextResourceFn = QString (*)(const QString &key);

void DxSetTextResourceProvider(DxTextResourceFn pfn);
QString DxTextResource(const char *pKey, const QString &fallback);
// The text of a key as the configuration gives it (CDXConfig::getTextResource):
// the key itself for a key the resources lack, and before the lookup is
// installed.
QString DxTextOfKey(const QString &key);

#endif // TEXTRESOURCEHOOK_H
