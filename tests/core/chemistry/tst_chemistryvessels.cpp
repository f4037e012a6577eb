// Liquid vessels: the level handle, the surface at a turn, the width limit
// while drawing, the measures of necks, scales and tips, and the pages.
#include "../shapes/shapefixture.h"
#include "../../common/messagecatcher.h"

#include "chemistry/burettes.h"
#include "chemistry/conicalflasks.h"
#include "chemistry/testtubes.h"
#include "chemistry/volumetricvessels.h"
#include "properties/objectpropertysheet.h"
#include "subjectpages/glasswarepages.h"
#include "windows/dxconfig.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

#include <memory>

namespace {

// The frame of a vessel of w x h pixels, level in the middle.
QVector<QPoint> frame(int w, int h)
{
    return {QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(0, h), QPoint(w / 2, h / 2)};
}

// The vessel drawn alone on white, at zoom 1, the image's corner at the
// page's origin moved by offset pixels.
QImage drawn(ShapeFixture &f, CGeometryObject *object, QSize size = QSize(300, 300), QPoint offset = QPoint())
{
    QImage shot(size, QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.translate(-f.root->LogicCoordToDeviceCoord(QPoint(0, 0)) - offset);
    object->Draw(painter);
    return shot;
}

// Only the vessel's surface (no outline, effect or fills), drawn by
// DrawLiquit on the turned painter Draw sets up, on white, the view
// shifted down by shift pixels.
QImage surfaceOnly(ShapeFixture &f, CDrawObject_Chemistry_Beaker *vessel, QSize size, QPoint shift = QPoint())
{
    vessel->m_propFill.m_nKind = 0;
    vessel->m_fillLiquid.m_nKind = 0;
    vessel->m_lineEffect.m_nStyle = 0;
    vessel->m_propLine.m_nWidth = 0;
    QImage shot(size, QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.translate(-f.root->LogicCoordToDeviceCoord(QPoint(0, 0)) - shift);
    QPoint centre;
    const double turn = vessel->GetRotateInfo(centre);
    painter.translate(f.root->LogicCoordToDeviceCoord(centre));
    painter.rotate(-turn * 180 / M_PI);
    QVector<QPoint> points(vessel->GetPointCount());
    for (int i = 0; i < points.size(); ++i)
        points[i] = f.root->LogicCoordToDeviceCoord(RotatePoint(vessel->m_ptWorkPoints[i], centre, -turn))
                    - f.root->LogicCoordToDeviceCoord(centre);
    vessel->DrawLiquit(painter, points.data());
    return shot;
}

// Pages of an object's dialog, in order, and their title keys.
struct Pages
{
    QVector<CObjectPropertySheet *> pages;
    QStringList titles;
    explicit Pages(CGeometryObject *object) { object->CreatePropertyChildDialog(pages, titles); }
    ~Pages() { qDeleteAll(pages); }
    template <typename T>
    int find() const
    {
        for (int i = 0; i < pages.size(); ++i)
            if (qobject_cast<T *>(pages[i]))
                return i;
        return -1;
    }
};

} // namespace

class tst_ChemistryVessels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"))); }
    void newBeakerLevel();
    void levelStops_data();
    void levelStops();
    void surfaceStaysLevel_data();
    void surfaceStaysLevel();
    void drawnWideBecomesNarrow();
    void flaskNeck_data();
    void flaskNeck();
    void cylinderMarks();
    void buretteMarks_data();
    void buretteMarks();
    void acidTipBevel_data();
    void acidTipBevel();
    void pageLists_data();
    void pageLists();
    void neckRatioPage_data();
    void neckRatioPage();
    void sideArmPage();
    void plugPageShowsAndTakes();
    void beakerPictures();
    void drawnLiquidFollowsChanges_data();
    void drawnLiquidFollowsChanges();
};

void tst_ChemistryVessels::newBeakerLevel()
{
    ShapeFixture f;
    CGeometryObject *beaker = f.place(4001);
    QVERIFY(beaker);
    QCOMPARE(beaker->m_ptPoints[4], QPoint(1250, 2400));
    QCOMPARE(beaker->GetMaxWidthHeightRatio(), 2.0);
}

void tst_ChemistryVessels::levelStops_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("level");
    QTest::newRow("above the rim") << QPoint(0, -5000) << QPoint(1250, 0);
    QTest::newRow("below the bottom") << QPoint(0, 5000) << QPoint(1250, 3000);
    QTest::newRow("past the left wall") << QPoint(-5000, 0) << QPoint(150, 2400);
    QTest::newRow("past the right wall") << QPoint(5000, 0) << QPoint(2350, 2400);
    QTest::newRow("inside") << QPoint(100, -400) << QPoint(1350, 2000);
}

