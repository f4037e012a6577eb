// The line table of multi-line areas and its record.

#include "layout/linetypesetarea.h"

#include "layout/documentroot.h"
#include "foundation/filetag.h"
#include "layout/objectlinks.h"
#include "layout/typesetroot.h"

#include <QLoggingCategory>

#include <algorithm>
#include <climits>

// The line ends a stored record is converted with; off by default.
Q_LOGGING_CATEGORY(lcLineEnds, "dravix.layout.lineends", QtInfoMsg)

namespace {

constexpr qint32 kDefaultLineY = 150;
constexpr qint32 kInitLineHeight = 423;
constexpr qint32 kInitAreaHeight = 723;

template <typename T>
T valueAt(const CDXLineTable<T> &v, long i)
{
    return i >= 0 && i < v.size() ? v.at(int(i)) : T(0);
}

template <typename T>
void setAt(CDXLineTable<T> &v, long i, long value)
{
    if (i >= 0 && i < v.size())
        v.set(int(i), T(value));
}

} // namespace

CDXLineTypesetArea::CDXLineTypesetArea(CDrawObject *pOwner)
    : CDXTypesetArea(pOwner)
{
}

CDXLineTypesetArea::~CDXLineTypesetArea() = default;

bool CDXLineTypesetArea::Init(int nSize)
{
    SettleLinePlaces();
    CDXTypesetArea::Init(nSize);
    m_arrdwEndCharOfLine = {1};
    m_arrdwLineYPos = {kDefaultLineY};
    m_arrdwLineHeight = {kInitLineHeight};
    m_arrdwLineAscent = {kInitLineHeight};
    m_nHeight = kInitAreaHeight;
    return true;
}

void CDXLineTypesetArea::Assign(CDrawObject *pSrc)
{
    SettleLinePlaces();
    if (auto *pText = pSrc ? pSrc->AsTypesetArea() : nullptr)
        pText->SettleLinePlaces();
    CDXTypesetArea::Assign(pSrc);
    auto *pArea = dynamic_cast<CDXLineTypesetArea *>(pSrc);
    if (!pArea)
        return;
    m_arrdwEndCharOfLine = pArea->m_arrdwEndCharOfLine;
    m_arrdwLineYPos = pArea->m_arrdwLineYPos;
    m_arrdwLineHeight = pArea->m_arrdwLineHeight;
    m_arrdwLineAscent = pArea->m_arrdwLineAscent;
    CheckContent(true);
}

void CDXLineTypesetArea::ResetContent()
{
    SettleLinePlaces();
    CDXTypesetArea::ResetContent();
    const long nCount = GetLineCount();
    if (nCount > 1)
        RemoveLine(0, nCount - 1);
    if (GetLineCount() == 0) {
        m_arrdwEndCharOfLine = {1};
        m_arrdwLineYPos = {kDefaultLineY};
        m_arrdwLineHeight = {kInitLineHeight};
        m_arrdwLineAscent = {kInitLineHeight};
    }
    SetLineEnd(0, 1);
}

long CDXLineTypesetArea::GetLineStart(long nLine)
{
    return nLine <= 0 ? 0 : m_arrdwEndCharOfLine.value(int(std::min<long>(nLine - 1, INT_MAX)));
}

long CDXLineTypesetArea::GetLineEnd(long nLine)
{
    return nLine < 0 ? 0 : m_arrdwEndCharOfLine.value(int(std::min<long>(nLine, INT_MAX)));
}

long CDXLineTypesetArea::GetLineYPos(long nLine)
{
    SettleFrom(nLine);
    const int n = m_arrdwLineYPos.size();
    if (n == 0)
        return 0;
    if (nLine >= n)
        return long(m_arrdwLineYPos.last()) + valueAt(m_arrdwLineHeight, n - 1);
    return valueAt(m_arrdwLineYPos, nLine);
}

