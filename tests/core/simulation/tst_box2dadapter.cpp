// The rigid-body adapter: the older engine's meanings over Box2D 2.4 (mass
// 0 is static, shapes leave the mass alone, bodies leaving the world box
// freeze) and outlines turned into polygons Box2D takes. Box2D's own
// polygon check is the oracle for every polygon made.

#include "simulation/dxb2hull.h"
#include "simulation/dxb2world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

// The outline column of the data table is stored and fetched through Qt's meta-type system, so its
// type is declared to it.
Q_DECLARE_METATYPE(QVector<QPointF>)

namespace {

b2AABB box(float w, float h)
{
    b2AABB a;
    a.lowerBound.Set(0, 0);
    a.upperBound.Set(w, h);
    return a;
}

// Gravity points towards larger y, so "down" in these tests means y grows. The caller owns the
// world and must keep it alive while using the raw body pointers obtained from it.
std::unique_ptr<dxb2World> world(float w = 100, float h = 100)
{
    return std::make_unique<dxb2World>(box(w, h), b2Vec2(0, 10), true);
}

// The mass goes in through the definition, before the body has a shape; the default of 0 gives a
// static body.
dxb2Body *body(dxb2World &w, b2Vec2 at, float mass = 0)
{
    dxb2BodyDef def;
    def.position = at;
    def.massData.mass = mass;
    return w.CreateBody(&def);
}

// Takes half the side: half 1 gives a 2 x 2 square, area 4.
dxb2Shape *square(dxb2Body *b, float half, float density = 0)
{
    dxb2PolygonDef def;
    def.SetAsBox(half, half);
    def.density = density;
    return b->CreateShape(&def);
}

QVector<QPointF> regular(int n, double r, double phase = 0)
{
    QVector<QPointF> out;
    for (int i = 0; i < n; ++i)
        out.append(QPointF(r * std::cos(phase + 2 * M_PI * i / n), r * std::sin(phase + 2 * M_PI * i / n)));
    return out;
}

} // namespace

// Each simulation test builds its own world, so no bodies carry over and the tests can run in any
// order.
class tst_Box2DAdapter : public QObject
{
    Q_OBJECT

private slots:
    void hull_data();
    void hull();
    void shapesBox2DCannotTake();
    void massZeroIsStatic();
    void shapesLeaveTheMassAlone();
    void bodyLeavingTheBoxFreezes();
    void forceWakesASleepingBody();
    void revoluteJointKeepsItsAnchor();
};

void tst_Box2DAdapter::hull_data()
{
    QTest::addColumn<QVector<QPointF>>("outline");
    QTest::addColumn<int>("vertices"); // 0: no polygon
    QTest::newRow("square") << QVector<QPointF>{{0, 0}, {4, 0}, {4, 4}, {0, 4}} << 4;
    QTest::newRow("clockwise square") << QVector<QPointF>{{0, 0}, {0, 4}, {4, 4}, {4, 0}} << 4;
    // The second (4, 0) is a duplicate, and (2, 0) and (0, 2) lie in the middle of edges, so 7
    // points come down to the 4 corners.
    QTest::newRow("repeated and collinear points") << QVector<QPointF>{{0, 0}, {2, 0}, {4, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 2}}
                                                   << 4;
    // The notch (2, 3) lies inside the triangle of the other three points, so the hull drops it.
    QTest::newRow("concave arrow") << QVector<QPointF>{{0, 0}, {6, 3}, {0, 6}, {2, 3}} << 3;
    // More corners than a polygon may hold are cut down to 8 instead of being refused.
    QTest::newRow("12-gon") << regular(12, 5) << 8;
    QTest::newRow("99-gon") << regular(99, 20, 0.3) << 8;
    QTest::newRow("three in a line") << QVector<QPointF>{{0, 0}, {1, 1}, {2, 2}} << 0;
    QTest::newRow("sliver under the slop") << QVector<QPointF>{{0, 0}, {5, 0}, {5, 0.001}, {0, 0.001}} << 0;
    // Convex with area in exact arithmetic, but Box2D's float hull loses a
    // vertex (and would assert).
    QTest::newRow("long sliver") << QVector<QPointF>{{-167772.156, -41943.0391}, {503316.469, 125829.117},
                                                     {-167772.156, -41943.0312}}
                                 << 0;
    QTest::newRow("two points") << QVector<QPointF>{{0, 0}, {1, 1}} << 0;
    QTest::newRow("not finite") << QVector<QPointF>{{0, 0}, {1, 0}, {qQNaN(), 1}} << 0;
}

