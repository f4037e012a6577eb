/*
 * Turns the four corners of a symbol's frame into the lines, arcs and closed figures of each
 * flow-chart symbol. The base methods for painting, path building and hit testing each hand a
 * fresh CDXOutline to the virtual GetOutline, so a change to one symbol's geometry shows in all of
 * them; only under the FrameEdges rule does the parent class do the hit test instead. The symbols'
 * own GetOutline overrides first reduce the corners to a Frame and take their proportions from it.
 * Join points are computed apart from the outline, so changing an edge does not move them.
 */
#include "shapes/flowcharts.h"

#include "foundation/geometryhelpers.h"
#include "shapes/outline.h"
#include "shapes/pathrect.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The frame of the corners: left, top, right, bottom, width, height and
// middle, in integers truncating toward zero.
struct Frame
{
    // Left and top come from corner 0, right from corner 1 and bottom from corner 2; corner 3 is
    // not read, so the corners are taken as an upright rectangle. Corners (10,20), (110,20),
    // (110,80) give W = 100, H = 60, cx = 60, cy = 50. A mirrored frame gives a negative W or H.
    explicit Frame(const QPoint* p)
        : L(p[0].x()), T(p[0].y()), R(p[1].x()), B(p[2].y()), W(R - L), H(B - T), cx((L + R) / 2), cy((T + B) / 2)
    {
    }
    // Members are initialised in this order, so the four edges must stay ahead of W, H, cx and cy,
    // which are computed from them. With 64 bits, sums such as L + R cannot overflow for int
    // coordinates.
    qint64 L, T, R, B, W, H, cx, cy;
};

QPointF pt(qint64 x, qint64 y) { return QPointF(double(x), double(y)); }
// The last two arguments are a width and a height, not the opposite corner.
QRectF box(qint64 x, qint64 y, qint64 w, qint64 h) { return QRectF(double(x), double(y), double(w), double(h)); }

// The list's array lives only as long as the caller's expression, so the pointer passed on is
// valid just for this call.
void polygon(CDXOutline& o, std::initializer_list<QPointF> points) { o.Polygon(points.begin(), int(points.size())); }

// The frame rectangle, one unit inside the right and bottom edges.
void frameRectangle(CDXOutline& o, const Frame& f)
{
    polygon(o, {pt(f.L, f.T), pt(f.R - 1, f.T), pt(f.R - 1, f.B - 1), pt(f.L, f.B - 1)});
}

// The frame ellipse.
void frameEllipse(CDXOutline& o, const Frame& f) { o.Ellipse(box(f.L, f.T, f.W, f.H)); }

// The terminal's outline: straight top and bottom, half ellipses W / 8 wide
// at the ends.
void capsule(CDXOutline& o, const Frame& f)
{
    // Half the width of each end's ellipse. With W = 80 it is 10: the straight edges run from L +
    // 10 to R - 10, and each arc box is 20 wide.
    const qint64 a = f.W / 8;
    o.MoveTo(pt(f.L + a, f.T));
    o.LineTo(pt(f.R - a, f.T));
    // Angles count from the right, with 90 at the top, and a negative sweep runs clockwise. This
    // arc leaves the top edge's end, passes the right side and arrives at the bottom edge.
    o.ArcTo(box(f.R - 2 * a, f.T, 2 * a, f.H), 90, -180);
    o.LineTo(pt(f.L + a, f.B));
    o.ArcTo(box(f.L, f.T, 2 * a, f.H), 270, -180);
    o.Close();
}

// A page whose bottom edge is a wave, for the frame (L, T) to (R, B).
void documentPage(CDXOutline& o, double L, double T, double R, double B)
{
    // The wave is scaled by a tenth of the height. For a page from 0 to 100, e is 10: the right
    // side stops at 80, the left one at 90, and the curve sags to about 96 between them, so it
    // stays inside the page.
    const double W = R - L, e = (B - T) / 10;
    o.MoveTo(QPointF(L, T));
    o.LineTo(QPointF(R, T));
    o.LineTo(QPointF(R, B - 2 * e));
    o.CubicTo(QPointF(L + 132 * W / 226, B - 4 * e / 3), QPointF(L + 103 * W / 226, B + e / 2), QPointF(L, B - e));
    o.Close();
}

} // namespace

// --- base -----------------------------------------------------------------------------------

