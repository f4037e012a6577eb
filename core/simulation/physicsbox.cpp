/*
 * Gives a frame its rigid-body world and keeps static boundary bodies in it that match the frame's
 * size. The world hangs on the frame's area, while the frame remembers the bodies it made, the
 * world they belong to and the size they were made for. Reading, resizing and assigning all lead
 * back to CreateB2Body, which replaces the whole set. Drawing does not consult the bodies: it
 * paints strips from the same Boundaries flags.
 */
#include "simulation/physicsbox.h"

#include "simulation/dxb2world.h"
#include "simulation/physicsworld.h"
#include "simulation/simulationmakers.h"
#include "foundation/fillbitmaphook.h"

#include <QtGui/QPainter>

namespace {

// The brick strips' fill (fill bitmap 103).
constexpr quint8 kBitmapFill = 4;
constexpr quint8 kBrickBitmap = 103;

} // namespace

// Null when the area has no world or one of another kind; callers test for it.
Engine_Physics_World *CDrawObject_Active_PhysicsBox::PhysicsWorld() const
{
    return dynamic_cast<Engine_Physics_World *>(World());
}

void CDrawObject_Active_PhysicsBox::CreatePhysicsWorld()
{
    // One world per frame: a frame that has one keeps it.
    CFloatTypesetArea *pArea = Area();
    if (pArea && !pArea->m_pActiveWorld)
        pArea->m_pActiveWorld = new Engine_Physics_World(pArea);
}

Engine_Active_World *CDrawObject_Active_PhysicsBox::CreateLoadingWorld(CDXParaTypesetArea *pArea)
{
    return new Engine_Physics_World(true, pArea);
}

void CDrawObject_Active_PhysicsBox::CreateB2Body()
{
    Engine_Physics_World *pWorld = PhysicsWorld();
    dxb2World *pB2 = pWorld ? pWorld->m_pB2World : nullptr;
    // Bodies may only be destroyed through the world that made them. If the area has another world
    // by now, the old pointers are just forgotten.
    if (pWorld == m_pBoundaryWorld && pB2)
        for (dxb2Body *b : qAsConst(m_arrBoundary))
            pB2->DestroyBody(b);
    m_arrBoundary.clear();
    m_pBoundaryWorld = pWorld;
    if (!pB2 || m_nPointCount < 4)
        return;
    const int w = m_ptPoints[1].x() - m_ptPoints[0].x();
    const int h = m_ptPoints[3].y() - m_ptPoints[0].y();
    // FitWorld compares against this size to tell whether the bodies still fit.
    m_boundarySize = QSize(w, h);
    const float u = float(Engine_Physics_World::kUnit);
    // No mass is set, so Box2D treats the body as static. One whose shape cannot be made is
    // destroyed at once, so the list holds only bodies that can be hit.
    auto add = [&](float x, float y, float hx, float hy) {
        dxb2BodyDef bd;
        bd.position.Set(x, y);
        bd.userData = this;
        dxb2Body *b = pB2->CreateBody(&bd);
        if (!b)
            return;
        dxb2PolygonDef box;
        box.SetAsBox(hx, hy);
        if (b->CreateShape(&box))
            m_arrBoundary.append(b);
        else
            pB2->DestroyBody(b);
    };
    const int b = Boundaries();
    // Positions count from the frame's top left corner with y downwards. In a frame 3000 by 4000
    // the floor's centre is at (1500, 3550) before the division by u, 450 above the bottom edge,
    // and its half width of 1500 spans the frame.
    if (b & Floor)
        add(float(w / 2) / u, float(h - 450) / u, float(w / 2) / u, 0.1f);
    if (b & Walls) {
        add(3.1f, float(h / 2) / u, 0.1f, float(h / 2) / u);
        add(float(w - 300) / u, float(h / 2) / u, 0.1f, float(h / 2) / u);
    }
    if (b & Top)
        add(float(w / 2) / u, 1.1f, float(w / 2) / u, 0.1f);
}

void CDrawObject_Active_PhysicsBox::ActiveWorldStart()
{
    if (Engine_Active_World *pWorld = World())
        pWorld->Start();
}

void CDrawObject_Active_PhysicsBox::ActiveWorldEnd()
{
    if (Engine_Active_World *pWorld = World())
        pWorld->Stop();
}

