/*
 * Builds the outline, highlight lines, stopper and fill region of a conical flask, three round
 * flasks and a gas-collecting bottle from four corner points and one ratio of neck to body width.
 * DrawBorder paints the stopper when it is shown and then the outline; the hit test uses the same
 * Outline(). RoundFlask and GasBottle hold the measures their flasks' methods share, so contour,
 * highlight and fill agree. The fill is put together separately, from a polygon plus whole or
 * clipped circles, and must be changed along with the outline. The stored ratio may be anything;
 * DrawRatio() bounds it for drawing.
 */
#include "chemistry/conicalflasks.h"

#include "foundation/dxpainter.h"
#include "foundation/filetag.h"
#include "foundation/geometryhelpers.h"
#include "subjectpages/glasswarepages.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Stands in only when the stored ratio is NaN, which std::clamp would hand back unchanged. Other
// values are pulled to the range 0 to 1, so 1.4 draws as 1.0.
constexpr double kDefaultRatio = 0.2;
// sin 60 degrees and 1 - cos 30 degrees, as the flasks' chords use them.
constexpr double kHalf = 0.5000000000000001;
// kHalf and kSin60 place points 60 degrees above the horizontal on the inner highlight circle;
// kHalf also gives the half width of the flat bottom.
constexpr double kSin60 = 0.8660254037844386;
// Times the radius, this is how far a chord ending 30 degrees either side of the lowest point lies
// above that point.
constexpr double kChordDepth = 0.1339745962155614;
// The distillation arm's slope and end cap, and the lip of the bottle.
constexpr double kArmSlope = 0.35373687803912257;
// The cap's two factors are in the ratio of the arm's slope, 0.3335 / 0.9428 = 0.3537, which sets
// the arm's end square to its length.
constexpr double kArmCapX = 0.3334870921408144;
constexpr double kArmCapY = 0.9427546655283462;
constexpr double kLipDrop = 0.9892615368766049;

// Degrees clockwise on the screen from 3 o'clock of p seen from z.
double clockwise(QPointF z, QPointF p) { return 360.0 - GetAdjustAtanAngle(z, p) * 180.0 / DX_PI; }

// The arc of box from a clockwise to b, angles about z.
void arcBetween(DXVesselOutline &o, QRectF box, QPointF z, QPointF a, QPointF b, int dir = 1)
{
    // The box decides the size of the arc and z only the angles, so z should be the centre of the
    // box. A dir of -1 runs the arc counter-clockwise.
    const double start = clockwise(z, a);
    o.Arc(box.x(), box.y(), box.width(), box.height(), start, GetDegreeSweep(start, clockwise(z, b), dir));
}

// The neck-and-bulb construction of the round flasks (device pixels).
struct RoundFlask
{
    // The upper line comes straight from the corner points, the rest is derived. The constructor's
    // initialiser list reads x0 and x1 for W, so W must stay declared after them.
    int x0, y0, x1, y2, x2, x3, y3, W;
    int d, k, f, R;
    double alpha;
    int yB;
    QPoint K, L;
    int xa, xb, xRn, xLn;
    QPointF Z;

