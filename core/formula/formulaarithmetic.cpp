// Column arithmetic layouts.

#include "formula/formulaarithmetic.h"

#include "formula/formulaareas.h"
#include "foundation/dxunits.h"
#include "foundation/textresourcehook.h"
#include "layout/typesetroot.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

using Row = DXArithmeticRow;
constexpr int kChar = 9812;
constexpr int kLine = 9813;

// The rules run this far inside the formula's left and right edges.
constexpr long kRuleInset = 35;

} // namespace

// Null for a multi-line slot as well as for a null pointer, which lets the callers treat a row of
// the wrong kind like a missing one.
CDXTypesetArea *CDrawObject_Formula_Arithmetic_General_TwoNumber::AsArithmeticRow(CDXTypesetArea *pArea)
{
    return dynamic_cast<CFormulaArithmeticCharTypesetArea *>(pArea);
}

const QVector<DXArithmeticRow> &CDrawObject_Formula_Arithmetic_General_TwoNumber::GetRows()
{
    // Init creates the slots from this table and IsSubAreaListValid compares stored slots with it,
    // so changing the order or a class id here makes existing records of the class fail the check.
    static const QVector<Row> rows = {{kLine, Row::Row}, {kChar, Row::Result}, {kChar, Row::None}};
    return rows;
}

const QVector<DXArithmeticRow> &CDrawObject_Formula_Arithmetic_General_TwoNumber_NoResult::GetRows()
{
    // The Result gap after the last row is kept in the height, which leaves room for the rule
    // under the second row.
    static const QVector<Row> rows = {{kLine, Row::Row}, {kChar, Row::Result}};
    return rows;
}

const QVector<DXArithmeticRow> &CDrawObject_Formula_Arithmetic_Addition_TriNumber::GetRows()
{
    static const QVector<Row> rows = {{kLine, Row::Row}, {kChar, Row::Row}, {kChar, Row::Result}, {kChar, Row::None}};
    return rows;
}

const QVector<DXArithmeticRow> &CDrawObject_Formula_Arithmetic_Multiplication_TwoDigit::GetRows()
{
    // Two Result gaps give two rules, one under the multiplier and one under the partial products.
    static const QVector<Row> rows = {
            {kChar, Row::Row}, {kChar, Row::Result}, {kChar, Row::Row}, {kLine, Row::Result}, {kChar, Row::None}};
    return rows;
}

const QVector<DXArithmeticRow> &CDrawObject_Formula_Arithmetic_Multiplication_TriDigit::GetRows()
{
    static const QVector<Row> rows = {{kChar, Row::Row}, {kChar, Row::Result}, {kChar, Row::Row},
                                      {kLine, Row::Row}, {kLine, Row::Result}, {kChar, Row::None}};
    return rows;
}

bool CDrawObject_Formula_Arithmetic_General_TwoNumber::IsSubAreaListValid()
{
    const QVector<Row> &rows = GetRows();
    // The counts are compared first because the loop below indexes both lists with the same i.
    if (m_arrSubArea.size() != rows.size())
        return false;
    for (int i = 0; i < rows.size(); ++i)
        if (m_arrSubArea.at(i)->GetClass() != rows.at(i).nClass)
            return false;
    return true;
}

long CDrawObject_Formula_Arithmetic_General_TwoNumber::GetGap(DXArithmeticRow::Gap gap)
{
    switch (gap) {
    case Row::Row: return GetRowGap();
    case Row::Result: return GetResultGap();
    case Row::None: break;
    }
    return 0;
}

long CDrawObject_Formula_Arithmetic_General_TwoNumber::GetRowTop(int nRow)
{
    const QVector<Row> &rows = GetRows();
    long y = 0;
    // The table is indexed by slot number, so the slots must match it; outside Init, callers check
    // IsSubAreaListValid first. With three rows 500 high and gaps of 100 and 150, the tops are 0,
    // 600 and 1250, and index 3 gives the full height of 1750.
    for (int i = 0; i < nRow && i < m_arrSubArea.size(); ++i)
        y += m_arrSubArea.at(i)->m_nHeight + GetGap(rows.at(i).gapBelow);
    return y;
}

