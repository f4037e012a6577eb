// Column sections of the document body: their tables, line rectangles,
// records, guides, the column command and the snaking of lines through the
// columns while the line breaker runs.

#include "layout/columntypesetarea.h"

#include "layout/documentroot.h"
#include "layout/macrobase.h"
#include "foundation/filetag.h"
#include "foundation/paradescr.h"
#include "layout/aroundblock.h"
#include "layout/typesetroot.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <tuple>

// --- settings ---------------------------------------------------------------------

CColumnAreaInfo &CColumnAreaInfo::operator=(CColumnAreaInfo &other)
{
    if (&other != this) {
        m_arrwGap = other.m_arrwGap;
        m_arrwWidth = other.m_arrwWidth;
    }
    return *this;
}

// A null pointer stands for a section without columns, so settings with fewer than two columns
// compare equal to it.
bool CColumnAreaInfo::operator==(CColumnAreaInfo *pOther)
{
    if (!pOther)
        return GetColumnCount() < 2;
    return m_arrwWidth == pOther->m_arrwWidth && m_arrwGap == pOther->m_arrwGap;
}

// The gap at index i lies in front of column i. With gaps 0 and 500 and widths 3000 and 3000,
// column 1 starts at 0 + 3000 + 500 = 3500. A missing gap counts as 0.
long CColumnAreaInfo::ColumnLeft(int k) const
{
    long x = 0;
    for (int i = 0; i <= k && i < m_arrwWidth.size(); ++i) {
        x += m_arrwGap.value(i);
        if (i < k)
            x += m_arrwWidth.at(i);
    }
    return x;
}

// --- tables -------------------------------------------------------------------------

CDXColumnTypesetArea::CDXColumnTypesetArea(CDrawObject *pParent)
    : CDXPageTypesetArea(pParent)
{
}

CDXColumnTypesetArea::~CDXColumnTypesetArea()
{
    ClearSections();
}

// The area owns the settings objects. Ends and settings are parallel lists, one entry per section,
// and have to be cleared together.
void CDXColumnTypesetArea::ClearSections()
{
    qDeleteAll(m_arrSectionInfo);
    m_arrSectionInfo.clear();
    m_arrSectionEnd.clear();
}

bool CDXColumnTypesetArea::Init(int nSize)
{
    CDXPageTypesetArea::Init(nSize);
    ClearSections();
    // A fresh area is one line in one section. Section ends are exclusive line numbers, so the end
    // is 1, and null settings mean no columns.
    m_arrSectionEnd = {1};
    m_arrSectionInfo = {nullptr};
    m_arrwLineColumn = {0};
    return true;
}

void CDXColumnTypesetArea::Assign(CDrawObject *pSrc)
{
    // Reading the section records appends to these tables, so they are emptied before the base
    // copies the properties.
    ClearSections();
    m_arrwLineColumn.clear();
    CDXPageTypesetArea::Assign(pSrc);
    auto *pCol = dynamic_cast<CDXColumnTypesetArea *>(pSrc);
    if (!pCol)
        return;
    // The derived-property replay has read the source's sections already;
    // take them again from the source so that the copy holds them once.
    ClearSections();
    m_arrSectionEnd = pCol->m_arrSectionEnd;
    for (CColumnAreaInfo *p : qAsConst(pCol->m_arrSectionInfo)) {
        CColumnAreaInfo *pCopy = nullptr;
        if (p) {
            // Every section gets settings of its own, because ClearSections deletes them one by
            // one and a shared pointer would be freed twice.
            pCopy = new CColumnAreaInfo;
            *pCopy = *p;
        }
        m_arrSectionInfo.append(pCopy);
    }
    m_arrwLineColumn = pCol->m_arrwLineColumn;
    CheckContent(true);
}

// The tuple holds references into the area, so assigning to it or swapping it changes the area's
// own arrays. Both ClearForRead methods use this one list, which keeps like arrays paired.
auto CDXColumnTypesetArea::ReadArrays(CDXColumnTypesetArea &area)
{
    // The gap stores as plain runs, their gaps closed.
    return std::tie(area.m_strText.edit(), area.m_arrwFontDsr.edit(), area.m_arrwLoadedFontDsr,
                    area.m_arrdwLineYPos.edit(), area.m_arrdwLineHeight.edit(), area.m_arrdwLineAscent.edit(),
                    area.m_arrwParaDsr, area.m_arrwLineBand.edit(), area.m_arrdwEndLineOfPage, area.m_arrwPageSlide,
                    area.m_arrwLineColumn.edit());
}

namespace {

// Empty, with the memory kept unless it is shared.
template <typename T>
void EmptyKeepingMemory(T &v)
{
    // Shrinking a shared container would first make a private copy of it; replacing it with an
    // empty one just lets go of the shared data.
    if (v.isDetached())
        v.resize(0);
    else
        v = T();
}

} // namespace

void CDXColumnTypesetArea::ClearForRead()
{
    auto arrays = ReadArrays(*this);
    // Aside while the content is reset, which gives the tables new values.
    auto kept = std::apply([](auto &...a) { return std::make_tuple(std::move(a)...); }, arrays);
    ResetContent();
    // Assigning through the references puts the old buffers back in the area; the next step
    // empties them, so a following read can fill memory that is already there.
    arrays = std::move(kept);
    std::apply([](auto &...a) { (EmptyKeepingMemory(a), ...); }, arrays);
    m_arrdwEndCharOfLine.clear();
    m_arrdwEndCharOfPara.clear();
    ClearSections();
}

