// The chart: its value axis, values read from number lists and table
// cells, the pie's slices, values that are no finite numbers, its eleven
// pages, and its plot and grid styles through save, copy and undo.
#include "../solidtestutil.h"

#include "../../layout/pages/pagestestutil.h"
#include "../../../common/testfonts.h"

#include "document/propertydialoghandle.h"
#include "properties/dlgproperty.h"
#include "properties/objectpropertysheet.h"
#include "properties/propertychart.h"
#include "properties/propertychartdata.h"
#include "properties/propertyfill.h"
#include "properties/propertyline.h"
#include "solids/chart.h"
#include "tables/cellcoord.h"
#include "tables/table.h"
#include "tables/tableformula.h"
#include "tables/tabletypesetarea.h"
#include "windows/dxconfig.h"

#include <QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A document with a 3 x 3 table of 1 to 9 (A1 = 1, B1 = 2, ... C3 = 9) in
// its body and a chart floating over it.
struct ChartDoc
{
    DocRoot d{60000, 30000};
    // Set in the constructor and put into the root's list 0x40. The fixture itself never deletes
    // it.
    CDrawObject_Geometry_Chart* chart = nullptr;

    // Fills the table row by row: i = 5 gives row 5 / 3 = 1 and column 5 % 3 = 2, so C2 becomes 6.
    // The table has to be there before the cells are set.
    ChartDoc()
    {
        d.root.InsertTable(0, 3, 3, false);
        for (int i = 0; i < 9; ++i)
            setCell(GetCoordFromRowCol(quint16(i / 3), quint16(i % 3)), QString::number(i + 1));
        // 995 is the type number the factory makes a chart from; stylesSurvive reads a saved chart
        // back under the same number.
        chart = dynamic_cast<CDrawObject_Geometry_Chart*>(DXCreateDrawObject(995));
        chart->m_pParent = &d.root;
        chart->m_nAnchorLine = -1;
        chart->m_nX = 500;
        chart->m_nY = 500;
        // The relation set here and the list the chart is appended to must be the same, 0x40.
        // stylesSurvive looks the chart up there, at index 0.
        chart->SetTextRelation(0x40);
        d.root.GetObjectList(0x40)->append(chart);
        chart->InitPt1();
    }
    // This body runs before the member d is destroyed, so the focus pointer and the undo history
    // are emptied while the root is still whole.
    ~ChartDoc()
    {
        d.root.m_pFocusDrawObject = nullptr;
        d.root.m_undoHistory.Clear();
    }
    // Takes a coordinate such as "B3", which becomes row 2 and column 1, both counted from 0. The
    // cell is typeset again after its text is set. The chart is told nothing, which
    // cellEditShowsAtNextPaint relies on.
    void setCell(const QString& coord, const QString& text)
    {
        unsigned short row = 0, col = 0;
        GetColRowFromCoord(coord, row, col);
        CTableCell* cell = d.root.GetTableRow(row)->m_ppCell.value(col);
        DXSetCellText(cell, text);
        cell->Typeset(0, -1);
    }
    // Replaces all groups of the chart. The name list gets one empty name per group, so that names
    // and values stay the same length.
    void values(const QStringList& groups, int kind = 1)
    {
        chart->m_wChartKind = quint16(kind);
        chart->m_arrGroupValue = groups;
        chart->m_arrGroupName.clear();
        for (int g = 0; g < groups.size(); ++g)
            chart->m_arrGroupName << QString();
    }
    // Draws the chart alone on a white picture. The shift by the chart's own position (500, 500)
    // puts its corner at pixel (0, 0), and pieSlices counts its sample points from there.
    QImage paint()
    {
        QImage image(300, 220, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-d.root.LogicCoordToDeviceCoord(QPoint(500, 500)));
        chart->Draw(painter);
        return image;
    }
};

// Closes at once as a page's OK would, having changed the chart's styles.
class StyleDialog : public CDXPropertyDialogHandle
{
public:
    explicit StyleDialog(CDrawObject_Geometry_Chart* chart) : m_pChart(chart) {}
    // Writes straight into the chart and returns 1 for an accepted dialog. stylesSurvive looks for
    // exactly these two colours after the change, and for their absence after the undo.
    int Exec() override
    {
        m_pChart->m_lineYGridMajor.m_nColor = 0xffff0000;
        m_pChart->m_fillPlot.m_nColor = 0xff00ff00;
        return 1;
    }
    void ReinitPage(int) override {}
    CDrawObject_Geometry_Chart* m_pChart;
};

