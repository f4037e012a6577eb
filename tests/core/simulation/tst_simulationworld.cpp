// Simulation worlds, items and the rigid-body frames: the timer protocol of
// the view, the boundary bodies, bodies against the analytic answers, and
// the world and item records (also read by decode_simulation.py).

#include "simtestutil.h"

#include "referenceimage.h"

#include "document/dxdocument.h"
#include "foundation/drawobjectfactory.h"
#include "shapes/basiccircle.h"
#include "shapes/basicline.h"
#include "shapes/basicrect.h"
#include "shapes/basictriangle.h"
#include "windows/dxconfig.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

// The gravity and time step that the expected positions are computed with; they have to agree with
// those of the world. Positive y points down the page, so falling increases y.
constexpr double kG = 10.0;
constexpr double kDt = 1.0 / 30.0;

// A rigid-body frame of the factory, without a border so that its area is
// its own rectangle.
CDrawObject_Active_PhysicsBox *newFrame(CDXParaTypesetArea &home, int id, QPoint at = QPoint(2000, 3000))
{
    // A class number that does not yield a rigid-body frame gives null here, before the members
    // are touched.
    auto *frame = dynamic_cast<CDrawObject_Active_PhysicsBox *>(DXCreateDrawObject(id));
    if (!frame)
        return nullptr;
    frame->m_propLine.m_nWidth = 0;
    return placeFrame(home, frame, at);
}

// The point given is the top left of the ball's square, not its centre. With the default diameter,
// (1200, 500) puts the centre at (1500, 800), which is (15, 8) in the world.
CDrawObject_Basic_Circle *ball(CDrawObject_Active_Box *frame, QPoint at, long diameter = 600)
{
    return drop(frame, new CDrawObject_Basic_Circle(4, diameter), at);
}

// Null both for a frame without a world and for a world of another kind.
Engine_Physics_World *worldOf(CDrawObject_Active_Box *frame)
{
    return dynamic_cast<Engine_Physics_World *>(frame->World());
}

// The half extents and centre of a box body.
QRectF boxOf(dxb2Body *body)
{
    // The cast is unchecked, so the body's first fixture must be a polygon.
    const auto *shape = static_cast<const b2PolygonShape *>(body->GetB2Body()->GetFixtureList()->GetShape());
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int i = 0; i < shape->m_count; ++i) {
        minX = std::min(minX, shape->m_vertices[i].x);
        maxX = std::max(maxX, shape->m_vertices[i].x);
        minY = std::min(minY, shape->m_vertices[i].y);
        maxY = std::max(maxY, shape->m_vertices[i].y);
    }
    // The vertices are relative to the body, and only its position is added, not its angle. The
    // result is therefore right for level bodies such as the floor and the walls, and it gives
    // their edges in world units.
    const b2Vec2 p = body->GetPosition();
    return QRectF(QPointF(p.x + minX, p.y + minY), QPointF(p.x + maxX, p.y + maxY));
}

// A frame of each kind with a rectangle, a circle and a line, all bound.
void fillFrame(CDrawObject_Active_Box *frame)
{
    // Three objects in a fixed order; the round trip test counts on the number, and the samples
    // list them in this order.
    drop(frame, new CDrawObject_Basic_Rect(4, 1000, 600), QPoint(500, 700));
    ball(frame, QPoint(1800, 900));
    drop(frame, new CDrawObject_Basic_Line(2, 1000, 0), QPoint(600, 2500));
}

struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the view still paints while it is being counted.
        return false;
    }
};

} // namespace

class tst_SimulationWorld : public QObject
{
    Q_OBJECT

private slots:
    void worldBoxAndRecord();
    void boundaryBodies_data();
    void boundaryBodies();
    void resizedFrameMovesItsBoundary_data();
    void resizedFrameMovesItsBoundary();
    void fallingBallFollowsTheFormula();
    void appliedForce_data();
    void appliedForce();
    void materialMakesStaticOrDynamic_data();
    void materialMakesStaticOrDynamic();
    void itemRecordRoundTrip();
    void framesRoundTrip_data();
    void framesRoundTrip();
    void recordsNoWorldReadsStayRaw();
    void frameDrawsItsObjectsWhereItStands();
    void runningFrameReference_data();
    void runningFrameReference();
    void timerStepsRunningWorldsOnly();
    void commandsActOnTheFocusedFrame();
    void deletedObjectsLeaveTheWorld();
};

void tst_SimulationWorld::worldBoxAndRecord()
{
    SimDoc d;
    auto *frame = newFrame(d.root, 6000);
    Engine_Physics_World *world = worldOf(frame);
    QVERIFY(world);
    // The area's rectangle is inclusive: 3001 x 4001 hundredths of a millimetre.
    QCOMPARE(world->m_pB2World->GetWorldAABB().upperBound.x, 30.01f);
    QCOMPARE(world->m_pB2World->GetWorldAABB().upperBound.y, 40.01f);
    // A new world is stopped until it is told to start.
    QCOMPARE(world->m_byStop, quint8(1));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    world->write(&out);
    QByteArray expected;
    QDataStream s(&expected, QIODevice::WriteOnly);
    // QDataStream writes big endian and, for floating point, double precision unless told
    // otherwise. Both settings are needed for the expected bytes to match.
    s.setByteOrder(QDataStream::LittleEndian);
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    // Eleven bytes in all: one byte, two four-byte floats with the width and the height, and a
    // 16-bit zero.
    s << quint8(1) << 30.01f << 40.01f << quint16(0);
    QCOMPARE(out.data(), expected);
    // A frame keeps the world it has.
    frame->CreatePhysicsWorld();
    QCOMPARE(frame->World(), static_cast<Engine_Active_World *>(world));
}

