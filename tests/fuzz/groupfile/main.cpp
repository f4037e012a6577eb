// Arbitrary bytes as an object-group file: its head, then the global block
// into a scratch root and the object list, as the group loaders read it.
#include "document/dratypesetarea.h"
#include "document/objectgroupfile.h"
#include "foundation/drawobject.h"
#include "foundation/filetag.h"
#include "layout/chartypesetarea.h"

#include <QtCore/QBuffer>
#include "fuzzapp.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApp();
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!DXReadObjectGroupHead(&buffer))
        return 0;
    CDXDraTypesetArea root;
    CDXCharTypesetArea area(&root);
    QVector<CDrawObject*> objects;
    CLoadFileBlockTag cursor;
    quint16 tag = 0;
    quint32 length = 0;
    while (cursor.Next(&buffer, tag, length)) {
        if (tag == 2)
            root.LoadFileGlobal(&buffer, cursor.GetBlockEnd());
        else if (tag == 1031)
            area.LoadObjects(&buffer, objects, cursor.GetBlockEnd());
    }
    qDeleteAll(objects);
    return 0;
}
