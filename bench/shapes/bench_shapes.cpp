// Hit tests of the basic figures: 10,000 random points around each class's
// region, and on a free-hand curve of 8191 points beside QPainterPath's own
// test of the same path; a 400 mm number axis of 10 subdivisions and a
// 400 mm sine painted at 400 % beside bare QPainter calls drawing the same
// pieces.
#include "../common/benchtimer.h"
#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "shapes/basicshapes.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {

constexpr int kPoints = 10000;
constexpr int kRepeats = 5; // best of, against noise

// Answers the border count question with 12 at once, so that a figure asking for it can be made
// with no user present. Other kinds are reported as not provided.
class Sides : public CDXCommandDialogs
{
public:
    bool Provides(Kind kind) const override { return kind == PolygonBorderCount; }
    bool RunPolygonBorderCount(int& n) override
    {
        n = 12;
        return true;
    }
};

// Best time of kRepeats runs of f, in milliseconds.
double best(const std::function<void()>& f) { return BenchBestMs(kRepeats, f); }

// Makes the figure of class id at (2000, 2000) under root. The result is empty when id yields no
// CGeometryObject; hitTests skips such rows, while the callers with fixed ids use the result
// unchecked. The figure keeps a plain pointer to root, so root must outlive it.
std::unique_ptr<CGeometryObject> place(CDXDraTypesetArea& root, int id)
{
    std::unique_ptr<CGeometryObject> object(dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id)));
    if (!object)
        return object;
    object->m_pParent = &root;
    object->m_nAnchorLine = -1;
    object->m_nX = 2000;
    object->m_nY = 2000;
    object->SetTextRelation(0x40);
    // Only a figure that has no points yet is initialised here; one that was constructed with
    // points keeps them.
    if (object->GetPointCount() == 0)
        object->Init(0);
    return object;
}

// Random device points over the figure's region grown by 20 pixels.
QVector<QPoint> probes(CDXDraTypesetArea& root, CGeometryObject* object)
{
    const QRect doc = object->GetRegionRect();
    // The corners are converted one by one and then put in order, because the random ranges below
    // need left <= right and top <= bottom. The margin makes some probes miss: a span of 100 to
    // 300 becomes 80 to 320.
    const QRect r = QRect(root.LogicCoordToDeviceCoord(doc.topLeft()), root.LogicCoordToDeviceCoord(doc.bottomRight()))
                        .normalized()
                        .adjusted(-20, -20, 20, 20);
    // The fixed seed repeats the same sequence in each run, so hit counts can be compared between
    // runs.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> x(r.left(), r.right()), y(r.top(), r.bottom());
    QVector<QPoint> points(kPoints);
    for (QPoint& p : points)
        p = QPoint(x(random), y(random));
    return points;
}

void hitTests(CDXDraTypesetArea& root)
{
    std::printf("%-6s %14s %14s %8s\n", "class", "PtInRegion ns", "IsUponLine ns", "hits");
    int count = 0;
    const DXClassIdRow* rows = DXClassIdRows(count);
    for (int i = 0; i < count; ++i) {
        const DXClassIdRow& row = rows[i];
        // Keeps the geometry classes numbered 100 to 199 that have a maker; other rows cannot be
        // placed or are not basic figures.
        if (row.family != DXClassFamily::Geometry || !row.maker || row.id < 100 || row.id > 199)
            continue;
        std::unique_ptr<CGeometryObject> object = place(root, row.id);
        if (!object)
            continue;
        const QVector<QPoint> points = probes(root, object.get());
        int hits = 0;
        const double inside = best([&] {
            // best() calls this body kRepeats times. Without the reset, the printed count would be
            // five times too high.
            hits = 0;
            for (const QPoint& p : points)
                hits += object->PtInRegion(p);
        });
        // The answers are dropped, so the hits column speaks for PtInRegion alone.
        const double upon = best([&] {
            for (const QPoint& p : points)
                object->IsUponLine(p, 0);
        });
        // Milliseconds times 1e6 are nanoseconds: 2 ms for 10,000 points prints as 200.
        std::printf("%-6d %14.1f %14.1f %8d\n", row.id, inside * 1e6 / kPoints, upon * 1e6 / kPoints, hits);
    }
}

