// Rigid-body frames stepped beside bare Box2D 2.4 worlds holding the same
// bodies, in the same run:
// - 200 bound figures (rectangles, circles, triangles, lines) in one large
//   frame: a world step with the figures following their bodies, beside the
//   bare Box2D step;
// - a tick of frame 6003 (3000 x 4000) with 40 iron balls and 20 wooden
//   blocks: the world step beside the bare step, and the whole tick of the
//   view (steps and the one repaint) against the 33 ms the timer allows.
#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "foundation/drawobjectfactory.h"
#include "shapes/basiccircle.h"
#include "shapes/basicline.h"
#include "shapes/basicrect.h"
#include "shapes/basictriangle.h"
#include "simulation/dxb2world.h"
#include "simulation/physicsbox.h"
#include "simulation/physicsitem.h"
#include "simulation/physicsworld.h"
#include "simulation/rigidbodies.h"
#include "windows/dxconfig.h"

#include <box2d/box2d.h>

#include <QtCore/QTimerEvent>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSteps = 300;
constexpr int kRepeats = 5; // best of, against noise

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// A frame of the given size (0.01 mm) in the document's text, made as the
// editor makes a new one.
CDrawObject_Active_PhysicsBoxWorld003 *newFrame(CDXParaTypesetArea &home, int w, int h)
{
    auto *frame = new CDrawObject_Active_PhysicsBoxWorld003;
    frame->m_propLine.m_nWidth = 0;
    frame->m_nWidth = w;
    frame->m_nHeight = h;
    frame->m_ptPoints[1] = QPoint(w, 0);
    frame->m_ptPoints[2] = QPoint(w, h);
    frame->m_ptPoints[3] = QPoint(0, h);
    frame->m_pParent = &home;
    home.m_arrFloatObject.append(frame);
    home.SetDrawObjectPos(QPoint(1000, 1000), frame);
    frame->Init(0);
    frame->Init2();
    frame->CreatePhysicsWorld();
    frame->CreateB2Body();
    return frame;
}

void drop(CDrawObject_Active_Box *frame, CGeometryObject *figure, QPoint at, bool movable)
{
    CActiveBoxFloatTypesetArea *area = frame->ActiveArea();
    figure->m_pParent = area;
    figure->SetTextRelation(0x40);
    area->m_arrFloatObject.append(figure);
    area->SetDrawObjectPos(area->GetRect().topLeft() + at, figure);
    figure->Init2();
    figure->CreatePhysicsWorldItem();
    figure->CreateB2Body();
    if (!movable)
        return;
    auto *item = dynamic_cast<Engine_Physics_Item *>(figure->m_pPhysicsItem);
    item->m_material.bMovable = 1;
    item->m_material.bUseDensity = 1;
    item->m_material.dDensity = 1.0;
    item->m_material.dFriction = 0.3;
    figure->adjustshape();
}

// A bare Box2D world with copies of every body of the adapter's world:
// type, pose, velocities, mass and shapes.
std::unique_ptr<b2World> bareCopy(dxb2World *from)
{
    auto to = std::make_unique<b2World>(from->GetGravity());
    to->SetAllowSleeping(true);
    // Box2D lists bodies and fixtures newest first: the copies are made
    // oldest first, so that both worlds list them, and solve their contacts,
    // in one order and move alike.
    std::vector<b2Body *> bodies;
    for (b2Body *b = from->GetB2World()->GetBodyList(); b; b = b->GetNext())
        bodies.insert(bodies.begin(), b);
    for (b2Body *b : bodies) {
        b2BodyDef bd;
        bd.type = b->GetType();
        bd.position = b->GetPosition();
        bd.angle = b->GetAngle();
        b2Body *c = to->CreateBody(&bd);
        std::vector<b2Fixture *> fixtures;
        for (b2Fixture *f = b->GetFixtureList(); f; f = f->GetNext())
            fixtures.insert(fixtures.begin(), f);
        for (b2Fixture *f : fixtures) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            c->CreateFixture(&fd);
        }
        if (b->GetType() == b2_dynamicBody) {
            b2MassData m;
            b->GetMassData(&m);
            c->SetMassData(&m);
        }
    }
    return to;
}

struct Figures
{
    CDXDraTypesetArea root;
    CDrawObject_Active_PhysicsBoxWorld003 *frame = nullptr;
    Engine_Physics_World *world = nullptr;
};

// 200 figures on a 20 x 10 grid in a frame of 420 x 300 mm: rectangles,
// circles and triangles fall, every fourth figure is a fixed line.
void fillFigures(Figures &f)
{
    f.root.m_nPageWidth = 60000;
    f.root.m_nPageHeight = 60000;
    f.root.Init(0);
    f.frame = newFrame(f.root, 42000, 30000);
    int n = 0;
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 20; ++col, ++n) {
            const QPoint at(800 + col * 2000, 1500 + row * 2200);
            switch (n % 4) {
            case 0: drop(f.frame, new CDrawObject_Basic_Rect(4, 1000, 600), at, true); break;
            case 1: drop(f.frame, new CDrawObject_Basic_Circle(4, 900), at, true); break;
            case 2: drop(f.frame, new CDrawObject_Basic_Triangle_Equilateral(3, 1000), at, true); break;
            default: drop(f.frame, new CDrawObject_Basic_Line(2, 1400, 300), at, false); break;
            }
        }
    }
    f.world = f.frame->PhysicsWorld();
    f.world->Start();
}