// Replaces the program's dialogs for as long as an instance lives: the constructor installs it,
// the destructor takes it out again. It has to exist before a command that opens a dialog is run.
class StyleDialogs : public CDXCommandDialogs
{
public:
    StyleDialogs() { Install(this); }
    ~StyleDialogs() override { Install(nullptr); }
    bool Provides(Kind) const override { return true; }
    CDXPropertyDialogHandle* CreatePropertyDialog(CDrawObject* object) override
    {
        return new StyleDialog(dynamic_cast<CDrawObject_Geometry_Chart*>(object));
    }
};

} // namespace

// Qt Test runs each slot once per row of the _data slot of the same name, where there is one. Each
// test builds a ChartDoc of its own, so no chart, table or undo history carries over from one to
// the next.
class tst_Chart : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this first and runs no test if it fails. propertyDialog compares tab captions
    // that come from this Chinese text resource.
    void initTestCase() { QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"))); }
    void axis_data();
    void axis();
    void valueLabels_data();
    void valueLabels();
    void values_data();
    void values();
    void cellEditShowsAtNextPaint();
    void paintReadsTheCellsGetValueReads_data();
    void paintReadsTheCellsGetValueReads();
    void pieSlices_data();
    void pieSlices();
    void noFiniteNumbers_data();
    void noFiniteNumbers();
    void pages();
    void propertyDialog();
    void stylesSurvive();
};

// In these rows a limit other than 0 is the next multiple of the step beyond the data, and a value
// already on a multiple gets one step more: 50 with step 5 gives 55, 120 with step 20 gives 140,
// -30 gives -40. A side without data stays at 0.
void tst_Chart::axis_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::newRow("the default chart") << 1 << QStringList{QStringLiteral("30 10 40 20 50")} << 0.0 << 55.0 << 5.0;
    QTest::newRow("120 and -30") << 0 << QStringList{QStringLiteral("120 -30")} << -40.0 << 140.0 << 20.0;
    // Stacked values add up by sign: 5 + 4 = 9 above zero and -3 - 2 = -5 below it. With a step of
    // 1 the axis then runs from -6 to 10.
    QTest::newRow("stacked 5, -3, 4, -2") << 2 << QStringList{QStringLiteral("5"), QStringLiteral("-3"), QStringLiteral("4"), QStringLiteral("-2")}
                                          << -6.0 << 10.0 << 1.0;
    // The "x" is no number and adds nothing. With only zeros the axis still gets a length, 0 to 1,
    // instead of shrinking to a point.
    QTest::newRow("nothing but zeros") << 1 << QStringList{QStringLiteral("0 0"), QStringLiteral("x")} << 0.0 << 1.0 << 1.0;
    QTest::newRow("below 1") << 0 << QStringList{QStringLiteral("0.3 0.7")} << 0.0 << 0.8 << 0.2;
}

// CalcValueCount comes first, since CalcYScale works from the lo and hi it found. The limits are
// compared after both calls. QCOMPARE allows doubles a tiny relative difference, but an expected 0
// is met by an exact 0 only.
void tst_Chart::axis()
{
    QFETCH(int, kind);
    QFETCH(QStringList, groups);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    ChartDoc doc;
    doc.values(groups, kind);
    double lo = 0, hi = 0;
    doc.chart->CalcValueCount(lo, hi);
    const double s = CDrawObject_Geometry_Chart::CalcYScale(lo, hi);
    QCOMPARE(s, step);
    QCOMPARE(lo, min);
    QCOMPARE(hi, max);
}

void tst_Chart::valueLabels_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

