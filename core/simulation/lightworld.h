#ifndef LIGHTWORLD_H
#define LIGHTWORLD_H

// The light world of an optics frame: a ray from each light source traced
// through the mirror lines and glass bodies of the frame. Tracing is
// geometric and happens at once (at start and after every edit); a tick
// only moves the light dots along the traced rays.
//
// Points are in 0.01 mm in the coordinates of the frame's inner area, y
// down the page; directions are radians in [0, 2pi), counter-clockwise
// with y up (GetAdjustAtanAngle), so a step of d in direction a goes by
// (d cos a, -d sin a).

#include "simulation/activeworld.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QVector>

// What an object is to the light world.
enum DXLightKind : qint32 {
    DX_LIGHT_SOURCE = 0,
    DX_LIGHT_MIRROR = 1,
    DX_LIGHT_RECT = 2,
    DX_LIGHT_TRIANGLE = 3,
    // A ray diagram drawn in the frame: its dot runs with the ticks, it is
    // neither traced nor hit.
    DX_LIGHT_DIAGRAM = 4,
};

// The ray inside one glass body: entry, the inner points where it meets
// the outline (reflected totally or leaving), and where it goes after.
class Refraction2D
{
public:
    static constexpr int kMaxPoints = 50;
    // Inner segments followed before the ray is let out.
    static constexpr int kLastInnerCount = 20;

    // From the entry point and angle: the points, their count and the exit
    // direction. The vertices are absolute, in the body's order.
    void LastPoint(const QPoint *vertices);
    // Where the inner ray from `from` at the inner angle `angle` (from the
    // normal of the edge it starts on) meets the outline next; updates the
    // inner angle and the total-reflection flag.
    QPoint ObtainKeyPointAngle(QPoint from, const QPoint *vertices, double angle);
    // The outline edge q lies on, as a vertex pair; (-1, -1) when none.
    void IfPointLinePoint(QPoint q, const QPoint *vertices, int &a, int &b) const;
    bool IfTotalReflection(double angle) const;
    // pi/2 less the angle at q between q->p and q->r.
    static double ObtainAngle(QPoint p, QPoint q, QPoint r);
    // The point at distance d from q in direction a.
    static QPoint ObtainPoint(QPoint q, double d, double a);
    // Where the ray from P in direction theta meets the segment AB; ok is
    // false when no point can be computed (P on the line AB, a ray along
    // an edge's end), and the point is then P.
    static QPoint OutPushPoint(QPoint P, QPoint A, QPoint B, double theta, bool *ok = nullptr);

    QPoint m_ptEntry;
    double m_dEntryAngle = 0.0;   // signed, from the entry edge's outward normal
    double m_dInnerAngle = 0.0;   // signed, from the normal of the edge it starts on
    double m_dExitDirection = 0.0;
    quint8 m_byTotalReflection = 1;
    qint32 m_nVertexCount = 4;
    double m_dInsideIndex = 1.5;
    double m_dOutsideIndex = 1.0;
    qint32 m_nPointCount = 0;
    // [0] 100 back along the incoming ray, [1] the entry, [2] .. [count - 1]
    // the inner points (the last the exit), [count] 100 beyond the exit.
    QPoint m_ptPoints[kMaxPoints];
};

// The light front: a dot that runs along a polyline in steps of a fixed
// length (device units).
class AlivePoint
{
public:
    static constexpr int kMaxInput = 100;
    // Bound on the generated points, for paths far out of sight.
    static constexpr int kMaxKeyPoints = 20000;

    // The key points of the input polyline.
    void AllKeyPoint();
    // The a-th point from S towards E.
    QPoint obtainNextPoint(int a, QPoint S, QPoint E);

    // Takes the first kMaxInput points as input and builds the key points.
    void Build(const QVector<QPoint> &points, double step);
    void Reset();

    qint32 m_nGenerated = 0;
    QPoint m_ptInput[kMaxInput];
    double m_dStep = 6.0;
    QPoint m_ptCurrent;
    qint32 m_nInputCount = 0;
    QList<QPoint> m_listKeyPoint; // the first input point, then every generated one
    quint8 m_byReady = 0;
};

// What an object of an optics frame tells the light world.
class DXLightObject
{
public:
    virtual ~DXLightObject() = default;
    // The outline in the area's coordinates (mirror ends, rectangle or
    // triangle corners); the count.
    virtual int LightOutline(QPoint *vertices) = 0;
    virtual Refraction2D *LightRefraction() { return nullptr; }
    // A source: where and which way it emits.
    virtual void LightEmission(QPoint &point, double &direction);
    // The rays were traced again: the dot starts over.
    virtual void ResetLightFront() {}
};

class Engine_Light_World;

class Engine_Light_Item : public Engine_Active_Item
{
public:
    Engine_Light_Item(CDrawObject *pObject, Engine_Light_World *pWorld, qint32 nKind);
    // The item keeps nothing: only an empty record is one of its own.
    bool read(QIODevice *pDevice) override;
    void write(QIODevice *) override {}
    // Out of the document the object leaves the tracing, which runs again.
    void OnObjectRemoved() override;

    Engine_Light_World *LightWorld() const;

    qint32 m_nKind = DX_LIGHT_SOURCE;
    // The object is in the undo history.
    bool m_bRemoved = false;
    // A source's own ray, as last traced.
    QList<QPoint> m_arrPath;
};

class Engine_Light_World : public Engine_Active_World
{
public:
    // A ray stops after this many hits (mirrors facing each other).
    static constexpr int kMaxHits = 98;
    static constexpr double kFarAway = 1000000.0;

    explicit Engine_Light_World(CDXParaTypesetArea *pArea);
    ~Engine_Light_World() override;

    // Moves every object's dot one step.
    void NextStep() override;
    // The world keeps nothing in the document.
    bool read(QIODevice *) override { return true; }
    void write(QIODevice *) override {}

    virtual QPoint OutPushPoint(QPoint P, QPoint A, QPoint B, double theta);
    // Traces the ray of every source, each alone against every body, into
    // the traced path (the sources' rays one after another) and into each
    // source's item. Clears what was traced before.
    virtual void ObtainPath();
    // One trace step from P in direction theta.
    virtual void obtainObject(QPoint P, double theta);

    // Traces again and starts the dots over: those of every source, or of
    // `only` when given.
    void Retrace(CDrawObject *only = nullptr);
    void ResetFronts(CDrawObject *only = nullptr);
    // Forgets the rays.
    void ClearPath();
    // An object back from the undo history is traced again.
    void Rejoin(CDrawObject *pObject);

    QPoint m_ptCurrent;
    double m_dCurrentAngle = 0.0;
    QList<QPoint> m_arrPath;
    quint8 m_byContinue = 0;
    QPoint m_ptTail;
    qint32 m_nLastHit = -1; // index in the object list; -1 none
    quint8 m_byTailAppended = 0;

private:
    // The objects as the trace sees them, taken once per trace.
    struct Body
    {
        qint32 kind = -1;
        int count = 0;
        QPoint v[4];
        Refraction2D *refraction = nullptr;
    };
    void TakeBodies();
    void TraceSource(int index);
    QVector<Body> m_arrBody;
    int m_nHits = 0;
    int m_nSourceStart = 0; // where the source being traced starts in the path
};

// The light item of an object of kind in the light world of its area;
// false when the area holds no light world (another world's item, if any,
// is left as it is). A new item is traced at once unless the object was
// just read (its kept item record is then taken).
bool DXBindLightItem(CDrawObject *pObject, qint32 nKind);
Engine_Light_Item *DXLightItem(CDrawObject *pObject);

#endif // LIGHTWORLD_H
