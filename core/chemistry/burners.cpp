/*
 * Turns the frame points of two burner vessels into drawn parts, an area for the liquid and lines
 * for the hit test. Each geometry method builds a short-lived Lamp or Torch from those points, so
 * fill, border, highlight and hit outline share one set of measures and keep no state between
 * calls. The lamp's DrawBorder also calls GetFillRgn, to leave the liquid unpainted, and
 * GetHitOutline, to stroke the same lines that the hit test uses. The lamp has a line and a fill
 * property of its own, which copying, property pages and the file block must all carry.
 */
#include "chemistry/burners.h"

#include "chemistry/apparatusparts.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "shapes/shapepages.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

// Measures stay in 64 bits until this point, because a product such as 171 * H no longer fits an
// int once H passes about 12.5 million. Results that are still too large are clamped here instead
// of wrapping round.
QPoint at(qint64 x, qint64 y) { return QPoint(DXClampToInt(x), DXClampToInt(y)); }

// The lamp's measures in the unrotated frame (device pixels): its foot,
// bowl, collar, wick tube, cap and dome, each a proportion of the frame.
struct Lamp
{
    qint64 x0, y0, x1, y1, W, H;
    qint64 h, l, B, c, k;      // shoulder and foot insets, foot bulge, collar and tube slants
    qint64 yF, yS, yC, yT, yK; // foot top, widest point, shoulder, collar top, tube top
    qint64 d, yP, xc, TW;      // dome height, cap top, tube left and width
    qint64 u;                  // the tube's height

    // Reads the left and top from p[0], the right from p[1] and the bottom from p[2], so p needs
    // at least three points of an upright frame. Divisions truncate, so small frames lose detail:
    // below W = 45 the foot bulge B is 0. A 400 by 380 frame gives h = 132, l = 82, k = 16 and u =
    // 77, which puts yF 19 above the bottom and yK 352 above it.
    explicit Lamp(const QPoint *p)
        : x0(p[0].x()), y0(p[0].y()), x1(p[1].x()), y1(p[2].y()), W(x1 - x0), H(y1 - y0)
    {
        h = 132 * W / 400;
        l = 82 * W / 400;
        B = 9 * W / 400;
        c = 7 * W / 400;
        k = W / 25;
        u = 77 * H / 380;
        yF = y1 - H / 20;
        yS = yF - 171 * H / 380;
        yC = yS - 50 * H / 380;
        yT = yC - 35 * H / 380;
        yK = yT - u;
        // Repeats the truncated terms that lead down to yK, so that yP - d is exactly y0 whatever
        // was rounded off. At H = 380 this is 28 - 6 = 22, and yP lies 22 below the top. If one of
        // the heights above changes, its term here has to change too.
        d = (H - H / 20 - 171 * H / 380 - 50 * H / 380 - 35 * H / 380 - u) - 6 * H / 380;
        yP = yK - 6 * H / 380;
        xc = x0 + h + c + k;
        // The tube is what remains between two equal insets: 400 - 2 * (132 + 7 + 16) = 90 pixels
        // at W = 400.
        TW = W - 2 * (h + c + k);
    }
    // The bowl's sides, from the shoulder down to the foot.
    void LeftSide(QPoint out[4]) const
    {
        // Both control points are the same point on the frame's edge, which pulls the curve
        // outwards without letting it touch the edge. At W = 400 the middle of the curve is (132 +
        // 82) / 8, about 27 pixels, inside x0.
        out[0] = at(x0 + h, yC);
        out[1] = out[2] = at(x0, yS);
        out[3] = at(x0 + l, yF);
    }
    void RightSide(QPoint out[4]) const
    {
        out[0] = at(x1 - h, yC);
        out[1] = out[2] = at(x1, yS);
        out[3] = at(x1 - l, yF);
    }
    // The slot is half as wide as the tube, so starting a quarter of the way in centres it.
    qint64 SlotX() const { return xc + TW / 4; }
};

// The blowtorch's measures: burner tube with its knob, side chamber, body
// block and the bell-shaped reservoir.
struct Torch
{
    qint64 x0, y0, x1, y1, W, H;
    qint64 m, xv, xr, xw, xd, TW, xq;
    qint64 lt, A, a2, a3, xB, t, xE;
    qint64 K, g, D, yQ, yE;

