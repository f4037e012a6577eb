// The curves drawn with the mouse on a coordinate system: their birth with
// the system selected, records in both flavours laid out as their base
// shapes, following the system's origin, their own handles, the equation
// pages that show and move them, painting one vertex per device pixel,
// hits, and reviewed pictures at two zooms.
#include "../../geometry/constructionfixture.h"

#include "../../../common/levelsoff.h"
#include "../../../common/recordingpainter.h"
#include "../../../common/referenceimage.h"
#include "../../../common/testfonts.h"

#include "analytic/analyticcoordinate.h"
#include "analytic/analyticdraw.h"
#include "analytic/propertygeometryanalytic.h"
#include "properties/dxvalidator.h"
#include "windows/dxconfig.h"

#include <QCheckBox>
#include <QImage>
#include <QPicture>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

using Coordinate = CDrawObject_Geometry_Analytic_Coordinate;
using Points = QVector<QPoint>;

Q_DECLARE_METATYPE(Points)

namespace {

const int kDrawIds[] = {771, 772, 773, 774, 775, 776, 777};

// Page positions of an object's defining points.
Points pagePoints(CGeometryObject* o)
{
    Points out;
    for (int i = 0; i < o->GetPointCount(); ++i)
        out << ConstructionDoc::at(o, i);
    return out;
}

// What an object draws, in device pixels of the document.
struct Drawn
{
    QVector<QPolygonF> polylines;
    QVector<QLineF> lines;
};

Drawn drawn(CGeometryObject* o)
{
    RecordingDevice device;
    {
        QPainter painter(&device);
        o->Draw(painter);
    }
    // The points are drawn relative to the object's centre on the device.
    const QPointF centre = o->GetDeviceRotateCenter();
    Drawn d;
    for (QPolygonF p : device.engine().polylines) {
        p.translate(centre);
        d.polylines << p;
    }
    for (const QLineF& l : device.engine().lines)
        d.lines << l.translated(centre);
    return d;
}

template <class Page>
std::unique_ptr<Page> openPage(CGeometryObject* o, QStringList* titles = nullptr)
{
    QVector<CObjectPropertySheet*> pages;
    QStringList names;
    o->CreatePropertyChildDialog(pages, names);
    if (titles)
        *titles = names;
    std::unique_ptr<Page> page(qobject_cast<Page*>(pages.value(0)));
    for (int i = 1; i < pages.size(); ++i)
        delete pages[i];
    if (page) {
        o->OnInitPropertyDialogData(0, page.get());
        page->OnInitDialog();
    }
    return page;
}

template <class Page>
bool okPage(CGeometryObject* o, Page& page)
{
    if (!page.inputValidation())
        return false;
    page.DoDataExchange();
    return o->OnSavePropertyDialogData(0, &page);
}

} // namespace

class tst_AnalyticDraw : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"))); }
    void init();
    void cleanup();

    void factoryShapes();
    void birthThroughTheRoot_data();
    void birthThroughTheRoot();
    void recordsAsTheirBase_data();
    void recordsAsTheirBase();

    void followTheOrigin_data();
    void followTheOrigin();
    void followAfterSaveAndLoad();
    void movedOnTheirOwn();
    void ownHandles_data();
    void ownHandles();

    void pointPage();
    void linePageShows_data();
    void linePageShows();
    void linePageMovesTheLine();
    void ellipsePage();
    void parabolaPageShowsOnly();
    void hyperbolasKeepTheCommonPages();

    void parabolaOnePixelPerVertex_data();
    void parabolaOnePixelPerVertex();
    void hyperbolaArms_data();
    void hyperbolaArms();
    void widePensKeepEveryPixel_data();
    void widePensKeepEveryPixel();
    void hits_data();
    void hits();
    void toPoints();

    void referencePictures_data();
    void referencePictures();

private:
    // A curve drawn with its box corner at a page point, on the system.
    CGeometryObject* draw(int id, QPoint corner)
    {
        CGeometryObject* o = m_d->add(id, corner);
        o->AddDeriveParent(m_system);
        o->InitPt1();
        return o;
    }
    // Sets defining points (page positions) and commits them as a drag does.
    void place(CGeometryObject* o, const Points& page)
    {
        o->InitPt1();
        for (int i = 0; i < page.size(); ++i)
            o->m_ptWorkPoints[i] = page[i];
        o->ChangePos();
        o->InitPt1();
    }
    QPoint value(double x, double y)
    {
        QPoint p;
        m_system->ConvToPt1(p, x, y);
        return p;
    }
    QPointF valueOf(QPoint page) { return m_system->PageToValue(page); }

    std::unique_ptr<ConstructionDoc> m_d;
    Coordinate* m_system = nullptr;
};

void tst_AnalyticDraw::init()
{
    m_d.reset(new ConstructionDoc);
    m_system = static_cast<Coordinate*>(m_d->add(700, QPoint(1000, 1000)));
}

void tst_AnalyticDraw::cleanup()
{
    m_system = nullptr;
    m_d.reset();
}

// --- birth and records ---------------------------------------------------------------------

void tst_AnalyticDraw::factoryShapes()
{
    const struct
    {
        int id;
        Points points;
        QSize size;
    } rows[] = {
        {774, {{1000, 1000}, {2000, 0}}, {2000, 1000}},
        {775, {{0, 500}, {2000, 1000}}, {2000, 1000}},
        {776, {{1000, 1500}, {1000, 1125}, {2000, 0}}, {2000, 3000}},
        {777, {{1500, 1000}, {1875, 1000}, {3000, 0}}, {3000, 2000}},
    };
    for (const auto& row : rows) {
        std::unique_ptr<CDrawObject> object(DXCreateDrawObject(row.id));
        auto* o = dynamic_cast<CGeometryObject*>(object.get());
        QVERIFY2(o, qPrintable(QString::number(row.id)));
        QCOMPARE(o->GetClass(), row.id);
        QCOMPARE(QSize(o->m_nWidth, o->m_nHeight), row.size);
        QCOMPARE(Points(o->m_ptPoints, o->m_ptPoints + o->GetPointCount()), row.points);
    }
    // The point, line and ellipse are their base shapes under their own ids.
    const struct
    {
        int id;
        int kind;
    } kinds[] = {{771, 120}, {772, 130}, {773, 122}};
    for (const auto& k : kinds) {
        auto* o = draw(k.id, QPoint(2000, 2000));
        QCOMPARE(o->GetClass(), k.id);
        QVERIFY(o->IsKindOfClass(k.kind));
        std::unique_ptr<CDrawObject> base(DXCreateDrawObject(k.kind));
        QCOMPARE(o->GetPointCount(), static_cast<CGeometryObject*>(base.get())->GetPointCount());
    }
    // Derive children that the user may move all the same.
    for (int id : kDrawIds) {
        auto* o = draw(id, QPoint(2000, 2000));
        QVERIFY(o->IsDeriveChild());
        QVERIFY2(o->IsCanBeMoved(), qPrintable(QString::number(id)));
    }
}