    RoundFlask(const QPoint *p, double r)
        : x0(p[0].x()), y0(p[0].y()), x1(p[1].x()), y2(p[2].y()), x2(p[2].x()), x3(p[3].x()), y3(p[3].y()), W(x1 - x0)
    {
        // Example used below: W = 240 and r = 0.2 give neck width d = 48, lip unit k = 10, fillet
        // radius f = 12 and bulb radius R = 120.
        d = DXTruncToInt(W * r);
        k = W / 24;
        f = W / 20;
        R = W / 2;
        // The fillet circle touches both neck and bulb: its centre lies f + d / 2 from the axis
        // and f + R from the bulb's centre, and the quotient is the cosine of alpha. Here 36 / 132
        // = 0.273, so alpha is about 74 degrees. The test avoids dividing by zero on a tiny flask.
        const double q = f + R != 0 ? double(f + d / 2) / (f + R) : 1.0;
        alpha = std::acos(std::clamp(q, -1.0, 1.0));
        // The height of the fillet centres, where the straight neck ends: 132 * sin(alpha) is
        // 126.99, cut to 126, so yB = y3 - 246.
        yB = y3 - R - DXTruncToInt((f + R) * std::sin(alpha));
        // K and L are where the right and left fillets meet the bulb; in the example K = (x3 +
        // 152, y3 - 235) and L = (x3 + 88, y3 - 235).
        K = QPoint(x3 + R + DXTruncToInt(R * std::cos(alpha)), y3 - R - DXTruncToInt(R * std::sin(alpha)));
        L = QPoint(x3 + R - DXTruncToInt(R * std::cos(alpha)), K.y());
        // Centres the lip, which is k wider than the neck on each side. The example gives a lip
        // from x0 + 86 to x0 + 154 and a neck from x0 + 96 to x0 + 144.
        const int u = ((W - d) - 2 * k) / 2;
        xa = x0 + u;
        xb = xa + 2 * k + d;
        xRn = xb - k;
        xLn = xRn - d;
        Z = QPointF((x3 + x2) / 2, y3 - R);
    }
    QRectF Bulb() const { return QRectF(x3, y3 - W, W, W); }
    QRect Stopper() const
    {
        // As wide as the neck and 4 * k high. The lip lies at 2 * k, so half of the stopper stands
        // out above it.
        const int left = x0 + (W - d) / 2;
        return QRect(QPoint(left, y0), QPoint(left + d, y0 + 4 * k));
    }
    double AlphaDegrees() const { return alpha * 180.0 / DX_PI; }
    // The flat bottom's chord ends.
    int P() const { return DXTruncToInt(kHalf * W * 0.5); }
    // For W = 240 the chord lies 16 pixels above the lowest point and reaches P() = 60 to either
    // side of the axis.
    int Q() const { return y3 - DXTruncToInt(W * kChordDepth * 0.5); }
    // The inner highlight circle and its points 60 degrees above either side.
    QRectF Inner() const { return QRectF(x3 + k, y3 + k - W, W - 2 * k, W - 2 * k); }
    // The highlight circle runs k inside the bulb, so its radius is R - k: 110 in the example,
    // which puts this point 55 right of and 95 above the centre.
    QPoint InnerRight() const
    {
        return QPoint(x3 + R + DXTruncToInt((R - k) * kHalf), y3 - R - DXTruncToInt(kSin60 * (R - k)));
    }
    QPoint InnerLeft() const
    {
        return QPoint(x3 + R - DXTruncToInt((R - k) * kHalf), y3 - R - DXTruncToInt(kSin60 * (R - k)));
    }
};

// The three further points of the distillation flask's side arm from its
// top at yS.
void armPoints(int xRn, int yS, int W, int d, QPoint out[3])
{
    // With W = 240, d = 48 and the top at (0, 0), the points come to (96, 33), (88, 55) and (0,
    // 24). The last is back on the neck wall, and the arm is about d / 2 thick.
    const int ex = xRn + (W - d) / 2;
    const int ey = yS + DXTruncToInt((W - d) * kArmSlope * 0.5);
    const int cx = ex - DXTruncToInt(kArmCapX * d * 0.5);
    const int cy = ey + DXTruncToInt(d * kArmCapY * 0.5);
    out[0] = QPoint(ex, ey);
    out[1] = QPoint(cx, cy);
    out[2] = QPoint(xRn, cy - DXTruncToInt(((W - d) / 2 - kArmCapX * d * 0.5) * kArmSlope));
}

// The measures of the gas-collecting bottle.
struct GasBottle
{
    int x0, y0, x1, y1, y2, x3, y3, W;
    int q, kd, s, d, c, l, m, xb, yS;

    GasBottle(const QPoint *p, double r)
        : x0(p[0].x()), y0(p[0].y()), x1(p[1].x()), y1(p[1].y()), y2(p[2].y()), x3(p[3].x()), y3(p[3].y()), W(x1 - x0)
    {
        // Example: W = 200 and r = 0.6 give q = 10, kd = 9, s = 29, d = 120, c = 80, l = 40, m =
        // 30, xb = x0 + 170 and yS = y0 + 58. The neck then spans x0 + 40 to x0 + 160 and the lip
        // stands out q on either side.
        q = W / 20;
        kd = DXTruncToInt(q * kLipDrop);
        s = DXTruncToInt(W / 6.8);
        d = DXTruncToInt(r * W);
        c = W - d;
        // Half of the width left beside the neck. It is also the shoulder radius, so a quarter
        // circle leads from the neck exactly to the side wall.
        l = c / 2;
        m = (c - 2 * q) / 2;
        xb = x0 + m + d + 2 * q;
        yS = y0 + 2 * q + kd + s;
    }
};

} // namespace

