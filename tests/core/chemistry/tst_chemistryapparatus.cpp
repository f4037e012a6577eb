// The burners, the gas generator and the atom structure diagram: where
// their fuel and acid may show, their outlines' hit tests, the generator's
// two levels, the diagram's shells, numbers and handles, and their pages.
#include "../shapes/shapefixture.h"
#include "../../common/messagecatcher.h"
#include "../../common/recordingpainter.h"
#include "../../common/testfonts.h"

#include "chemistry/atomstructure.h"
#include "chemistry/burners.h"
#include "chemistry/clamps.h"
#include "chemistry/flames.h"
#include "chemistry/gasgenerator.h"
#include "chemistry/smallware.h"
#include "properties/objectpropertysheet.h"
#include "subjectpages/glasswarepages.h"
#include "subjectpages/propertyelementdefine.h"
#include "windows/dravixqtcore.h"
#include "windows/dxconfig.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The unrotated device frame of a rectangle object, as Draw hands it over
// (absolute pixels rather than about the centre: the outlines only depend
// on differences).
QVector<QPoint> devicePoints(ShapeFixture &f, CGeometryObject *object)
{
    // The result keeps the order of the object's own points: index 0 is the top left corner, then
    // clockwise to 3 at the bottom left, followed by extra points such as the generator's two
    // levels. The numbers hold for the zoom in force at the call, so a change of zoom or of a
    // point calls for a new list.
    QVector<QPoint> points;
    for (const QPoint &p : ShapeFixture::absolute(object))
        points << f.device(p);
    return points;
}

// A point of the frame given as fractions of its device width and height.
QPoint inFrame(const QVector<QPoint> &p, double fx, double fy)
{
    // Works from corners 0, 1 and 3 alone, so it suits an upright frame and needs at least four
    // points. The offset is cut to whole pixels: 0.5 of a frame 201 pixels wide gives 100.
    // Fractions below 0 or above 1 are allowed and land outside the frame.
    return QPoint(p[0].x() + int(fx * (p[1].x() - p[0].x())), p[0].y() + int(fy * (p[3].y() - p[0].y())));
}

// Owns the property pages the object creates and deletes them when the test function leaves, early
// returns of failed checks included. It must not be copied, as both copies would delete the same
// pages.
struct Pages
{
    QVector<CObjectPropertySheet *> pages;
    QStringList titles;
    // Both lists are filled in one call and share their index, which is also the page number
    // handed to OnInitPropertyDialogData and OnSavePropertyDialogData.
    explicit Pages(CGeometryObject *object) { object->CreatePropertyChildDialog(pages, titles); }
    ~Pages() { qDeleteAll(pages); }
};

// The size has to be large enough for the object at the fixture's zoom, since whatever falls
// outside the image is cut off and cannot be checked.
QImage drawn(ShapeFixture &f, CGeometryObject *object, QSize size)
{
    QImage shot(size, QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    // Moves the document's origin to pixel (0, 0). A device point therefore has to have that same
    // origin subtracted before it is looked up in the image, as Shot::at and generatorParts do.
    painter.translate(-f.root->LogicCoordToDeviceCoord(QPoint(0, 0)));
    object->Draw(painter);
    return shot;
}

// An object drawn alone, and the colour at a point of its frame given as
// fractions of the frame.
struct Shot
{
    // The picture and the frame are both taken in the constructor. Changing the object or the zoom
    // afterwards does not reach them; a new Shot is needed.
    QImage image;
    QVector<QPoint> frame;
    QPoint origin;
    Shot(ShapeFixture &f, CGeometryObject *object, QSize size)
        : image(drawn(f, object, size)), frame(devicePoints(f, object)),
          origin(f.root->LogicCoordToDeviceCoord(QPoint(0, 0)))
    {
    }
    QColor at(double fx, double fy, QPoint nudge = QPoint()) const
    {
        // The nudge is in pixels and is added last, to step off an edge whose exact pixel may
        // belong to either side. The resulting point must lie in the image, because Qt gives an
        // invalid colour for any other.
        return image.pixelColor(inFrame(frame, fx, fy) - origin + nudge);
    }
};

} // namespace

// Qt Test runs each slot once for every row of the _data slot of the same name. The tests build
// their own ShapeFixture, so what passes from one to the next is static state, such as the drag
// state and the default line colour.
class tst_ChemistryApparatus : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the tests. The texts have to be loaded first because ownPages looks up its
    // titles in them and atomShellPage compares whole messages; the fonts are needed for the
    // atom's Times New Roman.
    void initTestCase()
    {
        QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
        // Times New Roman as the editor maps it.
        TestFonts::serif();
        DravixQtCore core;
        core.LoadNeedFonts();
    }
    // The drag state is static in CGeometryObject and would outlive the fixture of a test that
    // stopped halfway, so it is put back after every test and row.
    void cleanup() { CGeometryObject::m_nDragType = -1; CGeometryObject::m_bDrawDragShape = false; }
    void liquidShowsOnlyInside_data();
    void liquidShowsOnlyInside();
    void outlineHits_data();
    void outlineHits();
    void lampMetalInTheWicksPen();
    void lampFuelShowsOverABackground();
    void generatorLevelsFollowTheFrame_data();
    void generatorLevelsFollowTheFrame();
    void generatorLevelStops_data();
    void generatorLevelStops();
    void generatorParts();
    void ownPages_data();
    void ownPages();
    void atomDefaultDiagram();
    void atomShellEnds_data();
    void atomShellEnds();
    void atomSameDirectionIsAFullCircle();
    void atomShellPage_data();
    void atomShellPage();
    void clampBossStops_data();
    void clampBossStops();
    void clampKeepsItsProportions();
    void gaugeArches_data();
    void gaugeArches();
    void gaugeSpacingOfARecord_data();
    void gaugeSpacingOfARecord();
    void flameLayerFills();
    void contourColourOnConstruction_data();
    void contourColourOnConstruction();
    void degenerateFramesDraw_data();
    void degenerateFramesDraw();
};