bool CDrawObject_Active_PhysicsBox::Read(QIODevice *pDevice)
{
    // The area reads its world record before its objects, so the objects
    // join the world as they are read.
    const bool bOk = CDrawObject_Active_Box::Read(pDevice);
    // Comes after the base has read, because the boundary is measured from the corner points.
    // Without a physics world it only empties the list.
    CreateB2Body();
    return bOk;
}

void CDrawObject_Active_PhysicsBox::ChangePos()
{
    CDrawObject_Active_Box::ChangePos();
    FitWorld();
}

void CDrawObject_Active_PhysicsBox::Assign(CDrawObject *pSrc)
{
    CDrawObject_Active_Box::Assign(pSrc);
    FitWorld();
}

void CDrawObject_Active_PhysicsBox::FitWorld()
{
    Engine_Physics_World *pWorld = PhysicsWorld();
    if (!pWorld || m_nPointCount < 4)
        return;
    pWorld->FitArea();
    const QSize size(m_ptPoints[1].x() - m_ptPoints[0].x(), m_ptPoints[3].y() - m_ptPoints[0].y());
    // The bodies stand relative to the frame, so a mere move keeps them; only a new size or
    // another world calls for new ones.
    if (size != m_boundarySize || pWorld != m_pBoundaryWorld)
        CreateB2Body();
}

void CDrawObject_Active_PhysicsBox::DrawNormal(QPainter &painter, QPoint *pCorners)
{
    const int b = Boundaries();
    if (!b) {
        CDrawObject_Active_Box::DrawNormal(painter, pCorners);
        return;
    }
    // The frame's own fill is set aside while the base draws and put back before any return, so
    // the stored property does not change.
    const tagPropertyFill fill = m_propFill;
    m_propFill.m_nKind = 0;
    CDrawObject_Active_Box::DrawNormal(painter, pCorners);
    m_propFill = fill;
    if (!pCorners || m_bDrawDragShape)
        return;
    const QPoint p0 = pCorners[0], p1 = pCorners[1], p3 = pCorners[3];
    tagPropertyFill brick;
    brick.m_nKind = kBitmapFill;
    brick.m_nPattern = kBrickBitmap;
    tagDrawModes modes = GetDrawModes();
    modes.pfnFillBitmap = DxFillBitmapProvider();
    painter.save();
    painter.setPen(QPen(Qt::black));
    brick.Select(painter, modes);
    // Strips 10 pixels wide at every zoom, by their corner pixels.
    auto strip = [&](int l, int t, int r, int btm) { painter.drawRect(QRect(QPoint(l, t), QPoint(r, btm))); };
    // Not tested against a flag, since the kinds that have any boundary all include the floor.
    strip(p0.x(), p3.y() - 10, p1.x() - 1, p3.y() - 1);
    if (b & Walls) {
        // Walls stop one pixel row above the floor strip: with p3.y() at 400 the floor covers rows
        // 390 to 399 and the walls end at 389. The top strip is likewise inset by the walls' 10
        // pixels, so corners are not painted twice.
        strip(p0.x(), p0.y(), p0.x() + 9, p3.y() - 11);
        strip(p1.x() - 10, p1.y(), p1.x() - 1, p1.y() + (p3.y() - p0.y()) - 11);
    }
    if (b & Top)
        strip(p0.x() + 10, p0.y(), p1.x() - 11, p0.y() + 9);
    painter.restore();
}

// The row is ignored, as these frames are built without arguments.
template <typename T>
CDrawObject *DXMakeActiveObject(const DXClassIdRow &)
{
    return new T();
}

// The template is defined only in this source file, so each class made through it needs its line
// here, or the link fails.
template CDrawObject *DXMakeActiveObject<CDrawObject_Active_PhysicsBox>(const DXClassIdRow &);
template CDrawObject *DXMakeActiveObject<CDrawObject_Active_PhysicsBoxWorld001>(const DXClassIdRow &);
template CDrawObject *DXMakeActiveObject<CDrawObject_Active_PhysicsBoxWorld002>(const DXClassIdRow &);
template CDrawObject *DXMakeActiveObject<CDrawObject_Active_PhysicsBoxWorld003>(const DXClassIdRow &);