// Values -2 to 5 on the default 60 x 40 mm chart: the axis runs from -2.5
// to 5.5 in 16 steps of 0.5, closer than a label is high. Each label drawn
// has its base line on its own line, no label covers its neighbour, and 0
// is labelled.
void tst_Chart::valueLabels()
{
    QFETCH(double, zoom);
    ChartDoc doc;
    // The zoom must be set before the chart is drawn. Both rows then go through the same checks,
    // as none of them names a fixed pixel distance.
    doc.d.root.m_dZoom = zoom;
    doc.values({QStringLiteral("-2 1 5")});
    // This assigns a whole QFont, so the size has to be set after it.
    doc.chart->m_fontChart.m_Font = QFont(TestFonts::latin());
    doc.chart->m_fontChart.m_Font.setPointSizeF(14);
    RecordingDevice device;
    {
        // The inner block ends the painter before the recorded lines and texts are read.
        QPainter painter(&device);
        doc.chart->Draw(painter);
    }
    // The lines of the inner steps, from the bottom up: -2, -1.5, ..., 5.
    QVector<double> ticks;
    // Keeps the solid horizontal lines only. 16 steps have 17 lines, and without the two at the
    // ends of the axis 15 are left, which the count below makes sure of.
    for (const RecordingEngine::Line& l : device.engine().m_lines)
        if (l.line.dy() == 0 && l.style == Qt::SolidLine)
            ticks << l.line.y1();
    QCOMPARE(ticks.size(), 15);
    // Device y grows downwards, so the largest y comes first and belongs to the lowest value, -2.
    // That makes the unit, the distance of one step of 0.5, positive.
    std::sort(ticks.begin(), ticks.end(), std::greater<double>());
    const double unit = ticks[0] - ticks[1];
    // Adds the two ends of the axis, which were not among the lines found. Index 0 now stands for
    // -2.5 and index 16 for 5.5.
    ticks.prepend(ticks[0] + unit);
    ticks.append(ticks.last() - unit);
    const QVector<RecordingEngine::Text>& labels = device.engine().m_texts;
    // With fewer than two labels the distance check in the loop would never run.
    QVERIFY(labels.size() >= 2);
    bool zero = false;
    for (int k = 0; k < labels.size(); ++k) {
        // Each text recorded has to be a number, so a title or legend text on this chart would
        // fail here.
        bool number = false;
        const double v = labels[k].text.toDouble(&number);
        QVERIFY2(number, qPrintable(labels[k].text));
        // Turns a label's value into the index of its line: 0 gives 2.5 / 0.5 = 5, and 5 gives 7.5
        // / 0.5 = 15. Rounding takes up small errors of the division.
        const int i = int(std::lround((v + 2.5) / 0.5));
        QVERIFY(i >= 0 && i < ticks.size());
        // An exact comparison on purpose of the strictness: a label even a fraction of a pixel off
        // its line fails.
        QVERIFY2(labels[k].base.y() == ticks[i], qPrintable(QStringLiteral("%1 at %2, its line at %3")
                                                                .arg(labels[k].text).arg(labels[k].base.y())
                                                                .arg(ticks[i])));
        zero = zero || v == 0;
        // Compares each label with the one drawn just before it. The absolute distance makes the
        // check work whether they are drawn upwards or downwards.
        if (k > 0) {
            const QFontMetrics fm(labels[k].font);
            const double gap = std::abs(labels[k].base.y() - labels[k - 1].base.y());
            QVERIFY2(gap >= fm.height(), qPrintable(QStringLiteral("%1 and %2 are %3 pixels apart, a label %4 high")
                                                        .arg(labels[k - 1].text, labels[k].text)
                                                        .arg(gap).arg(fm.height())));
        }
    }
    QVERIFY2(zero, "0 is labelled");
}

