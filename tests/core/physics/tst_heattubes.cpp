// Heat tubes: the columns chosen on the type page, and the drags of the
// frame, the arms and the liquid surfaces.
#include "../shapes/shapefixture.h"

#include "physics/heattubes.h"
#include "subjectpages/liquidtubepages.h"

#include <QtTest>

#include <memory>

namespace {

using Points = QVector<QPoint>;

// Copies the points out, so a list taken before a drag does not change with the object.
Points points(CGeometryObject* object)
{
    return Points(object->m_ptPoints, object->m_ptPoints + object->GetPointCount());
}

// The tube drawn alone on white.
QImage drawn(ShapeFixture& f, CGeometryObject* tube)
{
    QImage shot(300, 300, QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    // Puts the logical origin 20 pixels inside the image, whatever the root's scroll and zoom, so
    // strokes just left of or above the frame still land in the shot.
    painter.translate(-f.root->LogicCoordToDeviceCoord(QPoint(0, 0)) + QPoint(20, 20));
    tube->Draw(painter);
    return shot;
}

} // namespace

class tst_HeatTubes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well as each plain test, so a zoom or point
    // changed in one row never reaches the next.
    void init() { m_f.reset(new ShapeFixture); }
    void cleanup() { m_f.reset(); }
    void factoryPoints_data();
    void factoryPoints();
    void columnsFromThePage();
    void cornerDragCentresTheSurfaces();
    void surfaceStopsAtItsNeighbour_data();
    void surfaceStopsAtItsNeighbour();
    void armHandleStopsPastTheMiddle();
    void uTubeSurfaceJumpsOntoTheNext();
    void pageSaveAnswersForItsPagesOnly();
    void drawnColumnsFollowChanges_data();
    void drawnColumnsFollowChanges();

private:
    std::unique_ptr<ShapeFixture> m_f;
};

void tst_HeatTubes::factoryPoints_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Points>("expected");
    // Points 0 to 3 are the frame, 4 and 5 the two surfaces of the one column. The surfaces lie
    // 100 either side of the middle, 250, at a third (833) and three quarters (1875) of the height
    // 2500.
    QTest::newRow("tube") << 3201 << Points{{0, 0}, {500, 0}, {500, 2500}, {0, 2500}, {150, 833}, {350, 1875}};
    // A = 400, h' = 1300.
    QTest::newRow("U-tube") << 3202
                            << Points{{0, 0},      {2400, 0},   {2400, 2500}, {0, 2500}, {400, 0},
                                      {100, 433}, {300, 1137}, {1200, 2300}, {2300, 1040}};
}

void tst_HeatTubes::factoryPoints()
{
    QFETCH(int, id);
    QFETCH(Points, expected);
    CGeometryObject* tube = m_f->place(id);
    QVERIFY(tube);
    QCOMPARE(points(tube), expected);
}

void tst_HeatTubes::columnsFromThePage()
{
    auto* tube = static_cast<CDrawObject_Physics_Calorifics_Tube*>(m_f->place(3201));
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    tube->CreatePropertyChildDialog(pages, titles);
    QCOMPARE(titles.size(), 8);
    auto* page = qobject_cast<CPropertyCalorificsTube*>(pages[0]);
    QVERIFY(page);
    tube->OnInitPropertyDialogData(0, page);
    // The page counts columns from zero: 0 is one column, 2 is three. Each column adds two
    // surfaces after the four frame points.
    QCOMPARE(page->m_nLiquidSegment, 0);
    QCOMPARE(page->m_nSurfaceType, 1);
    // Three columns: every surface at its place for three.
    page->m_nLiquidSegment = 2;
    page->m_nSurfaceType = 2;
    QVERIFY(tube->OnSavePropertyDialogData(0, page));
    QCOMPARE(points(tube).mid(4), (Points{{150, 625}, {350, 1000}, {150, 1375}, {350, 1875}, {150, 2083}, {350, 2250}}));
    QCOMPARE(int(tube->m_bySurfaceType), 2);
    // Back to one: the first column stays where it is.
    tube->m_ptPoints[4] = QPoint(150, 700);
    page->m_nLiquidSegment = 0;
    QVERIFY(tube->OnSavePropertyDialogData(0, page));
    QCOMPARE(points(tube).mid(4), (Points{{150, 700}, {350, 1000}}));
    qDeleteAll(pages);
}