void CDXColumnTypesetArea::ClearForRead(CDXColumnTypesetArea &spare)
{
    ClearForRead();
    if (&spare == this)
        return;
    // Both areas are empty before their buffers are exchanged, so no content crosses over: this
    // area goes on with the memory of the spare, and the spare with this one's.
    spare.ClearForRead();
    auto mine = ReadArrays(*this);
    auto theirs = ReadArrays(spare);
    mine.swap(theirs);
}

long CDXColumnTypesetArea::GetLineColumn(long nLine)
{
    return nLine >= 0 && nLine < m_arrwLineColumn.size() ? m_arrwLineColumn.at(int(nLine)) : 0;
}

// The table grows with zeros up to the line count at most. A value for a line beyond that is
// dropped, as is one for a negative line.
void CDXColumnTypesetArea::SetLineColumn(long nLine, long nValue)
{
    if (nLine < 0)
        return;
    // The breaker may reach a line before the table has grown to it.
    while (m_arrwLineColumn.size() <= nLine && m_arrwLineColumn.size() < GetLineCount())
        m_arrwLineColumn.append(0);
    if (nLine < m_arrwLineColumn.size())
        m_arrwLineColumn.set(int(nLine), quint16(nValue));
}

void CDXColumnTypesetArea::InsertLine(long nIndex, long nEnd, long nHeight, long nAscent)
{
    // The position is clamped against the line count before the base adds the line, as the count
    // is one higher afterwards.
    const long nAt = std::clamp<long>(nIndex, 0, GetLineCount());
    CDXPageTypesetArea::InsertLine(nIndex, nEnd, nHeight, nAscent);
    m_arrwLineColumn.insert(int(std::min<long>(nAt, m_arrwLineColumn.size())), 0);
    // A line inserted at a section boundary joins the following section,
    // except at the end of the document.
    for (int i = m_arrSectionEnd.size() - 1; i >= 0; --i) {
        // With ends 3 and 8, a line inserted at 3 gives 3 and 9, so it opens the second section.
        // Inserted at 8 it also gives 3 and 9, and joins the last section because nothing follows
        // it.
        const bool bLast = i == m_arrSectionEnd.size() - 1;
        if (bLast ? m_arrSectionEnd.at(i) >= nAt : m_arrSectionEnd.at(i) > nAt)
            ++m_arrSectionEnd[i];
        else
            break;
    }
}

bool CDXColumnTypesetArea::RemoveLine(long nFirst, long nCount)
{
    // The old count is needed to cut nCount down to the lines that existed; after the base call it
    // is gone.
    const long nLines = GetLineCount();
    if (!CDXPageTypesetArea::RemoveLine(nFirst, nCount))
        return false;
    nCount = std::min(nCount, nLines - nFirst);
    if (nFirst < m_arrwLineColumn.size())
        m_arrwLineColumn.remove(int(nFirst), int(std::min<long>(nCount, m_arrwLineColumn.size() - nFirst)));
    // Every section loses the removed lines it held; a section left without
    // lines goes with its settings. A section that keeps lines keeps them.
    long nStart = 0;
    for (int i = 0; i < m_arrSectionEnd.size();) {
        const long nEnd = m_arrSectionEnd.at(i);
        const long nGone = std::clamp<long>(std::min(nEnd, nFirst + nCount) - std::max(nStart, nFirst), 0,
                                            nCount);
        const long nBefore = std::clamp<long>(nStart - nFirst, 0, nCount);
        m_arrSectionEnd[i] = int(nEnd - nGone - nBefore);
        const long nNewStart = nStart - nBefore;
        // The next section is measured from the old end, since nFirst and nCount are in the old
        // numbering too.
        nStart = nEnd;
        // The last remaining section stays even when it is empty, so the tables keep at least one
        // entry.
        if (m_arrSectionEnd.at(i) <= nNewStart && m_arrSectionEnd.size() > 1) {
            delete m_arrSectionInfo.value(i);
            // While the line breaker runs, arrStarts has one entry per boundary, and the start of
            // section i sits at i - 1. It has to shrink with the sections, because
            // FollowSectionStarts does nothing once the sizes disagree.
            if (m_run.arrStarts.size() == m_arrSectionEnd.size() - 1)
                m_run.arrStarts.remove(std::max(0, i - 1));
            m_arrSectionEnd.remove(i);
            if (i < m_arrSectionInfo.size())
                m_arrSectionInfo.remove(i);
            continue;
        }
        ++i;
    }
    if (!m_arrSectionEnd.isEmpty())
        m_arrSectionEnd.last() = int(GetLineCount());
    return true;
}

long CDXColumnTypesetArea::GetColumnAreaID(long nLine)
{
    const int n = m_arrSectionEnd.size();
    if (n < 2)
        return 0;
    for (int i = 0; i < n - 1; ++i)
        if (nLine < m_arrSectionEnd.at(i))
            return i;
    return n - 1;
}

CColumnAreaInfo *CDXColumnTypesetArea::GetColumnInfo(long nLine)
{
    const long i = GetColumnAreaID(nLine);
    return i >= 0 && i < m_arrSectionInfo.size() ? m_arrSectionInfo.at(int(i)) : nullptr;
}

// Two columns are the least that makes lines snake. Settings with a single column still set the
// left and right of a line in GetLineRect, but the line breaker treats the section as plain.
bool CDXColumnTypesetArea::IsColumnSection(int nSection)
{
    CColumnAreaInfo *p = m_arrSectionInfo.value(nSection);
    return p && p->GetColumnCount() >= 2;
}

