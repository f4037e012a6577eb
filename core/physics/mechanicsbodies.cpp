/*
 * Draws small mechanics bodies from a few stored points and lets property pages, dragging and
 * files change them. Stored points are hundredths of a millimetre relative to the shape's box,
 * while DrawNormal works from the array it is handed and takes decoration as fractions of the size
 * found there. Block, ball, loads and slotted weight share one extra pen through CDXEffectLine;
 * the cart stores three records under the same tag. The cart also turns its six points into a
 * Box2D polygon, where GetBodyShape builds on GetBodyHull.
 */
#include "physics/mechanicsbodies.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "shapes/basicpolygon.h"
#include "properties/propertyuserdefine.h"

#include <box2d/box2d.h>

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

// --- the effect line ------------------------------------------------------------------------

template <typename Base>
void CDXEffectLine<Base>::Assign(CDrawObject* source)
{
    CDXPhysicsPages<Base>::Assign(source);
    // The cast succeeds only for a source with the same Base. A block takes the pen of a load, as
    // both build on the rectangle, but a ball given as source leaves the block's pen as it was.
    if (auto* body = dynamic_cast<CDXEffectLine<Base>*>(source))
        m_lineEffect = body->m_lineEffect;
}

template <typename Base>
bool CDXEffectLine<Base>::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_MECHANICS_BODY)
        return false;
    // Reading goes into a copy, so a record that fails to read leaves the present pen whole. The
    // block counts as handled either way, and the result is true.
    tagPropertyLine line = m_lineEffect;
    if (line.Read(device, device->pos() + length))
        m_lineEffect = line;
    return true;
}

template <typename Base>
void CDXEffectLine<Base>::OnSaveDeriveProperty(QIODevice* device)
{
    // A default pen writes no block, and loading then leaves the pen a new object starts with.
    // Changing the defaults of tagPropertyLine would therefore change how such saved shapes look.
    if (m_lineEffect == tagPropertyLine())
        return;
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_MECHANICS_BODY, 0);
    m_lineEffect.Write(device);
    block.End();
}

// The template's bodies live in this source file, so other sources can link only against the
// instantiations named here. A further Base needs its own line.
template class CDXEffectLine<CDrawObject_Basic_RectShapeObject>;
template class CDXEffectLine<CDrawObject_Basic_CircleShapeObject>;

namespace {

// One cubic curve p -> c1, c2 -> e stroked with the painter's pen.
void curve(QPainter& painter, qint64 x0, qint64 y0, qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 x3, qint64 y3)
{
    // Callers compute in 64 bits, where products such as 20 * (4 * W / 5) have room, and the
    // result is narrowed only here by clamping.
    DxQtCorrect_Painter_DrawBeziers(painter, DXClampToInt(x0), DXClampToInt(y0), DXClampToInt(x1), DXClampToInt(y1),
                                    DXClampToInt(x2), DXClampToInt(y2), DXClampToInt(x3), DXClampToInt(y3));
}

QPoint at(qint64 x, qint64 y) { return QPoint(DXClampToInt(x), DXClampToInt(y)); }

} // namespace

// --- block ----------------------------------------------------------------------------------

namespace {

// In each page the first expression fills page p from shape f and the second puts the edited
// values back. The ball writes back only a changed radius, so an unchanged page does not round its
// points or move its box.
DX_OWN_PAGE(BlockSize, CDrawObject_Physics_Mechanics_Block, CPropertyUserDefineRectangle,
            f->GetUserDefineSize(p->m_dLength, p->m_dHeight), DXTakeUserDefineSize(*f, *p))
DX_OWN_PAGE(BallRadius, CDrawObject_Physics_Mechanics_Globule, CPropertyUserDefineCircle,
            p->m_dRadius = f->GetUserDefineRadius(),
            if (p->m_dRadius != f->GetUserDefineRadius()) f->SetUserDefineRadius(p->m_dRadius))

} // namespace

DXShapePages CDrawObject_Physics_Mechanics_Block::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXLinePage("IDS_PROPERTY_EFFECT_LINE", m_lineEffect),
            DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill), BlockSizePage("IDS_PROPERTY_TITLE_USERDEFINE"),
            DXRotatePage()};
}

