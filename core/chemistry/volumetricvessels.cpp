/*
 * Draws five liquid vessels from integer fractions of their frame, with one set of measures behind
 * strokes, highlights and fill region so that these line up. Outline and Effect add strokes to a
 * DXVesselOutline, and GetFillRgn joins polygons and ellipses into a region. The flask and the
 * measuring cylinder extend the beaker's DrawBorder, adding a stopper and graduation marks after
 * it. In the outlines here, arc angles run clockwise from the right: 90 is the bottom, 180 the
 * left and 270 the top.
 */
#include "chemistry/volumetricvessels.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace {

// The measures of the volumetric flask (device pixels).
struct VolumetricFlask
{
    // W and H are initialised from the four coordinates, so these must stay declared before them.
    int x0, y0, x1, y3, W, H;
    int h, n, t, e, yS, a;

    explicit VolumetricFlask(const QPoint *p)
        : x0(p[0].x()), y0(p[0].y()), x1(p[1].x()), y3(p[3].y()), W(x1 - x0), H(y3 - y0)
    {
        // For W = 450, h = 200 leaves a neck of n = 50, t = 16 and e = 166. Taking n as the
        // remainder keeps the neck's right wall exactly on x1 - h.
        h = (20 * W) / 45;
        n = W - 2 * h;
        t = W / 28;
        e = (10 * W) / 27;
        // The shoulder is measured up from the bottom, y3 - 516 for W = 450, and the rim down from
        // the top, a = y0 + 66. Extra height therefore lengthens only the neck. The n + t above
        // the rim is kept free for the stopper even when none is shown.
        yS = y3 - W + 2 * h - (30 * W) / 45 - e;
        a = y0 + n + t;
    }
    // The shoulder Bezier curves, left and right.
    void Shoulders(QPoint left[4], QPoint right[4]) const
    {
        // The shoulders end upright at y3 - e, the middle height of the base ellipse, where the
        // lower arc takes over.
        left[0] = QPoint(x0 + h, yS);
        left[1] = QPoint(x0 + h - 1, yS);
        left[2] = QPoint(x0, yS + W / 3);
        left[3] = QPoint(x0, y3 - e);
        right[0] = QPoint(x1 - h, yS);
        right[1] = QPoint(x1 - h - 1, yS);
        right[2] = QPoint(x1, yS + W / 3);
        right[3] = QPoint(x1, y3 - e);
    }
    // The half ellipses closing a band at y, right and left.
    QRectF RightEnd(int y) const { return QRectF(x1 - h - t, y, 2 * t, t + 1); }
    QRectF LeftEnd(int y) const { return QRectF(x0 + h - t, y, 2 * t, t + 1); }
    // QRect includes both corners, hence the - 1: the box is n by n, which makes the head a
    // circle.
    QRect Head() const { return QRect(QPoint(x0 + h, y0 + 1), QPoint(x0 + h + n - 1, y0 + n)); }
};

// A half ellipse closed by its chord.
QPainterPath halfEllipse(const QRectF &box, double start)
{
    // Start 270 gives the right half and 90 the left half, matching RightEnd and LeftEnd.
    QPainterPath path;
    DxQtCorrect_Path_arcTo(path, box.x(), box.y(), box.width(), box.height(), start, 180);
    path.closeSubpath();
    return path;
}

void stopperOutline(DXVesselOutline &o, const VolumetricFlask &g)
{
    // The collar lies between y0 + n and y0 + n + t, so its lower line falls on g.a, the top of
    // the flask's rim. The head's circle ends at the collar's top.
    const int top = g.y0 + g.n;
    const QRectF r = g.RightEnd(top), l = g.LeftEnd(top);
    o.Arc(r.x(), r.y(), r.width(), r.height(), 270, 180);
    o.Arc(l.x(), l.y(), l.width(), l.height(), 90, 180);
    o.Line(g.x0 + g.h, top, g.x1 - g.h, top);
    o.Line(g.x1 - g.h, top + g.t, g.x0 + g.h, top + g.t);
    const QRect head = g.Head();
    o.Arc(head.x(), head.y(), head.width(), head.height(), 0, 360);
}

} // namespace

// --- volumetric flask ------------------------------------------------------------------------