void tst_AnalyticDraw::birthThroughTheRoot_data()
{
    QTest::addColumn<int>("id");
    for (int id : kDrawIds)
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

// With the system selected the tool waits for the mouse: the point takes
// a click, the others a drag; the new curve is a child of the system, in
// its group, and selected.
void tst_AnalyticDraw::birthThroughTheRoot()
{
    QFETCH(int, id);
    CDXDraTypesetArea& root = m_d->root;
    root.LoseFocus();
    root.m_pFocusDrawObject = m_system;
    QCOMPARE(root.InsertDrawObject(id, 64), 1);
    QVERIFY2(root.m_pInsertDrawObject, "the curve waits for the mouse");
    const QPoint from = root.LogicCoordToDeviceCoord(QPoint(3000, 2000));
    const QPoint to = from + QPoint(60, 40);
    root.OnLButtonDown(from);
    if (id != 771)
        root.OnMouseMove(to);
    root.OnLButtonUp(id == 771 ? from : to);
    QVERIFY(!root.m_pInsertDrawObject);
    CGeometryObject* made = nullptr;
    for (CGeometryObject* o : m_system->m_arrDeriveChild)
        if (o->GetClass() == id)
            made = o;
    QVERIFY(made);
    QVERIFY(made->m_arrDeriveParent.contains(m_system));
    QVERIFY(made->GetComboParent() && made->GetComboParent() == m_system->GetComboParent());
    QCOMPARE(root.m_pFocusDrawObject, static_cast<CDrawObject*>(made));
    const QRect box = made->GetRect();
    const QPoint pressed = root.DeviceCoordToLogicCoord(from);
    if (id == 771) {
        // The click places the point's box, the mark of its default size.
        QVERIFY2((box.topLeft() - pressed).manhattanLength() <= 72,
                 qPrintable(QStringLiteral("box at %1,%2").arg(box.left()).arg(box.top())));
        QCOMPARE(made->m_ptPoints[0], QPoint(50, 50));
    } else if (id == 772) {
        QVERIFY((ConstructionDoc::at(made, 0) - pressed).manhattanLength() <= 72);
        QVERIFY((ConstructionDoc::at(made, 1) - root.DeviceCoordToLogicCoord(to)).manhattanLength() <= 72);
    } else {
        // The drag spans the box the shape is drawn into.
        QVERIFY2(std::abs(box.left() - pressed.x()) <= 72 && std::abs(box.top() - pressed.y()) <= 72,
                 qPrintable(QStringLiteral("box at %1,%2").arg(box.left()).arg(box.top())));
        QVERIFY(std::abs(box.width() - 60 * 2540 / 72) <= 72);
    }
}

void tst_AnalyticDraw::recordsAsTheirBase_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("windows");
    for (int id : kDrawIds)
        for (bool windows : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id).arg(windows ? "nlf" : "native"))) << id << windows;
}

// Written, read and written again, the bytes agree; the point, line and
// ellipse write exactly what their base shapes write.
void tst_AnalyticDraw::recordsAsTheirBase()
{
    QFETCH(int, id);
    QFETCH(bool, windows);
    g_bNlfFileFlag = windows;
    CGeometryObject* o = draw(id, QPoint(2500, 1800));
    o->m_propLine.m_nColor = 0xff2050a0;
    o->m_propLine.m_nWidth = 35;
    Points moved = pagePoints(o);
    moved.last() += QPoint(137, -91);
    place(o, moved);
    const QByteArray first = recordOf(o);
    std::unique_ptr<CDrawObject> back(DXCreateDrawObject(id));
    g_bMissingHigherInfo = false;
    QBuffer in;
    in.setData(first);
    in.open(QIODevice::ReadOnly);
    QVERIFY(back->Read(&in));
    QVERIFY(!g_bMissingHigherInfo);
    QCOMPARE(recordOf(back.get()).toHex(), first.toHex());
    QCOMPARE(Points(static_cast<CGeometryObject*>(back.get())->m_ptPoints,
                    static_cast<CGeometryObject*>(back.get())->m_ptPoints + o->GetPointCount()),
             Points(o->m_ptPoints, o->m_ptPoints + o->GetPointCount()));
    const int bases[] = {120, 130, 122};
    if (id <= 773) {
        std::unique_ptr<CDrawObject> base(DXCreateDrawObject(bases[id - 771]));
        in.seek(0);
        QVERIFY(base->Read(&in));
        QCOMPARE(recordOf(base.get()).toHex(), first.toHex());
    }
    g_bNlfFileFlag = false;
}

// --- following ------------------------------------------------------------------------------

void tst_AnalyticDraw::followTheOrigin_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    for (int id : kDrawIds) {
        const QString n = QString::number(id);
        QTest::newRow(qPrintable(n + " origin")) << id << 4 << QPoint(700, -400);
        QTest::newRow(qPrintable(n + " bottom right corner")) << id << 2 << QPoint(2100, 900);
        QTest::newRow(qPrintable(n + " top left corner")) << id << 0 << QPoint(-1000, -500);
        QTest::newRow(qPrintable(n + " whole system")) << id << -2 << QPoint(1234, 567);
    }
}

// Whatever the user does to the system (its origin, a frame corner, the
// whole), each curve keeps its place against the axes: every defining
// point stands for the same values afterwards, and its own geometry is
// unchanged.
void tst_AnalyticDraw::followTheOrigin()
{
    QFETCH(int, id);
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    CGeometryObject* o = draw(id, QPoint(3200, 2100));
    QVector<QPointF> before;
    for (const QPoint& p : pagePoints(o))
        before << valueOf(p);
    const Points shape = Points(o->m_ptPoints, o->m_ptPoints + o->GetPointCount());
    const QPoint origin = ConstructionDoc::at(m_system, 4);
    m_d->drag(m_system, handle, delta);
    QVERIFY2(ConstructionDoc::at(m_system, 4) != origin, "the origin moved");
    const Points after = pagePoints(o);
    for (int i = 0; i < after.size(); ++i) {
        const QPointF v = valueOf(after[i]);
        QVERIFY2(std::abs(v.x() - before[i].x()) < 1e-9 && std::abs(v.y() - before[i].y()) < 1e-9,
                 qPrintable(QStringLiteral("point %1 stands for (%2, %3), was (%4, %5)")
                                .arg(i).arg(v.x()).arg(v.y()).arg(before[i].x()).arg(before[i].y())));
    }
    QCOMPARE(Points(o->m_ptPoints, o->m_ptPoints + o->GetPointCount()), shape);
}