    // Reads the same three points as Lamp. In a 249 by 386 frame m is 182, the tube spans x 54 to
    // 101, the side chamber 101 to 148 and the body block 91 to 158. Going down, the tube ends at
    // 169, the block runs from 219 to 246 and the reservoir fills the remaining 140.
    explicit Torch(const QPoint *p)
        : x0(p[0].x()), y0(p[0].y()), x1(p[1].x()), y1(p[2].y()), W(x1 - x0), H(y1 - y0)
    {
        m = W - 2 * (10 * W / 249) - 47 * W / 249;
        xv = x0 + m / 2;
        xr = x1 - m / 2;
        xw = xv + 10 * W / 249;
        TW = 47 * W / 249;
        xd = xw - TW;
        xq = xw + TW;
        lt = 169 * H / 386;
        A = 169 * H / 11580;
        a2 = y0 + 5 * lt / 6 - A;
        a3 = a2 + 169 * H / 2316;
        xB = xd - 47 * W / 1494;
        t = 47 * W / 2988;
        xE = xB - t;
        K = 140 * H / 386;
        g = 27 * H / 386;
        D = y1 - K;
        yQ = D - g;
        yE = yQ - 106 * H / 386;
    }
    // The tube with its knob, in outline order.
    void Tube(QPoint out[19]) const
    {
        // Points 0 to 4 close the tube's rectangle; the rest run down its left side and trace the
        // knob, going back over some edges to keep one unbroken line. GetHitOutline singles out
        // points 10 to 12 by index, so the order and count must not change without it.
        const QPoint q[19] = {at(xd, y0),     at(xw, y0),     at(xw, y0 + lt), at(xd, y0 + lt), at(xd, y0),
                              at(xd, a2),     at(xE, a2),     at(xB, a2),      at(xB, a2 - A),  at(xE, a2 - A),
                              at(xE, a2),     at(xE - t, a2), at(xE - t, a3),  at(xB, a3),      at(xE, a3),
                              at(xE, a3 + A), at(xB, a3 + A), at(xB, a3),      at(xd, a3)};
        std::copy(q, q + 19, out);
    }
    void Chamber(QPoint out[5]) const
    {
        const QPoint q[5] = {at(xw, yE), at(xq, yE), at(xq, yQ), at(xw, yQ), at(xw, yE)};
        std::copy(q, q + 5, out);
    }
    // The body block and the tab below its right end.
    void Body(QPoint out[9]) const
    {
        // Points 0 to 4 are the closed block and can be used alone; 5 to 8 add the tab, which
        // hangs from the block's top edge and ends three quarters of the way down it.
        const qint64 tl = xq - 10 * W / 498, tr = xq + 10 * W / 996, tb = yQ + 3 * g / 4;
        const QPoint q[9] = {at(xv, yQ), at(xr, yQ), at(xr, D),  at(xv, D), at(xv, yQ),
                             at(tl, yQ), at(tl, tb), at(tr, tb), at(tr, yQ)};
        std::copy(q, q + 9, out);
    }
    void Leaf(QPoint out[4]) const
    {
        // A single cubic that leaves and returns near the same spot. In a 249 wide frame it goes
        // from x 199 to 208 and bulges to the right; one control point lies at 259, outside the
        // frame, but the middle of the curve is only at about 231.
        const qint64 lx = x1 - 5 * (m / 2) / 9, ly = y1 - 7 * K / 8;
        out[0] = at(lx, ly);
        out[1] = at(lx + m / 8, ly - K / 2);
        out[2] = at(lx + 2 * (m / 2) / 3, ly - K / 4);
        out[3] = at(lx + m / 20, ly + K / 12);
    }
    // The reservoir: a cubic down the left, the bottom, a cubic up the right.
    QPainterPath Reservoir() const
    {
        // The path is left open along the top from xr back to xv, where the body block's lower
        // edge already lies. Code that needs an area has to close it first.
        QPainterPath path;
        path.moveTo(at(xv, D));
        path.cubicTo(at(xv - m / 4, D), at(x0, y1 - K / 2), at(x0, y1));
        path.lineTo(at(x1, y1));
        path.cubicTo(at(x1, y1 - K / 2), at(xr + m / 4, D), at(xr, D));
        return path;
    }
};

void addClosed(QPainterPath &path, const QPoint *p, int n)
{
    DxQtCorrect_Path_AddPolygon(path, p, n);
}

