// Reads an optics frame record (its empty world record, its objects and
// their empty item records) from arbitrary bytes in either file flavour,
// writes it and reads that back: both readings must give the world the
// same objects of the same kinds, and trace the same rays. Then, when the
// second bit of the first byte is set, the frame runs a few ticks and the
// traced objects are drawn. The first byte's bit 0 picks the flavour.
#include "fuzzapp.h"

#include "foundation/drawobject.h"
#include "simulation/lightworld.h"
#include "simulation/opticsframe.h"

#include <QtCore/QByteArray>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The world's objects with their kinds, and every source's ray.
QVector<QList<QPoint>> traced(CDrawObject_Light_PhysicsBox *frame)
{
    QVector<QList<QPoint>> out;
    Engine_Light_World *world = frame->LightWorld();
    if (!world)
        return out;
    world->ObtainPath();
    for (CDrawObject *p : qAsConst(world->m_arrObject)) {
        Engine_Light_Item *item = DXLightItem(p);
        out.append(item ? item->m_arrPath : QList<QPoint>());
        out.append(QList<QPoint>{QPoint(item ? item->m_nKind : -1, p->GetClass())});
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    const bool run = (data[0] & 2) != 0;
    const QByteArray record(reinterpret_cast<const char *>(data + 1), int(size - 1));

    std::unique_ptr<CDrawObject> object = fuzzReadRecord(record, 6040);
    auto *frame = dynamic_cast<CDrawObject_Light_PhysicsBox *>(object.get());
    if (!frame)
        return 0;
    std::unique_ptr<CDrawObject> again = fuzzReadRecord(fuzzWriteRecord(frame), 6040);
    auto *twin = dynamic_cast<CDrawObject_Light_PhysicsBox *>(again.get());
    if (!twin || traced(twin) != traced(frame))
        std::abort();
    if (run && frame->LightWorld()) {
        frame->ActiveWorldStart();
        QImage image(64, 64, QImage::Format_RGB32);
        // A page is white: what a paint does may turn on the pixels under it.
        image.fill(Qt::white);
        QPainter painter(&image);
        for (int i = 0; i < 8; ++i) {
            for (CDrawObject *p : qAsConst(frame->LightWorld()->m_arrObject))
                p->Draw(painter);
            frame->LightWorld()->NextStep();
        }
        frame->ActiveWorldEnd();
    }
    return 0;
}