// --- conical flask -----------------------------------------------------------------------

double CDrawObject_Chemistry_Conical_Flask::DrawRatio() const
{
    // A ratio outside the flask (wider than it, negative, not a number)
    // would leave the construction: the drawing holds it within the width.
    return std::isnan(m_dRatio) ? kDefaultRatio : std::clamp(m_dRatio, 0.0, 1.0);
}

// With W = 200 and ratio 0.2 the neck margin a is 80, so the stopper spans x0 + 80 to x0 + 120 and
// is 40 high, half of it above the lip.
QRect CDrawObject_Chemistry_Conical_Flask::Stopper(const QPoint *p)
{
    const int x0 = p[0].x(), y0 = p[0].y(), W = p[1].x() - x0;
    const double a = (1 - DrawRatio()) * W * 0.5;
    const float q = W / 20.0f;
    return QRect(QPoint(x0 + DXTruncToInt(a), y0), QPoint(x0 + DXTruncToInt(W - a), DXTruncToInt(y0 + 4 * q)));
}

// Works in floats, with q a twentieth of the width. For W = 200 the lip lies at y0 + 20 and stands
// out 5 on either side, the neck ends at y0 + 60, and the walls slant from there to the base.
void CDrawObject_Chemistry_Conical_Flask::Outline(DXVesselOutline &o, const QPoint *p)
{
    const int x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), x2 = p[2].x(), y2 = p[2].y(), x3 = p[3].x(), y3 = p[3].y();
    const int W = x1 - x0;
    const float q = W / 20.0f;
    const double a = (1 - DrawRatio()) * W * 0.5;
    const float xL = x0 + DXTruncToInt(a), xR = x0 + DXTruncToInt(W - a);
    const float yN = y0 + W / 5.0f + 2 * q;
    // Angles run clockwise from 3 o'clock, so 90 to 180 is the lower left corner and, in the next
    // call, 0 to 90 the lower right. Their radius q is what the base line and walls leave free at
    // the corners.
    o.Arc(x0, int(y2 - 2 * q), int(2 * q), int(2 * q), 90, 90);
    o.Arc(int(x2 - 2 * q), int(y2 - 2 * q), int(2 * q), int(2 * q), 0, 90);
    o.Line(x3 + q, y3, x2 - q, y3);
    o.Line(x3, y3 - q, xL, yN);
    o.Line(xL, yN, xL, y0 + 2.5f * q);
    o.Line(xL - 0.5f * q, y0 + 2 * q, xL, y0 + 2.5f * q);
    o.Line(xL - 0.5f * q, y0 + 2 * q, xR + 0.5f * q, y0 + 2 * q);
    o.Line(xR, y0 + 2.5f * q, xR + 0.5f * q, y0 + 2 * q);
    o.Line(xR, y0 + 2.5f * q, xR, yN);
    o.Line(x2, y2 - q, xR, yN);
}

// A single short line inside the neck: for W = 200 and ratio 0.2 it runs from x0 + 90 to x0 + 115
// at y0 + 25, just under the lip.
void CDrawObject_Chemistry_Conical_Flask::Effect(DXVesselOutline &o, const QPoint *p)
{
    const int x0 = p[0].x(), y0 = p[0].y(), W = p[1].x() - x0;
    const double a = (1 - DrawRatio()) * W * 0.5;
    const int yE = y0 + ((W / 20) * 5) / 2;
    o.Line(x0 + W / 20 + DXTruncToInt(a), yE, x0 + DXTruncToInt(W - a) - W / 40, yE);
}

void CDrawObject_Chemistry_Conical_Flask::DrawBorder(QPainter &painter, QPoint *pPoints)
{
    SelectContour(painter);
    // The stopper is painted before the vessel, so that the flask's outline crosses over it.
    if (m_plug.byShown) {
        const QRect r = Stopper(pPoints);
        // The rectangle was built from two corner points, so right() and bottom() return exactly
        // those coordinates and the polygon loses no pixel.
        const QPoint corners[4] = {r.topLeft(), QPoint(r.right(), r.top()), r.bottomRight(), QPoint(r.left(), r.bottom())};
        QRegion region;
        DxQtCorrect_CreatePolygonRgn(region, corners, 4, 0);
        FillRegion(painter, m_plug.fill, region);
        DXDrawShownPolygon(painter, corners, 4);
    }
    DXVesselOutline outline;
    Outline(outline, pPoints);
    outline.Draw(painter);
}

