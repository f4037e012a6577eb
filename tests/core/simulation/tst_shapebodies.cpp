// Rigid bodies of the basic figures in a rigid-body frame: what body each
// gets, that the body and the drawn outline agree as it turns, how moves
// and handle drags reach the body, and what a saved running frame reloads.
// Box2D's polygon check is the oracle for every polygon body.

#include "simtestutil.h"

#include "foundation/drawobjectfactory.h"
#include "foundation/geometryhelpers.h"
#include "shapes/basiccircle.h"
#include "shapes/basicline.h"
#include "shapes/basicpolygon.h"
#include "shapes/basicrect.h"
#include "shapes/basictriangle.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

// Lets the outlines travel through Qt Test's data tables, which hold their values by metatype. The
// macro must stand at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(QVector<QPoint>)

namespace {

// A polygon figure of any outline.
class TestPolygon : public CDrawObject_Basic_Polygon_Base
{
public:
    // The base gets the point count but no size. The points and their working copy start out
    // equal, and the size is then taken from the points.
    explicit TestPolygon(const QVector<QPoint> &pts) : CDrawObject_Basic_Polygon_Base(quint16(pts.size()), 0, 0)
    {
        int w = 0, h = 0;
        for (int i = 0; i < pts.size(); ++i) {
            m_ptPoints[i] = m_ptWorkPoints[i] = pts[i];
            // The size counts both end points, so a largest x of 2000 gives a width of 2001. Both
            // maxima start at 0, so outlines should lie at or right of and below the origin.
            w = std::max(w, pts[i].x() + 1);
            h = std::max(h, pts[i].y() + 1);
        }
        m_nWidth = w;
        m_nHeight = h;
    }
    int GetClass() override { return 141; }
    int GetPickPointCount() override { return m_nPointCount; }
};

// The default kind, 6000, has no boundary bodies, so the figures dropped into it meet no floor or
// wall. Without a border the area is the frame's own rectangle.
CDrawObject_Active_PhysicsBox *frameIn(SimDoc &d, int id = 6000)
{
    auto *frame = dynamic_cast<CDrawObject_Active_PhysicsBox *>(DXCreateDrawObject(id));
    frame->m_propLine.m_nWidth = 0;
    return placeFrame(d.root, frame, QPoint(2000, 3000));
}

// Looks at the first fixture and gives null for a missing body, a body without fixtures and a
// shape that is not a polygon. One QVERIFY on the result therefore covers all three.
const b2PolygonShape *polygonOf(dxb2Body *body)
{
    const b2Fixture *f = body ? body->GetB2Body()->GetFixtureList() : nullptr;
    return f && f->GetType() == b2Shape::e_polygon ? static_cast<const b2PolygonShape *>(f->GetShape()) : nullptr;
}

// The body's vertices on the page, document units of the frame's area.
QVector<QPointF> worldVertices(dxb2Body *body)
{
    QVector<QPointF> out;
    const b2PolygonShape *shape = polygonOf(body);
    // Without a polygon the list stays empty and a caller's loop over it checks nothing, so the
    // tests verify the shape first.
    for (int i = 0; shape && i < shape->m_count; ++i) {
        // The vertices are stored relative to the body; b2Mul turns them by its angle and adds its
        // position. One world unit is 100 document units: vertex (5, 3) of a level body at (13,
        // 12) comes out at (1800, 1500).
        const b2Vec2 v = b2Mul(body->GetB2Body()->GetTransform(), shape->m_vertices[i]);
        out.append(QPointF(v.x * 100.0, v.y * 100.0));
    }
    return out;
}

// The figure's points in its area.
QVector<QPointF> outline(CGeometryObject *g)
{
    QVector<QPointF> out;
    // The points are relative to the figure, so its place in the area is added. A rectangle at
    // (800, 900) with a corner at (1000, 600) gives (1800, 1500), which compares directly with
    // worldVertices.
    const QPoint at = inArea(g);
    for (int i = 0; i < g->m_nPointCount; ++i)
        out.append(QPointF(at.x() + g->m_ptPoints[i].x(), at.y() + g->m_ptPoints[i].y()));
    return out;
}

// Measures to the nearest point of the set, because Box2D may start its polygon at another corner
// or run the other way round. An empty set gives 1e30 and so fails each tolerance used here.
double distanceTo(const QVector<QPointF> &set, QPointF p)
{
    double best = 1e30;
    for (const QPointF &q : set)
        best = std::min(best, std::hypot(q.x() - p.x(), q.y() - p.y()));
    return best;
}

// The shoelace formula: cross products of neighbouring corners, with the modulo closing the
// outline. The sign of the sum depends on the direction of the corners, and fabs removes it.
double area(const QVector<QPointF> &poly)
{
    double a = 0;
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF p = poly[i], q = poly[(i + 1) % poly.size()];
        a += p.x() * q.y() - q.x() * p.y();
    }
    return std::fabs(a) / 2;
}

