// Objects drawn from the toolbox by a drag on a real view, as a teacher
// draws them: each takes the size of the drag, at Qt's scale factor 1 and 2
// (the CTest run ending in _x2).
#include "viewtestutil.h"

#include "document/commanddialogs.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "properties/propertyrotate.h"
#include "resources/coreresources.h"
#include "solids/regularpyramid.h"

#include <QtCore/QBuffer>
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

// Answers the side-count question of a pyramid with a prepared count.
class SideCount : public CDXCommandDialogs
{
public:
    explicit SideCount(int n) : m_nCount(n) { Install(this); }
    ~SideCount() override { Install(nullptr); }
    bool Provides(Kind kind) const override { return kind == PolygonBorderCount; }
    bool RunPolygonBorderCount(int& n) override
    {
        n = m_nCount;
        return true;
    }
    int m_nCount;
};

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
    void turnedSolidDragsAsUpright_data();
    void turnedSolidDragsAsUpright();
    void prismFamilyHandles_data();
    void prismFamilyHandles();
    void boxDrawnAroundShapesUndoes_data();
    void boxDrawnAroundShapesUndoes();
    void boxCornerResizesTheWholeBox_data();
    void boxCornerResizesTheWholeBox();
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
    QTest::newRow("hexagon ring, drawn leftwards") << 4903 << QPoint(-90, 0) << 6;
    QTest::newRow("benzene ring, drawn upwards") << 4906 << QPoint(0, -90) << 6;
    QTest::newRow("triangle ring, drawn down to the left") << 4900 << QPoint(-60, 60) << 3;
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
        // The ring became its bonds, each side as long as the drag, its
        // first side along the drag, whichever way it went.
        int bonds = 0;
        bool alongDrag = false;
        for (CGeometryObject* bond : objects) {
            if (bond->GetClass() / 100 != 48)
                continue;
            ++bonds;
            const QPoint a = onView(root, bond, 0), b = onView(root, bond, 1);
            const double side = length(a, b);
            QVERIFY2(std::abs(side - dragged) <= 3, qPrintable(QStringLiteral("a side of %1 pixels").arg(side)));
            alongDrag = alongDrag || (length(a, from) <= 3 && length(b, to) <= 3)
                        || (length(b, from) <= 3 && length(a, to) <= 3);
        }
        QCOMPARE(bonds, sides);
        QVERIFY2(alongDrag, "a side runs from the press to the release");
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

void tst_DrawByDrag::turnedSolidDragsAsUpright_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sides"); // answered to the side-count question; 0 for none
    QTest::addColumn<int>("point"); // the defining point under the dragged handle
    QTest::addColumn<QPoint>("drag"); // view pixels, in the upright body's frame
    QTest::newRow("cube, front corner") << 800 << 0 << 2 << QPoint(30, 30);
    QTest::newRow("cuboid, front corner") << 801 << 0 << 2 << QPoint(30, 20);
    QTest::newRow("cuboid, depth point") << 801 << 0 << 4 << QPoint(-20, 25);
    QTest::newRow("square pyramid, base handle") << 821 << 4 << 1 << QPoint(30, 0);
    QTest::newRow("hexagonal pyramid, apex") << 821 << 6 << 3 << QPoint(0, -30);
    QTest::newRow("tetrahedron, back vertex") << 822 << 0 << 1 << QPoint(30, 0);
    QTest::newRow("tetrahedron, front vertex to the right") << 822 << 0 << 2 << QPoint(40, 0);
    QTest::newRow("cap, pole") << 841 << 0 << 1 << QPoint(10, -25);
    QTest::newRow("cap, base centre") << 841 << 0 << 2 << QPoint(0, 20);
    QTest::newRow("cap, near point of the base") << 841 << 0 << 3 << QPoint(0, -15);
}

