// Fractions, stacked arrows and braces.

#include "formula/formulafraction.h"

#include "formula/formulaareas.h"
#include "foundation/dxpainter.h"
#include "layout/typesetroot.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

// Lays out an upper and a lower slot, stacked, diagonal or side by side, and draws a figure such
// as a bar, slash, brace or arrow between them. Init creates the slots and a first size,
// RecalcSize renews the size from the slots, and ResetSubAreaPos then places the slots inside it,
// so the size has to be current by then. DrawNormal sets pen and brush, works out the figure's
// axis and horizontal range in device pixels and hands them to DrawCenterLine, where the kinds
// differ. Some kinds ignore that range and take their points from the placed slots instead. A
// missing slot counts as zero in the stacked sums.
long heightOf(CDXTypesetArea *pArea) { return pArea ? pArea->m_nHeight : 0; }
long widthOf(CDXTypesetArea *pArea) { return pArea ? pArea->m_nWidth : 0; }

// A barb at tip (x, y) of a shaft that runs away from it in direction dir
// (+1 to the right, -1 to the left); up: above the shaft.
void drawBarb(QPainter &painter, int x, int y, int dir, int h, bool bUp)
{
    const int side = bUp ? -h / 2 : h / 2;
    // The barb is notched: its inner corner lies 2h/3 along the shaft, its outer one h along and
    // h/2 aside. At h = 12 and dir = 1 the upper barb is (x, y), (x + 8, y), (x + 12, y - 6).
    const QPoint barb[3] = {QPoint(x, y), QPoint(x + dir * (2 * h / 3), y), QPoint(x + dir * h, y + side)};
    painter.drawPolygon(barb, 3);
}

} // namespace

// --- the generic stacked layout ----------------------------------------------------

bool CDrawObject_Formula_Fenshi::Init(int nSize)
{
    long w = 0, h = 0;
    // One switch, IsUpAreaOneLine, picks the kind of both slots, the lower one included.
    auto newArea = [this]() -> CDXTypesetArea * {
        if (IsUpAreaOneLine())
            return new CFormulaCharTypesetArea;
        return new CFormulaLineTypesetArea;
    };
    if (HasUpArea()) {
        // A small slot gets three fifths of the size, 180 for 300; multiplying first keeps the
        // integer division from losing more than the last fraction.
        CDXTypesetArea *pUp = AddNewSubArea(newArea(), IsUpAreaSmall() ? nSize * 3 / 5 : nSize);
        w = pUp->m_nWidth;
        h = pUp->m_nHeight;
    }
    if (HasDnArea()) {
        CDXTypesetArea *pDn = AddNewSubArea(newArea(), IsDnAreaSmall() ? nSize * 3 / 5 : nSize);
        w = std::max<long>(w, pDn->m_nWidth);
        h += pDn->m_nHeight;
    }
    // Slots are typed in as text; the paragraph-mark switch is the view's
    // and stays as the user set it.
    DXRoot::SetMathMode(false);
    m_nWidth = qint32(w);
    m_nHeight = qint32(h);
    // The inline kind's middle gap follows the height just set.
    m_nWidth = qint32(w + GetLeftGap() + GetRightGap());
    m_nHeight = qint32(h + GetMiddleGap());
    return true;
}

bool CDrawObject_Formula_Fenshi::IsSubAreaListValid()
{
    // Follows the same switch as newArea in Init; if the two disagreed, the formula's own slots
    // would fail the test.
    const int nClass = IsUpAreaOneLine() ? 9820 : 9821;
    return SubAreasAllOf(nClass, int(HasUpArea()) + int(HasDnArea()));
}

bool CDrawObject_Formula_Fenshi::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    CDXTypesetArea *pUp = GetUpArea();
    CDXTypesetArea *pDn = GetDnArea();
    // The slots share the width, so the wider one decides, while their heights add up. Slots of
    // 300 x 400 and 500 x 400 with gaps of 50 at the sides and 100 between give 600 x 900.
    const long w = std::max(widthOf(pUp), widthOf(pDn)) + GetLeftGap() + GetRightGap();
    const long h = GetMiddleGap() + heightOf(pUp) + heightOf(pDn);
    return SetSize(w, h);
}