// The circle is centred on (r, r), which keeps the coordinates from going negative. With n 12 and
// r 1000, point 0 is (2000, 1000) and point 3 is (1000, 2000).
QVector<QPoint> regular(int n, int r)
{
    QVector<QPoint> out;
    for (int i = 0; i < n; ++i)
        out.append(QPoint(r + int(std::lround(r * std::cos(2 * M_PI * i / n))), r + int(std::lround(r * std::sin(2 * M_PI * i / n)))));
    return out;
}

} // namespace

class tst_ShapeBodies : public QObject
{
    Q_OBJECT

private slots:
    void rectangleBodyStandsAsDrawn_data();
    void rectangleBodyStandsAsDrawn();
    void circleBodyOnItsFrame();
    void lineBodies_data();
    void lineBodies();
    void polygonOutlines_data();
    void polygonOutlines();
    void turningOutlineFollowsItsBody();
    void followingWhileStopped_data();
    void followingWhileStopped();
    void moveKeepsBodyHandleDragRebuildsIt();
    void savedRunReloadsStartShape();
    void startOutlineNoFigureHolds();
    void damagedFigureRecordIsBound();
};

void tst_ShapeBodies::rectangleBodyStandsAsDrawn_data()
{
    QTest::addColumn<int>("rotation"); // 1/100 degree
    QTest::newRow("level") << 0;
    QTest::newRow("30 degrees") << 3000;
    QTest::newRow("290 degrees") << 29000;
}

void tst_ShapeBodies::rectangleBodyStandsAsDrawn()
{
    QFETCH(int, rotation);
    SimDoc d;
    auto *frame = frameIn(d);
    auto *rect = new CDrawObject_Basic_Rect(4, 1000, 600);
    // The angle is set before the drop, because dropping the figure into the frame is what gives
    // it its body.
    rect->SetRotateAngle(quint16(rotation));
    drop(frame, rect, QPoint(800, 900));
    dxb2Body *body = itemOf(rect)->m_pBody;
    const b2PolygonShape *shape = polygonOf(body);
    QVERIFY(shape);
    QCOMPARE(shape->m_count, 4);
    QVERIFY(shape->Validate());
    // At the mean of the corners, rounded to 0.01 mm.
    QPointF mean;
    for (const QPointF &p : outline(rect))
        mean += p / 4;
    // Rounding to a whole document unit can be off by a half; the last hundredth leaves room for
    // float error.
    QVERIFY(qAbs(body->GetPosition().x * 100 - mean.x()) <= 0.51);
    QVERIFY(qAbs(body->GetPosition().y * 100 - mean.y()) <= 0.51);
    // The body turns the opposite way to the figure's own angle, and the value is not brought back
    // into one turn: 3000 gives about -0.524 and 29000 about -5.061, not 1.222.
    QVERIFY(qAbs(body->GetAngle() - float(-rect->GetRotateAngle() / 100.0 * M_PI / 180.0)) < 1e-5f);
    // Where the body is, the figure is drawn: each corner within a rounding.
    const QVector<QPointF> drawn = outline(rect);
    // The corner points are whole numbers and the body's place is rounded too, so a vertex may
    // miss its corner by a little more than one unit.
    for (const QPointF &v : worldVertices(body))
        QVERIFY2(distanceTo(drawn, v) < 1.5, qPrintable(QStringLiteral("vertex %1, %2").arg(v.x()).arg(v.y())));
}

