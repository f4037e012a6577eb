// One-slot formulas, brackets and frames.

#include "formula/formulabracket.h"

#include "formula/formulaareas.h"
#include "foundation/dxpainter.h"

#include <QtGui/QPainter>

#include <algorithm>

// --- one slot in margins -----------------------------------------------------------

bool CDrawObject_Formula_OneArea::Init(int nSize)
{
    // The class chosen here has to agree with the id IsSubAreaListValid expects, 9820 for one line
    // and 9821 for several; otherwise the formula would not be laid out.
    CDXTypesetArea *pSlot = IsAreaOneLine() ? static_cast<CDXTypesetArea *>(new CFormulaCharTypesetArea)
                                            : new CFormulaLineTypesetArea;
    // The slot joins the list before the gaps are asked for, because bracket margins are worked
    // out from the font size of slot 0.
    AddNewSubArea(pSlot, nSize);
    m_nWidth = qint32(pSlot->m_nWidth + GetLeftGap() + GetRightGap());
    m_nHeight = qint32(pSlot->m_nHeight + GetTopGap() + GetBottomGap());
    return true;
}

bool CDrawObject_Formula_OneArea::IsSubAreaListValid()
{
    return SubAreasAre({IsAreaOneLine() ? 9820 : 9821});
}

bool CDrawObject_Formula_OneArea::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    CDXTypesetArea *pSlot = GetSubArea(0);
    // Keeps an empty slot wide enough to be seen and clicked. It precedes SetSize because the
    // slot's width is part of the formula's width.
    WidenSubArea(pSlot, pSlot->GetDefaultFontSize() / 2);
    return SetSize(pSlot->m_nWidth + GetLeftGap() + GetRightGap(),
                   pSlot->m_nHeight + GetTopGap() + GetBottomGap());
}

void CDrawObject_Formula_OneArea::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    CDXTypesetArea *pSlot = GetSubArea(0);
    WidenSubArea(pSlot, pSlot->GetDefaultFontSize() / 2);
    // The slot takes whatever height the formula has left between its margins, so a formula made
    // taller passes the extra to its slot. A height of 900 with margins of 100 gives 700, and a
    // formula lower than its margins gives 0 rather than a negative height.
    pSlot->m_nHeight = qint32(std::max<long>(0, m_nHeight - GetTopGap() - GetBottomGap()));
    pSlot->m_nAnchorLine = m_nAnchorLine;
    pSlot->m_nX = qint32(m_nX + GetLeftGap());
    pSlot->m_nY = qint32(m_nY + GetTopGap());
}

long CDrawObject_Formula_OneArea::GetBaseLine(int &nMode)
{
    CDXTypesetArea *pSlot = GetSubArea(0);
    // Only a one-line slot can lend the formula its own baseline; with several lines the base
    // class decides.
    if (!pSlot || pSlot->GetLineCount() > 1)
        return CDrawObject_Formula::GetBaseLine(nMode);
    nMode = 3;
    return GetFirstLineAscent(pSlot) + GetTopGap();
}

// --- brackets ----------------------------------------------------------------------

void CDrawObject_Formula_Blanket_Null::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Formula::DrawNormal(painter, pPoints);
    if (!IsSubAreaListValid())
        return;
    const QRect rc = GetRect();
    // The two boxes are the margin strips beside the slot at the formula's full height, converted
    // to device pixels before any figure is drawn. The shapes and insets below therefore count in
    // pixels.
    const QRect left = ToDevice(QRect(rc.topLeft(), QPoint(int(rc.left() + GetLeftGap()), rc.bottom())));
    const QRect right = ToDevice(QRect(QPoint(int(rc.right() - GetRightGap()), rc.top()), rc.bottomRight()));
    painter.save();
    painter.setPen(GetFigurePen());
    painter.setBrush(Qt::NoBrush);
    // The figures stay 2 pixels inside each strip, so a left strip from 10 to 30 is drawn between
    // 12 and 28. The x values are passed in rising order, which puts the right side's inner edge
    // before its outer one.
    DrawBlanket(painter, left.top() + 1, left.bottom(), left.left() + 2, left.right() - 2, right.left() + 2,
                right.right() - 2);
    painter.restore();
}

void CDrawObject_Formula_Blanket_Null::DrawBlanket(QPainter &, int, int, int, int, int, int) {}

