/*
 * Draws three pieces of glassware and, for the two laid out in a four-point frame, handles
 * property pages, the saved block and copying. Drawing turns the device points into integer
 * measures, fills the glass, strokes the outlines and adds the optional stopper after them, so
 * later steps cover earlier ones. The bent tube's drawing and hit test share one set of measures
 * and must go on doing so. In both framed shapes a new saved field has to be added to the load,
 * save and Assign methods together.
 */
#include "chemistry/dryingtube.h"

#include "chemistry/apparatuscatalogue.h"
#include "chemistry/apparatusparts.h"
#include "foundation/dxpainter.h"
#include "foundation/geometryhelpers.h"
#include "subjectpages/glasswarepages.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

constexpr quint32 kGray = 0xffa0a0a4;
constexpr quint32 kWhite = 0xffffffff;

// In the expressions p is the property page and f the figure: the first fills the page, the second
// takes it back. A flag counts as set when it is not zero and comes back as 0 or 1, so a stored 7
// turns into 1.
DX_OWN_PAGE(DryTubeParts, CDrawObject_Chemistry_Drying_Tube, CPropertyDryTubeDefine,
            (p->m_bPlug = f->m_bPlug != 0, p->m_bDesiccant = f->m_bStuff != 0),
            (f->m_bPlug = p->m_bPlug ? 1 : 0, f->m_bStuff = p->m_bDesiccant ? 1 : 0))
DX_OWN_PAGE(NozzlePlug, CDrawObject_Chemistry_Acuti_Tube2, CPropertyPlug, p->m_bPlug = f->m_bPlug != 0,
            f->m_bPlug = p->m_bPlug ? 1 : 0)

QPainterPath cubic(QPoint a, QPoint c1, QPoint c2, QPoint e)
{
    QPainterPath path;
    DxQtCorrect_Path_AddBezier(path, a, c1, c2, e);
    return path;
}

} // namespace

// --- drying tube ---------------------------------------------------------------------

CDrawObject_Chemistry_Drying_Tube::CDrawObject_Chemistry_Drying_Tube(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height), m_fillPlug(DXSolidFill(kGray))
{
    m_fillStuff.m_nKind = 3;
    m_fillStuff.m_nPattern = Qt::DiagCrossPattern; // what the brush draws and keeps a later pattern as
    m_fillStuff.m_nColor = 0xff000000;
    m_fillStuff.m_nBkColor = kWhite;
}

double CDrawObject_Chemistry_Drying_Tube::GetMaxWidthHeightRatio() { return DXApparatusMaxRatio(GetClass()); }