// Saved in either flavour and loaded back, the curves are still the
// system's children and follow its origin.
void tst_AnalyticDraw::followAfterSaveAndLoad()
{
    for (bool windows : {false, true}) {
        g_bNlfFileFlag = windows;
        ConstructionDoc d;
        CGeometryObject* system = d.add(700, QPoint(1000, 1000));
        for (int id : kDrawIds) {
            CGeometryObject* o = d.add(id, QPoint(3200, 2100));
            o->AddDeriveParent(system);
        }
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(d.root.SaveFile(&out));
        ConstructionDoc e;
        QBuffer in;
        in.setData(out.data());
        in.open(QIODevice::ReadOnly);
        QVERIFY(e.root.LoadFile(&in));
        Coordinate* loaded = nullptr;
        for (CDrawObject* o : *e.area->GetObjectList(0x40))
            if (o->GetClass() == 700)
                loaded = static_cast<Coordinate*>(o);
        QVERIFY(loaded);
        QCOMPARE(loaded->m_arrDeriveChild.size(), 7);
        QVector<QVector<QPointF>> before;
        for (CGeometryObject* child : loaded->m_arrDeriveChild) {
            QVector<QPointF> values;
            for (const QPoint& p : pagePoints(child))
                values << loaded->PageToValue(p);
            before << values;
        }
        e.drag(loaded, 4, QPoint(-600, 300));
        for (int k = 0; k < loaded->m_arrDeriveChild.size(); ++k) {
            CGeometryObject* child = loaded->m_arrDeriveChild[k];
            const Points after = pagePoints(child);
            for (int i = 0; i < after.size(); ++i)
                QVERIFY2((loaded->PageToValue(after[i]) - before[k][i]).manhattanLength() < 1e-9,
                         qPrintable(QStringLiteral("%1, point %2").arg(child->GetClass()).arg(i)));
        }
    }
    g_bNlfFileFlag = false;
}

// Unlike the curves given by an equation, a drawn curve moves on its own,
// and the system stays where it is.
void tst_AnalyticDraw::movedOnTheirOwn()
{
    for (int id : kDrawIds) {
        CGeometryObject* o = draw(id, QPoint(3200, 2100));
        const Points before = pagePoints(o);
        const Points system = pagePoints(m_system);
        m_d->drag(o, -2, QPoint(-300, 250));
        Points expected;
        for (const QPoint& p : before)
            expected << p + QPoint(-300, 250);
        QCOMPARE(pagePoints(o), expected);
        QCOMPARE(pagePoints(m_system), system);
    }
}

void tst_AnalyticDraw::ownHandles_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<Points>("expected"); // defining points relative to the first box corner

    // Left and right: centre (1500, 1000), vertex (1875, 1000), curve point (3000, 0).
    QTest::newRow("777 vertex onto the centre stops 3 mm away")
        << 777 << 1 << QPoint(-375, 40) << Points{{1500, 1000}, {1800, 1000}, {3000, 0}};
    QTest::newRow("777 vertex beyond the curve point")
        << 777 << 1 << QPoint(2000, 0) << Points{{1500, 1000}, {2700, 1000}, {3000, 0}};
    QTest::newRow("777 centre slides along its axis, short of the vertex")
        << 777 << 0 << QPoint(1000, 300) << Points{{1575, 1000}, {1875, 1000}, {3000, 0}};
    QTest::newRow("777 curve point stays right of and above the vertex")
        << 777 << 2 << QPoint(-2000, 2000) << Points{{1500, 1000}, {1875, 1000}, {2175, 700}};
    // Up and down: centre (1000, 1500), vertex (1000, 1125), curve point (2000, 0).
    QTest::newRow("776 vertex onto the centre stops 3 mm away")
        << 776 << 1 << QPoint(50, 375) << Points{{1000, 1500}, {1000, 1200}, {2000, 0}};
    QTest::newRow("776 vertex above the curve point")
        << 776 << 1 << QPoint(0, -2000) << Points{{1000, 1500}, {1000, 300}, {2000, 0}};
    QTest::newRow("776 centre slides along its axis, short of the vertex")
        << 776 << 0 << QPoint(400, -1000) << Points{{1000, 1425}, {1000, 1125}, {2000, 0}};
    QTest::newRow("776 curve point stays right of and above the vertex")
        << 776 << 2 << QPoint(-2000, 2000) << Points{{1000, 1500}, {1000, 1125}, {1300, 825}};
    // Parabolas: vertex and end.
    QTest::newRow("774 end onto the vertex") << 774 << 1 << QPoint(-1000, 1000) << Points{{1000, 1000}, {1001, 1001}};
    QTest::newRow("775 vertex onto the end") << 775 << 0 << QPoint(2000, 500) << Points{{2001, 1001}, {2000, 1000}};
    QTest::newRow("774 vertex") << 774 << 0 << QPoint(-200, 300) << Points{{800, 1300}, {2000, 0}};
    // The point and the line by their own handles.
    QTest::newRow("771 point") << 771 << 0 << QPoint(250, -100) << Points{{300, -50}, {350, -50}};
    QTest::newRow("772 line end") << 772 << 1 << QPoint(-500, 600) << Points{{0, 0}, {3500, 600}};
}

void tst_AnalyticDraw::ownHandles()
{
    QFETCH(int, id);
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(Points, expected);
    const QPoint corner(3000, 2000);
    CGeometryObject* o = draw(id, corner);
    m_d->drag(o, handle, delta);
    Points got;
    for (const QPoint& p : pagePoints(o))
        got << p - corner;
    QCOMPARE(got, expected);
}

// --- pages ----------------------------------------------------------------------------------