// Two solids drawn from the toolbox, one of them turned on its rotation page
// by 30 degrees, each resized by the same handle drag (turned with the
// body): both keep the same shape, so the distances between their defining
// points agree.
void tst_DrawByDrag::turnedSolidDragsAsUpright()
{
    QFETCH(int, id);
    QFETCH(int, sides);
    QFETCH(int, point);
    QFETCH(QPoint, drag);
    SideCount count(sides);
    HostForm form(QSize(900, 700));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    const auto draw = [&](QPoint from) -> CGeometryObject* {
        const QVector<CGeometryObject*> before = floating(form.text());
        root->OnDrawObject(unsigned(id));
        dragOnView(form.view, from, from + QPoint(150, 150));
        for (CGeometryObject* object : floating(form.text()))
            if (!before.contains(object) && object->GetClass() == id)
                return object;
        return nullptr;
    };
    CGeometryObject* upright = draw(QPoint(80, 150));
    CGeometryObject* turned = draw(QPoint(480, 150));
    QVERIFY(upright && turned);
    CPropertyRotate page(nullptr);
    page.m_dAngle = 30;
    QVector<CObjectPropertySheet*> pages;
    QStringList titles;
    turned->CreatePropertyChildDialog(pages, titles);
    const int rotatePage = titles.indexOf(QStringLiteral("IDS_PROPERTY_TITLE_ROTATE"));
    qDeleteAll(pages);
    QVERIFY(rotatePage >= 0);
    QVERIFY(turned->OnSavePropertyDialogData(rotatePage, &page));
    const auto dragHandle = [&](CGeometryObject* object, QPoint by) {
        root->m_pFocusDrawObject = object;
        const QPoint at = onView(root, object, point);
        dragOnView(form.view, at, at + by);
    };
    // The drag turned as the body: the angle of its front edge on the view.
    const auto direction = [&](CGeometryObject* object) {
        const QPoint edge = onView(root, object, 1) - onView(root, object, 0);
        return std::atan2(double(edge.y()), double(edge.x()));
    };
    const double a = direction(turned) - direction(upright);
    const QPoint turnedDrag(int(std::lround(drag.x() * std::cos(a) - drag.y() * std::sin(a))),
                            int(std::lround(drag.x() * std::sin(a) + drag.y() * std::cos(a))));
    const QPoint before = onView(root, upright, point);
    dragHandle(upright, drag);
    QVERIFY2(onView(root, upright, point) != before || id == 822, "the handle was dragged");
    dragHandle(turned, turnedDrag);
    const int n = upright->m_nPointCount;
    QCOMPARE(turned->m_nPointCount, n);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const double u = length(upright->m_ptPoints[i], upright->m_ptPoints[j]);
            const double t = length(turned->m_ptPoints[i], turned->m_ptPoints[j]);
            QVERIFY2(std::abs(u - t) <= std::max(80.0, u * 0.03),
                     qPrintable(QStringLiteral("points %1-%2: %3 upright, %4 turned").arg(i).arg(j).arg(u).arg(t)));
        }
    }
}

void tst_DrawByDrag::prismFamilyHandles_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("point"); // the defining point under the dragged handle
    QTest::addColumn<QPoint>("drag"); // view pixels
    QTest::addColumn<int>("height"); // point 3 below point 1 afterwards; -1: as before
    QTest::addColumn<double>("ratio"); // bottom front edge to top front edge; 0: not asked
    QTest::newRow("prism pulled flat stops at 300") << 812 << 6 << 3 << QPoint(10, -300) << 300 << 1.0;
    QTest::newRow("prism top widened: bottom under it, height kept") << 812 << 6 << 1 << QPoint(40, 15) << -1 << 1.0;
    QTest::newRow("frustum top widened: bottom stays half as large again") << 824 << 4 << 1 << QPoint(40, 0) << -1
                                                                            << 1.5;
    QTest::newRow("frustum bottom past the axis: stored right of it") << 824 << 4 << 3 << QPoint(-140, 0) << -2
                                                                       << 0.0;
    QTest::newRow("frustum bottom pulled above the top stops at 300") << 824 << 5 << 3 << QPoint(0, -300) << -3 << 0.0;
}