void CDrawObject_Formula_Fenshi::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    AnchorSubAreas();
    CDXTypesetArea *pUp = GetUpArea();
    CDXTypesetArea *pDn = GetDnArea();
    // Moves the slots from the middle of the formula to the middle between its side gaps. With
    // gaps of 100 and 40 and a slot 300 wide, 70 + 30 = 100 puts the slot right behind the left
    // gap.
    const long nShift = (GetLeftGap() - GetRightGap()) / 2;
    for (CDXTypesetArea *pSlot : {pUp, pDn}) {
        if (pSlot)
            pSlot->m_nX = qint32(m_nX + (m_nWidth - pSlot->m_nWidth) / 2 + nShift);
    }
    if (pUp)
        pUp->m_nY = m_nY;
    if (pDn)
        pDn->m_nY = qint32(m_nY + heightOf(pUp) + GetMiddleGap());
}

long CDrawObject_Formula_Fenshi::GetBaseLine(int &nMode)
{
    nMode = 1;
    // The axis is the middle of the gap between the slots. DrawNormal takes the figure's height
    // from here as well.
    return GetMiddleGap() / 2 + heightOf(GetUpArea());
}

long CDrawObject_Formula_Fenshi::GetBraceBaseLine(int &nMode)
{
    nMode = 3;
    // The same offset as in GetBaseLine above; only the mode differs.
    return heightOf(GetUpArea()) + GetMiddleGap() / 2;
}

void CDrawObject_Formula_Fenshi::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Formula::DrawNormal(painter, pPoints);
    if (!IsSubAreaListValid())
        return;
    int nMode = 0;
    // Only the offset is used here, not the mode. A kind that changes GetBaseLine also moves the
    // axis passed to DrawCenterLine.
    const long nBase = GetBaseLine(nMode);
    const QRect rc = GetRect();
    // The figure reaches into half of each side gap, so it overhangs the widest slot a little on
    // both sides. Of this rectangle only the top and the two sides are used.
    const QRect shrunk(QPoint(int(rc.left() + GetLeftGap() / 2), int(rc.top() + nBase)),
                       QPoint(int(rc.right() - GetRightGap() / 2), rc.bottom()));
    const QRect dev = ToDevice(shrunk);
    painter.save();
    painter.setPen(GetFigurePen());
    // The brush fills the arrow barbs, which are polygons; fromRgba keeps the color's alpha.
    painter.setBrush(QColor::fromRgba(m_argbColor));
    // The figure lies a pen width below the axis (on it where the width
    // rounds to no pixel).
    DrawCenterLine(painter, dev.left(), dev.right(), int(dev.top() + ToPixel(25)));
    painter.restore();
}

void CDrawObject_Formula_Fenshi::DrawCenterLine(QPainter &painter, int x1, int x2, int y)
{
    painter.drawLine(x1, y, x2, y);
}

// --- slanted fraction --------------------------------------------------------------

bool CDrawObject_Formula_Fenshi_Xie::Init(int nSize)
{
    // Creates the slots and sizes them as a stack. That size is replaced below, since here the
    // slots stand corner to corner and their widths add up too.
    CDrawObject_Formula_Fenshi::Init(nSize);
    CDXTypesetArea *pUp = GetUpArea();
    CDXTypesetArea *pDn = GetDnArea();
    m_nWidth = qint32(widthOf(pUp) + widthOf(pDn) + GetMiddleGap() + GetLeftGap() + GetRightGap());
    m_nHeight = qint32(heightOf(pUp) + heightOf(pDn) + GetMiddleGap());
    return true;
}

