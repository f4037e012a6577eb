/*
 * Draws a rod, a thermometer built on it and a condenser. The rod lives in four points: 0 and 1
 * are the ends of its axis, while 2 and 3 lie on either side of the middle and carry its
 * thickness. PlaceThickness restores that arrangement after creation and after a drag, and
 * Measures reduces the points to a length and a thickness, which DrawNormal uses in coordinates
 * turned along the axis. The thermometer reuses all this and adds its liquid and scale. The
 * condenser instead fills a rectangle frame and is painted in layers, where later parts cover
 * earlier ones.
 */
#include "chemistry/stirringrod.h"

#include "chemistry/apparatusparts.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "subjectpages/glasswarepages.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 kGray = 0xffa0a0a4;
constexpr quint32 kWhite = 0xffffffff;

// Lengths past this many pixels are drawn as this long, so that the
// proportions' products stay well inside 32 bits.
constexpr int kLongest = 1 << 26;

// The first expression fills the page from the object, the second writes the page back as 1 or 0.
// This yields the CondenserPlugPage that the condenser's Pages() lists.
DX_OWN_PAGE(CondenserPlug, CDrawObject_Chemistry_Prolong, CPropertyPlug, p->m_bPlug = f->m_bPlug != 0,
            f->m_bPlug = p->m_bPlug ? 1 : 0)

} // namespace

// --- glass rod -----------------------------------------------------------------------

CDrawObject_Chemistry_Stirring_Rod::CDrawObject_Chemistry_Stirring_Rod(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureLine_NoHotJoin(std::max<unsigned short>(n, kRodPoints), width, height)
{
    // The base was given at least kRodPoints points, whatever the caller asked for, so InitSize
    // can write points 2 and 3.
    m_nConstructPointCount = m_nPointCount;
    InitSize(m_ptPoints);
}

// Puts points 2 and 3 at the distance r on either side of the axis's middle, at right angles to
// it. For ends (0, 0) and (300, 0), angle 0 and r = 10 the middle is (150, 0) and the points
// become (150, 10) and (150, -10).
void CDrawObject_Chemistry_Stirring_Rod::PlaceThickness(QPoint *p, double r)
{
    const double theta = GetAdjustAtanAngle(p[0], p[1]);
    // Added in 64 bits, since the sum of two large coordinates can leave the int range although
    // their mean cannot.
    const QPoint m(int((qint64(p[0].x()) + p[1].x()) / 2), int((qint64(p[0].y()) + p[1].y()) / 2));
    const QPoint offset(DXTruncToInt(std::sin(theta) * r), DXTruncToInt(std::cos(theta) * r));
    p[2] = DXAddClamped(m, offset);
    p[3] = DXSubClamped(m, offset);
}

void CDrawObject_Chemistry_Stirring_Rod::InitSize(QPoint *p)
{
    // r is half the thickness, so a new rod is a fifteenth as thick as it is long: length 600
    // gives r = 20 and thickness 40.
    PlaceThickness(p, Distance(p[0], p[1]) / 30.0);
}

void CDrawObject_Chemistry_Stirring_Rod::InitializingSize(int, int)
{
    // Works on the work points, the copy a drag changes, while the constructor sizes the stored
    // points.
    if (m_nPointCount >= kRodPoints)
        InitSize(m_ptWorkPoints);
}

void CDrawObject_Chemistry_Stirring_Rod::InitingPos(int dx, int dy)
{
    // The end follows the mouse; a new rod keeps its proportion.
    CDrawObject_Basic_PureLine_NoHotJoin::InitingPos(dx, dy);
    // Has to follow the base call, because the thickness is taken from the new position of the
    // end.
    InitializingSize(dx, dy);
}

void CDrawObject_Chemistry_Stirring_Rod::ChangingSize(int dx, int dy)
{
    const int g = m_nDragType;
    // A drag type that is not the index of one of the rod's points changes nothing.
    if (m_nPointCount < kRodPoints || g < 0 || g >= kRodPoints)
        return;
    QPoint *w = m_ptWorkPoints;
    w[g] = DXAddClamped(w[g], QPoint(dx, dy));
    double r;
    // A dragged side point sets the thickness by its distance from the axis. A dragged end keeps
    // the old thickness, half the distance from 2 to 3, which must be read before PlaceThickness
    // overwrites both points.
    if (g >= 2)
        r = Distance(QPointF(w[g]), QPointF(w[0]), QPointF(w[1]));
    else
        r = Distance(w[2], w[3]) * 0.5;
    // Both side points are placed anew, so dragging one moves the other as its mirror image, and a
    // side point pulled along the rod returns to the middle.
    PlaceThickness(w, r);
}

bool CDrawObject_Chemistry_Stirring_Rod::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < kRodPoints)
        return false;
    // Only the axis is tested, not the outline; the thickness plays no part in the hit.
    return DXNearSegments(point, {DXDevicePoint(this, 0), DXDevicePoint(this, 1)});
}

