// Tracing in an optics frame, as after every edit of one of its objects:
// one source and 10 or 50 bodies (glass blocks in a row the ray crosses,
// mirror lines and prisms beside it), the whole trace (ObtainPath) and a
// retrace with the sources' fronts started over, beside the budget of a
// mouse move (16 ms).
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/fontdescr.h"
#include "simulation/lightworld.h"
#include "simulation/opticsframe.h"

#include <QtWidgets/QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRepeats = 7; // best of, against noise

void place(CDrawObject *o)
{
    o->Init2();
    o->CreatePhysicsWorld();
    o->CreatePhysicsWorldItem();
    o->CreateB2Body();
}

// The frame (large enough for the bodies) with a source at its left and
// n bodies in rows and columns, each a little turned so that the ray
// keeps meeting the next.
CDrawObject_Light_PhysicsBox *makeScene(CDXDraTypesetArea &root, int n)
{
    auto *frame = static_cast<CDrawObject_Light_PhysicsBox *>(DXCreateDrawObject(6040));
    const int w = 60000, h = 60000;
    frame->m_propLine.m_nWidth = 0;
    frame->m_nWidth = w;
    frame->m_nHeight = h;
    frame->m_ptPoints[1] = QPoint(w, 0);
    frame->m_ptPoints[2] = QPoint(w, h);
    frame->m_ptPoints[3] = QPoint(0, h);
    frame->m_pParent = &root;
    root.m_arrFloatObject.append(frame);
    root.SetDrawObjectPos(QPoint(1000, 1000), frame);
    frame->Init(0);
    place(frame);
    CActiveBoxFloatTypesetArea *area = frame->ActiveArea();
    auto drop = [&](CDrawObject *o, QPoint at) {
        o->m_pParent = area;
        o->SetTextRelation(0x40);
        area->m_arrFloatObject.append(o);
        area->SetDrawObjectPos(area->GetRect().topLeft() + at, o);
        place(o);
        return o;
    };
    drop(DXCreateDrawObject(6041), QPoint(500, 2500));
    // Glass blocks in a row along the ray (each crossed), every third body
    // a mirror line or a prism beside the row (each tried at every step).
    int x = 4000;
    for (int i = 0; i < n; ++i) {
        if (i % 3 != 2) {
            auto *b = static_cast<CGeometryObject *>(DXCreateDrawObject(6042));
            b->m_ptPoints[1].setX(600);
            b->m_ptPoints[2].setX(600);
            drop(b, QPoint(x, 1500));
            x += 900;
        } else if (i % 2) {
            auto *m = static_cast<CGeometryObject *>(DXCreateDrawObject(6044));
            m->m_ptPoints[1] = QPoint(700, 3200);
            drop(m, QPoint(x - 450, 5000));
        } else {
            drop(DXCreateDrawObject(6043), QPoint(x - 450, 5000));
        }
    }
    return frame;
}

template <typename F>
double bestMs(int runs, F &&f)
{
    double best = 1e30;
    for (int r = 0; r < kRepeats; ++r) {
        const auto t = Clock::now();
        for (int i = 0; i < runs; ++i)
            f();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t).count() / runs);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int n : {10, 50}) {
        CDXDraTypesetArea root;
        auto *f = new CFontDescr;
        f->m_Font.setPointSizeF(12.0);
        root.m_arrFontDescr.append(f);
        root.m_nPageWidth = 80000;
        root.m_nPageHeight = 80000;
        root.Init(0);
        CDrawObject_Light_PhysicsBox *frame = makeScene(root, n);
        Engine_Light_World *world = frame->LightWorld();
        world->ObtainPath();
        const int points = world->m_arrPath.size();
        const double trace = bestMs(200, [&] { world->ObtainPath(); });
        const double retrace = bestMs(200, [&] { world->Retrace(); });
        std::printf("ObtainPath, %2d bodies (%3d path points): %8.4f ms   retrace %8.4f ms   budget 16 ms\n", n,
                    points, trace, retrace);
    }
    return 0;
}
