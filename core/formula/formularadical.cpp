// The radicals.

#include "formula/formularadical.h"

#include "formula/formulaareas.h"

#include <QtGui/QPainter>

#include <algorithm>

// The width grows with m_nHeight, which must therefore be up to date before the call. Up to 300 it
// is seven tenths of the height; from there the factor falls steadily until the width settles at
// 375. The pieces meet without a jump: 300 gives 210, 500 gives 303, 799 gives 374 and 800 gives
// 375.
long CDrawObject_Formula_Genshi::GetGenhaoHeadWidth()
{
    const long h = m_nHeight;
    if (h > 799)
        return 375;
    if (h > 300)
        return long(double(h) * (double(h - 300) * -0.0004625 + 0.7));
    return h * 7 / 10;
}

// The radicand must be added first, since the other methods take it as slot 0 and the index as
// slot 1. The index gets three fifths of the font size, so 100 becomes 60.
bool CDrawObject_Formula_Genshi::Init(int nSize)
{
    CDXTypesetArea *pRadicand = AddNewSubArea(new CFormulaCharTypesetArea, nSize);
    CDXTypesetArea *pIndex = AddNewSubArea(new CFormulaCharTypesetArea, nSize * 3 / 5);
    const long h = pRadicand->m_nHeight;
    m_nHeight = qint32(h + kTopSpace);
    // Half the head lies under the index and half between index and radicand. Using 2 * m rather
    // than the full head keeps width and position in step when the head is odd: 303 gives 151 and
    // 302.
    const long m = GetGenhaoHeadWidth() / 2;
    pIndex->m_nWidth = qint32(m);
    pIndex->m_nHeight = qint32(h / 2);
    m_nWidth = qint32(pRadicand->m_nWidth + 2 * m + kRightSpace);
    pIndex->m_nX = m_nX;
    pIndex->m_nY = m_nY;
    pRadicand->m_nX = qint32(m_nX + 2 * m);
    pRadicand->m_nY = qint32(m_nY + kTopSpace);
    return true;
}

bool CDrawObject_Formula_Genshi::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    CDXTypesetArea *pRadicand = GetSubArea(0);
    CDXTypesetArea *pIndex = GetSubArea(1);
    const long nOldW = m_nWidth, nOldH = m_nHeight;
    // The height has to be set before the width, because the head width further down is derived
    // from it.
    m_nHeight = qint32(pRadicand->m_nHeight + kTopSpace);
    WidenSubArea(pRadicand, pRadicand->GetDefaultFontSize() / 2);
    WidenSubArea(pIndex, pRadicand->GetDefaultFontSize() / 4);
    // The slots are widened before this sum, which takes their widths as they stand.
    // ResetSubAreaPos places the radicand by the same terms, so they must change together.
    m_nWidth = qint32(pIndex->m_nWidth + pRadicand->m_nWidth + GetGenhaoHeadWidth() / 2 + kRightSpace);
    return m_nWidth != nOldW || m_nHeight != nOldH;
}

void CDrawObject_Formula_Genshi::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    CDXTypesetArea *pRadicand = GetSubArea(0);
    CDXTypesetArea *pIndex = GetSubArea(1);
    WidenSubArea(pRadicand, pRadicand->GetDefaultFontSize() / 2);
    WidenSubArea(pIndex, pRadicand->GetDefaultFontSize() / 4);
    for (CDXTypesetArea *pSlot : qAsConst(m_arrSubArea))
        pSlot->m_nAnchorLine = m_nAnchorLine;
    pIndex->m_nX = m_nX;
    pIndex->m_nY = m_nY;
    pRadicand->m_nX = qint32(m_nX + GetGenhaoHeadWidth() / 2 + pIndex->m_nWidth);
    pRadicand->m_nY = qint32(m_nY + kTopSpace);
}