long CDXColumnTypesetArea::GetSectionStart(int nSection)
{
    return nSection <= 0 ? 0 : m_arrSectionEnd.value(nSection - 1);
}

// The horizontal range is narrowed in steps: area, then column, then wrap band, then indents. A
// line number past the end is answered with the last line's rectangle.
QRect CDXColumnTypesetArea::GetLineRect(long nLine)
{
    const QRect a = GetRect();
    const long nLines = GetLineCount();
    if (nLines > 0 && nLine >= nLines)
        nLine = nLines - 1;
    const long nTop = a.top() + GetLineYPos(nLine);
    const long nBottom = nTop + GetLineHeight(nLine);
    long nLeft = a.left(), nRight = a.right();
    CColumnAreaInfo *pInfo = GetColumnInfo(nLine);
    const int c = int(GetLineColumn(nLine));
    if (pInfo && c < pInfo->GetColumnCount()) {
        nLeft = a.left() + pInfo->ColumnLeft(c);
        nRight = nLeft + pInfo->m_arrwWidth.at(c);
    }
    if (CAroundBlock *pBlock = GetLineAroundBlock(nLine)) {
        const int b = int(GetLineBand(nLine));
        // A band the line's column cannot use is none of its business (the
        // line breaker lays such lines at the column's width).
        const bool bColumn = pInfo && c < pInfo->GetColumnCount() && pInfo->GetColumnCount() >= 2;
        if (!pBlock->m_arrRect.isEmpty() && b >= 0 && b < pBlock->m_arrRect.size()
            && (!bColumn || BandFitsColumn(pBlock->m_arrRect.at(b), nLeft - a.left(), nRight - a.left()))) {
            const QRect band = pBlock->GetLogicRect(this, b);
            nLeft = std::max<long>(nLeft, band.left());
            nRight = std::min<long>(nRight, band.right());
        }
    }
    // A line keeps to its column, or to the area outside columns.
    long nLow = a.left(), nHigh = a.right();
    if (pInfo && c < pInfo->GetColumnCount()) {
        nLow = a.left() + pInfo->ColumnLeft(c);
        nHigh = nLow + pInfo->m_arrwWidth.at(c);
    }
    // The limits passed along are those of the column or area without the band, while nLeft and
    // nRight already carry the band.
    IndentLineRect(nLine, nLeft, nRight, nLow, nHigh);
    return QRect(QPoint(int(nLeft), int(nTop)), QPoint(int(nRight), int(nBottom)));
}

// Uses the same clamp as GetLineRect, so both give the same top for a line past the end, here
// without working out columns and bands.
int CDXColumnTypesetArea::GetLineTop(long nLine)
{
    const long nLines = GetLineCount();
    if (nLines > 0 && nLine >= nLines)
        nLine = nLines - 1;
    return int(GetRect().top() + GetLineYPos(nLine));
}

// Just the height is tested, so a point beside the text at the level of the area counts as inside
// it.
bool CDXColumnTypesetArea::PtInRegion(QPoint pt)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    if (!pRoot)
        return false;
    const QRect r = pRoot->LogicCoordToDeviceCoord(GetRect());
    return pt.y() >= r.top() && pt.y() <= r.bottom();
}

// --- records -----------------------------------------------------------------------

bool CDXColumnTypesetArea::OnReloadDeriveProperty()
{
    CDXPageTypesetArea::OnReloadDeriveProperty();
    return true;
}

bool CDXColumnTypesetArea::OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength)
{
    if (CDXPageTypesetArea::OnLoadDeriveProperty(pDevice, nTag, nLength))
        return true;
    // Reading is bounded by the record's stated length and by what the device still holds,
    // whichever is less.
    const qint64 nEnd = pDevice->pos() + std::min<qint64>(nLength, std::max<qint64>(0, pDevice->bytesAvailable()));
    auto left = [&]() { return std::max<qint64>(0, nEnd - pDevice->pos()); };
    if (nTag == DX_TAG_COLUMNSECTIONS) {
        quint32 n = 0;
        if (!DxRead(pDevice, n))
            return true;
        // Each section takes at least six bytes.
        const qint64 nSections = std::min<qint64>(n, left() / 6);
        for (qint64 i = 0; i < nSections && left() >= 6; ++i) {
            qint32 nSecEnd = 0;
            quint16 k = 0;
            DxRead(pDevice, nSecEnd);
            DxRead(pDevice, k);
            // Width and gap take four bytes per column, and the count is cut to the pairs that
            // remain.
            const qint64 nPairs = std::min<qint64>(k, left() / 4);
            CColumnAreaInfo *pInfo = nullptr;
            if (k > 0) {
                pInfo = new CColumnAreaInfo;
                for (qint64 j = 0; j < nPairs; ++j) {
                    quint16 w = 0, g = 0;
                    DxRead(pDevice, w);
                    DxRead(pDevice, g);
                    pInfo->m_arrwWidth.append(w);
                    pInfo->m_arrwGap.append(g);
                }
            }
            // Ends are stored as read, whatever their order or range; CheckContent is where they
            // are tested. A section with no columns gets null settings, which keeps the two lists
            // the same length.
            m_arrSectionEnd.append(nSecEnd);
            m_arrSectionInfo.append(pInfo);
        }
        return true;
    }
    if (nTag == DX_TAG_LINECOLUMNS) {
        const qint64 nValues = left() / 2;
        for (qint64 i = 0; i < nValues; ++i) {
            quint16 v = 0;
            if (!DxRead(pDevice, v))
                break;
            m_arrwLineColumn.append(v);
        }
        return true;
    }
    return false;
}

