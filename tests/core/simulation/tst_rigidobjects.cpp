// The rigid-body objects of the physics toolbox in their frames: what the
// factory makes, their bodies and material against the analytic answers
// (a ball held up by its force, the pendulum's period, the cannon's range),
// the joints of the pendulum and the pressure floor, their pages and their
// records.

#include "simtestutil.h"

#include "referenceimage.h"
#include "testfonts.h"

#include "document/commanddialogs.h"
#include "document/propertydialoghandle.h"
#include "foundation/drawobjectfactory.h"
#include "windows/dxconfig.h"
#include "properties/propertyuserdefinetriangle.h"
#include "simulation/artillery.h"
#include "simulation/pendulum.h"
#include "simulation/rigidbodies.h"
#include "subjectpages/dxphicsobjectporpertydlg.h"
#include "dialogs/dxphicsobjectpropertydlgs.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The analytic answers below take the world's gravity as 10 and its step as 1/30 s. One world unit
// is a millimetre, which is 100 drawing units, so a body at 46.0 is drawn at 4600. If the world's
// gravity or step changes, these constants have to change with it.
constexpr double kG = 10.0;
constexpr double kDt = 1.0 / 30.0;
constexpr double kPi = 3.14159265358979323846;

// A rigid-body frame of the given size (0.01 mm), without a border, placed
// as the editor places a new one.
CDrawObject_Active_PhysicsBox *newFrame(CDXParaTypesetArea &home, int id, int w = 3000, int h = 4000,
                                        QPoint at = QPoint(2000, 3000))
{
    auto *frame = dynamic_cast<CDrawObject_Active_PhysicsBox *>(DXCreateDrawObject(id));
    frame->m_propLine.m_nWidth = 0;
    frame->m_nWidth = w;
    frame->m_nHeight = h;
    // The corners must agree with the width and height and be set before placeFrame puts the frame
    // into the document. Point 0 stays as the factory made it.
    frame->m_ptPoints[1] = QPoint(w, 0);
    frame->m_ptPoints[2] = QPoint(w, h);
    frame->m_ptPoints[3] = QPoint(0, h);
    return placeFrame(home, frame, at);
}

// The id picks the class that is built, and T is only the type the caller wants back. An object
// that is not a T gives null before anything is dropped into the frame.
template <typename T = CDrawObject>
T *make(CDrawObject_Active_Box *frame, int id, QPoint at)
{
    auto *object = dynamic_cast<T *>(DXCreateDrawObject(id));
    if (!object)
        return nullptr;
    return drop(frame, object, at);
}

Engine_Physics_World *worldOf(CDrawObject_Active_Box *frame)
{
    return dynamic_cast<Engine_Physics_World *>(frame->World());
}

// Counts every body in the world, also the anchors and links that objects add for themselves. An
// empty 6000 frame has 0, while a 6002 frame starts with 3, so expected counts depend on the
// frame's id.
int bodyCount(CDrawObject_Active_Box *frame) { return worldOf(frame)->m_pB2World->GetBodyCount(); }

// Accepts or cancels every property dialog, after letting the test fill
// the pages as a user would.
class PageAnswers : public CDXCommandDialogs
{
public:
    // Installs itself for as long as it lives. The destructor installs null rather than an earlier
    // provider, so two of these must not overlap. The tests declare it after the SimDoc, so it
    // goes away before the document does.
    PageAnswers() { Install(this); }
    ~PageAnswers() override { Install(nullptr); }
    bool Provides(Kind) const override { return true; }
    CDXPropertyDialogHandle *CreatePropertyDialog(CDrawObject *object) override
    {
        // Counted when the dialog is created, so a cancelled one counts too.
        ++runs;
        return new Handle(this, object);
    }

    // Read at the moment Exec runs, so a test can change it between two dialogs.
    bool accept = true;
    int runs = 0;
    // Called once for each page with its index, and only when the dialog is accepted. An empty
    // function accepts the pages with the values they already hold.
    std::function<void(int, CObjectPropertySheet *)> edit;

private:
    struct Handle : CDXPropertyDialogHandle
    {
        // Holds plain pointers, so both the answers and the object have to outlive the handle.
        Handle(PageAnswers *a, CDrawObject *o) : answers(a), object(o) {}
        // Plays a whole dialog without showing one: it creates the pages, fills them from the
        // object, and on acceptance exchanges, edits and saves page by page.
        int Exec() override
        {
            QVector<CObjectPropertySheet *> pages;
            QStringList titles;
            object->CreatePropertyChildDialog(pages, titles);
            for (int i = 0; i < pages.size(); ++i) {
                // The object's data goes into the page before OnInitDialog, so the page can set
                // itself up from it.
                object->OnInitPropertyDialogData(i, pages[i]);
                pages[i]->OnInitDialog();
            }
            if (answers->accept) {
                for (int i = 0; i < pages.size(); ++i) {
                    // The exchange comes before the edit, so the values the test writes into the
                    // page's members are the last ones set before the object saves them.
                    pages[i]->DoDataExchange();
                    if (answers->edit)
                        answers->edit(i, pages[i]);
                    object->OnSavePropertyDialogData(i, pages[i]);
                }
            }
            // The object creates the pages but they are deleted here, on acceptance and on cancel
            // alike. Nothing may keep a pointer to a page after Exec.
            qDeleteAll(pages);
            return answers->accept ? 1 : 0;
        }
        void ReinitPage(int) override {}
        PageAnswers *answers;
        CDrawObject *object;
    };
};