void tst_SimulationWorld::boundaryBodies_data()
{
    QTest::addColumn<int>("classId");
    QTest::addColumn<QVector<QRectF>>("boxes"); // as (left, top) - (right, bottom), world units
    // The strips are 0.2 thick and run the whole width or height of the frame. In a frame 4000
    // high the floor's middle lies 450 above the lower edge, at 35.5, which puts its faces at 35.4
    // and 35.6.
    const QRectF floor(QPointF(0, 35.4), QPointF(30, 35.6));
    const QRectF left(QPointF(3.0, 0), QPointF(3.2, 40));
    const QRectF right(QPointF(26.9, 0), QPointF(27.1, 40));
    const QRectF top(QPointF(0, 1.0), QPointF(30, 1.2));
    QTest::newRow("6000") << 6000 << QVector<QRectF>{};
    QTest::newRow("6001") << 6001 << QVector<QRectF>{floor};
    QTest::newRow("6002") << 6002 << QVector<QRectF>{floor, left, right};
    QTest::newRow("6003") << 6003 << QVector<QRectF>{floor, left, right, top};
}

void tst_SimulationWorld::boundaryBodies()
{
    QFETCH(int, classId);
    QFETCH(QVector<QRectF>, boxes);
    SimDoc d;
    auto *frame = newFrame(d.root, classId);
    // The comparison goes by index, so the order floor, left, right, top is part of what is
    // checked.
    const QVector<dxb2Body *> &bodies = frame->BoundaryBodies();
    QCOMPARE(bodies.size(), boxes.size());
    for (int i = 0; i < boxes.size(); ++i) {
        QVERIFY(bodies[i]->IsStatic());
        const QRectF got = boxOf(bodies[i]);
        const QRectF want = boxes[i];
        for (auto [g, w] : {std::pair{got.left(), want.left()}, {got.top(), want.top()}, {got.right(), want.right()},
                            {got.bottom(), want.bottom()}})
            QVERIFY2(qAbs(g - w) < 1e-5, qPrintable(QStringLiteral("box %1: %2 against %3").arg(i).arg(g).arg(w)));
    }
    // Rebuilding replaces the boundary; it does not add a second one.
    frame->CreateB2Body();
    // The world is asked for its own count, as the frame's list alone would not show old bodies
    // left behind in the world.
    QCOMPARE(worldOf(frame)->m_pB2World->GetBodyCount(), boxes.size());
}

void tst_SimulationWorld::resizedFrameMovesItsBoundary_data()
{
    QTest::addColumn<int>("classId");
    QTest::addColumn<int>("corner");
    // Corners are numbered as the frame's points are: 0 top left, 1 top right, 2 bottom right, 3
    // bottom left.
    QTest::addColumn<QPoint>("pull"); // device pixels
    QTest::newRow("6002 bottom right, larger") << 6002 << 2 << QPoint(30, 60);
    QTest::newRow("6001 bottom left, larger") << 6001 << 3 << QPoint(-30, 45);
    QTest::newRow("6003 top right, smaller") << 6003 << 1 << QPoint(-20, 25);
}