void CDrawObject_Physics_Mechanics_Block::GetUserDefineSize(double& width, double& height)
{
    // Width comes from the top edge and height from the left one, each along a single axis:
    // corners at x 0 and 2500 give 25 mm. With fewer than four points both results are 0.
    width = height = 0;
    if (m_nPointCount < 4)
        return;
    width = std::abs(double(m_ptPoints[1].x()) - m_ptPoints[0].x()) / 100.0;
    height = std::abs(double(m_ptPoints[3].y()) - m_ptPoints[0].y()) / 100.0;
}

void CDrawObject_Physics_Mechanics_Block::SetUserDefineSize(double width, double height)
{
    // Adding 0.5 before truncating rounds to the nearest unit. A size that ends up as 0 or less
    // leaves the shape unchanged.
    const int w = DXTruncToInt(DXFigureLength(width) + 0.5), h = DXTruncToInt(DXFigureLength(height) + 0.5);
    if (m_nPointCount < 4 || w <= 0 || h <= 0)
        return;
    m_nWidth = w;
    m_nHeight = h;
    // These are absolute coordinates, not offsets from point 0, so they give the wanted size when
    // point 0 lies at the box's origin. Each edge has two corners, and both must move together to
    // keep the rectangle square.
    m_ptPoints[1].rx() = m_ptPoints[2].rx() = w;
    m_ptPoints[2].ry() = m_ptPoints[3].ry() = h;
}

void CDrawObject_Physics_Mechanics_Block::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Fill first, then grain, then the border, so that the contour covers the ends of the grain
    // lines that meet the edges.
    DrawInnerFill(painter, p);
    m_lineEffect.Select(painter, GetDrawModes());
    painter.setBrush(Qt::NoBrush);
    // While the block is being dragged only the fill and the border are drawn.
    if (!m_bDrawDragShape) {
        // The wood grain.
        const qint64 X = p[0].x(), Y = p[0].y(), X1 = p[1].x(), Y3 = p[3].y();
        // Width and height keep their sign here, so the grain of a block whose corners are swapped
        // is mirrored with it and stays inside.
        const qint64 W = X1 - X, H = Y3 - Y;
        // The first two curves cut the top-left corner. With W 6000 and H 3000 this one runs from
        // 500 down the left edge to 1000 along the top.
        curve(painter, X, Y + H / 6, X, Y + H / 7, X + W / 7, Y, X + W / 6, Y);
        curve(painter, X, Y + H / 4, X, Y + (H / 4) * 4 / 5, X + (W / 3) * 4 / 5, Y, X + W / 3, Y);
        const qint64 l = 9 * W / 19, m = 10 * W / 19;
        // Seven points make two cubics that share the fourth. The first climbs from the left edge
        // to the top at l, the second falls from there to the bottom at m; W 1900 gives l 900 and
        // m 1000, so the line drops near the middle.
        const QPoint grain3[7] = {at(X, Y + 4 * H / 9), at(X, Y + 4 * H / 9), at(X + 2 * l / 3, Y), at(X + l, Y),
                                  at(X + 3 * l / 2, Y), at(X + 2 * m / 3, Y3), at(X + m, Y3)};
        DxQtCorrect_Painter_DrawBeziers(painter, grain3, 7);
        const QPoint grain4[7] = {at(X, Y + 2 * H / 3), at(X, Y + (2 * H / 3) * 4 / 5), at(X + (W / 3) * 4 / 5, Y + H / 3),
                                  at(X + W / 3, Y + H / 3), at(X + (W / 3) * 3 / 2, Y + H / 3), at(X + W / 12, Y3),
                                  at(X + W / 4, Y3)};
        DxQtCorrect_Painter_DrawBeziers(painter, grain4, 7);
        // The last four curves end on the right edge, the first of them halfway down and sagging
        // towards the bottom on its way. The fourth starts from the bottom edge and rounds off the
        // lower right corner.
        curve(painter, X + 3 * W / 5, Y, X + (3 * W / 5) * 5 / 4, Y, X + W / 2, Y3, X1, Y + H / 2);
        curve(painter, X + 3 * W / 4, Y, X + (3 * W / 4) * 7 / 6, Y, X + (3 * W / 4) * 4 / 5, Y + 3 * H / 4, X1, Y + H / 5);
        curve(painter, X + 5 * W / 6, Y, X + (5 * W / 6) * 7 / 6, Y, X + (5 * W / 6) * 5 / 6, Y + H / 3, X1, Y + H / 7);
        curve(painter, X + 4 * W / 5, Y3, X + (4 * W / 5) * 20 / 19, Y3, X1, Y + 4 * H / 5, X1, Y + 4 * H / 5);
    }
    DrawBorderLine(painter, p);
}