// A cubic closed by its chord.
QPainterPath closedCubic(const QPoint *p)
{
    QPainterPath path;
    DxQtCorrect_Path_AddBezier(path, p, 4);
    path.closeSubpath();
    return path;
}

} // namespace

// --- alcohol lamp ------------------------------------------------------------------------

CDrawObject_Chemistry_Alcohol_Burner::CDrawObject_Chemistry_Alcohol_Burner(unsigned short n, long width, long height)
    : CDrawObject_Chemistry_Beaker(n, width, height)
{
    m_fillRope.m_nKind = 3;
    m_fillRope.m_nPattern = 3;
}

// The liquid area is the bowl alone, from the shoulder yC down to the foot top yF. It is put
// together from two side bulges, each cut off by its chord, and the straight-sided piece between
// those chords. A null pPoints gives an empty region, tested before Lamp reads the points.
void CDrawObject_Chemistry_Alcohol_Burner::GetFillRgn(QRegion &region, QPoint *pPoints)
{
    region = QRegion();
    if (!pPoints)
        return;
    const Lamp g(pPoints);
    QPoint left[4], right[4];
    g.LeftSide(left);
    g.RightSide(right);
    QPainterPath sides = closedCubic(left);
    sides.addPath(closedCubic(right));
    sides.setFillRule(Qt::OddEvenFill);
    region = DxQtCorrect_PathToRegion(sides);
    // The slanted sides of this quadrilateral are the chords that closedCubic added, so the three
    // pieces meet without a gap.
    region += DXVesselPolygonRegion({at(g.x0 + g.h, g.yC), at(g.x1 - g.h, g.yC), at(g.x1 - g.l, g.yF), at(g.x0 + g.l, g.yF)});
}