// The user pulls a corner handle of a frame: the frame stays a rectangle,
// its floor, walls and top stand at the new edges as a new frame of that
// size has them, and the world's box is the new area, so that a ball in the
// part gained falls onto the floor drawn; undo puts the boundary back.
void tst_SimulationWorld::resizedFrameMovesItsBoundary()
{
    QFETCH(int, classId);
    QFETCH(int, corner);
    QFETCH(QPoint, pull);
    SimDoc d;
    auto *frame = newFrame(d.root, classId);
    // The bodies are looked up at each call and turned into plain rectangles, because a rebuild
    // replaces them and pointers kept from before would no longer be valid.
    auto boundary = [](CDrawObject_Active_PhysicsBox *f) {
        QVector<QRectF> boxes;
        for (dxb2Body *b : f->BoundaryBodies())
            boxes << boxOf(b);
        return boxes;
    };
    const QVector<QRectF> before = boundary(frame);
    d.root.m_pFocusDrawObject = frame;
    // The mouse handlers take device pixels, so the corner is converted from document units first.
    const QPoint handle = d.root.LogicCoordToDeviceCoord(frame->GetRect().topLeft() + frame->m_ptPoints[corner]);
    d.root.OnLButtonDown(handle);
    // The drag type holds the number of the handle that was hit. Checking it makes sure that the
    // press took the corner and did not start a move of the frame.
    QCOMPARE(int(CGeometryObject::m_nDragType), corner);
    // The move arrives in two parts, as from a real mouse. The end result must depend on the whole
    // way from the press, without adding up the intermediate moves.
    d.root.OnMouseMove(handle + pull / 2);
    d.root.OnMouseMove(handle + pull);
    d.root.OnLButtonUp(handle + pull);

    // One corner is pulled in both directions, so two of its neighbours' coordinates have to
    // follow for the outline to remain a rectangle.
    const QPoint *p = frame->m_ptPoints;
    QVERIFY2(p[0].y() == p[1].y() && p[1].x() == p[2].x() && p[2].y() == p[3].y() && p[3].x() == p[0].x(),
             qPrintable(QStringLiteral("corners (%1,%2) (%3,%4) (%5,%6) (%7,%8)")
                            .arg(p[0].x()).arg(p[0].y()).arg(p[1].x()).arg(p[1].y())
                            .arg(p[2].x()).arg(p[2].y()).arg(p[3].x()).arg(p[3].y())));
    const QSize size(p[1].x() - p[0].x(), p[3].y() - p[0].y());
    // Without a change of size the comparisons below would hold for a frame that ignored the drag.
    QVERIFY(size != QSize(3000, 4000));
    // A new frame of that size is the reference.
    SimDoc e;
    auto *fresh = newFrame(e.root, classId);
    // Points 1 and 2 share the right edge, points 2 and 3 the lower one. The boundary was built
    // for the old size when the frame was placed, so it has to be built again after the change.
    fresh->m_ptPoints[1].rx() = fresh->m_ptPoints[2].rx() = size.width();
    fresh->m_ptPoints[2].ry() = fresh->m_ptPoints[3].ry() = size.height();
    fresh->CreateB2Body();
    const QVector<QRectF> after = boundary(frame), expected = boundary(fresh);
    QCOMPARE(after.size(), expected.size());
    for (int i = 0; i < after.size(); ++i)
        QVERIFY2((after[i].topLeft() - expected[i].topLeft()).manhattanLength() < 1e-4
                     && (after[i].bottomRight() - expected[i].bottomRight()).manhattanLength() < 1e-4,
                 qPrintable(QStringLiteral("body %1 from (%2, %3) to (%4, %5)").arg(i)
                                .arg(after[i].left()).arg(after[i].top()).arg(after[i].right()).arg(after[i].bottom())));
    float w = 0, h = 0;
    // The size comes from the area as it now stands, and both the world's own fields and the Box2D
    // box have to agree with it.
    Engine_Physics_World::AreaSize(frame->ActiveArea(), w, h);
    Engine_Physics_World *world = worldOf(frame);
    QCOMPARE(world->m_fWidth, w);
    QCOMPARE(world->m_fHeight, h);
    const b2AABB box = world->m_pB2World->GetWorldAABB();
    QCOMPARE(box.upperBound.x, w);
    QCOMPARE(box.upperBound.y, h);

    // A ball low in the frame comes to rest on the floor drawn.
    CDrawObject_Basic_Circle *c = ball(frame, QPoint(size.width() / 2 - 300, size.height() - 1800));
    makeMovable(c, 1.0);
    // The ball has about 7.4 world units to fall, which takes some 1.2 seconds. 150 steps are 5
    // seconds and leave time for it to settle.
    for (int n = 0; n < 150; ++n)
        world->NextStep();
    dxb2Body *body = itemOf(c)->m_pBody;
    // The floor's middle less its half thickness of 0.1 and the ball's radius of 3. For a height
    // of 4000 that would be 35.5 - 0.1 - 3 = 32.4.
    const double rest = double(size.height() - 450) / 100 - 0.1 - 3.0;
    QVERIFY2(qAbs(body->GetPosition().y - rest) < 0.05,
             qPrintable(QStringLiteral("at %1, the floor's top at %2").arg(body->GetPosition().y).arg(rest + 3.0)));

    d.root.LoseFocus();
    d.root.m_pFocusDrawObject = nullptr;
    d.root.OnUndo();
    // Read again after the undo, since undoing the resize may replace the bodies as the resize
    // itself did.
    const QVector<QRectF> undone = boundary(frame);
    QCOMPARE(undone.size(), before.size());
    for (int i = 0; i < undone.size(); ++i)
        QVERIFY((undone[i].topLeft() - before[i].topLeft()).manhattanLength() < 1e-4);
}

void tst_SimulationWorld::fallingBallFollowsTheFormula()
{
    SimDoc d;
    auto *frame = newFrame(d.root, 6002);
    CDrawObject_Basic_Circle *c = ball(frame, QPoint(1200, 500));
    makeMovable(c, 1.0);
    Engine_Physics_World *world = worldOf(frame);
    dxb2Body *body = itemOf(c)->m_pBody;
    QVERIFY(body && !body->IsStatic());
    const double y0 = body->GetPosition().y;
    QCOMPARE(y0, 8.0);
    for (int n = 1; n <= 60; ++n) {
        world->NextStep();
        // Box2D changes the velocity first and then moves by the new velocity. After n steps the
        // way is g dt² (1 + 2 + ... + n), hence n (n + 1) / 2 and not n² / 2. Step 1 gives 0.011
        // and step 60 about 20.3, so the ball is near 28.3 and still above the floor.
        const double expected = y0 + kG * kDt * kDt * n * (n + 1) / 2.0;
        QVERIFY2(qAbs(body->GetPosition().y - expected) < 1e-3,
                 qPrintable(QStringLiteral("step %1: %2 against %3").arg(n).arg(body->GetPosition().y).arg(expected)));
        // The figure stands at the body's centre less the radius of 300, cut to a whole number and
        // not rounded. Its x must not drift while it falls.
        QCOMPARE(inArea(c), QPoint(1200, int(std::trunc(double(body->GetPosition().y) * 100.0 - 300))));
    }
    // Eight more seconds let the ball land and come to rest.
    for (int n = 0; n < 240; ++n)
        world->NextStep();
    // At rest on the floor, whose top is at 35.4.
    QVERIFY2(qAbs(body->GetPosition().y - 32.4) < 0.03, qPrintable(QString::number(body->GetPosition().y)));
    QVERIFY(qAbs(body->GetLinearVelocity().y) < 0.01);
}

void tst_SimulationWorld::appliedForce_data()
{
    QTest::addColumn<bool>("continuous");
    QTest::newRow("continuous") << true;
    QTest::newRow("once") << false;
}

