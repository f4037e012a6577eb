/*
 * Draws funnels from whole-pixel measures taken as fractions of the frame's width, so the body
 * keeps its proportions and spare height goes into the stem. The plain and long-stem funnels
 * supply strokes through Outline and Effect; the separatory funnels paint themselves in
 * DrawBorder, because their stopcock and stopper carry fills that must go on in a set order.
 * GetFillRgn builds its region from the same measures, so a change to the shape has to reach both.
 * The separatory funnels also take two fills and a flag through copying, property pages and the
 * saved block.
 */
#include "chemistry/tundish.h"

#include "chemistry/apparatusparts.h"
#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "properties/propertyfill.h"
#include "subjectpages/glasswarepages.h"

#include <QtGui/QPainter>

namespace {

constexpr quint32 kWhite = 0xffffffff;

// Closing the path adds the chord from e back to a, so it encloses the area between curve and
// chord. The fill regions combine these areas with a polygon through the chord ends.
QPainterPath closedCubic(QPoint a, QPoint c1, QPoint c2, QPoint e)
{
    QPainterPath path;
    DxQtCorrect_Path_AddBezier(path, a, c1, c2, e);
    path.closeSubpath();
    return path;
}

// The path comes by value, so setting the rule leaves the caller's path alone. Under the odd-even
// rule an area covered twice drops out, so pieces put into one path should meet at edges and not
// overlap. Pieces that may overlap are added afterwards as regions.
QRegion oddEvenRegion(QPainterPath path)
{
    path.setFillRule(Qt::OddEvenFill);
    return DxQtCorrect_PathToRegion(path);
}

// The measures of the separatory funnels for a frame (device pixels).
struct Separatory : DXApparatusFrame
{
    // For W = 700 and the pear shape, yM = y0 + 350, yN = y0 + 413, yb = y0 + 713 and yB = y0 +
    // 1113, and the stopcock sits between yT = y0 + 1183 and yU = y0 + 1253. The stem's width sw
    // is what two insets of s = 286 leave, 128, so rounding cannot push the stem off centre. The
    // frame's height plays no part in these measures.
    int n, e, yM, yN, Sh, Lo, yb, yB, s, sw, t, yT, yU, a, b, K;
    Separatory(const QPoint *p, bool cone) : DXApparatusFrame(p)
    {
        n = 3 * W / 10;
        e = 2 * W / 33;
        yM = y0 + W / 2;
        yN = yM + W / 11;
        Sh = cone ? 25 * W / 70 : 3 * W / 7;
        // The cone's body is much longer than the pear's: W = 700 gives 1250 * 4 / 5 = 1000
        // against 400, while its shoulders are lower, 250 against 300.
        Lo = cone ? (25 * W / 14) * 4 / 5 : 4 * W / 7;
        yb = yN + Sh;
        yB = yb + Lo;
        s = 9 * W / 22;
        sw = W - 2 * s;
        t = W / 10;
        yT = yB + t;
        yU = yB + 2 * t;
        a = x0 + s;
        b = x0 + s + sw;
        K = 2 * sw / 5;
    }
    // The four cubics of the body: shoulders, then the lower body.
    void Body(bool cone, QPoint (&c)[4][4]) const
    {
        // The array order is left shoulder, right shoulder, lower left, lower right. A shoulder
        // leaves the neck level and arrives upright at yb, where the lower curve starts upright
        // from the same point, so the wall has no kink there.
        const QPoint shoulderL[4] = {QPoint(x0 + n, yN), QPoint(x0 + n - 3 * W / 50, yN), QPoint(x0, yN + Sh / 3), QPoint(x0, yb)};
        const QPoint shoulderR[4] = {QPoint(x1 - n, yN), QPoint(x1 - n + 3 * W / 50, yN), QPoint(x1, yN + Sh / 3), QPoint(x1, yb)};
        // For the pear, the first control point lies five sixths of the way down, which keeps the
        // belly wide, and the second lies above the stem, so the wall enters the stem upright. For
        // the cone, the first lies one sixth down and the second falls on the end point, which
        // makes the side nearly straight.
        const int lowY = cone ? yb + Lo / 6 : yb + 5 * Lo / 6, tipY = cone ? yB : yB - 4 * W / 35;
        const QPoint lowL[4] = {QPoint(x0, yb), QPoint(x0, lowY), QPoint(a, tipY), QPoint(a, yB)};
        const QPoint lowR[4] = {QPoint(x1, yb), QPoint(x1, lowY), QPoint(x1 - s, tipY), QPoint(x1 - s, yB)};
        std::copy(shoulderL, shoulderL + 4, c[0]);
        std::copy(shoulderR, shoulderR + 4, c[1]);
        std::copy(lowL, lowL + 4, c[2]);
        std::copy(lowR, lowR + 4, c[3]);
    }
};

} // namespace