// Points are fractions of the frame, with y counted from the top. The rows pair places that may
// hold liquid with solid parts or empty corners of the same object, so a region that simply
// covered the whole frame would fail.
void tst_ChemistryApparatus::liquidShowsOnlyInside_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<bool>("inside");
    QTest::newRow("lamp: the bowl") << 4302 << 0.5 << 0.7 << true;
    QTest::newRow("lamp: the cap") << 4302 << 0.5 << 0.12 << false;
    QTest::newRow("lamp: the foot") << 4302 << 0.5 << 0.98 << false;
    QTest::newRow("blowtorch: the reservoir") << 4303 << 0.5 << 0.9 << true;
    QTest::newRow("blowtorch: the burner tube") << 4303 << 0.45 << 0.2 << false;
    QTest::newRow("blowtorch: the body block") << 4303 << 0.5 << 0.6 << false;
    // The generator in its own units: 207 across, 420 down.
    QTest::newRow("generator: the funnel's ball") << 4304 << 103.5 / 207 << 100.0 / 420 << true;
    // The stem is on the centre line, 103.5 of 207 being 0.5, and 300 of 420 is about 0.71 of the
    // way down. Writing the units as doubles keeps the divisions from being cut to 0.
    QTest::newRow("generator: the funnel's stem") << 4304 << 103.5 / 207 << 300.0 / 420 << true;
    QTest::newRow("generator: the lower bulb") << 4304 << 30.0 / 207 << 400.0 / 420 << true;
    QTest::newRow("generator: beside the ball") << 4304 << 20.0 / 207 << 100.0 / 420 << false;
    QTest::newRow("generator: above the tube") << 4304 << 200.0 / 207 << 150.0 / 420 << false;
}

// At 300 %, where the parts are some pixels wide.
void tst_ChemistryApparatus::liquidShowsOnlyInside()
{
    QFETCH(int, id);
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(bool, inside);
    ShapeFixture f;
    f.root->m_dZoom = 3;
    CGeometryObject *object = f.place(id, 1000, 1000);
    QVERIFY(object);
    QVector<QPoint> p = devicePoints(f, object);
    QRegion region;
    // The corners go in as a raw pointer, so the list has to stay alive and unchanged during the
    // call. The region comes back in the same device pixels, and the probe point needs no shift.
    object->GetFillRgn(region, p.data());
    QCOMPARE(region.contains(inFrame(p, fx, fy)), inside);
}

// A height written as 1 minus a fraction is measured up from the frame's bottom. The lamp's
// shoulder at 1 - 0.05 - 221/380 is thus about 0.368 down from the top, and the blowtorch's block
// ends at 1 - 140/386, about 0.637.
void tst_ChemistryApparatus::outlineHits_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<bool>("hit");
    QTest::newRow("lamp: foot bottom") << 4302 << 0.5 << 1.0 << true;
    QTest::newRow("lamp: dome crest") << 4302 << 0.5 << 0.0 << true;
    QTest::newRow("lamp: shoulder line") << 4302 << 0.5 << 1 - 0.05 - 221.0 / 380 << true;
    QTest::newRow("lamp: inside the bowl") << 4302 << 0.5 << 0.75 << false;
    // The bowl's sides are drawn but not tested.
    QTest::newRow("lamp: bowl side") << 4302 << 0.0669 << 0.5398 << false;
    QTest::newRow("blowtorch: tube top") << 4303 << 77.5 / 249 << 0.0 << true;
    QTest::newRow("blowtorch: body block bottom") << 4303 << 0.5 << 1 - 140.0 / 386 << true;
    QTest::newRow("blowtorch: reservoir bottom") << 4303 << 0.5 << 1.0 << false;
    QTest::newRow("blowtorch: off to the left") << 4303 << 0.05 << 0.2 << false;
    // Midway along the right streak 3, from (x1 - W/3, H/10) to (x1 - 7W/16, 4H/5).
    QTest::newRow("blowtorch flame: on right streak 3") << 4314 << 1 - (1.0 / 3 + 7.0 / 16) / 2 << (0.1 + 0.8) / 2 << true;
    QTest::newRow("blowtorch flame: beside the cone") << 4314 << 0.95 << 0.9 << false;
    QTest::newRow("trough: outer wall") << 4403 << 0.0 << 0.5 << true;
    QTest::newRow("trough: inner bottom rim") << 4403 << 0.5 << 1 - 1.0 / 40 << true;
    QTest::newRow("trough: inside") << 4403 << 0.5 << 0.5 << false;
    // Two whole frame widths left of the frame and two heights above it, to show that a point far
    // from the object is no hit.
    QTest::newRow("trough: the view's corner") << 4403 << -2.0 << -2.0 << false;
    QTest::newRow("watch glass: the top's crest") << 4405 << 0.5 << 0.1 << true;
    QTest::newRow("watch glass: the bottom's crest") << 4405 << 0.5 << 1.0 << true;
    // The crest of the upper arc is a tenth of the height below the frame's top, so the top edge
    // itself carries no line. This tells a test of the arcs from a test of the frame.
    QTest::newRow("watch glass: the frame's top edge") << 4405 << 0.5 << 0.0 << false;
    // The dish is hit over its inside as well, unlike the trough and the lamp's bowl, where a
    // point clear of the tested lines misses.
    QTest::newRow("evaporating dish: anywhere inside") << 4404 << 0.3 << 0.4 << true;
    QTest::newRow("test-tube holder: handle bottom") << 4309 << 0.5 << 1.0 << true;
    QTest::newRow("test-tube holder: the loop") << 4309 << 0.0 << 0.3 << false;
    QTest::newRow("pinch clamp: top ring") << 4310 << 0.5 << 0.0 << true;
    QTest::newRow("pinch clamp: the wire's stem") << 4310 << 0.5 << 0.5 << false;
}

