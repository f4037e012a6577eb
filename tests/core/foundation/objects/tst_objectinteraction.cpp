/*
 * Drives geometry shapes, the groups that bind them and the root that handles drags through Qt
 * Test, comparing coordinates, hit codes and saved bytes with values worked out by hand. init
 * builds a new root and area for a test row and cleanup takes them down again. The test bodies
 * place shapes with addShape, bind them with joinedGroup where a group must exist beforehand, then
 * press, move and release in pixels on the root or call shape methods directly. Drag type and
 * rotation angle are static in CGeometryObject, so they outlive a test's objects and init has to
 * reset them.
 */
#include "geometrytestutil.h"

#include "document/dratypesetarea.h"
#include "foundation/deriveclassinfo.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometrycombo.h"

#include <QtTest>

#include <memory>

// Document units chosen so that pixels at zoom 1 are whole: 635 is 18 px.
constexpr int kUnit = 635;

// Qt Test runs the private slots as tests and takes the rows for a slot X from the slot X_data.
// init and cleanup are the exception: they run around every row, so rows share no shapes. The
// helpers sit under plain private, which keeps them from being run as tests.
class tst_ObjectInteraction : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragTagSquares_data();
    void dragTagSquares();
    void rotationArm_data();
    void rotationArm();
    void frameResizeKeepsMinimum_data();
    void frameResizeKeepsMinimum();
    void newObjectSize_data();
    void newObjectSize();
    void newObjectWithoutWidth();
    void turnAndTurnBack();
    void lineEndSnapsOntoCorner();
    void movingContainerMovesJoinedEnd();
    void groupsMerge();
    void deletingParentDeletesConstructions();
    void cyclesDoNotRecurse();
    void groupRecordRoundTrip_data();
    void groupRecordRoundTrip();
    void groupFrameAndHitTest();
    void deriveClassInfo();
    void deriveParentValid_data();
    void deriveParentValid();

private:
    CTestShape* addShape(int id, CTestShape::Role role, int x, int y, const QVector<QPoint>& points);
    int groupsInFront() const;
    CGeometryCombo* joinedGroup(CTestShape* container, CTestShape* actor, short containerPoint, short actorPoint);

    // The area keeps a raw pointer to the root. With the root declared first, destruction in
    // reverse order releases the area before the object it points to.
    std::unique_ptr<CDXDraTypesetArea> m_root;
    std::unique_ptr<CTestArea> m_area;
    // Owns the shapes made by addShape. The area's lists merely refer to them, so a shape that a
    // test takes out of the area can still be read afterwards and is freed in cleanup.
    QVector<CGeometryObject*> m_owned;
};

void tst_ObjectInteraction::init()
{
    // This global and the static members set below survive from one test to the next. Without the
    // reset a row would start with the drag type, angle or modes left by the row before.
    g_bMissingHigherInfo = false;
    m_root.reset(new CDXDraTypesetArea);
    // No page gap and an area at (0, 0) make a shape's position in the area equal to its position
    // in the document. The tests can then turn units into pixels with the factor 18 / 635 alone.
    // The page is far larger than the positions at which shapes are placed.
    m_root->m_nPageGap = 0;
    m_root->m_nPageHeight = 100000;
    m_root->m_nPageWidth = 100000;
    m_area.reset(new CTestArea);
    m_area->m_nX = m_area->m_nY = 0;
    m_area->m_pParent = m_root.get();
    CDXDraTypesetArea::m_bDrawObjectHotJoinMode = true;
    CDXDraTypesetArea::m_bDrawObjectKeyPointMode = true;
    // -1 is the idle value: newObjectSize expects it again once a drag has ended.
    CGeometryObject::m_nDragType = -1;
    CGeometryObject::m_dblRotatingRadian = 0;
}

void tst_ObjectInteraction::cleanup()
{
    // Groups first: they name the shapes.
    QVector<CDrawObject*> all = m_area->m_front + m_area->m_behind;
    // The loop walks a joined copy of both lists, so a change to the area's own lists during a
    // deletion cannot upset it. Groups are not in m_owned, which makes this the place where those
    // still in the area are freed.
    for (CDrawObject* object : all) {
        if (dynamic_cast<CGeometryCombo*>(object))
            delete object;
    }
    // The root's pointer to a temporary group is cleared before the shapes and the root itself go
    // away.
    m_root->m_pTempCombo = nullptr;
    qDeleteAll(m_owned);
    m_owned.clear();
    m_area.reset();
    m_root.reset();
}

// Builds a shape at (x, y) with points relative to that position, so a point's document position
// is the rectangle's top left plus m_ptPoints[i]. The shape enters the area's front list, where
// the code under test finds it, and m_owned, which frees it. Tests must not delete it themselves.
CTestShape* tst_ObjectInteraction::addShape(int id, CTestShape::Role role, int x, int y, const QVector<QPoint>& points)
{
    auto* shape = new CTestShape(id, quint16(points.size()), 1, 1, role);
    shape->place(x, y, points);
    shape->m_byTextRelation = 0x40;
    shape->m_pParent = m_area.get();
    m_area->m_front.append(shape);
    m_owned.append(shape);
    return shape;
}

int tst_ObjectInteraction::groupsInFront() const
{
    int n = 0;
    // The comparison gives a bool, which adds 1 for a group and 0 for any other object.
    for (CDrawObject* object : m_area->m_front)
        n += dynamic_cast<CGeometryCombo*>(object) != nullptr;
    return n;
}

