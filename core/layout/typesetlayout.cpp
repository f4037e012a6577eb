// Measurement and line breaking of the typeset areas. Horizontal positions
// and widths are view pixels at zoom 1.0, vertical ones 0.01 mm.

#include "layout/typesetarea.h"

#include "layout/documentroot.h"
#include "foundation/fontdescr.h"
#include "layout/fontmetricscache.h"
#include "layout/macrobase.h"
#include "layout/objectlinks.h"
#include "layout/typesetroot.h"

#include <QtCore/QVarLengthArray>

#include <algorithm>

namespace {

// Times one line may be laid again lower (next page, next column).
constexpr long kMaxRelays = 256;

inline qint64 PackExtent(long w, long h)
{
    return qint64((quint64(quint32(qint32(h))) << 32) | quint64(quint32(qint32(w))));
}

// A table line is exactly as high as its row: the row stands on the base
// line and the paragraph mark after it adds nothing.
void TableLineHeight(CDXTypesetArea *pArea, long nLine, long &nHeight, long &nAscent)
{
    CDrawObject *pRow = pArea->GetDrawObject(pArea->GetLineStart(nLine));
    if (DXIsTableRow(pRow))
        nHeight = nAscent = pRow->m_nHeight;
}

} // namespace

// --- fonts ----------------------------------------------------------------------

CFontDescr *CDXTypesetArea::GetFontDescr(int nId)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot || nId < 0 || nId >= pRoot->m_arrFontDescr.size())
        return nullptr;
    return pRoot->m_arrFontDescr.at(nId);
}

QFont CDXTypesetArea::GetScreenFont(CFontDescr *pFont)
{
    return DXRoot::ScreenFont(this, pFont).Font();
}

quint16 CDXTypesetArea::GetFontDsr(int i)
{
    const int n = m_arrwFontDsr.size();
    if (i < 0 || i >= n)
        return 0;
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const int nCount = pRoot ? pRoot->m_arrFontDescr.size() : 0;
    int nStart = i;
    if (i < m_strText.size() && m_strText.at(i).unicode() == 13)
        nStart = i - 1;
    for (int j = nStart; j >= 0; --j)
        if (int(m_arrwFontDsr.at(j)) < nCount)
            return m_arrwFontDsr.at(j);
    for (int j = 1; j < n; ++j)
        if (int(m_arrwFontDsr.at(j)) < nCount)
            return m_arrwFontDsr.at(j);
    return 0;
}

quint16 CDXTypesetArea::GetCaretFontDsr(int nPos)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    const int nCount = pRoot ? pRoot->m_arrFontDescr.size() : 0;
    const int n = m_arrwFontDsr.size();
    for (int j = std::min(nPos, n - 1) - 1; j >= 0; --j)
        if (int(m_arrwFontDsr.at(j)) < nCount)
            return m_arrwFontDsr.at(j);
    for (int j = 0; j < n; ++j)
        if (int(m_arrwFontDsr.at(j)) < nCount)
            return m_arrwFontDsr.at(j);
    return 0;
}

long CDXTypesetArea::GetDefaultFontSize()
{
    if (m_arrwFontDsr.isEmpty())
        return 423;
    CFontDescr *pFont = GetFontDescr(m_arrwFontDsr.last());
    if (!pFont)
        pFont = GetFontDescr(GetFontDsr(m_arrwFontDsr.size() - 1));
    return pFont ? DXRoot::FontMM(this, pFont) : 423;
}

bool CDXTypesetArea::IsChar(long i)
{
    if (i < 0 || i >= m_arrwFontDsr.size() || i >= m_strText.size())
        return false;
    return !(m_arrwFontDsr.at(int(i)) & DX_OBJECT_MARK) && m_strText.at(int(i)).unicode() > 32;
}

bool CDXTypesetArea::IsShowParaMark(long nLine)
{
    if (!CDXDocumentRoot::m_bShowParaMark)
        return false;
    long nStart = 0, nEnd = 0;
    return GetLinePos(nLine, nStart, nEnd);
}

bool CDXTypesetArea::IsNeverBreak()
{
    return DXIsFloatTextBox(m_pParent);
}

long CDXTypesetArea::GetNextWordLen(int i, int nStop)
{
    const int nText = std::min(m_strText.size(), m_arrwFontDsr.size());
    if (i < 0 || i >= nText)
        return 0;
    const int n = std::min(nText, std::max(nStop, i + 1));
    const ushort c = m_strText.at(i).unicode();
    if (c == 13 || c == 12)
        return 0;
    if (c > 127 || c <= 32)
        return 1;
    auto isWordChar = [&](int j) {
        const ushort u = m_strText.at(j).unicode();
        return u >= 33 && u <= 127 && !(m_arrwFontDsr.at(j) & DX_OBJECT_MARK);
    };
    int j = i + 1;
    while (j < n && isWordChar(j))
        ++j;
    while (j < n && (m_strText.at(j).unicode() == 32 || m_strText.at(j).unicode() == 9)
           && !(m_arrwFontDsr.at(j) & DX_OBJECT_MARK))
        ++j;
    return j - i;
}

