// Large operators.

#include "formula/formulaoperator.h"

#include "document/mathsymbols.h"
#include "formula/formulaareas.h"
#include "foundation/fontdescr.h"
#include "layout/fontmetricscache.h"
#include "layout/typesetroot.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace {

// The part of the operand's height the sign reaches above and below it:
// the double of 1.2 - 1.0, just under 0.2, every product with it truncated.
const double kOverhang = 1.2 - 1.0;

// The sum's font; the other signs name theirs.
const char kSumFamily[] = "HvoSymbol";
constexpr quint16 kSumCode = 0x53;
const char kStartFamily[] = "Torvel Extra";

const DXOperatorSignInfo kSigns[] = {
    {"HvoSymbol", 0xD5, 1.2},      // product
    {"Euclid Extra", 0xF043, 1.2}, // coproduct
    {"MT Extra", 0xF049, 1.0},     // intersection
    {"MT Extra", 0xF055, 1.0},     // union
    {"Torvel Extra", 0xF024, 0.5}, // integral
    {"Torvel Extra", 0xC0, 0.8},   // double integral
    {"Torvel Extra", 0xC1, 1.0},   // triple integral
    {"Torvel Extra", 0xBC, 0.5},   // contour integral
    {"Torvel Extra", 0xBD, 0.8},   // double contour integral
    {"Torvel Extra", 0xBE, 1.0},   // triple contour integral
};

// An operator may lack one or both limits. Counting a missing slot as 0 lets the layout formulas
// below serve all variants without separate cases.
long heightOf(CDXTypesetArea *pArea) { return pArea ? pArea->m_nHeight : 0; }
long widthOf(CDXTypesetArea *pArea) { return pArea ? pArea->m_nWidth : 0; }

} // namespace

const DXOperatorSignInfo &DXGetOperatorSign(DXOperatorSign sign)
{
    // The enumerator's value is the row number, with no range check, so the table's rows must stay
    // in the enumeration's order.
    return kSigns[int(sign)];
}

long CDrawObject_Formula_Sigma::GetSigmaWidth()
{
    // The sign's width follows the operand's height, since the sign grows with it: a scale of 0.5
    // and an operand 1000 high give 500. Without an operand the width is 0.
    return long(GetSigmaScale() * double(heightOf(GetSubArea(0))));
}

quint16 CDrawObject_Formula_Sigma::GetTTFStr(QFont &font)
{
    // Sets only the family in the caller's font and hands back the character code. DrawNormal
    // needs both together, as the code has a meaning only within its font.
    font.setFamily(QString::fromLatin1(kSumFamily));
    return kSumCode;
}

bool CDrawObject_Formula_Sigma::IsSubAreaListValid()
{
    return SubAreasAllOf(9820, 1 + GetLimitCount());
}

bool CDrawObject_Formula_Sigma::Init(int nSize)
{
    // The operand has to be slot 0 and be added first, because GetSigmaWidth reads its height in
    // the next line.
    CDXTypesetArea *pOperand = AddNewSubArea(new CFormulaCharTypesetArea, nSize);
    m_nWidth = qint32(pOperand->m_nWidth + GetSigmaWidth() + 100);
    m_nHeight = pOperand->m_nHeight;
    // The lower limit, then the upper one.
    for (int i = 0; i < GetLimitCount(); ++i) {
        // Limits get three fifths of the size, multiplied first to limit the rounding: 100 gives
        // 60. With limits at the right the first one widens the formula and a second adds height;
        // otherwise each adds height.
        CDXTypesetArea *pLimit = AddNewSubArea(new CFormulaCharTypesetArea, nSize * 3 / 5);
        if (i == 0 && HasRightLimits())
            m_nWidth += pLimit->m_nWidth;
        else
            m_nHeight += pLimit->m_nHeight;
    }
    return true;
}

long CDrawObject_Formula_Sigma::GetLimitColumnWidth()
{
    // Limits at the right have a column of their own beside the sign. Limits above and below share
    // the column with the sign, so it is never narrower than the sign.
    const long nLimits = std::max(widthOf(GetUpArea()), widthOf(GetDnArea()));
    return HasRightLimits() ? nLimits : std::max(nLimits, GetSigmaWidth());
}

