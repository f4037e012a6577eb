/*
 * Checks painting helpers in two ways: by fixed facts about points, pixels and regions, and by
 * painting one scene twice, through plain QPainter calls and through the helpers, and comparing
 * the two images whole. The randomised tests seed std::mt19937 from the numbers of their data row,
 * so a failing row draws the same shapes again when rerun. Data slots pass plain integers that the
 * test bodies switch on, so a list of row names and the matching switch must keep the same order.
 * Small helpers at the top make white images, open painters and read paths back as points. The
 * later tests leave pixels mostly aside and compare arcs walked in whole x steps point by point.
 */
#include "foundation/dxpainter.h"
#include "foundation/dxshowncurves.h"
#include "foundation/ellipticarc.h"
#include "foundation/geometryhelpers.h"

#include "testfonts.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

#include <cmath>
#include <functional>
#include <random>
#include <limits>
#include <vector>

namespace {

// The image starts opaque white, gray 255, so dark() holds only where something was painted
// afterwards.
QImage blank(int w = 120, int h = 120)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// A position outside the image counts as not dark, which lets darkNear() probe across an edge
// without a check of its own. The threshold also takes pure colours for dark: qGray gives 87 for
// full red and 39 for full blue.
bool dark(const QImage &image, int x, int y)
{
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
}

// Any dark pixel within radius of (x, y).
bool darkNear(const QImage &image, int x, int y, int radius = 1)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dark(image, x + dx, y + dy))
                return true;
    return false;
}

// Scans the whole image, so a result of 0 proves that a call painted nothing anywhere, and an
// exact count proves an area.
int darkCount(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += dark(image, x, y) ? 1 : 0;
    return n;
}

// Begins a painter with a black 3-pixel pen and no antialiasing.
void beginPlain(QPainter &g, QImage &image)
{
    // The painter must be idle here, since QPainter::begin fails on an active one; tests that
    // reuse one painter call end() first. begin also resets pen, brush and transform, so nothing
    // carries over from the image before. The 3-pixel pen reaches one pixel to either side of its
    // centre line.
    g.begin(&image);
    g.setPen(QPen(Qt::black, 3));
    g.setBrush(Qt::NoBrush);
}

// Antialiased drawing on image made white.
void beginAntialiased(QPainter &g, QImage &image)
{
    // The image is wiped before the painter opens on it. Tests reuse the same two images for many
    // rounds, so without this fill the pixels of an earlier round would mix into the next
    // comparison.
    image.fill(Qt::white);
    g.begin(&image);
    g.setRenderHint(QPainter::Antialiasing);
}

// A pentagram: its centre lies inside under the winding rule only.
const QPoint kStar[5] = {QPoint(60, 5), QPoint(95, 110), QPoint(5, 40), QPoint(115, 40), QPoint(25, 110)};
// The outline runs round this point twice. Two is even, which leaves the point out under the
// odd-even rule, and not zero, which takes it in under the winding rule; the point therefore tells
// the two rules apart.
const QPoint kStarCentre(60, 60);

// Keeps the order of the path's elements, so a comparison with a list checks which piece was added
// first as well as where it starts. Coordinates are rounded to whole points.
QList<QPoint> subpathStarts(const QPainterPath &path)
{
    QList<QPoint> starts;
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).isMoveTo())
            starts << QPointF(path.elementAt(i)).toPoint();
    return starts;
}

// Last point of the subpath that begins at element index first.
QPoint subpathEnd(const QPainterPath &path, int first)
{
    // The search begins one past first because that element is itself a moveTo and would end the
    // loop at once. The result is the element before the next moveTo, or the path's last one; a
    // lone moveTo gives back its own point.
    int i = first + 1;
    while (i < path.elementCount() && !path.elementAt(i).isMoveTo())
        ++i;
    return QPointF(path.elementAt(i - 1)).toPoint();
}

// Counts straight segments only: the moveTo that opens a subpath is not a line, so a piece of 66
// elements counts 65.
int lineCount(const QPainterPath &path)
{
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        n += path.elementAt(i).isLineTo() ? 1 : 0;
    return n;
}

// Rows "<kind>, <frame>" of columns frame and kind, for every frame and kind.
void addFrameKindRows(std::initializer_list<const char *> frames, std::initializer_list<const char *> kinds)
{
    // The numbers stored in a row are positions in the two lists. The tests switch on them, so
    // inserting or reordering a name changes what the rows after it draw, while their labels still
    // look right.
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("kind");
    int f = 0;
    for (const char *frame : frames) {
        int k = 0;
        for (const char *kind : kinds)
            QTest::addRow("%s, %s", kind, frame) << f << k++;
        ++f;
    }
}

// Given by two corner points, both of which QRect counts as inside: width() is 200 and height()
// 100, although the corners are 199 and 99 apart. The expected points of the arc tests all follow
// from this centre and these semi-axes.
const QRect kArcRect(QPoint(0, 0), QPoint(199, 99)); // a = 100, b = 50, centre (100, 50)

// A widget whose paint is given: painted through QWidget::render, its
// painter writes the target at an offset and shows only the region asked.
class CPaintedWidget : public QWidget
{
public:
    // The callable is kept by value, but whatever it captured by reference must outlive the
    // widget. The tests meet this by making the widget a local next to the captured variables.
    explicit CPaintedWidget(std::function<void(QPainter &)> paint) : m_paint(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        // QWidget::render leads to this event and redirects a painter opened on the widget to
        // render's target, with its offset and region already in force. The painter closes when
        // the event returns.
        QPainter g(this);
        m_paint(g);
    }

private:
    std::function<void(QPainter &)> m_paint;
};

} // namespace

// The fixture for Qt Test, which calls the private slots in turn. A slot named with _data fills a
// table, and the slot of the same name without it runs once per row of that table. The fixture has
// no fields, so what a test needs it builds itself or fetches from its row.
class tst_Painting : public QObject
{
    Q_OBJECT

private slots:
    void painterAngle_data();
    void painterAngle();
    void drawArcRunsClockwise();
    void drawPieFillsItsQuadrant();
    void pathArcs();
    void bezierChainCounts_data();
    void bezierChainCounts();
    void bezierChainWithoutMove_data();
    void bezierChainWithoutMove();
    void bezierOutlineList();
    void strokedBezierLeavesPenAndNoFill();
    void curveTriples();
    void lines();
    void polygonsAndFillRules();
    void ellipseFill();
    void textPlacement();
    void rotateToDirection_data();
    void rotateToDirection();
    void regionsFromRectangles();
    void combineRegions_data();
    void combineRegions();
    void regionFillRules();
    void regionWindowKeepsWhatItShows_data();
    void regionWindowKeepsWhatItShows();
    void fillRegionPaints();
    void shownDrawingKeepsEveryPixel_data();
    void shownDrawingKeepsEveryPixel();
    void shapesNearQtsCoordinateLimit_data();
    void shapesNearQtsCoordinateLimit();
    void shapesBesideTheShownPixelsDrawAsQt_data();
    void shapesBesideTheShownPixelsDrawAsQt();
    void pieAndArcDrawAsQt_data();
    void pieAndArcDrawAsQt();
    void shownCurvesKeepEveryPixel_data();
    void shownCurvesKeepEveryPixel();
    void markStampsKeepEveryPixel_data();
    void markStampsKeepEveryPixel();
    void hatchOverOpaqueBackgroundKeepsEveryPixel_data();
    void hatchOverOpaqueBackgroundKeepsEveryPixel();
    void pathBuilders();
    void smallOperations();
    void ellipseArcAngle_data();
    void ellipseArcAngle();

    // From here on the slots check angle arithmetic and the arcs walked in whole steps along x.
    void degreeHelpers();
    void quadrant_data();
    void quadrant();
    void startPoint_data();
    void startPoint();
    void arcOnePiece();
    void arcPieces_data();
    void arcPieces();
    void arcWholeEllipseWhateverTheStart();
    void arcDrawsTheEllipse();
    void degenerateArcsAreEmpty_data();
    void degenerateArcsAreEmpty();
    void standaloneWalks();
};

void tst_Painting::painterAngle_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("sixteenths");
    // Degrees run clockwise and Qt's sixteenths counter-clockwise, hence the change of sign. The
    // expected number is degrees * 16 + 0.5 with its fraction cut off, then negated: 90 gives
    // 1440.5, 1440 and -1440.
    QTest::newRow("90") << 90.0 << -1440;
    QTest::newRow("45") << 45.0 << -720;
    // The cut goes towards zero, so negative angles round differently from positive ones: -10.3 *
    // 16 + 0.5 is -164.3, cut to -164 and negated to 164, where rounding to nearest would give
    // 165.
    QTest::newRow("-10.3 truncates after +0.5") << -10.3 << 164;
    QTest::newRow("0.03 rounds down") << 0.03 << 0;
    QTest::newRow("0.04 rounds up") << 0.04 << -1;
    QTest::newRow("360") << 360.0 << -5760;
    // Converting NaN to an integer has no defined result in C++, so the row pins 0 as the answer.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void tst_Painting::painterAngle()
{
    QFETCH(double, degrees);
    QFETCH(int, sixteenths);
    QCOMPARE(DxQtCorrect_PainterAngle(degrees), sixteenths);
}

void tst_Painting::drawArcRunsClockwise()
{
    // Start 90 and sweep 45, clockwise on the screen: from the bottom of
    // the circle to its lower left.
    QImage image = blank();
    QPainter g;
    beginPlain(g, image);
    // The box gives a circle with centre (60, 60) and radius 50. Since y grows downwards, 90
    // degrees clockwise from the right end is the bottom, and the arc ends at 135 degrees.
    DxQtCorrect_Painter_drawArc(g, 10, 10, 100, 100, 90, 45);
    g.end();
    QVERIFY(darkNear(image, 60, 109));                  // bottom
    // The middle of the sweep: 60 + 50 * cos(112.5) is 40.9 and 60 + 50 * sin(112.5) is 106.2.
    // Checking it as well as the two ends shows that the arc takes the short way between them.
    QVERIFY(darkNear(image, 41, 106));                  // 112.5 degrees clockwise
    QVERIFY(darkNear(image, 25, 95, 2));                // 135 degrees clockwise
    QVERIFY(!darkNear(image, 60, 10, 3));               // top
    QVERIFY(!darkNear(image, 109, 60, 3));              // right
    QVERIFY(!darkNear(image, 95, 95, 3));               // lower right: the other way round
    // The overload taking a QRectF must paint exactly the pixels of the one taking numbers. Both
    // images start white under the same pen, so they can be compared whole.
    QImage floating = blank();
    beginPlain(g, floating);
    DxQtCorrect_Painter_drawArc(g, QRectF(10, 10, 100, 100), 90, 45);
    g.end();
    QCOMPARE(floating, image);
}

void tst_Painting::drawPieFillsItsQuadrant()
{
    QImage image = blank();
    QPainter g;
    beginPlain(g, image);
    g.setBrush(Qt::black);
    DxQtCorrect_Painter_drawPie(g, 10.0, 10.0, 100.0, 100.0, 0, 90); // +x round to the bottom
    g.end();
    // One sample for each quadrant about the centre (60, 60). Each lies 20 pixels from both axes,
    // clear of the 3-pixel pen that runs along the pie's two radii, so the samples see the fill
    // alone.
    QVERIFY(dark(image, 80, 80));
    QVERIFY(!dark(image, 80, 40));
    QVERIFY(!dark(image, 40, 80));
    QVERIFY(!dark(image, 40, 40));
}

void tst_Painting::pathArcs()
{
    QPainterPath path;
    // On an empty path the arc opens with a moveTo to its own start, the right end of the box,
    // instead of a line from the origin.
    DxQtCorrect_Path_arcTo(path, 0, 0, 100, 100, 0, 90);
    QCOMPARE(path.elementAt(0).type, QPainterPath::MoveToElement);
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(100, 50));
    // The end is compared with a tolerance because it comes out of trigonometry and curve
    // arithmetic, not out of whole numbers.
    QVERIFY((path.currentPosition() - QPointF(50, 100)).manhattanLength() < 1e-6); // clockwise to the bottom

    QPainterPath joined;
    joined.moveTo(0, 0);
    // This form keeps the current point and joins it to the arc's start by a line: from (0, 0) to
    // the bottom (50, 100), then clockwise to the left end (0, 50).
    DxQtCorrect_Path_arcToNoMoveTo(joined, 0, 0, 100, 100, 90, 90);
    QCOMPARE(joined.elementAt(1).type, QPainterPath::LineToElement); // joined from the current point
    QVERIFY((QPointF(joined.elementAt(1)) - QPointF(50, 100)).manhattanLength() < 1e-6);
    QVERIFY((joined.currentPosition() - QPointF(0, 50)).manhattanLength() < 1e-6);
}