void CDrawObject_Chemistry_Alcohol_Burner::DrawBorder(QPainter &painter, QPoint *pPoints)
{
    const Lamp g(pPoints);
    const qint64 x0 = g.x0, x1 = g.x1, y1 = g.y1, l = g.l, B = g.B, h = g.h, xc = g.xc, TW = g.TW;
    painter.setRenderHint(QPainter::Antialiasing, true);

    // 1. Foot band and body as one path in the background fill.
    QPainterPath body;
    // The path first rings the foot band, then goes up the left side, over the dome and down the
    // right side to the foot top. The points between shoulder and tube top skip the collar's
    // corner, which the metal outline draws later.
    body.moveTo(at(x0 + l, g.yF));
    body.cubicTo(at(x0 + l - B, g.yF), at(x0 + l - B, y1), at(x0 + l, y1));
    body.lineTo(at(x1 - l, y1));
    body.cubicTo(at(x1 - l + B, y1), at(x1 - l + B, g.yF), at(x1 - l, g.yF));
    body.lineTo(at(x0 + l, g.yF));
    body.cubicTo(at(x0, g.yS), at(x0, g.yS), at(x0 + h, g.yC));
    body.lineTo(at(xc, g.yK));
    body.lineTo(at(xc, g.yP));
    // A cubic whose two control points share a height rises three quarters of the way to them. At
    // H = 380, d is 22 and yD is 7 above the frame, so the crest rises 0.75 * 29, about 22, from
    // yP and lands at the frame's top.
    const qint64 yD = g.y0 - (g.d - g.d / 3) / 2; // the dome's crest at the frame's top
    body.cubicTo(at(xc, yD), at(xc + TW, yD), at(xc + TW, g.yP));
    body.lineTo(at(xc + TW, g.yK));
    body.lineTo(at(x1 - h, g.yC));
    body.cubicTo(at(x1, g.yS), at(x1, g.yS), at(x1 - l, g.yF));
    // The background leaves out the fuel, which the liquid step has drawn.
    {
        const DXRegionWindow shown(DXVesselShownWindow(painter));
        QRegion bowl;
        GetFillRgn(bowl, pPoints);
        FillRegion(painter, m_propFill, DxQtCorrect_PathToRegion(body) - LiquidRegion(bowl, pPoints));
    }
    SelectContour(painter);
    painter.drawPath(body);

    // 2. The wick, filled and stroked, then stroked again.
    const qint64 W = g.W, H = g.H;
    // E falls at about the bowl's widest point and G is the height from there to the foot top, so
    // the wick's lower end rests at about yF. At H = 380, E is yK + 161 while yS is yK + 162; the
    // difference is truncation.
    const qint64 F = x0 + W / 2 + W / 40, E0 = g.yK + 3 * g.u / 4;
    const qint64 E = E0 + 50 * H / 380 + 35 * H / 380 + g.u / 4, G = 171 * H / 380;
    const qint64 tip = F + 4 * h / 5, back = F - 3 * h / 5 - 3 * W / 40;
    // One start point and ten cubics of three points each make 31. The first and last points are
    // equal, which closes the rope without a further call.
    const QPoint wick[31] = {
        at(F, E0),                        at(F, E + G / 4),                   at(F + h / 5, E + G / 4),
        at(F + 2 * h / 5, E + G / 3),     at(F + 3 * h / 5, E + G / 2),       at(F - 3 * h / 5, E + 2 * G / 3),
        at(F - 3 * h / 5, E + 2 * G / 3), at(F - 4 * h / 5, E + 3 * G / 4),   at(F + 3 * h / 5, E + 4 * G / 5),
        at(F + 3 * h / 5, E + 5 * G / 6), at(F + 3 * h / 5, E + 5 * G / 6),   at(tip, E + 5 * G / 6),
        at(tip, E + 9 * G / 10),          at(tip, E + 19 * G / 20),           at(tip - W / 20, E + G),
        at(tip - W / 20, E + G),          at(tip - W / 10, E + G),            at(tip - W / 40, E + 19 * G / 20),
        at(tip - W / 10, E + 9 * G / 10), at(tip - W / 10, E + 9 * G / 10),   at(back, E + 4 * G / 5),
        at(back, E + 2 * G / 3),          at(back, E + 3 * G / 5),            at(F + 3 * h / 5 - 3 * W / 40, E + G / 2),
        at(F + 3 * h / 5 - W / 8, E + 7 * G / 20), at(F + h / 5 - W / 10, E + 7 * G / 20), at(F - 9 * W / 200, E0 + W / 200),
        at(F - W / 25, E0 + W / 200),     at(F - W / 25, E0 + W / 200),       at(F, E0),
        at(F, E0)};
    QPainterPath rope;
    DxQtCorrect_Path_AddBezier(rope, wick, 31);
    // The pen is selected before the save, so it outlives the restore below and remains in use for
    // the metal parts. Only the rope's brush is undone.
    m_lineRope.Select(painter, GetDrawModes());
    painter.save();
    if (!m_bDrawDragShape)
        m_fillRope.Select(painter, GetDrawModes());
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawPath(rope);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rope);

    // 3-9. The bowl's sides, foot, collar, tube, slot, cap and dome in the
    // wick's pen.
    QPoint side[4];
    g.LeftSide(side);
    DxQtCorrect_Painter_DrawBeziers(painter, side, 4);
    g.RightSide(side);
    DxQtCorrect_Painter_DrawBeziers(painter, side, 4);
    DXVesselOutline metal;
    GetHitOutline(metal, pPoints);
    metal.Draw(painter);
    // The outline holds just the straight sides of the slot, so its rounded lower end is drawn
    // here, starting and ending where those sides stop.
    const qint64 xs = g.SlotX(), u = g.u;
    DxQtCorrect_Painter_DrawBeziers(painter, DXClampToInt(xs), DXClampToInt(g.yK + u / 2), DXClampToInt(xs),
                                    DXClampToInt(g.yK + u / 2 + u / 3), DXClampToInt(xs + TW / 2),
                                    DXClampToInt(g.yK + u / 2 + u / 3), DXClampToInt(xs + TW / 2),
                                    DXClampToInt(g.yK + u / 2));
}