// A group in the area's front list holding both shapes and one join.
CGeometryCombo* tst_ObjectInteraction::joinedGroup(CTestShape* container, CTestShape* actor, short containerPoint,
                                                   short actorPoint)
{
    // The group belongs to the area's front list and not to m_owned. cleanup finds it there, and a
    // group that a merge has taken out of the list is not deleted a second time.
    auto* group = new CGeometryCombo;
    group->m_pParent = m_area.get();
    m_area->m_front.append(group);
    group->AddMember(container);
    group->AddMember(actor);
    auto* join = new CHotJoin;
    // The container is the shape whose point leads; the actor is the shape whose point is tied to
    // it. When the container moves, the actor's point has to follow, as
    // movingContainerMovesJoinedEnd checks. The join stores point indices, not coordinates.
    join->m_pContainer = container;
    join->m_pActor = actor;
    join->m_nContainerPoint = containerPoint;
    join->m_nActorPoint = actorPoint;
    group->m_listHotJoin.append(join);
    // The frame is computed from the members, so this comes after both have been added.
    group->CalcSize();
    return group;
}

void tst_ObjectInteraction::dragTagSquares_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("code");
    // The line's end tag sits at (540, 180) px; tags are 8 x 8 px squares.
    QTest::newRow("top-left of the square") << QPoint(-4, -4) << 1;
    // An 8 pixel square around the tag covers offsets -4 to 3. (543, 183) is therefore still
    // inside, while offset 4 in the next row is already out.
    QTest::newRow("bottom-right of the square") << QPoint(3, 3) << 1;
    QTest::newRow("just right of it, past the line end") << QPoint(4, 0) << -1;
    // Both neighbours miss the tag, but the results differ: 5 px to the left the point lies on the
    // line itself and gives -2, the code for the body, whereas past the end there is nothing to
    // hit and the code is -1.
    QTest::newRow("just left of it, on the line") << QPoint(-5, 0) << -2;
    QTest::newRow("above, outside the line band") << QPoint(0, -5) << -1;
    // The line is 20 units of 18 px long, so 360 px to the left of the end tag is the start tag at
    // (180, 180), which answers with its point index 0.
    QTest::newRow("start tag") << QPoint(-360, 0) << 0;
}

void tst_ObjectInteraction::dragTagSquares()
{
    QFETCH(QPoint, offset);
    QFETCH(int, code);
    // The line starts at 10 * 635 units, which is 180 px, and ends at 30 * 635, which is 540 px.
    CTestShape* line = addShape(130, CTestShape::Line, 10 * kUnit, 10 * kUnit, {QPoint(0, 0), QPoint(20 * kUnit, 0)});
    m_root->m_pFocusDrawObject = line;
    QCOMPARE(line->IsPtInDragTag(QPoint(540, 180) + offset), code);
}

void tst_ObjectInteraction::rotationArm_data()
{
    QTest::addColumn<bool>("rotateMode");
    QTest::addColumn<double>("radian");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("onArm");
    // The sensitive strip runs from 35 to 55 px away from the rotation centre, both ends included,
    // and reaches 5 px to either side. The rows test the last pixel inside and the first one
    // outside.
    QTest::newRow("35 px along") << true << 0.0 << QPoint(35, 0) << true;
    QTest::newRow("55 px along") << true << 0.0 << QPoint(55, 0) << true;
    QTest::newRow("34 px along") << true << 0.0 << QPoint(34, 0) << false;
    QTest::newRow("56 px along") << true << 0.0 << QPoint(56, 0) << false;
    QTest::newRow("5 px beside") << true << 0.0 << QPoint(45, 5) << true;
    QTest::newRow("6 px beside") << true << 0.0 << QPoint(45, -6) << false;
    QTest::newRow("rotate mode off") << false << 0.0 << QPoint(45, 0) << false;
    // Angles grow counter-clockwise while device y grows downwards, so a quarter turn puts the arm
    // at negative y.
    QTest::newRow("arm pointing up") << true << M_PI / 2 << QPoint(0, -45) << true;
    QTest::newRow("arm up, point on the right") << true << M_PI / 2 << QPoint(45, 0) << false;
}

void tst_ObjectInteraction::rotationArm()
{
    QFETCH(bool, rotateMode);
    QFETCH(double, radian);
    QFETCH(QPoint, offset);
    QFETCH(bool, onArm);
    // The shape stands at (720, 720) px, well away from the arm around (180, 180), so its own tags
    // and body cannot affect the answer.
    CTestShape* shape = addShape(100, CTestShape::Plain, 40 * kUnit, 40 * kUnit, {QPoint(0, 0), QPoint(kUnit, kUnit)});
    m_root->m_pFocusDrawObject = shape;
    m_root->m_bRotateMode = rotateMode;
    CGeometryObject::m_ptRotateCenter = QPoint(10 * kUnit, 10 * kUnit); // (180, 180) px
    CGeometryObject::m_dblRotatingRadian = radian;
    // Comparing with -3 first turns the code into a yes or no. Rows off the arm accept whatever
    // other code is returned.
    QCOMPARE(shape->IsPtInDragTag(QPoint(180, 180) + offset) == -3, onArm);
}

