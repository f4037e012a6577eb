#ifndef TEXTRESOURCEHOOK_H
#define TEXTRESOURCEHOOK_H

// Records of this folder name some texts by text-resource key (number
// words, default font family). The configuration object installs its
// lookup here at start-up; until then, or for a key the resources lack,
// the record's built-in text stands.

#include <QtCore/QString>

using DxTextResourceFn = QString (*)(const QString &key);

void DxSetTextResourceProvider(DxTextResourceFn pfn);
QString DxTextResource(const char *pKey, const QString &fallback);

#endif // TEXTRESOURCEHOOK_H