void tst_ChemistryApparatus::outlineHits()
{
    QFETCH(int, id);
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(bool, hit);
    ShapeFixture f;
    // The probe point is cut to whole pixels. A larger zoom makes that error a smaller share of
    // the frame and keeps neighbouring lines apart, which the rows expecting a miss depend on.
    f.root->m_dZoom = 4;
    CGeometryObject *object = f.place(id, 1000, 1000);
    QVERIFY(object);
    const QVector<QPoint> p = devicePoints(f, object);
    QCOMPARE(object->IsUponLine(inFrame(p, fx, fy), 0), hit);
}

// The foot, collar, tube, cap and dome are drawn after the wick in the
// wick's pen: its colour, not the contour's, shows on the foot's bottom.
void tst_ChemistryApparatus::lampMetalInTheWicksPen()
{
    ShapeFixture f;
    f.root->m_dZoom = 4;
    auto *lamp = dynamic_cast<CDrawObject_Chemistry_Alcohol_Burner *>(f.place(4302, 500, 500));
    QVERIFY(lamp);
    // Colours are written as alpha, red, green, blue: the contour is blue and the wick red. Both
    // pens get the same width, so the colour found tells which of them was drawn last, not which
    // is broader.
    lamp->m_propLine.m_nColor = 0xff0000ff;
    lamp->m_lineRope.m_nColor = 0xffff0000;
    lamp->m_lineRope.m_nWidth = 60;
    lamp->m_propLine.m_nWidth = 60;
    lamp->InitPt1();
    const Shot shot(f, lamp, QSize(400, 400));
    // A fraction of 1.0 falls on the bottom edge itself, so the probe goes one pixel up, into the
    // stroke.
    const QColor foot = shot.at(0.5, 1.0, QPoint(0, -1));
    // Limits instead of an exact colour leave room for a pixel blended at the stroke's edge, while
    // a pure blue contour, with red 0 and blue 255, still fails.
    QVERIFY2(foot.red() > 200 && foot.blue() < 100, qPrintable(foot.name()));
    // The bowl's sides are the contour's first, then the wick's again.
    const QColor side = shot.at(0.0669, 0.5398);
    QVERIFY2(side.red() > 200 && side.blue() < 100, qPrintable(side.name()));
}

// The body's background fill leaves the fuel below the level visible.
void tst_ChemistryApparatus::lampFuelShowsOverABackground()
{
    ShapeFixture f;
    f.root->m_dZoom = 3;
    auto *lamp = dynamic_cast<CDrawObject_Chemistry_Alcohol_Burner *>(f.place(4302, 500, 500));
    lamp->m_propFill.m_nKind = 1;
    lamp->m_propFill.m_nColor = 0xffffff00;
    lamp->m_fillLiquid.m_nKind = 1;
    lamp->m_fillLiquid.m_nColor = 0xff0000ff;
    lamp->InitPt1();
    const Shot shot(f, lamp, QSize(300, 300));
    // The two probes lie on one vertical, at 0.88 and 0.6 of the height, with the fuel's level
    // between them. They sit inside flat areas away from the lines, so the colours can be compared
    // exactly.
    QCOMPARE(shot.at(0.3, 0.88), QColor(Qt::blue));
    QCOMPARE(shot.at(0.3, 0.6), QColor(Qt::yellow));
}

// Corners are numbered clockwise from the top left, 0 to 3. Each of them is dragged in one row, so
// the levels are checked whichever corner stays fixed.
void tst_ChemistryApparatus::generatorLevelsFollowTheFrame_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPoint>("delta");
    QTest::newRow("bottom right down") << 2 << QPoint(0, 2000);
    QTest::newRow("top left in") << 0 << QPoint(300, 500);
    QTest::newRow("bottom left out, held to the width limit") << 3 << QPoint(-3000, 0);
    QTest::newRow("top right up") << 1 << QPoint(0, -1500);
}

void tst_ChemistryApparatus::generatorLevelsFollowTheFrame()
{
    QFETCH(int, corner);
    QFETCH(QPoint, delta);
    ShapeFixture f;
    CGeometryObject *kipp = f.place(4304, 1000, 1000);
    QVERIFY(kipp);
    // Point 4 is the acid's level and point 5 the funnel's, both relative to the frame's top left
    // corner. In the frame as placed, 1980 by 3330, they lie halfway across, at about 0.875 and
    // 0.25 of the height.
    QCOMPARE(kipp->m_ptPoints[4], QPoint(990, 2913));
    QCOMPARE(kipp->m_ptPoints[5], QPoint(990, 832));
    // Reads the frame afresh at each call, so the same lambda serves before and after the drag. No
    // corner is subtracted, as the points are already relative to it.
    auto fractions = [&](int i) {
        const QRect r = kipp->GetRect();
        const QPoint q = kipp->m_ptPoints[i];
        return QPointF(double(q.x()) / r.width(), double(q.y()) / r.height());
    };
    const QPointF acid = fractions(4), funnel = fractions(5);
    f.drag(kipp, corner, delta);
    const QRect r = kipp->GetRect();
    // The picture's proportions limit the width to 1980/3330 of the height. Dragging the bottom
    // left corner out by 3000 asks for 4980 at a height of 3330, where 1980 is allowed; the extra
    // 1 is for rounding.
    QVERIFY2(r.width() <= int(r.height() * 1980.0 / 3330.0) + 1, "the width limit holds");
    for (int i : {4, 5}) {
        const QPointF now = fractions(i), before = i == 4 ? acid : funnel;
        // Points are whole units, so scaling them shifts the fractions a little. At a height of
        // 3330 a tolerance of 0.002 is between 6 and 7 units.
        QVERIFY2(std::abs(now.x() - before.x()) < 0.002 && std::abs(now.y() - before.y()) < 0.002,
                 qPrintable(QStringLiteral("point %1: %2,%3 then %4,%5").arg(i).arg(before.x()).arg(before.y())
                                .arg(now.x()).arg(now.y())));
    }
}