void tst_ChemistryVessels::levelStops()
{
    QFETCH(QPoint, delta);
    QFETCH(QPoint, level);
    ShapeFixture f;
    CGeometryObject *beaker = f.place(4001, 1000, 1000);
    f.drag(beaker, 4, delta);
    QCOMPARE(beaker->GetRect().topLeft() + beaker->m_ptPoints[4] - QPoint(1000, 1000), level);
}

void tst_ChemistryVessels::surfaceStaysLevel_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("angle"); // 1/100 degree
    for (int id : {4001, 4101, 4002, 4003, 4007, 4008, 4104})
        for (int angle : {0, 3000, 9000, 27000})
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(id).arg(angle / 100))) << id << angle;
}

// Only the surface is drawn: no outline, effect or fills. At 90 and 270
// degrees the line stands upright in the vessel's frame, which the walk
// along the line's own direction takes in its stride. Its highest and
// lowest pixels, the view shifted to put them in its top and bottom rows,
// are still drawn there: a view leaves out only a surface wholly beyond it.
void tst_ChemistryVessels::surfaceStaysLevel()
{
    QFETCH(int, id);
    QFETCH(int, angle);
    ShapeFixture f;
    // At 300 %, so that the burette's bore is some pixels wide.
    f.root->m_dZoom = 3;
    auto *vessel = dynamic_cast<CDrawObject_Chemistry_Beaker *>(f.place(id, 2000, 2000));
    QVERIFY(vessel);
    vessel->m_propFill.m_nKind = 0;
    vessel->m_fillLiquid.m_nKind = 0;
    vessel->m_lineEffect.m_nStyle = 0;
    vessel->SetRotateAngle(quint16(angle));
    // The turn is kept in the points, to a few hundredths of a degree.
    QVERIFY(std::abs(int(vessel->GetRotateAngle()) - angle) <= 10);
    vessel->InitPt1();
    const QImage shot = surfaceOnly(f, vessel, QSize(1000, 1000));
    int left = -1, right = -1, leftRow = -1, rightRow = -1;
    for (int x = 0; x < shot.width(); ++x) {
        for (int y = 0; y < shot.height(); ++y) {
            if (qGray(shot.pixel(x, y)) < 128) {
                if (left < 0) {
                    left = x;
                    leftRow = y;
                }
                if (x >= right) {
                    right = x;
                    rightRow = y;
                }
            }
        }
    }
    if (qEnvironmentVariableIsSet("DRAVIX_DUMP"))
        shot.save(QStringLiteral("/tmp/surface_%1_%2.png").arg(id).arg(angle));
    QVERIFY2(left >= 0, "a surface is drawn");
    QVERIFY2(right - left > 3, "the surface crosses the vessel");
    QVERIFY2(std::abs(leftRow - rightRow) <= 1, qPrintable(QStringLiteral("rows %1 and %2").arg(leftRow).arg(rightRow)));
    int top = -1, bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != qRgb(255, 255, 255)) {
                top = top < 0 ? y : top;
                bottom = y;
            }
    QVERIFY(top > 0 && bottom < shot.height() - 1);
    auto inked = [](const QImage &image, int y) {
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        return false;
    };
    QVERIFY2(inked(surfaceOnly(f, vessel, shot.size(), QPoint(0, top)), 0), "the top row shows the surface");
    QVERIFY2(inked(surfaceOnly(f, vessel, shot.size(), QPoint(0, bottom - shot.height() + 1)), shot.height() - 1),
             "the bottom row shows the surface");
    QVERIFY2(!inked(surfaceOnly(f, vessel, QSize(shot.width(), 3), QPoint(0, bottom + 1)), 0), "nothing below it");
    // And the whole vessel draws at that turn.
    vessel->m_propLine.m_nWidth = 25;
    QVERIFY(drawn(f, vessel, QSize(1000, 1000)) != QImage());
}

