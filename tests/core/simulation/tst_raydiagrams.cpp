// The static ray diagrams: the laws their rays show (equal angles at the
// mirror, Snell's law in the block, the lens equation and magnification),
// what each draws in its special cases, the handles' limits, their pages,
// their dots inside an optics frame, and a reference sheet of all of them.

#include "simtestutil.h"

#include "recordingpainter.h"
#include "referenceimage.h"
#include "testfonts.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/geometryhelpers.h"
#include "simulation/opticsframe.h"
#include "simulation/raydiagrams.h"
#include "subjectpages/physicsvaluepages.h"
#include "windows/dxconfig.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double kDeg = DX_PI / 180.0;

using Mirror = CDrawObject_Photology_Physics_Refraction_Surface_thus;
using Block = CDrawObject_Photology_Physics_Refraction_Reflection_Surface_thus;
using Prism = CDrawObject_Photology_Physics_Refraction_Reflection_Surface_triangle;
using Convex = CDrawObject_Photology_Physics_convex_imaging;
using Concave = CDrawObject_Photology_Physics_Concave_imaging;

template <typename T>
std::unique_ptr<T> make(int id)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(DXCreateDrawObject(id)));
}

// Device points of an object as its drawing gets them, at zoom 1 with the
// object's defining points taken as device units.
QVector<QPoint> points(CGeometryObject *g)
{
    return QVector<QPoint>(g->m_ptPoints, g->m_ptPoints + g->m_nPointCount);
}

// What DrawNormal draws for the given points.
RecordingEngine &record(RecordingDevice &device, CGeometryObject *g, QVector<QPoint> p)
{
    device.engine().clear();
    QPainter painter(&device);
    g->DrawNormal(painter, p.data());
    return device.engine();
}

// The boxes of the labels DrawArcNum wrote: each value with its degree
// sign, as their fonts' ink covers them.
QVector<QRectF> labelRects(const RecordingEngine &e)
{
    QVector<QRectF> out;
    for (const RecordedText &t : e.texts) {
        const QRectF ink = QFontMetricsF(t.font).boundingRect(t.text).translated(t.pos);
        if (t.text == QString(QChar(0x00B0)) && !out.isEmpty())
            out.last() |= ink;
        else
            out << ink;
    }
    return out;
}

// The numbers DrawArcNum wrote.
QStringList values(const RecordingEngine &e)
{
    QStringList out;
    for (const RecordedText &t : e.texts)
        if (t.text != QString(QChar(0x00B0)))
            out << t.text;
    return out;
}

// A page object placed on the root, so that point edits go through it.
template <typename T>
T *onPage(SimDoc &d, T *object, QPoint at = QPoint(5000, 5000))
{
    object->m_pParent = &d.root;
    object->SetTextRelation(0x40);
    d.root.m_arrFloatObject.append(object);
    d.root.SetDrawObjectPos(at, object);
    return object;
}

void dragPoint(CGeometryObject *g, int i, QPoint delta)
{
    g->InitPt1();
    CGeometryObject::m_nDragType = i;
    g->ChangingPos(delta.x(), delta.y());
    CGeometryObject::m_nDragType = -1;
    g->ChangePos();
}

} // namespace

class tst_RayDiagrams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arcMark_data();
    void arcMark();
    void angleLabelsApart_data();
    void angleLabelsApart();
    void mirrorAnglesEqual();
    void mirrorAngleAtEveryScale_data();
    void mirrorAngleAtEveryScale();
    void blockRefraction_data();
    void blockRefraction();
    void blockLevelRayStops();
    void prismFlatDrawsNoRay();
    void lensEquation_data();
    void lensEquation();
    void convexLensCases_data();
    void convexLensCases();
    void lensDotsBoundedByTheDevice_data();
    void lensDotsBoundedByTheDevice();
    void handlesKeepTheirLimits_data();
    void handlesKeepTheirLimits();
    void refractionPages_data();
    void refractionPages();
    void dotsInAnOpticsFrame();
    void referenceSheet_data();
    void referenceSheet();
};

void tst_RayDiagrams::initTestCase()
{
    QApplication::setFont(QFont(TestFonts::serif(), 9));
    QFont::insertSubstitution(QStringLiteral("HvoSymbol"), TestFonts::serif());
    QVERIFY(CDXConfig::initConfig());
}

