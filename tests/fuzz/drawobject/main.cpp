// Reads an object record from arbitrary bytes through the factory, in both
// file flavours, then writes it and reads the result back. The first byte
// picks the flavour and how the class id is chosen; ids come from the class
// table, its gaps, or the bytes themselves.
#include "fuzzapp.h"

#include "foundation/drawobject.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
    if (size < 5)
        return 0;
    const FuzzFlavour flavour(data[0]);
    int id = qFromLittleEndian<qint32>(data + 1);
    if (data[0] & 2) {
        int count = 0;
        const DXClassIdRow *rows = DXClassIdRows(count);
        id = rows[quint32(id) % quint32(count)].id;
    }
    const QByteArray record(reinterpret_cast<const char *>(data + 5), int(size - 5));

    QBuffer in;
    in.setData(record);
    in.open(QIODevice::ReadOnly);
    // Bound the record at a point inside the data when asked, as a
    // container block would.
    const qint64 end = (data[0] & 4) ? record.size() / 2 : -1;
    std::unique_ptr<CDrawObject> object(fuzzReadObject(&in, id, end));
    if (!object)
        return 0;
    object->GetRect();
    object->GetRegionRect();

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    object->Write(&out);

    QBuffer again;
    again.setData(out.data());
    again.open(QIODevice::ReadOnly);
    std::unique_ptr<CDrawObject> reread(fuzzReadObject(&again, object->GetClass(), -1));
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(object.get()));
    return 0;
}
