/*
 * Traces light from the source objects of an area over mirrors and glass bodies. A retrace takes a
 * snapshot of all bodies, follows each source from hit to hit, stores the finished path in the
 * source's item and then resets the light fronts. At a glass body the world hands the entry point
 * and angle to the body's Refraction2D, which follows the ray inside and gives back the points,
 * the tail and the exit direction. AlivePoint cuts a polyline into small steps. Directions are in
 * radians with y growing down the page, so pi/2 points up; GetAngle's degrees are converted with
 * kDegree.
 */
#include "simulation/lightworld.h"

#include "foundation/drawobject.h"
#include "foundation/geometryhelpers.h"

#include <QtCore/QBuffer>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegree = DX_PI / 180.0;

// An angle brought into [0, 2pi) by whole turns.
double Wrap(double a)
{
    if (!std::isfinite(a))
        return 0.0;
    a = std::fmod(a, DX_2PI);
    if (a < 0)
        a += DX_2PI;
    // Adding 2pi to a tiny negative remainder such as -1e-20 rounds to 2pi itself, which lies
    // outside the half-open range.
    return a >= DX_2PI ? 0.0 : a;
}

// How far two directions are apart, the short way round.
double TurnBetween(double a, double b)
{
    // Directions 0.1 and 6.2 differ by 6.1 as numbers, but lie only about 0.18 apart across zero.
    const double d = std::fabs(Wrap(a - b));
    return std::min(d, DX_2PI - d);
}

// Only the two exact constants count as vertical; a direction just beside them is handled through
// its tangent.
bool IsVertical(double theta) { return theta == DX_PI_2 || theta == DX_3PI_2; }

// The edges of the bodies in the order their hits are tried.
constexpr int kRectEdges[4][2] = {{0, 3}, {3, 2}, {2, 1}, {1, 0}};
// With the corner order settled in TakeBodies, both tables walk the outline with the glass on the
// left of each edge. IfPointLinePoint answers its pairs in the same sense, and the normals are
// built on that.
constexpr int kTriangleEdges[3][2] = {{0, 1}, {1, 2}, {2, 0}};

// Twice the signed area of a polygon in page coordinates (only its sign
// is used; doubles take corners anywhere in the int range).
double SignedArea(const QPoint *v, int n)
{
    // The corners (0,0), (10,0), (10,10), (0,10) give +200. With y pointing down, a positive sum
    // means clockwise as seen on the page.
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const QPoint a = v[i], b = v[(i + 1) % n];
        sum += double(a.x()) * b.y() - double(b.x()) * a.y();
    }
    return sum;
}

} // namespace

// --- Refraction2D ---------------------------------------------------------------

QPoint Refraction2D::OutPushPoint(QPoint P, QPoint A, QPoint B, double theta, bool *ok)
{
    // The ray from P meets the line AB at H. The directions to A and B and the angles at these two
    // corners are enough to place H between them.
    const double a = GetAdjustAtanAngle(P, A);
    const double b = GetAdjustAtanAngle(P, B);
    const double alpha = GetAngle(A, P, B) * kDegree;
    const double beta = GetAngle(B, P, A) * kDegree;
    double x = theta;
    if (x < a)
        x += DX_2PI;
    if (x > b)
        x -= DX_2PI;
    // The law of sines in P, A, H and P, H, B gives |AH| : |HB|.
    const double g = std::sin(x - a) * std::sin(beta) / (std::sin(b - x) * std::sin(alpha));
    // The ratio g becomes the share of the way from A to B: g = 1 gives the middle, g = 3 gives
    // three quarters. At g = -1 the division has no finite result, which the test below catches.
    const double t = g / (1 + g);
    const double hx = A.x() + (double(qint64(B.x()) - A.x())) * t;
    const double hy = A.y() + (double(qint64(B.y()) - A.y())) * t;
    // A ray through an end of the segment, or from a point on its line,
    // has no point to give.
    const bool found = std::isfinite(hx) && std::isfinite(hy) && std::fabs(hx) < 2.0e9 && std::fabs(hy) < 2.0e9;
    // Without a point the answer is P itself, which could also be a real point, so callers that
    // must tell the two apart need ok.
    if (ok)
        *ok = found;
    return found ? QPoint(int(hx), int(hy)) : P;
}