void CDXColumnTypesetArea::OnAfterLoadDeriveProperty()
{
    CDXPageTypesetArea::OnAfterLoadDeriveProperty();
    if (m_arrSectionInfo.isEmpty())
        m_arrSectionInfo.append(nullptr);
    if (m_arrSectionEnd.isEmpty())
        m_arrSectionEnd.append(int(GetLineCount()));
    // A missing line column record means column 0 throughout, since OnSaveDeriveProperty leaves it
    // out when no line has another value. The table is filled up with zeros to match.
    while (m_arrwLineColumn.size() < GetLineCount())
        m_arrwLineColumn.append(0);
}

// Returns whether the tables were in order on entry, so it gives false even when the repair
// succeeds. Without bRepair nothing is changed here.
bool CDXColumnTypesetArea::CheckContent(bool bRepair)
{
    bool bOk = CDXPageTypesetArea::CheckContent(bRepair);
    const long nLines = std::max<long>(1, GetLineCount());
    // Ends rise strictly and the last closes the line table; one settings
    // entry per section; columns of a line exist in its section.
    bool bSections = !m_arrSectionEnd.isEmpty() && m_arrSectionEnd.size() == m_arrSectionInfo.size();
    long nPrev = 0;
    for (int i = 0; bSections && i < m_arrSectionEnd.size(); ++i) {
        // With 8 lines, ends 3 and 8 pass; 3 and 3 fail because the second section would be empty,
        // and 3 and 9 because it would reach past the text.
        if (m_arrSectionEnd.at(i) <= nPrev || m_arrSectionEnd.at(i) > nLines)
            bSections = false;
        nPrev = m_arrSectionEnd.at(i);
    }
    if (bSections && m_arrSectionEnd.last() != nLines)
        bSections = false;
    for (CColumnAreaInfo *p : qAsConst(m_arrSectionInfo))
        if (p && (p->m_arrwGap.size() != p->m_arrwWidth.size()))
            bSections = false;
    if (!bSections) {
        bOk = false;
        if (bRepair) {
            // Keep what can be kept: the settings of the first section.
            CColumnAreaInfo *pKeep = m_arrSectionInfo.value(0);
            // Taken out of the list first, because ClearSections deletes whatever the list still
            // holds and pKeep is used again below.
            if (!m_arrSectionInfo.isEmpty())
                m_arrSectionInfo[0] = nullptr;
            ClearSections();
            if (pKeep && pKeep->m_arrwGap.size() != pKeep->m_arrwWidth.size()) {
                const int n = std::min(pKeep->m_arrwGap.size(), pKeep->m_arrwWidth.size());
                pKeep->m_arrwGap.resize(n);
                pKeep->m_arrwWidth.resize(n);
            }
            // The repaired table is one section over the whole text, with the kept settings or
            // none.
            m_arrSectionEnd = {int(nLines)};
            m_arrSectionInfo = {pKeep};
        }
    }
    if (m_arrwLineColumn.size() != GetLineCount()) {
        bOk = false;
        if (bRepair)
            m_arrwLineColumn.resize(int(GetLineCount()));
    }
    // Runs after the section repair because it looks up the column count through the sections. A
    // column its section does not have is set back to 0; without settings, column 0 is the one
    // allowed.
    for (int i = 0; i < m_arrwLineColumn.size(); ++i) {
        CColumnAreaInfo *p = GetColumnInfo(i);
        const int nCols = p ? p->GetColumnCount() : 1;
        if (m_arrwLineColumn.at(i) >= std::max(1, nCols)) {
            bOk = false;
            if (bRepair)
                m_arrwLineColumn[i] = 0;
        }
    }
    return bOk;
}

void CDXColumnTypesetArea::OnSaveDeriveProperty(QIODevice *pDevice)
{
    CDXPageTypesetArea::OnSaveDeriveProperty(pDevice);
    CSaveFileBlockTag block;
    block.Begin(pDevice, DX_TAG_COLUMNSECTIONS);
    DxWrite<quint32>(pDevice, quint32(m_arrSectionEnd.size()));
    for (int i = 0; i < m_arrSectionEnd.size(); ++i) {
        DxWrite<qint32>(pDevice, m_arrSectionEnd.at(i));
        CColumnAreaInfo *p = m_arrSectionInfo.value(i);
        // The count is stored in 16 bits, so the columns written are capped at what it can state.
        const int k = p ? std::min(p->m_arrwWidth.size(), 0xFFFF) : 0;
        DxWrite<quint16>(pDevice, quint16(k));
        for (int j = 0; j < k; ++j) {
            DxWrite<quint16>(pDevice, p->m_arrwWidth.at(j));
            DxWrite<quint16>(pDevice, p->m_arrwGap.value(j));
        }
    }
    block.End();
    const bool bAny = std::any_of(m_arrwLineColumn.cbegin(), m_arrwLineColumn.cend(),
                                  [](unsigned short v) { return v != 0; });
    // The record is left out when no line is outside column 0; loading fills such a table with
    // zeros.
    if (bAny) {
        const int nLines = int(GetLineCount());
        // Six bytes for tag and length, then two for each line. The length written must match the
        // values that follow, so a line missing from the table is written as 0.
        CDxRecordBuffer out(pDevice, 6 + 2L * nLines);
        out.Put<quint16>(DX_TAG_LINECOLUMNS);
        out.Put<quint32>(quint32(2 * nLines));
        for (int i = 0; i < nLines; ++i)
            out.Put<quint16>(m_arrwLineColumn.value(i));
    }
}