bool CDrawObject_Formula_Arithmetic_General_TwoNumber::Init(int nSize)
{
    for (const Row &row : GetRows())
        AddSubArea(row.nClass == kChar ? static_cast<CDXTypesetArea *>(new CFormulaArithmeticCharTypesetArea)
                                       : new CFormulaArithmeticLineTypesetArea);
    // The slots are initialised only after all of them have joined the formula, so each one
    // already has its owner while it sets itself up.
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        pSlot->Init(nSize);
    // The left gap of the signed layouts depends on the font of the operator row, so the width can
    // be taken only after the slots are initialised.
    m_nWidth = qint32(GetSubArea(0)->m_nWidth + GetLeftGap() + GetArithRightGap());
    m_nHeight = qint32(GetRowTop(m_arrSubArea.size()));
    return true;
}

bool CDrawObject_Formula_Arithmetic_Multiplication_TwoDigit::Init(int nSize)
{
    CDrawObject_Formula_Arithmetic_General_TwoNumber::Init(nSize);
    // Replaces the width set by the base Init, whose left gap here leaves out the sign. The second
    // left gap separates the sign from the digits, as in RecalcSize; the height stays as it was.
    m_nWidth = qint32(GetSubArea(0)->m_nWidth + GetSymbolSize() + 2 * GetLeftGap() + GetArithRightGap());
    return true;
}

bool CDrawObject_Formula_Arithmetic_General_TwoNumber::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    long nWidest = 0;
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        nWidest = std::max<long>(nWidest, pSlot->m_nWidth);
    return SetSize(nWidest + GetLeftGap() + GetArithRightGap(), GetRowTop(m_arrSubArea.size()));
}

bool CDrawObject_Formula_Arithmetic_Multiplication_TwoDigit::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    // The sign takes room beside the first two rows only.
    long nWidest = 0;
    for (int i = 2; i < m_arrSubArea.size(); ++i)
        nWidest = std::max<long>(nWidest, m_arrSubArea.at(i)->m_nWidth);
    // With rows up to 800 wide, a sign of 423 and a gap of 140, the upper part needs 1363. A
    // partial product 1500 wide exceeds that, so the formula becomes 1780 wide with both outer
    // gaps and the sign adds nothing.
    const long nTop = std::max(GetSubArea(0)->m_nWidth, GetSubArea(1)->m_nWidth) + GetSymbolSize() + GetLeftGap();
    return SetSize(std::max(nWidest, nTop) + GetLeftGap() + GetArithRightGap(), GetRowTop(m_arrSubArea.size()));
}

void CDrawObject_Formula_Arithmetic_General_TwoNumber::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    // This may widen a narrow slot, so it comes before the x positions, which are worked out from
    // the slot widths.
    AnchorSubAreas();
    for (int i = 0; i < m_arrSubArea.size(); ++i) {
        CDXTypesetArea *pSlot = m_arrSubArea.at(i);
        // Digits of all rows end in one column.
        pSlot->m_nX = qint32(m_nX + m_nWidth - GetArithRightGap() - pSlot->m_nWidth);
        pSlot->m_nY = qint32(m_nY + GetRowTop(i));
    }
}

long CDrawObject_Formula_Arithmetic_General_TwoNumber::GetBaseLine(int &nMode)
{
    // When the base row is not a one-line arithmetic slot, the search gets null and the formula
    // falls back to the baseline of its base class.
    const int nBase = m_arrSubArea.indexOf(GetBaseTypesetArea());
    if (!IsSubAreaListValid() || nBase < 0)
        return CDrawObject_Formula::GetBaseLine(nMode);
    nMode = 3;
    // The operator row sets the baseline: a row top of 600 and an ascent of 350 give 950 from the
    // formula's top.
    return GetRowTop(nBase) + GetFirstLineAscent(GetSubArea(nBase));
}