// Takes its sizes from the width W in parts of 245, so the bulb keeps its shape whatever the
// frame's height; only the outlet stretches, down to y3. With W = 245 the levels below y0 are 49
// for the rim's top, 62 for its foot, 127 for the collar's end, 235 for the bulb's widest line and
// 330 for its foot. The outlet gets what the frame has beyond that.
void CDrawObject_Chemistry_Drying_Tube::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const DXApparatusFrame g(p);
    const int x0 = g.x0, y0 = g.y0, x1 = g.x1, y3 = g.y3, W = g.W;
    const int w5 = W / 5, a13 = 13 * W / 245, a47 = 47 * W / 245, a55 = 55 * W / 245, a65 = 65 * W / 245;
    const int a88 = 88 * W / 245, a95 = 95 * W / 245, a108 = 108 * W / 245, a156 = 156 * W / 245;
    // The margins beside the neck, one rounded down and one up, so that with the neck they add up
    // to W: 245 - 156 leaves 89, split into 44 and 45.
    const int hx = (W - a156) / 2, hx2 = (W - a156 + 1) / 2;
    const int xB = x0 + hx, xC = x0 + a156 + hx;
    const int yA = y0 + w5, yB = yA + a13, yC = yB + a65, yD = yC + a108, yE = yD + a95;
    const int xs = x0 + (W - a47) / 2;
    // Each arc is a start, two controls and an end. They run down the left side and up the right:
    // ls ends where lb starts, and rb ends where rs starts. The desiccant's path needs this order
    // to join them without a gap.
    const QPoint ls[4] = {QPoint(x0 + a55, yC), QPoint(x0 + a55 - a55 / 14, yC), QPoint(x0, yC + a108 / 7), QPoint(x0, yD)};
    const QPoint lb[4] = {QPoint(x0, yD), QPoint(x0, yD + 11 * a95 / 14), QPoint(x0 + 13 * a88 / 14, yE), QPoint(x0 + a88, yE)};
    const QPoint rb[4] = {QPoint(x1 - a88, yE), QPoint(x1 - 13 * a88 / 14, yE), QPoint(x1, yD + 11 * a95 / 14), QPoint(x1, yD)};
    const QPoint rs[4] = {QPoint(x1, yD), QPoint(x1, yC + a108 / 7), QPoint(x1 - a55 + a55 / 14, yC), QPoint(x1 - a55, yC)};
    // A start followed by triples of two controls and an end. Corners are repeated where a side is
    // straight, since a cubic whose controls lie on its ends is a straight line; points added
    // later must keep the triples whole.
    const std::initializer_list<QPoint> rim{
        QPoint(xB, yA), QPoint(xB, yA), QPoint(xC, yA), QPoint(xC, yA), QPoint(xC + a13 / 2, yA), QPoint(xC + a13 / 2, yB),
        QPoint(xC, yB), QPoint(xC, yB), QPoint(xC, yB), QPoint(xC, yB), QPoint(xB, yB),           QPoint(xB, yB),
        QPoint(xB, yB), QPoint(xB - a13 / 2, yB), QPoint(xB, yA), QPoint(xB, yA)};
    const std::initializer_list<QPoint> collar{QPoint(x0 + a55, yC), QPoint(xB, yB), QPoint(x1 - hx, yB), QPoint(x1 - a55, yC)};
    const std::initializer_list<QPoint> outlet{QPoint(x0 + a88, yE), QPoint(xs, y3), QPoint(xs + a47, y3), QPoint(x1 - a88, yE)};

    painter.setRenderHint(QPainter::Antialiasing, true);
    // 1. The glass: collar, outlet and the four arcs, each closed by its
    // chord; then the rim.
    QPainterPath ground = DXPolygonPath(collar);
    ground.addPath(DXPolygonPath(outlet));
    for (const QPoint *arc : {ls, lb, rb, rs}) {
        QPainterPath a = cubic(arc[0], arc[1], arc[2], arc[3]);
        a.closeSubpath();
        ground.addPath(a);
    }
    DXFillApparatusPath(painter, this, m_propFill, ground);
    DXFillApparatusPath(painter, this, m_propFill, DXChainPath(rim));
    // 2. The desiccant fills the bulb below the collar.
    if (m_bStuff) {
        // Goes down ls and lb, straight across the foot, and up rb and rs; closing the path gives
        // the flat top at yC. It is painted before the outline, which would otherwise lose the
        // inner half of its stroke.
        QPainterPath stuff;
        stuff.moveTo(ls[0]);
        stuff.cubicTo(ls[1], ls[2], ls[3]);
        stuff.cubicTo(lb[1], lb[2], lb[3]);
        stuff.lineTo(rb[0]);
        stuff.cubicTo(rb[1], rb[2], rb[3]);
        stuff.cubicTo(rs[1], rs[2], rs[3]);
        stuff.closeSubpath();
        DXFillApparatusPath(painter, this, m_fillStuff, stuff);
    }
    // 3. The outline.
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokeChain(painter, rim);
    painter.drawLine(ls[0], QPoint(xB, yB));
    painter.drawLine(rs[3], QPoint(x1 - hx2, yB));
    for (const QPoint *arc : {ls, rs, lb, rb})
        DxQtCorrect_Painter_DrawBeziers(painter, arc, 4);
    DXDrawShownPolyline(painter, outlet.begin(), int(outlet.size()));
    // 4. The stopper above the rim and inside the collar; its sides go on
    // with the collar's slope (left out on a frame too narrow to have one).
    if (m_bPlug) {
        // m1 carries the collar's slope on over the height w5, and m3 is a third of the collar's
        // shift for a third of its height. With W = 245 each side of the collar moves by 11 over
        // 65, so the upper part widens by 49 * 11 / 65 = 8 a side and the lower narrows by 3 over
        // 21. Below W = 4, a65 is 0 and must not be divided by.
        const int m1 = a65 != 0 ? w5 * (a55 - hx) / a65 : 0, m3 = (a55 - hx) / 3;
        const std::initializer_list<QPoint> upper{QPoint(xB, yA), QPoint(xB - m1, y0), QPoint(x1 - hx + m1, y0),
                                                  QPoint(x1 - hx, yA), QPoint(xB, yA)};
        const std::initializer_list<QPoint> lower{QPoint(xB, yB), QPoint(xB + m3, yB + a65 / 3),
                                                  QPoint(x1 - hx2 - m3, yB + a65 / 3), QPoint(x1 - hx2, yB),
                                                  QPoint(xB, yB)};
        QPainterPath plug = DXPolygonPath(upper);
        plug.addPath(DXPolygonPath(lower));
        DXFillApparatusPath(painter, this, m_fillPlug, plug);
        DXSelectApparatusPen(painter, this, m_propLine);
        DXStrokePolygon(painter, upper);
        DXStrokePolygon(painter, lower);
    }
}