void CDrawObject_Chemistry_Measuring_Flask::Outline(DXVesselOutline &o, const QPoint *p)
{
    const VolumetricFlask g(p);
    const int h = g.h, t = g.t;
    o.Line(g.x0 + h, g.a, g.x1 - h, g.a);
    const QRectF r = g.RightEnd(g.a), l = g.LeftEnd(g.a);
    o.Arc(r.x(), r.y(), r.width(), r.height(), 270, 180);
    o.Line(g.x1 - h, g.a + t, g.x0 + h - 2, g.a + t);
    o.Arc(l.x(), l.y(), l.width(), l.height(), 90, 180);
    // This loop also strokes the neck's foot at yS and the rim's lower edge.
    o.Polyline({QPointF(g.x0 + h, g.a + t), QPointF(g.x0 + h, g.yS), QPointF(g.x1 - h, g.yS), QPointF(g.x1 - h, g.a + t),
                QPointF(g.x0 + h, g.a + t)});
    QPoint left[4], right[4];
    g.Shoulders(left, right);
    o.Bezier({left[0], left[1], left[2], left[3]});
    o.Bezier({right[0], right[1], right[2], right[3]});
    // The lower half of the ellipse only; its upper half would cross the body.
    o.Arc(g.x0, g.y3 - 2 * g.e, g.W, 2 * g.e, 0, 180);
}

// The stopper counts only while it is shown, and its lines come from the same helper that
// DrawBorder strokes.
void CDrawObject_Chemistry_Measuring_Flask::GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints)
{
    Outline(outline, pPoints);
    if (m_plug.byShown)
        stopperOutline(outline, VolumetricFlask(pPoints));
}

// The beaker's border comes first and the stopper goes over it. While a drag shape is being drawn,
// the fills are left out and only lines remain.
void CDrawObject_Chemistry_Measuring_Flask::DrawBorder(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Chemistry_Beaker::DrawBorder(painter, pPoints);
    if (!m_plug.byShown)
        return;
    const VolumetricFlask g(pPoints);
    const int top = g.y0 + g.n;
    const bool bFill = !m_bDrawDragShape;
    QBrush brush;
    m_plug.fill.GetBrush(brush, GetDrawModes());
    // Pen and brush change below, so the painter is saved and restored for the caller.
    painter.save();
    if (bFill) {
        DXFillShownPath(painter, halfEllipse(g.RightEnd(top), 270), brush);
        DXFillShownPath(painter, halfEllipse(g.LeftEnd(top), 90), brush);
    }
    SelectContour(painter);
    // Set after SelectContour so that the ellipse gets this brush whatever the contour selection
    // leaves behind.
    painter.setBrush(bFill ? brush : QBrush());
    painter.drawEllipse(g.Head());
    if (bFill) {
        // The plug in the neck starts below the rim band and narrows by n / 5 on each side over a
        // depth of n: for n = 50 it goes from 50 wide to 30 wide.
        const QPoint plug[4] = {QPoint(g.x0 + g.h, g.a + g.t), QPoint(g.x0 + g.h + g.n, g.a + g.t),
                                QPoint(g.x0 + g.h + g.n - g.n / 5, g.a + g.t + g.n),
                                QPoint(g.x0 + g.h + g.n / 5, g.a + g.t + g.n)};
        QPainterPath inNeck;
        inNeck.addPolygon(QPolygonF(QPolygon(QVector<QPoint>(plug, plug + 4))));
        DXFillShownPath(painter, inNeck, brush);
        // The middle of the collar, between the two half ellipses filled above. The inclusive
        // corners need the - 1 to give n by t pixels.
        painter.fillRect(QRect(QPoint(g.x0 + g.h, top), QPoint(g.x1 - g.h - 1, top + g.t - 1)), brush);
    }
    // The brush is cleared and the collar's lines are stroked last, so that the fills cannot hide
    // them and the outline does not fill again.
    painter.setBrush(Qt::NoBrush);
    DXVesselOutline collar;
    stopperOutline(collar, g);
    collar.Draw(painter);
    painter.restore();
}