// A level may go from 0 to 3330 in height but stays 150 inside each side, from 150 to 1830 across.
// The axes are held separately: in the last row x stops at 1830 while y moves freely, 832 + 100 =
// 932.
void tst_ChemistryApparatus::generatorLevelStops_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("level");
    QTest::newRow("acid above the top") << 4 << QPoint(0, -9000) << QPoint(990, 0);
    QTest::newRow("acid past the left") << 4 << QPoint(-9000, 0) << QPoint(150, 2913);
    QTest::newRow("funnel below the bottom") << 5 << QPoint(0, 9000) << QPoint(990, 3330);
    QTest::newRow("funnel past the right") << 5 << QPoint(9000, 100) << QPoint(1830, 932);
}

void tst_ChemistryApparatus::generatorLevelStops()
{
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(QPoint, level);
    ShapeFixture f;
    CGeometryObject *kipp = f.place(4304, 1000, 1000);
    f.drag(kipp, handle, delta);
    // Taking off the place where the object was put makes the handle relative to the frame's
    // corner, as the expected levels are.
    QCOMPARE(ShapeFixture::absolute(kipp)[handle] - QPoint(1000, 1000), level);
}

// Without the delivery tube nothing is drawn right of the picture, and
// without granules the waist is empty; the picture is always as wide as
// its height allows, even in a narrower frame.
void tst_ChemistryApparatus::generatorParts()
{
    ShapeFixture f;
    f.root->m_dZoom = 3;
    auto *kipp = dynamic_cast<CDrawObject_Chemistry_Elicitation *>(f.place(4304, 300, 300));
    QVERIFY(kipp);
    // With the liquid's fill off, the waist can show nothing but the granules' green or the white
    // paper, which the two colour checks below rely on.
    kipp->m_fillLiquid.m_nKind = 0;
    kipp->m_fillSolid.m_nKind = 1;
    kipp->m_fillSolid.m_nColor = 0xff00ff00;
    kipp->InitPt1();
    const QVector<QPoint> p = devicePoints(f, kipp);
    const QPoint origin = f.root->LogicCoordToDeviceCoord(QPoint(0, 0));
    const int right = p[1].x() - origin.x();
    // Any pixel with a grey value below 200 counts as ink, coloured fills included: pure green has
    // a grey of 127. The search covers the full height from column x to the right edge.
    auto inkRightOf = [&](const QImage &shot, int x) {
        for (int y = 0; y < shot.height(); ++y)
            for (int i = x; i < shot.width(); ++i)
                if (qGray(shot.pixel(i, y)) < 200)
                    return true;
        return false;
    };
    const QPoint waist = inFrame(p, 103.5 / 207, 321.0 / 420) - origin;
    QImage all = drawn(f, kipp, QSize(500, 500));
    // The three pixels beyond the frame's edge keep the contour's own stroke from being taken for
    // the tube.
    QVERIFY2(inkRightOf(all, right + 3), "the tube reaches past the frame");
    QCOMPARE(all.pixelColor(waist), QColor(0, 255, 0));
    kipp->m_bTube = 0;
    kipp->m_bSolid = 0;
    QImage bare = drawn(f, kipp, QSize(500, 500));
    QVERIFY(!inkRightOf(bare, right + 3));
    QCOMPARE(bare.pixelColor(waist), QColor(Qt::white));
    // A narrower frame shows the whole lower bulb from its left edge.
    auto bulbRight = [&](const QImage &shot) {
        // Looks at 18 rows just above the frame's bottom, leaving out the last two so that the
        // bottom line does not count. It gives the rightmost column with ink, or -1 when there is
        // none, which would fail the comparison with the frame's edge.
        int last = -1;
        for (int y = p[3].y() - origin.y() - 20; y < p[3].y() - origin.y() - 2; ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 200)
                    last = std::max(last, x);
        return last;
    };
    const int full = bulbRight(bare);
    QVERIFY(std::abs(full - right) <= 2);
    // Points 1 and 2 are the right corners. Setting them directly, not by a drag, narrows the
    // frame from 1980 to 1080 and keeps its height, so the rows bulbRight scans through the old
    // corners are still the right ones.
    kipp->m_ptPoints[1].rx() -= 900;
    kipp->m_ptPoints[2].rx() -= 900;
    kipp->InitPt1();
    QVERIFY(std::abs(bulbRight(drawn(f, kipp, QSize(500, 500))) - full) <= 1);
}