void tst_ChemistryVessels::drawnLiquidFollowsChanges_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("turned");
    for (int id : {4001, 4003, 4009, 4103, 4204}) {
        for (const char *change : {"level drag", "frame drag", "turn", "scrolled"}) {
            // The funnel's level lies above the view, before and after.
            if (id != 4204 || change[0] != 'l')
                QTest::addRow("%d %s", id, change) << id << QString::fromLatin1(change) << 0;
        }
    }
    QTest::newRow("4003 neck ratio") << 4003 << QStringLiteral("neck ratio") << 0;
    QTest::newRow("4005 neck ratio") << 4005 << QStringLiteral("neck ratio") << 0;
    // Turned to begin with: the lamp's body and the generator's funnel
    // fill regions of their own besides the liquid.
    for (int id : {4010, 4302, 4304})
        for (const char *change : {"level drag", "frame drag", "turn", "scrolled"})
            QTest::addRow("%d turned, %s", id, change) << id << QString::fromLatin1(change) << 3000;
}

// A vessel drawn, changed (or shown from elsewhere) and drawn again draws
// what a new vessel in the same state draws there. The view shows only a
// part of the vessel.
void tst_ChemistryVessels::drawnLiquidFollowsChanges()
{
    QFETCH(int, id);
    QFETCH(QString, change);
    QFETCH(int, turned);
    ShapeFixture f;
    f.root->m_dZoom = 3;
    auto *vessel = dynamic_cast<CDrawObject_Chemistry_Beaker *>(f.place(id));
    QVERIFY(vessel);
    if (turned)
        vessel->SetRotateAngle(quint16(turned));
    // The ground filled, so that the whole inside shows.
    vessel->m_propFill.m_nKind = 1;
    vessel->m_propFill.m_nColor = 0xffc0d0ff;
    const QSize size(150, 200);
    QPoint offset(10, 20);
    const QImage before = drawn(f, vessel, size, offset);
    if (change == QLatin1String("level drag"))
        f.drag(vessel, 4, QPoint(0, -400));
    else if (change == QLatin1String("frame drag"))
        f.drag(vessel, 2, QPoint(300, 600));
    else if (change == QLatin1String("turn"))
        vessel->SetRotateAngle(quint16(2000));
    else if (change == QLatin1String("scrolled"))
        offset = QPoint(30, 150);
    else if (change == QLatin1String("neck ratio"))
        dynamic_cast<CDrawObject_Chemistry_Conical_Flask *>(vessel)->m_dRatio = 0.6;
    const QImage after = drawn(f, vessel, size, offset);
    QVERIFY2(after != before, "the change shows");
    auto *twin = dynamic_cast<CDrawObject_Chemistry_Beaker *>(f.place(id));
    twin->Assign(vessel);
    QVERIFY2(drawn(f, twin, size, offset) == after, "a new vessel in the same state draws the same");
}

