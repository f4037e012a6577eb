// A region fill bounded by 8 figures (four circles, two triangles, two
// lines) made through the root as the user makes it: 1,000 hit tests at
// points across its group's box and 60 repaints into a 1600 x 1000 picture.
// Beside it, in the same run, the same region built with QPainterPath
// boolean operations (an ellipse per circle, a polygon per triangle, a
// half-plane per line, intersected or subtracted as the click's sides
// say), rebuilt for every hit and every repaint as the fill rebuilds its
// region: its contains() and fillPath().
#include "../common/benchtimer.h"
#include "../../tests/core/geometry/constructionfixture.h"
#include "geometry/regionfills.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kHits = 1000;
constexpr int kRepaints = 60;
constexpr int kRepeats = 5;

struct Scene : ConstructionDoc
{
    std::vector<CGeometryObject*> figures;
    CDrawObject_Geometry_Fill_Intersect* fill = nullptr;

    Scene()
    {
        const QPoint centres[4] = {{8000, 8000}, {13000, 8000}, {8000, 13000}, {13000, 13000}};
        for (QPoint c : centres)
            figures.push_back(circle(c, 4500));
        figures.push_back(shape(110, {{2000, 16000}, {19000, 16000}, {10500, 1500}}));
        figures.push_back(shape(110, {{4000, 4000}, {17000, 4000}, {10500, 19000}}));
        figures.push_back(line({1000, 9000}, {20000, 12500}));
        figures.push_back(line({9500, 1000}, {11500, 20000}));
        select(QVector<CGeometryObject*>(figures.begin(), figures.end()));
        root.InsertDrawObject(900, 64);
        const QPoint press = root.LogicCoordToDeviceCoord(QPoint(10000, 10500));
        root.OnLButtonDown(press);
        root.OnLButtonUp(press);
        root.LoseFocus();
        for (CDrawObject* o : *area->GetObjectList(0x40))
            if (auto* f = dynamic_cast<CDrawObject_Geometry_Fill_Intersect*>(o))
                fill = f;
    }
    QPoint device(CGeometryObject* o, int i) { return root.LogicCoordToDeviceCoord(o->GetRect().topLeft() + o->m_ptPoints[i]); }
    QRect box()
    {
        const QRect r = fill->GetComboParent()->GetRect();
        return QRect(root.LogicCoordToDeviceCoord(r.topLeft()), root.LogicCoordToDeviceCoord(r.bottomRight()));
    }

    // The same region as boolean operations of painter paths.
    QPainterPath path()
    {
        const QRectF b(box());
        QPainterPath region;
        region.addRect(b);
        const QPointF click(root.LogicCoordToDeviceCoord(QPoint(10000, 10500)));
        for (CGeometryObject* o : figures) {
            QPainterPath part;
            if (o->GetClass() == 121) {
                const QPointF c(device(o, 0));
                const double r = QLineF(c, QPointF(device(o, 1))).length();
                part.addEllipse(c, r, r);
            } else if (o->GetClass() == 110) {
                part.addPolygon(QPolygonF(QVector<QPointF>{device(o, 0), device(o, 1), device(o, 2)}));
                part.closeSubpath();
            } else {
                // The half of the box on the click's side.
                const QPointF a(device(o, 0)), e(device(o, 1));
                const QPointF d = (e - a) / QLineF(a, e).length() * 1e5;
                QPointF n(-d.y(), d.x());
                if (QPointF::dotProduct(click - a, n) < 0)
                    n = -n;
                part.addPolygon(QPolygonF(QVector<QPointF>{a - d, a + d, a + d + n, a - d + n}));
                part.closeSubpath();
                region = region.intersected(part);
                continue;
            }
            region = part.contains(click) ? region.intersected(part) : region.subtracted(part);
        }
        return region;
    }
};

volatile int g_sink = 0;

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Scene s;
    if (!s.fill) {
        std::fprintf(stderr, "no region fill was made\n");
        return 1;
    }
    const QRect b = s.box();
    std::vector<QPoint> probes;
    for (int i = 0; i < kHits; ++i)
        probes.emplace_back(b.left() + (i * 37) % b.width(), b.top() + (i * 61) % b.height());
    QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    int agree = 0;
    for (const QPoint& p : probes)
        agree += s.fill->PtInRegion(p) == s.path().contains(QPointF(p));

    const double fillHits = BenchBestMs(kRepeats, [&] {
        int n = 0;
        for (const QPoint& p : probes)
            n += s.fill->PtInRegion(p);
        g_sink = g_sink + n;
    });
    const double pathHits = BenchBestMs(kRepeats, [&] {
        int n = 0;
        for (const QPoint& p : probes)
            n += s.path().contains(QPointF(p));
        g_sink = g_sink + n;
    });
    const double fillPaint = BenchBestMs(kRepeats, [&] {
        for (int i = 0; i < kRepaints; ++i) {
            image.fill(Qt::white);
            QPainter painter(&image);
            s.fill->Draw(painter);
        }
    });
    const double pathPaint = BenchBestMs(kRepeats, [&] {
        for (int i = 0; i < kRepaints; ++i) {
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.fillPath(s.path(), QBrush(Qt::black, Qt::Dense2Pattern));
        }
    });
    std::printf("region fill of 8 figures, box %d x %d px, %d of %d hits agree\n", b.width(), b.height(), agree, kHits);
    std::printf("%-26s %12s %12s %8s\n", "", "fill ms", "path ms", "ratio");
    std::printf("%-26s %12.2f %12.2f %8.2f\n", "1000 hit tests", fillHits, pathHits, fillHits / std::max(pathHits, 1e-9));
    std::printf("%-26s %12.2f %12.2f %8.2f\n", "60 repaints", fillPaint, pathPaint, fillPaint / std::max(pathPaint, 1e-9));
    return 0;
}