long CDXLineTypesetArea::GetLineHeight(long nLine) { return valueAt(m_arrdwLineHeight, nLine); }
long CDXLineTypesetArea::GetLineAscent(long nLine) { return valueAt(m_arrdwLineAscent, nLine); }
void CDXLineTypesetArea::SetLineEnd(long nLine, long v)
{
    if (nLine >= 0 && nLine < m_arrdwEndCharOfLine.size())
        m_arrdwEndCharOfLine.set(int(nLine), qint32(v));
}
void CDXLineTypesetArea::SetLineYPos(long nLine, long v)
{
    SettleFrom(nLine);
    setAt(m_arrdwLineYPos, nLine, v);
}
void CDXLineTypesetArea::SetLineHeight(long nLine, long v) { setAt(m_arrdwLineHeight, nLine, v); }
void CDXLineTypesetArea::SetLineAscent(long nLine, long v) { setAt(m_arrdwLineAscent, nLine, v); }

bool CDXLineTypesetArea::IsHardEOL(long nLine)
{
    const long i = GetLineEnd(nLine) - 1;
    if (i < 0 || i >= m_strText.size())
        return true;
    return m_strText.at(int(i)).unicode() == 13;
}

long CDXLineTypesetArea::GetLineNo(unsigned long nPos)
{
    const long nCount = GetLineCount();
    if (nCount < 2)
        return 0;
    // Ends increase, so the first line ending past pos is found by bisection.
    return m_arrdwEndCharOfLine.UpperBound(nCount - 1, qint64(nPos));
}

bool CDXLineTypesetArea::GetLinePos(long nLine, long &nStart, long &nEnd)
{
    nStart = GetLineStart(nLine);
    nEnd = std::max(nStart, GetLineEnd(nLine));
    auto charAt = [&](long i) { return i >= 0 && i < m_strText.size() ? m_strText.at(int(i)).unicode() : 0; };
    if (nEnd > nStart) {
        if (charAt(nEnd - 1) == 12)
            --nEnd;
        if (nEnd > nStart && charAt(nEnd - 1) == 13) {
            --nEnd;
            return true;
        }
    }
    return false;
}

QRect CDXLineTypesetArea::GetLineRect(long nLine)
{
    const QRect rc = GetRect();
    const int nTop = rc.top() + int(GetLineYPos(nLine));
    return QRect(QPoint(rc.left(), nTop), QPoint(rc.right(), nTop + int(GetLineHeight(nLine))));
}

long CDXLineTypesetArea::FindLineAt(long yRel, long x)
{
    const long nCount = GetLineCount();
    if (nCount > 0)
        SettleFrom(0);
    const int n = int(std::min<long>(nCount, INT_MAX));
    const CDXLineTable<qint32> &ys = m_arrdwLineYPos, &hs = m_arrdwLineHeight;
    if (nCount <= 0 || nCount > INT_MAX || ys.size() < n || hs.size() < n)
        return CDXTypesetArea::FindLineAt(yRel, x);
    // Where neither the tops nor the bottoms of the lines go back up (one
    // column, as the line breaker stacks the lines), the first line reaching
    // the point is found by bisection, and only lines on its top can take
    // its place. Columns side by side, and tables as a file brings them,
    // may not stand so: they are looked over line by line. Whether the
    // lines stand so is looked at once for the tables as they are (their
    // stamps), so that the pointer passing over the text costs what the
    // bisection costs.
    if (!m_bStackKnown || m_nStackLines != n || m_nStackYStamp != ys.Stamp() || m_nStackHStamp != hs.Stamp()) {
        bool bStacked = true;
        long nPrevTop = LONG_MIN, nPrevBottom = LONG_MIN;
        for (int i = 0; i < n && bStacked; ++i) {
            const long nTop = ys.at(i), nBottom = nTop + hs.at(i);
            bStacked = nTop >= nPrevTop && nBottom >= nPrevBottom;
            nPrevTop = nTop;
            nPrevBottom = nBottom;
        }
        m_bStackKnown = true;
        m_bStacked = bStacked;
        m_nStackLines = n;
        m_nStackYStamp = ys.Stamp();
        m_nStackHStamp = hs.Stamp();
    }
    if (!m_bStacked)
        return CDXTypesetArea::FindLineAt(yRel, x);
    int lo = 0, hi = n;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (long(ys.at(mid)) + hs.at(mid) >= yRel)
            hi = mid;
        else
            lo = mid + 1;
    }
    if (lo == n)
        return -1;
    long nFound = lo;
    const long nTop = ys.at(lo);
    for (int i = lo + 1; i < n && ys.at(i) <= nTop; ++i) {
        if (yRel <= ys.at(i) && x >= GetLineRect(i).left())
            nFound = i;
    }
    return nFound;
}