// --- guides ---------------------------------------------------------------------------

void CDXColumnTypesetArea::DrawNormal(QPainter &painter, QPoint *pOffset)
{
    CDXPageTypesetArea::DrawNormal(painter, pOffset);
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    // The guides are drawn for the ordinary view alone: not while m_prcMeta is set, nor when a
    // single display page is chosen.
    if (!pRoot || CDXDocumentRoot::m_prcMeta || pRoot->m_nDisplayPage >= 0)
        return;
    const long nLines = GetLineCount();
    const long nAreaTop = GetRect().top();
    const QRect view = pRoot->GetViewRect();
    painter.save();
    QPen pen(QColor(192, 192, 192));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    auto devY = [&](long y) { return int(pRoot->LogicYCoordToDeviceCoord(y)); };
    auto devX = [&](long x) { return int(pRoot->LogicXCoordToDeviceCoord(x)); };
    for (int s = 0; s < m_arrSectionEnd.size(); ++s) {
        const long nFirst = GetSectionStart(s);
        // The end is cut to the line count, as the sections may be ahead of the line table; a
        // section left without lines is skipped.
        const long nLast = std::min<long>(m_arrSectionEnd.at(s), nLines) - 1;
        if (nLast < nFirst)
            continue;
        const long nEndY = devY(nAreaTop + GetLineYPos(nLast));
        CColumnAreaInfo *pInfo = m_arrSectionInfo.value(s);
        if (pInfo && pInfo->GetColumnCount() > 0 && nEndY >= view.top()) {
            const long p0 = GetPageNo(unsigned(nFirst));
            const long p1 = std::max(p0, GetPageNo(unsigned(nLast)));
            for (long p = p0; p <= p1; ++p) {
                long nPf = 0, nPl = 0;
                GetPageLineRange(p, nPf, nPl);
                // The first and last lines of the section on page p. A section that runs over
                // several pages gets a frame on each of them.
                const long t = p == p0 ? nFirst : std::max(nFirst, nPf);
                const long e = p == p1 ? nLast : std::min(nLast, nPl);
                if (e < t)
                    continue;
                int nAbove = 0;
                GetLineInterval(t, &nAbove, nullptr, nullptr);
                // When the section's part opens the page, the frame starts at the top margin;
                // otherwise it starts at the line's top, less the spacing above it.
                const long nTop = t == nPf ? p * long(pRoot->m_nPageHeight) + pRoot->m_nTopMargin
                                           : nAreaTop + GetLineYPos(t) - nAbove;
                long nBottom = nTop;
                for (long i = t; i <= e; ++i) {
                    // Where the next line has another column, line i is the last of its column.
                    // The lowest of these bottoms is the frame's, so the longest column decides.
                    if (i == e || GetLineColumn(i) != GetLineColumn(i + 1)) {
                        int nBelow = 0;
                        GetLineInterval(i, nullptr, nullptr, &nBelow);
                        nBottom = std::max(nBottom, nAreaTop + GetLineYPos(i) + GetLineHeight(i) + nBelow);
                    }
                }
                long x = 0;
                for (int i = 0; i < pInfo->GetColumnCount(); ++i) {
                    // x runs along gap and width in turn, giving the left and right edge of each
                    // column. After the loop it is the right edge of the last column, where the
                    // horizontal lines end.
                    x += pInfo->m_arrwGap.value(i);
                    painter.drawLine(devX(x), devY(nTop), devX(x), devY(nBottom));
                    x += pInfo->m_arrwWidth.at(i);
                    painter.drawLine(devX(x), devY(nTop), devX(x), devY(nBottom));
                }
                const long x0 = pInfo->m_arrwGap.value(0);
                painter.drawLine(devX(x0), devY(nTop), devX(x), devY(nTop));
                painter.drawLine(devX(x0), devY(nBottom), devX(x), devY(nBottom));
            }
        }
        // Sections follow one another down the document, so once one ends below the view the rest
        // cannot show.
        if (nEndY > view.bottom())
            break;
    }
    painter.restore();
}

// --- the column command --------------------------------------------------------------

int CDXColumnTypesetArea::SplitSectionAt(long nLine)
{
    const int s = int(GetColumnAreaID(nLine));
    if (nLine <= GetSectionStart(s))
        return s;
    CColumnAreaInfo *pCopy = nullptr;
    if (CColumnAreaInfo *pOld = m_arrSectionInfo.value(s)) {
        pCopy = new CColumnAreaInfo;
        *pCopy = *pOld;
    }
    m_arrSectionEnd.insert(s, int(nLine));
    m_arrSectionInfo.insert(s, pCopy);
    return s + 1;
}