// The foot's outline, shoulder, collar, tube, slot sides, cap and dome:
// what the hit test measures and the wick's pen draws.
void CDrawObject_Chemistry_Alcohol_Burner::GetHitOutline(DXVesselOutline &o, const QPoint *p)
{
    const Lamp g(p);
    const qint64 x0 = g.x0, x1 = g.x1, y1 = g.y1, l = g.l, B = g.B, h = g.h, c = g.c, xc = g.xc, TW = g.TW;
    const double yF = g.yF, yC = g.yC, yT = g.yT, yK = g.yK, yP = g.yP;
    // The two arcs and two lines form a closed ring. Each arc's box is 2 * B wide and centred on
    // the end of the band, so the foot bulges out by B.
    o.Arc(x0 + l - B, yF, 2 * B, y1 - yF, 270, -180);
    o.Line(x0 + l, y1, x1 - l, y1);
    o.Arc(x1 - l - B, yF, 2 * B, y1 - yF, 90, -180);
    o.Line(x1 - l, yF, x0 + l, yF);
    o.Line(x0 + h, yC, x1 - h, yC);
    o.Polyline({QPointF(x1 - h, yC), QPointF(x1 - h - c, yT), QPointF(x0 + h + c, yT), QPointF(x0 + h, yC)});
    o.Polyline({QPointF(x0 + h + c, yT), QPointF(xc, yK), QPointF(xc + TW, yK), QPointF(x1 - h - c, yT)});
    const double xs = g.SlotX(), slot = yK + g.u / 2;
    o.Line(xs, yK, xs, slot);
    o.Line(xs + TW / 2, slot, xs + TW / 2, yK);
    o.Polyline({QPointF(xc, yK), QPointF(xc, yP), QPointF(xc + TW, yP), QPointF(xc + TW, yK)});
    o.Arc(xc, yP - g.d, TW, 2 * g.d, 0, -180);
}

void CDrawObject_Chemistry_Alcohol_Burner::Effect(DXVesselOutline &o, const QPoint *p)
{
    const Lamp g(p);
    const qint64 a = 50 * g.H / 380;
    // One stroke on the right of the bowl, well inside the glass. At 400 by 380 it runs from 40
    // above the widest point to that point, and from x 268 to 334, while the glass there reaches
    // about 373.
    o.Bezier({at(g.x1 - g.h, g.yS - 4 * a / 5), at(g.x1 - g.h, g.yS - 4 * a / 5),
              at(g.x1 - g.h / 2, g.yS - 4 * a / 5 + 3 * a / 5), at(g.x1 - g.h / 2, g.yS)});
}

void CDrawObject_Chemistry_Alcohol_Burner::Assign(CDrawObject *pSrc)
{
    CDrawObject_Chemistry_Beaker::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Alcohol_Burner *>(pSrc)) {
        m_lineRope = p->m_lineRope;
        m_fillRope = p->m_fillRope;
    }
}

namespace {
// The three page methods share this list, so an index means the same property when a page is
// created, shown and read back. The list is built anew from p at each call.
DXShapePages ropePages(CDrawObject_Chemistry_Alcohol_Burner *p)
{
    return {DXLinePage("IDS_PROPERTY_ROPE", p->m_lineRope), DXFillPage("IDS_PROPERTY_ROPE_FILL", p->m_fillRope)};
}
} // namespace

void CDrawObject_Chemistry_Alcohol_Burner::AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    DXCreateShapePages(ropePages(this), pages, titles);
}

void CDrawObject_Chemistry_Alcohol_Burner::ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    DXShowShapePage(this, ropePages(this), nIndex, pSheet);
}

void CDrawObject_Chemistry_Alcohol_Burner::TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    DXTakeShapePage(this, ropePages(this), nIndex, pSheet);
}

bool CDrawObject_Chemistry_Alcohol_Burner::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    // Other tags go on to the base class, which has vessel properties of its own to read.
    if (nTag != DX_TAG_ALCOHOL_BURNER)
        return CDrawObject_Chemistry_Beaker::OnLoadDeriveProperty(pDevice, nTag, nLength);
    // The line comes before the fill, in the order OnSaveDeriveProperty writes them.
    DXReadApparatusBlock(pDevice, nLength, {m_lineRope, m_fillRope});
    return true;
}

void CDrawObject_Chemistry_Alcohol_Burner::OnSaveDeriveProperty(QIODevice *pDevice)
{
    // The vessel's own blocks go first, then one block with the two rope properties.
    CDrawObject_Chemistry_Beaker::OnSaveDeriveProperty(pDevice);
    DXWriteApparatusBlock(pDevice, DX_TAG_ALCOHOL_BURNER, {m_lineRope, m_fillRope});
}

// --- alcohol blowtorch ---------------------------------------------------------------------