void tst_Painting::bezierChainCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("segments");
    // -1 means that the path stays without any element, not even a moveTo. That differs from 0
    // segments, where the start point is still recorded.
    QTest::newRow("0") << 0 << -1;
    QTest::newRow("1: start only") << 1 << 0;
    QTest::newRow("3: no full segment") << 3 << 0;
    // From one point up, the number of segments is (count - 1) / 3 without remainder: one start,
    // then two controls and an end for each segment. Of 8 points, 7 make two segments and one is
    // left over.
    QTest::newRow("4") << 4 << 1;
    QTest::newRow("7") << 7 << 2;
    QTest::newRow("8: one spare") << 8 << 2;
    QTest::newRow("9: two spare") << 9 << 2;
    QTest::newRow("10") << 10 << 3;
}

void tst_Painting::bezierChainCounts()
{
    QFETCH(int, count);
    QFETCH(int, segments);
    // With a count of 0 the vector is empty and data() may be null, so that row also checks that
    // the builders read nothing through the pointer.
    std::vector<QPoint> pts; // exactly count points: reading past them is caught
    for (int i = 0; i < count; ++i)
        pts.push_back(QPoint(10 * i, (i % 3) * 7));
    using Builder = void (*)(QPainterPath &, const QPoint *, long);
    // The function type picks, for names that have several overloads, the one taking a path,
    // points and a count. One loop can then hold all four builders to the same result.
    const Builder builders[] = {DxQtCorrect_Path_AddBezier, DxQtCorrect_Path_AddBeziers, DxQtCorrect_Path_AddCurve,
                                DxQtCorrect_Path_PolyBezier};
    for (Builder build : builders) {
        QPainterPath path;
        build(path, pts.data(), count);
        // QPainterPath stores a cubic as three elements, a curveTo and two data elements. With the
        // opening moveTo, 7 points give 1 + 3 * 2 = 7 elements.
        QCOMPARE(path.elementCount(), segments < 0 ? 0 : 1 + 3 * segments);
        if (segments > 0)
            QCOMPARE(path.currentPosition(), QPointF(pts[3 * segments]));
    }
    QPainterPath path;
    DxQtCorrect_PolyBezier(path, pts.data(), count);
    QCOMPARE(path.elementCount(), segments < 0 ? 0 : 1 + 3 * segments);
}

void tst_Painting::bezierChainWithoutMove_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("first");
    // A count divisible by three is read as triples of control, control and end, beginning with
    // p0. With any other count p0 is taken for a start point and skipped: 7 points use p1 to p6,
    // and 5 points use p1 to p3 and leave p4 over.
    QTest::newRow("3: from p0") << 3 << 1 << 0;
    QTest::newRow("6: from p0") << 6 << 2 << 0;
    QTest::newRow("7: from p1") << 7 << 2 << 1;
    QTest::newRow("8: from p1, one spare") << 8 << 2 << 1;
    QTest::newRow("5: from p1, one spare") << 5 << 1 << 1;
    QTest::newRow("2: nothing") << 2 << 0 << 1;
    QTest::newRow("0: nothing") << 0 << 0 << 0;
}

void tst_Painting::bezierChainWithoutMove()
{
    QFETCH(int, count);
    QFETCH(int, segments);
    QFETCH(int, first);
    std::vector<QPoint> pts;
    for (int i = 0; i < count; ++i)
        pts.push_back(QPoint(5 + 10 * i, 3 * i));
    QPainterPath path;
    // Supplies the current point that the chain continues from. It differs from all of pts, so the
    // test can tell a curve joined to it from one that brought its own start.
    path.moveTo(-5, -5);
    DxQtCorrect_Path_AddBezierNoMoveto(path, pts.data(), count);
    QCOMPARE(path.elementCount(), 1 + 3 * segments);
    if (segments > 0) {
        QCOMPARE(path.elementAt(1).type, QPainterPath::CurveToElement);
        QCOMPARE(QPointF(path.elementAt(1)), QPointF(pts[first]));
        // The last end point used: with 7 points, first is 1 and segments 2, so the index is 1 + 6
        // - 1 = 6. Spare points after it must not become the current position.
        QCOMPARE(path.currentPosition(), QPointF(pts[first + 3 * segments - 1]));
    }
}

void tst_Painting::bezierOutlineList()
{
    const QPoint pts[] = {QPoint(0, 0), QPoint(10, 0), QPoint(20, 10), QPoint(30, 10), QPoint(40, 0), QPoint(50, 0)};
    QList<QPoint> outline;
    QPainterPath path;
    DxQtCorrect_Path_PolyBezier(outline, path, pts, 6); // one segment and two spare points
    // The list takes the controls and the end of the segment but not its start, and the two spare
    // points stay out of it just as they stay out of the path.
    QCOMPARE(outline, (QList<QPoint>{pts[1], pts[2], pts[3]}));
    // Emptied so that the second call, with exactly four points, is judged by its own output.
    outline.clear();
    QPainterPath full;
    DxQtCorrect_Path_PolyBezier(outline, full, pts, 4);
    QCOMPARE(outline, (QList<QPoint>{pts[1], pts[2], pts[3]}));
}

void tst_Painting::strokedBezierLeavesPenAndNoFill()
{
    // A closed loop: the stroke draws its rim and leaves the inside empty.
    const QPoint loop[] = {QPoint(20, 60), QPoint(20, -10), QPoint(100, -10), QPoint(100, 60),
                           QPoint(100, 130), QPoint(20, 130), QPoint(20, 60)};
    QImage image = blank();
    QPainter g;
    beginPlain(g, image);
    // A black brush is set on purpose: if the call filled the loop with the painter's brush, the
    // pixel at (60, 60) would not stay white.
    g.setBrush(Qt::black);
    const QPen red(Qt::red, 2);
    DxQtCorrect_Painter_DrawBeziers(g, red, loop, 7);
    // The pen passed in stays on the painter after the call, so code that draws next with the same
    // painter draws with that pen.
    QCOMPARE(g.pen(), red);
    const QPen blue(Qt::blue, 4);
    // The overload taking eight numbers. All four points lie on y = 0, so the curve is a straight
    // run along the top edge, well above the red loop.
    DxQtCorrect_Painter_DrawBeziers(g, blue, 0, 0, 10, 0, 20, 0, 30, 0);
    QCOMPARE(g.pen(), blue);
    g.end();
    QCOMPARE(image.pixelColor(60, 60), QColor(Qt::white));
    // Without antialiasing a pen 2 pixels wide has no middle pixel and may settle on either side
    // of its line, so both columns are accepted.
    QVERIFY(image.pixelColor(20, 60) == QColor(Qt::red) || image.pixelColor(21, 60) == QColor(Qt::red));
    QVERIFY(image.pixelColor(15, 0) == QColor(Qt::blue));
}

void tst_Painting::curveTriples()
{
    // p0 is start and first control point; triples are (control, control, end).
    const QVector<QPointF> pts = {QPointF(10, 10), QPointF(40, 10), QPointF(60, 20),
                                  QPointF(60, 50), QPointF(60, 80), QPointF(100, 100)};
    QImage image = blank();
    QPainter g;
    beginPlain(g, image);
    const QPen pen(Qt::black, 3);
    // Six points give two curves. p0, p1 and p2 form the first triple, with p0 also the start; p3,
    // p4 and p5 form the second, which begins at (60, 20) where the first ended.
    DxQtCorrect_Painter_StrokeCurve(g, pen, pts, 0);
    g.end();
    QVERIFY(darkNear(image, 10, 10));   // start
    QVERIFY(darkNear(image, 60, 20));   // end of the first triple
    QVERIFY(darkNear(image, 100, 100)); // end of the second
    QVERIFY(!darkNear(image, 60, 80, 2)); // a control point, off the curve

    // Fewer than three points hold no complete triple. The image must stay white although both pen
    // and brush are black, which rules out a stray line, dot or fill.
    QImage none = blank();
    beginPlain(g, none);
    g.setBrush(Qt::black);
    DxQtCorrect_Painter_DrawCurve(g, {QPointF(10, 10), QPointF(90, 90)}, 2); // start only
    DxQtCorrect_Painter_StrokeCurve(g, pen, {}, 0);
    g.end();
    QCOMPARE(darkCount(none), 0);
}

void tst_Painting::lines()
{
    const QPoint pts[] = {QPoint(10, 10), QPoint(90, 10), QPoint(90, 90)};
    QImage image = blank();
    QPainter g;
    beginPlain(g, image);
    DxQtCorrect_Painter_drawLines(g, pts, 3);
    g.end();
    QVERIFY(dark(image, 50, 10));
    QVERIFY(dark(image, 90, 50));
    // (50, 50) is the middle of the line from (90, 90) back to (10, 10), the line that would be
    // there if the points were drawn as a closed polygon.
    QVERIFY(!darkNear(image, 50, 50, 2)); // no closing segment

    QImage vectorForm = blank();
    beginPlain(g, vectorForm);
    DxQtCorrect_Painter_drawLines(g, QVector<QPoint>{pts[0], pts[1], pts[2]});
    g.end();
    QCOMPARE(vectorForm, image);

    QImage single = blank();
    beginPlain(g, single);
    // A single point makes no line, and a null pointer is turned down even though the count beside
    // it says 3.
    DxQtCorrect_Painter_drawLines(g, pts, 1);
    DxQtCorrect_Painter_drawLines(g, nullptr, 3);
    g.end();
    QCOMPARE(darkCount(single), 0);
}

void tst_Painting::polygonsAndFillRules()
{
    QPainter g;
    QImage oddEven = blank();
    beginPlain(g, oddEven);
    // Without a pen the dark pixels come from the fill alone; otherwise the star's edges crossing
    // near the centre could blur the result.
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    // No rule is passed here, and the centre staying white shows that the default is odd-even.
    DxQtCorrect_Painter_FillPolygon(g, kStar, 5);
    g.end();
    QVERIFY(!dark(oddEven, kStarCentre.x(), kStarCentre.y()));
    QVERIFY(dark(oddEven, 60, 20)); // a point of the star

    QImage floating = blank();
    beginPlain(g, floating);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    std::vector<QPointF> starF(kStar, kStar + 5);
    DxQtCorrect_Painter_FillPolygon(g, starF.data(), 5);
    g.end();
    QVERIFY(!dark(floating, kStarCentre.x(), kStarCentre.y()));
    QVERIFY(dark(floating, 60, 20));

    QImage winding = blank();
    beginPlain(g, winding);
    g.setPen(Qt::NoPen);
    QBrush brush(Qt::black);
    // This overload takes the brush and the rule as arguments. The brush remains set on the
    // painter afterwards, which the next line pins down.
    DxQtCorrect_Painter_FillPolygon(g, brush, kStar, 5, Qt::WindingFill);
    QCOMPARE(g.brush(), brush);
    g.end();
    QVERIFY(dark(winding, kStarCentre.x(), kStarCentre.y()));

    QImage outline = blank();
    beginPlain(g, outline);
    g.setBrush(Qt::black);
    const QPoint square[] = {QPoint(20, 20), QPoint(100, 20), QPoint(100, 100), QPoint(20, 100)};
    // Draws the outline alone and does so by switching the painter's brush off. The brush stays
    // off after the call, so a caller that fills something next must set its brush again, as this
    // test does before the floating point form.
    DxQtCorrect_Painter_DrawPolygon(g, square, 4);
    QCOMPARE(g.brush().style(), Qt::NoBrush);
    g.setBrush(Qt::black);
    const QPointF squareF[] = {QPointF(30, 30), QPointF(90, 30), QPointF(90, 90), QPointF(30, 90)};
    DxQtCorrect_Painter_DrawPolygon(g, squareF, 4);
    QCOMPARE(g.brush().style(), Qt::NoBrush);
    DxQtCorrect_Painter_FillPolygon(g, square, 0); // nothing to draw
    g.end();
    // This side runs from the last point (20, 100) back to the first (20, 20). No two neighbouring
    // points in the array give it, so it shows that the polygon was closed.
    QVERIFY(dark(outline, 20, 60));  // closed outline
    QVERIFY(dark(outline, 60, 100));
    QVERIFY(!dark(outline, 60, 60)); // not filled
}

void tst_Painting::ellipseFill()
{
    QImage image = blank();
    QPainter g;
    beginPlain(g, image);
    QBrush brush(Qt::black);
    DxQtCorrect_Painter_FillEllipse(g, brush, 10, 10, 100, 60);
    // The brush handed to the call is left on the painter. The numbers are x, y, width and height,
    // which puts the centre sampled below at (60, 40).
    QCOMPARE(g.brush(), brush);
    g.end();
    QVERIFY(dark(image, 60, 40));
    QVERIFY(!dark(image, 12, 12)); // the rectangle's corner is outside
}

