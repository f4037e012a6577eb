/*
 * Draws three laboratory vessels on top of the beaker: a dropper with a rubber teat, a burette
 * with a stopcock and a burette with a rubber tube. Nothing measured is stored in the objects:
 * each drawing or region call turns the frame's corner points into a small struct of pixel
 * measures and builds its shapes from that. DrawBorder, Effect and GetFillRgn start from the same
 * struct, so contour, highlights and liquid area stay aligned, and a proportion changed there
 * moves all of them. The fill regions leave out the rubber and stopcock parts, which DrawBorder
 * paints itself with a fill of their own.
 */
#include "chemistry/burettes.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace {

// --- dropper measures ------------------------------------------------------------------------

struct Dropper
{
    // The order of these fields matters: members are initialised in declaration order, and W, H
    // and xc are computed from the four coordinates before them. The two burette structs below
    // depend on the same order.
    int x0, y0, x1, y3, W, H, xc;
    int a, yn, c1, c2, c3, w1, s7, Wi, Wn, hw, xr, xl, e6, e12, ya, yb, q, yt0, gx, ys, h20, h19, yt, tw, xt;

    // Corners 0, 1 and 3 are enough because the frame arrives unrotated. All divisions are in
    // whole pixels and truncate, so later measures are taken from earlier rounded ones rather than
    // from the frame again, which keeps neighbouring parts meeting exactly.
    explicit Dropper(const QPoint *p)
        : x0(p[0].x()), y0(p[0].y()), x1(p[1].x()), y3(p[3].y()), W(x1 - x0), H(y3 - y0), xc((x0 + x1) / 2)
    {
        // The glass takes the lower 8/11 of the height and the teat the rest. With H = 110, a is
        // 80 and the neck line yn lies 30 below the top.
        a = 8 * H / 11;
        yn = y3 - a;
        c1 = H / 55;
        c2 = 2 * H / 55;
        c3 = 3 * H / 55;
        w1 = W / 54;
        s7 = (7 * W / 6) / 4;
        Wi = W - 2 * w1;
        Wn = Wi - 2 * s7;
        hw = (Wn + 1) / 2;
        xr = xc + hw;
        xl = xc - hw;
        e6 = Wn / 6;
        e12 = (Wn / 6) / 2;
        ya = yn - c2;
        yb = yn - 2 * c2;
        // The height left for the teat's two lobes, chosen so that yt0 + q is exactly yb. With H =
        // 110, q = 110 - 80 - 12 = 18, running from 4 to 22 below the top.
        q = H - a - 3 * c2;
        yt0 = y0 + c2;
        gx = x0 + w1 + s7;
        ys = yn + c2 + c3;
        h20 = H / 20;
        h19 = 19 * H / 110;
        // The top of the jet, one pixel above the lowest point of the shoulder arcs. With H = 110
        // it is 40 + 5 + 19 - 1 = 63 below the top.
        yt = ys + h20 + h19 - 1;
        tw = 2 * W / 11;
        xt = gx + (Wn - tw) / 2;
    }
    // A closed Bezier chain of 34 points, that is 11 curves of three points plus the start, going
    // round from the right end of the neck and back to it. Doubled points turn a curve into a
    // straight side. Adding or removing a point on its own would shift the role of every later
    // one, so edit in threes.
    QVector<QPoint> Teat() const
    {
        // Half way up the lobes the outline comes back in to the neck's width, xl to xr, while
        // above and below it stands e6 further out on both sides; this gives the teat its waist.
        const int mid = yt0 + q / 2;
        return {QPoint(xr, yn),           QPoint(xr, yn),           QPoint(xr, ya),
                QPoint(xr, ya),           QPoint(xr + e12, ya),     QPoint(xr + e6, ya - c1),
                QPoint(xr + e6, yb),      QPoint(xr + e6, yb - q / 8), QPoint(xr, mid + q / 4),
                QPoint(xr, mid),          QPoint(xr, mid - q / 4),  QPoint(xr + e6, yt0 + q / 8),
                QPoint(xr + e6, yt0),     QPoint(xr + e6, y0 + c1), QPoint(xr + e6, y0),
                QPoint(xc, y0),           QPoint(xl - e6, y0),      QPoint(xl - e6, y0 + c1),
                QPoint(xl - e6, yt0),     QPoint(xl - e6, yt0 + q / 8), QPoint(xl, mid - q / 4),
                QPoint(xl, mid),          QPoint(xl, mid + q / 4),  QPoint(xl - e6, yb - q / 8),
                QPoint(xl - e6, yb),      QPoint(xl - e6, ya - c1), QPoint(xl - e12, ya),
                QPoint(xl, ya),           QPoint(xl, ya),           QPoint(xl, yn),
                QPoint(xl, yn),           QPoint(xc - Wn / 4, yn + c1), QPoint(xc + Wn / 4, yn + c1),
                QPoint(xr, yn)};
    }
};

