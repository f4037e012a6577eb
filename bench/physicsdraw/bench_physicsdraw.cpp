// The densest marks the physics objects draw, at 400 % on a 1600 x 1000
// image: fields, dials and arc scales at their extreme values (0.01 mm
// spacing, 0.01 degree ticks, 65535 x 255 ticks: under a pixel, drawn as
// none) and at a pixel's spacing, the densest the caps let through, and a
// coil of 100 turns, each beside bare QPainter calls drawing as many short
// strokes (and half-circle turns millions of pixels high under a wide
// dashed pen); crosses far larger than a small view at 100 %; and the
// hot-join search of a wire end released among 500 circuit symbols.
#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryhelpers.h"
#include "layout/typesetarea.h"
#include "physics/physicsobjects.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRepeats = 5; // best of, against noise

double best(const std::function<void()>& f)
{
    double ms = 1e300;
    for (int r = 0; r < kRepeats; ++r) {
        const auto t0 = Clock::now();
        f();
        ms = std::min(ms, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return ms;
}

std::unique_ptr<CGeometryObject> place(CDrawObject* parent, int id, int x, int y)
{
    std::unique_ptr<CGeometryObject> object(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    if (!object)
        return object;
    object->m_pParent = parent;
    object->m_nAnchorLine = -1;
    object->m_nX = x;
    object->m_nY = y;
    object->SetTextRelation(0x40);
    return object;
}

// The object's marks counted by a paint device that draws nothing.
struct Counter : QPaintDevice
{
    struct Engine : QPaintEngine
    {
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawLines(const QLine*, int n) override { marks += n; }
        void drawLines(const QLineF*, int n) override { marks += n; }
        void drawPath(const QPainterPath&) override { ++marks; }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++marks; }
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++marks; }
        void drawTextItem(const QPointF&, const QTextItem&) override { ++marks; }
        Type type() const override { return User; }
        long marks = 0;
    };
    mutable Engine engine;
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 1600;
        case PdmHeight: return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 1;
        }
    }
};

void paintRow(const char* name, CDXDraTypesetArea& root, CGeometryObject* object)
{
    QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    const QPoint origin = root.LogicCoordToDeviceCoord(QPoint(0, 0));
    Counter counter;
    {
        QPainter painter(&counter);
        painter.translate(-origin);
        object->Draw(painter);
    }
    const long marks = counter.engine.marks;
    const double ms = best([&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-origin);
        object->Draw(painter);
    });
    // As many short antialiased strokes drawn bare, a pixel apart.
    const double bare = best([&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::black, 1.0));
        for (long k = 0; k < marks; ++k) {
            const double x = double(k % 1600), y = double((k / 1600) % 1000);
            painter.drawLine(QPointF(x, y), QPointF(x + 3, y + 3));
        }
    });
    std::printf("%-28s %10ld %12.2f %12.2f\n", name, marks, ms, bare);
}

