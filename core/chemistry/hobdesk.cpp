/*
 * Turns eight points, the frame's corners 0 to 3 and the handles 4 to 7, into an iron stand that
 * can be drawn, picked, reshaped and stored. Drawing and line picking both build a StandOutline
 * from device points, so they agree on where the edges are, while PtInRegion makes do with two
 * rectangles. A drag changes m_ptWorkPoints alone: ChangingSize deals with the stand's own handles
 * and hands the corners to ResizeFrame, which relies on its caller's check of the point count. The
 * contour line and the two fills are shared by drawing, the property pages and the saved block.
 */
#include "chemistry/hobdesk.h"

#include "chemistry/apparatusparts.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// The stand's outlines for its points (device pixels, unrotated): the rod
// with its foot flange, the base's top and the slab with its arch.
struct StandOutline
{
    QPoint rod[9];
    QPoint top[4];
    QPoint slab[8];
    explicit StandOutline(const QPoint *p)
    {
        const DXApparatusFrame f(p);
        auto clamp = [](int v) { return std::clamp(v, -DXApparatusFrame::kWidest, DXApparatusFrame::kWidest); };
        const int x0 = f.x0, x1 = f.x1, y3 = f.y3, W = f.W;
        const int x5 = clamp(p[5].x()), y5 = clamp(p[5].y()), x6 = clamp(p[6].x()), y4 = clamp(p[4].y());
        // g is half the rod's thickness, d its length and v the base's height; the absolute values
        // keep them positive when a handle has crossed its partner. With d = 600 the foot flange
        // starts at y5 + 590 and is 10 high, and with g = 4 it reaches 6 to either side of the
        // axis.
        const int g = std::abs(x6 - x5), d = std::abs(y4 - y5), l = y5 + 59 * d / 60, v = std::abs(y4 - y3);
        const int yA = y4 + 4 * v / 19, c = W / 36;
        // The last two points run back along the flange's upper edge, so that edge is drawn across
        // the rod's foot too; closing the polygon then gives the rod's left side.
        const QPoint r[9] = {QPoint(x5 - g, y5),         QPoint(x5 + g, y5),         QPoint(x5 + g, l),
                             QPoint(x5 + g + g / 2, l),  QPoint(x5 + g + g / 2, y5 + d), QPoint(x5 - g - g / 2, y5 + d),
                             QPoint(x5 - g - g / 2, l),  QPoint(x5 + g, l),          QPoint(x5 - g, l)};
        const QPoint t[4] = {QPoint(x0 + W / 27 + c, y4), QPoint(x1 - W / 27 - c, y4), QPoint(x1 - W / 27, yA),
                             QPoint(x0 + W / 27, yA)};
        // With v = 76 the arch is 27 high. Its opening starts W / 4 from either end at the bottom
        // and c further in at the top, so its sides lean inwards.
        const int arch = y3 - 27 * v / 76;
        const QPoint s[8] = {QPoint(x0, yA),     QPoint(x1, yA),           QPoint(x1, y3),              QPoint(x1 - W / 4, y3),
                             QPoint(x1 - W / 4 - c, arch), QPoint(x0 + c + W / 4, arch), QPoint(x0 + W / 4, y3), QPoint(x0, y3)};
        std::copy(r, r + 9, rod);
        std::copy(t, t + 4, top);
        std::copy(s, s + 8, slab);
    }
};

QPainterPath polygonPath(const QPoint *p, int n)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QPolygon(QVector<QPoint>(p, p + n))));
    path.closeSubpath();
    return path;
}

} // namespace