// --- acid burette measures --------------------------------------------------------------------

struct AcidBurette
{
    int x0, y0, x1, y3, W, H;
    int w5, Wi, s, sh, nb, k, th, e11, u, yg, yh, yk, xt, bv, ys;

    explicit AcidBurette(const QPoint *p)
        : x0(p[0].x()), y0(p[0].y()), x1(p[1].x()), y3(p[3].y()), W(x1 - x0), H(y3 - y0)
    {
        // The horizontal measures and the lengths of shoulder, neck and tip all come from the
        // width. With W = 310, w5 = 50, Wi = 210, s = 62, nb = 86 and k = 84.
        w5 = 5 * W / 31;
        Wi = W - 2 * w5;
        s = W / 5;
        sh = (W / 5) * 47 / 19;
        nb = Wi - 2 * s;
        k = nb - 2;
        th = 10 * nb / 3;
        e11 = 11 * W / 31;
        // The graduated length takes up whatever height the width-based parts leave, so stretching
        // the frame lengthens only this part. It goes negative for a squat frame: W = 31 and H =
        // 100 give -43. The term e11 - W / 20 is the gap between the tube's end yk and the tip's
        // top ys, where the stopcock sits.
        u = W / 20 - e11 + H - w5 - sh - th - 12 * k;
        yg = y0 + w5 + u;
        yh = yg + sh;
        yk = yh + th;
        xt = x0 + w5 + s + 1;
        // The tip's taper in whole pixels per side, stepped by its width k; below 5 pixels the tip
        // is drawn with straight sides.
        bv = k >= 21 ? 3 : k >= 11 ? 2 : k >= 5 ? 1 : 0;
        ys = y3 - 12 * k;
    }
};

// --- base burette measures --------------------------------------------------------------------

struct BaseBurette
{
    int x0, y0, x1, y3, W, H;
    int ww, t, nb, tw, g, h6, h12, r, p, j, v, tp, z, u, yg, yj, xa, yk;

    explicit BaseBurette(const QPoint *pts)
        : x0(pts[0].x()), y0(pts[0].y()), x1(pts[1].x()), y3(pts[3].y()), W(x1 - x0), H(y3 - y0)
    {
        ww = 6 * W / 35;
        t = 3 * W / 14;
        nb = W - 2 * (ww + t);
        tw = 4 * nb / 7;
        // The small measures have a floor, so the rubber tube keeps its pinch and bulge in a tiny
        // frame. Each switch lies where the formula first reaches that floor: 4 * 18 / 35 = 2,
        // while a width of 17 would give only 1.
        g = W >= 18 ? 4 * W / 35 : 2;
        h6 = W >= 12 ? W / 6 : 2;
        h12 = W >= 24 ? W / 12 : 2;
        r = W >= 18 ? 2 * W / 35 : 1;
        p = 16 * W / 35;
        j = 2 * W / 7;
        v = 5 * W / 7;
        tp = 11 * W / 7;
        z = W >= 4 ? 10 * W / 35 : 1;
        // As in the acid burette, the remaining height goes to the graduated part. With W = 70 the
        // fixed parts add up to 268, so u = H - 268, and a shorter frame makes it negative.
        u = H - ww - p - j - v - h6 - h12 - tp - z - g;
        yg = y0 + ww + u;
        yj = yg + p + j;
        xa = x0 + ww + t + (nb - tw) / 2;
        yk = y3 - tp - h12;
    }
    // Ten points from the top left corner down, across the neck's end and up to the top right. The
    // list is left open: the region call needs no repeated point, while DrawBorder appends the
    // first one to get the top edge.
    QVector<QPoint> Glass() const
    {
        const int l = x0 + ww + t;
        return {QPoint(x0, y0), QPoint(x0 + ww, y0 + ww), QPoint(x0 + ww, yg), QPoint(l, yg + p), QPoint(l, yj),
                QPoint(l + nb, yj), QPoint(l + nb, yg + p), QPoint(x1 - ww, yg), QPoint(x1 - ww, y0 + ww), QPoint(x1, y0)};
    }
    // The tip starts at its lower left corner and is wider at the top, by nb / 8 on the left. The
    // order matters to DrawBorder, which continues from the last point, the lower right one, to
    // draw the bottom edge.
    QVector<QPoint> Tip() const
    {
        const int xb = xa - nb / 8, xc = xb + nb / 4 + tw;
        return {QPoint(xa, y3), QPoint(xb, yk), QPoint(xc, yk), QPoint(xc - nb / 8, y3)};
    }
};

