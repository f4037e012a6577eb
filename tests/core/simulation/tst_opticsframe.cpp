// The optics frame and its objects: how they join the frame's light world,
// that every edit traces again at once, the records of the frame with its
// objects (both flavours, byte for byte), the ray drawn where it was traced,
// and the refracting slab and prism's own rays.

#include "simtestutil.h"

#include "referenceimage.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/geometryhelpers.h"
#include "simulation/opticsframe.h"
#include "subjectpages/physicsvaluepages.h"
#include "windows/dxconfig.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

constexpr double kDeg = DX_PI / 180.0;

CDrawObject_Light_PhysicsBox *newFrame(CDXParaTypesetArea &home, QPoint at = QPoint(2000, 3000))
{
    auto *frame = dynamic_cast<CDrawObject_Light_PhysicsBox *>(DXCreateDrawObject(6040));
    frame->m_propLine.m_nWidth = 0;
    return placeFrame(home, frame, at);
}

template <typename T>
T *make(int id)
{
    return dynamic_cast<T *>(DXCreateDrawObject(id));
}

using Source = CDrawObject_Photology_Physics_Refraction_Surface_sun;
using Mirror = CDrawObject_Photology_Physics_Refraction_Surface_object1;
using Block = CDrawObject_Photology_Physics_Refraction_Surface_object2;
using Prism = CDrawObject_Photology_Physics_Refraction_Surface_object3;
using Slab = CDrawObject_photology_Physics_Refraction_surface;
using Wedge = CDrawObject_Photology_Physics_Refraction_Triangle_Equilateral;

// A mirror line from a to b (in its frame's area).
Mirror *mirror(CDrawObject_Active_Box *frame, QPoint a, QPoint b)
{
    auto *m = make<Mirror>(6044);
    m->m_ptPoints[0] = QPoint(0, 0);
    m->m_ptPoints[1] = b - a;
    return drop(frame, m, a);
}

const QList<QPoint> &rayOf(CDrawObject *source) { return DXLightItem(source)->m_arrPath; }

// A source whose centre stands at a point of the area, aiming at 0.
Source *source(CDrawObject_Active_Box *frame, QPoint centre)
{
    return drop(frame, make<Source>(6041), centre - QPoint(750, 750));
}

// Moves point i of an object by d the way a handle drag does.
void dragPoint(CGeometryObject *g, int i, QPoint d)
{
    g->InitPt1();
    CGeometryObject::m_nDragType = i;
    g->ChangingPos(d.x(), d.y());
    CGeometryObject::m_nDragType = -1;
    g->ChangePos();
}

QString pathText(const QList<QPoint> &path)
{
    QStringList parts;
    for (QPoint p : path)
        parts << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    return parts.join(QLatin1Char(' '));
}

QImage shot(CDXDraTypesetArea &root, CDrawObject *object, int margin = 4)
{
    const QRect box = object->GetRect();
    const QPoint topLeft = root.LogicCoordToDeviceCoord(box.topLeft()) - QPoint(margin, margin);
    const QPoint bottomRight = root.LogicCoordToDeviceCoord(box.bottomRight()) + QPoint(margin, margin);
    QImage image(QRect(topLeft, bottomRight).size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-topLeft);
    object->Draw(painter);
    return image;
}

double dir(QPoint a, QPoint b) { return GetAdjustAtanAngle(a, b); }

} // namespace

class tst_OpticsFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void objectsJoinTheWorld();
    void editsTraceAgain_data();
    void editsTraceAgain();
    void startStepsEnd();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void refractionKept_data();
    void refractionKept();
    void pathDrawnOnItsObjects_data();
    void pathDrawnOnItsObjects();
    void slabRays_data();
    void slabRays();
    void prismRays_data();
    void prismRays();
    void slabStaysUpright();
    void writeFuzzSeeds();
};

void tst_OpticsFrame::initTestCase()
{
    // The glass fill comes from the configuration's bitmaps.
    QVERIFY(CDXConfig::initConfig());
}

