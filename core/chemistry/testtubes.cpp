/*
 * Draws three vessels, the test tube, its side-arm variant and the pipette, by deriving each
 * coordinate from the four corner points of a frame in integer steps. Outline, fill region and
 * highlight compute their positions separately, so a changed proportion has to be changed in each
 * of them. Every vessel extends what its base class copies, loads and saves: its own tag is
 * handled here and other tags are passed up, while saving writes the base's blocks first. The
 * property pages work by index, so the order in which pages are added must match the index tested
 * when they are shown and taken back.
 */
#include "chemistry/testtubes.h"

#include "foundation/dxpainter.h"
#include "properties/propertyfill.h"
#include "subjectpages/glasswarepages.h"
#include "foundation/filetag.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

constexpr quint32 kGray = 0xffa0a0a4;
constexpr quint32 kRed = 0xffff0000;

tagPropertyFill solid(quint32 colour)
{
    tagPropertyFill fill;
    fill.m_nColor = colour;
    fill.m_nKind = 1;
    return fill;
}

} // namespace

// --- stopper ----------------------------------------------------------------------------

tagVesselPlug::tagVesselPlug(quint8 shown) : fill(solid(kGray)), byShown(shown) {}

// The fill goes first and the switch byte after it; Read depends on that order.
void tagVesselPlug::Write(QIODevice *pDevice, quint16 nTag) const
{
    CSaveFileBlockTag block;
    block.Begin(pDevice, nTag, 0);
    fill.Write(pDevice);
    DxWrite<quint8>(pDevice, byShown);
    block.End();
}

void tagVesselPlug::Read(QIODevice *pDevice, quint32 nLength)
{
    // The end is worked out before anything is read, because the position moves on with each read.
    // It bounds the fill and also tells whether a switch byte follows. A block that ends right
    // after the fill leaves byShown as it was.
    const qint64 nEnd = pDevice->pos() + nLength;
    quint8 v = 0;
    if (fill.Read(pDevice, nEnd) && pDevice->pos() < nEnd && DxRead(pDevice, v))
        byShown = v;
}