void CDrawObject_Chemistry_Conical_Flask::GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints)
{
    Outline(outline, pPoints);
}

void CDrawObject_Chemistry_Conical_Flask::GetFillRgn(QRegion &region, QPoint *p)
{
    // Cleared first, so a null point array leaves an empty region instead of the caller's old one.
    region = QRegion();
    if (!p)
        return;
    const int x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), x2 = p[2].x(), y2 = p[2].y(), x3 = p[3].x(), y3 = p[3].y();
    const int W = x1 - x0;
    const double a = (1 - DrawRatio()) * W * 0.5;
    const int e = W / 40, g = 2 * (W / 20), h = y0 + g;
    const int xL = x0 + DXTruncToInt(a), xR = x0 + DXTruncToInt(W - a);
    // Straight edges only: the rounded lower corners are cut off diagonally here and filled out by
    // the two circles below.
    region = DXVesselPolygonRegion({QPoint(xL - e, h), QPoint(xL, h + e), QPoint(xL, h + W / 5), QPoint(x3, y3 - W / 20),
                            QPoint(x3 + W / 20, y3), QPoint(x2 - W / 20, y2), QPoint(x2, y2 - W / 20),
                            QPoint(xR, h + W / 5), QPoint(xR, h + e), QPoint(xR + e, h)});
    // Limits the corner circles to the lowest W / 20 rows. Without it their upper halves would
    // stick out past the slanting walls.
    QRegion strip;
    DxQtCorrect_CreateRectRgn(strip, x0, y2 - W / 20, x2, y3);
    region += (DXVesselEllipseRegion(x0, y2 - g, x0 + g, y2) + DXVesselEllipseRegion(x2 - g, y2 - g, x2, y2)) & strip;
}

void CDrawObject_Chemistry_Conical_Flask::Assign(CDrawObject *pSrc)
{
    // The beaker's part is copied whatever the source; plug and ratio only when the source is a
    // conical flask or derived from one.
    CDrawObject_Chemistry_Beaker::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Conical_Flask *>(pSrc)) {
        m_plug = p->m_plug;
        m_dRatio = p->m_dRatio;
    }
}

void CDrawObject_Chemistry_Conical_Flask::AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    // The plug's pages go in ahead of the ratio page. ShowOwnPage and TakeOwnPage know the ratio
    // page by its type and hand the plug nIndex without an offset.
    tagVesselPlug::AddPages(pages, titles);
    pages.append(new CPropertyRatio(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_RATIO"));
}

void CDrawObject_Chemistry_Conical_Flask::ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    if (auto *pRatio = qobject_cast<CPropertyRatio *>(pSheet))
        pRatio->m_dRatio = m_dRatio;
    else
        m_plug.Show(nIndex, pSheet);
}

void CDrawObject_Chemistry_Conical_Flask::TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    // The page takes ratios strictly between 0 and 1 only.
    if (auto *pRatio = qobject_cast<CPropertyRatio *>(pSheet))
        m_dRatio = pRatio->m_dRatio;
    else
        m_plug.Take(nIndex, pSheet);
}

bool CDrawObject_Chemistry_Conical_Flask::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_CONICAL_FLASK)
        return CDrawObject_Chemistry_Beaker::OnLoadDeriveProperty(pDevice, nTag, nLength);
    // The end of the block, which bounds the reads below so that a short record does not run into
    // the next one.
    const qint64 nEnd = pDevice->pos() + nLength;
    quint8 byPlug = 0;
    double dRatio = 0;
    // The 9 bytes are the one-byte plug flag and the eight-byte ratio. If the block is too short,
    // flag and ratio keep their values, but the result is still true because the tag was
    // recognised.
    if (!m_plug.fill.Read(pDevice, nEnd) || pDevice->pos() + 9 > nEnd || !DxRead(pDevice, byPlug)
        || !DxRead(pDevice, dRatio))
        return true;
    m_plug.byShown = byPlug;
    // Stored as read, without a range check; DrawRatio() bounds it at each use.
    m_dRatio = dRatio;
    return true;
}

void CDrawObject_Chemistry_Conical_Flask::OnSaveDeriveProperty(QIODevice *pDevice)
{
    // The beaker's data goes out first, then a block of its own with fill, flag and ratio, in the
    // order the load method expects.
    CDrawObject_Chemistry_Beaker::OnSaveDeriveProperty(pDevice);
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_CONICAL_FLASK, 0);
    m_plug.fill.Write(pDevice);
    DxWrite<quint8>(pDevice, m_plug.byShown);
    DxWrite<double>(pDevice, m_dRatio);
    block.End();
}

