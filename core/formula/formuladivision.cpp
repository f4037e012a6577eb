// Division layouts.

#include "formula/formuladivision.h"

#include "formula/formulaareas.h"
#include "foundation/dxpainter.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

// Lays out and draws written divisions from slots kept in a fixed index order, which the size,
// position and drawing methods rely on. Init creates the slots, RecalcSize adds up their sizes and
// the fixed spaces, ResetSubAreaPos places the slots by the same sums, and DrawNormal puts the
// rules and brackets into the spaces left between them. A change to one of these sums therefore
// has to be made in the others too. Rows on a common line are aligned by their first-line ascents,
// and GetBaseLine reports that baseline from the formula's top.
long ascentOf(CDXTypesetArea *pArea) { return CDrawObject_Formula::GetFirstLineAscent(pArea); }
// Everything under the first baseline counts as descent, so ascent and descent add up to the full
// height.
long descentOf(CDXTypesetArea *pArea) { return pArea->m_nHeight - ascentOf(pArea); }

// The bracket: it leaves the vinculum at a straight down and bends left,
// like a closing parenthesis.
void drawBracket(QPainter &painter, QPoint a, QPoint b)
{
    // The first control point lies under a and the second level with b, so the curve arrives
    // horizontally at its foot. From (100, 0) to (40, 200) they are (100, 100) and (70, 200).
    DxQtCorrect_Painter_DrawBeziers(painter, a.x(), a.y(), a.x(), (a.y() + b.y()) / 2, (a.x() + b.x()) / 2, b.y(),
                                    b.x(), b.y());
}

} // namespace

// --- long-division bracket ---------------------------------------------------------

bool CDrawObject_Formula_ChuShi1::Init(int nSize)
{
    // Slot 0 is the dividend and slot 1 the quotient, although the quotient stands higher;
    // GetQuotient goes by this order.
    const int nSlots = HasQuotient() ? 2 : 1;
    long w = 0, h = GetRuleSpace();
    for (int i = 0; i < nSlots; ++i) {
        CDXTypesetArea *pSlot = AddNewSubArea(new CFormulaArithmeticCharTypesetArea, nSize);
        w = std::max<long>(w, pSlot->m_nWidth);
        h += pSlot->m_nHeight;
    }
    // The rows share one column, so only the wider one counts: slots 300 and 500 wide give 350 +
    // 140 + 500 = 990.
    m_nWidth = qint32(GetBracketSpace() + GetRightSpace() + w);
    m_nHeight = qint32(h);
    return true;
}

bool CDrawObject_Formula_ChuShi1::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    // The same sums as in Init, taken from the slots' present sizes.
    long w = 0, h = GetRuleSpace();
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea)) {
        w = std::max<long>(w, pSlot->m_nWidth);
        h += pSlot->m_nHeight;
    }
    return SetSize(GetBracketSpace() + GetRightSpace() + w, h);
}

void CDrawObject_Formula_ChuShi1::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    AnchorSubAreas();
    CDXTypesetArea *pQuotient = GetQuotient();
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        pSlot->m_nX = qint32(m_nX + GetBracketSpace());
    if (pQuotient)
        pQuotient->m_nY = m_nY;
    // Under a quotient 400 high the dividend starts 400 + 150 = 550 below the top, without a
    // quotient 150 below it.
    GetSubArea(0)->m_nY = qint32(m_nY + (pQuotient ? pQuotient->m_nHeight : 0) + GetRuleSpace());
}

long CDrawObject_Formula_ChuShi1::GetBaseLine(int &nMode)
{
    if (!IsSubAreaListValid())
        return CDrawObject_Formula::GetBaseLine(nMode);
    nMode = 3;
    CDXTypesetArea *pQuotient = GetQuotient();
    // Has to equal the dividend's top from ResetSubAreaPos plus its ascent, or the reported
    // baseline would leave the dividend's text.
    return (pQuotient ? pQuotient->m_nHeight : 0) + GetRuleSpace() + ascentOf(GetSubArea(0));
}