void tst_ObjectInteraction::frameResizeKeepsMinimum_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Frame 4000 x 2000 (inclusive edges 4000 and 2000 apart).
    // Points scale by (new width / 4001), truncated.
    QTest::newRow("bottom-right corner pushed far up-left") << 2 << QPoint(-100000, -100000) << 300 << 150;
    // Corners keep the proportions, and the minimum of 300 applies to the width: the height
    // follows as 300 * 2000 / 4000 = 150, so a corner drag may leave a height below 300.
    QTest::newRow("top-left corner pushed far down-right") << 0 << QPoint(100000, 100000) << 300 << 150;
    // The new width is 4001 + 4001 = 8002, a factor of 2, which gives 8000 x 4000 although the
    // vertical movement is 0.
    QTest::newRow("corner: only the horizontal movement counts") << 2 << QPoint(4001, 0) << 8000 << 4000;
    // An edge changes one dimension alone. The height stops at the minimum of 300 and the width
    // stays 4000.
    QTest::newRow("bottom edge pushed up") << 6 << QPoint(0, -100000) << 4000 << 300;
    // 4000 * 5001 / 4001 is 4999.75, and truncation makes it 4999, not the 5000 one might expect
    // from a pull of 1000.
    QTest::newRow("right edge pulled out") << 5 << QPoint(1000, 0) << 4999 << 2000;
    QTest::newRow("not a frame handle") << 8 << QPoint(1000, 1000) << 4000 << 2000;
}

void tst_ObjectInteraction::frameResizeKeepsMinimum()
{
    QFETCH(int, handle);
    QFETCH(QPoint, drag);
    QFETCH(int, width);
    QFETCH(int, height);
    auto* group = new CGeometryCombo(4, 4000, 2000);
    group->m_nAnchorLine = -1;
    group->m_nX = group->m_nY = 5000;
    group->m_nWidth = 4001;
    group->m_nHeight = 2001;
    group->m_pParent = m_area.get();
    m_area->m_front.append(group);
    // Runs after position and size are set and before the drag, as the preparation for
    // ChangingSize.
    group->InitPt1();
    CGeometryObject::m_nDragType = handle;
    group->ChangingSize(drag.x(), drag.y());
    // ChangingSize is judged by the change rectangle. QRect's right() and left() are inclusive, so
    // their difference is the distance between the edges, one less than width().
    const QRect r = group->GetChangeRect();
    QCOMPARE(r.right() - r.left(), width);
    QCOMPARE(r.bottom() - r.top(), height);
    QVERIFY(r.right() - r.left() >= 300);
}

void tst_ObjectInteraction::newObjectSize_data()
{
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("minSize");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // A release within a few pixels of the press counts as a click, and the object takes its
    // preset 4000 x 2000. The next row shows that this holds without the minimum flag and for
    // movement up and to the left as well.
    QTest::newRow("click: default size") << QPoint(3, 4) << true << 4000 << 2000;
    QTest::newRow("click left-up: default size") << QPoint(-4, -4) << false << 4000 << 2000;
    // A drag up and to the left leaves no positive extent, so both sides fall back to 300. Unlike
    // a corner drag on a group frame, this does not keep the 2:1 proportion.
    QTest::newRow("drag up-left with a minimum") << QPoint(-100, -100) << true << 300 << 300;
    // 36 px * 635 / 18 = 1270 units and 18 px give 635, both above the minimum and used as they
    // are.
    QTest::newRow("drag down-right") << QPoint(36, 18) << true << 1270 << 635;
}

void tst_ObjectInteraction::newObjectSize()
{
    QFETCH(QPoint, release);
    QFETCH(bool, minSize);
    QFETCH(int, width);
    QFETCH(int, height);
    CTestShape* shape = addShape(100, CTestShape::Plain, 10 * kUnit, 10 * kUnit,
                                 {QPoint(0, 0), QPoint(4000, 0), QPoint(4000, 2000), QPoint(0, 2000)});
    shape->m_bInitMinSize = minSize;
    shape->m_nWidth = 4000;
    shape->m_nHeight = 2000;
    // With an object waiting to be inserted, the press starts a sizing drag, type -4, in place of
    // a hit test on existing shapes.
    m_root->m_pInsertDrawObject = shape;
    const QPoint press(180, 180);
    m_root->BeginObjectDrag(press);
    QCOMPARE(CGeometryObject::m_nDragType, -4);
    // The halfway move must leave no trace: the expected sizes follow from the press and release
    // points alone.
    m_root->MoveObjectDrag(press + release / 2);
    m_root->EndObjectDrag(press + release);
    QCOMPARE(CGeometryObject::m_nDragType, -1);
    // The root has to let go of the pending object when the drag ends, otherwise the next press
    // would size the same object again.
    QVERIFY(!m_root->m_pInsertDrawObject);
    QCOMPARE(shape->m_ptPoints[2].x() - shape->m_ptPoints[0].x(), width);
    QCOMPARE(shape->m_ptPoints[2].y() - shape->m_ptPoints[0].y(), height);
    // Holds for the drag up and to the left too: the object stays with its top left corner at the
    // press point, (180, 180) px.
    QCOMPARE(shape->GetRect().topLeft(), QPoint(10 * kUnit, 10 * kUnit));
}

void tst_ObjectInteraction::newObjectWithoutWidth()
{
    // A vertical hook is 0 wide: it scales by its height alone.
    CTestShape* hook = addShape(3116, CTestShape::Line, 10 * kUnit, 10 * kUnit, {QPoint(0, 0), QPoint(0, 800)});
    // A scale factor for x would divide by this 0. The x coordinates must therefore stay as they
    // are, while y scales by 635 / 800 and takes the second point from 800 to 635.
    hook->m_nWidth = 0;
    hook->m_nHeight = 800;
    m_root->m_pInsertDrawObject = hook;
    m_root->BeginObjectDrag(QPoint(180, 180));
    m_root->EndObjectDrag(QPoint(180 + 36, 180 + 18)); // 1270 x 635
    QCOMPARE(hook->m_ptPoints[0], QPoint(0, 0));
    QCOMPARE(hook->m_ptPoints[1], QPoint(0, 635));
    // The stored width counts both edges, so a shape whose points share one x is 1 wide, not 0.
    QCOMPARE(hook->m_nWidth, 1);
}