void tst_ShapeBodies::circleBodyOnItsFrame()
{
    SimDoc d;
    auto *frame = frameIn(d);
    auto *circle = drop(frame, new CDrawObject_Basic_Circle(4, 800), QPoint(1200, 500));
    dxb2Body *body = itemOf(circle)->m_pBody;
    QVERIFY(body);
    // The square of 800 at (1200, 500) has its centre at (1600, 900), which is (16, 9) in world
    // units. The radius of 400 becomes 4 on the shape, while the backup keeps it in document
    // units.
    QCOMPARE(body->GetPosition().x, 16.0f);
    QCOMPARE(body->GetPosition().y, 9.0f);
    QCOMPARE(body->GetAngle(), 0.0f);
    const b2Fixture *f = body->GetB2Body()->GetFixtureList();
    QCOMPARE(f->GetType(), b2Shape::e_circle);
    QCOMPARE(f->GetShape()->m_radius, 4.0f);
    QCOMPARE(itemOf(circle)->getGraphicType(), Engine_Physics_Item::CircleGraphic);
    QCOMPARE(itemOf(circle)->m_backup.m_dRadius, 400.0);

    // Drawn with its own radius, or, while its world's record asks for it,
    // with the reference radius of its body.
    auto drawnRadius = [&] {
        // Draw is run for its side effect: it leaves the radius in device pixels in m_dblRadius,
        // which is what the lambda returns. The image itself is thrown away.
        QImage image(400, 400, QImage::Format_ARGB32);
        QPainter painter(&image);
        circle->Draw(painter);
        return circle->m_dblRadius;
    };
    const double own = drawnRadius();
    QVERIFY(qAbs(own - d.root.DblMMToPixel(400)) < 1.0); // between device points
    // 600 differs from the figure's own 400, so the result shows which of the two radii was used.
    // While the world's record flag keeps its first value, the drawn radius must not change.
    itemOf(circle)->m_backup.m_dRadius = 600;
    QCOMPARE(drawnRadius(), own);
    static_cast<Engine_Physics_World *>(frame->World())->m_byRecordFlag = 0;
    QCOMPARE(drawnRadius(), d.root.DblMMToPixel(600));

    // The circle shape object of other families takes part in nothing.
    struct RoundSymbol : CDrawObject_Basic_CircleShapeObject
    {
        using CDrawObject_Basic_CircleShapeObject::CDrawObject_Basic_CircleShapeObject;
        int GetClass() override { return 9996; }
    };
    // Both outcomes are accepted, no item at all or an item without a body. What counts is that
    // the figure adds nothing to the world.
    auto *shape = drop(frame, new RoundSymbol(4, 800), QPoint(500, 500));
    QVERIFY(!itemOf(shape) || !itemOf(shape)->m_pBody);
}

void tst_ShapeBodies::lineBodies_data()
{
    QTest::addColumn<QPoint>("end"); // point 1; point 0 is the origin
    QTest::addColumn<double>("area"); // of the body, document units squared; 0 = no body
    // The body is a strip 10 document units thick along the line. The slanting line is 1000 long
    // as well, since 600 and 800 are the legs of a right triangle with that hypotenuse, so these
    // three rows share one area.
    QTest::newRow("level") << QPoint(1000, 0) << 1000.0 * 10;
    QTest::newRow("upright") << QPoint(0, 1000) << 1000.0 * 10;
    QTest::newRow("slanting") << QPoint(600, 800) << 1000.0 * 10;
    QTest::newRow("a point") << QPoint(0, 0) << 0.0;
}