// The point's page shows its coordinates and moves it to those entered,
// inside the axes or beyond them.
void tst_AnalyticDraw::pointPage()
{
    CGeometryObject* o = draw(771, QPoint(3000, 2000));
    place(o, {value(1, 2), value(1, 2) + QPoint(50, 0)});
    m_d->root.m_pFocusDrawObject = o;
    QStringList titles;
    auto page = openPage<CPropertyGeometryAnalyticPoint>(o, &titles);
    QVERIFY(page);
    QCOMPARE(titles, QStringList{"IDS_PROPERTY_COORDINATE"});
    QCOMPARE(page->m_pEditX->text(), QStringLiteral("1"));
    QCOMPARE(page->m_pEditY->text(), QStringLiteral("2"));
    const struct
    {
        const char* x;
        const char* y;
    } entries[] = {{"2.5", "-1.25"}, {"10", "-7"}};
    for (const auto& e : entries) {
        page->m_pEditX->setText(e.x);
        page->m_pEditY->setText(e.y);
        QVERIFY(okPage(o, *page));
        QCOMPARE(ConstructionDoc::at(o, 0), value(QString(e.x).toDouble(), QString(e.y).toDouble()));
        // The mark keeps its size about the new centre.
        QCOMPARE(o->m_ptPoints[1] - o->m_ptPoints[0], QPoint(50, 0));
    }
    // The page's 1000001 keeps the dialog open; nothing moves.
    QString shown;
    DXValidator::SetMessageHandler([&](QWidget*, const QString& text) { shown = text; });
    const QPoint at = ConstructionDoc::at(o, 0);
    page->m_pEditX->setText("1000001");
    QVERIFY(!okPage(o, *page));
    DXValidator::SetMessageHandler({});
    QVERIFY(shown.contains("x="));
    QCOMPARE(ConstructionDoc::at(o, 0), at);
}

void tst_AnalyticDraw::linePageShows_data()
{
    QTest::addColumn<QPointF>("from"); // values
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QVector<double>>("abc");
    QTest::addColumn<bool>("limitX");
    QTest::addColumn<QVector<double>>("ranges"); // x from, to, y from, to
    QTest::newRow("horizontal") << QPointF(-1, 1.5) << QPointF(2, 1.5) << QVector<double>{0, 1, -1.5} << true
                                << QVector<double>{-1, 2, -5, 5};
    QTest::newRow("vertical") << QPointF(0.5, 2) << QPointF(0.5, -1) << QVector<double>{1, 0, -0.5} << false
                              << QVector<double>{-5, 5, -1, 2};
    QTest::newRow("steep") << QPointF(0, 0) << QPointF(1, 2) << QVector<double>{1, -0.5, 0} << false
                           << QVector<double>{-5, 5, 0, 2};
    QTest::newRow("flat, ends reversed") << QPointF(2, 1) << QPointF(-2, -1) << QVector<double>{1, -2, 0} << true
                                         << QVector<double>{-2, 2, -5, 5};
    QTest::newRow("45 degrees counts as flat") << QPointF(-1, 0) << QPointF(1, 2) << QVector<double>{1, -1, 1}
                                               << true << QVector<double>{-1, 1, -5, 5};
}

// The drawn line shows in the general form through its ends, limited to
// the extent along the axis it runs closer to.
void tst_AnalyticDraw::linePageShows()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QVector<double>, abc);
    QFETCH(bool, limitX);
    QFETCH(QVector<double>, ranges);
    CGeometryObject* o = draw(772, QPoint(3000, 2000));
    place(o, {value(from.x(), from.y()), value(to.x(), to.y())});
    QStringList titles;
    auto page = openPage<CPropertyGeometryAnalyticLine>(o, &titles);
    QVERIFY(page);
    QCOMPARE(titles, QStringList{"IDS_PROPERTY_EQUATION"});
    QCOMPARE(page->m_nForm, 0);
    QVERIFY(page->m_pForm[0]->isChecked());
    const double shown[] = {page->m_dblParam1, page->m_dblParam2, page->m_dblParam3, page->m_dblParam4};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::abs(shown[i] - abc[i]) < 1e-12, qPrintable(QStringLiteral("parameter %1: %2").arg(i).arg(shown[i])));
    QCOMPARE(shown[3], 0.0);
    QCOMPARE(bool(page->m_bLimitX), limitX);
    QCOMPARE(bool(page->m_bLimitY), !limitX);
    QCOMPARE(page->m_pLimitX->isChecked(), limitX);
    const double got[] = {page->m_dblXFrom, page->m_dblXTo, page->m_dblYFrom, page->m_dblYTo};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(got[i] - ranges[i]) < 1e-12, qPrintable(QStringLiteral("range %1: %2").arg(i).arg(got[i])));
}

// OK puts the line on the part of the entered line that shows on the axes
// (x in [-3.2, 3.2], y in [-2.2, 2.2]); a line that does not show keeps the
// old place, and OK succeeds either way.
void tst_AnalyticDraw::linePageMovesTheLine()
{
    CGeometryObject* o = draw(772, QPoint(3000, 2000));
    const struct
    {
        int form;
        QVector<const char*> params;
        QPointF start, end;
    } cases[] = {
        {1, {"1", "0"}, {-2.2, -2.2}, {2.2, 2.2}},    // y = x, cut by the y range
        {0, {"1", "0", "-1"}, {1, -2.2}, {1, 2.2}},   // x = 1, vertical
        {0, {"0", "2", "-1"}, {-3.2, 0.5}, {3.2, 0.5}}, // y = 0.5, horizontal
        {1, {"0", "100"}, {-3.2, 0.5}, {3.2, 0.5}},   // y = 100 does not show: as it was
    };
    for (const auto& c : cases) {
        auto page = openPage<CPropertyGeometryAnalyticLine>(o);
        page->m_pForm[c.form]->setChecked(true);
        page->m_pLimitX->setChecked(false);
        page->m_pLimitY->setChecked(false);
        for (int i = 0; i < c.params.size(); ++i)
            page->m_pParam[i]->setText(c.params[i]);
        QVERIFY(okPage(o, *page));
        QCOMPARE(ConstructionDoc::at(o, 0), value(c.start.x(), c.start.y()));
        QCOMPARE(ConstructionDoc::at(o, 1), value(c.end.x(), c.end.y()));
    }
    // Shown again, the line reads back as the horizontal it became.
    auto page = openPage<CPropertyGeometryAnalyticLine>(o);
    QCOMPARE(page->m_dblParam1, 0.0);
    QCOMPARE(page->m_dblParam2, 1.0);
    QCOMPARE(page->m_dblParam3, -0.5);
}