DXShapePages CDrawObject_Chemistry_Drying_Tube::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXLinePage("IDS_PROPERTY_EFFECT_LINE", m_lineEffect),
            DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill),   DXRotatePage(),
            DXFillPage("IDS_PROPERTY_PLUG", m_fillPlug),         DXFillPage("IDS_PROPERTY_STUFF", m_fillStuff),
            DryTubePartsPage("IDS_PROPERTY_USER_DEFINE")};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Drying_Tube)

bool CDrawObject_Chemistry_Drying_Tube::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_DRYING_TUBE)
        return false;
    // The order of this list is the layout of the block and has to match OnSaveDeriveProperty:
    // swapping two entries here alone would read one fill into the other.
    DXReadApparatusBlock(pDevice, nLength, {m_lineEffect, m_fillPlug, m_fillStuff, m_bPlug, m_bStuff});
    return true;
}

void CDrawObject_Chemistry_Drying_Tube::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DXWriteApparatusBlock(pDevice, DX_TAG_DRYING_TUBE, {m_lineEffect, m_fillPlug, m_fillStuff, m_bPlug, m_bStuff});
}

void CDrawObject_Chemistry_Drying_Tube::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    // A source of another class makes the cast null: it passes on what the base copies, and the
    // tube's own fields stay as they were.
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Drying_Tube *>(pSrc)) {
        m_lineEffect = p->m_lineEffect;
        m_fillPlug = p->m_fillPlug;
        m_bPlug = p->m_bPlug;
        m_fillStuff = p->m_fillStuff;
        m_bStuff = p->m_bStuff;
    }
}

// --- straight nozzle tube ------------------------------------------------------------

void CDrawObject_Chemistry_Acuti_Tube1::DrawNormal(QPainter &painter, QPoint *p)
{
    int len = 0, t = 0;
    if (!Measures(p, len, t))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    DxQtCorrect_UseRotateTransformDrawMode(painter, p, 0);
    // Full thickness up to tl before point 1, then a curve down to a
    // nozzle a fifth as wide.
    const int tl = std::min(2 * t, len), h = t / 2, f = t / 10, n = len - tl;
    // With t = 20 and len = 100 the body reaches 10 to either side of the axis up to n = 60, then
    // narrows over tl = 40 to 2 on either side. A tube shorter than twice its thickness has tl =
    // len and n = 0, so it tapers from its very start.
    const std::initializer_list<QPoint> tube{
        QPoint(0, -h),  QPoint(0, -h),  QPoint(n, -h),           QPoint(n, -h),  QPoint(n, -h),
        QPoint(len - tl / 3, -f),       QPoint(len, -f),         QPoint(len, -f), QPoint(len, f),
        QPoint(len, f), QPoint(len - tl / 3, f), QPoint(n, h),   QPoint(n, h),   QPoint(n, h),
        QPoint(0, h),   QPoint(0, h),   QPoint(0, h),            QPoint(0, -h),  QPoint(0, -h)};
    DXFillApparatusPath(painter, this, m_propFill, DXChainPath(tube));
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokeChain(painter, tube);
    painter.restore();
}