void tst_OpticsFrame::objectsJoinTheWorld()
{
    SimDoc d;
    auto *frame = newFrame(d.root);
    auto *world = frame->LightWorld();
    QVERIFY(world);
    // A new source emits to the right, from its centre.
    Source *sun = source(frame, QPoint(500, 1000));
    QCOMPARE(sun->m_ptEmission, QPoint(500, 1000));
    QCOMPARE(sun->m_dEmission, 0.0);
    QCOMPARE(rayOf(sun).size(), 1);
    // A mirror drawn across the ray: a reflected segment 3000 long.
    mirror(frame, QPoint(2000, 0), QPoint(2000, 2000));
    const QList<QPoint> &ray = rayOf(sun);
    QVERIFY2(ray.size() == 3 && (ray[1] - QPoint(2000, 1000)).manhattanLength() <= 2
                 && (ray[2] - QPoint(-1000, 1000)).manhattanLength() <= 3,
             qPrintable(pathText(ray)));
    auto *block = drop(frame, make<Block>(6042), QPoint(200, 2000));
    auto *prism = drop(frame, make<Prism>(6043), QPoint(200, 2500));
    auto *slab = drop(frame, make<Slab>(6034), QPoint(100, 100));
    auto *wedge = drop(frame, make<Wedge>(6035), QPoint(100, 100));
    const QVector<int> kinds = {DX_LIGHT_SOURCE, DX_LIGHT_MIRROR, DX_LIGHT_RECT, DX_LIGHT_TRIANGLE};
    QCOMPARE(world->m_arrObject.size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(DXLightItem(world->m_arrObject[i])->m_nKind, kinds[i]);
    QCOMPARE(block->m_refraction.m_nVertexCount, 4);
    QCOMPARE(prism->m_refraction.m_nVertexCount, 3);
    // The refraction drawings take no part.
    QVERIFY(!slab->m_pPhysicsItem && !wedge->m_pPhysicsItem);

    // On the page, outside any frame, nothing is bound.
    auto *loose = make<Mirror>(6044);
    loose->m_pParent = &d.root;
    place(loose);
    QVERIFY(!loose->m_pPhysicsItem);
    delete loose;
}

void tst_OpticsFrame::editsTraceAgain_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("aim the source") << "aim";
    QTest::newRow("move the source") << "move source";
    QTest::newRow("move the mirror") << "move mirror";
    QTest::newRow("index of the block") << "index";
    QTest::newRow("delete the mirror") << "delete";
}

void tst_OpticsFrame::editsTraceAgain()
{
    QFETCH(QString, edit);
    SimDoc d;
    auto *frame = newFrame(d.root);
    Source *sun = source(frame, QPoint(500, 1000));
    Mirror *m = mirror(frame, QPoint(2000, 500), QPoint(2600, 1500));
    auto *block = drop(frame, make<Block>(6042), QPoint(200, 2600));
    block->m_ptPoints[1].rx() = 2500;
    block->m_ptPoints[2].rx() = 2500;
    block->InitPt1();
    block->ChangePos();
    // The frame stopped: an edit still traces and starts the dot over.
    const QList<QPoint> before = rayOf(sun);
    QVERIFY2(before.size() >= 5, qPrintable(pathText(before)));
    sun->m_nDotIndex = 7;
    if (edit == "aim") {
        dragPoint(sun, 2, QPoint(0, -500));
        QVERIFY(std::fabs(sun->m_dEmission - dir(QPoint(750, 750), QPoint(2250, 250))) < 1e-9);
    } else if (edit == "move source") {
        dragPoint(sun, 0, QPoint(0, 300));
        QCOMPARE(sun->m_ptEmission, QPoint(500, 1300));
    } else if (edit == "move mirror") {
        dragPoint(m, 1, QPoint(600, 0));
    } else if (edit == "index") {
        QVector<CObjectPropertySheet *> pages;
        QStringList titles;
        block->CreatePropertyChildDialog(pages, titles);
        QCOMPARE(titles.last(), QStringLiteral("IDS_PROPERTY_REFRAC_SUR"));
        const int last = pages.size() - 1;
        block->OnInitPropertyDialogData(last, pages.last());
        auto *page = qobject_cast<CPropertyRefractionpropertydlg *>(pages.last());
        QCOMPARE(page->m_dRefractiveIndex, 1.5);
        page->m_dRefractiveIndex = 2.2;
        QVERIFY(block->OnSavePropertyDialogData(last, page));
        QCOMPARE(block->m_refraction.m_dInsideIndex, 2.2);
        qDeleteAll(pages);
    } else if (edit == "delete") {
        QVERIFY(m->OnDeleteObject());
        QCOMPARE(rayOf(sun).size(), 1);
        // Out of the area, as the undo history would keep it.
        std::unique_ptr<Mirror> kept(m);
        QVERIFY(rayOf(sun) != before);
    }
    QVERIFY2(rayOf(sun) != before, qPrintable(pathText(rayOf(sun))));
    QCOMPARE(sun->m_nDotIndex, 0);
    QVERIFY(!sun->m_alive.m_byReady);
    QCOMPARE(frame->LightWorld()->m_arrPath, rayOf(sun));
}