void tst_ObjectInteraction::turnAndTurnBack()
{
    CTestShape* shape = addShape(100, CTestShape::Plain, 20 * kUnit, 20 * kUnit,
                                 {QPoint(0, 0), QPoint(8 * kUnit, 0), QPoint(8 * kUnit, 4 * kUnit), QPoint(0, 4 * kUnit)});
    const QPoint origin = shape->GetRect().topLeft();
    // Document positions are kept, not relative points, because turning changes the shape's
    // rectangle and with it the origin of the points.
    QVector<QPoint> start;
    for (int i = 0; i < 4; ++i)
        start.append(origin + shape->m_ptPoints[i]);
    m_root->m_pFocusDrawObject = shape;
    m_root->m_bRotateMode = 1;
    // Does one complete turn by the arm. The centre and angle are taken from the shape anew, since
    // the press is recognised as type -3 only if the arm lies under it. The arm then points to the
    // right both times, so the target offset alone sets the turn. A failed QCOMPARE in here leaves
    // the lambda, not the test.
    auto turn = [&](QPoint to) {
        CGeometryObject::m_dblRotatingRadian = shape->GetRotateInfo(CGeometryObject::m_ptRotateCenter);
        // The centre is in document units but the mouse positions are in pixels.
        const QPoint c = m_root->LogicCoordToDeviceCoord(CGeometryObject::m_ptRotateCenter);
        m_root->BeginObjectDrag(c + QPoint(45, 0));
        QCOMPARE(CGeometryObject::m_nDragType, -3);
        m_root->MoveObjectDrag(c + to);
        m_root->EndObjectDrag(c + to);
    };
    turn(QPoint(0, -45)); // a quarter turn counter-clockwise
    const QPoint turned = shape->GetRect().topLeft() + shape->m_ptPoints[0];
    // The first corner, 2540 left of and 1270 above the centre (15240, 13970), goes below it.
    QVERIFY2(qAbs(turned.x() - 22 * kUnit) <= 1 && qAbs(turned.y() - 26 * kUnit) <= 1,
             qPrintable(QStringLiteral("(%1, %2)").arg(turned.x()).arg(turned.y())));
    // A quarter turn swaps the sides, 8 x 4 units becoming 4 x 8, plus 1 for the inclusive edge.
    // The tolerance of 1 allows for rounding to whole units.
    QVERIFY(qAbs(shape->m_nWidth - (4 * kUnit + 1)) <= 1 && qAbs(shape->m_nHeight - (8 * kUnit + 1)) <= 1);
    turn(QPoint(0, 45)); // three quarters more: back where it started
    for (int i = 0; i < 4; ++i) {
        const QPoint p = shape->GetRect().topLeft() + shape->m_ptPoints[i];
        // Two turns round twice, hence the wider tolerance, with the x and y deviations added
        // together.
        QVERIFY2((p - start[i]).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("point %1 at (%2, %3)").arg(i).arg(p.x()).arg(p.y())));
    }
}

void tst_ObjectInteraction::lineEndSnapsOntoCorner()
{
    CTestShape* triangle = addShape(110, CTestShape::Triangle, 20 * kUnit, 20 * kUnit,
                                    {QPoint(0, 0), QPoint(20 * kUnit, 0), QPoint(0, 20 * kUnit)});
    CTestShape* line = addShape(130, CTestShape::Line, 0, 0, {QPoint(0, 0), QPoint(10 * kUnit, 10 * kUnit)});
    m_root->m_pFocusDrawObject = line;
    // Press on the line's end tag (180, 180); release 3 and 2 px off the
    // triangle's second corner (720, 360).
    m_root->BeginObjectDrag(QPoint(180, 180));
    // The press hit the tag of point 1, so the drag moves that end and not the whole line.
    QCOMPARE(CGeometryObject::m_nDragType, 1);
    m_root->EndObjectDrag(QPoint(723, 362));
    const QPoint corner = triangle->GetRect().topLeft() + triangle->m_ptPoints[1];
    // Exact equality is what proves the snap: 3 px off would leave the end about 106 units away
    // from the corner. The next check makes sure the other end stayed put.
    QCOMPARE(line->GetRect().topLeft() + line->m_ptPoints[1], corner);
    QCOMPARE(line->GetRect().topLeft() + line->m_ptPoints[0], QPoint(0, 0));
    // Neither shape had a group before, so the snap itself must have made one, put it in the front
    // list and entered both shapes as members.
    QCOMPARE(groupsInFront(), 1);
    auto* group = dynamic_cast<CGeometryCombo*>(line->GetComboParent());
    QVERIFY(group);
    QCOMPARE(group, dynamic_cast<CGeometryCombo*>(triangle->GetComboParent()));
    QCOMPARE(group->Members().size(), 2);
    QCOMPARE(group->m_listHotJoin.size(), 1);
    const CHotJoin* join = group->m_listHotJoin.first();
    QCOMPARE(join->m_pContainer, static_cast<CGeometryObject*>(triangle));
    QCOMPARE(join->m_pActor, static_cast<CGeometryObject*>(line));
    QCOMPARE(join->m_nContainerPoint, short(1));
    QCOMPARE(join->m_nActorPoint, short(1));
    // The group is now a lasting one, so the root must no longer hold it as temporary.
    QVERIFY(!m_root->m_pTempCombo);

    // The same snap again adds no second join.
    line->AddHotJoin(triangle, 1, 1);
    QCOMPARE(group->m_listHotJoin.size(), 1);

    // The joined end rests on a corner that cannot follow it: it is locked.
    m_root->m_pFocusDrawObject = line;
    QVERIFY(line->IsJoinActorLocked(1));
    QVERIFY(!line->IsJoinActorLocked(0));
    QVERIFY(!line->IsCanBeMoved());
    // The joined end gives -1 even with the pointer exactly on it, so a press there cannot start a
    // drag. The free end keeps its tag.
    QCOMPARE(line->IsPtInDragTag(QPoint(720, 360)), -1);
    QCOMPARE(line->IsPtInDragTag(QPoint(0, 0)), 0);
    // Both flags start as true, so the false expected for the free end shows that the call writes
    // every entry and does not merely set the locked ones.
    bool flags[2] = {true, true};
    int count = 0;
    QVERIFY(line->IsDragTagLocked(flags, &count));
    QCOMPARE(count, 1);
    QVERIFY(!flags[0] && flags[1]);
}