// Page 0 carries the stopper's switch and page 1 its fill, the indexes that Show and Take test. A
// caller may pass pFirst to put its own sheet in place of page 0, which leaves the fill at index
// 1.
void tagVesselPlug::AddPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles, CObjectPropertySheet *pFirst)
{
    pages.append(pFirst ? pFirst : new CPropertyPlug(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_USER_DEFINE"));
    pages.append(new CPropertyFill(nullptr));
    titles.append(QStringLiteral("IDS_PROPERTY_PLUG"));
}

// Outside index 1 the sheet's type decides, since page 0 may be either the plain stopper page or
// the side-arm page. A sheet of another type is left untouched.
void tagVesselPlug::Show(int i, CObjectPropertySheet *pSheet) const
{
    if (i == 1) {
        if (auto *pFill = qobject_cast<CPropertyFill *>(pSheet))
            pFill->m_propertyFill = fill;
    } else if (auto *pPlug = qobject_cast<CPropertyPlug *>(pSheet)) {
        pPlug->m_bPlug = byShown != 0;
    } else if (auto *pArm = qobject_cast<CPropertyTestTubeSideJaws *>(pSheet)) {
        pArm->m_bPlug = byShown != 0;
    }
}

void tagVesselPlug::Take(int i, CObjectPropertySheet *pSheet)
{
    if (i == 1) {
        if (auto *pFill = qobject_cast<CPropertyFill *>(pSheet))
            fill = pFill->m_propertyFill;
    } else if (auto *pPlug = qobject_cast<CPropertyPlug *>(pSheet)) {
        byShown = pPlug->m_bPlug ? 1 : 0;
    } else if (auto *pArm = qobject_cast<CPropertyTestTubeSideJaws *>(pSheet)) {
        byShown = pArm->m_bPlug ? 1 : 0;
    }
}

// Holds the fill alone, without the switch byte that a stopper's block carries after it.
void DXWriteFillBlock(QIODevice *pDevice, quint16 nTag, const tagPropertyFill &fill)
{
    CSaveFileBlockTag block;
    block.Begin(pDevice, nTag, 0);
    fill.Write(pDevice);
    block.End();
}

// --- test tube ---------------------------------------------------------------------------

void CDrawObject_Chemistry_Test_Tube::GetBorderPath(QPainterPath &path, QPoint *p)
{
    // Points 0 to 3 run top left, top right, bottom right, bottom left. In a frame 100 wide and
    // 300 high at the origin, c is 10 and d is 30: the walls stand at x 10 and 90 from y 30 to
    // 260, and the lip widens to the full frame at y 20.
    const qint64 x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y1 = p[1].y(), y2 = p[2].y(), y3 = p[3].y();
    const qint64 W = x1 - x0;
    const qint64 c = W / 10, d = 3 * c;
    DxQtCorrect_Path_AddLine(path, x0 + c, y3 - 4 * c, x0 + c, y0 + d);
    DxQtCorrect_Path_AddLine(path, x0 + c, y0 + d, x0, y0 + 2 * c);
    DxQtCorrect_Path_AddLine(path, x0, y0 + 2 * c, x1, y1 + 2 * c);
    DxQtCorrect_Path_AddLine(path, x1, y1 + 2 * c, x1 - c, y1 + d);
    DxQtCorrect_Path_AddLine(path, x1 - c, y1 + d, x1 - c, y2 - 4 * c);
    // The box is 8c high and ends at the frame's bottom, so its middle lies at y2 - 4c, just where
    // the walls stop. In the example it spans y 220 to 300 with its middle at 260, and the arc
    // joins both walls without a step.
    DxQtCorrect_Path_arcTo(path, x0 + c, y2 - 8 * c, W - 2 * c, 8 * c, 0, 180);
}

void CDrawObject_Chemistry_Test_Tube::DrawBorder(QPainter &painter, QPoint *p)
{
    SelectContour(painter);
    // The stopper is painted before the outline, so the lip and walls are drawn over it.
    if (m_plug.byShown) {
        const int x0 = p[0].x(), y0 = p[0].y(), W = p[1].x() - x0;
        const int q = W / 10;
        // QRect takes an inclusive bottom right corner, hence the two - 1. With W = 100 the
        // stopper covers x 10 to 89 and y 0 to 39, reaching past the lip into the neck.
        const QRect stopper(QPoint(x0 + q, y0), QPoint(x0 + W - q - 1, y0 + 4 * q - 1));
        FillRegion(painter, m_plug.fill, QRegion(stopper));
        painter.drawRect(stopper);
    }
    QPainterPath path;
    GetBorderPath(path, p);
    DXDrawShownPath(painter, path);
}

void CDrawObject_Chemistry_Test_Tube::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    const qint64 x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y1 = p[1].y(), y2 = p[2].y(), y3 = p[3].y();
    const qint64 c = (x1 - x0) / 10, d = 3 * c;
    const QPoint polygon[6] = {QPoint(x0, y0 + 2 * c), QPoint(x0 + c, y0 + d), QPoint(x0 + c, y3 - 4 * c),
                               QPoint(x1 - c, y2 - 4 * c), QPoint(x1 - c, y1 + d), QPoint(x1, y1 + 2 * c)};
    // The polygon ends flat where the walls stop. Adding the whole ellipse rounds it off below,
    // while the ellipse's upper half falls inside the polygon and adds nothing there.
    DxQtCorrect_CreatePolygonRgn(region, polygon, 6, 0);
    QRegion bottom;
    DxQtCorrect_CreateElliptiQRegion(bottom, x0 + c, y2 - 8 * c, x1 - c, y2);
    region += bottom;
}

void CDrawObject_Chemistry_Test_Tube::Effect(DXVesselOutline &o, const QPoint *p)
{
    const int x0 = p[0].x(), y0 = p[0].y(), W = p[1].x() - x0;
    // With W = 100 this gives y 30, the height where the lip meets the walls, and the line runs
    // from x 30 to 70.
    const int yE = y0 + W / 10 + 4 * (W / 20);
    o.Line(x0 + 3 * W / 10, yE, x0 + 7 * W / 10, yE);
}

void CDrawObject_Chemistry_Test_Tube::DrawGround(QPainter &painter, QPoint *p)
{
    if (m_bDrawDragShape)
        return;
    // Fills the same path that DrawBorder strokes, so the two share their edges. The save and
    // restore keep the selected brush from reaching later drawing.
    QPainterPath path;
    GetBorderPath(path, p);
    painter.save();
    m_propFill.Select(painter, GetDrawModes());
    DXFillShownPath(painter, path, painter.brush());
    painter.restore();
}

void CDrawObject_Chemistry_Test_Tube::Assign(CDrawObject *pSrc)
{
    CDrawObject_Chemistry_Beaker::Assign(pSrc);
    // A side-arm tube passes this cast too and hands over its stopper. From a source that is no
    // test tube, only what the base copies is taken.
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Test_Tube *>(pSrc))
        m_plug = p->m_plug;
}

void CDrawObject_Chemistry_Test_Tube::AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    tagVesselPlug::AddPages(pages, titles);
}