void freeHandCurve(CDXDraTypesetArea& root)
{
    std::unique_ptr<CGeometryObject> curve = place(root, 161);
    // A closed spiral loop of 8191 points, 60 mm across.
    const int n = CDrawObject_Basic_Curve::kMaxCurvePoints;
    // The point array must have its full size before the slots are written below.
    curve->SetPointCount(n);
    QVector<QPoint> stroke(n);
    for (int k = 0; k < n; ++k) {
        // The angle runs through three full turns while the radius grows from 1200 to almost 3000
        // around (3000, 3000), so the stroke starts at (4200, 3000) and ends at (6000, 3000).
        const double t = double(k) / (n - 1) * 6 * DX_PI;
        const double r = 3000 * (0.4 + 0.6 * k / double(n));
        stroke[k] = QPoint(3000 + DXRoundToInt(r * std::cos(t)), 3000 + DXRoundToInt(r * std::sin(t)));
    }
    // Stored order: start, end, then the points between.
    curve->m_ptPoints[0] = stroke.first();
    curve->m_ptPoints[1] = stroke.last();
    // Slots 0 and 1 hold the two ends, so each inner point moves up by one: stroke[1] goes to slot
    // 2 and stroke[n - 2] to slot n - 1.
    for (int k = 1; k < n - 1; ++k)
        curve->m_ptPoints[k + 1] = stroke[k];
    // Coordinates lie between 0 and 6000 inclusive, which is 6001 values. The size is set before
    // probes() asks for the region.
    curve->m_nWidth = curve->m_nHeight = 6001;
    const QVector<QPoint> points = probes(root, curve.get());

    // The same path built once, in device pixels.
    QVector<QPoint> device(n);
    // Reads stroke and not m_ptPoints, whose second slot is the end point and would make the path
    // jump. Points are relative to the figure's top left corner, hence the offset.
    for (int k = 0; k < n; ++k)
        device[k] = root.LogicCoordToDeviceCoord(curve->GetRect().topLeft() + stroke[k]);
    QPainterPath path;
    DxQtCorrect_Path_AddCurve(path, device.constData(), n);
    // The spiral's ends lie apart, so a straight edge joins the last point to the first.
    path.lineTo(QPointF(device.first()));
    path.closeSubpath();

    int hits = 0, pathHits = 0;
    const double object = best([&] {
        hits = 0;
        for (const QPoint& p : points)
            hits += curve->PtInRegion(p);
    });
    const double bare = best([&] {
        pathHits = 0;
        for (const QPoint& p : points)
            pathHits += path.contains(QPointF(p));
    });
    std::printf("\nfree-hand curve of %d points, %d random points\n", n, kPoints);
    // Milliseconds times 1e3 are microseconds: 50 ms for 10,000 points prints as 5.0.
    std::printf("  PtInRegion              %10.1f us per point, %d hits\n", object * 1e3 / kPoints, hits);
    std::printf("  QPainterPath::contains  %10.1f us per point, %d hits\n", bare * 1e3 / kPoints, pathHits);
}

