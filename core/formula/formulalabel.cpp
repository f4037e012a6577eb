// Stacked labels and corner scripts.

#include "formula/formulalabel.h"

#include "formula/formulaareas.h"
#include "foundation/dxunits.h"
#include "layout/typesetroot.h"

#include <algorithm>
#include <memory>

qint16 g_nArguLabelUpOffset = -40;
qint16 g_nArguLabelDnOffset = -60;

// --- stacked labels ----------------------------------------------------------------

CDXTypesetArea *CDrawObject_Formula_Label_Up::CreateBodyArea() { return new CFormulaCharTypesetArea; }
CDXTypesetArea *CDrawObject_Formula_Label_Up::CreateNoteArea() { return new CFormulaCharTypesetArea; }

bool CDrawObject_Formula_Label_Up::Init(int nSize)
{
    CDXTypesetArea *pBody = AddNewSubArea(CreateBodyArea(), nSize);
    CDXTypesetArea *pNote = AddNewSubArea(CreateNoteArea(), nSize * 3 / 5);
    m_nWidth = pBody->m_nWidth;
    m_nHeight = pBody->m_nHeight + pNote->m_nHeight;
    return true;
}

bool CDrawObject_Formula_Label_UpDn::Init(int nSize)
{
    CDrawObject_Formula_Label_Up::Init(nSize);
    CDXTypesetArea *pLower = AddNewSubArea(CreateNoteArea(), nSize * 3 / 5);
    m_nHeight += pLower->m_nHeight;
    return true;
}

bool CDrawObject_Formula_Label_Up::IsSubAreaListValid()
{
    const QVector<int> classes = GetSubAreaClasses();
    if (m_arrSubArea.size() != classes.size())
        return false;
    for (int i = 0; i < classes.size(); ++i)
        if (m_arrSubArea.at(i)->GetClass() != classes.at(i))
            return false;
    return true;
}

bool CDrawObject_Formula_Label_Up::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    long h = 0;
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        h += pSlot->m_nHeight;
    return SetSize(WidestSlot(), h);
}

long CDrawObject_Formula_Label_Up::WidestSlot()
{
    long nWidest = 0;
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        nWidest = std::max<long>(nWidest, pSlot->m_nWidth + 2 * GetSlotSideGap(pSlot));
    return nWidest;
}

void CDrawObject_Formula_Label_Up::StackSubAreas(std::initializer_list<CDXTypesetArea *> order)
{
    const long nWidest = WidestSlot();
    long y = m_nY;
    for (CDXTypesetArea *pSlot : order) {
        pSlot->m_nAnchorLine = m_nAnchorLine;
        pSlot->m_nX = qint32(m_nX + (nWidest - pSlot->m_nWidth) / 2);
        pSlot->m_nY = qint32(y);
        y += pSlot->m_nHeight;
    }
}

void CDrawObject_Formula_Label_Up::ResetSubAreaPos()
{
    if (IsSubAreaListValid())
        StackSubAreas({GetSubArea(1), GetSubArea(0)});
}

void CDrawObject_Formula_Label_Dn::ResetSubAreaPos()
{
    if (IsSubAreaListValid())
        StackSubAreas({GetSubArea(0), GetSubArea(1)});
}

void CDrawObject_Formula_Label_UpDn::ResetSubAreaPos()
{
    if (IsSubAreaListValid())
        StackSubAreas({GetSubArea(1), GetSubArea(0), GetSubArea(2)});
}

long CDrawObject_Formula_Label_Up::GetBaseLine(int &nMode)
{
    if (!IsSubAreaListValid())
        return CDrawObject_Formula::GetBaseLine(nMode);
    nMode = 3;
    return GetFirstLineAscent(GetSubArea(0)) + (HasNoteAbove() ? GetSubArea(1)->m_nHeight : 0);
}

// --- corner scripts ----------------------------------------------------------------

namespace {

long scriptOffset(qint16 nSetting, long r)
{
    return nSetting < 0 ? r * -long(nSetting) / 100 : nSetting;
}

} // namespace