void tst_SimulationWorld::appliedForce()
{
    QFETCH(bool, continuous);
    SimDoc d;
    auto *frame = newFrame(d.root, 6000);
    CDrawObject_Basic_Circle *c = ball(frame, QPoint(1200, 2000));
    // The mass of 9.9 makes a weight of 99 under a gravity of 10, just below the applied force.
    // The small difference makes an error in either of them show.
    makeMovable(c, 0.0, 9.9);
    Engine_Physics_Item *item = itemOf(c);
    item->m_dForceStrength = 1;
    // 90 degrees points up the page, so the force lowers y.
    item->m_dForceDirection = 90;
    item->m_byContinuous = continuous ? 1 : 0;
    dxb2Body *body = item->m_pBody;
    QCOMPARE(body->GetMass(), 9.9f);
    const double y0 = body->GetPosition().y;
    // A force of 100 upward against a weight of 99.
    const double up = (100.0 - 99.0) / 9.9;
    for (int n = 1; n <= 30; ++n) {
        worldOf(frame)->NextStep();
        // A continuous force leaves a steady net push of 1 upward. A single one acts in the first
        // step only: it gives a speed of 100 / 9.9 * dt that carries on through all n steps, while
        // gravity adds up as in a free fall. After one step the two formulas agree.
        const double expected = continuous ? y0 - up * kDt * kDt * n * (n + 1) / 2.0
                                           : y0 - (100.0 / 9.9) * kDt * kDt * n + kG * kDt * kDt * n * (n + 1) / 2.0;
        QVERIFY2(qAbs(body->GetPosition().y - expected) < 2e-4,
                 qPrintable(QStringLiteral("step %1: %2 against %3").arg(n).arg(body->GetPosition().y).arg(expected)));
    }
    // A force meant to act once clears its flag when it has been applied, so that the next step
    // does not apply it again; a continuous one keeps it.
    QCOMPARE(item->m_byApplyForce, quint8(continuous ? 1 : 0));
}

void tst_SimulationWorld::materialMakesStaticOrDynamic_data()
{
    QTest::addColumn<int>("movable");
    QTest::addColumn<int>("useDensity");
    QTest::addColumn<double>("density");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("bodyMass"); // 0: static
    // An object that is not movable is static whatever its mass or density says.
    QTest::newRow("fixed in place, heavy") << 0 << 0 << 0.0 << 50.0 << 0.0;
    QTest::newRow("fixed in place, dense") << 0 << 1 << 3.0 << 0.0 << 0.0;
    QTest::newRow("fixed mass") << 1 << 0 << 0.0 << 50.0 << 50.0;
    // The rectangle of 1000 x 600 is 10 x 6 in world units, so a density of 2 gives a mass of 120.
    // With density 0 there is no mass, and a movable object becomes static all the same.
    QTest::newRow("by density") << 1 << 1 << 2.0 << 0.0 << 2.0 * 10 * 6;
    QTest::newRow("by density 0") << 1 << 1 << 0.0 << 0.0 << 0.0;
}

void tst_SimulationWorld::materialMakesStaticOrDynamic()
{
    QFETCH(int, movable);
    QFETCH(int, useDensity);
    QFETCH(double, density);
    QFETCH(double, mass);
    QFETCH(double, bodyMass);
    SimDoc d;
    auto *frame = newFrame(d.root, 6000);
    auto *rect = drop(frame, new CDrawObject_Basic_Rect(4, 1000, 600), QPoint(500, 700));
    Engine_Physics_Item *item = itemOf(rect);
    item->m_material.bMovable = quint8(movable);
    item->m_material.bUseDensity = quint8(useDensity);
    item->m_material.dDensity = density;
    item->m_material.dMass = mass;
    // Changing the material alone does not reach the body; adjustshape has to run before the body
    // is looked at.
    rect->adjustshape();
    QCOMPARE(item->m_pBody->IsStatic(), bodyMass == 0.0);
    if (bodyMass > 0)
        QVERIFY(qAbs(item->m_pBody->GetMass() - bodyMass) < 1e-3);
}