void CDrawObject_Formula_ChuShi1::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Formula::DrawNormal(painter, pPoints);
    if (!IsSubAreaListValid())
        return;
    const QRect rc = GetRect();
    const long B = GetBracketSpace(), R = GetRightSpace();
    CDXTypesetArea *pQuotient = GetQuotient();
    // The vinculum runs through the middle of the rule space, 75 above the dividend.
    const long yA = rc.top() + (pQuotient ? pQuotient->m_nHeight : 0) + GetRuleSpace() / 2;
    // This is 105 left of the dividend. The rule and the bracket start from the same converted
    // point, so rounding to pixels cannot part them.
    const QPoint a = ToDevice(QPoint(int(rc.left() + B - 3 * R / 4), int(yA)));
    painter.save();
    painter.setPen(GetFigurePen());
    painter.drawLine(a, ToDevice(QPoint(int(rc.right() - R / 4), int(yA))));
    drawBracket(painter, a, ToDevice(QPoint(int(rc.left() + B - 3 * R / 4 - 3 * B / 4), rc.bottom())));
    painter.restore();
}

// --- worked long division ----------------------------------------------------------

bool CDrawObject_Formula_Arithmetic_Division::Init(int nSize)
{
    return AddLevelSubAreas(1, 2, 3, nSize);
}

bool CDrawObject_Formula_Arithmetic_Division::IsSubAreaListValid()
{
    // The index sums need three leading slots and then pairs: 7 slots make (7 - 3) / 2 = 2 steps,
    // and step 2 owns slots 5 and 6.
    return HasLevelSubAreas(2, 3);
}

QVector<long> CDrawObject_Formula_Arithmetic_Division::GetSlotTops(long *pHeight)
{
    // Slots 0 to 2 are read untested, so callers check IsSubAreaListValid first.
    CDXTypesetArea *pDivisor = GetSubArea(0);
    CDXTypesetArea *pQuotient = GetSubArea(1);
    CDXTypesetArea *pDividend = GetSubArea(2);
    const long U = GetRuleSpace(), S = GetStepSpace();
    // The quotient in slot 1 keeps the initial 0, since it stands at the very top.
    QVector<long> tops(m_arrSubArea.size(), 0);
    // The divisor and the dividend share one baseline.
    const long nBase = pQuotient->m_nHeight + U + std::max(ascentOf(pDivisor), ascentOf(pDividend));
    tops[0] = nBase - ascentOf(pDivisor);
    tops[2] = nBase - ascentOf(pDividend);
    // With rows 400 high and ascents of 300, nBase is 400 + 150 + 300 = 850 and the first product
    // starts at 850 + 100 + 100 = 1050. Its remainder starts at 1050 + 400 + 150 = 1600.
    long y = nBase + std::max(descentOf(pDivisor), descentOf(pDividend)) + S;
    for (int k = 1; k <= GetStepCount(); ++k) {
        tops[2 * k + 1] = y;
        y += m_arrSubArea.at(2 * k + 1)->m_nHeight + U;
        tops[2 * k + 2] = y;
        y += m_arrSubArea.at(2 * k + 2)->m_nHeight + S;
    }
    // The last addition left a space that no row follows, so it is taken off: in the example 2100
    // - 100 = 2000.
    if (pHeight)
        *pHeight = y - S;
    return tops;
}

bool CDrawObject_Formula_Arithmetic_Division::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    long nWidest = 0;
    // Starts at slot 1 because the divisor has a column of its own, while the other rows share the
    // second one.
    for (int i = 1; i < m_arrSubArea.size(); ++i)
        nWidest = std::max<long>(nWidest, m_arrSubArea.at(i)->m_nWidth);
    long h = 0;
    GetSlotTops(&h);
    return SetSize(GetLeftSpace() + GetSubArea(0)->m_nWidth + GetBracketSpace() + nWidest + GetRightSpace(), h);
}

void CDrawObject_Formula_Arithmetic_Division::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    AnchorSubAreas();
    const QVector<long> tops = GetSlotTops(nullptr);
    CDXTypesetArea *pDivisor = GetSubArea(0);
    pDivisor->m_nX = qint32(m_nX + GetLeftSpace());
    // Built on the divisor's new x, which therefore has to be set before this line.
    const long nColumn = pDivisor->m_nX + pDivisor->m_nWidth + GetBracketSpace();
    for (int i = 0; i < m_arrSubArea.size(); ++i) {
        CDXTypesetArea *pSlot = m_arrSubArea.at(i);
        if (i > 0)
            pSlot->m_nX = qint32(nColumn);
        pSlot->m_nY = qint32(m_nY + tops.at(i));
    }
}