void CDXLineTypesetArea::InsertLine(long nIndex, long nEnd, long nHeight, long nAscent)
{
    SettleLinePlaces();
    nIndex = std::clamp<long>(nIndex, 0, GetLineCount());
    ++m_nLineTableEdits;
    m_arrdwEndCharOfLine.insert(int(nIndex), qint32(nEnd));
    m_arrdwLineHeight.insert(int(std::min<long>(nIndex, m_arrdwLineHeight.size())), qint32(nHeight));
    m_arrdwLineAscent.insert(int(std::min<long>(nIndex, m_arrdwLineAscent.size())), qint32(nAscent));
    if (nIndex < m_arrdwLineYPos.size()) {
        m_arrdwLineYPos.insert(int(nIndex), m_arrdwLineYPos.at(int(nIndex)));
        int nAbove = 0, nBelow = 0;
        GetLineInterval(nIndex, &nAbove, nullptr, &nBelow);
        m_arrdwLineYPos.ShiftFrom(int(nIndex) + 1, qint32(nHeight + nAbove + nBelow));
        AdjustObjLine(nIndex + 1, 1);
    } else {
        int nAbove = 0, nAfterPrev = 0;
        GetLineInterval(nIndex, &nAbove, &nAfterPrev, nullptr);
        const long y = nIndex == 0 ? kDefaultLineY
                                   : GetLineYPos(nIndex - 1) + GetLineHeight(nIndex - 1) + nAfterPrev + nAbove;
        m_arrdwLineYPos.append(qint32(y));
    }
}

bool CDXLineTypesetArea::RemoveLine(long nFirst, long nCount)
{
    const long nLines = GetLineCount();
    if (nCount <= 0 || nFirst < 0 || nFirst >= nLines)
        return false;
    nCount = std::min(nCount, nLines - nFirst);
    SettleLinePlaces();
    ++m_nLineTableEdits;
    const long nSpan = nFirst + nCount < m_arrdwLineYPos.size()
            ? GetLineYPos(nFirst + nCount) - GetLineYPos(nFirst) : 0;
    auto cut = [&](auto &v) {
        if (nFirst < v.size())
            v.remove(int(nFirst), int(std::min<long>(nCount, v.size() - nFirst)));
    };
    cut(m_arrdwEndCharOfLine);
    cut(m_arrdwLineYPos);
    cut(m_arrdwLineHeight);
    cut(m_arrdwLineAscent);
    if (nFirst < m_arrdwLineYPos.size())
        m_arrdwLineYPos.ShiftFrom(int(nFirst), -qint32(nSpan));
    // The objects of the lines after the removed ones move up with them;
    // those of the removed lines go to the line that now stands at nFirst.
    AdjustObjLine(nFirst, -nCount);
    return true;
}