void tst_ShapeBodies::lineBodies()
{
    QFETCH(QPoint, end);
    QFETCH(double, area);
    SimDoc d;
    auto *frame = frameIn(d);
    auto *line = new CDrawObject_Basic_Line(2, end.x(), end.y());
    drop(frame, line, QPoint(800, 900));
    dxb2Body *body = itemOf(line)->m_pBody;
    // A line of no length has no direction to lay a strip along, and the figure stays without a
    // body.
    if (area == 0) {
        QVERIFY(!body);
        return;
    }
    const b2PolygonShape *shape = polygonOf(body);
    QVERIFY(shape);
    QCOMPARE(shape->m_count, 4);
    QVERIFY(shape->Validate());
    const QVector<QPointF> v = worldVertices(body);
    // The fetched value hides the helper of the same name, so the function is called through the
    // global scope.
    QVERIFY2(qAbs(::area(v) - area) < 30, qPrintable(QString::number(::area(v))));
    // The line's own ends are two of the corners; a level line's body lies below it.
    const QVector<QPointF> ends = outline(line);
    // That both ends are corners means the strip lies to one side of the line instead of being
    // centred on it.
    QVERIFY(distanceTo(v, ends[0]) < 1.5 && distanceTo(v, ends[1]) < 1.5);
    if (end.y() == 0)
        for (const QPointF &p : v)
            QVERIFY(p.y() >= ends[0].y() - 1);
}

void tst_ShapeBodies::polygonOutlines_data()
{
    QTest::addColumn<QVector<QPoint>>("points");
    QTest::addColumn<int>("vertices"); // 0 = no body
    // A Box2D polygon holds at most 8 vertices, so the twelve corners have to be reduced. The
    // star's body is its convex hull: (1200, 800) lies inside the edge from (1000, 0) to (2000,
    // 1000), and only the four tips remain. Points enclosing no area give no body.
    QTest::newRow("12-gon") << regular(12, 1000) << 8;
    QTest::newRow("concave star") << QVector<QPoint>{{1000, 0}, {1200, 800}, {2000, 1000}, {1200, 1200}, {1000, 2000},
                                                     {800, 1200}, {0, 1000}, {800, 800}}
                                  << 4;
    QTest::newRow("collinear") << QVector<QPoint>{{0, 0}, {500, 500}, {1000, 1000}} << 0;
    QTest::newRow("one point thrice") << QVector<QPoint>{{300, 300}, {300, 300}, {300, 300}} << 0;
}

void tst_ShapeBodies::polygonOutlines()
{
    QFETCH(QVector<QPoint>, points);
    QFETCH(int, vertices);
    SimDoc d;
    auto *frame = frameIn(d);
    auto *polygon = drop(frame, new TestPolygon(points), QPoint(500, 500));
    Engine_Physics_Item *item = itemOf(polygon);
    // The item has to be there even for an outline that yields no body; only its body pointer is
    // null then.
    QVERIFY(item);
    if (vertices == 0) {
        QVERIFY(!item->m_pBody);
        return;
    }
    const b2PolygonShape *shape = polygonOf(item->m_pBody);
    QVERIFY(shape);
    QCOMPARE(shape->m_count, vertices);
    QVERIFY(shape->Validate());
    const QVector<QPointF> drawn = outline(polygon);
    // Fewer vertices must not mean invented ones: each has to lie on one of the figure's drawn
    // points.
    for (const QPointF &v : worldVertices(item->m_pBody))
        QVERIFY(distanceTo(drawn, v) < 1.5);
}