// Covers the body from yS down and leaves out neck and rim. The curves give the areas between
// shoulder and chord, the trapezoid the middle, and the whole ellipse the rounded base; its upper
// half overlaps the trapezoid, which does no harm in a union.
void CDrawObject_Chemistry_Measuring_Flask::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    const VolumetricFlask g(p);
    QPoint left[4], right[4];
    g.Shoulders(left, right);
    QPainterPath curves;
    curves.moveTo(left[0]);
    curves.cubicTo(left[1], left[2], left[3]);
    curves.closeSubpath();
    curves.moveTo(right[0]);
    curves.cubicTo(right[1], right[2], right[3]);
    curves.closeSubpath();
    region = DxQtCorrect_PathToRegion(curves);
    region += DXVesselPolygonRegion({QPoint(g.x0 + g.h, g.yS), QPoint(g.x1 - g.h, g.yS), QPoint(g.x1, g.y3 - g.e),
                             QPoint(g.x0, g.y3 - g.e)});
    region += DXVesselEllipseRegion(g.x0, g.y3 - 2 * g.e, g.x1, g.y3);
}

// For W = 450 and H = 900, c = 34 and gg = 366: the neck's highlight runs from y0 + 159 to y0 +
// 326 at x0 + 211. The second one repeats the left shoulder from y0 + 468, lower than the real one
// at y0 + 384, and ends c inside the wall.
void CDrawObject_Chemistry_Measuring_Flask::Effect(DXVesselOutline &o, const QPoint *p)
{
    const VolumetricFlask g(p);
    const int c = g.n - g.t;
    const int gg = g.H - (30 * g.W) / 45 - g.e - 2 * c;
    const int yE = g.y0 + 3 * g.t + (gg - 2 * g.t) / 3;
    const int x = g.x0 + g.h + c / 3;
    o.Line(x, yE, x, yE + (gg - 2 * g.t) / 2);
    const int yM = g.y0 + gg + 3 * c;
    o.Bezier({QPoint(g.x0 + g.h, yM), QPoint(g.x0 + g.h - 1, yM), QPoint(g.x0 + c, yM + g.W / 3),
              QPoint(g.x0 + c, g.y3 - g.e)});
}

// The stopper is copied only from another flask; other sources give just what the beaker copies.
void CDrawObject_Chemistry_Measuring_Flask::Assign(CDrawObject *pSrc)
{
    CDrawObject_Chemistry_Beaker::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Measuring_Flask *>(pSrc))
        m_plug = p->m_plug;
}

void CDrawObject_Chemistry_Measuring_Flask::AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    // The stopper's pages are the only ones added, so ShowOwnPage and TakeOwnPage pass their index
    // on unchanged. A page put in front would shift it.
    tagVesselPlug::AddPages(pages, titles);
}

void CDrawObject_Chemistry_Measuring_Flask::ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    m_plug.Show(nIndex, pSheet);
}

void CDrawObject_Chemistry_Measuring_Flask::TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    m_plug.Take(nIndex, pSheet);
}

// Takes only the stopper's block, written by OnSaveDeriveProperty under the same tag; the beaker
// handles the rest.
bool CDrawObject_Chemistry_Measuring_Flask::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_MEASURING_FLASK)
        return CDrawObject_Chemistry_Beaker::OnLoadDeriveProperty(pDevice, nTag, nLength);
    m_plug.Read(pDevice, nLength);
    return true;
}

void CDrawObject_Chemistry_Measuring_Flask::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Chemistry_Beaker::OnSaveDeriveProperty(pDevice);
    m_plug.Write(pDevice, DX_TAG_MEASURING_FLASK);
}

// --- measuring cylinder -------------------------------------------------------------------

QVector<CDrawObject_Chemistry_Measuring_Tube::Mark> CDrawObject_Chemistry_Measuring_Tube::Marks(const QPoint *p)
{
    // Marks run upwards from the foot's top yF. For W = 210 and H = 400, s = 21 and step = 10, so
    // they start at y0 + 379 and stop at y0 + 59, which makes 33 of them.
    const int x0 = p[0].x(), y0 = p[0].y(), W = p[1].x() - x0, H = p[3].y() - y0;
    const int s = W / 10;
    const int yF = y0 + H - s;
    // Up to a width of 20, W / 21 would be 0 and the loop below would never end, so the step is 1.
    const int step = std::abs(W) <= 20 ? 1 : W / 21;
    QVector<Mark> marks;
    // A mirrored frame with W of -21 or less gives a negative step and gets no marks; neither does
    // a tube too short for one.
    if (step <= 0 || yF - y0 < 5 * step)
        return marks;
    int i = 1;
    // Counting starts at 1 on the foot, so the fifth mark is the one four steps up. Every tenth
    // mark is 3 * s long, the other fifths 2 * s, the rest s. The five steps below the top stay
    // clear.
    for (int y = yF; y - y0 >= 5 * step; y -= step, ++i)
        marks.append({y, i % 10 == 0 ? 3 * s : i % 5 == 0 ? 2 * s : s});
    return marks;
}