long CDXLineTypesetArea::GetLineInterval(long nLine, int *pAbove, int *pAfterPrev, int *pBelow)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    auto formatOf = [&](long line) -> CParaDescr * {
        if (!pRoot)
            return nullptr;
        long nLast = (line == m_nLayingLine ? m_nLayingEnd : GetLineEnd(line)) - 1;
        long nRun = GetParaNo(int(nLast));
        // A line not yet broken again by a run still holds its old end,
        // which may lie paragraphs further on (lines split off before it
        // by a paste): the line will end at the first paragraph end or
        // page break after its start at the latest, and takes the format
        // of that paragraph. A line that is broken holds none before its
        // last character (but a paragraph end right before a page break
        // ending it), and keeps the format of its last character.
        const long nFirst = std::max<long>(0, GetLineStart(line));
        if (nFirst < nLast && nLast < m_strText.size() && GetParaNo(int(nFirst)) != nRun) {
            const QChar *pText = m_strText.constRun(int(nFirst), int(nLast - nFirst + 1));
            const QChar *pEnd = pText + (nLast - nFirst);
            const QChar *pMark = std::find_if(pText, pEnd, [](QChar c) { return c.unicode() == 13 || c.unicode() == 12; });
            const bool bBrokenAtPageBreak = pMark + 1 == pEnd && pMark->unicode() == 13 && pEnd->unicode() == 12;
            if (pMark != pEnd && !bBrokenAtPageBreak) {
                nLast = nFirst + (pMark - pText);
                nRun = GetParaNo(int(nLast));
            }
        }
        return pRoot->GetParaDescr(int(GetParaRunDsr(nRun)));
    };
    auto isTableLine = [&](long line) {
        return !m_arrEmbedObject.isEmpty() && line >= 0 && line < GetLineCount()
                && DXIsTableRow(GetDrawObject(GetLineStart(line)));
    };
    int s = 0, nBefore = 0, nAfter = 0;
    DXParaSpacing(formatOf(nLine), s, nBefore, nAfter);
    int nAbove = 0, nAfterPrev = 0;
    if (nLine == 0) {
        nAbove = s / 2 + nBefore;
    } else if (IsHardEOL(nLine - 1)) {
        nAbove = s / 2 + nBefore;
        int sp = 0, nBeforePrev = 0, nAfterOfPrev = 0;
        DXParaSpacing(formatOf(nLine - 1), sp, nBeforePrev, nAfterOfPrev);
        nAfterPrev = sp / 2 + nAfterOfPrev;
    } else {
        nAbove = s / 2;
        nAfterPrev = s / 2;
    }
    const bool bTable = isTableLine(nLine);
    int nBelow = bTable && isTableLine(nLine + 1) ? 0 : s / 2;
    if (IsHardEOL(nLine))
        nBelow += nAfter;
    if (bTable && isTableLine(nLine - 1))
        nAbove = nAfterPrev = 0;
    if (pAbove)
        *pAbove = nAbove;
    if (pAfterPrev)
        *pAfterPrev = nAfterPrev;
    if (pBelow)
        *pBelow = nBelow;
    return nAbove + nBelow;
}

void CDXLineTypesetArea::ChangeBehindCaretLine(int n, int nPos)
{
    SettleLinePlaces();
    if (nPos < 0)
        nPos = int(m_nCaretPos);
    long i = GetLineNo(unsigned(std::max(0, nPos)));
    const long nCount = m_arrdwEndCharOfLine.size();
    if (i < nCount && qint64(m_arrdwEndCharOfLine.at(int(i))) + n > (i > 0 ? m_arrdwEndCharOfLine.at(int(i) - 1) : 0)) {
        // Only the first line can be emptied by the change (the others keep
        // their lengths): when it keeps characters, every end from it on
        // just moves, and the move is kept pending (see CDXLineEnds).
        m_arrdwEndCharOfLine.ShiftFrom(int(i), n);
        return;
    }
    // One pass over the ends up to a line the change leaves empty; that line
    // goes through the virtual RemoveLine, so that the upper layers drop
    // their entries of it too, and the pass goes on from there.
    while (i < m_arrdwEndCharOfLine.size()) {
        qint32 *pEnd = m_arrdwEndCharOfLine.data();
        const long nLines = m_arrdwEndCharOfLine.size();
        long nPrev = i > 0 ? pEnd[i - 1] : 0;
        for (; i < nLines; ++i) {
            pEnd[i] = qint32(long(pEnd[i]) + n);
            if (pEnd[i] <= nPrev)
                break;
            nPrev = pEnd[i];
        }
        if (i >= nLines || !RemoveLine(i, 1))
            break;
    }
}

void CDXLineTypesetArea::GetPageLineRange(long, long &nFirst, long &nLast)
{
    nFirst = 0;
    nLast = GetLineCount() - 1;
}