void tst_SimulationWorld::itemRecordRoundTrip()
{
    SimDoc d;
    auto *frame = newFrame(d.root, 6000);
    auto *rect = drop(frame, new CDrawObject_Basic_Rect(4, 1000, 600), QPoint(500, 700));
    Engine_Physics_Item *item = itemOf(rect);
    // The floating-point values all differ from one another, so two fields swapped between writing
    // and reading would be noticed.
    item->m_dBodyAngle = 0.25;
    item->m_material.dDensity = 1.5;
    item->m_material.dRestitution = 0.3;
    item->m_material.dFriction = 0.7;
    item->m_material.dMass = 12;
    item->m_material.bMovable = 1;
    item->m_material.bUseDensity = 1;
    item->m_dForceStrength = 2;
    item->m_dForceDirection = 45;
    item->m_dTorqueStrength = 3;
    item->m_dImpulseStrength = 4;
    item->m_dImpulseDirection = 270;
    item->m_byApplyForce = 0;
    item->m_byContinuous = 1;
    item->m_backup.m_dRadius = 9.5;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    item->write(&out);

    // The second rectangle is the same size but stands elsewhere. Anything that comes from the
    // record, and not from the figure itself, can be recognised by its position.
    auto *twin = drop(frame, new CDrawObject_Basic_Rect(4, 1000, 600), QPoint(1500, 700));
    Engine_Physics_Item *back = itemOf(twin);
    QBuffer in;
    in.setData(out.data());
    in.open(QIODevice::ReadOnly);
    QVERIFY(back->read(&in));
    // Reading must take exactly the bytes that were written, because in a file the next record
    // follows directly.
    QVERIFY(in.atEnd());
    QCOMPARE(back->m_dBodyAngle, 0.25);
    QCOMPARE(QPoint(back->m_nCentreOffsetX, back->m_nCentreOffsetY), QPoint(500, 300));
    QCOMPARE(back->m_material.dDensity, 1.5);
    QCOMPARE(back->m_material.dRestitution, 0.3);
    QCOMPARE(back->m_material.dFriction, 0.7);
    QCOMPARE(back->m_material.dMass, 12.0);
    QCOMPARE(back->m_material.bMovable, quint8(1));
    QCOMPARE(back->m_material.bUseDensity, quint8(1));
    QCOMPARE(back->m_dForceStrength, 2.0);
    QCOMPARE(back->m_dForceDirection, 45.0);
    QCOMPARE(back->m_dTorqueStrength, 3.0);
    QCOMPARE(back->m_dImpulseStrength, 4.0);
    QCOMPARE(back->m_dImpulseDirection, 270.0);
    QCOMPARE(back->m_byApplyForce, quint8(0));
    QCOMPARE(back->m_byContinuous, quint8(1));
    QCOMPARE(back->m_nGraphicType, 0);
    QCOMPARE(back->m_backup.m_nCount, 4);
    // The backup keeps the outline twice, once relative to the figure and once shifted by the
    // figure's place. The expected place is that of the first rectangle, which wrote the record.
    QCOMPARE(back->m_backup.m_arrRelative, (QVector<QPoint>{{0, 0}, {1000, 0}, {1000, 600}, {0, 600}}));
    const QPoint at(rect->m_nX, rect->m_nY);
    QCOMPARE(back->m_backup.m_arrArea, (QVector<QPoint>{at, at + QPoint(1000, 0), at + QPoint(1000, 600), at + QPoint(0, 600)}));
    QCOMPARE(back->m_backup.m_ptCentreOffset, QPoint(500, 300));
    QCOMPARE(QPoint(int(back->m_backup.m_nX), int(back->m_backup.m_nY)), QPoint(rect->m_nX, rect->m_nY));
    QCOMPARE(back->m_backup.m_dRadius, 9.5);
    for (qint32 v : back->m_backup.m_nRect)
        QCOMPARE(v, 0);
    // The body stands at the first rectangle's centre, (500 + 500, 700 + 300) or (10, 10) in world
    // units. From its own place the twin's body would be at x 20.
    QCOMPARE(back->m_pBody->GetPosition().x, 10.0f);
    QCOMPARE(back->m_pBody->GetPosition().y, 10.0f);
    // The same bytes again.
    QBuffer again;
    again.open(QIODevice::WriteOnly);
    back->write(&again);
    // Comparing the bytes also covers what the single checks above do not name.
    QCOMPARE(again.data(), out.data());
}

void tst_SimulationWorld::framesRoundTrip_data()
{
    QTest::addColumn<int>("classId");
    QTest::addColumn<bool>("nlf");
    QTest::addColumn<int>("boundaries");
    // Each pair is a class number and its count of boundary bodies. 6999 is the plain frame, which
    // has no world.
    const QPair<int, int> kinds[] = {{6999, 0}, {6000, 0}, {6001, 1}, {6002, 3}, {6003, 4}};
    for (auto [id, n] : kinds)
        for (bool nlf : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(id).arg(nlf ? "nlf" : "native"))) << id << nlf << n;
}

void tst_SimulationWorld::framesRoundTrip()
{
    QFETCH(int, classId);
    QFETCH(bool, nlf);
    QFETCH(int, boundaries);
    // Set before anything is created, so that the building, writing and reading all happen in the
    // same flavour.
    Flavour flavour(nlf);
    SimDoc d;
    // The plain frame is constructed directly and the others come from the factory. Both frames of
    // the test are made in the same way, so a difference in the bytes must come from writing or
    // reading.
    auto make = [classId]() -> CDrawObject_Active_Box * {
        if (classId == 6999)
            return new CDrawObject_Active_Box;
        return dynamic_cast<CDrawObject_Active_Box *>(DXCreateDrawObject(classId));
    };
    CDrawObject_Active_Box *frame = make();
    frame->m_propLine.m_nWidth = 0;
    placeFrame(d.root, frame, QPoint(2000, 3000));
    fillFrame(frame);
    const bool world = classId != 6999;
    QCOMPARE(frame->World() != nullptr, world);
    const QByteArray first = recordOf(*frame);

    std::unique_ptr<CDrawObject_Active_Box> back(make());
    // Reading needs the root as parent, but the frame does not enter the root's list, because the
    // unique_ptr deletes it.
    back->m_pParent = &d.root;
    QVERIFY(readRecord(*back, first));
    QCOMPARE(back->GetClass(), classId);
    const QByteArray second = recordOf(*back);
    int at = 0;
    // Finds the first byte that differs, for the message alone; the test itself compares the whole
    // records.
    while (at < first.size() && at < second.size() && first[at] == second[at])
        ++at;
    QVERIFY2(second == first, qPrintable(QStringLiteral("%1 and %2 bytes, apart from %3: %4 / %5")
                                             .arg(first.size()).arg(second.size()).arg(at)
                                             .arg(QString::fromLatin1(first.mid(at - 8, 24).toHex()))
                                             .arg(QString::fromLatin1(second.mid(at - 8, 24).toHex()))));
    const QVector<CDrawObject *> &objects = back->ActiveArea()->m_arrFloatObject;
    QCOMPARE(objects.size(), 3);
    if (!world)
        return;
    // The objects came back bound, with their bodies; the boundary is rebuilt.
    for (CDrawObject *p : objects)
        QVERIFY(itemOf(p) && itemOf(p)->m_pBody && itemOf(p)->m_pBody->GetShapeCount() == 1);
    auto *box = static_cast<CDrawObject_Active_PhysicsBox *>(back.get());
    QCOMPARE(box->BoundaryBodies().size(), boundaries);
    // Boundary and objects together: a body made twice during reading would raise this count even
    // though each item points to just one.
    QCOMPARE(worldOf(back.get())->m_pB2World->GetBodyCount(), boundaries + 3);
}

