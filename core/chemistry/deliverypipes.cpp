/*
 * Draws and hit-tests a connecting tube, laid out in fixed fractions of its frame, and pipes that
 * run through points with widths given in millimetres. For a pipe, two neighbouring points give a
 * Leg (direction and length), a Leg and a half-width give a Body (four corners), and bendCorners
 * supplies the corners where two legs meet. Fills come before the outlines that border them, and
 * rubber sleeves come last so that they lie on the pipe. The bent pipes reuse the straight pipe's
 * sizes, record and copying, and replace the drawing and the hit test.
 */
#include "chemistry/deliverypipes.h"

#include "chemistry/apparatusparts.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "subjectpages/glasswarepages.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 kGray = 0xffa0a0a4;
// Sizes are drawn at most this many millimetres (a record may hold any
// double), so that their pixels stay far inside the int range.
constexpr double kLargestMM = 10000;

// In each of these pages the first list copies from the page f to the object p and the second from
// p to f. Both lists must name the same fields: one missing from the first would drop the user's
// edit, one missing from the second would leave the page without the object's present value.
DX_OWN_PAGE(Rubbers, CDrawObject_Chemistry_Straight_Pipe, CPropertyRubberDefine,
            (p->m_bStartRubber = f->m_bStartRubber != 0, p->m_bEndRubber = f->m_bEndRubber != 0),
            (f->m_bStartRubber = p->m_bStartRubber ? 1 : 0, f->m_bEndRubber = p->m_bEndRubber ? 1 : 0))
DX_OWN_PAGE(Rubbers2, CDrawObject_Chemistry_Straight_Pipe, CPropertyRubber2Define,
            (p->m_bStartRubber = f->m_bStartRubber != 0, p->m_bEndRubber = f->m_bEndRubber != 0,
             p->m_bMiddleRubber = f->m_bMiddleRubber != 0),
            (f->m_bStartRubber = p->m_bStartRubber ? 1 : 0, f->m_bEndRubber = p->m_bEndRubber ? 1 : 0,
             f->m_bMiddleRubber = p->m_bMiddleRubber ? 1 : 0))
DX_OWN_PAGE(PipeSizes, CDrawObject_Chemistry_Straight_Pipe, CPropertyStraightPipeDefine,
            (p->m_dRubberLength = f->m_dRubberLength, p->m_dRubberRadius = f->m_dRubberRadius,
             p->m_dPipeRadius = f->m_dPipeRadius),
            (f->m_dRubberLength = p->m_dRubberLength, f->m_dRubberRadius = p->m_dRubberRadius,
             f->m_dPipeRadius = p->m_dPipeRadius))

// A size of a record in mm, a value that is no number taken as the default.
double drawnMM(double mm, double fallback)
{
    // The test for a finite value has to come first, because std::clamp hands a NaN straight
    // through. Infinity also becomes the default, not the limit. Negative sizes are kept: -3 stays
    // -3, while 25000 becomes 10000, which is 1000000 in hundredths of a millimetre and fits an
    // int.
    return std::isfinite(mm) ? std::clamp(mm, -kLargestMM, kLargestMM) : fallback;
}

int toInt(double v) { return DXTruncToInt(v); }

// Callers add in 64 bits and the limit is applied last, so a coordinate near the end of the int
// range stops there instead of wrapping round.
QPoint at(qint64 x, qint64 y) { return QPoint(DXClampToInt(x), DXClampToInt(y)); }

// A leg of a pipe: its direction on the screen runs along (c, -s).
struct Leg
{
    // For a leg running right, s = 0 and c = 1, so side(5) is (0, 5), below the leg, and along(10)
    // is (10, 0). For a leg running down, s = -1 and c = 0, so side(5) is (-5, 0). The plus side
    // is thus on the right hand as one moves along the leg.
    double s = 0, c = 0;
    int length = 0;
    Leg(QPoint a, QPoint b)
    {
        const double phi = GetAdjustAtanAngle(a, b);
        s = std::sin(phi);
        c = std::cos(phi);
        // The differences are taken in double, since subtracting two far-apart int coordinates
        // could overflow.
        const double dx = double(b.x()) - a.x(), dy = double(b.y()) - a.y();
        length = toInt(std::sqrt(dx * dx + dy * dy));
    }
    // The offset to the plus side at half-width r, and a step of d along.
    QPoint side(int r) const { return QPoint(toInt(r * s), toInt(r * c)); }
    QPoint along(int d) const { return QPoint(toInt(d * c), -toInt(d * s)); }
};