void tst_ShapeBodies::turningOutlineFollowsItsBody()
{
    SimDoc d;
    auto *frame = frameIn(d);
    auto *rect = new CDrawObject_Basic_Rect(4, 1000, 600);
    rect->SetRotateAngle(3000); // already turned when it gets its body
    drop(frame, rect, QPoint(800, 900));
    // The body has to be movable first, because Box2D ignores a velocity set on a static body.
    makeMovable(rect, 1.0);
    Engine_Physics_World *world = static_cast<Engine_Physics_World *>(frame->World());
    world->Start();
    itemOf(rect)->m_pBody->SetAngularVelocity(2.0f);
    // At 2 radians a second, 20 steps of 1/30 s turn the rectangle by about 1.3 radians. The
    // tolerance is the same at each step, so rounding must not pile up from one step to the next.
    for (int i = 0; i < 20; ++i) {
        world->NextStep();
        const QVector<QPointF> drawn = outline(rect);
        for (const QPointF &v : worldVertices(itemOf(rect)->m_pBody))
            QVERIFY2(distanceTo(drawn, v) < 2.5, qPrintable(QStringLiteral("step %1").arg(i)));
    }
    // Guards against a run in which nothing turned and the comparisons above held by themselves.
    QVERIFY(rect->GetRotateAngle() != 3000);
}

void tst_ShapeBodies::followingWhileStopped_data()
{
    QTest::addColumn<int>("classId");
    QTest::addColumn<bool>("follows");
    QTest::newRow("rectangle") << 100 << false;
    QTest::newRow("equilateral triangle") << 111 << true;
    QTest::newRow("circle") << 121 << true;
}

void tst_ShapeBodies::followingWhileStopped()
{
    QFETCH(int, classId);
    QFETCH(bool, follows);
    SimDoc d;
    auto *frame = frameIn(d);
    auto *figure = drop(frame, static_cast<CGeometryObject *>(DXCreateDrawObject(classId)), QPoint(500, 500));
    dxb2Body *body = itemOf(figure)->m_pBody;
    QVERIFY(body);
    // Only the body is moved, by 5 world units or 500 document units, with the world never
    // started. The next call shows whether the figure goes after it: the rectangle stays, the
    // triangle and the circle follow.
    body->SetXForm(body->GetPosition() + b2Vec2(5, 0), body->GetAngle());
    const int x = figure->m_nX;
    figure->CDrawObjectAdjustActive();
    QCOMPARE(figure->m_nX != x, follows);
    if (follows)
        QVERIFY(qAbs(figure->m_nX - (x + 500)) <= 1);
}

void tst_ShapeBodies::moveKeepsBodyHandleDragRebuildsIt()
{
    SimDoc d;
    auto *frame = frameIn(d);
    auto *rect = drop(frame, new CDrawObject_Basic_Rect(4, 1000, 600), QPoint(800, 900));
    makeMovable(rect, 1.0);
    dxb2Body *body = itemOf(rect)->m_pBody;
    // The velocity marks the body: one that is merely moved keeps it, while a newly built one
    // starts at rest.
    body->SetLinearVelocity(b2Vec2(0, 3));
    const b2Vec2 before = body->GetPosition();
    // Moved by its frame: the same body, moved, still falling.
    CGeometryObject::m_nDragType = -2;
    // InitPt1, a change and ChangePos are the steps of one drag, and the drag type set before them
    // decides how ChangePos treats the body.
    rect->InitPt1();
    rect->MovingPos(300, -200);
    rect->ChangePos();
    // The drag type is static and shared by all figures, so it is put back before anything else
    // reads it.
    CGeometryObject::m_nDragType = -1;
    QCOMPARE(itemOf(rect)->m_pBody, body);
    // A move of (300, -200) document units is (3, -2) in world units.
    QVERIFY(qAbs(body->GetPosition().x - (before.x + 3)) < 1e-4f);
    QVERIFY(qAbs(body->GetPosition().y - (before.y - 2)) < 1e-4f);
    QCOMPARE(body->GetLinearVelocity().y, 3.0f);
    // A corner dragged: a new body of the new shape.
    CGeometryObject::m_nDragType = 2;
    rect->InitPt1();
    rect->ChangingSize(500, 0);
    rect->ChangePos();
    CGeometryObject::m_nDragType = -1;
    // The old pointer must not be used after the drag, since the body was replaced. It is fetched
    // again from the item.
    body = itemOf(rect)->m_pBody;
    QCOMPARE(body->GetLinearVelocity().y, 0.0f);
    const QVector<QPointF> v = worldVertices(body);
    double minX = 1e9, maxX = -1e9;
    for (const QPointF &p : v) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
    }
    // Pulling the corner by 500 widens the rectangle from 1000 to 1500, and the new body has to
    // span the same width.
    QVERIFY2(qAbs(maxX - minX - 1500) < 2, qPrintable(QString::number(maxX - minX)));
}