void CDrawObject_Chemistry_Measuring_Tube::Outline(DXVesselOutline &o, const QPoint *p)
{
    // The right wall stands at xr, short of x1, to leave room for the foot: for W = 220, xr = x0 +
    // 202, and the foot's end reaches f = 15 farther. The slanted last line forms the pouring lip
    // at the top left.
    const int x0 = p[0].x(), y0 = p[0].y(), W = p[1].x() - x0, y3 = p[3].y(), H = y3 - y0;
    const int s = W / 10, xr = x0 + (9 * W) / 11 + W / 10, f = W / 14, yF = y0 + H - s;
    o.Line(x0, y0, xr, y0);
    o.Line(xr, y0, xr, yF);
    o.Arc(xr - f, yF, 2 * f, s, 270, 180);
    o.Line(xr, y3, x0 + s, y3);
    o.Arc(x0 + s - f, yF, 2 * f, s, 90, 180);
    o.Line(x0 + s, yF, xr, yF);
    o.Line(x0 + s, yF, x0 + s, y0 + s);
    o.Line(x0 + s, y0 + s, x0, y0);
}

// The marks start on the left wall, the same W / 10 in as in Outline. No pen is set here, so they
// use the one left by the beaker's drawing.
void CDrawObject_Chemistry_Measuring_Tube::DrawBorder(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Chemistry_Beaker::DrawBorder(painter, pPoints);
    const int left = pPoints[0].x() + (pPoints[1].x() - pPoints[0].x()) / 10;
    for (const Mark &m : Marks(pPoints))
        painter.drawLine(left, m.y, left + m.length, m.y);
}

void CDrawObject_Chemistry_Measuring_Tube::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    const int x0 = p[0].x(), y0 = p[0].y(), W = p[1].x() - x0, y3 = p[3].y();
    const int s = W / 10, xr = x0 + (9 * W) / 11 + W / 10, f = W / 14;
    region = DXVesselPolygonRegion({QPoint(x0, y0), QPoint(xr, y0), QPoint(xr, y3 - s), QPoint(xr, y3), QPoint(x0 + s, y3),
                            QPoint(x0 + s, y3 - s), QPoint(x0 + s, y0 + s), QPoint(x0, y0)});
    region += DXVesselEllipseRegion(xr - f, y3 - s, xr + f, y3);
    region += DXVesselEllipseRegion(x0 + s - f, y3, x0 + s + f, y3 - s);
}

// --- reagent bottle -----------------------------------------------------------------------

namespace {

struct ReagentBottle
{
    // The coordinates must stay declared before W and H, which are initialised from them.
    int x0, y0, x1, y3, W, H;
    int n, l, m, o, e, g, G, xn, xw, xL, yN;

    explicit ReagentBottle(const QPoint *p)
        : x0(p[0].x()), y0(p[0].y()), x1(p[1].x()), y3(p[3].y()), W(x1 - x0), H(y3 - y0)
    {
        // For W = 280 and H = 420: neck n = 120, shoulder l = 80 across and g = 76 down, lip m =
        // 10 by o = 20, bottom corners G = 20 by o. Widths follow W and heights follow H, so the
        // bottle stretches with its frame.
        n = (3 * W) / 7;
        l = (W - n) / 2;
        m = W / 28;
        o = H / 21;
        e = (3 * H) / 19;
        g = (2 * H) / 11;
        G = W / 14;
        xn = x0 + l + n;
        xw = xn + l;
        // The left wall is worked out from the right one, and rounding can move it off x0: W = 100
        // gives 100 - 14 - 85 = 1. Strokes and region must both use xL for that side, or gaps
        // appear.
        xL = xw - 2 * G - (6 * W) / 7;
        yN = y0 + o + e;
    }
};

} // namespace

