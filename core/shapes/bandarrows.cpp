#include "shapes/bandarrows.h"

#include "shapes/pathrect.h"

#include <algorithm>

namespace {

// The band in the axis frame: the axis from x0 to x1 at yc, the band's
// upper edge y2 and lower edge y3.
struct Band
{
    explicit Band(const QPoint* p)
        : x0(p[0].x()), x1(p[1].x()), yc(p[0].y()), y2(p[2].y()), y3(p[3].y())
    {
    }
    qint64 x0, x1, yc, y2, y3;
    // Head length of the 45-degree arrows: the band's half width while it is
    // under 45 % of the axis length.
    qint64 Head45() const { return std::min(yc - y2, 9 * (x1 - x0) / 20); }
};

// The two ends only: further points have no role in drawing or editing.
int endTags(CGeometryObject* line, QPoint* points)
{
    const int n = std::min<int>(2, line->m_nPointCount);
    if (points)
        std::copy(line->m_ptPoints, line->m_ptPoints + n, points);
    return n;
}

} // namespace

int CDrawObject_ArrowEx_45Single::GetPathPoint(QPoint* p, QPoint* out)
{
    const Band b(p);
    const qint64 a = (b.y3 - b.y2) / 3, c = b.Head45();
    DXVertexWriter v(out);
    v(b.x0, b.y3 - a)(b.x0, b.y2 + a)(b.x1 - c, b.y2 + a)(b.x1 - c, b.y2)(p[1])(b.x1 - c, b.y3)(b.x1 - c, b.y3 - a);
    v(b.x0, b.y3 - a);
    return v.Count();
}

int CDrawObject_ArrowEx_45Double::GetPathPoint(QPoint* p, QPoint* out)
{
    const Band b(p);
    const qint64 t = (b.y3 - b.y2) / 3, c = b.Head45();
    DXVertexWriter v(out);
    v(p[0])(b.x0 + c, b.y2)(b.x0 + c, b.y2 + t)(b.x1 - c, b.y2 + t)(b.x1 - c, b.y2)(p[1])(b.x1 - c, b.y3);
    v(b.x1 - c, b.y3 - t)(b.x0 + c, b.y3 - t)(b.x0 + c, b.y3)(p[0]);
    return v.Count();
}

// A barbed head whose size follows the band width, not the axis length.
int CDrawObject_ArrowEx_Bloom::GetPathPoint(QPoint* p, QPoint* out)
{
    const Band b(p);
    const qint64 w = b.y3 - b.y2, c = 3 * w / 8;
    DXVertexWriter v(out);
    v(b.x0, b.y3 - c)(b.x0, b.y2 + c)(b.x1 - c, b.y2 + c)(b.x1 - 5 * w / 8, b.y2 + w / 8)(b.x1 - w / 2, b.y2)(p[1]);
    v(b.x1 - w / 2, b.y3)(b.x1 - 5 * w / 8, b.y3 - w / 8)(b.x1 - c, b.y3 - c)(b.x0, b.y3 - c);
    return v.Count();
}

int CDrawObject_ArrowEx_Variable1::GetDragTagPoint(QPoint* points) { return endTags(this, points); }
int CDrawObject_ArrowEx_Variable3::GetDragTagPoint(QPoint* points) { return endTags(this, points); }