// --- funnel --------------------------------------------------------------------------

CDrawObject_Chemistry_Tundish::CDrawObject_Chemistry_Tundish(unsigned short n, long width, long height)
    : CDrawObject_Chemistry_Beaker(n, width, height)
{
    // A new funnel shows liquid in its cone.
    m_ptPoints[kLevelPoint] = QPoint(int(width / 2), int(height / 5));
}

// For W = 890, d = 610 and e = 395, and the stem gets the rest, sw = 100. Using W / 9 instead
// would give 98 and leave a gap at the right wall. No line is drawn at yc, so the cone opens into
// the stem.
void CDrawObject_Chemistry_Tundish::Outline(DXVesselOutline &o, const QPoint *p)
{
    const DXApparatusFrame g(p);
    const int x0 = g.x0, y0 = g.y0, x1 = g.x1, y3 = g.y3, W = g.W;
    const int d = 61 * W / 89, e = 4 * W / 9, sw = W - 2 * e, yc = y0 + d;
    o.Line(x0, y0, x1, y0);
    o.Line(x1, y0, x1 - e, yc);
    o.Line(x0, y0, x0 + e, yc);
    o.Line(x0 + e, yc, x0 + e, y3);
    // The stem ends in a cut at 45 degrees.
    o.Line(x1 - e, yc, x1 - e, y3 - sw);
    // The cut runs sw across and sw down; GetFillRgn uses the same two corners.
    o.Line(x1 - e, y3 - sw, x0 + e, y3);
}

// One highlight runs below the rim, the other beside the right wall. For W = 890 the second goes
// from (x1 - 89, y0 + 44) to (x1 - 395, y0 + 521), ending 89 above the stem.
void CDrawObject_Chemistry_Tundish::Effect(DXVesselOutline &o, const QPoint *p)
{
    const DXApparatusFrame g(p);
    const int x0 = g.x0, y0 = g.y0, x1 = g.x1, W = g.W;
    o.Line(x0 + W / 10, y0 + W / 20, x0 + W / 10 + 4 * W / 9, y0 + W / 20);
    o.Line(x1 - W / 10, y0 + W / 20, x1 - 4 * W / 9, y0 + 61 * W / 89 + W / 20 - 3 * W / 20);
}

// Cone and stem are two quadrilaterals that share the edge at yc without overlapping, so the
// odd-even rule removes nothing. The region is cleared before the test, so null points yield an
// empty region and not the caller's old one.
void CDrawObject_Chemistry_Tundish::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    const DXApparatusFrame g(p);
    const int x0 = g.x0, y0 = g.y0, x1 = g.x1, y3 = g.y3, W = g.W;
    const int e = 4 * W / 9, sw = W - 2 * e, yc = y0 + 61 * W / 89;
    QPainterPath path = DXPolygonPath({QPoint(x0, y0), QPoint(x1, y0), QPoint(x1 - e, yc), QPoint(x0 + e, yc)});
    path.addPath(DXPolygonPath({QPoint(x0 + e, yc), QPoint(x0 + e, y3), QPoint(x1 - e, y3 - sw), QPoint(x1 - e, yc)}));
    region = oddEvenRegion(path);
}

// --- long-stem funnel ----------------------------------------------------------------