// The titles are listed in page order, and ownPages uses the positions as numbers. Five vessel
// pages put the generator's own parts page at 7, after plug and solid; four clamp pages put the
// ring's spacing page at 5. Inserting a page earlier means changing those numbers too.
void tst_ChemistryApparatus::ownPages_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("titles");
    const QStringList vessel{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_EFFECT_LINE", "IDS_PROPERTY_BACKGROUND",
                             "IDS_PROPERTY_LIQUID", "IDS_PROPERTY_TITLE_ROTATE"};
    QTest::newRow("lamp") << 4302 << vessel + QStringList{"IDS_PROPERTY_ROPE", "IDS_PROPERTY_ROPE_FILL"};
    QTest::newRow("blowtorch") << 4303 << vessel;
    QTest::newRow("generator") << 4304
                               << vessel + QStringList{"IDS_PROPERTY_PLUG", "IDS_PROPERTY_SOLID", "IDS_PROPERTY_USER_COM_DEFINE"};
    const QStringList plain{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_BACKGROUND", "IDS_PROPERTY_TITLE_ROTATE"};
    const QStringList clamp = plain + QStringList{"IDS_PROPERTY_IRONPIN"};
    const QStringList holder{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_EFFECT_LINE", "IDS_PROPERTY_BACKGROUND",
                             "IDS_PROPERTY_TITLE_ROTATE"};
    QTest::newRow("iron clamp") << 4307 << clamp;
    QTest::newRow("iron ring") << 4308 << clamp + QStringList{"IDS_PROPERTY_ASBESTINENET", "IDS_PROPERTY_USER_DEFINE"};
    QTest::newRow("test-tube holder") << 4309 << holder;
    QTest::newRow("pinch clamp") << 4310 << holder;
    QTest::newRow("flame 1") << 4312
                             << QStringList{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_FIRE2", "IDS_PROPERTY_FIRE3",
                                            "IDS_PROPERTY_FIRE4", "IDS_PROPERTY_TITLE_ROTATE"};
    QTest::newRow("flame 2") << 4313
                             << QStringList{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_FIRE0", "IDS_PROPERTY_FIRE1",
                                            "IDS_PROPERTY_FIRE2", "IDS_PROPERTY_FIRE3", "IDS_PROPERTY_FIRE4",
                                            "IDS_PROPERTY_TITLE_ROTATE"};
    QTest::newRow("blowtorch flame") << 4314 << plain;
    QTest::newRow("water drop") << 4315 << holder;
    // 4403 is left out of this list because it has a page for effect lines as well and gets its
    // own row below.
    for (int id : {4401, 4402, 4404, 4405})
        QTest::newRow(qPrintable(QString::number(id))) << id << plain;
    QTest::newRow("trough") << 4403 << holder;
    QTest::newRow("atom") << 4501
                          << QStringList{"IDS_PROPERTY_ELEMENT",      "IDS_PROPERTY_ELECTRON",
                                         "IDS_PROPERTY_ELEMENT_FONT", "IDS_PROPERTY_ELECTRON_FONT",
                                         "IDS_PROPERTY_CONNER_FONT",  "IDS_PROPERTY_ELEMENT_DEFINE"};
}

// Each page shows the object's value and takes the edited one back to the
// record it stands for, the switchable parts included.
void tst_ChemistryApparatus::ownPages()
{
    QFETCH(int, id);
    QFETCH(QStringList, titles);
    ShapeFixture f;
    CGeometryObject *object = f.place(id, 1000, 1000);
    Pages pages(object);
    QCOMPARE(pages.titles, titles);
    // A key without a text comes back as the key itself, so a result that differs shows that the
    // resource exists.
    for (const QString &key : titles)
        QVERIFY2(CDXConfig::getTextResource(key) != key, qPrintable(key));
    // All pages are filled from the object before any is saved. Saving hands the page's values
    // back, so a page that was not filled would overwrite the object with its own initial ones.
    for (int i = 0; i < pages.pages.size(); ++i)
        object->OnInitPropertyDialogData(i, pages.pages[i]);
    if (auto *kipp = dynamic_cast<CDrawObject_Chemistry_Elicitation *>(object)) {
        auto *parts = qobject_cast<CPropertyElicitationCom *>(pages.pages[7]);
        QVERIFY(parts);
        QVERIFY(parts->m_bSolid && parts->m_bTubeAndCock && parts->m_bBottomPlug);
        // One of the three switches is changed, and the granules' switch is checked afterwards, to
        // show that saving the page does not alter the parts left alone.
        parts->m_bTubeAndCock = false;
        QVERIFY(object->OnSavePropertyDialogData(7, parts));
        QCOMPARE(int(kipp->m_bTube), 0);
        QCOMPARE(int(kipp->m_bSolid), 1);
    }
    if (auto *ring = dynamic_cast<CDrawObject_Chemistry_Iron_Ring_Asbestine_Net *>(object)) {
        auto *spacing = qobject_cast<CPropertyAsbestineNet *>(pages.pages[5]);
        QVERIFY(spacing);
        QCOMPARE(spacing->m_dSpacing, 1.6);
        spacing->m_dSpacing = 0.1 + 0.2;
        QVERIFY(object->OnSavePropertyDialogData(5, spacing));
        QCOMPARE(ring->m_dNetSpace, 0.1 + 0.2);
        // The ring ends here, with its spacing page saved and its other pages filled but not
        // saved. The remaining objects go on to the loop that saves every page.
        return;
    }
    if (auto *lamp = dynamic_cast<CDrawObject_Chemistry_Alcohol_Burner *>(object)) {
        QCOMPARE(int(lamp->m_fillRope.m_nKind), 3);
        QCOMPARE(int(lamp->m_fillRope.m_nPattern), 3);
    }
    for (int i = 0; i < pages.pages.size(); ++i)
        QVERIFY(object->OnSavePropertyDialogData(i, pages.pages[i]));
}