void tst_Box2DAdapter::hull()
{
    QFETCH(QVector<QPointF>, outline);
    QFETCH(int, vertices);
    QVector<b2Vec2> in;
    for (const QPointF &p : outline)
        in.append(b2Vec2(float(p.x()), float(p.y())));
    // The buffer has a fixed size, so the hull has to respect the vertex limit however long the
    // outline is.
    b2Vec2 out[dxb2_maxPolygonVertices];
    const int n = dxb2ComputeHull(in.constData(), in.size(), out);
    QCOMPARE(n, vertices);
    if (n == 0)
        return;
    b2PolygonShape shape;
    shape.Set(out, n);
    // Set builds a hull of its own and may merge or drop points; an equal count shows that it kept
    // every vertex handed to it.
    QCOMPARE(shape.m_count, n);
    QVERIFY2(shape.Validate(), "Box2D refuses the polygon");
    // Every vertex is one of the outline's: the body lies within the outline's hull.
    for (int i = 0; i < n; ++i)
        QVERIFY(std::any_of(in.begin(), in.end(), [&](const b2Vec2 &v) { return v.x == out[i].x && v.y == out[i].y; }));
}

void tst_Box2DAdapter::shapesBox2DCannotTake()
{
    auto w = world();
    dxb2Body *b = body(*w, b2Vec2(50, 50));
    dxb2PolygonDef flat;
    flat.vertexCount = 3;
    flat.vertices[0].Set(0, 0);
    flat.vertices[1].Set(1, 1);
    flat.vertices[2].Set(2, 2);
    QVERIFY(!b->CreateShape(&flat)); // no unit box in its place
    dxb2CircleDef dot;
    dot.radius = 0;
    QVERIFY(!b->CreateShape(&dot));
    dxb2PolygonDef manyIn;
    QVector<b2Vec2> ring;
    for (const QPointF &p : regular(20, 3))
        ring.append(b2Vec2(float(p.x()), float(p.y())));
    QVERIFY(manyIn.SetAsOutline(ring.constData(), ring.size()));
    QVERIFY(manyIn.vertexCount <= dxb2_maxPolygonVertices);
    QVERIFY(b->CreateShape(&manyIn));
    // Only the ring counts: the two refused shapes left nothing attached to the body.
    QCOMPARE(b->GetShapeCount(), 1);
    dxb2BodyDef far;
    far.position.Set(std::numeric_limits<float>::infinity(), 0);
    QVERIFY(!w->CreateBody(&far));
}

void tst_Box2DAdapter::massZeroIsStatic()
{
    auto w = world();
    dxb2Body *b = body(*w, b2Vec2(50, 10));
    square(b, 1, 1);
    QVERIFY(b->IsStatic());
    for (int i = 0; i < 10; ++i)
        w->Step(1.0f / 30, 10);
    // Exact equality is meant: ten steps under gravity must not move the body at all, even though
    // its shape has density 1.
    QCOMPARE(b->GetPosition().y, 10.0f);
    dxb2MassData m;
    m.mass = 5;
    b->SetMass(&m);
    QVERIFY(!b->IsStatic());
    QCOMPARE(b->GetMass(), 5.0f);
    m.mass = 0;
    b->SetMass(&m);
    QVERIFY(b->IsStatic());
    // Density 0 shapes weigh nothing: mass from them is static too.
    dxb2Body *light = body(*w, b2Vec2(20, 10), 3);
    square(light, 1, 0);
    light->SetMassFromShapes();
    QVERIFY(light->IsStatic());
}