// Creates the pages only to learn their titles and deletes them without filling them, so the
// object is neither read into a page nor saved from one.
QStringList pageTitles(CDrawObject *object)
{
    QVector<CObjectPropertySheet *> pages;
    QStringList titles;
    object->CreatePropertyChildDialog(pages, titles);
    qDeleteAll(pages);
    return titles;
}

} // namespace

// QtTest runs each private slot as a test and calls the slot of the same name ending in _data
// first for its rows. Each test builds its own SimDoc, so bodies and counts do not carry over from
// one to the next.
class tst_RigidObjects : public QObject
{
    Q_OBJECT

private slots:
    void factoryGeometry_data();
    void factoryGeometry();
    void materialDefaults_data();
    void materialDefaults();
    void ballHeldByItsForce();
    void pagesWhileBound_data();
    void pagesWhileBound();
    void bodyPageRebuildsTheBody();
    void bodilessObjectsStayBodiless();
    void grooveHandles();
    void pendulumPeriod();
    void pendulumAnchorsGoWithIt();
    void pressureFloorChain();
    void cannonFiresFromItsMuzzle();
    void cannonRange();
    void cannonPageFiresEachTime();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void frameReference_data();
    void frameReference();
};

void tst_RigidObjects::factoryGeometry_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVector<QPoint>>("points");
    QTest::addColumn<int>("fill"); // bitmap, 0 for none
    // A ball is given by its centre and a point on its rim, so {1500, 1500} and {3000, 1500} make
    // a radius of 1500, or 15 world units.
    const QVector<QPoint> ball{{1500, 1500}, {3000, 1500}};
    QTest::newRow("iron ball") << 6012 << ball << 100;
    QTest::newRow("wooden ball") << 6024 << ball << 101;
    QTest::newRow("cannon ball") << 6031 << QVector<QPoint>{{750, 750}, {1500, 750}} << 100;
    const QVector<QPoint> block{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    QTest::newRow("wooden block") << 6022 << block << 101;
    QTest::newRow("iron block") << 6023 << block << 100;
    QTest::newRow("5 g") << 6018 << QVector<QPoint>{{0, 0}, {800, 0}, {800, 1200}, {0, 1200}} << 100;
    QTest::newRow("10 g") << 6025 << QVector<QPoint>{{0, 0}, {1000, 0}, {1000, 1500}, {0, 1500}} << 100;
    QTest::newRow("2 g") << 6026 << QVector<QPoint>{{0, 0}, {666, 0}, {666, 1000}, {0, 1000}} << 100;
    QTest::newRow("1 g") << 6027 << QVector<QPoint>{{0, 0}, {600, 0}, {600, 900}, {0, 900}} << 100;
    const QVector<QPoint> floor{{0, 0}, {12000, 0}};
    QTest::newRow("brick floor") << 6019 << floor << 103;
    QTest::newRow("ice floor") << 6028 << floor << 104;
    QTest::newRow("grass floor") << 6029 << floor << 105;
    QTest::newRow("incline") << 6021 << QVector<QPoint>{{0, 0}, {6000, 2000}, {0, 2000}} << 102;
    QTest::newRow("lever") << 6061 << QVector<QPoint>{{0, 0}, {9000, 0}, {9000, 20}, {0, 20}} << 101;
    // An equilateral triangle of side 600: its height is 600 x 0.866 = 519.6, kept as 519.
    QTest::newRow("fulcrum") << 6062 << QVector<QPoint>{{300, 0}, {0, 519}, {600, 519}} << 102;
    // From point 0 at -3000 to point 2 at 1600 is 4600, the 46 mm that pendulumPeriod finds
    // between the suspension and the bob.
    QTest::newRow("pendulum") << 6017 << QVector<QPoint>{{0, -3000}, {0, 2000}, {0, 1600}} << 100;
    QTest::newRow("pressure floor") << 6032 << QVector<QPoint>{{0, 0}, {12000, 0}} << 0;
    QTest::newRow("cannon") << 6030 << QVector<QPoint>{{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}} << 100;
    QTest::newRow("pulley") << 6015 << QVector<QPoint>{{0, 0}, {0, 2000}, {-500, 2500}, {500, 1500}} << 0;
    QTest::newRow("spring") << 6020 << QVector<QPoint>{{0, 0}, {1000, 0}} << 0;
}

void tst_RigidObjects::factoryGeometry()
{
    QFETCH(int, id);
    QFETCH(QVector<QPoint>, points);
    QFETCH(int, fill);
    std::unique_ptr<CDrawObject> object(DXCreateDrawObject(id));
    auto *g = dynamic_cast<CGeometryObject *>(object.get());
    QVERIFY2(g, "the factory builds the class");
    QCOMPARE(g->GetClass(), id);
    // An object may have more points than its row lists; only the leading ones are compared.
    QVERIFY(g->m_nPointCount >= points.size());
    for (int i = 0; i < points.size(); ++i)
        QCOMPARE(g->m_ptPoints[i], points[i]);
    // The pattern number counts only when the fill kind is 4. For any other kind the value is 0,
    // which is what the rows without a bitmap expect.
    QCOMPARE(g->m_propFill.m_nKind == 4 ? int(g->m_propFill.m_nPattern) : 0, fill);
}