namespace {

struct LongStem : DXApparatusFrame
{
    // For W = 520, d = 420 is split into p = 168 and q = 252, so the bowl is widest at ya = y0 +
    // 220 and ends at yb = y0 + 472; f = 235 leaves a stem of sw = 50. The constructor's argument
    // is called pts because p is one of the measures.
    int d, g, m, p, q, f, f3, ya, yb, sw, xr;
    explicit LongStem(const QPoint *pts) : DXApparatusFrame(pts)
    {
        d = 21 * W / 26;
        g = W / 9;
        m = W / 10;
        p = 2 * d / 5;
        q = 3 * d / 5;
        f = 47 * W / 104;
        f3 = 47 * W / 312;
        ya = y0 + m + p;
        yb = ya + q;
        sw = W - 2 * f;
        xr = x0 + W - 2 * g + g; // x1 - g
    }
    // Same order as in the separatory body: the two shoulders, then the two lower curves, left
    // before right. The lower curves start upright at ya and arrive level at yb, which rounds the
    // bowl underneath where it meets the stem.
    void Cubics(QPoint (&c)[4][4]) const
    {
        const QPoint s1[4] = {QPoint(x0 + g, y0 + m), QPoint(x0 + g - W / 45, y0 + m), QPoint(x0, y0 + m + 2 * d / 15), QPoint(x0, ya)};
        const QPoint s2[4] = {QPoint(xr, y0 + m), QPoint(xr + W / 45, y0 + m), QPoint(x1, y0 + m + 2 * d / 15), QPoint(x1, ya)};
        const QPoint b1[4] = {QPoint(x0, ya), QPoint(x0, ya + 3 * q / 7), QPoint(x0 + f3, yb), QPoint(x0 + f, yb)};
        const QPoint b2[4] = {QPoint(x1, ya), QPoint(x1, ya + 3 * q / 7), QPoint(x1 - f3, yb), QPoint(x1 - f, yb)};
        std::copy(s1, s1 + 4, c[0]);
        std::copy(s2, s2 + 4, c[1]);
        std::copy(b1, b1 + 4, c[2]);
        std::copy(b2, b2 + 4, c[3]);
    }
};

} // namespace

// The rim is left open below and the stem open above, so no stroke separates mouth, bowl and stem.
void CDrawObject_Chemistry_Tundish_Matrass::Outline(DXVesselOutline &o, const QPoint *pts)
{
    const LongStem g(pts);
    o.Polyline({QPointF(g.x0 + g.g, g.y0 + g.m), QPointF(g.x0 + g.g, g.y0), QPointF(g.xr, g.y0), QPointF(g.xr, g.y0 + g.m)});
    QPoint c[4][4];
    g.Cubics(c);
    for (const auto &cubic : c)
        o.Bezier({cubic[0], cubic[1], cubic[2], cubic[3]});
    o.Polyline({QPointF(g.x0 + g.f, g.yb), QPointF(g.x0 + g.f, g.y3), QPointF(g.x1 - g.f, g.y3 - g.sw),
                QPointF(g.x1 - g.f, g.yb)});
}

// The curve is the lower right wall moved in by e2 / 20 and stopped at four fifths of q. It
// reaches 47 * W / 208 inwards, about half of f, so it ends well before the stem: 117 against 235
// for W = 520.
void CDrawObject_Chemistry_Tundish_Matrass::Effect(DXVesselOutline &o, const QPoint *pts)
{
    const LongStem g(pts);
    const int W = g.W, e2 = W - 2 * (W / 9), x = g.x1 - e2 / 20;
    o.Line(g.x0 + W / 9 + e2 / 20, g.y0 + W / 10, g.x0 + W / 9 + e2 / 20 + 2 * e2 / 3, g.y0 + W / 10);
    o.Bezier({QPoint(x, g.ya), QPoint(x, g.ya + 3 * g.q / 7), QPoint(x - 47 * W / 312, g.ya + (g.q * 4) / 5),
              QPoint(x - 47 * W / 208, g.ya + (g.q * 4) / 5)});
}