QPoint Refraction2D::ObtainPoint(QPoint q, double d, double a)
{
    // The sine is subtracted because y grows downwards: from (0, 0), distance 100 at pi/2 leads to
    // (0, -100).
    return QPoint(DXTruncToInt(q.x() + d * std::cos(a)), DXTruncToInt(q.y() - d * std::sin(a)));
}

double Refraction2D::ObtainAngle(QPoint p, QPoint q, QPoint r)
{
    // The angle at q is measured against the surface; its complement is the angle against the
    // normal.
    return DX_PI_2 - GetAngle(q, p, r) * kDegree;
}

bool Refraction2D::IfTotalReflection(double angle) const
{
    // The sine the ray would have outside. With indices 1.5 inside and 1 outside, 45 degrees gives
    // about 1.06, so nothing leaves; the limit is near 41.8 degrees.
    const double s = std::sin(angle) * m_dInsideIndex / m_dOutsideIndex;
    return s >= 1 || s <= -1;
}

void Refraction2D::IfPointLinePoint(QPoint q, const QPoint *vertices, int &a, int &b) const
{
    a = b = -1;
    const int n = m_nVertexCount;
    if (n != 3 && n != 4)
        return;
    // The pair seen from q most nearly in opposite directions.
    double best = 185.0;
    // The start value lies above 180, the result for two equal directions. For a point on an edge,
    // the two ends of that edge are seen 180 degrees apart and give 0, the smallest value. No
    // distance is checked, so q has to lie on the outline already.
    int I = 0, J = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double v = 180.0 - GetAngle(q, vertices[i], vertices[j]);
            if (v <= best) {
                best = v;
                I = i;
                J = j;
            }
        }
    if (I == J)
        return;
    // The pair is put into the order of the edge tables: 0-1, 1-2, 2-0 for a triangle and 0-3,
    // 3-2, 2-1, 1-0 for a rectangle. A swapped pair would turn the normal round and send the ray
    // out of the body instead of into it.
    const int lo = std::min(I, J), hi = std::max(I, J);
    if (n == 3) {
        if (lo == 0 && hi == 2) {
            a = 2;
            b = 0;
        } else {
            a = lo;
            b = hi;
        }
    } else if (lo == 0 && hi == 3) {
        a = 0;
        b = 3;
    } else {
        a = hi;
        b = lo;
    }
}

QPoint Refraction2D::ObtainKeyPointAngle(QPoint from, const QPoint *vertices, double angle)
{
    int a = -1, b = -1;
    IfPointLinePoint(from, vertices, a, b);
    if (a < 0) {
        // Not on the outline: nothing more inside.
        m_byTotalReflection = 0;
        return from;
    }
    // The edge direction plus pi/2 is the normal pointing into the body, and the ray leaves it
    // turned back by angle. The same formula serves for the refracted ray at the entry and for
    // each reflection.
    const double psi = Wrap(DX_PI_2 - angle + GetAdjustAtanAngle(vertices[a], vertices[b]));
    const int n = m_nVertexCount;
    double d[4];
    for (int k = 0; k < n; ++k) {
        d[k] = GetAdjustAtanAngle(from, vertices[k]) - psi;
        if (d[k] == 0) {
            // Straight into a corner.
            m_dInnerAngle = GetAdjustAtanAngle(from, vertices[k]);
            m_byTotalReflection = 0;
            return vertices[k];
        }
    }
    // The corners next to the ray on either side bound the edge it will meet: lower is the nearest
    // one below psi, upper the nearest one above.
    int lower = -1, upper = -1;
    for (int k = 0; k < n; ++k) {
        if (d[k] < 0 && (lower < 0 || d[k] >= d[lower]))
            lower = k;
        if (d[k] > 0 && (upper < 0 || d[k] <= d[upper]))
            upper = k;
    }
    // The directions wrap at 2pi.
    if (lower < 0)
        for (int k = 0; k < n; ++k)
            if (lower < 0 || d[k] >= d[lower])
                lower = k;
    // When nothing lies on one side, the neighbour is found across zero. For psi = 0.1 and corners
    // at 1.0, 3.0 and 6.0, no corner is below, so lower is the one at 6.0 and upper the one at
    // 1.0.
    if (upper < 0)
        for (int k = 0; k < n; ++k)
            if (upper < 0 || d[k] <= d[upper])
                upper = k;
    bool ok = false;
    const QPoint h = OutPushPoint(from, vertices[lower], vertices[upper], psi, &ok);
    if (!ok) {
        m_byTotalReflection = 0;
        return from;
    }
    // The incidence angle at h, signed by the side the ray comes from. Passed back in as angle on
    // the next call, it gives the mirrored direction.
    m_dInnerAngle = DX_PI_2 - GetAngle(h, from, vertices[lower]) * kDegree;
    m_byTotalReflection = IfTotalReflection(m_dInnerAngle) ? 1 : 0;
    return h;
}