void tst_OpticsFrame::startStepsEnd()
{
    SimDoc d;
    auto *frame = newFrame(d.root);
    Source *sun = source(frame, QPoint(500, 1000));
    mirror(frame, QPoint(2000, 500), QPoint(2600, 1500));
    Engine_Light_World *world = frame->LightWorld();
    QVERIFY(!world->IsRunning());
    frame->ActiveWorldStart();
    QVERIFY(world->IsRunning());
    QCOMPARE(rayOf(sun).size(), 3);
    // The front is built at the first paint; each tick moves the dot one
    // key point on, back to the start at the end.
    shot(d.root, frame);
    QVERIFY(sun->m_alive.m_byReady && sun->m_alive.m_nGenerated > 3);
    for (int i = 1; i < sun->m_alive.m_nGenerated; ++i) {
        world->NextStep();
        QCOMPARE(sun->m_nDotIndex, i);
    }
    world->NextStep();
    QCOMPARE(sun->m_nDotIndex, 0);
    frame->ActiveWorldEnd();
    QVERIFY(!world->IsRunning());
    QVERIFY(rayOf(sun).isEmpty() && world->m_arrPath.isEmpty());
    QVERIFY(!sun->m_alive.m_byReady);
}

void tst_OpticsFrame::recordsRoundTrip_data()
{
    QTest::addColumn<bool>("nlf");
    QTest::newRow("native") << false;
    QTest::newRow("nlf") << true;
}

void tst_OpticsFrame::recordsRoundTrip()
{
    QFETCH(bool, nlf);
    Flavour flavour(nlf);
    SimDoc d;
    auto *frame = newFrame(d.root);
    Source *sun = source(frame, QPoint(500, 1000));
    mirror(frame, QPoint(2000, 500), QPoint(2600, 1500));
    drop(frame, make<Block>(6042), QPoint(200, 2600));
    drop(frame, make<Prism>(6043), QPoint(1200, 200));
    auto *slab = drop(frame, make<Slab>(6034), QPoint(100, 100));
    slab->m_dIncidentAngle = 45;
    drop(frame, make<Wedge>(6035), QPoint(100, 100));
    frame->ActiveWorldStart();
    const QList<QPoint> traced = rayOf(sun);
    const QByteArray first = recordOf(*frame);

    std::unique_ptr<CDrawObject_Light_PhysicsBox> back(make<CDrawObject_Light_PhysicsBox>(6040));
    back->m_pParent = &d.root;
    QVERIFY(readRecord(*back, first));
    const QByteArray second = recordOf(*back);
    QCOMPARE(second.size(), first.size());
    QVERIFY(second == first);
    // The world and the items come back in the order of the objects, the
    // refraction drawings without one; the first start traces as before.
    Engine_Light_World *world = back->LightWorld();
    QVERIFY(world);
    const QVector<CDrawObject *> &objects = back->ActiveArea()->m_arrFloatObject;
    QCOMPARE(objects.size(), 6);
    QCOMPARE(world->m_arrObject, objects.mid(0, 4));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(DXLightItem(objects[i])->m_nKind, i);
        QVERIFY(!objects[i]->HasPhysicsItemRecord());
    }
    QVERIFY(!objects[4]->m_pPhysicsItem && !objects[5]->m_pPhysicsItem);
    QVERIFY(rayOf(objects[0]).isEmpty());
    back->ActiveWorldStart();
    QCOMPARE(rayOf(objects[0]), traced);

    // An item record that is not a light item's stays as its bytes.
    {
        SimDoc e;
        auto *keeper = newFrame(e.root);
        auto *kept = make<Mirror>(6044);
        const QByteArray alien = QByteArray("not a light item", 16) + QByteArray(2, '\0');
        kept->SetPhysicsItemRecord(alien);
        kept->m_pParent = keeper->ActiveArea();
        kept->SetTextRelation(0x40);
        keeper->ActiveArea()->m_arrFloatObject.append(kept);
        const QByteArray a = recordOf(*keeper);
        CDrawObject_Light_PhysicsBox again;
        again.m_pParent = &e.root;
        QVERIFY(readRecord(again, a));
        CDrawObject *readBack = again.ActiveArea()->m_arrFloatObject.value(0);
        QVERIFY(readBack && !readBack->m_pPhysicsItem && readBack->PhysicsItemRecord() == alien);
        QVERIFY(recordOf(again) == a);
    }

    // Each object alone in a frame, for every id.
    for (int id : {3310, 3311, 3312, 3313, 3314, 6034, 6035, 6041, 6042, 6043, 6044}) {
        SimDoc e;
        auto *one = newFrame(e.root);
        drop(one, DXCreateDrawObject(id), QPoint(300, 300));
        const QByteArray a = recordOf(*one);
        CDrawObject_Light_PhysicsBox again;
        again.m_pParent = &e.root;
        QVERIFY(readRecord(again, a));
        QCOMPARE(again.ActiveArea()->m_arrFloatObject.value(0)->GetClass(), id);
        QVERIFY2(recordOf(again) == a, qPrintable(QString::number(id)));
    }
}