void CDrawObject_FlowChart::GetOutline(CDXOutline& o, const QPoint* p)
{
    // Uses the corners themselves rather than a Frame, so corners that do not form an upright
    // rectangle keep their shape.
    polygon(o, {QPointF(p[0]), QPointF(p[1]), QPointF(p[2]), QPointF(p[3])});
}

// Appends the fillable part of the outline to what the path already holds; with no points or fewer
// than four it leaves the path as it was.
void CDrawObject_FlowChart::GetPath(QPainterPath& path, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    CDXOutline outline;
    GetOutline(outline, points);
    path.addPath(outline.FilledPath());
}

void CDrawObject_FlowChart::DrawNormal(QPainter& painter, QPoint* points)
{
    if (!points || m_nPointCount < 4)
        return;
    // Pen and brush are selected under the same modes, and before Draw, which is given nothing but
    // the painter.
    const tagDrawModes modes = GetDrawModes();
    m_propLine.Select(painter, modes);
    m_propFill.Select(painter, modes);
    CDXOutline outline;
    GetOutline(outline, points);
    outline.Draw(painter);
}

// The tolerance argument counts only under the FrameEdges rule, where the parent class decides;
// the other two rules use a fixed limit of 5.
bool CDrawObject_FlowChart::IsUponLine(QPoint point, double tolerance)
{
    const HitRule rule = GetHitRule();
    if (rule == HitRule::FrameEdges)
        return CDrawObject_Basic_PureRect::IsUponLine(point, tolerance);
    if (m_nPointCount < 4)
        return false;
    // Measures against the same pieces that GetOutline supplies for drawing, so inner lines and
    // rims count as outline too.
    const double d =
        CDXOutline::DeviceDistance(this, point, [this](CDXOutline& o, const QPoint* p) { GetOutline(o, p); });
    // The two rules differ only at a distance of exactly 5.0, which AtMost5 accepts and Below5
    // rejects.
    return rule == HitRule::AtMost5 ? d <= 5.0 : d < 5.0;
}

QPoint CDrawObject_FlowChart::GetJoinPoint(int index, const QPoint* c)
{
    // Each pair names the corners at the ends of one side, with the corners running top left, top
    // right, bottom right, bottom left. The index is not checked here; GetJoinContain passes only
    // 0 to 3.
    static const int sides[4][2] = {{0, 3}, {0, 1}, {1, 2}, {2, 3}};
    return CenterPoint(c[sides[index][0]], c[sides[index][1]]);
}

// Returns the number of join points, not the number written: 4 even when out is null or the index
// is above 3 and nothing is stored. A negative index asks for all of them and needs room for four
// points; a valid one stores a single point in out[0].
int CDrawObject_FlowChart::GetJoinContain(QPoint* out, int index, short* reverse, QPoint* source)
{
    // No join point is a defining point.
    if (reverse)
        *reverse = -1;
    if (m_nPointCount < 4)
        return 0;
    // Without a source the object's own points are used. The count test above looks at the
    // object's own count in both cases.
    const QPoint* c = source ? source : m_ptPoints;
    if (out) {
        if (index < 0) {
            for (int i = 0; i < 4; ++i)
                out[i] = GetJoinPoint(i, c);
        } else if (index < 4) {
            out[0] = GetJoinPoint(index, c);
        }
    }
    return 4;
}

// --- one-path symbols -------------------------------------------------------------------------

void CDrawObject_FlowChart_Process_Select::GetOutline(CDXOutline& o, const QPoint* p)
{
    // The corner radius follows the smaller side.
    const Frame f(p);
    // Both sides are divided in integers before they are compared. W = 100 and H = 40 give 12 and
    // 5, so the radius is 40 / 8 = 5.
    o.RoundedRect(box(f.L, f.T, f.W, f.H), double((f.W / 8 < f.H / 8 ? f.W : f.H) / 8));
}

void CDrawObject_FlowChart_Decision::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    // The vertices are the side midpoints, so the inherited join points fall on the diamond's
    // tips.
    polygon(o, {pt(f.cx, f.T), pt(f.R, f.cy), pt(f.cx, f.B), pt(f.L, f.cy)});
}

void CDrawObject_FlowChart_Data::GetOutline(CDXOutline& o, const QPoint* p)
{
    // Overhangs the frame on both sides; the slanted sides pass through the
    // side midpoints.
    const Frame f(p);
    // With L = 0 and W = 100, c is 10: the top runs from 10 to 110 and the bottom from -10 to 90,
    // and the left side crosses x = 0 halfway down.
    const qint64 c = f.W / 10;
    polygon(o, {pt(f.L + c, f.T), pt(f.R + c, f.T), pt(f.R - c, f.B), pt(f.L - c, f.B)});
}