void tst_RigidObjects::materialDefaults_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("dynamic");
    QTest::addColumn<double>("mass"); // -1: from the density
    QTest::addColumn<double>("restitution");
    QTest::addColumn<double>("friction");
    QTest::newRow("iron ball") << 6012 << true << 9.9 << 0.3 << 0.2;
    QTest::newRow("wooden ball") << 6024 << true << -1.0 << 0.6 << 0.6;
    QTest::newRow("wooden block") << 6022 << true << -1.0 << 0.6 << 0.6;
    QTest::newRow("iron block") << 6023 << true << -1.0 << 0.6 << 0.6;
    // The weights have ten times the mass their names give in grams: 5 g is 50, 1 g is 10.
    QTest::newRow("5 g") << 6018 << true << 50.0 << 0.3 << 0.2;
    QTest::newRow("10 g") << 6025 << true << 100.0 << 0.0 << 9.99;
    QTest::newRow("2 g") << 6026 << true << 20.0 << 0.0 << 9.99;
    QTest::newRow("1 g") << 6027 << true << 10.0 << 0.0 << 9.99;
    // A static body has mass 0 in Box2D, so the fixed objects are compared with an exact 0 and not
    // sent down the density branch.
    QTest::newRow("brick floor") << 6019 << false << 0.0 << 0.5 << 1.2;
    QTest::newRow("ice floor") << 6028 << false << 0.0 << 0.8 << 0.0;
    QTest::newRow("grass floor") << 6029 << false << 0.0 << 0.7 << 0.7;
    QTest::newRow("incline") << 6021 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("fulcrum") << 6062 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("lever") << 6061 << true << -1.0 << 0.0 << 9.99;
    QTest::newRow("cannon") << 6030 << false << 0.0 << 0.0 << 0.0;
}

void tst_RigidObjects::materialDefaults()
{
    QFETCH(int, id);
    QFETCH(bool, dynamic);
    QFETCH(double, mass);
    QFETCH(double, restitution);
    QFETCH(double, friction);
    SimDoc d;
    auto *frame = newFrame(d.root, 6000, 20000, 20000);
    CDrawObject *object = make(frame, id, QPoint(3000, 3000));
    QVERIFY(object);
    Engine_Physics_Item *item = itemOf(object);
    QVERIFY(item && item->m_pBody);
    QCOMPARE(item->m_pBody->IsStatic(), !dynamic);
    QCOMPARE(item->m_material.dRestitution, restitution);
    QCOMPARE(item->m_material.dFriction, friction);
    // A row with a mass of 0 or more fixes the body's mass exactly, compared as float because that
    // is what the body stores. A row with -1 only asks that the mass is what the shapes yield.
    if (mass >= 0) {
        QCOMPARE(item->m_pBody->GetMass(), float(mass));
    } else {
        // Works out the mass afresh from the shapes and their densities. A body whose mass had
        // been set by hand would differ from this.
        dxb2MassData data;
        item->m_pBody->ComputeMassFromShapes(&data);
        QVERIFY(data.mass > 0);
        QCOMPARE(item->m_pBody->GetMass(), data.mass);
    }
    if (id == 6024) {
        // Density 0.6 over a disc of radius 15 world units.
        QVERIFY(qAbs(item->m_pBody->GetMass() - 0.6 * kPi * 15 * 15) < 0.01);
    }
    // Outside a frame the same object is a plain drawing.
    std::unique_ptr<CDrawObject> plain(DXCreateDrawObject(id));
    // The parent is the document itself, not a frame, so placing the object must not give it a
    // physics item.
    plain->m_pParent = &d.root;
    place(plain.get());
    QVERIFY(!plain->m_pPhysicsItem);
}

void tst_RigidObjects::ballHeldByItsForce()
{
    SimDoc d;
    auto *frame = newFrame(d.root, 6000, 20000, 20000);
    auto *ball = make(frame, 6012, QPoint(5000, 8000));
    Engine_Physics_Item *item = itemOf(ball);
    // The force an iron ball starts with is not applied.
    QCOMPARE(item->m_dForceStrength, 99.99);
    QCOMPARE(item->m_dForceDirection, 90.0);
    QCOMPARE(item->m_byApplyForce, quint8(0));
    // A strength of 1 acts as 100 world units of force. The apply flag switches it on, and the
    // continuous flag is set so that it holds over all thirty steps and not just the first.
    item->m_dForceStrength = 1;
    item->m_byApplyForce = 1;
    item->m_byContinuous = 1;
    const double y0 = item->m_pBody->GetPosition().y;
    // 100 world units up against 9.9 x 10 down.
    const double up = (100.0 - 99.0) / 9.9;
    for (int n = 1; n <= 30; ++n) {
        worldOf(frame)->NextStep();
        // The world updates the velocity before the position, so after n steps the ball has moved
        // a dt² n(n+1)/2 and not a t²/2. With a = 1/9.9 = 0.101 and n = 30 that is 0.101 x 465 /
        // 900 = 0.052 up. It is subtracted because y grows downwards.
        const double expected = y0 - up * kDt * kDt * n * (n + 1) / 2.0;
        QVERIFY2(qAbs(item->m_pBody->GetPosition().y - expected) < 2e-4,
                 qPrintable(QStringLiteral("step %1: %2 against %3").arg(n).arg(item->m_pBody->GetPosition().y).arg(expected)));
    }
}

void tst_RigidObjects::pagesWhileBound_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("titles");
    const QString body = "IDS_PROPERTY_PHICS_WORLD", motion = "IDS_PROPERTY_PHICS_ACTIVE_WORLD";
    QTest::newRow("iron ball") << 6012 << QStringList{body, motion};
    QTest::newRow("cannon ball") << 6031 << QStringList{body, motion};
    // Blocks have no motion page: nothing on it would change them.
    QTest::newRow("wooden block") << 6022 << QStringList{body};
    QTest::newRow("iron block") << 6023 << QStringList{body};
    QTest::newRow("weight") << 6025 << QStringList{body};
    QTest::newRow("floor") << 6019 << QStringList{body};
    // The incline shows the page for its triangle ahead of the body page, and the comparison of
    // the lists checks that order too.
    QTest::newRow("incline") << 6021 << QStringList{"IDS_PROPERTY_TITLE_USERDEFINE", body};
    QTest::newRow("lever") << 6061 << QStringList{body};
    QTest::newRow("pendulum") << 6017 << QStringList{body};
    // The cannon has only its launch page and no body page, although it has a body.
    QTest::newRow("cannon") << 6030 << QStringList{"IDS_PROPERTY_PHICS_ARTILLERY_WORLD"};
}