// --- round flasks ---------------------------------------------------------------------------

QRect CDrawObject_Chemistry_Rochered_Flask::Stopper(const QPoint *p) { return RoundFlask(p, DrawRatio()).Stopper(); }
QRect CDrawObject_Chemistry_Bunsen_Flask::Stopper(const QPoint *p) { return RoundFlask(p, DrawRatio()).Stopper(); }
QRect CDrawObject_Chemistry_Distillation_Flask::Stopper(const QPoint *p) { return RoundFlask(p, DrawRatio()).Stopper(); }

// Runs clockwise from the lip: down the right of the neck, round the bulb and up the left side.
void CDrawObject_Chemistry_Rochered_Flask::Outline(DXVesselOutline &o, const QPoint *p)
{
    const RoundFlask g(p, DrawRatio());
    const int k = g.k, f = g.f;
    o.Line(g.xa, g.y0 + 2 * k, g.xb, g.y0 + 2 * k);
    o.Line(g.xb, g.y0 + 2 * k, g.xRn, g.y0 + 3 * k);
    o.Line(g.xRn, g.y0 + 3 * k, g.xRn, g.yB);
    // Starts at the fillet's leftmost point, on the neck wall, and turns counter-clockwise by
    // alpha until it meets the bulb at K.
    o.Arc(g.xRn, g.yB - f - 1, 2 * f, 2 * f, 180, -g.AlphaDegrees());
    const double start = clockwise(g.Z, g.K);
    const double sweep = GetDegreeSweep(start, clockwise(g.Z, g.L), 1);
    // Rounds the angles to tenths and lengthens the sweep by about a degree, 328.9 to 329.9 in the
    // example, so the bulb's arc runs a little past L and leaves no gap at the left fillet.
    o.Arc(g.x3, g.y3 - g.W, g.W, g.W, int(start * 10 + 0.5) / 10.0, int(sweep * 10 + 10.5) / 10.0);
    o.Arc(g.xLn - 2 * f, g.yB - f - 1, 2 * f, 2 * f, 0, g.AlphaDegrees());
    o.Line(g.xLn, g.yB, g.xLn, g.y0 + 3 * k);
    o.Line(g.xLn, g.y0 + 3 * k, g.xa, g.y0 + 2 * k);
}

void CDrawObject_Chemistry_Rochered_Flask::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    const RoundFlask g(p, DrawRatio());
    // Follows neck and lip and joins the neck to K and L by straight lines in place of the
    // fillets. The whole bulb is added as a circle afterwards.
    region = DXVesselPolygonRegion({QPoint(g.xa, g.y0 + 2 * g.k), QPoint(g.xb, g.y0 + 2 * g.k), QPoint(g.xRn, g.y0 + 3 * g.k),
                            QPoint(g.xRn, g.yB), g.K, g.L, QPoint(g.xLn, g.yB), QPoint(g.xLn, g.y0 + 3 * g.k)});
    region += DXVesselEllipseRegion(g.x3, g.y3 - g.W, g.x3 + g.W, g.y3);
}

void CDrawObject_Chemistry_Rochered_Flask::Effect(DXVesselOutline &o, const QPoint *p)
{
    const RoundFlask g(p, DrawRatio());
    const int top = g.y0 + g.f + 2 * g.k;
    // The highlight stands f inside the left neck wall: x0 + 108 in the example, where the wall is
    // at x0 + 96.
    const int x = g.x0 + g.f + DXTruncToInt((1 - DrawRatio()) * g.W * 0.5);
    o.Line(x, top, x, g.yB);
    o.Line(g.x0 + g.R - g.W / 40, top, g.x0 + g.R + g.f, top);
    // Goes clockwise from the upper right point, through the bottom, to the upper left one. The 60
    // degrees beneath the neck stay open.
    arcBetween(o, g.Inner(), g.Z, g.InnerRight(), g.InnerLeft());
}