// The page shows centre and semi-axes; OK puts the ellipse there: changing
// only a re-centres the top and bottom points on the new frame.
void tst_AnalyticDraw::ellipsePage()
{
    CGeometryObject* o = draw(773, value(-1, 1));
    QStringList titles;
    auto page = openPage<CPropertyGeometryAnalyticEllipse>(o, &titles);
    QCOMPARE(titles, QStringList{"IDS_PROPERTY_EQUATION"});
    // 4000 x 2500 from the value point (-1, 1): centre (1, -0.25).
    QCOMPARE(page->m_dblH, 1.0);
    QCOMPARE(page->m_dblK, -0.25);
    QCOMPARE(page->m_dblA, 2.0);
    QCOMPARE(page->m_dblB, 1.25);
    page->m_pEdit[2]->setText("3");
    QVERIFY(okPage(o, *page));
    const QPoint centre = value(1, -0.25);
    const Points expected{centre + QPoint(0, -1250), centre + QPoint(3000, 0), centre + QPoint(0, 1250),
                          centre + QPoint(-3000, 0), centre};
    QCOMPARE(pagePoints(o).mid(0, 5), expected);
    // The arc ends stay on the curve.
    for (int i : {5, 6}) {
        const QPoint d = ConstructionDoc::at(o, i) - centre;
        const double r = std::pow(d.x() / 3000.0, 2) + std::pow(d.y() / 1250.0, 2);
        QVERIFY2(std::abs(r - 1) < 0.01, qPrintable(QString::number(r)));
    }
    // A new centre outside the axes and a negative semi-axis, taken by its length.
    page = openPage<CPropertyGeometryAnalyticEllipse>(o);
    QCOMPARE(page->m_dblA, 3.0);
    page->m_pEdit[0]->setText("10");
    page->m_pEdit[3]->setText("-0.5");
    QVERIFY(okPage(o, *page));
    QCOMPARE(ConstructionDoc::at(o, 4), value(10, -0.25));
    QCOMPARE(ConstructionDoc::at(o, 2) - ConstructionDoc::at(o, 4), QPoint(0, 500));
}

// The parabolas show their vertex form and leave themselves as drawn on
// OK; an end at the vertex's height (no distance across the axis) shows
// p = 0 instead of dividing by it.
void tst_AnalyticDraw::parabolaPageShowsOnly()
{
    const struct
    {
        int id;
        QPointF vertex, end;
        int form;
        double p, from, to;
    } cases[] = {
        {774, {1, -1}, {2, 1}, 2, 0.25, 0, 2},      // (x - 1)² = 0.5 (y + 1) over x in [0, 2]
        {774, {0, 1}, {-1.5, -0.5}, 2, -0.75, -1.5, 1.5},
        {775, {-1, 0}, {1, 1}, 3, 0.25, -1, 1},     // (y - 0)² = 0.5 (x + 1) over y in [-1, 1]
        {775, {1, 0.5}, {0, -1}, 3, -1.125, -1, 2},
        {774, {0, 0}, {2, 0}, 2, 0, -2, 2},         // flat: a straight segment
        {775, {0, 0}, {0, 1.5}, 3, 0, -1.5, 1.5},
    };
    for (const auto& c : cases) {
        CGeometryObject* o = draw(c.id, QPoint(3000, 2000));
        place(o, {value(c.vertex.x(), c.vertex.y()), value(c.end.x(), c.end.y())});
        QStringList titles;
        auto page = openPage<CPropertyGeometryAnalyticParabola>(o, &titles);
        QVERIFY(page);
        QCOMPARE(titles, QStringList{"IDS_PROPERTY_EQUATION"});
        QCOMPARE(page->m_nForm, c.form);
        QVERIFY(page->m_pForm[c.form]->isChecked());
        QCOMPARE(page->m_dblParam1, c.vertex.x());
        QCOMPARE(page->m_dblParam2, c.vertex.y());
        QCOMPARE(page->m_dblParam3, c.p);
        QCOMPARE(page->m_dblFrom, c.from);
        QCOMPARE(page->m_dblTo, c.to);
        const QByteArray before = recordOf(o);
        page->m_pParam[2]->setText("7");
        QVERIFY(okPage(o, *page));
        QCOMPARE(recordOf(o).toHex(), before.toHex());
    }
}

void tst_AnalyticDraw::hyperbolasKeepTheCommonPages()
{
    for (int id : {776, 777}) {
        QVector<CObjectPropertySheet*> pages;
        QStringList titles;
        draw(id, QPoint(3000, 2000))->CreatePropertyChildDialog(pages, titles);
        QCOMPARE(titles, (QStringList{"IDS_PROPERTY_TITLE_LINE", "IDS_PROPERTY_TITLE_FILL"}));
        qDeleteAll(pages);
    }
}

// --- painting and hits ------------------------------------------------------------------------

void tst_AnalyticDraw::parabolaOnePixelPerVertex_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Points>("points"); // page offsets of vertex and end from (3000, 2000)
    QTest::newRow("774 opening up") << 774 << Points{{1000, 1500}, {2200, 0}};
    QTest::newRow("774 opening down, end on the left") << 774 << Points{{1000, 0}, {-400, 1200}};
    QTest::newRow("775 opening right") << 775 << Points{{0, 900}, {1800, 2000}};
    QTest::newRow("775 opening left") << 775 << Points{{2000, 900}, {300, 0}};
}