CDrawObject_Chemistry_Hob_Desk::CDrawObject_Chemistry_Hob_Desk(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(std::max<unsigned short>(n, kStandPoints), width, height),
      m_fillIronBar(DXSolidFill(0xffffffff)), m_fillIronBase(DXSolidFill(0xffffffff))
{
    m_nConstructPointCount = m_nPointCount;
    // A frame of 100 by 200 gets its base's top at 180, the rod's axis at x = 20 and the thickness
    // handle at x = 22, which makes the rod 4 wide.
    const int w = int(width), h = int(height), y4 = h - h / 10;
    m_ptPoints[4] = QPoint(w / 2, y4);
    m_ptPoints[5] = QPoint(w / 5, 0);
    // Only the x of point 6 shapes the stand. Its height, and point 7 as a whole, merely say where
    // the handles can be grabbed.
    m_ptPoints[6] = QPoint(w / 5 + w / 50, y4 / 3);
    m_ptPoints[7] = QPoint(w / 5, y4 / 2);
}

void CDrawObject_Chemistry_Hob_Desk::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < kStandPoints)
        return;
    const StandOutline o(p);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const struct
    {
        const QPoint *points;
        int n;
        tagPropertyFill *fill;
    } parts[3] = {{o.rod, 9, &m_fillIronBar}, {o.top, 4, &m_fillIronBase}, {o.slab, 8, &m_fillIronBase}};
    // A part the view does not show is left out.
    DXSelectApparatusPen(painter, this, m_propLine);
    bool shows[3];
    for (int i = 0; i < 3; ++i)
        shows[i] = DXApparatusPartShows(painter, parts[i].points, parts[i].n);
    for (int i = 0; i < 3; ++i) {
        if (!shows[i])
            continue;
        DXFillApparatusPath(painter, this, *parts[i].fill, polygonPath(parts[i].points, parts[i].n));
        // Chosen again after each fill, so that the outline does not depend on the pen the fill
        // leaves behind.
        DXSelectApparatusPen(painter, this, m_propLine);
        DXDrawShownPolygon(painter, parts[i].points, parts[i].n);
    }
    // The outlines once more over the fills that came after them.
    for (int i = 0; i < 3; ++i)
        if (shows[i])
            DXDrawShownPolygon(painter, parts[i].points, parts[i].n);
}

bool CDrawObject_Chemistry_Hob_Desk::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < kStandPoints)
        return false;
    QPoint d[kStandPoints];
    // The point is turned back instead of turning the stand, so the outline can be built upright
    // as in DrawNormal.
    const QPoint at = DXUnrotatedDevicePoints(this, point, d, kStandPoints);
    const StandOutline o(d);
    // Each outline's edges without its closing one.
    for (const auto &part : {std::make_pair(o.rod, 9), std::make_pair(o.top, 4), std::make_pair(o.slab, 8)})
        for (int i = 0; i + 1 < part.second; ++i)
            if (DXNearSegments(at, {part.first[i], part.first[i + 1]}))
                return true;
    return false;
}

bool CDrawObject_Chemistry_Hob_Desk::PtInRegion(QPoint point)
{
    if (m_nPointCount < kStandPoints)
        return false;
    QPoint d[kStandPoints];
    const QPoint at = DXUnrotatedDevicePoints(this, point, d, kStandPoints);
    // The base counts as a full rectangle, so a click in the opening of the arch also hits the
    // stand.
    QPoint base[4] = {QPoint(d[0].x(), d[4].y()), QPoint(d[1].x(), d[4].y()), d[2], d[3]};
    // The thickness handle mirrored at the rod's axis: 100 and 104 give 96. Doubling in 64 bits
    // keeps far-off coordinates from overflowing.
    const int left = DXClampToInt(2 * qint64(d[5].x()) - d[6].x());
    QPoint rod[4] = {QPoint(left, d[5].y()), QPoint(d[6].x(), d[5].y()), QPoint(d[6].x(), d[3].y()), QPoint(left, d[3].y())};
    return PtInPloygonExtra(at, base, 4) || PtInPloygonExtra(at, rod, 4);
}

QRect CDrawObject_Chemistry_Hob_Desk::GetViewValidRect()
{
    const QRect r = GetRect();
    if (m_nPointCount < kStandPoints)
        return r;
    // Widened to cover the foot flange where it leaves the frame.
    const qint64 xc = qint64(r.left()) + m_ptPoints[5].x();
    // One and a half times the rod's half thickness, the same reach as the flange in StandOutline.
    const qint64 f = 3 * std::llabs(qint64(m_ptPoints[6].x()) - m_ptPoints[5].x()) / 2;
    const qint64 left = std::min<qint64>(r.left(), xc - f);
    // An overhang on the left is added on the right as well. With a frame from 0 to 100, the axis
    // at 10 and f = 30, the result runs from -20 to 120.
    const qint64 right = std::max<qint64>(r.right() + std::max<qint64>(0, r.left() - (xc - f)), xc + f);
    return QRect(QPoint(DXClampToInt(left), r.top()), QPoint(DXClampToInt(right), r.bottom()));
}