void CDrawObject_Chemistry_Stirring_Rod::GetRgnExtra(int &margin, int &margin2)
{
    // Half the line width and one pixel more, but at least 4 pixels so that a thin rod can still
    // be caught.
    margin = int(std::max<long>(ToPixel(m_propLine.m_nWidth / 2) + 1, 4));
    margin2 = margin;
    // The second margin adds half the rod's thickness: with a margin of 4 and a thickness of 40
    // pixels it is 24. The sum is made in 64 bits and then clamped.
    if (m_nPointCount >= kRodPoints)
        margin2 = DXClampToInt(qint64(margin) + ToPixel(std::min<long>(DXTruncToInt(Distance(m_ptPoints[2], m_ptPoints[3])), kLongest)) / 2);
}

// Answers false and leaves L and T alone when there are no points or too few, and the drawing
// methods then draw nothing.
bool CDrawObject_Chemistry_Stirring_Rod::Measures(const QPoint *p, int &L, int &T) const
{
    if (!p || m_nPointCount < kRodPoints)
        return false;
    // With the cap the largest product taken from a length, 5 * L, is at most 335544320 and fits
    // an int.
    L = std::min(DXTruncToInt(Distance(p[1], p[0])), kLongest);
    T = std::min(DXTruncToInt(Distance(p[3], p[2])), kLongest);
    return true;
}

void CDrawObject_Chemistry_Stirring_Rod::DrawNormal(QPainter &painter, QPoint *p)
{
    int L = 0, T = 0;
    if (!Measures(p, L, T))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // From here on point 0 is the origin and the x axis runs along the rod, so point 1 is at (L,
    // 0). The save and restore around it keep the turn from reaching later drawing.
    DxQtCorrect_UseRotateTransformDrawMode(painter, p, 0);
    // A capsule of length L and thickness T with rounded ends.
    const int s = 3 * T / 8, h = T / 2, m = L / 2;
    // Four cubics, each a quarter of the outline. For L = 120 and T = 16 the joints are (0, 0),
    // (60, 8), (120, 0), (60, -8) and back to the start; the controls at s = 6 and h = 8 round the
    // ends.
    const std::initializer_list<QPoint> body{
        QPoint(0, 0),  QPoint(0, s),  QPoint(0, h),   QPoint(m, h),   QPoint(L, h),   QPoint(L, s),  QPoint(L, 0),
        QPoint(L, -s), QPoint(L, -h), QPoint(m, -h), QPoint(0, -h), QPoint(0, -s), QPoint(0, 0)};
    DXFillApparatusPath(painter, this, m_propFill, DXChainPath(body));
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokeChain(painter, body);
    // The highlight is left out of the drag outline.
    if (!m_bDrawDragShape) {
        DXSelectApparatusPen(painter, this, m_lineEffect);
        // Covers the middle two thirds of the length, between the axis and the edge: for L = 120
        // and T = 16 from (20, 5) to (100, 5).
        painter.drawLine(L / 6, T / 3, 5 * L / 6, T / 3);
    }
    painter.restore();
}

DXShapePages CDrawObject_Chemistry_Stirring_Rod::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXLinePage("IDS_PROPERTY_EFFECT_LINE", m_lineEffect),
            DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill)};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Stirring_Rod)

bool CDrawObject_Chemistry_Stirring_Rod::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    // A tag that is not the rod's is left unread; the thermometer passes on here the tags it does
    // not know itself.
    if (nTag != DX_TAG_STIRRING_ROD)
        return false;
    DXReadApparatusBlock(pDevice, nLength, {m_lineEffect});
    return true;
}

void CDrawObject_Chemistry_Stirring_Rod::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DXWriteApparatusBlock(pDevice, DX_TAG_STIRRING_ROD, {m_lineEffect});
}