// --- bent nozzle tube ----------------------------------------------------------------

namespace {

// The bent nozzle tube's measures for a frame (device pixels).
struct NozzleMeasures : DXApparatusFrame
{
    // The flange lies between xA and xB, the collar between xB and xC, both bounded by yT and yM
    // at the collar. L2 is the run from the collar to the right edge, c the nozzle's width, L3 the
    // run to the nozzle's inner side, V the drop from yT to yN where the nozzle's end begins, and
    // xI the middle of the collar.
    int xA, xB, xC, yT, yM, L2, c, L3, V, yN, xI;
    explicit NozzleMeasures(const QPoint *p) : DXApparatusFrame(p)
    {
        // The first seventh of the width is kept for the outer stopper block, so the glass does
        // not move when the stopper is shown or hidden. For W = 980 the flange starts 140 in and
        // is 42 wide, the collar is 120 wide, and L2 = 840 - 42 - 120 = 678.
        xA = x1 - 6 * W / 7;
        xB = xA + 6 * W / 140;
        xC = xB + 6 * W / 49;
        yT = y0 + H / 17;
        yM = yT + 37 * H / 85;
        L2 = (6 * W / 7 - 6 * W / 140) - 6 * W / 49;
        c = 6 * W / 161;
        L3 = L2 - c;
        V = (H - H / 17) - H / 18;
        yN = y3 - H / 18;
        xI = xB + 6 * W / 98;
    }
};

} // namespace

CDrawObject_Chemistry_Acuti_Tube2::CDrawObject_Chemistry_Acuti_Tube2(unsigned short n, long width, long height)
    : CDrawObject_Basic_RectShapeObject(n, width, height), m_fillPlug(DXSolidFill(kWhite))
{
}

void CDrawObject_Chemistry_Acuti_Tube2::DrawNormal(QPainter &painter, QPoint *p)
{
    if (!p || m_nPointCount < 4)
        return;
    const NozzleMeasures g(p);
    const int x0 = g.x0, y0 = g.y0, x1 = g.x1, y3 = g.y3, W = g.W, H = g.H;
    const int xA = g.xA, xB = g.xB, xC = g.xC, yT = g.yT, yM = g.yM, c = g.c, V = g.V, yN = g.yN;
    const std::initializer_list<QPoint> collar{QPoint(xB, yT), QPoint(xC, yT), QPoint(xC, yM), QPoint(xB, yM), QPoint(xB, yT)};
    const std::initializer_list<QPoint> flange{QPoint(xA, y0), QPoint(xA, yM + H / 17), QPoint(xB, yM), QPoint(xB, yT),
                                               QPoint(xA, y0)};
    // The outer curve runs right and bends down to the right edge, the
    // nozzle's end is curved, the inner curve comes back to the collar.
    const std::initializer_list<QPoint> tube{
        QPoint(xC, yT),      QPoint(xC + 8 * g.L2 / 9, yT),
        QPoint(x1, yN - 2 * V / 5),                        QPoint(x1, yN),
        QPoint(x1, y3),      QPoint(x1 - c, y3),           QPoint(x1 - c, yN),
        QPoint(x1 - c - g.L3 / 9, yN - 9 * (V - 37 * H / 85) / 10),
        QPoint(xC + 6 * g.L3 / 9, yM),                     QPoint(xC, yM)};
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath ground = DXPolygonPath(collar);
    ground.addPath(DXPolygonPath(flange));
    ground.addPath(DXChainPath(tube));
    DXFillApparatusPath(painter, this, m_propFill, ground);
    DXSelectApparatusPen(painter, this, m_propLine);
    DXStrokePolygon(painter, flange);
    DXStrokeChain(painter, tube);
    // The collar needs only these two strokes: its edge at xB is drawn with the flange, and at xC
    // there is no line, so that it opens into the tube.
    painter.drawLine(xB, yT, xC, yT);
    painter.drawLine(xB, yM, xC, yM);
    if (m_bPlug) {
        const std::initializer_list<QPoint> outer{QPoint(x0, yT), QPoint(xA, yT), QPoint(xA, yM), QPoint(x0, yM), QPoint(x0, yT)};
        const std::initializer_list<QPoint> inner{QPoint(xB, yT), QPoint(g.xI, yT), QPoint(g.xI, yM), QPoint(xB, yM),
                                                  QPoint(xB, yT)};
        QPainterPath plug = DXPolygonPath(outer);
        plug.addPath(DXPolygonPath(inner));
        DXFillApparatusPath(painter, this, m_fillPlug, plug);
        DXSelectApparatusPen(painter, this, m_propLine);
        DXStrokePolygon(painter, outer);
        DXStrokePolygon(painter, inner);
    }
    // The effect line stands seven tenths of the way across the flange and covers eight tenths of
    // the collar's height, starting a tenth below yT. For W = 980 and H = 1530 that is 29 right of
    // xA, from 66 to 598 below yT.
    if (!m_bDrawDragShape) {
        DXSelectApparatusPen(painter, this, m_lineEffect);
        const int x = x1 - 6 * W / 7 + 7 * (6 * W / 140) / 10, y = y0 + H / 17 + 37 * H / 850;
        painter.drawLine(x, y, x, y + 8 * (37 * H / 85) / 10);
    }
}