void CDrawObject_Chemistry_Hob_Desk::ChangingSize(int dx, int dy)
{
    if (m_nPointCount < kStandPoints)
        return;
    QPoint *w = m_ptWorkPoints;
    switch (m_nDragType) {
    case 4: {
        // The base is at most half the frame high.
        const qint64 y = qint64(w[4].y()) + dy;
        // In a frame from 0 to 200 the handle stays between 100 and 200; at 200 the base has no
        // height left.
        w[4].ry() = DXClampToInt(std::max<qint64>(std::min<qint64>(y, w[3].y()), (qint64(w[3].y()) + w[0].y()) / 2));
        break;
    }
    case 5: {
        // The rod stays at least as long as the base is high; the frame's
        // top follows its top.
        const qint64 y = std::min<qint64>(qint64(w[5].y()) + dy, 2 * qint64(w[4].y()) - w[3].y());
        w[5].ry() = DXClampToInt(y);
        w[0].ry() = w[1].ry() = w[5].y();
        // The two lower handles are spread anew over the changed height: with the top at 40 and
        // the bottom at 220 they go to 130 and 100.
        w[6].ry() = DXClampToInt((qint64(w[3].y()) + w[5].y()) / 2);
        w[7].ry() = DXClampToInt((qint64(w[3].y()) + 2 * qint64(w[5].y())) / 3);
        break;
    }
    case 6: w[6].rx() = DXClampToInt(qint64(w[6].x()) + dx); break;
    case 7:
        // All three move together, which keeps the thickness. Nothing holds the rod inside the
        // frame, hence the widening in GetViewValidRect.
        for (int i : {5, 6, 7})
            w[i].rx() = DXClampToInt(qint64(w[i].x()) + dx);
        break;
    case 0:
    case 1:
    case 2:
    case 3: ResizeFrame(dx, dy); break;
    default: break;
    }
}

void CDrawObject_Chemistry_Hob_Desk::ResizeFrame(int dx, int dy)
{
    QPoint *w = m_ptWorkPoints;
    const int k = m_nDragType;
    // The old sizes have to be read before the base class moves the corners, since all shares are
    // worked out from them.
    const qint64 e = std::llabs(qint64(w[3].y()) - w[4].y()), H = qint64(w[3].y()) - w[0].y();
    const qint64 Wold = qint64(w[1].x()) - w[0].x();
    const qint64 oldY5 = w[5].y();
    qint64 offsets[3];
    for (int i = 0; i < 3; ++i)
        offsets[i] = std::llabs(qint64(w[5 + i].x()) - w[0].x());
    CDrawObject_Basic_PureRect::ChangingSize(dx, dy);
    // The base keeps its share of the height, the rod its share of the
    // width and its thickness.
    w[4].rx() = DXClampToInt(qint64(w[4].x()) + dx / 2);
    const qint64 shift = H != 0 ? e * dy / H : 0;
    const qint64 y3 = w[3].y(), y0 = w[0].y();
    // Dragging a top corner up gives a negative dy, a bottom corner down a positive one, so the
    // sign differs. With e = 20, H = 200 and 50 added at either end, the base becomes 25 high.
    w[4].ry() = DXClampToInt(k <= 1 ? y3 - e + shift : y3 - e - shift);
    w[5].ry() = w[0].y();
    const qint64 q = std::llabs(qint64(w[4].y()) - oldY5);
    w[6].ry() = DXClampToInt(y0 + q / 3);
    w[7].ry() = DXClampToInt(y0 + q / 2);
    const qint64 A = Wold != 0 ? dx * offsets[0] / Wold : 0;
    const bool left = k == 0 || k == 3;
    // The same A is added to all three offsets, so the axis scales but the thickness does not:
    // widening 100 by 50 at the right turns offsets 20 and 22 into 30 and 32.
    for (int i = 0; i < 3; ++i)
        w[5 + i].rx() = DXClampToInt(qint64(w[0].x()) + offsets[i] + (left ? -A : A));
}

DXShapePages CDrawObject_Chemistry_Hob_Desk::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXFillPage("IDS_PROPERTY_IRONBAR", m_fillIronBar),
            DXFillPage("IDS_PROPERTY_IRONBASE", m_fillIronBase)};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Hob_Desk)

bool CDrawObject_Chemistry_Hob_Desk::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_IRON_STAND)
        return false;
    // The block's copy of the contour line is the one that counts.
    DXReadApparatusBlock(pDevice, nLength, {m_propLine, m_fillIronBar, m_fillIronBase});
    return true;
}

void CDrawObject_Chemistry_Hob_Desk::OnSaveDeriveProperty(QIODevice *pDevice)
{
    // The order of this list is the file layout and has to match the one in OnLoadDeriveProperty.
    DXWriteApparatusBlock(pDevice, DX_TAG_IRON_STAND, {m_propLine, m_fillIronBar, m_fillIronBase});
}

void CDrawObject_Chemistry_Hob_Desk::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Hob_Desk *>(pSrc)) {
        m_fillIronBar = p->m_fillIronBar;
        m_fillIronBase = p->m_fillIronBase;
    }
}
