// Arbitrary bytes as the record of a chemistry object in a document body:
// byte 0 picks the flavour (bit 0), bytes 1-2 the class id (little-endian):
// one of the chemistry classes the class-id table builds, or, for any other
// value, the one at that index. What reads whole must write again, read back
// and write the same bytes, and copy to the same bytes; the object is then
// laid out, hit-tested and drawn, rotated as its record says.
#include "fuzzapp.h"

#include "document/dratypesetarea.h"
#include "formula/formula.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/geometryobject.h"
#include "foundation/paradescr.h"
#include "layout/paratypesetarea.h"
#include "windows/dravixqtcore.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Largest object drawn, 0.01 mm: a page's width, so that a record's size
// or points cannot make one input take a minute of region building.
constexpr int kDrawnExtent = 25000;

const QVector<int> &chemistryIds()
{
    static const QVector<int> ids = [] {
        QVector<int> v;
        int count = 0;
        const DXClassIdRow *rows = DXClassIdRows(count);
        for (int i = 0; i < count; ++i)
            if (rows[i].family == DXClassFamily::Chemistry && rows[i].maker && !v.contains(rows[i].id))
                v << rows[i].id;
        return v;
    }();
    return ids;
}

int chemistryId(int key)
{
    const QVector<int> &ids = chemistryIds();
    return ids.contains(key) ? key : ids[key % ids.size()];
}

QByteArray write(CDrawObject *object)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    object->Write(&out);
    return out.data();
}

std::unique_ptr<CDrawObject> read(const QByteArray &bytes, int id, CDrawObject *parent)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    std::unique_ptr<CDrawObject> object(fuzzReadObject(&in, id, -1));
    if (object)
        object->m_pParent = parent;
    return object;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
    // The document families mapped as the program maps them at start: a
    // font record names a face the reader must find (the atom diagram's
    // Times New Roman).
    static const bool fontsLoaded = [] {
        DravixQtCore().LoadNeedFonts();
        return true;
    }();
    (void)fontsLoaded;
    if (size < 3)
        return 0;
    const FuzzFlavour flavour(data[0]);
    const int id = chemistryId(data[1] | (data[2] << 8));
    const QByteArray record(reinterpret_cast<const char *>(data + 3), int(size - 3));

    CDXDraTypesetArea root;
    root.m_arrFontDescr.append(new CFontDescr);
    root.m_arrParaDescr.append(new CParaDescr);
    auto area = std::make_unique<CDXParaTypesetArea>(&root);
    area->Init(240);

    std::unique_ptr<CDrawObject> object = read(record, id, area.get());
    if (!object)
        return 0;
    const QByteArray first = write(object.get());
    std::unique_ptr<CDrawObject> again = read(first, object->GetClass(), area.get());
    if (!again || write(again.get()) != first) {
        fprintf(stderr, "class %d: the record written %s\n", id, again ? "reads back to another record" : "is refused");
        fprintf(stderr, "%s\n%s\n", first.toHex().constData(), again ? write(again.get()).toHex().constData() : "");
        std::abort();
    }
    if (!fuzzCopyWritesTheSame(object.get(), write)) {
        fprintf(stderr, "class %d: the copy writes another record\n", id);
        std::abort();
    }

    // Text as a document lays it out: fonts the table holds, then the
    // object's size from its areas.
    QVector<CDXTypesetArea *> areas;
    if (auto *formula = dynamic_cast<CDrawObject_Formula *>(object.get()))
        areas = formula->m_arrSubArea;
    else if (auto *figure = dynamic_cast<CGeometryObject *>(object.get()))
        areas << figure->GetFloatTypesetArea();
    for (CDXTypesetArea *a : qAsConst(areas)) {
        if (!a)
            continue;
        a->ClampFontIds();
        a->Typeset(DX_TYPESET_ALL_NO_PARENT, -1);
    }
    object->RecalcSize();
    object->ResetSubAreaPos();
    int kind = 0;
    object->GetBaseLine(kind);
    object->GetRegionRect();
    for (const QPoint p : {QPoint(0, 0), QPoint(150, -70), QPoint(-2147483647, 2147483647)}) {
        object->PtInRegion(p);
        object->IsUponLine(p, 0);
    }
    // The outline comes from the points, which a record may put anywhere.
    QRect extent(0, 0, int(object->m_nWidth), int(object->m_nHeight));
    if (auto *figure = dynamic_cast<CGeometryObject *>(object.get()))
        for (int i = 0; i < figure->GetPointCount(); ++i)
            extent |= QRect(figure->m_ptPoints[i], QSize(1, 1));
    if (extent.width() <= kDrawnExtent && extent.height() <= kDrawnExtent) {
        QImage image(96, 96, QImage::Format_ARGB32);
        // A page is white: what a paint does may turn on the pixels under it.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-root.LogicCoordToDeviceCoord(object->GetRect().topLeft()));
        object->Draw(painter);
    }
    return 0;
}