void CDrawObject_Chemistry_Stirring_Rod::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    // From a source that is no rod only the common properties are taken. A thermometer passes the
    // cast as well, since it is a rod.
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Stirring_Rod *>(pSrc))
        m_lineEffect = p->m_lineEffect;
}

// --- thermometer ---------------------------------------------------------------------

CDrawObject_Chemistry_Thermometer::CDrawObject_Chemistry_Thermometer(unsigned short n, long width, long height)
    : CDrawObject_Chemistry_Stirring_Rod(n, width, height), m_fillLiquid(DXSolidFill(kGray))
{
}

// Answers the x of each tick, always 4 apart, so a longer thermometer gets more ticks and not
// wider gaps. For L = 200 and T = 12: c = 6, L - 3 * T = 164, so 41 ticks run from 14 to 174,
// short of the waist at 180.
QVector<int> CDrawObject_Chemistry_Thermometer::ScaleTicks(int L, int T)
{
    const int c = T / 2;
    // A thermometer too short for its thickness gets no ticks; the test also keeps the vector's
    // size from going negative.
    const int n = L - 3 * T > c ? (L - 3 * T) / 4 : 0;
    QVector<int> x(n);
    for (int k = 0; k < n; ++k)
        x[k] = 2 * T / 3 + c + 4 * k;
    return x;
}

void CDrawObject_Chemistry_Thermometer::DrawNormal(QPainter &painter, QPoint *p)
{
    int L = 0, T = 0;
    if (!Measures(p, L, T))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    DxQtCorrect_UseRotateTransformDrawMode(painter, p, 0);
    // Positions along the axis near the bulb: for L = 200 and T = 12 the waist begins at a = 180,
    // is narrowest from about b = 190 and opens into the bulb at d = 194.
    const int c = T / 2, a = L - 5 * T / 3, b = L - 5 * T / 6, d = L - 5 * T / 9;
    // Half widths. e is T - c and not c, so that an odd T keeps its full width: T = 13 gives 6 on
    // one side and 7 on the other. With T = 12 the stem reaches from -6 to 6 and the waist from g
    // = -2 to f = 2.
    const int e = T - c, f = T - c - T / 3, g = T / 3 - c;
    // The stem from the round top to the waist and the bulb at point 1.
    const std::initializer_list<QPoint> glass{
        QPoint(c, -c), QPoint(c, -c),  QPoint(c, e),   QPoint(c, e),   QPoint(c, e),   QPoint(a, e),   QPoint(a, e),
        QPoint(a, e),  QPoint(b, f),   QPoint(d, f),   QPoint(d, e),   QPoint(L, e),   QPoint(L, 0),   QPoint(L, -c),
        QPoint(d, -c), QPoint(d, g),   QPoint(b, g),   QPoint(a, -c),  QPoint(a, -c),  QPoint(a, -c),  QPoint(a, -c),
        QPoint(a, -c), QPoint(a, -c),  QPoint(c, -c),  QPoint(c, -c)};
    // Repeated points in the chain make straight pieces: a cubic whose controls lie on its own
    // ends is a line.
    QPainterPath ground = DXChainPath(glass);
    ground.addEllipse(QRectF(-c, -c, T, T));
    DXFillApparatusPath(painter, this, m_propFill, ground);
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokeChain(painter, glass);
    // drawEllipse uses the brush as well as the pen, so the background has to be selected before
    // the round top is drawn.
    m_propFill.Select(painter, GetDrawModes());
    painter.drawEllipse(QRect(QPoint(-c, -c), QPoint(T - c - 1, T - c - 1)));
    // The liquid: the bulb and a column of a sixth of the length above it.
    const int w = 5 * L / 6 - 5 * T / 3;
    // Uses the glass's own points at waist and bulb, so both outlines coincide there. For L = 200
    // and T = 12 the column begins at w = 166 - 20 = 146 and meets the waist at a = 180.
    const std::initializer_list<QPoint> liquid{
        QPoint(w, e),  QPoint(w, e),   QPoint(a, e),   QPoint(a, e),   QPoint(a, e),   QPoint(b, f),   QPoint(d, f),
        QPoint(d, e),  QPoint(L, e),   QPoint(L, 0),   QPoint(L, -c),  QPoint(d, -c),  QPoint(d, g),   QPoint(b, g),
        QPoint(a, -c), QPoint(a, -c),  QPoint(a, -c),  QPoint(a, -c),  QPoint(a, -c),  QPoint(w, -c),  QPoint(w, -c),
        QPoint(w, -c), QPoint(w, e),   QPoint(w, e),   QPoint(w, e)};
    DXFillApparatusPath(painter, this, m_fillLiquid, DXChainPath(liquid));
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokeChain(painter, liquid);
    DXSelectApparatusPen(painter, this, m_lineScale);
    // Drawn last, since the ticks nearest the bulb lie over the liquid column, whose fill would
    // hide them.
    for (int x : ScaleTicks(L, T))
        painter.drawLine(x, c, x, T / 4);
    painter.restore();
}