void tst_Painting::textPlacement()
{
    // The expected positions need a real font with known shapes, so the test is skipped where none
    // is found.
    const QString family = TestFonts::latin();
    if (family.isEmpty())
        QSKIP("fonts-dejavu-core is not installed");
    QFont font(family);
    font.setPixelSize(20);
    const auto draw = [&](Qt::Alignment align) {
        QImage image = blank(200, 120);
        QPainter g(&image);
        g.setFont(font);
        g.setPen(Qt::black);
        // The point (100, 60) is an anchor, not a corner: the text is centred on x = 100 although
        // the option says left. With AlignTop it stands above y = 60, without it the text hangs
        // below.
        DxQtCorrect_Painter_drawText(g, 100, 60, QStringLiteral("HHHH"), QTextOption(align));
        return image;
    };
    const auto inkBounds = [](const QImage &image) {
        // A null rectangle united with the first dark pixel gives that pixel alone, so the bounds
        // need no special start. With no ink the rectangle stays null.
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (dark(image, x, y))
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    const QRect standing = inkBounds(draw(Qt::AlignTop | Qt::AlignLeft));
    // Must come before the next check: a null QRect has a bottom of -1, which would pass as being
    // above 60 with no text drawn at all.
    QVERIFY(!standing.isEmpty());
    QVERIFY2(standing.bottom() < 60, qPrintable(QStringLiteral("bottom %1").arg(standing.bottom())));
    // A few pixels are allowed because glyphs carry uneven space on their two sides, so the ink is
    // not centred exactly even when the text is.
    QVERIFY(std::abs(standing.center().x() - 100) <= 3);
    const QRect hanging = inkBounds(draw(Qt::AlignLeft));
    QVERIFY2(hanging.top() >= 60, qPrintable(QStringLiteral("top %1").arg(hanging.top())));
    QVERIFY(std::abs(hanging.center().x() - 100) <= 3);
}

void tst_Painting::rotateToDirection_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::newRow("right") << QPoint(60, 10);
    QTest::newRow("down") << QPoint(10, 60);
    // From (10, 10) this direction is (-30, -40), and the next row's is (-40, 30); both are 50
    // long. They point left, where the arc tangent of dy / dx alone would give the opposite
    // direction.
    QTest::newRow("up left") << QPoint(-20, -30);
    QTest::newRow("down left") << QPoint(-30, 40);
}

void tst_Painting::rotateToDirection()
{
    QFETCH(QPoint, to);
    const QPoint pts[2] = {QPoint(10, 10), to};
    QImage image = blank();
    QPainter g(&image);
    DxQtCorrect_UseRotateTransformDrawMode(g, pts, 2);
    const double len = Distance(pts[0], pts[1]);
    // The transform should put the origin on the first point and lay the x axis along the line to
    // the second. Going the length of that line along x must then arrive at the second point.
    const QPointF reached = g.transform().map(QPointF(len, 0));
    QVERIFY2((reached - QPointF(to)).manhattanLength() < 1e-6,
             qPrintable(QStringLiteral("%1,%2").arg(reached.x()).arg(reached.y())));
    QCOMPARE(g.transform().map(QPointF(0, 0)), QPointF(10, 10));
}

void tst_Painting::regionsFromRectangles()
{
    QRegion r;
    // The corners come in reverse order and are sorted. The right and bottom edges are excluded,
    // so 0 to 10 makes a region 10 wide, not 11.
    DxQtCorrect_CreateRectRgn(r, 10, 20, 0, 0);
    QCOMPARE(r.boundingRect(), QRect(0, 0, 10, 20));
    QCOMPARE(r.rectCount(), 1);
    DxQtCorrect_CreateElliptiQRegion(r, 100, 60, 0, 0);
    QVERIFY(QRect(0, 0, 100, 60).contains(r.boundingRect()));
    QVERIFY(r.boundingRect().width() >= 98 && r.boundingRect().height() >= 58);
    QVERIFY(r.contains(QPoint(50, 30)));
    QVERIFY(!r.contains(QPoint(2, 2)));
    // The ellipse QRegion makes of a box, and a region that stays usable
    // for a box far beyond any page.
    for (const QRect box : {QRect(0, 0, 100, 60), QRect(-7, 3, 1, 1), QRect(5, 5, 2000, 30)}) {
        // The far corner is left + width, because QRect::right() is one less than that and would
        // make the ellipse a pixel too small.
        DxQtCorrect_CreateElliptiQRegion(r, box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
        QCOMPARE(r, QRegion(box, QRegion::Ellipse));
    }
    DxQtCorrect_CreateElliptiQRegion(r, -1000000000, -1000000000, 1000000000, 1000000000);
    QVERIFY(r.contains(QPoint(0, 0)));
    // Taking away a small square must leave something, which shows that the huge ellipse was not
    // reduced to a scrap about the origin.
    QVERIFY(!(r - QRegion(0, 0, 10, 10)).isEmpty());
    // A polygon taller than the scanner takes is filled where a page shows.
    const QPoint tall[] = {{0, -300000}, {200000, 1}, {3, 300000}};
    DxQtCorrect_CreatePolygonRgn(r, tall, 3, 0);
    // The left edge runs from (0, -300000) to (3, 300000) and so crosses y = 0 at x = 1.5. (10, 0)
    // lies just inside it and (-10, 0) just outside.
    QVERIFY(r.contains(QPoint(10, 0)));
    QVERIFY(!r.contains(QPoint(-10, 0)));
}

void tst_Painting::combineRegions_data()
{
    QTest::addColumn<long>("mode");
    QTest::addColumn<QRegion>("expected");
    // a covers columns 0 to 9 and b columns 5 to 14. Their common part is columns 5 to 9, and each
    // mode gives a different set, so no two modes can be mistaken for one another.
    const QRegion a(0, 0, 10, 10), b(5, 0, 10, 10);
    QTest::newRow("intersect") << 0L << QRegion(5, 0, 5, 10);
    QTest::newRow("subtract") << 1L << QRegion(0, 0, 5, 10);
    QTest::newRow("unite") << 2L << QRegion(0, 0, 15, 10);
    QTest::newRow("xor") << 3L << QRegion(0, 0, 5, 10).united(QRegion(10, 0, 5, 10));
    QTest::newRow("4 leaves it") << 4L << a;
    QTest::newRow("-1 leaves it") << -1L << a;
}

void tst_Painting::combineRegions()
{
    QFETCH(long, mode);
    QFETCH(QRegion, expected);
    QRegion a(0, 0, 10, 10);
    const QRegion b(5, 0, 10, 10);
    DxQtCorrect_CombineRgn(&a, &b, mode);
    QCOMPARE(a, expected);
    // A null on either side must leave the target as the first call made it. Comparing with
    // expected once more also shows that the mode was not applied a second time.
    DxQtCorrect_CombineRgn(nullptr, &b, mode);
    DxQtCorrect_CombineRgn(&a, nullptr, mode);
    QCOMPARE(a, expected);
}

// A region built inside a window is exactly the part of the whole region
// that lies in it, for every kind of region a vessel builds and both fill
// rules, windows cutting any edge included; a window ends with its scope.
void tst_Painting::regionWindowKeepsWhatItShows_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QRect>("window");
    // Windows over the shapes' rows but beside them, and columns that steep
    // edges cross on their way down, too.
    const QRect windows[] = {QRect(-40, -40, 400, 400), QRect(17, 23, 41, 29), QRect(60, -5, 3, 200),
                             QRect(-10, 44, 300, 1), QRect(200, 200, 10, 10), QRect(-300, -20, 200, 300),
                             QRect(180, 0, 50, 150), QRect(38, -60, 12, 400), QRect(92, 10, 9, 121)};
    // The position of a name is the case number in build(), and the loop below counts to 9 by
    // hand. A new shape needs all three changed together.
    const char *shapes[] = {"star winding", "star odd-even", "slanted quadrilateral", "ellipse", "rectangle",
                            "steep sliver", "path", "steep zigzag winding", "steep zigzag odd-even"};
    for (int s = 0; s < 9; ++s)
        for (const QRect &w : windows)
            QTest::addRow("%s in %d,%d %dx%d", shapes[s], w.x(), w.y(), w.width(), w.height()) << s << w;
}

void tst_Painting::regionWindowKeepsWhatItShows()
{
    QFETCH(int, shape);
    QFETCH(QRect, window);
    const QPoint quad[4] = {QPoint(-30, 70), QPoint(150, -20), QPoint(171, 33), QPoint(-9, 123)};
    const QPoint sliver[3] = {QPoint(61, -3), QPoint(64, 190), QPoint(62, 191)};
    // Edges a few pixels across over many rows, both ways, crossing each
    // other and the windows' sides.
    const QPoint zigzag[8] = {QPoint(30, -50), QPoint(47, 170), QPoint(55, -20), QPoint(41, 140),
                              QPoint(99, 160), QPoint(90, 5),   QPoint(104, -45), QPoint(35, 120)};
    // Builds the same region on each call, so the three results, without a window, inside one and
    // after it, can differ only by the window.
    auto build = [&] {
        QRegion r;
        switch (shape) {
        case 0: DxQtCorrect_CreatePolygonRgn(r, kStar, 5, 0); break;
        // The form that returns its region fills by the odd-even rule, while the form with an
        // output argument and a final 0 fills by winding; regionFillRules() holds both to that.
        case 1: r = DxQtCorrect_CreatePolygonRgn(kStar, 5); break;
        case 2: DxQtCorrect_CreatePolygonRgn(r, quad, 4, 0); break;
        case 3: DxQtCorrect_CreateElliptiQRegion(r, 3, 11, 117, 90); break;
        case 4: DxQtCorrect_CreateRectRgn(r, 55, 9, 12, 71); break;
        case 5: DxQtCorrect_CreatePolygonRgn(r, sliver, 3, 0); break;
        case 7: DxQtCorrect_CreatePolygonRgn(r, zigzag, 8, 0); break;
        case 8: r = DxQtCorrect_CreatePolygonRgn(zigzag, 8); break;
        case 6: {
            QPainterPath path;
            // The ellipse and the rectangle overlap and the ellipse's edges are fractional, so
            // both the fill rule and the rounding to pixels show in the region.
            path.addEllipse(QRectF(20.5, 30.25, 77, 51));
            path.addRect(QRectF(0, 0, 64, 64));
            r = DxQtCorrect_PathToRegion(path);
        }
        }
        return r;
    };
    const QRegion whole = build();
    QRegion inside;
    {
        // The builders take no window argument. Constructing this object is what limits them, and
        // the closing brace, which destroys it, lifts the limit before the last build.
        const DXRegionWindow scope(window);
        inside = build();
    }
    // The exclusive-or of two regions is empty when they cover the same pixels, and otherwise it
    // holds just the pixels that differ.
    QVERIFY2((inside ^ (whole & window)).isEmpty(), "the window changed what lies in it");
    // An empty region is let through first, since QRect::contains is false for an empty rectangle.
    // That happens for windows that miss the shape.
    QVERIFY(inside.boundingRect().isEmpty() || window.contains(inside.boundingRect()));
    QVERIFY((build() ^ whole).isEmpty());
}

void tst_Painting::regionFillRules()
{
    QRegion winding;
    DxQtCorrect_CreatePolygonRgn(winding, kStar, 5, 0);
    QVERIFY(winding.contains(kStarCentre));
    QVERIFY(winding.contains(QPoint(60, 20)));

    const QRegion oddEven = DxQtCorrect_CreatePolygonRgn(kStar, 5);
    QVERIFY(!oddEven.contains(kStarCentre));
    QVERIFY(oddEven.contains(QPoint(60, 20)));

    QList<QPoint> list(kStar, kStar + 5);
    QRegion fromList;
    // A list of points is filled by winding, so it matches the region made from the array with the
    // final 0.
    DxQtCorrect_CreateFromPath(fromList, list);
    QCOMPARE(fromList, winding);

    QPainterPath path;
    DxQtCorrect_Path_AddLines(path, kStar, 5);
    // A QPainterPath starts with the odd-even rule, and the conversion keeps to it: the same five
    // points give the region without the centre.
    QCOMPARE(DxQtCorrect_PathToRegion(path), oddEven);
    QRegion out;
    DxQtCorrect_PathToRegion(path, out);
    QCOMPARE(out, oddEven);
    QRegion viaList;
    QList<QPoint> unused;
    // The list handed in is empty here, and the region follows the path.
    DxQtCorrect_PathToRegion(unused, path, viaList);
    QCOMPARE(viaList, oddEven);
    QPainterPath ignored;
    // The reverse case: the list holds the star and the path is empty. The points come from the
    // list and are filled by winding, not odd-even.
    QCOMPARE(DxQtCorrect_PathToRegion(list, ignored), winding);

    // The region starts out filled so that the check shows the call clearing it. The null pointer
    // is not read although the count beside it is 5.
    QRegion empty(1, 1, 5, 5);
    DxQtCorrect_CreatePolygonRgn(empty, nullptr, 5, 0);
    QVERIFY(empty.isEmpty());
    QVERIFY(DxQtCorrect_CreatePolygonRgn(kStar, 0).isEmpty());
}