void tst_ChemistryVessels::drawnWideBecomesNarrow()
{
    ShapeFixture f;
    // Drawn with the mouse from the top left, three times wider than the
    // tube may be.
    std::unique_ptr<CGeometryObject> tube(dynamic_cast<CGeometryObject *>(DXCreateDrawObject(4101)));
    tube->m_pParent = f.area.get();
    tube->m_nAnchorLine = -1;
    tube->SetTextRelation(0x40);
    f.root->m_pInsertDrawObject = tube.get();
    tube->InitPt1();
    tube->InitingPos(3600, 3000);
    f.root->m_pInsertDrawObject = nullptr;
    const QRect r = QRect(tube->m_ptWorkPoints[0], tube->m_ptWorkPoints[2]).normalized();
    QVERIFY(r.height() > 2000);
    QVERIFY2(std::abs(r.width() - int(0.4 * r.height())) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(r.width()).arg(r.height())));
}

void tst_ChemistryVessels::flaskNeck_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("neck");
    QTest::newRow("new") << 0.2 << 500;
    QTest::newRow("half") << 0.5 << 1250;
    // A file may hold what the page refuses: drawn within the flask.
    QTest::newRow("file's 2") << 2.0 << 2500;
    QTest::newRow("file's -1") << -1.0 << 0;
    QTest::newRow("not a number") << std::nan("") << 500;
}

void tst_ChemistryVessels::flaskNeck()
{
    QFETCH(double, ratio);
    QFETCH(int, neck);
    CDrawObject_Chemistry_Conical_Flask flask(5, 2500, 3000);
    if (!std::isnan(ratio) || ratio != 0.2)
        flask.m_dRatio = ratio;
    const QVector<QPoint> p = frame(2500, 3000);
    const QRect stopper = flask.Stopper(p.constData());
    QVERIFY(std::abs(stopper.right() - stopper.left() - neck) <= 1);
    // Every flask draws and fills whatever the record held.
    for (int id : {4002, 4003, 4004, 4005, 4006}) {
        std::unique_ptr<CDrawObject> object(DXCreateDrawObject(id));
        auto *f = dynamic_cast<CDrawObject_Chemistry_Conical_Flask *>(object.get());
        f->m_dRatio = ratio;
        QRegion region;
        QVector<QPoint> q = frame(150, 300);
        f->GetFillRgn(region, q.data());
        QVERIFY(!region.isEmpty());
        QImage shot(400, 400, QImage::Format_RGB32);
        QPainter painter(&shot);
        painter.translate(200, 200);
        f->DrawBorder(painter, q.data());
        f->DrawEffect(painter, q.data());
    }
}

void tst_ChemistryVessels::cylinderMarks()
{
    const QVector<QPoint> p = frame(2100, 6300);
    const QVector<CDrawObject_Chemistry_Measuring_Tube::Mark> marks = CDrawObject_Chemistry_Measuring_Tube::Marks(p.constData());
    QVERIFY(marks.size() > 10);
    for (int i = 1; i < marks.size(); ++i)
        QCOMPARE(marks[i - 1].y - marks[i].y, 100);
    // Every tenth is longest, every fifth middling.
    QCOMPARE(marks[9].length, 3 * 210);
    QCOMPARE(marks[4].length, 2 * 210);
    QCOMPARE(marks[0].length, 210);
}

void tst_ChemistryVessels::buretteMarks_data()
{
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("count");
    QTest::newRow("u 4") << 4 << 0;
    QTest::newRow("u 9") << 9 << 2;
    QTest::newRow("u 180") << 180 << 40;
}

void tst_ChemistryVessels::buretteMarks()
{
    QFETCH(int, u);
    QFETCH(int, count);
    const auto marks = CDrawObject_Chemistry_Acid_Buret::Marks(10, 100, 40, u);
    QCOMPARE(marks.size(), count);
    for (int i = 1; i < marks.size(); ++i)
        QCOMPARE(marks[i].y - marks[i - 1].y, 3);
}

void tst_ChemistryVessels::acidTipBevel_data()
{
    // Widths whose tip is 4, 5, 10, 11, 20 and 21 pixels wide.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("bevel");
    QTest::newRow("k 4") << 16 << 0;
    QTest::newRow("k 5") << 17 << 1;
    QTest::newRow("k 10") << 36 << 1;
    QTest::newRow("k 11") << 37 << 2;
    QTest::newRow("k 20") << 72 << 2;
    QTest::newRow("k 21") << 73 << 3;
}