void tst_RigidObjects::pagesWhileBound()
{
    QFETCH(int, id);
    QFETCH(QStringList, titles);
    SimDoc d;
    auto *frame = newFrame(d.root, 6000, 20000, 20000);
    CDrawObject *object = make(frame, id, QPoint(5000, 5000));
    QCOMPARE(pageTitles(object), titles);
    std::unique_ptr<CDrawObject> plain(DXCreateDrawObject(id));
    // Without a frame there is no physics item, and the object then offers no pages at all.
    QCOMPARE(pageTitles(plain.get()), QStringList());
}

void tst_RigidObjects::bodyPageRebuildsTheBody()
{
    SimDoc d;
    PageAnswers answers;
    auto *frame = newFrame(d.root, 6000, 20000, 20000);
    // An incline stays in place until its page makes it movable.
    auto *incline = make<CGeometryObject>(frame, 6021, QPoint(2000, 2000));
    QVERIFY(itemOf(incline)->m_pBody->IsStatic());
    answers.edit = [](int, CObjectPropertySheet *page) {
        // The edit sees every page, and the incline also has its triangle page. The cast picks out
        // the body page, and the other one is saved unchanged.
        if (auto *body = qobject_cast<dxphicsobjectporpertydlg *>(page)) {
            body->m_physicsProperty.bMovable = 1;
            // With the density switched off the body takes dMass as it is, so the mass can be
            // checked as exactly 12.
            body->m_physicsProperty.bUseDensity = 0;
            body->m_physicsProperty.dMass = 12;
        }
    };
    // OnObjectProperty opens the dialog for the document's focus object, so the focus has to be
    // set first.
    d.root.m_pFocusDrawObject = incline;
    d.root.OnObjectProperty();
    QCOMPARE(answers.runs, 1);
    QVERIFY(!itemOf(incline)->m_pBody->IsStatic());
    QCOMPARE(itemOf(incline)->m_pBody->GetMass(), 12.0f);
    // Still one body: the movable one has replaced the static one rather than joined it.
    QCOMPARE(bodyCount(frame), 1);

    // The ball's motion page sets the force; the cannon ball's pages keep
    // what they do not show.
    auto *ball = make(frame, 6031, QPoint(8000, 2000));
    Engine_Physics_Item *item = itemOf(ball);
    // Values that a cannon ball's pages do not show. The edit below writes 99 and 0.9 into those
    // page members, and saving must leave the item's own 7 and 0.5 alone.
    item->m_material.dRestitution = 0.5;
    item->m_dTorqueStrength = 7;
    answers.edit = [](int, CObjectPropertySheet *page) {
        if (auto *motion = qobject_cast<dxphicsobjectftipropertydlg *>(page)) {
            motion->m_dForce = 3;
            motion->m_dTorque = 99;
            motion->m_bApply = 1;
        } else if (auto *body = qobject_cast<dxphicsobjectporpertydlg *>(page)) {
            body->m_physicsProperty.dMass = 2;
            body->m_physicsProperty.dRestitution = 0.9;
        }
    };
    d.root.m_pFocusDrawObject = ball;
    d.root.OnObjectProperty();
    QCOMPARE(item->m_dForceStrength, 3.0);
    QCOMPARE(item->m_dTorqueStrength, 7.0);
    QCOMPARE(item->m_material.dRestitution, 0.5);
    // The body is fetched through the item again, as saving the page may have replaced the body
    // that was there before.
    QCOMPARE(item->m_pBody->GetMass(), 2.0f);
    QCOMPARE(bodyCount(frame), 2);
}

void tst_RigidObjects::bodilessObjectsStayBodiless()
{
    SimDoc d;
    auto *frame = newFrame(d.root, 6002);
    for (int id : {6015, 6016, 6020, 6033}) {
        CDrawObject *object = make(frame, id, QPoint(500, 500));
        // These objects do have a physics item; it is only the body in it that stays null. Code
        // that walks the items has to allow for that.
        QVERIFY2(itemOf(object), qPrintable(QString::number(id)));
        QVERIFY(!itemOf(object)->m_pBody);
    }
    QCOMPARE(bodyCount(frame), 3); // the floor and the walls
    // The step checks that the world can run with items that have no body. The record is taken
    // after it, so it holds the state that the read-back frame must reproduce.
    worldOf(frame)->NextStep();
    // Read back, they stay without a body.
    const QByteArray first = recordOf(*frame);
    std::unique_ptr<CDrawObject_Active_Box> back(dynamic_cast<CDrawObject_Active_Box *>(DXCreateDrawObject(6002)));
    // The frame being read needs its parent before readRecord, as a placed one would have.
    back->m_pParent = &d.root;
    QVERIFY(readRecord(*back, first));
    QCOMPARE(worldOf(back.get())->m_pB2World->GetBodyCount(), 3);
    QCOMPARE(recordOf(*back), first);
}