void tst_Chart::values_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("count");
    // Most rows list one index more than the group has values: reading past the end gives 0, as
    // with the fourth value of "-5 2.5 7".
    QTest::addColumn<QVector<double>>("read"); // indices 0, 1, ...
    QTest::newRow("number list") << QStringLiteral("-5 2.5 7") << 3 << QVector<double>{-5, 2.5, 7, 0};
    QTest::newRow("a range, row by row") << QStringLiteral("A1:C2") << 6 << QVector<double>{1, 2, 3, 4, 5, 6, 0};
    QTest::newRow("the corners the other way") << QStringLiteral("C2:A1") << 6 << QVector<double>{1, 2, 3, 4, 5, 6};
    QTest::newRow("one cell") << QStringLiteral("B3") << 1 << QVector<double>{8, 0};
    // Counting and reading differ here: the range counts as 2 x 2 = 4 values, yet each of them
    // reads as 0.
    QTest::newRow("a range not ended by a space") << QStringLiteral("A1:B2x") << 4 << QVector<double>{0, 0, 0, 0};
    QTest::newRow("only the first reference counts") << QStringLiteral("B1 C3") << 1 << QVector<double>{2, 0};
    // The escape takes exactly four hex digits, so the text is 1, U+3000, 2. It counts as two
    // values, but as one piece it is no number and reads as 0.
    QTest::newRow("an ideographic space counts, but does not split")
        << QString::fromUtf8("1\u30002") << 2 << QVector<double>{0, 0};
    // Reading goes along row 1 first: A1, B1 and C1 give 1, 2 and 3, and index 3 is D1, past the
    // table's last column, which gives 0.
    QTest::newRow("the whole sheet shows its first 1000 values")
        << QStringLiteral("A1:IU32767") << 1000 << QVector<double>{1, 2, 3, 0};
    // The count comes from the reference alone, so a cell that does not exist still counts as one
    // value.
    QTest::newRow("a cell past the table") << QStringLiteral("D9") << 1 << QVector<double>{0};
    QTest::newRow("empty") << QString() << 0 << QVector<double>{0};
}

// The count is a static function of the text and knows no table. GetValue goes through the chart
// to the cells.
void tst_Chart::values()
{
    QFETCH(QString, value);
    QFETCH(int, count);
    QFETCH(QVector<double>, read);
    ChartDoc doc;
    doc.values({value});
    QCOMPARE(CDrawObject_Geometry_Chart::GroupValueCount(value), count);
    for (int i = 0; i < read.size(); ++i)
        QCOMPARE(doc.chart->GetValue(0, i), read[i]);
}

// Editing a cell does not notify the chart, so the paint itself has to read the cells again.
// Putting back B1's first value, 2, must give the first picture pixel for pixel, with nothing left
// over from the 9.
void tst_Chart::cellEditShowsAtNextPaint()
{
    ChartDoc doc;
    doc.values({QStringLiteral("A1:C1")});
    const QImage before = doc.paint();
    doc.setCell(QStringLiteral("B1"), QStringLiteral("9"));
    QCOMPARE(doc.chart->GetValue(0, 1), 9.0);
    const QImage after = doc.paint();
    QVERIFY(after != before);
    doc.setCell(QStringLiteral("B1"), QStringLiteral("2"));
    QCOMPARE(doc.paint(), before);
}

// The rows mix ranges, single cells and number lists, and include cells that do not exist, such as
// C4, C5 and B6 to B9. They are there to show that the paint and GetValue agree on those too.
void tst_Chart::paintReadsTheCellsGetValueReads_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<int>("kind");
    QTest::newRow("a range over both tables") << QStringList{QStringLiteral("A1:C5")} << 1;
    QTest::newRow("corners the other way, and one cell")
        << QStringList{QStringLiteral("C5:A4"), QStringLiteral("B2")} << 0;
    QTest::newRow("a cell, then numbers") << QStringList{QStringLiteral("A4 7 8"), QStringLiteral("1 2 3")} << 1;
    QTest::newRow("past the last row, stacked")
        << QStringList{QStringLiteral("B1:B9"), QStringLiteral("12 -3 4.5")} << 2;
    QTest::newRow("a pie of the second table") << QStringList{QStringLiteral("A4:B5")} << 3;
    QTest::newRow("six groups of one column each")
        << QStringList{QStringLiteral("A1:A5"), QStringLiteral("B1:B5"), QStringLiteral("C1:C5"),
                       QStringLiteral("A5:A1"), QStringLiteral("C3"), QStringLiteral("B4")}
        << 1;
}