bool CDXLineTypesetArea::IsDefaultLineTable()
{
    return GetLineCount() == 1 && m_arrdwEndCharOfLine.at(0) == 1 && m_arrdwLineYPos.value(0) == kDefaultLineY
            && m_arrdwLineHeight.value(0) == CalcLineHeight(0)
            && m_arrdwLineAscent.value(0) == m_arrdwLineHeight.value(0);
}

void CDXLineTypesetArea::OnSaveDeriveProperty(QIODevice *pDevice)
{
    SettleLinePlaces();
    CDXTypesetArea::OnSaveDeriveProperty(pDevice);
    if (IsDefaultLineTable())
        return;
    const int nCount = int(GetLineCount());
    CDxRecordBuffer out(pDevice, 6 + 16L * nCount);
    out.Put<quint16>(DX_TAG_LINETABLE);
    out.Put<quint32>(quint32(16 * nCount));
    // Byte positions are counted on from the line before: one walk over
    // the text for ends in order.
    long nChars = 0, nBytes = 0;
    for (int i = 0; i < nCount; ++i) {
        long nEnd = m_arrdwEndCharOfLine.at(i);
        if (g_bNlfFileFlag) {
            const long nTo = std::clamp<long>(nEnd, 0, m_strText.size());
            if (nTo < nChars)
                nChars = nBytes = 0;
            nBytes += DxGbkByteSpan(m_strText.constData(), nChars, nTo);
            nChars = nTo;
            nEnd = nBytes;
        }
        // Lines pushed far down by damaged objects are stored where the
        // reader takes them; the root lays the text out again on loading.
        auto bounded = [](qint32 v) { return std::clamp(v, -DX_MAX_LINE_Y, DX_MAX_LINE_Y); };
        out.Put<qint32>(qint32(nEnd));
        out.Put<qint32>(bounded(m_arrdwLineYPos.value(i)));
        out.Put<qint32>(bounded(m_arrdwLineHeight.value(i)));
        out.Put<qint32>(bounded(m_arrdwLineAscent.value(i)));
    }
}

bool CDXLineTypesetArea::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (nTag != DX_TAG_LINETABLE)
        return CDXTypesetArea::OnLoadDeriveProperty(pDevice, nTag, nLength);
    // Only as many lines as the device still holds.
    const qint64 nAvail = std::max<qint64>(0, pDevice->bytesAvailable());
    const qint64 nCount = std::min<qint64>(nLength / 16, nAvail / 16);
    // The lines in one read; only whole lines count.
    const QByteArray bytes = pDevice->read(16 * nCount);
    const int nLines = bytes.size() / 16;
    // Each table grows once and is filled in place.
    QVector<qint32> ends = m_arrdwEndCharOfLine;
    QVector<qint32> *tables[] = {&ends, &m_arrdwLineYPos.edit(), &m_arrdwLineHeight.edit(),
                                 &m_arrdwLineAscent.edit()};
    for (int t = 0; t < 4; ++t) {
        const int nOld = tables[t]->size();
        tables[t]->resize(nOld + nLines);
        qint32 *pTo = tables[t]->data() + nOld;
        const char *pFrom = bytes.constData() + 4 * t;
        for (int i = 0; i < nLines; ++i)
            pTo[i] = qFromLittleEndian<qint32>(pFrom + 16 * i);
    }
    m_arrdwEndCharOfLine = ends;
    return true;
}