void tst_SimulationWorld::recordsNoWorldReadsStayRaw()
{
    SimDoc d;
    // A world record and an item record in a frame that keeps no world.
    auto *keeper = placeFrame(d.root, new CDrawObject_Active_Box, QPoint(2000, 3000));
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    const QByteArray world("\x01\x52\xb8\xf0\x41\x0a\xd7\x20\x42\x00\x00\x00\x00", 13);
    keeper->ActiveArea()->m_baPhysicsWorld = world;
    // The bytes and the flag go together: the flag says that a world record is present.
    keeper->ActiveArea()->m_bHasPhysicsWorld = true;
    auto *rect = drop(keeper, new CDrawObject_Basic_Rect(4, 1000, 600), QPoint(500, 700));
    // Sixteen bytes that are no valid item record. A frame without a world has no reason to
    // interpret them and must write them back as they came.
    const QByteArray item = QByteArray("kept as it was", 14) + QByteArray(2, '\0');
    rect->SetPhysicsItemRecord(item);
    const QByteArray first = recordOf(*keeper);
    QVERIFY(first.contains(world));
    QVERIFY(first.contains(item));
    CDrawObject_Active_Box back;
    back.m_pParent = &d.root;
    QVERIFY(readRecord(back, first));
    QCOMPARE(recordOf(back), first);

    // An item record whose outline count runs past its block, in a world:
    // the world does not take it and its bytes stay.
    auto *frame = newFrame(d.root, 6002, QPoint(6000, 3000));
    auto *bad = drop(frame, new CDrawObject_Basic_Rect(4, 1000, 600), QPoint(500, 700));
    QByteArray record = DXPhysicsItemRecord(bad);
    // The sum is 93, the offset of the outline count within the item's record. It has to be
    // adjusted if a field before the count changes its size.
    const int countAt = 8 + 8 + 32 + 2 + 40 + 3;
    // The largest positive 32-bit number, far more points than the record has bytes for.
    qToLittleEndian<qint32>(0x7fffffff, record.data() + countAt);
    bad->SetPhysicsItemRecord(record);
    Engine_Active_Item *old = bad->m_pPhysicsItem;
    // The pointer is cleared before the item is deleted, so the figure does not point to a deleted
    // item. Without an item, the raw bytes set above are what gets written.
    bad->m_pPhysicsItem = nullptr;
    delete old;
    const QByteArray kept = recordOf(*frame);
    QBuffer in;
    in.setData(kept);
    in.open(QIODevice::ReadOnly);
    std::unique_ptr<CDrawObject> read(DXReadDrawObjectRecord(&in, 6002, -1, &d.root));
    QVERIFY(read);
    auto *readFrame = static_cast<CDrawObject_Active_Box *>(read.get());
    CDrawObject *readRect = readFrame->ActiveArea()->m_arrFloatObject.value(0);
    // The figure itself survives with no item, and the flag tells that its raw record was kept.
    QVERIFY(readRect && !readRect->m_pPhysicsItem && readRect->HasPhysicsItemRecord());
    QCOMPARE(readRect->PhysicsItemRecord(), record);
    QCOMPARE(recordOf(*read), kept);
}

void tst_SimulationWorld::frameDrawsItsObjectsWhereItStands()
{
    SimDoc d;
    auto *frame = newFrame(d.root, 6001, QPoint(4000, 3000));
    auto *rect = drop(frame, new CDrawObject_Basic_Rect(4, 1000, 600), QPoint(500, 700));
    // An opaque red fill makes the rectangle easy to tell from the white the image is cleared to.
    rect->m_propFill.m_nKind = 1;
    rect->m_propFill.m_nColor = 0xffff0000;
    QImage image(1000, 800, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        frame->Draw(painter);
    }
    // The frame's contents are drawn where the frame puts them, not once
    // more by the frame's own offset.
    const QPoint at = d.root.LogicCoordToDeviceCoord(rect->GetRect().center());
    const QPoint frameAt = d.root.LogicCoordToDeviceCoord(frame->GetRect().topLeft());
    QCOMPARE(image.pixel(at), qRgb(255, 0, 0));
    // If the frame's offset were applied a second time, the rectangle would appear here, moved by
    // that offset once more.
    QCOMPARE(image.pixel(at + frameAt), qRgb(255, 255, 255));
}

void tst_SimulationWorld::runningFrameReference_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

