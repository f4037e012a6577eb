// Laboratory glass that holds no liquid, and the iron stand: handle drags,
// hit tests, the measures the pictures show, degenerate sizes and the pages.
#include "../shapes/shapefixture.h"
#include "../../common/recordingpainter.h"
#include "../../common/messagecatcher.h"
#include "../../common/referenceimage.h"

#include "chemistry/deliverypipes.h"
#include "chemistry/dryingtube.h"
#include "chemistry/hobdesk.h"
#include "chemistry/stirringrod.h"
#include "chemistry/tundish.h"
#include "properties/objectpropertysheet.h"
#include "subjectpages/glasswarepages.h"
#include "windows/dxconfig.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

#include <cstring>

#include <cmath>
#include <memory>

namespace {

// Pages of an object's dialog, in order, and their title keys.
struct Pages
{
    QVector<CObjectPropertySheet *> pages;
    QStringList titles;
    explicit Pages(CGeometryObject *object) { object->CreatePropertyChildDialog(pages, titles); }
    ~Pages() { qDeleteAll(pages); }
};

QByteArray written(CGeometryObject *object)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    object->Write(&b);
    return b.data();
}

double thickness(CGeometryObject *rod) { return Distance(rod->m_ptPoints[2], rod->m_ptPoints[3]); }

// Which side of the axis 0-1 a point lies on (the sign of the cross product).
int side(CGeometryObject *rod, QPoint p)
{
    const QPoint a = rod->m_ptPoints[0], b = rod->m_ptPoints[1];
    const qint64 cross = qint64(b.x() - a.x()) * (p.y() - a.y()) - qint64(b.y() - a.y()) * (p.x() - a.x());
    return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
}

// The object drawn alone through DrawNormal with the given device points.
QImage drawnNormal(CGeometryObject *object, QVector<QPoint> points, QSize size, QPoint at)
{
    QImage shot(size, QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.translate(at);
    object->DrawNormal(painter, points.data());
    return shot;
}

tagPropertyFill DXTestSolid(quint32 colour)
{
    tagPropertyFill fill;
    fill.m_nKind = 1;
    fill.m_nColor = colour;
    return fill;
}

// Pixels at 100 % as 0.01 mm (72 dpi).
int DXTestMM(int pixels) { return pixels * 2540 / 72; }

bool columnsBlank(const QImage &shot, int from, int to)
{
    for (int x = std::max(0, from); x < std::min(to, shot.width()); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// The apparatus of the pictures, in toolbox order.
const int kApparatus[] = {4311, 4306, 4305, 4106, 4107, 4108, 4109, 4110, 4111, 4112, 4201, 4202, 4203, 4204, 4301};

// Switches every part an apparatus can show or hide; false when it has
// none (its background is filled instead, to show the fill).
bool switchParts(CGeometryObject *object)
{
    if (auto *c = dynamic_cast<CDrawObject_Chemistry_Prolong *>(object)) {
        c->m_bPlug = !c->m_bPlug;
        return true;
    }
    if (auto *d = dynamic_cast<CDrawObject_Chemistry_Drying_Tube *>(object)) {
        d->m_bPlug = !d->m_bPlug;
        d->m_bStuff = !d->m_bStuff;
        return true;
    }
    if (auto *pipe = dynamic_cast<CDrawObject_Chemistry_Straight_Pipe *>(object)) {
        pipe->m_bStartRubber = pipe->m_bEndRubber = pipe->m_bMiddleRubber = 1;
        return true;
    }
    if (auto *stand = dynamic_cast<CDrawObject_Chemistry_Hob_Desk *>(object)) {
        stand->m_fillIronBar = stand->m_fillIronBase = DXTestSolid(0xffa0a0a4);
        return true;
    }
    if (auto *funnel = dynamic_cast<CDrawObject_Chemistry_Tundish_Division *>(object)) {
        funnel->m_bPlug = !funnel->m_bPlug;
        return true;
    }
    if (auto *t = dynamic_cast<CDrawObject_Chemistry_Acuti_Tube2 *>(object)) {
        t->m_bPlug = !t->m_bPlug;
        return true;
    }
    return false;
}

// The object turned by 30 degrees: a frame by its rotation, a line
// object by its points about point 0.
void turn(CGeometryObject *object)
{
    if (object->IsCanBeRotated()) {
        object->SetRotateAngle(3000);
        return;
    }
    const QPoint o = object->m_ptPoints[0];
    for (int i = 1; i < object->GetPointCount(); ++i)
        object->m_ptPoints[i] = RotatePoint(object->m_ptPoints[i], o, DX_PI / 6);
}

} // namespace

class tst_ChemistryGlass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"))); }
    void cleanup()
    {
        CGeometryObject::m_nDragType = -1;
        CGeometryObject::m_bDrawDragShape = false;
    }
    void newRodThickness();
    void rodHandles_data();
    void rodHandles();
    void slopedThicknessIsPerpendicular();
    void rodHitTest_data();
    void rodHitTest();
    void thermometerTicks_data();
    void thermometerTicks();
    void condenserWithoutStopper();
    void dryingTubeParts_data();
    void dryingTubeParts();
    void nozzleTubeTaper_data();
    void nozzleTubeTaper();
    void bentNozzleHitTest_data();
    void bentNozzleHitTest();
    void pipeFoldedBack_data();
    void pipeFoldedBack();
    void pipeSizesFromFile_data();
    void pipeSizesFromFile();
    void pipeSizesFollowZoom();
    void middlePointFollows_data();
    void middlePointFollows();
    void pipeHitTests_data();
    void pipeHitTests();
    void pipeSizePage();
    void newFunnels_data();
    void newFunnels();
    void separatoryStopper_data();
    void separatoryStopper();
    void separatoryFillRegion_data();
    void separatoryFillRegion();
    void separatoryKeepsDefaultsFromVesselBlock();
    void standHandles_data();
    void standHandles();
    void standCornerKeepsProportions_data();
    void standCornerKeepsProportions();
    void standRepaintCoversFlange();
    void standHitTests_data();
    void standHitTests();
    void partsOutOfViewLeftOut_data();
    void partsOutOfViewLeftOut();
    void pageLists_data();
    void pageLists();
    void plugPages_data();
    void plugPages();
    void pictures_data();
    void pictures();
};

void tst_ChemistryGlass::newRodThickness()
{
    ShapeFixture f;
    CGeometryObject *rod = f.place(4311);
    QVERIFY(rod);
    QVERIFY2(std::abs(thickness(rod) - 203) <= 1.5, qPrintable(QString::number(thickness(rod))));
    QVERIFY(!rod->IsCanBeRotated());
    QCOMPARE(rod->GetJoinActor(nullptr, -1, nullptr, nullptr), 0);
    QCOMPARE(rod->GetJoinContain(nullptr, -1, nullptr, nullptr), 0);
    QCOMPARE(rod->GetInitDragType(), 1);
    // Drawn with the mouse, a rod is a fifteenth of its length thick.
    std::unique_ptr<CGeometryObject> drawn(dynamic_cast<CGeometryObject *>(DXCreateDrawObject(4311)));
    drawn->m_pParent = f.area.get();
    drawn->m_nAnchorLine = -1;
    drawn->SetTextRelation(0x40);
    f.root->m_pInsertDrawObject = drawn.get();
    CGeometryObject::m_nDragType = -4;
    drawn->InitingPos(4500, 0);
    f.root->m_pInsertDrawObject = nullptr;
    const QPoint *w = drawn->m_ptWorkPoints;
    QCOMPARE(w[1] - w[0], QPoint(4500, 0));
    QCOMPARE(int(std::lround(Distance(w[2], w[3]))), 300);
}

void tst_ChemistryGlass::rodHandles_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<double>("thick"); // |p3 - p2| after the drag, 0.01 mm
    // An end drag turns and stretches the rod and keeps its thickness.
    QTest::newRow("rod end turned") << 4311 << 1 << QPoint(2500, -2000) << 203.0;
    QTest::newRow("rod start moved") << 4311 << 0 << QPoint(-700, 900) << 203.0;
    // The upright thermometer: handle 2 lies left of its axis (x 0).
    QTest::newRow("thermometer widened") << 4306 << 2 << QPoint(-200, 0) << 532.0;
    QTest::newRow("thermometer narrowed") << 4306 << 2 << QPoint(40, 0) << 52.0;
    QTest::newRow("thermometer handle across the axis") << 4306 << 2 << QPoint(400, 0) << 668.0;
    QTest::newRow("thermometer handle 3 along the axis") << 4306 << 3 << QPoint(0, 700) << 132.0;
}

