#ifndef FUZZAPP_H
#define FUZZAPP_H

// The widget application the document readers need (fonts, pictures),
// made once per process on the offscreen platform.
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "layout/typesetarea.h"

#include <QtCore/QBuffer>
#include <QtWidgets/QApplication>

#include <cstdint>
#include <memory>

inline void ensureFuzzApp()
{
    static int argc = 1;
    static char name[] = "document_fuzz";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// Reads and writes one input in the flavour its first byte picks (bit 0: the
// native flavour) and puts the process's flavour back afterwards.
class FuzzFlavour
{
public:
    explicit FuzzFlavour(uint8_t first) : m_old(g_bNlfFileFlag) { g_bNlfFileFlag = (first & 1) != 0; }
    ~FuzzFlavour() { g_bNlfFileFlag = m_old; }
    FuzzFlavour(const FuzzFlavour&) = delete;
    FuzzFlavour& operator=(const FuzzFlavour&) = delete;

private:
    bool m_old;
};

// Reads one object record the way a document's object list does: through
// the factory, then bounding position and size as the list does, so that a
// target sees the objects a document can hold.
inline CDrawObject* fuzzReadObject(QIODevice* device, int id, qint64 end)
{
    CDrawObject* object = DXReadDrawObjectRecord(device, id, end, nullptr);
    if (object)
        DXClampGeometry(object);
    return object;
}

// The same from bytes, for targets that check a record reads back whole.
inline std::unique_ptr<CDrawObject> fuzzReadRecord(const QByteArray& bytes, int id)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return std::unique_ptr<CDrawObject>(fuzzReadObject(&in, id, -1));
}

// An object's record as a document writes it.
inline QByteArray fuzzWriteRecord(CDrawObject* object)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    object->Write(&out);
    return out.data();
}

// Whether a copy of the object writes what the object writes. A copy takes
// everything but a kept simulation item record, which belongs to the world
// the object stood in, so the object drops that record first.
template <typename Write>
bool fuzzCopyWritesTheSame(CDrawObject* object, Write write)
{
    object->ClearPhysicsItemRecord();
    const QByteArray expected = write(object);
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(object));
    return copy && write(copy.get()) == expected;
}

#endif // FUZZAPP_H
