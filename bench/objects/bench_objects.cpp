// Three hot paths of the solids family:
// - a chart of 6 groups, each a 60-cell range, painted over tables of 100,
//   200 and 2000 rows (the ranges stand at the tables' ends; time should
//   grow no faster than the rows), and of 6 number lists of 60 and of 1000
//   values (the most a group shows);
// - 200 package pictures made from the physics package, beside decoding
//   the same bytes with a plain QImageReader;
// - a drag step (the handle move, its net following, the drag outline) of
//   a 99-sided pyramid and its net;
// - a band over every one of 1000, 10000 and 30000 rectangles in front of
//   the text, deleting the selection and undoing that, the sizes side by
//   side (each should grow no faster than the count).
#include "../common/benchpage.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"
#include "solids/solidmakers.h"
#include "solids/objectpackage.h"
#include "tables/cellcoord.h"
#include "tables/table.h"
#include "tables/tableformula.h"
#include "tables/tabletypesetarea.h"
#include "windows/dxconfig.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRepeats = 5; // best of, against noise

// Each of the kRepeats passes calls step rounds times and divides the elapsed time by rounds, so
// the result is milliseconds per call of the fastest pass. With rounds 20, step runs 100 times in
// all. What step changes carries over from call to call, and rounds must not be 0.
double bestMs(int rounds, const std::function<void()>& step)
{
    double best = 1e300;
    for (int r = 0; r < kRepeats; ++r) {
        const auto t0 = Clock::now();
        for (int i = 0; i < rounds; ++i)
            step();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / rounds);
    }
    return best;
}

// A page with a chart over its text, the chart's groups emptied.
struct ChartPage
{
    // The chart points back to this page as its parent, so the page has to stay alive as long as
    // the chart is painted.
    CDXDraTypesetArea root;
    CDrawObject_Geometry_Chart* chart = nullptr;

    ChartPage()
    {
        BenchPlainPage(root);
        chart = dynamic_cast<CDrawObject_Geometry_Chart*>(DXCreateDrawObject(995));
        chart->m_pParent = &root;
        chart->m_nAnchorLine = -1;
        // The relation set on the object and the list it is appended to use the same value; the
        // other builders below keep the two in step as well.
        chart->SetTextRelation(0x40);
        root.GetObjectList(0x40)->append(chart);
        // Names and values are parallel lists, one entry in each per group, so both are cleared
        // together and group() appends to both.
        chart->m_arrGroupName.clear();
        chart->m_arrGroupValue.clear();
    }
    void group(const QString& value)
    {
        chart->m_arrGroupName << QString();
        chart->m_arrGroupValue << value;
    }
    double paintMs()
    {
        QImage image(400, 300, QImage::Format_RGB32);
        // The image is made once outside the timing, while opening and closing the painter counts
        // in every paint.
        return bestMs(20, [&] {
            QPainter painter(&image);
            chart->Draw(painter);
        });
    }
};

// Fills a table of 10 columns, then gives the chart six ranges that refer to its last 36 rows. The
// number of cells charted is the same for every table size, so a difference in time comes from the
// size of the table. rows must be at least 36, or the first row of a range turns negative and
// wraps in the quint16 cast.
double chartPaint(int rows)
{
    ChartPage page;
    CDXDraTypesetArea& root = page.root;
    root.InsertTable(0, 10, rows, false);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 10; ++c) {
            CTableCell* cell = root.GetTableRow(r)->m_ppCell.at(c);
            // Values stay within 0 to 49; row 2, column 5 gives (14 + 15) % 50 = 29.
            DXSetCellText(cell, QString::number((r * 7 + c * 3) % 50));
            cell->Typeset(0, -1);
        }
    for (int g = 0; g < 6; ++g) {
        // The ranges walk up from the end without overlapping: with 100 rows, group 0 covers rows
        // 94 to 99 and group 5 rows 64 to 69. Six rows of ten columns make the 60 cells.
        const int first = rows - 6 * (g + 1);
        page.group(GetTableAreaStr(0, 9, quint16(first), quint16(first + 5)));
    }
    return page.paintMs();
}

// Six groups of number lists, each of n values.
double listChartPaint(int n)
{
    ChartPage page;
    for (int g = 0; g < 6; ++g) {
        QStringList numbers;
        for (int i = 0; i < n; ++i)
            numbers << QString::number((i * 7 + g * 3) % 50);
        // A group's value is one string with the numbers separated by spaces, in place of a cell
        // range.
        page.group(numbers.join(QLatin1Char(' ')));
    }
    return page.paintMs();
}

// Both results are milliseconds per picture. The 63 ids are used in turn, so 200 pictures make
// three full passes and 11 more.
void packagePictures(double& made, double& decoded)
{
    QVector<int> ids;
    for (int id = 3700; id <= 3752; ++id)
        ids << id;
    for (int id = 3780; id <= 3789; ++id)
        ids << id;
    made = bestMs(1, [&] {
        for (int i = 0; i < 200; ++i) {
            std::unique_ptr<CDrawObject> picture(DXCreateDrawObject(ids[i % ids.size()]));
            picture->Init(0);
        }
    }) / 200;
    // The packed bytes are read ahead of the second timing, which therefore holds decoding alone.
    QVector<QByteArray> bytes;
    for (int id : ids) {
        // This pointer hides the result parameter of the same name, which already has its value by
        // now.
        std::unique_ptr<CDrawObject> made(DXCreateDrawObject(id));
        bytes << DXReadPackageEntry("Physics.dat", dynamic_cast<CDrawObject_Geometry_Package_Picture*>(made.get())->GetEntryName());
    }
    decoded = bestMs(1, [&] {
        for (int i = 0; i < 200; ++i) {
            // QBuffer wants a modifiable array; the copy shares its data with the list, so no
            // bytes are duplicated here.
            QByteArray b = bytes[i % bytes.size()];
            QBuffer buffer(&b);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            QImage image;
            reader.read(&image);
        }
    }) / 200;
}