void CDrawObject_Chemistry_Test_Tube::ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet) { m_plug.Show(nIndex, pSheet); }

void CDrawObject_Chemistry_Test_Tube::TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet) { m_plug.Take(nIndex, pSheet); }

// --- side-arm tube ----------------------------------------------------------------------

void CDrawObject_Chemistry_Test_Tube_SideJaws::AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    // One combined sheet stands in for page 0 and holds the stopper's switch together with the
    // arm's measures.
    tagVesselPlug::AddPages(pages, titles, new CPropertyTestTubeSideJaws(nullptr));
}

void CDrawObject_Chemistry_Test_Tube_SideJaws::ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    m_plug.Show(nIndex, pSheet);
    // The same sheet has just received its switch from m_plug.Show; here it gets the arm's two
    // values, kept as whole percent in the object.
    if (auto *pArm = qobject_cast<CPropertyTestTubeSideJaws *>(pSheet)) {
        pArm->m_dArmLength = CPropertyTestTubeSideJaws::FromPercent(m_byArmLength);
        pArm->m_dArmRadius = CPropertyTestTubeSideJaws::FromPercent(m_byArmRadius);
    }
}

void CDrawObject_Chemistry_Test_Tube_SideJaws::TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    m_plug.Take(nIndex, pSheet);
    // The page lets through 0 to 2.55 only, which a byte of percent holds.
    if (auto *pArm = qobject_cast<CPropertyTestTubeSideJaws *>(pSheet)) {
        m_byArmLength = CPropertyTestTubeSideJaws::ToPercent(pArm->m_dArmLength);
        m_byArmRadius = CPropertyTestTubeSideJaws::ToPercent(pArm->m_dArmRadius);
    }
}

bool CDrawObject_Chemistry_Test_Tube::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_TEST_TUBE)
        return CDrawObject_Chemistry_Beaker::OnLoadDeriveProperty(pDevice, nTag, nLength);
    m_plug.Read(pDevice, nLength);
    return true;
}

void CDrawObject_Chemistry_Test_Tube::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Chemistry_Beaker::OnSaveDeriveProperty(pDevice);
    m_plug.Write(pDevice, DX_TAG_TEST_TUBE);
}

// --- side-arm test tube -----------------------------------------------------------------

void CDrawObject_Chemistry_Test_Tube_SideJaws::GetBorderPath(QPainterPath &path, QPoint *p)
{
    const qint64 x0 = p[0].x(), y0 = p[0].y(), x1 = p[1].x(), y1 = p[1].y(), y2 = p[2].y(), y3 = p[3].y();
    const qint64 W = x1 - x0;
    const qint64 c = W / 10, d = 3 * c;
    // Both measures are percent of the tube's width, and R is half the arm's height. With W = 100,
    // a length of 50 and a radius of 10, the arm ends 50 pixels right of the frame and is 20 high.
    const qint64 L = W * m_byArmLength / 100, R = W * m_byArmRadius / 100;
    // A quarter of the way down the frame: from y 0 to 300 the arm's axis lies at y 75, so a
    // radius of 10 opens the wall from 65 to 85.
    const qint64 ya = (y1 * 3) / 4 + y2 / 4;
    DxQtCorrect_Path_AddLine(path, x0 + c, y3 - 4 * c, x0 + c, y0 + d);
    DxQtCorrect_Path_AddLine(path, x0 + c, y0 + d, x0, y0 + 2 * c);
    DxQtCorrect_Path_AddLine(path, x0, y0 + 2 * c, x1, y1 + 2 * c);
    DxQtCorrect_Path_AddLine(path, x1, y1 + 2 * c, x1 - c, y1 + d);
    // The right wall opens into the arm.
    DxQtCorrect_Path_AddLine(path, x1 - c, y1 + d, x1 - c, ya - R);
    // The arm is part of the one continuous outline, so a fill of this path runs into it.
    DxQtCorrect_Path_AddLine(path, x1 - c, ya - R, x1 + L, ya - R);
    DxQtCorrect_Path_AddLine(path, x1 + L, ya - R, x1 + L, ya + R);
    DxQtCorrect_Path_AddLine(path, x1 + L, ya + R, x1 - c, ya + R);
    DxQtCorrect_Path_AddLine(path, x1 - c, ya + R, x1 - c, y2 - 4 * c);
    DxQtCorrect_Path_arcTo(path, x0 + c, y2 - 8 * c, W - 2 * c, 8 * c, 0, 180);
}

void CDrawObject_Chemistry_Test_Tube_SideJaws::Assign(CDrawObject *pSrc)
{
    CDrawObject_Chemistry_Test_Tube::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Test_Tube_SideJaws *>(pSrc)) {
        m_byArmLength = p->m_byArmLength;
        m_byArmRadius = p->m_byArmRadius;
    }
}