void painting(CDXDraTypesetArea& root)
{
    // Set before any length is converted, since the image width, the pen and the bare drawings are
    // all derived at this zoom.
    root.m_dZoom = 4.0;
    const int length = 40000; // 400 mm
    // Lengths are in hundredths of a millimetre; the extra 100 pixels leave room for the figures'
    // offset of 200 from the left.
    const int width = int(root.MMToPixel(length)) + 100;
    QImage image(width, 600, QImage::Format_ARGB32_Premultiplied);
    const QPoint origin = root.LogicCoordToDeviceCoord(QPoint(0, 0));

    std::unique_ptr<CGeometryObject> axis = place(root, 134);
    axis->m_nX = 200;
    axis->m_nY = 4000;
    axis->m_ptPoints[1] = QPoint(length, 0);
    axis->m_ptPoints[2] = QPoint(length / 2, 0);
    axis->m_nWidth = length;
    // The cast is unchecked: id 134 above has to stay the class that makes a coordinate axis.
    auto& settings = static_cast<CDrawObject_Basic_Coordinate_Axis*>(axis.get())->m_settings;
    settings.nSubdivision = 10;

    std::unique_ptr<CGeometryObject> sine = place(root, 155);
    sine->m_nX = 200;
    sine->m_nY = 1000;
    sine->m_ptPoints[1] = QPoint(length, 1000);
    sine->m_nWidth = length;

    // Returns the time of one painting: the best run of ten, divided by ten. Clearing the image
    // and setting up the painter are included for figures and bare drawings alike, which narrows
    // the ratio between them.
    auto paint = [&](const std::function<void(QPainter&)>& f) {
        return best([&] {
            for (int k = 0; k < 10; ++k) {
                image.fill(Qt::white);
                // Made anew in each pass, so that it has ended before the image is cleared again.
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.translate(-origin);
                f(painter);
            }
        }) / 10;
    };
    const double axisMs = paint([&](QPainter& p) { axis->Draw(p); });
    const double sineMs = paint([&](QPainter& p) { sine->Draw(p); });

    // The same pieces drawn bare with the figures' pen (0.25 mm): 401 ticks
    // (41 of them major) and the base line; the sine as a polyline of one
    // sample per pixel.
    const QPen figurePen(Qt::black, double(root.MMToPixel(25)));
    const QPoint a0 = root.LogicCoordToDeviceCoord(QPoint(200, 4000));
    const double step = root.DblMMToPixel(100);
    const double bareAxis = paint([&](QPainter& p) {
        // Cancels the shift made in paint(), so the bare pieces are drawn at plain image
        // coordinates.
        p.translate(origin);
        p.setPen(figurePen);
        p.drawLine(a0, a0 + QPoint(int(root.MMToPixel(length)), 0));
        for (int i = 0; i <= 400; ++i) {
            // Each tick is computed from the start and rounded, not added to the one before, so
            // rounding errors do not pile up over 400 steps.
            const int x = a0.x() + int(i * step + 0.5);
            p.drawLine(x, a0.y(), x, a0.y() - (i % 10 == 0 ? 11 : 5));
        }
    });
    // Height 2000 is the sine's own m_nY of 1000 plus the 1000 of its second point.
    const QPoint s0 = root.LogicCoordToDeviceCoord(QPoint(200, 2000));
    const int samples = int(root.MMToPixel(length));
    // A period of 4000 is 40 mm, so the 400 mm line holds ten waves. The sine is subtracted below
    // because device y grows downwards.
    const double period = root.DblMMToPixel(4000), amplitude = root.DblMMToPixel(1000);
    const double bareSine = paint([&](QPainter& p) {
        p.translate(origin);
        p.setPen(figurePen);
        QPolygonF line;
        for (int x = 0; x <= samples; ++x)
            line << QPointF(s0.x() + x, s0.y() - std::sin(x / period * 2 * DX_PI) * amplitude);
        p.drawPolyline(line);
    });
    // The same samples through the painter layer's smooth stroke, as the
    // sine strokes them.
    const double bareCurve = paint([&](QPainter& p) {
        p.translate(origin);
        QVector<QPointF> line;
        for (int x = 0; x <= samples; ++x)
            line << QPointF(s0.x() + x, s0.y() - std::sin(x / period * 2 * DX_PI) * amplitude);
        DxQtCorrect_Painter_StrokeCurve(p, figurePen, line, line.size());
    });
    std::printf("\npainted at 400 %% (%d pixels long)\n", samples);
    std::printf("  axis, 400 mm, 10 subdivisions  %8.3f ms   bare ticks  %8.3f ms\n", axisMs, bareAxis);
    std::printf("  sine, 400 mm                   %8.3f ms   bare line   %8.3f ms   bare smooth stroke %8.3f ms\n",
                sineMs, bareSine, bareCurve);
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Sides sides;
    // Installed before any figure is made, and removed at the end while sides still exists, so no
    // pointer to a dead local remains.
    CDXCommandDialogs::Install(&sides);
    CDXDraTypesetArea root;
    root.m_nPageGap = 0;
    // A page of 1 m each way, wide enough for the 400 mm figures.
    root.m_nPageWidth = 100000;
    root.m_nPageHeight = 100000;
    hitTests(root);
    freeHandCurve(root);
    // Goes last because it leaves root at 400 %, which would change the device regions the hit
    // tests probe.
    painting(root);
    CDXCommandDialogs::Install(nullptr);
    std::printf("\nbound figures stepped in a simulation world: not measured (no simulation world yet)\n");
    return 0;
}