void tst_ChemistryVessels::acidTipBevel()
{
    QFETCH(int, width);
    QFETCH(int, bevel);
    const QVector<QPoint> p = frame(width, 40 * width);
    QCOMPARE(CDrawObject_Chemistry_Acid_Buret::TipBevel(p.constData()), bevel);
}

void tst_ChemistryVessels::pageLists_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("own");
    const QStringList plug{"IDS_PROPERTY_USER_DEFINE", "IDS_PROPERTY_PLUG"};
    QTest::newRow("beaker") << 4001 << QStringList();
    QTest::newRow("test tube") << 4101 << plug;
    QTest::newRow("side-arm tube") << 4113 << plug;
    QTest::newRow("pipette") << 4102 << QStringList{"IDS_PROPERTY_PIPEHOSE"};
    QTest::newRow("dropper") << 4103 << QStringList{"IDS_PROPERTY_PIPEHOSE"};
    QTest::newRow("conical flask") << 4002 << plug + QStringList{"IDS_PROPERTY_RATIO"};
    QTest::newRow("gas bottle") << 4006 << plug + QStringList{"IDS_PROPERTY_RATIO"};
    QTest::newRow("volumetric flask") << 4007 << plug;
    QTest::newRow("cylinder") << 4008 << QStringList();
    QTest::newRow("acid burette") << 4104 << QStringList{"IDS_PROPERTY_CTRL"};
    QTest::newRow("base burette") << 4105 << QStringList{"IDS_PROPERTY_CTRL"};
}

void tst_ChemistryVessels::pageLists()
{
    QFETCH(int, id);
    QFETCH(QStringList, own);
    ShapeFixture f;
    CGeometryObject *vessel = f.place(id);
    Pages pages(vessel);
    const QStringList base{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_EFFECT_LINE", "IDS_PROPERTY_BACKGROUND",
                           "IDS_PROPERTY_LIQUID", "IDS_PROPERTY_TITLE_ROTATE"};
    QCOMPARE(pages.titles, base + own);
    QCOMPARE(pages.pages.size(), pages.titles.size());
    for (const QString &key : qAsConst(pages.titles))
        QVERIFY2(CDXConfig::getTextResource(key) != key && !CDXConfig::getTextResource(key).isEmpty(), qPrintable(key));
    // Every page is shown and taken back without a change to the record.
    QByteArray before;
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        vessel->Write(&b);
        before = b.data();
    }
    for (int i = 0; i < pages.pages.size(); ++i) {
        vessel->OnInitPropertyDialogData(i, pages.pages[i]);
        pages.pages[i]->OnInitDialog();
        pages.pages[i]->DoDataExchange();
        QVERIFY(vessel->OnSavePropertyDialogData(i, pages.pages[i]));
    }
    QBuffer after;
    after.open(QIODevice::WriteOnly);
    vessel->Write(&after);
    QCOMPARE(after.data().toHex(), before.toHex());
}

void tst_ChemistryVessels::neckRatioPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("0.5") << "0.5" << true;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("-1") << "-1" << false;
    QTest::newRow("a million") << "1000000" << false;
}

void tst_ChemistryVessels::neckRatioPage()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    ShapeFixture f;
    auto *flask = dynamic_cast<CDrawObject_Chemistry_Conical_Flask *>(f.place(4003));
    Pages pages(flask);
    const int i = pages.find<CPropertyRatio>();
    QCOMPARE(i, 7);
    auto *page = qobject_cast<CPropertyRatio *>(pages.pages[i]);
    flask->OnInitPropertyDialogData(i, page);
    page->OnInitDialog();
    QCOMPARE(page->field(0)->text(), QStringLiteral("0.2"));
    page->field(0)->setText(typed);
    MessageCatcher messages;
    QCOMPARE(page->inputValidation(), taken);
    QCOMPARE(messages.texts.isEmpty(), taken);
    if (!taken)
        return;
    page->DoDataExchange();
    flask->OnSavePropertyDialogData(i, page);
    QCOMPARE(flask->m_dRatio, 0.5);
}