void tst_ChemistryGlass::rodHandles()
{
    QFETCH(int, id);
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(double, thick);
    ShapeFixture f;
    CGeometryObject *rod = f.place(id);
    const int before2 = side(rod, rod->m_ptPoints[2]);
    f.drag(rod, handle, delta);
    // Each handle's coordinates are truncated once more: up to a pixel and
    // a half each.
    QVERIFY2(std::abs(thickness(rod) - thick) <= 3, qPrintable(QString::number(thickness(rod))));
    // The handles stay opposite each other at the axis' middle, each on
    // its own side.
    const QPoint *p = rod->m_ptPoints;
    const QPoint mid((p[0].x() + p[1].x()) / 2, (p[0].y() + p[1].y()) / 2);
    QVERIFY(std::abs((p[2].x() + p[3].x()) / 2 - mid.x()) <= 1 && std::abs((p[2].y() + p[3].y()) / 2 - mid.y()) <= 1);
    QCOMPARE(side(rod, p[2]), before2);
    QCOMPARE(side(rod, p[3]), -before2);
    // The dragged end moved by delta, the other stayed.
    const QPoint axis = ShapeFixture::absolute(rod)[1] - ShapeFixture::absolute(rod)[0];
    if (handle == 1)
        QCOMPARE(axis, QPoint(500, 3000) + delta);
    else if (handle == 0)
        QCOMPARE(axis, QPoint(500, 3000) - delta);
}

// On an axis of slope 1.5 the handle's distance is measured square to
// the axis, not rounded to a slope of 1 or to the nearest axis.
void tst_ChemistryGlass::slopedThicknessIsPerpendicular()
{
    ShapeFixture f;
    auto *rod = dynamic_cast<CDrawObject_Chemistry_Stirring_Rod *>(f.place(4311));
    rod->m_ptPoints[0] = QPoint(0, 0);
    rod->m_ptPoints[1] = QPoint(2000, 3000);
    CDrawObject_Chemistry_Stirring_Rod::InitSize(rod->m_ptPoints);
    rod->InitPt1();
    // Handle 3 taken to (1000, 1500) + (3000, -2000): square to (2, 3) at
    // the middle, so 3605.55 from the axis.
    const QPoint target = rod->GetRect().topLeft() + QPoint(4000, -500);
    const QPoint from = rod->m_ptWorkPoints[3];
    f.drag(rod, 3, target - from);
    QVERIFY2(std::abs(thickness(rod) - 2 * std::sqrt(13.0) * 1000) <= 3, qPrintable(QString::number(thickness(rod))));
    const QPoint p3 = rod->m_ptPoints[3] - rod->m_ptPoints[0];
    QVERIFY2(std::abs(p3.x() - 4000) <= 1 && std::abs(p3.y() + 500) <= 1, qPrintable(QStringLiteral("%1 %2").arg(p3.x()).arg(p3.y())));
}

void tst_ChemistryGlass::rodHitTest_data()
{
    QTest::addColumn<QPoint>("offset"); // pixels from the middle of the axis
    QTest::addColumn<bool>("upon");
    QTest::addColumn<bool>("inside");
    QTest::newRow("on the axis") << QPoint(0, 0) << true << true;
    QTest::newRow("5 px off the axis") << QPoint(5, 0) << true << true;
    QTest::newRow("on the body, 7 px off") << QPoint(7, 0) << false << true;
    QTest::newRow("beyond the body") << QPoint(40, 0) << false << false;
    QTest::newRow("past the far end") << QPoint(0, 60) << false << false;
}

// An upright rod 30 mm long and 4 mm thick at 100 %: its body lies within
// about 11 pixels of the axis.
void tst_ChemistryGlass::rodHitTest()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, upon);
    QFETCH(bool, inside);
    ShapeFixture f;
    CGeometryObject *rod = f.place(4311, 2000, 2000);
    rod->m_ptPoints[1] = QPoint(0, 3000);
    rod->m_ptPoints[2] = QPoint(-200, 1500);
    rod->m_ptPoints[3] = QPoint(200, 1500);
    rod->InitPt1();
    const QPoint middle = f.device(rod->GetRect().topLeft() + QPoint(0, 1500));
    const QPoint at = middle + offset;
    QCOMPARE(rod->IsUponLine(at, 0), upon);
    QCOMPARE(rod->PtInRegion(at), inside);
}

void tst_ChemistryGlass::thermometerTicks_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("thick");
    QTest::addColumn<int>("ticks");
    QTest::newRow("600 x 20") << 600 << 20 << 135;
    // The same thermometer at 200 %: the spacing stays, ticks are added.
    QTest::newRow("1200 x 40") << 1200 << 40 << 270;
    QTest::newRow("3.5 times its thickness") << 70 << 20 << 0;
    QTest::newRow("no length") << 0 << 20 << 0;
}