// A paint reads every value once at its start; it shows what GetValue
// reads cell by cell: the same chart over number lists of those values
// paints the same picture. The text holds two tables apart, of three and
// two columns, with a text cell among the numbers.
void tst_Chart::paintReadsTheCellsGetValueReads()
{
    QFETCH(QStringList, groups);
    QFETCH(int, kind);
    ChartDoc doc;
    CDXDraTypesetArea& root = doc.d.root;
    root.InsertTable(int(root.m_strText.size()) - 1, 2, 2, true);
    root.Typeset(DX_TYPESET_ALL, -1);
    // Lines count from 0: 0 to 2 are the first table, 3 is the empty line, 4 begins the second
    // table.
    QVERIFY2(root.IsTableLine(2) && !root.IsTableLine(3) && root.IsTableLine(4), "an empty line between the tables");
    // Table rows are counted without the text lines between them, so row 3 is the second table's
    // first, and its cells are addressed as A4 and B4.
    QCOMPARE(root.GetTableRow(3)->m_nCellCount, 2);
    // Gives A4 = 20, B4 = 23, A5 = 26 and B5 = 29.
    for (int i = 0; i < 4; ++i)
        doc.setCell(GetCoordFromRowCol(quint16(3 + i / 2), quint16(i % 2)), QString::number(20 + 3 * i));
    doc.setCell(QStringLiteral("B2"), QStringLiteral("abc"));
    doc.setCell(QStringLiteral("C3"), QStringLiteral("-4"));

    doc.values(groups, kind);
    const QImage fromCells = doc.paint();
    QStringList lists;
    // The longest group sets the length of all lists, with at least one value. A shorter group is
    // filled up with the zeros GetValue gives past its end: C3 beside A1:A5 becomes "-4 0 0 0 0".
    int count = 1;
    for (const QString& g : qAsConst(groups))
        count = std::max(count, CDrawObject_Geometry_Chart::GroupValueCount(g));
    for (int g = 0; g < groups.size(); ++g) {
        QStringList numbers;
        // 17 significant digits bring a double back unchanged, so the lists hold the very values
        // read from the cells. This loop must run before the groups are replaced below.
        for (int i = 0; i < count; ++i)
            numbers << QString::number(doc.chart->GetValue(g, i), 'g', 17);
        lists << numbers.join(QLatin1Char(' '));
    }
    doc.values(lists, kind);
    QCOMPARE(fromCells, doc.paint());
    // Guards against two equal pictures that merely show nothing: an empty group of the same kind
    // has to look different.
    doc.values({QString()}, kind);
    QVERIFY2(fromCells != doc.paint(), "the values show");
}

void tst_Chart::pieSlices_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QVector<double>>("angles"); // clockwise screen degrees sampled
    QTest::addColumn<QVector<int>>("colours");   // the table entry seen there; -1 the plot fill
    // 90, 90 and 180 degrees clockwise from 15 degrees below three o'clock.
    QTest::newRow("1 1 2") << QStringLiteral("1 1 2") << QVector<double>{30, 90, 120, 180, 210, 360}
                           << QVector<int>{0, 0, 1, 1, 2, 2};
    // A sum of 0 leaves no share to work out, and the plot fill shows at both points.
    QTest::newRow("adding up to nothing: no slices") << QStringLiteral("0 0 0") << QVector<double>{60, 200}
                                                     << QVector<int>{-1, -1};
}

void tst_Chart::pieSlices()
{
    QFETCH(QString, values);
    QFETCH(QVector<double>, angles);
    QFETCH(QVector<int>, colours);
    ChartDoc doc;
    doc.values({values}, 3);
    const QImage image = doc.paint();
    // The pie's centre and radius as the drawing lays them out: the square
    // working area inset by an eighth on each side.
    const int w = int(doc.d.root.MMToPixel(6000)), h = int(doc.d.root.MMToPixel(4000));
    const int margin = int(doc.d.root.TwipsToPixel(180));
    int left = margin, right = w - margin, top = margin, bottom = h - margin;
    // Half of what the area is wider than high is cut off on each side, which makes it square: 200
    // by 130 loses 35 left and right.
    const int half = ((right - left) - (bottom - top)) / 2;
    left += half;
    right -= half;
    // The second inset is an eighth of what the first one left, so the two differ a little: a side
    // of 160 loses 20 on the left, then 140 / 8 = 17 on the right. The centre moves with them.
    const int x1 = left + (right - left) / 8, x2 = right - (right - x1) / 8;
    const int y1 = top + (bottom - top) / 8, y2 = bottom - (bottom - y1) / 8;
    const QPointF centre((x1 + x2) / 2.0, (y1 + y2) / 2.0);
    // 0.7 of the radius keeps the samples away from both the rim and the centre, where the slices
    // meet.
    const double radius = (x2 - x1) / 2.0 * 0.7;
    for (int i = 0; i < angles.size(); ++i) {
        const double a = angles[i] * M_PI / 180;
        // With y growing downwards, a positive sine leads down the screen, so the angles run
        // clockwise as in the data.
        const QPoint p = (centre + QPointF(std::cos(a) * radius, std::sin(a) * radius)).toPoint();
        const QRgb expected = colours[i] < 0 ? 0xffc0c0c0 : CDrawObject_Geometry_Chart::rgbChartDataGroup[colours[i]];
        QVERIFY2(image.pixel(p) == expected,
                 qPrintable(QStringLiteral("at %1 degrees: %2").arg(angles[i]).arg(image.pixel(p), 8, 16)));
    }
}

