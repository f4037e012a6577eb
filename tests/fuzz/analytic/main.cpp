// Reads, from arbitrary bytes in either file flavour, a coordinate
// system's record (its block 2080 inside block 2000), the block list of a
// curve's parameters (records 2010, typed code included) or a curve's
// record (block 2001). A system is drawn at a zoom and converts values;
// parameters answer samples, ranges and breaks on a default system; a
// curve is drawn on a default system at the zoom. Each is written, read
// back and written again: the two writes must agree. A curve also gives
// the region a region fill takes for it. Byte 0: bit 0 the
// flavour, bits 1-3 the zoom, bits 4-7 the reader (0 the system, 1-12 a
// kind of parameters, 13-15 a curve, whose class byte 1 picks).
#include "fuzzapp.h"

#include "analytic/analyticargu.h"
#include "analytic/analyticcoordinate.h"
#include "analytic/analyticcurve.h"
#include "analytic/analyticexprargu.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRegion>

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
const int kCurveIds[12] = {701, 702, 711, 712, 713, 720, 721, 722, 723, 761, 762, 763};

// One document for every input: its zoom is set per input.
CDXDraTypesetArea& root()
{
    static CDXDraTypesetArea* r = new CDXDraTypesetArea;
    return *r;
}

void place(CDrawObject* o)
{
    o->m_pParent = root().GetRootTextArea();
    o->SetTextRelation(0x40);
    o->m_nAnchorLine = -1;
}

void paint(CDrawObject* o)
{
    QImage image(96, 64, QImage::Format_RGB32);
    QPainter painter(&image);
    o->Draw(painter);
}

void exercise(CDrawObject_Geometry_Analytic_Coordinate* c, double zoom)
{
    root().m_dZoom = zoom;
    place(c);
    paint(c);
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

CAnalyticGeometryArgu* makeArgu(int kind)
{
    switch (kind % 12) {
    case 0: return new CAnalyticGeometryArgu_Point;
    case 1: return new CAnalyticGeometryArgu_Line;
    case 2: return new CAnalyticGeometryArgu_Parabola;
    case 3: return new CAnalyticGeometryArgu_Ellipse;
    case 4: return new CAnalyticGeometryArgu_Hyperbola;
    case 5: return new CAnalyticGeometryArgu_ExpLog;
    case 6: return new CAnalyticGeometryArgu_SinCos;
    case 7: return new CAnalyticGeometryArgu_ArcsinArccos;
    case 8: return new CAnalyticGeometryArgu_TgCtgArctgArcctg;
    case 9: return new CAnalyticGeometryArgu_DigitalCurve;
    case 10: return new CAnalyticGeometryArgu_PolarCurve;
    default: return new CAnalyticGeometryArgu_EquationCurve;
    }
}

QByteArray saveArgu(CAnalyticGeometryArgu* argu)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    argu->Save(&out);
    return out.data();
}

void loadArgu(CAnalyticGeometryArgu* argu, const QByteArray& bytes)
{
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    argu->Load(&in, bytes.size());
}

void fuzzArgu(int kind, const QByteArray& bytes)
{
    std::unique_ptr<CAnalyticGeometryArgu> argu(makeArgu(kind));
    loadArgu(argu.get(), bytes);
    static std::unique_ptr<CDrawObject_Geometry_Analytic_Coordinate> system(
        static_cast<CDrawObject_Geometry_Analytic_Coordinate*>(DXCreateDrawObject(700)));
    double a = 0, b = 0, c = 0, d = 0;
    argu->GetDrawRange(a, b, c, d, system.get());
    for (double s : {-1.797693e308, -2.5, -0.5, 0.0, 1e-300, 0.5, 1.0, 3.25, 1.797693e308}) {
        argu->GetY(a, b, s);
        argu->GetX(a, b, s);
        argu->CheckBreak(s, -s);
    }
    argu->GetXRange(a, b, -5, 5);
    argu->GetYRange(a, b, -5, 5);
    const QByteArray first = saveArgu(argu.get());
    std::unique_ptr<CAnalyticGeometryArgu> again(makeArgu(kind));
    loadArgu(again.get(), first);
    if (saveArgu(again.get()) != first) {
        fprintf(stderr, "parameters of kind %d written read back to another record\n", kind % 12);
        abort();
    }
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
    const int reader = data[0] >> 4;
    if (reader >= 1 && reader <= 12) {
        fuzzArgu(reader - 1, record);
        return 0;
    }
    if (reader > 12) {
        if (record.isEmpty())
            return 0;
        const int id = kCurveIds[quint8(record[0]) % 12];
        std::unique_ptr<CDrawObject> object = read(record.mid(1), id);
        auto* curve = dynamic_cast<CDrawObject_Geometry_Analytic_Define*>(object.get());
        if (!curve)
            return 0;
        root().m_dZoom = zoom;
        std::unique_ptr<CDrawObject> system(DXCreateDrawObject(700));
        auto* c = static_cast<CDrawObject_Geometry_Analytic_Coordinate*>(system.get());
        place(c);
        place(curve);
        curve->m_arrDeriveParent.append(c);
        paint(curve);
        curve->PtInRegion(QPoint(20, 20));
        // The region a region fill cuts with, and the part of a point.
        QVector<QPoint> points(c->GetPointCount());
        for (int i = 0; i < points.size(); ++i)
            points[i] = c->ToDevice(c->GetRect().topLeft() + c->m_ptPoints[i]);
        QRegion region;
        curve->GetFillRgn(region, points.data());
        region.contains(QPoint(20, 20));
        curve->GetFloodFillPart(QPoint(3000, 2500));
        curve->m_arrDeriveParent.clear();
        curve->m_pParent = nullptr;
        const QByteArray first = write(curve);
        std::unique_ptr<CDrawObject> again = read(first, id);
        if (!again || write(again.get()) != first) {
            fprintf(stderr, "curve %d: the record written %s\n", id, again ? "reads back to another record" : "is refused");
            abort();
        }
        return 0;
    }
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
