/*
 * Lays out, resizes, hit-tests and stores four laboratory holders whose shapes are computed anew
 * from the frame's corner points at each drawing. The clamp adds two movable handles, points 4 and
 * 5; the ring inherits them and changes behaviour through the virtual Pages() and DragBoss().
 * ChangingSize edits m_ptWorkPoints, while DrawNormal works on the points handed to it, so both
 * rely on the same indices. Properties travel in tagged blocks whose value order is the same in
 * the load and save methods. The test-tube holder and pinch clamp repeat their drawing measures
 * when hit-testing, so the two sides must change together.
 */
#include "chemistry/clamps.h"

#include "chemistry/apparatusparts.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "foundation/hittest.h"
#include "layout/typesetroot.h"
#include "subjectpages/glasswarepages.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 kGray = 0xffa0a0a4;
// How close handle 4 of the clamp may come to the frame's right edge.
constexpr int kBossMargin = 80;

// An x of a handle point within the drawing's 32-bit range.
int handleX(const QPoint &p) { return std::clamp(p.x(), -2 * DXApparatusFrame::kWidest, 2 * DXApparatusFrame::kWidest); }

// Supplies the NetSpacingPage used in the ring's Pages(). The first assignment copies the spacing
// from the object to the page, the second copies it back.
DX_OWN_PAGE(NetSpacing, CDrawObject_Chemistry_Iron_Ring_Asbestine_Net, CPropertyAsbestineNet,
            p->m_dSpacing = f->m_dNetSpace, f->m_dNetSpace = p->m_dSpacing)

// The jaws above and below the rod, from xj over hp pixels.
void drawJaws(QPainter &painter, int xj, int hp, int y0, int y3, int ytop, int ybot, int yc, int yd, int A)
{
    // Ten points, 3 x 3 + 1, as three joined cubic curves need: up the left side, over the tip,
    // down the right side. The tip's two control points lie at y0, so the curve itself turns back
    // before reaching y0.
    DXStrokeChain(painter, {QPoint(xj, ytop), QPoint(xj, ytop - A), QPoint(xj + hp / 6, yc), QPoint(xj + hp / 3, yc),
                            QPoint(xj + hp / 3, y0), QPoint(xj + 2 * hp / 3, y0), QPoint(xj + 2 * hp / 3, yc),
                            QPoint(xj + hp / 6 + 2 * hp / 3, yc), QPoint(xj + hp, ytop - A), QPoint(xj + hp, ytop)});
    // The lower jaw mirrors the upper one: A is added instead of subtracted, and y3 takes the
    // place of y0.
    DXStrokeChain(painter, {QPoint(xj, ybot), QPoint(xj, ybot + A), QPoint(xj + hp / 6, yd), QPoint(xj + hp / 3, yd),
                            QPoint(xj + hp / 3, y3), QPoint(xj + 2 * hp / 3, y3), QPoint(xj + 2 * hp / 3, yd),
                            QPoint(xj + hp / 6 + 2 * hp / 3, yd), QPoint(xj + hp, ybot + A), QPoint(xj + hp, ybot)});
}

// The ellipse in the box of two corners, normalised.
QRect ring(QPoint a, QPoint b) { return QRect(a, b).normalized(); }

} // namespace

// --- iron clamp --------------------------------------------------------------------------

CDrawObject_Chemistry_Iron_Clamp::CDrawObject_Chemistry_Iron_Clamp(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(std::max<unsigned short>(n, kKnobPoint + 1), width, height), m_fillIronPin(DXSolidFill(kGray))
{
    // The base constructor was asked for at least kKnobPoint + 1 = 6 points, so indices 4 and 5
    // exist before they are written, even when n is smaller.
    m_nConstructPointCount = m_nPointCount;
    // For a 300 x 60 frame the boss handle starts at (200, 0) and the knob handle at (100, 30).
    m_ptPoints[kBossPoint] = QPoint(int(width - width / 3), 0);
    m_ptPoints[kKnobPoint] = QPoint(int(width / 3), int(height / 2));
}

// Virtual, so the ring can extend this list instead of repeating it.
DXShapePages CDrawObject_Chemistry_Iron_Clamp::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill),
            DXRotatePage(), DXFillPage("IDS_PROPERTY_IRONPIN", m_fillIronPin)};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Iron_Clamp)