void tst_ObjectInteraction::movingContainerMovesJoinedEnd()
{
    CTestShape* triangle = addShape(110, CTestShape::Triangle, 20 * kUnit, 20 * kUnit,
                                    {QPoint(0, 0), QPoint(20 * kUnit, 0), QPoint(0, 20 * kUnit)});
    CTestShape* line = addShape(130, CTestShape::Line, 0, 0, {QPoint(0, 0), QPoint(40 * kUnit, 20 * kUnit)});
    CGeometryCombo* group = joinedGroup(triangle, line, 1, 1);
    m_root->m_pFocusDrawObject = triangle;
    // (396, 396) px lies 36 px inside both legs of the triangle and away from its corner tags,
    // which makes the press a move of the whole shape, type -2.
    const QPoint inside(20 * 18 + 36, 20 * 18 + 36);
    m_root->BeginObjectDrag(inside);
    QCOMPARE(CGeometryObject::m_nDragType, -2);
    m_root->EndObjectDrag(inside + QPoint(36, 18));
    // 36 x 18 px is 2 x 1 units, from (20, 20) to (22, 21).
    QCOMPARE(triangle->GetRect().topLeft(), QPoint(22 * kUnit, 21 * kUnit));
    const QPoint corner = triangle->GetRect().topLeft() + triangle->m_ptPoints[1];
    QCOMPARE(line->GetRect().topLeft() + line->m_ptPoints[1], corner);
    // Just the joined end follows the triangle. The line is stretched, not shifted, so its free
    // end stays at the origin.
    QCOMPARE(line->GetRect().topLeft() + line->m_ptPoints[0], QPoint(0, 0));
    // The frame follows with its margin.
    const QRect u = triangle->GetRegionRect().united(line->GetRegionRect());
    // The margin is 250 on each side, and the 1 turns the inclusive edge distance into a width.
    QCOMPARE(group->m_nWidth, u.right() - u.left() + 501);
    QCOMPARE(group->m_nHeight, u.bottom() - u.top() + 501);
}

void tst_ObjectInteraction::groupsMerge()
{
    CTestShape* tri1 = addShape(110, CTestShape::Triangle, 0, 0, {QPoint(0, 0), QPoint(3000, 0), QPoint(0, 3000)});
    CTestShape* line1 = addShape(130, CTestShape::Line, 0, 0, {QPoint(0, 0), QPoint(3000, 3000)});
    CTestShape* tri2 = addShape(110, CTestShape::Triangle, 9000, 0, {QPoint(0, 0), QPoint(3000, 0), QPoint(0, 3000)});
    CTestShape* line2 = addShape(130, CTestShape::Line, 9000, 0, {QPoint(0, 0), QPoint(3000, 3000)});
    CGeometryCombo* g1 = joinedGroup(tri1, line1, 0, 0);
    CGeometryCombo* g2 = joinedGroup(tri2, line2, 0, 1);
    QCOMPARE(groupsInFront(), 2);
    // Both shapes already sit in different groups, so the new join forces a merge: 2 + 2 members
    // and 1 + 1 + 1 joins end up in g1, the group of the shape passed in.
    line2->AddHotJoin(tri1, 2, 0);
    QCOMPARE(groupsInFront(), 1);
    QVERIFY(m_area->m_front.contains(g1));
    QCOMPARE(g1->Members().size(), 4);
    QCOMPARE(g1->m_listHotJoin.size(), 3);
    for (CTestShape* shape : {tri1, line1, tri2, line2}) {
        QCOMPARE(shape->GetComboParent(), static_cast<CGeometryObject*>(g1));
        // A group is also entered among its members' parents. Exactly one entry for each shape
        // shows that members already in g1 are not linked again.
        QCOMPARE(shape->m_arrDeriveParent.count(g1), 1);
    }
    Q_UNUSED(g2); // released by the merge
}