void tst_RayDiagrams::arcMark_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("value");
    QTest::newRow("up, to the left") << QPoint(100, 40) << QPoint(40, 40) << 1 << "45";
    QTest::newRow("up, to the right") << QPoint(100, 40) << QPoint(160, 40) << 1 << "45";
    QTest::newRow("down") << QPoint(100, 190) << QPoint(130, 190) << 1 << "18.4349";
    QTest::newRow("turned") << QPoint(160, 40) << QPoint(40, 40) << 1 << "90";
    QTest::newRow("no width, the side asked") << QPoint(100, 40) << QPoint(100, 10) << -1 << "0";
}

// The value stands beyond its arc, on B's side of the ray V->A and ahead
// of V along it; the degree sign follows it, 3 higher.
void tst_RayDiagrams::arcMark()
{
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(int, side);
    QFETCH(QString, value);
    const QPoint v(100, 100);
    RecordingDevice device;
    {
        QPainter painter(&device);
        DrawArcNum(v, a, b, painter, side);
    }
    const RecordingEngine &e = device.engine();
    QCOMPARE(e.texts.size(), 2);
    QCOMPARE(e.texts[0].text, value);
    QCOMPARE(e.texts[1].text, QString(QChar(0x00B0)));
    QVERIFY(e.texts[1].pos.x() >= e.texts[0].pos.x() + 10);
    QVERIFY(std::fabs(e.texts[1].pos.y() - (e.texts[0].pos.y() - 3)) < 0.01);
    const QRectF label = labelRects(e).value(0);
    const QPointF u = QPointF(a - v) / QLineF(v, a).length();
    const QPointF toB(b - v);
    double turn = u.x() * toB.y() - u.y() * toB.x(); // > 0: B clockwise on the screen
    if (turn == 0)
        turn = -side;
    const QPointF n = turn > 0 ? QPointF(-u.y(), u.x()) : QPointF(u.y(), -u.x());
    for (const QPointF &c : {label.topLeft(), label.topRight(), label.bottomLeft(), label.bottomRight()}) {
        QVERIFY2(QPointF::dotProduct(c - QPointF(v), n) > 0, "on B's side");
        QVERIFY2(QPointF::dotProduct(c - QPointF(v), u) > 0, "ahead of V");
    }
    const QPointF nearest(std::clamp<double>(v.x(), label.left(), label.right()), std::clamp<double>(v.y(), label.top(), label.bottom()));
    QVERIFY2(QLineF(QPointF(v), nearest).length() >= Distance(v, a) / 3, "beyond the arc");
}

// The angle labels of the mirror and of the glass block never overlap,
// wherever the light starts, straight above the point of incidence too.
void tst_RayDiagrams::angleLabelsApart_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("source"); // S against O
    for (int id : {3310, 3311}) {
        const QString name = QLatin1String(id == 3310 ? "mirror" : "block");
        QTest::newRow(qPrintable(name + QLatin1String(", default"))) << id << QPoint(-1000, -1000);
        QTest::newRow(qPrintable(name + QLatin1String(", steep"))) << id << QPoint(-150, -3000);
        QTest::newRow(qPrintable(name + QLatin1String(", straight above"))) << id << QPoint(0, -2000);
        QTest::newRow(qPrintable(name + QLatin1String(", from the right"))) << id << QPoint(900, -700);
        QTest::newRow(qPrintable(name + QLatin1String(", grazing"))) << id << QPoint(-3000, -60);
    }
}

void tst_RayDiagrams::angleLabelsApart()
{
    QFETCH(int, id);
    QFETCH(QPoint, source);
    auto diagram = make<Mirror>(id);
    QVERIFY(diagram);
    QVector<QPoint> p = points(diagram.get());
    p[4] = p[5] + source;
    for (QPoint &q : p)
        q = q / 20 + QPoint(400, 400);
    RecordingDevice device;
    const QVector<QRectF> labels = labelRects(record(device, diagram.get(), p));
    QCOMPARE(labels.size(), id == 3310 ? 2 : 3);
    for (int i = 0; i < labels.size(); ++i)
        for (int j = i + 1; j < labels.size(); ++j)
            QVERIFY2(!labels[i].intersects(labels[j]), qPrintable(QStringLiteral("labels %1 and %2").arg(i).arg(j)));
}