long CDXTypesetArea::RunWidth(CDXScreenFont &font, long nFrom, long nTo)
{
    // The run as it stands in the text, the edit gap kept open.
    const int n = int(nTo - nFrom);
    const QChar *p = m_strText.constRun(int(nFrom), n);
    int k = 0;
    while (k < n && p[k].unicode() != 13 && p[k].unicode() != 12)
        ++k;
    if (k == n)
        return font.TextWidth(p, n);
    // Paragraph ends and page breaks take no room in a run.
    QString run = m_strText.mid(int(nFrom), int(nTo - nFrom));
    run.remove(QChar(13));
    run.remove(QChar(12));
    return font.TextWidth(run);
}

qint64 CDXTypesetArea::GetTextExtentSize(long nStart, long n, int *pAscent,
                                         CDrawObject **ppObject, bool bInMM)
{
    if (ppObject)
        *ppObject = nullptr;
    const long nLen = std::min(m_strText.size(), m_arrwFontDsr.size());
    nStart = std::clamp<long>(nStart, 0, nLen);
    n = std::clamp<long>(n, 0, nLen - nStart);
    long nMaxAscent = 0, nMaxDescent = 0, nWidth = 0;
    auto fontFor = [&](long i) -> CFontDescr * {
        CFontDescr *pFont = GetFontDescr(m_arrwFontDsr.value(int(i)));
        return pFont ? pFont : GetFontDescr(GetFontDsr(int(i)));
    };
    if (n == 0) {
        const CDXScreenFont &font = DXRoot::ScreenFont(this, fontFor(nStart));
        nMaxAscent = font.Ascent();
        if (bInMM) {
            const long nHeight = DXRoot::PixelToMM(this, font.Height());
            nMaxAscent = DXRoot::PixelToMM(this, nMaxAscent);
            if (pAscent)
                *pAscent = int(nMaxAscent);
            return PackExtent(0, nHeight);
        }
        if (pAscent)
            *pAscent = int(nMaxAscent);
        return PackExtent(0, font.Height());
    }
    long i = nStart;
    const long nEnd = nStart + n;
    while (i < nEnd) {
        const quint16 w = m_arrwFontDsr.at(int(i));
        if (w & DX_OBJECT_MARK) {
            CDrawObject *pObject = GetDrawObject(i);
            if (pObject) {
                // The object's own measure may ask where it stands.
                pObject->m_nEmbedPosHint = qint32(i);
                nWidth += DXRoot::MMToPixel(this, pObject->m_nWidth);
                long nAscent = pObject->GetBaseHeight(GetFontDsr(int(i)));
                long nDescent = pObject->m_nHeight - nAscent;
                if (!bInMM) {
                    nAscent = DXRoot::MMToPixel(this, nAscent);
                    nDescent = DXRoot::MMToPixel(this, nDescent);
                }
                nMaxAscent = std::max(nMaxAscent, nAscent);
                nMaxDescent = std::max(nMaxDescent, nDescent);
                if (ppObject)
                    *ppObject = pObject;
            }
            ++i;
            continue;
        }
        long j = i + 1;
        while (j < nEnd && m_arrwFontDsr.at(int(j)) == w)
            ++j;
        CDXScreenFont &font = DXRoot::ScreenFont(this, fontFor(i));
        nWidth += RunWidth(font, i, j);
        long nAscent = font.Ascent();
        long nDescent = font.Height() - font.Ascent();
        if (bInMM) {
            nAscent = DXRoot::PixelToMM(this, nAscent);
            nDescent = DXRoot::PixelToMM(this, nDescent);
        }
        nMaxAscent = std::max(nMaxAscent, nAscent);
        nMaxDescent = std::max(nMaxDescent, nDescent);
        i = j;
    }
    if (pAscent)
        *pAscent = int(nMaxAscent);
    if (bInMM)
        nWidth = DXRoot::PixelToMM(this, nWidth);
    return PackExtent(nWidth, nMaxAscent + nMaxDescent);
}

long CDXTypesetArea::WidthAtZoomOne(long nStart, long n)
{
    const double z = DXRoot::Zoom(this);
    DXRoot::SetZoom(this, 1.0);
    const long w = DXExtentWidth(GetTextExtentSize(nStart, n, nullptr, nullptr, false));
    DXRoot::SetZoom(this, z);
    return w;
}