// Prisms and frustums drawn from the toolbox and reshaped by their handles
// on the view keep their kind.
void tst_DrawByDrag::prismFamilyHandles()
{
    QFETCH(int, id);
    QFETCH(int, sides);
    QFETCH(int, point);
    QFETCH(QPoint, drag);
    QFETCH(int, height);
    QFETCH(double, ratio);
    SideCount count(sides);
    HostForm form(QSize(900, 700));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    root->OnDrawObject(unsigned(id));
    dragOnView(form.view, QPoint(300, 250), QPoint(450, 400));
    QCOMPARE(floating(form.text()).size(), 1);
    auto* solid = dynamic_cast<CDrawObject_Geometry_Solid_Regular_Prism*>(floating(form.text()).first());
    QVERIFY(solid);
    QCOMPARE(solid->GetClass(), id);
    const QPoint* p = solid->m_ptPoints;
    const int before = p[3].y() - p[1].y();
    root->m_pFocusDrawObject = solid;
    const QPoint at = onView(root, solid, point);
    const QPoint was = at;
    dragOnView(form.view, at, at + drag);
    QVERIFY2(onView(root, solid, point) != was, "the handle was dragged");
    const int n = solid->GetSideCount();
    const QPoint t0 = solid->GetPickPoint(0, nullptr), t1 = solid->GetPickPoint(1, nullptr);
    const QPoint b0 = solid->GetPickPoint(n, nullptr), b1 = solid->GetPickPoint(n + 1, nullptr);
    QCOMPARE(p[0].y(), p[1].y());
    const QPoint m = solid->GetBaseCenterPoint(p[0], p[1]);
    if (id == 812) {
        QCOMPARE(p[3].x(), p[1].x());
        QCOMPARE(p[3].y() - p[1].y(), height < 0 ? before : height);
    } else if (height == -2) {
        QVERIFY2(p[3].x() >= m.x(), qPrintable(QStringLiteral("point 3 at %1, the axis at %2").arg(p[3].x()).arg(m.x())));
    } else if (height == -3) {
        QVERIFY2(p[3].y() >= p[1].y() + 300, qPrintable(QStringLiteral("point 3 %1 below").arg(p[3].y() - p[1].y())));
    }
    if (ratio > 0) {
        const double r = double(b1.x() - b0.x()) / (t1.x() - t0.x());
        QVERIFY2(std::abs(r - ratio) < 0.03, qPrintable(QStringLiteral("bottom to top %1").arg(r)));
    }
}

namespace {

// The rectangles (class 100) in front of an area's text.
QVector<CGeometryObject*> rectangles(CDXTypesetArea* text)
{
    QVector<CGeometryObject*> out = floating(text);
    out.erase(std::remove_if(out.begin(), out.end(), [](CGeometryObject* o) { return o->GetClass() != 100; }),
              out.end());
    return out;
}

} // namespace

void tst_DrawByDrag::boxDrawnAroundShapesUndoes_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("text box") << 997;
    QTest::newRow("table box") << 985;
    QTest::newRow("header/footer box") << 993;
}