void tst_Painting::fillRegionPaints()
{
    QImage image = blank();
    QPainter g(&image);
    const QRegion r = QRegion(10, 10, 40, 40).united(QRegion(70, 70, 20, 20));
    DxQtCorrect_FillRgn(g, QBrush(Qt::black), r);
    g.end();
    QVERIFY(dark(image, 30, 30));
    QVERIFY(dark(image, 80, 80));
    // This point lies between the two squares but inside their common bounding rectangle, so it
    // would be dark if the call filled the bounds instead of the region.
    QVERIFY(!dark(image, 60, 60));
    // The squares do not overlap, so exactly 1600 + 400 = 2000 pixels must be dark. One more would
    // mean an outline or a softened edge.
    QCOMPARE(darkCount(image), 40 * 40 + 20 * 20);
}

void tst_Painting::shownDrawingKeepsEveryPixel_data()
{
    // Six frames by nine kinds give 54 rows. The test switches on the position of these names.
    addFrameKindRows({"whole pixels", "64ths", "fractions", "turned", "turned and clipped", "64ths and clipped"},
                     {"filled polygon", "polygon with a wide pen", "broken line", "ellipse and lines",
                      "hatched polygon", "rounded pen", "curves with a wide pen", "long broken line",
                      "long outline"});
}

void tst_Painting::shownDrawingKeepsEveryPixel()
{
    // Shapes many views tall drawn through the shown calls and through the
    // plain ones: every pixel must agree, whatever the frame, pen or fill.
    QFETCH(int, frame);
    QFETCH(int, kind);
    // There are fewer than 31 kinds, so no two rows share a seed, and each draws its own shapes.
    std::mt19937 random(uint(17 + 31 * frame + kind));
    std::uniform_real_distribution<double> coordinate(-9000, 9000);
    const bool whole = frame == 0 || kind == 0;
    auto point = [&] {
        const QPointF p(coordinate(random), coordinate(random));
        return whole ? QPointF(std::round(p.x()), std::round(p.y())) : p;
    };
    QImage plain(300, 200, QImage::Format_ARGB32_Premultiplied), shown(plain);
    auto begin = [&](QPainter &g, QImage &image) {
        beginAntialiased(g, image);
        switch (frame) {
        case 0: g.translate(130, 90); break;
        case 1:
        // 1/64 more than 130 and 1/64 less than 90. Such offsets are held exactly in binary,
        // unlike 130.3 in the next case.
        case 5: g.translate(130.015625, 89.984375); break;
        case 2: g.translate(130.3, 89.71); break;
        default:
            g.translate(150, 100);
            g.rotate(31.7);
        }
        // The clip is set after the transform and is therefore given in the painter's own
        // coordinates: in frame 4 it is turned together with the shapes.
        if (frame == 4 || frame == 5)
            g.setClipRect(QRectF(-40, -20, 90, 50));
        // This lambda draws from random itself, for the width, the join and the cap. The widths
        // are 1, 3.5, 6, 8.5 or 11. Two calls in a row would get different pens unless the
        // generator is put back between them.
        QPen pen(QColor(20, 40, 160), kind == 0 ? 0 : 1 + 2.5 * (random() % 5));
        pen.setJoinStyle(kind == 5 ? Qt::RoundJoin : random() % 2 ? Qt::MiterJoin : Qt::BevelJoin);
        pen.setCapStyle(kind == 5 ? Qt::RoundCap : random() % 2 ? Qt::SquareCap : Qt::FlatCap);
        g.setPen(kind == 0 ? QPen(Qt::NoPen) : pen);
        g.setBrush(kind == 4   ? QBrush(QColor(200, 30, 60), Qt::Dense4Pattern)
                   : kind >= 6 ? QBrush()
                               : QBrush(QColor(200, 30, 60, 180)));
    };
    for (int round = 0; round < 12; ++round) {
        QPolygonF polygon;
        for (int i = 0, n = 3 + round % 4; i < n; ++i)
            polygon << point();
        if (kind >= 7) {
            // Hundreds of pieces wandering over many views about this one,
            // some short.
            std::uniform_real_distribution<double> step(-400, 400);
            // Dividing by 50 keeps the start within 180 units of the origin, so the outline begins
            // near the view before it wanders off.
            const QPointF start = point() / 50;
            polygon = QPolygonF() << (whole ? QPointF(std::round(start.x()), std::round(start.y())) : start);
            // From 300 pieces in the first round to 1400 in the twelfth.
            for (int i = 0, n = 300 + 100 * round; i < n; ++i) {
                // Every third step is a hundredth of the others, at most 4 units along each axis
                // instead of 400, which mixes tiny pieces among long ones.
                const double scale = i % 3 ? 1 : 0.01;
                QPointF next = polygon.last() + QPointF(step(random) * scale, step(random) * scale);
                if (whole)
                    next = QPointF(std::round(next.x()), std::round(next.y()));
                polygon << next;
            }
        }
        // Rounds alternate between the two fill rules. Only the polygon calls receive the rule;
        // the path keeps its own.
        const Qt::FillRule rule = round % 2 ? Qt::WindingFill : Qt::OddEvenFill;
        QPainterPath path;
        path.addEllipse(QRectF(point(), QSizeF(std::abs(coordinate(random)), std::abs(coordinate(random)))));
        path.moveTo(point());
        path.lineTo(point());
        path.lineTo(point());
        if (kind == 6) {
            path.addEllipse(QRectF(point(), QSizeF(std::abs(coordinate(random)), std::abs(coordinate(random)))));
            path.moveTo(point());
            path.cubicTo(point(), point(), point());
        }
        // Saved after the shapes are made and before the first begin(), and put back before the
        // second. Both images are then drawn with the same pen; without this the comparison would
        // fail on the pen alone.
        const std::mt19937 penState = random;
        QPainter g;
        begin(g, plain);
        switch (kind) {
        case 2:
        case 7: g.drawPolyline(polygon); break;
        case 3:
        case 6: g.drawPath(path); break;
        default: g.drawPolygon(polygon, rule);
        }
        g.end();
        random = penState;
        begin(g, shown);
        switch (kind) {
        case 2:
        case 7: DXDrawShownPolyline(g, polygon); break;
        case 3:
        case 6: DXDrawShownPath(g, path); break;
        default: DXDrawShownPolygon(g, polygon, rule);
        }
        g.end();
        // The comparison is exact, without any tolerance: a single pixel off by one shade fails
        // the round.
        QVERIFY2(shown == plain, qPrintable(QStringLiteral("round %1 draws other pixels").arg(round)));
    }
}

void tst_Painting::shapesNearQtsCoordinateLimit_data()
{
    QTest::addColumn<double>("half");  // the shape's half width and height on the device
    QTest::addColumn<QPointF>("shift"); // where its middle lies from the view's
    QTest::addColumn<double>("width"); // the pen's (0: none)
    QTest::addColumn<bool>("filled");
    QTest::newRow("filled, wide pen, 32 600 across") << 16300.0 << QPointF(0, 0) << 24.0 << true;
    QTest::newRow("pen alone, 32 600 across") << 16300.0 << QPointF(0, 0) << 6.0 << false;
    QTest::newRow("filled, no pen, 32 600 across") << 16300.0 << QPointF(0, 0) << 0.0 << true;
    // A smaller shape moved away from the view, so that one side alone comes near the limit: its
    // middle is shifted by 24600 and it reaches up to 8000 further.
    QTest::newRow("reaching 32 650 to the right") << 8000.0 << QPointF(24600, -3000) << 9.0 << true;
    QTest::newRow("reaching 32 650 upwards") << 8000.0 << QPointF(-1500, -24600) << 9.0 << true;
    QTest::newRow("past the limit across") << 16500.0 << QPointF(0, 0) << 24.0 << true;
    QTest::newRow("past the limit to the left") << 8000.0 << QPointF(-25000, 0) << 9.0 << true;
    QTest::newRow("far past the limit") << 60000.0 << QPointF(0, 0) << 24.0 << true;
    QTest::newRow("far past the limit, pen alone") << 300000.0 << QPointF(1000, 0) << 5.0 << false;
    QTest::newRow("very far past the limit") << 3e6 << QPointF(0, 0) << 24.0 << true;
}

// Shapes about as large as Qt rasterizes without cutting them itself, and
// larger: drawn through the shown calls and through the plain ones, every
// pixel must agree.
void tst_Painting::shapesNearQtsCoordinateLimit()
{
    QFETCH(double, half);
    QFETCH(QPointF, shift);
    QFETCH(double, width);
    QFETCH(bool, filled);
    QImage plain(320, 200, QImage::Format_ARGB32_Premultiplied), shown(plain);
    const QPointF middle = QPointF(160, 100) + shift;
    // A triangle whose sides cross the view, and a quadrilateral with a
    // corner in it.
    const QPolygonF triangle = QPolygonF() << middle + QPointF(-half, half * 0.9) << middle + QPointF(half * 0.97, half)
                                           << middle + QPointF(half * 0.1, -half);
    // The first corner is fixed at (150, 90), inside the 320 by 200 image whatever the size and
    // shift, so the view shows a real vertex and its join while the other three corners are far
    // away.
    const QPolygonF corner = QPolygonF() << QPointF(150, 90) << middle + QPointF(half, -half * 0.3)
                                         << middle + QPointF(half * 0.8, half) << middle + QPointF(-half, half * 0.7);
    for (const QPolygonF &polygon : {triangle, corner}) {
        for (QImage *image : {&plain, &shown}) {
            QPainter g;
            beginAntialiased(g, *image);
            QPen pen(QColor(20, 40, 160), width);
            pen.setJoinStyle(Qt::MiterJoin);
            // A QPen of width 0 is not invisible: Qt draws it one pixel wide at any scale. No pen
            // at all has to be asked for by style.
            g.setPen(width > 0 ? pen : QPen(Qt::NoPen));
            g.setBrush(filled ? QBrush(QColor(200, 30, 60, 180)) : QBrush());
            if (image == &plain)
                g.drawPolygon(polygon);
            else
                DXDrawShownPolygon(g, polygon);
        }
        QVERIFY(shown == plain);
    }
}

void tst_Painting::shownCurvesKeepEveryPixel_data()
{
    addFrameKindRows({"whole pixels", "fractions", "turned", "turned slightly",
                      "turned a quarter, shifted by fractions", "turned and clipped", "scaled and turned"},
                     {"long curves, flat caps", "arcs, square caps", "chain with degenerate pieces", "round pen",
                      "curves and lines, wide bevelled pen", "closed curves, mitred", "filled curves",
                      "hatched curves"});
}