// --- ball ------------------------------------------------------------------------------------

DXShapePages CDrawObject_Physics_Mechanics_Globule::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXLinePage("IDS_PROPERTY_EFFECT_LINE", m_lineEffect),
            DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill), BallRadiusPage("IDS_PROPERTY_TITLE_USERDEFINE")};
}

double CDrawObject_Physics_Mechanics_Globule::GetUserDefineRadius()
{
    // Point 0 is the centre and point 1 a point on the rim. The x distance alone is the radius
    // while both are at one height, which is how SetUserDefineRadius places them.
    return m_nPointCount < 2 ? 0 : (double(m_ptPoints[1].x()) - m_ptPoints[0].x()) / 100.0;
}

void CDrawObject_Physics_Mechanics_Globule::SetUserDefineRadius(double radius)
{
    const int r = DXTruncToInt(DXFigureLength(radius) + 0.5);
    if (m_nPointCount < 2 || r <= 0)
        return;
    // The old radius has to be read before the points are overwritten, because the box's move
    // below depends on it.
    const qint64 old = qint64(m_ptPoints[1].x()) - m_ptPoints[0].x();
    // In the box's own coordinates the centre is (r, r) and the rim point (2r, r), which makes the
    // box a square of side 2r.
    m_ptPoints[0] = QPoint(r, r);
    m_ptPoints[1] = QPoint(DXClampToInt(2 * qint64(r)), r);
    m_nWidth = m_nHeight = DXClampToInt(2 * qint64(r));
    // The centre stays where it was.
    m_nX = DXClampToInt(qint64(m_nX) + old - r);
    // With an old radius of 500, a new one of 800 and the box at 1000, the box moves to 700. The
    // centre is 1500 before and after.
    m_nY = DXClampToInt(qint64(m_nY) + old - r);
}

void CDrawObject_Physics_Mechanics_Globule::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    // Drawing takes the true distance, so the disc has the right size wherever on the rim point 1
    // lies.
    const double r = Distance(QPointF(p[0]), QPointF(p[1]));
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    painter.drawEllipse(QRect(DXTruncToInt(p[0].x() - r), DXTruncToInt(p[0].y() - r), DXTruncToInt(2 * r), DXTruncToInt(2 * r)));
    if (m_bDrawDragShape)
        return;
    // The highlight: a quarter from the top round to the right.
    m_lineEffect.Select(painter, modes);
    painter.setBrush(Qt::NoBrush);
    // The highlight lies on a circle of two thirds the radius: r 600 gives k 400 and a box of side
    // 800. Angles passed to this helper run clockwise from the right in degrees, so 270 is the
    // top; QPainter's own arcs count the other way and in sixteenths.
    const double k = 2 * r / 3;
    DxQtCorrect_Painter_drawArc(painter, DXTruncToInt(p[0].x() - k), DXTruncToInt(p[0].y() - k), DXTruncToInt(4 * r / 3),
                                DXTruncToInt(4 * r / 3), 270, 90);
}

// --- cart -----------------------------------------------------------------------------------

CDrawObject_Physics_Mechanics_Dolly::CDrawObject_Physics_Mechanics_Dolly(unsigned short n, long width, long height)
    : CDXPhysicsPages(n, width, height)
{
    // The wheel points start a fifth in from each end and a quarter of the height below the body.
    // A cart of 5000 by 2000 gets (1000, 2500) and (4000, 2500), hence wheels of diameter 500.
    if (m_nPointCount >= 6) {
        const int w = int(width), h = int(height);
        m_ptPoints[4] = QPoint(w / 5, h + h / 4);
        m_ptPoints[5] = QPoint(4 * w / 5, h + h / 4);
    }
}