void CDrawObject_Formula_Arithmetic_General_TwoNumber::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Formula::DrawNormal(painter, pPoints);
    if (!IsSubAreaListValid())
        return;
    const QRect rc = GetRect();
    const QVector<Row> &rows = GetRows();
    painter.save();
    painter.setPen(GetFigurePen());
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).gapBelow != Row::Result)
            continue;
        // The rule runs through the middle of the gap, 75 below the row's bottom when the result
        // gap is 150.
        const int y = int(rc.top() + GetRowTop(i) + GetSubArea(i)->m_nHeight + GetResultGap() / 2);
        painter.drawLine(ToDevice(QPoint(int(rc.left() + kRuleInset), y)),
                         ToDevice(QPoint(int(rc.right() - kRuleInset), y)));
    }
    // The sign is drawn before restore because DrawSign changes the painter's font and pen.
    DrawSign(painter);
    painter.restore();
}

// --- the signs ---------------------------------------------------------------------

QString CDrawObject_Formula_Arithmetic_Addition_TwoNumber::GetArithmeticSymbol()
{
    return DxTextResource("CDrawObject_Formula_Arithmetic_Addition_TwoNumberAdd", QStringLiteral("＋"));
}

QString CDrawObject_Formula_Arithmetic_Subtration_TwoNumber::GetArithmeticSymbol()
{
    return DxTextResource("CDrawObject_Formula_Arithmetic_Addition_TwoNumberMinus", QStringLiteral("－"));
}

QString CDrawObject_Formula_Arithmetic_Multiplication_OneDigit::GetArithmeticSymbol()
{
    return DxTextResource("CDrawObject_Formula_Arithmetic_Addition_TwoNumberRide", QStringLiteral("×"));
}

int CDrawObject_Formula_Arithmetic_Addition_TwoNumber::GetArithmeticSymbolFontTwips()
{
    CDXTypesetArea *pBase = GetBaseTypesetArea();
    CFontDescr *pFont = pBase ? pBase->GetFontDescr(pBase->GetFontDsr(0)) : nullptr;
    // The sign follows the first character of the operator row, so 10.5 points give 210 twips.
    // Without a font it is 240 twips, which is 12 points.
    return pFont ? qRound(DXFontOf(pFont).pointSizeF() * 20) : 240;
}

long CDrawObject_Formula_Arithmetic_Addition_TwoNumber::GetSymbolSize()
{
    // The fraction is cut off: 240 twips are 423.3 and give 423, which makes the left gap of an
    // addition 703.
    return long(DxDblTwipsToMM(GetArithmeticSymbolFontTwips()));
}

void CDrawObject_Formula_Arithmetic_Addition_TwoNumber::DrawSign(QPainter &painter)
{
    const int nBase = m_arrSubArea.indexOf(GetBaseTypesetArea());
    if (nBase < 0)
        return;
    const QRect rc = GetRect();
    // The left gap already includes the sign in the plain layouts but not in those with partial
    // products, so the sign's size is added separately there. For a sign of 423 both ways come to
    // 351 from the left edge.
    const long x = HasPartialProducts() ? rc.left() + GetLeftGap() + GetSymbolSize() / 2
                                        : rc.left() + GetLeftGap() / 2;
    // drawText takes the text's baseline, so the sign stands on the bottom edge of the operator
    // row.
    const long y = rc.top() + GetRowTop(nBase) + GetSubArea(nBase)->m_nHeight;
    QFont font(QStringLiteral("HvoSimSun"));
    // Whole points only: 210 twips are drawn at 10 points, while GetSymbolSize still reserves room
    // for 10.5.
    const int nPoints = int(GetArithmeticSymbolFontTwips() / 20.0);
    // Qt does not accept a pixel size of 0 or less, which a small zoom could otherwise give.
    font.setPixelSize(int(std::max<long>(1, ToPixel(DxFontMM(nPoints)))));
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(m_argbColor));
    painter.drawText(ToDevice(QPoint(int(x), int(y))), GetArithmeticSymbol());
}
