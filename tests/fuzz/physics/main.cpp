// Reads a physics drawing object's record from arbitrary bytes in either
// file flavour, paints it at zoom 1 and 4 on a document root, hit-tests it,
// writes it, reads that back and writes again: the two writes must agree.
// Byte 0 picks the flavour (bit 0), bytes 1-2 the class id (little-endian):
// one of the physics drawing classes the class-id table builds, or, for any
// other value, the one at that index.
#include "fuzzapp.h"

#include "../../core/foundation/objects/objecttestutil.h"

#include "document/dratypesetarea.h"
#include "foundation/drawobject.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometryobject.h"

#include <QtCore/QByteArray>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

const QVector<int>& physicsIds()
{
    static const QVector<int> ids = [] {
        QVector<int> v;
        int count = 0;
        const DXClassIdRow* rows = DXClassIdRows(count);
        for (int i = 0; i < count; ++i) {
            const DXClassIdRow& row = rows[i];
            // The apparatus pictures (3700-3899) have the package target.
            const bool picture = row.id >= 3700 && row.id < 3900;
            if (row.family == DXClassFamily::Physics && row.maker && !picture && !v.contains(row.id))
                v << row.id;
        }
        return v;
    }();
    return ids;
}

int physicsId(int key)
{
    const QVector<int>& ids = physicsIds();
    return ids.contains(key) ? key : ids[key % ids.size()];
}

// A root of one area that the object is painted on.
struct Page
{
    Page()
    {
        root.m_nPageGap = 0;
        root.m_nPageWidth = 100000;
        root.m_nPageHeight = 100000;
        area.m_nAnchorLine = -1;
        area.m_pParent = &root;
    }
    CDXDraTypesetArea root;
    CTestArea area;
};

void paint(CDrawObject* object, Page& page, double zoom)
{
    page.root.m_dZoom = zoom;
    QImage canvas(64, 64, QImage::Format_RGB32);
    // A page is white: what a paint does may turn on the pixels under it.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    object->Draw(painter);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    ensureFuzzApp();
    static Page* page = new Page;
    const FuzzFlavour flavour(data[0]);
    const int id = physicsId(data[1] | (data[2] << 8));
    const QByteArray record(reinterpret_cast<const char*>(data + 3), int(size - 3));

    std::unique_ptr<CDrawObject> object = fuzzReadRecord(record, id);
    if (!object)
        return 0;
    object->m_pParent = &page->area;
    object->m_nAnchorLine = -1;
    paint(object.get(), *page, 1.0);
    paint(object.get(), *page, 4.0);
    object->GetRegionRect();
    object->GetViewValidRect();
    object->GetDragTagPoint(nullptr);
    for (const QPoint p : {QPoint(0, 0), QPoint(150, -70), QPoint(-2147483647, 2147483647)}) {
        object->PtInRegion(p);
        object->IsUponLine(p, 0);
    }
    object->m_pParent = nullptr;
    const QByteArray first = fuzzWriteRecord(object.get());
    std::unique_ptr<CDrawObject> again = fuzzReadRecord(first, object->GetClass());
    if (!again || fuzzWriteRecord(again.get()) != first)
        std::abort();
    if (!fuzzCopyWritesTheSame(object.get(), fuzzWriteRecord))
        std::abort();
    return 0;
}