void tst_ChemistryApparatus::atomDefaultDiagram()
{
    ShapeFixture f;
    f.root->m_dZoom = 2;
    auto *atom = dynamic_cast<CDrawObject_Chemistry_Element_Electron *>(f.place(4501, 1000, 1000));
    QVERIFY(atom);
    const QVector<QPoint> a = ShapeFixture::absolute(atom);
    // Point 0 is the centre of the nucleus and point 1 lies on its edge, so their distance of 400
    // is the nucleus's radius.
    QCOMPARE(a[0], QPoint(1200, 3000));
    QCOMPARE(Distance(a[0], a[1]), 400.0);
    QCOMPARE(atom->m_fontElement.m_Font.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(atom->m_fontConner.m_Font.pointSizeF(), 8.0);
    RecordingDevice device;
    {
        // The painter lives in a block of its own so that painting has ended before the recorded
        // texts and ellipses are read.
        QPainter painter(&device);
        atom->Draw(painter);
    }
    const RecordingEngine &e = device.engine();
    QStringList texts;
    for (const RecordedText &t : e.texts)
        texts << t.text;
    // Texts are recorded in drawing order: the electron numbers from the innermost shell outward,
    // then the symbol. The checks below depend on it, taking entries 0 to 3 as numbers and entry 4
    // as the symbol.
    QCOMPARE(texts, (QStringList{"2", "8", "14", "2", "Fe"}));
    // The nucleus: radius 400 at 200 %, about the point the texts are
    // placed from (the painter stands at the object's centre).
    QVERIFY(!e.ellipses.isEmpty());
    // The radius is cut to whole pixels before it is doubled, so the expected width is an even
    // number; doubling first could give one pixel more.
    QCOMPARE(e.ellipses.first().width(), 2.0 * std::trunc(Distance(f.device(a[0]), f.device(a[1]))));
    const QPointF c = e.ellipses.first().center();
    // The numbers in the shells' gaps on the horizontal through the
    // nucleus, outward one after the other.
    double lastX = c.x();
    for (int i = 0; i < 4; ++i) {
        const RecordedText &t = e.texts[i];
        QCOMPARE(t.pos.y(), e.texts[0].pos.y());
        // Starting lastX at the centre means the first number must already lie to the right of it,
        // and each following one further out.
        QVERIFY2(t.pos.x() > lastX, qPrintable(QStringLiteral("%1 at %2, %3 before").arg(t.text).arg(t.pos.x()).arg(lastX)));
        lastX = t.pos.x();
    }
    QVERIFY(std::abs(e.texts[0].pos.y() - c.y()) < 10);
    // "Fe" stands about the nucleus centre.
    QVERIFY(std::abs(e.texts[4].pos.x() - c.x()) < f.root->MMToPixel(400));
}

void tst_ChemistryApparatus::atomShellEnds_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::newRow("point 2 outward") << 1 << QPoint(700, -300);
    QTest::newRow("point 2 round the nucleus") << 1 << QPoint(-2500, 1200);
    QTest::newRow("point 3 inward") << 2 << QPoint(-900, -1000);
}

void tst_ChemistryApparatus::atomShellEnds()
{
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    ShapeFixture f;
    CGeometryObject *atom = f.place(4501, 1000, 1000);
    const QVector<QPoint> before = ShapeFixture::absolute(atom);
    f.drag(atom, handle, delta);
    const QVector<QPoint> after = ShapeFixture::absolute(atom);
    // Handles and points are one apart: handle 1 moves point 2 and handle 2 moves point 3. The end
    // that was not dragged is the remaining one of the two, so handle 1 gives other = 3.
    const int moved = handle + 1, other = handle == 1 ? 3 : 2;
    QCOMPARE(after[0], before[0]);
    // Coordinates are whole units, so the other end can come near the new circle but seldom
    // exactly onto it. The same rounding turns its direction slightly, hence the small tolerance
    // on the angle.
    QCOMPARE(after[moved], before[moved] + delta);
    // The other end keeps its direction and comes onto the moved end's circle.
    QVERIFY(std::abs(Distance(after[0], after[other]) - Distance(after[0], after[moved])) < 2);
    QVERIFY(std::abs(GetAdjustAtanAngle(after[0], after[other]) - GetAdjustAtanAngle(before[0], before[other])) < 0.002);
}

void tst_ChemistryApparatus::atomSameDirectionIsAFullCircle()
{
    ShapeFixture f;
    auto *atom = dynamic_cast<CDrawObject_Chemistry_Element_Electron *>(f.place(4501, 1000, 1000));
    // With both ends in one place the angle between them is zero, which must be read as a whole
    // turn and not as an empty arc. A single shell makes point 2 the measure of the one radius to
    // be expected.
    atom->m_ptPoints[3] = atom->m_ptPoints[2];
    atom->m_nLayerCount = 1;
    atom->InitPt1();
    RecordingDevice device;
    {
        QPainter painter(&device);
        atom->Draw(painter);
    }
    // Two arcs of one circle that leave only the number's gap.
    QPainterPath arcs;
    for (const QPainterPath &path : device.engine().paths)
        arcs.addPath(path);
    // A box about two radii wide and high is reached only when the arcs go round on all sides; a
    // half circle would fall short in one direction. The three pixels allow for the gap and for
    // rounding.
    const QRectF box = arcs.boundingRect();
    const QPoint c = f.device(ShapeFixture::absolute(atom)[0]);
    const double r = Distance(c, f.device(ShapeFixture::absolute(atom)[2]));
    QVERIFY2(std::abs(box.width() - 2 * r) < 3 && std::abs(box.height() - 2 * r) < 3,
             qPrintable(QStringLiteral("%1 x %2 for radius %3").arg(box.width()).arg(box.height()).arg(r)));
}

// Nine shells pass the input check and are cut to 7 on saving, as there are seven shells from K to
// Q. The stored value of a refused row is not looked at. Field 2 is L, so it stands for entry 1 of
// the electron counts.
void tst_ChemistryApparatus::atomShellPage_data()
{
    QTest::addColumn<int>("field"); // 0 shells, 1 to 7 shells K to Q
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored"); // when accepted
    QTest::addColumn<QString>("message");
    QTest::newRow("9 shells store 7") << 0 << "9" << 7 << "";
    QTest::newRow("0 shells") << 0 << "0" << 0 << "";
    QTest::newRow("-1 shells refused") << 0 << "-1" << 0 << "层必须在0到1000000之间。";
    QTest::newRow("70000 electrons refused") << 2 << "70000" << 0 << "L必须在0到65535之间。";
    QTest::newRow("65535 electrons") << 3 << "65535" << 65535 << "";
}

