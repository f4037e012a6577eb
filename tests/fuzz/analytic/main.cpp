// Reads, from arbitrary bytes in either file flavour, a coordinate
// system's record (its block 2080 inside block 2000), the block list of a
// curve's parameters (records 2010, typed code included) or a curve's
// record (block 2001). A system is drawn at a zoom and converts values;
// parameters answer samples, ranges and breaks on a default system; a
// curve is drawn on a default system at the zoom. Each is written, read
// back and written again: the two writes must agree. A curve gives the
// region a region fill takes for it. A curve drawn with
// the mouse (stored as its base shape) is read the same way, drawn, hit,
// shown on its equation page and put back from it, and has a handle
// dragged. Byte 0: bit 0 the flavour, bits 1-3 the zoom, bits 4-7 the
// reader (0 the system, 1-12 a kind of parameters, 13-14 a curve, whose
// class byte 1 picks, 15 a drawn curve, whose class byte 1 picks and
// whose drag bytes 2-5 give).
#include "fuzzapp.h"

#include "analytic/analyticargu.h"
#include "analytic/analyticcoordinate.h"
#include "analytic/analyticcurve.h"
#include "analytic/analyticdraw.h"
#include "analytic/analyticexprargu.h"
#include "analytic/propertygeometryanalytic.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"

#include <QtCore/QBuffer>
#include <QtCore/QThreadPool>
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
const int kDrawIds[7] = {771, 772, 773, 774, 775, 776, 777};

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
    // A page is white: what a paint does may turn on the pixels under it.
    image.fill(Qt::white);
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

// A curve on a default system in the document at the zoom, drawn and hit.
std::unique_ptr<CDrawObject> onDefaultSystem(CGeometryObject* curve, double zoom)
{
    root().m_dZoom = zoom;
    std::unique_ptr<CDrawObject> system(DXCreateDrawObject(700));
    auto* c = static_cast<CGeometryObject*>(system.get());
    place(c);
    place(curve);
    curve->m_arrDeriveParent.append(c);
    paint(curve);
    curve->PtInRegion(QPoint(20, 20));
    return system;
}

// Written, read back and written again, the record must agree.
void checkRoundTrip(CDrawObject* object, int id, const char* what)
{
    const QByteArray first = write(object);
    std::unique_ptr<CDrawObject> again = read(first, id);
    if (!again || write(again.get()) != first) {
        fprintf(stderr, "%s %d: the record written %s\n", what, id, again ? "reads back to another record" : "is refused");
        abort();
    }
}

// The equation page of a drawn curve, made once: its values are what the
// curve shows and takes back.
CObjectPropertySheet* equationPage(int id)
{
    static CPropertyGeometryAnalyticPoint* point = new CPropertyGeometryAnalyticPoint(nullptr);
    static CPropertyGeometryAnalyticLine* line = new CPropertyGeometryAnalyticLine(nullptr);
    static CPropertyGeometryAnalyticEllipse* ellipse = new CPropertyGeometryAnalyticEllipse(nullptr);
    static CPropertyGeometryAnalyticParabola* parabola = new CPropertyGeometryAnalyticParabola(nullptr);
    switch (id) {
    case 771: return point;
    case 772: return line;
    case 773: return ellipse;
    case 774:
    case 775: return parabola;
    default: return nullptr;
    }
}