QPoint plus(QPoint a, QPoint b) { return DXAddClamped(a, b); }
QPoint minus(QPoint a, QPoint b) { return DXSubClamped(a, b); }

// The straight part of a leg: from its start along the leg for len (which
// may be negative, running back), the four corners of its body.
struct Body
{
    QPoint minusStart, minusEnd, plusStart, plusEnd;
    // Takes finished corners as they are; the bent pipes use it to turn a body's ends round
    // without computing the corners again.
    Body(QPoint ms, QPoint me, QPoint ps, QPoint pe) : minusStart(ms), minusEnd(me), plusStart(ps), plusEnd(pe) {}
    // The end corners are the start corners moved by one common rounded step, so the two long
    // sides stay exactly parallel. With a negative len the ends lie behind the start, while the
    // plus and minus sides keep their places.
    Body(const Leg &leg, QPoint start, int len, int r)
    {
        minusStart = minus(start, leg.side(r));
        plusStart = plus(start, leg.side(r));
        minusEnd = plus(minusStart, leg.along(len));
        plusEnd = plus(plusStart, leg.along(len));
    }
};

// The corners of a bend at m between the legs from a and to b: K- on the
// minus sides, K+ on the plus sides.
void bendCorners(QPoint m, QPoint a, QPoint b, int r, QPoint &kMinus, QPoint &kPlus)
{
    // Both angles are seen from the bend, d back to a and e on to b. Legs in line therefore differ
    // by half a turn, not by zero.
    const double d = GetAdjustAtanAngle(m, a), e = GetAdjustAtanAngle(m, b);
    // The starting value is leg 2's own side offset, a square cut across the pipe. It stays in
    // force when the legs are in line or the corner is too far off.
    double gm = r * std::sin(e), gl = r * std::cos(e);
    if (e - d != DX_PI && d - e != DX_PI) {
        // The corner lies on the line halving the angle, r / sin(half the angle) from m. With a to
        // the left of m, b below it and r = 5, t is about 7.07 and K+ lies near (-5, 5) from m, on
        // the inside of the bend. When the angles are equal, the division gives infinity, or NaN
        // for r = 0; both fail the comparison with the limit, so the square cut stays.
        const double t = std::abs(r / std::sin((e - d) / 2)), beta = (d + e) / 2;
        // A pipe folded back on itself has no corner: its end is cut square
        // there, as where the legs run on in line.
        if (t <= 1000.0 * std::max(1, std::abs(r))) {
            // The sign depends on which angle is larger, because the halving direction beta turns
            // to the opposite side when the two change places. Without this, K+ and K- would swap
            // and the pipe would twist at the bend.
            gm = d < e ? t * std::cos(beta) : -t * std::cos(beta);
            gl = d < e ? -t * std::sin(beta) : t * std::sin(beta);
        }
    }
    // Both corners use the same rounded offset, so they lie evenly on either side of m.
    kMinus = at(qint64(m.x()) - toInt(gm), qint64(m.y()) - toInt(gl));
    kPlus = at(qint64(m.x()) + toInt(gm), qint64(m.y()) + toInt(gl));
}

// Fills a polygon with a fill record and outlines it with the contour pen.
void fillAndOutline(QPainter &painter, CGeometryObject *object, tagPropertyFill &fill,
                    std::initializer_list<QPoint> polygon)
{
    DXFillApparatusPath(painter, object, fill, DXPolygonPath(polygon));
    DXSelectApparatusPen(painter, object, object->m_propLine);
    DXStrokePolygon(painter, polygon);
}

