// A circle carrying constructions is dragged by its radius handle through
// the root's protocol (one ChangingPos per mouse move: the related objects
// collected, their working points refreshed, each construction recomputed
// from its parent), 100 moves; beside it the bare recomputation of the
// same points with the plane-geometry helpers. Direct constructions from
// 50 to 4000 show how the time grows; a chain of depth 50 (a point on the
// circle, a circle about it, a point on that, ...) shows the depth.
#include "../common/benchtimer.h"
#include "document/dratypesetarea.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/geometryhelpers.h"
#include "foundation/geometryobject.h"
#include "geometry/planegeometry.h"
#include "layout/typesetarea.h"

#include <QtGui/QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kMoves = 100;
constexpr int kRepeats = 5;
const int kKinds[] = {501, 502, 503, 504, 505};

struct Scene
{
    CDXDraTypesetArea root;
    CDXTypesetArea* area = nullptr;
    CGeometryObject* circle = nullptr;

    Scene()
    {
        root.m_nPageGap = 0;
        area = root.GetRootTextArea();
        circle = add(121, QPoint(15000, 15000));
        circle->m_nWidth = circle->m_nHeight = 10000;
        circle->m_ptPoints[0] = QPoint(5000, 5000);
        circle->m_ptPoints[1] = QPoint(10000, 5000);
        circle->InitPt1();
    }
    ~Scene() { root.m_pFocusDrawObject = nullptr; }

    CGeometryObject* add(int id, QPoint corner)
    {
        auto* o = dynamic_cast<CGeometryObject*>(DXCreateDrawObject(id));
        o->m_pParent = area;
        o->SetTextRelation(0x40);
        area->GetObjectList(0x40)->append(o);
        area->SetDrawObjectPos(o, corner);
        return o;
    }
    // A construction on its parent, placed by a press as the root does.
    CGeometryObject* build(int id, CGeometryObject* parent, QPoint press)
    {
        CGeometryObject* c = add(id, press);
        c->AddDeriveParent(parent);
        area->SetDrawObjectPos(c, press);
        if (id == 504 || id == 505) {
            c->m_nAnchorLine = parent->m_nAnchorLine;
            c->m_nX = parent->m_nX;
            c->m_nY = parent->m_nY;
        }
        c->Init2();
        c->InitPt1();
        return c;
    }
    // The user holds the radius handle and moves the mouse.
    void moves()
    {
        root.m_pFocusDrawObject = circle;
        CGeometryObject::m_nDragType = 1;
        const QPoint org = root.LogicCoordToDeviceCoord(circle->GetRect().topLeft() + circle->m_ptPoints[1]);
        CGeometryObject::m_ptDragOrg = org;
        for (int m = 1; m <= kMoves; ++m) {
            CGeometryObject::m_ptDragCur = org + QPoint(m, 0);
            circle->ChangingPos();
        }
        CGeometryObject::m_nDragType = -1;
    }
};

double best(const std::function<void()>& f) { return BenchBestMs(kRepeats, f); }

QPoint up(QPoint c, double a, double r)
{
    return QPoint(c.x() + DXTruncToInt(std::cos(a) * r), c.y() - DXTruncToInt(std::sin(a) * r));
}

// The same points computed straight from the circle: each construction's
// direction taken as its protocol takes it, its points placed on the new
// radius.
volatile int g_sink = 0;
void bare(int n, QPoint centre, int radius)
{
    std::vector<double> angles(n);
    for (int i = 0; i < n; ++i)
        angles[i] = GetAdjustAtanAngle(centre, up(centre, 2 * DX_PI * i / n, radius));
    for (int m = 1; m <= kMoves; ++m) {
        const double r = radius + m * 35.0;
        int sum = 0;
        for (int i = 0; i < n; ++i) {
            const double a = angles[i];
            QPoint p = up(centre, a, r);
            switch (kKinds[i % 5]) {
            case 503: p += up(centre, a + DX_PI, r); break;
            case 504: p += up(centre, a + DX_PI_2, r); break;
            case 505: p += RotatePoint(p, centre, a); break;
            default: break;
            }
            sum += p.x() + p.y();
        }
        g_sink = g_sink + sum;
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::printf("%-28s %12s %12s %8s\n", "constructions", "protocol us", "bare us", "ratio");
    for (int n : {50, 100, 200, 400, 4000}) {
        double protocol = 1e300;
        for (int r = 0; r < kRepeats; ++r) {
            Scene s;
            for (int i = 0; i < n; ++i) {
                const double a = 2 * DX_PI * i / n;
                s.build(kKinds[i % 5], s.circle, up(QPoint(20000, 20000), a, 8000));
            }
            protocol = std::min(protocol, best([&] { s.moves(); }));
        }
        const double plain = best([&] { bare(n, QPoint(20000, 20000), 5000); });
        std::printf("%4d direct%17s %12.2f %12.3f %8.0f\n", n, "", protocol * 1000 / kMoves, plain * 1000 / kMoves,
                    protocol / std::max(plain, 1e-9));
    }
    {
        double protocol = 1e300;
        for (int r = 0; r < kRepeats; ++r) {
            Scene s;
            CGeometryObject* parent = s.circle;
            QPoint at(25000, 20000);
            for (int depth = 0; depth < 50; ++depth) {
                const bool point = depth % 2 == 0;
                parent = s.build(point ? 501 : 302, parent, at);
                at += point ? QPoint(300, 0) : QPoint(1000, 0);
            }
            protocol = std::min(protocol, best([&] { s.moves(); }));
        }
        std::printf("%-28s %12.2f\n", "chain of depth 50", protocol * 1000 / kMoves);
    }
    return 0;
}