QRect CDrawObject_Chemistry_Thermometer::GetViewValidRect()
{
    const QRect r = CDrawObject_Chemistry_Stirring_Rod::GetViewValidRect();
    if (m_nPointCount < kRodPoints)
        return r;
    // The round top is centred on point 0 and so reaches half a thickness beyond the axis; the
    // rectangle grows by that much on all sides.
    const int k = std::min(DXTruncToInt(Distance(m_ptPoints[3], m_ptPoints[2])), kLongest) / 2;
    // The edges are moved in 64 bits and clamped, so a rectangle at the limit of the int range
    // does not wrap round.
    return QRect(QPoint(DXClampToInt(qint64(r.left()) - k), DXClampToInt(qint64(r.top()) - k)),
                 QPoint(DXClampToInt(qint64(r.right()) + k), DXClampToInt(qint64(r.bottom()) + k)));
}

DXShapePages CDrawObject_Chemistry_Thermometer::Pages()
{
    // There is no page for the rod's highlight line, which the thermometer's drawing does not use.
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill),
            DXFillPage("IDS_PROPERTY_LIQUID", m_fillLiquid), DXLinePage("IDS_PROPERTY_SCALE", m_lineScale)};
}

bool CDrawObject_Chemistry_Thermometer::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    // The thermometer's data comes in two blocks, its own and the rod's, told apart by their tags.
    if (nTag != DX_TAG_THERMOMETER)
        return CDrawObject_Chemistry_Stirring_Rod::OnLoadDeriveProperty(pDevice, nTag, nLength);
    DXReadApparatusBlock(pDevice, nLength, {m_fillLiquid, m_lineScale});
    return true;
}

void CDrawObject_Chemistry_Thermometer::OnSaveDeriveProperty(QIODevice *pDevice)
{
    // The rod's block is written as well, so the inherited field is kept.
    CDrawObject_Chemistry_Stirring_Rod::OnSaveDeriveProperty(pDevice);
    DXWriteApparatusBlock(pDevice, DX_TAG_THERMOMETER, {m_fillLiquid, m_lineScale});
}

void CDrawObject_Chemistry_Thermometer::Assign(CDrawObject *pSrc)
{
    // A plain rod as source still hands over its rod properties; liquid and scale then stay as
    // they are.
    CDrawObject_Chemistry_Stirring_Rod::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Thermometer *>(pSrc)) {
        m_fillLiquid = p->m_fillLiquid;
        m_lineScale = p->m_lineScale;
    }
}

// --- condenser -----------------------------------------------------------------------

CDrawObject_Chemistry_Prolong::CDrawObject_Chemistry_Prolong(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height), m_fillStreamPipe(DXSolidFill(kWhite)), m_fillPlug(DXSolidFill(kGray))
{
    // Black dots on white.
    m_propFill.m_nKind = 3;
    m_propFill.m_nPattern = Qt::Dense2Pattern;
    m_propFill.m_nColor = 0xff000000;
    m_propFill.m_nBkColor = kWhite;
}