void Refraction2D::LastPoint(const QPoint *vertices)
{
    int a = -1, b = -1;
    IfPointLinePoint(m_ptEntry, vertices, a, b);
    // Until the entry is matched to an edge, both leading points are the entry. The caller already
    // has it in its path and reads on from index 2.
    m_ptPoints[0] = m_ptPoints[1] = m_ptEntry;
    m_nPointCount = 2;
    if (a < 0) {
        // The entry is on no edge (a flat body): the ray passes unchanged.
        m_ptPoints[2] = ObtainPoint(m_ptEntry, 100, m_dExitDirection);
        return;
    }
    const double e = GetAdjustAtanAngle(vertices[a], vertices[b]);
    // Snell's law on the way in: 30 degrees from index 1 into 1.5 becomes about 19.5 degrees.
    m_dInnerAngle = std::asin(std::sin(m_dEntryAngle) * m_dOutsideIndex / m_dInsideIndex);
    m_ptPoints[0] = ObtainPoint(m_ptEntry, 100, Wrap(DX_PI_2 - m_dEntryAngle + e + DX_PI));
    m_byTotalReflection = 1;
    // Each round adds one inner point and goes on while the ray is totally reflected. The count
    // ends at kLastInnerCount + 1 at most, and the tail is written at that index without being
    // counted, so m_ptPoints needs room for one entry more than the highest count.
    while (m_nPointCount <= kLastInnerCount) {
        m_ptPoints[m_nPointCount] = ObtainKeyPointAngle(m_ptPoints[m_nPointCount - 1], vertices, m_dInnerAngle);
        ++m_nPointCount;
        if (m_byTotalReflection == 0)
            break;
    }
    const QPoint x = m_ptPoints[m_nPointCount - 1];
    double tail = m_dExitDirection;
    if (std::find(vertices, vertices + m_nVertexCount, x) != vertices + m_nVertexCount) {
        tail = Wrap(m_dInnerAngle);
    } else {
        int a2 = -1, b2 = -1;
        IfPointLinePoint(x, vertices, a2, b2);
        // Snell's law on the way out, with the sign turned because the direction below subtracts
        // the arcsine. An inner angle of 19.5 degrees in glass of 1.5 leaves at 30 degrees again.
        const double m = -std::sin(m_dInnerAngle) * m_dInsideIndex / m_dOutsideIndex;
        if (a2 < 0 || m >= 1 || m <= -1 || !std::isfinite(m)) {
            // Still reflected totally after the last inner segment.
            m_ptPoints[m_nPointCount] = x;
            return;
        }
        const double e2 = GetAdjustAtanAngle(vertices[a2], vertices[b2]);
        m_dExitDirection = Wrap(DX_PI_2 - std::asin(m) + e2 + DX_PI);
        tail = m_dExitDirection;
    }
    m_ptPoints[m_nPointCount] = ObtainPoint(x, 100, tail);
}

// --- AlivePoint -------------------------------------------------------------------