void tst_ChemistryApparatus::atomShellPage()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, message);
    ShapeFixture f;
    auto *atom = dynamic_cast<CDrawObject_Chemistry_Element_Electron *>(f.place(4501, 1000, 1000));
    Pages pages(atom);
    // value() gives a null pointer when there are fewer than six pages, so a missing page fails
    // the check below and does not read past the list.
    auto *page = qobject_cast<CPropertyElementDefine *>(pages.pages.value(5));
    QVERIFY(page);
    // The order matters: the object fills the page, OnInitDialog brings the values into the edits,
    // and then the test types over one of them. Typing earlier would be overwritten.
    atom->OnInitPropertyDialogData(5, page);
    page->OnInitDialog();
    QCOMPARE(page->symbolEdit()->text(), QStringLiteral("Fe"));
    QCOMPARE(page->shellCountEdit()->text(), QStringLiteral("4"));
    (field == 0 ? page->shellCountEdit() : page->electronEdit(field - 1))->setText(typed);
    // Has to exist before the validation runs, so that the message goes into its list to be
    // compared.
    MessageCatcher messages;
    QCOMPARE(page->inputValidation(), message.isEmpty());
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        return;
    // Carries the typed text from the edits into the page's members, from which the object then
    // takes it. The symbol was not edited and has to come through unchanged.
    page->DoDataExchange();
    QVERIFY(atom->OnSavePropertyDialogData(5, page));
    QCOMPARE(field == 0 ? int(atom->m_nLayerCount) : int(atom->m_arrElectronCount[field - 1]), stored);
    QCOMPARE(atom->m_strElement, QStringLiteral("Fe"));
}

void tst_ChemistryApparatus::clampBossStops_data()
{
    QTest::addColumn<QVector<int>>("steps");
    QTest::addColumn<QVector<int>>("stops"); // x of point 4 after each step
    // The knob at 333, the boss end at 666, the right edge at 1000.
    QTest::newRow("right, to 80 before the edge") << QVector<int>{5000} << QVector<int>{920};
    // The boss starts at 667. A pull far to the left stops halfway to the knob, (667 + 333) / 2 =
    // 500, and the next one at (500 + 333) / 2 = 416, cut to a whole unit. A step of -100 stays
    // short of that limit and gives 567.
    QTest::newRow("left, halfway nearer the knob each step") << QVector<int>{-5000, -5000} << QVector<int>{500, 416};
    QTest::newRow("a short step") << QVector<int>{-100} << QVector<int>{567};
}

void tst_ChemistryApparatus::clampBossStops()
{
    QFETCH(QVector<int>, steps);
    QFETCH(QVector<int>, stops);
    ShapeFixture f;
    CGeometryObject *clamp = f.place(4307, 1000, 1000);
    QCOMPARE(clamp->m_ptPoints[4], QPoint(667, 0));
    QCOMPARE(clamp->m_ptPoints[5], QPoint(333, 150));
    for (int i = 0; i < steps.size(); ++i) {
        // Each step also pulls 70 down, and the expected y is 0: the boss slides along the top
        // edge only. The steps follow one another on the same clamp, so each starts where the last
        // one stopped.
        f.drag(clamp, 4, QPoint(steps[i], 70));
        const QPoint boss = ShapeFixture::absolute(clamp)[4] - QPoint(1000, 1000);
        QCOMPARE(boss, QPoint(stops[i], 0));
    }
}

// Widening by a corner moves knob and boss with the width.
void tst_ChemistryApparatus::clampKeepsItsProportions()
{
    ShapeFixture f;
    CGeometryObject *clamp = f.place(4307, 1000, 1000);
    f.drag(clamp, 2, QPoint(1000, 100));
    const QVector<QPoint> a = ShapeFixture::absolute(clamp);
    // The frame grows from 1000 to 2000 across, so the knob goes from 333 to 666 and the boss from
    // 667 to 1334. The height grows by 100 and the knob sinks by half of that, from 150 to 200.
    QCOMPARE(a[1].x() - a[0].x(), 2000);
    QCOMPARE(a[5] - a[0], QPoint(666, 200));
    QCOMPARE(a[4] - a[0], QPoint(1334, 0));
}

void tst_ChemistryApparatus::gaugeArches_data()
{
    QTest::addColumn<int>("width"); // from the gauze's left end to the right edge, pixels
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QVector<int>>("ends"); // right ends, from the right edge at 100
    // 18 pixels hold three whole spacings of 5 and give two arches. The first ends 5 / 2 = 2
    // pixels before the edge, at 98, and the next one spacing further left, at 93.
    QTest::newRow("three spacings: two arches") << 18 << 5 << QVector<int>{98, 93};
    QTest::newRow("narrower than two spacings: none") << 9 << 5 << QVector<int>{};
    // A spacing of 0 would never advance along the gauze, and a negative one would run the wrong
    // way, so both must give an empty list.
    QTest::newRow("no pixel wide: none") << 18 << 0 << QVector<int>{};
    QTest::newRow("negative: none") << 18 << -4 << QVector<int>{};
}

void tst_ChemistryApparatus::gaugeArches()
{
    QFETCH(int, width);
    QFETCH(int, spacing);
    QFETCH(QVector<int>, ends);
    QCOMPARE(CDrawObject_Chemistry_Iron_Ring_Asbestine_Net::ArchEnds(100, 100 - width, spacing), ends);
}

void tst_ChemistryApparatus::gaugeSpacingOfARecord_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("drawn");
    QTest::newRow("as set") << 0.8 << 0.8;
    QTest::newRow("not a number") << std::nan("") << 1.6;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.6;
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity() << 1.6;
}