// Curves many views long filled, and stroked with wide pens, through the
// shown calls and by QPainter::fillPath and strokePath: every pixel must
// agree, whatever the frame, also where a curve only grazes the image or a
// clip cuts it.
void tst_Painting::shownCurvesKeepEveryPixel()
{
    QFETCH(int, frame);
    QFETCH(int, kind);
    // There are eight kinds, fewer than 13, so the seeds of the 56 rows are all different.
    std::mt19937 random(uint(5 + 13 * frame + kind));
    std::uniform_real_distribution<double> coordinate(-9000, 9000);
    std::uniform_real_distribution<double> near(-150, 150);
    auto point = [&] { return QPointF(std::round(coordinate(random)), std::round(coordinate(random))); };
    // A curve from the current point to a far end whose middle passes near
    // the image, so that its flattening decides pixels.
    auto curveThrough = [&](QPainterPath &path) {
        const QPointF a = path.currentPosition(), b = point(), c1 = point(), m(near(random), near(random));
        // A cubic's middle is (a + 3 * c1 + 3 * c2 + b) / 8; solved for c2, this makes the curve
        // pass through m. On one axis, a = 0, c1 = 200, b = 800 and m = 0 give c2 = -466.7.
        // Rounding c2 afterwards moves the middle by less than a fifth of a pixel.
        const QPointF c2 = (8 * m - a - b - 3 * c1) / 3;
        path.cubicTo(c1, QPointF(std::round(c2.x()), std::round(c2.y())), b);
    };
    QImage plain(300, 200, QImage::Format_ARGB32_Premultiplied), shown(plain);
    // Takes nothing from random, so both images get the same frame without saving the generator's
    // state. The pen is made once per round, outside this lambda.
    auto begin = [&](QPainter &g, QImage &image) {
        beginAntialiased(g, image);
        switch (frame) {
        case 0: g.translate(150, 100); break;
        case 1: g.translate(150.3, 99.71); break;
        case 3: g.translate(150, 100); g.rotate(0.4); break;
        case 4: g.translate(150.3, 99.71); g.rotate(-90); break;
        case 6: g.translate(150, 100); g.rotate(21); g.scale(1.5, 1.5); break;
        default: g.translate(150, 100); g.rotate(-33.7);
        }
        if (frame == 5)
            g.setClipRect(QRectF(-60, -30, 120, 70));
    };
    for (int round = 0; round < 8; ++round) {
        // Each third round uses a translucent pen, where a pixel painted twice comes out darker
        // than one painted once. The opaque rounds could not show such a difference. Widths run
        // from 1.5 to 11.5.
        QPen pen(QColor(20, 40, 160, round % 3 ? 255 : 170), 1.5 + 2.5 * (random() % 5));
        pen.setCapStyle(kind == 3 ? Qt::RoundCap : kind == 1 ? Qt::SquareCap : Qt::FlatCap);
        pen.setJoinStyle(kind == 3 ? Qt::RoundJoin : kind == 4 ? Qt::BevelJoin : Qt::MiterJoin);
        QPainterPath path;
        struct Arc
        {
            QRectF rect;
            double start, sweep;
        };
        std::vector<Arc> arcs; // drawn by the arc calls, the painter's pen
        switch (kind) {
        case 1:
            for (int i = 0; i < 3; ++i) {
                // Through the image at 0 degrees, one way round or the other.
                const double rx = std::abs(coordinate(random)) + 200, ry = std::abs(coordinate(random)) + 200;
                // The right end of this ellipse, its point at 0 degrees, lies within 150 units of
                // the painter's origin, while the rest may stretch thousands of units to the left.
                const QRectF r(near(random) - 2 * rx, near(random) - ry, 2 * rx, 2 * ry);
                // The start is 0 to 89 degrees before the right end and the sweep at least 90, so
                // the arc passes through it: from -89 a sweep of 90 ends at 1. For even i both
                // signs are turned round. random() is unsigned, so the conversion to double must
                // come before the minus.
                const double start = -double(random() % 90), sweep = 90 + double(random() % 270);
                arcs.push_back({r, i % 2 ? start : -start, i % 2 ? sweep : -sweep});
            }
            break;
        case 2: {
            // A tube's outline: straight runs written as curves whose
            // points coincide, then long curves.
            const QPointF a = point(), b = point(), c = point();
            path.moveTo(a);
            // A curve whose four points coincide, followed by one whose controls sit on its ends:
            // the first has no length or direction, the second is a straight line written as a
            // curve.
            path.cubicTo(a, a, a);
            path.cubicTo(a, b, b);
            path.cubicTo(b, b, b);
            curveThrough(path);
            path.cubicTo(path.currentPosition(), c, c);
            path.cubicTo(c, a, a);
            break;
        }
        case 4:
            path.moveTo(point());
            for (int i = 0; i < 6; ++i) {
                if (i % 2)
                    path.lineTo(point());
                else
                    curveThrough(path);
            }
            break;
        case 5:
            path.addEllipse(QRectF(point(), QSizeF(std::abs(coordinate(random)), std::abs(coordinate(random)))));
            path.moveTo(point());
            curveThrough(path);
            path.cubicTo(point(), point(), point());
            path.closeSubpath();
            break;
        default:
            path.moveTo(point());
            for (int i = 0; i < 4; ++i)
                curveThrough(path);
        }
        const QBrush brush = kind == 7 ? QBrush(QColor(200, 30, 60), Qt::BDiagPattern) : QBrush(QColor(200, 30, 60, 180));
        path.setFillRule(round % 2 ? Qt::WindingFill : Qt::OddEvenFill);
        QPainter g;
        begin(g, plain);
        // The arc calls have no pen argument and draw with the painter's, so it must be set even
        // though the stroke below is handed the same pen.
        g.setPen(pen);
        // The arcs are compared with DxQtCorrect_Painter_drawArc, which pieAndArcDrawAsQt() in
        // turn compares with QPainter::drawArc. For the kinds without arcs this loop is empty, and
        // for arcs the path is.
        for (const Arc &a : arcs)
            DxQtCorrect_Painter_drawArc(g, a.rect, a.start, a.sweep);
        if (kind >= 6)
            g.fillPath(path, brush);
        else
            g.strokePath(path, pen);
        g.end();
        begin(g, shown);
        g.setPen(pen);
        for (const Arc &a : arcs)
            DXStrokeShownArc(g, a.rect, a.start, a.sweep);
        if (kind >= 6)
            DXFillShownCurves(g, path, brush);
        else
            DXStrokeShownCurves(g, path, pen);
        g.end();
        QVERIFY2(shown == plain, qPrintable(QStringLiteral("round %1 draws other pixels").arg(round)));
    }
}

void tst_Painting::markStampsKeepEveryPixel_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("laid"); // whether every layer is laid as pictures, or none (-1: either)
    const char *frames[] = {"premultiplied", "shifted", "clipped to a rectangle", "without alpha",
                            "clipped to an ellipse", "straight alpha", "few marks", "a view wide",
                            "opaque background", "a widget's rectangle", "a widget's two rectangles",
                            "an image shared"};
    const char *kinds[] = {"disc two pixels wide", "disc with a thin pen", "disc with a wide pen",
                           "cross with a thin pen", "cross with a wide round pen", "disc with a dashed pen"};
    // Frames 4 to 6 (the elliptical clip, straight alpha and few marks) must not be laid as
    // pictures at all, so they expect 0. In the other frames kinds 1 to 4 must be, expecting 1,
    // and kinds 0 and 5 may go either way; for those only the pixels are compared.
    for (int f = 0; f < 12; ++f)
        for (int k = 0; k < 6; ++k)
            QTest::addRow("%s, %s", kinds[k], frames[f])
                << f << k << (f >= 4 && f <= 6 ? 0 : k > 0 && k < 5 ? 1 : -1);
}

// Marks drawn at many points through the stamps and by their calls, in the
// same order, on a background of every colour and cover: every pixel is
// the same, also for marks the image's edge or a clip cuts. A thin pen
// covers some pixels twice and is laid as two pictures.
void tst_Painting::markStampsKeepEveryPixel()
{
    QFETCH(int, frame);
    QFETCH(int, kind);
    QFETCH(int, laid);
    const QImage::Format format = frame == 3 ? QImage::Format_RGB32
        : frame == 5                         ? QImage::Format_ARGB32
                                             : QImage::Format_ARGB32_Premultiplied;
    // A view wide: the points' bits of every size up to a wide view's.
    QImage background(frame == 7 ? 1700 : 300, frame == 7 ? 120 : 220, format);
    std::mt19937 random(uint(3 + 7 * frame + kind));
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x) {
            const int a = int(random() % 256);
            const QRgb colour = qRgba(int(random() % 256), int(random() % 256), int(random() % 256), a);
            // setPixel stores the number it is given without converting it. In the premultiplied
            // format no colour channel may exceed the alpha, so the random colour has to be
            // multiplied first.
            background.setPixel(x, y, format == QImage::Format_ARGB32 ? colour : qPremultiply(colour));
        }
    const int h = kind == 0 ? 1 : 3;
    const QPen pen(QColor(30, 90, 200), kind == 2 ? 3 : kind == 4 ? 4 : 1, kind == 5 ? Qt::DashLine : Qt::SolidLine,
                   kind == 4 ? Qt::RoundCap : Qt::FlatCap);
    auto ellipse = [h](QPainter &g, QPoint x) { g.drawEllipse(QRect(x.x() - h, x.y() - h, 2 * h, 2 * h)); };
    auto down = [h](QPainter &g, QPoint x) { g.drawLine(x.x() - h, x.y() - h, x.x() + h, x.y() + h); };
    auto up = [h](QPainter &g, QPoint x) { g.drawLine(x.x() - h, x.y() + h, x.x() + h, x.y() - h); };
    // A mark is made of layers painted one over the other: the filled disc and then its rim, or
    // the two strokes of a cross. Their order matters where they overlap.
    std::vector<DXMarkStamps::Layer> layers;
    // Named by what they draw: rows of the same shapes under the same pens
    // and painter state take the pictures an earlier row proved.
    const QString disc = QStringLiteral("disc %1").arg(h);
    if (kind <= 2 || kind == 5)
        layers = {{QPen(Qt::NoPen), QBrush(QColor(200, 40, 20)), ellipse, disc}, {pen, QBrush(Qt::NoBrush), ellipse, disc}};
    else
        layers = {{pen, QBrush(Qt::NoBrush), down, QStringLiteral("down %1").arg(h)},
                  {pen, QBrush(Qt::NoBrush), up, QStringLiteral("up %1").arg(h)}};
    // The margin takes the shape's half size, the pen's full width and one more pixel for softened
    // edges. For the wide cross this is 3 + 4 + 1 = 8, so the box is 17 by 17.
    const int m = h + pen.width() + 1;
    const QRect box(-m, -m, 2 * m + 1, 2 * m + 1);
    // The painter is moved by this amount and the points by its opposite, so the marks land on the
    // same pixels while their own coordinates run into the thousands.
    const QPoint shift = frame == 1 ? QPoint(-3700, 5300) : QPoint();
    std::vector<QPoint> points;
    // Starts before the image's edge and runs past it, so some marks are cut. Steps are at least
    // one box wide in both directions, which keeps the boxes from overlapping.
    for (int y = -6; y < background.height() + 6; y += 2 * m + 1 + int(random() % 3))
        for (int x = -5; x < background.width() + 6; x += 2 * m + 1 + int(random() % 3))
            points.push_back(QPoint(x, y) - shift);
    const qint64 marks = frame == 6 ? 10 : 5000; // as many as a field's

    auto begin = [&](QPainter &g) {
        g.setRenderHint(QPainter::Antialiasing);
        g.translate(shift);
        // The clip is given in the painter's coordinates, after the translation, so the shift has
        // to be taken out again to keep it on the same pixels.
        if (frame == 2)
            g.setClipRect(QRect(QPoint(23, 17) - shift, QSize(201, 150)));
        if (frame == 4) {
            QPainterPath oval;
            oval.addEllipse(QRectF(QPointF(20.5, 10.5) - shift, QSizeF(250, 190)));
            g.setClipPath(oval);
        }
        if (frame == 8) {
            g.setBackgroundMode(Qt::OpaqueMode);
            g.setBackground(QColor(250, 230, 10));
        }
        // Neither colour belongs to any layer. They mark the painter's own state, so that the
        // check after the drawing can tell whether it was put back.
        g.setPen(QPen(Qt::green));
        g.setBrush(Qt::yellow);
    };
    // Painted on the image itself, or as a window is: through a widget at an
    // offset, showing one rectangle of it or two.
    auto paint = [&](QImage &target, const std::function<void(QPainter &)> &marks) {
        if (frame == 9 || frame == 10) {
            CPaintedWidget widget([&](QPainter &g) {
                begin(g);
                marks(g);
            });
            // With the offset (7, 5) the widget ends inside the target's right and bottom edges,
            // so a border of background remains that must come through untouched.
            widget.resize(background.size() - QSize(10, 8));
            QRegion shown(QRect(3, 2, 150, 180));
            if (frame == 10)
                shown += QRect(160, 20, 120, 190);
            // The empty flags matter: by default render() also paints the window's background,
            // which would cover the random pixels the marks are to be blended with.
            widget.render(&target, QPoint(7, 5), shown, QWidget::RenderFlags());
            return;
        }
        QPainter g(&target);
        begin(g);
        // Shared, the image's pixels are its copy's too.
        const QImage copy = frame == 11 ? target : QImage();
        marks(g);
    };
    QImage called = background.copy(), stamped;
    // The reference picture: point by point, and at each point layer by layer, by the same calls
    // that the stamps are given.
    paint(called, [&](QPainter &g) {
        for (QPoint at : points)
            for (const DXMarkStamps::Layer &layer : layers) {
                g.setPen(layer.pen);
                g.setBrush(layer.brush);
                layer.draw(g, at);
            }
    });
    // Twice: the second time with the pictures the first proved.
    for (int pass = 0; pass < 2; ++pass) {
        stamped = background.copy();
        // QCOMPARE returns from the function it stands in, which below is the lambda and not the
        // test. A failure there, or a paint event that did not come, leaves this false, and the
        // check after paint() then ends the test.
        bool drawn = false;
        paint(stamped, [&](QPainter &g) {
            // Built with the frame's transform and clip already on the painter. The number of
            // marks is passed too: with 10 instead of 5000 the test expects no pictures.
            DXMarkStamps stamps(g, box, layers, marks);
            if (laid >= 0) {
                QCOMPARE(stamps.Stamping(), laid == 1);
                QCOMPARE(stamps.AllStamped(), laid == 1);
            }
            for (QPoint at : points)
                stamps.Draw(at);
            // The painter's own pen and brush are back.
            QCOMPARE(g.pen().color(), QColor(Qt::green));
            QCOMPARE(g.brush().color(), QColor(Qt::yellow));
            drawn = true;
        });
        QVERIFY(drawn);
        QCOMPARE(stamped, called);
    }
}

