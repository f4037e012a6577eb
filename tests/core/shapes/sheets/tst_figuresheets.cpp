// Every basic figure drawn on a sheet at 100 % and 200 %, compared pixel by
// pixel with reviewed reference pictures (DRAVIX_WRITE_REFERENCE=<folder>
// writes new ones for review), and what some of them must show.
#include "../shapefixture.h"

#include "../../../common/referenceimage.h"
#include "../../../common/testfonts.h"

#include "foundation/geometryhelpers.h"
#include "shapes/basicshapes.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Page coordinates are hundredths of a millimetre. Figures start 500 inside their cell, so one
// reaching past 4500 from its own origin spills into the next cell.
constexpr int kCell = 5000; // 50 mm
constexpr int kColumns = 8;

// A figure's factory id and an optional change to it once placed; an empty set keeps the shape the
// factory or Init gave it.
struct SheetFigure
{
    int id;
    std::function<void(CGeometryObject*)> set;
};

// An axis from start in a direction (degrees, counter-clockwise), a little
// over 40 mm so that its rounded ends keep the end ticks.
std::function<void(CGeometryObject*)> axisAt(QPoint start, double degrees)
{
    // Captures by value because the lambda is kept in the static list long after the parameters
    // are gone.
    return [=](CGeometryObject* o) {
        const double a = degrees * DX_PI / 180;
        // Page y grows downwards, hence the minus on the sine: 240 degrees from (3000, 0) ends at
        // (990, 3481), down and to the left.
        const QPoint end = start + QPoint(DXRoundToInt(4020 * std::cos(a)), -DXRoundToInt(4020 * std::sin(a)));
        o->m_ptPoints[0] = start;
        o->m_ptPoints[1] = end;
        o->m_ptPoints[2] = CenterPoint(start, end);
    };
}

// The index in this list picks the cell, so an entry inserted in the middle moves all later
// figures and no longer fits the reference pictures. Ids may repeat.
const QVector<SheetFigure>& sheetFigures()
{
    static const QVector<SheetFigure> figures = {
        {100, {}}, {101, {}}, {102, {}}, {103, {}}, {104, {}}, {105, {}}, {106, {}}, {107, {}},
        {108, {}},
        // 5 mm cells in a 42 mm frame: the last 2 mm stay empty.
        {109, [](CGeometryObject* o) { static_cast<CDrawObject_Basic_Grid_FixUnit*>(o)->SetGridFixUnit(42, 20, 5, 5); }},
        {110, {}}, {111, {}}, {112, {}}, {113, {}}, {114, {}}, {115, {}}, {116, {}},
        {120, [](CGeometryObject* o) { static_cast<CDrawObject_Basic_Point*>(o)->SetUserDefinePoint(1, 8, 1, 0); }},
        {132, [](CGeometryObject* o) { static_cast<CDrawObject_Basic_Point*>(o)->SetUserDefinePoint(6, 12, 0.6, 30); }},
        {121, {}}, {180, {}}, {122, {}}, {181, {}},
        {130, [](CGeometryObject* o) { o->m_ptPoints[1] = QPoint(4000, 2500); }},
        {133, [](CGeometryObject* o) {
             o->m_ptPoints[0] = QPoint(0, 2500);
             o->m_ptPoints[1] = QPoint(3500, 0);
         }},
        {131, {}},
        {134, axisAt(QPoint(0, 1000), 0)},
        {134, axisAt(QPoint(1000, 4000), 90)},
        {134, axisAt(QPoint(4000, 1000), 180)},
        {134, axisAt(QPoint(3000, 0), 240)},
        {140, {}}, {141, {}}, {150, {}}, {151, [](CGeometryObject* o) {
             // Three quarters of the circle about (1000, 1000).
             o->m_ptPoints[0] = QPoint(0, 1000);
             o->m_ptPoints[1] = QPoint(1000, 2000);
             o->m_ptPoints[2] = QPoint(1707, 293);
         }},
        {152, {}}, {153, {}}, {154, {}}, {155, {}},
        {161, [](CGeometryObject* o) {
             // A loop drawn free-hand, crossing itself near its start.
             auto* curve = static_cast<CDrawObject_Basic_Curve*>(o);
             curve->InitPt1();
             for (int i = 1; i <= 120; ++i) {
                 // A full turn takes 100 steps, so the last 20 run on into a second one. The drift
                 // of 300 * t shifts that part to the right, and x and y are measured from the
                 // start, not from the previous step.
                 const double t = i / 100.0 * DX_2PI;
                 curve->InitingPos(DXRoundToInt(2000 * std::sin(t) + 300 * t), DXRoundToInt(1500 * (1 - std::cos(t))));
             }
             curve->Init2();
         }},
    };
    return figures;
}

} // namespace

class tst_FigureSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_f.reset(new ShapeFixture); }
    // Destroys the fixture before the next init() builds one. With reset(new ...) alone, the old
    // fixture's destructor would run Install(nullptr) after the new dialogs had installed
    // themselves.
    void cleanup() { m_f.reset(); }
    void sheet_data();
    void sheet();
    void gridStripStaysEmpty();
    void sineWithoutPeriodIsItsBaseLine();

private:
    QImage draw(const QVector<CGeometryObject*>& objects, QSize size);
    // Owns the placed figures; pointers from place() are valid only until cleanup().
    std::unique_ptr<ShapeFixture> m_f;
};

void tst_FigureSheets::initTestCase()
{
    const QString serif = TestFonts::serif();
    // A skip here skips all tests of the class, since the pixels of drawn text depend on the font.
    if (serif.isEmpty())
        QSKIP("fonts-liberation2 is not installed");
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
}