void tst_ChemistryVessels::sideArmPage()
{
    ShapeFixture f;
    auto *tube = dynamic_cast<CDrawObject_Chemistry_Test_Tube_SideJaws *>(f.place(4113));
    Pages pages(tube);
    auto *page = qobject_cast<CPropertyTestTubeSideJaws *>(pages.pages.value(5));
    QVERIFY(page);
    tube->OnInitPropertyDialogData(5, page);
    page->OnInitDialog();
    QCOMPARE(page->field(0)->text(), QStringLiteral("1"));
    QCOMPARE(page->field(1)->text(), QStringLiteral("0.1"));
    QCOMPARE(page->plugBox()->isChecked(), false);
    {
        page->field(0)->setText(QStringLiteral("3"));
        MessageCatcher messages;
        QVERIFY(!page->inputValidation());
        QCOMPARE(messages.texts.size(), 1);
    }
    page->field(0)->setText(QStringLiteral("2.5"));
    page->field(1)->setText(QStringLiteral("0.25"));
    page->plugBox()->setChecked(true);
    QVERIFY(page->inputValidation());
    page->DoDataExchange();
    tube->OnSavePropertyDialogData(5, page);
    QCOMPARE(int(tube->m_byArmLength), 250);
    QCOMPARE(int(tube->m_byArmRadius), 25);
    QCOMPARE(int(tube->m_plug.byShown), 1);
}

void tst_ChemistryVessels::plugPageShowsAndTakes()
{
    ShapeFixture f;
    auto *flask = dynamic_cast<CDrawObject_Chemistry_Measuring_Flask *>(f.place(4007));
    QCOMPARE(int(flask->m_plug.byShown), 1);
    Pages pages(flask);
    auto *page = qobject_cast<CPropertyPlug *>(pages.pages.value(5));
    QVERIFY(page);
    flask->OnInitPropertyDialogData(5, page);
    page->OnInitDialog();
    QVERIFY(page->checkBox(0)->isChecked());
    page->checkBox(0)->setChecked(false);
    page->DoDataExchange();
    flask->OnSavePropertyDialogData(5, page);
    QCOMPARE(int(flask->m_plug.byShown), 0);
}

// The beaker's outline and fill region for a frame of 250 x 300 pixels,
// drawn 10 pixels in from the corner, for the decoder script that draws the
// same from an SVG of its own (beaker_svg.py); written where
// DRAVIX_BEAKER_OUT names a folder.
void tst_ChemistryVessels::beakerPictures()
{
    const QString out = qEnvironmentVariable("DRAVIX_BEAKER_OUT");
    if (out.isEmpty())
        QSKIP("no folder for the beaker's pictures");
    ShapeFixture f;
    auto *beaker = dynamic_cast<CDrawObject_Chemistry_Beaker *>(f.place(4001));
    QVector<QPoint> p = frame(250, 300);
    // One pixel wide at 72 dpi.
    beaker->m_propLine.m_nWidth = 35;
    for (bool outline : {true, false}) {
        QImage shot(270, 320, QImage::Format_RGB32);
        shot.fill(Qt::white);
        {
            QPainter painter(&shot);
            painter.translate(10, 10);
            if (outline) {
                beaker->DrawBorder(painter, p.data());
            } else {
                QRegion region;
                beaker->GetFillRgn(region, p.data());
                painter.setClipRegion(region);
                painter.resetTransform();
                painter.fillRect(shot.rect(), Qt::black);
            }
        }
        QVERIFY(shot.save(QDir(out).filePath(outline ? "outline.png" : "fill.png")));
    }
}

QTEST_MAIN(tst_ChemistryVessels)
#include "tst_chemistryvessels.moc"