DXShapePages CDrawObject_Physics_Mechanics_Dolly::Pages()
{
    // The reserved line has no page in this list, though Assign and the file block carry it.
    DXShapePages list{DXLinePage("IDS_PROPERTY_COACH_LINE", m_propLine),
                      DXLinePage("IDS_PROPERTY_WHEEL_LINE", m_lineWheel),
                      DXFillPage("IDS_PROPERTY_COACH_FILL", m_propFill),
                      DXFillPage("IDS_PROPERTY_WHEEL_FILL", m_fillWheel), DXRotatePage()};
    DXAddPhysicsPage(this, list);
    return list;
}

void CDrawObject_Physics_Mechanics_Dolly::Assign(CDrawObject* source)
{
    CDXPhysicsPages::Assign(source);
    if (auto* dolly = dynamic_cast<CDrawObject_Physics_Mechanics_Dolly*>(source)) {
        m_lineReserved = dolly->m_lineReserved;
        m_lineWheel = dolly->m_lineWheel;
        m_fillWheel = dolly->m_fillWheel;
    }
}

bool CDrawObject_Physics_Mechanics_Dolly::OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length)
{
    if (tag != DX_TAG_MECHANICS_BODY)
        return false;
    // The end is fixed before the first read, since each read moves the device's position.
    const qint64 end = device->pos() + length;
    tagPropertyLine reserved = m_lineReserved, wheel = m_lineWheel;
    tagPropertyFill fill = m_fillWheel;
    // The records carry no marks of their own here, so this order must match the one in
    // OnSaveDeriveProperty. The cart takes over all three or none.
    if (reserved.Read(device, end) && wheel.Read(device, end) && fill.Read(device, end)) {
        m_lineReserved = reserved;
        m_lineWheel = wheel;
        m_fillWheel = fill;
    }
    return true;
}

void CDrawObject_Physics_Mechanics_Dolly::OnSaveDeriveProperty(QIODevice* device)
{
    // One changed record is enough to write all three, because the reader tells them apart by
    // position. The block is left out only when all are defaults.
    if (m_lineReserved == tagPropertyLine() && m_lineWheel == tagPropertyLine() && m_fillWheel == tagPropertyFill())
        return;
    CSaveFileBlockTag block;
    block.Begin(device, DX_TAG_MECHANICS_BODY, 0);
    m_lineReserved.Write(device);
    m_lineWheel.Write(device);
    m_fillWheel.Write(device);
    block.End();
}

void CDrawObject_Physics_Mechanics_Dolly::Wheels(const QPoint* p, QPoint& left, QPoint& right, int& radius)
{
    // Each wheel touches the bottom a fifth in from its end and has its
    // wheel point as its lowest point.
    const QPoint a = DXBlend(4, p[3], 1, p[2], 5), b = DXBlend(4, p[2], 1, p[3], 5);
    // The distance from the edge to the wheel point is the diameter: (1000, 2000) and (1000, 2500)
    // give radius 250 and centre (1000, 2250). Only the left wheel is measured, so the right one
    // looks right only while point 5 is as far from the edge as point 4; ChangingSize moves the
    // two accordingly.
    radius = DXTruncToInt(Distance(p[4], a)) / 2;
    left = DXMid(a, p[4]);
    right = DXMid(b, p[5]);
}

void CDrawObject_Physics_Mechanics_Dolly::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 6)
        return;
    CDXPhysicsPages::DrawNormal(painter, p);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawInnerFill(painter, p);
    const tagDrawModes modes = GetDrawModes();
    QPoint left, right;
    int r = 0;
    // The wheels are drawn last and lie over the body. The radius is worked out from the points
    // passed in, so it is already in the painter's units.
    Wheels(p, left, right, r);
    m_lineWheel.Select(painter, modes);
    m_fillWheel.Select(painter, modes);
    for (const QPoint& c : {left, right})
        painter.drawEllipse(QRect(DXClampToInt(qint64(c.x()) - r), DXClampToInt(qint64(c.y()) - r), 2 * r, 2 * r));
}