// One vertex per device pixel across the axis from the mirrored end to the
// end, each on the parabola through vertex and end; at the end's height
// the curve is a straight segment.
void tst_AnalyticDraw::parabolaOnePixelPerVertex()
{
    QFETCH(int, id);
    QFETCH(Points, points);
    const QPoint corner(3000, 2000);
    CGeometryObject* o = draw(id, corner);
    place(o, {corner + points[0], corner + points[1]});
    const bool vertical = id == 774;
    const QPoint v = DXDevicePoint(o, 0), e = DXDevicePoint(o, 1);
    auto along = [&](QPointF p) { return vertical ? p.x() : p.y(); };
    auto across = [&](QPointF p) { return vertical ? p.y() : p.x(); };
    const double c = std::abs(along(e) - along(v));
    const double g = (across(v) - across(e)) / (c * c);
    const Drawn d = drawn(o);
    QCOMPARE(d.polylines.size(), 1);
    const QPolygonF& curve = d.polylines.first();
    QCOMPARE(curve.size(), int(2 * c) + 1);
    QCOMPARE(along(curve.first()), along(v) - c);
    QCOMPARE(across(curve.first()), across(e));
    QCOMPARE(curve[int(c)], QPointF(v));
    for (int i = 0; i < curve.size(); ++i) {
        const double t = along(curve[i]) - along(v);
        QCOMPARE(along(curve[i]), along(v) - c + i);
        QVERIFY(std::abs(across(curve[i]) - (across(v) - g * t * t)) < 1e-9);
    }
    // The end at the vertex's height: one straight segment.
    place(o, {corner + points[0], vertical ? QPoint(corner.x() + points[1].x(), corner.y() + points[0].y())
                                           : QPoint(corner.x() + points[0].x(), corner.y() + points[1].y())});
    const Drawn flat = drawn(o);
    QVERIFY(flat.polylines.isEmpty());
    QCOMPARE(flat.lines.size(), 1);
}

void tst_AnalyticDraw::hyperbolaArms_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("776") << 776;
    QTest::newRow("777") << 777;
}

// Four arms leave the two vertices, a vertex per device pixel, each on the
// hyperbola through the curve point; points out of order paint nothing.
void tst_AnalyticDraw::hyperbolaArms()
{
    QFETCH(int, id);
    CGeometryObject* o = draw(id, QPoint(3000, 2000));
    const bool vertical = id == 776;
    const QPointF c = DXDevicePoint(o, 0), v = DXDevicePoint(o, 1), p = DXDevicePoint(o, 2);
    auto along = [&](QPointF q) { return vertical ? -q.y() : q.x(); };
    auto across = [&](QPointF q) { return vertical ? -q.x() : q.y(); };
    const double a = along(v) - along(c);
    const double b = std::sqrt(std::pow(across(p) - across(c), 2) / (std::pow((along(p) - along(c)) / a, 2) - 1));
    const Drawn d = drawn(o);
    QCOMPARE(d.polylines.size(), 4);
    const double vertices[] = {along(v), 2 * along(c) - along(v)};
    int reachesP = 0;
    for (int k = 0; k < 4; ++k) {
        const QPolygonF& arm = d.polylines[k];
        QCOMPARE(arm.size(), int(along(p) - along(v)) + 1);
        QCOMPARE(along(arm.first()), vertices[k / 2]);
        QCOMPARE(across(arm.first()), across(v));
        for (int i = 1; i < arm.size(); ++i) {
            QCOMPARE(std::abs(along(arm[i]) - along(arm[i - 1])), 1.0);
            const double x = (along(arm[i]) - along(c)) / a, y = (across(arm[i]) - across(v)) / b;
            QVERIFY2(std::abs(x * x - y * y - 1) < 1e-9, qPrintable(QStringLiteral("arm %1 vertex %2").arg(k).arg(i)));
        }
        reachesP += (arm.last() - p).manhattanLength() < 1e-6;
    }
    QCOMPARE(reachesP, 1);
    // The vertex beyond the centre: nothing to paint, still selectable.
    Points out = pagePoints(o);
    if (vertical)
        out[1].setY(out[0].y() + 200);
    else
        out[1].setX(out[0].x() - 200);
    place(o, out);
    QVERIFY(drawn(o).polylines.isEmpty());
    QVERIFY(o->PtInRegion(DXDevicePoint(o, 0)));
}

void tst_AnalyticDraw::widePensKeepEveryPixel_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<Points>("points"); // page offsets of the defining points from (3000, 2000)
    QTest::addColumn<int>("pen");       // width, 0.01 mm
    QTest::addColumn<int>("style");     // Qt pen style
    QTest::addColumn<int>("cap");       // Qt cap style
    QTest::addColumn<int>("join");      // Qt join style
    // The view's centre: along the curve from its vertex (1 the end, -1 the
    // mirrored end, in parts of the half span), and across it in half pens.
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPointF>("fraction"); // the painter's shift beyond whole pixels
    const Points flat{{40000, 600}, {80000, 0}}, shortFlat{{20000, 300}, {40000, 0}}, deep{{20000, 30000}, {40000, 0}}, side{{0, 20000}, {30000, 50000}};
    QTest::newRow("flat, solid, the vertex") << 774 << 1.0 << flat << 65000 << 1 << 0 << 0 << QPointF(0, 0.3) << QPointF();
    QTest::newRow("flat, solid, the ink's edge") << 774 << 1.0 << flat << 65000 << 1 << 0 << 0 << QPointF(0.2, 0.98) << QPointF();
    QTest::newRow("flat, solid, the end, square caps") << 774 << 1.0 << flat << 65000 << 1 << 0x10 << 0 << QPointF(1, 0.5) << QPointF();
    QTest::newRow("flat, solid, the mirrored end, round") << 774 << 1.0 << flat << 65000 << 1 << 0x20 << 0x80 << QPointF(-1, -0.7) << QPointF();
    QTest::newRow("flat, dash-dot-dot, the vertex") << 774 << 1.0 << shortFlat << 65000 << 5 << 0 << 0 << QPointF(0, 0) << QPointF();
    QTest::newRow("flat, dash-dot-dot, past the vertex") << 774 << 1.0 << shortFlat << 65000 << 5 << 0 << 0 << QPointF(0.45, -0.5) << QPointF();
    QTest::newRow("flat, dash-dot-dot, the end") << 774 << 1.0 << flat << 65000 << 5 << 0 << 0 << QPointF(1, 0.2) << QPointF();
    QTest::newRow("flat, dashes, square caps, bevels") << 774 << 1.0 << flat << 50000 << 2 << 0x10 << 0x40 << QPointF(-0.7, 0.9) << QPointF();
    QTest::newRow("flat, dots, round caps, 400 %") << 774 << 4.0 << flat << 40000 << 3 << 0x20 << 0 << QPointF(0.3, 0.6) << QPointF();
    QTest::newRow("flat, dash-dot, 400 %, the end") << 774 << 4.0 << Points{{8000, 100}, {16000, 0}} << 20000 << 4 << 0 << 0 << QPointF(1, -0.4) << QPointF();
    // Pens narrower than the curve is long: only the runs near the view are
    // stroked. (Dashed, the curve itself starts its samples where the view
    // lets it, so the plain calls of a view and of the whole curve differ.)
    QTest::newRow("flat, narrower solid, the vertex") << 774 << 1.0 << flat << 15000 << 1 << 0 << 0 << QPointF(0, 0.5) << QPointF();
    QTest::newRow("flat, narrower solid, an arm's edge") << 774 << 1.0 << flat << 15000 << 1 << 0 << 0 << QPointF(0.52, 0.97) << QPointF();
    QTest::newRow("flat, narrower solid, the end, square caps") << 774 << 1.0 << flat << 20000 << 1 << 0x10 << 0 << QPointF(1, -0.2) << QPointF();
    QTest::newRow("flat, narrower solid, 400 %, an arm") << 774 << 4.0 << flat << 5000 << 1 << 0 << 0 << QPointF(-0.4, 0.9) << QPointF();
    QTest::newRow("flat, narrower solid, 400 %, the end, round") << 774 << 4.0 << flat << 4000 << 1 << 0x20 << 0x80 << QPointF(0.96, 0.6) << QPointF();
    QTest::newRow("deep, solid, the vertex") << 774 << 1.0 << deep << 65000 << 1 << 0 << 0 << QPointF(0, 0.2) << QPointF();
    QTest::newRow("deep, solid, an arm") << 774 << 1.0 << deep << 65000 << 1 << 0 << 0 << QPointF(0.6, 0.9) << QPointF();
    QTest::newRow("deep, dash-dot-dot, an arm") << 774 << 1.0 << deep << 65000 << 5 << 0 << 0 << QPointF(-0.5, 0.4) << QPointF();
    QTest::newRow("deep, dashes, 400 %, the vertex") << 774 << 4.0 << Points{{4000, 6000}, {8000, 0}} << 15000 << 2 << 0 << 0 << QPointF(0, -0.6) << QPointF();
    QTest::newRow("opening right, dash-dot-dot") << 775 << 1.0 << Points{{0, 10000}, {15000, 25000}} << 65000 << 5 << 0 << 0 << QPointF(0.4, 0.5) << QPointF();
    QTest::newRow("opening right, solid, 400 %") << 775 << 4.0 << side << 20000 << 1 << 0 << 0 << QPointF(-0.8, 0.95) << QPointF();
    QTest::newRow("hyperbola, dash-dot-dot") << 777 << 1.0 << Points{} << 65000 << 5 << 0 << 0 << QPointF(0.5, 0.2) << QPointF();
    // Shifted by parts of a pixel, the outline is split in the device's frame.
    QTest::newRow("deep, solid, an arm, shifted by parts of a pixel")
        << 774 << 1.0 << deep << 65000 << 1 << 0 << 0 << QPointF(0.6, 0.9) << QPointF(0.3, 0.45);
    QTest::newRow("flat, dash-dot-dot, the end, shifted by parts of a pixel")
        << 774 << 1.0 << flat << 65000 << 5 << 0 << 0 << QPointF(1, 0.2) << QPointF(0.7, 0.2);
    QTest::newRow("hyperbola, solid") << 776 << 1.0 << Points{} << 65000 << 1 << 0 << 0 << QPointF(0.3, 0.5) << QPointF();
}