// Mode 0 opens a new section at the caret, mode 1 changes the caret's section and mode 2 gives the
// selected paragraphs a section of their own. pInfo is copied and stays the caller's.
void CDXColumnTypesetArea::ColumnTypeset(int nMode, CColumnAreaInfo *pInfo)
{
    CDXDocumentRoot *pRoot = GetDocumentRoot();
    auto copyOf = [](CColumnAreaInfo *p) -> CColumnAreaInfo * {
        // Fewer than two columns become null settings, so asking for one column turns a section
        // back into plain text.
        if (!p || p->GetColumnCount() < 2)
            return nullptr;
        auto *c = new CColumnAreaInfo;
        *c = *p;
        return c;
    };
    const long nTextLen = m_strText.size();
    m_nCaretPos = std::clamp<qint64>(m_nCaretPos, 0, std::max<long>(0, nTextLen - 1));
    long nStartLine = 0;
    const qint64 nAnchor = pRoot && pRoot->m_pCurTypesetArea == this ? pRoot->m_nBlockStart : -1;
    // Without a selection start in this area there are no paragraphs to take, and the caret's
    // section is changed instead.
    if (nMode == 2 && nAnchor < 0)
        nMode = 1;
    if (nMode == 0) {
        const long K = GetLineNo(unsigned(m_nCaretPos));
        const int nPos = int(m_nCaretPos);
        m_strText.insert(nPos, QStringLiteral("\r\r"));
        // The font table has one entry per character and must grow with the text.
        m_arrwFontDsr.insert(nPos, 2, quint16(0));
        ChangeBehindCaretLine(2, -1);
        // Line K ends after the first mark, K + 1 after the second.
        const long nOldStart = GetLineStart(K);
        Q_UNUSED(nOldStart);
        const long nH = GetLineHeight(K), nA = GetLineAscent(K);
        // Inserting at K pushes the old line down. With the caret at 5 in a line starting at 3, K
        // now holds 3 to 6, K + 1 holds 6 to 7, and the remaining text follows in K + 2.
        InsertLine(K, nPos + 1, nH, nA);
        InsertLine(K + 1, nPos + 2, nH, nA);
        // The caret goes onto the second mark, which is the one line of the new section.
        m_nCaretPos = nPos + 1;
        // A one-line section [K + 1, K + 2) with the new settings; the part
        // before keeps a copy of the old settings.
        const int s = int(GetColumnAreaID(K + 1));
        CColumnAreaInfo *pOld = m_arrSectionInfo.value(s);
        // The new section is inserted first and the part before it second at the same index, which
        // leaves them in reading order. With K = 4 and an end of 12 after the two insertions, the
        // ends become 5, 6 and 12.
        m_arrSectionEnd.insert(s, int(K + 2));
        m_arrSectionInfo.insert(s, copyOf(pInfo));
        m_arrSectionEnd.insert(s, int(K + 1));
        m_arrSectionInfo.insert(s, copyOf(pOld));
        // A section that now holds no line (K + 1 at its start) goes.
        for (int i = 0; i < m_arrSectionEnd.size() && m_arrSectionEnd.size() > 1;) {
            if (m_arrSectionEnd.at(i) <= GetSectionStart(i)) {
                delete m_arrSectionInfo.at(i);
                m_arrSectionEnd.remove(i);
                m_arrSectionInfo.remove(i);
            } else {
                ++i;
            }
        }
        ChangeEmbedObjectLine(K, 2);
        nStartLine = K;
    } else if (nMode == 1) {
        const int s = int(GetColumnAreaID(GetLineNo(unsigned(m_nCaretPos))));
        if (s < m_arrSectionInfo.size()) {
            delete m_arrSectionInfo.at(s);
            m_arrSectionInfo[s] = copyOf(pInfo);
        }
        // Typesetting starts at the section's first line, as the new columns change its whole
        // layout.
        nStartLine = GetSectionStart(s);
    } else {
        // Whole paragraphs of the selection.
        long a = std::min<qint64>(nAnchor, m_nCaretPos), b = std::max<qint64>(nAnchor, m_nCaretPos);
        a = std::clamp<long>(a, 0, nTextLen - 1);
        b = std::clamp<long>(b, 0, nTextLen - 1);
        // The range widens to paragraph marks on both sides. In a text with marks at 2 and 5, a
        // selection at 4 becomes 3 to 5, the closing mark included.
        while (a > 0 && m_strText.at(int(a - 1)).unicode() != 13)
            --a;
        while (b < nTextLen - 1 && m_strText.at(int(b)).unicode() != 13)
            ++b;
        const long nFirst = GetLineNo(unsigned(a));
        const long nLast = GetLineNo(unsigned(b));
        // The start is split before the end. The second split then inserts at or after s0, so the
        // index stays good.
        const int s0 = SplitSectionAt(nFirst);
        if (nLast + 1 < GetLineCount())
            SplitSectionAt(nLast + 1);
        // Sections inside the selection become one.
        const int s1 = int(GetColumnAreaID(nLast));
        for (int i = s1; i > s0; --i) {
            // Removing the entry before i leaves the last section's end in place, which slides
            // down to s0. With ends 2, 5 and 9 all selected, 9 alone remains.
            delete m_arrSectionInfo.at(i - 1);
            m_arrSectionInfo.remove(i - 1);
            m_arrSectionEnd.remove(i - 1);
        }
        delete m_arrSectionInfo.value(s0);
        m_arrSectionInfo[s0] = copyOf(pInfo);
        nStartLine = GetSectionStart(s0);
    }
    // The tables are put in order before the line breaker uses them to look up columns and widths.
    CheckContent(true);
    Typeset(nStartLine, -1);
    if (pRoot) {
        pRoot->m_bRedraw = true;
        pRoot->AddUndoMacro(new CMacroEmpty);
    }
}

// --- the line breaker's column rules --------------------------------------------------

void CDXColumnTypesetArea::EnterSection(long nLine, long nColumnTop)
{
    // Sets up the state that the line breaker's calls below share until the next section. nTop is
    // the level where the columns start, without the spacing above their first lines, because
    // every column adds that of its own first line.
    m_run.nSection = int(GetColumnAreaID(nLine));
    m_run.pInfo = IsColumnSection(m_run.nSection) ? m_arrSectionInfo.at(m_run.nSection) : nullptr;
    m_run.nFirstLine = nLine;
    m_run.nTop = nColumnTop;
    m_run.nColumn = 0;
    // Despite its name this is a position, not a length: the lowest y the columns may reach. It
    // counts once bFixed is set.
    m_run.nHeight = 0;
    m_run.bFixed = false;
    m_run.nStepBacks = 0;
}