void drawMarks(QPainter &painter, const QVector<CDrawObject_Chemistry_Acid_Buret::Mark> &marks, int x)
{
    for (const auto &m : marks)
        painter.drawLine(x, m.y, m.x2, m.y);
}

} // namespace

// --- reagent dropper -----------------------------------------------------------------------------

void CDrawObject_Chemistry_Reagent_Burette::DrawBorder(QPainter &painter, QPoint *p)
{
    const Dropper d(p);
    const QVector<QPoint> teat = d.Teat();
    // While a drag shape is shown only the contour is drawn. The rubber is filled before the
    // outline so that the contour line lies on top, and save and restore keep the fill's painter
    // settings away from the strokes that follow.
    if (!m_bDrawDragShape) {
        QPainterPath rubber;
        DxQtCorrect_Path_AddBezier(rubber, teat.constData(), teat.size());
        painter.save();
        m_fillRubber.Select(painter, GetDrawModes());
        DXFillShownPath(painter, rubber, painter.brush());
        painter.restore();
    }
    SelectContour(painter);
    DXVesselOutline o;
    o.Line(d.gx, d.yn, d.gx, d.yn + d.c2);
    // Angles run clockwise from 3 o'clock, so 0 to 180 is the lower half of the ellipse, the near
    // edge of a round glass rim seen from slightly above.
    o.Arc(d.gx, d.yn + d.c2 - d.c1, d.Wn, 2 * d.c1, 0, 180);
    o.Line(d.gx + d.Wn, d.yn, d.gx + d.Wn, d.yn + d.c2);
    o.Line(d.gx, d.yn + d.c2, d.x0 + d.w1, d.ys);
    o.Line(d.gx + d.Wn, d.yn + d.c2, d.gx + d.Wn + d.s7, d.ys);
    o.Arc(d.x0 + d.w1, d.ys - d.h20, d.Wi, 2 * d.h20, 0, 180);
    o.Arc(d.x0, d.ys, 2 * d.w1, d.h19, 90, 180);
    // The shoulder ellipses are centred on the lower end of the body and each contributes one
    // quarter, bottom left and bottom right. Their inner ends lie at gx and gx + Wn, where the jet
    // begins.
    const int yr = d.ys + d.h19 - d.h20;
    o.Arc(d.x0 + d.w1, yr, 2 * d.s7, 2 * d.h20, 90, 90);
    o.Arc(d.x1 - d.w1 - 2 * d.s7, yr, 2 * d.s7, 2 * d.h20, 0, 90);
    o.Arc(d.x1 - 2 * d.w1, d.ys, 2 * d.w1, d.h19, 270, 180);
    o.Polyline({QPointF(d.gx, d.yt), QPointF(d.xt, d.y3 - 1), QPointF(d.xt + d.tw, d.y3 - 1),
                QPointF(d.x1 - d.w1 - d.s7, d.yt)});
    DxQtCorrect_Painter_DrawBeziers(painter, teat.constData(), teat.size());
    o.Draw(painter);
}