void CDXTypesetArea::PrefixWidthsAtZoomOne(long nStart, long n, QVector<long> &widths)
{
    const long nLen = std::min(m_strText.size(), m_arrwFontDsr.size());
    nStart = std::clamp<long>(nStart, 0, nLen);
    n = std::clamp<long>(n, 0, nLen - nStart);
    widths.resize(int(n + 1));
    widths[0] = 0;
    if (n == 0)
        return;
    const double z = DXRoot::Zoom(this);
    DXRoot::SetZoom(this, 1.0);
    // As GetTextExtentSize sums them: the runs before in full, the run the
    // prefix ends in shaped up to its end.
    long nBefore = 0;
    long i = nStart;
    const long nEnd = nStart + n;
    while (i < nEnd) {
        const quint16 w = m_arrwFontDsr.at(int(i));
        if (w & DX_OBJECT_MARK) {
            if (CDrawObject *pObject = GetDrawObject(i))
                nBefore += DXRoot::MMToPixel(this, pObject->m_nWidth);
            ++i;
            widths[int(i - nStart)] = DXExtentWidth(PackExtent(nBefore, 0));
            continue;
        }
        long j = i + 1;
        while (j < nEnd && m_arrwFontDsr.at(int(j)) == w)
            ++j;
        CFontDescr *pFont = GetFontDescr(w);
        if (!pFont)
            pFont = GetFontDescr(GetFontDsr(int(i)));
        CDXScreenFont &font = DXRoot::ScreenFont(this, pFont);
        const int nRun = int(j - i);
        const QChar *pRun = m_strText.constRun(int(i), nRun);
        if (std::none_of(pRun, pRun + nRun, [](QChar c) { return c.unicode() == 13 || c.unicode() == 12; })) {
            QVarLengthArray<int, 64> run(nRun);
            font.PrefixWidths(pRun, nRun, run.data());
            for (int k = 1; k < nRun; ++k)
                widths[int(i + k - nStart)] = DXExtentWidth(PackExtent(nBefore + run[k - 1], 0));
            nBefore += run[nRun - 1];
        } else {
            for (long k = i + 1; k < j; ++k)
                widths[int(k - nStart)] = DXExtentWidth(PackExtent(nBefore + RunWidth(font, i, k), 0));
            nBefore += RunWidth(font, i, j);
        }
        widths[int(j - nStart)] = DXExtentWidth(PackExtent(nBefore, 0));
        i = j;
    }
    DXRoot::SetZoom(this, z);
}

void CDXTypesetArea::LineIndentAtZoomOne(long nLine, long &nLeft, long &nItemPos, double &dGap,
                                         QString *pItemText)
{
    long nRight = 0;
    const double z = DXRoot::Zoom(this);
    DXRoot::SetZoom(this, 1.0);
    GetLineIndent(nLine, nLeft, nRight, nItemPos, &dGap, pItemText);
    DXRoot::SetZoom(this, z);
}

int CDXTypesetArea::GetLimitDispCharCount(int nFirst, int nEnd, int nWidth, QSize &size)
{
    size = QSize(0, 0);
    nEnd = std::min<int>(nEnd, std::min(m_strText.size(), m_arrwFontDsr.size()));
    if (nFirst < 0 || nFirst >= nEnd)
        return 0;
    int nCount = 0;
    long nSum = 0;
    long nHeight = 0;
    for (int i = nFirst; i < nEnd; ++i) {
        const qint64 ext = GetTextExtentSize(i, 1, nullptr, nullptr, false);
        const long w = DXExtentWidth(ext);
        if (nSum + w > nWidth) {
            if (nCount == 0)
                size = QSize(int(w), int(DXExtentHeight(ext)));
            return nCount;
        }
        nSum += w;
        nHeight = std::max(nHeight, DXExtentHeight(ext));
        ++nCount;
        size = QSize(int(nSum), int(nHeight));
    }
    return nCount;
}

long CDXTypesetArea::CalcLineHeight(long nLine)
{
    const long nStart = std::max<long>(0, GetLineStart(nLine));
    const long nEnd = std::max(nStart, GetLineEnd(nLine));
    long nVisibleEnd = nEnd;
    auto charAt = [&](long i) { return i >= 0 && i < m_strText.size() ? m_strText.at(int(i)).unicode() : 0; };
    while (nVisibleEnd > nStart && (charAt(nVisibleEnd - 1) == 13 || charAt(nVisibleEnd - 1) == 12))
        --nVisibleEnd;
    return DXExtentHeight(GetTextExtentSize(nStart, nVisibleEnd - nStart, nullptr, nullptr, true));
}

long CDXTypesetArea::UnitWidth(long nPos, long nLen)
{
    return DXExtentWidth(GetTextExtentSize(nPos, nLen, nullptr, nullptr, false));
}

bool CDXTypesetArea::HasTableRows() const
{
    if (m_arrEmbedObject.isEmpty())
        return false;
    auto asked = [this] { return std::any_of(m_arrEmbedObject.cbegin(), m_arrEmbedObject.cend(), DXIsTableRow); };
    const int nAny = DXAnyTableRowOf(this, m_arrEmbedObject.size());
    if (nAny < 0)
        return asked();
    // A row in the text has the area for its parent.
    Q_ASSERT(nAny == 1 || !asked());
    return nAny == 1;
}

void CDXTypesetArea::AnchorTextObjects(long nLine, long nFrom, long nTo)
{
    nTo = std::min<long>(nTo, std::min(m_strText.size(), m_arrwFontDsr.size()));
    for (long i = std::max<long>(0, nFrom); i < nTo; ++i) {
        CDrawObject *pObject = (m_arrwFontDsr.at(int(i)) & DX_OBJECT_MARK) ? GetDrawObject(i) : nullptr;
        if (pObject && pObject->m_nAnchorLine != nLine) {
            pObject->m_nAnchorLine = qint32(nLine);
            pObject->ResetSubAreaPos();
        }
    }
}