void tst_RayDiagrams::mirrorAnglesEqual()
{
    auto mirror = make<Mirror>(3310);
    QCOMPARE(mirror->m_nPointCount, 6);
    QCOMPARE(mirror->m_propLine.m_nStyle, 2);
    RecordingDevice device;
    const QStringList shown = values(record(device, mirror.get(), points(mirror.get())));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], shown[1]);
    // S (1000, -1000), O (2000, 0): 45 degrees each side of the normal.
    QCOMPARE(shown[0], QStringLiteral("45"));
}

void tst_RayDiagrams::mirrorAngleAtEveryScale_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("scale");
    // The page at 100 % and 150 %, and the preview handed back with the
    // document (72 dpi: a pixel is 0.3528 mm).
    for (int id : {3310, 3311}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 page").arg(id))) << id << 72.0 / 2540;
        QTest::newRow(qPrintable(QStringLiteral("%1 zoomed").arg(id))) << id << 1.5 * 72 / 2540;
        QTest::newRow(qPrintable(QStringLiteral("%1 small preview").arg(id))) << id << 0.5 * 72 / 2540;
    }
}

// One mirror, one angle: the page and the preview label what the diagram's
// points say, whatever the pixels they are rounded to; and the value of the
// angle of incidence stands clear of the incident ray.
void tst_RayDiagrams::mirrorAngleAtEveryScale()
{
    QFETCH(int, id);
    QFETCH(double, scale);
    std::unique_ptr<CGeometryObject> diagram(dynamic_cast<CGeometryObject *>(DXCreateDrawObject(id)));
    QVERIFY(diagram);
    // S dragged to about 31 degrees off the normal.
    const QPoint O = diagram->m_ptPoints[5];
    diagram->m_ptPoints[4] = O + QPoint(-1171, -1953);
    const double expected = std::atan2(1171.0, 1953.0) * 180 / DX_PI;
    QVector<QPoint> device;
    for (int i = 0; i < diagram->m_nPointCount; ++i)
        device << QPoint(qRound(diagram->m_ptPoints[i].x() * scale), qRound(diagram->m_ptPoints[i].y() * scale));
    RecordingDevice paper;
    const RecordingEngine &e = record(paper, diagram.get(), device);
    const QStringList shown = values(e);
    QVERIFY(shown.size() >= 2);
    QCOMPARE(shown[0], QString::number(expected, 'g', 6));
    QCOMPARE(shown[1], shown[0]);
    // The mirror labels incidence second, the block first.
    const QRectF label = labelRects(e).at(id == 3310 ? 0 : 1);
    const QPointF s = device[4], o = device[5];
    for (int k = 0; k <= 100; ++k) {
        const QPointF on = s + (o - s) * (k / 100.0);
        QVERIFY2(!label.contains(on), qPrintable(QStringLiteral("the incident ray crosses its label at %1,%2")
                                                      .arg(on.x()).arg(on.y())));
    }
}

void tst_RayDiagrams::blockRefraction_data()
{
    QTest::addColumn<QPoint>("source");
    QTest::addColumn<double>("index");
    QTest::newRow("default") << QPoint(2000, -1000) << 1.5;
    QTest::newRow("steep") << QPoint(3600, -3000) << 1.5;
    QTest::newRow("shallow, dense") << QPoint(500, -400) << 2.4;
    QTest::newRow("from the right") << QPoint(6500, -1800) << 1.33;
}

void tst_RayDiagrams::blockRefraction()
{
    QFETCH(QPoint, source);
    QFETCH(double, index);
    auto block = make<Block>(3311);
    block->m_ptPoints[4] = source;
    block->m_refraction.m_dInsideIndex = index;
    RecordingDevice device;
    record(device, block.get(), points(block.get()));
    const Refraction2D &r = block->m_refraction;
    const QPoint S = block->m_ptPoints[4], O = block->m_ptPoints[5];
    // Bent towards the normal by Snell's law; out through the bottom face
    // parallel to the incident ray.
    QCOMPARE(r.m_nPointCount, 3);
    const QPoint X = r.m_ptPoints[2];
    QCOMPARE(X.y(), block->m_ptPoints[2].y());
    const double incidence = std::atan2(double(O.x() - S.x()), double(O.y() - S.y()));
    const double refraction = std::atan2(double(X.x() - O.x()), double(X.y() - O.y()));
    QVERIFY(std::fabs(refraction) < std::fabs(incidence));
    QVERIFY2(std::fabs(std::sin(incidence) - index * std::sin(refraction)) < 0.003,
             qPrintable(QStringLiteral("%1 against %2").arg(std::sin(incidence)).arg(index * std::sin(refraction))));
    const QPoint tail = r.m_ptPoints[3];
    const double out = std::atan2(double(tail.x() - X.x()), double(tail.y() - X.y()));
    QVERIFY(std::fabs(out - incidence) < 0.02);
    QVERIFY(std::fabs(Distance(X, tail) - 100) < 1.5);
}