void fuzzDrawn(const QByteArray& record, double zoom)
{
    if (record.size() < 5)
        return;
    const int id = kDrawIds[quint8(record[0]) % 7];
    const int handle = qint8(record[1]) % 4;
    const int dx = qint8(record[2]) * 97, dy = qint8(record[3]) * 89;
    const bool followSystem = record[4] & 1;
    std::unique_ptr<CDrawObject> object = read(record.mid(5), id);
    auto* curve = dynamic_cast<CGeometryObject*>(object.get());
    if (!curve)
        return;
    std::unique_ptr<CDrawObject> system = onDefaultSystem(curve, zoom);
    auto* c = static_cast<CDrawObject_Geometry_Analytic_Coordinate*>(system.get());
    curve->IsUponLine(QPoint(30, 12), 5.0);
    if (CObjectPropertySheet* page = equationPage(id)) {
        curve->OnInitPropertyDialogData(0, page);
        curve->OnSavePropertyDialogData(0, page);
    }
    // A handle of the curve, or of its system handing the change on.
    c->InitPt1();
    curve->InitPt1();
    root().m_pFocusDrawObject = followSystem ? static_cast<CDrawObject*>(c) : curve;
    if (followSystem)
        c->m_ptWorkPoints[4] += QPoint(dx, dy);
    CGeometryObject::m_nDragType = handle;
    curve->ChangingSize(dx, dy);
    curve->ChangePos();
    CGeometryObject::m_nDragType = -1;
    root().m_pFocusDrawObject = nullptr;
    paint(curve);
    curve->m_arrDeriveParent.clear();
    curve->m_pParent = nullptr;
    c->m_pParent = nullptr;
    // A drag can take a curve read at the edge of the positions a document
    // holds beyond them: what it leaves is read as a document reads it (the
    // reader bounds positions and points), and that reads back unchanged.
    std::unique_ptr<CDrawObject> settled = read(write(curve), id);
    if (!settled) {
        fprintf(stderr, "drawn curve %d: the record a drag leaves is refused\n", id);
        abort();
    }
    checkRoundTrip(settled.get(), id, "drawn curve");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Runs an input of every reader, on default objects in both flavours, before
// the first real one: what the process keeps from then on (the application,
// the document, the painting and text set-up) is made here. Made by the
// first input, it would have the leak check run that input a second time,
// and a lone replay time both runs.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ensureFuzzApp();
    // A long walk is walked beside its evaluation on a thread of Qt's pool:
    // the pool keeps that thread and its queue, made by the walks below,
    // for good (not only until the thread idles out).
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    for (uint8_t flavour = 0; flavour < 2; ++flavour) {
        QVector<QByteArray> inputs;
        {
            const FuzzFlavour written(flavour);
            std::unique_ptr<CDrawObject> system(DXCreateDrawObject(700));
            inputs << char(flavour) + write(system.get());
            for (int kind = 0; kind < 12; ++kind) {
                std::unique_ptr<CAnalyticGeometryArgu> argu(makeArgu(kind));
                inputs << char(((kind + 1) << 4) | flavour) + saveArgu(argu.get());
            }
            for (int i = 0; i < 12; ++i) {
                std::unique_ptr<CDrawObject> curve(DXCreateDrawObject(kCurveIds[i]));
                // The typed curves with a text and no code: read, they compile it.
                CAnalyticGeometryArgu* argu = static_cast<CDrawObject_Geometry_Analytic_Define*>(curve.get())->GetArgu();
                if (auto* digital = dynamic_cast<CAnalyticGeometryArgu_DigitalCurve*>(argu))
                    digital->m_strExpr = QStringLiteral("x");
                if (auto* polar = dynamic_cast<CAnalyticGeometryArgu_PolarCurve*>(argu))
                    polar->m_strExpr = QStringLiteral("1+cos(w)");
                // x(t), y(t) over a range long enough to be walked beside
                // its evaluation, in either flavour: the first walk starts the
                // pool's thread, the second queues to it.
                if (auto* equation = dynamic_cast<CAnalyticGeometryArgu_EquationCurve*>(argu)) {
                    equation->m_strExprX = equation->m_strExprY = QStringLiteral("t");
                    equation->m_dMin = -300;
                    equation->m_dMax = 300;
                }
                inputs << QByteArray(1, char(0xd0 | flavour)) + char(i) + write(curve.get());
            }
            for (int i = 0; i < 7; ++i) {
                std::unique_ptr<CDrawObject> curve(DXCreateDrawObject(kDrawIds[i]));
                inputs << QByteArray(1, char(0xf0 | flavour)) + char(i) + QByteArray(4, 1) + write(curve.get());
            }
        }
        for (const QByteArray& input : qAsConst(inputs))
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    }
    return 0;
}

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
    if (reader == 15) {
        fuzzDrawn(record, zoom);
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
        std::unique_ptr<CDrawObject> system = onDefaultSystem(curve, zoom);
        // The region a region fill cuts with, and the part of a point.
        auto* c = static_cast<CGeometryObject*>(system.get());
        QVector<QPoint> points(c->GetPointCount());
        for (int i = 0; i < points.size(); ++i)
            points[i] = c->ToDevice(c->GetRect().topLeft() + c->m_ptPoints[i]);
        QRegion region;
        curve->GetFillRgn(region, points.data());
        region.contains(QPoint(20, 20));
        curve->GetFloodFillPart(QPoint(3000, 2500));
        curve->m_arrDeriveParent.clear();
        curve->m_pParent = nullptr;
        checkRoundTrip(curve, id, "curve");
        return 0;
    }
    std::unique_ptr<CDrawObject> object = read(record, 700);
    auto* c = dynamic_cast<CDrawObject_Geometry_Analytic_Coordinate*>(object.get());
    if (!c)
        return 0;
    exercise(c, zoom);
    checkRoundTrip(c, 700, "system");
    return 0;
}