void tst_OpticsFrame::refractionKept_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("nlf");
    QTest::addColumn<QString>("stored"); // "as typed", "unknown" (a tag no reader knows), "impossible" (values no page gives)
    for (int id : {6042, 6043, 6034, 6035})
        for (bool nlf : {false, true})
            for (const char *stored : {"as typed", "unknown", "impossible"})
                QTest::addRow("%d %s %s", id, nlf ? "nlf" : "native", stored) << id << nlf << QString::fromLatin1(stored);
}

// The index typed on a glass body's or refraction drawing's page, and the
// drawings' angle of incidence, are kept in the record in both flavours; a
// record whose blocks the reader does not know (or one of an earlier file,
// without them) and values no page gives leave the defaults.
void tst_OpticsFrame::refractionKept()
{
    QFETCH(int, id);
    QFETCH(bool, nlf);
    QFETCH(QString, stored);
    Flavour flavour(nlf);
    auto values = [](CDrawObject *o) {
        if (auto *s = dynamic_cast<Slab *>(o))
            return QPair<double, double>(s->m_dIndex, s->m_dIncidentAngle);
        if (auto *w = dynamic_cast<Wedge *>(o))
            return QPair<double, double>(w->m_dIndex, w->m_dIncidentAngle);
        return QPair<double, double>(dynamic_cast<DXLightObject *>(o)->LightRefraction()->m_dInsideIndex, 0.0);
    };
    auto set = [](CDrawObject *o, double index, double angle) {
        if (auto *s = dynamic_cast<Slab *>(o)) {
            s->m_dIndex = index;
            s->m_dIncidentAngle = angle;
        } else if (auto *w = dynamic_cast<Wedge *>(o)) {
            w->m_dIndex = index;
            w->m_dIncidentAngle = angle;
        } else {
            dynamic_cast<DXLightObject *>(o)->LightRefraction()->m_dInsideIndex = index;
        }
    };
    const bool drawing = id == 6034 || id == 6035;
    SimDoc d;
    auto *frame = newFrame(d.root);
    std::unique_ptr<CDrawObject> fresh(DXCreateDrawObject(id));
    const QPair<double, double> defaults = values(fresh.get());
    CDrawObject *object = drop(frame, DXCreateDrawObject(id), QPoint(300, 300));
    set(object, 2.4, -20);
    QByteArray record = recordOf(*frame);
    // Each value a block of its own: tag, length 8, the f64.
    auto block = [](quint16 tag, double v) {
        QByteArray b(14, '\0');
        qToLittleEndian<quint16>(tag, b.data());
        qToLittleEndian<quint32>(8, b.data() + 2);
        memcpy(b.data() + 6, &v, 8);
        return b;
    };
    const QByteArray index = block(DX_TAG_REFRACTION_INDEX, 2.4), angle = block(DX_TAG_INCIDENT_ANGLE, -20);
    QCOMPARE(record.count(index), 1);
    QCOMPARE(record.count(angle), drawing ? 1 : 0);
    if (stored == QLatin1String("unknown")) {
        record.replace(index, block(9699, 2.4));
        record.replace(angle, block(9698, -20));
    } else if (stored == QLatin1String("impossible")) {
        record.replace(index, block(DX_TAG_REFRACTION_INDEX, 0.5));
        record.replace(angle, block(DX_TAG_INCIDENT_ANGLE, 120));
    }
    CDrawObject_Light_PhysicsBox back;
    back.m_pParent = &d.root;
    QVERIFY(readRecord(back, record));
    CDrawObject *read = back.ActiveArea()->m_arrFloatObject.value(0);
    QVERIFY(read && read->GetClass() == id);
    const QPair<double, double> got = values(read);
    if (stored == QLatin1String("as typed")) {
        QCOMPARE(got.first, 2.4);
        QCOMPARE(got.second, drawing ? -20.0 : 0.0);
        QVERIFY(recordOf(back) == recordOf(*frame));
    } else {
        QCOMPARE(got, defaults);
    }
}