bool CDrawObject_Chemistry_Test_Tube_SideJaws::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_TEST_TUBE_ARM)
        return CDrawObject_Chemistry_Test_Tube::OnLoadDeriveProperty(pDevice, nTag, nLength);
    // Both bytes are read into locals first, so a short block or a failed read changes neither
    // value instead of just one.
    quint8 byLength = 0, byRadius = 0;
    if (nLength >= 2 && DxRead(pDevice, byLength) && DxRead(pDevice, byRadius)) {
        m_byArmLength = byLength;
        m_byArmRadius = byRadius;
    }
    return true;
}

void CDrawObject_Chemistry_Test_Tube_SideJaws::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Chemistry_Test_Tube::OnSaveDeriveProperty(pDevice);
    DxWrite<quint16>(pDevice, DX_TAG_TEST_TUBE_ARM);
    // The length counts the two bytes that follow, not the tag or itself. A further byte here
    // needs a new count, and the order must stay as OnLoadDeriveProperty reads it.
    DxWrite<quint32>(pDevice, 2);
    DxWrite<quint8>(pDevice, m_byArmLength);
    DxWrite<quint8>(pDevice, m_byArmRadius);
}

// --- pipette -----------------------------------------------------------------------------

namespace {

// The pipette's measures for a frame (device pixels).
struct PipetteMeasures
{
    // l and r are the sides of the glass tube. Going down, yc is where the bulb is widest, yo
    // steers its curve inwards and m is where bulb and tube meet. t lifts the bulb's upper control
    // points above the frame, and F is the length of the straight tube.
    int x0, y0, x1, y1, y3, W, H;
    int l, xr, r, yc, yo, m, t, F;

    explicit PipetteMeasures(const QPoint *p)
        : x0(p[0].x()), y0(p[0].y()), x1(p[1].x()), y1(p[1].y()), y3(p[3].y()), W(x1 - x0), H(y3 - y0)
    {
        l = x0 + W / 5 + W / 10;
        // The width is rounded down to even here, so for W = 61 the right side lies 60 from x0. l
        // and r keep equal distances from x0 and xr.
        xr = x0 + 2 * (W / 2);
        r = xr - W / 5 - W / 10;
        yc = y0 + (3 * W) / 5;
        yo = yc + (11 * W) / 30;
        m = yo + W / 6;
        t = (3 * W) / 20;
        // F is what remains of the height after the bulb, the shoulder, the taper and the tip. For
        // W = 60 and H = 330 at the origin, m is 68 and F is 203; the tube then bends at y 271 and
        // 277, tapers to 324 and ends at 330. F stays positive only while H is more than about
        // 1.38 times W.
        F = H - (3 * W) / 5 - W / 6 - (11 * W) / 30 - H / 7 - 2 * (H / 55);
    }
    // The nine points of the glass tube.
    void Tube(const QPoint *p, QPoint *out) const
    {
        const int a = m + F, b = a + H / 55, c = b + H / 7;
        out[0] = QPoint(l, m);
        out[1] = QPoint(l, a);
        out[2] = QPoint(l + W / 16, b);
        out[3] = QPoint(l + W / 16 + W / 9, c);
        out[4] = QPoint((p[2].x() + p[3].x()) / 2, y3);
        out[5] = QPoint(r - W / 16 - W / 9, c);
        out[6] = QPoint(r - W / 16, b);
        out[7] = QPoint(r, a);
        out[8] = QPoint(r, m - 1);
    }
};

} // namespace

CDrawObject_Chemistry_Pipette::CDrawObject_Chemistry_Pipette(unsigned short n, long width, long height)
    : CDrawObject_Chemistry_Beaker(n, width, height), m_fillRubber(solid(kRed))
{
}