long CDrawObject_Formula_Arithmetic_Division::GetBaseLine(int &nMode)
{
    if (!IsSubAreaListValid())
        return CDrawObject_Formula::GetBaseLine(nMode);
    nMode = 3;
    // The same sum as nBase in GetSlotTops; the two must stay equal.
    return GetSubArea(1)->m_nHeight + GetRuleSpace() + std::max(ascentOf(GetSubArea(0)), ascentOf(GetSubArea(2)));
}

void CDrawObject_Formula_Arithmetic_Division::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Formula::DrawNormal(painter, pPoints);
    if (!IsSubAreaListValid())
        return;
    const QRect rc = GetRect();
    const long L = GetLeftSpace(), R = GetRightSpace(), B = GetBracketSpace(), U = GetRuleSpace();
    // The rules start 105 left of the number column.
    const long xA = rc.left() + L + GetSubArea(0)->m_nWidth + B - 3 * R / 4;
    const long yA = rc.top() + GetSubArea(1)->m_nHeight + U / 2;
    const long xEnd = rc.right() - R / 4;
    painter.save();
    painter.setPen(GetFigurePen());
    painter.drawLine(ToDevice(QPoint(int(xA), int(yA))), ToDevice(QPoint(int(xEnd), int(yA))));
    // One rule per step, in the middle of the space above its remainder.
    const QVector<long> tops = GetSlotTops(nullptr);
    for (int k = 1; k <= GetStepCount(); ++k) {
        const long y = rc.top() + tops.at(2 * k + 2) - U / 2;
        painter.drawLine(ToDevice(QPoint(int(xA), int(y))), ToDevice(QPoint(int(xEnd), int(y))));
    }
    // Adding 3 * R / 4 leads back to the column's edge. The foot lies 7 * 350 / 8 = 306 left of
    // that, which leaves 44 free after the divisor.
    const long xB = xA + 3 * R / 4 - 7 * B / 8;
    // With a quotient and rows 400 high this is 475 + 400 + 75 = 950, the bottom of a dividend
    // that starts at 550.
    const long yB = yA + std::max(GetSubArea(0)->m_nHeight, GetSubArea(2)->m_nHeight) + U / 2;
    drawBracket(painter, ToDevice(QPoint(int(xA), int(yA))), ToDevice(QPoint(int(xB), int(yB))));
    painter.restore();
}

// --- short division ----------------------------------------------------------------

bool CDrawObject_Formula_Arithmetic_BriefDivision::Init(int nSize)
{
    return AddLevelSubAreas(1, 2, 1, nSize);
}

bool CDrawObject_Formula_Arithmetic_BriefDivision::IsSubAreaListValid()
{
    // Two slots per level and one final row: 5 slots make (5 - 1) / 2 = 2 levels, and slot 4 is
    // the final row.
    return HasLevelSubAreas(2, 1);
}

long CDrawObject_Formula_Arithmetic_BriefDivision::GetLeftWidth()
{
    long w = 0;
    // Divisor i ends i indents further right, so it needs that much less room on the left. Widths
    // of 300 and 600 need 300 and 600 - 200 = 400, which gives 400.
    for (int i = 0; i < GetLevelCount(); ++i)
        w = std::max(w, m_arrSubArea.at(2 * i)->m_nWidth - i * GetLevelIndent());
    return w;
}

long CDrawObject_Formula_Arithmetic_BriefDivision::GetRightWidth()
{
    long w = 0;
    // The numbers rows have odd indexes. The final row has an even one and is compared after the
    // loop.
    for (int i = 1; i < m_arrSubArea.size(); i += 2)
        w = std::max<long>(w, m_arrSubArea.at(i)->m_nWidth);
    return std::max<long>(w, m_arrSubArea.last()->m_nWidth);
}