// A sleeve of half-width R and length Lr from pe along the leg (dir 1) or
// back along it (dir -1).
void sleeve(QPainter &painter, CDrawObject_Chemistry_Straight_Pipe *pipe, const Leg &leg, QPoint pe, int dir,
            const CDrawObject_Chemistry_Straight_Pipe::Sizes &z)
{
    // The direction goes into the sign of the length: with Lr = 20 and dir = -1 the sleeve runs 20
    // pixels back from pe, so at either end of a pipe it covers the pipe and does not stick out
    // beyond it.
    const Body b(leg, pe, dir * z.Lr, z.R);
    fillAndOutline(painter, pipe, pipe->m_fillRubber, {b.minusStart, b.minusEnd, b.plusEnd, b.plusStart});
}

// The region of a bend: leg 1's minus end round K- to leg 2's minus start,
// across to its plus start and round K+ back to leg 1's plus end.
QPainterPath bendRegion(const Body &in, const Body &out, QPoint kMinus, QPoint kPlus)
{
    // The minus side is walked forwards and the plus side backwards. Listing both in the same
    // direction would make the outline cross itself.
    return DXChainPath({in.minusEnd, kMinus, kMinus, out.minusStart, out.minusStart, out.plusStart, out.plusStart,
                        kPlus, kPlus, in.plusEnd});
}

void strokeBend(QPainter &painter, const Body &in, const Body &out, QPoint kMinus, QPoint kPlus)
{
    // The two sides alone are stroked. The lines across, where the bend meets the legs' bodies,
    // are left out so that no seam shows in the pipe.
    DXStrokeChain(painter, {in.minusEnd, kMinus, kMinus, out.minusStart});
    DXStrokeChain(painter, {in.plusEnd, kPlus, kPlus, out.plusStart});
}

QPainterPath bodyPath(const Body &b) { return DXPolygonPath({b.minusStart, b.minusEnd, b.plusEnd, b.plusStart}); }

// A leg's outline from the bend round its capped end and back.
void strokeCapped(QPainter &painter, const Body &b)
{
    // The side between plusEnd and minusEnd stays open, so a body passed here must have its end,
    // not its start, at the bend.
    const QPoint line[4] = {b.plusEnd, b.plusStart, b.minusStart, b.minusEnd};
    DXDrawShownPolyline(painter, line, 4);
}

} // namespace

// --- connecting tube -----------------------------------------------------------------

namespace {

// The connecting tube's edges for a frame (device pixels): the tube
// polygon, the thin tubes and the plugs.
struct ConnectorMeasures
{
    // Eight corners with the first repeated as the ninth, so a plain polyline closes the tube. In
    // thin and plug, index 0 is the left end and 1 the right.
    QPoint tube[9];
    QPoint thin[2][4];
    QPoint plug[2][4];
    explicit ConnectorMeasures(const QPoint *p)
    {
        const DXApparatusFrame f(p);
        const int x0 = f.x0, y0 = f.y0, x1 = f.x1, y3 = f.y3, H = f.H;
        // With H = 84 this gives q = 7, k = 36, hm = 36 and tt = 12. The divisions are
        // whole-number ones, so their order matters for the last pixel.
        const int q = (H / 6) / 2, k = 3 * H / 7, hm = (H - H / 7) / 2, tt = H / 7;
        // One third of a plug sticks out of the tube and two thirds sit inside. For H = 84 the
        // tube starts 42 from the left edge and the plug spans 30 to 66. The right plug is
        // measured from x1 in the same way, which keeps the two ends mirrored.
        const int xJ = x0 + H / 2 - k / 3, xK = x1 - (H / 2 - k / 3);
        const QPoint t[9] = {QPoint(x0 + H / 2, y0),     QPoint(x0 + H / 2 + q, y0 + q), QPoint(x1 - H / 2 - q, y0 + q),
                             QPoint(x1 - H / 2, y0),     QPoint(x1 - H / 2, y3),         QPoint(x1 - H / 2 - q, y3 - q),
                             QPoint(x0 + H / 2 + q, y3 - q), QPoint(x0 + H / 2, y3),     QPoint(x0 + H / 2, y0)};
        std::copy(t, t + 9, tube);
        auto rect = [](QPoint *out, int l, int t, int r, int b) {
            out[0] = QPoint(l, t);
            out[1] = QPoint(r, t);
            out[2] = QPoint(r, b);
            out[3] = QPoint(l, b);
        };
        // A thin tube is H long and so reaches past the plug into the tube: for H = 84 it ends at
        // 84, while the plug ends at 66.
        rect(thin[0], x0, y0 + hm, x0 + H, y0 + hm + tt);
        rect(thin[1], x1 - H, y0 + hm, x1, y0 + hm + tt);
        rect(plug[0], xJ, y0 + q, xJ + k, y0 + H - q);
        rect(plug[1], xK - k, y0 + q, xK, y0 + H - q);
    }
};

QPainterPath rectsPath(const QPoint (&r)[2][4])
{
    QPainterPath path = DXPolygonPath({r[0][0], r[0][1], r[0][2], r[0][3]});
    path.addPath(DXPolygonPath({r[1][0], r[1][1], r[1][2], r[1][3]}));
    return path;
}

void strokeRects(QPainter &painter, const QPoint (&r)[2][4])
{
    for (const auto &one : r)
        DXStrokePolygon(painter, {one[0], one[1], one[2], one[3]});
}

} // namespace