// The ticks as the thermometer draws them: lines in the scale's pen,
// 4 pixels apart from 2T/3 + T/2 on.
void tst_ChemistryGlass::thermometerTicks()
{
    QFETCH(int, length);
    QFETCH(int, thick);
    QFETCH(int, ticks);
    ShapeFixture f;
    auto *t = dynamic_cast<CDrawObject_Chemistry_Thermometer *>(f.place(4306));
    t->m_lineScale.m_nColor = 0xffff0000;
    QVector<QPoint> p{QPoint(0, 0), QPoint(length, 0), QPoint(length / 2, thick / 2), QPoint(length / 2, -thick / 2)};
    RecordingDevice device;
    {
        QPainter painter(&device);
        t->DrawNormal(painter, p.data());
    }
    QVector<QLineF> scale;
    for (int i = 0; i < device.engine().lines.size(); ++i)
        if (device.engine().linePens[i].color() == QColor(Qt::red))
            scale << device.engine().lines[i];
    QCOMPARE(scale.size(), ticks);
    QCOMPARE(CDrawObject_Chemistry_Thermometer::ScaleTicks(length, thick).size(), ticks);
    for (int k = 0; k < scale.size(); ++k) {
        QCOMPARE(scale[k].x1(), double(2 * thick / 3 + thick / 2 + 4 * k));
        QCOMPARE(scale[k].y1(), double(thick / 2));
        QCOMPARE(scale[k].y2(), double(thick / 4));
    }
}

void tst_ChemistryGlass::condenserWithoutStopper()
{
    ShapeFixture f;
    auto *c = dynamic_cast<CDrawObject_Chemistry_Prolong *>(f.place(4305));
    QCOMPARE(int(c->m_bPlug), 1);
    const QVector<QPoint> frame{QPoint(0, 0), QPoint(578, 0), QPoint(578, 240), QPoint(0, 240)};
    const QPoint at(20, 20);
    // With the stopper, something stands left of the flange; without it,
    // nothing left of x0 + 23W/578 (2 pixels of slack for the pen).
    QVERIFY(!columnsBlank(drawnNormal(c, frame, QSize(640, 300), at), 0, at.x() + 20));
    c->m_bPlug = 0;
    const QImage without = drawnNormal(c, frame, QSize(640, 300), at);
    QVERIFY(columnsBlank(without, 0, at.x() + 23 - 2));
    QVERIFY(!columnsBlank(without, at.x() + 23, at.x() + 32));
    // Degenerate frames draw without failing.
    for (const QVector<QPoint> &tiny : {QVector<QPoint>(4, QPoint(0, 0)),
                                        QVector<QPoint>{QPoint(0, 0), QPoint(-3, 0), QPoint(-3, 2), QPoint(0, 2)},
                                        QVector<QPoint>{QPoint(-2147483647, 0), QPoint(2147483647, 0),
                                                        QPoint(2147483647, 2147483647), QPoint(-2147483647, 2147483647)}})
        drawnNormal(c, tiny, QSize(40, 40), QPoint(20, 20));
}

void tst_ChemistryGlass::dryingTubeParts_data()
{
    QTest::addColumn<bool>("plug");
    QTest::addColumn<bool>("stuff");
    QTest::newRow("both") << true << true;
    QTest::newRow("no stopper") << false << true;
    QTest::newRow("no desiccant") << true << false;
    QTest::newRow("neither") << false << false;
}

// At 245 x 735 pixels: the stopper stands above the rim (y0 to y0 + W/5),
// the desiccant fills the bulb between yC and yE.
void tst_ChemistryGlass::dryingTubeParts()
{
    QFETCH(bool, plug);
    QFETCH(bool, stuff);
    ShapeFixture f;
    auto *d = dynamic_cast<CDrawObject_Chemistry_Drying_Tube *>(f.place(4106));
    QCOMPARE(d->GetMaxWidthHeightRatio(), 0.6);
    d->m_fillPlug = DXTestSolid(0xff00ff00);
    d->m_fillStuff = DXTestSolid(0xffff0000);
    d->m_bPlug = plug;
    d->m_bStuff = stuff;
    const QVector<QPoint> frame{QPoint(0, 0), QPoint(245, 0), QPoint(245, 735), QPoint(0, 735)};
    const QImage shot = drawnNormal(d, frame, QSize(285, 775), QPoint(20, 20));
    // Middle of the stopper above the rim; middle of the bulb.
    QCOMPARE(shot.pixel(20 + 122, 20 + 25) == qRgb(0, 255, 0), plug);
    QCOMPARE(shot.pixel(20 + 122, 20 + 49 + 13 + 65 + 108) == qRgb(255, 0, 0), stuff);
    // A frame too narrow to have a collar draws without the stopper's flare.
    for (int w : {0, 1, 3, 4, -2})
        drawnNormal(d, {QPoint(0, 0), QPoint(w, 0), QPoint(w, 12), QPoint(0, 12)}, QSize(40, 40), QPoint(20, 20));
}

void tst_ChemistryGlass::nozzleTubeTaper_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("thick");
    QTest::addColumn<int>("full"); // where the full thickness ends
    QTest::newRow("long") << 300 << 40 << 220;
    QTest::newRow("shorter than twice its thickness") << 60 << 40 << 0;
}

// The straight nozzle tube keeps its thickness up to 2t before point 1,
// then narrows to a nozzle a fifth as wide.
void tst_ChemistryGlass::nozzleTubeTaper()
{
    QFETCH(int, length);
    QFETCH(int, thick);
    QFETCH(int, full);
    ShapeFixture f;
    CGeometryObject *tube = f.place(4107);
    tube->m_propFill = DXTestSolid(0xff0000ff);
    tube->m_propLine.m_nStyle = 0;
    const QVector<QPoint> p{QPoint(0, 0), QPoint(length, 0), QPoint(length / 2, thick / 2), QPoint(length / 2, -thick / 2)};
    const QImage shot = drawnNormal(tube, p, QSize(length + 40, thick + 40), QPoint(20, 20 + thick / 2));
    auto blueSpan = [&](int x) {
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            n += qBlue(shot.pixel(20 + x, y)) > 200 && qRed(shot.pixel(20 + x, y)) < 80;
        return n;
    };
    if (full > 0)
        QVERIFY2(std::abs(blueSpan(full - 5) - thick) <= 2, qPrintable(QString::number(blueSpan(full - 5))));
    QVERIFY2(blueSpan(full + (length - full) / 2) < thick - 2, "narrower past the taper's start");
    QVERIFY2(std::abs(blueSpan(length - 1) - 2 * (thick / 10)) <= 2, qPrintable(QString::number(blueSpan(length - 1))));
}

void tst_ChemistryGlass::bentNozzleHitTest_data()
{
    QTest::addColumn<QPoint>("at"); // pixels from the frame's top left
    QTest::addColumn<bool>("upon");
    // A frame of 280 x 170 pixels: xA 40, xB 52, xC 86, yT 10, yM 84,
    // the inner stopper block's right side 69.
    QTest::newRow("collar top") << QPoint(70, 12) << true;
    QTest::newRow("collar bottom") << QPoint(80, 80) << true;
    QTest::newRow("outer block's left side") << QPoint(3, 50) << true;
    QTest::newRow("outer block's top, stopper hidden") << QPoint(20, 10) << true;
    QTest::newRow("inner block's right side") << QPoint(69, 40) << true;
    QTest::newRow("inside the arm") << QPoint(120, 45) << false;
    QTest::newRow("on the outer curve") << QPoint(200, 10) << false;
    QTest::newRow("below the flange") << QPoint(20, 140) << false;
}