void CDrawObject_Chemistry_Reagent_Burette::Effect(DXVesselOutline &o, const QPoint *p)
{
    const Dropper d(p);
    const int H = d.H, W = d.W;
    // The length of the jet, equal to y3 - yt - 1; with H = 110 it is 80 - 5 - 4 - 6 - 19 = 46.
    // The two upright strokes are placed above it on the body, and the slanted one runs upwards
    // from the jet's middle.
    const int m = 8 * H / 11 - H / 20 - d.c2 - 3 * H / 55 - 19 * H / 110;
    const int ye = d.y3 - H / 20 + H / 40 - 19 * H / 440 - m;
    o.Line(d.x1 - 2 * d.c2, ye, d.x1 - 2 * d.c2, ye - 19 * H / 220);
    const int yf = ye - 19 * H / 220 - (3 * (19 * H / 110)) / 20;
    o.Line(d.x1 - d.c2, yf, d.x1 - d.c2, yf + 19 * H / 550 + 19 * H / 220);
    const int t7 = 7 * W / 24;
    const int Wm = W - 2 * (W / 54) - 2 * t7;
    const int xg = d.x1 - t7 - Wm / 4;
    o.Line(xg, d.y3 - m / 2, xg + Wm / 9, d.y3 - m / 2 - 2 * m / 5);
}

void CDrawObject_Chemistry_Reagent_Burette::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    const Dropper d(p);
    // The teat's lower edge bulges into the neck, so the ellipse round yn is cut out of the neck's
    // rectangle. The region starts below the teat, and liquid therefore cannot appear in the
    // rubber.
    region = DXVesselRectRegion(d.gx, d.yn, d.gx + d.Wn, d.yn + d.c2) - DXVesselEllipseRegion(d.gx, d.yn - d.c1, d.gx + d.Wn, d.yn + d.c1);
    region += DXVesselPolygonRegion({QPoint(d.gx, d.yn + d.c2), QPoint(d.x0 + d.w1, d.ys), QPoint(d.gx + d.Wn + d.s7, d.ys),
                             QPoint(d.gx + d.Wn, d.yn + d.c2)});
    region += DXVesselRectRegion(d.x0 + d.w1, d.ys, d.x1 - d.w1, d.ys + d.h19);
    region += DXVesselEllipseRegion(d.x0, d.ys, d.x0 + 2 * d.w1, d.ys + d.h19);
    region += DXVesselEllipseRegion(d.x0 + d.w1, d.ys + d.h19 - d.h20, d.x0 + d.w1 + 2 * d.s7, d.ys + d.h19 + d.h20);
    region += DXVesselEllipseRegion(d.x1 - d.w1 - 2 * d.s7, d.ys + d.h19 - d.h20, d.x1 - d.w1, d.ys + d.h19 + d.h20);
    region += DXVesselEllipseRegion(d.x1 - 2 * d.w1, d.ys, d.x1, d.ys + d.h19);
    // The jet's polygon reaches up by h20 to overlap the body by a pixel. Without that, the middle
    // part between the two shoulder ellipses would stay unfilled.
    region += DXVesselPolygonRegion({QPoint(d.gx, d.yt - d.h20), QPoint(d.gx, d.yt), QPoint(d.xt, d.y3 - 1),
                             QPoint(d.xt + d.tw, d.y3 - 1), QPoint(d.gx + d.Wn, d.yt), QPoint(d.gx + d.Wn, d.yt - d.h20)});
}

// --- acid burette ------------------------------------------------------------------------------

CDrawObject_Chemistry_Acid_Buret::CDrawObject_Chemistry_Acid_Buret(unsigned short n, long width, long height)
    : CDrawObject_Chemistry_Beaker(n, width, height)
{
    // The stopcock's starting fill, which stays in force for a loaded object whose record has no
    // DX_TAG_BURETTE block.
    m_fillCtrl.m_nColor = 0xffffffff;
    m_fillCtrl.m_nKind = 1;
}

int CDrawObject_Chemistry_Acid_Buret::GraduatedLength(const QPoint *p) { return AcidBurette(p).u; }
int CDrawObject_Chemistry_Acid_Buret::TipBevel(const QPoint *p) { return AcidBurette(p).bv; }