QPoint AlivePoint::obtainNextPoint(int a, QPoint S, QPoint E)
{
    // A remainder of one step or less is closed with E itself, so a segment ends exactly on its
    // corner.
    if (Distance(m_ptCurrent, E) <= m_dStep)
        return E;
    // The truncated count stretches the steps a little: 100 units with a step of 30 make n = 3 and
    // points at 33, 66 and 100. Each point is reckoned from S, so rounding does not add up.
    const int n = DXTruncToInt(Distance(S, E) / m_dStep);
    if (n <= 0)
        return E;
    const int x = DXTruncToInt(S.x() + double(qint64(E.x()) - S.x()) / n * a);
    const int y = DXTruncToInt(S.y() + double(qint64(E.y()) - S.y()) / n * a);
    // A number a beyond n overshoots the segment; answering E then lets the loop in AllKeyPoint
    // end.
    if (x < std::min(S.x(), E.x()) || x > std::max(S.x(), E.x()) || y < std::min(S.y(), E.y())
        || y > std::max(S.y(), E.y()))
        return E;
    return QPoint(x, y);
}

void AlivePoint::AllKeyPoint()
{
    if (m_nInputCount <= 0)
        return;
    m_listKeyPoint.append(m_ptInput[0]);
    m_ptCurrent = m_ptInput[0];
    for (int i = 0; i + 1 < m_nInputCount; ++i) {
        const QPoint S = m_ptInput[i], E = m_ptInput[i + 1];
        // The end of one segment is the start of the next and is not added twice. A repeated input
        // point adds nothing, as the loop condition fails at once.
        for (int a = 1; m_ptCurrent != E; ++a) {
            // A path far out of sight ends in one jump.
            m_ptCurrent = m_listKeyPoint.size() < kMaxKeyPoints ? obtainNextPoint(a, S, E) : E;
            m_listKeyPoint.append(m_ptCurrent);
            ++m_nGenerated;
        }
    }
}

void AlivePoint::Build(const QVector<QPoint> &points, double step)
{
    Reset();
    // Points beyond kMaxInput are dropped. An empty input leaves no key points, yet the object
    // still counts as ready.
    m_nInputCount = std::min(int(points.size()), kMaxInput);
    std::copy(points.begin(), points.begin() + m_nInputCount, m_ptInput);
    m_dStep = step;
    AllKeyPoint();
    m_byReady = 1;
}

void AlivePoint::Reset()
{
    m_byReady = 0;
    m_nGenerated = 0;
    m_listKeyPoint.clear();
}

// --- items ------------------------------------------------------------------------

void DXLightObject::LightEmission(QPoint &point, double &direction)
{
    point = QPoint();
    direction = 0.0;
}

Engine_Light_Item::Engine_Light_Item(CDrawObject *pObject, Engine_Light_World *pWorld, qint32 nKind)
    : Engine_Active_Item(pObject, pWorld), m_nKind(nKind)
{
}

bool Engine_Light_Item::read(QIODevice *pDevice)
{
    const QByteArray rest = pDevice ? pDevice->readAll() : QByteArray();
    // A light item has no data of its own: an empty record or two zero bytes is accepted, anything
    // else refused. A null device reads as empty.
    return rest.isEmpty() || rest == QByteArray(2, '\0');
}

Engine_Light_World *Engine_Light_Item::LightWorld() const { return dynamic_cast<Engine_Light_World *>(m_pWorld); }

void Engine_Light_Item::OnObjectRemoved()
{
    // The object stays in the world's list (the world lets go of it if it
    // goes first) but is traced no more.
    m_bRemoved = true;
    m_arrPath.clear();
    if (Engine_Light_World *pWorld = LightWorld())
        pWorld->Retrace();
}

Engine_Light_Item *DXLightItem(CDrawObject *pObject)
{
    return pObject ? dynamic_cast<Engine_Light_Item *>(pObject->m_pPhysicsItem) : nullptr;
}