void tst_ShapeBodies::savedRunReloadsStartShape()
{
    SimDoc d;
    auto *frame = frameIn(d);
    auto *rect = drop(frame, new CDrawObject_Basic_Rect(4, 1000, 600), QPoint(800, 900));
    auto *kept = drop(frame, new CDrawObject_Basic_Rect(4, 1000, 600), QPoint(1800, 900));
    const QVector<QPoint> start{{0, 0}, {1000, 0}, {1000, 600}, {0, 600}};
    for (CGeometryObject *g : {static_cast<CGeometryObject *>(rect), static_cast<CGeometryObject *>(kept)}) {
        makeMovable(g, 1.0);
        // 15 steps of 1/30 s at 1.5 radians a second make about 0.75 radians, which is enough for
        // the check that the angle passed 0.5.
        itemOf(g)->m_pBody->SetAngularVelocity(1.5f);
    }
    // This one's record will not match its figure's point count.
    itemOf(kept)->m_backup.m_nCount = 3;
    // The arrays shrink together with the count, so the record remains well formed and reads to
    // its end. It just describes three points for a figure that has four.
    itemOf(kept)->m_backup.m_arrRelative.resize(3);
    itemOf(kept)->m_backup.m_arrArea.resize(3);
    Engine_Physics_World *world = static_cast<Engine_Physics_World *>(frame->World());
    world->Start();
    for (int i = 0; i < 15; ++i)
        world->NextStep();
    // These are the points of the second rectangle as the run left them. With no matching start
    // outline to go back to, it has to reload exactly these.
    QVector<QPoint> midRun;
    for (int i = 0; i < 4; ++i)
        midRun.append(kept->m_ptPoints[i]);
    const float angle = itemOf(rect)->m_pBody->GetAngle();
    QVERIFY(qAbs(angle) > 0.5f);
    const QByteArray saved = recordOf(*frame);

    QBuffer in;
    in.setData(saved);
    in.open(QIODevice::ReadOnly);
    std::unique_ptr<CDrawObject> back(DXReadDrawObjectRecord(&in, 6000, -1, &d.root));
    auto *backFrame = static_cast<CDrawObject_Active_PhysicsBox *>(back.get());
    // value() gives null for a missing index where at() would assert, so the check below can
    // report it. The indexes follow the order of the drops.
    auto *backRect = static_cast<CGeometryObject *>(backFrame->ActiveArea()->m_arrFloatObject.value(0));
    auto *backKept = static_cast<CGeometryObject *>(backFrame->ActiveArea()->m_arrFloatObject.value(1));
    QVERIFY(backRect && backKept);
    QVector<QPoint> got, gotKept;
    for (int i = 0; i < 4; ++i) {
        got.append(backRect->m_ptPoints[i]);
        gotKept.append(backKept->m_ptPoints[i]);
    }
    // The first rectangle was turned when it was saved, yet it reloads its unturned start outline,
    // because the angle is kept separately with the body. A body built from turned points and then
    // given that angle would stand turned twice.
    QCOMPARE(got, start);
    QCOMPARE(gotKept, midRun);
    // The body goes on from where the run stood, and the figure with it.
    dxb2Body *body = itemOf(backRect)->m_pBody;
    QVERIFY(body && body->GetShapeCount() == 1);
    QCOMPARE(body->GetAngle(), angle);
    backFrame->World()->Start();
    // One step is needed before the comparison: until then the figure still shows its start
    // outline while the body already has its angle.
    static_cast<Engine_Physics_World *>(backFrame->World())->NextStep();
    const QVector<QPointF> drawn = outline(backRect);
    for (const QPointF &v : worldVertices(body))
        QVERIFY(distanceTo(drawn, v) < 2.5);
}