void CDrawObject_Chemistry_Iron_Clamp::DrawNormal(QPainter &painter, QPoint *p)
{
    // With fewer than six points there are no handles to read, so nothing is drawn.
    if (!p || m_nPointCount <= kKnobPoint)
        return;
    const DXApparatusFrame f(p);
    const int x0 = f.x0, y0 = f.y0, x1 = f.x1, y3 = f.y3, H = f.H;
    const int x4 = handleX(p[kBossPoint]), x5 = handleX(p[kKnobPoint]);
    // The middle band h takes the remainder of the division by three: H = 60 gives l = 20 and h =
    // 20, H = 61 gives l = 20 and h = 21. For H = 60 the knob's rim o is 2 and the jaws' width hp
    // is 22.
    const int l = H / 3, h = H - 2 * l, o = h / 10, hp = h + o;
    // The knob is h + 2 * o across and centred on handle 5. For H = 60 it is 24 wide, so xk = x5 -
    // 12 and the jaws start one pixel further right.
    const int xk = x5 - (h + 2 * o) / 2, xj = xk + h / 20;
    const int ytop = y0 + l, ybot = y3 - l, A = l / 3, yc = ytop - (2 * l) / 3, yd = ybot + (2 * l) / 3;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // One outline for boss and rod: full height from handle 4 to the right edge, only the middle
    // third from there to the left edge. Moving handle 4 therefore lengthens one part and shortens
    // the other.
    const std::initializer_list<QPoint> block{QPoint(x1, y0),         QPoint(x1, y0 + H),     QPoint(x4, y0 + H),
                                              QPoint(x4, y0 + H - l), QPoint(x0, y0 + H - l), QPoint(x0, y0 + l),
                                              QPoint(x4, y0 + l),     QPoint(x4, y0)};
    // The fill goes first so that the contour, stroked afterwards, stays on top of it.
    DXFillApparatusPath(painter, this, m_propFill, DXPolygonPath(block));
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokePolygon(painter, block);
    // The knob before and after the jaws: it hides their ends.
    const QRect knob(QPoint(xk, y0 + l - o), QSize(h + 2 * o, h + 2 * o));
    // The inner circle is inset by o on each side, which makes it concentric with the knob.
    const QRect inner(QPoint(xk + o, y0 + l), QSize(h, h));
    // Save and restore keep the knob's brush from leaking into the jaws drawn between two calls.
    // While a drag shape is drawn, the knob's fill is not selected at all.
    auto knobCircle = [&](const QRect &box) {
        painter.save();
        if (!m_bDrawDragShape)
            m_fillIronPin.Select(painter, GetDrawModes());
        painter.drawEllipse(box);
        painter.restore();
    };
    knobCircle(knob);
    drawJaws(painter, xj, hp, y0, y3, ytop, ybot, yc, yd, A);
    knobCircle(knob);
    // Must come last, because the second filled knob would cover it.
    knobCircle(inner);
}

// Example with right edge 300, boss at 200 and knob at 100: dx = 60 asks for 260 and is held at
// 220; dx = -150 asks for 50 and is held at 150, halfway to the knob. The halfway limit is applied
// last, so it wins if the two limits conflict. A mirrored frame, with point 0 right of point 1,
// swaps minimum and maximum.
void CDrawObject_Chemistry_Iron_Clamp::DragBoss(int dx)
{
    QPoint *w = m_ptWorkPoints;
    const int before = w[kBossPoint].x(), x5 = w[kKnobPoint].x();
    int x4 = DXClampToInt(qint64(before) + dx);
    // Off the right edge, and at most halfway nearer the knob each step.
    if (w[0].x() < w[1].x())
        x4 = std::max(std::min(x4, w[1].x() - kBossMargin), DXClampToInt(x5 + (qint64(before) - x5) / 2));
    else
        x4 = std::min(std::max(x4, w[1].x() + kBossMargin), DXClampToInt(x5 - (qint64(x5) - before) / 2));
    w[kBossPoint].rx() = x4;
}