long CDXColumnTypesetArea::TypesetRunStart(long nLine)
{
    nLine = CDXPageTypesetArea::TypesetRunStart(nLine);
    // Section boundaries are remembered as text positions before lines are broken again, since
    // line numbers will shift. Entry i is where section i + 1 begins, and FollowSectionStarts
    // reads it.
    m_run.arrStarts.resize(std::max(0, m_arrSectionEnd.size() - 1));
    for (int i = 0; i < m_run.arrStarts.size(); ++i)
        m_run.arrStarts[i] = GetLineStart(m_arrSectionEnd.at(i));
    const int s = int(GetColumnAreaID(nLine));
    // A column section is laid from its first line, because the balanced height depends on the
    // lines before the changed one.
    if (IsColumnSection(s))
        nLine = std::min<long>(nLine, GetSectionStart(s));
    int nAbove = 0;
    GetLineInterval(nLine, &nAbove, nullptr, nullptr);
    const long y = nLine == 0 ? TypesetFirstLineY() : GetLineYPos(nLine);
    EnterSection(nLine, y - nAbove);
    return nLine;
}

void CDXColumnTypesetArea::TypesetLineBegin(long nLine)
{
    CDXPageTypesetArea::TypesetLineBegin(nLine);
    // The column is stored before the line is broken, because GetLineRect looks it up to find the
    // width available.
    SetLineColumn(nLine, m_run.pInfo ? m_run.nColumn : 0);
}

// Returns true when the line was given another place, with nY changed to it. Outside column
// sections the page rules of the base apply unchanged.
bool CDXColumnTypesetArea::TypesetCheckBottom(long nLine, long &nY, long nHeight)
{
    if (!m_run.pInfo)
        return CDXPageTypesetArea::TypesetCheckBottom(nLine, nY, nHeight);
    const int nColumns = m_run.pInfo->GetColumnCount();
    int nAbove = 0;
    GetLineInterval(nLine, &nAbove, nullptr, nullptr);
    // A balanced column is full. The line goes to the top of the next column while there is one.
    if (m_run.bFixed && nY + nHeight > m_run.nHeight) {
        if (m_run.nColumn + 1 < nColumns) {
            ++m_run.nColumn;
            nY = m_run.nTop + nAbove;
            return true;
        }
        // The last column overflows: column 0 takes one more line, the
        // columns start again under the new height.
        long k = nLine;
        while (k > m_run.nFirstLine && GetLineColumn(k - 1) != 0)
            --k;
        if (k < nLine || k > m_run.nFirstLine) {
            // Steps back are limited by the line count, so the balancing comes to an end. When
            // they are used up, the page bottom rules below decide.
            if (m_run.nStepBacks++ <= GetLineCount()) {
                int nAboveK = 0, nAfterPrev = 0;
                GetLineInterval(k, &nAboveK, &nAfterPrev, nullptr);
                m_run.nColumn = 0;
                m_run.bFixed = false;
                nY = m_run.nHeight + nAfterPrev + nAboveK;
                m_nTypesetJumpLine = k;
                return true;
            }
        }
    }
    if (!IsPastPageBottom(nLine, nY, nHeight))
        return false;
    // Reaching the page bottom also leads to the next column. The last section fills its columns
    // this way, as it gets no balanced height.
    if (m_run.nColumn + 1 < nColumns) {
        ++m_run.nColumn;
        nY = m_run.nTop + nAbove;
        return true;
    }
    if (!CDXPageTypesetArea::TypesetCheckBottom(nLine, nY, nHeight))
        return false;
    // A new page: the section goes on there with column 0 and an open height.
    const long nPageTop = PageTextTop(m_arrdwEndLineOfPage.size(), nLine) - nAbove;
    // Making this line the first of the run keeps a later step back from reaching lines on the
    // page before.
    m_run.nFirstLine = nLine;
    m_run.nTop = nPageTop;
    m_run.nColumn = 0;
    m_run.nHeight = 0;
    m_run.bFixed = false;
    return true;
}

// Keeps the section ends, which are line numbers, in step with the text while lines are broken
// anew. It compares the end of the finished line with the remembered text position of each later
// section.
void CDXColumnTypesetArea::FollowSectionStarts(long nLine)
{
    const int n = m_arrSectionEnd.size();
    const long nLines = GetLineCount();
    const long nNext = nLine + 1;
    // Nothing to follow with one section, without matching remembered starts, or after the last
    // line.
    if (n < 2 || m_run.arrStarts.size() != n - 1 || nNext >= nLines)
        return;
    const long nFrom = GetLineEnd(nLine);
    for (int i = 0; i + 1 < n; ++i) {
        if (nFrom < m_run.arrStarts.at(i)) {
            // The next line still holds text of section i: narrower lines
            // pushed it past the section's old end. Later sections keep a
            // line at least each.
            int j = i;
            // Moving one end down may push the next ones, one line apiece. If that would leave no
            // line for the last section, the ends stay as they are.
            for (long nEnd = nNext + 1; j + 1 < n && m_arrSectionEnd.at(j) < nEnd; ++j, ++nEnd)
                if (nEnd >= nLines)
                    return;
            for (int k = i; k < j; ++k)
                m_arrSectionEnd[k] = int(nNext + 1 + (k - i));
            return;
        }
        // The next line starts section i + 1 or a later one: wider lines
        // brought it before the section's old end.
        if (m_arrSectionEnd.at(i) > nNext && (i == 0 || m_arrSectionEnd.at(i - 1) < nNext))
            m_arrSectionEnd[i] = int(nNext);
    }
}