void tst_Painting::shapesBesideTheShownPixelsDrawAsQt_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("kind");
    const char *frames[] = {"whole pixels", "scaled down", "turned", "clipped"};
    const char *kinds[] = {"filled spike", "thin pen", "cosmetic pen", "wide mitred pen", "square caps",
                           "patterned fill and pen"};
    for (int f = 0; f < 4; ++f)
        for (int k = 0; k < 6; ++k)
            QTest::addRow("%s, %s", kinds[k], frames[f]) << f << k;
}

// Shapes that end a few pixels beside what the painter shows, on each side
// and from within it to well beyond: the shown calls, which leave out a
// shape no pixel of which can show, draw every pixel the plain calls draw
// (the smoothing of an edge, a pen's half, a mitre's point, a square cap).
void tst_Painting::shapesBesideTheShownPixelsDrawAsQt()
{
    QFETCH(int, frame);
    QFETCH(int, kind);
    QImage plain(160, 100, QImage::Format_ARGB32_Premultiplied), shown(plain);
    // The pixels shown: the image's, or the clip's.
    const QRectF area = frame == 3 ? QRectF(23.5, 17.25, 101, 61) : QRectF(plain.rect());
    QTransform t;
    switch (frame) {
    case 1: t.translate(3.25, -2.5).scale(0.05, 0.05); break;
    case 2: t.translate(80, 50).rotate(33.3).translate(-80, -50); break;
    default: break;
    }
    // The shapes are planned in pixels of the image and taken back through the inverse transform.
    // The gaps below therefore mean device pixels in every frame, scaled or turned.
    const QTransform back = t.inverted();
    auto begin = [&](QPainter &g, QImage &image) {
        image.fill(Qt::white);
        g.begin(&image);
        g.setRenderHint(QPainter::Antialiasing);
        if (frame == 3)
            g.setClipRect(area);
        // The transform comes after the clip, so the clip stays in device pixels and agrees with
        // area.
        g.setTransform(t);
        // Makes up for the scaling by 0.05: a pen 20 units wide is 20 * 0.05 = 1 pixel wide on the
        // image, as in the other frames.
        const double scale = frame == 1 ? 20 : 1;
        QPen pen(QColor(20, 40, 160), scale);
        switch (kind) {
        case 0: pen = QPen(Qt::NoPen); break;
        // Width 0 is a cosmetic pen, one pixel wide whatever the transform. Its reach cannot be
        // got by scaling a width, so it is a case of its own.
        case 2: pen.setWidth(0); break;
        case 3:
            pen.setWidthF(6 * scale);
            pen.setJoinStyle(Qt::MiterJoin);
            pen.setMiterLimit(4);
            break;
        case 4:
            pen.setWidthF(5 * scale);
            pen.setCapStyle(Qt::SquareCap);
            break;
        case 5: pen.setBrush(QBrush(QColor(0, 120, 20), Qt::Dense3Pattern)); break;
        default: break;
        }
        g.setPen(pen);
        g.setBrush(kind == 5 ? QBrush(QColor(200, 30, 60), Qt::Dense5Pattern) : QBrush(QColor(200, 30, 60, 180)));
    };
    // Counts the shapes judged unable to show. Equal pixels alone would also be reached by leaving
    // nothing out.
    int left = 0;
    const QPointF centre = area.center();
    for (int side = 0; side < 4; ++side)
        for (double gap : {-2.0, -0.5, 0.0, 0.75, 1.5, 2.25, 3.5, 5.0, 9.0, 13.0, 40.0}) {
            // A narrow spike pointing at the side, its tip gap pixels
            // beyond it, lying wholly beyond it for a positive gap.
            const QPointF out = side == 0 ? QPointF(-1, 0) : side == 1 ? QPointF(1, 0) : side == 2 ? QPointF(0, -1) : QPointF(0, 1);
            const QPointF across(-out.y(), out.x());
            // The distance from the middle of the shown area to the side in question. Adding gap
            // puts the tip that many pixels beyond the side; a negative gap leaves it inside.
            const double edge = side == 0 ? centre.x() - area.left() : side == 1 ? area.right() - centre.x()
                                : side == 2 ? centre.y() - area.top() : area.bottom() - centre.y();
            // The sideways shift of -11, -4, 3 or 10 pixels keeps the tip off the middle of the
            // side, at a different place for each side.
            const QPointF tip = centre + out * (edge + gap) + across * (7 * side - 11);
            QPolygonF spike;
            spike << back.map(tip) << back.map(tip + out * 30 + across * 3) << back.map(tip + out * 30 - across * 3);
            QPainterPath path;
            path.addPolygon(spike);
            // The square caps need open ends, so for kind 4 the spike stays an open line; closed,
            // it would have joins only.
            if (kind != 4)
                path.closeSubpath();
            QPainter g;
            begin(g, plain);
            if (kind == 4)
                g.drawPolyline(spike);
            else
                g.drawPath(path);
            // Further calls paint over the first on the same image. The shown version repeats them
            // in the same order, so one comparison covers four drawing calls.
            g.fillPath(path, g.brush());
            g.strokePath(path, g.pen());
            g.drawPolygon(spike);
            g.end();
            begin(g, shown);
            left += DXCanShow(g, path.controlPointRect(), g.pen()) ? 0 : 1;
            if (kind == 4)
                DXDrawShownPolyline(g, spike);
            else
                DXDrawShownPath(g, path);
            DXFillShownPath(g, path, g.brush());
            DXStrokeShownPath(g, path, g.pen());
            DXDrawShownPolygon(g, spike);
            g.end();
            QVERIFY2(shown == plain, qPrintable(QStringLiteral("side %1, %2 pixels beyond").arg(side).arg(gap)));
        }
    // The spikes well beyond are left out.
    QVERIFY(left > 0);
}

void tst_Painting::pieAndArcDrawAsQt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("antialiased");
    const char *kinds[] = {"pie", "arc", "ellipse"};
    for (int k = 0; k < 3; ++k) {
        QTest::addRow("%s", kinds[k]) << k << true;
        QTest::addRow("%s, aliased", kinds[k]) << k << false;
    }
}

void tst_Painting::pieAndArcDrawAsQt()
{
    // Pies, arcs and ellipses of all sizes, up to many views, any angles:
    // the pixels of QPainter's own calls.
    QFETCH(int, kind);
    QFETCH(bool, antialiased);
    // The seed leaves out antialiased, so the two rows of a kind draw the same shapes with and
    // without it.
    std::mt19937 random(5 + 4 * kind);
    std::uniform_real_distribution<double> coordinate(-9000, 9000), angle(-720, 720);
    QImage plain(300, 200, QImage::Format_ARGB32_Premultiplied), drawn(plain);
    auto begin = [&](QPainter &g, QImage &image, double width) {
        image.fill(Qt::white);
        g.begin(&image);
        g.setRenderHint(QPainter::Antialiasing, antialiased);
        g.translate(130, 90);
        g.setPen(QPen(QColor(20, 40, 160), width));
        g.setBrush(QColor(200, 30, 60, 180));
    };
    for (int round = 0; round < 40; ++round) {
        // Even rounds shrink the coordinates to at most 180, which gives shapes of about the
        // view's size; odd rounds keep up to 9000.
        const double scale = round % 2 ? 1 : 0.02;
        // Width and height may come out negative, so the helpers must treat such rectangles as Qt
        // does.
        const QRectF rect(coordinate(random) * scale, coordinate(random) * scale, coordinate(random) * scale,
                          coordinate(random) * scale);
        // The angles reach two full turns either way. The pen is 1 to 11 wide in steps of 2.5.
        const double start = angle(random), sweep = angle(random), width = 1 + round % 5 * 2.5;
        QPainter g;
        begin(g, plain, width);
        switch (kind) {
        // Qt's call gets its angles from DxQtCorrect_PainterAngle, so this comparison is about the
        // shape; the conversion is checked in painterAngle().
        case 0: g.drawPie(rect, DxQtCorrect_PainterAngle(start), DxQtCorrect_PainterAngle(sweep)); break;
        case 1: g.drawArc(rect, DxQtCorrect_PainterAngle(start), DxQtCorrect_PainterAngle(sweep)); break;
        default: g.drawEllipse(rect.toRect());
        }
        g.end();
        begin(g, drawn, width);
        switch (kind) {
        case 0: DxQtCorrect_Painter_drawPie(g, rect, start, sweep); break;
        case 1: DxQtCorrect_Painter_drawArc(g, rect, start, sweep); break;
        default: DXDrawShownEllipse(g, rect.toRect());
        }
        g.end();
        QVERIFY2(drawn == plain, qPrintable(QStringLiteral("round %1 draws other pixels").arg(round)));
    }
}

void tst_Painting::hatchOverOpaqueBackgroundKeepsEveryPixel_data()
{
    // Three outlines, four turns, two zooms and four frames make 96 rows.
    QTest::addColumn<int>("outline");
    QTest::addColumn<int>("turn");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("frame");
    const char *outlines[] = {"staircase", "wavy ring", "region of strips"};
    const char *frames[] = {"premultiplied", "without alpha", "clipped to a rectangle", "a widget's rectangle"};
    for (int o = 0; o < 3; ++o)
        for (int turn : {0, 30, 90, 95})
            for (double zoom : {1.0, 2.5})
                for (int f = 0; f < 4; ++f)
                    QTest::addRow("%s turned %d at %g, %s", outlines[o], turn, zoom, frames[f]) << o << turn << zoom << f;
}