void tst_OpticsFrame::pathDrawnOnItsObjects_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

void tst_OpticsFrame::pathDrawnOnItsObjects()
{
    QFETCH(double, zoom);
    SimDoc d;
    d.root.m_dZoom = zoom;
    auto *frame = newFrame(d.root, QPoint(2000, 3000));
    frame->m_propLine.m_nWidth = 25;
    Source *sun = source(frame, QPoint(500, 600));
    sun->m_propFill.m_nKind = 1;
    sun->m_propFill.m_nColor = 0xffffa000;
    mirror(frame, QPoint(2400, 100), QPoint(2800, 1500));
    auto *block = new Block(4, 2000, 800);
    drop(frame, block, QPoint(300, 1900));
    drop(frame, new Prism(3, 1800, 1200), QPoint(900, 2700));
    frame->ActiveWorldStart();
    // Painted at each tick, as the view does.
    shot(d.root, frame);
    const int steps = sun->m_alive.m_nGenerated / 2;
    for (int i = 0; i < steps; ++i)
        frame->LightWorld()->NextStep();
    const QImage image = shot(d.root, frame);
    // Where the ray meets the mirror, on the page: drawn in yellow there.
    const QPoint areaOrigin = frame->ActiveArea()->GetRect().topLeft();
    const QPoint hit = d.root.LogicCoordToDeviceCoord(rayOf(sun)[1] + areaOrigin);
    const QPoint topLeft = d.root.LogicCoordToDeviceCoord(frame->GetRect().topLeft()) - QPoint(4, 4);
    bool yellow = false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor c = image.pixelColor(hit - topLeft + QPoint(dx, dy));
            yellow |= c.red() > 200 && c.green() > 200 && c.blue() < 120;
        }
    QVERIFY2(yellow, "no ray where it meets the mirror");
    // The light front's dot, green, where the front has got to.
    QCOMPARE(sun->m_nDotIndex, steps);
    const QPoint dot = sun->m_alive.m_listKeyPoint[steps] + sun->GetDeviceRotateCenter() - topLeft;
    const QColor c = image.pixelColor(dot);
    QVERIFY2(c.green() > 100 && c.red() < 100 && c.blue() < 100, qPrintable(c.name()));
    const QString name = QStringLiteral("opticsframe-%1.png").arg(int(zoom * 100));
    const QString mismatch = ReferenceImage::Mismatch(image, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_OpticsFrame::slabRays_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("index");
    QTest::addColumn<int>("rays");
    QTest::addColumn<bool>("rightEdge");
    QTest::newRow("default") << QSize(100, 1000) << 60.0 << 1.3 << 2 << true;
    QTest::newRow("wide") << QSize(1000, 100) << 60.0 << 1.3 << 2 << false;
    QTest::newRow("wide, reflected totally") << QSize(1000, 100) << 30.0 << 1.6 << 1 << false;
    QTest::newRow("rising") << QSize(1000, 100) << -40.0 << 1.3 << 2 << true;
    QTest::newRow("grazing") << QSize(100, 1000) << 90.0 << 1.3 << 1 << false;
}