long CDrawObject_Formula_Genshi::GetBaseLine(int &nMode)
{
    nMode = 3;
    // The radicand starts kTopSpace below the formula's top, so its first line's ascent is shifted
    // by that much. The square root can inherit this because its radicand is slot 0 too.
    return GetFirstLineAscent(GetSubArea(0)) + kTopSpace;
}

void CDrawObject_Formula_Genshi::DrawNormal(QPainter &painter, QPoint *pPoints)
{
    CDrawObject_Formula::DrawNormal(painter, pPoints);
    if (IsSubAreaListValid())
        DrawGenhao(painter);
}

void CDrawObject_Formula_Genshi::DrawGenhao(QPainter &painter)
{
    const QRect rc = GetRect();
    const int top = rc.top(), right = rc.right(), bottom = rc.bottom();
    const long w = GetGenhaoHeadWidth();
    // The sign is placed from the right edge, by the radicand's width alone, so the same code
    // serves roots with and without an index slot.
    const int xa = int(right - kRightSpace - GetSubArea(0)->m_nWidth);
    // The hook's height is two fifths of the formula's and stops growing at 280, the value the
    // fraction reaches at 700.
    const long k = m_nHeight > 699 ? 280 : m_nHeight * 2 / 5;
    // The three strokes left of the radicand take 8/15, 4/15 and 1/5 of the head width, together
    // the whole of it. For w = 300 they span 160, 80 and 60.
    const int xFoot = int(xa - 8 * w / 15);
    const QPoint p3(int(xFoot - 4 * w / 15), int(bottom - k));
    painter.save();
    painter.setPen(GetFigurePen(30));
    auto line = [&](QPoint a, QPoint b) { painter.drawLine(ToDevice(a), ToDevice(b)); };
    line(QPoint(xa, top), QPoint(int(right - kRightSpace), top));
    line(QPoint(xa, top), QPoint(xFoot, bottom));
    line(p3, QPoint(xFoot, bottom));
    line(p3, QPoint(int(p3.x() - w / 5), int(bottom - k + 2 * k / 5)));
    painter.restore();
}

// --- square root -------------------------------------------------------------------

bool CDrawObject_Formula_Genshi2::Init(int nSize)
{
    CDXTypesetArea *pRadicand = AddNewSubArea(new CFormulaCharTypesetArea, nSize);
    m_nHeight = qint32(pRadicand->m_nHeight + kTopSpace);
    // Read only after m_nHeight is set. With no index slot the whole head stands left of the
    // radicand, just the span DrawGenhao fills.
    const long w = GetGenhaoHeadWidth();
    m_nWidth = qint32(w + pRadicand->m_nWidth + kRightSpace);
    pRadicand->m_nX = qint32(m_nX + w);
    pRadicand->m_nY = qint32(m_nY + kTopSpace);
    return true;
}

bool CDrawObject_Formula_Genshi2::RecalcSize()
{
    if (!IsSubAreaListValid())
        return false;
    CDXTypesetArea *pRadicand = GetSubArea(0);
    const long nOldW = m_nWidth, nOldH = m_nHeight;
    m_nHeight = qint32(pRadicand->m_nHeight + kTopSpace);
    WidenSubArea(pRadicand, pRadicand->GetDefaultFontSize() / 2);
    m_nWidth = qint32(pRadicand->m_nWidth + GetGenhaoHeadWidth() + kRightSpace);
    return m_nWidth != nOldW || m_nHeight != nOldH;
}

void CDrawObject_Formula_Genshi2::ResetSubAreaPos()
{
    if (!IsSubAreaListValid())
        return;
    CDXTypesetArea *pRadicand = GetSubArea(0);
    WidenSubArea(pRadicand, pRadicand->GetDefaultFontSize() / 2);
    pRadicand->m_nAnchorLine = m_nAnchorLine;
    // This offset must equal the head share of the width in RecalcSize, or the radicand would run
    // into the sign or past the right margin.
    pRadicand->m_nX = qint32(m_nX + GetGenhaoHeadWidth());
    pRadicand->m_nY = qint32(m_nY + kTopSpace);
}