void tst_RayDiagrams::blockLevelRayStops()
{
    auto block = make<Block>(3311);
    RecordingDevice device;
    const int full = record(device, block.get(), points(block.get())).texts.size();
    QCOMPARE(full, 6);
    // S level with the top face: outline, incident and reflected rays and
    // their labels only.
    block->m_ptPoints[4] = QPoint(-1000, 0);
    const RecordingEngine &level = record(device, block.get(), points(block.get()));
    QCOMPARE(level.texts.size(), 4);
}

void tst_RayDiagrams::prismFlatDrawsNoRay()
{
    auto prism = make<Prism>(3312);
    QCOMPARE(prism->m_ptPoints[4], QPoint(1000, 750));
    QCOMPARE(prism->m_ptPoints[3], QPoint(-1000, 750));
    RecordingDevice device;
    auto strokes = [](const RecordingEngine &e) { return e.lines.size() + e.polygons.size() + e.paths.size(); };
    const int full = strokes(record(device, prism.get(), points(prism.get())));
    // The apex 5 mm above the base, or less: no ray inside.
    prism->m_ptPoints[0] = QPoint(2000, 1500);
    prism->m_ptPoints[4] = QPoint(1000, 1250);
    const int flat = strokes(record(device, prism.get(), points(prism.get())));
    QVERIFY2(flat < full, qPrintable(QStringLiteral("%1 against %2").arg(flat).arg(full)));
}

void tst_RayDiagrams::lensEquation_data()
{
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("f");
    QTest::newRow("beyond 2F") << 3000.0 << 1000.0;
    QTest::newRow("at 2F") << 2000.0 << 1000.0;
    QTest::newRow("between F and 2F") << 1500.0 << 1000.0;
    QTest::newRow("inside F") << 600.0 << 1000.0;
}

void tst_RayDiagrams::lensEquation()
{
    QFETCH(double, u);
    QFETCH(double, f);
    // With distances signed along the light (the object at -u): 1/v - 1/u = 1/f,
    // magnification v/u.
    const double v = CDXLensDiagram::ObtainImageDis(u, f);
    QVERIFY(std::fabs(1 / v - 1 / -u - 1 / f) < 1e-12);
    QCOMPARE(CDXLensDiagram::ObtainImageSize(u, v, 500), v * 500 / u);
    QCOMPARE(v > 0, u > f);
    if (u == 2 * f)
        QVERIFY(std::fabs(v - u) < 1e-9);
    // The concave lens: always a virtual image between F and O, smaller.
    const double vc = 1 / (-1 / f - 1 / u);
    QVERIFY(vc < 0 && -vc < f && -vc < u);
    QVERIFY(std::fabs(1 / vc - 1 / -u - 1 / -f) < 1e-12);
}

void tst_RayDiagrams::convexLensCases_data()
{
    QTest::addColumn<int>("objectX");
    QTest::addColumn<int>("dotsLeft");
    QTest::addColumn<int>("dotsRight");
    QTest::addColumn<bool>("real");
    // O at x = 0, f = 2000: dots at the focal points on either side.
    // Beyond 2F: the image between F' and 2F'; between F and 2F: beyond
    // 2F', a dot at each multiple of f on its way; inside F: the dot at F
    // (twice: as the first multiple and as F) and at F'.
    QTest::newRow("beyond 2F") << -5000 << 2 << 1 << true;
    QTest::newRow("between F and 2F") << -3100 << 1 << 2 << true;
    QTest::newRow("near F") << -2150 << 1 << 14 << true;
    QTest::newRow("inside F") << -1000 << 2 << 1 << false;
    QTest::newRow("in the focal plane") << -2000 << 0 << 1 << false;
}