// Handles 4 and 5 move alone and only sideways. Corners 0 to 3 resize the frame through the base
// class and then carry both handles along; other drag types change nothing.
void CDrawObject_Chemistry_Iron_Clamp::ChangingSize(int dx, int dy)
{
    if (m_nPointCount <= kKnobPoint)
        return;
    QPoint *w = m_ptWorkPoints;
    const int g = m_nDragType;
    if (g == kKnobPoint) {
        w[kKnobPoint].rx() = DXClampToInt(qint64(w[kKnobPoint].x()) + dx);
        return;
    }
    // Goes through the virtual method, so the clamp applies its limits here and the ring moves
    // freely.
    if (g == kBossPoint) {
        DragBoss(dx);
        return;
    }
    if (g < 0 || g > 3)
        return;
    // Knob and boss keep their places in proportion to the width.
    const qint64 W0 = qint64(w[1].x()) - w[0].x(), d4 = qint64(w[kBossPoint].x()) - w[0].x(),
                 d5 = qint64(w[kKnobPoint].x()) - w[0].x();
    // The width and both offsets are taken before this call, which changes the corner points they
    // are measured from.
    CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
    const qint64 x0 = w[0].x();
    // Dragging a left corner (0 or 3) to the right narrows the frame, so a positive dx must shrink
    // the offsets there and grow them at corners 1 and 2.
    const qint64 sign = (g == 0 || g == 3) ? -1 : 1;
    // A frame of no width has no proportions to keep and would cause a division by zero; the
    // handles' x then stays as it is.
    if (W0 != 0) {
        // With the left edge at 0, width 300 and the knob at 100, moving corner 1 by 30 puts the
        // knob at 100 + 100 * 30 / 300 = 110, again a third of the new width 330.
        w[kKnobPoint].rx() = DXClampToInt(x0 + d5 + sign * d5 * dx / W0);
        w[kBossPoint].rx() = DXClampToInt(x0 + d4 + sign * d4 * dx / W0);
    }
    // The knob follows half of a vertical change from any corner, the boss the whole change but
    // only from the top corners. The drawing reads just the x of both, so this only places the
    // handles.
    w[kKnobPoint].ry() = DXClampToInt(qint64(w[kKnobPoint].y()) + dy / 2);
    if (g == 0 || g == 1)
        w[kBossPoint].ry() = DXClampToInt(qint64(w[kBossPoint].y()) + dy);
}

// A false result leaves the tag unclaimed; the ring relies on this when it passes on tags that are
// not its own.
bool CDrawObject_Chemistry_Iron_Clamp::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_IRON_CLAMP)
        return false;
    DXReadApparatusBlock(pDevice, nLength, {m_fillIronPin});
    return true;
}

void CDrawObject_Chemistry_Iron_Clamp::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DXWriteApparatusBlock(pDevice, DX_TAG_IRON_CLAMP, {m_fillIronPin});
}

// The common state is copied first. A source of another class fails the cast and leaves the knob's
// fill unchanged.
void CDrawObject_Chemistry_Iron_Clamp::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Iron_Clamp *>(pSrc))
        m_fillIronPin = p->m_fillIronPin;
}

// --- iron ring with gauze ------------------------------------------------------------------