void CDrawObject_FlowChart_Document::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    documentPage(o, f.L, f.T, f.R, f.B);
}

QPoint CDrawObject_FlowChart_Document::GetJoinPoint(int index, const QPoint* c)
{
    // Only the bottom join moves. The wave crosses the middle of the page at about 93.5 percent of
    // the height, hence 935 / 1000; a height of 200 puts the join 187 below the top.
    QPoint join = CDrawObject_FlowChart::GetJoinPoint(index, c);
    if (index == 3)
        join.ry() = DXClampToInt(c[1].y() + (qint64(c[2].y()) - c[1].y()) * 935 / 1000);
    return join;
}

void CDrawObject_FlowChart_Terminal::GetOutline(CDXOutline& o, const QPoint* p) { capsule(o, Frame(p)); }

void CDrawObject_FlowChart_Prepare::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    // W = 100 leaves flat edges from 20 to 80, with the tips at mid-height on the frame's sides.
    const qint64 c = f.W / 5;
    polygon(o, {pt(f.L + c, f.T), pt(f.R - c, f.T), pt(f.R, f.cy), pt(f.R - c, f.B), pt(f.L + c, f.B), pt(f.L, f.cy)});
}

void CDrawObject_FlowChart_Input::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    polygon(o, {pt(f.L, f.T + f.H / 5), pt(f.R, f.T), pt(f.R, f.B), pt(f.L, f.B)});
}

void CDrawObject_FlowChart_Manipulate::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    polygon(o, {pt(f.L, f.T), pt(f.R, f.T), pt(f.R - f.W / 6, f.B), pt(f.L + f.W / 6, f.B)});
}

// The side joins lie on the slanted sides at mid-height, in every query, so
// that connectors meet the outline.
QPoint CDrawObject_FlowChart_Manipulate::GetJoinPoint(int index, const QPoint* c)
{
    QPoint join = CDrawObject_FlowChart::GetJoinPoint(index, c);
    // Half of the W / 6 by which the bottom corners are drawn in, since the join sits halfway down
    // the slant. For W = 120 the bottom corners move in 20 and the side joins 10.
    const qint64 inset = (qint64(c[1].x()) - c[0].x()) / 12;
    if (index == 0)
        join.rx() = DXClampToInt(c[0].x() + inset);
    else if (index == 2)
        join.rx() = DXClampToInt(c[1].x() - inset);
    return join;
}

void CDrawObject_FlowChart_ConnectingSign::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    // Multiplying before dividing keeps precision: H = 50 gives 37, where 3 * (H / 4) would give
    // 36.
    const qint64 y = f.T + 3 * f.H / 4;
    polygon(o, {pt(f.L, f.T), pt(f.R, f.T), pt(f.R, y), pt(f.cx, f.B), pt(f.L, y)});
}

void CDrawObject_FlowChart_Card::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    polygon(o, {pt(f.L + f.W / 4, f.T), pt(f.R, f.T), pt(f.R, f.B), pt(f.L, f.B), pt(f.L, f.T + f.H / 4)});
}

void CDrawObject_FlowChart_DataStrape::GetOutline(CDXOutline& o, const QPoint* p)
{
    // A tape: both long edges are waves of two half ellipses.
    const Frame f(p);
    // The depth of each wave. Below a height of 15 it truncates to 0 and the edges become flat.
    const qint64 a = f.H / 15, w2 = f.W / 2;
    o.MoveTo(pt(f.L, f.T + a));
    // A positive sweep from the left end goes through the bottom, so the top edge dips in its left
    // half and rises in its right half. The bottom edge is traced backwards and does the same,
    // which keeps the two waves parallel.
    o.ArcTo(box(f.L, f.T, w2, 2 * a), 180, 180);
    o.ArcTo(box(f.cx, f.T, w2, 2 * a), 180, -180);
    o.LineTo(pt(f.R, f.B - a));
    o.ArcTo(box(f.cx, f.B - 2 * a, w2, 2 * a), 0, 180);
    o.ArcTo(box(f.L, f.B - 2 * a, w2, 2 * a), 0, -180);
    o.Close();
}

void CDrawObject_FlowChart_Extract::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    polygon(o, {pt(f.cx, f.T), pt(f.R, f.B), pt(f.L, f.B)});
}