// A box drawn around shapes takes them into its text; undoing the box gives
// them back to the page where they lay, in their order, and redo takes them
// in again.
void tst_DrawByDrag::boxDrawnAroundShapesUndoes()
{
    QFETCH(int, id);
    HostForm form(QSize(720, 520));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    CDXTypesetArea* text = form.text();
    for (const QPoint& at : {QPoint(220, 220), QPoint(300, 220)}) {
        root->OnDrawObject(100);
        dragOnView(form.view, at, at + QPoint(40, 30));
    }
    const QVector<CGeometryObject*> shapes = rectangles(text);
    QCOMPARE(shapes.size(), 2);
    const QRect first = shapes.at(0)->GetRect(), second = shapes.at(1)->GetRect();
    root->OnDrawObject(unsigned(id));
    dragOnView(form.view, QPoint(180, 180), QPoint(420, 330));
    auto* box = dynamic_cast<CGeometryObject*>(root->m_pCurTypesetArea ? root->m_pCurTypesetArea->m_pParent : nullptr);
    QVERIFY2(box && box->GetClass() == id, "the box holds the caret");
    QCOMPARE(box->GetFloatTypesetArea()->GetObjectList(0x40)->size(), 2);
    QVERIFY(rectangles(text).isEmpty());

    for (int round = 0; round < 2; ++round) {
        root->OnUndo();
        root->OnIdle();
        const QVector<CGeometryObject*> back = rectangles(text);
        QVERIFY2(back.size() == 2, "the shapes are on the page again");
        QCOMPARE(back.at(0)->GetRect(), first);
        QCOMPARE(back.at(1)->GetRect(), second);
        QCOMPARE(back.at(0)->m_pParent, static_cast<CDrawObject*>(text));
        root->OnRedo();
        root->OnIdle();
        QVERIFY(rectangles(text).isEmpty());
        CDXTypesetArea* area = nullptr;
        for (CDrawObject* o : *text->GetObjectList(box->GetTextRelation()))
            if (o->GetClass() == id)
                area = static_cast<CGeometryObject*>(o)->GetFloatTypesetArea();
        QVERIFY(area);
        QCOMPARE(area->GetObjectList(0x40)->size(), 2);
        QCOMPARE(area->GetObjectList(0x40)->at(0)->GetRect(), first);
    }
}

namespace {

// The first object of the class id in the lists of an area.
CGeometryObject* firstOfClass(CDXTypesetArea* area, int id)
{
    for (int l = 0; area && l < area->GetObjectListCount(); ++l)
        if (const QVector<CDrawObject*>* list = area->GetObjectListAt(l))
            for (CDrawObject* object : *list)
                if (object && object->GetClass() == id)
                    return dynamic_cast<CGeometryObject*>(object);
    return nullptr;
}

// Where a box stands: its rectangle, its four corners, and its area's
// place and size (which follow the box).
struct BoxPlace
{
    QRect rect;
    QVector<QPoint> corners;
    QRect area;
    bool operator==(const BoxPlace& o) const { return rect == o.rect && corners == o.corners && area == o.area; }
};

BoxPlace placeOf(CGeometryObject* box)
{
    BoxPlace place;
    place.rect = box->GetRect();
    for (int i = 0; i < 4; ++i)
        place.corners << box->m_ptPoints[i];
    if (CDXTypesetArea* area = box->GetFloatTypesetArea())
        place.area = QRect(int(area->m_nX), int(area->m_nY), int(area->m_nWidth), int(area->m_nHeight));
    return place;
}

QString describe(const BoxPlace& p)
{
    QString s = QStringLiteral("rect (%1,%2 %3x%4) corners").arg(p.rect.x()).arg(p.rect.y()).arg(p.rect.width()).arg(p.rect.height());
    for (const QPoint& c : p.corners)
        s += QStringLiteral(" (%1,%2)").arg(c.x()).arg(c.y());
    return s + QStringLiteral(" area (%1,%2 %3x%4)").arg(p.area.x()).arg(p.area.y()).arg(p.area.width()).arg(p.area.height());
}

} // namespace

void tst_DrawByDrag::boxCornerResizesTheWholeBox_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPoint>("pull"); // view pixels
    QTest::addColumn<bool>("sizedArea"); // the area takes the box's size (a table's takes its rows')
    QTest::newRow("text box, bottom right, larger") << 997 << 2 << QPoint(60, 40) << true;
    QTest::newRow("text box, top right, smaller") << 997 << 1 << QPoint(-50, 30) << true;
    QTest::newRow("graph box, top left, larger") << 990 << 0 << QPoint(-40, -30) << true;
    QTest::newRow("table box, bottom left, smaller") << 985 << 3 << QPoint(40, -50) << false;
}

