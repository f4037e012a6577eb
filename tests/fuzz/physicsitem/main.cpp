// Reads an item record (the content of block 9861) from arbitrary bytes
// for a figure in a rigid-body frame, the way a document load binds it,
// writes the item, binds a second figure from that and writes again: the
// two writes must agree. Then the world runs with the figure's body. The
// first byte picks the flavour (bit 0) and the figure (the rest).
#include "fuzzapp.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/geometryobject.h"
#include "simulation/physicsbox.h"
#include "simulation/physicsitem.h"
#include "simulation/physicsworld.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>

namespace {

// A rectangle, a triangle, an equilateral triangle, a circle, a sector and
// a line: the figures with bodies of their own.
const int kFigures[] = {100, 110, 111, 121, 180, 130};

// A figure bound from the record; a second one takes the first's place and
// outline, as a document written and read again gives it.
CGeometryObject *bind(CDrawObject_Active_PhysicsBox &frame, int id, const QByteArray &record,
                      const CGeometryObject *like = nullptr)
{
    auto *figure = dynamic_cast<CGeometryObject *>(DXCreateDrawObject(id));
    if (!figure)
        return nullptr;
    CActiveBoxFloatTypesetArea *area = frame.ActiveArea();
    figure->m_pParent = area;
    figure->SetTextRelation(0x40);
    figure->m_nAnchorLine = -1;
    figure->m_nX = 500;
    figure->m_nY = 700;
    if (like && like->m_nPointCount == figure->m_nPointCount) {
        figure->m_nX = like->m_nX;
        figure->m_nY = like->m_nY;
        figure->m_nWidth = like->m_nWidth;
        figure->m_nHeight = like->m_nHeight;
        std::copy(like->m_ptPoints, like->m_ptPoints + like->m_nPointCount, figure->m_ptPoints);
    }
    area->m_arrFloatObject.append(figure);
    QBuffer in;
    in.setData(record);
    in.open(QIODevice::ReadOnly);
    figure->SetPhysicsItemRecord(record);
    figure->OnLoadPhysicsItem(&in, 9861, quint32(record.size()));
    return figure;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    const int id = kFigures[(data[0] >> 1) % (sizeof(kFigures) / sizeof(kFigures[0]))];
    const QByteArray record(reinterpret_cast<const char *>(data + 1), int(size - 1));

    CDrawObject_Active_PhysicsBoxWorld003 frame;
    frame.Init(0);
    frame.Init2();
    frame.CreatePhysicsWorld();
    frame.CreateB2Body();
    CGeometryObject *figure = bind(frame, id, record);
    if (!figure)
        return 0;
    const QByteArray first = DXPhysicsItemRecord(figure);
    CGeometryObject *twin = bind(frame, id, first, figure);
    if (!twin || DXPhysicsItemRecord(twin) != first)
        std::abort();
    Engine_Physics_World *world = frame.PhysicsWorld();
    world->Start();
    for (int i = 0; i < 8; ++i)
        world->NextStep();
    DXPhysicsItemRecord(figure);
    figure->ActiveAdjustCDrawObject();
    return 0;
}