void tst_ObjectInteraction::deletingParentDeletesConstructions()
{
    CTestShape* triangle = addShape(110, CTestShape::Triangle, 0, 0, {QPoint(0, 0), QPoint(3000, 0), QPoint(0, 3000)});
    CTestShape* line = addShape(130, CTestShape::Line, 0, 0, {QPoint(0, 0), QPoint(3000, 0)});
    CTestShape* median = addShape(403, CTestShape::Line, 0, 0, {QPoint(0, 0), QPoint(1500, 1500)});
    CTestShape* onMedian = addShape(308, CTestShape::Point, 0, 0, {QPoint(0, 0), QPoint(50, 50)});
    // The chain is triangle, median, point on the median, so deletion has to reach a construction
    // of a construction. The line has no such link to the triangle: it is merely joined, and has
    // to survive.
    QVERIFY(median->AddDeriveParent(triangle));
    QVERIFY(onMedian->AddDeriveParent(median));
    CGeometryCombo* group = joinedGroup(triangle, line, 1, 1);
    // Deleting takes the objects out of the area without freeing them, which is why the pointers
    // can still be used below.
    QVERIFY(triangle->OnDeleteObject());
    for (CTestShape* gone : {triangle, median, onMedian})
        QVERIFY(!m_area->m_front.contains(gone));
    QVERIFY(m_area->m_front.contains(line));
    QVERIFY(group->m_listHotJoin.isEmpty());
    QVERIFY(!group->Members().contains(triangle));
    QVERIFY(triangle->m_arrDeriveChild.isEmpty());
    QVERIFY(median->m_arrDeriveChild.isEmpty());
}

void tst_ObjectInteraction::cyclesDoNotRecurse()
{
    // Links made past the checks (as a corrupt document could) still end.
    CTestShape* a = addShape(130, CTestShape::Line, 0, 0, {QPoint(0, 0), QPoint(100, 0)});
    CTestShape* b = addShape(301, CTestShape::Line, 0, 0, {QPoint(0, 0), QPoint(100, 0)});
    // Each shape is made both parent and child of the other, by writing to the arrays directly and
    // not through AddDeriveParent.
    a->m_arrDeriveChild.append(b);
    b->m_arrDeriveParent.append(a);
    b->m_arrDeriveChild.append(a);
    a->m_arrDeriveParent.append(b);
    QVERIFY(a->IsDeriveChild(b));
    // Following the links from a leads by way of b back to a, so a counts as its own descendant
    // here.
    QVERIFY(a->IsDeriveChild(a));
    m_root->m_pFocusDrawObject = b;
    QVERIFY(a->IsFocusParent());
    QVector<CGeometryObject*> related;
    a->GetPosRelObject(related);
    // The search must leave out its starting object even though the cycle leads back to it.
    QVERIFY(!related.contains(a));
    QVector<CGeometryObject*> all;
    // Nothing is checked about this result or the move below: what matters is that the calls
    // return.
    a->GetAllChildren(all);
    CGeometryObject::m_nDragType = -2;
    a->ChangingRelatePos(10, 10);
    a->OnDeleteObject();
    QVERIFY(!m_area->m_front.contains(a) && !m_area->m_front.contains(b));
}

void tst_ObjectInteraction::groupRecordRoundTrip_data()
{
    QTest::addColumn<int>("joins");
    QTest::addColumn<bool>("foreignJoin");
    QTest::newRow("no joins: no block") << 0 << false;
    QTest::newRow("one join") << 1 << false;
    QTest::newRow("only a join naming a non-member") << 0 << true;
}