void tst_ChemistryGlass::bentNozzleHitTest()
{
    QFETCH(QPoint, at);
    QFETCH(bool, upon);
    ShapeFixture f;
    CGeometryObject *tube = f.place(4108, 2000, 2000);
    QCOMPARE(int(dynamic_cast<CDrawObject_Chemistry_Acuti_Tube2 *>(tube)->m_bPlug), 0);
    tube->m_ptPoints[1] = QPoint(DXTestMM(280), 0);
    tube->m_ptPoints[2] = QPoint(DXTestMM(280), DXTestMM(170));
    tube->m_ptPoints[3] = QPoint(0, DXTestMM(170));
    tube->InitPt1();
    const QPoint origin = f.device(tube->GetRect().topLeft() + tube->m_ptPoints[0]);
    QCOMPARE(tube->IsUponLine(origin + at, 0), upon);
    // Turned, the same point of the frame answers the same.
    tube->SetRotateAngle(9000);
    tube->InitPt1();
    QPoint centre;
    const double angle = tube->GetRotateInfo(centre);
    const QPoint c = tube->GetDeviceRotateCenter();
    QCOMPARE(tube->IsUponLine(RotatePoint(origin + at, c, angle), 0), upon);
}

// Pixels the object paints on white, and the box holding them.
QRect paintedBox(const QImage &shot)
{
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

void tst_ChemistryGlass::pipeFoldedBack_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVector<QPoint>>("points"); // device pixels
    QTest::newRow("one bend, back the way it came")
        << 4111 << QVector<QPoint>{QPoint(0, 0), QPoint(150, 0), QPoint(20, 0)};
    QTest::newRow("one bend, on in line") << 4111 << QVector<QPoint>{QPoint(0, 0), QPoint(100, 0), QPoint(150, 0)};
    QTest::newRow("two bends, the middle leg folded")
        << 4112 << QVector<QPoint>{QPoint(0, 100), QPoint(0, 0), QPoint(0, 80), QPoint(100, 80), QPoint(0, 40)};
}

// A pipe that folds back on itself has no corner at the bend: it is cut
// square there, and nothing is drawn far from its points.
void tst_ChemistryGlass::pipeFoldedBack()
{
    QFETCH(int, id);
    QFETCH(QVector<QPoint>, points);
    ShapeFixture f;
    CGeometryObject *pipe = f.place(id);
    QRect around;
    for (const QPoint &p : qAsConst(points))
        around |= QRect(p, QSize(1, 1));
    const QImage shot = drawnNormal(pipe, points, QSize(400, 400), QPoint(150, 150));
    const QRect box = paintedBox(shot).translated(-150, -150);
    QVERIFY2(!box.isEmpty(), "the pipe is drawn");
    QVERIFY2(around.adjusted(-10, -10, 10, 10).contains(box),
             qPrintable(QStringLiteral("%1 %2 %3 x %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
}

void tst_ChemistryGlass::pipeSizesFromFile_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("asDefault");
    QTest::newRow("not a number") << std::nan("") << true;
    QTest::newRow("infinite") << HUGE_VAL << true;
    QTest::newRow("minus infinite") << -HUGE_VAL << true;
    QTest::newRow("huge") << 1e300 << false;
    QTest::newRow("tiny") << 5e-324 << false;
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << false;
}

// The sizes come back from a record bit for bit, whatever they hold; one
// that is no number draws as the default.
void tst_ChemistryGlass::pipeSizesFromFile()
{
    QFETCH(double, size);
    QFETCH(bool, asDefault);
    for (int id : {4110, 4111, 4112}) {
        ShapeFixture f;
        auto *pipe = dynamic_cast<CDrawObject_Chemistry_Straight_Pipe *>(f.place(id));
        pipe->m_bStartRubber = pipe->m_bEndRubber = pipe->m_bMiddleRubber = 1;
        const QVector<QPoint> points = id == 4110 ? QVector<QPoint>{QPoint(0, 0), QPoint(200, 60)}
                                                  : QVector<QPoint>{QPoint(0, 150), QPoint(10, 0), QPoint(190, 0),
                                                                    QPoint(200, 150), QPoint(100, 0)};
        const QImage made = drawnNormal(pipe, points, QSize(300, 260), QPoint(50, 50));
        pipe->m_dRubberRadius = pipe->m_dRubberLength = pipe->m_dPipeRadius = size;
        for (bool nlf : {false, true}) {
            g_bNlfFileFlag = nlf;
            const QByteArray record = written(pipe);
            std::unique_ptr<CDrawObject> back(DXCreateDrawObject(id));
            QBuffer b;
            b.setData(record);
            b.open(QIODevice::ReadOnly);
            QVERIFY(back->Read(&b));
            auto *p = static_cast<CDrawObject_Chemistry_Straight_Pipe *>(back.get());
            for (double v : {p->m_dRubberRadius, p->m_dRubberLength, p->m_dPipeRadius})
                QVERIFY2(std::memcmp(&v, &size, sizeof v) == 0, "the same bits");
        }
        g_bNlfFileFlag = false;
        const QImage drawn = drawnNormal(pipe, points, QSize(300, 260), QPoint(50, 50));
        if (asDefault)
            QVERIFY2(drawn == made, qPrintable(QString::number(id)));
        pipe->PtInRegion(QPoint(10, 10));
        pipe->IsUponLine(QPoint(10, 10), 0);
    }
}

// Radius and sleeves keep their size on the page: their pixels follow the
// zoom, not the pipe's length.
void tst_ChemistryGlass::pipeSizesFollowZoom()
{
    ShapeFixture f;
    auto *pipe = dynamic_cast<CDrawObject_Chemistry_Straight_Pipe *>(f.place(4110));
    f.root->m_dZoom = 1;
    const auto one = pipe->PixelSizes();
    QCOMPARE(one.r, int(f.root->MMToPixel(50)));
    QCOMPARE(one.Lr, int(f.root->MMToPixel(500)));
    pipe->m_ptPoints[1] = QPoint(9000, 0);
    QCOMPARE(pipe->PixelSizes().R, one.R);
    f.root->m_dZoom = 4;
    const auto four = pipe->PixelSizes();
    QCOMPARE(four.R, int(f.root->MMToPixel(120)));
    QVERIFY(std::abs(four.Lr - 4 * one.Lr) <= 2);
}

void tst_ChemistryGlass::middlePointFollows_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::newRow("point 1") << 1 << QPoint(-400, 300);
    QTest::newRow("point 2") << 2 << QPoint(700, -200);
    QTest::newRow("point 0") << 0 << QPoint(100, 100);
    QTest::newRow("the middle itself is no handle") << 4 << QPoint(500, 500);
}

void tst_ChemistryGlass::middlePointFollows()
{
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    ShapeFixture f;
    CGeometryObject *pipe = f.place(4112, 1000, 1000);
    QCOMPARE(pipe->GetDragTagPoint(nullptr), 4);
    // Drawn with the mouse, the pipe scales into the dragged frame.
    QCOMPARE(pipe->GetInitDragType(), -4);
    const QVector<QPoint> before = ShapeFixture::absolute(pipe);
    f.drag(pipe, handle, delta);
    const QVector<QPoint> after = ShapeFixture::absolute(pipe);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(after[i], before[i] + (i == handle ? delta : QPoint()));
    QCOMPARE(after[4], (after[1] + after[2]) / 2);
}

void tst_ChemistryGlass::pipeHitTests_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("at"); // pixels from point 0 at 400 %
    QTest::addColumn<bool>("upon");
    QTest::addColumn<bool>("inside");
    // The straight pipe runs right 400 pixels: its radius is 6 pixels,
    // its sleeves' 14; its region reaches 4 pixels from the axis.
    QTest::newRow("straight: on a side") << 4110 << QPoint(200, -6) << true << false;
    QTest::newRow("straight: on the axis") << 4110 << QPoint(200, 0) << false << true;
    QTest::newRow("straight: far end") << 4110 << QPoint(398, 2) << true << true;
    QTest::newRow("straight: start widened to the sleeve") << 4110 << QPoint(0, -12) << true << false;
    QTest::newRow("straight: away") << 4110 << QPoint(200, 40) << false << false;
    // The bent pipes answer their axis only (radius 9 pixels).
    QTest::newRow("one bend: on the axis") << 4111 << QPoint(200, 0) << true << true;
    QTest::newRow("one bend: on the outline") << 4111 << QPoint(200, 9) << false << true;
    QTest::newRow("one bend: down the second leg") << 4111 << QPoint(400, 150) << true << true;
    QTest::newRow("one bend: away") << 4111 << QPoint(200, 200) << false << true;
    QTest::newRow("one bend: beyond the frame") << 4111 << QPoint(200, 600) << false << false;
    QTest::newRow("two bends: across the top") << 4112 << QPoint(150, -300) << true << true;
    QTest::newRow("two bends: inside the arch") << 4112 << QPoint(150, -150) << false << true;
}

