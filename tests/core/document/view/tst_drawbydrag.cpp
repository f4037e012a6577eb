// Objects drawn from the toolbox by a drag on a real view, as a teacher
// draws them: each takes the size of the drag, at Qt's scale factor 1 and 2
// (the CTest run ending in _x2).
#include "viewtestutil.h"

#include "foundation/drawobjectfactory.h"
#include "properties/propertyrotate.h"
#include "resources/coreresources.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The object the drag made: the pending one the press placed, or, for a
// ring that becomes bonds, the bonds of the body.
QVector<CGeometryObject*> floating(CDXTypesetArea* text)
{
    QVector<CGeometryObject*> out;
    if (QVector<CDrawObject*>* list = text->GetObjectList(0x40)) {
        for (CDrawObject* object : qAsConst(*list))
            if (auto* geometry = dynamic_cast<CGeometryObject*>(object))
                out.append(geometry);
    }
    return out;
}

// A defining point of an object on the view, in view pixels.
QPoint onView(CDXDraTypesetArea* root, CGeometryObject* object, int i)
{
    const QPoint logic = object->GetRect().topLeft() + object->m_ptPoints[i];
    return root->LogicCoordToDeviceCoord(logic) - QPoint(int(root->m_nScrollX), int(root->m_nScrollY));
}

double length(QPoint a, QPoint b) { return std::hypot(double(b.x() - a.x()), double(b.y() - a.y())); }

// The press, four moves and the release of a drag with the mouse from one
// view point to another; with no way between them, a click.
void dragOnView(QWidget* view, QPoint from, QPoint to)
{
    QTest::mouseMove(view, from);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(view, from + (to - from) * step / 4);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

class tst_DrawByDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void takesTheDraggedSize_data();
    void takesTheDraggedSize();
    void pointLandsOnNearbyCorner_data();
    void pointLandsOnNearbyCorner();
    void turnedCubeKeepsItsDepth_data();
    void turnedCubeKeepsItsDepth();
};

void tst_DrawByDrag::initTestCase()
{
    DravixInitCoreResources();
    if (TestFonts::cjk().isEmpty())
        QSKIP("fonts-wqy-microhei is missing");
}

void tst_DrawByDrag::takesTheDraggedSize_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("drag"); // from the press to the release, in view pixels
    QTest::addColumn<int>("sides"); // 0: sized by its frame; 1: by its two ends; more: a ring of bonds;
                                     // -1: of a fixed size, whatever the drag
    QTest::newRow("rectangle") << 100 << QPoint(240, 120) << 0;
    QTest::newRow("point") << 120 << QPoint(160, 100) << -1;
    QTest::newRow("arrow head") << 132 << QPoint(90, 140) << -1;
    QTest::newRow("power source") << 3501 << QPoint(240, 0) << 1;
    QTest::newRow("resistor") << 3503 << QPoint(0, 200) << 1;
    QTest::newRow("single bond") << 4800 << QPoint(180, 0) << 1;
    QTest::newRow("double bond, slanted") << 4802 << QPoint(130, -75) << 1;
    QTest::newRow("benzene ring") << 4906 << QPoint(90, 0) << 6;
    QTest::newRow("pentagon ring") << 4902 << QPoint(0, 80) << 5;
}

// The press places the object's start, the release its end: a line-like
// symbol spans the drag, a framed figure fills it.
void tst_DrawByDrag::takesTheDraggedSize()
{
    QFETCH(int, id);
    QFETCH(QPoint, drag);
    QFETCH(int, sides);
    HostForm form(QSize(720, 520));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    root->OnDrawObject(unsigned(id));
    QVERIFY2(root->m_pInsertDrawObject, "the tool is armed");
    const QPoint from(200, 260), to = from + drag;
    dragOnView(form.view, from, to);
    QVERIFY(!root->m_pInsertDrawObject);
    const QVector<CGeometryObject*> objects = floating(form.text());
    const double dragged = length(QPoint(), drag);
    if (sides > 1) {
        // The ring became its bonds, each side as long as the drag.
        int bonds = 0;
        for (CGeometryObject* bond : objects) {
            if (bond->GetClass() / 100 != 48)
                continue;
            ++bonds;
            const double side = length(onView(root, bond, 0), onView(root, bond, 1));
            QVERIFY2(std::abs(side - dragged) <= 3, qPrintable(QStringLiteral("a side of %1 pixels").arg(side)));
        }
        QCOMPARE(bonds, sides);
        return;
    }
    QCOMPARE(objects.size(), 1);
    CGeometryObject* object = objects.first();
    QCOMPARE(object->GetClass(), id);
    if (sides < 0) {
        // A point keeps the size it is made with, at the press.
        std::unique_ptr<CDrawObject> made(DXCreateDrawObject(id));
        QCOMPARE(object->GetRect().size(), made->GetRect().size());
        const QPoint centre = onView(root, object, 0);
        QVERIFY2(length(centre, from) <= 6, qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
        return;
    }
    if (sides == 1) {
        // The start stands where the symbol's first point lies in its
        // frame (a lead in the middle of its height), the end under the
        // release.
        const QPoint a = onView(root, object, 0), b = onView(root, object, 1);
        QVERIFY2(std::abs(length(a, b) - dragged) <= 12 && length(b, to) <= 3,
                 qPrintable(QStringLiteral("ends %1,%2 and %3,%4 for a drag of %5 pixels to %6,%7")
                                .arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()).arg(dragged).arg(to.x()).arg(to.y())));
    } else {
        const QRect r = root->LogicCoordToDeviceCoord(object->GetRect());
        QVERIFY2(std::abs(r.width() - drag.x()) <= 3 && std::abs(r.height() - drag.y()) <= 3,
                 qPrintable(QStringLiteral("%1 x %2 pixels").arg(r.width()).arg(r.height())));
    }
}