void tst_RayDiagrams::convexLensCases()
{
    QFETCH(int, objectX);
    QFETCH(int, dotsLeft);
    QFETCH(int, dotsRight);
    QFETCH(bool, real);
    auto lens = make<Convex>(3313);
    QCOMPARE(lens->m_dFocalLength, 2000.0);
    QVector<QPoint> p = points(lens.get());
    p[4].setX(p[2].x() + objectX);
    p[5].setX(p[2].x() + objectX);
    // On the device: dots it does not show are not drawn.
    for (QPoint &q : p)
        q += QPoint(50000, 50000);
    const QPoint O = p[2];
    RecordingDevice device;
    const RecordingEngine &e = record(device, lens.get(), p);
    int left = 0, right = 0, onAxis = 0;
    for (const QRectF &r : e.ellipses) {
        const QPointF c = r.center();
        if (std::fabs(c.y() - O.y()) > 1)
            continue;
        ++onAxis;
        if (std::fabs(c.x() - objectX - O.x()) < 2)
            continue;
        (c.x() < O.x() ? left : right) += 1;
    }
    if (objectX == -2000) {
        // Object at F: rays leave parallel; dots at F', at the object's
        // foot (also F) and top.
        QCOMPARE(onAxis, 2);
        QCOMPARE(right, dotsRight);
        return;
    }
    QCOMPARE(left, dotsLeft);
    QCOMPARE(right, dotsRight);
    // The rays: a real image has three solid rays meeting right of the
    // lens; a virtual one two solid rays and dashed extensions back.
    int dashed = 0;
    for (const QPen &pen : e.linePens)
        dashed += pen.style() == Qt::DashLine;
    QCOMPARE(dashed > 2, !real);
}

void tst_RayDiagrams::lensDotsBoundedByTheDevice_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("convex") << 3313;
    QTest::newRow("concave") << 3314;
}

// A focal length of a pixel and an object two thousand million pixels
// away (a damaged diagram): the dots stop at what the device shows, one a
// pixel at most.
void tst_RayDiagrams::lensDotsBoundedByTheDevice()
{
    QFETCH(int, id);
    auto lens = make<CDXLensDiagram>(id);
    QVERIFY(lens);
    QVector<QPoint> p = points(lens.get());
    const QPoint O(50000, 50000);
    p[0] = O - QPoint(0, 2000);
    p[1] = O + QPoint(0, 2000);
    p[2] = O;
    p[3] = O - QPoint(1, 0);
    p[4] = QPoint(O.x() - 2000000000, O.y());
    p[5] = QPoint(O.x() - 2000000000, O.y() - 1000);
    RecordingDevice device;
    const RecordingEngine &e = record(device, lens.get(), p);
    int onAxis = 0;
    for (const QRectF &r : e.ellipses)
        if (std::fabs(r.center().y() - O.y()) <= 1 && r.center().x() >= -10 && r.center().x() <= 100010)
            ++onAxis;
    QVERIFY2(e.ellipses.size() <= 100000 + 200, qPrintable(QString::number(e.ellipses.size())));
    // Every pixel left of O that the device shows has its dot.
    QVERIFY2(onAxis >= O.x(), qPrintable(QString::number(onAxis)));
}

void tst_RayDiagrams::handlesKeepTheirLimits_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QString>("check");
    QTest::newRow("mirror: S below its face") << 3310 << 4 << QPoint(0, 5000) << "S on face";
    QTest::newRow("mirror: O past the end") << 3310 << 5 << QPoint(9000, 300) << "O inside";
    QTest::newRow("mirror: corner keeps O along") << 3310 << 1 << QPoint(4000, 0) << "O half way";
    QTest::newRow("block: too low") << 3311 << 2 << QPoint(0, 9000) << "block height";
    QTest::newRow("block: too narrow") << 3311 << 1 << QPoint(-8000, 0) << "block width";
    QTest::newRow("prism: S inside") << 3312 << 3 << QPoint(3000, 0) << "S outside";
    QTest::newRow("prism: O near a vertex") << 3312 << 4 << QPoint(-3000, -3000) << "O on face";
    QTest::newRow("prism: folded over") << 3312 << 0 << QPoint(0, 8000) << "not folded";
    QTest::newRow("lens: O onto F") << 3313 << 2 << QPoint(-5000, 0) << "lens right of F";
    QTest::newRow("lens: F past O") << 3313 << 3 << QPoint(5000, 0) << "F left of O";
    QTest::newRow("lens: object past O") << 3314 << 4 << QPoint(5000, 0) << "object left of O";
    QTest::newRow("lens: top past the end") << 3314 << 5 << QPoint(0, -5000) << "top inside";
    QTest::newRow("lens: ends too short") << 3313 << 0 << QPoint(0, 3000) << "ends about O";
}