// The marks cover the middle two thirds of the graduated length, alternating between a quarter and
// a half of the bore. With u = 90 there are 4 * 90 / 18 = 20 marks, from 15 to 72 pixels below
// top. The base burette uses this too, with its own bore and length.
QVector<CDrawObject_Chemistry_Acid_Buret::Mark> CDrawObject_Chemistry_Acid_Buret::Marks(int x, int top, int bore, int u)
{
    QVector<Mark> marks;
    if (u < 5)
        return marks;
    // Three device pixels apart at any zoom.
    const int n = 4 * u / 18;
    for (int i = 0; i < n; ++i)
        marks.append({top + u / 6 + 3 * i, x + (i % 2 == 0 ? bore / 4 : bore / 2)});
    return marks;
}

void CDrawObject_Chemistry_Acid_Buret::DrawBorder(QPainter &painter, QPoint *p)
{
    const AcidBurette b(p);
    const int x0 = b.x0, y0 = b.y0, x1 = b.x1, w5 = b.w5, s = b.s, k = b.k, xt = b.xt, bv = b.bv, ys = b.ys;
    SelectContour(painter);
    DXVesselOutline o;
    o.Polyline({QPointF(x0, y0), QPointF(x0 + w5, y0 + w5), QPointF(x0 + w5, b.yg), QPointF(x0 + w5 + s, b.yh),
                QPointF(x0 + w5 + s + 1, b.yk + 1)});
    o.Line(x0, y0, x1, y0);
    o.Polyline({QPointF(x1, y0), QPointF(x1 - w5, y0 + w5), QPointF(x1 - w5, b.yg), QPointF(x1 - w5 - s, b.yh),
                QPointF(x1 - w5 - s - 1, b.yk)});
    o.Polyline({QPointF(xt, ys - 1), QPointF(xt + bv, b.y3), QPointF(xt + k - bv, b.y3), QPointF(xt + k, ys)});
    o.Draw(painter);
    // The stopcock: the plug's passage and its circular handle.
    const int W = b.W;
    const int d = W / 40, e = 11 * W / 310 + 2, f = 8 * W / 310;
    const int xq = xt + k + W / 4, xl = xt - W / 4;
    // The plug's upper edge is set from ys so that it meets the tube's end: yb - e + d comes to ys
    // + 2 * d - e11, which is yk to within a pixel of rounding.
    const int yb = ys + d + e - b.e11, yc = yb - e + 2 * d + 2 + f, yd = ys - 1 - d;
    QPainterPath cock;
    cock.setFillRule(Qt::OddEvenFill);
    cock.moveTo(xt, ys - 1);
    for (const QPoint &q : {QPoint(xt + k, ys), QPoint(xq, ys + d), QPoint(xq, ys + d - e), QPoint(xq + e, ys + d - e),
                            QPoint(xq + e, yb), QPoint(xq, yb)})
        cock.lineTo(q);
    // Starting a second subpath here leaves the outline open for the stroke. When filled, both
    // halves are closed along the same diagonal from (xq, yb) to (xt, ys - 1), so under the
    // odd-even rule they fill like one shape and no diagonal line is drawn.
    cock.moveTo(xq, yb);
    for (const QPoint &q : {QPoint(xq, yb - e), QPoint(xt + k, yb - e + d), QPoint(xt, yb - e + d + 1),
                            QPoint(xl, yb - e + 2 * d + 1), QPoint(xl, yc), QPoint(xl - f - 1, yc),
                            QPoint(xl - f - 1, yd - f - 1), QPoint(xl, yd - f - 1), QPoint(xl, yd), QPoint(xt, ys - 1)})
        cock.lineTo(q);
    const int side = (3 * b.e11) / 5;
    // The round handle begins at the plug's right end and is nearly centred on it. With W = 310 it
    // is 66 pixels across, from yb + 10 to yb + 76, against a plug end from yb to yb + 84.
    cock.addEllipse(QRectF(xq + e, yb - (3 * b.e11) / 10 - 11 * W / 310 - 1 + 11 * W / 62, side, side));
    if (!m_bDrawDragShape) {
        QBrush brush;
        // Only a brush is fetched, so the contour pen selected above need not be chosen again for
        // the stroke.
        m_fillCtrl.GetBrush(brush, GetDrawModes());
        QPainterPath closed = cock;
        closed.closeSubpath();
        DXFillShownPath(painter, closed, brush);
    }
    DXDrawShownPath(painter, cock);
    drawMarks(painter, Marks(x0 + w5, y0 + w5, b.Wi, b.u), x0 + w5);
}