QImage tst_FigureSheets::draw(const QVector<CGeometryObject*>& objects, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the tests count whatever is not white as drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Moves the device position of page point (0, 0) to pixel (0, 0); lookups in the image have to
    // subtract the same offset.
    painter.translate(-m_f->device(QPoint(0, 0)));
    for (CGeometryObject* object : objects)
        object->Draw(painter);
    return image;
}

void tst_FigureSheets::sheet_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

void tst_FigureSheets::sheet()
{
    QFETCH(double, zoom);
    m_f->root->m_dZoom = zoom;
    m_f->dialogs.m_nSides = 6;
    const QVector<SheetFigure>& figures = sheetFigures();
    QVector<CGeometryObject*> objects;
    for (int i = 0; i < figures.size(); ++i) {
        // Fills row by row: index 9 gives column 1, row 1, so cell (5000, 5000) and a figure at
        // (5500, 5500).
        const QPoint cell((i % kColumns) * kCell, (i / kColumns) * kCell);
        CGeometryObject* object = m_f->place(figures[i].id, cell.x() + 500, cell.y() + 500);
        QVERIFY(object);
        object->m_propLine.m_nWidth = 35;
        object->m_propFill.m_nKind = 1;
        object->m_propFill.m_nColor = 0xffc8dcf0;
        // Runs after the line and fill are set, so an entry could override them. Calling an empty
        // std::function would throw.
        if (figures[i].set)
            figures[i].set(object);
        if (auto* circle = dynamic_cast<CDrawObject_Basic_Circle*>(object)) {
            circle->m_propFill2.m_nKind = 1;
            circle->m_propFill2.m_nColor = 0xfff0dcb4;
        }
        if (auto* ellipse = dynamic_cast<CDrawObject_Basic_Ellipse*>(object)) {
            ellipse->m_propFill2.m_nKind = 1;
            ellipse->m_propFill2.m_nColor = 0xfff0dcb4;
            ellipse->m_propArcLine.m_nStyle = 2;
        }
        objects << object;
    }
    // Rounds up so that a partly filled last row counts: 39 figures give 46 / 8 = 5 rows.
    const int rows = (figures.size() + kColumns - 1) / kColumns;
    const int side = int(m_f->root->MMToPixel(kCell));
    const QImage shot = draw(objects, QSize(kColumns * side, rows * side));

    // Each cell shows its figure.
    for (int i = 0; i < figures.size(); ++i) {
        const QRect r((i % kColumns) * side, (i / kColumns) * side, side, side);
        // Samples every second pixel both ways. This runs before the picture comparison, so a
        // blank figure is reported by index and id.
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); y += 2)
            for (int x = r.left(); x <= r.right(); x += 2)
                ink += shot.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY2(ink > 20, qPrintable(QStringLiteral("figure %1 (%2) drew nothing").arg(i).arg(figures[i].id)));
    }

    const QString name = QStringLiteral("figures_%1.png").arg(int(zoom * 100));
    const QString mismatch = ReferenceImage::Mismatch(shot, QFINDTESTDATA(QStringLiteral("data/") + name), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_FigureSheets::gridStripStaysEmpty()
{
    auto* grid = static_cast<CDrawObject_Basic_Grid_FixUnit*>(m_f->place(109, 1000, 1000));
    grid->SetGridFixUnit(42, 20, 5, 5);
    grid->m_propFill.m_nKind = 1;
    grid->m_propFill.m_nColor = 0xff0000ff;
    const QImage shot = draw({grid}, QSize(200, 120));
    // Takes page coordinates and returns the pixel that draw() put there.
    auto at = [&](int x, int y) { return shot.pixel(m_f->device(QPoint(x, y)) - m_f->device(QPoint(0, 0))); };
    // Inside a cell the fill shows, in the 2 mm strip past the 8th column
    // nothing does.
    QCOMPARE(at(1000 + 250, 1000 + 250), qRgb(0, 0, 255));
    // Eight columns of 5 mm end at 4000 and the frame at 4200, so 4100 is mid-strip. Both heights
    // lie on row boundaries (1000 = 2 * 500, 1500 = 3 * 500), where a row line running too far
    // would show.
    QCOMPARE(at(1000 + 4100, 1000 + 1000), qRgb(255, 255, 255));
    QCOMPARE(at(1000 + 4100, 1000 + 1500), qRgb(255, 255, 255));
}

void tst_FigureSheets::sineWithoutPeriodIsItsBaseLine()
{
    CGeometryObject* sine = m_f->place(155, 1000, 1000);
    // The crest straight above the start gives no period.
    sine->m_ptPoints[2] = QPoint(0, 0);
    sine->m_propLine.m_nWidth = 50;
    const QImage shot = draw({sine}, QSize(200, 120));
    const int y = m_f->device(QPoint(0, 1000 + 1000)).y() - m_f->device(QPoint(0, 0)).y();
    int drawn = 0;
    // Counts dark pixels along the base line's row. A wave would only cross this row in places,
    // while a straight line fills it for its whole length of 4000.
    for (int x = 0; x < shot.width(); ++x)
        drawn += qGray(shot.pixel(x, y)) < 128;
    const int length = int(m_f->root->MMToPixel(4000));
    // Two pixels of slack cover rounding at the line's ends.
    QVERIFY2(std::abs(drawn - length) <= 2, qPrintable(QString::number(drawn)));
}

QTEST_MAIN(tst_FigureSheets)
#include "tst_figuresheets.moc"