void CDrawObject_Chemistry_Pipette::DrawBorder(QPainter &painter, QPoint *p)
{
    const PipetteMeasures g(p);
    // One start point and three cubic segments of three points each. The middle segment's controls
    // lie above the frame, yet the curve stays inside: for W = 60 they are at y -9 and its ends at
    // 36, so it peaks near y 2.
    const QPoint bulb[10] = {QPoint(g.l, g.m),      QPoint(g.l, g.yo),         QPoint(g.x0, g.yo),
                             QPoint(g.x0, g.yc),    QPoint(g.x0, g.y0 - g.t),  QPoint(g.x1, g.y1 - g.t),
                             QPoint(g.xr, g.yc),    QPoint(g.xr, g.yo),        QPoint(g.r, g.yo),
                             QPoint(g.r, g.m)};
    // The rubber reaches over the upper third of the straight tube; with m = 68 and F = 203 it
    // ends at y 135.
    const int band = g.m + g.F / 3;
    // A drag shape goes without the rubber's colour but still gets all its contours below.
    if (!m_bDrawDragShape) {
        QPainterPath rubber;
        DxQtCorrect_Path_AddBezier(rubber, bulb, 10);
        const QPoint edge[4] = {QPoint(g.l, g.m), QPoint(g.l, band), QPoint(g.r, band), QPoint(g.r, g.m)};
        DxQtCorrect_Path_AddPolygon(rubber, edge, 4);
        painter.save();
        m_fillRubber.Select(painter, GetDrawModes());
        DXFillShownPath(painter, rubber, painter.brush());
        painter.restore();
    }
    SelectContour(painter);
    DxQtCorrect_Painter_DrawBeziers(painter, bulb, 10);
    painter.drawLine(g.l, band, g.r, band);
    QPoint tube[9];
    g.Tube(p, tube);
    DxQtCorrect_Painter_drawLines(painter, tube, 9);
}

void CDrawObject_Chemistry_Pipette::GetFillRgn(QRegion &region, QPoint *p)
{
    region = QRegion();
    if (!p)
        return;
    QPoint tube[9];
    // Only the glass tube counts as fillable, including the stretch under the rubber; the bulb is
    // left out.
    PipetteMeasures(p).Tube(p, tube);
    DxQtCorrect_CreatePolygonRgn(region, tube, 9, 0);
}

void CDrawObject_Chemistry_Pipette::Effect(DXVesselOutline &o, const QPoint *p)
{
    const PipetteMeasures g(p);
    const int W = g.W, H = g.H;
    const int xm = (g.x0 + g.x1) / 2;
    // The start point is given twice, as the first control as well, so the curve leaves it
    // straight towards the second control. Its end has the same x and y as the start of the
    // polyline below, which carries the highlight on.
    o.Bezier({QPoint(xm, g.y1 + g.t), QPoint(xm, g.y1 + g.t), QPoint(g.x1 - W / 8, g.y1 + g.t),
              QPoint(g.x1 - W / 8, g.yc), QPoint(g.x1 - W / 8, g.yo), QPoint(g.x1 - W / 12 - W / 5 - W / 10, g.yo),
              QPoint(g.x1 - W / 16 - W / 5 - W / 10, g.m)});
    const int xe = g.x1 - W / 5 - W / 16 - W / 10;
    const int a = g.m + g.F, b = a + H / 55;
    // Keeps W / 16 inside the tube's right wall and stops two thirds down the taper. For W = 60
    // and H = 330 it runs from (39, 68) through (39, 271) and (36, 277) to (32, 308).
    o.Polyline({QPointF(xe, g.m), QPointF(xe, a), QPointF(xe - W / 16, b),
                QPointF(xe - W / 16 - (2 * (W / 9)) / 3, b + (2 * (H / 7)) / 3)});
}

void CDrawObject_Chemistry_Pipette::Assign(CDrawObject *pSrc)
{
    CDrawObject_Chemistry_Beaker::Assign(pSrc);
    if (auto *p = dynamic_cast<CDrawObject_Chemistry_Pipette *>(pSrc))
        m_fillRubber = p->m_fillRubber;
}

void CDrawObject_Chemistry_Pipette::AddOwnPages(QVector<CObjectPropertySheet *> &pages, QStringList &titles)
{
    // The pipette has this single page of its own, so index 0 is the rubber's fill in the two
    // methods below.
    AddFillPage(pages, titles, "IDS_PROPERTY_PIPEHOSE");
}

void CDrawObject_Chemistry_Pipette::ShowOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    if (nIndex == 0)
        ShowFill(pSheet, m_fillRubber);
}

void CDrawObject_Chemistry_Pipette::TakeOwnPage(int nIndex, CObjectPropertySheet *pSheet)
{
    if (nIndex == 0)
        TakeFill(pSheet, m_fillRubber);
}

bool CDrawObject_Chemistry_Pipette::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_PIPETTE)
        return CDrawObject_Chemistry_Beaker::OnLoadDeriveProperty(pDevice, nTag, nLength);
    DXReadFillBlock(pDevice, nLength, m_fillRubber);
    return true;
}

void CDrawObject_Chemistry_Pipette::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDrawObject_Chemistry_Beaker::OnSaveDeriveProperty(pDevice);
    DXWriteFillBlock(pDevice, DX_TAG_PIPETTE, m_fillRubber);
}