void CDrawObject_Chemistry_Reagent_Bottle::Outline(DXVesselOutline &d, const QPoint *p)
{
    // The strokes go clockwise from the lip. Each quarter ellipse begins and ends on the
    // neighbouring straight lines, so a changed radius must also move those line ends.
    const ReagentBottle b(p);
    d.Line(b.x0 + b.l - b.m, b.y0, b.xn + b.m, b.y0);
    d.Polyline({QPointF(b.xn + b.m, b.y0), QPointF(b.xn + b.m, b.y0 + b.o), QPointF(b.xn, b.y0 + b.o)});
    d.Line(b.xn, b.y0 + b.o, b.xn, b.yN);
    d.Arc(b.xn - b.l, b.yN, 2 * b.l, 2 * b.g, 270, 90);
    d.Line(b.xw, b.yN + b.g, b.xw, b.y3 - b.o);
    d.Arc(b.xw - 2 * b.G, b.y3 - 2 * b.o, 2 * b.G, 2 * b.o, 0, 90);
    d.Line(b.xw - b.G, b.y3, b.xL + b.G, b.y3);
    d.Arc(b.xL, b.y3 - 2 * b.o, 2 * b.G, 2 * b.o, 90, 90);
    d.Line(b.xL, b.y3 - b.o, b.xL, b.yN + b.g);
    d.Arc(b.xL, b.yN, 2 * b.l, 2 * b.g, 180, 90);
    d.Line(b.xL + b.l, b.yN, b.xL + b.l, b.y0 + b.o);
    d.Line(b.xL + b.l, b.y0 + b.o, b.xL + b.l + b.n, b.y0 + b.o);
    d.Polyline({QPointF(b.xL + b.l, b.y0 + b.o), QPointF(b.xL + b.l - b.m, b.y0 + b.o), QPointF(b.xL + b.l - b.m, b.y0)});
}

// After the separate line at the right, the bottom line, corner, left line and shoulder form one
// continuous stroke: each starts where the last ended. For W = 280 and H = 420 the bottom line
// ends at x0 + 30, and the left line stands at x0 + 16.
void CDrawObject_Chemistry_Reagent_Bottle::Effect(DXVesselOutline &d, const QPoint *p)
{
    const ReagentBottle b(p);
    const int yTop = b.y0 + b.e + b.g + 2 * b.o;
    d.Line(b.x1 - b.o, yTop, b.x1 - b.o, yTop + (((11 * b.H) / 20) * 9) / 10);
    const int yB = b.y0 + b.H - b.m;
    const int xs = b.x1 - b.m - b.G - b.o;
    const int xe = xs + b.W / 7 + 2 * b.m + b.o - b.W;
    d.Line(xs, yB, xe, yB);
    const int ax = xe - b.W / 20;
    d.Arc(ax, yB - 2 * (b.H / 30), 2 * (b.W / 20), 2 * (b.H / 30), 90, 90);
    const int yUp = b.y0 + b.e + b.g + 2 * b.o - b.H / 30;
    d.Line(ax, yB - b.H / 30, ax, yUp);
    d.Arc(ax, yUp + b.m - b.g, ((b.W - b.n) / 2) * 2 - 2 * b.o, 2 * b.g - 2 * b.m, 180, 90);
}

// The highlights are added as well, so they count along with the outline, unlike for the flask.
void CDrawObject_Chemistry_Reagent_Bottle::GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints)
{
    Outline(outline, pPoints);
    Effect(outline, pPoints);
}