void tst_Chart::noFiniteNumbers_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < 5; ++kind)
        QTest::newRow(QByteArray::number(kind).constData()) << kind;
}

void tst_Chart::noFiniteNumbers()
{
    QFETCH(int, kind);
    ChartDoc doc;
    // "inf" and "nan" are texts Qt does turn into doubles, so the chart has to sort them out
    // itself. 1e308 is finite, but the distance from -1e308 to 1e308 is above the largest double,
    // about 1.8e308, and a plain difference would be infinite.
    doc.values({QStringLiteral("inf nan 1e308 -1e308"), QStringLiteral("1e308 1e308"), QStringLiteral("-inf 3")}, kind);
    doc.chart->m_bShowData = 1;
    doc.chart->m_bXGridMinor = doc.chart->m_bYGridMinor = doc.chart->m_bXGridMajor = 1;
    QCOMPARE(doc.chart->GetValue(0, 0), 0.0);
    QCOMPARE(doc.chart->GetValue(0, 1), 0.0);
    double lo = 0, hi = 0;
    doc.chart->CalcValueCount(lo, hi);
    const double step = CDrawObject_Geometry_Chart::CalcYScale(lo, hi);
    // The axis is divided by the step, so the step has to be above 0 and finite, and so do both
    // limits have to be finite.
    QVERIFY(std::isfinite(step) && std::isfinite(lo) && std::isfinite(hi) && step > 0);
    // Drawn without an undefined conversion (the sanitizer stops at one).
    doc.paint();
}