void CDrawObject_Chemistry_Acid_Buret::Effect(DXVesselOutline &o, const QPoint *p)
{
    const AcidBurette b(p);
    // A line across the foot of the funnel that stops w5 short of the right wall: with W = 310 it
    // runs from 50 to 210, and the wall is at 260.
    o.Line(b.x0 + b.w5, b.y0 + b.w5, b.x1 - 2 * b.w5, b.y0 + b.w5);
}

void CDrawObject_Chemistry_Acid_Buret::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    const AcidBurette b(p);
    const int x0 = b.x0, y0 = b.y0, x1 = b.x1, w5 = b.w5, s = b.s;
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    // Tube and tip repeat the corner points DrawBorder strokes, so a change to one belongs in the
    // other. They are separate closed polygons because the stopcock between them holds no liquid
    // colour. The counts passed below must match the array sizes.
    const QPoint tube[11] = {QPoint(x0, y0),           QPoint(x1, y0),        QPoint(x1 - w5, y0 + w5),
                             QPoint(x1 - w5, b.yg),    QPoint(x1 - w5 - s, b.yh), QPoint(x1 - w5 - s - 1, b.yk),
                             QPoint(b.xt, b.yk + 1),   QPoint(x0 + w5 + s, b.yh), QPoint(x0 + w5, b.yg),
                             QPoint(x0 + w5, y0 + w5), QPoint(x0, y0)};
    const QPoint tip[4] = {QPoint(b.xt, b.ys - 1), QPoint(b.xt + b.bv, b.y3), QPoint(b.xt + b.k - b.bv, b.y3),
                           QPoint(b.xt + b.k, b.ys)};
    DxQtCorrect_Path_AddPolygon(path, tube, 11);
    DxQtCorrect_Path_AddPolygon(path, tip, 4);
    region = DxQtCorrect_PathToRegion(path);
}

void CDrawObject_Chemistry_Acid_Buret::Assign(CDrawObject *pSrc)
{
    CDrawObject_Chemistry_Beaker::Assign(pSrc);
    // The cast fails for a source of another kind, which then gives only what the beaker copies
    // and leaves the stopcock's fill as it was.
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Acid_Buret *>(pSrc))
        m_fillCtrl = p->m_fillCtrl;
}

void CDrawObject_Chemistry_Acid_Buret::AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    AddFillPage(pages, titles, "IDS_PROPERTY_CTRL");
}

void CDrawObject_Chemistry_Acid_Buret::ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    // Index 0 is the page AddOwnPages appended; a further page there needs its own index both here
    // and in TakeOwnPage.
    if (nIndex == 0)
        ShowFill(pSheet, m_fillCtrl);
}

void CDrawObject_Chemistry_Acid_Buret::TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    if (nIndex == 0)
        TakeFill(pSheet, m_fillCtrl);
}

bool CDrawObject_Chemistry_Acid_Buret::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_BURETTE)
        return CDrawObject_Chemistry_Beaker::OnLoadDeriveProperty(pDevice, nTag, nLength);
    // The tag counts as handled even if the block is cut short; the fill then keeps its present
    // value.
    DXReadFillBlock(pDevice, nLength, m_fillCtrl);
    return true;
}

void CDrawObject_Chemistry_Acid_Buret::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Chemistry_Beaker::OnSaveDeriveProperty(pDevice);
    DXWriteFillBlock(pDevice, DX_TAG_BURETTE, m_fillCtrl);
}

// --- base burette --------------------------------------------------------------------------------