void tst_DrawByDrag::pointLandsOnNearbyCorner_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QPoint>("drag"); // from the press to the release; none is a click
    QTest::newRow("point clicked") << 120 << QPoint();
    QTest::newRow("arrow head clicked") << 132 << QPoint();
    QTest::newRow("point dragged") << 120 << QPoint(40, 30);
}

// A point placed a pixel or two beside a rectangle's corner stands on the
// corner and is joined to it, whether it was clicked or dragged.
void tst_DrawByDrag::pointLandsOnNearbyCorner()
{
    QFETCH(int, id);
    QFETCH(QPoint, drag);
    HostForm form(QSize(720, 520));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    const auto drawWith = [&](unsigned tool, QPoint from, QPoint to) {
        root->OnDrawObject(tool);
        dragOnView(form.view, from, to);
    };
    drawWith(100, QPoint(200, 200), QPoint(360, 300));
    QCOMPARE(floating(form.text()).size(), 1);
    CGeometryObject* rectangle = floating(form.text()).first();
    const QPoint corner = rectangle->GetRect().topLeft() + rectangle->m_ptPoints[2];
    const QPoint at = onView(root, rectangle, 2) - QPoint(2, 2);
    drawWith(unsigned(id), at, at + drag);
    // The join is kept by a group of the page, beside the two figures.
    CGeometryObject* point = nullptr;
    for (CGeometryObject* object : floating(form.text()))
        if (object->GetClass() == id)
            point = object;
    QVERIFY(point);
    QCOMPARE(point->GetRect().topLeft() + point->m_ptPoints[0], corner);
    QVERIFY(point->IsJoinActorLocked(0));
}

void tst_DrawByDrag::turnedCubeKeepsItsDepth_data()
{
    QTest::addColumn<int>("degrees");
    QTest::newRow("upright") << 0;
    QTest::newRow("turned 30 degrees") << 30;
    QTest::newRow("turned 90 degrees") << 90;
}

// A cube drawn from the toolbox, turned on its rotation page, then resized
// by its front corner: the depth grows with the front face, whatever the
// turn, so the body stays a cube.
void tst_DrawByDrag::turnedCubeKeepsItsDepth()
{
    QFETCH(int, degrees);
    HostForm form(QSize(720, 520));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    root->OnDrawObject(800);
    dragOnView(form.view, QPoint(240, 200), QPoint(360, 320));
    QCOMPARE(floating(form.text()).size(), 1);
    CGeometryObject* cube = floating(form.text()).first();
    QCOMPARE(cube->GetClass(), 800);
    if (degrees != 0) {
        CPropertyRotate page(nullptr);
        page.m_dAngle = degrees;
        const int rotatePage = 8;
        QVERIFY(cube->OnSavePropertyDialogData(rotatePage, &page));
    }
    root->m_pFocusDrawObject = cube;
    const auto ratio = [&] {
        const QPoint* p = cube->m_ptPoints;
        return length(p[1], p[4]) / length(p[0], p[1]);
    };
    const double before = ratio();
    const double front = length(cube->m_ptPoints[0], cube->m_ptPoints[1]);
    // Corner 2 pulled outward along the front face's diagonal.
    const QPoint corner = onView(root, cube, 2);
    const QPoint outward = onView(root, cube, 2) - onView(root, cube, 0);
    dragOnView(form.view, corner, corner + outward / 4);
    const double grown = length(cube->m_ptPoints[0], cube->m_ptPoints[1]);
    QVERIFY2(grown > front * 1.1, qPrintable(QStringLiteral("front %1 -> %2").arg(front).arg(grown)));
    QVERIFY2(std::abs(ratio() - before) < 0.02,
             qPrintable(QStringLiteral("depth to front %1, was %2").arg(ratio()).arg(before)));
}

QTEST_MAIN(tst_DrawByDrag)
#include "tst_drawbydrag.moc"