void CDrawObject_Chemistry_Bunsen_Flask::Outline(DXVesselOutline &o, const QPoint *p)
{
    const RoundFlask g(p, DrawRatio());
    const int k = g.k, f = g.f;
    o.Line(g.xa, g.y0 + 2 * k, g.xb, g.y0 + 2 * k);
    o.Line(g.xb, g.y0 + 2 * k, g.xRn, g.y0 + 3 * k);
    o.Line(g.xRn, g.y0 + 3 * k, g.xRn, g.yB);
    o.Arc(g.xRn, g.yB - f - 1, 2 * f, 2 * f, 180, -g.AlphaDegrees());
    // The bulb stands on a flat chord.
    const QPoint right(g.x0 + g.R + g.P(), g.Q()), left(g.x0 + g.R - g.P(), g.Q());
    // The bulb is drawn in two arcs, K to the chord's right end and the chord's left end to L,
    // with the flat base line between them.
    arcBetween(o, g.Bulb(), g.Z, g.K, right);
    o.Line(right.x(), right.y(), left.x(), left.y());
    arcBetween(o, g.Bulb(), g.Z, left, g.L);
    o.Arc(g.xLn - 2 * f, g.yB - f, 2 * f, 2 * f, 0, g.AlphaDegrees());
    o.Line(g.xLn, g.yB, g.xLn, g.y0 + 3 * k);
    o.Line(g.xLn, g.y0 + 3 * k, g.xa, g.y0 + 2 * k);
}

void CDrawObject_Chemistry_Bunsen_Flask::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    const RoundFlask g(p, DrawRatio());
    QRegion cut;
    // Covers the part of the circle under the flat base. It is taken from the circle before the
    // union, so the neck polygon is untouched.
    DxQtCorrect_CreateRectRgn(cut, g.x3, g.Q(), g.x3 + g.W, g.y3);
    region = DXVesselPolygonRegion({QPoint(g.xa, g.y0 + 2 * g.k), QPoint(g.xb, g.y0 + 2 * g.k), QPoint(g.xRn, g.y0 + 3 * g.k),
                            QPoint(g.xRn, g.yB), g.K, g.L, QPoint(g.xLn, g.yB), QPoint(g.xLn, g.y0 + 3 * g.k)});
    region += DXVesselEllipseRegion(g.x3, g.y3 - g.W, g.x3 + g.W, g.y3) - cut;
}

void CDrawObject_Chemistry_Bunsen_Flask::Effect(DXVesselOutline &o, const QPoint *p)
{
    const RoundFlask g(p, DrawRatio());
    const int top = g.y0 + g.f + 2 * g.k;
    const int x = g.x0 + g.R + g.f - g.d / 2;
    o.Line(x, top, x, g.yB);
    o.Line(g.x0 + g.R - g.W / 40, top, g.x0 + g.R + g.f, top);
    // The same chord as the outline's base, worked out for the inner circle: W = 240 gives P = 55
    // and a line at y3 - 24.
    const int P = DXTruncToInt(kHalf * (g.W - 2 * g.k) * 0.5);
    const int Q = g.y3 - g.k - DXTruncToInt((g.W - 2 * g.k) * kChordDepth * 0.5);
    const QPoint left(g.x0 + g.R - P, Q), right(g.x0 + g.R + P, Q);
    o.Line(left.x(), Q, right.x(), Q);
    // The two side arcs run downwards from the upper points to the chord, so the left one turns
    // counter-clockwise and the right one clockwise.
    arcBetween(o, g.Inner(), g.Z, g.InnerLeft(), left, -1);
    arcBetween(o, g.Inner(), g.Z, g.InnerRight(), right);
}