void CDrawObject_Formula_Sigma::PrepareDraw()
{
    // Places the slots from their present sizes. The callers check the list and widen the slots
    // first; the operand is used here without a null check.
    CDXTypesetArea *pOperand = GetSubArea(0);
    CDXTypesetArea *pUp = GetUpArea();
    CDXTypesetArea *pDn = GetDnArea();
    const long h = pOperand->m_nHeight;
    const long W = GetSigmaWidth();
    const long c = GetLimitColumnWidth();
    const long u = heightOf(pUp);
    pOperand->m_nX = qint32(m_nX + c + (HasRightLimits() ? W : 0));
    // The operand lies below the upper limit and half the overhang. Truncation matters: for a
    // height of 1000 the product is just under 100 and gives 99.
    pOperand->m_nY = qint32(m_nY + u + long(kOverhang * 0.5 * double(h)));
    for (CDXTypesetArea *pLimit : {pUp, pDn}) {
        if (!pLimit)
            continue;
        if (HasRightLimits())
            pLimit->m_nX = qint32(m_nX + W);
        else
            pLimit->m_nX = qint32(pLimit->m_nWidth < W ? m_nX + (c - pLimit->m_nWidth) / 2 : m_nX);
    }
    if (pUp)
        pUp->m_nY = m_nY;
    // The sign takes up 1.2 times the operand's height, so with an operand 1000 high the lower
    // limit starts 1200 below the upper limit's bottom.
    if (pDn)
        pDn->m_nY = qint32(m_nY + u + long(1.2 * double(h)));
}

long CDrawObject_Formula_Sigma::GetSigmaPos()
{
    // The sign's centre from the formula's left edge: half the sign's own width when the limits
    // stand to its right, otherwise the middle of the shared column.
    return (HasRightLimits() ? GetSigmaWidth() : GetLimitColumnWidth()) / 2;
}

void CDrawObject_Formula_Sigma::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    const long nFont = GetDefaultFontSize();
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea)) {
        pSlot->m_nAnchorLine = m_nAnchorLine;
        // The widths must be settled before PrepareDraw reads them. The operand is given twice the
        // allowance of a limit.
        WidenSubArea(pSlot, pSlot == GetSubArea(0) ? nFont / 2 : nFont / 4);
    }
    PrepareDraw();
}

bool CDrawObject_Formula_Sigma::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea)) {
        const long nFont = pSlot->GetDefaultFontSize();
        WidenSubArea(pSlot, pSlot == GetSubArea(0) ? nFont / 2 : nFont / 4);
    }
    CDXTypesetArea *pOperand = GetSubArea(0);
    const long w = GetLimitColumnWidth() + pOperand->m_nWidth + (HasRightLimits() ? GetSigmaWidth() : 0) + 100;
    const long h = long(1.2 * double(pOperand->m_nHeight)) + heightOf(GetUpArea()) + heightOf(GetDnArea());
    // The slots are placed even when the outer size stays the same, because their own sizes may
    // have shifted against each other. The result is kept so that the caller still learns about a
    // change.
    const bool bChanged = SetSize(w, h);
    PrepareDraw();
    return bChanged;
}

long CDrawObject_Formula_Sigma::GetBaseLine(int &nMode)
{
    if (!IsSubAreaListValid())
        return CDrawObject_Formula::GetBaseLine(nMode);
    nMode = 3;
    CDXTypesetArea *pOperand = GetSubArea(0);
    // The operand's first line gives the baseline. The two added terms are the operand's offset
    // from PrepareDraw and must keep the same rounding, or the formula would sit off the
    // surrounding text.
    return GetFirstLineAscent(pOperand) + long(kOverhang * 0.5 * double(pOperand->m_nHeight))
            + heightOf(GetUpArea());
}

void CDrawObject_Formula_Sigma::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Formula::DrawNormal(painter, pPoints);
    if (!IsSubAreaListValid())
        return;
    CDXTypesetArea *pOperand = GetSubArea(0);
    const long h = pOperand->m_nHeight;
    // The sign is measured with the document's metrics, as text is; its
    // size is part of its font.
    const int nPixels = int(std::max<long>(1, ToPixel(long(1.2 * double(h)))));
    CFontDescr sign;
    sign.m_Font = QFont(QString::fromLatin1(kStartFamily));
    // The family must be set before the symbol is looked up, because the lookup takes the family
    // along with the code.
    const quint16 nCode = GetTTFStr(sign.m_Font);
    sign.m_Font.setPixelSize(nPixels);
    const QString strSign(MathSymbolUnicode(sign.m_Font.family(), nCode));
    CDXScreenFont &screen = DXRoot::ScreenFont(GetParentTypesetArea(), &sign, nPixels);
    const QRect rcGlyph = screen.BoundingRect(strSign);
    const QRect rc = GetRect();
    // Half the measured glyph width is taken off in device pixels, after the conversion, so the
    // glyph is centred on GetSigmaPos.
    const int x = ToDevice(QPoint(int(rc.left() + GetSigmaPos()), rc.top())).x() - rcGlyph.width() / 2;
    // drawText takes the text's baseline, which is put a quarter of the overhang above the
    // operand's bottom: 49 units for an operand 1000 high.
    const int y = ToDevice(QPoint(rc.left(), int(pOperand->GetRect().bottom() - long(kOverhang * 0.25 * double(h))))).y();
    painter.save();
    painter.setFont(screen.Font());
    painter.setPen(QColor(0, 0, 0));
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.drawText(QPoint(x, y), strSign);
    painter.restore();
}