void painting(CDXDraTypesetArea& root, CDrawObject* area)
{
    root.m_dZoom = 4.0;
    std::printf("%-28s %10s %12s %12s\n", "at 400 %, 1600 x 1000", "marks", "object ms", "bare ms");

    for (int spacing : {1, 9, 18, 27, 36, 54, 90}) {
        auto field = place(area, 3601, 0, 0);
        auto* f = static_cast<CDrawObject_Physics_MagneticField_In*>(field.get());
        f->m_wFieldSpacing = quint16(spacing);
        f->m_wSymbolSize = quint16(spacing);
        // The frame as large as the image.
        const int w = 14000, h = 8800;
        f->m_ptPoints[1] = QPoint(w, 0);
        f->m_ptPoints[2] = QPoint(w, h);
        f->m_ptPoints[3] = QPoint(0, h);
        f->m_nWidth = w;
        f->m_nHeight = h;
        const QByteArray name = spacing == 1   ? QByteArray("field, 0.01 mm spacing")
                                : spacing == 9 ? QByteArray("field, 0.09 mm (a pixel)")
                                               : QStringLiteral("field, %1 mm").arg(spacing / 100.0).toUtf8();
        paintRow(name.constData(), root, field.get());
    }
    for (const bool dashed : {false, true}) {
        // Crosses far larger than a 64 x 64 view at 100 %, half a pixel
        // apart, of a pixel's pen a little turned: very many of their
        // lines lie on one another across the view. Then at 400 %, of a
        // dashed pen of two pixels, the field a little larger than its
        // marks are apart: every line's dashes run far beyond the view.
        root.m_dZoom = dashed ? 4.0 : 1.0;
        auto field = place(area, 3601, 0, 0);
        auto* f = static_cast<CDrawObject_Physics_MagneticField_In*>(field.get());
        const int side = dashed ? 3000 : 20000;
        f->m_ptPoints[1] = QPoint(side, 0);
        f->m_ptPoints[2] = QPoint(side, side);
        f->m_ptPoints[3] = QPoint(0, side);
        f->m_nWidth = side;
        f->m_nHeight = side;
        f->m_wSymbolSize = dashed ? 64622 : 40000;
        f->m_wFieldSpacing = 20;
        f->m_propLine.m_nColor = 0x10000;
        f->m_propLine.m_nStyle = dashed ? 2 : 5;
        f->m_propLine.m_nWidth = dashed ? 16 : 0;
        f->SetRotateAngle(dashed ? 24374 : 1000);
        const QPoint seen = root.LogicCoordToDeviceCoord(f->GetRect()).center() + QPoint(side / 200, side / 300);
        QImage view(64, 64, QImage::Format_RGB32);
        const double ms = best([&] {
            view.fill(Qt::white);
            QPainter painter(&view);
            painter.translate(QPoint(32, 32) - seen);
            f->Draw(painter);
        });
        std::printf("%-28s %10s %12.2f\n", dashed ? "huge dashed crosses, 400 %" : "huge crosses, 64 x 64 view", "", ms);
        root.m_dZoom = 4.0;
    }
    for (int unit : {1, 23}) {
        auto dial = place(area, 3596, 0, 0);
        static_cast<CDrawObject_Physics_Electrics_Meter_Dial*>(dial.get())->m_wUnitAngle = quint16(unit);
        paintRow(unit == 1 ? "dial, 0.01 degree ticks" : "dial, 0.23 degree (a pixel)", root, dial.get());
    }
    for (int count : {65535, 40}) {
        auto scale = place(area, 3597, 0, 0);
        auto* s = static_cast<CDrawObject_Physics_Electrics_ArcMeter*>(scale.get());
        s->m_wOuterCount = s->m_wInnerCount = quint16(count);
        s->m_byOuterMinorCount = s->m_byInnerMinorCount = count > 255 ? 255 : 10;
        s->m_bInnerScale = 1;
        paintRow(count > 255 ? "arc scale, 65535 x 255" : "arc scale, 40 x 10", root, scale.get());
    }

    auto coil = place(area, 3620, 0, 0);
    static_cast<CDrawObject_Physics_Coil_Base*>(coil.get())->SetCoilPage(0, 100);
    paintRow("coil, 100 turns", root, coil.get());

    // Half-circle turns millions of pixels high under a wide dash-dot-dot
    // pen, the image on their axis.
    auto halves = place(area, 3624, 0, 0);
    auto* h = static_cast<CDrawObject_Physics_Coil_Base*>(halves.get());
    h->SetCoilPage(CDrawObject_Physics_Coil_Base::HalfCircle, 100);
    h->m_propLine.m_nStyle = Qt::DashDotDotLine;
    h->m_propLine.m_nWidth = 1000;
    h->m_ptPoints[0] = QPoint(0, 20000000);
    h->m_ptPoints[1] = QPoint(10000, 20000000);
    h->m_ptPoints[2] = QPoint(5000, 0);
    h->m_nWidth = 10000;
    h->m_nHeight = 20000000;
    h->m_nY = -20000000;
    paintRow("halves, dashed, 2e6 px high", root, halves.get());
}

// 500 symbols in rows; a wire end released by the last one and far from
// all, the search over the area's objects the root runs on release.
void joinSearch(CDXDraTypesetArea& root, CDXTypesetArea& area)
{
    root.m_dZoom = 1.0;
    std::vector<std::unique_ptr<CGeometryObject>> symbols;
    for (int k = 0; k < 500; ++k) {
        symbols.push_back(place(&area, 3501 + k % 3, (k % 25) * 2500, (k / 25) * 1500));
        area.GetObjectList(0x40)->append(symbols.back().get());
    }
    auto wire = place(&area, 3005, 0, 0);
    area.GetObjectList(0x40)->append(wire.get());
    CGeometryObject* last = symbols.back().get();
    const QPoint target = last->GetRect().topLeft() + last->m_ptPoints[1] + QPoint(40, 30);
    std::printf("\nhot-join search among %zu symbols\n", symbols.size());
    for (const auto& [name, at] : {std::make_pair("released by the last symbol", target),
                                   std::make_pair("released far from all", QPoint(-90000, -90000))}) {
        int found = 0;
        const double ms = best([&] {
            for (int r = 0; r < 100; ++r) {
                wire->InitPt1();
                wire->m_ptWorkPoints[1] = at;
                CGeometryObject::m_nDragType = 1;
                int point = -1;
                found = wire->FindHotJoinContain(point, nullptr) != nullptr;
                CGeometryObject::m_nDragType = -1;
            }
        });
        std::printf("  %-28s %8.3f ms per release (%s)\n", name, ms / 100, found ? "found" : "none");
    }
    area.GetObjectList(0x40)->clear();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CDXDraTypesetArea root;
    root.Init(0);
    CDXTypesetArea* area = root.GetRootTextArea();
    painting(root, area);
    joinSearch(root, *area);
    return 0;
}