void CDrawObject_Chemistry_Distillation_Flask::Outline(DXVesselOutline &o, const QPoint *p)
{
    const RoundFlask g(p, DrawRatio());
    const int k = g.k, f = g.f;
    const int kd = DXTruncToInt(k * kLipDrop);
    // The arm leaves the neck one neck width below the lip: with W = 240 and d = 48, yS = y0 + 20
    // + 9 + 48 = y0 + 77.
    const int yS = g.y0 + 2 * k + kd + g.d;
    o.Line(g.xa, g.y0 + 2 * k, g.xb, g.y0 + 2 * k);
    o.Line(g.xb, g.y0 + 2 * k, g.xRn, g.y0 + 2 * k + kd);
    o.Line(g.xRn, g.y0 + 2 * k + kd, g.xRn, yS);
    QPoint arm[3];
    armPoints(g.xRn, yS, g.W, g.d, arm);
    // Left open on the neck side. The right wall stops at yS and goes on from arm[2], so no line
    // crosses the mouth of the arm.
    o.Polyline({QPointF(g.xRn, yS), QPointF(arm[0]), QPointF(arm[1]), QPointF(arm[2])});
    o.Line(g.xRn, arm[2].y(), g.xRn, g.yB);
    const QPointF right(g.xRn + f, g.yB), left(g.xLn - f, g.yB);
    // Each fillet is measured about its own centre, f outside the neck at the height yB. The right
    // one runs counter-clockwise to K and the left one clockwise to L.
    arcBetween(o, QRectF(g.xRn, g.yB - f, 2 * f, 2 * f), right, QPointF(g.xRn, g.yB), g.K, -1);
    arcBetween(o, g.Bulb(), QPointF((g.x3 + g.x2) / 2, g.y2 - g.R), g.K, g.L);
    arcBetween(o, QRectF(g.xLn - 2 * f, g.yB - f, 2 * f, 2 * f), left, QPointF(g.xLn, g.yB), g.L);
    o.Line(g.xLn, g.yB, g.xLn, g.y0 + 2 * k + kd);
    o.Line(g.xLn, g.y0 + 2 * k + kd, g.xa, g.y0 + 2 * k);
}

void CDrawObject_Chemistry_Distillation_Flask::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    const RoundFlask g(p, DrawRatio());
    const int k = g.k;
    QPoint arm[3];
    armPoints(g.xRn, g.y0 + 3 * k + g.d, g.W, g.d, arm);
    // The arm's three points are part of the neck polygon itself, so neck and arm are filled as
    // one piece before the bulb is added.
    region = DXVesselPolygonRegion({QPoint(g.xa, g.y0 + 2 * k), QPoint(g.xb, g.y0 + 2 * k), QPoint(g.xRn, g.y0 + 3 * k),
                            QPoint(g.xRn, g.y0 + 3 * k + g.d), arm[0], arm[1], arm[2], QPoint(g.xRn, g.yB), g.K, g.L,
                            QPoint(g.xLn, g.yB), QPoint(g.xLn, g.y0 + 3 * k)});
    region += DXVesselEllipseRegion(g.x3, g.y3 - g.W, g.x3 + g.W, g.y3);
}

void CDrawObject_Chemistry_Distillation_Flask::Effect(DXVesselOutline &o, const QPoint *p)
{
    const RoundFlask g(p, DrawRatio());
    const int top = g.y0 + g.f + 2 * g.k;
    const int x = g.x0 + g.R + g.f - g.d / 2;
    o.Line(x, top, x, g.yB);
    o.Line(g.x0 + g.R - g.W / 40, top, g.x0 + g.R + g.f, top);
    arcBetween(o, g.Inner(), g.Z, g.InnerRight(), g.InnerLeft());
}

// --- gas-collecting bottle -----------------------------------------------------------------

CDrawObject_Chemistry_Gas_Collecting_Vessel::CDrawObject_Chemistry_Gas_Collecting_Vessel(unsigned short n, long width,
                                                                                         long height)
    : CDrawObject_Chemistry_Conical_Flask(n, width, height)
{
    // Replaces the value the base constructor left: this bottle's neck takes six tenths of the
    // width.
    m_dRatio = 0.6;
}

QRect CDrawObject_Chemistry_Gas_Collecting_Vessel::Stopper(const QPoint *p)
{
    const GasBottle g(p, DrawRatio());
    return QRect(QPoint(g.x0 + g.l, g.y0), QPoint(g.x0 + g.l + g.d, g.y0 + 4 * g.q));
}

void CDrawObject_Chemistry_Gas_Collecting_Vessel::Outline(DXVesselOutline &o, const QPoint *p)
{
    const GasBottle g(p, DrawRatio());
    const int q = g.q, l = g.l, c = g.c;
    const int xn = g.xb - q;
    o.Line(g.x0 + g.m, g.y0 + 2 * q, g.xb, g.y0 + 2 * q);
    o.Line(g.xb, g.y0 + 2 * q, xn, g.y0 + 2 * q + g.kd);
    o.Line(xn, g.y0 + 2 * q + g.kd, xn, g.yS);
    // The shoulder: a quarter of a circle of diameter c, from the top of its box to the side wall.
    // For W = 200 it leads from (x0 + 160, yS) to (x0 + 200, yS + 40).
    o.Arc(xn - l, g.yS, c, c, 270, 90);
    o.Line(xn + l, g.yS + l, xn + l, g.y3 - c / 4);
    // The base corners have a radius of l / 2, half that of the shoulders. That is why the walls
    // stop c / 4 above the base and the base line c / 4 short of the walls.
    o.Arc(xn, g.y3 - 2 * (c / 4), l, l, 0, 90);
    o.Line(xn + l - c / 4, g.y3, g.x3 + c / 4, g.y3);
    o.Arc(g.x3, g.y3 - l, l, l, 90, 90);
    o.Line(g.x3, g.y3 - c / 4, g.x3, g.yS + l);
    o.Arc(g.x3, g.yS, c, c, 180, 90);
    o.Line(g.x3 + l, g.yS, g.x3 + l, g.yS - g.s);
    o.Line(g.x3 + l, g.yS - g.s, g.x0 + g.m, g.y0 + 2 * q);
}