CDrawObject_Chemistry_Connecting_Pipe::CDrawObject_Chemistry_Connecting_Pipe(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height), m_fillPlug(DXSolidFill(kGray))
{
}

void CDrawObject_Chemistry_Connecting_Pipe::DrawNormal(QPainter &painter, QPoint *p)
{
    // The measures read the frame's four corners, so fewer points cannot be drawn.
    if (!p || m_nPointCount < 4)
        return;
    const ConnectorMeasures g(p);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath tube;
    tube.addPolygon(QPolygonF(QPolygon(QVector<QPoint>(g.tube, g.tube + 9))));
    tube.setFillRule(Qt::OddEvenFill);
    DXFillApparatusPath(painter, this, m_propFill, tube);
    DXSelectApparatusPen(painter, this, m_propLine);
    // The thin tubes and plugs filled next cross the tube's ends and can cover parts of this
    // outline, hence the second stroke at the end.
    DXDrawShownPolyline(painter, g.tube, 9);
    // The ends' rectangles that the view does not show are left out.
    auto showing = [&painter](const QPoint (&r)[2][4]) {
        // One visible end is enough to draw the pair, since both rectangles go into one path.
        return DXApparatusPartShows(painter, r[0], 4) || DXApparatusPartShows(painter, r[1], 4);
    };
    if (showing(g.thin)) {
        DXFillApparatusPath(painter, this, m_propFill, rectsPath(g.thin));
        DXSelectApparatusPen(painter, this, m_propLine);
        strokeRects(painter, g.thin);
    }
    // Plugs come after the thin tubes, so that a thin tube seems to pass through its plug instead
    // of lying over it.
    if (showing(g.plug)) {
        DXFillApparatusPath(painter, this, m_fillPlug, rectsPath(g.plug));
        DXSelectApparatusPen(painter, this, m_propLine);
        strokeRects(painter, g.plug);
    }
    // The tube's outline on top of the plugs.
    DXDrawShownPolyline(painter, g.tube, 9);
}

bool CDrawObject_Chemistry_Connecting_Pipe::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    QPoint d[4];
    // This call fills d, so it must run before the measures are taken. The point is brought into
    // the unrotated frame, where the same upright layout as in DrawNormal can be tested.
    const QPoint pt = DXUnrotatedDevicePoints(this, point, d, 4);
    const ConnectorMeasures g(d);
    QVector<QPoint> ends;
    // Two entries make one segment, and the remainder by 4 joins the last corner to the first. The
    // four rectangles give 16 segments.
    for (const auto *rects : {&g.thin, &g.plug})
        for (const auto &r : *rects)
            for (int i = 0; i < 4; ++i)
                ends << r[i] << r[(i + 1) % 4];
    // No wrap is needed here, because tube[8] repeats tube[0]. These 8 segments bring the list to
    // 24, or 48 points. Edges alone count: a point well inside the tube and away from them is no
    // hit.
    for (int i = 0; i < 8; ++i)
        ends << g.tube[i] << g.tube[i + 1];
    for (int i = 0; i < ends.size(); i += 2)
        if (DXNearSegments(pt, {ends[i], ends[i + 1]}))
            return true;
    return false;
}

