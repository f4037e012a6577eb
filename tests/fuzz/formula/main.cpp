// Arbitrary bytes as the record of a formula inside a document body: the
// first byte picks the file flavour (bit 0) and the class (the rest, an
// index into formulafuzzids.h); what reads whole must write again, read
// back and write the same bytes; the formula is then laid out and drawn.
#include "formulafuzzids.h"
#include "fuzzapp.h"

#include "document/dratypesetarea.h"
#include "formula/formula.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/fontdescr.h"
#include "foundation/paradescr.h"
#include "layout/paratypesetarea.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QByteArray recordOf(CDrawObject* object)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    object->Write(&out);
    return out.data();
}

std::unique_ptr<CDrawObject_Formula> readRecord(int id, const QByteArray& bytes, CDrawObject* parent, bool& ok)
{
    std::unique_ptr<CDrawObject_Formula> f(static_cast<CDrawObject_Formula*>(DXCreateDrawObject(id)));
    f->m_pParent = parent;
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    ok = f->Read(&in);
    // Bounded as a document's object list bounds what it reads.
    DXClampGeometry(f.get());
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    static const QVector<int> ids = DXFuzzFormulaIds();
    const int id = ids.at((data[0] >> 1) % ids.size());
    {
        CDXDraTypesetArea root;
        root.m_arrFontDescr.append(new CFontDescr);
        root.m_arrParaDescr.append(new CParaDescr);
        auto area = std::make_unique<CDXParaTypesetArea>(&root);
        area->Init(240);
        const QByteArray record(reinterpret_cast<const char*>(data) + 1, int(size - 1));
        bool ok = false;
        auto f = readRecord(id, record, area.get(), ok);
        if (ok) {
            const QByteArray first = recordOf(f.get());
            bool again = false;
            auto g = readRecord(id, first, area.get(), again);
            if (!again || recordOf(g.get()) != first) {
                fprintf(stderr, "class %d: the record written %s\n", id,
                        again ? "reads back to another record" : "is refused");
                abort();
            }
        }
        for (CDXTypesetArea* slot : qAsConst(f->m_arrSubArea)) {
            if (slot->m_strText.isEmpty() || slot->m_strText.size() != slot->m_arrwFontDsr.size())
                abort();
            slot->ClampFontIds();
            slot->Typeset(DX_TYPESET_ALL_NO_PARENT, -1);
        }
        f->RecalcSize();
        f->ResetSubAreaPos();
        int mode = 0;
        f->GetBaseLine(mode);
        QImage image(64, 64, QImage::Format_ARGB32);
        // A page is white: what a paint does may turn on the pixels under it.
        image.fill(Qt::white);
        QPainter painter(&image);
        f->DrawNormal(painter, nullptr);
    }
    return 0;
}