double pyramidDrag()
{
    CDXDraTypesetArea root;
    root.m_nPageWidth = 100000;
    root.m_nPageHeight = 100000;
    auto* pyramid = dynamic_cast<CDrawObject_Geometry_Solid_Regular_Pyramid*>(DXCreateDrawObject(821));
    pyramid->m_pParent = &root;
    pyramid->m_nAnchorLine = -1;
    pyramid->SetTextRelation(0x40);
    root.GetObjectList(0x40)->append(pyramid);
    // The side count is set before the net is tied to the pyramid and initialised.
    pyramid->SetSideCount(99);
    auto* net = dynamic_cast<CGeometryObject*>(DXCreateDrawObject(864));
    net->m_pParent = &root;
    net->m_nAnchorLine = -1;
    net->SetTextRelation(0x40);
    root.GetObjectList(0x40)->append(net);
    net->AddDeriveParent(pyramid);
    net->Init2();
    root.m_pFocusDrawObject = pyramid;
    QImage image(600, 600, QImage::Format_RGB32);
    // The drag points and the drag type are static, shared by all geometry objects, so they are
    // set on the class and not on the pyramid.
    CGeometryObject::m_ptDragOrg = QPoint(0, 0);
    CGeometryObject::m_ptDragCur = QPoint(1, 1);
    const int before = net->m_ptWorkPoints[2].x();
    int step = 0;
    const double ms = bestMs(200, [&] {
        pyramid->InitPt1();
        net->InitPt1();
        CGeometryObject::m_nDragType = 0;
        // The offset changes with every step: 10, 20, up to 490, then 0 and round again.
        pyramid->ChangingPos(10 * (++step % 50), 0);
        QPainter painter(&image);
        pyramid->XorDragShape(painter);
        // The drag type goes back to -1 so that the next step's InitPt1 calls run outside a drag.
        CGeometryObject::m_nDragType = -1;
    });
    if (net->m_ptWorkPoints[2].x() == before)
        std::printf("(the net did not follow)\n");
    return ms;
}

struct BandTimes
{
    double select = 0, remove = 0, undo = 0;
    bool whole = true; // the undo gave back every rectangle
};

// Selecting, deleting and undoing each work on what the one before left, so they are timed once,
// in this order, and not through bestMs.
BandTimes bandOverRectangles(int n)
{
    CDXDraTypesetArea root;
    BenchPlainPage(root);
    QVector<CDrawObject*>* front = root.GetObjectList(0x40);
    for (int i = 0; i < n; ++i) {
        CDrawObject* rect = DXCreateDrawObject(100);
        rect->m_pParent = &root;
        rect->m_nAnchorLine = -1;
        rect->SetTextRelation(0x40);
        // Rows of 150: rectangle 151 lands at (250, 290). Even 30000 of them end at (37250,
        // 57710), well inside the band selected below.
        rect->m_nX = (i % 150) * 250;
        rect->m_nY = (i / 150) * 290;
        front->append(rect);
    }
    BandTimes t;
    auto t0 = Clock::now();
    root.SelectRectInner(QRect(-100000, -100000, 400000, 400000));
    t.select = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    t0 = Clock::now();
    root.OnDelete();
    t.remove = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    t0 = Clock::now();
    root.OnUndo();
    t.undo = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    // Compares the count only, not which rectangles came back or their order.
    t.whole = front->size() == n;
    // The focus and the temporary combination are dropped while the page still exists, before it
    // is destroyed on return.
    root.m_pFocusDrawObject = nullptr;
    root.RemoveTempCombo();
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this when the application object is constructed, so it must be set first; the bench
    // then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));
    for (int rows : {100, 200, 2000})
        std::printf("chart, 6 groups of 60 cells, over %d table rows: %.3f ms a paint\n", rows, chartPaint(rows));
    for (int n : {60, 1000})
        std::printf("chart, 6 groups of %d listed numbers: %.3f ms a paint\n", n, listChartPaint(n));
    double made = 0, decoded = 0;
    packagePictures(made, decoded);
    std::printf("package picture made (lookup, read, decode): %.3f ms; the same bytes through QImageReader: %.3f ms\n",
                made, decoded);
    std::printf("drag step of a 99-sided pyramid and its net: %.3f ms\n", pyramidDrag());
    const int counts[] = {1000, 10000, 30000};
    BandTimes band[3];
    for (int i = 0; i < 3; ++i)
        band[i] = bandOverRectangles(counts[i]);
    // The arguments run by operation first and by size second. The closing text stays empty only
    // if all three sizes got their full count back.
    std::printf("band over all of %d / %d / %d rectangles: select %.2f / %.2f / %.2f ms, delete %.2f / %.2f / %.2f ms, "
                "undo %.2f / %.2f / %.2f ms%s\n",
                counts[0], counts[1], counts[2], band[0].select, band[1].select, band[2].select, band[0].remove,
                band[1].remove, band[2].remove, band[0].undo, band[1].undo, band[2].undo,
                band[0].whole && band[1].whole && band[2].whole ? "" : " (the undo left some out)");
    return 0;
}
