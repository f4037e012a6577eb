// Reads a basic-shape record from arbitrary bytes in either file flavour,
// writes it, reads that back and writes again: the two writes must agree.
// The first byte picks the flavour (bit 0) and the class (the rest).
#include "fuzzapp.h"

#include "foundation/drawobject.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometryobject.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QPoint>
#include <QtCore/QRect>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

const int kShapeIds[] = {100, 101, 102, 103, 104, 105, 106, 107, 110, 111, 112, 113,
                         114, 115, 116, 120, 121, 122, 130, 132, 133, 160, 180, 181};

QByteArray write(CDrawObject *object)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    object->Write(&out);
    return out.data();
}

std::unique_ptr<CDrawObject> read(const QByteArray &bytes, int id)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return std::unique_ptr<CDrawObject>(fuzzReadObject(&in, id, -1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    const int id = kShapeIds[(data[0] >> 1) % (sizeof(kShapeIds) / sizeof(kShapeIds[0]))];
    const QByteArray record(reinterpret_cast<const char *>(data + 1), int(size - 1));

    std::unique_ptr<CDrawObject> object = read(record, id);
    if (object) {
        object->GetRegionRect();
        object->GetViewValidRect();
        object->GetDragTagPoint(nullptr);
        // Hit tests of a document's objects run on every mouse move.
        for (const QPoint p : {QPoint(0, 0), QPoint(150, -70), QPoint(-2147483647, 2147483647)}) {
            object->PtInRegion(p);
            object->IsUponLine(p, 0);
        }
        const QByteArray first = write(object.get());
        std::unique_ptr<CDrawObject> again = read(first, object->GetClass());
        if (!again || write(again.get()) != first)
            std::abort();
        std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(object.get()));
        if (!copy || write(copy.get()) != first)
            std::abort();
    }
    return 0;
}