DXShapePages CDrawObject_Chemistry_Connecting_Pipe::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill),
            DXFillPage("IDS_PROPERTY_PLUG", m_fillPlug), DXRotatePage()};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Connecting_Pipe)

bool CDrawObject_Chemistry_Connecting_Pipe::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    // A foreign tag is turned down before anything is read, which leaves the device where it was
    // for whoever handles that tag.
    if (nTag != DX_TAG_CONNECTING_PIPE)
        return false;
    DXReadApparatusBlock(pDevice, nLength, {m_fillPlug});
    return true;
}

void CDrawObject_Chemistry_Connecting_Pipe::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DXWriteApparatusBlock(pDevice, DX_TAG_CONNECTING_PIPE, {m_fillPlug});
}

void CDrawObject_Chemistry_Connecting_Pipe::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    // A source of another kind passes on its common properties and leaves the plug fill here
    // unchanged.
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Connecting_Pipe *>(pSrc))
        m_fillPlug = p->m_fillPlug;
}

// --- straight pipe -------------------------------------------------------------------

CDrawObject_Chemistry_Straight_Pipe::CDrawObject_Chemistry_Straight_Pipe(unsigned short n, long width, long height)
    : CDrawObject_Basic_PureLine_NoHotJoin(n, width, height), m_fillRubber(DXSolidFill(0xff000000))
{
}

CDrawObject_Chemistry_Straight_Pipe::Sizes CDrawObject_Chemistry_Straight_Pipe::PixelSizes()
{
    // The class number picks the default radius, 4110 taking the one for straight pipes. This
    // default comes in when the stored radius is no finite number; otherwise the stored one is
    // used.
    const double pipe = GetClass() == 4110 ? kPipeRadius : kCurvedPipeRadius;
    // Millimetres become whole hundredths before the change to pixels, so 3.257 mm goes in as 325.
    auto pixels = [this](double mm, double fallback) { return int(ToPixel(toInt(drawnMM(mm, fallback) * 100))); };
    return {pixels(m_dPipeRadius, pipe), pixels(m_dRubberRadius, kRubberRadius), pixels(m_dRubberLength, kRubberLength)};
}

void CDrawObject_Chemistry_Straight_Pipe::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 2)
        return;
    const Leg leg(p[0], p[1]);
    // Two equal points give no direction to set the width against, so nothing is drawn, sleeves
    // included.
    if (leg.length == 0)
        return;
    const Sizes z = PixelSizes();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const Body body(leg, p[0], leg.length, z.r);
    fillAndOutline(painter, this, m_propFill, {body.minusStart, body.minusEnd, body.plusEnd, body.plusStart});
    if (m_bStartRubber)
        sleeve(painter, this, leg, p[0], 1, z);
    if (m_bEndRubber)
        sleeve(painter, this, leg, p[1], -1, z);
}

bool CDrawObject_Chemistry_Straight_Pipe::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 2)
        return false;
    const QPoint a = DXDevicePoint(this, 0), b = DXDevicePoint(this, 1);
    const Leg leg(a, b);
    const Sizes z = PixelSizes();
    // The body's sides and far end, and at point 0 the end widened to the
    // sleeves' radius.
    const Body body(leg, a, leg.length, z.r);
    const QPoint q4 = plus(a, leg.side(z.R)), q5 = minus(a, leg.side(z.R));
    // Five segments, two points each, that close round the pipe. As in the other hit tests here,
    // the caller's tolerance is not used.
    return DXNearSegments(point, {body.minusStart, body.minusEnd, body.minusEnd, body.plusEnd, body.plusEnd, q4, q4, q5,
                                  q5, body.minusStart});
}