QRect CDrawObject_Physics_Mechanics_Dolly::GetChangeRect()
{
    QRect rect = CDXPhysicsPages::GetChangeRect();
    if (m_nPointCount < 6)
        return rect;
    QPoint left, right;
    int r = 0;
    // The work points are the ones ChangingSize moves, so the rectangle follows a drag under way.
    // The top is not widened, as the wheels hang from the bottom edge.
    Wheels(m_ptWorkPoints, left, right, r);
    rect.setLeft(std::min(rect.left(), DXClampToInt(qint64(left.x()) - r)));
    rect.setRight(std::max(rect.right(), DXClampToInt(qint64(right.x()) + r)));
    rect.setBottom(std::max({rect.bottom(), DXClampToInt(qint64(left.y()) + r), DXClampToInt(qint64(right.y()) + r)}));
    return rect;
}

void CDrawObject_Physics_Mechanics_Dolly::ChangingSize(int dx, int dy)
{
    // The drag type is the index of the dragged point: 0 to 3 are corners, 4 and 5 the wheels. A
    // negative or higher value changes nothing.
    const int k = m_nDragType;
    if (m_nPointCount < 6 || k < 0)
        return;
    QPoint* w = m_ptWorkPoints;
    if (k == 4 || k == 5) {
        // One drag sizes both wheels, always below the bottom edge.
        const QPoint q = DXAddClamped(w[k], QPoint(dx, dy));
        // Only the distance from the bottom edge counts, not movement along it, and it has no
        // sign. With a level edge at y 2000, dragging to y 2600 or to y 1400 gives e 600 and puts
        // point 4 at (1000, 2600).
        const double e = Distance(q, w[2], w[3]);
        const double u = GetAdjustAtanAngle(w[3], w[2]);
        const QPoint a = DXBlend(4, w[3], 1, w[2], 5);
        // The right wheel repeats the left one's move, whichever was dragged, so the old position
        // must be kept before it is overwritten.
        const QPoint old = w[4];
        w[4] = DXAddClamped(a, QPoint(DXTruncToInt(std::sin(u) * e), DXTruncToInt(std::cos(u) * e)));
        w[5] = DXAddClamped(w[5], DXSubClamped(w[4], old));
        return;
    }
    if (k > 3)
        return;
    // The points a fifth in from each end must be taken before the base class moves the corners.
    // If the edge then shifts the left one from (1000, 2000) to (1200, 2300), wheel point (1000,
    // 2500) goes to (1200, 2800) and is still 500 below.
    const QPoint a0 = DXBlend(1, w[2], 4, w[3], 5), b0 = DXBlend(4, w[2], 1, w[3], 5);
    CDXPhysicsPages::ChangingSize(dx, dy);
    // The wheels keep their size and follow the bottom edge.
    w[4] = DXAddClamped(w[4], DXSubClamped(DXBlend(1, w[2], 4, w[3], 5), a0));
    w[5] = DXAddClamped(w[5], DXSubClamped(DXBlend(4, w[2], 1, w[3], 5), b0));
}