void CDrawObject_Formula_Arithmetic_BriefDivision::GetLevelMetrics(int nLevel, long &nAscent, long &nDescent)
{
    CDXTypesetArea *pDivisor = m_arrSubArea.at(2 * nLevel);
    CDXTypesetArea *pNumbers = m_arrSubArea.at(2 * nLevel + 1);
    nAscent = std::max(ascentOf(pDivisor), ascentOf(pNumbers));
    nDescent = std::max(descentOf(pDivisor), descentOf(pNumbers));
}

bool CDrawObject_Formula_Arithmetic_BriefDivision::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    const int n = GetLevelCount();
    long h = m_arrSubArea.last()->m_nHeight;
    for (int i = 0; i < n; ++i) {
        long a = 0, d = 0;
        GetLevelMetrics(i, a, d);
        h += a + d + GetRuleSpace();
    }
    // The indents are added because the number column starts right of the lowest level's bracket.
    return SetSize(GetLeftSpace() + GetRightSpace() + GetBracketSpace() + GetLeftWidth() + GetRightWidth()
                           + (n - 1) * GetLevelIndent(),
                   h);
}

void CDrawObject_Formula_Arithmetic_BriefDivision::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    AnchorSubAreas();
    const int n = GetLevelCount();
    const long I = GetLevelIndent();
    const long nLeft = m_nX + GetLeftSpace() + GetLeftWidth();
    const long nColumn = nLeft + GetBracketSpace() + (n - 1) * I;
    long y = m_nY;
    for (int i = 0; i < n; ++i) {
        CDXTypesetArea *pDivisor = m_arrSubArea.at(2 * i);
        CDXTypesetArea *pNumbers = m_arrSubArea.at(2 * i + 1);
        long a = 0, d = 0;
        GetLevelMetrics(i, a, d);
        // Each level's divisor ends on its own column edge.
        pDivisor->m_nX = qint32(nLeft + i * I - pDivisor->m_nWidth);
        pNumbers->m_nX = qint32(nColumn);
        // Both rows of a level get their first baseline at y + a, whatever their own ascents are.
        pDivisor->m_nY = qint32(y + a - ascentOf(pDivisor));
        pNumbers->m_nY = qint32(y + a - ascentOf(pNumbers));
        y += a + d + GetRuleSpace();
    }
    CDXTypesetArea *pFinal = m_arrSubArea.last();
    pFinal->m_nX = qint32(nColumn);
    pFinal->m_nY = qint32(y);
}

long CDrawObject_Formula_Arithmetic_BriefDivision::GetBaseLine(int &nMode)
{
    if (!IsSubAreaListValid())
        return CDrawObject_Formula::GetBaseLine(nMode);
    nMode = 3;
    long a = 0, d = 0;
    GetLevelMetrics(0, a, d);
    // Level 0 starts at the formula's top, so its ascent is already the whole offset.
    return a;
}

void CDrawObject_Formula_Arithmetic_BriefDivision::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Formula::DrawNormal(painter, pPoints);
    if (!IsSubAreaListValid())
        return;
    const QRect rc = GetRect();
    const long U = GetRuleSpace();
    const long xEnd = rc.right() - GetRightSpace() / 4;
    painter.save();
    painter.setPen(GetFigurePen());
    long yTop = rc.top();
    // Half a rule space is included from the start, so each sum below ends in the middle of the
    // space under its level.
    long yRule = rc.top() + U / 2;
    for (int i = 0; i < GetLevelCount(); ++i) {
        long a = 0, d = 0;
        GetLevelMetrics(i, a, d);
        // With levels 400 high the first rule lies at 75 + 400 = 475 and the second at 475 + 400 +
        // 150 = 1025, the middle of the space from 950 to 1100.
        yRule += a + d + (i > 0 ? U : 0);
        // Half the bracket space, 100, right of the edge on which this level's divisor ends.
        const long x = rc.left() + GetLeftSpace() + GetLeftWidth() + GetBracketSpace() / 2 + i * GetLevelIndent();
        painter.drawLine(ToDevice(QPoint(int(x), int(yTop))), ToDevice(QPoint(int(x), int(yRule))));
        painter.drawLine(ToDevice(QPoint(int(x), int(yRule))), ToDevice(QPoint(int(xEnd), int(yRule))));
        // The next vertical line hangs from this rule, which joins the levels into a staircase.
        yTop = yRule;
    }
    painter.restore();
}