bool DXBindLightItem(CDrawObject *pObject, qint32 nKind)
{
    auto *pWorld = dynamic_cast<Engine_Light_World *>(DXParentWorld(pObject));
    // False is answered only for an object whose parent world is not a light world.
    if (!pWorld)
        return false;
    Engine_Light_Item *pOld = DXLightItem(pObject);
    if (pOld && pOld->m_pWorld == pWorld) {
        // Back from the undo history: traced again.
        pWorld->Rejoin(pObject);
        return true;
    }
    if (pObject->m_pPhysicsItem) {
        Engine_Active_Item *pOther = pObject->m_pPhysicsItem;
        // Cleared before the delete, so the object does not point to an item that is being
        // destroyed.
        pObject->m_pPhysicsItem = nullptr;
        delete pOther;
    }
    auto *pItem = new Engine_Light_Item(pObject, pWorld, nKind);
    if (pObject->HasPhysicsItemRecord()) {
        QBuffer buffer;
        buffer.setData(pObject->PhysicsItemRecord());
        buffer.open(QIODevice::ReadOnly);
        if (!pItem->read(&buffer)) {
            // Not a record of a light item: the bytes stay as they are.
            delete pItem;
            return true;
        }
        pObject->ClearPhysicsItemRecord();
        pObject->m_pPhysicsItem = pItem;
        return true;
    }
    pObject->m_pPhysicsItem = pItem;
    // All paths are traced anew either way. A new source restarts only its own front, while a new
    // mirror or glass body restarts those of all sources.
    pWorld->Retrace(nKind == DX_LIGHT_SOURCE ? pObject : nullptr);
    return true;
}

// --- the world ----------------------------------------------------------------------

Engine_Light_World::Engine_Light_World(CDXParaTypesetArea *pArea) : Engine_Active_World(pArea) {}

Engine_Light_World::~Engine_Light_World() = default;

void Engine_Light_World::NextStep()
{
    // The loop runs over a copy, so a change to the list during an adjustment does not disturb it.
    const QVector<CDrawObject *> objects = m_arrObject;
    for (CDrawObject *p : objects)
        if (p)
            p->CDrawObjectAdjustActive();
}

QPoint Engine_Light_World::OutPushPoint(QPoint P, QPoint A, QPoint B, double theta)
{
    return Refraction2D::OutPushPoint(P, A, B, theta);
}

void Engine_Light_World::TakeBodies()
{
    m_arrBody.clear();
    m_arrBody.reserve(m_arrObject.size());
    for (CDrawObject *p : qAsConst(m_arrObject)) {
        // Every object adds an entry, even a null one or one that takes no part, because the index
        // into m_arrBody is also used for m_arrObject.
        Body body;
        Engine_Light_Item *pItem = DXLightItem(p);
        auto *pLight = dynamic_cast<DXLightObject *>(p);
        if (pItem && pLight && pItem->m_pWorld == this) {
            body.kind = pItem->m_nKind;
            if (body.kind == DX_LIGHT_MIRROR || body.kind == DX_LIGHT_RECT || body.kind == DX_LIGHT_TRIANGLE) {
                // An outline with the wrong number of corners, or glass without a refraction,
                // takes the body out of the trace by kind -1.
                body.count = std::min(pLight->LightOutline(body.v), 4);
                body.refraction = pLight->LightRefraction();
                const int need = body.kind == DX_LIGHT_MIRROR ? 2 : (body.kind == DX_LIGHT_RECT ? 4 : 3);
                if (body.count != need || (body.kind != DX_LIGHT_MIRROR && !body.refraction) || pItem->m_bRemoved)
                    body.kind = -1;
                // The edge pairs and normals of the refraction take the
                // corners the way the shapes are made (a rectangle's turn
                // one way, a triangle's the other): a body drawn mirrored
                // is taken the other way round.
                const double area = SignedArea(body.v, body.count);
                // Swapping the second corner with the last reverses the walk and keeps the first:
                // 0, 1, 2, 3 becomes 0, 3, 2, 1.
                if ((body.kind == DX_LIGHT_RECT && area < 0) || (body.kind == DX_LIGHT_TRIANGLE && area > 0))
                    std::swap(body.v[1], body.v[body.count - 1]);
            } else if (pItem->m_bRemoved) {
                body.kind = -1;
            }
        }
        m_arrBody.append(body);
    }
}