struct Tick
{
    CDXDocument view;
    CDrawObject_Active_PhysicsBoxWorld003 *frame = nullptr;
    Engine_Physics_World *world = nullptr;
};

// Frame 6003 of the toolbox size with 40 iron balls of 2.5 mm and 20
// wooden blocks of 3 mm, each with its class's material.
void fillTick(Tick &t)
{
    t.view.resize(800, 600);
    t.view.OnNewDocument(true);
    auto *home = dynamic_cast<CDXParaTypesetArea *>(t.view.GetTypesetArea()->GetRootTextArea());
    t.frame = newFrame(*home, 3000, 4000);
    for (int i = 0; i < 40; ++i)
        drop(t.frame, new CDrawObject_Active_PhysicsObject(4, 250), QPoint(450 + (i % 8) * 270, 300 + (i / 8) * 300), false);
    for (int i = 0; i < 20; ++i)
        drop(t.frame, new CDrawObject_Active_PhysicsChump(4, 300, 300), QPoint(450 + (i % 5) * 420, 2000 + (i / 5) * 350), false);
    t.world = t.frame->PhysicsWorld();
}

template <typename F>
double bestPerStep(F run)
{
    double best = 1e30;
    for (int r = 0; r < kRepeats; ++r) {
        const double ms = run();
        best = std::min(best, ms / kSteps);
    }
    return best;
}

void report(const char *what, double ours, double bare)
{
    std::printf("%-44s %9.4f ms   bare Box2D %9.4f ms   ratio %5.2f\n", what, ours, bare, ours / bare);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The texts the labels show, as the program loads them.
    CDXConfig::iniTexttResource(QStringLiteral("TextResource_zh_CN.xml"));

    {
        // Each repeat steps fresh copies from the same start.
        double ours = 1e30, bare = 1e30;
        for (int r = 0; r < kRepeats; ++r) {
            Figures f;
            fillFigures(f);
            std::unique_ptr<b2World> raw = bareCopy(f.world->m_pB2World);
            Clock::time_point t = Clock::now();
            for (int i = 0; i < kSteps; ++i)
                f.world->NextStep();
            ours = std::min(ours, msSince(t) / kSteps);
            t = Clock::now();
            for (int i = 0; i < kSteps; ++i)
                raw->Step(Engine_Physics_World::kTimeStep, Engine_Physics_World::kIterations,
                          Engine_Physics_World::kIterations);
            bare = std::min(bare, msSince(t) / kSteps);
        }
        std::printf("%d steps of 1/30 s, best of %d\n", kSteps, kRepeats);
        report("200 bound figures, world step", ours, bare);
    }
    {
        double ours = 1e30, bare = 1e30, tick = 0, worstTick = 0;
        for (int r = 0; r < kRepeats; ++r) {
            Tick t;
            fillTick(t);
            std::unique_ptr<b2World> raw = bareCopy(t.world->m_pB2World);
            t.world->Start();
            Clock::time_point at = Clock::now();
            for (int i = 0; i < kSteps; ++i)
                t.world->NextStep();
            ours = std::min(ours, msSince(at) / kSteps);
            at = Clock::now();
            for (int i = 0; i < kSteps; ++i)
                raw->Step(Engine_Physics_World::kTimeStep, Engine_Physics_World::kIterations,
                          Engine_Physics_World::kIterations);
            bare = std::min(bare, msSince(at) / kSteps);
            // Whole ticks of the view: the timer event and its one repaint.
            Tick v;
            fillTick(v);
            v.view.show();
            QCoreApplication::processEvents();
            v.frame->ActiveWorldStart();
            double sum = 0;
            for (int i = 0; i < kSteps; ++i) {
                const Clock::time_point s = Clock::now();
                QTimerEvent e(v.view.m_nTimerID);
                QCoreApplication::sendEvent(&v.view, &e);
                v.view.repaint();
                const double ms = msSince(s);
                sum += ms;
                worstTick = std::max(worstTick, ms);
            }
            tick = r == 0 ? sum / kSteps : std::min(tick, sum / kSteps);
        }
        report("frame 6003, 40 balls + 20 blocks, world step", ours, bare);
        std::printf("%-44s %9.4f ms   worst %9.4f ms   (timer interval %d ms)\n", "frame 6003, view tick with repaint", tick,
                    worstTick, CDXDocument::kSimulationInterval);
    }
    return 0;
}