// An empty result means there is no usable body: too few points, all of them on one line, or too
// small an area. Callers have to check the size.
QVector<QPointF> CDrawObject_Physics_Mechanics_Dolly::GetBodyHull()
{
    QVector<QPointF> hull;
    if (m_nPointCount < 6)
        return hull;
    QPoint centre;
    GetPtCenterForParentArea(centre);
    // The centre is turned into box coordinates so that it can be subtracted from the points. For
    // the cart of 5000 by 2000 it is (2500, 1500), and wheel point (1000, 2500) becomes (-15, 10)
    // mm.
    const QPoint offset = DXSubClamped(centre, GetRect().topLeft());
    QVector<QPointF> points;
    for (int i = 0; i < 6; ++i)
        points << QPointF(double(m_ptPoints[i].x()) - offset.x(), double(m_ptPoints[i].y()) - offset.y()) / 100.0;
    // Monotone chain; points on an edge (the wheels' bottoms lie on one
    // with the corners when they are at the body's height) are dropped, so
    // that the world gets a strictly convex polygon.
    std::sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) {
        // The chain needs the points ordered by x and, where x is equal, by y; otherwise the
        // passes below would not yield a hull.
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        // Positive when the path o, a, b turns the way the hull is wound, and zero for points in
        // line or coinciding. The tests with <= 0 therefore drop duplicates too.
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QVector<QPointF> chain(2 * points.size());
    int k = 0;
    for (const QPointF& p : points) {
        while (k >= 2 && cross(chain[k - 2], chain[k - 1], p) <= 0)
            --k;
        chain[k++] = p;
    }
    // The second pass comes back from the last point but one, as the last already ends the first
    // half. The limit lower keeps it from removing anything of that half.
    for (int i = points.size() - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(chain[k - 2], chain[k - 1], points[i]) <= 0)
            --k;
        chain[k++] = points[i];
    }
    // The second pass ends by adding the starting point again, so the last entry is cut off.
    // Points all in line leave two entries and fail the next test.
    chain.resize(std::max(0, k - 1));
    if (chain.size() < 3 || chain.size() > b2_maxPolygonVertices)
        return hull;
    double area = 0;
    // Twice the area, summed as cross products about the origin, in square millimetres. The cart
    // of 5000 by 2000 has 1000 for its body and 200 for the part down to the wheels, 1200 in all.
    for (int i = 0; i < chain.size(); ++i)
        area += cross(QPointF(), chain[i], chain[(i + 1) % chain.size()]);
    // Too small a body for the world (its weld distance is half a linear
    // slop, 0.0025 mm).
    if (area / 2 < 1e-4)
        return hull;
    return chain;
}

// Neither output is touched when the result is false. The caller creates the body from both, as
// the hull's vertices are relative to the position set here.
bool CDrawObject_Physics_Mechanics_Dolly::GetBodyShape(b2BodyDef& definition, b2PolygonShape& shape)
{
    const QVector<QPointF> hull = GetBodyHull();
    if (hull.size() < 3)
        return false;
    QPoint centre;
    GetPtCenterForParentArea(centre);
    // This must be the same centre that GetBodyHull subtracts, or the polygon would sit beside the
    // drawn cart. World lengths are millimetres.
    definition.position.Set(float(centre.x() / 100.0), float(centre.y() / 100.0));
    // The drawing's angle is in hundredths of a degree and changes sign for the world: 9000
    // becomes -90 degrees, about -1.571 radians.
    definition.angle = float(-(GetRotateAngle() / 100.0) * DX_2PI / 360);
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (int i = 0; i < hull.size(); ++i)
        vertices[i].Set(float(hull[i].x()), float(hull[i].y()));
    // Box2D copies the vertices into the shape, so the local array may end with this method. It
    // cannot overflow, because GetBodyHull rejects hulls above the same limit.
    shape.Set(vertices, hull.size());
    return true;
}

// --- loads and the slotted weight -----------------------------------------------------------

DXShapePages CDrawObject_Physics_Mechanics_Heavy::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXLinePage("IDS_PROPERTY_EFFECT_LINE", m_lineEffect),
            DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill), DXRotatePage()};
}