// Takes the pages through a whole round without a dialog: loaded from the chart, changed,
// collected and saved back. The page's index is what tells the chart which data to give or take.
void tst_Chart::pages()
{
    ChartDoc doc;
    CDrawObject_Geometry_Chart* chart = doc.chart;
    chart->m_arrGroupName = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    chart->m_arrGroupValue = QStringList{QStringLiteral("1 2"), QStringLiteral("A1:B2")};
    chart->m_byLegendPos = 200; // no position of the page's list
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    chart->CreatePropertyChildDialog(pages, titles);
    QCOMPARE(titles, (QStringList{"IDS_PROPERTY_TYPE", "IDS_PROPERTY_DATA", "IDS_PROPERTY_TITLEANDAXIS",
                                  "IDS_PROPERTY_BACKGROUND", "IDS_PROPERTY_FRAME", "IDS_PROPERTY_DRAW_BACKGROUND",
                                  "IDS_PROPERTY_DRAW_FRAME", "IDS_PROPERTY_XGRID1", "IDS_PROPERTY_XGRID2",
                                  "IDS_PROPERTY_YGRID1", "IDS_PROPERTY_YGRID2"}));
    QCOMPARE(pages.size(), 11);
    auto* type = qobject_cast<CPropertyChartType*>(pages[0]);
    auto* data = qobject_cast<CPropertyChartData*>(pages[1]);
    auto* axis = qobject_cast<CPropertyChartAxis*>(pages[2]);
    auto* plot = qobject_cast<CPropertyFill*>(pages[5]);
    auto* yMinor = qobject_cast<CPropertyLine*>(pages[10]);
    QVERIFY(type && data && axis && plot && yMinor);
    // The order matters: the chart first hands its values to the page, then OnInitDialog shows
    // them in the page's controls.
    for (int i = 0; i < pages.size(); ++i) {
        pages[i]->m_pDrawObject = chart;
        chart->OnInitPropertyDialogData(i, pages[i]);
        pages[i]->OnInitDialog();
    }
    QCOMPARE(type->typeList()->currentRow(), 1);
    QCOMPARE(data->groupCombo()->count(), 2);
    QCOMPARE(data->valueEdit()->text(), QStringLiteral("1 2"));
    QVERIFY(!axis->flagBox(3)->isChecked() && axis->flagBox(4)->isChecked());
    QCOMPARE(plot->m_propertyFill.m_nColor, 0xffc0c0c0u);
    QCOMPARE(yMinor->m_propertyLine.m_nStyle, 2);

    // What the user changes on each page reaches the chart on OK.
    type->typeList()->setCurrentRow(3);
    // The group is chosen before its values are typed, so the edit goes to the second group and
    // the first keeps "1 2".
    data->groupCombo()->setCurrentIndex(1);
    // Selecting all lets the typed keys replace the old text. Key clicks reach the field as a
    // user's typing does, which setText would not.
    data->valueEdit()->selectAll();
    QTest::keyClicks(data->valueEdit(), QStringLiteral("B1:C1"));
    data->markEdit()->setText(QStringLiteral("x y"));
    axis->titleEdit()->setText(QStringLiteral("标题"));
    // Box 0 belongs to m_bShowXAxis and box 5 to m_bYGridMinor, as the checks after saving show.
    axis->flagBox(0)->setChecked(false);
    axis->flagBox(5)->setChecked(true);
    plot->m_propertyFill.m_nColor = 0xff123456;
    yMinor->m_propertyLine.m_nStyle = 1;
    // The way back: DoDataExchange collects what the controls hold, and only then can the chart
    // take it from the page.
    for (int i = 0; i < pages.size(); ++i) {
        pages[i]->DoDataExchange();
        QVERIFY(chart->OnSavePropertyDialogData(i, pages[i]));
    }
    // 11 is one past the last page and has to be refused.
    QVERIFY(!chart->OnSavePropertyDialogData(11, yMinor));
    QCOMPARE(int(chart->m_wChartKind), 3);
    QCOMPARE(chart->m_arrGroupValue, (QStringList{QStringLiteral("1 2"), QStringLiteral("B1:C1")}));
    // Group 1 is now B1:C1, so its index 1 is C1, which holds 3.
    QCOMPARE(chart->GetValue(1, 1), 3.0);
    QCOMPARE(chart->m_strXLabel, QStringLiteral("x y"));
    QCOMPARE(int(chart->m_byLegendPos), 200); // left as it came
    QCOMPARE(chart->m_strTitle, QStringLiteral("标题"));
    QCOMPARE(int(chart->m_bShowXAxis), 0);
    QCOMPARE(int(chart->m_bYGridMinor), 1);
    QCOMPARE(chart->m_fillPlot.m_nColor, 0xff123456u);
    QCOMPARE(chart->m_lineYGridMinor.m_nStyle, 1);
    // The pages were made without an owner to delete them, so the test does. The typed page
    // pointers above are not to be used after this.
    qDeleteAll(pages);

    // Groups emptied on the data page are dropped; none left gives the
    // page its default group.
    chart->TakeDataPage({QStringLiteral("a"), QString(), QString()}, {QStringLiteral("1"), QString(), QStringLiteral("2")},
                        QStringLiteral("x y"), true, true, 11);
    QCOMPARE(chart->m_arrGroupName, (QStringList{QStringLiteral("a"), QString()}));
    QCOMPARE(chart->m_arrGroupValue, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    chart->TakeDataPage({}, {}, QString(), false, false, 0);
    QStringList names, values;
    QString label;
    bool shown = true, legend = true;
    int position = -1;
    chart->GiveDataPage(names, values, label, shown, legend, position);
    QCOMPARE(values, QStringList{QStringLiteral("30 10 40 20 50")});
    QCOMPARE(names, QStringList{QString()});

    // A stored kind no row shows stays while the user picks none.
    chart->m_wChartKind = 7;
    CPropertyChartType kinds(nullptr);
    // The same round as above, load, show, collect and save, but with no row picked in between.
    chart->OnInitPropertyDialogData(0, &kinds);
    kinds.OnInitDialog();
    kinds.DoDataExchange();
    QVERIFY(chart->OnSavePropertyDialogData(0, &kinds));
    QCOMPARE(int(chart->m_wChartKind), 7);
}

// Here CDlgProperty builds the pages and tabs itself, and the captions are the translated texts
// for the titles checked in pages().
void tst_Chart::propertyDialog()
{
    ChartDoc doc;
    CDlgProperty dialog(doc.chart, nullptr);
    QTabWidget* tabs = dialog.tabWidget();
    QCOMPARE(tabs->count(), 11);
    QCOMPARE(tabs->tabText(0), QStringLiteral("类型"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("标题和坐标轴"));
    QCOMPARE(tabs->tabText(10), QStringLiteral("Ｙ轴次网格线"));
    // The data page can end the dialog for a pick of table cells.
    auto* data = dialog.findChild<CPropertyChartData*>();
    QVERIFY(data && data->m_pDlgProperty == &dialog);
    // DRAVIX_SHOTS names a folder for pictures of the first three pages, to look at.
    const QString shots = qEnvironmentVariable("DRAVIX_SHOTS");
    // Without the variable the dialog is never shown; the checks that follow work either way.
    if (!shots.isEmpty()) {
        dialog.show();
        for (int i : {0, 1, 2}) {
            tabs->setCurrentIndex(i);
            dialog.grab().save(QStringLiteral("%1/chart_page%2.png").arg(shots).arg(i));
        }
    }
    // A new chart has kind 1, so kind 0 after OK proves that the pick was saved.
    dialog.findChild<CPropertyChartType*>()->typeList()->setCurrentRow(0);
    dialog.okAction();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(int(doc.chart->m_wChartKind), 0);
}

// The values set first differ from a new chart's, so that a default put in their place on reading
// or copying would be noticed.
void tst_Chart::stylesSurvive()
{
    ChartDoc doc;
    CDrawObject_Geometry_Chart* chart = doc.chart;
    chart->m_lineXGridMinor.m_nColor = 0xff0000ffu;
    chart->m_linePlotFrame.m_nWidth = 80;
    // Saved and read again.
    std::unique_ptr<CDrawObject> read = readRecord(995, writeRecord(chart));
    auto* reread = dynamic_cast<CDrawObject_Geometry_Chart*>(read.get());
    QCOMPARE(reread->m_lineXGridMinor.m_nColor, 0xff0000ffu);
    QCOMPARE(int(reread->m_linePlotFrame.m_nWidth), 80);
    // Copied.
    std::unique_ptr<CDrawObject> copy(DXCloneDrawObject(chart));
    QCOMPARE(dynamic_cast<CDrawObject_Geometry_Chart*>(copy.get())->m_lineXGridMinor.m_nColor, 0xff0000ffu);
    // Changed on the property pages, then undone and redone.
    StyleDialogs dialogs;
    doc.d.root.m_pFocusDrawObject = chart;
    doc.d.root.OnObjectProperty();
    // The chart is fetched from the list again after each step, so the test does not depend on
    // undo and redo keeping the same object.
    auto* now = dynamic_cast<CDrawObject_Geometry_Chart*>(doc.d.root.GetObjectList(0x40)->value(0));
    QCOMPARE(now->m_lineYGridMajor.m_nColor, 0xffff0000u);
    doc.d.root.OnUndo();
    now = dynamic_cast<CDrawObject_Geometry_Chart*>(doc.d.root.GetObjectList(0x40)->value(0));
    QCOMPARE(now->m_lineYGridMajor.m_nColor, 0xff000000u);
    QCOMPARE(now->m_fillPlot.m_nColor, 0xffc0c0c0u);
    // Undo goes back to the state just before the dialog and not to a new chart: the blue set at
    // the start is still there.
    QCOMPARE(now->m_lineXGridMinor.m_nColor, 0xff0000ffu);
    doc.d.root.OnRedo();
    now = dynamic_cast<CDrawObject_Geometry_Chart*>(doc.d.root.GetObjectList(0x40)->value(0));
    QCOMPARE(now->m_fillPlot.m_nColor, 0xff00ff00u);
}

// Supplies main() with an application object, which the widgets need. The .moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_Chart)
#include "tst_chart.moc"