// Lines set in from the contour by kd: across and down the neck, a double line at the right wall,
// round the base and up the left wall. The lower corner boxes are c / 2 wide, so the straight
// parts end c / 4 before each corner.
void CDrawObject_Chemistry_Gas_Collecting_Vessel::Effect(DXVesselOutline &o, const QPoint *p)
{
    const GasBottle g(p, DrawRatio());
    const int q = g.q, kd = g.kd, c = g.c, s = g.s;
    const int y = g.y0 + 2 * q + kd;
    const int xr = g.x0 + c / 2 + g.d - kd;
    o.Line(g.x0 + kd + c / 2, y, xr, y);
    o.Line(xr, y, xr, y + s);
    o.Line(g.x1 - 2 * kd, kd + s + c + g.y1, g.x1 - 2 * kd, g.y2 - c / 2);
    o.Line(g.x1 - kd, kd + s + (3 * c) / 4 + g.y1, g.x1 - kd, g.y2 - kd - c / 4);
    o.Arc(g.x1 - kd - c / 2, g.y2 - kd - c / 2, c / 2, c / 2, 0, 90);
    o.Line(g.x1 - kd - c / 4, g.y2 - kd, g.x0 + kd + c / 4, g.y2 - kd);
    o.Arc(g.x0 + kd, g.y2 - kd - c / 2, c / 2, c / 2, 90, 90);
    o.Line(g.x0 + kd, g.y2 - kd - c / 4, g.x0 + kd, g.y0 + s + q + kd + c / 2);
}

// Adds the highlight lines to the hit outline, so they can be hit as well as the contour; the
// conical flask's version uses the contour alone.
void CDrawObject_Chemistry_Gas_Collecting_Vessel::GetHitOutline(DXVesselOutline &outline, const QPoint *pPoints)
{
    Outline(outline, pPoints);
    Effect(outline, pPoints);
}

void CDrawObject_Chemistry_Gas_Collecting_Vessel::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    const GasBottle g(p, DrawRatio());
    const int q = g.q, l = g.l, c = g.c;
    const int xn = g.x0 + g.m + g.d + q;
    // Cuts shoulders and base corners off diagonally; the four circles below fill out the curves.
    region = DXVesselPolygonRegion({QPoint(g.x0 + g.m, g.y0 + 2 * q), QPoint(xn + q, g.y0 + 2 * q),
                            QPoint(xn, g.y0 + 2 * q + g.kd), QPoint(xn, g.yS), QPoint(xn + l, g.yS + l),
                            QPoint(xn + l, g.y3 - c / 4), QPoint(xn + l - c / 4, g.y3), QPoint(g.x3 + c / 4, g.y3),
                            QPoint(g.x3, g.y3 - c / 4), QPoint(g.x3, g.yS + l), QPoint(g.x3 + l, g.yS),
                            QPoint(g.x3 + l, g.y0 + 2 * q + g.kd), QPoint(g.x0 + g.m, g.y0 + 2 * q)});
    region += DXVesselEllipseRegion(g.x3, g.y3 - l, g.x3 + l, g.y3);
    region += DXVesselEllipseRegion(g.x3 + g.W - l, g.y3 - l, g.x3 + g.W, g.y3);
    // Shoulder circles of diameter c, one against each side wall. They need no clipping, since
    // their inner parts lie within the polygon as long as the body is tall enough to hold them.
    region += DXVesselEllipseRegion(g.x0, g.yS, g.x0 + c, g.yS + c);
    region += DXVesselEllipseRegion(g.x0 + g.d, g.yS, g.x0 + g.W, g.yS + c);
}