// A curve drawn with a pen many views wide gives the pixels of its calls
// recorded in a picture, where nothing is left out as unseen, and replayed
// on the same ground (an image without premultiplied alpha).
void tst_AnalyticDraw::widePensKeepEveryPixel()
{
    QFETCH(int, id);
    QFETCH(double, zoom);
    QFETCH(Points, points);
    QFETCH(int, pen);
    QFETCH(int, style);
    QFETCH(int, cap);
    QFETCH(int, join);
    QFETCH(QPointF, at);
    QFETCH(QPointF, fraction);
    m_d->root.m_dZoom = zoom;
    const QPoint corner(3000, 2000);
    CGeometryObject* o = draw(id, corner);
    if (!points.isEmpty())
        place(o, {corner + points[0], corner + points[1]});
    o->m_propLine.m_nColor = 0xff3050c0;
    o->m_propLine.m_nWidth = quint16(pen);
    o->m_propLine.m_nStyle = style;
    o->m_propLine.m_nCapStyle = quint16(cap);
    o->m_propLine.m_nJoinStyle = quint16(join);
    // The view's centre on the device.
    const double half = m_d->root.MMToPixel(pen) / 2;
    QPointF centre;
    if (id == 774 || id == 775) {
        const bool vertical = id == 774;
        auto local = [vertical](QPointF p) { return vertical ? p : p.transposed(); };
        const QPointF v = local(DXDevicePoint(o, 0)), e = local(DXDevicePoint(o, 1));
        const double c = std::abs(e.x() - v.x()), g = (v.y() - e.y()) / (c * c), u = at.x() * c;
        centre = local(QPointF(v.x() + u, v.y() - g * u * u + at.y() * half));
    } else {
        centre = QPointF(DXDevicePoint(o, 1)) + QPointF(at.y() * half, at.x() * half);
    }
    const QPoint shift = QPoint(60, 40) - centre.toPoint();
    QImage shown(120, 80, QImage::Format_ARGB32);
    shown.fill(qRgb(250, 245, 235));
    QImage replayed = shown;
    {
        QPainter painter(&shown);
        painter.translate(QPointF(shift) + fraction);
        o->Draw(painter);
    }
    QPicture picture;
    {
        QPainter recorder(&picture);
        o->Draw(recorder);
    }
    {
        QPainter painter(&replayed);
        painter.translate(QPointF(shift) + fraction);
        painter.drawPicture(0, 0, picture);
    }
    QVERIFY2(pixelsNotOf(replayed, qRgb(250, 245, 235)) > 0, "the curve is not in view");
    const LevelsOff diff = levelsOff(shown, replayed);
    QVERIFY2(diff.worst <= 2 && diff.off <= 40,
             qPrintable(QStringLiteral("%1 pixels off the calls replayed, by %2 levels at most").arg(diff.off).arg(diff.worst)));
}