bool CDrawObject_Chemistry_Straight_Pipe::PtInGrownFrame(QPoint point)
{
    // The smaller of the two radii is the margin, in hundredths of a millimetre: 2 mm and 3 mm
    // give 200. A level or upright pipe has a frame with hardly any thickness, which would be very
    // hard to hit without it.
    const double mm = std::min(drawnMM(m_dPipeRadius, kCurvedPipeRadius), drawnMM(m_dRubberRadius, kRubberRadius));
    const int grow = toInt(mm * 100);
    const QRect r = GetRect();
    const QRect grown(at(qint64(r.left()) - grow, qint64(r.top()) - grow), at(qint64(r.right()) + grow, qint64(r.bottom()) + grow));
    // The frame is grown in drawing units and converted afterwards, so the margin scales with the
    // view. Normalizing puts the corners in order should the conversion swap them.
    return QRect(ToDevice(grown.topLeft()), ToDevice(grown.bottomRight())).normalized().contains(point);
}

DXShapePages CDrawObject_Chemistry_Straight_Pipe::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill),
            DXFillPage("IDS_PROPERTY_RUBBER", m_fillRubber), RubbersPage("IDS_PROPERTY_USER_COM_DEFINE"),
            PipeSizesPage("IDS_PROPERTY_USER_SIZE_DEFINE")};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Straight_Pipe)

bool CDrawObject_Chemistry_Straight_Pipe::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_DELIVERY_PIPE)
        return false;
    // The fields must stand in the same order as in OnSaveDeriveProperty, or values would land in
    // the wrong members. The middle sleeve's flag is stored for the pipes that never draw it too,
    // so one layout serves them all.
    DXReadApparatusBlock(pDevice, nLength,
                         {m_dRubberRadius, m_dRubberLength, m_dPipeRadius, m_bStartRubber, m_bEndRubber, m_bMiddleRubber,
                          m_fillRubber});
    return true;
}

void CDrawObject_Chemistry_Straight_Pipe::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DXWriteApparatusBlock(pDevice, DX_TAG_DELIVERY_PIPE,
                          {m_dRubberRadius, m_dRubberLength, m_dPipeRadius, m_bStartRubber, m_bEndRubber, m_bMiddleRubber,
                           m_fillRubber});
}

void CDrawObject_Chemistry_Straight_Pipe::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    // The bent pipes pass this cast as well, so sizes, sleeves and rubber fill carry over between
    // straight and bent pipes.
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Straight_Pipe *>(pSrc)) {
        m_dRubberRadius = p->m_dRubberRadius;
        m_dRubberLength = p->m_dRubberLength;
        m_dPipeRadius = p->m_dPipeRadius;
        m_bStartRubber = p->m_bStartRubber;
        m_bEndRubber = p->m_bEndRubber;
        m_bMiddleRubber = p->m_bMiddleRubber;
        m_fillRubber = p->m_fillRubber;
    }
}

// --- pipe with one bend --------------------------------------------------------------

CDrawObject_Chemistry_Curved_Pipe1::CDrawObject_Chemistry_Curved_Pipe1(unsigned short n, long width, long height)
    : CDrawObject_Chemistry_Straight_Pipe(std::max<unsigned short>(n, 3), width, height)
{
    // The constructor asks for at least three points whatever n says, because indexes 0 to 2 are
    // written below.
    m_nConstructPointCount = m_nPointCount;
    m_dPipeRadius = kCurvedPipeRadius;
    const int w = int(width), h = int(height);
    // A width of 2000 and a height of 1000 give (0, 80), (2000, 80) and (2000, 1000): a level leg,
    // then one going down.
    m_ptPoints[0] = QPoint(0, 80);
    m_ptPoints[1] = QPoint(w, 80);
    m_ptPoints[2] = QPoint(w, h);
}