long CDrawObject_Formula_Label_LR::GetUpOffset(long r)
{
    return HasUpArea() ? scriptOffset(g_nArguLabelUpOffset, r) : 0;
}

long CDrawObject_Formula_Label_LR::GetDnOffset(long r)
{
    return HasDnArea() ? scriptOffset(g_nArguLabelDnOffset, r) : 0;
}

bool CDrawObject_Formula_Label_LR::IsSubAreaListValid()
{
    return SubAreasAllOf(9820, int(!HasNoBaseArea()) + int(HasUpArea()) + int(HasDnArea()));
}

void CDrawObject_Formula_Label_LR::FillTypesetAreaPtr(CDXTypesetArea **pSlots)
{
    int i = 0;
    pSlots[0] = HasNoBaseArea() ? nullptr : GetSubArea(i++);
    pSlots[1] = GetSubArea(i++);
    pSlots[2] = HasUpArea() && HasDnArea() ? GetSubArea(i) : nullptr;
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        pSlot->m_nX = m_nX;
}

long CDrawObject_Formula_Label_LR::GetRefHeight(long *pAscent)
{
    long a = 0, r = 0;
    if (!HasNoBaseArea()) {
        CDXTypesetArea *pBase = GetSubArea(0);
        r = pBase ? pBase->m_nHeight : 0;
        a = GetFirstLineAscent(pBase);
    } else if (CDXTypesetArea *pArea = GetParentTypesetArea()) {
        // The text character next to the formula, stepping over further
        // label formulas: the following one for left scripts or at the
        // text's start, else the preceding one.
        const long nPos = pArea->GetEmbedObjectPos(this);
        const long nLength = std::min<long>(pArea->m_strText.size(), pArea->m_arrwFontDsr.size());
        long nAt = -1;
        if (nPos >= 0) {
            auto isLabel = [pArea](long i) {
                return dynamic_cast<CDrawObject_Formula_Label *>(pArea->GetDrawObject(i)) != nullptr;
            };
            long i = nPos - 1;
            if (!IsLeftLabel() && nPos > 0) {
                while (i >= 0 && isLabel(i))
                    --i;
            }
            if (IsLeftLabel() || nPos == 0 || i < 0) {
                i = nPos + 1;
                while (i < nLength && isLabel(i))
                    ++i;
            }
            nAt = i >= 0 && i < nLength ? i : -1;
        }
        CDrawObject *pObject = nAt >= 0 ? pArea->GetDrawObject(nAt) : nullptr;
        if (pObject) {
            r = pObject->m_nHeight;
            a = pObject->GetBaseHeight(pArea->GetFontDsr(int(nAt)));
        } else {
            int nFont = 0;
            if (nAt >= 0) {
                nFont = pArea->m_arrwFontDsr.at(int(nAt));
                if (nFont == DX_FONT_FILLER && nAt > 0)
                    nFont = pArea->m_arrwFontDsr.at(int(nAt - 1));
            }
            CFontDescr *pFont = pArea->GetFontDescr(nFont);
            if (!pFont)
                pFont = pArea->GetFontDescr(0);
            r = long(DxDblTwipsToMM(double(qRound(DXFontOf(pFont).pointSizeF() * 20))));
            a = DXFontAscentMM(pArea, pFont);
        }
    }
    if (pAscent)
        *pAscent = a;
    return r;
}