void tst_ChemistryGlass::pipeHitTests()
{
    QFETCH(int, id);
    QFETCH(QPoint, at);
    QFETCH(bool, upon);
    QFETCH(bool, inside);
    ShapeFixture f;
    f.root->m_dZoom = 4;
    CGeometryObject *pipe = f.place(id, 2000, 2000);
    const int u = DXTestMM(25); // 100 pixels at 400 %
    if (id == 4110) {
        pipe->m_ptPoints[1] = QPoint(4 * u, 0);
    } else if (id == 4111) {
        pipe->m_ptPoints[0] = QPoint(0, 0);
        pipe->m_ptPoints[1] = QPoint(4 * u, 0);
        pipe->m_ptPoints[2] = QPoint(4 * u, 3 * u);
    } else {
        pipe->m_ptPoints[0] = QPoint(0, 3 * u);
        pipe->m_ptPoints[1] = QPoint(0, 0);
        pipe->m_ptPoints[2] = QPoint(3 * u, 0);
        pipe->m_ptPoints[3] = QPoint(3 * u, 3 * u);
        pipe->m_ptPoints[4] = QPoint(3 * u / 2, 0);
    }
    pipe->m_nWidth = 4 * u;
    pipe->m_nHeight = 3 * u;
    pipe->InitPt1();
    const QPoint p = f.device(pipe->GetRect().topLeft() + pipe->m_ptPoints[0]) + at;
    QCOMPARE(pipe->IsUponLine(p, 0), upon);
    QCOMPARE(pipe->PtInRegion(p), inside);
}

// The size page shows the three sizes and takes back what is typed; a
// field out of the standard range keeps the dialog open with its message.
void tst_ChemistryGlass::pipeSizePage()
{
    ShapeFixture f;
    auto *pipe = dynamic_cast<CDrawObject_Chemistry_Straight_Pipe *>(f.place(4111));
    Pages pages(pipe);
    auto *page = qobject_cast<CPropertyStraightPipeDefine *>(pages.pages.value(4));
    QVERIFY(page);
    pipe->OnInitPropertyDialogData(4, page);
    page->OnInitDialog();
    QCOMPARE(page->field(0)->text(), QStringLiteral("5"));
    QCOMPARE(page->field(1)->text(), QStringLiteral("1.2"));
    QCOMPARE(page->field(2)->text(), QStringLiteral("0.8"));
    page->field(1)->setText(QStringLiteral("2000000"));
    {
        MessageCatcher messages;
        QVERIFY(!page->inputValidation());
        QCOMPARE(messages.texts.size(), 1);
    }
    page->field(0)->setText(QStringLiteral("7.5"));
    page->field(1)->setText(QStringLiteral("2"));
    page->field(2)->setText(QStringLiteral("0.25"));
    QVERIFY(page->inputValidation());
    page->DoDataExchange();
    QVERIFY(pipe->OnSavePropertyDialogData(4, page));
    QCOMPARE(pipe->m_dRubberLength, 7.5);
    QCOMPARE(pipe->m_dRubberRadius, 2.0);
    QCOMPARE(pipe->m_dPipeRadius, 0.25);
}

void tst_ChemistryGlass::newFunnels_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("ratio");
    QTest::newRow("funnel") << 4201 << 1.0;
    QTest::newRow("long-stem funnel") << 4202 << 0.8;
    QTest::newRow("separatory funnel") << 4203 << 0.4;
    QTest::newRow("cone funnel") << 4204 << 0.3;
}

// A new funnel shows liquid from a fifth of its height down; every width
// down to a few pixels draws.
void tst_ChemistryGlass::newFunnels()
{
    QFETCH(int, id);
    QFETCH(double, ratio);
    ShapeFixture f;
    auto *funnel = dynamic_cast<CDrawObject_Chemistry_Beaker *>(f.place(id));
    QVERIFY(funnel);
    QCOMPARE(funnel->m_ptPoints[4], QPoint(int(funnel->m_nWidth / 2), int(funnel->m_nHeight / 5)));
    QCOMPARE(funnel->GetMaxWidthHeightRatio(), ratio);
    for (int w : {0, 3, 8, 9, 60, 79, 80, 300}) {
        QVector<QPoint> frame{QPoint(0, 0), QPoint(w, 0), QPoint(w, 4 * w), QPoint(0, 4 * w), QPoint(w / 2, w)};
        drawnNormal(funnel, frame, QSize(340, 1240), QPoint(20, 20));
        QRegion region;
        funnel->GetFillRgn(region, frame.data());
    }
}