void tst_HeatTubes::cornerDragCentresTheSurfaces()
{
    CGeometryObject* tube = m_f->place(3201);
    // Off its usual x of 150, so that the drag has something to centre.
    tube->m_ptPoints[4] = QPoint(40, 1000);
    m_f->drag(tube, 2, QPoint(500, 500));
    // The expected values come from the frame as it ended up, not from the drag distance. A frame
    // 3000 high would put the surface at 1000 * 3000 / 2500 = 1200.
    const Points p = points(tube);
    const int middle = (p[0].x() + p[1].x()) / 2;
    QCOMPARE(p[4].x(), middle - 100);
    QCOMPARE(p[5].x(), middle + 100);
    // Each surface keeps its share of the height.
    QCOMPARE(p[4].y() - p[0].y(), 1000 * (p[3].y() - p[0].y()) / 2500);
}

void tst_HeatTubes::surfaceStopsAtItsNeighbour_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("expected");
    // 833 + 2000 would pass the lower surface, so the drag ends level with it at 1875.
    QTest::newRow("upper surface down past the lower") << 4 << 2000 << 1875;
    QTest::newRow("upper surface above the top") << 4 << -2000 << 0;
    QTest::newRow("lower surface past the bottom") << 5 << 2000 << 2500;
    QTest::newRow("within its room") << 5 << -100 << 1775;
}

void tst_HeatTubes::surfaceStopsAtItsNeighbour()
{
    QFETCH(int, handle);
    QFETCH(int, dy);
    QFETCH(int, expected);
    CGeometryObject* tube = m_f->place(3201);
    // The sideways 300 must be ignored: a surface moves only up and down, and its x is checked
    // below.
    m_f->drag(tube, handle, QPoint(300, dy));
    const Points p = points(tube);
    QCOMPARE(p[handle].y() - p[0].y(), expected);
    QCOMPARE(p[handle].x() - p[0].x(), handle == 4 ? 150 : 350);
}

void tst_HeatTubes::armHandleStopsPastTheMiddle()
{
    CGeometryObject* tube = m_f->place(3202);
    // From 400 the handle would reach 3400. It is held at half the width plus 100, and the 50
    // downwards is dropped because it stays on the top edge.
    m_f->drag(tube, 4, QPoint(3000, 50));
    const Points p = points(tube);
    QCOMPARE(p[4].x() - p[0].x(), 1200 + 100);
    QCOMPARE(p[4].y(), p[0].y());
}

void tst_HeatTubes::uTubeSurfaceJumpsOntoTheNext()
{
    CGeometryObject* tube = m_f->place(3202);
    // The left column's lower surface dragged far down into the bend stops
    // on the next surface, at the bottom of the bend.
    m_f->drag(tube, 6, QPoint(900, 5000));
    const Points p = points(tube);
    // One unit of tolerance on each axis allows for rounding along the bend.
    QVERIFY2(std::abs(p[6].x() - p[7].x()) <= 1 && std::abs(p[6].y() - p[7].y()) <= 1,
             qPrintable(QStringLiteral("(%1, %2) (%3, %4)").arg(p[6].x()).arg(p[6].y()).arg(p[7].x()).arg(p[7].y())));
}

