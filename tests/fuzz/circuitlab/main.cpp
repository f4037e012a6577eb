// Reads a circuit-lab frame (its world, its live elements and their item
// records) or one live element from arbitrary bytes in either file
// flavour, writes it and reads that back: an element's record, and the
// records of a frame's elements, must come out of the second reading as
// they went in. A frame is then started, which builds and solves its
// circuit, and every element reads its result. The first byte picks the
// flavour (bit 0) and the class (bits 1-4: 0 the frame, 1-10 the elements
// 8011-8020).
#include "fuzzapp.h"

#include "layout/paratypesetarea.h"
#include "simulation/circuitelement.h"
#include "simulation/circuitlab.h"
#include "simulation/circuitworld.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

template <typename F>
void forElements(CDrawObject_Active_Circuit *frame, F &&f)
{
    CActiveBoxFloatTypesetArea *area = frame->ActiveArea();
    for (const QVector<CDrawObject *> *list : {&area->m_arrFloatObject, &area->m_arrBackObject, &area->m_arrAroundObject})
        for (CDrawObject *p : *list)
            if (auto *e = dynamic_cast<CDXCircuitElement *>(p))
                f(p, e);
}

// What the circuit code wrote: the element's record, or the records of
// the frame's elements (the frame's text is the text area's own matter).
QByteArray circuitRecords(CDrawObject *object)
{
    auto *frame = dynamic_cast<CDrawObject_Active_Circuit *>(object);
    if (!frame)
        return fuzzWriteRecord(object);
    QByteArray all;
    forElements(frame, [&](CDrawObject *p, CDXCircuitElement *) { all += fuzzWriteRecord(p); });
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    const int pick = (data[0] >> 1) & 15;
    if (pick > 10)
        return 0;
    const int id = pick == 0 ? 8010 : 8010 + pick;
    const QByteArray record(reinterpret_cast<const char *>(data + 1), int(size - 1));

    std::unique_ptr<CDrawObject> object = fuzzReadRecord(record, id);
    if (!object)
        return 0;
    std::unique_ptr<CDrawObject> again = fuzzReadRecord(fuzzWriteRecord(object.get()), id);
    if (!again || circuitRecords(again.get()) != circuitRecords(object.get()))
        std::abort();
    auto *frame = dynamic_cast<CDrawObject_Active_Circuit *>(object.get());
    if (!frame)
        return 0;
    frame->ActiveWorldStart();
    forElements(frame, [](CDrawObject *, CDXCircuitElement *e) { e->ReadResult(); });
    return 0;
}