void tst_ChemistryGlass::separatoryStopper_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("separatory funnel") << 4203;
    QTest::newRow("cone funnel") << 4204;
}

// Without the stopper nothing stands above the neck's mouth (yM = W/2).
void tst_ChemistryGlass::separatoryStopper()
{
    QFETCH(int, id);
    ShapeFixture f;
    auto *funnel = dynamic_cast<CDrawObject_Chemistry_Tundish_Division *>(f.place(id));
    QCOMPARE(int(funnel->m_bPlug), 1);
    const int W = 200;
    const QVector<QPoint> frame{QPoint(0, 0), QPoint(W, 0), QPoint(W, 5 * W), QPoint(0, 5 * W), QPoint(W / 2, W)};
    auto drawn = [&] {
        QImage shot(W + 40, 5 * W + 40, QImage::Format_RGB32);
        shot.fill(Qt::white);
        QPainter painter(&shot);
        painter.translate(20, 20);
        funnel->DrawBorder(painter, const_cast<QPoint *>(frame.constData()));
        return shot;
    };
    auto inkAbove = [](const QImage &shot, int y) {
        for (int row = 0; row < y; ++row)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, row) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    QVERIFY(inkAbove(drawn(), 20 + W / 2 - 2));
    funnel->m_bPlug = 0;
    QVERIFY(!inkAbove(drawn(), 20 + W / 2 - 2));
}

void tst_ChemistryGlass::separatoryFillRegion_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("separatory funnel") << 4203;
    QTest::newRow("cone funnel") << 4204;
}

// The stopcock's barrel lies outside the fill region, the stem above and
// below it and the body inside.
void tst_ChemistryGlass::separatoryFillRegion()
{
    QFETCH(int, id);
    ShapeFixture f;
    auto *funnel = dynamic_cast<CDrawObject_Chemistry_Tundish_Division *>(f.place(id));
    const int W = 220, H = 6 * W;
    QVector<QPoint> frame{QPoint(0, 0), QPoint(W, 0), QPoint(W, H), QPoint(0, H), QPoint(W / 2, W)};
    QRegion region;
    funnel->GetFillRgn(region, frame.data());
    const bool cone = id == 4204;
    const int yN = W / 2 + W / 11, Sh = cone ? 25 * W / 70 : 3 * W / 7, Lo = cone ? (25 * W / 14) * 4 / 5 : 4 * W / 7;
    const int yB = yN + Sh + Lo, t = W / 10, xm = W / 2;
    QVERIFY(region.contains(QPoint(xm, yN + Sh)));
    QVERIFY(region.contains(QPoint(xm, yB + t / 2)));
    QVERIFY(!region.contains(QPoint(xm, yB + t + t / 2)));
    QVERIFY(region.contains(QPoint(xm - 2, yB + 2 * t + 5)));
    QVERIFY(!region.contains(QPoint(xm, W / 2 - 3)));
}

// A record holding the vessel block only keeps the stopper's defaults.
void tst_ChemistryGlass::separatoryKeepsDefaultsFromVesselBlock()
{
    ShapeFixture f;
    auto *plain = dynamic_cast<CDrawObject_Chemistry_Beaker *>(f.place(4201));
    plain->m_fillLiquid.m_nColor = 0xff0000ff;
    const QByteArray record = written(plain);
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(4203));
    auto *funnel = static_cast<CDrawObject_Chemistry_Tundish_Division *>(object.get());
    funnel->m_bPlug = 0;
    funnel->m_fillHead.m_nColor = 0xff123456;
    const CDrawObject_Chemistry_Tundish_Division fresh(5, 1000, 3000);
    funnel->m_bPlug = fresh.m_bPlug;
    funnel->m_fillHead = fresh.m_fillHead;
    QBuffer b;
    b.setData(record);
    b.open(QIODevice::ReadOnly);
    QVERIFY(funnel->Read(&b));
    QCOMPARE(funnel->m_fillLiquid.m_nColor, 0xff0000ffu);
    QCOMPARE(int(funnel->m_bPlug), 1);
    QVERIFY(funnel->m_fillPlug == DXTestSolid(0xffffffff));
    QVERIFY(funnel->m_fillHead == DXTestSolid(0xffffffff));
    // And its own block is declined by the plain funnel.
    QBuffer own;
    own.setData(QByteArray(20, '\0'));
    own.open(QIODevice::ReadOnly);
    QVERIFY(!plain->OnLoadDeriveProperty(&own, DX_TAG_SEPARATORY_FUNNEL, 20));
}

void tst_ChemistryGlass::standHandles_data()
{
    // The new stand of 3000 x 4000: base top y4 3600, rod top y5 0, rod
    // axis x 600, thickness handle x 660.
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QVector<QPoint>>("expected"); // points 0, 4, 5, 6, 7 after
    QTest::newRow("base up, stops at mid-height")
        << 4 << QPoint(0, -3000)
        << QVector<QPoint>{QPoint(0, 0), QPoint(1500, 2000), QPoint(600, 0), QPoint(660, 1200), QPoint(600, 1800)};
    QTest::newRow("base down, stops at the bottom")
        << 4 << QPoint(0, 900)
        << QVector<QPoint>{QPoint(0, 0), QPoint(1500, 4000), QPoint(600, 0), QPoint(660, 1200), QPoint(600, 1800)};
    QTest::newRow("rod top down, stops at 2 y4 - y3")
        << 5 << QPoint(0, 5000)
        << QVector<QPoint>{QPoint(0, 3200), QPoint(1500, 3600), QPoint(600, 3200), QPoint(660, 3600), QPoint(600, 3466)};
    QTest::newRow("rod top up, the frame follows")
        << 5 << QPoint(0, -1000)
        << QVector<QPoint>{QPoint(0, -1000), QPoint(1500, 3600), QPoint(600, -1000), QPoint(660, 1500), QPoint(600, 666)};
    QTest::newRow("rod thicker")
        << 6 << QPoint(90, 70)
        << QVector<QPoint>{QPoint(0, 0), QPoint(1500, 3600), QPoint(600, 0), QPoint(750, 1200), QPoint(600, 1800)};
    QTest::newRow("rod moved")
        << 7 << QPoint(400, 70)
        << QVector<QPoint>{QPoint(0, 0), QPoint(1500, 3600), QPoint(1000, 0), QPoint(1060, 1200), QPoint(1000, 1800)};
}

void tst_ChemistryGlass::standHandles()
{
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(QVector<QPoint>, expected);
    ShapeFixture f;
    CGeometryObject *stand = f.place(4301, 1000, 1000);
    f.drag(stand, handle, delta, false);
    const QPoint o(1000, 1000);
    const QPoint *w = stand->m_ptWorkPoints;
    const QVector<QPoint> got{w[0] - o, w[4] - o, w[5] - o, w[6] - o, w[7] - o};
    QCOMPARE(got, expected);
}