void tst_RayDiagrams::handlesKeepTheirLimits()
{
    QFETCH(int, id);
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(QString, check);
    SimDoc d;
    auto *g = onPage(d, dynamic_cast<CGeometryObject *>(DXCreateDrawObject(id)));
    g->InitPt1();
    g->ChangePos();
    dragPoint(g, handle, delta);
    const QPoint *q = g->m_ptPoints;
    if (check == "S on face")
        QCOMPARE(q[4].y(), q[0].y());
    else if (check == "O inside")
        QCOMPARE(q[5].x(), q[1].x() - 100);
    else if (check == "O half way")
        QCOMPARE(q[5].x() - q[0].x(), (q[1].x() - q[0].x()) / 2);
    else if (check == "block height")
        QCOMPARE(q[3].y() - q[0].y(), 5500);
    else if (check == "block width")
        QCOMPARE(q[1].x() - q[0].x(), 2500);
    else if (check == "S outside")
        QVERIFY(Distance(q[3], q[0], q[1]) < 2);
    else if (check == "O on face") {
        QVERIFY(Distance(q[4], q[0], q[1]) < 2);
        QVERIFY(Distance(q[4], q[0]) >= Distance(q[0], q[1]) / 8 - 2);
    } else if (check == "not folded") {
        // The apex stops on the line through the other two vertices.
        QVERIFY(Distance(q[0], q[1], q[2]) < 2);
    } else if (check == "lens right of F")
        QCOMPARE(q[2].x(), std::max(q[3].x(), q[4].x()) + 500);
    else if (check == "F left of O") {
        QCOMPARE(q[3].x(), q[2].x() - 500);
        QCOMPARE(static_cast<CDXLensDiagram *>(g)->m_dFocalLength, 500.0);
    } else if (check == "object left of O")
        QVERIFY(q[4].x() == q[2].x() - 500 && q[5].x() == q[4].x());
    else if (check == "top inside")
        QCOMPARE(q[5].y(), q[0].y() + 500);
    else if (check == "ends about O") {
        QCOMPARE(q[2].y() - q[0].y(), q[1].y() - q[2].y());
        QVERIFY(q[2].y() - q[0].y() >= std::abs(q[5].y() - q[2].y()) + 500);
    }
}

void tst_RayDiagrams::refractionPages_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("angle");
    QTest::newRow("block 30") << 3311 << 30.0;
    QTest::newRow("block -50") << 3311 << -50.0;
    QTest::newRow("prism 40") << 3312 << 40.0;
    QTest::newRow("prism -20") << 3312 << -20.0;
}

void tst_RayDiagrams::refractionPages()
{
    QFETCH(int, id);
    QFETCH(double, angle);
    SimDoc d;
    auto *g = onPage(d, dynamic_cast<CGeometryObject *>(DXCreateDrawObject(id)));
    QVector<CObjectPropertySheet *> pages;
    QStringList titles;
    g->CreatePropertyChildDialog(pages, titles);
    QCOMPARE(titles.last(), QStringLiteral("IDS_PROPERTY_REFRAC_SUR"));
    QCOMPARE(titles.first(), QStringLiteral("IDS_PROPERTY_TITLE_ROTATE"));
    auto *page = qobject_cast<CPropertyRefractionpropertydlg *>(pages.last());
    const int at = pages.size() - 1;
    g->OnInitPropertyDialogData(at, page);
    // The default source: up and to the left of O, seen from the top
    // face's normal (block), level with O, seen from face 0-1's (prism).
    const double expected = id == 3311 ? -std::atan2(2000.0, 1000.0) / kDeg : -(180 - std::atan2(2500.0, 2000.0) / kDeg - 90);
    QVERIFY2(std::fabs(page->m_dIncidentAngle - expected) < 0.01, qPrintable(QString::number(page->m_dIncidentAngle)));
    QCOMPARE(page->m_dRefractiveIndex, 1.5);
    page->m_dIncidentAngle = angle;
    page->m_dRefractiveIndex = 1.7;
    QVERIFY(g->OnSavePropertyDialogData(at, page));
    g->OnInitPropertyDialogData(at, page);
    QVERIFY2(std::fabs(page->m_dIncidentAngle - angle) < 0.1, qPrintable(QString::number(page->m_dIncidentAngle)));
    QCOMPARE(page->m_dRefractiveIndex, 1.7);
    // The source moved to its distance from O.
    const int si = id == 3311 ? 4 : 3, oi = id == 3311 ? 5 : 4;
    QVERIFY(std::fabs(Distance(g->m_ptPoints[si], g->m_ptPoints[oi]) - (id == 3311 ? 3000 : 2000)) < 2);
    qDeleteAll(pages);
}

