// One of each liquid vessel painted at 100 %, 400 % and 800 % (the region
// building and the surface walk grow with the zoom) beside the same fill
// region and outline painted as plain paths; a page of one of each
// apparatus painted at the same zooms beside the outlines it draws, filled
// and stroked as plain paths; a group of 200 bonds and 100 labels on their
// ends repainted, and hovered by 1000 pointer positions.
#include "chemistry/apparatuscatalogue.h"
#include "chemistry/beaker.h"
#include "chemistry/chemistrybond.h"
#include "chemistry/moleculaformula.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRepeats = 5; // best of, against noise

// Runs f kRepeats times and returns the shortest run in milliseconds. The huge start value loses
// to the first real time. f must reset whatever it accumulates, as the hover count does.
double best(const std::function<void()> &f)
{
    double ms = 1e300;
    for (int r = 0; r < kRepeats; ++r) {
        const auto t0 = Clock::now();
        f();
        ms = std::min(ms, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return ms;
}

const int kVessels[] = {4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008,
                        4009, 4010, 4101, 4113, 4102, 4103, 4104, 4105};

void vessels(CDXDraTypesetArea &root)
{
    std::printf("%-6s %5s %12s %12s\n", "class", "zoom", "vessel ms", "paths ms");
    for (int id : kVessels) {
        std::unique_ptr<CDrawObject_Chemistry_Beaker> v(dynamic_cast<CDrawObject_Chemistry_Beaker *>(DXCreateDrawObject(id)));
        // The vessel gets its parent, place, liquid and angle before InitPt1, and its work points
        // are read after that call.
        v->m_pParent = root.GetRootTextArea();
        v->m_nAnchorLine = -1;
        v->m_nX = v->m_nY = 500;
        v->SetTextRelation(0x40);
        v->m_fillLiquid.m_nKind = 1;
        v->m_fillLiquid.m_nColor = 0xff80b0e0;
        v->SetRotateAngle(3000);
        v->InitPt1();
        for (double zoom : {1.0, 4.0, 8.0}) {
            // The zoom lives in the shared root, so it has to be set before the rectangle is
            // converted to device pixels and before drawing.
            root.m_dZoom = zoom;
            const QRect r = QRect(root.LogicCoordToDeviceCoord(v->GetRect().topLeft()),
                                  root.LogicCoordToDeviceCoord(v->GetRect().bottomRight()));
            // Allocated outside the timing and left unfilled, since its pixels are never looked
            // at. Repeats paint over the same image.
            QImage image(r.size() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
            const double painted = best([&] {
                QPainter painter(&image);
                // Moves the vessel's corner to the image's origin; without it a vessel placed at
                // 500, 500 could fall outside an image that is just its own size.
                painter.translate(-r.topLeft());
                v->Draw(painter);
            });
            // The same shape as plain paths: its fill region and outline,
            // built once.
            QVector<QPoint> p(v->GetPointCount());
            // The corner is subtracted here, so the region and paths are already in image
            // coordinates and need no translation when painted.
            for (int i = 0; i < p.size(); ++i)
                p[i] = root.LogicCoordToDeviceCoord(v->m_ptWorkPoints[i]) - r.topLeft();
            QRegion region;
            v->GetFillRgn(region, p.data());
            QPainterPath fill;
            // A region enters the path as its separate rectangles. simplified() merges them, so
            // the stroke follows the outer shape and not the edges of the inner rectangles.
            fill.addRegion(region);
            const QPainterPath outline = fill.simplified();
            const double paths = best([&] {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.fillPath(fill, QColor(0x80, 0xb0, 0xe0));
                // The pen widens with the zoom: 1, 4 and 8 pixels.
                painter.strokePath(outline, QPen(Qt::black, zoom));
            });
            std::printf("%-6d %4.0f%% %12.3f %12.3f\n", id, zoom * 100, painted, paths);
        }
    }
    // The root is shared with the later measurements, which expect to start at 100 %.
    root.m_dZoom = 1;
}

// Gathers every line, path and polygon painted on it into one path, in
// device pixels: an object's outlines as plain paths.
class PathCollector : public QPaintDevice
{
public:
    explicit PathCollector(QSize size) : m_engine(this), m_size(size) {}
    // The method is const but has to return a writable engine, hence the mutable member.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QPainterPath path() const { return m_engine.path; }

protected:
    // Answers the size and resolution questions a QPainter asks of its device. All resolutions are
    // 72, and nothing is scaled for high-density screens.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // The scaled ratio is a fixed-point number, so a ratio of 1 is reported as the scale
        // itself.
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 1;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // Claiming all features keeps QPainter from emulating some of them and leaves transforms
        // to this engine, so the draw calls arrive untransformed.
        explicit Engine(PathCollector *) : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            // Called when painter state changes. The transform is remembered here because the draw
            // calls below do not carry it.
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        // Pixmaps and text add nothing to the path, so the plain-path time leaves them out.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &, const QTextItem &) override {}
        void drawPath(const QPainterPath &p) override { path.addPath(m_transform.map(p)); }
        void drawLines(const QLineF *lines, int n) override
        {
            for (int i = 0; i < n; ++i) {
                // Each line becomes a subpath of its own, so lines that do not touch are not
                // joined.
                path.moveTo(m_transform.map(lines[i].p1()));
                path.lineTo(m_transform.map(lines[i].p2()));
            }
        }
        void drawLines(const QLine *lines, int n) override
        {
            for (int i = 0; i < n; ++i) {
                path.moveTo(m_transform.map(QPointF(lines[i].p1())));
                path.lineTo(m_transform.map(QPointF(lines[i].p2())));
            }
        }
        void drawPolygon(const QPointF *p, int n, PolygonDrawMode) override
        {
            // The draw mode is ignored: an open polyline and a filled polygon are added alike, and
            // neither gets a closing edge in the stroke.
            path.addPolygon(m_transform.map(QPolygonF(QVector<QPointF>(p, p + n))));
        }
        void drawPolygon(const QPoint *p, int n, PolygonDrawMode) override
        {
            QPolygonF polygon;
            for (int i = 0; i < n; ++i)
                polygon << QPointF(p[i]);
            path.addPolygon(m_transform.map(polygon));
        }
        void drawEllipse(const QRectF &r) override
        {
            QPainterPath e;
            // Built untransformed and mapped afterwards, because a rotated ellipse cannot be
            // described by a rectangle.
            e.addEllipse(r);
            path.addPath(m_transform.map(e));
        }
        Type type() const override { return QPaintEngine::User; }
        QPainterPath path;

    private:
        QTransform m_transform;
    };
    mutable Engine m_engine;
    QSize m_size;
};

// One of each apparatus the factory builds, as a page of them, each
// painted at 100 %, 400 % and 800 %.
void apparatus(CDXDraTypesetArea &root)
{
    std::printf("\n%-6s %5s %12s %12s\n", "class", "zoom", "object ms", "paths ms");
    int count = 0;
    // The call fills in count, the length of the table it returns.
    const DXApparatusRow *rows = DXApparatusRows(count);
    double total[3] = {0, 0, 0}, totalPaths[3] = {0, 0, 0};
    int built = 0;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CDrawObject> made(DXCreateDrawObject(rows[i].id));
        // A row whose object is missing or is not a CGeometryObject gives null here. It is skipped
        // and left out of built, so the average covers what was really painted.
        auto *o = dynamic_cast<CGeometryObject *>(made.get());
        if (!o)
            continue;
        ++built;
        o->m_pParent = root.GetRootTextArea();
        o->m_nAnchorLine = -1;
        o->m_nX = o->m_nY = 500;
        o->SetTextRelation(0x40);
        o->InitPt1();
        int z = 0;
        for (double zoom : {1.0, 4.0, 8.0}) {
            root.m_dZoom = zoom;
            // The corners are put in order first, then 40 pixels are added on each side for parts
            // drawn outside the rectangle: 100 by 60 becomes 180 by 140.
            const QRect r = QRect(root.LogicCoordToDeviceCoord(o->GetRect().topLeft()),
                                  root.LogicCoordToDeviceCoord(o->GetRect().bottomRight()))
                                .normalized()
                                .adjusted(-40, -40, 40, 40);
            QImage image(r.size(), QImage::Format_ARGB32_Premultiplied);
            const double painted = best([&] {
                QPainter painter(&image);
                painter.translate(-r.topLeft());
                o->Draw(painter);
            });
            // What it painted, built once, as one path filled and stroked.
            PathCollector collector(r.size());
            {
                // Draws once more into the collector, outside the timing, with the same
                // translation as the image. The collected path is therefore already in image
                // coordinates.
                QPainter painter(&collector);
                painter.translate(-r.topLeft());
                o->Draw(painter);
            }
            const QPainterPath outline = collector.path();
            const double paths = best([&] {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.fillPath(outline, QColor(0x80, 0xb0, 0xe0));
                painter.strokePath(outline, QPen(Qt::black, zoom));
            });
            // z advances with the zoom, so slot 0 sums the 100 % times, slot 1 those at 400 % and
            // slot 2 those at 800 %.
            total[z] += painted;
            totalPaths[z] += paths;
            ++z;
            std::printf("%-6d %4.0f%% %12.3f %12.3f\n", rows[i].id, zoom * 100, painted, paths);
        }
    }
    int z = 0;
    for (double zoom : {1.0, 4.0, 8.0}) {
        // The divisor is at least 1, so a page on which nothing was built prints zeros instead of
        // dividing by zero.
        std::printf("page of %d at %3.0f%%: %.3f ms (%.3f ms an object), as paths %.3f ms\n", built, zoom * 100, total[z],
                    total[z] / std::max(1, built), totalPaths[z]);
        ++z;
    }
    root.m_dZoom = 1;
}

void formula(CDXDraTypesetArea &root)
{
    // owned frees the objects on return; objects holds the same pointers in creation order for
    // drawing and hit tests.
    std::vector<std::unique_ptr<CDrawObject>> owned;
    QVector<CDrawObject *> objects;
    CDXTypesetArea *area = root.GetRootTextArea();
    // 200 bonds in zigzag rows, a label at the end of every second one.
    for (int i = 0; i < 200; ++i) {
        // The ids go round 4800, 4802 and 4804.
        auto *bond = dynamic_cast<CDrawObject_Chemistry_Bond *>(DXCreateDrawObject(4800 + 2 * (i % 3)));
        bond->m_pParent = area;
        bond->m_nAnchorLine = -1;
        bond->SetTextRelation(0x40);
        // Twenty bonds make a row, 900 units below the last. Bond 0 runs from (1000, 1000) to
        // (1520, 1300) and bond 1 from there up to (2040, 1000), so neighbours in a row share an
        // end.
        const QPoint a(1000 + (i % 20) * 520, 1000 + (i / 20) * 900 + (i % 2) * 300);
        const QPoint b(a.x() + 520, a.y() + ((i % 2) ? -300 : 300));
        // The object sits at the upper left corner of its two ends, and the points are relative to
        // that. For bond 1 the corner is (1520, 1000), the points are (0, 300) and (520, 0), and
        // the size is 521 by 301.
        bond->m_nX = std::min(a.x(), b.x());
        bond->m_nY = std::min(a.y(), b.y());
        bond->m_ptPoints[0] = a - QPoint(bond->m_nX, bond->m_nY);
        bond->m_ptPoints[1] = b - QPoint(bond->m_nX, bond->m_nY);
        bond->m_nWidth = std::abs(b.x() - a.x()) + 1;
        bond->m_nHeight = std::abs(b.y() - a.y()) + 1;
        bond->InitPt1();
        owned.emplace_back(bond);
        objects << bond;
        // Odd bonds get no label, which leaves 100 labels, each at a lower joint of the zigzag.
        if (i % 2)
            continue;
        auto *label = dynamic_cast<CDrawObject_Chemistry_Molecula_Formula *>(DXCreateDrawObject(4709));
        label->m_pParent = area;
        label->m_nAnchorLine = -1;
        label->SetTextRelation(0x40);
        label->Init(0);
        // The label's corner goes 150 units left of and 200 above the bond's end, so that the
        // label lies over the joint. The place is set between Init and Init2.
        label->m_nX = b.x() - 150;
        label->m_nY = b.y() - 200;
        label->Init2();
        owned.emplace_back(label);
        objects << label;
    }
    // Relies on the zoom being back at 1. The last row reaches y 9400 and the last column x 11400,
    // so the whole group fits on the page.
    const QRect page(QPoint(0, 0), root.LogicCoordToDeviceCoord(QPoint(13000, 11000)));
    QImage image(page.size(), QImage::Format_ARGB32_Premultiplied);
    const double repaint = best([&] {
        QPainter painter(&image);
        for (CDrawObject *o : qAsConst(objects))
            o->Draw(painter);
    });
    // The fixed seed gives the same pointer positions on each run, which keeps the times and the
    // hit count comparable.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> x(0, page.width()), y(0, page.height());
    QVector<QPoint> points(1000);
    for (QPoint &p : points)
        p = QPoint(x(random), y(random));
    int hits = 0;
    const double hover = best([&] {
        // Reset in every repeat; otherwise the count would be that of five rounds and not of 1000
        // positions.
        hits = 0;
        for (const QPoint &p : points)
            for (CDrawObject *o : qAsConst(objects))
                if (o->PtInRegion(p)) {
                    // The first object hit ends the search for this position, while a miss costs a
                    // test of all 300 objects. The time therefore depends on the share of hits.
                    ++hits;
                    break;
                }
    });
    std::printf("\n200 bonds, 100 labels: repaint %.3f ms, hover %.1f us per position (%d hits of 1000)\n", repaint,
                hover * 1000 / points.size(), hits);
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the QApplication is built, which is when Qt picks its platform plugin.
    // With it the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CDXDraTypesetArea root;
    root.Init(0);
    // Makes sure there is at least one font description before objects are created and drawn.
    if (root.m_arrFontDescr.isEmpty())
        root.m_arrFontDescr.append(new CFontDescr);
    vessels(root);
    apparatus(root);
    formula(root);
    return 0;
}