void tst_RigidObjects::grooveHandles()
{
    std::unique_ptr<CGeometryObject> groove(static_cast<CGeometryObject *>(DXCreateDrawObject(6033)));
    // ChangingSize moves the work points, so InitPt1 has to fill them before the first drag. The
    // groove needs no frame for this.
    groove->InitPt1();
    QPoint *w = groove->m_ptWorkPoints;
    const QPoint origin = w[0];
    auto drag = [&](int handle, int dx, int dy) {
        // The drag type is static and shared by all geometry objects, so it is put back to -1
        // after each drag. The offsets add to where the last drag left the point, as the work
        // points are not reset in between.
        CGeometryObject::m_nDragType = handle;
        groove->ChangingSize(dx, dy);
        CGeometryObject::m_nDragType = -1;
    };
    // The rim along the top edge, 1.5 mm from the left and 85 mm left of
    // the right edge; the bottom 10 mm clear of the top and bottom edges.
    drag(4, 5000, 700);
    // The right edge is at 10000, so 85 mm to its left is 1500. The drag of 5000 stops there, and
    // its 700 down is dropped because the rim stays on the top edge.
    QCOMPARE(w[4], origin + QPoint(1500, 0));
    drag(4, -5000, 0);
    QCOMPARE(w[4], origin + QPoint(150, 0));
    drag(5, 3000, -9000);
    // This handle moves only up and down: the 3000 sideways has no effect. With a height of 5000,
    // the 10 mm margins limit it to between 1000 and 4000.
    QCOMPARE(w[5], origin + QPoint(5000, 1000));
    drag(5, 0, 9000);
    QCOMPARE(w[5], origin + QPoint(5000, 4000));
    // Narrower than 85 mm it does not get; higher it may.
    drag(2, -2000, 2000);
    // The corner would come to 8000, less than the 8500 allowed. The whole drag is refused rather
    // than cut short, so the 2000 down is lost as well.
    QCOMPARE(w[2], origin + QPoint(10000, 5000));
    drag(2, 0, 2000);
    QCOMPARE(w[2], origin + QPoint(10000, 7000));
    drag(2, 0, -1500);
    // A drag that would make it lower again, to 5500, also leaves the corner where it was.
    QCOMPARE(w[2], origin + QPoint(10000, 7000));
}

void tst_RigidObjects::pendulumPeriod()
{
    SimDoc d;
    auto *frame = newFrame(d.root, 6000, 20000, 20000);
    auto *pendulum = make<CDrawObject_Active_PhysicsPendulum>(frame, 6017, QPoint(10000, 5000));
    Engine_Physics_Item *item = itemOf(pendulum);
    QVERIFY(item && item->m_pBody);
    // A new pendulum hangs still 46 mm below its suspension.
    const b2Vec2 top = item->m_arrSegmentBody.value(0)->GetPosition();
    QCOMPARE(item->m_pBody->GetPosition().y - top.y, 46.0f);
    for (int i = 0; i < 10; ++i)
        worldOf(frame)->NextStep();
    QVERIFY(qAbs(item->m_pBody->GetPosition().x - top.x) < 1e-4);
    // Drawn aside by 5 degrees, it swings about the suspension.
    const double L = 46.0, r = 5.0;
    const double a = 5 * kPi / 180;
    // The bob is placed on the circle of 4600 about the suspension: at 5 degrees it is 401 to the
    // right and 4582 down. Keeping the length is what lets L stay 46 in the formula.
    pendulum->m_ptPoints[2] = pendulum->m_ptPoints[0] + QPoint(int(std::lround(L * 100 * std::sin(a))), int(std::lround(L * 100 * std::cos(a))));
    pendulum->m_ptPoints[1] = pendulum->m_ptPoints[2];
    // Changing the points alone does not move the body; this rebuilds it from them. The count of
    // two, bob and anchor, shows that the old pair is gone.
    pendulum->adjustshape();
    QCOMPARE(bodyCount(frame), 2);
    // A disc swinging about a point at distance L has the inertia m(L² + r²/2). That gives 2π
    // sqrt((2116 + 12.5) / 460), about 13.5 s.
    const double expected = 2 * kPi * std::sqrt((L * L + r * r / 2) / (kG * L));
    // Times of the crossings from right to left, interpolated within a step
    // (a period is some 13 s: the world's unit is the millimetre).
    QVector<double> crossings;
    double previous = item->m_pBody->GetPosition().x - top.x;
    // The third crossing comes after two and a quarter periods, some 30 s, and 1500 steps are 50
    // s. The limit only ends a run in which the pendulum does not swing.
    for (int n = 1; n <= 1500 && crossings.size() < 3; ++n) {
        worldOf(frame)->NextStep();
        const double x = item->m_pBody->GetPosition().x - top.x;
        // Only crossings from right to left count, so there is one in each period. If x goes from
        // 0.3 to -0.1 within a step, the crossing lies 0.3 / 0.4 = 0.75 of the way through it.
        if (previous > 0 && x <= 0)
            crossings << (n - 1 + previous / (previous - x)) * kDt;
        previous = x;
    }
    QCOMPARE(crossings.size(), 3);
    // Three crossings span two periods. Taking the difference also removes the quarter swing
    // before the first one.
    const double period = (crossings.last() - crossings.first()) / 2;
    // The formula is for small swings. At 5 degrees the true period is only about 0.05 % longer,
    // well inside the 1 % allowed.
    QVERIFY2(qAbs(period - expected) / expected < 0.01,
             qPrintable(QStringLiteral("period %1 against %2").arg(period).arg(expected)));
    // The drawing follows the bob.
    QCOMPARE(pendulum->m_ptPoints[1], pendulum->m_ptPoints[2]);
    QVERIFY(qAbs(inArea(pendulum).x() + pendulum->m_ptPoints[2].x() - item->m_pBody->GetPosition().x * 100) < 2);
}