// Draws both kinds of load. An eye takes three tenths of the height: with H 3000 the body runs
// from 900 to 2100 when there is a bottom eye, and from 900 to 3000 without one.
void CDrawObject_Physics_Mechanics_Heavy::DrawLoad(QPainter& painter, const QPoint* p, bool bottomEye)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const qint64 X = p[0].x(), Y = p[0].y(), X1 = p[1].x(), X2 = p[2].x(), Y3 = p[3].y();
    const qint64 W = std::abs(X1 - X), H = std::abs(Y3 - Y);
    const qint64 g = 3 * H / 10;
    // A QRect built from two points includes both corners, hence the 1 taken off at the right and
    // at the bottom.
    const QRect body(at(X, Y + g), at(X2 - 1, (bottomEye ? Y3 - g : Y3) - 1));
    m_propLine.Select(painter, modes);
    if (!m_bDrawDragShape) {
        m_propFill.Select(painter, modes);
        painter.fillRect(body, painter.brush());
    }
    // Without this, drawRect would fill the body again, even during a drag, when the fill is left
    // out on purpose.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(body);
    const qint64 xm = (X1 + X) / 2;
    painter.drawLine(at(xm, Y + g), at(xm, Y + H / 6));
    // The arc runs from the left over the top and the right to the bottom, where it meets the stem
    // at H / 6. The open quarter is the hook's mouth. The bottom eye starts at the right and ends
    // at its top, again on the stem.
    DxQtCorrect_Painter_drawArc(painter, DXClampToInt(X + W / 3), DXClampToInt(Y), DXClampToInt(W / 3), DXClampToInt(H / 6), 180, 270);
    if (bottomEye) {
        painter.drawLine(at(xm, Y3 - g), at(xm, Y3 - H / 6));
        DxQtCorrect_Painter_drawArc(painter, DXClampToInt(X + W / 3), DXClampToInt(Y3 - H / 6), DXClampToInt(W / 3),
                                    DXClampToInt(H / 6), 0, 270);
    }
    m_lineEffect.Select(painter, modes);
    // The shading lines stop short of the body's lower edge. For H 3000 with a bottom eye that
    // edge is at 2100 and the lines end at 1800 and 1650; without the eye they end at 2850 and
    // 2700.
    const qint64 lower1 = bottomEye ? Y3 - 2 * H / 5 : Y3 - H / 20;
    const qint64 lower2 = bottomEye ? Y3 - 9 * H / 20 : Y3 - H / 10;
    painter.drawLine(at(X + W / 16, Y + H / 3), at(X + W / 16, lower1));
    painter.drawLine(at(X + W / 8, Y + 2 * H / 5), at(X + W / 8, lower2));
    painter.drawLine(at(X1 - W / 8, Y + H / 3), at(X1 - W / 8, lower1));
    painter.drawLine(at(X1 - W / 5, Y + 2 * H / 5), at(X1 - W / 5, lower2));
}

void CDrawObject_Physics_Mechanics_Heavy::DrawNormal(QPainter& painter, QPoint* p)
{
    if (p && m_nPointCount >= 4)
        DrawLoad(painter, p, true);
}

void CDrawObject_Physics_Mechanics_Heavy2::DrawNormal(QPainter& painter, QPoint* p)
{
    if (p && m_nPointCount >= 4)
        DrawLoad(painter, p, false);
}

void CDrawObject_Physics_Mechanics_Weight::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 4)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const tagDrawModes modes = GetDrawModes();
    const qint64 X = p[0].x(), Y = p[0].y(), X1 = p[1].x(), X2 = p[2].x(), Y3 = p[3].y();
    const qint64 W = std::abs(X1 - X), H = std::abs(Y3 - Y);
    // A wide base, a narrowing neck, a ledge and a domed knob.
    QPainterPath outline;
    // The outline starts at the left end of the ledge, goes down and round the base, and comes up
    // to the right end of the ledge. The arcs then lead back over the knob.
    outline.moveTo(at(X + 3 * W / 10, Y + H / 8));
    for (const QPoint& q : {at(X + 2 * W / 5, Y + H / 8), at(X + 3 * W / 10, Y + 3 * H / 10), at(X, Y + 3 * H / 10),
                            at(X, Y3), at(X2, Y3), at(X2, Y + 3 * H / 10), at(X1 - 3 * W / 10, Y + 3 * H / 10),
                            at(X1 - 2 * W / 5, Y + H / 8), at(X1 - 3 * W / 10, Y + H / 8)})
        outline.lineTo(q);
    // Each arc must begin where the path stands. With W 2000 and H 4000 the lines stop at (X1 -
    // 600, Y + 500), the lowest point of this small arc, which ends at (X1 - 500, Y + 400), where
    // the dome begins. The third arc mirrors this one and closes the outline.
    DxQtCorrect_Path_arcToNoMoveTo(outline, double(X1 - 7 * W / 20), double(Y + 3 * H / 40), double(W / 10),
                                   double(H / 20), 90, -90);
    DxQtCorrect_Path_arcToNoMoveTo(outline, double(X + W / 4), double(Y), double(W / 2), double(H / 5), 0, -180);
    DxQtCorrect_Path_arcToNoMoveTo(outline, double(X + W / 4), double(Y + 3 * H / 40), double(W / 10), double(H / 20),
                                   180, -90);
    m_propFill.Select(painter, modes);
    m_propLine.Select(painter, modes);
    DXDrawShownPath(painter, outline);
    painter.setBrush(Qt::NoBrush);
    // The outline only passes round the neck, so the lines across its top and its foot are drawn
    // separately.
    painter.drawLine(at(X + 2 * W / 5, Y + H / 8), at(X1 - 2 * W / 5, Y + H / 8));
    painter.drawLine(at(X + 3 * W / 10, Y + 3 * H / 10), at(X1 - 3 * W / 10, Y + 3 * H / 10));
    m_lineEffect.Select(painter, modes);
    painter.drawLine(at(X1 - 3 * W / 20, Y + 2 * H / 5), at(X1 - 3 * W / 20, Y3 - 3 * H / 20));
    painter.drawLine(at(X1 - 3 * W / 10, Y + H / 2), at(X1 - 3 * W / 10, Y3 - H / 5));
}