void tst_RayDiagrams::dotsInAnOpticsFrame()
{
    SimDoc d;
    auto *frame = dynamic_cast<CDrawObject_Light_PhysicsBox *>(DXCreateDrawObject(6040));
    frame->m_propLine.m_nWidth = 0;
    placeFrame(d.root, frame, QPoint(2000, 3000));
    auto *sun = drop(frame, DXCreateDrawObject(6041), QPoint(100, 100));
    auto *mirror = drop(frame, make<Mirror>(3310).release(), QPoint(500, 2000));
    auto *block = drop(frame, make<Block>(3311).release(), QPoint(300, 2500));
    // Registered, but neither traced nor hit.
    QCOMPARE(DXLightItem(mirror)->m_nKind, int(DX_LIGHT_DIAGRAM));
    QCOMPARE(DXLightItem(block)->m_nKind, int(DX_LIGHT_DIAGRAM));
    frame->ActiveWorldStart();
    QCOMPARE(DXLightItem(sun)->m_arrPath.size(), 1);
    RecordingDevice device;
    {
        QPainter painter(&device);
        frame->Draw(painter);
    }
    QVERIFY(mirror->m_dot.front.m_byReady && block->m_refracted.front.m_byReady && block->m_reflected.front.m_byReady);
    // The block's two dots run together; the first through waits until
    // both are, then both start again.
    const int a = block->m_refracted.front.m_nGenerated, b = block->m_reflected.front.m_nGenerated;
    QVERIFY(a != b && a > 0 && b > 0);
    for (int i = 0; i < std::max(a, b) - 1; ++i)
        frame->LightWorld()->NextStep();
    QCOMPARE(block->m_refracted.index, std::min(a, std::max(a, b) - 1));
    QCOMPARE(block->m_reflected.index, std::min(b, std::max(a, b) - 1));
    frame->LightWorld()->NextStep();
    QCOMPARE(block->m_refracted.index, 0);
    QCOMPARE(block->m_reflected.index, 0);
    QCOMPARE(mirror->m_dot.index, (std::max(a, b)) % mirror->m_dot.front.m_nGenerated);
    // A move starts the dots over and builds the fronts again.
    dragPoint(mirror, 5, QPoint(200, 0));
    QVERIFY(!mirror->m_dot.front.m_byReady);
    QCOMPARE(mirror->m_dot.index, 0);
}

void tst_RayDiagrams::referenceSheet_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

void tst_RayDiagrams::referenceSheet()
{
    QFETCH(double, zoom);
    SimDoc d;
    d.root.m_dZoom = zoom;
    // The five diagrams and the two refraction drawings, side by side.
    struct Placed
    {
        int id;
        QPoint at;
    };
    const Placed placed[] = {{3310, {2000, 2500}}, {3311, {8000, 2500}}, {3312, {16000, 2000}},
                             {3313, {5000, 9000}}, {3314, {13000, 9000}}, {6034, {18500, 8500}},
                             {6035, {18000, 15000}}};
    std::vector<std::unique_ptr<CDrawObject>> objects;
    for (const Placed &p : placed) {
        auto *g = dynamic_cast<CGeometryObject *>(DXCreateDrawObject(p.id));
        if (p.id == 6034) {
            g->m_ptPoints[1].setX(1500);
            g->m_ptPoints[2] = QPoint(1500, 5000);
            g->m_ptPoints[3].setY(5000);
        }
        onPage(d, g, p.at);
        g->InitPt1();
        g->ChangePos();
        objects.emplace_back(g);
    }
    d.root.m_arrFloatObject.clear();
    const QRect sheet(QPoint(1000, 1000), QPoint(22000, 19000));
    const QPoint topLeft = d.root.LogicCoordToDeviceCoord(sheet.topLeft());
    QImage image(QRect(topLeft, d.root.LogicCoordToDeviceCoord(sheet.bottomRight())).size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-topLeft);
        for (auto &o : objects)
            o->Draw(painter);
    }
    const QString name = QStringLiteral("raydiagrams-%1.png").arg(int(zoom * 100));
    const QString mismatch = ReferenceImage::Mismatch(image, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(tst_RayDiagrams)
#include "tst_raydiagrams.moc"
