/*
 * Reduces a set of points to a convex counterclockwise polygon that Box2D will keep vertex for
 * vertex, or returns 0. The hull is built, cleaned of flat and crowded vertices, cut down to the
 * permitted count and tested for area in doubles. Only then is it rounded to floats and put
 * through a rehearsal of Box2D's own polygon set-up, because rounding can undo what held in
 * doubles.
 */
#include "simulation/dxb2hull.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct P
{
    double x, y;
};

double cross(const P& o, const P& a, const P& b)
{
    // Twice the signed area of the triangle, positive for a left turn: (0,0), (1,0), (1,1) gives
    // 1.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double distance(const P& a, const P& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Monotone chain; collinear points on an edge are not kept.
std::vector<P> hull(std::vector<P> pts)
{
    // Sorting serves the chain below and also brings equal points together, which unique needs.
    std::sort(pts.begin(), pts.end(), [](const P& a, const P& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end(), [](const P& a, const P& b) { return a.x == b.x && a.y == b.y; }),
              pts.end());
    if (pts.size() < 3)
        return pts;
    std::vector<P> h(2 * pts.size());
    size_t k = 0;
    // Lower chain, left to right. A point that makes no left turn is popped: of (0,0), (1,0),
    // (2,0) the middle one goes, its cross product being 0.
    for (const P& p : pts) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p) <= 0)
            --k;
        h[k++] = p;
    }
    // Upper chain, back from the last point but one. The bound t keeps it from popping the
    // finished lower chain.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        const P& p = pts[i - 1];
        while (k >= t && cross(h[k - 2], h[k - 1], p) <= 0)
            --k;
        h[k++] = p;
    }
    // The walk ends on its starting point, so the repeat is cut off. Points all on one line leave
    // two, which the caller refuses.
    h.resize(k - 1);
    return h;
}

// Drops vertices that lie on their neighbours' line or on a neighbour, until
// none does; the polygon stays convex.
void dropFlatVertices(std::vector<P>& h)
{
    bool changed = true;
    while (changed && h.size() >= 3) {
        // Removing a vertex gives its neighbours new neighbours, so the scan starts again after
        // each removal.
        changed = false;
        const size_t n = h.size();
        for (size_t i = 0; i < n; ++i) {
            const P& a = h[(i + n - 1) % n];
            const P& b = h[i];
            const P& c = h[(i + 1) % n];
            const double ac = distance(a, c);
            const bool weld = distance(a, b) < dxb2_weldDistance || distance(b, c) < dxb2_weldDistance;
            // The cross product over the length ac is the distance of b from the line. For a
            // (0,0), b (2,-0.001), c (4,0) it is 0.004 / 4 = 0.001.
            const bool flat = ac > 0 ? cross(a, b, c) / ac < dxb2_collinearDistance : true;
            if (weld || flat) {
                h.erase(h.begin() + long(i));
                changed = true;
                break;
            }
        }
    }
}

double area(const std::vector<P>& h)
{
    double a = 0;
    for (size_t i = 0; i < h.size(); ++i) {
        const P& p = h[i];
        const P& q = h[(i + 1) % h.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

// Box2D's own set-up of a polygon (b2PolygonShape::Set, then the area its
// centroid and mass take), step by step in its float arithmetic: the vertex
// count it keeps, or 0 where Box2D would assert.
int box2dKeeps(const b2Vec2* vertices, int count)
{
    if (count < 3 || count > b2_maxPolygonVertices)
        return 0;
    b2Vec2 ps[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const b2Vec2 v = vertices[i];
        bool unique = true;
        // Of points closer than half the linear slop, only the first is kept.
        for (int j = 0; j < n && unique; ++j)
            unique = !(b2DistanceSquared(v, ps[j]) < (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop));
        if (unique)
            ps[n++] = v;
    }
    if (n < 3)
        return 0;
    // The rightmost point, the lowest among equals, is sure to be a corner of the hull.
    int i0 = 0;
    float x0 = ps[0].x;
    for (int i = 1; i < n; ++i) {
        const float x = ps[i].x;
        if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
            i0 = i;
            x0 = x;
        }
    }
    int hull[b2_maxPolygonVertices];
    int m = 0;
    // Gift wrapping: a point to the right of the current candidate edge replaces it, and on a tie
    // the farther one wins, which skips points along an edge.
    for (int ih = i0;;) {
        // Rounding could keep the walk from returning to its start; this stops it before the array
        // overflows.
        if (m >= b2_maxPolygonVertices)
            return 0;
        hull[m] = ih;
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            if (ie == ih) {
                ie = j;
                continue;
            }
            const b2Vec2 r = ps[ie] - ps[hull[m]];
            const b2Vec2 v = ps[j] - ps[hull[m]];
            const float c = b2Cross(r, v);
            if (c < 0.0f)
                ie = j;
            if (c == 0.0f && v.LengthSquared() > r.LengthSquared())
                ie = j;
        }
        ++m;
        ih = ie;
        if (ie == i0)
            break;
    }
    if (m < 3)
        return 0;
    b2Vec2 vs[b2_maxPolygonVertices];
    for (int i = 0; i < m; ++i)
        vs[i] = ps[hull[i]];
    float sum = 0.0f;
    for (int i = 0; i < m; ++i) {
        const b2Vec2 next = vs[i + 1 < m ? i + 1 : 0];
        if (!((next - vs[i]).LengthSquared() > b2_epsilon * b2_epsilon))
            return 0;
        sum += 0.5f * b2Cross(vs[i] - vs[0], next - vs[0]);
    }
    return sum > b2_epsilon ? m : 0;
}

} // namespace

int dxb2ComputeHull(const b2Vec2* points, int count, b2Vec2 out[dxb2_maxPolygonVertices])
{
    if (!points || count < 3)
        return 0;
    std::vector<P> pts;
    pts.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // One bad point rejects the whole set.
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y))
            return 0;
        pts.push_back({points[i].x, points[i].y});
    }
    std::vector<P> h = hull(std::move(pts));
    dropFlatVertices(h);
    while (h.size() > size_t(dxb2_maxPolygonVertices)) {
        // The vertex whose ear is smallest goes.
        const size_t n = h.size();
        size_t best = 0;
        double bestArea = 0;
        for (size_t i = 0; i < n; ++i) {
            // Twice the area lost by cutting this vertex off, so the smallest value changes the
            // outline least.
            const double a = cross(h[(i + n - 1) % n], h[i], h[(i + 1) % n]);
            if (i == 0 || a < bestArea) {
                best = i;
                bestArea = a;
            }
        }
        h.erase(h.begin() + long(best));
        dropFlatVertices(h);
    }
    if (h.size() < 3 || area(h) < dxb2_minPolygonArea)
        return 0;
    // Box2D computes in floats: the rounded polygon must be one it takes as
    // it stands, every vertex kept.
    const int n = int(h.size());
    // Written before the final test, so out may hold points even when 0 is returned; only the
    // count tells whether they are valid.
    for (int i = 0; i < n; ++i)
        out[i].Set(float(h[size_t(i)].x), float(h[size_t(i)].y));
    return box2dKeeps(out, n) == n ? n : 0;
}