void CDXTypesetArea::PlaceObjectsOfUnit(long nLine, long nPos, long nLen, long nXPixel,
                                        long nLeftLimit, long nLeftOffset)
{
    Q_UNUSED(nLeftOffset);
    if (m_arrEmbedObject.isEmpty())
        return;
    long x = nXPixel;
    for (long i = nPos; i < nPos + nLen; ++i) {
        CDrawObject *pObject = GetDrawObject(i);
        if (!pObject) {
            x += UnitWidth(i, 1);
            continue;
        }
        const long nNewX = DXRoot::PixelToMM(this, x - nLeftLimit);
        const long nNewY = -pObject->GetBaseHeight(GetFontDsr(int(i)));
        const long dx = nNewX - pObject->m_nX;
        const long dy = nNewY - pObject->m_nY;
        pObject->m_nAnchorLine = qint32(nLine);
        pObject->m_nX = qint32(nNewX);
        pObject->m_nY = qint32(nNewY);
        pObject->ResetSubAreaPos(dx, dy);
        x += DXRoot::MMToPixel(this, pObject->m_nWidth);
    }
}

// --- line breaking ------------------------------------------------------------------

void CDXTypesetArea::Typeset(long nFromLine, long nYLimit)
{
    SettleLinePlaces();
    const long nCount = GetLineCount();
    // A paragraph that took another format is laid from the line before
    // it: a run starts at its line's place, and the paragraph's spacing
    // above moves its first line.
    if (m_nFormatChangedAt >= 0) {
        if (nFromLine >= 0 && nCount > 0)
            nFromLine = std::min(nFromLine, std::max<long>(0, GetLineNo(unsigned(m_nFormatChangedAt)) - 1));
        m_nFormatChangedAt = -1;
    }
    if (nCount <= 0 || nFromLine >= nCount) {
        m_nEditLine = m_nEditEndChar = -1;
        return;
    }
    {
        DXRoot::ZoomOne zoomOne(this);
        TypesetLayoutBegin(nFromLine == DX_TYPESET_ALL || nFromLine == DX_TYPESET_ALL_NO_PARENT);
        TypesetLines(nFromLine, nYLimit);
        // A wrap block whose line the run moved after it laid lines beside
        // the block is met again where it now stands.
        constexpr int kWrapPasses = 3;
        for (int k = 0; k < kWrapPasses; ++k) {
            const long nMoved = TypesetWrapMoved();
            if (nMoved < 0)
                break;
            SettleLinePlaces();
            TypesetLines(nMoved, -1);
        }
    }
    m_nEditLine = m_nEditEndChar = -1;
    if (CDXDocumentRoot *pRoot = GetDocumentRoot()) {
        pRoot->SetModifiedFlag(true);
        pRoot->m_bRedraw = true;
    }
    TypesetEnd();
    if (nFromLine != DX_TYPESET_ALL_NO_PARENT) {
        CDXTypesetArea *pParent = GetParentTypesetArea();
        if (pParent && pParent != this && RecalcSize()) {
            // The parent lays out again from the line that holds this area's
            // owner, wherever the parent's caret is (undo replays move it).
            CDrawObject *pOwner = this;
            while (pOwner && pOwner->m_pParent != pParent)
                pOwner = pOwner->m_pParent;
            const long nOwnerPos = pOwner ? pParent->GetEmbedObjectPos(pOwner) : -1;
            const qint64 nAt = nOwnerPos >= 0 ? nOwnerPos : qMax<qint64>(0, pParent->m_nCaretPos);
            pParent->Typeset(pParent->GetLineNo(unsigned(nAt)), -1);
        }
    }
}

void CDXTypesetArea::AccumulateUnit(qint64 nExtent, int nAscent, LineMeasure &m)
{
    m.nMaxHeightPx = std::max(m.nMaxHeightPx, DXExtentHeight(nExtent));
    m.nAscentMM = std::max(m.nAscentMM, DXRoot::PixelToMM(this, nAscent));
    m.nDescentMM = std::max(m.nDescentMM, DXRoot::PixelToMM(this, DXExtentHeight(nExtent) - nAscent));
}

void CDXTypesetArea::FinishMeasure(const LineMeasure &m, long &nHeight, long &nAscent)
{
    nHeight = DXRoot::PixelToMM(this, m.nMaxHeightPx);
    nAscent = m.nAscentMM > 0 ? m.nAscentMM : nHeight;
    nHeight = std::max(nHeight, nAscent + m.nDescentMM);
}