void tst_RigidObjects::pendulumAnchorsGoWithIt()
{
    SimDoc d;
    PageAnswers answers;
    auto *frame = newFrame(d.root, 6000, 20000, 20000);
    auto *pendulum = make<CDrawObject_Active_PhysicsPendulum>(frame, 6017, QPoint(10000, 5000));
    // The two bodies are the bob and its anchor, with one joint between them.
    QCOMPARE(bodyCount(frame), 2);
    QCOMPARE(worldOf(frame)->m_pB2World->GetJointCount(), 1);
    d.root.m_pFocusDrawObject = pendulum;
    for (int i = 0; i < 3; ++i)
        d.root.OnObjectProperty();
    QCOMPARE(answers.runs, 3);
    // The dialog was accepted three times without an edit. An anchor left behind by any of these
    // rounds would show up here as an extra body.
    QCOMPARE(bodyCount(frame), 2);
    QCOMPARE(worldOf(frame)->m_pB2World->GetJointCount(), 1);
    // Out of the document (kept by the undo history) its anchor goes too.
    pendulum->OnDeleteObject();
    QCOMPARE(bodyCount(frame), 0);
    // The area lists its objects by pointer, so the pendulum is taken off the list before it is
    // deleted. The destructor then finds its bodies already gone, and the count has to stay at 0.
    frame->ActiveArea()->m_arrFloatObject.removeAll(pendulum);
    delete pendulum;
    QCOMPARE(bodyCount(frame), 0);
}

void tst_RigidObjects::pressureFloorChain()
{
    SimDoc d;
    auto *frame = newFrame(d.root, 6000, 20000, 20000);
    auto *floor = make<CDrawObject_Active_Physics_Pressure_Floor>(frame, 6032, QPoint(2000, 8000));
    Engine_Physics_Item *item = itemOf(floor);
    QVERIFY(item && item->m_pBody && item->m_pBody->IsStatic());
    QCOMPARE(item->m_arrSegmentBody.size(), 5);
    // Five links and the static anchor make six bodies. A chain of five links has four joints
    // between them and one at each end, which makes six joints.
    QCOMPARE(bodyCount(frame), 6);
    QCOMPARE(worldOf(frame)->m_pB2World->GetJointCount(), 6);
    // Evenly spaced between the ends.
    QCOMPARE(floor->m_arrSegment.size(), 5);
    // Five links between ends 12000 apart leave six gaps of 2000.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(floor->m_arrSegment[i], QPoint(2000 * (i + 1), 0));
    // Moved twice, it still has one anchor and five links.
    for (int i = 0; i < 2; ++i) {
        // Setting the position alone leaves the bodies behind; ActiveAdjustCDrawObject brings them
        // to the new place and must remove the old chain as it does so.
        floor->m_nX += 300;
        floor->ActiveAdjustCDrawObject();
    }
    QCOMPARE(bodyCount(frame), 6);
    QCOMPARE(item->m_arrSegmentBody.size(), 5);
    // A block on it makes it sag; its ends stay.
    auto *block = make(frame, 6023, QPoint(8100, 6900));
    QVERIFY(block);
    for (int i = 0; i < 60; ++i)
        worldOf(frame)->NextStep();
    // Points are relative to the floor and y grows downwards, so a positive y is a sag.
    QVERIFY(floor->m_arrSegment[2].y() > 0);
    QCOMPARE(floor->m_ptPoints[0], QPoint(0, 0));
    QCOMPARE(floor->m_ptPoints[1], QPoint(12000, 0));
    floor->OnDeleteObject();
    // The block's body is all that is left; the anchor, the links and the joints go together.
    QCOMPARE(bodyCount(frame), 1);
    QCOMPARE(worldOf(frame)->m_pB2World->GetJointCount(), 0);
    frame->ActiveArea()->m_arrFloatObject.removeAll(floor);
    delete floor;
}

void tst_RigidObjects::cannonFiresFromItsMuzzle()
{
    SimDoc d;
    auto *frame = newFrame(d.root, 6000, 20000, 20000);
    auto *cannon = make<CDrawObject_Active_Physics_Artillery>(frame, 6030, QPoint(2000, 12000));
    QVERIFY(itemOf(cannon)->m_pBody->IsStatic());
    CDrawObject *ball = cannon->Fire();
    QVERIFY(ball);
    QCOMPARE(ball->GetClass(), 6031);
    QCOMPARE(ball->m_nX, cannon->m_nX + 2698);
    QCOMPARE(ball->m_nY, cannon->m_nY - 958);
    QCOMPARE(ball->m_nWidth, 150);
    QCOMPARE(ball->GetTextRelation(), quint8(0x40));
    QVERIFY(frame->ActiveArea()->m_arrFloatObject.contains(ball));
    Engine_Physics_Item *item = itemOf(ball);
    QVERIFY(item && item->m_pBody && !item->m_pBody->IsStatic());
    QCOMPARE(item->m_pBody->GetMass(), 5.0f);
    QCOMPARE(item->m_dForceStrength, 30.0);
    QCOMPARE(item->m_dForceDirection, 30.0);
    QCOMPARE(item->m_byApplyForce, quint8(1));
    // Stopped, the ball waits at the muzzle with its force.
    const b2Vec2 at = item->m_pBody->GetPosition();
    // The body sits at the ball's centre, half of its width of 150 from the left and top edges.
    // World units times 100 give drawing units, with one unit left for rounding.
    QVERIFY(qAbs(at.x * 100 - (inArea(ball).x() + 75)) < 1);
    QVERIFY(qAbs(at.y * 100 - (inArea(ball).y() + 75)) < 1);
    // Straight up at 90 degrees.
    cannon->m_dAngle = 90;
    CDrawObject *up = cannon->Fire();
    worldOf(frame)->NextStep();
    QVERIFY(qAbs(itemOf(up)->m_pBody->GetLinearVelocity().x) < 1e-4);
    // The shot gives 30 x 100 / 30 / 5 = 20 upwards in the first step and gravity takes off 10 /
    // 30, leaving about -19.7. Upwards is negative.
    QVERIFY(itemOf(up)->m_pBody->GetLinearVelocity().y < -15);
    // Out of a frame a cannon has no item and does not fire.
    std::unique_ptr<CDrawObject> plain(DXCreateDrawObject(6030));
    plain->m_pParent = &d.root;
    QVERIFY(!static_cast<CDrawObject_Active_Physics_Artillery *>(plain.get())->Fire());
}