// A spacing read from a record that is no number draws as the default,
// and its record keeps what was read.
void tst_ChemistryApparatus::gaugeSpacingOfARecord()
{
    QFETCH(double, stored);
    QFETCH(double, drawn);
    ShapeFixture f;
    auto *ring = dynamic_cast<CDrawObject_Chemistry_Iron_Ring_Asbestine_Net *>(f.place(4308, 1000, 1000));
    QVERIFY(ring);
    ring->m_dNetSpace = stored;
    // The replacement is made when the spacing is asked for and leaves the member as it was;
    // otherwise the record written next would already hold 1.6.
    QCOMPARE(ring->DrawSpacing(), drawn);
    const QByteArray record = writeObject(ring);
    std::unique_ptr<CDrawObject> back(DXCreateDrawObject(4308));
    QBuffer in;
    in.setData(record);
    in.open(QIODevice::ReadOnly);
    QVERIFY(back->Read(&in));
    // The records are compared byte by byte because a NaN is unequal even to itself, so comparing
    // the two spacings as numbers would fail for a value kept correctly.
    QCOMPARE(writeObject(back.get()), record);
}

// Each layer keeps its own fill: the inner one's colour shows only in the
// innermost teardrop.
void tst_ChemistryApparatus::flameLayerFills()
{
    ShapeFixture f;
    f.root->m_dZoom = 6;
    auto *flame = dynamic_cast<CDrawObject_Chemistry_Blaze1 *>(f.place(4312, 500, 500));
    QVERIFY(flame);
    flame->m_fillFire4.m_nColor = 0xff0000ff;
    flame->InitPt1();
    const Shot shot(f, flame, QSize(300, 300));
    // Both probes are on the centre line. The innermost teardrop sits low in the flame, so 0.92 of
    // the height is inside it and 0.65 is above it, in a layer that stays white.
    QCOMPARE(shot.at(0.5, 0.92), QColor(Qt::blue));
    QCOMPARE(shot.at(0.5, 0.65), QColor(Qt::white));
    // The outline is red.
    int red = 0;
    // Counts pure red pixels only, so blended edge pixels are left out. More than 50 of them means
    // a real outline and not a few stray dots.
    for (int y = 0; y < shot.image.height(); ++y)
        for (int x = 0; x < shot.image.width(); ++x)
            red += shot.image.pixelColor(x, y) == QColor(Qt::red);
    QVERIFY(red > 50);
}

void tst_ChemistryApparatus::contourColourOnConstruction_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<uint>("colour");
    QTest::newRow("flame 1") << 4312 << 0xffff0000u;
    QTest::newRow("flame 2") << 4313 << 0xffff0000u;
    QTest::newRow("blowtorch flame") << 4314 << 0xffff0000u;
    QTest::newRow("water drop") << 4315 << 0xff000000u;
}

void tst_ChemistryApparatus::contourColourOnConstruction()
{
    QFETCH(int, id);
    QFETCH(uint, colour);
    const quint32 before = CGeometryObject::m_argbDefaultLineColor;
    // Green is none of the expected colours, so a constructor that merely took over the default
    // would be noticed, for the black water drop as well.
    CGeometryObject::m_argbDefaultLineColor = 0xff00ff00;
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(id));
    // Put back before the comparison, because a failing QCOMPARE leaves the function at once and
    // the green would stay in force for later tests.
    CGeometryObject::m_argbDefaultLineColor = before;
    QCOMPARE(static_cast<CGeometryObject *>(object.get())->m_propLine.m_nColor, quint32(colour));
}

void tst_ChemistryApparatus::degenerateFramesDraw_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    // 17 objects in 5 sizes make 85 rows: empty, one unit, a tall sliver, a flat one, and a frame
    // whose right and bottom edges lie before its left and top.
    for (int id : {4302, 4303, 4304, 4307, 4308, 4309, 4310, 4312, 4313, 4314, 4315, 4401, 4402, 4403, 4404, 4405, 4501})
        for (QSize s : {QSize(0, 0), QSize(1, 1), QSize(3, 5000), QSize(5000, 3), QSize(-400, -400)})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3").arg(id).arg(s.width()).arg(s.height()))) << id << s;
}

// Frames too small for the proportions, flat or turned inside out draw,
// hit-test and fill without failing.
void tst_ChemistryApparatus::degenerateFramesDraw()
{
    QFETCH(int, id);
    QFETCH(QSize, size);
    ShapeFixture f;
    CGeometryObject *object = f.place(id, 1000, 1000);
    if (id == 4501) {
        // The atom has no frame corners. Its nucleus edge and both shell ends are put at one
        // offset from the centre, which for size 0 makes every radius zero.
        for (int i = 1; i < 4; ++i)
            object->m_ptPoints[i] = object->m_ptPoints[0] + QPoint(size.width(), size.height());
    } else {
        // Corner 0 stays at the origin the others are relative to. Further points, such as levels
        // or knobs, keep the positions of the normal frame and may now lie far outside the new
        // one.
        object->m_ptPoints[1] = QPoint(size.width(), 0);
        object->m_ptPoints[2] = QPoint(size.width(), size.height());
        object->m_ptPoints[3] = QPoint(0, size.height());
    }
    // A gauze spacing that is no number, or beyond any pixel count.
    if (auto *ring = dynamic_cast<CDrawObject_Chemistry_Iron_Ring_Asbestine_Net *>(object))
        ring->m_dNetSpace = size.width() > 100 ? std::numeric_limits<double>::infinity() : std::nan("");
    // The points were set directly and not by a drag, so the object is brought up to date here,
    // before it is drawn and tested.
    object->InitPt1();
    QVERIFY(!drawn(f, object, QSize(200, 200)).isNull());
    QVector<QPoint> p = devicePoints(f, object);
    QRegion region;
    object->GetFillRgn(region, p.data());
    // The result is not compared, since no particular answer is expected for such frames; what
    // counts is that the call returns.
    object->IsUponLine(p[0], 0);
}

// Supplies main with the application object that the pages' widgets need. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_ChemistryApparatus)
#include "tst_chemistryapparatus.moc"