void Engine_Light_World::ClearPath()
{
    m_arrPath.clear();
    for (CDrawObject *p : qAsConst(m_arrObject))
        if (Engine_Light_Item *pItem = DXLightItem(p))
            pItem->m_arrPath.clear();
}

void Engine_Light_World::ObtainPath()
{
    ClearPath();
    TakeBodies();
    for (int i = 0; i < m_arrBody.size(); ++i)
        if (m_arrBody[i].kind == DX_LIGHT_SOURCE)
            TraceSource(i);
    // The snapshot is valid only during the trace; it holds pointers to the objects' refractions.
    m_arrBody.clear();
}

void Engine_Light_World::TraceSource(int index)
{
    CDrawObject *pSource = m_arrObject[index];
    // Not null here: TakeBodies gives a source kind only to objects that passed this cast and have
    // a light item.
    auto *pLight = dynamic_cast<DXLightObject *>(pSource);
    QPoint at;
    double direction = 0.0;
    pLight->LightEmission(at, direction);
    // Each source alone: the bodies before it in the list count as much as
    // those after it, and no hit of another source's ray is skipped.
    m_nLastHit = -1;
    m_byTailAppended = 0;
    m_ptTail = QPoint();
    m_nHits = 0;
    // The paths of all sources lie one after another in m_arrPath; this marks where the present
    // one begins.
    m_nSourceStart = m_arrPath.size();
    m_arrPath.append(at);
    m_ptCurrent = at;
    m_dCurrentAngle = direction;
    m_byContinue = 1;
    // Every call either moves m_ptCurrent and m_dCurrentAngle on to the next start or clears
    // m_byContinue.
    while (m_byContinue)
        obtainObject(m_ptCurrent, m_dCurrentAngle);
    DXLightItem(pSource)->m_arrPath = m_arrPath.mid(m_nSourceStart);
}