void tst_RigidObjects::cannonRange()
{
    SimDoc d;
    auto *frame = newFrame(d.root, 6000, 20000, 20000);
    auto *cannon = make<CDrawObject_Active_Physics_Artillery>(frame, 6030, QPoint(2000, 12000));
    CDrawObject *ball = cannon->Fire();
    // No page or adjustment runs in this test, so the body is not rebuilt and the pointer can be
    // kept through all the steps.
    dxb2Body *body = itemOf(ball)->m_pBody;
    const b2Vec2 start = body->GetPosition();
    // v0 = F dt / m = 30 x 100 / 30 / 5.
    const double v0 = 20, theta = 30 * kPi / 180;
    // The range on level ground is 400 x sin 60° / 10 = 34.6 mm, reached after about 2 s. The
    // loop's 300 steps are 10 s.
    const double expected = v0 * v0 * std::sin(2 * theta) / kG;
    double previous = 0, landed = -1;
    for (int n = 1; n <= 300 && landed < 0; ++n) {
        const b2Vec2 before = body->GetPosition();
        worldOf(frame)->NextStep();
        const b2Vec2 now = body->GetPosition();
        const double height = start.y - now.y;
        // The ball has to have been above the muzzle one step earlier, so the start itself does
        // not count as a landing. A height going from 0.2 to -0.1 puts the landing at 2/3 of that
        // step.
        if (n > 1 && previous > 0 && height <= 0) {
            const double f = previous / (previous - height);
            landed = before.x + f * (now.x - before.x) - start.x;
        }
        previous = height;
    }
    QVERIFY(landed > 0);
    // Stepping brings the ball down about one step early: 59 steps of 17.32 / 30 make 34.06
    // instead of 34.64, or 1.7 % short. A tighter limit than that would fail.
    QVERIFY2(qAbs(landed - expected) / expected < 0.03,
             qPrintable(QStringLiteral("range %1 against %2").arg(landed).arg(expected)));
}

void tst_RigidObjects::cannonPageFiresEachTime()
{
    SimDoc d;
    PageAnswers answers;
    auto *frame = newFrame(d.root, 6000, 20000, 20000);
    auto *cannon = make<CDrawObject_Active_Physics_Artillery>(frame, 6030, QPoint(2000, 12000));
    answers.edit = [](int, CObjectPropertySheet *page) {
        if (auto *launch = qobject_cast<dxphicsobjectartillerypropertydlg *>(page))
            launch->m_dShellMass = 2;
    };
    d.root.m_pFocusDrawObject = cannon;
    d.root.OnObjectProperty();
    d.root.OnObjectProperty();
    // The cannon and two balls, one for each accepted dialog.
    QCOMPARE(frame->ActiveArea()->m_arrFloatObject.size(), 3);
    QCOMPARE(cannon->m_dBallMass, 2.0);
    // A fired ball goes to the end of the list, so the last object is the second shot, with the
    // mass set on the page.
    QCOMPARE(itemOf(frame->ActiveArea()->m_arrFloatObject.last())->m_pBody->GetMass(), 2.0f);
    // A cancelled page fires nothing.
    answers.accept = false;
    d.root.OnObjectProperty();
    QCOMPARE(frame->ActiveArea()->m_arrFloatObject.size(), 3);
}

void tst_RigidObjects::recordsRoundTrip_data()
{
    QTest::addColumn<bool>("nlf");
    QTest::newRow("native") << false;
    QTest::newRow("nlf") << true;
}

