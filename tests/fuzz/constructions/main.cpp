// Loads arbitrary bytes as a document (the first byte picks the flavour)
// and works its constructions as a user would: every handle and the whole
// object dragged a little, their followers recomputed and committed, every
// object drawn and hit, then the first object with descendants deleted,
// undone and redone, and the document saved and loaded again. Damaged
// relations (links to anything, parents of the wrong kind, missing
// crossings) must neither crash nor hang.
#include "../../core/geometry/constructionfixture.h"

#include "document/dratypesetarea.h"
#include "foundation/fontdescr.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include "fuzzapp.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QVector<CGeometryObject*> geometry(CDXDraTypesetArea& root)
{
    QVector<CGeometryObject*> out;
    CDXTypesetArea* text = root.GetRootTextArea();
    for (unsigned char relation : {quint8(0x40), quint8(0x80), quint8(0x10)}) {
        QVector<CDrawObject*>* list = text ? text->GetObjectList(relation) : nullptr;
        if (!list)
            continue;
        for (CDrawObject* o : *list)
            if (auto* g = dynamic_cast<CGeometryObject*>(o))
                out << g;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    CDXDraTypesetArea root;
    root.m_nPageGap = 0;
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    if (!root.LoadFile(&buffer))
        return 0;
    const QVector<CGeometryObject*> objects = geometry(root);
    // Bounded work per input: a few objects, a few handles each.
    int budget = 24;
    for (CGeometryObject* o : objects) {
        if (budget-- <= 0)
            break;
        if (dynamic_cast<CGeometryCombo*>(o))
            continue;
        const int tags = std::min(o->GetDragTagPoint(nullptr), 4);
        for (int k = -2; k < tags; ++k) {
            if (k == -1)
                continue;
            dragThroughProtocol(root, o, k, QPoint(700, -400));
        }
    }
    QImage image(64, 64, QImage::Format_RGB32);
    // A page is white: what a paint does may turn on the pixels under it.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        for (CGeometryObject* o : geometry(root)) {
            o->Draw(painter);
            o->PtInRegion(QPoint(10, 10));
            o->GetChangeRect();
        }
    }
    for (CGeometryObject* o : geometry(root)) {
        if (!o->HasDeriveChild() || dynamic_cast<CGeometryCombo*>(o))
            continue;
        root.m_pFocusDrawObject = o;
        root.OnKey(Qt::Key_Delete);
        root.LoseFocus();
        root.OnUndo();
        root.LoseFocus();
        root.OnRedo();
        root.LoseFocus();
        break;
    }
    QBuffer out;
    if (!root.SaveFile(&out))
        abort();
    CDXDraTypesetArea again;
    out.open(QIODevice::ReadOnly);
    if (!again.LoadFile(&out))
        abort();
    return 0;
}