// The path holds the mouth, the stem and the areas between the four curves and their chords, which
// alone would leave the bowl hollow. The polygon through the chord ends fills the middle. It is
// added as a region, so shared borders merge instead of cancelling.
void CDrawObject_Chemistry_Tundish_Matrass::GetFillRgn(QRegion &region, QPoint *pts)
{
    region = QRegion();
    if (!pts)
        return;
    const LongStem g(pts);
    QPainterPath path = DXPolygonPath({QPoint(g.x0 + g.g, g.y0 + g.m), QPoint(g.x0 + g.g, g.y0), QPoint(g.xr, g.y0),
                                       QPoint(g.xr, g.y0 + g.m)});
    QPoint c[4][4];
    g.Cubics(c);
    for (const auto &cubic : c)
        path.addPath(closedCubic(cubic[0], cubic[1], cubic[2], cubic[3]));
    path.addPath(DXPolygonPath({QPoint(g.x0 + g.f, g.yb), QPoint(g.x0 + g.f, g.y3), QPoint(g.x1 - g.f, g.y3 - g.sw),
                                QPoint(g.x1 - g.f, g.yb)}));
    // The bowl between the chords.
    region = oddEvenRegion(path)
             + DXVesselPolygonRegion({QPoint(g.x0 + g.g, g.y0 + g.m), QPoint(g.x0, g.ya), QPoint(g.x0 + g.f, g.yb),
                                      QPoint(g.x1 - g.f, g.yb), QPoint(g.x1, g.ya), QPoint(g.xr, g.y0 + g.m)});
}

// --- separatory funnels --------------------------------------------------------------

CDrawObject_Chemistry_Tundish_Division::CDrawObject_Chemistry_Tundish_Division(unsigned short n, long width, long height)
    : CDrawObject_Chemistry_Tundish(n, width, height), m_fillPlug(DXSolidFill(kWhite)), m_fillHead(DXSolidFill(kWhite))
{
}