void tst_Box2DAdapter::shapesLeaveTheMassAlone()
{
    auto w = world();
    dxb2Body *b = body(*w, b2Vec2(50, 10), 5);
    square(b, 1, 2); // 2 x 2 of density 2
    QCOMPARE(b->GetMass(), 5.0f);
    // Box2D itself recomputes a body's mass when a fixture with density is added, which would give
    // 8 here; the wrapped body must still report the 5 it was given.
    QCOMPARE(b->GetB2Body()->GetMass(), 5.0f);
    b->SetMassFromShapes();
    QCOMPARE(b->GetMass(), 8.0f);
    // A box's inertia about its centre is m(w² + h²)/12, here 8 * 8 / 12, about 5.33.
    QVERIFY(qAbs(b->GetInertia() - 8.0f * (4 + 4) / 12) < 1e-4f);
    dxb2MassData computed;
    b->ComputeMassFromShapes(&computed);
    QCOMPARE(computed.mass, 8.0f);
}

void tst_Box2DAdapter::bodyLeavingTheBoxFreezes()
{
    auto w = world(10, 10);
    dxb2Body *b = body(*w, b2Vec2(5, 5), 1);
    square(b, 0.5f, 1);
    // At 60 units a second a step of 1/30 covers about 2 units: y goes 5, 7, 9, 11, and the third
    // step takes the body out of the 10 x 10 box.
    b->SetLinearVelocity(b2Vec2(0, 60));
    for (int i = 0; i < 30 && !b->IsFrozen(); ++i)
        w->Step(1.0f / 30, 10);
    QVERIFY(b->IsFrozen());
    const b2Vec2 at = b->GetPosition();
    // The near edge is past the border too, so the whole square is outside, not just its centre.
    QVERIFY(at.y - 0.5f >= 10.0f);
    w->Step(1.0f / 30, 10);
    QCOMPARE(b->GetPosition().y, at.y);
    QVERIFY(!b->SetXForm(b2Vec2(5, 5), 0)); // frozen bodies are not moved
    dxb2Body *other = body(*w, b2Vec2(5, 5));
    square(other, 0.5f);
    QVERIFY(other->SetXForm(b2Vec2(2, 2), 0));
    // A move out of the box reports failure and also freezes the body, even one that is static.
    QVERIFY(!other->SetXForm(b2Vec2(20, 2), 0));
    QVERIFY(other->IsFrozen());
}

void tst_Box2DAdapter::forceWakesASleepingBody()
{
    auto w = world();
    dxb2Body *b = body(*w, b2Vec2(50, 50), 1);
    square(b, 1, 1);
    b->PutToSleep();
    QVERIFY(b->IsSleeping());
    // Applied at the centre of mass, the force adds no spin. It points against gravity.
    b->ApplyForce(b2Vec2(0, -100), b->GetWorldCenter());
    QVERIFY(!b->IsSleeping());
    w->Step(1.0f / 30, 10);
    // (100 - 10) / 1 upward for one step.
    QVERIFY(qAbs(b->GetLinearVelocity().y - (-90.0f / 30)) < 1e-4f);
}

void tst_Box2DAdapter::revoluteJointKeepsItsAnchor()
{
    auto w = world();
    dxb2Body *pivot = body(*w, b2Vec2(50, 20));
    dxb2Body *bob = body(*w, b2Vec2(60, 20), 1);
    dxb2CircleDef c;
    c.radius = 1;
    c.density = 1;
    bob->CreateShape(&c);
    // Replaces the initial mass of 1 with the disc's own, pi * 1² * 1, about 3.14.
    bob->SetMassFromShapes();
    dxb2RevoluteJointDef jd;
    // The anchor is the pivot's own position, 10 units from the bob, and that distance is checked
    // after each step.
    jd.Initialize(pivot, bob, b2Vec2(50, 20));
    dxb2Joint *joint = w->CreateJoint(&jd);
    QVERIFY(joint);
    for (int i = 0; i < 60; ++i) {
        w->Step(1.0f / 30, 10);
        QVERIFY(qAbs(b2Distance(bob->GetPosition(), b2Vec2(50, 20)) - 10.0f) < 0.05f);
    }
    // The bob starts level with the anchor at y 20 and would hang at y 30, so passing 25 proves
    // that the joint lets it turn.
    QVERIFY(bob->GetPosition().y > 25); // it swung down
    // Destroying a body takes its joints with it, so the joint pointer must not be used after
    // this.
    w->DestroyBody(bob);
    QCOMPARE(w->GetJointCount(), 0);
}

QTEST_GUILESS_MAIN(tst_Box2DAdapter)
#include "tst_box2dadapter.moc"