void CDrawObject_Chemistry_Curved_Pipe1::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 3)
        return;
    const Leg leg1(p[0], p[1]), leg2(p[1], p[2]);
    if (leg1.length == 0 || leg2.length == 0)
        return;
    const Sizes z = PixelSizes();
    // The straight parts stop ten radii before the bend.
    const int stop = int(std::clamp<qint64>(10 * qint64(z.r), -DXApparatusFrame::kWidest, DXApparatusFrame::kWidest));
    // With r = 3, stop is 30, so a leg of 100 gets a body of 70. A leg of 20 gets -10, and its
    // body runs back behind p[0].
    const Body in(leg1, p[0], leg1.length - stop, z.r);
    // Built from the free end backwards, so that its end corners lie at the bend, as strokeCapped
    // needs.
    const Body back(leg2, p[2], -(leg2.length - stop), z.r);
    // Leg 2 seen from the bend: its start lies where the body above ends.
    const Body out(back.minusEnd, back.minusStart, back.plusEnd, back.plusStart);
    QPoint kMinus, kPlus;
    bendCorners(p[1], p[0], p[2], z.r, kMinus, kPlus);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath ground = bodyPath(in);
    ground.addPath(bodyPath(back));
    ground.addPath(bendRegion(in, out, kMinus, kPlus));
    DXFillApparatusPath(painter, this, m_propFill, ground);
    DXSelectApparatusPen(painter, this, m_propLine);
    // The two capped bodies and the bend's sides meet at shared corners and together form one
    // unbroken outline.
    strokeCapped(painter, in);
    strokeCapped(painter, back);
    strokeBend(painter, in, out, kMinus, kPlus);
    if (m_bStartRubber)
        sleeve(painter, this, leg1, p[0], 1, z);
    if (m_bEndRubber)
        sleeve(painter, this, leg2, p[2], -1, z);
}

bool CDrawObject_Chemistry_Curved_Pipe1::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 3)
        return false;
    // The hit test follows the centre line through the points, not the pipe's edges, so neither
    // the radius nor the sleeves matter.
    const QPoint a = DXDevicePoint(this, 0), b = DXDevicePoint(this, 1), c = DXDevicePoint(this, 2);
    return DXNearSegments(point, {a, b, b, c});
}

// --- pipe with two bends -------------------------------------------------------------

CDrawObject_Chemistry_Curved_Pipe2::CDrawObject_Chemistry_Curved_Pipe2(unsigned short n, long width, long height)
    : CDrawObject_Chemistry_Straight_Pipe(std::max<unsigned short>(n, 5), width, height)
{
    m_nConstructPointCount = m_nPointCount;
    m_dPipeRadius = kCurvedPipeRadius;
    const int w = int(width), h = int(height);
    // A width of 2000 and a height of 1000 give a bridge with its feet at (80, 1000) and (1920,
    // 1000), its top at y = 80 and point 4 at (1000, 80).
    m_ptPoints[0] = QPoint(80, h);
    m_ptPoints[1] = QPoint(80, 80);
    m_ptPoints[2] = QPoint(w - 80, 80);
    m_ptPoints[3] = QPoint(w - 80, h);
    m_ptPoints[4] = QPoint(w / 2, 80);
}