CDrawObject_Chemistry_Iron_Ring_Asbestine_Net::CDrawObject_Chemistry_Iron_Ring_Asbestine_Net(unsigned short n, long width,
                                                                                           long height)
    : CDrawObject_Chemistry_Iron_Clamp(n, width, height)
{
    // Replaces the boss position set by the clamp's constructor: a 300 x 60 frame puts this handle
    // at (200, 20), level with the bar the gauze hangs on.
    m_ptPoints[kBossPoint] = QPoint(int(width - width / 3), int(height / 3));
}

DXShapePages CDrawObject_Chemistry_Iron_Ring_Asbestine_Net::Pages()
{
    DXShapePages pages = CDrawObject_Chemistry_Iron_Clamp::Pages();
    pages << DXLinePage("IDS_PROPERTY_ASBESTINENET", m_lineAsbestineNet)
          << NetSpacingPage("IDS_PROPERTY_USER_DEFINE");
    return pages;
}

// NaN and both infinities give the default. Zero and negative values pass through and end up as no
// arches in ArchEnds.
double CDrawObject_Chemistry_Iron_Ring_Asbestine_Net::DrawSpacing() const
{
    return std::isfinite(m_dNetSpace) ? m_dNetSpace : kDefaultSpacing;
}

// Example: x1 = 300, x4 = 200, q = 20 gives n = 5 and the right ends 290, 270, 250, 230. The last
// arch stops at 210, so half an arch stays free at either side.
QVector<int> CDrawObject_Chemistry_Iron_Ring_Asbestine_Net::ArchEnds(int x1, int x4, int q)
{
    QVector<int> ends;
    // Below a pixel the arches have no width to count them by.
    if (q < 1)
        return ends;
    // The 64-bit difference cannot overflow, however far apart the two ends lie.
    const qint64 n = std::abs(qint64(x4) - x1) / q;
    for (qint64 k = 0; k + 1 < n; ++k)
        ends << DXClampToInt(x1 - q / 2 - k * q);
    return ends;
}

void CDrawObject_Chemistry_Iron_Ring_Asbestine_Net::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount <= kKnobPoint)
        return;
    const DXApparatusFrame f(p);
    const int x0 = f.x0, y0 = f.y0, x1 = f.x1, y3 = f.y3, H = f.H;
    const int x4 = handleX(p[kBossPoint]), x5 = handleX(p[kKnobPoint]);
    // For H = 60 this gives l = 20, e = 20, t = 2 and hb = 22, the same measures as the clamp's.
    // The rod runs the whole width, without a boss.
    const int l = H / 3, e = H - (2 * H) / 3, t = e / 10, hb = e + t;
    const int xk = x5 - (e + 2 * t) / 2, xj = xk + e / 20, A = H / 9;
    const int ytop = y0 + l, ybot = y3 - l, yc = ytop - (2 * l) / 3, yd = ybot + (2 * l) / 3;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const std::initializer_list<QPoint> rod{QPoint(x1, y0 + l), QPoint(x1, y0 + l + e), QPoint(x0, y0 + l + e),
                                            QPoint(x0, y0 + l)};
    DXFillApparatusPath(painter, this, m_propFill, DXPolygonPath(rod));
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokePolygon(painter, rod);
    // The knob is filled before the jaws and outlined after them: the
    // jaws show through it.
    const QRect knob(QPoint(xk, y0 + l - t), QSize(e + 2 * t, e + 2 * t));
    QPainterPath knobPath;
    knobPath.addEllipse(knob);
    DXFillApparatusPath(painter, this, m_fillIronPin, knobPath);
    drawJaws(painter, xj, hb, y0, y3, ytop, ybot, yc, yd, A);
    painter.drawEllipse(knob);
    painter.drawEllipse(QRect(QPoint(xk + t, y0 + l), QSize(e, e)));
    // The gauze: arches of the set spacing from the right edge to point 4.
    const double spacing = std::clamp(DrawSpacing() * 100.0, -1e9, 1e9);
    // The spacing goes in times 100, so 1.6 mm is passed as 160. The clamp before it keeps the
    // conversion to long in range, and works only because DrawSpacing() has already removed NaN.
    const int q = DXClampToInt(DXRoot::MMToPixel(GetParentTypesetArea(), long(spacing)));
    const QVector<int> ends = ArchEnds(x1, x4, q);
    // Only the gauze is left to draw at this point, so returning here skips nothing else.
    if (ends.isEmpty())
        return;
    DXSelectApparatusPen(painter, this, m_lineAsbestineNet);
    const int ybar = y0 + l;
    // Each arch is one cubic curve with both control points 2 * q / 3 above the bar. It peaks at
    // three quarters of that, about q / 2, so an arch 20 wide is about 10 high.
    for (int xs : ends)
        DxQtCorrect_Painter_DrawBeziers(painter, xs, ybar, xs, ybar - 2 * q / 3, xs - q, ybar - 2 * q / 3, xs - q, ybar);
}