void tst_OpticsFrame::slabRays()
{
    QFETCH(QSize, size);
    QFETCH(double, angle);
    QFETCH(double, index);
    QFETCH(int, rays);
    QFETCH(bool, rightEdge);
    Slab slab(4, 1000, 10000);
    slab.m_dIncidentAngle = angle;
    slab.m_dIndex = index;
    const int w = size.width(), h = size.height();
    const QPoint p[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const QVector<QLine> out = slab.Rays(p);
    QCOMPARE(out.size(), rays);
    QCOMPARE(slab.m_ptEntry, QPoint(0, h / 2));
    if (angle == 90) {
        QCOMPARE(out[0], QLine(p[0], p[3]));
        return;
    }
    const double r = std::asin(std::sin(angle * kDeg) / index);
    // The refracted ray at r from the normal, to the edge it reaches.
    const QLine in = out[0];
    QVERIFY(std::fabs(std::atan2(double(in.dy()), double(in.dx())) - r) < 0.02);
    if (rightEdge)
        QCOMPARE(in.x2(), w);
    else
        QCOMPARE(in.y2(), h);
    if (rays < 2)
        return;
    // Out through the right edge parallel to the incident ray; through the
    // bottom at the angle Snell's law gives there.
    const double emerging = std::atan2(double(out[1].dy()), double(out[1].dx()));
    const double expected = rightEdge ? angle * kDeg : DX_PI_2 - std::asin(index * std::cos(r));
    QVERIFY2(std::fabs(emerging - expected) < 0.02, qPrintable(QStringLiteral("%1 against %2 degrees")
                                                                  .arg(emerging / kDeg).arg(expected / kDeg)));
}

void tst_OpticsFrame::prismRays_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("index");
    QTest::addColumn<int>("rays");
    QTest::newRow("along the normal") << 0.0 << 1.25 << 2;
    QTest::newRow("12 degrees") << 12.0 << 1.25 << 2;
    QTest::newRow("30 degrees") << 30.0 << 1.25 << 2;
    QTest::newRow("50 degrees, 1.5") << 50.0 << 1.5 << 2;
    QTest::newRow("reflected totally") << 10.0 << 1.5 << 1;
    QTest::newRow("grazing") << 90.0 << 1.25 << 1;
}

void tst_OpticsFrame::prismRays()
{
    QFETCH(double, angle);
    QFETCH(double, index);
    QFETCH(int, rays);
    Wedge wedge(3, 3000);
    wedge.m_dIncidentAngle = angle;
    wedge.m_dIndex = index;
    const int s = 1000, h = int(s * std::sqrt(3.0) / 2);
    const QPoint p[3] = {{s / 2, 0}, {0, h}, {s, h}};
    const QVector<QLine> out = wedge.Rays(p);
    QCOMPARE(out.size(), rays);
    QCOMPARE(wedge.m_ptEntry, QPoint(s / 4, (h + 1) / 2));
    if (angle == 0) {
        QCOMPARE(out[0], QLine(wedge.m_ptEntry, p[2]));
        return;
    }
    if (angle == 90) {
        QCOMPARE(out[0], QLine(wedge.m_ptEntry, p[0]));
        return;
    }
    // The inner ray ends on the right face.
    const QPoint x = out[0].p2();
    QVERIFY(Distance(x, p[0], p[2]) < 2);
    if (rays < 2)
        return;
    // Deviation from the incident direction: i1 + e2 - 60 degrees, towards
    // the base. The incident ray runs 30 - angle degrees below the
    // horizontal (the face's inward normal is 30 below it).
    const double r = std::asin(std::sin(angle * kDeg) / index);
    const double deviation = angle * kDeg + std::asin(index * std::sin(60 * kDeg - r)) - 60 * kDeg;
    const double incident = (30 - angle) * kDeg;
    const double emerging = std::atan2(double(out[1].dy()), double(out[1].dx()));
    QVERIFY2(std::fabs(emerging - incident - deviation) < 0.02,
             qPrintable(QStringLiteral("turned %1, expected %2 degrees").arg((emerging - incident) / kDeg).arg(deviation / kDeg)));
}