void tst_RigidObjects::recordsRoundTrip()
{
    QFETCH(bool, nlf);
    // Set before the first record and kept in scope to the end, so that writing, reading and
    // writing again all use the same format.
    Flavour flavour(nlf);
    SimDoc d;
    auto *frame = newFrame(d.root, 6003, 40000, 40000);
    // The order matters: the cannon, 6030, is at index 16, and both lookups below rely on that. A
    // new id belongs after it, or the index has to change.
    const int ids[] = {6012, 6015, 6016, 6017, 6018, 6019, 6020, 6021, 6022, 6023, 6024, 6025, 6026,
                       6027, 6028, 6029, 6030, 6031, 6032, 6033, 6061, 6062};
    int n = 0;
    for (int id : ids) {
        // Laid out four to a row: the cannon, n = 16, goes to x = 2000 and y = 4000 + 4 x 6000 =
        // 28000.
        QVERIFY2(make(frame, id, QPoint(2000 + (n % 4) * 8000, 4000 + (n / 4) * 6000)), qPrintable(QString::number(id)));
        ++n;
    }
    auto *cannon = static_cast<CDrawObject_Active_Physics_Artillery *>(frame->ActiveArea()->m_arrFloatObject.at(16));
    // None of the three values is the cannon's default of 30, 30 and 5, so the checks after
    // reading cannot pass on what the factory sets.
    cannon->m_dAngle = 45;
    cannon->m_dForce = 12.5;
    cannon->m_dBallMass = 3;
    // The ball is appended after the listed objects, which is why n + 1 are expected back.
    cannon->Fire();
    const QByteArray first = recordOf(*frame);
    std::unique_ptr<CDrawObject_Active_Box> back(dynamic_cast<CDrawObject_Active_Box *>(DXCreateDrawObject(6003)));
    back->m_pParent = &d.root;
    QVERIFY(readRecord(*back, first));
    const QVector<CDrawObject *> &objects = back->ActiveArea()->m_arrFloatObject;
    QCOMPARE(objects.size(), n + 1);
    for (int i = 0; i < n; ++i)
        QCOMPARE(objects[i]->GetClass(), ids[i]);
    auto *readCannon = dynamic_cast<CDrawObject_Active_Physics_Artillery *>(objects.at(16));
    QVERIFY(readCannon);
    QCOMPARE(readCannon->m_dAngle, 45.0);
    QCOMPARE(readCannon->m_dForce, 12.5);
    QCOMPARE(readCannon->m_dBallMass, 3.0);
    // Comparing the two records byte by byte also covers the fields that are not checked one by
    // one.
    QCOMPARE(recordOf(*back), first);

    // Seeds of the fuzz targets that read frames and objects, on request.
    const QString seeds = qEnvironmentVariable("DRAVIX_RIGID_SEEDS");
    if (seeds.isEmpty())
        return;
    auto save = [](const QString &path, const QByteArray &bytes) {
        // A failed QVERIFY returns from this lambda only. The test is marked as failed, but the
        // loops below go on to the next file.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    QDir().mkpath(seeds + "/simframe");
    QDir().mkpath(seeds + "/drawobject");
    // The leading byte packs the format into bit 0, the 3 into the bits above it and the run into
    // bit 3: 6 for native with run 0, 15 for nlf with run 8.
    for (int run : {0, 8})
        save(QStringLiteral("%1/simframe/rigid-%2-%3").arg(seeds).arg(nlf).arg(run),
             QByteArray(1, char((nlf ? 1 : 0) | (3 << 1) | run)) + first);
    for (CDrawObject *p : objects) {
        // Five bytes go before the object's record: the format, then the class as a little-endian
        // 32-bit number whatever the host. 6012 becomes 7C 17 00 00.
        QByteArray head(1, char(nlf ? 1 : 0));
        head.append(QByteArray(4, 0));
        qToLittleEndian<qint32>(p->GetClass(), head.data() + 1);
        // The name holds only the class and the format. Class 6031 occurs twice, placed and fired,
        // so the fired ball's file replaces the other.
        save(QStringLiteral("%1/drawobject/rigid-%2-%3").arg(seeds).arg(p->GetClass()).arg(nlf), head + recordOf(*p));
    }
}

void tst_RigidObjects::frameReference_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100") << 1.0;
    QTest::newRow("200") << 2.0;
}

// A frame with one of most kinds, part way through a run: the balls and
// blocks on their way down, the pendulum swinging, a ball out of the cannon.
void tst_RigidObjects::frameReference()
{
    QFETCH(double, zoom);
    // The configuration and the label texts have to be loaded before the objects are made and
    // drawn, because the labels are part of the compared picture.
    QVERIFY(CDXConfig::initConfig());
    QVERIFY(CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml")));
    // The labels' fonts, pinned, with the Chinese of the names.
    for (const char *family : {"Times", "Times New Roman"})
        QFont::insertSubstitutions(QString::fromLatin1(family), {TestFonts::serif(), TestFonts::cjk()});
    SimDoc d;
    d.root.m_dZoom = zoom;
    auto *frame = newFrame(d.root, 6002, 24000, 12000, QPoint(1000, 1000));
    make(frame, 6019, QPoint(400, 9000));
    make(frame, 6012, QPoint(800, 500));
    make(frame, 6024, QPoint(4200, 600));
    make(frame, 6022, QPoint(2000, 4000));
    make(frame, 6023, QPoint(700, 4200));
    make(frame, 6025, QPoint(5500, 3800));
    make(frame, 6021, QPoint(6000, 7000));
    make(frame, 6061, QPoint(13000, 8680));
    make(frame, 6062, QPoint(17200, 8700));
    auto *pendulum = make<CDrawObject_Active_PhysicsPendulum>(frame, 6017, QPoint(19000, 3500));
    // Both points get the same position, as the bob's points agree whenever the drawing follows
    // the body. InitPt1 and adjustshape then carry the change over to the work points and the
    // body.
    pendulum->m_ptPoints[2] = pendulum->m_ptPoints[1] = QPoint(1500, 1200);
    pendulum->InitPt1();
    pendulum->adjustshape();
    auto *cannon = make<CDrawObject_Active_Physics_Artillery>(frame, 6030, QPoint(400, 6200));
    make(frame, 6015, QPoint(10000, 1000));
    make(frame, 6020, QPoint(12000, 600));
    cannon->Fire();
    // The steps are then taken by hand, so the picture shows the same moment, 25 / 30 s into the
    // run, however fast the machine is. Another count needs new reference images.
    frame->ActiveWorldStart();
    for (int i = 0; i < 25; ++i)
        worldOf(frame)->NextStep();
    const QImage shot = frameShot(d.root, frame);
    // The zoom picks the reference image: 2.0 gives rigidframe-200.png. An empty mismatch text
    // means the pictures agree.
    const QString name = QStringLiteral("rigidframe-%1.png").arg(int(zoom * 100));
    const QString mismatch = ReferenceImage::Mismatch(shot, QFINDTESTDATA("data/" + name), name);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Supplies main with the Qt application object that fonts and painting need. The moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(tst_RigidObjects)
#include "tst_rigidobjects.moc"