// Paints straight to the painter and does not go through Outline. The numbered steps overlap in
// places, so their order decides what stays visible; the stopper comes last because the method
// returns early without it.
void CDrawObject_Chemistry_Tundish_Division::DrawBorder(QPainter &painter, QPoint *pts)
{
    const bool cone = IsCone();
    const Separatory g(pts, cone);
    const int x0 = g.x0, y0 = g.y0, x1 = g.x1, y1 = g.y3, W = g.W;
    const int n = g.n, e = g.e, yM = g.yM, yN = g.yN, yB = g.yB, sw = g.sw, yT = g.yT, yU = g.yU, a = g.a, b = g.b;
    const int K = g.K;
    painter.setRenderHint(QPainter::Antialiasing, true);
    SelectContour(painter);
    // 1-5. Neck, body and the stem above and below the stopcock.
    const QPoint neck[4] = {QPoint(x0 + n, yN), QPoint(x0 + n, yM), QPoint(x1 - n + e, yM), QPoint(x1 - n, yN)};
    DXDrawShownPolyline(painter, neck, 4);
    QPoint body[4][4];
    g.Body(cone, body);
    for (const auto &c : body)
        DxQtCorrect_Painter_DrawBeziers(painter, c, 4);
    // Each half of the stem is closed on the side facing the stopcock. The gap of t between yT and
    // yU is left for the barrel.
    const QPoint upper[4] = {QPoint(a, yB), QPoint(a, yT), QPoint(b, yT), QPoint(b, yB - 1)};
    DXDrawShownPolyline(painter, upper, 4);
    const QPoint lower[5] = {QPoint(a, yU), QPoint(a, y1), QPoint(b, y1 - sw), QPoint(b, yU), QPoint(a, yU)};
    DXDrawShownPolyline(painter, lower, 5);
    // 6. The stopcock's barrel and its two handles, in the plug's fill.
    const std::initializer_list<QPoint> cock{
        QPoint(a, yU),          QPoint(b, yU),          QPoint(b + 2, yU + 1),  QPoint(b + 2 + K, yU + 1),
        QPoint(b + 2 + K, yT - 1), QPoint(b + 2, yT - 1), QPoint(b, yT),        QPoint(a, yT),
        QPoint(a - 1, yT + 1),  QPoint(a - 1 - K, yT + 1), QPoint(a - 1 - K, yU - 1), QPoint(a - 1, yU - 1),
        QPoint(a, yU)};
    // The fill goes on before the stroke, or it would cover the inner half of the line. The
    // contour is selected again after a fill so that the strokes do not depend on what the fill
    // left set in the painter.
    DXFillApparatusPath(painter, this, m_fillPlug, DXPolygonPath(cock));
    SelectContour(painter);
    DXDrawShownPolyline(painter, cock.begin(), int(cock.size()));
    // 7. The knob at the left handle's end.
    const int c = a - 1 - K;
    // The stopcock tapers to the left by one pixel a side: for t = 70 the right handle is 72 high,
    // the barrel 70, the left handle 68 and this knob 66.
    const QPoint knob[5] = {QPoint(c, yU - 2), QPoint(c, yT + 2), QPoint(c - K / 3, yT + 2), QPoint(c - K / 3, yU - 2),
                            QPoint(c, yU - 2)};
    DXDrawShownPolyline(painter, knob, 5);
    // 8. The key at the right handle's end.
    const int u = b + 2 + K, v = yU + 1, Q = W / 10 + 2, R = W / 10 < 8 ? 1 : Q / 10, P = Q - 2 * R;
    // R, Y and c1 are kept from rounding to zero, which would merge neighbouring edges in a small
    // picture. For W = 700, Q = 72, R = 7, P = 58 and Y = 9. For W = 70, Q = 9, so Q / 10 would be
    // 0; R becomes 1, P = 7 and Y = 1.
    const int Y = (P > 5 || P < -5) ? P / 6 : 1;
    const int uh = u + K / 2, uq = uh + (K + 1) / 4, uk = uh + (K + 1) / 2, c1 = K < 15 ? 1 : (K + 1) / 16;
    // One polyline draws the whole key, so it doubles back along the edge at v - R - P to go on
    // from there. Q equals t + 2, the right handle's height, which makes the upright bar flush
    // with the handle.
    const QPoint key[18] = {QPoint(u, v - R),          QPoint(uh, v - R),          QPoint(uh, v - R - P),
                            QPoint(u, v - R - P),      QPoint(uh, v - R - P),      QPoint(uh, v),
                            QPoint(uq, v),             QPoint(uq, v - Q),          QPoint(uh, v - Q),
                            QPoint(uh, v),             QPoint(uq, v - R),          QPoint(uk, v - R - Y),
                            QPoint(uk, v - R - 2 * Y), QPoint(uk + c1, v - R - 2 * Y), QPoint(uk + c1, v - R - P + 2 * Y),
                            QPoint(uk, v - R - P + 2 * Y), QPoint(uk, v - R - P + Y), QPoint(uq, v - R - P)};
    DXDrawShownPolyline(painter, key, 18);
    // 9. The stopper: its head over the mouth, its grip and the plug.
    if (!m_bPlug)
        return;
    // For W = 700, the head meets the plug at yS = y0 + 278, which is 72 above the neck's top, and
    // the plug's sides stand 42 inside the neck, leaving D = 196.
    const int yS = yM - 8 * W / 77, gL = x0 + n + e, gR = x1 - n - e, D = gR - gL;
    const int hL = x0 + n - 2 * W / 99, hR = x1 - n + 2 * W / 99;
    const QRect E(hL, yS - W / 11, hR - hL, W / 11);
    // Thirteen points make four joined cubics, one start and three for each curve, along the
    // head's lower edge. Repeating (gL, yS) and (gR, yS) gives sharp corners there. The two forms
    // of the eighth point differ only by rounding: D = 197 gives gL + 147 for the cone and gL +
    // 148 for the pear.
    const QPoint chain[13] = {QPoint(hL, yS - W / 22),        QPoint(hL, yS - W / 66),        QPoint(gL, yS),
                              QPoint(gL, yS),                 QPoint(gL, yS),                 QPoint(gL + D / 4, yS + W / 33),
                              QPoint(gL + D / 2, yS + W / 33), QPoint(cone ? gL + 3 * D / 4 : gR - D / 4, yS + W / 33),
                              QPoint(gR, yS),                 QPoint(gR, yS),                 QPoint(gR, yS),
                              QPoint(hR, yS - W / 66),        QPoint(hR, yS - W / 22)};
    QPainterPath head;
    // QRect::right() is left + width - 1, so one is added to start on the edge where the arc over
    // QRectF(E) begins.
    head.moveTo(E.right() + 1, E.top() + E.height() / 2.0);
    head.arcTo(QRectF(E), 0, 180);
    // The half ellipse has ended at the left edge, where chain[0] lies to within a pixel, so the
    // curves go on from chain[1].
    for (int i = 1; i + 2 < 13; i += 3)
        head.cubicTo(chain[i], chain[i + 1], chain[i + 2]);
    const int gy = yS - W / 11 + W / 99;
    QPainterPath grip;
    // Both control points lie at the frame's top, yet such a cubic climbs only three quarters of
    // the way to them: ends at y0 + 222 put the crest near y0 + 55 for W = 700. They stand farther
    // apart than the ends, which makes the grip bulge.
    DxQtCorrect_Path_AddBezier(grip, QPoint(x0 + n + 4 * W / 33, gy), QPoint(x0 + W / 10, y0), QPoint(x1 - W / 10, y0),
                               QPoint(x1 - n - 4 * W / 33, gy));
    // The head hangs W / 33 below yS, over the plug, and also overlaps the grip's foot. Plug, grip
    // and head are therefore filled in that order, and the closing strokes redraw the edges that
    // the later fills may have covered.
    const std::initializer_list<QPoint> plug{QPoint(gL, yS), QPoint(gL, yM), QPoint(gR, yM), QPoint(gR, yS)};
    DXFillApparatusPath(painter, this, m_fillHead, DXPolygonPath(plug));
    SelectContour(painter);
    DXStrokePolygon(painter, plug);
    DXFillApparatusPath(painter, this, m_fillHead, grip);
    DXFillApparatusPath(painter, this, m_fillHead, head);
    SelectContour(painter);
    DxQtCorrect_Painter_drawArc(painter, QRectF(E), 0, -180);
    DXDrawShownPath(painter, grip);
    // Z is the grip's width at its foot, 112 for W = 700, and this inner curve spans the middle
    // half of it.
    const int Z = D - 4 * W / 33, gk = x0 + n + 4 * W / 33 + Z / 4, ly = yS - W / 11 + W / 132;
    DxQtCorrect_Painter_DrawBeziers(painter, gk, ly, gk, y0 + W / 20, gk + Z / 2, y0 + W / 20, gk + Z / 2, ly);
    DxQtCorrect_Painter_DrawBeziers(painter, chain, 13);
    DXDrawShownPolyline(painter, plug.begin(), int(plug.size()));
}