void CDrawObject_FlowChart_Unite::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    polygon(o, {pt(f.L, f.T), pt(f.R, f.T), pt(f.cx, f.B)});
}

void CDrawObject_FlowChart_StockData::GetOutline(CDXOutline& o, const QPoint* p)
{
    // The right side bent into the symbol, the left one bulging out.
    const Frame f(p);
    const qint64 e = f.W / 6;
    o.MoveTo(pt(f.R, f.T));
    // The ellipse is centred on the right edge, and only its left half is traced, cutting e into
    // the symbol at mid-height. Close later draws the top edge.
    o.ArcTo(box(f.R - e, f.T, 2 * e, f.H), 90, 180);
    o.LineTo(pt(f.L + e, f.B));
    o.ArcTo(box(f.L, f.T, 2 * e, f.H), 270, -180);
    o.Close();
}

void CDrawObject_FlowChart_Defer::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    o.MoveTo(pt(f.L, f.T));
    o.LineTo(pt(f.cx, f.T));
    o.ArcTo(box(f.L, f.T, f.W, f.H), 90, -180);
    o.LineTo(pt(f.L, f.B));
    o.Close();
}

void CDrawObject_FlowChart_VisitMemory_Order::GetOutline(CDXOutline& o, const QPoint* p)
{
    // The frame ellipse from its bottom round to 30 degrees below its right
    // semi-axis, and a tail along the bottom to the right edge.
    const Frame f(p);
    const double rx = double(f.W / 2), ry = double(f.H / 2), c30 = std::cos(DX_PI / 6), s30 = std::sin(DX_PI / 6);
    // The distance from the centre to the ellipse along a true 30-degree direction. Semi-axes 100
    // and 50 give about 75.6, so the tail's corner lies 65 right of the centre and 37 below it. A
    // semi-axis of 0 makes the divisor infinite and r becomes 0.
    const double r = 1 / std::sqrt(c30 * c30 / (rx * rx) + s30 * s30 / (ry * ry));
    const qint64 px = f.cx + DXTruncToInt(r * c30), py = f.cy + DXTruncToInt(r * s30);
    // Clockwise from the bottom through left, top and right: 270 - 300 = -30 degrees.
    o.ArcTo(box(f.L, f.T, f.W, f.H), 270, -300);
    o.LineTo(pt(px, py));
    o.LineTo(pt(f.R, py));
    o.LineTo(pt(f.R, f.B));
    o.LineTo(pt(f.cx, f.B));
    o.Close();
}

void CDrawObject_FlowChart_Show::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    const qint64 a = f.W / 8;
    o.MoveTo(pt(f.L + a, f.T));
    o.LineTo(pt(f.R - a, f.T));
    o.ArcTo(box(f.R - 2 * a, f.T, 2 * a, f.H), 90, -180);
    o.LineTo(pt(f.L + a, f.B));
    o.LineTo(pt(f.L, f.cy));
    o.Close();
}

// --- composite symbols --------------------------------------------------------------------------

void CDrawObject_FlowChart_PreDefine::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    frameRectangle(o, f);
    // The inner bars are separate lines, not part of the closed rectangle.
    o.Line(pt(f.L + f.W / 8, f.T), pt(f.L + f.W / 8, f.B));
    o.Line(pt(f.R - f.W / 8, f.T), pt(f.R - f.W / 8, f.B));
}

void CDrawObject_FlowChart_StorageInside::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    frameRectangle(o, f);
    o.Line(pt(f.L + f.W / 8, f.T), pt(f.L + f.W / 8, f.B));
    o.Line(pt(f.L, f.T + f.H / 5), pt(f.R, f.T + f.H / 5));
}

void CDrawObject_FlowChart_MutiDocument::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    // d equals the drop of the front page's wave at its right side, two tenths of a page 8 * dy
    // high. For H = 100, dy is 10 and d is 16, so the right edges of the back, middle and front
    // pages end at 64, 74 and 84, evenly stepped.
    const qint64 dx = f.W / 10, dy = f.H / 10, d = 8 * dy / 5;
    // The front page, then the pages behind it and the middle page's edges.
    documentPage(o, f.L, f.T + 2 * dy, f.R - 2 * dx, f.B);
    o.NewPart(true);
    // One stepped figure covers what shows of both rear pages. It closes along the front page's
    // top and right edges, so it does not overlap that page.
    polygon(o, {pt(f.L + dx, f.T + 2 * dy), pt(f.L + dx, f.T + dy), pt(f.L + 2 * dx, f.T + dy), pt(f.L + 2 * dx, f.T),
                pt(f.R, f.T), pt(f.R, f.B - 2 * dy - d), pt(f.R - dx, f.B - 2 * dy - d), pt(f.R - dx, f.B - dy - d),
                pt(f.R - 2 * dx, f.B - dy - d), pt(f.R - 2 * dx, f.T + 2 * dy)});
    o.Line(pt(f.L + 2 * dx, f.T + dy), pt(f.R - dx, f.T + dy));
    o.Line(pt(f.R - dx, f.T + dy), pt(f.R - dx, f.B - 2 * dy - d));
}