void tst_ChemistryGlass::partsOutOfViewLeftOut_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("lineWidth"); // 0.01 mm
    QTest::addColumn<int>("join");
    // The tube's broken line is drawn as plain calls draw it for pens of a
    // pixel or less.
    QTest::newRow("4109 hairline") << 4109 << 0 << 0;
    QTest::newRow("4109 a pixel") << 4109 << 12 << 0;
    QTest::newRow("4301 hairline") << 4301 << 0 << 0;
    QTest::newRow("4301 wide, mitred") << 4301 << 300 << 0;
    QTest::newRow("4301 wide, round") << 4301 << 300 << 0x80;
    QTest::newRow("4301 very wide") << 4301 << 1200 << 0;
}

// An apparatus seen through small views, one after another across it,
// shows in each what its drawing shows there when every part is drawn (as
// on a picture, which has no bounds while it records): the parts a view
// leaves out are those that put no pixel into it.
void tst_ChemistryGlass::partsOutOfViewLeftOut()
{
    QFETCH(int, id);
    QFETCH(int, lineWidth);
    QFETCH(int, join);
    ShapeFixture f;
    f.root->m_dZoom = 3;
    CGeometryObject *object = f.place(id);
    object->m_propLine.m_nWidth = quint16(lineWidth);
    object->m_propLine.m_nJoinStyle = quint16(join);
    QVector<QPoint> points;
    for (const QPoint &p : ShapeFixture::absolute(object))
        points << f.device(p) - f.device(QPoint(0, 0));
    QPicture everything;
    {
        QPainter painter(&everything);
        object->DrawNormal(painter, points.data());
    }
    const QPoint at(30, 30);
    const QSize view(50, 40);
    int shown = 0;
    for (int y = 0; y < 400; y += 17) {
        for (int x = 0; x < 320; x += 23) {
            const QImage part = drawnNormal(object, points, view, at - QPoint(x, y));
            QImage plain(view, QImage::Format_RGB32);
            plain.fill(Qt::white);
            {
                QPainter painter(&plain);
                painter.translate(at - QPoint(x, y));
                everything.play(&painter);
            }
            QVERIFY2(part == plain, qPrintable(QStringLiteral("view at %1, %2").arg(x).arg(y)));
            QImage white(view, QImage::Format_RGB32);
            white.fill(Qt::white);
            shown += part != white;
        }
    }
    QVERIFY2(shown > 10, "the views show the apparatus");
}

void tst_ChemistryGlass::standCornerKeepsProportions_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPoint>("delta");
    QTest::newRow("bottom right, larger") << 2 << QPoint(1500, 2000);
    QTest::newRow("top left, larger") << 0 << QPoint(-1500, -2000);
    QTest::newRow("bottom left, smaller") << 3 << QPoint(600, -800);
}

// A corner drag scales the base's height and the rod's place with the
// frame and keeps the rod's thickness.
void tst_ChemistryGlass::standCornerKeepsProportions()
{
    QFETCH(int, corner);
    QFETCH(QPoint, delta);
    ShapeFixture f;
    CGeometryObject *stand = f.place(4301, 5000, 5000);
    f.drag(stand, corner, delta);
    const QVector<QPoint> p = ShapeFixture::absolute(stand);
    const double W = p[1].x() - p[0].x(), H = p[3].y() - p[0].y();
    QCOMPARE(p[6].x() - p[5].x(), 60);
    QCOMPARE(p[7].x(), p[5].x());
    QCOMPARE(p[5].y(), p[0].y());
    QVERIFY2(std::abs((p[3].y() - p[4].y()) / H - 0.1) < 0.002, qPrintable(QString::number((p[3].y() - p[4].y()) / H)));
    QVERIFY2(std::abs((p[5].x() - p[0].x()) / W - 0.2) < 0.002, qPrintable(QString::number((p[5].x() - p[0].x()) / W)));
}

// Widening the rod widens its foot flange by half as much again on each
// side; the repaint rectangle grows once the flange leaves the frame.
void tst_ChemistryGlass::standRepaintCoversFlange()
{
    ShapeFixture f;
    CGeometryObject *stand = f.place(4301, 1000, 1000);
    QCOMPARE(stand->GetViewValidRect(), stand->GetRect());
    f.drag(stand, 6, QPoint(540, 0));
    const QRect frame = stand->GetRect();
    // Half-width 600 at x 600: the flange reaches 900 left of the axis.
    const QRect grown = stand->GetViewValidRect();
    QCOMPARE(grown.left(), frame.left() + 600 - 900);
    QVERIFY(grown.right() >= frame.right());
    QCOMPARE(grown.top(), frame.top());
    QCOMPARE(grown.bottom(), frame.bottom());
}

void tst_ChemistryGlass::standHitTests_data()
{
    QTest::addColumn<QPoint>("at"); // pixels from the frame's top left at 400 %
    QTest::addColumn<bool>("upon");
    QTest::addColumn<bool>("inside");
    // A stand of 340 x 454 pixels: rod axis x 68, half-width 7, base top
    // y 408, slab top 417, arch top 438.
    // The rod is tested on its right side: its left is its closing edge.
    QTest::newRow("on the rod") << QPoint(74, 150) << true << true;
    QTest::newRow("beside the rod") << QPoint(160, 150) << false << false;
    QTest::newRow("on the slab's right side") << QPoint(340, 430) << true << true;
    QTest::newRow("in the base, off its edges") << QPoint(170, 427) << false << true;
    QTest::newRow("in the arch") << QPoint(170, 448) << false << true;
    QTest::newRow("below the frame") << QPoint(170, 500) << false << false;
}

void tst_ChemistryGlass::standHitTests()
{
    QFETCH(QPoint, at);
    QFETCH(bool, upon);
    QFETCH(bool, inside);
    ShapeFixture f;
    f.root->m_dZoom = 4;
    CGeometryObject *stand = f.place(4301, 1000, 1000);
    stand->InitPt1();
    const QPoint origin = f.device(stand->GetRect().topLeft());
    QCOMPARE(stand->IsUponLine(origin + at, 0), upon);
    QCOMPARE(stand->PtInRegion(origin + at), inside);
}