void Engine_Light_World::obtainObject(QPoint P, double theta)
{
    const bool vertical = IsVertical(theta);
    const double tangent = std::tan(theta);
    // Zero on the ray's line and of opposite sign on its two sides. A product below zero thus
    // means that the line crosses between two corners; a line exactly through a corner is no
    // crossing.
    auto side = [&](QPoint v) {
        return vertical ? double(P.x()) - v.x() : (double(v.y()) - P.y()) + (double(v.x()) - P.x()) * tangent;
    };
    auto between = [](double x, double a, double b) { return (a < x && x < b) || (b < x && x < a); };

    double best = kFarAway;
    int hits = 0;
    int bestIndex = -1, bestA = -1, bestB = -1;
    QPoint bestPoint;
    auto offer = [&](int index, int a, int b, QPoint h, double tolerance) {
        // The side test knows only the whole line, so points behind P are sorted out here by their
        // direction. The tolerance absorbs the whole-number coordinates of h: one unit sideways at
        // a distance of 20 is about 0.05. On equal distance the earlier offer stays.
        if (Distance(P, h) < best && TurnBetween(GetAdjustAtanAngle(P, h), theta) <= tolerance) {
            best = Distance(P, h);
            bestPoint = h;
            bestIndex = index;
            bestA = a;
            bestB = b;
            ++hits;
        }
    };
    // An edge crossed by the ray's line: the point where the ray meets it.
    auto edge = [&](int index, const Body &body, int a, int b, double tolerance) {
        const QPoint va = body.v[a], vb = body.v[b];
        if (!(side(va) * side(vb) < 0))
            return;
        bool ok = true;
        QPoint h;
        if (vertical && va.y() == vb.y())
            h = QPoint(P.x(), va.y());
        else
            h = Refraction2D::OutPushPoint(P, va, vb, theta, &ok);
        if (ok)
            offer(index, a, b, h, tolerance);
    };

    for (int i = 0; i < m_arrBody.size(); ++i) {
        // The ray starts on the body it hit last, which would otherwise be found again at once.
        if (i == m_nLastHit)
            continue;
        const Body &body = m_arrBody[i];
        switch (body.kind) {
        case DX_LIGHT_MIRROR:
            if (vertical ? between(P.x(), body.v[0].x(), body.v[1].x()) : side(body.v[0]) * side(body.v[1]) < 0) {
                bool ok = false;
                const QPoint h = Refraction2D::OutPushPoint(P, body.v[0], body.v[1], theta, &ok);
                if (ok)
                    offer(i, 0, 1, h, 0.05);
            }
            break;
        case DX_LIGHT_RECT:
            for (const auto &e : kRectEdges)
                edge(i, body, e[0], e[1], 0.05);
            break;
        case DX_LIGHT_TRIANGLE:
            for (const auto &e : kTriangleEdges)
                edge(i, body, e[0], e[1], vertical ? 0.15 : 0.005);
            break;
        default:
            break;
        }
    }

    // The limit on hits ends a ray that would run between two facing mirrors for ever.
    if (hits > 0 && m_nHits < kMaxHits) {
        ++m_nHits;
        m_arrPath.append(bestPoint);
        const Body &body = m_arrBody[bestIndex];
        m_nLastHit = bestIndex;
        if (body.kind == DX_LIGHT_MIRROR) {
            m_ptCurrent = bestPoint;
            double phi = GetAdjustAtanAngle(body.v[1], body.v[0]);
            if (phi <= DX_PI_2)
                phi += DX_PI;
            else if (phi > DX_PI)
                phi -= DX_PI;
            // Reflection about the mirror's line: with phi = pi, a ray at 7pi/4 goes on at pi/4. A
            // half turn of phi changes 2 * phi by a whole turn, so either direction along the
            // mirror gives the same result.
            m_dCurrentAngle = Wrap(2 * phi - theta);
            m_ptTail = Refraction2D::ObtainPoint(bestPoint, 3000, m_dCurrentAngle);
            return;
        }
        // A glass body: in at the edge hit, through, and out.
        const double rho = Wrap(theta - DX_PI);
        Refraction2D &r = *body.refraction;
        r.m_ptEntry = bestPoint;
        r.m_nVertexCount = body.count;
        // The outward normal of the edge hit, from the edge as it lies.
        r.m_dEntryAngle = GetAdjustAtanAngle(body.v[bestB], body.v[bestA]) + DX_PI_2 - rho;
        r.LastPoint(body.v);
        for (int k = 2; k < r.m_nPointCount; ++k)
            m_arrPath.append(r.m_ptPoints[k]);
        // The entry just past the counted points is the tail; it joins the path only if nothing
        // further is hit.
        m_ptTail = r.m_ptPoints[r.m_nPointCount];
        m_ptCurrent = r.m_ptPoints[r.m_nPointCount - 1];
        m_dCurrentAngle = r.m_dExitDirection;
        return;
    }

    m_byContinue = 0;
    // A source whose ray met nothing keeps its single point and gets no tail.
    if (m_arrPath.size() - m_nSourceStart >= 2 && !m_byTailAppended) {
        m_arrPath.append(m_ptTail);
        m_byTailAppended = 1;
    }
}

void Engine_Light_World::Retrace(CDrawObject *only)
{
    ObtainPath();
    // The new paths are complete before any front is reset.
    ResetFronts(only);
}

void Engine_Light_World::ResetFronts(CDrawObject *only)
{
    const QVector<CDrawObject *> objects = m_arrObject;
    for (CDrawObject *p : objects) {
        Engine_Light_Item *pItem = DXLightItem(p);
        if (!pItem || pItem->m_nKind != DX_LIGHT_SOURCE || (only && p != only))
            continue;
        if (auto *pLight = dynamic_cast<DXLightObject *>(p))
            pLight->ResetLightFront();
    }
}

void Engine_Light_World::Rejoin(CDrawObject *pObject)
{
    Engine_Light_Item *pItem = DXLightItem(pObject);
    // Does nothing for an object that was never taken out, so a repeated call costs no trace.
    if (!pItem || !pItem->m_bRemoved)
        return;
    pItem->m_bRemoved = false;
    Retrace();
}