QPoint CDrawObject_FlowChart_MutiDocument::GetJoinPoint(int index, const QPoint* c)
{
    QPoint join = CDrawObject_FlowChart::GetJoinPoint(index, c);
    // The front page is narrower than the frame and starts lower, so its wave crosses the frame's
    // middle at about 92 percent of the height.
    if (index == 3)
        join.ry() = DXClampToInt(c[1].y() + (qint64(c[2].y()) - c[1].y()) * 92 / 100);
    return join;
}

void CDrawObject_FlowChart_Relation::GetOutline(CDXOutline& o, const QPoint* p) { frameEllipse(o, Frame(p)); }

void CDrawObject_FlowChart_CollectJoint::GetOutline(CDXOutline& o, const QPoint* p)
{
    // An X that meets the ellipse at 45 degrees.
    const Frame f(p);
    frameEllipse(o, f);
    // cos 45 equals sin 45, so one factor serves both axes and the ends satisfy the ellipse
    // equation (0.5 + 0.5 = 1). On a flattened ellipse the strokes themselves do not run at 45
    // degrees.
    const double hx = double(f.W / 2) * std::cos(DX_PI / 4), hy = double(f.H / 2) * std::cos(DX_PI / 4);
    const double cx = double(f.cx), cy = double(f.cy);
    o.Line(QPointF(cx - hx, cy - hy), QPointF(cx + hx, cy + hy));
    o.Line(QPointF(cx + hx, cy - hy), QPointF(cx - hx, cy + hy));
}

void CDrawObject_FlowChart_OR::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    frameEllipse(o, f);
    o.Line(pt(f.cx, f.T), pt(f.cx, f.B));
    o.Line(pt(f.L, f.cy), pt(f.R, f.cy));
}

void CDrawObject_FlowChart_Contrast::GetOutline(CDXOutline& o, const QPoint* p)
{
    // Two triangles touching at the centre, both filled before both are stroked.
    const Frame f(p);
    polygon(o, {pt(f.L, f.T), pt(f.R, f.T), pt(f.cx, f.cy)});
    polygon(o, {pt(f.cx, f.cy), pt(f.R, f.B), pt(f.L, f.B)});
}

void CDrawObject_FlowChart_Compositor::GetOutline(CDXOutline& o, const QPoint* p)
{
    const Frame f(p);
    polygon(o, {pt(f.cx, f.T), pt(f.R, f.cy), pt(f.cx, f.B), pt(f.L, f.cy)});
    o.Line(pt(f.L, f.cy), pt(f.R, f.cy));
}

void CDrawObject_FlowChart_Disk::GetOutline(CDXOutline& o, const QPoint* p)
{
    // A standing cylinder with the front rim of its top.
    const Frame f(p);
    const qint64 a = f.H / 8;
    o.MoveTo(pt(f.L, f.T + a));
    // Over the back of the top ellipse; the lower half follows as the separate rim after Close, so
    // that it does not become part of the body's contour.
    o.ArcTo(box(f.L, f.T, f.W, 2 * a), 180, -180);
    o.LineTo(pt(f.R, f.B - a));
    o.ArcTo(box(f.L, f.B - 2 * a, f.W, 2 * a), 0, -180);
    o.Close();
    o.Arc(box(f.L, f.T, f.W, 2 * a), 0, -180);
}

void CDrawObject_FlowChart_VisitDisk_Direct::GetOutline(CDXOutline& o, const QPoint* p)
{
    // A lying cylinder with the visible rim of its right end.
    const Frame f(p);
    const qint64 a = f.W / 8;
    capsule(o, f);
    // The left half of the ellipse whose right half ends the capsule; its box must match the one
    // in capsule for the two halves to meet.
    o.Arc(box(f.R - 2 * a, f.T, 2 * a, f.H), 270, -180);
}
