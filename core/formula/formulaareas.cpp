// The formula slot areas.

#include "formula/formulaareas.h"

#include "formula/formula.h"
#include "formula/formulalabel.h"
#include "formula/formulapinyin.h"
#include "foundation/fontdescr.h"
#include "layout/fontmetricscache.h"
#include "layout/typesetroot.h"

namespace {

const QString kSlotFamily = QStringLiteral("Times New Roman");

// Puts a copy of the first character's font, as adjust leaves it, into the
// document's font table and gives its id to the first character; answers
// the font's ascent in 0.01 mm (0 outside a document).
long takeSlotFont(CDXTypesetArea *pArea, CFontDescr *pBase, const std::function<void(CFontDescr &)> &adjust)
{
    // Without a document root there is no font table to add to, so the slot keeps the font id it
    // has and the answer is 0. Both Init methods then use the line height as the ascent.
    if (!pArea->GetRoot() || !pBase || pArea->m_arrwFontDsr.isEmpty())
        return 0;
    // The change goes into a copy because the descriptor belongs to the document's font table and
    // other text may use the same id.
    CFontDescr copy(*pBase);
    adjust(copy);
    const int nId = DXRoot::FindOrAddFont(pArea, &copy);
    CFontDescr *pTaken = nullptr;
    // An id below 0 or from DX_FONT_FILLER up is not stored. The first character then keeps its
    // old id and the ascent is measured on the copy instead.
    if (nId >= 0 && nId < DX_FONT_FILLER) {
        pArea->m_arrwFontDsr[0] = quint16(nId);
        pTaken = pArea->GetFontDescr(nId);
    }
    return DXFontAscentMM(pArea, pTaken ? pTaken : &copy);
}

// Goes two steps up, from the slot to its formula and from there to the area the formula stands
// in. Null when either parent is missing or the upper one is not a typeset area.
CDXTypesetArea *formulaParentArea(CDrawObject *pSlot)
{
    CDrawObject *pFormula = pSlot->m_pParent;
    if (!pFormula)
        return nullptr;
    return pFormula->m_pParent ? pFormula->m_pParent->AsTypesetArea() : nullptr;
}

} // namespace

long DXFontAscentMM(CDXTypesetArea *pArea, CFontDescr *pFont)
{
    // The guard has to live until the result is computed, since both the screen font and the
    // conversion from pixels depend on the zoom.
    DXRoot::ZoomOne zoomOne(pArea);
    return DXRoot::PixelToMM(pArea, DXRoot::ScreenFont(pArea, pFont).Ascent());
}

CDrawObject_Formula *DXOwningFormula(CDrawObject *pArea)
{
    return pArea ? dynamic_cast<CDrawObject_Formula *>(pArea->m_pParent) : nullptr;
}

// --- one-line slot -----------------------------------------------------------------

bool CFormulaCharTypesetArea::Init(int nSize)
{
    CDXCharTypesetArea::Init(nSize);
    CFontDescr *pFirst = m_arrwFontDsr.isEmpty() ? nullptr : GetFontDescr(m_arrwFontDsr.first());
    // FillFont is virtual, so a derived slot can change this font or, with an empty override as in
    // class 9814, keep the one the base Init chose.
    const long nAscent = takeSlotFont(this, pFirst, [this](CFontDescr &f) { FillFont(f); });
    m_nWidth = qint32(GetDefaultFontSize() / 2);
    m_nLineHeight = m_nHeight = qint32(CalcLineHeight(0));
    m_nLineAscent = qint32(nAscent > 0 ? nAscent : m_nLineHeight);
    return true;
}

CDXTypesetArea *CFormulaCharTypesetArea::GetParentTypesetArea()
{
    return formulaParentArea(this);
}

bool CFormulaCharTypesetArea::IsMathMode()
{
    // Slots of a label formula take ordinary text. A slot with any other owner, or with none yet,
    // is in maths mode.
    return !dynamic_cast<CDrawObject_Formula_Label *>(m_pParent);
}

void CFormulaCharTypesetArea::FillFont(CFontDescr &font)
{
    font.m_Font.setFamily(kSlotFamily);
}

// --- multi-line slot ---------------------------------------------------------------

bool CFormulaLineTypesetArea::Init(int nSize)
{
    CDXLineTypesetArea::Init(nSize);
    if (!m_arrdwLineYPos.isEmpty())
        m_arrdwLineYPos[0] = 0;
    CFontDescr *pFirst = GetFontDescr(0);
    const long nAscent = takeSlotFont(this, pFirst, [](CFontDescr &f) { f.m_Font.setFamily(kSlotFamily); });
    const long h = CalcLineHeight(0);
    SetLineHeight(0, h);
    m_nHeight = qint32(h);
    SetLineAscent(0, nAscent > 0 ? nAscent : h);
    m_nWidth = qint32(std::max<long>(m_nWidth, GetDefaultFontSize() / 2));
    return true;
}

CDXTypesetArea *CFormulaLineTypesetArea::GetParentTypesetArea()
{
    return formulaParentArea(this);
}

long CFormulaLineTypesetArea::GetLineInterval(long nLine, int *pAbove, int *pAfterPrev, int *pBelow)
{
    CDrawObject_Formula *pFormula = DXOwningFormula(this);
    // Each line carries half the gap on each side that has a neighbour, so the halves of two
    // neighbours add up to one gap. With a gap of 300, three lines answer 150, 300 and 150, and a
    // single line answers 0.
    const int g = pFormula ? int(pFormula->GetLineGap() / 2) : 150;
    const int nBefore = nLine == 0 ? 0 : g;
    const int nAfter = nLine >= GetLineCount() - 1 ? 0 : g;
    // The space after the line before is the gap that line leaves below.
    const int nAfterPrev = nLine == 0 ? 0 : g;
    if (pAbove)
        *pAbove = nBefore;
    if (pAfterPrev)
        *pAfterPrev = nAfterPrev;
    if (pBelow)
        *pBelow = nAfter;
    return nBefore + nAfter;
}

// --- pinyin label slots ------------------------------------------------------------

void CPinyinLabelHanziTypesetArea::DrawNormal(QPainter &painter, QPoint *pOffset)
{
    // Only the drawing is skipped on screen. The slot keeps its size and place in the label.
    auto *pLabel = dynamic_cast<CDrawObject_Formula_Label_Up_Pinyin *>(m_pParent);
    if (pLabel && pLabel->m_byHanziPrintOnly && !CDrawObject_Formula::IsOutputDrawing())
        return;
    CFormulaCharTypesetArea::DrawNormal(painter, pOffset);
}