void CDrawObject_Chemistry_Prolong::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    // In 64 bits: a frame from a file may be as wide as the int range.
    const qint64 x0 = p[0].x(), y0 = p[0].y(), y3 = p[3].y();
    // The width keeps its sign, so a mirrored frame is drawn mirrored. Even with the cap, 415 * W
    // can reach about 2.8e10, more than 32 bits hold.
    const qint64 W = std::clamp<qint64>(qint64(p[1].x()) - x0, -kLongest, kLongest);
    const qint64 H = std::clamp<qint64>(y3 - y0, -kLongest, kLongest);
    auto P = [](qint64 x, qint64 y) { return QPoint(DXClampToInt(x), DXClampToInt(y)); };
    // The proportions refer to a frame of 578 by 240. At just that size e = 52 is the room for a
    // side arm above and below the jacket.
    const qint64 e = 52 * H / 240;
    // At W = 578 and x0 = 0 the flange runs from 23 to 31, the neck narrows up to 148, and the
    // tube ends at 563 above and 578 below. The parts 23, 8, 117, 415 and 15 add up to 578.
    const qint64 xa = x0 + 23 * W / 578, xf = xa + 8 * W / 578, xn = xf + 117 * W / 578, xo = xn + 415 * W / 578;
    const qint64 xe = xo + 15 * W / 578;
    // With H = 240 and y0 = 0 the mouth spans ya = 52 to yb = 188, and o = 106 is what the neck
    // takes from that height, leaving a tube H / 8 = 30 high.
    const qint64 ya = y0 + e, yb = ya + (H - 2 * e), o = H - 2 * e - H / 8, q = H / 15;
    // The jacket from end to end, 155 to 394 at full size; between xk = 178 and xl = 371 its sides
    // are straight.
    const qint64 xj = x0 + 155 * W / 578, xk = xj + 23 * W / 578, xl = xk + 193 * W / 578, xm = xl + 23 * W / 578;
    // Fractions of the straight part, 193 of 578: t1 to t6 are its 6th, 12th, 8th, 24th, 20th and
    // 10th, so 32 down to 8 pixels at full size.
    const qint64 t1 = 193 * W / 3468, t2 = 193 * W / 6936, t3 = 193 * W / 4624, t4 = 193 * W / 13872;
    const qint64 t5 = 193 * W / 11560, t6 = 193 * W / 5780;
    const qint64 xs = xf + 117 * W / 3468, xs2 = xf + 117 * W / 4624, xc = xf + 117 * W / 2312;
    // The tube's upper and lower edge, 105 and 135 at full size, where the two halves of the
    // jacket end.
    const qint64 yt = ya + o / 2, ybt = yb - o / 2;

    painter.setRenderHint(QPainter::Antialiasing, true);
    // 1. The flange, the neck and the inner tube with its slanted outlet.
    const std::initializer_list<QPoint> flange{P(xa, ya - q), P(xf, ya), P(xf, yb), P(xa, yb + q), P(xa, ya - q)};
    const std::initializer_list<QPoint> tube{P(xf, ya), P(xc, ya),  P(xn, yt),  P(xn, yt),  P(xn, yt),  P(xo, yt), P(xo, yt),
                                             P(xo, yt), P(xe, ybt), P(xe, ybt), P(xe, ybt), P(xn, ybt), P(xn, ybt),
                                             P(xn, ybt), P(xc, yb), P(xf, yb),  P(xf, yb),  P(xf, ya),  P(xf, ya)};
    QPainterPath a = DXPolygonPath(flange);
    a.addPath(DXChainPath(tube));
    DXFillApparatusPath(painter, this, m_fillStreamPipe, a);
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokePolygon(painter, flange);
    DXStrokeChain(painter, tube);
    // 2. The stopper in the mouth and its rounded end inside the flange.
    if (m_bPlug) {
        // The stopper shows in two pieces, before the flange and behind it; the strip from xa to
        // xf keeps the flange's own fill.
        const std::initializer_list<QPoint> mouth{P(x0, ya), P(xa, ya), P(xa, yb), P(x0, yb), P(x0, ya)};
        const std::initializer_list<QPoint> nose{P(xf, ya),          P(xs2, ya),         P(xs, ya + o / 16),
                                                 P(xs, ya + o / 16), P(xs, ya + o / 16), P(xs, yb - o / 16),
                                                 P(xs, yb - o / 16), P(xs, yb - o / 16), P(xs2, yb),
                                                 P(xf, yb),          P(xf, yb),          P(xf, ya),
                                                 P(xf, ya)};
        QPainterPath b = DXPolygonPath(mouth);
        b.addPath(DXChainPath(nose));
        DXFillApparatusPath(painter, this, m_fillPlug, b);
        DXSelectApparatusPen(painter, this, m_propLine);
        DXStrokePolygon(painter, mouth);
        DXStrokeChain(painter, nose);
    }
    // 3. The cooling jacket above and below the tube, the tube's lines
    // drawn again on top of it.
    const std::initializer_list<QPoint> upper{P(xj, yt), P(xj, ya), P(xk, ya), P(xk, ya), P(xk, ya), P(xl, ya), P(xl, ya),
                                              P(xm, ya), P(xm, yt), P(xm, yt), P(xm, yt), P(xj, yt), P(xj, yt)};
    const std::initializer_list<QPoint> lower{P(xj, ybt), P(xj, yb),  P(xk, yb),  P(xk, yb),  P(xk, yb),
                                              P(xl, yb),  P(xl, yb),  P(xm, yb),  P(xm, ybt), P(xm, ybt),
                                              P(xm, ybt), P(xj, ybt), P(xj, ybt)};
    QPainterPath jacket = DXChainPath(upper);
    jacket.addPath(DXChainPath(lower));
    // Both halves stop at the tube's edges, so the tube keeps its own fill between them.
    DXFillApparatusPath(painter, this, m_propFill, jacket);
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokeChain(painter, upper);
    DXStrokeChain(painter, lower);
    DXStrokeChain(painter, tube);
    DXStrokePolygon(painter, flange);
    // 4, 5. The side arms, white unless only the outline is drawn.
    const std::initializer_list<QPoint> armUp{
        P(xk + t1, y0),          P(xk, y0 + e / 8),       P(xk, y0 + e / 8),       P(xk, y0 + e / 2),
        P(xk, y0 + e / 2),       P(xk, ya),               P(xk + t2, ya + o / 10), P(xk + t3, ya + o / 20),
        P(xk + t4, ya),          P(xk + t5, y0 + e / 3),  P(xk + t5, y0 + e / 3),  P(xk + t6, y0 + e / 5),
        P(xk + t1, y0 + e / 5)};
    // The upper arm turned by half a circle: it counts back from xl and y3 where the other counts
    // on from xk and y0. At full size the upper arm opens at x = 210 and this one at x = 339.
    const std::initializer_list<QPoint> armDown{
        P(xl - t1, y3),          P(xl, y3 - e / 8),       P(xl, y3 - e / 8),       P(xl, y3 - e / 2),
        P(xl, y3 - e / 2),       P(xl, yb),               P(xl - t2, yb - o / 10), P(xl - t3, yb - o / 20),
        P(xl - t4, yb),          P(xl - t5, y3 - e / 3),  P(xl - t5, y3 - e / 3),  P(xl - t6, y3 - e / 5),
        P(xl - t1, y3 - e / 5)};
    if (!m_bDrawDragShape) {
        QPainterPath arms = DXChainPath(armUp);
        arms.addPath(DXChainPath(armDown));
        // The white is fixed and not one of the object's properties, so no page changes it. The
        // fill comes after the jacket and covers its edge where the arms join.
        DXFillShownPath(painter, arms, Qt::white);
    }
    DXSelectApparatusPen(painter, this, m_propLine);
    // The chain ends e / 5 away from where it began, so the stroke leaves the arm's mouth open
    // although the fill closes it.
    DXStrokeChain(painter, armUp);
    DXStrokeChain(painter, armDown);
}