namespace {

void polyline(QPainter &painter, std::initializer_list<QPoint> points)
{
    const QVector<QPoint> v(points);
    DxQtCorrect_Painter_drawLines(painter, v.constData(), v.size());
}

// A round bracket: quarter circles at both ends joined by a straight part;
// when the slot is low the radius shrinks to half its height.
void drawRound(QPainter &painter, bool bLeft, int t, int b, int x1, int x2)
{
    int r = x2 - x1;
    // The edge next to the slot stays and the outer one moves in. With a box 20 wide and 30 high
    // the radius drops from 20 to 15, and a left bracket's x1 becomes x2 - 15. This keeps x2 - x1
    // equal to r, which the arc boxes below rely on.
    if (b - t < 2 * r) {
        r = (b - t) / 2;
        if (bLeft)
            x1 = x2 - r;
        else
            x2 = x1 + r;
    }
    if (bLeft) {
        // Each arc box is a full circle 2r wide, of which only one quarter is drawn. The angles
        // count clockwise from the right, so 180 to 270 is the upper left quarter.
        DxQtCorrect_Painter_drawArc(painter, x1, t, 2 * r, 2 * r, 180, 90);
        painter.drawLine(x1, t + r, x1, b - r + 1);
        DxQtCorrect_Painter_drawArc(painter, x1, b - 2 * r, 2 * r, 2 * r, 90, 90);
    } else {
        // Starting the box at x1 - r puts its right edge exactly on x2, where the straight part
        // runs.
        DxQtCorrect_Painter_drawArc(painter, x1 - r, b - 2 * r, 2 * r, 2 * r, 0, 90);
        painter.drawLine(x2, b - r + 1, x2, t + r);
        DxQtCorrect_Painter_drawArc(painter, x1 - r, t, 2 * r, 2 * r, 270, 90);
    }
}

// One figure in its margin box: o is the box's outer x (away from the
// slot), i its inner x; the shapes other than the round one are the same
// on both sides in these terms.
void drawFigure(QPainter &painter, DXBracketFigure figure, bool bLeft, int t, int b, int x1, int x2)
{
    const int o = bLeft ? x1 : x2;
    const int i = bLeft ? x2 : x1;
    const int m = (t + b) / 2;
    switch (figure) {
    case DXBracketFigure::None:
        break;
    case DXBracketFigure::Round:
        drawRound(painter, bLeft, t, b, x1, x2);
        break;
    case DXBracketFigure::Square:
        polyline(painter, {QPoint(i, t), QPoint(o, t), QPoint(o, b), QPoint(i, b)});
        break;
    case DXBracketFigure::SquareTurned:
        polyline(painter, {QPoint(o, t), QPoint(i, t), QPoint(i, b), QPoint(o, b)});
        break;
    case DXBracketFigure::Curly: {
        // Half the box width is both the depth of the slanted ends and that of the middle tip. In
        // a left box from 0 to 20 the line starts at x 20, runs down at 10 and points out to 0; on
        // the right the negative s mirrors it.
        const int e = (x2 - x1) / 2, c = (x1 + x2) / 2;
        const int s = bLeft ? e : -e; // towards the slot
        polyline(painter, {QPoint(c + s, t), QPoint(c, t + e), QPoint(c, m - e), QPoint(c - s, m),
                           QPoint(c, m + e), QPoint(c, b - e), QPoint(c + s, b)});
        break;
    }
    case DXBracketFigure::Angle:
        polyline(painter, {QPoint(i, t), QPoint(o, m), QPoint(i, b)});
        break;
    case DXBracketFigure::Bar:
        painter.drawLine((x1 + x2) / 2, t, (x1 + x2) / 2, b);
        break;
    case DXBracketFigure::DoubleBar:
        // The bars stand at one quarter and three quarters of the box: from 12 to 28 they fall on
        // 16 and 24.
        for (int x : {x1 * 3 / 4 + x2 / 4, x1 / 4 + x2 * 3 / 4})
            painter.drawLine(x, t, x, b);
        break;
    case DXBracketFigure::Floor:
        polyline(painter, {QPoint(o, t), QPoint(o, b), QPoint(i, b)});
        break;
    case DXBracketFigure::Ceiling:
        polyline(painter, {QPoint(i, t), QPoint(o, t), QPoint(o, b)});
        break;
    }
}

} // namespace

long CDrawObject_Formula_Blanket_Yuan::GetFigureGap()
{
    CDXTypesetArea *pSlot = GetSubArea(0);
    // The margin grows with the slot's font but never drops below 211: a font size of 600 gives
    // 300, one of 400 stays at 211. Without a slot the minimum applies.
    return std::max<long>(211, pSlot ? pSlot->GetDefaultFontSize() / 2 : 0);
}

long CDrawObject_Formula_Blanket_Yuan::GetLeftGap()
{
    // A side without a figure takes no margin, so the slot reaches the formula's edge there.
    return GetLeftFigure() == DXBracketFigure::None ? 0 : GetFigureGap();
}

long CDrawObject_Formula_Blanket_Yuan::GetRightGap()
{
    return GetRightFigure() == DXBracketFigure::None ? 0 : GetFigureGap();
}

void CDrawObject_Formula_Blanket_Yuan::DrawBlanket(QPainter &painter, int nTop, int nBottom, int nLeftOuter,
                                                   int nLeftInner, int nRightInner, int nRightOuter)
{
    drawFigure(painter, GetLeftFigure(), true, nTop, nBottom, nLeftOuter, nLeftInner);
    // The right figure gets its inner x first, since drawFigure expects x1 to be the left edge of
    // the box on both sides.
    drawFigure(painter, GetRightFigure(), false, nTop, nBottom, nRightInner, nRightOuter);
}

long CDrawObject_Formula_Blanket_Shu::GetFigureGap()
{
    CDXTypesetArea *pSlot = GetSubArea(0);
    // Half the margin of the other brackets, so a font size of 600 gives 150 and one of 400 stays
    // at the minimum of 105.
    return std::max<long>(105, pSlot ? pSlot->GetDefaultFontSize() / 4 : 0);
}

// --- frames ------------------------------------------------------------------------

void CDrawObject_Formula_Frame::DrawBlanket(QPainter &painter, int nTop, int nBottom, int nLeftOuter, int,
                                            int, int nRightOuter)
{
    // The four lines are chosen independently and run the whole way between the outer corners, so
    // two neighbouring sides meet whichever others are left out. The inner x values play no part
    // in a frame.
    if (HasLeftLine())
        painter.drawLine(nLeftOuter, nTop, nLeftOuter, nBottom);
    if (HasRightLine())
        painter.drawLine(nRightOuter, nTop, nRightOuter, nBottom);
    if (HasTopLine())
        painter.drawLine(nLeftOuter, nTop, nRightOuter, nTop);
    if (HasBottomLine())
        painter.drawLine(nLeftOuter, nBottom, nRightOuter, nBottom);
}