void tst_ShapeBodies::startOutlineNoFigureHolds()
{
    SimDoc d;
    auto *frame = frameIn(d);
    auto *rect = drop(frame, new CDrawObject_Basic_Rect(4, 1000, 600), QPoint(800, 900));
    // A start outline taller than any figure's points can be read.
    itemOf(rect)->m_backup.m_arrRelative = {{0, -DX_MAX_FILE_COORD}, {1000, -DX_MAX_FILE_COORD},
                                            {1000, DX_MAX_FILE_COORD}, {0, DX_MAX_FILE_COORD}};
    // The root is given as parent, but the object read belongs to the caller, so the unique_ptr
    // deletes it.
    auto readBack = [&d](const QByteArray &bytes) {
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        return std::unique_ptr<CDrawObject>(DXReadDrawObjectRecord(&in, 6000, -1, &d.root));
    };
    std::unique_ptr<CDrawObject> back = readBack(recordOf(*frame));
    auto *backRect = static_cast<CGeometryObject *>(
        static_cast<CDrawObject_Active_Box *>(back.get())->ActiveArea()->m_arrFloatObject.value(0));
    // The unusable outline must not cost the figure its body.
    QVERIFY(backRect && itemOf(backRect) && itemOf(backRect)->m_pBody);
    // The figure keeps its points, and the frame reads back as it writes.
    QVector<QPoint> points;
    for (int i = 0; i < 4; ++i)
        points.append(backRect->m_ptPoints[i]);
    QCOMPARE(points, (QVector<QPoint>{{0, 0}, {1000, 0}, {1000, 600}, {0, 600}}));
    const QByteArray once = recordOf(*back);
    // The first rewrite may differ from the record read, so stability is checked from there on:
    // reading and writing once more must give the same bytes. The temporary object lives until the
    // comparison is done.
    QCOMPARE(recordOf(*readBack(once)), once);
}

void tst_ShapeBodies::damagedFigureRecordIsBound()
{
    SimDoc d;
    auto *frame = frameIn(d);
    auto *rect = drop(frame, new CDrawObject_Basic_Rect(4, 1000, 600), QPoint(800, 900));
    const QByteArray whole = recordOf(*rect);
    // A record cut off after its item block: the figure is kept with what
    // was read, and it is bound to the frame's world as a whole one is.
    auto *kept = new CDrawObject_Basic_Rect(4, 1000, 600);
    // The figure is put into the area by hand and not with drop, which would already bind it to
    // the world. Its item can thus come only from the reading below.
    kept->m_pParent = frame->ActiveArea();
    kept->SetTextRelation(0x40);
    frame->ActiveArea()->m_arrFloatObject.append(kept);
    // Reading has to report the failure and still leave a bound figure behind.
    QVERIFY(!readRecord(*kept, whole.left(whole.size() - 30)));
    QVERIFY(itemOf(kept) && itemOf(kept)->m_pBody);
    // Once the item has been taken up by the world, no raw copy of its record may remain beside
    // it.
    QVERIFY(!kept->HasPhysicsItemRecord());
}

QTEST_MAIN(tst_ShapeBodies)
#include "tst_shapebodies.moc"