void CDrawObject_Chemistry_Alcohol_Blowtorch::GetFillRgn(QRegion &region, QPoint *pPoints)
{
    region = QRegion();
    if (!pPoints)
        return;
    // The closing line along the top turns the open outline into an area, so the liquid stays
    // inside the reservoir and does not enter the block or the tube.
    QPainterPath reservoir = Torch(pPoints).Reservoir();
    reservoir.closeSubpath();
    region = DxQtCorrect_PathToRegion(reservoir);
}

void CDrawObject_Chemistry_Alcohol_Blowtorch::DrawBorder(QPainter &painter, QPoint *pPoints)
{
    const Torch g(pPoints);
    QPoint tube[19], chamber[5], body[9], leaf[4];
    g.Tube(tube);
    g.Chamber(chamber);
    g.Body(body);
    g.Leaf(leaf);
    painter.setRenderHint(QPainter::Antialiasing, true);
    SelectContour(painter);
    painter.save();
    if (!m_bDrawDragShape)
        m_propFill.Select(painter, GetDrawModes());
    QPainterPath parts;
    // With the odd-even rule an area covered twice becomes a hole. The tab lies inside the block,
    // so only the block's first five points are added here; all nine are used for the stroke
    // further down.
    parts.setFillRule(Qt::OddEvenFill);
    addClosed(parts, tube, 19);
    addClosed(parts, chamber, 5);
    addClosed(parts, body, 5);
    painter.drawPath(parts);
    painter.drawPath(closedCubic(leaf));
    painter.restore();
    DxQtCorrect_Painter_DrawPolygon(painter, tube, 19);
    DxQtCorrect_Painter_DrawPolygon(painter, chamber, 5);
    DxQtCorrect_Painter_DrawPolygon(painter, body, 9);
    QPainterPath reservoir = g.Reservoir();
    painter.drawPath(reservoir);
    DxQtCorrect_Painter_DrawBeziers(painter, leaf, 4);
}

void CDrawObject_Chemistry_Alcohol_Blowtorch::Effect(DXVesselOutline &o, const QPoint *p)
{
    const Torch g(p);
    // The first line stands a quarter of the tube's width in from its right wall and the second
    // three quarters across the chamber. Both leave out the top and bottom tenth of their part:
    // with lt = 169 the first runs from 16 to 151.
    const double xt = g.xw - 47 * g.W / 996, yt = g.y0 + g.lt / 10;
    o.Line(xt, yt, xt, yt + 8 * g.lt / 10);
    const qint64 j = 106 * g.H / 386;
    const double xc = g.xw + 3 * g.TW / 4, yc = g.yE + j / 10;
    o.Line(xc, yc, xc, yc + 8 * j / 10);
    o.Bezier({at(g.xr, g.y1 - 11 * g.K / 12), at(g.xr + g.m / 8, g.y1 - 11 * g.K / 12), at(g.x1 - g.m / 10, g.y1 - g.K / 2),
              at(g.x1 - g.m / 10, g.y1 - g.K / 5)});
    // This line lies m / 16 above the base and stops an eighth of the width short of each side.
    o.Line(g.x0 + g.W / 8, g.y1 - g.m / 16, g.x1 - g.W / 8, g.y1 - g.m / 16);
}

// The tube and knob (its left end as one diagonal), the side chamber and
// the body block with its tab.
void CDrawObject_Chemistry_Alcohol_Blowtorch::GetHitOutline(DXVesselOutline &o, const QPoint *p)
{
    const Torch g(p);
    QPoint tube[19], chamber[5], body[9];
    g.Tube(tube);
    g.Chamber(chamber);
    g.Body(body);
    // Each pair of neighbouring points gives one line, and pair 10 is the exception. It joins
    // point 10 straight to point 12, and the extra step skips the pair from 11 to 12, so the loop
    // goes on with 12 to 13.
    for (int i = 0; i + 1 < 19; ++i) {
        if (i == 10) {
            o.Line(tube[10].x(), tube[10].y(), tube[12].x(), tube[12].y());
            ++i;
            continue;
        }
        o.Line(tube[i].x(), tube[i].y(), tube[i + 1].x(), tube[i + 1].y());
    }
    for (int i = 0; i + 1 < 5; ++i)
        o.Line(chamber[i].x(), chamber[i].y(), chamber[i + 1].x(), chamber[i + 1].y());
    for (int i = 0; i + 1 < 9; ++i)
        o.Line(body[i].x(), body[i].y(), body[i + 1].x(), body[i + 1].y());
}