void tst_AnalyticDraw::hits_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Points>("points"); // page offsets from (3000, 2000); empty: as made
    QTest::addColumn<double>("along");  // from the vertex along the curve, in parts of the half width
    QTest::addColumn<int>("off");       // device pixels off the curve, across the axis
    QTest::addColumn<bool>("upon");
    const Points asMade;
    QTest::newRow("774 at the vertex") << 774 << asMade << 0.0 << 0 << true;
    QTest::newRow("774 on the drawn arm") << 774 << asMade << 0.25 << 0 << true;
    QTest::newRow("774 on the mirrored arm") << 774 << asMade << -0.25 << 0 << true;
    QTest::newRow("774 8 pixels off") << 774 << asMade << 0.0 << 8 << false;
    QTest::newRow("774 opening down, end on the left") << 774 << Points{{1000, 0}, {0, 1000}} << 0.25 << 0 << true;
    // Across a steep stretch the measure probes along the axis and misses:
    // the horizontal parabola is tested near its vertex.
    QTest::newRow("775 on the drawn arm") << 775 << asMade << 0.1 << 0 << true;
    QTest::newRow("775 8 pixels off") << 775 << asMade << 0.0 << 8 << false;
    QTest::newRow("775 opening left") << 775 << Points{{2000, 500}, {0, 1000}} << 0.1 << 0 << true;
    QTest::newRow("775 opening left, mirrored arm") << 775 << Points{{2000, 500}, {0, 1000}} << -0.1 << 0 << true;
    QTest::newRow("777 at the vertex") << 777 << asMade << 0.0 << 0 << true;
    QTest::newRow("777 between centre and vertex") << 777 << asMade << 0.0 << -8 << false;
    QTest::newRow("776 at the vertex") << 776 << asMade << 0.0 << 0 << true;
    QTest::newRow("776 between centre and vertex") << 776 << asMade << 0.0 << 8 << false;
}

// Near the curve counts as on it (less than 5 device pixels), whichever
// way a parabola opens; the box around the whole curve takes a click
// anywhere on it.
void tst_AnalyticDraw::hits()
{
    QFETCH(int, id);
    QFETCH(Points, points);
    QFETCH(double, along);
    QFETCH(int, off);
    QFETCH(bool, upon);
    const QPoint corner(3000, 2000);
    CGeometryObject* o = draw(id, corner);
    if (!points.isEmpty())
        place(o, {corner + points[0], corner + points[1]});
    QPoint probe;
    if (id <= 775) {
        // The point of the drawn curve at that part of the half width.
        const bool vertical = id == 774;
        const QPoint v = DXDevicePoint(o, 0), e = DXDevicePoint(o, 1);
        const QPoint lv = vertical ? v : v.transposed(), le = vertical ? e : e.transposed();
        const double c = std::abs(le.x() - lv.x()), g = (double(lv.y()) - le.y()) / (c * c);
        const double u = lv.x() + along * c * (le.x() >= lv.x() ? 1 : -1);
        const QPoint local(int(std::lround(u)), int(std::lround(lv.y() - g * (u - lv.x()) * (u - lv.x()))) + off);
        probe = vertical ? local : local.transposed();
    } else {
        // At the vertex, moved along the axis towards the centre.
        const QPoint v = DXDevicePoint(o, 1);
        probe = id == 777 ? v + QPoint(off, 0) : v + QPoint(0, off);
    }
    QCOMPARE(o->IsUponLine(probe, 5.0), upon);
    QVERIFY(o->PtInRegion(probe));
}

void tst_AnalyticDraw::toPoints()
{
    QPoint source[3] = {{1, 2}, {3, 4}, {-5, 6}};
    QPoint destination[3] = {{9, 9}, {9, 9}, {9, 9}};
    ToPoints(destination, source, 0);
    ToPoints(destination, source, -2);
    QCOMPARE(destination[0], QPoint(9, 9));
    ToPoints(destination, source, 2);
    QCOMPARE(destination[0], QPoint(1, 2));
    QCOMPARE(destination[1], QPoint(3, 4));
    QCOMPARE(destination[2], QPoint(9, 9));
}

// --- pictures -------------------------------------------------------------------------------

void tst_AnalyticDraw::referencePictures_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

// The seven curves on one system, each in its own colour: the point at
// (1, 1.5), the line from (-3, -2) to (-1, 1), the ellipse about (1.8, -1.6),
// the parabolas with vertices (-2, -1.5) and (0.5, 0.5), the hyperbolas
// about (-1.5, 1) and (2, 1).
void tst_AnalyticDraw::referencePictures()
{
    QFETCH(double, zoom);
    const QString latin = TestFonts::latin();
    if (latin.isEmpty())
        QSKIP("fonts-dejavu-core missing");
    m_d->root.m_dZoom = zoom;
    m_system->m_fontName.m_Font.setFamily(latin);
    m_system->m_lineXGrid.m_nStyle = m_system->m_lineYGrid.m_nStyle = 1;
    m_system->m_lineXGrid.m_nColor = m_system->m_lineYGrid.m_nColor = 0xffd8d8d8;
    m_d->area->SetDrawObjectPos(m_system, QPoint(250, 250));
    m_system->InitPt1();
    const quint32 colours[7] = {0xffd02020, 0xff2060d0, 0xff109030, 0xffc06000, 0xff8030b0, 0xff008080, 0xff806020};
    const QVector<Points> shapes = {
        {value(1, 1.5), value(1, 1.5) + QPoint(50, 0)},
        {value(-3, -2), value(-1, 1)},
        {value(1.8, -0.9), value(3, -1.6), value(1.8, -2.3), value(0.6, -1.6), value(1.8, -1.6), value(2.4, -1.0),
         value(1.2, -2.2)},
        {value(-2, -1.5), value(-1.2, 0.5)},
        {value(0.5, 0.5), value(2.5, 2)},
        {value(-1.5, 1), value(-1.5, 1.5), value(-0.5, 2.1)},
        {value(2, 1), value(2.5, 1), value(3.1, 1.8)},
    };
    QVector<CGeometryObject*> curves;
    for (int i = 0; i < 7; ++i) {
        CGeometryObject* o = draw(kDrawIds[i], value(0.5, -0.5));
        o->m_propLine.m_nColor = colours[i];
        o->m_propLine.m_nWidth = 25;
        o->m_propFill.m_nColor = colours[i];
        if (!shapes[i].isEmpty())
            place(o, shapes[i]);
        curves << o;
    }
    const QPoint origin = m_d->root.LogicCoordToDeviceCoord(QPoint(0, 0));
    const QSize size(int(m_d->root.MMToPixel(7500)), int(m_d->root.MMToPixel(5500)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-origin);
        m_system->Draw(painter);
        for (CGeometryObject* o : curves)
            o->Draw(painter);
    }
    const QString name = QStringLiteral("draw_%1.png").arg(int(zoom * 100));
    const QString fault = ReferenceImage::Mismatch(image, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(tst_AnalyticDraw)
#include "tst_analyticdraw.moc"