void CDrawObject_Chemistry_Curved_Pipe2::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 5)
        return;
    const Leg leg1(p[0], p[1]), leg2(p[1], p[2]), leg3(p[2], p[3]);
    if (leg1.length == 0 || leg2.length == 0 || leg3.length == 0)
        return;
    const Sizes z = PixelSizes();
    const int stop = int(std::clamp<qint64>(10 * qint64(z.r), -DXApparatusFrame::kWidest, DXApparatusFrame::kWidest));
    const Body first(leg1, p[0], leg1.length - stop, z.r);
    // The top leg gives up room at both bends: a length of 200 with stop = 30 leaves a body from
    // 30 to 170.
    const Body middle(leg2, plus(p[1], leg2.along(stop)), leg2.length - 2 * stop, z.r);
    const Body back(leg3, p[3], -(leg3.length - stop), z.r);
    const Body last(back.minusEnd, back.minusStart, back.plusEnd, back.plusStart);
    QPoint k1Minus, k1Plus, k2Minus, k2Plus;
    bendCorners(p[1], p[0], p[2], z.r, k1Minus, k1Plus);
    bendCorners(p[2], p[1], p[3], z.r, k2Minus, k2Plus);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DXFillApparatusPath(painter, this, m_propFill, bendRegion(first, middle, k1Minus, k1Plus));
    DXSelectApparatusPen(painter, this, m_propLine);
    strokeBend(painter, first, middle, k1Minus, k1Plus);
    DXFillApparatusPath(painter, this, m_propFill, bendRegion(middle, last, k2Minus, k2Plus));
    DXSelectApparatusPen(painter, this, m_propLine);
    strokeBend(painter, middle, last, k2Minus, k2Plus);
    QPainterPath legs = bodyPath(first);
    legs.addPath(bodyPath(middle));
    legs.addPath(bodyPath(back));
    DXFillApparatusPath(painter, this, m_propFill, legs);
    DXSelectApparatusPen(painter, this, m_propLine);
    strokeCapped(painter, first);
    strokeCapped(painter, back);
    // The middle body has a bend at either end and so no cap; its two long sides are drawn as
    // separate lines.
    painter.drawLine(middle.minusStart, middle.minusEnd);
    painter.drawLine(middle.plusStart, middle.plusEnd);
    if (m_bStartRubber)
        sleeve(painter, this, leg1, p[0], 1, z);
    if (m_bEndRubber)
        sleeve(painter, this, leg3, p[3], -1, z);
    if (m_bMiddleRubber) {
        // Starting half a sleeve back along leg 2 centres the sleeve on point 4. On a level leg
        // with p[4].x = 500 and Lr = 40 it runs from 480 to 520.
        const QPoint start(DXClampToInt(qint64(p[4].x()) - toInt(leg2.c * (z.Lr / 2))),
                           DXClampToInt(qint64(p[4].y()) + toInt(leg2.s * (z.Lr / 2))));
        sleeve(painter, this, leg2, start, 1, z);
    }
}

bool CDrawObject_Chemistry_Curved_Pipe2::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 5)
        return false;
    const QPoint a = DXDevicePoint(this, 0), b = DXDevicePoint(this, 1), c = DXDevicePoint(this, 2),
                 d = DXDevicePoint(this, 3);
    return DXNearSegments(point, {a, b, b, c, c, d});
}

int CDrawObject_Chemistry_Curved_Pipe2::GetDragTagPoint(QPoint *points)
{
    // Point 4 follows the top leg's middle and is no handle.
    const int n = std::min<int>(4, m_nPointCount);
    // With a null pointer the caller gets just the number of handles.
    if (points)
        std::copy(m_ptPoints, m_ptPoints + n, points);
    return n;
}

void CDrawObject_Chemistry_Curved_Pipe2::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < 5)
        return;
    QPoint *w = m_ptWorkPoints;
    // A drag type outside 0 to 3 moves no point, but the middle is still worked out again.
    if (m_nDragType >= 0 && m_nDragType <= 3)
        w[m_nDragType] = DXAddClamped(w[m_nDragType], QPoint(dx, dy));
    // The sums are made in 64 bits, as two large coordinates could overflow an int. DrawNormal
    // places the middle sleeve by this point, so it must follow every move of points 1 and 2.
    w[4] = QPoint(int((qint64(w[1].x()) + w[2].x()) / 2), int((qint64(w[1].y()) + w[2].y()) / 2));
}

DXShapePages CDrawObject_Chemistry_Curved_Pipe2::Pages()
{
    // Differs from the straight pipe's pages in using Rubbers2Page, which adds the switch for the
    // middle sleeve.
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill),
            DXFillPage("IDS_PROPERTY_RUBBER", m_fillRubber), Rubbers2Page("IDS_PROPERTY_USER_COM_DEFINE"),
            PipeSizesPage("IDS_PROPERTY_USER_SIZE_DEFINE")};
}