// --- hook -----------------------------------------------------------------------------------

void CDrawObject_Physics_Mechanics_Hook::DrawNormal(QPainter& painter, QPoint* p)
{
    if (!p || m_nPointCount < 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!SelectStrokePen(painter))
        return;
    const double l = Distance(p[0], p[1]);
    // The rotation below applies to the painter itself; restoring afterwards keeps it from turning
    // whatever is drawn next.
    painter.save();
    DxQtCorrect_UseRotateTransformDrawMode(painter, p, 0);
    // From here the hook lies along the x axis with its start at 0. For l 400 the stem covers 0 to
    // 200 and the bend is a circle of radius 100 about 300, so its far side reaches the second
    // point.
    painter.drawLine(QPointF(0, 0), QPointF(l / 2, 0));
    // A circle half the hook's length across, open between the shank and
    // the side left of the hook's direction.
    DxQtCorrect_Painter_drawArc(painter, QRectF(l / 2, -l / 4, l / 2, l / 2), 270, 270);
    painter.restore();
}

bool CDrawObject_Physics_Mechanics_Hook::PtInRegion(QPoint devicePoint)
{
    if (m_nPointCount < 2)
        return false;
    if (CDrawObject_Basic_PureLine::PtInRegion(devicePoint))
        return true;
    // The whole disc of the bend.
    const double length = Distance(m_ptPoints[0], m_ptPoints[1]);
    const QPoint origin = GetRect().topLeft();
    // The bend's centre is three quarters of the way along the hook, matching the circle in
    // DrawNormal.
    const QPoint bend = DXAddClamped(origin, QPoint(DXClampToInt(qint64(m_ptPoints[0].x()) / 4 + 3 * qint64(m_ptPoints[1].x()) / 4),
                                                    DXClampToInt(qint64(m_ptPoints[0].y()) / 4 + 3 * qint64(m_ptPoints[1].y()) / 4)));
    // The reach is the bend's radius plus half the pen, in pixels, and 4 pixels of tolerance.
    // Points inside the ring count as hits as well.
    const double reach = DXShapeRoot::DblMMToPixel(this, length / 4 + m_propLine.m_nWidth / 2.0) + 4;
    return Distance(QPointF(devicePoint), QPointF(ToDevice(bend))) <= reach;
}

QRect CDrawObject_Physics_Mechanics_Hook::GetViewValidRect()
{
    // The line's own box can be flat, while the bend sticks out a quarter of the length on both
    // sides. A level hook of length 400 needs 100 more above and below.
    QRect r = GetRect();
    if (m_nPointCount < 2)
        return r;
    const QPoint p0 = DXAddClamped(r.topLeft(), m_ptPoints[0]);
    const double l = Distance(m_ptPoints[0], m_ptPoints[1]);
    const double a = GetAdjustAtanAngle(m_ptPoints[0], m_ptPoints[1]);
    // The bend's box in the hook's own frame, turned onto the page.
    for (const QPointF& c : {QPointF(l / 2, -l / 4), QPointF(l, -l / 4), QPointF(l, l / 4), QPointF(l / 2, l / 4)}) {
        // QRect(q, q) is one unit wide and high, not null, so united takes the corner in; a null
        // rectangle would be ignored.
        const QPoint q = RotatePoint(DXAddClamped(p0, QPoint(DXTruncToInt(c.x()), DXTruncToInt(c.y()))), p0, a);
        r = r.united(QRect(q, q));
    }
    return r;
}