void CDrawObject_Chemistry_Iron_Ring_Asbestine_Net::DragBoss(int dx)
{
    m_ptWorkPoints[kBossPoint].rx() = DXClampToInt(qint64(m_ptWorkPoints[kBossPoint].x()) + dx);
}

// Tries its own tag first and leaves the rest to the clamp, whose block holds the knob's fill.
bool CDrawObject_Chemistry_Iron_Ring_Asbestine_Net::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag,
                                                                        quint32 nLength)
{
    if (nTag != DX_TAG_IRON_RING)
        return CDrawObject_Chemistry_Iron_Clamp::OnLoadDeriveProperty(pDevice, nTag, nLength);
    DXReadApparatusBlock(pDevice, nLength, {m_lineAsbestineNet, m_dNetSpace});
    return true;
}

// Writes two blocks: the clamp's own, then the gauze line and spacing in the order the load method
// reads them.
void CDrawObject_Chemistry_Iron_Ring_Asbestine_Net::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Chemistry_Iron_Clamp::OnSaveDeriveProperty(pDevice);
    DXWriteApparatusBlock(pDevice, DX_TAG_IRON_RING, {m_lineAsbestineNet, m_dNetSpace});
}

// A plain clamp as source still hands over its common properties and knob fill, while the gauze
// settings here stay.
void CDrawObject_Chemistry_Iron_Ring_Asbestine_Net::Assign(CDrawObject *pSrc)
{
    CDrawObject_Chemistry_Iron_Clamp::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Iron_Ring_Asbestine_Net *>(pSrc)) {
        m_lineAsbestineNet = p->m_lineAsbestineNet;
        m_dNetSpace = p->m_dNetSpace;
    }
}

// --- test-tube holder ------------------------------------------------------------------------

DXShapePages CDrawObject_Chemistry_Test_Tube_Clamp::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXLinePage("IDS_PROPERTY_EFFECT_LINE", m_lineEffect),
            DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill), DXRotatePage()};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Test_Tube_Clamp)

