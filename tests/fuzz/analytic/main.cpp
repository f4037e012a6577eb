// Reads a coordinate system's record (its block 2080 inside block 2000)
// from arbitrary bytes in either file flavour, draws it at a zoom and
// converts values through it, writes it, reads that back and writes again:
// the two writes must agree. Byte 0: bit 0 the flavour, bits 1-3 the zoom.
#include "fuzzapp.h"

#include "analytic/analyticcoordinate.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>

namespace {

QByteArray write(CDrawObject* object)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    object->Write(&out);
    return out.data();
}

std::unique_ptr<CDrawObject> read(const QByteArray& bytes, int id)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return std::unique_ptr<CDrawObject>(fuzzReadObject(&in, id, -1));
}

const double kZooms[8] = {1.0, 2.0, 4.0, 0.25, 10.0, 1.5, 0.1, 40.0};

void exercise(CDrawObject_Geometry_Analytic_Coordinate* c, double zoom)
{
    CDXDraTypesetArea root;
    root.m_dZoom = zoom;
    CDXTypesetArea* area = root.GetRootTextArea();
    c->m_pParent = area;
    c->SetTextRelation(0x40);
    c->m_nAnchorLine = -1;
    {
        QImage image(96, 64, QImage::Format_RGB32);
        QPainter painter(&image);
        c->Draw(painter);
    }
    double lo = 0, hi = 0;
    c->GetXAxisRange(lo, hi);
    c->GetYAxisRange(lo, hi);
    QPoint p;
    for (double v : {0.0, 1.0, -3.5, 1e9, -1.797693e308, 1.797693e308})
        c->ConvToPtDraw(p, v, -v);
    c->PtInRegion(QPoint(10, 10));
    c->IsUponLine(QPoint(10, 10), 5.0);
    c->m_pParent = nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    const double zoom = kZooms[(data[0] >> 1) & 7];
    const QByteArray record(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    std::unique_ptr<CDrawObject> object = read(record, 700);
    auto* c = dynamic_cast<CDrawObject_Geometry_Analytic_Coordinate*>(object.get());
    if (!c)
        return 0;
    exercise(c, zoom);
    const QByteArray first = write(c);
    std::unique_ptr<CDrawObject> again = read(first, 700);
    if (!again || write(again.get()) != first) {
        fprintf(stderr, "the record written %s\n", again ? "reads back to another record" : "is refused");
        abort();
    }
    return 0;
}