bool CDrawObject_Formula_Fenshi_Xie::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    CDXTypesetArea *pUp = GetUpArea();
    CDXTypesetArea *pDn = GetDnArea();
    // The middle gap counts in both directions, as the lower slot is moved away from the upper one
    // sideways and downwards.
    return SetSize(GetMiddleGap() + widthOf(pUp) + widthOf(pDn) + GetLeftGap() + GetRightGap(),
                   GetMiddleGap() + heightOf(pUp) + heightOf(pDn));
}

void CDrawObject_Formula_Fenshi_Xie::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    AnchorSubAreas();
    CDXTypesetArea *pUp = GetUpArea();
    CDXTypesetArea *pDn = GetDnArea();
    // Both slots are used without a null test, so this kind needs an upper and a lower one.
    pUp->m_nX = qint32(m_nX + GetLeftGap());
    pUp->m_nY = m_nY;
    // The lower slot starts one gap right of and below the upper one's corner. Behind an upper
    // slot of 300 x 400 and a gap of 100 it lies 400 right of and 500 below the upper slot's
    // origin.
    pDn->m_nX = qint32(pUp->m_nX + pUp->m_nWidth + GetMiddleGap());
    pDn->m_nY = qint32(pUp->m_nY + pUp->m_nHeight + GetMiddleGap());
}

void CDrawObject_Formula_Fenshi_Xie::DrawCenterLine(QPainter &painter, int, int, int)
{
    // A slash through the corner of the gap between the two slots, from the
    // formula's bottom edge to its top edge, rising twice its run.
    const QRect up = GetUpArea()->GetRect();
    // The middle of the gap's square, taken from the placed upper slot.
    const QPoint p = ToDevice(QPoint(int(up.right() + GetMiddleGap() / 2), int(up.bottom() + GetMiddleGap() / 2)));
    const QRect dev = ToDevice(GetRect());
    const int t = dev.top(), b = dev.bottom();
    // Each half runs half as far sideways as it goes up or down. Through (50, 60) with edges at 0
    // and 100 the slash goes from (30, 100) to (80, 0).
    painter.drawLine(p.x() - (b - p.y()) / 2, b, p.x() + (p.y() - t) / 2, t);
}

// --- inline fraction ---------------------------------------------------------------

long CDrawObject_Formula_Fenshi_Xie2::GetMiddleGap()
{
    CDXTypesetArea *pUp = GetUpArea();
    const long nFont = pUp ? pUp->GetDefaultFontSize() : 0;
    // Depends on the current height, so the gap widens with tall slots and the slash does not get
    // too steep. A font size of 300 and a height of 420 give the larger of 100 and 140.
    return std::max<long>(nFont / 3, m_nHeight / 3);
}

bool CDrawObject_Formula_Fenshi_Xie2::Init(int nSize)
{
    // The stacked size from the base only serves as a start; side by side the widths add up and
    // the heights do not.
    CDrawObject_Formula_Fenshi::Init(nSize);
    CDXTypesetArea *pUp = GetUpArea();
    CDXTypesetArea *pDn = GetDnArea();
    m_nWidth = qint32(widthOf(pUp) + widthOf(pDn) + GetMiddleGap() + GetLeftGap() + GetRightGap());
    m_nHeight = qint32(heightOf(pUp));
    return true;
}

bool CDrawObject_Formula_Fenshi_Xie2::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    CDXTypesetArea *pUp = GetUpArea();
    CDXTypesetArea *pDn = GetDnArea();
    // The taller slot sets the height, in which ResetSubAreaPos centers both.
    return SetSize(GetMiddleGap() + widthOf(pUp) + widthOf(pDn) + GetLeftGap() + GetRightGap(),
                   std::max(heightOf(pUp), heightOf(pDn)));
}

void CDrawObject_Formula_Fenshi_Xie2::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    AnchorSubAreas();
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        pSlot->m_nY = qint32(m_nY + (m_nHeight - pSlot->m_nHeight) / 2);
    CDXTypesetArea *pUp = GetUpArea();
    CDXTypesetArea *pDn = GetDnArea();
    pUp->m_nX = qint32(m_nX + GetLeftGap());
    pDn->m_nX = qint32(pUp->m_nX + pUp->m_nWidth + GetMiddleGap());
}

