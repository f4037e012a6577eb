// Reads a rigid-body frame record (its world record, its objects and their
// item records) from arbitrary bytes in either file flavour, writes it and
// reads that back: the world and item records of the two readings must
// agree. Then the world runs a few steps with whatever bodies the bytes
// made. The first byte picks the flavour (bit 0), the frame class (bits
// 1-2) and whether the world runs (bit 3).
#include "fuzzapp.h"

#include "foundation/drawobject.h"
#include "simulation/physicsbox.h"
#include "simulation/physicsitem.h"
#include "simulation/physicsworld.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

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

// The frame's world record (or its kept bytes) and its objects' item records.
QByteArray simulationRecords(CDrawObject_Active_Box *frame)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    CActiveBoxFloatTypesetArea *area = frame->ActiveArea();
    if (area->m_pActiveWorld)
        area->m_pActiveWorld->write(&out);
    else
        out.write(area->m_baPhysicsWorld);
    for (const QVector<CDrawObject *> *list : {&area->m_arrFloatObject, &area->m_arrBackObject, &area->m_arrAroundObject})
        for (CDrawObject *p : *list)
            out.write(DXPhysicsItemRecord(p));
    return out.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    const int id = 6000 + ((data[0] >> 1) & 3);
    const bool run = (data[0] & 8) != 0;
    const QByteArray record(reinterpret_cast<const char *>(data + 1), int(size - 1));

    std::unique_ptr<CDrawObject> object = read(record, id);
    auto *frame = dynamic_cast<CDrawObject_Active_PhysicsBox *>(object.get());
    if (!frame)
        return 0;
    frame->GetRect();
    frame->GetRegionRect();
    std::unique_ptr<CDrawObject> again = read(write(frame), frame->GetClass());
    auto *twin = dynamic_cast<CDrawObject_Active_PhysicsBox *>(again.get());
    if (!twin || simulationRecords(twin) != simulationRecords(frame))
        std::abort();
    if (run && frame->PhysicsWorld()) {
        frame->ActiveWorldStart();
        for (int i = 0; i < 8; ++i)
            frame->PhysicsWorld()->NextStep();
        write(frame);
    }
    return 0;
}
