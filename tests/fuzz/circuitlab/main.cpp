// Reads a circuit-lab frame (its world, its live elements and their item
// records) or one live element from arbitrary bytes in either file
// flavour, writes it, reads that back and writes again: the two writings
// must agree. A frame is then started, which builds and solves its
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
    const QByteArray first = fuzzWriteRecord(object.get());
    std::unique_ptr<CDrawObject> again = fuzzReadRecord(first, id);
    if (!again || fuzzWriteRecord(again.get()) != first)
        std::abort();
    auto *frame = dynamic_cast<CDrawObject_Active_Circuit *>(object.get());
    if (!frame)
        return 0;
    frame->ActiveWorldStart();
    CActiveBoxFloatTypesetArea *area = frame->ActiveArea();
    for (const QVector<CDrawObject *> *list : {&area->m_arrFloatObject, &area->m_arrBackObject, &area->m_arrAroundObject})
        for (CDrawObject *p : *list)
            if (auto *e = dynamic_cast<CDXCircuitElement *>(p))
                e->ReadResult();
    return 0;
}