long CDXTypesetArea::MeasureLineHeight(long nLine, long &nAscent)
{
    const long nTextLen = std::min(m_strText.size(), m_arrwFontDsr.size());
    long nPos = std::clamp<long>(GetLineStart(nLine), 0, nTextLen);
    const long nEnd = std::clamp<long>(GetLineEnd(nLine), nPos, nTextLen);
    LineMeasure m;
    while (nPos < nEnd) {
        const long nLen = GetNextWordLen(int(nPos), int(nEnd));
        int nUnitAscent = 0;
        if (nLen == 0) {
            const qint64 ext = GetTextExtentSize(nPos, 0, &nUnitAscent, nullptr, false);
            AccumulateUnit(ext, nUnitAscent, m);
            break;
        }
        const qint64 ext = GetTextExtentSize(nPos, nLen, &nUnitAscent, nullptr, false);
        AccumulateUnit(ext, nUnitAscent, m);
        nPos += nLen;
    }
    long nHeight = 0;
    FinishMeasure(m, nHeight, nAscent);
    TableLineHeight(this, nLine, nHeight, nAscent);
    return nHeight;
}

long CDXTypesetArea::PageTestHeight(long nLine, long nHeight)
{
    const long nPos = GetLineStart(nLine);
    if (m_arrEmbedObject.isEmpty() || !DXIsTableRow(GetDrawObject(nPos)))
        return nHeight;
    const qint64 ext = GetTextExtentSize(nPos, 1, nullptr, nullptr, false);
    return std::max(nHeight, DXRoot::PixelToMM(this, DXExtentHeight(ext)));
}

bool CDXTypesetArea::TakeJumpLine(long &nLine)
{
    const long nJump = m_nTypesetJumpLine;
    m_nTypesetJumpLine = -1;
    if (nJump < 0 || nJump >= GetLineCount() || nJump == nLine)
        return false;
    nLine = nJump;
    return true;
}

bool CDXTypesetArea::IsRestInPlace(long nLine, long nY, long nCountAtStart)
{
    if (nLine <= 0 || nLine >= GetLineCount() || GetLineCount() != nCountAtStart || GetLineYPos(nLine) != nY)
        return false;
    long nAscent = 0;
    const long nHeight = MeasureLineHeight(nLine, nAscent);
    return nHeight == GetLineHeight(nLine) && nAscent == GetLineAscent(nLine);
}