// A box drawn from the toolbox and resized by one of its corner handles
// stays a rectangle: the two corners beside the dragged one follow it, the
// opposite one stays, and the area inside takes the new size. Undo puts the
// whole box back, redo sizes it again, and both file flavours keep it.
void tst_DrawByDrag::boxCornerResizesTheWholeBox()
{
    QFETCH(int, id);
    QFETCH(int, corner);
    QFETCH(QPoint, pull);
    QFETCH(bool, sizedArea);
    HostForm form(QSize(720, 520));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CDXDraTypesetArea* root = form.root();
    CDXTypesetArea* text = form.text();
    root->OnDrawObject(unsigned(id));
    dragOnView(form.view, QPoint(180, 160), QPoint(420, 380));
    CGeometryObject* box = firstOfClass(text, id);
    QVERIFY(box);
    const BoxPlace before = placeOf(box);
    const QPoint opposite = before.rect.topLeft() + box->m_ptPoints[corner ^ 2];
    const QPoint handle = onView(root, box, corner);
    QTest::mouseClick(form.view, Qt::LeftButton, Qt::NoModifier, handle);
    QCOMPARE(root->m_pFocusDrawObject, static_cast<CDrawObject*>(box));
    dragOnView(form.view, handle, handle + pull);
    root->OnIdle();

    const BoxPlace after = placeOf(box);
    const QVector<QPoint>& p = after.corners;
    QVERIFY2(p[0].y() == p[1].y() && p[1].x() == p[2].x() && p[2].y() == p[3].y() && p[3].x() == p[0].x(),
             qPrintable(describe(after)));
    QCOMPARE(after.rect.topLeft() + box->m_ptPoints[corner ^ 2], opposite);
    const QPoint moved = root->PixelToMM(pull);
    const QPoint grown = QPoint(corner == 1 || corner == 2 ? moved.x() : -moved.x(),
                                corner >= 2 ? moved.y() : -moved.y());
    QVERIFY2(qAbs(after.rect.width() - before.rect.width() - grown.x()) < 80
                 && qAbs(after.rect.height() - before.rect.height() - grown.y()) < 80,
             qPrintable(describe(before) + QStringLiteral(" -> ") + describe(after)));
    // The area keeps its place inside the box and takes the box's new size.
    QCOMPARE(after.area.topLeft() - after.rect.topLeft(), before.area.topLeft() - before.rect.topLeft());
    if (sizedArea)
        QCOMPARE(after.rect.size() - after.area.size(), before.rect.size() - before.area.size());

    for (int round = 0; round < 2; ++round) {
        root->LoseFocus();
        root->OnUndo();
        root->OnIdle();
        QVERIFY2(placeOf(box) == before, qPrintable(describe(placeOf(box))));
        root->OnRedo();
        root->OnIdle();
        QVERIFY2(placeOf(box) == after, qPrintable(describe(placeOf(box))));
    }

    for (bool windows : {false, true}) {
        const CDXFlavourScope flavour(windows);
        QBuffer out;
        QVERIFY(out.open(QIODevice::WriteOnly) && root->SaveFile(&out));
        CDXDraTypesetArea back;
        QBuffer in(&out.buffer());
        QVERIFY(in.open(QIODevice::ReadOnly) && back.LoadFile(&in));
        CGeometryObject* reopened = firstOfClass(back.GetRootTextArea(), id);
        QVERIFY2(reopened, windows ? "Windows-compatible flavour" : "native flavour");
        QCOMPARE(placeOf(reopened).corners, after.corners);
        QCOMPARE(placeOf(reopened).rect.size(), after.rect.size());
    }
}

QTEST_MAIN(tst_DrawByDrag)
#include "tst_drawbydrag.moc"
