// Reference pictures of the solids, their nets, the four chart kinds and a
// package picture at 100 % and 200 %, each compared pixel by pixel with a
// reviewed picture (DRAVIX_WRITE_REFERENCE=<folder> writes new ones).
#include "../solidtestutil.h"

#include "../../../common/referenceimage.h"
#include "../../../common/testfonts.h"

#include "solids/solidmakers.h"
#include "windows/dxconfig.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtTest>

#include <functional>

namespace {

// A cell is 70 mm square. solids() lays 23 shapes in six columns, which takes four rows, so its
// sheet is 42000 by 28000.
constexpr int kCell = 7000;    // 0.01 mm per sheet cell
constexpr int kNetRow = 10000; // a solid and its net per row

// Fills of a solid's faces in light colours, so that faces show.
void colourFaces(CGeometryObject* object)
{
    // The index k runs on through the calls of fill, so neighbouring faces get different colours.
    // A cuboid uses the six colours once: main fill, back, left, right, top, bottom. Reordering
    // the colours or the calls changes the reference pictures.
    static const quint32 colours[] = {0xffcfe3f7, 0xfff7e0c8, 0xffd8f0d0, 0xfff0d0e8, 0xfff5f0c0, 0xffd0e8e8};
    int k = 0;
    auto fill = [&](tagPropertyFill& f) {
        f.m_nKind = 1;
        f.m_nColor = colours[k++ % 6];
    };
    fill(object->m_propFill);
    if (auto* c = dynamic_cast<CDrawObject_Geometry_Solid_Cuboid*>(object))
        for (tagPropertyFill* f : {&c->m_propBackFill, &c->m_propLeftFill, &c->m_propRightFill, &c->m_propTopFill, &c->m_propBottomFill})
            fill(*f);
    // The casts are separate tests, not an else chain: an object that passes several gets the
    // fills of each, with the colour index running on.
    if (auto* p = dynamic_cast<CDrawObject_Geometry_Solid_Regular_Prism*>(object))
        fill(p->m_propTopFill);
    if (auto* p = dynamic_cast<CDrawObject_Geometry_Solid_Regular_Pyramid*>(object))
        fill(p->m_propBaseFill);
    if (auto* c = dynamic_cast<CDrawObject_Geometry_Solid_Cylinder*>(object)) {
        fill(c->m_propTopFill);
        fill(c->m_propBottomFill);
    }
    if (auto* c = dynamic_cast<CDrawObject_Geometry_Solid_Cone*>(object))
        fill(c->m_propBottomFill);
    if (auto* c = dynamic_cast<CDrawObject_Geometry_Solid_Sphere_Coronal*>(object))
        fill(c->m_propBottomFill);
    if (auto* c = dynamic_cast<CDrawObject_Geometry_Solid_Intersect_Plane*>(object))
        fill(c->m_propPlane2Fill);
}

struct Cell
{
    // Class number handed to the object factory through SolidRoot::make.
    int id;
    // Count that CountDialogs answers during Init; 0 means the class needs no count and Init is
    // not called.
    int sides;
    std::function<void(CGeometryObject*)> shape; // a drag after creation
};

// Moves handle k of an object by (dx, dy) as a finished drag does.
void drag(CGeometryObject* object, int k, int dx, int dy)
{
    // The start points are taken before the drag type is set. The drag type is static and so
    // shared by all geometry objects: it has to be back at -1 before the next object is touched,
    // or that object would appear to have handle k under drag.
    object->InitPt1();
    CGeometryObject::m_nDragType = k;
    object->ChangingSize(dx, dy);
    CGeometryObject::m_nDragType = -1;
    object->ChangePos();
}

// The objects drawn on a sheet of the given size in 0.01 mm.
QImage sheet(SolidRoot& r, const QVector<CDrawObject*>& objects, QSize page, double zoom)
{
    // Zoom comes first, because the origin and the pixel size of the image are both asked from the
    // root at that zoom.
    r.root.m_dZoom = zoom;
    const QPoint origin = r.device(QPoint(0, 0));
    QImage image(int(r.root.MMToPixel(page.width())), int(r.root.MMToPixel(page.height())), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Moves logical (0, 0) to the image's top left pixel, wherever the view puts the page.
    painter.translate(-origin);
    for (CDrawObject* object : objects)
        object->Draw(painter);
    // The painter lets go of the image before it is returned, and the root goes back to zoom 1 for
    // whatever the caller does next.
    painter.end();
    r.root.m_dZoom = 1.0;
    return image;
}

void compareWithReference(const QImage& shot, const QString& file)
{
    // An empty string means the pictures match. The plain file name goes along with the found path
    // because QFINDTESTDATA gives an empty path when the file does not exist yet.
    const QString mismatch = ReferenceImage::Mismatch(shot, QFINDTESTDATA(QStringLiteral("data/") + file), file);
    // A failed QVERIFY2 leaves only this helper, not the test that called it, so the tests call it
    // as their last step.
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

} // namespace

// The four tests run alike: build objects on a fresh SolidRoot, draw them with sheet() at the
// row's zoom, and compare the image with the file named after the test and the zoom.
class tst_SolidPictures : public QObject
{
    Q_OBJECT

private slots:
    // If the text resource does not load, QtTest skips the remaining tests.
    void initTestCase() { QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"))); }
    void solids_data();
    void solids();
    void nets_data();
    void nets();
    void charts_data();
    void charts();
    void packagePictures_data();
    void packagePictures();
};

// Also supplies the rows of the other three tests. The zoom ends up in the file name as a whole
// number, so 2.0 gives solids_x2.png; a zoom of 1.5 would collide with 1.0.
void tst_SolidPictures::solids_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

void tst_SolidPictures::solids()
{
    QFETCH(double, zoom);
    SolidRoot r;
    CountDialogs dialogs;
    const QVector<Cell> cells = {
        {801, 0, {}},
        {801, 0, [](CGeometryObject* o) { drag(o, 4, -2000, 2500); }}, // depth down and left
        {800, 0, {}},
        {821, 3, {}},
        {821, 4, {}},
        {821, 6, {}},
        {821, 4, [](CGeometryObject* o) { drag(o, 1, 0, 5000); }}, // upside down
        {812, 6, {}},
        {824, 5, {}},
        {822, 0, {}},
        {822, 0, [](CGeometryObject* o) { drag(o, 1, 400, 0); }},
        {831, 0, {}},
        {831, 0, [](CGeometryObject* o) { drag(o, 3, 0, -1400); }}, // from below
        {830, 0, {}},
        {830, 0, [](CGeometryObject* o) { drag(o, 4, 0, -900); }}, // from below
        {832, 0, {}},
        {832, 0, [](CGeometryObject* o) { drag(o, 4, 0, -1300); }},
        {840, 0, {}},
        {841, 0, {}},
        {841, 0, [](CGeometryObject* o) { drag(o, 2, 0, -500); }}, // base seen from below
        {851, 0, {}},
        {852, 0, {}},
        {852, 0, [](CGeometryObject* o) { drag(o, 1, 500, -800); }},
    };
    const int columns = 6;
    QVector<CDrawObject*> objects;
    for (int i = 0; i < cells.size(); ++i) {
        // Has to be set before Init, which asks the dialogs for the side count.
        dialogs.m_nCount = cells[i].sides;
        // Cells fill row by row with a margin of 500: shape 7 is in column 1, row 1, at (7500,
        // 7500).
        CGeometryObject* object = r.make(cells[i].id, 500 + (i % columns) * kCell, 500 + (i / columns) * kCell);
        QVERIFY(object);
        if (cells[i].sides)
            QVERIFY(object->Init(0));
        colourFaces(object);
        object->m_propLine.m_nWidth = 35;
        if (cells[i].shape)
            cells[i].shape(object);
        objects << object;
    }
    // The row count is rounded up: (23 + 5) / 6 gives 4.
    const QImage shot = sheet(r, objects, QSize(columns, (cells.size() + columns - 1) / columns) * kCell, zoom);
    compareWithReference(shot, QStringLiteral("solids_x%1.png").arg(int(zoom)));
}

void tst_SolidPictures::nets_data() { solids_data(); }

void tst_SolidPictures::nets()
{
    QFETCH(double, zoom);
    SolidRoot r;
    CountDialogs dialogs;
    const QVector<Cell> cells = {{830, 0, {}}, {831, 0, {}}, {832, 0, {}}, {812, 6, {}}, {821, 4, {}}, {824, 5, {}}};
    QVector<CDrawObject*> objects;
    for (int i = 0; i < cells.size(); ++i) {
        dialogs.m_nCount = cells[i].sides;
        // Rows start at 3500, 13500 and so on to 53500; the sheet is 63000 high, which leaves room
        // below the last one.
        CGeometryObject* solid = r.make(cells[i].id, 500, 3500 + i * kNetRow);
        if (cells[i].sides)
            QVERIFY(solid->Init(0));
        colourFaces(solid);
        // The command works on the focused object, so the focus is set first. The net it makes is
        // appended to the front list, the same list that make() fills.
        r.root.m_pFocusDrawObject = solid;
        r.root.OnDrawObject(9247);
        auto* net = dynamic_cast<CGeometryObject*>(r.root.GetObjectList(0x40)->last());
        // Without a new net the last object in the list would still be the solid itself.
        QVERIFY(net && net != solid);
        net->m_propFill.m_nKind = 1;
        net->m_propFill.m_nColor = 0xffe8eef8;
        objects << solid << net;
    }
    r.root.m_pFocusDrawObject = nullptr;
    const QImage shot = sheet(r, objects, QSize(4 * kCell, cells.size() * kNetRow + 3000), zoom);
    compareWithReference(shot, QStringLiteral("nets_x%1.png").arg(int(zoom)));
}


void tst_SolidPictures::charts_data() { solids_data(); }

void tst_SolidPictures::charts()
{
    QFETCH(double, zoom);
    SolidRoot r;
    const QString cjk = TestFonts::cjk();
    // The labels are Chinese; with another font the pixels could not match, so the test is skipped
    // instead of failing.
    if (cjk.isEmpty())
        QSKIP("fonts-wqy-microhei is missing");
    QVector<CDrawObject*> objects;
    const int w = 13000, h = 9000;
    for (int kind = 0; kind < 4; ++kind) {
        auto* chart = r.make<CDrawObject_Geometry_Chart>(995, 500 + (kind % 2) * (w + 1000), 500 + (kind / 2) * (h + 1000));
        // Size and corner points describe the same rectangle and have to agree. The corners are
        // relative to the chart's position; point 0 stays as created.
        chart->m_nWidth = w;
        chart->m_nHeight = h;
        chart->m_ptPoints[1] = QPoint(w, 0);
        chart->m_ptPoints[2] = QPoint(w, h);
        chart->m_ptPoints[3] = QPoint(0, h);
        chart->m_fontChart.m_Font = QFont(cjk);
        chart->m_fontChart.m_Font.setPointSizeF(14);
        chart->m_wChartKind = quint16(kind);
        chart->m_strTitle = QString::fromUtf8("各月成绩");
        chart->m_strXLabel = QString::fromUtf8("一月 二月 三月 四月 五月");
        chart->m_strXAxisText = QString::fromUtf8("月份");
        chart->m_strYAxisText = QString::fromUtf8("分数");
        chart->m_arrGroupName = QStringList{QString::fromUtf8("甲"), QString::fromUtf8("乙")};
        // Five values per group, one for each month label; the -10 makes the charts show a value
        // below zero.
        chart->m_arrGroupValue = QStringList{QStringLiteral("30 10 40 20 50"), QStringLiteral("15 25 -10 35 20")};
        chart->m_bShowData = 1;
        chart->m_bXGridMinor = kind == 0;
        objects << chart;
    }
    const QImage shot = sheet(r, objects, QSize(2 * (w + 1000) + 500, 2 * (h + 1000) + 500), zoom);
    compareWithReference(shot, QStringLiteral("charts_x%1.png").arg(int(zoom)));
}

void tst_SolidPictures::packagePictures_data() { solids_data(); }

void tst_SolidPictures::packagePictures()
{
    QFETCH(double, zoom);
    SolidRoot r;
    // A drawing, a drawing at its class's quarter scale, and a picture
    // composed of the editor's objects.
    QVector<CDrawObject*> objects;
    // Left edge of the next picture. It advances by the width the picture has after Init plus a
    // gap of 500, and so ends as the width of the whole sheet.
    int x = 500;
    for (int id : {3701, 3702, 3707}) {
        auto* picture = r.make(id, x, 500);
        QVERIFY(picture && picture->Init(0));
        x += picture->m_nWidth + 500;
        objects << picture;
    }
    const QImage shot = sheet(r, objects, QSize(x, 11000), zoom);
    compareWithReference(shot, QStringLiteral("packagepictures_x%1.png").arg(int(zoom)));
}

QTEST_MAIN(tst_SolidPictures)
#include "tst_solidpictures.moc"