// A long outline filled with a hatch over an opaque background, as the
// vessels' fills are, through DXFillShownPath and by QPainter::fillPath on
// a background of every colour and cover: every pixel is the same, for
// each hatch and colour (a translucent one too), turned and scaled, cut by
// the image's edge, a clip or the rectangle a window shows.
void tst_Painting::hatchOverOpaqueBackgroundKeepsEveryPixel()
{
    QFETCH(int, outline);
    QFETCH(int, turn);
    QFETCH(double, zoom);
    QFETCH(int, frame);
    const QImage::Format format = frame == 1 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    QImage background(260, 200, format);
    std::mt19937 random(uint(11 + 5 * outline + turn + 3 * frame + int(zoom * 10)));
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x) {
            const QRgb colour = qRgba(int(random() % 256), int(random() % 256), int(random() % 256), int(random() % 256));
            background.setPixel(x, y, qPremultiply(colour));
        }
    QPainterPath path;
    if (outline == 0) {
        // One-row strips stepping down and back, as a vessel's region is.
        QPolygonF steps;
        // Going out, each step is 3 to the right and 4 down; the loop after it comes back up along
        // a second staircase, so the outline closes round a band with hundreds of small corners.
        for (int k = 0; k <= 40; ++k)
            steps << QPointF(20 + 3 * k, 10 + 4 * k) << QPointF(20 + 3 * (k + 1), 10 + 4 * k);
        for (int k = 40; k >= 0; --k)
            steps << QPointF(150 + 2 * k, 14 + 4 * k) << QPointF(150 + 2 * k, 10 + 4 * k);
        path.addPolygon(steps);
    } else if (outline == 2) {
        // A vessel's liquid as its region gives it: one-row strips, each a
        // rectangle of its own, stepping along a tilted level.
        QRegion strips;
        // The rows 15 to 74 get exactly one strip each: k = 0, 20 and 40 give rows 15, 16 and 17,
        // and k = 1 gives 18. Neighbouring strips differ in position and width, so QRegion cannot
        // merge them into larger rectangles.
        for (int k = 0; k < 60; ++k)
            strips += QRect(20 + 2 * k, 15 + 3 * (k % 20) + k / 20, 110 - k, 1);
        path.addRegion(strips);
    } else {
        QPolygonF ring;
        for (int k = 0; k < 150; ++k) {
            // Seven waves go round the ring, between 71 and 89 from the centre, and y is flattened
            // to 0.8 of that. The ellipse added below shares the centre (130, 100) and becomes a
            // hole under the path's odd-even rule.
            const double a = k * 2 * M_PI / 150, r = 80 + 9 * std::sin(7 * a);
            ring << QPointF(130 + r * std::cos(a), 100 + 0.8 * r * std::sin(a));
        }
        path.addPolygon(ring);
        path.addEllipse(QRectF(95, 75, 70, 50));
    }
    path.closeSubpath();
    const QColor hatches[] = {QColor(30, 90, 200), QColor(200, 20, 40, 120), Qt::black};
    const QColor backs[] = {Qt::white, QColor(250, 230, 10), QColor(20, 160, 90, 90)};
    const Qt::BrushStyle styles[] = {Qt::Dense1Pattern, Qt::Dense4Pattern, Qt::Dense6Pattern, Qt::DiagCrossPattern,
                                     Qt::Dense7Pattern, Qt::HorPattern, Qt::FDiagPattern};
    for (int round = 0; round < 3; ++round) {
        // Mixing the row's numbers into the index spreads the seven patterns over the rows, and
        // the three rounds of a row take three neighbouring ones. For a row with outline 2, turn
        // 90 and frame 1, round 0 takes (0 + 2 + 3 + 1) % 7 = 6.
        const QBrush brush(hatches[round], styles[(round + outline + turn / 30 + frame) % 7]);
        auto fill = [&](QImage &target, bool shown) {
            auto draw = [&](QPainter &g) {
                g.setRenderHint(QPainter::Antialiasing);
                g.setBackgroundMode(Qt::OpaqueMode);
                g.setBackground(backs[(round + frame) % 3]);
                // The four calls turn and scale about (130, 100), the middle of the image. Without
                // the last translation the outline would swing about the painter's origin and
                // could leave the view.
                g.translate(130, 100);
                g.rotate(turn);
                g.scale(zoom, zoom);
                g.translate(-130, -100);
                if (frame == 2)
                    g.setClipRect(QRectF(60.5, 30, 120, 110));
                g.setPen(Qt::NoPen);
                if (shown)
                    DXFillShownPath(g, path, brush);
                else
                    g.fillPath(path, brush);
            };
            if (frame == 3) {
                CPaintedWidget widget(draw);
                widget.resize(background.size() - QSize(10, 8));
                widget.render(&target, QPoint(7, 5), QRegion(QRect(3, 2, 190, 150)), QWidget::RenderFlags());
                return;
            }
            QPainter g(&target);
            draw(g);
        };
        QImage plain = background.copy(), shown = background.copy();
        fill(plain, false);
        fill(shown, true);
        // Guards the comparison that follows: two images on which nothing was painted would be
        // equal as well.
        QVERIFY2(plain != background, "the fill paints");
        QVERIFY2(shown == plain, qPrintable(QStringLiteral("round %1 draws other pixels").arg(round)));
    }
}

void tst_Painting::pathBuilders()
{
    const QPoint pts[] = {QPoint(0, 0), QPoint(10, 0), QPoint(10, 10), QPoint(0, 10)};

    QPainterPath lines;
    DxQtCorrect_Path_AddLines(lines, pts, 4);
    QCOMPARE(lines.elementCount(), 4);
    QCOMPARE(lines.elementAt(0).type, QPainterPath::MoveToElement);
    // Without a moveTo the first point is reached by a line too, so two points add two elements
    // and the subpath goes on.
    DxQtCorrect_Path_AddLinesNoMoveTo(lines, pts, 2);
    QCOMPARE(lines.elementCount(), 6);
    QCOMPARE(lines.elementAt(4).type, QPainterPath::LineToElement);

    QPainterPath one;
    DxQtCorrect_AddLine(one, 1, 2, 3, 4);
    DxQtCorrect_AddLine(one, QPoint(5, 6), QPoint(7, 8));
    DxQtCorrect_Path_AddLine(one, 9, 10, 11, 12);
    // The start point (999, 999) is there to be ignored: the line runs on from (11, 12), and the
    // list of subpath starts below stays at three.
    DxQtCorrect_Path_AddLineNoMoveTo(one, 999, 999, 13, 14);
    QCOMPARE(subpathStarts(one), (QList<QPoint>{QPoint(1, 2), QPoint(5, 6), QPoint(9, 10)}));
    QCOMPARE(one.currentPosition(), QPointF(13, 14));

    QPainterPath poly;
    DxQtCorrect_Path_AddPolygon(poly, pts, 4);
    QCOMPARE(poly.elementCount(), 4); // not closed
    QPainterPath closed;
    // The builder adds no closing line, so an outline that is to be closed has to repeat its first
    // point itself.
    const QPoint ring[] = {pts[0], pts[1], pts[2], pts[0]};
    DxQtCorrect_Path_AddPolygon(closed, ring, 4);
    QCOMPARE(closed.currentPosition(), QPointF(pts[0]));

    QList<QPoint> outline;
    QPainterPath polyline;
    polyline.moveTo(-1, -1);
    DxQtCorrect_Polyline(outline, polyline, pts, 3);
    // Called without a count it takes a single point. Both calls add to what the list and the path
    // already hold: one moveTo and four lines make five elements.
    DxQtCorrect_Polyline(outline, polyline, &pts[3]);
    QCOMPARE(outline, (QList<QPoint>{pts[0], pts[1], pts[2], pts[3]}));
    QCOMPARE(polyline.elementCount(), 5);

    QPainterPath ellipse;
    // The second point is a size and not a corner: 40 wide and 30 high from (10, 20). With a count
    // of 1 the size is missing and nothing is added.
    const QPoint box[] = {QPoint(10, 20), QPoint(40, 30)};
    DxQtCorrect_Path_AddEllipse(ellipse, box, 1);
    QVERIFY(ellipse.isEmpty());
    DxQtCorrect_Path_AddEllipse(ellipse, box, 2);
    QCOMPARE(ellipse.boundingRect(), QRectF(10, 20, 40, 30));

    QPainterPath cubic;
    DxQtCorrect_Path_AddBezier(cubic, 0, 0, 10, 0, 20, 10, 30, 10);
    // The first point (99, 99) is ignored and the curve continues from (30, 10), so the path grows
    // from 4 to 7 elements without a second subpath.
    DxQtCorrect_Path_AddBezierNoMoveto(cubic, QPoint(99, 99), QPoint(40, 10), QPoint(50, 0), QPoint(60, 0));
    QCOMPARE(cubic.elementCount(), 7);
    QCOMPARE(subpathStarts(cubic).size(), 1);
    QCOMPARE(cubic.currentPosition(), QPointF(60, 0));
}

void tst_Painting::smallOperations()
{
    const QPoint src[] = {QPoint(1, 2), QPoint(3, 4)};
    QPoint dst[2] = {QPoint(9, 9), QPoint(9, 9)};
    // With a count of 0 the target must keep its old values, which is why it starts out as (9, 9)
    // and not as zeros.
    DxQtCorrect_ToPoints(dst, src, 0);
    QCOMPARE(dst[0], QPoint(9, 9));
    DxQtCorrect_ToPoints(dst, src, 2);
    QCOMPARE(dst[1], QPoint(3, 4));
    const QPointF srcF[] = {QPointF(1.5, 2.5)};
    QPointF dstF[1];
    DxQtCorrect_ToPoints(dstF, srcF, 1);
    QCOMPARE(dstF[0], QPointF(1.5, 2.5));

    QRectF r(10, 20, 30, 40);
    // Moves the left edge alone; y and the size stay as they are.
    DxQtCorrect_QRectF_MoveTo(r, -5);
    QCOMPARE(r, QRectF(-5, 20, 30, 40));
}

void tst_Painting::ellipseArcAngle_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("expected");
    QTest::newRow("circle, on t") << 100.0 << 100.0 << 45.0 << 45.0;
    QTest::newRow("circle, below t") << 100.0 << 100.0 << 30.0 << 30.0;
    QTest::newRow("circle, above t") << 100.0 << 100.0 << 60.0 << 15.0;
    QTest::newRow("second quarter, on t") << 100.0 << 100.0 << 135.0 << 135.0;
    QTest::newRow("flat, above t") << 100.0 << 0.0 << 30.0 << 60.0;
    QTest::newRow("upright, below t") << 0.0 << 100.0 << 30.0 << 60.0;
    // Both axes are zero, so any ratio of the two is undefined; the row requires a finite answer
    // all the same.
    QTest::newRow("no ellipse") << 0.0 << 0.0 << 30.0 << 60.0;
    QTest::newRow("NaN") << 100.0 << 100.0 << std::numeric_limits<double>::quiet_NaN() << 0.0;
}

void tst_Painting::ellipseArcAngle()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, expected);
    // A comparison with NaN is false, so a NaN result fails here and does not slip through.
    QVERIFY(std::abs(DxQtCorrect_Painter_Basic_Ellipse_Arc(a, b, c) - expected) < 1e-9);
}

void tst_Painting::degreeHelpers()
{
    // Pi is taken as 3.14 in this conversion, and the results below depend on it.
    QCOMPARE(pitoangle(180), 3.14);
    QCOMPARE(pitoangle(0), 0.0);
    // The angle becomes 45 * 3.14 / 180 = 0.785, whose tangent is 0.9992. 100 times that is 99.92,
    // cut to 99, and for -45 cut towards zero to -99.
    QCOMPARE(downcharheight(100, 45), 99);
    QCOMPARE(downcharheight(100, -45), -99);
    QCOMPARE(downcharheight(2, 90), 2511); // tan(1.57) is large, not infinite
}

void tst_Painting::quadrant_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("quadrant");
    // Which side a boundary falls on depends on the sign. Going up, 180 belongs to quadrant 2 and
    // 360 to 4; going down, -180 belongs to 3 and -360 to 1. Whole turns are taken off first: 7245
    // is 20 turns and 45 degrees, so quadrant 1.
    const struct { double angle; int quadrant; } table[] = {
        {0, 1},    {45, 1},   {90, 2},    {91, 2},    {180, 2},  {181, 3},   {270, 3},  {271, 4},
        {360, 4},  {360.5, 1}, {720, 4},  {-10, 4},   {-90, 3},  {-180, 3},  {-200, 2}, {-270, 2},
        {-300, 1}, {-360, 1}, {-400, 4},  {7245, 1}, {-7245, 4},
    };
    for (const auto &row : table)
        QTest::newRow(qPrintable(QString::number(row.angle))) << row.angle << row.quadrant;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 1;
}

void tst_Painting::quadrant()
{
    QFETCH(double, angle);
    QFETCH(int, quadrant);
    QCOMPARE(Quadrant(angle), quadrant);
}

void tst_Painting::startPoint_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("quadrant");
    QTest::addColumn<QPoint>("expected");
    // The ray at 30 degrees meets the ellipse at x = 65.47 and y = 37.8, and both are cut to whole
    // numbers. y counts upwards here, from the centre.
    QTest::newRow("30") << 30.0 << 100 << 50 << 1 << QPoint(65, 37);
    // At 0 degrees x is 99 and not 100, where y is 50 * sqrt(1 - 0.9801) = 7.05, cut to 7.
    QTest::newRow("0 starts one in") << 0.0 << 100 << 50 << 1 << QPoint(99, 7);
    // The signs come from the quadrant passed in, not from the angle: 30 degrees with quadrant 4
    // gives a negative y.
    QTest::newRow("330 in quadrant 4") << 30.0 << 100 << 50 << 4 << QPoint(65, -37);
    QTest::newRow("150 in quadrant 2") << 150.0 << 100 << 50 << 2 << QPoint(-65, 37);
    QTest::newRow("210 in quadrant 3") << 210.0 << 100 << 50 << 3 << QPoint(-65, -37);
    QTest::newRow("90 is the top") << 90.0 << 100 << 50 << 2 << QPoint(0, 50);
    // Without a positive extent on both axes there is no ellipse, and the answer is (0, 0).
    QTest::newRow("no width") << 30.0 << 0 << 50 << 1 << QPoint(0, 0);
    QTest::newRow("no height") << 30.0 << 100 << 0 << 1 << QPoint(0, 0);
    QTest::newRow("negative axes") << 30.0 << -100 << -50 << 1 << QPoint(0, 0);
}

