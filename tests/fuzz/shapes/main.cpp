// Reads a figure's record from arbitrary bytes in either file flavour,
// writes it, reads that back and writes again: the two writes must agree.
// Byte 0 picks the flavour (bit 0), bytes 1-2 the class id (little-endian):
// one of the figures the class-id table builds, or, for any other value,
// the one at that index.
#include "fuzzapp.h"

#include "foundation/drawobject.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometryobject.h"

#include <QtCore/QByteArray>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QVector>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kPictureId = 994;
constexpr int kGroupId = 999;

// Ids of the figure families that the table builds a class for. Frames
// holding text, pictures and groups have targets of their own.
const QVector<int>& shapeIds()
{
    static const QVector<int> ids = [] {
        QVector<int> v;
        int count = 0;
        const DXClassIdRow* rows = DXClassIdRows(count);
        for (int i = 0; i < count; ++i) {
            const DXClassIdRow& row = rows[i];
            const DXClassFamily f = row.family;
            const bool family = f == DXClassFamily::Geometry || f == DXClassFamily::FlowChar
                                || f == DXClassFamily::Arrowex || f == DXClassFamily::Art;
            const bool other = DXIsKindOfClass(row.id, DX_KIND_TEXT_FRAME) || DXIsKindOfClass(row.id, kPictureId)
                               || DXIsKindOfClass(row.id, kGroupId);
            if (family && row.maker && !other && !v.contains(row.id))
                v << row.id;
        }
        return v;
    }();
    return ids;
}

int shapeId(int key)
{
    const QVector<int>& ids = shapeIds();
    return ids.contains(key) ? key : ids[key % ids.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const FuzzFlavour flavour(data[0]);
    const int id = shapeId(data[1] | (data[2] << 8));
    const QByteArray record(reinterpret_cast<const char *>(data + 3), int(size - 3));

    std::unique_ptr<CDrawObject> object = fuzzReadRecord(record, id);
    if (object) {
        object->GetRegionRect();
        object->GetViewValidRect();
        object->GetDragTagPoint(nullptr);
        // Hit tests of a document's objects run on every mouse move.
        for (const QPoint p : {QPoint(0, 0), QPoint(150, -70), QPoint(-2147483647, 2147483647)}) {
            object->PtInRegion(p);
            object->IsUponLine(p, 0);
        }
        const QByteArray first = fuzzWriteRecord(object.get());
        std::unique_ptr<CDrawObject> again = fuzzReadRecord(first, object->GetClass());
        if (!again || fuzzWriteRecord(again.get()) != first)
            std::abort();
        if (!fuzzCopyWritesTheSame(object.get(), fuzzWriteRecord))
            std::abort();
    }
    return 0;
}
