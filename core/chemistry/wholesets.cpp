#include "chemistry/wholesets.h"

#include "foundation/textresourcehook.h"

QString DXWholeSetEntryName(int nClassId)
{
    // A table without the key names the key itself, which no entry has.
    const QByteArray key = QByteArray::number(nClassId);
    return DxTextResource(key.constData(), QString::fromLatin1(key)) + QStringLiteral(".DGO");
}