void CDXColumnTypesetArea::TypesetLineDone(long nLine, long nY, long nHeight, bool bPageBreak,
                                           long &nNextY)
{
    // Comes first, because the section of the next line is looked up below from the ends it
    // corrects.
    FollowSectionStarts(nLine);
    // The line is stored again: a line inserted while it was committed took
    // the place of its entry.
    SetLineColumn(nLine, m_run.pInfo ? m_run.nColumn : 0);
    const long nLines = GetLineCount();
    if (nLine + 1 >= nLines) {
        CDXPageTypesetArea::TypesetLineDone(nLine, nY, nHeight, bPageBreak, nNextY);
        return;
    }
    const int nNext = int(GetColumnAreaID(nLine + 1));
    // Inside a plain section the base alone places the next line.
    if (nNext == m_run.nSection && !m_run.pInfo) {
        CDXPageTypesetArea::TypesetLineDone(nLine, nY, nHeight, bPageBreak, nNextY);
        return;
    }
    int nAboveNext = 0;
    GetLineInterval(nLine + 1, &nAboveNext, nullptr, nullptr);
    if (nNext != m_run.nSection) {
        if (m_run.pInfo) {
            // The text after a column section starts below its columns.
            long nBottom = std::max(m_run.nHeight, nY + nHeight);
            // The deepest column need not be the last one, so the bottoms of this run's lines are
            // all compared.
            for (long i = m_run.nFirstLine; i <= nLine; ++i)
                nBottom = std::max(nBottom, GetLineYPos(i) + GetLineHeight(i));
            const long nSpaceLine = (nLine > m_run.nFirstLine && GetLineColumn(m_run.nFirstLine + 1) == 0)
                    ? m_run.nFirstLine : nLine;
            int nBelow = 0;
            GetLineInterval(nSpaceLine, nullptr, nullptr, &nBelow);
            nNextY = nBottom + nBelow + nAboveNext;
        }
        CDXPageTypesetArea::TypesetLineDone(nLine, nY, nHeight, bPageBreak, nNextY);
        // Follows the base call, which receives nNextY by reference and may still change it; the
        // new section's top is taken from the final value.
        EnterSection(nLine + 1, nNextY - nAboveNext);
        return;
    }
    if (bPageBreak) {
        // The next line goes to the page bottom in the last column, so that
        // it starts the next page in column 0.
        m_run.nColumn = m_run.pInfo->GetColumnCount() - 1;
        CDXPageTypesetArea::TypesetLineDone(nLine, nY, nHeight, bPageBreak, nNextY);
        return;
    }
    // The last section is not balanced, so its columns run to the page bottom. Neither does a line
    // beside a wrap block set the height; there the next line simply goes on below.
    const bool bLastSection = m_run.nSection >= m_arrSectionEnd.size() - 1;
    if (!bLastSection && !m_run.bFixed && m_run.nColumn == 0 && !GetLineAroundBlock(nLine)) {
        // Balancing: column 0 holds what it has so far; the rest runs down
        // the other columns under that height.
        m_run.nHeight = nY + nHeight;
        m_run.bFixed = true;
        m_run.nColumn = 1;
        // The next line starts at the top of column 1. From here TypesetCheckBottom leads the
        // lines through the other columns and steps back when they do not fit.
        nNextY = m_run.nTop + nAboveNext;
    }
}

// A single column section anywhere rules out treating the remaining lines as a unit, since their
// places depend on balancing.
bool CDXColumnTypesetArea::TypesetRestIsOwn(long nRest)
{
    for (int s = 0; s < m_arrSectionEnd.size(); ++s)
        if (IsColumnSection(s))
            return false;
    return CDXPageTypesetArea::TypesetRestIsOwn(nRest);
}

bool CDXColumnTypesetArea::TypesetMoveRest(long nLine, long nY, long nCountAtStart)
{
    // Without column sections every line moved is in column 0, as the
    // line-by-line pass stores it.
    if (m_run.pInfo || m_arrSectionEnd.size() > 1 || !TypesetRestIsOwn(nLine)
        || !CDXPageTypesetArea::TypesetMoveRest(nLine, nY, nCountAtStart))
        return false;
    const long nLines = GetLineCount();
    // The base has already moved the lines, so true is returned even when there are no columns to
    // reset.
    if (nLines < 2 || nLine + 1 >= nLines)
        return true;
    SetLineColumn(nLines - 2, 0); // grows the table to the lines it covers
    const int nTo = int(std::min<long>(nLines - 1, m_arrwLineColumn.size()));
    auto columns = m_arrwLineColumn.RunFrom(int(nLine));
    // The values are gathered first and written back just when one is not 0, so a table that is
    // already right is left untouched.
    unsigned short nAny = 0;
    for (int i = int(nLine); i < nTo; ++i)
        nAny |= columns.get(i);
    if (nAny != 0)
        for (int i = int(nLine); i < nTo; ++i)
            columns.put(i, 0);
    return true;
}

bool CDXColumnTypesetArea::TypesetCanStop(long nLine)
{
    // Column sections are laid whole: no early stop above or inside one.
    for (int s = 0; s < m_arrSectionEnd.size(); ++s)
        if (IsColumnSection(s) && m_arrSectionEnd.at(s) > nLine)
            return false;
    return CDXPageTypesetArea::TypesetCanStop(nLine);
}