void tst_ChemistryGlass::pageLists_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("rod") << 4311
                         << QStringList{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_EFFECT_LINE", "IDS_PROPERTY_BACKGROUND"};
    QTest::newRow("thermometer") << 4306
                                 << QStringList{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_BACKGROUND",
                                                "IDS_PROPERTY_LIQUID", "IDS_PROPERTY_SCALE"};
    QTest::newRow("condenser") << 4305
                               << QStringList{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_BACKGROUND",
                                              "IDS_PROPERTY_STREAMPIPE", "IDS_PROPERTY_PLUG",
                                              "IDS_PROPERTY_USER_DEFINE", "IDS_PROPERTY_TITLE_ROTATE"};
    QTest::newRow("drying tube") << 4106
                                 << QStringList{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_EFFECT_LINE",
                                                "IDS_PROPERTY_BACKGROUND",   "IDS_PROPERTY_TITLE_ROTATE",
                                                "IDS_PROPERTY_PLUG",         "IDS_PROPERTY_STUFF",
                                                "IDS_PROPERTY_USER_DEFINE"};
    QTest::newRow("straight nozzle tube")
        << 4107 << QStringList{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_EFFECT_LINE", "IDS_PROPERTY_BACKGROUND"};
    QTest::newRow("bent nozzle tube") << 4108
                                      << QStringList{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_EFFECT_LINE",
                                                     "IDS_PROPERTY_BACKGROUND",   "IDS_PROPERTY_TITLE_ROTATE",
                                                     "IDS_PROPERTY_USER_DEFINE",  "IDS_PROPERTY_PLUG"};
    QTest::newRow("connecting tube") << 4109
                                     << QStringList{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_BACKGROUND",
                                                    "IDS_PROPERTY_PLUG", "IDS_PROPERTY_TITLE_ROTATE"};
    const QStringList pipe{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_BACKGROUND", "IDS_PROPERTY_RUBBER",
                           "IDS_PROPERTY_USER_COM_DEFINE", "IDS_PROPERTY_USER_SIZE_DEFINE"};
    QTest::newRow("straight pipe") << 4110 << pipe;
    QTest::newRow("pipe with one bend") << 4111 << pipe;
    QTest::newRow("pipe with two bends") << 4112 << pipe;
    const QStringList vessel{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_EFFECT_LINE", "IDS_PROPERTY_BACKGROUND",
                             "IDS_PROPERTY_LIQUID", "IDS_PROPERTY_TITLE_ROTATE"};
    QTest::newRow("funnel") << 4201 << vessel;
    QTest::newRow("long-stem funnel") << 4202 << vessel;
    const QStringList separatory = vessel + QStringList{"IDS_PROPERTY_USER_DEFINE", "IDS_PROPERTY_PLUG", "IDS_PROPERTY_HEAD"};
    QTest::newRow("separatory funnel") << 4203 << separatory;
    QTest::newRow("cone funnel") << 4204 << separatory;
    QTest::newRow("iron stand") << 4301
                                << QStringList{"IDS_PROPERTY_CONTOUR_LINE", "IDS_PROPERTY_IRONBAR", "IDS_PROPERTY_IRONBASE"};
}

void tst_ChemistryGlass::pageLists()
{
    QFETCH(int, id);
    QFETCH(QStringList, titles);
    ShapeFixture f;
    CGeometryObject *object = f.place(id);
    Pages pages(object);
    QCOMPARE(pages.titles, titles);
    QCOMPARE(pages.pages.size(), titles.size());
    for (const QString &key : qAsConst(titles))
        QVERIFY2(CDXConfig::getTextResource(key) != key, qPrintable(key));
    // Every page shown and taken back leaves the record as it was.
    const QByteArray before = written(object);
    for (int i = 0; i < pages.pages.size(); ++i) {
        object->OnInitPropertyDialogData(i, pages.pages[i]);
        pages.pages[i]->OnInitDialog();
        pages.pages[i]->DoDataExchange();
        QVERIFY(object->OnSavePropertyDialogData(i, pages.pages[i]));
    }
    QCOMPARE(written(object).toHex(), before.toHex());
}

void tst_ChemistryGlass::plugPages_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("shown"); // the new object's state
    QTest::newRow("condenser") << 4305 << 4 << 0 << true;
    QTest::newRow("drying tube's stopper") << 4106 << 6 << 0 << true;
    QTest::newRow("drying tube's desiccant") << 4106 << 6 << 1 << true;
    QTest::newRow("bent nozzle tube") << 4108 << 4 << 0 << false;
    QTest::newRow("separatory funnel's stopper") << 4203 << 5 << 0 << true;
    QTest::newRow("straight pipe's start sleeve") << 4110 << 3 << 0 << false;
    QTest::newRow("pipe with one bend's end sleeve") << 4111 << 3 << 1 << false;
    QTest::newRow("pipe with two bends' middle sleeve") << 4112 << 3 << 2 << false;
}

// A check box of an option page shows the object's flag and sets it back.
void tst_ChemistryGlass::plugPages()
{
    QFETCH(int, id);
    QFETCH(int, page);
    QFETCH(int, box);
    QFETCH(bool, shown);
    ShapeFixture f;
    CGeometryObject *object = f.place(id);
    Pages pages(object);
    auto *sheet = qobject_cast<CDXCheckBoxPage *>(pages.pages.value(page));
    QVERIFY(sheet);
    object->OnInitPropertyDialogData(page, sheet);
    sheet->OnInitDialog();
    QCOMPARE(sheet->checkBox(box)->isChecked(), shown);
    const QByteArray before = written(object);
    sheet->checkBox(box)->setChecked(!shown);
    sheet->DoDataExchange();
    QVERIFY(object->OnSavePropertyDialogData(page, sheet));
    QVERIFY(written(object) != before);
    object->OnInitPropertyDialogData(page, sheet);
    sheet->OnInitDialog();
    QCOMPARE(sheet->checkBox(box)->isChecked(), !shown);
}

void tst_ChemistryGlass::pictures_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

// Three of each a row: as made, its parts switched (or its background
// filled), and turned by 30 degrees.
void tst_ChemistryGlass::pictures()
{
    QFETCH(double, zoom);
    ShapeFixture f;
    f.root->m_dZoom = zoom;
    const int cell = 5000;
    QVector<CGeometryObject *> objects;
    int k = 0;
    for (int id : kApparatus) {
        for (int variant = 0; variant < 3; ++variant, ++k) {
            CGeometryObject *o = f.place(id, 1200 + (k % 6) * cell, 800 + (k / 6) * cell);
            QVERIFY(o);
            // Liquid in the vessels, to their level's new place.
            if (auto *v = dynamic_cast<CDrawObject_Chemistry_Beaker *>(o)) {
                v->m_fillLiquid.m_nKind = 1;
                v->m_fillLiquid.m_nColor = 0xff80b0e0;
            }
            if (variant == 1 && !switchParts(o)) {
                o->m_propFill.m_nKind = 1;
                o->m_propFill.m_nColor = 0xffc8e0f0;
            }
            if (variant == 2)
                turn(o);
            o->InitPt1();
            objects << o;
        }
    }
    const int rows = (k + 5) / 6;
    QImage shot(int(f.root->MMToPixel(6 * cell + 800)), int(f.root->MMToPixel(rows * cell + 800)), QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        painter.translate(-f.root->LogicCoordToDeviceCoord(QPoint(0, 0)));
        for (CGeometryObject *o : qAsConst(objects))
            o->Draw(painter);
    }
    const QString name = QStringLiteral("glass_%1.png").arg(int(zoom * 100));
    const QString mismatch = ReferenceImage::Mismatch(shot, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(tst_ChemistryGlass)
#include "tst_chemistryglass.moc"