// The straight line marks the neck's foot, which DrawBorder leaves unstroked. The curve follows
// the left shoulder from inside and scales with Sh, so it suits both the pear and the cone.
void CDrawObject_Chemistry_Tundish_Division::Effect(DXVesselOutline &o, const QPoint *pts)
{
    const Separatory g(pts, IsCone());
    const int W = g.W, n = g.n;
    o.Line(g.x0 + n + (W - 2 * n) / 6, g.yN, g.x1 - n, g.yN);
    const int y = g.yN + g.Sh / 8, xe = g.x0 + 3 * W / 50;
    o.Bezier({QPoint(xe + n, y), QPoint(xe + n - 3 * W / 40, y), QPoint(xe + W / 10, y + g.Sh / 3),
              QPoint(xe + W / 10, y + g.Sh / 2)});
}

// Works like the long-stem funnel's region, with the neck in place of the mouth. Body is given the
// same cone flag as in DrawBorder, so the region follows the shape that is drawn.
void CDrawObject_Chemistry_Tundish_Division::GetFillRgn(QRegion &region, QPoint *pts)
{
    region = QRegion();
    if (!pts)
        return;
    const bool cone = IsCone();
    const Separatory g(pts, cone);
    const int x0 = g.x0, x1 = g.x1, y1 = g.y3, n = g.n, a = g.a, b = g.b;
    QPainterPath path = DXPolygonPath({QPoint(x0 + n, g.yN), QPoint(x0 + n, g.yM), QPoint(x1 - n + g.e, g.yM), QPoint(x1 - n, g.yN)});
    QPoint body[4][4];
    g.Body(cone, body);
    for (const auto &c : body)
        path.addPath(closedCubic(c[0], c[1], c[2], c[3]));
    // The stem comes as two pieces, down to yT and from yU on, so the stopcock's barrel stays out
    // of the region.
    path.addPath(DXPolygonPath({QPoint(a, g.yB), QPoint(a, g.yT), QPoint(b, g.yT), QPoint(b, g.yB - 1)}));
    path.addPath(DXPolygonPath({QPoint(a, g.yU), QPoint(a, y1), QPoint(b, y1 - g.sw), QPoint(b, g.yU)}));
    // The body between the chords.
    region = oddEvenRegion(path)
             + DXVesselPolygonRegion({QPoint(x0 + n, g.yN), QPoint(x0, g.yb), QPoint(a, g.yB), QPoint(x1 - g.s, g.yB),
                                      QPoint(x1, g.yb), QPoint(x1 - n, g.yN)});
}