long CDrawObject_Formula_Fenshi_Xie2::GetBaseLine(int &nMode)
{
    CDXTypesetArea *pUp = GetUpArea();
    CDXTypesetArea *pDn = GetDnArea();
    // Several lines have no single baseline to offer, so the formula then reports its middle. With
    // one line in each slot the larger ascent is used.
    if (!pUp || !pDn || pUp->GetLineCount() > 1 || pDn->GetLineCount() > 1) {
        nMode = 1;
        return m_nHeight / 2;
    }
    nMode = 3;
    return std::max(GetFirstLineAscent(pUp), GetFirstLineAscent(pDn));
}

void CDrawObject_Formula_Fenshi_Xie2::DrawCenterLine(QPainter &painter, int, int, int)
{
    const QRect dev = ToDevice(GetRect());
    const QRect up = ToDevice(GetUpArea()->GetRect());
    const QRect dn = ToDevice(GetDnArea()->GetRect());
    // The slash crosses just the gap, from the top at the lower slot's left edge to the bottom at
    // the upper slot's right edge.
    painter.drawLine(dn.left(), dev.top(), up.right(), dev.bottom());
}

// --- bra-ket bracket ---------------------------------------------------------------

long CDrawObject_Formula_Blanket_ZheShuZhe::GetBracketGap()
{
    // Here 211 is the upper limit and the smaller font size decides: 300 and 500 give the least of
    // 211, 150 and 250, so 150.
    long g = 211;
    for (CDXTypesetArea *pSlot : {GetUpArea(), GetDnArea()})
        if (pSlot)
            g = std::min(g, pSlot->GetDefaultFontSize() / 2);
    return g;
}

void CDrawObject_Formula_Blanket_ZheShuZhe::DrawCenterLine(QPainter &painter, int, int, int)
{
    const QRect dev = ToDevice(GetRect());
    const QRect up = ToDevice(GetUpArea()->GetRect());
    const QRect dn = ToDevice(GetDnArea()->GetRect());
    const int l = dev.left(), r = dev.right();
    // The upper slot stands on the left here. The angle joins its two left corners through a tip
    // two thirds of the way out to the formula's edge: with the edge at 0 and the slot at 30, the
    // tip is at 10.
    const QPoint left[3] = {up.topLeft(), QPoint(2 * l / 3 + up.left() / 3, (up.top() + up.bottom()) / 2),
                            up.bottomLeft()};
    const QPoint right[3] = {dn.topRight(), QPoint(2 * r / 3 + dn.right() / 3, (dn.top() + dn.bottom()) / 2),
                             dn.bottomRight()};
    DxQtCorrect_Painter_drawLines(painter, left, 3);
    DxQtCorrect_Painter_drawLines(painter, right, 3);
    // The bar stands halfway between the slots and runs over the full height.
    const int x = (up.right() + dn.left()) / 2;
    painter.drawLine(x, dev.top(), x, dev.bottom());
}

// --- braces ------------------------------------------------------------------------

namespace {

// The brace from x1 to x2 at y: its ends hook by e away from its tip.
void drawBrace(QPainter &painter, int x1, int x2, int y, int e)
{
    const int m = (x1 + x2) / 2;
    // For x from 0 to 100, y = 50 and e = 5 the ends lie at (0, 55) and (100, 55), the arms at 50
    // and the tip at (50, 45).
    const QPoint brace[7] = {QPoint(x1, y + e),     QPoint(x1 + e, y), QPoint(m - e, y), QPoint(m, y - e),
                             QPoint(m + e, y),      QPoint(x2 - e, y), QPoint(x2, y + e)};
    DxQtCorrect_Painter_drawLines(painter, brace, 7);
}

} // namespace