void tst_HeatTubes::pageSaveAnswersForItsPagesOnly()
{
    CGeometryObject* tube = m_f->place(3202);
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    tube->CreatePropertyChildDialog(pages, titles);
    QCOMPARE(titles.first(), QStringLiteral("IDS_PROPERTY_TYPE"));
    QVERIFY(qobject_cast<CPropertyCalorificsUTube*>(pages[0]));
    QVERIFY(tube->OnSavePropertyDialogData(7, pages[7]));
    // The same page is passed with both indexes, so it is the index that decides the answer.
    QVERIFY(!tube->OnSavePropertyDialogData(8, pages[7]));
    qDeleteAll(pages);
}

void tst_HeatTubes::drawnColumnsFollowChanges_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("change");
    for (int id : {3201, 3202, 3204}) {
        for (const char* change : {"surface kind", "surface depth", "three columns", "surface drag", "frame drag"})
            QTest::addRow("%d %s", id, change) << id << QString::fromLatin1(change);
    }
    QTest::newRow("3202 flat ends") << 3202 << QStringLiteral("ends");
    QTest::newRow("3204 round ends") << 3204 << QStringLiteral("ends");
    QTest::newRow("3202 arm drag") << 3202 << QStringLiteral("arm drag");
}

// A tube drawn, changed and drawn again draws what a new tube in the same
// state draws.
void tst_HeatTubes::drawnColumnsFollowChanges()
{
    QFETCH(int, id);
    QFETCH(QString, change);
    m_f->root->m_dZoom = 3;
    auto* tube = static_cast<CDXLiquidTube*>(m_f->place(id));
    const QImage before = drawn(*m_f, tube);
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    tube->CreatePropertyChildDialog(pages, titles);
    auto* page = qobject_cast<CPropertyCalorificsTubeBase*>(pages[0]);
    QVERIFY(page);
    tube->OnInitPropertyDialogData(0, page);
    auto* uPage = qobject_cast<CPropertyCalorificsUTube*>(page);
    if (change == QLatin1String("surface kind"))
        page->m_nSurfaceType = CDXLiquidTube::Concave;
    else if (change == QLatin1String("three columns"))
        page->m_nLiquidSegment = 2;
    else if (change == QLatin1String("ends") && uPage)
        uPage->m_nLeftEndType = uPage->m_nRightEndType = 1 - uPage->m_nLeftEndType;
    // Every row saves the page, edited or not. The depth change and the drags come afterwards, so
    // the save cannot overwrite them.
    QVERIFY(tube->OnSavePropertyDialogData(0, page));
    qDeleteAll(pages);
    if (change == QLatin1String("surface depth"))
        tube->m_bySurfacePercent = 80;
    else if (change == QLatin1String("surface drag"))
        m_f->drag(tube, tube->GetPointCount() - 1, QPoint(0, -300));
    else if (change == QLatin1String("frame drag"))
        m_f->drag(tube, 2, QPoint(600, 900));
    else if (change == QLatin1String("arm drag"))
        m_f->drag(tube, 4, QPoint(200, 0));
    const QImage after = drawn(*m_f, tube);
    // Without this check, a drawing that ignored the change would match its twin and pass.
    QVERIFY2(after != before, "the change shows");

    auto* twin = static_cast<CDXLiquidTube*>(m_f->place(id));
    // The point count comes first, because the copy below writes that many points into the twin's
    // array.
    QVERIFY(twin->SetPointCount(tube->GetPointCount()));
    std::copy(tube->m_ptPoints, tube->m_ptPoints + tube->GetPointCount(), twin->m_ptPoints);
    // State is copied field by field: a new field that affects the drawing has to be added here,
    // or the twin will differ.
    twin->m_nWidth = tube->m_nWidth;
    twin->m_nHeight = tube->m_nHeight;
    twin->m_bySurfaceType = tube->m_bySurfaceType;
    twin->m_bySurfacePercent = tube->m_bySurfacePercent;
    twin->m_byLeftEnd = tube->m_byLeftEnd;
    twin->m_byRightEnd = tube->m_byRightEnd;
    QVERIFY2(drawn(*m_f, twin) == after, "a new tube in the same state draws the same");
}

QTEST_MAIN(tst_HeatTubes)
#include "tst_heattubes.moc"