// Calls the beaker directly, since the plain funnel adds no state of its own; state added there
// would be skipped here. A source of another kind hands over only what the beaker copies, while
// pear and cone copy fully to each other.
void CDrawObject_Chemistry_Tundish_Division::Assign(CDrawObject *pSrc)
{
    CDrawObject_Chemistry_Beaker::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Tundish_Division *>(pSrc)) {
        m_fillPlug = p->m_fillPlug;
        m_fillHead = p->m_fillHead;
        m_bPlug = p->m_bPlug;
    }
}

// The order fixes the indices used by ShowOwnPage and TakeOwnPage: 0 the stopper's flag, 1 the
// stopcock's fill, 2 the stopper's fill.
void CDrawObject_Chemistry_Tundish_Division::AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    pages.append(new CPropertyPlug(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_USER_DEFINE"));
    AddFillPage(pages, titles, "IDS_PROPERTY_PLUG");
    AddFillPage(pages, titles, "IDS_PROPERTY_HEAD");
}

void CDrawObject_Chemistry_Tundish_Division::ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    if (nIndex == 0) {
        if (auto *plug = qobject_cast<CPropertyPlug *>(pSheet))
            plug->m_bPlug = m_bPlug != 0;
    } else {
        ShowFill(pSheet, nIndex == 1 ? m_fillPlug : m_fillHead);
    }
}

// Indices above 2 change nothing here, whereas ShowOwnPage treats any index other than 0 and 1 as
// the stopper's fill.
void CDrawObject_Chemistry_Tundish_Division::TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    if (nIndex == 0) {
        if (auto *plug = qobject_cast<CPropertyPlug *>(pSheet))
            m_bPlug = plug->m_bPlug ? 1 : 0;
    } else if (nIndex == 1) {
        TakeFill(pSheet, m_fillPlug);
    } else if (nIndex == 2) {
        TakeFill(pSheet, m_fillHead);
    }
}

// Returns true once the block has been read, and hands other tags to the beaker. The list must
// keep the order used in OnSaveDeriveProperty, or old blocks would load into the wrong members.
bool CDrawObject_Chemistry_Tundish_Division::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_SEPARATORY_FUNNEL)
        return CDrawObject_Chemistry_Beaker::OnLoadDeriveProperty(pDevice, nTag, nLength);
    DXReadApparatusBlock(pDevice, nLength, {m_fillPlug, m_fillHead, m_bPlug});
    return true;
}

void CDrawObject_Chemistry_Tundish_Division::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Chemistry_Beaker::OnSaveDeriveProperty(pDevice);
    DXWriteApparatusBlock(pDevice, DX_TAG_SEPARATORY_FUNNEL, {m_fillPlug, m_fillHead, m_bPlug});
}