void CDrawObject_Chemistry_Test_Tube_Clamp::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const DXApparatusFrame f(p);
    const int x3 = f.x0, y3 = f.y3, W = f.W, H = f.H;
    // Measured up from the bottom: handle 3/10, gap 1/10, loop twice 3/10. With H = 100 and the
    // bottom at 100, the handle spans 100 to 70, the loop starts at b = 60, narrows at D2 = 30 and
    // ends at D3 = 0, while t = 24.
    const int hh = 3 * H / 10, b = y3 - hh - H / 10, D2 = b - hh, D3 = D2 - hh, t = D2 - (2 * hh) / 9, g = x3 + W;
    const int X1 = x3 + W / 5 + ((3 * W) / 5 * 2) / 3, X2 = x3 + 2 * (W / 5), Am = ((W / 5) * 3) / 5;
    const int B2 = D2 + ((2 * hh) / 5 * 2) / 3, Hb = D2 + (2 * hh) / 5;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const std::initializer_list<QPoint> handle{QPoint(x3, y3), QPoint(g, y3), QPoint(g, y3 - hh), QPoint(x3, y3 - hh),
                                               QPoint(x3, y3)};
    // 25 points, 3 x 8 + 1, for eight joined curves. Repeated points make a curve straight, so an
    // edit must keep the count and the grouping in threes.
    const std::initializer_list<QPoint> loop{
        QPoint(x3, b),          QPoint(x3, b),          QPoint(g, b),        QPoint(g, b),         QPoint(g, b),
        QPoint(g, D2),          QPoint(g, D2),          QPoint(g, D2),       QPoint(g - W / 5, D2), QPoint(g - W / 5, D2),
        QPoint(g, D3),          QPoint(X1, D3),         QPoint(X1, t),       QPoint(X1, t),        QPoint(X2, t),
        QPoint(X2, t),          QPoint(X2, D3),         QPoint(x3, D3),      QPoint(x3 + W / 5, D2), QPoint(x3 + W / 5, D2),
        QPoint(x3, D2),         QPoint(x3, D2),         QPoint(x3, D2),      QPoint(x3, b),        QPoint(x3, b)};
    // Handle and loop form one path, filled once before any line is drawn over it.
    QPainterPath body = DXPolygonPath(handle);
    body.addPath(DXChainPath(loop));
    DXFillApparatusPath(painter, this, m_propFill, body);
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokePolygon(painter, handle);
    DXStrokeChain(painter, loop);
    DXSelectApparatusPen(painter, this, m_lineEffect);
    DXStrokeChain(painter, {QPoint(g - (2 * W) / 5, t), QPoint(g - W / 4, t), QPoint(g - W / 5, D2), QPoint(g - W / 5, D2),
                            QPoint(g - W / 5, D2), QPoint(g - Am, B2), QPoint(g - Am, Hb), QPoint(g - Am, Hb),
                            QPoint(x3 + Am, Hb), QPoint(x3 + Am, Hb), QPoint(x3 + Am, B2), QPoint(x3 + W / 5, D2),
                            QPoint(x3 + W / 5, D2), QPoint(x3 + W / 5, D2), QPoint(x3 + W / 5 + W / 15, t),
                            QPoint(x3 + 2 * (W / 5), t)});
    // Runs along the handle from a tenth of the width to nine tenths. IsUponLine repeats this line
    // and must follow it if it moves.
    painter.drawLine(QPoint(x3 + W / 10, y3 - hh / 8), QPoint(x3 + W / 10 + (8 * W) / 10, y3 - hh / 8));
}

// The handle's four sides and the line along it; the loop is not tested.
bool CDrawObject_Chemistry_Test_Tube_Clamp::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    QPoint d[4];
    // The comparison is made in unrotated device coordinates, so the upright measures below hold
    // for a turned object too.
    const QPoint q = DXUnrotatedDevicePoints(this, point, d, 4);
    const DXApparatusFrame f(d);
    const int x3 = f.x0, y3 = f.y3, Wd = f.W, Hd = f.H, top = y3 - (3 * Hd) / 10, yl = y3 - (3 * Hd) / 80;
    // Points are read in pairs, one segment each: four sides, then the inner line. The unnamed
    // tolerance argument has no influence.
    return DXNearSegments(q, {QPoint(x3, y3), QPoint(x3 + Wd, y3), QPoint(x3 + Wd, y3), QPoint(x3 + Wd, top),
                              QPoint(x3 + Wd, top), QPoint(x3, top), QPoint(x3, top), QPoint(x3, y3),
                              QPoint(x3 + Wd / 10, yl), QPoint(x3 + Wd / 10 + (8 * Wd) / 10, yl)});
}

bool CDrawObject_Chemistry_Test_Tube_Clamp::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_TUBE_HOLDER)
        return false;
    DXReadApparatusBlock(pDevice, nLength, {m_lineEffect});
    return true;
}