// Nearness is judged by DXNearSegments, not by the tolerance passed in. The points go in pairs,
// one segment to a pair: two for the collar and four around each stopper block.
bool CDrawObject_Chemistry_Acuti_Tube2::IsUponLine(QPoint point, double)
{
    if (m_nPointCount < 4)
        return false;
    // Measured in the frame unturned, like the drawing.
    QPoint d[4];
    // The point is turned back along with the frame's corners, so NozzleMeasures gives the same
    // places here as in DrawNormal.
    const QPoint at = DXUnrotatedDevicePoints(this, point, d, 4);
    const NozzleMeasures g(d);
    // The collar's edges and both stopper blocks, shown or not.
    return DXNearSegments(at, {QPoint(g.xB, g.yT), QPoint(g.xC, g.yT), QPoint(g.xB, g.yM), QPoint(g.xC, g.yM),
                               QPoint(g.x0, g.yT), QPoint(g.xA, g.yT), QPoint(g.xA, g.yT), QPoint(g.xA, g.yM),
                               QPoint(g.xA, g.yM), QPoint(g.x0, g.yM), QPoint(g.x0, g.yM), QPoint(g.x0, g.yT),
                               QPoint(g.xB, g.yT), QPoint(g.xI, g.yT), QPoint(g.xI, g.yT), QPoint(g.xI, g.yM),
                               QPoint(g.xI, g.yM), QPoint(g.xB, g.yM), QPoint(g.xB, g.yM), QPoint(g.xB, g.yT)});
}

DXShapePages CDrawObject_Chemistry_Acuti_Tube2::Pages()
{
    return {DXLinePage("IDS_PROPERTY_CONTOUR_LINE", m_propLine), DXLinePage("IDS_PROPERTY_EFFECT_LINE", m_lineEffect),
            DXFillPage("IDS_PROPERTY_BACKGROUND", m_propFill),   DXRotatePage(),
            NozzlePlugPage("IDS_PROPERTY_USER_DEFINE"),          DXFillPage("IDS_PROPERTY_PLUG", m_fillPlug)};
}

DX_SHAPE_PAGES(CDrawObject_Chemistry_Acuti_Tube2)

bool CDrawObject_Chemistry_Acuti_Tube2::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_NOZZLE_TUBE)
        return false;
    // Same order as in OnSaveDeriveProperty, which has to change with it.
    DXReadApparatusBlock(pDevice, nLength, {m_lineEffect, m_fillPlug, m_bPlug});
    return true;
}

void CDrawObject_Chemistry_Acuti_Tube2::OnSaveDeriveProperty(QIODevice *pDevice)
{
    DXWriteApparatusBlock(pDevice, DX_TAG_NOZZLE_TUBE, {m_lineEffect, m_fillPlug, m_bPlug});
}

void CDrawObject_Chemistry_Acuti_Tube2::Assign(CDrawObject *pSrc)
{
    CGeometryObject::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Acuti_Tube2 *>(pSrc)) {
        m_lineEffect = p->m_lineEffect;
        m_fillPlug = p->m_fillPlug;
        m_bPlug = p->m_bPlug;
    }
}