void tst_SimulationWorld::runningFrameReference()
{
    QFETCH(double, zoom);
    // The strips' brick fill comes from the configuration's bitmaps.
    QVERIFY(CDXConfig::initConfig());
    SimDoc d;
    // The zoom is set before the frame is made, so everything is built and drawn at one scale.
    d.root.m_dZoom = zoom;
    auto *frame = newFrame(d.root, 6003);
    // Gives a figure a plain colour and a movable body, and returns it. It takes figures that are
    // already in the frame, since makeMovable works on their item.
    auto fill = [](CGeometryObject *g, quint32 colour) {
        g->m_propFill.m_nKind = 1;
        g->m_propFill.m_nColor = colour;
        makeMovable(g, 1.0);
        return g;
    };
    fill(ball(frame, QPoint(700, 600)), 0xffe04040);
    auto *rect = new CDrawObject_Basic_Rect(4, 1000, 500);
    rect->SetRotateAngle(2000);
    fill(drop(frame, rect, QPoint(1500, 1200)), 0xff4080e0);
    fill(drop(frame, new CDrawObject_Basic_Triangle_Equilateral(3, 800), QPoint(1000, 2000)), 0xff40b040);
    // The line is not made movable, so it remains a fixed ledge that the figures may meet on their
    // way down.
    drop(frame, new CDrawObject_Basic_Line(2, 1400, 0), QPoint(600, 2900));
    Engine_Physics_World *world = worldOf(frame);
    frame->ActiveWorldStart();
    // Part way down, each figure drawn where its body stands.
    for (int i = 0; i < 50; ++i)
        world->NextStep();
    const QImage shot = frameShot(d.root, frame);
    // The zoom becomes part of the name: 1.0 leads to runningframe-100.png and 2.0 to
    // runningframe-200.png.
    const QString name = QStringLiteral("runningframe-%1.png").arg(int(zoom * 100));
    // An empty string means that the pictures agree; otherwise it holds the reason that is shown
    // on failure.
    const QString mismatch = ReferenceImage::Mismatch(shot, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_SimulationWorld::timerStepsRunningWorldsOnly()
{
    CDXDocument view;
    view.resize(400, 300);
    view.OnNewDocument(true);
    auto *home = dynamic_cast<CDXParaTypesetArea *>(view.GetTypesetArea()->GetRootTextArea());
    QVERIFY(home);
    auto *running = newFrame(*home, 6002, QPoint(1000, 1000));
    // A second frame with the same contents that is never started, to show that a tick steps the
    // running world alone.
    auto *idle = newFrame(*home, 6002, QPoint(5000, 1000));
    CDrawObject_Basic_Circle *a = ball(running, QPoint(1200, 500));
    CDrawObject_Basic_Circle *b = ball(idle, QPoint(1200, 500));
    makeMovable(a, 1.0);
    makeMovable(b, 1.0);
    // The worlds found the view through their document, with no main window.
    QCOMPARE(view.m_arrActiveWorld.size(), 2);
    QCOMPARE(worldOf(running)->m_pDocument, &view);
    // -1 stands for no timer; the first world to start brings the timer into being.
    QCOMPARE(view.m_nTimerID, -1);
    running->ActiveWorldStart();
    QVERIFY(view.m_nTimerID != -1);
    // Ticks come from the test; the real timer is put out of the way.
    view.killTimer(view.m_nTimerID);
    // A timer of a million milliseconds will not fire during the test. Its id has to go into
    // m_nTimerID, since that is the id the ticks below are sent with.
    view.m_nTimerID = view.startTimer(1000000);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Paint events still waiting from the first showing are dealt with before the counter is
    // installed, so that it starts from nothing.
    QCoreApplication::processEvents();
    PaintCounter counter;
    view.installEventFilter(&counter);
    // Sends the view a timer event with its current id and then lets the event loop deliver the
    // repaint it asked for. Without processEvents the paint would not have been counted yet.
    auto tick = [&view] {
        QTimerEvent e(view.m_nTimerID);
        QCoreApplication::sendEvent(&view, &e);
        QCoreApplication::processEvents();
    };
    const int y0 = inArea(a).y();
    for (int i = 1; i <= 3; ++i) {
        tick();
        // Exactly one paint for each tick: none would leave a stale picture, and more would
        // repaint needlessly.
        QCOMPARE(counter.paints, i);
    }
    QVERIFY(inArea(a).y() > y0);
    QCOMPARE(inArea(b).y(), 500);
    // Stopped, nothing steps, nothing is painted, and the timer stops.
    running->ActiveWorldEnd();
    // The ball's place is noted after the stop, and one more tick follows. That tick must neither
    // move nor paint, and after it the view has given up its timer.
    const int stoppedAt = a->m_nY;
    tick();
    QCOMPARE(counter.paints, 3);
    QCOMPARE(view.m_nTimerID, -1);
    QCOMPARE(a->m_nY, stoppedAt);
    // Started again, it goes on from where it stood.
    running->ActiveWorldStart();
    // Starting again created a real timer, which is put out of the way as before.
    view.killTimer(view.m_nTimerID);
    view.m_nTimerID = view.startTimer(1000000);
    tick();
    QVERIFY(a->m_nY > stoppedAt);
    QCOMPARE(counter.paints, 4);
    view.removeEventFilter(&counter);
}

void tst_SimulationWorld::commandsActOnTheFocusedFrame()
{
    SimDoc d;
    auto *frame = newFrame(d.root, 6002);
    auto *other = newFrame(d.root, 6001, QPoint(6000, 3000));
    CDrawObject_Basic_Circle *c = ball(frame, QPoint(1200, 500));
    Engine_Physics_World *world = worldOf(frame);
    // Nothing focused, or a figure in the frame: no world starts.
    d.root.m_pFocusDrawObject = nullptr;
    d.root.phicsWorldStart();
    // The commands look at the focused object itself and do not go up from a figure to the frame
    // around it.
    d.root.m_pFocusDrawObject = c;
    d.root.phicsWorldStart();
    QVERIFY(!world->IsRunning());
    d.root.m_pFocusDrawObject = frame;
    d.root.phicsWorldStart();
    QVERIFY(world->IsRunning());
    QVERIFY(!worldOf(other)->IsRunning());
    d.root.m_pFocusDrawObject = c;
    // Ending needs the focus on the frame just as starting does, so the world keeps running here.
    d.root.phicsWorldEnd();
    QVERIFY(world->IsRunning());
    d.root.m_pFocusDrawObject = frame;
    d.root.phicsWorldEnd();
    QVERIFY(!world->IsRunning());
    // A frame whose area holds no world ignores both.
    auto *plain = placeFrame(d.root, new CDrawObject_Active_Box, QPoint(9000, 3000));
    d.root.m_pFocusDrawObject = plain;
    d.root.phicsWorldStart();
    // Reaching the check below also shows that both commands cope with a frame whose world pointer
    // is null.
    d.root.phicsWorldEnd();
    QVERIFY(!plain->World());
}

void tst_SimulationWorld::deletedObjectsLeaveTheWorld()
{
    CDXDocument view;
    view.OnNewDocument(true);
    auto *home = dynamic_cast<CDXParaTypesetArea *>(view.GetTypesetArea()->GetRootTextArea());
    auto *frame = newFrame(*home, 6001, QPoint(1000, 1000));
    CDrawObject_Basic_Circle *c = ball(frame, QPoint(1200, 500));
    Engine_Physics_World *world = worldOf(frame);
    // The two bodies are the floor of this kind of frame and the ball.
    QCOMPARE(world->m_pB2World->GetBodyCount(), 2);
    // Taken out of the document (the undo history keeps it), the object's
    // body leaves the world; bound again, it gets a new one.
    c->OnDeleteObject();
    QCOMPARE(world->m_pB2World->GetBodyCount(), 1);
    // The item stays with the object together with its settings; only the body is given up.
    QVERIFY(itemOf(c) && !itemOf(c)->m_pBody);
    // The order matters: the object goes back into the area, then gets its item bound to the
    // world, and only then the body, which is made in that world.
    frame->ActiveArea()->m_arrFloatObject.append(c);
    c->CreatePhysicsWorldItem();
    c->CreateB2Body();
    QCOMPARE(world->m_pB2World->GetBodyCount(), 2);
    delete c;
    frame->ActiveArea()->m_arrFloatObject.removeAll(c);
    QCOMPARE(world->m_pB2World->GetBodyCount(), 1);
    // The world's list of objects has to be empty too, or it would hold a pointer to a deleted
    // figure.
    QVERIFY(world->m_arrObject.isEmpty());
    // A deleted frame takes its world out of the view's list.
    QCOMPARE(view.m_arrActiveWorld.size(), 1);
    // The frame is taken from the root's list before it is deleted, so the root does not come
    // across it again when the view is torn down.
    home->m_arrFloatObject.removeAll(frame);
    delete frame;
    QVERIFY(view.m_arrActiveWorld.isEmpty());
}

namespace {

// Writes the outline as a list of [x, y] pairs, which is the form the decoder compares with.
QJsonArray points(const QVector<QPoint> &pts)
{
    QJsonArray out;
    for (const QPoint &p : pts)
        out.append(QJsonArray{p.x(), p.y()});
    return out;
}

// Frames of every rigid-body kind in both flavours, each beside what its
// records must hold, for the decoder.
int writeSamples(const QString &dir)
{
    // Creates missing parent directories as well and does no harm where the directory already
    // exists.
    QDir().mkpath(dir);
    for (int id : {6000, 6001, 6002, 6003}) {
        for (bool nlf : {false, true}) {
            // One flavour and one fresh document for each sample, so no sample depends on the one
            // before it.
            Flavour flavour(nlf);
            SimDoc d;
            auto *frame = newFrame(d.root, id);
            fillFrame(frame);
            QJsonArray items;
            for (CDrawObject *p : qAsConst(frame->ActiveArea()->m_arrFloatObject)) {
                auto *g = static_cast<CGeometryObject *>(p);
                QVector<QPoint> rel;
                for (int i = 0; i < g->m_nPointCount; ++i)
                    rel.append(g->m_ptPoints[i]);
                // A circle is written as kind 1 and the other figures as kind 0.
                const bool circle = dynamic_cast<CDrawObject_Basic_Circle *>(g) != nullptr;
                // The body's place is taken from where the figure stands in
                // its area.
                const QPoint place = inArea(g);
                items.append(QJsonObject{{"kind", circle ? 1 : 0}, {"x", g->m_nX}, {"y", g->m_nY}, {"points", points(rel)},
                                         {"width", g->m_nWidth}, {"height", g->m_nHeight},
                                         {"areaX", place.x()}, {"areaY", place.y()}});
            }
            // For example frame6002-nlf.rec with frame6002-nlf.json beside it.
            const QString name = QStringLiteral("%1/frame%2-%3").arg(dir).arg(id).arg(nlf ? "nlf" : "native");
            QFile rec(name + QStringLiteral(".rec"));
            QFile json(name + QStringLiteral(".json"));
            if (!rec.open(QIODevice::WriteOnly) || !json.open(QIODevice::WriteOnly))
                return 1;
            rec.write(recordOf(*frame));
            // The world's size is the inclusive one, 3001 x 4001 document units, the same as
            // worldBoxAndRecord expects. It has to be changed here too if the default frame ever
            // changes.
            json.write(QJsonDocument(QJsonObject{{"world", QJsonArray{30.01, 40.01}}, {"items", items}}).toJson());
        }
    }
    return 0;
}

} // namespace

// A main of its own takes the place of QTEST_MAIN, because the program can also write the
// decoder's samples. The application object comes first, as widgets and fonts need it in both
// uses.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Both the switch and a directory are required; other arguments go on to Qt Test. The exit
    // code is 1 as soon as a sample file cannot be opened.
    if (argc == 3 && qstrcmp(argv[1], "--write-samples") == 0)
        return writeSamples(QString::fromLocal8Bit(argv[2]));
    tst_SimulationWorld test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_simulationworld.moc"