void tst_ObjectInteraction::groupRecordRoundTrip()
{
    QFETCH(int, joins);
    QFETCH(bool, foreignJoin);
    CTestShape* tri = addShape(110, CTestShape::Triangle, 0, 0, {QPoint(0, 0), QPoint(3000, 0), QPoint(0, 3000)});
    CTestShape* line = addShape(130, CTestShape::Line, 0, 0, {QPoint(0, 0), QPoint(3000, 0)});
    // Declared before the group so that it is destroyed after it: the group's join may still point
    // to this shape.
    CTestShape outsider(130, 2, 1, 1);
    CGeometryCombo group;
    group.AddMember(tri);
    group.AddMember(line);
    for (int i = 0; i < joins; ++i) {
        auto* join = new CHotJoin;
        join->m_pContainer = tri;
        join->m_pActor = line;
        join->m_nContainerPoint = 2;
        join->m_nActorPoint = 1;
        group.m_listHotJoin.append(join);
    }
    if (foreignJoin) {
        auto* join = new CHotJoin;
        join->m_pContainer = tri;
        join->m_pActor = &outsider;
        group.m_listHotJoin.append(join);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    group.OnSaveDeriveProperty(&buffer);
    Bytes expected;
    // Without joins nothing is written. As soon as the list holds one, the block appears, even if
    // the join names a non-member and is left out.
    if (joins || foreignJoin) {
        Bytes payload;
        for (int i = 0; i < joins; ++i)
            payload.i16(0).i16(1).i16(2).i16(1);
        // Each join is four 16-bit values: container position, actor position, container point,
        // actor point. The end mark -1 cannot be mistaken for a member position. One join gives 0,
        // 1, 2, 1, -1.
        payload.i16(-1);
        expected.block(1040, payload);
    }
    QCOMPARE(buffer.data().toHex(), expected.data().toHex());

    // Read back and linked to the members by position.
    std::unique_ptr<CDrawObject> made(DXCreateDrawObject(999));
    auto* read = dynamic_cast<CGeometryCombo*>(made.get());
    QVERIFY(read);
    QCOMPARE(int(read->m_nPointCount), 4);
    const QByteArray record = writeObject(&group);
    QVERIFY(readObject(read, record));
    // The record holds positions, so members must be added in the order they had when it was
    // written, and before ResolveJoinMembers turns the positions into pointers.
    read->AddMember(tri);
    read->AddMember(line);
    read->ResolveJoinMembers();
    QCOMPARE(read->m_listHotJoin.size(), joins);
    if (joins) {
        QCOMPARE(read->m_listHotJoin[0]->m_pContainer, static_cast<CGeometryObject*>(tri));
        QCOMPARE(read->m_listHotJoin[0]->m_pActor, static_cast<CGeometryObject*>(line));
    }
    if (!foreignJoin) // an end mark alone is not written again
        QCOMPARE(writeObject(read).toHex(), record.toHex());
    // The shapes outlive these local groups, so they are unlinked while the groups still exist.
    read->RemoveMember(tri);
    read->RemoveMember(line);
    group.RemoveMember(tri);
    group.RemoveMember(line);

    // Member positions outside the list are dropped, never followed.
    CGeometryCombo bad;
    QBuffer in;
    // Eleven values: a full join naming member 7, a second set opening with -3, and three left
    // over, too few for a join. Loading keeps the first one alone.
    in.setData(Bytes().i16(0).i16(7).i16(0).i16(0).i16(-3).i16(0).i16(0).i16(0).i16(0).i16(1).i16(0).data());
    in.open(QIODevice::ReadOnly);
    QVERIFY(bad.OnLoadDeriveProperty(&in, 1040, quint32(in.size())));
    QCOMPARE(bad.m_listHotJoin.size(), 1);
    // Loading does not check positions against the member list. This step does, and since bad has
    // no members, position 7 is dropped.
    bad.ResolveJoinMembers();
    QVERIFY(bad.m_listHotJoin.isEmpty());
    // A block id other than 1040 is refused by the return value.
    QVERIFY(!bad.OnLoadDeriveProperty(&in, 1041, 0));
}

void tst_ObjectInteraction::groupFrameAndHitTest()
{
    // Two 10 mm squares 20 mm apart.
    CTestShape* a = addShape(101, CTestShape::Plain, 0, 0, {QPoint(0, 0), QPoint(1000, 1000)});
    CTestShape* b = addShape(101, CTestShape::Plain, 3000, 0, {QPoint(0, 0), QPoint(1000, 1000)});
    a->m_propLine.m_nWidth = b->m_propLine.m_nWidth = 0;
    CGeometryCombo* group = new CGeometryCombo;
    group->m_pParent = m_area.get();
    m_area->m_front.append(group);
    group->AddMember(a);
    group->AddMember(b);
    group->CalcSize();
    const QRect u = a->GetRegionRect().united(b->GetRegionRect());
    // 250 on each side of the members' joint region; the next line checks that the left side gets
    // its half.
    QCOMPARE(group->GetRect().width(), u.width() + 500);
    QCOMPARE(group->GetRect().left(), u.left() - 250);
    QVERIFY(!group->IsCanBeRotated());
    // The group can be turned once its members can, so both flags are set together.
    a->m_bTurnsInGroup = b->m_bTurnsInGroup = true;
    QVERIFY(group->IsCanBeRotated());
    // Unfocused: only the frame bands hit; focused: the whole frame.
    const QRect r = m_root->LogicCoordToDeviceCoord(group->GetRect());
    const QPoint middle = r.center();
    QVERIFY(!group->PtInRegion(middle));
    // The bands lie around the frame's edges: 3 px inside and 4 px outside still hit, 5 px either
    // way does not.
    QVERIFY(group->PtInRegion(QPoint(r.left() + 3, middle.y())));
    QVERIFY(group->PtInRegion(QPoint(r.left() - 4, middle.y())));
    QVERIFY(!group->PtInRegion(QPoint(r.left() - 5, middle.y())));
    QVERIFY(!group->PtInRegion(QPoint(r.left() + 5, middle.y())));
    m_root->m_pFocusDrawObject = group;
    QVERIFY(group->PtInRegion(middle));
}

void tst_ObjectInteraction::deriveClassInfo()
{
    // Odd starting values show whether a failed lookup leaves its outputs alone: class 411 is not
    // found and parent must still be 77.
    long parent = 77;
    char flag = 9;
    QVERIFY(!GetDeriveClassInfo(411, parent, flag));
    QCOMPARE(parent, 77L);
    QVERIFY(GetDeriveClassInfo(336, parent, flag));
    QCOMPARE(parent, -2L);
    // The cast makes the check independent of whether plain char is signed: -1 and 255 both
    // compare equal as quint8.
    QCOMPARE(quint8(flag), quint8(255));
    QVERIFY(GetDeriveClassInfo(998, parent, flag));
    QCOMPARE(parent, 1L);
    QCOMPARE(int(flag), 1);
    QCOMPARE(nDeriveClassInfoCount, 95);
    flag = 42;
    // Class 100 is accepted without a parent and leaves the flag alone, whereas 501 refuses a null
    // parent yet still fills in the flag.
    QVERIFY(CheckDeriveParentValid(100, nullptr, flag));
    QCOMPARE(int(flag), 42);
    QVERIFY(!CheckDeriveParentValid(501, nullptr, flag));
    QCOMPARE(int(flag), 1);
}

void tst_ObjectInteraction::deriveParentValid_data()
{
    QTest::addColumn<int>("classId");
    QTest::addColumn<QVector<int>>("parents");
    QTest::addColumn<bool>("grouped"); // the parents as the members of a group
    QTest::addColumn<bool>("valid");
    // The member classes expected after the check, since the check may reorder the group. An empty
    // list means the order is not compared.
    QTest::addColumn<QVector<int>>("orderAfter");
    const QVector<int> none;
    // Offers the parent directly as the selection, not wrapped in a group.
    auto single = [&](const char* name, int classId, int parent, bool valid) {
        QTest::newRow(name) << classId << QVector<int>{parent} << false << valid << none;
    };
    // Offers the parents as members of one group, even if there is just one, as the 303 row does.
    auto group = [&](const char* name, int classId, const QVector<int>& parents, bool valid,
                     const QVector<int>& order = {}) {
        QTest::newRow(name) << classId << parents << true << valid << order;
    };
    // One parent of a class or of a class built on it.
    single("401 triangle", 401, 110, true);
    single("401 equilateral triangle", 401, 111, true);
    single("401 rectangle", 401, 100, false);
    single("501 circle", 501, 121, true);
    single("501 sector", 501, 180, true);
    single("501 ellipse", 501, 122, false);
    single("310 arrow line", 310, 133, true);
    single("302 arrow head (a point)", 302, 132, true);
    group("501 a group", 501, {121, 121}, false);
    // Unbuilt solids: an object answering the class id stands for them.
    single("864 regular prism (built on the pyramid)", 864, 812, true);
    single("863 frustum of a pyramid (built on the prism)", 863, 824, true);
    single("860 frustum cone (built on the cylinder)", 860, 832, true);
    single("860 cone", 860, 831, false);
    // Line or two points.
    single("320 line", 320, 130, true);
    single("320 arrow line", 320, 133, true);
    single("320 point", 320, 120, false);
    group("320 two points, one an arrow head", 320, {120, 132}, true);
    // Members of one kind.
    group("307 two points", 307, {120, 120}, false);
    group("307 three points", 307, {120, 132, 120}, true);
    group("307 three points and a line", 307, {120, 120, 120, 130}, false);
    group("303 needs a group", 303, {120}, false);
    group("330 a line and an arrow line (straight lines)", 330, {130, 133}, true);
    group("330 a line and a rectangle", 330, {130, 100}, false);
    group("509 a circle and a sector", 509, {121, 180}, true);
    group("509 a circle and an ellipse", 509, {121, 122}, false);
    group("902 lines", 902, {130, 133, 130}, true);
    group("902 with a point", 902, {130, 120}, false);
    // Ordered pairs, swapped when reversed.
    group("312 (point, line) swapped", 312, {120, 130}, true, {130, 120});
    group("312 (arrow head, arrow line) swapped", 312, {132, 133}, true, {133, 132});
    group("312 (line, point) kept", 312, {130, 120}, true, {130, 120});
    // Two points are no point and line pair, so the group is refused and its order must stay
    // untouched.
    group("312 (point, point)", 312, {120, 120}, false, {120, 120});
    group("331 (arrow line, sector)", 331, {133, 180}, true, {133, 180});
    group("331 (circle, line) swapped", 331, {121, 130}, true, {130, 121});
    group("331 (line, rectangle)", 331, {130, 100}, false);
    group("508 (arrow line, sector) swapped", 508, {133, 180}, true, {180, 133});
    group("612 (triangle, line)", 612, {113, 130}, true, {113, 130});
    group("612 (line, square) swapped", 612, {130, 101}, true, {101, 130});
    group("612 (circle, line)", 612, {121, 130}, false);
    // Rules on the selection itself.
    single("605 square", 605, 101, true);
    single("605 ellipse", 605, 122, false);
    group("900 a circle and a sector", 900, {121, 180}, true);
    group("900 a circle and a point", 900, {121, 120}, false);
    group("900 a circle and a cuboid", 900, {121, 801}, false);
    single("988 anything", 988, 994, true);
    single("992 triangle (three pick points)", 992, 110, true);
    single("992 point", 992, 120, false);
    single("998 rectangle", 998, 100, true);
    single("998 picture", 998, 994, true);
    single("998 text box", 998, 997, false);
    single("998 floating text", 998, 989, false);
    single("998 label", 998, 998, false);
    single("998 header and footer box", 998, 993, false);
}

void tst_ObjectInteraction::deriveParentValid()
{
    QFETCH(int, classId);
    QFETCH(QVector<int>, parents);
    QFETCH(bool, grouped);
    QFETCH(bool, valid);
    QFETCH(QVector<int>, orderAfter);
    // Parents as the factory makes them; a class not built yet is stood for
    // by a plain geometry object answering its id.
    QVector<CGeometryObject*> objects;
    for (int id : parents) {
        // These objects enter neither the area nor m_owned, so they are freed at the end of this
        // function.
        CDrawObject* made = DXCreateDrawObject(id);
        auto* geometry = dynamic_cast<CGeometryObject*>(made);
        if (!geometry) {
            delete made;
            geometry = new CTestShape(id, 2, 1, 1);
        }
        objects.append(geometry);
    }
    CGeometryCombo group;
    if (grouped) {
        for (CGeometryObject* object : objects)
            group.AddMember(object);
    }
    // For ungrouped rows the group stays empty and the lone object is passed itself.
    CGeometryObject* selection = grouped ? &group : objects.first();
    char flag = 0;
    QCOMPARE(CheckDeriveParentValid(classId, selection, flag), valid);
    if (!orderAfter.isEmpty()) {
        QVector<int> order;
        for (CGeometryObject* member : group.Members())
            order.append(member->GetClass());
        QCOMPARE(order, orderAfter);
    }
    // The group is destroyed after the objects are deleted, so it has to let go of them first. For
    // ungrouped rows the call meets an empty group.
    for (CGeometryObject* object : objects)
        group.RemoveMember(object);
    qDeleteAll(objects);
}

// Supplies main and runs the slots. The class with Q_OBJECT is declared in a .cpp file, so the
// generated moc code has to be included after it.
QTEST_MAIN(tst_ObjectInteraction)
#include "tst_objectinteraction.moc"