void tst_Painting::startPoint()
{
    QFETCH(double, angle);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, quadrant);
    QFETCH(QPoint, expected);
    QCOMPARE(FindStartPoint(angle, a, b, quadrant), expected);
}

void tst_Painting::arcOnePiece()
{
    const QPainterPath path = ArctoPolygon(kArcRect, 30, 60);
    // The start (65, 37) from the centre becomes (100 + 65, 50 - 37), since y on the page grows
    // downwards.
    QCOMPARE(subpathStarts(path), QList<QPoint>{QPoint(165, 13)});
    // One line for each x from 65 down to 1. The walk ends at x = 1, which is 101 on the page, and
    // not at the top itself.
    QCOMPARE(lineCount(path), 65);
    // The first line keeps x and moves y by one: the move used 50 - 37, while the walk cuts 50 -
    // 37.996 = 12.004 down to 12.
    QCOMPARE(QPointF(path.elementAt(1)), QPointF(165, 12));
    QCOMPARE(path.currentPosition(), QPointF(101, 0));
    QCOMPARE(FindEllipsePoint(kArcRect, 30, 60), QPointF(101, 0));
    // One unit along x per step, every point on whole coordinates.
    for (int i = 2; i < path.elementCount(); ++i) {
        // The loop starts at element 2 because the first line, from the moveTo, does not step
        // along x.
        const QPointF d = QPointF(path.elementAt(i)) - QPointF(path.elementAt(i - 1));
        QCOMPARE(d.x(), -1.0);
        QCOMPARE(path.elementAt(i).y, std::trunc(path.elementAt(i).y));
    }
}

void tst_Painting::arcPieces_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<QList<QPoint>>("starts");
    QTest::addColumn<QPoint>("lastPieceEnd");
    QTest::addColumn<QPoint>("firstPieceEnd");
    // 30 to 180: the end quadrant first (from the top), then the start piece.
    QTest::newRow("30 to 180") << 30.0 << 150.0 << QList<QPoint>{QPoint(100, 0), QPoint(165, 13)} << QPoint(101, 0)
                               << QPoint(1, 42);
    // 45 round to 35: three whole quadrants, the start piece, the end piece.
    QTest::newRow("45 sweep 350") << 45.0 << 350.0
                                  << QList<QPoint>{QPoint(100, 100), QPoint(0, 50), QPoint(100, 0), QPoint(144, 6),
                                                   QPoint(200, 50)}
                                  << QPoint(159, 9) << QPoint(200, 50);
    // Clockwise 10 round to 70: whole quadrants 2, 3, 4, then the start
    // piece and the end piece from the top.
    QTest::newRow("10 sweep -300") << 10.0 << -300.0
                                   << QList<QPoint>{QPoint(0, 50), QPoint(100, 100), QPoint(200, 50), QPoint(194, 33),
                                                    QPoint(100, 0)}
                                   << QPoint(117, 0) << QPoint(100, 0);
    // 45 to 345 counter-clockwise: 4 from the bottom (tested against 346,
    // since the arc starts in quadrant 1), 3, 2, then 1.
    QTest::newRow("45 to 345") << 45.0 << 300.0
                               << QList<QPoint>{QPoint(100, 100), QPoint(0, 50), QPoint(100, 0), QPoint(144, 6)}
                               << QPoint(101, 0) << QPoint(189, 72);
    // Ends exactly at -90, classified as quadrant 3: walks 3 completely.
    QTest::newRow("80 sweep -170") << 80.0 << -170.0 << QList<QPoint>{QPoint(100, 100), QPoint(200, 50), QPoint(108, 1)}
                                   << QPoint(200, 50) << QPoint(0, 50);
    // 90 with a full turn is made 359: the first piece stops short of the top.
    QTest::newRow("90 sweep 360") << 90.0 << 360.0
                                  << QList<QPoint>{QPoint(200, 50), QPoint(100, 100), QPoint(0, 50), QPoint(100, 0)}
                                  << QPoint(0, 50) << QPoint(102, 0);
}

void tst_Painting::arcPieces()
{
    QFETCH(double, start);
    QFETCH(double, sweep);
    QFETCH(QList<QPoint>, starts);
    QFETCH(QPoint, lastPieceEnd);
    QFETCH(QPoint, firstPieceEnd);
    const QPainterPath path = ArctoPolygon(kArcRect, start, sweep);
    QCOMPARE(subpathStarts(path), starts);
    QCOMPARE(path.currentPosition().toPoint(), lastPieceEnd);
    // FindEllipsePoint must agree with the last point of the path for the same arguments, also
    // where that is not the end of the sweep.
    QCOMPARE(FindEllipsePoint(kArcRect, start, sweep).toPoint(), lastPieceEnd);
    QCOMPARE(subpathEnd(path, 0), firstPieceEnd);
    // Every point lies on the ellipse's box (centre (100, 50), semi-axes
    // 100 and 50), one unit along x from the last.
    const QRect box(0, 0, 201, 101);
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPointF pt = path.elementAt(i);
        QVERIFY2(box.contains(pt.toPoint()), qPrintable(QStringLiteral("%1,%2").arg(pt.x()).arg(pt.y())));
        // Looks at two lines in a row only: the step from a moveTo to the first line of a piece
        // may keep the same x.
        if (path.elementAt(i).isLineTo() && path.elementAt(i - 1).isLineTo())
            QCOMPARE(std::abs(pt.x() - path.elementAt(i - 1).x), 1.0);
    }
}

void tst_Painting::arcWholeEllipseWhateverTheStart()
{
    // A sweep of a full turn or more gives the whole ellipse in a fixed order of pieces, so start
    // and direction no longer matter and the paths below compare equal element by element.
    const QPainterPath whole = ArctoPolygon(kArcRect, 0, 400);
    QCOMPARE(subpathStarts(whole),
             (QList<QPoint>{QPoint(100, 100), QPoint(0, 50), QPoint(100, 0), QPoint(200, 50)}));
    QCOMPARE(whole.currentPosition(), QPointF(101, 0));
    for (double start : {37.0, 200.0, -123.0}) {
        QCOMPARE(ArctoPolygon(kArcRect, start, 400), whole);
        QCOMPARE(ArctoPolygon(kArcRect, start, -400), whole);
    }
    // A sweep far beyond the range of any integer is still just a full turn, and must neither
    // overflow nor be counted down turn by turn.
    QCOMPARE(ArctoPolygon(kArcRect, 10, 1e300), whole);
}

void tst_Painting::arcDrawsTheEllipse()
{
    QImage image = blank(220, 120);
    QPainter g;
    beginPlain(g, image);
    g.translate(10, 10);
    QPainterPath path = ArctoPolygon(kArcRect, 0, 400);
    DxQtCorrect_Painter_StrokePath(g, path);
    g.end();
    // These points include the translation by 10. The ends of the two axes come first; (181, 24)
    // is the point at 100 + 70.7 and 50 - 35.4, each plus 10.
    const QPoint rim[] = {QPoint(110, 10), QPoint(110, 109), QPoint(10, 60), QPoint(209, 60), QPoint(181, 24),
                          QPoint(40, 95)};
    for (const QPoint &pt : rim)
        QVERIFY2(darkNear(image, pt.x(), pt.y(), 2), qPrintable(QStringLiteral("%1,%2").arg(pt.x()).arg(pt.y())));
    // The middle must stay white: the pieces are stroked as separate rims, without a fill or lines
    // to the centre.
    QVERIFY(!darkNear(image, 110, 60, 10));

    // A half turn counter-clockwise from the right end is the upper half.
    QImage half = blank(220, 120);
    beginPlain(g, half);
    g.translate(10, 10);
    QPainterPath upper = ArctoPolygon(kArcRect, 0, 180);
    DxQtCorrect_Painter_StrokePath(g, upper);
    g.end();
    QVERIFY(darkNear(half, 110, 10, 2));
    QVERIFY(darkNear(half, 40, 25, 2));
    // (110, 109) and (40, 95) lie on the lower half, which the whole ellipse above did draw.
    QVERIFY(!darkNear(half, 110, 109, 3));
    QVERIFY(!darkNear(half, 40, 95, 3));
}

void tst_Painting::degenerateArcsAreEmpty_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Half of one unit in whole numbers is 0, so such a box has a semi-axis of no length.
    QTest::newRow("one unit wide") << QRect(0, 0, 1, 100) << 30.0 << 60.0;
    QTest::newRow("one unit high") << QRect(0, 0, 100, 1) << 30.0 << 60.0;
    // A sweep of 400 asks for the whole ellipse, so this row covers an empty box on that route
    // too.
    QTest::newRow("empty") << QRect(10, 10, 0, 0) << 0.0 << 400.0;
    // The second corner lies above and left of the first, which gives QRect a width and height of
    // -49.
    QTest::newRow("inverted") << QRect(QPoint(50, 50), QPoint(0, 0)) << 0.0 << 90.0;
    QTest::newRow("beyond any page") << QRect(0, 0, 2000000000, 2000000000) << 0.0 << 90.0;
    QTest::newRow("NaN start") << kArcRect << nan << 60.0;
    QTest::newRow("infinite sweep") << kArcRect << 30.0 << std::numeric_limits<double>::infinity();
}

void tst_Painting::degenerateArcsAreEmpty()
{
    QFETCH(QRect, rect);
    QFETCH(double, start);
    QFETCH(double, sweep);
    QVERIFY(ArctoPolygon(rect, start, sweep).isEmpty());
    // The point (0, 0) stands for no arc here. A caller that has to tell it from a real point
    // should look at the path as well.
    QCOMPARE(FindEllipsePoint(rect, start, sweep), QPointF(0, 0));
}

void tst_Painting::standaloneWalks()
{
    QPainterPath path;
    path.moveTo(165, 13);
    // The walk adds to the path it is given and also returns a copy of it, so callers may use
    // either. It yields the same 65 lines as the piece in arcOnePiece().
    const QPainterPath copy = QuadrantI(&path, 65, 89, 100, 50, 100, 50);
    QCOMPARE(copy, path);
    QCOMPARE(lineCount(path), 65);
    QCOMPARE(path.currentPosition(), QPointF(101, 0));

    // A null path is accepted and gives an empty path back.
    QCOMPARE(QuadrantII(nullptr, -1, 180, 100, 50, 100, 50), QPainterPath());

    // Each walk runs its own range when the end angle never stops it.
    using Walk = QPainterPath (*)(QPainterPath *, double, double, int, int, int, int);
    // All walks share one signature, so a table can hold them with their start x, end angle,
    // number of lines and last point. The counts include both ends: 0 up to 100 makes 101 lines, 1
    // up to 100 makes 100.
    const struct { Walk walk; double x0; double end; int lines; QPoint last; } walks[] = {
        {QuadrantII, 0, 90, 100, QPoint(0, 50)},      // -1 down to -100
        {QuadrantIII, -100, 90, 100, QPoint(99, 99)}, // -100 up to -1: x = 0 passes the end
        {QuadrantIV, 0, 90, 100, QPoint(200, 50)},    // 1 up to 100
        {NQuadrantI, 0, 91, 101, QPoint(200, 50)},      // 0 up to 100
        {NQuadrantIII, -1, 180, 100, QPoint(0, 50)},
    };
    for (const auto &w : walks) {
        QPainterPath p;
        p.moveTo(100, 50);
        w.walk(&p, w.x0, w.end, 100, 50, 100, 50);
        QCOMPARE(lineCount(p), w.lines);
        QCOMPARE(p.currentPosition().toPoint(), w.last);
    }

    // A start far outside the ellipse begins on it instead of stepping there.
    QPainterPath far;
    far.moveTo(0, 0);
    NQuadrantIV(&far, 1e9, 0, 100, 50, 100, 50);
    // One line per x from 0 to 100 is the most an ellipse this wide allows; stepping in from 1e9
    // would make a billion.
    QVERIFY(lineCount(far) <= 101);
    QPainterPath nothing;
    nothing.moveTo(0, 0);
    NQuadrantII(&nothing, 5, 180, 100, 50, 0, 50); // no width
    // The moveTo made above is still the path's single element.
    QCOMPARE(nothing.elementCount(), 1);

    // Walks of different directions join nothing.
    QPainterPath mixed;
    FindEndPoint(&mixed, 1, 6, 65, 37, 150, 120, 100, 50, 100, 50);
    // isEmpty() also holds for a path with nothing but a moveTo, so this asks that no line was
    // added.
    QVERIFY(mixed.isEmpty());
}

// With QtWidgets included this makes a QApplication before the tests run, which the widgets and
// the text drawing need. The moc file is included because the class with Q_OBJECT is declared in
// this source file.
QTEST_MAIN(tst_Painting)
#include "tst_painting.moc"