void CDrawObject_Formula_ShangHuaKuoHao::DrawCenterLine(QPainter &painter, int x1, int x2, int y)
{
    drawBrace(painter, x1, x2, y, int(ToPixel(GetMiddleGap() / 3)));
}

void CDrawObject_Formula_XiaHuaKuoHao::DrawCenterLine(QPainter &painter, int x1, int x2, int y)
{
    drawBrace(painter, x1, x2, y, -int(ToPixel(GetMiddleGap() / 3)));
}

// --- equals sign and arrows --------------------------------------------------------

int CDrawObject_Formula_Fenshi_Equal_UpDn::GetDoubleLineOffset(int nMin)
{
    // The minimum keeps the two lines apart where the gap shrinks to a few pixels. A gap of 20
    // pixels gives 3, so the lines are 6 apart; one of 5 gives 0 and falls back to nMin.
    return std::max(nMin, int(ToPixel(GetMiddleGap()) / 6));
}

void CDrawObject_Formula_Fenshi_Equal_UpDn::DrawCenterLine(QPainter &painter, int x1, int x2, int y)
{
    const int g = GetDoubleLineOffset(1);
    painter.drawLine(x1, y - g, x2, y - g);
    painter.drawLine(x1, y + g, x2, y + g);
}

int CDrawObject_Formula_Fenshi_Arrow_LR_Up::GetArrowSize()
{
    // The head grows with the font, not with the shaft: a font 36 pixels high has barbs 12 long.
    return int(ToPixel(GetDefaultFontSize()) / 3);
}

void CDrawObject_Formula_Fenshi_Arrow_LR_Up::DrawArrowLine(QPainter &painter, int x1, int x2, int y, bool bLeft,
                                                           bool bRight, bool bUpper, bool bLower)
{
    painter.drawLine(x1, y, x2, y);
    const int h = GetArrowSize();
    for (int end = 0; end < 2; ++end) {
        if (!(end == 0 ? bLeft : bRight))
            continue;
        const int x = end == 0 ? x1 : x2;
        // Points from the tip back along the shaft, so the barbs at the left end run right and
        // those at the right end run left.
        const int dir = end == 0 ? 1 : -1;
        // Both barbs together make a full head, one alone a half head.
        if (bUpper)
            drawBarb(painter, x, y, dir, h, true);
        if (bLower)
            drawBarb(painter, x, y, dir, h, false);
    }
}

void CDrawObject_Formula_Fenshi_Arrow_LR_Up::DrawCenterLine(QPainter &painter, int x1, int x2, int y)
{
    DrawArrowLine(painter, x1, x2, y, true, true, true, true);
}

void CDrawObject_Formula_Fenshi_Arrow_R_Up::DrawCenterLine(QPainter &painter, int x1, int x2, int y)
{
    DrawArrowLine(painter, x1, x2, y, false, true, true, true);
}

void CDrawObject_Formula_Fenshi_Arrow_L_Up::DrawCenterLine(QPainter &painter, int x1, int x2, int y)
{
    DrawArrowLine(painter, x1, x2, y, true, false, true, true);
}

void CDrawObject_Formula_Fenshi_Arrow_LR_UpDn1::DrawCenterLine(QPainter &painter, int x1, int x2, int y)
{
    const int g = GetDoubleLineOffset(1);
    // Each shaft carries its barb on the outer side only, which leaves the space between the two
    // shafts free.
    DrawArrowLine(painter, x1, x2, y - g, false, true, true, false);
    DrawArrowLine(painter, x1, x2, y + g, true, false, false, true);
}

void CDrawObject_Formula_Fenshi_Arrow_LR_UpDn2::DrawCenterLine(QPainter &painter, int x1, int x2, int y)
{
    // Full heads also have barbs on the inner sides, so the shafts keep at least 4 pixels between
    // them instead of 2.
    const int g = GetDoubleLineOffset(2);
    DrawArrowLine(painter, x1, x2, y - g, false, true, true, true);
    DrawArrowLine(painter, x1, x2, y + g, true, false, true, true);
}