void CDrawObject_Chemistry_Test_Tube_Clamp::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DXWriteApparatusBlock(pDevice, DX_TAG_TUBE_HOLDER, {m_lineEffect});
}

void CDrawObject_Chemistry_Test_Tube_Clamp::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Test_Tube_Clamp *>(pSrc))
        m_lineEffect = p->m_lineEffect;
}

// --- pinch clamp -------------------------------------------------------------------------------

namespace {
// The pinch clamp's three rings: top, lower left, lower right.
void pinchRings(const DXApparatusFrame &f, QRect out[3])
{
    // Each ring is a third of the height. With W = 90 the lower rings are 30 wide and the top one
    // 4/5 of that, 24, centred in the frame.
    const int g = f.W / 3, k = (4 * g) / 5, c = f.H / 3;
    const int left = f.x0 + (f.W - k) / 2;
    out[0] = ring(QPoint(left, f.y0), QPoint(left + k - 1, f.y0 + c - 1));
    // Both lower rings are spanned upwards from the bottom edge, so their corners arrive in
    // reverse order; ring() puts them right.
    out[1] = ring(QPoint(f.x0, f.y3), QPoint(f.x0 + g - 1, f.y3 - c - 1));
    out[2] = ring(QPoint(f.x1, f.y3), QPoint(f.x1 - g - 1, f.y3 - c - 1));
}
} // namespace

void CDrawObject_Chemistry_Rubber_Tube_Clamp::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const DXApparatusFrame f(p);
    // L and M divide the third of the height left between the rings: H = 180 leaves 60, giving L =
    // 5 and M = 10.
    const int W = f.W, H = f.H, c = H / 3, L = (H - 2 * c) / 12, M = (H - 2 * c) / 6;
    painter.setRenderHint(QPainter::Antialiasing, true);
    QRect rings[3];
    pinchRings(f, rings);
    for (const QRect &r : rings) {
        QPainterPath path;
        path.addEllipse(r);
        DXFillApparatusPath(painter, this, m_propFill, path);
    }
    DXSelectApparatusPen(painter, this, m_propLine);
    for (const QRect &r : rings)
        painter.drawEllipse(r);
    // xa and xb lie a sixth of the width in, the middle of the lower rings, so the wire meets
    // these rings at their tops.
    const int xa = f.x0 + W / 6, xb = f.x1 - W / 6, xm = f.x0 + W / 2, yl = f.y3 - c, ym = yl - M, yt = f.y0 + c;
    // 19 points, 3 x 6 + 1: up from the left ring, along to the middle, up to the top ring, back
    // down the same stem, along to the right and down. Retracing the stem keeps the wire one
    // unbroken chain.
    DXStrokeChain(painter, {QPoint(xa, yl), QPoint(xa, yl - L), QPoint(xa + L, ym), QPoint(xa + M, ym),
                            QPoint(xa + M, ym), QPoint(xm, ym), QPoint(xm, ym), QPoint(xm, ym), QPoint(xm, yt),
                            QPoint(xm, yt), QPoint(xm, yt), QPoint(xm, ym), QPoint(xm, ym), QPoint(xm, ym),
                            QPoint(xb - M, ym), QPoint(xb - M, ym), QPoint(xb - L, ym), QPoint(xb, yl - L), QPoint(xb, yl)});
}

// The three rings; the wire is not tested.
bool CDrawObject_Chemistry_Rubber_Tube_Clamp::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    QPoint d[4];
    const QPoint q = DXUnrotatedDevicePoints(this, point, d, 4);
    QRect rings[3];
    pinchRings(DXApparatusFrame(d), rings);
    // The limit of 5 is fixed here, and the tolerance argument is not used. Taking the rings from
    // pinchRings keeps this test in step with the drawing.
    for (const QRect &r : rings)
        if (CalculatePointToEllipse(q, QRect(r.topLeft(), r.bottomRight())) < 5)
            return true;
    return false;
}