// The polygon cuts the shoulders and bottom corners straight. The four whole ellipses then add the
// rounding outside those cuts, and their remaining parts fall within the body.
void CDrawObject_Chemistry_Reagent_Bottle::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    const ReagentBottle b(p);
    region = DXVesselPolygonRegion({QPoint(b.x0 + b.l - b.m, b.y0), QPoint(b.xn + b.m, b.y0), QPoint(b.xn + b.m, b.y0 + b.o),
                            QPoint(b.xn, b.y0 + b.o), QPoint(b.xn, b.yN), QPoint(b.xw, b.yN + b.g),
                            QPoint(b.xw, b.y3 - b.o), QPoint(b.xw - b.G, b.y3), QPoint(b.xL + b.G, b.y3),
                            QPoint(b.xL, b.y3 - b.o), QPoint(b.xL, b.yN + b.g), QPoint(b.xL + b.l, b.yN),
                            QPoint(b.xL + b.l, b.y0 + b.o), QPoint(b.xL + b.l - b.m, b.y0 + b.o),
                            QPoint(b.xL + b.l - b.m, b.y0)});
    region += DXVesselEllipseRegion(b.xn - b.l, b.yN, b.xn + b.l, b.yN + 2 * b.g);
    region += DXVesselEllipseRegion(b.xL, b.yN, b.xL + 2 * b.l, b.yN + 2 * b.g);
    region += DXVesselEllipseRegion(b.xw - 2 * b.G, b.y3 - 2 * b.o, b.xw, b.y3);
    region += DXVesselEllipseRegion(b.xL, b.y3 - 2 * b.o, b.xL + 2 * b.G, b.y3);
}

// --- water-trough vessel --------------------------------------------------------------------

void CDrawObject_Chemistry_Water_Channel::Outline(DXVesselOutline &o, const QPoint *p)
{
    // All details scale with u, a twenty-fifth of the width: 10 for W = 250. Below a width of 25,
    // u is 0, and the flared rim and round corners collapse into plain straight sides.
    const int x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y1 = p[1].y(), y2 = p[2].y();
    const int u = (x1 - x0) / 25;
    o.Line(x0, y0, x1, y1);
    o.Polyline({QPointF(x1, y1), QPointF(x1 - u, y0 + 2 * u), QPointF(x1 - u, y2 - u)});
    o.Arc(x1 - 3 * u, y2 - 2 * u, 2 * u, 2 * u, 0, 90);
    o.Line(x1 - 2 * u, y2, x0 + 2 * u, y2);
    o.Arc(x0 + u, y2 - 2 * u, 2 * u, 2 * u, 90, 90);
    o.Polyline({QPointF(x0 + u, y2 - u), QPointF(x0 + u, y0 + 2 * u), QPointF(x0, y0)});
}

// The highlights keep whole multiples of u from the walls; the second line at the left stops at
// half height.
void CDrawObject_Chemistry_Water_Channel::Effect(DXVesselOutline &o, const QPoint *p)
{
    const int x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y3 = p[3].y();
    const int u = (x1 - x0) / 25, H = y3 - y0;
    o.Line(x0 + 2 * u, y0 + 2 * u, x0 + 2 * u, y3 - 4 * u);
    o.Line(x0 + 3 * u, y0 + 3 * u, x0 + 3 * u, y3 - H / 2);
    o.Line(x1 - 2 * u, y0 + 2 * u, x1 - 2 * u, y3 - 3 * u);
    o.Line(x0 + 4 * u, y3 - 2 * u, x1 - 4 * u, y3 - 2 * u);
    o.Line(x0 + 4 * u, y0 + u, x1 - 2 * u, y0 + u);
}

void CDrawObject_Chemistry_Water_Channel::GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints)
{
    Outline(outline, pPoints);
    Effect(outline, pPoints);
}

// Rim, walls and bottom follow the outline, with the corners cut straight; the two circles of
// radius u round them off.
void CDrawObject_Chemistry_Water_Channel::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    const int x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y1 = p[1].y(), y2 = p[2].y();
    const int u = (x1 - x0) / 25;
    region = DXVesselPolygonRegion({QPoint(x0, y0), QPoint(x1, y1), QPoint(x1 - u, y0 + 2 * u), QPoint(x1 - u, y2 - u),
                            QPoint(x1 - 2 * u, y2), QPoint(x0 + 2 * u, y2), QPoint(x0 + u, y2 - u),
                            QPoint(x0 + u, y0 + 2 * u), QPoint(x0, y0)});
    region += DXVesselEllipseRegion(x1 - 3 * u, y2 - 2 * u, x1 - u, y2);
    region += DXVesselEllipseRegion(x0 + u, y2 - 2 * u, x0 + 3 * u, y2);
}