void CDXTypesetArea::TypesetLines(long nFromLine, long nYLimit)
{
    const long nCount = GetLineCount();
    const bool bFull = nFromLine == DX_TYPESET_ALL || nFromLine == DX_TYPESET_ALL_NO_PARENT;
    const long nStartLine = std::max<long>(nFromLine, 0);

    long nStopLine = nCount;
    if (nYLimit > 0) {
        nStopLine = nStartLine;
        while (nStopLine < nCount && GetLineYPos(nStopLine) <= nYLimit)
            ++nStopLine;
    }
    // A changed line can pull words back into the line before it; and a page
    // break that now directly follows the paragraph end before it joins that
    // line.
    long nLine = nStartLine;
    const long nFirstChar = GetLineStart(nStartLine);
    const bool bBreakFollows = nFirstChar >= 0 && nFirstChar < m_strText.size()
            && m_strText.at(int(nFirstChar)).unicode() == 12;
    if (nStartLine > 0 && (!IsHardEOL(nStartLine - 1) || bBreakFollows))
        nLine = nStartLine - 1;
    // A line that began a page may fit at the bottom of the page before
    // once it changed (a shorter line, a smaller font): the run starts a
    // line higher, so that its place is found from the line above it.
    if (!bFull && nLine > 0 && nLine < GetLineCount()
        && GetPageNo(unsigned(nLine - 1)) != GetPageNo(unsigned(nLine)))
        --nLine;
    TypesetAnchorsBegin();
    nLine = std::clamp<long>(TypesetWrapStart(nLine), 0, nLine);
    nLine = std::clamp<long>(TypesetRunStart(nLine), 0, nLine);
    long y = nLine == 0 ? TypesetFirstLineY() : GetLineYPos(nLine);
    const long nLaidFrom = GetLineStart(nLine);
    TypesetBegin(y);
    const long nCountAtStart = GetLineCount();
    const quint64 nEditsAtStart = LineTableEdits();
    bool bRestInPlace = false;

    const long nTextLen = std::min(m_strText.size(), m_arrwFontDsr.size());
    // A run over every line places every object marked in the text on its
    // line as it lays it; until then the lines that come and go above leave
    // them be (each would cost a look at every object below). Table rows
    // move at once: a row finds the rows next to it by their lines.
    struct PlacesMarked
    {
        CDXTypesetArea &area;
        bool bOn = false;
        ~PlacesMarked()
        {
            area.m_bRunPlacesMarkedObjects = area.m_bRunPlacesLineObjects = false;
            area.m_arrObjectsMovedAtOnce.clear();
        }
    } placesMarked{*this};
    auto placeMarked = [&] {
        QVector<bool> marked(m_arrEmbedObject.size(), false);
        for (int i : DXMacroText::ObjectIndexes(this, 0, nTextLen))
            marked[i] = true;
        for (int i = 0; i < marked.size(); ++i)
            if (!marked.at(i) || DXIsTableRow(m_arrEmbedObject.at(i)))
                m_arrObjectsMovedAtOnce.append(i);
        m_bRunPlacesMarkedObjects = placesMarked.bOn = true;
    };
    if (bFull && !m_arrEmbedObject.isEmpty())
        placeMarked();
    m_bRunPlacesLineObjects = bFull;
    // A run that adds many lines (text put back or pasted) does the same
    // once it has added kManyLines, from its first line on: the objects
    // above it stand on lines that do not move.
    constexpr long kManyLines = 64;
    long nLinesAdded = 0;
    const long nFirstLaid = nLine;
    auto lineAdded = [&] {
        if (++nLinesAdded != kManyLines)
            return;
        if (!placesMarked.bOn && !m_arrEmbedObject.isEmpty())
            placeMarked();
        m_bRunPlacesLineObjects = true;
    };
    const bool bNeverBreak = IsNeverBreak();
    const QRect areaRect = GetRect();
    const long nAreaLeft = DXRoot::LogicXToDevice(this, areaRect.left());
    const long nPageRight = DXRoot::PageRightEdge(this);
    bool bStopped = false;
    // A word longer than a line is laid a line's part at a time: its unit
    // from each part on ends where the unit from its start did, and is
    // found without reading the word again.
    long nWordFrom = -1, nWordCharsEnd = -1, nWordUnitEnd = -1;
    auto unitLen = [&](long i) -> long {
        if (i > nWordFrom && i < nWordCharsEnd)
            return nWordUnitEnd - i;
        return GetNextWordLen(int(i));
    };
    // The unit [i, i + n) is cut at the line's end: where a word's
    // characters and its unit end, for the parts after the cut.
    auto keepCutWord = [&](long i, long n) {
        nWordFrom = nWordCharsEnd = nWordUnitEnd = -1;
        if (n <= 1 || m_strText.at(int(i)).unicode() <= 32)
            return;
        long e = i + n;
        while (e > i + 1 && (m_strText.at(int(e - 1)).unicode() == 32 || m_strText.at(int(e - 1)).unicode() == 9))
            --e;
        nWordFrom = i;
        nWordCharsEnd = e;
        nWordUnitEnd = i + n;
    };
    // Whether a paragraph end or a page break comes within a few lines'
    // characters from i.
    auto paragraphEndsNear = [&](long i) {
        constexpr long kNear = 2048;
        const long nTo = std::min(nTextLen, i + kNear);
        for (; i < nTo; ++i) {
            const ushort c = m_strText.at(int(i)).unicode();
            if (c == 13 || c == 12)
                return true;
        }
        return nTo >= nTextLen;
    };
    // Whether the unit [i, i + n) is wider than nRoom pixels, told from a
    // part of it where the unit is far wider than a line, as a long word
    // is: half of a part too wide is more than the rest of the unit could
    // ever take back. False with ext the unit's extent otherwise.
    auto unitTooWide = [&](long i, long n, long nRoom, qint64 &ext, int &nAscent) {
        constexpr long kPart = 256;
        for (long k = kPart; k < n; k *= 2)
            if (DXExtentWidth(GetTextExtentSize(i, k, nullptr, nullptr, false)) / 2 > nRoom)
                return true;
        ext = GetTextExtentSize(i, n, &nAscent, nullptr, false);
        return DXExtentWidth(ext) > nRoom;
    };

    // Moves the lines [nFrom, nTo) on from y, their characters kept, and
    // answers the y of the line after them.
    auto moveLines = [&](long nFrom, long nTo, long y) {
        const long nLines = GetLineCount();
        // The spacing below a line is read with the spacing above it when
        // the line before is moved: the lines' characters stay as they are.
        int nBelowThis = 0;
        if (nFrom < nLines)
            GetLineInterval(nFrom, nullptr, nullptr, &nBelowThis);
        for (long n = nFrom; n < nTo; ++n) {
            SetLineYPos(n, y);
            long nHeight = GetLineHeight(n);
            if (n == nFrom) {
                long nAscent = 0;
                nHeight = MeasureLineHeight(n, nAscent);
                SetLineHeight(n, nHeight);
                SetLineAscent(n, nAscent);
            }
            const long nH = PageTestHeight(n, nHeight);
            if (TypesetCheckBottom(n, y, nH))
                SetLineYPos(n, y);
            if (!m_arrEmbedObject.isEmpty())
                AnchorTextObjects(n, GetLineStart(n), GetLineEnd(n));
            if (n + 1 < nLines) {
                const int nBelow = nBelowThis;
                int nAbove = 0;
                GetLineInterval(n + 1, &nAbove, nullptr, &nBelowThis);
                long nNextY = y + nHeight + nBelow + nAbove;
                const long nLast = GetLineEnd(n) - 1;
                const bool bBreak = nLast >= 0 && nLast < m_strText.size()
                        && m_strText.at(int(nLast)).unicode() == 12;
                TypesetLineDone(n, y, nHeight, bBreak, nNextY);
                y = nNextY;
            }
        }
        return y;
    };

    while (nLine < GetLineCount()) {
        const long nOldEnd = GetLineEnd(nLine);
        long nRelays = 0;
        long nWrapRelays = 0;
        long nFormatRelays = 0;
        m_nLayingLine = -1;
        bool bBeside = false;
        long nPos = 0;
        LineMeasure m;
        bool bHardEnd = false, bPageBreak = false;
    relay:
        SetLineYPos(nLine, y);
        TypesetLineBegin(nLine);
        bBeside = TypesetWrapLine(nLine, y);
        SetLineYPos(nLine, y);
        const QRect rc = GetLineRect(nLine);
        long nLeft = std::max(nAreaLeft, DXRoot::LogicXToDevice(this, rc.left()));
        long nRight = HasFixedWidth() || nPageRight < 0
                ? DXRoot::LogicXToDevice(this, rc.right())
                : DXRoot::LogicXToDevice(this, nPageRight);
        if (bBeside)
            TypesetWrapLimits(nLine, nLeft, nRight);
        long nIndentL = 0, nIndentR = 0, nItemPos = -1;
        // The line's start only: the gaps of a justified line are the
        // painter's.
        GetLineIndent(nLine, nIndentL, nIndentR, nItemPos, nullptr, nullptr);
        const long nLeftOffset = nItemPos >= 0 ? nIndentL : 0;
        long x = nLeft + nLeftOffset;
        nPos = std::clamp<long>(GetLineStart(nLine), 0, nTextLen);
        m = LineMeasure();
        bHardEnd = bPageBreak = false;
        bool bFirst = true;
        bool bMoved = false;
        while (nPos < nTextLen) {
            long nLen = unitLen(nPos);
            const ushort c = m_strText.at(int(nPos)).unicode();
            if (nLen == 0 && c == 0)
                break;
            int nAscent = 0;
            if (nLen == 0) {
                // A 13 or 12 ends the line; it is measured as an empty run so
                // that an empty line has the height of its font.
                const qint64 ext = GetTextExtentSize(nPos, 0, &nAscent, nullptr, false);
                AccumulateUnit(ext, nAscent, m);
                ++nPos;
                if (c == 12)
                    bPageBreak = true;
                else if (nPos < nTextLen && m_strText.at(int(nPos)).unicode() == 12) {
                    ++nPos;
                    bPageBreak = true;
                }
                bHardEnd = true;
                break;
            }
            qint64 ext = 0;
            bool bTooWide = false;
            if (bNeverBreak)
                ext = GetTextExtentSize(nPos, nLen, &nAscent, nullptr, false);
            else
                bTooWide = unitTooWide(nPos, nLen, nRight - x, ext, nAscent);
            // Beside a wrapped object a gap that cannot hold two characters
            // of the line's font is passed by, as one that cannot hold the
            // first unit: text would stand in it a character a line.
            const bool bNarrowGap = bFirst && bBeside && !bNeverBreak && !bTooWide && IsChar(nPos)
                    && x + 2 * DXExtentWidth(nLen == 1 ? ext : GetTextExtentSize(nPos, 1, nullptr, nullptr, false)) > nRight;
            if (bTooWide || bNarrowGap) {
                if (!bFirst)
                    break;
                if (bBeside && nWrapRelays < 64 && TypesetWrapNoFit(nLine, y)) {
                    ++nWrapRelays;
                    bMoved = true;
                    break;
                }
            }
            if (bTooWide) {
                keepCutWord(nPos, nLen);
                QSize sz;
                const long nFit = GetLimitDispCharCount(int(nPos), int(nPos + nLen),
                                                        int(nRight - x), sz);
                nLen = std::max<long>(1, nFit);
                ext = GetTextExtentSize(nPos, nLen, &nAscent, nullptr, false);
            }
            PlaceObjectsOfUnit(nLine, nPos, nLen, x, nLeft, nLeftOffset);
            x += DXExtentWidth(ext);
            AccumulateUnit(ext, nAscent, m);
            nPos += nLen;
            bFirst = false;
            if (nRelays < kMaxRelays
                && TypesetCheckBottom(nLine, y, DXRoot::PixelToMM(this, m.nMaxHeightPx))) {
                ++nRelays;
                bMoved = true;
                break;
            }
        }
        if (bMoved && TakeJumpLine(nLine))
            continue;
        if (bMoved)
            goto relay;
        long nHeight = 0, nAscentLine = 0;
        FinishMeasure(m, nHeight, nAscentLine);
        TableLineHeight(this, nLine, nHeight, nAscentLine);
        if (nRelays < kMaxRelays && TypesetCheckBottom(nLine, y, nHeight)) {
            ++nRelays;
            if (TakeJumpLine(nLine))
                continue;
            goto relay;
        }
        if (nWrapRelays < 64 && TypesetWrapCheck(nLine, y, nHeight)) {
            ++nWrapRelays;
            goto relay;
        }
        // The line was placed with the spacing above it that its end before
        // gave (a line takes the format of its last character, which may be
        // another paragraph's: a page break after a paragraph end). Where
        // the end it found gives other spacing, it is laid again with that.
        if (nFormatRelays < 2 && nPos != (m_nLayingLine == nLine ? m_nLayingEnd : nOldEnd)) {
            int nAboveWas = 0, nAboveNow = 0;
            GetLineInterval(nLine, &nAboveWas, nullptr, nullptr);
            m_nLayingLine = nLine;
            m_nLayingEnd = nPos;
            GetLineInterval(nLine, &nAboveNow, nullptr, nullptr);
            if (nAboveNow != nAboveWas) {
                ++nFormatRelays;
                y += nAboveNow - nAboveWas;
                goto relay;
            }
        }
        m_nLayingLine = -1;

        // Commit the line.
        const long nNewEnd = nPos;
        if (nNewEnd >= nOldEnd) {
            long k = nLine + 1;
            const long nNow = GetLineCount();
            while (k < nNow && GetLineEnd(k) <= nNewEnd)
                ++k;
            if (k > nLine + 1)
                RemoveLine(nLine + 1, k - nLine - 1);
            SetLineEnd(nLine, nNewEnd);
            SetLineHeight(nLine, nHeight);
            SetLineAscent(nLine, nAscentLine);
        } else if (bHardEnd) {
            InsertLine(nLine, nNewEnd, nHeight, nAscentLine);
            SetLineYPos(nLine, y);
            lineAdded();
        } else {
            SetLineEnd(nLine, nNewEnd);
            SetLineHeight(nLine, nHeight);
            SetLineAscent(nLine, nAscentLine);
        }
        SetLineBand(nLine, 0);
        TypesetWrapCommit(nLine);

        if (nNewEnd >= nTextLen)
            break;
        const bool bNextStood = nLine + 1 < GetLineCount();
        if (!bNextStood) {
            InsertLine(GetLineCount(), std::clamp(nOldEnd, nNewEnd + 1, nTextLen), nHeight,
                       nAscentLine);
            lineAdded();
        }
        int nBelow = 0, nAbove = 0;
        GetLineInterval(nLine, nullptr, nullptr, &nBelow);
        GetLineInterval(nLine + 1, &nAbove, nullptr, nullptr);
        long nNextY = y + nHeight + nBelow + nAbove;
        TypesetLineDone(nLine, y, nHeight, bPageBreak, nNextY);

        // A line that ends where one ended before, past the edit, leaves the
        // lines after it as they were: at a paragraph end, and inside a
        // paragraph too after a text edit when its end is the old line's
        // own (the next line starts where it started) and nothing but the
        // text places lines (no wrap block, table row or column section),
        // so that a key in a long paragraph does not lay out the rest of it.
        // Where the paragraph ends a few lines on, the run goes on to its
        // end as before.
        const bool bSameEnd = bHardEnd ? nNewEnd >= nOldEnd : bNextStood && nNewEnd == nOldEnd && m_bTextEditRun;
        const bool bCanStop = !bFull && !bBeside && nLine >= nStartLine && nLine >= m_nEditLine
                && nNewEnd > m_nEditEndChar && bSameEnd && !bPageBreak
                && (nYLimit <= 0 || (nLine + 1 >= nStopLine && y + nHeight > nYLimit))
                && (bHardEnd || (!paragraphEndsNear(nNewEnd) && TypesetRestIsOwn(nLine + 1)));
        const long nDone = nLine;
        ++nLine;
        y = nNextY;
        if (bCanStop && TypesetCanStop(nDone)) {
            // Near a wrap block the lines are laid again, those before it
            // only moved.
            const long nResume = TypesetWrapNext(nLine, y);
            if (nResume == nLine)
                continue;
            if (nResume > nLine) {
                y = moveLines(nLine, nResume, y);
                nLine = nResume;
                continue;
            }
            // Lines that stay where they were need no visit at all; lines
            // that move are moved line by line.
            bRestInPlace = TypesetRestIsOwn(nLine) && LineTableEdits() == nEditsAtStart
                    && IsRestInPlace(nLine, y, nCountAtStart);
            bStopped = true;
            break;
        }
    }

    m_nLayingLine = -1;
    m_bRunPlacesLineObjects = false;
    if (bStopped && bRestInPlace) {
        TypesetKeepRest(nLine);
        bStopped = false;
    }

    if (bStopped && m_bTextEditRun && nYLimit <= 0 && TypesetMoveRest(nLine, y, nCountAtStart))
        bStopped = false;

    const long nLaidTo = nLine < GetLineCount() ? GetLineStart(nLine) : m_strText.size();
    // The lines below keep their characters; they only move.
    if (bStopped)
        moveLines(nLine, GetLineCount(), y);
    TypesetAnchorsEnd(nLaidFrom, nLaidTo);

    // Every marked object stands on the line that holds it.
    if (placesMarked.bOn) {
        m_bRunPlacesMarkedObjects = false;
        for (long n = bFull ? 0 : nFirstLaid; n < GetLineCount(); ++n)
            AnchorTextObjects(n, GetLineStart(n), GetLineEnd(n));
    }
}