void CDrawObject_Chemistry_Base_Buret::DrawBorder(QPainter &painter, QPoint *p)
{
    const BaseBurette b(p);
    SelectContour(painter);
    const QVector<QPoint> glass = b.Glass();
    QVector<QPoint> closed = glass;
    closed.append(glass.first());
    DxQtCorrect_Painter_drawLines(painter, closed.constData(), closed.size());
    QVector<QPoint> tip = b.Tip();
    tip.append(QPoint(tip.last().x() - b.tw, b.y3));
    DxQtCorrect_Painter_drawLines(painter, tip.constData(), tip.size());
    // The rubber tube over the neck's end, bulging round the bead.
    const int g = b.g, r = b.r, nb = b.nb;
    // The tube is wider than the glass neck by r on each side. eb is about the width between the
    // pinched points, and the bulge is made equally high so that it looks round: with W = 70 the
    // pinch is 16 wide, eb is 17 and the height is 16.
    const int x0r = b.x0 + b.ww + b.t - r, xR = x0r + nb + 2 * r;
    const int yj = b.yj, yr1 = yj + b.v, eb = nb + 1 + 2 * r - g;
    const int yr2 = yr1 + g, yr3 = yr2 + (eb / 2) * 2, yr4 = yr3 + b.h6, yr5 = yr4 + b.h12;
    const int ym1 = yr2 + eb / 4, ym2 = yr2 + ((eb / 2) * 3) / 2;
    // Ten curves in 31 points, mirrored left and right. Doubled points give straight sides; the
    // single pairs at ym1 and ym2 pull the bulge outwards, and the pair at yr5 rounds the lower
    // end. With W = 70 that end sags to about 89 below yj, just where the tip begins.
    const QPoint rubber[31] = {
        QPoint(x0r, yj),          QPoint(x0r, yj),          QPoint(xR, yj),           QPoint(xR, yj),
        QPoint(xR, yj),           QPoint(xR, yr1),          QPoint(xR, yr1),          QPoint(xR, yr1),
        QPoint(xR - g / 2, yr2),  QPoint(xR - g / 2, yr2),  QPoint(xR + r, ym1),      QPoint(xR + r, ym2),
        QPoint(xR - g / 2, yr3),  QPoint(xR - g / 2, yr3),  QPoint(xR, yr4),          QPoint(xR, yr4),
        QPoint(xR, yr5),          QPoint(x0r, yr5),         QPoint(x0r, yr4),         QPoint(x0r, yr4),
        QPoint(x0r + g / 2, yr3), QPoint(x0r + g / 2, yr3), QPoint(x0r - r, ym2),     QPoint(x0r - r, ym1),
        QPoint(x0r + g / 2, yr2), QPoint(x0r + g / 2, yr2), QPoint(x0r, yr1),         QPoint(x0r, yr1),
        QPoint(x0r, yr1),         QPoint(x0r, yj),          QPoint(x0r, yj)};
    if (!m_bDrawDragShape) {
        QPainterPath tube;
        DxQtCorrect_Path_AddBezier(tube, rubber, 31);
        QBrush brush;
        m_fillCtrl.GetBrush(brush, GetDrawModes());
        DXFillShownPath(painter, tube, brush);
    }
    DxQtCorrect_Painter_DrawBeziers(painter, rubber, 31);
    const int x = b.x0 + b.ww;
    drawMarks(painter, Marks(x, b.y0 + b.ww, b.W - 2 * b.ww, b.u), x);
}

void CDrawObject_Chemistry_Base_Buret::Effect(DXVesselOutline &o, const QPoint *p)
{
    const BaseBurette b(p);
    o.Line(b.x0 + b.ww, b.y0 + b.ww, b.x1 - 2 * b.ww, b.y0 + b.ww);
}

void CDrawObject_Chemistry_Base_Buret::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    // Glass and tip are joined as two separate areas, with the rubber tube between them left out,
    // since DrawBorder fills it with m_fillCtrl.
    const BaseBurette b(p);
    const QVector<QPoint> glass = b.Glass(), tip = b.Tip();
    DxQtCorrect_CreatePolygonRgn(region, glass.constData(), glass.size(), 0);
    QRegion end;
    DxQtCorrect_CreatePolygonRgn(end, tip.constData(), tip.size(), 0);
    region += end;
}
