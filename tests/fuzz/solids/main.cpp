// Reads a record of a solid, net, section, chart or package picture from
// arbitrary bytes in either file flavour, paints it, tests hits, writes it,
// reads that back and writes again: the two writes must agree. The first
// byte picks the flavour (bit 0) and the class (the rest).
#include "fuzzapp.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometryobject.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

const int kIds[] = {800, 801, 812, 821, 822, 824, 830, 831, 832, 833, 834, 840, 841, 851,
                    852, 860, 861, 862, 863, 864, 865, 995, 3702};

QByteArray write(CDrawObject* object)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    object->Write(&out);
    return out.data();
}

std::unique_ptr<CDrawObject> read(const QByteArray& bytes, int id)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return std::unique_ptr<CDrawObject>(DXReadDrawObjectRecord(&in, id, -1, nullptr));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    ensureFuzzApp();
    FuzzFlavour flavour(data[0]);
    const int id = kIds[(data[0] >> 1) % (sizeof(kIds) / sizeof(kIds[0]))];
    const QByteArray record(reinterpret_cast<const char*>(data + 1), int(size - 1));
    std::unique_ptr<CDrawObject> object = read(record, id);
    if (!object)
        return 0;
    {
        QImage canvas(48, 48, QImage::Format_RGB32);
        // A page is white: what a paint does may turn on the pixels under it.
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        object->Draw(painter);
    }
    object->GetRegionRect();
    object->GetDragTagPoint(nullptr);
    if (auto* geometry = dynamic_cast<CGeometryObject*>(object.get())) {
        geometry->GetJoinContain(nullptr, -1, nullptr, nullptr);
        geometry->InitPt1();
        geometry->GetChangeRect();
        for (int k = 0; k < geometry->GetPickPointCount() && k < 8; ++k)
            geometry->GetPickPoint(k, nullptr);
    }
    for (const QPoint p : {QPoint(0, 0), QPoint(20, 30), QPoint(-2147483647, 2147483647)}) {
        object->PtInRegion(p);
        object->IsUponLine(p, 0);
    }
    const QByteArray first = write(object.get());
    std::unique_ptr<CDrawObject> again = read(first, object->GetClass());
    if (!again || write(again.get()) != first)
        std::abort();
    if (!fuzzCopyWritesTheSame(object.get(), write))
        std::abort();
    return 0;
}