DXShapePages CDrawObject_Chemistry_Prolong::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine),     DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill),
            DXFillPage("IDS_PROPERTY_STREAMPIPE", m_fillStreamPipe), DXFillPage("IDS_PROPERTY_PLUG", m_fillPlug),
            CondenserPlugPage("IDS_PROPERTY_USER_DEFINE"),           DXRotatePage()};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Prolong)

bool CDrawObject_Chemistry_Prolong::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_CONDENSER)
        return false;
    // Fills and the stopper switch are read in the order in which OnSaveDeriveProperty writes
    // them; a change to one list needs the same change in the other.
    DXReadApparatusBlock(pDevice, nLength, {m_fillStreamPipe, m_fillPlug, m_bPlug});
    return true;
}

void CDrawObject_Chemistry_Prolong::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DXWriteApparatusBlock(pDevice, DX_TAG_CONDENSER, {m_fillStreamPipe, m_fillPlug, m_bPlug});
}

void CDrawObject_Chemistry_Prolong::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    // Another kind of source leaves the tube's fill and the stopper untouched.
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Prolong *>(pSrc)) {
        m_fillStreamPipe = p->m_fillStreamPipe;
        m_fillPlug = p->m_fillPlug;
        m_bPlug = p->m_bPlug;
    }
}