bool CDXLineTypesetArea::OnReloadDeriveProperty()
{
    // Stored ends are byte positions of the GBK text; the font ids as read
    // line up with those bytes one to one (a filler follows a double byte).
    // The walk stops at the first byte count at or past a stored end, so an
    // end inside a double-byte character cannot run it off the text. Byte
    // count and value index go in step.
    const quint16 *v = m_arrwLoadedFontDsr.constData();
    const int nValues = m_arrwLoadedFontDsr.size();
    // When no filler starts the values or follows another, the characters
    // start exactly at the values that are not fillers: a line's end is then
    // a count over a stretch, with no step per character to wait for.
    int nFillerPairs = nValues > 0 && v[0] == DX_FONT_FILLER ? 1 : 0;
    for (int i = 1; i < nValues; ++i)
        nFillerPairs += (v[i] == DX_FONT_FILLER) & (v[i - 1] == DX_FONT_FILLER);
    long c = 0;
    int k = 0;
    bool bRanOut = false;
    for (int nLine = 0; nLine < m_arrdwEndCharOfLine.size() && !bRanOut; ++nLine) {
        const long nStored = m_arrdwEndCharOfLine.at(nLine);
        if (nFillerPairs == 0) {
            if (k < nStored && k < nValues) {
                int t = int(std::min<long>(nStored, nValues));
                if (t < nValues && v[t] == DX_FONT_FILLER)
                    ++t; // the end falls inside a double byte
                int nChars = 0;
                for (int i = k; i < t; ++i)
                    nChars += v[i] != DX_FONT_FILLER;
                c += nChars;
                k = t;
            }
        } else {
            while (k < nValues && k < nStored) {
                const int nStep = k + 1 < nValues && v[k + 1] == DX_FONT_FILLER ? 2 : 1;
                k += nStep;
                ++c;
            }
        }
        bRanOut = k < nStored;
        qCDebug(lcLineEnds, "%p,%d [m_arrdwEndCharOfLine]tmpEndValue =%ld,preEnd2Value=%ld,"
                            "charEndCount=%ld,currline=%d",
                static_cast<void *>(this), bRanOut ? 2 : 1, nStored, c, long(k), nLine);
        m_arrdwEndCharOfLine[nLine] = qint32(c);
    }
    return true;
}

void CDXLineTypesetArea::OnAfterLoadDeriveProperty()
{
    CDXTypesetArea::OnAfterLoadDeriveProperty();
    if (m_arrdwEndCharOfLine.isEmpty())
        m_arrdwEndCharOfLine.append(qint32(m_strText.size()));
    if (m_arrdwLineYPos.isEmpty())
        m_arrdwLineYPos.append(kDefaultLineY);
    if (m_arrdwLineHeight.isEmpty())
        m_arrdwLineHeight.append(qint32(CalcLineHeight(0)));
    if (m_arrdwLineAscent.isEmpty())
        m_arrdwLineAscent.append(qint32(CalcLineHeight(0)));
}

bool CDXLineTypesetArea::CheckContent(bool bRepair)
{
    SettleLinePlaces();
    bool bOk = CDXTypesetArea::CheckContent(bRepair);
    const int nLen = m_strText.size();
    const int nCount = m_arrdwEndCharOfLine.size();
    bool bTable = nCount > 0 && m_arrdwLineYPos.size() == nCount && m_arrdwLineHeight.size() == nCount
            && m_arrdwLineAscent.size() == nCount;
    for (int i = 0; bTable && i < nCount; ++i) {
        const qint32 nPrev = i == 0 ? 0 : m_arrdwEndCharOfLine.at(i - 1);
        if (m_arrdwEndCharOfLine.at(i) <= nPrev || m_arrdwEndCharOfLine.at(i) > nLen)
            bTable = false;
    }
    if (bTable && m_arrdwEndCharOfLine.last() != nLen)
        bTable = false;
    // Vertical values read from data stay where sums cannot overflow.
    constexpr qint32 kLimit = DX_MAX_LINE_Y;
    for (CDXLineTable<qint32> *v : {&m_arrdwLineYPos, &m_arrdwLineHeight, &m_arrdwLineAscent})
        for (qint32 &x : v->edit())
            if (x < -kLimit || x > kLimit) {
                x = std::clamp(x, -kLimit, kLimit);
                bOk = false;
            }
    if (!bTable) {
        bOk = false;
        if (bRepair) {
            // One line over the whole text keeps every index in range; the
            // root lays the area out again after loading.
            const qint32 y = m_arrdwLineYPos.isEmpty() ? kDefaultLineY : m_arrdwLineYPos.first();
            m_arrdwEndCharOfLine = {qint32(nLen)};
            m_arrdwLineYPos = {y};
            const qint32 h = qint32(CalcLineHeight(0));
            m_arrdwLineHeight = {h};
            m_arrdwLineAscent = {h};
        }
    }
    return bOk;
}