void tst_OpticsFrame::slabStaysUpright()
{
    SimDoc d;
    auto *slab = make<Slab>(6034);
    slab->m_pParent = &d.root;
    d.root.m_arrFloatObject.append(slab);
    d.root.SetDrawObjectPos(QPoint(3000, 3000), slab);
    slab->SetTextRelation(0x40);
    // Corners dragged past the least size stop there and keep a rectangle.
    dragPoint(slab, 2, QPoint(-5000, -20000));
    QCOMPARE(slab->m_ptPoints[1].x() - slab->m_ptPoints[0].x(), 300);
    QCOMPARE(slab->m_ptPoints[3].y() - slab->m_ptPoints[0].y(), 500);
    dragPoint(slab, 0, QPoint(-700, 400));
    const QPoint *q = slab->m_ptPoints;
    QCOMPARE(q[0].y(), q[1].y());
    QCOMPARE(q[2].y(), q[3].y());
    QCOMPARE(q[0].x(), q[3].x());
    QCOMPARE(q[1].x(), q[2].x());
    QCOMPARE(q[1].x() - q[0].x(), 1000);
}

// With DRAVIX_WRITE_FUZZ_SEEDS set to a folder, writes the seeds of the
// optics frame fuzz target there: frames holding every optics object, the
// ray diagrams, facing mirrors and nothing, in both flavours, with and
// without running. The first byte: bit 0 the flavour, bit 1 running.
void tst_OpticsFrame::writeFuzzSeeds()
{
    const QString dir = qEnvironmentVariable("DRAVIX_WRITE_FUZZ_SEEDS");
    if (dir.isEmpty())
        QSKIP("DRAVIX_WRITE_FUZZ_SEEDS names no folder");
    using Fill = void (*)(CDrawObject_Light_PhysicsBox *);
    const QVector<QPair<QString, Fill>> scenes = {
        {"empty", [](CDrawObject_Light_PhysicsBox *) {}},
        {"everything",
         [](CDrawObject_Light_PhysicsBox *f) {
             source(f, QPoint(500, 600));
             mirror(f, QPoint(2400, 100), QPoint(2800, 1500));
             drop(f, new Block(4, 2000, 800), QPoint(300, 1900));
             drop(f, new Prism(3, 1800, 1200), QPoint(900, 2700));
             drop(f, make<Slab>(6034), QPoint(100, 100));
             drop(f, make<Wedge>(6035), QPoint(100, 100));
         }},
        {"facing-mirrors",
         [](CDrawObject_Light_PhysicsBox *f) {
             source(f, QPoint(1500, 1000));
             mirror(f, QPoint(2800, 0), QPoint(2800, 2000));
             mirror(f, QPoint(200, 0), QPoint(200, 2000));
         }},
        {"diagrams",
         [](CDrawObject_Light_PhysicsBox *f) {
             source(f, QPoint(500, 600));
             for (int id : {3310, 3311, 3312})
                 drop(f, DXCreateDrawObject(id), QPoint(300, 1500));
         }},
        {"bodies-first",
         [](CDrawObject_Light_PhysicsBox *f) {
             drop(f, new Block(4, 2000, 800), QPoint(300, 300));
             drop(f, new Prism(3, 1800, 1200), QPoint(600, 1500));
             source(f, QPoint(100, 700));
             source(f, QPoint(100, 1900));
         }},
    };
    for (const auto &scene : scenes)
        for (int selector = 0; selector < 4; ++selector) {
            Flavour flavour((selector & 1) != 0);
            SimDoc d;
            auto *frame = newFrame(d.root);
            scene.second(frame);
            QFile file(QStringLiteral("%1/%2-%3").arg(dir, scene.first).arg(selector));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(1, char(selector)) + recordOf(*frame));
        }
}

QTEST_MAIN(tst_OpticsFrame)
#include "tst_opticsframe.moc"