bool CDrawObject_Formula_Label_LR::Init(int nSize)
{
    long w = 0, h = 0;
    if (HasNoBaseArea()) {
        // The height of the text the scripts stand beside.
        std::unique_ptr<CDXTypesetArea> pProbe(new CFormulaCharTypesetArea(this));
        pProbe->Init(nSize);
        h = pProbe->m_nHeight;
    } else {
        CDXTypesetArea *pBase = AddNewSubArea(new CFormulaCharTypesetArea, nSize);
        w = pBase->m_nWidth;
        h = pBase->m_nHeight;
    }
    const long r = long(DxDblTwipsToMM(nSize));
    CDXTypesetArea *pFirst = AddNewSubArea(new CFormulaCharTypesetArea, nSize * 3 / 5);
    w += pFirst->m_nWidth;
    if (HasUpArea() && HasDnArea()) {
        CDXTypesetArea *pSecond = AddNewSubArea(new CFormulaCharTypesetArea, nSize * 3 / 5);
        h = pFirst->m_nHeight + pSecond->m_nHeight + h - GetUpOffset(r) - GetDnOffset(r);
    } else {
        h += pFirst->m_nHeight - (HasUpArea() ? GetUpOffset(r) : GetDnOffset(r));
    }
    m_nWidth = qint32(w);
    m_nHeight = qint32(h);
    return true;
}

bool CDrawObject_Formula_Label_LR::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    CDXTypesetArea *pSlots[3];
    FillTypesetAreaPtr(pSlots);
    CDXTypesetArea *pBase = pSlots[0], *pFirst = pSlots[1], *pSecond = pSlots[2];
    long w = pBase ? std::max<long>(pBase->m_nWidth, pBase->GetDefaultFontSize() / 2) : 0;
    const long r = GetRefHeight(nullptr);
    long h = pFirst->m_nHeight + r;
    if (pSecond) {
        w += std::max(pFirst->m_nWidth, pSecond->m_nWidth);
        h += pSecond->m_nHeight - GetUpOffset(r) - GetDnOffset(r);
    } else {
        w += pFirst->m_nWidth;
        h -= HasUpArea() ? GetUpOffset(r) : GetDnOffset(r);
    }
    return SetSize(w, h);
}

void CDrawObject_Formula_Label_LR::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    CDXTypesetArea *pSlots[3];
    FillTypesetAreaPtr(pSlots);
    CDXTypesetArea *pBase = pSlots[0], *pFirst = pSlots[1], *pSecond = pSlots[2];
    const long c = pBase ? pBase->GetDefaultFontSize() : GetDefaultFontSize();
    if (pBase) {
        WidenSubArea(pBase, c / 2);
        pBase->m_nHeight = qint32(std::max<long>(pBase->m_nHeight, c));
    }
    for (CDXTypesetArea *pScript : {pFirst, pSecond}) {
        if (!pScript)
            continue;
        WidenSubArea(pScript, c / 4);
        pScript->m_nHeight = qint32(std::max<long>(pScript->m_nHeight, c / 2));
    }
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        pSlot->m_nAnchorLine = m_nAnchorLine;
    long a = 0;
    const long r = GetRefHeight(&a);
    const long w = IsLeftLabel() ? std::max<long>(pFirst->m_nWidth, pSecond ? pSecond->m_nWidth : 0) : 0;
    if (pBase) {
        pBase->m_nX += qint32(w);
        pBase->m_nY = qint32(-a);
    }
    for (CDXTypesetArea *pScript : {pFirst, pSecond}) {
        if (!pScript)
            continue;
        if (IsLeftLabel())
            pScript->m_nX += qint32(w - pScript->m_nWidth);
        else if (pBase)
            pScript->m_nX += pBase->m_nWidth;
    }
    CDXTypesetArea *pSub = HasUpArea() ? pSecond : pFirst;
    if (HasUpArea()) {
        m_nY = qint32(GetUpOffset(r) - a - pFirst->m_nHeight);
        pFirst->m_nY = m_nY;
    } else {
        m_nY = qint32(-a);
    }
    if (pSub)
        pSub->m_nY = qint32(r - a - GetDnOffset(r));
}

long CDrawObject_Formula_Label_LR::GetBaseLine(int &nMode)
{
    if (!IsSubAreaListValid())
        return CDrawObject_Formula::GetBaseLine(nMode);
    nMode = 3;
    long a = 0;
    const long r = GetRefHeight(&a);
    return a + (HasUpArea() ? GetSubArea(HasNoBaseArea() ? 0 : 1)->m_nHeight - GetUpOffset(r) : 0);
}
